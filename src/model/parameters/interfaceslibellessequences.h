#pragma once
// The sequence-label service's interface, in slot order: the label and the four visibility flags
// of each hour of the sequence grid.

#include "foundation/invocation/serviceinvocable.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceLibelleSequence : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4FB448FB-AAF4-4A49-ABE8-7E3982DAEB48}");
    virtual void ModifierLibelle(int32_t ASequence, const QString& ALibelle) = 0;
    virtual void ModifierVisibleEcranQrx(int32_t ASequence, bool AVisible) = 0;
    virtual void ModifierVisibleImpressionQrx(int32_t ASequence, bool AVisible) = 0;
    virtual void ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) = 0;
    virtual void ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) = 0;
    virtual void ModifierTableauLibelle(std::span<const int32_t> ATableauSequence, std::span<const QString> ATableauLibelle) = 0;
    virtual void ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) = 0;
    virtual void ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) = 0;
    virtual void ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) = 0;
    virtual void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLibelleSequence,
    ZV_METHODE(ModifierLibelle, "ASequence", "ALibelle"),
    ZV_METHODE(ModifierVisibleEcranQrx, "ASequence", "AVisible"),
    ZV_METHODE(ModifierVisibleImpressionQrx, "ASequence", "AVisible"),
    ZV_METHODE(ModifierVisibleEcranPlanning, "ASequence", "AVisible"),
    ZV_METHODE(ModifierVisibleImpressionPlanning, "ASequence", "AVisible"),
    ZV_METHODE(ModifierTableauLibelle, "ATableauSequence", "ATableauLibelle"),
    ZV_METHODE(ModifierTableauVisibleEcranQrx, "ATableauSequence", "ATableauVisibles"),
    ZV_METHODE(ModifierTableauVisibleImpressionQrx, "ATableauSequence", "ATableauVisibles"),
    ZV_METHODE(ModifierTableauVisibleEcranPlanning, "ATableauSequence", "ATableauVisibles"),
    ZV_METHODE(ModifierTableauVisibleImpressionPlanning, "ATableauSequence", "ATableauVisibles"))

class TRelaisServiceLibelleSequence : public TRelaisServiceInvocable<IServiceLibelleSequence> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierLibelle(int32_t ASequence, const QString& ALibelle) override { Relayer<0>(ASequence, ALibelle); }
    void ModifierVisibleEcranQrx(int32_t ASequence, bool AVisible) override { Relayer<1>(ASequence, AVisible); }
    void ModifierVisibleImpressionQrx(int32_t ASequence, bool AVisible) override { Relayer<2>(ASequence, AVisible); }
    void ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) override { Relayer<3>(ASequence, AVisible); }
    void ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) override { Relayer<4>(ASequence, AVisible); }
    void ModifierTableauLibelle(std::span<const int32_t> ATableauSequence, std::span<const QString> ATableauLibelle) override { Relayer<5>(ATableauSequence, ATableauLibelle); }
    void ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override { Relayer<6>(ATableauSequence, ATableauVisibles); }
    void ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override { Relayer<7>(ATableauSequence, ATableauVisibles); }
    void ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override { Relayer<8>(ATableauSequence, ATableauVisibles); }
    void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override { Relayer<9>(ATableauSequence, ATableauVisibles); }
};

// The subscribers of the base's label changes (the grids), called through the base's multicast
// invokers after a label is written.
class INotifieurModificationParametreBaseLibelle : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{15B9574A-B549-468D-9FE1-D360B459C440}");
    virtual void ApresModificationParametreBaseLibelle() = 0;
};
ZV_SERVICE_INVOCABLE(INotifieurModificationParametreBaseLibelle, ZV_METHODE(ApresModificationParametreBaseLibelle))

class TRelaisNotifieurModificationParametreBaseLibelle
    : public TRelaisServiceInvocable<INotifieurModificationParametreBaseLibelle> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ApresModificationParametreBaseLibelle() override { Relayer<0>(); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesLibellesSequences();

} // namespace zv
