#pragma once
// What objects see of serialisation: the formatter interfaces through which they write and read
// themselves, the serialisation context, and the serialisation filters that name why an object
// is written (whole, for a trace, its elements only...). The formatters themselves live in the
// records layer.

#include "foundation/errors/exception.h"
#include "foundation/core/metainfo.h"

#include <cstdint>

namespace zv {

class TStream;
class TEncoding;
struct TTypeInfo;
class IFormatter;
class TCustomFormatSerialisation;
class TNoeudXml;

// A filter is passed as a pointer to its single instance, like a class reference.
using TypeClasseFormatSerialisation = const TCustomFormatSerialisation*;

// x87 80-bit extended precision value, the platform's "Extended".
using TExtended = long double;

// A reader met an object of a class other than the one the caller accepts; nothing was created.
class EClasseInattendue : public Exception {
    ZV_EXCEPTION(EClasseInattendue, Exception)
public:
    using Exception::Exception;
};

// Objects and interfaces a reader can find by name while reading (the open base, its database).
class IContexteSerialisation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
    virtual TObject* GetObjetNomme(const QString& ANom) = 0;
    virtual void SetObjetNomme(const QString& ANom, TObject* AObjet) = 0; // none removes the name
    virtual void GetInterfaceNommee(const QString& ANom, Ref<IInterface>& AValeur) = 0;
    virtual void SetInterfaceNommee(const QString& ANom, IInterface* AValeur) = 0;
};

// Every write or read answers the number of bytes written or read by the representation, or -1
// when the stream refused them and the formatter does not raise.
class IFormatterTypesSimples : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{19CEF9EA-8FAD-4D17-AABF-FB3AC0893777}");
    virtual int32_t EcrireBooleen(bool AValeur) = 0;
    virtual int32_t LireBooleen(bool& AValeur) = 0;
    virtual int32_t EcrireCaractere(char16_t AValeur) = 0;
    virtual int32_t LireCaractere(char16_t& AValeur) = 0;
    virtual int32_t EcrireShortInt(int8_t AValeur) = 0;
    virtual int32_t LireShortInt(int8_t& AValeur) = 0;
    virtual int32_t EcrireSmallInt(int16_t AValeur) = 0;
    virtual int32_t LireSmallInt(int16_t& AValeur) = 0;
    virtual int32_t EcrireInteger(int32_t AValeur) = 0;
    virtual int32_t LireInteger(int32_t& AValeur) = 0;
    virtual int32_t EcrireInt64(int64_t AValeur) = 0;
    virtual int32_t LireInt64(int64_t& AValeur) = 0;
    // Counts and sizes; the Lire forms store into AValeur only when the read succeeded.
    virtual int32_t EcrireEntier(int32_t AValeur) = 0;
    virtual int32_t LireEntier(int32_t& AValeur) = 0;
    virtual int32_t EcrireByte(uint8_t AValeur) = 0;
    virtual int32_t LireByte(uint8_t& AValeur) = 0;
    virtual int32_t EcrireWord(uint16_t AValeur) = 0;
    virtual int32_t LireWord(uint16_t& AValeur) = 0;
    virtual int32_t EcrireCardinal(uint32_t AValeur) = 0;
    virtual int32_t LireCardinal(uint32_t& AValeur) = 0;
    virtual int32_t EcrireNaturel(uint32_t AValeur) = 0;
    virtual int32_t LireNaturel(uint32_t& AValeur) = 0;
    virtual int32_t EcrireSingle(float AValeur) = 0;
    virtual int32_t LireSingle(float& AValeur) = 0;
    virtual int32_t EcrireDouble(double AValeur) = 0;
    virtual int32_t LireDouble(double& AValeur) = 0;
    virtual int32_t EcrireExtended(TExtended AValeur) = 0;
    virtual int32_t LireExtended(TExtended& AValeur) = 0;
    virtual int32_t EcrireReel(double AValeur) = 0;
    virtual int32_t LireReel(double& AValeur) = 0;
    // A date and time as days from 30 December 1899, the fraction being the time of day.
    virtual int32_t EcrireDateHeure(double AValeur) = 0;
    virtual int32_t LireDateHeure(double& AValeur) = 0;
    virtual int32_t EcrireChaine(const QString& AValeur) = 0;
    virtual int32_t LireChaine(QString& AValeur) = 0;
    virtual int32_t EcrireClasse(const TClasse* AClasse) = 0;
    virtual int32_t LireClasse(const TClasse*& AClasse) = 0;
    virtual int32_t EcrireGUID(const TGUID& AValeur) = 0;
    virtual int32_t LireGUID(TGUID& AValeur) = 0;
    virtual int32_t EcrireOctets(const void* ADonnees, int32_t ANombre) = 0;
    virtual int32_t LireOctets(void* ADonnees, int32_t ANombre) = 0;
    // A value described by its type information (see typeinfo.h).
    virtual int32_t EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) = 0;
    virtual int32_t LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) = 0;
    // Named structures; their names are written only by representations that show them.
    virtual int32_t DebutEcriture(const QString& ANom) = 0;
    virtual int32_t DebutLecture(const QString& ANom) = 0;
    virtual int32_t FinEcriture() = 0;
    virtual int32_t FinLecture() = 0;
    virtual TStream* GetFlux() = 0;
    virtual const TEncoding* GetEncodage() = 0;
    virtual void SetEncodage(const TEncoding* AEncodage) = 0;
    virtual bool GetDeclencherExceptions() = 0;
    virtual void SetDeclencherExceptions(bool AValeur) = 0;
};

