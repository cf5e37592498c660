// The displayed base of the standalone edition from one end to the other: a new base made through
// the entry functions with the parameters of a new base, closed with its user's parameters
// written, then opened again read-write.

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/testsupportprocess.h"
#include "foundation/time/calendrier.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/base/instanciateurgestionbaseafficheezv.h"
#include "model/base/supparametragecreationbase.h"
#include "model/base/tablesbasezv.h"
#include "records/formatters/binaryformatter.h"
#include "model/base/testsupportbasezv.h"
#include "model/courses/cours.h"
#include "model/parameters/parametresbasezv.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametressauvegarde.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "model/parameters/parametrestemps.h"
#include "preferences/base/instanciateurbasemonoposte.h"
#include "preferences/base/supnetbasemonoposte.h"
#include "queries/initialisation.h"
#include "storage/displayed/testsupportaffichee.h"
#include "storage/sessions/listenetbases.h"
#include "storage/tasks/tachebackupnetbase.h"
#include "foundation/process/optionscommunproduits.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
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

// A subject, a teacher and a course of both, made through their tables.
uint32_t AjouterCoursDeBase(TBaseXiZV& AXi) {
    TypeMatiere m;
    AXi.XiMatiere->InitialiserArticle(m);
    m.CodeMatiere = QStringLiteral("MAT");
    m.Libelle = QStringLiteral("Matière");
    const uint32_t matiere = AXi.XiMatiere->Ajouter(m);
    TypeRessource r;
    AXi.XiRessource->InitialiserRessourceDeGenre(r, TypeGenreRessource::Professeur);
    r.Nom = QStringLiteral("Enseignant");
    r.Code = QStringLiteral("P1");
    const uint32_t professeur = AXi.XiRessource->Ajouter(r);
    TypeCours c;
    AXi.XiCours->InitialiserArticle(c);
    c.Createur = TypeModifiant{TypeGenreModifiant::dmRessource, professeur};
    c.DernierModifiant = c.Createur;
    c.NumeroMatiere = matiere;
    c.Duree = 2;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours = TypeDomaine{3, 4};
    c.DomainePotentiel = c.DomaineCours;
    c.NombreSemaines = 2;
    return AXi.XiCours->Ajouter(c);
}

// A course added, changed or deleted through its table marks the displayed base modified once
// its transaction commits: the recovery copy is written at its quarter of an hour and closing
// asks whether to save; the same change rolled back leaves the base as it was.
TEST(BaseAffichee, UnCoursChangeParSaTableMarqueLaBaseModifiee) {
    constexpr double cMinute = 1.0 / 1440.0;
    const QList<std::pair<const char*, bool>> cas{
        {"ajout", true}, {"modification", true}, {"suppression", true}, {"ajout annulé", false}};
    for (const auto& [nomCas, valide] : cas) {
        SCOPED_TRACE(nomCas);
        TEditionEssai edition;
        const QString nom = edition.FDossier.filePath(QStringLiteral("Cours.zvn"));
        ASSERT_TRUE(CreerBaseAffichee(nullptr, nullptr, nom));
        TBaseXiZV& xi = *edition.Xi();
        const uint32_t cours = AjouterCoursDeBase(xi);
        ASSERT_NE(cours, 0u);
        edition.Base()->Enregistrer();
        ASSERT_FALSE(edition.Base()->Session()->EstModifiee());

        TDateTime maintenant = Now();
        DefinirHorloge([&maintenant] { return maintenant; });
        OptionsCommunProduits().BackupAutoActif = true;
        TTacheBackupNetBase tache(edition.Base(), true, 15);
        edition.Base()->Declencher(TypeEvenementNetBase::evt_FinLectureBase);

        Ref<ITransactionBase> transaction = edition.Base()->DebuterTransaction(false);
        const QString operation = QString::fromUtf8(nomCas);
        if (operation.startsWith(QStringLiteral("ajout"))) {
            TypeCours c = *xi.XiCours->Donnees(cours);
            c.Place = 4;
            ASSERT_NE(xi.XiCours->Ajouter(c), 0u);
        } else if (operation == QStringLiteral("modification")) {
            TypeCours c = *xi.XiCours->Donnees(cours);
            c.Memo = QStringLiteral("Changé");
            ASSERT_TRUE(xi.XiCours->ModifierArticle(cours, c));
        } else {
            ASSERT_TRUE(xi.XiCours->Supprimer(cours));
        }
        EXPECT_FALSE(edition.Base()->Session()->EstModifiee()) << "not before the commit";
        if (valide)
            transaction->Valider();
        else
            transaction->Annuler();
        EXPECT_EQ(edition.Base()->Session()->EstModifiee(), valide);

        maintenant = maintenant + 16 * cMinute;
        tache.ExecuterSiEcheance();
        EXPECT_EQ(QFile::exists(TTacheBackupNetBase::NomCopieSecours(nom)), valide);
        DefinirHorloge(nullptr);

        edition.FIHM->FReponses = {TypeReponseQuestion::Non};
        EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false));
        EXPECT_EQ(edition.FIHM->Lignes(QStringLiteral("question")).size(), valide ? 1 : 0);
    }
}

