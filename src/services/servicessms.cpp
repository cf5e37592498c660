#include "services/servicessms.h"

#include "foundation/errors/resultat.h"
#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "model/absences/absences.h"
#include "model/absences/interfacessuivieleves.h"
#include "model/base/basexizv.h"
#include "model/messages/messagesenvoyes.h"
#include "model/messages/modelesmessages.h"
#include "model/internships/stages.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/resources/ressources.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/serialisateursarticle.h"

#include <QtCore/QRandomGenerator>

#include <algorithm>

namespace zv {

namespace servicessms {

TCardinalDynArray TableauSMS(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }

void DeclarerNumeros(IInfoServiceInvocable* AInfo, std::initializer_list<std::pair<const char*, const char*>> AParametres,
                     TXiClientServeur_* ATable) {
    for (const auto& [methode, parametre] : AParametres)
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QString::fromLatin1(parametre), ATable);
}

void DeclarerNumerosSMSType(IInfoServiceInvocable* AInfo, TXiSMSType* ATable) {
    DeclarerNumeros(AInfo, {{"ModifierLibelle", "ANumeroSMSType"}, {"ModifierOrigineCreation", "ANumeroSMSType"},
                            {"ModifierTexte", "ANumeroSMSType"}, {"ModifierProposeParDefaut", "ANumeroSMSType"},
                            {"ModifierProposeParDefautTableau", "ATableauSMSTypes.Elements"}, {"Supprimer", "ANumeroSMSType"}},
                    ATable);
}

void DeclarerNumerosSMSEnvoye(IInfoServiceInvocable* AInfo, TXiSMSType* ATypes, TXiSMSEnvoye* ATable) {
    DeclarerNumeros(AInfo, {{"ModifierSMSType", "ANumeroSMSEnvoye"}, {"ModifierSMSTypeTableau", "ATableauSMSEnvoyes.Elements"},
                            {"ModifierEtat", "ANumeroSMSEnvoye"}, {"Supprimer", "ANumeroSMSEnvoye"},
                            {"SupprimerTableau", "ATableauSMSEnvoyes.Elements"}},
                    ATable);
    DeclarerNumeros(AInfo, {{"ModifierSMSType", "ANumeroSMSType"}, {"ModifierSMSTypeTableau", "ANumeroSMSType"}}, ATypes);
}

} // namespace servicessms

using servicessms::TableauSMS;

// --- Templates, shared level ---

TServiceSMSTypeCP::TServiceSMSTypeCP(TListeProxiesServicesInvocables* AProxies, TXiSMSType* AXiSMSType, TBaseXi* ABase)
    : TImplemente(AProxies, ABase), FXiSMSType(AXiSMSType) {}

void TServiceSMSTypeCP::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSMSTypeCP>();
    servicessms::DeclarerNumerosSMSType(info.get(), FXiSMSType);
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

void TServiceSMSTypeCP::Modifier_(uint32_t ANumero, bool AVerifier,
                                  const std::function<void(TypeSMSTypeCP&)>& AChangement) {
    VerifierUtilisateurModification();
    if (AVerifier)
        VerifierModificationAutorisee(*FXiSMSType, ANumero);
    TypeSMSTypeCP sms = FXiSMSType->ArticleExistant(ANumero);
    AChangement(sms);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiSMSType);
    FXiSMSType->ModifierArticle(ANumero, sms);
    transaction->Valider();
}

Ref<IResultat> TServiceSMSTypeCP::ModifierLibelle(uint32_t ANumeroSMSType, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroSMSType, true, [&](TypeSMSTypeCP& A) { A.Libelle = ALibelle; });
    return nullptr;
}

Ref<IResultat> TServiceSMSTypeCP::ModifierOrigineCreation(uint32_t ANumeroSMSType, int32_t A_OrigineCreation) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroSMSType, true, [&](TypeSMSTypeCP& A) { A._OrigineCreation = A_OrigineCreation; });
    return nullptr;
}

Ref<IResultat> TServiceSMSTypeCP::ModifierTexte(uint32_t ANumeroSMSType, const QString& ATexte) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroSMSType, false, [&](TypeSMSTypeCP& A) { A.Texte = ATexte; });
    return nullptr;
}

Ref<IResultat> TServiceSMSTypeCP::ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroSMSType, true, [&](TypeSMSTypeCP& A) { A.ProposeParDefaut = AProposeParDefaut; });
    return nullptr;
}

Ref<IResultat> TServiceSMSTypeCP::ModifierProposeParDefautTableau(std::span<const uint32_t> ATableauSMSTypes,
                                                                  bool AProposeParDefaut,
                                                                  TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(
        TableauSMS(ATableauSMSTypes), AOption, TypeOperationTableau::Modification, *FXiSMSType,
        [&](uint32_t ANumero) { ModifierProposeParDefaut(ANumero, AProposeParDefaut); }, TypeJournalTableau::Aucun,
        TypeCaptureTableau::ResultatsSeulement);
}

