#pragma once
// The journal of course operations kept with a base: an optional component, found in the
// database's class dictionary under TJournalisationOperationCours. This edition registers none,
// so every call below returns at once; a journal plugged in (AjouterObjet on the database)
// receives them.

#include "foundation/core/classe.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TBaseXi;
enum class TypeOperationUtilisateur : uint8_t;

class TJournalisationOperationCours : public TObject {
    ZV_CLASSE(TJournalisationOperationCours, TObject)
public:
    // One entry for a user operation on a course (AFlag: true from every caller).
    virtual void JournaliserOperation(TypeOperationUtilisateur AOperation, bool AFlag, uint32_t ANumeroCours) = 0;
    // One free-text entry about a course.
    virtual void JournaliserTexte(const QString& ATexte, bool AFlag, uint32_t ANumeroCours) = 0;
    // Removes the journals kept no longer.
    virtual void SupprimerJournauxInutiles() = 0;
};

// The journal registered in ABase's class dictionary; none without one (or without database).
TJournalisationOperationCours* JournalisationOperationCoursDeBase(TBaseXi* ABase);
void JournaliserOperationCours(TBaseXi* ABase, TypeOperationUtilisateur AOperation, bool AFlag, uint32_t ANumeroCours);
void JournaliserTexteOperationCours(TBaseXi* ABase, const QString& ATexte, bool AFlag, uint32_t ANumeroCours);

// The outcome texts of the deletion of an array of courses.
QString TexteSuccesSuppression();
QString TexteEchecSuppression();

} // namespace zv
