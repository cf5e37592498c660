#pragma once
// The parameters of the selection windows, one object per window kind, kept with the user's
// preferences of a base. Each is made of the shared filter components (composantsselection.h) and
// a few values of its own, and is stored as one tag-length-value bag and nothing else:
//
//     TParametresFenetresSelectionSalles salles(tables);
//     salles.SetCapacitesSuffisantes(true);
//     salles.Ecrire(formateur);      // the bag of the components' and the window's values
//
// Every setter marks the object modified, even with the current value; only Reset clears the mark.

#include "preferences/selection/composantsselection.h"

#include <memory>

namespace zv {

class IFormatter;
struct TypeVersion;

class TParametresFenetresSelection : public TObjetInterfacable {
    ZV_CLASSE(TParametresFenetresSelection, TObjetInterfacable)
public:
    ~TParametresFenetresSelection() override;

    // One bag from the formatter's stream, then the components' values and the window's own. A
    // damaged bag raises and leaves every value as it was.
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    void Ecrire(IFormatter* AFormatter) const;

    // The window's own mark or that of any of its components.
    bool SontModifies() const;
    // Clears the window's mark and its components'.
    void Reset();

    // The components; none for a filter the window does not offer.
    TParametresFenetresSelectionFamilles* Familles() const noexcept { return FFamilles.get(); }
    TParametresFenetresSelectionUniquementExtraits* UniquementExtraits() const noexcept { return FUniquementExtraits.get(); }
    TParametresFenetresSelectionCumulerPar* CumulerPar() const noexcept { return FCumulerPar.get(); }
    TParametresFenetresSelectionContraintesDiag* ContraintesDiag() const noexcept { return FContraintesDiag.get(); }
    TParametresFenetresSelectionVolumeHoraire* VolumeHoraire() const noexcept { return FVolumeHoraire.get(); }
    TParametresSelectionCompatibleAvecCapacite* CompatibleAvecCapacite() const noexcept { return FCapacite.get(); }

protected:
    enum TypeComposant : uint8_t {
        cFamilles = 1, cUniquementExtraits = 2, cCumulerPar = 4, cContraintesDiag = 8, cVolumeHoraire = 16,
        cCapacite = 32
    };
    // AComposants: the TypeComposant flags; AGenre: the kind of the rubrics, with cFamilles.
    TParametresFenetresSelection(const TTablesSelection& ATables, uint8_t AComposants,
                                 TypeGenreFamilles AGenre = TypeGenreFamilles::GF_Matieres);

    virtual void LireProprietesPropres(const TProprietes&) {}
    virtual void EcrireProprietesPropres(TProprietes&) const {}
    const TTablesSelection& Tables() const noexcept { return FTables; }
    void Modifier() noexcept { FSontModifies = true; }

private:
    void LireProprietes(const TProprietes& AProprietes);
    void EcrireProprietes(TProprietes& AProprietes) const;

    TTablesSelection FTables;
    bool FSontModifies = false;
    std::unique_ptr<TParametresFenetresSelectionFamilles> FFamilles;
    std::unique_ptr<TParametresFenetresSelectionUniquementExtraits> FUniquementExtraits;
    std::unique_ptr<TParametresFenetresSelectionCumulerPar> FCumulerPar;
    std::unique_ptr<TParametresFenetresSelectionContraintesDiag> FContraintesDiag;
    std::unique_ptr<TParametresFenetresSelectionVolumeHoraire> FVolumeHoraire;
    std::unique_ptr<TParametresSelectionCompatibleAvecCapacite> FCapacite;
};

class TParametresFenetresSelectionMatieres : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionMatieres, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionMatieres(const TTablesSelection& ATables);

