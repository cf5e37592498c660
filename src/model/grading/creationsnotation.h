#pragma once
// The grading-calendar and jury-decision services' interfaces, in slot order, and the least services
// the initial rows and converters of the grading tables go through: checked changes in a
// transaction of the table, the other operations refused until the service layer's own services
// take the interfaces over.

#include "foundation/arrays/dynarray.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiCalendrierNotation;
class TXiDecision;
class TXiPeriodeNotation;

class IServiceCalendrierNotation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E56B4721-89A0-46DC-9DC5-021D3A95DCC6}");
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void CreerArticlesExemples() = 0;
    virtual Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCalendriersNotation, TCardinalDynArray& ATableauCalendriersNotationDupliques, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroCalendrierNotation, const QString& ALibelle) = 0;
    virtual Ref<IResultat> ModifierProprioCalendriers(std::span<const uint32_t> ATableauCalendriersNotation, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> Supprimer(std::span<const uint32_t> ATableauCalendriersNotation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceCalendrierNotation,
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(CreerArticlesExemples),
    ZV_METHODE(DupliquerTableau, "ATableauCalendriersNotation", Sortant("ATableauCalendriersNotationDupliques"), "AOption"),
    ZV_METHODE(ModifierLibelle, "ANumeroCalendrierNotation", "ALibelle"),
    ZV_METHODE(ModifierProprioCalendriers, "ATableauCalendriersNotation", "ANumeroCopieUtilisateur", "AOption"),
    ZV_METHODE(Supprimer, "ATableauCalendriersNotation", "AOption"))

class TRelaisServiceCalendrierNotation : public TRelaisServiceInvocable<IServiceCalendrierNotation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCree); }
    void CreerArticlesExemples() override { Relayer<1>(); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCalendriersNotation, TCardinalDynArray& ATableauCalendriersNotationDupliques, TypeOptionOperationTableau AOption) override { return Relayer<2>(ATableauCalendriersNotation, ATableauCalendriersNotationDupliques, AOption); }
    void ModifierLibelle(uint32_t ANumeroCalendrierNotation, const QString& ALibelle) override { Relayer<3>(ANumeroCalendrierNotation, ALibelle); }
    Ref<IResultat> ModifierProprioCalendriers(std::span<const uint32_t> ATableauCalendriersNotation, uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauCalendriersNotation, ANumeroCopieUtilisateur, AOption); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ATableauCalendriersNotation, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauCalendriersNotation, AOption); }
};

class IServiceDecision : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B27E0C94-3F6D-48A1-9E5C-0D4A8B1F7263}");
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroDecision, const QString& ALibelle) = 0;
    virtual void Supprimer(uint32_t ANumeroDecision) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDecisions, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceDecision,
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroDecision", "ALibelle"),
    ZV_METHODE(Supprimer, "ANumeroDecision"),
    ZV_METHODE(SupprimerTableau, "ATableauDecisions", "AOption"))

class TRelaisServiceDecision : public TRelaisServiceInvocable<IServiceDecision> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroDecision, const QString& ALibelle) override { Relayer<1>(ANumeroDecision, ALibelle); }
    void Supprimer(uint32_t ANumeroDecision) override { Relayer<2>(ANumeroDecision); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauDecisions, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauDecisions, AOption); }
};

Ref<IServiceCalendrierNotation> CreerServiceCalendrierNotation(TXiCalendrierNotation* ACalendriers,
                                                               TXiPeriodeNotation* APeriodes);
Ref<IServiceDecision> CreerServiceDecision(TXiDecision* ADecisions);

// Declares the interface invocable (model initialisation).
void DeclarerServiceCalendrierNotation();

} // namespace zv
