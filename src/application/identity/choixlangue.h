#pragma once
// Three small vocabularies: the interface languages a user can choose, the names of the maker's
// product kinds, and the default display of grades.

#include "foundation/containers/ensemble.h"
#include "foundation/core/classefinalisable.h"
#include "foundation/process/informationapplication.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeChoixLangue : uint8_t { CL_LangueFrancais, CL_LangueItalien, CL_LangueAnglais };

class TChoixLangue : public TClasseNonInstanciable {
public:
    // "Français", "Italiano", "English"; "???" outside the enumeration.
    static QString TypeChoixLangueToStr(TypeChoixLangue ATypeChoixLangue);
    // The choice of that display name, case included; French for any other text.
    static TypeChoixLangue StrToTypeChoixLangue(const QString& AString);
    // 1036, 1040, 2057; 1036 outside the enumeration.
    static uint32_t TypeChoixLangueToLCID(TypeChoixLangue ATypeChoixLangue);
    // The choice whose locale number is the text ALocale (a text that is not a number counts as
    // 0); French when none is.
    static TypeChoixLangue TypeChoixLangueDeLocale(const QString& ALocale);
    // The language of the loaded resource module, from the locale number it declares.
    static TypeChoixLangue TypeChoixLangueEnCours();
};

// The name of a product kind, from the seven low bits of AProduit (132 gives "ZORVANE").
QString NomProduit(uint8_t AProduit);
inline QString NomProduit(TypeProduitMaravel AProduit) {
    return NomProduit(uint8_t(AProduit));
}
// The name written as the sender of a letter; empty for the kinds that send none.
QString NomProduitEnvoyeur(TypeProduitMaravel AProduit);

struct TypeParametresNote {
    bool AfficherMoyenneBrute = false;
    bool AfficherClassementEleve = false;
    bool AfficherNbNotesSupAMoyenneClasse = false;
    bool AfficherNbNotesSupADix = false;
    bool AfficherColonnesSousServices = false;
    bool AfficherParOrdreChronologique = false;
    bool AfficherAnciensEleves = false;
    TypeEnsembleCardinal ListeGenresAAfficher;

    // The defaults: the raw average, the sub-service columns and the chronological order shown.
    void InitialiserParametresNote();
};

} // namespace zv
