#include "records/formatters/binaryformatter.h"

#include "foundation/types/chainecourte.h"
#include "foundation/time/datetime.h"
#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/types/serialiseurs.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace zv;
using namespace zv::test;

namespace serialiseurs_test {

namespace {

Ref<IFormatter> Formateur(TStream* AFlux) {
    auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), AFlux, false);
    Ref<IFormatter> resultat(formateur);
    formateur->Liberer();
    return resultat;
}

// Writes the value with the serialiser the registry gives its type, reads it back into a
// fresh value, and answers the bytes.
template <class T>
QByteArray AllerRetour(const T& AValeur, T& ALue) {
    const TSerialiseur_ serialiseur = TInfosGlobalesSerialiseurs::GetInfo(TypeInfo<T>(), sizeof(T));
    EXPECT_NE(serialiseur, nullptr);
    if (!serialiseur)
        return {};
    TMemoryStream flux;
    T valeur = AValeur;
    const int32_t ecrits = serialiseur(TypeModeSerialisation::mSerialise, &valeur, Formateur(&flux).get());
    EXPECT_EQ(ecrits, flux.Octets().size());
    TMemoryStream lecture(flux.Octets());
    EXPECT_EQ(serialiseur(TypeModeSerialisation::mDeserialise, &ALue, Formateur(&lecture).get()), ecrits);
    return flux.Octets();
}

template <class T>
std::function<QByteArray()> Cas(T AValeur) {
    return [AValeur] {
        T lue{};
        const QByteArray octets = AllerRetour(AValeur, lue);
        EXPECT_TRUE(lue == AValeur);
        return octets;
    };
}

} // namespace

TEST(SerialiseursBinaires, ParLeRegistre) {
    struct CasOctets {
        const char* Nom;
        std::function<QByteArray()> AllerRetour;
        const char* Octets;
    };
    const CasOctets cas[] = {
        {"Boolean", Cas(true), "01"},
        {"Char", Cas(u'é'), "e900"},
        {"Integer", Cas(int32_t(-2)), "feffffff"},
        {"Word", Cas(uint16_t(0xABCD)), "cdab"},
        {"Cardinal", Cas(uint32_t(0xFFFFFFFE)), "feffffff"},
        {"Double", Cas(1.5), "000000000000f83f"},
        {"TDateTime", Cas(TDateTime(2.25)), "0000000000000240"},
        {"string", Cas(QStringLiteral("é")), "02000000c3a9"},
        // Other widths with their own.
        {"ShortInt", Cas(int8_t(-2)), "fe"},
        {"SmallInt", Cas(int16_t(-2)), "feff"},
        {"Byte", Cas(uint8_t(200)), "c8"},
        {"AnsiChar", Cas(char(0xE9)), "e9"},
        {"Single", Cas(1.5f), "0000c03f"},
    };
    for (const CasOctets& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.AllerRetour().toHex(), QByteArray(c.Octets));
    }
}

TEST(SerialiseursBinaires, ShortStringEnWindows1252CoupeeA255) {
    char valeur[256] = "\x04" "caf\xE9";
    TMemoryStream flux;
    EXPECT_EQ(TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mSerialise, valeur, Formateur(&flux).get()), 9);
    EXPECT_EQ(flux.Octets().toHex(), QByteArray("05000000636166c3a9"));

    TMemoryStream longue;
    Formateur(&longue)->EcrireChaine(QString(300, u'x') + u'€');
    TMemoryStream lecture(longue.Octets());
    char lue[256];
    std::memset(lue, 0x55, sizeof lue);
    TBaseSerialiseur::SerialiserShortString(TypeModeSerialisation::mDeserialise, lue, Formateur(&lecture).get());
    EXPECT_EQ(uint8_t(lue[0]), 255);
    EXPECT_EQ(QByteArray(lue + 1, 255), QByteArray(255, 'x'));
}

TEST(SerialiseursBinaires, ChaineCourteCoupeeALaLecture) {
    const TSerialiseur_ serialiseur = TInfosGlobalesSerialiseurs::GetInfo(TypeInfo<TypeChaineCourte5>(), 12);
    ASSERT_EQ(serialiseur, &TSerialisateurChaineCourte5::SerialiserChaineCourte);

    TypeChaineCourte5 chaine;
    TexteVersChaineCourte(chaine, QStringLiteral("abc"));
    TMemoryStream flux;
    EXPECT_EQ(serialiseur(TypeModeSerialisation::mSerialise, &chaine, Formateur(&flux).get()), 7);
    EXPECT_EQ(flux.Octets().toHex(), QByteArray("03000000616263"));

    // A stored "abcdefg" is cut to the capacity, with nothing left behind.
    TMemoryStream stocke(Hex("07000000616263646566" "67"));
    TypeChaineCourte5 lue;
    std::memset(static_cast<void*>(&lue), 0x55, sizeof lue);
    EXPECT_EQ(serialiseur(TypeModeSerialisation::mDeserialise, &lue, Formateur(&stocke).get()), 11);
    EXPECT_EQ(lue.FLongueur, 5);
    EXPECT_EQ(ChaineCourteVersTexte(lue), QStringLiteral("abcde"));
    TMemoryStream court(Hex("020000006162"));
    EXPECT_EQ(serialiseur(TypeModeSerialisation::mDeserialise, &lue, Formateur(&court).get()), 6);
    EXPECT_EQ(QString(reinterpret_cast<const QChar*>(lue.FCaracteres), 5), QStringLiteral("ab\0\0\0"));

    chaine.FLongueur = 7;
    TMemoryStream refus;
    EXPECT_EQ(MessageDe([&] { serialiseur(TypeModeSerialisation::mSerialise, &chaine, Formateur(&refus).get()); }),
              QStringLiteral("Une chaîne courte de taille 7 ne peut être traitée en tant que TypeChaineCourte5"));
    EXPECT_EQ(refus.Octets().size(), 0);
}
} // namespace serialiseurs_test
