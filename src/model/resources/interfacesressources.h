#pragma once
// The interfaces of the kind-specific resource services: teachers, rooms, TD groups, options,
// groups and promotions. Each extends the resource service's interface: its description and relay
// begin with the 66 resource operations, its own operations follow in slot order.

#include "foundation/arrays/dynarray.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "foundation/types/typeinfo.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/resources/servicesressource.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

// How the students of a promotion are distributed into TD groups (bit i of the set for option i).
enum class TypeOptionRepartitionEtudiantsDansTD : uint8_t {
    ORE_PartitionExistante,
    ORE_PartitionACreer,
    ORE_NombreEtudiantsMax,
    ORE_NombreTDsACreer,
    ORE_TDAuNomDeLEtudiant,
    ORE_CodePrefixeParCodePromo,
    ORE_NomPrefixeParNomPromo,
    ORE_NomPrefixeParNomPartition,
    ORE_RepartitionAlphabetique,
    ORE_RepartitionAleatoire
};
using TypeEnsembleOptionsRepartitionEtudiantsDansTD =
    TEnsemble<TypeOptionRepartitionEtudiantsDansTD::ORE_PartitionExistante, TypeOptionRepartitionEtudiantsDansTD::ORE_RepartitionAleatoire>;

// What prevented a distribution.
enum class TypeErreurRepartitionEtudiantsDansTD : uint8_t {
    ERE_PasDEtudiantDansClasse,
    ERE_CreationPartitionImpossible,
    ERE_PasDeTDACreer,
    ERE_CreationTDImpossible,
    ERE_PasDeTDDansPartition
};
using TypeEnsembleErreursRepartitionEtudiantsDansTD =
    TEnsemble<TypeErreurRepartitionEtudiantsDansTD::ERE_PasDEtudiantDansClasse, TypeErreurRepartitionEtudiantsDansTD::ERE_PasDeTDDansPartition>;

// The parameters of a distribution: the target partition (existing, or to create under NomPartition),
// a number of TD groups or a largest number of students per TD group, and the code and name
// patterns of the TD groups to create.
struct TypeRepartitionEtudiantDansTD {
    TypeEnsembleOptionsRepartitionEtudiantsDansTD OptionsRepartition;
    uint32_t NumeroPartition = 0;
    int32_t NombreARespecter = 0;
    QString NomPartition;
    QString CodeTDs;
    QString NomTDs;
};
ZV_ARTICLE(TypeRepartitionEtudiantDansTD, ZV_CHAMP(OptionsRepartition), ZV_CHAMP(NumeroPartition), ZV_CHAMP(NombreARespecter),
           ZV_CHAMP(NomPartition), ZV_CHAMP(CodeTDs), ZV_CHAMP(NomTDs))

