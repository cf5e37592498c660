#pragma once
// The archiving and backup settings services' interfaces, in slot order, and the backup service the
// backup task goes through: one setter per parameter, each taking first whether the standalone
// machine's block is meant, and ModifierParametres, which sets them all in one transaction of the
// database, so that the task that follows them reconfigures itself once they all stand.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "model/parameters/parametressauvegarde.h"

#include <QtCore/QString>

namespace zv {

class TBaseXiZV;

class IServiceArchivage : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5E0AB7A1-312A-4808-9ECB-01CEA4F03E4A}");
    virtual void ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) = 0;
    virtual void ModifierOptionsArchivage(bool AMonoposte, TypeOptionsArchivage AOptionsArchivage) = 0;
    virtual void ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) = 0;
    virtual void ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) = 0;
    virtual void ModifierRepertoireArchivage(bool AMonoposte, const QString& ARepertoireArchivage) = 0;
    virtual void ModifierDateProchainArchivage(bool AMonoposte, TDateTime ADateProchainArchivage) = 0;
    virtual void ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) = 0;
    virtual void ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) = 0;
    virtual void ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) = 0;
    virtual void ModifierParametres(bool AMonoposte, bool AArchivageActif, TypeOptionsArchivage AOptionsArchivage, TDateTime AHeureArchivage, int32_t ANombreArchivesMax, const QString& ARepertoireArchivage, TDateTime ADateProchainArchivage, bool AAvecPhoto, bool AAvecDocJoint, bool AAvecLettreType) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceArchivage,
    ZV_METHODE(ModifierArchivageActif, "AMonoposte", "AArchivageActif"),
    ZV_METHODE(ModifierOptionsArchivage, "AMonoposte", "AOptionsArchivage"),
    ZV_METHODE(ModifierHeureArchivage, "AMonoposte", "AHeureArchivage"),
    ZV_METHODE(ModifierNombreArchivesMax, "AMonoposte", "ANombreArchivesMax"),
    ZV_METHODE(ModifierRepertoireArchivage, "AMonoposte", "ARepertoireArchivage"),
    ZV_METHODE(ModifierDateProchainArchivage, "AMonoposte", "ADateProchainArchivage"),
    ZV_METHODE(ModifierAvecPhoto, "AMonoposte", "AAvecPhoto"),
    ZV_METHODE(ModifierAvecDocJoint, "AMonoposte", "AAvecDocJoint"),
    ZV_METHODE(ModifierAvecLettreType, "AMonoposte", "AAvecLettreType"),
    ZV_METHODE(ModifierParametres, "AMonoposte", "AArchivageActif", "AOptionsArchivage", "AHeureArchivage", "ANombreArchivesMax", "ARepertoireArchivage", "ADateProchainArchivage", "AAvecPhoto", "AAvecDocJoint", "AAvecLettreType"))

class TRelaisServiceArchivage : public TRelaisServiceInvocable<IServiceArchivage> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) override { Relayer<0>(AMonoposte, AArchivageActif); }
    void ModifierOptionsArchivage(bool AMonoposte, TypeOptionsArchivage AOptionsArchivage) override { Relayer<1>(AMonoposte, AOptionsArchivage); }
    void ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) override { Relayer<2>(AMonoposte, AHeureArchivage); }
    void ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) override { Relayer<3>(AMonoposte, ANombreArchivesMax); }
    void ModifierRepertoireArchivage(bool AMonoposte, const QString& ARepertoireArchivage) override { Relayer<4>(AMonoposte, ARepertoireArchivage); }
    void ModifierDateProchainArchivage(bool AMonoposte, TDateTime ADateProchainArchivage) override { Relayer<5>(AMonoposte, ADateProchainArchivage); }
    void ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) override { Relayer<6>(AMonoposte, AAvecPhoto); }
    void ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) override { Relayer<7>(AMonoposte, AAvecDocJoint); }
    void ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) override { Relayer<8>(AMonoposte, AAvecLettreType); }
    void ModifierParametres(bool AMonoposte, bool AArchivageActif, TypeOptionsArchivage AOptionsArchivage, TDateTime AHeureArchivage, int32_t ANombreArchivesMax, const QString& ARepertoireArchivage, TDateTime ADateProchainArchivage, bool AAvecPhoto, bool AAvecDocJoint, bool AAvecLettreType) override { Relayer<9>(AMonoposte, AArchivageActif, AOptionsArchivage, AHeureArchivage, ANombreArchivesMax, ARepertoireArchivage, ADateProchainArchivage, AAvecPhoto, AAvecDocJoint, AAvecLettreType); }
};

