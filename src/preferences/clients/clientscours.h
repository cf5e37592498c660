#pragma once
// Client routines of the course service. Table operations run with
// OOT_ContinuerSiErreurRetourSucces and hand back the courses that carry the change (a course
// changed on part of its weeks is split); a single-course routine hands back the course that
// carries the change, which may differ from the one given. No routine raises: on a failure,
// creations give False (or 0), place routines 0, single-course routines the course given, and
// table routines 0 counts with the given courses (ascending, without duplicates) as resulting
// courses, so that the caller refreshes them.

#include "foundation/domains/cardinaldomaine.h"
#include "model/courses/servicecours.h"
#include "preferences/clients/routinesclients.h"

namespace zv {

// The course service of ABase (ServiceDeBase).
Ref<IServiceCours> ServiceCoursDeBase(const TBaseXiZV* ABase);

// The counts of an availability change over courses.
struct TypeNombresDisponibilite {
    int32_t TotalementTraites = 0;
    int32_t PartiellementTraites = 0;
    int32_t Proteges = 0;
};

namespace clientscours {

using TNumeros = QList<uint32_t>;

// Creations; the new course becomes the course table's current record.
bool CreerCoursAvecRessources(uint32_t AMatiere, int32_t ADuree, const QList<TypeCardinalDomaine>& ARessources,
                              bool AEstVariable, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaines,
                              bool AEstCumulable, uint32_t& ANumeroCree);
bool CreerCoursSurDomaine(uint32_t AMatiere, int32_t ADuree, const QList<TypeCardinalDomaine>& ARessources,
                          bool AEstVariable, const TypeDomaine& ADomaine, uint32_t& ANumeroCree);
// The new course; 0 on a failure.
uint32_t CreerCoursSurDomainePourRessources(uint32_t AMatiere, int32_t ADuree, const TNumeros& ARessources,
                                            const TypeDomaine& ADomaine, bool AEstVariable);
bool CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ADemandeur, uint32_t AMatiere,
                               int32_t ADuree, const QList<TypeCardinalDomaine>& ASalles, const TypeDomaine& ADomaineCours,
                               uint32_t ASite, uint32_t AEffectif, const TNumeros& ASousFamilles,
                               TNumeros& ADemandesCrees, uint32_t& ANumeroCree);
// The new link becomes the link table's current record.
bool CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine);

// One course through the table operation; the first resulting course, else the course given.
uint32_t ModifierPonderationAvantApport(uint32_t ACours, uint32_t APonderation, const TypeDomaine& ADomaineTraitement);
uint32_t ModifierPonderationApresApport(uint32_t ACours, uint32_t APonderation, const TypeDomaine& ADomaineTraitement);
uint32_t ModifierPonderationT2(uint32_t ACours, uint32_t APonderation, const TypeDomaine& ADomaineTraitement);
uint32_t ModifierTypologie(uint32_t ACours, uint32_t ATypologie, const TypeDomaine& ADomaineTraitement);
uint32_t ModifierSite(uint32_t ACours, uint32_t ASite, const TypeDomaine& ADomaineTraitement);
uint32_t ModifierMemo(uint32_t ACours, const QString& AMemo, const TypeDomaine& ADomaineTraitement);
uint32_t RendreNonPlacable(uint32_t ACours);
// Nothing is called while a placement is under way on the open base.
uint32_t Compacter(uint32_t ACours);

// Place routines: the course now placed; 0 when the service raises.
uint32_t ModifierPlace(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                       bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie,
                       bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement,
                       const TypeDomaine& ADomaineSelfGenantFixe, bool ASupprimerCoursHorsFraction,
                       uint32_t& ACoursHorsPlacement);
uint32_t ModifierPlaceReservation(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                                  bool APlacementSurJourFerie, bool ALeVerrouillageEstActif,
                                  const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction);
bool RemplacerRessourcesEtModifierPlace(uint32_t ACours, uint32_t AAncienneRessource, uint32_t ANouvelleRessource,
                                        const TypeDomaine& ADomaineTraitement, int32_t APlace,
                                        bool APlacementSurJourFerie, bool ALeVerrouillageEstActif,
                                        const TypeParametresDiagnostic& AParametresDiagnostic, uint32_t& ACoursDest);

// Table routines with resulting courses: ANombre the elements that succeeded, ACoursDest the
// resulting courses (left as it was for an empty array).
void ModifierPonderationAvantApportTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest,
                                           uint32_t APonderation, const TypeDomaine& ADomaineTraitement);
void ModifierPonderationApresApportTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest,
                                           uint32_t APonderation, const TypeDomaine& ADomaineTraitement);
void ModifierPonderationT2Tableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, uint32_t APonderation,
                                  const TypeDomaine& ADomaineTraitement);
void ModifierTypologieTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, uint32_t ATypologie,
                              const TypeDomaine& ADomaineTraitement);
void ModifierSiteTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, uint32_t ASite,
                         const TypeDomaine& ADomaineTraitement);
void ModifierMemoTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, const QString& AMemo,
                         const TypeDomaine& ADomaineTraitement);
void ModifierDureeTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, int32_t ADuree,
                          bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement);
void DepositionnerTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, bool ALeVerrouillageEstActif,
                          const TypeDomaine& ADomaineTraitement, uint32_t AMotifAnnulation);
void RendreNonPlacableTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest);
void RendrePlacableTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest);

// Table routines with a count: judged, ANombre the elements that succeeded.
bool VerrouillerTableau(const TNumeros& ACours, int32_t& ANombre);
bool VerrouillerJauneTableau(const TNumeros& ACours, int32_t& ANombre);
bool DeverrouillerTableau(const TNumeros& ACours, int32_t& ANombre);
bool ModifierEffectifTableau(const TNumeros& ACours, uint32_t AEffectif, int32_t& ANombre);
bool ModifierStatusExportTiroscoTableau(const TNumeros& ACours, TypeStatusExportationTirosco AStatus, int32_t& ANombre);
bool ModifierRegroupementTableau(const TNumeros& ACours, uint32_t ARegroupement, int32_t& ANombre);
// The elements that succeeded; 0 on a failure.
int32_t ModifierProprietesPlacementTableau(const TNumeros& ACours, bool AFractionnable, TypeMobiliteCours AMobilite);
int32_t ModifierAppelObligTableau(const TNumeros& ACours, bool AAppelOblig);
// The courses changed; 0 on a failure.
int32_t ModifierDomaineRessourceTableau(const TNumeros& ACours, uint32_t ARessource,
                                        const TypeParamModifDomaineRessource& AParamModif);
// Judged; ANonSupprimes the courses left undeleted. The routine never forces the rights.
bool SupprimerTableau(const TNumeros& ACours, int32_t& ANonSupprimes, const TypeDomaine& ADomaineTraitement,
                      bool ALeVerrouillageEstActif, bool AAvecHistorique, uint32_t AMotifAnnulation);
TypeNombresDisponibilite AjouterUneDisponibiliteTableau(const TNumeros& ACours, TypeGenreDisponibilite AGenre,
                                                        const TypeDomaine& ADomaine, int32_t APremierJour,
                                                        int32_t ADernierJour, int32_t APlaceJourDebut,
                                                        int32_t APlaceJourFin);
TypeNombresDisponibilite EnleverUneDisponibiliteTableau(const TNumeros& ACours, TypeGenreDisponibilite AGenre,
                                                        const TypeDomaine& ADomaine, int32_t APremierJour,
                                                        int32_t ADernierJour, int32_t APlaceJourDebut,
                                                        int32_t APlaceJourFin);
// Judged; an empty array: True without a call.
bool RemplacerRessourcesPourTableau(const TNumeros& ACours, TNumeros& ACoursDest, uint32_t AAncienneRessource,
                                    uint32_t AAncienneRelationCours, const TNumeros& ANouvellesRessources,
                                    const TypeDomaine& ADomaineTraitement,
                                    const TypeParametresDiagnostic& AParametresDiagnostic);
bool ModifierMatiereTableauPere(const TNumeros& ACours, uint32_t AMatiere);
// One course, judged.
bool ModifierMatierePere(uint32_t ACours, uint32_t AMatiere);
bool ModifierEffectif(uint32_t ACours, uint32_t AEffectif);
bool ModifierRegroupement(uint32_t ACours, uint32_t ARegroupement);

void DupliquerTableau(const TNumeros& ACours, const TypeDomaine& ADomaineDeReference, TNumeros& ADupliques);
void ModifierDomainesTableau(const TNumeros& ACours, const TypeParamModifExistenceCours& AParamModif,
                             bool AAvecHistorique, uint32_t AMotifAnnulation, TNumeros& ACoursDest,
                             int32_t& ANbCoursSupprimes);
bool Fractionner(uint32_t ACours, const TypeDomaine& ADomaineScission, int32_t ANbSemainesScission,
                 uint32_t& ACoursDansFraction, uint32_t& ACoursHorsFraction);

bool AjouterRessource(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaineAAjouter,
                      const TypeParametresDiagnostic& AParametresDiagnostic);
bool AffecterCursus(uint32_t ACours, uint32_t ACursus, uint32_t AModule);
bool AppliquerModeleCours(uint32_t ACours, uint32_t AModeleCours, const TypeDomaine& ADomaine, bool AAppliquerType,
                          bool AAppliquerProprietesPlacement, bool AAppliquerDuree);
bool ModifierProtection(uint32_t ACours, TypeProtectionAcces AProtection, uint32_t ACopieUtilisateur);
bool CreerProtection(uint32_t ACours, const TypeAdministre& AAdministre);
bool SupprimerProtection(uint32_t AProtectionCours);
bool SupprimerRelationCoursPourRessource(uint32_t ACours, uint32_t ARessource);
bool ModifierAppelOblig(uint32_t ACours, bool AAppelOblig);
bool Permuter(uint32_t ACours, uint32_t ACours2, const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2,
              uint32_t& ACoursPermute1, uint32_t& ACoursPermute2);

// Compaction of courses of ABase: while a placement is under way there, nothing is called and
// ACoursDest receives the given courses (ascending, without duplicates), as on a failure.
void CompacterCoursDeBase(TBaseXiZV* ABase, const TNumeros& ACours, TNumeros& ACoursDest);

} // namespace clientscours
} // namespace zv
