#pragma once
// How any part of the program reaches the users base of the running process: the users-file
// manager registers itself in the dictionary of extensions under IGestionBaseUtilisateurs, and
// these functions answer nil while nothing is registered.

#include "foundation/core/interface.h"

namespace zv {

class TBaseXiUTI;
class TXiServeurDonnees;
class TXiServeurSecondaire;
class TXiGroupeUtilisateurs;
class TXiUtilisateur;
class TXiAffectationUtilisateur;

class IGestionBaseUtilisateurs : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
    // The users base of the process; none before it is built.
    virtual TBaseXiUTI* GetBaseUtilisateurs() = 0;
};

Ref<IGestionBaseUtilisateurs> GestionBaseUtilisateurs();
TBaseXiUTI* BaseUtilisateursCourante();
TXiServeurDonnees* TableServeursDonneesCourante();
TXiServeurSecondaire* TableServeursSecondairesCourante();
TXiGroupeUtilisateurs* TableGroupesUtilisateursCourante();
TXiUtilisateur* TableUtilisateursCourante();
TXiAffectationUtilisateur* TableAffectationsUtilisateursCourante();
// The data server of the running process in the users base (the one the open base belongs to);
// 0 without a users base.
uint32_t NumeroServeurDonneesCourant();

} // namespace zv
