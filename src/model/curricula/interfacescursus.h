#pragma once
// The curriculum, module and curricula-of-resources services' interfaces, in slot order. Array operations take the option last and answer an array result;
// the others raise the service's exception when they refuse.

#include "foundation/arrays/dynarray.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/time/datetime.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/semaineetplace.h"
#include "foundation/types/methodesmathematique.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/parametresdiagnostic.h"
#include "model/messages/typesmessages.h"
#include "model/people/responsables.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceCursus : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{97AA8C7A-A4E2-48E7-9FE9-8C117C86CCDF}");
    virtual void Creer(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree) = 0;
    virtual void AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> AjouterModules(uint32_t ANumeroCursus, std::span<const uint32_t> ATableauModules, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterModulesPourTableau(std::span<const uint32_t> ATableauCursus, std::span<const uint32_t> ATableauModules, TypeOptionOperationTableau AOption) = 0;
    virtual void Dupliquer(uint32_t ANumeroCursusADupliquer, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCursus, TCardinalDynArray& ACursusCrees, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroCursus, const QString& ALibelle) = 0;
    virtual void ModifierCode(uint32_t ANumeroCursus, const QString& ACode) = 0;
    virtual void ModifierProprio(uint32_t ANumeroCursus, uint32_t ANumeroCopieUtilisateur) = 0;
    virtual Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauCursus, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroCursus) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCursus, TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) = 0;
    virtual Ref<IResultat> EnleverTableauModules(uint32_t ANumeroCursus, std::span<const uint32_t> ATableauModules, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> Enlever(std::span<const uint32_t> ATableauCursus, std::span<const uint32_t> ATableauModules, std::span<const uint32_t> ATableauMatieresCursus, std::span<const uint32_t> ATableauLibelles, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceCursus,
    ZV_METHODE(Creer, "ALibelle", "ACode", Sortant("ANumeroCree")),
    ZV_METHODE(AjouterModule, "ANumeroCursus", "ANumeroModule", Sortant("ANumeroCree")),
    ZV_METHODE(AjouterModules, "ANumeroCursus", "ATableauModules", "AOption"),
    ZV_METHODE(AjouterModulesPourTableau, "ATableauCursus", "ATableauModules", "AOption"),
    ZV_METHODE(Dupliquer, "ANumeroCursusADupliquer", Sortant("ANumeroCree")),
    ZV_METHODE(DupliquerTableau, "ATableauCursus", Sortant("ACursusCrees"), "AOption"),
    ZV_METHODE(ModifierLibelle, "ANumeroCursus", "ALibelle"),
    ZV_METHODE(ModifierCode, "ANumeroCursus", "ACode"),
    ZV_METHODE(ModifierProprio, "ANumeroCursus", "ANumeroCopieUtilisateur"),
    ZV_METHODE(ModifierProprioTableau, "ATableauCursus", "ANumeroCopieUtilisateur", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroCursus"),
    ZV_METHODE(SupprimerTableau, "ATableauCursus", "AOption"),
    ZV_METHODE(EnleverModule, "ANumeroCursus", "ANumeroModule"),
    ZV_METHODE(EnleverTableauModules, "ANumeroCursus", "ATableauModules", "AOption"),
    ZV_METHODE(Enlever, "ATableauCursus", "ATableauModules", "ATableauMatieresCursus", "ATableauLibelles", "AOption"))

class TRelaisServiceCursus : public TRelaisServiceInvocable<IServiceCursus> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ACode, ANumeroCree); }
    void AjouterModule(uint32_t ANumeroCursus, uint32_t ANumeroModule, uint32_t& ANumeroCree) override { Relayer<1>(ANumeroCursus, ANumeroModule, ANumeroCree); }
    Ref<IResultat> AjouterModules(uint32_t ANumeroCursus, std::span<const uint32_t> ATableauModules, TypeOptionOperationTableau AOption) override { return Relayer<2>(ANumeroCursus, ATableauModules, AOption); }
    Ref<IResultat> AjouterModulesPourTableau(std::span<const uint32_t> ATableauCursus, std::span<const uint32_t> ATableauModules, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauCursus, ATableauModules, AOption); }
    void Dupliquer(uint32_t ANumeroCursusADupliquer, uint32_t& ANumeroCree) override { Relayer<4>(ANumeroCursusADupliquer, ANumeroCree); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCursus, TCardinalDynArray& ACursusCrees, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauCursus, ACursusCrees, AOption); }
    void ModifierLibelle(uint32_t ANumeroCursus, const QString& ALibelle) override { Relayer<6>(ANumeroCursus, ALibelle); }
    void ModifierCode(uint32_t ANumeroCursus, const QString& ACode) override { Relayer<7>(ANumeroCursus, ACode); }
    void ModifierProprio(uint32_t ANumeroCursus, uint32_t ANumeroCopieUtilisateur) override { Relayer<8>(ANumeroCursus, ANumeroCopieUtilisateur); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauCursus, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauCursus, ANumeroCopieUtilisateur, AOption); }
    void Supprimer(uint32_t ANumeroCursus) override { Relayer<10>(ANumeroCursus); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCursus, TypeOptionOperationTableau AOption) override { return Relayer<11>(ATableauCursus, AOption); }
    void EnleverModule(uint32_t ANumeroCursus, uint32_t ANumeroModule) override { Relayer<12>(ANumeroCursus, ANumeroModule); }
    Ref<IResultat> EnleverTableauModules(uint32_t ANumeroCursus, std::span<const uint32_t> ATableauModules, TypeOptionOperationTableau AOption) override { return Relayer<13>(ANumeroCursus, ATableauModules, AOption); }
    Ref<IResultat> Enlever(std::span<const uint32_t> ATableauCursus, std::span<const uint32_t> ATableauModules, std::span<const uint32_t> ATableauMatieresCursus, std::span<const uint32_t> ATableauLibelles, TypeOptionOperationTableau AOption) override { return Relayer<14>(ATableauCursus, ATableauModules, ATableauMatieresCursus, ATableauLibelles, AOption); }
};

