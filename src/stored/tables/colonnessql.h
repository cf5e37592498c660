#pragma once
// Columns of the SQL descriptions of the stored tables: identifier, plain columns, references with
// their foreign keys, and the values of a row.

#include "stored/tables/netxizv.h"
#include "storage/sql/structuretable.h"

namespace zv::colonnessql {

// "IDENT", not null, and the primary key "PK_<table>".
inline TStructureChampCardinal* AjouterIdent(TStructureTable& AStructure) {
    auto* ident = AStructure.AjouterChamp(std::make_unique<TStructureChampCardinal>(QStringLiteral("IDENT")));
    ident->FNullInterdit = true;
    AStructure.SetContraintePK({QStringLiteral("PK_") + AStructure.FNomTable, {ident}});
    return ident;
}

template <class TChamp, class... TArgs>
TChamp* AjouterColonne(TStructureTable& AStructure, const char* ANom, bool ANullInterdit, TArgs... AArgs) {
    auto* champ = AStructure.AjouterChamp(std::make_unique<TChamp>(QString::fromLatin1(ANom), AArgs...));
    champ->FNullInterdit = ANullInterdit;
    return champ;
}

// A string column of ATaille characters.
inline TStructureChampChaine* AjouterChaine(TStructureTable& AStructure, const char* ANom, int32_t ATaille,
                                            bool ANullInterdit = false) {
    return AjouterColonne<TStructureChampChaine>(AStructure, ANom, ANullInterdit, ATaille);
}

// A reference column and its foreign key to the table declared for AClasseCible.
inline TStructureChampReference* AjouterReference(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees,
                                                  const char* ANom, const char* ANomContrainte,
                                                  const TClasse& AClasseCible, bool ANullInterdit = false) {
    auto* champ = AjouterColonne<TStructureChampReference>(AStructure, ANom, ANullInterdit);
    TStructureTable* cible = nullptr;
    if (TStructureChamp* identCible = ChampIdentDeclare(ATablesDeclarees, AClasseCible, cible))
        AStructure.AjouterContrainteFK({QString::fromLatin1(ANomContrainte), champ, cible, identCible});
    return champ;
}

template <class V>
void Remplir(TDictionnaireStructureChamp& AChamps, const char* ANom, const V& AValeur) {
    AChamps.GetItem(QString::fromLatin1(ANom))->SetValeur(AValeur);
}

} // namespace zv::colonnessql
