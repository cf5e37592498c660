#pragma once
// The shared letter and SMS services' interfaces (sent ones and templates) and the reading of files for another process, in slot order. Array operations take the option last and answer an array result;
// the others raise the service's exception when they refuse.

#include "foundation/arrays/dynarray.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/time/datetime.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/semaineetplace.h"
#include "foundation/types/methodesmathematique.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/parametresdiagnostic.h"
#include "model/messages/typesmessages.h"
#include "model/people/responsables.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceLettreEnvoyeeCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{37557083-4338-4BE0-AAA0-AABC05773E2F}");
    virtual Ref<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauLettresEnvoyees, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) = 0;
    virtual Ref<IResultat> ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) = 0;
    virtual Ref<IResultat> ModifierMediaTableau(std::span<const uint32_t> ATableauLettresEnvoyees, TypeMediaLettreEnvoyee AMedia, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) = 0;
    virtual Ref<IResultat> SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresEnvoyees, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) = 0;
};
#define ZV_METHODES_SERVICE_LETTRE_ENVOYEE_CP \
    ZV_METHODE(ModifierLettreType, "ANumeroLettreEnvoyee", "ANumeroLettreType"), \
    ZV_METHODE(ModifierLettreTypeTableau, "ATableauLettresEnvoyees", "ANumeroLettreType", "AOption"), \
    ZV_METHODE(ModifierDateEnvoi, "ANumeroLettreEnvoyee", "ADateEnvoi"), \
    ZV_METHODE(ModifierMedia, "ANumeroLettreEnvoyee", "AMedia"), \
    ZV_METHODE(ModifierMediaTableau, "ATableauLettresEnvoyees", "AMedia", "AOption"), \
    ZV_METHODE(ChangeModeSuppressionFichierExterne, "AOn", Sortant("AOnPrecedent")), \
    ZV_METHODE(SupprimerToutesAvant, "ADateLimite", "AOption"), \
    ZV_METHODE(Supprimer, "ANumeroLettreEnvoyee"), \
    ZV_METHODE(SupprimerTableau, "ATableauLettresEnvoyees", "AOption"), \
    ZV_METHODE(SupprimerToutes, "AOption")
ZV_SERVICE_INVOCABLE(IServiceLettreEnvoyeeCP, ZV_METHODES_SERVICE_LETTRE_ENVOYEE_CP)

// The relay of the shared operations, base of the relay of the interface that extends them.
template <class I>
class TRelaisLettreEnvoyeeCPDe : public TRelaisServiceInvocable<I> {
public:
    using TRelaisServiceInvocable<I>::TRelaisServiceInvocable;
    Ref<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) override { return this->template Relayer<0>(ANumeroLettreEnvoyee, ANumeroLettreType); }
    Ref<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauLettresEnvoyees, uint32_t ANumeroLettreType, TypeOptionOperationTableau AOption) override { return this->template Relayer<1>(ATableauLettresEnvoyees, ANumeroLettreType, AOption); }
    Ref<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) override { return this->template Relayer<2>(ANumeroLettreEnvoyee, ADateEnvoi); }
    Ref<IResultat> ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) override { return this->template Relayer<3>(ANumeroLettreEnvoyee, AMedia); }
    Ref<IResultat> ModifierMediaTableau(std::span<const uint32_t> ATableauLettresEnvoyees, TypeMediaLettreEnvoyee AMedia, TypeOptionOperationTableau AOption) override { return this->template Relayer<4>(ATableauLettresEnvoyees, AMedia, AOption); }
    Ref<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override { return this->template Relayer<5>(AOn, AOnPrecedent); }
    Ref<IResultat> SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) override { return this->template Relayer<6>(ADateLimite, AOption); }
    Ref<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) override { return this->template Relayer<7>(ANumeroLettreEnvoyee); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresEnvoyees, TypeOptionOperationTableau AOption) override { return this->template Relayer<8>(ATableauLettresEnvoyees, AOption); }
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override { return this->template Relayer<9>(AOption); }
};

class TRelaisServiceLettreEnvoyeeCP : public TRelaisLettreEnvoyeeCPDe<IServiceLettreEnvoyeeCP> {
public:
    using TRelaisLettreEnvoyeeCPDe::TRelaisLettreEnvoyeeCPDe;
};