// Teachers: identity, contact, workload, assignments, costs and the CAS identifier.
class IServiceProfesseur : public virtual IServiceRessource {
public:
    static constexpr TGUID IID = Guid("{652338B3-CB65-4B5C-A076-A38320EB651D}");
    virtual void Creer(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel, uint32_t& ANumeroCree) = 0;
    virtual void AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> AffecterMatieresEnseigneesPourTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierAutorisation(uint32_t ANumeroRessource, uint32_t ANumeroAutorisation) = 0;
    virtual Ref<IResultat> ModifierAutorisationTableau(std::span<const uint32_t> ATableauRessource, uint32_t ANumeroAutorisation, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) = 0;
    virtual Ref<IResultat> ModifierCiviliteDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AffecterPromotionsEnseigneesPourTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPrenom(uint32_t ANumeroRessource, const QString& APrenom) = 0;
    virtual void ModifierNomJF(uint32_t ANumeroRessource, const QString& ANom) = 0;
    virtual void ModifierCodeFiscal(uint32_t ANumeroRessource, const QString& ACodeFiscal) = 0;
    virtual void ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) = 0;
    virtual void ModifierVilleNaissance(uint32_t ANumeroRessource, uint32_t ANumeroVille) = 0;
    virtual void ModifierAdresse1(uint32_t ANumeroRessource, const QString& AAdresse) = 0;
    virtual void ModifierAdresse2(uint32_t ANumeroRessource, const QString& AAdresse) = 0;
    virtual void ModifierAdresse3(uint32_t ANumeroRessource, const QString& AAdresse) = 0;
    virtual void ModifierAdresse4(uint32_t ANumeroRessource, const QString& AAdresse) = 0;
    virtual void ModifierCodePostal(uint32_t ANumeroRessource, const QString& ACodePostal) = 0;
    virtual void ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) = 0;
    virtual void ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) = 0;
    virtual void ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) = 0;
    virtual void ModifierTelephonePortable(uint32_t ANumeroRessource, const QString& ATelephonePortable) = 0;
    virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const QString& AIndicatifPortable) = 0;
    virtual Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauRessources, const QString& AIndicatif, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierTelephoneFixe(uint32_t ANumeroRessource, const QString& ATelephoneFixe) = 0;
    virtual void ModifierTelephoneBureau(uint32_t ANumeroRessource, const QString& ATelephoneBureau) = 0;
    virtual void AffecterPhoto(uint32_t ANumeroRessource, uint32_t ANumeroPhoto) = 0;
    virtual Ref<IResultat> ModifierApportAnnuelDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AQuotite, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) = 0;
    virtual void ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) = 0;
    virtual void ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) = 0;
    virtual void ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) = 0;
    virtual void ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) = 0;
    virtual void ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) = 0;
    virtual void ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) = 0;
    virtual void ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) = 0;
    virtual void ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) = 0;
    virtual void ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite, const TypeDomaine& ADomaineFiltre) = 0;
    virtual void AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) = 0;
    virtual void EnleverQuotites(uint32_t ANumeroRessource) = 0;
    virtual void ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
    virtual Ref<IResultat> ModifierJoursParAnMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
    virtual Ref<IResultat> ModifierJoursParSemaineMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) = 0;
    virtual Ref<IResultat> ModifierDemiJoursParSemaineMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterDiplomePreferentielTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroDiplome, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) = 0;
    virtual Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t> ATableauRessources, bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) = 0;
    virtual Ref<IResultat> ModifierReceptionEMAILTableau(std::span<const uint32_t> ATableauRessources, bool AAvecReceptionEMAIL, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerDiplomePreferentielTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroDiplome, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoutParDefaut(uint32_t ANumeroRessource, uint32_t ANumeroCout) = 0;
    virtual Ref<IResultat> ModifierCoutParDefautTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroCout, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiantCAS) = 0;
    virtual Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AffecterCoutPromo(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauPromo, std::span<const uint32_t> ATableauCout) = 0;
    virtual Ref<IResultat> AffecterCoutPromoTableau(std::span<const uint32_t> ATableauProfs, std::span<const uint32_t> ATableauPromo, std::span<const uint32_t> ATableauCout, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerAffectationsCoutPromo(uint32_t ANumeroRessource) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceProfesseur,
    ZV_METHODES_SERVICE_RESSOURCE,
    ZV_METHODE(Creer, "ACode", "ANom", "APrenom", "AApportAnnuel", Sortant("ANumeroCree")),
    ZV_METHODE(AjouterQuotites, "ANumeroProfesseur", Sortant("ANumeroCree")),
    ZV_METHODE(AffecterMatieresEnseigneesPourTableau, "ATableauProfesseurs", "AOption"),
    ZV_METHODE(ModifierAutorisation, "ANumeroRessource", "ANumeroAutorisation"),
    ZV_METHODE(ModifierAutorisationTableau, "ATableauRessource", "ANumeroAutorisation", "AOption"),
    ZV_METHODE(ModifierCivilite, "ANumeroRessource", "ANumeroCivilite"),
    ZV_METHODE(ModifierCiviliteDuTableau, "ATableauRessources", "ANumeroCivilite", "AOption"),
    ZV_METHODE(AffecterPromotionsEnseigneesPourTableau, "ATableauProfesseurs", "AOption"),
    ZV_METHODE(ModifierPrenom, "ANumeroRessource", "APrenom"),
    ZV_METHODE(ModifierNomJF, "ANumeroRessource", "ANom"),
    ZV_METHODE(ModifierCodeFiscal, "ANumeroRessource", "ACodeFiscal"),
    ZV_METHODE(ModifierDate, "ANumeroRessource", "ADate"),
    ZV_METHODE(ModifierVilleNaissance, "ANumeroRessource", "ANumeroVille"),
    ZV_METHODE(ModifierAdresse1, "ANumeroRessource", "AAdresse"),
    ZV_METHODE(ModifierAdresse2, "ANumeroRessource", "AAdresse"),
    ZV_METHODE(ModifierAdresse3, "ANumeroRessource", "AAdresse"),
    ZV_METHODE(ModifierAdresse4, "ANumeroRessource", "AAdresse"),
    ZV_METHODE(ModifierCodePostal, "ANumeroRessource", "ACodePostal"),
    ZV_METHODE(ModifierVille, "ANumeroRessource", "ANumeroVille"),
    ZV_METHODE(ModifierPays, "ANumeroRessource", "ANumeroPays"),
    ZV_METHODE(ModifierProvince, "ANumeroRessource", "ANumeroProvince"),
    ZV_METHODE(ModifierTelephonePortable, "ANumeroRessource", "ATelephonePortable"),
    ZV_METHODE(ModifierTelephonePortableIndicatif, "ANumeroRessource", "AIndicatifPortable"),
    ZV_METHODE(ModifierTelephonePortableIndicatifTableau, "ATableauRessources", "AIndicatif", "AOption"),
    ZV_METHODE(ModifierTelephoneFixe, "ANumeroRessource", "ATelephoneFixe"),
    ZV_METHODE(ModifierTelephoneBureau, "ANumeroRessource", "ATelephoneBureau"),
    ZV_METHODE(AffecterPhoto, "ANumeroRessource", "ANumeroPhoto"),
    ZV_METHODE(ModifierApportAnnuelDuTableau, "ATableauRessources", "AQuotite", "AOption"),
    ZV_METHODE(ModifierQuotiteService, "ANumeroRessource", "AQuotite"),
    ZV_METHODE(ModifierNombreMoisDeTravail, "ANumeroRessource", "ANombreMois"),
    ZV_METHODE(ModifierModeCalculHS, "ANumeroRessource", "AModeCalculHS"),
    ZV_METHODE(ModifierQuotiteMensuelle, "ANumeroRessource", "AQuotiteMensuelle"),
    ZV_METHODE(ModifierQuotiteT1, "ANumeroRessource", "AQuotiteT1"),
    ZV_METHODE(ModifierStatut, "ANumeroRessource", "ANumeroStatutProfesseur", "AAvecApportHebdo"),
    ZV_METHODE(ModifierQuotiteT3, "ANumeroRessource", "AQuotiteT3"),
    ZV_METHODE(ModifierQuotiteT1MaxHebdo, "ANumeroRessource", "AQuotiteT1MaxHebdo"),
    ZV_METHODE(ModifierQuotiteT1MaxCycle, "ANumeroRessource", "AQuotiteT1MaxCycle"),
    ZV_METHODE(ModifierQuotiteHebdomadaire, "ANumeroRessource", "AQuotite", "ADomaineFiltre"),
    ZV_METHODE(AffecterQuotites, "ANumeroRessource", "AQuotiteService"),
    ZV_METHODE(EnleverQuotites, "ANumeroRessource"),
    ZV_METHODE(ModifierJoursParAnMaximum, "ANumeroRessource", "AValeur"),
    ZV_METHODE(ModifierJoursParAnMaximumTableau, "ATableau", "AValeur", "AOption"),
    ZV_METHODE(ModifierJoursParSemaineMaximum, "ANumeroRessource", "AValeur"),
    ZV_METHODE(ModifierJoursParSemaineMaximumTableau, "ATableau", "AValeur", "AOption"),
    ZV_METHODE(ModifierDemiJoursParSemaineMaximum, "ANumeroRessource", "AValeur"),
    ZV_METHODE(ModifierDemiJoursParSemaineMaximumTableau, "ATableau", "AValeur", "AOption"),
    ZV_METHODE(AjouterDiplomePreferentielTableau, "ATableau", "ANumeroDiplome", "AOption"),
    ZV_METHODE(ModifierReceptionSMS, "ANumeroRessource", "AAvecReceptionSMS"),
    ZV_METHODE(ModifierReceptionSMSTableau, "ATableauRessources", "AAvecReceptionSMS", "AOption"),
    ZV_METHODE(ModifierReceptionEMAIL, "ANumeroRessource", "AAvecReceptionEMAIL"),
    ZV_METHODE(ModifierReceptionEMAILTableau, "ATableauRessources", "AAvecReceptionEMAIL", "AOption"),
    ZV_METHODE(SupprimerDiplomePreferentielTableau, "ATableau", "ANumeroDiplome", "AOption"),
    ZV_METHODE(ModifierCoutParDefaut, "ANumeroRessource", "ANumeroCout"),
    ZV_METHODE(ModifierCoutParDefautTableau, "ATableau", "ANumeroCout", "AOption"),
    ZV_METHODE(ModifierIdentifiantCAS, "ANumeroRessource", "AIdentifiantCAS"),
    ZV_METHODE(EffacerIdentifiantCASTableau, "ATableauRessources", "AOption"),
    ZV_METHODE(AffecterCoutPromo, "ANumeroRessource", "ATableauPromo", "ATableauCout"),
    ZV_METHODE(AffecterCoutPromoTableau, "ATableauProfs", "ATableauPromo", "ATableauCout", "AOption"),
    ZV_METHODE(SupprimerAffectationsCoutPromo, "ANumeroRessource"))

