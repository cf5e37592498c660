#pragma once
// Small helpers shared by the test executables (header only; tests include it, the program never).

#include "foundation/errors/exception.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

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

} // namespace zv::test
