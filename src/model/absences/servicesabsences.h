#pragma once
// The absence and cancellation reason services' interfaces, in slot order, and the least services
// the initial records go through: a checked creation in a transaction of the table, the other
// operations refused until the service layer's own services take the interfaces over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"
#include "model/absences/absences.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiMotifAbsence;
class TXiMotifAnnulation;


class IServiceMotifAbsence : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F9FC9432-9D52-4454-9744-8AB4299D2B0E}");
    virtual void CreerSurModele(const TypeMotifAbsence& AMotifAbsence, uint32_t& ANumeroCree) = 0;
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroMotifAbsence, const QString& ALibelle) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroMotifAbsence, int32_t ACouleur) = 0;
    virtual void ModifierTableauCouleur(std::span<const uint32_t> ATableauMotifsAbsence, int32_t ACouleur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierParDefaut(uint32_t ANumeroMotifAbsence) = 0;
    virtual void ModifierStatut(uint32_t ANumeroMotifAbsence, bool AEstJustifie) = 0;
    virtual void ModifierTableauStatut(std::span<const uint32_t> ATableauMotifsAbsence, bool AEstJustifie, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierEstParDefaut(uint32_t ANumeroMotifAbsence, bool AEstParDefaut) = 0;
    virtual void ModifierLettreTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) = 0;
    virtual void ModifierLettreTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) = 0;
    virtual void ModifierSMSTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) = 0;
    virtual void ModifierSMSTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) = 0;
    virtual void Supprimer(uint32_t ANumeroMotifAbsence) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifsAbsence, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMotifAbsence,
    ZV_METHODE(CreerSurModele, "AMotifAbsence", Sortant("ANumeroCree")),
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroMotifAbsence", "ALibelle"),
    ZV_METHODE(ModifierCouleur, "ANumeroMotifAbsence", "ACouleur"),
    ZV_METHODE(ModifierTableauCouleur, "ATableauMotifsAbsence", "ACouleur", "AOption"),
    ZV_METHODE(ModifierParDefaut, "ANumeroMotifAbsence"),
    ZV_METHODE(ModifierStatut, "ANumeroMotifAbsence", "AEstJustifie"),
    ZV_METHODE(ModifierTableauStatut, "ATableauMotifsAbsence", "AEstJustifie", "AOption"),
    ZV_METHODE(ModifierEstParDefaut, "ANumeroMotifAbsence", "AEstParDefaut"),
    ZV_METHODE(ModifierLettreTypeEleve, "ANumeroMotifAbsence", "ANumeroLettreType"),
    ZV_METHODE(ModifierLettreTypeResponsable, "ANumeroMotifAbsence", "ANumeroLettreType"),
    ZV_METHODE(ModifierSMSTypeEleve, "ANumeroMotifAbsence", "ANumeroSMSType"),
    ZV_METHODE(ModifierSMSTypeResponsable, "ANumeroMotifAbsence", "ANumeroSMSType"),
    ZV_METHODE(Supprimer, "ANumeroMotifAbsence"),
    ZV_METHODE(SupprimerTableau, "ATableauMotifsAbsence", "AOption"))

class TRelaisServiceMotifAbsence : public TRelaisServiceInvocable<IServiceMotifAbsence> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(const TypeMotifAbsence& AMotifAbsence, uint32_t& ANumeroCree) override { Relayer<0>(AMotifAbsence, ANumeroCree); }
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<1>(ALibelle, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroMotifAbsence, const QString& ALibelle) override { Relayer<2>(ANumeroMotifAbsence, ALibelle); }
    void ModifierCouleur(uint32_t ANumeroMotifAbsence, int32_t ACouleur) override { Relayer<3>(ANumeroMotifAbsence, ACouleur); }
    void ModifierTableauCouleur(std::span<const uint32_t> ATableauMotifsAbsence, int32_t ACouleur, TypeOptionOperationTableau AOption) override { Relayer<4>(ATableauMotifsAbsence, ACouleur, AOption); }
    Ref<IResultat> ModifierParDefaut(uint32_t ANumeroMotifAbsence) override { return Relayer<5>(ANumeroMotifAbsence); }
    void ModifierStatut(uint32_t ANumeroMotifAbsence, bool AEstJustifie) override { Relayer<6>(ANumeroMotifAbsence, AEstJustifie); }
    void ModifierTableauStatut(std::span<const uint32_t> ATableauMotifsAbsence, bool AEstJustifie, TypeOptionOperationTableau AOption) override { Relayer<7>(ATableauMotifsAbsence, AEstJustifie, AOption); }
    void ModifierEstParDefaut(uint32_t ANumeroMotifAbsence, bool AEstParDefaut) override { Relayer<8>(ANumeroMotifAbsence, AEstParDefaut); }
    void ModifierLettreTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) override { Relayer<9>(ANumeroMotifAbsence, ANumeroLettreType); }
    void ModifierLettreTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroLettreType) override { Relayer<10>(ANumeroMotifAbsence, ANumeroLettreType); }
    void ModifierSMSTypeEleve(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) override { Relayer<11>(ANumeroMotifAbsence, ANumeroSMSType); }
    void ModifierSMSTypeResponsable(uint32_t ANumeroMotifAbsence, uint32_t ANumeroSMSType) override { Relayer<12>(ANumeroMotifAbsence, ANumeroSMSType); }
    void Supprimer(uint32_t ANumeroMotifAbsence) override { Relayer<13>(ANumeroMotifAbsence); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifsAbsence, TypeOptionOperationTableau AOption) override { return Relayer<14>(ATableauMotifsAbsence, AOption); }
};

