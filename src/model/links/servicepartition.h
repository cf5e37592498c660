#pragma once
// The partition service's interface, in slot order: creating, duplicating, renaming and deleting
// the partitions of promotions. Array operations take the option last and answer an array result;
// the others raise the service's exception when they refuse.

#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServicePartition : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{11ECA0C8-1FAF-496E-874D-77273ACB5D22}");
    // An empty name gives the promotion its options partition.
    virtual void Creer(const QString& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> CreerPourTableauClasse(const QString& ANom, std::span<const uint32_t> ATableauClasse, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> DupliquerDeLaPromotion(uint32_t ANumeroClasseADupliquer, uint32_t ANumeroClasseDupliquee) = 0;
    virtual void ModifierNom(uint32_t ANumeroPartition, const QString& ANom) = 0;
    virtual Ref<IResultat> ModifierNomTableau(std::span<const uint32_t> ATableauPartitions, const QString& ANom, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPartitions, bool ASurSuppressionPromotion, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePartition,
    ZV_METHODE(Creer, "ANom", "ANumeroClasse", Sortant("ANumeroCree")),
    ZV_METHODE(CreerPourTableauClasse, "ANom", "ATableauClasse", "AOption"),
    ZV_METHODE(DupliquerDeLaPromotion, "ANumeroClasseADupliquer", "ANumeroClasseDupliquee"),
    ZV_METHODE(ModifierNom, "ANumeroPartition", "ANom"),
    ZV_METHODE(ModifierNomTableau, "ATableauPartitions", "ANom", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroPartition", "ASurSuppressionPromotion"),
    ZV_METHODE(SupprimerTableau, "ATableauPartitions", "ASurSuppressionPromotion", "AOption"))

// Declares IServicePartition invocable with its relay (InitialiserModele calls it).
void DeclarerServicePartition();

class TRelaisServicePartition : public TRelaisServiceInvocable<IServicePartition> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t ANumeroClasse, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroClasse, ANumeroCree); }
    Ref<IResultat> CreerPourTableauClasse(const QString& ANom, std::span<const uint32_t> ATableauClasse, TypeOptionOperationTableau AOption) override { return Relayer<1>(ANom, ATableauClasse, AOption); }
    Ref<IResultat> DupliquerDeLaPromotion(uint32_t ANumeroClasseADupliquer, uint32_t ANumeroClasseDupliquee) override { return Relayer<2>(ANumeroClasseADupliquer, ANumeroClasseDupliquee); }
    void ModifierNom(uint32_t ANumeroPartition, const QString& ANom) override { Relayer<3>(ANumeroPartition, ANom); }
    Ref<IResultat> ModifierNomTableau(std::span<const uint32_t> ATableauPartitions, const QString& ANom, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauPartitions, ANom, AOption); }
    void Supprimer(uint32_t ANumeroPartition, bool ASurSuppressionPromotion) override { Relayer<5>(ANumeroPartition, ASurSuppressionPromotion); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPartitions, bool ASurSuppressionPromotion, TypeOptionOperationTableau AOption) override { return Relayer<6>(ATableauPartitions, ASurSuppressionPromotion, AOption); }
};

} // namespace zv