class IServiceLettreEnvoyee : public virtual IServiceLettreEnvoyeeCP {
public:
    static constexpr TGUID IID = Guid("{38A4B43E-6D70-4341-9A53-C84DB226E520}");
    virtual Ref<IResultat> Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeGenreIndividu AGenreDestinataire, const QString& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible, const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const QString& ALibelleLettreType, uint32_t ANumeroLettreType, uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia, uint32_t& ANumeroCree) = 0;
    virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire, uint32_t ANumeroCibleOuDestinataire) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLettreEnvoyee,
    ZV_METHODES_SERVICE_LETTRE_ENVOYEE_CP,
    ZV_METHODE(Creer, "ANomFichier", "AStreamFichier", "AGenreDestinataire", "ANomDestinataire", "ANumeroDestinataire", "AGenreCible", "ANomCible", "ANomClasseCible", "ANumeroCible", "ACategorie", "ADateEnvoi", "ALibelleLettreType", "ANumeroLettreType", "ANumeroEntete", "AMedia", Sortant("ANumeroCree")),
    ZV_METHODE(GererSuppressionCibleOuDestinataire, "AGenreCibleOuDestinataire", "ANumeroCibleOuDestinataire"))

class TRelaisServiceLettreEnvoyee : public TRelaisLettreEnvoyeeCPDe<IServiceLettreEnvoyee> {
public:
    using TRelaisLettreEnvoyeeCPDe::TRelaisLettreEnvoyeeCPDe;
    Ref<IResultat> Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeGenreIndividu AGenreDestinataire, const QString& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible, const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible, TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const QString& ALibelleLettreType, uint32_t ANumeroLettreType, uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia, uint32_t& ANumeroCree) override { return Relayer<10>(ANomFichier, AStreamFichier, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible, ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi, ALibelleLettreType, ANumeroLettreType, ANumeroEntete, AMedia, ANumeroCree); }
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire, uint32_t ANumeroCibleOuDestinataire) override { Relayer<11>(AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire); }
};

class IServiceLettreEnvoyeeServeur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}");
    virtual Ref<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee, TFluxSerialisable*& AStreamFichier) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLettreEnvoyeeServeur,
    ZV_METHODE(RecupererStreamFichier, "ANumeroLettreEnvoyee", Sortant("AStreamFichier")))

class TRelaisServiceLettreEnvoyeeServeur : public TRelaisServiceInvocable<IServiceLettreEnvoyeeServeur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    Ref<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee, TFluxSerialisable*& AStreamFichier) override { return Relayer<0>(ANumeroLettreEnvoyee, AStreamFichier); }
};

class IServiceLettreTypeCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{2C50A92F-93AC-4DF1-B717-6E5118174560}");
    virtual Ref<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const QString& ANomFichier, const QString& ALibelle) = 0;
    virtual Ref<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier, bool AFichierPhysiqueSeulement) = 0;
    virtual Ref<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier) = 0;
    virtual Ref<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const QString& ALibelle) = 0;
    virtual Ref<IResultat> ModifierOrigineCreation(uint32_t ANumeroLettreType, int32_t A_OrigineCreation) = 0;
    virtual Ref<IResultat> ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t AIdentLettreTypeSuivante) = 0;
    virtual Ref<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t ADelaiLettreTypeSuivante) = 0;
    virtual Ref<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) = 0;
    virtual Ref<IResultat> ModifierProposeeParDefautTableau(std::span<const uint32_t> ATableauLettresTypes, bool AProposeeParDefaut, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) = 0;
    virtual Ref<IResultat> ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) = 0;
    virtual Ref<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroLettreType) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresTypes, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) = 0;
};
#define ZV_METHODES_SERVICE_LETTRE_TYPE_CP \
    ZV_METHODE(ModifierNomFichier, "ANumeroLettreType", "ANomFichier", "ALibelle"), \
    ZV_METHODE(ModifierStreamFichier, "ANumeroLettreType", "AStreamFichier", "AFichierPhysiqueSeulement"), \
    ZV_METHODE(ModifierEnregistrementStreamFichier, "ANumeroLettreType", "AStreamFichier"), \
    ZV_METHODE(ModifierLibelle, "ANumeroLettreType", "ALibelle"), \
    ZV_METHODE(ModifierOrigineCreation, "ANumeroLettreType", "A_OrigineCreation"), \
    ZV_METHODE(ModifierIdentLettreTypeSuivante, "ANumeroLettreType", "AIdentLettreTypeSuivante"), \
    ZV_METHODE(ModifierDelaiLettreTypeSuivante, "ANumeroLettreType", "ADelaiLettreTypeSuivante"), \
    ZV_METHODE(ModifierProposeeParDefaut, "ANumeroLettreType", "AProposeeParDefaut"), \
    ZV_METHODE(ModifierProposeeParDefautTableau, "ATableauLettresTypes", "AProposeeParDefaut", "AOption"), \
    ZV_METHODE(ModifierFichierPresent, "ANumeroLettreType", "AFichierPresent"), \
    ZV_METHODE(ModifierEntete, "ANumeroLettreType", "ANumeroEntete"), \
    ZV_METHODE(RestaurerLettreOriginale, "ANumeroLettreType"), \
    ZV_METHODE(Supprimer, "ANumeroLettreType"), \
    ZV_METHODE(SupprimerTableau, "ATableauLettresTypes", "AOption"), \
    ZV_METHODE(SupprimerToutes, "AOption")
