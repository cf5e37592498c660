#pragma once
// Interlocutors: one end of a conversation between two holders of proxy lists. An interlocutor
// sends service calls to its peer (InvoquerService) and dispatches the calls the peer sends to it
// (RecevoirAppel) to the proxy list they name by network identifier: its own list, its
// client/server multicast manager, or a list registered with AjouterListeProxies.
//
// TInterlocuteurDistant puts a call into the bytes of a request and reads the reply, a service's
// exception travelling back as an EExceptionSerialisable:
//
//   request, little-endian                       reply
//   0   16  network identifier of the list        0   4  length L of the payload
//   16  16  service GUID                          4   1  kind: 0 result, 1 exception
//   32  4   method slot                           5   3  zero
//   36  4   length P of the parameters            8   L  payload
//   40  4   length A of the annex data
//   44  P   parameters
//   44+P A  annex data
//
// GUIDs lie in their 16-byte memory form (32-bit, 16-bit, 16-bit, then 8 bytes). The transport
// below (EnvoyerRequete) is the derived class's.
//
// User-interface thread only.

#include "foundation/core/objetinterfacable.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "records/database/listeproxiesservicesinvocables.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>

#include <memory>

namespace zv {

class IContexteSerialisation;

class IInterlocuteur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C9C09F2B-DEB1-4224-B008-D7852952F4A4}");
    virtual Ref<IContexteSerialisation> GetContexteSerialisation() = 0;
    virtual void SetContexteSerialisation(IContexteSerialisation* AContexte) = 0;
    // Its own list and multicast manager (none when it has none).
    virtual TListeProxiesServicesInvocables* GetListeProxies() = 0;
    virtual TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateursCS() = 0;
    virtual int32_t GetTypeDeClient() = 0;
    // Registers the list under its network identifier; none is ignored, an identifier already
    // present raises EListError "Doublons non autorisés".
    virtual void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
    virtual void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) = 0;
    // Sends a call to the peer's list AIdentifiantReseau; the parameter and annex arrays are
    // emptied. AReponse is the reply's payload (empty for an asynchronous call).
    virtual void InvoquerService(const TGUID& AIdentifiantReseau, const TGUID& AGuidService, int32_t AIndiceMethode,
                                 QByteArray& ARequete, QByteArray& ADonneesAnnexes, uint32_t AAutorisations,
                                 bool AAsynchrone, QByteArray& AReponse) = 0;
    // Dispatches a call from the peer; AReponse is the service's reply.
    virtual void RecevoirAppel(const TGUID& AIdentifiantReseau, const TGUID& AGuidService, int32_t AIndiceMethode,
                               const QByteArray& AParametres, const QByteArray& ADonneesAnnexes, QByteArray& AReponse) = 0;
};

class IInterlocuteurDistant : public virtual IInterlocuteur {
public:
    static constexpr TGUID IID = Guid("{C73F2B75-0929-4E3E-B38A-40CE97F995A0}");
    // Carries the request's bytes to the peer; AReponse the raw reply.
    virtual void EnvoyerRequete(QByteArray& ARequete, uint32_t AAutorisations, bool AAsynchrone, QByteArray& AReponse) = 0;
    // A request from the peer: dispatched, and the reply's bytes built. A damaged request raises
    // "La requête provenant du processus distant a un format incorrect"; so does, after the reply
    // is built, a raised exception marked IArretServeurNecessaire.
    virtual void TraiterRequete(QByteArray& ARequete, QByteArray& AReponse) = 0;
};

class TInterlocuteur : public TObjetInterfacable, public virtual IInterlocuteur {
    ZV_CLASSE(TInterlocuteur, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;

    // The network identifiers of the interlocutor's own list and of its multicast manager.
    static constexpr TGUID IdentifiantListePropre = Guid("{1776CAEA-EAFE-41E1-B08C-067413C03608}");
    static constexpr TGUID IdentifiantGestionnaireCS = Guid("{A6EF995D-2D18-41EC-BF0D-D41CB0AF34D3}");

    // The interlocutor owns its list and its manager (either may be none).
    explicit TInterlocuteur(int32_t ATypeDeClient, std::unique_ptr<TListeProxiesServicesInvocables> AListe = {},
                            std::unique_ptr<TGestionnaireInvocateursMultiplesCS> AGestionnaireCS = {});
    ~TInterlocuteur() override;

    Ref<IContexteSerialisation> GetContexteSerialisation() override;
    void SetContexteSerialisation(IContexteSerialisation* AContexte) override;
    TListeProxiesServicesInvocables* GetListeProxies() override { return FListeProxies.get(); }
    TGestionnaireInvocateursMultiplesCS* GetGestionnaireInvocateursCS() override { return FGestionnaireCS.get(); }
    int32_t GetTypeDeClient() override { return FTypeDeClient; }
    void AjouterListeProxies(TListeProxiesServicesInvocables* AListe) override;
    void RetirerListeProxies(TListeProxiesServicesInvocables* AListe) override;
    // The multicast manager for IdentifiantGestionnaireCS, the own list for
    // IdentifiantListePropre, else the list registered under the identifier; none raises
    // "Liste proxies non recensée {GUID}".
    void RecevoirAppel(const TGUID& AIdentifiantReseau, const TGUID& AGuidService, int32_t AIndiceMethode,
                       const QByteArray& AParametres, const QByteArray& ADonneesAnnexes, QByteArray& AReponse) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

    Ref<IContexteSerialisation> FContexte;
    int32_t FTypeDeClient;
    std::unique_ptr<TListeProxiesServicesInvocables> FListeProxies;
    std::unique_ptr<TGestionnaireInvocateursMultiplesCS> FGestionnaireCS;
    QHash<TGUID, TListeProxiesServicesInvocables*> FListes; // not owned
};

class TInterlocuteurDistant : public TInterlocuteur, public virtual IInterlocuteurDistant {
    ZV_CLASSE(TInterlocuteurDistant, TInterlocuteur)
public:
    static constexpr int32_t TailleEnteteRequete = 44;
    static constexpr int32_t TailleEnteteReponse = 8;

    using TInterlocuteur::TInterlocuteur;

    // Builds the request, sends it and, for a synchronous call, checks and unpacks the reply: one
    // shorter than its header, of another kind than 0 or 1, or whose length is not its payload's
    // raises "La réponse du processus distant a un format incorrect"; so does an exception reply
    // that does not hold exactly a serialisable exception. An exception reply raises the
    // exception it holds.
    void InvoquerService(const TGUID& AIdentifiantReseau, const TGUID& AGuidService, int32_t AIndiceMethode,
                         QByteArray& ARequete, QByteArray& ADonneesAnnexes, uint32_t AAutorisations, bool AAsynchrone,
                         QByteArray& AReponse) override;
    void TraiterRequete(QByteArray& ARequete, QByteArray& AReponse) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;
};

} // namespace zv
