#include "records/journals/journalexception.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/text/format.h"
#include "records/journals/journalhttpperiodiquesimple.h"

#include <cstdint>
#include <exception>

namespace zv {

namespace {

QString AvecSeparateur(const QString& ADossier) {
    if (ADossier.isEmpty() || ADossier.endsWith(QLatin1Char('/')))
        return ADossier;
    return ADossier + QLatin1Char('/');
}

} // namespace

TJournalException::TJournalException(const QString& ARepertoire)
    : TImplemente(true),
      FJournal(CreerObjet<TJournalHttpPeriodiqueSimple>(QStringLiteral("JournalExceptions"),
                                                        AvecSeparateur(ARepertoire) + QStringLiteral("JournalExceptions/.log"),
                                                        false, true, false, 5, true)) {
    FJournal->SetActif(true);
}

TJournalException::~TJournalException() {
    // Freed now, or after LibererJournaux when that came first.
    FJournal->Liberer();
    FJournal = nullptr;
}

QString AdresseExceptionCourante() {
    uintptr_t adresse = 0;
    if (const std::exception_ptr courante = std::current_exception()) {
        try {
            std::rethrow_exception(courante);
        } catch (const std::exception& e) {
            adresse = reinterpret_cast<uintptr_t>(&e);
        } catch (...) {
            adresse = 0;
        }
    }
    return Format(QStringLiteral("%.8x"), {uint32_t(adresse & 0xFFFFFFFFu)});
}

void TJournalException::JournaliserException(const Exception& AException, const QString& ALibelle) {
    try {
        FJournal->EcrireSiActif(Format(QStringLiteral("[%s][%s][%s] %s"),
                                       {ALibelle, AException.ClassName(), AdresseExceptionCourante(), AException.Message()}));
    } catch (...) {
    }
}

void TJournalException::JournaliserMessage(const QString& ALibelle, const QString& AMessage) {
    try {
        FJournal->EcrireSiActif(Format(QStringLiteral("[%s] %s"), {ALibelle, AMessage}));
    } catch (...) {
    }
}

void JournaliserMessageException(const QString& ALibelle, const QString& AMessage) {
    try {
        Ref<IJournalException> journal;
        if (TSingletonDictionnaireExtensions::TryGet(journal))
            journal->JournaliserMessage(ALibelle, AMessage);
    } catch (...) {
    }
}

void EnregistrerJournalException() {
    QString travail;
    TSingletonDictionnaireExtensions::Get<IDossierSpecial>()->DossierTravail(travail);
    Ref<IJournalException> journal = Creer<TJournalException>(AvecSeparateur(travail) + QStringLiteral("Journaux/"));
    TSingletonDictionnaireExtensions::AjouterExtension(IJournalException::IID, journal.get());
}

} // namespace zv
