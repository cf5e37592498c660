#pragma once
// The system's event log: syslog, each kind of event at its priority. Security events go to the
// authorisation facility (private), the others to the user facility. Tests set a receiver that
// takes the events in place of syslog.

#include <QtCore/QString>

#include <cstdint>
#include <functional>

namespace zv {

enum class TGenreEvenementSysteme : uint8_t { Erreur, Avertissement, Information, SuccesAudit, EchecAudit };

// The syslog facility and priority of an event kind, or-ed (LOG_USER | LOG_ERR...).
int PrioriteSyslog(TGenreEvenementSysteme AGenre);

using TRecepteurJournalSysteme =
    std::function<void(const QString& ASource, TGenreEvenementSysteme AGenre, uint16_t ACategorie,
                       uint32_t AIDMessage, const QString& AMessage)>;

// An empty receiver restores syslog.
void DefinirRecepteurJournalSysteme(TRecepteurJournalSysteme ARecepteur);

// Reports one event under the source's name (its trailing blanks dropped, as syslog identifiers
// are words), with the process identifier. The category and message number have no place in
// syslog; they reach a receiver only.
void EcrireJournalSysteme(const QString& ASource, TGenreEvenementSysteme AGenre, uint16_t ACategorie,
                          uint32_t AIDMessage, const QString& AMessage);

} // namespace zv
