#pragma once
// The base of the standalone edition: it reads and writes its user's parameters, and what its
// reading reports is dropped (the read step reports its own errors).

#include "preferences/base/supnetbaseutilisateur.h"

namespace zv {

class TSupNetBaseMonoposte : public TSupNetBaseUtilisateur {
    ZV_CLASSE(TSupNetBaseMonoposte, TSupNetBaseUtilisateur)
public:
    using TSupNetBaseUtilisateur::TSupNetBaseUtilisateur;

    bool AvecParametresUtilisateurs() override { return true; }

protected:
    void ApresLecture(Ref<IErreur>& AErreur) override;
};

} // namespace zv
