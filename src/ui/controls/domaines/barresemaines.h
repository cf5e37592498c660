#pragma once
// The set-up routines that give every week bar (a group of week-domain editors) one look: the
// number of editors and their separators, fonts, selection colours, picture buttons and the marking
// of public holidays; and the size class picked from a table of thresholds.

#include "ui/controls/domaines/editeurdomaine.h"
#include "ui/controls/domaines/objetdomaine.h"

#include <cstdint>

namespace zv {

class TRequetesJourFerie;

// The position (1 to 8) of the largest threshold not above AValeur, the last on ties; 1 when no
// non-negative threshold is at or below it.
int RangSelonSeuils(const int32_t* ASeuils, int32_t AValeur);

// The holidays come from ARequetes, the open base's holiday queries (none: no holiday weeks).
void InitialiserEditeurDomaine(TMVSkinCustomDomaine* AEditeur, bool AAvecFeries, bool AMarquerHorsDomaine,
                               const TRequetesJourFerie* ARequetes = nullptr);
void DimensionnerObjetDomaine(int ANombre, TMVSkinObjetDomaine* AObjetDomaine, int AHauteurSeparateur);
void PreparerObjetDomaine(int ANombre, TMVSkinObjetDomaine* AObjetDomaine, int AHauteurSeparateur, bool AAvecFeries,
                          bool AMarquerHorsDomaine, const TRequetesJourFerie* ARequetes = nullptr);
void ColorerEditeurDomaine(TMVSkinCustomDomaine* AEditeur, TColor ACouleur, bool AAvecFeries, const QString& ANomImage,
                           bool AMarquerHorsDomaine, const TRequetesJourFerie* ARequetes = nullptr);
void PreparerObjetDomaineColore(int ANombre, TMVSkinObjetDomaine* AObjetDomaine, int AHauteurSeparateur,
                                TColor ACouleur, bool AAvecFeries, const QString& ANomImage, bool AMarquerHorsDomaine,
                                const TRequetesJourFerie* ARequetes = nullptr);
void ColorerEditeurDomaineDeRang(TMVSkinObjetDomaine* AObjetDomaine, int ARang, bool ASeparateurVisible,
                                 TColor ACouleur, bool AAvecFeries, const QString& ANomImage, bool AMarquerHorsDomaine,
                                 const TRequetesJourFerie* ARequetes = nullptr);

} // namespace zv