// A new base of 1 place an hour and 8 hours a day gets, block by block, the new-base values of
// every parameter block for that grid: the same bytes as a database initialised directly with
// that grid under the same file name, saved and read back as the create step does (the time and
// properties blocks also keep the moment of their save: their values are compared instead).
TEST(BaseAffichee, UneNouvelleBaseARecuChaqueBlocDeParametres) {
    const auto octets = [](TParametresBaseZV* ABloc) {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        ABloc->SerialiserRollback(&formateur);
        return flux.Octets();
    };
    const auto blocs = [&](TBaseXiZV& AXi) {
        QMap<QString, QByteArray> resultat;
        for (const TDeclarationParametresBaseZV& declaration : ParametresBaseZV())
            if (auto* bloc = static_cast<TParametresBaseZV*>(declaration.FMembre(AXi)))
                resultat.insert(QString::fromLatin1(declaration.FClasse->FNom), octets(bloc));
        return resultat;
    };
    const auto grille = [](TBaseXiZV& AXi) {
        const TParametresTemps& t = *AXi.ParametresTemps;
        return QStringList{QString::number(t.PlacesParHeure()), QString::number(t.GetHeuresParJour()),
                           QString::number(t.GetPremiereDate().Valeur),
                           QString::number(TJourZV::EnsembleJoursZVEnCardinal(t.JoursOuvres().GetValeur())),
                           AXi.ParametresLibelleHeure->GetHoraire(TypePositionPlage::H_Debut, 0),
                           AXi.ParametresLibelleHeure->GetHoraire(TypePositionPlage::H_Fin, 7)};
    };

    TEditionEssai edition;
    const QString nom = edition.FDossier.filePath(QStringLiteral("Grille.zvn"));
    TSupParametrageCreationBase parametrage;
    parametrage.Parametres().PasParHeure = 1;
    parametrage.Parametres().HeuresParJour = 8;
    ASSERT_TRUE(CreerBaseAffichee(nullptr, &parametrage, nom));
    QMap<QString, QByteArray> creee = blocs(*edition.Xi());
    const QStringList grilleCreee = grille(*edition.Xi());
    // Eight hours from 8 o'clock, not labels left at midnight.
    EXPECT_EQ(grilleCreee.mid(4), QStringList({QStringLiteral("08h00"), QStringLiteral("16h00")}));
    ASSERT_TRUE(FermerBaseAfficheeAvecConfirmation(false));
    ASSERT_TRUE(QFile::remove(nom));

    test::TNetBaseZVEssai directe;
    ASSERT_TRUE(directe.Base().SetNomFichier(nom));
    TypeValeursTemps temps;
    temps.PremiereDate = parametrage.Parametres().PremierLundi;
    temps.JoursOuvres = parametrage.Parametres().JoursOuvres;
    temps.PlacesParHeure = 1;
    temps.HeuresParJour = 8;
    directe.Xi().ReinitialiserParametres(temps);
    directe.Base().Creer(nom);
    directe.Base().FermerBase();
    directe.Base().LireBaseDepuisFichiers(nom);
    QMap<QString, QByteArray> attendus = blocs(directe.Xi());
    EXPECT_EQ(grilleCreee, grille(directe.Xi()));

    EXPECT_EQ(creee.size(), 20);
    ASSERT_EQ(creee.keys(), attendus.keys());
    for (const QString& sauve : {QStringLiteral("TParametresTemps"), QStringLiteral("TParametresProprietes")}) {
        creee.remove(sauve);
        attendus.remove(sauve);
    }
    for (auto i = creee.cbegin(); i != creee.cend(); ++i)
        EXPECT_EQ(i.value().toHex(), attendus.value(i.key()).toHex()) << i.key().toStdString();
}

} // namespace baseaffichee_test
} // namespace zv
