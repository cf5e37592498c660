#pragma once
// Models of settings documents: each version saves the settings document it starts from as the
// model of its own version ("12- 0.mxcfg", its first two version numbers), so that a later version
// finding no settings of its own starts from the model of the nearest older version.

#include "foundation/core/objetinterfacable.h"
#include "foundation/types/version.h"

#include <QtCore/QString>

#include <memory>

namespace zv {

class IInformationApplication;
class TDocumentXml;

class IRecuperateurConfiguration : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B07A4D97-3D40-477D-99B8-0446E205C190}");
    // Saves ADocument as the model of the running version, making the folder when missing.
    virtual void EnregistrerModele(const TDocumentXml& ADocument) = 0;
    // The model of the greatest version below the running one's first two numbers; none when there
    // is none, or when it does not load or its root is not "ROOT".
    virtual std::unique_ptr<TDocumentXml> ChargerModele() = 0;
};

class TRecuperateurConfiguration : public TImplemente<TObjetInterfacable, IRecuperateurConfiguration> {
    ZV_CLASSE(TRecuperateurConfiguration, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;

    // ADossierCommun: the common folder of the application level, where the folder "Modeles" is.
    TRecuperateurConfiguration(IInformationApplication* AInformation, const QString& ADossierCommun);

    void EnregistrerModele(const TDocumentXml& ADocument) override;
    std::unique_ptr<TDocumentXml> ChargerModele() override;

    // The folder of the models, with its trailing separator.
    QString DossierModeles() const;
    // The model file of the version whose first two numbers are AMajeur and AMineur.
    QString FichierModele(int AMajeur, int AMineur) const;

private:
    TypeVersion FVersion;
    QString FDossierCommun;
};

} // namespace zv
