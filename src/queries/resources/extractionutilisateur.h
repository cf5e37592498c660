#pragma once
// What the routines of partitions and classes read and change of the user's extraction, which the
// user's preferences keep (a layer above this one): the preferences register an implementation
// in the database's class dictionary under this class. Without one no partition is extracted and
// the changes of the preferences' lists go nowhere; the links' flags still change.

#include "foundation/core/classe.h"

#include <cstdint>

namespace zv {

class TBaseXi;

class TExtractionUtilisateur : public TObject {
    ZV_CLASSE(TExtractionUtilisateur, TObject)
public:
    // The user's set of extracted partitions.
    virtual bool PartitionEstExtraite(uint32_t APartition) const = 0;
    virtual void ExtrairePartitionDansPreferences(uint32_t APartition, bool AExtraite) = 0;
    // The partition list of the current extraction.
    virtual void ExtrairePartitionDansExtraction(uint32_t APartition, bool AExtraite) = 0;
};

// None for no base or a base without.
TExtractionUtilisateur* ExtractionUtilisateurDeBase(TBaseXi* ABase);

} // namespace zv