Ref<IResultat> TServiceSMSTypeCP::Supprimer(uint32_t ANumeroSMSType) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiSMSType);
    VerifierSuppressionAutorisee(*FXiSMSType, ANumeroSMSType);
    AvantSuppression(ANumeroSMSType);
    FXiSMSType->Supprimer(ANumeroSMSType);
    transaction->Valider();
    return nullptr;
}

// --- Templates, application level ---

TServiceSMSType::TServiceSMSType(TListeProxiesServicesInvocables* AProxies, TNetBase*, TBaseXiZV* ABaseXiZV)
    : TImplemente(AProxies, ABaseXiZV->XiSMSType, ABaseXiZV) {}

void TServiceSMSType::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSMSType>();
    servicessms::DeclarerNumerosSMSType(info.get(), FXiSMSType);
    servicessms::DeclarerNumeros(info.get(),
                                 {{"Creer", "ANumeroCree"}, {"Modifier", "ANumeroSMSType"},
                                  {"ModifierGenreDestinataire", "ANumeroSMSType"}, {"ModifierCategorie", "ANumeroSMSType"}},
                                 FXiSMSType);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

Ref<IResultat> TServiceSMSType::Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividu AGenreDestinataire,
                                      TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                                      const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierUtilisateurModification();
    TypeSMSTypeCP sms;
    FXiSMSType->InitialiserArticle(sms);
    sms._OrigineCreation = ValeurOrdinaleEnumere(AOrigineCreation);
    sms._GenreDestinataire = OrdinalGenreIndividu(AGenreDestinataire);
    sms._Categorie = OrdinalCategorieMessage(ACategorie);
    sms.Libelle = ALibelle;
    sms.Texte = ATexte;
    sms.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_ZV};
    sms._OptionsVisibilite = EnsembleEnCardinal(AOptionsVisibilite);
    FXiSMSType->VerifierReferencements(&sms);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiSMSType);
    const uint32_t numero = FXiSMSType->Ajouter(sms);
    transaction->Valider();
    ANumeroCree = numero;
    return nullptr;
}

Ref<IResultat> TServiceSMSType::Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                                         TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
                                         const QString& ALibelle, const QString& ATexte, bool AProposeParDefaut,
                                         const TypeOptionsVisibiliteMessage& AOptionsVisibilite) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroSMSType, true, [&](TypeSMSTypeCP& A) {
        A._OrigineCreation = ValeurOrdinaleEnumere(AOrigineCreation);
        A._GenreDestinataire = OrdinalGenreIndividu(AGenreDestinataire);
        A._Categorie = OrdinalCategorieMessage(ACategorie);
        A.Libelle = ALibelle;
        A.Texte = ATexte;
        A.ProposeParDefaut = AProposeParDefaut;
        A.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_ZV};
        A._OptionsVisibilite = EnsembleEnCardinal(AOptionsVisibilite);
    });
    return nullptr;
}

Ref<IResultat> TServiceSMSType::ModifierGenreDestinataire(uint32_t ANumeroSMSType, TypeGenreIndividu AGenreDestinataire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroSMSType, true,
              [&](TypeSMSTypeCP& A) { A._GenreDestinataire = OrdinalGenreIndividu(AGenreDestinataire); });
    return nullptr;
}

Ref<IResultat> TServiceSMSType::ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroSMSType, true, [&](TypeSMSTypeCP& A) { A._Categorie = OrdinalCategorieMessage(ACategorie); });
    return nullptr;
}

void TServiceSMSType::AvantSuppression(uint32_t ANumeroSMSType) {
    if (!FBaseZV)
        return;
    const auto span = [](const TCardinalDynArray& A) { return std::span<const uint32_t>(A.data(), size_t(A.size())); };
    if (FBaseZV->XiSMSEnvoye) {
        const TCardinalDynArray envoyes = FBaseZV->XiSMSEnvoye->SMSEnvoyesDeSMSType(ANumeroSMSType);
        if (!envoyes.isEmpty())
            FListe->GetService<IServiceSMSEnvoye>()->ModifierSMSTypeTableau(span(envoyes), 0, OOT_ContinuerSiErreur);
    }
    // The absences naming the template for the student, then for the guardian, through their
    // service when the base has one; their results are not kept.
    if (!FBaseZV->XiAbsenceEleve || !FListe->ProxyRecense(IServiceAbsenceEleve::IID))
        return;
    const Ref<IServiceAbsenceEleve> absences = FListe->GetService<IServiceAbsenceEleve>();
    const TCardinalDynArray eleves = FBaseZV->XiAbsenceEleve->AbsencesDeSMSTypeEleve(ANumeroSMSType);
    if (!eleves.isEmpty())
        absences->ModifierSMSTypeEleveTableau(span(eleves), 0, OOT_ContinuerSiErreur);
    const TCardinalDynArray responsables = FBaseZV->XiAbsenceEleve->AbsencesDeSMSTypeResponsable(ANumeroSMSType);
    if (!responsables.isEmpty())
        absences->ModifierSMSTypeResponsableTableau(span(responsables), 0, OOT_ContinuerSiErreur);
}

