#include "model/base/participantstransaction.h"

#include "records/database/basexi.h"

namespace zv {

void TParticipantsTransactionBase::Definir(TBaseXi& ABase, TypePlaceParticipantTransaction APlace,
                                           TParticipantTransactionBase* AParticipant) {
    auto* participants = ABase.GetObjet<TParticipantsTransactionBase>();
    if (!participants) {
        if (!AParticipant)
            return;
        participants = new TParticipantsTransactionBase;
        ABase.AjouterObjet(participants, true);
    }
    participants->FParticipants[size_t(APlace)] = AParticipant;
}

void TParticipantsTransactionBase::Retirer(TBaseXi& ABase, TypePlaceParticipantTransaction APlace,
                                           TParticipantTransactionBase* AParticipant) {
    auto* participants = ABase.GetObjet<TParticipantsTransactionBase>();
    if (participants && participants->FParticipants[size_t(APlace)] == AParticipant)
        participants->FParticipants[size_t(APlace)] = nullptr;
}

std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> TParticipantsTransactionBase::CreerInfos(TBaseXi& ABase) {
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> infos;
    if (auto* participants = ABase.GetObjet<TParticipantsTransactionBase>())
        for (TParticipantTransactionBase* participant : participants->FParticipants)
            if (participant)
                if (auto info = participant->CreerInfosTransaction())
                    infos.push_back(std::move(info));
    return infos;
}

} // namespace zv
