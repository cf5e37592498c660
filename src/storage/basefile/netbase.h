#pragma once
// TNetBase: one base on disk, the link between an in-memory database and its base file. It knows
// the file name, the versions involved, the formatter classes that read and write the file, the
// data units registered for the base, the file object and the listeners of its events; it reads a
// base from its file, creates an empty one, saves it whole and closes it. Between two saves the
// changes go to the file as command blocks (EcrireCommandes).
//
// Open modes and locks (which mode the file is opened with, and who else may open it) are the
// business of the base's file set; here the file is opened for reading and writing.

#include "foundation/core/objetinterfacable.h"
#include "foundation/errors/erreur.h"
#include "foundation/types/version.h"
#include "records/database/xiclientserveur.h"
#include "storage/basefile/commandes.h"
#include "storage/basefile/proxiesnetbase.h"
#include "storage/units/convertisseurs.h"
#include "storage/units/fichierreseau.h"

#include <QtCore/QHash>

#include <functional>
#include <memory>
#include <vector>

namespace zv {

class TBaseXi;
class ICompactageNetBase;
class IDebugNetBase;
struct TClasseNetFormatter;
class TCustomNetDonnee;
class TFichierNetBase;
class TListeNetFormatterClass;
class TLectureEcritureCommandesModifications;
class TNetFormatter;
class TNetXi;

enum class TypeEvenementNetBase : uint8_t {
    evt_NomBaseChange, evt_ChargementBaseChange, evt_AvantLectureDonnees, evt_FinLectureDonnees, evt_FinLectureBase,
    evt_FinLectureParametresUtilisateurs, evt_DebutEnregistrerSous, evt_FinEnregistrerSous, evt_DebutEnregistrer,
    evt_FinEnregistrer, evt_AvantEcritureBase, evt_AvantFermetureBase, evt_DestructionBase, evt_ReussiteEcritureBase,
    evt_EchecEcritureBase
};
ZV_ENUMERATION(TypeEvenementNetBase, evt_NomBaseChange, evt_EchecEcritureBase)

using TEvenementNetBase = std::function<void(TNetBase* ABase, TypeEvenementNetBase AEvenement)>;

// The user whose parameters a read, a save or a close of the base reads or writes: their kind and
// number name the user's ".util" file.
struct TypeUtilisateurNetBase {
    uint32_t Genre = 0;
    uint32_t Numero = 0;
};

// The two switches of the commands: while the first is on, the transaction layer makes commands;
// while the second is on, committed commands go to the file at once.
class IControleBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6A1D3F58-94B2-4C07-8E5A-B3C9D1E7F204}");
    virtual bool GetControle1() = 0;
    virtual void SetControle1(bool AValeur) = 0;
    virtual bool GetControle2() = 0;
    virtual void SetControle2(bool AValeur) = 0;
};

// Checks run after every successful read, and before every write; a refusal raises
// EExceptionControlePostLecture or EExceptionControlePreEcriture.
class IControleurPostLecture : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E4A1C7B3-6D2F-4B89-9E05-3C8A1F7D2B64}");
    virtual void ControlerApresLecture(TNetBase* ABase) = 0;
};

class IControleurPreEcriture : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7D3B9F25-A1C4-4E68-B2D7-5F0E8C6A4913}");
    virtual void ControlerAvantEcriture(TNetBase* ABase) = 0;
};

// States of the base (0 to 31).
namespace etats_net_base {
constexpr int Lecture = 0;
constexpr int Ecriture = 1;
constexpr int Creation = 2;
constexpr int TraiterCommeConverti = 3;
constexpr int SansVerifiable = 7;
constexpr int EnvoiPartiel = 8;
constexpr int SansPersonnalisation = 9;
constexpr int CloneEnregistrerSous = 10;
constexpr int ModeFlux = 11;
constexpr int FluxVersionProgramme = 12;
constexpr int EcritureFichierPropre = 14;
constexpr int Chargee = 15;
constexpr int CommandesRejouees = 16;
constexpr int EnregistrerSousEnCours = 17;
constexpr int CopieBrute = 19;
constexpr int SansMessagesMetiers = 24;
constexpr int SansArticlesInitiauxApresLecture = 31;
} // namespace etats_net_base

