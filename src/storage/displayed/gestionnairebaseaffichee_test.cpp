// The displayed base opened, created, saved and closed through the entry functions, on the
// standalone steps with a scripted file-handling side.

#include "storage/displayed/gestionnairebaseaffichee.h"

#include "foundation/process/lignedecommande.h"
#include "storage/displayed/exceptiongestionfichieradistance.h"
#include "storage/displayed/testsupportaffichee.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sessions/debugnetbase.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace gestionnairebaseaffichee_test {

using namespace test;
using O = TypeOptionLireBase;

struct TypeEtatFichier {
    QByteArray Octets;
    QDateTime Date;
    bool operator==(const TypeEtatFichier&) const = default;
};

TypeEtatFichier EtatFichier(const QString& ANom) {
    QFile f(ANom);
    return {f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), QFileInfo(ANom).lastModified()};
}

void EcrireOctets(const QString& ANom, const QByteArray& AOctets) {
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

void DaterFichier(const QString& ANom, const QDateTime& ADate) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(ADate, QFileDevice::FileModificationTime));
}

void AjouterSalle(TBaseAfficheeEssai& AEssai, const char* ANom) {
    TypeSalleNet s;
    s.Nom = QString::fromUtf8(ANom);
    AEssai.Xi()->FSalles->Ajouter(s);
}

// The rooms of the file ANom, read by another base.
QStringList SallesDuFichier(const QString& ANom) {
    TBaseTransEssai lecteur;
    lecteur.Base().LireBaseDepuisFichiersParModes(ANom, {TypeModeOuvertureFichier::GOF_LectureSeule});
    return lecteur.Salles();
}

class TFournisseurConsultationEssai : public TImplemente<TObjetInterfacable, IFournisseurEtatAutorisations> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TFournisseurConsultationEssai() : TImplemente(true) {}
    bool EstEnConsultation() override { return true; }
};

class TInstanciateurConsultationEssai : public TInstanciateurGestionNetBaseAfficheeMonoposte {
public:
    using TInstanciateurGestionNetBaseAfficheeMonoposte::TInstanciateurGestionNetBaseAfficheeMonoposte;

protected:
    Ref<IFournisseurEtatAutorisations> CreerFournisseurEtatAutorisations() override {
        return Creer<TFournisseurConsultationEssai>();
    }
};

// Adds the room "Grille" to the new base, or refuses.
class TParametrageEssai : public TImplemente<TObjetInterfacable, IParametrageCreationBase> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TParametrageEssai(bool ARefuser = false) : TImplemente(true), FRefuser(ARefuser) {}
    void AppliquerA(TNetBase* ABase) override {
        if (FRefuser)
            throw EExceptionNet(QStringLiteral("grille refusée"));
        TypeSalleNet s;
        s.Nom = QStringLiteral("Grille");
        static_cast<TBaseXiNet*>(ABase->BaseXi())->FSalles->Ajouter(s);
    }
    void InitialiserDepuis(TNetBase*) override {}
    bool FRefuser;
};

TEST(BaseAffichee, LireRendZeroUnOuDeux) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    const QString autre = e.EcrireBase(QStringLiteral("Autre.zvn"), {"Z9"});
    EXPECT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    EXPECT_EQ(e.Salles(), QStringList{"A1"});
    EXPECT_EQ(e.FIHM->FProgressionsVisibles, 0);
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("progression")), QStringList{"progression 16"});

    // The user keeps the modified base: it stays displayed.
    AjouterSalle(e, "B2");
    e.FIHM->FReponses = {TypeReponseQuestion::Annuler};
    EXPECT_EQ(LireBaseAffichee(autre, e.FIHM.get()), 2);
    EXPECT_EQ(e.Base()->NomFichier(), etab);
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("question")),
              QStringList{"question Sauvegarder les dernières modifications avant de fermer la base ?"});

    // A damaged file is refused with a clear message, and neither kept nor written.
    const QString abime = e.Chemin(QStringLiteral("Abime.zvn"));
    EcrireOctets(abime, QByteArray("ZVN? pas une base", 17));
    DaterFichier(abime, QDateTime::currentDateTime().addSecs(-3600));
    const TypeEtatFichier avant = EtatFichier(abime);
    e.FIHM->FReponses = {TypeReponseQuestion::Non};
    e.FIHM->FJournal.clear();
    EXPECT_EQ(LireBaseAffichee(abime, e.FIHM.get()), 1);
    EXPECT_FALSE(e.FListe->ExisteNetBase(0));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("erreur")), QStringList{"erreur [Lecture de la base impossible] Fichier invalide"});
    EXPECT_EQ(EtatFichier(abime), avant);
    EXPECT_EQ(SallesDuFichier(etab), QStringList{"A1"}); // "No": the change is not saved
    EXPECT_EQ(e.FIHM->FProgressionsVisibles, 0);
}

