#pragma once
// For the tests of the parameter blocks: transactions that own the information hung on them and
// roll it back when cancelled, and stored bytes built by hand.

#include "records/transactions/infostransactionsupplementaire.h"
#include "foundation/core/objetinterfacable.h"

#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/testsupportoctets.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/sessions/netparametresbase.h"

#include <gtest/gtest.h>

#include <vector>

namespace zv {
namespace testsupportparametres {

// A transaction that owns its information and rolls it back, innermost information last in.
class TTransactionEssai : public TImplemente<TObjetInterfacable, ITransactionBase> {
    ZV_CLASSE(TTransactionEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TTransactionEssai(ITransactionBase* AParent) : TImplemente(true), FParent(AParent) {}
    ~TTransactionEssai() override {
        for (auto* infos : FInfos)
            delete infos;
    }
    int32_t GetNiveau() override { return FParent ? FParent->GetNiveau() + 1 : 0; }
    void Annuler() override {
        for (auto* infos : FInfos)
            infos->Rollback(false);
    }
    void Valider() override {}
    void AjouterInfos(std::span<TInfosTransactionSupplementaire* const> AInfos) override {
        FInfos.insert(FInfos.end(), AInfos.begin(), AInfos.end());
    }
    TInfosTransactionSupplementaire* GetInfos(const QString& ANom) override {
        for (auto* infos : FInfos)
            if (infos->FNom == ANom)
                return infos;
        return nullptr;
    }
    Ref<ITransactionBase> GetParent() override { return FParent; }
    bool EstSimulation() override { return false; }

    std::vector<TInfosTransactionSupplementaire*> FInfos;

private:
    Ref<ITransactionBase> FParent;
};

class TBaseTransEssai : public TImplemente<TObjetInterfacable, IBaseTrans> {
    ZV_CLASSE(TBaseTransEssai, TObjetInterfacable)
public:
    TBaseTransEssai() : TImplemente(false) {}
    Ref<ITransactionBase> DebuterTransaction(bool) override {
        FCourante = Creer<TTransactionEssai>(FCourante.get());
        return FCourante;
    }
    Ref<ITransactionBase> GetTransactionCourante() override { return FCourante; }
    void SetTransactionCourante(ITransactionBase* ATransaction) override { FCourante = ATransaction; }
    bool EstEnSimulation() override { return false; }

    // Rolls the innermost transaction back and ends it.
    void Annuler() {
        FCourante->Annuler();
        FCourante = FCourante->GetParent();
    }

    Ref<ITransactionBase> FCourante;
};

using test::TOctets;

inline QByteArray Ecrire(TNetParametresBase& ABloc) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ABloc.Ecrire(formateur);
    return flux.Octets();
}

inline void Lire(TNetParametresBase& ABloc, const QByteArray& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    ABloc.Lire(formateur);
    EXPECT_EQ(flux.GetPosition(), flux.GetSize()) << "bytes left after the block";
}

} // namespace testsupportparametres
} // namespace zv
