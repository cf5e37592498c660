#include "application/session/utilisateurconnecte.h"

#include "foundation/crypto/loginchiffre.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>
#include <QtCore/QList>

using namespace zv;

namespace utilisateurconnecte_test {

namespace {

constexpr uint32_t CServeur = 1;

// A users table in memory: record n is FUtilisateurs[n - 1]; each user's group authorisation on
// CServeur, none when absent.
class TTableEnMemoire : public TImplemente<TObjetInterfacable, ITableUtilisateurs> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TTableEnMemoire() : TImplemente(true) {}

    uint32_t Ajouter(uint32_t AIdent, const QString& ALogin, const QString& AMotDePasse,
                     TypeGenreUtilisateur AGenre = TypeGenreUtilisateur::GU_Standard) {
        TypeUtilisateurConnectable u;
        u.Ident = AIdent;
        u.GenreUtilisateur = AGenre;
        u.LoginUtilisateur.SetLoginEnClair(ALogin);
        u.MotDePasse = ChiffrerTexte(AMotDePasse);
        FUtilisateurs.append(u);
        return uint32_t(FUtilisateurs.size());
    }

    uint32_t NumeroDeLogin(const TypeLoginChiffre& ALogin) override {
        for (qsizetype i = 0; i < FUtilisateurs.size(); ++i)
            if (TypeLoginChiffre::Comparer(FUtilisateurs.at(i).LoginUtilisateur, ALogin) == 0)
                return uint32_t(i + 1);
        return 0;
    }
    bool LireUtilisateur(uint32_t ANumero, TypeUtilisateurConnectable& AUtilisateur) override {
        if (ANumero == 0 || ANumero > uint32_t(FUtilisateurs.size()))
            return false;
        AUtilisateur = FUtilisateurs.at(ANumero - 1);
        return true;
    }
    uint32_t NumeroDIdent(uint32_t AIdent) override {
        for (qsizetype i = 0; i < FUtilisateurs.size(); ++i)
            if (FUtilisateurs.at(i).Ident == AIdent)
                return uint32_t(i + 1);
        return 0;
    }
    uint32_t NumeroSuperUtilisateur() override { return FSuperUtilisateur; }
    bool EstAdministrateurSurServeur(uint32_t ANumero, uint32_t AServeur) override {
        TypeGenreAutorisation a;
        return AutorisationSurServeur(ANumero, AServeur, a) && a == TypeGenreAutorisation::GA_Admin;
    }
    bool AutorisationSurServeur(uint32_t ANumero, uint32_t AServeur, TypeGenreAutorisation& AAutorisation) override {
        if (AServeur != CServeur || !FGroupes.contains(ANumero))
            return false;
        AAutorisation = FGroupes.value(ANumero);
        return true;
    }
    bool ComparerMotDePasse(const TypeUtilisateurConnectable& AUtilisateur, const QString& AMotDePasse) override {
        QString clair;
        return DechiffrerTexte(AUtilisateur.MotDePasse, clair) && clair == AMotDePasse;
    }

    QList<TypeUtilisateurConnectable> FUtilisateurs;
    QHash<uint32_t, TypeGenreAutorisation> FGroupes;
    uint32_t FSuperUtilisateur = 0;
};

class UtilisateurConnecte : public ::testing::Test {
public:
    void SetUp() override {
        FSuperviseur = FTable->Ajouter(100, "SPR", "racine", TypeGenreUtilisateur::GU_SuperUtilisateur);
        FTable->FSuperUtilisateur = FSuperviseur;
        FTable->FGroupes.insert(FSuperviseur, TypeGenreAutorisation::GA_Admin);
        FLecteur = FTable->Ajouter(200, "lecteur", "secret");
        FTable->FGroupes.insert(FLecteur, TypeGenreAutorisation::GA_Consult);
        FRedacteur = FTable->Ajouter(300, "redacteur", "plume");
        FTable->FGroupes.insert(FRedacteur, TypeGenreAutorisation::GA_ModifRestreinte);
        FSansGroupe = FTable->Ajouter(400, "isole", "seul");
        TModeAcces::EvenementModeAcces()->Ajouter(Lier<&UtilisateurConnecte::SurChangement>(this));
    }
    void TearDown() override { TModeAcces::Finaliser(); }
    void SurChangement() { ++FEvenements; }

