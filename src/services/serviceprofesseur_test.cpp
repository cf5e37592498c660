// The teacher service: creation, identity and contact, reception flags, the CAS identifier, and
// the resource operations reached through the teachers' interface.

#include "services/serviceprofesseur.h"

#include "foundation/core/testsupport.h"
#include "model/calendars/calendriers.h"
#include "model/people/authentifiants.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/staffing/quotitesprofesseur.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/statuses/statutsprofesseur.h"
#include "services/serviceauthentifiant.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace serviceprofesseur_test {
namespace {

using test::MessageDe;
using G = TypeGenreRessource;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

const QString cContexte = QStringLiteral("Contexte d'appel incorrect");
const QString cDroits = QStringLiteral("Droits insuffisants");

class ServiceProfesseur : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        Xi().ParametresTemps->InitialiserTemps(TypeValeursTemps());
        TypeCalendrier calendrier;
        calendrier.Libelle = QStringLiteral("Année");
        calendrier.EstParDefaut = true;
        Xi().XiCalendrier->Ajouter(calendrier);
        FAuthentifiants = CreerService<TServiceAuthentifiant>(&FBase.FProxies, nullptr, &Xi());
        // Through the base's proxies, as every caller reaches it.
        FServiceObjet = CreerService<TServiceProfesseur>(&FBase.FProxies, nullptr, &Xi());
        FService = FBase.FProxies.GetService<IServiceProfesseur>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    uint32_t Professeur(const QString& ANom, const QString& APrenom = {}, const QString& ACode = {}) {
        uint32_t numero = 0;
        FService->Creer(ACode, ANom, APrenom, 0, numero);
        return numero;
    }
    uint32_t Salle(const QString& ANom) {
        uint32_t numero = 0;
        FService->CreerRessource(G::Salle, QString(), ANom, QString(), 0, 0, false, 10, 0, false, numero);
        return numero;
    }
    const TypeRessource& Ressource(uint32_t ANumero) { return Xi().XiRessource->ArticleExistant(ANumero); }
    void ConnecterAvecDroits(std::initializer_list<int32_t> ADroits) {
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Groupe %1").arg(++FGroupes), TypeGenreAutorisation::GA_Modif, ADroits));
    }
    static TypeLoginChiffre Login(const QString& AClair) {
        TypeLoginChiffre login;
        login.SetLoginEnClair(AClair);
        return login;
    }
    uint32_t CompteCAS(uint32_t AProfesseur) {
        return Xi().XiAuthentifiant->AuthentifiantDeIndividu(AProfesseur, TypeGenreAuthentifiant::GAut_CAS,
                                                            TypeGenreConnexion::GConnex_Professeur);
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<TServiceAuthentifiant> FAuthentifiants;
    Ref<TServiceProfesseur> FServiceObjet;
    Ref<IServiceProfesseur> FService;
    int32_t FGroupes = 0;
};

TEST_F(ServiceProfesseur, ANewTeacherIsGreyWithAQuotaRecordAndTheResourceOperationsAnswer) {
    const uint32_t p = Professeur(QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("MA"));
    ASSERT_NE(p, 0u);
    EXPECT_EQ(Ressource(p).Genre, G::Professeur);
    EXPECT_EQ(Ressource(p).Couleur, 0x808080u);
    const uint32_t quotites = Xi().XiQuotitesProfesseur->QuotitesDeProfesseur(p);
    EXPECT_NE(quotites, 0u);
    // The inherited operations, through the same interface.
    FService->ModifierNom(p, QStringLiteral("Martin-Roy"));
    EXPECT_EQ(Ressource(p).Nom, QStringLiteral("Martin-Roy"));
    // Registered under the teachers' interface only: the resource row stays its own service's.
    EXPECT_FALSE(FBase.FProxies.ProxyRecense(IServiceRessource::IID));
    // The quota record goes with EnleverQuotites, and a second call does nothing.
    FService->EnleverQuotites(p);
    EXPECT_EQ(Xi().XiQuotitesProfesseur->QuotitesDeProfesseur(p), 0u);
    FService->EnleverQuotites(p);
}

TEST_F(ServiceProfesseur, FirstNameKeepsIdentitiesUnique) {
    const uint32_t salle = Salle(QStringLiteral("B12"));
    // The stored first name changes nothing, even on a record that is no teacher.
    FService->ModifierPrenom(salle, QString());
    EXPECT_EQ(MessageDe([&] { FService->ModifierPrenom(salle, QStringLiteral("x")); }), cContexte);

    const uint32_t anne = Professeur(QStringLiteral("Martin"), QStringLiteral("Anne"), QStringLiteral("M"));
    const uint32_t paul = Professeur(QStringLiteral("Martin"), QStringLiteral("Paul"), QStringLiteral("M"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierPrenom(paul, QStringLiteral("Anne")); }), QStringLiteral("Cet article existe déjà"));
    EXPECT_EQ(Ressource(paul).Prenom, QStringLiteral("Paul"));
    // Another code is another identity.
    const uint32_t autre = Professeur(QStringLiteral("Martin"), QStringLiteral("Jean"), QStringLiteral("MJ"));
    FService->ModifierPrenom(autre, QStringLiteral("Anne"));
    EXPECT_EQ(Ressource(autre).Prenom, QStringLiteral("Anne"));
    EXPECT_EQ(Ressource(anne).Prenom, QStringLiteral("Anne"));
}

