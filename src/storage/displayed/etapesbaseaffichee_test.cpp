// The save steps: the ".bak" copies, the backup copy of a file written over, the rescue save and
// the forced local copy; the copy of the base.

#include "storage/displayed/etapesbaseaffichee.h"

#include "storage/displayed/testsupportaffichee.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netformatter.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <gtest/gtest.h>

namespace zv {
namespace etapesbaseaffichee_test {

using namespace test;

void EcrireOctets(const QString& ANom, const QByteArray& AOctets) {
    QDir().mkpath(QFileInfo(ANom).absolutePath());
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AOctets);
}

QStringList SallesDuFichier(const QString& ANom) {
    TBaseTransEssai lecteur;
    lecteur.Base().LireBaseDepuisFichiersParModes(ANom, {TypeModeOuvertureFichier::GOF_LectureSeule});
    return lecteur.Salles();
}

void AjouterSalle(TBaseAfficheeEssai& AEssai, const char* ANom) {
    TypeSalleNet s;
    s.Nom = QString::fromUtf8(ANom);
    AEssai.Xi()->FSalles->Ajouter(s);
}

// A base read at 9.2.1 by a program at 9.2.5 keeps "<name>_V_9_2_1.bak" and a copy of its folder
// at its first save; the next save keeps the plain ".bak".
TEST(EtapesBaseAffichee, UneBaseDUneVersionAnterieureGardeSaVersionAuPremierEnregistrement) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"}, TypeVersion::Create({9, 2, 1, 0}));
    EcrireOctets(e.Chemin(QStringLiteral("Etab/PHOTO/p.jpg")), "photo");
    const TVersionProgrammeEssai version(TypeVersion::Create({9, 2, 5, 0}));
    ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    AjouterSalle(e, "B2");
    EXPECT_TRUE(EnregistrerBaseAffichee(e.FIHM.get()));
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Etab_V_9_2_1.bak"))), QStringList{"A1"});
    QFile photo(e.Chemin(QStringLiteral("Etab_V_9_2_1/PHOTO/p.jpg")));
    ASSERT_TRUE(photo.open(QIODevice::ReadOnly));
    EXPECT_EQ(photo.readAll(), QByteArray("photo"));
    EXPECT_FALSE(QFile::exists(e.Chemin(QStringLiteral("Etab.bak"))));
    EXPECT_EQ(SallesDuFichier(etab), (QStringList{"A1", "B2"}));

    AjouterSalle(e, "C3");
    EXPECT_TRUE(EnregistrerBaseAffichee(e.FIHM.get()));
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Etab.bak"))), (QStringList{"A1", "B2"}));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("progression")).size(), 3);
    EXPECT_EQ(e.FIHM->FProgressionsVisibles, 0);
    EXPECT_TRUE(e.FIHM->Lignes(QStringLiteral("erreur")).isEmpty());
}

// Saving under the name of another existing file keeps that file first, named after its own
// version, or "VersionInconnue" when it cannot be read.
TEST(EtapesBaseAffichee, EnregistrerSousGardeLeFichierRemplace) {
    TBaseAfficheeEssai e;
    const TVersionProgrammeEssai version(TypeVersion::Create({2, 0, 0, 0}));
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    e.EcrireBase(QStringLiteral("Ancienne.zvn"), {"Z9"}, TypeVersion::Create({1, 4, 2, 0}));
    EcrireOctets(e.Chemin(QStringLiteral("Illisible.zvn")), "rien de lisible");
    ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    e.FIHM->FNomsSauvegarde = {e.Chemin(QStringLiteral("Ancienne.zvn")), e.Chemin(QStringLiteral("Illisible.zvn"))};
    EXPECT_TRUE(EnregistrerBaseAfficheeSous(QString(), e.FIHM.get()));
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Ancienne_V_1_4_2.bak"))), QStringList{"Z9"});
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Ancienne.zvn"))), QStringList{"A1"});
    EXPECT_TRUE(EnregistrerBaseAfficheeSous(QString(), e.FIHM.get()));
    QFile illisible(e.Chemin(QStringLiteral("IllisibleVersionInconnue.bak")));
    ASSERT_TRUE(illisible.open(QIODevice::ReadOnly));
    EXPECT_EQ(illisible.readAll(), QByteArray("rien de lisible"));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("sauvegarde")),
              (QStringList{QStringLiteral("sauvegarde [Enregistrer la base sous] %1 .zvn").arg(etab),
                           QStringLiteral("sauvegarde [Enregistrer la base sous] %1 .zvn")
                               .arg(e.Chemin(QStringLiteral("Ancienne.zvn")))}));
    // The copy of a file of the program's version is the plain ".bak".
    TAuxCreerCopieDeSauvegardeNetBase copie(CreerListeNetFormatterClassZV().get());
    EXPECT_EQ(copie.NomCopieDeSauvegarde(etab, TNetBase::VersionApplicationParDefaut()), e.Chemin(QStringLiteral("Etab.bak")));
}

