#pragma once
// The base instantiator of the standalone edition: every base the list of open bases creates is a
// TBaseXiZV with a TSupNetBaseMonoposte, given in this order its error reporter, its compaction
// service, its lock-result handler, its scheduled backups and its recovery copy (every 15 minutes,
// started by the end of its read), then its local service proxies with the external-file service,
// which the base owns and plugs into the database. It opens its
// file read-write, else read-only; in consultation mode read-only only. Its work session follows
// changes outside consultation mode.

#include "model/base/instanciateurbasezv.h"

namespace zv {

class TInstanciateurBaseMonoposte : public TCustomInstanciateurBaseZV {
    ZV_CLASSE(TInstanciateurBaseMonoposte, TCustomInstanciateurBaseZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TInstanciateurBaseMonoposte(bool APublierProxies = false) : TCustomInstanciateurBaseZV(APublierProxies) {}

    // The database has the connected-user manager registered in the dictionary of extensions.
    void Instancier(int32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) override;
    // Creating a file (state 2) or a save-as clone (state 10): GOF_LectureEcriture; in
    // consultation mode GOF_LectureSeule; otherwise GOF_LectureEcriture then GOF_LectureSeule.
    TModeOuvertureFichierDynArray ModesOuverture(TNetBase* ANetBase) override;
    // A TSupSessionDeTravailMonoposte on the base's event invokers.
    Ref<ISessionDeTravail> CreerSessionDeTravail(TNetBase* ANetBase) override;
    // Only for a file written by this application (kind 4).
    bool AvecPatcheurs(TNetBase* ANetBase) override;
};

} // namespace zv