class TNetBase : public TImplemente<TObjetInterfacable, IControleBase> {
    ZV_CLASSE(TNetBase, TObjetInterfacable)
public:
    // AEtats: the initial states (bit n for state n). The owner frees the base, before the
    // database (the stored tables are the persistence of its tables).
    TNetBase(int32_t APosition, TBaseXi* ABaseXi, TListeNetFormatterClass* AFormatters, uint32_t AEtats = 0,
             const QString& AExtension = QStringLiteral(".zvn"));
    ~TNetBase() override;

    // ---- Units
    // Registers a unit, owned by the base: later under the same name replaces the earlier in the
    // name map (both stay); a stored table also joins the ordered table list.
    TCustomNetDonnee* EnregistrerNetDonnee(std::unique_ptr<TCustomNetDonnee> ADonnee);
    // The stored table of the in-memory table AClasseTable when the file version is at least
    // AVersionMinimale; otherwise none, and the table numbers its records itself.
    template <class TStocke>
    TNetXi* InstancierNetXi(TClassXiCS AClasseTable, std::vector<uint8_t> AVersionMinimale, const QString& ANom) {
        return InstancierNetXi(AClasseTable, std::move(AVersionMinimale), ANom, TArticle<TStocke>::Classe());
    }
    TNetXi* InstancierNetXi(TClassXiCS AClasseTable, std::vector<uint8_t> AVersionMinimale, const QString& ANom,
                            const TClasseArticleXi& AClasseStockee);
    // Declares the units of the base for the file version; calls DeclarerParametres here.
    virtual void DeclarerNetDonnees() { DeclarerParametres(); }
    virtual void DeclarerParametres() {}
    // Replace the controllers, kept in the order given.
    void AjouterControleursPostLecture(const QList<Ref<IControleurPostLecture>>& AControleurs) { FControleursPostLecture = AControleurs; }
    void AjouterControleursPreEcriture(const QList<Ref<IControleurPreEcriture>>& AControleurs) { FControleursPreEcriture = AControleurs; }
    TNetXi* GetNetTableParNum(int32_t AIndice) const;
    TNetXi* GetNetTableParNom(const QString& ANomTable) const;
    // Through the name translator while a file is read.
    TCustomNetDonnee* GetNetDonneeParNom(const QString& ANomDonnee) const;
    int32_t NombreNetTables() const noexcept { return int32_t(FNetTables.size()); }
    // Units in the name map.
    int32_t NombreNetDonnees() const noexcept { return int32_t(FNetDonneesParNom.size()); }

    // ---- Versions and states
    virtual TypeVersion GetVersionApplication();
    // The edition of the program writing the file (TypeGenreApplicationMaravel), from the
    // application information; 13 (undefined) when none is registered.
    static uint32_t GetGenreApplication();
    // The program's version when no application information is registered (tests, tools).
    static TypeVersion& VersionApplicationParDefaut();
    void SetVersionFichier(const TypeVersion& AVersion, bool ALecture);
    const TypeVersion& VersionFichier() const noexcept { return FVersionFichier; }
    const TypeVersion& VersionStockee() const noexcept { return FVersionStockee; }
    const TypeVersion& VersionEcrite() const noexcept { return FVersionEcrite; }
    void EntrerEtat(int N);
    void QuitterEtat(int N);
    bool EtatActif(int N) const noexcept { return N >= 0 && N < 32 && (FEtats >> N & 1u); }
    uint32_t Etats() const noexcept { return FEtats; }
    bool EnModeFlux() const noexcept { return EtatActif(11) && !EtatActif(12); }
    // Loaded: state 15; a derived base may ask more (its user's parameters applied).
    virtual bool EstChargee() const { return EtatActif(15); }

    // ---- Header values
    const QString& IdentifiantBase() const noexcept { return FIdentifiantBase; }
    void SetIdentifiantBase(const QString& AIdentifiant) { FIdentifiantBase = AIdentifiant; }
    void RenouvelerIdentifiantBase();
    uint32_t Flags() const noexcept { return FFlags; }
    void SetFlags(uint32_t AFlags) noexcept { FFlags = AFlags; }
    bool EstAnonymisee() const noexcept { return FFlags & 1u; }
    bool EstBaseExemple() const noexcept { return FFlags & 2u; }
    void SetAnonymisee(bool AValeur) { FFlags = AValeur ? FFlags | 1u : FFlags & ~1u; }
    void SetBaseExemple(bool AValeur) { FFlags = AValeur ? FFlags | 2u : FFlags & ~2u; }
    uint8_t GenreApplicationLu() const noexcept { return FGenreApplicationLu; }
    void SetGenreApplicationLu(uint8_t AGenre) noexcept { FGenreApplicationLu = AGenre; }
    uint8_t GenreApplicationEcrit() const noexcept { return FGenreApplicationEcrit; }
    void SetGenreApplicationEcrit(uint8_t AGenre) noexcept { FGenreApplicationEcrit = AGenre; }

