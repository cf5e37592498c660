#pragma once
// The product options shared by the whole program. Only the one the foundation reads is declared
// so far.

namespace zv {

struct TypeOptionsCommunProduits {
    // The internal-use menu is shown only when the machine's registry allows it (TMenuMaravel).
    bool VerifRegistreMenuMaravel = false;
};

// The process-wide record, set by the product at start-up.
TypeOptionsCommunProduits& OptionsCommunProduits();

} // namespace zv
