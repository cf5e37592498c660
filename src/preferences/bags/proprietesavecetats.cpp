#include "preferences/bags/proprietesavecetats.h"

#include "foundation/serialisation/serialisation.h"
#include "records/properties/sauvegardeurtlv.h"

namespace zv {

TParametresUtilisateurProprietesAvecEtats::TParametresUtilisateurProprietesAvecEtats()
    : FProprietesAvecEtats(std::make_unique<TProprietesAvecEtats>()) {}

TParametresUtilisateurProprietesAvecEtats::~TParametresUtilisateurProprietesAvecEtats() = default;

void TParametresUtilisateurProprietesAvecEtats::Reset() {
    FProprietesAvecEtats->Reset();
}

void TParametresUtilisateurProprietesAvecEtats::Lire(IFormatter* AFormatter, const TypeVersion& AVersion) {
    if (AVersion >= VersionCreation())
        TSauvegardeurTLV::LireTLV(*FProprietesAvecEtats, AFormatter->GetFlux());
}

void TParametresUtilisateurProprietesAvecEtats::Ecrire(IFormatter* AFormatter) {
    TSauvegardeurTLV::EcrireTLV(FProprietesAvecEtats.get(), AFormatter->GetFlux());
}

namespace {
const QString& NomColonneTriPeriodeNotation() {
    static const QString nom = QStringLiteral("ColonneTri");
    return nom;
}
} // namespace

TypeVersion TParametresUtilisateurAffPeriodeNotationParPromo::VersionCreation() const {
    return TypeVersion::Create({11, 0, 0});
}

int32_t TParametresUtilisateurAffPeriodeNotationParPromo::ColonneTri() const {
    return FProprietesAvecEtats->Get(NomColonneTriPeriodeNotation(), int32_t(0));
}

void TParametresUtilisateurAffPeriodeNotationParPromo::SetColonneTri(int32_t AValeur) {
    FProprietesAvecEtats->Affecter(NomColonneTriPeriodeNotation(), AValeur);
}

} // namespace zv
