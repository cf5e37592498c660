#include "storage/sessions/netbasetrans.h"

#include "foundation/core/testsupport.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sessions/sessiondetravail.h"
#include "storage/sessions/testsupportnetbasetrans.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace netbasetrans_test {

using namespace test;

// The aliases of the command blocks appended to the file after ADebut.
QStringList CommandesDuFichier(const QString& ANom, qint64 ADebut) {
    QFile f(ANom);
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<illisible>")};
    const QByteArray octets = f.readAll().mid(ADebut);
    QStringList alias;
    // Each block: "CMD", its length, then the class alias as a string.
    for (qsizetype i = 0; i + 11 <= octets.size();) {
        const auto entier = [&](qsizetype p) {
            return int32_t(uint8_t(octets[p]) | uint8_t(octets[p + 1]) << 8 | uint8_t(octets[p + 2]) << 16 |
                           uint8_t(octets[p + 3]) << 24);
        };
        const int32_t longueur = entier(i + 7);
        alias << QString::fromUtf8(octets.mid(i + 15, entier(i + 11)));
        i += 11 + longueur;
    }
    return alias;
}

class NetBaseTrans : public ::testing::Test {
protected:
    void SetUp() override {
        FEssai.AjouterSalle("A");
        FEssai.AjouterSalle("B");
        FEssai.Creer(QStringLiteral("base.zvn"));
        FNom = FEssai.Base().NomFichier();
        FTaille = QFileInfo(FNom).size();
    }
    QStringList Commandes() const { return CommandesDuFichier(FNom, FTaille); }
    TNetBaseTransEssai& Base() { return FEssai.Base(); }

    TBaseTransEssai FEssai;
    QString FNom;
    qint64 FTaille = 0;
};

TEST_F(NetBaseTrans, UnCommitAjouteSesCommandesAuFichier) {
    Ref<ITransactionBase> t = Base().DebuterTransaction(false);
    const uint32_t c = FEssai.AjouterSalle("C");
    TypeSalleNet a = *FEssai.Xi().FSalles->Donnees(1);
    a.Nom = QStringLiteral("A2");
    FEssai.Xi().FSalles->ModifierArticle(1, &a);
    EXPECT_TRUE(Commandes().isEmpty()); // nothing before the commit
    t->Valider();
    EXPECT_EQ(Commandes(), (QStringList{"MA", "MA"}));
    EXPECT_EQ(c, 3u);

    // The file read again by another base replays them.
    TBaseTransEssai lecteur;
    Base().FermerBase();
    lecteur.Base().LireBaseDepuisFichiersParModes(FNom, {TypeModeOuvertureFichier::GOF_LectureSeule});
    EXPECT_EQ(lecteur.Salles(), (QStringList{"A2", "B", "C"}));
    EXPECT_FALSE(lecteur.Base().DernierRapportLecture());
}

class TControleurRefus : public TImplemente<TObjetInterfacable, IControleurPostLecture> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TControleurRefus() : TImplemente(true) {}
    void ControlerApresLecture(TNetBase*) override { throw EExceptionControlePostLecture(QStringLiteral("base refusée")); }
};

// The read through the open modes ends as every read: the post-read controllers may refuse the base.
TEST_F(NetBaseTrans, LesControleursPostLectureJugentLaLectureParModes) {
    Base().FermerBase();
    TBaseTransEssai lecteur;
    lecteur.Base().AjouterControleursPostLecture({Creer<TControleurRefus>()});
    EXPECT_THROW(lecteur.Base().LireBaseDepuisFichiersParModes(FNom, {TypeModeOuvertureFichier::GOF_LectureSeule}),
                 EExceptionControlePostLecture);
    EXPECT_FALSE(lecteur.Base().EstChargee());
    lecteur.Base().AjouterControleursPostLecture({});
    lecteur.Base().LireBaseDepuisFichiersParModes(FNom, {TypeModeOuvertureFichier::GOF_LectureSeule});
    EXPECT_TRUE(lecteur.Base().EstChargee());
}

// Detection is refused only by an exclusive opening; the modes then decide.
TEST_F(NetBaseTrans, UneBaseTenueExclusivementNeSeDetectePas) {
    Base().FermerBase();
    TVerrouOuverture exclusif;
    ASSERT_TRUE(exclusif.Prendre(FNom, TypeModeOuvertureFichier::GOF_LectureEcritureExclusive));
    TBaseTransEssai lecteur;
    EXPECT_EQ(test::MessageDe<EExceptionNet>(
                  [&] { lecteur.Base().LireBaseDepuisFichiersParModes(FNom, {TypeModeOuvertureFichier::GOF_LectureSeule}); }),
              QStringLiteral("Le fichier est utilisé par un autre processus"));
    exclusif.Liberer();
    TVerrouOuverture ecrivain;
    ASSERT_TRUE(ecrivain.Prendre(FNom, TypeModeOuvertureFichier::GOF_LectureEcriture));
    EXPECT_EQ(test::MessageDe<EExceptionVerrouillageFichier>(
                  [&] { lecteur.Base().LireBaseDepuisFichiersParModes(FNom, {TypeModeOuvertureFichier::GOF_LectureEcriture}); }),
              QStringLiteral("la base %1 est en cours d'utilisation.").arg(FNom));
    lecteur.Base().LireBaseDepuisFichiersParModes(FNom, {TypeModeOuvertureFichier::GOF_LectureSeule});
    EXPECT_EQ(lecteur.Salles(), (QStringList{"A", "B"}));
}

