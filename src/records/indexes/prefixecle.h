#pragma once
// TPrefixeCle: the first 8 bytes of a record's index key, as an integer that orders like the key:
// when the prefixes of two records differ, the index comparison of the records gives the same
// order; when they are equal it must be asked. Integer fields take their width (sign bit flipped,
// all bits flipped when descending), a text field compared in the locale takes the bytes left of
// its locale sort key; encoding stops at the first field of another kind or that does not fit.

#include <QtCore/QByteArray>

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TComparateurChamps;

class TPrefixeCle {
public:
    // None when the first field cannot be encoded.
    static std::unique_ptr<TPrefixeCle> Creer(const TComparateurChamps& AComparateur);

    // The prefix of the first ALevel fields of ARecord (every encoded field when ALevel <= 0),
    // the other bits 0. With ATexte, when the prefix ends with a text, also its whole locale sort
    // key (see ComparerTextes).
    uint64_t Calculer(const void* ARecord, int32_t ALevel = 0, QByteArray* ATexte = nullptr) const;
    // Whether the prefix ends with a text field.
    bool FinitParTexte() const { return FParties.back().Genre == TGenre::Texte; }
    // The order of two records with equal prefixes given by the whole sort keys of that text (from
    // Calculer): nonzero decides, as the index comparison would; 0 leaves the later fields to it,
    // none when TexteDernierChamp.
    int32_t ComparerTextes(const QByteArray& A, const QByteArray& B) const;
    // The 8 bytes of such a key that follow those in the prefix, as an integer: when two differ
    // they order as ComparerTextes does.
    uint64_t SuiteTexte(const QByteArray& ATexte) const;
    // Whether that text is the last field compared.
    bool TexteDernierChamp() const { return FinitParTexte() && FParties.size() == size_t(FNbChamps); }
    // The bits that the first ALevel fields give (every encoded field when ALevel <= 0).
    uint64_t Masque(int32_t ALevel) const {
        return FMasques[ALevel <= 0 || size_t(ALevel) >= FMasques.size() ? FMasques.size() - 1 : size_t(ALevel)];
    }
    // Whether equal prefixes mean equal keys on the first ALevel fields (every field when ALevel
    // <= 0): those fields are integers, all encoded.
    bool Complet(int32_t ALevel) const {
        return ALevel <= 0 || ALevel >= FNbChamps ? FComplet : size_t(ALevel) < FMasques.size() && FParties[size_t(ALevel) - 1].Genre != TGenre::Texte;
    }

private:
    enum class TGenre : uint8_t { NonSigne, Signe, Texte };
    struct TPartie {
        int32_t Offset;
        uint8_t Octets; // a text takes what is left
        TGenre Genre;
        bool Inverse;
    };

    std::vector<TPartie> FParties;
    std::vector<uint64_t> FMasques; // by number of fields, from 0
    int32_t FNbChamps = 0;
    bool FComplet = false; // every field is encoded, none a text
};

} // namespace zv
