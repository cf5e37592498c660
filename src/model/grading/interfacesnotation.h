#pragma once
// The grading-period, assignment, grading-module and grading services' interfaces, in slot order.
// Array operations take the option last and answer an array result; the others raise the
// service's exception when they refuse.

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
#include "model/grading/servicesnotation.h"
#include "model/grading/xinotation.h"
#include "model/people/responsables.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServicePeriodeNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8E6C392F-BBB6-4213-B995-BB506F11B7E8}");
    virtual void Creer(const QString& ALibelle, uint32_t ANumeroCalendrierNotation, TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroPeriodeNotation, const QString& ALibelle) = 0;
    virtual void ModifierDateDebut(uint32_t ANumeroPeriodeNotation, TDateTime ADateDebut) = 0;
    virtual void ModifierDateFin(uint32_t ANumeroPeriodeNotation, TDateTime ADateFin) = 0;
    virtual void ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const QString& AAbreviation) = 0;
    virtual Ref<IResultat> ModifierProprioPeriodesHorsCalendrier(std::span<const uint32_t> ATableauPeriodesNotation, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AffecterCalendrierAuxRessources(std::span<const uint32_t> ANumerosRessources, uint32_t ANumeroCalendrierNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverCalendrierDesRessources(std::span<const uint32_t> ANumerosRessources, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AffecterPeriodesHorsCalendrierAuxRessources(std::span<const uint32_t> ANumerosRessources, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverPeriodesHorsCalendrierDesRessources(std::span<const uint32_t> ANumerosRessources, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDateDebutDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, TDateTime ADateDebut, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDateFinDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, TDateTime ADateFin, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDatePublicationReleveDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, TDateTime ADatePublicationReleve, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDatePublicationBulletinDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, TDateTime ADatePublicationBulletin, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoefficientDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, uint16_t ACoefficient, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierArrondiDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource, TypeArrondiNote AArrondi) = 0;
    virtual Ref<IResultat> ModifierClotureDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, bool ACloture, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCouleur(std::span<const uint32_t> ATableauPeriodesNotation, int32_t ACouleur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierObservationGeneraleDEleveRessourcePeriodeNotation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroEleve, uint32_t ANumeroRessource, const QString& AObsGenerale) = 0;
    virtual Ref<IResultat> ModifierDecisionDEleveRessourcePeriodeNotation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroEleve, uint32_t ANumeroRessource, uint32_t ANumeroDecision) = 0;
    virtual Ref<IResultat> ModifierCorrectionDEleveRessourcePeriodeNotation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroEleve, uint32_t ANumeroRessource, uint16_t ACorrection) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) = 0;
    virtual void CloturerPeriodesEcoulees() = 0;
};
ZV_SERVICE_INVOCABLE(IServicePeriodeNotation,
    ZV_METHODE(Creer, "ALibelle", "ANumeroCalendrierNotation", "ADateDebut", "ADateFin", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroPeriodeNotation", "ALibelle"),
    ZV_METHODE(ModifierDateDebut, "ANumeroPeriodeNotation", "ADateDebut"),
    ZV_METHODE(ModifierDateFin, "ANumeroPeriodeNotation", "ADateFin"),
    ZV_METHODE(ModifierAbreviation, "ANumeroPeriodeNotation", "AAbreviation"),
    ZV_METHODE(ModifierProprioPeriodesHorsCalendrier, "ATableauPeriodesNotation", "ANumeroCopieUtilisateur", "AOption"),
    ZV_METHODE(AffecterCalendrierAuxRessources, "ANumerosRessources", "ANumeroCalendrierNotation", "AOption"),
    ZV_METHODE(EnleverCalendrierDesRessources, "ANumerosRessources", "AOption"),
    ZV_METHODE(AffecterPeriodesHorsCalendrierAuxRessources, "ANumerosRessources", "ANumerosPeriodesNotation", "AOption"),
    ZV_METHODE(EnleverPeriodesHorsCalendrierDesRessources, "ANumerosRessources", "ANumerosPeriodesNotation", "AOption"),
    ZV_METHODE(ModifierDateDebutDeRessources, "ANumeroPeriodeNotation", "ANumerosRessources", "ADateDebut", "AOption"),
    ZV_METHODE(ModifierDateFinDeRessources, "ANumeroPeriodeNotation", "ANumerosRessources", "ADateFin", "AOption"),
    ZV_METHODE(ModifierDatePublicationReleveDeRessources, "ANumeroPeriodeNotation", "ANumerosRessources", "ADatePublicationReleve", "AOption"),
    ZV_METHODE(ModifierDatePublicationBulletinDeRessources, "ANumeroPeriodeNotation", "ANumerosRessources", "ADatePublicationBulletin", "AOption"),
    ZV_METHODE(ModifierCoefficientDeRessources, "ANumeroPeriodeNotation", "ANumerosRessources", "ACoefficient", "AOption"),
    ZV_METHODE(ModifierArrondiDeRessource, "ANumeroPeriodeNotation", "ANumeroRessource", "AArrondi"),
    ZV_METHODE(ModifierClotureDeRessources, "ANumeroPeriodeNotation", "ANumerosRessources", "ACloture", "AOption"),
    ZV_METHODE(ModifierCouleur, "ATableauPeriodesNotation", "ACouleur", "AOption"),
    ZV_METHODE(ModifierObservationGeneraleDEleveRessourcePeriodeNotation, "ANumeroPeriodeNotation", "ANumeroEleve", "ANumeroRessource", "AObsGenerale"),
    ZV_METHODE(ModifierDecisionDEleveRessourcePeriodeNotation, "ANumeroPeriodeNotation", "ANumeroEleve", "ANumeroRessource", "ANumeroDecision"),
    ZV_METHODE(ModifierCorrectionDEleveRessourcePeriodeNotation, "ANumeroPeriodeNotation", "ANumeroEleve", "ANumeroRessource", "ACorrection"),
    ZV_METHODE(Supprimer, "ANumerosPeriodesNotation", "AOption"),
    ZV_METHODE(CloturerPeriodesEcoulees))

class TRelaisServicePeriodeNotation : public TRelaisServiceInvocable<IServicePeriodeNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t ANumeroCalendrierNotation, TDateTime ADateDebut, TDateTime ADateFin, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCalendrierNotation, ADateDebut, ADateFin, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroPeriodeNotation, const QString& ALibelle) override { Relayer<1>(ANumeroPeriodeNotation, ALibelle); }
    void ModifierDateDebut(uint32_t ANumeroPeriodeNotation, TDateTime ADateDebut) override { Relayer<2>(ANumeroPeriodeNotation, ADateDebut); }
    void ModifierDateFin(uint32_t ANumeroPeriodeNotation, TDateTime ADateFin) override { Relayer<3>(ANumeroPeriodeNotation, ADateFin); }
    void ModifierAbreviation(uint32_t ANumeroPeriodeNotation, const QString& AAbreviation) override { Relayer<4>(ANumeroPeriodeNotation, AAbreviation); }
    Ref<IResultat> ModifierProprioPeriodesHorsCalendrier(std::span<const uint32_t> ATableauPeriodesNotation, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauPeriodesNotation, ANumeroCopieUtilisateur, AOption); }
    Ref<IResultat> AffecterCalendrierAuxRessources(std::span<const uint32_t> ANumerosRessources, uint32_t ANumeroCalendrierNotation, TypeOptionOperationTableau AOption) override { return Relayer<6>(ANumerosRessources, ANumeroCalendrierNotation, AOption); }
    Ref<IResultat> EnleverCalendrierDesRessources(std::span<const uint32_t> ANumerosRessources, TypeOptionOperationTableau AOption) override { return Relayer<7>(ANumerosRessources, AOption); }
    Ref<IResultat> AffecterPeriodesHorsCalendrierAuxRessources(std::span<const uint32_t> ANumerosRessources, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) override { return Relayer<8>(ANumerosRessources, ANumerosPeriodesNotation, AOption); }
    Ref<IResultat> EnleverPeriodesHorsCalendrierDesRessources(std::span<const uint32_t> ANumerosRessources, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) override { return Relayer<9>(ANumerosRessources, ANumerosPeriodesNotation, AOption); }
    Ref<IResultat> ModifierDateDebutDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, TDateTime ADateDebut, TypeOptionOperationTableau AOption) override { return Relayer<10>(ANumeroPeriodeNotation, ANumerosRessources, ADateDebut, AOption); }
    Ref<IResultat> ModifierDateFinDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, TDateTime ADateFin, TypeOptionOperationTableau AOption) override { return Relayer<11>(ANumeroPeriodeNotation, ANumerosRessources, ADateFin, AOption); }
    Ref<IResultat> ModifierDatePublicationReleveDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, TDateTime ADatePublicationReleve, TypeOptionOperationTableau AOption) override { return Relayer<12>(ANumeroPeriodeNotation, ANumerosRessources, ADatePublicationReleve, AOption); }
    Ref<IResultat> ModifierDatePublicationBulletinDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, TDateTime ADatePublicationBulletin, TypeOptionOperationTableau AOption) override { return Relayer<13>(ANumeroPeriodeNotation, ANumerosRessources, ADatePublicationBulletin, AOption); }
    Ref<IResultat> ModifierCoefficientDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, uint16_t ACoefficient, TypeOptionOperationTableau AOption) override { return Relayer<14>(ANumeroPeriodeNotation, ANumerosRessources, ACoefficient, AOption); }
    void ModifierArrondiDeRessource(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroRessource, TypeArrondiNote AArrondi) override { Relayer<15>(ANumeroPeriodeNotation, ANumeroRessource, AArrondi); }
    Ref<IResultat> ModifierClotureDeRessources(uint32_t ANumeroPeriodeNotation, std::span<const uint32_t> ANumerosRessources, bool ACloture, TypeOptionOperationTableau AOption) override { return Relayer<16>(ANumeroPeriodeNotation, ANumerosRessources, ACloture, AOption); }
    Ref<IResultat> ModifierCouleur(std::span<const uint32_t> ATableauPeriodesNotation, int32_t ACouleur, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauPeriodesNotation, ACouleur, AOption); }
    Ref<IResultat> ModifierObservationGeneraleDEleveRessourcePeriodeNotation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroEleve, uint32_t ANumeroRessource, const QString& AObsGenerale) override { return Relayer<18>(ANumeroPeriodeNotation, ANumeroEleve, ANumeroRessource, AObsGenerale); }
    Ref<IResultat> ModifierDecisionDEleveRessourcePeriodeNotation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroEleve, uint32_t ANumeroRessource, uint32_t ANumeroDecision) override { return Relayer<19>(ANumeroPeriodeNotation, ANumeroEleve, ANumeroRessource, ANumeroDecision); }
    Ref<IResultat> ModifierCorrectionDEleveRessourcePeriodeNotation(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroEleve, uint32_t ANumeroRessource, uint16_t ACorrection) override { return Relayer<20>(ANumeroPeriodeNotation, ANumeroEleve, ANumeroRessource, ACorrection); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) override { return Relayer<21>(ANumerosPeriodesNotation, AOption); }
    void CloturerPeriodesEcoulees() override { Relayer<22>(); }
};

