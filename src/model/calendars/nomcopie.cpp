#include "model/calendars/nomcopie.h"

#include "foundation/text/conversiontexte.h"

#include <algorithm>

namespace zv {

void TNomCopie::Init(const QString& ANomOrigine, int32_t ATailleMaxi, int32_t ANombreMaxEssai) {
    FNomOrigine = ANomOrigine;
    FTailleMaxi = ATailleMaxi;
    FNombreMaxEssai = ANombreMaxEssai;
    FEssais = 0;
}

bool TNomCopie::ProchainNomDestination(QString& ANom) {
    if (NombreMaximalEssaiAtteint())
        return false;
    ++FEssais;
    const QString suffixe = QStringLiteral(" (%1)").arg(FEssais);
    const qsizetype place = std::max<qsizetype>(0, qsizetype(FTailleMaxi) - suffixe.size());
    ANom = Trim(QStringView(FNomOrigine).left(place)) + suffixe;
    return true;
}

} // namespace zv
