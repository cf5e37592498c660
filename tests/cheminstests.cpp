// Where the tests find the checkout's files: the one compiled file that holds the checkout's
// absolute path, so that every other object is the same in any checkout (and comes from the
// compiler cache).

#include "foundation/core/testsupportchemins.h"

#include <QtCore/QFileInfo>

namespace zv::test {

QString DossierTests() {
    return QStringLiteral(ZV_DOSSIER_TESTS);
}

QString DossierExecutable() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

} // namespace zv::test
