#include "model/people/testsupportpersonnes.h"

#include "records/database/xiclientserveur.h"

#include <gtest/gtest.h>

namespace zv {
namespace eleves_test {
namespace {

TypeEleve Eleve(TXiEleve& AXi, const QString& ANom, const QString& APrenom, TDateTime ANaissance,
                const QString& ANumeroNational) {
    TypeEleve eleve;
    AXi.InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.InfoNaissance.Date = ANaissance;
    eleve.NumeroNational = ANumeroNational;
    return eleve;
}

TEST(Eleves, MajeurAuLendemainDuDix_huitiemeAnniversaireUn29Fevrier) {
    const TDateTime naissance = EncodeDate(2008, 2, 29);
    struct Cas {
        TDateTime Jour;
        bool Majeur;
    };
    for (const Cas& cas : {Cas{EncodeDate(2026, 2, 28), false}, Cas{EncodeDate(2026, 3, 1), true},
                           Cas{EncodeDate(2025, 12, 31), false}, Cas{EncodeDate(2027, 1, 1), true},
                           Cas{EncodeDate(2026, 2, 28) + 0.99, false}}) {
        EXPECT_EQ(EstMajeurLe(naissance, cas.Jour), cas.Majeur) << cas.Jour.Valeur;
        EXPECT_EQ(EstMineurLe(naissance, cas.Jour), !cas.Majeur) << cas.Jour.Valeur;
    }
    // The birthday itself.
    EXPECT_TRUE(EstMajeurLe(EncodeDate(2008, 5, 10), EncodeDate(2026, 5, 10)));
    EXPECT_TRUE(EstMineurLe(EncodeDate(2008, 5, 10), EncodeDate(2026, 5, 9)));
    // No birth date: neither.
    EXPECT_FALSE(EstMajeurLe(TDateTime(0), EncodeDate(2026, 5, 9)));
    EXPECT_FALSE(EstMineurLe(TDateTime(0), EncodeDate(2026, 5, 9)));
}

TEST(Eleves, AgeSurLaDateDuJour) {
    auto base = CreerBaseXi<test::TBaseXiPersonnes>(0);
    TXiEleve& eleves = *base->XiEleve;
    const uint32_t leo = eleves.Ajouter(Eleve(eleves, "Petit", "Léo", EncodeDate(2008, 2, 29), "A1"));
    const uint32_t sans = eleves.Ajouter(Eleve(eleves, "Petit", "Max", TDateTime(0), "A2"));
    DefinirHorloge([] { return EncodeDate(2026, 2, 28) + 0.75; });
    EXPECT_FALSE(eleves.EstMajeur(leo));
    EXPECT_TRUE(eleves.EstMineur(leo));
    DefinirHorloge([] { return EncodeDate(2026, 3, 1); });
    EXPECT_TRUE(eleves.EstMajeur(leo));
    EXPECT_FALSE(eleves.EstMineur(leo));
    EXPECT_FALSE(eleves.EstMajeur(sans));
    EXPECT_FALSE(eleves.EstMineur(sans));
    EXPECT_FALSE(eleves.EstMajeur(999));
    EXPECT_FALSE(eleves.EstMineur(999));
    DefinirHorloge(nullptr);
}

TEST(Eleves, NouvelEleveEtIdentiteUnique) {
    auto base = CreerBaseXi<test::TBaseXiPersonnes>(0);
    base->ParametresConfiguration.SetIndicatifSMSDefaut(QStringLiteral("33"));
    TypeCopieUtilisateur copie;
    copie.NoOriginal = 5;
    copie.Nom = QStringLiteral("Martin");
    const uint32_t martin = base->XiCopieUtilisateur->Ajouter(copie);
    base->FConnecte = 5;
    TXiEleve& eleves = *base->XiEleve;

    TypeEleve nouveau;
    eleves.InitialiserArticle(nouveau);
    EXPECT_TRUE(nouveau.EstPublie);
    EXPECT_TRUE(nouveau.DestinataireEnvoiInfo);
    EXPECT_FALSE(nouveau.AvecReceptionSMS);
    EXPECT_EQ(nouveau.Proprietaire, martin);
    EXPECT_EQ(nouveau.Telephone.Portable.Indicatif, QStringLiteral("33"));

    const TDateTime naissance = EncodeDate(2005, 6, 1);
    const uint32_t a = eleves.Ajouter(Eleve(eleves, "Durand", "Zoé", naissance, "N1"));
    // Same name, other national number; same national number, other birth date: both accepted.
    const uint32_t b = eleves.Ajouter(Eleve(eleves, "Durand", "Zoé", naissance, "N2"));
    const uint32_t c = eleves.Ajouter(Eleve(eleves, "Durand", "Zoé", naissance + 1, "N1"));
    EXPECT_NE(b, 0u);
    EXPECT_NE(c, 0u);
    // The same identity, letter case aside, is refused.
    EXPECT_THROW(eleves.Ajouter(Eleve(eleves, "DURAND", "zoé", naissance, "N1")), EExceptionCreationImpossible);
    EXPECT_EQ(eleves.EleveDeIdentite("durand", "Zoé", naissance, "N1"), a);
    EXPECT_EQ(eleves.EleveDeIdentite("Durand", "Zoé", naissance, "N3"), 0u);
    EXPECT_EQ(eleves.ElevesDeProprietaire(martin), (TCardinalDynArray{a, b, c}));
}

TEST(Eleves, ReferencesEtRecherches) {
    auto base = CreerBaseXi<test::TBaseXiPersonnes>(0);
    TXiEleve& eleves = *base->XiEleve;
    TypeModaliteAdmission modalite;
    modalite.Libelle = QStringLiteral("Concours");
    const uint32_t concours = base->XiModaliteAdmission->Ajouter(modalite);
    TypeEleve eleve = Eleve(eleves, "Roux", "Ana", EncodeDate(2004, 1, 1), "R1");
    eleve.InfoAnnee.NumeroModaliteAdmission = concours;
    const uint32_t ana = eleves.Ajouter(eleve);
    EXPECT_EQ(eleves.ElevesDeModaliteAdmission(concours), TCardinalDynArray{ana});
    // A reference to nothing is refused, and a referenced admission mode cannot go.
    eleve = Eleve(eleves, "Roux", "Léa", EncodeDate(2004, 1, 1), "R2");
    eleve.InfoNaissance.Nationalite = 77;
    EXPECT_THROW(eleves.Ajouter(eleve), EExceptionReferencementInvalide);
    EXPECT_THROW(base->XiModaliteAdmission->Supprimer(concours), EOperationImpossibleCS);
    // A designation answers whether or not the student exists.
    EXPECT_EQ(TXiEleve::RessourceEx(4242), (TypeRessourceEx{TypeGenreRessourceEx::EleveEx, 4242}));
}

} // namespace
} // namespace eleves_test
} // namespace zv
