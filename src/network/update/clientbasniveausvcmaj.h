#pragma once
// The program's end of the channel to the update service: keeps the update settings in the
// settings file, describes the running program to the service, connects over the service's
// socket and reconnects when the link drops, forwards the program's requests, and answers the
// service's (ready, information, may the program stop, stop now).
//
// Made with Creer, then started with Demarrer: the service may call back during the connection
// wait, and only a constructed object answers with its own class's rules. Arreter, before the
// last reference goes, stops the communication.
//
// User-interface thread only.

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/informationapplication.h"
#include "network/channel/interlocuteurservicecommunication.h"
#include "network/channel/patienceinterlocuteur.h"
#include "network/update/protocolesvcmaj.h"

#include <QtCore/QStringList>

namespace zv {

class IInformationApplication;
class IPersistanceParametresApplicatif;
class IServiceMaravel;

class IAbonneClientBasNiveauSvcMaj : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{87AE5C1E-082B-4FB0-B295-C196F794376D}");
    virtual void SurArretPourMaj() = 0;
};

class IClientBasNiveauSvcMaj : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{04ACE108-3DF2-4D02-9BFC-D3BAC006B3F0}");
    virtual Ref<IInformationApplication> InformationApplication() = 0;
    virtual TypeParamClientSvcMajV1 GetParametres() = 0;
    virtual void SetParametres(const TypeParamClientSvcMajV1& AParametres) = 0;
    virtual bool EstConnecte() = 0;
    virtual bool LanceParMiseAJour() = 0;
    virtual TypeVersion GetVersionDisponible() = 0;
    virtual void SetVersionDisponible(const TypeVersion& AVersion) = 0;
    // The requests below raise the silent abort "La connexion avec le service de mise à jour
    // n'est pas établie." while unconnected.
    virtual void ChercherDerniereVersion(bool AForcerInterrogation, TypeVersion& AVersion) = 0;
    virtual bool VersionDisponible(const TypeVersion& AVersion) = 0;
    virtual void TelechargerVersion(const TypeVersion& AVersion) = 0;
    virtual int32_t NombreAutresClientsDeMemeExecutable() = 0;
    virtual void InstallerVersion(const TypeVersion& AVersion) = 0;
    virtual bool ServiceTelechargementAccessible() = 0;
    virtual bool DroitDEcrireDans(const QString& ACheminUnc) = 0;
    virtual QString GetJournal(const QStringList& ACategories, int32_t AIndiceJournal) = 0;
    virtual bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) = 0;
    // Registers the reconnection service, then connects.
    virtual void Demarrer() = 0;
    // Starts the communication and waits at most 3 seconds for the service's readiness; the
    // client may still be unconnected afterwards.
    virtual void Connecter() = 0;
    virtual void AjouterAbonne(IAbonneClientBasNiveauSvcMaj* AAbonne) = 0;
    virtual void EnleverAbonne(IAbonneClientBasNiveauSvcMaj* AAbonne) = 0;
};

// What the client asks of the screens: whether an in-place entry is in progress, whether the open
// base has unsaved changes, and the confirmation with a countdown (its answer: 5 cancels, 1 the
// countdown ran out). The desktop layer installs it; without one nothing is in progress and the
// stop is accepted.
class IInterfaceUtilisateurSvcMaj : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C46E1B27-95D3-4A80-8F1C-3D7B29E5A061}");
    virtual bool EstEnSaisie() = 0;
    virtual bool BaseOuverteModifiee() = 0;
    virtual int32_t ConfirmerAvecDelai(const QString& ATexte, uint32_t ADelai) = 0;
    // The page a proxy sent instead of a download, in a dialog box.
    virtual void AfficherPageHtml(const QString& ATitre, const QString& AExplication, const QString& AContenu,
                                  const QString& AMessageErreur) = 0;
};

void DefinirInterfaceUtilisateurSvcMaj(IInterfaceUtilisateurSvcMaj* AInterface);
Ref<IInterfaceUtilisateurSvcMaj> InterfaceUtilisateurSvcMaj();

class TClientBasNiveauSvcMaj : public TImplemente<TObjetInterfacable, IClientBasNiveauSvcMaj> {
    ZV_CLASSE(TClientBasNiveauSvcMaj, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Reads the settings (writing the defaults when there are none), describes the program and
    // makes the interlocutor on the service's socket (a setting).
    TClientBasNiveauSvcMaj(IInformationApplication* AInformationApplication,
                           IGestionAttenteMaxInterlocuteurServiceCommunication* APatience,
                           const TypeParamClientSvcMajV1& AParametresDefaut, IPersistanceParametresApplicatif* APersistance);
    ~TClientBasNiveauSvcMaj() override;

    Ref<IInformationApplication> InformationApplication() override;
    TypeParamClientSvcMajV1 GetParametres() override { return FParametres; }
    void SetParametres(const TypeParamClientSvcMajV1& AParametres) override;
    bool EstConnecte() override { return FConnecte; }
    bool LanceParMiseAJour() override { return FLanceParMiseAJour; }
    TypeVersion GetVersionDisponible() override { return FVersionDisponible; }
    void SetVersionDisponible(const TypeVersion& AVersion) override { FVersionDisponible = AVersion; }
    void ChercherDerniereVersion(bool AForcerInterrogation, TypeVersion& AVersion) override;
    bool VersionDisponible(const TypeVersion& AVersion) override;
    void TelechargerVersion(const TypeVersion& AVersion) override;
    int32_t NombreAutresClientsDeMemeExecutable() override;
    void InstallerVersion(const TypeVersion& AVersion) override;
    bool ServiceTelechargementAccessible() override;
    bool DroitDEcrireDans(const QString& ACheminUnc) override;
    QString GetJournal(const QStringList& ACategories, int32_t AIndiceJournal) override;
    bool InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) override;
    void Demarrer() override;
    void Connecter() override;
    void AjouterAbonne(IAbonneClientBasNiveauSvcMaj* AAbonne) override { FAbonnes.Abonner(AAbonne); }
    void EnleverAbonne(IAbonneClientBasNiveauSvcMaj* AAbonne) override { FAbonnes.Desabonner(AAbonne); }

