#pragma once
// The users base: who may use the program and with which rights. Its own small database holds the
// online accounts, the user groups, the data servers and their secondary servers, the users and
// the assignment of each user to a group on a data server. Logins and passwords are only ever
// held enciphered.

#include "application/session/tableutilisateurs.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/time/datetime.h"
#include "model/tables/xizv.h"
#include "records/database/basexi.h"
#include "records/tables/hookxi.h"

#include <QtCore/QSet>
#include <QtCore/QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace zv {

class TRequetesVisuServeurDonnees;
class TRequetesVisuServeurSecondaire;

enum class TypeEtatQuillor : uint8_t {
    ELE_DemandeCreation, ELE_EchecCreation, ELE_Normal, ELE_DemandeModification, ELE_EchecModification, ELE_Fantome,
    ELE_DemandeSuppression
};
ZV_ENUMERATION(TypeEtatQuillor, ELE_DemandeCreation, ELE_DemandeSuppression)
enum class TypeGenreClientMetier : uint8_t { GCM_QRX, GCM_VIESCOLAIRE };
ZV_ENUMERATION(TypeGenreClientMetier, GCM_QRX, GCM_VIESCOLAIRE)
enum class TypeEtatServeur : uint8_t { ES_Arrete, ES_Lance, ES_EnService };
ZV_ENUMERATION(TypeEtatServeur, ES_Arrete, ES_EnService)
enum class TypeGenreServeurSecondaire : uint8_t { GSS_ServeurHttp, GSS_ServeurServiceWeb, GSS_Relais };
ZV_ENUMERATION(TypeGenreServeurSecondaire, GSS_ServeurHttp, GSS_Relais)

// Keeps a state of its table beside the records (current record numbers, protected sets) and
// puts it back when a transaction of the table is cancelled.
template <class TEtat>
class THookEtatTableUTI : public THookXi {
public:
    THookEtatTableUTI(TCustomXi* AXi, std::function<TEtat()> ALire, std::function<void(const TEtat&)> ARestaurer)
        : THookXi(AXi), FLire(std::move(ALire)), FRestaurer(std::move(ARestaurer)) {}
    std::unique_ptr<TObject> DebuterTransaction() override {
        auto etat = std::make_unique<TEtatSauve>();
        etat->FEtat = FLire();
        return etat;
    }
    void AnnulerTransaction(TObject* AEtat) override { FRestaurer(static_cast<TEtatSauve*>(AEtat)->FEtat); }
    void ValiderTransaction(TObject*) override {}

private:
    struct TEtatSauve : TObject {
        TEtat FEtat;
    };
    std::function<TEtat()> FLire;
    std::function<void(const TEtat&)> FRestaurer;
};

using TypeConnexionAutoriseeGenreClientMetier = std::array<bool, 2>;
using TypeDroitsGenreClientMetier = std::array<std::vector<uint8_t>, 2>;

// How a server is reached, kept as the file holds it (the network layer's settings, with the local
// addresses as a list of texts).
struct TypeParametresPublicationServeur {
    QString AdresseIPEcoute;
    QString PortTcpEcoute;
    QString AdresseIPEcouteAdmin;
    QString PortTcpAdmin;
    bool Chiffre = false;
    QString Racine;
    std::vector<QString> AdressesIPLocale;
    QString NomMachineLocal;
    QString AdressePublique;
    QString PortTcpPublic;
    TDateTime DateDerniereUtilisation{};
};
ZV_ARTICLE(TypeParametresPublicationServeur, ZV_CHAMP(AdresseIPEcoute), ZV_CHAMP(PortTcpEcoute),
           ZV_CHAMP(AdresseIPEcouteAdmin), ZV_CHAMP(PortTcpAdmin), ZV_CHAMP(Chiffre), ZV_CHAMP(Racine),
           ZV_CHAMP(AdressesIPLocale), ZV_CHAMP(NomMachineLocal), ZV_CHAMP(AdressePublique), ZV_CHAMP(PortTcpPublic),
           ZV_CHAMP(DateDerniereUtilisation))

