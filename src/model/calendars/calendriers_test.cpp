// Calendars, periods and public holidays: look-ups, the holiday ranges and what may be deleted.

#include "model/calendars/testsupportcalendriers.h"

#include "model/calendars/nomcopie.h"

#include <gtest/gtest.h>

namespace zv {
namespace calendriers_test {
namespace {

using test::TBaseXiCalendriers;

struct Calendriers : ::testing::Test {
    Calendriers() : FBase(CreerBaseXi<TBaseXiCalendriers>(0)) {}

    uint32_t Calendrier(const QString& ALibelle, bool AParDefaut = false, uint32_t AProprietaire = 0) {
        TypeCalendrier c;
        c.Libelle = ALibelle;
        c.EstParDefaut = AParDefaut;
        c.Proprietaire = AProprietaire;
        return FBase->XiCalendrier->Ajouter(c);
    }
    uint32_t Periode(uint32_t ACalendrier, const QString& ALibelle, uint32_t AOrdre) {
        TypePeriode p;
        FBase->XiPeriode->InitialiserArticle(p);
        p.NumeroCalendrier = ACalendrier;
        p.Libelle = ALibelle;
        p.Ordre = AOrdre;
        return FBase->XiPeriode->Ajouter(p);
    }
    uint32_t Ferie(TDateTime ADebut, TDateTime AFin) {
        TypeJourFerie j;
        j.DateDebut = ADebut;
        j.DateFin = AFin;
        return FBase->XiJourFerie->Ajouter(j);
    }