TEST(BaseAffichee, UnFichierInexistantLeveEtLaissePositionZeroVide) {
    TBaseAfficheeEssai e;
    const QString nom = e.Chemin(QStringLiteral("Absente.zvn"));
    try {
        LireBaseAffichee(nom, e.FIHM.get());
        FAIL() << "pas d'exception";
    } catch (const Exception& ex) {
        EXPECT_EQ(ex.Message(), QStringLiteral("Fichier inexistant ou inacessible (%1)").arg(nom));
    }
    EXPECT_FALSE(e.FListe->ExisteNetBase(0));
    EXPECT_EQ(e.FIHM->FProgressionsVisibles, 0);
}

// A base of another extension, or of a program whose first two version numbers differ, is saved
// under a new name before it is used; cancelling fails the read and writes nothing.
TEST(BaseAffichee, UnAncienFormatDemandeUnEnregistrementSous) {
    struct TypeCas {
        const char* Nom;
        TypeVersion VersionFichier;
    };
    const TypeVersion programme = TypeVersion::Create({3, 1, 0, 0});
    for (const TypeCas& cas : {TypeCas{"Copie.bak", programme}, TypeCas{"Ancienne.zvn", TypeVersion::Create({3, 0, 4, 0})},
                               TypeCas{"Majeure.zvn", TypeVersion::Create({2, 1, 0, 0})}}) {
        SCOPED_TRACE(cas.Nom);
        TBaseAfficheeEssai e;
        const QString nom = e.EcrireBase(QString::fromLatin1(cas.Nom), {"A1"}, cas.VersionFichier);
        const TVersionProgrammeEssai version(programme);
        DaterFichier(nom, QDateTime::currentDateTime().addSecs(-3600));
        const TypeEtatFichier avant = EtatFichier(nom);
        EXPECT_EQ(LireBaseAffichee(nom, e.FIHM.get()), 1);
        EXPECT_FALSE(e.FListe->ExisteNetBase(0));
        EXPECT_EQ(EtatFichier(nom), avant);
        const QString base = QFileInfo(nom).path() + QLatin1Char('/') + QFileInfo(nom).completeBaseName();
        EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("sauvegarde")),
                  QStringList{QStringLiteral("sauvegarde [Enregistrer la base au nouveau format sous] %1.zvn .zvn").arg(base)});

        e.FIHM->FNomsSauvegarde = {e.Chemin(QStringLiteral("Nouvelle.zvn"))};
        EXPECT_EQ(LireBaseAffichee(nom, e.FIHM.get()), 0);
        EXPECT_EQ(e.Base()->NomFichier(), e.Chemin(QStringLiteral("Nouvelle.zvn")));
        EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Nouvelle.zvn"))), QStringList{"A1"});
        EXPECT_EQ(EtatFichier(nom), avant);
    }
}

