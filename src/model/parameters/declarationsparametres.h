#pragma once
// The twenty parameter blocks of a base, in the order the base creates them and attaches them to
// "PARAMBASE": the tag each writes and checks, the class of its in-memory block, and the creation of
// its stored block over that in-memory block.

#include "foundation/core/classe.h"

#include <QtCore/QString>

#include <memory>
#include <span>

namespace zv {

class TNetBaseTrans;
class TNetParametresBaseZV;
class TParametresBaseZV;

struct TDeclarationParametres {
    QString FTag;
    const TClasse* FClasse;
    // AParametres: a block of class FClasse (none otherwise); ABase may be none. Neither is owned.
    std::unique_ptr<TNetParametresBaseZV> (*FFabrique)(TNetBaseTrans* ABase, TParametresBaseZV* AParametres);
};

// Archiving, configuration, the exports and imports, default unavailabilities, customised words,
// grading, properties, the two backups, teacher statuses, then the time grid, hour labels,
// half-board, sequence labels and sites.
std::span<const TDeclarationParametres> DeclarationsParametresBase();
// None for an unknown tag.
const TDeclarationParametres* DeclarationParametresDeTag(const QString& ATag);

} // namespace zv