class TRelaisServiceProfesseur : public TRelaisRessourceDe<IServiceProfesseur> {
public:
    using TRelaisRessourceDe::TRelaisRessourceDe;
    void Creer(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel, uint32_t& ANumeroCree) override { Relayer<66>(ACode, ANom, APrenom, AApportAnnuel, ANumeroCree); }
    void AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override { Relayer<67>(ANumeroProfesseur, ANumeroCree); }
    Ref<IResultat> AffecterMatieresEnseigneesPourTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) override { return Relayer<68>(ATableauProfesseurs, AOption); }
    void ModifierAutorisation(uint32_t ANumeroRessource, uint32_t ANumeroAutorisation) override { Relayer<69>(ANumeroRessource, ANumeroAutorisation); }
    Ref<IResultat> ModifierAutorisationTableau(std::span<const uint32_t> ATableauRessource, uint32_t ANumeroAutorisation, TypeOptionOperationTableau AOption) override { return Relayer<70>(ATableauRessource, ANumeroAutorisation, AOption); }
    void ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override { Relayer<71>(ANumeroRessource, ANumeroCivilite); }
    Ref<IResultat> ModifierCiviliteDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override { return Relayer<72>(ATableauRessources, ANumeroCivilite, AOption); }
    Ref<IResultat> AffecterPromotionsEnseigneesPourTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) override { return Relayer<73>(ATableauProfesseurs, AOption); }
    void ModifierPrenom(uint32_t ANumeroRessource, const QString& APrenom) override { Relayer<74>(ANumeroRessource, APrenom); }
    void ModifierNomJF(uint32_t ANumeroRessource, const QString& ANom) override { Relayer<75>(ANumeroRessource, ANom); }
    void ModifierCodeFiscal(uint32_t ANumeroRessource, const QString& ACodeFiscal) override { Relayer<76>(ANumeroRessource, ACodeFiscal); }
    void ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override { Relayer<77>(ANumeroRessource, ADate); }
    void ModifierVilleNaissance(uint32_t ANumeroRessource, uint32_t ANumeroVille) override { Relayer<78>(ANumeroRessource, ANumeroVille); }
    void ModifierAdresse1(uint32_t ANumeroRessource, const QString& AAdresse) override { Relayer<79>(ANumeroRessource, AAdresse); }
    void ModifierAdresse2(uint32_t ANumeroRessource, const QString& AAdresse) override { Relayer<80>(ANumeroRessource, AAdresse); }
    void ModifierAdresse3(uint32_t ANumeroRessource, const QString& AAdresse) override { Relayer<81>(ANumeroRessource, AAdresse); }
    void ModifierAdresse4(uint32_t ANumeroRessource, const QString& AAdresse) override { Relayer<82>(ANumeroRessource, AAdresse); }
    void ModifierCodePostal(uint32_t ANumeroRessource, const QString& ACodePostal) override { Relayer<83>(ANumeroRessource, ACodePostal); }
    void ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override { Relayer<84>(ANumeroRessource, ANumeroVille); }
    void ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) override { Relayer<85>(ANumeroRessource, ANumeroPays); }
    void ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) override { Relayer<86>(ANumeroRessource, ANumeroProvince); }
    void ModifierTelephonePortable(uint32_t ANumeroRessource, const QString& ATelephonePortable) override { Relayer<87>(ANumeroRessource, ATelephonePortable); }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const QString& AIndicatifPortable) override { Relayer<88>(ANumeroRessource, AIndicatifPortable); }
    Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauRessources, const QString& AIndicatif, TypeOptionOperationTableau AOption) override { return Relayer<89>(ATableauRessources, AIndicatif, AOption); }
    void ModifierTelephoneFixe(uint32_t ANumeroRessource, const QString& ATelephoneFixe) override { Relayer<90>(ANumeroRessource, ATelephoneFixe); }
    void ModifierTelephoneBureau(uint32_t ANumeroRessource, const QString& ATelephoneBureau) override { Relayer<91>(ANumeroRessource, ATelephoneBureau); }
    void AffecterPhoto(uint32_t ANumeroRessource, uint32_t ANumeroPhoto) override { Relayer<92>(ANumeroRessource, ANumeroPhoto); }
    Ref<IResultat> ModifierApportAnnuelDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AQuotite, TypeOptionOperationTableau AOption) override { return Relayer<93>(ATableauRessources, AQuotite, AOption); }
    void ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override { Relayer<94>(ANumeroRessource, AQuotite); }
    void ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override { Relayer<95>(ANumeroRessource, ANombreMois); }
    void ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override { Relayer<96>(ANumeroRessource, AModeCalculHS); }
    void ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override { Relayer<97>(ANumeroRessource, AQuotiteMensuelle); }
    void ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override { Relayer<98>(ANumeroRessource, AQuotiteT1); }
    void ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) override { Relayer<99>(ANumeroRessource, ANumeroStatutProfesseur, AAvecApportHebdo); }
    void ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override { Relayer<100>(ANumeroRessource, AQuotiteT3); }
    void ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override { Relayer<101>(ANumeroRessource, AQuotiteT1MaxHebdo); }
    void ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override { Relayer<102>(ANumeroRessource, AQuotiteT1MaxCycle); }
    void ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite, const TypeDomaine& ADomaineFiltre) override { Relayer<103>(ANumeroRessource, AQuotite, ADomaineFiltre); }
    void AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) override { Relayer<104>(ANumeroRessource, AQuotiteService); }
    void EnleverQuotites(uint32_t ANumeroRessource) override { Relayer<105>(ANumeroRessource); }
    void ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override { Relayer<106>(ANumeroRessource, AValeur); }
    Ref<IResultat> ModifierJoursParAnMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) override { return Relayer<107>(ATableau, AValeur, AOption); }
    void ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override { Relayer<108>(ANumeroRessource, AValeur); }
    Ref<IResultat> ModifierJoursParSemaineMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) override { return Relayer<109>(ATableau, AValeur, AOption); }
    void ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override { Relayer<110>(ANumeroRessource, AValeur); }
    Ref<IResultat> ModifierDemiJoursParSemaineMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) override { return Relayer<111>(ATableau, AValeur, AOption); }
    Ref<IResultat> AjouterDiplomePreferentielTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroDiplome, TypeOptionOperationTableau AOption) override { return Relayer<112>(ATableau, ANumeroDiplome, AOption); }
    Ref<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override { return Relayer<113>(ANumeroRessource, AAvecReceptionSMS); }
    Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t> ATableauRessources, bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) override { return Relayer<114>(ATableauRessources, AAvecReceptionSMS, AOption); }
    Ref<IResultat> ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) override { return Relayer<115>(ANumeroRessource, AAvecReceptionEMAIL); }
    Ref<IResultat> ModifierReceptionEMAILTableau(std::span<const uint32_t> ATableauRessources, bool AAvecReceptionEMAIL, TypeOptionOperationTableau AOption) override { return Relayer<116>(ATableauRessources, AAvecReceptionEMAIL, AOption); }
    Ref<IResultat> SupprimerDiplomePreferentielTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroDiplome, TypeOptionOperationTableau AOption) override { return Relayer<117>(ATableau, ANumeroDiplome, AOption); }
    Ref<IResultat> ModifierCoutParDefaut(uint32_t ANumeroRessource, uint32_t ANumeroCout) override { return Relayer<118>(ANumeroRessource, ANumeroCout); }
    Ref<IResultat> ModifierCoutParDefautTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroCout, TypeOptionOperationTableau AOption) override { return Relayer<119>(ATableau, ANumeroCout, AOption); }
    void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiantCAS) override { Relayer<120>(ANumeroRessource, AIdentifiantCAS); }
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override { return Relayer<121>(ATableauRessources, AOption); }
    Ref<IResultat> AffecterCoutPromo(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauPromo, std::span<const uint32_t> ATableauCout) override { return Relayer<122>(ANumeroRessource, ATableauPromo, ATableauCout); }
    Ref<IResultat> AffecterCoutPromoTableau(std::span<const uint32_t> ATableauProfs, std::span<const uint32_t> ATableauPromo, std::span<const uint32_t> ATableauCout, TypeOptionOperationTableau AOption) override { return Relayer<123>(ATableauProfs, ATableauPromo, ATableauCout, AOption); }
    Ref<IResultat> SupprimerAffectationsCoutPromo(uint32_t ANumeroRessource) override { return Relayer<124>(ANumeroRessource); }
};

