#pragma once
// Client routines of the internship, company and supervisor services that keep a student's, a
// company's and a supervisor's internships consistent when internships are created in bulk or
// move to another company.

#include "model/internships/interfacesstages.h"
#include "preferences/clients/routinesclients.h"

namespace zv {

Ref<IServiceStage> ServiceStageDeBase(const TBaseXiZV* ABase);
Ref<IServiceEntreprise> ServiceEntrepriseDeBase(const TBaseXiZV* ABase);
Ref<IServiceMaitreDeStage> ServiceMaitreDeStageDeBase(const TBaseXiZV* ABase);

namespace clientsstages {

// One internship of the student (plain); its number in ANumeroCree.
bool CreerStageEtudiant(uint32_t AEtudiant, uint32_t& ANumeroCree);
// One internship per student; AStages the created ones, ascending. A student that fails does not
// stop the others; False when one failed.
bool CreerStagesEtudiants(const QList<uint32_t>& AEtudiants, QList<uint32_t>& AStages);
// One internship to another company (plain).
bool ModifierEntrepriseStage(uint32_t AStage, uint32_t AEntreprise);
// Internships to another company, leaving out those already there and those whose student already
// has an internship there without supervisor; the moved ones lose their supervisor.
bool ModifierEntrepriseDesStages(const QList<uint32_t>& AStages, uint32_t AEntreprise);
// A supervisor to another company, then each of the supervisor's internships in ascending order,
// stopping at the first that fails (False).
bool ModifierEntrepriseDuMaitreDeStage(uint32_t AMaitreDeStage, uint32_t AEntreprise);
// Every company of the open base deleted (with what the company service deletes with each).
bool SupprimerToutesLesDonneesDeStage();

} // namespace clientsstages
} // namespace zv
