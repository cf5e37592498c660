#pragma once
// The users file ".profils": the stored users base, written whole to its file after every change,
// its stored tables and layouts, its initial rows, and the manager that opens or creates the file.

#include "model/users/baseutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "model/users/interventionsbaseutilisateurs.h"
#include "storage/basefile/netformatter.h"
#include "storage/sessions/netbasetrans.h"
#include "stored/tables/declarationnetxi.h"

#include <QtCore/QString>

#include <QtCore/QHash>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zv {

// ---- Stored records

struct TypeNetQuillor {
    uint32_t Ident = 0;
    QString Email;
    TypeMotDePasseChiffre MotDePasse;
    QString Guid;
    TypeEtatQuillor Etat = TypeEtatQuillor::ELE_DemandeCreation;
    QString Details;
};
ZV_ARTICLE(TypeNetQuillor, ZV_CHAMP(Ident), ZV_CHAMP(Email), ZV_CHAMP(MotDePasse), ZV_CHAMP(Guid), ZV_CHAMP(Etat),
           ZV_CHAMP(Details))

struct TypeNetServeurDonnees {
    uint32_t Ident = 0;
    QString GUID;
    QString NomSysteme;
    QString NomPublie;
    QString FichierBase;
    TypeParametresPublicationServeur ParametresPublication;
};
ZV_ARTICLE(TypeNetServeurDonnees, ZV_CHAMP(Ident), ZV_CHAMP(GUID), ZV_CHAMP(NomSysteme), ZV_CHAMP(NomPublie),
           ZV_CHAMP(FichierBase), ZV_CHAMP(ParametresPublication))

struct TypeNetServeurSecondaire {
    uint32_t Ident = 0;
    QString GUID;
    QString NomPublie;
    TypeGenreServeurSecondaire Genre = TypeGenreServeurSecondaire::GSS_ServeurHttp;
    uint32_t IdentServeurDonnees = 0;
    TypeParametresPublicationServeur ParametresPublication;
};
ZV_ARTICLE(TypeNetServeurSecondaire, ZV_CHAMP(Ident), ZV_CHAMP(GUID), ZV_CHAMP(NomPublie), ZV_CHAMP(Genre),
           ZV_CHAMP(IdentServeurDonnees), ZV_CHAMP(ParametresPublication))

struct TypeNetUtilisateur {
    uint32_t Ident = 0;
    TypeGenreUtilisateur GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
    QString Civilite;
    QString Nom;
    QString Prenom;
    TypeLoginChiffre LoginUtilisateur;
    TypeMotDePasseChiffre MotDePasse;
    bool MDPModifiable = false;
    bool AdminPotentiel = false;
    QString Email;
    QString NumTelephoneFixe;
    QString NumTelephonePortable;
    QString IdentifiantLDAP;
    QString IdentifiantCAS;
    uint32_t IdentQuillor = 0;
};
ZV_ARTICLE(TypeNetUtilisateur, ZV_CHAMP(Ident), ZV_CHAMP(GenreUtilisateur), ZV_CHAMP(Civilite), ZV_CHAMP(Nom),
           ZV_CHAMP(Prenom), ZV_CHAMP(LoginUtilisateur), ZV_CHAMP(MotDePasse), ZV_CHAMP(MDPModifiable),
           ZV_CHAMP(AdminPotentiel), ZV_CHAMP(Email), ZV_CHAMP(NumTelephoneFixe), ZV_CHAMP(NumTelephonePortable),
           ZV_CHAMP(IdentifiantLDAP), ZV_CHAMP(IdentifiantCAS), ZV_CHAMP(IdentQuillor))

