// Course states and the small enumerations of a course: priorities, ranks, texts, the states of
// files before 10; occurrences; the weekly values.

#include "model/courses/etatcours.h"
#include "model/courses/valeurshebdomadaires.h"

#include "foundation/errors/exception.h"

#include <gtest/gtest.h>

namespace zv {
namespace etatcours_test {

using E = TypeEtatCours;

TEST(EtatCours, EtatPrioritaire) {
    const struct {
        E A, B, Resultat;
    } cas[] = {
        {E::Pose, E::APoser, E::APoser},        {E::Impose, E::NonPlacable, E::Impose},
        {E::EnEchec, E::APoser, E::EnEchec},    {E::TjsPose, E::Impose, E::TjsPose},
        {E::Pose, E::TjsPose, E::Pose},         {E::NonPlacable, E::NonPlacable, E::NonPlacable},
        {E::APoser, E::EnEchec, E::EnEchec},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.A) * 10 + int(c.B));
        EXPECT_EQ(EtatPrioritaire(c.A, c.B), c.Resultat);
    }
}

TEST(EtatCours, EtatDUnCoursPereDepuisSesFils) {
    const auto etatPere = [](std::initializer_list<E> AFils) {
        E etat = E::NonPlacable;
        for (E fils : AFils)
            etat = EtatPrioritaire(etat, fils);
        return etat;
    };
    EXPECT_EQ(etatPere({E::NonPlacable, E::NonPlacable}), E::NonPlacable);
    EXPECT_EQ(etatPere({E::Impose, E::Pose, E::TjsPose}), E::Pose);
    EXPECT_EQ(etatPere({E::Pose, E::EnEchec, E::APoser}), E::EnEchec);
}

TEST(EtatCours, RangsEtLibelles) {
    EXPECT_EQ(RangEtatCours(E::Pose), 1);
    EXPECT_EQ(RangEtatCours(E::Impose), 6);
    EXPECT_EQ(RangEtatCours(E(6)), 0);
    for (int32_t rang = 1; rang <= 6; ++rang)
        EXPECT_EQ(RangEtatCours(EtatCoursDeRang(rang)), rang);
    EXPECT_EQ(EtatCoursDeRang(7), E::NonPlacable);
    EXPECT_EQ(EtatCoursDeRang(0), E::NonPlacable);
    EXPECT_EQ(LibelleEtatCours(E::TjsPose), QStringLiteral("Non dépositionnable"));
    EXPECT_EQ(LibelleEtatCours(E::NonPlacable), QStringLiteral("Non plaçable"));
    EXPECT_EQ(LibelleEtatCours(E(9)), QString());
}

TEST(EtatCours, TextesIdentifiants) {
    QString texte;
    IdentifiantDeEtatCours(E::TjsPose, texte);
    EXPECT_EQ(texte, QStringLiteral("Toujours posé"));
    IdentifiantDeEtatCours(E::APoser, texte);
    EXPECT_EQ(texte, QStringLiteral("APoser"));
    IdentifiantDeEtatCours(E(6), texte);
    EXPECT_EQ(texte, QStringLiteral("APoser")) << "out of range: left as it was";
    IdentifiantDeParenteCours(TypeParenteCours::CoursFils, texte);
    EXPECT_EQ(texte, QStringLiteral("CoursFils"));
    IdentifiantDeRaisonEchec(TypeRaisonEchec::TropDeCoursMemeMatiere, texte);
    EXPECT_EQ(texte, QStringLiteral("TropDeCoursMemeMatiere"));
    IdentifiantDeStatusExportationTirosco(TypeStatusExportationTirosco(4), texte);
    EXPECT_EQ(texte, QStringLiteral("TropDeCoursMemeMatiere"));
    EXPECT_EQ(TexteDeCompactabilite({TypeGenreCompactabilite::NonEvaluable, TypeGenreCompactabilite::NonIdentique}),
              QStringLiteral("NonIdentique, NonEvaluable"));
    EXPECT_EQ(TexteDeCompactabilite({}), QString());
}

TEST(EtatCours, EtatsDesFichiersAvant10) {
    using A = TypeEtatCoursAvant_10_0_0;
    EXPECT_EQ(EtatCoursDepuisAvant_10_0_0(A::_Pose), E::Pose);
    EXPECT_EQ(EtatCoursDepuisAvant_10_0_0(A::_EnEchec), E::EnEchec);
    EXPECT_EQ(EtatCoursDepuisAvant_10_0_0(A::_Impose), E::Impose);
    EXPECT_EQ(EtatCoursDepuisAvant_10_0_0(A::_APoser), E::APoser);
    EXPECT_EQ(EtatCoursDepuisAvant_10_0_0(A::_NonPlacable), E::NonPlacable);
    EXPECT_EQ(EtatCoursDepuisAvant_10_0_0(A(7)), E::NonPlacable);
}

TEST(Seance, EnsembleOrdonneParCoursPuisSemaine) {
    TypeEnsembleSeance seances;
    EXPECT_TRUE(seances.Add({5, 2}));
    EXPECT_TRUE(seances.Add({3, 2}));
    EXPECT_TRUE(seances.Add({9, 1}));
    EXPECT_FALSE(seances.Add({5, 2})) << "the same occurrence twice";
    EXPECT_EQ(seances.Items(), (QList<TypeSeance>{{9, 1}, {3, 2}, {5, 2}}));
    EXPECT_TRUE(seances.Contains({3, 2}));
    TypeSeance s{40, 7};
    s.Init();
    EXPECT_EQ(s, (TypeSeance{1, 0}));
}

TEST(EnsemblesParSemaine, ViderVideChaqueSemaine) {
    TypeEnsemblesParSemaine ensembles;
    ensembles[0].Add(3);
    ensembles[51].Add(4);
    ViderEnsemblesParSemaine(ensembles);
    for (const TypeEnsembleInteger& e : ensembles)
        EXPECT_EQ(e.Count(), 0);
}

TEST(ValeursHebdomadaires, RemplirVideLesAutresSemaines) {
    TypeFixedArrayOfValeurHebdomadaire valeurs;
    valeurs.SetValeur(30, 7);
    valeurs.Remplir(200, TypeDomaine{1, 2, 52});
    EXPECT_EQ(valeurs.GetValeur(1), 200);
    EXPECT_EQ(valeurs.GetValeur(52), 200);
    EXPECT_EQ(valeurs.GetValeur(30), 0);
    valeurs.Vider();
    EXPECT_EQ(valeurs.GetValeur(2), 0);
    EXPECT_THROW(valeurs.GetValeur(0), Exception);
    EXPECT_THROW(valeurs.SetValeur(53, 1), Exception);
}

} // namespace etatcours_test
} // namespace zv
