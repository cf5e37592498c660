#pragma once
// Transactions of a base. Every change is made inside a transaction opened on the base, nested in
// the one open before it; it opens a transaction on every in-memory table, so a rollback restores
// them, and collects the commands of the changes made inside it. Committing the outermost one
// hands the commands to the base, which appends them to the base file (on the disk before the
// commit returns) and sends them to its clients. A simulation changes memory only: it makes no
// command, and its children are simulations too.
//
// The base also keeps its file locked in its open mode, saves it by replacement, reads it from a
// copy in memory and keeps its work session.

#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "records/transactions/transactionbasememoire.h"
#include "storage/basefile/netbase.h"
#include "storage/fileset/fichiernetbaseverrouille.h"
#include "storage/units/netxi.h"

#include <QtCore/QHash>

namespace zv {

class IGestionResultatVerrouillageFichier;
class ISessionDeTravail;
class TCustomInstanciateurBase;
class TNetBaseTrans;

// Told when a transaction opens (0), commits (1) or rolls back (2).
using TEvenementTransaction = TMethode<void(ITransactionBase* ATransaction, int32_t ACode)>;

// Sends commands to the clients of a base.
class INotifiantCommandesModifications : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E1F8A62C-3B05-4D97-B4C1-7A29D6E05F83}");
    virtual void EnvoyerCommandes(const QList<TypeCommandeSerialisee>& ACommandes) = 0;
};

class IGestionNetModifParametreBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0B93D4F7-61AE-4C28-95D3-E8C7A1F2B460}");
    virtual void NotifierModificationParametres(const QString& ANomBloc, int32_t AIndex,
                                                const TCommandeModificationParametreBase::TypeParametres& AParametres,
                                                bool AForcer) = 0;
};

// The operations of INetBaseTrans, whose declaration the records layer only names.
class INetBaseTransFichier : public virtual INetBaseTrans {
public:
    static constexpr TGUID IID = Guid("{7D4C2B81-E59A-4F36-A0B7-3C18E6D94F25}");
    virtual void DebuterSimulation() = 0;
    virtual void TerminerSimulation() = 0;
    virtual void CommitCommandes(const QList<TypeCommandeSerialisee>& ACommandes, bool AReconnexion, bool AForcer) = 0;
    // Saves the whole base to its own file.
    virtual void EcrireBase() = 0;
};

class TNetTransaction : public TImplemente<TTransactionBaseMemoire, ITransactionNetBase> {
    ZV_CLASSE(TNetTransaction, TTransactionBaseMemoire)
public:
    TNetTransaction(TNetBaseTrans* ABase, TBaseXi& ABaseXi, ITransactionBase* AParent, bool ASimulation);

    // After the tables and the information hung on it: a child hands its commands to its parent,
    // the outermost commits them to the base.
    void Valider() override;
    // The commands made inside it are dropped.
    void Annuler() override;

    void AjouterCommandes(const QList<TypeCommandeSerialisee>& ACommandes) { FCommandes += ACommandes; }
    // A change of the base was made inside it: the work session hears of it once the outermost
    // transaction commits, never when it is rolled back.
    void NoterChangement() noexcept { FChangement = true; }
    const QList<TypeCommandeSerialisee>& Commandes() const noexcept { return FCommandes; }

private:
    // Once ended (or refused), whatever happened: the rolled-back event, the commands dropped, the
    // simulation over.
    void Terminer(bool AValidee);

    TNetBaseTrans* FBase;
    QList<TypeCommandeSerialisee> FCommandes;
    bool FFinie = false;
    bool FChangement = false;
};

class TNetBaseTrans : public TImplemente<TNetBase, IBaseTrans, INetBaseTransFichier, IGestionNetModifParametreBase> {
    ZV_CLASSE(TNetBaseTrans, TNetBase)
public:
    // Becomes ABaseXi's transaction provider unless state 9 is set.
    TNetBaseTrans(int32_t APosition, TBaseXi* ABaseXi, TListeNetFormatterClass* AFormatters, uint32_t AEtats = 0,
                  const QString& AExtension = QStringLiteral(".zvn"));
    ~TNetBaseTrans() override;

