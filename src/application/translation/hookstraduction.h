#pragma once
// Where the program's texts come from. Every resource string is read through the foundation's
// loader (foundation/text/chaineressource.h); at start-up the default resource module is loaded
// and the translation dictionary becomes that loader, so every text, in every layer, comes from
// the module. UNatureExecutable tells what start-up did.
//
// The build writes the French module from the program's own strings (EcrireModuleFrancais, run by
// the program with "--ecrire-module-francais <file>"), so the module always matches the build.

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TCustomTraceur;

// 0 nothing done yet; 1 program file prepared; 2 loader installed at start-up; 3 package file
// prepared; 4 package whose map was found; 5 no resource module could be loaded.
inline constexpr uint8_t KNatureNonModifie = 0;
inline constexpr uint8_t KNatureProgrammeModifie = 1;
inline constexpr uint8_t KNatureHooksEnMemoire = 2;
inline constexpr uint8_t KNaturePackageModifie = 3;
inline constexpr uint8_t KNaturePackageAvecDrc = 4;
inline constexpr uint8_t KNatureSansModuleDeRessources = 5;
extern uint8_t UNatureExecutable;

// Start-up: with UNatureExecutable 0, registers the strings, loads the default resource module
// and installs the dictionary as the strings' loader (2); when the module cannot be loaded, 5 and
// the texts stay French. Any other value: nothing.
void InitialiserHooksTraduction(TCustomTraceur* ATraceur);

// The "CHAINES" text of the registered strings in French: one <chaine cle="name">text</chaine>
// per string, XML entities for "&", "<", ">" and the double quote.
QByteArray ChainesFrancaises();
// Writes the French resource module (its "CHAINES") to AFichier; False when it cannot.
bool EcrireModuleFrancais(const QString& AFichier);

} // namespace zv
