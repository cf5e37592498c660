// Information panels, their items and resources in memory and in the file.

#include "model/publication/testsupportpublication.h"

#include "foundation/errors/resultat.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace panneaux_test {
namespace {

using test::TOctets;
using G = TypeGenreAffichePanneau;

uint32_t Panneau(test::TBasePublicationEssai& ABase, const char* ANom) {
    TypePanneauLumineux p;
    ABase.Xi().XiPanneauLumineux->InitialiserArticle(p);
    p.Nom = QString::fromUtf8(ANom);
    return ABase.Xi().XiPanneauLumineux->Ajouter(p);
}

TEST(Panneaux, UnNouveauPanneau) {
    for (const auto& [placesParHeure, attendu] : {std::pair{2, 6}, std::pair{4, 12}}) {
        test::TBasePublicationEssai base;
        TypeValeursTemps valeurs;
        valeurs.PlacesParHeure = placesParHeure;
        base.Xi().Temps.InitialiserTemps(valeurs);
        TypePanneauLumineux p;
        base.Xi().XiPanneauLumineux->InitialiserArticle(p);
        EXPECT_EQ(p.NombreHeureAffiche, attendu);
        EXPECT_EQ(p.IntervalleDefilement, 120);
        EXPECT_TRUE(p.NaturedesCours == TypeEnsembleNatureCours{TypeNatureCours::nc_Cours});
        EXPECT_EQ(p.NomPage, QStringLiteral("<<Date>> <<Heure>>"));
        EXPECT_EQ(p.Theme, TypeTheme::Souris);
        EXPECT_EQ(p.JeuxPolice, TypeJeuxCouleurPolice::jcp_TexteClairFondFonce);
        EXPECT_EQ(p.CoefPolice, 100);
        EXPECT_FALSE(p.MemoAffiche);
        EXPECT_TRUE(p.EstPublie);
    }
}

TEST(Panneaux, InformationsEtRessourcesDUnPanneau) {
    test::TBasePublicationEssai base;
    TXiInfoAfficheePanneauLumineux& infos = *base.Xi().XiInfoAfficheePanneauLumineux;
    TXiRelationPanneauLumineuxRessource& relations = *base.Xi().XiRelationPanneauLumineuxRessource;
    const uint32_t hall = Panneau(base, "Hall");
    const uint32_t entree = Panneau(base, "Entrée");
    EXPECT_THROW(Panneau(base, "HALL"), Exception);
    EXPECT_EQ(base.Xi().XiPanneauLumineux->PanneauDeNom(QStringLiteral("hall")), hall);

    const auto info = [&](uint32_t APanneau, G AGenre, int32_t A1, int32_t A2) {
        return infos.Ajouter(TypeInfoAfficheePanneauLumineux{0, APanneau, AGenre, A1, A2, true});
    };
    const uint32_t salle = info(hall, G::gap_Salle, 2, 1);
    const uint32_t matiere = info(hall, G::gap_Matiere, 1, 2);
    const uint32_t code = info(hall, G::gap_MatiereCode, 1, 1);
    EXPECT_THROW(info(hall, G::gap_Salle, 5, 5), Exception);
    EXPECT_THROW(info(hall, G::gap_Site, 1, 2), Exception);
    EXPECT_NO_THROW(info(entree, G::gap_Salle, 2, 1));
    EXPECT_EQ(infos.InfoDe(hall, G::gap_Matiere), matiere);
    EXPECT_EQ(infos.InfoDe(hall, G::gap_Type), 0u);
    EXPECT_EQ(infos.InfosDePanneau(hall), (TCardinalDynArray{code, matiere, salle}));
    EXPECT_EQ(infos.InfosDePanneauAuNiveau1(hall, 1), (TCardinalDynArray{code, matiere}));
    EXPECT_TRUE(infos.InfosDePanneauAuNiveau1(hall, 3).isEmpty());

    const uint32_t ressource = base.Xi().XiRessource->Ajouter([&] {
        TypeRessource r;
        base.Xi().XiRessource->InitialiserRessourceDeGenre(r, TypeGenreRessource::Salle);
        r.Nom = QStringLiteral("101");
        return r;
    }());
    const uint32_t seule = base.Xi().XiRessource->Ajouter([&] {
        TypeRessource r;
        base.Xi().XiRessource->InitialiserRessourceDeGenre(r, TypeGenreRessource::Salle);
        r.Nom = QStringLiteral("102");
        return r;
    }());
    const uint32_t r1 = relations.Ajouter(TypeRelationPanneauLumineuxRessource{0, ressource, entree});
    const uint32_t r2 = relations.Ajouter(TypeRelationPanneauLumineuxRessource{0, ressource, hall});
    EXPECT_THROW(relations.Ajouter(TypeRelationPanneauLumineuxRessource{0, ressource, hall}), Exception);
    EXPECT_EQ(relations.RelationDe(hall, ressource), r2);
    EXPECT_EQ(relations.RelationDe(hall, seule), 0u);
    EXPECT_EQ(relations.RelationsDePanneau(entree), TCardinalDynArray{r1});
    EXPECT_EQ(relations.PanneauxDeRessource(ressource), (TCardinalDynArray{entree, hall}));
    EXPECT_TRUE(relations.PanneauxDeRessource(seule).isEmpty());
}

TEST(Panneaux, LignesStockees) {
    test::TBasePublicationEssai base;
    TypePanneauLumineux p;
    base.Xi().XiPanneauLumineux->InitialiserArticle(p);
    p.Nom = QStringLiteral("Hall");
    p.NaturedesCours = {};
    p.NomEtablissement = QStringLiteral("Lycée");
    const uint32_t hall = base.Xi().XiPanneauLumineux->Ajouter(p);
    const uint32_t ident = base.Xi().XiPanneauLumineux->IdentDepuisNumero(hall);
    const QByteArray ligne = TOctets().Ligne()
                                 .Cardinal(ident)
                                 .Chaine(QStringLiteral("Hall"))
                                 .Cardinal(6)
                                 .Cardinal(120)
                                 .Octet(0)
                                 .Cardinal(0)
                                 .Chaine(QStringLiteral("Lycée"))
                                 .Chaine(QStringLiteral("<<Date>> <<Heure>>"))
                                 .Octet(1)
                                 .Octet(1)
                                 .Cardinal(100)
                                 .Octet(0)
                                 .Octet(1)
                                 .Octets;
    Ref<IErreur> erreur;
    EXPECT_EQ(test::EcrireLigne(base.Table("PANNEAULUMINEUX"), hall, erreur).toHex(), ligne.toHex());
    const uint32_t info = base.Xi().XiInfoAfficheePanneauLumineux->Ajouter(
        TypeInfoAfficheePanneauLumineux{0, hall, G::gap_PublicPromotion, 3, -1, false});
    EXPECT_EQ(test::EcrireLigne(base.Table("INFOAFFICHEEPANNEAULUMINEUX"), info, erreur).toHex(),
              TOctets().Ligne().Cardinal(base.Xi().XiInfoAfficheePanneauLumineux->IdentDepuisNumero(info))
                  .Cardinal(ident).Octet(14).Cardinal(3).Cardinal(uint32_t(-1)).Octet(0).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // Read back as a second panel: unchanged, cancelled courses only.
    test::LireLigne(base.Table("PANNEAULUMINEUX"),
                    TOctets().Ligne().Cardinal(40).Chaine(QStringLiteral("Entrée")).Cardinal(4).Cardinal(15).Octet(2)
                        .Cardinal(0)
                        .Chaine(QString()).Chaine(QStringLiteral("x")).Octet(21).Octet(0).Cardinal(70).Octet(1).Octet(0)
                        .Octets,
                    erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const TypePanneauLumineux& lu =
        base.Xi().XiPanneauLumineux->ArticleExistant(base.Xi().XiPanneauLumineux->NumeroDepuisIdent(40));
    EXPECT_TRUE(lu.NaturedesCours == TypeEnsembleNatureCours{TypeNatureCours::nc_CoursAnnule});
    EXPECT_EQ(lu.Theme, TypeTheme::Azur);
    EXPECT_EQ(lu.CoefPolice, 70);
    EXPECT_TRUE(lu.MemoAffiche);
    // An item of a panel that is not in the file is an error.
    test::LireLigne(base.Table("INFOAFFICHEEPANNEAULUMINEUX"),
                    TOctets().Ligne().Cardinal(41).Cardinal(777).Octet(0).Cardinal(1).Cardinal(1).Octet(1)
                        .Octets, erreur);
    EXPECT_TRUE(test::MessageErreur(erreur).contains(QStringLiteral("IDENT = 777")));
}

} // namespace
} // namespace panneaux_test
} // namespace zv