TEST_F(NetBaseTrans, UnEnfantValideDontLeParentEstAnnuleNEcritRien) {
    Ref<ITransactionBase> parent = Base().DebuterTransaction(false);
    Ref<ITransactionBase> enfant = Base().DebuterTransaction(false);
    EXPECT_EQ(enfant->GetNiveau(), 1);
    FEssai.AjouterSalle("C");
    enfant->Valider();
    EXPECT_EQ(Base().GetTransactionCourante(), parent);
    EXPECT_EQ(dynamic_cast<TNetTransaction*>(parent.get())->Commandes().size(), 1);
    parent->Annuler();
    EXPECT_TRUE(Commandes().isEmpty());
    EXPECT_EQ(FEssai.Salles(), (QStringList{"A", "B"}));
    EXPECT_FALSE(Base().GetTransactionCourante());
}

TEST_F(NetBaseTrans, LesSimulationsEtLeursEnfantsNeFontAucuneCommande) {
    Ref<ITransactionBase> simulation = Base().DebuterTransaction(true);
    EXPECT_EQ(Base().NombreSimulations(), 1);
    Ref<ITransactionBase> enfant = Base().DebuterTransaction(false);
    EXPECT_TRUE(enfant->EstSimulation());
    EXPECT_EQ(Base().NombreSimulations(), 2);
    FEssai.AjouterSalle("C");
    enfant->Valider();
    simulation->Valider();
    EXPECT_EQ(Base().NombreSimulations(), 0);
    EXPECT_TRUE(Commandes().isEmpty());
    EXPECT_EQ(FEssai.Salles(), (QStringList{"A", "B", "C"})); // kept in memory
}

// A deletion of several records is one "SB", one record is one "MA"; with the second switch off,
// changes make no command.
TEST_F(NetBaseTrans, SupprimerCinqArticlesFaitUnSeulSB) {
    for (const char* nom : {"C", "D", "E"})
        FEssai.AjouterSalle(nom);
    const qint64 avant = QFileInfo(FNom).size();
    EXPECT_EQ(CommandesDuFichier(FNom, FTaille), (QStringList{"MA", "MA", "MA"})); // one commit each
    Ref<ITransactionBase> t = Base().DebuterTransaction(false);
    FEssai.Xi().FSalles->SupprimerListe(TCardinalDynArray{1, 2, 3, 4, 5});
    t->Valider();
    EXPECT_EQ(CommandesDuFichier(FNom, avant), QStringList{"SB"});
    EXPECT_TRUE(FEssai.Salles().isEmpty());

    const qint64 apres = QFileInfo(FNom).size();
    FEssai.Xi().FSalles->Supprimer(FEssai.AjouterSalle("F"));
    EXPECT_EQ(CommandesDuFichier(FNom, apres), (QStringList{"MA", "MA"}));

    Base().SetControle2(false);
    const qint64 sansCommandes = QFileInfo(FNom).size();
    FEssai.AjouterSalle("G");
    EXPECT_EQ(QFileInfo(FNom).size(), sansCommandes);

    // The file read again holds F deleted and G absent.
    Base().FermerBase();
    TBaseTransEssai lecteur;
    lecteur.Base().LireBaseDepuisFichiersParModes(FNom, {TypeModeOuvertureFichier::GOF_LectureSeule});
    EXPECT_TRUE(lecteur.Salles().isEmpty());
}

