#pragma once
// The wait box shown while a timed job holds the user-interface thread ("Sauvegarde en cours").
// The desktop registers its box in the dictionary of extensions; without one nothing is shown.

#include "foundation/core/interface.h"

#include <QtCore/QString>

namespace zv {

class IBoiteAttente : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{FAFBDD75-DE0D-4539-BF82-F060A066EFF9}");
    // Shows ATexte when a window of the program is active, remembering that window.
    virtual void Afficher(const QString& ATexte) = 0;
    // Hides the box and gives the activation back to the window remembered.
    virtual void Masquer() = 0;
};

} // namespace zv