TEST(BaseAffichee, LesOptionsDeLectureSurLEnregistrementSous) {
    TBaseAfficheeEssai e;
    const QString nom = e.EcrireBase(QStringLiteral("Copie.bak"), {"A1"});
    try {
        LireBaseAffichee(nom, e.FIHM.get(), QString(), uint8_t(O::OLB_ExceptionSurDemandeEnregistrerSous));
        FAIL() << "pas d'exception";
    } catch (const EExceptionGFADDemandeEnregistrerSous& ex) {
        EXPECT_EQ(ex.Titre(), QStringLiteral("Enregistrer la base au nouveau format sous"));
    }
    EXPECT_FALSE(e.FListe->ExisteNetBase(0));

    // Never asked; a given name used even over an existing file when forced.
    EXPECT_EQ(LireBaseAffichee(nom, e.FIHM.get(), QString(), uint8_t(O::OLB_NePasEnregistrerSous)), 0);
    EXPECT_EQ(e.Base()->NomFichier(), nom);
    const QString cible = e.EcrireBase(QStringLiteral("Cible.zvn"), {"Z9"});
    EXPECT_EQ(LireBaseAffichee(nom, e.FIHM.get(), cible,
                               uint8_t(O::OLB_ForcerEnregistrerSousForce) | uint8_t(O::OLB_DesactiverMessagesMetiersBase)),
              0);
    EXPECT_EQ(e.Base()->NomFichier(), cible);
    EXPECT_FALSE(e.Base()->EtatActif(etats_net_base::SansMessagesMetiers));
    EXPECT_EQ(SallesDuFichier(cible), QStringList{"A1"});
    EXPECT_TRUE(e.FIHM->Lignes(QStringLiteral("sauvegarde")).isEmpty());
}

// A newer recovery copy is offered; one of the same time is not; "Virer backup" deletes it.
TEST(BaseAffichee, LaCopieDeRecuperationPlusRecente) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    const QString recuperation = e.EcrireBase(QStringLiteral("Etab.~zvn"), {"A1", "B2"});
    const QDateTime date = QDateTime::currentDateTime().addSecs(-3600);
    DaterFichier(etab, date);
    DaterFichier(recuperation, date);
    EXPECT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    EXPECT_TRUE(e.FIHM->Lignes(QStringLiteral("récupération")).isEmpty());
    EXPECT_TRUE(FermerBaseAfficheeElementaire(false, e.FIHM.get()));

    DaterFichier(recuperation, date.addSecs(60));
    e.FIHM->FChoixRecuperation = {TypeChoixRecuperation::VirerBackup};
    EXPECT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("récupération")), QStringList{"récupération Etab.zvn"});
    EXPECT_FALSE(QFile::exists(recuperation));
    EXPECT_EQ(e.Salles(), QStringList{"A1"});
    EXPECT_TRUE(FermerBaseAfficheeElementaire(false, e.FIHM.get()));

    // Taken: the base is read from the copy, then saved under the base's name.
    e.EcrireBase(QStringLiteral("Etab.~zvn"), {"A1", "B2"});
    DaterFichier(etab, date);
    DaterFichier(recuperation, date.addSecs(60));
    e.FIHM->FChoixRecuperation = {TypeChoixRecuperation::Oui};
    e.FIHM->FNomsSauvegarde = {etab};
    EXPECT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    EXPECT_EQ(e.Salles(), (QStringList{"A1", "B2"}));
    EXPECT_EQ(e.Base()->NomFichier(), etab);
    EXPECT_EQ(SallesDuFichier(etab), (QStringList{"A1", "B2"}));
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Etab.bak"))), QStringList{"A1"});
    EXPECT_EQ(e.FIHM->FProgressionsVisibles, 0);
}

// Closing: never asked without a change; Cancel keeps the base, No closes without saving, Yes
// saves; with "UnitTests" a modified base is saved without asking.
TEST(BaseAffichee, FermerAvecConfirmation) {
    struct TypeCas {
        const char* Nom;
        bool Modifier;
        QList<TypeReponseQuestion> Reponses;
        bool UnitTests;
        bool Resultat;
        bool Question;
        QStringList Salles;
    };
    const QList<TypeCas> cas{
        {"sans changement", false, {TypeReponseQuestion::Annuler}, false, true, false, {"A1"}},
        {"annuler", true, {TypeReponseQuestion::Annuler}, false, false, true, {"A1"}},
        {"non", true, {TypeReponseQuestion::Non}, false, true, true, {"A1"}},
        {"oui", true, {TypeReponseQuestion::Oui}, false, true, true, {"A1", "B2"}},
        {"UnitTests", true, {TypeReponseQuestion::Annuler}, true, true, false, {"A1", "B2"}},
    };
    for (const TypeCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TBaseAfficheeEssai e;
        const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
        ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
        if (c.Modifier)
            AjouterSalle(e, "B2");
        e.FIHM->FReponses = c.Reponses;
        TLigneDeCommande::Initialiser(c.UnitTests ? QStringList{"zorvane", "-UnitTests"} : QStringList{"zorvane"});
        EXPECT_EQ(FermerBaseAfficheeAvecConfirmation(false, e.FIHM.get()), c.Resultat);
        TLigneDeCommande::Initialiser({QStringLiteral("zorvane")});
        EXPECT_EQ(e.FListe->ExisteNetBase(0), !c.Resultat);
        EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("question")).size(), c.Question ? 1 : 0);
        EXPECT_EQ(SallesDuFichier(etab), c.Salles);
        EXPECT_EQ(e.FIHM->FProgressionsVisibles, 0);
    }
}

