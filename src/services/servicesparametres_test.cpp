// The parameter services on a base opened by its instantiator: the grading scale and the
// thresholds it lowers, all in one transaction; the switches that drag another one along; the SMS
// prefix; the default unavailabilities of the two kinds that have them; and the refusals.

#include "services/servicesparametres.h"

#include "foundation/core/testsupport.h"
#include "model/grading/modulesnotation.h"
#include "model/grading/servicesnotation.h"
#include "model/parameters/note.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresplacement.h"
#include "preferences/base/testsupportbase.h"
#include "services/testsupportservices.h"
#include "records/database/publisherbasexi.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace servicesparametres_test {
namespace {

class ServicesParametres : public ::testing::Test {
protected:
    ServicesParametres() {
        InitialiserServices();
        FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Planning"), TypeGenreAutorisation::GA_Modif, {}));
        FBase = std::make_unique<test::TBaseUtilisateurEssai>();
    }
    TBaseXiZV& Xi() { return *FBase->FBaseXi; }
    template <class I>
    Ref<I> Service() { return FBase->FBase->ProxiesPropres()->GetService<I>(); }

    // A grading service of a new subject with its eliminating average, and a module of a new
    // promotion with its threshold.
    uint32_t AjouterService(TypeNote AEliminatoire) {
        TypeMatiere matiere;
        Xi().XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = QStringLiteral("Matière %1").arg(++FCompteur);
        TypeServiceNotation service;
        Xi().XiServiceNotation->InitialiserArticle(service);
        service.NumeroMatiere = Xi().XiMatiere->Ajouter(matiere);
        service.MoyenneEliminatoireECTS = AEliminatoire;
        return Xi().XiServiceNotation->Ajouter(service);
    }
    uint32_t AjouterModule(TypeNote ASeuil) {
        TypeModuleNotation module;
        Xi().XiModuleNotation->InitialiserArticle(module);
        module.Libelle = QStringLiteral("Module %1").arg(++FCompteur);
        module.NumeroRessource = FBase->AjouterRessource(TypeGenreRessource::Classe, module.Libelle);
        module.MoyenneSeuilECTS = ASeuil;
        return Xi().XiModuleNotation->Ajouter(module);
    }
    TypeNote Seuil(uint32_t AModule) { return Xi().XiModuleNotation->ArticleExistant(AModule).MoyenneSeuilECTS; }
    TypeNote Eliminatoire(uint32_t AService) { return Xi().XiServiceNotation->ArticleExistant(AService).MoyenneEliminatoireECTS; }

    test::TUtilisateursEssai FUtilisateurs;
    std::unique_ptr<test::TBaseUtilisateurEssai> FBase;
    int FCompteur = 0;
};

} // namespace

TEST_F(ServicesParametres, BaremeAbaisseLesSeuilsQuIlNePermetPlus) {
    const uint32_t module = AjouterModule(ComposerNote(16, 0));
    const uint32_t moduleImpair = AjouterModule(ComposerNote(12, 50));
    const uint32_t service = AjouterService(ComposerNote(12, 0));
    const uint32_t sansMoyenne = AjouterService(NoteVide);
    const Ref<IServiceParametresNotation> notation = Service<IServiceParametresNotation>();

    notation->ModifierBaremeNotation(20);
    EXPECT_EQ(Xi().ParametresNotation->GetBaremeNotation(), 20);
    EXPECT_EQ(Seuil(module), ComposerNote(16, 0));
    EXPECT_EQ(Eliminatoire(service), ComposerNote(12, 0));

    notation->ModifierBaremeNotation(10);
    EXPECT_EQ(Xi().ParametresNotation->GetBaremeNotation(), 10);
    EXPECT_EQ(Seuil(module), ComposerNote(5, 0));
    EXPECT_EQ(Seuil(moduleImpair), ComposerNote(5, 0));
    EXPECT_EQ(Eliminatoire(service), NoteIndefinie); // the special value -2
    EXPECT_EQ(Eliminatoire(sansMoyenne), NoteVide);

    // 7 halves to 3.50: the hundredths carry the odd unit.
    const uint32_t autre = AjouterModule(ComposerNote(9, 0));
    notation->ModifierBaremeNotation(7);
    EXPECT_EQ(Seuil(autre), ComposerNote(3, 50));
    EXPECT_EQ(Seuil(module), ComposerNote(5, 0));
}

