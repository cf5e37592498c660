#include "services/serviceentete.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/documents/entetes.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/transactions/transactionportee.h"
#include "services/serialisateursarticle.h"

namespace zv {

namespace serviceentete {

constexpr uint32_t CNombreLignes = 5;
constexpr uint32_t CNombrePolices = 2;

bool LigneValide(uint32_t ALigne) { return ALigne >= 1 && ALigne <= CNombreLignes; }

TCardinalDynArray TableauEntetes(std::span<const uint32_t> ANumeros) {
    return TCardinalDynArray(ANumeros.begin(), ANumeros.end());
}

} // namespace serviceentete

using serviceentete::LigneValide;

TServiceEnteteCP::TServiceEnteteCP(TListeProxiesServicesInvocables* AProxies, TXiEntete* AXiEntete, TBaseXi* ABase)
    : TImplemente(AProxies, ABase), FXiEntete(AXiEntete) {}

void TServiceEnteteCP::DeclarerNumeros(IInfoServiceInvocable* AInfo) const {
    DeclarerParametreNumeroArticle(AInfo, QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), FXiEntete);
    DeclarerParametreNumeroArticle(AInfo, QStringLiteral("CreerSurModele"), QStringLiteral("ANumeroCree"), FXiEntete);
    for (const char* methode :
         {"ModifierLibelle", "ModifierAfficherLeLogo", "ModifierTailleR", "ModifierTailleB", "ModifierAfficherLeTexte",
          "ModifierProportions", "ModifierAffichageADroite", "ModifierAffichageCadre", "ModifierTexte",
          "ModifierAutorisationTexte", "ModifierPolice", "ModifierHeight", "ModifierStyle", "ModifierCouleur",
          "ModifierAlignementTexte", "ModifierLogo", "SupprimerLogo", "_Supprimer", "ModifierSurModele"})
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QStringLiteral("ANumeroEntete"), FXiEntete);
    DeclarerParametreNumeroArticle(AInfo, QStringLiteral("_SupprimerTableau"), QStringLiteral("ATableauEntetes.Elements"), FXiEntete);
    DeclarerParametreArticle(AInfo, QStringLiteral("CreerSurModele"), QStringLiteral("AEntete"), FXiEntete);
    DeclarerParametreArticle(AInfo, QStringLiteral("ModifierSurModele"), QStringLiteral("AEntete"), FXiEntete);
}

void TServiceEnteteCP::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEnteteCP>();
    DeclarerNumeros(info.get());
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

void TServiceEnteteCP::Modifier_(uint32_t ANumero, const std::function<void(TypeEnteteCP&)>& AChangement) {
    VerifierUtilisateurModification();
    VerifierModificationAutorisee(*FXiEntete, ANumero);
    TypeEnteteCP entete = FXiEntete->ArticleExistant(ANumero);
    AChangement(entete);
    FXiEntete->ModifierArticle(ANumero, entete);
}

void TServiceEnteteCP::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierUtilisateurModification();
    TypeEnteteCP entete;
    FXiEntete->InitialiserArticle(entete);
    entete.Libelle = ALibelle;
    ANumeroCree = FXiEntete->Ajouter(entete);
}

void TServiceEnteteCP::ModifierLibelle(uint32_t ANumeroEntete, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Libelle = ALibelle; });
}

void TServiceEnteteCP::ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.AfficherLeLogo = AAfficherLeLogo; });
}

void TServiceEnteteCP::ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.TailleR = ATailleR; });
}

void TServiceEnteteCP::ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.TailleB = ATailleB; });
}

void TServiceEnteteCP::ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.AfficherLeTexte = AAfficherLeTexte; });
}

void TServiceEnteteCP::ModifierProportions(uint32_t ANumeroEntete, bool AProportions) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Proportions = AProportions; });
}

void TServiceEnteteCP::ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.AffichageADroite = AAffichageADroite; });
}

void TServiceEnteteCP::ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.AffichageCadre = AAffichageCadre; });
}

void TServiceEnteteCP::ModifierTexte(uint32_t ANumeroEntete, uint32_t ALigne, const QString& ATexte) {
    if (!LigneValide(ALigne))
        return;
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Texte[ALigne - 1] = ATexte; });
}