class IServiceSauvegarde : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5B8E2D41-9C7A-4F36-A0E5-D3B1C6F84A27}");
    virtual void ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) = 0;
    virtual void ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) = 0;
    virtual void ModifierRepertoireSauvegarde(bool AMonoposte, const QString& ARepertoireSauvegarde) = 0;
    virtual void ModifierCompteurDerniereSauvegarde(bool AMonoposte, int32_t ACompteurDerniereSauvegarde) = 0;
    virtual void ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) = 0;
    virtual void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde, const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde, TDateTime ADateDerniereSauvegarde) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSauvegarde,
    ZV_METHODE(ModifierSauvegardeActive, "AMonoposte", "ASauvegardeActive"),
    ZV_METHODE(ModifierFrequenceSauvegarde, "AMonoposte", "AFrequenceSauvegarde"),
    ZV_METHODE(ModifierRepertoireSauvegarde, "AMonoposte", "ARepertoireSauvegarde"),
    ZV_METHODE(ModifierCompteurDerniereSauvegarde, "AMonoposte", "ACompteurDerniereSauvegarde"),
    ZV_METHODE(ModifierDateDerniereSauvegarde, "AMonoposte", "ADateDerniereSauvegarde"),
    ZV_METHODE(ModifierParametres, "AMonoposte", "ASauvegardeActive", "AFrequenceSauvegarde", "ARepertoireSauvegarde", "ACompteurDerniereSauvegarde", "ADateDerniereSauvegarde"))

class TRelaisServiceSauvegarde : public TRelaisServiceInvocable<IServiceSauvegarde> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) override { Relayer<0>(AMonoposte, ASauvegardeActive); }
    void ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) override { Relayer<1>(AMonoposte, AFrequenceSauvegarde); }
    void ModifierRepertoireSauvegarde(bool AMonoposte, const QString& ARepertoireSauvegarde) override { Relayer<2>(AMonoposte, ARepertoireSauvegarde); }
    void ModifierCompteurDerniereSauvegarde(bool AMonoposte, int32_t ACompteurDerniereSauvegarde) override { Relayer<3>(AMonoposte, ACompteurDerniereSauvegarde); }
    void ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) override { Relayer<4>(AMonoposte, ADateDerniereSauvegarde); }
    void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde, const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde, TDateTime ADateDerniereSauvegarde) override { Relayer<5>(AMonoposte, ASauvegardeActive, AFrequenceSauvegarde, ARepertoireSauvegarde, ACompteurDerniereSauvegarde, ADateDerniereSauvegarde); }
};

// The backup service of a base without a service layer (the backup task's own, and the tests'):
// the setters write the block without a transaction, ModifierParametres in one transaction of the
// database; nothing without a block.
class TServiceSauvegarde : public TImplemente<TObjetInterfacable, IServiceSauvegarde> {
    ZV_CLASSE(TServiceSauvegarde, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;

    // ABaseXi: not owned.
    explicit TServiceSauvegarde(TBaseXiZV* ABaseXi);

    void ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) override;
    void ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) override;
    void ModifierRepertoireSauvegarde(bool AMonoposte, const QString& ARepertoireSauvegarde) override;
    void ModifierCompteurDerniereSauvegarde(bool AMonoposte, int32_t ACompteurDerniereSauvegarde) override;
    void ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) override;
    // Raises what the transaction raises, and nothing changes then.
    void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                            const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                            TDateTime ADateDerniereSauvegarde) override;

private:
    TParametresSauvegarde* Parametres(bool AMonoposte) const;

    TBaseXiZV* FBaseXi;
};

// Declares the two interfaces invocable with their relays (InitialiserModele calls it).
void DeclarerServicesSauvegarde();

} // namespace zv
