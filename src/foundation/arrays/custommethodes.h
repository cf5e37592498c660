#pragma once
// Per-element methods: static classes that give, for one value type, what every container of that
// type needs (clearing, the null test, comparing, writing, reading, describing the type). The
// typed arrays and typed parameters call them through a template argument.
//
// Comparer answers -1, 0 or 1 in ascending order, and the opposite with AMode 1.

#include "foundation/core/classefinalisable.h"
#include "foundation/core/interface.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IFormatter;
class IMetaInfo;
class TCustomFormatSerialisation;
class TObject;
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

// Base of the static classes of per-element methods; never instantiated.
class TCustomMethodes : public TClasseNonInstanciable {};

class TMethodesCardinal : public TCustomMethodes {
public:
    static void Vider(uint32_t& AValeur, bool ALiberer);
    static bool EstValeurNulle(uint32_t AValeur);
    // Unsigned order; AParam is not used.
    static int Comparer(uint32_t AValeur1, uint32_t AValeur2, int AMode, IInterface* AParam);
    static void Serialiser(uint32_t AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // 0 when nothing could be read.
    static uint32_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "CARDINAL", also known as "LONGWORD", "LONGCARD" and "UINT32".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInteger : public TCustomMethodes {
public:
    static void Vider(int32_t& AValeur, bool ALiberer);
    static bool EstValeurNulle(int32_t AValeur);
    // Signed order; AParam is not used.
    static int Comparer(int32_t AValeur1, int32_t AValeur2, int AMode, IInterface* AParam);
    static void Serialiser(int32_t AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static int32_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "INTEGER", also known as "LONGINT".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesString : public TCustomMethodes {
public:
    static void Vider(QString& AValeur, bool ALiberer);
    // True for the empty string.
    static bool EstValeurNulle(const QString& AValeur);
    // The locale's collation with case ignored (abc and ABC are equal); AParam is not used.
    static int Comparer(const QString& AValeur1, const QString& AValeur2, int AMode, IInterface* AParam);
    static void Serialiser(const QString& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static QString Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "STRING".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesObject : public TCustomMethodes {
public:
    // Frees the object when ALiberer, and forgets it in any case.
    static void Vider(TObject*& AValeur, bool ALiberer);
    // True for no object.
    static bool EstValeurNulle(const TObject* AValeur);
    // By address: any fixed total order; AParam is not used.
    static int Comparer(const TObject* AValeur1, const TObject* AValeur2, int AMode, IInterface* AParam);
    // The instance under AFormat, re-created from its class's meta-information when read.
    static void Serialiser(TObject* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // The instance read belongs to the caller; none for a nil object.
    static TObject* Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // The class meta-information of TObject.
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

} // namespace zv
