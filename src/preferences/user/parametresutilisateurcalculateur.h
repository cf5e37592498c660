#pragma once
// The calculation settings of the user preferences: placement on public holidays, splitting of
// fixed courses, the nine weightings of the placement engine and the permission to modify locked
// courses. Two setters announce their change on the base's publisher; the others only mark the
// settings modified.
//
// Stored form: the two Booleans, the nine Integers, the permission (a Cardinal).

#include "foundation/types/typeinfo.h"

#include <array>
#include <cstdint>

namespace zv {

class IFormatter;
class TPublisherStd;
struct TypeVersion;

enum class TypeAutorisationModifCoursVerrouilles : uint8_t { AMC_Jamais, AMC_EnMonoSelection, AMC_Toujours };
ZV_ENUMERATION_NOMS(TypeAutorisationModifCoursVerrouilles, AMC_Jamais, AMC_EnMonoSelection, AMC_Toujours)

enum class TypeGenrePonderationCalculateur : uint8_t {
    Esthetique, Regroupement, TrouProf, TrouClasse, JourneeLibre, DemiHeureStupide, VoeuRessource, VoeuCours,
    RegroupementMatiere
};
ZV_ENUMERATION_NOMS(TypeGenrePonderationCalculateur, Esthetique, Regroupement, TrouProf, TrouClasse, JourneeLibre,
                    DemiHeureStupide, VoeuRessource, VoeuCours, RegroupementMatiere)

inline constexpr int cNombrePonderationsCalculateur = 9;
using TypePonderationsCalculateur = std::array<int32_t, cNombrePonderationsCalculateur>;

class TParametresUtilisateurCalculateur {
public:
    // The standard weightings of the placement engine: 10, 30, -10, -10, 50, 0, 15, 50, -10.
    static TypePonderationsCalculateur PonderationsParDefaut();

    // APublisher: the base's, not owned; may be none.
    explicit TParametresUtilisateurCalculateur(TPublisherStd* APublisher) : FPublisher(APublisher) {}

    // The setters mark the settings modified when the value changes.
    bool PlacementSurJourFerie() const noexcept { return FPlacementSurJourFerie; }
    // Then publishes cPlacementSurJourFerie with the value, even when it did not change.
    void SetPlacementSurJourFerie(bool AValeur);
    bool FractionnerCoursFixes() const noexcept { return FFractionnerCoursFixes; }
    void SetFractionnerCoursFixes(bool AValeur);
    // APosition: 0 to 8; another position changes nothing.
    int32_t PonderationCalculateur(int32_t APosition) const;
    void SetPonderationCalculateur(int32_t APosition, int32_t AValeur);
    const TypePonderationsCalculateur& PonderationsCalculateur() const noexcept { return FPonderationsCalculateur; }
    void SetPonderationsCalculateur(const TypePonderationsCalculateur& AValeurs);
    TypeAutorisationModifCoursVerrouilles AutorisationModifCoursVerrouilles() const noexcept {
        return FAutorisationModifCoursVerrouilles;
    }
    // Then publishes cAutorisationModifCoursVerrouilles with the value, even when it did not change.
    void SetAutorisationModifCoursVerrouilles(TypeAutorisationModifCoursVerrouilles AValeur);
    // Whether locked courses are protected for the action: with a single course selected only under
    // AMC_Jamais, otherwise unless AMC_Toujours.
    bool LeVerrouillageEstActif(bool AEnMonoSelection) const noexcept;

    bool SontModifies() const noexcept { return FSontModifies; }
    void SetSontModifies(bool AValeur) noexcept { FSontModifies = AValeur; }

    // Reading sets the fields without publishing or marking anything. A damaged stream or a
    // permission outside its enumeration raises "Erreur de lecture du flux" and changes nothing.
    void Ecrire(IFormatter* AFormatter) const;
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    // The values an older stream held in other places, stored as Lire stores them.
    void AffecterValeursLues(bool APlacementSurJourFerie, bool AFractionnerCoursFixes,
                             const TypePonderationsCalculateur& APonderations,
                             TypeAutorisationModifCoursVerrouilles AAutorisation) noexcept;

private:
    TPublisherStd* FPublisher;
    bool FPlacementSurJourFerie = false;
    bool FFractionnerCoursFixes = false;
    TypePonderationsCalculateur FPonderationsCalculateur = PonderationsParDefaut();
    TypeAutorisationModifCoursVerrouilles FAutorisationModifCoursVerrouilles =
        TypeAutorisationModifCoursVerrouilles::AMC_EnMonoSelection;
    bool FSontModifies = false;
};

} // namespace zv
