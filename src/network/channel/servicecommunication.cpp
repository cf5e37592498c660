#include "network/channel/servicecommunication.h"

#include "foundation/errors/exception.h"
#include "network/channel/finapplication.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QMetaObject>
#include <QtCore/QObject>
#include <QtCore/QThread>
#include <QtCore/QTimer>

namespace zv {

TServiceCommunication::TServiceCommunication()
    : TImplemente(false), FReceveur(std::make_unique<QObject>()), FThreadInterface(QThread::currentThread()) {
    TServicesApplication::Ajouter(this, TypeDeclenchementServiceMaravel::dsiIdle, TypePrioriteServiceMaravel::psiIndifferent,
                                  false);
}

TServiceCommunication::~TServiceCommunication() {
    try {
        SetActif(false);
    } catch (...) {
        // a destructor raises nothing; the thread is waited for below
    }
    if (FThread) {
        FThread->DemanderArret(false);
        FThread.reset();
    }
}

void TServiceCommunication::Retirer() { TServicesApplication::Enlever(this); }

void TServiceCommunication::Reveiller() {
    // On the communication thread: one queued call covers every record made before it runs.
    if (!FReveilPoste.exchange(true))
        QMetaObject::invokeMethod(FReceveur.get(), [this] { Distribuer(); }, Qt::QueuedConnection);
    // A wait nested in the delivery of a posted event does not get the queued call before that
    // delivery ends: the dispatcher's wake-up makes it look at the records itself.
    if (QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance(FThreadInterface))
        repartiteur->wakeUp();
}

void TServiceCommunication::Distribuer() {
    FReveilPoste = false;
    if (!Entrer())
        return;
    try {
        Executer();
    } catch (const Exception& e) {
        // No exception crosses the event loop; what is left is dispatched by the next run.
        qWarning("%s", qUtf8Printable(e.Message()));
        if (!FListeParam.empty())
            Reveiller();
    }
    Sortir();
}

bool TServiceCommunication::Inactivite() {
    try {
        // This service among the others: it is registered for the idle processing.
        return TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle);
    } catch (const Exception& e) {
        // Reported like the main loop reports an idle service's failure, without ending the wait.
        qWarning("%s", qUtf8Printable(e.Message()));
        return true;
    }
}

bool TServiceCommunication::Invoquer() {
    Executer();
    return true;
}

void TServiceCommunication::Executer() {
    if (FNiveau > 1 && !FListeParam.empty())
        FAbonnes.Pour([this](IAbonneServiceCommunication* a) {
            a->SurTrace(QStringLiteral("Réentrance dans le service de communication, compteur = ") + QString::number(FNiveau));
        });
    if (FThread)
        FThread->RecupererParamPourService(FListeParam);
    while (!FListeParam.empty()) {
        std::unique_ptr<TypeParamServiceCommunication> p = std::move(FListeParam.front());
        FListeParam.pop_front();
        const TypeCanal canal = p->Canal;
        switch (p->Genre) {
        case TypeGenreParamServiceCommunication::gpDemarrage:
            FAbonnes.Pour([](IAbonneServiceCommunication* a) { a->SurDemarrage(); });
            break;
        case TypeGenreParamServiceCommunication::gpOuvertureCanal:
            FAbonnes.Pour([canal](IAbonneServiceCommunication* a) { a->SurOuvertureCanal(canal); });
            break;
        case TypeGenreParamServiceCommunication::gpFermetureCanal:
            FAbonnes.Pour([canal](IAbonneServiceCommunication* a) { a->SurFermetureCanal(canal); });
            break;
        case TypeGenreParamServiceCommunication::gpEnvoiDonnees:
            FAbonnes.Pour([&p](IAbonneServiceCommunication* a) { a->SurEnvoiDonnees(p->Canal, p->NumeroAppel); });
            break;
        case TypeGenreParamServiceCommunication::gpReceptionDonnees:
            FAbonnes.Pour([&p](IAbonneServiceCommunication* a) { a->SurReceptionDonnees(p->Canal, p->Donnees); });
            break;
        case TypeGenreParamServiceCommunication::gpDiffusionParametre:
            FAbonnes.Pour([&p](IAbonneServiceCommunication* a) { a->SurDiffusionParametre(p->Canal, p->Parametre.get()); });
            break;
        case TypeGenreParamServiceCommunication::gpTrace:
            FAbonnes.Pour([&p](IAbonneServiceCommunication* a) { a->SurTrace(p->StrMessage); });
            break;
        case TypeGenreParamServiceCommunication::gpErreur:
            FAbonnes.Pour([&p](IAbonneServiceCommunication* a) { a->SurErreur(p->Canal, p->StrMessage); });
            break;
        case TypeGenreParamServiceCommunication::gpArret:
            if (FThread) {
                FThread->Attendre();
                // Records made after the stop record cannot exist: it is the thread's last.
                FThread.reset();
            }
            FAbonnes.Pour([](IAbonneServiceCommunication* a) { a->SurArret(); });
            break;
        }
    }
}

