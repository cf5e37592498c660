#include "queries/courses/echecfusioncours.h"

#include <QtCore/QStringList>

namespace zv {

ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecSelectionMemePere,
                    u"Les cours sélectionnés sont déjà regroupés sous le même père.");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecSelectionSimplesOUUnPere,
                    u"Les cours sélectionnés sont déjà sous des pères différents.");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecProprietesPlacement, u"propriétés de placement");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecEtiquette, u"étiquette");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecAcces, u"droits accès");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecStatutExportTQ, u"statut d'export vers TIROSCO");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecVoeuxIndispos, u"indisponibilités et voeux");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecMemesCaracteristiques, u"avoir les mêmes caractéristiques : ");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecPeriodeDisjointe,
                    u"avoir des périodes cours disjointes (sauf s'ils sont cumulables)");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecSemaineNonCumulable,
                    u"cumuler moins de séances que de semaines potentielles (s'ils sont mobiles)");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecCoursAvecOral, u"ne pas être des oraux");
ZV_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecPhraseAmorce, u"Les cours à regrouper doivent :");

QString TexteEchecFusionCours(uint16_t AEchec) {
    using namespace echec_fusion_cours;
    const QString finDeLigne = QStringLiteral("\r\n");
    if (AEchec & PeresDifferents)
        return Type_EchecFusionCours_RS_EchecSelectionSimplesOUUnPere.Texte();
    if (AEchec & MemePere)
        return Type_EchecFusionCours_RS_EchecSelectionMemePere.Texte();
    QStringList caracteristiques;
    if (AEchec & ProprietesPlacement)
        caracteristiques.append(Type_EchecFusionCours_RS_EchecProprietesPlacement.Texte());
    if (AEchec & Etiquette)
        caracteristiques.append(Type_EchecFusionCours_RS_EchecEtiquette.Texte());
    if (AEchec & (Proprietaire | Protection))
        caracteristiques.append(Type_EchecFusionCours_RS_EchecAcces.Texte());
    if (AEchec & StatutExport)
        caracteristiques.append(Type_EchecFusionCours_RS_EchecStatutExportTQ.Texte());
    if (AEchec & VoeuxIndispos)
        caracteristiques.append(Type_EchecFusionCours_RS_EchecVoeuxIndispos.Texte());
    QString texte;
    if (!caracteristiques.isEmpty())
        texte = QStringLiteral("- ") + Type_EchecFusionCours_RS_EchecMemesCaracteristiques.Texte() +
                caracteristiques.join(QStringLiteral(", ")) + finDeLigne;
    const std::pair<uint16_t, const TChaineRessource*> lignes[] = {
        {PeriodesNonDisjointes, &Type_EchecFusionCours_RS_EchecPeriodeDisjointe},
        {SemainesNonCumulables, &Type_EchecFusionCours_RS_EchecSemaineNonCumulable},
        {CoursAvecOral, &Type_EchecFusionCours_RS_EchecCoursAvecOral},
    };
    for (const auto& [bit, chaine] : lignes)
        if (AEchec & bit)
            texte += QStringLiteral("- ") + chaine->Texte() + finDeLigne;
    if (!texte.isEmpty())
        texte.prepend(Type_EchecFusionCours_RS_EchecPhraseAmorce.Texte() + finDeLigne);
    return texte;
}

} // namespace zv
