#include "foundation/text/encodage.h"

#include "foundation/text/ansi.h"

#include <QtCore/QStringDecoder>
#include <QtCore/QtEndian>

namespace zv {

namespace {

class TEncodageUTF8 final : public TEncoding {
public:
    QByteArray GetBytes(const QString& ATexte) const override { return ATexte.toUtf8(); }
    // A leading U+FEFF is the text's own character here (QString::fromUtf8 would drop it).
    QString GetString(const QByteArray& AOctets) const override {
        QStringDecoder decodeur(QStringDecoder::Utf8,
                                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        return decodeur.decode(AOctets);
    }
    QString Nom() const override { return QStringLiteral("UTF-8"); }
    QByteArray GetPreamble() const override { return QByteArrayLiteral("\xEF\xBB\xBF"); }
};

class TEncodageUTF16LE final : public TEncoding {
public:
    QByteArray GetBytes(const QString& ATexte) const override {
        QByteArray octets(ATexte.size() * 2, Qt::Uninitialized);
        qToLittleEndian<char16_t>(ATexte.utf16(), ATexte.size(), octets.data());
        return octets;
    }
    // An odd last byte is dropped.
    QString GetString(const QByteArray& AOctets) const override {
        QString texte(AOctets.size() / 2, Qt::Uninitialized);
        qFromLittleEndian<char16_t>(AOctets.constData(), texte.size(), texte.data());
        return texte;
    }
    QString Nom() const override { return QStringLiteral("UTF-16LE"); }
    QByteArray GetPreamble() const override { return QByteArrayLiteral("\xFF\xFE"); }
};

class TEncodageUTF16BE final : public TEncoding {
public:
    QByteArray GetBytes(const QString& ATexte) const override {
        QByteArray octets(ATexte.size() * 2, Qt::Uninitialized);
        qToBigEndian<char16_t>(ATexte.utf16(), ATexte.size(), octets.data());
        return octets;
    }
    // An odd last byte is dropped.
    QString GetString(const QByteArray& AOctets) const override {
        QString texte(AOctets.size() / 2, Qt::Uninitialized);
        qFromBigEndian<char16_t>(AOctets.constData(), texte.size(), texte.data());
        return texte;
    }
    QString Nom() const override { return QStringLiteral("UTF-16BE"); }
    QByteArray GetPreamble() const override { return QByteArrayLiteral("\xFE\xFF"); }
};

// Windows-1252, through the conversions of the code page (ansi.h).
class TEncodageAnsi final : public TEncoding {
public:
    QByteArray GetBytes(const QString& ATexte) const override { return TexteVersAnsi(ATexte); }
    QString GetString(const QByteArray& AOctets) const override {
        return AnsiVersTexte(AOctets.constData(), AOctets.size());
    }
    QString Nom() const override { return QStringLiteral("windows-1252"); }
};

} // namespace

const TEncoding* TEncoding::UTF8() {
    static const TEncodageUTF8 encodage;
    return &encodage;
}

const TEncoding* TEncoding::Unicode() {
    static const TEncodageUTF16LE encodage;
    return &encodage;
}

const TEncoding* TEncoding::BigEndianUnicode() {
    static const TEncodageUTF16BE encodage;
    return &encodage;
}

const TEncoding* TEncoding::ANSI() {
    static const TEncodageAnsi encodage;
    return &encodage;
}

} // namespace zv
