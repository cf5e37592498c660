#include "platform/chemins.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zv {

namespace {

bool EstLettre(QChar c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool EstSeparateur(QChar c) {
    return c == u'/' || c == u'\\';
}

// Links followed one after the other before a path counts as a loop.
constexpr int LiensSuivisMax = 40;

// The deepest part of AChemin that exists, with its links followed; empty when none does. A
// dangling link counts as where it points, since creating through it creates there. False for a
// loop of links.
bool PartieExistanteCanonique(const QString& AChemin, QString& AResultat) {
    AResultat.clear();
    QString partie = AChemin;
    int liens = 0;
    while (!partie.isEmpty()) {
        const QFileInfo info(partie);
        if (info.exists()) {
            AResultat = info.canonicalFilePath();
            return true;
        }
        if (info.isSymLink()) {
            if (++liens > LiensSuivisMax)
                return false;
            partie = info.symLinkTarget();
            continue;
        }
        const QString parent = info.absolutePath();
        if (parent == partie)
            break;
        partie = parent;
    }
    return true;
}

} // namespace

QString CheminWindowsVersNatif(const QString& AChemin) {
    QString r = AChemin;
    r.replace(u'\\', u'/');
    return r;
}

bool EstCheminAbsolu(const QString& AChemin) {
    if (AChemin.isEmpty())
        return false;
    if (EstSeparateur(AChemin.front()))
        return true;
    return AChemin.size() >= 2 && EstLettre(AChemin[0]) && AChemin[1] == u':';
}

bool EstDansDossier(const QString& ADossier, const QString& AChemin) {
    const QString dossier = QDir::cleanPath(ADossier);
    const QString chemin = QDir::cleanPath(AChemin);
    if (chemin == dossier)
        return true;
    const QString prefixe = dossier.endsWith(u'/') ? dossier : dossier + u'/';
    return chemin.startsWith(prefixe);
}

bool ResoudreDansDossier(const QString& ADossier, const QString& AChemin, QString& AResultat) {
    AResultat.clear();
    if (ADossier.isEmpty() || AChemin.isEmpty() || EstCheminAbsolu(AChemin) || AChemin.contains(QChar(0)))
        return false;
    const QString dossier = QDir::cleanPath(QDir(ADossier).absolutePath());
    const QString chemin = QDir::cleanPath(dossier + u'/' + CheminWindowsVersNatif(AChemin));
    if (!EstDansDossier(dossier, chemin))
        return false;
    // A link inside the folder may point anywhere: what exists of the path must stay inside the
    // folder as the system resolves it.
    QString dossierReel, existant;
    if (!PartieExistanteCanonique(dossier, dossierReel) || !PartieExistanteCanonique(chemin, existant))
        return false;
    if (!dossierReel.isEmpty() && !existant.isEmpty() && !EstDansDossier(dossierReel, existant))
        return false;
    AResultat = chemin;
    return true;
}

} // namespace zv
