// The absence service: the merge and cut of spans, the re-merges, the right to manage absences.

#include "services/serviceabsenceeleve.h"

#include "foundation/core/testsupport.h"
#include "model/messages/modelesmessages.h"
#include "model/documents/fichierexterne.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/eleves.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace zv {
namespace serviceabsenceeleve_test {
namespace {

using test::MessageDe;

class ServiceAbsenceEleve : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        Xi().ParametresTemps->InitialiserTemps(TypeValeursTemps()); // 20 places a day, 6 days
        RecenserServiceAbsenceEleve(&FBase.FProxies, &Xi());
        FService = FBase.FProxies.GetService<IServiceAbsenceEleve>();
        FEleve = FBase.AjouterEleve(QStringLiteral("Martin"));
        // Neither the student nor a guardian receives letters: the models come from the absences.
        TypeEleve eleve = Xi().XiEleve->ArticleExistant(FEleve);
        eleve.DestinataireEnvoiInfo = false;
        eleve.AvecReceptionSMS = false;
        Xi().XiEleve->ModifierArticle(FEleve, eleve);
        FR = Motif(QStringLiteral("Maladie"), false);
        FS = Motif(QStringLiteral("Retard"), false);
        TypeLettreTypeCP lettre;
        Xi().XiLettreType->InitialiserArticle(lettre);
        lettre.Libelle = QStringLiteral("Convocation");
        TypeFichierExterne fichier;
        fichier.CheminRelatif = QStringLiteral("convocation.rtf");
        lettre.NumeroFichierExterne = Xi().XiFichierExterne->Ajouter(fichier);
        FLettre = Xi().XiLettreType->Ajouter(lettre);
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    uint32_t Motif(const QString& ALibelle, bool AJustifie) {
        TypeMotifAbsence motif;
        Xi().XiMotifAbsence->InitialiserArticle(motif);
        motif.Libelle = ALibelle;
        motif.EstJustifie = AJustifie;
        return Xi().XiMotifAbsence->Ajouter(motif);
    }
    // An absence of week 10 written directly, places APremiere to ADerniere of Monday.
    uint32_t Absence(int32_t APremiere, int32_t ADerniere, uint32_t AMotif, bool AReglee = false, int32_t ALettres = 0,
                     uint32_t ALettre = 0) {
        TypeAbsenceEleve a;
        a.SemaineDebut = a.SemaineFin = 10;
        a.PlaceDebut = APremiere;
        a.PlaceFin = ADerniere;
        a.NumeroEleve = FEleve;
        a.NumeroMotifAbsence = AMotif;
        a.Reglee = AReglee;
        a.CompteurLettresEnvoyees = ALettres;
        a.NumeroLettreTypeEleve = ALettre;
        return Xi().XiAbsenceEleve->Ajouter(a);
    }
    void Ajouter(int32_t APremiere, int32_t ADerniere, uint32_t AMotif, bool AReglee = false) {
        FService->AjouterPeriode(FEleve, 10, APremiere, 10, ADerniere, AReglee, AMotif, TypeModifiant());
    }
    // (first place, last place, reason, letters sent), by first place.
    using Etat = std::tuple<int32_t, int32_t, uint32_t, int32_t>;
    std::vector<Etat> Absences() {
        std::vector<Etat> etats;
        for (const uint32_t n : Xi().XiAbsenceEleve->AbsencesDeEleve(FEleve)) {
            const TypeAbsenceEleve& a = Xi().XiAbsenceEleve->ArticleExistant(n);
            EXPECT_EQ(a.SemaineDebut, 10u);
            EXPECT_EQ(a.SemaineFin, 10u);
            etats.emplace_back(a.PlaceDebut, a.PlaceFin, a.NumeroMotifAbsence, a.CompteurLettresEnvoyees);
        }
        std::sort(etats.begin(), etats.end());
        return etats;
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceAbsenceEleve> FService;
    uint32_t FEleve = 0, FR = 0, FS = 0, FLettre = 0;
};

TEST_F(ServiceAbsenceEleve, ASpanMergesWithItsReasonAndCutsTheOthers) {
    // Places 0-1 are 8:00-10:00, 2-3 10:00-12:00.
    Absence(2, 3, FR, false, 3, FLettre);
    Ajouter(0, 1, FR);
    EXPECT_EQ(Absences(), (std::vector<Etat>{{0, 3, FR, 3}}));
    const uint32_t fusion = Xi().XiAbsenceEleve->AbsencesDeEleve(FEleve).first();
    EXPECT_EQ(Xi().XiAbsenceEleve->ArticleExistant(fusion).NumeroLettreTypeEleve, FLettre);

    // Another reason over the middle: S is cut in two, the new end with no letter counted.
    FService->SupprimerPeriode(FEleve, 10, 0, 10, 3, TypeModifiant());
    Absence(0, 3, FS, true, 2);
    Ajouter(1, 2, FR);
    EXPECT_EQ(Absences(), (std::vector<Etat>{{0, 0, FS, 2}, {1, 2, FR, 0}, {3, 3, FS, 0}}));
}

TEST_F(ServiceAbsenceEleve, TheExactSpanWithAnotherFlagReplacesItAndKeepsItsLetters) {
    Absence(0, 3, FR, false, 4, FLettre);
    Ajouter(0, 3, FS, true);
    EXPECT_EQ(Absences(), (std::vector<Etat>{{0, 3, FS, 4}}));
    const TypeAbsenceEleve& a = Xi().XiAbsenceEleve->ArticleExistant(Xi().XiAbsenceEleve->AbsencesDeEleve(FEleve).first());
    EXPECT_TRUE(a.Reglee);
    EXPECT_EQ(a.NumeroLettreTypeEleve, FLettre);
}

TEST_F(ServiceAbsenceEleve, RemovingSpans) {
    struct Cas {
        int32_t FPremiere, FDerniere;
        std::vector<Etat> FAttendu;
    };
    const Cas cas[] = {
        {0, 5, {}},                                  // covers it: deleted
        {2, 3, {{0, 1, FR, 5}, {4, 5, FR, 0}}},      // its middle: split, the end without letters
        {6, 8, {{0, 5, FR, 5}}},                     // only touches it: nothing changes
        {0, 1, {{2, 5, FR, 0}}},                     // its start: the rest is a new absence
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.FPremiere);
        for (const uint32_t n : Xi().XiAbsenceEleve->AbsencesDeEleve(FEleve))
            Xi().XiAbsenceEleve->Supprimer(n);
        Absence(0, 5, FR, false, 5);
        FService->SupprimerPeriode(FEleve, 10, c.FPremiere, 10, c.FDerniere, TypeModifiant());
        EXPECT_EQ(Absences(), c.FAttendu);
    }
}

TEST_F(ServiceAbsenceEleve, AJustifiedReasonSettlesAndAMissingOneChangesNothing) {
    const uint32_t justifie = Motif(QStringLiteral("Certificat"), true);
    const uint32_t absence = Absence(0, 3, FR);
    FService->ModifierMotif(absence, justifie, TypeModifiant());
    const uint32_t nouvelle = Xi().XiAbsenceEleve->AbsencesDeEleve(FEleve).first();
    EXPECT_TRUE(Xi().XiAbsenceEleve->ArticleExistant(nouvelle).Reglee);
    EXPECT_EQ(Xi().XiAbsenceEleve->ArticleExistant(nouvelle).NumeroMotifAbsence, justifie);

    const auto avant = Absences();
    EXPECT_EQ(MessageDe([&] { FService->ModifierMotif(nouvelle, 999, TypeModifiant()); }), QStringLiteral("Article inexistant"));
    EXPECT_EQ(MessageDe([&] { Ajouter(2, 5, 999); }), QStringLiteral("Article inexistant"));
    EXPECT_EQ(Absences(), avant);
    EXPECT_TRUE(Xi().XiAbsenceEleve->ArticleExistant(nouvelle).Reglee);
}

TEST_F(ServiceAbsenceEleve, ARefusedWriteRollsTheWholeMergeBack) {
    // The model of the absence to cut no longer exists (removed without check): the rewrite is
    // refused after the deletion of the first absence.
    Absence(0, 1, FS);
    Absence(4, 7, FS, false, 0, FLettre);
    static_cast<TCustomXi&>(*Xi().XiLettreType).Supprimer(FLettre);
    const auto avant = Absences();
    EXPECT_EQ(MessageDe([&] { Ajouter(0, 5, FR); }), QStringLiteral("Article inexistant"));
    EXPECT_EQ(Absences(), avant);
}

TEST_F(ServiceAbsenceEleve, WithoutTheRightToManageAbsencesNothingChanges) {
    const uint32_t absence = Absence(0, 3, FR);
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Sans"), TypeGenreAutorisation::GA_Modif, {26}));
    const auto avant = Absences();
    const std::vector<std::function<void()>> appels = {
        [&] { Ajouter(4, 5, FR); },
        [&] { FService->SupprimerPeriode(FEleve, 10, 0, 10, 3, TypeModifiant()); },
        [&] { FService->ModifierReglement(absence, true); },
        [&] { FService->ModifierLettreTypeEleve(absence, FLettre); },
        [&] { FService->ModifierCompteurSMSEnvoyes(absence, 3); },
        [&] { FService->Supprimer(absence); },
    };
    for (const auto& appel : appels)
        EXPECT_EQ(MessageDe(appel), QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Absences(), avant);
    EXPECT_EQ(Xi().XiAbsenceEleve->ArticleExistant(absence).NumeroLettreTypeEleve, 0u);

    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Avec"), TypeGenreAutorisation::GA_Modif, {51}));
    FService->ModifierLettreTypeEleve(absence, FLettre);
    EXPECT_EQ(Xi().XiAbsenceEleve->ArticleExistant(absence).NumeroLettreTypeEleve, FLettre);
}

TEST_F(ServiceAbsenceEleve, ArraysKeepEachOutcome) {
    const uint32_t a = Absence(0, 1, FR);
    const uint32_t b = Absence(4, 5, FR);
    const Ref<IResultat> resultat =
        FService->SupprimerTableau(std::vector<uint32_t>{a, 999, b}, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    ASSERT_TRUE(resultat);
    EXPECT_TRUE(Absences().empty());
    const Ref<IResultat> lettres = FService->ModifierLettreTypeEleveTableau(
        std::vector<uint32_t>{Absence(0, 1, FR)}, FLettre, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    EXPECT_FALSE(lettres);
}

} // namespace
} // namespace serviceabsenceeleve_test
} // namespace zv
