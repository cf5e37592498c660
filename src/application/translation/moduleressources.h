#pragma once
// Resource modules: the texts (and later the forms) of one language, in a data file that is a zip
// archive whose entries are the module's resources ("CHAINES": the translated texts). A module is
// loaded whole into memory and known by a handle; the program's own code module has the handle
// KModuleProgramme and holds one resource, "DRC", the map of its resource strings.
//
// Each code module (here, the program alone) has a resource instance: the module its texts come
// from, the program itself until a language module is attached.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

using HMODULE = uintptr_t;

// The program's code module.
inline constexpr HMODULE KModuleProgramme = 1;

// Loads the file as a data module; 0 when it cannot be read or is not a module.
HMODULE ChargerFichierRessources(const QString& AFichier);
// Unloads a loaded module; the program and unknown handles are left alone.
void LibererFichierRessources(HMODULE AModule);
// The resource ANom of the module into AContenu; False when the module or the resource is missing.
bool LireRessource(HMODULE AModule, const QString& ANom, QByteArray& AContenu);

// The resource instance of the program's code module.
HMODULE InstanceRessources();
// Makes AModule the resource instance of every code module, unloading the one it replaces (unless
// that is the program itself or the same module).
void DefinirInstanceRessources(HMODULE AModule);

// Writes a module file with these resources, through a temporary file renamed over the old one.
// False when it cannot be written.
bool EcrireFichierRessources(const QString& AFichier, const QList<QPair<QString, QByteArray>>& ARessources);

} // namespace zv
