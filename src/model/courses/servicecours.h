#pragma once
// The course service's interface: every change of a course goes through it. Operations on an
// array of courses take the option last and answer an array result; the others raise the
// service's exception when they refuse. A change made on part of a course's weeks may split it:
// the courses that carry the change come back in ATableauCoursDest or ANumeroCoursDest.

#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/etatcours.h"
#include "model/courses/parametresdiagnostic.h"
#include "model/courses/relationscours.h"
#include "model/users/protectionacces.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

enum class TypeMobiliteCours : uint8_t { Determine, Mobile, Cumulable };
ZV_ENUMERATION_NOMS(TypeMobiliteCours, Determine, Mobile, Cumulable)

enum class TypeResultatModificationDisponibilite : uint8_t { RMI_OK, RMI_Partielle, RMI_Protege, RMI_Erreur };
ZV_ENUMERATION_NOMS(TypeResultatModificationDisponibilite, RMI_OK, RMI_Partielle, RMI_Protege, RMI_Erreur)

enum class TypeOptionOrdreCours : uint8_t { OOC_AutoriserCoursSansRessource };
ZV_ENUMERATION_NOMS(TypeOptionOrdreCours, OOC_AutoriserCoursSansRessource)
using TypeOptionsOrdreCours = TEnsemble<TypeOptionOrdreCours::OOC_AutoriserCoursSansRessource,
                                        TypeOptionOrdreCours::OOC_AutoriserCoursSansRessource>;

// The order of a change of the weeks of one resource in courses.
struct TypeParamModifDomaineRessource {
    TypeDomaine DRCAAjouter;
    TypeDomaine DRCAEnlever;
    bool CreerSiInexistante = false;
    bool RemplacementRessource = false;
    TypeParametresDiagnostic ParametresDiagnostic{};
};

// The order of a change of the weeks of courses.
struct TypeParamModifExistenceCours {
    TypeDomaine DPAAjouter;
    TypeDomaine DPAEnlever;
    TypeDomaine DCAAjouter;
    TypeDomaine DCAEnlever;
    bool RemplacementPeriode = false;
    int32_t NouvNbSeances = 0;
    bool LeVerrouillageEstActif = false;
    bool PlacementSurJourFerie = false;
    int32_t PlaceFutur = 0;
    bool OnForcePlacementCours = false;
    bool DeplacementDomaineAEnleverVersDomaineAJouter = false;
    TypeDomaine PeriodeAffichage;
    TypeParametresDiagnostic ParametresDiagnostic{};
};

