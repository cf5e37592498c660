#include "preferences/clients/clientsstatutdefaut.h"

#include "model/base/basexizv.h"
#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"
#include "preferences/clients/clientsreferentiels.h"

namespace zv::clientsstatutsprofesseur {

namespace {

// Saves the current record of a table on construction and puts it back on destruction.
class TCourantSauve {
public:
    explicit TCourantSauve(const TXiCourant* ATable) : FGestion(TXiCourant::GestionCourant(ATable)) {
        if (FGestion)
            FGestion->Sauver();
    }
    ~TCourantSauve() {
        if (FGestion)
            FGestion->Restaurer();
    }
    TCourantSauve(const TCourantSauve&) = delete;
    TCourantSauve& operator=(const TCourantSauve&) = delete;

private:
    TGestionCourant_* FGestion;
};

TXiStatutProfesseur* Statuts(TBaseXiZV* ABase) { return ABase ? ABase->XiStatutProfesseur : nullptr; }

} // namespace

bool RechercherStatutParDefaut(TBaseXiZV* ABase) {
    TXiStatutProfesseur* statuts = Statuts(ABase);
    if (!statuts)
        return false;
    const uint32_t statut = statuts->StatutParDefaut();
    return statut != 0 && statuts->GestionCourant()->Acceder(statut);
}

bool DefinirStatutParDefaut(TBaseXiZV* ABase, uint32_t AStatut) {
    TXiStatutProfesseur* statuts = Statuts(ABase);
    if (AStatut == 0 || !statuts)
        return false;
    const TCourantSauve courant(statuts);
    try {
        const Ref<IServiceStatutProfesseur> service = ServiceStatutProfesseurDeBase(ABase);
        if (!service)
            return false;
        if (RechercherStatutParDefaut(ABase))
            service->ModifierDefaut(statuts->GestionCourant()->NumeroArticleCourant(), false);
        service->ModifierDefaut(AStatut, true);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void DefinirStatutParDefautSelonRatio(TBaseXiZV* ABase, double AValeur) {
    TXiStatutProfesseur* statuts = Statuts(ABase);
    if (!statuts)
        return;
    const uint32_t statut = statuts->StatutDeCoefficient(AValeur);
    if (statut != 0)
        DefinirStatutParDefaut(ABase, statut);
}

bool StatutProtegeDeLaSuppression(TBaseXiZV* ABase, uint32_t AStatut) {
    TXiStatutProfesseur* statuts = Statuts(ABase);
    if (!statuts)
        return false;
    const TCourantSauve courant(statuts);
    statuts->GestionCourant()->Acceder(AStatut);
    if (const TypeStatutProfesseur* statut = statuts->Donnees(AStatut); statut && statut->Defaut)
        return true;
    if (!statuts->EstSupprimable(AStatut))
        return true;
    const TXiRessource* ressources = ABase->XiRessource;
    if (!ressources)
        return false;
    for (uint32_t numero = 1; numero < ressources->ProchainNumero(); ++numero)
        if (const TypeRessource* r = ressources->Donnees(numero);
            r && r->Genre == TypeGenreRessource::Professeur && r->NumeroStatut == AStatut)
            return true;
    return false;
}

uint32_t StatutDeNom(TBaseXiZV* ABase, const QString& ANom) {
    TXiStatutProfesseur* statuts = Statuts(ABase);
    if (!statuts)
        return 0;
    if (const uint32_t statut = statuts->StatutDeNom(ANom))
        return statut;
    // The index may tell letter cases apart: compare every name, case ignored.
    for (uint32_t numero = 1; numero < statuts->ProchainNumero(); ++numero)
        if (const TypeStatutProfesseur* s = statuts->Donnees(numero);
            s && QString::compare(s->Nom, ANom, Qt::CaseInsensitive) == 0)
            return numero;
    return 0;
}

} // namespace zv::clientsstatutsprofesseur
