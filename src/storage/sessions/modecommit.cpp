#include "storage/sessions/modecommit.h"

#include "storage/sessions/verrouinstance.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFileInfo>

#include <memory>
#include <vector>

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

// The names this process holds, for its whole life.
std::vector<std::unique_ptr<TVerrouInstance>>& InstancesTenues() {
    static std::vector<std::unique_ptr<TVerrouInstance>> instances;
    return instances;
}

std::function<bool()>& ModeCommit() {
    static std::function<bool()> mode;
    return mode;
}

} // namespace modecommit

bool EcritureCommandesSuspendue() {
    const std::function<bool()>& mode = modecommit::ModeCommit();
    return mode && mode();
}

void DefinirModeCommit(std::function<bool()> AEcritureCommandesSuspendue) {
    modecommit::ModeCommit() = std::move(AEcritureCommandesSuspendue);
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

bool InstanceExisteDeja(const QString& ANomSemaphore, const QString& ANomClasse, std::function<void()> AActivation) {
    QString nom = ANomSemaphore;
    if (nom.isEmpty())
        nom = QFileInfo(QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                     : QStringLiteral("zorvane"))
                  .fileName();
    Q_UNUSED(ANomClasse);
    auto instance = std::make_unique<TVerrouInstance>(QLatin1String("Global\\") + nom);
    instance->SetActivation(std::move(AActivation));
    if (instance->AutreInstance())
        return true;
    modecommit::InstancesTenues().push_back(std::move(instance));
    return false;
}

} // namespace zv