void TServiceEnteteCP::ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t ALigne, bool AAutorisationTexte) {
    if (!LigneValide(ALigne))
        return;
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.AutorisationTexte[ALigne - 1] = AAutorisationTexte; });
}

void TServiceEnteteCP::ModifierPolice(uint32_t ANumeroEntete, uint32_t APolice, const QString& ANomPolice) {
    if (APolice < 1 || APolice > serviceentete::CNombrePolices)
        return;
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Police[APolice - 1] = ANomPolice; });
}

void TServiceEnteteCP::ModifierHeight(uint32_t ANumeroEntete, uint32_t ALigne, uint16_t AHeight) {
    if (!LigneValide(ALigne))
        return;
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Height[ALigne - 1] = AHeight; });
}

void TServiceEnteteCP::ModifierStyle(uint32_t ANumeroEntete, uint32_t ALigne, uint16_t AStyle) {
    if (!LigneValide(ALigne))
        return;
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Style[ALigne - 1] = AStyle; });
}

void TServiceEnteteCP::ModifierCouleur(uint32_t ANumeroEntete, uint32_t ALigne, int32_t ACouleur) {
    if (!LigneValide(ALigne))
        return;
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Couleur[ALigne - 1] = ACouleur; });
}

void TServiceEnteteCP::ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.AlignementTexte = AAlignementTexte; });
}

void TServiceEnteteCP::ModifierLogo(uint32_t ANumeroEntete, const QList<uint8_t>& ALogo) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Logo.assign(ALogo.begin(), ALogo.end()); });
}

void TServiceEnteteCP::SupprimerLogo(uint32_t ANumeroEntete) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroEntete, [&](TypeEnteteCP& A) { A.Logo.clear(); });
}

void TServiceEnteteCP::_Supprimer(uint32_t ANumeroEntete) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierSuppressionAutorisee(*FXiEntete, ANumeroEntete);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FXiEntete);
    FXiEntete->Supprimer(ANumeroEntete);
    transaction->Valider();
}

Ref<IResultat> TServiceEnteteCP::_SupprimerTableau(std::span<const uint32_t> ATableauEntetes,
                                                   TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(
        serviceentete::TableauEntetes(ATableauEntetes), AOption, TypeOperationTableau::Suppression, *FXiEntete,
        [&](uint32_t ANumero) { TServiceEnteteCP::_Supprimer(ANumero); }, TypeJournalTableau::Aucun,
        TypeCaptureTableau::ResultatsSeulement);
}

void TServiceEnteteCP::CreerSurModele(const TypeEnteteCP& AEntete, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierUtilisateurModification();
    ANumeroCree = FXiEntete->Ajouter(AEntete);
}

void TServiceEnteteCP::ModifierSurModele(uint32_t ANumeroEntete, const TypeEnteteCP& AEntete) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TypeEnteteCP entete = AEntete;
    entete.Ident = FXiEntete->ArticleExistant(ANumeroEntete).Ident;
    FXiEntete->ModifierArticle(ANumeroEntete, entete);
}

// --- Application level ---

TServiceEntete::TServiceEntete(TListeProxiesServicesInvocables* AProxies, TNetBase*, TBaseXiZV* ABaseXiZV)
    : TImplemente(AProxies, ABaseXiZV->XiEntete, ABaseXiZV) {}

void TServiceEntete::RecenserProxies() {
    TServiceEnteteCP::RecenserProxies();
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEntete>();
    DeclarerNumeros(info.get());
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Supprimer"), QStringLiteral("ANumeroEntete"), FXiEntete);
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("SupprimerTableau"), QStringLiteral("ATableauEntetes.Elements"),
                                   FXiEntete);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceEntete::Supprimer(uint32_t ANumeroEntete) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierSuppressionAutorisee(*FXiEntete, ANumeroEntete);
    FXiEntete->Supprimer(ANumeroEntete);
}

Ref<IResultat> TServiceEntete::SupprimerTableau(std::span<const uint32_t> ATableauEntetes,
                                                TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(serviceentete::TableauEntetes(ATableauEntetes), AOption, TypeOperationTableau::Suppression,
                           *FXiEntete, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

} // namespace zv
