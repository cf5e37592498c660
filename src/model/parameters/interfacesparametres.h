#pragma once
// The parameter services' interfaces, in slot order: the configuration of a base, its time
// parameters, its default unavailabilities and wishes, its grading parameters, its properties and
// its teacher-status parameters. Each operation passes one value to the parameter block's setter,
// which records nothing when the value is unchanged.

#include "foundation/core/objetinterfacable.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/tables/genresressource.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceParametresStatutProfesseur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5E1E5415-59B3-41BA-9C70-70C4E718B345}");
    virtual void ModifierNbMoisParDefaut(int32_t ANbMois) = 0;
    virtual void ModifierT3MinParDefaut(int32_t AT3Min) = 0;
    virtual void ModifierCycleT1(int32_t ACycleT1) = 0;
    virtual void ModifierSeuilHSS(int32_t ASeuil) = 0;
    virtual void ModifierMaxHSS(int32_t ASeuil) = 0;
    virtual void ModifierSeuilHSA(int32_t ASeuil) = 0;
    virtual void ModifierMaxHSA(int32_t ASeuil) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceParametresStatutProfesseur,
    ZV_METHODE(ModifierNbMoisParDefaut, "ANbMois"),
    ZV_METHODE(ModifierT3MinParDefaut, "AT3Min"),
    ZV_METHODE(ModifierCycleT1, "ACycleT1"),
    ZV_METHODE(ModifierSeuilHSS, "ASeuil"),
    ZV_METHODE(ModifierMaxHSS, "ASeuil"),
    ZV_METHODE(ModifierSeuilHSA, "ASeuil"),
    ZV_METHODE(ModifierMaxHSA, "ASeuil"))

class TRelaisServiceParametresStatutProfesseur : public TRelaisServiceInvocable<IServiceParametresStatutProfesseur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierNbMoisParDefaut(int32_t ANbMois) override { Relayer<0>(ANbMois); }
    void ModifierT3MinParDefaut(int32_t AT3Min) override { Relayer<1>(AT3Min); }
    void ModifierCycleT1(int32_t ACycleT1) override { Relayer<2>(ACycleT1); }
    void ModifierSeuilHSS(int32_t ASeuil) override { Relayer<3>(ASeuil); }
    void ModifierMaxHSS(int32_t ASeuil) override { Relayer<4>(ASeuil); }
    void ModifierSeuilHSA(int32_t ASeuil) override { Relayer<5>(ASeuil); }
    void ModifierMaxHSA(int32_t ASeuil) override { Relayer<6>(ASeuil); }
};

class IServiceParametresConfiguration : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7A4DD52F-8CB2-4413-A85F-01FF2EE0E80C}");
    virtual void ModifierLienSelonElevesAutresClasses(bool ALiensSelonElevesAutresClasses) = 0;
    virtual void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) = 0;
    virtual void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) = 0;
    virtual void ModifierActivationCFA(bool AActivationCFA) = 0;
    virtual void ModifierFichierRacineHTML(const QString& AFichierRacineHTML) = 0;
    virtual void ModifierGestionParEleves(bool AGestionParEleves) = 0;
    virtual void ModifierGestionDesStages(bool AGestionDesStages) = 0;
    virtual void ModifierGestionEffectif(bool AGestionEffectif) = 0;
    virtual void ModifierConserverTrace(bool AConserverTrace) = 0;
    virtual void ModifierJoursConservationJournal(uint32_t ANbJoursConservations) = 0;
    virtual void SupprimerLesJournauxInutiles() = 0;
    virtual void ModifierIndicatifSMSDefaut(const QString& AIndicatifSMS) = 0;
    virtual void ModifierGenreLibelleGrille(TypeGenreLibelleGrille AGenreLibelleGrille) = 0;
    virtual void ModifierTailleMaximalePieceJointe(int32_t ATailleMaximalePieceJointe) = 0;
    virtual void ModifierDeviseCoutHoraire(TypeDevise ADevise) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceParametresConfiguration,
    ZV_METHODE(ModifierLienSelonElevesAutresClasses, "ALiensSelonElevesAutresClasses"),
    ZV_METHODE(ModifierActivationModuleEtCursus, "AModulesEtCursusActives"),
    ZV_METHODE(ModifierSuiviModificationPageHTML, "ASuiviModificationPageHTML"),
    ZV_METHODE(ModifierActivationCFA, "AActivationCFA"),
    ZV_METHODE(ModifierFichierRacineHTML, "AFichierRacineHTML"),
    ZV_METHODE(ModifierGestionParEleves, "AGestionParEleves"),
    ZV_METHODE(ModifierGestionDesStages, "AGestionDesStages"),
    ZV_METHODE(ModifierGestionEffectif, "AGestionEffectif"),
    ZV_METHODE(ModifierConserverTrace, "AConserverTrace"),
    ZV_METHODE(ModifierJoursConservationJournal, "ANbJoursConservations"),
    ZV_METHODE(SupprimerLesJournauxInutiles),
    ZV_METHODE(ModifierIndicatifSMSDefaut, "AIndicatifSMS"),
    ZV_METHODE(ModifierGenreLibelleGrille, "AGenreLibelleGrille"),
    ZV_METHODE(ModifierTailleMaximalePieceJointe, "ATailleMaximalePieceJointe"),
    ZV_METHODE(ModifierDeviseCoutHoraire, "ADevise"))

