// Calls of a service from another process: the serving side runs in a child process started
// for each request (this test executable again, on a disabled test), holding a base whose
// records have other numbers than the caller's twins of them.

#include "foundation/core/testsupport.h"
#include "proxies/netinvocateurservice.h"
#include "proxies/servicegestionproxies.h"
#include "proxies/testsupportinterlocuteurs.h"
#include "services/testsupportservices.h"
#include "storage/locks/testsupportprocessus.h"
#include "storage/sessions/contexteserialisation.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace entreprocessus_test {
namespace {

using namespace testsupportprocessus;

constexpr uint32_t CIdentDurand = 0x65;
constexpr uint32_t CIdentMartin = 0x66;

// A base of the tests and the context its calls are read in.
struct TCote {
    TCote() : FContexte(Creer<TContexteSerialisation>()) {
        FContexte->SetObjetNomme(QStringLiteral("BaseXi"), &FBase.Xi());
    }
    uint32_t Ajouter(const QString& ANom, uint32_t AIdent = 0) {
        if (AIdent != 0)
            FBase.Xi().XiRessource->SetDernierIdent(int32_t(AIdent) - 1);
        return FBase.AjouterRessource(TypeGenreRessource::Professeur, ANom);
    }
    test::TBaseServicesEssai FBase;
    Ref<TContexteSerialisation> FContexte;
};

bool EcrireFichier(const QString& AChemin, const QByteArray& AOctets) {
    QFile fichier(AChemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(AOctets) == AOctets.size();
}

QByteArray LireFichier(const QString& AChemin) {
    QFile fichier(AChemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// In the child: the serving side of one request. Its base holds Martin then Durand, so that
// their numbers differ from the caller's.
TEST(ServeurEnfant, DISABLED_Serveur) {
    TCote cote;
    cote.Ajouter(QStringLiteral("Martin"), CIdentMartin);
    cote.Ajouter(QStringLiteral("Durand"), CIdentDurand);
    const Ref<test::TInterlocuteurDistantTest> serveur = Creer<test::TInterlocuteurDistantTest>(
        0, std::make_unique<TListeProxiesServicesInvocables>(), std::make_unique<TGestionnaireInvocateursMultiplesCS>());
    serveur->SetContexteSerialisation(cote.FContexte.get());
    CreerService<TServiceEssai>(serveur->GetListeProxies(), &cote.FBase.Xi());
    CreerService<TServiceGestionProxies>(serveur->GetListeProxies(), serveur->GetGestionnaireInvocateursCS());
    QByteArray requete = LireFichier(QFile::decodeName(VariableEnfant("ZV_SERVICES_REQUETE")));
    QByteArray reponse;
    serveur->TraiterRequete(requete, reponse);
    const bool ecrite = EcrireFichier(QFile::decodeName(VariableEnfant("ZV_SERVICES_REPONSE")), reponse);
    serveur->GetListeProxies()->Vider();
    serveur->GetGestionnaireInvocateursCS()->ViderListeProxies();
    std::_Exit(ecrite ? 0 : 3);
}

// Each request goes to a new child; its reply comes back through a file.
class TInterlocuteurEnfant : public TInterlocuteurDistant {
    ZV_CLASSE(TInterlocuteurEnfant, TInterlocuteurDistant)
public:
    using TInterlocuteurDistant::TInterlocuteurDistant;

    void EnvoyerRequete(QByteArray& ARequete, uint32_t, bool, QByteArray& AReponse) override {
        const QString requete = FDossier.filePath(QStringLiteral("requete"));
        const QString reponse = FDossier.filePath(QStringLiteral("reponse"));
        QFile::remove(reponse);
        if (!EcrireFichier(requete, ARequete))
            throw Exception(QStringLiteral("requête non écrite"));
        const TypeFinEnfant fin = LancerEnfant("ServeurEnfant.DISABLED_Serveur",
                                               {{"ZV_SERVICES_REQUETE", QFile::encodeName(requete)},
                                                {"ZV_SERVICES_REPONSE", QFile::encodeName(reponse)}});
        if (fin.Code != 0)
            throw Exception(QStringLiteral("le processus serveur a échoué (%1)").arg(fin.Code));
        ++FRequetes;
        AReponse = LireFichier(reponse);
    }

    QTemporaryDir FDossier;
    int FRequetes = 0;
};

class ServicesEntreProcessus : public ::testing::Test {
protected:
    void SetUp() override {
        // The caller's twins come after another resource: Durand is 2 here, 3 for Martin.
        FCote.Ajouter(QStringLiteral("Autre"));
        FDurand = FCote.Ajouter(QStringLiteral("Durand"), CIdentDurand);
        FMartin = FCote.Ajouter(QStringLiteral("Martin"), CIdentMartin);
        FSeul = FCote.Ajouter(QStringLiteral("Seul"), 0x99);
        FClient = Creer<TInterlocuteurEnfant>(int32_t(TServiceBase::CTypesDeClientServiceZV), nullptr,
                                              std::make_unique<TGestionnaireInvocateursMultiplesCS>());
        FClient->SetContexteSerialisation(FCote.FContexte.get());
        FInvocateur = Creer<TNetInvocateurService>(static_cast<IInterlocuteur*>(FClient.get()),
                                                   TServiceBase::CTypesDeClientServiceZV, TInterlocuteur::IdentifiantListePropre);
        ChargerProxiesDistants(&FListe, FInvocateur.get(), FClient->GetGestionnaireInvocateursCS());
        FService = FListe.GetService<IServiceEssai>();
        ASSERT_TRUE(FService);
        ASSERT_NE(FService.get(), static_cast<IServiceEssai*>(FCote.FBase.FService.get()));
    }
    void TearDown() override {
        FService = nullptr;
        FListe.Vider();
        FClient->GetGestionnaireInvocateursCS()->ViderListeProxies();
    }

    TCote FCote;
    uint32_t FDurand = 0;
    uint32_t FMartin = 0;
    uint32_t FSeul = 0;
    Ref<TInterlocuteurEnfant> FClient;
    Ref<TNetInvocateurService> FInvocateur;
    TListeProxiesServicesInvocables FListe;
    Ref<IServiceEssai> FService;
};

TEST_F(ServicesEntreProcessus, LesNumerosDesDeuxCotesDesignentLeMemeArticle) {
    uint32_t suivante = 0;
    EXPECT_EQ(FService->NomRessource(FDurand, suivante), QStringLiteral("Durand"));
    EXPECT_EQ(suivante, FMartin);
    EXPECT_EQ(FService->NomRessource(FMartin, suivante), QStringLiteral("Martin"));
    EXPECT_EQ(suivante, 0u);
    EXPECT_EQ(FService->NomSelonGenre(FMartin, 0), QStringLiteral("Martin"));
    EXPECT_EQ(FService->NomSelonGenre(FMartin, 1), QString::number(FMartin));
    // A record the other side does not hold: refused while the call is read, before the service.
    EXPECT_EQ(test::MessageDe([&] { FService->NomRessource(FSeul, suivante); }), QStringLiteral("Article inexistant"));
    EXPECT_GE(FClient->FRequetes, 6);
}

TEST_F(ServicesEntreProcessus, UnRefusRevientAvecSaClasseEtSonTexte) {
    const uint32_t defaut = FCote.FBase.Xi().XiPonderation->PonderationParDefaut();
    try {
        FService->SupprimerPonderation(defaut);
        ADD_FAILURE() << "no exception";
    } catch (const EResultat& e) {
        EXPECT_EQ(e.ClassName(), QStringLiteral("EResultat"));
        EXPECT_EQ(e.Message(), QStringLiteral("Le traitement n'est pas autorisé sur un article par défaut"));
        const Ref<IResultat> resultat = const_cast<EResultat&>(e).GetResultat();
        ASSERT_TRUE(resultat);
        EXPECT_TRUE(dynamic_cast<TResultatBaseArticleParDefaut*>(resultat.get()));
    }
    // The other side's number, refused there: nothing of this side changed.
    EXPECT_TRUE(FCote.FBase.Xi().XiPonderation->Existe(defaut));
}

// An array result comes back with its lists, a failed element the caller's base does not hold
// as 0.
TEST_F(ServicesEntreProcessus, UnResultatDeTableauRevientAvecSesListes) {
    const uint32_t defaut = FCote.FBase.Xi().XiPonderation->PonderationParDefaut();
    const Ref<IResultat> resultat = FService->SupprimerPonderationTableau({defaut, 999}, OOT_ContinuerSiErreur);
    const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(resultat);
    ASSERT_TRUE(tableau);
    EXPECT_EQ(resultat->GetMessage(), QStringLiteral("Erreur(s) lors de la suppression d'un tableau d'articles"));
    EXPECT_EQ(tableau->GetNombreSucces(), 0);
    EXPECT_EQ(tableau->GetElementsEnErreur().Items(), (QList<uint32_t>{defaut, 0}));
    EXPECT_EQ(resultat->NombreResultats(), 2);
}

} // namespace
} // namespace entreprocessus_test
} // namespace zv
