#pragma once
// Option lists: developers' and support staff's switches (flags, limits, texts, enumerations,
// sets, dates) living in variables of the program, each bound to a dotted path of a property bag.
// A list keeps the current values and the defaults by path, with each option's description and
// enumeration names; it shows each option as text, edits and resets values, and saves its values
// to an XML file beside the program, which is read at start-up.
//
// A concrete list sets its name and binds its variables in BindOptions:
//
//     void TOptionsAffichage::BindOptions(TypeModeLiaison AMode) {
//         Bind(QStringLiteral("Largeur"), GLargeur, AMode, QStringLiteral("largeur des colonnes"), 120);
//         AddSubTree(QStringLiteral("Grille"));
//         BindEnum(QStringLiteral("Grille.Style"), GStyle, AMode, QStringLiteral("style"), TStyle::Plein);
//     }
//
// Options are numbered in the order the bag walks its values: names in order, nested bags by
// their dotted paths.

#include "foundation/core/interface.h"
#include "foundation/time/datetime.h"
#include "foundation/types/typeinfo.h"
#include "records/properties/proprietes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <type_traits>

class QWidget;

namespace zv {

enum class TypeModeLiaison : uint8_t {
    mlInitWrapper, // the variables into the list
    mlValidWrapper // the list back into the variables
};

// What the list knows of an option beside its values.
class TAutreInfo : public TObject {
    ZV_CLASSE(TAutreInfo, TObject)
public:
    QString Description;
    // The type name shown in place of the value's kind (enumerations and typed sets).
    QString StrDuType;
    // The enumeration's names in order of value, from its lowest value MinEnum.
    QStringList ListeEnum;
    int32_t MinEnum = 0;
    // Sets: the element standing for bit 0 of the stored bytes.
    int32_t PremierElementSet = 0;
};

// The editor that asks the user for a new value (the option form's).
class IOptionSaisiesDiverses : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{32DF87D5-B3FE-4235-A270-3162E2EDA608}");
    // True when the user validated a new value, left in AValeur.
    virtual bool SaisirValeur(TypeValeurProp& AValeur, const QString& ACaption, int32_t AMinEnum,
                              const QStringList& AListeEnum, QWidget* AParent) = 0;
};

class TOptionsWrapper : public TObject {
    ZV_CLASSE(TOptionsWrapper, TObject)
public:
    TOptionsWrapper();
    ~TOptionsWrapper() override;
    TOptionsWrapper(const TOptionsWrapper&) = delete;
    TOptionsWrapper& operator=(const TOptionsWrapper&) = delete;

    // Binds each variable of the list (Bind, BindEnum, BindSet).
    virtual void BindOptions(TypeModeLiaison AMode) = 0;

    // An empty nested bag under that name in both bags, when absent.
    void AddSubTree(const QString& ANomClef);
    // Empties both bags and forgets the descriptions.
    void Vider();
    // Vider, then the variables into the list.
    void Initialiser();
    // The list's values into the variables; a variable whose path the list lacks keeps its value.
    void Valider();

    int32_t GetNbOptions() const;
    // The option's path; the texts of an option number out of range are empty.
    QString GetStrIdentifiant(int32_t ANumero) const;
    QString GetStrDescription(int32_t ANumero) const;
    // The enumeration's or set's type name, else the kind: "Integer", "Cardinal", "Int64",
    // "Extended", "STRING", "Boolean", "Proprietes", "Set", "Blob", "TDateTime".
    QString GetStrType(int32_t ANumero) const;
    QString GetStrValeur(int32_t ANumero) const;
    // The current value equals the default one, kind and content.
    bool GetEstValeurParDefaut(int32_t ANumero) const;

    // A Boolean is switched at once; another value goes through the editor, when there is one
    // (nested bags and blobs are not edited). True: the caller redraws the line.
    bool EditerOptionNumero(int32_t ANumero, QWidget* AParent);
    bool AffecterValeurParDefautAOptionNumero(int32_t ANumero);

    // The program folder, the list's name, "_", the program's name without extension, "_POD.xml".
    QString FichierSauvegarde() const;
    // Saves the current values under the root "Options", indented; errors are ignored.
    void ToFile();
    // Reads the saved values into the variables (nothing when there is no file). Started without
    // parameters, the program first asks whether to read it. A file that cannot be read as the
    // expected XML, or whose values do not fit the variables' kinds, is deleted and no variable
    // changes.
    void FromFile();
    void DeleteFile();