class IFormatter : public virtual IFormatterTypesSimples {
public:
    static constexpr TGUID IID = Guid("{C69B3581-A8CD-40B4-A22A-2E1B4DFB30B3}");
    virtual Ref<IContexteSerialisation> GetContexte() = 0;
    virtual void SetContexte(IContexteSerialisation* AContexte) = 0;
    // An object as its class's meta-information name followed by what it writes under AFormat.
    virtual int32_t EcrireObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    // Reads an object written by EcrireObjet. Only a class that is AClasseAttendue or derives from
    // it is created (any declared class when none is given); another raises before anything is
    // created.
    virtual int32_t LireObjet(TypeClasseFormatSerialisation AFormat, Ref<IInterface>& AObjet,
                              const TClasse* AClasseAttendue = nullptr) = 0;
    virtual int32_t EcrireInstance(TObject* AObjet, TypeClasseFormatSerialisation AFormat) = 0;
    // The instance read, owned by the caller (none for a nil object).
    virtual std::unique_ptr<TObject> LireInstance(TypeClasseFormatSerialisation AFormat,
                                                  const TClasse* AClasseAttendue = nullptr) = 0;
};

class IBinaryFormatter : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
    virtual int32_t EcrireOctets(const void* ADonnees, int32_t ANombre) = 0;
    virtual int32_t LireOctets(void* ADonnees, int32_t ANombre) = 0;
    // A 32-bit size and the whole of AFlux from its beginning.
    virtual int32_t EcrireFlux(TStream* AFlux) = 0;
    // Appends the bytes of a block written by EcrireFlux to AFlux at its position.
    virtual int32_t LireFlux(TStream* AFlux) = 0;
};

// Reads an object of class T (or derived) and answers its interface I; none for a nil object.
template <class I, class T = TObject>
Ref<I> LireObjetDe(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    Ref<IInterface> objet;
    AFormateur->LireObjet(AFormat, objet, &T::Classe());
    return objet.template As<I>();
}

// ---- Filter interfaces: an object takes part in a filter by implementing its interface.

