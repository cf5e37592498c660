// The grading module service: modules of a promotion at contiguous positions, moves parking the
// displaced module, period links, ECTS bounds, deletion closing the gap, and rights 66 and 70.

#include "services/servicemodulenotation.h"

#include "foundation/core/testsupport.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/modulesnotation.h"
#include "model/links/partitions.h"
#include "model/parameters/note.h"
#include "model/resources/ressources.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicemodulenotation_test {
namespace {

using test::MessageDe;
using G = TypeGenreRessource;
constexpr auto Annuler = TypeOptionOperationTableau::OOT_AnnulerSiErreur;
constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

class ServiceModuleNotation : public ::testing::Test {
protected:
    void SetUp() override {
        FUtilisateurs.FConnecte->ConnecterSuperUtilisateur();
        CreerService<TServiceModuleNotation>(&FBase.FProxies, nullptr, &Xi());
        FModules = FBase.FProxies.GetService<IServiceModuleNotation>();
    }
    TBaseXiZV& Xi() { return FBase.Xi(); }
    uint32_t Module(const QString& ALibelle, uint32_t ARessource = 0) {
        uint32_t numero = 0;
        FModules->Creer(ALibelle, ARessource != 0 ? ARessource : FClasse, numero);
        return numero;
    }
    // "label:position" of the promotion's modules, by position.
    QStringList Positions(uint32_t APromotion) {
        QMap<uint32_t, QString> parPosition;
        for (const uint32_t m : Xi().XiModuleNotation->ModulesNotationDeRessource(APromotion))
            parPosition.insert(Xi().XiModuleNotation->OrdreDeModule(m), Xi().XiModuleNotation->LibelleDeModule(m));
        QStringList liste;
        for (auto it = parPosition.begin(); it != parPosition.end(); ++it)
            liste << QStringLiteral("%1:%2").arg(it.value()).arg(it.key());
        return liste;
    }
    uint32_t Periode(const QString& ALibelle) {
        TypePeriodeNotation periode;
        Xi().XiPeriodeNotation->InitialiserArticle(periode);
        periode.Libelle = ALibelle;
        return Xi().XiPeriodeNotation->Ajouter(periode);
    }

