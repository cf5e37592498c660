#include "application/chain/applicationmaravel.h"

#include "application/chain/erreurservice.h"
#include "application/identity/dossiersprogramme.h"
#include "application/settings/persistanceparametresapplicatif.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/process/informationapplication.h"
#include "foundation/process/messagesimple.h"
#include "foundation/process/servicesapplication.h"
#include "platform/arretparsignal.h"
#include "platform/dossierssysteme.h"

#include <QtCore/QAbstractEventDispatcher>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <exception>
#include <utility>

namespace zv {

namespace applicationmaravel {

TApplicationMaravelVcl* GInstance = nullptr;

// Creates the folder owner-only when missing; whether it exists afterwards.
bool CreerDossierPrive(const QString& AChemin) {
    if (QFileInfo(AChemin).isDir())
        return true;
    if (!QDir().mkdir(AChemin))
        return QFileInfo(AChemin).isDir();
    QFile::setPermissions(AChemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

} // namespace applicationmaravel

// --- TApplicationMaravel ---

TApplicationMaravel::TApplicationMaravel(IInformationApplication* AInformationApplication,
                                         IContexteExecution* AContexteExecution)
    : FNom(QFileInfo(FichierExecutable()).completeBaseName()),
      FMulticastEventsManager(std::make_unique<TGestionnaireInvocateursMultiples>()) {
    if (!AInformationApplication)
        return;
    TSingletonDictionnaireExtensions::AjouterExtension(IInformationApplication::IID, AInformationApplication);
    if (AContexteExecution)
        TSingletonDictionnaireExtensions::AjouterExtension(IContexteExecution::IID, AContexteExecution);
    const Ref<IDossierSpecial> dossiers = Creer<TDossierSpecial>(AInformationApplication, AContexteExecution);
    TSingletonDictionnaireExtensions::AjouterExtension(IDossierSpecial::IID, dossiers.get());
}

TApplicationMaravel::~TApplicationMaravel() = default;

void TApplicationMaravel::Execute() {
    std::exception_ptr autre;
    bool initialise = false;
    try {
        Initialize();
        initialise = true;
    } catch (const Exception& e) {
        SurErreurInitialisation(e.ClassType(), e.Message());
    } catch (...) {
        autre = std::current_exception();
    }
    if (initialise) {
        try {
            Run();
        } catch (const Exception& e) {
            SurErreurExecution(e.ClassType(), e.Message());
        } catch (...) {
            autre = std::current_exception();
        }
    }
    try {
        Finalize();
    } catch (const Exception& e) {
        SurErreurFinalisation(e.ClassType(), e.Message());
    }
    if (autre)
        std::rethrow_exception(autre);
}

void TApplicationMaravel::Initialize() {
    ++FCompteurInitialisations;
    const Ref<IListePersistanceParametresApplicatif> liste = Creer<TListePersistanceParametresApplicatif>();
    TSingletonDictionnaireExtensions::AjouterExtension(IListePersistanceParametresApplicatif::IID, liste.get());
}

void TApplicationMaravel::Finalize() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IListePersistanceParametresApplicatif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDossierSpecial::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IContexteExecution::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    if (FCompteurInitialisations-- == 1) {
        TNotifFermetureApplication appel;
        FMulticastEventsManager->GetInvocateur<TNotifFermetureApplication>()->GetInvocateur(appel);
        appel(this);
    }
}

QString TApplicationMaravel::RepertoireUserTemp() const {
    QString chemin = DossierTemporairePrive();
    if (chemin.isEmpty())
        return {};
    chemin += QStringLiteral("/Maravel");
    applicationmaravel::CreerDossierPrive(chemin);
    TypeVersion version;
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::TryGet(information))
        information->GetVersion(version);
    const int premier = version.Numeros.empty() ? 0 : version.Numeros.front();
    chemin += QLatin1Char('/') + FNom + QLatin1Char('-') + QString::number(premier) + QLatin1Char('-') + ClassName();
    applicationmaravel::CreerDossierPrive(chemin);
    return chemin + QLatin1Char('/');
}

// --- TApplicationMaravelVcl ---

// What ties the application object to Qt's loop.
class TApplicationMaravelVcl::TBoucle {
public:
    explicit TBoucle(TApplicationMaravelVcl* AApplication)
        : FArret([AApplication](int) { AApplication->Terminer(); }) {
        FIdle.setSingleShot(true);
        FIdle.setInterval(0);
        // The timer only keeps the dispatcher from waiting: the next pass runs when it is about
        // to wait again.
        QObject::connect(&FIdle, &QTimer::timeout, &FContexte, [] {});
        if (QAbstractEventDispatcher* dispatcher = QThread::currentThread()->eventDispatcher())
            QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &FContexte,
                             [AApplication] { AApplication->SurAttente(); });
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &FContexte, [AApplication] {
            try {
                AApplication->AvantTerminerApplication();
            } catch (const std::exception& e) {
                TraiterExceptionEvenement(e);
            }
            AApplication->FTermine = true;
        });
    }

    QObject FContexte;
    QTimer FIdle;
    TArretParSignal FArret;
};

TApplicationMaravelVcl::TApplicationMaravelVcl(IInformationApplication* AInformationApplication,
                                               IContexteExecution* AContexteExecution)
    : TApplicationMaravel(AInformationApplication, AContexteExecution) {}

TApplicationMaravelVcl::~TApplicationMaravelVcl() {
    if (applicationmaravel::GInstance == this)
        applicationmaravel::GInstance = nullptr;
}