    // Creates the list, reads its file into the variables, frees it: the start-up of a list.
    template <class T>
    static void ChargerDepuisFichier() {
        T liste;
        liste.FromFile();
    }

    // Where the options files are; the program folder when empty (tests set their own).
    static void DefinirDossierFichiers(const QString& ADossier);

    const QString& NomOptions() const noexcept { return FNomOptions; }
    const TProprietes& ValeurOptions() const noexcept { return *FValeurOptions; }
    const TProprietes& ValeursParDefaut() const noexcept { return *FValeursParDefaut; }
    void SetOptionSaisiesDiverses(IOptionSaisiesDiverses* AEditeur) { FOptionSaisiesDiverses = Ref<IOptionSaisiesDiverses>(AEditeur); }

protected:
    void Bind(const QString& APathProp, int32_t& AVal, TypeModeLiaison AMode, const QString& ADescr, int32_t AValDef);
    void Bind(const QString& APathProp, uint32_t& AVal, TypeModeLiaison AMode, const QString& ADescr, uint32_t AValDef);
    void Bind(const QString& APathProp, int64_t& AVal, TypeModeLiaison AMode, const QString& ADescr, int64_t AValDef);
    void Bind(const QString& APathProp, TExtended& AVal, TypeModeLiaison AMode, const QString& ADescr, TExtended AValDef);
    void Bind(const QString& APathProp, TDateTime& AVal, TypeModeLiaison AMode, const QString& ADescr, TDateTime AValDef);
    void Bind(const QString& APathProp, QString& AVal, TypeModeLiaison AMode, const QString& ADescr, const QString& AValDef);
    void Bind(const QString& APathProp, bool& AVal, TypeModeLiaison AMode, const QString& ADescr, bool AValDef);
    // An enumeration, held as an Integer; a value read outside the enumeration leaves the variable.
    template <class E>
        requires std::is_enum_v<E>
    void BindEnum(const QString& APathProp, E& AVal, TypeModeLiaison AMode, const QString& ADescr, E AValDef) {
        BindEnumNonType(APathProp, &AVal, AMode, *TypeInfo<E>(), ADescr, &AValDef);
    }
    // A set of an enumeration (TEnsemble), held as a set of its size.
    template <class S>
    void BindSet(const QString& APathProp, S& AVal, TypeModeLiaison AMode, const QString& ADescr, const S& AValDef) {
        static_assert(InfoTypeDe<S>.FKind == TTypeKind::tkSet, "BindSet binds a TEnsemble");
        BindSetNonType(APathProp, &AVal, AMode, TypeInfo<S>(), sizeof(S), ADescr, &AValDef);
    }
    // A set without type information, of ATaille bytes (at most 32).
    void BindSet(const QString& APathProp, void* AVal, TypeModeLiaison AMode, int ATaille, const QString& ADescr,
                 const void* AValDef);

    // What the typed forms above share: the variable and the default by address.
    void BindEnumNonType(const QString& APathProp, void* AVal, TypeModeLiaison AMode, const TTypeInfo& ATypeInfoEnum,
                         const QString& ADescr, const void* AValDef);
    void BindSetNonType(const QString& APathProp, void* AVal, TypeModeLiaison AMode, const TTypeInfo* ATypeInfoSetof,
                        int ATaille, const QString& ADescr, const void* AValDef);

    QString FNomOptions;

private:
    template <class T>
    void BindValeur(const QString& APathProp, T& AVal, TypeModeLiaison AMode, const QString& ADescr, const T& AValDef);
    TAutreInfo* AjouterInfo(const QString& APathProp, const QString& ADescr);
    const TAutreInfo* Info(const QString& APathProp) const;
    // The option's path and value; false out of range.
    bool Option(int32_t ANumero, QString& APath, TypeValeurProp& AValeur) const;

    std::unique_ptr<TProprietes> FValeurOptions;
    std::unique_ptr<TProprietes> FValeursParDefaut;
    // By path in lower case.
    std::map<QString, std::unique_ptr<TAutreInfo>> FAutresInfos;
    Ref<IOptionSaisiesDiverses> FOptionSaisiesDiverses;
};

} // namespace zv
