#include "application/session/utilisateurconnecte.h"

#include <memory>

namespace zv {

TGestionUtilisateurConnecte::TGestionUtilisateurConnecte(ITableUtilisateurs* ATable)
    : TImplemente(true), FTable(ATable) {}

uint32_t TGestionUtilisateurConnecte::GetNumeroUtilisateur() {
    if (!FTable || FIdentUtilisateur == 0)
        return 0;
    return FTable->NumeroDIdent(FIdentUtilisateur);
}

void TGestionUtilisateurConnecte::GetConnexion(uint32_t& AContexte1, uint32_t& AContexte2, uint32_t& AContexte3,
                                               TypeStatutConnexion& AAutorisation, bool& AParSubstitution,
                                               uint32_t& AIdentUtilisateur, uint32_t& AIdentSubstitue) {
    AContexte1 = FContexte1;
    AContexte2 = FContexte2;
    AContexte3 = FContexte3;
    AAutorisation = FAutorisation;
    AParSubstitution = FParSubstitution;
    AIdentUtilisateur = FIdentUtilisateur;
    AIdentSubstitue = FIdentSubstitue;
}

void TGestionUtilisateurConnecte::SetConnexion(uint32_t AContexte1, uint32_t AContexte2, uint32_t AContexte3,
                                               TypeStatutConnexion AAutorisation, bool AParSubstitution,
                                               uint32_t AIdentUtilisateur, uint32_t AIdentSubstitue) {
    FContexte1 = AContexte1;
    FContexte2 = AContexte2;
    FContexte3 = AContexte3;
    FAutorisation = AAutorisation;
    FParSubstitution = AParSubstitution;
    FIdentUtilisateur = AIdentUtilisateur;
    FIdentSubstitue = AIdentSubstitue;
    FModeAutorisation = uint8_t(AAutorisation) < uint8_t(TypeStatutConnexion::AutoriseConsult) ? 1 : 2;
    FLogin = {};
    TypeUtilisateurConnectable utilisateur;
    if (FTable && AIdentUtilisateur != 0) {
        const uint32_t numero = FTable->NumeroDIdent(AIdentUtilisateur);
        if (numero != 0 && FTable->LireUtilisateur(numero, utilisateur))
            FLogin = utilisateur.LoginUtilisateur;
    }
}

void TGestionUtilisateurConnecte::ConnecterSuperUtilisateur() {
    FContexte1 = FContexte2 = FContexte3 = 0;
    FParSubstitution = false;
    FIdentSubstitue = 0;
    FAutorisation = TypeStatutConnexion::AutoriseModif;
    FModeAutorisation = 1;
    FLogin = {};
    FIdentUtilisateur = 0;
    TypeUtilisateurConnectable utilisateur;
    if (FTable) {
        const uint32_t numero = FTable->NumeroSuperUtilisateur();
        if (numero != 0 && FTable->LireUtilisateur(numero, utilisateur)) {
            FIdentUtilisateur = utilisateur.Ident;
            FLogin = utilisateur.LoginUtilisateur;
        }
    }
}

void TGestionUtilisateurConnecte::Reinitialiser() {
    FContexte1 = FContexte2 = FContexte3 = 0;
    FParSubstitution = false;
    FIdentUtilisateur = 0;
    FIdentSubstitue = 0;
    FAutorisation = TypeStatutConnexion::NonAutorise;
    FLogin = {};
}

bool TGestionUtilisateurConnecte::EstSuperUtilisateur() {
    const uint32_t numero = GetNumeroUtilisateur();
    TypeUtilisateurConnectable utilisateur;
    return numero != 0 && FTable->LireUtilisateur(numero, utilisateur) &&
           utilisateur.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur;
}

bool TGestionUtilisateurConnecte::EstAdministrateurSur(uint32_t AServeur) {
    const uint32_t numero = GetNumeroUtilisateur();
    return numero != 0 && FTable->EstAdministrateurSurServeur(numero, AServeur);
}

bool TGestionUtilisateurConnecte::VerifierLogin(const TypeLoginChiffre& ALogin, const QString& AMotDePasse,
                                                uint8_t& ARaison, uint32_t& ANumero) {
    ANumero = FTable ? FTable->NumeroDeLogin(ALogin) : 0;
    TypeUtilisateurConnectable utilisateur;
    if (ANumero == 0 || !FTable->LireUtilisateur(ANumero, utilisateur)) {
        ARaison = CRaisonLoginInconnu;
        return false;
    }
    if (FTable->ComparerMotDePasse(utilisateur, AMotDePasse)) {
        ARaison = 0;
        return true;
    }
    ARaison = CRaisonMotDePasseIncorrect;
    return false;
}

// --- TModeAcces ---

namespace utilisateurconnecte {

struct TEtatModeAcces {
    TypeAcces FMode = TypeAcces::Modification;
    TypeAcces FPrecedent = TypeAcces::Modification;
    Ref<IInvocateurMultiple<TypeEvenementModeAcces>> FEvenement;
};

std::unique_ptr<TEtatModeAcces> GEtat;

TEtatModeAcces& Etat() {
    if (!GEtat) {
        GEtat = std::make_unique<TEtatModeAcces>();
        GEtat->FEvenement = TInvocateurMultiple::Creer<TypeEvenementModeAcces>();
        TClasseNonInstanciable::RecenserPourFinalisation<TModeAcces>();
    }
    return *GEtat;
}

} // namespace utilisateurconnecte

using utilisateurconnecte::Etat;

TypeAcces TModeAcces::ModeAcces() {
    return Etat().FMode;
}

void TModeAcces::DefinirModeAcces(bool AModification) {
    auto& etat = Etat();
    etat.FPrecedent = etat.FMode;
    etat.FMode = AModification ? TypeAcces::Modification : TypeAcces::Consultation;
    TypeEvenementModeAcces appel;
    const Ref<IInvocateurMultiple<TypeEvenementModeAcces>> evenement = etat.FEvenement;
    evenement->GetInvocateur(appel);
    appel();
}

void TModeAcces::RestaurerModeAcces() {
    auto& etat = Etat();
    etat.FMode = etat.FPrecedent;
}

IInvocateurMultiple<TypeEvenementModeAcces>* TModeAcces::EvenementModeAcces() {
    return Etat().FEvenement.get();
}

void TModeAcces::Finaliser() {
    utilisateurconnecte::GEtat.reset();
}

bool ConnecterUtilisateurSurServeur(IGestionUtilisateurConnecte* AGestion, ITableUtilisateurs* ATable,
                                    uint32_t ANumero, uint32_t AServeur) {
    TypeGenreAutorisation autorisation;
    if (!ATable->AutorisationSurServeur(ANumero, AServeur, autorisation))
        return false;
    const TypeStatutConnexion statut = autorisation == TypeGenreAutorisation::GA_Consult
                                           ? TypeStatutConnexion::AutoriseConsult
                                           : TypeStatutConnexion::AutoriseModif;
    TModeAcces::RestaurerModeAcces();
    TypeUtilisateurConnectable utilisateur;
    if (!ATable->LireUtilisateur(ANumero, utilisateur))
        return false;
    AGestion->SetConnexion(0, 0, 0, statut, false, utilisateur.Ident, 0);
    TModeAcces::DefinirModeAcces(statut == TypeStatutConnexion::AutoriseModif ||
                                 statut == TypeStatutConnexion::AutoriseModifRestreinte);
    return true;
}

} // namespace zv
