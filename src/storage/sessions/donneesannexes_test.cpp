#include "storage/sessions/donneesannexes.h"

#include "foundation/core/testsupport.h"
#include "foundation/process/lignedecommande.h"
#include "records/database/testsupportbasexi.h"
#include "records/database/xiclientserveur.h"
#include "storage/sessions/contexteserialisation.h"
#include "storage/sessions/debugnetbase.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace zv {
namespace donneesannexes_test {

struct TypeSalleAnnexe {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeSalleAnnexe, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

class TXiSallesAnnexe : public TXiClientServeur<TypeSalleAnnexe> {
    ZV_CLASSE(TXiSallesAnnexe, TXiClientServeur<TypeSalleAnnexe>)
};

class TBaseAnnexe : public TBaseXi {
    ZV_CLASSE(TBaseAnnexe, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiSallesAnnexe* FSalles = nullptr;

protected:
    void DeclarerTables() override { FSalles = AjouterTable(CreerObjet<TXiSallesAnnexe>()); }
};

class DonneesAnnexes : public ::testing::Test {
protected:
    DonneesAnnexes() { TSetupBaseXi::SetTransactionBase(*FBase, FFournisseur.get()); }
    ~DonneesAnnexes() override { TSetupBaseXi::SetTransactionBase(*FBase, nullptr); }

    // Runs a call the way the service invoker does, adding a room inside it.
    void Appeler(const QByteArray& ADonnees, bool ASucces) {
        Ref<ITransactionBase> transaction;
        FGestion->DebuterTransaction(ADonnees, transaction);
        FBase->FSalles->Ajouter({0, QStringLiteral("S")});
        FGestion->TerminerTransaction(transaction.get(), ASucces);
    }

    std::unique_ptr<TBaseAnnexe> FBase = CreerBaseXi<TBaseAnnexe>(0);
    Ref<test::TBaseTransMemoire> FFournisseur = Creer<test::TBaseTransMemoire>(*FBase);
    Ref<TGestionDonneesAnnexesBaseXi> FGestion = Creer<TGestionDonneesAnnexesBaseXi>(FBase.get(), true);
};

TEST_F(DonneesAnnexes, LaSimulationVoyageEtFinitToujoursAnnulee) {
    QByteArray donnees("x");
    FGestion->GetDonneesAnnexes(donnees);
    EXPECT_TRUE(donnees.isEmpty());
    Ref<ITransactionBase> simulation = FBase->DebuterTransaction(true);
    FGestion->GetDonneesAnnexes(donnees);
    EXPECT_EQ(donnees, QByteArray("SIMULATION"));
    simulation->Annuler();

    Appeler("SIMULATION", true);
    EXPECT_EQ(FBase->FSalles->NbArticles(), 0);
    Appeler(QByteArray(), false);
    EXPECT_EQ(FBase->FSalles->NbArticles(), 0);
    Appeler(QByteArray(), true);
    EXPECT_EQ(FBase->FSalles->NbArticles(), 1);
    EXPECT_FALSE(FFournisseur->GetTransactionCourante());
}

TEST_F(DonneesAnnexes, DesDonneesInconnuesSontRefusees) {
    for (const QByteArray& donnees : {QByteArray("SIMULATIO"), QByteArray("SIMULATIONS"), QByteArray("simulation"),
                                      QByteArray("SIMULATION\0", 11), QByteArray("ABCDEFGHIJ")}) {
        Ref<ITransactionBase> transaction;
        EXPECT_EQ(test::MessageDe([&] { FGestion->DebuterTransaction(donnees, transaction); }),
                  QStringLiteral("Le serveur a reçu des données dans un format inconnu"))
            << donnees.constData();
        EXPECT_FALSE(transaction);
    }
    EXPECT_FALSE(FFournisseur->GetTransactionCourante());
}

TEST_F(DonneesAnnexes, RelueElleTrouveSaBaseDansLeContexte) {
    const Ref<TContexteSerialisation> contexte = Creer<TContexteSerialisation>();
    contexte->SetObjetNomme(QStringLiteral("BaseXi"), FBase.get());
    EXPECT_EQ(contexte->GetObjetNomme(QStringLiteral("BaseXi")), FBase.get());
    contexte->SetObjetNomme(QStringLiteral("BaseXi"), nullptr);
    EXPECT_EQ(contexte->GetObjetNomme(QStringLiteral("BaseXi")), nullptr);
}

TEST(DebugNetBase, GardeLaDerniereErreurEtLaJournaliseSansSeparateur) {
    QTemporaryDir dossier;
    const QString journal = dossier.filePath(QStringLiteral("erreurs.log"));
    TLigneDeCommande::Initialiser({QStringLiteral("zorvane"), QStringLiteral("-logerreurbase"), journal});
    const Ref<IDebugNetBase> debug = Creer<TDebugNetBase>(false);
    const Ref<IErreur> erreur(Creer<TErreur>(QStringLiteral("Lecture")).get());
    erreur->AjouterResultat(Creer<TErreur>(QStringLiteral("table A")).get());
    erreur->AjouterResultat(Creer<TErreur>(QStringLiteral("table B")).get());
    debug->SignalerErreur(erreur.get());
    debug->SignalerErreur(Creer<TErreur>(QStringLiteral("Écriture")).get());
    debug->SignalerErreur(nullptr);
    debug->SignalerErreur(Creer<TResultat>().get());
    QString texte;
    debug->GetDerniereErreur(texte);
    EXPECT_EQ(texte, QStringLiteral("Écriture"));
    debug->GetDerniereErreur(texte);
    EXPECT_TRUE(texte.isEmpty());
    QFile f(journal);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QStringLiteral("Lecture\r\n\r\nDétail :\r\n\r\ntable A\r\ntable BÉcriture").toUtf8());
    TLigneDeCommande::Initialiser({});
}

} // namespace donneesannexes_test
} // namespace zv
