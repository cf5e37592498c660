#include "preferences/blocks/parametresmaquette.h"

#include "foundation/serialisation/serialisation.h"
#include "records/properties/sauvegardeurtlv.h"

namespace zv {

namespace parametresmaquette {

struct TypeLargeurColonne {
    const char* FNom;
    int32_t FDefaut;
};

// Indexed by the column; none for another value.
const TypeLargeurColonne* LargeurDeColonne(TypeColonneMaquette AColonne) {
    static const TypeLargeurColonne largeurs[] = {
        {"LargeurColonneLibelleBulletin", 275}, {"LargeurColonneDefautBulletin", 50},
        {"LargeurColonneLibelleReleve", 275},   {"LargeurColonneDefautReleve", 50}};
    const auto indice = size_t(AColonne);
    return indice < std::size(largeurs) ? &largeurs[indice] : nullptr;
}

constexpr int32_t cLargeurAutreColonne = 20;

} // namespace parametresmaquette

TParametresUtilisateursAffMaquetteBulletinEtReleve::TParametresUtilisateursAffMaquetteBulletinEtReleve()
    : FParametresAffichage(std::make_unique<TProprietesAvecEtats>()) {}

TParametresUtilisateursAffMaquetteBulletinEtReleve::~TParametresUtilisateursAffMaquetteBulletinEtReleve() = default;

int32_t TParametresUtilisateursAffMaquetteBulletinEtReleve::PageActiveMaquetteBulletin() const {
    return FParametresAffichage->Get(QStringLiteral("PageActiveMaquetteBulletin"), int32_t(0));
}

void TParametresUtilisateursAffMaquetteBulletinEtReleve::SetPageActiveMaquetteBulletin(int32_t AValeur) {
    FParametresAffichage->Affecter(QStringLiteral("PageActiveMaquetteBulletin"), AValeur);
}

int32_t TParametresUtilisateursAffMaquetteBulletinEtReleve::PageActiveMaquetteReleve() const {
    return FParametresAffichage->Get(QStringLiteral("PageActiveMaquetteReleve"), int32_t(0));
}

void TParametresUtilisateursAffMaquetteBulletinEtReleve::SetPageActiveMaquetteReleve(int32_t AValeur) {
    FParametresAffichage->Affecter(QStringLiteral("PageActiveMaquetteReleve"), AValeur);
}

int32_t TParametresUtilisateursAffMaquetteBulletinEtReleve::LargeursColonnes(TypeColonneMaquette AColonne) const {
    const parametresmaquette::TypeLargeurColonne* largeur = parametresmaquette::LargeurDeColonne(AColonne);
    if (!largeur)
        return parametresmaquette::cLargeurAutreColonne;
    return FParametresAffichage->Get(QString::fromLatin1(largeur->FNom), largeur->FDefaut);
}

void TParametresUtilisateursAffMaquetteBulletinEtReleve::SetLargeursColonnes(TypeColonneMaquette AColonne,
                                                                             int32_t AValeur) {
    if (const parametresmaquette::TypeLargeurColonne* largeur = parametresmaquette::LargeurDeColonne(AColonne))
        FParametresAffichage->Affecter(QString::fromLatin1(largeur->FNom), AValeur);
}

void TParametresUtilisateursAffMaquetteBulletinEtReleve::Lire(IFormatter* AFormatter) {
    TSauvegardeurTLV::LireTLV(*FParametresAffichage, AFormatter->GetFlux());
}

void TParametresUtilisateursAffMaquetteBulletinEtReleve::Ecrire(IFormatter* AFormatter) const {
    TSauvegardeurTLV::EcrireTLV(FParametresAffichage.get(), AFormatter->GetFlux());
}

} // namespace zv
