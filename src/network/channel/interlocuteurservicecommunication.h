#pragma once
// Interlocutors over a communication service: service calls between this process and a peer
// process on the channels of one attach point. The local interlocutor owns the communication
// service and the list of the services this process offers; each channel that opens gets a
// remote interlocutor, which fetches the peer's proxies at once, then sends this process's calls
// and serves the peer's.
//
// Channel message, little-endian:
//
//   0   4  kind, always 3
//   4   4  flags: the called method's special authorisations in a request, 0 in a reply
//   8   4  call number, 0 when no reply is expected
//   12  4  length L of the payload
//   16  1  0 request, 1 reply
//   17  16 sender identifier (a GUID in its memory form)
//   33  3  zero
//   36  L  payload: the interlocutor's request or reply, AES-128-CBC, zero vector, PKCS #7
//
// Flags: 0x100 the payload is under the bootstrap key instead of the working key; 0x40000000 the
// wait for the reply goes on while the application terminates; 0x80000000 negotiated close (no
// reply; both ends close the channel).
//
// User-interface thread only.

#include "network/channel/servicecommunication.h"
#include "proxies/interlocuteur.h"

#include <QtCore/QHash>

#include <memory>

namespace zv {

class TChiffreurAES128;

inline constexpr uint32_t cAutorisationCleAmorce = 0x100;
inline constexpr uint32_t cAutorisationAttenteMalgreFin = 0x40000000;
inline constexpr uint32_t cAutorisationFermetureNegociee = 0x80000000;

class IAbonneInterlocuteurServiceCommunication : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{85F8048C-51BB-4A70-8515-778CF16A2E98}");
    virtual void SurConnexion(IInterlocuteur* AInterlocuteur) = 0;
    virtual void SurDeconnexion(IInterlocuteur* AInterlocuteur) = 0;
    virtual void SurTrace(const QString& AMessage) = 0;
    virtual void SurErreur(IInterlocuteur* AInterlocuteur, const QString& AMessage) = 0;
    virtual void SurDebutAttenteAppelSynchrone(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) = 0;
    virtual void SurFinAttenteAppelSynchrone(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) = 0;
};

using TAbonnesInterlocuteur = TListeAbonnes<IAbonneInterlocuteurServiceCommunication>;

class IInterlocuteurLocalServiceCommunication : public virtual IInterlocuteur {
public:
    static constexpr TGUID IID = Guid("{47DFFC92-B630-4884-9F1D-CB349BDBCF35}");
    virtual TAbonnesInterlocuteur& GetAbonnes() = 0;
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AActif) = 0;
    virtual QList<Ref<IInterlocuteur>> GetInterlocuteurs() = 0;
    virtual TGUID GetCle() = 0;
    virtual void SetCle(const TGUID& ACle) = 0;
    virtual void AbonnerServiceCommunication(IAbonneServiceCommunication* AAbonne) = 0;
    virtual void DesabonnerServiceCommunication(IAbonneServiceCommunication* AAbonne) = 0;
    virtual void Attendre(IParamAppelSynchroneServiceCommunication* AParam, uint32_t ADelaiMax, bool AIgnorerFinApplication) = 0;
    virtual void ActiverSansAttendre() = 0;
    virtual void EffacerCle() = 0;
};

class IInterlocuteurDistantServiceCommunication : public virtual IInterlocuteur {
public:
    static constexpr TGUID IID = Guid("{2397F6BE-D2DF-420E-B056-98091E060193}");
    // Ends that call's wait with AMessage, after the traffic already queued.
    virtual void InterrompreAppel(int32_t ANumeroAppel, const QString& AMessage) = 0;
};

class IDemandeInterruptionAttente : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D0B37AA6-E3C4-42A6-82A2-0B6F8BD3B6AB}");
    virtual int32_t GetNumeroAppel() = 0;
    virtual QString GetMessage() = 0;
};

