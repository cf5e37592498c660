// The main of every test executable: GoogleTest, with the user's folders (home, configuration,
// data, cache, run-time) and the temporary folder replaced by folders of the run's own, removed at
// the end, so that a test run leaves nothing in the user's folders or in the system's temporary
// folder, the machine-wide lock files included. A child that a test starts from this executable
// (or any other program it starts) inherits them.

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

constexpr char KVariableRacine[] = "ZV_TESTS_RACINE";

QString GRacine;
pid_t GProprietaire = 0;

// Run at exit, after the objects the tests made on the way: a forked child leaves the folders alone.
void SupprimerRacine() {
    if (::getpid() == GProprietaire && !GRacine.isEmpty())
        QDir(GRacine).removeRecursively();
}

bool Creer(const QString& ADossier, bool APrive = false) {
    if (!QDir().mkpath(ADossier))
        return false;
    return !APrive || QFile::setPermissions(ADossier, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner);
}

bool PreparerDossiers() {
    QTemporaryDir temporaire(QDir::tempPath() + QStringLiteral("/zorvane-tests-XXXXXX"));
    if (!temporaire.isValid())
        return false;
    temporaire.setAutoRemove(false);
    GRacine = temporaire.path();
    GProprietaire = ::getpid();
    std::atexit(&SupprimerRacine);

    const QString maison = GRacine + QStringLiteral("/home");
    const QList<QPair<const char*, QString>> dossiers = {
        {"HOME", maison},
        {"XDG_CONFIG_HOME", maison + QStringLiteral("/.config")},
        {"XDG_DATA_HOME", maison + QStringLiteral("/.local/share")},
        {"XDG_STATE_HOME", maison + QStringLiteral("/.local/state")},
        {"XDG_CACHE_HOME", maison + QStringLiteral("/.cache")},
        {"TMPDIR", GRacine + QStringLiteral("/tmp")},
    };
    for (const auto& [variable, dossier] : dossiers) {
        if (!Creer(dossier))
            return false;
        qputenv(variable, QFile::encodeName(dossier));
    }
    const QString execution = GRacine + QStringLiteral("/run");
    if (!Creer(execution, true))
        return false;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(execution));
    qputenv(KVariableRacine, QFile::encodeName(GRacine));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet(KVariableRacine) && !PreparerDossiers()) {
        std::fprintf(stderr, "Cannot make the test run's folders in %s\n", qPrintable(QDir::tempPath()));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
