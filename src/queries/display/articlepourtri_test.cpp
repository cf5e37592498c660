// Sort records: the order of each criterion, the group/promotion order, list comparisons, records
// made from texts, the name-and-colour list, the strict weak order of every comparison and the
// collation keys a record keeps.

#include "queries/display/articlepourtri.h"

#include "foundation/errors/exception.h"
#include "foundation/text/comparaisonlocale.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace articlepourtri_test {

using namespace Qt::StringLiterals;

using C = TypeCategorieRessource;
using T = TypeParamChampTri;

int Signe(int A) { return A < 0 ? -1 : A > 0 ? 1 : 0; }

TypeArticlePourTri Article(C AGenre, uint32_t ANumero, const QString& ANom, const QString& ACode = {},
                           const QString& APrenom = {}) {
    TypeArticlePourTri a;
    a.Genre = AGenre;
    a.Numero = ANumero;
    a.Nom = ANom;
    a.Code = ACode;
    a.Prenom = APrenom;
    return a;
}

// A promotion, TD or option: the promotion's texts, then its own.
TypeArticlePourTri Partie(uint32_t ANumero, uint32_t APromo, const QString& APartition, const QString& ANomTD) {
    TypeArticlePourTri a = Article(C::CR_Diplomes, ANumero, QStringLiteral("L1"), QStringLiteral("L"));
    a.NumeroPromotion = APromo;
    a.Partition = APartition;
    a.NomTDOption = ANomTD;
    return a;
}

