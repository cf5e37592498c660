#pragma once
// The resource service's interface, in slot order: every resource (teachers, groups, promotions,
// TD groups, options and rooms) is created, copied, linked and changed through it. Array
// operations take the option last and answer an array result; the others raise the service's
// exception when they refuse.

#include "foundation/arrays/dynarray.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/courses/servicecours.h"
#include "model/resources/ressources.h"
#include "model/users/protectionacces.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceRessource : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{32B01E50-A3AD-4153-90CA-120E403F01B4}");
    virtual void CreerRessource(TypeGenreRessource AGenre, const QString& ACode, const QString& ANom, const QString& APrenom, int32_t ACouleur, uint32_t ANumeroPartition, bool ACreerRelationsTDs, int32_t AEffectif, int32_t AApportAnnuel, bool APourDuplication, uint32_t& ANumeroCree) = 0;
    virtual void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> CreationAutomatiqueTDOptions(int32_t ACouleur, bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, int32_t AModeLeCode, int32_t AModeLeNom, int32_t ANombreACreer, std::span<const uint32_t> ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart, TypeOptionOperationTableau AOption, TCardinalDynArray& ATableauResultat) = 0;
    virtual void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> AjouterLiensAvecTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroRessource, int32_t& ANbLiensCrees, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelleLong(uint32_t ANumeroRessource, const QString& ALibelle) = 0;
    virtual void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) = 0;
    virtual Ref<IResultat> AjouterMatieresAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauMatieres, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatierePerso, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterProtectionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) = 0;
    virtual void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) = 0;
    virtual void ModifierNom(uint32_t ANumeroRessource, const QString& ANom) = 0;
    virtual Ref<IResultat> ModifierNomTableau(std::span<const uint32_t> ATableauRessources, const QString& ANom, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCode(uint32_t ANumeroRessource, const QString& ACode) = 0;
    virtual Ref<IResultat> ModifierCodeTableau(std::span<const uint32_t> ATableauRessources, const QString& ACode, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauRessources, int32_t ACouleur, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMaxHeuresJour(uint32_t ANumeroRessource, int32_t AMaxHeuresJour) = 0;
    virtual Ref<IResultat> ModifierMHJDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMHHDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, int32_t AMaxHeuresHebdo) = 0;
    virtual Ref<IResultat> ModifierEffectifDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AEffectif, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEffectifSaisi(uint32_t ANumeroRessource, int32_t AEffectif) = 0;
    virtual void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) = 0;
    virtual Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauRessources, bool AEstPublie, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) = 0;
    virtual Ref<IResultat> ModifierAccesLimiteTableau(std::span<const uint32_t> ATableauRessources, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) = 0;
    virtual Ref<IResultat> ModifierCalendrierDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail) = 0;
    virtual void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) = 0;
    virtual Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant) = 0;
    virtual void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) = 0;
    virtual void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement) = 0;
    virtual Ref<IResultat> ModifierMatierePersoDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) = 0;
    virtual Ref<IResultat> AjouterUneDisponibiliteAuTableau(std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RecupererDisponibilitesDeClasseMere(std::span<const uint32_t> ATableauRessource, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(uint32_t ANumeroRessourceScr, uint32_t ANumeroRessourceDest) = 0;
    virtual Ref<IResultat> AjouterPartitionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauPartition, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroRessource) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) = 0;
    virtual void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) = 0;
    virtual Ref<IResultat> SupprimerLiensAvecTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
    virtual void EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) = 0;
    virtual Ref<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverMatieresAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauMatieres, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverProtections(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverProtectionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) = 0;
    virtual Ref<IResultat> EnleverUneDisponibiliteDuTableau(std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) = 0;
    virtual void SupprimerProtection(uint32_t ANumeroProtectionRessource) = 0;
    virtual void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiant) = 0;
    virtual void ModifierMotDePasse(uint32_t ANumeroRessource, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) = 0;
    virtual Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauRessources, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPeriodeQRXDeporte(uint32_t ANumeroRessource, TypePeriodeQRXDeporte APeriodeQRXDeporte) = 0;
    virtual void ModifierECTSAttributionParModule(uint32_t ANumeroRessource, bool AECTSAttributionParModule) = 0;
    virtual void ModifierECTSAvecRattrapage(uint32_t ANumeroRessource, bool AECTSAvecRattrapage) = 0;
    virtual void ModifierECTSNoteSeuilRattrapage(uint32_t ANumeroRessource, uint16_t AECTSNoteSeuilRattrapage) = 0;
    virtual Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMemoTableau(std::span<const uint32_t> ATableau, const QString& AMemo, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierTelephoneTableau(std::span<const uint32_t> ATableau, const QString& ATelephone, TypeOptionOperationTableau AOption) = 0;
    virtual void RepartirTDDePartitionDansRegroupement(std::span<const uint32_t> ATableauPartition, int32_t ACouleurRegroupementParDefaut, TCardinalDynArray& ATableauRegroupement) = 0;
};
// The 66 operations of the resource service in slot order: the first entries of the description
// of every interface that extends it.
#define ZV_METHODES_SERVICE_RESSOURCE \
    ZV_METHODE(CreerRessource, "AGenre", "ACode", "ANom", "APrenom", "ACouleur", "ANumeroPartition", "ACreerRelationsTDs", "AEffectif", "AApportAnnuel", "APourDuplication", Sortant("ANumeroCree")), \
    ZV_METHODE(Dupliquer, "ANumeroRessource", "ANumeroPartition", Sortant("ANumeroCree")), \
    ZV_METHODE(CreationAutomatiqueTDOptions, "ACouleur", "AAvecCodePromo", "AAvecNomPromo", "AAvecNomPartition", "AModeLeCode", "AModeLeNom", "ANombreACreer", "ATableauPartitions", "ACreerTD", "ATailleMaxDiplEtPart", "AOption", Sortant("ATableauResultat")), \
    ZV_METHODE(AjouterLien, "ANumeroRessource1", "ANumeroRessource2", Sortant("ANumeroCree")), \
    ZV_METHODE(AjouterLiensAvecTableau, "ATableauRessources", "ANumeroRessource", Sortant("ANbLiensCrees"), "AOption"), \
    ZV_METHODE(ModifierLibelleLong, "ANumeroRessource", "ALibelle"), \
    ZV_METHODE(AjouterMatiere, "ANumeroRessource", "ANumeroMatiere", "AGenreRessource", Sortant("ANumeroRelationCreee"), "ANumeroMatierePerso"), \
    ZV_METHODE(AjouterMatieresAuTableau, "ATableauRessources", "ATableauMatieres", "AGenreRessource", "ANumeroMatierePerso", "AOption"), \
    ZV_METHODE(AjouterProtectionsAuTableau, "ATableauRessources", "ATableauGroupes", "ATableauUsers", "AOption"), \
    ZV_METHODE(Modifier, "ANumeroRessource", "ARessource"), \
    ZV_METHODE(ModifierNom, "ANumeroRessource", "ANom"), \
    ZV_METHODE(ModifierNomTableau, "ATableauRessources", "ANom", "AOption"), \
    ZV_METHODE(ModifierCode, "ANumeroRessource", "ACode"), \
    ZV_METHODE(ModifierCodeTableau, "ATableauRessources", "ACode", "AOption"), \
    ZV_METHODE(ModifierCouleurTableau, "ATableauRessources", "ACouleur", "AOption"), \
    ZV_METHODE(ModifierMaxHeuresJour, "ANumeroRessource", "AMaxHeuresJour"), \
    ZV_METHODE(ModifierMHJDuTableau, "ATableauRessources", "AMaxHeuresJour", "AOption"), \
    ZV_METHODE(ModifierMHHDuTableau, "ATableauRessources", "AMaxHeuresHebdo", "AOption"), \
    ZV_METHODE(ModifierMaxHeuresHebdo, "ANumeroRessource", "AMaxHeuresHebdo"), \
    ZV_METHODE(ModifierEffectifDuTableau, "ATableauRessources", "AEffectif", "AOption"), \
    ZV_METHODE(ModifierEffectifSaisi, "ANumeroRessource", "AEffectif"), \
    ZV_METHODE(ModifierPublication, "ANumeroRessource", "AEstPublie"), \
    ZV_METHODE(ModifierPublicationTableau, "ATableauRessources", "AEstPublie", "AOption"), \
    ZV_METHODE(ModifierAccesLimite, "ANumeroRessource", "AProtection", "ANumeroCopieUtilisateur"), \
    ZV_METHODE(ModifierAccesLimiteTableau, "ATableauRessources", "AProtection", "ANumeroCopieUtilisateur", "AOption"), \
    ZV_METHODE(ModifierCalendrier, "ANumeroRessource", "ANumeroCalendrier"), \
    ZV_METHODE(ModifierCalendrierDuTableau, "ATableauRessources", "ANumeroCalendrier", "AOption"), \
    ZV_METHODE(ModifierEmail, "ANumeroRessource", "AEmail"), \
    ZV_METHODE(ModifierProprio, "ANumeroRessource", "ANumeroCopieUtilisateur"), \
    ZV_METHODE(ModifierProprioTableau, "ATableauRessources", "ANumeroCopieUtilisateur", "AOption"), \
    ZV_METHODE(ModifierIdentifiant, "ANumeroRessource", "AIdentifiant"), \
    ZV_METHODE(MettreAJourDomaineModifie, "ANumeroRessource", "AAjout", "ADomaine"), \
    ZV_METHODE(ModifierMatierePerso, "ANumeroRessource", "ANumeroMatiere", "ANumeroMatierePerso", "AUniquement"), \
    ZV_METHODE(ModifierMatierePersoDuTableau, "ATableauRessources", "ANumeroMatiere", "ANumeroMatierePerso", "AUniquement", "AOption"), \
    ZV_METHODE(AjouterUneDisponibilite, "ANumeroRessource", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", Sortant("AResultat")), \
    ZV_METHODE(AjouterUneDisponibiliteAuTableau, "ATableauRessources", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", Sortant("ANbTotalementTraites"), Sortant("ANbTraitesPartiellement"), Sortant("ANbProteges"), "AOption"), \
    ZV_METHODE(RecupererDisponibilitesDeClasseMere, "ATableauRessource", "AOption"), \
    ZV_METHODE(DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0, "ANumeroRessourceScr", "ANumeroRessourceDest"), \
    ZV_METHODE(AjouterPartitionsAuTableau, "ATableauRessources", "ATableauPartition", "AOption"), \
    ZV_METHODE(Supprimer, "ANumeroRessource"), \
    ZV_METHODE(SupprimerTableau, "ATableauRessources", "AOption"), \
    ZV_METHODE(SupprimerRelationsEntreLesRessources, "ANumeroRessource1", "ANumeroRessource2"), \
    ZV_METHODE(SupprimerLien, "ANumeroRessource1", "ANumeroRessource2"), \
    ZV_METHODE(SupprimerLiensAvecTableau, "ATableauRessources", "ANumeroRessource", "AOption"), \
    ZV_METHODE(SupprimerTousLesLiens, "ANumeroRessource", "AOption"), \
    ZV_METHODE(EnleverMatiere, "ANumeroRessource", "AGenreRessource", "ANumeroMatiere"), \
    ZV_METHODE(EnleverToutesLesMatieres, "ANumeroRessource", "AOption"), \
    ZV_METHODE(EnleverMatieresAuTableau, "ATableauRessources", "ATableauMatieres", "AOption"), \
    ZV_METHODE(EnleverProtections, "ANumeroRessource", "ATableauGroupes", "ATableauUsers", "AOption"), \
    ZV_METHODE(EnleverProtectionsAuTableau, "ATableauRessources", "ATableauGroupes", "ATableauUsers", "AOption"), \
    ZV_METHODE(EnleverUneDisponibilite, "ANumeroRessource", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", Sortant("AResultat")), \
    ZV_METHODE(EnleverUneDisponibiliteDuTableau, "ATableauRessources", "AGenreDispo", "ADomaine", "APremierJour", "ADernierJour", "APlaceJourDebut", "APlaceJourFin", Sortant("ANbTotalementTraites"), Sortant("ANbTraitesPartiellement"), Sortant("ANbProteges"), "AOption"), \
    ZV_METHODE(EnleverToutesLesProtections, "ANumeroRessource", "AOption"), \
    ZV_METHODE(EffacerIdentifiantTableau, "ATableauRessources", "AOption"), \
    ZV_METHODE(SupprimerProtection, "ANumeroProtectionRessource"), \
    ZV_METHODE(ModifierIdentifiantConnexion, "ANumeroRessource", "AIdentifiant"), \
    ZV_METHODE(ModifierMotDePasse, "ANumeroRessource", "AMotDePasse", "AMasquerMDP"), \
    ZV_METHODE(ModifierMotDePasseDuTableau, "ATableauRessources", "AMotDePasse", "AMasquerMDP", "AOption"), \
    ZV_METHODE(ModifierPeriodeQRXDeporte, "ANumeroRessource", "APeriodeQRXDeporte"), \
    ZV_METHODE(ModifierECTSAttributionParModule, "ANumeroRessource", "AECTSAttributionParModule"), \
    ZV_METHODE(ModifierECTSAvecRattrapage, "ANumeroRessource", "AECTSAvecRattrapage"), \
    ZV_METHODE(ModifierECTSNoteSeuilRattrapage, "ANumeroRessource", "AECTSNoteSeuilRattrapage"), \
    ZV_METHODE(GenererAutomatiquementMotDePasseTableau, "ATableau", "ANbCaracteres", "AOption"), \
    ZV_METHODE(ModifierMemoTableau, "ATableau", "AMemo", "AOption"), \
    ZV_METHODE(ModifierTelephoneTableau, "ATableau", "ATelephone", "AOption"), \
    ZV_METHODE(RepartirTDDePartitionDansRegroupement, "ATableauPartition", "ACouleurRegroupementParDefaut", Sortant("ATableauRegroupement"))

ZV_SERVICE_INVOCABLE(IServiceRessource, ZV_METHODES_SERVICE_RESSOURCE)

// The relay of the 66 resource operations, base of the relay of every interface that extends them.
template <class I>
class TRelaisRessourceDe : public TRelaisServiceInvocable<I> {
public:
    using TRelaisServiceInvocable<I>::TRelaisServiceInvocable;

    void CreerRessource(TypeGenreRessource AGenre, const QString& ACode, const QString& ANom, const QString& APrenom, int32_t ACouleur, uint32_t ANumeroPartition, bool ACreerRelationsTDs, int32_t AEffectif, int32_t AApportAnnuel, bool APourDuplication, uint32_t& ANumeroCree) override { this->template Relayer<0>(AGenre, ACode, ANom, APrenom, ACouleur, ANumeroPartition, ACreerRelationsTDs, AEffectif, AApportAnnuel, APourDuplication, ANumeroCree); }
    void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override { this->template Relayer<1>(ANumeroRessource, ANumeroPartition, ANumeroCree); }
    Ref<IResultat> CreationAutomatiqueTDOptions(int32_t ACouleur, bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, int32_t AModeLeCode, int32_t AModeLeNom, int32_t ANombreACreer, std::span<const uint32_t> ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart, TypeOptionOperationTableau AOption, TCardinalDynArray& ATableauResultat) override { return this->template Relayer<2>(ACouleur, AAvecCodePromo, AAvecNomPromo, AAvecNomPartition, AModeLeCode, AModeLeNom, ANombreACreer, ATableauPartitions, ACreerTD, ATailleMaxDiplEtPart, AOption, ATableauResultat); }
    void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree) override { this->template Relayer<3>(ANumeroRessource1, ANumeroRessource2, ANumeroCree); }
    Ref<IResultat> AjouterLiensAvecTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroRessource, int32_t& ANbLiensCrees, TypeOptionOperationTableau AOption) override { return this->template Relayer<4>(ATableauRessources, ANumeroRessource, ANbLiensCrees, AOption); }
    void ModifierLibelleLong(uint32_t ANumeroRessource, const QString& ALibelle) override { this->template Relayer<5>(ANumeroRessource, ALibelle); }
    void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) override { this->template Relayer<6>(ANumeroRessource, ANumeroMatiere, AGenreRessource, ANumeroRelationCreee, ANumeroMatierePerso); }
    Ref<IResultat> AjouterMatieresAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauMatieres, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatierePerso, TypeOptionOperationTableau AOption) override { return this->template Relayer<7>(ATableauRessources, ATableauMatieres, AGenreRessource, ANumeroMatierePerso, AOption); }
    Ref<IResultat> AjouterProtectionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override { return this->template Relayer<8>(ATableauRessources, ATableauGroupes, ATableauUsers, AOption); }
    void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) override { this->template Relayer<9>(ANumeroRessource, ARessource); }
    void ModifierNom(uint32_t ANumeroRessource, const QString& ANom) override { this->template Relayer<10>(ANumeroRessource, ANom); }
    Ref<IResultat> ModifierNomTableau(std::span<const uint32_t> ATableauRessources, const QString& ANom, TypeOptionOperationTableau AOption) override { return this->template Relayer<11>(ATableauRessources, ANom, AOption); }
    void ModifierCode(uint32_t ANumeroRessource, const QString& ACode) override { this->template Relayer<12>(ANumeroRessource, ACode); }
    Ref<IResultat> ModifierCodeTableau(std::span<const uint32_t> ATableauRessources, const QString& ACode, TypeOptionOperationTableau AOption) override { return this->template Relayer<13>(ATableauRessources, ACode, AOption); }
    Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauRessources, int32_t ACouleur, TypeOptionOperationTableau AOption) override { return this->template Relayer<14>(ATableauRessources, ACouleur, AOption); }
    void ModifierMaxHeuresJour(uint32_t ANumeroRessource, int32_t AMaxHeuresJour) override { this->template Relayer<15>(ANumeroRessource, AMaxHeuresJour); }
    Ref<IResultat> ModifierMHJDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) override { return this->template Relayer<16>(ATableauRessources, AMaxHeuresJour, AOption); }
    Ref<IResultat> ModifierMHHDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) override { return this->template Relayer<17>(ATableauRessources, AMaxHeuresHebdo, AOption); }
    void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, int32_t AMaxHeuresHebdo) override { this->template Relayer<18>(ANumeroRessource, AMaxHeuresHebdo); }
    Ref<IResultat> ModifierEffectifDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AEffectif, TypeOptionOperationTableau AOption) override { return this->template Relayer<19>(ATableauRessources, AEffectif, AOption); }
    void ModifierEffectifSaisi(uint32_t ANumeroRessource, int32_t AEffectif) override { this->template Relayer<20>(ANumeroRessource, AEffectif); }
    void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override { this->template Relayer<21>(ANumeroRessource, AEstPublie); }
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauRessources, bool AEstPublie, TypeOptionOperationTableau AOption) override { return this->template Relayer<22>(ATableauRessources, AEstPublie, AOption); }
    void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) override { this->template Relayer<23>(ANumeroRessource, AProtection, ANumeroCopieUtilisateur); }
    Ref<IResultat> ModifierAccesLimiteTableau(std::span<const uint32_t> ATableauRessources, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return this->template Relayer<24>(ATableauRessources, AProtection, ANumeroCopieUtilisateur, AOption); }
    void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override { this->template Relayer<25>(ANumeroRessource, ANumeroCalendrier); }
    Ref<IResultat> ModifierCalendrierDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) override { return this->template Relayer<26>(ATableauRessources, ANumeroCalendrier, AOption); }
    void ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail) override { this->template Relayer<27>(ANumeroRessource, AEmail); }
    void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) override { this->template Relayer<28>(ANumeroRessource, ANumeroCopieUtilisateur); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return this->template Relayer<29>(ATableauRessources, ANumeroCopieUtilisateur, AOption); }
    void ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant) override { this->template Relayer<30>(ANumeroRessource, AIdentifiant); }
    void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override { this->template Relayer<31>(ANumeroRessource, AAjout, ADomaine); }
    void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement) override { this->template Relayer<32>(ANumeroRessource, ANumeroMatiere, ANumeroMatierePerso, AUniquement); }
    Ref<IResultat> ModifierMatierePersoDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement, TypeOptionOperationTableau AOption) override { return this->template Relayer<33>(ATableauRessources, ANumeroMatiere, ANumeroMatierePerso, AUniquement, AOption); }
    Ref<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { return this->template Relayer<34>(ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); }
    Ref<IResultat> AjouterUneDisponibiliteAuTableau(std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override { return this->template Relayer<35>(ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); }
    Ref<IResultat> RecupererDisponibilitesDeClasseMere(std::span<const uint32_t> ATableauRessource, TypeOptionOperationTableau AOption) override { return this->template Relayer<36>(ATableauRessource, AOption); }
    Ref<IResultat> DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(uint32_t ANumeroRessourceScr, uint32_t ANumeroRessourceDest) override { return this->template Relayer<37>(ANumeroRessourceScr, ANumeroRessourceDest); }
    Ref<IResultat> AjouterPartitionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauPartition, TypeOptionOperationTableau AOption) override { return this->template Relayer<38>(ATableauRessources, ATableauPartition, AOption); }
    void Supprimer(uint32_t ANumeroRessource) override { this->template Relayer<39>(ANumeroRessource); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override { return this->template Relayer<40>(ATableauRessources, AOption); }
    void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override { this->template Relayer<41>(ANumeroRessource1, ANumeroRessource2); }
    void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override { this->template Relayer<42>(ANumeroRessource1, ANumeroRessource2); }
    Ref<IResultat> SupprimerLiensAvecTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { return this->template Relayer<43>(ATableauRessources, ANumeroRessource, AOption); }
    Ref<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { return this->template Relayer<44>(ANumeroRessource, AOption); }
    void EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) override { this->template Relayer<45>(ANumeroRessource, AGenreRessource, ANumeroMatiere); }
    Ref<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { return this->template Relayer<46>(ANumeroRessource, AOption); }
    Ref<IResultat> EnleverMatieresAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauMatieres, TypeOptionOperationTableau AOption) override { return this->template Relayer<47>(ATableauRessources, ATableauMatieres, AOption); }
    Ref<IResultat> EnleverProtections(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override { return this->template Relayer<48>(ANumeroRessource, ATableauGroupes, ATableauUsers, AOption); }
    Ref<IResultat> EnleverProtectionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override { return this->template Relayer<49>(ATableauRessources, ATableauGroupes, ATableauUsers, AOption); }
    Ref<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { return this->template Relayer<50>(ANumeroRessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, AResultat); }
    Ref<IResultat> EnleverUneDisponibiliteDuTableau(std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override { return this->template Relayer<51>(ATableauRessources, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges, AOption); }
    Ref<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { return this->template Relayer<52>(ANumeroRessource, AOption); }
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override { return this->template Relayer<53>(ATableauRessources, AOption); }
    void SupprimerProtection(uint32_t ANumeroProtectionRessource) override { this->template Relayer<54>(ANumeroProtectionRessource); }
    void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiant) override { this->template Relayer<55>(ANumeroRessource, AIdentifiant); }
    void ModifierMotDePasse(uint32_t ANumeroRessource, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override { this->template Relayer<56>(ANumeroRessource, AMotDePasse, AMasquerMDP); }
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauRessources, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) override { return this->template Relayer<57>(ATableauRessources, AMotDePasse, AMasquerMDP, AOption); }
    void ModifierPeriodeQRXDeporte(uint32_t ANumeroRessource, TypePeriodeQRXDeporte APeriodeQRXDeporte) override { this->template Relayer<58>(ANumeroRessource, APeriodeQRXDeporte); }
    void ModifierECTSAttributionParModule(uint32_t ANumeroRessource, bool AECTSAttributionParModule) override { this->template Relayer<59>(ANumeroRessource, AECTSAttributionParModule); }
    void ModifierECTSAvecRattrapage(uint32_t ANumeroRessource, bool AECTSAvecRattrapage) override { this->template Relayer<60>(ANumeroRessource, AECTSAvecRattrapage); }
    void ModifierECTSNoteSeuilRattrapage(uint32_t ANumeroRessource, uint16_t AECTSNoteSeuilRattrapage) override { this->template Relayer<61>(ANumeroRessource, AECTSNoteSeuilRattrapage); }
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) override { return this->template Relayer<62>(ATableau, ANbCaracteres, AOption); }
    Ref<IResultat> ModifierMemoTableau(std::span<const uint32_t> ATableau, const QString& AMemo, TypeOptionOperationTableau AOption) override { return this->template Relayer<63>(ATableau, AMemo, AOption); }
    Ref<IResultat> ModifierTelephoneTableau(std::span<const uint32_t> ATableau, const QString& ATelephone, TypeOptionOperationTableau AOption) override { return this->template Relayer<64>(ATableau, ATelephone, AOption); }
    void RepartirTDDePartitionDansRegroupement(std::span<const uint32_t> ATableauPartition, int32_t ACouleurRegroupementParDefaut, TCardinalDynArray& ATableauRegroupement) override { this->template Relayer<65>(ATableauPartition, ACouleurRegroupementParDefaut, ATableauRegroupement); }
};

class TRelaisServiceRessource : public TRelaisRessourceDe<IServiceRessource> {
public:
    using TRelaisRessourceDe::TRelaisRessourceDe;
};

// Declares the interface invocable with its relay (InitialiserModele calls it).
void DeclarerServiceRessource();

// The change of a resource's long label that the converters of older files make: a checked change
// in a transaction of the table. Raises when the resource does not exist or the table refuses.
void ModifierLibelleLongRessource(TXiRessource* AXi, uint32_t ANumero, const QString& ALibelleLong);

} // namespace zv