class IServiceDevoir : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6A2D6A56-0B26-477B-95B8-9AF54E9ABC58}");
    virtual void CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication, uint32_t ANumeroGenre, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> ModifierService(std::span<const uint32_t> ATableauDevoirs, uint32_t ANumeroService, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDate(std::span<const uint32_t> ATableauDevoirs, TDateTime ADate, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDatePublication(std::span<const uint32_t> ATableauDevoirs, TDateTime ADatePublication, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, TDateTime ADateDevoir, TDateTime ADatePublication) = 0;
    virtual Ref<IResultat> ModifierCoefficient(std::span<const uint32_t> ATableauDevoirs, uint16_t ACoefficient, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCommentaire(uint32_t ANumeroDevoir, const QString& ACommentaire) = 0;
    virtual void ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) = 0;
    virtual void ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) = 0;
    virtual Ref<IResultat> ModifierFacultatif(std::span<const uint32_t> ATableauDevoirs, bool AFacultatif, bool AEstBonus, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierVerrouillage(std::span<const uint32_t> ATableauDevoirs, bool AVerrouiller, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, std::span<const uint32_t> ATableauPeriodeNotation) = 0;
    virtual void AjouterPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) = 0;
    virtual void EnleverPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) = 0;
    virtual void ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication, uint32_t ANumeroGenre) = 0;
    virtual Ref<IResultat> ModifierGenreNotation(std::span<const uint32_t> ATableauDevoirs, uint32_t ANumeroGenreNotation, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroDevoir, bool AAvecVerifCloture) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDevoirs, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceDevoir,
    ZV_METHODE(CreerSimple, "ANumeroService", "ADateDevoir", "ACoefficient", "AVerrouille", "AFacultatif", "ABonus", "ACommentaire", "ABareme", "ARamenerSur20", "ADatePublication", "ANumeroGenre", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierService, "ATableauDevoirs", "ANumeroService", "AOption"),
    ZV_METHODE(ModifierDate, "ATableauDevoirs", "ADate", "AOption"),
    ZV_METHODE(ModifierDatePublication, "ATableauDevoirs", "ADatePublication", "AOption"),
    ZV_METHODE(ModifierDateDevoirEtDatePublication, "ANumeroDevoir", "ADateDevoir", "ADatePublication"),
    ZV_METHODE(ModifierCoefficient, "ATableauDevoirs", "ACoefficient", "AOption"),
    ZV_METHODE(ModifierCommentaire, "ANumeroDevoir", "ACommentaire"),
    ZV_METHODE(ModifierBareme, "ANumeroDevoir", "ABareme"),
    ZV_METHODE(ModifierRamenerSur20, "ANumeroDevoir", "ARamenerSur20"),
    ZV_METHODE(ModifierFacultatif, "ATableauDevoirs", "AFacultatif", "AEstBonus", "AOption"),
    ZV_METHODE(ModifierVerrouillage, "ATableauDevoirs", "AVerrouiller", "AOption"),
    ZV_METHODE(ModifierPeriode, "ANumeroDevoir", "ANumeroRessource", "ATableauPeriodeNotation"),
    ZV_METHODE(AjouterPeriode, "ANumeroDevoir", "ANumeroRessource", "ANumeroPeriodeNotation"),
    ZV_METHODE(EnleverPeriode, "ANumeroDevoir", "ANumeroRessource", "ANumeroPeriodeNotation"),
    ZV_METHODE(ModifierParametrage, "ANumeroDevoir", "ADateDevoir", "ACoefficient", "AVerrouille", "AFacultatif", "ABonus", "ACommentaire", "ABareme", "ARamenerSur20", "ADatePublication", "ANumeroGenre"),
    ZV_METHODE(ModifierGenreNotation, "ATableauDevoirs", "ANumeroGenreNotation", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroDevoir", "AAvecVerifCloture"),
    ZV_METHODE(SupprimerTableau, "ATableauDevoirs", "AOption"))