    Ref<TTableEnMemoire> FTable = Creer<TTableEnMemoire>();
    Ref<IGestionUtilisateurConnecte> FGestion = Creer<TGestionUtilisateurConnecte>(FTable.get());
    uint32_t FSuperviseur = 0, FLecteur = 0, FRedacteur = 0, FSansGroupe = 0;
    int FEvenements = 0;
};

} // namespace

// The group's authorisation on the server gives the status and the access mode; no group there
// refuses and changes nothing.
TEST_F(UtilisateurConnecte, ConnexionSelonLeGroupe) {
    struct TCas {
        uint32_t UtilisateurConnecte::*FUtilisateur;
        bool FConnecte;
        TypeStatutConnexion FStatut;
        TypeAcces FMode;
        uint32_t FIdent;
    };
    const TCas cas[] = {
        {&UtilisateurConnecte::FLecteur, true, TypeStatutConnexion::AutoriseConsult, TypeAcces::Consultation, 200},
        {&UtilisateurConnecte::FRedacteur, true, TypeStatutConnexion::AutoriseModif, TypeAcces::Modification, 300},
        {&UtilisateurConnecte::FSuperviseur, true, TypeStatutConnexion::AutoriseModif, TypeAcces::Modification, 100},
        {&UtilisateurConnecte::FSansGroupe, false, TypeStatutConnexion::NonAutorise, TypeAcces::Modification, 0},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.FIdent);
        FGestion->Reinitialiser();
        TModeAcces::Finaliser();
        TModeAcces::EvenementModeAcces()->Ajouter(Lier<&UtilisateurConnecte::SurChangement>(this));
        FEvenements = 0;
        EXPECT_EQ(ConnecterUtilisateurSurServeur(FGestion.get(), FTable.get(), this->*c.FUtilisateur, CServeur),
                  c.FConnecte);
        EXPECT_EQ(FGestion->GetAutorisation(), c.FStatut);
        EXPECT_EQ(TModeAcces::ModeAcces(), c.FMode);
        EXPECT_EQ(FGestion->GetIdentUtilisateur(), c.FIdent);
        EXPECT_EQ(FEvenements, c.FConnecte ? 1 : 0);
        if (c.FConnecte) {
            EXPECT_EQ(FGestion->GetNumeroUtilisateur(), this->*c.FUtilisateur);
            TypeLoginChiffre login;
            FGestion->GetLogin(login);
            EXPECT_TRUE(login.MemeValeurQue(FTable->FUtilisateurs.at(this->*c.FUtilisateur - 1).LoginUtilisateur));
        }
    }
    EXPECT_FALSE(ConnecterUtilisateurSurServeur(FGestion.get(), FTable.get(), FLecteur, CServeur + 1));
}

// The authorisation mode is 1 until a login, then follows the status each login gives; a refused
// login leaves it as it was.
TEST_F(UtilisateurConnecte, ModeAutorisationALaConnexion) {
    EXPECT_EQ(FGestion->GetModeAutorisation(), 1);
    ASSERT_TRUE(ConnecterUtilisateurSurServeur(FGestion.get(), FTable.get(), FLecteur, CServeur));
    EXPECT_EQ(FGestion->GetModeAutorisation(), 2);
    EXPECT_FALSE(ConnecterUtilisateurSurServeur(FGestion.get(), FTable.get(), FSansGroupe, CServeur));
    EXPECT_EQ(FGestion->GetModeAutorisation(), 2);
    ASSERT_TRUE(ConnecterUtilisateurSurServeur(FGestion.get(), FTable.get(), FRedacteur, CServeur));
    EXPECT_EQ(FGestion->GetModeAutorisation(), 1);
    FGestion->SetConnexion(0, 0, 0, TypeStatutConnexion::AutoriseModifRestreinte, false, 300, 0);
    EXPECT_EQ(FGestion->GetModeAutorisation(), 1);
    FGestion->SetConnexion(0, 0, 0, TypeStatutConnexion::DemandeModif, false, 300, 0);
    EXPECT_EQ(FGestion->GetModeAutorisation(), 2);
}

