#pragma once
// The column helpers the SQL shapes of the document tables share.

#include "stored/tables/netxizv.h"
#include "storage/sql/structuretable.h"

#include <memory>

namespace zv::sqldocuments {

// "IDENT", not null, and the primary key "PK_<table>".
inline TStructureChampCardinal* AjouterIdent(TStructureTable& AStructure) {
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QStringLiteral("PK_") + AStructure.FNomTable, {ident}});
    return ident;
}

template <class TChamp, class... A>
TChamp* Colonne(TStructureTable& AStructure, const QString& ANom, A... AArguments) {
    return AStructure.AjouterChamp(std::make_unique<TChamp>(ANom, AArguments...));
}

inline TStructureChampChaine* AjouterChaine(TStructureTable& AStructure, const char* ANom, int32_t ATaille,
                                            bool ANullInterdit = false) {
    auto* champ = Colonne<TStructureChampChaine>(AStructure, QString::fromLatin1(ANom), ATaille);
    champ->FNullInterdit = ANullInterdit;
    return champ;
}

// A reference column and its foreign key to the table declared for AClasseCible, when declared.
inline TStructureChampReference* AjouterReference(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees,
                                                  const char* ANom, const char* ANomContrainte,
                                                  const TClasse* AClasseCible) {
    auto* champ = Colonne<TStructureChampReference>(AStructure, QString::fromLatin1(ANom));
    TStructureTable* cible = nullptr;
    if (AClasseCible) {
        if (TStructureChamp* identCible = ChampIdentDeclare(ATablesDeclarees, *AClasseCible, cible))
            AStructure.AjouterContrainteFK({QString::fromLatin1(ANomContrainte), champ, cible, identCible});
    }
    return champ;
}

template <class V>
void Remplir(TDictionnaireStructureChamp& AChamps, const QString& ANom, const V& AValeur) {
    AChamps.GetItem(ANom)->SetValeur(AValeur);
}

template <class V>
void Remplir(TDictionnaireStructureChamp& AChamps, const char* ANom, const V& AValeur) {
    Remplir(AChamps, QString::fromLatin1(ANom), AValeur);
}

} // namespace zv::sqldocuments
