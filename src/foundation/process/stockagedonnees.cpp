#include "foundation/process/stockagedonnees.h"

#include "foundation/process/listeobjets.h"

namespace zv {

TStockageInterfaces::TStockageInterfaces(TObject* AProprietaire)
    : TStockageDonnees(AProprietaire), FInterfaces(std::make_unique<TListeInterfaces>()) {}

TStockageInterfaces::~TStockageInterfaces() = default;

TObject* TStockageInterfaces::GetDonnees() {
    return FInterfaces.get();
}

} // namespace zv
