#include "storage/sessions/netbasetrans.h"

#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "records/database/publisherbasexi.h"
#include "records/formatters/binaryformatter.h"
#include "storage/fileset/fichiersannexes.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/ecrituresure.h"
#include "storage/locks/resultatverrouillage.h"
#include "storage/sessions/debugnetbase.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/modecommit.h"
#include "storage/sessions/sessiondetravail.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <optional>
#include <utility>

#include <sys/stat.h>

namespace zv {

namespace netbasetrans {

void AnnoncerTransaction(TNetBaseTrans* ABase, ITransactionBase* ATransaction, int32_t ACode) {
    TEvenementTransaction evenement;
    ABase->Invocateurs().GetInvocateur<TEvenementTransaction>()->GetInvocateur(evenement);
    evenement(ATransaction, ACode);
}

// Deletes the base file ANom and, when that succeeded, the files of its users.
bool SupprimerFichiersBase(const QString& ANom) {
    if (QFileInfo::exists(ANom) && !QFile::remove(ANom))
        return false;
    for (const QString& annexe : ListeFichiersAnnexes(ANom, false, true))
        QFile::remove(annexe);
    return true;
}

// Which file ANom names: its device and inode, none when nothing is there. A file written by
// replacement is another file than the one it replaced.
std::optional<std::pair<dev_t, ino_t>> IdentiteFichier(const QString& ANom) {
    struct stat etat {};
    if (::stat(QFile::encodeName(ANom).constData(), &etat) != 0)
        return std::nullopt;
    return std::make_pair(etat.st_dev, etat.st_ino);
}

} // namespace netbasetrans

// ---- TNetTransaction

TNetTransaction::TNetTransaction(TNetBaseTrans* ABase, TBaseXi& ABaseXi, ITransactionBase* AParent, bool ASimulation)
    : TImplemente(ABase, ABaseXi, AParent, ASimulation), FBase(ABase) {}

void TNetTransaction::Terminer(bool AValidee) {
    if (FFinie)
        return;
    FFinie = true;
    if (!AValidee) {
        FCommandes.clear();
        FChangement = false;
        netbasetrans::AnnoncerTransaction(FBase, this, 2);
    }
    if (EstSimulation())
        FBase->TerminerSimulation();
}

void TNetTransaction::Valider() {
    const Ref<ITransactionBase> garde(this);
    if (FFinie) // ended already: refused, nothing touched
        TTransactionBaseMemoire::Valider();
    try {
        TTransactionBaseMemoire::Valider();
    } catch (...) {
        // Open children were rolled back with this one.
        Terminer(false);
        throw;
    }
    struct TFin {
        TNetTransaction* FTransaction;
        ~TFin() { FTransaction->Terminer(true); }
    } fin{this};
    netbasetrans::AnnoncerTransaction(FBase, this, 1);
    if (std::exchange(FChangement, false)) {
        if (auto* parent = dynamic_cast<TNetTransaction*>(GetParent().get()))
            parent->NoterChangement();
        else if (ISessionDeTravail* session = FBase->Session())
            session->SignalerModification();
    }
    const QList<TypeCommandeSerialisee> commandes = std::exchange(FCommandes, {});
    if (commandes.isEmpty())
        return;
    if (auto* parent = dynamic_cast<TNetTransaction*>(GetParent().get()))
        parent->AjouterCommandes(commandes);
    else
        FBase->CommitCommandes(commandes, true, false);
}

void TNetTransaction::Annuler() {
    const Ref<ITransactionBase> garde(this);
    if (FFinie)
        TTransactionBaseMemoire::Annuler();
    struct TFin {
        TNetTransaction* FTransaction;
        ~TFin() { FTransaction->Terminer(false); }
    } fin{this};
    TTransactionBaseMemoire::Annuler();
}

// ---- TNetBaseTrans

TNetBaseTrans::TNetBaseTrans(int32_t APosition, TBaseXi* ABaseXi, TListeNetFormatterClass* AFormatters,
                             uint32_t AEtats, const QString& AExtension)
    : TImplemente(APosition, ABaseXi, AFormatters, AEtats, AExtension) {
    SetFichier(zv::Creer<TFichierNetBaseVerrouille>(this, AExtension));
    if (ABaseXi && !EtatActif(etats_net_base::SansPersonnalisation)) {
        TSetupBaseXi::SetTransactionBase(*ABaseXi, this);
        FFournisseurBranche = true;
    }
}

TNetBaseTrans::~TNetBaseTrans() {
    try {
        TerminerFlush();
        if (TCustomInstanciateurBase* personnalisation = Personnalisation())
            personnalisation->FermetureBase(this);
    } catch (...) {
        // What could not be rolled back is forgotten with the base.
    }
    if (FFournisseurBranche && BaseXi())
        TSetupBaseXi::SetTransactionBase(*BaseXi(), nullptr);
    if (auto* fichier = FichierVerrouille())
        fichier->FermerVerrou();
}

TNetXi* TNetBaseTrans::InstancierNetXiTrans(TClassXiCS AClasseTable, std::vector<uint8_t> AVersionMinimale,
                                            const QString& ANom, const TClasseArticleXi& AClasseStockee) {
    TXiClientServeur_* table = BaseXi() ? BaseXi()->GetTableFromType(AClasseTable) : nullptr;
    if (VersionFichier() >= TypeVersion::Create(AVersionMinimale)) {
        auto netXi =
            std::make_unique<TNetXiTrans>(this, std::move(AVersionMinimale), ANom, table, BaseXi(), AClasseStockee);
        return static_cast<TNetXi*>(EnregistrerNetDonnee(std::move(netXi)));
    }
    if (table)
        table->SetPersistance(zv::Creer<TPersistanceBidonPourIdentsAuto>(table, this).get());
    return nullptr;
}

Ref<ITransactionBase> TNetBaseTrans::DebuterTransaction(bool ASimulation) {
    if (!BaseXi())
        throw EExceptionNet(QStringLiteral("Pas de base de données pour la transaction"));
    const bool simulation = ASimulation || EstClient();
    const Ref<TNetTransaction> transaction = zv::Creer<TNetTransaction>(this, *BaseXi(), FCourante.get(), simulation);
    FCourante = transaction;
    netbasetrans::AnnoncerTransaction(this, transaction.get(), 0);
    if (transaction->EstSimulation())
        DebuterSimulation();
    return transaction;
}

void TNetBaseTrans::SetTransactionCourante(ITransactionBase* ATransaction) {
    FCourante = ATransaction;
}

bool TNetBaseTrans::EstEnSimulation() {
    return FCourante && FCourante->EstSimulation();
}

bool TNetBaseTrans::EstClientServeur() {
    return Position() != 0 || EstEnSimulation();
}

bool TNetBaseTrans::DoitEnregistrerCommandes() {
    if (EstClientServeur() || zv::EcritureCommandesSuspendue())
        return false;
    return !EtatActif(etats_net_base::Lecture) && !EtatActif(etats_net_base::Ecriture) && EstChargee();
}

void TNetBaseTrans::EnregistrerCommande(TCommandeModification& ACommande, bool AForcer) {
    const TypeCommandeSerialisee commande = SerialiserCommande(ACommande);
    if (auto* courante = dynamic_cast<TNetTransaction*>(FCourante.get()))
        courante->AjouterCommandes({commande});
    else
        CommitCommandes({commande}, true, AForcer);
}

void TNetBaseTrans::CommitCommandes(const QList<TypeCommandeSerialisee>& ACommandes, bool AReconnexion, bool AForcer) {
    if (ACommandes.isEmpty())
        return;
    if (AForcer || GetControle2()) {
        try {
            if (TFichierNetBaseVerrouille* fichier = FichierVerrouille())
                fichier->AjouterCommandesDurablement(ACommandes);
            else
                EcrireCommandes(ACommandes);
        } catch (const EExceptionEcritureCommande&) {
            throw EExceptionArretServeurNecessaire(QStringLiteral("EExceptionEcritureCommande"));
        } catch (const EExceptionEcritureFichier& e) {
            qWarning().noquote() << QStringLiteral("Base : Anomalie :")
                                 << (e.Message().isEmpty() ? QStringLiteral("Erreur écriture article mode client/serveur")
                                                           : e.Message());
            if (!AReconnexion)
                throw;
            try {
                if (Fichier())
                    Fichier()->VerifierOuvert(true);
                CommitCommandes(ACommandes, false, false);
            } catch (const std::exception&) {
                throw EExceptionArretServeurNecessaire(QStringLiteral("TentativeReconnexion en échec"));
            }
            return;
        } catch (const EExceptionArretServeurNecessaire&) {
            throw;
        } catch (const std::exception&) {
            throw EExceptionArretServeurNecessaire(QStringLiteral("Exception inattendue sur CommitCommandes"));
        }
    }
    if (GetControle2() && FNotifiant)
        FNotifiant->EnvoyerCommandes(ACommandes);
}

void TNetBaseTrans::EcrireBase() {
    Ref<IErreur> erreur;
    EcrireDans(nullptr, erreur);
    if (erreur)
        throw EExceptionEcritureFichier(erreur.get());
}

void TNetBaseTrans::NotifierModificationParametres(const QString& ANomBloc, int32_t AIndex,
                                                   const TCommandeModificationParametreBase::TypeParametres& AParametres,
                                                   bool AForcer) {
    if (!GetControle1() || !DoitEnregistrerCommandes() || !(GetControle2() || AForcer))
        return;
    const Ref<TCommandeModificationParametreBase> commande = zv::Creer<TCommandeModificationParametreBase>(
        GetNetDonneeParNom(QStringLiteral("PARAMBASE")), AParametres, AIndex, ANomBloc);
    EnregistrerCommande(*commande, AForcer);
}

void TNetBaseTrans::TerminerFlush() {
    while (const Ref<ITransactionBase> courante = FCourante)
        courante->Annuler();
}

// ---- File

TFichierNetBaseVerrouille* TNetBaseTrans::FichierVerrouille() const noexcept {
    return dynamic_cast<TFichierNetBaseVerrouille*>(Fichier());
}

void TNetBaseTrans::SetGestionResultatVerrouillage(IGestionResultatVerrouillageFichier* AGestion) {
    FGestionResultat = AGestion;
}

TypeModeOuvertureFichier TNetBaseTrans::OuvrirFichier(const TModeOuvertureFichierDynArray& AModes,
                                                      IGestionRecuperation* AGestionRecuperation,
                                                      IGestionResultatVerrouillageFichier* AGestionResultat) {
    TModeOuvertureFichierDynArray modes = AModes;
    if (modes.isEmpty())
        if (TCustomInstanciateurBase* personnalisation = Personnalisation())
            modes = personnalisation->ModesOuverture(this);
    FModeOuvert = OuvrirFichierParModes(*this, *FichierVerrouille(), modes, AGestionRecuperation,
                                        AGestionResultat ? AGestionResultat : FGestionResultat.get());
    return FModeOuvert;
}

void TNetBaseTrans::LireFichierOuvert(Ref<IErreur>& AErreur) {
    TFichierNetBaseVerrouille* fichier = FichierVerrouille();
    const Ref<TFournisseurFluxLectureFichiersVerrouilles> fournisseur =
        zv::Creer<TFournisseurFluxLectureFichiersVerrouilles>();
    fournisseur->Preparer(fichier);
    try {
        Lire(AErreur);
    } catch (...) {
        fournisseur->Restituer(fichier);
        throw;
    }
    fournisseur->Restituer(fichier);
    if (!fournisseur->Rapport().isEmpty()) {
        AjouterErreurMessage(fournisseur->Rapport(), AErreur, QStringLiteral("Erreur lecture base"));
        // Cut once the open has succeeded (or before an append): a failed open writes nothing.
        fichier->DifererCoupe(fournisseur->LongueurLue());
    }
}

void TNetBaseTrans::TraiterParametresUtilisateursApresLecture(const TypeUtilisateurNetBase& AUtilisateur,
                                                               bool AInitialiser) {
    if (AvecParametresUtilisateurs())
        LireParametresUtilisateursDepuisFichier(AUtilisateur.Genre, AUtilisateur.Numero);
    else if (AInitialiser && ParametresUtilisateursDisponibles())
        InitialiserParametresUtilisateurs();
}

void TNetBaseTrans::LireBaseDepuisFichiersParModes(const QString& ANomFichier, const TModeOuvertureFichierDynArray& AModes,
                                                   IGestionRecuperation* AGestionRecuperation,
                                                   const TypeUtilisateurNetBase& AUtilisateur) {
    SetIdentifiantBase(QString());
    SetFlags(0);
    FRapportLecture = nullptr;
    TFichierNetBaseVerrouille* fichier = FichierVerrouille();
    try {
        uint8_t genre = 0;
        TypeVersion version;
        {
            // Detecting opens the file like a read-only opening: only an exclusive one refuses it.
            TVerrouOuverture detection;
            if (!detection.Prendre(ANomFichier, TypeModeOuvertureFichier::GOF_LectureSeule) &&
                detection.EstRefusParAutreOuverture())
                throw EExceptionNet(zv::Creer<TErreur>(QStringLiteral("Le fichier est utilisé par un autre processus")).get());
            DetecterFormat(ANomFichier, genre, version);
        }
        SetGenreApplicationEcrit(genre);
        SetVersionFichier(version, true);
        // The file read is the one named, of whatever extension (a ".bak" copy, a recovery copy).
        fichier->PrendreExtension(ANomFichier);
        SetNomFichier(ANomFichier);
        if (OuvrirFichier(AModes, AGestionRecuperation) == TypeModeOuvertureFichier::GOF_Aucun)
            throw EExceptionVerrouillageFichier(MessageEchecVerrouillage(fichier->GetNomFichier()));
        ViderBase();
        AutoriserOuverture();
        Ref<IErreur> erreur;
        LireFichierOuvert(erreur);
        TraiterParametresUtilisateursApresLecture(AUtilisateur, true);
        FRapportLecture = erreur;
        TerminerLectureBase(true);
        fichier->AppliquerCoupe();
        // What a save cut short by a crash left beside the base goes once the base is ours to write.
        if (TVerrouOuverture::ModeEcriture(FModeOuvert))
            SupprimerTemporairesAbandonnes(fichier->GetNomFichier());
    } catch (const std::exception& e) {
        SignalerDebug(ResultatDException(e).get());
        fichier->FermerVerrou();
        FermerBase();
        throw;
    } catch (...) {
        fichier->FermerVerrou();
        FermerBase();
        throw;
    }
    SignalerDebug(FRapportLecture.get());
}

void TNetBaseTrans::CreerBase(const QString& ANomFichier, const TypeUtilisateurNetBase& AUtilisateur,
                              const std::function<void(TNetBase*)>& AInitialiseur) {
    // What was there before: on failure, only a file this creation put in its place is removed.
    QString nom = QFileInfo(ANomFichier).absoluteFilePath();
    const auto avant = netbasetrans::IdentiteFichier(nom);
    try {
        // Named first: the new base's parameters (their folders) derive from its file's path.
        if (!SetNomFichier(ANomFichier))
            throw EExceptionNet(Format(QStringLiteral("Nom de fichier invalide (%s)"), {ANomFichier}));
        nom = NomFichier();
        InitialiserBaseVide(AInitialiseur);
        EntrerEtat(etats_net_base::Creation);
        struct TFinCreation {
            TNetBase* FBase;
            ~TFinCreation() { FBase->QuitterEtat(etats_net_base::Creation); }
        } fin{this};
        TCustomInstanciateurBase* personnalisation = Personnalisation();
        const TModeOuvertureFichierDynArray modes =
            personnalisation ? personnalisation->ModesOuverture(this)
                             : TModeOuvertureFichierDynArray{TypeModeOuvertureFichier::GOF_LectureEcriture};
        if (OuvrirFichier(modes, nullptr) == TypeModeOuvertureFichier::GOF_Aucun)
            throw EExceptionVerrouillageFichier(MessageEchecVerrouillage(FichierVerrouille()->GetNomFichier()));
        Enregistrer();
        if (personnalisation)
            personnalisation->FermetureBase(this);
        // Read back as an open reads it: what the new base holds is what its file gives.
        ViderBase();
        AutoriserOuverture();
        Ref<IErreur> erreur;
        LireFichierOuvert(erreur);
        TraiterParametresUtilisateursApresLecture(AUtilisateur, false);
        FRapportLecture = erreur;
        TerminerLectureBase(true);
        Declencher(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
        Enregistrer();
    } catch (...) {
        if (TFichierNetBaseVerrouille* fichier = FichierVerrouille())
            fichier->FermerVerrou();
        FermerBase();
        if (const auto apres = netbasetrans::IdentiteFichier(nom); apres && apres != avant)
            QFile::remove(nom);
        throw;
    }
}

bool TNetBaseTrans::SupprimerFichiers() {
    if (NomFichier().isEmpty())
        return false;
    if (TFichierNetBaseVerrouille* fichier = FichierVerrouille())
        fichier->FermerVerrou();
    return netbasetrans::SupprimerFichiersBase(NomFichier());
}

void TNetBaseTrans::EnregistrerSous(const QString& ANouveauNom) {
    const QString ancienNom = NomFichier();
    const QString nouveauNom = QFileInfo(ANouveauNom).absoluteFilePath();
    struct TFinEnregistrerSous {
        TNetBase* FBase;
        ~TFinEnregistrerSous() { FBase->QuitterEtat(etats_net_base::EnregistrerSousEnCours); }
    } fin{this};
    const QStringList annexes = ancienNom.isEmpty() ? QStringList() : FichiersAnnexesTransportes(ancienNom);
    const bool nouveau = ancienNom.isEmpty() || !MemeChemin(nouveauNom, ancienNom);
    if (nouveau) {
        const bool existait = QFileInfo::exists(nouveauNom);
        std::unique_ptr<TNetBase> clone = CreerClone();
        if (auto* cloneTrans = dynamic_cast<TNetBaseTrans*>(clone.get())) {
            // The new file is made and locked through the clone before the old one is let go.
            const TModeOuvertureFichierDynArray modes{TypeModeOuvertureFichier::GOF_LectureEcriture};
            cloneTrans->EntrerEtat(etats_net_base::CloneEnregistrerSous);
            cloneTrans->SetIdentifiantBase(IdentifiantBase());
            cloneTrans->SetFlags(Flags());
            cloneTrans->SetGenreApplicationEcrit(GenreApplicationEcrit());
            cloneTrans->FGestionResultat = FGestionResultat;
            TypeModeOuvertureFichier mode = TypeModeOuvertureFichier::GOF_Aucun;
            cloneTrans->FichierVerrouille()->PrendreExtension(nouveauNom);
            if (cloneTrans->SetNomFichier(nouveauNom)) {
                mode = cloneTrans->OuvrirFichier(modes, nullptr);
                if (mode != TypeModeOuvertureFichier::GOF_Aucun && existait) {
                    if (!cloneTrans->SupprimerFichiers())
                        throw EExceptionEcritureFichier(
                            QStringLiteral("Impossible de supprimer les fichiers de même nom avant écriture"));
                    mode = cloneTrans->OuvrirFichier(modes, nullptr);
                }
            }
            if (mode == TypeModeOuvertureFichier::GOF_Aucun || !cloneTrans->FichierVerrouille()->Verrou().EstPris())
                throw EExceptionEcritureFichier(MessageEchecVerrouillage(nouveauNom));
            cloneTrans->FichierVerrouille()->FermerVerrou();
        } else if (existait && !netbasetrans::SupprimerFichiersBase(nouveauNom)) {
            throw EExceptionEcritureFichier(QStringLiteral("Impossible de supprimer les fichiers de même nom avant écriture"));
        }
        clone.reset();
        EntrerEtat(etats_net_base::EnregistrerSousEnCours);
        TFichierNetBaseVerrouille* fichier = FichierVerrouille();
        const TypeModeOuvertureFichier ancienMode = FModeOuvert;
        const QString ancienneExtension = fichier->GetExtension();
        fichier->FermerVerrou();
        fichier->PrendreExtension(nouveauNom);
        Ref<IErreur> erreurOuverture;
        const TypeModeOuvertureFichier mode = TypeModeOuvertureFichier::GOF_LectureEcriture;
        if (!SetNomFichier(nouveauNom) ||
            !(QFileInfo::exists(nouveauNom) ? fichier->OuvrirVerrouille(mode, erreurOuverture)
                                            : fichier->Creer(mode, erreurOuverture))) {
            // Back on the old file.
            fichier->FermerVerrou();
            fichier->SetExtension(ancienneExtension);
            SetNomFichier(ancienNom);
            if (ancienMode != TypeModeOuvertureFichier::GOF_Aucun)
                fichier->OuvrirVerrouille(ancienMode, erreurOuverture);
            throw EExceptionEcritureFichier(MessageEchecVerrouillage(nouveauNom));
        }
        FModeOuvert = mode;
    }
    TCustomInstanciateurBase* personnalisation = Personnalisation();
    if (nouveau && (!personnalisation || personnalisation->RenouvelerIdentifiantEnregistrerSous()))
        RenouvelerIdentifiantBase();
    Declencher(TypeEvenementNetBase::evt_DebutEnregistrerSous);
    Ref<IErreur> erreur;
    EcrireDans(nullptr, erreur);
    if (nouveau && !annexes.isEmpty())
        CopierListeFichiersAnnexes(ancienNom, nouveauNom, annexes);
    Declencher(TypeEvenementNetBase::evt_FinEnregistrerSous);
    if (nouveau)
        ApresEnregistrerSous(ancienNom);
    // The base goes on with the new file, but what the write left out is a failure, as for a save.
    if (erreur)
        throw EExceptionEcritureFichier(erreur.get());
}

void TNetBaseTrans::FermerBase() {
    if (TCustomInstanciateurBase* personnalisation = Personnalisation()) {
        personnalisation->AvantFermetureFichiers(this);
        personnalisation->FermetureBase(this);
    }
    TNetBase::FermerBase();
    if (TFichierNetBaseVerrouille* fichier = FichierVerrouille())
        fichier->FermerVerrou();
    FModeOuvert = TypeModeOuvertureFichier::GOF_Aucun;
}

void TNetBaseTrans::Ecrire(TBinaryFormatter* ACible, Ref<IErreur>& AErreur) {
    TNetBase::Ecrire(ACible, AErreur);
    if (!ACible && FSession && !EtatActif(18))
        FSession->TerminerModifications();
}

void TNetBaseTrans::SignalerModificationBase() {
    if (!FSession || !EstChargee() || EtatActif(etats_net_base::Lecture) || EtatActif(etats_net_base::Ecriture))
        return;
    if (auto* courante = dynamic_cast<TNetTransaction*>(FCourante.get()))
        courante->NoterChangement();
    else
        FSession->SignalerModification();
}

void TNetBaseTrans::SetSession(ISessionDeTravail* ASession) {
    FSession = ASession;
}

void TNetBaseTrans::SetPersonnalisation(TCustomInstanciateurBase* APersonnalisation) {
    FPersonnalisation = static_cast<IInstanciateurBase*>(APersonnalisation);
    if (APersonnalisation && !EtatActif(etats_net_base::SansPersonnalisation))
        SetSession(APersonnalisation->CreerSessionDeTravail(this).get());
}

TCustomInstanciateurBase* TNetBaseTrans::Personnalisation() const noexcept {
    return dynamic_cast<TCustomInstanciateurBase*>(FPersonnalisation.get());
}

// ---- Per-user files

QString TNetBaseTrans::NomFichierParametresUtilisateur(uint32_t AGenre, uint32_t ANumero, uint32_t AVariante) const {
    return NomFichierUtilisateurBase(NomFichier(), AGenre, ANumero, AVariante, QStringLiteral("util"));
}

QString TNetBaseTrans::NomFichierParametresImpression(uint32_t AGenre, uint32_t ANumero, uint32_t AVariante) const {
    return NomFichierUtilisateurBase(NomFichier(), AGenre, ANumero, AVariante, QStringLiteral("imp"));
}

Ref<IErreur> TNetBaseTrans::LireParametresUtilisateursDepuisFichier(uint32_t AGenre, uint32_t ANumero,
                                                                    uint32_t AVariante) {
    Ref<IErreur> erreur;
    TMemoryStream flux;
    const QString nom = NomFichierParametresUtilisateur(AGenre, ANumero, AVariante);
    if (QFileInfo(nom).isFile()) {
        QFile f(nom);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray octets = f.readAll();
            flux.Write(octets.constData(), octets.size());
        }
        if (f.error() != QFileDevice::NoError)
            erreur = zv::Creer<TErreur>(Format(
                QStringLiteral("Exception (%s) en accédant aux fichiers des paramètres utilisateurs."), {f.errorString()}));
    }
    if (!erreur && flux.GetSize() > 0) {
        flux.SetPosition(0);
        try {
            TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
            LireParametresUtilisateurs(formateur);
        } catch (const std::exception& e) {
            erreur = zv::Creer<TErreur>(Format(QStringLiteral("Exception (%s) en lisant le flux des paramètres utilisateurs."),
                                               {ResultatDException(e)->GetMessage()}));
        }
    }
    if (erreur || flux.GetSize() == 0)
        InitialiserParametresUtilisateurs();
    Declencher(TypeEvenementNetBase::evt_FinLectureParametresUtilisateurs);
    ApresLectureParametresUtilisateurs();
    return erreur;
}

void TNetBaseTrans::EcrireParametresUtilisateursDansFichier(uint32_t AGenre, uint32_t ANumero, uint32_t AVariante) {
    EcrireParametresUtilisateursSous(NomFichierParametresUtilisateur(AGenre, ANumero, AVariante));
}

bool TNetBaseTrans::EcrireParametresUtilisateursSous(const QString& ANom) {
    TMemoryStream flux;
    {
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        EcrireParametresUtilisateurs(formateur);
    }
    // A base that keeps no parameters of its user leaves the file of the one that does alone.
    if (flux.GetSize() == 0)
        return true;
    if (!QDir().mkpath(QFileInfo(ANom).absolutePath()))
        return false;
    TVerrouOuverture verrou;
    QString erreur;
    return RemplacerFichierSurement(ANom, QByteArrayView(flux.Octets()), TypeModeOuvertureFichier::GOF_LectureEcriture,
                                    verrou, erreur);
}

bool TNetBaseTrans::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    if (AIID == INetBaseTrans::IID) {
        *AObjet = static_cast<INetBaseTrans*>(static_cast<INetBaseTransFichier*>(this));
        return true;
    }
    return TImplemente::GetInterfaceInterne(AIID, AObjet);
}

