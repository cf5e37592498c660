#pragma once
// Place selections: a grid over the places of the week where each place carries two colours,
// each solid (on every week of the grid's domain) or hatched (on some of them). The screens mark
// places in either colour; in a wishes grid colour 1 is unavailability and colour 2 a wish, and
// the grid is filled from the availability records of courses, resources and groups.
// How a colour code is drawn is the screens' business; the grid keeps the marks only.

#include "foundation/domains/domaine.h"
#include "foundation/domains/ressourceexdomaine.h"
#include "foundation/time/jours.h"

#include <QtCore/QList>

#include <cstdint>
#include <memory>

namespace zv {

class TParametresTemps;
class TRequetesCours;
class TRequetesRessources;
class TXiDisponibiliteCours;
class TXiDisponibiliteRessource;

// The marks of one place.
struct TypeCacheCouleur {
    bool Couleur1Hachure = false;
    bool Couleur1Pleine = false;
    bool Couleur2Hachure = false;
    bool Couleur2Pleine = false;

    void Init() { *this = TypeCacheCouleur(); }
    // AAccumule combined with ASource: solid where both are, hatched where either has the colour.
    friend TypeCacheCouleur operator+(const TypeCacheCouleur& AAccumule, const TypeCacheCouleur& ASource);
    friend bool operator==(const TypeCacheCouleur&, const TypeCacheCouleur&) = default;
};
using TypeCacheCouleurDynArray = QList<TypeCacheCouleur>;

enum class TypeCouleurSelectionPlace : uint8_t { csp_Couleur1, csp_Couleur2 };

class TSelectionPlace {
public:
    // One cell per place of the week, all clear; the domain empty.
    explicit TSelectionPlace(const TParametresTemps* AParametresTemps);
    // A copy of the cells and the domain.
    TSelectionPlace(const TParametresTemps* AParametresTemps, const TypeCacheCouleurDynArray& ATableauSelectionPlace,
                    const TypeDomaine& ADomaine);
    virtual ~TSelectionPlace() = default;
    TSelectionPlace(const TSelectionPlace&) = delete;
    TSelectionPlace& operator=(const TSelectionPlace&) = delete;

    // The cells, domain and time parameters of the source.
    virtual void Assign(const TSelectionPlace& AVoeuxEtIndispo);
    virtual std::unique_ptr<TSelectionPlace> Cloner() const;
    // Sets or clears one colour of a place; over the grid's whole domain the solid mark too. The
    // two colours exclude each other.
    virtual void SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace ACouleur,
                            bool AValeur);
    // The colour code of a place given by its working day and its place in the day.
    virtual int32_t GetCouleurIndispo(TypeJourZV AJourZV, int32_t APlaceDuJour) const;
    int32_t GetCouleurIndispo(int32_t APlace) const;

    TypeCacheCouleur GetCacheCouleur(int32_t AJour, int32_t APlaceDuJour) const;
    // All clear outside the week.
    TypeCacheCouleur GetCacheCouleur(int32_t APlace) const;
    // 0 unavailable on every week, 1 on some, 2 wished on every week, 3 on some, -1 nothing.
    static int32_t CodeCouleurDuCache(const TypeCacheCouleur& ACache);
    // Same domain and same marks on every place.
    bool IdentiqueA(const TSelectionPlace& AVoeuxEtIndispo) const;
    void EffacerCouleur1();
    void EffacerCouleur2();

    const TypeDomaine& Domaine() const noexcept { return FDomaine; }
    void SetDomaine(const TypeDomaine& ADomaine) { FDomaine = ADomaine; }
    const TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    const TypeCacheCouleurDynArray& TableauSelectionPlace() const noexcept { return FTableauSelectionPlace; }

protected:
    // ADomaine is the grid's whole domain.
    bool EstDomaineComplet(const TypeDomaine& ADomaine) const { return ADomaine == FDomaine; }
    TypeCacheCouleur* Cellule(int32_t APlace);

    const TParametresTemps* FParametresTemps;
    TypeCacheCouleurDynArray FTableauSelectionPlace;
    TypeDomaine FDomaine;
};

class TSelectionPlaceMemoire : public TSelectionPlace {
public:
    // Over the full domain.
    explicit TSelectionPlaceMemoire(const TParametresTemps* AParametresTemps);
    TSelectionPlaceMemoire(const TParametresTemps* AParametresTemps, const TypeCacheCouleurDynArray& ATableauSelectionPlace,
                           const TypeDomaine& ADomaine)
        : TSelectionPlace(AParametresTemps, ATableauSelectionPlace, ADomaine) {}

