#pragma once
// What files before 11 leave to do once a teacher or a room is read: the connection login and
// password a resource then held become an authentication of the logins table, and a pre-10 room's
// responsible e-mail addresses become staff members linked to the room as its logisticians.
// The logins and staff tables answer IComptesAnciensRessource; the two post-read actions hold
// nothing in clear but the login they are about to make unique.

#include "foundation/crypto/loginchiffre.h"
#include "storage/units/netxi.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zv {

class TXiRessource;

// The connection kinds the conversion creates authentications for.
enum class TypeCompteAncien : uint8_t { caProfesseur, caSalle, caPersonnel };

class IComptesAnciensRessource {
public:
    virtual ~IComptesAnciensRessource() = default;

    // Whether an authentication of that connection kind already uses the login.
    virtual bool LoginUtilise(TypeCompteAncien ACompte, const QString& ALogin) const = 0;
    // A web authentication (ACAS false) or a CAS one of the individual; AMasquer then hides its
    // password. The new authentication's number.
    virtual uint32_t CreerAuthentifiant(TypeCompteAncien ACompte, uint32_t AIndividu, bool ACAS,
                                        const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse,
                                        bool AMasquer) = 0;
    // The password length of the web publication settings; 0 when none is set.
    virtual int32_t LongueurMotDePasse() const = 0;
    // The staff member of that name; 0 when none.
    virtual uint32_t PersonnelDeNom(const QString& ANom) const = 0;
    virtual uint32_t CreerPersonnel(const QString& ANom, const QString& AEmail) = 0;
    virtual void AjouterLogisticienSalle(uint32_t APersonnel, uint32_t ASalle) = 0;
};

// ABase without its blanks, then followed by 2, 3... until no authentication of that kind uses it.
QString LoginUnique(const IComptesAnciensRessource& AComptes, TypeCompteAncien ACompte, const QString& ABase);
// Digits, lower-case and upper-case letters from the cryptographic generator; ALongueur 0 or less
// gives 8.
QString MotDePasseGenere(int32_t ALongueur);
// The staff names of a list of addresses cut at ";": each trimmed part that is not empty, up to its
// at sign.
QStringList NomsDesEmailsResponsables(const QString& AEmails);

class TActionPLAIdentifiantsRessourceAvant11_0_0 : public TActionPostLectureArticle {
public:
    TActionPLAIdentifiantsRessourceAvant11_0_0(TBaseXi* ABaseXi, TXiRessource* AXi, IComptesAnciensRessource* AComptes)
        : TActionPostLectureArticle(ABaseXi), FXi(AXi), FComptes(AComptes) {}
    // The data of the teacher or room just read; the password is scrambled at once.
    void SetInfos(const QString& AIdentifiantConnexion, const QString& AIdentifiantCAS, const QString& AMotDePasse);

protected:
    void Executer(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) override;

private:
    TXiRessource* FXi;
    IComptesAnciensRessource* FComptes;
    TypeLoginChiffre FIdentifiantConnexion;
    TypeLoginChiffre FIdentifiantCAS;
    TypeMotDePasseChiffre FMotDePasse;
};

class TActionPLACreationLogisticienDepuisEmailResponsableSalle : public TActionPostLectureArticle {
public:
    TActionPLACreationLogisticienDepuisEmailResponsableSalle(TBaseXi* ABaseXi, IComptesAnciensRessource* AComptes)
        : TActionPostLectureArticle(ABaseXi), FComptes(AComptes) {}
    void SetInfos(const QString& AEmails);

protected:
    // A failure for one address is left for the next.
    void Executer(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) override;

private:
    IComptesAnciensRessource* FComptes;
    QString FEmail;
};

} // namespace zv