// Rooms: creation, room groups, site, booking flag and hourly cost.
class IServiceSalle : public virtual IServiceRessource {
public:
    static constexpr TGUID IID = Guid("{6631BCED-B476-49B7-9545-E102E1170C16}");
    virtual void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> ModifierNBSalleDuTableau(std::span<const uint32_t> ATableauRessources, int32_t ANbSalle, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierNombreSalles(uint32_t ANumeroRessource, int32_t ANombreSalles) = 0;
    virtual void ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) = 0;
    virtual Ref<IResultat> ModifierSiteDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroSite, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierGroupeDeSalleDuTableau(std::span<const uint32_t> ATableauSalles, uint32_t ANumeroGroupe, TypeOptionOperationTableau AOption) = 0;
    virtual void DissocierLesSallesDuGroupe(uint32_t ANumeroRessource) = 0;
    virtual Ref<IResultat> ModifierAccessibleALaReservationTableau(std::span<const uint32_t> ATableauRessources, bool AAccessible, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoutHoraire(uint32_t ANumeroRessource, uint32_t ANumeroCout) = 0;
    virtual Ref<IResultat> ModifierCoutHoraireTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroCout, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSalle,
    ZV_METHODES_SERVICE_RESSOURCE,
    ZV_METHODE(Creer, "ACode", "ANom", "AEffectif", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNBSalleDuTableau, "ATableauRessources", "ANbSalle", "AOption"),
    ZV_METHODE(ModifierNombreSalles, "ANumeroRessource", "ANombreSalles"),
    ZV_METHODE(ModifierSite, "ANumeroRessource", "ANumeroSite"),
    ZV_METHODE(ModifierSiteDuTableau, "ATableauRessources", "ANumeroSite", "AOption"),
    ZV_METHODE(ModifierGroupeDeSalleDuTableau, "ATableauSalles", "ANumeroGroupe", "AOption"),
    ZV_METHODE(DissocierLesSallesDuGroupe, "ANumeroRessource"),
    ZV_METHODE(ModifierAccessibleALaReservationTableau, "ATableauRessources", "AAccessible", "AOption"),
    ZV_METHODE(ModifierCoutHoraire, "ANumeroRessource", "ANumeroCout"),
    ZV_METHODE(ModifierCoutHoraireTableau, "ATableau", "ANumeroCout", "AOption"))

class TRelaisServiceSalle : public TRelaisRessourceDe<IServiceSalle> {
public:
    using TRelaisRessourceDe::TRelaisRessourceDe;
    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree) override { Relayer<66>(ACode, ANom, AEffectif, ANumeroCree); }
    Ref<IResultat> ModifierNBSalleDuTableau(std::span<const uint32_t> ATableauRessources, int32_t ANbSalle, TypeOptionOperationTableau AOption) override { return Relayer<67>(ATableauRessources, ANbSalle, AOption); }
    void ModifierNombreSalles(uint32_t ANumeroRessource, int32_t ANombreSalles) override { Relayer<68>(ANumeroRessource, ANombreSalles); }
    void ModifierSite(uint32_t ANumeroRessource, uint32_t ANumeroSite) override { Relayer<69>(ANumeroRessource, ANumeroSite); }
    Ref<IResultat> ModifierSiteDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroSite, TypeOptionOperationTableau AOption) override { return Relayer<70>(ATableauRessources, ANumeroSite, AOption); }
    void ModifierGroupeDeSalleDuTableau(std::span<const uint32_t> ATableauSalles, uint32_t ANumeroGroupe, TypeOptionOperationTableau AOption) override { Relayer<71>(ATableauSalles, ANumeroGroupe, AOption); }
    void DissocierLesSallesDuGroupe(uint32_t ANumeroRessource) override { Relayer<72>(ANumeroRessource); }
    Ref<IResultat> ModifierAccessibleALaReservationTableau(std::span<const uint32_t> ATableauRessources, bool AAccessible, TypeOptionOperationTableau AOption) override { return Relayer<73>(ATableauRessources, AAccessible, AOption); }
    Ref<IResultat> ModifierCoutHoraire(uint32_t ANumeroRessource, uint32_t ANumeroCout) override { return Relayer<74>(ANumeroRessource, ANumeroCout); }
    Ref<IResultat> ModifierCoutHoraireTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroCout, TypeOptionOperationTableau AOption) override { return Relayer<75>(ATableau, ANumeroCout, AOption); }
};

