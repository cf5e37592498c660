#pragma once
// Test support: the SQL a base's described tables export (storage/sql/testsupportsql.h loads it
// into sqlite3).

#include "storage/basefile/netbase.h"
#include "storage/sql/structuretable.h"
#include "storage/sql/testsupportsql.h"
#include "stored/tables/netxizv.h"

#include <QtCore/QScopeGuard>
#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace zv::test {

// What the SQL export writes of ABase: every described table in registration order, its indexes and
// one INSERT per record.
inline QStringList ExporterSql(TNetBase& ABase, std::vector<std::unique_ptr<TStructureTable>>& ATables,
                               TypeFormatSpecifiqueSQL AFormat = TypeFormatSpecifiqueSQL::FSSQL_Aucun) {
    QStringList instructions;
    TTablesDeclarees declarees;
    for (int32_t i = 0; i < ABase.NombreNetTables(); ++i) {
        TNetXi* netXi = ABase.GetNetTableParNum(i);
        auto* gestion = dynamic_cast<IGestionStructure*>(netXi);
        auto structure = std::make_unique<TStructureTable>(AFormat);
        if (!gestion || !gestion->DeclarerStructure(declarees, *structure))
            continue;
        declarees.insert(QString::fromLatin1(netXi->Table()->ClassType().FNom), structure.get());
        instructions.append(InstructionCreationTable(*structure));
        instructions.append(InstructionsCreationIndex(*structure));
        TDictionnaireStructureChamp champs;
        champs.AddTable(*structure);
        TCardinalDynArray numeros;
        netXi->Table()->ListeNumeros(numeros);
        for (uint32_t numero : std::as_const(numeros)) {
            void* stocke = netXi->AllouerArticleStocke();
            const auto libererStocke = qScopeGuard([&] { netXi->LibererArticleStocke(stocke); });
            Ref<IErreur> erreur;
            netXi->ConvertirVersStocke(netXi->Table()->DonneesDeNumero(numero), stocke, numero, erreur);
            gestion->RemplirValeurs(champs, stocke);
            instructions.append(InstructionInsertion(*structure));
        }
        ATables.push_back(std::move(structure));
    }
    return instructions;
}

// The statements then AQuestion in sqlite3: its answer, or its complaints after "ERREUR".
inline QString ExecuterSqlite(const QStringList& AInstructions, const QString& AQuestion) {
    const testsupportsql::TResultatSqlite resultat = testsupportsql::ExecuterSqlite(AInstructions, {AQuestion});
    return resultat.Erreurs.isEmpty() ? resultat.Sortie : QStringLiteral("ERREUR ") + resultat.Erreurs;
}

} // namespace zv::test
