#pragma once
// Client routines of the sub-family and teacher-status services: each asks the open base for the
// service at each call and answers a Boolean, showing nothing. The "...Courant" forms act on the
// current record of the entity's table.

#include "model/families/servicessousfamille.h"
#include "model/statuses/servicesstatutprofesseur.h"
#include "preferences/clients/routinesclients.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

class TArrayOfNumero;

Ref<IServiceSousFamille> ServiceSousFamilleDeBase(const TBaseXiZV* ABase);
Ref<IServiceStatutProfesseur> ServiceStatutProfesseurDeBase(const TBaseXiZV* ABase);

namespace clientssousfamilles {

// The new sub-family becomes the current record of the sub-families.
bool Creer(const QString& ANom, uint32_t AFamille);
bool ModifierNom(uint32_t ASousFamille, const QString& ANom);
bool ModifierNomCourant(const QString& ANom);
// The numbers of the sub-families refused are appended to AEchecs (when given).
bool SupprimerTableau(const QList<uint32_t>& ASousFamilles, TArrayOfNumero* AEchecs = nullptr);

} // namespace clientssousfamilles

namespace clientsstatutsprofesseur {

// The new status becomes the current record of the teacher statuses.
bool Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3);
bool ModifierNom(uint32_t AStatut, const QString& ANom);
bool ModifierNomCourant(const QString& ANom);
bool ModifierQuotite(uint32_t AStatut, int32_t AQuotite);
bool ModifierQuotiteCourant(int32_t AQuotite);
bool ModifierT1(uint32_t AStatut, int32_t AT1);
bool ModifierT1Courant(int32_t AT1);
bool ModifierT2Forfait(uint32_t AStatut, int32_t AT2Forfait);
bool ModifierT2ForfaitCourant(int32_t AT2Forfait);
bool ModifierT3(uint32_t AStatut, int32_t AT3);
bool ModifierT3Courant(int32_t AT3);
bool ModifierMaxT1ParSemaine(uint32_t AStatut, int32_t AMaxT1);
bool ModifierMaxT1ParSemaineCourant(int32_t AMaxT1);
bool ModifierMaxT1ParCycle(uint32_t AStatut, int32_t AMaxT1);
bool ModifierMaxT1ParCycleCourant(int32_t AMaxT1);
bool ModifierQuotiteHebdo(uint32_t AStatut, int32_t AQuotite);
bool ModifierQuotiteHebdoCourant(int32_t AQuotite);
bool ModifierDomaineApplicationTableau(const QList<uint32_t>& AStatuts, const TypeDomaine& ADomAAjouter,
                                       const TypeDomaine& ADomAEnlever);
bool SupprimerTableau(const QList<uint32_t>& AStatuts);

} // namespace clientsstatutsprofesseur
} // namespace zv
