#include "storage/basefile/fichiernetbase.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "storage/basefile/testsupportnetbase.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

namespace zv {
namespace fichiernetbase_test {

using test::TOctets;
using test::TypeCoursNet;
using test::TypeSalleNet;

const QString cIdentifiant = QStringLiteral("{01234567-89AB-CDEF-0123-456789ABCDEF}");

QByteArray LireFichier(const QString& ANom) {
    QFile f(ANom);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void EcrireFichier(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(AOctets);
}

// The name under which the rooms are stored, for the duration of a test.
class TNomSalles {
public:
    explicit TNomSalles(const QString& ANom) : FAvant(test::TNetBaseEssai::NomSalles()) {
        test::TNetBaseEssai::NomSalles() = ANom;
    }
    ~TNomSalles() { test::TNetBaseEssai::NomSalles() = FAvant; }

private:
    QString FAvant;
};

TypeCoursNet Cours(const QString& ANom, int32_t ADuree) {
    TypeCoursNet c;
    c.Nom = ANom;
    c.Duree = ADuree;
    c.Domaine = TypeDomaine{1, 3};
    return c;
}

TypeSalleNet Salle(const QString& ANom) {
    TypeSalleNet s;
    s.Nom = ANom;
    return s;
}

// The file header, writer description (version 1.0.0.0) and base header of the current layout.
TOctets& EnteteCourante(TOctets& AOctets, int32_t ANombreNetDonnees, uint32_t AFlags, const QString& AIdentifiant) {
    AOctets.Hex("48080104").Cardinal(4).Cardinal(13).Cardinal(0);
    AOctets.Integer(4).Cardinal(1).Cardinal(0).Cardinal(0).Cardinal(0);
    AOctets.Integer(ANombreNetDonnees).Cardinal(AFlags);
    const QByteArray id = AIdentifiant.toLatin1();
    AOctets.Octet(uint8_t(id.size())).Brut(id).Zeros(39 - int(id.size()));
    return AOctets;
}

TOctets& Bloc(TOctets& AOctets, const QString& ANom, const QString& AClasse, const QByteArray& ADonnees) {
    return AOctets.Chaine(QStringLiteral("DATA")).Chaine(ANom).Chaine(AClasse).Integer(int32_t(ADonnees.size())).Brut(ADonnees);
}

// The bytes of a base whose tables are all empty.
QByteArray BaseVide(uint32_t AFlags, const QString& AIdentifiant) {
    TOctets o;
    EnteteCourante(o, 4, AFlags, AIdentifiant);
    o.Chaine(QStringLiteral("PARAM")).Integer(0);
    Bloc(o, QStringLiteral("PARAMBASE"), QStringLiteral("TNetDonneeParametresEssai"), {});
    Bloc(o, QStringLiteral("SALLES"), QStringLiteral("TNetXi"), QByteArray(8, '\0'));
    Bloc(o, QStringLiteral("COURS"), QStringLiteral("TNetXi"), QByteArray(8, '\0'));
    Bloc(o, QStringLiteral("NOTIFICATIONS"), QStringLiteral("TNetDonneeNotification"), {});
    return o.Valeur();
}

TEST(FichierNetBase, UneBaseVideAsLaDispositionDuFichier) {
    test::TBaseNetEssai essai;
    essai.Base().SetIdentifiantBase(cIdentifiant);
    essai.Base().SetBaseExemple(true);
    const QString nom = essai.Chemin(QStringLiteral("vide.zvn"));
    essai.Base().Creer(nom);
    EXPECT_EQ(LireFichier(nom).toHex(' '), BaseVide(2, cIdentifiant).toHex(' '));
}

TEST(FichierNetBase, LIdentifiantEstCoupeA38Caracteres) {
    test::TBaseNetEssai essai;
    essai.Base().SetIdentifiantBase(cIdentifiant + QStringLiteral("XYZ"));
    const QString nom = essai.Chemin(QStringLiteral("id.zvn"));
    essai.Base().Creer(nom);
    EXPECT_EQ(LireFichier(nom), BaseVide(0, cIdentifiant));
}

// A base with rows, saved.
struct TBaseRemplie : test::TBaseNetEssai {
    TBaseRemplie() {
        Xi().FSalles->Ajouter(Salle(QStringLiteral("A101")));
        Xi().FSalles->Ajouter(Salle(QStringLiteral("B202")));
        Xi().FCours->Ajouter(Cours(QStringLiteral("Maths"), 60));
        Xi().FCours->Ajouter(Cours(QStringLiteral("Physique"), 90));
        Xi().FCours->Ajouter(Cours(QStringLiteral("Chimie"), 45));
        FNom = Chemin(QStringLiteral("base.zvn"));
        Base().SetIdentifiantBase(cIdentifiant);
        Base().Creer(FNom);
    }
    // Changes made through the persistence, each appended as a command.
    void ChangerAvecCommandes() {
        TNetBaseEssai_& base = Base();
        QList<TypeCommandeSerialisee> commandes;
        const uint32_t nouveau = Xi().FCours->Ajouter(Cours(QStringLiteral("Histoire"), 30));
        commandes.append(base.SerialiserCommande(
            *Creer<TCommandeModificationArticleElementaire>(base.FCours, nouveau, cActionCreation)));
        TypeCoursNet maths = *Xi().FCours->Donnees(1);
        maths.Duree = 120;
        Xi().FCours->ModifierArticle(1, &maths);
        commandes.append(base.SerialiserCommande(
            *Creer<TCommandeModificationArticleElementaire>(base.FCours, 1, cActionModification)));
        const TCardinalDynArray supprimes{2, 3};
        Xi().FCours->SupprimerListe(supprimes);
        commandes.append(base.SerialiserCommande(*Creer<TCommandeSuppressionArticlesBatch>(base.FCours, supprimes)));
        base.EcrireCommandes(commandes);
    }
    using TNetBaseEssai_ = test::TNetBaseEssai;
    QString FNom;
};

QStringList NomsCours(test::TXiCoursNet& ATable) {
    QStringList noms;
    TCardinalDynArray numeros;
    ATable.ListeNumeros(numeros);
    for (uint32_t n : std::as_const(numeros))
        noms.append(ATable.Donnees(n)->Nom + QLatin1Char('/') + QString::number(ATable.Donnees(n)->Duree));
    return noms;
}

TEST(FichierNetBase, UneBaseEcriteSeRelitEgale) {
    TBaseRemplie ecrite;
    test::TBaseNetEssai relue;
    relue.Base().LireBaseDepuisFichiers(ecrite.FNom);
    EXPECT_TRUE(relue.Base().EstChargee());
    EXPECT_EQ(relue.Base().IdentifiantBase(), cIdentifiant);
    EXPECT_EQ(NomsCours(*relue.Xi().FCours), NomsCours(*ecrite.Xi().FCours));
    EXPECT_EQ(relue.Xi().FSalles->NbArticles(), 2);
    EXPECT_EQ(relue.Xi().FCours->Donnees(2)->Domaine, (TypeDomaine{1, 3}));
    EXPECT_EQ(relue.Xi().FCours->DernierIdent(), 3);
    EXPECT_FALSE(relue.Base().DernierResultatLecture());
}

TEST(FichierNetBase, LesCommandesAjouteesSontRejoueesALaLecture) {
    TBaseRemplie ecrite;
    const QByteArray avant = LireFichier(ecrite.FNom);
    ecrite.ChangerAvecCommandes();
    const QByteArray apres = LireFichier(ecrite.FNom);
    ASSERT_GT(apres.size(), avant.size());
    EXPECT_EQ(apres.left(avant.size()), avant);
    EXPECT_EQ(apres.mid(avant.size(), 7), QByteArray::fromHex("03000000434D44")); // "CMD"

    test::TBaseNetEssai relue;
    relue.Base().LireBaseDepuisFichiers(ecrite.FNom);
    EXPECT_EQ(NomsCours(*relue.Xi().FCours), (QStringList{QStringLiteral("Maths/120"), QStringLiteral("Histoire/30")}));
    EXPECT_EQ(NomsCours(*relue.Xi().FCours), NomsCours(*ecrite.Xi().FCours));
    EXPECT_TRUE(relue.Base().EtatActif(etats_net_base::CommandesRejouees));

    // A save writes the whole file again: no command block is left.
    relue.Base().Enregistrer();
    const QByteArray sauve = LireFichier(ecrite.FNom);
    EXPECT_FALSE(sauve.contains(QByteArray::fromHex("03000000434D44")));
    EXPECT_FALSE(relue.Base().EtatActif(etats_net_base::CommandesRejouees));
    test::TBaseNetEssai encore;
    encore.Base().LireBaseDepuisFichiers(ecrite.FNom);
    EXPECT_EQ(NomsCours(*encore.Xi().FCours), NomsCours(*ecrite.Xi().FCours));
}

TEST(FichierNetBase, DesCommandesDUneVersionAnterieureArretentLaLectureAvantToutRejeu) {
    TBaseRemplie ecrite;
    ecrite.ChangerAvecCommandes();
    const QByteArray octets = LireFichier(ecrite.FNom);
    test::TVersionProgrammeEssai plusRecent(TypeVersion::Create({1, 0, 1, 0}));
    test::TBaseNetEssai relue;
    EXPECT_THROW(relue.Base().LireBaseDepuisFichiers(ecrite.FNom), EExceptionLectureCommandesSurConversion);
    EXPECT_FALSE(relue.Base().EstChargee());
    EXPECT_EQ(LireFichier(ecrite.FNom), octets);
}

TEST(FichierNetBase, UnFichierDUneVersionUlterieureEstRefuse) {
    QString nom;
    test::TBaseNetEssai essai;
    {
        test::TVersionProgrammeEssai ulterieure(TypeVersion::Create({1, 0, 2, 0}));
        essai.Base().InitialiserBaseVide();
        nom = essai.Chemin(QStringLiteral("ulterieure.zvn"));
        essai.Base().Creer(nom);
    }
    test::TBaseNetEssai relue;
    try {
        relue.Base().LireBaseDepuisFichiers(nom);
        ADD_FAILURE() << "a later file is read";
    } catch (const EExceptionNet& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Lecture de base ultérieure impossible"));
    }
}

// Fails the first AEchecs copies of the file into the open file.
class TFichierNetBaseEchec : public TFichierNetBase {
    ZV_CLASSE(TFichierNetBaseEchec, TFichierNetBase)
public:
    TFichierNetBaseEchec(TNetBase* ABase, int AEchecs) : TFichierNetBase(ABase, QStringLiteral(".zvn")), FEchecs(AEchecs) {}
    int FCopies = 0;

protected:
    int64_t CopierDansFichier(TStream* ACible, TMemoryStream& ASource) override {
        ++FCopies;
        if (FCopies <= FEchecs) {
            // Half written: the file on disk is damaged until the retry.
            ACible->SetSize(0);
            ACible->Write(ASource.Octets().constData(), ASource.GetSize() / 2);
            return ASource.GetSize() / 2;
        }
        return TFichierNetBase::CopierDansFichier(ACible, ASource);
    }

private:
    int FEchecs;
};

TEST(FichierNetBase, UneEcriturePhysiqueRateeEstReessayeeUneFois) {
    for (int echecs : {1, 2}) {
        TBaseRemplie essai;
        const QByteArray attendu = LireFichier(essai.FNom);
        Ref<TFichierNetBaseEchec> fichier = Creer<TFichierNetBaseEchec>(&essai.Base(), echecs);
        Ref<IErreur> erreur;
        fichier->SetNomFichier(essai.FNom, false, erreur);
        ASSERT_TRUE(fichier->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcriture, erreur));
        essai.Base().SetFichier(fichier);
        if (echecs == 1) {
            fichier->Ecrire(nullptr, true, erreur);
            EXPECT_EQ(LireFichier(essai.FNom), attendu);
        } else {
            EXPECT_THROW(fichier->Ecrire(nullptr, true, erreur), EExceptionEcritureFichierPhysique);
        }
        EXPECT_EQ(fichier->FCopies, 2) << echecs;
    }
}

TEST(FichierNetBase, UneTableInconnueEstSauteeEtSignalee) {
    TBaseRemplie ecrite;
    QByteArray octets = LireFichier(ecrite.FNom);
    const QByteArray nom = QByteArray::fromHex("06000000") + "SALLES";
    ASSERT_EQ(octets.count(nom), 1);
    octets.replace(nom, QByteArray(QByteArray::fromHex("06000000") + "GARAGE"));
    EcrireFichier(ecrite.FNom, octets);
    test::TBaseNetEssai relue;
    relue.Base().LireBaseDepuisFichiers(ecrite.FNom);
    EXPECT_EQ(relue.Xi().FSalles->NbArticles(), 0);
    EXPECT_EQ(relue.Xi().FCours->NbArticles(), 3);
    ASSERT_TRUE(relue.Base().DernierResultatLecture());
    EXPECT_TRUE(FormaterResultatAvecDetails(relue.Base().DernierResultatLecture().get())
                    .contains(QStringLiteral("La netdonnee GARAGE est écrite dans le fichier mais n'est plus connue (peut-être normal)")));
}

// The message of the refusal of a read, with its details.
QString MessageRefus(const QString& ANom) {
    test::TBaseNetEssai relue;
    try {
        relue.Base().LireBaseDepuisFichiers(ANom);
    } catch (EExceptionNet& e) {
        return FormaterResultatAvecDetails(e.GetResultat().get());
    }
    return QString();
}

TEST(FichierNetBase, LesErreursDeStructureOntLeursTextes) {
    TBaseRemplie ecrite;
    const QByteArray bon = LireFichier(ecrite.FNom);
    struct TCas {
        const char* FNom;
        int FPosition;
        QByteArray FOctets;
        QString FTexte;
    };
    const int debutVersion = 20;
    const int nombreNetDonnees = 36;
    for (const TCas& cas : {
             TCas{"premier nombre 40", debutVersion, QByteArray::fromHex("28000000"),
                  QStringLiteral("Erreur lecture Entete version non raisonnable")},
             TCas{"trois nombres", 16, QByteArray::fromHex("03000000"),
                  QStringLiteral("Erreur lecture Entete version non raisonnable")},
             TCas{"sous-version inconnue", 3, QByteArray::fromHex("05"),
                  QStringLiteral("Erreur lecture Entete Signature inconnue")},
             TCas{"une table de trop", nombreNetDonnees, QByteArray::fromHex("05000000"),
                  QStringLiteral("Nombre de tables lues inférieur au nombre de tables écrites")},
             TCas{"signature des paramètres", 88, QByteArray::fromHex("58415241"),
                  QStringLiteral("Signature parametres incorrecte")},
         }) {
        QByteArray octets = bon;
        octets.replace(qsizetype(cas.FPosition), cas.FOctets.size(), cas.FOctets);
        EcrireFichier(ecrite.FNom, octets);
        if (cas.FTexte.contains(QStringLiteral("version")) || cas.FTexte.contains(QStringLiteral("inconnue"))) {
            // Detection already refuses the header.
            TMemoryStream flux(octets);
            TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
            Ref<IErreur> erreur;
            try {
                formateur.LireEnteteEtParametres(erreur);
                ADD_FAILURE() << cas.FNom;
            } catch (const EExceptionLectureStream& e) {
                EXPECT_EQ(e.Message(), cas.FTexte) << cas.FNom;
            }
            EXPECT_EQ(MessageRefus(ecrite.FNom), QStringLiteral("Fichier invalide")) << cas.FNom;
        } else {
            EXPECT_TRUE(MessageRefus(ecrite.FNom).contains(cas.FTexte)) << cas.FNom << ": "
                                                                        << MessageRefus(ecrite.FNom).toStdString();
        }
        EXPECT_EQ(LireFichier(ecrite.FNom), octets) << cas.FNom;
    }
}

TEST(FichierNetBase, UnBlocCoupeEnFinDeFichierEstRefuse) {
    TBaseRemplie ecrite;
    const QByteArray bon = LireFichier(ecrite.FNom);
    EcrireFichier(ecrite.FNom, bon + QByteArray::fromHex("0300"));
    EXPECT_TRUE(MessageRefus(ecrite.FNom).contains(
        QStringLiteral("Bloc incomplet ou inconnu en fin de fichier %1 (position %2)").arg(ecrite.FNom).arg(bon.size())))
        << MessageRefus(ecrite.FNom).toStdString();
}

TEST(FichierNetBase, LeSqueletteCopieLesBlocsOctetPourOctet) {
    TBaseRemplie ecrite;
    ecrite.ChangerAvecCommandes();
    const QByteArray octets = LireFichier(ecrite.FNom);
    TMemoryStream flux(octets);
    TSupFormatterZvnMonoFichier formateur(&TSupFormatterZvnMonoFichier::ClasseFormateur(), &flux, TEncoding::UTF8());
    std::unique_ptr<TSqueletteNetFichier> squelette = formateur.ConstruireSquelette();
    QStringList noms;
    for (const TElementSquelette& e : squelette->FElementsSquelette)
        noms.append(e.FNom);
    EXPECT_EQ(noms, (QStringList{QStringLiteral("PARAMETRES"), QStringLiteral("PARAMBASE"), QStringLiteral("SALLES"),
                                 QStringLiteral("COURS"), QStringLiteral("NOTIFICATIONS"), QStringLiteral("COMMANDES")}));
    EXPECT_EQ(squelette->FElementsSquelette.back().FDebut + squelette->FElementsSquelette.back().FTaille, octets.size());

    TMemoryStream copie;
    formateur.Extraire(*squelette, &copie, {}, {});
    EXPECT_EQ(copie.Octets(), octets);

    // Without the rooms' block: the header counts one table less.
    TMemoryStream sansSalles;
    formateur.Extraire(*squelette, &sansSalles, {}, {QStringLiteral("SALLES")});
    const TElementSquelette& salles = squelette->FElementsSquelette[2];
    QByteArray attendu = octets;
    attendu.remove(int(salles.FDebut), int(salles.FTaille));
    attendu[36] = 3;
    EXPECT_EQ(sansSalles.Octets(), attendu);
}

} // namespace fichiernetbase_test
} // namespace zv
