#pragma once
// Test helper (header only; tests include it, the program never): a resource service of the tests
// that notes the name of every operation called and does nothing; a test derives from it and
// overrides the operations it needs.

#include "model/resources/servicesressource.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QStringList>

// The test services mostly note what was called, so their parameters often go unused.
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#endif

namespace zv::test {

class TServiceRessourceEssai : public TImplemente<TServiceInvocable, IServiceRessource> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceRessourceEssai(TListeProxiesServicesInvocables* AListe) : TImplemente(AListe) {}

    void CreerRessource(TypeGenreRessource AGenre, const QString& ACode, const QString& ANom, const QString& APrenom, int32_t ACouleur, uint32_t ANumeroPartition, bool ACreerRelationsTDs, int32_t AEffectif, int32_t AApportAnnuel, bool APourDuplication, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("CreerRessource")); }
    void Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("Dupliquer")); }
    Ref<IResultat> CreationAutomatiqueTDOptions(int32_t ACouleur, bool AAvecCodePromo, bool AAvecNomPromo, bool AAvecNomPartition, int32_t AModeLeCode, int32_t AModeLeNom, int32_t ANombreACreer, std::span<const uint32_t> ATableauPartitions, bool ACreerTD, int32_t ATailleMaxDiplEtPart, TypeOptionOperationTableau AOption, TCardinalDynArray& ATableauResultat) override { FAppels.append(QStringLiteral("CreationAutomatiqueTDOptions")); return {}; }
    void AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree) override { FAppels.append(QStringLiteral("AjouterLien")); }
    Ref<IResultat> AjouterLiensAvecTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroRessource, int32_t& ANbLiensCrees, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("AjouterLiensAvecTableau")); return {}; }
    void ModifierLibelleLong(uint32_t ANumeroRessource, const QString& ALibelle) override { FAppels.append(QStringLiteral("ModifierLibelleLong")); }
    void AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource, uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) override { FAppels.append(QStringLiteral("AjouterMatiere")); }
    Ref<IResultat> AjouterMatieresAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauMatieres, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatierePerso, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("AjouterMatieresAuTableau")); return {}; }
    Ref<IResultat> AjouterProtectionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("AjouterProtectionsAuTableau")); return {}; }
    void Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) override { FAppels.append(QStringLiteral("Modifier")); }
    void ModifierNom(uint32_t ANumeroRessource, const QString& ANom) override { FAppels.append(QStringLiteral("ModifierNom")); }
    Ref<IResultat> ModifierNomTableau(std::span<const uint32_t> ATableauRessources, const QString& ANom, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierNomTableau")); return {}; }
    void ModifierCode(uint32_t ANumeroRessource, const QString& ACode) override { FAppels.append(QStringLiteral("ModifierCode")); }
    Ref<IResultat> ModifierCodeTableau(std::span<const uint32_t> ATableauRessources, const QString& ACode, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierCodeTableau")); return {}; }
    Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauRessources, int32_t ACouleur, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierCouleurTableau")); return {}; }
    void ModifierMaxHeuresJour(uint32_t ANumeroRessource, int32_t AMaxHeuresJour) override { FAppels.append(QStringLiteral("ModifierMaxHeuresJour")); }
    Ref<IResultat> ModifierMHJDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMHJDuTableau")); return {}; }
    Ref<IResultat> ModifierMHHDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMHHDuTableau")); return {}; }
    void ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, int32_t AMaxHeuresHebdo) override { FAppels.append(QStringLiteral("ModifierMaxHeuresHebdo")); }
    Ref<IResultat> ModifierEffectifDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AEffectif, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierEffectifDuTableau")); return {}; }
    void ModifierEffectifSaisi(uint32_t ANumeroRessource, int32_t AEffectif) override { FAppels.append(QStringLiteral("ModifierEffectifSaisi")); }
    void ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) override { FAppels.append(QStringLiteral("ModifierPublication")); }
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauRessources, bool AEstPublie, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierPublicationTableau")); return {}; }
    void ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur) override { FAppels.append(QStringLiteral("ModifierAccesLimite")); }
    Ref<IResultat> ModifierAccesLimiteTableau(std::span<const uint32_t> ATableauRessources, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierAccesLimiteTableau")); return {}; }
    void ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) override { FAppels.append(QStringLiteral("ModifierCalendrier")); }
    Ref<IResultat> ModifierCalendrierDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierCalendrierDuTableau")); return {}; }
    void ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail) override { FAppels.append(QStringLiteral("ModifierEmail")); }
    void ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) override { FAppels.append(QStringLiteral("ModifierProprio")); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierProprioTableau")); return {}; }
    void ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant) override { FAppels.append(QStringLiteral("ModifierIdentifiant")); }
    void MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) override { FAppels.append(QStringLiteral("MettreAJourDomaineModifie")); }
    void ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement) override { FAppels.append(QStringLiteral("ModifierMatierePerso")); }
    Ref<IResultat> ModifierMatierePersoDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso, bool AUniquement, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMatierePersoDuTableau")); return {}; }
    Ref<IResultat> AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { FAppels.append(QStringLiteral("AjouterUneDisponibilite")); return {}; }
    Ref<IResultat> AjouterUneDisponibiliteAuTableau(std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("AjouterUneDisponibiliteAuTableau")); return {}; }
    Ref<IResultat> RecupererDisponibilitesDeClasseMere(std::span<const uint32_t> ATableauRessource, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("RecupererDisponibilitesDeClasseMere")); return {}; }
    Ref<IResultat> DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(uint32_t ANumeroRessourceScr, uint32_t ANumeroRessourceDest) override { FAppels.append(QStringLiteral("DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0")); return {}; }
    Ref<IResultat> AjouterPartitionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauPartition, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("AjouterPartitionsAuTableau")); return {}; }
    void Supprimer(uint32_t ANumeroRessource) override { FAppels.append(QStringLiteral("Supprimer")); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("SupprimerTableau")); return {}; }
    void SupprimerRelationsEntreLesRessources(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override { FAppels.append(QStringLiteral("SupprimerRelationsEntreLesRessources")); }
    void SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) override { FAppels.append(QStringLiteral("SupprimerLien")); }
    Ref<IResultat> SupprimerLiensAvecTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("SupprimerLiensAvecTableau")); return {}; }
    Ref<IResultat> SupprimerTousLesLiens(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("SupprimerTousLesLiens")); return {}; }
    void EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) override { FAppels.append(QStringLiteral("EnleverMatiere")); }
    Ref<IResultat> EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("EnleverToutesLesMatieres")); return {}; }
    Ref<IResultat> EnleverMatieresAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauMatieres, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("EnleverMatieresAuTableau")); return {}; }
    Ref<IResultat> EnleverProtections(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("EnleverProtections")); return {}; }
    Ref<IResultat> EnleverProtectionsAuTableau(std::span<const uint32_t> ATableauRessources, std::span<const uint32_t> ATableauGroupes, std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("EnleverProtectionsAuTableau")); return {}; }
    Ref<IResultat> EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, TypeResultatModificationDisponibilite& AResultat) override { FAppels.append(QStringLiteral("EnleverUneDisponibilite")); return {}; }
    Ref<IResultat> EnleverUneDisponibiliteDuTableau(std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites, int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("EnleverUneDisponibiliteDuTableau")); return {}; }
    Ref<IResultat> EnleverToutesLesProtections(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("EnleverToutesLesProtections")); return {}; }
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("EffacerIdentifiantTableau")); return {}; }
    void SupprimerProtection(uint32_t ANumeroProtectionRessource) override { FAppels.append(QStringLiteral("SupprimerProtection")); }
    void ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiant) override { FAppels.append(QStringLiteral("ModifierIdentifiantConnexion")); }
    void ModifierMotDePasse(uint32_t ANumeroRessource, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override { FAppels.append(QStringLiteral("ModifierMotDePasse")); }
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauRessources, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMotDePasseDuTableau")); return {}; }
    void ModifierPeriodeQRXDeporte(uint32_t ANumeroRessource, TypePeriodeQRXDeporte APeriodeQRXDeporte) override { FAppels.append(QStringLiteral("ModifierPeriodeQRXDeporte")); }
    void ModifierECTSAttributionParModule(uint32_t ANumeroRessource, bool AECTSAttributionParModule) override { FAppels.append(QStringLiteral("ModifierECTSAttributionParModule")); }
    void ModifierECTSAvecRattrapage(uint32_t ANumeroRessource, bool AECTSAvecRattrapage) override { FAppels.append(QStringLiteral("ModifierECTSAvecRattrapage")); }
    void ModifierECTSNoteSeuilRattrapage(uint32_t ANumeroRessource, uint16_t AECTSNoteSeuilRattrapage) override { FAppels.append(QStringLiteral("ModifierECTSNoteSeuilRattrapage")); }
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("GenererAutomatiquementMotDePasseTableau")); return {}; }
    Ref<IResultat> ModifierMemoTableau(std::span<const uint32_t> ATableau, const QString& AMemo, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierMemoTableau")); return {}; }
    Ref<IResultat> ModifierTelephoneTableau(std::span<const uint32_t> ATableau, const QString& ATelephone, TypeOptionOperationTableau AOption) override { FAppels.append(QStringLiteral("ModifierTelephoneTableau")); return {}; }
    void RepartirTDDePartitionDansRegroupement(std::span<const uint32_t> ATableauPartition, int32_t ACouleurRegroupementParDefaut, TCardinalDynArray& ATableauRegroupement) override { FAppels.append(QStringLiteral("RepartirTDDePartitionDansRegroupement")); }

    QStringList FAppels;

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServiceRessource>().get(), 4); }
};

} // namespace zv::test

#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