class IServiceModule : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F816C161-4206-45AA-9F49-C1C62EFB4BD5}");
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void CreerAvecCode(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree) = 0;
    virtual void Dupliquer(uint32_t ANumeroModuleADupliquer, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauModules, TCardinalDynArray& AModulesCrees, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroModule, const QString& ALibelle) = 0;
    virtual void ModifierCode(uint32_t ANumeroModule, const QString& ACode) = 0;
    virtual void ModifierProprio(uint32_t ANumeroModule, uint32_t ANumeroCopieUtilisateur) = 0;
    virtual Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauModules, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroModule) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauModules, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceModule,
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(CreerAvecCode, "ALibelle", "ACode", Sortant("ANumeroCree")),
    ZV_METHODE(Dupliquer, "ANumeroModuleADupliquer", Sortant("ANumeroCree")),
    ZV_METHODE(DupliquerTableau, "ATableauModules", Sortant("AModulesCrees"), "AOption"),
    ZV_METHODE(ModifierLibelle, "ANumeroModule", "ALibelle"),
    ZV_METHODE(ModifierCode, "ANumeroModule", "ACode"),
    ZV_METHODE(ModifierProprio, "ANumeroModule", "ANumeroCopieUtilisateur"),
    ZV_METHODE(ModifierProprioTableau, "ATableauModules", "ANumeroCopieUtilisateur", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroModule"),
    ZV_METHODE(SupprimerTableau, "ATableauModules", "AOption"))

class TRelaisServiceModule : public TRelaisServiceInvocable<IServiceModule> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCree); }
    void CreerAvecCode(const QString& ALibelle, const QString& ACode, uint32_t& ANumeroCree) override { Relayer<1>(ALibelle, ACode, ANumeroCree); }
    void Dupliquer(uint32_t ANumeroModuleADupliquer, uint32_t& ANumeroCree) override { Relayer<2>(ANumeroModuleADupliquer, ANumeroCree); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauModules, TCardinalDynArray& AModulesCrees, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauModules, AModulesCrees, AOption); }
    void ModifierLibelle(uint32_t ANumeroModule, const QString& ALibelle) override { Relayer<4>(ANumeroModule, ALibelle); }
    void ModifierCode(uint32_t ANumeroModule, const QString& ACode) override { Relayer<5>(ANumeroModule, ACode); }
    void ModifierProprio(uint32_t ANumeroModule, uint32_t ANumeroCopieUtilisateur) override { Relayer<6>(ANumeroModule, ANumeroCopieUtilisateur); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauModules, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauModules, ANumeroCopieUtilisateur, AOption); }
    void Supprimer(uint32_t ANumeroModule) override { Relayer<8>(ANumeroModule); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauModules, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauModules, AOption); }
};

