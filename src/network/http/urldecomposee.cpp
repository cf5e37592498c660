#include "network/http/urldecomposee.h"

#include "network/http/exceptionwinhttp.h"

#include "foundation/text/ansi.h"

namespace zv {

namespace urldecomposee {

uint16_t PortParDefaut(bool AHttps) { return AHttps ? 443 : 80; }

} // namespace urldecomposee

bool TypeUrlDecomposee::TryGetUrlComplete(QString& AUrl) const {
    AUrl.clear();
    if (NomServeur.isEmpty())
        return false;
    QString url = Https ? QStringLiteral("https://") : QStringLiteral("http://");
    if (!Identifiant.isEmpty()) {
        url += Identifiant;
        if (!MotDePasse.isEmpty())
            url += u':' + MotDePasse;
        url += u'@';
    }
    url += NomServeur;
    if (PortTcp != 0 && PortTcp != urldecomposee::PortParDefaut(Https))
        url += u':' + QString::number(PortTcp);
    url += ParamUrl + ExtraInfo;
    if (!Protocole.isEmpty())
        url = Protocole + url.mid(url.indexOf(u':'));
    AUrl = url;
    return true;
}

QString TypeUrlDecomposee::GetUrlComplete() const {
    QString url;
    if (!TryGetUrlComplete(url))
        EExceptionWinhttp(CodesWinhttp::UrlInvalide).Raise();
    return url;
}

bool TypeUrlDecomposee::TrySetUrlComplete(const QString& AUrl) {
    Protocole.clear();
    QString texte = AUrl;
    qsizetype n = 0;
    while (n < texte.size() && texte[n].unicode() < 128 && texte[n].isLetterOrNumber())
        ++n;
    if (n > 0 && n < texte.size() && texte[n] == u':') {
        Protocole = texte.left(n);
        if (Protocole.compare(u"https", Qt::CaseInsensitive) != 0)
            texte = QStringLiteral("http") + texte.mid(n);
    }

    // scheme://[user[:password]@]host[:port][/path][?query|#fragment]
    const qsizetype finSchema = texte.indexOf(u"://");
    if (finSchema <= 0)
        return false;
    const QString schema = texte.left(finSchema).toLower();
    if (schema != u"http" && schema != u"https")
        return false;
    const bool https = schema == u"https";
    QString reste = texte.mid(finSchema + 3);
    qsizetype finAutorite = reste.size();
    for (const QChar c : {QChar(u'/'), QChar(u'?'), QChar(u'#')}) {
        const qsizetype p = reste.indexOf(c);
        if (p >= 0 && p < finAutorite)
            finAutorite = p;
    }
    QString autorite = reste.left(finAutorite);
    const QString suite = reste.mid(finAutorite);
    QString identifiant, motDePasse;
    const qsizetype arobase = autorite.lastIndexOf(u'@');
    if (arobase >= 0) {
        const QString utilisateur = autorite.left(arobase);
        autorite = autorite.mid(arobase + 1);
        const qsizetype deuxPoints = utilisateur.indexOf(u':');
        identifiant = deuxPoints < 0 ? utilisateur : utilisateur.left(deuxPoints);
        motDePasse = deuxPoints < 0 ? QString() : utilisateur.mid(deuxPoints + 1);
    }
    QString hote = autorite;
    uint16_t port = urldecomposee::PortParDefaut(https);
    const qsizetype finCrochet = autorite.lastIndexOf(u']');
    const qsizetype deuxPoints = autorite.lastIndexOf(u':');
    if (deuxPoints >= 0 && deuxPoints > finCrochet) {
        bool ok = false;
        const uint32_t p = autorite.mid(deuxPoints + 1).toUInt(&ok);
        if (!ok || p > 65535)
            return false;
        port = static_cast<uint16_t>(p);
        hote = autorite.left(deuxPoints);
    }
    if (hote.isEmpty())
        return false;
    qsizetype finChemin = suite.size();
    for (const QChar c : {QChar(u'?'), QChar(u'#')}) {
        const qsizetype p = suite.indexOf(c);
        if (p >= 0 && p < finChemin)
            finChemin = p;
    }
    Https = https;
    NomServeur = hote;
    PortTcp = port;
    Identifiant = identifiant;
    MotDePasse = motDePasse;
    ParamUrl = suite.left(finChemin);
    ExtraInfo = suite.mid(finChemin);
    return true;
}

void TypeUrlDecomposee::SetUrlComplete(const QString& AUrl) {
    if (!TrySetUrlComplete(AUrl))
        EExceptionWinhttp(CodesWinhttp::UrlInvalide).Raise();
}

QString TypeUrlDecomposee::AutentificationBasique() const {
    if (Identifiant.isEmpty())
        return QString();
    const QByteArray clair = TexteVersAnsi(Identifiant + u':' + MotDePasse);
    return QStringLiteral("Authorization: Basic ") + QString::fromLatin1(clair.toBase64());
}

} // namespace zv
