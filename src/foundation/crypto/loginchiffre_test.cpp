#include "foundation/crypto/testsupportcrypto.h"

#include "foundation/crypto/loginchiffre.h"

#include "foundation/types/comparateurs.h"
#include "foundation/errors/exception.h"
#include "foundation/crypto/generateurfluxbrouillage.h"
#include "foundation/crypto/reglagescryptographie.h"
#include "foundation/crypto/singletoncryptographiems.h"
#include "foundation/core/testsupport.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace zv;

namespace loginchiffre_test {

namespace {

std::vector<uint8_t> Octets(const QByteArray& AOctets) {
    return {AOctets.begin(), AOctets.end()};
}

QString Hexa(const std::vector<uint8_t>& AOctets) {
    return OctetsVersHexa(AOctets.data(), qsizetype(AOctets.size()));
}

// A value scrambled by hand: the seed, then the clear bytes and their padding.
std::vector<uint8_t> Brouille(const QByteArray& AGraine, const QByteArray& ABloc) {
    std::vector<uint8_t> valeur = Octets(AGraine + ABloc);
    Brouiller(valeur.data() + 4, valeur.data() + 4, int32_t(ABloc.size()), 4, valeur.data());
    return valeur;
}

QByteArray Bloc(const QByteArray& AClair) {
    const int padding = 16 - AClair.size() % 16;
    return AClair + QByteArray(padding, char(padding));
}

} // namespace

TEST(GenerateurFluxBrouillage, DependDeLaGraineEtDesConstantes) {
    const uint8_t graine[] = {1, 2, 3, 4};
    const uint8_t autreGraine[] = {1, 2, 3, 5};
    auto suite = [](std::span<const uint8_t> AGraine) {
        GenerateurFluxBrouillage flux(AGraine);
        std::vector<uint16_t> valeurs;
        for (int i = 0; i < 8; ++i)
            valeurs.push_back(flux.Suivant());
        return valeurs;
    };
    EXPECT_EQ(suite(graine), suite(graine));
    EXPECT_NE(suite(graine), suite(autreGraine));

    const QByteArray defaut = TReglagesCryptographie::ValeurParDefaut(TReglageCryptographie::rcConstantesBrouillage);
    GenerateurFluxBrouillage explicite(graine, Octets(defaut));
    GenerateurFluxBrouillage autresConstantes(graine, Octets(QByteArray(16, '\x42')));
    const std::vector<uint16_t> attendu = suite(graine);
    std::vector<uint16_t> a, b;
    for (int i = 0; i < 8; ++i) {
        a.push_back(explicite.Suivant());
        b.push_back(autresConstantes.Suivant());
    }
    EXPECT_EQ(a, attendu);
    EXPECT_NE(b, attendu);
}

TEST(GenerateurFluxBrouillage, GraineDuGenerateurCryptographique) {
    test::THasardImpose hasard(test::Hex("78563412"));
    EXPECT_EQ(GraineAleatoire(), 0x12345678u);
    const std::vector<uint8_t> valeur = ChiffrerOctets({});
    EXPECT_EQ(Hexa(valeur).left(8), QStringLiteral("78563412")); // the seed, little-endian
    EXPECT_GE(hasard.Appels(), 2);
}

// Values written by earlier runs must stay readable: this one was scrambled with the built-in
// constants (seed 04030201, "Jean.Dupont").
TEST(ChiffrementMaravel, ValeurStockeeLisible) {
    const std::vector<uint8_t> valeur = Octets(test::Hex("04030201BD3E2CB02C68F328F9CBC826655C6C83"));
    QString texte;
    ASSERT_TRUE(DechiffrerTexte(valeur, texte));
    EXPECT_EQ(texte, QStringLiteral("Jean.Dupont"));
    EXPECT_EQ(Brouille(test::Hex("04030201"), Bloc("Jean.Dupont")), valeur);
}

TEST(ChiffrementMaravel, FormeStockee) {
    const std::pair<int, int> tailles[] = {{0, 20}, {1, 20}, {15, 20}, {16, 36}, {17, 36}, {31, 36}, {32, 52}};
    for (auto [clair, chiffre] : tailles) {
        const QByteArray donnees(clair, 'a');
        const std::vector<uint8_t> valeur = ChiffrerOctets(Octets(donnees));
        ASSERT_EQ(int(valeur.size()), chiffre) << clair;
        // Unscrambled with its own seed, the block is the clear bytes then the padding.
        std::vector<uint8_t> bloc(valeur.begin() + 4, valeur.end());
        Brouiller(bloc.data(), bloc.data(), int32_t(bloc.size()), 4, valeur.data());
        EXPECT_EQ(bloc, Octets(Bloc(donnees))) << clair;
    }
}

TEST(ChiffrementMaravel, AllerRetourDe0A40Octets) {
    for (int n = 0; n <= 40; ++n) {
        QByteArray donnees(n, Qt::Uninitialized);
        for (int i = 0; i < n; ++i)
            donnees[i] = char(i * 37 + n);
        std::vector<uint8_t> clair = {9, 9};
        ASSERT_TRUE(DechiffrerOctets(ChiffrerOctets(Octets(donnees)), clair)) << n;
        EXPECT_EQ(clair, Octets(donnees)) << n;
    }
    EXPECT_NE(ChiffrerOctets({}), ChiffrerOctets({})); // a new seed each time
}

TEST(ChiffrementMaravel, ValeursRefusees) {
    const std::vector<uint8_t> bonne = Brouille(test::Hex("01020304"), Bloc("abc"));
    std::vector<uint8_t> clair;
    ASSERT_TRUE(DechiffrerOctets(bonne, clair));

    std::vector<uint8_t> autreGraine = bonne;
    autreGraine[0] ^= 1;
    // A value of padding only: any changed byte breaks the padding.
    const std::vector<uint8_t> vide = ChiffrerOctets({});
    std::vector<std::vector<uint8_t>> refusees = {{}, std::vector<uint8_t>(4), std::vector<uint8_t>(19),
                                                  std::vector<uint8_t>(bonne.begin(), bonne.end() - 1), autreGraine};
    for (size_t i = 4; i < vide.size(); ++i) {
        refusees.push_back(vide);
        refusees.back()[i] ^= 0x40;
    }
    // Padding counts 0 and 17 in the last clear byte.
    refusees.push_back(Brouille(test::Hex("01020304"), QByteArray(16, '\0')));
    refusees.push_back(Brouille(test::Hex("01020304"), QByteArray(16, '\x11')));
    for (const auto& valeur : refusees) {
        clair = {1};
        EXPECT_FALSE(DechiffrerOctets(valeur, clair)) << Hexa(valeur).toStdString();
        EXPECT_TRUE(clair.empty());
    }
    QString texte = QStringLiteral("x");
    EXPECT_FALSE(DechiffrerTexte(autreGraine, texte));
    EXPECT_TRUE(texte.isEmpty());
    EXPECT_EQ(test::MessageDe([&] { DechiffrerTexteOuErreur(autreGraine, texte); }),
              QStringLiteral("Erreur de déchiffrement."));
    EXPECT_EQ(test::MessageDe([&] { DechiffrerOctetsOuErreur(std::vector<uint8_t>(19), clair); }),
              QStringLiteral("Erreur de déchiffrement."));
}

TEST(ChiffrementMaravel, BrouillerTaillePaire) {
    uint8_t tampon[3] = {1, 2, 3};
    const uint8_t graine[4] = {};
    EXPECT_EQ(test::MessageDe<ERangeError>([&] { Brouiller(tampon, tampon, 3, 4, graine); }),
              QStringLiteral("La mémoire tampon de chiffrement doit être de taille paire"));
    Brouiller(tampon, tampon, 0, 4, graine);
    EXPECT_EQ(tampon[0], 1);
}

TEST(ChiffrementMaravel, AncienFormat) {
    QByteArray texte(64, '\0');
    const QString nom = QStringLiteral(" Zoé ");
    std::memcpy(texte.data(), nom.utf16(), size_t(nom.size()) * 2);
    const std::vector<uint8_t> bloc = Brouille(test::Hex("0a0b0c0d"), texte);
    EXPECT_EQ(TexteAncienFormat(bloc.data(), int32_t(bloc.size())), nom);

    TypeLoginAncienFormat ancien;
    std::copy(bloc.begin(), bloc.end(), ancien.begin());
    const TypeLoginChiffre login(ancien);
    EXPECT_EQ(login.GetLoginEnClair(), QStringLiteral("Zoé"));
    EXPECT_EQ(login.FModeComparaison, 1u);
    EXPECT_EQ(login.FValeurChiffree.size(), 20u);
}

TEST(TypeLoginChiffre, SetEtGetLoginEnClair) {
    TypeLoginChiffre a, b;
    a.SetLoginEnClair(QStringLiteral("\t jean.dupont \r\n"));
    b.SetLoginEnClair(QStringLiteral("jean.dupont"));
    EXPECT_EQ(a.GetLoginEnClair(), QStringLiteral("jean.dupont"));
    EXPECT_EQ(a.FModeComparaison, 1u);
    EXPECT_NE(a.FValeurChiffree, b.FValeurChiffree);
    EXPECT_TRUE(a.MemeValeurQue(b));

    TypeLoginChiffre abime = a;
    abime.FValeurChiffree.pop_back();
    EXPECT_EQ(test::MessageDe([&] { abime.GetLoginEnClair(); }), QStringLiteral("Erreur de déchiffrement."));
    EXPECT_EQ(test::MessageDe([&] { abime.MemeValeurQue(a); }), QStringLiteral("Erreur de déchiffrement."));
    EXPECT_TRUE(abime.MemeValeurQue(abime)); // same bytes: not deciphered
}

TEST(TypeMotDePasseChiffre, TexteEnClair) {
    // Blanks are kept: a password is taken as typed.
    const TypeMotDePasseChiffre motDePasse = MotDePasseChiffreDepuisTexte(QStringLiteral(" sécret "));
    EXPECT_EQ(motDePasse.FModeComparaison, 0u);
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(motDePasse), QStringLiteral(" sécret "));
    EXPECT_TRUE(MotDePasseChiffreDepuisTexte(QString()).FValeurChiffree.empty());
    EXPECT_EQ(TexteDepuisMotDePasseChiffre(TypeMotDePasseChiffre()), QString());

