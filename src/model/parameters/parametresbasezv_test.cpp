#include "model/parameters/parametresbasezv.h"
#include "model/parameters/testsupportparametres.h"

#include "foundation/serialisation/serialisation.h"
#include "records/database/publisherbasexi.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sessions/netparametresbase.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace parametresbasezv_test {

using namespace testsupportparametres;

class TPersistanceEssai : public TImplemente<TObjetInterfacable, IPersistanceParametresBase> {
    ZV_CLASSE(TPersistanceEssai, TObjetInterfacable)
public:
    TPersistanceEssai() : TImplemente(false) {}
    void NotifierModification(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres,
                              bool) override {
        QStringList noms;
        for (const auto& argument : AParametres)
            noms << argument.first;
        FEnregistres << QStringLiteral("%1:%2").arg(AIndex).arg(noms.join(QLatin1Char(',')));
    }
    bool ModificationLocale() override { return FSuspendu; }
    int32_t PositionBase() override { return 0; }
    QString NomFichierBase() override { return QString(); }
    bool BaseChargee() override { return true; }

    bool FSuspendu = false;
    QStringList FEnregistres;
};

// Two declared parameters (a date, notified as "PREMDATE", and a per-position integer) and a state
// kept outside them that its snapshot carries.
class TParametresEssai : public TParametresBaseZV {
    ZV_CLASSE(TParametresEssai, TParametresBaseZV)
public:
    TDateTime FPremiereDate;
    int32_t FDurees[3] = {};
    int32_t FHorsParametres = 0;

    void SetPremiereDate(TDateTime AValeur) {
        EcrireParametre(FPremiereDate, AValeur, 0, [&] { return TypeArgumentsParametres{CreerParametreDateTime(AValeur, QStringLiteral("APremiereDate"))}; },
                        QStringLiteral("PREMDATE"));
    }
    void SetDuree(int32_t APosition, int32_t AValeur) {
        EcrireParametre(FDurees[APosition], AValeur, 1, [&] {
            return TypeArgumentsParametres{CreerParametreInteger(APosition, QStringLiteral("APositionDuree")),
                                           CreerParametreInteger(AValeur, QStringLiteral("ADuree"))};
        });
    }

    void Serialiser(IFormatter* AFormateur) override {
        TMethodesDateTime::Serialiser(FPremiereDate, AFormateur, nullptr);
        for (int32_t duree : FDurees)
            AFormateur->EcrireInteger(duree);
    }
    void Deserialiser(IFormatter* AFormateur) override {
        FPremiereDate = TMethodesDateTime::Deserialiser(AFormateur, nullptr);
        for (int32_t& duree : FDurees)
            AFormateur->LireInteger(duree);
    }
    void SerialiserRollback(IFormatter* AFormateur) override {
        Serialiser(AFormateur);
        AFormateur->EcrireInteger(FHorsParametres);
    }
    void DeserialiserRollback(IFormatter* AFormateur) override {
        Deserialiser(AFormateur);
        AFormateur->LireInteger(FHorsParametres);
    }
    void InitialiserNouvelleBase() override {}
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override {
        switch (ANumeroOperation) {
        case 0: SetPremiereDate(ADictionnaire.GetDateTime(QStringLiteral("APremiereDate"))); break;
        case 1: {
            const int32_t position = ADictionnaire.GetInteger(QStringLiteral("APositionDuree"));
            SetDuree(position, ADictionnaire.GetInteger(QStringLiteral("ADuree")));
            break;
        }
        default: break;
        }
    }
};

class TPublisherEssai : public TPublisherParametresBase {
public:
    bool EvenementsSuspendus() override { return false; }
};

struct TAbonneEssai {
    QStringList* FJournal;
    QString FNom;
    void Sur(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
        FJournal->append(FNom + QLatin1Char(':') + QStringList(AEvenement.begin(), AEvenement.end()).join(QLatin1Char('/'))
                         + QLatin1Char('=') + QString::number(static_cast<TDateTime*>(AArg)->Valeur));
    }
    TypeCallbackNotification Callback() { return CallbackNotification<&TAbonneEssai::Sur>(this); }
};

class ParametresBaseZV : public ::testing::Test {
protected:
    void SetUp() override {
        InitialiserParametresTypes();
        FBloc.SetSourceTransactions(&FTransactions);
        FBloc.SetPersistance(&FPersistance);
        FBloc.SetPublisher(&FPublisher);
    }
    int Snapshots() {
        return int(static_cast<TTransactionEssai*>(FTransactions.FCourante.get())->FInfos.size());
    }

    TBaseTransEssai FTransactions;
    TPersistanceEssai FPersistance;
    TPublisherEssai FPublisher;
    TParametresEssai FBloc;
};

TEST_F(ParametresBaseZV, AChangeIsRecordedOnceSnapshottedOnceAndAnEqualWriteDoesNothing) {
    QStringList journal;
    TAbonneEssai abonne{&journal, QStringLiteral("a")};
    FPublisher.GestionAbonnementParametreBase(TParametresEssai::Classe(), TypeOperation::cNotifGenerique, QString(),
                                              abonne.Callback(), true);
    FTransactions.DebuterTransaction(false);
    FBloc.SetPremiereDate(TDateTime(0));
    FBloc.SetDuree(1, 0);
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_TRUE(FPersistance.FEnregistres.isEmpty());
    EXPECT_TRUE(journal.isEmpty());

    FBloc.SetPremiereDate(TDateTime(45000));
    FBloc.SetDuree(1, 55);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(FPersistance.FEnregistres,
              (QStringList{QStringLiteral("0:APremiereDate"), QStringLiteral("1:APositionDuree,ADuree")}));
    EXPECT_EQ(journal, QStringList{QStringLiteral("a:ApresModification/PREMDATE=45000")});

    FPersistance.FSuspendu = true;
    FBloc.SetDuree(2, 5);
    EXPECT_EQ(FPersistance.FEnregistres.size(), 2);
    FTransactions.Annuler();
    EXPECT_EQ(FBloc.FPremiereDate, TDateTime(0));
    EXPECT_EQ(FBloc.FDurees[1], 0);
    EXPECT_EQ(FBloc.FDurees[2], 0);
}

