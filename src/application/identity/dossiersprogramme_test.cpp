#include "application/identity/dossiersprogramme.h"

#include "application/identity/informationapplication.h"
#include "application/identity/testsupportidentity.h"
#include "foundation/core/testsupport.h"
#include "foundation/systeme/path.h"

#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace dossiersprogramme_test {
namespace {

using D = TypeDossierWindows;
using N = TypeNiveauDossierSpecial;

class TInformationOutil : public TInformationApplicationZV {
public:
    TInformationOutil() : TInformationApplicationZV(TypeGenreApplicationMaravel::GAI_Monoposte) {
        FProduit = TypeProduitMaravel::PMV_OUTIL;
    }
};

class TContexteEssai : public TImplemente<TObjetInterfacable, IContexteExecution> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TContexteEssai(int32_t AGenre, QString ANom) : TImplemente(true), FGenre(AGenre), FNom(std::move(ANom)) {}
    int32_t GetGenre() override { return FGenre; }
    QString GetNom() override { return FNom; }

private:
    int32_t FGenre;
    QString FNom;
};

class DossierSpecial : public test::TEnvironnementApplication {
protected:
    void SetUp() override {
        TEnvironnementApplication::SetUp();
        FInfo = Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte);
    }
    Ref<IDossierSpecial> Service(IContexteExecution* AContexte = nullptr) {
        return Creer<TDossierSpecial>(FInfo.get(), AContexte);
    }
    Ref<IInformationApplication> FInfo;
};

const QString KVersionnee = QStringLiteral("commun/Maravel/ZORVANE/MONOPOSTE/VERSION 12-0 (2014)/");

TEST_F(DossierSpecial, NiveauxEtOptions) {
    struct Cas {
        D Genre;
        N Niveau;
        TypeOptionsDossierSpecial Options;
        const char16_t* Nom;
        const char16_t* Attendu; // below the test's folder
    };
    const Cas cas[] = {
        {D::DW_Commun, N::NDS_Societe, 0, u"", u"commun/Maravel/"},
        {D::DW_Commun, N::NDS_Produit, ODS_Langue, u"x", u"commun/Maravel/ZORVANE/FR/x/"},
        {D::DW_Commun, N::NDS_Application, 0, u"", u"commun/Maravel/ZORVANE/MONOPOSTE/"},
        {D::DW_Commun, N::NDS_ApplicationCommun, ODS_Langue, u"", u"commun/Maravel/ZORVANE/MONOPOSTE/TOUTES VERSIONS/FR/"},
        {D::DW_Commun, N::NDS_AppliVersionnee, ODS_Langue, u"pdf", u"commun/Maravel/ZORVANE/MONOPOSTE/VERSION 12-0 (2014)/FR/pdf/"},
        {D::DW_Utilisateur, N::NDS_AppliVersionnee, 0, u"", u"utilisateur/Maravel/ZORVANE/MONOPOSTE/VERSION 12-0 (2014)/"},
        {D::DW_Utilisateur, N::NDS_Societe, ODS_Langue, u"Commun", u"utilisateur/Maravel/FR/Commun/"},
        {D::DW_Temporaire, N::NDS_Application, 0, u"a/b.txt", u"tmp/Maravel/ZORVANE/MONOPOSTE/a/b.txt/"},
    };
    Ref<IDossierSpecial> service = Service();
    for (const Cas& c : cas) {
        QString chemin;
        service->Dossier(c.Genre, c.Niveau, c.Options, QString::fromUtf16(c.Nom), chemin);
        EXPECT_EQ(chemin, FRacine + QString::fromUtf16(c.Attendu));
    }
    // Nothing created without ODS_Creer (the rest of the ladder is the working folder's).
    EXPECT_FALSE(QFileInfo::exists(FRacine + KVersionnee + QStringLiteral("FR/pdf")));
    EXPECT_FALSE(QFileInfo::exists(FRacine + QStringLiteral("utilisateur")));
    // Another edition's folder, created.
    QString chemin;
    service->DossierApplication(QStringLiteral("CLIENT"), D::DW_Commun, N::NDS_ApplicationCommun,
                                ODS_Creer | ODS_Langue, QStringLiteral("Modeles"), chemin);
    EXPECT_EQ(chemin, FRacine + QStringLiteral("commun/Maravel/ZORVANE/CLIENT/TOUTES VERSIONS/FR/Modeles/"));
    EXPECT_TRUE(QFileInfo(chemin).isDir());
    // Without a base the program's folder stands in, with no level of the ladder.
    service->Dossier(D(9), N::NDS_AppliVersionnee, ODS_Langue, QStringLiteral("x"), chemin);
    EXPECT_EQ(chemin, RepertoireModule(true) + QStringLiteral("FR/x/"));
}

