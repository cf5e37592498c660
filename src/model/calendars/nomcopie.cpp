#include "model/calendars/nomcopie.h"

#include "foundation/text/chaineressource.h"
#include "foundation/text/conversiontexte.h"

#include <algorithm>

namespace zv {

ZV_CHAINE_RESSOURCE(SupDuplication_RS_CopieDe, u"Copie");

void TNomCopie::Init(const QString& ANomOrigine, int32_t ATailleMaxi, int32_t ANombreMaxEssai) {
    FNomOrigine = ANomOrigine;
    FNomRepertoire.clear();
    FNomExtension.clear();
    FChaineCopie.clear();
    FTailleMaxi = ATailleMaxi;
    FNombreMaxEssai = ANombreMaxEssai;
    FEssai = 0;
    FFormeNommee = false;
}

void TNomCopie::Init(const QString& ANomOrigine, const QString& ANomLecteurEtRepertoire, const QString& ANomExtension,
                     int32_t ATailleMaxi, int32_t ANombreMaxEssai, bool AUniquementNumero) {
    FNomOrigine = ANomOrigine;
    FNomRepertoire = ANomLecteurEtRepertoire;
    FNomExtension = ANomExtension;
    FChaineCopie = AUniquementNumero ? QString()
                                     : QStringLiteral(" - ") + SupDuplication_RS_CopieDe.Texte() + QLatin1Char(' ');
    FTailleMaxi = ATailleMaxi;
    FNombreMaxEssai = ANombreMaxEssai;
    FEssai = 0;
    FFormeNommee = true;
}

bool TNomCopie::ProchainNomDestination(QString& ANom) {
    if (NombreMaximalEssaiAtteint())
        return false;
    ++FEssai;
    if (!FFormeNommee) {
        const QString suffixe = QStringLiteral(" (%1)").arg(FEssai);
        const qsizetype place = std::max<qsizetype>(0, qsizetype(FTailleMaxi) - suffixe.size());
        ANom = Trim(QStringView(FNomOrigine).left(place)) + suffixe;
        return true;
    }
    ANom.clear();
    if (FNomOrigine.isEmpty() || FTailleMaxi < FChaineCopie.size() + 4)
        return true;
    const QString numero =
        FChaineCopie.isEmpty() || FEssai > 1 ? QStringLiteral(" (%1)").arg(FEssai) : QString();
    QString origine = FNomOrigine;
    const qsizetype exces = origine.size() + FChaineCopie.size() + numero.size() - FTailleMaxi;
    // The cut starts at (length - excess + 1), counted from 1; below 1 nothing is cut.
    if (exces > 0 && origine.size() - exces >= 0)
        origine.remove(origine.size() - exces, exces);
    ANom = Trim(QString(origine + FChaineCopie + numero));
    return true;
}

} // namespace zv