struct TypeQuillor {
    uint32_t Ident = 0;
    QString Email;
    TypeMotDePasseChiffre MotDePasse;
    QString Guid;
    TypeEtatQuillor Etat = TypeEtatQuillor::ELE_DemandeCreation;
    QString Details;
    bool Synchronise = true;
};
ZV_ARTICLE(TypeQuillor, ZV_CHAMP(Ident), ZV_CHAMP(Email), ZV_CHAMP(MotDePasse), ZV_CHAMP(Guid), ZV_CHAMP(Etat),
           ZV_CHAMP(Details), ZV_CHAMP(Synchronise))

struct TypeGroupeUtilisateurs {
    uint32_t Ident = 0;
    QString Nom;
    TypeGenreAutorisation Autorisations = TypeGenreAutorisation::GA_Modif;
    TypeConnexionAutoriseeGenreClientMetier ConnexionAutorisee{};
    TypeDroitsGenreClientMetier Droits;
    bool DeconnexionAuto = false;
    uint32_t DelaiDeconnexion = 7200; // seconds
    bool Synchronise = true;
    uint32_t NumeroQuillor = 0;
};
ZV_ARTICLE(TypeGroupeUtilisateurs, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Autorisations),
           ZV_CHAMP(ConnexionAutorisee), ZV_CHAMP(Droits), ZV_CHAMP(DeconnexionAuto), ZV_CHAMP(DelaiDeconnexion),
           ZV_CHAMP(Synchronise), ZV_CHAMP(NumeroQuillor))

struct TypeServeurDonnees {
    uint32_t Ident = 0;
    QString GUID;
    QString NomSysteme;
    QString NomPublie;
    QString FichierBase;
    TypeParametresPublicationServeur ParametresPublication;
    TypeEtatServeur Etat = TypeEtatServeur::ES_Arrete;
    bool Synchronise = true;
};
ZV_ARTICLE(TypeServeurDonnees, ZV_CHAMP(Ident), ZV_CHAMP(GUID), ZV_CHAMP(NomSysteme), ZV_CHAMP(NomPublie),
           ZV_CHAMP(FichierBase), ZV_CHAMP(ParametresPublication), ZV_CHAMP(Etat), ZV_CHAMP(Synchronise))

struct TypeServeurSecondaire {
    uint32_t Ident = 0;
    QString GUID;
    QString NomPublie;
    TypeGenreServeurSecondaire Genre = TypeGenreServeurSecondaire::GSS_ServeurHttp;
    uint32_t NumeroServeurDonnees = 0;
    TypeParametresPublicationServeur ParametresPublication;
    TypeEtatServeur Etat = TypeEtatServeur::ES_Arrete;
    bool Synchronise = true;
};
ZV_ARTICLE(TypeServeurSecondaire, ZV_CHAMP(Ident), ZV_CHAMP(GUID), ZV_CHAMP(NomPublie), ZV_CHAMP(Genre),
           ZV_CHAMP(NumeroServeurDonnees), ZV_CHAMP(ParametresPublication), ZV_CHAMP(Etat), ZV_CHAMP(Synchronise))

struct TypeUtilisateur {
    uint32_t Ident = 0;
    TypeGenreUtilisateur GenreUtilisateur = TypeGenreUtilisateur::GU_Standard;
    QString Civilite;
    QString Nom;
    QString Prenom;
    TypeLoginChiffre LoginUtilisateur;
    TypeMotDePasseChiffre MotDePasse;
    bool MDPModifiable = false;
    bool AdminPotentiel = true;
    QString Email;
    QString NumTelephoneFixe;
    QString NumTelephonePortable;
    QString IdentifiantLDAP;
    QString IdentifiantCAS;
    uint32_t NumeroQuillor = 0;
    bool Synchronise = true;
};
ZV_ARTICLE(TypeUtilisateur, ZV_CHAMP(Ident), ZV_CHAMP(GenreUtilisateur), ZV_CHAMP(Civilite), ZV_CHAMP(Nom),
           ZV_CHAMP(Prenom), ZV_CHAMP(LoginUtilisateur), ZV_CHAMP(MotDePasse), ZV_CHAMP(MDPModifiable),
           ZV_CHAMP(AdminPotentiel), ZV_CHAMP(Email), ZV_CHAMP(NumTelephoneFixe), ZV_CHAMP(NumTelephonePortable),
           ZV_CHAMP(IdentifiantLDAP), ZV_CHAMP(IdentifiantCAS), ZV_CHAMP(NumeroQuillor), ZV_CHAMP(Synchronise))