// A scale out of 4 to 100 is refused before anything changes: neither the scale nor a threshold.
TEST_F(ServicesParametres, BaremeRefuseNeChangeRien) {
    Service<IServiceParametresNotation>()->ModifierBaremeNotation(20);
    const uint32_t module = AjouterModule(ComposerNote(16, 0));
    const uint32_t service = AjouterService(ComposerNote(12, 0));
    for (const int32_t bareme : {3, 101, 0, -20}) {
        EXPECT_THROW(Service<IServiceParametresNotation>()->ModifierBaremeNotation(bareme), Exception) << bareme;
        EXPECT_EQ(Xi().ParametresNotation->GetBaremeNotation(), 20);
        EXPECT_EQ(Seuil(module), ComposerNote(16, 0));
        EXPECT_EQ(Eliminatoire(service), ComposerNote(12, 0));
    }
}

TEST_F(ServicesParametres, GestionParElevesEntraineLesStages) {
    const Ref<IServiceParametresConfiguration> configuration = Service<IServiceParametresConfiguration>();
    TParametresConfiguration& parametres = *Xi().ParametresConfiguration;
    configuration->ModifierGestionParEleves(true);
    configuration->ModifierGestionDesStages(true);
    configuration->ModifierGestionParEleves(true);
    EXPECT_TRUE(parametres.GetGestionDesStages());
    configuration->ModifierGestionParEleves(false);
    EXPECT_FALSE(parametres.GetGestionParEleves());
    EXPECT_FALSE(parametres.GetGestionDesStages());
    // Turning the students back on leaves internships as they are.
    configuration->ModifierGestionParEleves(true);
    EXPECT_FALSE(parametres.GetGestionDesStages());
}

// A value set again changes nothing and tells nobody; a new one is published once.
TEST_F(ServicesParametres, ValeurInchangeeNeModifieRien) {
    struct TCompteur {
        int FAppels = 0;
        void Sur(TPublisher*, std::span<const QString>, void*) { ++FAppels; }
        TypeCallbackNotification Callback() { return CallbackNotification<&TCompteur::Sur>(this); }
    } compteur;
    TPublisherBaseXi& publisher = *Xi().Publisher();
    ASSERT_TRUE(publisher.GestionAbonnementParametreBase(TParametresConfiguration::Classe(), TypeOperation::cNotifApresModification,
                                                         QStringLiteral("GESTEFFECTIF"), compteur.Callback(), true));
    const Ref<IServiceParametresConfiguration> configuration = Service<IServiceParametresConfiguration>();
    const bool effectif = Xi().ParametresConfiguration->GetGestionEffectif();
    configuration->ModifierGestionEffectif(effectif);
    EXPECT_EQ(compteur.FAppels, 0);
    configuration->ModifierGestionEffectif(!effectif);
    EXPECT_EQ(compteur.FAppels, 1);
    EXPECT_EQ(Xi().ParametresConfiguration->GetGestionEffectif(), !effectif);
    publisher.GestionAbonnementParametreBase(TParametresConfiguration::Classe(), TypeOperation::cNotifApresModification,
                                             QStringLiteral("GESTEFFECTIF"), compteur.Callback(), false);
}

TEST_F(ServicesParametres, IndicatifSMSSansBlancsNiPlus) {
    const Ref<IServiceParametresConfiguration> configuration = Service<IServiceParametresConfiguration>();
    const struct {
        const char16_t* Saisi;
        const char16_t* Stocke;
    } cas[] = {{u" +33 ", u"33"}, {u"\t+41\r\n", u"41"}, {u"++44", u"+44"}, {u"32", u"32"}, {u"  ", u""}};
    for (const auto& c : cas) {
        configuration->ModifierIndicatifSMSDefaut(QString::fromUtf16(c.Saisi));
        EXPECT_EQ(Xi().ParametresConfiguration->GetIndicatifSMSDefaut(), QString::fromUtf16(c.Stocke));
    }
}

