#pragma once
// The hourly cost applied to a teacher for a promotion (0: for any), and the diplomas (promotions)
// a teacher teaches in.

#include "foundation/containers/liste.h"
#include "model/tables/genresressource.h"
#include "model/tables/xizv.h"

namespace zv {

class TXiCoutHoraire;
class TXiRessource;

struct TypeRelationCoutProfesseur {
    uint32_t Ident = 0;
    uint32_t NumeroProfesseur = 0;
    uint32_t NumeroPromotion = 0; // 0: none
    uint32_t NumeroCout = 0;
};
ZV_ARTICLE(TypeRelationCoutProfesseur, ZV_CHAMP(Ident), ZV_CHAMP(NumeroProfesseur), ZV_CHAMP(NumeroPromotion),
           ZV_CHAMP(NumeroCout))

struct TypeRelationProfesseurDiplome {
    uint32_t Ident = 0;
    uint32_t NumeroProfesseur = 0;
    uint32_t NumeroDiplome = 0; // a promotion
};
ZV_ARTICLE(TypeRelationProfesseurDiplome, ZV_CHAMP(Ident), ZV_CHAMP(NumeroProfesseur), ZV_CHAMP(NumeroDiplome))

// One cost per teacher and promotion.
class TXiRelationCoutProfesseur : public TXiClientServeur<TypeRelationCoutProfesseur> {
    ZV_CLASSE(TXiRelationCoutProfesseur, TXiClientServeur<TypeRelationCoutProfesseur>)
public:
    TXiRelationCoutProfesseur(TXiRessource* AXiRessource, TXiCoutHoraire* AXiCoutHoraire);
    void DeclarerReferences() override;

    uint32_t RelationDeProfesseurEtPromotion(uint32_t ANumeroProfesseur, uint32_t ANumeroPromotion) const;
    // By promotion.
    TCardinalDynArray RelationsDeProfesseur(uint32_t ANumeroProfesseur) const {
        return NumerosDeCle(FIndexProfesseurPromotion, &TypeRelationCoutProfesseur::NumeroProfesseur,
                            ANumeroProfesseur);
    }
    TCardinalDynArray RelationsDePromotion(uint32_t ANumeroPromotion) const {
        return NumerosDeCle(FIndexPromotion, &TypeRelationCoutProfesseur::NumeroPromotion, ANumeroPromotion);
    }
    // In promotion order.
    TypeListeCardinal PromotionsDeProfesseur(uint32_t ANumeroProfesseur) const;

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiCoutHoraire* XiCoutHoraire() const noexcept { return FXiCoutHoraire; }

private:
    TXiRessource* FXiRessource;
    TXiCoutHoraire* FXiCoutHoraire;
    TIndexComparaison_* FIndexProfesseurPromotion;
    TIndexComparaison_* FIndexPromotion;
};

class TXiRelationProfesseurDiplome : public TXiClientServeur<TypeRelationProfesseurDiplome> {
    ZV_CLASSE(TXiRelationProfesseurDiplome, TXiClientServeur<TypeRelationProfesseurDiplome>)
public:
    explicit TXiRelationProfesseurDiplome(TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    uint32_t RelationDeProfesseurEtDiplome(uint32_t ANumeroProfesseur, uint32_t ANumeroDiplome) const;
    // Ascending.
    TypeListeCardinal ProfesseursDeDiplome(uint32_t ANumeroDiplome) const;
    // Those that exist and are of kind AGenre.
    TypeListeCardinal ProfesseursDeDiplomeParGenre(uint32_t ANumeroDiplome, TypeGenreRessource AGenre) const;

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexProfesseurDiplome;
    TIndexComparaison_* FIndexDiplome;
};

} // namespace zv