    // A stored table whose changes become commands, when the file version is at least AVersionMinimale.
    template <class TStocke>
    TNetXi* InstancierNetXiTrans(TClassXiCS AClasseTable, std::vector<uint8_t> AVersionMinimale, const QString& ANom) {
        return InstancierNetXiTrans(AClasseTable, std::move(AVersionMinimale), ANom, TArticle<TStocke>::Classe());
    }
    TNetXi* InstancierNetXiTrans(TClassXiCS AClasseTable, std::vector<uint8_t> AVersionMinimale, const QString& ANom,
                                 const TClasseArticleXi& AClasseStockee);

    // ---- Transactions
    // A transaction opened on a client base is a simulation.
    Ref<ITransactionBase> DebuterTransaction(bool ASimulation) override;
    Ref<ITransactionBase> GetTransactionCourante() override { return FCourante; }
    void SetTransactionCourante(ITransactionBase* ATransaction) override;
    bool EstEnSimulation() override;
    TGestionnaireInvocateursMultiples& Invocateurs() noexcept { return FInvocateurs; }
    // The base works as a client of another process; none here.
    virtual bool EstClient() { return false; }
    // Not the displayed base, or simulating.
    virtual bool EstClientServeur();
    // Whether changes yield commands now.
    bool DoitEnregistrerCommandes();
    // Serialises ACommande, into the current transaction or, with none, committed at once.
    void EnregistrerCommande(TCommandeModification& ACommande, bool AForcer);
    // Rolls back every open transaction.
    void TerminerFlush();
    int32_t NombreSimulations() const noexcept { return FSimulations; }

    // INetBaseTransFichier
    void DebuterSimulation() override { ++FSimulations; }
    void TerminerSimulation() override {
        if (FSimulations > 0)
            --FSimulations;
    }
    // Appends the commands (when AForcer or the second switch is on), then sends them to the
    // clients. A failed append is fatal (EExceptionArretServeurNecessaire), but for one reopening
    // of the file after a plain write failure when AReconnexion.
    void CommitCommandes(const QList<TypeCommandeSerialisee>& ACommandes, bool AReconnexion, bool AForcer) override;
    void EcrireBase() override;
    // IGestionNetModifParametreBase: an "MP" on "PARAMBASE".
    void NotifierModificationParametres(const QString& ANomBloc, int32_t AIndex,
                                        const TCommandeModificationParametreBase::TypeParametres& AParametres,
                                        bool AForcer) override;
    void SetNotifiant(INotifiantCommandesModifications* ANotifiant) { FNotifiant = ANotifiant; }

    // ---- File
    TFichierNetBaseVerrouille* FichierVerrouille() const noexcept;
    void SetGestionResultatVerrouillage(IGestionResultatVerrouillageFichier* AGestion);
    // Opens the file by trying AModes in order (AGestionResultat none: the base's handler).
    TypeModeOuvertureFichier OuvrirFichier(const TModeOuvertureFichierDynArray& AModes,
                                           IGestionRecuperation* AGestionRecuperation,
                                           IGestionResultatVerrouillageFichier* AGestionResultat = nullptr);
    // Opens the base file by its modes and reads it from a copy in memory. A command torn at the
    // end of the file by a crash is left out (and cut off the file once the open succeeded, when
    // its mode writes), and reported with the read's other errors (DernierRapportLecture), which
    // the debug service receives too, as it receives the failure of an open. Then AUtilisateur's
    // parameters are read when AvecParametresUtilisateurs answers true, or initialised when
    // ParametresUtilisateursDisponibles does.
    void LireBaseDepuisFichiersParModes(const QString& ANomFichier, const TModeOuvertureFichierDynArray& AModes,
                                        IGestionRecuperation* AGestionRecuperation = nullptr,
                                        const TypeUtilisateurNetBase& AUtilisateur = {});
    // Makes ANomFichier the file of a new base: the base takes the name, is made empty
    // (AInitialiseur sets its parameters before the initial rows), written, read back from the file
    // as an open reads it (with AUtilisateur's parameters when AvecParametresUtilisateurs answers
    // true) and saved again. On failure the base is closed, a file the creation made or wrote in
    // place of the one there is removed (one it could not take is left as it was), and the
    // exception goes on.
    void CreerBase(const QString& ANomFichier, const TypeUtilisateurNetBase& AUtilisateur,
                   const std::function<void(TNetBase*)>& AInitialiseur = {});
    // Saves the base under ANouveauNom and goes on with that file (names are compared as the file
    // system does: letter case counts, links are followed). A base that gives a clone
    // (CreerClone) opens the new file through it (state 10) before it lets its own file go; an
    // existing file of that name is deleted first, with its users' files. The users' files of the
    // old name are carried over. evt_DebutEnregistrerSous and evt_FinEnregistrerSous frame the
    // write, then ApresEnregistrerSous runs with the old name. A new file that cannot be opened
    // raises EExceptionEcritureFichier and leaves the base on its old file; a write that left
    // something out raises it too, once the base is on the new file.
    void EnregistrerSous(const QString& ANouveauNom);
    // Deletes the base file and, when that succeeded, its users' files.
    bool SupprimerFichiers();
    const Ref<IErreur>& DernierRapportLecture() const noexcept { return FRapportLecture; }
    TypeModeOuvertureFichier ModeOuvert() const noexcept { return FModeOuvert; }
    // Drops the file's lock too.
    void FermerBase() override;
    // A completed save ends the session's modifications (unless state 18).
    void Ecrire(TBinaryFormatter* ACible, Ref<IErreur>& AErreur) override;
    // A change of the loaded base (none while it is read or written) marks the work session
    // modified: at once outside a transaction, when the outermost one commits inside one.
    void SignalerModificationBase() override;

