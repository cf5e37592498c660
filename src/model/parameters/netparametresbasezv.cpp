#include "model/parameters/netparametresbasezv.h"

#include "model/parameters/parametresbasezv.h"
#include "storage/sessions/netbasetrans.h"

namespace zv {

TNetParametresBaseZV::TNetParametresBaseZV(TNetBaseTrans* ABase, TParametresBaseZV* AParametres, const QString& ANom)
    : TNetParametresBase(ABase, AParametres, ANom), FBaseZV(ABase), FParametresZV(AParametres) {}

void TNetParametresBaseZV::Attacher() {
    if (!FParametresZV)
        return;
    FParametresZV->SetPersistance(this);
    FParametresZV->SetSourceTransactions(FBaseZV);
}

void TNetParametresBaseZV::Detacher() {
    if (!FParametresZV)
        return;
    FParametresZV->SetPersistance(nullptr);
    FParametresZV->SetSourceTransactions(nullptr);
}

TypeVersion TNetParametresBaseZV::VersionLecture() const {
    if (!FVersionLecture.Numeros.empty() || !FBaseZV)
        return FVersionLecture;
    return FBaseZV->VersionFichier();
}

bool TNetParametresBaseZV::VersionInferieureA(uint8_t A, uint8_t B, uint8_t C) const {
    const TypeVersion version = VersionLecture();
    // No version known: the current layout.
    if (version.Numeros.empty())
        return false;
    return TypeVersion::Create(version, 3) < TypeVersion::Create({A, B, C});
}

void TNetParametresBaseZV::Affecter(int32_t AIndex, const TCommandeModificationParametreBase::TypeParametres& AParametres) {
    if (FParametresZV)
        FParametresZV->AffecterDepuisDictionnaire(AIndex, TDictionnaireParametres(AParametres));
}

} // namespace zv
