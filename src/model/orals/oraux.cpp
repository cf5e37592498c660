#include "model/orals/oraux.h"

#include "model/courses/cours.h"
#include "model/people/eleves.h"

#include <algorithm>

namespace zv {

TXiOral::TXiOral(TXiCours* AXiCours, TXiClientServeur_* ALettresTypes)
    : FXiCours(AXiCours), FLettresTypes(ALettresTypes),
      FIndexCours(CreerIndex(true, {QStringLiteral("NumeroCours")})) {
    CreerIndex(false, {QStringLiteral("NumeroLettreType")});
}

void TXiOral::DeclarerReferences() {
    if (FXiCours)
        DeclarerReference(QStringLiteral("NumeroCours"), FXiCours, false);
    if (FLettresTypes)
        DeclarerReference(QStringLiteral("NumeroLettreType"), FLettresTypes, true);
}

TCardinalDynArray TXiOral::OrauxDeCours(const TCardinalDynArray& ACours) const {
    TCardinalDynArray oraux;
    for (const uint32_t cours : ACours)
        if (const uint32_t oral = OralDeCours(cours))
            oraux.append(oral);
    std::sort(oraux.begin(), oraux.end());
    oraux.erase(std::unique(oraux.begin(), oraux.end()), oraux.end());
    return oraux;
}

TCardinalDynArray TXiOral::CoursDesOraux(const TCardinalDynArray& AOraux) const {
    TCardinalDynArray cours;
    cours.reserve(AOraux.size());
    for (const uint32_t oral : AOraux)
        cours.append(CoursDeOral(oral));
    return cours;
}

TXiRelationOralEleve::TXiRelationOralEleve(TXiOral* AXiOral, TXiEleve* AXiEleve)
    : FXiOral(AXiOral), FXiEleve(AXiEleve),
      FIndexOralEleve(CreerIndex(true, {QStringLiteral("NumeroOral"), QStringLiteral("NumeroEleve")})),
      FIndexOralOrdre(CreerIndex(true, {QStringLiteral("NumeroOral"), QStringLiteral("NumeroOrdreOral")})),
      FIndexEleve(CreerIndex(false, {QStringLiteral("NumeroEleve")})) {}

void TXiRelationOralEleve::DeclarerReferences() {
    DeclarerReference(QStringLiteral("NumeroEleve"), FXiEleve, false);
    DeclarerReference(QStringLiteral("NumeroOral"), FXiOral, true);
}

uint32_t TXiRelationOralEleve::RelationOralEleveDe(uint32_t AOral, uint32_t AEleve) const {
    TypeRelationOralEleve cle{};
    cle.NumeroOral = AOral;
    cle.NumeroEleve = AEleve;
    return FIndexOralEleve->ChercherNumero(&cle, 2);
}

} // namespace zv
