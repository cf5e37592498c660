#include "model/base/netbasezv.h"

#include "application/identity/informationapplication.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/progression.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/base/testsupportnetbasezv.h"
#include "model/grading/servicesnotation.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/netformatter.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/initialisation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace netbasezv_test {

// The program's version when no application information is registered, for one test.
struct TVersionProgramme {
    explicit TVersionProgramme(const TypeVersion& AVersion) : FAvant(TNetBase::VersionApplicationParDefaut()) {
        TNetBase::VersionApplicationParDefaut() = AVersion;
    }
    ~TVersionProgramme() { TNetBase::VersionApplicationParDefaut() = FAvant; }
    TypeVersion FAvant;
};

// The application information of a program of version AVersion, registered for one test.
struct TInformationEssai {
    explicit TInformationEssai(const TypeVersion& AVersion)
        : FInformation(Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte, AVersion)) {
        TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, FInformation.get());
    }
    ~TInformationEssai() { TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID); }
    Ref<IInformationApplication> FInformation;
};

// The names of the blocks of a base file, in file order.
QStringList BlocsDuFichier(const QString& ANomFichier) {
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return {};
    TMemoryStream flux(fichier.readAll());
    TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
    QStringList noms;
    for (const TElementSquelette& element : formateur.ConstruireSquelette()->FElementsSquelette)
        noms.append(element.FNom);
    return noms;
}