ZV_SERVICE_INVOCABLE(IServiceLettreTypeCP, ZV_METHODES_SERVICE_LETTRE_TYPE_CP)

// The relay of the shared operations, base of the relay of the interface that extends them.
template <class I>
class TRelaisLettreTypeCPDe : public TRelaisServiceInvocable<I> {
public:
    using TRelaisServiceInvocable<I>::TRelaisServiceInvocable;
    Ref<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const QString& ANomFichier, const QString& ALibelle) override { return this->template Relayer<0>(ANumeroLettreType, ANomFichier, ALibelle); }
    Ref<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier, bool AFichierPhysiqueSeulement) override { return this->template Relayer<1>(ANumeroLettreType, AStreamFichier, AFichierPhysiqueSeulement); }
    Ref<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier) override { return this->template Relayer<2>(ANumeroLettreType, AStreamFichier); }
    Ref<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const QString& ALibelle) override { return this->template Relayer<3>(ANumeroLettreType, ALibelle); }
    Ref<IResultat> ModifierOrigineCreation(uint32_t ANumeroLettreType, int32_t A_OrigineCreation) override { return this->template Relayer<4>(ANumeroLettreType, A_OrigineCreation); }
    Ref<IResultat> ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t AIdentLettreTypeSuivante) override { return this->template Relayer<5>(ANumeroLettreType, AIdentLettreTypeSuivante); }
    Ref<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t ADelaiLettreTypeSuivante) override { return this->template Relayer<6>(ANumeroLettreType, ADelaiLettreTypeSuivante); }
    Ref<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override { return this->template Relayer<7>(ANumeroLettreType, AProposeeParDefaut); }
    Ref<IResultat> ModifierProposeeParDefautTableau(std::span<const uint32_t> ATableauLettresTypes, bool AProposeeParDefaut, TypeOptionOperationTableau AOption) override { return this->template Relayer<8>(ATableauLettresTypes, AProposeeParDefaut, AOption); }
    Ref<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) override { return this->template Relayer<9>(ANumeroLettreType, AFichierPresent); }
    Ref<IResultat> ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) override { return this->template Relayer<10>(ANumeroLettreType, ANumeroEntete); }
    Ref<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) override { return this->template Relayer<11>(ANumeroLettreType); }
    Ref<IResultat> Supprimer(uint32_t ANumeroLettreType) override { return this->template Relayer<12>(ANumeroLettreType); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresTypes, TypeOptionOperationTableau AOption) override { return this->template Relayer<13>(ATableauLettresTypes, AOption); }
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override { return this->template Relayer<14>(AOption); }
};

class TRelaisServiceLettreTypeCP : public TRelaisLettreTypeCPDe<IServiceLettreTypeCP> {
public:
    using TRelaisLettreTypeCPDe::TRelaisLettreTypeCPDe;
};

