#pragma once
// Who is logged in and how: the connected-user manager keeps the identity and connection status
// of the user of the users base, and the process-wide access mode (modification or consultation)
// tells every screen, through its change event, whether the connection may change data.
//
// The login dialog accepts a user, then ConnecterUtilisateurSurServeur gives the status from the
// user's group and sets the access mode.

#include "application/session/tableutilisateurs.h"
#include "foundation/core/classefinalisable.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/invocateurmultiple.h"

#include <cstdint>

namespace zv {

enum class TypeStatutConnexion : uint8_t {
    AutoriseModif = 0,
    AutoriseModifRestreinte = 1,
    AutoriseConsult = 2,
    DemandeModif = 3,
    DemandeModifRestreinte = 4,
    DemandeConsult = 5,
    NonAutorise = 6,
    DemandeInvite = 7,
    DemandeAdmin = 8,
    DemandeAutomatique = 9
};

enum class TypeAcces : uint8_t { Nul = 0, Modification = 1, Consultation = 2 };

// Why VerifierLogin refused.
constexpr uint8_t CRaisonLoginInconnu = 1;
constexpr uint8_t CRaisonMotDePasseIncorrect = 2;

class IGestionUtilisateurConnecte : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E80911D0-7E44-44A4-88F2-64EF22A54ECD}");
    // The connection context of the client/server editions; 0 in the standalone one.
    virtual uint32_t GetContexte1() = 0;
    virtual uint32_t GetContexte2() = 0;
    virtual uint32_t GetContexte3() = 0;
    // The connection acts on behalf of another user.
    virtual bool GetParSubstitution() = 0;
    virtual void GetLogin(TypeLoginChiffre& ALogin) = 0;
    virtual QString GetNomConnexion() = 0;
    // The Ident of the connected user's record; 0 when nobody is connected.
    virtual uint32_t GetIdentUtilisateur() = 0;
    // The number of that record in the users table; 0 when none.
    virtual uint32_t GetNumeroUtilisateur() = 0;
    virtual uint32_t GetIdentSubstitue() = 0;
    // The substituted user's Ident when acting on behalf of another, else the user's.
    virtual uint32_t GetIdentEffectif() = 0;
    virtual TypeStatutConnexion GetAutorisation() = 0;
    // The authorisation mode: 1 until a login, then 1 for a status below AutoriseConsult (the user
    // may change data), 2 otherwise.
    virtual int32_t GetModeAutorisation() = 0;
    virtual void GetConnexion(uint32_t& AContexte1, uint32_t& AContexte2, uint32_t& AContexte3,
                              TypeStatutConnexion& AAutorisation, bool& AParSubstitution, uint32_t& AIdentUtilisateur,
                              uint32_t& AIdentSubstitue) = 0;
    // Stores the values; the login is the record's of AIdentUtilisateur, empty when the table
    // has none.
    virtual void SetConnexion(uint32_t AContexte1, uint32_t AContexte2, uint32_t AContexte3,
                              TypeStatutConnexion AAutorisation, bool AParSubstitution, uint32_t AIdentUtilisateur,
                              uint32_t AIdentSubstitue) = 0;
    // Connects the table's super user with AutoriseModif (Ident 0 when the table has none).
    virtual void ConnecterSuperUtilisateur() = 0;
    // Nobody connected: every value 0, status NonAutorise, no login.
    virtual void Reinitialiser() = 0;
    virtual bool EstSuperUtilisateur() = 0;
    // False when nobody is connected.
    virtual bool EstAdministrateurSur(uint32_t AServeur) = 0;
    // True when ALogin's record has the password AMotDePasse (ARaison 0); otherwise ARaison is
    // CRaisonLoginInconnu or CRaisonMotDePasseIncorrect. ANumero: the record found, 0 when none.
    virtual bool VerifierLogin(const TypeLoginChiffre& ALogin, const QString& AMotDePasse, uint8_t& ARaison,
                               uint32_t& ANumero) = 0;
};

class TGestionUtilisateurConnecte : public TImplemente<TObjetInterfacable, IGestionUtilisateurConnecte> {
    ZV_CLASSE(TGestionUtilisateurConnecte, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionUtilisateurConnecte(ITableUtilisateurs* ATable);

    uint32_t GetContexte1() override { return FContexte1; }
    uint32_t GetContexte2() override { return FContexte2; }
    uint32_t GetContexte3() override { return FContexte3; }
    bool GetParSubstitution() override { return FParSubstitution; }
    void GetLogin(TypeLoginChiffre& ALogin) override { ALogin = FLogin; }
    QString GetNomConnexion() override { return {}; }
    uint32_t GetIdentUtilisateur() override { return FIdentUtilisateur; }
    uint32_t GetNumeroUtilisateur() override;
    uint32_t GetIdentSubstitue() override { return FIdentSubstitue; }
    uint32_t GetIdentEffectif() override { return FParSubstitution ? FIdentSubstitue : FIdentUtilisateur; }
    TypeStatutConnexion GetAutorisation() override { return FAutorisation; }
    int32_t GetModeAutorisation() override { return FModeAutorisation; }
    void GetConnexion(uint32_t& AContexte1, uint32_t& AContexte2, uint32_t& AContexte3,
                      TypeStatutConnexion& AAutorisation, bool& AParSubstitution, uint32_t& AIdentUtilisateur,
                      uint32_t& AIdentSubstitue) override;
    void SetConnexion(uint32_t AContexte1, uint32_t AContexte2, uint32_t AContexte3, TypeStatutConnexion AAutorisation,
                      bool AParSubstitution, uint32_t AIdentUtilisateur, uint32_t AIdentSubstitue) override;
    void ConnecterSuperUtilisateur() override;
    void Reinitialiser() override;
    bool EstSuperUtilisateur() override;
    bool EstAdministrateurSur(uint32_t AServeur) override;
    bool VerifierLogin(const TypeLoginChiffre& ALogin, const QString& AMotDePasse, uint8_t& ARaison,
                       uint32_t& ANumero) override;

private:
    Ref<ITableUtilisateurs> FTable;
    uint32_t FContexte1 = 0;
    uint32_t FContexte2 = 0;
    uint32_t FContexte3 = 0;
    bool FParSubstitution = false;
    uint32_t FIdentUtilisateur = 0;
    TypeLoginChiffre FLogin;
    uint32_t FIdentSubstitue = 0;
    TypeStatutConnexion FAutorisation = TypeStatutConnexion::NonAutorise;
    int32_t FModeAutorisation = 1;
};

// The change event of the access mode.
using TypeEvenementModeAcces = TMethode<void()>;

// The process-wide access mode: Modification until a login sets it.
class TModeAcces : public TClasseFinalisable {
public:
    static TypeAcces ModeAcces();
    // Keeps the current mode as the previous one, sets Modification or Consultation, then calls
    // every subscriber of the change event.
    static void DefinirModeAcces(bool AModification);
    // Back to the previous mode, without event.
    static void RestaurerModeAcces();
    static IInvocateurMultiple<TypeEvenementModeAcces>* EvenementModeAcces();
    static void Finaliser();
};

// The login step after the dialog accepted user ANumero of the table: no group on the data server
// AServeur refuses (false, nothing changed); otherwise the status is AutoriseModif for a group that
// administers, modifies or modifies with restrictions and AutoriseConsult for one that consults,
// the user is connected with it and the access mode follows (Modification or Consultation).
bool ConnecterUtilisateurSurServeur(IGestionUtilisateurConnecte* AGestion, ITableUtilisateurs* ATable,
                                    uint32_t ANumero, uint32_t AServeur);

} // namespace zv
