#include "records/indexes/indexcomparaison.h"

#include "foundation/core/testsupport.h"
#include "records/tables/customxi.h"
#include "records/tables/optionslibrairies.h"

#include "foundation/text/comparaisonlocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zv {
namespace indexcomparaison_test {
namespace {

struct TArticleIdx {
    QString Nom;
    int32_t Genre = 0;
    int32_t Numero = 0;
    bool Archive = false;
    QString Commentaire;
};
ZV_ARTICLE(TArticleIdx, ZV_CHAMP(Nom), ZV_CHAMP(Genre), ZV_CHAMP(Numero), ZV_CHAMP(Archive), ZV_CHAMP(Commentaire))

using TXiIdx = TCustomXiDe<TArticleIdx>;
using V = std::vector<uint32_t>;

// Long enough to live on the heap, so that a record lost or freed twice shows under valgrind.
TArticleIdx Art(const QString& ANom, int32_t AGenre = 0, int32_t ANumero = 0, bool AArchive = false) {
    return {ANom, AGenre, ANumero, AArchive, ANom + QStringLiteral(" — commentaire assez long pour le tas")};
}

V Liste(TIndexXi* AIndex) {
    TCardinalDynArray numeros;
    AIndex->ListeNumeros(numeros);
    return {numeros.cbegin(), numeros.cend()};
}

// Verifies the order of every sorted index after each change.
class IndexComparaison : public ::testing::Test {
protected:
    void SetUp() override { OptionsLibrairies().xi.verifindexes = true; }
    void TearDown() override { OptionsLibrairies().xi.verifindexes = false; }
};

// The records of the table in the order "Genre, then Nom", equal ones by number, those of
// AFiltre only: what a non-unique index on (Genre, Nom) must give.
V OrdreAttendu(const TXiIdx& AXi, bool (*AFiltre)(const TArticleIdx&) = nullptr) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    V attendu;
    for (const uint32_t n : numeros)
        if (!AFiltre || AFiltre(*AXi.Donnees(n)))
            attendu.push_back(n);
    std::stable_sort(attendu.begin(), attendu.end(), [&AXi](uint32_t a, uint32_t b) {
        const TArticleIdx& x = *AXi.Donnees(a);
        const TArticleIdx& y = *AXi.Donnees(b);
        return x.Genre != y.Genre ? x.Genre < y.Genre : x.Nom < y.Nom;
    });
    return attendu;
}

} // namespace

TEST_F(IndexComparaison, UniqueRefuseLesDoublonsEtSeNomme) {
    TXiIdx xi;
    TIndexComparaison_* index = CreerIndexParChamps(&xi, true, {QStringLiteral("Nom")});
    EXPECT_EQ(index->ToString(), QStringLiteral("TIndexComparaison_ [Nom]"));
    EXPECT_EQ(xi.Ajouter(Art("B")), 1u);
    EXPECT_EQ(xi.Ajouter(Art("A")), 2u);

    EXPECT_EQ(xi.Ajouter(Art("A", 5)), 0u);
    EXPECT_EQ(xi.Statut(), cStatutCreationRefusee);
    EXPECT_EQ(xi.HookRefus(), index);
    EXPECT_EQ(xi.NbArticles(), 2);
    EXPECT_EQ(Liste(index), (V{2, 1}));

    EXPECT_FALSE(xi.Modifier(1, Art("A")));
    EXPECT_EQ(xi.Statut(), cStatutModificationRefusee);
    EXPECT_EQ(xi.HookRefus(), index);
    EXPECT_EQ(xi.Donnees(1)->Nom, QStringLiteral("B"));

    // Its own key again, and a move past the other record.
    EXPECT_TRUE(xi.Modifier(1, Art("B", 3)));
    EXPECT_TRUE(xi.Modifier(2, Art("C")));
    EXPECT_EQ(Liste(index), (V{1, 2}));
    EXPECT_EQ(xi.HookRefus(), nullptr);

    TIndexComparaisonInterne_* interne =
        TIndexComparaisonInterne_::CreerIndexReferencement(&xi, TComparateurChamps::CreerDepuisChamps({QStringLiteral("!Genre")}, xi.InfosChamps()));
    EXPECT_EQ(interne->ToString(), QStringLiteral("IndexReferencement : TIndexComparaisonInterne_ [!Genre]"));
}

