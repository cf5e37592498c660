#include "model/courses/droitsaccescours.h"

#include "model/courses/protectionscours.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace droitsaccescours {

bool EstAutorisationSansLigne(TypeGenreAutorisation AAutorisation) {
    return AAutorisation == TypeGenreAutorisation::GA_Admin || AAutorisation == TypeGenreAutorisation::GA_Consult;
}

} // namespace droitsaccescours

TO_CoursDroitsAcces::TO_CoursDroitsAcces(TXiProtectionCours* AXiProtection, TXiCopieUtilisateur* AXiCopies,
                                         TXiCopieGroupeUtilisateur* AXiCopiesGroupe,
                                         const TBaseXiUTI* AUtilisateurs, uint32_t AServeur)
    : FXiProtection(AXiProtection), FXiCopies(AXiCopies), FXiCopiesGroupe(AXiCopiesGroupe),
      FUtilisateurs(AUtilisateurs), FServeur(AServeur) {}

bool TO_CoursDroitsAcces::EstRefuse(const TypeAdministre& AAdministre) const {
    if (!FUtilisateurs)
        return false;
    if (AAdministre.Genre == TypeGenreAdministre::User) {
        const TypeCopieUtilisateur* copie = FXiCopies->Donnees(AAdministre.NumeroAdministre);
        const uint32_t utilisateur = copie ? copie->NoOriginal : 0;
        if (utilisateur != 0 && utilisateur == FUtilisateurs->XiUtilisateur->NumeroSuperviseur)
            return true;
        return utilisateur != 0 && droitsaccescours::EstAutorisationSansLigne(
                                       FUtilisateurs->XiAffectationUtilisateur->AutorisationSurServeur(utilisateur, FServeur));
    }
    const TypeCopieGroupeUtilisateur* copie = FXiCopiesGroupe->Donnees(AAdministre.NumeroAdministre);
    const TypeGroupeUtilisateurs* groupe =
        copie ? FUtilisateurs->XiGroupeUtilisateurs->Donnees(copie->NoOriginal) : nullptr;
    return !groupe || droitsaccescours::EstAutorisationSansLigne(groupe->Autorisations);
}

bool TO_CoursDroitsAcces::AjouterAdministre(uint32_t ACours, const TypeAdministre& AAdministre) {
    if (EstRefuse(AAdministre) || FXiProtection->ProtectionDeCoursEtAdministre(ACours, AAdministre) != 0)
        return false;
    TypeProtectionCours protection;
    FXiProtection->InitialiserArticle(protection);
    protection.NumeroCours = ACours;
    protection.Administre = AAdministre;
    TTransactionPortee transaction(*FXiProtection);
    FXiProtection->Ajouter(protection);
    transaction.Valider();
    return true;
}

void TO_CoursDroitsAcces::SupprimerAdministres(uint32_t ACours) {
    const TCardinalDynArray protections = FXiProtection->ProtectionsDeCours(ACours);
    if (protections.isEmpty())
        return;
    TTransactionPortee transaction(*FXiProtection);
    FXiProtection->SupprimerListe(protections, TypeControleCS());
    transaction.Valider();
}

} // namespace zv
