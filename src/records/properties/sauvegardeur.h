#pragma once
// Savers of property bags: TSauvegardeurTLV (binary, on a stream) and TSauvegardeurXML (child
// elements of an XML element).

#include "foundation/core/classe.h"

#include <cstdint>

namespace zv {

class TProprietes;

class TSauvegardeur : public TObject {
    ZV_CLASSE(TSauvegardeur, TObject)
public:
    ~TSauvegardeur() override = default;

    // Bounds the nesting of bags read and written, so that damaged data cannot exhaust the stack;
    // the levels a dotted name goes through count (TProprietes::NiveauxMax).
    static constexpr int ProfondeurMax = 256;

    // Replaces the bag's content by what is read, or raises and leaves the bag as it was. Answers
    // the number of properties that could not be understood.
    virtual int32_t Lire(TProprietes& AProps) = 0;
    // Nothing for no bag.
    virtual void Ecrire(const TProprietes* AProps) = 0;
    // Goes back to the start of the medium.
    virtual void Rewind() = 0;

protected:
    TSauvegardeur() = default;

    // True when AProps holds bags nested more than ProfondeurMax levels deep.
    static bool TropProfond(const TProprietes& AProps);
};

} // namespace zv
