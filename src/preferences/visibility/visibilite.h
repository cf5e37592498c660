#pragma once
// The eye marks of the connected user in one base: the visibility options and one object per kind
// of element, with the visibility of what depends on marked elements (courses through their
// resources, parents through their students, internships through their student, supervisor and
// company). Lists, grids and documents ask it what to show while data filtering is on. Owned by
// the user preferences of the base; on the user-interface thread only.

#include "foundation/types/version.h"
#include "model/parameters/parametresbase.h"
#include "preferences/visibility/visibiliteelements.h"

#include <QtCore/QMap>

#include <cstdint>
#include <memory>

namespace zv {

class IFormatter;
class TBaseXiZV;
class TOptionsVisibilite;
class TPublisherStd;

// TypeGenreVisibilite, in the order of the stored form, comes with the base's parameters.
inline constexpr int cNombreGenresVisibilite = 13;

class TVisibilite {
public:
    // Takes the options; the base is not owned.
    TVisibilite(std::unique_ptr<TOptionsVisibilite> AOptionsVisibilite, TBaseXiZV* ABaseXi);
    ~TVisibilite();
    TVisibilite(const TVisibilite&) = delete;
    TVisibilite& operator=(const TVisibilite&) = delete;

    // Registers the object of a kind, stored from AVersionCreation on.
    void Ajouter(TypeGenreVisibilite AGenre, std::unique_ptr<TVisibiliteElements> AElements,
                 const TypeVersion& AVersionCreation);

    TOptionsVisibilite* OptionsVisibilite() const noexcept { return FOptionsVisibilite.get(); }
    // None when the kind is not registered.
    TVisibiliteElements* VisibiliteElementsDeGenre(TypeGenreVisibilite AGenre) const;

    // Ticks or unticks the copy, then gives every element it owns, of every kind, that mark.
    void ModifierEstCocheeDeCopieUtilisateurNumeroEtTousLesElements(uint32_t ACopieUtilisateur, bool ACochee);
    // The same for a group copy and the elements owned by its users.
    void ModifierEstCocheeDeCopieGroupeUtilisateurNumeroEtTousLesElements(uint32_t ACopieGroupe, bool ACochee);
    // Some element owned by the copy (by a user of the group) has a mark other than its tick.
    bool LaVisibiliteDuCopieUtilisateurEstPersonnalise(uint32_t ACopieUtilisateur) const;
    bool LaVisibiliteDuCopieGroupeUtilisateurEstPersonnalise(uint32_t ACopieGroupe) const;

    // False for a course that does not exist or is local; true while filtering is off; otherwise by
    // the visibility of its resources over all weeks: all of them with
    // FiltrageDonneesCoursToutesRessources, at least one without (a course without resources is
    // then visible only with it).
    bool LeCoursNumeroEstVisible(uint32_t ACours) const;
    // True while filtering is off or when the parent has no student; otherwise whether one of his
    // students is visible.
    bool LeParentNumeroEstVisible(uint32_t AParent) const;
    // False when the internship does not exist or its student is not visible; otherwise true, unless
    // its supervisor exists and is not visible while its company exists: then the company decides.
    bool LeStageNumeroEstVisible(uint32_t AStage) const;

    // The stored form: the options, then each registered kind in the order of TypeGenreVisibilite.
    // Reading a stream of version AVersion reads the kinds stored from their creation version on;
    // it raises EReadError on a damaged stream and then changes nothing.
    void Ecrire(IFormatter* AFormatter) const;
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);

private:
    std::unique_ptr<TOptionsVisibilite> FOptionsVisibilite;
    TBaseXiZV* FBaseXi;
    QMap<TypeGenreVisibilite, TVisibiliteElements*> FDicVisibiliteElements;
    QMap<TypeGenreVisibilite, TypeVersion> FDicVersionCreation;
};

// The visibility of a base as the user preferences make it: the options (their change announced on
// APublisher) and the 13 kinds, each stored from 12.0.0.
std::unique_ptr<TVisibilite> CreerVisibiliteDeBase(TPublisherStd* APublisher, TBaseXiZV& ABaseXi);

} // namespace zv
