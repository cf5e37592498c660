#pragma once
// The stored form of the parameter blocks of a base: each block writes its fields after the frame's
// tag and reads them back by the layout of the file's version. A replayed "MP" command reaches the
// in-memory block through its write accessors.

#include "foundation/types/version.h"
#include "storage/sessions/netparametresbase.h"

namespace zv {

class TParametresBaseZV;
class TNetBase;

class TNetParametresBaseZV : public TNetParametresBase {
    ZV_CLASSE(TNetParametresBaseZV, TNetParametresBase)
public:
    // ABase may be none; AParametres is not owned.
    TNetParametresBaseZV(TNetBaseTrans* ABase, TParametresBaseZV* AParametres, const QString& ANom);

    // Makes this object the block's recorder and the base its transaction source; Detacher undoes it.
    void Attacher();
    void Detacher();

    // The version of the file being read: the one given, else the base's; empty when neither is
    // known, which reads the current layout.
    TypeVersion VersionLecture() const;
    void SetVersionLecture(const TypeVersion& AVersion) { FVersionLecture = AVersion; }

    void Affecter(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres) override;

protected:
    TParametresBaseZV* ParametresZV() const noexcept { return FParametresZV; }
    // The file's version cut to three numbers is below A.B.C.
    bool VersionInferieureA(uint8_t A, uint8_t B, uint8_t C) const;

private:
    TNetBaseTrans* FBaseZV;
    TParametresBaseZV* FParametresZV;
    TypeVersion FVersionLecture;
};

} // namespace zv