void TServiceCommunication::ActiverSansAttendre() {
    if (!FThread && FPointDAttache)
        FThread = std::make_unique<TThreadCommunication>(FPointDAttache.get(), [this] { Reveiller(); });
}

void TServiceCommunication::SetActif(bool AActif) {
    if (AActif == GetActif())
        return;
    Ref<IParamAppelSynchroneServiceCommunication> param(Creer<TParamAppelSynchroneActivationServiceCommunication>(AActif));
    FAbonnes.Abonner(param.get());
    try {
        if (AActif) {
            ActiverSansAttendre();
            Attendre(param.get(), 0, false);
        } else {
            FThread->DemanderArret(true);
            Attendre(param.get(), 3000, true);
            if (FThread) {
                FThread->DemanderArret(false);
                Attendre(param.get(), 0, true);
            }
        }
    } catch (...) {
        FAbonnes.Desabonner(param.get());
        throw;
    }
    FAbonnes.Desabonner(param.get());
}

void TServiceCommunication::EnvoyerDonnees(TypeCanal ACanal, QByteArray& ADonnees, int32_t ANumeroAppel) {
    if (FThread)
        FThread->DemanderEnvoiDonnees(ACanal, ADonnees, ANumeroAppel);
    else
        ADonnees = QByteArray();
}

void TServiceCommunication::DiffuserParametre(TypeCanal ACanal, IInterface* AParametre) {
    if (FThread)
        FThread->DemanderDiffusionParametre(ACanal, AParametre);
    else
        FAbonnes.Pour([&](IAbonneServiceCommunication* a) { a->SurDiffusionParametre(ACanal, AParametre); });
}

void TServiceCommunication::FermerCanal(TypeCanal ACanal, const QString& ARaison) {
    if (FThread)
        FThread->DemanderFermetureCanal(ACanal, ARaison);
}

int32_t TServiceCommunication::NouveauNumeroAppel() {
    if (FDernierNumeroAppel == 2147483647)
        FDernierNumeroAppel = 0;
    return ++FDernierNumeroAppel;
}

void TServiceCommunication::Attendre(IParamAppelSynchroneServiceCommunication* AParam, uint32_t ADelaiMax,
                                     bool AIgnorerFinApplication) {
    bool termine = false;
    AParam->DeclPtrAttenteTerminee(&termine);
    QElapsedTimer debut;
    debut.start();
    QTimer reveil; // ends a wait for messages when the time limit comes
    reveil.setSingleShot(true);
    while (!termine && FThread) {
        if (!AIgnorerFinApplication && ApplicationSeTermine())
            break;
        if (ADelaiMax != 0 && uint64_t(debut.elapsed()) > ADelaiMax)
            break;
        QAbstractEventDispatcher* repartiteur = QAbstractEventDispatcher::instance();
        if (repartiteur && repartiteur->processEvents(QEventLoop::AllEvents))
            continue;
        // Nothing waits: the idle processing, which dispatches the records, then the next message.
        const bool inactif = Inactivite();
        if (termine || !FThread)
            break;
        if (!inactif)
            continue; // an idle service has more to do
        if (ADelaiMax != 0)
            reveil.start(int(qMax<int64_t>(1, int64_t(ADelaiMax) + 1 - debut.elapsed())));
        if (repartiteur)
            repartiteur->processEvents(QEventLoop::WaitForMoreEvents);
    }
    AParam->AttenteTerminee();
}

void TParamAppelSynchroneActivationServiceCommunication::AttenteTerminee() {
    FPtrAttenteTerminee = nullptr;
    if (FErreur)
        throw Exception(FTexteErreur);
}

void TParamAppelSynchroneActivationServiceCommunication::SurDemarrage() {
    if (FActivation && FPtrAttenteTerminee) {
        *FPtrAttenteTerminee = true;
        FPtrAttenteTerminee = nullptr;
    }
}

void TParamAppelSynchroneActivationServiceCommunication::SurErreur(TypeCanal, const QString& AMessage) {
    if (FActivation && FPtrAttenteTerminee && !*FPtrAttenteTerminee) {
        FErreur = true;
        if (!FTexteErreur.isEmpty())
            FTexteErreur += QStringLiteral("\r\n");
        FTexteErreur += AMessage;
    }
}

void TParamAppelSynchroneActivationServiceCommunication::SurArret() {
    if (FPtrAttenteTerminee) {
        *FPtrAttenteTerminee = true;
        FPtrAttenteTerminee = nullptr;
    }
}

} // namespace zv
