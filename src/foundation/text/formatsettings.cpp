#include "foundation/text/formatsettings.h"

namespace zv {

TFormatSettings& FormatSettings() {
    static TFormatSettings settings;
    return settings;
}

} // namespace zv
