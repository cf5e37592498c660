#pragma once
// The unavailabilities of resources: ranges of places of the weekly grid over which a resource is
// unavailable, or would rather not be used (a wish), each for a set of weeks.

#include "foundation/containers/ensemble.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/domaine.h"
#include "model/courses/relationscours.h"
#include "model/tables/xizv.h"

namespace zv {

class TXiRessource;

// A set of kinds (TypeGenreDisponibilite, shared with the courses' unavailabilities) in one byte: bit 0 a wish, bit 1
// an unavailability.
using TypeGenresDisponibilite = TEnsemble<TypeGenreDisponibilite::GRVoeu, TypeGenreDisponibilite::GRDisponibilite>;

// Places run from 0 to the places of a week minus 1; a valid range has PlaceDebut <= PlaceFin.
struct TypeDisponibiliteRessource {
    uint32_t Ident = 0;
    TypeGenreDisponibilite Genre = TypeGenreDisponibilite::GRVoeu;
    uint32_t NumeroRessource = 0;
    int32_t PlaceDebut = 0;
    int32_t PlaceFin = 0; // included
    TypeDomaine DomaineDisponibilite;
};
ZV_ARTICLE(TypeDisponibiliteRessource, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(NumeroRessource),
           ZV_CHAMP(PlaceDebut), ZV_CHAMP(PlaceFin), ZV_CHAMP(DomaineDisponibilite))

class TXiDisponibiliteRessource : public TXiClientServeur<TypeDisponibiliteRessource> {
    ZV_CLASSE(TXiDisponibiliteRessource, TXiClientServeur<TypeDisponibiliteRessource>)
public:
    explicit TXiDisponibiliteRessource(TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    // Wishes first, then by number.
    TCardinalDynArray DisponibilitesDeRessource(uint32_t ANumeroRessource) const {
        return NumerosDeCle(FIndexRessourceGenre, &TypeDisponibiliteRessource::NumeroRessource, ANumeroRessource);
    }
    // The records of the resource of a kind of AGenres that share a week with ADomaine, in the
    // order of DisponibilitesDeRessource.
    TypeListeCardinal DisponibilitesDeRessourceSurDomaine(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                          const TypeGenresDisponibilite& AGenres) const;
    TypeListeCardinal DisponibilitesDeRessourceSurDomaine(uint32_t ANumeroRessource,
                                                          const TypeDomaine& ADomaine) const {
        return DisponibilitesDeRessourceSurDomaine(
            ANumeroRessource, ADomaine,
            TypeGenresDisponibilite{TypeGenreDisponibilite::GRVoeu, TypeGenreDisponibilite::GRDisponibilite});
    }
    // Adds the whole domain of each of the resource's records that share a week with ADomaine and
    // cover APlace: to ADomaineVoeux for a wish, to ADomaineIndispo for an unavailability.
    void CumulerDomainesAPlace(uint32_t ANumeroRessource, int32_t APlace, const TypeDomaine& ADomaine,
                               TypeDomaine& ADomaineIndispo, TypeDomaine& ADomaineVoeux) const;
    // Both domains emptied, then CumulerDomainesAPlace for each resource in order.
    void DomainesAPlace(const TCardinalDynArray& ARessources, int32_t APlace, const TypeDomaine& ADomaine,
                        TypeDomaine& ADomaineIndispo, TypeDomaine& ADomaineVoeux) const;

private:
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexRessourceGenre;
};

} // namespace zv