class TRelaisServiceParametresConfiguration : public TRelaisServiceInvocable<IServiceParametresConfiguration> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierLienSelonElevesAutresClasses(bool ALiensSelonElevesAutresClasses) override { Relayer<0>(ALiensSelonElevesAutresClasses); }
    void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) override { Relayer<1>(AModulesEtCursusActives); }
    void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) override { Relayer<2>(ASuiviModificationPageHTML); }
    void ModifierActivationCFA(bool AActivationCFA) override { Relayer<3>(AActivationCFA); }
    void ModifierFichierRacineHTML(const QString& AFichierRacineHTML) override { Relayer<4>(AFichierRacineHTML); }
    void ModifierGestionParEleves(bool AGestionParEleves) override { Relayer<5>(AGestionParEleves); }
    void ModifierGestionDesStages(bool AGestionDesStages) override { Relayer<6>(AGestionDesStages); }
    void ModifierGestionEffectif(bool AGestionEffectif) override { Relayer<7>(AGestionEffectif); }
    void ModifierConserverTrace(bool AConserverTrace) override { Relayer<8>(AConserverTrace); }
    void ModifierJoursConservationJournal(uint32_t ANbJoursConservations) override { Relayer<9>(ANbJoursConservations); }
    void SupprimerLesJournauxInutiles() override { Relayer<10>(); }
    void ModifierIndicatifSMSDefaut(const QString& AIndicatifSMS) override { Relayer<11>(AIndicatifSMS); }
    void ModifierGenreLibelleGrille(TypeGenreLibelleGrille AGenreLibelleGrille) override { Relayer<12>(AGenreLibelleGrille); }
    void ModifierTailleMaximalePieceJointe(int32_t ATailleMaximalePieceJointe) override { Relayer<13>(ATailleMaximalePieceJointe); }
    void ModifierDeviseCoutHoraire(TypeDevise ADevise) override { Relayer<14>(ADevise); }
};

class IServiceParametresTemps : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9D91432E-A526-4CA9-B3B5-0C23EA4B5A8D}");
    virtual void ModifierPremiereDate(TDateTime APremiereDate, int32_t ANombreSemainesDecalage, bool ADepositionnerCours, bool ASupprimerCoursEtService, bool ASupprimerStage) = 0;
    virtual void ModifierDomaineVerrouillage(const TypeDomaine& ADomaine) = 0;
    virtual void ModifierClotureAutomatique(bool AClotureAutomatique) = 0;
    virtual void CloturerLesSemainesEcoulees() = 0;
};
ZV_SERVICE_INVOCABLE(IServiceParametresTemps,
    ZV_METHODE(ModifierPremiereDate, "APremiereDate", "ANombreSemainesDecalage", "ADepositionnerCours", "ASupprimerCoursEtService", "ASupprimerStage"),
    ZV_METHODE(ModifierDomaineVerrouillage, "ADomaine"),
    ZV_METHODE(ModifierClotureAutomatique, "AClotureAutomatique"),
    ZV_METHODE(CloturerLesSemainesEcoulees))

class TRelaisServiceParametresTemps : public TRelaisServiceInvocable<IServiceParametresTemps> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierPremiereDate(TDateTime APremiereDate, int32_t ANombreSemainesDecalage, bool ADepositionnerCours, bool ASupprimerCoursEtService, bool ASupprimerStage) override { Relayer<0>(APremiereDate, ANombreSemainesDecalage, ADepositionnerCours, ASupprimerCoursEtService, ASupprimerStage); }
    void ModifierDomaineVerrouillage(const TypeDomaine& ADomaine) override { Relayer<1>(ADomaine); }
    void ModifierClotureAutomatique(bool AClotureAutomatique) override { Relayer<2>(AClotureAutomatique); }
    void CloturerLesSemainesEcoulees() override { Relayer<3>(); }
};

