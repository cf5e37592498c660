#pragma once
// The report-card and transcript layout services' interfaces, in slot order. Every operation and
// every element of an array operation needs right 72; array operations answer an array result
// (none when every element succeeded) and report each failed element.

#include "foundation/invocation/serviceinvocable.h"
#include "model/documents/maquettes.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceMaquetteBulletin : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E255D413-C982-4721-96A2-18EF839BAC09}");
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroMaquetteBulletin, const QString& ALibelle) = 0;
    virtual void ModifierEstParDefaut(uint32_t ANumeroMaquetteBulletin) = 0;
    virtual Ref<IResultat> ModifierTitreTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ATitre, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierOptionEnteteEtablissementTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNomEnteteTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomEntete, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNumeroEnteteTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierLibelleMentionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMention, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierLibelleAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleAppreciation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierLibelleCorrectionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleCorrection, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierLibelleMoyenneCorrigeeTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMoyenneCorrigee, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageServiceEtMoyenneTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptionsAffichageServiceEtMoyenne, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageServiceEtMoyenneTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptionsAffichageServiceEtMoyenne, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAppreciationPourBulletin& AOptionsAffichageAppreciation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAppreciationPourBulletin& AOptionsAffichageAppreciation, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierAvecSignataireTableau(std::span<const uint32_t> ATableauMaquettes, bool AAvecSignataire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNomSignataireTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomSignataire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNumeroSignatureTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroSignature, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMaquetteBulletin,
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(SupprimerTableau, "ATableauMaquettes", "AOption"),
    ZV_METHODE(ModifierLibelle, "ANumeroMaquetteBulletin", "ALibelle"),
    ZV_METHODE(ModifierEstParDefaut, "ANumeroMaquetteBulletin"),
    ZV_METHODE(ModifierTitreTableau, "ATableauMaquettes", "ATitre", "AOption"),
    ZV_METHODE(ModifierOptionEnteteEtablissementTableau, "ATableauMaquettes", "AOptionEnteteEtablissement", "AOption"),
    ZV_METHODE(ModifierNomEnteteTableau, "ATableauMaquettes", "ANomEntete", "AOption"),
    ZV_METHODE(ModifierNumeroEnteteTableau, "ATableauMaquettes", "ANumeroEntete", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageEleveTableau, "ATableauMaquettes", "AOptionsAffichageEleve", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageEleveTableau, "ATableauMaquettes", "AOptionsAffichageEleve", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageDestinataireTableau, "ATableauMaquettes", "AOptionsAffichageDestinataire", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageDestinataireTableau, "ATableauMaquettes", "AOptionsAffichageDestinataire", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageMentionParticuliereTableau, "ATableauMaquettes", "AOptionsAffichageMentionParticuliere", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageMentionParticuliereTableau, "ATableauMaquettes", "AOptionsAffichageMentionParticuliere", "AOption"),
    ZV_METHODE(ModifierLibelleMentionTableau, "ATableauMaquettes", "ALibelleMention", "AOption"),
    ZV_METHODE(ModifierLibelleAppreciationTableau, "ATableauMaquettes", "ALibelleAppreciation", "AOption"),
    ZV_METHODE(ModifierLibelleCorrectionTableau, "ATableauMaquettes", "ALibelleCorrection", "AOption"),
    ZV_METHODE(ModifierLibelleMoyenneCorrigeeTableau, "ATableauMaquettes", "ALibelleMoyenneCorrigee", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageServiceEtMoyenneTableau, "ATableauMaquettes", "AOptionsAffichageServiceEtMoyenne", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageServiceEtMoyenneTableau, "ATableauMaquettes", "AOptionsAffichageServiceEtMoyenne", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageQuelsServicesTableau, "ATableauMaquettes", "AOptionsAffichageQuelsServices", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageQuelsServicesTableau, "ATableauMaquettes", "AOptionsAffichageQuelsServices", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageQuelsSousServicesTableau, "ATableauMaquettes", "AOptionsAffichageQuelsSousServices", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageQuelsSousServicesTableau, "ATableauMaquettes", "AOptionsAffichageQuelsSousServices", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageVieScolaireTableau, "ATableauMaquettes", "AOptionsAffichageVieScolaire", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageVieScolaireTableau, "ATableauMaquettes", "AOptionsAffichageVieScolaire", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageAppreciationTableau, "ATableauMaquettes", "AOptionsAffichageAppreciation", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageAppreciationTableau, "ATableauMaquettes", "AOptionsAffichageAppreciation", "AOption"),
    ZV_METHODE(ModifierAvecSignataireTableau, "ATableauMaquettes", "AAvecSignataire", "AOption"),
    ZV_METHODE(ModifierNomSignataireTableau, "ATableauMaquettes", "ANomSignataire", "AOption"),
    ZV_METHODE(ModifierNumeroSignatureTableau, "ATableauMaquettes", "ANumeroSignature", "AOption"))

