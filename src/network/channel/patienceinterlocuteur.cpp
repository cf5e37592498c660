#include "network/channel/patienceinterlocuteur.h"

#include "foundation/process/servicesapplication.h"
#include "network/channel/interlocuteurservicecommunication.h"

#include <QtCore/QTimer>

#include <chrono>

namespace zv {

namespace patienceinterlocuteur {

std::function<uint32_t()>& Horloge() {
    static std::function<uint32_t()> h;
    return h;
}

TypeFabriqueBoitePatience& FabriqueBoite() {
    static TypeFabriqueBoitePatience f;
    return f;
}

// Runs the supervisor's check at idle time; a check that handles messages is not run again inside.
class TServiceAttenteMaxInterlocuteurServiceCommunication : public TServiceMaravelNonReentrant {
    ZV_CLASSE(TServiceAttenteMaxInterlocuteurServiceCommunication, TServiceMaravelNonReentrant)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TServiceAttenteMaxInterlocuteurServiceCommunication(TGestionAttenteMaxInterlocuteurServiceCommunication* ASuperviseur)
        : TServiceMaravelNonReentrant(true), FSuperviseur(ASuperviseur) {}
    bool Invoquer() override {
        if (FSuperviseur)
            FSuperviseur->Verifier();
        return true;
    }
    TGestionAttenteMaxInterlocuteurServiceCommunication* FSuperviseur; // not counted
};

} // namespace patienceinterlocuteur

using namespace patienceinterlocuteur;

TGestionAttenteMaxInterlocuteurServiceCommunication::TGestionAttenteMaxInterlocuteurServiceCommunication()
    : TImplemente(true), FMinuterie(std::make_unique<QTimer>()) {
    FService = Ref<IServiceMaravel>(Creer<TServiceAttenteMaxInterlocuteurServiceCommunication>(this).get());
    TServicesApplication::Ajouter(FService.get(), TypeDeclenchementServiceMaravel::dsiIdle,
                                  TypePrioriteServiceMaravel::psiIndifferent, false);
    // One timer message a second makes the loop go idle again while calls wait.
    FMinuterie->setInterval(1000);
    QObject::connect(FMinuterie.get(), &QTimer::timeout, [] {});
}

TGestionAttenteMaxInterlocuteurServiceCommunication::~TGestionAttenteMaxInterlocuteurServiceCommunication() {
    FMinuterie.reset();
    // The application services may still hold it: it must not reach this supervisor any more.
    dynamic_cast<TServiceAttenteMaxInterlocuteurServiceCommunication&>(*FService).FSuperviseur = nullptr;
    TServicesApplication::Enlever(FService.get());
}

uint32_t TGestionAttenteMaxInterlocuteurServiceCommunication::TickCount() {
    if (Horloge())
        return Horloge()();
    static const auto origine = std::chrono::steady_clock::now();
    return uint32_t(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - origine).count());
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::DefinirHorloge(std::function<uint32_t()> AHorloge) {
    Horloge() = std::move(AHorloge);
}

bool TGestionAttenteMaxInterlocuteurServiceCommunication::Actif() const { return FService->GetServiceActif(); }

void TGestionAttenteMaxInterlocuteurServiceCommunication::DebutAttente(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) {
    FAppels.append({Ref<IInterlocuteur>(AInterlocuteur), ANumeroAppel, TickCount(), false});
    FService->SetServiceActif(true);
    FMinuterie->start();
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::FinAttente(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) {
    for (qsizetype i = 0; i < FAppels.size(); ++i)
        if (FAppels[i].Interlocuteur.get() == AInterlocuteur && FAppels[i].NumeroAppel == ANumeroAppel) {
            FAppels.removeAt(i);
            break;
        }
    if (FAppels.isEmpty())
        Desactiver();
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::Desactiver() {
    FMinuterie->stop();
    FService->SetServiceActif(false);
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::InterrompreAppel(int32_t APosition, const QString& AMessage) {
    TypeAppelEnCours& appel = FAppels[APosition];
    if (appel.InterruptionDemandee)
        return;
    appel.InterruptionDemandee = true;
    if (const Ref<IInterlocuteurDistantServiceCommunication> distant =
            Supports<IInterlocuteurDistantServiceCommunication>(appel.Interlocuteur))
        distant->InterrompreAppel(appel.NumeroAppel, AMessage);
}

void TPatienceInterlocuteurServiceCommunication::DefinirFabriqueBoite(TypeFabriqueBoitePatience AFabrique) {
    FabriqueBoite() = std::move(AFabrique);
}

void TPatienceInterlocuteurServiceCommunication::Verifier() {
    if (FAppels.isEmpty())
        return;
    if (!FBoite) {
        if (TickCount() - FAppels.first().TickCountDebut > 1000 && PeutAfficher() && FabriqueBoite()) {
            TypeOptionsPatience options{TypeOptionPatience::MVPOInfinie};
            if (FAvecInterruption)
                options.Inclure(TypeOptionPatience::MVPOAvecInterruption);
            FBoite = FabriqueBoite()(options);
        }
        return;
    }
    if (FAvecInterruption && FBoite->InterruptionDemandee()) {
        for (int32_t i = 0; i < Nombre(); ++i)
            InterrompreAppel(i, QStringLiteral("Appel interrompu sur demande de l'utilisateur"));
        Desactiver();
    }
}

void TPatienceInterlocuteurServiceCommunication::FinAttente(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) {
    TGestionAttenteMaxInterlocuteurServiceCommunication::FinAttente(AInterlocuteur, ANumeroAppel);
    if (FBoite && FAppels.isEmpty()) {
        const Ref<IBoitePatience> boite = std::move(FBoite);
        boite->Fermer();
    }
}

} // namespace zv