class IServiceLettreTypeServeur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}");
    virtual Ref<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable*& AStreamFichier) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLettreTypeServeur,
    ZV_METHODE(RecupererStreamFichier, "ANumeroLettreType", Sortant("AStreamFichier")))

class TRelaisServiceLettreTypeServeur : public TRelaisServiceInvocable<IServiceLettreTypeServeur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    Ref<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable*& AStreamFichier) override { return Relayer<0>(ANumeroLettreType, AStreamFichier); }
};

class IServiceSMSEnvoyeCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}");
    virtual Ref<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) = 0;
    virtual Ref<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSMSEnvoyes, uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur, double ACout) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSMSEnvoyes, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) = 0;
};
#define ZV_METHODES_SERVICE_SMS_ENVOYE_CP \
    ZV_METHODE(ModifierSMSType, "ANumeroSMSEnvoye", "ANumeroSMSType"), \
    ZV_METHODE(ModifierSMSTypeTableau, "ATableauSMSEnvoyes", "ANumeroSMSType", "AOption"), \
    ZV_METHODE(ModifierEtat, "ANumeroSMSEnvoye", "ACodeStatut", "AErreur", "ACout"), \
    ZV_METHODE(Supprimer, "ANumeroSMSEnvoye"), \
    ZV_METHODE(SupprimerTableau, "ATableauSMSEnvoyes", "AOption"), \
    ZV_METHODE(SupprimerTous, "AOption")
ZV_SERVICE_INVOCABLE(IServiceSMSEnvoyeCP, ZV_METHODES_SERVICE_SMS_ENVOYE_CP)

// The relay of the shared operations, base of the relay of the interface that extends them.
template <class I>
class TRelaisSMSEnvoyeCPDe : public TRelaisServiceInvocable<I> {
public:
    using TRelaisServiceInvocable<I>::TRelaisServiceInvocable;
    Ref<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override { return this->template Relayer<0>(ANumeroSMSEnvoye, ANumeroSMSType); }
    Ref<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSMSEnvoyes, uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) override { return this->template Relayer<1>(ATableauSMSEnvoyes, ANumeroSMSType, AOption); }
    Ref<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur, double ACout) override { return this->template Relayer<2>(ANumeroSMSEnvoye, ACodeStatut, AErreur, ACout); }
    Ref<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) override { return this->template Relayer<3>(ANumeroSMSEnvoye); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSMSEnvoyes, TypeOptionOperationTableau AOption) override { return this->template Relayer<4>(ATableauSMSEnvoyes, AOption); }
    Ref<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override { return this->template Relayer<5>(AOption); }
};

class TRelaisServiceSMSEnvoyeCP : public TRelaisSMSEnvoyeCPDe<IServiceSMSEnvoyeCP> {
public:
    using TRelaisSMSEnvoyeCPDe::TRelaisSMSEnvoyeCPDe;
};

class IServiceSMSEnvoye : public virtual IServiceSMSEnvoyeCP {
public:
    static constexpr TGUID IID = Guid("{F19FF407-D5F8-4630-9ACC-E574B1A8790F}");
    virtual Ref<IResultat> Creer(const QString& ATQSMID, TDateTime ADateEnvoi, TypeGenreIndividu AGenreCible, const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible, TypeGenreIndividu AGenreDestinataire, const QString& ANomDestinataire, const QString& ATelDestinataire, uint32_t ANumeroDestinataire, const QString& ALibelleSMSType, uint32_t ANumeroSMSType, const QString& ATexte, uint32_t& ANumeroCree) = 0;
    virtual void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire, uint32_t ANumeroCibleOuDestinataire) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSMSEnvoye,
    ZV_METHODES_SERVICE_SMS_ENVOYE_CP,
    ZV_METHODE(Creer, "ATQSMID", "ADateEnvoi", "AGenreCible", "ANomCible", "ANomClasseCible", "ANumeroCible", "AGenreDestinataire", "ANomDestinataire", "ATelDestinataire", "ANumeroDestinataire", "ALibelleSMSType", "ANumeroSMSType", "ATexte", Sortant("ANumeroCree")),
    ZV_METHODE(GererSuppressionCibleOuDestinataire, "AGenreCibleOuDestinataire", "ANumeroCibleOuDestinataire"))