    TypeMotDePasseChiffre abime = motDePasse;
    abime.FValeurChiffree.back() ^= 0x55;
    EXPECT_EQ(test::MessageDe([&] { TexteDepuisMotDePasseChiffre(abime); }),
              QStringLiteral("Erreur de déchiffrement."));
}

TEST(TypeLoginChiffre, Comparaisons) {
    auto login = [](const char* ATexte, uint32_t AMode) {
        TypeLoginChiffre l;
        l.SetLoginEnClair(QString::fromUtf8(ATexte));
        l.FModeComparaison = AMode;
        return l;
    };
    struct Cas {
        const char* A;
        uint32_t ModeA;
        const char* B;
        uint32_t ModeB;
        int Attendu;
    };
    const Cas cas[] = {
        {"abc", 1, "ABC", 1, 0},   {"abc", 0, "ABC", 0, -1}, {"abc", 0, "ABC", 1, 0}, {"Élève", 1, "eleve", 1, 1},
        {"Élève", 1, "eleve", 2, 0}, {"abc", 1, "abd", 1, -1}, {"b", 3, "a", 3, 1},
    };
    for (const Cas& c : cas) {
        const TypeLoginChiffre a = login(c.A, c.ModeA);
        const TypeLoginChiffre b = login(c.B, c.ModeB);
        EXPECT_EQ(TypeLoginChiffre::Comparer(a, b), c.Attendu) << c.A << " " << c.B;
        EXPECT_EQ(a.MemeValeurQue(b), c.Attendu == 0) << c.A << " " << c.B;
    }
    // Record tables compare login fields ignoring case and accents.
    const TComparateur_ comparateur = TypeInfo<TypeLoginChiffre>()->FComparateur;
    ASSERT_EQ(comparateur, &TypeLoginChiffre::ComparerChampLogin);
    const TypeLoginChiffre a = login("Élève", 0);
    const TypeLoginChiffre b = login("ELEVE", 0);
    EXPECT_EQ(comparateur(&a, &b), 0);
    EXPECT_EQ(TypeLoginChiffre::ComparerPourIndex(a.FValeurChiffree, b.FValeurChiffree, 0), 1);
}

