#pragma once
// The attached-document services' interfaces, in slot order: the documents teachers attach to the
// contents of their teaching programmes, and the reading of a document for another process.

#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceDocumentJointServeur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4AD5B86E-5C35-4792-99A7-886E80C9B405}");
    virtual bool RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable* AStream) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceDocumentJointServeur,
    ZV_METHODE(RecupererDocumentJointClient, "ANumeroDocumentJoint", ParAdresse("AStream")))

class TRelaisServiceDocumentJointServeur : public TRelaisServiceInvocable<IServiceDocumentJointServeur> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    bool RecupererDocumentJointClient(uint32_t ANumeroDocumentJoint, TFluxSerialisable* AStream) override { return Relayer<0>(ANumeroDocumentJoint, AStream); }
};

class IServiceDocumentJoint : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A2AC1F9E-1B5C-40CE-B9F9-353BE222ADEE}");
    virtual void Creer(uint32_t ANumeroProfesseur, const QString& ANom, const QString& APathOriginalSurClient, TFluxSerialisable* AStream, uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroDocumentJoint, const QString& APathOriginalSurClient, TFluxSerialisable* AStream) = 0;
    virtual void ModifierNom(uint32_t ANumeroDocumentJoint, const QString& ANomDocumentJoint) = 0;
    virtual void AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) = 0;
    virtual void EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDocumentJoints, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceDocumentJoint,
    ZV_METHODE(Creer, "ANumeroProfesseur", "ANom", "APathOriginalSurClient", "AStream", "ANumeroProgrammeContenu", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroDocumentJoint", "APathOriginalSurClient", "AStream"),
    ZV_METHODE(ModifierNom, "ANumeroDocumentJoint", "ANomDocumentJoint"),
    ZV_METHODE(AjouterAuProgrammeContenu, "ANumeroDocumentJoint", "ANumeroProgrammeContenu"),
    ZV_METHODE(EnleverAuProgrammeContenu, "ANumeroDocumentJoint", "ANumeroProgrammeContenu"),
    ZV_METHODE(SupprimerTableau, "ATableauDocumentJoints", "AOption"))

class TRelaisServiceDocumentJoint : public TRelaisServiceInvocable<IServiceDocumentJoint> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroProfesseur, const QString& ANom, const QString& APathOriginalSurClient, TFluxSerialisable* AStream, uint32_t ANumeroProgrammeContenu, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroProfesseur, ANom, APathOriginalSurClient, AStream, ANumeroProgrammeContenu, ANumeroCree); }
    void Modifier(uint32_t ANumeroDocumentJoint, const QString& APathOriginalSurClient, TFluxSerialisable* AStream) override { Relayer<1>(ANumeroDocumentJoint, APathOriginalSurClient, AStream); }
    void ModifierNom(uint32_t ANumeroDocumentJoint, const QString& ANomDocumentJoint) override { Relayer<2>(ANumeroDocumentJoint, ANomDocumentJoint); }
    void AjouterAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override { Relayer<3>(ANumeroDocumentJoint, ANumeroProgrammeContenu); }
    void EnleverAuProgrammeContenu(uint32_t ANumeroDocumentJoint, uint32_t ANumeroProgrammeContenu) override { Relayer<4>(ANumeroDocumentJoint, ANumeroProgrammeContenu); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDocumentJoints, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauDocumentJoints, AOption); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesDocumentsJoints();

} // namespace zv
