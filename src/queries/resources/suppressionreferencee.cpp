#include "queries/resources/suppressionreferencee.h"

#include "foundation/containers/ensemble.h"
#include "foundation/process/messagesimple.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/format.h"
#include "model/absences/absences.h"
#include "model/absences/annulationscours.h"
#include "model/base/basexizv.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/cours.h"
#include "model/courses/modelescours.h"
#include "model/courses/protectionscours.h"
#include "model/courses/relationscours.h"
#include "model/curricula/cursus.h"
#include "model/curricula/programmes.h"
#include "model/families/familles.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/devoirs.h"
#include "model/grading/historiquenotation.h"
#include "model/grading/modulesnotation.h"
#include "model/grading/servicesnotation.h"
#include "model/internships/stages.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/messages/messagesenvoyes.h"
#include "model/orals/oraux.h"
#include "model/panels/panneaux.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/people/responsables.h"
#include "model/resources/ressources.h"
#include "model/staffing/quotitesprofesseur.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/subjects/matieres.h"

namespace zv {

ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesDemandesReservation,
                    u"- dans des demandes de réservation");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesCoursAnnules, u"- dans des cours annulés");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesServicesNotation,
                    u"- dans des services de notation");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesCours, u"- dans des cours");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesModulesNotation,
                    u"- dans des modules de notation");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesDevoirs, u"- dans des devoirs");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesPanneauxLumineux,
                    u"- dans des panneaux lumineux");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesStages, u"- dans des stages");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesCursusOuModules,
                    u"- dans des cursus ou modules");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesModelesCours, u"- dans des modèles de cours");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesNotes, u"- dans des notes");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesAppreciations, u"- dans des appréciations");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesOraux, u"- dans des oraux");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_DansDesAbsences, u"- dans des absences");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_ConfirmezSuppression1Element,
                    u"Confirmez-vous la suppression?");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_Suppression, u"Suppression");
ZV_CHAINE_RESSOURCE(Utilitaire_SuppressionAvecTableReferencante_RS_SuppressionImpossible, u"Suppression impossible");

namespace {

template <class T>
TClassXiCS C() {
    return &T::Classe();
}

const QString cFinLigne = QStringLiteral("\r\n");

// One line per reason, in the set's order.
QString TexteDeRaisons(const TypeEnsembleString& ARaisons) {
    QString texte;
    for (const QString& raison : ARaisons.Items())
        texte += QStringLiteral("        ") + raison + cFinLigne;
    if (!texte.isEmpty())
        texte.prepend(cFinLigne);
    return texte;
}

// The distinct tables referencing ATable, in the order of their references.
QList<TXiClientServeur_*> TablesReferencantesDistinctes(const TXiClientServeur_* ATable) {
    QList<TXiClientServeur_*> tables;
    for (TXiClientServeur_* table : ATable->TablesReferencantes())
        if (table && !tables.contains(table))
            tables.append(table);
    return tables;
}

} // namespace

