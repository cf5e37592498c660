#pragma once
// Routines on resources for lists, sheets, mail-merge, imports and services: short texts of one
// field, small searches, the check of a change of a room's number of rooms, the criterion of
// rooms for booking requests, and the switch of a promotion's extraction. The routines named
// Courant read the current resource; the others take a resource, and a number naming none gives
// the empty text, 0 or false. Every current record moved is put back on every way out.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/ensemble.h"
#include "model/tables/genresressource.h"
#include "queries/display/articlepourtri.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

namespace zv {

class TBaseXiZV;

// A callback of the walks over resources: the resource is current; true stops the walk.
using TypeRappelRessource = std::function<bool(TBaseXiZV& ABase, void* ADonnees)>;

// ---- Searches and checks.

// Makes the resource found current; otherwise the current record stays.
bool RessourceExisteParNomPrenom(TBaseXiZV& ABase, TypeGenreRessource AGenre, const QString& ANom,
                                 const QString& APrenom);
// The first option group of the promotion with that name and code, case aside; 0 when none.
uint32_t OptionDeClasseParNomEtCode(TBaseXiZV& ABase, uint32_t AClasse, const QString& ANom, const QString& ACode);
// The subjects of the resource's courses (parents aside), over all weeks.
TypeEnsembleCardinal MatieresDesCoursDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
// The promotions, TD and option groups of the resource's courses, over all weeks.
TypeEnsembleCardinal ClassesDesCoursDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
// The links of the extracted groups to themselves and to their extracted members.
TCardinalDynArray RelationsDeGroupesExtraites(TBaseXiZV& ABase);
// Switches the promotion between extracted and not, with its partitions and the flags of its links.
void ExtraireClasseEtParties(TBaseXiZV& ABase, uint32_t AClasse, bool AAvecPartitions);
bool EstSalleDUnGroupe(TBaseXiZV& ABase, uint32_t ASalle);
// The most relations a course of the current resource has with it in one week.
int32_t NombreMaxOccurrencesDansUnCours(TBaseXiZV& ABase);
// Whether two placed courses of the current resource share a place in a common week.
bool CoursDeRessourceSeChevauchent(TBaseXiZV& ABase);

// The answers of ControlerChangementNombreSalles.
namespace changement_nombre_salles {
inline constexpr uint8_t SansChangement = 0;
inline constexpr uint8_t DevientGroupe = 1;
inline constexpr uint8_t GroupeAgrandi = 2;
inline constexpr uint8_t GroupeReduit = 3;
inline constexpr uint8_t GroupeDevientSalle = 4;
inline constexpr uint8_t SalleDUnGroupe = 5;
inline constexpr uint8_t PasUneSalle = 6;
inline constexpr uint8_t SallesSimultanees = 7;
inline constexpr uint8_t CoursEnPlusieursExemplaires = 8;
inline constexpr uint8_t CoursSeChevauchent = 9;
inline constexpr uint8_t ContientDesSalles = 10;
inline constexpr uint8_t PerdSesLogisticiens = 11;
} // namespace changement_nombre_salles
// What giving the room ANombre rooms would mean.
uint8_t ControlerChangementNombreSalles(TBaseXiZV& ABase, uint32_t ASalle, int32_t ANombre);

// The resources of the kind, in the order of the index on kind; the callback's last answer.
bool PourChaqueRessourceDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre, const TypeRappelRessource& ARappel,
                                void* ADonnees);
int32_t NombreRessourcesDeGenre(TBaseXiZV& ABase, TypeGenreRessource AGenre);
// The promotions, TD and option groups whose calendar is the current calendar.
bool PourChaqueClasseDuCalendrierCourant(TBaseXiZV& ABase, const TypeRappelRessource& ARappel, void* ADonnees);
// A callback: whether the current resource is in the TypeEnsembleCardinal of the data.
bool RessourceCouranteDansEnsemble(TBaseXiZV& ABase, void* ADonnees);

