#pragma once
// The small grading services of a base: the grade kinds (only edited: the rows are the table's
// own), the jury decisions, the assignments and the students' grades.
//
// Rights. Kinds and decisions name no right: a change needs a user connected otherwise than for
// consultation. Every assignment operation needs right 68, every grade operation right 69; an
// assignment change that caps or deletes grades goes through the grade service and rolls back
// whole when that refuses.
//
// A grade is tested against the scale of its assignment: a numeric value above the scale is
// refused, a reserved code never is. A grade is neither created nor changed on a locked
// assignment or on one attached to a closed period ("Modification impossible"); deleting a grade
// is left to the assignment's own checks, so that an assignment deleted without them takes its
// grades along.

#include "model/grading/creationsnotation.h"
#include "model/grading/interfacesnotation.h"
#include "model/grading/interfacesnotes.h"
#include "services/servicebase.h"

namespace zv {

class TServiceGenreNotation : public TImplemente<TServiceZV, IServiceGenreNotation> {
    ZV_CLASSE(TServiceGenreNotation, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierLibelle(uint32_t ANumeroGenreNotation, const QString& ALibelle) override;
    void ModifierCouleur(uint32_t ANumeroGenreNotation, int32_t ACouleur) override;
    // The first five characters, a surrogate pair counting as one.
    void ModifierAbreviation(uint32_t ANumeroGenreNotation, const QString& AAbreviation) override;

protected:
    void RecenserProxies() override;

private:
    template <class FChangement>
    void Modifier(uint32_t ANumeroGenreNotation, FChangement AChangement);
};

class TServiceDecision : public TImplemente<TServiceZV, IServiceDecision> {
    ZV_CLASSE(TServiceDecision, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // The label is stored as given, empty included.
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroDecision, const QString& ALibelle) override;
    // Refused while a student's period record names the decision.
    void Supprimer(uint32_t ANumeroDecision) override;
    // With OOT_AnnulerSiErreur all or none.
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDecisions, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    void SupprimerUneDecision(uint32_t ANumeroDecision);
};

// Most changes refuse an assignment that is locked or attached to a closed period ("Modification
// impossible"); the scale, the settings and the checked deletion refuse a locked one with the
// deletion wording. The publication date is never refused for either.
class TServiceDevoir : public TImplemente<TServiceZV, IServiceDevoir> {
    ZV_CLASSE(TServiceDevoir, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // In one transaction with its attachment: per resource of the service (teachers aside), the
    // first period of the resource's promotion active for the service and not closed.
    void CreerSimple(uint32_t ANumeroService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
                     bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                     uint32_t ANumeroGenre, uint32_t& ANumeroCree) override;
    // The target has no sub-service and the same promotions, TD groups and options.
    Ref<IResultat> ModifierService(std::span<const uint32_t> ATableauDevoirs, uint32_t ANumeroService, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierDate(std::span<const uint32_t> ATableauDevoirs, TDateTime ADate, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierDatePublication(std::span<const uint32_t> ATableauDevoirs, TDateTime ADatePublication,
                                           TypeOptionOperationTableau AOption) override;
    void ModifierDateDevoirEtDatePublication(uint32_t ANumeroDevoir, TDateTime ADateDevoir, TDateTime ADatePublication) override;
    Ref<IResultat> ModifierCoefficient(std::span<const uint32_t> ATableauDevoirs, uint16_t ACoefficient, TypeOptionOperationTableau AOption) override;
    void ModifierCommentaire(uint32_t ANumeroDevoir, const QString& ACommentaire) override;
    // Grades above the new scale are brought down to it.
    void ModifierBareme(uint32_t ANumeroDevoir, uint16_t ABareme) override;
    void ModifierRamenerSur20(uint32_t ANumeroDevoir, bool ARamenerSur20) override;
    Ref<IResultat> ModifierFacultatif(std::span<const uint32_t> ATableauDevoirs, bool AFacultatif, bool AEstBonus,
                                      TypeOptionOperationTableau AOption) override;
    // Unlocking is refused in a closed period.
    Ref<IResultat> ModifierVerrouillage(std::span<const uint32_t> ATableauDevoirs, bool AVerrouiller, TypeOptionOperationTableau AOption) override;
    // Replaces the periods of one resource; nothing for a teacher.
    void ModifierPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, std::span<const uint32_t> ATableauPeriodeNotation) override;
    // The period must be one of the resource's promotion.
    void AjouterPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) override;
    void EnleverPeriode(uint32_t ANumeroDevoir, uint32_t ANumeroRessource, uint32_t ANumeroPeriodeNotation) override;
    // The scale first (with its checks and capping), then every other field but the service.
    void ModifierParametrage(uint32_t ANumeroDevoir, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
                             bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20, TDateTime ADatePublication,
                             uint32_t ANumeroGenre) override;
    Ref<IResultat> ModifierGenreNotation(std::span<const uint32_t> ATableauDevoirs, uint32_t ANumeroGenreNotation,
                                         TypeOptionOperationTableau AOption) override;
    // With its grades and attachments; AAvecVerifCloture false deletes a locked or closed one too.
    void Supprimer(uint32_t ANumeroDevoir, bool AAvecVerifCloture) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDevoirs, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    bool EstVerrouille(uint32_t ANumeroDevoir) const;
    bool EstDansPeriodeCloturee(uint32_t ANumeroDevoir) const;
    // Right 68, then the closed and locked tests asked for, then may-modify.
    void Verifier(uint32_t ANumeroDevoir, bool ACloture, bool AVerrou) const;
    // Reads, changes and writes one assignment in a transaction.
    template <class FChangement>
    void Ecrire(uint32_t ANumeroDevoir, FChangement AChangement);
    template <class FChangement>
    Ref<IResultat> ModifierTableau(std::span<const uint32_t> ATableauDevoirs, TypeOptionOperationTableau AOption, bool ACloture,
                                   bool AVerrou, FChangement AChangement);
    void ModifierUnService(uint32_t ANumeroDevoir, uint32_t ANumeroService);
    void ModifierUnVerrouillage(uint32_t ANumeroDevoir, bool AVerrouiller);
    void ModifierUnGenre(uint32_t ANumeroDevoir, uint32_t ANumeroGenre);
    void SupprimerUnDevoir(uint32_t ANumeroDevoir, bool AAvecVerifCloture);
};

class TServiceNoteDEleve : public TImplemente<TServiceZV, IServiceNoteDEleve> {
    ZV_CLASSE(TServiceNoteDEleve, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void Creer(uint16_t ANote, uint32_t ANumeroEleve, uint32_t ANumeroDevoir, uint32_t& ANumeroCree) override;
    void ModifierValeur(uint32_t ANumeroNoteDEleve, uint16_t ANote) override;
    void Supprimer(uint32_t ANumeroNoteDEleve) override;

protected:
    void RecenserProxies() override;

private:
    // The scale of an existing assignment, and its lock and closed periods.
    void VerifierNote(uint16_t ANote, uint32_t ANumeroDevoir) const;
};

} // namespace zv
