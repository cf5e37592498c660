#include "model/tables/genresressource.h"

#include <gtest/gtest.h>

namespace zv {
namespace genresressource_test {
namespace {

using G = TypeGenreRessourceEx;

TEST(GenresRessource, TextesEtGenresEtendus) {
    struct Cas {
        TypeGenreRessource FGenre;
        const char* FIdentifiant;
        const char* FCourt;
        const char* FLibelle;
        G FGenreEx;
    };
    const Cas cas[] = {
        {TypeGenreRessource::Professeur, "Professeur", "Professeu", "Enseignants", G::ProfesseurEx},
        {TypeGenreRessource::Groupe, "Groupe", "Group", "Regroupements", G::GroupeEx},
        {TypeGenreRessource::Classe, "Classe", "Class", "Promotions", G::ClasseEx},
        {TypeGenreRessource::TD, "TD", "T", "TD", G::PartieEx},
        {TypeGenreRessource::Option, "Option", "Optio", "Options", G::PartieEx},
        {TypeGenreRessource::Salle, "Salle", "Sall", "Salles", G::SalleEx},
    };
    for (const Cas& c : cas) {
        QString identifiant, court;
        EXPECT_TRUE(IdentifiantDeGenreRessource(c.FGenre, identifiant));
        EXPECT_TRUE(IdentifiantCourtDeGenreRessource(c.FGenre, court));
        EXPECT_EQ(identifiant, QLatin1String(c.FIdentifiant));
        EXPECT_EQ(court, QLatin1String(c.FCourt));
        EXPECT_EQ(LibelleDeGenreRessource(c.FGenre), QLatin1String(c.FLibelle));
        EXPECT_EQ(GenreRessourceExDeGenreRessource(c.FGenre), c.FGenreEx);
    }
    QString inchange = QStringLiteral("avant");
    EXPECT_FALSE(IdentifiantDeGenreRessource(TypeGenreRessource(6), inchange));
    EXPECT_FALSE(IdentifiantCourtDeGenreRessource(TypeGenreRessource(200), inchange));
    EXPECT_EQ(inchange, QStringLiteral("avant"));
    EXPECT_TRUE(LibelleDeGenreRessource(TypeGenreRessource(6)).isEmpty());
    EXPECT_EQ(GenreRessourceExDeGenreRessource(TypeGenreRessource(6)), G::InvalideEx);
}

TEST(GenresRessourceEx, IdentifiantsEtEnsembles) {
    QString texte = QStringLiteral("avant");
    EXPECT_FALSE(IdentifiantDeGenreRessourceEx(G::MatiereEx, texte));
    EXPECT_EQ(texte, QStringLiteral("avant"));
    EXPECT_TRUE(IdentifiantDeGenreRessourceEx(G::PartitionEx, texte));
    EXPECT_EQ(texte, QStringLiteral("PartitionEx"));

    const TypeGenresRessourcesEx genres = TMethodesGenresRessources::CardinalEnGenresRessourcesEx(0x10005);
    EXPECT_EQ(genres, (TypeGenresRessourcesEx{G::ProfesseurEx, G::ClasseEx}));
    EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(genres), 5u);
    EXPECT_EQ(TMethodesGenresRessources::GenresRessourcesExEnCardinal(
                  TMethodesGenresRessources::CardinalEnGenresRessourcesEx(0xFFFFFFFF)),
              0xFFFFu);
    EXPECT_EQ(TexteDeGenresRessourcesEx(genres), QStringLiteral("ProfesseurEx, ClasseEx"));
    EXPECT_EQ(TexteDeGenresRessourcesEx({}), QString());
    EXPECT_EQ(TexteDeGenresRessourcesEx({G::SalleEx, G::MatiereEx}), QStringLiteral("SalleEx"));
    EXPECT_EQ(sizeof(TypeGenresRessourcesEx), 2u);

    EXPECT_EQ(GenresPresents({RessourceExDe(G::SalleEx, 0), RessourceExDe(G::ClasseEx, 4)}),
              TypeGenresRessourcesEx{G::ClasseEx});
    EXPECT_EQ(ModeSelectionDeGenreRessourceEx(G::PartieEx), 3);
    EXPECT_EQ(ModeSelectionDeGenreRessourceEx(G::MatiereEx), 6);
    EXPECT_EQ(ModeSelectionDeGenreRessourceEx(G::PartitionEx), 0);
}

TEST(RessourceEx, ValiditeOrdreEnsembleEtListe) {
    EXPECT_TRUE(RessourceExDe(G::ProfesseurEx, 0).EstInvalide());
    EXPECT_TRUE(RessourceExDe(G::InvalideEx, 5).EstInvalide());
    EXPECT_FALSE(RessourceExDe(G::SalleEx, 3).EstInvalide());
    EXPECT_LT(RessourceExDe(G::ClasseEx, 9), RessourceExDe(G::PartieEx, 1));
    EXPECT_LT(RessourceExDe(G::PartieEx, 1), RessourceExDe(G::PartieEx, 2));

    TypeEnsembleRessourceEx ensemble;
    EXPECT_TRUE(ensemble.Add(RessourceExDe(G::SalleEx, 2)));
    EXPECT_TRUE(ensemble.Add(RessourceExDe(G::ProfesseurEx, 7)));
    EXPECT_FALSE(ensemble.Add(RessourceExDe(G::SalleEx, 2)));
    EXPECT_EQ(ensemble.Count(), 2);
    EXPECT_EQ(ensemble.GetValAvecControle(0), RessourceExDe(G::ProfesseurEx, 7));

    TypeListeRessourceEx liste;
    for (uint32_t numero : {1u, 2u, 1u})
        liste.Append(RessourceExDe(G::EleveEx, numero));
    EXPECT_EQ(liste.IndexOf(RessourceExDe(G::EleveEx, 1), 1), 2);
    EXPECT_EQ(liste.IndexOf(RessourceExDe(G::EleveEx, 9), 0), -4);
    EXPECT_EQ(TableauRessourcesEx(G::ClasseEx, {4, 2}),
              (TRessourceExDynArray{RessourceExDe(G::ClasseEx, 4), RessourceExDe(G::ClasseEx, 2)}));
}

} // namespace
} // namespace genresressource_test
} // namespace zv
