#pragma once
// The table subscriptions of the caches and trackers that follow a base.

#include "records/database/publisher.h"

#include <initializer_list>

namespace zv {

class TPublisherBaseXi;
class TXiClientServeur_;

struct TAbonnementTable {
    const TXiClientServeur_* FTable;
    TypeCallbackNotification FCallback;
};

// What an absent (nil) table stands for in GererAbonnementsTables.
enum class TypeTableAbsente { ToutesTables, Ignoree };

// Subscribes (AAbonner) or unsubscribes each callback to the generic events of its table. A nil
// table stands for every table unless ATableAbsente says to leave it out.
void GererAbonnementsTables(TPublisherBaseXi& APublisher, bool AAbonner,
                            std::initializer_list<TAbonnementTable> ATables,
                            TypeTableAbsente ATableAbsente = TypeTableAbsente::ToutesTables);

} // namespace zv
