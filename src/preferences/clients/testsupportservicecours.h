#pragma once
// Test helper (header only; tests include it, the program never): a course service of the tests
// that notes the name of every operation called and does nothing; a test derives from it and
// overrides the operations it needs.

#include "model/courses/servicecours.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QStringList>

// Every operation only notes its name, so its parameters go unused.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif

namespace zv::test {

class TServiceCoursEssai : public TImplemente<TServiceInvocable, IServiceCours> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceCoursEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void Creer(uint32_t ANumeroMatiere, int32_t ADuree, std::span<const uint32_t> AListeRessource, const QList<TypeDomaine>& AListeDomaine, bool AEstVariable, const TypeDomaine& ADomaineCours, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaine, bool AEstMobile, bool AEstCumulable, TypeOptionsOrdreCours AOptionOrdre, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("Creer")); }
    void CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ANumeroDemandeur, uint32_t ANumeroMatiere, int32_t ADuree, std::span<const uint32_t> AListeRessource, const QList<TypeDomaine>& AListeDomaine, const TypeDomaine& ADomaineCours, uint32_t ANumeroSite, uint32_t AEffectif, std::span<const uint32_t> ATableauSousFamille, QList<uint32_t>& ATableauDemandeCrees, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("CreerPourReservationSalle")); }
    Ref<IResultat> CreerAPartirAnnulationSeanceRattrapage(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineCreation, uint32_t& ANumeroCours) override { FAppels.append(QStringLiteral("CreerAPartirAnnulationSeanceRattrapage")); return {}; }
    Ref<IResultat> CreerAPartirAnnulationRetablirSeance(uint32_t ANumeroAnnulationCours, const TypeDomaine& ADomaineCreation, TypeEtatCours AEtat, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, uint32_t& ANumeroCours) override { FAppels.append(QStringLiteral("CreerAPartirAnnulationRetablirSeance")); return {}; }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCours, const TypeDomaine& ADomaineDeReference, QList<uint32_t>& ATableauCoursDupliques, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("DupliquerTableau")); return {}; }
    void AffecterCursus(uint32_t ANumeroCours, uint32_t ANumeroCursus, uint32_t ANumeroModule) override { FAppels.append(QStringLiteral("AffecterCursus")); }
    void AppliquerModeleCours(uint32_t ANumeroCours, uint32_t ANumeroModeleCours, const TypeDomaine& ADomaine, bool AAppliquerType, bool AAppliquerProprietesPlacement, bool AAppliquerDuree) override { FAppels.append(QStringLiteral("AppliquerModeleCours")); }
    void ModifierCursus(uint32_t ANumeroCours, std::span<const uint32_t> ATableauCursusAjoutes, std::span<const uint32_t> AModulesAjoutes, std::span<const uint32_t> ATableauCursusEnleves, std::span<const uint32_t> AModulesEnleves) override { FAppels.append(QStringLiteral("ModifierCursus")); }
    Ref<IResultat> ModifierCursusTableau(std::span<const uint32_t> ATableauCours, std::span<const uint32_t> ATableauCursusAjoutes, std::span<const uint32_t> AModulesAjoutes, std::span<const uint32_t> ATableauCursusEnleves, std::span<const uint32_t> AModulesEnleves, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierCursusTableau")); return {}; }
    Ref<IResultat> ModifierPonderationAvantApportTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierPonderationAvantApportTableau")); return {}; }
    Ref<IResultat> ModifierPonderationApresApportTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierPonderationApresApportTableau")); return {}; }
    Ref<IResultat> ModifierPonderationT2Tableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPonderation, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierPonderationT2Tableau")); return {}; }
    Ref<IResultat> ModifierTypologieTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroTypologie, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierTypologieTableau")); return {}; }
    Ref<IResultat> ModifierSiteTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroSite, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierSiteTableau")); return {}; }
    void CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre) override { FAppels.append(QStringLiteral("CreerProtection")); }
    void SupprimerProtection(uint32_t ANumeroProtectionCours) override { FAppels.append(QStringLiteral("SupprimerProtection")); }
    void SupprimerLesProtections(uint32_t ANumeroCours) override { FAppels.append(QStringLiteral("SupprimerLesProtections")); }
    void ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) override { FAppels.append(QStringLiteral("ModifierProtection")); }
    void MAJRelationsCoursPourPere(uint32_t ANumeroCoursPere) override { FAppels.append(QStringLiteral("MAJRelationsCoursPourPere")); }
    Ref<IResultat> ModifierMemoTableau(std::span<const uint32_t> ATableauCours, const QString& AMemo, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMemoTableau")); return {}; }
    Ref<IResultat> ModifierMatiereTableauPere(std::span<const uint32_t> ATableauCours, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMatiereTableauPere")); return {}; }
    Ref<IResultat> ModifierMatiereTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroMatiere, const TypeDomaine& ADomaineTraitement, const TypeParametresDiagnostic& AParametresDiagnostic, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMatiereTableau")); return {}; }
    Ref<IResultat> ModifierDureeTableau(std::span<const uint32_t> ATableauCours, int32_t ADuree, bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierDureeTableau")); return {}; }
    void ModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, const TypeDomaine& ADomaineSelfGenantFixe, bool ASupprimerCoursHorsFraction) override { FAppels.append(QStringLiteral("ModifierPlace")); }
    void ModifierPlaceReservation(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t& ANumeroCoursHorsPlacement, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, const TypeDomaine& ADomaineSelfGenantFixe, bool ASupprimerCoursHorsFraction) override { FAppels.append(QStringLiteral("ModifierPlaceReservation")); }
    Ref<IResultat> DepositionnerTableau(std::span<const uint32_t> ATableauCours, bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement, uint32_t ANumeroMotifAnnulation, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("DepositionnerTableau")); return {}; }
    Ref<IResultat> RendreNonPlacableTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("RendreNonPlacableTableau")); return {}; }
    Ref<IResultat> RendrePlacableTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("RendrePlacableTableau")); return {}; }
    Ref<IResultat> VerrouillerTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("VerrouillerTableau")); return {}; }
    Ref<IResultat> VerrouillerJauneTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("VerrouillerJauneTableau")); return {}; }
    Ref<IResultat> DeverrouillerTableau(std::span<const uint32_t> ATableauCours, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("DeverrouillerTableau")); return {}; }
    Ref<IResultat> RemplacerRessourcesPourTableau(std::span<const uint32_t> ATableauCoursSource, QList<uint32_t>& ATableauCoursDest, uint32_t ANumeroAncienneRessource, uint32_t ANumeroAncienRelationCours, std::span<const uint32_t> ATableauNouvellesRessources, const TypeDomaine& ADomaineTraitement, const TypeParametresDiagnostic& AParametresDiagnostic, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("RemplacerRessourcesPourTableau")); return {}; }
    Ref<IResultat> RemplacerRessourcesEtModifierPlace(uint32_t ANumeroCours, uint32_t& ANumeroCoursDest, uint32_t ANumeroAncienneRessource, uint32_t ANumeroNouvellesRessources, const TypeDomaine& ADomaineTraitement, int32_t APlace, bool APlacementSurJourFerie, bool ALeVerrouillageEstActif, const TypeParametresDiagnostic& AParametresDiagnostic) override { FAppels.append(QStringLiteral("RemplacerRessourcesEtModifierPlace")); return {}; }
    void AjouterRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineAAjouter, const TypeParametresDiagnostic& AParametresDiagnostic) override { FAppels.append(QStringLiteral("AjouterRessource")); }
    void SoustraireRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaineASoustraire, const TypeDomaine& ADomaineTraitement, bool ARemplacementRess) override { FAppels.append(QStringLiteral("SoustraireRessource")); }
    Ref<IResultat> ModifierEffectifTableau(std::span<const uint32_t> ATableauCours, uint32_t AEffectif, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierEffectifTableau")); return {}; }
    Ref<IResultat> ModifierStatusExportTiroscoTableau(std::span<const uint32_t> ATableauCours, TypeStatusExportationTirosco AStatusExportTirosco, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierStatusExportTiroscoTableau")); return {}; }
    Ref<IResultat> ModifierRegroupementTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroRegroupementCours, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierRegroupementTableau")); return {}; }
    Ref<IResultat> ModifierRespecterPausesTableau(std::span<const uint32_t> ATableauCours, bool ARespecterPauses, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierRespecterPausesTableau")); return {}; }
    void AjouterUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { FAppels.append(QStringLiteral("AjouterUneDisponibilite")); }
    Ref<IResultat> AjouterUneDisponibiliteTableau(std::span<const uint32_t> ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("AjouterUneDisponibiliteTableau")); return {}; }
    void EnleverUneDisponibilite(uint32_t ANumeroCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { FAppels.append(QStringLiteral("EnleverUneDisponibilite")); }
    Ref<IResultat> EnleverUneDisponibiliteTableau(std::span<const uint32_t> ATableauCours, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("EnleverUneDisponibiliteTableau")); return {}; }
    void SupprimerDisponibilitesDuGenre(uint32_t ANumeroCours, TypeGenreDisponibilite AGenre) override { FAppels.append(QStringLiteral("SupprimerDisponibilitesDuGenre")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCours, const TypeDomaine& ADomaineTraitement, bool AForcerLesDroits, bool ALeVerrouillageEstActif, bool AAvecHistorique, uint32_t ANumeroMotifAnnulation, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("SupprimerTableau")); return {}; }
    Ref<IResultat> Supprimer(uint32_t ANumeroCours) override { FAppels.append(QStringLiteral("Supprimer")); return {}; }
    Ref<IResultat> CompacterTableau(std::span<const uint32_t> ATableauCours, QList<uint32_t>& ATableauCoursDest, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("CompacterTableau")); return {}; }
    Ref<IResultat> MettreAJourCompactabilite(uint32_t ANumeroCours) override { FAppels.append(QStringLiteral("MettreAJourCompactabilite")); return {}; }
    Ref<IResultat> Fractionner(uint32_t ANumeroCours, const TypeDomaine& ADomaineScission, int32_t ANbSemainesScission, uint32_t& ANumeroCoursDansFraction, uint32_t& ANumeroCoursHorsFraction) override { FAppels.append(QStringLiteral("Fractionner")); return {}; }
    Ref<IResultat> ModifierProprietesPlacementTableau(std::span<const uint32_t> ATableauCours, bool AFractionnable, TypeMobiliteCours AMobilite, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierProprietesPlacementTableau")); return {}; }
    Ref<IResultat> ModifierMobiliteTableau(std::span<const uint32_t> ATableauCours, bool AMobile, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMobiliteTableau")); return {}; }
    Ref<IResultat> ModifierDomainesTableau(std::span<const uint32_t> ATableauCours, const TypeParamModifExistenceCours& AParamModif, bool AAvecHistorique, uint32_t ANumeroMotifAnnulation, QList<uint32_t>& ATableauCoursDest, int32_t& ANbCoursSupprimes, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierDomainesTableau")); return {}; }
    Ref<IResultat> ModifierDomaineRessourceTableau(std::span<const uint32_t> ATableauCours, uint32_t ANumeroRessource, const TypeParamModifDomaineRessource& AParamModif, int32_t& ANbCoursModifies, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierDomaineRessourceTableau")); return {}; }
    void CreerRelationCours(uint32_t ANumeroCours, uint32_t ANumeroRessource, const TypeDomaine& ADomaine, bool ATesterSiRessourceProtegee, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("CreerRelationCours")); }
    void ModifierRelationCours(uint32_t ANumeroRelationCours, const TypeDomaine& ADomaine) override { FAppels.append(QStringLiteral("ModifierRelationCours")); }
    void SupprimerRelationCours(uint32_t ANumeroRelationCours, bool AAussiLesFils) override { FAppels.append(QStringLiteral("SupprimerRelationCours")); }
    void SupprimerRelationCoursPourRessource(uint32_t ANumeroCours, uint32_t ANumeroRessource) override { FAppels.append(QStringLiteral("SupprimerRelationCoursPourRessource")); }
    void RegrouperCoursSimpleDansCoursPere(std::span<const uint32_t> ATableauCours, bool AEstVariable, bool AEstMobile, bool AEstCumulable, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("RegrouperCoursSimpleDansCoursPere")); }
    void RegrouperSimpleOuFilsDansPere(std::span<const uint32_t> ATableauCours, uint32_t ANumeroPere) override { FAppels.append(QStringLiteral("RegrouperSimpleOuFilsDansPere")); }
    void ModifierAppelOblig(uint32_t ANumeroCours, bool AAppelOblig) override { FAppels.append(QStringLiteral("ModifierAppelOblig")); }
    Ref<IResultat> ModifierAppelObligTableau(std::span<const uint32_t> ATableauCours, bool AAppelOblig, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierAppelObligTableau")); return {}; }
    void Permuter(uint32_t ANumeroCours, uint32_t ANumeroCours2, const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2, uint32_t& ANumeroCoursPermuter1, uint32_t& ANumeroCoursPermuter2) override { FAppels.append(QStringLiteral("Permuter")); }
    void NommerRegroupement(uint32_t ANumeroCours, const TypeDomaine& ADomaine, const QString& ALibelle, int32_t ACouleur, uint32_t& ANumeroGroupe) override { FAppels.append(QStringLiteral("NommerRegroupement")); }
    Ref<IResultat> RemplacerSallesParGroupeDeSalle(std::span<const uint32_t> ATableauCours, std::span<const uint32_t> ATableauSalles, const TypeDomaine& ADomaine, const TypeParametresDiagnostic& AParametresDiagnostic, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("RemplacerSallesParGroupeDeSalle")); return {}; }

    QStringList FAppels;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceCours>().get(), 4); }
};

} // namespace zv::test

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
