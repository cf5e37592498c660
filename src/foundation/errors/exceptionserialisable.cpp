#include "foundation/errors/exceptionserialisable.h"

#include "foundation/text/format.h"

#include <cerrno>
#include <cstring>

namespace zv {

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObjet) {
    *AObjet = nullptr;
    return GetInterfaceInterne(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IInterface, IFSTout, IAvecMetaInfoClasse>(this, AIID, AObjet);
}

void EExceptionSerialisable::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireChaine(FMessage);
}

void EExceptionSerialisable::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireChaine(FMessage);
}

void EExceptionSerialisable::GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) {
    AMetaInfo = DeclarerMetaInfoClasse(ClassType());
}

void EExceptionSerialisableAvecTitre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FTitre);
}

void EExceptionSerialisableAvecTitre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FTitre);
}


namespace {

// strerror_r comes in two forms: the GNU one answers the text, the POSIX one an error code.
[[maybe_unused]] const char* TexteStrerror(const char* AResultat, const char*) {
    return AResultat;
}
[[maybe_unused]] const char* TexteStrerror(int AResultat, const char* ATampon) {
    return AResultat == 0 ? ATampon : "";
}

QString TexteErreurSysteme(int32_t ACode) {
    char tampon[256] = {};
    return QString::fromLocal8Bit(TexteStrerror(strerror_r(ACode, tampon, sizeof tampon), tampon));
}

} // namespace

std::unique_ptr<Exception> CreerExceptionSysteme(const QString& AFormat, int32_t ACode) {
    return std::make_unique<Exception>(Format(AFormat, {ACode, TexteErreurSysteme(ACode)}));
}

std::unique_ptr<Exception> CreerExceptionDerniereErreurSysteme(const QString& AFormat) {
    const int32_t code = errno;
    return CreerExceptionSysteme(AFormat, code);
}

} // namespace zv