    bool CursusDuPublic() const noexcept { return FCursusDuPublic; }
    void SetCursusDuPublic(bool AValeur) { FCursusDuPublic = AValeur; Modifier(); }
    bool CursusAffecteAuPublic() const noexcept { return FCursusAffecteAuPublic; }
    void SetCursusAffecteAuPublic(bool AValeur) { FCursusAffecteAuPublic = AValeur; Modifier(); }
    bool MatieresDuProf() const noexcept { return FMatieresDuProf; }
    void SetMatieresDuProf(bool AValeur) { FMatieresDuProf = AValeur; Modifier(); }

protected:
    void LireProprietesPropres(const TProprietes& AProprietes) override;
    void EcrireProprietesPropres(TProprietes& AProprietes) const override;

private:
    bool FCursusDuPublic = false;
    bool FCursusAffecteAuPublic = false;
    bool FMatieresDuProf = false;
};

class TParametresFenetresSelectionProf : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionProf, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionProf(const TTablesSelection& ATables);

    bool UniquementIntervenants() const noexcept { return FUniquementIntervenants; }
    void SetUniquementIntervenants(bool AValeur) { FUniquementIntervenants = AValeur; Modifier(); }
    bool NonIntervenants() const noexcept { return FNonIntervenants; }
    void SetNonIntervenants(bool AValeur) { FNonIntervenants = AValeur; Modifier(); }
    bool SansDepassementT1ParSemaine() const noexcept { return FSansDepassementT1ParSemaine; }
    void SetSansDepassementT1ParSemaine(bool AValeur) { FSansDepassementT1ParSemaine = AValeur; Modifier(); }
    bool SansDepassementT1ParCycle() const noexcept { return FSansDepassementT1ParCycle; }
    void SetSansDepassementT1ParCycle(bool AValeur) { FSansDepassementT1ParCycle = AValeur; Modifier(); }
    bool ProfsDeMatieres() const noexcept { return FProfsDeMatieres; }
    void SetProfsDeMatieres(bool AValeur) { FProfsDeMatieres = AValeur; Modifier(); }
    // A display mode the window interprets; stored as an Integer.
    uint8_t ModeAffichageOccupationProf() const noexcept { return FModeAffichageOccupationProf; }
    void SetModeAffichageOccupationProf(uint8_t AValeur) { FModeAffichageOccupationProf = AValeur; Modifier(); }

protected:
    void LireProprietesPropres(const TProprietes& AProprietes) override;
    void EcrireProprietesPropres(TProprietes& AProprietes) const override;

private:
    bool FUniquementIntervenants = false;
    bool FNonIntervenants = false;
    bool FSansDepassementT1ParSemaine = false;
    bool FSansDepassementT1ParCycle = false;
    bool FProfsDeMatieres = false;
    uint8_t FModeAffichageOccupationProf = 2;
};

// Promotions, TD groups and options: the same six components and the curriculum filter.
class TParametresFenetresSelectionDeClasses : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionDeClasses, TParametresFenetresSelection)
public:
    bool UniquementMatiereDansCursus() const noexcept { return FUniquementMatiereDansCursus; }
    void SetUniquementMatiereDansCursus(bool AValeur) { FUniquementMatiereDansCursus = AValeur; Modifier(); }

protected:
    explicit TParametresFenetresSelectionDeClasses(const TTablesSelection& ATables);
    void LireProprietesPropres(const TProprietes& AProprietes) override;
    void EcrireProprietesPropres(TProprietes& AProprietes) const override;

private:
    bool FUniquementMatiereDansCursus = false;
};

class TParametresFenetresSelectionPromotions : public TParametresFenetresSelectionDeClasses {
    ZV_CLASSE(TParametresFenetresSelectionPromotions, TParametresFenetresSelectionDeClasses)
public:
    explicit TParametresFenetresSelectionPromotions(const TTablesSelection& ATables)
        : TParametresFenetresSelectionDeClasses(ATables) {}

