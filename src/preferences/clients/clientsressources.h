#pragma once
// Client routines of the publication settings and of the subjects of resources: the security page
// and the resource screen set the length of generated passwords; the resource screens, list
// columns and importers add, remove and personalise the subjects a resource teaches or has.

#include "model/tables/genresressource.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {
namespace clientsressources {

// IServicePublicationSurInternet.ModifierValeur; plain.
bool ModifierValeurPublication(uint32_t ANumeroNoeud, const QString& AValeur, bool AModifie);
// The value written in decimal.
bool ModifierValeurCardinalPublication(uint32_t ANumeroNoeud, uint32_t AValeur, bool AModifie);
// The node "LongueurMotDePasse" (index 0) of the folder "Espace" (index 0) under the root, marked
// modified. A missing folder or node sends node 0, which the service refuses.
void ModifierLongueurMotDePassePublication(uint32_t ALongueur);

// IServiceRessource.AjouterMatiere; the new link becomes the current record of the
// resource-subject table.
bool AjouterMatiere(uint32_t ARessource, uint32_t AMatiere, TypeGenreRessource AGenre, uint32_t AMatierePerso = 0);
// Every subject to every resource; an empty array of resources is True without a call. A failure
// shows "Echec à la création de la relation ressource matière", without title.
bool AjouterMatieresAuTableau(const QList<uint32_t>& ARessources, const QList<uint32_t>& AMatieres,
                              TypeGenreRessource AGenre);
// The subjects come first here; an empty array of subjects is True without a call.
bool EnleverMatieresAuTableau(const QList<uint32_t>& AMatieres, const QList<uint32_t>& ARessources);
bool ModifierMatierePersoDuTableau(const QList<uint32_t>& ARessources, uint32_t AMatiere, uint32_t AMatierePerso,
                                   bool AUniquement);

} // namespace clientsressources
} // namespace zv
