#pragma once
// What the derived-data caches of a base hang on each of its transactions. The base of the
// standalone edition cannot name the caches, which sit in higher layers: each cache registers as
// the participant of its place, and when a transaction opens the base asks the places in their
// fixed order for the information to append. An empty place gives nothing.

#include "records/transactions/infostransactionsupplementaire.h"

#include <array>
#include <memory>
#include <vector>

namespace zv {

class TBaseXi;

// The places, in the order the transaction is told of its end.
enum class TypePlaceParticipantTransaction : uint8_t { CacheLiens, GestionSeanceDeService, CacheEffectifCalcule };

class TParticipantTransactionBase {
public:
    virtual ~TParticipantTransactionBase() = default;
    // The information of a transaction that opens; the transaction owns it. None: nothing to keep.
    virtual std::unique_ptr<TInfosTransactionSupplementaire> CreerInfosTransaction() = 0;
};

class TParticipantsTransactionBase : public TObject {
    ZV_CLASSE(TParticipantsTransactionBase, TObject)
public:
    // Puts AParticipant (not owned; none empties the place) at its place in ABase's participants,
    // made on first use and owned by the base.
    static void Definir(TBaseXi& ABase, TypePlaceParticipantTransaction APlace, TParticipantTransactionBase* AParticipant);
    // Empties the place when it still holds AParticipant.
    static void Retirer(TBaseXi& ABase, TypePlaceParticipantTransaction APlace, TParticipantTransactionBase* AParticipant);
    // The information of every participant, in place order.
    static std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> CreerInfos(TBaseXi& ABase);

private:
    std::array<TParticipantTransactionBase*, 3> FParticipants{};
};

} // namespace zv