TEST_F(IndexComparaison, DeclarationsParNoms) {
    struct TCas {
        bool Unique;
        QStringList Champs;
        QString ChampBool;
        V Attendu;
    };
    // Records: 1 B/2/arch, 2 A/1, 3 C/2, 4 A/2/arch, 5 D/1
    const TCas cas[] = {
        {true, {"Nom"}, {}, {2, 4, 1, 3, 5}},  // A(2) and A(4): unique on Nom refuses 4
        {false, {"Nom"}, {}, {2, 4, 1, 3, 5}},
        {false, {"!Nom"}, {}, {5, 3, 1, 2, 4}}, // descending; equal keys still by number
        {false, {"Genre", "!Nom"}, {}, {5, 2, 3, 1, 4}},
        {false, {"Nom"}, "Archive", {4, 1}},
        {false, {"Nom"}, "!Archive", {2, 3, 5}},
        {true, {"Genre"}, "!Archive", {2, 3}}, // 5 refused: same genre as 2 and not archived
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Champs.join(u',').toStdString() + " " + c.ChampBool.toStdString());
        TXiIdx xi;
        TIndexComparaison_* index = CreerIndexParChamps(&xi, c.Unique, c.Champs, c.ChampBool);
        xi.Ajouter(Art("B", 2, 0, true));
        xi.Ajouter(Art("A", 1));
        xi.Ajouter(Art("C", 2));
        xi.Ajouter(Art("A", 2, 0, true));
        xi.Ajouter(Art("D", 1));
        V attendu = c.Attendu;
        if (c.Unique && c.ChampBool.isEmpty()) {
            EXPECT_EQ(xi.Donnees(4)->Nom, QStringLiteral("D")); // the second A refused
            attendu = {2, 1, 3, 4};
        }
        if (c.Unique && !c.ChampBool.isEmpty()) {
            EXPECT_EQ(xi.NbArticles(), 4);
        }
        EXPECT_EQ(Liste(index), attendu);
        EXPECT_EQ(index->NbArticles(), int32_t(attendu.size()));
        for (size_t r = 0; r < attendu.size(); ++r) {
            EXPECT_EQ(index->NumeroDeRang(int32_t(r) + 1), attendu[r]);
            EXPECT_EQ(index->RangDeNumero(attendu[r]), int32_t(r) + 1);
        }
    }

    TXiIdx xi;
    EXPECT_THROW(CreerIndexParChamps(&xi, false, {QStringLiteral("Inconnu")}), EExceptionErreurCreationIndex);
    EXPECT_THROW(CreerIndexParChamps(&xi, false, {QStringLiteral("Nom")}, QStringLiteral("Genre")), EExceptionErreurCreationIndex);
    EXPECT_TRUE(xi.Hooks().isEmpty());
}

TEST_F(IndexComparaison, RecherchesNonUniques) {
    TXiIdx xi;
    TIndexComparaison_* index = CreerIndexParChamps(&xi, false, {QStringLiteral("Genre"), QStringLiteral("Nom")});
    xi.Ajouter(Art("X", 2));
    xi.Ajouter(Art("X", 1));
    xi.Ajouter(Art("X", 2));
    xi.Ajouter(Art("A", 2));
    xi.Ajouter(Art("X", 2));

    const TArticleIdx cle = Art("X", 2);
    EXPECT_EQ(index->NombreEgaux(&cle, 0), 3);
    TCardinalDynArray numeros;
    index->ChercherTousNumeros(&cle, 0, numeros);
    EXPECT_EQ(numeros, (TCardinalDynArray{1, 3, 5}));
    EXPECT_EQ(index->ChercherNumero(&cle, 0), 1u);
    // Key prefix: every record of genre 2.
    index->ChercherTousNumeros(&cle, 1, numeros);
    EXPECT_EQ(numeros, (TCardinalDynArray{4, 1, 3, 5}));

    bool trouve = true;
    const TArticleIdx absente = Art("B", 2);
    EXPECT_EQ(index->Chercher(&absente, 0, trouve), 3);
    EXPECT_FALSE(trouve);
    EXPECT_EQ(index->ChercherNumero(&absente, 0), 0u);
    const TArticleIdx apres = Art("Z", 9);
    EXPECT_EQ(index->Chercher(&apres, 0, trouve), 6);

    TypeTableauDoublons doublons;
    index->Doublons(doublons);
    ASSERT_EQ(doublons.size(), 1);
    EXPECT_EQ(doublons[0], (TCardinalDynArray{1, 3, 5}));

    TCardinalDynArray tries;
    index->TrierNumeros({5, 9, 4, 2, 4}, tries, true);
    EXPECT_EQ(tries, (TCardinalDynArray{2, 4, 5}));
    index->TrierNumeros({5, 4, 4}, tries, false);
    EXPECT_EQ(tries, (TCardinalDynArray{4, 4, 5}));
}

