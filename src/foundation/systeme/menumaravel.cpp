#include "foundation/systeme/menumaravel.h"

#include "foundation/process/optionscommunproduits.h"
#include "platform/cleregistre.h"

namespace zv {

bool TMenuMaravel::EstVisible() {
    if (!OptionsCommunProduits().VerifRegistreMenuMaravel)
        return true;
    const auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_LOCAL_MACHINE,
                                          QStringLiteral("Software\\Maravel\\UsageInterne\\"), false);
    return cle && cle->LireChaine(QStringLiteral("MenuMaravel")) == QStringLiteral("1");
}

} // namespace zv