struct TypeAffectationUtilisateur {
    uint32_t Ident = 0;
    uint32_t NumeroServeurDonnees = 0;
    uint32_t NumeroGroupeUtilisateurs = 0;
    uint32_t NumeroUtilisateur = 0;
    bool Synchronise = true;
};
ZV_ARTICLE(TypeAffectationUtilisateur, ZV_CHAMP(Ident), ZV_CHAMP(NumeroServeurDonnees),
           ZV_CHAMP(NumeroGroupeUtilisateurs), ZV_CHAMP(NumeroUtilisateur), ZV_CHAMP(Synchronise))

class TXiQuillor : public TXiClientServeur<TypeQuillor> {
    ZV_CLASSE(TXiQuillor, TXiClientServeur<TypeQuillor>)
public:
    // The defaults of a new record.
    void InitialiserArticle(TypeQuillor& AArticle) override { AArticle = TypeQuillor{}; }
    TXiQuillor() : FIndexEtat(CreerIndex(false, {QStringLiteral("Etat")})) {}

private:
    TIndexComparaison_* FIndexEtat;
};

class TXiGroupeUtilisateurs : public TXiClientServeur<TypeGroupeUtilisateurs> {
    ZV_CLASSE(TXiGroupeUtilisateurs, TXiClientServeur<TypeGroupeUtilisateurs>)
public:
    // The defaults of a new record.
    void InitialiserArticle(TypeGroupeUtilisateurs& AArticle) override { AArticle = TypeGroupeUtilisateurs{}; }
    explicit TXiGroupeUtilisateurs(TXiQuillor* AXiQuillor);
    void DeclarerReferences() override;
    bool EstModifiable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
    void Vider() override;

    uint32_t GroupeParNom(const QString& ANom) const {
        return NumeroDeCle(FIndexNom, &TypeGroupeUtilisateurs::Nom, ANom);
    }
    // Raises EExceptionArticleInexistant for an absent group.
    bool EstGroupeAdministrateur(uint32_t AGroupe) const;
    void ProtegerGroupe(uint32_t AGroupe) { FProteges.insert(AGroupe); }
    TXiQuillor* XiQuillor() const { return FXiQuillor; }
    uint32_t NumeroGroupeAdministration = 0;

private:
    struct TEtat {
        uint32_t FAdministration = 0;
        QSet<uint32_t> FProteges;
    };
    TXiQuillor* FXiQuillor;
    TIndexComparaison_* FIndexNom;
    QSet<uint32_t> FProteges;
};

class TXiServeurDonnees : public TXiClientServeur<TypeServeurDonnees> {
    ZV_CLASSE(TXiServeurDonnees, TXiClientServeur<TypeServeurDonnees>)
public:
    // The defaults of a new record.
    void InitialiserArticle(TypeServeurDonnees& AArticle) override { AArticle = TypeServeurDonnees{}; }
    TXiServeurDonnees();
    // The server of the running process cannot be deleted.
    bool EstSupprimable(uint32_t ANumero) override { return ANumero != ServeurCourant; }
    void Vider() override;

    uint32_t ServeurParGUID(const QString& AGUID) const { return NumeroDeCle(FIndexGUID, &TypeServeurDonnees::GUID, AGUID); }
    uint32_t ServeurParNomSysteme(const QString& ANom) const {
        return NumeroDeCle(FIndexNomSysteme, &TypeServeurDonnees::NomSysteme, ANom);
    }
    // 0 at once for an empty name: servers with no published name are in no index.
    uint32_t ServeurParNomPublie(const QString& ANom) const;

    uint32_t ServeurCourant = 0;
    bool ConserverServeurCourant = false;

private:
    TIndexComparaison_* FIndexGUID;
    TIndexComparaison_* FIndexNomSysteme;
    TIndexComparaison_* FIndexNomPublie;
};

