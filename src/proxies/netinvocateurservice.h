#pragma once
// The service invoker of a peer's proxies: their calls go to the interlocutor, addressed to the
// peer's proxy list by its network identifier, with this side's annex data.

#include "foundation/core/objetinterfacable.h"
#include "records/database/listeproxiesservicesinvocables.h"

namespace zv {

class IInterlocuteur;

class TNetInvocateurService : public TImplemente<TObjetInterfacable, IInvocateurService> {
    ZV_CLASSE(TNetInvocateurService, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TNetInvocateurService(IInterlocuteur* AInterlocuteur, uint32_t ATypeDeClient, const TGUID& AIdentifiantReseau);
    ~TNetInvocateurService() override;

    // The interlocutor's InvoquerService with the annex manager's bytes (none without one) and
    // the extra authorisations OR-ed with AAutorisationsSpeciales.
    void Invoquer(const TGUID& AGuidService, int32_t AIndiceMethode, QByteArray& ARequete, uint32_t AAutorisationsSpeciales,
                  bool AAsynchronePossible, QByteArray& AReponse) override;
    uint32_t GetTypeDeClient() override { return FTypeDeClient; }
    uint32_t GetAutorisations() override { return FAutorisations; }
    void SetAutorisations(uint32_t AAutorisations) override { FAutorisations = AAutorisations; }
    // The interlocutor's.
    Ref<IContexteSerialisation> GetContexteSerialisation() override;
    Ref<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override;
    void SetGestionDonneesAnnexes(IGestionDonneesAnnexes* AGestion) override;

    const TGUID& GetIdentifiantReseau() const noexcept { return FIdentifiantReseau; }

private:
    Ref<IInterlocuteur> FInterlocuteur;
    TGUID FIdentifiantReseau;
    uint32_t FTypeDeClient;
    uint32_t FAutorisations = 0;
    Ref<IGestionDonneesAnnexes> FGestionDonneesAnnexes;
};

} // namespace zv