class TRelaisServiceMaquetteBulletin : public TRelaisServiceInvocable<IServiceMaquetteBulletin> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCree); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionOperationTableau AOption) override { return Relayer<1>(ATableauMaquettes, AOption); }
    void ModifierLibelle(uint32_t ANumeroMaquetteBulletin, const QString& ALibelle) override { Relayer<2>(ANumeroMaquetteBulletin, ALibelle); }
    void ModifierEstParDefaut(uint32_t ANumeroMaquetteBulletin) override { Relayer<3>(ANumeroMaquetteBulletin); }
    Ref<IResultat> ModifierTitreTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ATitre, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauMaquettes, ATitre, AOption); }
    Ref<IResultat> ModifierOptionEnteteEtablissementTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauMaquettes, AOptionEnteteEtablissement, AOption); }
    Ref<IResultat> ModifierNomEnteteTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomEntete, TypeOptionOperationTableau AOption) override { return Relayer<6>(ATableauMaquettes, ANomEntete, AOption); }
    Ref<IResultat> ModifierNumeroEnteteTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauMaquettes, ANumeroEntete, AOption); }
    Ref<IResultat> AjouterOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauMaquettes, AOptionsAffichageEleve, AOption); }
    Ref<IResultat> EnleverOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauMaquettes, AOptionsAffichageEleve, AOption); }
    Ref<IResultat> AjouterOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauMaquettes, AOptionsAffichageDestinataire, AOption); }
    Ref<IResultat> EnleverOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) override { return Relayer<11>(ATableauMaquettes, AOptionsAffichageDestinataire, AOption); }
    Ref<IResultat> AjouterOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) override { return Relayer<12>(ATableauMaquettes, AOptionsAffichageMentionParticuliere, AOption); }
    Ref<IResultat> EnleverOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauMaquettes, AOptionsAffichageMentionParticuliere, AOption); }
    Ref<IResultat> ModifierLibelleMentionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMention, TypeOptionOperationTableau AOption) override { return Relayer<14>(ATableauMaquettes, ALibelleMention, AOption); }
    Ref<IResultat> ModifierLibelleAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleAppreciation, TypeOptionOperationTableau AOption) override { return Relayer<15>(ATableauMaquettes, ALibelleAppreciation, AOption); }
    Ref<IResultat> ModifierLibelleCorrectionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleCorrection, TypeOptionOperationTableau AOption) override { return Relayer<16>(ATableauMaquettes, ALibelleCorrection, AOption); }
    Ref<IResultat> ModifierLibelleMoyenneCorrigeeTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMoyenneCorrigee, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauMaquettes, ALibelleMoyenneCorrigee, AOption); }
    Ref<IResultat> AjouterOptionsAffichageServiceEtMoyenneTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptionsAffichageServiceEtMoyenne, TypeOptionOperationTableau AOption) override { return Relayer<18>(ATableauMaquettes, AOptionsAffichageServiceEtMoyenne, AOption); }
    Ref<IResultat> EnleverOptionsAffichageServiceEtMoyenneTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptionsAffichageServiceEtMoyenne, TypeOptionOperationTableau AOption) override { return Relayer<19>(ATableauMaquettes, AOptionsAffichageServiceEtMoyenne, AOption); }
    Ref<IResultat> AjouterOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) override { return Relayer<20>(ATableauMaquettes, AOptionsAffichageQuelsServices, AOption); }
    Ref<IResultat> EnleverOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) override { return Relayer<21>(ATableauMaquettes, AOptionsAffichageQuelsServices, AOption); }
    Ref<IResultat> AjouterOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) override { return Relayer<22>(ATableauMaquettes, AOptionsAffichageQuelsSousServices, AOption); }
    Ref<IResultat> EnleverOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) override { return Relayer<23>(ATableauMaquettes, AOptionsAffichageQuelsSousServices, AOption); }
    Ref<IResultat> AjouterOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) override { return Relayer<24>(ATableauMaquettes, AOptionsAffichageVieScolaire, AOption); }
    Ref<IResultat> EnleverOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) override { return Relayer<25>(ATableauMaquettes, AOptionsAffichageVieScolaire, AOption); }
    Ref<IResultat> AjouterOptionsAffichageAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAppreciationPourBulletin& AOptionsAffichageAppreciation, TypeOptionOperationTableau AOption) override { return Relayer<26>(ATableauMaquettes, AOptionsAffichageAppreciation, AOption); }
    Ref<IResultat> EnleverOptionsAffichageAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAppreciationPourBulletin& AOptionsAffichageAppreciation, TypeOptionOperationTableau AOption) override { return Relayer<27>(ATableauMaquettes, AOptionsAffichageAppreciation, AOption); }
    Ref<IResultat> ModifierAvecSignataireTableau(std::span<const uint32_t> ATableauMaquettes, bool AAvecSignataire, TypeOptionOperationTableau AOption) override { return Relayer<28>(ATableauMaquettes, AAvecSignataire, AOption); }
    Ref<IResultat> ModifierNomSignataireTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomSignataire, TypeOptionOperationTableau AOption) override { return Relayer<29>(ATableauMaquettes, ANomSignataire, AOption); }
    Ref<IResultat> ModifierNumeroSignatureTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroSignature, TypeOptionOperationTableau AOption) override { return Relayer<30>(ATableauMaquettes, ANumeroSignature, AOption); }
};

