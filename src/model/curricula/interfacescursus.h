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
#include "model/curricula/cursus.h"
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

class IServiceMatiereCursus : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6CB9DC1F-E646-4E0A-91A8-BD605CAD272A}");
    virtual void CreerLibelle(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre, uint32_t ANumeroElement, TypeNatureApport ANature, uint32_t ANumeroLibelle, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> AjouterMatieresPourElementsDuGenre(std::span<const uint32_t> ATableauMatieres, TypeGenreApport AGenre, std::span<const uint32_t> ATableauElements, TypeNatureApport ANature, const QString& ALibelle, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMatieresDesLibelles(std::span<const uint32_t> ATableauMatieresAjoutees, std::span<const uint32_t> ATableauMatieresEnlevees, TypeGenreApport AGenre, std::span<const uint32_t> ATableauLibelles, TypeOptionOperationTableau AOption) = 0;
    virtual void DupliquerLesMatieresDeLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreApport AGenre, uint32_t ANumeroNouvelElement) = 0;
    virtual void ModifierNature(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature) = 0;
    virtual void ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, int32_t ADuree, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> ModifierQuotitesPourTableau(std::span<const uint32_t> ATableauMatieresCursus, uint32_t ANumeroType, int32_t ADuree, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierTableauLibelles(std::span<const uint32_t> ATableauLibelles, const QString& ALibelle, TypeGenreApport AGenreApport, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNaturePourTableau(std::span<const uint32_t> ATableauMatieresCursus, TypeNatureApport ANature, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroMatiereCursus) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMatieresCursus, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerMatieresPourTableau(std::span<const uint32_t> ATableauMatieresCursus, std::span<const uint32_t> ATableauLibelles, int32_t& ANombreEchecs, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t ANumeroElement, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement, TypeGenreApport AGenre, uint32_t ANumeroMatiere) = 0;
    virtual Ref<IResultat> SupprimerApportsDeLElementDuGenreEtTableauMatieres(std::span<const uint32_t> ATableauMatieres, uint32_t ANumeroElement, TypeGenreApport AGenre, TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverApportCursus(uint32_t ANumeroApportCursus) = 0;
    virtual Ref<IResultat> EnleverTableauApportsCursus(std::span<const uint32_t> ATableauApportsCursus, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMatiereCursus,
    ZV_METHODE(CreerLibelle, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(CreerPourLElementDuGenre, "ANumeroMatiere", "AGenre", "ANumeroElement", "ANature", "ANumeroLibelle", Sortant("ANumeroCree")),
    ZV_METHODE(AjouterMatieresPourElementsDuGenre, "ATableauMatieres", "AGenre", "ATableauElements", "ANature", "ALibelle", "AOption"),
    ZV_METHODE(ModifierMatieresDesLibelles, "ATableauMatieresAjoutees", "ATableauMatieresEnlevees", "AGenre", "ATableauLibelles", "AOption"),
    ZV_METHODE(DupliquerLesMatieresDeLElementDuGenre, "ANumeroElementADupliquer", "AGenre", "ANumeroNouvelElement"),
    ZV_METHODE(ModifierNature, "ANumeroMatiereCursus", "ANature"),
    ZV_METHODE(ModifierQuotite, "ANumeroMatiereCursus", "ANumeroType", "ADuree", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierQuotitesPourTableau, "ATableauMatieresCursus", "ANumeroType", "ADuree", "AOption"),
    ZV_METHODE(ModifierTableauLibelles, "ATableauLibelles", "ALibelle", "AGenreApport", "AOption"),
    ZV_METHODE(ModifierNaturePourTableau, "ATableauMatieresCursus", "ANature", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroMatiereCursus"),
    ZV_METHODE(SupprimerTableau, "ATableauMatieresCursus", "AOption"),
    ZV_METHODE(SupprimerMatieresPourTableau, "ATableauMatieresCursus", "ATableauLibelles", Sortant("ANombreEchecs"), "AOption"),
    ZV_METHODE(SupprimerApportsDeLElementDuGenre, "AGenre", "ANumeroElement", "AOption"),
    ZV_METHODE(SupprimerApportDeLElementDuGenreEtMatiere, "ANumeroElement", "AGenre", "ANumeroMatiere"),
    ZV_METHODE(SupprimerApportsDeLElementDuGenreEtTableauMatieres, "ATableauMatieres", "ANumeroElement", "AGenre", "AOption"),
    ZV_METHODE(EnleverApportCursus, "ANumeroApportCursus"),
    ZV_METHODE(EnleverTableauApportsCursus, "ATableauApportsCursus", "AOption"))

class TRelaisServiceMatiereCursus : public TRelaisServiceInvocable<IServiceMatiereCursus> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerLibelle(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCree); }
    void CreerPourLElementDuGenre(uint32_t ANumeroMatiere, TypeGenreApport AGenre, uint32_t ANumeroElement, TypeNatureApport ANature, uint32_t ANumeroLibelle, uint32_t& ANumeroCree) override { Relayer<1>(ANumeroMatiere, AGenre, ANumeroElement, ANature, ANumeroLibelle, ANumeroCree); }
    Ref<IResultat> AjouterMatieresPourElementsDuGenre(std::span<const uint32_t> ATableauMatieres, TypeGenreApport AGenre, std::span<const uint32_t> ATableauElements, TypeNatureApport ANature, const QString& ALibelle, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauMatieres, AGenre, ATableauElements, ANature, ALibelle, AOption); }
    Ref<IResultat> ModifierMatieresDesLibelles(std::span<const uint32_t> ATableauMatieresAjoutees, std::span<const uint32_t> ATableauMatieresEnlevees, TypeGenreApport AGenre, std::span<const uint32_t> ATableauLibelles, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauMatieresAjoutees, ATableauMatieresEnlevees, AGenre, ATableauLibelles, AOption); }
    void DupliquerLesMatieresDeLElementDuGenre(uint32_t ANumeroElementADupliquer, TypeGenreApport AGenre, uint32_t ANumeroNouvelElement) override { Relayer<4>(ANumeroElementADupliquer, AGenre, ANumeroNouvelElement); }
    void ModifierNature(uint32_t ANumeroMatiereCursus, TypeNatureApport ANature) override { Relayer<5>(ANumeroMatiereCursus, ANature); }
    void ModifierQuotite(uint32_t ANumeroMatiereCursus, uint32_t ANumeroType, int32_t ADuree, uint32_t& ANumeroCree) override { Relayer<6>(ANumeroMatiereCursus, ANumeroType, ADuree, ANumeroCree); }
    Ref<IResultat> ModifierQuotitesPourTableau(std::span<const uint32_t> ATableauMatieresCursus, uint32_t ANumeroType, int32_t ADuree, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauMatieresCursus, ANumeroType, ADuree, AOption); }
    Ref<IResultat> ModifierTableauLibelles(std::span<const uint32_t> ATableauLibelles, const QString& ALibelle, TypeGenreApport AGenreApport, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauLibelles, ALibelle, AGenreApport, AOption); }
    Ref<IResultat> ModifierNaturePourTableau(std::span<const uint32_t> ATableauMatieresCursus, TypeNatureApport ANature, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauMatieresCursus, ANature, AOption); }
    void Supprimer(uint32_t ANumeroMatiereCursus) override { Relayer<10>(ANumeroMatiereCursus); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMatieresCursus, TypeOptionOperationTableau AOption) override { return Relayer<11>(ATableauMatieresCursus, AOption); }
    void SupprimerMatieresPourTableau(std::span<const uint32_t> ATableauMatieresCursus, std::span<const uint32_t> ATableauLibelles, int32_t& ANombreEchecs, TypeOptionOperationTableau AOption) override { Relayer<12>(ATableauMatieresCursus, ATableauLibelles, ANombreEchecs, AOption); }
    void SupprimerApportsDeLElementDuGenre(TypeGenreApport AGenre, uint32_t ANumeroElement, TypeOptionOperationTableau AOption) override { Relayer<13>(AGenre, ANumeroElement, AOption); }
    void SupprimerApportDeLElementDuGenreEtMatiere(uint32_t ANumeroElement, TypeGenreApport AGenre, uint32_t ANumeroMatiere) override { Relayer<14>(ANumeroElement, AGenre, ANumeroMatiere); }
    Ref<IResultat> SupprimerApportsDeLElementDuGenreEtTableauMatieres(std::span<const uint32_t> ATableauMatieres, uint32_t ANumeroElement, TypeGenreApport AGenre, TypeOptionOperationTableau AOption) override { return Relayer<15>(ATableauMatieres, ANumeroElement, AGenre, AOption); }
    void EnleverApportCursus(uint32_t ANumeroApportCursus) override { Relayer<16>(ANumeroApportCursus); }
    Ref<IResultat> EnleverTableauApportsCursus(std::span<const uint32_t> ATableauApportsCursus, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauApportsCursus, AOption); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesCursus();

} // namespace zv
