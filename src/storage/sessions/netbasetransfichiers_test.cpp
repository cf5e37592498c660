// A base with transactions saved under another name, created on disk, and the parameters of its
// user read, written and initialised around its reads, saves and closes.

#include "storage/sessions/netbasetrans.h"

#include "storage/displayed/testsupportaffichee.h"
#include "storage/errors/exceptionsnet.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/fileset/fichiersannexes.h"
#include "storage/locks/verrououverture.h"
#include "storage/tasks/copieprivee.h"
#include "application/identity/informationapplication.h"
#include "foundation/core/dictionnaireextensions.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

#include <cstring>

namespace zv {
namespace netbasetransfichiers_test {

using namespace test;

QByteArray Octets(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireFichier(const QString& ANom, const QByteArray& AOctets) {
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

// A base of the tests on its own database, with the user's parameters or without.
struct TBaseFichiers {
    explicit TBaseFichiers(bool AAvecParametres = false) {
        InitialiserStockage();
        FBaseXi = CreerBaseXi<TBaseXiNet>(0);
        FBase = std::make_unique<TNetBaseAfficheeEssai>(FBaseXi.get(), 0, 0, AAvecParametres);
        FBase->Abonner([this](TNetBase*, TypeEvenementNetBase AEvenement) {
            FEvenements << AEvenement;
        });
    }
    ~TBaseFichiers() {
        FBase.reset();
        FBaseXi.reset();
    }
    QString Chemin(const QString& ANom) const { return FDossier.path() + QLatin1Char('/') + ANom; }
    void AjouterSalle(const char* ANom) {
        TypeSalleNet s;
        s.Nom = QString::fromUtf8(ANom);
        FBaseXi->FSalles->Ajouter(s);
    }
    // The rooms of the file ANom, read by another base.
    QStringList SallesDuFichier(const QString& ANom) const {
        TBaseTransEssai lecteur;
        lecteur.Base().LireBaseDepuisFichiersParModes(ANom, {TypeModeOuvertureFichier::GOF_LectureSeule});
        return lecteur.Salles();
    }

    QTemporaryDir FDossier;
    std::unique_ptr<TBaseXiNet> FBaseXi;
    std::unique_ptr<TNetBaseAfficheeEssai> FBase;
    QList<TypeEvenementNetBase> FEvenements;
};

TEST(NetBaseTransFichiers, EnregistrerSousPoursuitSurLeNouveauFichierAvecLesFichiersDesUtilisateurs) {
    TBaseFichiers d;
    d.FBase->CreerBase(d.Chemin("Ancien.zvn"), {});
    d.AjouterSalle("A1");
    d.FBase->Enregistrer();
    const QString utilisateur = d.FBase->NomFichierParametresUtilisateur(0, 7);
    EcrireFichier(utilisateur, "réglages");
    const QByteArray ancien = Octets(d.Chemin("Ancien.zvn"));
    const QString identifiant = d.FBase->IdentifiantBase();
    d.AjouterSalle("B2");
    d.FEvenements.clear();

    d.FBase->EnregistrerSous(d.Chemin("Nouveau.zvn"));

    using E = TypeEvenementNetBase;
    EXPECT_EQ(d.FEvenements, (QList<E>{E::evt_NomBaseChange, E::evt_DebutEnregistrerSous, E::evt_ReussiteEcritureBase,
                                       E::evt_FinEnregistrerSous}));
    EXPECT_EQ(d.FBase->NomFichier(), d.Chemin("Nouveau.zvn"));
    EXPECT_EQ(d.FBase->FAnciensNoms, QStringList{d.Chemin("Ancien.zvn")});
    EXPECT_NE(d.FBase->IdentifiantBase(), identifiant);
    EXPECT_FALSE(d.FBase->EtatActif(etats_net_base::EnregistrerSousEnCours));
    EXPECT_EQ(Octets(d.Chemin("Ancien.zvn")), ancien);
    EXPECT_EQ(Octets(d.Chemin("Nouveau/UTILISATEURS/00_00000007_00.util")), QByteArray("réglages"));
    // The base goes on with the new file: the next save writes it, not the old one.
    d.AjouterSalle("C3");
    d.FBase->Enregistrer();
    EXPECT_EQ(d.SallesDuFichier(d.Chemin("Nouveau.zvn")), (QStringList{"A1", "B2", "C3"}));
    EXPECT_EQ(d.SallesDuFichier(d.Chemin("Ancien.zvn")), QStringList{"A1"});
}

TEST(NetBaseTransFichiers, EnregistrerSousSurUnFichierExistantLeRemplaceAvecSesUtilisateurs) {
    TBaseFichiers d;
    d.FBase->CreerBase(d.Chemin("Base.zvn"), {});
    d.AjouterSalle("A1");
    d.FBase->Enregistrer();
    EcrireFichier(d.Chemin("Autre.zvn"), "n'importe quoi");
    EcrireFichier(d.Chemin("Autre/UTILISATEURS/01_00000001_00.util"), "ancien");
    d.FBase->EnregistrerSous(d.Chemin("Autre.zvn"));
    EXPECT_EQ(d.SallesDuFichier(d.Chemin("Autre.zvn")), QStringList{"A1"});
    EXPECT_FALSE(QFile::exists(d.Chemin("Autre/UTILISATEURS/01_00000001_00.util")));
}

TEST(NetBaseTransFichiers, EnregistrerSousDansUnDossierImpossibleLaisseLaBaseSurSonFichier) {
    TBaseFichiers d;
    d.FBase->CreerBase(d.Chemin("Base.zvn"), {});
    d.AjouterSalle("A1");
    d.FBase->Enregistrer();
    // A file where the folder should be: nothing can be created below it.
    EcrireFichier(d.Chemin("Bouchon"), "x");
    EXPECT_THROW(d.FBase->EnregistrerSous(d.Chemin("Bouchon/Nouveau.zvn")), EExceptionEcritureFichier);
    EXPECT_EQ(d.FBase->NomFichier(), d.Chemin("Base.zvn"));
    EXPECT_FALSE(d.FBase->EtatActif(etats_net_base::EnregistrerSousEnCours));
    d.AjouterSalle("B2");
    d.FBase->Enregistrer();
    EXPECT_EQ(d.SallesDuFichier(d.Chemin("Base.zvn")), (QStringList{"A1", "B2"}));
}

TEST(NetBaseTransFichiers, CreerAppliqueLesParametresPuisRelitLeFichier) {
    TBaseFichiers d(true);
    QStringList ordre;
    d.FBase->CreerBase(d.Chemin("Neuve.zvn"), {0, 3}, [&](TNetBase* ABase) {
        ordre << QStringLiteral("paramètres");
        EXPECT_EQ(ABase, d.FBase.get());
        d.AjouterSalle("Salle des paramètres");
    });
    EXPECT_EQ(ordre, QStringList{"paramètres"});
    EXPECT_TRUE(d.FBase->EstChargee());
    EXPECT_FALSE(d.FBase->EtatActif(etats_net_base::Creation));
    EXPECT_EQ(d.SallesDuFichier(d.Chemin("Neuve.zvn")), QStringList{"Salle des paramètres"});
    // The user's parameters are read back (none yet: initialised), then their end is told.
    EXPECT_EQ(d.FBase->FParametres, QStringLiteral("défaut"));
    using E = TypeEvenementNetBase;
    EXPECT_LT(d.FEvenements.lastIndexOf(E::evt_FinLectureBase),
              d.FEvenements.lastIndexOf(E::evt_FinLectureParametresUtilisateurs));
}

// The default room of an empty rooms table is named after the "grid" of the base.
class TSallesParDefautEssai : public TGestionnaireArticlesInitiaux {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TSallesParDefautEssai(TXiSallesNet* ASalles, const QString* AGrille) : FSalles(ASalles), FGrille(AGrille) {}
    void CreerArticlesParDefaut(int32_t ANbArticles) override {
        if (ANbArticles > 0)
            return;
        TypeSalleNet s;
        s.Ident = 101;
        s.Nom = QStringLiteral("Salle de la grille ") + *FGrille;
        AjouterArticleInitial(*FSalles, &s);
    }

private:
    TXiSallesNet* FSalles;
    const QString* FGrille;
};

TEST(NetBaseTransFichiers, LesParametresPrecedentLesArticlesInitiaux) {
    TBaseFichiers d;
    QString grille = QStringLiteral("ancienne");
    d.FBaseXi->DeclarerGestionnaireArticlesInitiaux(&TXiSallesNet::Classe(),
                                                    Creer<TSallesParDefautEssai>(d.FBaseXi->FSalles, &grille).get());
    d.FBase->CreerBase(d.Chemin("Neuve.zvn"), {}, [&](TNetBase*) { grille = QStringLiteral("30 minutes"); });
    EXPECT_EQ(d.SallesDuFichier(d.Chemin("Neuve.zvn")), QStringList{"Salle de la grille 30 minutes"});
}

TEST(NetBaseTransFichiers, UneCreationQuiEchoueFermeLaBaseSansFichier) {
    TBaseFichiers d;
    EcrireFichier(d.Chemin("Bouchon"), "x");
    EXPECT_ANY_THROW(d.FBase->CreerBase(d.Chemin("Bouchon/Neuve.zvn"), {}));
    EXPECT_FALSE(d.FBase->EstChargee());
    EXPECT_FALSE(QFileInfo::exists(d.Chemin("Bouchon/Neuve.zvn")));
    EXPECT_ANY_THROW(d.FBase->CreerBase(d.Chemin("Neuve.zvn"), {}, [](TNetBase*) {
        throw EExceptionNet(QStringLiteral("grille refusée"));
    }));
    EXPECT_FALSE(d.FBase->EstChargee());
    EXPECT_FALSE(QFileInfo::exists(d.Chemin("Neuve.zvn")));
}

class TRefusApresLectureEssai : public TImplemente<TObjetInterfacable, IControleurPostLecture> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TRefusApresLectureEssai() : TImplemente(true) {}
    void ControlerApresLecture(TNetBase*) override { throw EExceptionControlePostLecture(QStringLiteral("base refusée")); }
};

// A creation that fails once it has written its file takes that file away again; a file it could
// not take (another opening holds it) is left exactly as it was.
TEST(NetBaseTransFichiers, UneCreationQuiEchoueRetireCeQuElleAEcritEtRienDAutre) {
    struct TCas {
        const char* Nom;
        bool Existant;
        bool Tenu;
    };
    for (const TCas& c : {TCas{"refusée après écriture", false, false}, TCas{"remplaçante refusée", true, false},
                          TCas{"fichier tenu par un autre", true, true}}) {
        SCOPED_TRACE(c.Nom);
        TBaseFichiers d;
        const QString nom = d.Chemin("Neuve.zvn");
        if (c.Existant)
            EcrireFichier(nom, "une autre base");
        TVerrouOuverture autre;
        if (c.Tenu) {
            ASSERT_TRUE(autre.Prendre(nom, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive));
        }
        d.FBase->AjouterControleursPostLecture({Creer<TRefusApresLectureEssai>()});
        EXPECT_ANY_THROW(d.FBase->CreerBase(nom, {}));
        EXPECT_FALSE(d.FBase->EstChargee());
        EXPECT_EQ(QFileInfo::exists(nom), c.Tenu);
        if (c.Tenu) {
            EXPECT_EQ(Octets(nom), QByteArray("une autre base"));
        }
        EXPECT_EQ(QDir(d.FDossier.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
                  c.Tenu ? 1 : 0);
    }
}

// A write that leaves something out is a failure of the save as and of the copy, as it is of a save.
TEST(NetBaseTransFichiers, UneEcritureIncompleteEchoueAussiSousUnAutreNomEtEnCopie) {
    TBaseFichiers d;
    d.FBase->CreerBase(d.Chemin("Base.zvn"), {});
    struct TErreurEcriture {
        TErreurEcriture() { TNetDonneeParametresEssai::ErreurEcriture() = QStringLiteral("article non converti"); }
        ~TErreurEcriture() { TNetDonneeParametresEssai::ErreurEcriture().clear(); }
    } erreurEcriture;
    EXPECT_THROW(d.FBase->Enregistrer(), EExceptionEcritureFichier);
    const Ref<IResultat> copie = d.FBase->CreerCopie(d.Chemin("Copie.zvn"), false);
    ASSERT_TRUE(copie);
    EXPECT_TRUE(FormaterResultatAvecDetails(copie.get()).contains(QStringLiteral("article non converti")));
    try {
        d.FBase->EnregistrerSous(d.Chemin("Autre.zvn"));
        ADD_FAILURE() << "a save as that left something out passed";
    } catch (EExceptionEcritureFichier& e) {
        EXPECT_TRUE(FormaterResultatAvecDetails(e.GetResultat().get()).contains(QStringLiteral("article non converti")));
    }
}

// A copy carries the users' files of the base to the copy's folder, but not the files of the
// companion extensions; a private copy carries them beside its final name.
TEST(NetBaseTransFichiers, UneCopiePorteLesFichiersDesUtilisateurs) {
    TBaseFichiers d;
    d.FBase->CreerBase(d.Chemin("Base.zvn"), {});
    EcrireFichier(d.Chemin("Base/UTILISATEURS/01_00000001_00.util"), "vue du lundi");
    EcrireFichier(d.Chemin("Base/UTILISATEURS/ancienne.sauv"), "sauvegarde");
    QDir().mkpath(d.Chemin("Copies"));
    EXPECT_FALSE(d.FBase->CreerCopie(d.Chemin("Copies/Copie.zvn"), false));
    EXPECT_EQ(Octets(d.Chemin("Copies/Copie/UTILISATEURS/01_00000001_00.util")), QByteArray("vue du lundi"));
    EXPECT_FALSE(QFile::exists(d.Chemin("Copies/Copie/UTILISATEURS/ancienne.sauv")));

    EXPECT_FALSE(EcrireCopiePrivee(*d.FBase, d.Chemin("Copies/Base_1.sauv")));
    EXPECT_EQ(Octets(d.Chemin("Copies/Base_1/UTILISATEURS/01_00000001_00.util")), QByteArray("vue du lundi"));
    EXPECT_EQ(QDir(d.Chemin("Copies")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              (QStringList{"Base_1", "Base_1.sauv", "Copie", "Copie.zvn"}));
    EXPECT_EQ(d.FBase->NomFichier(), d.Chemin("Base.zvn"));
}

// Names that differ only by their case are two files: saving or copying under one never writes the
// other.
TEST(NetBaseTransFichiers, DeuxNomsQuiNeDifferentQueParLaCasseSontDeuxFichiers) {
    TBaseFichiers d;
    d.FBase->CreerBase(d.Chemin("Etab.zvn"), {});
    d.AjouterSalle("A1");
    d.FBase->Enregistrer();
    const QByteArray etab = Octets(d.Chemin("Etab.zvn"));
    d.AjouterSalle("B2");
    EXPECT_FALSE(d.FBase->CreerCopie(d.Chemin("etab.zvn"), false));
    EXPECT_EQ(d.SallesDuFichier(d.Chemin("etab.zvn")), (QStringList{"A1", "B2"}));
    EXPECT_EQ(Octets(d.Chemin("Etab.zvn")), etab);
    d.FBase->EnregistrerSous(d.Chemin("ETAB.zvn"));
    EXPECT_EQ(d.FBase->NomFichier(), d.Chemin("ETAB.zvn"));
    EXPECT_EQ(d.SallesDuFichier(d.Chemin("ETAB.zvn")), (QStringList{"A1", "B2"}));
    EXPECT_EQ(Octets(d.Chemin("Etab.zvn")), etab);
}

// With AvecParametresUtilisateurs, the save and the close write the user's file and the open reads
// it; without, nothing is written and the open initialises them.
TEST(NetBaseTransFichiers, ParametresDeLUtilisateurSelonLaBase) {
    for (const bool avec : {true, false}) {
        SCOPED_TRACE(avec);
        TBaseFichiers d(avec);
        d.FBase->CreerBase(d.Chemin("Base.zvn"), {});
        const QString nom = d.FBase->NomFichierParametresUtilisateur(0, 5);
        const TypeUtilisateurNetBase utilisateur{0, 5};
        d.FBase->FParametres = QStringLiteral("vue du lundi");
        Ref<IErreur> erreur;
        d.FBase->Enregistrer(erreur, &utilisateur);
        EXPECT_EQ(QFileInfo::exists(nom), avec);
        QFile::remove(nom);
        d.FBase->FParametres = QStringLiteral("vue du mardi");
        d.FBase->FermerBaseEcrireParametres(&utilisateur);
        EXPECT_FALSE(d.FBase->EstChargee());
        EXPECT_EQ(QFileInfo::exists(nom), avec);

        d.FBase->FParametres.clear();
        d.FBase->FInitialisations = 0;
        d.FBase->LireBaseDepuisFichiersParModes(d.Chemin("Base.zvn"), {TypeModeOuvertureFichier::GOF_LectureEcriture},
                                                nullptr, utilisateur);
        EXPECT_EQ(d.FBase->FParametres, avec ? QStringLiteral("vue du mardi") : QStringLiteral("défaut"));
        EXPECT_EQ(d.FBase->FInitialisations, avec ? 0 : 1);
    }
}

// The temporary files that saves of the base cut short by a crash left beside it go at the next
// read-write opening, and only those: a read-only opening, another base's, a name out of the
// pattern, a folder of that name and a link are left alone.
TEST(NetBaseTransFichiers, LesFichiersTemporairesDUneSauvegardeInterrompueDisparaissentALaProchaineOuvertureEnEcriture) {
    test::TBaseTransEssai essai;
    essai.Creer(QStringLiteral("base.zvn"));
    const QString nom = essai.Base().NomFichier();
    essai.Base().FermerBase();
    const auto creer = [&](const QString& ANom) {
        QFile f(essai.Chemin(ANom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("copie abandonnée");
    };
    const QStringList abandonnes{QStringLiteral(".base.zvn.1z141z3.tmp"), QStringLiteral(".base.zvn.a.tmp")};
    const QStringList autres{QStringLiteral(".autre.zvn.1z141z3.tmp"), QStringLiteral(".base.zvn.1z141z3.tmp.bak"),
                             QStringLiteral("base.zvn.1z141z3.tmp"), QStringLiteral(".base.zvn.ABC.tmp"),
                             QStringLiteral(".base.zvn.12345678.tmp")};
    for (const QString& n : abandonnes + autres)
        creer(n);
    ASSERT_TRUE(QDir().mkdir(essai.Chemin(QStringLiteral(".base.zvn.dossier.tmp"))));
    ASSERT_TRUE(QFile::link(essai.Chemin(QStringLiteral("base.zvn.1z141z3.tmp")), essai.Chemin(QStringLiteral(".base.zvn.lien.tmp"))));

    essai.Base().LireBaseDepuisFichiersParModes(nom, {TypeModeOuvertureFichier::GOF_LectureSeule});
    for (const QString& n : abandonnes)
        EXPECT_TRUE(QFileInfo::exists(essai.Chemin(n))) << "read only: " << n.toStdString();
    essai.Base().FermerBase();

    essai.Base().LireBaseDepuisFichiersParModes(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture});
    for (const QString& n : abandonnes)
        EXPECT_FALSE(QFileInfo::exists(essai.Chemin(n))) << n.toStdString();
    for (const QString& n : autres + QStringList{QStringLiteral(".base.zvn.dossier.tmp")})
        EXPECT_TRUE(QFileInfo::exists(essai.Chemin(n))) << n.toStdString();
    EXPECT_TRUE(QFileInfo(essai.Chemin(QStringLiteral(".base.zvn.lien.tmp"))).isSymLink());
}

// The writer description carries the edition of the application information: 0 for the
// standalone edition, 13 when no information is registered.
TEST(NetBaseTransFichiers, LaDescriptionDeLEcrivainPorteLEditionDeLApplication) {
    const auto edition = [](const QString& ANom) {
        QFile f(ANom);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray octets = f.read(12);
        uint32_t valeur = 0;
        std::memcpy(&valeur, octets.constData() + 8, 4);
        return valeur;
    };
    {
        test::TBaseTransEssai essai;
        essai.Creer(QStringLiteral("sans.zvn"));
        EXPECT_EQ(edition(essai.Base().NomFichier()), 13u);
    }
    const Ref<TInformationApplicationZV> information =
        Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte, TNetBase::VersionApplicationParDefaut());
    TSingletonDictionnaireExtensions::AjouterExtension<IInformationApplication>(IInformationApplication::IID,
                                                                                information.get());
    {
        test::TBaseTransEssai essai;
        essai.Creer(QStringLiteral("monoposte.zvn"));
        EXPECT_EQ(edition(essai.Base().NomFichier()), 0u);
    }
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
}

} // namespace netbasetransfichiers_test
} // namespace zv
