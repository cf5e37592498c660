#pragma once
// Test helper (header only; tests include it, the program never): an evaluation of a course with
// course diagnostics and place values, an evaluator of courses over a given catalogue, and the
// listing of what an evaluation finds at each start cell.

#include "placement/contextes/sessionmoteur.h"
#include "placement/diagnostic/diagnosticplace.h"
#include "placement/diagnostic/symptomes.h"
#include "placement/diagnostic/valeurplace.h"
#include "placement/evaluation/evaluation.h"
#include "placement/testsupportplacement.h"

#include <QtCore/QStringList>

namespace zv::test {

class TEvaluationEssai : public TEvaluation {
public:
    TEvaluationEssai(std::unique_ptr<TContexteEval> AContexte, const TypeCoefsValPlace& ACoefs)
        : TEvaluation(std::move(AContexte)), FCoefs(ACoefs) {}
    std::unique_ptr<TValeurPlace> CreerValeurPlace() override { return std::make_unique<TValeurPlaceCours>(FCoefs); }
    std::unique_ptr<TDiagnosticPlace> CreerDiagnosticPlace() override {
        return std::make_unique<TDiagnosticPlaceCours>(Contexte().DomaineEvalue(), false);
    }

private:
    const TypeCoefsValPlace& FCoefs;
};

// Evaluates the courses of a TBasePlacementEssai with the catalogue given.
class TEvaluateurCoursEssai : public TEvaluateur {
public:
    TEvaluateurCoursEssai(TBaseXiZV& ABase, const std::vector<TypeFabriqueMetaContrainte>& ACatalogue)
        : TEvaluateur({}, ACatalogue), FBase(ABase) {}
    std::unique_ptr<TContexteEval> CreerContexte(uint32_t ANumero, std::unique_ptr<TContexteMaster> AContexteMaster,
                                                 const TypeDomaine& ADomaineSelfGenantFixe, TypeHoraire ADuree) override {
        std::unique_ptr<TContexteMasterZV> master(static_cast<TContexteMasterZV*>(AContexteMaster.release()));
        return std::make_unique<TContexteEvalCours>(std::move(master), ADomaineSelfGenantFixe, ADuree, ANumero);
    }
    std::unique_ptr<TEvaluation> CreerEvaluationContexte(std::unique_ptr<TContexteEval> AContexte) override {
        return std::make_unique<TEvaluationEssai>(std::move(AContexte), SessionMoteur(FBase).CoefsValPlace);
    }
    void PreparerContexte(TContexteEval& AContexte) override {
        static_cast<TContexteEvalCours&>(AContexte).PreparerCousinages(false);
    }
    // The course over AEvalue, with its own duration; AValeurs: place values are wanted.
    std::unique_ptr<TEvaluation> EvaluerCours(uint32_t ACours, const TypeDomaine& AEvalue, bool AValeurs = false) {
        auto master = TContexteMasterZV::DeBase(FBase, AEvalue);
        if (AValeurs)
            master->ActiverValeursPlaces();
        return Evaluer(ACours, std::move(master), TypeDomaine(), FBase.XiCours->ArticleExistant(ACours).Duree);
    }

private:
    TBaseXiZV& FBase;
};

// "_DOccupe 3-5 [12:3-5]" per finding at the cell: the symptom, its weeks, the resource number
// when it has one ("r7"), and its blocking courses as course:weeks.
inline QString DumpDiagnostic(const TDiagnosticPlace& ADiag, uint32_t ACoursEvalue) {
    QStringList elements;
    for (const TypeElementDiagnostic& e : ADiag.TousElements()) {
        QString texte = NomSymptomeMoteur(e.Symptome) + u' ' + TexteDomaine(e.Domaine);
        if (const auto* r = dynamic_cast<const TRessourceEvalueeZV*>(e.Ressource))
            texte += QStringLiteral(" r%1").arg(r->FNumero);
        TypeNumerosEtDomaines genants;
        if (e.GetGenants(ACoursEvalue, genants) > 0) {
            QStringList g;
            for (const TypeNumeroEtDomaine& n : genants)
                g << QStringLiteral("%1:%2").arg(n.Numero).arg(TexteDomaine(n.Domaine));
            texte += QStringLiteral(" [") + g.join(u' ') + u']';
        }
        elements << texte;
    }
    return elements.join(QStringLiteral("; "));
}

// ATexte with %1, %2... replaced by the numbers, in order.
inline QString Remplir(QString ATexte, const std::vector<uint32_t>& ANumeros) {
    int32_t n = 0;
    for (uint32_t numero : ANumeros)
        ATexte.replace(QStringLiteral("%") + QString::number(++n), QString::number(numero));
    return ATexte;
}

// The diagnostic of the start cell (day, slot).
inline QString DiagnosticA(TEvaluation& AEvaluation, int32_t AJour, int32_t AHoraire) {
    std::unique_ptr<TDiagnosticPlace> diag = AEvaluation.CreerDiagnosticPlace();
    AEvaluation.GetDiagnosticPlace({AJour, AHoraire}, *diag, false);
    return DumpDiagnostic(*diag, AEvaluation.Contexte().CoursEvalue());
}

} // namespace zv::test
