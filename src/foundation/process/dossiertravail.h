#pragma once
// The special-folders service (IDossierSpecial), registered in the dictionary of extensions by the
// application. Only the working folder is declared so far, hence the file's name.

#include "foundation/core/interface.h"

#include <QtCore/QString>

namespace zv {

class IDossierSpecial : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{97D44588-E77B-4674-AF7C-41BC63C241CF}");
    // The folder the application chose for its own files, ending with a path separator.
    virtual void DossierTravail(QString& AChemin) = 0;
};

} // namespace zv
