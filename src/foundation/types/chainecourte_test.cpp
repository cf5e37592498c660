#include "foundation/types/chainecourte.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zv;
using namespace zv::test;

namespace chainecourte_test {

namespace {

template <int N>
TChaineCourte<N> Remplie() {
    TChaineCourte<N> chaine;
    std::memset(static_cast<void*>(&chaine), 0x78, sizeof chaine);
    return chaine;
}

template <int N>
QString Caracteres(const TChaineCourte<N>& AChaine) {
    return QString(reinterpret_cast<const QChar*>(AChaine.FCaracteres), N);
}

} // namespace

TEST(ChaineCourte, TexteCoupeALaCapaciteSansResteDerriere) {
    struct Cas {
        QString Texte;
        int Longueur;
        QString Caracteres;
    };
    const Cas cas[] = {
        {QStringLiteral("abcdefg"), 5, QStringLiteral("abcde")},
        {QStringLiteral("abcde"), 5, QStringLiteral("abcde")},
        {QStringLiteral("ab"), 2, QStringLiteral("ab\0\0\0")},
        {QString(), 0, QString(5, QChar(0))},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Texte.toStdString());
        TypeChaineCourte5 chaine = Remplie<5>();
        TexteVersChaineCourte(chaine, c.Texte);
        EXPECT_EQ(chaine.FLongueur, c.Longueur);
        EXPECT_EQ(Caracteres(chaine), c.Caracteres);
        EXPECT_EQ(ChaineCourteVersTexte(chaine), c.Texte.left(5));
    }
}

TEST(ChaineCourte, TropLonguePourSaCapacite) {
    TypeChaineCourte5 chaine;
    TexteVersChaineCourte(chaine, QStringLiteral("abcde"));
    chaine.FLongueur = 7;
    EXPECT_EQ(MessageDe([&] { ChaineCourteVersTexte(chaine); }),
              QStringLiteral("Une chaîne courte de taille 7 ne peut être traitée en tant que TypeChaineCourte5"));

    // A 6-character label of older records, read against a smaller capacity.
    TChaineCourte<6> libelle;
    TexteVersChaineCourte(libelle, QStringLiteral("8h30 à"));
    EXPECT_EQ(ChaineCourteVersTexte(&libelle, 6), QStringLiteral("8h30 à"));
    EXPECT_EQ(MessageDe([&] { ChaineCourteVersTexte(&libelle, 4); }),
              QStringLiteral("Une chaîne courte de taille 6 ne peut être traitée en tant que TypeChaineCourte4"));
}

TEST(ChaineCourte, AnsiEnWindows1252) {
    TChaineCourteAnsi<40> chaine;
    const char octets[] = "caf\xE9 \x80";
    chaine.FLongueur = 6;
    std::memcpy(chaine.FCaracteres, octets, 6);
    EXPECT_EQ(ChaineCourteAnsiVersTexte(chaine), QStringLiteral("café €"));
    chaine.FLongueur = 0;
    EXPECT_EQ(ChaineCourteAnsiVersTexte(chaine), QString());
    chaine.FLongueur = 41;
    EXPECT_EQ(MessageDe([&] { ChaineCourteAnsiVersTexte(chaine); }),
              QStringLiteral("Une chaîne courte ANSI de taille 41 ne peut être traitée en tant que TypeChaineCourte40Ansi"));
}

TEST(ChaineCourte, ComparateurDesRecordsEtRepresentation) {
    TypeChaineCourte5 a;
    TypeChaineCourte60 b;
    TexteVersChaineCourte(a, QStringLiteral("Été"));
    TexteVersChaineCourte(b, QStringLiteral("été"));
    const TComparateur_ comparer = TypeInfo<TypeChaineCourte5>()->FComparateur;
    EXPECT_EQ(comparer(&a, &b), 0);
    TexteVersChaineCourte(b, QStringLiteral("étés"));
    EXPECT_EQ(comparer(&a, &b), -1);
    EXPECT_EQ(comparer(&b, &a), 1);

    const TClassStringReprDecl repr = TypeInfo<TypeChaineCourte8>()->FStringRepr;
    ASSERT_NE(repr, nullptr);
    TypeChaineCourte8 c;
    EXPECT_TRUE(repr->FFromStrinRepr(&c, QStringLiteral("0123456789")));
    EXPECT_EQ(c.FLongueur, 8);
    EXPECT_EQ(repr->FToStringRepr(&c), QStringLiteral("01234567"));
}

TEST(ChaineCourte, InformationsDeType) {
    struct Cas {
        const TTypeInfo* Info;
        const char* Nom;
        uint32_t Taille;
        TSerialiseur_ Serialiseur;
    };
    const Cas cas[] = {
        {TypeInfo<TypeChaineCourte5>(), "TypeChaineCourte5", 12, &TSerialisateurChaineCourte5::SerialiserChaineCourte},
        {TypeInfo<TypeChaineCourte8>(), "TypeChaineCourte8", 18, &TSerialisateurChaineCourte8::SerialiserChaineCourte},
        {TypeInfo<TypeChaineCourte25>(), "TypeChaineCourte25", 52, &TSerialisateurChaineCourte25::SerialiserChaineCourte},
        {TypeInfo<TypeChaineCourte30>(), "TypeChaineCourte30", 62, &TSerialisateurChaineCourte30::SerialiserChaineCourte},
        {TypeInfo<TypeChaineCourte60>(), "TypeChaineCourte60", 122, &TSerialisateurChaineCourte60::SerialiserChaineCourte},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(c.Info->FKind, TTypeKind::tkRecord);
        EXPECT_STREQ(c.Info->FNom, c.Nom);
        EXPECT_EQ(c.Info->FTaille, c.Taille);
        EXPECT_EQ(c.Info->FComparateur, &TComparerChaineCourte::ComparerChaineCourte);
        EXPECT_EQ(c.Info->FSerialiseur, c.Serialiseur);
    }
}
} // namespace chainecourte_test