class TSalle {
public:
    TSalle() = delete;
    // Site (0: any), head count (0 or no capacity entered: any) and every one of the sub-families
    // among the room's. Raises EExceptionArticleInexistant for a room that does not exist.
    static bool LaSalleEstConformeAuCritereSiteFamilleEffectif(TBaseXiZV& ABase, uint32_t ASalle, int32_t AEffectif,
                                                               const TCardinalDynArray& ASousFamilles, uint32_t ASite);
};

// ---- Texts.

QString CodeDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
QString PrenomDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
QString NomJFDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
// The short date; empty when none is entered.
QString DateNaissanceCourante(TBaseXiZV& ABase);
QString DateNaissanceDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
QString TelephoneFixeDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
QString NumeroPortableDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
QString IndicatifPortableDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
// "(code) number", then " - Destinataire SMS" for a resource that takes SMS when asked.
QString LibellePortableCourant(TBaseXiZV& ABase, bool AAvecIndicatif, bool AAvecMarqueSMS);
QString LibellePortableDeRessource(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecIndicatif, bool AAvecMarqueSMS);
// For a teacher only: civility, name and first name as asked.
QString NomPrenomProfesseurCourant(TBaseXiZV& ABase, bool AAvecCivilite, bool AAvecPrenom);
QString NomPrenomDeProfesseur(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecCivilite, bool AAvecPrenom);
// For a teacher only: the code, then the prefix and the name (the teacher's name in the teacher
// form; without it, the name only when the code is empty).
QString LibelleCodeNomCourant(TBaseXiZV& ABase, bool AAvecCode, bool AAvecCivilite, bool AAvecPrenom,
                              bool AFormeProfesseur, const QString& APrefixe);
QString LibelleCodeNomDeRessource(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecCode, bool AAvecCivilite,
                                  bool AAvecPrenom, bool AFormeProfesseur, const QString& APrefixe);
// The label of a group, or of a promotion, TD or option, with " - " between its parts.
QString LibelleRessourceOuGroupe(TBaseXiZV& ABase, uint32_t ARessource, const TypeParametresAffichage& AParams,
                                 bool AAvecMarqueurs);
// The subjects of the resource in the subjects' order, joined by ", ".
QString MatieresDeRessourceEnTexte(TBaseXiZV& ABase, uint32_t ARessource);
QString MatieresDeRessourceCouranteEnTexte(TBaseXiZV& ABase);
// The name of the room group holding the room.
QString NomGroupeDeSallesCourant(TBaseXiZV& ABase);
QString NomGroupeDeSallesDeRessource(TBaseXiZV& ABase, uint32_t ARessource);
// The calendar of the last grading period of the promotion (of a TD or option's) that has one, or
// with APeriodesSansCalendrier the periods without calendar, joined by ", ".
QString PeriodesNotationEnTexte(TBaseXiZV& ABase, uint32_t ARessource, bool APeriodesSansCalendrier);
QString EffectifSaisiEnTexte(TBaseXiZV& ABase, uint32_t ARessource);
// Hours and minutes of the maximum in places; empty for none. AAvecDiese: hours pattern "#0".
QString MaxHeuresJourEnTexte(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecDiese,
                             const QString& AUnite = QStringLiteral("h"));
QString MaxHeuresHebdoEnTexte(TBaseXiZV& ABase, uint32_t ARessource, bool AAvecDiese,
                              const QString& AUnite = QStringLiteral("h"));
QString QuotiteServiceEnTexte(TBaseXiZV& ABase, uint32_t ARessource, const QString& AUnite = QStringLiteral("h"));
// Above 1 only.
QString NombreSallesEnTexte(TBaseXiZV& ABase, uint32_t ARessource);
QString CalendrierDeRessourceEnTexte(TBaseXiZV& ABase, uint32_t ARessource);
// The owning user copy's civility, name and first name; empty without owner.
QString ProprietaireDeRessourceEnTexte(TBaseXiZV& ABase, uint32_t ARessource);
QString GroupeProprietaireDeRessource(TBaseXiZV& ABase, uint32_t ARessource);

} // namespace zv