// TD groups: creation in one partition or in each of several.
class IServiceTD : public virtual IServiceRessource {
public:
    static constexpr TGUID IID = Guid("{F904C6DD-BE02-448A-8B22-3902737D4C30}");
    virtual void Creer(const QString& ACode, const QString& ANom, int32_t ACouleur, uint32_t ANumeroPartition, bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom, int32_t ACouleur, std::span<const uint32_t> ATableauPartitions, bool ACreerRelationsTDs, uint32_t AEffectif, TypeOptionOperationTableau AOption, TCardinalDynArray& ANumerosCrees) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceTD,
    ZV_METHODES_SERVICE_RESSOURCE,
    ZV_METHODE(Creer, "ACode", "ANom", "ACouleur", "ANumeroPartition", "ACreerRelationsTDs", "AEffectif", Sortant("ANumeroCree")),
    ZV_METHODE(CreerPourTableauPartition, "ACode", "ANom", "ACouleur", "ATableauPartitions", "ACreerRelationsTDs", "AEffectif", "AOption", Sortant("ANumerosCrees")))

class TRelaisServiceTD : public TRelaisRessourceDe<IServiceTD> {
public:
    using TRelaisRessourceDe::TRelaisRessourceDe;
    void Creer(const QString& ACode, const QString& ANom, int32_t ACouleur, uint32_t ANumeroPartition, bool ACreerRelationsTDs, uint32_t AEffectif, uint32_t& ANumeroCree) override { Relayer<66>(ACode, ANom, ACouleur, ANumeroPartition, ACreerRelationsTDs, AEffectif, ANumeroCree); }
    Ref<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom, int32_t ACouleur, std::span<const uint32_t> ATableauPartitions, bool ACreerRelationsTDs, uint32_t AEffectif, TypeOptionOperationTableau AOption, TCardinalDynArray& ANumerosCrees) override { return Relayer<67>(ACode, ANom, ACouleur, ATableauPartitions, ACreerRelationsTDs, AEffectif, AOption, ANumerosCrees); }
};