class IServiceCours : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8E3D5B17-2C4A-4F90-B6D1-7A9E0C3F5B24}");
    virtual void Creer(uint32_t ANumeroMatiere, int32_t ADuree, std::span<const uint32_t> AListeRessource, const QList<TypeDomaine>& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) = 0;
    virtual void CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ANumeroMatiere, int32_t ADuree, std::span<const uint32_t> AListeRessource, const QList<TypeDomaine>& AListeDomaine, const TypeDomaine& ADomaineCours, uint32_t ANumeroSite, uint32_t AEffectif, std::span<const uint32_t> ATableauSousFamille, QList<uint32_t>& ATableauDemandeCrees, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> CreerAPartirAnnulationSeanceRattrapage(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineCreation, uint32_t& ANumeroCours) = 0;
    virtual Ref<IResultat> CreerAPartirAnnulationRetablirSeance(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineCreation, TypeEtatCours AEtat, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, uint32_t& ANumeroCours) = 0;
    virtual Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCours, const TypeDomaine& ADomaineDeReference, QList<uint32_t>& ATableauCoursDupliques, TypeOptionOperationTableau AOption) = 0;
    virtual void AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus, uint32_t ANumeroModule) = 0;
    virtual void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine, bool AAppliquerType, bool AAppliquerProprietesPlacement, bool AAppliquerDuree) = 0;
    virtual void ModifierCursus(uint32_t ANumeroCours, std::span<const uint32_t> ATableauCursusAjoutes, std::span<const uint32_t> AModulesAjoutes, std::span<const uint32_t> ATableauCursusEnleves, std::span<const uint32_t> AModulesEnleves) = 0;
    virtual Ref<IResultat> ModifierCursusTableau(std::span<const uint32_t> ATableauCours, std::span<const uint32_t> ATableauCursusAjoutes, std::span<const uint32_t> AModulesAjoutes, std::span<const uint32_t> ATableauCursusEnleves, std::span<const uint32_t> AModulesEnleves, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierPonderationAvantApportTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierPonderationApresApportTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierPonderationT2Tableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierTypologieTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroTypologie, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierSiteTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroSite, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) = 0;
    virtual void SupprimerProtection(uint32_t ANumeroProtectionCours) = 0;
    virtual void SupprimerLesProtections(uint32_t ANumeroCours) = 0;
    virtual void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) = 0;
    virtual void MAJRelationsCoursPourPere(uint32_t ANumeroCoursPere) = 0;
    virtual Ref<IResultat> ModifierMemoTableau(std::span<const uint32_t> ATableauCours, const QString& AMemo, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMatiereTableauPere(std::span<const uint32_t> ATableauCours, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement, const TypeParametresDiagnostic& AParametresDiagnostic, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDureeTableau(std::span<const uint32_t> ATableauCours, int32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, const TypeDomaine& ADomaineSelfGenantFixe, bool ASupprimerCoursHorsFraction) = 0;
    virtual void ModifierPlaceReservation(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, const TypeDomaine& ADomaineSelfGenantFixe, bool ASupprimerCoursHorsFraction) = 0;
    virtual Ref<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, uint32_t ANumeroMotifAnnulation, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RendreNonPlacableTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RendrePlacableTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> VerrouillerTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> VerrouillerJauneTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> DeverrouillerTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RemplacerRessourcesPourTableau(std::span<const uint32_t> ATableauCoursSource, QList<uint32_t>& ATableauCoursDest, uint32_t ANumeroAncienneRessource, uint32_t ANumeroAncienRelationCours, std::span<const uint32_t> ATableauNouvellesRessources, const TypeDomaine& ADomaineTraitement, const TypeParametresDiagnostic& AParametresDiagnostic, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RemplacerRessourcesEtModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t ANumeroAncienneRessource, uint32_t ANumeroNouvellesRessources, const TypeDomaine& ADomaineTraitement, int32_t APlace, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeParametresDiagnostic& AParametresDiagnostic) = 0;
    virtual void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter, const TypeParametresDiagnostic& AParametresDiagnostic) = 0;
    virtual void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement, bool ARemplacementRess) = 0;
    virtual Ref<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauCours, uint32_t AEffectif, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierStatusExportTiroscoTableau(std::span<const uint32_t> ATableauCours, TypeStatusExportationTirosco AStatusExportTirosco, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierRegroupementTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroRegroupementCours, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierRespecterPausesTableau(std::span<const uint32_t> ATableauCours, bool ARespecterPauses, TypeOptionOperationTableau AOption) = 0;
    virtual void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) = 0;
    virtual Ref<IResultat> AjouterUneDisponibiliteTableau(std::span<const uint32_t> ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) = 0;
    virtual Ref<IResultat> EnleverUneDisponibiliteTableau(std::span<const uint32_t> ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCours, const TypeDomaine& ADomaineTraitement, bool AForcerLesDroits, bool ALeVerrouillageEstActif, bool AAvecHistorique, uint32_t ANumeroMotifAnnulation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroCours) = 0;
    virtual Ref<IResultat> CompacterTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> MettreAJourCompactabilite(uint32_t ANumeroCours) = 0;
    virtual Ref<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, int32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction, uint32_t& ANumeroCoursHorsFraction) = 0;
    virtual Ref<IResultat> ModifierProprietesPlacementTableau(std::span<const uint32_t> ATableauCours, bool AFractionnable, TypeMobiliteCours AMobilite, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMobiliteTableau(std::span<const uint32_t> ATableauCours, bool AMobile, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDomainesTableau(std::span<const uint32_t> ATableauCours, const TypeParamModifExistenceCours& AParamModif, bool AAvecHistorique, uint32_t ANumeroMotifAnnulation, QList<uint32_t>& ATableauCoursDest, int32_t& ANbCoursSupprimes, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDomaineRessourceTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroRessource, const TypeParamModifDomaineRessource& AParamModif, int32_t& ANbCoursModifies, TypeOptionOperationTableau AOption) = 0;
    virtual void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) = 0;
    virtual void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) = 0;
    virtual void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) = 0;
    virtual void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) = 0;
    virtual void RegrouperCoursSimpleDansCoursPere(std::span<const uint32_t> ATableauCours, bool AEstVariable, bool AEstMobile, bool AEstCumulable, uint32_t& ANumeroCree) = 0;
    virtual void RegrouperSimpleOuFilsDansPere(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPere) = 0;
    virtual void ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) = 0;
    virtual Ref<IResultat> ModifierAppelObligTableau(std::span<const uint32_t> ATableauCours, bool AAppelOblig, TypeOptionOperationTableau AOption) = 0;
    virtual void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2, uint32_t& ANumeroCoursPermuter1, uint32_t& ANumeroCoursPermuter2) = 0;
    virtual void NommerRegroupement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, const QString& ALibelle, int32_t ACouleur, uint32_t& ANumeroGroupe) = 0;
    virtual Ref<IResultat> RemplacerSallesParGroupeDeSalle(std::span<const uint32_t> ATableauCours, std::span<const uint32_t> ATableauSalles, const TypeDomaine& ADomaine, const TypeParametresDiagnostic& AParametresDiagnostic, TypeOptionOperationTableau AOption) = 0;
};