TEST(TypeLoginChiffre, LoginNormalise) {
    TypeLoginChiffre l;
    l.SetLoginEnClair(QStringLiteral("Élève Zoé"));
    EXPECT_EQ(l.LoginNormalise(), QStringLiteral("élève zoé"));
    l.FModeComparaison = 3;
    EXPECT_EQ(l.LoginNormalise(), QStringLiteral("eleve zoe"));
    l.FModeComparaison = 0;
    EXPECT_EQ(l.LoginNormalise(), QStringLiteral("Élève Zoé"));
}

TEST(TypeLoginChiffre, FormeTexte) {
    TypeLoginChiffre l;
    l.SetLoginEnClair(QStringLiteral("jean"));
    const QString texte = l.EnTexte();
    EXPECT_EQ(texte.size(), 2 * 20 + 8);
    EXPECT_TRUE(texte.endsWith(QStringLiteral("01000000")));
    EXPECT_EQ(texte.left(40), Hexa(l.FValeurChiffree));

    TypeLoginChiffre relu;
    relu.DepuisTexte(texte);
    EXPECT_EQ(relu.FValeurChiffree, l.FValeurChiffree);
    EXPECT_EQ(relu.FModeComparaison, 1u);

    relu.DepuisTexte(QStringLiteral("ABCD03000080"));
    EXPECT_EQ(relu.FValeurChiffree, Octets(test::Hex("ABCD")));
    EXPECT_EQ(relu.FModeComparaison, 0x80000003u);

    for (const char* incorrect : {"ABCD0300008", "AB", "abcd03000000", "ABCD0300000x", "ABC03000000", ""}) {
        EXPECT_EQ(test::MessageDe<EConvertError>([&] { relu.DepuisTexte(QString::fromLatin1(incorrect)); }),
                  QStringLiteral("Valeur héxadécimale incorrecte"))
            << incorrect;
        EXPECT_EQ(relu.FValeurChiffree, Octets(test::Hex("ABCD"))) << incorrect; // unchanged
    }
    relu.DepuisTexte(QStringLiteral("00000000"));
    EXPECT_TRUE(relu.FValeurChiffree.empty());
}

