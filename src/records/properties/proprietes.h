#pragma once
// Property bags: trees of named, typed values reached by dotted paths ("Colonnes.Largeur" is the
// value "Largeur" of the nested bag "Colonnes"). Settings are bound to them field by field (Lier)
// and they are saved by the savers (sauvegardeurtlv.h, sauvegardeurxml.h).
//
//     TProprietes props;
//     props.Ajouter(QStringLiteral("Colonnes.Largeur"), 120);
//     int32_t largeur = 80;
//     props.Lier(QStringLiteral("Colonnes.Largeur"), largeur, TypeSensLiaison::sLire);  // 120
//
// Values have value semantics. A value read from a bag shares that bag's nested bag (the same
// object) and its blob bytes (until one side writes them). Storing a nested bag takes it over when
// no bag holds it yet, and stores a deep copy of it otherwise, so a bag is never held twice.
// Names are unique among siblings, compared without regard to case with the locale's collation,
// and keep the case of their first insertion.

#include "foundation/time/datetime.h"
#include "foundation/arrays/dynarray.h"
#include "foundation/errors/exception.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace zv {

class TProprietes;

// The ordinals are written in the binary form and in messages.
enum class TypeTypeProp : uint8_t {
    tvInteger, tvCardinal, tvInt64, tvExtended, tvString, tvBoolean, tvProprietes, tvSet, tvBlob, tvTDateTime
};

// A set of 0..255: element i is bit i mod 8 of byte i div 8.
using TypeByteSet = TEnsemble<0, 255>;
static_assert(sizeof(TypeByteSet) == 32);

enum class TypeSensLiaison : uint8_t { sLire, sEcrire };

class EExceptionPropriete : public Exception {
    ZV_EXCEPTION(EExceptionPropriete, Exception)
public:
    using Exception::Exception;
};

class EExceptionProprieteTypeMismatch : public EExceptionPropriete {
    ZV_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
public:
    using EExceptionPropriete::EExceptionPropriete;
};

class EExceptionProprieteInexistante : public EExceptionPropriete {
    ZV_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
public:
    using EExceptionPropriete::EExceptionPropriete;
};

class EExceptionProprietePathInvalide : public EExceptionPropriete {
    ZV_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)
public:
    using EExceptionPropriete::EExceptionPropriete;
};

// The base of the savers' exceptions.
class EExceptionSauvegardeur : public EExceptionPropriete {
    ZV_EXCEPTION(EExceptionSauvegardeur, EExceptionPropriete)
public:
    using EExceptionPropriete::EExceptionPropriete;
};

// One value of a bag. Only the member of TypeProp is meaningful among the overlapping ones; the
// nested bag and the blob are kept apart.
struct TypeValeurProp {
    // The text of a tvString value, in UTF-8.
    QByteArray VString;
    TypeTypeProp TypeProp = TypeTypeProp::tvInteger;
    union {
        TypeByteSet VSet{};
        int32_t VInteger;
        uint32_t VCardinal;
        int64_t VInt64;
        TExtended VExtended;
        // Days since 1899-12-30, as TDateTime holds them.
        double VTDateTime;
        bool VBoolean;
    };
    std::shared_ptr<TProprietes> VProprietes;
    // The bytes of a tvBlob value.
    QByteArray VBuffer;

    TypeValeurProp() = default;
    // A value of the matching type; a double is an Extended, a char array a string.
    TypeValeurProp(int32_t AValeur);
    TypeValeurProp(uint32_t AValeur);
    TypeValeurProp(int64_t AValeur);
    TypeValeurProp(TExtended AValeur);
    TypeValeurProp(double AValeur);
    TypeValeurProp(TDateTime AValeur);
    TypeValeurProp(const QString& AValeur);
    TypeValeurProp(const char* AValeur);
    TypeValeurProp(bool AValeur);
    // A nested bag: one that no bag holds is taken over when the value is stored.
    TypeValeurProp(std::unique_ptr<TProprietes> AValeur);
    TypeValeurProp(std::shared_ptr<TProprietes> AValeur);
    // Any other pointer would silently become a Boolean.
    template <class T>
    TypeValeurProp(T*) = delete;

    // Each only from its own type, else EExceptionProprieteTypeMismatch "Type mismatch : %d attendu
    // %d trouvé" (expected ordinal, found ordinal).
    explicit operator int32_t() const;
    explicit operator uint32_t() const;
    explicit operator int64_t() const;
    explicit operator TExtended() const;
    explicit operator TDateTime() const;
    // Decoded from UTF-8.
    explicit operator QString() const;
    explicit operator bool() const;
    explicit operator TProprietes*() const;
    // From a nested bag: the integers of its children "_0", "_1"... in the order of the positions
    // in their names, without checking their types; children named otherwise are left out.
    explicit operator TIntegerDynArray() const;
    explicit operator TypeByteSet() const;