// Options: creation in one partition or in each of several.
class IServiceOption : public virtual IServiceRessource {
public:
    static constexpr TGUID IID = Guid("{81D1FD44-37F8-4289-BD3F-E8D3B101612C}");
    virtual void Creer(const QString& ACode, const QString& ANom, int32_t ACouleur, uint32_t ANumeroPartition, uint32_t AEffectif, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom, int32_t ACouleur, std::span<const uint32_t> ATableauPartition, uint32_t AEffectif, TypeOptionOperationTableau AOption, TCardinalDynArray& ANumerosCrees) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceOption,
    ZV_METHODES_SERVICE_RESSOURCE,
    ZV_METHODE(Creer, "ACode", "ANom", "ACouleur", "ANumeroPartition", "AEffectif", Sortant("ANumeroCree")),
    ZV_METHODE(CreerPourTableauPartition, "ACode", "ANom", "ACouleur", "ATableauPartition", "AEffectif", "AOption", Sortant("ANumerosCrees")))

class TRelaisServiceOption : public TRelaisRessourceDe<IServiceOption> {
public:
    using TRelaisRessourceDe::TRelaisRessourceDe;
    void Creer(const QString& ACode, const QString& ANom, int32_t ACouleur, uint32_t ANumeroPartition, uint32_t AEffectif, uint32_t& ANumeroCree) override { Relayer<66>(ACode, ANom, ACouleur, ANumeroPartition, AEffectif, ANumeroCree); }
    Ref<IResultat> CreerPourTableauPartition(const QString& ACode, const QString& ANom, int32_t ACouleur, std::span<const uint32_t> ATableauPartition, uint32_t AEffectif, TypeOptionOperationTableau AOption, TCardinalDynArray& ANumerosCrees) override { return Relayer<67>(ACode, ANom, ACouleur, ATableauPartition, AEffectif, AOption, ANumerosCrees); }
};

