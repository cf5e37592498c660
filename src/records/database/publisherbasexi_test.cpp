#include "records/database/publisherbasexi.h"

#include "records/database/basexi.h"
#include "records/database/parametresbase.h"
#include "records/database/testsupportbasexi.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace zv {
namespace publisherbasexi_test {
namespace {

struct TypeNoteEssai {
    uint32_t Ident = 0;
    int32_t Valeur = 0;
};
ZV_ARTICLE(TypeNoteEssai, ZV_CHAMP(Ident), ZV_CHAMP(Valeur))

class TXiNotes : public TXiClientServeur<TypeNoteEssai> {
    ZV_CLASSE(TXiNotes, TXiClientServeur<TypeNoteEssai>)
};

class TXiAutresNotes : public TXiClientServeur<TypeNoteEssai> {
    ZV_CLASSE(TXiAutresNotes, TXiClientServeur<TypeNoteEssai>)
};

class TParametresHoraires : public TParametresBase {
    ZV_CLASSE(TParametresHoraires, TParametresBase)
};

class TBaseNotes : public TBaseXi {
    ZV_CLASSE(TBaseNotes, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiNotes* FNotes = nullptr;
    TXiAutresNotes* FAutres = nullptr;
    TParametresHoraires* FHoraires = nullptr;

protected:
    void DeclarerParametres() override { FHoraires = AjouterParametres(new TParametresHoraires()); }
    void DeclarerTables() override {
        FNotes = AjouterTable(CreerObjet<TXiNotes>());
        FAutres = AjouterTable(CreerObjet<TXiAutresNotes>());
    }
};

// Writes down each event it receives: its name, then the suffix it was given.
struct TAbonne {
    QString FNom;
    QStringList* FJournal;
    void Sur(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
        QStringList suffixe(AEvenement.begin(), AEvenement.end());
        FJournal->append(FNom + QLatin1Char(':') + suffixe.join(QLatin1Char('/')) +
                         (AArg ? QLatin1Char('=') + QString::number(*static_cast<int*>(AArg)) : QString()));
    }
    TypeCallbackNotification Callback() { return CallbackNotification<&TAbonne::Sur>(this); }
};

class PublisherBaseXi : public ::testing::Test {
protected:
    PublisherBaseXi() : FBase(CreerBaseXi<TBaseNotes>(0)), FPublisher(*FBase->Publisher()) {}

    QStringList Notifier(const TXiClientServeur_* ATable, TypeOperation AOperation, uint32_t ANumero) {
        FJournal.clear();
        int arg = 5;
        FPublisher.NotifierTable(ATable, AOperation, &arg, ANumero);
        return FJournal;
    }
    TAbonne Abonne(const char* ANom) { return {QString::fromUtf8(ANom), &FJournal}; }

