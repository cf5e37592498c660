#include "network/dynamic/rapporterreur.h"

#include "application/identity/informationapplication.h"
#include "foundation/core/testsupportchemins.h"
#include "foundation/xml/documentxml.h"
#include "foundation/process/optionscommunproduits.h"
#include "network/http/testsupportreseau.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace rapporterreur_test {

TDateTime Date(int AAnnee, int AMois, int AJour, int AHeure, int AMinute, int ASeconde, int AMs) {
    return TDateTime{EncodeDate(AAnnee, AMois, AJour).Valeur + EncodeTime(AHeure, AMinute, ASeconde, AMs).Valeur};
}

TEST(RapportErreur, DateMachine) {
    const TDateTime date = Date(2026, 7, 14, 9, 5, 3, 42);
    EXPECT_EQ(DateHeureXmlSchema(date, 7200), QStringLiteral("2026-07-14T09:05:03.042+02:00"));
    EXPECT_EQ(DateHeureXmlSchema(date, 0), QStringLiteral("2026-07-14T09:05:03.042Z"));
    EXPECT_EQ(DateHeureXmlSchema(date, -(4 * 3600 + 30 * 60)), QStringLiteral("2026-07-14T09:05:03.042-04:30"));
}

TypeDonneesRapportErreur Donnees() {
    TypeDonneesRapportErreur d;
    d.IdMachine = QStringLiteral("poste.exemple.fr");
    d.Date = Date(2026, 7, 14, 9, 5, 3, 42);
    d.DecalageUtcSecondes = 7200;
    d.Os = QStringLiteral("Linux");
    d.ClassName = QStringLiteral("EConvertError");
    d.CauseTechnique = QStringLiteral("'x' n'est pas une valeur entière correcte");
    d.Commentaire = QStringLiteral("a<b>c'd\r\nligne \"deux\" & é");
    d.FormatDecimal = u',';
    d.Admin = true;
    return d;
}

TEST(RapportErreur, DocumentValidatesAndCleansTheComment) {
    Ref<TServiceRapportErreur> service = Creer<TServiceRapportErreur>(
        QStringLiteral("Zorvane"), QStringLiteral("0040A1B2"), TypeVersion::Create({26, 0, 3}), QStringLiteral("fr"),
        QStringLiteral("MONOPOSTE"));
    const QByteArray rapport = service->ConstruireRapport(Donnees());
    EXPECT_TRUE(rapport.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));

    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("rapport.xml"));
    {
        QFile f(fichier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(rapport);
    }
    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), QStringLiteral("--schema"),
                                              test::DossierTests() + QStringLiteral("/data/rapporterreur.xsd"), fichier});
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    TDocumentXml document;
    document.Charger(rapport, {TBlancsXml::Garder, false});
    const TNoeudXml racine = document.Racine();
    EXPECT_EQ(racine.SelectionnerNoeud(QStringLiteral("Commentaire")).Texte(),
              QStringLiteral("a b c d\r\nligne \"deux\" & é"));
    EXPECT_EQ(racine.SelectionnerNoeud(QStringLiteral("IdentificationClient/IdClient")).Texte(), QString());
    EXPECT_EQ(racine.SelectionnerNoeud(QStringLiteral("IdentificationErreur/Produit/TypeVersion/Numero[3]")).Texte(),
              QStringLiteral("3"));
    EXPECT_EQ(racine.SelectionnerNoeud(QStringLiteral("DateMachine")).Texte(),
              QStringLiteral("2026-07-14T09:05:03.042+02:00"));
    EXPECT_EQ(racine.SelectionnerNoeud(QStringLiteral("Admin")).Texte(), QStringLiteral("True"));
    EXPECT_EQ(racine.SelectionnerNoeud(QStringLiteral("Debug")).Texte(), QStringLiteral("False"));
}

class TAffichageEssai : public IAffichageRapportErreur {
public:
    void AfficherInformation(const QString& ATitre, const QString& AMessage, const QString& ABouton,
                             const std::function<void()>& ASurBouton) override {
        Boites.append(ATitre + u'|' + AMessage + u'|' + ABouton);
        if (Cliquer)
            ASurBouton();
    }
    bool SaisirTexteMemo(const QString&, const QString& ATitreChamp, const QString&, QString& ATexte) override {
        Saisies.append(ATitreChamp);
        ATexte = QStringLiteral("en <imprimant>");
        return true;
    }
    bool Cliquer = true;
    QStringList Boites;
    QStringList Saisies;
};

TEST(RapportErreur, UnhandledExceptionShowsTheBoxAndSendsToTheTestAddress) {
    ZV_SERVEUR_TEST(serveur);
    OptionsCommunProduits().RapportErreurTest = {true, serveur.Url(QStringLiteral("/rapport-test.php"))};
    TAffichageEssai affichage;
    {
        Ref<IGestionRapportErreur> gestion =
            Creer<TGestionRapportErreurGraphique>(
                Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte, TypeVersion::Create({26, 1})).get(), &affichage,
                                                  [] { return QStringLiteral("Cours/Grille"); });
        // The silent abort opens nothing.
        EXPECT_TRUE(TraiterExceptionApplication(nullptr, EAbort(QStringLiteral("abandon"))));
        EXPECT_TRUE(affichage.Boites.isEmpty());
        EXPECT_TRUE(TraiterExceptionApplication(nullptr, EConvertError(QStringLiteral("panne"))));
        EXPECT_EQ(affichage.Boites, QStringList{QStringLiteral("Une erreur est survenue|panne|&Envoyer le rapport")});
        EXPECT_EQ(affichage.Saisies, QStringList{QStringLiteral("Complément d'informations")});
    }
    // The manager gone, the handler is the default again.
    EXPECT_FALSE(TraiterExceptionApplication(nullptr, EConvertError(QStringLiteral("panne"))));
    QString requete;
    // The report service completes (and frees itself) at an idle moment.
    while (!(requete = serveur.DerniereRequete()).contains(u"rapport-test.php"))
        TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle);
    EXPECT_TRUE(requete.startsWith(QStringLiteral("POST /rapport-test.php HTTP/1.1\r\n")));
    EXPECT_TRUE(requete.contains(QStringLiteral("<ClassName>EConvertError</ClassName><CauseTechnique>panne</CauseTechnique>"
                                                "<Commentaire>en  imprimant </Commentaire>")))
        << requete.toStdString();
    EXPECT_TRUE(requete.contains(QStringLiteral("<AffichageCourant>Cours/Grille</AffichageCourant>")));
    EXPECT_TRUE(requete.contains(QStringLiteral("NomComposant=\"MONOPOSTE\" PaysDistrib=\"fr\"")));
    EXPECT_TRUE(requete.contains(QStringLiteral("<TypeVersion><Numero>26</Numero><Numero>1</Numero></TypeVersion>")));
    OptionsCommunProduits().RapportErreurTest = {};
    EXPECT_EQ(TServiceRapportErreur::AdresseRapport(), QStringLiteral("http://services.zorvane.fr/rapport-erreur.php"));
}

} // namespace rapporterreur_test
} // namespace zv
