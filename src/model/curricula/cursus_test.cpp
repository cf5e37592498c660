// Curricula in memory: subject entries of a curriculum and of its modules, the texts of the two
// enumerations, the bindings of promotions and the courses made for a curriculum.

#include "model/curricula/testsupportcursus.h"

#include <gtest/gtest.h>

namespace zv {
namespace cursus_test {
namespace {

using G = TypeGenreApport;

TypeMatiereCursus Entree(uint32_t AMatiere, G AGenre, uint32_t AElement) {
    TypeMatiereCursus m;
    m.NumeroMatiere = AMatiere;
    m.GenreApport = AGenre;
    m.NumeroElement = AElement;
    return m;
}

struct TCursusEssai : test::TBaseCursusEssai {
    uint32_t AjouterCursus(const QString& ALibelle) {
        TypeCursus c;
        Xi().XiCursus->InitialiserArticle(c);
        c.Libelle = ALibelle;
        return Xi().XiCursus->Ajouter(c);
    }
    uint32_t AjouterModule(const QString& ALibelle) {
        TypeModule m;
        Xi().XiModule->InitialiserArticle(m);
        m.Libelle = ALibelle;
        return Xi().XiModule->Ajouter(m);
    }
};

TEST(Cursus, UneMatiereEstEntreeDUnCursusEtDeSonModule) {
    TCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t licence = b.AjouterCursus(QStringLiteral("Licence"));
    const uint32_t module = b.AjouterModule(QStringLiteral("Analyse"));
    xi.XiRelationCursusModule->Ajouter(TypeRelationCursusModule{0, licence, module});
    // The same record number for the curriculum and the module: the kind tells them apart.
    ASSERT_EQ(licence, module);
    const uint32_t dansCursus = xi.XiMatiereCursus->Ajouter(Entree(b.FMatiere, G::ApportCursus, licence));
    const uint32_t dansModule = xi.XiMatiereCursus->Ajouter(Entree(b.FMatiere, G::ApportModule, module));
    EXPECT_NE(dansCursus, dansModule);
    EXPECT_EQ(xi.XiMatiereCursus->MatieresDeElementCursus(licence, G::ApportCursus), TCardinalDynArray{dansCursus});
    EXPECT_EQ(xi.XiMatiereCursus->MatieresDeElementCursus(module, G::ApportModule), TCardinalDynArray{dansModule});
    EXPECT_EQ(xi.XiMatiereCursus->MatiereCursusDeElement(G::ApportModule, module, b.FMatiere), dansModule);
    EXPECT_EQ(xi.XiMatiereCursus->NombreMatieresCursusDeMatiere(b.FMatiere), 2);
    EXPECT_EQ(xi.XiMatiereCursus->MatiereDeMatiereCursus(dansModule), b.FMatiere);
    EXPECT_EQ(xi.XiMatiereCursus->MatiereDeMatiereCursus(0), 0u);
    EXPECT_EQ(xi.XiRelationCursusModule->ModulesDeCursus(licence), TCardinalDynArray{module});

    // Refused: a second entry of the subject in the module, a subject 0, an element of no curriculum.
    EXPECT_ANY_THROW(xi.XiMatiereCursus->Ajouter(Entree(b.FMatiere, G::ApportModule, module)));
    EXPECT_ANY_THROW(xi.XiMatiereCursus->Ajouter(Entree(0, G::ApportCursus, licence)));
    EXPECT_ANY_THROW(xi.XiMatiereCursus->Ajouter(Entree(b.FMatiere, G::ApportCursus, licence + 5)));
    // A curriculum still referenced by an entry is not deleted.
    EXPECT_ANY_THROW(xi.XiCursus->Supprimer(licence));
}

TEST(Cursus, TextesDesEnumerations) {
    struct TCas {
        int Valeur;
        const char* Genre;
        const char* Nature;
    };
    for (const TCas& c : {TCas{0, "ApportCursus", "Obligatoire"}, TCas{1, "ApportModule", "AuChoix"},
                          TCas{7, "inchangé", "inchangé"}}) {
        QString genre = QStringLiteral("inchangé");
        QString nature = QStringLiteral("inchangé");
        TexteGenreApport(TypeGenreApport(c.Valeur), genre);
        TexteNatureApport(TypeNatureApport(c.Valeur), nature);
        EXPECT_EQ(genre, QString::fromUtf8(c.Genre)) << c.Valeur;
        EXPECT_EQ(nature, QString::fromUtf8(c.Nature)) << c.Valeur;
    }
}

TEST(Cursus, LiaisonsDesPromotionsParPeriode) {
    TCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t licence = b.AjouterCursus(QStringLiteral("Licence"));
    const uint32_t master = b.AjouterCursus(QStringLiteral("Master"));
    const uint32_t l1 = b.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L1"));
    const uint32_t l2 = b.AjouterRessource(TypeGenreRessource::Classe, QStringLiteral("L2"));
    const uint32_t calendrier = xi.XiCalendrier->Ajouter(TypeCalendrier{0, QStringLiteral("Année"), false, 0});
    TCardinalDynArray periodes;
    for (int i = 1; i <= 3; ++i) {
        TypePeriode p;
        p.Libelle = QStringLiteral("S%1").arg(i);
        p.NumeroCalendrier = calendrier;
        p.Ordre = i;
        periodes.append(xi.XiPeriode->Ajouter(p));
    }
    for (uint32_t periode : periodes)
        xi.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, l1, licence, periode});
    xi.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, l2, licence, 0});
    xi.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, l2, master, periodes[1]});

    EXPECT_EQ(xi.XiRessourceCursus->CursusDeRessource(l1), (TCardinalDynArray{licence, licence, licence}));
    EXPECT_EQ(xi.XiRessourceCursus->RessourcesDeCursus(licence).Count(), 2);
    EXPECT_EQ(xi.XiRessourceCursus->CursusDeRessourceEtPeriode(l2, 0), licence);
    EXPECT_EQ(xi.XiRessourceCursus->CursusDeRessourceEtPeriode(l2, periodes[1]), master);
    EXPECT_EQ(xi.XiRessourceCursus->CursusDeRessourceEtPeriode(l2, periodes[2]), 0u);
    EXPECT_EQ(xi.XiRessourceCursus->NombreRessourcesCursusDePeriode(periodes[1]), 2);
    EXPECT_EQ(xi.XiRessourceCursus->RessourcesCursusDeRessourceEtCursus(l1, licence).size(), 3);
    EXPECT_NE(xi.XiRessourceCursus->RessourceCursusDe(l1, licence, periodes[0]), 0u);
    EXPECT_EQ(xi.XiRessourceCursus->RessourceCursusDe(l1, master, periodes[0]), 0u);
    // The same binding twice is refused.
    EXPECT_ANY_THROW(xi.XiRessourceCursus->Ajouter(TypeRessourceCursus{0, l1, licence, periodes[0]}));
}

