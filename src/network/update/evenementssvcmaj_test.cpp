#include "network/update/evenementssvcmaj.h"

#include "foundation/core/metainfo.h"
#include "foundation/core/testsupportrecensement.h"
#include "foundation/xml/documentxml.h"
#include "network/initialisation.h"
#include "records/formatters/fsserialisationxml.h"

#include <gtest/gtest.h>

namespace zv {
namespace evenementssvcmaj_test {
namespace {

class EvenementsSvcMaj : public ::testing::Test {
protected:
    static void SetUpTestSuite() { InitialiserReseau(); }

    // An entry of a journal: <ROOT><EVENTS><EVENT metainfo=...>.
    TNoeudXml Entree(const QString& AClasse, const QList<QPair<QString, QString>>& AAttributs,
                     const QString& AMessage = QStringLiteral("texte du journal")) {
        TNoeudXml racine = FDocument->Noeud().AjouterElement(QStringLiteral("ROOT"));
        TNoeudXml e = racine.AjouterElement(QStringLiteral("EVENTS")).AjouterElement(QStringLiteral("EVENT"));
        e.SetAttribut(QStringLiteral("metainfo"), AClasse);
        for (const auto& a : AAttributs)
            e.SetAttribut(a.first, a.second);
        e.AjouterElement(QStringLiteral("STATUT")).AjouterTexte(QStringLiteral("0"));
        e.AjouterElement(QStringLiteral("MESSAGE")).AjouterTexte(AMessage);
        return e;
    }