    // The places whose colour is solid, ascending.
    QList<int32_t> GetPlaceCouleur1() const;
    QList<int32_t> GetPlaceCouleur2() const;
    // The colour cleared, then set solid on each place given.
    void SetPlaceCouleur1(const QList<int32_t>& APlacesCouleur1);
    void SetPlaceCouleur2(const QList<int32_t>& APlacesCouleur2);
};

// Unavailability (colour 1) and wishes (colour 2); an unavailability over the whole domain wins.
class TVoeuxEtIndispo : public TSelectionPlaceMemoire {
public:
    explicit TVoeuxEtIndispo(const TParametresTemps* AParametresTemps) : TSelectionPlaceMemoire(AParametresTemps) {}
    TVoeuxEtIndispo(const TParametresTemps* AParametresTemps, const TypeCacheCouleurDynArray& ATableauSelectionPlace,
                    const TypeDomaine& ADomaine)
        : TSelectionPlaceMemoire(AParametresTemps, ATableauSelectionPlace, ADomaine) {}

    // A TVoeuxEtIndispo with the cells and domain; table references are not carried over.
    std::unique_ptr<TSelectionPlace> Cloner() const override;
    void SetCouleur(int32_t APlace, const TypeDomaine& ADomaine, TypeCouleurSelectionPlace AGenreVoeux,
                    bool AValeur) override;
    // With APremier the cells become ACaches; otherwise each is combined with its own.
    void CumulerCaches(bool APremier, const TypeCacheCouleurDynArray& ACaches);

protected:
    TypeCacheCouleurDynArray CachesVides() const;
    // Sets a colour solid on the places of a record, cut at the end of the week.
    void MarquerPlaces(TypeCacheCouleurDynArray& ACaches, int32_t APlaceDebut, int32_t APlaceFin, bool AIndispo,
                       bool APleine) const;
};

// The wishes and unavailabilities of courses (a child's are its parent's), on every week.
class TVoeuxEtIndispoCours : public TVoeuxEtIndispo {
public:
    TVoeuxEtIndispoCours(const TParametresTemps* AParametresTemps, const TRequetesCours* ARequetesCours,
                         const TXiDisponibiliteCours* AXiDisponibiliteCours);

    // Raises EInvalidCast for a source of another class.
    void Assign(const TSelectionPlace& AVoeuxEtIndispoCours) override;
    // The courses combined; the domain becomes the full one (ADomaineAffichage takes no part).
    void RemplirVoeuxIndispoCours(const QList<uint32_t>& ANumerosCours, const TypeDomaine& ADomaineAffichage);
    // Raises EExceptionArticleInexistant for a record the look-up names and that is gone.
    TypeCacheCouleurDynArray RemplirCacheCours(uint32_t ACours) const;

private:
    const TRequetesCours* FRequetesCours;
    const TXiDisponibiliteCours* FXiDisponibiliteCours;
};

// The wishes and unavailabilities of resources over the weeks of each element of a list.
class TVoeuxEtIndispoRessource : public TVoeuxEtIndispo {
public:
    TVoeuxEtIndispoRessource(const TParametresTemps* AParametresTemps, const TRequetesRessources* ARequetesRessources,
                             const TXiDisponibiliteRessource* AXiDisponibiliteRessource);

    void Assign(const TSelectionPlace& AVoeuxEtIndispoRessource) override;
    // Teachers, classes, TD groups and rooms by their records, groups by their components; the
    // walk ends at an element numbered 0 or of another kind. The domain becomes ADomaineAffichage.
    void RemplirVoeuxIndispoRessources(const QList<TypeRessourceExDomaine>& ANumerosRessources,
                                       const TypeDomaine& ADomaineAffichage);
    // Solid where the element's weeks lie within the record's (the last record on a place decides).
    TypeCacheCouleurDynArray RemplirCacheRessource(const TypeRessourceExDomaine& ARessource) const;
    // Solid where the components' records together cover the element's weeks.
    TypeCacheCouleurDynArray RemplirCacheGroupe(const TypeRessourceExDomaine& AGroupe) const;

private:
    const TXiDisponibiliteRessource* FXiDisponibiliteRessource;
    const TRequetesRessources* FRequetesRessources;
};

} // namespace zv
