#pragma once
// Option lists of records of options: each field marked with DeclOption in the record's
// ZV_ARTICLE is an option, found through the field declarations, nested records giving dotted
// paths ("xi.verifindexes"); the record's DeclNomOptions names the list.
//
//     class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
//     public:
//         TOptionsWrapperLibrairies() { Installer(OptionsLibrairies(), OptionsLibrairiesParDefaut); }
//     };
//
// Boolean, Cardinal, Integer and string fields, enumerations, sets (TEnsemble) and 8-byte
// floating-point fields (bound as dates) are bound; fields of other types are not.

#include "application/options/optionswrapper.h"

#include "foundation/types/typeinfo.h"

#include <cstdint>
#include <vector>

namespace zv {

struct TypeOptionRTTI {
    QString Name;  // the dotted path
    QString Descr; // the field's DeclOption
    uint32_t Offset = 0;
    uint32_t Taille = 0;
    const TTypeInfo* TypeInf = nullptr;
};

// The work of TOptionsWrapperRTTI<T>, on addresses and the record's type information.
class TOptionsWrapperRTTIBase : public TOptionsWrapper {
    ZV_CLASSE(TOptionsWrapperRTTIBase, TOptionsWrapper)
public:
    void BindOptions(TypeModeLiaison AMode) override;

    const std::vector<TypeOptionRTTI>& Opts() const noexcept { return FOpts; }

protected:
    TOptionsWrapperRTTIBase() = default;
    // Keeps the addresses; the record's DeclNomOptions becomes the list's name; walks the fields.
    void InstallerNonType(void* AAddrGlobale, const void* AOptionsDef, const TTypeInfo& ATypeRecord);

private:
    void Parcourir(const TTypeInfo& ATypeRecord, const QString& APrefixe, uint32_t AOffset);

    void* FAddrGlobale = nullptr;
    const void* FAddrOptionsDef = nullptr;
    std::vector<TypeOptionRTTI> FOpts;
};

template <class T>
class TOptionsWrapperRTTI : public TOptionsWrapperRTTIBase {
    static_assert(ArticleDecrit<T>, "a record of options declares its fields with ZV_ARTICLE");

protected:
    // AGlobale: the record the list binds; ADefauts: its default values, copied.
    void Installer(T& AGlobale, const T& ADefauts) {
        FOptionsDef = ADefauts;
        InstallerNonType(&AGlobale, &FOptionsDef, *TypeInfo<T>());
    }

private:
    T FOptionsDef{};
};

} // namespace zv
