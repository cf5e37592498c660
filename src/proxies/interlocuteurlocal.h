#pragma once
// Local interlocutors: in the standalone edition every call stays in the process, so an
// interlocutor hands a call straight to the proxy lists it knows, on the caller's thread, before
// the caller goes on. The standalone start-up registers four of them (RecenserInterlocuteursLocaux).

#include "foundation/errors/resultat.h"
#include "proxies/interlocuteur.h"

namespace zv {

class IGestionnaireInterlocuteurs;
class TOrdreReseau;

class IComportementSynchrone : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{BEB10497-CC58-4C35-B593-54EE0FB1E861}");
    // Sends the order with the special authorisations and waits for its answer; AResultat the
    // result, which the order keeps too.
    virtual void ExecuterOrdre(TOrdreReseau* AOrdre, uint32_t AAutorisationsSpeciales, Ref<IResultat>& AResultat) = 0;
};

class TInterlocuteurLocal : public TInterlocuteur, public IComportementSynchrone {
    ZV_CLASSE(TInterlocuteurLocal, TInterlocuteur)
public:
    using TInterlocuteur::TInterlocuteur;

    // RecevoirAppel at once; the parameter and annex arrays are emptied. Always synchronous: the
    // asynchronous flag and the authorisations are not used.
    void InvoquerService(const TGUID& AIdentifiantReseau, const TGUID& AGuidService, int32_t AIndiceMethode,
                         QByteArray& ARequete, QByteArray& ADonneesAnnexes, uint32_t AAutorisations, bool AAsynchrone,
                         QByteArray& AReponse) override;
    // Runs the order in process (TOrdreReseau::ExecuterLocalement); the authorisations are not used.
    void ExecuterOrdre(TOrdreReseau* AOrdre, uint32_t AAutorisationsSpeciales, Ref<IResultat>& AResultat) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;
};

// A local interlocutor of client type ATypeDeClient owning AListe and AGestionnaireCS (either may
// be none).
Ref<IInterlocuteur> CreerInterlocuteurLocal(int32_t ATypeDeClient, std::unique_ptr<TListeProxiesServicesInvocables> AListe,
                                           std::unique_ptr<TGestionnaireInvocateursMultiplesCS> AGestionnaireCS);

// The standalone edition's interlocutors, registered in this order: key 1 (client type 1) with
// AListeTests, the list of the test service, as its own list; keys 2, 8 and 4 (client types 2, 8
// and 4) without a list.
void RecenserInterlocuteursLocaux(IGestionnaireInterlocuteurs* AGestionnaire,
                                  std::unique_ptr<TListeProxiesServicesInvocables> AListeTests);

} // namespace zv
