#include "storage/sessions/modecommit.h"

#include "application/chain/instanceunique.h"
#include "application/chain/modecommit.h"
#include "foundation/core/dictionnaireextensions.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>


namespace zv {

namespace modecommit {

struct TypeCrochets {
    std::function<void()> Avant;
    std::function<void()> Apres;
};

TypeCrochets& Crochets() {
    static TypeCrochets crochets;
    return crochets;
}

} // namespace modecommit

bool EcritureCommandesSuspendue() {
    Ref<IModeCommit> mode;
    return TSingletonDictionnaireExtensions::TryGet(mode) && mode->EcritureCommandesSuspendue();
}

void SetCrochetsTraiterMessages(std::function<void()> AAvant, std::function<void()> AApres) {
    modecommit::Crochets() = {std::move(AAvant), std::move(AApres)};
}

void TraiterMessagesApplication() {
    const modecommit::TypeCrochets crochets = modecommit::Crochets();
    if (crochets.Avant)
        crochets.Avant();
    struct TApres {
        const std::function<void()>& F;
        ~TApres() {
            if (F)
                F();
        }
    } apres{crochets.Apres};
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool InstanceExisteDeja(const QString& ANomSemaphore, const QString&) {
    QString nom = ANomSemaphore;
    if (nom.isEmpty())
        nom = QFileInfo(QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                     : QStringLiteral("zorvane"))
                  .fileName();
    return TInstanceUnique::InstanceExisteDeja(nom);
}

} // namespace zv
