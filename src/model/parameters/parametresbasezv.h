#pragma once
// The machinery every parameter block of a base shares. A write accessor compares the new value
// with the stored one and, when it differs, snapshots the block into each open transaction that has
// no snapshot of it yet, stores the value, records the change as numbered operation with typed
// arguments (unless recording is suspended or no recorder is attached) and publishes it when the
// parameter has a notification name. Reading a stored block, a rollback and the values of a new
// base assign the fields directly, recording and publishing nothing.

#include "model/parameters/parametretype.h"
#include "records/database/parametresbase.h"
#include "records/transactions/infostransactionsupplementaire.h"

#include <memory>

namespace zv {

class IPersistanceParametresBase;
class TBinaryFormatter;
class TDictionnaireStructureChamp;
class TMemoryStream;
class TStructureTable;

class TParametresBaseZV : public TParametresBase {
    ZV_CLASSE(TParametresBaseZV, TParametresBase)
public:
    TParametresBaseZV() = default;
    ~TParametresBaseZV() override;

    // Set by the file layer while the block is attached to an opened base; neither is owned.
    void SetSourceTransactions(IBaseTrans* ASource) noexcept { FSourceTransactions = ASource; }
    void SetPersistance(IPersistanceParametresBase* APersistance) noexcept { FPersistance = APersistance; }
    IPersistanceParametresBase* GetPersistance() const noexcept { return FPersistance; }

    // The declared parameters in declaration order, assigned directly when read.
    virtual void Serialiser(IFormatter* AFormateur) = 0;
    virtual void Deserialiser(IFormatter* AFormateur) = 0;
    // The snapshot; a block with state outside its declared parameters writes it after them.
    virtual void SerialiserRollback(IFormatter* AFormateur) { Serialiser(AFormateur); }
    virtual void DeserialiserRollback(IFormatter* AFormateur) { Deserialiser(AFormateur); }
    virtual void InitialiserNouvelleBase() = 0;
    // Replays operation ANumeroOperation through its write accessor; an unknown number does nothing.
    // A missing argument raises EExceptionLectureFichier before anything changes.
    virtual void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) = 0;

    // The block as rows of an SQL table, for the export. DeclarerStructure names the empty
    // AStructure and adds its columns, false leaving the block out (the default); RemplirLigne
    // gives the columns of AChamps the values of row ALigne, counted from 1, and sets nothing for a
    // row beyond NombreLignes.
    virtual bool DeclarerStructure(TStructureTable&) { return false; }
    virtual int32_t NombreLignes() const { return 1; }
    virtual void RemplirLigne(TDictionnaireStructureChamp&, int32_t) {}

    void MemoriserPourRollback();
    // True without a recorder.
    bool EnregistrementSuspendu() const;
    void EnregistrerModification(int32_t ANumeroOperation, const TypeArgumentsParametres& AArguments);

protected:
    // The write accessor's steps for one field. AArguments builds the recorded arguments, called
    // only when recording; ANotification empty: the change is not published.
    template <class T, class FArguments>
    bool EcrireParametre(T& AChamp, const T& AValeur, int32_t ANumeroOperation, FArguments&& AArguments,
                         const QString& ANotification = QString()) {
        if (AChamp == AValeur)
            return false;
        MemoriserPourRollback();
        AChamp = AValeur;
        if (!EnregistrementSuspendu())
            EnregistrerModification(ANumeroOperation, AArguments());
        if (!ANotification.isEmpty())
            NotifierParametreBase(TypeOperation::cNotifApresModification, &AChamp, ANotification);
        return true;
    }

    // A value kept outside the recorded operations: compared, snapshotted and stored only.
    template <class T>
    bool EcrireSansEnregistrer(T& AChamp, const T& AValeur) {
        if (AChamp == AValeur)
            return false;
        MemoriserPourRollback();
        AChamp = AValeur;
        SignalerChangementNonEnregistre();
        return true;
    }

private:
    // The base is told of a change that makes no command.
    void SignalerChangementNonEnregistre();
    IBaseTrans* FSourceTransactions = nullptr;
    IPersistanceParametresBase* FPersistance = nullptr;
};

// The state of a block at its first change within a transaction, restored by the rollback.
class TInfosRollbackParametresBase : public TInfosTransactionSupplementaire {
    ZV_CLASSE(TInfosRollbackParametresBase, TInfosTransactionSupplementaire)
public:
    TInfosRollbackParametresBase(const QString& ANom, TParametresBaseZV* AParametres);
    ~TInfosRollbackParametresBase() override;

    void SerialiserParametres();
    void Rollback(bool AEtaitSimulation) override;

private:
    TParametresBaseZV* FParametres;
    std::unique_ptr<TMemoryStream> FFlux;
    std::unique_ptr<TBinaryFormatter> FFormateur;
};

} // namespace zv
