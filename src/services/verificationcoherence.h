#pragma once
// The consistency check of courses and resources. It finds fields that disagree with one another
// or with the time grid, records the cause on the faulty record (CauseReparation) and, when asked,
// repairs it by direct writes and through the course, resource and partition services of the
// base's proxy list. Every service call made while repairing is guarded: a refusal leaves the
// record as it was and the check goes on.
//
// The state of a check (repair asked, go on after a fault, the causes found, the courses
// collected) belongs to one TVerificationCoherence; checks never nest. While a whole-base pass
// runs on a base, a single-course check on that base returns at once with success.

#include "foundation/arrays/dynarray.h"
#include "model/courses/cours.h"
#include "model/resources/ressources.h"

#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace zv {

class TBaseXiZV;

// Record numbers read from a table's index (held here) or from a copy the check made (viewed).
class TListeNumerosVerification {
public:
    TListeNumerosVerification() = default;
    explicit TListeNumerosVerification(std::span<const uint32_t> AVue) : FVue(AVue) {}
    explicit TListeNumerosVerification(TCardinalDynArray AListe)
        : FPropre(std::move(AListe)), FVue(FPropre.constData(), size_t(FPropre.size())) {}
    // A moved QList keeps its buffer, so the view stays right.
    TListeNumerosVerification(TListeNumerosVerification&&) = default;
    TListeNumerosVerification(const TListeNumerosVerification&) = delete;
    TListeNumerosVerification& operator=(const TListeNumerosVerification&) = delete;

    const uint32_t* begin() const noexcept { return FVue.data(); }
    const uint32_t* end() const noexcept { return FVue.data() + FVue.size(); }
    qsizetype size() const noexcept { return qsizetype(FVue.size()); }
    bool isEmpty() const noexcept { return FVue.empty(); }
    uint32_t front() const { return FVue.front(); }
    uint32_t operator[](size_t AIndice) const { return FVue[AIndice]; }
    std::span<const uint32_t> Vue() const noexcept { return FVue; }

private:
    TCardinalDynArray FPropre;
    std::span<const uint32_t> FVue;
};

class TVerificationCoherence {
public:
    // ACorrectionDemandee: repair what is found; AToutVerifier: go on after the first fault.
    TVerificationCoherence(TBaseXiZV& ABase, bool ACorrectionDemandee, bool AToutVerifier);
    TVerificationCoherence(const TVerificationCoherence&) = delete;
    TVerificationCoherence& operator=(const TVerificationCoherence&) = delete;

    // Collects the courses found faulty (a child through its father) from now on.
    void CollecterCours() { FCollecte = true; }
    const std::set<uint32_t>& CoursSignales() const noexcept { return FCoursSignales; }
    const TypeCausesReparation& CausesTrouvees() const noexcept { return FCausesTrouvees; }

    // One course: its CauseReparation emptied, then every step; True when no cause was found.
    // True as well for a course that does not exist.
    bool VerifierCoursNumero(uint32_t ANumeroCours);
    // The whole-base pass: the half-board settings' range, every course's cause emptied, the
    // course then resource unavailabilities, every course, the resources. Without AToutVerifier
    // it stops after the first step that found a cause.
    void VerifierCoherenceBase();

    // The steps of the whole-base pass, for their own tests; True when no cause was found.
    bool VerifierIndisponibilitesCours();
    bool VerifierIndisponibilitesRessources();
    bool VerifierRessources();

private:
    struct TIndispo {
        uint32_t Numero;
        uint32_t Proprietaire;
        uint8_t Genre;
        int32_t Debut;
        int32_t Fin;
    };
    bool Arret() const noexcept { return !FToutVerifier && !FCausesTrouvees.EstVide(); }
    bool Correction() const noexcept { return FCorrection; }

