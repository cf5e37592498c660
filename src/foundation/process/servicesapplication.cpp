#include "foundation/process/servicesapplication.h"

#include "foundation/process/listeobjets.h"
#include "foundation/errors/resultat.h"
#include "foundation/process/stockagedonnees.h"

#include <QtCore/QList>

#include <array>
#include <utility>

namespace zv {

namespace {

constexpr int CNombreDeclenchements = 2;
constexpr int CNombrePriorites = 3;

using TypeListeServices = QList<Ref<IServiceMaravel>>;
using TypeListesServices = std::array<std::array<TypeListeServices, CNombrePriorites>, CNombreDeclenchements>;

std::unique_ptr<TypeListesServices> GListes;

TypeListesServices& Listes() {
    if (!GListes) {
        GListes = std::make_unique<TypeListesServices>();
        TClasseNonInstanciable::RecenserPourFinalisation<TServicesApplication>();
    }
    return *GListes;
}

struct TEnvironnementFlottant {
    std::fenv_t FEnvironnement;
    TEnvironnementFlottant() { std::fegetenv(&FEnvironnement); }
};

TEnvironnementFlottant& EnvironnementFlottant() {
    static TEnvironnementFlottant environnement;
    return environnement;
}

qsizetype Position(const TypeListeServices& AListe, IServiceMaravel* AService) {
    for (qsizetype i = 0; i < AListe.size(); ++i)
        if (AListe.at(i).get() == AService)
            return i;
    return -1;
}

} // namespace

const std::fenv_t& EnvironnementFlottantParDefaut() {
    return EnvironnementFlottant().FEnvironnement;
}

// --- TServicesApplication ---

bool TServicesApplication::Ajouter(IServiceMaravel* AService, TypeDeclenchementServiceMaravel ADeclenchement,
                                   TypePrioriteServiceMaravel APriorite, bool AActiverService) {
    if (!AService)
        return false;
    const Ref<IServiceMaravel> service(AService); // alive while it moves
    const bool nouveau = !Enlever(AService);
    Listes()[size_t(ADeclenchement)][size_t(APriorite)].append(service);
    if (AActiverService)
        AService->SetServiceActif(true);
    return nouveau;
}

bool TServicesApplication::Enlever(IServiceMaravel* AService) {
    if (!GListes)
        return false;
    bool enleve = false;
    for (auto& listesDeclenchement : *GListes) {
        for (TypeListeServices& liste : listesDeclenchement) {
            const qsizetype i = Position(liste, AService);
            if (i >= 0) {
                // Released once out of the list, so a service's destructor may use the lists.
                const Ref<IServiceMaravel> retire = liste.takeAt(i);
                enleve = true;
                break;
            }
        }
    }
    return enleve;
}

bool TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel ADeclenchement) {
    std::fegetenv(&EnvironnementFlottant().FEnvironnement);
    bool resultat = true;
    for (int priorite = 0; priorite < CNombrePriorites; ++priorite) {
        const TypeListeServices services = Listes()[size_t(ADeclenchement)][size_t(priorite)];
        for (const Ref<IServiceMaravel>& service : services) {
            if (!service->GetServiceActif() || !service->Entrer())
                continue;
            bool reponse;
            try {
                reponse = service->Invoquer();
            } catch (...) {
                service->Sortir();
                throw;
            }
            service->Sortir();
            resultat = resultat && reponse;
        }
    }
    return resultat;
}

void TServicesApplication::Arreter() {
    if (!GListes)
        return;
    const TypeListesServices listes = *GListes;
    for (const auto& listesDeclenchement : listes)
        for (const TypeListeServices& liste : listesDeclenchement)
            for (const Ref<IServiceMaravel>& service : liste)
                service->SetServiceActif(false);
}

void TServicesApplication::Finaliser() {
    // The lists are gone before the services are released: a service's destructor that withdraws
    // it finds nothing to do.
    std::unique_ptr<TypeListesServices> listes = std::move(GListes);
}

// --- TServiceMaravelNonReentrant ---

bool TServiceMaravelNonReentrant::Entrer() {
    if (FNombreEntrees != 0)
        return false;
    FNombreEntrees = 1;
    return true;
}

bool TServiceMaravelNonReentrant::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IServiceMaravel>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

// --- TServiceMaravelAncienneFacon ---

TServiceMaravelAncienneFacon::TServiceMaravelAncienneFacon(TStockageDonnees* AStockage)
    : TServiceMaravelNonReentrant(false),
      FSurErreur(TInvocateurMultiple::Creer<TypeProcSurErreurService>()) {
    DefinirStockage(AStockage);
}

TServiceMaravelAncienneFacon::~TServiceMaravelAncienneFacon() {
    SetServiceActif(false);
}

void TServiceMaravelAncienneFacon::DefinirStockage(TStockageDonnees* AStockage) {
    FStockage = AStockage;
    if (AStockage && AStockage->GetProprietaire() == static_cast<TObject*>(this))
        FStockagePossede.reset(AStockage);
}

bool TServiceMaravelAncienneFacon::Invoquer() {
    if (FStockage)
        FStockage->Nettoyer();
    Ref<IErreur> erreur;
    Traiter(erreur);
    if (erreur) {
        TypeProcSurErreurService surErreur;
        FSurErreur->GetInvocateur(surErreur);
        surErreur(erreur.get());
    }
    return true;
}

// --- TServiceObjets ---

TListeObjets* TServiceObjets::Objets() {
    return FStockage ? dynamic_cast<TListeObjets*>(FStockage->GetDonnees()) : nullptr;
}

bool TServiceObjets::Ajouter(TObject* AObjet) {
    TListeObjets* objets = Objets();
    if (!objets || objets->IndexOf(AObjet) >= 0)
        return false;
    objets->Add(AObjet);
    return true;
}

bool TServiceObjets::Enlever(TObject* AObjet) {
    TListeObjets* objets = Objets();
    return objets && objets->Extract(AObjet);
}

int32_t TServiceObjets::Chercher(TObject* AObjet) {
    TListeObjets* objets = Objets();
    return objets ? objets->IndexOf(AObjet) : -1;
}

// --- TServiceInterfaces ---

TServiceInterfaces::TServiceInterfaces(TStockageDonnees* AStockage) : TImplemente(AStockage) {
    if (!AStockage)
        DefinirStockage(new TStockageInterfaces(this));
}

TListeInterfaces* TServiceInterfaces::Interfaces() {
    return FStockage ? dynamic_cast<TListeInterfaces*>(FStockage->GetDonnees()) : nullptr;
}

bool TServiceInterfaces::Ajouter(IInterface* AInterface) {
    TListeInterfaces* interfaces = Interfaces();
    if (!interfaces || interfaces->IndexOf(AInterface) >= 0)
        return false;
    interfaces->Add(AInterface);
    return true;
}

bool TServiceInterfaces::Enlever(IInterface* AInterface) {
    TListeInterfaces* interfaces = Interfaces();
    return interfaces && interfaces->Remove(AInterface);
}

} // namespace zv
