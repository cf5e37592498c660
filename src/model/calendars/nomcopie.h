#pragma once
// Names for copies that must not collide with an existing name. Two forms:
// - the numbered form (Init with three arguments): the original name cut so that the whole fits,
//   trimmed, then " (1)", " (2)"...;
// - the named form (the full Init): the original name followed by the copy text " - Copie " for
//   the first try, then that text and " (n)"; with AUniquementNumero the copy text is empty and
//   every try is numbered. Too long a name loses characters of the original name just before the
//   copy text; the copy text and the number stay whole. The folder and extension are kept for the
//   caller only.

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TNomCopie {
public:
    // The numbered form. ATailleMaxi: the longest name, in characters; ANombreMaxEssai: how many
    // names are given.
    void Init(const QString& ANomOrigine, int32_t ATailleMaxi, int32_t ANombreMaxEssai);
    // The named form.
    void Init(const QString& ANomOrigine, const QString& ANomLecteurEtRepertoire, const QString& ANomExtension,
              int32_t ATailleMaxi, int32_t ANombreMaxEssai, bool AUniquementNumero);
    // Counts one more try and gives its name. The named form gives an empty name when the original
    // name is empty or when ATailleMaxi is below the copy text's length plus 4. False once the
    // tries are used up.
    bool ProchainNomDestination(QString& ANom);
    bool NombreMaximalEssaiAtteint() const { return FEssai >= FNombreMaxEssai; }

    const QString& NomRepertoire() const noexcept { return FNomRepertoire; }
    const QString& NomExtension() const noexcept { return FNomExtension; }
    const QString& ChaineCopie() const noexcept { return FChaineCopie; }

private:
    QString FNomOrigine;
    QString FNomRepertoire;
    QString FNomExtension;
    QString FChaineCopie;
    int32_t FTailleMaxi = 0;
    int32_t FNombreMaxEssai = 0;
    int32_t FEssai = 0;
    bool FFormeNommee = false;
};

} // namespace zv
