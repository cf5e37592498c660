#include "model/users/autorisationprofesseur.h"

#include "model/initialisation.h"
#include "records/database/basexi.h"

#include <gtest/gtest.h>

namespace zv {
namespace autorisationprofesseur_test {
namespace {

class TBaseXiProfils : public TBaseXi {
    ZV_CLASSE(TBaseXiProfils, TBaseXi)
public:
    using TBaseXi::TBaseXi;
    TXiAutorisationProfesseur* Xi = nullptr;

protected:
    void DeclarerTables() override { Xi = AjouterTable(CreerObjet<TXiAutorisationProfesseur>()); }
};

uint32_t AjouterProfil(TXiAutorisationProfesseur& AXi, const QString& ALibelle,
                       TypeOrigineCreationAutorisationProfesseur AOrigine) {
    TypeAutorisationProfesseur p;
    AXi.InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.OrigineCreation = AOrigine;
    return AXi.Ajouter(p);
}

TEST(AutorisationProfesseur, UnNouveauProfilNAccordeQueLeWeb) {
    InitialiserModele();
    std::unique_ptr<TBaseXiProfils> base = CreerBaseXi<TBaseXiProfils>(0);
    TypeAutorisationProfesseur p;
    base->Xi->InitialiserArticle(p);
    EXPECT_EQ(p.OrigineCreation, TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur);
    EXPECT_EQ(p.Autorisations[size_t(TypeModeConnectionProfesseur::MCP_ZV)], TypeRubriqueAutorisationProfesseur{});
    const TypeRubriqueAutorisationProfesseur& net = p.Autorisations[size_t(TypeModeConnectionProfesseur::MCP_Net)];
    EXPECT_FALSE(net.Cours.AutoriserCreationCours);
    EXPECT_TRUE(net.Cours.AutoriserSaisieOraux);
    EXPECT_EQ(net.Cours.LimiterSaisieIndisponibilitesNombreSemaines, 2u);
    EXPECT_EQ(net.Contenu.TailleMaxPieceJointe, 10u);
    EXPECT_FALSE(net.Notation.ModifierCoefficientServices);
    EXPECT_TRUE(net.Notation.ModifierParametresCalculMoyenne);
    EXPECT_TRUE(net.Notation.ConsulterSuivPluriannuel);
    EXPECT_EQ(net.Absence.NombreLimiteJoursPrecedents, 3u);
    EXPECT_TRUE(net.Absence.AutoriserSaisieSurAbsenceSecretaire);
    EXPECT_FALSE(net.Autre.QRXEtRecapProfesseurs);
    EXPECT_TRUE(net.Autre.AccederLimiteClassesElevesConcernes);
    EXPECT_FALSE(net.Autre.AccederLimiteProfesseurDuCoordinateur);
}

TEST(AutorisationProfesseur, LeProfilPredefiniEstUniqueEtProtege) {
    InitialiserModele();
    std::unique_ptr<TBaseXiProfils> base = CreerBaseXi<TBaseXiProfils>(0);
    TXiAutorisationProfesseur& xi = *base->Xi;
    using O = TypeOrigineCreationAutorisationProfesseur;
    const uint32_t predefini = AjouterProfil(xi, QStringLiteral("Profil prédéfini"), O::OCAPr_Pre_Profil1);
    const uint32_t a = AjouterProfil(xi, "A", O::OCAPr_Utilisateur);
    AjouterProfil(xi, "B", O::OCAPr_Utilisateur);
    EXPECT_THROW(AjouterProfil(xi, "Autre", O::OCAPr_Pre_Profil1), Exception);
    EXPECT_THROW(AjouterProfil(xi, "a", O::OCAPr_Utilisateur), Exception);
    EXPECT_EQ(xi.ProfilPredefini(), predefini);
    EXPECT_EQ(xi.ProfilDeOrigine(O::OCAPr_Utilisateur), 0u);
    EXPECT_EQ(xi.ProfilParLibelle("A"), a);
    EXPECT_EQ(xi.LibelleDeProfil(predefini), QStringLiteral("Profil prédéfini"));
    EXPECT_EQ(xi.LibelleDeProfil(99), "");
    EXPECT_FALSE(xi.EstModifiable(predefini));
    EXPECT_FALSE(xi.EstSupprimable(predefini));
    EXPECT_FALSE(xi.EstSupprimable(99));
    EXPECT_TRUE(xi.EstModifiable(a));
    EXPECT_TRUE(xi.EstSupprimable(a));
    EXPECT_EQ(LibelleOrigineCreationAutorisationProfesseur(O::OCAPr_Pre_Profil1), QStringLiteral("Prédéfini"));
    EXPECT_EQ(LibelleOrigineCreationAutorisationProfesseur(O(7)), "");
}

TEST(AutorisationProfesseur, UnProfilAvant12_0_1AccordeLesAbsencesDuSecretariat) {
    TypeModeAutorisationProfesseur_Avant12_0_1 ancien{};
    ancien[0].Absence.NombreLimiteJoursPrecedents = 5;
    ancien[0].Cours.AutoriserCreationCours = true;
    ancien[1].Autre.SallesLibres = true;
    const TypeModeAutorisationProfesseur actuel = ConvertirModeAutorisationProfesseur(ancien);
    for (const TypeRubriqueAutorisationProfesseur& r : actuel)
        EXPECT_TRUE(r.Absence.AutoriserSaisieSurAbsenceSecretaire);
    EXPECT_EQ(actuel[0].Absence.NombreLimiteJoursPrecedents, 5u);
    EXPECT_TRUE(actuel[0].Cours.AutoriserCreationCours);
    EXPECT_TRUE(actuel[1].Autre.SallesLibres);
    EXPECT_FALSE(actuel[1].Cours.AutoriserCreationCours);
}

} // namespace
} // namespace autorisationprofesseur_test
} // namespace zv
