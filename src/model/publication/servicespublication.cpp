#include "model/publication/servicespublication.h"

#include "model/base/servicesminimaux.h"
#include "model/publication/publicationsurinternet.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicespublication {

class TServicePublicationSurInternetMinimal : public TImplemente<TObjetInterfacable, IServicePublicationSurInternet> {
    ZV_CLASSE(TServicePublicationSurInternetMinimal, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServicePublicationSurInternetMinimal(TXiPublicationSurInternet* AXi) : TImplemente(true), FXi(AXi) {}

    void Creer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur,
               TypeHttpVariable ATypeVariable, uint32_t& ANumeroCree, bool APublie, bool AModifie) override {
        TypePublicationSurInternet noeud;
        FXi->InitialiserArticle(noeud);
        noeud.IdentPere = AIdentPere;
        noeud.Nom = ANom;
        noeud.Indice = AIndice;
        noeud.TypeVariable = ATypeVariable;
        noeud.Valeur = AValeur;
        noeud.ValeurParDefaut = AValeur;
        noeud.Publie = APublie;
        noeud.Modifie = AModifie;
        TTransactionPortee transaction(*FXi);
        ANumeroCree = FXi->Ajouter(noeud);
        transaction.Valider();
    }
    void ModifierValeur(uint32_t ANumero, const QString& AValeur, bool AModifie) override {
        TypePublicationSurInternet noeud = FXi->ArticleExistant(ANumero);
        noeud.Valeur = AValeur;
        noeud.Modifie = AModifie;
        Ecrire(ANumero, noeud);
    }
    void ModifierPublie(uint32_t ANumero, bool APublie, bool AModifie) override {
        TypePublicationSurInternet noeud = FXi->ArticleExistant(ANumero);
        noeud.Publie = APublie;
        noeud.Modifie = AModifie;
        Ecrire(ANumero, noeud);
    }
    void Supprimer(uint32_t ANumero) override {
        TTransactionPortee transaction(*FXi);
        FXi->Supprimer(ANumero);
        transaction.Valider();
    }

    void ModifierIndice(uint32_t, uint32_t) override { OperationNonAssuree("IServicePublicationSurInternet", "ModifierIndice"); }

private:
    void Ecrire(uint32_t ANumero, const TypePublicationSurInternet& ANoeud) {
        TTransactionPortee transaction(*FXi);
        FXi->ModifierArticle(ANumero, ANoeud);
        transaction.Valider();
    }

    TXiPublicationSurInternet* FXi;
};

} // namespace servicespublication

Ref<IServicePublicationSurInternet> CreerServicePublicationSurInternet(TXiPublicationSurInternet* AXi) {
    return Creer<servicespublication::TServicePublicationSurInternetMinimal>(AXi);
}

void DeclarerServicePublicationSurInternet() {
    DeclarerServiceInvocable<IServicePublicationSurInternet, TRelaisServicePublicationSurInternet>();
}

} // namespace zv