class TRelaisServiceSMSEnvoye : public TRelaisSMSEnvoyeCPDe<IServiceSMSEnvoye> {
public:
    using TRelaisSMSEnvoyeCPDe::TRelaisSMSEnvoyeCPDe;
    Ref<IResultat> Creer(const QString& ATQSMID, TDateTime ADateEnvoi, TypeGenreIndividu AGenreCible, const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible, TypeGenreIndividu AGenreDestinataire, const QString& ANomDestinataire, const QString& ATelDestinataire, uint32_t ANumeroDestinataire, const QString& ALibelleSMSType, uint32_t ANumeroSMSType, const QString& ATexte, uint32_t& ANumeroCree) override { return Relayer<6>(ATQSMID, ADateEnvoi, AGenreCible, ANomCible, ANomClasseCible, ANumeroCible, AGenreDestinataire, ANomDestinataire, ATelDestinataire, ANumeroDestinataire, ALibelleSMSType, ANumeroSMSType, ATexte, ANumeroCree); }
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire, uint32_t ANumeroCibleOuDestinataire) override { Relayer<7>(AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire); }
};

class IServiceSMSTypeCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E82F4905-A394-42E7-B7E7-48BFAF99B5A8}");
    virtual Ref<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const QString& ALibelle) = 0;
    virtual Ref<IResultat> ModifierOrigineCreation(uint32_t ANumeroSMSType, int32_t A_OrigineCreation) = 0;
    virtual Ref<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const QString& ATexte) = 0;
    virtual Ref<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) = 0;
    virtual Ref<IResultat> ModifierProposeParDefautTableau(std::span<const uint32_t> ATableauSMSTypes, bool AProposeParDefaut, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroSMSType) = 0;
};
#define ZV_METHODES_SERVICE_SMS_TYPE_CP \
    ZV_METHODE(ModifierLibelle, "ANumeroSMSType", "ALibelle"), \
    ZV_METHODE(ModifierOrigineCreation, "ANumeroSMSType", "A_OrigineCreation"), \
    ZV_METHODE(ModifierTexte, "ANumeroSMSType", "ATexte"), \
    ZV_METHODE(ModifierProposeParDefaut, "ANumeroSMSType", "AProposeParDefaut"), \
    ZV_METHODE(ModifierProposeParDefautTableau, "ATableauSMSTypes", "AProposeParDefaut", "AOption"), \
    ZV_METHODE(Supprimer, "ANumeroSMSType")
ZV_SERVICE_INVOCABLE(IServiceSMSTypeCP, ZV_METHODES_SERVICE_SMS_TYPE_CP)

// The relay of the shared operations, base of the relay of the interface that extends them.
template <class I>
class TRelaisSMSTypeCPDe : public TRelaisServiceInvocable<I> {
public:
    using TRelaisServiceInvocable<I>::TRelaisServiceInvocable;
    Ref<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const QString& ALibelle) override { return this->template Relayer<0>(ANumeroSMSType, ALibelle); }
    Ref<IResultat> ModifierOrigineCreation(uint32_t ANumeroSMSType, int32_t A_OrigineCreation) override { return this->template Relayer<1>(ANumeroSMSType, A_OrigineCreation); }
    Ref<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const QString& ATexte) override { return this->template Relayer<2>(ANumeroSMSType, ATexte); }
    Ref<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override { return this->template Relayer<3>(ANumeroSMSType, AProposeParDefaut); }
    Ref<IResultat> ModifierProposeParDefautTableau(std::span<const uint32_t> ATableauSMSTypes, bool AProposeParDefaut, TypeOptionOperationTableau AOption) override { return this->template Relayer<4>(ATableauSMSTypes, AProposeParDefaut, AOption); }
    Ref<IResultat> Supprimer(uint32_t ANumeroSMSType) override { return this->template Relayer<5>(ANumeroSMSType); }
};

class TRelaisServiceSMSTypeCP : public TRelaisSMSTypeCPDe<IServiceSMSTypeCP> {
public:
    using TRelaisSMSTypeCPDe::TRelaisSMSTypeCPDe;
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesMessages();

} // namespace zv
