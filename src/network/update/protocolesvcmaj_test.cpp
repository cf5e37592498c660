#include "network/update/protocolesvcmaj.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/serialisation.h"
#include "foundation/xml/documentxml.h"
#include "network/initialisation.h"
#include "records/formatters/binaryformatter.h"
#include "network/channel/interlocuteurservicecommunication.h"
#include "network/channel/pointdattache.h"

#include <gtest/gtest.h>

namespace zv {
namespace protocolesvcmaj_test {
namespace {

TEST(ProtocoleSvcMaj, LElementDeReglagesEcritPuisRelu) {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("ROOT"));
    TypeParamClientSvcMajV1 p;
    EXPECT_FALSE(LireParamClientSvcMaj(p, racine));
    p.OptionsMaj = {TypeOptionSvcMaj::osmMajAutomatique, TypeOptionSvcMaj::osmDerniereVersion};
    p.HeureMaj = 0;
    p.MajDemarrage = true;
    EcrireParamClientSvcMaj(p, racine);
    p.HeureMaj = 545;
    EcrireParamClientSvcMaj(p, racine); // the same element, changed
    ASSERT_EQ(racine.NombreEnfants(), 1);
    const TNoeudXml e = racine.PremierEnfant();
    QStringList attributs;
    for (const char* nom : {"MajAutomatique", "MajHeureFixe", "MajDerniereVersion", "HeureMaj", "MajDemarrage"})
        attributs << QString::fromLatin1(nom) + QLatin1Char('=') + e.Attribut(QString::fromLatin1(nom));
    EXPECT_EQ(attributs, (QStringList{QStringLiteral("MajAutomatique=-1"), QStringLiteral("MajHeureFixe=0"),
                                      QStringLiteral("MajDerniereVersion=-1"), QStringLiteral("HeureMaj=545"),
                                      QStringLiteral("MajDemarrage=-1")}));
    TypeParamClientSvcMajV1 lu;
    ASSERT_TRUE(LireParamClientSvcMaj(lu, racine));
    EXPECT_EQ(lu.OptionsMaj, p.OptionsMaj);
    EXPECT_EQ(lu.HeureMaj, 545);
    EXPECT_TRUE(lu.MajDemarrage);
}

TEST(ProtocoleSvcMaj, LectureDesBooleensEtDesEntiers) {
    struct TCas {
        const char* FAuto;
        const char* FHeure;
        bool FAttenduAuto;
        const char* FErreur;
    };
    const TCas cas[] = {
        {"True", "1", true, nullptr},
        {"false", "1", false, nullptr},
        {"-1", "1", true, nullptr},
        {"0", "1", false, nullptr},
        {"oui", "1", false, "'oui' n'est pas une valeur booléenne"},
        {"0", "9h", false, "'9h' n'est pas une valeur entière correcte"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FAuto);
        TDocumentXml document;
        TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("ROOT"));
        TNoeudXml e = racine.AjouterElement(QStringLiteral("TypeParamClientSvcMajV1"));
        e.SetAttribut(QStringLiteral("MajAutomatique"), QString::fromLatin1(c.FAuto));
        e.SetAttribut(QStringLiteral("MajHeureFixe"), QStringLiteral("0"));
        e.SetAttribut(QStringLiteral("MajDerniereVersion"), QStringLiteral("0"));
        e.SetAttribut(QStringLiteral("HeureMaj"), QString::fromLatin1(c.FHeure));
        e.SetAttribut(QStringLiteral("MajDemarrage"), QStringLiteral("0"));
        TypeParamClientSvcMajV1 p;
        p.HeureMaj = 77;
        if (c.FErreur) {
            try {
                LireParamClientSvcMaj(p, racine);
                ADD_FAILURE() << "no exception";
            } catch (const EConvertError& ex) {
                EXPECT_EQ(ex.Message(), QString::fromUtf8(c.FErreur));
            }
            EXPECT_EQ(p.HeureMaj, 77); // unchanged
        } else {
            ASSERT_TRUE(LireParamClientSvcMaj(p, racine));
            EXPECT_EQ(p.OptionsMaj.Contient(TypeOptionSvcMaj::osmMajAutomatique), c.FAttenduAuto);
        }
    }
}

// Each error gives its message, also once written and read back through the binary formatter as
// it crosses the channel (every field written is read again, in order).
TEST(ProtocoleSvcMaj, MessagesDesErreurs) {
    InitialiserReseau();
    struct TCas {
        Ref<IResultat> FErreur;
        const char* FMessage;
    };
    const TCas cas[] = {
        {Ref<IResultat>(Creer<TSvcMajErreurPlaceDisqueInsuffisante>(12, QStringLiteral("C:")).get()),
         "Le téléchargement a été annulé. La place disponible sur le lecteur C: est insuffisante (12 Mo restants)."},
        {Ref<IResultat>(Creer<TSvcMajErreurVersionInexistante>(QStringLiteral("13.0")).get()),
         "La version 13.0 n'est pas disponible."},
        {Ref<IResultat>(Creer<TSvcMajErreurVersionEnCours>(QStringLiteral("13.0")).get()),
         "La version 13.0 est déjà en cours de téléchargement."},
        {Ref<IResultat>(Creer<TSvcMajErreurConnecWinHttp>(12029).get()), "Connexion internet impossible. Erreur http 12029."},
        {Ref<IResultat>(Creer<TSvcMajErreurTypeMimeNonValide>(QStringLiteral("text/html"), QStringLiteral("<p/>")).get()),
         "Le Type Mime n'est pas valide : text/html "},
        {Ref<IResultat>(Creer<TSvcMajErreurFichierNonSigne>(QStringLiteral("0x5")).get()),
         "Le fichier reçu n'est pas correctement signe. Code Erreur : 0x5"},
        {Ref<IResultat>(Creer<TSvcMajErreurInstallation>(QStringLiteral("setup")).get()),
         "Un processus en exécution empêche le lancement de l'installation. setup "},
    };
    for (const TCas& c : cas) {
        EXPECT_EQ(c.FErreur->GetMessage(), QString::fromUtf8(c.FMessage));
        TBinaryFormatter formateur(nullptr, nullptr, false);
        formateur.EcrireObjet(c.FErreur.get(), TFSTout::Filtre());
        formateur.EcrireEntier(0x5A5A5A5A);
        formateur.GetFlux()->SetPosition(0);
        Ref<IInterface> objet;
        formateur.LireObjet(TFSTout::Filtre(), objet, nullptr);
        const Ref<IResultat> relue = objet.As<IResultat>();
        ASSERT_TRUE(relue) << c.FMessage;
        EXPECT_EQ(relue->GetMessage(), QString::fromUtf8(c.FMessage));
        int32_t suite = 0;
        formateur.LireEntier(suite);
        EXPECT_EQ(suite, 0x5A5A5A5A) << c.FMessage;
    }
}

// The channel's cipher, checked against the openssl command:
//   printf abc | openssl enc -aes-128-cbc -K 318A2E5C479F0D4BA6E317D4C9B85F20 -iv 0000...0000 | xxd -p
// (the key is the built-in bootstrap key in its memory layout).
TEST(ProtocoleSvcMaj, LeChiffrementDuCanalEstCeluiDOpenssl) {
    Ref<TDonneesPartageesInterlocuteursServiceCommunication> donnees =
        Creer<TDonneesPartageesInterlocuteursServiceCommunication>(nullptr, TGUID{}, 0);
    struct TCas {
        QByteArray FClair;
        const char* FChiffre;
    };
    const TCas cas[] = {
        {QByteArray("abc"), "694cf101c2621b91b233b054ded3ec79"},
        {QByteArray("0123456789abcdef"), "67d4b86d761472e41b91aab816e26ce1cbe140454e535887b9156a2a1ed84c7c"},
    };
    for (const TCas& c : cas) {
        const QByteArray chiffre = donnees->Chiffrer(c.FClair, cAutorisationCleAmorce);
        EXPECT_EQ(chiffre.toHex(), QByteArray(c.FChiffre));
        EXPECT_EQ(donnees->Dechiffrer(chiffre, cAutorisationCleAmorce), c.FClair);
    }
    // Without the bootstrap flag, the working key, which does not exist yet.
    try {
        donnees->Chiffrer("abc", 0);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Clé de chiffrement non définie."));
    }
    donnees->GetCle();
    EXPECT_EQ(donnees->Dechiffrer(donnees->Chiffrer("abc", 0), 0), QByteArray("abc"));
}

} // namespace
} // namespace protocolesvcmaj_test
} // namespace zv