TEST_F(UtilisateurConnecte, VerifierLogin) {
    TypeLoginChiffre login;
    login.SetLoginEnClair("LECTEUR"); // logins compare without case
    uint8_t raison = 9;
    uint32_t numero = 9;
    EXPECT_TRUE(FGestion->VerifierLogin(login, "secret", raison, numero));
    EXPECT_EQ(raison, 0);
    EXPECT_EQ(numero, FLecteur);

    EXPECT_FALSE(FGestion->VerifierLogin(login, "Secret", raison, numero));
    EXPECT_EQ(raison, CRaisonMotDePasseIncorrect);
    EXPECT_EQ(numero, FLecteur);

    login.SetLoginEnClair("inconnu");
    EXPECT_FALSE(FGestion->VerifierLogin(login, "secret", raison, numero));
    EXPECT_EQ(raison, CRaisonLoginInconnu);
    EXPECT_EQ(numero, 0u);
}

TEST_F(UtilisateurConnecte, SuperUtilisateurSubstitutionEtReinitialisation) {
    FGestion->ConnecterSuperUtilisateur();
    EXPECT_EQ(FGestion->GetIdentUtilisateur(), 100u);
    EXPECT_EQ(FGestion->GetAutorisation(), TypeStatutConnexion::AutoriseModif);
    EXPECT_TRUE(FGestion->EstSuperUtilisateur());
    EXPECT_TRUE(FGestion->EstAdministrateurSur(CServeur));

    FGestion->SetConnexion(1, 2, 3, TypeStatutConnexion::AutoriseConsult, true, 200, 300);
    EXPECT_EQ(FGestion->GetIdentEffectif(), 300u);
    EXPECT_FALSE(FGestion->EstSuperUtilisateur());
    FGestion->SetConnexion(1, 2, 3, TypeStatutConnexion::AutoriseConsult, false, 200, 300);
    EXPECT_EQ(FGestion->GetIdentEffectif(), 200u);

    // An Ident the table lacks keeps the values and leaves the login empty.
    FGestion->SetConnexion(0, 0, 0, TypeStatutConnexion::AutoriseModif, false, 999, 0);
    TypeLoginChiffre login;
    FGestion->GetLogin(login);
    EXPECT_TRUE(login.FValeurChiffree.empty());
    EXPECT_EQ(FGestion->GetIdentUtilisateur(), 999u);
    EXPECT_EQ(FGestion->GetNumeroUtilisateur(), 0u);

    FGestion->Reinitialiser();
    EXPECT_EQ(FGestion->GetAutorisation(), TypeStatutConnexion::NonAutorise);
    EXPECT_EQ(FGestion->GetNumeroUtilisateur(), 0u);
    EXPECT_FALSE(FGestion->EstSuperUtilisateur());
    EXPECT_FALSE(FGestion->EstAdministrateurSur(CServeur));

    FTable->FSuperUtilisateur = 0;
    FGestion->ConnecterSuperUtilisateur();
    EXPECT_EQ(FGestion->GetIdentUtilisateur(), 0u);
}

TEST_F(UtilisateurConnecte, RestaurerModeAccesSansEvenement) {
    EXPECT_EQ(TModeAcces::ModeAcces(), TypeAcces::Modification);
    TModeAcces::DefinirModeAcces(false);
    EXPECT_EQ(TModeAcces::ModeAcces(), TypeAcces::Consultation);
    TModeAcces::RestaurerModeAcces();
    EXPECT_EQ(TModeAcces::ModeAcces(), TypeAcces::Modification);
    EXPECT_EQ(FEvenements, 1);
}

} // namespace utilisateurconnecte_test
