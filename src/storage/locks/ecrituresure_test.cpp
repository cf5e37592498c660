#include "storage/locks/ecrituresure.h"

#include "storage/locks/blocscomplets.h"
#include "storage/locks/testsupportprocessus.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace zv {
namespace ecrituresure_test {

using M = TypeModeOuvertureFichier;
using namespace testsupportprocessus;

void Entier(QByteArray& A, int32_t AValeur) {
    for (int i = 0; i < 4; ++i)
        A.append(char(uint32_t(AValeur) >> (8 * i) & 0xFF));
}
void Chaine(QByteArray& A, const QByteArray& AChaine) {
    Entier(A, int32_t(AChaine.size()));
    A.append(AChaine);
}
QByteArray BlocCommande(const QByteArray& AContenu) {
    QByteArray b;
    Chaine(b, "CMD");
    Entier(b, int32_t(AContenu.size()));
    return b + AContenu;
}

// A base file of the current layout: header, parameter block, two table blocks of ATaille bytes
// filled with AOctet, and one command.
QByteArray ImageBase(char AOctet, int ATaille) {
    QByteArray b("\x48\x08\x01\x04", 4);
    Entier(b, 4);
    Entier(b, 13);
    Entier(b, 0);
    Entier(b, 4);
    for (int v : {12, 0, 0, 1})
        Entier(b, v);
    b.append(QByteArray(48, '\0'));
    Chaine(b, "PARAM");
    Entier(b, 3);
    b.append("TPS");
    for (const char* nom : {"CURSUS", "SALLE"}) {
        Chaine(b, "DATA");
        Chaine(b, nom);
        Chaine(b, "TNetXi");
        Entier(b, ATaille);
        b.append(QByteArray(ATaille, AOctet));
    }
    return b + BlocCommande("MA:premier");
}

QByteArray Lire(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

// In the child: saves or appends under the base's lock, and kills itself at the step it is told.
TEST(EcritureSure, DISABLED_EcrireDansUnAutreProcessus) {
    const QString chemin = QFile::decodeName(VariableEnfant("ZV_ECRITURE_CHEMIN"));
    const int arret = VariableEnfant("ZV_ECRITURE_ARRET").toInt();
    int etape = 0;
    TOptionsEcritureSure options;
    options.Observateur = [&](TypeEtapeEcritureSure) {
        if (++etape == arret)
            ::raise(SIGKILL);
    };
    TVerrouOuverture verrou;
    if (!verrou.Prendre(chemin, M::GOF_LectureEcriture))
        std::_Exit(3);
    QString erreur;
    bool ok;
    if (VariableEnfant("ZV_ECRITURE_OPERATION") == "ajouter") {
        options.TailleMorceau = 5;
        const QByteArray commit = BlocCommande("MA:second, assez long") + BlocCommande("SB:troisième");
        ok = AjouterDurablement(verrou.Descripteur(), commit, erreur, options);
    } else {
        options.TailleMorceau = 4096;
        ok = RemplacerFichierSurement(chemin, ImageBase('B', 10000), M::GOF_LectureEcriture, verrou, erreur, options);
    }
    std::_Exit(ok ? 0 : 2);
}

class EcritureSureTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDossier.isValid());
        FChemin = FDossier.filePath(QStringLiteral("base.zvn"));
    }
    void EcrireAvant() {
        QFile f(FChemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(FAvant);
    }
    TypeFinEnfant LancerEnfantEcriture(const char* AOperation, int AArret) {
        return LancerEnfant("EcritureSure.DISABLED_EcrireDansUnAutreProcessus",
                            {{"ZV_ECRITURE_CHEMIN", QFile::encodeName(FChemin)},
                             {"ZV_ECRITURE_ARRET", QByteArray::number(AArret)},
                             {"ZV_ECRITURE_OPERATION", AOperation}});
    }
    QTemporaryDir FDossier;
    QString FChemin;
    const QByteArray FAvant = ImageBase('A', 7000);
};

// A save killed after any write, flush, lock or rename leaves the former base or the new one, and
// the next opening gets its lock.
TEST_F(EcritureSureTest, UneSauvegardeTueeLaisseLaBaseDAvantOuDApres) {
    const QByteArray apres = ImageBase('B', 10000);
    int tuees = 0, vues = 0;
    for (int arret = 1;; ++arret) {
        EcrireAvant();
        const TypeFinEnfant fin = LancerEnfantEcriture("enregistrer", arret);
        const QByteArray contenu = Lire(FChemin);
        EXPECT_TRUE(contenu == FAvant || contenu == apres) << "arrêt " << arret;
        vues |= contenu == FAvant ? 1 : 2;
        TVerrouOuverture verrou;
        EXPECT_TRUE(verrou.Prendre(FChemin, M::GOF_LectureEcritureExclusive)) << "arrêt " << arret;
        if (!fin.Tue) {
            EXPECT_EQ(fin.Code, 0);
            EXPECT_EQ(contenu, apres);
            break;
        }
        ++tuees;
        ASSERT_LT(arret, 100);
    }
    EXPECT_GE(tuees, 7); // every write of 4 KiB, the flush, the lock, the rename, the folder flush
    EXPECT_EQ(vues, 3);
}