TEST_F(IndexComparaison, FiltreBooleenSuitLesModifications) {
    TXiIdx xi;
    TIndexComparaison_* index = CreerIndexParChamps(&xi, false, {QStringLiteral("Nom")}, QStringLiteral("!Archive"));
    xi.Ajouter(Art("B"));
    xi.Ajouter(Art("A", 0, 0, true));
    xi.Ajouter(Art("C"));
    EXPECT_EQ(Liste(index), (V{1, 3}));
    EXPECT_EQ(index->RangDeNumero(2), 0);
    xi.Modifier(2, Art("A"));
    EXPECT_EQ(Liste(index), (V{2, 1, 3}));
    xi.Modifier(1, Art("B", 0, 0, true));
    EXPECT_EQ(Liste(index), (V{2, 3}));
}

TEST_F(IndexComparaison, ParcoursSurvivantAuxChangements) {
    TXiIdx xi;
    TIndexComparaison_* index = CreerIndexParChamps(&xi, false, {QStringLiteral("Genre")});
    for (int32_t i = 1; i <= 8; ++i)
        xi.Ajouter(Art(QString::number(i), i <= 5 ? 1 : 2));

    // Deleting every record of the key as it is reached: the walk goes on after each.
    TypeParcoursIndexXi parcours;
    const TArticleIdx cle = Art({}, 1);
    EXPECT_TRUE(parcours.InitSurCle(index, &cle, 0));
    V vus;
    TArticleIdx courant;
    while (parcours.SuivantAvecDonnees(&courant) && courant.Genre == 1) {
        vus.push_back(parcours.FNumero);
        xi.Supprimer(parcours.FNumero);
    }
    EXPECT_EQ(vus, (V{1, 2, 3, 4, 5}));
    EXPECT_EQ(parcours.FNumero, 6u);
    EXPECT_EQ(Liste(index), (V{6, 7, 8}));

    // Deleting the current record and the one after it.
    vus.clear();
    parcours.InitDebut(index);
    while (parcours.MoveNext()) {
        vus.push_back(parcours.FNumero);
        if (parcours.FNumero == 6) {
            xi.Supprimer(6);
            xi.Supprimer(7);
        }
    }
    EXPECT_EQ(vus, (V{6, 8}));
    EXPECT_EQ(parcours.FNumero, 0u);
    EXPECT_FALSE(parcours.MoveNext());

    // The current record moving further: on after its new place, nothing seen twice.
    TXiIdx xi2;
    TIndexComparaison_* index2 = CreerIndexParChamps(&xi2, true, {QStringLiteral("Genre")});
    for (int32_t i = 1; i <= 5; ++i)
        xi2.Ajouter(Art({}, i * 10));
    vus.clear();
    parcours.InitDebut(index2);
    while (parcours.MoveNext()) {
        vus.push_back(parcours.FNumero);
        if (parcours.FNumero == 2)
            xi2.Modifier(2, Art({}, 45));
    }
    EXPECT_EQ(vus, (V{1, 2, 5}));

    TypeParcoursIndexXi vide;
    TXiIdx xi3;
    vide.InitDebut(CreerIndexParChamps(&xi3, true, {QStringLiteral("Nom")}));
    EXPECT_FALSE(vide.MoveNext());
}

TEST_F(IndexComparaison, IndexSurChampsPrefereUnUnique) {
    TXiIdx xi;
    TIndexComparaison_* nonUnique = CreerIndexParChamps(&xi, false, {QStringLiteral("Genre")});
    CreerIndexParChamps(&xi, true, {QStringLiteral("Nom"), QStringLiteral("Genre")}, QStringLiteral("Archive"));
    TIndexComparaison_* unique = CreerIndexParChamps(&xi, true, {QStringLiteral("Genre"), QStringLiteral("Numero")});
    TInfosChamps* infos = xi.InfosChamps();
    EXPECT_EQ(IndexSurChamps(&xi, {infos->GetInfoChamp(QStringLiteral("Genre"))}), unique);
    EXPECT_EQ(IndexSurChamps(&xi, {infos->GetInfoChamp(QStringLiteral("Nom"))}), nullptr); // filtered
    EXPECT_EQ(IndexSurChamps(&xi, {infos->GetInfoChamp(QStringLiteral("Numero"))}), nullptr); // not first
    EXPECT_EQ(IndexesComparaison(&xi).size(), 3);
    EXPECT_EQ(IndexesUniques(&xi), (QList<TIndexComparaison_*>{unique}));
    xi.RetirerHook(unique);
    EXPECT_EQ(IndexSurChamps(&xi, {infos->GetInfoChamp(QStringLiteral("Genre"))}), nonUnique);
    delete unique;
}