// A write that fails is shown and journalled, the rescue save is offered and, when the user
// cancels it, a copy goes to "Restore" with four journal lines.
TEST(EtapesBaseAffichee, UneEcritureEchoueeLaisseUneCopieDansRestore) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Lecteur/Etab.zvn"), {"A1"});
    ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    AjouterSalle(e, "B2");
    // The drive goes away.
    ASSERT_TRUE(QDir(e.Chemin(QStringLiteral("Lecteur"))).removeRecursively());

    EXPECT_FALSE(EnregistrerBaseAffichee(e.FIHM.get()));

    const QStringList erreurs = e.FIHM->Lignes(QStringLiteral("erreur"));
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_TRUE(erreurs[0].startsWith(QStringLiteral("erreur [Ecriture du fichier en erreur] ")));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("sauvegarde")),
              QStringList{QStringLiteral("sauvegarde [Enregistrer la copie de secours sous] %1 .zvn").arg(etab)});
    const QStringList restaurees = QDir(e.Chemin(QStringLiteral("App/Restore"))).entryList(QDir::Files);
    ASSERT_EQ(restaurees.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{14}_Etab\\.zvn$")).match(restaurees[0]).hasMatch());
    const QString copie = e.Chemin(QStringLiteral("App/Restore/")) + restaurees[0];
    EXPECT_EQ(SallesDuFichier(copie), (QStringList{"A1", "B2"}));
    const QStringList lignes = e.FJournaux->Textes();
    ASSERT_EQ(lignes.size(), 4);
    EXPECT_TRUE(lignes[0].startsWith(QStringLiteral("Sauvegarde|Exception levée à l'ecriture|EExceptionEcriture")));
    EXPECT_EQ(lignes[1], QStringLiteral("Sauvegarde|Ecriture forcée en local INIT|Nom Base : ") + etab);
    EXPECT_TRUE(lignes[2].startsWith(QStringLiteral("Sauvegarde|Ecriture forcée en local Tentative d'écriture|") + copie +
                                     QStringLiteral(" sur ")));
    EXPECT_EQ(lignes[3], QStringLiteral("Sauvegarde|Ecriture forcée en local SUCCES|") + lignes[2].section(u'|', 2));
    EXPECT_EQ(e.FIHM->FProgressionsVisibles, 0);
}

// A save as that fails is shown and asked once more; when that is cancelled, the forced copy.
TEST(EtapesBaseAffichee, UnEnregistrementSousEchoueEstRedemandeUneFois) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    EcrireOctets(e.Chemin(QStringLiteral("Bouchon")), "un fichier, pas un dossier");
    e.FIHM->FNomsSauvegarde = {e.Chemin(QStringLiteral("Bouchon/Nouveau.zvn"))};
    EXPECT_FALSE(EnregistrerBaseAfficheeSous(QString(), e.FIHM.get()));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("sauvegarde")).size(), 2);
    const QStringList erreurs = e.FIHM->Lignes(QStringLiteral("erreur"));
    ASSERT_EQ(erreurs.size(), 1);
    EXPECT_TRUE(erreurs[0].startsWith(QStringLiteral("erreur [Ecriture du fichier en erreur] ")));
    EXPECT_EQ(QDir(e.Chemin(QStringLiteral("App/Restore"))).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(e.FJournaux->FLignes.size(), 3);
    EXPECT_EQ(e.Base()->NomFichier(), etab);
}