TEST_F(ParametresBaseZV, AnInnerRollbackRestoresTheInnerStartStateOutsideParametersIncluded) {
    FTransactions.DebuterTransaction(false);
    FBloc.SetDuree(0, 10);
    FBloc.FHorsParametres = 1;
    FTransactions.DebuterTransaction(false);
    FBloc.SetDuree(0, 20);
    FBloc.FHorsParametres = 2;
    FBloc.SetDuree(0, 30);
    EXPECT_EQ(Snapshots(), 1);
    FTransactions.Annuler();
    EXPECT_EQ(FBloc.FDurees[0], 10);
    EXPECT_EQ(FBloc.FHorsParametres, 1);
    FTransactions.Annuler();
    EXPECT_EQ(FBloc.FDurees[0], 0);
    EXPECT_EQ(FBloc.FHorsParametres, 0);

    // The first write in two nested transactions snapshots into both.
    FTransactions.DebuterTransaction(false);
    FTransactions.DebuterTransaction(false);
    FBloc.SetDuree(0, 40);
    EXPECT_EQ(Snapshots(), 1);
    EXPECT_EQ(static_cast<TTransactionEssai*>(FTransactions.FCourante->GetParent().get())->FInfos.size(), 1u);
}

TEST_F(ParametresBaseZV, PublishedChangesReachFullAndBlockPathsUnlessInhibited) {
    QStringList journal;
    TAbonneEssai bloc{&journal, QStringLiteral("bloc")};
    TAbonneEssai complet{&journal, QStringLiteral("complet")};
    FPublisher.GestionAbonnementParametreBase(TParametresEssai::Classe(), TypeOperation::cNotifGenerique, QString(),
                                              bloc.Callback(), true);
    FPublisher.GestionAbonnementParametreBase(TParametresEssai::Classe(), TypeOperation::cNotifApresModification,
                                              QStringLiteral("PREMDATE"), complet.Callback(), true);
    FPublisher.InhiberEvenementsBase();
    FBloc.SetPremiereDate(TDateTime(1));
    EXPECT_TRUE(journal.isEmpty());
    FPublisher.DesinhiberEvenementsBase();
    FBloc.SetPremiereDate(TDateTime(2));
    journal.sort();
    EXPECT_EQ(journal, (QStringList{QStringLiteral("bloc:ApresModification/PREMDATE=2"), QStringLiteral("complet:=2")}));
}

TEST_F(ParametresBaseZV, ReplayGoesThroughTheAccessorsAndRefusesMissingArguments) {
    TDictionnaireParametres dictionnaire(
        {CreerParametreInteger(2, QStringLiteral("APositionDuree")), CreerParametreInteger(7, QStringLiteral("ADuree"))});
    FBloc.AffecterDepuisDictionnaire(1, dictionnaire);
    EXPECT_EQ(FBloc.FDurees[2], 7);
    EXPECT_EQ(FPersistance.FEnregistres, QStringList{QStringLiteral("1:APositionDuree,ADuree")});

    FBloc.AffecterDepuisDictionnaire(9, dictionnaire);
    EXPECT_THROW(FBloc.AffecterDepuisDictionnaire(0, dictionnaire), EExceptionLectureFichier);
    EXPECT_EQ(FBloc.FPremiereDate, TDateTime(0));
    EXPECT_EQ(FPersistance.FEnregistres.size(), 1);
}

TEST(ParametresTypes, DictionaryLookupsAndValueMethods) {
    const TDictionnaireParametres dictionnaire({CreerParametreInteger(-1, QStringLiteral("AEntier")),
                                                CreerParametreIntegerArray({}, QStringLiteral("ATableau")),
                                                CreerParametreString(QStringLiteral("x"), QStringLiteral("ATexte"))});
    int32_t entier = 5;
    EXPECT_FALSE(dictionnaire.TryGetInteger(QStringLiteral("AAbsent"), entier));
    EXPECT_EQ(entier, 5);
    EXPECT_EQ(dictionnaire.GetInteger(QStringLiteral("AEntier")), -1);
    EXPECT_TRUE(dictionnaire.GetIntegerArray(QStringLiteral("ATableau")).isEmpty());
    try {
        dictionnaire.GetInteger(QStringLiteral("AAbsent"));
        ADD_FAILURE();
    } catch (const EExceptionLectureFichier& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Nom de paramètres inconnu"));
    }
    EXPECT_THROW(dictionnaire.GetCardinal(QStringLiteral("AEntier")), EIntfCastError);
    EXPECT_EQ(TMethodesBooleen::Comparer(true, false, 0, nullptr), 1);
    EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 0, nullptr), -1);
    EXPECT_EQ(TMethodesBooleen::Comparer(false, true, 1, nullptr), 1);
    EXPECT_EQ(TMethodesCardinal::Comparer(4294967295u, 1, 0, nullptr), 1);
    EXPECT_EQ(TMethodesInteger::Comparer(-1, 1, 0, nullptr), -1);
}

} // namespace parametresbasezv_test
} // namespace zv
