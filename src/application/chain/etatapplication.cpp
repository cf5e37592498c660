#include "application/chain/etatapplication.h"

#include <memory>

namespace zv {

namespace etatapplication {

const QString& NomRaccourci(TypeRaccourciEvenementEtatApplication ARaccourci) {
    static const QString noms[] = {QStringLiteral("ECA_Tous"), QStringLiteral("ECA_PurgeRepertoireSauvegarde"),
                                   QStringLiteral("ECA_EchecArchivage"), QStringLiteral("ECA_EchecSauvegarde")};
    return noms[static_cast<int>(ARaccourci)];
}

std::unique_ptr<TPublisher>& Publisher() {
    static std::unique_ptr<TPublisher> publisher;
    return publisher;
}

} // namespace etatapplication

QStringList EvenementEtatApplication(TypeRaccourciEvenementEtatApplication ARaccourci) {
    QStringList chemin{QStringLiteral("ETATAPPLICATION")};
    if (ARaccourci != TypeRaccourciEvenementEtatApplication::ECA_Tous)
        chemin << etatapplication::NomRaccourci(ARaccourci);
    return chemin;
}

TPublisher& TSingletonPublisherApplication::Publisher() {
    auto& publisher = etatapplication::Publisher();
    if (!publisher) {
        publisher = std::make_unique<TPublisher>();
        RecenserPourFinalisation<TSingletonPublisherApplication>();
    }
    return *publisher;
}

void TSingletonPublisherApplication::Finaliser() {
    etatapplication::Publisher().reset();
}

} // namespace zv
