#pragma once
// The exception journal: one line per exception or error message that a part of the program
// chooses to report, in monthly files "yyyy-mm.log" of the folder "JournalExceptions" under the
// folder it is given (the application gives the folder "Journaux" of its working folder):
//
//     05/03/2024 14:07:09:042 : [Import][EConvertError][0804A1C0] message
//     05/03/2024 14:07:10:311 : [label] message
//
// in UTF-8 without byte-order mark, CR LF after each line, line breaks inside a report escaped
// (see EchapperFinsDeLigne). When a new month starts and the journal's files exceed 5 MiB in
// total, the oldest are deleted first. Reporting never raises.

#include "foundation/errors/exception.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

namespace zv {

class TJournalHttpPeriodiqueSimple;

class IJournalException : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AA009529-7876-4650-8E30-83E513151E9A}");
    virtual void JournaliserException(const Exception& AException, const QString& ALibelle) = 0;
    virtual void JournaliserMessage(const QString& ALibelle, const QString& AMessage) = 0;
};

class TJournalException : public TImplemente<TObjetInterfacable, IJournalException> {
    ZV_CLASSE(TJournalException, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // ARepertoire is the folder holding the folder "JournalExceptions" (a trailing separator is
    // optional). The journal is switched on.
    explicit TJournalException(const QString& ARepertoire);
    ~TJournalException() override;

    // "[label][class][address] message". C++ keeps no address of the instruction that raised an
    // exception: the address written is that of the exception object being handled (its low 32
    // bits, eight upper-case hexadecimal digits), "00000000" outside any handler.
    void JournaliserException(const Exception& AException, const QString& ALibelle) override;
    // "[label] message".
    void JournaliserMessage(const QString& ALibelle, const QString& AMessage) override;

    TJournalHttpPeriodiqueSimple* Journal() const noexcept { return FJournal.get(); }

private:
    Ref<TJournalHttpPeriodiqueSimple> FJournal;
};

// The address written for the exception being handled, "00000000" outside any handler.
QString AdresseExceptionCourante();

// Reports the message to the journal registered under IJournalException; nothing when none is.
void JournaliserMessageException(const QString& ALibelle, const QString& AMessage);

// Start-up: makes the exception journal in the folder "Journaux" of the working folder of the
// special-folders service (IDossierSpecial) and registers it under IJournalException. Raises when
// the service is not registered.
void EnregistrerJournalException();

} // namespace zv