class TXiServeurSecondaire : public TXiClientServeur<TypeServeurSecondaire> {
    ZV_CLASSE(TXiServeurSecondaire, TXiClientServeur<TypeServeurSecondaire>)
public:
    // The defaults of a new record.
    void InitialiserArticle(TypeServeurSecondaire& AArticle) override { AArticle = TypeServeurSecondaire{}; }
    explicit TXiServeurSecondaire(TXiServeurDonnees* AXiServeurs);
    void DeclarerReferences() override;
    TXiServeurDonnees* XiServeurs() const { return FXiServeurs; }
    TCardinalDynArray ServeursSecondairesDeServeur(uint32_t AServeur) const {
        return NumerosDeCle(FIndexServeur, &TypeServeurSecondaire::NumeroServeurDonnees, AServeur);
    }

private:
    TXiServeurDonnees* FXiServeurs;
    TIndexComparaison_* FIndexGUID;
    TIndexComparaison_* FIndexServeur;
};

class TXiUtilisateur : public TXiClientServeur<TypeUtilisateur> {
    ZV_CLASSE(TXiUtilisateur, TXiClientServeur<TypeUtilisateur>)
public:
    // The defaults of a new record.
    void InitialiserArticle(TypeUtilisateur& AArticle) override { AArticle = TypeUtilisateur{}; }
    explicit TXiUtilisateur(TXiQuillor* AXiQuillor);
    void DeclarerReferences() override;
    bool EstModifiable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return !FProteges.contains(ANumero); }
    void Vider() override;
    TXiQuillor* XiQuillor() const { return FXiQuillor; }

    // Found ignoring case and accents; unless ALogin's mode ignores both (3), the user is kept only
    // when its login equals ALogin under the modes of both.
    uint32_t UtilisateurParLogin(const TypeLoginChiffre& ALogin) const;
    uint32_t UtilisateurParIdentifiantCAS(const QString& AIdentifiant) const {
        return NumeroDeCle(FIndexCAS, &TypeUtilisateur::IdentifiantCAS, AIdentifiant);
    }
    TypeLoginChiffre LoginDeUtilisateur(uint32_t AUtilisateur) const {
        return ChampDeNumero(*this, AUtilisateur, &TypeUtilisateur::LoginUtilisateur);
    }
    // "civility name first name", trimmed; the login in clear when the name is empty.
    QString CiviliteNomPrenom(uint32_t AUtilisateur) const;
    bool EstAdministrateurPotentiel(uint32_t AUtilisateur) const;
    static bool EstSuperUtilisateur(const TypeUtilisateur& AUtilisateur) {
        return AUtilisateur.GenreUtilisateur == TypeGenreUtilisateur::GU_SuperUtilisateur;
    }
    void ProtegerUtilisateur(uint32_t AUtilisateur) { FProteges.insert(AUtilisateur); }

    uint32_t NumeroSuperviseur = 0;
    uint32_t NumeroInvite = 0;

private:
    struct TEtat {
        uint32_t FSuperviseur = 0;
        uint32_t FInvite = 0;
        QSet<uint32_t> FProteges;
    };
    TXiQuillor* FXiQuillor;
    TIndexComparaison_* FIndexLogin;
    TIndexComparaison_* FIndexNomPrenom;
    TIndexComparaison_* FIndexCAS;
    QSet<uint32_t> FProteges;
};

