#pragma once
// The product's debugging switches ("Options ZV Debug"), read by the screens, the placement engine
// and the grids, and their option list. Release builds start with the release values, a
// development run (the libraries' debug switch on) with the development values; a saved options
// file then overrides either.

#include "application/options/optionswrapper.h"

#include <cstdint>

namespace zv {

struct TypeOptionsDebug {
    bool NumeroCoursDansColonne;
    bool NumeroCoursDansBloc;
    bool NumeroCoursDansFicheCours;
    bool AvecColonnesNbLiensEtNbTD;
    bool AvecPanneauLumineux;
    bool PageDebogageServiceWeb;
    bool NumeroOrdrePeriodeVisible;
    bool ColonneOrdreServiceNotationVisible;
    bool EspaceMobileAppariteur;
    bool TracerPoseCours;
    bool GenrationPourHebergementAvecMessage;
    bool GrillesHebdoSynchronisentGabarit;
    int32_t TimeoutResoluteurIntegre;
    int32_t MaxSemainesResoluteurExpressCumulables;
    int32_t MaxSemainesResoluteurExpressVariables;
    int32_t NbMaxEvaluationsFenetreSelectionCours;
};

inline constexpr TypeOptionsDebug OptionsDebugRelease{false, false, false, false, false, false, false, false,
                                                      false, false, false, false, 180,   1,     3,     500000};
inline constexpr TypeOptionsDebug OptionsDebugDeveloppement{true,  true,  true, false, false, true, true, true,
                                                            true,  false, true, false, 180,   1,    3,    500000};

// The process's switches: the release values until start-up sets them.
TypeOptionsDebug& OptionsDebug();

class TOptionsWrapperDebug : public TOptionsWrapper {
    ZV_CLASSE(TOptionsWrapperDebug, TOptionsWrapper)
public:
    TOptionsWrapperDebug();

    // The sixteen switches, the release values as defaults.
    void BindOptions(TypeModeLiaison AMode) override;
};

} // namespace zv
