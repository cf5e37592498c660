#include "foundation/process/curseursnommes.h"

namespace zv {

namespace {

constexpr TCurseurNomme GCurseurs[] = {
    {1, u"CurseurDoubleClic"},
    {2, u"CurseurClicDroit"},
    {3, u"CurseurFlecheAvecPoigneeVersLeBas"},
    {4, u"CurseurFlecheAvecPoigneeVersLeHaut"},
    {5, u"CurseurFlecheAvecPoigneeDoubleVerticale"},
    {6, u"CurseurFlecheAvecPoigneeVersLaDroite"},
    {7, u"CurseurFlecheAvecPoigneeVersLaGauche"},
    {8, u"CurseurFlecheAvecPoigneeDoubleHorizontale"},
    {9, u"CurDeplacerFichier"},
    {10, u"CurRangerFichier"},
    {11, u"CurDetruireFichier"},
    {12, u"CurseurAbsence"},
    {13, u"CurseurRetard"},
    {14, u"CurseurEclusion"},
    {15, u"CurseurSensInterdit"},
    {16, u"CurseurPinceau"},
    {17, u"CurseurPinceauBleu"},
    {18, u"CurseurPinceauMagenta"},
    {19, u"CurseurPinceauViolet"},
    {20, u"CurseurPinceauBleuClair"},
    {21, u"CurseurPinceauOrange"},
    {22, u"CurseurPinceauRouge"},
    {23, u"CurseurPinceauVert"},
    {24, u"CurseurCliclong"},
    {25, u"CurseurMainOuverte"},
    {26, u"CurseurCreationCours"},
    {27, u"CurseurInfirmerie"},
    {28, u"CurseurClic"},
    {29, u"CurseurPinceauGris"},
    {30, u"CurseurAssistantActive"},
    {31, u"CurseurPeriodeCloturee"},
    {32, u"CurseurPinceauBlanc"},
    {33, u"CurseurCtrl+Clic"},
    {34, u"CurseurInclureDans"},
    {35, u"CurseurDeplacerIci"},
    {36, u"CurseurCalcul2"},
    {37, u"CurseurDevoirCloture"},
};

} // namespace

std::span<const TCurseurNomme> CurseursNommes() {
    return GCurseurs;
}

void ChargerCurseursNommes(const TInstallateurCurseur& AInstaller) {
    if (!AInstaller)
        return;
    for (const TCurseurNomme& c : GCurseurs)
        AInstaller(c.Numero, QString::fromUtf16(c.Ressource));
}

} // namespace zv
