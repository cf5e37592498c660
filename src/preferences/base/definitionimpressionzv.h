#pragma once
// The print definitions of the program, as the user's parameters of a base see them: the options
// the user chose for the prints are written into the user's stream, read back from it and reset
// with fresh preferences. The print engine registers the object in the dictionary of extensions;
// without one, the stream holds nothing of the prints.

#include "foundation/core/interface.h"

namespace zv {

class TStream;
struct TypeVersion;

class IDefinitionImpressionZV : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{03C80006-16F0-4F8F-AFAE-23A5597193DC}");
    // Forgets every option the user chose.
    virtual void Reinitialiser() = 0;
    // Writes the user's options at the stream's position.
    virtual bool EcrireDansFlux(TStream* AFlux) = 0;
    // Reads them back from the stream's position, as written by a program of AVersion.
    virtual bool LireDepuisFlux(TStream* AFlux, const TypeVersion& AVersion) = 0;
};

} // namespace zv
