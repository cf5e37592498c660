// The results and exceptions of the services as another process receives them: rebuilt as their
// class by name, with their own fields.

#include "services/exceptionsservices.h"

#include "services/erreursactivationserveur.h"
#include "services/initialisation.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "services/testsupportservices.h"
#include "storage/sessions/contexteserialisation.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace zv {
namespace exceptionsservices_test {
namespace {

class ExceptionsServices : public ::testing::Test {
protected:
    ExceptionsServices() : FContexte(Creer<TContexteSerialisation>()) {
        FContexte->SetObjetNomme(QStringLiteral("BaseXi"), &FBase.Xi());
    }
    // AObjet written, then read back by its class name.
    std::unique_ptr<TObject> Relire(TObject* AObjet) {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        formateur.SetContexte(FContexte.get());
        formateur.EcrireInstance(AObjet, TFSTout::Filtre());
        flux.SetPosition(0);
        return formateur.LireInstance(TFSTout::Filtre(), &TObject::Classe());
    }

    test::TBaseServicesEssai FBase;
    Ref<TContexteSerialisation> FContexte;
};

TEST_F(ExceptionsServices, ReferenceInvalideRelueAvecSaTableEtSonNumero) {
    EReferenceInvalide exception(QStringLiteral("Référence invalide"));
    EXPECT_EQ(exception.Numero, 0u);
    const std::unique_ptr<TObject> sansNumero = Relire(&exception);
    auto* relue = dynamic_cast<EReferenceInvalide*>(sansNumero.get());
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->Numero, 0u);
    EXPECT_EQ(relue->ClasseXi, nullptr);

    exception.ClasseXi = FBase.Xi().XiRessource->ClasseTable();
    exception.Numero = 12;
    const std::unique_ptr<TObject> avecNumero = Relire(&exception);
    relue = dynamic_cast<EReferenceInvalide*>(avecNumero.get());
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->Message(), QStringLiteral("Référence invalide"));
    EXPECT_EQ(relue->ClasseXi, FBase.Xi().XiRessource->ClasseTable());
    EXPECT_EQ(relue->NomClasseXi, QStringLiteral("TXiRessource"));
    EXPECT_EQ(relue->Numero, 12u);
}

TEST_F(ExceptionsServices, AmenagementDomaineFerieGardeSesSemaines) {
    EAmenagementDomaineFerie exception(QStringLiteral("Semaines fériées"));
    exception.FSemainesConflit.Inclure(3);
    exception.FSemainesConflit.Inclure(52);
    const std::unique_ptr<TObject> objet = Relire(&exception);
    auto* relue = dynamic_cast<EAmenagementDomaineFerie*>(objet.get());
    ASSERT_TRUE(relue);
    EXPECT_TRUE(dynamic_cast<EOperationNonApplicable*>(objet.get()));
    EXPECT_TRUE(relue->FSemainesConflit == exception.FSemainesConflit);
    EXPECT_FALSE(relue->FSemainesConflit.Contient(4));
}

// The results that are cancellations raise EResultatAnnulation, and stay errors.
TEST_F(ExceptionsServices, ResultatsQuiSontDesAnnulations) {
    const Ref<IResultat> cas[] = {
        Ref<IResultat>(Creer<TResultatBaseAnnulationElementAffecteAAutreElement>(true).get()),
        Ref<IResultat>(Creer<TResultatBaseDepassementNbMaxProfesseurs>(true).get()),
    };
    for (const Ref<IResultat>& resultat : cas) {
        EXPECT_TRUE(resultat->EstErreur());
        EXPECT_TRUE(resultat->EstAnnulation());
        EXPECT_TRUE(dynamic_cast<EResultatAnnulation*>(resultat->CreerException().get())) << resultat->GetMessage().toStdString();
    }
    const Ref<IResultat> simple = Creer<TResultatBaseElementAffecteAAutreElement>(true);
    EXPECT_FALSE(simple->EstAnnulation());
    EXPECT_EQ(simple->GetMessage(), cas[0]->GetMessage());
    EXPECT_EQ(Creer<TResultatBaseModifArticleParDefautFamilles>(true)->GetMessage(),
              QString::fromUtf8("Pour la famille CFA, \x22Mati\xC3\xA8re\x22 est obligatoire"));
}