TEST(BaseAffichee, FermerSansBaseOuSansInstanciateur) {
    {
        TBaseAfficheeEssai e;
        EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false, e.FIHM.get()));
        EXPECT_TRUE(FermerBaseAfficheeElementaire(true, e.FIHM.get()));
        EXPECT_TRUE(e.FIHM->FJournal.isEmpty());
    }
    EXPECT_FALSE(FermerBaseAfficheeAvecConfirmation(false));
    EXPECT_FALSE(FermerBaseAfficheeElementaire(true));
    EXPECT_THROW(EnregistrerBaseAffichee(), Exception);
}

// In consultation a base of another format is not saved under a new name, closing never asks nor
// saves, and the user's parameters are not written; otherwise they are at close.
TEST(BaseAffichee, ConsultationEtParametresDeLUtilisateur) {
    for (const bool consultation : {true, false}) {
        SCOPED_TRACE(consultation);
        TBaseAfficheeEssai e;
        e.FInstanciateurBase->FAvecParametres = true;
        if (consultation)
            e.RecenserInstanciateur(
                Creer<TInstanciateurConsultationEssai>(e.FIHM.get(), nullptr, e.FDossiers.get(), e.FListe.get(), false).get());
        const QString nom = e.EcrireBase(QStringLiteral("Copie.bak"), {"A1"});
        const QString util = e.Chemin(QStringLiteral("Copie/UTILISATEURS/00_00000000_00.util"));
        e.FIHM->FNomsSauvegarde = {e.Chemin(QStringLiteral("Copie.zvn"))};
        ASSERT_EQ(LireBaseAffichee(nom, e.FIHM.get()), 0);
        EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("sauvegarde")).size(), consultation ? 0 : 1);
        EXPECT_EQ(e.Base()->FParametres, QStringLiteral("défaut"));
        e.Base()->FParametres = QStringLiteral("vue du lundi");
        AjouterSalle(e, "B2");
        const QString fichier = e.Base()->NomFichier();
        EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false, e.FIHM.get()));
        EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("question")).size(), consultation ? 0 : 1);
        EXPECT_EQ(SallesDuFichier(fichier), consultation ? QStringList{"A1"} : (QStringList{"A1", "B2"}));
        const QString utilEcrit = QFileInfo(fichier).path() + QStringLiteral("/Copie/UTILISATEURS/00_00000000_00.util");
        EXPECT_EQ(QFile::exists(utilEcrit), !consultation);
        (void)util;
    }
}

TEST(BaseAffichee, CreerUneBase) {
    TBaseAfficheeEssai e;
    const QString nom = e.Chemin(QStringLiteral("Neuve.zvn"));
    const Ref<TParametrageEssai> parametrage = Creer<TParametrageEssai>();
    TBaseXi* baseXi = nullptr;
    EXPECT_TRUE(CreerBaseAffichee(e.FIHM.get(), parametrage.get(), nom, baseXi));
    EXPECT_EQ(baseXi, e.Xi());
    EXPECT_TRUE(e.Base()->EstChargee());
    EXPECT_EQ(SallesDuFichier(nom), QStringList{"Grille"});
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("progression")), QStringList{"progression 2"});

    // Without a file name the dialog opens in the folder given.
    e.FIHM->FNomsSauvegarde = {e.Chemin(QStringLiteral("Choisie.zvn"))};
    EXPECT_TRUE(CreerBaseAffichee(e.FIHM.get(), parametrage.get(), e.FDossier.path()));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("sauvegarde")),
              QStringList{QStringLiteral("sauvegarde [Créer une base]  .zvn %1").arg(e.FDossier.path())});
    EXPECT_EQ(e.Base()->NomFichier(), e.Chemin(QStringLiteral("Choisie.zvn")));

    // Without parameters, the manager needs its step for them.
    EXPECT_THROW(CreerBaseAffichee(e.FIHM.get(), nullptr, nom), Exception);
}