    bool UniquementSansCalendrier() const noexcept { return FUniquementSansCalendrier; }
    void SetUniquementSansCalendrier(bool AValeur) { FUniquementSansCalendrier = AValeur; Modifier(); }
    bool UniquementSansDevoir() const noexcept { return FUniquementSansDevoir; }
    void SetUniquementSansDevoir(bool AValeur) { FUniquementSansDevoir = AValeur; Modifier(); }

protected:
    void LireProprietesPropres(const TProprietes& AProprietes) override;
    void EcrireProprietesPropres(TProprietes& AProprietes) const override;

private:
    bool FUniquementSansCalendrier = false;
    bool FUniquementSansDevoir = false;
};

class TParametresFenetresSelectionTD : public TParametresFenetresSelectionDeClasses {
    ZV_CLASSE(TParametresFenetresSelectionTD, TParametresFenetresSelectionDeClasses)
public:
    explicit TParametresFenetresSelectionTD(const TTablesSelection& ATables)
        : TParametresFenetresSelectionDeClasses(ATables) {}
};

class TParametresFenetresSelectionOptions : public TParametresFenetresSelectionDeClasses {
    ZV_CLASSE(TParametresFenetresSelectionOptions, TParametresFenetresSelectionDeClasses)
public:
    explicit TParametresFenetresSelectionOptions(const TTablesSelection& ATables)
        : TParametresFenetresSelectionDeClasses(ATables) {}
};

class TParametresFenetresSelectionGroupes : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionGroupes, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionGroupes(const TTablesSelection& ATables);
};

// Rooms and requested rooms.
class TParametresFenetresSelectionDeSalles : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionDeSalles, TParametresFenetresSelection)
public:
    bool CapacitesSuffisantes() const noexcept { return FCapacitesSuffisantes; }
    void SetCapacitesSuffisantes(bool AValeur) { FCapacitesSuffisantes = AValeur; Modifier(); }
    // Set by the window for one use; not stored, false again after a read.
    bool CompatibiliteSite() const noexcept { return FCompatibiliteSite; }
    void SetCompatibiliteSite(bool AValeur) { FCompatibiliteSite = AValeur; Modifier(); }

protected:
    explicit TParametresFenetresSelectionDeSalles(const TTablesSelection& ATables);
    void LireProprietesPropres(const TProprietes& AProprietes) override;
    void EcrireProprietesPropres(TProprietes& AProprietes) const override;

private:
    bool FCapacitesSuffisantes = false;
    bool FCompatibiliteSite = false;
};

class TParametresFenetresSelectionSalles : public TParametresFenetresSelectionDeSalles {
    ZV_CLASSE(TParametresFenetresSelectionSalles, TParametresFenetresSelectionDeSalles)
public:
    explicit TParametresFenetresSelectionSalles(const TTablesSelection& ATables)
        : TParametresFenetresSelectionDeSalles(ATables) {}

    bool SansAccesLimite() const noexcept { return FSansAccesLimite; }
    void SetSansAccesLimite(bool AValeur) { FSansAccesLimite = AValeur; Modifier(); }
    // A display mode the window interprets; stored as an Integer.
    uint8_t ModeAffichageOccupationSalle() const noexcept { return FModeAffichageOccupationSalle; }
    void SetModeAffichageOccupationSalle(uint8_t AValeur) { FModeAffichageOccupationSalle = AValeur; Modifier(); }

protected:
    void LireProprietesPropres(const TProprietes& AProprietes) override;
    void EcrireProprietesPropres(TProprietes& AProprietes) const override;

private:
    bool FSansAccesLimite = false;
    uint8_t FModeAffichageOccupationSalle = 0;
};

class TParametresFenetresSelectionSallesDemandees : public TParametresFenetresSelectionDeSalles {
    ZV_CLASSE(TParametresFenetresSelectionSallesDemandees, TParametresFenetresSelectionDeSalles)
public:
    explicit TParametresFenetresSelectionSallesDemandees(const TTablesSelection& ATables)
        : TParametresFenetresSelectionDeSalles(ATables) {}
};

