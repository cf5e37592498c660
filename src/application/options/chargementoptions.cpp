#include "application/options/chargementoptions.h"

#include "application/options/optionswrapperdebug.h"
#include "application/options/optionswrapperlibrairies.h"
#include "application/options/optionswrappertest.h"

namespace zv {

void ChargerOptionsAuDemarrage() {
    OptionsDebug() = OptionsLibrairies().debug ? OptionsDebugDeveloppement : OptionsDebugRelease;
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperDebug>();
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperLibrairies>();
    TestOptionsParametrables() = TestOptionsParametrablesConstantes();
    TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperCommunProduits>();
}

} // namespace zv
