#include "services/servicescommuns.h"

#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/documents/importations.h"
#include "model/parameters/parametressauvegarde.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/transactions/transactionportee.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"
#include "services/servicesetablissements.h"
#include "storage/sessions/netbasetrans.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace zv {

namespace servicescommuns {

// The special authorisations of the reading of a report and of the deletion of parameter files.
constexpr int32_t CAutorisationLectureRapport = 4;
constexpr int32_t CAutorisationFichiersParametres = 12;

} // namespace servicescommuns

// --- archiving

void TServiceArchivage::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceArchivage>().get(), TProxyServiceInvocable::TousTypesDeClient);
}

TParametresArchivage* TServiceArchivage::Parametres(bool AMonoposte) {
    VerifierAdministrateurServeur();
    return AMonoposte ? nullptr : FBaseXiZV->ParametresArchivage;
}

#define ZV_PARAMETRE_ARCHIVAGE(Operation, Type, Setter)                                                                \
    void TServiceArchivage::Operation(bool AMonoposte, Type AValeur) {                                                 \
        const TOperationServiceBaseZV operation = DebuterOperation();                                                  \
        if (TParametresArchivage* parametres = Parametres(AMonoposte))                                                 \
            parametres->Setter(AValeur);                                                                               \
    }

ZV_PARAMETRE_ARCHIVAGE(ModifierArchivageActif, bool, SetArchivageActif)
ZV_PARAMETRE_ARCHIVAGE(ModifierOptionsArchivage, TypeOptionsArchivage, SetOptionsArchivage)
ZV_PARAMETRE_ARCHIVAGE(ModifierHeureArchivage, TDateTime, SetHeureArchivage)
ZV_PARAMETRE_ARCHIVAGE(ModifierNombreArchivesMax, int32_t, SetNombreArchivesMax)
ZV_PARAMETRE_ARCHIVAGE(ModifierRepertoireArchivage, const QString&, SetRepertoireArchivage)
ZV_PARAMETRE_ARCHIVAGE(ModifierDateProchainArchivage, TDateTime, SetDateProchainArchivage)
ZV_PARAMETRE_ARCHIVAGE(ModifierAvecPhoto, bool, SetAvecPhoto)
ZV_PARAMETRE_ARCHIVAGE(ModifierAvecDocJoint, bool, SetAvecDocJoint)
ZV_PARAMETRE_ARCHIVAGE(ModifierAvecLettreType, bool, SetAvecLettreType)

#undef ZV_PARAMETRE_ARCHIVAGE

void TServiceArchivage::ModifierParametres(bool AMonoposte, bool AArchivageActif, TypeOptionsArchivage AOptionsArchivage,
                                           TDateTime AHeureArchivage, int32_t ANombreArchivesMax,
                                           const QString& ARepertoireArchivage, TDateTime ADateProchainArchivage,
                                           bool AAvecPhoto, bool AAvecDocJoint, bool AAvecLettreType) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresArchivage* parametres = Parametres(AMonoposte);
    if (!parametres)
        return;
    TTransactionPortee transaction(FBaseXiZV->DebuterTransaction(false));
    parametres->SetArchivageActif(AArchivageActif);
    parametres->SetOptionsArchivage(AOptionsArchivage);
    parametres->SetHeureArchivage(AHeureArchivage);
    parametres->SetNombreArchivesMax(ANombreArchivesMax);
    parametres->SetRepertoireArchivage(ARepertoireArchivage);
    parametres->SetDateProchainArchivage(ADateProchainArchivage);
    parametres->SetAvecPhoto(AAvecPhoto);
    parametres->SetAvecDocJoint(AAvecDocJoint);
    parametres->SetAvecLettreType(AAvecLettreType);
    transaction.Valider();
}

// --- backups

void TServiceSauvegardeCP::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceSauvegarde>().get(), TProxyServiceInvocable::TousTypesDeClient);
}

TParametresSauvegarde* TServiceSauvegardeCP::Parametres(bool AMonoposte) {
    VerifierAdministrateurServeur();
    return AMonoposte ? FBaseXiZV->ParametresSauvegardeMonoposte : FBaseXiZV->ParametresSauvegarde;
}

#define ZV_PARAMETRE_SAUVEGARDE(Operation, Type, Setter)                                                               \
    void TServiceSauvegardeCP::Operation(bool AMonoposte, Type AValeur) {                                              \
        const TOperationServiceBaseZV operation = DebuterOperation();                                                  \
        if (TParametresSauvegarde* parametres = Parametres(AMonoposte))                                                \
            parametres->Setter(AValeur);                                                                               \
    }

ZV_PARAMETRE_SAUVEGARDE(ModifierSauvegardeActive, bool, SetSauvegardeActive)
ZV_PARAMETRE_SAUVEGARDE(ModifierFrequenceSauvegarde, int32_t, SetFrequenceSauvegarde)
ZV_PARAMETRE_SAUVEGARDE(ModifierRepertoireSauvegarde, const QString&, SetRepertoireSauvegarde)
ZV_PARAMETRE_SAUVEGARDE(ModifierCompteurDerniereSauvegarde, int32_t, SetCompteurDerniereSauvegarde)
ZV_PARAMETRE_SAUVEGARDE(ModifierDateDerniereSauvegarde, TDateTime, SetDateDerniereSauvegarde)

