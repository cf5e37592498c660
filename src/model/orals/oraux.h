#pragma once
// Oral exams: a course in which students pass one after another, each with a rank of passage.

#include "foundation/types/typeinfo.h"
#include "model/tables/xizv.h"

namespace zv {

class TXiCours;
class TXiEleve;

enum class TypeRepartitionOral : uint8_t { ro_alphabetique, ro_aleatoire };
ZV_ENUMERATION_NOMS(TypeRepartitionOral, ro_alphabetique, ro_aleatoire)

struct TypeOral {
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0;
    int32_t DureeOralParEleve = 0; // minutes
    TypeRepartitionOral Repartition = TypeRepartitionOral::ro_alphabetique;
    bool EstPublie = false;
    uint32_t NumeroLettreType = 0;
};
ZV_ARTICLE(TypeOral, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCours), ZV_CHAMP(DureeOralParEleve), ZV_CHAMP(Repartition),
           ZV_CHAMP(EstPublie), ZV_CHAMP(NumeroLettreType))

struct TypeRelationOralEleve {
    uint32_t Ident = 0;
    uint32_t NumeroOral = 0;
    uint32_t NumeroEleve = 0;
    int32_t NumeroOrdreOral = 0;
};
ZV_ARTICLE(TypeRelationOralEleve, ZV_CHAMP(Ident), ZV_CHAMP(NumeroOral), ZV_CHAMP(NumeroEleve),
           ZV_CHAMP(NumeroOrdreOral))

class TXiOral : public TXiClientServeur<TypeOral> {
    ZV_CLASSE(TXiOral, TXiClientServeur<TypeOral>)
public:
    // ALettresTypes: the letter templates; none declares no reference to them.
    TXiOral(TXiCours* AXiCours, TXiClientServeur_* ALettresTypes);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t OralDeCours(uint32_t ACours) const { return NumeroDeCle(FIndexCours, &TypeOral::NumeroCours, ACours); }
    // Ascending, without repeats.
    TCardinalDynArray OrauxDeCours(const TCardinalDynArray& ACours) const;
    uint32_t CoursDeOral(uint32_t AOral) const { return ChampDeNumero(*this, AOral, &TypeOral::NumeroCours); }
    // Entry i is the course of the i-th oral, 0 for an absent one.
    TCardinalDynArray CoursDesOraux(const TCardinalDynArray& AOraux) const;
    int32_t DureeOralParEleveDeOral(uint32_t AOral) const {
        return ChampDeNumero(*this, AOral, &TypeOral::DureeOralParEleve);
    }
    TypeRepartitionOral RepartitionDeOral(uint32_t AOral) const {
        return ChampDeNumero(*this, AOral, &TypeOral::Repartition);
    }
    bool OralEstPublie(uint32_t AOral) const { return ChampDeNumero(*this, AOral, &TypeOral::EstPublie); }

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiClientServeur_* XiLettresTypes() const noexcept { return FLettresTypes; }

private:
    TXiCours* FXiCours;
    TXiClientServeur_* FLettresTypes;
    TIndexComparaison_* FIndexCours;
};

class TXiRelationOralEleve : public TXiClientServeur<TypeRelationOralEleve> {
    ZV_CLASSE(TXiRelationOralEleve, TXiClientServeur<TypeRelationOralEleve>)
public:
    TXiRelationOralEleve(TXiOral* AXiOral, TXiEleve* AXiEleve);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t RelationOralEleveDe(uint32_t AOral, uint32_t AEleve) const;
    // By rank.
    TCardinalDynArray RelationsDeOral(uint32_t AOral) const {
        return NumerosDeCle(FIndexOralOrdre, &TypeRelationOralEleve::NumeroOral, AOral);
    }
    TCardinalDynArray RelationsOralDeEleve(uint32_t AEleve) const {
        return NumerosDeCle(FIndexEleve, &TypeRelationOralEleve::NumeroEleve, AEleve);
    }
    // 0 when the student is not in the oral.
    int32_t OrdreDeEleveDansOral(uint32_t AOral, uint32_t AEleve) const {
        return ChampDeNumero(*this, RelationOralEleveDe(AOral, AEleve), &TypeRelationOralEleve::NumeroOrdreOral);
    }

    TXiOral* XiOral() const noexcept { return FXiOral; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }

private:
    TXiOral* FXiOral;
    TXiEleve* FXiEleve;
    TIndexComparaison_* FIndexOralEleve;
    TIndexComparaison_* FIndexOralOrdre;
    TIndexComparaison_* FIndexEleve;
};

} // namespace zv
