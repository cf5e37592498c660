#include "services/droitsfonctionnels.h"

#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "model/base/basexizv.h"
#include "model/courses/protectionscours.h"
#include "model/resources/ressources.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"

#include <array>
#include <bitset>

namespace zv {

namespace droitsfonctionnels {

using TypeEnsemble = std::bitset<256>;

constexpr std::array<uint8_t, CNombreDroitsFonctionnels> CElements{
    1,  2,  3,  4,  5,  100, 102, 101, 50, 51, 52, 53, 6,  7,  8,  9,   10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
    21, 22, 23, 24, 25, 26,  27,  33,  28, 103, 55, 30, 31, 32, 56, 57,  58, 59, 34, 35, 42, 67, 60, 68, 61, 62, 63,
    64, 65, 54, 36, 37, 38,  39,  40,  66, 41,  69, 43, 44, 45, 46, 153, 47, 70, 48, 49, 71, 72, 151, 73, 152, 74, 154};

TypeEnsemble Plages(std::initializer_list<std::pair<int, int>> APlages) {
    TypeEnsemble ensemble;
    for (const auto& [premier, dernier] : APlages)
        for (int e = premier; e <= dernier; ++e)
            ensemble.set(size_t(e));
    return ensemble;
}

TypeEnsemble EnsembleStocke(const std::vector<uint8_t>& AOctets) {
    TypeEnsemble ensemble;
    for (size_t e = 0; e < 256 && e / 8 < AOctets.size(); ++e)
        if (AOctets[e / 8] >> (e % 8) & 1u)
            ensemble.set(e);
    return ensemble;
}

// A set written before element 54 existed gets the rights later versions split out of others.
void Completer(TypeEnsemble& AEnsemble) {
    if (AEnsemble.test(54))
        return;
    AEnsemble |= Plages({{6, 23}, {26, 26}, {30, 32}, {54, 54}, {103, 103}});
    if (AEnsemble.test(1)) {
        AEnsemble.set(27);
        AEnsemble.set(33);
    }
    if (AEnsemble.test(2)) {
        AEnsemble.set(24);
        AEnsemble.set(25);
    }
}

// The connected user in the users base, with his group on the current data server.
struct TUtilisateurCourant {
    uint32_t FNumero = 0;
    const TypeGroupeUtilisateurs* FGroupe = nullptr;
    uint32_t FNumeroGroupe = 0;
    bool FSuperUtilisateur = false;
    bool FConsultation = false; // connected for consultation
};

// False when nobody is connected or the user's record cannot be read.
bool LireUtilisateurCourant(TUtilisateurCourant& AUtilisateur) {
    Ref<IGestionUtilisateurConnecte> connecte;
    TSingletonDictionnaireExtensions::TryGet(connecte);
    TBaseXiUTI* base = BaseUtilisateursCourante();
    if (!connecte || !base || connecte->GetIdentUtilisateur() == 0)
        return false;
    AUtilisateur.FNumero = base->XiUtilisateur->NumeroDepuisIdent(connecte->GetIdentUtilisateur());
    const TypeUtilisateur* fiche = base->XiUtilisateur->Donnees(AUtilisateur.FNumero);
    if (!fiche)
        return false;
    AUtilisateur.FConsultation = connecte->GetAutorisation() == TypeStatutConnexion::AutoriseConsult;
    AUtilisateur.FSuperUtilisateur = TXiUtilisateur::EstSuperUtilisateur(*fiche);
    AUtilisateur.FNumeroGroupe = base->XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(
        AUtilisateur.FNumero, base->XiServeurDonnees->ServeurCourant);
    AUtilisateur.FGroupe = base->XiGroupeUtilisateurs->Donnees(AUtilisateur.FNumeroGroupe);
    return true;
}

bool EstAdministrateur(const TUtilisateurCourant& AUtilisateur) {
    return AUtilisateur.FSuperUtilisateur ||
           (AUtilisateur.FGroupe && AUtilisateur.FGroupe->Autorisations == TypeGenreAutorisation::GA_Admin);
}

// The stored set of the connected user's rights; AToutes when every right is granted.
bool EnsembleUtilisateurCourant(TypeEnsemble& AEnsemble, bool& AToutes) {
    AToutes = false;
    TUtilisateurCourant utilisateur;
    if (!LireUtilisateurCourant(utilisateur) || utilisateur.FConsultation)
        return false;
    if (EstAdministrateur(utilisateur)) {
        AToutes = true;
        return true;
    }
    if (!utilisateur.FGroupe)
        return false;
    switch (utilisateur.FGroupe->Autorisations) {
    case TypeGenreAutorisation::GA_Admin:
    case TypeGenreAutorisation::GA_Consult:
        return false;
    case TypeGenreAutorisation::GA_Modif:
        AEnsemble = Plages({{1, 74}, {150, 154}});
        break;
    case TypeGenreAutorisation::GA_ModifRestreinte:
        AEnsemble = Plages({{50, 74}, {100, 103}});
        break;
    }
    AEnsemble &= EnsembleStocke(utilisateur.FGroupe->Droits[size_t(TypeGenreClientMetier::GCM_QRX)]);
    Completer(AEnsemble);
    return true;
}

} // namespace droitsfonctionnels

int32_t ElementStockeDuDroit(int32_t ANumero) {
    if (ANumero < 0 || ANumero >= CNombreDroitsFonctionnels)
        return -1;
    return droitsfonctionnels::CElements[size_t(ANumero)];
}

bool DroitUtilisateurCourant(int32_t ANumero) {
    const int32_t element = ElementStockeDuDroit(ANumero);
    droitsfonctionnels::TypeEnsemble ensemble;
    bool toutes = false;
    if (element < 0 || !droitsfonctionnels::EnsembleUtilisateurCourant(ensemble, toutes))
        return false;
    return toutes || ensemble.test(size_t(element));
}

bool UtilisateurCourantPeutModifier() {
    droitsfonctionnels::TUtilisateurCourant utilisateur;
    return droitsfonctionnels::LireUtilisateurCourant(utilisateur) && !utilisateur.FConsultation;
}

bool UtilisateurCourantAdministrateurServeur() {
    droitsfonctionnels::TUtilisateurCourant utilisateur;
    return droitsfonctionnels::LireUtilisateurCourant(utilisateur) && !utilisateur.FConsultation &&
           droitsfonctionnels::EstAdministrateur(utilisateur);
}

bool RessourceProtegeePourUtilisateurCourant(TBaseXiZV* ABase, uint32_t ARessource) {
    const TypeRessource* ressource = ABase ? ABase->XiRessource->Donnees(ARessource) : nullptr;
    if (!ressource || ressource->Protection != TypeProtectionAcces::AccesProtege)
        return false;
    droitsfonctionnels::TUtilisateurCourant utilisateur;
    if (!droitsfonctionnels::LireUtilisateurCourant(utilisateur))
        return true;
    if (droitsfonctionnels::EstAdministrateur(utilisateur))
        return false;
    const uint32_t copie = ABase->XiCopieUtilisateur->NumeroCopieDeUtilisateur(utilisateur.FNumero);
    const uint32_t copieGroupe =
        utilisateur.FGroupe ? ABase->XiCopieGroupeUtilisateur->NumeroCopieDeGroupe(utilisateur.FNumeroGroupe) : 0;
    TXiProtectionRessource::TParcours parcours(*ABase->XiProtectionRessource, ressource->Genre, ARessource,
                                               TypeAdministre{TypeGenreAdministre::Grp, 0});
    uint32_t numero = 0;
    const TypeProtectionRessource* protection = nullptr;
    while (parcours.Suivant(numero, protection)) {
        const TypeAdministre& administre = protection->Administre;
        const uint32_t sienne = administre.Genre == TypeGenreAdministre::User ? copie : copieGroupe;
        if (sienne != 0 && administre.NumeroAdministre == sienne)
            return false;
    }
    return true;
}

bool DroitCreerEnseignants() { return DroitUtilisateurCourant(15); }
bool DroitSupprimerRessources() { return DroitUtilisateurCourant(16); }
bool DroitModifierProfesseurs() { return DroitUtilisateurCourant(17); }
bool DroitCreerPromotions() { return DroitUtilisateurCourant(18); }
bool DroitSupprimerPromotions() { return DroitUtilisateurCourant(19); }
bool DroitModifierClasses() { return DroitUtilisateurCourant(20); }
bool DroitCreerTDEtOptions() { return DroitUtilisateurCourant(21); }
bool DroitSupprimerTDEtOptions() { return DroitUtilisateurCourant(22); }
bool DroitModifierTD() { return DroitUtilisateurCourant(23); }
bool DroitCreerEleves() { return DroitUtilisateurCourant(24); }
bool DroitSupprimerEleves() { return DroitUtilisateurCourant(25); }
bool DroitModifierEleves() { return DroitUtilisateurCourant(26); }
bool DroitCreerSalles() { return DroitUtilisateurCourant(27); }
bool DroitSupprimerSalles() { return DroitUtilisateurCourant(28); }
bool DroitModifierSalles() { return DroitUtilisateurCourant(29); }
bool DroitCreerCalendriers() { return DroitUtilisateurCourant(48); }
bool DroitModifierCalendriers() { return DroitUtilisateurCourant(49); }
bool DroitSupprimerCalendriers() { return DroitUtilisateurCourant(50); }
bool DroitGererAbsences() { return DroitUtilisateurCourant(51); }
bool DroitCreerParents() { return DroitUtilisateurCourant(59); }
bool DroitSupprimerParents() { return DroitUtilisateurCourant(60); }
bool DroitModifierParents() { return DroitUtilisateurCourant(61); }
bool DroitCoutsProfesseurs() { return DroitUtilisateurCourant(63); }
bool DroitModifierPeriodes() { return DroitUtilisateurCourant(65); }
bool DroitModifierServicesNotation() { return DroitUtilisateurCourant(66); }
bool DroitModifierSousServices() { return DroitUtilisateurCourant(67); }
bool DroitModifierDevoirs() { return DroitUtilisateurCourant(68); }
bool DroitSaisirNotes() { return DroitUtilisateurCourant(69); }
bool DroitModifierParametresMoyennes() { return DroitUtilisateurCourant(70); }
bool DroitModifierMaquettes() { return DroitUtilisateurCourant(72); }
bool DroitSaisirAppreciations() { return DroitUtilisateurCourant(73); }

} // namespace zv