void TApplicationMaravelVcl::DeclarerInstance() {
    if (!applicationmaravel::GInstance)
        applicationmaravel::GInstance = this;
}

void TApplicationMaravelVcl::SurErreurInitialisation(const TClasse&, const QString& AMessage) {
    if (!AMessage.isEmpty())
        MessageSimpleAvecTitre(AMessage, QString());
}

void TApplicationMaravelVcl::SurErreurExecution(const TClasse&, const QString& AMessage) {
    if (!AMessage.isEmpty())
        MessageSimpleAvecTitre(AMessage, QString());
}

void TApplicationMaravelVcl::Initialize() {
    TApplicationMaravel::Initialize();
    if (FCompteurInitialisations == 1 && QCoreApplication::instance())
        FBoucle = std::make_unique<TBoucle>(this);
}

void TApplicationMaravelVcl::Finalize() {
    if (FCompteurInitialisations == 1)
        FBoucle.reset();
    TApplicationMaravel::Finalize();
}

void TApplicationMaravelVcl::Run() {
    try {
        bool lance = true;
        try {
            LancerApplication();
        } catch (const EAbort&) {
            Terminer();
            lance = false;
        } catch (const Exception& e) {
            if (!e.Message().isEmpty())
                MessageSimpleInformation(e.Message());
            Terminer();
            lance = false;
        }
        if (lance) {
            FEnCours = true;
            try {
                if (!FTermine && FBoucle) {
                    FNiveauBoucle = QThread::currentThread()->loopLevel() + 1;
                    QCoreApplication::exec();
                    FNiveauBoucle = -1;
                }
                TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiBouclePrincApp);
            } catch (...) {
                FEnCours = false;
                throw;
            }
            FEnCours = false;
        }
    } catch (...) {
        TerminerApplication();
        throw;
    }
    TerminerApplication();
}

void TApplicationMaravelVcl::AfficherMessage(const QString&, const QString& AMessage) {
    MessageSimpleAvecTitre(AMessage, QString());
}

void TApplicationMaravelVcl::TerminerApplication() {
    TServicesApplication::Arreter();
}

void TApplicationMaravelVcl::TraiterExceptionBoucle(const Exception& AException) {
    if (!AException.InheritsFrom(EAbort::Classe()))
        AfficherMessage(QString(), AException.Message());
}

void TApplicationMaravelVcl::Terminer() {
    FTermine = true;
    // Only the loop's own: asked outside it, Qt's quit would also end at once every later loop,
    // the modal windows of the stop work included.
    if (FNiveauBoucle >= 0)
        QCoreApplication::exit(0);
}

void TApplicationMaravelVcl::SurAttente() {
    const auto garde = [this](auto AAction) {
        try {
            AAction();
        } catch (const Exception& e) {
            TraiterExceptionBoucle(e);
        } catch (const std::exception& e) {
            TraiterExceptionEvenement(e);
        }
    };
    if (FEnCours && !FTermine && QThread::currentThread()->loopLevel() == FNiveauBoucle)
        garde([] { TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiBouclePrincApp); });
    if (!FOnIdleActif)
        return;
    bool fini = true;
    garde([&fini] { fini = TServicesApplication::Invoquer(TypeDeclenchementServiceMaravel::dsiIdle); });
    if (!fini && FBoucle)
        FBoucle->FIdle.start();
}

// --- TApplicationDBMaravel ---

TApplicationDBMaravel::TApplicationDBMaravel(IInformationApplication* AInformationApplication,
                                             IContexteExecution* AContexteExecution)
    : TApplicationMaravelVcl(AInformationApplication, AContexteExecution) {
    TEvenementErreurService::Invocateur()->Ajouter(Lier<&TApplicationDBMaravel::SurErreurService>(this));
}

TApplicationDBMaravel::~TApplicationDBMaravel() {
    TEvenementErreurService::Invocateur()->Enlever(Lier<&TApplicationDBMaravel::SurErreurService>(this));
}

// ---

TApplicationMaravelVcl* InstanceApplicationOuNul() {
    return applicationmaravel::GInstance;
}

TApplicationMaravelVcl* InstanceApplication() {
    if (!applicationmaravel::GInstance)
        Exception(QStringLiteral("Maravel : Application non initialisée")).Raise();
    return applicationmaravel::GInstance;
}

namespace applicationmaravel {
TGestionnaireExceptionEvenement GGestionnaireExceptionEvenement = nullptr;
} // namespace applicationmaravel

TGestionnaireExceptionEvenement InstallerGestionnaireExceptionEvenement(TGestionnaireExceptionEvenement AGestionnaire) {
    return std::exchange(applicationmaravel::GGestionnaireExceptionEvenement, AGestionnaire);
}

void TraiterExceptionEvenement(const std::exception& AException) {
    if (const TGestionnaireExceptionEvenement gestionnaire = applicationmaravel::GGestionnaireExceptionEvenement)
        gestionnaire(AException);
    else
        AfficherExceptionEvenement(AException);
}

void AfficherExceptionEvenement(const std::exception& AException) {
    const auto* exception = dynamic_cast<const Exception*>(&AException);
    if (TApplicationMaravelVcl* application = applicationmaravel::GInstance) {
        if (exception)
            application->TraiterExceptionBoucle(*exception);
        else
            application->TraiterExceptionBoucle(Exception(QString::fromUtf8(AException.what())));
    } else {
        qWarning("%s", exception ? qPrintable(exception->Message()) : AException.what());
    }
}

} // namespace zv
