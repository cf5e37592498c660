#pragma once
// The typed parameters a parameter block records its changes with: one class per value type, each
// holding one value and answering its type's interface, the factories that build them, and the
// dictionary through which a replayed change finds its arguments again by name.

#include "foundation/arrays/custommethodes.h"
#include "foundation/arrays/dynarray.h"
#include "foundation/errors/exception.h"
#include "foundation/time/datetime.h"
#include "foundation/types/customparametre.h"
#include "foundation/types/parametrestypes.h"

#include <QtCore/QHash>
#include <QtCore/QList>

#include <utility>

namespace zv {

class IParametreBooleen : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{BB724B66-4DB2-412F-97E0-C83D40888493}");
    virtual bool GetValeur() = 0;
    virtual void SetValeur(bool AValeur) = 0;
};

class IParametreDateTime : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4BE75FF8-C12C-42F6-83D8-71A45509477F}");
    virtual TDateTime GetValeur() = 0;
    virtual void SetValeur(TDateTime AValeur) = 0;
};

class IParametreInt64 : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5B2A8738-BB69-4192-A5CF-2179D99F5F71}");
    virtual int64_t GetValeur() = 0;
    virtual void SetValeur(int64_t AValeur) = 0;
};

class IParametreIntegerArray : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B932B854-AE5E-47B2-90A3-0EE48ED04DD3}");
    virtual TIntegerDynArray GetValeur() = 0;
    virtual void SetValeur(const TIntegerDynArray& AValeur) = 0;
};

