#pragma once
// The stored tables of a base file, in the order of their blocks in the file: the tag of each
// block and how the base registers its stored table. The order is the file's contract; a table
// that reads what a later one holds waits for the end of the read instead of moving.

#include <QtCore/QString>

#include <span>

namespace zv {

class TBaseXiZV;
class TNetBase;
struct TDeclarationNetXi;

struct TTableStockeeZV {
    QString FTag;
    // The table's declaration, none for a table registered only by FInstancier.
    const TDeclarationNetXi& (*FDeclaration)() = nullptr;
    // Registers the table when it needs more than its declaration (the database's blocks or
    // objects, converters of older files); none: InstancierNetXiZV with FDeclaration. An entry
    // with neither is registered by the entry before it.
    void (*FInstancier)(TNetBase* ABase, TBaseXiZV& ABaseXi) = nullptr;
};

// The 152 stored tables, in file order.
std::span<const TTableStockeeZV> TablesStockeesZV();

// Registers ATable's stored table on ABase for its file version.
void InstancierTableStockeeZV(const TTableStockeeZV& ATable, TNetBase* ABase, TBaseXiZV& ABaseXi);

} // namespace zv
