// Oral exams and their students in memory and in the file.

#include "model/publication/testsupportpublication.h"

#include "foundation/errors/resultat.h"
#include "stored/tables/testsupportlignes.h"

#include <gtest/gtest.h>

namespace zv {
namespace oraux_test {
namespace {

using test::TOctets;

struct TOrauxEssai {
    TOrauxEssai() {
        for (int i = 0; i < 3; ++i)
            Cours[i] = Base.AjouterCours([](TypeCours&) {});
        for (int i = 0; i < 3; ++i) {
            TypeEleve eleve;
            Base.Xi().XiEleve->InitialiserArticle(eleve);
            eleve.Nom = QStringLiteral("Élève %1").arg(i);
            Eleves[i] = Base.Xi().XiEleve->Ajouter(eleve);
        }
    }
    uint32_t Oral(uint32_t ACours, int32_t ADuree = 20) {
        TypeOral oral;
        oral.NumeroCours = ACours;
        oral.DureeOralParEleve = ADuree;
        oral.Repartition = TypeRepartitionOral::ro_aleatoire;
        oral.EstPublie = true;
        return Base.Xi().XiOral->Ajouter(oral);
    }
    uint32_t Passage(uint32_t AOral, uint32_t AEleve, int32_t AOrdre) {
        return Base.Xi().XiRelationOralEleve->Ajouter(TypeRelationOralEleve{0, AOral, AEleve, AOrdre});
    }
    test::TBasePublicationEssai Base;
    uint32_t Cours[3] = {};
    uint32_t Eleves[3] = {};
};

TEST(Oraux, LesOrauxDeCoursEtLeursProprietes) {
    TOrauxEssai e;
    TXiOral& oraux = *e.Base.Xi().XiOral;
    const uint32_t oral2 = e.Oral(e.Cours[2], 15);
    const uint32_t oral0 = e.Oral(e.Cours[0]);
    EXPECT_EQ(oraux.OralDeCours(e.Cours[2]), oral2);
    EXPECT_EQ(oraux.OralDeCours(e.Cours[1]), 0u);
    EXPECT_EQ(oraux.OrauxDeCours({e.Cours[2], e.Cours[1], e.Cours[0], 999, e.Cours[2]}),
              (TCardinalDynArray{std::min(oral0, oral2), std::max(oral0, oral2)}));
    EXPECT_EQ(oraux.CoursDesOraux({oral0, 999, oral2}), (TCardinalDynArray{e.Cours[0], 0, e.Cours[2]}));
    EXPECT_EQ(oraux.DureeOralParEleveDeOral(oral2), 15);
    EXPECT_EQ(oraux.RepartitionDeOral(oral2), TypeRepartitionOral::ro_aleatoire);
    EXPECT_EQ(oraux.RepartitionDeOral(999), TypeRepartitionOral::ro_alphabetique);
    EXPECT_TRUE(oraux.OralEstPublie(oral0));
    EXPECT_FALSE(oraux.OralEstPublie(999));
    // One oral per course, and an oral needs a course that exists.
    EXPECT_THROW(e.Oral(e.Cours[2]), Exception);
    EXPECT_THROW(e.Oral(999), Exception);
    // A course holding an oral stays.
    EXPECT_THROW(e.Base.Xi().XiCours->Supprimer(e.Cours[2]), Exception);
}

TEST(Oraux, LOrdreDePassageDesEleves) {
    TOrauxEssai e;
    TXiRelationOralEleve& passages = *e.Base.Xi().XiRelationOralEleve;
    const uint32_t oral = e.Oral(e.Cours[0]);
    const uint32_t autre = e.Oral(e.Cours[1]);
    const uint32_t deuxieme = e.Passage(oral, e.Eleves[0], 2);
    const uint32_t premier = e.Passage(oral, e.Eleves[1], 1);
    const uint32_t ailleurs = e.Passage(autre, e.Eleves[0], 1);
    EXPECT_EQ(passages.RelationsDeOral(oral), (TCardinalDynArray{premier, deuxieme}));
    EXPECT_EQ(passages.RelationOralEleveDe(oral, e.Eleves[1]), premier);
    EXPECT_EQ(passages.RelationOralEleveDe(oral, e.Eleves[2]), 0u);
    EXPECT_EQ(passages.RelationsOralDeEleve(e.Eleves[0]).size(), 2);
    EXPECT_TRUE(passages.RelationsOralDeEleve(e.Eleves[0]).contains(ailleurs));
    EXPECT_EQ(passages.OrdreDeEleveDansOral(oral, e.Eleves[0]), 2);
    EXPECT_EQ(passages.OrdreDeEleveDansOral(oral, e.Eleves[2]), 0);

    // The rank of another student of the same oral, or a student twice, is refused.
    EXPECT_THROW(e.Passage(oral, e.Eleves[2], 1), Exception);
    EXPECT_THROW(e.Passage(oral, e.Eleves[0], 5), Exception);
    TypeRelationOralEleve r = passages.ArticleExistant(deuxieme);
    r.NumeroOrdreOral = 1;
    EXPECT_THROW(passages.ModifierArticle(deuxieme, r), Exception);
    EXPECT_NO_THROW(e.Passage(autre, e.Eleves[2], 2));
    // A student still in an oral stays.
    EXPECT_THROW(e.Base.Xi().XiEleve->Supprimer(e.Eleves[1]), Exception);
}

TEST(Oraux, LignesStockees) {
    TOrauxEssai e;
    const uint32_t oral = e.Oral(e.Cours[1], 25);
    const uint32_t identCours = e.Base.Xi().XiCours->IdentDepuisNumero(e.Cours[1]);
    const uint32_t identOral = e.Base.Xi().XiOral->IdentDepuisNumero(oral);
    Ref<IErreur> erreur;
    // The letter template comes third in the file.
    EXPECT_EQ(test::EcrireLigne(e.Base.Table("ORAL"), oral, erreur).toHex(),
              TOctets().Ligne().Cardinal(identOral).Cardinal(identCours).Cardinal(0).Cardinal(25).Octet(1).Octet(1)
                  .Octets.toHex());
    const uint32_t passage = e.Passage(oral, e.Eleves[2], 4);
    const uint32_t identEleve = e.Base.Xi().XiEleve->IdentDepuisNumero(e.Eleves[2]);
    EXPECT_EQ(test::EcrireLigne(e.Base.Table("RELATIONORALELEVE"), passage, erreur).toHex(),
              TOctets().Ligne().Cardinal(e.Base.Xi().XiRelationOralEleve->IdentDepuisNumero(passage))
                  .Cardinal(identOral).Cardinal(identEleve).Cardinal(4).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // Neither a course nor a letter: read without error, written back with both 0.
    test::LireLigne(e.Base.Table("ORAL"), TOctets().Ligne().Cardinal(50).Cardinal(0).Cardinal(0).Cardinal(10).Octet(0)
                                              .Octet(0).Octets,
                    erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    const uint32_t sansCours = e.Base.Xi().XiOral->NumeroDepuisIdent(50);
    ASSERT_NE(sansCours, 0u);
    EXPECT_EQ(e.Base.Xi().XiOral->ArticleExistant(sansCours).NumeroCours, 0u);
    EXPECT_EQ(e.Base.Xi().XiOral->ArticleExistant(sansCours).NumeroLettreType, 0u);
    EXPECT_EQ(test::EcrireLigne(e.Base.Table("ORAL"), sansCours, erreur).toHex(),
              TOctets().Ligne().Cardinal(50).Cardinal(0).Cardinal(0).Cardinal(10).Octet(0).Octet(0).Octets.toHex());
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();

    // A student row without oral reads; without student it is an error.
    test::LireLigne(e.Base.Table("RELATIONORALELEVE"),
                    TOctets().Ligne().Cardinal(60).Cardinal(0).Cardinal(identEleve).Cardinal(1).Octets, erreur);
    EXPECT_EQ(erreur, nullptr) << test::MessageErreur(erreur).toStdString();
    test::LireLigne(e.Base.Table("RELATIONORALELEVE"),
                    TOctets().Ligne().Cardinal(61).Cardinal(identOral).Cardinal(0).Cardinal(2).Octets, erreur);
    EXPECT_NE(erreur, nullptr);
}

TEST(Oraux, UnFichier11NaPasDOraux) {
    TOrauxEssai e;
    e.Oral(e.Cours[0]);
    e.Base.Base().SetVersionFichier(TypeVersion::Create({11, 5, 0, 0}), true);
    EXPECT_EQ(e.Base.Base().GetNetTableParNom(QStringLiteral("ORAL")), nullptr);
    EXPECT_EQ(e.Base.Base().GetNetTableParNom(QStringLiteral("RELATIONORALELEVE")), nullptr);
    EXPECT_NE(e.Base.Base().GetNetTableParNom(QStringLiteral("PANNEAULUMINEUX")), nullptr);
    e.Base.Base().SetVersionFichier(TypeVersion::Create({10, 5, 0, 0}), true);
    EXPECT_EQ(e.Base.Base().GetNetTableParNom(QStringLiteral("PANNEAULUMINEUX")), nullptr);
    EXPECT_EQ(e.Base.Base().GetNetTableParNom(QStringLiteral("PANNEAULUMINEUXRESSOURCE")), nullptr);
}

} // namespace
} // namespace oraux_test
} // namespace zv
