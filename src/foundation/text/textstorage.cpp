#include "foundation/text/textstorage.h"

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "platform/sortiedebogueur.h"

namespace zv {

void TStringBuffer::adln() {
    const QString ligne = fBuffer;
    fBuffer.clear();
    flush(ligne);
}

void TStringBuffer::FlushReste() {
    if (fBuffer.isEmpty())
        return;
    const QString reste = fBuffer;
    fBuffer.clear();
    flush(reste);
}

TDebugStorage::~TDebugStorage() {
    FlushReste();
}

void TDebugStorage::flush(const QString& aStr) {
    EnvoyerSortieDebogueur(aStr);
}

void TUTF8StreamStorage::clear() {
    FStream->SetSize(0);
}

void TUTF8StreamStorage::ad(const QString& aStr) {
    if (aStr.isEmpty())
        return;
    const QByteArray octets = TEncoding::UTF8()->GetBytes(aStr);
    FStream->WriteBuffer(octets.constData(), octets.size());
}

TMemStreamStorage::TMemStreamStorage(TMemoryStream* aMemStream) : TUTF8StreamStorage(aMemStream) {}

void TDualStorage::clear() {
    FStorage1->clear();
    FStorage2->clear();
}

void TDualStorage::ad(const QString& aStr) {
    FStorage1->ad(aStr);
    FStorage2->ad(aStr);
}

void TDualStorage::ad_() {
    FStorage1->ad_();
    FStorage2->ad_();
}

void TDualStorage::adln() {
    FStorage1->adln();
    FStorage2->adln();
}

TDbgStorage::TDbgStorage()
    : TDualStorage(nullptr, nullptr), FMemStream(std::make_unique<TMemoryStream>()),
      FPremier(std::make_unique<TMemStreamStorage>(FMemStream.get())), FSecond(std::make_unique<TNilStorage>()) {
    FStorage1 = FPremier.get();
    FStorage2 = FSecond.get();
}

// The second storage, the first, then the memory stream.
TDbgStorage::~TDbgStorage() {
    FSecond.reset();
    FPremier.reset();
    FMemStream.reset();
}

void TDbgStorage::adln() {
    const QString fin = FLineEnd;
    FLineEnd.clear();
    TDualStorage::ad(fin);
    TDualStorage::adln();
}

} // namespace zv
