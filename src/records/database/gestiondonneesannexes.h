#pragma once
// The annex data that travel with every call to another process: the caller's manager gives the
// bytes to send, the serving side's manager opens what the call needs from them before the service
// runs and closes it afterwards. The serving side hands its manager to the peers that fetch its
// proxies, so a manager is a serialisable object.

#include "foundation/core/interface.h"
#include "foundation/serialisation/objetserialisable.h"

#include <QtCore/QByteArray>

namespace zv {

class IGestionDonneesAnnexes : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{30018AD4-1F9C-4E9F-861D-4FAC6BBCBC4B}");
    // Caller's side: the bytes to send with a call.
    virtual QByteArray GetDonneesAnnexes() = 0;
    // Serving side: opens what a call with these annex bytes needs; answers the handle that
    // TerminerAppel closes (possibly none).
    virtual Ref<IInterface> DebuterAppel(const QByteArray& ADonneesAnnexes) = 0;
    // Serving side: closes the handle, ASucces telling whether the call returned normally.
    virtual void TerminerAppel(IInterface* AHandle, bool ASucces) = 0;
};

// The family of annex managers: the only classes a caller rebuilds from a peer's reply as one.
class TGestionDonneesAnnexes : public TImplemente<TObjetSerialisable, IGestionDonneesAnnexes> {
    ZV_CLASSE(TGestionDonneesAnnexes, TObjetSerialisable)
public:
    explicit TGestionDonneesAnnexes(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
};

} // namespace zv
