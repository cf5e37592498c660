#include "records/tables/customxi.h"

#include "foundation/core/testsupport.h"
#include "records/tables/ensemblenumerosarticles.h"
#include "records/tables/hookxi.h"
#include "records/indexes/indexcreation.h"
#include "records/tables/infochamp.h"
#include "records/tables/optionslibrairies.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace zv {
namespace customxi_test {
namespace {

struct TArticleTest {
    QString Nom;
    int32_t Valeur = 0;
    QString Commentaire;
};
ZV_ARTICLE(TArticleTest, ZV_CHAMP(Nom), ZV_CHAMP(Valeur), ZV_CHAMP(Commentaire))

// A record type without declared fields.
struct TArticleOpaque {
    QString Texte;
};

// Texts long enough to live on the heap, so that a record lost or finalised twice shows.
QString Texte(const QString& ADebut) {
    return ADebut + QStringLiteral(" — texte assez long pour être alloué");
}

TArticleTest Article(const QString& ANom, int32_t AValeur = 0) {
    return {Texte(ANom), AValeur, Texte(QStringLiteral("commentaire de ") + ANom)};
}

class TXiTest : public TCustomXiDe<TArticleTest> {
    ZV_CLASSE(TXiTest, TCustomXiDe<TArticleTest>)
};

QString NomDe(const TXiTest& AXi, uint32_t ANumero) {
    TArticleTest a;
    AXi.Lire(ANumero, a);
    return a.Nom;
}

std::vector<uint32_t> Numeros(const TCustomXi& AXi) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    return {numeros.cbegin(), numeros.cend()};
}

std::vector<uint32_t> Libres(const TCustomXi& AXi) {
    const QList<uint32_t> libres = AXi.Libres().Items();
    return {libres.cbegin(), libres.cend()};
}

using V = std::vector<uint32_t>;

class TEtatHook : public TObject {
public:
    explicit TEtatHook(int32_t ANumero) : FNumero(ANumero) {}
    int32_t FNumero;
};

// Notes every call in a journal shared by the hooks of a test.
class THookTest : public THookXi {
    ZV_CLASSE(THookTest, THookXi)
public:
    THookTest(TCustomXi* AXi, const QString& ANom, QStringList& AJournal) : THookXi(AXi), FNom(ANom), FJournal(AJournal) {}

    bool AvantAjout(uint32_t ANumero, const void* AData) override {
        Noter(QStringLiteral("AvantAjout"), ANumero);
        FDernieresDonnees = AData;
        return !FRefuseAjout;
    }
    void ApresAjout(uint32_t ANumero) override {
        Noter(QStringLiteral("ApresAjout"), ANumero);
        if (THookXi* h = std::exchange(FHookAAjouter, nullptr))
            FXi->AjouterHook(h);
    }
    bool AvantModification(uint32_t ANumero, const void* AAncien, const void*) override {
        Noter(QStringLiteral("AvantModification"), ANumero);
        FDernieresDonnees = AAncien;
        return !FRefuseModification;
    }
    void ApresModification(uint32_t ANumero) override { Noter(QStringLiteral("ApresModification"), ANumero); }
    bool AvantSuppression(uint32_t ANumero, const void*) override {
        Noter(QStringLiteral("AvantSuppression"), ANumero);
        if (ANumero == FLeveSuppression)
            throw Exception(QStringLiteral("suppression impossible"));
        return !FRefuseSuppression.contains(ANumero);
    }
    void ApresSuppression(uint32_t ANumero) override { Noter(QStringLiteral("ApresSuppression"), ANumero); }
    void Vider() override { FJournal << FNom + QStringLiteral(" Vider"); }
    std::unique_ptr<TObject> DebuterTransaction() override {
        Noter(QStringLiteral("Debuter"), uint32_t(++FNbEtats));
        return std::make_unique<TEtatHook>(FNbEtats);
    }
    void AnnulerTransaction(TObject* AEtat) override {
        Noter(QStringLiteral("Annuler"), uint32_t(static_cast<TEtatHook*>(AEtat)->FNumero));
    }
    void ValiderTransaction(TObject* AEtat) override {
        Noter(QStringLiteral("Valider"), uint32_t(static_cast<TEtatHook*>(AEtat)->FNumero));
    }
    QString ToString() const override { return FNom; }

    bool FRefuseAjout = false;
    bool FRefuseModification = false;
    uint32_t FLeveSuppression = 0; // raises before deleting that number
    QSet<uint32_t> FRefuseSuppression;
    THookXi* FHookAAjouter = nullptr; // registered on the table at the next ApresAjout
    const void* FDernieresDonnees = nullptr;

private:
    void Noter(const QString& AQuoi, uint32_t ANumero) { FJournal << FNom + u' ' + AQuoi + u' ' + QString::number(ANumero); }

    QString FNom;
    QStringList& FJournal;
    int32_t FNbEtats = 0;
};

// An index in number order that, like the sorted indexes, blanks its entries in batch mode and
// ignores the deletions that follow.
class TIndexTest : public TIndexXi {
    ZV_CLASSE(TIndexTest, TIndexXi)
public:
    explicit TIndexTest(TCustomXi* AXi) : TIndexXi(AXi) {}

    void ApresAjout(uint32_t ANumero) override {
        int32_t p = 0;
        FEntrees.Dichotomy(ANumero, p);
        FEntrees.Insert(p, ANumero);
    }
    bool AvantSuppression(uint32_t ANumero, const void*) override {
        if (!FEntrees.ModeBatch())
            FEntrees.Dichotomy(ANumero, FPosition);
        return true;
    }
    void ApresSuppression(uint32_t) override {
        if (!FEntrees.ModeBatch())
            FEntrees.Delete(FPosition);
    }
    void Vider() override { FEntrees.Clear(); }
    std::unique_ptr<TObject> DebuterTransaction() override {
        FEntrees.InitTrans();
        return nullptr;
    }
    void AnnulerTransaction(TObject*) override { FEntrees.Rollback(); }
    void ValiderTransaction(TObject*) override { FEntrees.Commit(); }

