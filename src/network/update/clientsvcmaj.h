#pragma once
// The update client: what the rest of the program sees of the update service. It wraps the
// low-level client, decides when to propose a newer version, asks the user (simple messages),
// drives the download and installation through the service, words the failures, and serves the
// service's journals to the event-journal viewer.
//
// User-interface thread only.

#include "network/update/clientbasniveausvcmaj.h"

#include <QtCore/QStringList>

#include <memory>

namespace zv {

class TDocumentXml;

class ISourceJournalEvenements : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{DFF49C21-9B87-4347-9238-F965F93028EA}");
    // ADocument is made empty first, so that a failure leaves it empty.
    virtual void ChargerJournal(const QStringList& ACategories, int32_t AIndiceJournal,
                                std::unique_ptr<TDocumentXml>& ADocument) = 0;
};

class IClientSvcMaj : public virtual ISourceJournalEvenements {
public:
    static constexpr TGUID IID = Guid("{58DA1C67-183D-4814-A268-A8C518F3A919}");
    virtual bool EstConnecte() = 0;
    virtual bool ServiceTelechargementAccessible() = 0;
    virtual TypeParamClientSvcMajV1 GetParametres() = 0;
    virtual void SetParametres(const TypeParamClientSvcMajV1& AParametres) = 0;
    virtual Ref<IInformationApplication> InformationApplication() = 0;
    virtual TypeVersion GetVersionDisponible() = 0;
    virtual void Demarrer() = 0;
    virtual void Connecter() = 0;
    // The manual search: the latest version, or the one recorded.
    virtual void RechercherMiseAJour() = 0;
};

class IClientSvcMajPrincipal : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{CF1DFB7B-D17A-451E-BB46-80A42DF4CCC7}");
    // The check at launch; true when the application is terminating (the service stopped it).
    virtual bool VerifierMiseAJourAuLancement(bool ASilencieux) = 0;
};

class TClientSvcMaj : public TImplemente<TObjetInterfacable, IClientSvcMaj> {
    ZV_CLASSE(TClientSvcMaj, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TClientSvcMaj(IClientBasNiveauSvcMaj* AClientBasNiveau) : TImplemente(true), FClient(AClientBasNiveau) {}

    void ChargerJournal(const QStringList& ACategories, int32_t AIndiceJournal,
                        std::unique_ptr<TDocumentXml>& ADocument) override;
    bool EstConnecte() override { return FClient->EstConnecte(); }
    bool ServiceTelechargementAccessible() override { return FClient->ServiceTelechargementAccessible(); }
    TypeParamClientSvcMajV1 GetParametres() override { return FClient->GetParametres(); }
    void SetParametres(const TypeParamClientSvcMajV1& AParametres) override { FClient->SetParametres(AParametres); }
    Ref<IInformationApplication> InformationApplication() override { return FClient->InformationApplication(); }
    TypeVersion GetVersionDisponible() override { return FClient->GetVersionDisponible(); }
    void Demarrer() override { FClient->Demarrer(); }
    void Connecter() override { FClient->Connecter(); }
    void RechercherMiseAJour() override;

    virtual void VerifierDerniereVersion(bool ASilencieux) = 0;
    virtual void ProposerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool ASilencieux) = 0;

    // Stops the low-level client's communication.
    void Arreter();

protected:
    Ref<IClientBasNiveauSvcMaj> FClient;
};

class TClientSvcMajGraphique : public TClientSvcMaj {
    ZV_CLASSE(TClientSvcMajGraphique, TClientSvcMaj)
public:
    TClientSvcMajGraphique(IClientBasNiveauSvcMaj* AClientBasNiveau, bool AAvertissementMotDePasse,
                           bool AAccepterSilencieusement, bool AConfirmationAvecDelai)
        : TClientSvcMaj(AClientBasNiveau), FAvertissementMotDePasse(AAvertissementMotDePasse),
          FAccepterSilencieusement(AAccepterSilencieusement), FConfirmationAvecDelai(AConfirmationAvecDelai) {}

    void VerifierDerniereVersion(bool ASilencieux) override;
    void ProposerVersion(const TypeVersion& AVersion, bool AConnexionPossible, bool ASilencieux) override;

protected:
    bool Demander(const QString& AQuestion, bool ASilencieux);
    void Informer(const QString& ATexte);
    // Asks, then downloads and installs; every failure shown, none raised.
    void EtapesInstallation(const TypeVersion& AVersion, bool ASilencieux, const QString& ASuiteQuestion);
    // From the download on, without the guard.
    void Installer(const TypeVersion& AVersion, bool ADisponible, bool ASilencieux);
    // Runs AEtapes: a silent abort is ignored, a wrong MIME type shows the page the proxy sent,
    // another failure its message.
    template <class F>
    void Garde(F AEtapes);

private:
    bool FAvertissementMotDePasse;
    bool FAccepterSilencieusement;
    bool FConfirmationAvecDelai;
};

class TClientSvcMajGraphiquePrincipal : public TImplemente<TClientSvcMajGraphique, IClientSvcMajPrincipal> {
    ZV_CLASSE(TClientSvcMajGraphiquePrincipal, TClientSvcMajGraphique)
public:
    using TImplemente::TImplemente;
    bool VerifierMiseAJourAuLancement(bool ASilencieux) override;
};

// The standalone edition's client: the low-level client with the base's rule, the defaults of the
// edition and the store of "config.xcfg", asking before a stop; registered under IClientSvcMaj and
// IClientSvcMajPrincipal in the dictionary of extensions. Not started: the launch calls Demarrer.
Ref<IClientSvcMajPrincipal> RecenserClientSvcMajMonoposte(IInformationApplication* AInformationApplication,
                                                          IPersistanceParametresApplicatif* APersistance);
// Withdraws the registration and stops the client's communication.
void RetirerClientSvcMaj();

} // namespace zv
