// The report-card and transcript layout services: labels, the default flag moved only by
// designating another layout, the field rules of the array operations, their loops without a
// surrounding transaction, and right 72.

#include "services/servicemaquettes.h"

#include "foundation/core/testsupport.h"
#include "model/documents/entetes.h"
#include "services/testsupportservices.h"

#include <gtest/gtest.h>

namespace zv {
namespace servicemaquettes_test {
namespace {

using O = TypeOptionsVieScolairePourReleveEtBulletin;

class ServiceMaquettes : public ::testing::Test {
protected:
    ServiceMaquettes() {
        FAvecDroit = FUtilisateurs.AjouterGroupe(QStringLiteral("Maquettes"), TypeGenreAutorisation::GA_Modif, {72});
        FUtilisateurs.Connecter(FAvecDroit);
        CreerService<TServiceMaquetteBulletin>(&FBase.FProxies, nullptr, &FBase.Xi());
        CreerService<TServiceMaquetteReleve>(&FBase.FProxies, nullptr, &FBase.Xi());
        TypeEnteteCP entete;
        FBase.Xi().XiEntete->InitialiserArticle(entete);
        entete.Libelle = QStringLiteral("Principal");
        FEntete = FBase.Xi().XiEntete->Ajouter(entete);
        // New layouts name the principal letterhead.
        FBase.Xi().XiEntete->SetNumeroEntetePrincipal(FEntete);
        TypeSignatureCP signature;
        signature.Libelle = QStringLiteral("Directeur");
        FSignature = FBase.Xi().XiSignature->Ajouter(signature);
    }
    Ref<IServiceMaquetteBulletin> Bulletins() { return FBase.FProxies.GetService<IServiceMaquetteBulletin>(); }
    Ref<IServiceMaquetteReleve> Releves() { return FBase.FProxies.GetService<IServiceMaquetteReleve>(); }
    TXiMaquetteBulletin& Table() { return *FBase.Xi().XiMaquetteBulletin; }
    const TypeMaquetteBulletin& Maquette(uint32_t ANumero) { return Table().ArticleExistant(ANumero); }
    uint32_t Creer(const QString& ALibelle) {
        uint32_t numero = 0;
        Bulletins()->Creer(ALibelle, numero);
        return numero;
    }
    static int32_t Echecs(const Ref<IResultat>& AResultat) {
        const Ref<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(AResultat);
        return tableau ? tableau->GetNombreEchecs() : 0;
    }