    test::TUtilisateursEssai FUtilisateurs;
    test::TBaseServicesEssai FBase;
    Ref<IServiceModuleNotation> FModules;
    const uint32_t FClasse = FBase.AjouterRessource(G::Classe, QStringLiteral("1A"));
};

TEST_F(ServiceModuleNotation, AModuleOfATDGroupBelongsToItsPromotionAndGoesLast) {
    const uint32_t td = FBase.AjouterRessource(G::TD, QStringLiteral("G1"));
    const uint32_t partition = Xi().XiPartition->Ajouter(TypePartition{0, QStringLiteral("P"), FClasse, 0});
    Xi().XiRelationRessourcePartition->Ajouter(TypeRelationRessourcePartition{0, td, partition});
    const uint32_t p = Periode(QStringLiteral("Période d'essai"));
    Xi().XiRelationRessourcePeriodeNotation->Ajouter(TypeRelationRessourcePeriodeNotation{0, td, p});
    Module(QStringLiteral("Sciences"));
    const uint32_t m = Module(QStringLiteral("Langues"), td);
    EXPECT_EQ(Xi().XiModuleNotation->RessourceDeModuleNotation(m), FClasse);
    EXPECT_EQ(Xi().XiModuleNotation->OrdreDeModule(m), 1u);
    EXPECT_EQ(Xi().XiRelationPeriodeNotationModuleNotation->PeriodesDeModule(m), TCardinalDynArray{p});

    const int32_t avant = Xi().XiModuleNotation->NbArticles();
    EXPECT_EQ(MessageDe([&] { Module(QString()); }), QStringLiteral("Cet article existe déjà"));
    const uint32_t professeur = FBase.AjouterRessource(G::Professeur, QStringLiteral("Dupont"));
    EXPECT_EQ(MessageDe([&] { Module(QStringLiteral("Autre"), professeur); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Xi().XiModuleNotation->NbArticles(), avant);
}

TEST_F(ServiceModuleNotation, MovesKeepPositionsContiguousAndDeletionClosesTheGap) {
    const uint32_t a = Module(QStringLiteral("A"));
    const uint32_t b = Module(QStringLiteral("B"));
    Module(QStringLiteral("C"));
    const uint32_t d = Module(QStringLiteral("D"));
    FModules->ModifierOrdre(a, 3);
    EXPECT_EQ(Positions(FClasse), (QStringList{"B:0", "C:1", "D:2", "A:3"}));
    FModules->ModifierOrdre(a, 0);
    EXPECT_EQ(Positions(FClasse), (QStringList{"A:0", "B:1", "C:2", "D:3"}));
    FModules->ModifierOrdre(d, 1);
    EXPECT_EQ(Positions(FClasse), (QStringList{"A:0", "D:1", "B:2", "C:3"}));
    FModules->ModifierOrdre(d, 1); // where it is: nothing
    EXPECT_EQ(MessageDe([&] { FModules->ModifierOrdre(a, 4); }), QStringLiteral("Modification impossible"));
    EXPECT_EQ(Positions(FClasse), (QStringList{"A:0", "D:1", "B:2", "C:3"}));

    const uint32_t p = Periode(QStringLiteral("Période d'essai"));
    const uint32_t un[] = {d};
    const uint32_t periodes[] = {p};
    FModules->AjouterPeriodesNotation(un, periodes, Annuler);
    FModules->AjouterPeriodesNotation(un, periodes, Annuler); // already linked: nothing more
    EXPECT_EQ(Xi().XiRelationPeriodeNotationModuleNotation->RelationsDeModule(d).size(), 1);
    const uint32_t deux[] = {d, b};
    EXPECT_FALSE(FModules->Supprimer(deux, Annuler));
    EXPECT_EQ(Positions(FClasse), (QStringList{"A:0", "C:1"}));
    EXPECT_TRUE(Xi().XiRelationPeriodeNotationModuleNotation->RelationsDeModule(d).isEmpty());
}

TEST_F(ServiceModuleNotation, EctsBoundsRoundingAndRights) {
    const uint32_t m = Module(QStringLiteral("A"));
    const uint32_t un[] = {m};
    struct Cas {
        int32_t Credits;
        bool Accepte;
    };
    for (const Cas c : {Cas{500, true}, Cas{501, false}, Cas{0, true}}) {
        const Ref<IResultat> r = FModules->ModifierNombrePointECTS(un, c.Credits, Continuer);
        EXPECT_EQ(!r, c.Accepte) << c.Credits;
    }
    EXPECT_EQ(Xi().XiModuleNotation->NombrePointsECTSDeModule(m), 0);
    EXPECT_FALSE(FModules->ModifierMoyenneSeuilECTS(un, NoteReservee(-2), Continuer));
    EXPECT_EQ(Xi().XiModuleNotation->MoyenneSeuilECTSDeModule(m), 0xFFFEu);
    EXPECT_TRUE(FModules->ModifierMoyenneSeuilECTS(un, NoteReservee(-1), Continuer));
    EXPECT_FALSE(FModules->ModifierMoyenneSeuilECTS(un, NoteDeDecimal(10), Continuer));
    EXPECT_EQ(Xi().XiModuleNotation->MoyenneSeuilECTSDeModule(m), NoteDeDecimal(10));

    const uint32_t p = Periode(QStringLiteral("Période d'essai"));
    EXPECT_TRUE(FModules->ModifierArrondiEleveDePeriodeNotation(un, p, TypeArrondiNote::PointSuperieur, Continuer)); // no link yet
    const uint32_t periodes[] = {p};
    FModules->AjouterPeriodesNotation(un, periodes, Annuler);
    FModules->ModifierArrondiGeneralDePeriodeNotation(un, p, TypeArrondiNote::DemiPointLePlusProche, Annuler);
    const uint32_t lien = Xi().XiRelationPeriodeNotationModuleNotation->RelationDe(p, m);
    EXPECT_EQ(Xi().XiRelationPeriodeNotationModuleNotation->ArticleExistant(lien).ArrondiGeneral, TypeArrondiNote::DemiPointLePlusProche);

    // Right 70 alone: coefficient and rounding, not the label, the order nor ECTS values.
    const QString droits = QStringLiteral("Droits insuffisants");
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Moyennes"), TypeGenreAutorisation::GA_Modif, {70}));
    FModules->ModifierCoefficient(un, NoteDeDecimal(2), Annuler);
    EXPECT_EQ(Xi().XiModuleNotation->CoefficientDeModule(m), NoteDeDecimal(2));
    EXPECT_EQ(MessageDe([&] { FModules->ModifierLibelle(m, QStringLiteral("B")); }), droits);
    EXPECT_EQ(MessageDe([&] { FModules->ModifierNombrePointECTS(un, 5, Annuler); }), droits);
    EXPECT_ANY_THROW(FModules->Supprimer(un, Annuler));
    EXPECT_TRUE(Xi().XiModuleNotation->Existe(m));
    EXPECT_EQ(Xi().XiModuleNotation->LibelleDeModule(m), QStringLiteral("A"));
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Modules"), TypeGenreAutorisation::GA_Modif, {66}));
    EXPECT_EQ(MessageDe([&] { FModules->ModifierCoefficient(un, NoteDeDecimal(3), Annuler); }), droits);
    FModules->ModifierLibelle(m, QStringLiteral("B"));
    EXPECT_EQ(Xi().XiModuleNotation->LibelleDeModule(m), QStringLiteral("B"));
}

} // namespace
} // namespace servicemodulenotation_test
} // namespace zv
