#pragma once
// Test helper (header only; tests and benchmarks include it, the program never): a persistence link
// that applies the changes of a table in memory and publishes them on the base's publisher the way
// the base-file layer does, so that what follows table events can be exercised on a database
// without a file.

#include "foundation/core/objetinterfacable.h"
#include "records/database/basexi.h"
#include "records/database/publisherbasexi.h"
#include "records/database/xiclientserveur.h"

#include <vector>

namespace zv::test {

class TPersistancePublieeEssai : public TImplemente<TObjetInterfacable, IPersistanceXi> {
    ZV_CLASSE(TPersistancePublieeEssai, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TPersistancePublieeEssai(TXiClientServeur_* ATable, TPublisherBaseXi* APublisher)
        : TImplemente(true), FTable(ATable), FPublisher(APublisher) {}

    uint32_t Ajouter(const void* AArticle) override {
        void* buffer = FTable->AllouerBuffer(true);
        struct TFin {
            TXiClientServeur_* FTable;
            void* FBuffer;
            ~TFin() { FTable->LibererBuffer(FBuffer, true); }
        } fin{FTable, buffer};
        FTable->CopierDonnees(AArticle, buffer);
        FTable->AffecterIdentDonnees(buffer, FTable->NouvelIdent());
        FPublisher->NotifierTable(FTable, TypeOperation::cNotifAvantCreation, buffer, 0);
        const uint32_t numero = static_cast<TCustomXi*>(FTable)->Ajouter(buffer);
        if (numero == 0)
            throw EExceptionCreationImpossible(FTable);
        FPublisher->NotifierTable(FTable, TypeOperation::cNotifApresCreation, nullptr, numero);
        return numero;
    }
    bool Modifier(uint32_t ANumero, const void* AArticle) override {
        FPublisher->NotifierTable(FTable, TypeOperation::cNotifAvantModification, const_cast<void*>(AArticle), 0);
        if (!static_cast<TCustomXi*>(FTable)->Modifier(ANumero, AArticle))
            throw EExceptionModificationImpossible();
        FPublisher->NotifierTable(FTable, TypeOperation::cNotifApresModification, nullptr, ANumero);
        return true;
    }
    bool Supprimer(uint32_t ANumero) override {
        FPublisher->NotifierTable(FTable, TypeOperation::cNotifAvantSuppression, FTable->DonneesDeNumero(ANumero), 0);
        if (!static_cast<TCustomXi*>(FTable)->Supprimer(ANumero))
            throw EExceptionSuppressionImpossible();
        FPublisher->NotifierTable(FTable, TypeOperation::cNotifApresSuppression, nullptr, 0);
        return true;
    }
    void SupprimerListe(const TCardinalDynArray& ANumeros) override {
        for (const uint32_t numero : ANumeros)
            Supprimer(numero);
    }
    QString GetNom() override { return FTable->ClassName(); }

private:
    TXiClientServeur_* FTable;
    TPublisherBaseXi* FPublisher;
};

// Gives every table of the base such a link.
inline void PublierChangementsTables(TBaseXi& ABase) {
    for (int32_t i = 0; i < ABase.NbTables(); ++i) {
        TXiClientServeur_* table = ABase.GetTableFromIndex(i);
        table->SetPersistance(Creer<TPersistancePublieeEssai>(table, ABase.Publisher()).get());
    }
}

} // namespace zv::test