    void DeclarerModeBatch(const TCardinalDynArray& ANumeros) override {
        TypeListeInteger positions;
        for (const uint32_t n : ANumeros) {
            int32_t p = 0;
            FEntrees.Dichotomy(n, p);
            positions.Append(p);
        }
        FEntrees.DeclarerModeBatch(positions);
        ++FNbBatchs;
    }
    void SortirModeBatch() override { FEntrees.SortirModeBatch(); }

    void Suivant(int32_t& ARang, uint32_t& ANumero) override { ANumero = NumeroDeRang(++ARang); }
    uint32_t NumeroDeRang(int32_t ARang) override {
        return ARang >= 1 && ARang <= FEntrees.Count() ? FEntrees.GetVal(ARang - 1) : 0;
    }
    int32_t RangDeNumero(uint32_t ANumero) override {
        int32_t p = 0;
        return FEntrees.Dichotomy(ANumero, p) ? p + 1 : 0;
    }
    void ListeNumeros(TCardinalDynArray& ANumeros) override { ANumeros = FEntrees.Items(); }
    int32_t NbArticles() override { return FEntrees.Count(); }

    std::vector<uint32_t> Entrees() const {
        const QList<uint32_t> e = FEntrees.Items();
        return {e.cbegin(), e.cend()};
    }

    TListe_Transactionnelle FEntrees;
    int32_t FPosition = 0;
    int32_t FNbBatchs = 0;
};

template <class H, class... A>
H* Accrocher(TCustomXi& AXi, A&&... AArguments) {
    H* hook = CreerObjet<H>(&AXi, std::forward<A>(AArguments)...);
    AXi.AjouterHook(hook);
    return hook;
}

void RemplirTable(TXiTest& AXi, uint32_t ANombre) {
    for (uint32_t i = 1; i <= ANombre; ++i)
        ASSERT_EQ(AXi.Ajouter(Article(QStringLiteral("article %1").arg(i), int32_t(i))), i);
}

// Numbering invariants: every number up to the highest is a record or free, the highest is a
// record, and the record objects carry their numbers.
void VerifierInvariants(const TXiTest& AXi) {
    const uint32_t n = uint32_t(AXi.NbArticles() + AXi.Libres().Count());
    for (uint32_t i = 1; i <= n; ++i) {
        ASSERT_NE(AXi.Existe(i), AXi.Libres().Contains(i)) << i;
        if (AXi.Existe(i)) {
            ASSERT_EQ(AXi.ArticleDeNumero(i, cAbsentNil)->FNumero, i);
        }
    }
    if (n > 0) {
        ASSERT_TRUE(AXi.Existe(n));
    }
    ASSERT_FALSE(AXi.Existe(n + 1));
}

} // namespace

TEST(CustomXi, NumerosDonnesEtReutilises) {
    TXiTest xi;
    EXPECT_EQ(xi.ProchainNumero(), 1u);
    RemplirTable(xi, 6);
    EXPECT_EQ(xi.Statut(), cStatutCree);

    ASSERT_TRUE(xi.Supprimer(3));
    EXPECT_EQ(xi.ProchainNumero(), 3u);
    EXPECT_FALSE(xi.Existe(3));
    EXPECT_EQ(Numeros(xi), (V{1, 2, 4, 5, 6}));
    ASSERT_TRUE(xi.Supprimer(5));
    EXPECT_EQ(Libres(xi), (V{3, 5}));
    // 6 is the last record and 4 the one before: 5 is no longer free.
    ASSERT_TRUE(xi.Supprimer(6));
    EXPECT_EQ(Numeros(xi), (V{1, 2, 4}));
    EXPECT_EQ(Libres(xi), (V{3}));
    VerifierInvariants(xi);
    EXPECT_EQ(xi.Ajouter(Article(QStringLiteral("a"))), 3u);
    EXPECT_EQ(xi.Ajouter(Article(QStringLiteral("b"))), 5u);
    EXPECT_EQ(NomDe(xi, 5), Texte(QStringLiteral("b")));
    VerifierInvariants(xi);

    // Deleting down to one record, then that one: numbering starts again at 1.
    for (uint32_t n : {1u, 2u, 3u, 5u})
        ASSERT_TRUE(xi.Supprimer(n)) << n;
    EXPECT_EQ(Libres(xi), (V{1, 2, 3}));
    ASSERT_TRUE(xi.Supprimer(4));
    EXPECT_EQ(Libres(xi), V{});
    EXPECT_EQ(xi.NbArticles(), 0);
    EXPECT_EQ(xi.ProchainNumero(), 1u);
    EXPECT_EQ(xi.NbObjetsArticles(), 0);
}

