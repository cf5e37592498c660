#pragma once
// The identity cards the list of backups and archives shows: the card of a base file read from
// its header and parameter blocks alone, and the card of the base inside an archive.

#include "storage/archives/gestionarchives.h"
#include "storage/sessions/instanciateurbase.h"

namespace zv {

class TLecteurCarteIdentiteZV : public TLecteurCarteIdentiteArchives {
    ZV_CLASSE(TLecteurCarteIdentiteZV, TLecteurCarteIdentiteArchives)
public:
    // AInstanciateurBase makes the base that reads a file when no list of open bases is
    // registered (the list's own instantiator serves otherwise).
    explicit TLecteurCarteIdentiteZV(IInstanciateurBase* AInstanciateurBase = nullptr)
        : FInstanciateurBase(AInstanciateurBase) {}

    // Empty when the file cannot be read or holds no card.
    QString TexteCarteFichier(const QString& ANomFichier) override;

private:
    Ref<IInstanciateurBase> FInstanciateurBase;
};

} // namespace zv