    // ---- File
    TFichierNetBase* Fichier() const noexcept { return FFichier.get(); }
    // A file object of the application's class (it reads and writes the parameter blocks); the
    // units registered so far move to it.
    void SetFichier(const Ref<TFichierNetBase>& AFichier);
    TListeNetFormatterClass* ListeFormatters() const noexcept { return FFormatters.get(); }
    TLectureEcritureCommandesModifications* EcrivainCommandes() const noexcept { return FEcrivainCommandes.get(); }
    const QString& NomFichier() const noexcept { return FNomFichier; }
    // Expands to a full path; with ANomSeulement only records it. Fires evt_NomBaseChange when the
    // name changes.
    virtual bool SetNomFichier(const QString& AChemin, bool ANomSeulement = false);
    TypeModeOuvertureFichier ModeOuverture() const noexcept { return FModeOuverture; }
    // Translates unit names read from an older file; set by the file object while it reads.
    void SetTraducteur(TNetFormatter* ATraducteur) noexcept { FTraducteur = ATraducteur; }
    TBaseXi* BaseXi() const noexcept { return FBaseXi; }
    int32_t Position() const noexcept { return FPosition; }

    // ---- Service proxies
    // The base's own list, freed with the base (or when replaced); plugged into the database
    // unless state 9 is set.
    void SetProxiesPropres(std::unique_ptr<TListeProxiesServicesInvocables> AProxies) {
        FProxiesPropres.Remplacer(std::move(AProxies), FBaseXi, !EtatActif(etats_net_base::SansPersonnalisation));
    }
    TListeProxiesServicesInvocables* ProxiesPropres() const noexcept { return FProxiesPropres.Liste(); }

    // ---- Events
    int32_t Abonner(TEvenementNetBase AMethode);
    void Desabonner(int32_t AAbonnement);
    void Declencher(TypeEvenementNetBase AEvenement);