// The parameters of a new base made and edited by the manager's step; the user cancels them.
class TGestionParametresEssai : public TImplemente<TObjetInterfacable, IGestionParametresCreationBase> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionParametresEssai() : TImplemente(true) {}
    TObjetInterfacable* CreerParametrage() override {
        auto* parametrage = new TParametrageNonLibere();
        FCrees << parametrage;
        return parametrage;
    }
    bool EditerParametrage(TObjetInterfacable*) override {
        ++FEditions;
        return FValider;
    }
    class TParametrageNonLibere : public TImplemente<TObjetInterfacable, IParametrageCreationBase> {
    public:
        TParametrageNonLibere() : TImplemente(false) {}
        void AppliquerA(TNetBase*) override {}
        void InitialiserDepuis(TNetBase*) override {}
    };
    QList<TObjetInterfacable*> FCrees;
    int32_t FEditions = 0;
    bool FValider = false;
};

TEST(BaseAffichee, CreerAnnuleAuxParametresApresAvoirFermeLaBase) {
    TBaseAfficheeEssai e;
    const Ref<TGestionParametresEssai> parametres = Creer<TGestionParametresEssai>();
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    const std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = e.FInstanciateur->Instancier(e.FIHM.get());
    gestionnaire->SetAuxGestionParametresCreationBase(parametres.get());
    EXPECT_FALSE(gestionnaire->CreerBase(nullptr, e.Chemin(QStringLiteral("Neuve.zvn"))));
    EXPECT_EQ(parametres->FEditions, 1);
    EXPECT_FALSE(e.FListe->ExisteNetBase(0));
    EXPECT_FALSE(QFile::exists(e.Chemin(QStringLiteral("Neuve.zvn"))));
    parametres->FValider = true;
    EXPECT_TRUE(gestionnaire->CreerBase(nullptr, e.Chemin(QStringLiteral("Neuve.zvn"))));
    EXPECT_TRUE(e.Base()->EstChargee());
}

TEST(BaseAffichee, UneCreationQuiEchoueNeLaissePasDeBaseNiDeFichierEcrit) {
    TBaseAfficheeEssai e;
    const QString nom = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    DaterFichier(nom, QDateTime::currentDateTime().addSecs(-3600));
    const TypeEtatFichier avant = EtatFichier(nom);
    EXPECT_FALSE(CreerBaseAffichee(e.FIHM.get(), Creer<TParametrageEssai>(true).get(), nom));
    EXPECT_FALSE(e.FListe->ExisteNetBase(0));
    EXPECT_EQ(EtatFichier(nom), avant);
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("erreur")), QStringList{"erreur [Création base impossible] grille refusée"});
    // The file there was kept first.
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Etab.bak"))), QStringList{"A1"});
    EXPECT_EQ(e.FIHM->FProgressionsVisibles, 0);
}

