#include "preferences/base/supnetbasemonoposte.h"

namespace zv {

void TSupNetBaseMonoposte::ApresLecture(Ref<IErreur>& AErreur) {
    Ref<IErreur> ignoree;
    TSupNetBaseUtilisateur::ApresLecture(ignoree);
    (void)AErreur;
}

} // namespace zv
