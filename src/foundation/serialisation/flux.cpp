#include "foundation/serialisation/flux.h"

#include "foundation/errors/exception.h"

#include <algorithm>
#include <cstring>

namespace zv {

int64_t TStream::GetSize() {
    const int64_t position = Seek(0, TSeekOrigin::soCurrent);
    const int64_t taille = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return taille;
}

void TStream::ReadBuffer(void* ABuffer, int64_t ANombre) {
    if (ANombre > 0 && Read(ABuffer, ANombre) != ANombre)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
}

void TStream::WriteBuffer(const void* ABuffer, int64_t ANombre) {
    if (ANombre > 0 && Write(ABuffer, ANombre) != ANombre)
        throw EWriteError(QStringLiteral("Erreur d'écriture dans le flux"));
}

int64_t TStream::CopyFrom(TStream* ASource, int64_t ANombre) {
    if (ANombre <= 0) {
        ASource->SetPosition(0);
        ANombre = ASource->GetSize();
    }
    // Bounded buffer: an announced count never becomes an allocation of that size.
    constexpr int64_t TailleTampon = 64 * 1024;
    QByteArray tampon(int(std::min(ANombre, TailleTampon)), Qt::Uninitialized);
    int64_t reste = ANombre;
    while (reste > 0) {
        const int64_t n = std::min(reste, TailleTampon);
        ASource->ReadBuffer(tampon.data(), n);
        WriteBuffer(tampon.constData(), n);
        reste -= n;
    }
    return ANombre;
}

int64_t TMemoryStream::Read(void* ABuffer, int64_t ANombre) {
    const int64_t n = std::min(ANombre, int64_t(FOctets.size()) - FPosition);
    if (n <= 0)
        return 0;
    std::memcpy(ABuffer, FOctets.constData() + FPosition, size_t(n));
    FPosition += n;
    return n;
}

int64_t TMemoryStream::Write(const void* ABuffer, int64_t ANombre) {
    if (ANombre <= 0)
        return 0;
    const int64_t fin = FPosition + ANombre;
    if (fin > FOctets.size()) {
        const qsizetype ancienneTaille = FOctets.size();
        // Room grows by half at least: writing a stream piece by piece stays linear.
        if (fin > FOctets.capacity())
            FOctets.reserve(qsizetype(std::max<int64_t>(fin, FOctets.capacity() + FOctets.capacity() / 2)));
        FOctets.resize(qsizetype(fin));
        if (FPosition > ancienneTaille)
            std::memset(FOctets.data() + ancienneTaille, 0, size_t(FPosition - ancienneTaille));
    }
    std::memcpy(FOctets.data() + FPosition, ABuffer, size_t(ANombre));
    FPosition = fin;
    return ANombre;
}

int64_t TMemoryStream::Seek(int64_t AOffset, TSeekOrigin AOrigine) {
    int64_t base = 0;
    switch (AOrigine) {
    case TSeekOrigin::soBeginning:
        break;
    case TSeekOrigin::soCurrent:
        base = FPosition;
        break;
    case TSeekOrigin::soEnd:
        base = FOctets.size();
        break;
    }
    FPosition = std::max<int64_t>(0, base + AOffset);
    return FPosition;
}

void TMemoryStream::SetSize(int64_t ATaille) {
    const qsizetype ancienneTaille = FOctets.size();
    FOctets.resize(qsizetype(std::max<int64_t>(0, ATaille)));
    if (FOctets.size() > ancienneTaille)
        std::memset(FOctets.data() + ancienneTaille, 0, size_t(FOctets.size() - ancienneTaille));
    FPosition = std::min<int64_t>(FPosition, FOctets.size());
}

void TMemoryStream::Clear() {
    FOctets.clear();
    FPosition = 0;
}

} // namespace zv