    test::TBaseServicesEssai FBase;
    test::TUtilisateursEssai FUtilisateurs;
    uint32_t FAvecDroit = 0;
    uint32_t FEntete = 0;
    uint32_t FSignature = 0;
};

} // namespace

TEST_F(ServiceMaquettes, Libelles) {
    const QString long60 = QStringLiteral("  Bulletin ") + QString(47, QLatin1Char('x')) + QStringLiteral("yy");
    ASSERT_EQ(long60.size(), 60);
    const uint32_t n = Creer(long60);
    EXPECT_EQ(Maquette(n).Libelle, long60.left(50).trimmed());
    uint32_t vide = 0;
    EXPECT_EQ(test::MessageDe([&] { Bulletins()->Creer(QStringLiteral("   "), vide); }),
              QStringLiteral("Cet article existe déjà"));
    EXPECT_EQ(vide, 0u);
    EXPECT_EQ(test::MessageDe([&] { Bulletins()->ModifierLibelle(n, QStringLiteral(" ")); }),
              QStringLiteral("Modification impossible"));
    EXPECT_EQ(Maquette(n).Libelle, long60.left(50).trimmed());
    Bulletins()->ModifierLibelle(n, QStringLiteral(" Semestre "));
    EXPECT_EQ(Maquette(n).Libelle, QStringLiteral("Semestre"));
    EXPECT_EQ(test::MessageDe([&] { Bulletins()->ModifierLibelle(999, QStringLiteral("X")); }),
              QStringLiteral("Article inexistant"));
}

TEST_F(ServiceMaquettes, LeDefautNeSeRetireQuEnDesignantUnAutre) {
    const uint32_t a = Creer(QStringLiteral("A"));
    const uint32_t b = Creer(QStringLiteral("B"));
    Bulletins()->ModifierEstParDefaut(a);
    EXPECT_EQ(Table().MaquetteParDefaut(), a);
    EXPECT_EQ(test::MessageDe([&] { Bulletins()->ModifierEstParDefaut(a); }),
              QStringLiteral("Pour modifier la maquette par défaut, vous devez désigner la nouvelle."));
    EXPECT_TRUE(Maquette(a).EstParDefaut);
    EXPECT_FALSE(Maquette(b).EstParDefaut);
    Bulletins()->ModifierEstParDefaut(b);
    EXPECT_FALSE(Maquette(a).EstParDefaut);
    EXPECT_TRUE(Maquette(b).EstParDefaut);
}

TEST_F(ServiceMaquettes, ReglesDesChamps) {
    const uint32_t a = Creer(QStringLiteral("A"));
    const uint32_t b = Creer(QStringLiteral("B"));
    const uint32_t deux[] = {a, b};
    EXPECT_EQ(Bulletins()->ModifierTitreTableau(deux, QString(41, QLatin1Char('t')), OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(Maquette(b).Titre.size(), 40);
    Bulletins()->ModifierTitreTableau(deux, QString(), OOT_ContinuerSiErreur);
    EXPECT_TRUE(Maquette(a).Titre.isEmpty());
    Bulletins()->ModifierLibelleCorrectionTableau(deux, QStringLiteral(" Correction "), OOT_ContinuerSiErreur);
    EXPECT_EQ(Bulletins()->ModifierLibelleCorrectionTableau(deux, QStringLiteral("   "), OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(Maquette(a).LibelleCorrection, QStringLiteral(" Correction "));

    // Without absences, missed compulsory hours are not printed.
    const TypeEnsembleOptionVieScolairePourReleveEtBulletin toutes{
        O::TOVSRB_AfficherAbsencesJustifiees, O::TOVSRB_AfficherAbsencesInjustifiees,
        O::TOVSRB_AfficherHeuresCoursObligatoireManques};
    Bulletins()->AjouterOptionsAffichageVieScolaireTableau(deux, toutes, OOT_ContinuerSiErreur);
    Bulletins()->EnleverOptionsAffichageVieScolaireTableau(deux, {O::TOVSRB_AfficherAbsencesJustifiees},
                                                           OOT_ContinuerSiErreur);
    EXPECT_TRUE(Maquette(a).OptionsAffichageVieScolaire.Contient(O::TOVSRB_AfficherHeuresCoursObligatoireManques));
    Bulletins()->EnleverOptionsAffichageVieScolaireTableau(deux, {O::TOVSRB_AfficherAbsencesInjustifiees},
                                                           OOT_ContinuerSiErreur);
    EXPECT_EQ(Maquette(a).OptionsAffichageVieScolaire, TypeEnsembleOptionVieScolairePourReleveEtBulletin{});
    Bulletins()->AjouterOptionsAffichageVieScolaireTableau(deux, {O::TOVSRB_AfficherHeuresCoursObligatoireManques},
                                                           OOT_ContinuerSiErreur);
    EXPECT_EQ(Maquette(b).OptionsAffichageVieScolaire, TypeEnsembleOptionVieScolairePourReleveEtBulletin{});

    // A letterhead must exist, 0 included; a signature may be 0.
    const Ref<IResultat> entetes = Bulletins()->ModifierNumeroEnteteTableau(deux, 0, OOT_ContinuerSiErreur);
    EXPECT_EQ(Echecs(entetes), 2);
    EXPECT_EQ(Maquette(a).NumeroEntete, FEntete);
    Bulletins()->ModifierNumeroSignatureTableau(deux, FSignature, OOT_ContinuerSiErreur);
    EXPECT_EQ(Maquette(b).NumeroSignature, FSignature);
    EXPECT_EQ(Echecs(Bulletins()->ModifierNumeroSignatureTableau(deux, 999, OOT_ContinuerSiErreur)), 2);
    EXPECT_EQ(Bulletins()->ModifierNumeroSignatureTableau(deux, 0, OOT_ContinuerSiErreur), nullptr);
    EXPECT_EQ(Maquette(b).NumeroSignature, 0u);
}

// Each deletion has its own transaction: under OOT_AnnulerSiErreur the layouts deleted before the
// failure stay deleted.
TEST_F(ServiceMaquettes, SuppressionsSansTransactionDEnsemble) {
    const uint32_t defaut = Creer(QStringLiteral("Défaut"));
    Bulletins()->ModifierEstParDefaut(defaut);
    uint32_t a = Creer(QStringLiteral("A"));
    uint32_t b = Creer(QStringLiteral("B"));
    const uint32_t premier[] = {a, defaut, b};
    const Ref<IResultat> resultat = Bulletins()->SupprimerTableau(premier, OOT_ContinuerSiErreur);
    EXPECT_EQ(Echecs(resultat), 1);
    EXPECT_FALSE(Table().Existe(a) || Table().Existe(b));
    EXPECT_TRUE(Table().Existe(defaut));

    a = Creer(QStringLiteral("A"));
    b = Creer(QStringLiteral("B"));
    const uint32_t second[] = {a, defaut, b};
    EXPECT_THROW(Bulletins()->SupprimerTableau(second, OOT_AnnulerSiErreur), EResultat);
    EXPECT_FALSE(Table().Existe(a));
    EXPECT_TRUE(Table().Existe(defaut) && Table().Existe(b));
}

TEST_F(ServiceMaquettes, SansLeDroit72RienNeChange) {
    const uint32_t a = Creer(QStringLiteral("A"));
    FUtilisateurs.Connecter(FUtilisateurs.AjouterGroupe(QStringLiteral("Sans"), TypeGenreAutorisation::GA_Modif, {}));
    const QString refus = QStringLiteral("Droits insuffisants");
    uint32_t numero = 0;
    EXPECT_EQ(test::MessageDe([&] { Bulletins()->Creer(QStringLiteral("B"), numero); }), refus);
    EXPECT_EQ(test::MessageDe([&] { Bulletins()->ModifierEstParDefaut(a); }), refus);
    const uint32_t une[] = {a};
    EXPECT_EQ(Echecs(Bulletins()->ModifierTitreTableau(une, QStringLiteral("T"), OOT_ContinuerSiErreur)), 1);
    EXPECT_EQ(Echecs(Bulletins()->SupprimerTableau(une, OOT_ContinuerSiErreur)), 1);
    EXPECT_EQ(Table().NbArticles(), 1);
    EXPECT_TRUE(Maquette(a).Titre != QStringLiteral("T"));
    EXPECT_FALSE(Maquette(a).EstParDefaut);
}

// The transcript service follows the same rules on its own table, with the assignment options.
TEST_F(ServiceMaquettes, Releves) {
    uint32_t a = 0;
    Releves()->Creer(QStringLiteral("Relevé"), a);
    TXiMaquetteReleve& table = *FBase.Xi().XiMaquetteReleve;
    EXPECT_EQ(table.ArticleExistant(a).NumeroEntete, FEntete);
    const uint32_t une[] = {a};
    Releves()->AjouterOptionsAffichageDevoirsTableau(
        une, {TypeOptionsDevoirsPourReleve::TODR_AfficherDateDevoir, TypeOptionsDevoirsPourReleve::TODR_AfficherMoyenneClasse},
        OOT_ContinuerSiErreur);
    Releves()->EnleverOptionsAffichageDevoirsTableau(une, {TypeOptionsDevoirsPourReleve::TODR_AfficherMoyenneClasse},
                                                     OOT_ContinuerSiErreur);
    const TypeEnsembleOptionDevoirsPourReleve devoirs = table.ArticleExistant(a).OptionsAffichageDevoirs;
    EXPECT_TRUE(devoirs.Contient(TypeOptionsDevoirsPourReleve::TODR_AfficherDateDevoir));
    EXPECT_FALSE(devoirs.Contient(TypeOptionsDevoirsPourReleve::TODR_AfficherMoyenneClasse));
    Releves()->ModifierEstParDefaut(a);
    EXPECT_EQ(table.MaquetteParDefaut(), a);
    EXPECT_EQ(Table().MaquetteParDefaut(), 0u);
    EXPECT_FALSE(test::MessageDe([&] { Releves()->ModifierEstParDefaut(a); }).isEmpty());
}

} // namespace servicemaquettes_test
} // namespace zv
