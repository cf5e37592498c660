#pragma once
// The exceptions of the displayed base's file steps: a message with its title, serialised after
// the message, so that they can cross a process boundary.

#include "foundation/errors/exceptionserialisable.h"

namespace zv {

class EExceptionGestionFichierADistance : public EExceptionSerialisableAvecTitre {
    ZV_EXCEPTION(EExceptionGestionFichierADistance, EExceptionSerialisableAvecTitre)
public:
    using EExceptionSerialisableAvecTitre::EExceptionSerialisableAvecTitre;
};

// The base read must be saved under a new name before it is used.
class EExceptionGFADDemandeEnregistrerSous : public EExceptionGestionFichierADistance {
    ZV_EXCEPTION(EExceptionGFADDemandeEnregistrerSous, EExceptionGestionFichierADistance)
public:
    using EExceptionGestionFichierADistance::EExceptionGestionFichierADistance;
};

} // namespace zv