    // Causes.
    void SignalerCause(TypeCauseReparation ACause);
    void SignalerCauseCours(uint32_t ACours, TypeCauseReparation ACause, bool ACollecter);
    void SignalerCauseRessource(uint32_t ARessource, TypeCauseReparation ACause);
    bool EcrireCours(uint32_t ACours, const TypeCours& ACoursVoulu);
    bool EcrireRessource(uint32_t ARessource, const TypeRessource& ARessourceVoulue);
    // Compares the stored course with AVoulu field by field, records each difference's cause and,
    // when repairing, writes AVoulu (keeping the stored causes).
    void Appliquer(uint32_t ACours, const TypeCours& AVoulu);

    // Steps of a course.
    void ControlerCours(uint32_t ANumeroCours);
    uint32_t Compacter(uint32_t ACours);
    void ControlerParente(uint32_t ACours);
    bool ControlerCoursSansRessource(uint32_t ACours);
    void ControlerDureeProtectionPlace(uint32_t ACours);
    void ControlerDomaines(uint32_t ACours);
    void ControlerRelations(uint32_t ACours);
    void ControlerCompactabiliteFils(uint32_t APere);
    // The course service removes the course (placements in progress raised for the call).
    void SupprimerCours(uint32_t ACours);

    bool VerifierIndisponibilites(std::vector<TIndispo>& AIndispos, bool ACours);

    // The links of courses, read from the tables' indexes, or from a copy made once when a pass
    // repairs nothing (so no link changes while it runs).
    void CopierLiens();
    TListeNumerosVerification LiensDe(uint32_t ACours) const;
    TListeNumerosVerification LiensDeEtRessource(uint32_t ACours, uint32_t ARessource) const;
    TListeNumerosVerification FilsDe(uint32_t APere) const;
    TListeNumerosVerification RelationsDePere(uint32_t APere) const;
    TListeNumerosVerification RelationsDeFils(uint32_t AFils) const;
    uint32_t PereDe(uint32_t AFils) const;
    // Per course number n, the numbers Valeurs[Debuts[n]] to Valeurs[Debuts[n + 1]] excluded.
    struct TListesParCours {
        std::vector<uint32_t> Debuts, Valeurs;
        std::span<const uint32_t> De(uint32_t ACours) const {
            if (size_t(ACours) + 1 >= Debuts.size())
                return {};
            return std::span<const uint32_t>(Valeurs.data() + Debuts[ACours], Debuts[ACours + 1] - Debuts[ACours]);
        }
    };
    struct TCopieLiens {
        TListesParCours Liens, Fils, RelationsPere, RelationsFils;
    };

    TBaseXiZV& FBase;
    bool FCorrection;
    bool FToutVerifier;
    bool FCollecte = false;
    bool FSuiviSuspendu = false; // the tracking of the last course operation, by this check
    TypeCausesReparation FCausesTrouvees;
    std::set<uint32_t> FCoursSignales;
    std::unique_ptr<TCopieLiens> FCopie;
    // Working lists of ControlerRelations, kept from one course to the next.
    std::vector<std::pair<uint32_t, uint32_t>> FPaires;
    std::vector<uint32_t> FOrdreRessources;
};

// The base is in a whole-base pass.
bool VerificationBaseEnCours(const TBaseXiZV& ABase);

// The current course of the course table (its cursor untouched), repaired when AReparer; True
// with no current course or during a whole-base pass on the base, else when no cause was found.
bool VerifierCours(TBaseXiZV& ABase, bool AReparer);
// The course given, without repair; True when it does not exist. The course service and the
// time-parameters service call it on the courses they change.
bool VerifierCoursNumero(TBaseXiZV& ABase, uint32_t ANumeroCours);
// VerifierCoursNumero on each course in order, stopping at the first failure.
bool VerifierListeCours(TBaseXiZV& ABase, std::span<const uint32_t> ANumerosCours);

// A whole-base pass in the given mode: ACorrectionDemandee and AToutVerifier as above; the courses
// collected that still exist, ascending, in ACoursRepares. True when a cause was found. A pass
// asked while one runs on the base does nothing and answers False.
bool VerifierBaseComplete(TBaseXiZV& ABase, bool ACorrectionDemandee, bool AToutVerifier, TCardinalDynArray& ACoursRepares);

} // namespace zv
