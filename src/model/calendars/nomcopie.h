#pragma once
// Names for copies that must not collide with an existing name: the original name followed by
// " (1)", " (2)"... cut so that the whole fits in a given length.

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TNomCopie {
public:
    // Resets the tries. ATailleMaxi: the longest name, in characters; ANombreMaxEssai: how many
    // names are given.
    void Init(const QString& ANomOrigine, int32_t ATailleMaxi, int32_t ANombreMaxEssai);
    // Counts one more try and gives its name: the original name, its end cut so that the whole
    // fits and trimmed, then " (" the try number ")". False once the tries are used up.
    bool ProchainNomDestination(QString& ANom);
    bool NombreMaximalEssaiAtteint() const { return FEssais >= FNombreMaxEssai; }

private:
    QString FNomOrigine;
    int32_t FTailleMaxi = 0;
    int32_t FNombreMaxEssai = 0;
    int32_t FEssais = 0;
};

} // namespace zv
