#include "services/servicelettretype.h"

#include "foundation/errors/resultat.h"
#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/text/format.h"
#include "model/absences/absences.h"
#include "model/absences/interfacessuivieleves.h"
#include "model/base/basexizv.h"
#include "model/documents/entetes.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/messages/interfacesmessages.h"
#include "model/messages/messagesenvoyes.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/serialisateursarticle.h"
#include "storage/errors/resultatsbase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace zv {

namespace servicelettretype {

TCardinalDynArray TableauLettresTypes(std::span<const uint32_t> ANumeros) {
    return TCardinalDynArray(ANumeros.begin(), ANumeros.end());
}

std::span<const uint32_t> Tranche(const TCardinalDynArray& ANumeros) {
    return std::span<const uint32_t>(ANumeros.data(), size_t(ANumeros.size()));
}

[[noreturn]] void RefuserChemin(const QString& ANomFichier) {
    throw Exception(Format(QStringLiteral("Chemin de fichier externe refusé : %s"), {ANomFichier}));
}

template <class TResultatRefus>
[[noreturn]] void Refuser() {
    Creer<TResultatRefus>(true)->CreerException()->Raise();
    Q_UNREACHABLE();
}

} // namespace servicelettretype

// --- Shared level ---

TServiceLettreTypeCP::TServiceLettreTypeCP(TListeProxiesServicesInvocables* AProxies, TXiLettreType* AXiLettreType,
                                           TXiFichierExterne* AXiFichiers, TBaseXi* ABase)
    : TImplemente(AProxies, ABase), FXiLettreType(AXiLettreType), FXiFichiers(AXiFichiers) {}

void TServiceLettreTypeCP::DeclarerNumeros(IInfoServiceInvocable* AInfo) const {
    for (const char* methode :
         {"ModifierNomFichier", "ModifierStreamFichier", "ModifierEnregistrementStreamFichier", "ModifierLibelle",
          "ModifierOrigineCreation", "ModifierIdentLettreTypeSuivante", "ModifierDelaiLettreTypeSuivante",
          "ModifierProposeeParDefaut", "ModifierFichierPresent", "ModifierEntete", "RestaurerLettreOriginale",
          "Supprimer"})
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QStringLiteral("ANumeroLettreType"),
                                       FXiLettreType);
    for (const char* methode : {"ModifierProposeeParDefautTableau", "SupprimerTableau"})
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QStringLiteral("ATableauLettresTypes.Elements"),
                                       FXiLettreType);
    if (TXiEntete* entetes = FXiLettreType->XiEntetes())
        DeclarerParametreNumeroArticle(AInfo, QStringLiteral("ModifierEntete"), QStringLiteral("ANumeroEntete"), entetes);
}

void TServiceLettreTypeCP::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreTypeCP>();
    DeclarerNumeros(info.get());
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
    const Ref<IInfoServiceInvocable> serveur = InfoServiceInvocable<IServiceLettreTypeServeur>();
    DeclarerParametreNumeroArticle(serveur.get(), QStringLiteral("RecupererStreamFichier"),
                                   QStringLiteral("ANumeroLettreType"), FXiLettreType);
    serveur->GetInfoMethodeDeNom(QStringLiteral("RecupererStreamFichier"))->FAutorisationsSpeciales = CAutorisationLecture;
    RecenserProxyGenerique(serveur.get(), TProxyServiceInvocable::TousTypesDeClient);
}

void TServiceLettreTypeCP::VerifierNomFichier(const QString& ANomFichier) const {
    if (!FXiFichiers || FXiFichiers->CheminCompletDuGenre(genres_fichier_externe::LettreType, ANomFichier).isEmpty())
        servicelettretype::RefuserChemin(ANomFichier);
}

void TServiceLettreTypeCP::Modifier_(uint32_t ANumero, bool AVerifier,
                                     const std::function<void(TypeLettreTypeCP&)>& AChangement) {
    VerifierUtilisateurModification();
    if (AVerifier)
        VerifierModificationAutorisee(*FXiLettreType, ANumero);
    TypeLettreTypeCP lettre = FXiLettreType->ArticleExistant(ANumero);
    AChangement(lettre);
    FXiLettreType->ModifierArticle(ANumero, lettre);
}