// Older users: the kind as a Cardinal, the login and password as hexadecimal texts of their older
// enciphered forms.
struct TypeNetUtilisateurAvant_3_0_3 {
    uint32_t Ident = 0;
    uint32_t GenreUtilisateur = 0;
    QString Civilite;
    QString Nom;
    QString Prenom;
    QString LoginUtilisateurHexa;
    QString MotDePasseHexa;
    bool MDPModifiable = false;
    bool AdminPotentiel = false;
    QString Email;
    QString NumTelephoneFixe;
    QString NumTelephonePortable;
    QString IdentifiantLDAP;
    QString IdentifiantCAS;
    uint32_t IdentQuillor = 0;
};
ZV_ARTICLE(TypeNetUtilisateurAvant_3_0_3, ZV_CHAMP(Ident), ZV_CHAMP(GenreUtilisateur), ZV_CHAMP(Civilite),
           ZV_CHAMP(Nom), ZV_CHAMP(Prenom), ZV_CHAMP(LoginUtilisateurHexa), ZV_CHAMP(MotDePasseHexa),
           ZV_CHAMP(MDPModifiable), ZV_CHAMP(AdminPotentiel), ZV_CHAMP(Email), ZV_CHAMP(NumTelephoneFixe),
           ZV_CHAMP(NumTelephonePortable), ZV_CHAMP(IdentifiantLDAP), ZV_CHAMP(IdentifiantCAS), ZV_CHAMP(IdentQuillor))

struct TypeNetUtilisateurAvant_3_0_2 {
    uint32_t Ident = 0;
    uint32_t GenreUtilisateur = 0;
    QString NomUtilisateur;
    QString LoginUtilisateurHexa;
    QString MotDePasseHexa;
    bool MDPModifiable = false;
    bool AdminPotentiel = false;
    QString Email;
    QString IdentifiantLDAP;
    uint32_t IdentQuillor = 0;
};
ZV_ARTICLE(TypeNetUtilisateurAvant_3_0_2, ZV_CHAMP(Ident), ZV_CHAMP(GenreUtilisateur), ZV_CHAMP(NomUtilisateur),
           ZV_CHAMP(LoginUtilisateurHexa), ZV_CHAMP(MotDePasseHexa), ZV_CHAMP(MDPModifiable), ZV_CHAMP(AdminPotentiel),
           ZV_CHAMP(Email), ZV_CHAMP(IdentifiantLDAP), ZV_CHAMP(IdentQuillor))

struct TypeNetUtilisateurAvant_3_0_1 {
    uint32_t Ident = 0;
    uint32_t GenreUtilisateur = 0;
    QString NomUtilisateur;
    QString LoginUtilisateurHexa;
    QString MotDePasseHexa;
    bool MDPModifiable = false;
    bool AdminPotentiel = false;
    QString Email;
    QString IdentifiantLDAP;
};
ZV_ARTICLE(TypeNetUtilisateurAvant_3_0_1, ZV_CHAMP(Ident), ZV_CHAMP(GenreUtilisateur), ZV_CHAMP(NomUtilisateur),
           ZV_CHAMP(LoginUtilisateurHexa), ZV_CHAMP(MotDePasseHexa), ZV_CHAMP(MDPModifiable), ZV_CHAMP(AdminPotentiel),
           ZV_CHAMP(Email), ZV_CHAMP(IdentifiantLDAP))

struct TypeNetGroupeUtilisateurs {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Autorisations = 0;
    TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee{};
    TypeDroitsGenreClientMetier Droits;
    bool DeconnexionAuto = false;
    uint32_t DelaiDeconnexion = 0;
    uint32_t IdentQuillor = 0;
};
ZV_ARTICLE(TypeNetGroupeUtilisateurs, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Autorisations),
           ZV_CHAMP(ConnexionAutorisee), ZV_CHAMP(Droits), ZV_CHAMP(DeconnexionAuto), ZV_CHAMP(DelaiDeconnexion),
           ZV_CHAMP(IdentQuillor))