TEST_F(IndexComparaison, RendreUniqueOuNonUnique) {
    TXiIdx xi;
    TIndexComparaison_* index = CreerIndexParChamps(&xi, false, {QStringLiteral("Nom")});
    xi.Ajouter(Art("A"));
    xi.Ajouter(Art("B"));
    xi.Ajouter(Art("A"));
    EXPECT_THROW(RendreIndexUnique(&xi, index, nullptr, nullptr), EExceptionDetectionDoublon);
    EXPECT_EQ(test::MessageDe([&] { RendreIndexNonUnique(&xi, index); }), QStringLiteral("Ne gère pas encore les index non uniformes"));

    // The corrector deletes all but the first of each group.
    auto correcteur = [](void* ADonnees, const TypeTableauDoublons& ADoublons) {
        for (const TCardinalDynArray& groupe : ADoublons)
            for (qsizetype i = 1; i < groupe.size(); ++i)
                static_cast<TXiIdx*>(ADonnees)->Supprimer(groupe[i]);
    };
    RendreIndexUnique(&xi, index, correcteur, &xi);
    EXPECT_EQ(IndexesUniques(&xi).size(), 1);
    EXPECT_EQ(xi.Ajouter(Art("B")), 0u);
    RendreIndexNonUnique(&xi, index);
    EXPECT_EQ(xi.Ajouter(Art("B")), 3u);
    EXPECT_EQ(Liste(index), (V{1, 2, 3}));
}

TEST_F(IndexComparaison, AnnulationRestaureLIndex) {
    TXiIdx xi;
    TIndexComparaison_* nonUnique = CreerIndexParChamps(&xi, false, {QStringLiteral("Genre"), QStringLiteral("Nom")});
    TIndexComparaison_* unique = CreerIndexParChamps(&xi, true, {QStringLiteral("Numero")});
    for (int32_t i = 1; i <= 6; ++i)
        xi.Ajouter(Art(QString(QChar(u'A' + (i * 5) % 7)), i % 3, i));
    xi.Ajouter(Art("P", 1, 7)); // left pending
    const V avantNonUnique = OrdreAttendu(xi);
    const V avantUnique = Liste(unique);

    xi.DebuterTransaction();
    xi.Ajouter(Art("B", 0, 20));
    xi.Supprimer(3);
    xi.DebuterTransaction();
    xi.Modifier(1, Art("Z", 0, 30));
    xi.Ajouter(Art("C", 1, 40));
    EXPECT_EQ(Liste(nonUnique), OrdreAttendu(xi));
    xi.ValiderTransaction();
    xi.Supprimer(5);
    xi.AnnulerTransaction();

    EXPECT_EQ(Liste(nonUnique), avantNonUnique);
    EXPECT_EQ(Liste(unique), avantUnique);
    EXPECT_EQ(xi.Ajouter(Art("Q", 0, 3)), 0u); // 3 is back in the unique index
}

namespace {

// Counts its batch entries.
class TIndexCompteBatch : public TIndexComparaison_ {
    ZV_CLASSE(TIndexCompteBatch, TIndexComparaison_)
public:
    TIndexCompteBatch(TCustomXi* AXi, std::unique_ptr<TObject> AObjet, TypeDeclarationIndex ADeclaration, void* ADonnees,
                      std::unique_ptr<TComparateurChamps> AComparateur)
        : TIndexComparaison_(AXi, std::move(AObjet), ADeclaration, ADonnees) {
        DefinirComparateur(std::move(AComparateur));
    }
    void DeclarerModeBatch(const TCardinalDynArray& ANumeros) override {
        ++FNombre;
        TIndexComparaison_::DeclarerModeBatch(ANumeros);
    }
    int32_t FNombre = 0;
};

bool NonArchive(const TArticleIdx& A) {
    return !A.Archive;
}

} // namespace

