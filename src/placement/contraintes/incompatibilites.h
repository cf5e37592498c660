#pragma once
// Two things that cannot meet: subjects declared incompatible, held on the same day by the same
// promotion, TD or option group; and more simultaneous courses in a room group than it has rooms.

#include "placement/contraintes/cumuls.h"
#include "placement/contraintes/seuil.h"

#include <memory>

namespace zv {

// Any counted course of an incompatible subject on the day refuses the place.
class TContrainteIncompatibiliteMatiere : public TContrainteMatiere {
public:
    TContrainteIncompatibiliteMatiere(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                      const TypeEnsembleCardinal& AMatieres)
        : TContrainteMatiere(AContexte, true, ARessource, AMatieres) {}
    int32_t Contribution(const TCousinage&) const override { return 1; }
    int32_t CalculerSeuil() override { return 0; }
    TypeSymptome SymptomeSeuil() const override { return TypeSymptome::_DMatieresIncompatibles; }
};

// The subjects paired with the course's subject in the subject relations.
class TMetaContrainteIncompatibiliteMatiere : public TMetaContrainteMatiere {
public:
    TypeEnsembleCardinal MatieresConcernees(TContexteEval& AContexte, uint32_t AMatiere) const override;
    std::unique_ptr<TContrainte> CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                 const TypeEnsembleCardinal& AMatieres) const override;
};

// A week is refused at a place when, in some slot the course would occupy, the group's fixed
// courses plus its synchronous uses (the course's own included) exceed its number of rooms.
class TContraintePicOccupation : public TContrainteCousins {
public:
    TContraintePicOccupation(TContexteEval& AContexte, TRessourceEvaluee* ARessource);
    ~TContraintePicOccupation() override;

    void CalculerValeur(const TypeCoordGrille&, TValeurPlace&) override {}
    // Consecutive slots refused over the same weeks give one finding per reported room. What is
    // pending belongs to the place asked: nothing carries over to the next place.
    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    TypeDependancesCousinages DependancesGerees() const override {
        return {TypeDependanceCousinage::cFixe, TypeDependanceCousinage::cSynchrone,
                TypeDependanceCousinage::cSynchroneSelf};
    }
    bool AvecSurDiagnostic() const override { return true; }
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageSynchrone(TCousinage& ACousinage) override;

private:
    std::unique_ptr<TCumulParPlace> FOccupation;
    std::unique_ptr<TCumuls> FCumulsAux; // 0: the synchronous uses per week, 1: work counter
    TCumul* FOccupationSynchrone = nullptr;
};

// One per evaluated room group.
class TMetaContraintePicOccupation : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
