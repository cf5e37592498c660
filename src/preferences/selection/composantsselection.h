#pragma once
// The filters the selection windows remember for the user, one component per filter family. A
// component adds its values to the bag its window writes and takes them back from the bag it
// reads; a name absent from the bag gives the value's default, so a bag of an older version reads
// without error. Records are held by number and stored by identifier.

#include "foundation/containers/ensemble.h"
#include "foundation/core/objetinterfacable.h"
#include "model/families/genrefamilles.h"

#include <cstdint>
#include <limits>

namespace zv {

class TBaseXiZV;
class TProprietes;
class TRequetesFamille;
class TXiClientServeur_;
class TXiFamille;

// How far the elements offered must be free.
enum class TypeModeDiagnostic : uint8_t { MD_SansDiagnostic, MD_TotalementLibres, MD_PartiellementLibres };
ZV_ENUMERATION_NOMS(TypeModeDiagnostic, MD_SansDiagnostic, MD_TotalementLibres, MD_PartiellementLibres)

// The causes that keep a course from a place; the placement's symptoms in the same order.
enum class TypeDiagnostic : uint8_t {
    DAucune, DOccupe, DOccupeVerrouille, DOccupeVerrouilleSouple, DOccupeProtege, DGroupeSature,
    DEspacementCours, DIndispoCours, DIndispoRessource, DVoeuCours, DVoeuRessource, DMatieresIncompatibles,
    DMaxHeureJourMatiere, DMaxHeureHebdoMatiere, DDemiPension, DJourFerie, DMaxHeureJourRessource,
    DMaxHeureHebdoRessource, DHorsGrille, DSitesHeureTransition, DSitesDureeTrajet, DSitesNbTransitions,
    DMaxJoursAnnuelsRessource, DMaxJoursTravailles, DMaxDemiJoursTravailles, DPauses
};
ZV_ENUMERATION(TypeDiagnostic, DAucune, DPauses)

// One 32-bit word, bit n for cause n.
using TypeDiagnostics = TEnsemble<TypeDiagnostic::DAucune, TypeDiagnostic::DPauses>;
static_assert(sizeof(TypeDiagnostics) == 4);

// What the selection parameters read: the families and the rubric queries for the filters by
// rubric and the cumulation by family, the resources for the students' filter. None is owned.
struct TTablesSelection {
    TXiFamille* XiFamille = nullptr;
    const TRequetesFamille* RequetesFamille = nullptr;
    TXiClientServeur_* XiRessource = nullptr;
};

// The tables and queries of ABase.
TTablesSelection TablesSelection(const TBaseXiZV& ABase);

// Owned by its window, which frees it.
class TComposantParametresSelection : public TObjetInterfacable {
    ZV_CLASSE(TComposantParametresSelection, TObjetInterfacable)
public:
    TComposantParametresSelection() : TObjetInterfacable(false) {}

    virtual void LireProprietes(const TProprietes& AProprietes) = 0;
    virtual void EcrireProprietes(TProprietes& AProprietes) const = 0;

    // Set by every setter, whatever the value; cleared by Reset only.
    bool SontModifies() const noexcept { return FSontModifies; }
    void Reset() noexcept { FSontModifies = false; }

protected:
    bool FSontModifies = false;
};

class TParametresFenetresSelectionUniquementExtraits : public TComposantParametresSelection {
    ZV_CLASSE(TParametresFenetresSelectionUniquementExtraits, TComposantParametresSelection)
public:
    void LireProprietes(const TProprietes& AProprietes) override;
    void EcrireProprietes(TProprietes& AProprietes) const override;

    bool UniquementExtraits() const noexcept { return FUniquementExtraits; }
    void SetUniquementExtraits(bool AValeur);

private:
    bool FUniquementExtraits = false;
};

class TParametresSelectionCompatibleAvecCapacite : public TComposantParametresSelection {
    ZV_CLASSE(TParametresSelectionCompatibleAvecCapacite, TComposantParametresSelection)
public:
    void LireProprietes(const TProprietes& AProprietes) override;
    void EcrireProprietes(TProprietes& AProprietes) const override;

    bool CompatibleAvecCapacite() const noexcept { return FCompatibleAvecCapacite; }

private:
    bool FCompatibleAvecCapacite = false;
};

class TParametresFenetresSelectionVolumeHoraire : public TComposantParametresSelection {
    ZV_CLASSE(TParametresFenetresSelectionVolumeHoraire, TComposantParametresSelection)
public:
    void LireProprietes(const TProprietes& AProprietes) override;
    void EcrireProprietes(TProprietes& AProprietes) const override;

