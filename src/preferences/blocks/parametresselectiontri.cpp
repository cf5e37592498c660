#include "preferences/blocks/parametresselectiontri.h"

#include "foundation/serialisation/serialisation.h"

namespace zv {

void TParametresUtilisateurSelectionTri::SetRangTri1SelectionMatiere(uint32_t AValeur) {
    if (AValeur != FRangTri1SelectionMatiere)
        FSontModifies = true;
    FRangTri1SelectionMatiere = AValeur;
}

void TParametresUtilisateurSelectionTri::SetRangTri2SelectionMatiere(uint32_t AValeur) {
    if (AValeur != FRangTri2SelectionMatiere)
        FSontModifies = true;
    FRangTri2SelectionMatiere = AValeur;
}

void TParametresUtilisateurSelectionTri::Lire(IFormatter* AFormatter, const TypeVersion&) {
    uint32_t rang1 = 0;
    uint32_t rang2 = 0;
    AFormatter->LireCardinal(rang1);
    AFormatter->LireCardinal(rang2);
    FRangTri1SelectionMatiere = rang1;
    FRangTri2SelectionMatiere = rang2;
}

void TParametresUtilisateurSelectionTri::Ecrire(IFormatter* AFormatter) const {
    AFormatter->EcrireCardinal(FRangTri1SelectionMatiere);
    AFormatter->EcrireCardinal(FRangTri2SelectionMatiere);
}

void TParametreVoeuxEtIndispo::SetGenreAffectationDispo(TypeGenreDisponibilite AValeur) {
    if (AValeur != FGenreAffectationDispo)
        FSontModifies = true;
    FGenreAffectationDispo = AValeur;
}

void TParametreVoeuxEtIndispo::Lire(IFormatter* AFormatter, const TypeVersion&) {
    AFormatter->LireValeur(&FGenreAffectationDispo, TypeInfo<TypeGenreDisponibilite>());
}

void TParametreVoeuxEtIndispo::Ecrire(IFormatter* AFormatter) const {
    AFormatter->EcrireValeur(&FGenreAffectationDispo, TypeInfo<TypeGenreDisponibilite>());
}

} // namespace zv