// Groups: creation and their components (promotions, TD groups and options).
class IServiceGroupe : public virtual IServiceRessource {
public:
    static constexpr TGUID IID = Guid("{49E4D733-8DBF-4F74-802A-9A08FB2734DD}");
    virtual void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, int32_t ACouleur, uint32_t& ANumeroCree) = 0;
    virtual void AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) = 0;
    virtual void SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) = 0;
    virtual void TransfererComposante(uint32_t ANumeroGroupeOrigine, uint32_t ANumeroComposante, uint32_t ANumeroGroupeDestinataire) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceGroupe,
    ZV_METHODES_SERVICE_RESSOURCE,
    ZV_METHODE(Creer, "ACode", "ANom", "AEffectif", "ACouleur", Sortant("ANumeroCree")),
    ZV_METHODE(AjouterComposante, "ANumeroRessource", "ANumeroGroupe"),
    ZV_METHODE(SoustraireComposante, "ANumeroRessource", "ANumeroGroupe"),
    ZV_METHODE(TransfererComposante, "ANumeroGroupeOrigine", "ANumeroComposante", "ANumeroGroupeDestinataire"))

class TRelaisServiceGroupe : public TRelaisRessourceDe<IServiceGroupe> {
public:
    using TRelaisRessourceDe::TRelaisRessourceDe;
    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, int32_t ACouleur, uint32_t& ANumeroCree) override { Relayer<66>(ACode, ANom, AEffectif, ACouleur, ANumeroCree); }
    void AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override { Relayer<67>(ANumeroRessource, ANumeroGroupe); }
    void SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe) override { Relayer<68>(ANumeroRessource, ANumeroGroupe); }
    void TransfererComposante(uint32_t ANumeroGroupeOrigine, uint32_t ANumeroComposante, uint32_t ANumeroGroupeDestinataire) override { Relayer<69>(ANumeroGroupeOrigine, ANumeroComposante, ANumeroGroupeDestinataire); }
};