    // A display mode the window interprets.
    int32_t AfficherVolumeHoraireAnnuel() const noexcept { return FAfficherVolumeHoraireAnnuel; }
    void SetAfficherVolumeHoraireAnnuel(int32_t AValeur);

private:
    int32_t FAfficherVolumeHoraireAnnuel = 1;
};

// The rubrics an element must belong to (all of them, or at least one).
class TParametresFenetresSelectionFamilles : public TComposantParametresSelection {
    ZV_CLASSE(TParametresFenetresSelectionFamilles, TComposantParametresSelection)
public:
    // AGenre: the kind of the window's elements, which the rubrics' families must include.
    TParametresFenetresSelectionFamilles(TXiFamille* AXiFamille, const TRequetesFamille* ARequetesFamille,
                                         TypeGenreFamilles AGenre);

    // A rubric identifier that names none reads as the number 0, dropped by RubriquesValides.
    void LireProprietes(const TProprietes& AProprietes) override;
    void EcrireProprietes(TProprietes& AProprietes) const override;

    bool ToutesLesRubriques() const noexcept { return FToutesLesRubriques; }
    void SetToutesLesRubriques(bool AValeur);
    // Rubric numbers, ascending, without duplicates.
    TCardinalDynArray ListeRubriques() const { return FListeRubriques.Items(); }
    void SetListeRubriques(const TCardinalDynArray& ARubriques);
    TypeGenreFamilles Genre() const noexcept { return FGenre; }

    // The chosen rubrics whose family exists and has the window's kind, ascending; when some were
    // dropped, they become the chosen list (and the component is modified).
    TCardinalDynArray RubriquesValides();

private:
    TXiFamille* FXiFamille;
    const TRequetesFamille* FRequetesFamille;
    TypeGenreFamilles FGenre;
    bool FToutesLesRubriques = false;
    TypeEnsembleCardinal FListeRubriques;
};

class TParametresFenetresSelectionCumulerPar : public TComposantParametresSelection {
    ZV_CLASSE(TParametresFenetresSelectionCumulerPar, TComposantParametresSelection)
public:
    static constexpr int32_t cSansCumul = std::numeric_limits<int32_t>::min();
    static constexpr int32_t cCumulParFamille = -99;

    explicit TParametresFenetresSelectionCumulerPar(TXiFamille* AXiFamille);

    // A cumulation by a family that no longer exists reads as no cumulation.
    void LireProprietes(const TProprietes& AProprietes) override;
    void EcrireProprietes(TProprietes& AProprietes) const override;

    // cSansCumul, cCumulParFamille, or a column the window interprets.
    int32_t IndiceCumul() const noexcept { return FIndiceCumul; }
    void SetIndiceCumul(int32_t AValeur);
    // A family number; 0 for none.
    uint32_t FamilleCumul() const noexcept { return FFamilleCumul; }
    void SetFamilleCumul(uint32_t AValeur);

private:
    TXiFamille* FXiFamille;
    int32_t FIndiceCumul = cSansCumul;
    uint32_t FFamilleCumul = 0;
};

class TParametresFenetresSelectionContraintesDiag : public TComposantParametresSelection {
    ZV_CLASSE(TParametresFenetresSelectionContraintesDiag, TComposantParametresSelection)
public:
    // Course spacing, resource unavailability, incompatible subjects, the daily and weekly maxima
    // of subjects and resources, half board, the three site rules and the maxima of days worked.
    static TypeDiagnostics DiagnosticsParDefaut();

    // The mode and the causes change only when their names are present; a mode out of range is
    // ignored and causes beyond the last are dropped.
    void LireProprietes(const TProprietes& AProprietes) override;
    void EcrireProprietes(TProprietes& AProprietes) const override;

    TypeModeDiagnostic ModeDiagnostic() const noexcept { return FModeDiagnostic; }
    // Set by the window's frame: leaves the modified flag as it is.
    void SetModeDiagnostic(TypeModeDiagnostic AValeur) noexcept { FModeDiagnostic = AValeur; }
    TypeDiagnostics DiagnosticsCoches() const noexcept { return FDiagnosticsCoches; }
    void SetDiagnosticsCoches(const TypeDiagnostics& AValeur);
    bool AvecPanelDiagsDeploye() const noexcept { return FAvecPanelDiagsDeploye; }
    void SetAvecPanelDiagsDeploye(bool AValeur);
    bool AvecContraintes() const noexcept { return FAvecContraintes; }
    void SetAvecContraintes(bool AValeur);

private:
    TypeModeDiagnostic FModeDiagnostic = TypeModeDiagnostic::MD_TotalementLibres;
    TypeDiagnostics FDiagnosticsCoches = DiagnosticsParDefaut();
    bool FAvecPanelDiagsDeploye = false;
    bool FAvecContraintes = false;
};

} // namespace zv