    // ---- Per-user files
    // The ".util" and ".imp" files of a user of this base (an older name without variant moves to it).
    QString NomFichierParametresUtilisateur(uint32_t AGenre, uint32_t ANumero, uint32_t AVariante = 0) const;
    QString NomFichierParametresImpression(uint32_t AGenre, uint32_t ANumero, uint32_t AVariante = 0) const;
    // Reads the user's parameters from their ".util" file; a missing, empty or unreadable file
    // gives initialised parameters. Then evt_FinLectureParametresUtilisateurs fires and
    // ApresLectureParametresUtilisateurs runs. Answers the error met, if any.
    Ref<IErreur> LireParametresUtilisateursDepuisFichier(uint32_t AGenre, uint32_t ANumero, uint32_t AVariante = 0);
    void EcrireParametresUtilisateursDansFichier(uint32_t AGenre, uint32_t ANumero, uint32_t AVariante = 0);
    // Writes the user's parameters to ANom, replacing it whole (the folders are made); a base that
    // writes none leaves ANom as it is.
    bool EcrireParametresUtilisateursSous(const QString& ANom);

    // ---- Work session
    ISessionDeTravail* Session() const noexcept { return FSession.get(); }
    void SetSession(ISessionDeTravail* ASession);

    // ---- Customisation
    // The instantiator that made the base customises it for its whole life: its work session now,
    // its open modes when none are given, and it hears the files close (and the base go).
    void SetPersonnalisation(TCustomInstanciateurBase* APersonnalisation);
    TCustomInstanciateurBase* Personnalisation() const noexcept;

protected:
    // The user's parameters of the base; nothing here.
    virtual void LireParametresUtilisateurs(TBinaryFormatter&) {}
    virtual void EcrireParametresUtilisateurs(TBinaryFormatter&) {}
    virtual void InitialiserParametresUtilisateurs() {}
    virtual void ApresLectureParametresUtilisateurs() {}
    void EcrireParametresUtilisateursDe(const TypeUtilisateurNetBase& AUtilisateur) override {
        EcrireParametresUtilisateursDansFichier(AUtilisateur.Genre, AUtilisateur.Numero);
    }
    // Answers INetBaseTrans too.
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    // Reads the open file from a copy in memory (Lire); a torn command block at its end is left
    // out, cut off the file and reported.
    void LireFichierOuvert(Ref<IErreur>& AErreur);
    // After a read of the file: AUtilisateur's parameters, read or initialised.
    void TraiterParametresUtilisateursApresLecture(const TypeUtilisateurNetBase& AUtilisateur, bool AInitialiser);

