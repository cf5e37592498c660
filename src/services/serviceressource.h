#pragma once
// The resource service: creation, duplication, links, subjects, protections, unavailabilities,
// wishes and field changes of teachers, groups, promotions, TD groups, options and rooms, all
// records of the one resource table. Creating a resource keeps the rows that depend on it
// consistent: a TD group or option joins its partition, its promotion's relation rows and
// unavailabilities; a teacher or room gets a connection account with a free login; every
// resource gets its relation row with itself.
//
// The rights checked are the current user's (droitsfonctionnels.h): creation by kind (none for a
// group), and modification by kind (DroitDeModificationDuGenre) for the changes.

#include "model/resources/servicesressource.h"
#include "services/servicedonnee.h"

namespace zv {

// The resource interface is a virtual base, so that the services of one kind of resource (whose
// interfaces extend it) take these operations over unchanged.
class TServiceRessource : public TServiceDonnee, public virtual IServiceRessource {
    ZV_CLASSE(TServiceRessource, TServiceDonnee)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceRessource(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TServiceDonnee(AProxies, ANetBase, ABaseXiZV) {}

    void CreerRessource(TypeGenreRessource AGenre, const QString& ACode, const QString& ANom, const QString& APrenom, int32_t ACouleur, uint32_t ANumeroPartition, bool ACreerRelationsTDs, int32_t AEffectif, int32_t AApportAnnuel, bool APourDuplication, uint32_t& ANumeroCree) override;
    void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override;
    Ref<IResultat> CreationAutomatiqueTDOptions(int32_t ACouleur, bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, int32_t AModeLeCode, int32_t AModeLeNom, int32_t ANombreACreer, std::span<const uint32_t> ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart, TypeOptionOperationTableau AOption, TCardinalDynArray& ATableauResultat) override;
    void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree) override;
    Ref<IResultat> AjouterLiensAvecTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroRessource, int32_t& ANbLiensCrees, TypeOptionOperationTableau AOption) override;
    void ModifierLibelleLong(uint32_t ANumeroRessource, const QString& ALibelle) override;
    void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) override;
    Ref<IResultat> AjouterMatieresAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauMatieres, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatierePerso, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterProtectionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override;
    void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) override;
    void ModifierNom(uint32_t ANumeroRessource, const QString& ANom) override;
    Ref<IResultat> ModifierNomTableau(std::span<const uint32_t> ATableauRessources, const QString& ANom, TypeOptionOperationTableau AOption) override;
    void ModifierCode(uint32_t ANumeroRessource, const QString& ACode) override;
    Ref<IResultat> ModifierCodeTableau(std::span<const uint32_t> ATableauRessources, const QString& ACode, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauRessources, int32_t ACouleur, TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresJour(uint32_t ANumeroRessource, int32_t AMaxHeuresJour) override;
    Ref<IResultat> ModifierMHJDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierMHHDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) override;
    void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, int32_t AMaxHeuresHebdo) override;
    Ref<IResultat> ModifierEffectifDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AEffectif, TypeOptionOperationTableau AOption) override;
    void ModifierEffectifSaisi(uint32_t ANumeroRessource, int32_t AEffectif) override;
    void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override;
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauRessources, bool AEstPublie, TypeOptionOperationTableau AOption) override;
    void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) override;
    Ref<IResultat> ModifierAccesLimiteTableau(std::span<const uint32_t> ATableauRessources, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override;
    void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override;
    Ref<IResultat> ModifierCalendrierDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) override;
    void ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail) override;
    void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) override;
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant) override;
    void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override;
    void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement) override;
    Ref<IResultat> ModifierMatierePersoDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
    Ref<IResultat> AjouterUneDisponibiliteAuTableau(std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> RecupererDisponibilitesDeClasseMere(std::span<const uint32_t> ATableauRessource, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(uint32_t ANumeroRessourceScr, uint32_t ANumeroRessourceDest) override;
    Ref<IResultat> AjouterPartitionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauPartition, TypeOptionOperationTableau AOption) override;
    void Supprimer(uint32_t ANumeroRessource) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override;
    void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override;
    void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override;
    Ref<IResultat> SupprimerLiensAvecTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
    void EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) override;
    Ref<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverMatieresAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauMatieres, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverProtections(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverProtectionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override;
    Ref<IResultat> EnleverUneDisponibiliteDuTableau(std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override;
    void SupprimerProtection(uint32_t ANumeroProtectionRessource) override;
    void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiant) override;
    void ModifierMotDePasse(uint32_t ANumeroRessource, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override;
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauRessources, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) override;
    void ModifierPeriodeQRXDeporte(uint32_t ANumeroRessource, TypePeriodeQRXDeporte APeriodeQRXDeporte) override;
    void ModifierECTSAttributionParModule(uint32_t ANumeroRessource, bool AECTSAttributionParModule) override;
    void ModifierECTSAvecRattrapage(uint32_t ANumeroRessource, bool AECTSAvecRattrapage) override;
    void ModifierECTSNoteSeuilRattrapage(uint32_t ANumeroRessource, uint16_t AECTSNoteSeuilRattrapage) override;
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierMemoTableau(std::span<const uint32_t> ATableau, const QString& AMemo, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierTelephoneTableau(std::span<const uint32_t> ATableau, const QString& ATelephone, TypeOptionOperationTableau AOption) override;
    void RepartirTDDePartitionDansRegroupement(std::span<const uint32_t> ATableauPartition, int32_t ACouleurRegroupementParDefaut, TCardinalDynArray& ATableauRegroupement) override;

    // The creation right of the kind; none for a group.
    static bool DroitDeCreationDuGenre(TypeGenreRessource AGenre);
    // The modification right of the kind; none for a group.
    static bool DroitDeModificationDuGenre(TypeGenreRessource AGenre);

    // The relation row from the first resource to the second (the resource with itself when they
    // are the same); its number in ANumeroCree, 0 when nothing was written.
    void CreerRelationRessources(uint32_t ARessource1, uint32_t ARessource2, uint32_t& ANumeroCree);
    // Attaches a TD group or option to the partition.
    void AjouterRessourceAPartition(uint32_t ARessource, uint32_t APartition);
    // The names and codes of the relation rows that name the resource, made current.
    Ref<IResultat> RafraichirLibellesRelations(uint32_t ARessource, TypeOptionOperationTableau AOption);

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return Offre<IServiceRessource>(this, AIID, AObjet) || TServiceDonnee::GetInterfaceInterne(AIID, AObjet);
    }
    void RecenserProxies() override;
    // Declares the record parameters of the resource operations on AInfo, the description of
    // IServiceRessource or of an interface that extends it (its first operations are the same).
    void DeclarerParametresRessource(IInfoServiceInvocable* AInfo);

    // Raises "Cet article existe déjà" when another resource (not AExclue) of the kind has the same
    // name, first name and code in the same partition (0 outside TD groups and options).
    void VerifierRessourceUnique(TypeGenreRessource AGenre, const QString& ANom, const QString& APrenom,
                                 const QString& ACode, uint32_t APartition, uint32_t AExclue);

private:
    void CreerCompteConnexion(uint32_t ARessource, TypeGenreRessource AGenre, const QString& ANom);
    // ACible is filed, through the family service when the base has one, under every sub-family
    // of the promotions' kind that ASource is filed under.
    void DonnerSousFamillesDeClasse(uint32_t ASource, uint32_t ACible);
    // The new promotion takes over the history of the historical promotions of its identity,
    // through the history services when the base has them all (none is moved otherwise).
    void ReprendreHistoriqueDeClasse(uint32_t AClasse);
    void AjouterIndisposParDefaut(uint32_t ARessource, TypeGenreRessource AGenre);
    // The link row of the pair in either order, after checking that both exist and the rights
    // of a link change; 0 when the pair is not linked.
    uint32_t ChercherLienPartie(uint32_t ARessource1, uint32_t ARessource2);
    bool PartagentDesEleves(uint32_t ARessource1, uint32_t ARessource2);
    void ModifierChampSimple(uint32_t ANumeroRessource, bool ADroit, const std::function<bool(TypeRessource&)>& AChanger);
    void ModifierNomOuCode(uint32_t ANumeroRessource, const QString& AValeur, bool ANom);
};

// Registers the service on AProxies, the local proxies of the base.
void RecenserServiceRessource(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV);

} // namespace zv
