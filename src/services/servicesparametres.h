#pragma once
// The parameter services of an open base: the configuration, the default unavailabilities and
// wishes, the grading parameters, the base's properties and the teacher-status parameters. Each
// operation hands one value to the block's setter, which records a modification of the base (and
// may tell the block's subscribers) only when the value changes; none opens a transaction but the
// change of the grading scale, which also lowers the thresholds the new scale no longer allows.
// A change needs a user connected otherwise than for consultation.

#include "model/parameters/interfacesparametres.h"
#include "services/servicebase.h"

namespace zv {

class TServiceParametresConfiguration : public TImplemente<TServiceZV, IServiceParametresConfiguration> {
    ZV_CLASSE(TServiceParametresConfiguration, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierLienSelonElevesAutresClasses(bool ALiensSelonElevesAutresClasses) override;
    void ModifierActivationModuleEtCursus(bool AModulesEtCursusActives) override;
    void ModifierSuiviModificationPageHTML(bool ASuiviModificationPageHTML) override;
    // Once active, the initial records of the family and sub-family tables are made; the cache of
    // resource occupation is told in every case.
    void ModifierActivationCFA(bool AActivationCFA) override;
    void ModifierFichierRacineHTML(const QString& AFichierRacineHTML) override;
    // False also turns internships off.
    void ModifierGestionParEleves(bool AGestionParEleves) override;
    void ModifierGestionDesStages(bool AGestionDesStages) override;
    void ModifierGestionEffectif(bool AGestionEffectif) override;
    void ModifierConserverTrace(bool AConserverTrace) override;
    void ModifierJoursConservationJournal(uint32_t ANbJoursConservations) override;
    // Through the course-operation journal when the base has one.
    void SupprimerLesJournauxInutiles() override;
    // Blanks and control characters trimmed at both ends, then one leading "+" removed.
    void ModifierIndicatifSMSDefaut(const QString& AIndicatifSMS) override;
    void ModifierGenreLibelleGrille(TypeGenreLibelleGrille AGenreLibelleGrille) override;
    void ModifierTailleMaximalePieceJointe(int32_t ATailleMaximalePieceJointe) override;
    void ModifierDeviseCoutHoraire(TypeDevise ADevise) override;

protected:
    void RecenserProxies() override;

private:
    TParametresConfiguration& Parametres();
};

class TServiceParametresIndispoParDefaut : public TImplemente<TServiceZV, IServiceParametresIndispoParDefaut> {
    ZV_CLASSE(TServiceParametresIndispoParDefaut, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // Teachers (ProfesseurEx) or promotions (ClasseEx): the two arrays sorted without repeats;
    // any other kind changes nothing. A place outside the week's places raises EArgumentInvalide
    // before anything changes.
    void ModifierIndispoParDefaut(TypeGenreRessourceEx AGenreRessourceEx, std::span<const int32_t> ATableauPlacesIndispo,
                                  std::span<const int32_t> ATableauPlacesVoeu) override;

protected:
    void RecenserProxies() override;
};

class TServiceParametresNotation : public TImplemente<TServiceZV, IServiceParametresNotation> {
    ZV_CLASSE(TServiceParametresNotation, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // A scale outside 4 to 100 raises EArgumentInvalide and changes nothing. Otherwise, in one
    // transaction: the scale, then every grading service whose eliminating average exceeds the
    // scale loses it (NoteIndefinie) and every grading module whose threshold exceeds it gets
    // half the scale.
    void ModifierBaremeNotation(int32_t ABaremeNotation) override;
    void ModifierProfService(bool AProfService) override;
    void ModifierMoyenneMatiere(bool AMoyenneMatiere) override;
    void ModifierAvecSousService(bool AAvecSousService) override;
    void ModifierMoyenneSousService(bool AMoyenneSousService) override;
    void ModifierAppreciationSousService(bool AAppreciationSousService) override;
    void ModifierProfSousService(bool AProfSousService) override;
    void ModifierMatiereSousService(bool AMatiereSousService) override;

protected:
    void RecenserProxies() override;

private:
    void ModifierAffichage(int32_t AAffichage, bool AValeur);
};

class TServiceParametresPropriete : public TImplemente<TServiceZV, IServiceParametresPropriete> {
    ZV_CLASSE(TServiceParametresPropriete, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierVersionHebergee(bool AVersionHebergee) override;
    // Bit n for TypeOptionVS n; other bits are refused with EArgumentInvalide.
    void ModifierVersionVS(uint32_t AOptionsVS) override;
    void ModifierVerificationBaseNecessaire(bool AVerifBaseNecessaire) override;

protected:
    void RecenserProxies() override;
};

class TServiceParametresStatutProfesseur : public TImplemente<TServiceZV, IServiceParametresStatutProfesseur> {
    ZV_CLASSE(TServiceParametresStatutProfesseur, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierNbMoisParDefaut(int32_t ANbMois) override;
    void ModifierT3MinParDefaut(int32_t AT3Min) override;
    void ModifierCycleT1(int32_t ACycleT1) override;
    void ModifierSeuilHSS(int32_t ASeuil) override;
    void ModifierMaxHSS(int32_t ASeuil) override;
    void ModifierSeuilHSA(int32_t ASeuil) override;
    void ModifierMaxHSA(int32_t ASeuil) override;

protected:
    void RecenserProxies() override;

private:
    void Modifier(int32_t AValeur, int32_t ANouvelle);
};

} // namespace zv
