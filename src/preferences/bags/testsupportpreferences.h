#pragma once
// Test helper (header only; tests include it, the program never): a binary formatter over a
// stream, as the preferences stream uses it, and the golden bytes of tests/data/preferences/,
// written by hand as hexadecimal text ("#" starts a comment, blanks are ignored).

#include "foundation/core/testsupport.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <gtest/gtest.h>

namespace zv::test {

inline Ref<IFormatter> FormateurPreferences(TStream* AFlux) {
    auto* formateur = CreerObjet<TBinaryFormatter>(TEncoding::UTF8(), AFlux, false);
    Ref<IFormatter> resultat(formateur);
    formateur->Liberer();
    return resultat;
}

inline QByteArray OctetsGoldenPreferences(const char* ANom) {
    return OctetsGolden(QStringLiteral("preferences/") + QString::fromLatin1(ANom));
}

} // namespace zv::test
