#include "model/courses/modelescours.h"

#include "model/families/familles.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"

namespace zv {

TXiModeleCours::TXiModeleCours(const TTablesModeleCours& ATables)
    : FTables(ATables), FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})),
      FIndexProprietaire(CreerIndex(false, {QStringLiteral("ProprietaireModele")})),
      FIndexPonderationApres(CreerIndex(false, {QStringLiteral("NumeroPonderationApresApport")})),
      FIndexPonderationAvant(CreerIndex(false, {QStringLiteral("NumeroPonderationAvantApport")})),
      FIndexSite(CreerIndex(false, {QStringLiteral("NumeroSite")})),
      FIndexTypologie(CreerIndex(false, {QStringLiteral("NumeroTypologie")})) {}

void TXiModeleCours::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    if (FTables.XiCopieUtilisateur)
        DeclarerReference(QStringLiteral("ProprietaireModele"), FTables.XiCopieUtilisateur, true);
    if (FTables.XiPonderation) {
        DeclarerReference(QStringLiteral("NumeroPonderationApresApport"), FTables.XiPonderation, false);
        DeclarerReference(QStringLiteral("NumeroPonderationAvantApport"), FTables.XiPonderation, false);
    }
    if (FTables.XiSite)
        DeclarerReference(QStringLiteral("NumeroSite"), FTables.XiSite, true);
    if (FTables.XiTypologieCours)
        DeclarerReference(QStringLiteral("NumeroTypologie"), FTables.XiTypologieCours, false);
}

void TXiModeleCours::InitialiserArticle(TypeModeleCours& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.ProprietaireModele =
        FTables.XiCopieUtilisateur ? FTables.XiCopieUtilisateur->NumeroCopieUtilisateurCourant() : 0;
    AArticle.Duree = DureeParDefaut();
    AArticle.NumeroTypologie = FTables.XiTypologieCours ? FTables.XiTypologieCours->TypologieParDefaut() : 0;
    const uint32_t ponderation = FTables.XiPonderation ? FTables.XiPonderation->PonderationParDefaut() : 0;
    AArticle.NumeroPonderationAvantApport = ponderation;
    AArticle.NumeroPonderationApresApport = ponderation;
    AArticle.NumeroSite = FTables.XiSite ? FTables.XiSite->SiteParDefaut(usModeleCours) : 0;
    AArticle.Effectif = 0;
    AArticle.Memo.clear();
    AArticle.CoursMobile = false;
    AArticle.Fractionnement = TypeGenreFractionnement::NonFractionnable;
    AArticle.StatutExportationTirosco = TypeStatusExportationTirosco::STQ_ExporterNotation;
}

TCardinalDynArray TXiModeleCours::ModelesDeCopieGroupe(uint32_t ACopieGroupe) const {
    if (!FTables.XiCopieUtilisateur)
        return {};
    return NumerosDeCopieGroupe(*this, &TypeModeleCours::ProprietaireModele, *FTables.XiCopieUtilisateur, ACopieGroupe);
}

int32_t TXiModeleCours::DureeParDefaut() const {
    return FTables.Temps ? 2 * FTables.Temps->PlacesParHeure() : 0;
}

TXiRelationModeleCoursFamille::TXiRelationModeleCoursFamille(TXiModeleCours* AXiModeleCours,
                                                             TXiSousFamille* AXiSousFamille)
    : FXiModeleCours(AXiModeleCours), FXiSousFamille(AXiSousFamille),
      FIndexModeleSousFamille(
          CreerIndex(true, {QStringLiteral("NumeroModeleCours"), QStringLiteral("NumeroSousFamille")})),
      FIndexSousFamille(CreerIndex(false, {QStringLiteral("NumeroSousFamille")})) {}

void TXiRelationModeleCoursFamille::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroModeleCours"), FXiModeleCours, false);
    DeclarerReference(QStringLiteral("NumeroSousFamille"), FXiSousFamille, false);
}

uint32_t TXiRelationModeleCoursFamille::RelationDeModeleEtSousFamille(uint32_t AModele, uint32_t ASousFamille) const {
    TypeRelationModeleCoursFamille cle;
    cle.NumeroModeleCours = AModele;
    cle.NumeroSousFamille = ASousFamille;
    return FIndexModeleSousFamille->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiRelationModeleCoursFamille::SousFamillesDeModele(uint32_t AModele) const {
    TCardinalDynArray sousFamilles;
    for (uint32_t numero : RelationsDeModele(AModele))
        sousFamilles.append(Donnees(numero)->NumeroSousFamille);
    return sousFamilles;
}

} // namespace zv
