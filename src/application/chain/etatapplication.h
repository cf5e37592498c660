#pragma once
// Events of the application's state that are not tied to a base: the failures of the scheduled
// backups and archives, and the purge of a backup folder. They go through one process-wide
// publisher, on the path "ETATAPPLICATION" followed by the shortcut's name (none for ECA_Tous,
// which every event of the kind reaches).

#include "foundation/core/classefinalisable.h"
#include "records/database/publisher.h"

#include <QtCore/QStringList>

namespace zv {

enum class TypeRaccourciEvenementEtatApplication : uint8_t {
    ECA_Tous, ECA_PurgeRepertoireSauvegarde, ECA_EchecArchivage, ECA_EchecSauvegarde
};

QStringList EvenementEtatApplication(TypeRaccourciEvenementEtatApplication ARaccourci);
// The publisher of the application's events, made on first use, freed with the classes.
class TSingletonPublisherApplication : public TClasseFinalisable {
public:
    static TPublisher& Publisher();
    static void Finaliser();
};

} // namespace zv