    // Calls the service only when connected (the HTTP settings changed).
    void ValiderParametresWinhttp();
    // Stops the communication and withdraws the reconnection service.
    void Arreter();

    // The service's calls.
    void SurPretAServir();
    TypeInfoMajSvcMaj GetInfoMaj();
    bool ArretPossiblePourMaj(QString& ARaisonRefus);
    void SurArretPourMaj(bool& ARelancer);

    const TypeInfoMajSvcMaj& InfoMaj() const { return FInfoMaj; }
    IInterlocuteurLocalServiceCommunication* Interlocuteur() const { return FInterlocuteur.get(); }

    // The edition names the service knows ("monoposte"...), empty for the others; the product codes.
    static QString NomComposant(TypeGenreApplicationMaravel AGenre);
    static QString CodeProduit(TypeProduitMaravel AProduit);

protected:
    virtual void NouvelleVersionNotifiee(const TypeVersion&) {}
    virtual void ProgressionNotifiee(int32_t, int32_t) {}
    // Whether the program accepts to stop for an installation; the reason of a refusal.
    virtual bool ArretPossiblePourMajClient(QString& ARaisonRefus);
    // What no stop may lose (an entry in progress, unsaved changes), asked again at the stop itself.
    virtual bool ArretSansPerte(QString& ARaisonRefus);

private:
    friend class TAbonneSvcMaj;
    friend class TParamAppelSynchroneAttenteSvcMaj;
    friend class TNotifClientSvcMaj;

    void ChargerParametres(const TypeParamClientSvcMajV1& ADefaut);
    void SauverParametres();
    void RemplirInfoMaj();
    bool CalculerOptionsEffectives();
    void VerifierConnexion();

    TypeParamClientSvcMajV1 FParametres;
    uint32_t FIdProcessus = 0;
    bool FLanceParMiseAJour = false;
    TypeInfoMajSvcMaj FInfoMaj;
    Ref<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
    Ref<IAbonneInterlocuteurServiceCommunication> FAbonneInterlocuteur;
    bool* FPtrAttente = nullptr;
    Ref<IServiceServeurSvcMaj> FServeur;
    bool FConnecte = false;
    TypeVersion FVersionDisponible;
    Ref<IGestionAttenteMaxInterlocuteurServiceCommunication> FPatience;
    Ref<IInformationApplication> FInformationApplication;
    Ref<IPersistanceParametresApplicatif> FPersistance;
    TListeAbonnes<IAbonneClientBasNiveauSvcMaj> FAbonnes;
    Ref<IServiceMaravel> FServiceReconnexion;
};

// Asks the user before a stop; refuses while an entry is in progress.
class TClientBasNiveauSvcMajGraphique : public TClientBasNiveauSvcMaj {
    ZV_CLASSE(TClientBasNiveauSvcMajGraphique, TClientBasNiveauSvcMaj)
public:
    // The patience box of synchronous calls, with interruption.
    TClientBasNiveauSvcMajGraphique(IInformationApplication* AInformationApplication, bool AAvecConfirmation,
                                    const TypeParamClientSvcMajV1& AParametresDefaut,
                                    IPersistanceParametresApplicatif* APersistance);

protected:
    bool ArretPossiblePourMajClient(QString& ARaisonRefus) override;
    bool ArretSansPerte(QString& ARaisonRefus) override;

private:
    bool FAvecConfirmation;
};

// Also refuses while the open base has unsaved changes.
class TClientBasNiveauSvcMajGraphiqueAvecBase : public TClientBasNiveauSvcMajGraphique {
    ZV_CLASSE(TClientBasNiveauSvcMajGraphiqueAvecBase, TClientBasNiveauSvcMajGraphique)
public:
    using TClientBasNiveauSvcMajGraphique::TClientBasNiveauSvcMajGraphique;

protected:
    bool ArretSansPerte(QString& ARaisonRefus) override;
};

// The standalone edition's defaults: automatic update with the latest version, at each start.
TypeParamClientSvcMajV1 ParametresDefautClientSvcMajMonoposte();

} // namespace zv
