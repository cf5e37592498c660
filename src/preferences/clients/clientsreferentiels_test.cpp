// Client routines of the grading-calendar, weighting, sub-family and teacher-status services, by
// shape, against services of the tests on an open base.

#include "preferences/clients/clientsnotation.h"
#include "preferences/clients/clientsreferentiels.h"

#include "foundation/arrays/arrayofnumero.h"
#include "model/families/familles.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/subjects/matieres.h"
#include "preferences/clients/testsupportclients.h"
#include "preferences/clients/testsupportservicesreferentiels.h"

#include <gtest/gtest.h>

namespace zv {
namespace clientsreferentiels_test {

// A refusal with its text.
class TResultatRefus : public TResultat {
public:
    explicit TResultatRefus(const QString& ATexte) : TResultat(true), FTexte(ATexte) {}
    QString GetMessage() override { return FTexte; }
    bool EstErreur() override { return true; }

private:
    QString FTexte;
};

// An array result over ANumeros whose elements in ARefuses failed.
Ref<IResultat> ResultatTableau(std::span<const uint32_t> ANumeros, const QList<uint32_t>& ARefuses,
                               TypeOptionOperationTableau AOption) {
    const Ref<TResultatOperationTableau> resultat = zv::Creer<TResultatOperationTableau>(static_cast<TXiClientServeur_*>(nullptr));
    for (const uint32_t numero : ANumeros) {
        if (ARefuses.contains(numero))
            resultat->AjouterResultatElement(zv::Creer<TResultatRefus>(QStringLiteral("refusé")).get(), numero, true);
        else
            resultat->AjouterSucces();
    }
    Ref<IResultat> final;
    resultat->GetResultatFinal(final, AOption);
    return final;
}

class TCalendrierNotation : public test::TServiceCalendrierNotationEssai {
public:
    using TServiceCalendrierNotationEssai::TServiceCalendrierNotationEssai;
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ACalendriers, TCardinalDynArray& ADupliques,
                                    TypeOptionOperationTableau AOption) override {
        FAppels.append(QStringLiteral("DupliquerTableau"));
        for (const uint32_t numero : ACalendriers)
            ADupliques.append(numero + 100);
        return ResultatTableau(ACalendriers, FRefuses, AOption);
    }
    Ref<IResultat> ModifierProprioCalendriers(std::span<const uint32_t> ACalendriers, uint32_t,
                                              TypeOptionOperationTableau AOption) override {
        FAppels.append(QStringLiteral("ModifierProprioCalendriers"));
        FOption = AOption;
        return ResultatTableau(ACalendriers, FRefuses, AOption);
    }
    QList<uint32_t> FRefuses;
    TypeOptionOperationTableau FOption = OOT_AnnulerSiErreur;
};

class TPonderation : public test::TServicePonderationEssai {
public:
    TPonderation(TListeProxiesServicesInvocables* AListe, TXiPonderation* AXi) : TServicePonderationEssai(AListe), FXi(AXi) {}
    void CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) override {
        FAppels.append(QStringLiteral("CreerPonderation"));
        TypePonderation ponderation;
        ponderation.Numerateur = ANumerateur;
        ponderation.Denominateur = ADenominateur;
        ANumeroCree = FXi->Ajouter(ponderation);
    }
    TXiPonderation* FXi;
};

class TSousFamille : public test::TServiceSousFamilleEssai {
public:
    TSousFamille(TListeProxiesServicesInvocables* AListe, TXiSousFamille* AXi) : TServiceSousFamilleEssai(AListe), FXi(AXi) {}
    void Creer(const QString& ANom, uint32_t AFamille, uint32_t& ANumeroCree) override {
        FAppels.append(QStringLiteral("Creer"));
        TypeSousFamille sousFamille;
        FXi->InitialiserArticle(sousFamille);
        sousFamille.Nom = ANom;
        sousFamille.NumeroFamille = AFamille;
        ANumeroCree = FXi->Ajouter(sousFamille);
    }
    void ModifierNom(uint32_t ASousFamille, const QString&) override {
        FAppels.append(QStringLiteral("ModifierNom"));
        FNumero = ASousFamille;
    }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ASousFamilles, TypeOptionOperationTableau AOption) override {
        FAppels.append(QStringLiteral("SupprimerTableau"));
        return ResultatTableau(ASousFamilles, FRefuses, AOption);
    }
    TXiSousFamille* FXi;
    uint32_t FNumero = 0;
    QList<uint32_t> FRefuses;
};

struct ClientsReferentiels : ::testing::Test {
    uint32_t CreerFamille() {
        TypeFamille famille;
        FBase.Xi().XiFamille->InitialiserArticle(famille);
        famille.Nom = QStringLiteral("Rubrique");
        famille.Genres = TypeGenresFamilles{TypeGenreFamilles::GF_Matieres};
        return FBase.Xi().XiFamille->Ajouter(famille);
    }

    test::TBaseOuverteEssai FBase;
};

