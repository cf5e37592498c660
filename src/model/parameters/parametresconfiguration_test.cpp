#include "model/parameters/netparametresconfiguration.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/testsupportparametres.h"

#include "application/identity/informationapplication.h"
#include "platform/dossierssysteme.h"

#include <gtest/gtest.h>

namespace zv {
namespace parametresconfiguration_test {

using namespace testsupportparametres;

TEST(ParametresConfiguration, AmountsWithTheirCurrency) {
    struct TCas {
        TypeDevise Devise;
        int32_t Decimales;
        bool Large;
        double Montant;
        const char* Attendu;
    };
    const TCas cas[] = {
        {TypeDevise::DCH_EuroEnLettres, 2, false, 1234.5, "1 234,50 euros"},
        {TypeDevise::DCH_EuroEnLettres, 2, false, 0.5, "0,50 euro"},
        {TypeDevise::DCH_EuroEnLettres, 2, false, 0, "0,00 euros"},
        {TypeDevise::DCH_Euro, 3, false, 12.345, "12,345 €"},
        {TypeDevise::DCH_Euro, 3, false, 12.34, "12,34 €"},
        {TypeDevise::DCH_FrancSuisse, 3, true, -12.345, "-12,35   CHF"},
        {TypeDevise::DCH_Dollar, 2, false, 1234567.891, "1 234 567,89 $"},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(FormaterMontantAvecDevise(c.Devise, c.Decimales, c.Large, c.Montant), QString::fromUtf8(c.Attendu))
            << c.Montant;
    EXPECT_EQ(SymboleDevise(TypeDevise(0x80 | uint8_t(TypeDevise::DCH_LivreSterling))), QStringLiteral("£"));
}

TEST(ParametresConfiguration, ANewBaseFollowsTheDistributionCountry) {
    const TypePaysDistribution pays = PaysDistribution();
    TParametresConfiguration configuration;
    DefinirPaysDistribution(TypePaysDistribution::ITALIE);
    configuration.InitialiserNouvelleBase();
    EXPECT_EQ(configuration.GetIndicatifSMSDefaut(), QStringLiteral("+39"));
    DefinirPaysDistribution(TypePaysDistribution::MAROC);
    configuration.InitialiserNouvelleBase();
    EXPECT_EQ(configuration.GetIndicatifSMSDefaut(), QStringLiteral("+33"));
    DefinirPaysDistribution(pays);
    EXPECT_TRUE(configuration.GetGestionParEleves());
    EXPECT_EQ(configuration.GetJoursConservationJournaux(), 5u);
    EXPECT_EQ(configuration.GetTailleMaximalePieceJointe(), 5000);
    EXPECT_TRUE(configuration.GetNomFichierHTML().endsWith(QStringLiteral("Dossier_HTML\\\\index.htm")));
}

TEST(ParametresConfiguration, StoredBlockBytesAndAnOldFileKeepingItsDefaults) {
    TParametresConfiguration configuration;
    configuration.InitialiserNouvelleBase();
    configuration.SetNomFichierHTML(QStringLiteral("F"));
    configuration.SetIndicatifSMSDefaut(QStringLiteral("33"));
    configuration.SetGenreLibelleGrille(TypeGenreLibelleGrille::glg_Sequence);
    TNetParametresConfiguration bloc(nullptr, &configuration);
    const QByteArray attendu = TOctets()
                                   .Chaine("CFG")
                                   .Octet(0).Octet(0).Octet(0).Octet(0)
                                   .Chaine("F")
                                   .Octet(1).Octet(0).Octet(0)
                                   .Valeur(uint32_t(5))
                                   .Valeur(int32_t(0)).Valeur(int32_t(0))
                                   .Chaine("33")
                                   .Octet(1)
                                   .Octet(1)
                                   .Valeur(uint32_t(0))
                                   .Valeur(uint32_t(1))
                                   .Valeur(int32_t(5000))
                                   .Octets;
    EXPECT_EQ(Ecrire(bloc).toHex(), attendu.toHex());

    // 9.5: thirteen values; the prefix loses its blanks and its plus sign.
    TParametresConfiguration ancienne;
    ancienne.InitialiserNouvelleBase();
    TNetParametresConfiguration blocAncien(nullptr, &ancienne);
    blocAncien.SetVersionLecture(TypeVersion::Create({9, 5, 0, 0}));
    Lire(blocAncien, TOctets()
                         .Chaine("CFG")
                         .Octet(1).Octet(0).Octet(0).Octet(1)
                         .Chaine("G")
                         .Octet(0).Octet(1).Octet(1)
                         .Valeur(uint32_t(9))
                         .Valeur(int32_t(40000)).Valeur(int32_t(40001))
                         .Chaine(" +41 ")
                         .Octet(0)
                         .Octets);
    EXPECT_TRUE(ancienne.GetLienSelonElevesAutresClasses());
    EXPECT_TRUE(ancienne.GetCFAActive());
    EXPECT_EQ(ancienne.GetJoursConservationJournaux(), 9u);
    EXPECT_EQ(ancienne.GetIndicatifSMSDefaut(), QStringLiteral("41"));
    EXPECT_TRUE(ancienne.GetGestionDesStages());
    EXPECT_EQ(ancienne.GetDeviseCoutHoraire(), TypeDevise::DCH_Euro);
    EXPECT_EQ(ancienne.GetGenreLibelleGrille(), TypeGenreLibelleGrille::glg_Horaire);
    EXPECT_EQ(ancienne.GetTailleMaximalePieceJointe(), 5000);
    EXPECT_EQ(Ecrire(blocAncien).size(), Ecrire(bloc).size());
}

TEST(ParametresConfiguration, PublishedAndUnrecordedSwitches) {
    TBaseTransEssai transactions;
    TParametresConfiguration configuration;
    configuration.InitialiserNouvelleBase();
    configuration.SetSourceTransactions(&transactions);
    transactions.DebuterTransaction(false);
    configuration.SetOldEffectifDesCoursCalcule(false);
    configuration.SetConserverTrace(true);
    transactions.Annuler();
    EXPECT_TRUE(configuration.GetOldEffectifDesCoursCalcule());
    EXPECT_FALSE(configuration.GetConserverTrace());
}

TEST(ParametresStatutProfesseur, NewBaseReplayAndOldDurations) {
    TParametresStatutProfesseur statut;
    statut.InitialiserNouvelleBase();
    EXPECT_EQ(statut.GetT3MinParDefaut(), 11090);
    EXPECT_TRUE(statut.GetAncienApportEnAnnuel());
    const TDictionnaireParametres dictionnaire({CreerParametreInteger(600, QStringLiteral("AT3MinParDefaut"))});
    statut.AffecterDepuisDictionnaire(0, dictionnaire);
    statut.AffecterDepuisDictionnaire(1, dictionnaire);
    EXPECT_EQ(statut.GetT3MinParDefaut(), 11090);
    statut.AffecterDepuisDictionnaire(3, dictionnaire);
    EXPECT_EQ(statut.GetT3MinParDefaut(), 600);

    TBaseTransEssai transactions;
    statut.SetSourceTransactions(&transactions);
    transactions.DebuterTransaction(false);
    statut.SetAncienApportEnAnnuel(false);
    transactions.Annuler();
    EXPECT_TRUE(statut.GetAncienApportEnAnnuel());

    TNetParametresStatutProfesseur bloc(nullptr, &statut);
    const QByteArray octets = TOctets()
                                  .Chaine("STPR")
                                  .Valeur(int32_t(150))
                                  .Valeur(int32_t(12))
                                  .Valeur(int32_t(150))
                                  .Valeur(int32_t(3))
                                  .Valeur(int32_t(3500))
                                  .Valeur(int32_t(300))
                                  .Valeur(int32_t(143500))
                                  .Valeur(int32_t(13000))
                                  .Octets;
    bloc.SetVersionLecture(TypeVersion::Create({10, 5, 0, 0}));
    Lire(bloc, octets);
    EXPECT_EQ(statut.GetAncienApportParDefautProfesseur(), 90);
    EXPECT_EQ(statut.GetNbMoisParDefaut(), 12);
    EXPECT_EQ(statut.GetT3MinParDefaut(), 90);
    EXPECT_EQ(statut.GetCycleT1(), 3);
    EXPECT_EQ(statut.GetSeuilHSS(), 2100);
    EXPECT_EQ(statut.GetMaxHSA(), 7800);
    bloc.SetVersionLecture(TypeVersion::Create({11, 0, 0}));
    Lire(bloc, octets);
    EXPECT_EQ(statut.GetT3MinParDefaut(), 150);
    EXPECT_EQ(Ecrire(bloc), octets);
}

} // namespace parametresconfiguration_test
} // namespace zv