class TParametresFenetresSelectionCursus : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionCursus, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionCursus(const TTablesSelection& ATables);

    bool CursusDuPublic() const noexcept { return FCursusDuPublic; }
    void SetCursusDuPublic(bool AValeur) { FCursusDuPublic = AValeur; Modifier(); }
    bool ContientMatiereDuCours() const noexcept { return FContientMatiereDuCours; }
    void SetContientMatiereDuCours(bool AValeur) { FContientMatiereDuCours = AValeur; Modifier(); }

protected:
    void LireProprietesPropres(const TProprietes& AProprietes) override;
    void EcrireProprietesPropres(TProprietes& AProprietes) const override;

private:
    bool FCursusDuPublic = false;
    bool FContientMatiereDuCours = false;
};

class TParametresFenetresSelectionModule : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionModule, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionModule(const TTablesSelection& ATables);
};

class TParametresFenetresSelectionEtudiant : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionEtudiant, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionEtudiant(const TTablesSelection& ATables);

    // The kind of resource by which students are filtered, as the window numbers them.
    uint8_t GenreFiltreRessourceEtudiant() const noexcept { return FGenreFiltreRessourceEtudiant; }
    void SetGenreFiltreRessourceEtudiant(uint8_t AValeur) { FGenreFiltreRessourceEtudiant = AValeur; Modifier(); }
    // False for a new object, true for a bag written before the filter existed.
    bool FiltreParPromotion() const noexcept { return FFiltreParPromotion; }
    void SetFiltreParPromotion(bool AValeur) { FFiltreParPromotion = AValeur; Modifier(); }
    // A resource number; 0 for none.
    uint32_t IdentRessourceFiltre() const noexcept { return FRessourceFiltre; }
    void SetIdentRessourceFiltre(uint32_t ANumeroRessource) { FRessourceFiltre = ANumeroRessource; Modifier(); }
    bool MasquerTDAutresPartitions() const noexcept { return FMasquerTDAutresPartitions; }
    void SetMasquerTDAutresPartitions(bool AValeur) { FMasquerTDAutresPartitions = AValeur; Modifier(); }

protected:
    void LireProprietesPropres(const TProprietes& AProprietes) override;
    void EcrireProprietesPropres(TProprietes& AProprietes) const override;

private:
    uint8_t FGenreFiltreRessourceEtudiant = 0;
    bool FFiltreParPromotion = false;
    uint32_t FRessourceFiltre = 0;
    bool FMasquerTDAutresPartitions = false;
};

class TParametresFenetresSelectionCalendrier : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionCalendrier, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionCalendrier(const TTablesSelection& ATables);
};

class TParametresFenetresSelectionEntreprise : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionEntreprise, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionEntreprise(const TTablesSelection& ATables);
};

class TParametresFenetresSelectionMaitreDeStage : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionMaitreDeStage, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionMaitreDeStage(const TTablesSelection& ATables);
};

class TParametresFenetresSelectionCalendrierNotation : public TParametresFenetresSelection {
    ZV_CLASSE(TParametresFenetresSelectionCalendrierNotation, TParametresFenetresSelection)
public:
    explicit TParametresFenetresSelectionCalendrierNotation(const TTablesSelection& ATables);
};

// The selection of course kinds: one value in a bag of its own.
class TParametresFenetresSelectionTypes : public TObjetInterfacable {
    ZV_CLASSE(TParametresFenetresSelectionTypes, TObjetInterfacable)
public:
    TParametresFenetresSelectionTypes() : TObjetInterfacable(false) {}

    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    void Ecrire(IFormatter* AFormatter) const;
    bool SontModifies() const noexcept { return FSontModifies; }
    void Reset() noexcept { FSontModifies = false; }

    bool UniquementTypeCompatiblesAvecCursusDuCours() const noexcept { return FUniquementCompatibles; }
    void SetUniquementTypeCompatiblesAvecCursusDuCours(bool AValeur);

private:
    bool FSontModifies = false;
    bool FUniquementCompatibles = false;
};

} // namespace zv
