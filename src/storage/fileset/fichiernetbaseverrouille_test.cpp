#include "storage/fileset/fichiernetbaseverrouille.h"

#include "foundation/core/testsupport.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/resultatverrouillage.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace fichiernetbaseverrouille_test {

using M = TypeModeOuvertureFichier;
using namespace test;

// Notes what the opening tells it.
class TGestionJournal : public TCustomGestionnaireResultatVerrouillageFichier {
    ZV_CLASSE(TGestionJournal, TCustomGestionnaireResultatVerrouillageFichier)
public:
    void EchecOuverture(TNetBase*, M AMode, TFichierNetBase*, M AModeSuivant) override {
        FJournal << QStringLiteral("échec %1, puis %2").arg(int(AMode)).arg(int(AModeSuivant));
    }
    void SuccesOuverture() override { FJournal << QStringLiteral("succès"); }
    QStringList FJournal;
};

class TRecuperationEssai : public TImplemente<TObjetInterfacable, IGestionRecuperation> {
    ZV_CLASSE(TRecuperationEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TRecuperationEssai() : TImplemente(true) {}
    bool UtiliserRecuperation(const QString& ANomFichier, QString& ATexte) override {
        FDemandes << ANomFichier;
        ATexte = QStringLiteral("copie plus récente");
        return true;
    }
    QStringList FDemandes;
};

class OuvertureParModes : public ::testing::Test {
protected:
    void SetUp() override {
        FEssai.AjouterSalle("A");
        FEssai.Creer(QStringLiteral("base.zvn"));
        FNom = FEssai.Base().NomFichier();
        FEssai.Base().FermerBase();
    }
    QString Echec(const std::function<void()>& AAction) {
        try {
            AAction();
        } catch (const EExceptionVerrouillageFichier& e) {
            return e.Message();
        }
        return QString();
    }
    TBaseTransEssai FEssai;
    TBaseTransEssai FLecteur;
    QString FNom;
};

// The first mode is refused (the file is held), the second opens: one failure naming the next
// mode, then one success.
TEST_F(OuvertureParModes, UnModeRefusePuisUnModeAccepte) {
    TVerrouOuverture autre;
    ASSERT_TRUE(autre.Prendre(FNom, M::GOF_LectureEcriture));
    const Ref<TGestionJournal> gestion = Creer<TGestionJournal>();
    FLecteur.Base().SetNomFichier(FNom);
    EXPECT_EQ(FLecteur.Base().OuvrirFichier({M::GOF_LectureEcriture, M::GOF_LectureSeule}, nullptr, gestion.get()),
              M::GOF_LectureSeule);
    EXPECT_EQ(gestion->FJournal, (QStringList{"échec 2, puis 1", "succès"}));
    EXPECT_TRUE(FLecteur.Base().Fichier()->EstOuvert());
    // The read-only opening keeps a writer out, not a reader.
    TVerrouOuverture troisieme;
    EXPECT_FALSE(troisieme.Prendre(FNom, M::GOF_LectureEcritureExclusive));
    autre.Liberer();
    EXPECT_TRUE(troisieme.Prendre(FNom, M::GOF_LectureSeule));

    // Every mode refused: each failure names the next one, the last none.
    gestion->FJournal.clear();
    FLecteur.Base().FermerBase();
    TVerrouOuverture exclusif;
    troisieme.Liberer();
    ASSERT_TRUE(exclusif.Prendre(FNom, M::GOF_LectureEcritureExclusive));
    FLecteur.Base().SetNomFichier(FNom);
    EXPECT_EQ(FLecteur.Base().OuvrirFichier({M::GOF_LectureEcriture, M::GOF_LectureSeule}, nullptr, gestion.get()),
              M::GOF_Aucun);
    EXPECT_EQ(gestion->FJournal, (QStringList{"échec 2, puis 1", "échec 1, puis 0"}));
    EXPECT_FALSE(FLecteur.Base().Fichier()->EstOuvert());
}

TEST_F(OuvertureParModes, UnFichierAbsentEstUnSuccesSansFichierHorsCreation) {
    const Ref<TGestionJournal> gestion = Creer<TGestionJournal>();
    FLecteur.Base().SetNomFichier(FEssai.Chemin(QStringLiteral("absente.zvn")));
    EXPECT_EQ(FLecteur.Base().OuvrirFichier({M::GOF_LectureEcriture}, nullptr, gestion.get()), M::GOF_LectureEcriture);
    EXPECT_EQ(gestion->FJournal, QStringList{"succès"});
    EXPECT_FALSE(FLecteur.Base().Fichier()->EstOuvert());
    EXPECT_FALSE(QFileInfo::exists(FEssai.Chemin(QStringLiteral("absente.zvn"))));
}

TEST_F(OuvertureParModes, LaRecuperationNEstDemandeeQuAUnModeQuiEcrit) {
    const Ref<TRecuperationEssai> recuperation = Creer<TRecuperationEssai>();
    FLecteur.Base().SetNomFichier(FNom);
    EXPECT_EQ(FLecteur.Base().OuvrirFichier({M::GOF_LectureSeule}, recuperation.get()), M::GOF_LectureSeule);
    EXPECT_TRUE(recuperation->FDemandes.isEmpty());
    try {
        FLecteur.Base().OuvrirFichier({M::GOF_LectureEcriture}, recuperation.get());
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionAbandonPourRecuperationBackup& e) {
        EXPECT_EQ(e.FNomFichierBackup, QStringLiteral("copie plus récente"));
    }
    EXPECT_EQ(recuperation->FDemandes, QStringList{FNom});
}

// The three messages, each with the file's full path.
TEST_F(OuvertureParModes, LesTroisMessagesNommentLeCheminComplet) {
    const Ref<TGestionnaireResultatVerrouillageFichierAuxiliaire> auxiliaire =
        Creer<TGestionnaireResultatVerrouillageFichierAuxiliaire>();
    FLecteur.Base().SetGestionResultatVerrouillage(auxiliaire.get());
    FLecteur.Base().SetNomFichier(FNom);

    TVerrouOuverture autre;
    ASSERT_TRUE(autre.Prendre(FNom, M::GOF_LectureEcritureExclusive));
    EXPECT_EQ(Echec([&] { FLecteur.Base().OuvrirFichier({M::GOF_LectureSeule, M::GOF_LectureEcriture}, nullptr); }),
              QStringLiteral("la base %1 est en cours d'utilisation.").arg(FNom));
    autre.Liberer();

    QFile::setPermissions(FNom, QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_EQ(Echec([&] { FLecteur.Base().OuvrirFichier({M::GOF_LectureEcriture}, nullptr); }),
              QStringLiteral("la base %1 est en lecture seule.").arg(FNom));
    QFile::setPermissions(FNom, QFile::ReadOwner | QFile::WriteOwner);

    // A file to create where no file can be: under a plain file.
    const QString impossible = FEssai.Chemin(QStringLiteral("base.zvn/dessous/nouvelle.zvn"));
    FLecteur.Base().SetNomFichier(impossible);
    FLecteur.Base().EntrerEtat(etats_net_base::EcritureFichierPropre);
    EXPECT_EQ(Echec([&] { FLecteur.Base().OuvrirFichier({M::GOF_LectureEcriture}, nullptr); }),
              QStringLiteral("Vous ne possédez pas les droits permettant d'écrire le fichier %1").arg(impossible));
    FLecteur.Base().QuitterEtat(etats_net_base::EcritureFichierPropre);

    // A success tells nothing.
    FLecteur.Base().SetNomFichier(FNom);
    EXPECT_EQ(FLecteur.Base().OuvrirFichier({M::GOF_LectureSeule}, nullptr), M::GOF_LectureSeule);
}

TEST_F(OuvertureParModes, LaCopieEnMemoireVeutUnFichierVerrouille) {
    FLecteur.Base().SetNomFichier(FNom);
    const Ref<TFournisseurFluxLectureFichiersVerrouilles> fournisseur =
        Creer<TFournisseurFluxLectureFichiersVerrouilles>();
    EXPECT_EQ(test::MessageDe([&] { fournisseur->Preparer(FLecteur.Base().Fichier()); }),
              QStringLiteral("Fichier %1 non verrouillé").arg(FNom));
    ASSERT_EQ(FLecteur.Base().OuvrirFichier({M::GOF_LectureSeule}, nullptr), M::GOF_LectureSeule);
    fournisseur->Preparer(FLecteur.Base().Fichier());
    EXPECT_EQ(FLecteur.Base().Fichier()->GetFichierReseau()->FluxFichier(), nullptr); // a memory copy
    EXPECT_EQ(FLecteur.Base().Fichier()->Taille(), QFileInfo(FNom).size());
    fournisseur->Restituer(FLecteur.Base().Fichier());
    EXPECT_NE(FLecteur.Base().Fichier()->GetFichierReseau()->FluxFichier(), nullptr);
}

class TRefusApresLectureEssai : public TImplemente<TObjetInterfacable, IControleurPostLecture> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TRefusApresLectureEssai() : TImplemente(true) {}
    void ControlerApresLecture(TNetBase*) override { throw EExceptionControlePostLecture(QStringLiteral("base refusée")); }
};

// A command torn by a crash at the end of the file: the base reads as before that commit, the read
// says so, and the tail is cut off the file so later commits follow whole blocks, once the open has
// succeeded: an open that fails leaves the file as it was.
TEST(LectureBaseTronquee, UneCommandeTronqueeSeLitCommeAvantLeCommit) {
    TBaseTransEssai essai;
    essai.AjouterSalle("A");
    essai.Creer(QStringLiteral("base.zvn"));
    const QString nom = essai.Base().NomFichier();
    essai.AjouterSalle("B");
    const qint64 avant = QFileInfo(nom).size();
    essai.AjouterSalle("C");
    const qint64 apres = QFileInfo(nom).size();
    essai.Base().FermerBase();
    const qint64 dechire = avant + (apres - avant) / 2;
    ASSERT_TRUE(QFile::resize(nom, dechire));
    {
        TBaseTransEssai refusee;
        refusee.Base().AjouterControleursPostLecture({Creer<TRefusApresLectureEssai>()});
        EXPECT_THROW(refusee.Base().LireBaseDepuisFichiersParModes(nom, {M::GOF_LectureEcriture}),
                     EExceptionControlePostLecture);
        EXPECT_EQ(QFileInfo(nom).size(), dechire);
    }

    TBaseTransEssai lecteur;
    lecteur.Base().LireBaseDepuisFichiersParModes(nom, {M::GOF_LectureEcriture});
    EXPECT_EQ(lecteur.Salles(), (QStringList{"A", "B"}));
    ASSERT_TRUE(lecteur.Base().DernierRapportLecture());
    EXPECT_TRUE(FormaterResultatAvecDetails(lecteur.Base().DernierRapportLecture().get())
                    .contains(QStringLiteral("est incomplète")));
    EXPECT_EQ(QFileInfo(nom).size(), avant);
    lecteur.Base().SetControle1(true);
    lecteur.Base().SetControle2(true);
    lecteur.AjouterSalle("D");
    lecteur.Base().FermerBase();

    TBaseTransEssai second;
    second.Base().LireBaseDepuisFichiersParModes(nom, {M::GOF_LectureSeule});
    EXPECT_EQ(second.Salles(), (QStringList{"A", "B", "D"}));
    EXPECT_FALSE(second.Base().DernierRapportLecture());
}

} // namespace fichiernetbaseverrouille_test
} // namespace zv