TEST_F(DossierSpecial, DossierDeTravail) {
    QString travail;
    Service()->DossierTravail(travail);
    EXPECT_EQ(travail, FRacine + KVersionnee + QStringLiteral("FR/"));
    EXPECT_TRUE(QFileInfo(travail).isDir());
    // Created for the program's group only.
    EXPECT_EQ(QFileInfo(travail).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
              QFile::Permissions());

    Ref<IInformationApplication> outil = Creer<TInformationOutil>();
    Creer<TDossierSpecial>(outil.get(), nullptr)->DossierTravail(travail);
    EXPECT_EQ(travail, FRacine + QStringLiteral("commun/Maravel/ZORVANE/MONOPOSTE/"));

    Ref<IDossierSpecial> service = Service();
    EXPECT_TRUE(service->ChangerDossierTravail(FRacine + QStringLiteral("ailleurs/travail")));
    service->DossierTravail(travail);
    EXPECT_EQ(travail, FRacine + QStringLiteral("ailleurs/travail/"));
    EXPECT_TRUE(QFileInfo(travail).isDir());
    EXPECT_FALSE(service->ChangerDossierTravail(QString()));
}

TEST_F(DossierSpecial, Contextes) {
    struct Cas {
        int32_t Genre;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {0, u"FR/Serveurs/Lycée/"},
        {1, u"FR/Plannings/Lycée/"},
        {2, u"FR/Installations/Lycée/"},
        {3, u""},
    };
    for (const Cas& c : cas) {
        Ref<IContexteExecution> contexte = Creer<TContexteEssai>(c.Genre, QStringLiteral("Lycée"));
        QString travail;
        Service(contexte.get())->DossierTravail(travail);
        EXPECT_EQ(travail, FRacine + KVersionnee + QString::fromUtf16(c.Attendu));
    }
    Ref<IDossierSpecial> service = Service();
    for (const auto& [genre, nom] : {std::pair{4, QStringLiteral("x")}, std::pair{1, QStringLiteral("../x")},
                                     std::pair{1, QStringLiteral("")}}) {
        Ref<IContexteExecution> contexte = Creer<TContexteEssai>(genre, nom);
        QString chemin;
        EXPECT_NE(test::MessageDe([&] { service->DossierContexte(contexte.get(), chemin); }), QStringLiteral("(rien levé)"));
    }
}

TEST_F(DossierSpecial, SurchargesEtDossierTemporaire) {
    DefinirSurcharges(QStringLiteral("/srv/donnees//"), QString());
    EXPECT_EQ(BaseDossierCommun(), QStringLiteral("/srv/donnees"));
    // A Windows drive or a relative folder is no folder here: the system's folder is taken.
    for (const QString& valeur : {QStringLiteral("D:\\Data"), QStringLiteral("relatif"), QString()}) {
        DefinirSurcharges(valeur, QString());
        EXPECT_EQ(BaseDossierCommun(), QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    }
    DefinirSurcharges(FRacine + QStringLiteral("commun"), FRacine + QStringLiteral("utilisateur"));
    EXPECT_EQ(DossierVerrousMachine(), FRacine + QStringLiteral("commun/Maravel/Verrous/"));
    EXPECT_TRUE(QFileInfo(DossierVerrousMachine()).isDir());

    // Without TMPDIR, the user's own folder, never a name of the shared temporary folder.
    qunsetenv("TMPDIR");
    QString chemin;
    Service()->Dossier(D::DW_Temporaire, N::NDS_Societe, 0, QString(), chemin);
    const QString prive = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/zorvane-tmp");
    EXPECT_EQ(chemin, prive + QStringLiteral("/Maravel/"));
    const QFile::Permissions autres =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(prive).permissions() & autres, QFile::Permissions());
}

} // namespace
} // namespace dossiersprogramme_test
} // namespace zv