// What a local interlocutor shares with its remote interlocutors.
class TDonneesPartageesInterlocuteursServiceCommunication : public TObjetInterfacable {
    ZV_CLASSE(TDonneesPartageesInterlocuteursServiceCommunication, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TDonneesPartageesInterlocuteursServiceCommunication(IPointDAttacheCanauxCommunication* APointDAttache,
                                                        const TGUID& AIdentifiantEmetteur, int32_t ATypeDeClient);
    ~TDonneesPartageesInterlocuteursServiceCommunication() override;

    int32_t GetTypeDeClient() const { return FTypeDeClient; }
    const TGUID& GetIdentifiantEmetteur() const { return FIdentifiantEmetteur; }
    TServiceCommunication* GetServiceCommunication() const { return FServiceCommunication; }
    TAbonnesInterlocuteur& GetAbonnes() { return FAbonnes; }
    // A new random working key when there is none.
    TGUID GetCle();
    void SetCle(const TGUID& ACle);
    void EffacerCle();
    // Under the bootstrap key with the flag 0x100, else the working key; none raises "Clé de
    // chiffrement non définie.".
    QByteArray Chiffrer(const QByteArray& ADonnees, uint32_t AAutorisations) const;
    QByteArray Dechiffrer(const QByteArray& ADonnees, uint32_t AAutorisations) const;

private:
    const TChiffreurAES128& Chiffreur(uint32_t AAutorisations) const;

    int32_t FTypeDeClient;
    TGUID FIdentifiantEmetteur;
    TServiceCommunication* FServiceCommunication; // owned (CreerObjet)
    TAbonnesInterlocuteur FAbonnes;
    std::unique_ptr<TChiffreurAES128> FChiffreur;
    std::unique_ptr<TChiffreurAES128> FChiffreurAmorce;
};

class TInterlocuteurLocalServiceCommunication
    : public TImplemente<TInterlocuteur, IAbonneServiceCommunication, IInterlocuteurLocalServiceCommunication> {
    ZV_CLASSE(TInterlocuteurLocalServiceCommunication, TInterlocuteur)
public:
    TInterlocuteurLocalServiceCommunication(int32_t ATypeDeClient, const TGUID& AIdentifiantEmetteur,
                                            int32_t ATypeDeClientCanal, IPointDAttacheCanauxCommunication* APointDAttache);
    ~TInterlocuteurLocalServiceCommunication() override;

    // An asynchronous call goes to every open channel, each with its own copy; a synchronous one
    // has no single peer to answer it and raises.
    void InvoquerService(const TGUID& AIdentifiantReseau, const TGUID& AGuidService, int32_t AIndiceMethode,
                         QByteArray& ARequete, QByteArray& ADonneesAnnexes, uint32_t AAutorisations, bool AAsynchrone,
                         QByteArray& AReponse) override;

    TAbonnesInterlocuteur& GetAbonnes() override { return FDonnees->GetAbonnes(); }
    bool GetActif() override { return FDonnees->GetServiceCommunication()->GetActif(); }
    void SetActif(bool AActif) override;
    QList<Ref<IInterlocuteur>> GetInterlocuteurs() override { return FInterlocuteurs.values(); }
    TGUID GetCle() override { return FDonnees->GetCle(); }
    void SetCle(const TGUID& ACle) override { FDonnees->SetCle(ACle); }
    void AbonnerServiceCommunication(IAbonneServiceCommunication* AAbonne) override;
    void DesabonnerServiceCommunication(IAbonneServiceCommunication* AAbonne) override;
    void Attendre(IParamAppelSynchroneServiceCommunication* AParam, uint32_t ADelaiMax, bool AIgnorerFinApplication) override;
    void ActiverSansAttendre() override;
    void EffacerCle() override { FDonnees->EffacerCle(); }

    void SurDemarrage() override {}
    void SurOuvertureCanal(TypeCanal ACanal) override;
    void SurFermetureCanal(TypeCanal ACanal) override { FInterlocuteurs.remove(ACanal); }
    void SurEnvoiDonnees(TypeCanal, int32_t) override {}
    void SurReceptionDonnees(TypeCanal, QByteArray&) override {}
    void SurDiffusionParametre(TypeCanal, IInterface*) override {}
    void SurTrace(const QString& AMessage) override;
    void SurErreur(TypeCanal ACanal, const QString& AMessage) override;
    void SurArret() override;

    TDonneesPartageesInterlocuteursServiceCommunication* Donnees() const { return FDonnees.get(); }

private:
    Ref<TDonneesPartageesInterlocuteursServiceCommunication> FDonnees;
    QHash<TypeCanal, Ref<IInterlocuteur>> FInterlocuteurs;
};

class TInterlocuteurDistantServiceCommunication
    : public TImplemente<TInterlocuteurDistant, IAbonneServiceCommunication, IInterlocuteurDistantServiceCommunication> {
    ZV_CLASSE(TInterlocuteurDistantServiceCommunication, TInterlocuteurDistant)
public:
    TInterlocuteurDistantServiceCommunication(TInterlocuteurLocalServiceCommunication* AInterlocuteurLocal,
                                              TDonneesPartageesInterlocuteursServiceCommunication* ADonnees);
    ~TInterlocuteurDistantServiceCommunication() override;

    // Takes the channel and fetches the peer's proxies; ACanal becomes -1 when the channel closed
    // meanwhile. A failure closes the channel ("Échec de la récupération des proxies.") and raises.
    void Connecter(TypeCanal& ACanal);

    // The peer reaches this process's own list through the local interlocutor.
    void RecevoirAppel(const TGUID& AIdentifiantReseau, const TGUID& AGuidService, int32_t AIndiceMethode,
                       const QByteArray& AParametres, const QByteArray& ADonneesAnnexes, QByteArray& AReponse) override;
    void EnvoyerRequete(QByteArray& ARequete, uint32_t AAutorisations, bool AAsynchrone, QByteArray& AReponse) override;
    void InterrompreAppel(int32_t ANumeroAppel, const QString& AMessage) override;

    void SurDemarrage() override {}
    void SurOuvertureCanal(TypeCanal) override {}
    void SurFermetureCanal(TypeCanal ACanal) override;
    void SurEnvoiDonnees(TypeCanal ACanal, int32_t ANumeroAppel) override;
    void SurReceptionDonnees(TypeCanal ACanal, QByteArray& ADonnees) override;
    void SurDiffusionParametre(TypeCanal, IInterface*) override {}
    void SurTrace(const QString&) override {}
    void SurErreur(TypeCanal, const QString&) override {}
    void SurArret() override {}

    TypeCanal Canal() const { return FCanal; }

    static constexpr int32_t TailleEntete = 36;

private:
    void EnvoyerMessage(QByteArray& ADonnees, uint32_t AAutorisations, int32_t ANumeroAppel, bool AReponse,
                        int32_t ANumeroRapport);
    void Fermer(const QString& ARaison);
    void Deconnecter();

    Ref<TInterlocuteurLocalServiceCommunication> FInterlocuteurLocal;
    Ref<TDonneesPartageesInterlocuteursServiceCommunication> FDonnees;
    TypeCanal FCanal = CanalInvalide;
    Ref<IInvocateurService> FInvocateur;
};

// Creates a local interlocutor with the program's sender identifier (a setting).
Ref<IInterlocuteurLocalServiceCommunication> CreerInterlocuteurLocalServiceCommunication(
    int32_t ATypeDeClient, IPointDAttacheCanauxCommunication* APointDAttache, int32_t ATypeDeClientCanal);

} // namespace zv
