#include "proxies/netinvocateurservice.h"

#include "foundation/serialisation/serialisation.h"
#include "proxies/interlocuteur.h"
#include "records/database/gestiondonneesannexes.h"

namespace zv {

TNetInvocateurService::TNetInvocateurService(IInterlocuteur* AInterlocuteur, uint32_t ATypeDeClient,
                                             const TGUID& AIdentifiantReseau)
    : TImplemente(true), FInterlocuteur(AInterlocuteur), FIdentifiantReseau(AIdentifiantReseau),
      FTypeDeClient(ATypeDeClient) {}

TNetInvocateurService::~TNetInvocateurService() = default;

void TNetInvocateurService::Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode, QByteArray& ARequete,
                                     uint32_t AAutorisationsSpeciales, bool AAsynchronePossible, QByteArray& AReponse) {
    QByteArray annexes;
    if (FGestionDonneesAnnexes)
        annexes = FGestionDonneesAnnexes->GetDonneesAnnexes();
    FInterlocuteur->InvoquerService(FIdentifiantReseau, AGuidService, AIndiceMethode, ARequete, annexes,
                                    FAutorisations | AAutorisationsSpeciales, AAsynchronePossible, AReponse);
}

Ref<IContexteSerialisation> TNetInvocateurService::GetContexteSerialisation() {
    return FInterlocuteur->GetContexteSerialisation();
}

Ref<IGestionDonneesAnnexes> TNetInvocateurService::GetGestionDonneesAnnexes() {
    return FGestionDonneesAnnexes;
}

void TNetInvocateurService::SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) {
    FGestionDonneesAnnexes = Ref<IGestionDonneesAnnexes>(AGestion);
}

} // namespace zv
