#include "application/options/optionswrapperrtti.h"

#include <cstring>

namespace zv {

void TOptionsWrapperRTTIBase::InstallerNonType(void* AAddrGlobale, const void* AOptionsDef,
                                               const TTypeInfo& ATypeRecord) {
    FAddrGlobale = AAddrGlobale;
    FAddrOptionsDef = AOptionsDef;
    if (ATypeRecord.FNomOptions)
        FNomOptions = QString::fromUtf8(ATypeRecord.FNomOptions);
    FOpts.clear();
    Parcourir(ATypeRecord, QString(), 0);
}

void TOptionsWrapperRTTIBase::Parcourir(const TTypeInfo& ATypeRecord, const QString& APrefixe, uint32_t AOffset) {
    for (uint32_t i = 0; i < ATypeRecord.FNbChamps; ++i) {
        const TChampType& champ = ATypeRecord.FChamps[i];
        const QString nom = APrefixe + QString::fromUtf8(champ.FNom);
        if (champ.FDescription)
            FOpts.push_back({nom, QString::fromUtf8(champ.FDescription), AOffset + champ.FOffset,
                             champ.FTypeInfo ? champ.FTypeInfo->FTaille : 0, champ.FTypeInfo});
        if (champ.FTypeInfo && champ.FTypeInfo->FKind == TTypeKind::tkRecord && champ.FTypeInfo->FChampsDeclares)
            Parcourir(*champ.FTypeInfo, nom + u'.', AOffset + champ.FOffset);
    }
}

void TOptionsWrapperRTTIBase::BindOptions(TypeModeLiaison AMode) {
    for (const TypeOptionRTTI& opt : FOpts) {
        void* variable = static_cast<char*>(FAddrGlobale) + opt.Offset;
        const void* defaut = static_cast<const char*>(FAddrOptionsDef) + opt.Offset;
        const TTypeInfo* type = opt.TypeInf;
        if (!type)
            continue;
        switch (type->FKind) {
        case TTypeKind::tkEnumeration:
            if (type == TypeInfo<bool>())
                Bind(opt.Name, *static_cast<bool*>(variable), AMode, opt.Descr, *static_cast<const bool*>(defaut));
            else
                BindEnumNonType(opt.Name, variable, AMode, *type, opt.Descr, defaut);
            break;
        case TTypeKind::tkInteger:
            if (type->FOrdType == TOrdType::otULong)
                Bind(opt.Name, *static_cast<uint32_t*>(variable), AMode, opt.Descr,
                     *static_cast<const uint32_t*>(defaut));
            else if (type->FOrdType == TOrdType::otSLong)
                Bind(opt.Name, *static_cast<int32_t*>(variable), AMode, opt.Descr, *static_cast<const int32_t*>(defaut));
            break;
        case TTypeKind::tkUString:
            Bind(opt.Name, *static_cast<QString*>(variable), AMode, opt.Descr, *static_cast<const QString*>(defaut));
            break;
        case TTypeKind::tkSet:
            BindSetNonType(opt.Name, variable, AMode, type, int(opt.Taille), opt.Descr, defaut);
            break;
        case TTypeKind::tkFloat:
            if (type->FFloatType == TFloatType::ftDouble && type->FTaille == sizeof(double)) {
                double valeur, valeurDefaut;
                std::memcpy(&valeur, variable, sizeof(double));
                std::memcpy(&valeurDefaut, defaut, sizeof(double));
                TDateTime date(valeur);
                Bind(opt.Name, date, AMode, opt.Descr, TDateTime(valeurDefaut));
                std::memcpy(variable, &date.Valeur, sizeof(double));
            }
            break;
        default:
            break;
        }
    }
}

} // namespace zv
