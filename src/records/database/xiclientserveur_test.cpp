#include "records/database/xiclientserveur.h"

#include "foundation/core/testsupport.h"

#include "records/database/assocpargenrevaleuretable.h"
#include "records/tables/hookxi.h"
#include "records/indexes/indexcomparaison.h"
#include "records/tables/infochamp.h"
#include "records/tables/optionslibrairies.h"
#include "records/database/referencement.h"

#include <gtest/gtest.h>

#include <random>

namespace zv {
namespace xiclientserveur_test {
namespace {

enum class TGenreRes : uint8_t { grSalle, grProf, grSalleBis, grAutre };
ZV_ENUMERATION(TGenreRes, grSalle, grAutre)

enum class TPlanProf : uint8_t { Titulaire, Suppleant };
ZV_ENUMERATION_NOMS(TPlanProf, Titulaire, Suppleant)

struct TypeSalle {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeSalle, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

// "Ident" is not a Cardinal: no identifiers.
struct TypeProf {
    QString Ident;
    QString Nom;
};
ZV_ARTICLE(TypeProf, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeCours {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Salle = 0;      // by number
    uint32_t SalleIdent = 0; // by identifier, 0 allowed
    uint32_t Parent = 0;     // this table, 0 allowed
    TGenreRes Genre = TGenreRes::grSalle;
    uint32_t Ressource = 0;  // by genre, 0 allowed
    TTableauIndexe<TPlanProf, uint32_t> Profs{};
};
ZV_ARTICLE(TypeCours, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Salle), ZV_CHAMP(SalleIdent), ZV_CHAMP(Parent),
           ZV_CHAMP(Genre), ZV_CHAMP(Ressource), ZV_CHAMP(Profs))

// Refuses to delete or modify the records named "fixe".
class THookFixe : public THookXi {
public:
    using THookXi::THookXi;
    bool AvantSuppression(uint32_t, const void* AData) override {
        return static_cast<const TypeSalle*>(AData)->Nom != QStringLiteral("fixe");
    }
    std::unique_ptr<TObject> DebuterTransaction() override { return nullptr; }
    void AnnulerTransaction(TObject*) override {}
    void ValiderTransaction(TObject*) override {}
};

class TXiSalles : public TXiClientServeur<TypeSalle> {
    ZV_CLASSE(TXiSalles, TXiClientServeur<TypeSalle>)
public:
    TXiSalles() {
        CreerIndex(true, {QStringLiteral("Nom")});
        AjouterHook(CreerObjet<THookFixe>(this));
    }
    void InitialiserArticle(TypeSalle& AArticle) override {
        TXiClientServeur::InitialiserArticle(AArticle);
        AArticle.Nom = QStringLiteral("(nouvelle)");
    }
};

class TXiProfs : public TXiClientServeur<TypeProf> {
    ZV_CLASSE(TXiProfs, TXiClientServeur<TypeProf>)
};

class TXiCours : public TXiClientServeur<TypeCours> {
    ZV_CLASSE(TXiCours, TXiClientServeur<TypeCours>)
public:
    TXiCours()
        : FParParent(CreerIndex(true, {QStringLiteral("Parent"), QStringLiteral("Nom")})),
          FParSalleNonUnique(CreerIndex(false, {QStringLiteral("Salle")})),
          FParSalle(CreerIndex(true, {QStringLiteral("Salle"), QStringLiteral("Nom")})) {}

    void DeclarerReferences() override {
        DeclarerReference(QStringLiteral("Salle"), FSalles, false);
        DeclarerReferenceParIdent(QStringLiteral("SalleIdent"), FSalles, true);
        DeclarerReference(QStringLiteral("Parent"), this, true);
        DeclarerReferenceParGenre(TypeInfo<TGenreRes>(), false, true, QStringLiteral("Genre"), QStringLiteral("Ressource"));
        DeclarerReference(QStringLiteral("Profs[*]"), FProfs, true);
        DeclarerReference(QStringLiteral("Inconnu"), FProfs, true);
    }

    TXiSalles* FSalles = nullptr;
    TXiProfs* FProfs = nullptr;
    TIndexComparaison_* FParParent;
    TIndexComparaison_* FParSalleNonUnique;
    TIndexComparaison_* FParSalle;
};

// Indexes of the references of TXiCours, in declaration order.
enum { rSalle, rSalleIdent, rParent, rRessource, rTitulaire, rSuppleant, NbReferences };

class TOptionDebug {
public:
    explicit TOptionDebug(bool AValeur) : FAvant(OptionsLibrairies().debug) { OptionsLibrairies().debug = AValeur; }
    ~TOptionDebug() { OptionsLibrairies().debug = FAvant; }

private:
    bool FAvant;
};

// Three tables as a database holds them: salles A, B, C (numbers and identifiers 1 to 3), after
// which A is deleted and D created (number 1, identifier 4); professors P, Q (1, 2).
class XiClientServeur : public ::testing::Test {
protected:
    XiClientServeur() {
        FAssoc.Ajouter(TGenreRes::grSalle, &FSalles);
        FAssoc.Ajouter(TGenreRes::grProf, &FProfs);
        FAssoc.Ajouter(TGenreRes::grSalleBis, &FSalles);
        for (TXiClientServeur_* xi : {static_cast<TXiClientServeur_*>(&FSalles), static_cast<TXiClientServeur_*>(&FProfs),
                                      static_cast<TXiClientServeur_*>(&FCours)})
            xi->SetAssocGenres(&FAssoc);
        FCours.FSalles = &FSalles;
        FCours.FProfs = &FProfs;
        for (TXiClientServeur_* xi : {static_cast<TXiClientServeur_*>(&FSalles), static_cast<TXiClientServeur_*>(&FProfs),
                                      static_cast<TXiClientServeur_*>(&FCours)})
            xi->DeclarerReferences();

        for (const char* nom : {"A", "B", "C"})
            FSalles.Ajouter(Salle(nom));
        FSalles.Supprimer(1);
        FSalles.Ajouter(Salle("D"));
        FProfs.Ajouter({QStringLiteral("x"), QStringLiteral("P")});
        FProfs.Ajouter({QStringLiteral("y"), QStringLiteral("Q")});
    }