// Each exception registered at start-up, written by one side and read by the other by its class
// name, comes back as its class with its message.
TEST_F(ExceptionsServices, LesExceptionsRecenseesReviennentAvecLeurClasseEtLeurMessage) {
    using TFabrique = std::function<std::unique_ptr<Exception>(const QString&)>;
    const TFabrique fabriques[] = {
        [](const QString& m) { return std::make_unique<EArgumentInvalide>(m); },
        [](const QString& m) { return std::make_unique<EContenuArticleAvecRefInvalide>(m); },
        [](const QString& m) { return std::make_unique<EReferenceInvalide>(m); },
        [](const QString& m) { return std::make_unique<EEtapeRefusee>(m); },
        [](const QString& m) { return std::make_unique<EOperationNonApplicable>(m); },
        [](const QString& m) { return std::make_unique<EErreurAnormale>(m); },
        [](const QString& m) { return std::make_unique<EAmenagementDomaineFerie>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceEmplacementBaseInaproprie>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceEmplacementArchivageEnLectureSeule>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceBaseNonChargee>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceFichierInaccessible>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceBaseNonSauvee>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceFichiersBaseInvalides>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceFormatFichierInconnu>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceArchiveOuverte>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceMdPAdminNonValide>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceServiceNTPresent>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceServeurDonneesSansNomPublie>(m); },
        [](const QString& m) { return std::make_unique<EErreurMiseEnServiceParametresSecuriteIncorrects>(m); },
        [](const QString& m) { return std::make_unique<EErreurArretMiseEnServiceClientEnModeExclusif>(m); },
        [](const QString& m) { return std::make_unique<EErreurArretMiseEnServiceClientsConnectes>(m); },
    };
    for (const TFabrique& fabrique : fabriques) {
        const std::unique_ptr<Exception> exception = fabrique(QStringLiteral("Refus numéro 7"));
        const std::unique_ptr<TObject> relue = Relire(exception.get());
        ASSERT_TRUE(relue) << exception->ClassName().toStdString();
        EXPECT_EQ(relue->ClassName(), exception->ClassName());
        auto* relueException = dynamic_cast<Exception*>(relue.get());
        ASSERT_TRUE(relueException) << exception->ClassName().toStdString();
        EXPECT_EQ(relueException->Message(), QStringLiteral("Refus numéro 7"));
    }
}

// The fields of the server exceptions cross with them: title, whether recoverable, and their own.
TEST_F(ExceptionsServices, LesErreursDeMiseEnServiceGardentLeursChamps) {
    EErreurMiseEnServiceEmplacementBaseInaproprie emplacement(QStringLiteral("Emplacement"), QStringLiteral("Dossier réseau"));
    emplacement.FNomBase = QStringLiteral("Planning.zvn");
    emplacement.FDisqueReseau = true;
    const std::unique_ptr<TObject> objet = Relire(&emplacement);
    auto* relue = dynamic_cast<EErreurMiseEnServiceEmplacementBaseInaproprie*>(objet.get());
    ASSERT_TRUE(relue);
    EXPECT_EQ(relue->FTitre, QStringLiteral("Emplacement"));
    EXPECT_EQ(relue->Message(), QStringLiteral("Dossier réseau"));
    EXPECT_TRUE(relue->FRecuperable);
    EXPECT_EQ(relue->FNomBase, QStringLiteral("Planning.zvn"));
    EXPECT_TRUE(relue->FDisqueReseau);

    EErreurArretMiseEnServiceClientsConnectes clients(QStringLiteral("Arrêt"), QStringLiteral("Clients connectés"));
    clients.FNomServeurDonnees = QStringLiteral("Serveur 1");
    const std::unique_ptr<TObject> objetClients = Relire(&clients);
    auto* relueClients = dynamic_cast<EErreurArretMiseEnServiceClientsConnectes*>(objetClients.get());
    ASSERT_TRUE(relueClients);
    EXPECT_TRUE(relueClients->FRecuperable);
    EXPECT_EQ(relueClients->FNomServeurDonnees, QStringLiteral("Serveur 1"));
    EXPECT_FALSE(EErreurMiseEnServiceBaseNonChargee(QStringLiteral("Pas chargée")).FRecuperable);
}

