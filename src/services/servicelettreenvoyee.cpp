#include "services/servicelettreenvoyee.h"

#include "foundation/errors/resultat.h"
#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/text/format.h"
#include "model/base/basexizv.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/documents/entetes.h"
#include "model/internships/stages.h"
#include "model/messages/modelesmessages.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/resources/ressources.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/serialisateursarticle.h"

#include <algorithm>

namespace zv {

namespace servicelettreenvoyee {

TCardinalDynArray TableauLettres(std::span<const uint32_t> ANumeros) {
    return TCardinalDynArray(ANumeros.begin(), ANumeros.end());
}

} // namespace servicelettreenvoyee

using servicelettreenvoyee::TableauLettres;

TServiceLettreEnvoyeeCP::TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AProxies,
                                                 TXiLettreEnvoyee* AXiLettreEnvoyee, TXiFichierExterne* AXiFichiers,
                                                 TBaseXi* ABase)
    : TImplemente(AProxies, ABase), FXiLettreEnvoyee(AXiLettreEnvoyee), FXiFichiers(AXiFichiers) {}

void TServiceLettreEnvoyeeCP::DeclarerNumeros(IInfoServiceInvocable* AInfo) const {
    for (const char* methode : {"ModifierLettreType", "ModifierDateEnvoi", "ModifierMedia", "Supprimer"})
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QStringLiteral("ANumeroLettreEnvoyee"),
                                       FXiLettreEnvoyee);
    for (const char* methode : {"ModifierLettreTypeTableau", "ModifierMediaTableau", "SupprimerTableau"})
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QStringLiteral("ATableauLettresEnvoyees.Elements"),
                                       FXiLettreEnvoyee);
    if (TXiLettreType* types = FXiLettreEnvoyee->XiLettresTypes())
        for (const char* methode : {"ModifierLettreType", "ModifierLettreTypeTableau"})
            DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QStringLiteral("ANumeroLettreType"), types);
}

void TServiceLettreEnvoyeeCP::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreEnvoyeeCP>();
    DeclarerNumeros(info.get());
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
    const Ref<IInfoServiceInvocable> serveur = InfoServiceInvocable<IServiceLettreEnvoyeeServeur>();
    DeclarerParametreNumeroArticle(serveur.get(), QStringLiteral("RecupererStreamFichier"),
                                   QStringLiteral("ANumeroLettreEnvoyee"), FXiLettreEnvoyee);
    serveur->GetInfoMethodeDeNom(QStringLiteral("RecupererStreamFichier"))->FAutorisationsSpeciales = CAutorisationLecture;
    RecenserProxyGenerique(serveur.get(), TProxyServiceInvocable::TousTypesDeClient);
}

void TServiceLettreEnvoyeeCP::Modifier_(uint32_t ANumero, const std::function<void(TypeLettreEnvoyeeCP&)>& AChangement) {
    VerifierUtilisateurModification();
    VerifierModificationAutorisee(*FXiLettreEnvoyee, ANumero);
    TypeLettreEnvoyeeCP lettre = FXiLettreEnvoyee->ArticleExistant(ANumero);
    AChangement(lettre);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreEnvoyee);
    FXiLettreEnvoyee->ModifierArticle(ANumero, lettre);
    transaction->Valider();
}

Ref<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreEnvoyee, [&](TypeLettreEnvoyeeCP& A) { A.NumeroLettreType = ANumeroLettreType; });
    return nullptr;
}

Ref<IResultat> TServiceLettreEnvoyeeCP::ModifierLettreTypeTableau(std::span<const uint32_t> ATableauLettresEnvoyees,
                                                                  uint32_t ANumeroLettreType,
                                                                  TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(
        TableauLettres(ATableauLettresEnvoyees), AOption, TypeOperationTableau::Modification, *FXiLettreEnvoyee,
        [&](uint32_t ANumero) { ModifierLettreType(ANumero, ANumeroLettreType); }, TypeJournalTableau::Aucun,
        TypeCaptureTableau::ResultatsSeulement);
}

Ref<IResultat> TServiceLettreEnvoyeeCP::ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreEnvoyee, [&](TypeLettreEnvoyeeCP& A) { A.DateEnvoi = ADateEnvoi; });
    return nullptr;
}

Ref<IResultat> TServiceLettreEnvoyeeCP::ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreEnvoyee, [&](TypeLettreEnvoyeeCP& A) { A.Media = AMedia; });
    return nullptr;
}

