#include "preferences/clients/clientsstages.h"

#include "model/internships/stages.h"

#include <QtCore/QSet>

#include <span>

namespace zv {

Ref<IServiceStage> ServiceStageDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceStage>(ABase);
}

Ref<IServiceEntreprise> ServiceEntrepriseDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceEntreprise>(ABase);
}

Ref<IServiceMaitreDeStage> ServiceMaitreDeStageDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceMaitreDeStage>(ABase);
}

namespace clientsstages {
namespace {

std::span<const uint32_t> Span(const QList<uint32_t>& ANumeros) {
    return {ANumeros.constData(), size_t(ANumeros.size())};
}

TBaseXiZV& BaseOuverte() {
    TBaseXiZV* base = BaseXiZVCourante();
    if (!base)
        throw Exception(QStringLiteral("Aucune base ouverte"));
    return *base;
}

// Whether the student of AStage already has an internship at AEntreprise without supervisor.
bool EtudiantDejaSansMaitreDansEntreprise(const TXiStage& ATable, uint32_t AEtudiant, uint32_t AEntreprise) {
    for (const uint32_t autre : ATable.StagesDeEtudiant(AEtudiant))
        if (const TypeStage* s = ATable.Donnees(autre); s && s->NumeroEntreprise == AEntreprise && s->NumeroMaitreDeStage == 0)
            return true;
    return false;
}

} // namespace

bool CreerStageEtudiant(uint32_t AEtudiant, uint32_t& ANumeroCree) {
    return RoutineSimple<IServiceStage>([&](IServiceStage& s) { s.CreerStageEtudiant(AEtudiant, ANumeroCree); });
}

bool CreerStagesEtudiants(const QList<uint32_t>& AEtudiants, QList<uint32_t>& AStages) {
    AStages.clear();
    bool resultat = true;
    QList<uint32_t> crees;
    for (const uint32_t etudiant : AEtudiants) {
        uint32_t numero = 0;
        if (CreerStageEtudiant(etudiant, numero))
            crees.append(numero);
        else
            resultat = false;
    }
    AStages = NumerosTriesSansDoublons(crees);
    return resultat;
}

bool ModifierEntrepriseStage(uint32_t AStage, uint32_t AEntreprise) {
    return RoutineSimple<IServiceStage>([&](IServiceStage& s) { s.ModifierEntreprise(AStage, AEntreprise); });
}

bool ModifierEntrepriseDesStages(const QList<uint32_t>& AStages, uint32_t AEntreprise) {
    try {
        const TXiStage& table = *BaseOuverte().XiStage;
        QList<uint32_t> aChanger;
        for (const uint32_t stage : NumerosTriesSansDoublons(AStages)) {
            const TypeStage* s = table.Donnees(stage);
            if (s && (s->NumeroEntreprise == AEntreprise ||
                      EtudiantDejaSansMaitreDansEntreprise(table, s->NumeroEtudiant, AEntreprise)))
                continue;
            aChanger.append(stage);
        }
        if (aChanger.isEmpty())
            return true;
        const Ref<IServiceStage> service = ServiceStageDeBase(BaseXiZVCourante());
        if (!service)
            return false;
        const Ref<IResultat> entreprise = service->ModifierEntrepriseTableau(Span(aChanger), AEntreprise, OOT_ContinuerSiErreur);
        // The supervisor belongs to the old company.
        const Ref<IResultat> maitre = service->ModifierMaitreDeStageTableau(Span(aChanger), 0, OOT_ContinuerSiErreur);
        return ResultatJuge(entreprise.get()) && ResultatJuge(maitre.get());
    } catch (...) {
        return false;
    }
}

bool ModifierEntrepriseDuMaitreDeStage(uint32_t AMaitreDeStage, uint32_t AEntreprise) {
    try {
        const Ref<IServiceMaitreDeStage> service = ServiceMaitreDeStageDeBase(BaseXiZVCourante());
        if (!service)
            return false;
        service->ModifierEntreprise(AMaitreDeStage, AEntreprise);
        const TXiStage& table = *BaseOuverte().XiStage;
        QList<uint32_t> stages;
        for (uint32_t stage = 1; stage < table.ProchainNumero(); ++stage)
            if (const TypeStage* s = table.Donnees(stage); s && s->NumeroMaitreDeStage == AMaitreDeStage)
                stages.append(stage);
        for (const uint32_t stage : stages)
            if (!ModifierEntrepriseStage(stage, AEntreprise))
                return false;
        return true;
    } catch (...) {
        return false;
    }
}

bool SupprimerToutesLesDonneesDeStage() {
    try {
        const TXiEntreprise& table = *BaseOuverte().XiEntreprise;
        QList<uint32_t> entreprises;
        for (uint32_t n = 1; n < table.ProchainNumero(); ++n)
            if (table.Existe(n))
                entreprises.append(n);
        return RoutineJugee<IServiceEntreprise>(
            [&](IServiceEntreprise& s) { return s.SupprimerTableau(Span(entreprises), OOT_ContinuerSiErreur); });
    } catch (...) {
        return false;
    }
}

} // namespace clientsstages
} // namespace zv
