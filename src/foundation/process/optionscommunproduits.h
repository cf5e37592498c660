#pragma once
// The product options shared by the whole program. Only the one the foundation reads is declared
// so far. The record describes itself for the developers' option list (DeclOption, DeclNomOptions).

#include "foundation/types/typeinfo.h"

namespace zv {

// The defaults are the member initialisers.
struct TypeOptionsCommunProduits {
    // The internal-use menu is shown only when the machine's registry allows it (TMenuMaravel).
    bool VerifRegistreMenuMaravel = false;
};

ZV_ARTICLE(TypeOptionsCommunProduits, DeclNomOptions{"Options CommunProduits"},
           ZV_CHAMP(VerifRegistreMenuMaravel,
                    DeclOption{"Menu Maravel affiché seulement si le registre de la machine l'autorise"}))

inline constexpr TypeOptionsCommunProduits OptionsCommunProduitsParDefaut{};

// The process-wide record, set by the product at start-up.
TypeOptionsCommunProduits& OptionsCommunProduits();

} // namespace zv
