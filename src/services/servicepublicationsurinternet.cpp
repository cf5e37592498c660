#include "services/servicepublicationsurinternet.h"

#include "model/base/basexizv.h"
#include "model/publication/publicationsurinternet.h"
#include "proxies/proxyservicelocal.h"
#include "records/transactions/transactionportee.h"

namespace zv {

void TServicePublicationSurInternet::RecenserProxies() {
    RecenserProxy(Creer<TProxyServiceLocal>(IServicePublicationSurInternet::IID).get());
}

void TServicePublicationSurInternet::Ecrire(uint32_t ANumero, const TypePublicationSurInternet& AVariable) {
    TXiPublicationSurInternet& table = *FBaseXiZV->XiPublicationSurInternet;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    table.ModifierArticle(ANumero, AVariable);
    transaction->Valider();
}

void TServicePublicationSurInternet::Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice,
                                           const QString& AValeur, TypeHttpVariable ATypeVariable,
                                           uint32_t& ANumeroCree, bool APublie, bool AModifie) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TXiPublicationSurInternet& table = *FBaseXiZV->XiPublicationSurInternet;
    TypePublicationSurInternet variable;
    table.InitialiserArticle(variable);
    variable.IdentPere = AIdentPere;
    variable.Nom = ANom;
    variable.Indice = AIndice;
    variable.TypeVariable = ATypeVariable;
    variable.Valeur = AValeur;
    variable.ValeurParDefaut = AValeur;
    variable.Publie = APublie;
    variable.Modifie = AModifie;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    ANumeroCree = table.Ajouter(variable);
    transaction->Valider();
}

void TServicePublicationSurInternet::ModifierValeur(uint32_t ANumeroPublicationSurInternet, const QString& AValeur,
                                                    bool AModifie) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TypePublicationSurInternet variable =
        FBaseXiZV->XiPublicationSurInternet->ArticleExistant(ANumeroPublicationSurInternet);
    if (variable.Valeur == AValeur && variable.Modifie == AModifie)
        return;
    variable.Valeur = AValeur;
    if (!AModifie)
        variable.ValeurParDefaut = AValeur;
    variable.Modifie = AModifie;
    Ecrire(ANumeroPublicationSurInternet, variable);
}

void TServicePublicationSurInternet::ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TypePublicationSurInternet variable =
        FBaseXiZV->XiPublicationSurInternet->ArticleExistant(ANumeroPublicationSurInternet);
    if (variable.Indice == AIndice)
        return;
    variable.Indice = AIndice;
    Ecrire(ANumeroPublicationSurInternet, variable);
}

void TServicePublicationSurInternet::ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie,
                                                    bool AModifie) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TypePublicationSurInternet variable =
        FBaseXiZV->XiPublicationSurInternet->ArticleExistant(ANumeroPublicationSurInternet);
    if (variable.Publie == APublie)
        return;
    variable.Publie = APublie;
    variable.Modifie = AModifie;
    Ecrire(ANumeroPublicationSurInternet, variable);
}

void TServicePublicationSurInternet::Supprimer(uint32_t ANumeroPublicationSurInternet) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    TXiPublicationSurInternet& table = *FBaseXiZV->XiPublicationSurInternet;
    TCustomXi::VerifierArticleExiste(&table, ANumeroPublicationSurInternet, false);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    table.Supprimer(ANumeroPublicationSurInternet);
    transaction->Valider();
}

} // namespace zv
