#pragma once
// The program's command line: the arguments before a lone "--", switches written with a leading
// "-" ("-u name"), and the value that follows a switch. Arguments after "--" belong to whoever
// launched the program and are invisible here.
//
// Only "-" introduces a switch: "/" would make every absolute path a switch on this platform.

#include "foundation/core/classefinalisable.h"

#include <QtCore/QStringList>

namespace zv {

class TLigneDeCommande : public TClasseNonInstanciable {
public:
    // The program's arguments, position 0 being its own path; main sets them first thing.
    static void Initialiser(const QStringList& AArguments);

    // The number of arguments before "--" (the program's path not counted).
    static int32_t ParamCount();
    // The argument at APosition (0: the program's path); empty beyond ParamCount.
    static QString ParamStr(int32_t APosition);
    // True when the argument at APosition is exactly "-" followed by ANom (case counts).
    static bool IemeParametreEst(int32_t APosition, const QString& ANom);
    static bool ParametrePresent(const QString& ANom);
    // For the first position holding the switch ANom: AValeur becomes the next argument (empty
    // when the switch is the last one before "--") and the answer is true. Otherwise false and
    // AValeur is unchanged.
    static bool ValeurParam(const QString& ANom, QString& AValeur);
};

} // namespace zv
