// Who belongs to which class, TD, option or group at a date or over weeks, the students of a
// resource, students in common and the student behind an identifier or a login.

#include "foundation/domains/testsupportdomaines.h"
#include "queries/testsupportrequetes.h"

#include "foundation/crypto/loginchiffre.h"
#include "model/courses/relationscours.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "queries/people/requeteseleves.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetesressources.h"

#include <gtest/gtest.h>

namespace zv {
namespace requeteseleves_test {

using G = TypeGenreRessource;

using test::Semaines;

TDateTime Date(int AAnnee, int AMois, int AJour) {
    return EncodeDate(uint16_t(AAnnee), uint16_t(AMois), uint16_t(AJour));
}

// The year starts on Monday 31 August 2026 (week n on its Monday + 7 × (n − 1)), Monday to
// Saturday, 2 places per hour, 10 hours a day. Group G holds classes A and B; A has TD groups T1
// and T2 (one partition) and option O.
struct RequetesEleves : ::testing::Test {
    test::TBaseRequetesEssai FBase;
    TBaseXiZV& b = FBase.Xi();
    const uint32_t FA = FBase.AjouterRessource(G::Classe, QStringLiteral("A"));
    const uint32_t FB = FBase.AjouterRessource(G::Classe, QStringLiteral("B"));
    const uint32_t FG = FBase.AjouterRessource(G::Groupe, QStringLiteral("G"));
    const uint32_t FT1 = FBase.AjouterRessource(G::TD, QStringLiteral("T1"));
    const uint32_t FT2 = FBase.AjouterRessource(G::TD, QStringLiteral("T2"));
    const uint32_t FO = FBase.AjouterRessource(G::Option, QStringLiteral("O"));
    uint32_t FPartition = 0;

