#pragma once
// What the application tells of itself: product, edition, version, year label, edition code and
// language. The application layer implements it (application/identity/informationapplication.h);
// it is registered first of all in the dictionary of extensions.

#include "foundation/core/interface.h"
#include "foundation/types/typeinfo.h"
#include "foundation/types/version.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

// The editions of a product.
enum class TypeGenreApplicationMaravel : uint8_t {
    GAI_Monoposte,
    GAI_Client,
    GAI_ServeurDonnees,
    GAI_Relais,
    GAI_ServeurHttp,
    GAI_Controleur,
    GAI_ServiceWeb,
    GAI_AdminServeurDonnees,
    GAI_AdminRelais,
    GAI_AdminServeurHttp,
    GAI_AdminControleur,
    GAI_AdminServiceWeb,
    GAI_CarnetNotes,
    GAI_Indefini
};

// The maker's products a file, a message or a letter can come from. Their names are in
// application/identity/choixlangue.h.
enum class TypeProduitMaravel : uint8_t {
    PMV_NONASSIGNE,
    PMV_VORNIK,
    PMV_QRX,
    PMV_TIROSCO,
    PMV_ZV,
    PMV_BASEUTILISATEUR,
    PMV_CSTEST,
    PMV_UTILITAIRE,
    PMV_OUTIL
};
ZV_ENUMERATION(TypeProduitMaravel, PMV_NONASSIGNE, PMV_OUTIL)

// Options of the version texts (bits): no product name, or the name with the edition.
constexpr uint32_t KVersionSansNom = 1;
constexpr uint32_t KVersionAvecEdition = 2;

class IInformationApplication : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7B5833B4-72F4-4A21-A507-A09B19621F45}");
    virtual TypeGenreApplicationMaravel GetGenre() = 0;
    virtual void GetVersion(TypeVersion& AVersion) = 0;
    // In upper case ("ZORVANE").
    virtual QString GetNomProduit() = 0;
    // "ZORVANE Monoposte".
    virtual QString GetNomProduitEdition() = 0;
    // The product name and the year label: "ZORVANE 2014".
    virtual QString GetNomComplet() = 0;
    // FormaterVersionDe of the application's own version.
    virtual void FormaterVersion(int32_t ANbNumeros, uint32_t AOptions, QString& AResultat) = 0;
    // The product name (see the option bits above) and the first ANbNumeros numbers of AVersion.
    virtual void FormaterVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                                   uint32_t AOptions) = 0;
    // The same for the edition AGenre of the product AProduit.
    virtual void FormaterVersionProduitDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                                          TypeGenreApplicationMaravel AGenre, TypeProduitMaravel AProduit,
                                          uint32_t AOptions) = 0;
    // The larger of 1 and ABase + ADecalage.
    virtual int32_t CalculerNumero(uint8_t ADecalage, int32_t ABase) = 0;
    // The name given at creation.
    virtual QString GetNomInitial() = 0;
    // "MONOPOSTE", "CLIENT"...: also the name of the edition's folder.
    virtual QString GetCodeEdition() = 0;
    // The year label of the version ("2014").
    virtual QString GetLibelleVersion() = 0;
    // The year label of a first version number.
    virtual QString LibelleVersion(int32_t ANumero) = 0;
    // Of the distribution country: "fr", "it"...
    virtual QString GetCodeLangue() = 0;
    virtual TypeProduitMaravel GetProduit() = 0;
};

} // namespace zv