class IServiceRessourceCursus : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{1BC92C1A-3174-41F4-9DBC-FF8425AB7DBC}");
    virtual void AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus, uint32_t ANumeroPeriode, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> AffecterUnCursusAuxRessources(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCursus, uint32_t ANumeroPeriode, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit, uint32_t ANumeroRessourceDest, TypeOptionOperationTableau AOption) = 0;
    virtual void AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource, std::span<const uint32_t> ANumerosPeriodes, std::span<const uint32_t> ANumerosCursus) = 0;
    virtual void PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus, uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, bool AEstCoche) = 0;
    virtual Ref<IResultat> PersonnaliserTableauCursus(std::span<const uint32_t> ATableauRessourceCursus, uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, bool AEstCoche, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroType, bool AEstCoche, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverCursusAuxRessourcesTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCursus, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverTousLesCursusAuTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(uint32_t ANumeroApportCursus, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCursusDeRessourcePourPeriode(uint32_t ANumeroRessource, uint32_t ANumeroCursus, uint32_t ANumeroPeriode) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRessourceCursus,
    ZV_METHODE(AffecterUnCursusALaRessource, "ANumeroRessource", "ANumeroCursus", "ANumeroPeriode", Sortant("ANumeroCree")),
    ZV_METHODE(AffecterUnCursusAuxRessources, "ATableauRessources", "ANumeroCursus", "ANumeroPeriode", "AOption"),
    ZV_METHODE(AffecterLesCursusDeLaRessource, "ANumeroRessourceInit", "ANumeroRessourceDest", "AOption"),
    ZV_METHODE(AffecterLesNumerosCursusParPeriode, "ANumeroRessource", "ANumerosPeriodes", "ANumerosCursus"),
    ZV_METHODE(PersonnaliserLeCursus, "ANumeroRessourceCursus", "ANumeroMatiereCursus", "ANumeroType", "AEstCoche"),
    ZV_METHODE(PersonnaliserTableauCursus, "ATableauRessourceCursus", "ANumeroMatiereCursus", "ANumeroType", "AEstCoche", "AOption"),
    ZV_METHODE(PersonnaliserCursusDeRessourcesEtTypeTableau, "ATableauRessources", "ANumeroType", "AEstCoche", "AOption"),
    ZV_METHODE(EnleverCursusAuxRessourcesTableau, "ATableauRessources", "ANumeroCursus", "AOption"),
    ZV_METHODE(EnleverTousLesCursusDeLaRessource, "ANumeroRessource", "AOption"),
    ZV_METHODE(EnleverTousLesCursusAuTableau, "ATableauRessources", "AOption"),
    ZV_METHODE(EnleverToutesLesPersonnalisationsDApportCursus, "ANumeroApportCursus", "AOption"),
    ZV_METHODE(ModifierCursusDeRessourcePourPeriode, "ANumeroRessource", "ANumeroCursus", "ANumeroPeriode"))

class TRelaisServiceRessourceCursus : public TRelaisServiceInvocable<IServiceRessourceCursus> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void AffecterUnCursusALaRessource(uint32_t ANumeroRessource, uint32_t ANumeroCursus, uint32_t ANumeroPeriode, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroRessource, ANumeroCursus, ANumeroPeriode, ANumeroCree); }
    Ref<IResultat> AffecterUnCursusAuxRessources(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCursus, uint32_t ANumeroPeriode, TypeOptionOperationTableau AOption) override { return Relayer<1>(ATableauRessources, ANumeroCursus, ANumeroPeriode, AOption); }
    Ref<IResultat> AffecterLesCursusDeLaRessource(uint32_t ANumeroRessourceInit, uint32_t ANumeroRessourceDest, TypeOptionOperationTableau AOption) override { return Relayer<2>(ANumeroRessourceInit, ANumeroRessourceDest, AOption); }
    void AffecterLesNumerosCursusParPeriode(uint32_t ANumeroRessource, std::span<const uint32_t> ANumerosPeriodes, std::span<const uint32_t> ANumerosCursus) override { Relayer<3>(ANumeroRessource, ANumerosPeriodes, ANumerosCursus); }
    void PersonnaliserLeCursus(uint32_t ANumeroRessourceCursus, uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, bool AEstCoche) override { Relayer<4>(ANumeroRessourceCursus, ANumeroMatiereCursus, ANumeroType, AEstCoche); }
    Ref<IResultat> PersonnaliserTableauCursus(std::span<const uint32_t> ATableauRessourceCursus, uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, bool AEstCoche, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauRessourceCursus, ANumeroMatiereCursus, ANumeroType, AEstCoche, AOption); }
    Ref<IResultat> PersonnaliserCursusDeRessourcesEtTypeTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroType, bool AEstCoche, TypeOptionOperationTableau AOption) override { return Relayer<6>(ATableauRessources, ANumeroType, AEstCoche, AOption); }
    Ref<IResultat> EnleverCursusAuxRessourcesTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCursus, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauRessources, ANumeroCursus, AOption); }
    Ref<IResultat> EnleverTousLesCursusDeLaRessource(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { return Relayer<8>(ANumeroRessource, AOption); }
    Ref<IResultat> EnleverTousLesCursusAuTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauRessources, AOption); }
    Ref<IResultat> EnleverToutesLesPersonnalisationsDApportCursus(uint32_t ANumeroApportCursus, TypeOptionOperationTableau AOption) override { return Relayer<10>(ANumeroApportCursus, AOption); }
    void ModifierCursusDeRessourcePourPeriode(uint32_t ANumeroRessource, uint32_t ANumeroCursus, uint32_t ANumeroPeriode) override { Relayer<11>(ANumeroRessource, ANumeroCursus, ANumeroPeriode); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesCursus();

} // namespace zv