uint32_t TServiceLettreTypeCP::Creer_(const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                                      TypeLettreTypeCP ALettre) {
    VerifierUtilisateurModification();
    VerifierContexte(!ANomFichier.isEmpty() && AStreamFichier != nullptr);
    // Refused before anything is written.
    VerifierNomFichier(ANomFichier);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreType);
    const Ref<IServiceFichierExterne> fichiers = FListe->GetService<IServiceFichierExterne>();
    fichiers->CreerFichier(ANomFichier, genres_fichier_externe::LettreType, AStreamFichier, ALettre.NumeroFichierExterne);
    try {
        ALettre.FichierPresent = true;
        ALettre.EstExtrait = true;
        ALettre.NumeroEntete = 0;
        FXiLettreType->VerifierReferencements(&ALettre);
        const uint32_t numero = FXiLettreType->Ajouter(ALettre);
        transaction->Valider();
        return numero;
    } catch (...) {
        // The file written above goes with the record refused.
        try {
            fichiers->SupprimerFichier(ALettre.NumeroFichierExterne, true);
        } catch (...) {
        }
        throw;
    }
}

Ref<IResultat> TServiceLettreTypeCP::ModifierNomFichier(uint32_t ANumeroLettreType, const QString& ANomFichier,
                                                        const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierNomFichier(ANomFichier);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreType);
    VerifierModificationAutorisee(*FXiLettreType, ANumeroLettreType);
    const TypeLettreTypeCP lettre = FXiLettreType->ArticleExistant(ANumeroLettreType);
    FListe->GetService<IServiceFichierExterne>()->ModifierNomFichier(lettre.NumeroFichierExterne, ANomFichier, true);
    ModifierLibelle(ANumeroLettreType, ALibelle);
    if (!lettre.FichierPresent)
        ModifierFichierPresent(ANumeroLettreType, true);
    transaction->Valider();
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                                           bool AFichierPhysiqueSeulement) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierContexte(AStreamFichier != nullptr);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreType);
    const TypeLettreTypeCP lettre = FXiLettreType->ArticleExistant(ANumeroLettreType);
    FListe->GetService<IServiceFichierExterne>()->ModifierFichier(lettre.NumeroFichierExterne, AStreamFichier,
                                                                  AFichierPhysiqueSeulement);
    if (!lettre.FichierPresent)
        ModifierFichierPresent(ANumeroLettreType, true);
    transaction->Valider();
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                                         TFluxSerialisable* AStreamFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierContexte(AStreamFichier != nullptr);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreType);
    const uint32_t fichier = FXiLettreType->ArticleExistant(ANumeroLettreType).NumeroFichierExterne;
    ModifierStreamFichier(ANumeroLettreType, AStreamFichier, true);
    AStreamFichier->SetPosition(0);
    FListe->GetService<IServiceFichierExterne>()->ModifierEnregistrement(fichier, AStreamFichier);
    transaction->Valider();
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierLibelle(uint32_t ANumeroLettreType, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreType, true, [&](TypeLettreTypeCP& A) { A.Libelle = ALibelle; });
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierOrigineCreation(uint32_t ANumeroLettreType, int32_t A_OrigineCreation) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreType, true, [&](TypeLettreTypeCP& A) { A._OrigineCreation = A_OrigineCreation; });
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                     uint32_t AIdentLettreTypeSuivante) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreType, false, [&](TypeLettreTypeCP& A) { A.IdentLettreTypeSuivante = AIdentLettreTypeSuivante; });
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType,
                                                                     uint32_t ADelaiLettreTypeSuivante) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreType, false, [&](TypeLettreTypeCP& A) { A.DelaiLettreTypeSuivante = ADelaiLettreTypeSuivante; });
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreType, false, [&](TypeLettreTypeCP& A) { A.ProposeeParDefaut = AProposeeParDefaut; });
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreType, false, [&](TypeLettreTypeCP& A) { A.FichierPresent = AFichierPresent; });
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::ModifierProposeeParDefautTableau(std::span<const uint32_t> ATableauLettresTypes,
                                                                      bool AProposeeParDefaut,
                                                                      TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(
        servicelettretype::TableauLettresTypes(ATableauLettresTypes), AOption, TypeOperationTableau::Modification,
        *FXiLettreType, [&](uint32_t ANumero) { ModifierProposeeParDefaut(ANumero, AProposeeParDefaut); },
        TypeJournalTableau::Aucun, TypeCaptureTableau::ResultatsSeulement);
}