class IServiceParametresIndispoParDefaut : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{08212D4E-D852-48C5-80D9-3314429D8D3C}");
    virtual void ModifierIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx, std::span<const int32_t> ATableauPlacesIndispo, std::span<const int32_t> ATableauPlacesVoeu) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceParametresIndispoParDefaut,
    ZV_METHODE(ModifierIndispoParDefaut, "AGenreRessourceEx", "ATableauPlacesIndispo", "ATableauPlacesVoeu"))

class TRelaisServiceParametresIndispoParDefaut : public TRelaisServiceInvocable<IServiceParametresIndispoParDefaut> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx, std::span<const int32_t> ATableauPlacesIndispo, std::span<const int32_t> ATableauPlacesVoeu) override { Relayer<0>(AGenreRessourceEx, ATableauPlacesIndispo, ATableauPlacesVoeu); }
};

class IServiceParametresPropriete : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{558D2132-F9FA-456C-B619-15C684B97E12}");
    virtual void ModifierVersionHebergee(bool AVersionHebergee) = 0;
    virtual void ModifierVersionVS(uint32_t AOptionsVS) = 0;
    virtual void ModifierVerificationBaseNecessaire(bool AVerifBaseNecessaire) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceParametresPropriete,
    ZV_METHODE(ModifierVersionHebergee, "AVersionHebergee"),
    ZV_METHODE(ModifierVersionVS, "AOptionsVS"),
    ZV_METHODE(ModifierVerificationBaseNecessaire, "AVerifBaseNecessaire"))

class TRelaisServiceParametresPropriete : public TRelaisServiceInvocable<IServiceParametresPropriete> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierVersionHebergee(bool AVersionHebergee) override { Relayer<0>(AVersionHebergee); }
    void ModifierVersionVS(uint32_t AOptionsVS) override { Relayer<1>(AOptionsVS); }
    void ModifierVerificationBaseNecessaire(bool AVerifBaseNecessaire) override { Relayer<2>(AVerifBaseNecessaire); }
};

class IServiceParametresNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{1464F4AB-F5F7-4C5C-8490-EE77437828CF}");
    virtual void ModifierBaremeNotation(int32_t ABaremeNotation) = 0;
    virtual void ModifierProfService(bool AProfService) = 0;
    virtual void ModifierMoyenneMatiere(bool AMoyenneMatiere) = 0;
    virtual void ModifierAvecSousService(bool AAvecSousService) = 0;
    virtual void ModifierMoyenneSousService(bool AMoyenneSousService) = 0;
    virtual void ModifierAppreciationSousService(bool AAppreciationSousService) = 0;
    virtual void ModifierProfSousService(bool AProfSousService) = 0;
    virtual void ModifierMatiereSousService(bool AMatiereSousService) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceParametresNotation,
    ZV_METHODE(ModifierBaremeNotation, "ABaremeNotation"),
    ZV_METHODE(ModifierProfService, "AProfService"),
    ZV_METHODE(ModifierMoyenneMatiere, "AMoyenneMatiere"),
    ZV_METHODE(ModifierAvecSousService, "AAvecSousService"),
    ZV_METHODE(ModifierMoyenneSousService, "AMoyenneSousService"),
    ZV_METHODE(ModifierAppreciationSousService, "AAppreciationSousService"),
    ZV_METHODE(ModifierProfSousService, "AProfSousService"),
    ZV_METHODE(ModifierMatiereSousService, "AMatiereSousService"))

class TRelaisServiceParametresNotation : public TRelaisServiceInvocable<IServiceParametresNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierBaremeNotation(int32_t ABaremeNotation) override { Relayer<0>(ABaremeNotation); }
    void ModifierProfService(bool AProfService) override { Relayer<1>(AProfService); }
    void ModifierMoyenneMatiere(bool AMoyenneMatiere) override { Relayer<2>(AMoyenneMatiere); }
    void ModifierAvecSousService(bool AAvecSousService) override { Relayer<3>(AAvecSousService); }
    void ModifierMoyenneSousService(bool AMoyenneSousService) override { Relayer<4>(AMoyenneSousService); }
    void ModifierAppreciationSousService(bool AAppreciationSousService) override { Relayer<5>(AAppreciationSousService); }
    void ModifierProfSousService(bool AProfSousService) override { Relayer<6>(AProfSousService); }
    void ModifierMatiereSousService(bool AMatiereSousService) override { Relayer<7>(AMatiereSousService); }
};

// Declares the interfaces invocable with their relays (InitialiserModele calls it).
void DeclarerServicesParametres();

} // namespace zv
