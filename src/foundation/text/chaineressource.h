#pragma once
// Resource strings: every text the user sees is declared once, beside the code that shows it, with
// its name "Unit_RS_Name" and its French text, and read through Texte():
//
//     ZV_CHAINE_RESSOURCE(MethodesDomaine_RS_Semaine, u"semaine");
//     ...
//     QString texte = MethodesDomaine_RS_Semaine.Texte() + u' ' + ...;
//
// The declaration puts the string's address in the linker section "zv_chaines_ressources", so no
// code runs before main and nothing is listed twice. RecenserChainesRessources, at start-up, walks
// the section, sorts the strings by name and numbers them from 65535 down: the same texts always
// get the same identifiers, whatever the link or batch order. Until a loader is installed (the
// translation dictionary installs one), Texte() answers the French text.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <vector>

namespace zv {

struct TChaineRessource {
    const char16_t* FNom;
    const char16_t* FTexte;
    // Given by RecenserChainesRessources; 0 before.
    uint32_t FIdentifiant;

    QString Nom() const { return QString::fromUtf16(FNom); }
    QString TexteFrancais() const { return QString::fromUtf16(FTexte); }
    // The text of the current language.
    QString Texte() const;
    operator QString() const { return Texte(); }
};

#define ZV_CHAINE_RESSOURCE(ANom, ATexte)                                                              \
    constinit ::zv::TChaineRessource ANom{u"" #ANom, ATexte, 0};                                        \
    [[gnu::used, gnu::retain, gnu::section("zv_chaines_ressources")]] static ::zv::TChaineRessource*    \
        const ANom##_Recensee = &ANom

// A string declared in a .cpp file and used by others.
#define ZV_DECLARER_CHAINE_RESSOURCE(ANom) extern ::zv::TChaineRessource ANom

// The loader of the texts: given a registered string, its text in the current language.
using TChargeurChaineRessource = QString (*)(const TChaineRessource& AChaine);

// Installs the loader (nullptr: the French texts again). Safe from any thread.
void DefinirChargeurChainesRessources(TChargeurChaineRessource AChargeur);

// Numbers the strings of the program; calling it again changes nothing. A name declared twice
// (two static declarations in two files) raises "Chaîne de ressource dupliquée " and the name.
void RecenserChainesRessources();
// The registered strings, by name (identifiers descending). Empty before RecenserChainesRessources.
const std::vector<const TChaineRessource*>& ChainesRessourcesRecensees();

// The map of the program's strings in its Windows-1252 text form: one "#define <name> <identifier
// in five digits>" line per string, then the string table, one TAB <name> "," TAB L"<text>" line
// per string in the same order, with C escapes (\r \n \t \" \\, and \xHHHH for every character
// outside printable ASCII). Rendered from the registered strings, cached; empty without strings.
const QByteArray& DrcDuProgramme();

} // namespace zv
