#include "foundation/text/utilitaireformatage.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/conversiontexte.h"

namespace zv {

bool SontDifferents(const QString& AAncien, const QString& ANouveau) {
    return ComparerChainesLocale(Trim(AAncien), Trim(ANouveau), ocIgnorerCasse | ocIgnorerAccents) != 0;
}

void AjouterAvecSeparateur(QString& AChaine, const QString& ATexte, const QString& ASeparateur) {
    if (ATexte.isEmpty())
        return;
    if (AChaine.isEmpty())
        AChaine = ATexte;
    else
        AChaine += ASeparateur + ATexte;
}

TFontStyles StyleEnStylePolice(uint32_t AStyle, TFontStyles ADefaut) {
    if (AStyle > 7)
        return ADefaut;
    TFontStyles styles;
    if (AStyle & 1)
        styles.Inclure(TFontStyle::fsItalic);
    if (AStyle & 2)
        styles.Inclure(TFontStyle::fsBold);
    if (AStyle & 4)
        styles.Inclure(TFontStyle::fsUnderline);
    return styles;
}

} // namespace zv