// Promotions: creation, settings and the distribution of their students into TD groups.
class IServiceClasse : public virtual IServiceRessource {
public:
    static constexpr TGUID IID = Guid("{00FD83B8-2466-4365-9788-9B0026804D9A}");
    virtual void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, int32_t ACouleur, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) = 0;
    virtual Ref<IResultat> ModifierLiensSelonElevesDuTableau(std::span<const uint32_t> ATableauClasses, bool ALiensSelonEleves, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMaquetteBulletinDuTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroMaquette, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMaquetteReleveDuTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroMaquette, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierCoordinateurDuTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroProfesseur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> RepartirLesEtudiants(std::span<const uint32_t> ATableauClasses, const TypeRepartitionEtudiantDansTD& AParametresRepartition, int32_t ACouleur, TypeEnsembleErreursRepartitionEtudiantsDansTD& AErreursRepartition) = 0;
    virtual Ref<IResultat> RepartirLesEtudiantsDansLesPartitions(std::span<const uint32_t> ATableauPartitions, bool AAlphabetiquement, TypeEnsembleErreursRepartitionEtudiantsDansTD& AErreursRepartition) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceClasse,
    ZV_METHODES_SERVICE_RESSOURCE,
    ZV_METHODE(Creer, "ACode", "ANom", "AEffectif", "ACouleur", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLiensSelonEleves, "ANumeroRessource", "ALiensSelonEleves"),
    ZV_METHODE(ModifierLiensSelonElevesDuTableau, "ATableauClasses", "ALiensSelonEleves", "AOption"),
    ZV_METHODE(ModifierMaquetteBulletinDuTableau, "ATableauClasses", "ANumeroMaquette", "AOption"),
    ZV_METHODE(ModifierMaquetteReleveDuTableau, "ATableauClasses", "ANumeroMaquette", "AOption"),
    ZV_METHODE(ModifierCoordinateurDuTableau, "ATableauClasses", "ANumeroProfesseur", "AOption"),
    ZV_METHODE(RepartirLesEtudiants, "ATableauClasses", "AParametresRepartition", "ACouleur", Sortant("AErreursRepartition")),
    ZV_METHODE(RepartirLesEtudiantsDansLesPartitions, "ATableauPartitions", "AAlphabetiquement", Sortant("AErreursRepartition")))

class TRelaisServiceClasse : public TRelaisRessourceDe<IServiceClasse> {
public:
    using TRelaisRessourceDe::TRelaisRessourceDe;
    void Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, int32_t ACouleur, uint32_t& ANumeroCree) override { Relayer<66>(ACode, ANom, AEffectif, ACouleur, ANumeroCree); }
    Ref<IResultat> ModifierLiensSelonEleves(uint32_t ANumeroRessource, bool ALiensSelonEleves) override { return Relayer<67>(ANumeroRessource, ALiensSelonEleves); }
    Ref<IResultat> ModifierLiensSelonElevesDuTableau(std::span<const uint32_t> ATableauClasses, bool ALiensSelonEleves, TypeOptionOperationTableau AOption) override { return Relayer<68>(ATableauClasses, ALiensSelonEleves, AOption); }
    Ref<IResultat> ModifierMaquetteBulletinDuTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroMaquette, TypeOptionOperationTableau AOption) override { return Relayer<69>(ATableauClasses, ANumeroMaquette, AOption); }
    Ref<IResultat> ModifierMaquetteReleveDuTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroMaquette, TypeOptionOperationTableau AOption) override { return Relayer<70>(ATableauClasses, ANumeroMaquette, AOption); }
    Ref<IResultat> ModifierCoordinateurDuTableau(std::span<const uint32_t> ATableauClasses, uint32_t ANumeroProfesseur, TypeOptionOperationTableau AOption) override { return Relayer<71>(ATableauClasses, ANumeroProfesseur, AOption); }
    Ref<IResultat> RepartirLesEtudiants(std::span<const uint32_t> ATableauClasses, const TypeRepartitionEtudiantDansTD& AParametresRepartition, int32_t ACouleur, TypeEnsembleErreursRepartitionEtudiantsDansTD& AErreursRepartition) override { return Relayer<72>(ATableauClasses, AParametresRepartition, ACouleur, AErreursRepartition); }
    Ref<IResultat> RepartirLesEtudiantsDansLesPartitions(std::span<const uint32_t> ATableauPartitions, bool AAlphabetiquement, TypeEnsembleErreursRepartitionEtudiantsDansTD& AErreursRepartition) override { return Relayer<73>(ATableauPartitions, AAlphabetiquement, AErreursRepartition); }
};
// Declares the six interfaces invocable with their relays (InitialiserModele calls it).
void DeclarerServicesRessourcesSpecifiques();

} // namespace zv
