#include "platform/verroufichier.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace zv {
namespace verroufichier_test {
namespace {

TEST(VerrouFichier, DeuxVerrousSurUnFichierSExcluent) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString fichier = temp.filePath(QStringLiteral("ABC.lock"));
    TVerrouFichier a(fichier);
    TVerrouFichier b(fichier);
    {
        TPriseVerrouFichier prise(a);
        ASSERT_TRUE(prise.Pris());
        EXPECT_FALSE(b.Essayer());
    }
    EXPECT_TRUE(b.Essayer());
    EXPECT_FALSE(a.Essayer());
    b.Relacher();
    EXPECT_TRUE(a.Prendre());
    a.Relacher();
    // The file stays, shared with the group, and never with the others.
    EXPECT_TRUE(QFileInfo::exists(fichier));
    EXPECT_EQ(QFileInfo(fichier).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup | QFile::WriteGroup),
              QFile::ReadGroup | QFile::WriteGroup);
    // A folder that does not exist: nothing taken.
    TVerrouFichier ailleurs(temp.filePath(QStringLiteral("absent/x.lock")));
    EXPECT_FALSE(ailleurs.Prendre());
}

TEST(VerrouFichier, UnProcessusMortNeBloquePersonne) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QString fichier = temp.filePath(QStringLiteral("DEF.lock"));
    const QByteArray nom = QFile::encodeName(fichier);
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        // Only calls safe after fork: the child takes the lock, says so and waits to be killed.
        const int fd = ::open(nom.constData(), O_RDWR | O_CREAT, 0660);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0)
            ::_exit(1);
        const char c = 'x';
        if (::write(tube[1], &c, 1) != 1)
            ::_exit(1);
        for (;;)
            ::pause();
    }
    ::close(tube[1]);
    char c = 0;
    ASSERT_EQ(::read(tube[0], &c, 1), 1);
    ::close(tube[0]);
    TVerrouFichier verrou(fichier);
    EXPECT_FALSE(verrou.Essayer());
    ::kill(enfant, SIGKILL);
    int statut = 0;
    ASSERT_EQ(::waitpid(enfant, &statut, 0), enfant);
    EXPECT_TRUE(verrou.Prendre());
    verrou.Relacher();
}

} // namespace
} // namespace verroufichier_test
} // namespace zv
