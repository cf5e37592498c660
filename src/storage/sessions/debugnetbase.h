#pragma once
// The reporter of the errors met while a base is read or written: it keeps the last one, shows it
// when asked to, and with the command-line switch "logerreurbase" appends it to the file the switch
// names.

#include "foundation/errors/resultat.h"

namespace zv {

class IDebugNetBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{71D0B6E4-2A93-4C5F-8E17-A9F3C60D2B58}");
    virtual void SignalerErreur(IResultat* AResultat) = 0;
    // The last error's text, which is then forgotten.
    virtual void GetDerniereErreur(QString& ATexte) = 0;
};

class TDebugNetBase : public TImplemente<TObjetInterfacable, IDebugNetBase> {
    ZV_CLASSE(TDebugNetBase, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TDebugNetBase(bool AAfficherMessage) : TImplemente(true), FAfficherMessage(AAfficherMessage) {}

    void SignalerErreur(IResultat* AResultat) override;
    void GetDerniereErreur(QString& ATexte) override;

    // The message; with sub-results, CR LF CR LF "Détail :" CR LF, then CR LF and each one's message.
    static QString TexteResultat(IResultat* AResultat);

private:
    bool FAfficherMessage;
    QString FDerniereErreur;
};

} // namespace zv
