#pragma once
// A teacher present on at most a given number of days in the year: a day counts once per week in
// which the teacher has a course that day. The constraint refuses a new day once the limit is
// reached, and its week chooser keeps weeks only while the yearly total stays within the limit.

#include "placement/contraintes/cumuls.h"
#include "placement/diagnostic/diagnosticplace.h"
#include "placement/evaluation/contrainte.h"
#include "placement/evaluation/evaluation.h"

#include <memory>

namespace zv {

class TContrainteMaxPresenceAnnuelle : public TContrainteCousins {
public:
    TContrainteMaxPresenceAnnuelle(TContexteEval& AContexte, TRessourceEvaluee* ARessource);
    ~TContrainteMaxPresenceAnnuelle() override;

    void CalculerDiagnostic(const TypeCoordGrille& ACoord, TDiagnosticPlace& ADiag) override;
    std::unique_ptr<TEvaluateurDomaine> GetEvaluateurDomaine() override;
    TypeCategoriesContraintes GetCategories() const override {
        return {TypeCategorieContrainte::cCategorieContrainteInterSemaine};
    }
    TypeDependancesCousinages DependancesGerees() const override {
        using D = TypeDependanceCousinage;
        return {D::cFixe, D::cSynchrone, D::cHorsDomaine, D::cHorsDomaineSelf};
    }
    void Initialiser() override;
    void ContribuerCousinageFixe(TCousinage& ACousinage) override;
    void ContribuerCousinageSynchrone(TCousinage&) override {}
    void ContribuerCousinageHorsDomaine(TCousinage& ACousinage, bool AEstSelf) override;

    // Whether the weeks ADomaineTeste at the cell keep the yearly total within the limit;
    // AAvecResidu: the course's own other occurrences count.
    bool Accepter(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaineTeste, bool AAvecResidu) const;
    // Every week tried at the cell was refused: the finding that says so, for that cell only.
    void SetDiagSpecial(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine);

    // The (week, day) pairs of a counter, plus AJour's weeks joined with ASupplement.
    static int32_t NombreJours(const TCumul* ACumul, const TCumul* ASoiMeme, const TypeDomaine& AFiltreSoiMeme,
                               int32_t ANbJours, int32_t AJour, const TypeDomaine& ASupplement);

private:
    int32_t FSeuilJours = 0;
    std::unique_ptr<TCumulParPlace> FPresenceJoursParPlace;
    std::unique_ptr<TCumulParPlace> FPresenceSeancesSoiMeme;
    TypeElementDiagnostic FDiagSpecial;
    TypeCoordGrille FCoordDiagSpecial{-1, -1};
};

class TEvaluateurDomaineMaxPresenceAnnuelle : public TEvaluateurDomaine {
public:
    explicit TEvaluateurDomaineMaxPresenceAnnuelle(TContrainteMaxPresenceAnnuelle& AContrainte)
        : FContrainte(AContrainte) {}
    void Initialiser(const TypeCoordGrille& ACoord, const TypeDomaine& ADomaine) override;
    void ContribuerSemaine(uint32_t, TypeValeurSemaine&) override {}
    TypeAcceptationSemaine AccepterSemaine(uint32_t ASemaine, bool AAvecDomaineResidu,
                                           const TypeDomaine& ADomaineSupp) override;
    void CompleterDiagnosticToutRefuseCauseResidu(const TypeDomaine& ADomaineTeste) override;

private:
    TContrainteMaxPresenceAnnuelle& FContrainte;
    TypeCoordGrille FCoord{-1, -1};
    TypeDomaine FSemainesRefusees;
    bool FToutRefuse = true;
};

// One per evaluated teacher with a yearly limit of days.
class TMetaContrainteMaxPresenceAnnuelle : public TMetaContrainte {
public:
    void GenererContraintes(TContexteEval& AContexte, TypeListeContraintes& AListe) const override;
};

} // namespace zv
