#pragma once
// Hour limits, counted in slots: the daily and weekly maximum of a subject (over the promotions,
// TD and option groups of the course) and of a resource (teachers, promotions, TD and option
// groups). The threshold is the maximum less the evaluated duration, so a week is refused when the
// courses already counted plus the evaluated one would go beyond the maximum. The daily subject
// limit also spreads a subject over the week through the value of the cells.

#include "placement/contraintes/seuil.h"
#include "placement/grilles/parplace.h"

#include <memory>

namespace zv {

class TContrainteMaxHoraireJourMatiere : public TContrainteMatiere {
public:
    TContrainteMaxHoraireJourMatiere(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                     const TypeEnsembleCardinal& AMatieres)
        : TContrainteMatiere(AContexte, true, ARessource, AMatieres) {}
    ~TContrainteMaxHoraireJourMatiere() override;

    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    // Counts on the cousin's day, and repels the course from that day (strongly) and from the
    // days around it.
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void CalculerValeur(const TypeCoordGrille& ACoord, TValeurPlace& AValeur) override;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeSeuil() const override { return TypeSymptome::_DMaxHeureJourMatiere; }

private:
    void Repousser(const TypeCoordGrille& APlace, const TypeDomaine& ADomaine, int32_t AMontant);

    std::unique_ptr<TIntegerParSemaineParPlace> FSemainesRepulsivesParPlace;
};

class TContrainteMaxHoraireSemaineMatiere : public TContrainteMatiere {
public:
    TContrainteMaxHoraireSemaineMatiere(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                        const TypeEnsembleCardinal& AMatieres)
        : TContrainteMatiere(AContexte, false, ARessource, AMatieres) {}
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    // The whole evaluation grid: every cell sees the week's total.
    TypeGrille PlageContribution(const TCousinage&) const override;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeSeuil() const override { return TypeSymptome::_DMaxHeureHebdoMatiere; }
};

class TContrainteMaxHoraireJourRessource : public TContrainteSeuilStd {
public:
    TContrainteMaxHoraireJourRessource(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
        : TContrainteSeuilStd(AContexte, true, ARessource) {}
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeSeuil() const override { return TypeSymptome::_DMaxHeureJourRessource; }
};

class TContrainteMaxHoraireSemaineRessource : public TContrainteSeuilStd {
public:
    TContrainteMaxHoraireSemaineRessource(TContexteEval& AContexte, TRessourceEvaluee* ARessource)
        : TContrainteSeuilStd(AContexte, false, ARessource) {}
    bool AccepterCousinage(const TCousinage& ACousinage, TypeDependanceCousinage ADependance) override;
    TypeGrille PlageContribution(const TCousinage&) const override;
    int32_t CalculerSeuil() override;
    TypeSymptome SymptomeSeuil() const override { return TypeSymptome::_DMaxHeureHebdoRessource; }
};

// The course's subject when it has a daily maximum.
class TMetaContrainteMaxHoraireJourMatiere : public TMetaContrainteMatiere {
public:
    TypeEnsembleCardinal MatieresConcernees(TContexteEval& AContexte, uint32_t AMatiere) const override;
    std::unique_ptr<TContrainte> CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                 const TypeEnsembleCardinal& AMatieres) const override;
};

// The course's subject when it has a weekly maximum.
class TMetaContrainteMaxHoraireSemaineMatiere : public TMetaContrainteMatiere {
public:
    TypeEnsembleCardinal MatieresConcernees(TContexteEval& AContexte, uint32_t AMatiere) const override;
    std::unique_ptr<TContrainte> CreerContrainte(TContexteEval& AContexte, TRessourceEvaluee* ARessource,
                                                 const TypeEnsembleCardinal& AMatieres) const override;
};

// One per evaluated teacher, promotion, TD or option group with a daily maximum.
class TMetaContrainteMaxHoraireJourRessource : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

// One per evaluated teacher, promotion, TD or option group with a weekly maximum.
class TMetaContrainteMaxHoraireSemaineRessource : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
