#pragma once
// The subject and course-grouping services' interfaces, in slot order. Array operations take the option last and answer an array result;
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

class IServiceMatiere : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{732C38A1-BD26-4647-B21C-B8E4D4F44771}");
    virtual void Creer(const QString& ACode, const QString& ALibelle, int32_t ACouleur, uint32_t& ANumeroCree) = 0;
    virtual void ModifierChampsImportation(uint32_t ANumeroMatiere, const QString& ACode, const QString& ALibelle, const QString& ALibelleLong, int32_t AMaxHeuresJour, int32_t AMaxHeuresHebdo, const QString& AIdentifiant) = 0;
    virtual void ModifierCode(uint32_t ANumeroMatiere, const QString& ACode) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroMatiere, const QString& ALibelle) = 0;
    virtual void ModifierNomComplet(uint32_t ANumeroMatiere, const QString& ANomComplet) = 0;
    virtual void ModifierIdentifiant(uint32_t ANumeroMatiere, const QString& AIdentifiant) = 0;
    virtual void ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) = 0;
    virtual Ref<IResultat> ModifierMHJDuTableau(std::span<const uint32_t> ATableauMatieres, int32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMHHDuTableau(std::span<const uint32_t> ATableauMatieres, int32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMaxHeuresJour(uint32_t ANumeroMatiere, int32_t AMaxHeuresJour) = 0;
    virtual void ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, int32_t AMaxHeuresHebdo) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroMatiere, int32_t ACouleur) = 0;
    virtual Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauMatieres, int32_t ACouleur, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPublication(uint32_t ANumeroMatiere, bool AEstPublie) = 0;
    virtual Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauMatieres, bool AEstPublie, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable) = 0;
    virtual void ModifierProprio(uint32_t ANumeroMatiere, uint32_t ANumeroCopieUtilisateur) = 0;
    virtual Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauMatieres, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauMatieres, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroMatiere) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMatieres, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMatiere,
    ZV_METHODE(Creer, "ACode", "ALibelle", "ACouleur", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierChampsImportation, "ANumeroMatiere", "ACode", "ALibelle", "ALibelleLong", "AMaxHeuresJour", "AMaxHeuresHebdo", "AIdentifiant"),
    ZV_METHODE(ModifierCode, "ANumeroMatiere", "ACode"),
    ZV_METHODE(ModifierLibelle, "ANumeroMatiere", "ALibelle"),
    ZV_METHODE(ModifierNomComplet, "ANumeroMatiere", "ANomComplet"),
    ZV_METHODE(ModifierIdentifiant, "ANumeroMatiere", "AIdentifiant"),
    ZV_METHODE(ModifierCoeff, "ANumeroMatiere", "ACoeff"),
    ZV_METHODE(ModifierMHJDuTableau, "ATableauMatieres", "AMaxHeuresJour", "AOption"),
    ZV_METHODE(ModifierMHHDuTableau, "ATableauMatieres", "AMaxHeuresHebdo", "AOption"),
    ZV_METHODE(ModifierMaxHeuresJour, "ANumeroMatiere", "AMaxHeuresJour"),
    ZV_METHODE(ModifierMaxHeuresHebdo, "ANumeroMatiere", "AMaxHeuresHebdo"),
    ZV_METHODE(ModifierCouleur, "ANumeroMatiere", "ACouleur"),
    ZV_METHODE(ModifierCouleurTableau, "ATableauMatieres", "ACouleur", "AOption"),
    ZV_METHODE(ModifierPublication, "ANumeroMatiere", "AEstPublie"),
    ZV_METHODE(ModifierPublicationTableau, "ATableauMatieres", "AEstPublie", "AOption"),
    ZV_METHODE(ModifierNonImprimable, "ANumeroMatiere", "ANonImprimable"),
    ZV_METHODE(ModifierProprio, "ANumeroMatiere", "ANumeroCopieUtilisateur"),
    ZV_METHODE(ModifierProprioTableau, "ATableauMatieres", "ANumeroCopieUtilisateur", "AOption"),
    ZV_METHODE(EffacerIdentifiantTableau, "ATableauMatieres", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroMatiere"),
    ZV_METHODE(SupprimerTableau, "ATableauMatieres", "AOption"))