#undef ZV_PARAMETRE_SAUVEGARDE

void TServiceSauvegardeCP::ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                                              const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                                              TDateTime ADateDerniereSauvegarde) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TParametresSauvegarde* parametres = Parametres(AMonoposte);
    if (!parametres)
        return;
    TTransactionPortee transaction(FBaseXiZV->DebuterTransaction(false));
    parametres->SetSauvegardeActive(ASauvegardeActive);
    parametres->SetFrequenceSauvegarde(AFrequenceSauvegarde);
    parametres->SetRepertoireSauvegarde(ARepertoireSauvegarde);
    parametres->SetCompteurDerniereSauvegarde(ACompteurDerniereSauvegarde);
    parametres->SetDateDerniereSauvegarde(ADateDerniereSauvegarde);
    transaction.Valider();
}

// --- import reports

void TServiceRapportDImport::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRapportDImport>();
    TXiRapportDImport* table = FBaseXiZV->XiRapportDImport;
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), table);
    for (const char* methode : {"Modifier", "Supprimer", "RecupererStreamFichier"})
        DeclarerParametreNumeroArticle(info.get(), QString::fromLatin1(methode), QStringLiteral("ANumeroRapportDImport"), table);
    info->GetInfoMethodeDeNom(QStringLiteral("RecupererStreamFichier"))->FAutorisationsSpeciales =
        servicescommuns::CAutorisationLectureRapport;
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

Ref<IResultat> TServiceRapportDImport::Creer(const QString& ALibelle, TDateTime ADate, uint32_t ACreateur,
                                             TFluxSerialisable* AStreamFichier, const TypeProduitsMessage& AProduitsUtilisateurs,
                                             uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    const QString nom = NomFichierSansChemin(ALibelle);
    VerifierContexte(!ALibelle.isEmpty() && !nom.isEmpty() && AStreamFichier);
    VerifierAdministrateurServeur();
    TXiRapportDImport& table = *FBaseXiZV->XiRapportDImport;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    TypeRapportDImport rapport;
    table.InitialiserArticle(rapport);
    FListe->GetService<IServiceFichierExterne>()->CreerFichier(TXiRapportDImport::NomFichierDeRapport(nom),
                                                               genres_fichier_externe::RapportImport, AStreamFichier,
                                                               rapport.NumeroFichierExterne);
    rapport.Libelle = ALibelle;
    rapport.Date = ADate;
    rapport.Createur = ACreateur;
    rapport.ProduitsUtilisateurs = AProduitsUtilisateurs;
    table.VerifierReferencements(&rapport);
    ANumeroCree = table.Ajouter(rapport);
    transaction->Valider();
    return {};
}

void TServiceRapportDImport::Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur,
                                      TFluxSerialisable* AStreamFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierContexte(AStreamFichier != nullptr);
    VerifierAdministrateurServeur();
    TXiRapportDImport& table = *FBaseXiZV->XiRapportDImport;
    TypeRapportDImport rapport = table.ArticleExistant(ANumeroRapportDImport);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    FListe->GetService<IServiceFichierExterne>()->ModifierFichier(rapport.NumeroFichierExterne, AStreamFichier, false);
    rapport.Date = ADate;
    rapport.Createur = ACreateur;
    table.ModifierArticle(ANumeroRapportDImport, rapport);
    transaction->Valider();
}

void TServiceRapportDImport::AvantSuppression(uint32_t) {}

Ref<IResultat> TServiceRapportDImport::Supprimer(uint32_t ANumeroRapportDImport) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TXiRapportDImport& table = *FBaseXiZV->XiRapportDImport;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    VerifierSuppressionAutorisee(table, ANumeroRapportDImport);
    AvantSuppression(ANumeroRapportDImport);
    const uint32_t fichier = table.ArticleExistant(ANumeroRapportDImport).NumeroFichierExterne;
    table.Supprimer(ANumeroRapportDImport);
    if (fichier != 0 && FBaseXiZV->XiFichierExterne->Donnees(fichier))
        FListe->GetService<IServiceFichierExterne>()->SupprimerFichier(fichier, true);
    transaction->Valider();
    return {};
}

void TServiceRapportDImport::RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable* AStream) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierContexte(AStream != nullptr);
    const uint32_t fichier = FBaseXiZV->XiRapportDImport->ArticleExistant(ANumeroRapportDImport).NumeroFichierExterne;
    std::unique_ptr<TFluxSerialisable> contenu;
    FListe->GetService<IServiceFichierExterne>()->GetStreamFichier(fichier, contenu);
    AStream->SetSize(0);
    AStream->CopyFrom(contenu.get(), 0);
    AStream->SetPosition(0);
}

// --- automatic-import sources

TServiceSourceImportAuto::TServiceSourceImportAuto(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase,
                                                   TBaseXiZV* ABaseXiZV)
    : TServiceSourceImportAuto(AProxies, ANetBase, ABaseXiZV, ABaseXiZV->XiSourceImportAuto) {}

