#pragma once
// Small helpers shared by the test executables (header only; tests include it, the program never).

#include "foundation/core/testsupportchemins.h"
#include "foundation/errors/exception.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// GoogleTest shows a QString that differs as its text, not as its code units.
inline void PrintTo(const QString& ATexte, std::ostream* AFlux) {
    *AFlux << '"' << ATexte.toStdString() << '"';
}

namespace zv::test {

// The message of the exception E that AAction raises, or "(rien levé)" when it raises nothing.
template <class E = Exception>
QString MessageDe(const std::function<void()>& AAction) {
    try {
        AAction();
    } catch (const E& e) {
        return e.Message();
    }
    return QStringLiteral("(rien levé)");
}

// Bytes from hexadecimal text: Hex("03000000416263").
inline QByteArray Hex(const char* AHex) {
    return QByteArray::fromHex(AHex);
}

// The bytes of a golden file of tests/data (ANom: "preferences/affichagetri.hex") in hexadecimal
// text, "#" starting a comment; empty, with a failure noted, when the file is missing.
inline QByteArray OctetsGolden(const QString& ANom) {
    QFile fichier(DossierTests() + QStringLiteral("/data/") + ANom);
    if (!fichier.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "golden file missing: " << ANom.toStdString();
        return {};
    }
    QByteArray hex;
    for (const QByteArray& ligne : fichier.readAll().split('\n')) {
        const qsizetype diese = ligne.indexOf('#');
        hex += (diese < 0 ? ligne : ligne.left(diese)).simplified().replace(' ', "");
    }
    return QByteArray::fromHex(hex);
}

} // namespace zv::test
