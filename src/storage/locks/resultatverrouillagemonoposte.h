#pragma once
// The lock results of the bases of the standalone edition: a failed mode stops the opening with
// the common message (shown by whoever catches it), unless a mode follows that may still open the
// file; a file that cannot even be opened read-only and exclusively ends the read without a word.

#include "storage/locks/resultatverrouillage.h"

namespace zv {

class TGestionnaireResultatVerrouillageFichierMonoposte : public TCustomGestionnaireResultatVerrouillageFichier {
    ZV_CLASSE(TGestionnaireResultatVerrouillageFichierMonoposte, TCustomGestionnaireResultatVerrouillageFichier)
public:
    // A base creating its file (state 2) or a save-as clone (state 10): the common message at once.
    // Otherwise the last mode's failure gives the common message, or for GOF_LectureSeuleExclusive
    // an EExceptionVerrouillageFichier without result; a failure before another mode lets it be
    // tried.
    void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, TFichierNetBase* AFichier,
                        TypeModeOuvertureFichier AModeSuivant) override;
};

} // namespace zv