TServiceSourceImportAuto::TServiceSourceImportAuto(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase,
                                                   TBaseXiZV* ABaseXiZV, TXiSourceImportAuto* ATable)
    : TImplemente(AProxies, ANetBase, ABaseXiZV), FTable(ATable) {}

void TServiceSourceImportAuto::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSourceImportAuto>();
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), FTable);
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Supprimer"), QStringLiteral("ANumeroSourceImportAuto"), FTable);
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

Ref<IResultat> TServiceSourceImportAuto::Creer(const QString& ATypeDonnees, TDateTime ADateDImport, bool ASansErreur,
                                               int32_t ALignesOK, const QString& ACauseErreur, const QString& ACheminFichier,
                                               const QString& ANomFichier, TDateTime ADateModifFichier,
                                               const TypeProduitsMessage& AProduitsUtilisateurs, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TypeSourceImportAuto source;
    FTable->InitialiserArticle(source);
    source.TypeDonnees = ATypeDonnees;
    source.DateDImport = ADateDImport;
    source.SansErreur = ASansErreur;
    source.LignesOK = ALignesOK;
    source.CauseErreur = ACauseErreur;
    source.CheminFichier = ACheminFichier;
    source.NomFichier = ANomFichier;
    source.DateModifFichier = ADateModifFichier;
    source.ProduitsUtilisateurs = AProduitsUtilisateurs;
    ANumeroCree = FTable->Ajouter(source);
    return {};
}

Ref<IResultat> TServiceSourceImportAuto::SupprimerAnciennes(const QString& ATypeDonnees, TDateTime ADateLimite) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TCardinalDynArray anciennes;
    for (uint32_t numero = 1; numero < FTable->ProchainNumero(); ++numero)
        if (const TypeSourceImportAuto* source = FTable->Donnees(numero);
            source && source->TypeDonnees == ATypeDonnees && source->DateDImport < ADateLimite)
            anciennes.append(numero);
    return ExecuterTableau(anciennes, TypeOptionOperationTableau::OOT_ContinuerSiErreur, TypeOperationTableau::Suppression, *FTable,
                           [&](uint32_t ANumero) { Supprimer(ANumero); }, TypeJournalTableau::Aucun,
                           TypeCaptureTableau::ResultatsSeulement);
}

Ref<IResultat> TServiceSourceImportAuto::Supprimer(uint32_t ANumeroSourceImportAuto) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    VerifierSuppressionAutorisee(*FTable, ANumeroSourceImportAuto);
    FTable->Supprimer(ANumeroSourceImportAuto);
    return {};
}

// --- user parameter files

void TServiceFichierParametreUtilisateur::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFichierParametreUtilisateur>();
    for (const char* methode : {"SupprimerFichierParametreUtilisateur", "SupprimerFichierParametreImpression"})
        info->GetInfoMethodeDeNom(QString::fromLatin1(methode))->FAutorisationsSpeciales =
            servicescommuns::CAutorisationFichiersParametres;
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

void TServiceFichierParametreUtilisateur::SupprimerFichier(const QString& AChemin, uint32_t ANumeroUtilisateur,
                                                           bool& AUtilisateurConnecte, bool& AFichierInexistant) {
    AFichierInexistant = AChemin.isEmpty() || !QFileInfo(AChemin).isFile();
    Ref<IServeur> serveur;
    TSingletonDictionnaireExtensions::TryGet(serveur);
    if (serveur) {
        AUtilisateurConnecte = serveur->UtilisateurConnecte(ANumeroUtilisateur);
    } else {
        Ref<IGestionUtilisateurConnecte> connecte;
        TSingletonDictionnaireExtensions::TryGet(connecte);
        AUtilisateurConnecte = connecte && connecte->GetNumeroUtilisateur() == ANumeroUtilisateur;
    }
    if (!AUtilisateurConnecte && !AFichierInexistant && !QFile::remove(AChemin))
        throw Exception(QStringLiteral("Impossible de supprimer le fichier %1").arg(AChemin));
}

Ref<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur,
                                                                                          TypeProduitMaravel AGenreClient,
                                                                                          bool& AUtilisateurConnecte,
                                                                                          bool& AFichierInexistant) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    const auto* base = dynamic_cast<const TNetBaseTrans*>(FNetBase);
    SupprimerFichier(base ? base->NomFichierParametresUtilisateur(uint32_t(AGenreClient), ANumeroUtilisateur) : QString(),
                     ANumeroUtilisateur, AUtilisateurConnecte, AFichierInexistant);
    return {};
}

Ref<IResultat> TServiceFichierParametreUtilisateur::SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur,
                                                                                         TypeProduitMaravel AGenreClient,
                                                                                         bool& AUtilisateurConnecte,
                                                                                         bool& AFichierInexistant) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    const auto* base = dynamic_cast<const TNetBaseTrans*>(FNetBase);
    SupprimerFichier(base ? base->NomFichierParametresImpression(uint32_t(AGenreClient), ANumeroUtilisateur) : QString(),
                     ANumeroUtilisateur, AUtilisateurConnecte, AFichierInexistant);
    return {};
}

} // namespace zv
