#include "services/servicesignature.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/documents/entetes.h"
#include "proxies/proxyserviceinvocable.h"
#include "services/serialisateursarticle.h"

namespace zv {

TServiceSignatureCP::TServiceSignatureCP(TListeProxiesServicesInvocables* AProxies, TXiSignature* AXiSignature,
                                         TBaseXi* ABase)
    : TImplemente(AProxies, ABase), FXiSignature(AXiSignature) {}

void TServiceSignatureCP::DeclarerNumeros(IInfoServiceInvocable* AInfo) const {
    DeclarerParametreNumeroArticle(AInfo, QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), FXiSignature);
    for (const char* methode : {"ModifierLibelle", "ModifierLogo", "_Supprimer"})
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QStringLiteral("ANumeroSignature"), FXiSignature);
}

void TServiceSignatureCP::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSignatureCP>();
    DeclarerNumeros(info.get());
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

void TServiceSignatureCP::Creer(const QString& ALibelle, const QList<uint8_t>& ALogo, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    VerifierUtilisateurModification();
    TypeSignatureCP signature;
    FXiSignature->InitialiserArticle(signature);
    signature.Libelle = ALibelle;
    signature.Logo.assign(ALogo.begin(), ALogo.end());
    ANumeroCree = FXiSignature->Ajouter(signature);
}

void TServiceSignatureCP::ModifierLibelle(uint32_t ANumeroSignature, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierModificationAutorisee(*FXiSignature, ANumeroSignature);
    TypeSignatureCP signature = FXiSignature->ArticleExistant(ANumeroSignature);
    signature.Libelle = ALibelle;
    FXiSignature->ModifierArticle(ANumeroSignature, signature);
}

void TServiceSignatureCP::ModifierLogo(uint32_t ANumeroSignature, const QList<uint8_t>& ALogo) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierModificationAutorisee(*FXiSignature, ANumeroSignature);
    TypeSignatureCP signature = FXiSignature->ArticleExistant(ANumeroSignature);
    signature.Logo.assign(ALogo.begin(), ALogo.end());
    FXiSignature->ModifierArticle(ANumeroSignature, signature);
}

void TServiceSignatureCP::_Supprimer(uint32_t ANumeroSignature) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierSuppressionAutorisee(*FXiSignature, ANumeroSignature);
    FXiSignature->Supprimer(ANumeroSignature);
}

TServiceSignature::TServiceSignature(TListeProxiesServicesInvocables* AProxies, TNetBase*, TBaseXiZV* ABaseXiZV)
    : TImplemente(AProxies, ABaseXiZV->XiSignature, ABaseXiZV) {}

void TServiceSignature::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceSignature>();
    DeclarerNumeros(info.get());
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Supprimer"), QStringLiteral("ANumeroSignature"), FXiSignature);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceSignature::Supprimer(uint32_t ANumeroSignature) {
    TServiceSignatureCP::_Supprimer(ANumeroSignature);
}

} // namespace zv