    static TypeSalle Salle(const char* ANom) { return {0, QString::fromUtf8(ANom)}; }
    static TypeCours Cours(const char* ANom, uint32_t ASalle) {
        TypeCours c;
        c.Nom = QString::fromUtf8(ANom);
        c.Salle = ASalle;
        return c;
    }
    TReferencement* Refce(int AIndice) const { return FCours.Referencements().at(AIndice); }

    TAssocParGenreValeurEtTable FAssoc;
    TXiSalles FSalles;
    TXiProfs FProfs;
    TXiCours FCours;
};

} // namespace

TEST_F(XiClientServeur, IdentifiantsDonnesALaCreationJamaisReutilises) {
    ASSERT_NE(FSalles.IndexIdent(), nullptr);
    // A (1, ident 1) deleted, then D got number 1 and identifier 4.
    EXPECT_EQ(FSalles.ArticleExistant(1).Nom, QStringLiteral("D"));
    EXPECT_EQ(FSalles.IdentDepuisNumero(1), 4u);
    EXPECT_EQ(FSalles.NumeroDepuisIdent(4), 1u);
    EXPECT_EQ(FSalles.NumeroDepuisIdent(1), 0u);
    EXPECT_EQ(FSalles.IdentDepuisNumero(9), 0u);
    EXPECT_EQ(FSalles.NumeroDepuisIdentExistant(0), 0u);
    EXPECT_EQ(FSalles.IdentDepuisNumeroExistant(3), 3u);
    EXPECT_THROW(FSalles.NumeroDepuisIdentExistant(1), EExceptionArticleInexistant);
    EXPECT_THROW(FSalles.IdentDepuisNumeroExistant(9), EExceptionArticleInexistant);

    // The caller's buffer keeps its identifier; the stored record has the new one.
    const TypeSalle e = Salle("E");
    EXPECT_EQ(FSalles.Ajouter(e), 4u);
    EXPECT_EQ(e.Ident, 0u);
    EXPECT_EQ(FSalles.ArticleExistant(4).Ident, 5u);
    EXPECT_EQ(FSalles.DernierIdent(), 5);
}

// The number of an identifier stays right through every change between look-ups: numbers given
// again, records deleted, identifiers changed by the local path, far beyond the others, or taken
// back by a cancelled transaction, and a table emptied.
TEST_F(XiClientServeur, NumeroDepuisIdentSuitLesChangements) {
    const auto attendu = [&](uint32_t AIdent) {
        TCardinalDynArray numeros;
        FSalles.ListeNumeros(numeros);
        for (const uint32_t n : std::as_const(numeros))
            if (FSalles.ArticleExistant(n).Ident == AIdent)
                return n;
        return 0u;
    };
    const auto verifier = [&](int AEtape) {
        for (uint32_t ident = 0; ident <= uint32_t(FSalles.DernierIdent()) + 2; ++ident)
            ASSERT_EQ(FSalles.NumeroDepuisIdent(ident), attendu(ident)) << "step " << AEtape << ", ident " << ident;
        ASSERT_EQ(FSalles.NumeroDepuisIdent(1000000), attendu(1000000)) << "step " << AEtape;
    };
    TCustomXi& local = FSalles;
    std::mt19937 alea(12);
    for (int etape = 0; etape < 300; ++etape) {
        const uint32_t numero = 1 + alea() % uint32_t(FSalles.NbArticles() + FSalles.Libres().Count() + 1);
        switch (alea() % 6) {
        case 0:
        case 1:
            FSalles.Ajouter(TypeSalle{0, QStringLiteral("n%1").arg(etape)});
            break;
        case 2:
            local.Supprimer(numero);
            break;
        case 3:
            if (FSalles.Existe(numero)) {
                TypeSalle s = FSalles.ArticleExistant(numero);
                s.Ident = alea() % 8 == 0 ? 1000000 : uint32_t(FSalles.NouvelIdent());
                local.Modifier(numero, &s);
            }
            break;
        case 4: {
            FSalles.DebuterTransaction();
            FSalles.Ajouter(TypeSalle{0, QStringLiteral("t%1").arg(etape)});
            local.Supprimer(numero);
            FSalles.AnnulerTransaction();
            break;
        }
        default:
            if (etape % 100 == 99)
                FSalles.Vider();
            break;
        }
        verifier(etape);
    }
}

TEST_F(XiClientServeur, CreationRefuseeRendSonIdentifiant) {
    {
        TOptionDebug debug(false);
        EXPECT_EQ(test::MessageDe<EExceptionCreationImpossible>([&] { FSalles.Ajouter(Salle("B")); }),
                  QStringLiteral("Erreur : création de l'article impossible"));
    }
    {
        TOptionDebug debug(true);
        EXPECT_EQ(test::MessageDe<EExceptionCreationImpossible>([&] { FSalles.Ajouter(Salle("B")); }),
                  QStringLiteral("Erreur : création de l'article impossible\n\rTXiSalles"));
    }
    EXPECT_EQ(FSalles.NbArticles(), 3);
    EXPECT_EQ(FSalles.DernierIdent(), 4);
    EXPECT_EQ(FSalles.IdentDepuisNumero(FSalles.Ajouter(Salle("E"))), 5u);
}

TEST_F(XiClientServeur, TransactionAnnuleeRendLesIdentifiants) {
    FSalles.DebuterTransaction();
    EXPECT_EQ(FSalles.IdentDepuisNumero(FSalles.Ajouter(Salle("E"))), 5u);
    FSalles.DebuterTransaction();
    EXPECT_EQ(FSalles.IdentDepuisNumero(FSalles.Ajouter(Salle("F"))), 6u);
    FSalles.AnnulerTransaction();
    EXPECT_EQ(FSalles.DernierIdent(), 5);
    EXPECT_EQ(FSalles.IdentDepuisNumero(FSalles.Ajouter(Salle("G"))), 6u);
    FSalles.AnnulerTransaction();
    EXPECT_EQ(FSalles.DernierIdent(), 4);
    EXPECT_EQ(FSalles.NbArticles(), 3);
    EXPECT_EQ(FSalles.NumeroDepuisIdent(5), 0u);

    FSalles.DebuterTransaction();
    const uint32_t h = FSalles.Ajouter(Salle("H"));
    FSalles.ValiderTransaction();
    EXPECT_EQ(FSalles.IdentDepuisNumero(h), 5u);
    EXPECT_EQ(FSalles.DernierIdent(), 5);
}

TEST_F(XiClientServeur, ModificationDeLIdentifiantRefusee) {
    TypeSalle b = FSalles.ArticleExistant(2);
    b.Ident = 9;
    EXPECT_EQ(test::MessageDe<EExceptionModificationIdent>([&] { FSalles.ModifierArticle(2, b); }),
              QStringLiteral("Tentative de modification d'un champ protégé (ident)"));
    b.Ident = 2;
    b.Nom = QStringLiteral("B2");
    EXPECT_TRUE(FSalles.ModifierArticle(2, b));
    EXPECT_EQ(FSalles.ArticleExistant(2).Nom, QStringLiteral("B2"));
}

TEST_F(XiClientServeur, SansChampIdentCardinalPasDIdentifiant) {
    EXPECT_EQ(FProfs.IndexIdent(), nullptr);
    EXPECT_EQ(FProfs.ChampIdent(), nullptr);
    EXPECT_EQ(FProfs.ArticleExistant(1).Ident, QStringLiteral("x"));
    EXPECT_EQ(FProfs.IdentDepuisNumero(1), 0u);
    EXPECT_EQ(FProfs.NumeroDepuisIdent(1), 0u);
    EXPECT_EQ(FProfs.DernierIdent(), 0);
    TypeProf p = FProfs.ArticleExistant(1);
    p.Ident = QStringLiteral("autre");
    EXPECT_TRUE(FProfs.ModifierArticle(1, p));
}

TEST_F(XiClientServeur, DeclarationDesReferencesEtIndexDeRecherche) {
    ASSERT_EQ(FCours.Referencements().size(), NbReferences); // "Inconnu" designates no field
    const QString textes[NbReferences] = {
        QStringLiteral("TXiCours : Salle -> TXiSalles"),
        QStringLiteral("TXiCours : (par_ident, null_ok) SalleIdent -> TXiSalles"),
        QStringLiteral("TXiCours : (null_ok) Parent -> TXiCours"),
        QStringLiteral("TXiCours : (null_ok) Ressource -> Table du genre Genre"),
        QStringLiteral("TXiCours : (null_ok) Profs[Titulaire] -> TXiProfs"),
        QStringLiteral("TXiCours : (null_ok) Profs[Suppleant] -> TXiProfs"),
    };
    for (int i = 0; i < NbReferences; ++i)
        EXPECT_EQ(Refce(i)->ToString(), textes[i]);
    EXPECT_EQ(Refce(rSalle)->ToStringAvecNumeros({3, 5}), textes[rSalle] + QStringLiteral("[3, 5]"));
    EXPECT_EQ(Refce(rSalle)->ToStringAvecNumeros({}), textes[rSalle] + QStringLiteral("[]"));

    // An index the table declares is reused, a unique one first; otherwise an internal one.
    const auto index = [&](int i) { return static_cast<TImplReferencement*>(Refce(i))->FIndexRecherche_; };
    EXPECT_EQ(index(rSalle), FCours.FParSalle);
    EXPECT_EQ(index(rParent), FCours.FParParent);
    for (int i : {rSalleIdent, rRessource, rTitulaire, rSuppleant})
        EXPECT_NE(dynamic_cast<TIndexComparaisonInterne_*>(index(i)), nullptr) << i;
    EXPECT_EQ(static_cast<TImplReferencement*>(Refce(rRessource))->FNbChamps, 2);
    EXPECT_EQ(static_cast<TReferencementParGenre*>(Refce(rRessource))->FMaxValGenre, 4);

    // A table standing at two genre values receives the genre reference once.
    EXPECT_EQ(FSalles.Referencants(), (TReferencements{Refce(rSalle), Refce(rSalleIdent), Refce(rRessource)}));
    EXPECT_EQ(FSalles.TablesReferencantes(), (QList<TXiClientServeur_*>{&FCours, &FCours, &FCours}));
    EXPECT_EQ(FProfs.Referencants(), (TReferencements{Refce(rRessource), Refce(rTitulaire), Refce(rSuppleant)}));
    EXPECT_EQ(FCours.Referencants(), TReferencements{Refce(rParent)});
    EXPECT_TRUE(FSalles.Referencements().isEmpty());
}

TEST_F(XiClientServeur, ValiditeDesReferencesALaCreation) {
    struct TCas {
        const char* Nom;
        void (*Preparer)(TypeCours&);
        QList<int> Invalides;
    };
    const TCas cas[] = {
        {"valide", [](TypeCours&) {}, {}},
        {"salle nulle", [](TypeCours& c) { c.Salle = 0; }, {rSalle}},
        {"salle absente", [](TypeCours& c) { c.Salle = 9; }, {rSalle}},
        {"ident", [](TypeCours& c) { c.SalleIdent = 4; }, {}},
        {"numero au lieu d'ident", [](TypeCours& c) { c.SalleIdent = 1; }, {rSalleIdent}},
        {"parent absent", [](TypeCours& c) { c.Parent = 9; }, {rParent}},
        {"genre salle", [](TypeCours& c) { c.Ressource = 3; }, {}},
        {"genre salle bis", [](TypeCours& c) { c.Genre = TGenreRes::grSalleBis, c.Ressource = 3; }, {}},
        {"genre prof absent", [](TypeCours& c) { c.Genre = TGenreRes::grProf, c.Ressource = 3; }, {rRessource}},
        {"genre sans table", [](TypeCours& c) { c.Genre = TGenreRes::grAutre, c.Ressource = 99; }, {}},
        {"genre hors enumeration", [](TypeCours& c) { c.Genre = TGenreRes(7), c.Ressource = 99; }, {}},
        {"prof suppleant absent", [](TypeCours& c) { c.Profs[TPlanProf::Suppleant] = 3; }, {rSuppleant}},
        {"plusieurs", [](TypeCours& c) { c.Salle = 9, c.Profs[TPlanProf::Titulaire] = 3; }, {rSalle, rTitulaire}},
    };
    int numero = 0;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeCours cours = Cours(c.Nom, 2);
        c.Preparer(cours);
        TReferencements attendues;
        for (int i : c.Invalides)
            attendues.append(Refce(i));
        EXPECT_EQ(FCours.ReferencementsInvalides(&cours), attendues);
        if (attendues.isEmpty()) {
            EXPECT_EQ(FCours.Ajouter(cours), uint32_t(++numero));
        } else {
            try {
                FCours.Ajouter(cours);
                ADD_FAILURE() << "no exception";
            } catch (const EExceptionReferencementInvalide& e) {
                EXPECT_EQ(e.FReferencements, attendues);
            }
            EXPECT_EQ(FCours.NbArticles(), numero);
            EXPECT_EQ(FCours.DernierIdent(), numero);
        }
    }
}

TEST_F(XiClientServeur, MessagesDeReferencementInvalide) {
    TypeCours cours = Cours("c", 9);
    cours.Profs[TPlanProf::Titulaire] = 3;
    {
        TOptionDebug debug(false);
        EXPECT_EQ(test::MessageDe<EExceptionReferencementInvalide>([&] { FCours.Ajouter(cours); }),
                  QStringLiteral("Erreur de référencement"));
    }
    TOptionDebug debug(true);
    EXPECT_EQ(test::MessageDe<EExceptionReferencementInvalide>([&] { FCours.Ajouter(cours); }),
              QStringLiteral("Erreur de référencement : TXiCours : Salle -> TXiSalles, "
                             "TXiCours : (null_ok) Profs[Titulaire] -> TXiProfs"));
}

TEST_F(XiClientServeur, ModificationNeVerifieQueLesReferencesChangees) {
    TypeCours cours = Cours("c", 2);
    cours.Genre = TGenreRes::grProf;
    cours.Ressource = 2;
    const uint32_t n = FCours.Ajouter(cours);
    EXPECT_THROW(FCours.ModifierArticle(9, cours), EExceptionArticleInexistant);

    // Salle 2 deleted behind the table's back: the reference dangles.
    ASSERT_TRUE(static_cast<TCustomXi&>(FSalles).Supprimer(2));
    cours = FCours.ArticleExistant(n);
    cours.Nom = QStringLiteral("c2");
    EXPECT_TRUE(FCours.ModifierArticle(n, cours));
    cours.Salle = 8;
    EXPECT_THROW(FCours.ModifierArticle(n, cours), EExceptionReferencementInvalide);
    cours.Salle = 3;
    EXPECT_TRUE(FCours.ModifierArticle(n, cours));

    // A genre reference is unchanged only when both its genre and its value are.
    cours.Genre = TGenreRes::grSalle; // salle 2 is gone
    EXPECT_THROW(FCours.ModifierArticle(n, cours), EExceptionReferencementInvalide);
    cours.Genre = TGenreRes::grSalleBis;
    cours.Ressource = 3;
    EXPECT_TRUE(FCours.ModifierArticle(n, cours));
    EXPECT_EQ(FCours.ArticleExistant(n).Ressource, 3u);

    // A hook refusal (the unique name index of the salles).
    TypeSalle b = FSalles.ArticleExistant(3);
    b.Nom = QStringLiteral("D");
    EXPECT_EQ(test::MessageDe<EExceptionModificationImpossible>([&] { FSalles.ModifierArticle(3, b); }),
              QStringLiteral("Erreur : modification de l'article impossible"));
    EXPECT_EQ(FSalles.ArticleExistant(3).Nom, QStringLiteral("C"));
}

TEST_F(XiClientServeur, ReferencantsParIndex) {
    // Salle 3 (identifier 3) referenced by: c1 Salle, c2 SalleIdent, c3 genre grSalle, c4 genre
    // grSalleBis, c5 Salle and genre; c6 references professor 3... which does not exist, so
    // Ressource 3 of genre grProf is checked on salle 3 only through its own genre.
    TypeCours c = Cours("c1", 3);
    const uint32_t c1 = FCours.Ajouter(c);
    c = Cours("c2", 2), c.SalleIdent = 3;
    const uint32_t c2 = FCours.Ajouter(c);
    c = Cours("c3", 2), c.Ressource = 3;
    const uint32_t c3 = FCours.Ajouter(c);
    c = Cours("c4", 2), c.Genre = TGenreRes::grSalleBis, c.Ressource = 3;
    const uint32_t c4 = FCours.Ajouter(c);
    c = Cours("c5", 3), c.Ressource = 3;
    const uint32_t c5 = FCours.Ajouter(c);
    c = Cours("c6", 2), c.Genre = TGenreRes::grProf, c.Ressource = 2;
    FCours.Ajouter(c);

    EXPECT_EQ(FSalles.NbReferencants(3), 6);
    EXPECT_EQ(FSalles.NumerosReferencants(3, &FCours).Items(), (TCardinalDynArray{c1, c5, c2, c3, c5, c4}));
    EXPECT_EQ(Refce(rRessource)->ListeNumerosReferencant(&FSalles, 3, true).Items(), (TCardinalDynArray{c3, c5, c4}));
    EXPECT_TRUE(FSalles.EstReference(3));
    EXPECT_TRUE(FSalles.EstReferencePar(3, &FCours));
    EXPECT_FALSE(FSalles.EstReferencePar(3, &FSalles));
    EXPECT_TRUE(FSalles.NumerosReferencants(3, &FProfs).Items().isEmpty());
    EXPECT_EQ(FProfs.NbReferencants(2), 1);
    EXPECT_EQ(FProfs.NbReferencants(3), 0); // salle 3 under grSalle is not professor 3
    EXPECT_EQ(FSalles.NbReferencants(2), 4); // c2, c3, c4, c6

    // A value 0 never designates a record: a missing salle has no identifier, and the null
    // references do not make it referenced.
    EXPECT_EQ(FSalles.NbReferencants(9), 0);
    EXPECT_EQ(Refce(rSalleIdent)->ListeNumerosReferencant(&FSalles, 0, false).Count(), 0);
    EXPECT_THROW(FSalles.Supprimer(9), EExceptionArticleInexistant);
}

TEST_F(XiClientServeur, SuppressionDUnArticleReference) {
    TypeCours c = Cours("c1", 3);
    const uint32_t c1 = FCours.Ajouter(c);
    c = Cours("c2", 2), c.Genre = TGenreRes::grSalleBis, c.Ressource = 3;
    const uint32_t c2 = FCours.Ajouter(c);
    {
        TOptionDebug debug(false);
        try {
            FSalles.Supprimer(3);
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionReferencementArticleSurSuppression& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tentative de suppression d'un article référencé"));
            EXPECT_TRUE(e.FReferencements.isEmpty());
            EXPECT_EQ(e.FTable, &FSalles);
            EXPECT_EQ(e.FNumeroArticle, 3u);
        }
    }
    {
        TOptionDebug debug(true);
        try {
            FSalles.Supprimer(3);
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionReferencementArticleSurSuppression& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Tentative de suppression d'un article référencé : "
                                                  "TXiCours : Salle -> TXiSalles[%1], "
                                                  "TXiCours : (null_ok) Ressource -> Table du genre Genre[%2]")
                                       .arg(c1)
                                       .arg(c2));
            EXPECT_EQ(e.FReferencements, (TReferencements{Refce(rSalle), Refce(rRessource)}));
        }
    }
    EXPECT_TRUE(FSalles.Existe(3));
    FCours.Supprimer(c1);
    FCours.Supprimer(c2);
    EXPECT_TRUE(FSalles.Supprimer(3));
    EXPECT_FALSE(FSalles.Existe(3));
}