void EcrireFichierTexte(const QString& AChemin, const QByteArray& AContenu) {
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile fichier(AChemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(AContenu);
}

QByteArray LireFichierTexte(const QString& AChemin) {
    QFile fichier(AChemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray("<absent>");
}

// The whole base as EcrireDans writes it.
QByteArray EcrireEnMemoire(TNetBase& ABase) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    Ref<IErreur> erreur;
    ABase.EcrireDans(&formateur, erreur);
    EXPECT_EQ(erreur, nullptr);
    return flux.Octets();
}

// ---- Names

TEST(NetBaseZV, NamesWithASuffixOrAVersion) {
    const QString dossier = QDir::currentPath();
    struct TCas {
        QString Nom;
        QString Attendu;
    };
    const TCas cas[] = {
        {"/bases/Cours.zvn", "/bases/Cours_V_12_0_1.zvn"},
        {"Cours.zvn", dossier + "/Cours_V_12_0_1.zvn"},
        {"/bases/2025.Cours.zvn", "/bases/2025.Cours_V_12_0_1.zvn"},
        {"/bases/Cours", "/bases/Cours_V_12_0_1"},
    };
    for (const TCas& c : cas) {
        QString nom = c.Nom;
        TNetBaseZV::NomAvecVersion(TypeVersion::Create({12, 0, 1, 9}), nom);
        EXPECT_EQ(nom, c.Attendu);
    }
    QString nom = QStringLiteral("/bases/Cours.zvn");
    TNetBaseZV::NomAvecSuffixe(QStringLiteral("_copie"), nom);
    EXPECT_EQ(nom, QStringLiteral("/bases/Cours_copie.zvn"));
}

// ---- Acceptance of old files

// An empty base file written by a program of version AVersion.
void EcrireBaseDeVersion(const QString& ANom, const TypeVersion& AVersion) {
    TVersionProgramme version(AVersion);
    TNetBaseClientServeurZV base(0, nullptr, CreerListeNetFormatterClassZV().get());
    base.InitialiserBaseVide();
    base.Creer(ANom);
    base.FermerBase();
}

TEST(NetBaseZV, FilesUpToThreeMajorVersionsOlderAreAccepted) {
    InitialiserStockage();
    QTemporaryDir dossier;
    const QString neuf = dossier.filePath("neuf.zvn");
    const QString ancien = dossier.filePath("ancien.zvn");
    const QString tropAncien = dossier.filePath("tropancien.zvn");
    const QString ulterieur = dossier.filePath("ulterieur.zvn");
    EcrireBaseDeVersion(neuf, TypeVersion::Create({12, 0, 1, 0}));
    EcrireBaseDeVersion(ancien, TypeVersion::Create({9, 5, 0, 0}));
    EcrireBaseDeVersion(tropAncien, TypeVersion::Create({8, 2, 0, 0}));
    EcrireBaseDeVersion(ulterieur, TypeVersion::Create({12, 1, 0, 0}));

    TInformationEssai information(TypeVersion::Create({12, 0, 2, 7}));
    TNetBaseClientServeurZV base(0, nullptr, CreerListeNetFormatterClassZV().get());
    uint8_t genre = 0;
    TypeVersion version;
    const auto refus = [&](const QString& ANom) -> QString {
        try {
            base.DetecterFormat(ANom, genre, version);
        } catch (const EExceptionNet& e) {
            return e.Message();
        }
        return {};
    };
    EXPECT_EQ(refus(neuf), QString());
    EXPECT_EQ(refus(ancien), QString());
    EXPECT_EQ(version, TypeVersion::Create({9, 5, 0, 0}));
    const QString message = refus(tropAncien);
    EXPECT_TRUE(message.startsWith(QStringLiteral("ZORVANE 2014 - 0.2.7 ne permet pas de relire les bases enregistrées "
                                                  "avec la version 2010 - 2.0.0. Vous devez d'abord télécharger ZORVANE 2011")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral(" puis ouvrir et enregistrer votre base. "))) << message.toStdString();
    EXPECT_EQ(refus(ulterieur), QStringLiteral("Lecture de base ultérieure impossible"));
    EXPECT_EQ(refus(dossier.filePath("absent.zvn")), QStringLiteral("Le fichier n'existe pas !"));
}

// ---- Companion folder after a save as

class TProgressionEssai : public TImplemente<TObjetInterfacable, IDebutProgression, IProgression> {
    ZV_CLASSE(TProgressionEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TProgressionEssai() : TImplemente(true) {}
    Ref<IProgression> DebuterProgression(const QString& ATitre, int32_t ANombrePas) override {
        FTitre = ATitre;
        FNombrePas = ANombrePas;
        return Ref<IProgression>(static_cast<IProgression*>(this));
    }
    void Avancer(int32_t ANombrePas) override { FPas += ANombrePas; }
    QString FTitre;
    int32_t FNombrePas = -1;
    int32_t FPas = 0;
};

struct TDossiersCompagnons {
    TDossiersCompagnons() : FBase(0, nullptr, CreerListeNetFormatterClassZV().get()) {
        EcrireFichierTexte(Chemin("Ancien/photo.jpg"), "photo");
        EcrireFichierTexte(Chemin("Ancien/UTILISATEURS/1.util"), "util");
        EcrireFichierTexte(Chemin("Nouveau/perime.txt"), "perime");
        EcrireFichierTexte(Chemin("Dehors/secret.txt"), "secret");
    }
    QString Chemin(const QString& ANom) const { return FDossier.filePath(ANom); }

    QTemporaryDir FDossier;
    TNetBaseClientServeurZV FBase;
};

TEST(NetBaseZV, SaveAsCopiesTheCompanionFolderWithoutLinks) {
    TDossiersCompagnons d;
    ASSERT_TRUE(QFile::link(d.Chemin("Dehors/secret.txt"), d.Chemin("Ancien/lien.txt")));
    ASSERT_TRUE(QFile::link(d.Chemin("Dehors"), d.Chemin("Ancien/dehors")));
    d.FBase.SetNomFichier(d.Chemin("Nouveau.zvn"), true);
    const auto progression = Creer<TProgressionEssai>();
    d.FBase.ApresEnregistrerSous(d.Chemin("Ancien.zvn"), progression.get());

    EXPECT_EQ(LireFichierTexte(d.Chemin("Nouveau/photo.jpg")), "photo");
    EXPECT_EQ(LireFichierTexte(d.Chemin("Nouveau/UTILISATEURS/1.util")), "util");
    EXPECT_FALSE(QFileInfo::exists(d.Chemin("Nouveau/perime.txt"))) << "the new folder is emptied first";
    EXPECT_FALSE(QFileInfo(d.Chemin("Nouveau/lien.txt")).exists()) << "a link is not followed out of the folder";
    EXPECT_FALSE(QFileInfo(d.Chemin("Nouveau/dehors")).exists());
    EXPECT_EQ(progression->FTitre, QStringLiteral("Copie des fichiers externes"));
    EXPECT_EQ(progression->FNombrePas, 2);
    EXPECT_EQ(progression->FPas, 2);
    EXPECT_EQ(LireFichierTexte(d.Chemin("Ancien/photo.jpg")), "photo") << "the old folder stays";
}

TEST(NetBaseZV, SaveAsUnderItsOwnNameCopiesNothing) {
    TDossiersCompagnons d;
    d.FBase.SetNomFichier(d.Chemin("Nouveau.zvn"), true);
    const auto progression = Creer<TProgressionEssai>();
    d.FBase.ApresEnregistrerSous(d.Chemin("Nouveau.zvn"), progression.get());
    EXPECT_EQ(LireFichierTexte(d.Chemin("Nouveau/perime.txt")), "perime");
    EXPECT_FALSE(QFileInfo::exists(d.Chemin("Nouveau/photo.jpg")));
    EXPECT_EQ(progression->FNombrePas, -1) << "no progression";
}

TEST(NetBaseZV, ALinkInPlaceOfTheNewFolderIsReplacedNotFollowed) {
    TDossiersCompagnons d;
    QDir(d.Chemin("Nouveau")).removeRecursively();
    ASSERT_TRUE(QFile::link(d.Chemin("Dehors"), d.Chemin("Nouveau")));
    d.FBase.SetNomFichier(d.Chemin("Nouveau.zvn"), true);
    d.FBase.ApresEnregistrerSous(d.Chemin("Ancien.zvn"), nullptr);
    EXPECT_EQ(LireFichierTexte(d.Chemin("Dehors/secret.txt")), "secret");
    EXPECT_FALSE(QFileInfo::exists(d.Chemin("Dehors/photo.jpg")));
    EXPECT_FALSE(QFileInfo(d.Chemin("Nouveau")).isSymLink());
    EXPECT_EQ(LireFichierTexte(d.Chemin("Nouveau/photo.jpg")), "photo");
}

} // namespace netbasezv_test
} // namespace zv
