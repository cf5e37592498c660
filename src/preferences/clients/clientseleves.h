#pragma once
// Client routines of the student and parent services: each asks the open base for the service at
// each call and answers a Boolean, showing nothing. The summaries of the SMS settings over several
// records give one line per distinct message of the refusals and acceptances.

#include "foundation/crypto/loginchiffre.h"
#include "foundation/time/datetime.h"
#include "model/people/interfacesresponsables.h"
#include "model/people/serviceseleve.h"
#include "preferences/clients/routinesclients.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

Ref<IServiceEleve> ServiceEleveDeBase(const TBaseXiZV* ABase);
Ref<IServiceResponsable> ServiceResponsableDeBase(const TBaseXiZV* ABase);

namespace clientseleves {

// The new student becomes the current record of the students.
bool Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe);
bool ModifierNumeroNational(uint32_t AEleve, const QString& ANumeroNational);
bool ModifierNumeroSecuriteS(uint32_t AEleve, const QString& ANumeroSecuriteS);
bool ModifierCleSecuriteS(uint32_t AEleve, const QString& ACleSecuriteS);
bool ModifierCommentaire(uint32_t AEleve, const QString& ACommentaire);
bool ModifierNumeroContrat(uint32_t AEleve, const QString& ANumeroContrat);
// AMessage receives the message of the service's answer (empty without one).
bool ModifierReceptionSMS(uint32_t AEleve, bool AAvecReceptionSMS, QString& AMessage);
bool ModifierReceptionSMS(uint32_t AEleve, bool AAvecReceptionSMS);
// ASynthese receives one line "message (m/n)" CR LF per distinct message of the answer.
bool ModifierReceptionSMSTableau(const QList<uint32_t>& AEleves, bool AAvecReceptionSMS, QString& ASynthese);
bool ModifierLieuTableau(const QList<uint32_t>& AEleves, uint32_t ALieu);
bool ModifierPaysTableau(const QList<uint32_t>& AEleves, uint32_t APays);
bool ModifierSexeTableau(const QList<uint32_t>& AEleves, bool ASexe);
bool ModifierRedoublantTableau(const QList<uint32_t>& AEleves, bool ARedoublant);
bool ModifierModaliteAdmissionTableau(const QList<uint32_t>& AEleves, uint32_t AModalite);
bool ModifierMotDePasseDuTableau(const QList<uint32_t>& AEleves, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);
bool ModifierProprioTableau(const QList<uint32_t>& AEleves, uint32_t ACopieUtilisateur);
bool EffacerIdentifiantTableau(const QList<uint32_t>& AEleves);
bool ModifierPublicationTableau(const QList<uint32_t>& AEleves, bool AEstPublie);
bool EffacerIdentifiantCASTableau(const QList<uint32_t>& AEleves);
bool ModifierDestinataireEnvoiInfoEleveTabeauPourTableau(const QList<uint32_t>& AEleves, bool ADestinataireEnvoiInfo);
bool SupprimerTableau(const QList<uint32_t>& AEleves);
// Every student, elements refused left aside.
bool SupprimerTous();
bool ModifierNom(uint32_t AEleve, const QString& ANom);
bool ModifierNomJF(uint32_t AEleve, const QString& ANomJF);
bool ModifierPrenom(uint32_t AEleve, const QString& APrenom);
bool ModifierCotisation(uint32_t AEleve, TypeCotisation ACotisation);
bool ModifierAssurance(uint32_t AEleve, uint32_t AAssurance);
bool ModifierMutuelle(uint32_t AEleve, uint32_t AMutuelle);
bool ModifierMotifCotisation(uint32_t AEleve, uint32_t AMotifCotisation);
bool ModifierDate(uint32_t AEleve, TDateTime ADate);
bool ModifierCivilite(uint32_t AEleve, uint32_t ACivilite);
bool ModifierLieu(uint32_t AEleve, uint32_t ALieu);
bool ModifierPays(uint32_t AEleve, uint32_t APays);
bool ModifierSexe(uint32_t AEleve, bool ASexe);
bool ModifierCursus(uint32_t AEleve, const QString& ACursus);
bool ModifierRedoublant(uint32_t AEleve, bool ARedoublant);
bool ModifierModaliteAdmission(uint32_t AEleve, uint32_t AModaliteAdmission);
bool ModifierEmail(uint32_t AEleve, const QString& AEmail);
bool ModifierMotDePasse(uint32_t AEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);
bool ModifierIdentifiantConnexion(uint32_t AEleve, const TypeLoginChiffre& AIdentifiant);
bool ModifierAdresse1(uint32_t AEleve, const QString& AAdresse1);
bool ModifierAdresse2(uint32_t AEleve, const QString& AAdresse2);
bool ModifierAdresse3(uint32_t AEleve, const QString& AAdresse3);
bool ModifierAdresse4(uint32_t AEleve, const QString& AAdresse4);
bool ModifierCodePostal(uint32_t AEleve, const QString& ACodePostal);
bool ModifierVille(uint32_t AEleve, uint32_t AVille);
bool ModifierProvinceAdresse(uint32_t AEleve, uint32_t AProvince);
bool ModifierPaysAdresse(uint32_t AEleve, uint32_t APays);
bool ModifierTelephoneFixe(uint32_t AEleve, const QString& ATelephoneFixe);
bool ModifierTelephonePortable(uint32_t AEleve, const QString& ATelephonePortable);
bool ModifierTelephonePortableIndicatif(uint32_t AEleve, const QString& AIndicatif);
bool ModifierIdentifiant(uint32_t AEleve, const QString& AIdentifiant);
bool ModifierPublication(uint32_t AEleve, bool AEstPublie);
bool ModifierIdentifiantCAS(uint32_t AEleve, const TypeLoginChiffre& AIdentifiantCAS);
bool ModifierDestinataireEnvoiInfo(uint32_t AEleve, bool ADestinataireEnvoiInfo);

} // namespace clientseleves

namespace clientsresponsables {

// The number of the new parent, 0 when the service refused it.
uint32_t CreerSurModele(const TypeResponsable& AResponsable);
bool Modifier(uint32_t AResponsable, const TypeResponsable& AValeurs);
bool ModifierDestinataireEnvoiInfo(uint32_t AResponsable, bool ADestinataireEnvoiInfo);
bool ModifierIdentifiantConnexion(uint32_t AResponsable, const TypeLoginChiffre& AIdentifiant);
// AMessage receives the message of the service's answer (empty without one).
bool ModifierAutorisationSMS(uint32_t AResponsable, bool AAutorisationSMS, QString& AMessage);
// ASynthese receives one line "message (m/n)" CR LF per distinct message of the answer.
bool ModifierAutorisationSMSTableau(const QList<uint32_t>& AResponsables, bool AAutorisationSMS, QString& ASynthese);
bool ModifierTelephonePortableIndicatifTableau(const QList<uint32_t>& AResponsables, const QString& AIndicatif);
bool ModifierDestinataireEnvoiInfoTableau(const QList<uint32_t>& AResponsables, bool ADestinataireEnvoiInfo);
bool ModifierMotDePasseDuTableau(const QList<uint32_t>& AResponsables, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);
bool EffacerIdentifiantCASTableau(const QList<uint32_t>& AResponsables);
bool SupprimerTableau(const QList<uint32_t>& AResponsables);

} // namespace clientsresponsables
} // namespace zv