    // ---- Reading
    // -3 missing, -2 cannot be opened, -1 unknown, 1 recognised; then VerifierVersion. Raises
    // EExceptionNet with "Le fichier n'existe pas !", "Le fichier est utilisé par un autre
    // processus", "Fichier invalide", or the verdict's error.
    void DetecterFormat(const QString& ANomFichier, uint8_t& AGenre, TypeVersion& AVersion);
    // 1 accepted, -1 refused (AErreur set), 0 no verdict: a recognised file of a later version
    // (three numbers) is refused with "Lecture de base ultérieure impossible".
    virtual int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur);
    // The formatter class that recognised the file of the last detection, none when none did.
    const TClasseNetFormatter* ClasseDetectee() const noexcept { return FClasseDetectee; }
    // Opens and reads the base of ANomFichier. On failure the base is closed and the exception
    // (EExceptionAbandonLecture, or EExceptionLectureCommandesSurConversion) goes on. Commands of
    // an older version go to the compaction service when one is given: once it has rewritten the
    // file, the read starts again.
    void LireBaseDepuisFichiers(const QString& ANomFichier);
    // The compaction service, given by whoever builds the base.
    void SetCompactage(const Ref<ICompactageNetBase>& ACompactage);
    ICompactageNetBase* Compactage() const noexcept { return FCompactage.get(); }
    // The reporter that every read from files and every write gives its result to (errors and
    // what was left out); none when none is attached.
    IDebugNetBase* DebugNetBase() const noexcept;
    void SetDebugNetBase(IDebugNetBase* ADebug);
    // The common read step from the open file.
    virtual void Lire(Ref<IErreur>& AErreur);
    // Reads the base held in AFormateur's stream as one length-prefixed block (what EcrireDans or
    // EcrireTablesDans wrote into a formatter); the base's own file is left as it was. A block that
    // is no base of this program raises EExceptionNet; a read that fails raises as
    // LireBaseDepuisFichiers does and leaves the base empty.
    void LireBaseDepuisFlux(TBinaryFormatter& AFormateur);
    // Reads only the header and the parameter blocks of ANomFichier, opened read-only; false when
    // the file does not exist or cannot be read (detection errors raise).
    bool LireEnteteEtParametres(const QString& ANomFichier);
    // The converters of the read of an older file under way, none otherwise.
    TDictionnaireConvertisseurs* Convertisseurs() const noexcept { return FConvertisseurs.get(); }
    // What the last read from files reported without failing (units no longer known, rows
    // refused...); none when it reported nothing.
    Ref<IErreur> DernierResultatLecture() const { return FDernierResultatLecture; }

    // ---- Writing
    // Saves the base to its own file. AErreur receives what could not be written (a row whose
    // conversion failed is left out of the file); the form without it raises
    // EExceptionEcritureFichier with that error instead, so that no loss passes for a success.
    // With AParametresDe, the user's parameters are written after the base when
    // AvecParametresUtilisateurs answers true (a failure there is ignored).
    void Enregistrer(Ref<IErreur>& AErreur, const TypeUtilisateurNetBase* AParametresDe = nullptr);
    void Enregistrer();
    // Runs the pre-write controllers: a refusal raises EExceptionControlePreEcriture.
    void ControlerAvantEcriture();
    // Writes the whole base into ACible, or into the own file (none), once the pre-write controllers
    // let it (a refusal goes on as EExceptionControlePreEcriture); a failure raises
    // EExceptionEcritureFichier carrying "Erreur écriture base".
    virtual void Ecrire(TBinaryFormatter* ACible, Ref<IErreur>& AErreur);
    // Ecrire, then evt_ReussiteEcritureBase or evt_EchecEcritureBase.
    void EcrireDans(TBinaryFormatter* ACible, Ref<IErreur>& AErreur);
    // As EcrireDans into ACible, keeping of the stored tables only those named in ATables (the
    // other units are all written); raises EExceptionEcritureFichier.
    void EcrireTablesDans(TBinaryFormatter& ACible, const QStringList& ATables, Ref<IErreur>& AErreur);
    // Writes a copy of the base into ANomCopie through a clone of the base (CreerClone) and goes on
    // with the current file; the failure as a result, none on success: onto the current file
    // "Il est impossible de créer une copie de la base courante sous le nom de la base d'origine
    // (%s)", a drive not ready its message, homonyms that cannot be deleted "Impossible de supprimer
    // les fichiers de même nom avant écriture", what the write left out, otherwise the exception's
    // message. With AAvecFichiersAnnexes the users' files go with the copy (CopierFichiersAnnexesVers).
    Ref<IResultat> CreerCopie(const QString& ANomCopie, bool ASupprimerHomonymes, bool AAvecFichiersAnnexes = true);
    // When the base's file exists, copies the users' files of the base (not those of the companion
    // extensions) to the folder of ANomCopie; raises EInOutError when one cannot be copied.
    void CopierFichiersAnnexesVers(const QString& ANomCopie);
    // Appends commands to the open file.
    void EcrireCommandes(const QList<TypeCommandeSerialisee>& ACommandes);
    // The base file for another process, into AFlux through a sized binary formatter: the file name,
    // then the whole file (ADernierExclu -1), or the file without the table blocks named in
    // AExclus[0..ADernierExclu], as a length-prefixed stream. Never raises: what fails is not sent.
    void EcrireBaseDansFlux(const QStringList& AExclus, int32_t ADernierExclu, TStream* AFlux);
    // A command serialised by the base's command writer.
    TypeCommandeSerialisee SerialiserCommande(TCommandeModification& ACommande);

    // A flush of the open file by the client/server layer: DebuterFlush answers false when one is
    // under way; TerminerFlush pushes the commands appended since the last flush to the disk, and
    // when that fails closes the base and raises EExceptionArretServeurNecessaire "Erreur écriture
    // fichier : Flush".
    bool DebuterFlush();
    void TerminerFlush();

    // ---- Creation and closing
    // A new, empty base in memory, of the program's version; AInitialiseur fills it (its
    // parameters) before the tables take their initial rows.
    virtual void InitialiserBaseVide(const std::function<void(TNetBase*)>& AInitialiseur = {});
    // Creates the file ANomFichier and writes the base into it.
    virtual void Creer(const QString& ANomFichier);
    virtual void FermerBase();
    // A record or a parameter block of the base changed (whatever the command switches say);
    // nothing here, the bases with a work session mark it modified.
    virtual void SignalerModificationBase() {}
    // Writes the user's parameters first when AParametresDe is given and AvecParametresUtilisateurs
    // answers true (a failure there is ignored), then closes the base.
    void FermerBaseEcrireParametres(const TypeUtilisateurNetBase* AParametresDe);
    void ViderBase();

    // ANom with ASuffixe before its extension, in its folder (a name without folder becomes a full
    // path).
    static void NomAvecSuffixe(const QString& ASuffixe, QString& ANom);
    // ANom with "_V_" and the first three numbers of AVersion joined by "_" before its extension.
    static void NomAvecVersion(const TypeVersion& AVersion, QString& ANom);

    // IControleBase
    bool GetControle1() override { return FControle1; }
    void SetControle1(bool AValeur) override { FControle1 = AValeur; }
    bool GetControle2() override { return FControle2; }
    void SetControle2(bool AValeur) override { FControle2 = AValeur; }

