#pragma once
// The annex data a service call carries: whether the caller's database is in simulation, so the
// service opens the same kind of transaction around the call.

#include "foundation/serialisation/objetserialisable.h"

#include <QtCore/QByteArray>

namespace zv {

class TBaseXi;
class ITransactionBase;

class IGestionDonneesAnnexes : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C4A19E73-5F2B-4D08-9B6E-E03D7A21F586}");
    virtual void GetDonneesAnnexes(QByteArray& ADonnees) = 0;
    virtual void DebuterTransaction(const QByteArray& ADonnees, Ref<ITransactionBase>& ATransaction) = 0;
    virtual void TerminerTransaction(ITransactionBase* ATransaction, bool ASucces) = 0;
};

class TGestionDonneesAnnexesBaseXi : public TImplemente<TObjetSerialisable, IGestionDonneesAnnexes> {
    ZV_CLASSE(TGestionDonneesAnnexesBaseXi, TObjetSerialisable)
public:
    explicit TGestionDonneesAnnexesBaseXi(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    TGestionDonneesAnnexesBaseXi(TBaseXi* ABaseXi, bool ALibererAZero) : TImplemente(ALibererAZero), FBaseXi(ABaseXi) {}

    // "SIMULATION" (10 bytes) while the database is in simulation, otherwise nothing.
    void GetDonneesAnnexes(QByteArray& ADonnees) override;
    // No bytes: a transaction; "SIMULATION": a simulation; anything else raises "Le serveur a reçu
    // des données dans un format inconnu".
    void DebuterTransaction(const QByteArray& ADonnees, Ref<ITransactionBase>& ATransaction) override;
    // Commits a successful transaction that is not a simulation; rolls back every other.
    void TerminerTransaction(ITransactionBase* ATransaction, bool ASucces) override;

    // Read back, it takes its database from the reader's context ("BaseXi").
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TBaseXi* BaseXi() const noexcept { return FBaseXi; }

private:
    TBaseXi* FBaseXi = nullptr;
};

} // namespace zv
