#include "ui/skins/jeuxcouleurs.h"

#include "foundation/text/chaineressource.h"

namespace zv {

namespace {

// The names are texts of the program, translated with it; "Dauphin" is the same in every language.
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Souris, u"Souris");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Tomette, u"Tomette");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Olive, u"Olive");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Caramel, u"Caramel");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Menthe, u"Menthe");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Givre, u"Givré");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Violette, u"Violette");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Chocolat, u"Chocolat");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Noisette, u"Noisette");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Amande, u"Amande");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Bonbon, u"Bonbon");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Mauve, u"Mauve");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Bleuet, u"Bleuet");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Mandarine, u"Mandarine");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Prairie, u"Prairie");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Fraise, u"Fraise");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Iris, u"Iris");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Chamois, u"Chamois");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Ardoise, u"Ardoise");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Banquise, u"Banquise");
ZV_CHAINE_RESSOURCE(JeuxCouleurs_RS_Azur, u"Azur");

TJeuxCouleurs Jeu(TColor L, TColor Le, TColor Le2, TColor C, TColor M1, TColor M2, TColor F, TColor S,
                  const QString& ANom) {
    return TJeuxCouleurs{L, Le, Le2, C, M1, M2, F, S, ANom};
}

} // namespace

TColor TJeuxCouleurs::GetCouleur(TypeEnumFlagCouleurs AFlag) const noexcept {
    switch (AFlag) {
    case TypeEnumFlagCouleurs::fcLegere: return CouleurLegere;
    case TypeEnumFlagCouleurs::fcClaire: return CouleurClaire;
    case TypeEnumFlagCouleurs::fcMoyen1: return CouleurMoyen1;
    case TypeEnumFlagCouleurs::fcMoyen2: return CouleurMoyen2;
    case TypeEnumFlagCouleurs::fcFoncee: return CouleurFoncee;
    case TypeEnumFlagCouleurs::fcSombre: return CouleurSombre;
    default: return CouleurLight;
    }
}