protected:
    // Gives the debug service, when there is one, the result of a read or a write.
    void SignalerDebug(IResultat* AResultat);
    // The end of every read of the base: the version becomes the program's, the post-read
    // controllers run, ApresConversion with the version read for a read of a file
    // (AApresConversion), then the end-of-read event.
    void TerminerLectureBase(bool AApresConversion = false);
    // A base of the same class on the same database, in state 9 (it is nobody's persistence),
    // for copies; none here: a base that is copied gives its own.
    virtual std::unique_ptr<TNetBase> CreerClone() { return nullptr; }
public:
    // Hooks of the derived bases around reading, saving and closing. The user's parameters of the
    // base: whether the base reads and writes them, and whether it initialises them when it
    // reads none.
    virtual bool AvecParametresUtilisateurs() { return false; }
    virtual bool ParametresUtilisateursDisponibles() { return true; }
    // The file is open and about to be read.
    virtual bool AutoriserOuverture() { return true; }
    // After a successful read of a file of version AVersionLue (or a creation).
    virtual int32_t ApresConversion(const TypeVersion& AVersionLue) {
        (void)AVersionLue;
        return 1;
    }
    // After a save under another name, AAncienNom being the name before; nothing here.
    virtual void ApresEnregistrerSous(const QString& AAncienNom) { (void)AAncienNom; }
    // Writes the parameters of AUtilisateur; nothing here.
    virtual void EcrireParametresUtilisateursDe(const TypeUtilisateurNetBase& AUtilisateur) { (void)AUtilisateur; }

protected:
    // Hooks of the derived bases; nothing here.
    virtual void AvantLecture(Ref<IErreur>&) {}
    virtual void ApresLecture(Ref<IErreur>&) {}
    virtual void AvantEcriture(Ref<IErreur>&) {}

private:
    void ViderRegistre();
    // One open and read of the file; AGenre and AVersion receive what the detection found.
    void LireFichiersUneFois(const QString& ANomFichier, uint8_t& AGenre, TypeVersion& AVersion);

    // First, so that it goes last: the derived bases' destructors may still reach the services.
    TProxiesNetBase FProxiesPropres;
    TBaseXi* FBaseXi;
    int32_t FPosition;
    Ref<TListeNetFormatterClass> FFormatters;
    std::unique_ptr<TLectureEcritureCommandesModifications> FEcrivainCommandes;
    Ref<TFichierNetBase> FFichier;
    uint32_t FEtats;
    bool FControle1 = false;
    bool FControle2 = false;
    QString FIdentifiantBase;
    uint32_t FFlags = 0;
    TNetFormatter* FTraducteur = nullptr;
    const TClasseNetFormatter* FClasseDetectee = nullptr;
    TypeVersion FVersionFichier;
    TypeVersion FVersionStockee;
    TypeVersion FVersionEcrite;
    uint8_t FGenreApplicationEcrit = 0;
    uint8_t FGenreApplicationLu = 0;
    TypeModeOuvertureFichier FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
    QString FNomFichier;
    std::vector<std::unique_ptr<TCustomNetDonnee>> FNetDonnees;
    QHash<QString, TCustomNetDonnee*> FNetDonneesParNom;
    std::vector<TNetXi*> FNetTables;
    std::vector<std::pair<int32_t, TEvenementNetBase>> FAbonnes;
    int32_t FDernierAbonnement = 0;
    Ref<IErreur> FDernierResultatLecture;
    std::unique_ptr<TDictionnaireConvertisseurs> FConvertisseurs;
    Ref<ICompactageNetBase> FCompactage;
    Ref<IDebugNetBase> FDebugNetBase;
    bool FFlushEnCours = false;
    QList<Ref<IControleurPostLecture>> FControleursPostLecture;
    QList<Ref<IControleurPreEcriture>> FControleursPreEcriture;
};

} // namespace zv
