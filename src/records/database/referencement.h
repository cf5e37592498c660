#pragma once
// References between entity tables: a Cardinal field of a record of the owner table holds the
// number, or the identifier, of a record of a target table. The target is one table
// (TReferencementSimple) or depends on a one-byte genre field of the record
// (TReferencementParGenre). Each reference searches the records that hold a given value through
// a sorted index of the owner table keyed on its field (and genre), never by a scan: an index the
// table already has when one fits, otherwise an internal one it creates.

#include "records/database/xiclientserveur.h"

#include "foundation/core/classe.h"
#include "foundation/containers/liste.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TIndexComparaison_;
class TInfoChamp;
struct TTypeInfo;

class TReferencement : public TObject {
    ZV_CLASSE(TReferencement, TObject)
public:
    TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp) : FChamp(AChamp), FOwner(AOwner) {}
    TReferencement(const TReferencement&) = delete;
    TReferencement& operator=(const TReferencement&) = delete;

    // The reference held by the record buffer AArticle is acceptable.
    virtual bool EstValide(const void* AArticle) = 0;
    // The target table for this record, or none.
    virtual TXiClientServeur_* TableCible(const void* AArticle) const = 0;
    // The target record number the record holds (an identifier turned into a number).
    virtual uint32_t NumeroReference(const void* AArticle) = 0;
    // Replaces the reference value by what ATraducteur gives.
    virtual void Retraduire(void* AArticle, TypeTraducteurReference ATraducteur, void* AData) = 0;
    // The owner table is one of the targets.
    virtual bool EstAutoReference() const = 0;
    // Registers the reference with each target table, once per table.
    virtual void Inscrire() = 0;
    // The two buffers hold the same reference.
    virtual bool ValeurInchangee(const void* ANouveau, const void* AAncien) const = 0;
    // Entries may be none.
    virtual QList<TXiClientServeur_*> TablesCibles() const = 0;
    // The owner's records that reference record ANumeroArticle of ATableDest, in index order;
    // with AIgnorerAutoreference, a record referencing itself does not count.
    virtual TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                      bool AIgnorerAutoreference) = 0;
    virtual QString ToString() const;
    // ToString, then the numbers: "...[3, 5]".
    QString ToStringAvecNumeros(const TCardinalDynArray& ANumeros) const;

    TInfoChamp* FChamp;
    TXiClientServeur_* FOwner;
};

class TImplReferencement : public TReferencement {
    ZV_CLASSE(TImplReferencement, TReferencement)
public:
    TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent)
        : TReferencement(AOwner, AChamp), FNullAutorise(ANullAutorise), FParIdent(AParIdent) {}

    bool EstValide(const void* AArticle) override;
    uint32_t NumeroReference(const void* AArticle) override;
    void Retraduire(void* AArticle, TypeTraducteurReference ATraducteur, void* AData) override;
    // "TTableA : (par_ident, null_ok) Champ -> " then DescriptionCible.
    QString ToString() const override;
    // Names the target in ToString.
    virtual QString DescriptionCible() const = 0;

    // The value of the referencing field in a record buffer.
    uint32_t Valeur(const void* AArticle) const;
    void AffecterValeur(void* AArticle, uint32_t AValeur) const;

    bool FNullAutorise;
    bool FParIdent;
    // Index of the owner table on the key fields, owned by the table.
    TIndexComparaison_* FIndexRecherche_ = nullptr;
    // Key fields of that index used in searches.
    int32_t FNbChamps = 1;

protected:
    // Takes the first fitting every-record index of the owner on AChamps (unique first), or
    // creates an internal one.
    void ChoisirIndexRecherche(const TTableauInfosChamps& AChamps);
    // The value searched for record ANumeroArticle of ATableDest: its number or its identifier;
    // 0 when it has none.
    uint32_t ValeurCle(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle) const;
    // Appends to AResultat the records whose key fields equal those of AKey, but AExclu.
    void AjouterReferencants(const void* AKey, uint32_t AExclu, TypeListeCardinal& AResultat) const;
};

class TReferencementSimple : public TImplReferencement {
    ZV_CLASSE(TReferencementSimple, TImplReferencement)
public:
    // By number, or by identifier with AParIdent (CreateParIdent).
    TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                         bool ANullAutorise, bool AParIdent = false);

    TXiClientServeur_* TableCible(const void* AArticle) const override;
    bool EstAutoReference() const override;
    void Inscrire() override;
    bool ValeurInchangee(const void* ANouveau, const void* AAncien) const override;
    QList<TXiClientServeur_*> TablesCibles() const override;
    TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                              bool AIgnorerAutoreference) override;
    // The target's class name, or "NIL".
    QString DescriptionCible() const override;

    TXiClientServeur_* FTableDest;
};

class TReferencementParGenre : public TImplReferencement {
    ZV_CLASSE(TReferencementParGenre, TImplReferencement)
public:
    // AInfos: the genre enumeration, whose tables are looked up in the owner's AssocGenres.
    TReferencementParGenre(TXiClientServeur_* AOwner, const TTypeInfo* AInfos, TInfoChamp* AChamp,
                           TInfoChamp* AChampGenre, bool ANullAutorise);

    // The genre of the record: its one-byte field, or its Integer field holding the ordinal.
    int32_t Genre(const void* AArticle) const;
    // The table at the record's genre; none at a negative genre or one of FMaxValGenre or more.
    TXiClientServeur_* TableCible(const void* AArticle) const override;
    bool EstAutoReference() const override;
    // Once with each distinct table.
    void Inscrire() override;
    // Both the genre and the value.
    bool ValeurInchangee(const void* ANouveau, const void* AAncien) const override;
    QList<TXiClientServeur_*> TablesCibles() const override;
    // Searched at each genre value whose table is ATableDest, genre after genre.
    TypeListeCardinal ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                              bool AIgnorerAutoreference) override;
    // "Table du genre " and the genre field's name.
    QString DescriptionCible() const override;

    int32_t FMaxValGenre = 0;
    TInfoChamp* FChampGenre;
    const TTypeInfo* FTypeInfoChampGenre;
    QList<TXiClientServeur_*> FTables;
};

} // namespace zv
