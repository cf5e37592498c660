#pragma once
// Client routines of the subject and course-grouping services: each asks the open base for the
// service at each call and answers a Boolean, showing nothing.

#include "model/subjects/interfacesmatieres.h"
#include "preferences/clients/routinesclients.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TArrayOfNumero;

Ref<IServiceMatiere> ServiceMatiereDeBase(const TBaseXiZV* ABase);
Ref<IServiceRegroupementCours> ServiceRegroupementCoursDeBase(const TBaseXiZV* ABase);

namespace clientsmatieres {

// The new subject becomes the current record of the subjects.
bool Creer(const QString& ACode, const QString& ALibelle, int32_t ACouleur);
bool ModifierCode(uint32_t AMatiere, const QString& ACode);
bool ModifierLibelle(uint32_t AMatiere, const QString& ALibelle);
bool ModifierNomComplet(uint32_t AMatiere, const QString& ANomComplet);
bool ModifierIdentifiant(uint32_t AMatiere, const QString& AIdentifiant);
bool ModifierCoeff(uint32_t AMatiere, uint32_t ACoeff);
bool ModifierMaxHeuresJour(uint32_t AMatiere, int32_t AMaxHeuresJour);
bool ModifierMaxHeuresHebdo(uint32_t AMatiere, int32_t AMaxHeuresHebdo);
bool ModifierCouleur(uint32_t AMatiere, int32_t ACouleur);
bool ModifierPublication(uint32_t AMatiere, bool AEstPublie);
bool ModifierNonImprimable(uint32_t AMatiere, bool ANonImprimable);
bool ModifierMHJDuTableau(const QList<uint32_t>& AMatieres, int32_t AMaxHeuresJour);
bool ModifierMHHDuTableau(const QList<uint32_t>& AMatieres, int32_t AMaxHeuresHebdo);
bool ModifierCouleurTableau(const QList<uint32_t>& AMatieres, int32_t ACouleur);
bool ModifierPublicationTableau(const QList<uint32_t>& AMatieres, bool AEstPublie);
bool ModifierProprioTableau(const QList<uint32_t>& AMatieres, uint32_t ACopieUtilisateur);
bool EffacerIdentifiantTableau(const QList<uint32_t>& AMatieres);
// The numbers of the subjects refused are appended to AEchecs (when given).
bool SupprimerTableau(const QList<uint32_t>& AMatieres, TArrayOfNumero* AEchecs = nullptr);

} // namespace clientsmatieres

namespace clientsregroupementscours {

// ANumeroCree receives the new grouping, which becomes the current record of the groupings.
bool Creer(const QString& ANom, uint32_t& ANumeroCree);

} // namespace clientsregroupementscours
} // namespace zv
