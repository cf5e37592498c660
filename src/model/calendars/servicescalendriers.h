#pragma once
// The calendar and period services' interfaces, in slot order, and the least services the initial
// records and converters of the calendars go through: checked changes, each in a transaction of
// its table, the other operations refused until the service layer's own services take the
// interfaces over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"
#include "foundation/arrays/dynarray.h"
#include "model/calendars/calendriers.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TXiCalendrier;
class TXiPeriode;

class IServiceCalendrier : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{62BE2A43-1FE8-4318-AA38-0DF373B03E58}");
    virtual void Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCalendrier, TCardinalDynArray& ATableauCalendrierDupliques, TypeOptionOperationTableau AOption) = 0;
    virtual void Modifier(uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) = 0;
    virtual Ref<IResultat> ModifierParDefaut(uint32_t ANumeroCalendrier) = 0;
    virtual Ref<IResultat> ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire) = 0;
    virtual Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauCalendriers, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroCalendrier) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCalendriers, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceCalendrier,
    ZV_METHODE(Creer, "ALibelle", "ANumeroModele", "AEstParDefaut", Sortant("ANumeroCree")),
    ZV_METHODE(DupliquerTableau, "ATableauCalendrier", Sortant("ATableauCalendrierDupliques"), "AOption"),
    ZV_METHODE(Modifier, "ANumeroCalendrier", "ACalendrier"),
    ZV_METHODE(ModifierLibelle, "ANumeroCalendrier", "ALibelle"),
    ZV_METHODE(ModifierParDefaut, "ANumeroCalendrier"),
    ZV_METHODE(ModifierProprietaire, "ANumeroCalendrier", "ANumeroProprietaire"),
    ZV_METHODE(ModifierProprietaireTableau, "ATableauCalendriers", "ANumeroProprietaire", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroCalendrier"),
    ZV_METHODE(SupprimerTableau, "ATableauCalendriers", "AOption"))

class TRelaisServiceCalendrier : public TRelaisServiceInvocable<IServiceCalendrier> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroModele, AEstParDefaut, ANumeroCree); }
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCalendrier, TCardinalDynArray& ATableauCalendrierDupliques, TypeOptionOperationTableau AOption) override { return Relayer<1>(ATableauCalendrier, ATableauCalendrierDupliques, AOption); }
    void Modifier(uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier) override { Relayer<2>(ANumeroCalendrier, ACalendrier); }
    void ModifierLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) override { Relayer<3>(ANumeroCalendrier, ALibelle); }
    Ref<IResultat> ModifierParDefaut(uint32_t ANumeroCalendrier) override { return Relayer<4>(ANumeroCalendrier); }
    Ref<IResultat> ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire) override { return Relayer<5>(ANumeroCalendrier, ANumeroProprietaire); }
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauCalendriers, uint32_t ANumeroProprietaire, TypeOptionOperationTableau AOption) override { return Relayer<6>(ATableauCalendriers, ANumeroProprietaire, AOption); }
    void Supprimer(uint32_t ANumeroCalendrier) override { Relayer<7>(ANumeroCalendrier); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCalendriers, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauCalendriers, AOption); }
};

class IServicePeriode : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B7E24C19-3F6A-4D82-9E05-C1A7D3F84B26}");
    virtual void Creer(const QString& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine, uint32_t AOrdre, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroPeriode, const QString& ALibelle) = 0;
    virtual void ModifierDomaine(uint32_t ANumeroPeriode, const TypeDomaine& ADomaine) = 0;
    virtual void ModifierOrdre(uint32_t ANumeroPeriode, uint32_t AOrdre) = 0;
    virtual void ModifierCouleur(uint32_t ANumeroPeriode, int32_t ACouleur) = 0;
    virtual Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauPeriodes, int32_t ACouleur, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroPeriode) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPeriodes, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePeriode,
    ZV_METHODE(Creer, "ALibelle", "ANumeroCalendrier", "ADomaine", "AOrdre", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroPeriode", "ALibelle"),
    ZV_METHODE(ModifierDomaine, "ANumeroPeriode", "ADomaine"),
    ZV_METHODE(ModifierOrdre, "ANumeroPeriode", "AOrdre"),
    ZV_METHODE(ModifierCouleur, "ANumeroPeriode", "ACouleur"),
    ZV_METHODE(ModifierCouleurTableau, "ATableauPeriodes", "ACouleur", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroPeriode"),
    ZV_METHODE(SupprimerTableau, "ATableauPeriodes", "AOption"))

class TRelaisServicePeriode : public TRelaisServiceInvocable<IServicePeriode> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine, uint32_t AOrdre, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCalendrier, ADomaine, AOrdre, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroPeriode, const QString& ALibelle) override { Relayer<1>(ANumeroPeriode, ALibelle); }
    void ModifierDomaine(uint32_t ANumeroPeriode, const TypeDomaine& ADomaine) override { Relayer<2>(ANumeroPeriode, ADomaine); }
    void ModifierOrdre(uint32_t ANumeroPeriode, uint32_t AOrdre) override { Relayer<3>(ANumeroPeriode, AOrdre); }
    void ModifierCouleur(uint32_t ANumeroPeriode, int32_t ACouleur) override { Relayer<4>(ANumeroPeriode, ACouleur); }
    Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t> ATableauPeriodes, int32_t ACouleur, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauPeriodes, ACouleur, AOption); }
    void Supprimer(uint32_t ANumeroPeriode) override { Relayer<6>(ANumeroPeriode); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPeriodes, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauPeriodes, AOption); }
};

Ref<IServiceCalendrier> CreerServiceCalendrier(TXiCalendrier* AXi);
Ref<IServicePeriode> CreerServicePeriode(TXiPeriode* AXi);

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesCalendriers();

} // namespace zv