TEST(CustomXi, StatutsDesChangements) {
    struct TCas {
        const char* FNom;
        std::function<bool(TXiTest&, THookTest&)> FAction; // true when the change says so
        bool FResultat;
        int32_t FStatut;
        bool FHookRefus;
        V FNumeros; // after the change
    };
    const std::vector<TCas> cas = {
        {"création", [](TXiTest& x, THookTest&) { return x.Ajouter(Article(QStringLiteral("n"))) == 4; }, true,
         cStatutCree, false, {1, 2, 3, 4}},
        {"modification", [](TXiTest& x, THookTest&) { return x.Modifier(2, Article(QStringLiteral("m"))); }, true,
         cStatutModifieOuSupprime, false, {1, 2, 3}},
        {"suppression", [](TXiTest& x, THookTest&) { return x.Supprimer(2); }, true, cStatutModifieOuSupprime, false,
         {1, 3}},
        {"création refusée",
         [](TXiTest& x, THookTest& h) {
             h.FRefuseAjout = true;
             return x.Ajouter(Article(QStringLiteral("n"))) != 0;
         },
         false, cStatutCreationRefusee, true, {1, 2, 3}},
        {"suppression d'un absent", [](TXiTest& x, THookTest&) { return x.Supprimer(7); }, false,
         cStatutSuppressionInexistant, false, {1, 2, 3}},
        {"suppression du numéro 0", [](TXiTest& x, THookTest&) { return x.Supprimer(0); }, false,
         cStatutSuppressionInexistant, false, {1, 2, 3}},
        {"modification d'un absent", [](TXiTest& x, THookTest&) { return x.Modifier(7, Article(QStringLiteral("m"))); },
         false, cStatutModificationInexistant, false, {1, 2, 3}},
        {"modification refusée",
         [](TXiTest& x, THookTest& h) {
             h.FRefuseModification = true;
             return x.Modifier(2, Article(QStringLiteral("m")));
         },
         false, cStatutModificationRefusee, true, {1, 2, 3}},
        {"suppression refusée",
         [](TXiTest& x, THookTest& h) {
             h.FRefuseSuppression.insert(2);
             return x.Supprimer(2);
         },
         false, cStatutSuppressionRefusee, true, {1, 2, 3}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        TXiTest xi;
        QStringList journal;
        RemplirTable(xi, 3);
        auto* hook = Accrocher<THookTest>(xi, QStringLiteral("h"), journal);
        EXPECT_EQ(c.FAction(xi, *hook), c.FResultat);
        EXPECT_EQ(xi.Statut(), c.FStatut);
        EXPECT_EQ(xi.HookRefus(), c.FHookRefus ? hook : nullptr);
        EXPECT_EQ(Numeros(xi), c.FNumeros);
        if (!c.FResultat) {
            EXPECT_EQ(NomDe(xi, 2), Texte(QStringLiteral("article 2")));
        }
        // The refusing hook is forgotten by the next change.
        hook->FRefuseAjout = false;
        EXPECT_NE(xi.Ajouter(Article(QStringLiteral("suivant"))), 0u);
        EXPECT_EQ(xi.HookRefus(), nullptr);
        VerifierInvariants(xi);
    }
}

TEST(CustomXi, LectureParCopieEtEnPlace) {
    TXiTest xi;
    RemplirTable(xi, 2);
    TArticleTest a = Article(QStringLiteral("à écraser"), 99);
    EXPECT_TRUE(xi.Lire(2, a));
    EXPECT_EQ(a.Nom, Texte(QStringLiteral("article 2")));
    EXPECT_EQ(a.Valeur, 2);
    // A missing record reads as the empty record.
    for (uint32_t n : {0u, 3u, 1000u}) {
        a = Article(QStringLiteral("à écraser"), 99);
        EXPECT_FALSE(xi.Lire(n, a)) << n;
        EXPECT_TRUE(a.Nom.isNull() && a.Valeur == 0 && a.Commentaire.isNull()) << n;
        EXPECT_FALSE(xi.Existe(n));
        EXPECT_EQ(xi.Donnees(n), nullptr);
        EXPECT_EQ(xi.ArticleDeNumero(n, cAbsentNil), nullptr);
        EXPECT_EQ(xi.ArticleDeNumero(n, cAbsentVide)->FNumero, 0u);
        EXPECT_THROW(xi.ArticleDeNumero(n, cAbsentException), EExceptionArticleInexistant);
    }

    // Records stay where they are while the table grows.
    const TArticleTest* premier = xi.Donnees(1);
    ASSERT_NE(premier, nullptr);
    for (int i = 0; i < 2000; ++i)
        xi.Ajouter(Article(QString::number(i)));
    EXPECT_EQ(xi.Donnees(1), premier);
    EXPECT_EQ(premier->Nom, Texte(QStringLiteral("article 1")));
    ASSERT_TRUE(xi.Modifier(1, Article(QStringLiteral("modifié"))));
    EXPECT_EQ(premier->Nom, Texte(QStringLiteral("modifié")));

    TCardinalDynArray existants;
    xi.NumerosExistants({5, 0, 3000, 1, 5}, existants);
    EXPECT_EQ(existants, (TCardinalDynArray{5, 1, 5}));
}

TEST(CustomXi, ArticleInexistant) {
    TXiTest xi;
    RemplirTable(xi, 1);
    EXPECT_NO_THROW(TCustomXi::VerifierArticleExiste(&xi, 1, false));
    EXPECT_NO_THROW(TCustomXi::VerifierArticleExiste(nullptr, 0, true));
    const auto message = [&](const TCustomXi* ATable, uint32_t ANumero) {
        return test::MessageDe<EExceptionArticleInexistant>([&] { TCustomXi::VerifierArticleExiste(ATable, ANumero, false); });
    };
    EXPECT_EQ(message(&xi, 2), QStringLiteral("Article inexistant"));
    EXPECT_EQ(message(&xi, 0), QStringLiteral("Article inexistant"));

    const bool debug = OptionsLibrairies().debug;
    OptionsLibrairies().debug = true;
    EXPECT_EQ(message(&xi, 2), QStringLiteral("TXiTest Article inexistant"));
    EXPECT_EQ(message(nullptr, 2), QStringLiteral("Article inexistant"));
    try {
        xi.ArticleDeNumero(7, cAbsentException);
        ADD_FAILURE();
    } catch (const EExceptionArticleInexistant& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TXiTest Article inexistant"));
        EXPECT_EQ(e.FXi, &xi);
        EXPECT_EQ(e.FNumeroArticle, 7u);
    }
    OptionsLibrairies().debug = debug;
}

TEST(CustomXi, HooksAppelesDansLOrdre) {
    TXiTest xi;
    QStringList journal;
    auto* h1 = Accrocher<THookTest>(xi, QStringLiteral("h1"), journal);
    auto* h2 = Accrocher<THookTest>(xi, QStringLiteral("h2"), journal);
    const TArticleTest a = Article(QStringLiteral("a"));
    xi.Ajouter(a);
    EXPECT_EQ(h2->FDernieresDonnees, &a); // the caller's buffer
    xi.Modifier(1, Article(QStringLiteral("b")));
    EXPECT_EQ(h2->FDernieresDonnees, xi.Donnees(1)); // the table's own record
    xi.Supprimer(1);
    xi.Ajouter(a);
    xi.Vider();
    EXPECT_EQ(journal, (QStringList{"h1 AvantAjout 1", "h2 AvantAjout 1", "h1 ApresAjout 1", "h2 ApresAjout 1",
                                    "h1 AvantModification 1", "h2 AvantModification 1", "h1 ApresModification 1",
                                    "h2 ApresModification 1", "h1 AvantSuppression 1", "h2 AvantSuppression 1",
                                    "h1 ApresSuppression 1", "h2 ApresSuppression 1", "h1 AvantAjout 1",
                                    "h2 AvantAjout 1", "h1 ApresAjout 1", "h2 ApresAjout 1", "h1 Vider", "h2 Vider"}));
    EXPECT_EQ(xi.NbArticles(), 0);

    // The first refusal stops the question: the second hook is not asked.
    journal.clear();
    h1->FRefuseAjout = true;
    EXPECT_EQ(xi.Ajouter(a), 0u);
    EXPECT_EQ(journal, QStringList{"h1 AvantAjout 1"});
    EXPECT_EQ(xi.HookRefus(), h1);
    EXPECT_EQ(xi.HookRefus()->ToString(), QStringLiteral("h1"));

    // Asking who would refuse changes nothing.
    h2->FRefuseAjout = true;
    xi.Modifier(5, a);
    QList<THookXi*> refusants;
    xi.HooksRefusantAjout(&a, refusants);
    EXPECT_EQ(refusants, (QList<THookXi*>{h1, h2}));
    EXPECT_EQ(xi.Statut(), cStatutModificationInexistant);
    EXPECT_EQ(xi.NbArticles(), 0);

    // A hook registered during a notification hears only of later changes.
    h1->FRefuseAjout = h2->FRefuseAjout = false;
    auto* h3 = CreerObjet<THookTest>(&xi, QStringLiteral("h3"), journal);
    h1->FHookAAjouter = h3;
    journal.clear();
    xi.Ajouter(a);
    xi.Ajouter(a);
    EXPECT_EQ(journal.filter(QStringLiteral("h3")), (QStringList{"h3 AvantAjout 2", "h3 ApresAjout 2"}));

    // The last occurrence goes, the others keep their order.
    xi.AjouterHook(h1);
    xi.RetirerHook(h1);
    EXPECT_EQ(xi.Hooks(), (QList<THookXi*>{h1, h2, h3}));
    xi.RetirerHook(h2);
    EXPECT_EQ(xi.Hooks(), (QList<THookXi*>{h1, h3}));
    delete h2;
}

namespace {

// Refuses the records whose value is a multiple of 7, raises on the value FLeve.
class THookValeurs : public THookXi {
    ZV_CLASSE(THookValeurs, THookXi)
public:
    using THookXi::THookXi;
    bool AvantAjout(uint32_t, const void* AData) override {
        const int32_t valeur = static_cast<const TArticleTest*>(AData)->Valeur;
        if (valeur == FLeve)
            throw Exception(QStringLiteral("ajout impossible"));
        return valeur % 7 != 0;
    }
    std::unique_ptr<TObject> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TObject*) override {}
    void ValiderTransaction(TObject*) override {}
    int32_t FLeve = -1;
};

// Record objects filled in place for AjouterListeArticles, with values 1 to ANombre.
QList<void*> ArticlesEnPlace(TXiTest& AXi, int32_t ANombre) {
    QList<void*> articles;
    for (int32_t i = 1; i <= ANombre; ++i) {
        articles.append(AXi.AllouerArticle());
        *static_cast<TArticleTest*>(articles.last()) = Article(QStringLiteral("article %1").arg(i), i);
    }
    return articles;
}

} // namespace

