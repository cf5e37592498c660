#pragma once
// Listing a folder as the Windows versions of the program did: a mask whose "*.*" matches every
// name, case ignored, hidden entries included. Internal to the file classes.

#include <QtCore/QFileInfo>
#include <QtCore/QString>

namespace zv {

// The entries of ADossier matching AMasque, "." and ".." excluded, in name order; files (links to
// files and broken links included) and, with AAvecDossiers, folders.
QFileInfoList EntreesDossier(const QString& ADossier, const QString& AMasque, bool AAvecDossiers);

// A real folder (not a link to one) that can be listed.
bool EstDossierLisible(const QFileInfo& AInfo);

} // namespace zv