class TControleurRefusEssai : public TImplemente<TObjetInterfacable, IControleurPreEcriture> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TControleurRefusEssai() : TImplemente(true) {}
    void ControlerAvantEcriture(TNetBase*) override { throw EExceptionControlePreEcriture(QStringLiteral("base à vérifier")); }
};

// A write refused by a check is shown, and nothing else happens: no rescue, no journal, the file
// as it was (its ".bak" copy, made before the save, holds it too).
TEST(EtapesBaseAffichee, UneEcritureRefuseeNeFaitQueLeDire) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    e.Base()->AjouterControleursPreEcriture({Creer<TControleurRefusEssai>()});
    AjouterSalle(e, "B2");
    EXPECT_FALSE(EnregistrerBaseAffichee(e.FIHM.get()));
    e.FIHM->FNomsSauvegarde = {e.Chemin(QStringLiteral("Autre.zvn"))};
    EXPECT_FALSE(EnregistrerBaseAfficheeSous(QString(), e.FIHM.get()));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("erreur")),
              (QStringList{"erreur [Ecriture du fichier en erreur] base à vérifier",
                           "erreur [Ecriture du fichier en erreur] base à vérifier"}));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("sauvegarde")).size(), 1);
    EXPECT_TRUE(e.FJournaux->FLignes.isEmpty());
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Etab.bak"))), QStringList{"A1"});
    EXPECT_FALSE(QFile::exists(e.Chemin(QStringLiteral("Autre.zvn"))));
    EXPECT_FALSE(QDir(e.Chemin(QStringLiteral("App/Restore"))).exists());
    EXPECT_EQ(SallesDuFichier(etab), QStringList{"A1"});
}

// Saving as a name that differs from the base's only by its case writes that other file, and keeps
// its backup copy first as for any other existing file.
TEST(EtapesBaseAffichee, UnNomDUneAutreCasseEstUnAutreFichier) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    const QString autre = e.EcrireBase(QStringLiteral("etab.zvn"), {"Z9"});
    ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    AjouterSalle(e, "B2");
    e.FIHM->FNomsSauvegarde = {autre};
    EXPECT_TRUE(EnregistrerBaseAfficheeSous(QString(), e.FIHM.get()));
    EXPECT_EQ(e.Base()->NomFichier(), autre);
    EXPECT_EQ(SallesDuFichier(autre), (QStringList{"A1", "B2"}));
    EXPECT_EQ(SallesDuFichier(etab), QStringList{"A1"});
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("etab.bak"))), QStringList{"Z9"});
    EXPECT_FALSE(QFile::exists(e.Chemin(QStringLiteral("Etab.bak"))));
}

TEST(EtapesBaseAffichee, CreerUneCopieInteractive) {
    TBaseAfficheeEssai e;
    const QString etab = e.EcrireBase(QStringLiteral("Etab.zvn"), {"A1"});
    ASSERT_EQ(LireBaseAffichee(etab, e.FIHM.get()), 0);
    QString repertoire = e.FDossier.path();
    EXPECT_FALSE(CreerUneCopieBaseAffichee(repertoire, e.FIHM.get())); // cancelled
    e.FIHM->FNomsSauvegarde = {etab, e.Chemin(QStringLiteral("Copies/Copie_Etab.zvn"))};
    EXPECT_FALSE(CreerUneCopieBaseAffichee(repertoire, e.FIHM.get()));
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("erreur")),
              QStringList{QStringLiteral("erreur [Impossible de copier la base] Il est impossible de créer une copie de la "
                                         "base courante sous le nom de la base d'origine (%1)")
                              .arg(etab)});
    QDir().mkpath(e.Chemin(QStringLiteral("Copies")));
    EXPECT_TRUE(CreerUneCopieBaseAffichee(repertoire, e.FIHM.get()));
    EXPECT_EQ(repertoire, e.Chemin(QStringLiteral("Copies")));
    EXPECT_EQ(SallesDuFichier(e.Chemin(QStringLiteral("Copies/Copie_Etab.zvn"))), QStringList{"A1"});
    EXPECT_EQ(e.FIHM->Lignes(QStringLiteral("sauvegarde [Créer une copie de la base] Copie_Etab.zvn")).size(), 3);
    EXPECT_EQ(e.Base()->NomFichier(), etab);
}

} // namespace etapesbaseaffichee_test
} // namespace zv
