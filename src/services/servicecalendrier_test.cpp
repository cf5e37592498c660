// The calendar services: default periods, one default calendar, deletion refused while a calendar
// is used, copies with the source's periods; grading calendars with their halves of the year and
// the example calendars; historical grading calendars removed with their periods.

#include "services/servicecalendrier.h"

#include "foundation/core/testsupport.h"
#include "model/calendars/calendriers.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/historiquenotation.h"
#include "model/parameters/parametrestemps.h"
#include "services/testsupportperiodes.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicecalendrier_test {
namespace {

using test::MessageDe;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class ServiceCalendrier : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        CreerService<test::TServicePeriodeEssai>(&FBase.FProxies, &Xi());
        CreerService<test::TServicePeriodeNotationEssai>(&FBase.FProxies, &Xi());
        CreerService<test::TServicePeriodeNotationHistoriqueEssai>(&FBase.FProxies, &Xi());
        CreerService<TServiceCalendrier>(&FBase.FProxies, nullptr, &Xi());
        CreerService<TServiceCalendrierNotation>(&FBase.FProxies, nullptr, &Xi());
        CreerService<TServiceCalendrierNotationHistorique>(&FBase.FProxies, nullptr, &Xi());
        FCalendriers = FBase.FProxies.GetService<IServiceCalendrier>();
        FNotation = FBase.FProxies.GetService<IServiceCalendrierNotation>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    uint32_t Calendrier(const QString& ALibelle, bool AParDefaut = false, uint32_t AModele = 0) {
        uint32_t numero = 0;
        FCalendriers->Creer(ALibelle, AModele, AParDefaut, numero);
        return numero;
    }
    // "label weeks order colour" of each period of the calendar, by rank.
    QStringList Periodes(uint32_t ACalendrier) {
        QStringList periodes;
        for (const uint32_t p : Xi().XiPeriode->PeriodesDeCalendrier(ACalendrier)) {
            const TypePeriode& periode = Xi().XiPeriode->ArticleExistant(p);
            periodes << QStringLiteral("%1 %2 %3 %4")
                            .arg(periode.Libelle, periode.Domaine.ToString())
                            .arg(periode.Ordre)
                            .arg(periode.Couleur, 6, 16, QLatin1Char('0'));
        }
        return periodes;
    }
    int32_t NombreParDefaut() {
        int32_t nombre = 0;
        for (const uint32_t c : TypeParcoursNumerosXi(Xi().XiCalendrier))
            nombre += Xi().XiCalendrier->ArticleExistant(c).EstParDefaut;
        return nombre;
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceCalendrier> FCalendriers;
    Ref<IServiceCalendrierNotation> FNotation;
};

TEST_F(ServiceCalendrier, ANewCalendarGetsTheThreeDefaultPeriodsAndNotItsModels) {
    const QStringList attendues = {QStringLiteral("Semestre 1 %1 1 b5f3b5").arg(TypeDomaine({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}).ToString()),
                                   QStringLiteral("Semestre 2 %1 2 ffcc99").arg(TypeDomaine({19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}).ToString())};
    const uint32_t c = Calendrier(QStringLiteral("Année"), true);
    const QStringList periodes = Periodes(c);
    ASSERT_EQ(periodes.size(), 3);
    EXPECT_EQ(periodes[0], attendues[0]);
    EXPECT_EQ(periodes[1], attendues[1]);
    TypeDomaine complet;
    complet.AjouterIntervalle(1, 15);
    complet.AjouterIntervalle(19, 33);
    EXPECT_EQ(periodes[2], QStringLiteral("Année complète %1 3 ffff99").arg(complet.ToString()));

    // A copy of a model: its owner, not its periods.
    const uint32_t copie = Xi().XiCopieUtilisateur->Ajouter(TypeCopieUtilisateur{0, 0, QStringLiteral("Durand"), QString(), 0});
    FCalendriers->ModifierProprietaire(c, copie);
    uint32_t p = 0;
    FBase.FProxies.GetService<IServicePeriode>()->Creer(QStringLiteral("Autre"), c, TypeDomaine({40}), 4, p);
    const uint32_t d = Calendrier(QStringLiteral("Copie"), false, c);
    EXPECT_EQ(Xi().XiCalendrier->ArticleExistant(d).Proprietaire, copie);
    EXPECT_FALSE(Xi().XiCalendrier->ArticleExistant(d).EstParDefaut);
    EXPECT_EQ(Periodes(d).size(), 3);
    EXPECT_EQ(MessageDe([&] { Calendrier(QString()); }), TResultatBaseContexteIncorrect().GetMessage());
}

TEST_F(ServiceCalendrier, OnlyOneDefaultCalendarEverAndItIsChangedByDesignatingTheNewOne) {
    ASSERT_EQ(Xi().XiCalendrier->NbArticles(), 0);
    const uint32_t a = Calendrier(QStringLiteral("A"), true); // an empty table takes a default one
    const int32_t avant = Xi().XiCalendrier->NbArticles();
    EXPECT_EQ(MessageDe([&] { Calendrier(QStringLiteral("B"), true); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Xi().XiCalendrier->NbArticles(), avant);
    const uint32_t b = Calendrier(QStringLiteral("B"));

    TypeCalendrier changement = Xi().XiCalendrier->ArticleExistant(b);
    changement.EstParDefaut = true;
    changement.Libelle = QStringLiteral("B2");
    FCalendriers->Modifier(b, changement);
    EXPECT_EQ(Xi().XiCalendrier->ArticleExistant(b).Libelle, QStringLiteral("B2"));
    EXPECT_FALSE(Xi().XiCalendrier->ArticleExistant(b).EstParDefaut);

    const Ref<IResultat> resultat = FCalendriers->ModifierParDefaut(a);
    ASSERT_TRUE(resultat);
    EXPECT_EQ(resultat->GetMessage(), QStringLiteral("Pour modifier le calendrier par défaut, vous devez désigner le nouveau."));
    EXPECT_EQ(Xi().XiCalendrier->CalendrierParDefaut(), a);
    EXPECT_FALSE(FCalendriers->ModifierParDefaut(b));
    EXPECT_EQ(Xi().XiCalendrier->CalendrierParDefaut(), b);
    EXPECT_EQ(NombreParDefaut(), 1);

    // Right 49 alone does not make an administrator.
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {48, 49, 50}));
    EXPECT_EQ(MessageDe([&] { FCalendriers->ModifierParDefaut(a); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Xi().XiCalendrier->CalendrierParDefaut(), b);
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecture"), TypeGenreAutorisation::GA_Modif, {}));
    EXPECT_EQ(MessageDe([&] { Calendrier(QStringLiteral("C")); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(MessageDe([&] { FCalendriers->ModifierLibelle(a, QStringLiteral("Z")); }), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(MessageDe([&] { FCalendriers->Supprimer(a); }), QStringLiteral("Droits insuffisants"));
}

TEST_F(ServiceCalendrier, ACalendarInUseOrTheDefaultOneIsNotDeleted) {
    const uint32_t defaut = Calendrier(QStringLiteral("Défaut"), true);
    const uint32_t c = Calendrier(QStringLiteral("TD"));
    const uint32_t td = FBase.AjouterRessource(TypeGenreRessource::TD, QStringLiteral("TD1"));
    TypeRessource ressource = Xi().XiRessource->ArticleExistant(td);
    ressource.NumeroCalendrier = c;
    Xi().XiRessource->ModifierArticle(td, ressource);

    EXPECT_EQ(MessageDe([&] { FCalendriers->Supprimer(c); }), TResultatBaseElementAffecteAAutreElement().GetMessage());
    EXPECT_EQ(Periodes(c).size(), 3);
    EXPECT_EQ(MessageDe([&] { FCalendriers->Supprimer(defaut); }),
              QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
    EXPECT_EQ(Periodes(defaut).size(), 3);

    ressource.NumeroCalendrier = 0;
    Xi().XiRessource->ModifierArticle(td, ressource);
    EXPECT_FALSE(FCalendriers->SupprimerTableau(std::vector<uint32_t>{c}, Continuer));
    EXPECT_FALSE(Xi().XiCalendrier->Existe(c));
    EXPECT_TRUE(Periodes(c).isEmpty());
}

TEST_F(ServiceCalendrier, ACopyBearsTheFirstFreeCopyNameAndTheSourcesPeriods) {
    const uint32_t source = Calendrier(QStringLiteral("Source"));
    Calendrier(QStringLiteral("Source - Copie"));
    const Ref<IServicePeriode> periodes = FBase.FProxies.GetService<IServicePeriode>();
    const TCardinalDynArray parDefaut = Xi().XiPeriode->PeriodesDeCalendrier(source);
    periodes->SupprimerTableau(std::vector<uint32_t>(parDefaut.begin(), parDefaut.end()), Continuer);
    uint32_t p = 0;
    periodes->Creer(QStringLiteral("Bloc"), source, TypeDomaine({5, 6}), 7, p);
    periodes->ModifierCouleur(p, CouleurRVB(1, 2, 3));

    TCardinalDynArray copies;
    FCalendriers->DupliquerTableau(std::vector<uint32_t>{source}, copies, Continuer);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(Xi().XiCalendrier->ArticleExistant(copies[0]).Libelle, QStringLiteral("Source - Copie  (2)"));
    EXPECT_EQ(Periodes(copies[0]), Periodes(source));
    EXPECT_EQ(Periodes(copies[0]), QStringList{QStringLiteral("Bloc %1 7 030201").arg(TypeDomaine({5, 6}).ToString())});
}

TEST_F(ServiceCalendrier, AGradingCalendarGetsTheTwoHalvesOfTheYearOrStaysWithout) {
    const double t = Xi().ParametresTemps->GetPremiereDate().Valeur;
    uint32_t c = 0;
    FNotation->Creer(QStringLiteral("Licence"), c);
    QStringList periodes;
    for (const uint32_t p : Xi().XiPeriodeNotation->PeriodesDeCalendrierNotation(c)) {
        const TypePeriodeNotation& periode = Xi().XiPeriodeNotation->ArticleExistant(p);
        periodes << QStringLiteral("%1 %2 %3 %4")
                        .arg(periode.Libelle)
                        .arg(periode.DateDebut.Valeur - t)
                        .arg(periode.DateFin.Valeur - t)
                        .arg(periode.Couleur, 6, 16, QLatin1Char('0'));
    }
    EXPECT_EQ(periodes, (QStringList{QStringLiteral("Licence#1 0 181 ace3f5"), QStringLiteral("Licence#2 182 363 cef5ac")}));

    // Renamed since, the calendar left its periods' labels taken.
    FNotation->ModifierLibelle(c, QStringLiteral("Master"));
    uint32_t d = 0;
    EXPECT_THROW(FNotation->Creer(QStringLiteral("Licence"), d), EExceptionCreationImpossible);
    const uint32_t reste = Xi().XiCalendrierNotation->CalendrierDeLibelle(QStringLiteral("Licence"));
    ASSERT_NE(reste, 0u);
    EXPECT_TRUE(Xi().XiPeriodeNotation->PeriodesDeCalendrierNotation(reste).empty());

    // Deleted with its periods, unless a resource has the calendar.
    EXPECT_FALSE(FNotation->Supprimer(std::vector<uint32_t>{c}, Continuer));
    EXPECT_FALSE(Xi().XiCalendrierNotation->Existe(c));
    EXPECT_EQ(Xi().XiPeriodeNotation->PeriodeDeLibelle(QStringLiteral("Licence#1")), 0u);
}

TEST_F(ServiceCalendrier, TheExampleGradingCalendarsAreCreatedOnce) {
    FNotation->CreerArticlesExemples();
    EXPECT_EQ(Xi().XiCalendrierNotation->NbArticles(), 5);
    EXPECT_EQ(Xi().XiPeriodeNotation->NbArticles(), 14);
    const uint32_t trimestriel = Xi().XiCalendrierNotation->CalendrierDeLibelle(QStringLiteral("Trimestriel"));
    EXPECT_EQ(Xi().XiPeriodeNotation->PeriodesDeCalendrierNotation(trimestriel).size(), 3u);
    EXPECT_EQ(Xi().XiPeriodeNotation->CalendrierNotationDePeriode(Xi().XiPeriodeNotation->PeriodeDeLibelle(QStringLiteral("Examens"))), 0u);
    EXPECT_ANY_THROW(FNotation->CreerArticlesExemples());
    EXPECT_EQ(Xi().XiCalendrierNotation->NbArticles(), 5);
    EXPECT_EQ(Xi().XiPeriodeNotation->NbArticles(), 14);

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Modif"), TypeGenreAutorisation::GA_Modif, {}));
    uint32_t c = 0;
    EXPECT_EQ(MessageDe([&] { FNotation->Creer(QStringLiteral("X"), c); }), QStringLiteral("Droits insuffisants"));
}

TEST_F(ServiceCalendrier, AHistoricalGradingCalendarGoesWithItsPeriodsOnly) {
    const Ref<IServiceCalendrierNotationHistorique> service = FBase.FProxies.GetService<IServiceCalendrierNotationHistorique>();
    uint32_t avec = 0, sans = 0;
    service->Creer(2024, QStringLiteral("Semestres"), avec);
    service->Creer(2024, QStringLiteral("Vide"), sans);
    TypePeriodeNotationHistorique periode;
    periode.Annee = 2024;
    periode.NumeroCalendrierNotationHistorique = avec;
    for (const char* libelle : {"S1", "S2"}) {
        periode.Libelle = QString::fromLatin1(libelle);
        Xi().XiPeriodeNotationHistorique->Ajouter(periode);
    }
    service->Supprimer(std::vector<uint32_t>{avec, sans}, Continuer);
    EXPECT_FALSE(Xi().XiCalendrierNotationHistorique->Existe(avec));
    EXPECT_EQ(Xi().XiPeriodeNotationHistorique->NbArticles(), 0);
    EXPECT_TRUE(Xi().XiCalendrierNotationHistorique->Existe(sans));
}

} // namespace
} // namespace servicecalendrier_test
} // namespace zv
