#pragma once
// Sharing a folder between the users of the program. The program's folders are never opened to
// every user of the machine: they are shared with the program's group only (a setting, the user's
// primary group by default), folders in mode 2770 (the set-group-id bit makes what is created in
// them take the group) and files in 0660 (0770 for a file its owner may run).

#include <QtCore/QString>

#include <cstdint>

namespace zv {

// The name of the program's group; an empty name returns to the user's primary group.
void DefinirGroupeProgramme(const QString& ANom);
// The name set, or the user's primary group's.
QString GroupeProgramme();
// The program's group's number; false when no group has that name.
bool NumeroGroupeProgramme(uint32_t& AGid);

// Gives the program's group read and write access to the folder ADossier and everything below it,
// and takes every right away from other users. Symbolic links are neither followed nor changed,
// and ADossier itself must not be one. Without AForcer, a folder that already belongs to the group
// with mode 2770 is left as it is, content included. Answers 0, or the first error met (errno;
// EINVAL when the group does not exist), the rest being applied all the same.
int DonnerDroitsAuGroupe(const QString& ADossier, bool AForcer);

} // namespace zv
