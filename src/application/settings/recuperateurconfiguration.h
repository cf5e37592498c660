#pragma once
// The models of the settings files: each version keeps a copy of the settings document it saves,
// "<major>-<minor>.mxcfg" (the minor number written on two places, "12- 0.mxcfg"), in the folder
// "Modeles" common to every version of the edition; a newer version starts from the newest model
// of an earlier one until it saves its own settings.

#include "application/settings/persistanceparametresapplicatif.h"
#include "foundation/process/informationapplication.h"

namespace zv {

class TRecuperateurConfiguration : public TImplemente<TObjetInterfacable, IRecuperateurConfiguration> {
    ZV_CLASSE(TRecuperateurConfiguration, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TRecuperateurConfiguration(IInformationApplication* AInformation, IDossierSpecial* ADossiers);

    // Written under a temporary name and renamed; the folder is created.
    void EnregistrerModele(const TDocumentXml& ADocument) override;
    // Among the files named by two whole numbers joined by "-", the one of the greatest pair
    // below the running version's first two numbers; null when none, when it does not load or
    // when its root is not "ROOT".
    void ChargerModele(std::unique_ptr<TDocumentXml>& ADocument) override;

private:
    QString DossierModeles();

    Ref<IInformationApplication> FInformation;
    Ref<IDossierSpecial> FDossiers;
};

} // namespace zv