TEST_F(IndexComparaison, SuppressionsMultiplesAuSeuil) {
    for (const int32_t nombre : {70, 71, 150}) {
        SCOPED_TRACE(nombre);
        TXiIdx xi;
        auto comparateur = TComparateurChamps::CreerDepuisChamps({QStringLiteral("Genre"), QStringLiteral("Nom")}, xi.InfosChamps());
        std::unique_ptr<TObject> objet;
        TypeDeclarationIndex declaration = nullptr;
        void* donnees = nullptr;
        DeclarationIndexParChamp(&xi, QStringLiteral("!Archive"), false, objet, declaration, donnees);
        // Built by hand to count the batch entries.
        auto* index = CreerObjet<TIndexCompteBatch>(&xi, std::move(objet), declaration, donnees,
                                                    TComparateurChamps::CreerDepuisChamps({QStringLiteral("Genre"), QStringLiteral("Nom")}, xi.InfosChamps()));
        TIndexComparaison_* reference = TIndexComparaison_::CreateParChamps(&xi, nullptr, &TAuxDeclIndex::DeclIndexNonUnique,
                                                                            nullptr, std::move(comparateur));
        xi.AjouterHook(index);
        TIndexComparaison_* unique = CreerIndexParChamps(&xi, true, {QStringLiteral("Numero")});
        std::mt19937 alea(7);
        for (int32_t i = 1; i <= 300; ++i)
            xi.Ajouter(Art(QString::number(alea() % 50), int32_t(alea() % 4), i, alea() % 5 == 0));
        // Some entries merged, some still pending.
        EXPECT_EQ(Liste(reference), OrdreAttendu(xi));
        for (int32_t i = 301; i <= 320; ++i)
            xi.Ajouter(Art(QString::number(alea() % 50), int32_t(alea() % 4), i, false));

        TCardinalDynArray numeros;
        xi.ListeNumeros(numeros);
        std::shuffle(numeros.begin(), numeros.end(), alea);
        numeros.resize(nombre);
        EXPECT_EQ(xi.SupprimerListe(numeros), 0u);
        EXPECT_EQ(xi.NbArticles(), 320 - nombre);
        EXPECT_EQ(index->FNombre, nombre > 70 ? 1 : 0);
        EXPECT_EQ(Liste(reference), OrdreAttendu(xi));
        EXPECT_EQ(Liste(index), OrdreAttendu(xi, &NonArchive));
        EXPECT_EQ(unique->NbArticles(), 320 - nombre);
        // Still exact for what follows.
        const uint32_t n = xi.Ajouter(Art("nouveau", 1, 1000));
        EXPECT_GT(unique->RangDeNumero(n), 0);
        EXPECT_EQ(Liste(index), OrdreAttendu(xi, &NonArchive));
    }
}

TEST_F(IndexComparaison, VerificationDesIndexes) {
    // A comparison that the test turns around behind the index's back.
    static int32_t sens = 1;
    auto comparer = [](void*, const void* ARecord, const void* AKey, int32_t) -> int32_t {
        const int32_t a = static_cast<const TArticleIdx*>(ARecord)->Numero;
        const int32_t b = static_cast<const TArticleIdx*>(AKey)->Numero;
        return a < b ? -sens : a > b ? sens : 0;
    };
    TXiIdx xi;
    TIndexComparaison_* index = TIndexComparaison_::CreateParComparateur(&xi, nullptr, &TAuxDeclIndex::DeclIndexUnique, nullptr,
                                                                         comparer, nullptr, {});
    EXPECT_EQ(index->ToString(), QStringLiteral("TIndexComparaison_"));
    xi.Ajouter(Art("a", 0, 1));
    xi.Ajouter(Art("b", 0, 2));
    EXPECT_NO_THROW(index->Verifier());
    sens = -1;
    EXPECT_EQ(test::MessageDe([&] { index->Verifier(); }), QStringLiteral("Erreur de tri !"));
    sens = 0;
    EXPECT_EQ(test::MessageDe([&] { index->Verifier(); }), QStringLiteral("Erreur de tri (doublon) !"));
    sens = 1;
}

TEST_F(IndexComparaison, TrierNumerosDeLaTable) {
    TXiIdx xi;
    xi.Ajouter(Art("C"));
    xi.Ajouter(Art("A"));
    xi.Ajouter(Art("B", 0, 0, true));
    xi.Ajouter(Art("A"));
    auto parNom = [](void*, const void* A, const void* B) -> int32_t {
        return QString::compare(static_cast<const TArticleIdx*>(A)->Nom, static_cast<const TArticleIdx*>(B)->Nom);
    };
    auto sansArchive = [](void*, uint32_t, const void* AData) { return !static_cast<const TArticleIdx*>(AData)->Archive; };
    TCardinalDynArray resultat;
    TrierNumeros(&xi, {4, 1, 3, 9, 2, 4}, resultat, true, nullptr, nullptr, parNom, nullptr);
    EXPECT_EQ(resultat, (TCardinalDynArray{2, 4, 3, 1}));
    TrierNumeros(&xi, {4, 1, 3, 2, 4}, resultat, false, sansArchive, nullptr, parNom, nullptr);
    EXPECT_EQ(resultat, (TCardinalDynArray{2, 4, 4, 1}));
}