// An append of two blocks killed in the middle leaves the base before the commit once its torn
// tail is cut, never with its first block alone; a finished one is whole on the disk.
TEST_F(EcritureSureTest, UnAjoutTueSeLitCommeLaBaseDAvantLeCommit) {
    const QByteArray complet = FAvant + BlocCommande("MA:second, assez long") + BlocCommande("SB:troisième");
    int tronquees = 0;
    for (int arret = 1;; ++arret) {
        EcrireAvant();
        const TypeFinEnfant fin = LancerEnfantEcriture("ajouter", arret);
        const QByteArray contenu = Lire(FChemin);
        ASSERT_TRUE(contenu.startsWith(FAvant)) << "arrêt " << arret;
        if (!fin.Tue) {
            EXPECT_EQ(fin.Code, 0);
            EXPECT_EQ(contenu, complet);
            break;
        }
        const int64_t longueur = LongueurSansCommandeTronquee(contenu);
        if (contenu == complet) {
            EXPECT_EQ(longueur, complet.size());
        } else {
            EXPECT_EQ(longueur, FAvant.size()) << "arrêt " << arret;
            ++tronquees;
        }
        ASSERT_LT(arret, 100);
    }
    EXPECT_GE(tronquees, 5);
}

TEST(BlocsComplets, SeulUnBlocDeCommandeTronqueEnFinEstCoupe) {
    const QByteArray base = ImageBase('A', 20);
    const QByteArray commande = BlocCommande("MA:x");
    const int64_t premiere = BlocCommande("MA:premier").size();
    const struct {
        const char* Cas;
        QByteArray Contenu;
        int64_t Attendu;
    } cas[] = {
        {"entière", base + commande, base.size() + commande.size()},
        {"étiquette coupée", base + commande.left(2), base.size()},
        {"étiquette seule", base + commande.left(7), base.size()},
        {"longueur coupée", base + commande.left(9), base.size()},
        {"contenu coupé", base + commande.left(commande.size() - 1), base.size()},
        {"autre chose en fin", base + QByteArray("\x05\x00\x00\x00ZZ", 6), base.size() + 6},
        {"pas une base", QByteArray("bonjour"), 7},
        {"table coupée", base.left(base.size() - premiere - 3), base.size() - premiere - 3},
        // An append whose first bytes, written last, are still zero.
        {"ajout inachevé", base + QByteArray(7, '\0') + QByteArray(commande + commande).mid(7), base.size()},
        {"ajout inachevé coupé", base + QByteArray(7, '\0') + QByteArray(commande + commande).mid(7, commande.size() + 3),
         base.size()},
        {"ajout inachevé après une commande", base + commande + QByteArray(7, '\0') + commande.mid(7),
         base.size() + commande.size()},
        {"zéros suivis d'autre chose", base + commande + QByteArray(7, '\0') + commande.mid(7) + "ZZZZZZZZ",
         base.size() + 2 * commande.size() + 8},
    };
    for (const auto& c : cas)
        EXPECT_EQ(LongueurSansCommandeTronquee(c.Contenu), c.Attendu) << c.Cas;
}

TEST_F(EcritureSureTest, UnEchecLaisseLeFichierEtLeVerrou) {
    EcrireAvant();
    TVerrouOuverture verrou;
    ASSERT_TRUE(verrou.Prendre(FChemin, M::GOF_LectureEcriture));
    const int descripteur = verrou.Descripteur();
    QString erreur;
    EXPECT_FALSE(RemplacerFichierSurement(FDossier.filePath(QStringLiteral("absent/base.zvn")), "x",
                                          M::GOF_LectureEcriture, verrou, erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(verrou.Descripteur(), descripteur);
    // A save while another opening reads the base: the reader keeps the former file, and no
    // temporary file stays behind.
    TVerrouOuverture lecteur;
    ASSERT_TRUE(lecteur.Prendre(FChemin, M::GOF_LectureSeule));
    EXPECT_TRUE(RemplacerFichierSurement(FChemin, "nouveau", M::GOF_LectureEcriture, verrou, erreur));
    EXPECT_EQ(Lire(FChemin), QByteArray("nouveau"));
    EXPECT_EQ(QDir(FDossier.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    EXPECT_FALSE(AjouterDurablement(-1, "x", erreur));
}

} // namespace ecrituresure_test
} // namespace zv
