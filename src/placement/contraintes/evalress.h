#pragma once
// The value of a start place for the shape of a resource's day: filling a hole between courses is
// good, leaving one, opening a new day or cutting a free run into smaller runs is bad. TEvalRess keeps,
// per place of the week and per week, where the counted courses lie around the place and how many
// free slots surround it; TContrainteValeurPlace feeds it with the resource's unavailabilities and
// fixed cousins and adds its scores to the value of the cells. A higher score is better.

#include "foundation/domains/domaine.h"
#include "model/tables/genresressource.h"
#include "placement/evaluation/contrainte.h"
#include "preferences/user/parametresutilisateurcalculateur.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TBaseXiZV;

// One place of the week. The counts fit their bytes: the time block refuses more than 144 places a
// day, and every count is a number of slots of one day.
struct TypeCaseEvalRess {
    TypeDomaine DomaineCoursAvant; // a counted course on this place or an earlier one of the day
    TypeDomaine DomaineCoursApres; // a counted course on this place or a later one of the day
    std::array<uint8_t, 52> EcartCours{}; // free slots to the day's nearest course, outside the courses
    std::array<uint8_t, 52> LibresAvant{}; // free slots just before, within the stretch
    std::array<uint8_t, 52> LibresApres{}; // free slots just after, within the stretch
};

class TEvalRess {
public:
    // Reads the places of the week and the day breaks (lunch window, or the half-day split).
    explicit TEvalRess(TBaseXiZV& ABase);

    void Initialiser(TypeGenreRessource AGenre);
    void AjouterCousin(uint32_t APlaceDebut, uint32_t ADuree, const TypeDomaine& ADomaine);
    void AjouterIndisponibilite(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ADomaine);
    // The score of a course of ADuree slots starting at APlace in week ASemaine, within
    // -32766..32766; the last call's inputs and score are kept and answered again when unchanged.
    int32_t ValeurDeLaPlace(uint32_t APlace, uint32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                            uint32_t ADuree);
    // The same score, always computed.
    int32_t ValeurCalculee(uint32_t APlace, uint32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                           uint32_t ADuree) const;

    uint32_t Nombre() const noexcept { return FNombre; }
    const std::vector<uint32_t>& Breaks() const noexcept { return FBreaks; }
    const TypeCaseEvalRess& Case(uint32_t APlace) const { return FTable.at(APlace); }

private:
    struct TypeEntrees {
        uint32_t Place = UINT32_MAX, Duree = 0;
        bool Avant = false, Apres = false;
        uint8_t Ecart = 0, LibresAvant = 0, LibresApres = 0, LibresAvantFin = 0, LibresApresFin = 0;
        std::array<int32_t, 4> Ponderations{};
        friend bool operator==(const TypeEntrees&, const TypeEntrees&) = default;
    };
    TypeEntrees Entrees(uint32_t APlace, uint32_t ASemaine, const TypePonderationsCalculateur& APonderations,
                        uint32_t ADuree) const;
    int32_t Calculer(const TypeEntrees& AEntrees) const;
    void AjouterIntervalle(uint32_t ADebut, uint32_t AFin, const TypeDomaine& ADomaine, bool ACousin);

    uint32_t FNombre = 0;
    uint32_t FPlacesParJour = 0;
    uint32_t FMaxTrou = 0;
    std::vector<uint32_t> FBreaks; // increasing, without the closing 0
    std::vector<TypeCaseEvalRess> FTable;
    TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
    TBaseXiZV& FBaseXi;
    struct {
        TypeEntrees Entrees;
        int32_t Valeur = 0;
        bool Valide = false;
    } FCache;
};

class TContrainteValeurPlace : public TContrainteCousins {
public:
    // Builds the evaluator and counts the resource's unavailabilities in the evaluated weeks.
    TContrainteValeurPlace(TContexteEval& AContexte, TRessourceEvaluee* ARessource);
    ~TContrainteValeurPlace() override;

    void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) override;
    void CalculerDiagnostic(const TypeCoordGrille&, TDiagnosticPlace&) override {}
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageSynchrone(TCousinage&) override {}

    TEvalRess* EvalRess() const noexcept { return FEvalRess.get(); }

private:
    std::unique_ptr<TEvalRess> FEvalRess;
};

// When place values are wanted: one per evaluated teacher, promotion, TD or option group.
class TMetaContrainteValeurPlace : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
