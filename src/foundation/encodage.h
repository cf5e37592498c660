#pragma once
// Text encodings: a string to bytes and back, without byte-order mark.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zv {

class TEncoding {
public:
    virtual ~TEncoding() = default;
    TEncoding(const TEncoding&) = delete;
    TEncoding& operator=(const TEncoding&) = delete;

    virtual QByteArray GetBytes(const QString& ATexte) const = 0;
    // Malformed UTF-8 decodes to replacement characters.
    virtual QString GetString(const QByteArray& AOctets) const = 0;
    virtual QString Nom() const = 0;

    static const TEncoding* UTF8();
    // UTF-16, little-endian.
    static const TEncoding* Unicode();

protected:
    TEncoding() = default;
};

} // namespace zv