Ref<IResultat> TServiceLettreTypeCP::ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreType, true, [&](TypeLettreTypeCP& A) { A.NumeroEntete = ANumeroEntete; });
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::RestaurerLettreOriginale(uint32_t ANumeroLettreType) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreType);
    const TypeLettreTypeCP lettre = FXiLettreType->ArticleExistant(ANumeroLettreType);
    const QString dossier = FXiLettreType->RepertoireLettresOriginales();
    if (dossier.isEmpty() || !QDir(dossier).exists())
        servicelettretype::Refuser<TResultatRepertoireLettresOriginalesInexistant>();
    const TypeFichierExterne* fichier = FXiFichiers ? FXiFichiers->Donnees(lettre.NumeroFichierExterne) : nullptr;
    const QString nom = fichier ? QFileInfo(QString(fichier->CheminRelatif).replace(QLatin1Char('\\'), QLatin1Char('/'))).fileName()
                                : QString();
    QFile original(QDir(dossier).filePath(nom));
    if (nom.isEmpty() || !QFileInfo(original).isFile() || !original.open(QIODevice::ReadOnly))
        servicelettretype::Refuser<TResultatLettreOriginaleInexistante>();
    TFluxSerialisable flux;
    const QByteArray octets = original.readAll();
    flux.Write(octets.constData(), octets.size());
    flux.SetPosition(0);
    ModifierStreamFichier(ANumeroLettreType, &flux, false);
    transaction->Valider();
    return nullptr;
}

void TServiceLettreTypeCP::AvantSuppression(uint32_t ANumeroLettreType) {
    const uint32_t ident = FXiLettreType->ArticleExistant(ANumeroLettreType).Ident;
    for (const uint32_t precedente : FXiLettreType->LettresTypesPrecedentes(ident))
        ModifierIdentLettreTypeSuivante(precedente, 0);
}

Ref<IResultat> TServiceLettreTypeCP::Supprimer(uint32_t ANumeroLettreType) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiLettreType);
    VerifierSuppressionAutorisee(*FXiLettreType, ANumeroLettreType);
    AvantSuppression(ANumeroLettreType);
    const uint32_t fichier = FXiLettreType->ArticleExistant(ANumeroLettreType).NumeroFichierExterne;
    FXiLettreType->Supprimer(ANumeroLettreType);
    if (fichier != 0 && FXiFichiers && FXiFichiers->Existe(fichier))
        FListe->GetService<IServiceFichierExterne>()->SupprimerFichier(fichier, true);
    transaction->Valider();
    return nullptr;
}

Ref<IResultat> TServiceLettreTypeCP::SupprimerTableau_(const TCardinalDynArray& ANumeros,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableau(
        ANumeros, AOption, TypeOperationTableau::Suppression, *FXiLettreType,
        [&](uint32_t ANumero) { Supprimer(ANumero); }, TypeJournalTableau::Aucun, TypeCaptureTableau::ResultatsSeulement);
}

Ref<IResultat> TServiceLettreTypeCP::SupprimerTableau(std::span<const uint32_t> ATableauLettresTypes,
                                                      TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return SupprimerTableau_(servicelettretype::TableauLettresTypes(ATableauLettresTypes), AOption);
}

Ref<IResultat> TServiceLettreTypeCP::SupprimerToutes(TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TCardinalDynArray numeros;
    FXiLettreType->ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    TCardinalDynArray supprimables;
    for (const uint32_t numero : numeros)
        if (!FXiLettreType->EstLettreTypeParDefaut(numero))
            supprimables.append(numero);
    return SupprimerTableau_(supprimables, AOption);
}

Ref<IResultat> TServiceLettreTypeCP::RecupererStreamFichier(uint32_t ANumeroLettreType,
                                                            TFluxSerialisable*& AStreamFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    AStreamFichier = nullptr;
    const TypeLettreTypeCP lettre = FXiLettreType->ArticleExistant(ANumeroLettreType);
    if (const TypeFichierExterne* donnees = FXiFichiers ? FXiFichiers->Donnees(lettre.NumeroFichierExterne) : nullptr)
        if (FXiFichiers->CheminCompletDuGenre(donnees->Genre, donnees->CheminRelatif).isEmpty())
            servicelettretype::RefuserChemin(donnees->CheminRelatif);
    std::unique_ptr<TFluxSerialisable> flux;
    try {
        FListe->GetService<IServiceFichierExterne>()->GetStreamFichier(lettre.NumeroFichierExterne, flux);
    } catch (...) {
        if (lettre.FichierPresent) {
            TypeLettreTypeCP absente = lettre;
            absente.FichierPresent = false;
            FXiLettreType->ModifierArticle(ANumeroLettreType, absente);
        }
        throw;
    }
    AStreamFichier = flux.release();
    return nullptr;
}

