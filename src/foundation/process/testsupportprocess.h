#pragma once
// Stand-ins for the application's identity and special folders in the tests of the layers below
// the application (header only; tests include it, the program never).

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/process/informationapplication.h"

namespace zv::test {

// A product name and a version; every other answer is plain.
class TInformationApplicationEssai : public TImplemente<TObjetInterfacable, IInformationApplication> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TInformationApplicationEssai(QString ANom, TypeVersion AVersion)
        : TImplemente(true), FNom(std::move(ANom)), FVersion(std::move(AVersion)) {}
    TypeGenreApplicationMaravel GetGenre() override { return TypeGenreApplicationMaravel::GAI_Indefini; }
    void GetVersion(TypeVersion& AVersion) override { AVersion = FVersion; }
    QString GetNomProduit() override { return FNom; }
    QString GetNomProduitEdition() override { return FNom; }
    QString GetNomComplet() override { return FNom; }
    void FormaterVersion(int32_t ANbNumeros, uint32_t AOptions, QString& AResultat) override {
        FormaterVersionDe(FVersion, ANbNumeros, AResultat, AOptions);
    }
    void FormaterVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat, uint32_t) override {
        AResultat = TypeVersion::Create(AVersion, ANbNumeros).EnChaine();
    }
    void FormaterVersionProduitDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                                  TypeGenreApplicationMaravel, TypeProduitMaravel, uint32_t AOptions) override {
        FormaterVersionDe(AVersion, ANbNumeros, AResultat, AOptions);
    }
    int32_t CalculerNumero(uint8_t ADecalage, int32_t ABase) override { return qMax(1, ABase + ADecalage); }
    QString GetNomInitial() override { return FNom; }
    QString GetCodeEdition() override { return QStringLiteral("INDEFINI"); }
    QString GetLibelleVersion() override { return LibelleVersion(FVersion.VersionMajeure()); }
    QString LibelleVersion(int32_t ANumero) override { return QString::number(ANumero); }
    QString GetCodeLangue() override { return QStringLiteral("fr"); }
    TypeProduitMaravel GetProduit() override { return TypeProduitMaravel::PMV_NONASSIGNE; }

private:
    QString FNom;
    TypeVersion FVersion;
};

// Every folder is the working folder given.
class TDossierSpecialEssai : public TImplemente<TObjetInterfacable, IDossierSpecial> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TDossierSpecialEssai(QString ATravail) : TImplemente(true), FTravail(std::move(ATravail)) {}
    void Dossier(TypeDossierWindows, TypeNiveauDossierSpecial, TypeOptionsDossierSpecial, const QString&,
                 QString& AChemin) override {
        AChemin = FTravail;
    }
    void DossierApplication(const QString&, TypeDossierWindows, TypeNiveauDossierSpecial, TypeOptionsDossierSpecial,
                            const QString&, QString& AChemin) override {
        AChemin = FTravail;
    }
    void DossierContexte(IContexteExecution*, QString& AChemin) override { AChemin = FTravail; }
    void DossierTravail(QString& AChemin) override { AChemin = FTravail; }
    bool ChangerDossierTravail(const QString& AChemin) override {
        FTravail = AChemin;
        return true;
    }

private:
    QString FTravail;
};

} // namespace zv::test