// Records filled in place are added as buffers would be by AjouterListe: the same numbers,
// refusals and contents, the records taken without a copy and the refused ones destroyed; inside a
// cancelled transaction, or when a hook raises, nothing is left behind.
TEST(CustomXi, ArticlesRemplisEnPlace) {
    TXiTest parBuffers;
    Accrocher<THookValeurs>(parBuffers);
    std::vector<TArticleTest> buffers;
    for (int32_t i = 1; i <= 40; ++i)
        buffers.push_back(Article(QStringLiteral("article %1").arg(i), i));
    QList<const void*> donnees;
    for (const TArticleTest& a : buffers)
        donnees.append(&a);
    TCardinalDynArray attendus;
    parBuffers.AjouterListe(donnees, attendus);

    TXiTest enPlace;
    Accrocher<THookValeurs>(enPlace);
    const QList<void*> articles = ArticlesEnPlace(enPlace, 40);
    TCardinalDynArray numeros;
    enPlace.AjouterListeArticles(articles, numeros);
    EXPECT_EQ(numeros, attendus);
    EXPECT_EQ(Numeros(enPlace), Numeros(parBuffers));
    EXPECT_EQ(enPlace.Statut(), parBuffers.Statut());
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        if (numeros[i] != 0) {
            EXPECT_EQ(enPlace.DonneesDeNumero(numeros[i]), articles[i]);
            EXPECT_EQ(NomDe(enPlace, numeros[i]), NomDe(parBuffers, numeros[i]));
        }
    }
    EXPECT_EQ(enPlace.NbObjetsArticles(), enPlace.NbArticles());

    TXiTest annule;
    Accrocher<THookValeurs>(annule);
    annule.DebuterTransaction();
    annule.AjouterListeArticles(ArticlesEnPlace(annule, 40), numeros);
    EXPECT_EQ(annule.NbArticles(), parBuffers.NbArticles());
    annule.AnnulerTransaction();
    EXPECT_EQ(annule.NbArticles(), 0);
    EXPECT_EQ(annule.NbObjetsArticles(), 0);

    TXiTest interrompu;
    Accrocher<THookValeurs>(interrompu)->FLeve = 20;
    EXPECT_THROW(interrompu.AjouterListeArticles(ArticlesEnPlace(interrompu, 40), numeros), Exception);
    EXPECT_EQ(Numeros(interrompu), V({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(interrompu.NbObjetsArticles(), interrompu.NbArticles());
    void* seul = interrompu.AllouerArticle();
    interrompu.LibererArticleNonAjoute(seul);
    EXPECT_EQ(interrompu.NbObjetsArticles(), interrompu.NbArticles());
}

TEST(CustomXi, ViderEtDetruireFinalisentLesArticles) {
    auto xi = std::make_unique<TXiTest>();
    QStringList journal;
    Accrocher<THookTest>(*xi, QStringLiteral("h"), journal);
    RemplirTable(*xi, 30);
    xi->Supprimer(4);
    xi->Vider();
    EXPECT_EQ(journal.last(), QStringLiteral("h Vider"));
    EXPECT_EQ(xi->NbArticles(), 0);
    EXPECT_EQ(xi->NbObjetsArticles(), 0);
    EXPECT_EQ(Libres(*xi), V{});
    EXPECT_EQ(xi->Ajouter(Article(QStringLiteral("après"))), 1u);
    EXPECT_EQ(xi->Statut(), cStatutCree);

    // Destroying a table in transaction cancels it first, telling the hooks.
    xi->DebuterTransaction();
    xi->Ajouter(Article(QStringLiteral("en transaction")));
    xi->DebuterTransaction();
    xi->Modifier(1, Article(QStringLiteral("modifié")));
    journal.clear();
    xi.reset();
    EXPECT_EQ(journal, (QStringList{"h Annuler 2", "h Annuler 1"}));
}

TEST(CustomXi, BuffersEtDescriptionDuType) {
    TXiTest xi;
    const TypeInfosArticleXi& infos = xi.InfosArticle();
    EXPECT_EQ(infos.FTypeInfo, TypeInfo<TArticleTest>());
    EXPECT_TRUE(infos.FGere);
    EXPECT_EQ(infos.FTaille, int32_t(sizeof(TArticleTest)));
    ASSERT_NE(xi.InfosChamps(), nullptr);
    EXPECT_NE(xi.InfosChamps()->GetInfoChamp(QStringLiteral("nom")), nullptr);
    EXPECT_EQ(xi.InfosChamps(), xi.InfosChamps());

    auto* buffer = static_cast<TArticleTest*>(xi.AllouerBuffer(true));
    EXPECT_TRUE(buffer->Nom.isNull());
    *buffer = Article(QStringLiteral("dans un buffer"));
    xi.CopierDonnees(buffer, buffer + 0); // onto itself
    const uint32_t n = xi.Ajouter(buffer);
    xi.ViderDonnees(buffer);
    EXPECT_TRUE(buffer->Nom.isNull());
    xi.Lire(n, buffer);
    EXPECT_EQ(buffer->Nom, Texte(QStringLiteral("dans un buffer")));
    xi.LibererBuffer(buffer, false);
    xi.LibererBuffer(nullptr, true);

    TCustomXiDe<TArticleOpaque> opaque;
    EXPECT_EQ(opaque.InfosArticle().FTypeInfo, nullptr);
    EXPECT_EQ(opaque.InfosChamps(), nullptr);
    EXPECT_EQ(opaque.Ajouter(TArticleOpaque{Texte(QStringLiteral("opaque"))}), 1u);
}

TEST(CustomXi, ArticleAleatoire) {
    TXiTest xi;
    EXPECT_EQ(xi.ArticleAleatoire(), 0u);
    RemplirTable(xi, 6);
    xi.Supprimer(2);
    xi.Supprimer(5);
    std::set<uint32_t> tires;
    for (int i = 0; i < 400; ++i)
        tires.insert(xi.ArticleAleatoire());
    EXPECT_EQ(tires, (std::set<uint32_t>{1, 3, 4, 6}));
}

// Deleting many records: all of them or none.

namespace {

class SupprimerListe : public ::testing::Test {
protected:
    void SetUp() override {
        RemplirTable(FXi, 100);
        FIndex = Accrocher<TIndexTest>(FXi);
        for (uint32_t n = 1; n <= 100; ++n)
            FIndex->ApresAjout(n);
        FRefus = Accrocher<THookTest>(FXi, QStringLiteral("refus"), FJournal);
    }
    static TCardinalDynArray Intervalle(uint32_t ADe, uint32_t AA) {
        TCardinalDynArray numeros;
        for (uint32_t n = ADe; n <= AA; ++n)
            numeros.append(n);
        return numeros;
    }
    void VerifierIntacte() {
        EXPECT_EQ(FXi.NbArticles(), 100);
        EXPECT_EQ(FIndex->Entrees(), Numeros(FXi));
        EXPECT_EQ(NomDe(FXi, 50), Texte(QStringLiteral("article 50")));
        EXPECT_EQ(FXi.NbObjetsArticles(), 100);
        EXPECT_FALSE(FXi.EnTransaction());
    }

    TXiTest FXi;
    TIndexTest* FIndex = nullptr;
    THookTest* FRefus = nullptr;
    QStringList FJournal;
};

} // namespace

TEST_F(SupprimerListe, AuDelaDe70NumerosLesIndexPassentEnModeBatch) {
    EXPECT_EQ(FXi.SupprimerListe(Intervalle(1, 70)), 0u);
    EXPECT_EQ(FIndex->FNbBatchs, 0);
    EXPECT_EQ(FXi.NbArticles(), 30);
    EXPECT_EQ(FIndex->Entrees(), Numeros(FXi));

    for (uint32_t n = 1; n <= 70; ++n)
        ASSERT_EQ(FXi.Ajouter(Article(QStringLiteral("de nouveau"))), n);
    TCardinalDynArray numeros = Intervalle(1, 71);
    std::reverse(numeros.begin(), numeros.end());
    EXPECT_EQ(FXi.SupprimerListe(numeros), 0u);
    EXPECT_EQ(FIndex->FNbBatchs, 1);
    EXPECT_EQ(FXi.NbArticles(), 29);
    EXPECT_EQ(FIndex->Entrees(), Numeros(FXi));
    EXPECT_EQ(Numeros(FXi).front(), 72u);
    EXPECT_EQ(FXi.Statut(), cStatutModifieOuSupprime);
    EXPECT_FALSE(FXi.EnTransaction());
    EXPECT_EQ(FXi.NbObjetsArticles(), 29);
}

TEST_F(SupprimerListe, UnNumeroAbsentOuRepeteNeSupprimeRien) {
    struct TCas {
        const char* FNom;
        TCardinalDynArray FNumeros;
        uint32_t FResultat;
    };
    TCardinalDynArray absent71 = Intervalle(1, 71);
    absent71[35] = 150;
    TCardinalDynArray repete71 = Intervalle(1, 71);
    repete71[70] = 12;
    const std::vector<TCas> cas = {
        {"absent parmi 3", {4, 150, 6}, 150},
        {"répété parmi 3", {4, 5, 4}, 4},
        {"zéro", {0}, 0},
        {"absent parmi 71", absent71, 150},
        {"répété parmi 71", repete71, 12},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FNom);
        EXPECT_EQ(FXi.SupprimerListe(c.FNumeros), c.FResultat);
        EXPECT_EQ(FXi.Statut(), cStatutSuppressionInexistant);
        EXPECT_EQ(FIndex->FNbBatchs, 0);
        VerifierIntacte();
    }
    EXPECT_TRUE(FJournal.filter(QStringLiteral("Suppression")).isEmpty());
}

TEST_F(SupprimerListe, UneSuppressionRefuseeAnnuleLesAutres) {
    for (const uint32_t dernier : {3u, 71u}) {
        SCOPED_TRACE(dernier);
        FRefus->FRefuseSuppression = {dernier - 1};
        EXPECT_EQ(FXi.SupprimerListe(Intervalle(1, dernier)), dernier - 1);
        EXPECT_EQ(FXi.Statut(), cStatutSuppressionRefusee);
        EXPECT_EQ(FXi.HookRefus(), FRefus);
        VerifierIntacte();
    }
    EXPECT_EQ(FIndex->FNbBatchs, 1);

    // Inside a transaction of the caller's, which then goes on.
    FRefus->FRefuseSuppression.clear();
    FXi.DebuterTransaction();
    EXPECT_EQ(FXi.SupprimerListe(Intervalle(10, 90)), 0u);
    EXPECT_EQ(FXi.NbArticles(), 19);
    EXPECT_TRUE(FXi.EnTransaction());
    FXi.AnnulerTransaction();
    VerifierIntacte();
}

TEST_F(SupprimerListe, UneExceptionAnnuleLesAutres) {
    for (const uint32_t dernier : {3u, 71u}) {
        SCOPED_TRACE(dernier);
        FRefus->FLeveSuppression = dernier - 1;
        EXPECT_THROW(FXi.SupprimerListe(Intervalle(1, dernier)), Exception);
        VerifierIntacte();
    }
    EXPECT_EQ(FIndex->FNbBatchs, 1);
    FRefus->FLeveSuppression = 0;
    EXPECT_EQ(FXi.SupprimerListe(Intervalle(1, 71)), 0u);
    EXPECT_EQ(FXi.NbArticles(), 29);
}

TEST_F(SupprimerListe, SuppressionsMultiplesParLAppelant) {
    const TCardinalDynArray numeros = Intervalle(5, 85);
    FXi.DebutSuppressionsMultiples(numeros);
    for (const uint32_t n : numeros)
        ASSERT_TRUE(FXi.Supprimer(n));
    FXi.FinSuppressionsMultiples(numeros);
    EXPECT_EQ(FIndex->FNbBatchs, 1);
    EXPECT_EQ(FXi.NbArticles(), 19);
    EXPECT_EQ(FIndex->Entrees(), Numeros(FXi));
    EXPECT_FALSE(FXi.EnTransaction());

    // Stopped half-way: everything comes back, index included.
    while (FXi.NbArticles() < 100)
        FXi.Ajouter(Article(QStringLiteral("article 50")));
    FXi.DebutSuppressionsMultiples(numeros);
    for (uint32_t n = 5; n < 40; ++n)
        ASSERT_TRUE(FXi.Supprimer(n));
    FXi.FinSuppressionsMultiples(numeros);
    EXPECT_EQ(FIndex->FNbBatchs, 2);
    VerifierIntacte();

    // A missing number: no batch mode, each deletion keeps the index exact.
    TCardinalDynArray avecAbsent = numeros;
    avecAbsent.append(500);
    FXi.DebutSuppressionsMultiples(avecAbsent);
    FXi.Supprimer(7);
    FXi.FinSuppressionsMultiples(avecAbsent);
    EXPECT_EQ(FIndex->FNbBatchs, 2);
    EXPECT_EQ(FIndex->Entrees(), Numeros(FXi));
    EXPECT_EQ(FXi.NbArticles(), 99);
}

// Transactions, checked against copies of the whole table taken at each opening.

namespace {

struct TEtatModele {
    std::map<uint32_t, QString> FArticles;
    std::set<uint32_t> FLibres;
    std::set<uint32_t> FEnsemble;              // the record-number set hooked on the table
    std::map<uint32_t, const void*> FAdresses; // record objects at the opening
};

class TBancTransactions {
public:
    TBancTransactions() : FEnsemble(new TEnsembleNumerosArticles(&FXi)) {
        for (uint32_t n = 1; n <= 4; ++n) {
            FXi.Ajouter(Article(QStringLiteral("initial %1").arg(n)));
            FModele.FArticles[n] = Texte(QStringLiteral("initial %1").arg(n));
            FEnsemble->Add(n);
            FModele.FEnsemble.insert(n);
        }
    }

    // One step: "D" opens, "V" validates, "A" cancels, "+" adds, "mN" modifies N, "sN" deletes N,
    // "X" empties the table.
    void Executer(const QString& APas) {
        const QChar genre = APas.at(0);
        const uint32_t n = APas.mid(1).toUInt();
        if (genre == u'D') {
            TEtatModele debut = FModele;
            debut.FAdresses.clear();
            for (const auto& [numero, texte] : debut.FArticles)
                debut.FAdresses[numero] = FXi.Donnees(numero);
            FPile.push_back(debut);
            EXPECT_EQ(FXi.DebuterTransaction(), &FXi);
        } else if (genre == u'V') {
            FPile.pop_back();
            FXi.ValiderTransaction();
        } else if (genre == u'A') {
            FModele = FPile.back();
            FPile.pop_back();
            FXi.AnnulerTransaction();
            // The same record objects are back.
            for (const auto& [numero, adresse] : FModele.FAdresses)
                EXPECT_EQ(FXi.Donnees(numero), adresse) << numero;
        } else if (genre == u'+') {
            const QString nom = QStringLiteral("nouveau %1").arg(++FCompteur);
            uint32_t numero = uint32_t(FModele.FArticles.size()) + 1;
            if (!FModele.FLibres.empty()) {
                numero = *FModele.FLibres.begin();
                FModele.FLibres.erase(FModele.FLibres.begin());
            }
            FModele.FArticles[numero] = Texte(nom);
            EXPECT_EQ(FXi.Ajouter(Article(nom)), numero);
        } else if (genre == u'm') {
            const QString nom = QStringLiteral("modifié %1").arg(++FCompteur);
            const bool existe = FModele.FArticles.count(n) > 0;
            if (existe)
                FModele.FArticles[n] = Texte(nom);
            EXPECT_EQ(FXi.Modifier(n, Article(nom)), existe);
        } else if (genre == u's') {
            const bool existe = FModele.FArticles.erase(n) > 0;
            if (existe) {
                const uint32_t dernier = FModele.FArticles.empty() ? 0 : FModele.FArticles.rbegin()->first;
                if (n < dernier)
                    FModele.FLibres.insert(n);
                else
                    FModele.FLibres.erase(FModele.FLibres.upper_bound(dernier), FModele.FLibres.end());
                FModele.FEnsemble.erase(n);
            }
            EXPECT_EQ(FXi.Supprimer(n), existe);
        } else if (genre == u'X') {
            FModele.FArticles.clear();
            FModele.FLibres.clear();
            FModele.FEnsemble.clear();
            FXi.Vider();
        }
    }

    void Verifier() {
        std::vector<uint32_t> numeros;
        for (const auto& [numero, texte] : FModele.FArticles) {
            numeros.push_back(numero);
            EXPECT_EQ(NomDe(FXi, numero), texte) << numero;
        }
        EXPECT_EQ(Numeros(FXi), numeros);
        EXPECT_EQ(FXi.NbArticles(), int32_t(numeros.size()));
        EXPECT_EQ(Libres(FXi), V(FModele.FLibres.begin(), FModele.FLibres.end()));
        const QList<uint32_t> ensemble = FEnsemble->Items();
        EXPECT_EQ(V(ensemble.cbegin(), ensemble.cend()), V(FModele.FEnsemble.begin(), FModele.FEnsemble.end()));
        EXPECT_EQ(FXi.EnTransaction(), !FPile.empty());
        if (FPile.empty()) {
            // Nothing kept for transactions any more: every record object is a record.
            EXPECT_EQ(FXi.NbObjetsArticles(), FXi.NbArticles());
            EXPECT_EQ(FXi.NbObjetsBackups(), 0);
        }
    }

    TXiTest FXi;
    TEnsembleNumerosArticles* FEnsemble; // freed by the table
    TEtatModele FModele;
    std::vector<TEtatModele> FPile;
    int32_t FCompteur = 0;
};

} // namespace

TEST(TransactionsXi, Scenarios) {
    // The table starts with records 1 to 4.
    const QStringList scenarios = {
        "D + A",
        "D V",
        "D m1 m1 A",
        "D s2 + A",
        "D s4 s3 + + A",
        "D m1 D m1 V A",
        "D + D m5 V A",
        "D + D s5 V A",
        "D m2 D s2 V A",
        "D m3 D m3 A V",
        "D D + V A",
        "D D + A V",
        "D s3 D s4 + A V",
        "D s2 D + V s1 A",
        "D m1 s2 D + m5 s1 A V",
        "D X + A",
        "D + X A",
        "D D X V A",
        "D X D + s1 V A",
        "D m1 D X + + A m2 V",
        "D + D X + D m1 V V A",
        "X D + m1 D s1 + V A",
        "D s1 s2 s3 s4 + A",
        "D m4 V D s4 A",
    };
    for (const QString& scenario : scenarios) {
        SCOPED_TRACE(scenario.toStdString());
        TBancTransactions t;
        for (const QString& pas : scenario.split(u' ')) {
            SCOPED_TRACE(pas.toStdString());
            t.Executer(pas);
            t.Verifier();
        }
    }
}

TEST(TransactionsXi, SansChangementRienNEstSauve) {
    TXiTest xi;
    QStringList journal;
    Accrocher<THookTest>(xi, QStringLiteral("h"), journal);
    RemplirTable(xi, 2);
    journal.clear();
    TypeTransactionXi t{xi.DebuterTransaction()};
    EXPECT_TRUE(xi.EnTransaction());
    t.Valider();
    EXPECT_EQ(t.FXi, nullptr);
    EXPECT_FALSE(xi.EnTransaction());
    EXPECT_TRUE(journal.isEmpty());

    // A refused change does not start the transaction either.
    auto* refus = static_cast<THookTest*>(xi.Hooks().first());
    refus->FRefuseAjout = true;
    t.FXi = xi.DebuterTransaction();
    xi.Ajouter(Article(QStringLiteral("refusé")));
    refus->FRefuseAjout = false;
    xi.Modifier(1, Article(QStringLiteral("accepté")));
    t.Annuler();
    EXPECT_EQ(journal, (QStringList{"h AvantAjout 3", "h AvantModification 1", "h Debuter 1", "h ApresModification 1",
                                    "h Annuler 1"}));
    EXPECT_EQ(NomDe(xi, 1), Texte(QStringLiteral("article 1")));
}

TEST(TransactionsXi, ChangementsAuHasard) {
    for (unsigned graine = 1; graine <= 40; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 aleas(graine);
        TBancTransactions t;
        for (int pas = 0; pas < 300; ++pas) {
            const auto choix = aleas() % 100;
            const uint32_t n = aleas() % 9;
            QString operation;
            if (choix < 25)
                operation = QStringLiteral("+");
            else if (choix < 45)
                operation = QStringLiteral("m%1").arg(n);
            else if (choix < 65)
                operation = QStringLiteral("s%1").arg(n);
            else if (choix < 67)
                operation = QStringLiteral("X");
            else if (choix < 80 && t.FPile.size() < 4)
                operation = QStringLiteral("D");
            else if (choix < 90 && !t.FPile.empty())
                operation = QStringLiteral("V");
            else if (!t.FPile.empty())
                operation = QStringLiteral("A");
            else
                continue;
            SCOPED_TRACE(QString::number(pas).append(u' ').append(operation).toStdString());
            t.Executer(operation);
            t.Verifier();
            if (::testing::Test::HasFailure())
                return;
        }
        while (!t.FPile.empty()) {
            t.Executer(QStringLiteral("A"));
            t.Verifier();
        }
    }
}

// Many records created and deleted in the same transactions, nested, validated and cancelled: the
// list of created records each transaction keeps stays exact when long lists lose records in any
// order.
TEST(TransactionsXi, CreesPuisSupprimesDansLaMemeTransaction) {
    const auto executer = [](TBancTransactions& ABanc, const QString& AOperation) {
        SCOPED_TRACE(AOperation.toStdString());
        ABanc.Executer(AOperation);
        ABanc.Verifier();
    };
    // 50 creations, 50 more in a nested transaction, then deletions in random order on both
    // levels, the inner level validated or cancelled.
    for (const bool valider : {true, false}) {
        SCOPED_TRACE(valider);
        TBancTransactions t;
        std::vector<uint32_t> numeros(100);
        std::iota(numeros.begin(), numeros.end(), 5u);
        std::shuffle(numeros.begin(), numeros.end(), std::mt19937(valider ? 1 : 2));
        executer(t, QStringLiteral("D"));
        for (int i = 0; i < 50; ++i)
            executer(t, QStringLiteral("+"));
        executer(t, QStringLiteral("D"));
        for (int i = 0; i < 50; ++i)
            executer(t, QStringLiteral("+"));
        for (size_t i = 0; i < 60; ++i)
            executer(t, QStringLiteral("s%1").arg(numeros[i]));
        executer(t, valider ? QStringLiteral("V") : QStringLiteral("A"));
        for (size_t i = 60; i < 100; ++i)
            executer(t, QStringLiteral("s%1").arg(numeros[i]));
        executer(t, QStringLiteral("+"));
        executer(t, QStringLiteral("A"));
        if (::testing::Test::HasFailure())
            return;
    }
    // At random, mostly creations and deletions of the latest records, in long transactions.
    for (unsigned graine = 1; graine <= 6; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 aleas(graine);
        TBancTransactions t;
        for (int pas = 0; pas < 800; ++pas) {
            const auto choix = aleas() % 1000;
            const uint32_t dernier = uint32_t(t.FModele.FArticles.size() + t.FModele.FLibres.size());
            const uint32_t n = choix % 3 == 0 ? 1 + aleas() % (dernier + 1) : dernier - aleas() % 8;
            QString operation;
            if (choix < 500)
                operation = QStringLiteral("+");
            else if (choix < 900)
                operation = QStringLiteral("s%1").arg(n);
            else if (choix < 960)
                operation = QStringLiteral("m%1").arg(n);
            else if (choix < 980 && t.FPile.size() < 3)
                operation = QStringLiteral("D");
            else if (choix < 992 && !t.FPile.empty())
                operation = QStringLiteral("V");
            else if (choix >= 992 && !t.FPile.empty())
                operation = QStringLiteral("A");
            else
                continue;
            SCOPED_TRACE(pas);
            executer(t, operation);
            if (::testing::Test::HasFailure())
                return;
        }
        while (!t.FPile.empty())
            executer(t, aleas() % 2 ? QStringLiteral("A") : QStringLiteral("V"));
    }
}

} // namespace customxi_test
} // namespace zv
