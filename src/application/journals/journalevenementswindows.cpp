#include "application/journals/journalevenementswindows.h"

#include "foundation/process/lignedecommande.h"

#include <QtCore/QFileInfo>

namespace zv {

namespace journalevenementswindows {

// The program's file name without folder, its extension replaced by " ".
QString NomSourceProgramme() {
    QString nom = QFileInfo(TLigneDeCommande::ParamStr(0)).fileName();
    const qsizetype point = nom.lastIndexOf(u'.');
    if (point > 0)
        nom.truncate(point);
    return nom + QStringLiteral(" ");
}

} // namespace journalevenementswindows

TEventLogger::TEventLogger(const QString& ANomSource) : FNomSource(ANomSource) {}

void TEventLogger::LogMessage(const QString& AMessage, TGenreEvenementSysteme AEventType, uint16_t ACategorie,
                              uint32_t AMessageID) {
    EcrireJournalSysteme(FNomSource, AEventType, ACategorie, AMessageID, AMessage);
}

void TEventLogger::EcrireMessageErreur(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, TGenreEvenementSysteme::Erreur, ACategorie, AMessageID);
}

void TEventLogger::EcrireMessageAvertissement(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, TGenreEvenementSysteme::Avertissement, ACategorie, AMessageID);
}

void TEventLogger::EcrireMessageInformation(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, TGenreEvenementSysteme::Information, ACategorie, AMessageID);
}

void TEventLogger::EcrireMessageSuccesSecurite(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, TGenreEvenementSysteme::SuccesAudit, ACategorie, AMessageID);
}

void TEventLogger::EcrireMessageEchecSecurite(const QString& AMessage, uint32_t AMessageID, uint16_t ACategorie) {
    LogMessage(AMessage, TGenreEvenementSysteme::EchecAudit, ACategorie, AMessageID);
}

TGenreEvenementSysteme GenreEvenementDePriorite(const QString& APriorite) {
    if (APriorite == PrioriteInformations())
        return TGenreEvenementSysteme::Information;
    if (APriorite == PrioriteAvertissement())
        return TGenreEvenementSysteme::Avertissement;
    if (APriorite == PrioriteSuccesSecurite())
        return TGenreEvenementSysteme::SuccesAudit;
    if (APriorite == PrioriteEchecSecurite())
        return TGenreEvenementSysteme::EchecAudit;
    return TGenreEvenementSysteme::Erreur;
}

TJournalEvenementsWindows::TJournalEvenementsWindows()
    : FLogger(journalevenementswindows::NomSourceProgramme()) {}

TJournalEvenementsWindows::~TJournalEvenementsWindows() = default;

void TJournalEvenementsWindows::Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau,
                                       const QString& ADetail, const QString& AInfos) {
    if (!EstAEcrire(ACategorie, ANiveau))
        return;
    const TCategorie* categorie = Categorie(ACategorie);
    const QString message = ACategorie + u'\n' + AInfos + u'\n' + ADetail + u'\n';
    FLogger.LogMessage(message, GenreEvenementDePriorite(APriorite), 0, categorie ? categorie->FIDMessages : 1);
}

} // namespace zv