    std::unique_ptr<TBaseXiCalendriers> FBase;
};

TEST_F(Calendriers, UnJourFerieSeCompareCommeUnNombre) {
    const TDateTime toussaint = EncodeDate(2026, 11, 1);
    Ferie(toussaint, toussaint);
    Ferie(EncodeDate(2026, 12, 24), EncodeDate(2027, 1, 2));
    const TXiJourFerie& feries = *FBase->XiJourFerie;
    struct Cas {
        TDateTime FDate;
        bool FFerie;
    };
    const Cas cas[] = {
        {toussaint, true},
        {toussaint + 0.5, false},
        {toussaint - 1e-9, false},
        {EncodeDate(2026, 12, 24), true},
        {EncodeDate(2026, 12, 31) + 0.75, true},
        {EncodeDate(2027, 1, 2), true},
        {EncodeDate(2027, 1, 3), false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(feries.EstJourFerie(c.FDate), c.FFerie) << c.FDate.Valeur;

    // A second range starting on the same day is refused.
    TypeJourFerie doublon;
    doublon.DateDebut = toussaint;
    doublon.DateFin = toussaint + 3;
    EXPECT_THROW(FBase->XiJourFerie->Ajouter(doublon), EExceptionCreationImpossible);
}

TEST_F(Calendriers, JoursFeriesSurUnDomaineEtEntreDeuxDates) {
    // Monday 2 November 2026 and Monday 16 November, weeks 1 and 3 counting from 2 November.
    const TDateTime lundi = EncodeDate(2026, 11, 2);
    Ferie(lundi, lundi);
    Ferie(lundi + 14, lundi + 14);
    const TXiJourFerie& feries = *FBase->XiJourFerie;
    const TypeEnsembleJoursZV ouvres{TypeJourZV::ZV_Lundi, TypeJourZV::ZV_Mardi, TypeJourZV::ZV_Mercredi,
                                     TypeJourZV::ZV_Jeudi, TypeJourZV::ZV_Vendredi};
    const TDateTime mercredi = lundi + 2;
    EXPECT_EQ(feries.NombreJoursFeriesSurDomaine(TypeJourZV::ZV_Lundi, TypeDomaine{1, 2, 3}, mercredi, ouvres), 2);
    EXPECT_EQ(feries.NombreJoursFeriesSurDomaine(TypeJourZV::ZV_Lundi, TypeDomaine{2, 3}, mercredi, ouvres), 1);
    EXPECT_EQ(feries.NombreJoursFeriesSurDomaine(TypeJourZV::ZV_Mardi, TypeDomaine{1, 2, 3}, mercredi, ouvres), 0);
    // Saturday is no working day: 0 whatever the holidays.
    Ferie(lundi + 5, lundi + 5);
    EXPECT_EQ(feries.NombreJoursFeriesSurDomaine(TypeJourZV::ZV_Samedi, TypeDomaine{1, 2, 3}, mercredi, ouvres), 0);

    EXPECT_EQ(feries.JoursFeriesEntre(lundi, lundi).Items(), QList<TDateTime>{lundi});
    EXPECT_EQ(feries.JoursFeriesEntre(lundi + 1, lundi + 1).Count(), 0);
    EXPECT_EQ(feries.JoursFeriesEntre(lundi + 1, lundi).Count(), 0);
    EXPECT_EQ(feries.JoursFeriesEntre(lundi - 3, lundi + 20).Items(), (QList<TDateTime>{lundi, lundi + 5, lundi + 14}));
}

TEST_F(Calendriers, PeriodesParRangEtLibelles) {
    const uint32_t annee = Calendrier(QStringLiteral("Année"));
    const uint32_t autre = Calendrier(QStringLiteral("Autre"));
    const uint32_t s2 = Periode(annee, QStringLiteral("S2"), 2);
    const uint32_t s1 = Periode(annee, QStringLiteral("S1"), 1);
    const uint32_t s3 = Periode(annee, QStringLiteral("S3"), 3);
    const uint32_t t1 = Periode(autre, QStringLiteral("S1"), 1);
    const TXiPeriode& periodes = *FBase->XiPeriode;
    EXPECT_EQ(periodes.PeriodesDeCalendrier(annee), (TCardinalDynArray{s1, s2, s3}));
    EXPECT_EQ(periodes.PeriodeDeCalendrierEtLibelle(autre, QStringLiteral("S1")), t1);
    EXPECT_EQ(periodes.PeriodeDeCalendrierEtOrdre(annee, 2), s2);
    EXPECT_EQ(periodes.PeriodeDeCalendrierEtOrdre(autre, 2), 0u);
    EXPECT_EQ(periodes.LibelleDePeriode(s2, true), QStringLiteral("Année > S2"));
    EXPECT_EQ(periodes.LibelleDePeriode(s2, false), QStringLiteral("S2"));
    EXPECT_EQ(periodes.LibelleDePeriode(99, true), QString());
    EXPECT_EQ(periodes.CalendrierDePeriode(t1), autre);
    EXPECT_EQ(periodes.OrdreDePeriode(s3), 3u);
    EXPECT_EQ(periodes.ArticleExistant(s1).Couleur, 0x808080u);

    // A name or a rank used twice in one calendar is refused.
    EXPECT_THROW(Periode(annee, QStringLiteral("S1"), 4), EExceptionCreationImpossible);
    EXPECT_THROW(Periode(annee, QStringLiteral("S4"), 1), EExceptionCreationImpossible);
    // A period without calendar names no calendar.
    const uint32_t orpheline = Periode(0, QStringLiteral("Libre"), 1);
    EXPECT_EQ(periodes.LibelleDePeriode(orpheline, true), QStringLiteral("Libre"));
}

TEST_F(Calendriers, DefautProprietairesEtSuppressions) {
    TBaseXiCalendriers& b = *FBase;
    TypeCopieGroupeUtilisateur g;
    g.Nom = QStringLiteral("Planning");
    const uint32_t groupe = b.XiCopieGroupe->Ajouter(g);
    TypeCopieUtilisateur u;
    u.NoOriginal = 5;
    u.Nom = QStringLiteral("Martin");
    u.NoCopieGroupe = groupe;
    const uint32_t martin = b.XiCopieUtilisateur->Ajouter(u);

    b.FConnecte = 5;
    TypeCalendrier nouveau;
    b.XiCalendrier->InitialiserArticle(nouveau);
    EXPECT_EQ(nouveau.Proprietaire, martin);
    EXPECT_FALSE(nouveau.EstParDefaut);

    const uint32_t sansProprio = Calendrier(QStringLiteral("Commun"), true);
    const uint32_t aMartin = Calendrier(QStringLiteral("Martin"), false, martin);
    EXPECT_EQ(b.XiCalendrier->CalendrierParDefaut(), sansProprio);
    EXPECT_EQ(b.XiCalendrier->CalendrierDeLibelle(QStringLiteral("Martin")), aMartin);
    EXPECT_EQ(b.XiCalendrier->CalendriersDeProprietaire(martin), TCardinalDynArray{aMartin});
    EXPECT_EQ(b.XiCalendrier->CalendriersDeCopieGroupe(groupe), TCardinalDynArray{aMartin});
    EXPECT_TRUE(b.XiCalendrier->CalendriersDeCopieGroupe(0).isEmpty());
    EXPECT_EQ(b.XiCalendrier->LibelleDeCalendrier(77), QString());

    EXPECT_FALSE(b.XiCalendrier->EstSupprimable(sansProprio));
    EXPECT_TRUE(b.XiCalendrier->EstSupprimable(aMartin));
    EXPECT_THROW(Calendrier(QStringLiteral("martin")), EExceptionCreationImpossible);

    const uint32_t periode = Periode(aMartin, QStringLiteral("P"), 1);
    EXPECT_TRUE(b.XiPeriode->EstSupprimable(periode));
    test::TypeUtilisePeriodeEssai utilise;
    utilise.NumeroPeriode = periode;
    b.XiUtilisePeriode->Ajouter(utilise);
    EXPECT_FALSE(b.XiPeriode->EstSupprimable(periode));
}

TEST(NomCopie, LeLibelleCedeSaFinAuNumero) {
    struct Cas {
        const char* FOrigine;
        const char* FPremier;
        const char* FSecond;
    };
    const Cas cas[] = {
        {"Semestre 1", "Semestre 1 (1)", "Semestre 1 (2)"},
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJ (1)", "ABCDEFGHIJ (2)"},
        {"Période 2 abcd", "Période 2 (1)", "Période 2 (2)"},
    };
    for (const Cas& c : cas) {
        TNomCopie nom;
        nom.Init(QString::fromUtf8(c.FOrigine), 14, 100);
        QString suivant;
        ASSERT_TRUE(nom.ProchainNomDestination(suivant));
        EXPECT_EQ(suivant, QString::fromUtf8(c.FPremier));
        ASSERT_TRUE(nom.ProchainNomDestination(suivant));
        EXPECT_EQ(suivant, QString::fromUtf8(c.FSecond));
    }
    TNomCopie nom;
    nom.Init(QStringLiteral("Semestre 1"), 14, 100);
    QString suivant;
    int essais = 0;
    while (nom.ProchainNomDestination(suivant))
        ++essais;
    EXPECT_EQ(essais, 100);
    EXPECT_TRUE(nom.NombreMaximalEssaiAtteint());
    EXPECT_EQ(suivant, QStringLiteral("Semestre (100)"));
}

} // namespace
} // namespace calendriers_test
} // namespace zv
