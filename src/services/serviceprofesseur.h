#pragma once
// The teacher service: the resource operations taken over unchanged, then the teachers' own:
// creation, identity and contact, reception of SMS and e-mails, the CAS identifier and the quota
// record. A field change on one teacher takes, in this order: right 17, the may-modify check, the
// kind of the record (a teacher, else "Contexte d'appel incorrect"), the references it names, and
// one write with no transaction.

#include "model/resources/interfacesressources.h"
#include "services/serviceressource.h"

#include <functional>

namespace zv {

struct TypeRessource;

class TServiceProfesseur : public TServiceRessource, public virtual IServiceProfesseur {
    ZV_CLASSE(TServiceProfesseur, TServiceRessource)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceProfesseur(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TServiceRessource(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(const QString& ACode, const QString& ANom, const QString& APrenom, int32_t AApportAnnuel, uint32_t& ANumeroCree) override;
    void AjouterQuotites(uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override;
    Ref<IResultat> AffecterMatieresEnseigneesPourTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) override;
    void ModifierAutorisation(uint32_t ANumeroRessource, uint32_t ANumeroAutorisation) override;
    Ref<IResultat> ModifierAutorisationTableau(std::span<const uint32_t> ATableauRessource, uint32_t ANumeroAutorisation, TypeOptionOperationTableau AOption) override;
    void ModifierCivilite(uint32_t ANumeroRessource, uint32_t ANumeroCivilite) override;
    Ref<IResultat> ModifierCiviliteDuTableau(std::span<const uint32_t> ATableauRessources, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AffecterPromotionsEnseigneesPourTableau(std::span<const uint32_t> ATableauProfesseurs, TypeOptionOperationTableau AOption) override;
    void ModifierPrenom(uint32_t ANumeroRessource, const QString& APrenom) override;
    void ModifierNomJF(uint32_t ANumeroRessource, const QString& ANom) override;
    void ModifierCodeFiscal(uint32_t ANumeroRessource, const QString& ACodeFiscal) override;
    void ModifierDate(uint32_t ANumeroRessource, TDateTime ADate) override;
    void ModifierVilleNaissance(uint32_t ANumeroRessource, uint32_t ANumeroVille) override;
    void ModifierAdresse1(uint32_t ANumeroRessource, const QString& AAdresse) override;
    void ModifierAdresse2(uint32_t ANumeroRessource, const QString& AAdresse) override;
    void ModifierAdresse3(uint32_t ANumeroRessource, const QString& AAdresse) override;
    void ModifierAdresse4(uint32_t ANumeroRessource, const QString& AAdresse) override;
    void ModifierCodePostal(uint32_t ANumeroRessource, const QString& ACodePostal) override;
    void ModifierVille(uint32_t ANumeroRessource, uint32_t ANumeroVille) override;
    void ModifierPays(uint32_t ANumeroRessource, uint32_t ANumeroPays) override;
    void ModifierProvince(uint32_t ANumeroRessource, uint32_t ANumeroProvince) override;
    void ModifierTelephonePortable(uint32_t ANumeroRessource, const QString& ATelephonePortable) override;
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroRessource, const QString& AIndicatifPortable) override;
    Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauRessources, const QString& AIndicatif, TypeOptionOperationTableau AOption) override;
    void ModifierTelephoneFixe(uint32_t ANumeroRessource, const QString& ATelephoneFixe) override;
    void ModifierTelephoneBureau(uint32_t ANumeroRessource, const QString& ATelephoneBureau) override;
    void AffecterPhoto(uint32_t ANumeroRessource, uint32_t ANumeroPhoto) override;
    Ref<IResultat> ModifierApportAnnuelDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AQuotite, TypeOptionOperationTableau AOption) override;
    void ModifierQuotiteService(uint32_t ANumeroRessource, int32_t AQuotite) override;
    void ModifierNombreMoisDeTravail(uint32_t ANumeroRessource, int32_t ANombreMois) override;
    void ModifierModeCalculHS(uint32_t ANumeroRessource, TypeModeCalculHS AModeCalculHS) override;
    void ModifierQuotiteMensuelle(uint32_t ANumeroRessource, int32_t AQuotiteMensuelle) override;
    void ModifierQuotiteT1(uint32_t ANumeroRessource, int32_t AQuotiteT1) override;
    void ModifierStatut(uint32_t ANumeroRessource, uint32_t ANumeroStatutProfesseur, bool AAvecApportHebdo) override;
    void ModifierQuotiteT3(uint32_t ANumeroRessource, int32_t AQuotiteT3) override;
    void ModifierQuotiteT1MaxHebdo(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxHebdo) override;
    void ModifierQuotiteT1MaxCycle(uint32_t ANumeroRessource, int32_t AQuotiteT1MaxCycle) override;
    void ModifierQuotiteHebdomadaire(uint32_t ANumeroRessource, uint32_t AQuotite, const TypeDomaine& ADomaineFiltre) override;
    void AffecterQuotites(uint32_t ANumeroRessource, uint32_t AQuotiteService) override;
    void EnleverQuotites(uint32_t ANumeroRessource) override;
    void ModifierJoursParAnMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
    Ref<IResultat> ModifierJoursParAnMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) override;
    void ModifierJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
    Ref<IResultat> ModifierJoursParSemaineMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) override;
    void ModifierDemiJoursParSemaineMaximum(uint32_t ANumeroRessource, int32_t AValeur) override;
    Ref<IResultat> ModifierDemiJoursParSemaineMaximumTableau(std::span<const uint32_t> ATableau, int32_t AValeur, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterDiplomePreferentielTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroDiplome, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierReceptionSMS(uint32_t ANumeroRessource, bool AAvecReceptionSMS) override;
    Ref<IResultat> ModifierReceptionSMSTableau(std::span<const uint32_t> ATableauRessources, bool AAvecReceptionSMS, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierReceptionEMAIL(uint32_t ANumeroRessource, bool AAvecReceptionEMAIL) override;
    Ref<IResultat> ModifierReceptionEMAILTableau(std::span<const uint32_t> ATableauRessources, bool AAvecReceptionEMAIL, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerDiplomePreferentielTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroDiplome, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierCoutParDefaut(uint32_t ANumeroRessource, uint32_t ANumeroCout) override;
    Ref<IResultat> ModifierCoutParDefautTableau(std::span<const uint32_t> ATableau, uint32_t ANumeroCout, TypeOptionOperationTableau AOption) override;
    void ModifierIdentifiantCAS(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiantCAS) override;
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauRessources, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AffecterCoutPromo(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauPromo, std::span<const uint32_t> ATableauCout) override;
    Ref<IResultat> AffecterCoutPromoTableau(std::span<const uint32_t> ATableauProfs, std::span<const uint32_t> ATableauPromo, std::span<const uint32_t> ATableauCout, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> SupprimerAffectationsCoutPromo(uint32_t ANumeroRessource) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override {
        return Offre<IServiceProfesseur>(this, AIID, AObjet) || TServiceRessource::GetInterfaceInterne(AIID, AObjet);
    }
    // The resource operations' declarations, then the teachers' own; registered under the
    // teachers' interface only.
    void RecenserProxies() override;

private:
    // The common steps of a field change; AChanger answers whether the record is to be written.
    void ModifierChampProfesseur(uint32_t ANumeroRessource, const std::function<bool(TypeRessource&)>& AChanger);
    // A reception flag: the refusal returned (not raised) when the teacher cannot receive.
    Ref<IResultat> ModifierReception(uint32_t ANumeroRessource, bool AAvec, bool ASMS);
    // Right 17, the may-modify checks and the kinds of a teacher and of a diploma (promotion, TD
    // group or option).
    void VerifierProfesseurEtDiplome(uint32_t AProfesseur, uint32_t ADiplome);
    // The number of the teacher's quota record, created when it has none.
    uint32_t QuotitesDe(uint32_t ANumeroProfesseur);
};

} // namespace zv
