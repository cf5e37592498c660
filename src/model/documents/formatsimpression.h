#pragma once
// The print formats of a base: supplied models and the users' own formats, each kept in an
// external file.

#include "foundation/time/datetime.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

enum class TypeGenreFormatImpression : uint8_t { GFI_Modele, GFI_FormatPerso };
ZV_ENUMERATION(TypeGenreFormatImpression, GFI_Modele, GFI_FormatPerso)

struct TypeFormatImpression {
    uint32_t Ident = 0;
    QString NomDuFormat;
    TypeGenreFormatImpression GenreFormat = TypeGenreFormatImpression::GFI_Modele;
    uint32_t NumeroFichierExterne = 0;
    TDateTime DateModification;
};
ZV_ARTICLE(TypeFormatImpression, ZV_CHAMP(Ident), ZV_CHAMP(NomDuFormat), ZV_CHAMP(GenreFormat),
           ZV_CHAMP(NumeroFichierExterne), ZV_CHAMP(DateModification))

class TXiFormatImpression : public TXiClientServeur<TypeFormatImpression> {
    ZV_CLASSE(TXiFormatImpression, TXiClientServeur<TypeFormatImpression>)
public:
    // AXiFichiersExternes: the external-file table the formats refer to (required).
    explicit TXiFormatImpression(TXiClientServeur_* AXiFichiersExternes);

    void DeclarerReferences() override;

    // The name as it is when APlain, otherwise followed by ".mimp".
    static QString NomFichierDeFormat(const QString& ANom, bool APlain);
    // The model of that name; 0 when none.
    uint32_t ModeleDeNom(const QString& ANom) const;
    // Every model: by name when AParNom, otherwise from the oldest change to the latest.
    TCardinalDynArray ListeDesModeles(bool AParNom) const;

    TXiClientServeur_* XiFichiersExternes() const noexcept { return FXiFichiersExternes; }

private:
    TXiClientServeur_* FXiFichiersExternes;
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexDate;
    TIndexComparaison_* FIndexFichier;
};

} // namespace zv
