#pragma once
// Keeping the timetable of a teacher or of students travellable across the establishment's
// sites: enough slots between two courses at different sites for the journey, and site changes
// only across a declared site pause. Every kind works from the sites of the evaluated course and
// those of each cousin course, as (site, weeks) pairs.

#include "foundation/containers/liste.h"
#include "foundation/domains/cardinaldomaine.h"
#include "placement/evaluation/contrainte.h"
#include "placement/grilles/parplace.h"

#include <array>
#include <bitset>
#include <memory>
#include <vector>

namespace zv {

class TContrainteSite;
using TypeFabriqueContrainteSite = std::unique_ptr<TContrainteSite> (*)(TContexteEval&, const TypeListeCardinalDomaine&,
                                                                         TRessourceEvaluee*);

class TContrainteSite : public TContrainteCousins {
public:
    // The base cannot be built this way: raises EAbstractError.
    static std::unique_ptr<TContrainteSite> Create(TContexteEval& AContexte, const TypeListeCardinalDomaine& ASites,
                                                   TRessourceEvaluee* ARessource);
    // The evaluated course's sites over the evaluated weeks (with the weeks outside its potential
    // for its rooms); none when site management is off.
    static TypeListeCardinalDomaine GetSitesConcernesCoursEvalue(TContexteEval& AContexte);

    TypeDependancesCousinages DependancesGerees() const override {
        return {TypeDependanceCousinage::cFixe, TypeDependanceCousinage::cSynchrone};
    }
    // Also a cousin through a teacher, promotion, TD or option group, and with sites.
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override {}
    void ContribuerCousinageSynchrone(TCousinage&) override {}

    const TypeListeCardinalDomaine& SitesConcernes() const noexcept { return FSitesConcernes; }

protected:
    // ASites: none to compute them.
    TContrainteSite(TContexteEval& AContexte, bool AContrainteMemeJour, const TypeListeCardinalDomaine* ASites,
                    TRessourceEvaluee* ARessource);

    TypeListeCardinalDomaine FSitesConcernes;
    TypeListeCardinalDomaine FSitesDuCousin;
};

// Courses ending fewer slots before a cousin at another site than the journey from the course's
// site, or starting fewer slots after it than the journey back, are refused.
class TContrainteSiteTrajet : public TContrainteSite {
public:
    static std::unique_ptr<TContrainteSite> Create(TContexteEval& AContexte, const TypeListeCardinalDomaine& ASites,
                                                   TRessourceEvaluee* ARessource);
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;

protected:
    using TContrainteSite::TContrainteSite;
};

// A span of cells refused in one week because of a cousin at a far-away site.
struct TypeInterdiction {
    int32_t Semaine = 0;
    int32_t JourDebut = 0, JourFin = 0;
    int32_t HoraireDebut = 0; // on JourDebut
    int32_t HoraireFin = 0;   // on JourFin
    TCousinage* Cousinage = nullptr;
    std::bitset<256> JoursExclus;
};

// No course within the days or weeks a journey from or to a cousin's site takes.
class TContrainteSiteTrajetLong : public TContrainteSite {
public:
    static std::unique_ptr<TContrainteSite> Create(TContexteEval& AContexte, const TypeListeCardinalDomaine& ASites,
                                                   TRessourceEvaluee* ARessource);
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    TypeDependancesCousinages DependancesGerees() const override {
        using D = TypeDependanceCousinage;
        return {D::cFixe, D::cSynchrone, D::cHorsDomaine, D::cHorsDomaineSelf};
    }
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool) override { ContribuerCousinageFixe(ACousinage); }

    int32_t NbInterdictions() const noexcept { return int32_t(FInterdictions.size()); }

protected:
    using TContrainteSite::TContrainteSite;

private:
    void AjouterInterdiction(int32_t ASemaine, int32_t AJourDebut, int32_t AJourFin, int32_t AHoraireDebut,
                             int32_t AHoraireFin, TCousinage& ACousinage, int32_t ASemaineCousin);

    std::vector<TypeInterdiction> FInterdictions;
};

// Per week the course's site: the site, -1 for several, 0 for none.
using TypeSiteParSemaine = std::array<int64_t, 52>;

// The nearest cousin before and after the course, at another site, must be across a site pause.
class TContrainteSitePauses : public TContrainteSite {
public:
    static std::unique_ptr<TContrainteSite> Create(TContexteEval& AContexte, const TypeListeCardinalDomaine& ASites,
                                                   TRessourceEvaluee* ARessource);
    ~TContrainteSitePauses() override;

    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    void Initialiser() override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;

    static TypeSiteParSemaine SiteParSemaine(const TypeListeCardinalDomaine& ASites);

protected:
    using TContrainteSite::TContrainteSite;

private:
    // The distance to the cousin at the cell, negative when the course changes site to reach it.
    void Offrir(std::unique_ptr<TIntegerParSemaineParPlace>& ATable, const TypeCoordGrille& APlace, uint32_t ASite,
                const TypeDomaine& ADomaine, int32_t ADistance);

    TypeSiteParSemaine FSiteParSemaine{};
    std::unique_ptr<TIntegerParSemaineParPlace> FDistancesCousinHaut; // to the nearest cousin after the course
    std::unique_ptr<TIntegerParSemaineParPlace> FDistancesCousinBas;  // to the nearest cousin before it
    std::vector<int32_t> FPauses;
};

// At most a number of site changes a day: per start cell, the site held at each slot of the day.
class TContrainteSiteNbChangements : public TContrainteSite {
public:
    static std::unique_ptr<TContrainteSite> Create(TContexteEval& AContexte, const TypeListeCardinalDomaine& ASites,
                                                   TRessourceEvaluee* ARessource);
    ~TContrainteSiteNbChangements() override;

    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    void Initialiser() override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;

protected:
    using TContrainteSite::TContrainteSite;

private:
    // The row of the start cell and the slot; none outside the evaluation grid.
    TypeIntegerParSemaine* Ligne(const TypeCoordGrille& APlace, int32_t AHoraire);

    std::vector<TypeIntegerParSemaine> FOccupation; // (start cell, slot of the day): site, 0 none, -1 several
    int32_t FNbHoraires = 0;
    TypeDomaine FDomaineAvecSite;
    int32_t FSeuil = 0;
};

class TMetaContrainteSite : public TMetaContrainte {
protected:
    // One constraint per evaluated resource of the kinds (rooms groups aside), when the course has
    // sites.
    static void _GenererContraintes(TContexteEval& AContexte, TypeFabriqueContrainteSite AFabrique,
                                    TypeListeContraintes& AListe, bool AProfesseurs = true, bool AEleves = true);
};

class TMetaContrainteSiteTrajet : public TMetaContrainteSite {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

// Only when some journey counts days or weeks.
class TMetaContrainteSiteTrajetLong : public TMetaContrainteSite {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

// Teachers, and groups of students, when their maximum is below the slots of a day.
class TMetaContrainteSiteNbChangements : public TMetaContrainteSite {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

// Only when site changes are allowed across pauses.
class TMetaContrainteSitePauses : public TMetaContrainteSite {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
