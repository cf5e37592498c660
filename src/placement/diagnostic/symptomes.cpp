#include "placement/diagnostic/symptomes.h"

#include <QtCore/QStringList>

namespace zv {

namespace {
using S = TypeSymptome;

constexpr TypeSymptomes cNonForcables{S::_DOccupeVerrouille, S::_DOccupeProtege, S::_DGroupeSature};
constexpr TypeSymptomes cBloquants{S::_DOccupe,           S::_DOccupeVerrouille,     S::_DOccupeVerrouilleSouple,
                                   S::_DOccupeProtege,    S::_DGroupeSature,         S::_DEspacementCours,
                                   S::_DIndispoRessource, S::_DDemiPension,          S::_DHorsGrille,
                                   S::_DSitesHeureTransition, S::_DSitesDureeTrajet, S::_DSitesNbTransitions};
constexpr TypeSymptomes cToleres{S::_DIndispoCours,          S::_DMatieresIncompatibles,    S::_DMaxHeureJourMatiere,
                                 S::_DMaxHeureHebdoMatiere,  S::_DMaxHeureJourRessource,    S::_DMaxHeureHebdoRessource,
                                 S::_DMaxJoursAnnuelsRessource, S::_DMaxJoursTravailles, S::_DMaxDemiJoursTravailles,
                                 S::_DPauses};

bool Rencontre(const TypeSymptomes& A, const TypeSymptomes& B) noexcept {
    return !(A & B).EstVide();
}

const char* const cNoms[] = {"_DAucune", "_DOccupe", "_DOccupeVerrouille", "_DOccupeVerrouilleSouple",
                             "_DOccupeProtege", "_DGroupeSature", "_DEspacementCours", "_DIndispoCours",
                             "_DIndispoRessource", "_DVoeuCours", "_DVoeuRessource", "_DMatieresIncompatibles",
                             "_DMaxHeureJourMatiere", "_DMaxHeureHebdoMatiere", "_DDemiPension", "_DJourFerie",
                             "_DMaxHeureJourRessource", "_DMaxHeureHebdoRessource", "_DHorsGrille",
                             "_DSitesHeureTransition", "_DSitesDureeTrajet", "_DSitesNbTransitions",
                             "_DMaxJoursAnnuelsRessource", "_DMaxJoursTravailles", "_DMaxDemiJoursTravailles",
                             "_DPauses"};
static_assert(std::size(cNoms) == size_t(S::_DPauses) + 1);
} // namespace

TypeCategorieSymptome CategorieDesSymptomes(const TypeSymptomes& ASymptomes, bool APourPlacementManuel) noexcept {
    TypeSymptomes nonForcables = cNonForcables;
    if (APourPlacementManuel)
        nonForcables.Inclure(S::_DOccupeVerrouilleSouple);
    if (Rencontre(ASymptomes, nonForcables))
        return 4;
    if (ASymptomes.Contient(S::_DJourFerie))
        return 3;
    if (Rencontre(ASymptomes, cBloquants))
        return 2;
    if (Rencontre(ASymptomes, cToleres))
        return 1;
    return 0;
}

TypeCompartimentSymptome CompartimentSymptome(TypeSymptome ASymptome) noexcept {
    if (ASymptome == S::_DJourFerie)
        return TypeCompartimentSymptome::Ferie;
    if (cBloquants.Contient(ASymptome))
        return TypeCompartimentSymptome::Bloquant;
    if (cToleres.Contient(ASymptome))
        return TypeCompartimentSymptome::Tolere;
    return TypeCompartimentSymptome::Aucun;
}

QString NomSymptomeMoteur(TypeSymptome ASymptome) {
    return size_t(ASymptome) < std::size(cNoms) ? QString::fromLatin1(cNoms[size_t(ASymptome)]) : QString();
}

QString TexteSymptomes(const TypeSymptomes& ASymptomes) {
    QStringList noms;
    for (int s = 0; s <= int(S::_DPauses); ++s)
        if (ASymptomes.Contient(S(s)))
            noms << NomSymptomeMoteur(S(s));
    return u'[' + noms.join(u',') + u']';
}

} // namespace zv
