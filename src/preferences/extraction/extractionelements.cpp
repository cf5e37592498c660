#include "preferences/extraction/extractionelements.h"

#include "foundation/serialisation/serialisation.h"
#include "model/bookings/demandesreservation.h"
#include "records/database/xiclientserveur.h"

#include <vector>

namespace zv {

// TExtractionElements

TExtractionElements::TExtractionElements(TXiClientServeur_* ATableXi) : FTableXi(ATableXi) {
    ExtraireTousLesElements(true);
}

TExtractionElements::TExtractionElements(TXiClientServeur_* ATableXi, TSansRemplir) : FTableXi(ATableXi) {}

TExtractionElements::~TExtractionElements() = default;

void TExtractionElements::ModifierExtraitElement(uint32_t ANumero, bool AExtrait) {
    if (!FTableXi->Existe(ANumero))
        return;
    if (AExtrait)
        FElementsExtraits.Add(ANumero);
    else
        FElementsExtraits.Remove(ANumero);
}

void TExtractionElements::ExtraireElementNumero(uint32_t ANumero, bool AExtrait) {
    if (FTableXi->Existe(ANumero))
        ModifierExtraitElement(ANumero, AExtrait);
}

void TExtractionElements::ExtraireListeElements(const TCardinalDynArray& ANumeros, bool AExtrait) {
    for (uint32_t numero : ANumeros)
        ExtraireElementNumero(numero, AExtrait);
}

void TExtractionElements::ExtraireTousLesElements(bool AExtrait) {
    FElementsExtraits.Clear();
    if (!AExtrait)
        return;
    TCardinalDynArray numeros;
    FTableXi->ListeNumeros(numeros);
    ExtraireListeElements(numeros, true);
}

void TExtractionElements::Lire(IFormatter* AFormatter) {
    int32_t nombre = 0;
    AFormatter->LireInteger(nombre);
    // Read whole before anything changes; the count is not trusted for the allocation.
    std::vector<uint32_t> idents;
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        AFormatter->LireCardinal(ident);
        idents.push_back(ident);
    }
    ExtraireTousLesElements(false);
    for (uint32_t ident : idents) {
        const uint32_t numero = ident == 0 ? 0 : FTableXi->NumeroDepuisIdent(ident);
        if (numero != 0)
            ModifierExtraitElement(numero, true);
    }
}

void TExtractionElements::Ecrire(IFormatter* AFormatter) const {
    AFormatter->EcrireInteger(FElementsExtraits.Count());
    for (uint32_t numero : FElementsExtraits)
        AFormatter->EcrireCardinal(FTableXi->IdentDepuisNumero(numero));
}

// TExtractionMesDemandes

TExtractionMesDemandes::TExtractionMesDemandes(TXiDemandeReservation* AXiDemandes,
                                               uint32_t ANumeroCopieUtilisateurConnecte)
    : TExtractionElements(AXiDemandes, TSansRemplir{}),
      FXiDemandes(AXiDemandes),
      FNumeroCopieUtilisateurConnecte(ANumeroCopieUtilisateurConnecte) {
    ExtraireTousLesElements(true);
}

void TExtractionMesDemandes::ModifierExtraitElement(uint32_t ANumero, bool AExtrait) {
    const TypeDemandeReservation* demande = FXiDemandes->Donnees(ANumero);
    if (demande && demande->GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur &&
        demande->NumeroDemandeur == FNumeroCopieUtilisateurConnecte)
        TExtractionElements::ModifierExtraitElement(ANumero, AExtrait);
}

} // namespace zv
