#pragma once
// Partitions of a promotion and the parts they hold: TD groups in named partitions, options in the
// one partition without a name, shown as "Options".

#include "foundation/containers/liste.h"
#include "model/tables/genresressource.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiRessource;

struct TypePartition {
    uint32_t Ident = 0;
    QString Nom; // empty for the options partition
    uint32_t NumeroClasse = 0;
    uint32_t CouleurParties = 0; // TColor
};
ZV_ARTICLE(TypePartition, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(NumeroClasse), ZV_CHAMP(CouleurParties))

struct TypeRelationRessourcePartition {
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0; // a TD group or an option
    uint32_t NumeroPartition = 0;
};
ZV_ARTICLE(TypeRelationRessourcePartition, ZV_CHAMP(Ident), ZV_CHAMP(NumeroRessource), ZV_CHAMP(NumeroPartition))

class TXiPartition : public TXiClientServeur<TypePartition> {
    ZV_CLASSE(TXiPartition, TXiClientServeur<TypePartition>)
public:
    explicit TXiPartition(TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    static QString NomPartitionDesOptions() { return QStringLiteral("Options"); }

    uint32_t PartitionDeClasseEtNom(uint32_t ANumeroClasse, const QString& ANom) const;
    // In name order.
    TCardinalDynArray PartitionsDeClasse(uint32_t ANumeroClasse) const {
        return NumerosDeCle(FIndexClasseNom, &TypePartition::NumeroClasse, ANumeroClasse);
    }
    // Option: the options partition; TD: the named ones, in name order; any other kind: none.
    TypeListeCardinal PartitionsDeClasse(uint32_t ANumeroClasse, TypeGenreRessource AGenre) const;
    // "Options" for the options partition; empty for an absent one.
    QString NomDePartition(uint32_t ANumero) const;
    bool EstPartitionDesOptions(uint32_t ANumero) const;

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    // By promotion, then name.
    TIndexComparaison_* IndexClasseNom() const noexcept { return FIndexClasseNom; }

private:
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexClasseNom;
};

// A part belongs to one partition at most.
class TXiRelationRessourcePartition : public TXiClientServeur<TypeRelationRessourcePartition> {
    ZV_CLASSE(TXiRelationRessourcePartition, TXiClientServeur<TypeRelationRessourcePartition>)
public:
    TXiRelationRessourcePartition(TXiRessource* AXiRessource, TXiPartition* AXiPartition);
    void DeclarerReferences() override;

    uint32_t RelationDeRessource(uint32_t ANumeroRessource) const {
        return NumeroDeCle(FIndexRessource, &TypeRelationRessourcePartition::NumeroRessource, ANumeroRessource);
    }
    TCardinalDynArray RelationsDePartition(uint32_t ANumeroPartition) const {
        return NumerosDeCle(FIndexPartition, &TypeRelationRessourcePartition::NumeroPartition, ANumeroPartition);
    }
    uint32_t PartitionDeRessource(uint32_t ANumeroRessource) const {
        return ChampDeNumero(*this, RelationDeRessource(ANumeroRessource),
                             &TypeRelationRessourcePartition::NumeroPartition);
    }
    // The promotion of the part's partition; 0 when the part is in none.
    uint32_t ClasseDeRelation(uint32_t ANumeroRessource) const;
    // Ascending.
    TypeListeCardinal RessourcesDePartition(uint32_t ANumeroPartition) const;
    // Among the parts of the partition that exist, the highest numbered whose name and code are
    // exactly ANom and ACode (case included) and whose kind is AGenre; 0 when none.
    uint32_t PartieDePartition(uint32_t ANumeroPartition, const QString& ANom, const QString& ACode,
                               TypeGenreRessource AGenre) const;

private:
    TXiRessource* FXiRessource;
    TXiPartition* FXiPartition;
    TIndexComparaison_* FIndexRessource;
    TIndexComparaison_* FIndexPartition;
};

} // namespace zv
