#pragma once
// Text encodings: a string to bytes and back, without byte-order mark; the mark itself is the
// encoding's preamble.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zv {

class TEncoding {
public:
    virtual ~TEncoding() = default;
    TEncoding(const TEncoding&) = delete;
    TEncoding& operator=(const TEncoding&) = delete;

    virtual QByteArray GetBytes(const QString& ATexte) const = 0;
    // Malformed UTF-8 decodes to replacement characters. A leading byte-order mark is kept as the
    // character U+FEFF: whoever reads a file looks for the preamble and skips it first.
    virtual QString GetString(const QByteArray& AOctets) const = 0;
    virtual QString Nom() const = 0;
    // The byte-order mark written in front of a text file, empty when the encoding has none.
    virtual QByteArray GetPreamble() const { return {}; }

    static const TEncoding* UTF8();
    // UTF-16, little-endian.
    static const TEncoding* Unicode();
    static const TEncoding* BigEndianUnicode();
    // The ANSI code page of the program's texts, Windows-1252: a character it lacks is written "?".
    static const TEncoding* ANSI();

protected:
    TEncoding() = default;
};

} // namespace zv
