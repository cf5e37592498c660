#include "model/users/gestionbaseutilisateurs.h"

#include "foundation/core/dictionnaireextensions.h"
#include "model/users/baseutilisateurs.h"

namespace zv {

Ref<IGestionBaseUtilisateurs> GestionBaseUtilisateurs() {
    Ref<IGestionBaseUtilisateurs> gestion;
    TSingletonDictionnaireExtensions::TryGet(gestion);
    return gestion;
}

TBaseXiUTI* BaseUtilisateursCourante() {
    const Ref<IGestionBaseUtilisateurs> gestion = GestionBaseUtilisateurs();
    return gestion ? gestion->GetBaseUtilisateurs() : nullptr;
}

TXiServeurDonnees* TableServeursDonneesCourante() {
    TBaseXiUTI* base = BaseUtilisateursCourante();
    return base ? base->XiServeurDonnees : nullptr;
}

TXiServeurSecondaire* TableServeursSecondairesCourante() {
    TBaseXiUTI* base = BaseUtilisateursCourante();
    return base ? base->XiServeurSecondaire : nullptr;
}

TXiGroupeUtilisateurs* TableGroupesUtilisateursCourante() {
    TBaseXiUTI* base = BaseUtilisateursCourante();
    return base ? base->XiGroupeUtilisateurs : nullptr;
}

TXiUtilisateur* TableUtilisateursCourante() {
    TBaseXiUTI* base = BaseUtilisateursCourante();
    return base ? base->XiUtilisateur : nullptr;
}

TXiAffectationUtilisateur* TableAffectationsUtilisateursCourante() {
    TBaseXiUTI* base = BaseUtilisateursCourante();
    return base ? base->XiAffectationUtilisateur : nullptr;
}

uint32_t NumeroServeurDonneesCourant() {
    const TXiServeurDonnees* serveurs = TableServeursDonneesCourante();
    return serveurs ? serveurs->ServeurCourant : 0;
}

} // namespace zv
