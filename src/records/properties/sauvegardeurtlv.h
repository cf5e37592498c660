#pragma once
// The tag-length-value binary form of property bags, little-endian:
//
//     "TLVtlv", the count N (int32), then N entries in name order:
//     name length L (int32, at least 1), the name in UTF-8, the type (one byte, TypeTypeProp),
//     the value length V (int32; absent for a nested bag) and V bytes of value, or a whole nested
//     bag.
//
// Reading checks every count and length against what the stream holds before using it, bounds
// the nesting, and reads into a bag of its own, so that damaged data leaves the caller's bag as
// it was and the stream at its starting position.

#include "records/properties/proprietes.h"
#include "records/properties/sauvegardeur.h"

namespace zv {

class TStream;

class EExceptionSauvegardeurTLV : public EExceptionSauvegardeur {
    ZV_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionSauvegardeur)
public:
    using EExceptionSauvegardeur::EExceptionSauvegardeur;
};

class TSauvegardeurTLV : public TSauvegardeur {
    ZV_CLASSE(TSauvegardeurTLV, TSauvegardeur)
public:
    // The stream is not owned.
    explicit TSauvegardeurTLV(TStream* AStream);

    // From the stream's position. Entries of an unknown type are skipped and counted; entries of
    // a fixed-size type whose length is not that size are skipped and not counted. A damaged form
    // raises EExceptionSauvegardeurTLV, or EReadError when it runs past the end of the stream.
    int32_t Lire(TProprietes& AProps) override;
    // At the stream's position, in one write.
    void Ecrire(const TProprietes* AProps) override;
    void Rewind() override;

    static int32_t LireTLV(TProprietes& AProps, TStream* AStream);
    static void EcrireTLV(const TProprietes* AProps, TStream* AStream);

private:
    TStream* FSTream;
};

} // namespace zv
