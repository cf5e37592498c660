#pragma once
// Client routines of the letter and SMS services (sent ones and templates): each asks the open base
// for the service at each call and answers a Boolean, showing nothing.

#include "model/messages/interfacesmessages.h"
#include "model/messages/servicesmessages.h"
#include "preferences/clients/routinesclients.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

Ref<IServiceLettreEnvoyee> ServiceLettreEnvoyeeDeBase(const TBaseXiZV* ABase);
Ref<IServiceLettreEnvoyeeServeur> ServiceLettreEnvoyeeServeurDeBase(const TBaseXiZV* ABase);
Ref<IServiceLettreType> ServiceLettreTypeDeBase(const TBaseXiZV* ABase);
Ref<IServiceLettreTypeServeur> ServiceLettreTypeServeurDeBase(const TBaseXiZV* ABase);
Ref<IServiceSMSEnvoye> ServiceSMSEnvoyeDeBase(const TBaseXiZV* ABase);
Ref<IServiceSMSType> ServiceSMSTypeDeBase(const TBaseXiZV* ABase);

namespace clientslettresenvoyees {

bool Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeGenreIndividu AGenreDestinataire,
           const QString& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible,
           const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible,
           TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const QString& ALibelleLettreType,
           uint32_t ANumeroLettreType, uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia, uint32_t& ANumeroCree);
bool Supprimer(uint32_t ALettre);
bool SupprimerTableau(const QList<uint32_t>& ALettres);
// AStreamFichier receives the letter's file; the caller frees it.
bool RecupererStreamFichier(uint32_t ALettre, TFluxSerialisable*& AStreamFichier);

} // namespace clientslettresenvoyees

namespace clientslettrestypes {

// The new template becomes the current record of the letter templates.
bool Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeOrigineCreationLettreType AOrigine,
           const QString& ALibelle, TypeCategorieMessage ACategorie, TDateTime ADateCreation,
           TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
           const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree);
bool Supprimer(uint32_t ALettreType);
bool ModifierNomFichier(uint32_t ALettreType, const QString& ANomFichier, const QString& ALibelle);
bool ModifierProposeeParDefaut(uint32_t ALettreType, bool AProposeeParDefaut);
bool ModifierProposeeParDefautTableau(const QList<uint32_t>& ALettresTypes, bool AProposeeParDefaut);
bool ModifierFichierPresent(uint32_t ALettreType, bool AFichierPresent);
bool ModifierEntete(uint32_t ALettreType, uint32_t AEntete);
bool RestaurerLettreOriginale(uint32_t ALettreType);
// Both refused, without a call, while the base is only consulted.
bool ModifierStreamFichier(uint32_t ALettreType, TFluxSerialisable* AStreamFichier, bool AFichierPhysiqueSeulement);
bool ModifierEnregistrementStreamFichier(uint32_t ALettreType, TFluxSerialisable* AStreamFichier);
bool RecupererStreamFichier(uint32_t ALettreType, TFluxSerialisable*& AStreamFichier);

} // namespace clientslettrestypes

namespace clientssmsenvoyes {

// The new SMS becomes the current record of the sent SMS.
bool Creer(const QString& ATQSMID, TDateTime ADateEnvoi, TypeGenreIndividu AGenreCible, const QString& ANomCible,
           const QString& ANomClasseCible, uint32_t ANumeroCible, TypeGenreIndividu AGenreDestinataire,
           const QString& ANomDestinataire, const QString& ATelDestinataire, uint32_t ANumeroDestinataire,
           const QString& ALibelleSMSType, uint32_t ANumeroSMSType, const QString& ATexte, uint32_t& ANumeroCree);
bool ModifierEtat(uint32_t ASMS, int32_t ACodeStatut, const QString& AErreur, double ACout);
bool SupprimerTableau(const QList<uint32_t>& ASMS);

} // namespace clientssmsenvoyes

namespace clientssmstypes {

bool Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
           const QString& ALibelle, const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite,
           uint32_t& ANumeroCree);
bool Supprimer(uint32_t ASMSType);
bool ModifierLibelle(uint32_t ASMSType, const QString& ALibelle);
bool ModifierTexte(uint32_t ASMSType, const QString& ATexte);
bool ModifierProposeParDefaut(uint32_t ASMSType, bool AProposeParDefaut);
bool ModifierProposeParDefautTableau(const QList<uint32_t>& ASMSTypes, bool AProposeParDefaut);

} // namespace clientssmstypes
} // namespace zv