TEST(ArticlePourTri, OrdreParCritere) {
    const TypeArticlePourTri marc = Article(C::CR_Enseignants, 1, u"Durand"_s, u"B"_s, u"Marc"_s);
    const TypeArticlePourTri anne = Article(C::CR_Enseignants, 2, u"Durand"_s, u"C"_s, u"Anne"_s);
    const TypeArticlePourTri anneA = Article(C::CR_Enseignants, 3, u"Durand"_s, u"A"_s, u"Anne"_s);
    const TypeArticlePourTri anneA2 = Article(C::CR_Enseignants, 4, u"durand"_s, u"a"_s, u"ANNE"_s);
    TypeArticlePourTri p1 = Article(C::CR_Diplomes, 8, u"L1"_s);
    p1.NumeroPromotion = 8;
    TypeArticlePourTri p2 = p1;
    p2.Numero = p2.NumeroPromotion = 7;
    const TypeArticlePourTri td1 = Partie(20, 7, u"G"_s, u"TD"_s);
    const TypeArticlePourTri td2 = Partie(21, 7, u"G"_s, u"TD"_s);
    TypeArticlePourTri salleB = Article(C::CR_Salles, 30, u"Labo"_s, u"LB"_s);
    salleB.NomSalleDuGroupe = u"B"_s;
    TypeArticlePourTri salleA = Article(C::CR_Salles, 31, u"Labo"_s, u"LB"_s);
    salleA.NomSalleDuGroupe = u"A"_s;
    struct Cas {
        const TypeArticlePourTri* A;
        const TypeArticlePourTri* B;
        T Critere;
        int Attendu;
        const char* Pourquoi;
    } cas[] = {
        {&anne, &marc, T::CT_Nom, -1, "same name: by first name"},
        {&anneA, &anne, T::CT_Nom, -1, "same names: by code"},
        {&anneA, &anneA2, T::CT_Nom, -1, "texts equal but for case: by number"},
        {&marc, &anne, T::CT_Code, -1, "by code, no first name"},
        {&anne, &marc, T::CT_Code, 1, "by code"},
        {&anneA, &anneA2, T::CT_Code, -1, "equal codes and names: by number"},
        {&p2, &p1, T::CT_Nom, -1, "equal promotions: by promotion number"},
        {&p2, &p1, T::CT_Code, -1, "equal promotions: by promotion number"},
        {&td1, &td2, T::CT_NomTDOpt, -1, "equal TD groups under a TD criterion: by number"},
        {&td1, &td2, T::CT_CodeTDOpt, -1, "equal TD groups under a TD criterion: by number"},
        {&td1, &td2, T::CT_Nom, 0, "a promotion criterion ends on the promotion number"},
        {&salleA, &salleB, T::CT_Nom, -1, "rooms of one group tie on it, then by their own name"},
        {&salleA, &salleB, T::CT_Code, -1, "then the room's own name"},
        {&salleB, &salleA, T::CT_Site, 1, "then the room's own name"},
        {&anne, &p1, T::CT_Nom, -1, "kinds differ: teachers before promotions"},
        {&p1, &anne, T::CT_Nom, 1, "kinds differ, whoever comes first"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ComparerArticlesPourTri(*c.A, *c.B, c.Critere), c.Attendu) << c.Pourquoi;
}

TEST(ArticlePourTri, TextesEnLocaleSansCasseAvecPonctuation) {
    const QStringList textes = {u"abc"_s, u"ABC"_s, u"a-bc"_s, u"ab c"_s, u"Été"_s, u"ete"_s, u"éte"_s,
                                u"zèbre"_s, u"Zebre"_s, u""_s, u"10"_s, u"9"_s, u"a.b"_s, u"œuvre"_s};
    for (const QString& a : textes)
        for (const QString& b : textes) {
            const TypeArticlePourTri x = Article(C::CR_Matieres, 1, a);
            const TypeArticlePourTri y = Article(C::CR_Matieres, 1, b);
            EXPECT_EQ(ComparerArticlesPourTri(x, y, T::CT_Nom), ComparerChainesLocale(a, b, ocIgnorerCasse | ocTriChaines))
                << qPrintable(a) << " / " << qPrintable(b);
        }
    EXPECT_EQ(ComparerArticlesPourTri(Article(C::CR_Matieres, 1, u"abc"_s), Article(C::CR_Matieres, 1, u"ABC"_s),
                                      T::CT_Nom),
              0);
    EXPECT_NE(ComparerArticlesPourTri(Article(C::CR_Matieres, 1, u"a-bc"_s), Article(C::CR_Matieres, 1, u"abc"_s),
                                      T::CT_Nom),
              0);
}

TEST(ArticlePourTri, GroupesPromotionsTDEtOptions) {
    const TypeArticlePourTri promo = Partie(10, 10, {}, {});
    const TypeArticlePourTri tdGroupes = Partie(11, 10, u"Groupes TD"_s, u"A"_s);
    const TypeArticlePourTri tdAnglais = Partie(12, 10, u"Anglais"_s, u"Z"_s);
    const TypeArticlePourTri option = Partie(13, 10, QString(30, u'z'), u"Allemand"_s);
    const TypeArticlePourTri groupe = Article(C::CR_Regroupements, 99, u"ZZZ"_s, u"ZZZ"_s);
    const std::vector<const TypeArticlePourTri*> ordre = {&groupe, &promo, &tdAnglais, &tdGroupes, &option};
    for (int g = 0; g <= 10; ++g)
        for (int p = 0; p <= 10; ++p)
            for (int t = 0; t <= 10; ++t)
                for (size_t i = 0; i < ordre.size(); ++i)
                    for (size_t j = 0; j < ordre.size(); ++j) {
                        const int attendu = i < j ? -1 : i > j ? 1 : 0;
                        const int obtenu = ComparerArticlesPourTriGroupePromoTDOpt(*ordre[i], *ordre[j], T(g), T(p), T(t));
                        if (i == 0 || j == 0 || p < 4 || p > 7) {
                            ASSERT_EQ(Signe(obtenu), attendu) << i << " " << j << " criteria " << g << p << t;
                        }
                    }
    // The comparer sorts the same way.
    TypeArrayArticlesPourTri articles = {option, tdGroupes, groupe, tdAnglais, promo};
    TrierArticlesPourTri(articles, TComparerGroupePromoTDOpt(T::CT_Nom, T::CT_Nom, T::CT_NomTDOpt));
    std::vector<uint32_t> numeros;
    for (const TypeArticlePourTri& a : articles)
        numeros.push_back(a.Numero);
    EXPECT_EQ(numeros, (std::vector<uint32_t>{99, 10, 12, 11, 13}));
}

TEST(ArticlePourTri, ComparaisonDeListes) {
    const TypeArticlePourTri x = Article(C::CR_Matieres, 1, u"x"_s);
    const TypeArticlePourTri y = Article(C::CR_Matieres, 2, u"y"_s);
    const std::vector<TypeArticlePourTri> vide, unX = {x}, xy = {x, y}, yx = {y, x};
    EXPECT_EQ(ComparerListesArticlesPourTri(vide, unX, T::CT_Nom), -1);
    EXPECT_EQ(ComparerListesArticlesPourTri(unX, vide, T::CT_Nom), 1);
    EXPECT_EQ(ComparerListesArticlesPourTri(vide, vide, T::CT_Nom), 0);
    EXPECT_EQ(ComparerListesArticlesPourTri(unX, xy, T::CT_Nom), -1);
    EXPECT_EQ(ComparerListesArticlesPourTri(xy, xy, T::CT_Nom), 0);
    EXPECT_EQ(ComparerListesArticlesPourTri(yx, xy, T::CT_Nom), 1);
    EXPECT_EQ(ComparerListesArticlesPourTriAvecOptions(vide, unX, T::CT_Nom, T::CT_Nom, T::CT_NomTDOpt), -1);
    EXPECT_EQ(ComparerListesArticlesPourTriAvecOptions(xy, unX, T::CT_Nom, T::CT_Nom, T::CT_NomTDOpt), 1);
}

TEST(ArticlePourTri, ArticlesDepuisTexte) {
    const TypeArrayArticlesPourTri articles = ArticlesPourTriDepuisTexte(u"b,a"_s, C::CR_Salles, T::CT_Code);
    ASSERT_EQ(articles.size(), 2);
    EXPECT_EQ(articles[0].Code, u"b"_s);
    EXPECT_EQ(articles[1].Code, u"a"_s);
    for (const TypeArticlePourTri& a : articles) {
        EXPECT_TRUE(a.Nom.isEmpty());
        EXPECT_EQ(a.Genre, C::CR_Salles);
    }
    // Commas or blanks between items; quotes keep either.
    struct Cas {
        QString Texte;
        QStringList Elements;
    } cas[] = {
        {u"b,a"_s, {u"b"_s, u"a"_s}},
        {u" b  a ,c"_s, {u"b"_s, u"a"_s, u"c"_s}},
        {u"\"x, y\",\"dit \"\"oui\"\"\""_s, {u"x, y"_s, u"dit \"oui\""_s}},
        {u"a,"_s, {u"a"_s, u""_s}},
        {u""_s, {}},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ElementsTexteVirgules(c.Texte).Items(), c.Elements) << qPrintable(c.Texte);

    TypeArticlePourTri a;
    ArticlePourTriDepuisTexte(u"x"_s, C::CR_Etudiants, T::CT_CouleurTDOpt, a);
    EXPECT_EQ(a.Nom, u"x"_s);
    EXPECT_EQ(TexteDuCritere(a, T::CT_CouleurTDOpt), QString()) << "read from NomTDOption";
    ArticlePourTriDepuisTexte(u"y"_s, C::CR_Etudiants, T(11), a);
    EXPECT_EQ(a.Nom, u"x"_s) << "a criterion above 10 sets only the kind";
}

TEST(ArticlePourTri, ArticleMaximalApresLesAutres) {
    TypeArticlePourTri maximal;
    ArticlePourTriMaximal(C::CR_Salles, maximal);
    EXPECT_EQ(maximal.Nom, QString(34, u'Z'));
    EXPECT_EQ(maximal.Numero, 0xFFFFFFFFu);
    const TypeArticlePourTri salle = Article(C::CR_Salles, 5, u"Zone"_s, u"ZZ"_s);
    for (int t = 0; t <= 10; ++t)
        EXPECT_EQ(ComparerArticlesPourTri(salle, maximal, T(t)), -1) << t;
}

TEST(ListeNomEtCouleur, ElementsEtCapacite) {
    TypeListeNomEtCouleur liste;
    for (int i = 1; i <= 3; ++i)
        liste.Append({QString::number(i), i});
    EXPECT_EQ(liste.GetItem(-1).Nom, u"3"_s);
    EXPECT_EQ(liste.GetItem(0).Couleur, 1);
    EXPECT_THROW(liste.GetItem(3), ERangeError);
    EXPECT_THROW(liste.GetItem(-4), ERangeError);
    for (int i = 4; i <= 8; ++i)
        liste.Append({QString::number(i), i});
    EXPECT_EQ(liste.Capacite(), 8);
    const TypeListeNomEtCouleur copie = liste;
    liste.Append({u"9"_s, 9});
    EXPECT_EQ(liste.Capacite(), 12);
    EXPECT_EQ(copie.Count(), 8) << "the copy keeps its elements";
    TypeListeString noms;
    noms.Append(u"avant"_s);
    copie.ListeNoms(noms);
    EXPECT_EQ(noms.Items(), QStringList({u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s}));
    liste.Clear();
    EXPECT_EQ(liste.Count(), 0);
    EXPECT_EQ(liste.Capacite(), 12);
}

// Every comparison is a strict weak order over records of mixed kinds: antisymmetric, and both
// "before or equal" and "equal" are transitive.
TEST(ArticlePourTri, OrdreFaibleStrict) {
    std::vector<TypeArticlePourTri> articles;
    const QStringList noms = {u"abc"_s, u"ABC"_s, u"a-bc"_s, u"b"_s};
    uint32_t numero = 1;
    for (int genre = 0; genre <= 5; ++genre)
        for (const QString& nom : noms) {
            TypeArticlePourTri a = Article(C(genre), numero % 3, nom, noms.at(numero % 4), noms.at(numero % 2));
            a.NumeroPromotion = numero % 2;
            a.Partition = numero % 3 ? QString() : u"P"_s;
            a.NomSalleDuGroupe = noms.at((numero + 1) % 4);
            a.Couleur = TColor(numero % 2);
            ++numero;
            articles.push_back(a);
        }
    const auto verifier = [&](const auto& AComparer, const char* ANom) {
        const size_t n = articles.size();
        std::vector<int> c(n * n);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j)
                c[i * n + j] = Signe(AComparer(articles[i], articles[j]));
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j) {
                ASSERT_EQ(c[i * n + j], -c[j * n + i]) << ANom << " antisymmetry " << i << " " << j;
                for (size_t k = 0; k < n; ++k)
                    if (c[i * n + j] <= 0 && c[j * n + k] <= 0) {
                        ASSERT_LE(c[i * n + k], 0) << ANom << " transitivity " << i << " " << j << " " << k;
                        if (c[i * n + j] == 0 && c[j * n + k] == 0) {
                            ASSERT_EQ(c[i * n + k], 0) << ANom << " equality " << i << " " << j << " " << k;
                        }
                    }
            }
    };
    for (int t = 0; t <= 11; ++t)
        verifier([t](const auto& A, const auto& B) { return ComparerArticlesPourTri(A, B, T(t)); }, "criterion");
    verifier([](const auto& A, const auto& B) {
        return ComparerArticlesPourTriGroupePromoTDOpt(A, B, T::CT_Nom, T::CT_Code, T::CT_NomTDOpt);
    }, "groups and promotions");
    verifier([](const auto& A, const auto& B) {
        return ComparerArticlesPourTriGroupePromoTDOpt(A, B, T::CT_Couleur, T::CT_Nom, T::CT_Code);
    }, "groups and promotions");
    verifier([](const auto& A, const auto& B) {
        return TComparerArticlePourTriCursusAPourvoir(T::CT_Code, T::CT_CodeTDOpt).Compare(A, B);
    }, "curricula to fill");
}