namespace {

// Names that tie on the first bytes of their sort keys, differ only by case, accents, ligatures or
// punctuation, or are empty.
QStringList NomsDelicats() {
    const QString debut = QStringLiteral("Établissement régional d'enseignement ");
    return {QString(), QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("à"), QStringLiteral("cote"),
            QStringLiteral("côte"), QStringLiteral("coté"), QStringLiteral("Côté"), QStringLiteral("coop"),
            QStringLiteral("co-op"), QStringLiteral("oeuvre"), QStringLiteral("œuvre"), QStringLiteral("Œuvre"),
            QStringLiteral("æ"), QStringLiteral("ae"), QStringLiteral("10"), QStringLiteral("9"),
            debut + QStringLiteral("Nord"), debut + QStringLiteral("nord"), debut + QStringLiteral("Nörd"),
            debut + QStringLiteral("Sud"), debut, QStringLiteral("Zoé"), QStringLiteral("zoe")};
}

// Genre, then (descending when ANomInverse) the name in the locale with case ignored, then number.
V OrdreLocal(const TXiIdx& AXi, bool ANomInverse) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    V attendu(numeros.cbegin(), numeros.cend());
    std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
        const TArticleIdx& x = *AXi.Donnees(a);
        const TArticleIdx& y = *AXi.Donnees(b);
        if (x.Genre != y.Genre)
            return x.Genre < y.Genre;
        const int c = ComparerChainesLocale(x.Nom, y.Nom, ocIgnorerCasse);
        return ANomInverse ? c > 0 : c < 0;
    });
    return attendu;
}

} // namespace

// The entries hold the first bytes of the key (negative and positive integers, then the name's
// locale sort key); the order must stay that of the comparison, searches by part of the key too,
// through changes that move records between names that tie on those bytes.
TEST_F(IndexComparaison, PrefixesDesClesOrdonnentCommeLaComparaison) {
    TXiIdx xi;
    TIndexComparaison_* croissant = CreerIndexParChamps(&xi, false, {QStringLiteral("Genre"), QStringLiteral("Nom")});
    TIndexComparaison_* decroissant = CreerIndexParChamps(&xi, false, {QStringLiteral("Genre"), QStringLiteral("!Nom")});
    const QStringList noms = NomsDelicats();
    std::mt19937 alea(11);
    for (int i = 0; i < 200; ++i)
        xi.Ajouter(Art(noms[qsizetype(alea() % noms.size())], int32_t(alea() % 5) - 2, i));
    EXPECT_EQ(Liste(croissant), OrdreLocal(xi, false));
    EXPECT_EQ(Liste(decroissant), OrdreLocal(xi, true));
    for (int i = 0; i < 200; ++i) {
        const uint32_t numero = 1 + alea() % 200;
        if (xi.Existe(numero))
            xi.Modifier(numero, Art(noms[qsizetype(alea() % noms.size())], int32_t(alea() % 5) - 2, i));
    }
    EXPECT_EQ(Liste(croissant), OrdreLocal(xi, false));
    EXPECT_EQ(Liste(decroissant), OrdreLocal(xi, true));
    // The first of a genre, and every record of a name whatever its case.
    for (const int32_t genre : {-2, -1, 0, 1, 2}) {
        const V ordre = OrdreLocal(xi, false);
        const auto premier = std::find_if(ordre.cbegin(), ordre.cend(), [&](uint32_t n) { return xi.Donnees(n)->Genre == genre; });
        ASSERT_NE(premier, ordre.cend());
        EXPECT_EQ(croissant->ChercherNumero(&static_cast<const TArticleIdx&>(Art(QString(), genre)), 1), *premier) << genre;
        const TArticleIdx cle = Art(QStringLiteral("CÔTÉ"), genre);
        TCardinalDynArray numeros;
        croissant->ChercherTousNumeros(&cle, 0, numeros);
        for (const uint32_t n : numeros)
            EXPECT_EQ(xi.Donnees(n)->Nom.toLower(), QStringLiteral("côté"));
        EXPECT_EQ(numeros.size(), std::count_if(ordre.cbegin(), ordre.cend(), [&](uint32_t n) {
                      return xi.Donnees(n)->Genre == genre && xi.Donnees(n)->Nom.toLower() == QStringLiteral("côté");
                  }));
    }
}

