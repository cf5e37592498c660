#pragma once
// Field descriptors: what indexes, reference checks, record comparisons and the inspection lists
// know of each field of a record type, built from the fields the type declares with ZV_ARTICLE
// (foundation/typeinfo.h). Nested records give dotted names (Adresse.Ville), the elements of a
// one-dimensional static array bracketed ones (Notes[2], Couleurs[Fond].Rouge).

#include "foundation/core/classe.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace zv {

class TDebugStream;

class TInfoChamp : public TObject {
    ZV_CLASSE(TInfoChamp, TObject)
public:
    // The comparer, serialiser and representation come from the registries for (ATypeInfo, ASize).
    TInfoChamp(TInfoChamp* AParent, const TTypeInfo* ATypeInfo, int ASize, int AOffset, const QString& ANom);

    // The text of the field's value in the record AData: its type's representation when it has
    // one, otherwise the value as text (numbers with ".", enumerations by name, dates in the
    // short date format). "<Invalide, exception dans TInfoChamp.StrContenuChamp>" when that fails.
    QString StrContenuChamp(const void* AData) const;
    // "Adresse.Ville @16 : tkUString"
    QString ToString() const;
    // Some enclosing field has a string representation.
    bool Parent_Has_Repr() const;

    QString FNomChamp;
    TInfoChamp* FParent;
    int FOffset;
    // -1 when the field's type has no type information.
    int FSize;
    const TTypeInfo* FTypeInfo;
    TTypeKind FTypeKind;
    TComparateur_ FComparateur;
    TSerialiseur_ FSerialiseur;
    TClassStringReprDecl FStringRepr;
    // A one-dimensional static array: the names of its elements.
    QStringList FValeursEnum;
    // The field's DeclOption in a record of options; empty otherwise.
    QString FDescription;
};

// Descriptors handed around; they belong to their TInfosChamps.
using TTableauInfosChamps = QList<TInfoChamp*>;

enum class TypeModeFiltreChamps : uint8_t {
    mfRaw, // every descriptor
    mfStd  // what an inspection list shows: values with a representation, and plain values
};

class TInfosChamps : public TObject {
    ZV_CLASSE(TInfosChamps, TObject)
public:
    TInfosChamps() = default;
    ~TInfosChamps() override;
    TInfosChamps(const TInfosChamps&) = delete;
    TInfosChamps& operator=(const TInfosChamps&) = delete;

    // The descriptor of a full name, any case; nil when absent (or when AInfos is nil).
    TInfoChamp* GetInfoChamp(const QString& ANomChamp) const;
    static TInfoChamp* GetInfoChamp(const TInfosChamps* AInfos, const QString& ANomChamp);
    // "Notes[*]" or "Couleurs[*].Rouge": one descriptor per element of the array field named before
    // the first "[*]" (nil for a name that does not exist); empty when that field is not such an
    // array. A name without "[*]": its descriptor alone (possibly nil).
    TTableauInfosChamps GetChamps(const QString& ANomChamp) const;
    // Every descriptor, a record or array field before its sub-fields and elements.
    TTableauInfosChamps GetListeChamps() const;

    static bool EstAffiche(const TInfoChamp* AChamp, TypeModeFiltreChamps AFiltre);
    // For every descriptor the filter shows: its ToString, its StrContenuChamp(AData), or "<>".
    void AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    void AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;
    void AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const;

    // The ToString of every descriptor, each followed by "; ".
    QString ToString() const;

    // Some descriptor of AChamps1 is in AChamps2.
    static bool UnChampCommun(const TTableauInfosChamps& AChamps1, const TTableauInfosChamps& AChamps2);

    // Takes ownership of a new descriptor, last in the list.
    TInfoChamp* Ajouter(std::unique_ptr<TInfoChamp> AChamp);

private:
    // Lower-cased full name -> descriptor.
    QHash<QString, TInfoChamp*> FChampsParNom;
    std::vector<std::unique_ptr<TInfoChamp>> FChamps;
};

// The descriptors of a record type, built depth-first from the fields ZV_ARTICLE declared; none for
// a type that is not a record, or a record whose fields are not declared.
std::unique_ptr<TInfosChamps> InfosChampsDeType(const TTypeInfo* ATypeInfo);

template <ArticleDecrit T>
std::unique_ptr<TInfosChamps> InfosChampsDe() {
    return InfosChampsDeType(TypeInfo<T>());
}

} // namespace zv
