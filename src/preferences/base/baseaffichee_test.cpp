// The displayed base of the standalone edition from one end to the other: a new base made through
// the entry functions with the parameters of a new base, closed with its user's parameters
// written, then opened again read-write.

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/testsupportprocess.h"
#include "foundation/time/calendrier.h"
#include "model/base/instanciateurgestionbaseafficheezv.h"
#include "model/base/testsupportbasezv.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/parameters/parametrestemps.h"
#include "preferences/base/instanciateurbasemonoposte.h"
#include "preferences/base/supnetbasemonoposte.h"
#include "queries/initialisation.h"
#include "storage/displayed/testsupportaffichee.h"
#include "storage/sessions/listenetbases.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace zv {
namespace baseaffichee_test {

// The list of open bases of the standalone edition and the manager's instantiator, with the
// scripted file-handling side, registered for the lifetime of the object.
struct TEditionEssai {
    TEditionEssai() {
        InitialiserModele();
        InitialiserRequetes();
        FDossiers = Creer<test::TDossierSpecialEssai>(FDossier.filePath(QStringLiteral("App")));
        FListe = Creer<TListeNetBases>(Creer<TInstanciateurBaseMonoposte>().get(), nullptr);
        FInstanciateur = Creer<TInstanciateurGestionNetBaseAfficheeMonoposteZV>(FIHM.get(), nullptr, FDossiers.get(),
                                                                                FListe.get(), false);
        TSingletonDictionnaireExtensions::AjouterExtension(IListeNetBases::IID, static_cast<IListeNetBases*>(FListe.get()));
        TSingletonDictionnaireExtensions::AjouterExtension<IInstanciateurGestionNetBaseAffichee>(
            IInstanciateurGestionNetBaseAffichee::IID, FInstanciateur.get());
    }
    ~TEditionEssai() {
        TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionNetBaseAffichee::IID);
        TSingletonDictionnaireExtensions::SupprimerExtension(IListeNetBases::IID);
        FListe->Vider();
    }
    TSupNetBaseMonoposte* Base() const { return static_cast<TSupNetBaseMonoposte*>(FListe->NetBase(0)); }
    TBaseXiZV* Xi() const { return static_cast<TBaseXiZV*>(FListe->BaseXi(0)); }

    test::TVersionProgrammeBase FVersion;
    QTemporaryDir FDossier;
    Ref<test::TIHMGestionFichierEssai> FIHM = Creer<test::TIHMGestionFichierEssai>();
    Ref<test::TDossierSpecialEssai> FDossiers;
    Ref<TListeNetBases> FListe;
    Ref<TInstanciateurGestionNetBaseAffichee> FInstanciateur;
};

TEST(BaseAffichee, UneNouvelleBaseFermeeAvecSesParametresPuisRouverte) {
    TEditionEssai edition;
    const QString nom = edition.FDossier.filePath(QStringLiteral("Cours.zvn"));
    ASSERT_TRUE(CreerBaseAffichee(nullptr, nullptr, nom));
    ASSERT_NE(edition.Base(), nullptr);
    EXPECT_TRUE(edition.Base()->EstChargee());
    const TParametresTemps& temps = *edition.Xi()->ParametresTemps;
    EXPECT_EQ(temps.GetPremiereDate().Valeur,
              TMethodesCalendrier::LundiLePlusProche(TDateTime(std::trunc(Now().Valeur))).Valeur);
    EXPECT_EQ(TJourZV::EnsembleJoursZVEnCardinal(temps.JoursOuvres().GetValeur()), 126u); // Monday to Saturday
    EXPECT_EQ(temps.PlacesParHeure(), 2);
    EXPECT_EQ(temps.GetHeuresParJour(), 10);
    // The archive and backup folders of the new base sit beside its file.
    const QString dossier = edition.FDossier.path() + QLatin1Char('/');
    EXPECT_EQ(edition.Xi()->ParametresArchivage->GetRec().RepertoireArchivage, dossier + QStringLiteral("Archives"));
    EXPECT_EQ(edition.Xi()->ParametresSauvegarde->GetRec().RepertoireSauvegarde, dossier + QStringLiteral("Sauvegardes"));
    EXPECT_EQ(edition.Xi()->ParametresSauvegardeMonoposte->GetRec().RepertoireSauvegarde,
              dossier + QStringLiteral("SauvegardesMonoposte"));

    // A base without changes closes without a question, and leaves its user's parameters.
    const QString util = edition.Base()->NomFichierParametresUtilisateur(0, 0);
    ASSERT_TRUE(FermerBaseAfficheeAvecConfirmation(false));
    EXPECT_TRUE(edition.FIHM->Lignes(QStringLiteral("question")).isEmpty());
    EXPECT_FALSE(edition.FListe->ExisteNetBase(0));
    QFile fichier(util);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << util.toStdString();
    EXPECT_EQ(fichier.read(8).toHex(' '), QByteArray("55 50 00 00 0c 00 00 00"));

    EXPECT_EQ(LireBaseAffichee(nom), 0) << edition.FIHM->FJournal.join(QLatin1Char('\n')).toStdString();
    ASSERT_NE(edition.Base(), nullptr);
    EXPECT_TRUE(edition.Base()->EstChargee());
    EXPECT_EQ(edition.Base()->ModeOuvert(), TypeModeOuvertureFichier::GOF_LectureEcriture);
    EXPECT_EQ(edition.Xi()->ParametresTemps->GetHeuresParJour(), 10);
}

} // namespace baseaffichee_test
} // namespace zv
