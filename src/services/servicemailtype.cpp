#include "services/servicemailtype.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/messages/modelesmessages.h"
#include "proxies/proxyserviceinvocable.h"
#include "services/serialisateursarticle.h"

namespace zv {

TServiceMailTypeCP::TServiceMailTypeCP(TListeProxiesServicesInvocables* AProxies, TXiMailType* AXiMailType,
                                       TBaseXi* ABase)
    : TImplemente(AProxies, ABase), FXiMailType(AXiMailType) {}

void TServiceMailTypeCP::DeclarerNumeros(IInfoServiceInvocable* AInfo) const {
    for (const char* methode : {"ModifierLibelle", "ModifierObjet", "ModifierTexte", "Supprimer"})
        DeclarerParametreNumeroArticle(AInfo, QString::fromLatin1(methode), QStringLiteral("ANumeroMailType"), FXiMailType);
}

void TServiceMailTypeCP::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMailTypeCP>();
    DeclarerNumeros(info.get());
    RecenserProxyGenerique(info.get(), TProxyServiceInvocable::TousTypesDeClient);
}

void TServiceMailTypeCP::Modifier_(uint32_t ANumero, const std::function<void(TypeMailTypeCP&)>& AChangement) {
    VerifierUtilisateurModification();
    VerifierModificationAutorisee(*FXiMailType, ANumero);
    TypeMailTypeCP mail = FXiMailType->ArticleExistant(ANumero);
    AChangement(mail);
    FXiMailType->ModifierArticle(ANumero, mail);
}

uint32_t TServiceMailTypeCP::Creer_(int32_t A_OrigineCreation, int32_t A_Categorie, const QString& ALibelle,
                                    const QString& AObjet, const QString& ATexte, uint32_t A_OptionsVisibilite) {
    VerifierUtilisateurModification();
    TypeMailTypeCP mail;
    FXiMailType->InitialiserArticle(mail);
    mail._OrigineCreation = A_OrigineCreation;
    mail._Categorie = A_Categorie;
    mail.Libelle = ALibelle;
    mail.Objet = AObjet;
    mail.Texte = ATexte;
    mail.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_ZV};
    mail._OptionsVisibilite = A_OptionsVisibilite;
    FXiMailType->VerifierReferencements(&mail);
    return FXiMailType->Ajouter(mail);
}

Ref<IResultat> TServiceMailTypeCP::ModifierLibelle(uint32_t ANumeroMailType, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroMailType, [&](TypeMailTypeCP& A) { A.Libelle = ALibelle; });
    return nullptr;
}

Ref<IResultat> TServiceMailTypeCP::ModifierObjet(uint32_t ANumeroMailType, const QString& AObjet) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroMailType, [&](TypeMailTypeCP& A) { A.Objet = AObjet; });
    return nullptr;
}

Ref<IResultat> TServiceMailTypeCP::ModifierTexte(uint32_t ANumeroMailType, const QString& ATexte) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroMailType, [&](TypeMailTypeCP& A) { A.Texte = ATexte; });
    return nullptr;
}

Ref<IResultat> TServiceMailTypeCP::Supprimer(uint32_t ANumeroMailType) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    VerifierSuppressionAutorisee(*FXiMailType, ANumeroMailType);
    FXiMailType->Supprimer(ANumeroMailType);
    return nullptr;
}

// --- Application level ---

TServiceMailType::TServiceMailType(TListeProxiesServicesInvocables* AProxies, TNetBase*, TBaseXiZV* ABaseXiZV)
    : TImplemente(AProxies, ABaseXiZV->XiMailType, ABaseXiZV) {}

void TServiceMailType::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceMailType>();
    DeclarerNumeros(info.get());
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), FXiMailType);
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Modifier"), QStringLiteral("ANumeroMailType"), FXiMailType);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

Ref<IResultat> TServiceMailType::Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                                       const QString& ALibelle, const QString& AObjet, const QString& ATexte,
                                       const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    ANumeroCree = 0;
    ANumeroCree = Creer_(ValeurOrdinaleEnumere(AOrigineCreation), OrdinalCategorieModeleMail(ACategorie), ALibelle,
                         AObjet, ATexte, EnsembleEnCardinal(AOptionsVisibilite));
    return nullptr;
}

Ref<IResultat> TServiceMailType::Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                                          TypeCategorieModeleMail ACategorie, const QString& ALibelle,
                                          const QString& AObjet, const QString& ATexte,
                                          const TypeOptionsVisibiliteMessage& AOptionsVisibilite) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    Modifier_(ANumeroMailType, [&](TypeMailTypeCP& A) {
        A._OrigineCreation = ValeurOrdinaleEnumere(AOrigineCreation);
        A._Categorie = OrdinalCategorieModeleMail(ACategorie);
        A.Libelle = ALibelle;
        A.Objet = AObjet;
        A.Texte = ATexte;
        A.ProduitsUtilisateurs = {TypeProduitMaravel::PMV_ZV};
        A._OptionsVisibilite = EnsembleEnCardinal(AOptionsVisibilite);
    });
    return nullptr;
}

} // namespace zv
