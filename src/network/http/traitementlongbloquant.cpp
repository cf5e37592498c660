#include "network/http/traitementlongbloquant.h"

#include "network/http/clienthttp.h"
#include "network/http/urldecomposee.h"

namespace zv {

TThreadTraitementLongBloquant::~TThreadTraitementLongBloquant() { AttendreFin(); }

void TThreadTraitementLongBloquant::AttendreFin() {
    if (FThread.joinable() && FThread.get_id() != std::this_thread::get_id())
        FThread.join();
}

void TThreadTraitementLongBloquant::Demarrer() {
    FThread = std::thread([this] { Execute(); });
}

void TThreadTraitementLongBloquant::Execute() {
    try {
        ExecuterTraitement();
    } catch (const Exception& e) {
        FExceptionARedeclencher = e.Clone();
    } catch (const std::exception& e) {
        FExceptionARedeclencher = std::make_unique<Exception>(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        FExceptionARedeclencher = std::make_unique<Exception>(QStringLiteral("Exception inconnue"));
    }
    FTermine.store(true, std::memory_order_release);
}

TThreadRequeteHttp::TThreadRequeteHttp(const QString& AUrl, const QByteArray& ARequete, const QString& AEntetes,
                                       const QString& AMethode)
    : FUrl(AUrl), FMethode(AMethode), FEntetes(AEntetes), FRequete(ARequete) {
    Demarrer();
}

TThreadRequeteHttp::~TThreadRequeteHttp() { AttendreFin(); }

void TThreadRequeteHttp::ExecuterTraitement() {
    TypeUrlDecomposee url;
    url.SetUrlComplete(FUrl);
    TClientHttp client(nullptr, url.NomServeur, url.PortTcp);
    TRequeteHttp requete(&client, FMethode, url.ParamUrl + url.ExtraInfo, url.Https, false, QStringLiteral("HTTP/1.1"));
    requete.Executer(FRequete, FEntetes, true);
    FReponse = requete.Reponse();
    FTypeMimeReponse = requete.TypeMimeReponse();
    if (requete.StatutReponse() != u"200")
        Exception(requete.StrStatutReponse()).Raise();
}

TServiceTraitementLongBloquantThreadSecondaire::~TServiceTraitementLongBloquantThreadSecondaire() {
    if (FThread)
        FThread->AttendreFin();
}

void TServiceTraitementLongBloquantThreadSecondaire::Demarrer() {
    TServicesApplication::Ajouter(this, TypeDeclenchementServiceMaravel::dsiIdle,
                                  TypePrioriteServiceMaravel::psiIndifferent, true);
}

void TServiceTraitementLongBloquantThreadSecondaire::SetServiceActif(bool AActif) {
    if (AActif || !FThread)
        return;
    FThread->AttendreFin();
    FThread->PrendreException().reset();
    FThread.reset();
}

bool TServiceTraitementLongBloquantThreadSecondaire::Invoquer() {
    if (!FThread || !FThread->Termine())
        return true;
    // The application services may hold the last reference.
    const Ref<IServiceMaravel> garde(this);
    TServicesApplication::Enlever(this);
    FThread->AttendreFin();
    struct TLiberation {
        std::unique_ptr<TThreadTraitementLongBloquant>& Thread;
        ~TLiberation() { Thread.reset(); }
    } liberation{FThread};
    TerminerTraitement();
    return true;
}

bool TServiceTraitementLongBloquantThreadSecondaire::Entrer() {
    if (FEntrees != 0)
        return false;
    FEntrees = 1;
    return true;
}

void TServiceRequeteHttpThreadSecondaire::DemarrerRequete(const QString& AUrl, const QByteArray& ACorps) {
    FThread = std::make_unique<TThreadRequeteHttp>(
        AUrl, ACorps, QStringLiteral("Content-Type: application/xml; charset=\"utf-8\""), QStringLiteral("POST"));
    Demarrer();
}

void TServiceRequeteHttpThreadSecondaire::TerminerTraitement() {
    auto* thread = static_cast<TThreadRequeteHttp*>(FThread.get());
    TraiterReponse(thread->Reponse(), thread->TypeMimeReponse(), thread->PrendreException());
}

} // namespace zv
