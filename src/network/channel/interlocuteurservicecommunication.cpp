#include "network/channel/interlocuteurservicecommunication.h"

#include "foundation/crypto/chiffreuraes128.h"
#include "foundation/errors/exception.h"
#include "network/channel/reglagescanal.h"
#include "proxies/netinvocateurservice.h"
#include "proxies/servicegestionproxies.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace zv {

namespace interlocuteurservicecommunication {

const QString& TexteCanalFerme() {
    static const QString t = QStringLiteral("Le canal de communication a été fermé.");
    return t;
}

const QString& TexteFermetureNegociee() {
    static const QString t = QStringLiteral("Fermeture négociée du canal de communication.");
    return t;
}

uint32_t Lire32(const QByteArray& ADonnees, int APosition) {
    return qFromLittleEndian<uint32_t>(ADonnees.constData() + APosition);
}

// A reply to ANumeroAppel, whole and consistent.
bool EstReponse(const QByteArray& ADonnees, int32_t ANumeroAppel) {
    const int n = TInterlocuteurDistantServiceCommunication::TailleEntete;
    return ADonnees.size() >= n && Lire32(ADonnees, 0) == 3 && int32_t(Lire32(ADonnees, 8)) == ANumeroAppel
           && qsizetype(Lire32(ADonnees, 12)) + n == ADonnees.size() && ADonnees.at(16) == 1;
}

class TDemandeInterruptionAppelSynchrone : public TImplemente<TObjetInterfacable, IDemandeInterruptionAttente> {
    ZV_CLASSE(TDemandeInterruptionAppelSynchrone, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TDemandeInterruptionAppelSynchrone(int32_t ANumeroAppel, const QString& AMessage)
        : TImplemente(true), FNumeroAppel(ANumeroAppel), FMessage(AMessage) {}
    int32_t GetNumeroAppel() override { return FNumeroAppel; }
    QString GetMessage() override { return FMessage; }

private:
    int32_t FNumeroAppel;
    QString FMessage;
};

// The wait of one synchronous call.
class TParamAppelSynchroneInvocationService
    : public TImplemente<TObjetInterfacable, IParamAppelSynchroneServiceCommunication> {
    ZV_CLASSE(TParamAppelSynchroneInvocationService, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TParamAppelSynchroneInvocationService(IInterlocuteur* AInterlocuteur, TAbonnesInterlocuteur& AAbonnes, TypeCanal ACanal,
                                          int32_t ANumeroAppel, QByteArray* AReponse)
        : TImplemente(true), FInterlocuteur(AInterlocuteur), FAbonnes(AAbonnes), FCanal(ACanal), FNumeroAppel(ANumeroAppel),
          FReponse(AReponse) {}

    void DeclPtrAttenteTerminee(bool* APtr) override {
        FPtrAttenteTerminee = APtr;
        FAbonnes.Pour([this](IAbonneInterlocuteurServiceCommunication* a) {
            a->SurDebutAttenteAppelSynchrone(FInterlocuteur.get(), FNumeroAppel);
        });
    }
    void AttenteTerminee() override {
        if (FPtrAttenteTerminee) {
            FinAttente();
            throw EAbort(QStringLiteral("L'attente a été interrompue avant que le processus distant réponde."));
        }
        if (FErreur && FInterrompu)
            throw EAbort(FTexteErreur);
        if (FErreur)
            throw Exception(FTexteErreur);
        if (FCanal == CanalInvalide)
            throw Exception(TexteCanalFerme());
    }
    void SurDemarrage() override {}
    void SurOuvertureCanal(TypeCanal) override {}
    void SurFermetureCanal(TypeCanal ACanal) override {
        if (ACanal == FCanal && FPtrAttenteTerminee) {
            FCanal = CanalInvalide;
            FinAttente();
        }
    }
    void SurEnvoiDonnees(TypeCanal, int32_t) override {}
    void SurReceptionDonnees(TypeCanal ACanal, QByteArray& ADonnees) override {
        if (ACanal != FCanal || !FPtrAttenteTerminee || !EstReponse(ADonnees, FNumeroAppel))
            return;
        *FReponse = ADonnees.mid(TInterlocuteurDistantServiceCommunication::TailleEntete);
        ADonnees = QByteArray();
        FinAttente();
    }
    void SurDiffusionParametre(TypeCanal ACanal, IInterface* AParametre) override {
        if (ACanal != FCanal || !FPtrAttenteTerminee)
            return;
        const Ref<IDemandeInterruptionAttente> demande = Supports<IDemandeInterruptionAttente>(AParametre);
        if (!demande || demande->GetNumeroAppel() != FNumeroAppel)
            return;
        AjouterErreur(demande->GetMessage());
        FInterrompu = true;
        FinAttente();
    }
    void SurTrace(const QString&) override {}
    void SurErreur(TypeCanal ACanal, const QString& AMessage) override {
        if (ACanal == FCanal && FPtrAttenteTerminee)
            AjouterErreur(AMessage);
    }
    void SurArret() override {}

private:
    void AjouterErreur(const QString& AMessage) {
        if (FErreur)
            FTexteErreur += QStringLiteral("\r\n");
        FTexteErreur += AMessage;
        FErreur = true;
    }
    void FinAttente() {
        if (!FPtrAttenteTerminee)
            return;
        *FPtrAttenteTerminee = true;
        FPtrAttenteTerminee = nullptr;
        FAbonnes.Pour([this](IAbonneInterlocuteurServiceCommunication* a) {
            a->SurFinAttenteAppelSynchrone(FInterlocuteur.get(), FNumeroAppel);
        });
    }

    bool* FPtrAttenteTerminee = nullptr;
    Ref<IInterlocuteur> FInterlocuteur;
    TAbonnesInterlocuteur& FAbonnes; // the shared data's, which the interlocutor holds
    TypeCanal FCanal;
    int32_t FNumeroAppel;
    QByteArray* FReponse;
    bool FErreur = false;
    bool FInterrompu = false;
    QString FTexteErreur;
};

} // namespace interlocuteurservicecommunication

using namespace interlocuteurservicecommunication;

// Shared data ----------------------------------------------------------------------------------

TDonneesPartageesInterlocuteursServiceCommunication::TDonneesPartageesInterlocuteursServiceCommunication(
    IPointDAttacheCanauxCommunication* APointDAttache, const TGUID& AIdentifiantEmetteur, int32_t ATypeDeClient)
    : TObjetInterfacable(true), FTypeDeClient(ATypeDeClient), FIdentifiantEmetteur(AIdentifiantEmetteur),
      FServiceCommunication(CreerObjet<TServiceCommunication>()),
      FChiffreurAmorce(std::make_unique<TChiffreurAES128>(TReglagesCanal::CleAmorce(), TChiffreurAES128::cModeCBC)) {
    FServiceCommunication->SetPointDAttache(APointDAttache);
    // The channel's vector is zero whatever the stored data's setting says.
    FChiffreurAmorce->SetVecteurInitialisation(TGUID{});
}

TDonneesPartageesInterlocuteursServiceCommunication::~TDonneesPartageesInterlocuteursServiceCommunication() {
    FServiceCommunication->Retirer();
    FServiceCommunication->Liberer();
}

TGUID TDonneesPartageesInterlocuteursServiceCommunication::GetCle() {
    if (!FChiffreur) {
        FChiffreur = std::make_unique<TChiffreurAES128>(TChiffreurAES128::cModeCBC);
        FChiffreur->SetVecteurInitialisation(TGUID{});
    }
    return FChiffreur->GetCle();
}

void TDonneesPartageesInterlocuteursServiceCommunication::SetCle(const TGUID& ACle) {
    FChiffreur = std::make_unique<TChiffreurAES128>(ACle, TChiffreurAES128::cModeCBC);
    FChiffreur->SetVecteurInitialisation(TGUID{});
}

void TDonneesPartageesInterlocuteursServiceCommunication::EffacerCle() { FChiffreur.reset(); }

const TChiffreurAES128& TDonneesPartageesInterlocuteursServiceCommunication::Chiffreur(uint32_t AAutorisations) const {
    if (AAutorisations & cAutorisationCleAmorce)
        return *FChiffreurAmorce;
    if (!FChiffreur)
        throw Exception(QStringLiteral("Clé de chiffrement non définie."));
    return *FChiffreur;
}

QByteArray TDonneesPartageesInterlocuteursServiceCommunication::Chiffrer(const QByteArray& ADonnees,
                                                                         uint32_t AAutorisations) const {
    return Chiffreur(AAutorisations).Chiffrer(ADonnees);
}

QByteArray TDonneesPartageesInterlocuteursServiceCommunication::Dechiffrer(const QByteArray& ADonnees,
                                                                           uint32_t AAutorisations) const {
    return Chiffreur(AAutorisations).Dechiffrer(ADonnees);
}

// Local interlocutor ---------------------------------------------------------------------------

TInterlocuteurLocalServiceCommunication::TInterlocuteurLocalServiceCommunication(
    int32_t ATypeDeClient, const TGUID& AIdentifiantEmetteur, int32_t ATypeDeClientCanal,
    IPointDAttacheCanauxCommunication* APointDAttache)
    : TImplemente(ATypeDeClient, std::make_unique<TListeProxiesServicesInvocables>(),
                  std::make_unique<TGestionnaireInvocateursMultiplesCS>()),
      FDonnees(Creer<TDonneesPartageesInterlocuteursServiceCommunication>(APointDAttache, AIdentifiantEmetteur,
                                                                          ATypeDeClientCanal)) {
    CreerService<TServiceGestionProxies>(GetListeProxies(), GetGestionnaireInvocateursCS());
}

TInterlocuteurLocalServiceCommunication::~TInterlocuteurLocalServiceCommunication() {
    try {
        SetActif(false);
    } catch (...) {
        // a destructor raises nothing
    }
    FInterlocuteurs.clear();
    GetGestionnaireInvocateursCS()->ViderListeProxies();
    GetListeProxies()->Vider();
}

void TInterlocuteurLocalServiceCommunication::InvoquerService(const TGUID& AIdentifiantReseau, const TGUID& AGuidService,
                                                              int32_t AIndiceMethode, QByteArray& ARequete,
                                                              QByteArray& ADonneesAnnexes, uint32_t AAutorisations,
                                                              bool AAsynchrone, QByteArray& AReponse) {
    const QByteArray requete = ARequete;
    const QByteArray annexes = ADonneesAnnexes;
    ARequete = QByteArray();
    ADonneesAnnexes = QByteArray();
    AReponse = QByteArray();
    if (!AAsynchrone)
        throw Exception(QStringLiteral("Un appel synchrone ne peut pas être adressé à tous les canaux de communication."));
    for (const Ref<IInterlocuteur>& i : FInterlocuteurs.values()) {
        QByteArray r = requete;
        QByteArray a = annexes;
        QByteArray reponse;
        i->InvoquerService(AIdentifiantReseau, AGuidService, AIndiceMethode, r, a, AAutorisations, true, reponse);
    }
}

void TInterlocuteurLocalServiceCommunication::SetActif(bool AActif) {
    TServiceCommunication* service = FDonnees->GetServiceCommunication();
    if (AActif == service->GetActif())
        return;
    if (AActif)
        service->Abonner(this);
    service->SetActif(AActif);
}

void TInterlocuteurLocalServiceCommunication::ActiverSansAttendre() {
    TServiceCommunication* service = FDonnees->GetServiceCommunication();
    if (service->GetActif())
        return;
    service->Abonner(this);
    service->ActiverSansAttendre();
}

void TInterlocuteurLocalServiceCommunication::AbonnerServiceCommunication(IAbonneServiceCommunication* AAbonne) {
    FDonnees->GetServiceCommunication()->Abonner(AAbonne);
}

void TInterlocuteurLocalServiceCommunication::DesabonnerServiceCommunication(IAbonneServiceCommunication* AAbonne) {
    FDonnees->GetServiceCommunication()->Desabonner(AAbonne);
}

void TInterlocuteurLocalServiceCommunication::Attendre(IParamAppelSynchroneServiceCommunication* AParam, uint32_t ADelaiMax,
                                                       bool AIgnorerFinApplication) {
    FDonnees->GetServiceCommunication()->Attendre(AParam, ADelaiMax, AIgnorerFinApplication);
}

void TInterlocuteurLocalServiceCommunication::SurOuvertureCanal(TypeCanal ACanal) {
    TypeCanal canal = ACanal;
    try {
        Ref<TInterlocuteurDistantServiceCommunication> distant =
            Creer<TInterlocuteurDistantServiceCommunication>(this, FDonnees.get());
        distant->Connecter(canal);
        if (canal != CanalInvalide) {
            FInterlocuteurs.insert(canal, Ref<IInterlocuteur>(static_cast<IInterlocuteur*>(distant.get())));
            GetAbonnes().Pour([&distant](IAbonneInterlocuteurServiceCommunication* a) {
                a->SurConnexion(static_cast<IInterlocuteur*>(distant.get()));
            });
        }
    } catch (const Exception& e) {
        FDonnees->GetServiceCommunication()->FermerCanal(canal, e.Message());
    }
}

void TInterlocuteurLocalServiceCommunication::SurTrace(const QString& AMessage) {
    GetAbonnes().Pour([&](IAbonneInterlocuteurServiceCommunication* a) { a->SurTrace(AMessage); });
}

void TInterlocuteurLocalServiceCommunication::SurErreur(TypeCanal ACanal, const QString& AMessage) {
    const Ref<IInterlocuteur> interlocuteur = FInterlocuteurs.value(ACanal);
    GetAbonnes().Pour([&](IAbonneInterlocuteurServiceCommunication* a) { a->SurErreur(interlocuteur.get(), AMessage); });
}

void TInterlocuteurLocalServiceCommunication::SurArret() {
    FDonnees->GetServiceCommunication()->Desabonner(this);
}

// Remote interlocutor --------------------------------------------------------------------------

TInterlocuteurDistantServiceCommunication::TInterlocuteurDistantServiceCommunication(
    TInterlocuteurLocalServiceCommunication* AInterlocuteurLocal, TDonneesPartageesInterlocuteursServiceCommunication* ADonnees)
    : TImplemente(AInterlocuteurLocal->GetTypeDeClient(), std::make_unique<TListeProxiesServicesInvocables>(),
                  std::make_unique<TGestionnaireInvocateursMultiplesCS>()),
      FInterlocuteurLocal(AInterlocuteurLocal), FDonnees(ADonnees) {
    SetContexteSerialisation(AInterlocuteurLocal->GetContexteSerialisation().get());
}

TInterlocuteurDistantServiceCommunication::~TInterlocuteurDistantServiceCommunication() {
    if (FCanal != CanalInvalide) {
        Fermer(QStringLiteral("Fermeture du canal de communication car il n'est plus référencé."));
        Deconnecter();
    }
    GetGestionnaireInvocateursCS()->ViderListeProxies();
    GetListeProxies()->Vider();
}

void TInterlocuteurDistantServiceCommunication::Connecter(TypeCanal& ACanal) {
    FCanal = ACanal;
    FDonnees->GetServiceCommunication()->Abonner(this);
    FInvocateur = Creer<TNetInvocateurService>(static_cast<IInterlocuteur*>(this), uint32_t(FDonnees->GetTypeDeClient()),
                                               TInterlocuteur::IdentifiantListePropre);
    try {
        ChargerProxiesDistants(GetListeProxies(), FInvocateur.get(), GetGestionnaireInvocateursCS());
    } catch (const Exception&) {
        Fermer(QStringLiteral("Échec de la récupération des proxies."));
        Deconnecter();
        ACanal = CanalInvalide;
        throw;
    }
    if (FCanal == CanalInvalide) {
        GetGestionnaireInvocateursCS()->ViderListeProxies();
        GetListeProxies()->Vider();
        ACanal = CanalInvalide;
        return;
    }
    FInterlocuteurLocal->GetGestionnaireInvocateursCS()->AbonnerProxies(
        GetGestionnaireInvocateursCS(), TypeAssocProxyInvocateurMultiple::apiProxyDelencheInvocateur);
}

void TInterlocuteurDistantServiceCommunication::RecevoirAppel(const TGUID& AIdentifiantReseau, const TGUID& AGuidService,
                                                              int32_t AIndiceMethode, const QByteArray& AParametres,
                                                              const QByteArray& ADonneesAnnexes, QByteArray& AReponse) {
    if (AIdentifiantReseau == IdentifiantGestionnaireCS || FListes.contains(AIdentifiantReseau)) {
        TInterlocuteurDistant::RecevoirAppel(AIdentifiantReseau, AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes,
                                             AReponse);
        return;
    }
    if (!FInterlocuteurLocal)
        throw Exception(TexteCanalFerme());
    FInterlocuteurLocal->RecevoirAppel(AIdentifiantReseau, AGuidService, AIndiceMethode, AParametres, ADonneesAnnexes,
                                       AReponse);
}

void TInterlocuteurDistantServiceCommunication::EnvoyerMessage(QByteArray& ADonnees, uint32_t AAutorisations,
                                                               int32_t ANumeroAppel, bool AReponse, int32_t ANumeroRapport) {
    const QByteArray chiffre = FDonnees->Chiffrer(ADonnees, AAutorisations);
    ADonnees = QByteArray();
    QByteArray message(TailleEntete + chiffre.size(), '\0');
    char* p = message.data();
    qToLittleEndian<uint32_t>(3, p);
    qToLittleEndian<uint32_t>(AReponse ? 0 : AAutorisations, p + 4);
    qToLittleEndian<uint32_t>(uint32_t(ANumeroAppel), p + 8);
    qToLittleEndian<uint32_t>(uint32_t(chiffre.size()), p + 12);
    p[16] = AReponse ? 1 : 0;
    const TGUID emetteur = FDonnees->GetIdentifiantEmetteur();
    std::memcpy(p + 17, &emetteur, 16);
    std::memcpy(p + TailleEntete, chiffre.constData(), size_t(chiffre.size()));
    FDonnees->GetServiceCommunication()->EnvoyerDonnees(FCanal, message, ANumeroRapport);
}

void TInterlocuteurDistantServiceCommunication::EnvoyerRequete(QByteArray& ARequete, uint32_t AAutorisations,
                                                               bool AAsynchrone, QByteArray& AReponse) {
    AReponse = QByteArray();
    if (FCanal == CanalInvalide)
        throw Exception(TexteCanalFerme());
    const int32_t rapportFermeture = (AAutorisations & cAutorisationFermetureNegociee) ? -1 : 0;
    if (AAsynchrone) {
        EnvoyerMessage(ARequete, AAutorisations, 0, false, rapportFermeture);
        return;
    }
    TServiceCommunication* service = FDonnees->GetServiceCommunication();
    const int32_t numero = service->NouveauNumeroAppel();
    QByteArray reponse;
    Ref<IParamAppelSynchroneServiceCommunication> param(Creer<TParamAppelSynchroneInvocationService>(
        static_cast<IInterlocuteur*>(this), FDonnees->GetAbonnes(), FCanal, numero, &reponse));
    service->Abonner(param.get());
    try {
        EnvoyerMessage(ARequete, AAutorisations, numero, false, rapportFermeture ? -1 : numero);
        service->Attendre(param.get(), 0, (AAutorisations & cAutorisationAttenteMalgreFin) != 0);
    } catch (...) {
        service->Desabonner(param.get());
        throw;
    }
    service->Desabonner(param.get());
    AReponse = FDonnees->Dechiffrer(reponse, AAutorisations);
}

void TInterlocuteurDistantServiceCommunication::InterrompreAppel(int32_t ANumeroAppel, const QString& AMessage) {
    Ref<IDemandeInterruptionAttente> demande(Creer<TDemandeInterruptionAppelSynchrone>(ANumeroAppel, AMessage));
    FDonnees->GetServiceCommunication()->DiffuserParametre(FCanal, demande.get());
}

void TInterlocuteurDistantServiceCommunication::SurFermetureCanal(TypeCanal ACanal) {
    if (ACanal == FCanal && FCanal != CanalInvalide)
        Deconnecter();
}

void TInterlocuteurDistantServiceCommunication::SurEnvoiDonnees(TypeCanal ACanal, int32_t ANumeroAppel) {
    if (ACanal == FCanal && FCanal != CanalInvalide && ANumeroAppel == -1) {
        Fermer(TexteFermetureNegociee());
        Deconnecter();
    }
}

void TInterlocuteurDistantServiceCommunication::SurReceptionDonnees(TypeCanal ACanal, QByteArray& ADonnees) {
    if (ACanal != FCanal || FCanal == CanalInvalide || ADonnees.isEmpty())
        return;
    try {
        if (ADonnees.size() < TailleEntete || Lire32(ADonnees, 0) != 3
            || qsizetype(Lire32(ADonnees, 12)) + TailleEntete != ADonnees.size()
            || (ADonnees.at(16) != 0 && ADonnees.at(16) != 1))
            throw Exception(QStringLiteral("Les données reçues ont un format incorrect"));
        if (ADonnees.at(16) == 1)
            return; // the wait of that call takes it
        const uint32_t autorisations = Lire32(ADonnees, 4);
        const auto numero = int32_t(Lire32(ADonnees, 8));
        const QByteArray charge = ADonnees.mid(TailleEntete);
        ADonnees = QByteArray();
        QByteArray requete = FDonnees->Dechiffrer(charge, autorisations);
        QByteArray reponse;
        TraiterRequete(requete, reponse);
        if (FCanal == CanalInvalide)
            return;
        if (autorisations & cAutorisationFermetureNegociee) {
            Fermer(TexteFermetureNegociee());
            Deconnecter();
            return;
        }
        if (numero != 0) {
            // The reply goes under the request's key, its header with flags 0.
            EnvoyerMessage(reponse, autorisations, numero, true, numero);
        }
    } catch (const Exception& e) {
        ADonnees = QByteArray();
        if (FCanal != CanalInvalide) {
            Fermer(e.Message());
            Deconnecter();
        }
    }
}

void TInterlocuteurDistantServiceCommunication::Fermer(const QString& ARaison) {
    FDonnees->GetServiceCommunication()->FermerCanal(FCanal, ARaison);
}

void TInterlocuteurDistantServiceCommunication::Deconnecter() {
    if (FCanal == CanalInvalide && !FInterlocuteurLocal)
        return;
    FCanal = CanalInvalide;
    Ref<TInterlocuteurDistantServiceCommunication> garde(EstEnDestruction() ? nullptr : this);
    FDonnees->GetServiceCommunication()->Desabonner(this);
    if (FInterlocuteurLocal) {
        FDonnees->GetAbonnes().Pour(
            [this](IAbonneInterlocuteurServiceCommunication* a) { a->SurDeconnexion(static_cast<IInterlocuteur*>(this)); });
        FInterlocuteurLocal->GetGestionnaireInvocateursCS()->DesabonnerProxies(GetGestionnaireInvocateursCS());
    }
    GetGestionnaireInvocateursCS()->ViderListeProxies();
    GetListeProxies()->Vider();
    FInvocateur = nullptr;
    FInterlocuteurLocal = nullptr;
}

Ref<IInterlocuteurLocalServiceCommunication> CreerInterlocuteurLocalServiceCommunication(
    int32_t ATypeDeClient, IPointDAttacheCanauxCommunication* APointDAttache, int32_t ATypeDeClientCanal) {
    return Ref<IInterlocuteurLocalServiceCommunication>(static_cast<IInterlocuteurLocalServiceCommunication*>(
        Creer<TInterlocuteurLocalServiceCommunication>(ATypeDeClient, TReglagesCanal::IdentifiantEmetteur(),
                                                      ATypeDeClientCanal, APointDAttache)
            .get()));
}

} // namespace zv