TEST_F(XiClientServeur, AutoReference) {
    TypeCours c = Cours("seul", 2);
    const uint32_t seul = FCours.Ajouter(c);
    c = FCours.ArticleExistant(seul);
    c.Parent = seul;
    FCours.ModifierArticle(seul, c);
    // Referencing only itself: deletable.
    EXPECT_FALSE(FCours.EstReference(seul));
    EXPECT_EQ(Refce(rParent)->ListeNumerosReferencant(&FCours, seul, false).Items(), TCardinalDynArray{seul});
    EXPECT_TRUE(FCours.Supprimer(seul));

    const uint32_t parent = FCours.Ajouter(Cours("parent", 2));
    c = Cours("enfant", 3), c.Parent = parent;
    const uint32_t enfant = FCours.Ajouter(c);
    EXPECT_EQ(FCours.NbReferencants(parent), 1);
    EXPECT_THROW(FCours.Supprimer(parent), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FCours.SupprimerListe({enfant, parent}), EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(FCours.NbArticles(), 2);
    // 0 skips the reference check, and is no record.
    EXPECT_THROW(FCours.Supprimer(0), EExceptionArticleInexistant);
    EXPECT_TRUE(FCours.Supprimer(enfant));
    EXPECT_TRUE(FCours.Supprimer(parent));
}

TEST_F(XiClientServeur, SuppressionRefuseeParUnHook) {
    const uint32_t fixe = FSalles.Ajouter(Salle("fixe"));
    EXPECT_EQ(test::MessageDe<EExceptionSuppressionImpossible>([&] { FSalles.Supprimer(fixe); }),
              QStringLiteral("Erreur : suppression de l'article impossible"));
    EXPECT_TRUE(FSalles.Existe(fixe));
    TOptionDebug debug(false);
    EXPECT_EQ(test::MessageDe<EExceptionArticleInexistant>([&] { FSalles.Supprimer(9); }), QStringLiteral("Article inexistant"));
}

TEST_F(XiClientServeur, SupprimerListeToutOuRien) {
    const uint32_t e = FSalles.Ajouter(Salle("E"));
    const uint32_t fixe = FSalles.Ajouter(Salle("fixe"));
    FCours.Ajouter(Cours("c", 3));

    struct TCas {
        const char* Nom;
        TCardinalDynArray Numeros;
        uint32_t Inexistant; // 0: another refusal
    };
    const TCas cas[] = {
        {"referencee", {1, 3}, 0}, {"absente", {1, 9, 2}, 9}, {"repetee", {1, 2, 1}, 1}, {"hook", {1, fixe, e}, 0}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        try {
            FSalles.SupprimerListe(c.Numeros);
            ADD_FAILURE() << "no exception";
        } catch (const EExceptionReferencementArticleSurSuppression& ex) {
            EXPECT_EQ(c.Inexistant, 0u);
            EXPECT_EQ(ex.FNumeroArticle, 3u);
        } catch (const EExceptionArticleInexistant& ex) {
            EXPECT_EQ(ex.FNumeroArticle, c.Inexistant);
            EXPECT_EQ(ex.FXi, &FSalles);
        } catch (const EExceptionSuppressionImpossible&) {
            EXPECT_EQ(c.Inexistant, 0u);
        }
        EXPECT_EQ(FSalles.NbArticles(), 5);
    }
    FSalles.SupprimerListe({1, e, 2});
    EXPECT_EQ(FSalles.NbArticles(), 2);
    EXPECT_TRUE(FSalles.Existe(3));
}

TEST_F(XiClientServeur, OutilsDeFusion) {
    const uint32_t parent = FCours.Ajouter(Cours("parent", 2));
    TypeCours c = Cours("c", 3);
    c.SalleIdent = 4; // salle 1
    c.Parent = parent;
    c.Genre = TGenreRes::grProf;
    c.Ressource = 2;
    c.Profs[TPlanProf::Suppleant] = 1;
    const uint32_t n = FCours.Ajouter(c);

    EXPECT_EQ(FCours.ReferencesDeArticle(n),
              (TypeReferencesArticle{{&FSalles, 3}, {&FSalles, 1}, {&FCours, parent}, {&FProfs, 2}, {&FProfs, 1}}));
    EXPECT_TRUE(FCours.ReferencesDeArticle(99).isEmpty());

    TInfosChamps* infos = FCours.InfosChamps();
    EXPECT_EQ(FCours.CiblesDuChamp(infos->GetInfoChamp(QStringLiteral("Ressource"))),
              (QList<TXiClientServeur_*>{&FSalles, &FProfs, &FSalles}));
    EXPECT_TRUE(FCours.CiblesDuChamp(infos->GetInfoChamp(QStringLiteral("Nom"))).isEmpty());
    TXiClientServeur_* table = nullptr;
    uint32_t numero = 0;
    EXPECT_TRUE(FCours.ReferenceDuChamp(infos->GetInfoChamp(QStringLiteral("SalleIdent")), &c, table, numero));
    EXPECT_EQ(table, &FSalles);
    EXPECT_EQ(numero, 1u);
    EXPECT_FALSE(FCours.ReferenceDuChamp(infos->GetInfoChamp(QStringLiteral("Nom")), &c, table, numero));
    EXPECT_EQ(table, nullptr);
    EXPECT_EQ(numero, 0u);

    EXPECT_TRUE(FCours.TableCibleDeClasse(&TXiProfs::Classe(), table));
    EXPECT_EQ(table, &FProfs);
    EXPECT_FALSE(FCours.TableCibleDeClasse(&TXiClientServeur_::Classe(), table));
    EXPECT_EQ(table, nullptr);

    EXPECT_EQ(FCours.ChampsAutoReferences(), TTableauInfosChamps{infos->GetInfoChamp(QStringLiteral("Parent"))});
    EXPECT_EQ(FCours.IndexUniqueAutre(), FCours.FParParent);
    EXPECT_EQ(FCours.IndexUniqueSansAutoReference(), FCours.FParSalle);
    EXPECT_EQ(FProfs.IndexUniqueAutre(), nullptr);
    EXPECT_EQ(FSalles.IndexUniqueSansAutoReference(), IndexesUniques(&FSalles).at(1)); // after the identifier's
}

namespace {

// Logs each value it is given and moves the non-null ones 100 further.
uint32_t Traduire(void* AData, TXiClientServeur_* ATable, uint32_t AValeur, bool ANullAutorise, bool AParIdent) {
    static_cast<QStringList*>(AData)->append(QStringLiteral("%1 %2 %3%4")
                                                 .arg(ATable ? ATable->ClassName() : QStringLiteral("NIL"))
                                                 .arg(AValeur)
                                                 .arg(QChar(ANullAutorise ? u'n' : u'-'))
                                                 .arg(QChar(AParIdent ? u'i' : u'-')));
    return AValeur == 0 ? 0 : AValeur + 100;
}

} // namespace

TEST_F(XiClientServeur, RetraduireReferences) {
    TypeCours c = Cours("c", 3);
    c.SalleIdent = 4;
    c.Genre = TGenreRes::grAutre;
    c.Ressource = 7;
    QStringList journal;
    FCours.RetraduireReferences(&c, true, &Traduire, &journal);
    // An identifier is handed over as the number of its record.
    EXPECT_EQ(journal, (QStringList{"TXiSalles 3 --", "TXiSalles 1 ni", "TXiCours 0 n-", "NIL 7 n-", "TXiProfs 0 n-",
                                    "TXiProfs 0 n-"}));
    EXPECT_EQ(c.Salle, 103u);
    EXPECT_EQ(c.SalleIdent, 101u);
    EXPECT_EQ(c.Ressource, 107u);
    EXPECT_EQ(c.Parent, 0u);

    c = Cours("c", 9);
    journal.clear();
    EXPECT_THROW(FCours.RetraduireReferences(&c, true, &Traduire, &journal), EExceptionReferencementInvalide);
    EXPECT_TRUE(journal.isEmpty());
    FCours.RetraduireReferences(&c, false, &Traduire, &journal);
    EXPECT_EQ(c.Salle, 109u);
}

TEST_F(XiClientServeur, AccesTypes) {
    TypeSalle s;
    EXPECT_TRUE(FSalles.Lire(2, s));
    EXPECT_EQ(s.Nom, QStringLiteral("B"));
    EXPECT_FALSE(FSalles.Lire(9, s));
    EXPECT_TRUE(s.Nom.isEmpty());
    EXPECT_THROW(FSalles.LireExistant(9, s), EExceptionArticleInexistant);
    EXPECT_THROW(FSalles.ArticleExistant(9), EExceptionArticleInexistant);
    const TypeSalle* stocke = nullptr;
    EXPECT_FALSE(FSalles.ArticleSiExiste(9, stocke));
    EXPECT_EQ(stocke, nullptr);
    ASSERT_TRUE(FSalles.ArticleSiExiste(3, stocke));
    EXPECT_EQ(stocke, FSalles.Donnees(3));
    EXPECT_TRUE(FSalles.ArticleDeNumero(9, cAbsentVide)->Nom.isEmpty());

    // New buffers get the table's default values.
    FSalles.InitialiserDonnees(&s);
    EXPECT_EQ(s.Nom, QStringLiteral("(nouvelle)"));
    FSalles.Courant().Nom = QStringLiteral("E");
    EXPECT_NE(FSalles.GestionCourant()->CreerEtAcceder(), 0u);
    EXPECT_EQ(FSalles.Courant().Nom, QStringLiteral("E"));

    // Local changes skip the checks.
    TypeCours c = Cours("local", 9);
    const uint32_t n = FCours.AjouterArticleLocal(c);
    ASSERT_NE(n, 0u);
    c.Salle = 8;
    EXPECT_TRUE(FCours.EcrireArticleLocal(n, c));
    EXPECT_EQ(FCours.ArticleExistant(n).Salle, 8u);

    // A membership declaration of the caller's, on a table still empty.
    TXiSalles autres;
    TIndexComparaison_* index = autres.CreerIndexDeclare({QStringLiteral("!Nom")}, &TAuxDeclIndex::DeclIndexNonUnique, nullptr);
    for (const char* nom : {"B", "C", "A"})
        autres.Ajouter(Salle(nom));
    TCardinalDynArray numeros;
    index->ListeNumeros(numeros);
    EXPECT_EQ(numeros, (TCardinalDynArray{2, 1, 3}));
}

// A genre held as an Integer ordinal: its whole value chooses the table, so that 256 + grProf is
// no professor and a negative value no table.
struct TypeAffectation {
    uint32_t Ident = 0;
    int32_t _Genre = 0;
    uint32_t Ressource = 0;
};
ZV_ARTICLE(TypeAffectation, ZV_CHAMP(Ident), ZV_CHAMP(_Genre), ZV_CHAMP(Ressource))

class TXiAffectations : public TXiClientServeur<TypeAffectation> {
    ZV_CLASSE(TXiAffectations, TXiClientServeur<TypeAffectation>)
public:
    void DeclarerReferences() override {
        DeclarerReferenceParGenre(TypeInfo<TGenreRes>(), false, false, QStringLiteral("_Genre"),
                                  QStringLiteral("Ressource"));
    }
};

TEST_F(XiClientServeur, GenreEntierDUneReference) {
    TXiAffectations affectations;
    affectations.SetAssocGenres(&FAssoc);
    affectations.DeclarerReferences();
    ASSERT_EQ(affectations.Referencements().size(), 1);
    const int32_t prof = int32_t(TGenreRes::grProf);
    EXPECT_NE(affectations.Ajouter(TypeAffectation{0, prof, 2}), 0u);
    EXPECT_THROW(affectations.Ajouter(TypeAffectation{0, prof, 3}), EExceptionReferencementInvalide);
    // No table at these genres: nothing to check.
    EXPECT_NE(affectations.Ajouter(TypeAffectation{0, 0x100 + prof, 3}), 0u);
    EXPECT_NE(affectations.Ajouter(TypeAffectation{0, -1, 3}), 0u);
    EXPECT_EQ(FProfs.NumerosReferencants(2, &affectations).Count(), 1);
    EXPECT_TRUE(FProfs.EstReference(2));
    EXPECT_FALSE(FProfs.EstReference(1));
}

TEST(AssocParGenreValeurEtTable, TablesParValeur) {
    TAssocParGenreValeurEtTable assoc;
    TTablesParGenre tables;
    EXPECT_FALSE(assoc.Tables(TypeInfo<TGenreRes>(), tables));
    auto* a = reinterpret_cast<TXiClientServeur_*>(uintptr_t(16));
    auto* b = reinterpret_cast<TXiClientServeur_*>(uintptr_t(32));
    assoc.Ajouter(TGenreRes::grProf, a);
    assoc.Ajouter(TGenreRes::grAutre, b);
    assoc.Ajouter(TGenreRes::grAutre, a);
    ASSERT_TRUE(assoc.Tables(TypeInfo<TGenreRes>(), tables));
    EXPECT_EQ(tables, (TTablesParGenre{nullptr, a, nullptr, a}));
    EXPECT_FALSE(assoc.Tables(TypeInfo<TPlanProf>(), tables));
    EXPECT_THROW(assoc.Ajouter(TGenreRes(4), a), ERangeError);
}

namespace {

// A link that hands out identifiers and applies the changes locally, logging each call.
class TPersistanceTest : public TImplemente<TObjetInterfacable, IPersistanceXi> {
    ZV_CLASSE(TPersistanceTest, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TPersistanceTest(TXiSalles* AXi) : TImplemente(true), FXi(AXi) {}

    uint32_t Ajouter(const void* AArticle) override {
        TypeSalle s = *static_cast<const TypeSalle*>(AArticle);
        FAppels << QStringLiteral("Ajouter %1 ident %2").arg(s.Nom).arg(s.Ident);
        if (FEchec)
            throw EExceptionCreationImpossible(FXi);
        s.Ident = FXi->NouvelIdent();
        return FXi->AjouterArticleLocal(s);
    }
    bool Modifier(uint32_t ANumero, const void* AArticle) override {
        FAppels << QStringLiteral("Modifier %1").arg(ANumero);
        return FXi->EcrireArticleLocal(ANumero, *static_cast<const TypeSalle*>(AArticle));
    }
    bool Supprimer(uint32_t ANumero) override {
        FAppels << QStringLiteral("Supprimer %1").arg(ANumero);
        return static_cast<TCustomXi*>(FXi)->Supprimer(ANumero);
    }
    void SupprimerListe(const TCardinalDynArray& ANumeros) override {
        FAppels << QStringLiteral("SupprimerListe %1").arg(ANumeros.size());
        static_cast<TCustomXi*>(FXi)->SupprimerListe(ANumeros);
    }
    QString GetNom() override { return FXi->ClassName() + QStringLiteral("_tmp"); }

    TXiSalles* FXi;
    QStringList FAppels;
    bool FEchec = false;
};

} // namespace

TEST_F(XiClientServeur, LienDePersistance) {
    Ref<TPersistanceTest> persistance(Creer<TPersistanceTest>(&FSalles));
    Ref<IXiClientServeur> xi = Supports<IXiClientServeur>(static_cast<TCustomXi*>(&FSalles));
    ASSERT_TRUE(xi);
    xi->SetPersistance(persistance.get());
    EXPECT_EQ(FSalles.GetPersistance().get(), static_cast<IPersistanceXi*>(persistance.get()));

    // The table checks, the link creates and gives the identifier.
    const uint32_t e = FSalles.Ajouter(Salle("E"));
    EXPECT_EQ(FSalles.IdentDepuisNumero(e), 5u);
    TypeSalle s = FSalles.ArticleExistant(e);
    s.Nom = QStringLiteral("E2");
    EXPECT_TRUE(FSalles.ModifierArticle(e, s));
    s.Ident = 1;
    EXPECT_THROW(FSalles.ModifierArticle(e, s), EExceptionModificationIdent);
    FCours.Ajouter(Cours("c", 3));
    EXPECT_THROW(FSalles.Supprimer(3), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(FSalles.SupprimerListe({2, 3}), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(FSalles.Supprimer(e));
    FSalles.SupprimerListe({2});
    // What the link raises passes through.
    persistance->FEchec = true;
    EXPECT_THROW(FSalles.Ajouter(Salle("F")), EExceptionCreationImpossible);
    EXPECT_EQ(persistance->FAppels, (QStringList{"Ajouter E ident 0", "Modifier 4", "Supprimer 4", "SupprimerListe 1",
                                                 "Ajouter F ident 0"}));
    EXPECT_EQ(persistance->GetNom(), QStringLiteral("TXiSalles_tmp"));

    // A transaction cancels the identifiers the link handed out.
    persistance->FEchec = false;
    FSalles.DebuterTransaction();
    FSalles.Ajouter(Salle("G"));
    EXPECT_EQ(FSalles.DernierIdent(), 6);
    FSalles.AnnulerTransaction();
    EXPECT_EQ(FSalles.DernierIdent(), 5);

    xi->SetPersistance(nullptr);
    EXPECT_FALSE(FSalles.GetPersistance());
}

} // namespace xiclientserveur_test
} // namespace zv