TEST(Cursus, CoursCreesPourUnCursusEtSesModules) {
    TCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    const uint32_t licence = b.AjouterCursus(QStringLiteral("Licence"));
    const uint32_t analyse = b.AjouterModule(QStringLiteral("Analyse"));
    const uint32_t algebre = b.AjouterModule(QStringLiteral("Algèbre"));
    TypeCours c;
    xi.XiCours->InitialiserArticle(c);
    c.NumeroMatiere = b.FMatiere;
    const uint32_t cours = xi.XiCours->Ajouter(c);
    xi.XiRelationCoursCursus->Ajouter(TypeRelationCoursCursus{0, cours, licence, algebre});
    xi.XiRelationCoursCursus->Ajouter(TypeRelationCoursCursus{0, cours, licence, 0});
    xi.XiRelationCoursCursus->Ajouter(TypeRelationCoursCursus{0, cours, licence, analyse});
    TCardinalDynArray lesCursus{99};
    TCardinalDynArray modules{99};
    xi.XiRelationCoursCursus->CursusEtModulesDeCours(cours, lesCursus, modules);
    EXPECT_EQ(lesCursus, (TCardinalDynArray{licence, licence, licence}));
    EXPECT_EQ(modules, (TCardinalDynArray{algebre, 0, analyse}));
    TCardinalDynArray parModule;
    for (uint32_t r : xi.XiRelationCoursCursus->RelationsCoursCursusDeCoursEtCursus(cours, licence))
        parModule.append(xi.XiRelationCoursCursus->ArticleExistant(r).NumeroModule);
    EXPECT_EQ(parModule, (TCardinalDynArray{0, analyse, algebre}));
    EXPECT_ANY_THROW(xi.XiRelationCoursCursus->Ajouter(TypeRelationCoursCursus{0, 0, licence, 0}));
}

TEST(Cursus, UnNouveauCursusAppartientALaCopieConnectee) {
    TCursusEssai b;
    test::TBaseXiCursus& xi = b.Xi();
    TypeCopieUtilisateur copie;
    copie.NoOriginal = 7;
    const uint32_t numero = xi.XiCopieUtilisateur->Ajouter(copie);
    xi.UtilisateurConnecte = 7;
    TypeCursus c;
    xi.XiCursus->InitialiserArticle(c);
    TypeModule m;
    xi.XiModule->InitialiserArticle(m);
    TypeApportCursus a{5, 5, 5, 5};
    xi.XiApportCursus->InitialiserArticle(a);
    EXPECT_EQ(c.Proprietaire, numero);
    EXPECT_EQ(m.Proprietaire, numero);
    EXPECT_EQ(a.NumeroMatiereCursus, 0u);
    c.Libelle = QStringLiteral("Licence");
    const uint32_t cursus = xi.XiCursus->Ajouter(c);
    EXPECT_EQ(xi.XiCursus->CursusDeProprietaire(numero), TCardinalDynArray{cursus});
    EXPECT_EQ(xi.XiCursus->ElementDeLibelleEtCode(QStringLiteral("licence"), QString()), cursus);
}

} // namespace
} // namespace cursus_test
} // namespace zv
