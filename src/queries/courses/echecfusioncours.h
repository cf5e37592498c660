#pragma once
// Why courses cannot be grouped under one parent: the bits of the failure word that
// TRequetesCoursProtectionDemande::ControlerRegroupementSousPere answers, and the text shown for it.

#include "foundation/text/chaineressource.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

namespace echec_fusion_cours {
inline constexpr uint16_t Possible = 0x0001;
inline constexpr uint16_t MemePere = 0x0002;
inline constexpr uint16_t PeresDifferents = 0x0004;
inline constexpr uint16_t ProprietesPlacement = 0x0008;
inline constexpr uint16_t PeriodesNonDisjointes = 0x0010;
inline constexpr uint16_t SemainesNonCumulables = 0x0020;
inline constexpr uint16_t Etiquette = 0x0040;
inline constexpr uint16_t Proprietaire = 0x0080;
inline constexpr uint16_t Protection = 0x0100;
inline constexpr uint16_t StatutExport = 0x0200;
inline constexpr uint16_t VoeuxIndispos = 0x0400;
inline constexpr uint16_t CoursAvecOral = 0x0800;
inline constexpr uint16_t SelectionInvalide = 0x1000;
} // namespace echec_fusion_cours

ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecSelectionMemePere);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecSelectionSimplesOUUnPere);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecProprietesPlacement);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecEtiquette);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecAcces);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecStatutExportTQ);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecVoeuxIndispos);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecMemesCaracteristiques);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecPeriodeDisjointe);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecSemaineNonCumulable);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecCoursAvecOral);
ZV_DECLARER_CHAINE_RESSOURCE(Type_EchecFusionCours_RS_EchecPhraseAmorce);

// The reasons of a failure word, one line each ending CR LF, under a lead sentence; the text of
// the two selection failures alone; empty when the word names no reason.
QString TexteEchecFusionCours(uint16_t AEchec);

} // namespace zv