QList<TJeuxCouleurs> JeuxCouleursPredefinis() {
    // $00BBGGRR: light, legere, legere 2, claire, moyen 1, moyen 2, foncee, sombre.
    return {
        Jeu(0xF5F5F5, 0xF0F0F0, 0xE5E5E5, 0xC7C7C7, 0xB3B3B3, 0x999999, 0x737373, 0x4D4D4D, JeuxCouleurs_RS_Souris.Texte()),
        Jeu(0xFCF9F7, 0xF6F0EC, 0xEDE6E1, 0xE8DDD4, 0xC9BEB1, 0xB6A694, 0x8D7F6E, 0x75644F, QStringLiteral("Dauphin")),
        Jeu(0xF2F4FF, 0xE5E9FF, 0xCED3F2, 0xB8BDE5, 0x8D96D9, 0x606BBF, 0x364199, 0x1D2773, JeuxCouleurs_RS_Tomette.Texte()),
        Jeu(0xE5FFFE, 0xD9FFFE, 0xC2F2F1, 0x8DD9D6, 0x66CCC9, 0x3EB3AF, 0x1C8C89, 0x0A6663, JeuxCouleurs_RS_Olive.Texte()),
        Jeu(0xF2F9FF, 0xE5F3FF, 0xCCE7FF, 0x8CC6FF, 0x66B2FF, 0x3D97F2, 0x1369BF, 0x004C99, JeuxCouleurs_RS_Caramel.Texte()),
        Jeu(0xF5FFF2, 0xEBFFE5, 0xD5F2CE, 0xC1E5B8, 0xA5D998, 0x7ABF69, 0x50993D, 0x327322, JeuxCouleurs_RS_Menthe.Texte()),
        Jeu(0xFFFCF2, 0xFFF9E5, 0xF2EACE, 0xE5DAAC, 0xD9C782, 0xBFAA56, 0x99842E, 0x736017, JeuxCouleurs_RS_Givre.Texte()),
        Jeu(0xFFF2FA, 0xFFE5F5, 0xF9D8EC, 0xE5B8D4, 0xE5A1CB, 0xCC70A9, 0xB3508D, 0x80265D, JeuxCouleurs_RS_Violette.Texte()),
        Jeu(0xF2F8FF, 0xE5F1FF, 0xCEDFF2, 0xA1BDE5, 0x7FA4D7, 0x5682BF, 0x2E5B99, 0x173D73, JeuxCouleurs_RS_Chocolat.Texte()),
        Jeu(0xE5F7FF, 0xDAEBF3, 0xC3DBE5, 0x8FBACC, 0x71AEC8, 0x4B8AA6, 0x1C617E, 0x014664, JeuxCouleurs_RS_Noisette.Texte()),
        Jeu(0xF2FFFB, 0xE7F3EF, 0xCFE5DF, 0xAAD1C6, 0x8CCCB8, 0x63A692, 0x367D68, 0x11644B, JeuxCouleurs_RS_Amande.Texte()),
        Jeu(0xF9F2FF, 0xF4E6FF, 0xE0CEF2, 0xD7B2FB, 0xC893FB, 0xAB63F1, 0x852CDE, 0x6600CC, JeuxCouleurs_RS_Bonbon.Texte()),
        Jeu(0xFFF2FF, 0xFFE6FF, 0xEFCDEF, 0xDFA1DE, 0xD683D5, 0xBF60BE, 0xA41FA1, 0x870285, JeuxCouleurs_RS_Mauve.Texte()),
        Jeu(0xFFF6F2, 0xFDEBE4, 0xFCD5C6, 0xFCB89E, 0xFEA380, 0xFB7743, 0xFC4B05, 0x993B00, JeuxCouleurs_RS_Bleuet.Texte()),
        Jeu(0xEDF5FF, 0xE5F1FF, 0xC8DEFC, 0xA1C7FB, 0x80B6FE, 0x4392FD, 0x0266EE, 0x0044CC, JeuxCouleurs_RS_Mandarine.Texte()),
        Jeu(0xE5FFE5, 0xD9FFD9, 0xC8EFC8, 0x8CD88C, 0x6DD06D, 0x36A836, 0x177317, 0x015901, JeuxCouleurs_RS_Prairie.Texte()),
        Jeu(0xF2F2FF, 0xE6E6FF, 0xDADAF2, 0xAAAAF2, 0x9999FA, 0x5555E7, 0x2525CC, 0x080899, JeuxCouleurs_RS_Fraise.Texte()),
        Jeu(0xFFF4F2, 0xFFE9E5, 0xFADDD9, 0xF2BDB6, 0xF29D91, 0xCC7B70, 0xB35447, 0x8C362A, JeuxCouleurs_RS_Iris.Texte()),
        Jeu(0xEEFBFA, 0xE7F3F2, 0xD7EEED, 0xB2D7D6, 0x99CAC8, 0x7CB5B3, 0x619896, 0x517E7C, JeuxCouleurs_RS_Chamois.Texte()),
        Jeu(0xFFF0F1, 0xF3E7E8, 0xF2DADC, 0xD6C3C5, 0xBBABAD, 0xA49395, 0x826B6D, 0x604F51, JeuxCouleurs_RS_Ardoise.Texte()),
        Jeu(0xFFF7E5, 0xF3EBDA, 0xF2E7CE, 0xE3CFA3, 0xE2C17A, 0xE3B44F, 0xB18525, 0xB07902, JeuxCouleurs_RS_Banquise.Texte()),
        Jeu(0xFFF2E6, 0xF3E3D6, 0xF3D8C2, 0xE6C1A1, 0xE6A873, 0xD4853F, 0xD37320, 0xD46300, JeuxCouleurs_RS_Azur.Texte()),
    };
}

TJeuxCouleurs JeuCouleursParDefaut() {
    return JeuxCouleursPredefinis().at(0);
}

TJeuxCouleurs JeuCouleursReference() {
    return JeuxCouleursPredefinis().at(3);
}

} // namespace zv