class TRelaisServiceMatiere : public TRelaisServiceInvocable<IServiceMatiere> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ACode, const QString& ALibelle, int32_t ACouleur, uint32_t& ANumeroCree) override { Relayer<0>(ACode, ALibelle, ACouleur, ANumeroCree); }
    void ModifierChampsImportation(uint32_t ANumeroMatiere, const QString& ACode, const QString& ALibelle, const QString& ALibelleLong, int32_t AMaxHeuresJour, int32_t AMaxHeuresHebdo, const QString& AIdentifiant) override { Relayer<1>(ANumeroMatiere, ACode, ALibelle, ALibelleLong, AMaxHeuresJour, AMaxHeuresHebdo, AIdentifiant); }
    void ModifierCode(uint32_t ANumeroMatiere, const QString& ACode) override { Relayer<2>(ANumeroMatiere, ACode); }
    void ModifierLibelle(uint32_t ANumeroMatiere, const QString& ALibelle) override { Relayer<3>(ANumeroMatiere, ALibelle); }
    void ModifierNomComplet(uint32_t ANumeroMatiere, const QString& ANomComplet) override { Relayer<4>(ANumeroMatiere, ANomComplet); }
    void ModifierIdentifiant(uint32_t ANumeroMatiere, const QString& AIdentifiant) override { Relayer<5>(ANumeroMatiere, AIdentifiant); }
    void ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) override { Relayer<6>(ANumeroMatiere, ACoeff); }
    Ref<IResultat> ModifierMHJDuTableau(std::span<const uint32_t> ATableauMatieres, int32_t AMaxHeuresJour, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauMatieres, AMaxHeuresJour, AOption); }
    Ref<IResultat> ModifierMHHDuTableau(std::span<const uint32_t> ATableauMatieres, int32_t AMaxHeuresHebdo, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauMatieres, AMaxHeuresHebdo, AOption); }
    void ModifierMaxHeuresJour(uint32_t ANumeroMatiere, int32_t AMaxHeuresJour) override { Relayer<9>(ANumeroMatiere, AMaxHeuresJour); }
    void ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, int32_t AMaxHeuresHebdo) override { Relayer<10>(ANumeroMatiere, AMaxHeuresHebdo); }
    void ModifierCouleur(uint32_t ANumeroMatiere, int32_t ACouleur) override { Relayer<11>(ANumeroMatiere, ACouleur); }
    Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauMatieres, int32_t ACouleur, TypeOptionOperationTableau AOption) override { return Relayer<12>(ATableauMatieres, ACouleur, AOption); }
    void ModifierPublication(uint32_t ANumeroMatiere, bool AEstPublie) override { Relayer<13>(ANumeroMatiere, AEstPublie); }
    Ref<IResultat> ModifierPublicationTableau(std::span<const uint32_t> ATableauMatieres, bool AEstPublie, TypeOptionOperationTableau AOption) override { return Relayer<14>(ATableauMatieres, AEstPublie, AOption); }
    void ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable) override { Relayer<15>(ANumeroMatiere, ANonImprimable); }
    void ModifierProprio(uint32_t ANumeroMatiere, uint32_t ANumeroCopieUtilisateur) override { Relayer<16>(ANumeroMatiere, ANumeroCopieUtilisateur); }
    Ref<IResultat> ModifierProprioTableau(std::span<const uint32_t> ATableauMatieres, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauMatieres, ANumeroCopieUtilisateur, AOption); }
    Ref<IResultat> EffacerIdentifiantTableau(std::span<const uint32_t> ATableauMatieres, TypeOptionOperationTableau AOption) override { return Relayer<18>(ATableauMatieres, AOption); }
    Ref<IResultat> Supprimer(uint32_t ANumeroMatiere) override { return Relayer<19>(ANumeroMatiere); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMatieres, TypeOptionOperationTableau AOption) override { return Relayer<20>(ATableauMatieres, AOption); }
};

class IServiceRegroupementCours : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A9AA6288-26C4-43BF-BE7E-E79E042BC4C3}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void Supprimer(uint32_t ANumeroRegroupementCours) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRegroupementCours,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(Supprimer, "ANumeroRegroupementCours"))

class TRelaisServiceRegroupementCours : public TRelaisServiceInvocable<IServiceRegroupementCours> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void Supprimer(uint32_t ANumeroRegroupementCours) override { Relayer<1>(ANumeroRegroupementCours); }
};

class IServiceIncompatibiliteMatieres : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{1AE5F865-AC9B-4097-94B8-64C00774C784}");
    virtual void Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) = 0;
    virtual void CreerTableau(std::span<const uint32_t> ATableauMatieres1, std::span<const uint32_t> ATableauMatieres2, TypeOptionOperationTableau AOption) = 0;
    virtual void RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) = 0;
    virtual void Supprimer(uint32_t ANumeroRelationMatieres) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauIncompatibiliteMatieres, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceIncompatibiliteMatieres,
    ZV_METHODE(Creer, "ANumeroMatiere1", "ANumeroMatiere2", Sortant("ANumeroCree")),
    ZV_METHODE(CreerTableau, "ATableauMatieres1", "ATableauMatieres2", "AOption"),
    ZV_METHODE(RendreCompatible, "ANumeroMatiere1", "ANumeroMatiere2"),
    ZV_METHODE(Supprimer, "ANumeroRelationMatieres"),
    ZV_METHODE(SupprimerTableau, "ATableauIncompatibiliteMatieres", "AOption"))

class TRelaisServiceIncompatibiliteMatieres : public TRelaisServiceInvocable<IServiceIncompatibiliteMatieres> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2, uint32_t& ANumeroCree) override { Relayer<0>(ANumeroMatiere1, ANumeroMatiere2, ANumeroCree); }
    void CreerTableau(std::span<const uint32_t> ATableauMatieres1, std::span<const uint32_t> ATableauMatieres2, TypeOptionOperationTableau AOption) override { Relayer<1>(ATableauMatieres1, ATableauMatieres2, AOption); }
    void RendreCompatible(uint32_t ANumeroMatiere1, uint32_t ANumeroMatiere2) override { Relayer<2>(ANumeroMatiere1, ANumeroMatiere2); }
    void Supprimer(uint32_t ANumeroRelationMatieres) override { Relayer<3>(ANumeroRelationMatieres); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauIncompatibiliteMatieres, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauIncompatibiliteMatieres, AOption); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesMatieres();

} // namespace zv
