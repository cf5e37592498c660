#pragma once
// The option lists of the libraries' switches (TypeOptionsLibrairies, "Options Librairies") and of
// the components shared by the products (TypeOptionsCommunProduits, "Options CommunProduits"),
// bound field by field to the process's records.

#include "application/options/optionswrapperrtti.h"

#include "foundation/process/optionscommunproduits.h"
#include "records/tables/optionslibrairies.h"

namespace zv {

class TOptionsWrapperLibrairies : public TOptionsWrapperRTTI<TypeOptionsLibrairies> {
    ZV_CLASSE(TOptionsWrapperLibrairies, TOptionsWrapperRTTIBase)
public:
    TOptionsWrapperLibrairies();
};

class TOptionsWrapperCommunProduits : public TOptionsWrapperRTTI<TypeOptionsCommunProduits> {
    ZV_CLASSE(TOptionsWrapperCommunProduits, TOptionsWrapperRTTIBase)
public:
    TOptionsWrapperCommunProduits();
};

} // namespace zv