TEST_F(ServicesParametres, IndisponibilitesParDefautDesProfesseursEtDesPromotions) {
    const Ref<IServiceParametresIndispoParDefaut> service = Service<IServiceParametresIndispoParDefaut>();
    TParametresIndispoParDefaut& parametres = *Xi().ParametresIndispoParDefaut;
    const std::vector<int32_t> indispos{7, 3, 7, 1};
    const std::vector<int32_t> voeux{2};
    service->ModifierIndispoParDefaut(TypeGenreRessourceEx::ProfesseurEx, indispos, voeux);
    EXPECT_EQ(parametres.GetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur), (TIntegerDynArray{1, 3, 7}));
    EXPECT_EQ(parametres.GetTableau(TParametresIndispoParDefaut::opVoeuParDefautProfesseur), (TIntegerDynArray{2}));
    EXPECT_TRUE(parametres.GetTableau(TParametresIndispoParDefaut::opIndispoParDefautClasse).isEmpty());

    service->ModifierIndispoParDefaut(TypeGenreRessourceEx::ClasseEx, voeux, indispos);
    EXPECT_EQ(parametres.GetTableau(TParametresIndispoParDefaut::opIndispoParDefautClasse), (TIntegerDynArray{2}));
    EXPECT_EQ(parametres.GetTableau(TParametresIndispoParDefaut::opVoeuParDefautClasse), (TIntegerDynArray{1, 3, 7}));

    // Rooms have none: nothing changes.
    const std::vector<int32_t> autres{5};
    service->ModifierIndispoParDefaut(TypeGenreRessourceEx::SalleEx, autres, autres);
    for (int32_t t = 0; t < TParametresIndispoParDefaut::cNombreTableaux; ++t)
        EXPECT_FALSE(parametres.GetTableau(TParametresIndispoParDefaut::TypeIndispoParDefaut(t)).contains(5));

    // A place out of the week is refused and both arrays stay.
    const std::vector<int32_t> horsSemaine{-1};
    EXPECT_THROW(service->ModifierIndispoParDefaut(TypeGenreRessourceEx::ProfesseurEx, voeux, horsSemaine), Exception);
    EXPECT_EQ(parametres.GetTableau(TParametresIndispoParDefaut::opIndispoParDefautProfesseur), (TIntegerDynArray{1, 3, 7}));
}

TEST_F(ServicesParametres, ValeursSimplesEtRefus) {
    Service<IServiceParametresStatutProfesseur>()->ModifierSeuilHSA(35);
    EXPECT_EQ(Xi().ParametresStatutProfesseur->GetSeuilHSA(), 35);
    Service<IServiceParametresPropriete>()->ModifierVersionVS(2);
    EXPECT_EQ(Xi().ParametresProprietes->GetOptionsVS(), TypeOptionsVS(2));
    EXPECT_THROW(Service<IServiceParametresPropriete>()->ModifierVersionVS(4), Exception);
    EXPECT_EQ(Xi().ParametresProprietes->GetOptionsVS(), TypeOptionsVS(2));
    Service<IServiceParametresNotation>()->ModifierAppreciationSousService(true);
    EXPECT_TRUE(Xi().ParametresNotation->GetAffichage(TParametresNotation::anAppreciationSousService));

    // A consultation connection changes nothing.
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Lecture"), TypeGenreAutorisation::GA_Modif, {}),
                            TypeStatutConnexion::AutoriseConsult);
    EXPECT_EQ(test::MessageDe([&] { Service<IServiceParametresStatutProfesseur>()->ModifierSeuilHSA(40); }),
              QStringLiteral("Droits insuffisants"));
    EXPECT_EQ(Xi().ParametresStatutProfesseur->GetSeuilHSA(), 35);
}

} // namespace servicesparametres_test
} // namespace zv