struct TypeNetGroupeUtilisateursAvant_4_0_0 {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Autorisations = 0;
    std::vector<uint8_t> Droits;
    bool DeconnexionAuto = false;
    uint32_t DelaiDeconnexion = 0;
    uint32_t IdentQuillor = 0;
    std::vector<uint8_t> DroitsQRX;
};
ZV_ARTICLE(TypeNetGroupeUtilisateursAvant_4_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Autorisations),
           ZV_CHAMP(Droits), ZV_CHAMP(DeconnexionAuto), ZV_CHAMP(DelaiDeconnexion), ZV_CHAMP(IdentQuillor),
           ZV_CHAMP(DroitsQRX))

struct TypeNetGroupeUtilisateursAvant_3_0_2 {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Autorisations = 0;
    std::vector<uint8_t> Droits;
    bool DeconnexionAuto = false;
    uint32_t DelaiDeconnexion = 0;
    uint32_t IdentQuillor = 0;
};
ZV_ARTICLE(TypeNetGroupeUtilisateursAvant_3_0_2, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Autorisations),
           ZV_CHAMP(Droits), ZV_CHAMP(DeconnexionAuto), ZV_CHAMP(DelaiDeconnexion), ZV_CHAMP(IdentQuillor))

struct TypeNetGroupeUtilisateursAvant_3_0_1 {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t Autorisations = 0;
    std::vector<uint8_t> Droits;
    bool DeconnexionAuto = false;
    uint32_t DelaiDeconnexion = 0;
};
ZV_ARTICLE(TypeNetGroupeUtilisateursAvant_3_0_1, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Autorisations),
           ZV_CHAMP(Droits), ZV_CHAMP(DeconnexionAuto), ZV_CHAMP(DelaiDeconnexion))

// The server profiles of files before version 4; each becomes a data server.
struct TypeNetProfilServeurAvant_4_0_0 {
    uint32_t Ident = 0;
    QString Nom;
    QString PortTcpEcoute;
    QString BaseAssociee;
    QString PosteHote;
    uint32_t AdresseHote = 0; // IPv4
    std::array<uint8_t, 40> Reserve1{};
    std::array<uint8_t, 40> Reserve2{};
    bool Iconifier = false;
    bool DemarrerEnService = false;
};
ZV_ARTICLE(TypeNetProfilServeurAvant_4_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(PortTcpEcoute),
           ZV_CHAMP(BaseAssociee), ZV_CHAMP(PosteHote), ZV_CHAMP(AdresseHote), ZV_CHAMP(Reserve1), ZV_CHAMP(Reserve2),
           ZV_CHAMP(Iconifier), ZV_CHAMP(DemarrerEnService))

struct TypeNetAffectationUtilisateur {
    uint32_t Ident = 0;
    uint32_t IdentServeurDonnees = 0;
    uint32_t IdentUtilisateur = 0;
    uint32_t IdentGroupeUtilisateurs = 0;
};
ZV_ARTICLE(TypeNetAffectationUtilisateur, ZV_CHAMP(Ident), ZV_CHAMP(IdentServeurDonnees), ZV_CHAMP(IdentUtilisateur),
           ZV_CHAMP(IdentGroupeUtilisateurs))

// ---- The stored base

// The users file's formatter: signature 341, header sub-version 5; a file of another application
// kind is refused ("Fichier profils avec mauvais nom de produit").
class TFormateurProfils : public TNetDatabaseFormatter {
    ZV_CLASSE(TFormateurProfils, TNetDatabaseFormatter)
public:
    using TNetDatabaseFormatter::TNetDatabaseFormatter;
    static const TClasseNetFormatter& ClasseFormateur();
    void LireEnteteEtParametres(Ref<IErreur>& AErreur) override;

protected:
    uint8_t SousVersionEcrite() const override { return 5; }
};

class TNetBaseUTI : public TNetBaseTrans {
    ZV_CLASSE(TNetBaseUTI, TNetBaseTrans)
public:
    explicit TNetBaseUTI(TBaseXiUTI* ABaseXi, int32_t APosition = 0, uint32_t AEtats = 0);