    std::unique_ptr<TBaseNotes> FBase;
    TPublisherBaseXi& FPublisher;
    QStringList FJournal;
};

TEST_F(PublisherBaseXi, CheminDesEvenementsDeTable) {
    struct TCas {
        bool AvecTable;
        TypeOperation Operation;
        uint32_t Numero;
        const char* Chemin;
    };
    const TCas cas[] = {
        {false, TypeOperation::cNotifGenerique, 0, "XICS"},
        {true, TypeOperation::cNotifGenerique, 0, "XICS/TXiNotes"},
        {true, TypeOperation::cNotifApresModification, 0, "XICS/TXiNotes/ApresModification"},
        {true, TypeOperation::cNotifGenerique, 7, "XICS/TXiNotes/NotifGenerique/7"},
        {true, TypeOperation::cNotifAvantSuppressionBatch, 4294967295u, "XICS/TXiNotes/AvantSuppressionBatch/4294967295"},
        {false, TypeOperation::cNotifApresCreation, 3, "XICS/ApresCreation/3"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(TPublisherBaseXi::CheminTable(c.AvecTable ? FBase->FNotes : nullptr, c.Operation, c.Numero)
                      .join(QLatin1Char('/')),
                  QString::fromLatin1(c.Chemin));
}

TEST_F(PublisherBaseXi, SeulesLesTablesSuiviesPublient) {
    TAbonne brut = Abonne("brut"), notes = Abonne("notes"), tout = Abonne("tout");
    // Subscribed on the path without AbonnerTable: the table's events are never built.
    FPublisher.Abonner(brut.Callback(), TPublisherBaseXi::CheminTable(FBase->FNotes, TypeOperation::cNotifGenerique, 0));
    EXPECT_TRUE(Notifier(FBase->FNotes, TypeOperation::cNotifApresCreation, 1).isEmpty());

    EXPECT_TRUE(FPublisher.AbonnerTable(FBase->FNotes, TypeOperation::cNotifGenerique, 0, notes.Callback()));
    EXPECT_EQ(Notifier(FBase->FNotes, TypeOperation::cNotifApresCreation, 1),
              (QStringList{QStringLiteral("brut:ApresCreation/1=5"), QStringLiteral("notes:ApresCreation/1=5")}));
    EXPECT_TRUE(Notifier(FBase->FAutres, TypeOperation::cNotifApresCreation, 1).isEmpty());

    // A nil table stands for every table.
    EXPECT_TRUE(FPublisher.AbonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, tout.Callback()));
    EXPECT_EQ(Notifier(FBase->FAutres, TypeOperation::cNotifAvantSuppression, 2),
              QStringList{QStringLiteral("tout:TXiAutresNotes/AvantSuppression/2=5")});
    EXPECT_TRUE(FPublisher.DesabonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, tout.Callback()));
    EXPECT_EQ(FPublisher.NbAbonnementsTable(nullptr), 0);
    EXPECT_TRUE(Notifier(FBase->FAutres, TypeOperation::cNotifAvantSuppression, 2).isEmpty());
}

TEST_F(PublisherBaseXi, CompteDesAbonnementsParTable) {
    TAbonne a = Abonne("a"), b = Abonne("b");
    EXPECT_TRUE(FPublisher.AbonnerTable(FBase->FNotes, TypeOperation::cNotifGenerique, 0, a.Callback()));
    EXPECT_TRUE(FPublisher.AbonnerTable(FBase->FNotes, TypeOperation::cNotifApresModification, 0, b.Callback()));
    // A second identical subscription is refused and not counted.
    EXPECT_FALSE(FPublisher.AbonnerTable(FBase->FNotes, TypeOperation::cNotifGenerique, 0, a.Callback()));
    EXPECT_EQ(FPublisher.NbAbonnementsTable(FBase->FNotes), 2);

    EXPECT_TRUE(FPublisher.DesabonnerTable(FBase->FNotes, TypeOperation::cNotifGenerique, 0, a.Callback()));
    EXPECT_EQ(Notifier(FBase->FNotes, TypeOperation::cNotifApresModification, 3),
              QStringList{QStringLiteral("b:3=5")});
    EXPECT_FALSE(FPublisher.DesabonnerTable(FBase->FNotes, TypeOperation::cNotifGenerique, 0, a.Callback()));
    EXPECT_EQ(FPublisher.NbAbonnementsTable(FBase->FNotes), 1);

    // Unsubscribing what only Abonner subscribed takes nothing off the count.
    FPublisher.Abonner(a.Callback(), {QStringLiteral("XICS"), QStringLiteral("TXiAutresNotes")});
    EXPECT_TRUE(FPublisher.DesabonnerTable(FBase->FAutres, TypeOperation::cNotifGenerique, 0, a.Callback()));
    EXPECT_EQ(FPublisher.NbAbonnementsTable(FBase->FAutres), 0);
    EXPECT_EQ(FPublisher.NbAbonnementsTable(FBase->FNotes), 1);

    EXPECT_TRUE(FPublisher.DesabonnerTable(FBase->FNotes, TypeOperation::cNotifApresModification, 0, b.Callback()));
    EXPECT_EQ(FPublisher.NbAbonnementsTable(FBase->FNotes), 0);
    EXPECT_TRUE(Notifier(FBase->FNotes, TypeOperation::cNotifApresModification, 3).isEmpty());
}

TEST_F(PublisherBaseXi, RienPendantUneSimulation) {
    TAbonne a = Abonne("a");
    FPublisher.AbonnerTable(nullptr, TypeOperation::cNotifGenerique, 0, a.Callback());
    Ref<test::TBaseTransMemoire> fournisseur = Creer<test::TBaseTransMemoire>(*FBase);
    TSetupBaseXi::SetTransactionBase(*FBase, fournisseur.get());

    Ref<ITransactionBase> reelle = FBase->DebuterTransaction(false);
    EXPECT_FALSE(FPublisher.EvenementsSuspendus());
    EXPECT_EQ(Notifier(FBase->FNotes, TypeOperation::cNotifApresCreation, 1).size(), 1);
    Ref<ITransactionBase> simulation = FBase->DebuterTransaction(true);
    EXPECT_TRUE(FPublisher.EvenementsSuspendus());
    EXPECT_TRUE(Notifier(FBase->FNotes, TypeOperation::cNotifApresCreation, 1).isEmpty());
    simulation->Annuler();
    EXPECT_EQ(Notifier(FBase->FNotes, TypeOperation::cNotifApresCreation, 1).size(), 1);
    reelle->Valider();
    TSetupBaseXi::SetTransactionBase(*FBase, nullptr);
}

TEST_F(PublisherBaseXi, EvenementsDesParametresEtInhibition) {
    TAbonne param = Abonne("param"), table = Abonne("table"), api = Abonne("api");
    EXPECT_TRUE(FPublisher.GestionAbonnementParametreBase(TParametresHoraires::Classe(), TypeOperation::cNotifGenerique,
                                                          QString(), param.Callback(), true));
    FPublisher.AbonnerTable(FBase->FNotes, TypeOperation::cNotifGenerique, 0, table.Callback());
    FPublisher.Abonner(api.Callback(), {QStringLiteral("API")});

    int arg = 9;
    FBase->FHoraires->NotifierParametreBase(TypeOperation::cNotifApresModification, &arg, QStringLiteral("Debut"));
    FBase->FHoraires->NotifierParametreBase(TypeOperation::cNotifGenerique, &arg);
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("param:ApresModification/Debut=9"), QStringLiteral("param:=9")}));
    EXPECT_EQ(TPublisherParametresBase::CheminParametreBase(TParametresHoraires::Classe(), TypeOperation::cNotifGenerique,
                                                           QStringLiteral("Debut")),
              (QStringList{QStringLiteral("PARAMBASE"), QStringLiteral("TParametresHoraires"), QStringLiteral("Debut")}));