// A record makes each key once: sorting the same records again makes none, a copy reuses them, a
// changed text makes its key again.
TEST(ArticlePourTri, ClesGardeesAvecLArticle) {
    TypeArrayArticlesPourTri articles;
    for (int i = 0; i < 200; ++i)
        articles.append(Article(C::CR_Etudiants, uint32_t(i), QStringLiteral("Nom %1").arg(i % 37),
                                QStringLiteral("C%1").arg(i % 5), QStringLiteral("Prénom %1").arg(i % 11)));
    const auto calculs = [](const TypeArrayArticlesPourTri& A) {
        int n = 0;
        for (const TypeArticlePourTri& a : A)
            n += a.Cles.NombreCalculs();
        return n;
    };
    const TComparerArticlePourTri comparer(T::CT_Nom);
    TrierArticlesPourTri(articles, comparer);
    const int apresPremierTri = calculs(articles);
    EXPECT_LE(apresPremierTri, 3 * 200) << "at most one key per text compared";
    for (int i = 1; i < articles.size(); ++i)
        ASSERT_LT(comparer.Compare(articles[i - 1], articles[i]), 0);

    std::reverse(articles.begin(), articles.end());
    TrierArticlesPourTri(articles, comparer);
    EXPECT_EQ(calculs(articles), apresPremierTri);

    TypeArrayArticlesPourTri copie = articles;
    std::reverse(copie.begin(), copie.end());
    TrierArticlesPourTri(copie, comparer);
    EXPECT_EQ(calculs(copie), apresPremierTri);

    copie[0].Nom = u"Autre"_s;
    TrierArticlesPourTri(copie, comparer);
    // Its name again, and maybe a key a comparison with itself asked for the first time.
    EXPECT_GT(calculs(copie), apresPremierTri);
    EXPECT_LE(calculs(copie), apresPremierTri + 3);
    EXPECT_EQ(copie[0].Nom, u"Autre"_s) << "sorted by its new name";
    EXPECT_EQ(calculs(articles), apresPremierTri) << "the original keeps its own keys";
}

} // namespace articlepourtri_test
} // namespace zv