    void DeclarerNetDonnees() override;
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({4, 0, 0, 2}); }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override;
    // Whether a file of application kind AGenre is a users file of this program.
    bool AccepteGenre(uint8_t AGenre) const { return AGenre == GenreEcrit(); }
    static constexpr uint8_t GenreEcrit() { return 4; }

    // Writes the whole base to its file when it is open in a mode that writes; false when that
    // failed. A read-only opening writes nothing and answers true.
    bool EcrireSiPossible();
    bool EstOuverteEnEcriture() const;
    // A stored table changed: the file is written at once, or when the outermost transaction ends.
    void SignalerChangement();
    void SetTransactionCourante(ITransactionBase* ATransaction) override;

    // The rights service, told of every group read; none is allowed.
    IInterventionsBaseUtilisateurs* Interventions() const { return FInterventions.get(); }
    void SetInterventions(IInterventionsBaseUtilisateurs* AInterventions) { FInterventions = AInterventions; }
    // The data server a server profile of an older file became; 0 when the profile was dropped, or
    // when the file names no profiles (then every assignment of such a file is dropped).
    uint32_t ServeurDeProfil(uint32_t AIdentProfil) const;
    // A server profile read: it becomes a data server (in the standalone edition the single one,
    // when it is still to be made; a later profile is dropped).
    void ConvertirProfilServeur(const TypeNetProfilServeurAvant_4_0_0& AProfil);

    // A group read from the file: an administrator group gets its rights initialised, another from
    // a file of an older version has them adapted.
    void DroitsGroupeLu(TypeGroupeUtilisateurs& AGroupe);
    // The users base whose data servers and secondary servers every read starts from (so that
    // the assignments of a stream without them find their servers); none by default. Not owned.
    void SetServeursConnus(TBaseXiUTI* ABaseXi) { FServeursConnus = ABaseXi; }

protected:
    void AvantLecture(Ref<IErreur>& AErreur) override;
    void ApresLecture(Ref<IErreur>& AErreur) override;
    // The tables, in file order; tests give older layouts.
    virtual std::vector<const TDeclarationNetXi*> Declarations() const;

private:
    bool FEcritureEnAttente = false;
    Ref<IInterventionsBaseUtilisateurs> FInterventions;
    // Server profiles of an older file → data servers, while such a file is read.
    std::optional<QHash<uint32_t, uint32_t>> FProfilsEnServeurs;
    TBaseXiUTI* FServeursConnus = nullptr;
};

// The declarations of the users base's tables.
const TDeclarationNetXi& DeclarationNetQuillorUTI();
const TDeclarationNetXi& DeclarationNetServeurDonnees();
const TDeclarationNetXi& DeclarationNetServeurSecondaire();
const TDeclarationNetXi& DeclarationNetUtilisateur();
const TDeclarationNetXi& DeclarationNetGroupeUtilisateurs();
const TDeclarationNetXi& DeclarationNetAffectationUtilisateur();

// The built-in rows of the standalone edition, looked up by their natural key and created when
// missing: the data server "MonoServeur" (the current server), the users "Superviseur" (login
// "SPR") and "Invité" (login "INV"), the groups "Administration", "Modification" and
// "Consultation", and both built-in users assigned to "Administration" on that server. The
// built-in users and the administration group are recorded in their tables and protected.
void InstallerArticlesInitiauxUTI(TBaseXiUTI& ABaseXi);
// The data server "MonoServeur", made when missing, as the current server.
uint32_t ServeurInitialUTI(TXiServeurDonnees& AServeurs);

// ---- The users file

// A users base apart from the process's one, to read another users file.
struct TBaseUTIAutre {
    std::unique_ptr<TBaseXiUTI> BaseXi;
    std::unique_ptr<TNetBaseUTI> Base;
};

