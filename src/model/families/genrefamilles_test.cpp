// The kinds of family: labels, identifiers, the kinds offered and the memo-text helper.

#include "model/families/genrefamilles.h"

#include <gtest/gtest.h>

namespace zv {
namespace genrefamilles_test {
namespace {

using G = TypeGenreFamilles;

TEST(GenreFamilles, GenresProposesSelonLaBase) {
    EXPECT_EQ(GenresFamillesProposes(false, false, false, false, false),
              (TypeArrayOfGenreFamilles{G::GF_Calendriers, G::GF_Cours, G::GF_Professeurs, G::GF_Matieres,
                                        G::GF_Classes, G::GF_Salles}));
    const TypeArrayOfGenreFamilles tous = GenresFamillesProposes(true, true, true, true, true);
    EXPECT_EQ(tous, (TypeArrayOfGenreFamilles{G::GF_Calendriers, G::GF_Cours, G::GF_Cursus, G::GF_Professeurs,
                                              G::GF_Entreprises, G::GF_Eleves, G::GF_MaitresDeStage, G::GF_Matieres,
                                              G::GF_Modules, G::GF_PanneauLumineux, G::GF_PeriodesNotation,
                                              G::GF_Classes, G::GF_Salles}));
    EXPECT_FALSE(tous.contains(G::GF_CalendriersNotation));
    // Internships without students offer nothing of theirs.
    const TypeArrayOfGenreFamilles stages = GenresFamillesProposes(true, false, true, false, false);
    EXPECT_FALSE(stages.contains(G::GF_Entreprises));
    EXPECT_FALSE(stages.contains(G::GF_PeriodesNotation));
}

TEST(GenreFamilles, LibellesEtIdentifiants) {
    for (int i = 0; i < cNombreGenresFamilles; ++i) {
        const G genre = G(i);
        EXPECT_EQ(GenreFamilleDeLibelle(LibelleDeGenreFamille(genre)), genre);
        EXPECT_EQ(GenreFamilleDeIdentifiant(IdentifiantDeGenreFamille(genre)), genre);
    }
    EXPECT_EQ(LibelleDeGenreFamille(G::GF_MaitresDeStage), QStringLiteral("Maîtres de stage"));
    EXPECT_EQ(IdentifiantDeGenreFamille(G::GF_PanneauLumineux), QStringLiteral("GF_PanneauLumineux"));
    EXPECT_EQ(LibelleDeGenreFamille(G(14)), QString());
    EXPECT_EQ(IdentifiantDeGenreFamille(G(14)), QString());
    EXPECT_EQ(GenreFamilleDeIdentifiant(QStringLiteral("GF_Inconnu")), G::GF_Matieres);
    EXPECT_EQ(GenreFamilleDeIdentifiant(QStringLiteral("gf_salles")), G::GF_Matieres);
    EXPECT_EQ(GenreFamilleDeLibelle(QString()), G::GF_Matieres);

    EXPECT_EQ(TexteDesGenresFamilles(TypeGenresFamilles{G::GF_Salles, G::GF_Professeurs}),
              QStringLiteral("GF_Professeurs, GF_Salles"));
    EXPECT_EQ(TexteDesGenresFamilles(TypeGenresFamilles{}), QString());
    EXPECT_TRUE(GenresFamillesCommuns({G::GF_Salles, G::GF_Cours}, {G::GF_Cours}));
    EXPECT_FALSE(GenresFamillesCommuns({G::GF_Salles}, {G::GF_Cours}));
    EXPECT_FALSE(TypeGenresFamilles{G::GF_Salles}.Contient(G(16)));
    EXPECT_EQ(sizeof(TypeGenresFamilles), 2u);

    EXPECT_EQ(GenreFamilleDeGenreRessourceEx(TypeGenreRessourceEx::PartieEx), G::GF_Classes);
    EXPECT_EQ(GenreFamilleDeGenreRessourceEx(TypeGenreRessourceEx::MatiereEx), G::GF_Matieres);
    EXPECT_EQ(GenreFamilleDeGenreRessourceEx(TypeGenreRessourceEx::GroupeEx), G::GF_Professeurs);
}

TEST(GenreFamilles, ExtraireTexteMemo) {
    struct Cas {
        const char* FMemo;
        int32_t FMode;
        int32_t FLigne;
        const char* FResultat;
        bool FTronque;
    };
    const Cas cas[] = {
        {"a\n\rb\r\nc\nd\re", 1, 0, "a/b/c/d/e", false},
        {"premiere\nseconde", 2, 0, "premiere", true},
        {"seule", 2, 0, "seule", false},
        {"a\r\nb\rc\nd", 3, 2, "c", false},
        {"a\r\nb\rc\nd", 3, 3, "d", false},
        {"a\r\nb\n", 3, 2, "a\r\nb\n", false},
        {"a\r\nb", 3, 9, "a\r\nb", false},
        {"a\r\nb", 0, 0, "a\r\nb", false},
    };
    for (const Cas& c : cas) {
        bool tronque = true;
        QString resultat;
        ExtraireTexteMemo(QString::fromLatin1(c.FMemo), c.FMode, tronque, c.FLigne, QStringLiteral("/"), resultat);
        EXPECT_EQ(resultat, QString::fromLatin1(c.FResultat)) << c.FMode << " " << c.FMemo;
        EXPECT_EQ(tronque, c.FTronque) << c.FMode << " " << c.FMemo;
    }
}

} // namespace
} // namespace genrefamilles_test
} // namespace zv