TEST_F(ServiceProfesseur, ReferencesAreZeroOrExistingRecords) {
    const uint32_t p = Professeur(QStringLiteral("Martin"));
    const uint32_t lyon = Xi().XiLieu->Ajouter(TypeLieu{0, 0, QStringLiteral("Lyon")});
    FService->ModifierVille(p, lyon);
    EXPECT_EQ(Ressource(p).Adresse.Ville, lyon);
    EXPECT_THROW(FService->ModifierVille(p, lyon + 40), Exception);
    EXPECT_THROW(FService->ModifierVilleNaissance(p, lyon + 40), Exception);
    EXPECT_EQ(Ressource(p).Adresse.Ville, lyon);
    FService->ModifierVille(p, 0);
    EXPECT_EQ(Ressource(p).Adresse.Ville, 0u);

    // Texts are stored as given.
    FService->ModifierTelephonePortable(p, QStringLiteral(" 06 12 "));
    FService->ModifierCodePostal(p, QStringLiteral("69 001"));
    EXPECT_EQ(Ressource(p).Telephone.Portable.Numero, QStringLiteral(" 06 12 "));
    EXPECT_EQ(Ressource(p).Adresse.CodePostal, QStringLiteral("69 001"));
}

TEST_F(ServiceProfesseur, FieldChangesNeedATeacherAndRight17First) {
    const uint32_t salle = Salle(QStringLiteral("B12"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierNomJF(salle, QStringLiteral("x")); }), cContexte);
    EXPECT_EQ(MessageDe([&] { FService->ModifierCivilite(salle, 1); }), cContexte);
    EXPECT_EQ(MessageDe([&] { FService->ModifierTelephoneFixe(salle, QStringLiteral("x")); }), cContexte);
    EXPECT_TRUE(Ressource(salle).NomJF.isEmpty());

    const uint32_t p = Professeur(QStringLiteral("Martin"));
    ConnecterAvecDroits({16, 20});
    // Refused before anything is read: a number that is no record gives the same answer.
    EXPECT_EQ(MessageDe([&] { FService->ModifierCodeFiscal(p, QStringLiteral("x")); }), cDroits);
    EXPECT_EQ(MessageDe([&] { FService->ModifierCodeFiscal(9999, QStringLiteral("x")); }), cDroits);
    EXPECT_TRUE(Ressource(p).CodeFiscal.isEmpty());
    ConnecterAvecDroits({17});
    FService->ModifierCodeFiscal(p, QStringLiteral("x"));
    EXPECT_EQ(Ressource(p).CodeFiscal, QStringLiteral("x"));
}

