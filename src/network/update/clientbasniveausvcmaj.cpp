#include "network/update/clientbasniveausvcmaj.h"

#include "application/settings/persistanceparametresapplicatif.h"
#include "foundation/errors/exception.h"
#include "foundation/process/lignedecommande.h"
#include "foundation/process/servicesapplication.h"
#include "foundation/xml/documentxml.h"
#include "network/channel/finapplication.h"
#include "network/channel/reglagescanal.h"
#include "proxies/serviceinvocable.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

#include <unistd.h>

namespace zv {

namespace clientbasniveausvcmaj {

Ref<IInterfaceUtilisateurSvcMaj>& Interface() {
    static Ref<IInterfaceUtilisateurSvcMaj> i;
    return i;
}

} // namespace clientbasniveausvcmaj

void DefinirInterfaceUtilisateurSvcMaj(IInterfaceUtilisateurSvcMaj* AInterface) {
    clientbasniveausvcmaj::Interface() = Ref<IInterfaceUtilisateurSvcMaj>(AInterface);
}

Ref<IInterfaceUtilisateurSvcMaj> InterfaceUtilisateurSvcMaj() { return clientbasniveausvcmaj::Interface(); }

// Companions -----------------------------------------------------------------------------------

class TAbonneSvcMaj : public TImplemente<TObjetInterfacable, IAbonneInterlocuteurServiceCommunication> {
    ZV_CLASSE(TAbonneSvcMaj, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TAbonneSvcMaj(TClientBasNiveauSvcMaj* AClient) : TImplemente(true), FClient(AClient) {}
    void SurConnexion(IInterlocuteur* AInterlocuteur) override {
        if (FClient && AInterlocuteur->GetListeProxies())
            FClient->FServeur = AInterlocuteur->GetListeProxies()->GetService<IServiceServeurSvcMaj>();
    }
    void SurDeconnexion(IInterlocuteur*) override {
        if (!FClient)
            return;
        FClient->FConnecte = false;
        FClient->FServeur = nullptr;
    }
    void SurTrace(const QString&) override {}
    void SurErreur(IInterlocuteur*, const QString&) override {}
    void SurDebutAttenteAppelSynchrone(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) override {
        if (FClient && FClient->FPatience)
            FClient->FPatience->DebutAttente(AInterlocuteur, ANumeroAppel);
    }
    void SurFinAttenteAppelSynchrone(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) override {
        if (FClient && FClient->FPatience)
            FClient->FPatience->FinAttente(AInterlocuteur, ANumeroAppel);
    }
    TClientBasNiveauSvcMaj* FClient; // not counted
};

// The connection wait: ends on the service's readiness or when the communication stops.
class TParamAppelSynchroneAttenteSvcMaj : public TImplemente<TObjetInterfacable, IParamAppelSynchroneServiceCommunication> {
    ZV_CLASSE(TParamAppelSynchroneAttenteSvcMaj, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TParamAppelSynchroneAttenteSvcMaj(TClientBasNiveauSvcMaj* AClient) : TImplemente(true), FClient(AClient) {}
    void SurDemarrage() override {}
    void SurOuvertureCanal(TypeCanal) override {}
    void SurFermetureCanal(TypeCanal) override {}
    void SurEnvoiDonnees(TypeCanal, int32_t) override {}
    void SurReceptionDonnees(TypeCanal, QByteArray&) override {}
    void SurDiffusionParametre(TypeCanal, IInterface*) override {}
    void SurTrace(const QString&) override {}
    void SurErreur(TypeCanal, const QString&) override {}
    void DeclPtrAttenteTerminee(bool* APtr) override { FClient->FPtrAttente = APtr; }
    void AttenteTerminee() override { FClient->FPtrAttente = nullptr; }
    void SurArret() override {
        if (FClient->FPtrAttente) {
            *FClient->FPtrAttente = true;
            FClient->FPtrAttente = nullptr;
        }
    }
    TClientBasNiveauSvcMaj* FClient; // not counted
};

class TNotifClientSvcMaj : public TImplemente<TServiceInvocable, INotifClientSvcMaj> {
    ZV_CLASSE(TNotifClientSvcMaj, TServiceInvocable)
public:
    TNotifClientSvcMaj(TListeProxiesServicesInvocables* AListe, TClientBasNiveauSvcMaj* AClient)
        : TImplemente(AListe), FClient(AClient) {}
    void PretAServir() override { FClient->SurPretAServir(); }
    void NouvelleVersionDisponible(const TypeVersionSvcMaj& AVersion) override {
        FClient->NouvelleVersionNotifiee(VersionDeSvcMaj(AVersion));
    }
    void ProgressionTelechargement(int32_t ATelecharge, int32_t ATailleTotale) override {
        FClient->ProgressionNotifiee(ATelecharge, ATailleTotale);
    }

protected:
    void RecenserProxies() override {
        RecenserProxyGenerique(InfoServiceSousCleAmorce(InfoServiceInvocable<INotifClientSvcMaj>()).get(),
                               TypesDeClientServicesClientSvcMaj);
    }

private:
    TClientBasNiveauSvcMaj* FClient; // not counted: the client empties the list before it goes
};

class TServiceClientSvcMaj : public TImplemente<TServiceInvocable, IServiceClientSvcMaj> {
    ZV_CLASSE(TServiceClientSvcMaj, TServiceInvocable)
public:
    TServiceClientSvcMaj(TListeProxiesServicesInvocables* AListe, TClientBasNiveauSvcMaj* AClient)
        : TImplemente(AListe), FClient(AClient) {}
    TypeInfoMajSvcMaj GetInfoMaj() override { return FClient->GetInfoMaj(); }
    bool ArretPossiblePourMaj(QString& ARaisonRefus) override { return FClient->ArretPossiblePourMaj(ARaisonRefus); }
    void ArretPourMaj(bool& ARelancer) override { FClient->SurArretPourMaj(ARelancer); }

protected:
    void RecenserProxies() override {
        RecenserProxyGenerique(InfoServiceSousCleAmorce(InfoServiceInvocable<IServiceClientSvcMaj>()).get(),
                               TypesDeClientServicesClientSvcMaj);
    }

private:
    TClientBasNiveauSvcMaj* FClient; // not counted
};

// Restarts the link, at most once every 30 seconds of idle time.
class TServiceReconnexionServeurSvcMaj : public TServiceMaravelNonReentrant {
    ZV_CLASSE(TServiceReconnexionServeurSvcMaj, TServiceMaravelNonReentrant)
public:
    explicit TServiceReconnexionServeurSvcMaj(IInterlocuteurLocalServiceCommunication* AInterlocuteur)
        : TServiceMaravelNonReentrant(true), FInterlocuteur(AInterlocuteur),
          FTick(TGestionAttenteMaxInterlocuteurServiceCommunication::TickCount()) {}
    bool Invoquer() override {
        const uint32_t maintenant = TGestionAttenteMaxInterlocuteurServiceCommunication::TickCount();
        if (maintenant - FTick > 30000) {
            FTick = maintenant;
            FInterlocuteur->ActiverSansAttendre();
        }
        return true;
    }

private:
    Ref<IInterlocuteurLocalServiceCommunication> FInterlocuteur;
    uint32_t FTick;
};

// Client ---------------------------------------------------------------------------------------

TypeParamClientSvcMajV1 ParametresDefautClientSvcMajMonoposte() {
    TypeParamClientSvcMajV1 p;
    p.OptionsMaj = {TypeOptionSvcMaj::osmMajAutomatique, TypeOptionSvcMaj::osmDerniereVersion};
    p.HeureMaj = 0;
    p.MajDemarrage = true;
    return p;
}

QString TClientBasNiveauSvcMaj::NomComposant(TypeGenreApplicationMaravel AGenre) {
    static const char* const noms[] = {"monoposte", "client", "serveur", "relais", "net", "controleur", "serviceweb"};
    const auto i = size_t(AGenre);
    return i < std::size(noms) ? QString::fromLatin1(noms[i]) : QString();
}

QString TClientBasNiveauSvcMaj::CodeProduit(TypeProduitMaravel AProduit) {
    switch (AProduit) {
    case TypeProduitMaravel::PMV_VORNIK:
        return QStringLiteral("VRN");
    case TypeProduitMaravel::PMV_QRX:
        return QStringLiteral("QRX");
    case TypeProduitMaravel::PMV_TIROSCO:
        return QStringLiteral("TRS");
    case TypeProduitMaravel::PMV_ZV:
        return QStringLiteral("ZVN");
    default:
        return QString();
    }
}

TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj(IInformationApplication* AInformationApplication,
                                               IGestionAttenteMaxInterlocuteurServiceCommunication* APatience,
                                               const TypeParamClientSvcMajV1& AParametresDefaut,
                                               IPersistanceParametresApplicatif* APersistance)
    : TImplemente(true), FPatience(APatience), FInformationApplication(AInformationApplication), FPersistance(APersistance) {
    ChargerParametres(AParametresDefaut);
    FIdProcessus = uint32_t(getpid());
    FLanceParMiseAJour = TLigneDeCommande::ParametrePresent(QStringLiteral("maj"))
                         || TLigneDeCommande::ParametrePresent(QStringLiteral("testmaj"));
    RemplirInfoMaj();
    FInterlocuteur = CreerInterlocuteurLocalServiceCommunication(
        0, Creer<TPointDAttacheClientTubeNomme>(TReglagesCanal::CheminTubeSvcMaj()).get(), 32);
    FAbonneInterlocuteur = Ref<IAbonneInterlocuteurServiceCommunication>(Creer<TAbonneSvcMaj>(this).get());
    FInterlocuteur->GetAbonnes().Abonner(FAbonneInterlocuteur.get());
    CreerService<TNotifClientSvcMaj>(FInterlocuteur->GetListeProxies(), this);
    CreerService<TServiceClientSvcMaj>(FInterlocuteur->GetListeProxies(), this);
}

TClientBasNiveauSvcMaj::~TClientBasNiveauSvcMaj() { Arreter(); }

void TClientBasNiveauSvcMaj::Arreter() {
    if (FServiceReconnexion) {
        TServicesApplication::Enlever(FServiceReconnexion.get());
        FServiceReconnexion = nullptr;
    }
    if (!FInterlocuteur)
        return;
    try {
        FInterlocuteur->SetActif(false);
    } catch (const Exception&) {
        // stopping reports nothing
    }
    FInterlocuteur->GetAbonnes().Desabonner(FAbonneInterlocuteur.get());
    static_cast<TAbonneSvcMaj*>(FAbonneInterlocuteur.get())->FClient = nullptr;
    // The services point to this client: they go with the list's entries.
    FInterlocuteur->GetListeProxies()->Vider();
    FInterlocuteur = nullptr;
    FConnecte = false;
    FServeur = nullptr;
}

Ref<IInformationApplication> TClientBasNiveauSvcMaj::InformationApplication() { return FInformationApplication; }

void TClientBasNiveauSvcMaj::ChargerParametres(const TypeParamClientSvcMajV1& ADefaut) {
    FParametres = ADefaut;
    try {
        if (LireParamClientSvcMaj(FParametres, FPersistance->Racine()))
            return;
    } catch (const EConvertError&) {
        // A value that does not convert: the defaults, written over it.
        FParametres = ADefaut;
    }
    SauverParametres();
}

void TClientBasNiveauSvcMaj::SauverParametres() {
    EcrireParamClientSvcMaj(FParametres, FPersistance->Racine());
    FPersistance->Sauvegarder();
}

void TClientBasNiveauSvcMaj::RemplirInfoMaj() {
    FInfoMaj.IdProcessus = FIdProcessus;
    FInfoMaj.NomProduit = CodeProduit(FInformationApplication->GetProduit());
    FInfoMaj.NomComposant = NomComposant(FInformationApplication->GetGenre());
    FInfoMaj.PaysDistrib = FInformationApplication->GetCodeLangue();
    FInformationApplication->FormaterVersion(4, KVersionAvecEdition, FInfoMaj.NomCommercial);
    FInfoMaj.NomExecutable = QCoreApplication::applicationFilePath();
    FInfoMaj.LigneDeCommande = QCoreApplication::arguments().join(QLatin1Char(' '));
    FInfoMaj.CheminDemarrage = QDir::currentPath();
    FInfoMaj.NomServiceNT = QString();
    TypeVersion version;
    FInformationApplication->GetVersion(version);
    FInfoMaj.SetVersion(version);
    CalculerOptionsEffectives();
}

bool TClientBasNiveauSvcMaj::CalculerOptionsEffectives() {
    TypeOptionsSvcMaj options;
    int32_t heure = 0;
    if (FParametres.OptionsMaj.Contient(TypeOptionSvcMaj::osmMajAutomatique)) {
        options = {TypeOptionSvcMaj::osmMajAutomatique, TypeOptionSvcMaj::osmMajHeureFixe,
                   TypeOptionSvcMaj::osmDerniereVersion};
        heure = FParametres.HeureMaj;
    }
    const bool change = !(options == FInfoMaj.OptionsMaj) || heure != FInfoMaj.HeureMaj;
    FInfoMaj.OptionsMaj = options;
    FInfoMaj.HeureMaj = heure;
    return change;
}

void TClientBasNiveauSvcMaj::SetParametres(const TypeParamClientSvcMajV1& AParametres) {
    FParametres = AParametres;
    SauverParametres();
    if (CalculerOptionsEffectives() && FConnecte && FServeur)
        FServeur->ChangerOptionsMaj(FIdProcessus, FInfoMaj.OptionsMaj, FInfoMaj.HeureMaj);
}

void TClientBasNiveauSvcMaj::VerifierConnexion() {
    if (!FConnecte || !FServeur)
        throw EAbort(QStringLiteral("La connexion avec le service de mise à jour n'est pas établie."));
}

void TClientBasNiveauSvcMaj::ChercherDerniereVersion(bool AForcerInterrogation, TypeVersion& AVersion) {
    VerifierConnexion();
    TypeVersionSvcMaj v;
    FServeur->ChercherDerniereVersionEx(FIdProcessus, AForcerInterrogation, v);
    AVersion = VersionDeSvcMaj(v);
}

bool TClientBasNiveauSvcMaj::VersionDisponible(const TypeVersion& AVersion) {
    VerifierConnexion();
    return FServeur->VersionDisponible(FIdProcessus, VersionSvcMaj(AVersion));
}

void TClientBasNiveauSvcMaj::TelechargerVersion(const TypeVersion& AVersion) {
    VerifierConnexion();
    FServeur->TelechargerVersion(FIdProcessus, VersionSvcMaj(AVersion));
}

int32_t TClientBasNiveauSvcMaj::NombreAutresClientsDeMemeExecutable() {
    VerifierConnexion();
    return FServeur->NombreAutresClientsDeMemeExecutable(FIdProcessus);
}

void TClientBasNiveauSvcMaj::InstallerVersion(const TypeVersion& AVersion) {
    VerifierConnexion();
    FServeur->InstallerVersion(FIdProcessus, VersionSvcMaj(AVersion));
}

bool TClientBasNiveauSvcMaj::ServiceTelechargementAccessible() {
    VerifierConnexion();
    return FServeur->ServiceTelechargementAccessible();
}

bool TClientBasNiveauSvcMaj::DroitDEcrireDans(const QString& ACheminUnc) {
    VerifierConnexion();
    return FServeur->DroitDEcrireDans(ACheminUnc);
}

QString TClientBasNiveauSvcMaj::GetJournal(const QStringList& ACategories, int32_t AIndiceJournal) {
    VerifierConnexion();
    return FServeur->GetJournal(std::span<const QString>(ACategories.constData(), size_t(ACategories.size())),
                                AIndiceJournal);
}

bool TClientBasNiveauSvcMaj::InstallerVersionAEchoue(const TypeVersion& AVersion, int32_t AIntervalle) {
    VerifierConnexion();
    return FServeur->InstallerVersionAEchoue(FIdProcessus, VersionSvcMaj(AVersion), AIntervalle);
}

void TClientBasNiveauSvcMaj::ValiderParametresWinhttp() {
    if (FConnecte && FServeur)
        FServeur->ValiderParametresWinhttp();
}

void TClientBasNiveauSvcMaj::Demarrer() {
    if (!FServiceReconnexion) {
        FServiceReconnexion = Ref<IServiceMaravel>(Creer<TServiceReconnexionServeurSvcMaj>(FInterlocuteur.get()).get());
        TServicesApplication::Ajouter(FServiceReconnexion.get(), TypeDeclenchementServiceMaravel::dsiIdle,
                                      TypePrioriteServiceMaravel::psiIndifferent, true);
    }
    Connecter();
}

void TClientBasNiveauSvcMaj::Connecter() {
    if (FConnecte || !FInterlocuteur)
        return;
    Ref<IParamAppelSynchroneServiceCommunication> param(Creer<TParamAppelSynchroneAttenteSvcMaj>(this));
    FInterlocuteur->AbonnerServiceCommunication(param.get());
    try {
        FInterlocuteur->ActiverSansAttendre();
        FInterlocuteur->Attendre(param.get(), 3000, false);
    } catch (...) {
        FInterlocuteur->DesabonnerServiceCommunication(param.get());
        throw;
    }
    FInterlocuteur->DesabonnerServiceCommunication(param.get());
}

void TClientBasNiveauSvcMaj::SurPretAServir() {
    FConnecte = true;
    if (FPtrAttente) {
        *FPtrAttente = true;
        FPtrAttente = nullptr;
    }
}

TypeInfoMajSvcMaj TClientBasNiveauSvcMaj::GetInfoMaj() {
    CalculerOptionsEffectives();
    return FInfoMaj;
}

bool TClientBasNiveauSvcMaj::ArretPossiblePourMaj(QString& ARaisonRefus) {
    ARaisonRefus.clear();
    return ArretPossiblePourMajClient(ARaisonRefus);
}

bool TClientBasNiveauSvcMaj::ArretPossiblePourMajClient(QString& ARaisonRefus) { return ArretSansPerte(ARaisonRefus); }

bool TClientBasNiveauSvcMaj::ArretSansPerte(QString&) { return true; }

void TClientBasNiveauSvcMaj::SurArretPourMaj(bool& ARelancer) {
    // What was true when the stop was accepted may have changed since: nothing unsaved is lost.
    QString raison;
    if (!ArretSansPerte(raison))
        throw Exception(raison);
    ARelancer = !FLanceParMiseAJour;
    FConnecte = false;
    DemanderFinApplication();
    FAbonnes.Pour([](IAbonneClientBasNiveauSvcMaj* a) { a->SurArretPourMaj(); });
}

// Graphical clients ----------------------------------------------------------------------------

TClientBasNiveauSvcMajGraphique::TClientBasNiveauSvcMajGraphique(IInformationApplication* AInformationApplication,
                                                                 bool AAvecConfirmation,
                                                                 const TypeParamClientSvcMajV1& AParametresDefaut,
                                                                 IPersistanceParametresApplicatif* APersistance)
    : TClientBasNiveauSvcMaj(AInformationApplication, Creer<TPatienceInterlocuteurServiceCommunication>(true).get(),
                             AParametresDefaut, APersistance),
      FAvecConfirmation(AAvecConfirmation) {}

bool TClientBasNiveauSvcMajGraphique::ArretSansPerte(QString& ARaisonRefus) {
    const Ref<IInterfaceUtilisateurSvcMaj> ui = InterfaceUtilisateurSvcMaj();
    if (ui && ui->EstEnSaisie()) {
        ARaisonRefus = QStringLiteral("Une saisie est en cours.");
        return false;
    }
    return true;
}

bool TClientBasNiveauSvcMajGraphique::ArretPossiblePourMajClient(QString& ARaisonRefus) {
    if (!ArretSansPerte(ARaisonRefus))
        return false;
    const Ref<IInterfaceUtilisateurSvcMaj> ui = InterfaceUtilisateurSvcMaj();
    if (FAvecConfirmation && ui
        && ui->ConfirmerAvecDelai(
               QStringLiteral("Le service de mise à jour demande l'arrêt de l'application pour installer une version plus "
                              "récente. Cliquez sur \"Annuler\" si vous souhaitez annuler cette installation."),
               5000)
               == 5) {
        ARaisonRefus = QStringLiteral("L'installation a été annulée par l'utilisateur.");
        return false;
    }
    return true;
}

bool TClientBasNiveauSvcMajGraphiqueAvecBase::ArretSansPerte(QString& ARaisonRefus) {
    const Ref<IInterfaceUtilisateurSvcMaj> ui = InterfaceUtilisateurSvcMaj();
    if (ui && ui->BaseOuverteModifiee()) {
        ARaisonRefus = QStringLiteral("La base a été modidiée et doit être enregistrée.");
        return false;
    }
    return TClientBasNiveauSvcMajGraphique::ArretSansPerte(ARaisonRefus);
}

} // namespace zv