    // A block outside a database tells nobody.
    TParametresHoraires seul;
    FJournal.clear();
    seul.NotifierParametreBase(TypeOperation::cNotifApresModification, &arg);
    EXPECT_TRUE(FJournal.isEmpty());

    // Inhibited, the base's three roots are silent; twice inhibited, once released, still silent.
    FPublisher.InhiberEvenementsBase();
    FPublisher.InhiberEvenementsBase();
    FPublisher.DesinhiberEvenementsBase();
    FJournal.clear();
    FBase->FHoraires->NotifierParametreBase(TypeOperation::cNotifApresModification, &arg);
    Notifier(FBase->FNotes, TypeOperation::cNotifApresCreation, 1);
    FPublisher.Notifier({QStringLiteral("API")}, &arg);
    EXPECT_TRUE(FJournal.isEmpty());
    FPublisher.DesinhiberEvenementsBase();
    FBase->FHoraires->NotifierParametreBase(TypeOperation::cNotifApresModification, &arg);
    FPublisher.Notifier({QStringLiteral("API")}, &arg);
    FPublisher.NotifierTable(FBase->FNotes, TypeOperation::cNotifApresCreation, &arg, 1);
    EXPECT_EQ(FJournal, (QStringList{QStringLiteral("param:ApresModification=9"), QStringLiteral("api:=9"),
                                     QStringLiteral("table:ApresCreation/1=9")}));

    EXPECT_TRUE(FPublisher.GestionAbonnementParametreBase(TParametresHoraires::Classe(), TypeOperation::cNotifGenerique,
                                                          QString(), param.Callback(), false));
    FJournal.clear();
    FBase->FHoraires->NotifierParametreBase(TypeOperation::cNotifApresModification, &arg);
    EXPECT_TRUE(FJournal.isEmpty());
}

} // namespace
} // namespace publisherbasexi_test
} // namespace zv