    RequetesEleves() {
        TypeValeursTemps temps;
        temps.PremiereDate = Date(2026, 8, 31);
        b.ReinitialiserParametres(temps);
        Composer(FG, FA);
        Composer(FG, FB);
        Composer(FA, FT1);
        Composer(FA, FT2);
        Composer(FA, FO);
        FPartition = b.XiPartition->Ajouter({0, QStringLiteral("Groupes"), FA, 0});
        b.XiRelationRessourcePartition->Ajouter({0, FT1, FPartition});
        b.XiRelationRessourcePartition->Ajouter({0, FT2, FPartition});
    }
    void Composer(uint32_t AConteneur, uint32_t AComposante) {
        TypeRelationRessources r;
        b.XiRelationRessources->InitialiserArticle(r);
        r.GenreRessource1 = b.XiRessource->GenreDeRessource(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = b.XiRessource->GenreDeRessource(AComposante);
        r.NumeroRessource2 = AComposante;
        b.XiRelationRessources->Ajouter(r);
    }
    uint32_t Eleve(const QString& ANom, const QString& AEmail = QString()) {
        TypeEleve eleve;
        b.XiEleve->InitialiserArticle(eleve);
        eleve.Nom = ANom;
        eleve.Identifiant = ANom.toUpper();
        eleve.Email = AEmail;
        return b.XiEleve->Ajouter(eleve);
    }
    uint32_t Inscrire(uint32_t AEleve, uint32_t ARessource, TDateTime AEntree = {}, TDateTime ASortie = {}) {
        TypeRelationRessourceEleve r;
        r.GenreRessource = b.XiRessource->GenreDeRessource(ARessource);
        r.NumeroRessource = ARessource;
        r.NumeroEleve = AEleve;
        r.DateEntree = AEntree;
        r.DateSortie = ASortie;
        return b.XiRelationRessourceEleve->Ajouter(r);
    }
    TRequetesEleves& r() { return *b.RequetesEleves; }
};

TEST_F(RequetesEleves, AppartenanceALaDate) {
    const uint32_t e = Eleve(QStringLiteral("Martin"));
    Inscrire(e, FA, Date(2026, 9, 1));
    Inscrire(e, FB, {}, Date(2026, 10, 31));
    Inscrire(e, FT1, Date(2026, 11, 2));
    const struct {
        uint32_t Ressource;
        TDateTime Date;
        bool Dedans;
    } cas[] = {
        {FA, Date(2026, 9, 1) + EncodeTime(8, 0, 0, 0).Valeur, true}, // the time is dropped
        {FA, Date(2026, 8, 31), false},
        {FB, Date(2026, 10, 31) + 0.75, true},
        {FB, Date(2026, 11, 1), false},
        {FG, Date(2026, 8, 1), true}, // through B
        {FG, Date(2027, 1, 1), true}, // through A
        {FT1, Date(2026, 11, 1), false},
        {FT2, Date(2026, 12, 1), false},
        {9999, Date(2026, 12, 1), false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(r().EleveDansRessourceALaDate(e, c.Ressource, c.Date), c.Dedans) << c.Ressource << " " << c.Date.Valeur;

    EXPECT_EQ(r().ClassesDeLEleve(e, {}), TCardinalDynArray({FA, FB})) << "every class ever";
    EXPECT_EQ(r().ClassesDeLEleve(e, Date(2026, 8, 31)), TCardinalDynArray({FB}));
    EXPECT_EQ(r().ClassesDeLEleve(e, Date(2026, 11, 1)), TCardinalDynArray({FA}));
    EXPECT_EQ(r().TDDeLEleve(e, Date(2026, 9, 1)), TCardinalDynArray());
    EXPECT_EQ(r().TDDeLEleve(e, {}), TCardinalDynArray({FT1}));
    EXPECT_EQ(r().GroupesDeLEleve(e, Date(2026, 9, 1)), TCardinalDynArray({FG}));
    EXPECT_EQ(r().RessourcesDeLEleve(e, {G::Groupe, G::TD}, {}), TCardinalDynArray({FG, FT1}));
    EXPECT_EQ(r().RessourcePrincipaleDeLEleve(e), FA);
    EXPECT_EQ(r().RessourcesDeLEleveALaDate(e, Date(2026, 9, 1)), TCardinalDynArray({FA, FB}));
    EXPECT_EQ(r().RessourcesDeLEleveALaDate(e, {}), TCardinalDynArray({FB})) << "no entry date, no exit before";
    EXPECT_TRUE(r().EleveDansToutesLesRessourcesALaDate(e, {FA, FB}, Date(2026, 10, 1)));
    EXPECT_FALSE(r().EleveDansToutesLesRessourcesALaDate(e, {FA, FT1}, Date(2026, 10, 1)));
    EXPECT_TRUE(r().EleveDansUnePartieSoeur(e, FT2, Date(2026, 12, 1)));
    EXPECT_FALSE(r().EleveDansUnePartieSoeur(e, FT1, Date(2026, 12, 1)));
}

TEST_F(RequetesEleves, ElevesDeLaRessource) {
    const uint32_t e1 = Eleve(QStringLiteral("Martin"), QStringLiteral("m@exemple.fr"));
    const uint32_t e2 = Eleve(QStringLiteral("Bernard"));
    const uint32_t e3 = Eleve(QStringLiteral("Petit"));
    const uint32_t sansRien = Eleve(QStringLiteral("Seul"));
    Inscrire(e1, FA);
    Inscrire(e1, FB, Date(2026, 9, 1));
    Inscrire(e2, FB, {}, Date(2026, 9, 30));
    Inscrire(e3, FA, Date(2027, 3, 1));
    Inscrire(e3, FT1, Date(2027, 3, 1));

    EXPECT_EQ(r().ElevesDeLaRessource(FG, Date(2026, 9, 15)), TCardinalDynArray({e1, e2})) << "each once";
    EXPECT_EQ(r().ElevesDeLaRessource(FG, {}), TCardinalDynArray({e1, e2, e3}));
    EXPECT_EQ(r().ElevesDeLaRessourceEntreDates(FG, {}, {}), TCardinalDynArray({e1, e2, e3})) << "ever in it";
    EXPECT_EQ(r().ElevesDeLaRessourceEntreDates(FB, Date(2026, 10, 1), {}), TCardinalDynArray({e1}))
        << "ended before the start";
    EXPECT_EQ(r().ElevesDeLaRessourceEntreDates(FA, Date(2026, 10, 1), Date(2027, 2, 1)), TCardinalDynArray({e1}))
        << "starting after the end";
    EXPECT_EQ(r().ElevesDeLaRessourceDansDomaine(FG, Semaines(10, 20), false), TCardinalDynArray({e1}));
    EXPECT_EQ(r().ElevesDeLaRessourceDansDomaine(FA, TypeDomaine::Complet(), true), TCardinalDynArray({e1}));
    EXPECT_FALSE(r().PartitionSansEleves(FPartition));
    EXPECT_TRUE(r().PartitionSansEleves(b.XiPartition->Ajouter({0, QStringLiteral("Vide"), FB, 0})));

    EXPECT_EQ(r().ElevesInscritsALaDate({}), TCardinalDynArray({e1, e2, e3}));
    EXPECT_EQ(r().ElevesInscritsALaDate(Date(2026, 10, 15)), TCardinalDynArray({e1}));
    EXPECT_EQ(r().ElevesNonInscritsALaDate(Date(2026, 10, 15)), TCardinalDynArray({e2, e3, sansRien}));
    EXPECT_EQ(r().ElevesAvecGroupe(Date(2027, 3, 1)), TCardinalDynArray({e1, e3}));
    EXPECT_EQ(r().ElevesSansGroupe(Date(2027, 3, 1)), TCardinalDynArray({e2, sansRien}));

    EXPECT_TRUE(r().TousLesElevesDansRessourceALaDate({}, FA, {}));
    EXPECT_FALSE(r().UnEleveDansRessourceALaDate({}, FA, {}));
    EXPECT_TRUE(r().TousLesElevesDansRessourceALaDate({e1, e2}, FG, Date(2026, 9, 15)));
    EXPECT_FALSE(r().TousLesElevesDansRessourceALaDate({e1, e2}, FG, Date(2026, 10, 15)));
    EXPECT_TRUE(r().UnEleveDansRessourceALaDate({e2, e1}, FB, Date(2026, 10, 15)));
    EXPECT_FALSE(r().UnEleveDansRessourceALaDate({e2, e3}, FB, Date(2026, 10, 15)));
}

TEST_F(RequetesEleves, SemainesDePresence) {
    const struct {
        TDateTime Entree, Sortie;
        TypeDomaine Semaines;
    } cas[] = {
        {{}, {}, TypeDomaine::Complet()},
        {{}, Date(2026, 10, 1), Semaines(1, 5)},              // from the first week
        {Date(2026, 10, 1), {}, Semaines(5, 52)},             // to the last
        {Date(2025, 9, 1), Date(2026, 9, 15), Semaines(1, 3)}, // begun the year before
        {Date(2027, 6, 1), Date(2027, 12, 1), Semaines(40, 52)},
        {Date(2025, 9, 1), Date(2026, 6, 30), TypeDomaine()}, // all of it before the year
    };
    for (const auto& c : cas)
        EXPECT_EQ(r().DomaineDePresence(c.Entree, c.Sortie), c.Semaines)
            << c.Entree.Valeur << " " << c.Sortie.Valeur << " " << r().DomaineDePresence(c.Entree, c.Sortie).ToString().toStdString();

    // Two memberships in one resource: both runs.
    const uint32_t e = Eleve(QStringLiteral("Martin"));
    Inscrire(e, FT1, Date(2026, 8, 31), Date(2026, 11, 8));
    Inscrire(e, FT1, Date(2027, 1, 11), Date(2027, 3, 28));
    Inscrire(e, FA, Date(2027, 6, 1));
    EXPECT_EQ(r().DomaineDeLEleveDansRessource(e, FT1), Semaines(1, 10) + Semaines(20, 30));
    EXPECT_EQ(r().DomaineDeLEleveDansRessource(e, FB), TypeDomaine());
    EXPECT_TRUE(r().EleveDansRessourceDansDomaine(e, FT1, Semaines(25, 25)));
    EXPECT_FALSE(r().EleveDansRessourceDansDomaine(e, FT1, Semaines(11, 19)));
    EXPECT_FALSE(r().EleveDansRessourceDansDomaine(e, FG, TypeDomaine::Complet())) << "no group expanded";
    EXPECT_FALSE(r().EleveDansRessourcesDansDomaine(e, {FT1, FA}, Semaines(1, 10)));
    EXPECT_TRUE(r().EleveDansRessourcesDansDomaine(e, {FT1, FA}, Semaines(1, 52)));
    EXPECT_EQ(r().RessourcesDeLEleveDansDomaine(e, Semaines(12, 45)), TCardinalDynArray({FA, FT1}));
    EXPECT_EQ(r().RessourcesDeLEleveEntreDates(e, {G::Classe}, Date(2027, 1, 1), {}), TCardinalDynArray({FA}));
}

// A course on Wednesday (places 40 to 59 of the week): the week of an entry on Thursday and the
// week of an exit on Tuesday do not count.
TEST_F(RequetesEleves, SemainesPourUnePlace) {
    const uint32_t e = Eleve(QStringLiteral("Martin"));
    Inscrire(e, FA, Date(2026, 9, 3), Date(2026, 10, 27)); // Thursday of week 1, Tuesday of week 9
    const int32_t mercredi = 2 * 20 + 4;
    EXPECT_EQ(r().DomaineDeLEleveDansRessourcePourPlace(e, FA, mercredi, TypeDomaine::Complet()), Semaines(2, 8));
    EXPECT_EQ(r().DomaineDeLEleveDansRessourcePourPlace(e, FA, 0, TypeDomaine::Complet()), Semaines(2, 9))
        << "Monday: only the entry's week goes";
    EXPECT_EQ(r().DomaineDeLEleveDansRessourcePourPlace(e, FA, 5 * 20 + 1, Semaines(1, 4)), Semaines(1, 4))
        << "Saturday: neither goes";
    EXPECT_EQ(r().DomaineDeLEleveDansRessourcePourPlace(e, FA, 9999, TypeDomaine::Complet()), Semaines(1, 9))
        << "no place, nothing trimmed";
    EXPECT_EQ(r().DomaineDeLEleveDansRessourcePourPlace(9999, FA, 0, TypeDomaine::Complet()), TypeDomaine());
    EXPECT_TRUE(r().EleveDansRessourceSurPeriode(e, FA, Semaines(9, 9), 0, 5));
    EXPECT_FALSE(r().EleveDansRessourceSurPeriode(e, FA, Semaines(10, 20), 0, 5));
}

TEST_F(RequetesEleves, ElevesEnCommun) {
    const uint32_t e1 = Eleve(QStringLiteral("Martin"));
    const uint32_t e2 = Eleve(QStringLiteral("Bernard"));
    Inscrire(e1, FA, Date(2026, 9, 1));
    Inscrire(e1, FT1, Date(2026, 10, 1), Date(2027, 3, 31));
    Inscrire(e2, FB, {}, Date(2026, 9, 30));
    Inscrire(e2, FT1, Date(2026, 10, 1));
    Inscrire(e2, FO, Date(2026, 9, 1));

    EXPECT_EQ(r().ElevesEnCommun(FA, FT1), TCardinalDynArray({e1}));
    EXPECT_TRUE(r().ElevesEnCommun(FB, FT1).isEmpty()) << "B ended before T1 began";
    EXPECT_EQ(r().ElevesEnCommunDansDomaine(FA, FT1, Semaines(40, 52)), TCardinalDynArray());
    EXPECT_TRUE(r().ElevesEnCommunHorsEleve(FA, FT1, e2));
    EXPECT_FALSE(r().ElevesEnCommunHorsEleve(FA, FT1, e1));
    EXPECT_EQ(r().AutresRessourcesDesElevesDansDomaine(FT1, TypeDomaine::Complet()), TCardinalDynArray({FA, FO}));
    EXPECT_EQ(r().AutresRessourcesDesElevesDansDomaine(FB, TypeDomaine::Complet()), TCardinalDynArray({FO}));
    EXPECT_TRUE(r().AutresRessourcesDesElevesDansDomaine(FB, Semaines(6, 52)).isEmpty());

    EXPECT_TRUE(r().ElevesEnCommunAuxJours(FA, TypeJourZV::ZV_Lundi, 10, FT1, TypeJourZV::ZV_Mardi, 12));
    EXPECT_FALSE(r().ElevesEnCommunAuxJours(FA, TypeJourZV::ZV_Lundi, 10, FT1, TypeJourZV::ZV_Mardi, 40));
    EXPECT_FALSE(r().ElevesEnCommunAuxJours(FT1, TypeJourZV::ZV_Lundi, 10, FO, TypeJourZV::ZV_Lundi, 10))
        << "an option group on either side";

    const TIntervalDatetimeDynArray commun{CreerIntervalle(Date(2026, 10, 1), Date(2027, 3, 31))};
    EXPECT_EQ(r().GetIntervallesDatePresenceEnCommunDeLEtudiant(FA, FT1, e1), commun);
    EXPECT_TRUE(r().GetIntervallesDatePresenceEnCommunDeLEtudiant(FB, FT1, e2).isEmpty());
    EXPECT_EQ(r().GetIntervallesDatePresenceEnCommunDesEtudiants(FT1, FA, e2), commun);
    EXPECT_EQ(r().GetIntervallesDatePresenceEnCommunDesEtudiants(FT1, FO, 0),
              TIntervalDatetimeDynArray({CreerIntervalle(Date(2026, 10, 1), b.ParametresTemps->DerniereDate())}));
}

TEST_F(RequetesEleves, PresenceDansLesComposantes) {
    const uint32_t e = Eleve(QStringLiteral("Martin"));
    Inscrire(e, FT1, Date(2025, 9, 1), Date(2026, 10, 31));
    Inscrire(e, FT2, Date(2026, 10, 15), Date(2026, 12, 31));
    Inscrire(e, FO, Date(2027, 2, 1));
    const TIntervalDatetimeDynArray attendu{
        CreerIntervalle(Date(2026, 8, 31), Date(2026, 12, 31)),
        CreerIntervalle(Date(2027, 2, 1), b.ParametresTemps->DerniereDate()),
    };
    EXPECT_EQ(r().IntervallesDePresenceDansComposantes(e, FA), attendu);
    EXPECT_TRUE(r().IntervallesDePresenceDansComposantes(e, FT1).isEmpty()) << "a TD group has no components";
    EXPECT_TRUE(r().IntervallesDePresenceDansComposantes(e, 9999).isEmpty());
}

TEST_F(RequetesEleves, FicheEtIdentifiants) {
    const uint32_t e = Eleve(QStringLiteral("Martin"), QStringLiteral("m@exemple.fr"));
    TypeEleve eleve = b.XiEleve->ArticleExistant(e);
    eleve.AvecReceptionSMS = true;
    eleve.DestinataireEnvoiInfo = false;
    b.XiEleve->Modifier(e, &eleve);
    const auto authentifier = [&](TypeGenreAuthentifiant AGenre, const QString& ALogin) {
        TypeAuthentifiant a;
        a.NumeroIndividu = e;
        a.GenreConnexion = TypeGenreConnexion::GConnex_Eleve;
        a.GenreAuthentifiant = AGenre;
        a.Login.SetLoginEnClair(ALogin);
        a.MotDePasse = MotDePasseChiffreDepuisTexte(QStringLiteral("s3cret"));
        return b.XiAuthentifiant->Ajouter(a);
    };
    const uint32_t net = authentifier(TypeGenreAuthentifiant::GAut_Net, QStringLiteral("mmartin"));
    const uint32_t cas = authentifier(TypeGenreAuthentifiant::GAut_CAS, QStringLiteral("martin.cas"));

    EXPECT_TRUE(r().EleveAUnEmail(e));
    EXPECT_FALSE(r().EleveAUnEmail(9999));
    EXPECT_TRUE(r().EleveAvecReceptionSMS(e));
    EXPECT_FALSE(r().EleveDestinataireEnvoiInfo(e));
    EXPECT_EQ(r().EleveDIdentifiant(QStringLiteral("MARTIN")), e);
    EXPECT_EQ(r().EleveDIdentifiant(QStringLiteral("DURAND")), 0u);
    EXPECT_EQ(r().AuthentifiantDeLEleve(e), net);
    EXPECT_EQ(r().AuthentifiantCASDeLEleve(e), cas);
    EXPECT_EQ(r().EleveDeLogin(QStringLiteral(" mmartin ")), e);
    EXPECT_EQ(r().EleveDeLogin(QStringLiteral("martin.cas")), 0u);
    EXPECT_EQ(r().EleveDeLoginCAS(QStringLiteral("martin.cas")), e);
    EXPECT_EQ(r().MotDePasseDeLEleve(e), QStringLiteral("s3cret"));
    EXPECT_EQ(r().MotDePasseDeLEleve(9999), QString());
}

} // namespace requeteseleves_test
} // namespace zv
