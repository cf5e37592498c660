// The file of a letter template read from another process: the serving side runs in a child
// process (this test executable again, on a disabled test) holding the templates and their files;
// the caller names its twin records, whose numbers differ, and receives a copy of the bytes.

#include "services/servicelettretype.h"

#include "foundation/core/testsupport.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "proxies/netinvocateurservice.h"
#include "proxies/servicegestionproxies.h"
#include "proxies/testsupportinterlocuteurs.h"
#include "records/transactions/transactionportee.h"
#include "services/testsupportservices.h"
#include "storage/locks/testsupportprocessus.h"
#include "storage/sessions/contexteserialisation.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace servicelettretype_entreprocessus_test {
namespace {

using namespace testsupportprocessus;

constexpr uint32_t CIdentLisible = 0x41;
constexpr uint32_t CIdentDehors = 0x42;
constexpr uint32_t CIdentAbsent = 0x43;

bool EcrireFichier(const QString& AChemin, const QByteArray& AOctets) {
    QFile fichier(AChemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(AOctets) == AOctets.size();
}

QByteArray LireFichier(const QString& AChemin) {
    QFile fichier(AChemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// A template record of identifier AIdent over a file record of that relative name, no file
// written (the caller's twins).
uint32_t Jumeau(test::TBaseServicesEssai& ABase, uint32_t AIdent, const QString& ARelatif) {
    TTransactionPortee transaction(*ABase.Xi().XiLettreType);
    TypeFichierExterne fichier;
    ABase.Xi().XiFichierExterne->InitialiserArticle(fichier);
    fichier.Genre = genres_fichier_externe::LettreType;
    fichier.CheminRelatif = ARelatif;
    TypeLettreTypeCP lettre;
    ABase.Xi().XiLettreType->InitialiserArticle(lettre);
    lettre.Libelle = ARelatif;
    lettre.NumeroFichierExterne = ABase.Xi().XiFichierExterne->Ajouter(fichier);
    ABase.Xi().XiLettreType->SetDernierIdent(int32_t(AIdent) - 1);
    const uint32_t numero = ABase.Xi().XiLettreType->Ajouter(lettre);
    transaction.Valider();
    return numero;
}

// In the child: the serving side of one request, over templates whose files it writes.
TEST(ServeurLettresTypesEnfant, DISABLED_Serveur) {
    QTemporaryDir dossier;
    test::TBaseServicesEssai base;
    Ref<TContexteSerialisation> contexte = Creer<TContexteSerialisation>();
    contexte->SetObjetNomme(QStringLiteral("BaseXi"), &base.Xi());
    base.Xi().XiFichierExterne->DefinirCheminBase(dossier.path() + QStringLiteral("/base.zvn"));
    const Ref<test::TInterlocuteurDistantTest> serveur = Creer<test::TInterlocuteurDistantTest>(
        0, std::make_unique<TListeProxiesServicesInvocables>(), std::make_unique<TGestionnaireInvocateursMultiplesCS>());
    serveur->SetContexteSerialisation(contexte.get());
    // Every interface of the service is offered: the caller reads each description against its
    // own declaration, record numbers of arrays included.
    TListeProxiesServicesInvocables* liste = serveur->GetListeProxies();
    RecenserServiceFichierExterne(liste, base.Xi().XiFichierExterne, nullptr, &base.Xi());
    CreerService<TServiceLettreType>(liste, nullptr, &base.Xi());
    CreerService<TServiceGestionProxies>(liste, serveur->GetGestionnaireInvocateursCS());
    {
        // The program's own setting up: no user behind it.
        TPorteeInterneBaseZV portee(base.Xi());
        for (const auto& [ident, nom] : {std::pair{CIdentLisible, QStringLiteral("lisible.rtf")},
                                         std::pair{CIdentDehors, QStringLiteral("dehors.rtf")}}) {
            TFluxSerialisable contenu;
            const QByteArray octets = "{\\rtf1 " + nom.toUtf8() + "}";
            contenu.Write(octets.constData(), octets.size());
            contenu.SetPosition(0);
            base.Xi().XiLettreType->SetDernierIdent(int32_t(ident) - 1);
            uint32_t numero = 0;
            liste->GetService<IServiceLettreType>()->Creer(nom, &contenu, TypeOrigineCreationLettreType::OCLT_Utilisateur,
                                                           nom, TypeCategorieMessage::CM_Divers, TDateTime(46000),
                                                           TypeGenreIndividu::GI_Etudiant, TypeGenreIndividu::GI_Etudiant,
                                                           {}, numero);
        }
        // A stored path climbing out of its folder.
        const uint32_t dehors = base.Xi().XiLettreType->NumeroDepuisIdent(CIdentDehors);
        const uint32_t fichier = base.Xi().XiLettreType->ArticleExistant(dehors).NumeroFichierExterne;
        TypeFichierExterne f = *base.Xi().XiFichierExterne->Donnees(fichier);
        f.CheminRelatif = QStringLiteral("../../secret");
        TTransactionPortee transaction(*base.Xi().XiFichierExterne);
        base.Xi().XiFichierExterne->ModifierArticle(fichier, f);
        transaction.Valider();
    }
    QByteArray requete = LireFichier(QFile::decodeName(VariableEnfant("ZV_LETTRES_REQUETE")));
    QByteArray reponse;
    serveur->TraiterRequete(requete, reponse);
    const bool ecrite = EcrireFichier(QFile::decodeName(VariableEnfant("ZV_LETTRES_REPONSE")), reponse);
    liste->Vider();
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
        const TypeFinEnfant fin = LancerEnfant("ServeurLettresTypesEnfant.DISABLED_Serveur",
                                               {{"ZV_LETTRES_REQUETE", QFile::encodeName(requete)},
                                                {"ZV_LETTRES_REPONSE", QFile::encodeName(reponse)}});
        if (fin.Code != 0)
            throw Exception(QStringLiteral("le processus serveur a échoué (%1)").arg(fin.Code));
        AReponse = LireFichier(reponse);
    }

    QTemporaryDir FDossier;
};

class LettresTypesEntreProcessus : public ::testing::Test {
protected:
    void SetUp() override {
        FContexte = Creer<TContexteSerialisation>();
        FContexte->SetObjetNomme(QStringLiteral("BaseXi"), &FBase.Xi());
        // Another template first: the twins' numbers differ from the child's.
        Jumeau(FBase, 0x30, QStringLiteral("autre.rtf"));
        FLisible = Jumeau(FBase, CIdentLisible, QStringLiteral("lisible.rtf"));
        FDehors = Jumeau(FBase, CIdentDehors, QStringLiteral("dehors.rtf"));
        FAbsent = Jumeau(FBase, CIdentAbsent, QStringLiteral("absent.rtf"));
        FClient = Creer<TInterlocuteurEnfant>(int32_t(TServiceBase::CTypesDeClientServiceZV), nullptr,
                                              std::make_unique<TGestionnaireInvocateursMultiplesCS>());
        FClient->SetContexteSerialisation(FContexte.get());
        FInvocateur = Creer<TNetInvocateurService>(static_cast<IInterlocuteur*>(FClient.get()),
                                                   TServiceBase::CTypesDeClientServiceZV, TInterlocuteur::IdentifiantListePropre);
        ChargerProxiesDistants(&FListe, FInvocateur.get(), FClient->GetGestionnaireInvocateursCS());
        FService = FListe.GetService<IServiceLettreTypeServeur>();
        ASSERT_TRUE(FService);
    }
    void TearDown() override {
        FService = nullptr;
        FListe.Vider();
        FClient->GetGestionnaireInvocateursCS()->ViderListeProxies();
    }
    QByteArray Lire(uint32_t ALettre) {
        TFluxSerialisable* flux = nullptr;
        FService->RecupererStreamFichier(ALettre, flux);
        const std::unique_ptr<TFluxSerialisable> possede(flux);
        return possede ? possede->Octets() : QByteArray("<aucun>");
    }

    test::TBaseServicesEssai FBase;
    Ref<TContexteSerialisation> FContexte;
    uint32_t FLisible = 0;
    uint32_t FDehors = 0;
    uint32_t FAbsent = 0;
    Ref<TInterlocuteurEnfant> FClient;
    Ref<TNetInvocateurService> FInvocateur;
    TListeProxiesServicesInvocables FListe;
    Ref<IServiceLettreTypeServeur> FService;
};

} // namespace

TEST_F(LettresTypesEntreProcessus, LeFichierArriveEnCopieEtLesCheminsSortantsSontRefuses) {
    EXPECT_EQ(Lire(FLisible), QByteArray("{\\rtf1 lisible.rtf}"));
    EXPECT_EQ(test::MessageDe([&] { Lire(FDehors); }), QStringLiteral("Chemin de fichier externe refusé : ../../secret"));
    EXPECT_EQ(test::MessageDe([&] { Lire(FAbsent); }), QStringLiteral("Article inexistant"));
}

} // namespace servicelettretype_entreprocessus_test
} // namespace zv