TEST_F(NetBaseTrans, TerminerDeuxFoisEstRefuseSansToucherAuxTables) {
    Ref<ITransactionBase> t = Base().DebuterTransaction(false);
    FEssai.AjouterSalle("C");
    t->Valider();
    const QStringList commandes = Commandes();
    Ref<ITransactionBase> autre = Base().DebuterTransaction(false);
    FEssai.AjouterSalle("D");
    EXPECT_EQ(test::MessageDe([&] { t->Valider(); }), QStringLiteral("GestionOubliFinTransaction"));
    EXPECT_EQ(test::MessageDe([&] { t->Annuler(); }), QStringLiteral("GestionOubliFinTransaction"));
    EXPECT_EQ(Base().GetTransactionCourante(), autre);
    EXPECT_EQ(FEssai.Salles(), (QStringList{"A", "B", "C", "D"}));
    autre->Annuler();
    EXPECT_EQ(FEssai.Salles(), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(Commandes(), commandes);
}

TEST_F(NetBaseTrans, FinirUnParentAvantSonEnfantAnnuleLesDeux) {
    QList<int32_t> codes;
    struct TRecepteur {
        QList<int32_t>* FCodes;
        void Recevoir(ITransactionBase*, int32_t ACode) { FCodes->append(ACode); }
    } recepteur{&codes};
    Base().Invocateurs().GetInvocateur<TEvenementTransaction>()->Ajouter(Lier<&TRecepteur::Recevoir>(&recepteur));
    Ref<ITransactionBase> parent = Base().DebuterTransaction(false);
    FEssai.AjouterSalle("C");
    Ref<ITransactionBase> enfant = Base().DebuterTransaction(true);
    FEssai.AjouterSalle("D");
    EXPECT_EQ(test::MessageDe([&] { parent->Valider(); }), QStringLiteral("GestionOubliFinTransaction"));
    EXPECT_EQ(FEssai.Salles(), (QStringList{"A", "B"}));
    EXPECT_FALSE(Base().GetTransactionCourante());
    EXPECT_EQ(Base().NombreSimulations(), 0);
    EXPECT_EQ(codes, (QList<int32_t>{0, 0, 2, 2}));
    EXPECT_TRUE(Commandes().isEmpty());
    Base().Invocateurs().GetInvocateur<TEvenementTransaction>()->Enlever(Lier<&TRecepteur::Recevoir>(&recepteur));
}

TEST_F(NetBaseTrans, TerminerFlushAnnuleLesTransactionsOuvertes) {
    Base().DebuterTransaction(false);
    FEssai.AjouterSalle("C");
    Base().DebuterTransaction(false);
    FEssai.AjouterSalle("D");
    Base().TerminerFlush();
    EXPECT_FALSE(Base().GetTransactionCourante());
    EXPECT_EQ(FEssai.Salles(), (QStringList{"A", "B"}));
    Base().CommitCommandes({}, true, true);
    EXPECT_TRUE(Commandes().isEmpty());
}

// A failed append is retried once after the file is opened again; a second failure stops the base.
TEST_F(NetBaseTrans, UnAjoutEchoueEstReessayeUneFoisPuisArreteLaBase) {
    Base().Fichier()->Fermer(); // the open file is gone: the first append fails
    FEssai.AjouterSalle("C");
    EXPECT_EQ(Commandes(), QStringList{"MA"});

    Base().Fichier()->Fermer();
    QFile::rename(FNom, FNom + QStringLiteral(".ailleurs")); // and it cannot be opened again
    try {
        FEssai.AjouterSalle("D");
        ADD_FAILURE() << "no exception";
    } catch (const EExceptionArretServeurNecessaire& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("TentativeReconnexion en échec"));
    }
}

class TSessionSuivieNBT : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

// A change marks the work session modified: at once outside a transaction, inside one when the
// outermost commits (a child committed counts, one rolled back does not), never when the
// outermost is rolled back; with the command switches on or off alike.
TEST_F(NetBaseTrans, UnChangementMarqueLaSessionQuandSaTransactionEstValidee) {
    const Ref<TSessionSuivieNBT> session = Creer<TSessionSuivieNBT>(&Base().Invocateurs(), &Base());
    Base().SetSession(session.get());
    for (const bool commandes : {true, false}) {
        SCOPED_TRACE(commandes ? "with commands" : "without commands");
        Base().SetControle2(commandes);
        session->TerminerModifications();
        FEssai.AjouterSalle("Hors transaction");
        EXPECT_TRUE(session->EstModifiee());

        session->TerminerModifications();
        {
            Ref<ITransactionBase> t = Base().DebuterTransaction(false);
            Ref<ITransactionBase> enfant = Base().DebuterTransaction(false);
            FEssai.AjouterSalle("Annulée");
            enfant->Annuler();
            t->Valider();
        }
        EXPECT_FALSE(session->EstModifiee()) << "only a rolled-back child";

        {
            Ref<ITransactionBase> t = Base().DebuterTransaction(false);
            Ref<ITransactionBase> enfant = Base().DebuterTransaction(false);
            FEssai.AjouterSalle("Validée puis annulée");
            enfant->Valider();
            EXPECT_FALSE(session->EstModifiee()) << "before the outermost commits";
            t->Annuler();
        }
        EXPECT_FALSE(session->EstModifiee()) << "the outermost rolled back";

        {
            Ref<ITransactionBase> t = Base().DebuterTransaction(false);
            Ref<ITransactionBase> enfant = Base().DebuterTransaction(false);
            FEssai.Xi().FSalles->Supprimer(1);
            enfant->Valider();
            t->Valider();
        }
        EXPECT_TRUE(session->EstModifiee());
        FEssai.AjouterSalle("A");
    }
}

} // namespace netbasetrans_test
} // namespace zv