TEST_F(ServiceProfesseur, SMSReceptionNeedsAMobileNumberAndEMailAnAddress) {
    const uint32_t p = Professeur(QStringLiteral("Martin"));
    Ref<IResultat> refus = FService->ModifierReceptionSMS(p, true);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->GetMessage(),
              QStringLiteral("Seuls les enseignants ayant un numéro de téléphone portable ont été autorisés à recevoir des SMS."));
    EXPECT_FALSE(Ressource(p).AvecReceptionSMS);
    refus = FService->ModifierReceptionEMAIL(p, true);
    ASSERT_TRUE(refus);
    EXPECT_EQ(refus->GetMessage(), QStringLiteral("Il est impossible d'autoriser une personne sans e-mail à recevoir des e-mails."));

    FService->ModifierTelephonePortable(p, QStringLiteral("0612"));
    EXPECT_FALSE(FService->ModifierReceptionSMS(p, true));
    EXPECT_TRUE(Ressource(p).AvecReceptionSMS);
    FService->ModifierTelephonePortable(p, QString());
    EXPECT_FALSE(FService->ModifierReceptionSMS(p, false)); // off always works
    EXPECT_FALSE(Ressource(p).AvecReceptionSMS);

    // In the array form, a refused teacher is a failed element; the others are done.
    const uint32_t q = Professeur(QStringLiteral("Durand"));
    FService->ModifierTelephonePortable(q, QStringLiteral("0699"));
    const uint32_t profs[] = {p, q};
    const Ref<IResultat> resultat = FService->ModifierReceptionSMSTableau(profs, true, Continuer);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(resultat->EstErreur());
    EXPECT_FALSE(Ressource(p).AvecReceptionSMS);
    EXPECT_TRUE(Ressource(q).AvecReceptionSMS);
}

TEST_F(ServiceProfesseur, CASIdentifier) {
    const uint32_t p = Professeur(QStringLiteral("Martin"));
    const uint32_t q = Professeur(QStringLiteral("Durand"));
    FService->ModifierIdentifiantCAS(p, Login(QStringLiteral(" a.mar tin ")));
    ASSERT_NE(CompteCAS(p), 0u);
    EXPECT_EQ(Xi().XiAuthentifiant->ArticleExistant(CompteCAS(p)).Login.GetLoginEnClair(), QStringLiteral("a.martin"));
    EXPECT_TRUE(Xi().XiAuthentifiant->ArticleExistant(CompteCAS(p)).MotDePasse.FValeurChiffree.empty());

    const QString dejaAffecte = QStringLiteral("Modification de l'identifiant CAS interdite car une valeur est déjà renseignée");
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiantCAS(p, Login(QStringLiteral("autre"))); }), dejaAffecte);
    // Held by another teacher: refused, not ignored.
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiantCAS(q, Login(QStringLiteral("a.martin"))); }), dejaAffecte);
    EXPECT_EQ(CompteCAS(q), 0u);

    // Cleared, the identifier is free again.
    const uint32_t profs[] = {p};
    EXPECT_FALSE(FService->EffacerIdentifiantCASTableau(profs, Continuer));
    EXPECT_EQ(CompteCAS(p), 0u);
    FService->ModifierIdentifiantCAS(q, Login(QStringLiteral("a.martin")));
    EXPECT_NE(CompteCAS(q), 0u);
    FService->ModifierIdentifiantCAS(p, TypeLoginChiffre()); // none and empty: nothing
    EXPECT_EQ(CompteCAS(p), 0u);

    const uint32_t salle = Salle(QStringLiteral("B12"));
    EXPECT_EQ(MessageDe([&] { FService->ModifierIdentifiantCAS(salle, Login(QStringLiteral("s"))); }), cDroits);
}

class ServiceProfesseurCharge : public ServiceProfesseur {
protected:
    void SetUp() override {
        ServiceProfesseur::SetUp();
        TTransactionPortee transaction(*Xi().XiStatutProfesseur);
        Xi().ParametresStatutProfesseur->SetValeur(TParametresStatutProfesseur::vsT3MinParDefaut, 200);
        TypeStatutProfesseur statut;
        Xi().XiStatutProfesseur->InitialiserArticle(statut);
        statut.Nom = QStringLiteral("Titulaire");
        statut.Quotite = 1600;
        statut.T1 = 1000;
        statut.T2Forfait = 100;
        statut.T3 = 200;
        FStatut = Xi().XiStatutProfesseur->Ajouter(statut);
        statut.Nom = QStringLiteral("Vide");
        statut.Quotite = 0;
        statut.T1 = 0;
        statut.T2Forfait = 0;
        statut.T3 = 0;
        FStatutVide = Xi().XiStatutProfesseur->Ajouter(statut);
        transaction.Valider();
    }
    void CFA(bool AActive) {
        TTransactionPortee transaction(*Xi().XiRessource);
        Xi().ParametresConfiguration->SetCFAActive(AActive);
        transaction.Valider();
    }
    TypeFixedArrayOfValeurHebdomadaire Semaines(uint32_t AProfesseur) {
        return Xi().XiQuotitesProfesseur->ArticleExistant(Xi().XiQuotitesProfesseur->QuotitesDeProfesseur(AProfesseur)).Quotites;
    }
    uint32_t FStatut = 0;
    uint32_t FStatutVide = 0;
};