// The manager of the users file. Its owner keeps it; Recenser makes it the process's users base
// for GestionBaseUtilisateurs and the current-table functions, until Retirer or its destruction.
class TGestionBaseUtilisateurs : public TImplemente<TObjetInterfacable, IGestionBaseUtilisateurs> {
    ZV_CLASSE(TGestionBaseUtilisateurs, TObjetInterfacable)
public:
    // AChemin: the full name of the users file. AInterventions: the rights service given to every
    // users base built; none gives one that knows no right.
    explicit TGestionBaseUtilisateurs(const QString& AChemin, IInterventionsBaseUtilisateurs* AInterventions = nullptr);
    ~TGestionBaseUtilisateurs() override;

    void Recenser();
    void Retirer();
    // Builds the database and the stored base.
    void Instancier();
    // Closes the file without writing and frees both.
    void Liberer();
    // A separate database and stored base at APosition, with the same rights service.
    TBaseUTIAutre InstancierBase(int32_t APosition) const;
    // 0 no file name, 1 read, 2 unreadable: kept aside under another name and a new file made,
    // 3 locked or made again in vain, 4 missing and created, 5 missing and not created, 6 read or
    // created but the write asked afterwards failed. Message() tells what went wrong.
    int32_t Ouvrir(bool AEcrireApres);
    bool EcrireSiPossible() { return FBase && FBase->EcrireSiPossible(); }
    // The users base into AFlux through a binary formatter (UTF-8 texts): the whole base, or with
    // APartiel only the accounts, groups, users and assignments; then, for the data servers and
    // the secondary servers, a consistency block and each record's Ident and run state. Logins
    // and passwords stay enciphered. Raises when the base cannot be written.
    void EcrireDansFlux(TStream* AFlux, bool APartiel);
    // Reads what EcrireDansFlux wrote: with ATout the users base becomes the base read, otherwise
    // it takes over the records read (ImporterDepuis); then each run state goes back into its
    // record and the users file is written. The whole stream is read and checked first: a damaged
    // one raises "Lecture du flux de la base utilisateurs impossible (%s)" and changes nothing.
    void LireDepuisFlux(TStream* AFlux, bool ATout);
    // Reads the base held in AFormateur's stream (a copy of this users base, whole or partial) into
    // a separate base that knows this base's servers, and takes over its records by their Ident:
    // the records both hold keep their numbers, the others are added.
    void ImporterDepuis(TBinaryFormatter& AFormateur);
    // Reads the users file again into a separate base and brings the users base to it: the records
    // both hold keep their numbers. Raises with the read's message when the file cannot be read.
    void Recharger();
    // Takes the users file AChemin in place of the users file: it is read (raising with the
    // read's message when it cannot be, the users file left as it was), written under the users
    // file's name in one replacement, and the users file opened again. Raises "Erreur relecture
    // fichier profils suite à remplacement" when that reopening does not read it.
    bool Remplacer(const QString& AChemin);

    TBaseXiUTI* GetBaseUtilisateurs() override { return FBaseXi.get(); }
    TBaseXiUTI* BaseXi() const { return FBaseXi.get(); }
    TNetBaseUTI* Base() const { return FBase.get(); }
    const QString& NomFichier() const { return FChemin; }
    const QString& Message() const { return FMessage; }
    // Where the unreadable file of code 2 was kept; empty otherwise.
    const QString& FichierConserve() const { return FFichierConserve; }

private:
    bool Creer();
    // The base of AFormateur's stream in a separate base, knowing this base's servers unless ATout.
    TBaseUTIAutre LireBaseAutre(TBinaryFormatter& AFormateur, bool ATout) const;
    // The records of AAutre taken over; with ATout what AAutre lacks is deleted.
    void Reprendre(TBaseUTIAutre& AAutre, bool ATout);

    QString FChemin;
    QString FMessage;
    QString FFichierConserve;
    Ref<IInterventionsBaseUtilisateurs> FInterventions;
    std::unique_ptr<TBaseXiUTI> FBaseXi;
    std::unique_ptr<TNetBaseUTI> FBase;
    bool FRecense = false;
};

} // namespace zv