// --- Application level ---

TServiceLettreType::TServiceLettreType(TListeProxiesServicesInvocables* AProxies, TNetBase*, TBaseXiZV* ABaseXiZV)
    : TImplemente(AProxies, ABaseXiZV->XiLettreType, ABaseXiZV->XiFichierExterne, ABaseXiZV) {}

void TServiceLettreType::RecenserProxies() {
    TServiceLettreTypeCP::RecenserProxies();
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceLettreType>();
    DeclarerNumeros(info.get());
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), FXiLettreType);
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("ModifierCategorie"), QStringLiteral("ANumeroLettreType"),
                                   FXiLettreType);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

Ref<IResultat> TServiceLettreType::Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                                         TypeOrigineCreationLettreType AOrigineCreation, const QString& ALibelle,
                                         TypeCategorieMessage ACategorie, TDateTime ADateCreation,
                                         TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
                                         const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    TypeLettreTypeCP lettre;
    FXiLettreType->InitialiserArticle(lettre);
    lettre._OrigineCreation = OrdinalOrigineCreationLettreType(AOrigineCreation);
    lettre.Libelle = ALibelle;
    lettre._Categorie = OrdinalCategorieMessage(ACategorie);
    lettre.IdentLettreTypeSuivante = 0;
    lettre.DelaiLettreTypeSuivante = 0;
    lettre.DateCreation = ADateCreation;
    lettre._GenreDestinataire = OrdinalGenreIndividu(AGenreDestinataire);
    lettre._GenreCible = OrdinalGenreIndividu(AGenreCible);
    lettre.ProposeeParDefaut = false;
    lettre.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_ZV};
    lettre._OptionsVisibilite = EnsembleEnCardinal(AOptionsVisibilite);
    ANumeroCree = Creer_(ANomFichier, AStreamFichier, lettre);
    return nullptr;
}

Ref<IResultat> TServiceLettreType::ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroLettreType, true, [&](TypeLettreTypeCP& A) { A._Categorie = OrdinalCategorieMessage(ACategorie); });
    return nullptr;
}

void TServiceLettreType::AvantSuppression(uint32_t ANumeroLettreType) {
    TServiceLettreTypeCP::AvantSuppression(ANumeroLettreType);
    if (!FBaseZV)
        return;
    using servicelettretype::Tranche;
    if (FBaseZV->XiLettreEnvoyee && FListe->ProxyRecense(IServiceLettreEnvoyee::IID)) {
        const TCardinalDynArray envoyees = FBaseZV->XiLettreEnvoyee->LettresEnvoyeesDeLettreType(ANumeroLettreType);
        if (!envoyees.isEmpty())
            FListe->GetService<IServiceLettreEnvoyee>()->ModifierLettreTypeTableau(Tranche(envoyees), 0,
                                                                                  OOT_ContinuerSiErreur);
    }
    if (!FBaseZV->XiAbsenceEleve || !FListe->ProxyRecense(IServiceAbsenceEleve::IID))
        return;
    const Ref<IServiceAbsenceEleve> absences = FListe->GetService<IServiceAbsenceEleve>();
    const TCardinalDynArray eleves = FBaseZV->XiAbsenceEleve->AbsencesDeLettreTypeEleve(ANumeroLettreType);
    if (!eleves.isEmpty())
        absences->ModifierLettreTypeEleveTableau(Tranche(eleves), 0, OOT_ContinuerSiErreur);
    const TCardinalDynArray responsables = FBaseZV->XiAbsenceEleve->AbsencesDeLettreTypeResponsable(ANumeroLettreType);
    if (!responsables.isEmpty())
        absences->ModifierLettreTypeResponsableTableau(Tranche(responsables), 0, OOT_ContinuerSiErreur);
}

} // namespace zv