Ref<IResultat> TServiceLettreEnvoyeeCP::ModifierMediaTableau(std::span<const uint32_t> ATableauLettresEnvoyees,
                                                             TypeMediaLettreEnvoyee AMedia,
                                                             TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(TableauLettres(ATableauLettresEnvoyees), AOption, TypeOperationTableau::Modification,
                           *FXiLettreEnvoyee, [&](uint32_t ANumero) { ModifierMedia(ANumero, AMedia); });
}

Ref<IResultat> TServiceLettreEnvoyeeCP::ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) {
    AOnPrecedent = FModeSuppressionFichierExterne;
    FModeSuppressionFichierExterne = AOn;
    return nullptr;
}

Ref<IResultat> TServiceLettreEnvoyeeCP::Supprimer(uint32_t ANumeroLettreEnvoyee) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreEnvoyee);
    VerifierSuppressionAutorisee(*FXiLettreEnvoyee, ANumeroLettreEnvoyee);
    AvantSuppression(ANumeroLettreEnvoyee);
    const uint32_t fichier = FXiLettreEnvoyee->ArticleExistant(ANumeroLettreEnvoyee).NumeroFichierExterne;
    FXiLettreEnvoyee->Supprimer(ANumeroLettreEnvoyee);
    if (fichier != 0 && FXiFichiers && FXiFichiers->Existe(fichier)) {
        const Ref<IServiceFichierExterne> fichiers = FListe->GetService<IServiceFichierExterne>();
        if (FModeSuppressionFichierExterne)
            fichiers->SupprimerFichier(fichier, true);
        else
            fichiers->SupprimerArticle(fichier);
    }
    transaction->Valider();
    return nullptr;
}

Ref<IResultat> TServiceLettreEnvoyeeCP::SupprimerTableau_(const TCardinalDynArray& ANumeros,
                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableau(
        ANumeros, AOption, TypeOperationTableau::Suppression, *FXiLettreEnvoyee,
        [&](uint32_t ANumero) { Supprimer(ANumero); }, TypeJournalTableau::Aucun, TypeCaptureTableau::ResultatsSeulement);
}

Ref<IResultat> TServiceLettreEnvoyeeCP::SupprimerTableau(std::span<const uint32_t> ATableauLettresEnvoyees,
                                                         TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return SupprimerTableau_(TableauLettres(ATableauLettresEnvoyees), AOption);
}

Ref<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TCardinalDynArray numeros;
    FXiLettreEnvoyee->ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    return SupprimerTableau_(numeros, AOption);
}

Ref<IResultat> TServiceLettreEnvoyeeCP::SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TCardinalDynArray numeros;
    FXiLettreEnvoyee->ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TCardinalDynArray anciennes;
    for (const uint32_t numero : numeros)
        if (FXiLettreEnvoyee->ArticleExistant(numero).DateEnvoi < ADateLimite)
            anciennes.append(numero);
    return SupprimerTableau_(anciennes, AOption);
}

Ref<IResultat> TServiceLettreEnvoyeeCP::RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                                               TFluxSerialisable*& AStreamFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    AStreamFichier = nullptr;
    const uint32_t fichier = FXiLettreEnvoyee->ArticleExistant(ANumeroLettreEnvoyee).NumeroFichierExterne;
    if (const TypeFichierExterne* donnees = FXiFichiers->Donnees(fichier))
        if (FXiFichiers->CheminCompletDuGenre(donnees->Genre, donnees->CheminRelatif).isEmpty())
            throw Exception(Format(QStringLiteral("Chemin de fichier externe refusé : %s"), {donnees->CheminRelatif}));
    std::unique_ptr<TFluxSerialisable> flux;
    FListe->GetService<IServiceFichierExterne>()->GetStreamFichier(fichier, flux);
    AStreamFichier = flux.release();
    return nullptr;
}

uint32_t TServiceLettreEnvoyeeCP::Creer_(const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                                         TypeLettreEnvoyeeCP ALettre) {
    VerifierUtilisateurModification();
    VerifierContexte(!ANomFichier.isEmpty() && AStreamFichier != nullptr);
    // Refused before anything is written.
    if (FXiFichiers->CheminCompletDuGenre(genres_fichier_externe::LettreExp, ANomFichier).isEmpty())
        throw Exception(Format(QStringLiteral("Chemin de fichier externe refusé : %s"), {ANomFichier}));
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreEnvoyee);
    const Ref<IServiceFichierExterne> fichiers = FListe->GetService<IServiceFichierExterne>();
    fichiers->CreerFichier(ANomFichier, genres_fichier_externe::LettreExp, AStreamFichier, ALettre.NumeroFichierExterne);
    try {
        FXiLettreEnvoyee->VerifierReferencements(&ALettre);
        const uint32_t numero = FXiLettreEnvoyee->Ajouter(ALettre);
        transaction->Valider();
        return numero;
    } catch (...) {
        // The document written above goes with the record refused.
        try {
            fichiers->SupprimerFichier(ALettre.NumeroFichierExterne, true);
        } catch (...) {
        }
        throw;
    }
}

