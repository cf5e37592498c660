#pragma once
// A copy of a base that only its owner and group can read and that never shows half written: it
// is written by CreerCopie in a private folder beside its place (0700), given the rights 0640,
// renamed to its name in one step and its folder pushed to the disk; the users' files of the base
// then go to the companion folder of that name. The recovery copy and the scheduled backups are
// written so.

#include "foundation/errors/resultat.h"

#include <QtCore/QString>

namespace zv {

class TNetBase;

// None when the copy is in place; otherwise the failure, and a file already named ANom is left
// as it was.
Ref<IResultat> EcrireCopiePrivee(TNetBase& ABase, const QString& ANom);

} // namespace zv
