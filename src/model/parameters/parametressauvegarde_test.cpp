#include "model/parameters/netparametressauvegarde.h"
#include "model/parameters/parametressauvegarde.h"

#include "foundation/process/optionscommunproduits.h"
#include "model/parameters/testsupportparametres.h"

#include "records/database/publisherbasexi.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametressauvegarde_test {

using namespace testsupportparametres;

class TPersistanceSauvegarde : public TImplemente<TObjetInterfacable, IPersistanceParametresBase> {
    ZV_CLASSE(TPersistanceSauvegarde, TObjetInterfacable)
public:
    TPersistanceSauvegarde() : TImplemente(false) {}
    void NotifierModification(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres,
                              bool) override {
        const TDictionnaireParametres dictionnaire(AParametres);
        uint32_t options = 0;
        if (dictionnaire.TryGetCardinal(QStringLiteral("AOptionsArchivage"), options))
            FEnregistres << QStringLiteral("%1:AOptionsArchivage=%2").arg(AIndex).arg(options);
    }
    bool ModificationLocale() override { return false; }
    int32_t PositionBase() override { return 0; }
    QString NomFichierBase() override { return FNomFichier; }
    bool BaseChargee() override { return true; }
    QString FNomFichier;
    QStringList FEnregistres;
};

class TPublisherSauvegarde : public TPublisherParametresBase {
public:
    bool EvenementsSuspendus() override { return false; }
};

TEST(ParametresSauvegarde, DefaultFoldersLieBesideTheBaseFile) {
    TPersistanceSauvegarde persistance;
    persistance.FNomFichier = QStringLiteral("D/X.zvn");
    TParametresArchivage archivage;
    TParametresSauvegarde sauvegarde;
    TParametresSauvegardeMonoposte monoposte;
    for (TParametresBaseZV* bloc : std::initializer_list<TParametresBaseZV*>{&archivage, &sauvegarde, &monoposte}) {
        bloc->SetPersistance(&persistance);
        bloc->InitialiserNouvelleBase();
    }
    EXPECT_EQ(archivage.GetRec().RepertoireArchivage, QStringLiteral("D/Archives"));
    EXPECT_EQ(sauvegarde.GetRec().RepertoireSauvegarde, QStringLiteral("D/Sauvegardes"));
    EXPECT_EQ(monoposte.GetRec().RepertoireSauvegarde, QStringLiteral("D/SauvegardesMonoposte"));
    EXPECT_EQ(sauvegarde.GetRec().FrequenceSauvegarde, 24);
    // A relative path stays relative; no path gives the sub-folder alone.
    EXPECT_EQ(RepertoireBaseEtSousRepertoire(QStringLiteral("..\\b\\X.zvn"), QStringLiteral("Archives")),
              QStringLiteral("..\\b\\Archives"));
    EXPECT_EQ(RepertoireBaseEtSousRepertoire(QString(), QStringLiteral("Archives")), QStringLiteral("Archives"));

    const TDateTime jour(45000);
    EXPECT_EQ(archivage.ValeursParDefaut(true, jour + 0.375).DateProchainArchivage, jour + 1 + 1.0 / 3);
    EXPECT_EQ(archivage.ValeursParDefaut(true, jour + 7.0 / 24).DateProchainArchivage, jour + 1.0 / 3);
    EXPECT_EQ(archivage.ValeursParDefaut(false, jour + 0.375).DateProchainArchivage, jour + 1.0 / 3);

    QStringList journal;
    struct TAbonne {
        QStringList* FJournal;
        void Sur(TPublisher*, std::span<const QString> AEvenement, void*) {
            FJournal->append(QStringList(AEvenement.begin(), AEvenement.end()).join(QLatin1Char('/')));
        }
    } abonne{&journal};
    TPublisherSauvegarde publisher;
    archivage.SetPublisher(&publisher);
    publisher.GestionAbonnementParametreBase(TParametresArchivage::Classe(), TypeOperation::cNotifGenerique, QString(),
                                             CallbackNotification<&TAbonne::Sur>(&abonne), true);
    archivage.SetOptionsArchivage((1u << uint8_t(TypeOptionArchivage::oaAChaqueOuverture))
                                  | (1u << uint8_t(TypeOptionArchivage::oaAPremiereOuverture)));
    EXPECT_EQ(persistance.FEnregistres, QStringList{QStringLiteral("1:AOptionsArchivage=5")});
    EXPECT_EQ(journal, QStringList{QStringLiteral("ApresModification/OPTIONSARCHIVAGE")});
}