QString TexteTableReferencante(TClassXiCS AClasse) {
    if (AClasse == C<TXiRelationDemandeReservationHistoriqueCoursRessource>() || AClasse == C<TXiDemandeReservation>() ||
        AClasse == C<TXiRelationDemandeReservationSalleInitiale>() ||
        AClasse == C<TXiDemandeReservationHistoriqueCours>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesDemandesReservation.Texte();
    if (AClasse == C<TXiAnnulationCours>() || AClasse == C<TXiRelationAnnulationCoursRessource>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesCoursAnnules.Texte();
    if (AClasse == C<TXiRelationRessourceServiceNotation>() || AClasse == C<TXiServiceNotation>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesServicesNotation.Texte();
    if (AClasse == C<TXiRelationCours>() || AClasse == C<TXiCours>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesCours.Texte();
    if (AClasse == C<TXiModuleNotation>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesModulesNotation.Texte();
    if (AClasse == C<TXiRelationDevoirRessourcePeriodeNotation>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesDevoirs.Texte();
    if (AClasse == C<TXiRelationPanneauLumineuxRessource>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesPanneauxLumineux.Texte();
    if (AClasse == C<TXiStage>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesStages.Texte();
    if (AClasse == C<TXiMatiereCursus>() || AClasse == C<TXiApportCursus>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesCursusOuModules.Texte();
    if (AClasse == C<TXiModeleCours>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesModelesCours.Texte();
    if (AClasse == C<TXiNoteDEleve>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesNotes.Texte();
    if (AClasse == C<TXiAppreciation>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesAppreciations.Texte();
    if (AClasse == C<TXiRelationOralEleve>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesOraux.Texte();
    if (AClasse == C<TXiAbsenceEleve>())
        return Utilitaire_SuppressionAvecTableReferencante_RS_DansDesAbsences.Texte();
    return {};
}

QList<TClassXiCS> TablesReferencantesBloquantes(TClassXiCS AClasse) {
    if (AClasse == C<TXiRessource>())
        return {C<TXiRelationCours>(), C<TXiRelationDemandeReservationHistoriqueCoursRessource>(),
                C<TXiModuleNotation>(), C<TXiRelationDevoirRessourcePeriodeNotation>(),
                C<TXiRelationRessourceServiceNotation>(), C<TXiAnnulationCours>(),
                C<TXiRelationAnnulationCoursRessource>(), C<TXiStage>(), C<TXiDemandeReservation>(), C<TXiCours>(),
                C<TXiAbsenceEleve>()};
    if (AClasse == C<TXiMatiere>())
        return {C<TXiServiceNotation>(), C<TXiCours>(), C<TXiAnnulationCours>(), C<TXiDemandeReservationHistoriqueCours>()};
    if (AClasse == C<TXiTypologieCours>())
        return {C<TXiApportCursus>(), C<TXiCours>(), C<TXiAnnulationCours>(), C<TXiDemandeReservationHistoriqueCours>(),
                C<TXiModeleCours>()};
    if (AClasse == C<TXiPonderation>())
        return {C<TXiCours>(), C<TXiModeleCours>(), C<TXiAnnulationCours>()};
    if (AClasse == C<TXiEleve>())
        return {C<TXiStage>()};
    return {};
}

QList<TClassXiCS> TablesReferencantesAvertissement(TClassXiCS AClasse) {
    if (AClasse == C<TXiRessource>())
        return {C<TXiRelationPanneauLumineuxRessource>()};
    if (AClasse == C<TXiMatiere>())
        return {C<TXiMatiereCursus>()};
    if (AClasse == C<TXiEleve>())
        return {C<TXiNoteDEleve>(), C<TXiAppreciation>(), C<TXiRelationOralEleve>(), C<TXiAbsenceEleve>()};
    return {};
}

QList<TClassXiCS> TablesReferencantesSupprimees(TClassXiCS AClasse) {
    if (AClasse == C<TXiRessource>())
        return {C<TXiRelationRessources>(), C<TXiRelationFamille>(), C<TXiPartition>(),
                C<TXiRelationRessourcePartition>(), C<TXiRelationProgrammeRessource>(),
                C<TXiRelationRessourceEleve>(), C<TXiRelationRessourcePeriodeNotation>(), C<TXiLiensPartie>(),
                C<TXiRelationRessourceMatiere>(), C<TXiRelationProfesseurDiplome>(), C<TXiRelationCoutProfesseur>(),
                C<TXiRelationLogisticienSalle>(), C<TXiRelationEleveRessourcePeriodeNotation>(),
                C<TXiDisponibiliteRessource>(), C<TXiRelationDocumentJoint>(), C<TXiRessourceCursus>(),
                C<TXiAuthentifiant>(), C<TXiDocumentJoint>(), C<TXiLettreEnvoyee>(), C<TXiProgramme>(),
                C<TXiProtectionRessource>(), C<TXiQuotitesProfesseur>(),
                C<TXiRelationDemandeReservationSalleInitiale>(), C<TXiModuleNotationHistorique>(),
                C<TXiMoyenneHistorique>(), C<TXiRelationHistoriqueRessourceEleve>(),
                C<TXiRelationHistoriqueRessourcePeriodeNotation>(), C<TXiRelationCoordinateurPromotion>(),
                C<TXiPeriodeNotationHistorique>()};
    if (AClasse == C<TXiMatiere>())
        return {C<TXiRelationMatieres>(), C<TXiRelationProgrammeRessource>(), C<TXiRelationRessourceMatiere>(),
                C<TXiRelationFamille>()};
    if (AClasse == C<TXiEleve>())
        return {C<TXiAuthentifiant>(), C<TXiRelationRessourceEleve>(), C<TXiRelationEleveServiceNotation>(),
                C<TXiRelationEleveResponsable>(), C<TXiLettreEnvoyee>(), C<TXiModuleNotationHistorique>(),
                C<TXiRelationEleveRessourcePeriodeNotation>(), C<TXiRelationHistoriqueRessourceEleve>(),
                C<TXiRelationHistoriqueRessourcePeriodeNotation>(), C<TXiRelationFamille>()};
    return {};
}

void AnalyserSuppression(const TCardinalDynArray& ANumeros, TXiClientServeur_* ATable, QString* ATexteBloquant,
                         QString* ATexteAvertissement, TCardinalDynArray* ASupprimables) {
    if (ATexteBloquant)
        ATexteBloquant->clear();
    if (ATexteAvertissement)
        ATexteAvertissement->clear();
    if (ASupprimables)
        ASupprimables->clear();
    if (!ATable)
        return;
    const QList<TClassXiCS> bloquantes = TablesReferencantesBloquantes(ATable->ClasseTable());
    const QList<TClassXiCS> avertissements = TablesReferencantesAvertissement(ATable->ClasseTable());
    const QList<TXiClientServeur_*> referencantes = TablesReferencantesDistinctes(ATable);

    TypeEnsembleString raisonsBloquantes;
    TypeEnsembleString raisonsAvertissement;
    TypeEnsembleCardinal supprimables;
    for (uint32_t numero : ANumeros) {
        bool supprimable = ATable->EstSupprimable(numero);
        TypeEnsembleString bloquantesArticle;
        TypeEnsembleString avertissementsArticle;
        for (TXiClientServeur_* table : referencantes) {
            const TClassXiCS classe = table->ClasseTable();
            const bool bloquante = bloquantes.contains(classe);
            if (!bloquante && !avertissements.contains(classe))
                continue;
            if (!ATable->EstReferencePar(numero, table))
                continue;
            if (bloquante) {
                bloquantesArticle.Add(TexteTableReferencante(classe));
                supprimable = false;
            } else {
                avertissementsArticle.Add(TexteTableReferencante(classe));
            }
        }
        if (supprimable)
            supprimables.Add(numero);
        if (bloquantesArticle.Count() > 0)
            raisonsBloquantes.Add(bloquantesArticle);
        else
            raisonsAvertissement.Add(avertissementsArticle);
    }
    if (ATexteBloquant)
        *ATexteBloquant = TexteDeRaisons(raisonsBloquantes);
    if (ATexteAvertissement)
        *ATexteAvertissement = TexteDeRaisons(raisonsAvertissement);
    if (ASupprimables)
        *ASupprimables = supprimables.Items();
}

bool ConfirmerSuppression(const TCardinalDynArray& ANumeros, TXiClientServeur_* ATable,
                          const TypeMessagesSuppression& AMessages, QString& AMessage, bool AUnSeulElement,
                          TCardinalDynArray& ASupprimables) {
    QString bloquant;
    QString avertissement;
    AnalyserSuppression(ANumeros, ATable, &bloquant, &avertissement, &ASupprimables);
    const QString separateur = cFinLigne + cFinLigne;
    if (!bloquant.isEmpty()) {
        if (!AMessage.isEmpty())
            AMessage += separateur;
        const int32_t nombreBloques = int32_t(ANumeros.size() - ASupprimables.size());
        if (AUnSeulElement)
            AMessage += Format(AMessages.FRefusUnElement, {bloquant});
        else if (nombreBloques == 1)
            AMessage += Format(AMessages.FRefusUnParmiPlusieurs, {bloquant});
        else
            AMessage += Format(AMessages.FRefusPlusieurs, {QString::number(nombreBloques), bloquant});
    }
    if (!avertissement.isEmpty()) {
        if (!AMessage.isEmpty())
            AMessage += separateur;
        AMessage += Format(AUnSeulElement ? AMessages.FAvertissementUnElement : AMessages.FAvertissementPlusieurs,
                           {avertissement});
    }
    if (ASupprimables.isEmpty()) {
        MessageSimpleAvecTitre(AMessage, Utilitaire_SuppressionAvecTableReferencante_RS_SuppressionImpossible.Texte());
        return false;
    }
    if (!AMessage.isEmpty())
        AMessage += cFinLigne;
    if (ASupprimables.size() == 1)
        AMessage += Utilitaire_SuppressionAvecTableReferencante_RS_ConfirmezSuppression1Element.Texte();
    else
        AMessage += Format(AMessages.FConfirmationPlusieurs, {QString::number(ASupprimables.size())});
    return QuestionOuiNonSimple(AMessage, Utilitaire_SuppressionAvecTableReferencante_RS_Suppression.Texte()) == 6;
}

bool SuppressionPossible(TBaseXiZV* ABase, uint32_t ARessource) {
    if (!ABase || !ABase->XiRessource)
        return false;
    TCardinalDynArray supprimables;
    AnalyserSuppression({ARessource}, ABase->XiRessource, nullptr, nullptr, &supprimables);
    return supprimables.size() == 1;
}

} // namespace zv