// Walks over many leaves: deleting the current record and, now and then, the record after it;
// ranks and numbers agree all along.
TEST_F(IndexComparaison, ParcoursSurPlusieursFeuilles) {
    OptionsLibrairies().xi.verifindexes = false; // an order check after each change is quadratic
    TXiIdx xi;
    TIndexComparaison_* index = CreerIndexParChamps(&xi, false, {QStringLiteral("Genre"), QStringLiteral("Numero")});
    std::mt19937 alea(8);
    for (int32_t i = 1; i <= 3000; ++i)
        xi.Ajouter(Art({}, int32_t(alea() % 7), int32_t(alea() % 100000)));
    const V ordre = Liste(index);
    for (int32_t rang = 1; rang <= 3000; rang += 97)
        ASSERT_EQ(index->RangDeNumero(index->NumeroDeRang(rang)), rang);
    V attendus;
    for (size_t k = 0, etape = 0; k < ordre.size(); ++etape) {
        attendus.push_back(ordre[k]);
        k += etape % 4 == 0 ? 2 : 1; // the next one deleted by the walk before it is reached
    }
    V vus;
    TypeParcoursIndexXi parcours;
    parcours.InitDebut(index);
    int32_t pas = 0;
    while (parcours.MoveNext()) {
        vus.push_back(parcours.FNumero);
        const uint32_t suivant = index->NumeroDeRang(parcours.FRang + 1);
        xi.Supprimer(parcours.FNumero);
        if (pas++ % 4 == 0 && suivant != 0)
            xi.Supprimer(suivant);
    }
    EXPECT_EQ(vus, attendus);
    EXPECT_EQ(xi.NbArticles(), 0);
    EXPECT_EQ(index->NbArticles(), 0);
}

namespace {

// Refuses the records whose Genre is 99.
class THookRefusGenre : public THookXi {
    ZV_CLASSE(THookRefusGenre, THookXi)
public:
    using THookXi::THookXi;
    bool AvantAjout(uint32_t, const void* AData) override { return static_cast<const TArticleIdx*>(AData)->Genre != 99; }
    std::unique_ptr<TObject> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TObject*) override {}
    void ValiderTransaction(TObject*) override {}
};

struct TTableChargee {
    TXiIdx Xi;
    TIndexComparaison_* Numero;
    TIndexComparaison_* NomActif;
    TIndexComparaison_* GenreNom;

    TTableChargee() {
        Numero = CreerIndexParChamps(&Xi, true, {QStringLiteral("Numero")});
        Xi.AjouterHook(CreerObjet<THookRefusGenre>(&Xi));
        NomActif = CreerIndexParChamps(&Xi, true, {QStringLiteral("Nom")}, QStringLiteral("!Archive"));
        GenreNom = CreerIndexParChamps(&Xi, false, {QStringLiteral("Genre"), QStringLiteral("!Nom")});
    }
    std::vector<V> Listes() { return {Liste(Numero), Liste(NomActif), Liste(GenreNom)}; }
};

} // namespace

// Loading into an empty table gives the numbers, refusals and index contents of one-by-one
// additions: duplicates refused by the first unique index do not block the other one, a record
// refused by another hook takes no place, archived records stay out of the filtered index.
TEST_F(IndexComparaison, ChargementCommeDesAjoutsUnParUn) {
    std::mt19937 alea(4);
    std::vector<TArticleIdx> articles;
    for (int i = 0; i < 500; ++i)
        articles.push_back(Art(QStringLiteral("n%1").arg(alea() % 300), alea() % 20 == 0 ? 99 : int32_t(alea() % 4),
                               int32_t(alea() % 400), alea() % 3 == 0));
    QList<const void*> donnees;
    for (const TArticleIdx& a : articles)
        donnees.append(&a);

    TTableChargee unParUn;
    TCardinalDynArray attendus;
    for (const TArticleIdx& a : articles)
        attendus.append(unParUn.Xi.Ajouter(a));
    ASSERT_GT(std::count(attendus.cbegin(), attendus.cend(), 0u), 50);

    TTableChargee charge;
    TCardinalDynArray numeros;
    charge.Xi.AjouterListe(donnees, numeros);
    EXPECT_EQ(numeros, attendus);
    EXPECT_EQ(charge.Listes(), unParUn.Listes());
    EXPECT_EQ(charge.Xi.Statut(), unParUn.Xi.Statut());
    // The indexes go on as usual.
    const TArticleIdx doublon = *unParUn.Xi.Donnees(unParUn.Numero->NumeroDeRang(1));
    EXPECT_EQ(charge.Xi.Ajouter(doublon), 0u);
    EXPECT_EQ(charge.Xi.HookRefus(), charge.Numero);

    // Inside a transaction: cancelling leaves the indexes empty, and a second load matches again.
    TTableChargee annule;
    annule.Xi.DebuterTransaction();
    annule.Xi.AjouterListe(donnees, numeros);
    EXPECT_EQ(annule.Listes(), unParUn.Listes());
    annule.Xi.AnnulerTransaction();
    EXPECT_EQ(annule.Listes(), (std::vector<V>{{}, {}, {}}));
    annule.Xi.AjouterListe(donnees, numeros);
    EXPECT_EQ(numeros, attendus);
    EXPECT_EQ(annule.Listes(), unParUn.Listes());
}

