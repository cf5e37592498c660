#pragma once
// The 8-bit code page of older data and of counted 8-bit strings: Windows-1252.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace zv {

QString AnsiVersTexte(const char* AOctets, qsizetype ANombre);
// Characters outside the code page become "?".
QByteArray TexteVersAnsi(const QString& ATexte);

} // namespace zv