    // The size in bytes of a blob.
    int32_t VTaille() const { return int32_t(VBuffer.size()); }

    // False when the types differ. Nested bags are equal when they are the same object; Extended
    // values within a relative tolerance of 1E-16; strings by the locale, case-sensitive.
    friend bool operator==(const TypeValeurProp& A, const TypeValeurProp& B);

    // The first ATaille bytes (at most 32) of the overlapping storage, whatever the type.
    void CopierOctets(void* ADestination, int ATaille) const;
};

// A value held by a bag.
class TValeurProp : public TObject {
    ZV_CLASSE(TValeurProp, TObject)
public:
    // Takes the value over: a nested bag that a bag already holds is copied deeply.
    explicit TValeurProp(const TypeValeurProp& AVal);
    ~TValeurProp() override;
    TValeurProp(const TValeurProp&) = delete;
    TValeurProp& operator=(const TValeurProp&) = delete;

    // A nested bag whose children "_0", "_1"... hold the integers.
    static std::unique_ptr<TValeurProp> CreateIntegers(const TIntegerDynArray& AVal);
    // The first ATaille bytes (at most 32) of ASet, the others 0.
    static std::unique_ptr<TValeurProp> CreateSet(int ATaille, const void* ASet);
    // A copy of ATaille bytes at ABuffer; a negative size gives an empty blob.
    static std::unique_ptr<TValeurProp> CreateBlob(const void* ABuffer, int32_t ATaille);
    static std::unique_ptr<TValeurProp> CreateBlobVide();

    const TypeValeurProp& Valeur() const noexcept { return FValeur; }

private:
    TypeValeurProp FValeur;
};

struct TypeCoupleEnumere {
    // The full dotted path.
    QString PathProp;
    TypeValeurProp ValeurProp;
};

// Walks every leaf of a bag, in name order, depth first; empty nested bags yield nothing.
class TEnumerateurProprietes : public TObject {
    ZV_CLASSE(TEnumerateurProprietes, TObject)
public:
    // APrefixe: the dotted path of the bag, empty for the top.
    TEnumerateurProprietes(const TProprietes* AProps, const QString& APrefixe);
    ~TEnumerateurProprietes() override;

    bool MoveNext();
    // The current leaf; an empty pair before the first or after the last.
    TypeCoupleEnumere GetCurrent() const;

private:
    const TProprietes* Props;
    // Keeps a nested bag alive while it is walked, whatever its parent does meanwhile.
    std::shared_ptr<TProprietes> FGarde;
    int Indice = -1;
    QString Prefixe;
    std::unique_ptr<TEnumerateurProprietes> Fils;
};

class TProprietes : public TObject {
    ZV_CLASSE(TProprietes, TObject)
public:
    using TypeTypeProp = zv::TypeTypeProp;
    using TypeValeurProp = zv::TypeValeurProp;
    using TValeurProp = zv::TValeurProp;
    using TypeCoupleEnumere = zv::TypeCoupleEnumere;
    using TEnumerateurProprietes = zv::TEnumerateurProprietes;
    using TypeSensLiaison = zv::TypeSensLiaison;

    TProprietes();
    ~TProprietes() override;
    TProprietes(const TProprietes&) = delete;
    TProprietes& operator=(const TProprietes&) = delete;

    // Frees every value.
    void Vider();
    // Nested bags are copied recursively, blobs with their bytes.
    std::unique_ptr<TProprietes> CreerCopie() const;

    // Levels of nested bags a bag holds at most (the savers read and write no more), counting those
    // a path goes through and those of a bag stored.
    static constexpr int NiveauxMax = 256;
    // The nested bags APathProp goes through: one per "." between two names ("A.B.C" gives 2, "A."
    // none); a path with an empty name counts each of its "." and is refused when used.
    static int NiveauxDuChemin(const QString& APathProp);

    // Stores AValeur under the path, creating the missing nested bags. An existing name is
    // replaced when AModifiable, otherwise raises EListError "La liste de chaînes n'autorise pas
    // les doublons". A name on the way that holds no nested bag, or more than NiveauxMax levels
    // of bags (the path's and a stored bag's), raises EExceptionProprietePathInvalide. A failed
    // store changes nothing but the nested bags it created on the way.
    void SetValeur(const QString& APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable);
    // Not modifiable: an existing name raises the duplicate error.
    void Ajouter(const QString& APathProp, const TypeValeurProp& AVal);
    // A nested bag of children "_0", "_1"... holding the integers.
    void AjouterIntegers(const QString& APathProp, const TIntegerDynArray& AVal);
    // The first ATaille bytes (at most 32) of the set at ASet, the others 0.
    void AjouterSet(const QString& APathProp, const void* ASet, int ATaille);
    // Modifiable: an existing value is replaced.
    void Affecter(const QString& APathProp, const TypeValeurProp& AVal);