TServiceLettreEnvoyee::TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AProxies, TNetBase*, TBaseXiZV* ABaseXiZV)
    : TImplemente(AProxies, ABaseXiZV->XiLettreEnvoyee, ABaseXiZV->XiFichierExterne, ABaseXiZV) {}

void TServiceLettreEnvoyee::RecenserProxies() {
    TServiceLettreEnvoyeeCP::RecenserProxies();
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreEnvoyee>();
    DeclarerNumeros(info.get());
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), FXiLettreEnvoyee);
    if (TXiLettreType* types = FXiLettreEnvoyee->XiLettresTypes())
        DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroLettreType"), types);
    if (TXiEntete* entetes = FXiLettreEnvoyee->XiEntetes())
        DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroEntete"), entetes);
    if (FBaseZV) {
        // In the order of TypeGenreIndividu: teachers are resources, a company's person in charge
        // is named by the company.
        const QList<TXiClientServeur_*> personnes = {FBaseZV->XiRessource, FBaseZV->XiEleve,
                                                      FBaseZV->XiResponsable, FBaseZV->XiPersonnel,
                                                      FBaseZV->XiEntreprise, FBaseZV->XiMaitreDeStage};
        DeclarerParametreNumeroEtGenreArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroDestinataire"),
                                              personnes, QStringLiteral("AGenreDestinataire"));
        DeclarerParametreNumeroEtGenreArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCible"),
                                              personnes, QStringLiteral("AGenreCible"));
        DeclarerParametreNumeroEtGenreArticle(info.get(), QStringLiteral("GererSuppressionCibleOuDestinataire"),
                                              QStringLiteral("ANumeroCibleOuDestinataire"), personnes,
                                              QStringLiteral("AGenreCibleOuDestinataire"));
    }
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

Ref<IResultat> TServiceLettreEnvoyee::Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                                            TypeGenreIndividu AGenreDestinataire, const QString& ANomDestinataire,
                                            uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible,
                                            const QString& ANomCible, const QString& ANomClasseCible,
                                            uint32_t ANumeroCible, TypeCategorieMessage ACategorie, TDateTime ADateEnvoi,
                                            const QString& ALibelleLettreType, uint32_t ANumeroLettreType,
                                            uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    TypeLettreEnvoyeeCP lettre;
    FXiLettreEnvoyee->InitialiserArticle(lettre);
    lettre._GenreDestinataire = OrdinalGenreIndividu(AGenreDestinataire);
    lettre.NomDestinataire = ANomDestinataire;
    lettre.NumeroDestinataire = ANumeroDestinataire;
    lettre._GenreCible = OrdinalGenreIndividu(AGenreCible);
    lettre.NomCible = ANomCible;
    lettre.NomClasseCible = ANomClasseCible;
    lettre.NumeroCible = ANumeroCible;
    lettre._Categorie = OrdinalCategorieMessage(ACategorie);
    lettre.DateEnvoi = ADateEnvoi;
    lettre.LibelleLettreType = ALibelleLettreType;
    lettre.NumeroLettreType = ANumeroLettreType;
    lettre.ProduitEnvoyeur = TypeProduitMaravel::PMV_ZV;
    lettre.NumeroEntete = ANumeroEntete;
    lettre.Media = AMedia;
    ANumeroCree = Creer_(ANomFichier, AStreamFichier, lettre);
    return nullptr;
}

void TServiceLettreEnvoyee::GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                                                uint32_t ANumeroCibleOuDestinataire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreEnvoyee);
    for (const uint32_t numero :
         FXiLettreEnvoyee->LettresEnvoyeesADestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire)) {
        TypeLettreEnvoyeeCP lettre = FXiLettreEnvoyee->ArticleExistant(numero);
        lettre.NumeroDestinataire = 0;
        FXiLettreEnvoyee->ModifierArticle(numero, lettre);
    }
    for (const uint32_t numero : FXiLettreEnvoyee->LettresEnvoyeesSurCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire)) {
        TypeLettreEnvoyeeCP lettre = FXiLettreEnvoyee->ArticleExistant(numero);
        lettre.NumeroCible = 0;
        FXiLettreEnvoyee->ModifierArticle(numero, lettre);
    }
    transaction->Valider();
}

} // namespace zv