TEST_F(ClientsReferentiels, GradingCalendarArraysFollowTheirShapes) {
    const Ref<TCalendrierNotation> service = CreerService<TCalendrierNotation>(FBase.Proxies());
    QList<uint32_t> dupliques{9};
    // array: an empty array calls nothing, answers True and still empties the caller's list.
    EXPECT_TRUE(clientscalendriersnotation::DupliquerTableau({}, dupliques));
    EXPECT_TRUE(dupliques.isEmpty());
    EXPECT_TRUE(clientscalendriersnotation::DupliquerTableau({1, 2}, dupliques));
    EXPECT_EQ(dupliques, (QList<uint32_t>{101, 102}));
    // any-success array: empty is False without a call; all refused False; one changed True.
    service->FAppels.clear();
    EXPECT_FALSE(clientscalendriersnotation::ModifierProprioCalendriers({}, 4));
    EXPECT_TRUE(service->FAppels.isEmpty());
    service->FRefuses = {1, 2, 3};
    EXPECT_FALSE(clientscalendriersnotation::ModifierProprioCalendriers({1, 2, 3}, 4));
    EXPECT_EQ(service->FOption, OOT_ContinuerSiErreur);
    service->FRefuses = {1, 2};
    EXPECT_TRUE(clientscalendriersnotation::ModifierProprioCalendriers({1, 2, 3}, 4));
    // A refusal of an element makes the plain array routine answer False.
    service->FRefuses = {2};
    EXPECT_FALSE(clientscalendriersnotation::DupliquerTableau({1, 2}, dupliques));
}

TEST_F(ClientsReferentiels, CreationsLeaveTheNewRecordCurrent) {
    const Ref<TPonderation> ponderations = CreerService<TPonderation>(FBase.Proxies(), FBase.Xi().XiPonderation);
    const Ref<TSousFamille> sousFamilles = CreerService<TSousFamille>(FBase.Proxies(), FBase.Xi().XiSousFamille);
    ASSERT_TRUE(clientsponderations::CreerPonderation(7, 3));
    const TypePonderation* ponderation = FBase.Xi().XiPonderation->Donnees(NumeroCourant(*FBase.Xi().XiPonderation));
    ASSERT_NE(ponderation, nullptr);
    EXPECT_EQ(ponderation->Numerateur, 7);
    EXPECT_EQ(ponderation->Denominateur, 3);

    ASSERT_TRUE(clientssousfamilles::Creer(QStringLiteral("Valeur"), CreerFamille()));
    const uint32_t courant = NumeroCourant(*FBase.Xi().XiSousFamille);
    ASSERT_NE(courant, 0u);
    // The current-record form acts on that record.
    EXPECT_TRUE(clientssousfamilles::ModifierNomCourant(QStringLiteral("Autre")));
    EXPECT_EQ(sousFamilles->FNumero, courant);
}

TEST_F(ClientsReferentiels, SubFamilyDeletionHandsBackTheRefusedOnes) {
    const Ref<TSousFamille> service = CreerService<TSousFamille>(FBase.Proxies(), FBase.Xi().XiSousFamille);
    service->FRefuses = {5, 8};
    TArrayOfNumero echecs(true, false);
    echecs.Ajouter(1);
    EXPECT_FALSE(clientssousfamilles::SupprimerTableau({4, 5, 6, 8}, &echecs));
    ASSERT_EQ(echecs.GetNombreElements(), 3);
    EXPECT_EQ(echecs.GetElement(1), 5u);
    EXPECT_EQ(echecs.GetElement(2), 8u);
    EXPECT_TRUE(clientssousfamilles::SupprimerTableau({}, &echecs));
    EXPECT_EQ(service->FAppels, QStringList{QStringLiteral("SupprimerTableau")});
}

TEST_F(ClientsReferentiels, WithoutTheServiceEveryRoutineAnswersFalse) {
    const TypeDomaine domaine;
    EXPECT_FALSE(clientscalendriersnotation::ModifierLibelle(1, QStringLiteral("A")));
    EXPECT_FALSE(clientscalendriersnotation::Supprimer({1}));
    EXPECT_FALSE(clientsponderations::CreerPonderation(1, 2));
    EXPECT_FALSE(clientsponderations::SupprimerTableauPonderations({1}));
    EXPECT_FALSE(clientssousfamilles::ModifierNom(1, QStringLiteral("A")));
    EXPECT_FALSE(clientsstatutsprofesseur::Creer(QStringLiteral("S"), 1, 1, 1));
    EXPECT_FALSE(clientsstatutsprofesseur::ModifierQuotiteCourant(3));
    EXPECT_FALSE(clientsstatutsprofesseur::ModifierDomaineApplicationTableau({1}, domaine, domaine));
    // An empty array still answers True without asking for the service.
    EXPECT_TRUE(clientsstatutsprofesseur::SupprimerTableau({}));
}

TEST_F(ClientsReferentiels, AnErrorResultMakesATeacherStatusRoutineFalse) {
    const Ref<test::TServiceStatutProfesseurEssai> service = CreerService<test::TServiceStatutProfesseurEssai>(FBase.Proxies());
    EXPECT_TRUE(clientsstatutsprofesseur::SupprimerTableau({1, 2}));
    service->FResultat = zv::Creer<TResultatRefus>(QStringLiteral("refusé"));
    EXPECT_FALSE(clientsstatutsprofesseur::SupprimerTableau({1, 2}));
    EXPECT_TRUE(clientsstatutsprofesseur::ModifierT1(1, 60));
    EXPECT_EQ(service->FAppels, (QStringList{QStringLiteral("SupprimerTableau"), QStringLiteral("SupprimerTableau"),
                                             QStringLiteral("ModifierT1")}));
}

} // namespace clientsreferentiels_test
} // namespace zv