class IServiceMaquetteReleve : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{39E2F2C1-6FDE-403E-9E29-14C2883B0075}");
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroMaquetteReleve, const QString& ALibelle) = 0;
    virtual void ModifierEstParDefaut(uint32_t ANumeroMaquetteReleve) = 0;
    virtual Ref<IResultat> ModifierTitreTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ATitre, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierOptionEnteteEtablissementTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNomEnteteTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomEntete, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNumeroEnteteTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierLibelleMentionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMention, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageDevoirsTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionDevoirsPourReleve& AOptionsAffichageDevoirs, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageDevoirsTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionDevoirsPourReleve& AOptionsAffichageDevoirs, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> AjouterOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EnleverOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierAvecSignataireTableau(std::span<const uint32_t> ATableauMaquettes, bool AAvecSignataire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNomSignataireTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomSignataire, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierNumeroSignatureTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroSignature, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMaquetteReleve,
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(SupprimerTableau, "ATableauMaquettes", "AOption"),
    ZV_METHODE(ModifierLibelle, "ANumeroMaquetteReleve", "ALibelle"),
    ZV_METHODE(ModifierEstParDefaut, "ANumeroMaquetteReleve"),
    ZV_METHODE(ModifierTitreTableau, "ATableauMaquettes", "ATitre", "AOption"),
    ZV_METHODE(ModifierOptionEnteteEtablissementTableau, "ATableauMaquettes", "AOptionEnteteEtablissement", "AOption"),
    ZV_METHODE(ModifierNomEnteteTableau, "ATableauMaquettes", "ANomEntete", "AOption"),
    ZV_METHODE(ModifierNumeroEnteteTableau, "ATableauMaquettes", "ANumeroEntete", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageEleveTableau, "ATableauMaquettes", "AOptionsAffichageEleve", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageEleveTableau, "ATableauMaquettes", "AOptionsAffichageEleve", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageDestinataireTableau, "ATableauMaquettes", "AOptionsAffichageDestinataire", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageDestinataireTableau, "ATableauMaquettes", "AOptionsAffichageDestinataire", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageMentionParticuliereTableau, "ATableauMaquettes", "AOptionsAffichageMentionParticuliere", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageMentionParticuliereTableau, "ATableauMaquettes", "AOptionsAffichageMentionParticuliere", "AOption"),
    ZV_METHODE(ModifierLibelleMentionTableau, "ATableauMaquettes", "ALibelleMention", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageDevoirsTableau, "ATableauMaquettes", "AOptionsAffichageDevoirs", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageDevoirsTableau, "ATableauMaquettes", "AOptionsAffichageDevoirs", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageQuelsServicesTableau, "ATableauMaquettes", "AOptionsAffichageQuelsServices", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageQuelsServicesTableau, "ATableauMaquettes", "AOptionsAffichageQuelsServices", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageQuelsSousServicesTableau, "ATableauMaquettes", "AOptionsAffichageQuelsSousServices", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageQuelsSousServicesTableau, "ATableauMaquettes", "AOptionsAffichageQuelsSousServices", "AOption"),
    ZV_METHODE(AjouterOptionsAffichageVieScolaireTableau, "ATableauMaquettes", "AOptionsAffichageVieScolaire", "AOption"),
    ZV_METHODE(EnleverOptionsAffichageVieScolaireTableau, "ATableauMaquettes", "AOptionsAffichageVieScolaire", "AOption"),
    ZV_METHODE(ModifierAvecSignataireTableau, "ATableauMaquettes", "AAvecSignataire", "AOption"),
    ZV_METHODE(ModifierNomSignataireTableau, "ATableauMaquettes", "ANomSignataire", "AOption"),
    ZV_METHODE(ModifierNumeroSignatureTableau, "ATableauMaquettes", "ANumeroSignature", "AOption"))

