#pragma once
// The computed links between student groups of a base: two classes, TD or option groups whose
// courses must not run at the same time. A manual link comes from the part-link table; an
// automatic one, between classes and TD groups only, from the students the two have in common
// while the base manages students one by one ("GESTELEVES"). Never stored: rebuilt from the tables
// and brought up to date per resource, on demand, through AssurerCalcul.
//
// Every record keeps NumeroRessource1 < NumeroRessource2; between two resources there is at most
// one manual and one automatic link.

#include "foundation/containers/ensemble.h"
#include "foundation/core/interface.h"
#include "foundation/time/intervaldatetime.h"
#include "records/database/xiclientserveur.h"

#include <cstdint>
#include <vector>

namespace zv {

class IInstanciateurProgression;
class TBaseXiZV;

struct TypeLienCalcule {
    uint32_t NumeroRessource1 = 0;
    uint32_t NumeroRessource2 = 0;
    // The dates during which the link holds.
    TIntervalDatetimeDynArray IntervallesDates;
    bool EstLienAuto = false;
};
// The intervals are no key and stay out of the field descriptors.
ZV_ARTICLE(TypeLienCalcule, ZV_CHAMP(NumeroRessource1), ZV_CHAMP(NumeroRessource2), ZV_CHAMP(EstLienAuto))

class TXiLiensCalcules : public TXiClientServeur<TypeLienCalcule> {
    ZV_CLASSE(TXiLiensCalcules, TXiClientServeur<TypeLienCalcule>)
public:
    // ABase: read, not owned. AInstanciateurProgression: shows the progress of a full rebuild;
    // none: nothing shown.
    explicit TXiLiensCalcules(TBaseXiZV* ABase, IInstanciateurProgression* AInstanciateurProgression = nullptr);
    ~TXiLiensCalcules() override;

    // The link of that kind between the two resources, in either order; 0 when none.
    uint32_t ChercherLien(uint32_t ARessource1, uint32_t ARessource2, bool AEstLienAuto) const;
    // The manual link first, else the automatic one; 0 when none.
    uint32_t ChercherLienQuelconque(uint32_t ARessource1, uint32_t ARessource2) const;
    // The links with the resource at either end, ascending.
    TCardinalDynArray LiensDeRessource(uint32_t ARessource) const;
    TCardinalDynArray LiensDeRessourceSelonGenre(uint32_t ARessource, bool AEstLienAuto) const;
    // The links where the resource is first (second), in link order.
    TCardinalDynArray LiensCommeRessource1(uint32_t ARessource) const;
    TCardinalDynArray LiensCommeRessource2(uint32_t ARessource) const;
    TCardinalDynArray LiensDeGenre(bool AEstLienAuto) const;

    // Brings the links of a class, TD or option group up to date; a resource that no longer
    // exists loses its links.
    void AssurerCalcul(uint32_t ARessource);
    // Empties the table and computes every link again, with a progress indicator open meanwhile.
    void ToutRecalculer();
    // The resource and every resource linked to it are out of date; with ASupprimerLiens its
    // links go at once.
    void InvaliderRessource(uint32_t ARessource, bool ASupprimerLiens);
    // The manual link of a part-link record, when the base allows it and it is not there yet
    // (ASansControle: the caller knows it is not).
    void AjouterLienManuel(uint32_t ALienPartie, bool ASansControle);
    void SupprimerLienManuel(uint32_t ARessource1, uint32_t ARessource2);

    bool EstCalculee(uint32_t ARessource) const noexcept {
        return ARessource < FEstCalculee.size() && FEstCalculee[ARessource];
    }
    // The up-to-date resources; a transaction saves them and puts them back on a rollback.
    const TypeEnsembleCardinal& RessourcesCalculees() const noexcept { return FRessourcesCalculees; }
    void SetRessourcesCalculees(const TypeEnsembleCardinal& AEnsemble);

    // The whole school year, from the first date to the last working day of week 52.
    TypeIntervalDateTime IntervalleAnnee() const;
    bool GestionParEleves() const;
    TBaseXiZV* Base() const noexcept { return FBase; }

private:
    // A database made without its query objects has no links.
    bool RequetesPresentes() const;
    bool EstGenreLie(uint32_t ARessource) const;
    void AjouterLienManuelEntre(uint32_t ARessource1, uint32_t ARessource2, bool ASansControle);
    void CalculerLiensManuels(uint32_t ARessource);
    void CalculerLiensAutos(uint32_t ARessource);
    // The automatic link of R and O when the rules allow it; false otherwise.
    bool LienAutoPossible(uint32_t ARessource, uint32_t AAutre, TypeLienCalcule& ALien) const;
    void SupprimerLiens(const TCardinalDynArray& ALiens);

    TBaseXiZV* FBase;
    Ref<IInstanciateurProgression> FInstanciateurProgression;
    TIndexComparaison_* FParCouple;
    TIndexComparaison_* FParRessource1;
    TIndexComparaison_* FParRessource2;
    TIndexComparaison_* FParGenre;
    void MarquerCalculee(uint32_t ARessource);
    void OublierCalculee(uint32_t ARessource);

    TypeEnsembleCardinal FRessourcesCalculees;
    // The same, one flag per resource number: every query asks it once or twice per resource,
    // and a flag answers without the branches of a binary search.
    std::vector<bool> FEstCalculee;
};

} // namespace zv
