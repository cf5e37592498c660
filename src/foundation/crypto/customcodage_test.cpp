#include "foundation/crypto/testsupportcrypto.h"

#include "foundation/crypto/customcodage.h"

#include "foundation/errors/exception.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

using namespace zv;

namespace customcodage_test {

namespace {

constexpr TypePwdChar cToutes[] = {TypePwdChar::tcNum, TypePwdChar::tcLet, TypePwdChar::tcMin, TypePwdChar::tcMaj,
                                   TypePwdChar::tcSpe};

QString Reserve(const TypeEnsemblePwdChar& AClasses) {
    QString reserve;
    for (TypePwdChar classe : cToutes)
        if (AClasses.Contient(classe))
            reserve += TCustomCodage::Alphabet(classe);
    return reserve;
}

int NombreDans(const QString& ATexte, TypePwdChar AClasse) {
    int n = 0;
    for (QChar c : ATexte)
        n += TCustomCodage::Alphabet(AClasse).contains(c);
    return n;
}

TypeOccurencesPwdChar SansLimite() {
    TypeOccurencesPwdChar occurences;
    for (TypePwdChar classe : cToutes)
        occurences[classe] = -1;
    return occurences;
}

} // namespace

TEST(CustomCodage, AlphabetsSansSosies) {
    for (TypePwdChar classe : cToutes) {
        const QString alphabet = TCustomCodage::Alphabet(classe);
        EXPECT_FALSE(alphabet.isEmpty());
        for (QChar sosie : QStringLiteral("01ilo" "ILO"))
            EXPECT_FALSE(alphabet.contains(sosie)) << int(classe) << " " << sosie.toLatin1();
        EXPECT_EQ(QSet<QChar>(alphabet.begin(), alphabet.end()).size(), alphabet.size());
    }
    EXPECT_EQ(TCustomCodage::Alphabet(TypePwdChar::tcNum), QStringLiteral("23456789"));
    EXPECT_EQ(TCustomCodage::Alphabet(TypePwdChar::tcSpe), QStringLiteral("&$*%!?#@+="));
}

// The two requests the program makes.
TEST(CustomCodage, LongueurEtAlphabetDemandes) {
    const TypeEnsemblePwdChar numMaj = {TypePwdChar::tcNum, TypePwdChar::tcMaj};
    const TypeEnsemblePwdChar numMinMaj = {TypePwdChar::tcNum, TypePwdChar::tcMin, TypePwdChar::tcMaj};
    for (int essai = 0; essai < 200; ++essai) {
        const QString avecRepetition = TCustomCodage::GetRandomString(10, false, numMaj, {});
        ASSERT_EQ(avecRepetition.size(), 10);
        for (QChar c : avecRepetition)
            ASSERT_TRUE(Reserve(numMaj).contains(c)) << avecRepetition.toStdString();

        const QString sansRepetition = TCustomCodage::GetRandomString(8, true, numMinMaj, {});
        ASSERT_EQ(sansRepetition.size(), 8);
        ASSERT_EQ(QSet<QChar>(sansRepetition.begin(), sansRepetition.end()).size(), 8) << sansRepetition.toStdString();
        for (QChar c : sansRepetition)
            ASSERT_TRUE(Reserve(numMinMaj).contains(c)) << sansRepetition.toStdString();
    }
    // The whole pool without repetition is a permutation of it.
    const QString tout = TCustomCodage::GetRandomString(8, true, {TypePwdChar::tcNum}, {});
    QString trie = tout;
    std::sort(trie.begin(), trie.end());
    EXPECT_EQ(trie, QStringLiteral("23456789"));
    EXPECT_EQ(TCustomCodage::GetRandomString(0, true, {TypePwdChar::tcNum}, {}), QString());
}

TEST(CustomCodage, ClassesObligatoiresEtMaximums) {
    for (int essai = 0; essai < 200; ++essai) {
        const QString texte =
            TCustomCodage::GetRandomString(6, false, {TypePwdChar::tcMin}, {TypePwdChar::tcNum, TypePwdChar::tcSpe});
        ASSERT_EQ(texte.size(), 6);
        ASSERT_GE(NombreDans(texte, TypePwdChar::tcNum), 1) << texte.toStdString();
        ASSERT_GE(NombreDans(texte, TypePwdChar::tcSpe), 1) << texte.toStdString();

        TypeOccurencesPwdChar maximums = SansLimite();
        maximums[TypePwdChar::tcNum] = 1;
        maximums[TypePwdChar::tcSpe] = 0; // never drawn, though obligatory
        const QString borne = TCustomCodage::GetRandomString(
            6, false, {TypePwdChar::tcMaj}, {TypePwdChar::tcNum, TypePwdChar::tcSpe}, maximums);
        ASSERT_LE(NombreDans(borne, TypePwdChar::tcNum), 1) << borne.toStdString();
        ASSERT_EQ(NombreDans(borne, TypePwdChar::tcSpe), 0) << borne.toStdString();
        // Once the obligatory class is spent, the text ends: with its one digit.
        ASSERT_EQ(NombreDans(borne, TypePwdChar::tcNum), 1) << borne.toStdString();
        ASSERT_TRUE(Reserve({TypePwdChar::tcNum}).contains(borne.back())) << borne.toStdString();
    }
}

TEST(CustomCodage, DemandesImpossibles) {
    const QString message = QStringLiteral("Trop de caractères demandés pour les classes choisies");
    EXPECT_EQ(test::MessageDe<ERangeError>([] { TCustomCodage::GetRandomString(9, true, {TypePwdChar::tcNum}, {}); }),
              message);
    EXPECT_EQ(test::MessageDe<ERangeError>([] { TCustomCodage::GetRandomString(3, false, {}, {}); }), message);
}

// Every draw comes from OpenSSL's generator: all-zero bytes always draw the first character left.
TEST(CustomCodage, TirageCryptographique) {
    test::THasardImpose hasard(QByteArray(4, '\0'));
    EXPECT_EQ(TCustomCodage::GetRandomString(5, true, {TypePwdChar::tcNum, TypePwdChar::tcMaj}, {}),
              QStringLiteral("23456"));
    EXPECT_EQ(TCustomCodage::GetRandomString(3, false, {TypePwdChar::tcMaj}, {}), QStringLiteral("AAA"));
    EXPECT_EQ(hasard.Appels(), 8);
}

TEST(CustomCodage, TirageUniforme) {
    // 0xFFFFFFFF lies past the last whole multiple of 3 and is drawn again; 4 then gives 4 mod 3.
    test::THasardImpose hasard(test::Hex("FFFFFFFF04000000"));
    EXPECT_EQ(TCustomCodage::Tirage(3), 1);
    EXPECT_EQ(hasard.Appels(), 2);
}
} // namespace customcodage_test