    // sLire: AVal receives the value when the path exists (a type mismatch raises), else stays.
    // sEcrire: Ajouter.
    void Lier(const QString& APathProp, int32_t& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, uint32_t& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, int64_t& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, TExtended& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, TDateTime& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, QString& AVal, TypeSensLiaison AMode);
    void Lier(const QString& APathProp, bool& AVal, TypeSensLiaison AMode);
    // A one-byte enumeration: written as a tvInteger of its ordinal, read as the low byte of the
    // stored value whatever its type.
    template <class E>
        requires(std::is_enum_v<E> && sizeof(E) == 1)
    void LierEnum(const QString& APathProp, E& AVal, TypeSensLiaison AMode) {
        auto octet = uint8_t(AVal);
        LierOctet(APathProp, octet, AMode);
        AVal = E(octet);
    }
    // sLire: GetSet; sEcrire: AjouterSet.
    void LierSet(const QString& APathProp, void* AVal, int ATaille, TypeSensLiaison AMode);

    // The value when the path exists (a type mismatch raises), else ADefault.
    int32_t Get(const QString& APathProp, int32_t ADefault) const;
    uint32_t Get(const QString& APathProp, uint32_t ADefault) const;
    QString Get(const QString& APathProp, const QString& ADefault) const;
    QString Get(const QString& APathProp, const char* ADefault) const;
    bool Get(const QString& APathProp, bool ADefault) const;
    // The integers of AjouterIntegers in their order, or ADefault when the path is absent.
    TIntegerDynArray GetIntegers(const QString& APathProp, const TIntegerDynArray& ADefault) const;
    // Copies the first ATaille bytes (at most 32) of the stored value's set storage, without type
    // check; false, ASet untouched, when absent.
    bool GetSet(const QString& APathProp, void* ASet, int ATaille) const;
    // The blob's bytes; empty when absent. Another type raises the type mismatch.
    QByteArray GetBlob(const QString& APathProp) const;
    // EExceptionProprieteInexistante "Propriété non trouvée : %s" when absent.
    TypeValeurProp GetAvecException(const QString& APathProp) const;
    // False also when a name on the way holds no nested bag.
    bool ProprieteExiste(const QString& APathProp) const;
    // Frees and removes the value; false when absent or when a name on the way holds no nested
    // bag. With ASupprimerPropsVide, the nested bags the removal leaves empty go too, up the path.
    bool Supprimer(const QString& APathProp, bool ASupprimerPropsVide);
    // Removes the nested bag at the path from its parent and hands it over; none when a name is
    // absent. A name on the way, or the last one, holding no nested bag raises
    // EExceptionProprietePathInvalide.
    std::shared_ptr<TProprietes> DetacherSousPropriete(const QString& APathProp);

    // The direct children, in name order.
    int NbProprietes() const { return int(FProps.size()); }
    // EExceptionProprieteInexistante "Index propriété hors limites (%d)" outside 0..count-1.
    void GetPropNumero(int ANumero, QString& ANom, TypeValeurProp& AValeur) const;

    // For each leaf of this bag that ASource also has, takes ASource's value (Affecter) and, with
    // APurgerSource, removes it from ASource with the nested bags left empty.
    void Update(TProprietes& ASource, bool APurgerSource);

    std::unique_ptr<TEnumerateurProprietes> GetEnumerator() const;

protected:
    // Called after every change of this bag's own list of names: a name added or removed, a value
    // replaced, the list emptied or exchanged. Changes inside a nested bag do not reach its parent.
    virtual void ListeModifiee() {}

private:
    friend struct zv::TypeValeurProp;
    friend class zv::TValeurProp;
    friend class zv::TEnumerateurProprietes;
    friend class TSauvegardeurTLV;
    friend class TSauvegardeurXML;

    struct TEntree {
        QString Nom;
        std::unique_ptr<TValeurProp> Valeur;
    };

    // The position of the name, or where it would be inserted (AExiste false).
    size_t Rechercher(const QString& ANom, bool& AExiste) const;
    const TEntree* Trouver(const QString& ANom) const;
    // The value at the path, none when absent; a name on the way holding no nested bag raises
    // with ALever, answers none otherwise.
    const TValeurProp* Chercher(const QString& APathProp, bool ALever) const;
    template <class T>
    void LierValeur(const QString& APathProp, T& AVal, TypeSensLiaison AMode);
    void LierOctet(const QString& APathProp, uint8_t& AVal, TypeSensLiaison AMode);
    // Exchanges the contents of two bags, for the savers that read into a bag of their own first.
    void Echanger(TProprietes& AAutre) {
        FProps.swap(AAutre.FProps);
        if (!FProps.empty() || !AAutre.FProps.empty()) {
            ListeModifiee();
            AAutre.ListeModifiee();
        }
    }

    // Sorted by name.
    std::vector<TEntree> FProps;
    // Held by a TValeurProp.
    bool FDetenu = false;
};

} // namespace zv
