#pragma once
// For the tests of SQL descriptions: the statements loaded into sqlite3 (installed by
// scripts/install-deps).

#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zv {
namespace testsupportsql {

struct TResultatSqlite {
    QString Erreurs; // empty when sqlite3 took every statement
    QString Sortie;  // its answers to the questions, one line each, columns separated by "|"
};

// Runs the statements, then the questions (SELECT...), in an in-memory database with foreign keys
// enforced; stops at the first statement refused.
inline TResultatSqlite ExecuterSqlite(const QStringList& AInstructions, const QStringList& AQuestions = {}) {
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), QStringLiteral(":memory:")});
    if (!sqlite.waitForStarted())
        return {QStringLiteral("sqlite3 cannot be started (scripts/install-deps installs it)"), {}};
    sqlite.write("PRAGMA foreign_keys = ON;\n");
    for (const QStringList& liste : {AInstructions, AQuestions})
        for (const QString& instruction : liste)
            sqlite.write((instruction + QStringLiteral(";\n")).toUtf8());
    sqlite.closeWriteChannel();
    sqlite.waitForFinished();
    TResultatSqlite resultat{QString::fromUtf8(sqlite.readAllStandardError()),
                             QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed()};
    if (resultat.Erreurs.isEmpty() && sqlite.exitCode() != 0)
        resultat.Erreurs = QStringLiteral("exit code %1").arg(sqlite.exitCode());
    return resultat;
}

} // namespace testsupportsql
} // namespace zv
