#pragma once
// The value of a place: soft preferences per week (wishes, repulsions, TD grouping) and their
// weighted estimate, used to rank the possible places. The weights are the base's engine session's.

#include "foundation/domains/domaine.h"
#include "placement/contextes/sessionmoteur.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace zv {

enum class TypeGenreValPlace : uint8_t {
    GVP_VoeuxRessource, GVP_VoeuxCours, GVP_IndisposDuresRessource, GVP_IndisposDuresCours, GVP_NbTDMemeDuree,
    GVP_RepulsionMatiere, GVP_AncienneValeurEvalRess, GVP_EstimationAncienneValeur
};

class TValeurPlace {
public:
    virtual ~TValeurPlace() = default;
    virtual void Clear() = 0;
    // Negative when AGauche is the better over ADomaine.
    virtual int64_t Comparer(const TValeurPlace& AGauche, const TValeurPlace& ADroite, const TypeDomaine& ADomaine) const = 0;
    virtual QString Dump(const TypeDomaine& ADomaine) const = 0;
};

class TValeurPlaceCours : public TValeurPlace {
public:
    // ACoefs: the weights of the session, read at each addition.
    explicit TValeurPlaceCours(const TypeCoefsValPlace& ACoefs) : FCoefs(ACoefs) { Clear(); }

    // The session's weights: all 0, the former value 1, then the four given.
    static void DeclarerCoefs(TSessionMoteur& ASession, int32_t ACoefVoeuCours, int32_t ACoefVoeuRessource,
                              int32_t ACoefTD, int32_t ACoefRepulsionMatiere) noexcept;

    // Adds AValeur to the row in each week of ADomaine, and its weighted value to the estimate when
    // that product is positive.
    void AjouterValeur(int32_t AValeur, TypeGenreValPlace AGenre, const TypeDomaine& ADomaine) noexcept;
    // Adds the week's value to the row in each week of ADomaine, and its weighted value to the
    // estimate only when the weight is positive. So a negative weight (the subject repulsion)
    // never reaches the estimate here, whatever the sign of the values: kept as it stands.
    void AjouterValeurs(const std::array<int32_t, 52>& AValeurs, TypeGenreValPlace AGenre,
                        const TypeDomaine& ADomaine) noexcept;
    void Clear() override { FValeurs = {}; }
    // The whole estimate row.
    std::array<int32_t, 52> EstimerAncienneValeur(const TypeDomaine&) const noexcept {
        return FValeurs[size_t(TypeGenreValPlace::GVP_EstimationAncienneValeur)];
    }
    int64_t Comparer(const TValeurPlace& AGauche, const TValeurPlace& ADroite, const TypeDomaine& ADomaine) const override;
    QString Dump(const TypeDomaine&) const override { return QStringLiteral("TValeurPlaceCours"); }
    int32_t Valeur(TypeGenreValPlace AGenre, uint32_t ASemaine) const {
        return FValeurs[size_t(AGenre)].at(ASemaine - 1);
    }

private:
    const TypeCoefsValPlace& FCoefs;
    std::array<std::array<int32_t, 52>, cNombreGenresValPlace> FValeurs;
};

} // namespace zv