// --- Sent SMS, shared level ---

TServiceSMSEnvoyeCP::TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AProxies, TXiSMSType* AXiSMSType,
                                         TXiSMSEnvoye* AXiSMSEnvoye, TBaseXi* ABase)
    : TImplemente(AProxies, ABase), FXiSMSType(AXiSMSType), FXiSMSEnvoye(AXiSMSEnvoye) {}

void TServiceSMSEnvoyeCP::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSMSEnvoyeCP>();
    servicessms::DeclarerNumerosSMSEnvoye(info.get(), FXiSMSType, FXiSMSEnvoye);
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

Ref<IResultat> TServiceSMSEnvoyeCP::ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TypeSMSEnvoyeCP sms = FXiSMSEnvoye->ArticleExistant(ANumeroSMSEnvoye);
    sms.NumeroSMSType = ANumeroSMSType;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiSMSEnvoye);
    FXiSMSEnvoye->ModifierArticle(ANumeroSMSEnvoye, sms);
    transaction->Valider();
    return nullptr;
}

Ref<IResultat> TServiceSMSEnvoyeCP::ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSMSEnvoyes,
                                                           uint32_t ANumeroSMSType, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(
        TableauSMS(ATableauSMSEnvoyes), AOption, TypeOperationTableau::Modification, *FXiSMSEnvoye,
        [&](uint32_t ANumero) { ModifierSMSType(ANumero, ANumeroSMSType); }, TypeJournalTableau::Aucun,
        TypeCaptureTableau::ResultatsSeulement);
}

Ref<IResultat> TServiceSMSEnvoyeCP::ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur,
                                                 double ACout) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierModificationAutorisee(*FXiSMSEnvoye, ANumeroSMSEnvoye);
    TypeSMSEnvoyeCP sms = FXiSMSEnvoye->ArticleExistant(ANumeroSMSEnvoye);
    sms.CodeStatut = ACodeStatut;
    sms.Erreur = AErreur;
    sms.Cout = ACout;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiSMSEnvoye);
    FXiSMSEnvoye->ModifierArticle(ANumeroSMSEnvoye, sms);
    transaction->Valider();
    return nullptr;
}

Ref<IResultat> TServiceSMSEnvoyeCP::Supprimer(uint32_t ANumeroSMSEnvoye) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiSMSEnvoye);
    VerifierSuppressionAutorisee(*FXiSMSEnvoye, ANumeroSMSEnvoye);
    AvantSuppression(ANumeroSMSEnvoye);
    FXiSMSEnvoye->Supprimer(ANumeroSMSEnvoye);
    transaction->Valider();
    return nullptr;
}

Ref<IResultat> TServiceSMSEnvoyeCP::SupprimerTableau_(const TCardinalDynArray& ANumeros,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableau(
        ANumeros, AOption, TypeOperationTableau::Suppression, *FXiSMSEnvoye,
        [&](uint32_t ANumero) { Supprimer(ANumero); }, TypeJournalTableau::Aucun, TypeCaptureTableau::ResultatsSeulement);
}

Ref<IResultat> TServiceSMSEnvoyeCP::SupprimerTableau(std::span<const uint32_t> ATableauSMSEnvoyes,
                                                     TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return SupprimerTableau_(TableauSMS(ATableauSMSEnvoyes), AOption);
}

Ref<IResultat> TServiceSMSEnvoyeCP::SupprimerTous(TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TCardinalDynArray numeros;
    FXiSMSEnvoye->ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    return SupprimerTableau_(numeros, AOption);
}

// --- Sent SMS, application level ---

TServiceSMSEnvoye::TServiceSMSEnvoye(TListeProxiesServicesInvocables* AProxies, TNetBase*, TBaseXiZV* ABaseXiZV)
    : TImplemente(AProxies, ABaseXiZV->XiSMSType, ABaseXiZV->XiSMSEnvoye, ABaseXiZV) {}