class IServiceMotifAnnulation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AF5F0E7F-51E5-4B8F-9A39-029713A60BE4}");
    virtual void Creer(const QString& AMotif, bool AEstDefaut, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroMotifAnnulation, const QString& AMotif) = 0;
    virtual void ModifierLibelleProf(uint32_t ANumeroMotifAnnulation, const QString& AMotif) = 0;
    virtual void ModifierLibellePublic(uint32_t ANumeroMotifAnnulation, const QString& AMotif) = 0;
    virtual void ModifierLibelleSalle(uint32_t ANumeroMotifAnnulation, const QString& AMotif) = 0;
    virtual void ModifierCodeProf(uint32_t ANumeroMotifAnnulation, const QString& AMotif) = 0;
    virtual void ModifierCodePublic(uint32_t ANumeroMotifAnnulation, const QString& AMotif) = 0;
    virtual void ModifierCodeSalle(uint32_t ANumeroMotifAnnulation, const QString& AMotif) = 0;
    virtual void ModifierEstDefaut(uint32_t ANumeroMotifAnnulation) = 0;
    virtual void Supprimer(uint32_t ANumeroMotifAnnulation) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifsAnnulation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMotifAnnulation,
    ZV_METHODE(Creer, "AMotif", "AEstDefaut", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroMotifAnnulation", "AMotif"),
    ZV_METHODE(ModifierLibelleProf, "ANumeroMotifAnnulation", "AMotif"),
    ZV_METHODE(ModifierLibellePublic, "ANumeroMotifAnnulation", "AMotif"),
    ZV_METHODE(ModifierLibelleSalle, "ANumeroMotifAnnulation", "AMotif"),
    ZV_METHODE(ModifierCodeProf, "ANumeroMotifAnnulation", "AMotif"),
    ZV_METHODE(ModifierCodePublic, "ANumeroMotifAnnulation", "AMotif"),
    ZV_METHODE(ModifierCodeSalle, "ANumeroMotifAnnulation", "AMotif"),
    ZV_METHODE(ModifierEstDefaut, "ANumeroMotifAnnulation"),
    ZV_METHODE(Supprimer, "ANumeroMotifAnnulation"),
    ZV_METHODE(SupprimerTableau, "ATableauMotifsAnnulation", "AOption"))

class TRelaisServiceMotifAnnulation : public TRelaisServiceInvocable<IServiceMotifAnnulation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& AMotif, bool AEstDefaut, uint32_t& ANumeroCree) override { Relayer<0>(AMotif, AEstDefaut, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroMotifAnnulation, const QString& AMotif) override { Relayer<1>(ANumeroMotifAnnulation, AMotif); }
    void ModifierLibelleProf(uint32_t ANumeroMotifAnnulation, const QString& AMotif) override { Relayer<2>(ANumeroMotifAnnulation, AMotif); }
    void ModifierLibellePublic(uint32_t ANumeroMotifAnnulation, const QString& AMotif) override { Relayer<3>(ANumeroMotifAnnulation, AMotif); }
    void ModifierLibelleSalle(uint32_t ANumeroMotifAnnulation, const QString& AMotif) override { Relayer<4>(ANumeroMotifAnnulation, AMotif); }
    void ModifierCodeProf(uint32_t ANumeroMotifAnnulation, const QString& AMotif) override { Relayer<5>(ANumeroMotifAnnulation, AMotif); }
    void ModifierCodePublic(uint32_t ANumeroMotifAnnulation, const QString& AMotif) override { Relayer<6>(ANumeroMotifAnnulation, AMotif); }
    void ModifierCodeSalle(uint32_t ANumeroMotifAnnulation, const QString& AMotif) override { Relayer<7>(ANumeroMotifAnnulation, AMotif); }
    void ModifierEstDefaut(uint32_t ANumeroMotifAnnulation) override { Relayer<8>(ANumeroMotifAnnulation); }
    void Supprimer(uint32_t ANumeroMotifAnnulation) override { Relayer<9>(ANumeroMotifAnnulation); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifsAnnulation, TypeOptionOperationTableau AOption) override { return Relayer<10>(ATableauMotifsAnnulation, AOption); }
};

Ref<IServiceMotifAbsence> CreerServiceMotifAbsence(TXiMotifAbsence* AXi);
Ref<IServiceMotifAnnulation> CreerServiceMotifAnnulation(TXiMotifAnnulation* AXi);

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesMotifs();

} // namespace zv
