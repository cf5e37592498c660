#include "model/absences/annulationscours.h"

#include "model/absences/absences.h"
#include "model/courses/cours.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"
#include "records/indexes/indexcomparaison.h"

namespace zv {

namespace annulationscours {

QStringList ChampsAnnulations(std::initializer_list<const char*> ANoms) {
    QStringList champs;
    for (const char* nom : ANoms)
        champs.append(QString::fromLatin1(nom));
    return champs;
}

} // namespace annulationscours

TXiMotifAnnulation::TXiMotifAnnulation()
    : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})),
      FIndexDefaut(CreerIndex(false, {QStringLiteral("EstDefaut")})) {}

TXiAnnulationCours::TXiAnnulationCours(const TTablesAnnulationCours& ATables)
    : FTables(ATables),
      FIndexModifiant(CreerIndex(false, annulationscours::ChampsAnnulations({"Modifiant.Genre", "Modifiant.Numero"}))),
      FIndexCours(CreerIndex(false, {QStringLiteral("NumeroCours")})),
      FIndexMatiere(CreerIndex(false, {QStringLiteral("NumeroMatiere")})),
      FIndexMotif(CreerIndex(false, {QStringLiteral("NumeroMotifAnnulation")})),
      FIndexPonderationApres(CreerIndex(false, {QStringLiteral("NumeroPonderationApresApport")})),
      FIndexPonderationAvant(CreerIndex(false, {QStringLiteral("NumeroPonderationAvantApport")})),
      FIndexPonderationT2(CreerIndex(false, {QStringLiteral("NumeroPonderationT2")})),
      FIndexSite(CreerIndex(false, {QStringLiteral("NumeroSite")})),
      FIndexTypologie(CreerIndex(false, {QStringLiteral("NumeroTypologie")})) {}

void TXiAnnulationCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FTables.XiCours)
        DeclarerReference(QStringLiteral("NumeroCours"), FTables.XiCours, true);
    if (FTables.XiMatiere)
        DeclarerReference(QStringLiteral("NumeroMatiere"), FTables.XiMatiere, false);
    if (FTables.XiMotifAnnulation)
        DeclarerReference(QStringLiteral("NumeroMotifAnnulation"), FTables.XiMotifAnnulation, true);
    if (FTables.XiPonderation)
        for (const char* champ :
             {"NumeroPonderationApresApport", "NumeroPonderationAvantApport", "NumeroPonderationT2"})
            DeclarerReference(QString::fromLatin1(champ), FTables.XiPonderation, false);
    if (FTables.XiSite)
        DeclarerReference(QStringLiteral("NumeroSite"), FTables.XiSite, true);
    if (FTables.XiTypologieCours)
        DeclarerReference(QStringLiteral("NumeroTypologie"), FTables.XiTypologieCours, false);
    DeclarerReferenceModifiant(*this, QStringLiteral("Modifiant.Numero"), QStringLiteral("Modifiant.Genre"), true);
}

TXiRelationAnnulationCoursRessource::TXiRelationAnnulationCoursRessource(TXiAnnulationCours* AXiAnnulation,
                                                                         TXiRessource* AXiRessource)
    : FXiAnnulation(AXiAnnulation), FXiRessource(AXiRessource),
      FIndexAnnulation(CreerIndex(false, {QStringLiteral("NumeroAnnulationCours")})),
      FIndexAnnulationRessourceOrdre(CreerIndex(
          true, annulationscours::ChampsAnnulations({"NumeroAnnulationCours", "NumeroRessource", "NumeroOrdre"}))),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})) {}

void TXiRelationAnnulationCoursRessource::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroAnnulationCours"), FXiAnnulation, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

TCardinalDynArray TXiRelationAnnulationCoursRessource::RelationsDeAnnulationEtRessource(uint32_t AAnnulation,
                                                                                        uint32_t ARessource) const {
    TypeRelationAnnulationCoursRessource cle;
    cle.NumeroAnnulationCours = AAnnulation;
    cle.NumeroRessource = ARessource;
    TCardinalDynArray numeros;
    FIndexAnnulationRessourceOrdre->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

uint32_t TXiRelationAnnulationCoursRessource::RelationUniqueDeAnnulationEtRessource(uint32_t AAnnulation,
                                                                                    uint32_t ARessource) const {
    const TCardinalDynArray relations = RelationsDeAnnulationEtRessource(AAnnulation, ARessource);
    return relations.size() == 1 ? relations.first() : 0;
}

} // namespace zv
