#include "model/backups/utilitaireparametressauvegarde.h"

#include "foundation/process/optionscommunproduits.h"

#include <array>

namespace zv {

namespace utilitaireparametressauvegarde {

struct TypeFrequence {
    const char* FLibelle;
    const char* FLibelleMinutes;
    int32_t FFrequence;
};

constexpr std::array<TypeFrequence, 6> KFrequences{{
    {"Toutes les heures", "1 min", 24},
    {"Toutes les 2 heures", "2 min", 12},
    {"Toutes les 4 heures", "4 min", 6},
    {"Toutes les 6 heures", "6 min", 4},
    {"Toutes les 12 heures", "12 min", 2},
    {"Toutes les 24 heures", "24 min", 1},
}};

} // namespace utilitaireparametressauvegarde

QStringList TUtilitaireParametresSauvegarde::Libelles() {
    const bool minutes = OptionsCommunProduits().sauvegardeserveur.enminutes;
    QStringList libelles;
    for (const auto& frequence : utilitaireparametressauvegarde::KFrequences)
        libelles.append(QString::fromUtf8(minutes ? frequence.FLibelleMinutes : frequence.FLibelle));
    return libelles;
}

int32_t TUtilitaireParametresSauvegarde::ConvertirItemIndexEnFrequenceSauvegarde(int32_t AIndex) {
    if (AIndex < 0 || AIndex >= int32_t(utilitaireparametressauvegarde::KFrequences.size()))
        return 0;
    return utilitaireparametressauvegarde::KFrequences[size_t(AIndex)].FFrequence;
}

int32_t TUtilitaireParametresSauvegarde::ConvertirFrequenceSauvegardeEnItemIndex(int32_t AFrequence) {
    for (size_t i = 0; i < utilitaireparametressauvegarde::KFrequences.size(); ++i)
        if (utilitaireparametressauvegarde::KFrequences[i].FFrequence == AFrequence)
            return int32_t(i);
    return 0;
}

} // namespace zv
