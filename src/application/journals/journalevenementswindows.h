#pragma once
// The event journal of the system's log (platform/journalsysteme.h): each event is one entry
// under the program's name, its type following the priority text.

#include "application/journals/journauxevenements.h"

#include "platform/journalsysteme.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

// Writes entries of the system's log under one source name.
class TEventLogger : public TObject {
    ZV_CLASSE(TEventLogger, TObject)
public:
    explicit TEventLogger(const QString& ANomSource);

    void LogMessage(const QString& AMessage, TGenreEvenementSysteme AEventType, uint16_t ACategorie,
                    uint32_t AMessageID);
    void EcrireMessageErreur(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageAvertissement(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageInformation(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageSuccesSecurite(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);
    void EcrireMessageEchecSecurite(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie);

    const QString& NomSource() const noexcept { return FNomSource; }

private:
    QString FNomSource;
};

// The event type of a priority text: "Informations", "Avertissement", "SuccesSecurite",
// "EchecSecurite"; any other text (such as "Anomalie") is an error.
TGenreEvenementSysteme GenreEvenementDePriorite(const QString& APriorite);

class TJournalEvenementsWindows : public TCustomJournalEvenements {
    ZV_CLASSE(TJournalEvenementsWindows, TCustomJournalEvenements)
public:
    // The source is the program's file name with its extension replaced by " " ("zorvane ").
    TJournalEvenementsWindows();
    ~TJournalEvenementsWindows() override;

    // The message is the category's key, AInfos and ADetail, each followed by a line break; the
    // message number is the category's (1 for an unknown one), the category 0.
    void Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                const QString& AInfos) override;
    // The system's log has no viewer of its own here: nothing is shown.
    void Afficher() override {}

    const TEventLogger& Logger() const noexcept { return FLogger; }

private:
    TEventLogger FLogger;
};

} // namespace zv
