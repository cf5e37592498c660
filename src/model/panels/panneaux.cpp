#include "model/panels/panneaux.h"

#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/users/copiesutilisateurs.h"

namespace zv {

TXiPanneauLumineux::TXiPanneauLumineux(TParametresTemps* ATemps, TXiCopieUtilisateur* AXiCopieUtilisateur)
    : FTemps(ATemps), FXiCopieUtilisateur(AXiCopieUtilisateur), FIndexNom(CreerIndex(true, {QStringLiteral("Nom")})),
      FIndexProprietaire(CreerIndex(false, {QStringLiteral("Proprietaire")})) {}

void TXiPanneauLumineux::DeclarerReferences() {
    DeclarerReference(QStringLiteral("Proprietaire"), FXiCopieUtilisateur, true);
}

void TXiPanneauLumineux::InitialiserArticle(TypePanneauLumineux& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.NombreHeureAffiche = 3 * FTemps->PlacesParHeure();
    AArticle.IntervalleDefilement = 120;
    AArticle.NaturedesCours = {TypeNatureCours::nc_Cours};
    AArticle.Proprietaire = FXiCopieUtilisateur->NumeroCopieUtilisateurCourant();
    AArticle.NomPage = QStringLiteral("<<") + QStringLiteral("Date") + QStringLiteral(">> <<") + QStringLiteral("Heure") +
                       QStringLiteral(">>");
    AArticle.Theme = TypeTheme::Souris;
    AArticle.JeuxPolice = TypeJeuxCouleurPolice::jcp_TexteClairFondFonce;
    AArticle.CoefPolice = 100;
    AArticle.MemoAffiche = false;
    AArticle.EstPublie = true;
}

TCardinalDynArray TXiPanneauLumineux::PanneauxDeCopieGroupe(uint32_t ACopieGroupe) const {
    return NumerosDeCopieGroupe(*this, &TypePanneauLumineux::Proprietaire, *FXiCopieUtilisateur, ACopieGroupe);
}

TXiInfoAfficheePanneauLumineux::TXiInfoAfficheePanneauLumineux(TXiPanneauLumineux* AXiPanneau)
    : FXiPanneau(AXiPanneau),
      FIndexGenre(CreerIndex(true, {QStringLiteral("NumeroPanneauLumineux"), QStringLiteral("GenreAffiche")})),
      FIndexOrdre(CreerIndex(true, {QStringLiteral("NumeroPanneauLumineux"), QStringLiteral("OrdreNiveau1"),
                                    QStringLiteral("OrdreNiveau2")})) {}

void TXiInfoAfficheePanneauLumineux::DeclarerReferences() {
    DeclarerReference(QStringLiteral("NumeroPanneauLumineux"), FXiPanneau, false);
}

uint32_t TXiInfoAfficheePanneauLumineux::InfoDe(uint32_t APanneau, TypeGenreAffichePanneau AGenre) const {
    TypeInfoAfficheePanneauLumineux cle{};
    cle.NumeroPanneauLumineux = APanneau;
    cle.GenreAffiche = AGenre;
    return FIndexGenre->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiInfoAfficheePanneauLumineux::InfosDePanneauAuNiveau1(uint32_t APanneau,
                                                                          int32_t AOrdreNiveau1) const {
    TypeInfoAfficheePanneauLumineux cle{};
    cle.NumeroPanneauLumineux = APanneau;
    cle.OrdreNiveau1 = AOrdreNiveau1;
    TCardinalDynArray numeros;
    FIndexOrdre->ChercherTousNumeros(&cle, 2, numeros);
    return numeros;
}

TXiRelationPanneauLumineuxRessource::TXiRelationPanneauLumineuxRessource(TXiPanneauLumineux* AXiPanneau,
                                                                         TXiRessource* AXiRessource)
    : FXiPanneau(AXiPanneau), FXiRessource(AXiRessource),
      FIndexPanneau(CreerIndex(true, {QStringLiteral("NumeroPanneauLumineux"), QStringLiteral("NumeroRessource")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})) {}

void TXiRelationPanneauLumineuxRessource::DeclarerReferences() {
    DeclarerReference(QStringLiteral("NumeroPanneauLumineux"), FXiPanneau, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

uint32_t TXiRelationPanneauLumineuxRessource::RelationDe(uint32_t APanneau, uint32_t ARessource) const {
    TypeRelationPanneauLumineuxRessource cle{};
    cle.NumeroPanneauLumineux = APanneau;
    cle.NumeroRessource = ARessource;
    return FIndexPanneau->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiRelationPanneauLumineuxRessource::PanneauxDeRessource(uint32_t ARessource) const {
    TCardinalDynArray panneaux;
    for (const uint32_t relation :
         NumerosDeCle(FIndexRessource, &TypeRelationPanneauLumineuxRessource::NumeroRessource, ARessource))
        panneaux.append(Donnees(relation)->NumeroPanneauLumineux);
    return panneaux;
}

} // namespace zv
