#include "model/links/disponibilites.h"

#include "model/resources/ressources.h"

namespace zv {

TXiDisponibiliteRessource::TXiDisponibiliteRessource(TXiRessource* AXiRessource) : FXiRessource(AXiRessource) {
    CreerIndex(false, {QStringLiteral("NumeroRessource")});
    FIndexRessourceGenre = CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("Genre")});
}

void TXiDisponibiliteRessource::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroRessource"), FXiRessource, false);
}

TypeListeCardinal
TXiDisponibiliteRessource::DisponibilitesDeRessourceSurDomaine(uint32_t ANumeroRessource, const TypeDomaine& ADomaine,
                                                               const TypeGenresDisponibilite& AGenres) const {
    TypeListeCardinal numeros;
    for (uint32_t numero : DisponibilitesDeRessource(ANumeroRessource)) {
        const TypeDisponibiliteRessource& d = *Donnees(numero);
        if (AGenres.Contient(d.Genre) && !(d.DomaineDisponibilite * ADomaine).EstVide())
            numeros.Append(numero);
    }
    return numeros;
}

void TXiDisponibiliteRessource::CumulerDomainesAPlace(uint32_t ANumeroRessource, int32_t APlace,
                                                      const TypeDomaine& ADomaine, TypeDomaine& ADomaineIndispo,
                                                      TypeDomaine& ADomaineVoeux) const {
    for (uint32_t numero : DisponibilitesDeRessourceSurDomaine(ANumeroRessource, ADomaine)) {
        const TypeDisponibiliteRessource& d = *Donnees(numero);
        if (APlace < d.PlaceDebut || APlace > d.PlaceFin)
            continue;
        TypeDomaine& cumul = d.Genre == TypeGenreDisponibilite::GRVoeu ? ADomaineVoeux : ADomaineIndispo;
        cumul = cumul + d.DomaineDisponibilite;
    }
}

void TXiDisponibiliteRessource::DomainesAPlace(const TCardinalDynArray& ARessources, int32_t APlace,
                                               const TypeDomaine& ADomaine, TypeDomaine& ADomaineIndispo,
                                               TypeDomaine& ADomaineVoeux) const {
    ADomaineIndispo.Vider();
    ADomaineVoeux.Vider();
    for (uint32_t ressource : ARessources)
        CumulerDomainesAPlace(ressource, APlace, ADomaine, ADomaineIndispo, ADomaineVoeux);
}

} // namespace zv