// Without a file-handling side, every step that needs a dialog or a message answers false, and the
// others go on without showing anything.
TEST(BaseAffichee, SansInterfaceDeFichiersLesEtapesNeMontrentRien) {
    TBaseAfficheeEssai e;
    e.RecenserInstanciateur(Creer<TInstanciateurGestionNetBaseAfficheeMonoposte>(nullptr, nullptr, e.FDossiers.get(),
                                                                                 e.FListe.get(), false)
                                .get());
    const QString etab = e.EcrireBase(QStringLiteral("Lecteur/Etab.zvn"), {"A1"});
    const QString copie = e.EcrireBase(QStringLiteral("Etab.bak"), {"A1"});
    EcrireOctets(e.Chemin(QStringLiteral("Illisible.zvn")), "rien de lisible");
    EXPECT_EQ(LireBaseAffichee(e.Chemin(QStringLiteral("Illisible.zvn"))), 1);
    EXPECT_EQ(LireBaseAffichee(copie), 1); // the save as it needs has no dialog
    EXPECT_FALSE(CreerBaseAffichee(nullptr, Creer<TParametrageEssai>().get(), e.FDossier.path()));
    EXPECT_FALSE(CreerBaseAffichee(nullptr, Creer<TParametrageEssai>(true).get(), e.Chemin(QStringLiteral("Neuve.zvn"))));
    EXPECT_FALSE(QFile::exists(e.Chemin(QStringLiteral("Neuve.zvn"))));

    ASSERT_EQ(LireBaseAffichee(etab), 0);
    EXPECT_FALSE(EnregistrerBaseAfficheeSous(QString()));
    QString repertoire;
    EXPECT_FALSE(CreerUneCopieBaseAffichee(repertoire));
    // The close saves a modified base without a question, none can be asked.
    AjouterSalle(e, "B2");
    EXPECT_TRUE(FermerBaseAfficheeAvecConfirmation(false));
    EXPECT_FALSE(e.FListe->ExisteNetBase(0));
    EXPECT_EQ(SallesDuFichier(etab), (QStringList{"A1", "B2"}));

    ASSERT_EQ(LireBaseAffichee(etab), 0);
    AjouterSalle(e, "C3");
    ASSERT_TRUE(QDir(e.Chemin(QStringLiteral("Lecteur"))).removeRecursively());
    EXPECT_FALSE(EnregistrerBaseAffichee()); // the forced local copy still goes to "Restore"
    EXPECT_EQ(QDir(e.Chemin(QStringLiteral("App/Restore"))).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(FermerBaseAfficheeElementaire(true));
    EXPECT_FALSE(e.FListe->ExisteNetBase(0));
    EXPECT_TRUE(e.FIHM->FJournal.isEmpty());
}

// The traces the base's reporter kept of a read are handed back, those of a failed read too.
TEST(BaseAffichee, LesTracesDeLaLectureSontRendues) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    EcrireOctets(e.Chemin(QStringLiteral("Illisible.zvn")), "rien de lisible");
    TBaseXi* baseXi = nullptr;
    QString traces = QStringLiteral("précédentes");
    EXPECT_EQ(LireBaseAffichee(e.Chemin(QStringLiteral("Illisible.zvn")), e.FIHM.get(), QString(), {}, baseXi, traces), 1);
    EXPECT_TRUE(traces.contains(QStringLiteral("Fichier invalide"))) << traces.toStdString();

    // A command torn at the end of the file is left out of the read, which says so.
    {
        TBaseTransEssai essai;
        essai.AjouterSalle("A");
        essai.Creer(QStringLiteral("Dechiree.zvn"));
        const QString nom = essai.Base().NomFichier();
        const qint64 avant = QFileInfo(nom).size();
        essai.AjouterSalle("B");
        const qint64 apres = QFileInfo(nom).size();
        essai.Base().FermerBase();
        ASSERT_TRUE(QFile::copy(nom, e.Chemin(QStringLiteral("Dechiree.zvn"))));
        ASSERT_TRUE(QFile::resize(e.Chemin(QStringLiteral("Dechiree.zvn")), avant + (apres - avant) / 2));
    }
    EXPECT_EQ(LireBaseAffichee(e.Chemin(QStringLiteral("Dechiree.zvn")), e.FIHM.get(), QString(), {}, baseXi, traces), 0);
    EXPECT_TRUE(traces.contains(QStringLiteral("est incomplète"))) << traces.toStdString();
    EXPECT_EQ(LireBaseAffichee(etab, e.FIHM.get(), QString(), {}, baseXi, traces), 0);
    EXPECT_TRUE(traces.isEmpty()) << traces.toStdString();
}

} // namespace gestionnairebaseaffichee_test
} // namespace zv
