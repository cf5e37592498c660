#include "placement/grilles/parplace.h"

namespace zv {

void TIntegerParSemaineParPlace::SetVals(const TypeCoordGrille& ACoord, const TypeIntegerParSemaine& AModele) noexcept {
    int32_t rang;
    if (FGrille._Lineariser(ACoord, rang))
        FVals[size_t(rang)] = AModele;
}

void TIntegerParSemaineParPlace::Add(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine,
                                     int32_t AIncrement) noexcept {
    int32_t rang;
    if (!FGrille._Lineariser(ACoord, rang))
        return;
    TypeIntegerParSemaine& vals = FVals[size_t(rang)];
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s))
            vals[s] += AIncrement;
}

TInfosParPlace::TInfosParPlace(const TypeGrille& AGrille) : FGrille(AGrille), FInfosLookup(size_t(AGrille.NbCases())) {}

TInfosParPlace::TypeEntree* TInfosParPlace::Entree(const TypeCoordGrille& ACoord) noexcept {
    int32_t rang;
    return FGrille._Lineariser(ACoord, rang) ? &FInfosLookup[size_t(rang)] : nullptr;
}

void TInfosParPlace::AjouterReferenceSurDomaine(const TypeCoordGrille& ACoord, int32_t AReference,
                                                const TypeDomaine& ADomaine) {
    TypeEntree* entree = Entree(ACoord);
    if (!entree)
        return;
    TInfoPlace* info = FAllocateur.Nouveau();
    info->Reference = AReference;
    info->Domaine = ADomaine;
    info->FInfoSuivante = entree->FTete;
    entree->FTete = info;
    ++entree->FNombre;
}

TInfoPlace* TInfosParPlace::GetInfo(const TypeCoordGrille& ACoord) const noexcept {
    int32_t rang;
    return FGrille._Lineariser(ACoord, rang) ? FInfosLookup[size_t(rang)].FTete : nullptr;
}

int32_t TInfosParPlace::NbInfos(const TypeCoordGrille& ACoord) const noexcept {
    int32_t rang;
    return FGrille._Lineariser(ACoord, rang) ? FInfosLookup[size_t(rang)].FNombre : 0;
}

TypeDomaine TDomaineParIdParPlace::AjouterDomaine(const TypeCoordGrille& ACoord, int32_t AId,
                                                  const TypeDomaine& ADomaine) {
    TypeEntree* entree = Entree(ACoord);
    if (!entree)
        return ADomaine;
    TInfoPlace** lien = &entree->FTete;
    while (*lien && (*lien)->Reference < AId)
        lien = &(*lien)->FInfoSuivante;
    if (*lien && (*lien)->Reference == AId) {
        (*lien)->Domaine.AjouterDomaine(ADomaine);
        return (*lien)->Domaine;
    }
    TInfoPlace* info = FAllocateur.Nouveau();
    info->Reference = AId;
    info->Domaine = ADomaine;
    info->FInfoSuivante = *lien;
    *lien = info;
    ++entree->FNombre;
    return ADomaine;
}

TypeDomaine TDomaineParIdParPlace::GetDomaine(const TypeCoordGrille& ACoord, int32_t AId) const noexcept {
    for (const TInfoPlace* info = GetInfo(ACoord); info && info->Reference <= AId; info = info->FInfoSuivante)
        if (info->Reference == AId)
            return info->Domaine;
    return TypeDomaine();
}

TypeNumerosEtDomaines TDomaineParIdParPlace::GetNumerosEtDomaines(const TypeCoordGrille& ACoord) const {
    TypeNumerosEtDomaines liste;
    liste.reserve(size_t(NbInfos(ACoord)));
    for (const TInfoPlace* info = GetInfo(ACoord); info; info = info->FInfoSuivante)
        liste.push_back({uint32_t(info->Reference), info->Domaine, 1});
    return liste;
}

TypeEnsembleCardinal TDomaineParIdParPlace::GetNumerosSurDomaine(const TypeCoordGrille& ACoord,
                                                                 const TypeDomaine& ADomaine) const {
    TypeEnsembleCardinal ensemble;
    for (const TInfoPlace* info = GetInfo(ACoord); info; info = info->FInfoSuivante)
        if (info->Concerne(ADomaine))
            ensemble.Add(uint32_t(info->Reference));
    return ensemble;
}

} // namespace zv
