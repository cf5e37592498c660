#include "proxies/interlocuteurlocal.h"

#include "proxies/gestionnaireinterlocuteurs.h"
#include "proxies/ordrereseau.h"

namespace zv {

void TInterlocuteurLocal::InvoquerService(const TGUID& AIdentifiantReseau, const TGUID& AGuidService,
                                          int32_t AIndiceMethode, QByteArray& ARequete, QByteArray& ADonneesAnnexes,
                                          uint32_t, bool, QByteArray& AReponse) {
    const QByteArray parametres = std::exchange(ARequete, {});
    const QByteArray annexes = std::exchange(ADonneesAnnexes, {});
    AReponse.clear();
    RecevoirAppel(AIdentifiantReseau, AGuidService, AIndiceMethode, parametres, annexes, AReponse);
}

void TInterlocuteurLocal::ExecuterOrdre(TOrdreReseau* AOrdre, uint32_t, Ref<IResultat>& AResultat) {
    AOrdre->ExecuterLocalement(AResultat);
}

bool TInterlocuteurLocal::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IComportementSynchrone>(this, AIID, AObjet) || TInterlocuteur::GetInterfaceInterne(AIID, AObjet);
}

Ref<IInterlocuteur> CreerInterlocuteurLocal(int32_t ATypeDeClient, std::unique_ptr<TListeProxiesServicesInvocables> AListe,
                                           std::unique_ptr<TGestionnaireInvocateursMultiplesCS> AGestionnaireCS) {
    return Ref<IInterlocuteur>(Creer<TInterlocuteurLocal>(ATypeDeClient, std::move(AListe), std::move(AGestionnaireCS)).get());
}

void RecenserInterlocuteursLocaux(IGestionnaireInterlocuteurs* AGestionnaire,
                                  std::unique_ptr<TListeProxiesServicesInvocables> AListeTests) {
    AGestionnaire->Ajouter({1}, CreerInterlocuteurLocal(1, std::move(AListeTests), nullptr).get());
    for (const int32_t type : {2, 8, 4})
        AGestionnaire->Ajouter({type}, CreerInterlocuteurLocal(type, nullptr, nullptr).get());
}

} // namespace zv