class TXiAffectationUtilisateur : public TXiClientServeur<TypeAffectationUtilisateur> {
    ZV_CLASSE(TXiAffectationUtilisateur, TXiClientServeur<TypeAffectationUtilisateur>)
public:
    // The defaults of a new record.
    void InitialiserArticle(TypeAffectationUtilisateur& AArticle) override { AArticle = TypeAffectationUtilisateur{}; }
    TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AXiGroupes, TXiUtilisateur* AXiUtilisateurs,
                              TXiServeurDonnees* AXiServeurs);
    void DeclarerReferences() override;
    TXiGroupeUtilisateurs* XiGroupes() const { return FXiGroupes; }
    TXiUtilisateur* XiUtilisateurs() const { return FXiUtilisateurs; }
    TXiServeurDonnees* XiServeurs() const { return FXiServeurs; }

    uint32_t AffectationDeUtilisateurSurServeur(uint32_t AServeur, uint32_t AUtilisateur) const;
    TCardinalDynArray AffectationsDeUtilisateur(uint32_t AUtilisateur) const {
        return NumerosDeCle(FIndexUtilisateur, &TypeAffectationUtilisateur::NumeroUtilisateur, AUtilisateur);
    }
    TCardinalDynArray AffectationsDeGroupe(uint32_t AGroupe) const {
        return NumerosDeCle(FIndexGroupe, &TypeAffectationUtilisateur::NumeroGroupeUtilisateurs, AGroupe);
    }
    // The administration group for the supervisor, otherwise the group of the pair's assignment.
    uint32_t GroupeDeUtilisateurSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const;
    bool GroupeNonAffecte(uint32_t AGroupe) const { return AffectationsDeGroupe(AGroupe).isEmpty(); }
    TypeGenreAutorisation AutorisationSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const;
    // Never the guest, always the supervisor.
    bool EstAdministrateurSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const;
    bool EstAdministrateurSurUnServeur(uint32_t AUtilisateur) const;
    bool PeutModifierSurServeur(uint32_t AUtilisateur, uint32_t AServeur) const;
    bool AccesAuServeur(uint32_t AUtilisateur, uint32_t AServeur) const;
    bool EstAffecte(uint32_t AUtilisateur) const;

private:
    // The group of the pair's assignment when that group exists; none otherwise.
    const TypeGroupeUtilisateurs* GroupeDeLaPaire(uint32_t AUtilisateur, uint32_t AServeur) const;

    TXiGroupeUtilisateurs* FXiGroupes;
    TXiUtilisateur* FXiUtilisateurs;
    TXiServeurDonnees* FXiServeurs;
    TIndexComparaison_* FIndexServeurUtilisateur;
    TIndexComparaison_* FIndexGroupe;
    TIndexComparaison_* FIndexUtilisateur;
};

class TBaseXiUTI : public TBaseXi {
    ZV_CLASSE(TBaseXiUTI, TBaseXi)
public:
    explicit TBaseXiUTI(int32_t AIndexBase, bool AMonoposte = true) : TBaseXi(AIndexBase), FMonoposte(AMonoposte) {}

    TXiQuillor* XiQuillor = nullptr;
    TXiGroupeUtilisateurs* XiGroupeUtilisateurs = nullptr;
    TXiServeurDonnees* XiServeurDonnees = nullptr;
    TXiServeurSecondaire* XiServeurSecondaire = nullptr;
    TXiUtilisateur* XiUtilisateur = nullptr;
    TXiAffectationUtilisateur* XiAffectationUtilisateur = nullptr;
    // The display-text objects the queries layer's step creates; none without it.
    TRequetesVisuServeurDonnees* RequetesVisuServeurDonnees = nullptr;
    TRequetesVisuServeurSecondaire* RequetesVisuServeurSecondaire = nullptr;
    // The standalone edition: a single data server.
    bool Monoposte() const { return FMonoposte; }

    // Refreshing from another copy of the users base (the file read again): mark every record
    // unsynchronised, take over every record of AAutre by its Ident (references translated through
    // the Idents, so shared records keep their numbers), validate, then delete what the copy did
    // not have. The changes are local: the copy is the file's content, nothing is written back.
    void MarquerNonSynchronises();
    void FusionnerDepuis(TBaseXiUTI& AAutre);
    // The same for the data servers and the secondary servers alone.
    void FusionnerServeursDepuis(TBaseXiUTI& AAutre);
    void SupprimerNonSynchronises();

protected:
    void DeclarerTables() override;
    void DeclarerRequetesVisu() override;

private:
    bool FMonoposte;
};

// The display-text step of the users base, given by the queries layer when it registers itself
// (as it gives the database of a base its steps): it creates and registers the objects and sets
// their members. Until it is given, a users base has no display-text object.
void RecenserEtapeRequetesVisuBaseUTI(void (*AEtape)(TBaseXiUTI& ABase));

// The users table as the connected-user manager reads it.
Ref<ITableUtilisateurs> CreerTableUtilisateursUTI(TBaseXiUTI* ABaseXi);

} // namespace zv
