#include "records/indexes/prefixecle.h"

#include "records/indexes/comparateurchamps.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/types/comparateurs.h"

#include <QtCore/QString>

#include <algorithm>
#include <cstring>

namespace zv {

namespace prefixecle {

uint64_t MasqueOctets(int32_t AOctets) {
    return AOctets >= 8 ? ~uint64_t(0) : AOctets <= 0 ? 0 : ~(~uint64_t(0) >> (8 * AOctets));
}

} // namespace prefixecle

std::unique_ptr<TPrefixeCle> TPrefixeCle::Creer(const TComparateurChamps& AComparateur) {
    std::unique_ptr<TPrefixeCle> prefixe(new TPrefixeCle());
    int32_t octets = 0;
    prefixe->FMasques.push_back(0);
    for (const TypeComparateur& c : AComparateur.Comparateurs()) {
        TPartie partie{c.FOffset, 0, TGenre::NonSigne, c.FInverse};
        const TComparateur_ f = c.FComparateur;
        if (f == &TBaseComparer::ComparerBoolean || f == &TBaseComparer::ComparerByte || f == &TBaseComparer::ComparerAnsiChar)
            partie.Octets = 1;
        else if (f == &TBaseComparer::ComparerWord || f == &TBaseComparer::ComparerChar)
            partie.Octets = 2;
        else if (f == &TBaseComparer::ComparerCardinal)
            partie.Octets = 4;
        else if (f == &TBaseComparer::ComparerShortInt)
            partie = {c.FOffset, 1, TGenre::Signe, c.FInverse};
        else if (f == &TBaseComparer::ComparerSmallInt)
            partie = {c.FOffset, 2, TGenre::Signe, c.FInverse};
        else if (f == &TBaseComparer::ComparerInteger)
            partie = {c.FOffset, 4, TGenre::Signe, c.FInverse};
        else if (f == &TBaseComparer::ComparerInt64)
            partie = {c.FOffset, 8, TGenre::Signe, c.FInverse};
        else if (f == &TBaseComparer::ComparerTexte && !CleTriLocale(QString(), ocIgnorerCasse, 1).isEmpty())
            partie = {c.FOffset, uint8_t(8 - octets), TGenre::Texte, c.FInverse};
        else
            break;
        if (partie.Octets == 0 || octets + partie.Octets > 8)
            break;
        octets += partie.Octets;
        prefixe->FParties.push_back(partie);
        prefixe->FMasques.push_back(prefixecle::MasqueOctets(octets));
        if (partie.Genre == TGenre::Texte)
            break;
    }
    if (prefixe->FParties.empty())
        return nullptr;
    prefixe->FNbChamps = AComparateur.NbChamps();
    prefixe->FComplet = prefixe->FParties.size() == size_t(prefixe->FNbChamps) &&
                        prefixe->FParties.back().Genre != TGenre::Texte;
    return prefixe;
}

uint64_t TPrefixeCle::Calculer(const void* ARecord, int32_t ALevel, QByteArray* ATexte) const {
    const size_t nombre = ALevel <= 0 || size_t(ALevel) > FParties.size() ? FParties.size() : size_t(ALevel);
    const auto* octets = static_cast<const unsigned char*>(ARecord);
    uint64_t resultat = 0;
    int32_t decalage = 64;
    for (size_t i = 0; i < nombre; ++i) {
        const TPartie& p = FParties[i];
        const int32_t bits = 8 * p.Octets;
        uint64_t valeur = 0;
        if (p.Genre == TGenre::Texte) {
            // A prefix of the whole key is the key cut short.
            const QByteArray cle = CleTriLocale(*reinterpret_cast<const QString*>(octets + p.Offset), ocIgnorerCasse,
                                                ATexte ? -1 : p.Octets);
            if (ATexte)
                *ATexte = cle;
            for (int32_t k = 0; k < p.Octets; ++k)
                valeur = (valeur << 8) | (k < cle.size() ? uint8_t(cle[k]) : 0u);
        } else {
            switch (p.Octets) {
            case 1:
                valeur = *(octets + p.Offset);
                break;
            case 2: {
                uint16_t v;
                std::memcpy(&v, octets + p.Offset, 2);
                valeur = v;
                break;
            }
            case 4: {
                uint32_t v;
                std::memcpy(&v, octets + p.Offset, 4);
                valeur = v;
                break;
            }
            default:
                std::memcpy(&valeur, octets + p.Offset, 8);
                break;
            }
            if (p.Genre == TGenre::Signe)
                valeur ^= uint64_t(1) << (bits - 1);
        }
        if (p.Inverse)
            valeur = ~valeur;
        if (bits < 64)
            valeur &= (uint64_t(1) << bits) - 1;
        decalage -= bits;
        resultat |= valeur << decalage;
    }
    return resultat;
}

uint64_t TPrefixeCle::SuiteTexte(const QByteArray& ATexte) const {
    const TPartie& p = FParties.back();
    uint64_t suite = 0;
    for (qsizetype k = p.Octets; k < p.Octets + 8; ++k)
        suite = (suite << 8) | (k < ATexte.size() ? uint8_t(ATexte[k]) : 0u);
    return p.Inverse ? ~suite : suite;
}

int32_t TPrefixeCle::ComparerTextes(const QByteArray& A, const QByteArray& B) const {
    const int c = std::memcmp(A.constData(), B.constData(), size_t(std::min(A.size(), B.size())));
    const int32_t resultat = c != 0 ? (c < 0 ? -1 : 1) : A.size() < B.size() ? -1 : A.size() > B.size() ? 1 : 0;
    return FParties.back().Inverse ? -resultat : resultat;
}

} // namespace zv
