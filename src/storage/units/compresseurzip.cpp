#include "storage/units/compresseurzip.h"

namespace zv {

TCompresseurZip::TCompresseurZip(const QString& ANomFichierZip, bool AForcerExtensionZip)
    : FNomInitial(ANomFichierZip), FForcerExtensionZip(AForcerExtensionZip) {}

void TCompresseurZip::Initialiser() {
    if (!FNomInitial.isEmpty())
        SetNomFichierZip(FNomInitial, FForcerExtensionZip);
}

} // namespace zv
