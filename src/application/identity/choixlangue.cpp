#include "application/identity/choixlangue.h"

#include "application/translation/changementdelangue.h"

#include <array>

namespace zv {

namespace choixlangue {

struct TLangue {
    const char16_t* Nom;
    uint32_t Lcid;
};

constexpr std::array<TLangue, 3> KLangues = {{
    {u"Français", 1036},
    {u"Italiano", 1040},
    {u"English", 2057},
}};

struct TProduit {
    const char16_t* Nom;
    const char16_t* Envoyeur;
};

constexpr std::array<TProduit, 9> KProduits = {{
    {u"", u""},
    {u"VORNIK", u""},
    {u"QRX", u"QRX"},
    {u"TIROSCO", u"TIROSCO"},
    {u"ZORVANE", u"ZORVANE"},
    {u"BASEUTILISATEUR", u""},
    {u"CSTEST", u""},
    {u"UTILITAIRE", u""},
    {u"OUTIL", u""},
}};

} // namespace choixlangue

QString TChoixLangue::TypeChoixLangueToStr(TypeChoixLangue ATypeChoixLangue) {
    const size_t i = size_t(ATypeChoixLangue);
    return i < choixlangue::KLangues.size() ? QString::fromUtf16(choixlangue::KLangues[i].Nom) : QStringLiteral("???");
}

TypeChoixLangue TChoixLangue::StrToTypeChoixLangue(const QString& AString) {
    for (size_t i = 0; i < choixlangue::KLangues.size(); ++i)
        if (AString == QStringView(choixlangue::KLangues[i].Nom))
            return TypeChoixLangue(i);
    return TypeChoixLangue::CL_LangueFrancais;
}

uint32_t TChoixLangue::TypeChoixLangueToLCID(TypeChoixLangue ATypeChoixLangue) {
    const size_t i = size_t(ATypeChoixLangue);
    return i < choixlangue::KLangues.size() ? choixlangue::KLangues[i].Lcid : 1036;
}

TypeChoixLangue TChoixLangue::TypeChoixLangueDeLocale(const QString& ALocale) {
    bool ok = false;
    uint32_t lcid = ALocale.toUInt(&ok);
    if (!ok)
        lcid = 0;
    for (size_t i = 0; i < choixlangue::KLangues.size(); ++i)
        if (choixlangue::KLangues[i].Lcid == lcid)
            return TypeChoixLangue(i);
    return TypeChoixLangue::CL_LangueFrancais;
}

TypeChoixLangue TChoixLangue::TypeChoixLangueEnCours() {
    return TypeChoixLangueDeLocale(ChangementDeLangue_RS_LocaleModuleDeRessources.Texte());
}

QString NomProduit(uint8_t AProduit) {
    const size_t i = AProduit & 0x7F;
    return i < choixlangue::KProduits.size() ? QString::fromUtf16(choixlangue::KProduits[i].Nom) : QString();
}

QString NomProduitEnvoyeur(TypeProduitMaravel AProduit) {
    const size_t i = size_t(AProduit);
    return i < choixlangue::KProduits.size() ? QString::fromUtf16(choixlangue::KProduits[i].Envoyeur) : QString();
}

void TypeParametresNote::InitialiserParametresNote() {
    AfficherMoyenneBrute = true;
    AfficherClassementEleve = false;
    AfficherNbNotesSupAMoyenneClasse = false;
    AfficherNbNotesSupADix = false;
    AfficherColonnesSousServices = true;
    AfficherParOrdreChronologique = true;
    AfficherAnciensEleves = false;
    ListeGenresAAfficher.Clear();
}

} // namespace zv
