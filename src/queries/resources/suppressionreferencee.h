#pragma once
// Deleting records that other tables still reference. Before a list deletes resources, students,
// subjects, typologies or weightings it asks which of the selected records may go: a record goes
// when its table's own deletion test accepts it and no blocking table references it; a warning
// table referencing it only adds a line to the confirmation. Tables not classified here are not
// looked at.

#include "foundation/arrays/dynarray.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TBaseXiZV;
struct TClasse;
class TXiClientServeur_;

using TClassXiCS = const TClasse*;

// The reason shown for a referencing table ("- dans des cours"); empty for a table without one.
QString TexteTableReferencante(TClassXiCS AClasse);
// For the class of a referenced table; empty for a table not classified.
QList<TClassXiCS> TablesReferencantesBloquantes(TClassXiCS AClasse);
QList<TClassXiCS> TablesReferencantesAvertissement(TClassXiCS AClasse);
// The tables whose rows simply go with the deleted record.
QList<TClassXiCS> TablesReferencantesSupprimees(TClassXiCS AClasse);

// The reasons that block some of the records and the warnings of the others, each text one line
// per distinct reason (eight blanks, the reason, CR LF) in sorted order, preceded by CR LF when
// not empty; the deletable records in ascending order. Each out argument may be none.
void AnalyserSuppression(const TCardinalDynArray& ANumeros, TXiClientServeur_* ATable, QString* ATexteBloquant,
                         QString* ATexteAvertissement, TCardinalDynArray* ASupprimables);

// The texts a list gives ConfirmerSuppression, in the order it takes them.
struct TypeMessagesSuppression {
    // "%s": the number of records to delete.
    QString FConfirmationPlusieurs;
    // "%s": the warning lines.
    QString FAvertissementPlusieurs;
    QString FAvertissementUnElement;
    // "%0:s": the number of blocked records, "%1:s": the reasons.
    QString FRefusPlusieurs;
    // "%s": the reasons.
    QString FRefusUnParmiPlusieurs;
    QString FRefusUnElement;
};

// Builds the message in AMessage (its text kept in front) by putting the values into the chosen
// templates only, so that a "%" in a name or a reason shows as typed. Nothing deletable: shows
// the message titled "Suppression impossible" and answers false. Otherwise asks the question
// titled "Suppression" and answers whether the user said yes; ASupprimables receives the records
// the caller then deletes.
bool ConfirmerSuppression(const TCardinalDynArray& ANumeros, TXiClientServeur_* ATable,
                          const TypeMessagesSuppression& AMessages, QString& AMessage, bool AUnSeulElement,
                          TCardinalDynArray& ASupprimables);

// Whether the resource may be deleted.
bool SuppressionPossible(TBaseXiZV* ABase, uint32_t ARessource);

} // namespace zv