void TServiceSMSEnvoye::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSMSEnvoye>();
    servicessms::DeclarerNumerosSMSEnvoye(info.get(), FXiSMSType, FXiSMSEnvoye);
    servicessms::DeclarerNumeros(info.get(), {{"Creer", "ANumeroCree"}}, FXiSMSEnvoye);
    servicessms::DeclarerNumeros(info.get(), {{"Creer", "ANumeroSMSType"}}, FXiSMSType);
    if (FBaseZV) {
        // In the order of TypeGenreIndividu: teachers are resources.
        const QList<TXiClientServeur_*> personnes = {
            static_cast<TXiClientServeur_*>(FBaseZV->XiRessource),
            static_cast<TXiClientServeur_*>(FBaseZV->XiEleve),
            static_cast<TXiClientServeur_*>(FBaseZV->XiResponsable),
            static_cast<TXiClientServeur_*>(FBaseZV->XiPersonnel),
            static_cast<TXiClientServeur_*>(FBaseZV->XiEntreprise),
            static_cast<TXiClientServeur_*>(FBaseZV->XiMaitreDeStage)};
        DeclarerParametreNumeroEtGenreArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCible"),
                                              personnes, QStringLiteral("AGenreCible"));
        DeclarerParametreNumeroEtGenreArticle(info.get(), QStringLiteral("Creer"),
                                              QStringLiteral("ANumeroDestinataire"), personnes,
                                              QStringLiteral("AGenreDestinataire"));
        DeclarerParametreNumeroEtGenreArticle(info.get(), QStringLiteral("GererSuppressionCibleOuDestinataire"),
                                              QStringLiteral("ANumeroCibleOuDestinataire"), personnes,
                                              QStringLiteral("AGenreCibleOuDestinataire"));
    }
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

QString TServiceSMSEnvoye::IdentifiantSMS(TDateTime ADate, uint32_t ANombre) {
    return Format(QStringLiteral("%s%.10d"),
                  {FormatDateTime(QStringLiteral("yymmddhhnnss"), ADate, FormatSettings()), int32_t(ANombre)});
}

Ref<IResultat> TServiceSMSEnvoye::Creer(const QString& ATQSMID, TDateTime ADateEnvoi, TypeGenreIndividu AGenreCible,
                                        const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible,
                                        TypeGenreIndividu AGenreDestinataire, const QString& ANomDestinataire,
                                        const QString& ATelDestinataire, uint32_t ANumeroDestinataire,
                                        const QString& ALibelleSMSType, uint32_t ANumeroSMSType, const QString& ATexte,
                                        uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierUtilisateurModification();
    VerifierContexte(!ATelDestinataire.isEmpty());
    TypeSMSEnvoyeCP sms;
    FXiSMSEnvoye->InitialiserArticle(sms);
    sms.TQSMID = ATQSMID;
    sms.DateEnvoi = ADateEnvoi;
    sms._GenreCible = OrdinalGenreIndividu(AGenreCible);
    sms.NomCible = ANomCible;
    sms.NomClasseCible = ANomClasseCible;
    sms.NumeroCible = ANumeroCible;
    sms._GenreDestinataire = OrdinalGenreIndividu(AGenreDestinataire);
    sms.NomDestinataire = ANomDestinataire;
    sms.TelDestinataire = ATelDestinataire;
    sms.NumeroDestinataire = ANumeroDestinataire;
    sms.LibelleSMSType = ALibelleSMSType;
    sms.NumeroSMSType = ANumeroSMSType;
    sms.Texte = ATexte;
    sms.ProduitEnvoyeur = TypeProduitMaravel::PMV_ZV;
    sms.CodeStatut = 0;
    if (ATQSMID.isEmpty()) {
        do {
            const uint32_t nombre = QRandomGenerator::system()->bounded(2147483647u) + 1;
            sms.TQSMID = IdentifiantSMS(Now(), nombre);
        } while (FXiSMSEnvoye->SMSDeTQSMID(sms.TQSMID) != 0);
    }
    FXiSMSEnvoye->VerifierReferencements(&sms);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiSMSEnvoye);
    const uint32_t numero = FXiSMSEnvoye->Ajouter(sms);
    transaction->Valider();
    ANumeroCree = numero;
    return nullptr;
}

void TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                                            uint32_t ANumeroCibleOuDestinataire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiSMSEnvoye);
    for (const uint32_t numero : FXiSMSEnvoye->SMSEnvoyesADestinataire(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire)) {
        TypeSMSEnvoyeCP sms = FXiSMSEnvoye->ArticleExistant(numero);
        sms.NumeroDestinataire = 0;
        FXiSMSEnvoye->ModifierArticle(numero, sms);
    }
    for (const uint32_t numero : FXiSMSEnvoye->SMSEnvoyesSurCible(ANumeroCibleOuDestinataire, AGenreCibleOuDestinataire)) {
        TypeSMSEnvoyeCP sms = FXiSMSEnvoye->ArticleExistant(numero);
        sms.NumeroCible = 0;
        FXiSMSEnvoye->ModifierArticle(numero, sms);
    }
    transaction->Valider();
}

} // namespace zv
