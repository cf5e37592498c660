// The stored web publication settings: the default tree of every base and how it is kept up to
// date, the stored row, the move of hour places to a new grid and the SQL description.

#include "model/publication/testsupportpublication.h"

#include "foundation/errors/resultat.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace netpublication_test {
namespace {

using T = TypeHttpVariable;
using test::TOctets;

// Every node of the default tree, found level by level; the numbers in tree order.
TCardinalDynArray NoeudsDeLArbre(const TXiPublicationSurInternet& AXi) {
    TCardinalDynArray numeros;
    QList<uint32_t> peres;
    for (const TypeNoeudParDefaut& n : ArbrePublicationParDefaut()) {
        const uint32_t pere = n.Profondeur == 0 ? 0 : peres.value(n.Profondeur - 1);
        const uint32_t numero = AXi.NumeroDeNoeud(pere, n.Nom, n.Indice);
        numeros.append(numero);
        if (n.Type == T::TypeHttpCategorie) {
            peres.resize(n.Profondeur + 1);
            peres[n.Profondeur] = AXi.IdentDepuisNumero(numero);
        }
    }
    return numeros;
}

uint32_t Chemin(const TXiPublicationSurInternet& AXi, std::initializer_list<std::pair<const char*, uint32_t>> AChemin) {
    uint32_t pere = 0;
    uint32_t numero = 0;
    for (const auto& [nom, indice] : AChemin) {
        numero = AXi.NumeroDeNoeud(pere, QString::fromUtf8(nom), indice);
        pere = AXi.IdentDepuisNumero(numero);
    }
    return numero;
}

void AppliquerGestionnaire(test::TBasePublicationEssai& ABase, bool ALectureSeule) {
    ABase.Xi().AppliquerArticlesInitiaux(&TXiPublicationSurInternet::Classe(), ALectureSeule);
}

TEST(NetPublication, UneNouvelleBaseTientExactementLArbreParDefaut) {
    test::TBasePublicationEssai base;
    const TXiPublicationSurInternet& xi = *base.Xi().XiPublicationSurInternet;
    const QList<TypeNoeudParDefaut>& arbre = ArbrePublicationParDefaut();
    const TCardinalDynArray numeros = NoeudsDeLArbre(xi);
    ASSERT_EQ(xi.NbArticles(), arbre.size());
    for (qsizetype i = 0; i < arbre.size(); ++i) {
        const TypePublicationSurInternet* noeud = xi.ArticleDeNumero(numeros[i], cAbsentNil);
        ASSERT_NE(noeud, nullptr) << arbre[i].Nom.toStdString() << "[" << arbre[i].Indice << "]";
        EXPECT_EQ(noeud->TypeVariable, arbre[i].Type) << arbre[i].Nom.toStdString();
        EXPECT_EQ(noeud->Publie, arbre[i].Publie) << arbre[i].Nom.toStdString();
        EXPECT_FALSE(noeud->Modifie);
        if (arbre[i].ValeurDeBase == TypeValeurDeBase::Aucune) {
            EXPECT_EQ(noeud->Valeur, arbre[i].Valeur) << arbre[i].Nom.toStdString();
        }
        EXPECT_EQ(noeud->ValeurParDefaut, noeud->Valeur);
    }
    // A few settings read as the publication reads them.
    EXPECT_EQ(xi.LongueurMotDePasse(), 8u);
    EXPECT_EQ(xi.NumeroGenreRechercheEspace0(), 1u);
    EXPECT_EQ(xi.NumeroGenreRechercheEspace1(), 3u);
    EXPECT_EQ(xi.ValeurChaine(xi.IdentDeCategorie(0, QStringLiteral("Divers"), 0), QStringLiteral("NomEtablissement"), 0),
              TXiEtablissement::NomParDefaut());
    EXPECT_EQ(xi.ValeurDeVariable(T::TypeHttpColor, xi.IdentEspace(13), QStringLiteral("CouleurPersonnalisee"), 0),
              QStringLiteral("#CBA1E5"));
    const TypePublicationSurInternet& onglet = xi.ArticleExistant(Chemin(xi, {{"Espace", 2}, {"Onglet", 4}}));
    EXPECT_FALSE(onglet.Publie);
    EXPECT_EQ(xi.ValeurChaine(onglet.Ident, QStringLiteral("Libelle"), 0), QStringLiteral("Étudiants"));
    EXPECT_FALSE(xi.ArticleExistant(Chemin(xi, {{"Espace", 2}, {"Onglet", 4}, {"MotDePasse", 0}})).Publie);
    EXPECT_EQ(xi.ArticleExistant(Chemin(xi, {{"Ressource", 7}, {"Affichage", 3}, {"Genre", 0}})).Publie, false);
    EXPECT_EQ(xi.ArticleExistant(Chemin(xi, {{"Ressource", 1}, {"Contenus", 0}, {"Genre", 2}, {"Position", 0}})).Valeur,
              QStringLiteral("3"));
    EXPECT_EQ(Chemin(xi, {{"Ressource", 2}, {"Recherche", 0}}), 0u);
    EXPECT_EQ(xi.ArticleExistant(Chemin(xi, {{"Ressource", 3}, {"Affichage", 3}, {"NombreGenresEditable", 0}})).Valeur,
              QStringLiteral("8"));
    // The hours shown come from the labels of the grid: a new base shows every whole hour.
    const QString horaires = xi.ArticleExistant(Chemin(xi, {{"PlanningGeneral", 0}, {"HorairesGrille", 0}})).Valeur;
    TypeEnsembleCardinal places;
    ASSERT_TRUE(THttpChaine::StringToEnsembleCardinal(horaires, places)) << horaires.toStdString();
    EXPECT_EQ(places.Count(), base.Xi().LibellesHeure.PlacesVisibles(vlEcranQrx).size());
}

TEST(NetPublication, ChaqueLectureRafraichitLesValeursNonModifiees) {
    test::TBasePublicationEssai base;
    TXiPublicationSurInternet& xi = *base.Xi().XiPublicationSurInternet;
    const uint32_t theme = Chemin(xi, {{"Espace", 0}, {"Theme", 0}});
    const uint32_t longueur = Chemin(xi, {{"Espace", 0}, {"LongueurMotDePasse", 0}});
    TypePublicationSurInternet n = xi.ArticleExistant(theme);
    n.Valeur = QStringLiteral("3");
    n.Publie = false;
    n.Modifie = true;
    xi.ModifierArticle(theme, n);
    n = xi.ArticleExistant(longueur);
    n.Valeur = QStringLiteral("12");
    n.Publie = false;
    xi.ModifierArticle(longueur, n);
    // Rows outside the tree: an unknown root with a child, a known name under another parent, and
    // a known name with another index.
    const auto ajouter = [&](uint32_t APere, const char* ANom, uint32_t AIndice, T AType) {
        TypePublicationSurInternet r;
        r.IdentPere = APere;
        r.Nom = QString::fromLatin1(ANom);
        r.Indice = AIndice;
        r.TypeVariable = AType;
        return xi.IdentDepuisNumero(xi.Ajouter(r));
    };
    const uint32_t inconnu = ajouter(0, "Inconnu", 0, T::TypeHttpCategorie);
    ajouter(inconnu, "Enfant", 0, T::TypeHttpString);
    ajouter(xi.IdentEspace(1), "LongueurMotDePasse", 0, T::TypeHttpCardinal);
    ajouter(0, "Divers", 3, T::TypeHttpCategorie);
    const int32_t avecHorsArbre = xi.NbArticles();

    // Read-only: nothing changes.
    AppliquerGestionnaire(base, true);
    EXPECT_EQ(xi.NbArticles(), avecHorsArbre);
    EXPECT_EQ(xi.ArticleExistant(longueur).Valeur, QStringLiteral("12"));

    AppliquerGestionnaire(base, false);
    EXPECT_EQ(xi.NbArticles(), ArbrePublicationParDefaut().size());
    EXPECT_EQ(xi.NumeroDeNoeud(0, QStringLiteral("Inconnu"), 0), 0u);
    EXPECT_EQ(xi.NumeroDeNoeud(xi.IdentEspace(1), QStringLiteral("LongueurMotDePasse"), 0), 0u);
    EXPECT_EQ(xi.NumeroDeNoeud(0, QStringLiteral("Divers"), 3), 0u);
    EXPECT_EQ(xi.ArticleExistant(theme).Valeur, QStringLiteral("3"));
    EXPECT_FALSE(xi.ArticleExistant(theme).Publie);
    EXPECT_TRUE(xi.ArticleExistant(theme).Modifie);
    EXPECT_EQ(xi.ArticleExistant(longueur).Valeur, QStringLiteral("8"));
    EXPECT_TRUE(xi.ArticleExistant(longueur).Publie);
}

TEST(NetPublication, UnNoeudDUnAutreTypeEstRemplace) {
    test::TBasePublicationEssai base;
    TXiPublicationSurInternet& xi = *base.Xi().XiPublicationSurInternet;
    const uint32_t longueur = Chemin(xi, {{"Espace", 0}, {"LongueurMotDePasse", 0}});
    TypePublicationSurInternet n = xi.ArticleExistant(longueur);
    n.TypeVariable = T::TypeHttpString;
    n.Valeur = QStringLiteral("huit");
    xi.ModifierArticle(longueur, n);
    AppliquerGestionnaire(base, false);
    // Deleted as outside the tree; the next run creates it with its kind.
    EXPECT_EQ(xi.LongueurMotDePasse(), 0u);
    AppliquerGestionnaire(base, false);
    EXPECT_EQ(xi.LongueurMotDePasse(), 8u);
    EXPECT_EQ(xi.NbArticles(), ArbrePublicationParDefaut().size());
}

TEST(NetPublication, UnFichierEcritSeRelitAvecSesModifications) {
    test::TBasePublicationEssai source;
    TXiPublicationSurInternet& xi = *source.Xi().XiPublicationSurInternet;
    const uint32_t theme = Chemin(xi, {{"Espace", 0}, {"Theme", 0}});
    TypePublicationSurInternet n = xi.ArticleExistant(theme);
    n.Valeur = QStringLiteral("2");
    n.Modifie = true;
    xi.ModifierArticle(theme, n);
    const uint32_t aide = Chemin(xi, {{"Espace", 0}, {"PublierAide", 0}});
    n = xi.ArticleExistant(aide);
    n.Valeur = QStringLiteral("false");
    xi.ModifierArticle(aide, n);
    const QString nom = source.Chemin(QStringLiteral("publication.zvn"));
    source.Base().Creer(nom);
    source.Base().FermerBase();

    test::TBasePublicationEssai relue;
    relue.Base().LireBaseDepuisFichiers(nom);
    EXPECT_EQ(relue.Base().DernierResultatLecture(), nullptr)
        << FormaterResultatAvecDetails(relue.Base().DernierResultatLecture().get()).toStdString();
    const TXiPublicationSurInternet& lue = *relue.Xi().XiPublicationSurInternet;
    EXPECT_EQ(lue.NbArticles(), ArbrePublicationParDefaut().size());
    EXPECT_EQ(lue.ArticleExistant(Chemin(lue, {{"Espace", 0}, {"Theme", 0}})).Valeur, QStringLiteral("2"));
    EXPECT_EQ(lue.ArticleExistant(Chemin(lue, {{"Espace", 0}, {"PublierAide", 0}})).Valeur, QStringLiteral("true"));
}

TEST(NetPublication, LigneStockeeEtHorairesSurUneNouvelleGrille) {
    test::TBasePublicationEssai base;
    TXiPublicationSurInternet& xi = *base.Xi().XiPublicationSurInternet;
    const uint32_t grille = Chemin(xi, {{"PlanningGeneral", 0}, {"HorairesGrille", 0}});
    const uint32_t pere = xi.ArticleExistant(grille).IdentPere;
    TypePublicationSurInternet n = xi.ArticleExistant(grille);
    n.Valeur = QStringLiteral("[5,45]");
    n.Modifie = true;
    xi.ModifierArticle(grille, n);
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(base.Table("PUBLICATIONSURINTERNET"), grille, erreur).toHex(),
              TOctets().Ligne()
                  .Cardinal(n.Ident)
                  .Cardinal(pere)
                  .Chaine(QStringLiteral("HorairesGrille"))
                  .Cardinal(11)
                  .Cardinal(0)
                  .Chaine(QStringLiteral("[5,45]"))
                  .Chaine(n.ValeurParDefaut)
                  .Octet(0)
                  .Octet(1)
                  .Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // A grid of 4 places an hour and 40 a day becomes one of 2 places an hour.
    TParametresTemps& temps = base.Xi().Temps;
    TypeValeursTemps ancienne;
    ancienne.PlacesParHeure = 4;
    ancienne.HeuresParJour = 10;
    temps.InitialiserTemps(ancienne);
    auto* conversion = new TGestionConversionGrilleHoraire(&temps, temps.JoursOuvres().GetValeur(), 10, 20);
    conversion->AffecterDonneesLues();
    conversion->AffecterDonneesChoisies();
    base.Xi().AjouterObjet(conversion, true);
    ASSERT_EQ(temps.PlacesParHeure(), 2);
    TypePublicationSurInternet essai;
    essai.Nom = QStringLiteral("Essai");
    const uint32_t categorie = xi.IdentDepuisNumero(xi.Ajouter(essai));
    const auto ligne = [&](uint32_t AIdent, const char* ANom, const char* AValeur) {
        return TOctets().Ligne()
            .Cardinal(AIdent)
            .Cardinal(categorie)
            .Chaine(QString::fromLatin1(ANom))
            .Cardinal(11)
            .Cardinal(0)
            .Chaine(QString::fromLatin1(AValeur))
            .Chaine(QStringLiteral("[]"))
            .Octet(0)
            .Octet(1)
            .Octets;
    };
    test::LireLigne(base.Table("PUBLICATIONSURINTERNET"), ligne(90000, "HorairesGrille", "[5,45]"), erreur);
    test::LireLigne(base.Table("PUBLICATIONSURINTERNET"), ligne(90001, "SequencesGrille", "[5,45]"), erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    EXPECT_EQ(xi.ArticleExistant(xi.NumeroDepuisIdent(90000)).Valeur, QStringLiteral("[2]"));
    // Only the hour places move.
    EXPECT_EQ(xi.ArticleExistant(xi.NumeroDepuisIdent(90001)).Valeur, QStringLiteral("[5,45]"));
    EXPECT_EQ(ConvertirHorairesPublication(QStringLiteral("[0..7]"), 40, 4, 2), QStringLiteral("[0..3]"));
}

TEST(NetPublication, LesAnciensModesDAffichageDeviennentDesParametres) {
    test::TBasePublicationEssai base;
    TXiPublicationSurInternet& xi = *base.Xi().XiPublicationSurInternet;
    const uint32_t genre = Chemin(xi, {{"Ressource", 0}, {"Affichage", 2}, {"Genre", 1}});
    TypePublicationSurInternet mode;
    mode.IdentPere = xi.IdentDepuisNumero(genre);
    mode.Nom = QStringLiteral("ModeAffichage");
    mode.TypeVariable = T::TypeHttpEnsemble;
    mode.Valeur = QStringLiteral("101");
    mode.Modifie = true;
    xi.Ajouter(mode);
    // The same under a genre whose mode was never changed.
    const uint32_t autre = Chemin(xi, {{"Ressource", 0}, {"Affichage", 2}, {"Genre", 2}});
    mode.IdentPere = xi.IdentDepuisNumero(autre);
    mode.Modifie = false;
    xi.Ajouter(mode);

    TSourcesPublication sources;
    const Ref<IGestionnaireArticlesInitiaux> ancien = Creer<TGestionnaireArticlesInitiauxPublicationSurInternet>(
        &xi, TypeVersion::Create({9, 5, 0}), sources);
    ancien->CreerArticlesObligatoires(false);
    const auto parametre = [&](uint32_t AGenre) {
        return xi.ValeurDeVariable(T::TypeHttpEnsembleCardinal, xi.IdentDepuisNumero(AGenre),
                                   QStringLiteral("ParametreAffichage"), 0);
    };
    EXPECT_EQ(parametre(genre), QStringLiteral("[2..3]"));
    EXPECT_EQ(parametre(autre), QStringLiteral("[4]"));
    EXPECT_EQ(xi.NumeroDeNoeud(xi.IdentDepuisNumero(genre), QStringLiteral("ModeAffichage"), 0), 0u);
    // Without a base value the establishment gets the default name.
    EXPECT_EQ(xi.ValeurChaine(xi.IdentDeCategorie(0, QStringLiteral("Divers"), 0), QStringLiteral("NomEtablissement"), 0),
              TXiEtablissement::NomParDefaut());
}

TEST(NetPublication, LaDescriptionSqlSeChargeDansSqlite) {
    test::TBasePublicationEssai base;
    TXiPublicationSurInternet& xi = *base.Xi().XiPublicationSurInternet;
    for (const T type : {T::TypeHttpAlignment_Inutilise, T::TypeHttpIP}) {
        TypePublicationSurInternet r;
        r.Nom = QStringLiteral("Essai");
        r.Indice = uint32_t(type);
        r.TypeVariable = type;
        xi.Ajouter(r);
    }
    std::vector<std::unique_ptr<TStructureTable>> tables;
    const QStringList instructions = test::ExporterSql(base.Base(), tables);
    const QString question = QStringLiteral(
        "SELECT P.NOM || '=' || COALESCE(P.TYPEVARIABLE, 'NULL') FROM ZVN_PUBLICATIONSURINTERNET P "
        "WHERE (P.NOM IN ('LongueurMotDePasse', 'Essai') AND COALESCE(P.IDENTPERE, 0) IN (0, (SELECT IDENT FROM "
        "ZVN_PUBLICATIONSURINTERNET WHERE NOM = 'Espace' AND INDICE = 0 AND IDENTPERE IS NULL))) "
        "OR (P.NOM = 'ParametreAffichage' AND P.IDENT = (SELECT MIN(IDENT) FROM ZVN_PUBLICATIONSURINTERNET WHERE "
        "NOM = 'ParametreAffichage')) ORDER BY P.IDENT");
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(instructions, {question});
    EXPECT_EQ(resultat.Erreurs, QString());
    EXPECT_EQ(resultat.Sortie,
              QStringLiteral("LongueurMotDePasse=TypeHttpCardinal\nParametreAffichage=TypeHttpChampsDeBits\nEssai=\nEssai="))
        << resultat.Sortie.toStdString();
    EXPECT_TRUE(instructions.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("CREATE UNIQUE INDEX IX_ZVN_PUBLICATIONSURINTERNET ON "
                                             "ZVN_PUBLICATIONSURINTERNET (NOM, IDENTPERE, INDICE)")));
}

} // namespace
} // namespace netpublication_test
} // namespace zv
