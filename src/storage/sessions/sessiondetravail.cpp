#include "storage/sessions/sessiondetravail.h"

#include "foundation/invocation/gestionnaireinvocateursmultiples.h"

namespace zv {

TNetSessionDeTravail::TNetSessionDeTravail(TGestionnaireInvocateursMultiples* AInvocateurs,
                                           IControleBase* AControleBase)
    : TImplemente(true), FInvocateurs(AInvocateurs), FControleBase(AControleBase) {}

void TNetSessionDeTravail::Annoncer() {
    if (!FInvocateurs)
        return;
    TSessionDeTravailChangeEvent evenement;
    FInvocateurs->GetInvocateur<TSessionDeTravailChangeEvent>()->GetInvocateur(evenement);
    evenement(this);
}

void TNetSessionDeTravail::SignalerModification() {
    if (FModifiee || !EstSuivie())
        return;
    FModifiee = true;
    Annoncer();
}

void TNetSessionDeTravail::TerminerModifications() {
    if (!FModifiee)
        return;
    FModifiee = false;
    Annoncer();
}

} // namespace zv
