#pragma once
// The interlocutor manager: the application's interlocutors by integer key, registered in the
// extension dictionary at start-up. Screens reach the services of an interlocutor through
// ListeProxiesInterlocuteur.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QList>

#include <utility>

namespace zv {

class IInterlocuteur;
class TListeProxiesServicesInvocables;

class IGestionnaireInterlocuteurs : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
    // Registers the interlocutor under every key; a key already present raises EListError
    // "Doublons non autorisés" and registers none.
    virtual void Ajouter(const QList<int32_t>& AIdentifiants, IInterlocuteur* AInterlocuteur) = 0;
    virtual bool TryGet(int32_t AIdentifiant, Ref<IInterlocuteur>& AInterlocuteur) = 0;
    // Empties each interlocutor's own list and its multicast manager's proxies, then forgets them.
    virtual void Vider() = 0;
    // The keys in registration order.
    virtual QList<int32_t> Identifiants() = 0;
};

class TGestionnaireInterlocuteurs : public TImplemente<TObjetInterfacable, IGestionnaireInterlocuteurs> {
    ZV_CLASSE(TGestionnaireInterlocuteurs, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionnaireInterlocuteurs();
    ~TGestionnaireInterlocuteurs() override;

    void Ajouter(const QList<int32_t>& AIdentifiants, IInterlocuteur* AInterlocuteur) override;
    bool TryGet(int32_t AIdentifiant, Ref<IInterlocuteur>& AInterlocuteur) override;
    void Vider() override;
    QList<int32_t> Identifiants() override;

private:
    // A handful of keys: a list in registration order.
    QList<std::pair<int32_t, Ref<IInterlocuteur>>> FInterlocuteurs;
};

// The own proxy list of the interlocutor under AIdentifiant in the manager registered in the
// extension dictionary; none without a manager or an interlocutor for the key.
TListeProxiesServicesInvocables* ListeProxiesInterlocuteur(int32_t AIdentifiant);

} // namespace zv