// Each result class registered at start-up, carried by the exception of a refusal, comes back as
// its class with its message.
TEST_F(ExceptionsServices, LesResultatsRecensesReviennentAvecLeurClasseEtLeurMessage) {
    const Ref<IResultat> resultats[] = {
        Creer<TResultatBaseContexteIncorrect>(true),
        Creer<TResultatBaseArticleProtege>(true),
        Creer<TResultatBaseIdentifiantDejaAffecte>(true),
        Creer<TResultatBaseCreationTDOuOptionSansPartition>(true),
        Creer<TResultatBaseRessourceDansGroupe>(true),
        Creer<TResultatBaseRessourceErronnee>(true),
        Creer<TResultatBaseNombreSallesTropFaible>(true),
        Creer<TResultatBaseCapaciteSalleInsuffisante>(true),
        Creer<TResultatBasePlusDUneSalleUtilisee>(true),
        Creer<TResultatBasePlusDUneSalleSimultanee>(true),
        Creer<TResultatBaseGroupeDeSalleNonVide>(true),
        Creer<TResultatBaseMatiereExisteDansCursus>(true),
        Creer<TResultatBaseLibelleMatiereExisteDansCursus>(true),
        Creer<TResultatBaseLiensPartieEntreClasseEtTDOption>(true),
        Creer<TResultatBaseIncompatibiliteAffiliationLiensPartie>(true),
        Creer<TResultatBaseIncompatibiliteEdtLiensPartie>(true),
        Creer<TResultatBaseElementAffecteAAutreElement>(true),
        Creer<TResultatBaseAnnulationElementAffecteAAutreElement>(true),
        Creer<TResultatBaseModificationHorsDomaine>(true),
        Creer<TResultatBaseCompactageImpossible>(true),
        Creer<TResultatBaseFractionnementImpossible>(true),
        Creer<TResultatBaseModifArticleParDefautFamilles>(true),
        Creer<TResultatBaseSMSimpossibleResponsableSansNoTelephone>(true),
        Creer<TResultatBaseSMSimpossibleProfSansNoTelephone>(true),
        Creer<TResultatBaseSMSimpossibleEtudiantSansNoTelephone>(true),
        Creer<TResultatBaseAffectationSiteParDefaut>(true),
        Creer<TResultatBaseNommerRegroupementImpossibleCauseDomaine>(true),
        Creer<TResultatBaseNommerRegroupementImpossiblePasPublics>(true),
        Creer<TResultatBaseNommerRegroupementImpossibleCausePasCree>(true),
        Creer<TResultatBaseIdentifiantCASDejaAffecte>(true),
        Creer<TResultatBasePasAccesAuCours>(true),
        Creer<TResultatBaseAffectationCalendrierParDefaut>(true),
        Creer<TResultatBaseAffectationMaquetteParDefaut>(true),
    };
    for (const Ref<IResultat>& resultat : resultats) {
        const auto* objet = dynamic_cast<TObject*>(resultat.get());
        ASSERT_TRUE(objet);
        const std::unique_ptr<EResultat> exception = resultat->CreerException();
        const std::unique_ptr<TObject> relue = Relire(exception.get());
        auto* relueException = dynamic_cast<EResultat*>(relue.get());
        ASSERT_TRUE(relueException) << objet->ClassName().toStdString();
        const Ref<IResultat> relu = relueException->GetResultat();
        ASSERT_TRUE(relu) << objet->ClassName().toStdString();
        EXPECT_EQ(dynamic_cast<TObject*>(relu.get())->ClassName(), objet->ClassName());
        EXPECT_EQ(relu->GetMessage(), resultat->GetMessage()) << objet->ClassName().toStdString();
        EXPECT_EQ(relueException->Message(), resultat->GetMessage());
    }
    EXPECT_EQ(resultats[31]->GetMessage(),
              QString::fromUtf8("Pour modifier le calendrier par d\xC3\xA9" "faut, vous devez d\xC3\xA9signer le nouveau."));
}

// The main window's tool panel, and the week bar's layout, take 25 pixels once the layer started.
TEST_F(ExceptionsServices, LaHauteurDuPanneauDOutilsEst25) {
    InitialiserServices();
    EXPECT_EQ(HauteurPanneauOutils, 25);
}

} // namespace
} // namespace exceptionsservices_test
} // namespace zv
