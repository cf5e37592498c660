#include "network/dynamic/ouvertureurl.h"

#include <QtCore/QProcess>
#include <QtCore/QUrl>

namespace zv {

namespace ouvertureurl {

TOuvreurUrl& Ouvreur() {
    static TOuvreurUrl ouvreur;
    return ouvreur;
}

} // namespace ouvertureurl

void DefinirOuvreurUrl(TOuvreurUrl AOuvreur) { ouvertureurl::Ouvreur() = std::move(AOuvreur); }

bool OuvrirUrlRecue(const QString& AUrl) {
    const QUrl url(AUrl.trimmed(), QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != u"http" && schema != u"https") || url.host().isEmpty())
        return false;
    const QString texte = url.toString(QUrl::FullyEncoded);
    if (const TOuvreurUrl& ouvreur = ouvertureurl::Ouvreur())
        return ouvreur(texte);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {texte});
}

} // namespace zv