TEST_F(ServiceProfesseurCharge, ServiceQuotaSplitsIntoTheCategoriesOfTheStatus) {
    const uint32_t p = Professeur(QStringLiteral("Martin"));
    // Status 0 is no status: the split fails and changes nothing.
    EXPECT_THROW(FService->ModifierQuotiteService(p, 800), Exception);
    EXPECT_EQ(Ressource(p).QuotiteService, 0);

    FService->ModifierStatut(p, FStatut, false);
    FService->ModifierQuotiteService(p, 800);
    EXPECT_EQ(Ressource(p).QuotiteT3, 100);
    EXPECT_EQ(Ressource(p).QuotiteT1, 462);
    EXPECT_EQ(Ressource(p).QuotiteT2, 139);
    FService->ModifierQuotiteT1(p, 500);
    EXPECT_EQ(Ressource(p).QuotiteT2, 150);
    EXPECT_EQ(Ressource(p).QuotiteT3, 50);

    // A status whose quota is 0 would divide by 0: refused, nothing stored.
    const uint32_t q = Professeur(QStringLiteral("Durand"));
    FService->ModifierStatut(q, FStatutVide, false);
    EXPECT_EQ(MessageDe([&] { FService->ModifierQuotiteService(q, 800); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Ressource(q).QuotiteService, 0);
    EXPECT_EQ(Ressource(q).QuotiteT3, 0);

    EXPECT_EQ(MessageDe([&] { FService->ModifierQuotiteMensuelle(p, 50000001); }), QStringLiteral("Modification impossible"));
    FService->ModifierQuotiteMensuelle(p, 50000000);
    EXPECT_EQ(Ressource(p).QuotiteMensuelle, 50000000);
}

TEST_F(ServiceProfesseurCharge, WeeklyQuotasFollowTheServiceQuota) {
    const uint32_t p = Professeur(QStringLiteral("Martin"));
    {
        TTransactionPortee transaction(*Xi().XiRessource);
        TypeRessource r = Ressource(p);
        r.QuotiteService = 820;
        Xi().XiRessource->ModifierArticle(p, r);
        transaction.Valider();
    }
    // All weeks at 0: the whole year.
    FService->ModifierQuotiteHebdomadaire(p, 0, TypeDomaine::Complet());
    FService->AffecterQuotites(p, 0);
    EXPECT_EQ(Semaines(p).FValeurs[0], 15);
    EXPECT_EQ(Semaines(p).FValeurs[51], 15);
    // Some weeks positive: only those.
    FService->ModifierQuotiteHebdomadaire(p, 0, TypeDomaine::Complet() - TypeDomaine{3, 4});
    CFA(true);
    FService->AffecterQuotites(p, 0);
    EXPECT_EQ(Semaines(p).FValeurs[2], 20);
    EXPECT_EQ(Semaines(p).FValeurs[3], 20);
    EXPECT_EQ(Semaines(p).FValeurs[0], 0);
    EXPECT_EQ(Semaines(p).FValeurs[4], 0);
}

TEST_F(ServiceProfesseurCharge, DayLimitsAreBoundedByTheYearAndTheGrid) {
    const uint32_t p = Professeur(QStringLiteral("Martin"));
    const int32_t jours = Xi().ParametresTemps->JoursOuvres().Count();
    struct Cas { std::function<void(int32_t)> modifier; int32_t borne; int32_t TypeRessource::*champ; };
    const Cas cas[] = {
        {[&](int32_t V) { FService->ModifierJoursParAnMaximum(p, V); }, 364, &TypeRessource::JoursParAnMaximum},
        {[&](int32_t V) { FService->ModifierJoursParSemaineMaximum(p, V); }, jours, &TypeRessource::JoursParSemaineMaximum},
        {[&](int32_t V) { FService->ModifierDemiJoursParSemaineMaximum(p, V); }, 2 * jours, &TypeRessource::DemiJoursParSemaineMaximum},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(MessageDe([&] { c.modifier(c.borne + 1); }), cContexte) << c.borne;
        EXPECT_EQ(Ressource(p).*c.champ, 0);
        c.modifier(c.borne);
        EXPECT_EQ(Ressource(p).*c.champ, c.borne);
    }
}

TEST_F(ServiceProfesseurCharge, PreferredDiplomasAndHourlyCosts) {
    const uint32_t p = Professeur(QStringLiteral("Martin"));
    uint32_t l1 = 0, l2 = 0;
    FService->CreerRessource(G::Classe, QString(), QStringLiteral("L1"), QString(), 0, 0, false, 0, 0, false, l1);
    FService->CreerRessource(G::Classe, QString(), QStringLiteral("L2"), QString(), 0, 0, false, 0, 0, false, l2);
    const uint32_t salle = Salle(QStringLiteral("B12"));
    const uint32_t profs[] = {p};
    FService->AjouterDiplomePreferentielTableau(profs, l1, Continuer);
    FService->AjouterDiplomePreferentielTableau(profs, l1, Continuer);
    EXPECT_EQ(Xi().XiRelationProfesseurDiplome->NbArticles(), 1);
    const Ref<IResultat> refus = FService->AjouterDiplomePreferentielTableau(profs, salle, Continuer);
    ASSERT_TRUE(refus);
    EXPECT_TRUE(refus->EstErreur());

    TTransactionPortee transaction(*Xi().XiCoutHoraire);
    const uint32_t c30 = Xi().XiCoutHoraire->Ajouter(TypeCoutHoraire{0, 30});
    const uint32_t c40 = Xi().XiCoutHoraire->Ajouter(TypeCoutHoraire{0, 40});
    transaction.Valider();
    FService->ModifierCoutParDefaut(p, c30);
    TXiRelationCoutProfesseur& couts = *Xi().XiRelationCoutProfesseur;
    const uint32_t un[] = {0}, deux[] = {0, 0};
    const uint32_t c40s[] = {c40};
    // Arrays of different lengths: refused, nothing written.
    EXPECT_EQ(MessageDe([&] { FService->AffecterCoutPromo(p, un, std::span<const uint32_t>(deux)); }),
              QStringLiteral("Modification impossible"));
    // Promotion 0 is always admissible; L2, neither linked nor related, is ignored.
    FService->AffecterCoutPromo(p, un, c40s);
    ASSERT_NE(couts.RelationDeProfesseurEtPromotion(p, 0), 0u);
    EXPECT_EQ(couts.ArticleExistant(couts.RelationDeProfesseurEtPromotion(p, 0)).NumeroCout, c40);
    const uint32_t l2s[] = {l2};
    FService->AffecterCoutPromo(p, l2s, c40s);
    EXPECT_EQ(couts.RelationDeProfesseurEtPromotion(p, l2), 0u);
    // A number that is no cost deletes the relation.
    const uint32_t zero[] = {0}, aucun[] = {c40 + 50};
    FService->AffecterCoutPromo(p, un, aucun);
    EXPECT_EQ(couts.RelationDeProfesseurEtPromotion(p, 0), 0u);
    // The default cost, given or made default, deletes the relation.
    FService->AffecterCoutPromo(p, un, c40s);
    FService->ModifierCoutParDefaut(p, c40);
    EXPECT_EQ(couts.RelationDeProfesseurEtPromotion(p, 0), 0u);

    FService->ModifierCoutParDefaut(p, c30);
    FService->AffecterCoutPromo(p, un, c40s);
    ConnecterAvecDroits({17});
    EXPECT_EQ(MessageDe([&] { FService->AffecterCoutPromo(p, un, zero); }), cDroits);
    // Without any right, the deletion of all relations still runs.
    ConnecterAvecDroits({});
    EXPECT_FALSE(FService->SupprimerAffectationsCoutPromo(p));
    EXPECT_TRUE(couts.RelationsDeProfesseur(p).isEmpty());
}

} // namespace
} // namespace serviceprofesseur_test
} // namespace zv