// ---- TCommandesNetXi

bool TCommandesNetXi::DoitCreerCommande() const {
    return FBase->GetControle1() && FBase->DoitEnregistrerCommandes() && FBase->GetControle2();
}

void TCommandesNetXi::PreparerSuppression(uint32_t ANumero) {
    if (!FEnLot && DoitCreerCommande())
        FCommandeSuppression =
            zv::Creer<TCommandeModificationArticleElementaire>(FTable, ANumero, uint8_t(cActionSuppression));
}

bool TCommandesNetXi::RetenirLot(const uint32_t* ANumeros, int32_t ANombre) {
    if (!FEnLot)
        return false;
    for (int32_t i = 0; i < ANombre; ++i)
        FNumerosLot.append(ANumeros[i]);
    return true;
}

void TCommandesNetXi::Enregistrer(int32_t AAction, const uint32_t* ANumeros, int32_t ANombre) {
    const QHash<uint32_t, uint32_t> identsLot = std::exchange(FIdentsLot, {});
    if (ANombre < 1 || !DoitCreerCommande())
        return;
    // Records deleted together are gone already: named by the identifiers taken before, even when
    // only one of the list went.
    if (AAction == cActionSuppression && (ANombre > 1 || identsLot.contains(ANumeros[0]))) {
        TCardinalDynArray idents;
        for (int32_t i = 0; i < ANombre; ++i)
            idents.append(identsLot.contains(ANumeros[i]) ? identsLot.value(ANumeros[i]) : FTable->IdentStocke(ANumeros[i]));
        const Ref<TCommandeSuppressionArticlesBatch> commande =
            zv::Creer<TCommandeSuppressionArticlesBatch>(FTable, idents);
        FBase->EnregistrerCommande(*commande, false);
        return;
    }
    if (AAction == cActionSuppression && FCommandeSuppression) {
        const Ref<TCommandeModification> commande = std::exchange(FCommandeSuppression, nullptr);
        FBase->EnregistrerCommande(*commande, false);
        return;
    }
    const Ref<TCommandeModificationArticleElementaire> commande =
        zv::Creer<TCommandeModificationArticleElementaire>(FTable, ANumeros[0], uint8_t(AAction));
    FBase->EnregistrerCommande(*commande, false);
}