TEST(ParametresSauvegarde, StoredBodiesOldLayoutsAndTheRawCopy) {
    TParametresSauvegarde sauvegarde;
    sauvegarde.InitialiserNouvelleBase();
    sauvegarde.SetRepertoireSauvegarde(QStringLiteral("S"));
    TNetParametresSauvegarde bloc(nullptr, &sauvegarde);
    const QByteArray attendu =
        TOctets().Chaine("PRMSAUV").Octet(1).Valeur(int32_t(24)).Chaine("S").Valeur(int32_t(0)).Double(0).Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());

    // Kept raw, the folder read is written back whatever changed.
    bloc.SetConserverCopieBrute(true);
    Lire(bloc, attendu);
    sauvegarde.SetRepertoireSauvegarde(QStringLiteral("Ailleurs"));
    EXPECT_EQ(Ecrire(bloc), attendu);

    // The common option sauvegardeserveur.changementinterdit keeps it for every block made.
    OptionsCommunProduits().sauvegardeserveur.changementinterdit = true;
    TNetParametresSauvegarde blocOption(nullptr, &sauvegarde);
    OptionsCommunProduits().sauvegardeserveur.changementinterdit = false;
    Lire(blocOption, attendu);
    sauvegarde.SetRepertoireSauvegarde(QStringLiteral("Encore"));
    EXPECT_EQ(Ecrire(blocOption), attendu);

    struct TCas {
        int32_t Intervalle, Frequence;
    };
    for (const TCas cas : {TCas{8, 24}, TCas{12, 2}, TCas{2, 12}}) {
        TParametresSauvegarde ancienne;
        TNetParametresSauvegarde blocAncien(nullptr, &ancienne);
        blocAncien.SetVersionLecture(TypeVersion::Create({10, 1}));
        Lire(blocAncien, TOctets().Octet(1).Valeur(cas.Intervalle).Chaine(" R ").Double(3).Octets);
        EXPECT_EQ(ancienne.GetRec().FrequenceSauvegarde, cas.Frequence) << cas.Intervalle;
        EXPECT_EQ(ancienne.GetRec().RepertoireSauvegarde, QStringLiteral("R"));
    }
    TParametresSauvegardeMonoposte monoposte;
    TNetParametresSauvegardeMonoposte blocMonoposte(nullptr, &monoposte);
    blocMonoposte.SetVersionLecture(TypeVersion::Create({10, 1}));
    Lire(blocMonoposte, TOctets().Octet(1).Chaine(" M ").Valeur(int32_t(0)).Double(3).Octets);
    EXPECT_EQ(monoposte.GetRec().FrequenceSauvegarde, 24);
    EXPECT_EQ(monoposte.GetRec().RepertoireSauvegarde, QStringLiteral(" M "));

    TParametresArchivage archivage;
    archivage.InitialiserNouvelleBase();
    TNetParametresArchivage blocArchivage(nullptr, &archivage);
    blocArchivage.SetVersionLecture(TypeVersion::Create({9}));
    Lire(blocArchivage, TOctets().Octet(0).Double(0.5).Valeur(int32_t(3)).Chaine("A ").Double(7).Octet(1).Octets);
    EXPECT_FALSE(archivage.GetRec().ArchivageActif);
    EXPECT_EQ(archivage.GetRec().OptionsArchivage, 2);
    EXPECT_TRUE(archivage.GetRec().AvecDocJoint);
    blocArchivage.SetVersionLecture(TypeVersion());
    const QByteArray octets = Ecrire(blocArchivage);
    EXPECT_EQ(octets.toHex(), TOctets()
                                  .Chaine("PRMARCHV")
                                  .Octet(0).Valeur(uint32_t(2)).Double(0.5).Valeur(int32_t(3)).Chaine("A").Double(7)
                                  .Octet(1).Octet(1).Octet(1)
                                  .Octets.toHex());
}

} // namespace parametressauvegarde_test
} // namespace zv