class TRelaisServiceMaquetteReleve : public TRelaisServiceInvocable<IServiceMaquetteReleve> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCree); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionOperationTableau AOption) override { return Relayer<1>(ATableauMaquettes, AOption); }
    void ModifierLibelle(uint32_t ANumeroMaquetteReleve, const QString& ALibelle) override { Relayer<2>(ANumeroMaquetteReleve, ALibelle); }
    void ModifierEstParDefaut(uint32_t ANumeroMaquetteReleve) override { Relayer<3>(ANumeroMaquetteReleve); }
    Ref<IResultat> ModifierTitreTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ATitre, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauMaquettes, ATitre, AOption); }
    Ref<IResultat> ModifierOptionEnteteEtablissementTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauMaquettes, AOptionEnteteEtablissement, AOption); }
    Ref<IResultat> ModifierNomEnteteTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomEntete, TypeOptionOperationTableau AOption) override { return Relayer<6>(ATableauMaquettes, ANomEntete, AOption); }
    Ref<IResultat> ModifierNumeroEnteteTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauMaquettes, ANumeroEntete, AOption); }
    Ref<IResultat> AjouterOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauMaquettes, AOptionsAffichageEleve, AOption); }
    Ref<IResultat> EnleverOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauMaquettes, AOptionsAffichageEleve, AOption); }
    Ref<IResultat> AjouterOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauMaquettes, AOptionsAffichageDestinataire, AOption); }
    Ref<IResultat> EnleverOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) override { return Relayer<11>(ATableauMaquettes, AOptionsAffichageDestinataire, AOption); }
    Ref<IResultat> AjouterOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) override { return Relayer<12>(ATableauMaquettes, AOptionsAffichageMentionParticuliere, AOption); }
    Ref<IResultat> EnleverOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauMaquettes, AOptionsAffichageMentionParticuliere, AOption); }
    Ref<IResultat> ModifierLibelleMentionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMention, TypeOptionOperationTableau AOption) override { return Relayer<14>(ATableauMaquettes, ALibelleMention, AOption); }
    Ref<IResultat> AjouterOptionsAffichageDevoirsTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionDevoirsPourReleve& AOptionsAffichageDevoirs, TypeOptionOperationTableau AOption) override { return Relayer<15>(ATableauMaquettes, AOptionsAffichageDevoirs, AOption); }
    Ref<IResultat> EnleverOptionsAffichageDevoirsTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionDevoirsPourReleve& AOptionsAffichageDevoirs, TypeOptionOperationTableau AOption) override { return Relayer<16>(ATableauMaquettes, AOptionsAffichageDevoirs, AOption); }
    Ref<IResultat> AjouterOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauMaquettes, AOptionsAffichageQuelsServices, AOption); }
    Ref<IResultat> EnleverOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) override { return Relayer<18>(ATableauMaquettes, AOptionsAffichageQuelsServices, AOption); }
    Ref<IResultat> AjouterOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) override { return Relayer<19>(ATableauMaquettes, AOptionsAffichageQuelsSousServices, AOption); }
    Ref<IResultat> EnleverOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) override { return Relayer<20>(ATableauMaquettes, AOptionsAffichageQuelsSousServices, AOption); }
    Ref<IResultat> AjouterOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) override { return Relayer<21>(ATableauMaquettes, AOptionsAffichageVieScolaire, AOption); }
    Ref<IResultat> EnleverOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) override { return Relayer<22>(ATableauMaquettes, AOptionsAffichageVieScolaire, AOption); }
    Ref<IResultat> ModifierAvecSignataireTableau(std::span<const uint32_t> ATableauMaquettes, bool AAvecSignataire, TypeOptionOperationTableau AOption) override { return Relayer<23>(ATableauMaquettes, AAvecSignataire, AOption); }
    Ref<IResultat> ModifierNomSignataireTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomSignataire, TypeOptionOperationTableau AOption) override { return Relayer<24>(ATableauMaquettes, ANomSignataire, AOption); }
    Ref<IResultat> ModifierNumeroSignatureTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroSignature, TypeOptionOperationTableau AOption) override { return Relayer<25>(ATableauMaquettes, ANumeroSignature, AOption); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesMaquettes();

} // namespace zv