    TGestionnaireInvocateursMultiples FInvocateurs;
    Ref<INotifiantCommandesModifications> FNotifiant;
    Ref<ITransactionBase> FCourante;
    Ref<IGestionResultatVerrouillageFichier> FGestionResultat;
    Ref<ISessionDeTravail> FSession;
    Ref<IInterface> FPersonnalisation; // a TCustomInstanciateurBase
    Ref<IErreur> FRapportLecture;
    TypeModeOuvertureFichier FModeOuvert = TypeModeOuvertureFichier::GOF_Aucun;
    int32_t FSimulations = 0;
    bool FFournisseurBranche = false;
};

// The commands of the changes of one stored table of a base with transactions: a creation or a
// change yields one "MA", a deletion of several records at once one "SB". The stored table hands
// its deletions and its NotifierChangement to it.
class TCommandesNetXi {
public:
    TCommandesNetXi(TNetXi* ATable, TNetBaseTrans* ABase) : FTable(ATable), FBase(ABase) {}

    TNetBaseTrans* Base() const noexcept { return FBase; }
    // ASupprimer deletes ANumero; the command carries the record as it was, made before it goes.
    template <class F>
    bool Supprimer(uint32_t ANumero, F&& ASupprimer) {
        PreparerSuppression(ANumero);
        struct TFin {
            TCommandesNetXi* FCommandes;
            ~TFin() { FCommandes->FCommandeSuppression = nullptr; }
        } fin{this};
        return ASupprimer();
    }
    // ASupprimer deletes the list ANumeros: the numbers it notifies are gathered and answered, for
    // one command, which names them by the identifiers they had before they went (kept until
    // the next Enregistrer).
    template <class F>
    TCardinalDynArray SupprimerEnLot(const TCardinalDynArray& ANumeros, F&& ASupprimer) {
        FIdentsLot.clear();
        for (uint32_t numero : ANumeros)
            FIdentsLot.insert(numero, FTable->IdentStocke(numero));
        FEnLot = true;
        FNumerosLot.clear();
        struct TFin {
            TCommandesNetXi* FCommandes;
            bool FFinie = false;
            ~TFin() {
                FCommandes->FEnLot = false;
                if (!FFinie)
                    FCommandes->FIdentsLot.clear();
            }
        } fin{this};
        ASupprimer();
        fin.FFinie = true;
        FEnLot = false;
        return std::exchange(FNumerosLot, {});
    }
    // Inside SupprimerEnLot: keeps the numbers and answers true.
    bool RetenirLot(const uint32_t* ANumeros, int32_t ANombre);
    // The command of a change, when the base records them now. The records of a deletion by
    // SupprimerEnLot are named by the identifiers it kept; any other record still held gives its own.
    void Enregistrer(int32_t AAction, const uint32_t* ANumeros, int32_t ANombre);

private:
    bool DoitCreerCommande() const;
    void PreparerSuppression(uint32_t ANumero);

    TNetXi* FTable;
    TNetBaseTrans* FBase;
    Ref<TCommandeModification> FCommandeSuppression;
    bool FEnLot = false;
    TCardinalDynArray FNumerosLot;
    QHash<uint32_t, uint32_t> FIdentsLot; // number -> identifier of the records of the last list
};

// A stored table whose changes become commands, which also tells the database's publisher and the
// work session of them.
class TNetXiTrans : public TNetXi {
    ZV_CLASSE(TNetXiTrans, TNetXi)
public:
    TNetXiTrans(TNetBaseTrans* ABase, std::vector<uint8_t> AVersionMinimale, const QString& ANom,
                TXiClientServeur_* ATable, TBaseXi* ABaseXi, const TClasseArticleXi& AClasseStockee);

    bool Supprimer(uint32_t ANumero) override;
    void SupprimerListe(const TCardinalDynArray& ANumeros) override;

    void AvantChangement(int32_t AAction, const void* AArticle) override;
    void ApresChangement(int32_t AAction, uint32_t ANumero) override;
    void NotifierChangement(int32_t AAction, const uint32_t* ANumeros, int32_t ANombre) override;

private:
    TCommandesNetXi FCommandes;
};

} // namespace zv