TEST(ReglagesCryptographie, ConstantesDeBrouillage) {
    const auto reglage = TReglageCryptographie::rcConstantesBrouillage;
    const std::vector<uint8_t> valeur = ChiffrerTexte(QStringLiteral("secret"));
    QString texte;

    TReglagesCryptographie::Definir(reglage, QByteArray(16, '\x5A'));
    // Scrambled under the built-in constants: the text does not come back (the padding check
    // passes by chance about once in 256 draws, so only the text tells).
    EXPECT_FALSE(DechiffrerTexte(valeur, texte) && texte == QStringLiteral("secret"));
    const std::vector<uint8_t> autre = ChiffrerTexte(QStringLiteral("secret"));
    EXPECT_TRUE(DechiffrerTexte(autre, texte));
    TReglagesCryptographie::Retablir(reglage);
    EXPECT_TRUE(DechiffrerTexte(valeur, texte));
    EXPECT_EQ(texte, QStringLiteral("secret"));
    EXPECT_THROW(TReglagesCryptographie::Definir(reglage, QByteArray(15, '\0')), ERangeError);

    // From the environment.
    const char* variable = TReglagesCryptographie::NomVariable(reglage);
    ASSERT_STREQ(variable, "ZORVANE_CONSTANTES_BROUILLAGE");
    qputenv(variable, "5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A");
    EXPECT_EQ(TReglagesCryptographie::Valeur(reglage), QByteArray(16, '\x5A'));
    EXPECT_TRUE(DechiffrerTexte(autre, texte));
    qputenv(variable, "5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a");
    EXPECT_EQ(test::MessageDe<EConvertError>([&] { TReglagesCryptographie::Valeur(reglage); }),
              QStringLiteral("Valeur héxadécimale incorrecte")); // the value is not quoted
    qunsetenv(variable);
    EXPECT_EQ(TReglagesCryptographie::Valeur(reglage), TReglagesCryptographie::ValeurParDefaut(reglage));
}
} // namespace loginchiffre_test
