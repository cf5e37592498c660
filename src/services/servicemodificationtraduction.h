#pragma once
// The translation-change service: the only writer of the base's replacements of the program's
// texts (TXiModificationTraduction) and of whether they apply (TParametresModificationTraduction).
// After every change, refused ones aside, it tells the subscribers of
// INotifieurModificationTraduction through the base's multicast invokers, so that open screens
// apply the new texts. A change needs a user connected otherwise than for consultation.

#include "model/documents/interfacesmodificationtraduction.h"
#include "services/servicebase.h"

namespace zv {

class TServiceModificationTraduction : public TImplemente<TServiceZV, IServiceModificationTraduction> {
    ZV_CLASSE(TServiceModificationTraduction, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // Sets the parameter (a new value only is recorded as a change of the base), then notifies;
    // no transaction.
    void ModifierAvecRemplacement(bool AAvecRemplacement) override;
    // In one transaction, for each position in order: a replacement is added, changed, or removed
    // when given empty; a text without record given empty changes nothing. Then notifies and
    // commits; any exception rolls everything back. Arrays of different lengths are refused with
    // EArgumentInvalide before anything is written.
    void ModifierOuAjouterTraductions(std::span<const QString> AValeursDefauts,
                                      std::span<const QString> AValeursModifiees) override;

protected:
    void RecenserProxies() override;

private:
    void Notifier();
};

} // namespace zv