// A load sorts names that tie on the first bytes of their sort keys, or differ only by case, by
// their whole keys: ascending and descending, alone (unique refusals by case) or before another field.
TEST_F(IndexComparaison, ChargementDeNomsDelicats) {
    const QStringList noms = NomsDelicats();
    std::mt19937 alea(5);
    std::vector<TArticleIdx> articles;
    for (int i = 0; i < 300; ++i)
        articles.push_back(Art(noms[qsizetype(alea() % noms.size())], int32_t(alea() % 3), i, alea() % 4 == 0));
    QList<const void*> donnees;
    for (const TArticleIdx& a : articles)
        donnees.append(&a);

    TTableChargee unParUn;
    TIndexComparaison_* nomGenre = CreerIndexParChamps(&unParUn.Xi, false, {QStringLiteral("Nom"), QStringLiteral("Genre")});
    TCardinalDynArray attendus;
    for (const TArticleIdx& a : articles)
        attendus.append(unParUn.Xi.Ajouter(a));
    ASSERT_GT(std::count(attendus.cbegin(), attendus.cend(), 0u), 100);

    TTableChargee charge;
    TIndexComparaison_* nomGenreCharge = CreerIndexParChamps(&charge.Xi, false, {QStringLiteral("Nom"), QStringLiteral("Genre")});
    TCardinalDynArray numeros;
    charge.Xi.AjouterListe(donnees, numeros);
    EXPECT_EQ(numeros, attendus);
    EXPECT_EQ(charge.Listes(), unParUn.Listes());
    EXPECT_EQ(Liste(nomGenreCharge), Liste(nomGenre));
}

// A load gives the indexes of one-by-one additions whatever order the records come in: in key
// order (taken without sorting), reversed, or shuffled (sorted by prefix), with runs of equal
// prefixes, equal keys refused by a unique index, names that share their first bytes and signed
// values on either side of 0.
TEST_F(IndexComparaison, ChargementDansToutOrdre) {
    const QStringList noms = NomsDelicats();
    std::vector<TArticleIdx> enOrdre;
    for (int i = 0; i < 600; ++i)
        enOrdre.push_back(Art(noms[qsizetype(i / 25 % noms.size())] + QString::number(i % 7), i / 3 - 50,
                              i / 4 - 50, i % 5 == 0));
    std::vector<TArticleIdx> aRebours(enOrdre.rbegin(), enOrdre.rend());
    std::vector<TArticleIdx> melanges = enOrdre;
    std::shuffle(melanges.begin(), melanges.end(), std::mt19937(6));
    for (const std::vector<TArticleIdx>* articles : {&enOrdre, &aRebours, &melanges}) {
        const auto indexer = [](TTableChargee& ATable) {
            return std::vector<TIndexComparaison_*>{
                CreerIndexParChamps(&ATable.Xi, false, {QStringLiteral("Genre")}),
                CreerIndexParChamps(&ATable.Xi, true, {QStringLiteral("Genre"), QStringLiteral("Numero")}),
                CreerIndexParChamps(&ATable.Xi, false, {QStringLiteral("!Numero"), QStringLiteral("Nom")}),
                CreerIndexParChamps(&ATable.Xi, false, {QStringLiteral("Nom")}, QStringLiteral("Archive"))};
        };
        TTableChargee unParUn;
        const std::vector<TIndexComparaison_*> attendus = indexer(unParUn);
        TCardinalDynArray numerosAttendus;
        for (const TArticleIdx& a : *articles)
            numerosAttendus.append(unParUn.Xi.Ajouter(a));

        TTableChargee charge;
        const std::vector<TIndexComparaison_*> charges = indexer(charge);
        QList<const void*> donnees;
        for (const TArticleIdx& a : *articles)
            donnees.append(&a);
        TCardinalDynArray numeros;
        charge.Xi.AjouterListe(donnees, numeros);
        EXPECT_EQ(numeros, numerosAttendus);
        EXPECT_EQ(charge.Listes(), unParUn.Listes());
        for (size_t i = 0; i < charges.size(); ++i)
            EXPECT_EQ(Liste(charges[i]), Liste(attendus[i])) << i;
    }
}

} // namespace indexcomparaison_test
} // namespace zv
