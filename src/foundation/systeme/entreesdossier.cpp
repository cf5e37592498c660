#include "foundation/systeme/entreesdossier.h"

#include <QtCore/QDir>

namespace zv {

namespace {

bool MemeCaractere(QChar a, QChar b) {
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// "*" any run of characters, "?" any one character, the rest compared without case.
bool Correspond(QStringView ANom, QStringView AMasque) {
    qsizetype n = 0, m = 0;
    qsizetype etoile = -1, reprise = 0;
    while (n < ANom.size()) {
        if (m < AMasque.size() && AMasque[m] == u'*') {
            etoile = m++;
            reprise = n;
        } else if (m < AMasque.size() && (AMasque[m] == u'?' || MemeCaractere(AMasque[m], ANom[n]))) {
            ++m;
            ++n;
        } else if (etoile >= 0) {
            m = etoile + 1;
            n = ++reprise;
        } else {
            return false;
        }
    }
    while (m < AMasque.size() && AMasque[m] == u'*')
        ++m;
    return m == AMasque.size();
}

} // namespace

QFileInfoList EntreesDossier(const QString& ADossier, const QString& AMasque, bool AAvecDossiers) {
    const bool tout = AMasque.isEmpty() || AMasque == QStringLiteral("*") || AMasque == QStringLiteral("*.*");
    const QDir::Filters filtres = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot |
                                  (AAvecDossiers ? QDir::Dirs : QDir::Filters());
    QFileInfoList entrees =
        QDir(ADossier.isEmpty() ? QStringLiteral(".") : ADossier).entryInfoList(filtres, QDir::Name);
    if (!tout)
        entrees.removeIf([&](const QFileInfo& e) { return !Correspond(e.fileName(), AMasque); });
    return entrees;
}

bool EstDossierLisible(const QFileInfo& AInfo) {
    return AInfo.isDir() && !AInfo.isSymLink() && AInfo.isReadable() && AInfo.isExecutable();
}

} // namespace zv