class TRelaisServiceDevoir : public TRelaisServiceInvocable<IServiceDevoir> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication, uint32_t ANumeroGenre, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme, ARamenerSur20, ADatePublication, ANumeroGenre, ANumeroCree); }
    Ref<IResultat> ModifierService(std::span<const uint32_t> ATableauDevoirs, uint32_t ANumeroService, TypeOptionOperationTableau AOption) override { return Relayer<1>(ATableauDevoirs, ANumeroService, AOption); }
    Ref<IResultat> ModifierDate(std::span<const uint32_t> ATableauDevoirs, TDateTime ADate, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauDevoirs, ADate, AOption); }
    Ref<IResultat> ModifierDatePublication(std::span<const uint32_t> ATableauDevoirs, TDateTime ADatePublication, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauDevoirs, ADatePublication, AOption); }
    void ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, TDateTime ADateDevoir, TDateTime ADatePublication) override { Relayer<4>(ANumeroDevoir, ADateDevoir, ADatePublication); }
    Ref<IResultat> ModifierCoefficient(std::span<const uint32_t> ATableauDevoirs, uint16_t ACoefficient, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauDevoirs, ACoefficient, AOption); }
    void ModifierCommentaire(uint32_t ANumeroDevoir, const QString& ACommentaire) override { Relayer<6>(ANumeroDevoir, ACommentaire); }
    void ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) override { Relayer<7>(ANumeroDevoir, ABareme); }
    void ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) override { Relayer<8>(ANumeroDevoir, ARamenerSur20); }
    Ref<IResultat> ModifierFacultatif(std::span<const uint32_t> ATableauDevoirs, bool AFacultatif, bool AEstBonus, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauDevoirs, AFacultatif, AEstBonus, AOption); }
    Ref<IResultat> ModifierVerrouillage(std::span<const uint32_t> ATableauDevoirs, bool AVerrouiller, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauDevoirs, AVerrouiller, AOption); }
    void ModifierPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, std::span<const uint32_t> ATableauPeriodeNotation) override { Relayer<11>(ANumeroDevoir, ANumeroRessource, ATableauPeriodeNotation); }
    void AjouterPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) override { Relayer<12>(ANumeroDevoir, ANumeroRessource, ANumeroPeriodeNotation); }
    void EnleverPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) override { Relayer<13>(ANumeroDevoir, ANumeroRessource, ANumeroPeriodeNotation); }
    void ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication, uint32_t ANumeroGenre) override { Relayer<14>(ANumeroDevoir, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme, ARamenerSur20, ADatePublication, ANumeroGenre); }
    Ref<IResultat> ModifierGenreNotation(std::span<const uint32_t> ATableauDevoirs, uint32_t ANumeroGenreNotation, TypeOptionOperationTableau AOption) override { return Relayer<15>(ATableauDevoirs, ANumeroGenreNotation, AOption); }
    void Supprimer(uint32_t ANumeroDevoir, bool AAvecVerifCloture) override { Relayer<16>(ANumeroDevoir, AAvecVerifCloture); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDevoirs, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauDevoirs, AOption); }
};

class IServiceModuleNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7DDC8AC2-1E08-4460-A44E-00CF7E8B88C3}");
    virtual void Creer(const QString& ALibelle, uint32_t ANumeroRessource, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroModuleNotation, const QString& ALibelle) = 0;
    virtual Ref<IResultat> ModifierCoefficient(std::span<const uint32_t> ANumerosModulesNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierOrdre(uint32_t ANumeroModuleNotation, uint32_t AOrdre) = 0;
    virtual Ref<IResultat> AjouterPeriodesNotation(std::span<const uint32_t> ANumerosModulesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverPeriodesNotation(std::span<const uint32_t> ANumerosModulesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierArrondiEleveDePeriodeNotation(std::span<const uint32_t> ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierArrondiGeneralDePeriodeNotation(std::span<const uint32_t> ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNombrePointECTS(std::span<const uint32_t> ANumerosModulesNotation, int32_t ANombrePointECTS, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMoyenneSeuilECTS(std::span<const uint32_t> ANumerosModulesNotation, uint16_t AMoyenneSeuilECTS, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ATableauModulesNotation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceModuleNotation,
    ZV_METHODE(Creer, "ALibelle", "ANumeroRessource", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroModuleNotation", "ALibelle"),
    ZV_METHODE(ModifierCoefficient, "ANumerosModulesNotation", "ACoefficient", "AOption"),
    ZV_METHODE(ModifierOrdre, "ANumeroModuleNotation", "AOrdre"),
    ZV_METHODE(AjouterPeriodesNotation, "ANumerosModulesNotation", "ANumerosPeriodesNotation", "AOption"),
    ZV_METHODE(EnleverPeriodesNotation, "ANumerosModulesNotation", "ANumerosPeriodesNotation", "AOption"),
    ZV_METHODE(ModifierArrondiEleveDePeriodeNotation, "ANumerosModulesNotation", "ANumeroPeriodeNotation", "AArrondi", "AOption"),
    ZV_METHODE(ModifierArrondiGeneralDePeriodeNotation, "ANumerosModulesNotation", "ANumeroPeriodeNotation", "AArrondi", "AOption"),
    ZV_METHODE(ModifierNombrePointECTS, "ANumerosModulesNotation", "ANombrePointECTS", "AOption"),
    ZV_METHODE(ModifierMoyenneSeuilECTS, "ANumerosModulesNotation", "AMoyenneSeuilECTS", "AOption"),
    ZV_METHODE(Supprimer, "ATableauModulesNotation", "AOption"))

class TRelaisServiceModuleNotation : public TRelaisServiceInvocable<IServiceModuleNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t ANumeroRessource, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroRessource, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroModuleNotation, const QString& ALibelle) override { Relayer<1>(ANumeroModuleNotation, ALibelle); }
    Ref<IResultat> ModifierCoefficient(std::span<const uint32_t> ANumerosModulesNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) override { return Relayer<2>(ANumerosModulesNotation, ACoefficient, AOption); }
    void ModifierOrdre(uint32_t ANumeroModuleNotation, uint32_t AOrdre) override { Relayer<3>(ANumeroModuleNotation, AOrdre); }
    Ref<IResultat> AjouterPeriodesNotation(std::span<const uint32_t> ANumerosModulesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) override { return Relayer<4>(ANumerosModulesNotation, ANumerosPeriodesNotation, AOption); }
    Ref<IResultat> EnleverPeriodesNotation(std::span<const uint32_t> ANumerosModulesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) override { return Relayer<5>(ANumerosModulesNotation, ANumerosPeriodesNotation, AOption); }
    Ref<IResultat> ModifierArrondiEleveDePeriodeNotation(std::span<const uint32_t> ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) override { return Relayer<6>(ANumerosModulesNotation, ANumeroPeriodeNotation, AArrondi, AOption); }
    Ref<IResultat> ModifierArrondiGeneralDePeriodeNotation(std::span<const uint32_t> ANumerosModulesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) override { return Relayer<7>(ANumerosModulesNotation, ANumeroPeriodeNotation, AArrondi, AOption); }
    Ref<IResultat> ModifierNombrePointECTS(std::span<const uint32_t> ANumerosModulesNotation, int32_t ANombrePointECTS, TypeOptionOperationTableau AOption) override { return Relayer<8>(ANumerosModulesNotation, ANombrePointECTS, AOption); }
    Ref<IResultat> ModifierMoyenneSeuilECTS(std::span<const uint32_t> ANumerosModulesNotation, uint16_t AMoyenneSeuilECTS, TypeOptionOperationTableau AOption) override { return Relayer<9>(ANumerosModulesNotation, AMoyenneSeuilECTS, AOption); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ATableauModulesNotation, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauModulesNotation, AOption); }
};

class IServiceServiceNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C9C28450-7385-4634-874C-2BEED01D3B02}");
    virtual void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroServicePere, std::span<const uint32_t> ANumerosPublics, std::span<const uint32_t> ANumerosProfs, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> GenerationAutomatique(std::span<const uint32_t> ANumerosCours, TypeOptionGenerationServicesNotation AOptionsGeneration, TypeOptionOperationTableau AOption) = 0;
    virtual bool Fusionner(std::span<const uint32_t> ANumerosServicesNotation, uint32_t& ANumeroServiceFusionne) = 0;
    virtual Ref<IResultat> ModifierMatiere(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierModule(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPromotion, uint32_t ANumeroModuleNotation, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierOrdre(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion, uint32_t AOrdre) = 0;
    virtual Ref<IResultat> ModifierEstFacultatif(std::span<const uint32_t> ANumerosServicesNotation, bool AEstFacultatif, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierAvecParamParDefaut(std::span<const uint32_t> ANumerosServicesNotation, bool AAvecParamParDefaut, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierPere(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPere, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierOptionsBulletin(std::span<const uint32_t> ANumerosServicesNotation, const TypeOptionsAffichageServicesPourBulletin& AOptionsBulletin, const TypeOptionsAffichageServicesPourBulletin& AMasque, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterRessources(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosRessources, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverRessources(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosRessources, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterPeriodesNotation(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverPeriodesNotation(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierPeriodesActives(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, bool APeriodesActives, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMoyenneEliminatoireECTS(std::span<const uint32_t> ANumerosServicesNotation, uint16_t AMoyenneEliminatoireECTS, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMoyenneParSousMatiereDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, bool AMoyenneParSousMatiere, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierAvecBonusDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, bool AAvecBonus, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoefficientDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierArrondiEleveDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierArrondiClasseDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoefficientNoteHauteDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoefficientNoteBasseDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierBonusMalusDEleve(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroEleve, uint16_t ABonusMalus, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNombrePointECTS(std::span<const uint32_t> ANumerosServicesNotation, int32_t ANombrePointECTS, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMoyenneSeuilECTS(std::span<const uint32_t> ANumerosServicesNotation, uint16_t AMoyenneSeuilECTS, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterGenresDeNotation(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosGenresNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverGenresDeNotation(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosGenresNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoefficientDeGenreNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroGenreNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierGenreParDefautDeService(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroGenreNotation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosServicesNotation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceServiceNotation,
    ZV_METHODE(Creer, "ANumeroMatiere", "ANumeroServicePere", "ANumerosPublics", "ANumerosProfs", Sortant("ANumeroCree")),
    ZV_METHODE(GenerationAutomatique, "ANumerosCours", "AOptionsGeneration", "AOption"),
    ZV_METHODE(Fusionner, "ANumerosServicesNotation", Sortant("ANumeroServiceFusionne")),
    ZV_METHODE(ModifierMatiere, "ANumerosServicesNotation", "ANumeroMatiere", "AOption"),
    ZV_METHODE(ModifierModule, "ANumerosServicesNotation", "ANumeroPromotion", "ANumeroModuleNotation", "AOption"),
    ZV_METHODE(ModifierOrdre, "ANumeroServiceNotation", "ANumeroPromotion", "AOrdre"),
    ZV_METHODE(ModifierEstFacultatif, "ANumerosServicesNotation", "AEstFacultatif", "AOption"),
    ZV_METHODE(ModifierAvecParamParDefaut, "ANumerosServicesNotation", "AAvecParamParDefaut", "AOption"),
    ZV_METHODE(ModifierPere, "ANumerosServicesNotation", "ANumeroPere", "AOption"),
    ZV_METHODE(ModifierOptionsBulletin, "ANumerosServicesNotation", "AOptionsBulletin", "AMasque", "AOption"),
    ZV_METHODE(AjouterRessources, "ANumerosServicesNotation", "ANumerosRessources", "AOption"),
    ZV_METHODE(EnleverRessources, "ANumerosServicesNotation", "ANumerosRessources", "AOption"),
    ZV_METHODE(AjouterPeriodesNotation, "ANumerosServicesNotation", "ANumerosPeriodesNotation", "AOption"),
    ZV_METHODE(EnleverPeriodesNotation, "ANumerosServicesNotation", "ANumerosPeriodesNotation", "AOption"),
    ZV_METHODE(ModifierPeriodesActives, "ANumerosServicesNotation", "ANumerosPeriodesNotation", "APeriodesActives", "AOption"),
    ZV_METHODE(ModifierMoyenneEliminatoireECTS, "ANumerosServicesNotation", "AMoyenneEliminatoireECTS", "AOption"),
    ZV_METHODE(ModifierMoyenneParSousMatiereDePeriodeNotation, "ANumerosServicesNotation", "ANumeroPeriodeNotation", "AMoyenneParSousMatiere", "AOption"),
    ZV_METHODE(ModifierAvecBonusDePeriodeNotation, "ANumerosServicesNotation", "ANumeroPeriodeNotation", "AAvecBonus", "AOption"),
    ZV_METHODE(ModifierCoefficientDePeriodeNotation, "ANumerosServicesNotation", "ANumeroPeriodeNotation", "ACoefficient", "AOption"),
    ZV_METHODE(ModifierArrondiEleveDePeriodeNotation, "ANumerosServicesNotation", "ANumeroPeriodeNotation", "AArrondi", "AOption"),
    ZV_METHODE(ModifierArrondiClasseDePeriodeNotation, "ANumerosServicesNotation", "ANumeroPeriodeNotation", "AArrondi", "AOption"),
    ZV_METHODE(ModifierCoefficientNoteHauteDePeriodeNotation, "ANumerosServicesNotation", "ANumeroPeriodeNotation", "ACoefficient", "AOption"),
    ZV_METHODE(ModifierCoefficientNoteBasseDePeriodeNotation, "ANumerosServicesNotation", "ANumeroPeriodeNotation", "ACoefficient", "AOption"),
    ZV_METHODE(ModifierBonusMalusDEleve, "ANumerosServicesNotation", "ANumeroPeriodeNotation", "ANumeroEleve", "ABonusMalus", "AOption"),
    ZV_METHODE(ModifierNombrePointECTS, "ANumerosServicesNotation", "ANombrePointECTS", "AOption"),
    ZV_METHODE(ModifierMoyenneSeuilECTS, "ANumerosServicesNotation", "AMoyenneSeuilECTS", "AOption"),
    ZV_METHODE(AjouterGenresDeNotation, "ANumerosServicesNotation", "ANumerosGenresNotation", "AOption"),
    ZV_METHODE(EnleverGenresDeNotation, "ANumerosServicesNotation", "ANumerosGenresNotation", "AOption"),
    ZV_METHODE(ModifierCoefficientDeGenreNotation, "ANumerosServicesNotation", "ANumeroGenreNotation", "ACoefficient", "AOption"),
    ZV_METHODE(ModifierGenreParDefautDeService, "ANumerosServicesNotation", "ANumeroGenreNotation", "AOption"),
    ZV_METHODE(Supprimer, "ANumerosServicesNotation", "AOption"))

class TRelaisServiceServiceNotation : public TRelaisServiceInvocable<IServiceServiceNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroMatiere, uint32_t ANumeroServicePere, std::span<const uint32_t> ANumerosPublics, std::span<const uint32_t> ANumerosProfs, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroMatiere, ANumeroServicePere, ANumerosPublics, ANumerosProfs, ANumeroCree); }
    Ref<IResultat> GenerationAutomatique(std::span<const uint32_t> ANumerosCours, TypeOptionGenerationServicesNotation AOptionsGeneration, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANumerosCours, AOptionsGeneration, AOption); }
    bool Fusionner(std::span<const uint32_t> ANumerosServicesNotation, uint32_t& ANumeroServiceFusionne) override { return Relayer<2>(ANumerosServicesNotation, ANumeroServiceFusionne); }
    Ref<IResultat> ModifierMatiere(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override { return Relayer<3>(ANumerosServicesNotation, ANumeroMatiere, AOption); }
    Ref<IResultat> ModifierModule(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPromotion, uint32_t ANumeroModuleNotation, TypeOptionOperationTableau AOption) override { return Relayer<4>(ANumerosServicesNotation, ANumeroPromotion, ANumeroModuleNotation, AOption); }
    void ModifierOrdre(uint32_t ANumeroServiceNotation, uint32_t ANumeroPromotion, uint32_t AOrdre) override { Relayer<5>(ANumeroServiceNotation, ANumeroPromotion, AOrdre); }
    Ref<IResultat> ModifierEstFacultatif(std::span<const uint32_t> ANumerosServicesNotation, bool AEstFacultatif, TypeOptionOperationTableau AOption) override { return Relayer<6>(ANumerosServicesNotation, AEstFacultatif, AOption); }
    Ref<IResultat> ModifierAvecParamParDefaut(std::span<const uint32_t> ANumerosServicesNotation, bool AAvecParamParDefaut, TypeOptionOperationTableau AOption) override { return Relayer<7>(ANumerosServicesNotation, AAvecParamParDefaut, AOption); }
    Ref<IResultat> ModifierPere(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPere, TypeOptionOperationTableau AOption) override { return Relayer<8>(ANumerosServicesNotation, ANumeroPere, AOption); }
    Ref<IResultat> ModifierOptionsBulletin(std::span<const uint32_t> ANumerosServicesNotation, const TypeOptionsAffichageServicesPourBulletin& AOptionsBulletin, const TypeOptionsAffichageServicesPourBulletin& AMasque, TypeOptionOperationTableau AOption) override { return Relayer<9>(ANumerosServicesNotation, AOptionsBulletin, AMasque, AOption); }
    Ref<IResultat> AjouterRessources(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosRessources, TypeOptionOperationTableau AOption) override { return Relayer<10>(ANumerosServicesNotation, ANumerosRessources, AOption); }
    Ref<IResultat> EnleverRessources(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosRessources, TypeOptionOperationTableau AOption) override { return Relayer<11>(ANumerosServicesNotation, ANumerosRessources, AOption); }
    Ref<IResultat> AjouterPeriodesNotation(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) override { return Relayer<12>(ANumerosServicesNotation, ANumerosPeriodesNotation, AOption); }
    Ref<IResultat> EnleverPeriodesNotation(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau AOption) override { return Relayer<13>(ANumerosServicesNotation, ANumerosPeriodesNotation, AOption); }
    Ref<IResultat> ModifierPeriodesActives(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosPeriodesNotation, bool APeriodesActives, TypeOptionOperationTableau AOption) override { return Relayer<14>(ANumerosServicesNotation, ANumerosPeriodesNotation, APeriodesActives, AOption); }
    Ref<IResultat> ModifierMoyenneEliminatoireECTS(std::span<const uint32_t> ANumerosServicesNotation, uint16_t AMoyenneEliminatoireECTS, TypeOptionOperationTableau AOption) override { return Relayer<15>(ANumerosServicesNotation, AMoyenneEliminatoireECTS, AOption); }
    Ref<IResultat> ModifierMoyenneParSousMatiereDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, bool AMoyenneParSousMatiere, TypeOptionOperationTableau AOption) override { return Relayer<16>(ANumerosServicesNotation, ANumeroPeriodeNotation, AMoyenneParSousMatiere, AOption); }
    Ref<IResultat> ModifierAvecBonusDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, bool AAvecBonus, TypeOptionOperationTableau AOption) override { return Relayer<17>(ANumerosServicesNotation, ANumeroPeriodeNotation, AAvecBonus, AOption); }
    Ref<IResultat> ModifierCoefficientDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) override { return Relayer<18>(ANumerosServicesNotation, ANumeroPeriodeNotation, ACoefficient, AOption); }
    Ref<IResultat> ModifierArrondiEleveDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) override { return Relayer<19>(ANumerosServicesNotation, ANumeroPeriodeNotation, AArrondi, AOption); }
    Ref<IResultat> ModifierArrondiClasseDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, TypeArrondiNote AArrondi, TypeOptionOperationTableau AOption) override { return Relayer<20>(ANumerosServicesNotation, ANumeroPeriodeNotation, AArrondi, AOption); }
    Ref<IResultat> ModifierCoefficientNoteHauteDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) override { return Relayer<21>(ANumerosServicesNotation, ANumeroPeriodeNotation, ACoefficient, AOption); }
    Ref<IResultat> ModifierCoefficientNoteBasseDePeriodeNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) override { return Relayer<22>(ANumerosServicesNotation, ANumeroPeriodeNotation, ACoefficient, AOption); }
    Ref<IResultat> ModifierBonusMalusDEleve(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroPeriodeNotation, uint32_t ANumeroEleve, uint16_t ABonusMalus, TypeOptionOperationTableau AOption) override { return Relayer<23>(ANumerosServicesNotation, ANumeroPeriodeNotation, ANumeroEleve, ABonusMalus, AOption); }
    Ref<IResultat> ModifierNombrePointECTS(std::span<const uint32_t> ANumerosServicesNotation, int32_t ANombrePointECTS, TypeOptionOperationTableau AOption) override { return Relayer<24>(ANumerosServicesNotation, ANombrePointECTS, AOption); }
    Ref<IResultat> ModifierMoyenneSeuilECTS(std::span<const uint32_t> ANumerosServicesNotation, uint16_t AMoyenneSeuilECTS, TypeOptionOperationTableau AOption) override { return Relayer<25>(ANumerosServicesNotation, AMoyenneSeuilECTS, AOption); }
    Ref<IResultat> AjouterGenresDeNotation(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosGenresNotation, TypeOptionOperationTableau AOption) override { return Relayer<26>(ANumerosServicesNotation, ANumerosGenresNotation, AOption); }
    Ref<IResultat> EnleverGenresDeNotation(std::span<const uint32_t> ANumerosServicesNotation, std::span<const uint32_t> ANumerosGenresNotation, TypeOptionOperationTableau AOption) override { return Relayer<27>(ANumerosServicesNotation, ANumerosGenresNotation, AOption); }
    Ref<IResultat> ModifierCoefficientDeGenreNotation(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroGenreNotation, uint16_t ACoefficient, TypeOptionOperationTableau AOption) override { return Relayer<28>(ANumerosServicesNotation, ANumeroGenreNotation, ACoefficient, AOption); }
    Ref<IResultat> ModifierGenreParDefautDeService(std::span<const uint32_t> ANumerosServicesNotation, uint32_t ANumeroGenreNotation, TypeOptionOperationTableau AOption) override { return Relayer<29>(ANumerosServicesNotation, ANumeroGenreNotation, AOption); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosServicesNotation, TypeOptionOperationTableau AOption) override { return Relayer<30>(ANumerosServicesNotation, AOption); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesNotation();

} // namespace zv