// ---- TNetXiTrans

TNetXiTrans::TNetXiTrans(TNetBaseTrans* ABase, std::vector<uint8_t> AVersionMinimale, const QString& ANom,
                         TXiClientServeur_* ATable, TBaseXi* ABaseXi, const TClasseArticleXi& AClasseStockee)
    : TNetXi(ABase, std::move(AVersionMinimale), ANom, ATable, ABaseXi, AClasseStockee), FCommandes(this, ABase) {}

bool TNetXiTrans::Supprimer(uint32_t ANumero) {
    return FCommandes.Supprimer(ANumero, [&] { return TNetXi::Supprimer(ANumero); });
}

void TNetXiTrans::SupprimerListe(const TCardinalDynArray& ANumeros) {
    if (ANumeros.size() <= 1) {
        for (uint32_t numero : ANumeros)
            Supprimer(numero);
        return;
    }
    const TCardinalDynArray supprimes = FCommandes.SupprimerEnLot(ANumeros, [&] { TNetXi::SupprimerListe(ANumeros); });
    NotifierChangement(cActionSuppression, supprimes.constData(), int32_t(supprimes.size()));
}

void TNetXiTrans::AvantChangement(int32_t AAction, const void* AArticle) {
    AnnoncerAvantChangement(AAction, AArticle);
}

void TNetXiTrans::ApresChangement(int32_t AAction, uint32_t ANumero) {
    AnnoncerApresChangement(AAction, ANumero);
}

void TNetXiTrans::NotifierChangement(int32_t AAction, const uint32_t* ANumeros, int32_t ANombre) {
    if (!FCommandes.RetenirLot(ANumeros, ANombre))
        FCommandes.Enregistrer(AAction, ANumeros, ANombre);
}

} // namespace zv
