#pragma once
// Whether the program runs in consultation mode: the access mode set at login from the user's
// group, or chosen by the user.

#include "storage/displayed/interfacesbaseaffichee.h"

namespace zv {

class TFournisseurEtatAutorisationsZV : public TImplemente<TObjetInterfacable, IFournisseurEtatAutorisations> {
    ZV_CLASSE(TFournisseurEtatAutorisationsZV, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TFournisseurEtatAutorisationsZV() : TImplemente(true) {}

    bool EstEnConsultation() override;
};

} // namespace zv
