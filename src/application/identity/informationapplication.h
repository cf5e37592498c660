#pragma once
// The application-information service: which product, edition and version is running, under
// which name and year label, for which distribution country. Made by the entry point before the
// application object and registered first of all under IInformationApplication.
//
//     Ref<IInformationApplication> info = Creer<TInformationApplicationZV>(TypeGenreApplicationMaravel::GAI_Monoposte);
//     info->FormaterVersion(4, KVersionAvecEdition, texte);   // "ZORVANE Monoposte 2014 - 0.2.7"

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/informationapplication.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

// The distribution country of the installation, a value of the whole process.
enum class TypePaysDistribution : uint8_t { FRANCE, ITALIE, BELGIQUE, SUISSE, PAYSBAS, ALLEMAGNE, ANGLETERRE, MAROC };

// France until the installation sets another.
TypePaysDistribution PaysDistribution();
void DefinirPaysDistribution(TypePaysDistribution APays);
// "fr", "it", "be", "ch", "nl", "al", "en", "ar".
QString CodeLanguePays(TypePaysDistribution APays);

// "MONOPOSTE", "CLIENT", "SERVEUR"... ("INDEFINI" outside the enumeration).
QString CodeEdition(TypeGenreApplicationMaravel AGenre);
// The name of the product ANom in the edition AGenre: "ZORVANE Monoposte", "Client ZORVANE",
// "ZORVANE.net"...; the plain name for the administration editions and the grade book.
QString NomEdition(const QString& ANom, TypeGenreApplicationMaravel AGenre);

// The version of this program, 12.0.2.7.
TypeVersion VersionProgramme();

class TInformationApplication : public TImplemente<TObjetInterfacable, IInformationApplication> {
    ZV_CLASSE(TInformationApplication, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // An undefined edition; the language of the distribution country.
    TInformationApplication(const QString& ANom, const TypeVersion& AVersion);

    TypeGenreApplicationMaravel GetGenre() override { return FGenre; }
    void GetVersion(TypeVersion& AVersion) override { AVersion = FVersion; }
    QString GetNomProduit() override { return FNomProduit; }
    QString GetNomProduitEdition() override { return FNomProduitEdition; }
    QString GetNomComplet() override { return FNomComplet; }
    void FormaterVersion(int32_t ANbNumeros, uint32_t AOptions, QString& AResultat) override;
    // The first ANbNumeros numbers joined by ".".
    void FormaterVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                           uint32_t AOptions) override;
    // The edition name of the product kind's name, " ", then the numbers.
    void FormaterVersionProduitDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                                  TypeGenreApplicationMaravel AGenre, TypeProduitMaravel AProduit,
                                  uint32_t AOptions) override;
    int32_t CalculerNumero(uint8_t ADecalage, int32_t ABase) override;
    QString GetNomInitial() override { return FNomInitial; }
    QString GetCodeEdition() override { return FCodeEdition; }
    QString GetLibelleVersion() override { return FLibelleVersion; }
    QString GetCodeLangue() override { return FCodeLangue; }
    TypeProduitMaravel GetProduit() override { return FProduit; }

protected:
    TypeGenreApplicationMaravel FGenre;
    TypeVersion FVersion;
    QString FNomProduit;
    QString FNomProduitEdition;
    QString FNomComplet;
    QString FLibelleVersion;
    QString FNomInitial;
    QString FCodeEdition;
    QString FCodeLangue;
    TypeProduitMaravel FProduit = TypeProduitMaravel::PMV_NONASSIGNE;
};

// This product: "ZORVANE", its year labels (12 is 2014) and its version texts.
class TInformationApplicationZV : public TInformationApplication {
    ZV_CLASSE(TInformationApplicationZV, TInformationApplication)
public:
    // With the program's own version.
    explicit TInformationApplicationZV(TypeGenreApplicationMaravel AGenre);
    TInformationApplicationZV(TypeGenreApplicationMaravel AGenre, const TypeVersion& AVersion);

    // The name (none with KVersionSansNom, with the edition with KVersionAvecEdition), then for a
    // first number above 3 its year label and, with more than one number asked, " - " and every
    // number from the second on ("ZORVANE 2014 - 0.2.7"); for an older version at least two
    // numbers ("ZORVANE 3.1").
    void FormaterVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                           uint32_t AOptions) override;
    // The same for this product in another edition; the base texts for another product.
    void FormaterVersionProduitDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                                  TypeGenreApplicationMaravel AGenre, TypeProduitMaravel AProduit,
                                  uint32_t AOptions) override;
    // ANumero + 2002 above 3, ANumero otherwise.
    QString LibelleVersion(int32_t ANumero) override;

private:
    void Formater(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat, uint32_t AOptions,
                  const QString& ANomEdition);
};

} // namespace zv