class IFSTout : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F6766612-2D48-4121-A057-46E58AF0585A}");
    virtual void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IFSPourTrace : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D4A6F564-CD4E-408B-98B6-96CCB6025934}");
    virtual void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IFSJustePourTailleMemoire : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{DBEA9D74-394D-432C-9693-05C901AE209B}");
    virtual void SerialiserJustePourTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserJustePourTailleMemoire(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IFSElements : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AAFF827C-3801-422D-9B48-C8EE525F3E50}");
    virtual void SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IFSPersistanceParametresBase : public virtual IFSElements {
public:
    static constexpr TGUID IID = Guid("{E211CD26-B586-4000-8FB5-59DD884B73DD}");
    virtual void DeserialiserPersistanceParametresBase(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IFSRollbackTransaction : public virtual IFSElements {
public:
    static constexpr TGUID IID = Guid("{950F3C2A-D23D-4E2A-8E52-F6DE9C56AF95}");
    virtual void SerialiserRollbackTransaction(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserRollbackTransaction(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IFSFichierCommandes : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E6ADD6D5-013E-48E1-A802-9EACCB18B426}");
    virtual void SerialiserFichierCommandes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserFichierCommandes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IFSModeRequete : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3F828176-B7DA-4D94-90E9-EB1D10C367B5}");
    virtual void SerialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserRequete(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

class IFSModeReponse : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6B787D55-DE66-44C9-B1AD-CD53F57D8B4D}");
    virtual void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
    virtual void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) = 0;
};

// Objects that write themselves as an XML element and read themselves back from one (xml/documentxml.h);
// the element carries the attribute "metainfo" with the name of the object's class meta-information.
class IFSSerialisableXml : public virtual IAvecMetaInfoClasse {
public:
    static constexpr TGUID IID = Guid("{23BB7126-8B8B-4CB9-BE79-090D70ECFAD3}");
    virtual void SerialiserDansXml(TNoeudXml AElement) = 0;
    virtual void DeserialiserDepuisXml(TNoeudXml AElement) = 0;
};

// ---- Filters: one instance each, never more.

class TCustomFormatSerialisation {
public:
    virtual ~TCustomFormatSerialisation() = default;
    virtual QString Nom() const = 0;

    // Writes AObjet's data under this filter: the filter's own interface when the object has it,
    // otherwise the parent filter's, and so on; the object always receives this filter.
    void Serialiser(IInterface* AObjet, IFormatter* AFormateur) const { SerialiserPour(AObjet, AFormateur, this); }
    void Deserialiser(IInterface* AObjet, IFormatter* AFormateur) const { DeserialiserPour(AObjet, AFormateur, this); }
    // Instance forms: an instance without IInterface is skipped silently.
    void Serialiser(TObject* AInstance, IFormatter* AFormateur) const;
    void Deserialiser(TObject* AInstance, IFormatter* AFormateur) const;

protected:
    TCustomFormatSerialisation() = default;
    virtual void SerialiserPour(IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const = 0;
    virtual void DeserialiserPour(IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const = 0;
};

#define ZV_FILTRE(T)                                                    \
public:                                                                 \
    static TypeClasseFormatSerialisation Filtre() {                     \
        static const T instance;                                        \
        return &instance;                                               \
    }                                                                   \
    QString Nom() const override { return QStringLiteral(#T); }         \
                                                                        \
protected:                                                              \
    T() = default;                                                      \
                                                                        \
private:

class TFSTout : public TCustomFormatSerialisation {
    ZV_FILTRE(TFSTout)
protected:
    void SerialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSPourTrace : public TFSTout {
    ZV_FILTRE(TFSPourTrace)
protected:
    void SerialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSJustePourTailleMemoire : public TFSTout {
    ZV_FILTRE(TFSJustePourTailleMemoire)
protected:
    void SerialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSElements : public TFSTout {
    ZV_FILTRE(TFSElements)
protected:
    void SerialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSPersistanceParametresBase : public TFSElements {
    ZV_FILTRE(TFSPersistanceParametresBase)
protected:
    void DeserialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSRollbackTransaction : public TFSElements {
    ZV_FILTRE(TFSRollbackTransaction)
protected:
    void SerialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

class TFSFichierCommandes : public TFSTout {
    ZV_FILTRE(TFSFichierCommandes)
protected:
    void SerialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
    void DeserialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const override;
};

// Declares the meta-information of the filter interfaces under their names ("IFSTout"...).
void DeclarerMetaInfoFiltres();

// Raises EReadError "Erreur de lecture du flux" when ANombre items (each at least a byte) cannot
// be in what AFormateur has left to read: the bytes left of a binary form, the whole stream for
// the others (which may have read it in advance).
void VerifierNombreALire(IFormatterTypesSimples* AFormateur, int64_t ANombre);

} // namespace zv