class TMethodesBooleen : public TCustomMethodes {
public:
    static void Vider(bool& AValeur, bool ALiberer);
    static bool EstValeurNulle(bool AValeur);
    // True after false.
    static int Comparer(bool AValeur1, bool AValeur2, int AMode, IInterface* AParam);
    static void Serialiser(bool AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static bool Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "BOOLEAN".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesDateTime : public TCustomMethodes {
public:
    static void Vider(TDateTime& AValeur, bool ALiberer);
    static void Serialiser(TDateTime AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TDateTime Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "TDateTime".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesInt64 : public TCustomMethodes {
public:
    static void Vider(int64_t& AValeur, bool ALiberer);
    static void Serialiser(int64_t AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static int64_t Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "INT64".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

class TMethodesIntegerArray : public TCustomMethodes {
public:
    static void Vider(TIntegerDynArray& AValeur, bool ALiberer);
    // The count, then each Integer.
    static void Serialiser(const TIntegerDynArray& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    static TIntegerDynArray Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
    // "TINTEGERDYNARRAY".
    static Ref<IMetaInfo> DeclarerMetaInfo();
};

// What the typed classes share: the value, emptied through the type's Vider before it is replaced
// and when the parameter goes.
template <class T, class IParametre, class TMethodes>
class TParametreTypeBase : public TImplemente<TCustomParametre, IParametre> {
public:
    using TypeValeur = T;
    explicit TParametreTypeBase(bool ALibererAZero) : TImplemente<TCustomParametre, IParametre>(ALibererAZero) {}
    ~TParametreTypeBase() override { TMethodes::Vider(FValeur, false); }

    T GetValeur() override { return FValeur; }
    void SetValeur(std::conditional_t<std::is_scalar_v<T> || std::is_same_v<T, TDateTime>, T, const T&> AValeur) override {
        TMethodes::Vider(FValeur, false);
        FValeur = AValeur;
    }
    // ASource must answer the same interface (EIntfCastError otherwise, and nothing changes).
    void Assigner(IInterface* ASource) override {
        const Ref<IParametre> source = Supports<IParametre>(ASource);
        if (!source)
            throw EIntfCastError(TexteInterfaceNonSupportee());
        SetValeur(source->GetValeur());
    }
    void SerialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        TMethodes::Serialiser(FValeur, AFormateur, AFormat);
    }
    void DeserialiserValeur(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override {
        SetValeur(TMethodes::Deserialiser(AFormateur, AFormat));
    }
    static Ref<IMetaInfo> DeclarerMetaInfoValeur() { return TMethodes::DeclarerMetaInfo(); }

private:
    T FValeur{};
};

class TParametreString : public TParametreTypeBase<QString, IParametreString, TMethodesString> {
    ZV_CLASSE(TParametreString, TCustomParametre)
public:
    explicit TParametreString(bool ALibererAZero = false) : TParametreTypeBase(ALibererAZero) {}
};

class TParametreBooleen : public TParametreTypeBase<bool, IParametreBooleen, TMethodesBooleen> {
    ZV_CLASSE(TParametreBooleen, TCustomParametre)
public:
    explicit TParametreBooleen(bool ALibererAZero = false) : TParametreTypeBase(ALibererAZero) {}
};

class TParametreCardinal : public TParametreTypeBase<uint32_t, IParametreCardinal, TMethodesCardinal> {
    ZV_CLASSE(TParametreCardinal, TCustomParametre)
public:
    explicit TParametreCardinal(bool ALibererAZero = false) : TParametreTypeBase(ALibererAZero) {}
};

class TParametreDateTime : public TParametreTypeBase<TDateTime, IParametreDateTime, TMethodesDateTime> {
    ZV_CLASSE(TParametreDateTime, TCustomParametre)
public:
    explicit TParametreDateTime(bool ALibererAZero = false) : TParametreTypeBase(ALibererAZero) {}
};

class TParametreInt64 : public TParametreTypeBase<int64_t, IParametreInt64, TMethodesInt64> {
    ZV_CLASSE(TParametreInt64, TCustomParametre)
public:
    explicit TParametreInt64(bool ALibererAZero = false) : TParametreTypeBase(ALibererAZero) {}
};

class TParametreInteger : public TParametreTypeBase<int32_t, IParametreInteger, TMethodesInteger> {
    ZV_CLASSE(TParametreInteger, TCustomParametre)
public:
    explicit TParametreInteger(bool ALibererAZero = false) : TParametreTypeBase(ALibererAZero) {}
};

class TParametreIntegerArray : public TParametreTypeBase<TIntegerDynArray, IParametreIntegerArray, TMethodesIntegerArray> {
    ZV_CLASSE(TParametreIntegerArray, TCustomParametre)
public:
    explicit TParametreIntegerArray(bool ALibererAZero = false) : TParametreTypeBase(ALibererAZero) {}
};

// A recorded argument: the parameter's name beside the parameter, as the "MP" command keeps them.
using TypeArgumentParametre = std::pair<QString, Ref<IInterface>>;
using TypeArgumentsParametres = QList<TypeArgumentParametre>;

TypeArgumentParametre CreerParametreString(const QString& AValeur, const QString& ANom);
TypeArgumentParametre CreerParametreBooleen(bool AValeur, const QString& ANom);
TypeArgumentParametre CreerParametreCardinal(uint32_t AValeur, const QString& ANom);
TypeArgumentParametre CreerParametreDateTime(TDateTime AValeur, const QString& ANom);
TypeArgumentParametre CreerParametreInt64(int64_t AValeur, const QString& ANom);
TypeArgumentParametre CreerParametreInteger(int32_t AValeur, const QString& ANom);
TypeArgumentParametre CreerParametreIntegerArray(const TIntegerDynArray& AValeur, const QString& ANom);

// The arguments of a replayed change by name. TryGet leaves AValeur alone for an absent name; Get
// raises EExceptionLectureFichier "Nom de paramètres inconnu". A parameter of another type raises
// EIntfCastError from both.
class TDictionnaireParametres {
public:
    TDictionnaireParametres() = default;
    explicit TDictionnaireParametres(const TypeArgumentsParametres& AArguments);

    void Ajouter(const QString& ANom, IInterface* AParametre) { FParametres.insert(ANom, Ref<IInterface>(AParametre)); }
    Ref<IInterface> GetParametre(const QString& ANomParametre) const { return FParametres.value(ANomParametre); }

    bool TryGetBooleen(const QString& ANomParametre, bool& AValeur) const;
    bool TryGetInteger(const QString& ANomParametre, int32_t& AValeur) const;
    bool TryGetCardinal(const QString& ANomParametre, uint32_t& AValeur) const;
    bool TryGetString(const QString& ANomParametre, QString& AValeur) const;
    bool TryGetDateTime(const QString& ANomParametre, TDateTime& AValeur) const;
    bool TryGetInt64(const QString& ANomParametre, int64_t& AValeur) const;
    bool TryGetIntegerArray(const QString& ANomParametre, TIntegerDynArray& AValeur) const;

    bool GetBooleen(const QString& ANomParametre) const;
    int32_t GetInteger(const QString& ANomParametre) const;
    uint32_t GetCardinal(const QString& ANomParametre) const;
    QString GetString(const QString& ANomParametre) const;
    TDateTime GetDateTime(const QString& ANomParametre) const;
    int64_t GetInt64(const QString& ANomParametre) const;
    TIntegerDynArray GetIntegerArray(const QString& ANomParametre) const;

private:
    template <class IParametre, class T>
    bool TryGet(const QString& ANomParametre, T& AValeur) const;
    template <class IParametre, class T>
    T Get(const QString& ANomParametre) const;

    QHash<QString, Ref<IInterface>> FParametres;
};

// Declares the typed parameter classes so that the readers re-create them by name. Once is enough;
// calling it again changes nothing.
void InitialiserParametresTypes();

} // namespace zv