ZV_SERVICE_INVOCABLE(IServiceCours,
    ZV_METHODE(Creer, "ANumeroMatiere", "ADuree", "AListeRessource", "AListeDomaine", "AEstVariable", "ADomaineCours", "ADomainePotentiel", "ANombreSemaine", "AEstMobile", "AEstCumulable", "AOptionOrdre", "ANumeroCree"),
    ZV_METHODE(CreerPourReservationSalle, "AGenreDemandeur", "ANumeroDemandeur", "ANumeroMatiere", "ADuree", "AListeRessource", "AListeDomaine", "ADomaineCours", "ANumeroSite", "AEffectif", "ATableauSousFamille", "ATableauDemandeCrees", "ANumeroCree"),
    ZV_METHODE(CreerAPartirAnnulationSeanceRattrapage, "ANumeroAnnulationCours", "ADomaineCreation", "ANumeroCours"),
    ZV_METHODE(CreerAPartirAnnulationRetablirSeance, "ANumeroAnnulationCours", "ADomaineCreation", "AEtat", "APlacementSurJourFerie", "ALeVerrouillageEstActif", "ANumeroCours"),
    ZV_METHODE(DupliquerTableau, "ATableauCours", "ADomaineDeReference", "ATableauCoursDupliques", "AOption"),
    ZV_METHODE(AffecterCursus, "ANumeroCours", "ANumeroCursus", "ANumeroModule"),
    ZV_METHODE(AppliquerModeleCours, "ANumeroCours", "ANumeroModeleCours", "ADomaine", "AAppliquerType", "AAppliquerProprietesPlacement", "AAppliquerDuree"),
    ZV_METHODE(ModifierCursus, "ANumeroCours", "ATableauCursusAjoutes", "AModulesAjoutes", "ATableauCursusEnleves", "AModulesEnleves"),
    ZV_METHODE(ModifierCursusTableau, "ATableauCours", "ATableauCursusAjoutes", "AModulesAjoutes", "ATableauCursusEnleves", "AModulesEnleves", "AOption"),
    ZV_METHODE(ModifierPonderationAvantApportTableau, "ATableauCours", "ANumeroPonderation", "ADomaineTraitement", "ATableauCoursDest", "AOption"),
    ZV_METHODE(ModifierPonderationApresApportTableau, "ATableauCours", "ANumeroPonderation", "ADomaineTraitement", "ATableauCoursDest", "AOption"),
    ZV_METHODE(ModifierPonderationT2Tableau, "ATableauCours", "ANumeroPonderation", "ADomaineTraitement", "ATableauCoursDest", "AOption"),
    ZV_METHODE(ModifierTypologieTableau, "ATableauCours", "ANumeroTypologie", "ADomaineTraitement", "ATableauCoursDest", "AOption"),
    ZV_METHODE(ModifierSiteTableau, "ATableauCours", "ANumeroSite", "ADomaineTraitement", "ATableauCoursDest", "AOption"),
    ZV_METHODE(CreerProtection, "ANumeroCours", "AGenreAdministre", "ANumeroAdministre"),
    ZV_METHODE(SupprimerProtection, "ANumeroProtectionCours"),
    ZV_METHODE(SupprimerLesProtections, "ANumeroCours"),
    ZV_METHODE(ModifierProtection, "ANumeroCours", "AProtection", "ANumeroCopieUtilisateur"),
    ZV_METHODE(MAJRelationsCoursPourPere, "ANumeroCoursPere"),
    ZV_METHODE(ModifierMemoTableau, "ATableauCours", "AMemo", "ADomaineTraitement", "ATableauCoursDest", "AOption"),
    ZV_METHODE(ModifierMatiereTableauPere, "ATableauCours", "ANumeroMatiere", "AOption"),
    ZV_METHODE(ModifierMatiereTableau, "ATableauCours", "ANumeroMatiere", "ADomaineTraitement", "AParametresDiagnostic", "ATableauCoursDest", "AOption"),
    ZV_METHODE(ModifierDureeTableau, "ATableauCours", "ADuree", "AParLeHaut", "AAutoriseSurIndisp", "ADomaineTraitement", "ATableauCoursDest", "AOption"),
    ZV_METHODE(ModifierPlace, "ANumeroCours", "ANumeroCoursDest", "ANumeroCoursHorsPlacement", "APlace", "AEtat", "ADomaine", "AForcerSurBleu", "AForcerSurRouge", "APlacementSurJourFerie", "ALeVerrouillageEstActif", "ADomaineTraitement", "ADomaineSelfGenantFixe", "ASupprimerCoursHorsFraction"),
    ZV_METHODE(ModifierPlaceReservation, "ANumeroCours", "ANumeroCoursDest", "ANumeroCoursHorsPlacement", "APlace", "AEtat", "ADomaine", "APlacementSurJourFerie", "ALeVerrouillageEstActif", "ADomaineTraitement", "ADomaineSelfGenantFixe", "ASupprimerCoursHorsFraction"),
    ZV_METHODE(DepositionnerTableau, "ATableauCours", "ALeVerrouillageEstActif", "ADomaineTraitement", "ANumeroMotifAnnulation", "ATableauCoursDest", "AOption"),
    ZV_METHODE(RendreNonPlacableTableau, "ATableauCours", "ATableauCoursDest", "AOption"),
    ZV_METHODE(RendrePlacableTableau, "ATableauCours", "ATableauCoursDest", "AOption"),
    ZV_METHODE(VerrouillerTableau, "ATableauCours", "AOption"),
    ZV_METHODE(VerrouillerJauneTableau, "ATableauCours", "AOption"),
    ZV_METHODE(DeverrouillerTableau, "ATableauCours", "AOption"),
    ZV_METHODE(RemplacerRessourcesPourTableau, "ATableauCoursSource", "ATableauCoursDest", "ANumeroAncienneRessource", "ANumeroAncienRelationCours", "ATableauNouvellesRessources", "ADomaineTraitement", "AParametresDiagnostic", "AOption"),
    ZV_METHODE(RemplacerRessourcesEtModifierPlace, "ANumeroCours", "ANumeroCoursDest", "ANumeroAncienneRessource", "ANumeroNouvellesRessources", "ADomaineTraitement", "APlace", "APlacementSurJourFerie", "ALeVerrouillageEstActif", "AParametresDiagnostic"),
    ZV_METHODE(AjouterRessource, "ANumeroCours", "ANumeroRessource", "ADomaineAAjouter", "AParametresDiagnostic"),
    ZV_METHODE(SoustraireRessource, "ANumeroCours", "ANumeroRessource", "ADomaineASoustraire", "ADomaineTraitement", "ARemplacementRess"),
    ZV_METHODE(ModifierEffectifTableau, "ATableauCours", "AEffectif", "AOption"),
    ZV_METHODE(ModifierStatusExportTiroscoTableau, "ATableauCours", "AStatusExportTirosco", "AOption"),
    ZV_METHODE(ModifierRegroupementTableau, "ATableauCours", "ANumeroRegroupementCours", "AOption"),
    ZV_METHODE(ModifierRespecterPausesTableau, "ATableauCours", "ARespecterPauses", "AOption"),
    ZV_METHODE(AjouterUneDisponibilite, "ANumeroCours", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", "AResultat"),
    ZV_METHODE(AjouterUneDisponibiliteTableau, "ATableauCours", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", "ANbTotalementTraites", "ANbTraitesPartiellement", "ANbProteges", "AOption"),
    ZV_METHODE(EnleverUneDisponibilite, "ANumeroCours", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", "AResultat"),
    ZV_METHODE(EnleverUneDisponibiliteTableau, "ATableauCours", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", "ANbTotalementTraites", "ANbTraitesPartiellement", "ANbProteges", "AOption"),
    ZV_METHODE(SupprimerDisponibilitesDuGenre, "ANumeroCours", "AGenre"),
    ZV_METHODE(SupprimerTableau, "ATableauCours", "ADomaineTraitement", "AForcerLesDroits", "ALeVerrouillageEstActif", "AAvecHistorique", "ANumeroMotifAnnulation", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroCours"),
    ZV_METHODE(CompacterTableau, "ATableauCours", "ATableauCoursDest", "AOption"),
    ZV_METHODE(MettreAJourCompactabilite, "ANumeroCours"),
    ZV_METHODE(Fractionner, "ANumeroCours", "ADomaineScission", "ANbSemainesScission", "ANumeroCoursDansFraction", "ANumeroCoursHorsFraction"),
    ZV_METHODE(ModifierProprietesPlacementTableau, "ATableauCours", "AFractionnable", "AMobilite", "AOption"),
    ZV_METHODE(ModifierMobiliteTableau, "ATableauCours", "AMobile", "AOption"),
    ZV_METHODE(ModifierDomainesTableau, "ATableauCours", "AParamModif", "AAvecHistorique", "ANumeroMotifAnnulation", "ATableauCoursDest", "ANbCoursSupprimes", "AOption"),
    ZV_METHODE(ModifierDomaineRessourceTableau, "ATableauCours", "ANumeroRessource", "AParamModif", "ANbCoursModifies", "AOption"),
    ZV_METHODE(CreerRelationCours, "ANumeroCours", "ANumeroRessource", "ADomaine", "ATesterSiRessourceProtegee", "ANumeroCree"),
    ZV_METHODE(ModifierRelationCours, "ANumeroRelationCours", "ADomaine"),
    ZV_METHODE(SupprimerRelationCours, "ANumeroRelationCours", "AAussiLesFils"),
    ZV_METHODE(SupprimerRelationCoursPourRessource, "ANumeroCours", "ANumeroRessource"),
    ZV_METHODE(RegrouperCoursSimpleDansCoursPere, "ATableauCours", "AEstVariable", "AEstMobile", "AEstCumulable", "ANumeroCree"),
    ZV_METHODE(RegrouperSimpleOuFilsDansPere, "ATableauCours", "ANumeroPere"),
    ZV_METHODE(ModifierAppelOblig, "ANumeroCours", "AAppelOblig"),
    ZV_METHODE(ModifierAppelObligTableau, "ATableauCours", "AAppelOblig", "AOption"),
    ZV_METHODE(Permuter, "ANumeroCours", "ANumeroCours2", "ADomaine1", "ADomaine2", "ANumeroCoursPermuter1", "ANumeroCoursPermuter2"),
    ZV_METHODE(NommerRegroupement, "ANumeroCours", "ADomaine", "ALibelle", "ACouleur", "ANumeroGroupe"),
    ZV_METHODE(RemplacerSallesParGroupeDeSalle, "ATableauCours", "ATableauSalles", "ADomaine", "AParametresDiagnostic", "AOption"))

// Declares IServiceCours invocable with its relay (InitialiserModele calls it).
void DeclarerServiceCours();

class TRelaisServiceCours : public TRelaisServiceInvocable<IServiceCours> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroMatiere, int32_t ADuree, std::span<const uint32_t> AListeRessource, const QList<TypeDomaine>& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroMatiere, ADuree, AListeRessource, AListeDomaine, AEstVariable, ADomaineCours, ADomainePotentiel, ANombreSemaine, AEstMobile, AEstCumulable, AOptionOrdre, ANumeroCree); }
    void CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ANumeroMatiere, int32_t ADuree, std::span<const uint32_t> AListeRessource, const QList<TypeDomaine>& AListeDomaine, const TypeDomaine& ADomaineCours, uint32_t ANumeroSite, uint32_t AEffectif, std::span<const uint32_t> ATableauSousFamille, QList<uint32_t>& ATableauDemandeCrees, uint32_t& ANumeroCree) override { Relayer<1>(AGenreDemandeur, ANumeroDemandeur, ANumeroMatiere, ADuree, AListeRessource, AListeDomaine, ADomaineCours, ANumeroSite, AEffectif, ATableauSousFamille, ATableauDemandeCrees, ANumeroCree); }
    Ref<IResultat> CreerAPartirAnnulationSeanceRattrapage(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineCreation, uint32_t& ANumeroCours) override { return Relayer<2>(ANumeroAnnulationCours, ADomaineCreation, ANumeroCours); }
    Ref<IResultat> CreerAPartirAnnulationRetablirSeance(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineCreation, TypeEtatCours AEtat, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, uint32_t& ANumeroCours) override { return Relayer<3>(ANumeroAnnulationCours, ADomaineCreation, AEtat, APlacementSurJourFerie, ALeVerrouillageEstActif, ANumeroCours); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCours, const TypeDomaine& ADomaineDeReference, QList<uint32_t>& ATableauCoursDupliques, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauCours, ADomaineDeReference, ATableauCoursDupliques, AOption); }
    void AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus, uint32_t ANumeroModule) override { Relayer<5>(ANumeroCours, ANumeroCursus, ANumeroModule); }
    void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine, bool AAppliquerType, bool AAppliquerProprietesPlacement, bool AAppliquerDuree) override { Relayer<6>(ANumeroCours, ANumeroModeleCours, ADomaine, AAppliquerType, AAppliquerProprietesPlacement, AAppliquerDuree); }
    void ModifierCursus(uint32_t ANumeroCours, std::span<const uint32_t> ATableauCursusAjoutes, std::span<const uint32_t> AModulesAjoutes, std::span<const uint32_t> ATableauCursusEnleves, std::span<const uint32_t> AModulesEnleves) override { Relayer<7>(ANumeroCours, ATableauCursusAjoutes, AModulesAjoutes, ATableauCursusEnleves, AModulesEnleves); }
    Ref<IResultat> ModifierCursusTableau(std::span<const uint32_t> ATableauCours, std::span<const uint32_t> ATableauCursusAjoutes, std::span<const uint32_t> AModulesAjoutes, std::span<const uint32_t> ATableauCursusEnleves, std::span<const uint32_t> AModulesEnleves, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauCours, ATableauCursusAjoutes, AModulesAjoutes, ATableauCursusEnleves, AModulesEnleves, AOption); }
    Ref<IResultat> ModifierPonderationAvantApportTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauCours, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption); }
    Ref<IResultat> ModifierPonderationApresApportTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauCours, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption); }
    Ref<IResultat> ModifierPonderationT2Tableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<11>(ATableauCours, ANumeroPonderation, ADomaineTraitement, ATableauCoursDest, AOption); }
    Ref<IResultat> ModifierTypologieTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroTypologie, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<12>(ATableauCours, ANumeroTypologie, ADomaineTraitement, ATableauCoursDest, AOption); }
    Ref<IResultat> ModifierSiteTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroSite, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauCours, ANumeroSite, ADomaineTraitement, ATableauCoursDest, AOption); }
    void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override { Relayer<14>(ANumeroCours, AGenreAdministre, ANumeroAdministre); }
    void SupprimerProtection(uint32_t ANumeroProtectionCours) override { Relayer<15>(ANumeroProtectionCours); }
    void SupprimerLesProtections(uint32_t ANumeroCours) override { Relayer<16>(ANumeroCours); }
    void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) override { Relayer<17>(ANumeroCours, AProtection, ANumeroCopieUtilisateur); }
    void MAJRelationsCoursPourPere(uint32_t ANumeroCoursPere) override { Relayer<18>(ANumeroCoursPere); }
    Ref<IResultat> ModifierMemoTableau(std::span<const uint32_t> ATableauCours, const QString& AMemo, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<19>(ATableauCours, AMemo, ADomaineTraitement, ATableauCoursDest, AOption); }
    Ref<IResultat> ModifierMatiereTableauPere(std::span<const uint32_t> ATableauCours, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override { return Relayer<20>(ATableauCours, ANumeroMatiere, AOption); }
    Ref<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement, const TypeParametresDiagnostic& AParametresDiagnostic, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<21>(ATableauCours, ANumeroMatiere, ADomaineTraitement, AParametresDiagnostic, ATableauCoursDest, AOption); }
    Ref<IResultat> ModifierDureeTableau(std::span<const uint32_t> ATableauCours, int32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<22>(ATableauCours, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaineTraitement, ATableauCoursDest, AOption); }
    void ModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, const TypeDomaine& ADomaineSelfGenantFixe, bool ASupprimerCoursHorsFraction) override { Relayer<23>(ANumeroCours, ANumeroCoursDest, ANumeroCoursHorsPlacement, APlace, AEtat, ADomaine, AForcerSurBleu, AForcerSurRouge, APlacementSurJourFerie, ALeVerrouillageEstActif, ADomaineTraitement, ADomaineSelfGenantFixe, ASupprimerCoursHorsFraction); }
    void ModifierPlaceReservation(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, const TypeDomaine& ADomaineSelfGenantFixe, bool ASupprimerCoursHorsFraction) override { Relayer<24>(ANumeroCours, ANumeroCoursDest, ANumeroCoursHorsPlacement, APlace, AEtat, ADomaine, APlacementSurJourFerie, ALeVerrouillageEstActif, ADomaineTraitement, ADomaineSelfGenantFixe, ASupprimerCoursHorsFraction); }
    Ref<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, uint32_t ANumeroMotifAnnulation, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<25>(ATableauCours, ALeVerrouillageEstActif, ADomaineTraitement, ANumeroMotifAnnulation, ATableauCoursDest, AOption); }
    Ref<IResultat> RendreNonPlacableTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<26>(ATableauCours, ATableauCoursDest, AOption); }
    Ref<IResultat> RendrePlacableTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<27>(ATableauCours, ATableauCoursDest, AOption); }
    Ref<IResultat> VerrouillerTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) override { return Relayer<28>(ATableauCours, AOption); }
    Ref<IResultat> VerrouillerJauneTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) override { return Relayer<29>(ATableauCours, AOption); }
    Ref<IResultat> DeverrouillerTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) override { return Relayer<30>(ATableauCours, AOption); }
    Ref<IResultat> RemplacerRessourcesPourTableau(std::span<const uint32_t> ATableauCoursSource, QList<uint32_t>& ATableauCoursDest, uint32_t ANumeroAncienneRessource, uint32_t ANumeroAncienRelationCours, std::span<const uint32_t> ATableauNouvellesRessources, const TypeDomaine& ADomaineTraitement, const TypeParametresDiagnostic& AParametresDiagnostic, TypeOptionOperationTableau AOption) override { return Relayer<31>(ATableauCoursSource, ATableauCoursDest, ANumeroAncienneRessource, ANumeroAncienRelationCours, ATableauNouvellesRessources, ADomaineTraitement, AParametresDiagnostic, AOption); }
    Ref<IResultat> RemplacerRessourcesEtModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t ANumeroAncienneRessource, uint32_t ANumeroNouvellesRessources, const TypeDomaine& ADomaineTraitement, int32_t APlace, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeParametresDiagnostic& AParametresDiagnostic) override { return Relayer<32>(ANumeroCours, ANumeroCoursDest, ANumeroAncienneRessource, ANumeroNouvellesRessources, ADomaineTraitement, APlace, APlacementSurJourFerie, ALeVerrouillageEstActif, AParametresDiagnostic); }
    void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter, const TypeParametresDiagnostic& AParametresDiagnostic) override { Relayer<33>(ANumeroCours, ANumeroRessource, ADomaineAAjouter, AParametresDiagnostic); }
    void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement, bool ARemplacementRess) override { Relayer<34>(ANumeroCours, ANumeroRessource, ADomaineASoustraire, ADomaineTraitement, ARemplacementRess); }
    Ref<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauCours, uint32_t AEffectif, TypeOptionOperationTableau AOption) override { return Relayer<35>(ATableauCours, AEffectif, AOption); }
    Ref<IResultat> ModifierStatusExportTiroscoTableau(std::span<const uint32_t> ATableauCours, TypeStatusExportationTirosco AStatusExportTirosco, TypeOptionOperationTableau AOption) override { return Relayer<36>(ATableauCours, AStatusExportTirosco, AOption); }
    Ref<IResultat> ModifierRegroupementTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroRegroupementCours, TypeOptionOperationTableau AOption) override { return Relayer<37>(ATableauCours, ANumeroRegroupementCours, AOption); }
    Ref<IResultat> ModifierRespecterPausesTableau(std::span<const uint32_t> ATableauCours, bool ARespecterPauses, TypeOptionOperationTableau AOption) override { return Relayer<38>(ATableauCours, ARespecterPauses, AOption); }
    void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { Relayer<39>(ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); }
    Ref<IResultat> AjouterUneDisponibiliteTableau(std::span<const uint32_t> ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override { return Relayer<40>(ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); }
    void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { Relayer<41>(ANumeroCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); }
    Ref<IResultat> EnleverUneDisponibiliteTableau(std::span<const uint32_t> ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override { return Relayer<42>(ATableauCours, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); }
    void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override { Relayer<43>(ANumeroCours, AGenre); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCours, const TypeDomaine& ADomaineTraitement, bool AForcerLesDroits, bool ALeVerrouillageEstActif, bool AAvecHistorique, uint32_t ANumeroMotifAnnulation, TypeOptionOperationTableau AOption) override { return Relayer<44>(ATableauCours, ADomaineTraitement, AForcerLesDroits, ALeVerrouillageEstActif, AAvecHistorique, ANumeroMotifAnnulation, AOption); }
    Ref<IResultat> Supprimer(uint32_t ANumeroCours) override { return Relayer<45>(ANumeroCours); }
    Ref<IResultat> CompacterTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { return Relayer<46>(ATableauCours, ATableauCoursDest, AOption); }
    Ref<IResultat> MettreAJourCompactabilite(uint32_t ANumeroCours) override { return Relayer<47>(ANumeroCours); }
    Ref<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, int32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction, uint32_t& ANumeroCoursHorsFraction) override { return Relayer<48>(ANumeroCours, ADomaineScission, ANbSemainesScission, ANumeroCoursDansFraction, ANumeroCoursHorsFraction); }
    Ref<IResultat> ModifierProprietesPlacementTableau(std::span<const uint32_t> ATableauCours, bool AFractionnable, TypeMobiliteCours AMobilite, TypeOptionOperationTableau AOption) override { return Relayer<49>(ATableauCours, AFractionnable, AMobilite, AOption); }
    Ref<IResultat> ModifierMobiliteTableau(std::span<const uint32_t> ATableauCours, bool AMobile, TypeOptionOperationTableau AOption) override { return Relayer<50>(ATableauCours, AMobile, AOption); }
    Ref<IResultat> ModifierDomainesTableau(std::span<const uint32_t> ATableauCours, const TypeParamModifExistenceCours& AParamModif, bool AAvecHistorique, uint32_t ANumeroMotifAnnulation, QList<uint32_t>& ATableauCoursDest, int32_t& ANbCoursSupprimes, TypeOptionOperationTableau AOption) override { return Relayer<51>(ATableauCours, AParamModif, AAvecHistorique, ANumeroMotifAnnulation, ATableauCoursDest, ANbCoursSupprimes, AOption); }
    Ref<IResultat> ModifierDomaineRessourceTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroRessource, const TypeParamModifDomaineRessource& AParamModif, int32_t& ANbCoursModifies, TypeOptionOperationTableau AOption) override { return Relayer<52>(ATableauCours, ANumeroRessource, AParamModif, ANbCoursModifies, AOption); }
    void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override { Relayer<53>(ANumeroCours, ANumeroRessource, ADomaine, ATesterSiRessourceProtegee, ANumeroCree); }
    void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override { Relayer<54>(ANumeroRelationCours, ADomaine); }
    void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override { Relayer<55>(ANumeroRelationCours, AAussiLesFils); }
    void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) override { Relayer<56>(ANumeroCours, ANumeroRessource); }
    void RegrouperCoursSimpleDansCoursPere(std::span<const uint32_t> ATableauCours, bool AEstVariable, bool AEstMobile, bool AEstCumulable, uint32_t& ANumeroCree) override { Relayer<57>(ATableauCours, AEstVariable, AEstMobile, AEstCumulable, ANumeroCree); }
    void RegrouperSimpleOuFilsDansPere(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPere) override { Relayer<58>(ATableauCours, ANumeroPere); }
    void ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) override { Relayer<59>(ANumeroCours, AAppelOblig); }
    Ref<IResultat> ModifierAppelObligTableau(std::span<const uint32_t> ATableauCours, bool AAppelOblig, TypeOptionOperationTableau AOption) override { return Relayer<60>(ATableauCours, AAppelOblig, AOption); }
    void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2, uint32_t& ANumeroCoursPermuter1, uint32_t& ANumeroCoursPermuter2) override { Relayer<61>(ANumeroCours, ANumeroCours2, ADomaine1, ADomaine2, ANumeroCoursPermuter1, ANumeroCoursPermuter2); }
    void NommerRegroupement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, const QString& ALibelle, int32_t ACouleur, uint32_t& ANumeroGroupe) override { Relayer<62>(ANumeroCours, ADomaine, ALibelle, ACouleur, ANumeroGroupe); }
    Ref<IResultat> RemplacerSallesParGroupeDeSalle(std::span<const uint32_t> ATableauCours, std::span<const uint32_t> ATableauSalles, const TypeDomaine& ADomaine, const TypeParametresDiagnostic& AParametresDiagnostic, TypeOptionOperationTableau AOption) override { return Relayer<63>(ATableauCours, ATableauSalles, ADomaine, AParametresDiagnostic, AOption); }
};

} // namespace zv
