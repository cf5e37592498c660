#pragma once
// Random passwords: characters drawn from classes whose alphabets leave out the look-alikes 0, 1,
// i, l, o and their capitals. Every draw comes from the cryptographic generator.

#include "foundation/core/classe.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypePwdChar : uint8_t { tcNum, tcLet, tcMin, tcMaj, tcSpe };
ZV_ENUMERATION_NOMS(TypePwdChar, tcNum, tcLet, tcMin, tcMaj, tcSpe)

using TypeEnsemblePwdChar = TEnsemble<TypePwdChar::tcNum, TypePwdChar::tcSpe>;
// Per class, the most characters it may give; -1 (any negative value) for no limit.
using TypeOccurencesPwdChar = TTableauIndexe<TypePwdChar, int32_t>;

class TCustomCodage : public TObject {
    ZV_CLASSE(TCustomCodage, TObject)
public:
    // "23456789", "abc…xyzABC…XYZ", "abc…xyz", "ABC…XYZ", "&$*%!?#@+=" (look-alikes left out).
    static QString Alphabet(TypePwdChar AClasse);

    // ANombreCaracteres characters. Without obligatory classes, each is drawn from the alphabets of
    // APossibles put together; otherwise a class is drawn among the possible and obligatory ones,
    // then one of its characters, each obligatory class appearing at least once, each class at
    // most AOccurencesMax times; the text ends early once no obligatory class can be drawn.
    // ASansRepetition removes each character drawn from what is left to draw. Asking for more
    // characters than can be drawn without repetition, or drawing from no class, raises
    // ERangeError "Trop de caractères demandés pour les classes choisies".
    static QString GetRandomString(int ANombreCaracteres, bool ASansRepetition, TypeEnsemblePwdChar APossibles,
                                   TypeEnsemblePwdChar AObligatoires, const TypeOccurencesPwdChar& AOccurencesMax);
    // Every class without limit.
    static QString GetRandomString(int ANombreCaracteres, bool ASansRepetition, TypeEnsemblePwdChar APossibles,
                                   TypeEnsemblePwdChar AObligatoires);

    // A uniform draw in 0 .. ANombre - 1 (ANombre > 0) from the cryptographic generator.
    static int Tirage(int ANombre);
};

} // namespace zv
