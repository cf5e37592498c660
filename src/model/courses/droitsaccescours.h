#pragma once
// The course access-rights operation: adds and removes the administrators of a protected course.
// Administrators of the data server need no row, so a request naming the supervisor, a user
// whose authorisation on the server is GA_Admin or GA_Consult, a group copy without users-base
// group, or a group whose authorisation is GA_Admin or GA_Consult is cancelled without error.

#include "model/users/protectionacces.h"

#include <cstdint>

namespace zv {

class TBaseXiUTI;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiProtectionCours;

class TO_CoursDroitsAcces {
public:
    // AUtilisateurs: the users base, AServeur its data server of this base.
    TO_CoursDroitsAcces(TXiProtectionCours* AXiProtection, TXiCopieUtilisateur* AXiCopies,
                        TXiCopieGroupeUtilisateur* AXiCopiesGroupe, const TBaseXiUTI* AUtilisateurs, uint32_t AServeur);

    // Whether the row was added; false when cancelled or already there. Raises when the table
    // refuses it (a course or copy that does not exist).
    bool AjouterAdministre(uint32_t ACours, const TypeAdministre& AAdministre);
    // Every protection row of the course, in one transaction.
    void SupprimerAdministres(uint32_t ACours);
    // Whether a request for that administré is cancelled.
    bool EstRefuse(const TypeAdministre& AAdministre) const;

private:
    TXiProtectionCours* FXiProtection;
    TXiCopieUtilisateur* FXiCopies;
    TXiCopieGroupeUtilisateur* FXiCopiesGroupe;
    const TBaseXiUTI* FUtilisateurs;
    uint32_t FServeur;
};

} // namespace zv
