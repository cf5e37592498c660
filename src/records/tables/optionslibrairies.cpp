#include "records/tables/optionslibrairies.h"

#include "records/tables/infochamp.h"

namespace zv {

TypeOptionsLibrairies& OptionsLibrairies() {
    static TypeOptionsLibrairies options = OptionsLibrairiesParDefaut;
    return options;
}

QList<TypeDescriptionOption> DecrireOptions(const TInfosChamps& AInfosChamps, const void* AOptions) {
    QList<TypeDescriptionOption> options;
    for (const TInfoChamp* champ : AInfosChamps.GetListeChamps())
        if (TInfosChamps::EstAffiche(champ, TypeModeFiltreChamps::mfStd))
            options << TypeDescriptionOption{champ, champ->FNomChamp,
                                             champ->FTypeInfo ? QString::fromUtf8(champ->FTypeInfo->FNom) : QString(),
                                             champ->FDescription, champ->StrContenuChamp(AOptions)};
    return options;
}

QString NomGroupeOptions(const TTypeInfo* ATypeOptions) {
    return ATypeOptions && ATypeOptions->FNomOptions ? QString::fromUtf8(ATypeOptions->FNomOptions) : QString();
}

} // namespace zv
