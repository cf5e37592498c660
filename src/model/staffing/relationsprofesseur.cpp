#include "model/staffing/relationsprofesseur.h"

#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"

#include <algorithm>

namespace zv {

// ---- Costs of teachers

TXiRelationCoutProfesseur::TXiRelationCoutProfesseur(TXiRessource* AXiRessource, TXiCoutHoraire* AXiCoutHoraire)
    : FXiRessource(AXiRessource), FXiCoutHoraire(AXiCoutHoraire),
      FIndexProfesseurPromotion(
          CreerIndex(true, {QStringLiteral("NumeroProfesseur"), QStringLiteral("NumeroPromotion")})) {
    CreerIndex(false, {QStringLiteral("NumeroCout")});
    FIndexPromotion = CreerIndex(false, {QStringLiteral("NumeroPromotion")});
}

void TXiRelationCoutProfesseur::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCout"), FXiCoutHoraire, false);
    DeclarerReference(QStringLiteral("NumeroProfesseur"), FXiRessource, false);
    DeclarerReference(QStringLiteral("NumeroPromotion"), FXiRessource, true);
}

uint32_t TXiRelationCoutProfesseur::RelationDeProfesseurEtPromotion(uint32_t ANumeroProfesseur,
                                                                    uint32_t ANumeroPromotion) const {
    TypeRelationCoutProfesseur cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    cle.NumeroPromotion = ANumeroPromotion;
    return FIndexProfesseurPromotion->ChercherNumero(&cle, 2);
}

TypeListeCardinal TXiRelationCoutProfesseur::PromotionsDeProfesseur(uint32_t ANumeroProfesseur) const {
    TypeListeCardinal promotions;
    for (uint32_t relation : RelationsDeProfesseur(ANumeroProfesseur))
        promotions.Append(Donnees(relation)->NumeroPromotion);
    return promotions;
}

// ---- Diplomas of teachers

TXiRelationProfesseurDiplome::TXiRelationProfesseurDiplome(TXiRessource* AXiRessource)
    : FXiRessource(AXiRessource),
      FIndexProfesseurDiplome(CreerIndex(true, {QStringLiteral("NumeroProfesseur"), QStringLiteral("NumeroDiplome")})),
      FIndexDiplome(CreerIndex(false, {QStringLiteral("NumeroDiplome")})) {}

void TXiRelationProfesseurDiplome::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDiplome"), FXiRessource, false);
    DeclarerReference(QStringLiteral("NumeroProfesseur"), FXiRessource, false);
}

uint32_t TXiRelationProfesseurDiplome::RelationDeProfesseurEtDiplome(uint32_t ANumeroProfesseur,
                                                                     uint32_t ANumeroDiplome) const {
    TypeRelationProfesseurDiplome cle;
    cle.NumeroProfesseur = ANumeroProfesseur;
    cle.NumeroDiplome = ANumeroDiplome;
    return FIndexProfesseurDiplome->ChercherNumero(&cle, 2);
}

TypeListeCardinal TXiRelationProfesseurDiplome::ProfesseursDeDiplome(uint32_t ANumeroDiplome) const {
    TCardinalDynArray professeurs;
    for (uint32_t relation : NumerosDeCle(FIndexDiplome, &TypeRelationProfesseurDiplome::NumeroDiplome, ANumeroDiplome))
        professeurs.append(Donnees(relation)->NumeroProfesseur);
    std::sort(professeurs.begin(), professeurs.end());
    TypeListeCardinal liste;
    liste.Append(professeurs);
    return liste;
}

TypeListeCardinal TXiRelationProfesseurDiplome::ProfesseursDeDiplomeParGenre(uint32_t ANumeroDiplome,
                                                                             TypeGenreRessource AGenre) const {
    TypeListeCardinal professeurs;
    for (uint32_t professeur : ProfesseursDeDiplome(ANumeroDiplome))
        if (FXiRessource->Existe(professeur) && FXiRessource->GenreDeRessource(professeur) == AGenre)
            professeurs.Append(professeur);
    return professeurs;
}

} // namespace zv
