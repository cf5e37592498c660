#include "model/documents/servicesdocuments.h"

#include "model/documents/maquettes.h"
#include "records/transactions/transactionportee.h"

namespace zv {

namespace servicesdocuments {

template <class TXi, class T, class TInterface>
class TServiceMaquetteMinimal : public TImplemente<TObjetInterfacable, TInterface> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceMaquetteMinimal(TXi* AXi) : TImplemente<TObjetInterfacable, TInterface>(true), FXi(AXi) {}

    uint32_t Creer(const QString& ALibelle) override {
        T maquette;
        FXi->InitialiserArticle(maquette);
        maquette.Libelle = ALibelle;
        TTransactionPortee transaction(*FXi);
        const uint32_t numero = FXi->Ajouter(maquette);
        transaction.Valider();
        return numero;
    }
    void ModifierEstParDefaut(uint32_t ANumero) override {
        T maquette = FXi->ArticleExistant(ANumero);
        TTransactionPortee transaction(*FXi);
        for (uint32_t autre; (autre = FXi->MaquetteParDefaut()) != 0 && autre != ANumero;) {
            T ancienne = FXi->ArticleExistant(autre);
            ancienne.EstParDefaut = false;
            FXi->ModifierArticle(autre, ancienne);
        }
        maquette.EstParDefaut = true;
        FXi->ModifierArticle(ANumero, maquette);
        transaction.Valider();
    }

private:
    TXi* FXi;
};

class TServiceMaquetteBulletinMinimal
    : public TServiceMaquetteMinimal<TXiMaquetteBulletin, TypeMaquetteBulletin, IServiceMaquette> {
    ZV_CLASSE(TServiceMaquetteBulletinMinimal, TObjetInterfacable)
public:
    using TServiceMaquetteMinimal::TServiceMaquetteMinimal;
};

class TServiceMaquetteReleveMinimal
    : public TServiceMaquetteMinimal<TXiMaquetteReleve, TypeMaquetteReleve, IServiceMaquette> {
    ZV_CLASSE(TServiceMaquetteReleveMinimal, TObjetInterfacable)
public:
    using TServiceMaquetteMinimal::TServiceMaquetteMinimal;
};

} // namespace servicesdocuments

Ref<IServiceMaquette> CreerServiceMaquetteBulletin(TXiMaquetteBulletin* AXi) {
    return Creer<servicesdocuments::TServiceMaquetteBulletinMinimal>(AXi);
}

Ref<IServiceMaquette> CreerServiceMaquetteReleve(TXiMaquetteReleve* AXi) {
    return Creer<servicesdocuments::TServiceMaquetteReleveMinimal>(AXi);
}

} // namespace zv