    std::unique_ptr<TDocumentXml> FDocument = std::make_unique<TDocumentXml>();
};

TEST_F(EvenementsSvcMaj, LesQuaranteHuitClassesSeRelisentDUnJournal) {
    int nombre = 0;
    for (const test::TClasseRecensee& c : test::ClassesCreeesParNom()) {
        if (!c.FClasse || !c.FClasse->InheritsFrom(TEvenementSvcMaj::Classe()) || c.FAbstraite)
            continue;
        SCOPED_TRACE(c.FNom);
        ++nombre;
        FDocument = std::make_unique<TDocumentXml>();
        // Each attribute with a value of its kind.
        const Ref<IInstanciateur> instanciateur =
            Supports<IInstanciateur>(TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(c.FNom)));
        ASSERT_TRUE(instanciateur);
        const Ref<IInterface> modele = instanciateur->InstancierInterface();
        auto* evenement = dynamic_cast<TEvenementSvcMaj*>(Supports<IEvenementJournal>(modele).get());
        ASSERT_TRUE(evenement);
        QList<QPair<QString, QString>> valeurs;
        int i = 0;
        for (const TAttributEvenementSvcMaj& a : evenement->Attributs()) {
            const QString v = a.FGenre == TypeAttributEvenementSvcMaj::Texte    ? QStringLiteral("v%1").arg(i)
                              : a.FGenre == TypeAttributEvenementSvcMaj::Entier ? QString::number(40 + i)
                                                                                 : QStringLiteral("True");
            valeurs.append({QString::fromLatin1(a.FNom), v});
            ++i;
        }
        FDocument = std::make_unique<TDocumentXml>();
        const TNoeudXml entree = Entree(QString::fromLatin1(c.FNom), valeurs);
        Ref<IInterface> objet;
        TFSSerialisationXml::DeserialiserDepuisXml(entree, objet, &TEvenementSvcMaj::Classe());
        const Ref<IEvenementJournal> lu = Supports<IEvenementJournal>(objet);
        ASSERT_TRUE(lu);
        EXPECT_EQ(dynamic_cast<TObject*>(lu.get())->ClassType().FNom, QByteArray(c.FNom));
        // Written back: the same attributes, in the same order.
        TNoeudXml copie = FDocument->Noeud().PremierEnfant().AjouterElement(QStringLiteral("COPIE"));
        lu->SerialiserDansXml(copie);
        for (const auto& v : valeurs)
            EXPECT_EQ(copie.Attribut(v.first), v.second);
        // Its own message, never the journal's text.
        EXPECT_NE(MessageEntreeJournalSvcMaj(entree), QStringLiteral("texte du journal"));
    }
    EXPECT_EQ(nombre, 48);
}

TEST_F(EvenementsSvcMaj, Messages) {
    struct TCas {
        const char* FClasse;
        QList<QPair<QString, QString>> FAttributs;
        const char* FMessage;
    };
    const auto a = [](const char* ANom, const char* AValeur) {
        return QPair<QString, QString>(QString::fromLatin1(ANom), QString::fromUtf8(AValeur));
    };
    const TCas cas[] = {
        {"TEvenementChangOpt", {a("produit", "P"), a("majAuto", "True"), a("heureFixe", "True"), a("horaire", "545")},
         "P – Activation de la mise à jour silencieuse à 9:05."},
        {"TEvenementChangOpt", {a("produit", "P"), a("majAuto", "True"), a("heureFixe", "True"), a("horaire", "549")},
         "P – Activation de la mise à jour silencieuse à 9:09."},
        {"TEvenementChangOpt", {a("produit", "P"), a("majAuto", "True"), a("heureFixe", "True"), a("horaire", "600")},
         "P – Activation de la mise à jour silencieuse à 10:00."},
        {"TEvenementChangOpt", {a("produit", "P"), a("majAuto", "True"), a("heureFixe", "False"), a("horaire", "600")},
         "P – Activation de la mise à jour automatique."},
        {"TEvenementChangOpt", {a("produit", "P"), a("majAuto", "False"), a("heureFixe", "True"), a("horaire", "600")},
         "P – Désactivation de la mise à jour automatique."},
        {"TEvenementTraceInfo", {a("produit", "P"), a("version", "V")},
         "Le produit P a interrogé le serveur de téléchargement. La réponse est : V."},
        {"TEvenementNouvelleVersion", {a("produit", "P"), a("version", "13.0")}, "P – La nouvelle version 13.0 est disponible."},
        {"TEvenementPlaceDisponibleInsuffisante", {a("produit", "P"), a("placelibre", "12"), a("lecteur", "C:")},
         "P : Téléchargement annulé - La place disponible sur le lecteur C: est insuffisante (12 Mo restant)"},
        {"TEvenementTelechargementLangue", {a("natureevenement", "3"), a("url", "u")}, ""},
        {"TEvenementTelechargementLangue", {a("natureevenement", "1"), a("url", "u"), a("chaineerreur", "e"), a("codehttp", "404")},
         "Echec téléchargement de u. Message d'erreur : e (code 404)"},
        {"TEvenementTelechargementLangue", {a("natureevenement", "1"), a("url", "u"), a("chaineerreur", "e")},
         "Echec téléchargement de u. Message d'erreur : e"},
        {"TEvenementPertInter", {a("produit", "ignoré")}, "Pas de connexion internet."},
        {"TEvenementEchecKillProc", {a("processus", "x.exe")}, "x.exe – L'arrêt du processus a échoué : ."},
        // What cannot be rebuilt shows the journal's own text.
        {"TEvenementInconnu", {a("produit", "P")}, "texte du journal"},
        {"TEvenementChangOpt", {a("produit", "P"), a("majAuto", "peut-être")}, "texte du journal"},
        {"TEvenementErrImp", {a("erreurProc", "douze")}, "texte du journal"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(std::string(c.FClasse) + " " + c.FMessage);
        FDocument = std::make_unique<TDocumentXml>();
        EXPECT_EQ(MessageEntreeJournalSvcMaj(Entree(QString::fromLatin1(c.FClasse), c.FAttributs)), QString::fromUtf8(c.FMessage));
    }
    EXPECT_EQ(Creer<TEvenementErrConnecWinHttp>(12029)->GetMessage(), QStringLiteral("Connexion internet impossible. Erreur http 12029."));
}

TEST_F(EvenementsSvcMaj, UnEvenementSansChampNEcritAucunAttribut) {
    TNoeudXml e = FDocument->Noeud().AjouterElement(QStringLiteral("EVENT"));
    Creer<TEvenementPertInter>(true)->SerialiserDansXml(e);
    EXPECT_FALSE(e.ExisteAttribut(QStringLiteral("produit")));
    EXPECT_EQ(e.NombreEnfants(), 0);
}

} // namespace
} // namespace evenementssvcmaj_test
} // namespace zv
