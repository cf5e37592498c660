#include "preferences/user/colonnesservices.h"

#include "model/families/genrefamilles.h"
#include "records/properties/proprietes.h"

#include <QtCore/QStringList>

namespace zv {

namespace colonnesservices {

// In the order of TypeColonneServices.
const QStringList& AnciensNomsColonnesServices() {
    static const QStringList noms = {
        QStringLiteral("ColCoursRessourcesBidon"),       QStringLiteral("ColCoursRessourcesEnseignant"),
        QStringLiteral("ColCoursRessourcesEtudiant"),    QStringLiteral("ColCoursRessourcesFamille"),
        QStringLiteral("ColCoursRessourcesMatiere"),     QStringLiteral("ColCoursRessourcesPromotion"),
        QStringLiteral("ColCoursRessourcesSalle"),       QStringLiteral("ColCoursRessourcesType"),
        QStringLiteral("ColCoursRessourcesSite"),        QStringLiteral("ColCoursRessourcesDureeCours"),
        QStringLiteral("ColCoursRessourcesPonderation"), QStringLiteral("ColCoursRessourcesEtat"),
        QStringLiteral("ColCoursRessourcesPlace"),       QStringLiteral("ColCoursRessourcesTotal"),
        QStringLiteral("ColCoursRessourcesCout"),        QStringLiteral("ColCoursRessourcesDureeCursus"),
        QStringLiteral("ColCoursRessourcesEcartCursus"), QStringLiteral("ColCoursRessourcesDureeApport"),
        QStringLiteral("ColCoursRessourcesEcartApport")};
    return noms;
}

} // namespace colonnesservices

void ConvertirAnciensNomsColonnesServices(TProprietes& AProprietes) {
    const QStringList& anciens = colonnesservices::AnciensNomsColonnesServices();
    for (int colonne = 0; colonne < int(anciens.size()); ++colonne) {
        const QString& ancien = anciens[colonne];
        if (!AProprietes.ProprieteExiste(ancien))
            continue;
        QString nom = NomValeurEnumeration(*TypeInfo<TypeColonneServices>(), colonne);
        if (TypeColonneServices(colonne) == TypeColonneServices::ColServicesFamille)
            nom += QLatin1Char('/') + NomValeurEnumeration(*TypeInfo<TypeGenreFamilles>(), int(TypeGenreFamilles::GF_Matieres));
        const TypeValeurProp valeur = AProprietes.GetAvecException(ancien);
        AProprietes.Supprimer(ancien, true);
        if (!AProprietes.ProprieteExiste(nom))
            AProprietes.Ajouter(nom, valeur);
    }
}

} // namespace zv
