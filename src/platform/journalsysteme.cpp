#include "platform/journalsysteme.h"

#include <QtCore/QByteArray>
#include <QtCore/QMutex>

#include <syslog.h>

namespace zv {

namespace journalsysteme {

QMutex GVerrou;
TRecepteurJournalSysteme GRecepteur;
// syslog keeps the identifier's address until the next openlog.
QByteArray GIdentifiant;

} // namespace journalsysteme

int PrioriteSyslog(TGenreEvenementSysteme AGenre) {
    switch (AGenre) {
    case TGenreEvenementSysteme::Information:
        return LOG_USER | LOG_INFO;
    case TGenreEvenementSysteme::Avertissement:
        return LOG_USER | LOG_WARNING;
    case TGenreEvenementSysteme::SuccesAudit:
        return LOG_AUTHPRIV | LOG_NOTICE;
    case TGenreEvenementSysteme::EchecAudit:
        return LOG_AUTHPRIV | LOG_WARNING;
    case TGenreEvenementSysteme::Erreur:
        break;
    }
    return LOG_USER | LOG_ERR;
}

void DefinirRecepteurJournalSysteme(TRecepteurJournalSysteme ARecepteur) {
    QMutexLocker verrou(&journalsysteme::GVerrou);
    journalsysteme::GRecepteur = std::move(ARecepteur);
}

void EcrireJournalSysteme(const QString& ASource, TGenreEvenementSysteme AGenre, uint16_t ACategorie,
                          uint32_t AIDMessage, const QString& AMessage) {
    QMutexLocker verrou(&journalsysteme::GVerrou);
    if (journalsysteme::GRecepteur) {
        const TRecepteurJournalSysteme recepteur = journalsysteme::GRecepteur;
        verrou.unlock();
        recepteur(ASource, AGenre, ACategorie, AIDMessage, AMessage);
        return;
    }
    QString source = ASource;
    while (!source.isEmpty() && source.back().isSpace())
        source.chop(1);
    journalsysteme::GIdentifiant = source.toUtf8();
    openlog(journalsysteme::GIdentifiant.isEmpty() ? nullptr : journalsysteme::GIdentifiant.constData(), LOG_PID,
            LOG_USER);
    syslog(PrioriteSyslog(AGenre), "%s", AMessage.toUtf8().constData());
    closelog();
}

} // namespace zv
