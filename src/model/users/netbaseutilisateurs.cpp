#include "model/users/netbaseutilisateurs.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/encodage.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "records/formatters/binaryformatter.h"
#include "records/transactions/transactionportee.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/units/netdonnee.h"
#include "stored/tables/netxizv.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QUuid>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zv {

namespace netbaseutilisateurs {

// The stored tables of the users base: their changes reach the file at once.
template <class T, class TNet>
class TNetXiBaseUtilisateursType : public TNetXiTrans {
public:
    TNetXiBaseUtilisateursType(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                               TXiClientServeur_* ATable, TBaseXi* ABaseXi)
        : TNetXiTrans(static_cast<TNetBaseTrans*>(ABase), std::move(AVersionApparition), ATag, ATable, ABaseXi,
                      TArticle<TNet>::Classe()),
          FBaseUTI(static_cast<TNetBaseUTI*>(ABase)) {}

    void DeserialiserArticle(const void* AArticleNet, void* AArticle, bool AModification, Ref<IErreur>& AErreur) override {
        NetVersArticle(*static_cast<const TNet*>(AArticleNet), *static_cast<T*>(AArticle), AModification, AErreur);
        static_cast<T*>(AArticle)->Synchronise = true;
    }
    void SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t ANumero, Ref<IErreur>& AErreur) override {
        ArticleVersNet(*static_cast<const T*>(AArticle), *static_cast<TNet*>(AArticleNet), ANumero, AErreur);
    }
    void ApresChangement(int32_t AAction, uint32_t ANumero) override {
        TNetXiTrans::ApresChangement(AAction, ANumero);
        FBaseUTI->SignalerChangement();
    }
    void NotifierChangement(int32_t AAction, const uint32_t* ANumeros, int32_t ANombre) override {
        TNetXiTrans::NotifierChangement(AAction, ANumeros, ANombre);
        FBaseUTI->SignalerChangement();
    }

protected:
    virtual void NetVersArticle(const TNet& AArticleNet, T& AArticle, bool AModification, Ref<IErreur>& AErreur) = 0;
    virtual void ArticleVersNet(const T&, TNet&, uint32_t, Ref<IErreur>&) { RefuserEcritureDispositionAncienne(); }
    TNetBaseUTI* BaseUTI() const { return FBaseUTI; }

private:
    TNetBaseUTI* FBaseUTI;
};

// The older enciphered forms, written as hexadecimal texts: a login of 68 bytes, a password of 28.
bool OctetsHexa(const QString& AHexa, int ATaille, QByteArray& AOctets) {
    for (QChar c : AHexa)
        if (!std::isxdigit(c.unicode() < 128 ? c.unicode() : 'g'))
            return false;
    AOctets = QByteArray::fromHex(AHexa.toLatin1());
    return AOctets.size() == ATaille && AHexa.size() == 2 * ATaille;
}

void LoginAncien(const QString& AHexa, TypeLoginChiffre& ALogin, Ref<IErreur>& AErreur) {
    if (AHexa.isEmpty())
        return;
    QByteArray octets;
    TypeLoginAncienFormat ancien{};
    if (!OctetsHexa(AHexa, int(ancien.size()), octets)) {
        AjouterErreurMessage(QStringLiteral("Identifiant illisible"), AErreur, QStringLiteral("Utilisateur"));
        return;
    }
    std::memcpy(ancien.data(), octets.constData(), ancien.size());
    ALogin = TypeLoginChiffre(ancien);
}

void MotDePasseAncien(const QString& AHexa, TypeMotDePasseChiffre& AMotDePasse, Ref<IErreur>& AErreur) {
    if (AHexa.isEmpty())
        return;
    QByteArray octets;
    if (!OctetsHexa(AHexa, 28, octets)) {
        AjouterErreurMessage(QStringLiteral("Mot de passe illisible"), AErreur, QStringLiteral("Utilisateur"));
        return;
    }
    AMotDePasse = MotDePasseChiffreDepuisTexte(Trim(TexteAncienFormat(octets.constData(), 28)));
    AMotDePasse.FModeComparaison = ocIgnorerCasse;
}

TypeGenreUtilisateur GenreUtilisateurDe(uint32_t AGenre) {
    return AGenre <= uint32_t(TypeGenreUtilisateur::GU_Standard) ? TypeGenreUtilisateur(AGenre)
                                                                 : TypeGenreUtilisateur::GU_Standard;
}

TypeGenreAutorisation AutorisationDe(uint32_t AAutorisation) {
    return AAutorisation <= uint32_t(TypeGenreAutorisation::GA_Consult) ? TypeGenreAutorisation(AAutorisation)
                                                                        : TypeGenreAutorisation::GA_Consult;
}

// ---- Online accounts

class TNetQuillorUTI : public TNetXiBaseUtilisateursType<TypeQuillor, TypeNetQuillor> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetQuillor& N, TypeQuillor& A, bool, Ref<IErreur>&) override {
        A.Ident = N.Ident;
        A.Email = N.Email;
        A.MotDePasse = N.MotDePasse;
        A.Guid = N.Guid;
        A.Etat = N.Etat;
        A.Details = N.Details;
    }
    void ArticleVersNet(const TypeQuillor& A, TypeNetQuillor& N, uint32_t, Ref<IErreur>&) override {
        N.Ident = A.Ident;
        N.Email = A.Email;
        N.MotDePasse = A.MotDePasse;
        N.Guid = A.Guid;
        N.Etat = A.Etat;
        N.Details = A.Details;
    }
};

// ---- Data servers

class TNetServeurDonnees : public TNetXiBaseUtilisateursType<TypeServeurDonnees, TypeNetServeurDonnees> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetServeurDonnees& N, TypeServeurDonnees& A, bool, Ref<IErreur>&) override {
        A.Ident = N.Ident;
        A.GUID = N.GUID;
        A.NomSysteme = N.NomSysteme;
        A.NomPublie = N.NomPublie;
        A.FichierBase = N.FichierBase;
        A.ParametresPublication = N.ParametresPublication;
    }
    void ArticleVersNet(const TypeServeurDonnees& A, TypeNetServeurDonnees& N, uint32_t, Ref<IErreur>&) override {
        N.Ident = A.Ident;
        N.GUID = A.GUID;
        N.NomSysteme = A.NomSysteme;
        N.NomPublie = A.NomPublie;
        N.FichierBase = A.FichierBase;
        N.ParametresPublication = A.ParametresPublication;
    }
};

class TNetServeurSecondaire : public TNetXiBaseUtilisateursType<TypeServeurSecondaire, TypeNetServeurSecondaire> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetServeurSecondaire& N, TypeServeurSecondaire& A, bool, Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiServeurSecondaire*>(Table());
        A.Ident = N.Ident;
        A.GUID = N.GUID;
        A.NomPublie = N.NomPublie;
        A.Genre = N.Genre;
        A.NumeroServeurDonnees = IdentVersNumero(xi->XiServeurs(), N.IdentServeurDonnees, true, xi, E);
        A.ParametresPublication = N.ParametresPublication;
    }
    void ArticleVersNet(const TypeServeurSecondaire& A, TypeNetServeurSecondaire& N, uint32_t, Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiServeurSecondaire*>(Table());
        N.Ident = A.Ident;
        N.GUID = A.GUID;
        N.NomPublie = A.NomPublie;
        N.Genre = A.Genre;
        N.IdentServeurDonnees = NumeroVersIdent(xi->XiServeurs(), A.NumeroServeurDonnees, true, xi, E);
        N.ParametresPublication = A.ParametresPublication;
    }
};

// ---- Users

class TNetUtilisateur : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateur> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetUtilisateur& N, TypeUtilisateur& A, bool, Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiUtilisateur*>(Table());
        A.Ident = N.Ident;
        A.GenreUtilisateur = N.GenreUtilisateur;
        A.Civilite = N.Civilite;
        A.Nom = N.Nom;
        A.Prenom = N.Prenom;
        A.LoginUtilisateur = N.LoginUtilisateur;
        A.MotDePasse = N.MotDePasse;
        A.MDPModifiable = N.MDPModifiable;
        A.AdminPotentiel = N.AdminPotentiel;
        A.Email = N.Email;
        A.NumTelephoneFixe = N.NumTelephoneFixe;
        A.NumTelephonePortable = N.NumTelephonePortable;
        A.IdentifiantLDAP = N.IdentifiantLDAP;
        A.IdentifiantCAS = N.IdentifiantCAS;
        A.NumeroQuillor = IdentVersNumero(xi->XiQuillor(), N.IdentQuillor, false, xi, E, true);
    }
    void ArticleVersNet(const TypeUtilisateur& A, TypeNetUtilisateur& N, uint32_t, Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiUtilisateur*>(Table());
        N.Ident = A.Ident;
        N.GenreUtilisateur = A.GenreUtilisateur;
        N.Civilite = A.Civilite;
        N.Nom = A.Nom;
        N.Prenom = A.Prenom;
        N.LoginUtilisateur = A.LoginUtilisateur;
        N.MotDePasse = A.MotDePasse;
        N.MDPModifiable = A.MDPModifiable;
        N.AdminPotentiel = A.AdminPotentiel;
        N.Email = A.Email;
        N.NumTelephoneFixe = A.NumTelephoneFixe;
        N.NumTelephonePortable = A.NumTelephonePortable;
        N.IdentifiantLDAP = A.IdentifiantLDAP;
        N.IdentifiantCAS = A.IdentifiantCAS;
        N.IdentQuillor = NumeroVersIdent(xi->XiQuillor(), A.NumeroQuillor, false, xi, E, true);
    }
};

class TNetUtilisateurAvant_3_0_3 : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_3> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetUtilisateurAvant_3_0_3& N, TypeUtilisateur& A, bool, Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiUtilisateur*>(Table());
        A.Ident = N.Ident;
        A.GenreUtilisateur = GenreUtilisateurDe(N.GenreUtilisateur);
        A.Civilite = N.Civilite;
        A.Nom = N.Nom;
        A.Prenom = N.Prenom;
        LoginAncien(N.LoginUtilisateurHexa, A.LoginUtilisateur, E);
        MotDePasseAncien(N.MotDePasseHexa, A.MotDePasse, E);
        A.MDPModifiable = N.MDPModifiable;
        A.AdminPotentiel = N.AdminPotentiel;
        A.Email = N.Email;
        A.NumTelephoneFixe = N.NumTelephoneFixe;
        A.NumTelephonePortable = N.NumTelephonePortable;
        A.IdentifiantLDAP = N.IdentifiantLDAP;
        A.IdentifiantCAS = N.IdentifiantCAS;
        A.NumeroQuillor = IdentVersNumero(xi->XiQuillor(), N.IdentQuillor, false, xi, E, true);
    }
};

class TNetUtilisateurAvant_3_0_2 : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_2> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetUtilisateurAvant_3_0_2& N, TypeUtilisateur& A, bool, Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiUtilisateur*>(Table());
        A.Ident = N.Ident;
        A.GenreUtilisateur = GenreUtilisateurDe(N.GenreUtilisateur);
        A.Nom = N.NomUtilisateur;
        LoginAncien(N.LoginUtilisateurHexa, A.LoginUtilisateur, E);
        MotDePasseAncien(N.MotDePasseHexa, A.MotDePasse, E);
        A.MDPModifiable = N.MDPModifiable;
        A.AdminPotentiel = N.AdminPotentiel;
        A.Email = N.Email;
        A.IdentifiantLDAP = N.IdentifiantLDAP;
        A.NumeroQuillor = IdentVersNumero(xi->XiQuillor(), N.IdentQuillor, false, xi, E, true);
    }
};

class TNetUtilisateurAvant_3_0_1 : public TNetXiBaseUtilisateursType<TypeUtilisateur, TypeNetUtilisateurAvant_3_0_1> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetUtilisateurAvant_3_0_1& N, TypeUtilisateur& A, bool, Ref<IErreur>& E) override {
        A.Ident = N.Ident;
        A.GenreUtilisateur = GenreUtilisateurDe(N.GenreUtilisateur);
        A.Nom = N.NomUtilisateur;
        LoginAncien(N.LoginUtilisateurHexa, A.LoginUtilisateur, E);
        MotDePasseAncien(N.MotDePasseHexa, A.MotDePasse, E);
        A.MDPModifiable = N.MDPModifiable;
        A.AdminPotentiel = N.AdminPotentiel;
        A.Email = N.Email;
        A.IdentifiantLDAP = N.IdentifiantLDAP;
    }
};

// ---- Groups

// The single rights array of older files goes to the client kind of the program that wrote it;
// an administrator group may connect with both.
void DroitsAnciens(TNetBase* ABase, TypeGroupeUtilisateurs& AGroupe, const std::vector<uint8_t>& ADroits) {
    if (AGroupe.Autorisations == TypeGenreAutorisation::GA_Admin) {
        AGroupe.ConnexionAutorisee = {true, true};
        AGroupe.Droits[0] = ADroits;
        return;
    }
    const uint8_t genre = ABase->GenreApplicationLu();
    const int client = genre == 2 || genre == 4 ? int(TypeGenreClientMetier::GCM_QRX)
                                                : int(TypeGenreClientMetier::GCM_VIESCOLAIRE);
    AGroupe.Droits[client] = ADroits;
    AGroupe.ConnexionAutorisee[client] = true;
}

class TNetGroupeUtilisateurs : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateurs> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetGroupeUtilisateurs& N, TypeGroupeUtilisateurs& A, bool, Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiGroupeUtilisateurs*>(Table());
        A.Ident = N.Ident;
        A.Nom = N.Nom;
        A.Autorisations = AutorisationDe(N.Autorisations);
        A.ConnexionAutorisee = N.ConnexionAutorisee;
        A.Droits = N.Droits;
        A.DeconnexionAuto = N.DeconnexionAuto;
        A.DelaiDeconnexion = N.DelaiDeconnexion;
        A.NumeroQuillor = IdentVersNumero(xi->XiQuillor(), N.IdentQuillor, false, xi, E, true);
        BaseUTI()->DroitsGroupeLu(A);
    }
    void ArticleVersNet(const TypeGroupeUtilisateurs& A, TypeNetGroupeUtilisateurs& N, uint32_t, Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiGroupeUtilisateurs*>(Table());
        N.Ident = A.Ident;
        N.Nom = A.Nom;
        N.Autorisations = uint32_t(A.Autorisations);
        N.ConnexionAutorisee = A.ConnexionAutorisee;
        N.Droits = A.Droits;
        N.DeconnexionAuto = A.DeconnexionAuto;
        N.DelaiDeconnexion = A.DelaiDeconnexion;
        N.IdentQuillor = NumeroVersIdent(xi->XiQuillor(), A.NumeroQuillor, false, xi, E, true);
    }
};

class TNetGroupeUtilisateursAvant_4_0_0
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_4_0_0> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetGroupeUtilisateursAvant_4_0_0& N, TypeGroupeUtilisateurs& A, bool,
                        Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiGroupeUtilisateurs*>(Table());
        A.Ident = N.Ident;
        A.Nom = N.Nom;
        A.Autorisations = AutorisationDe(N.Autorisations);
        A.DeconnexionAuto = N.DeconnexionAuto;
        A.DelaiDeconnexion = N.DelaiDeconnexion;
        A.NumeroQuillor = IdentVersNumero(xi->XiQuillor(), N.IdentQuillor, false, xi, E, true);
        if (BaseUTI()->GenreApplicationLu() == TNetBaseUTI::GenreEcrit()) {
            DroitsAnciens(BaseUTI(), A, N.Droits);
        } else {
            A.Droits[int(TypeGenreClientMetier::GCM_VIESCOLAIRE)] = N.Droits;
            A.Droits[int(TypeGenreClientMetier::GCM_QRX)] = N.DroitsQRX;
            A.ConnexionAutorisee = {true, true};
        }
        BaseUTI()->DroitsGroupeLu(A);
    }
};

class TNetGroupeUtilisateursAvant_3_0_2
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_2> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetGroupeUtilisateursAvant_3_0_2& N, TypeGroupeUtilisateurs& A, bool,
                        Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiGroupeUtilisateurs*>(Table());
        A.Ident = N.Ident;
        A.Nom = N.Nom;
        A.Autorisations = AutorisationDe(N.Autorisations);
        A.DeconnexionAuto = N.DeconnexionAuto;
        A.DelaiDeconnexion = N.DelaiDeconnexion;
        A.NumeroQuillor = IdentVersNumero(xi->XiQuillor(), N.IdentQuillor, false, xi, E, true);
        DroitsAnciens(BaseUTI(), A, N.Droits);
        BaseUTI()->DroitsGroupeLu(A);
    }
};

class TNetGroupeUtilisateursAvant_3_0_1
    : public TNetXiBaseUtilisateursType<TypeGroupeUtilisateurs, TypeNetGroupeUtilisateursAvant_3_0_1> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetGroupeUtilisateursAvant_3_0_1& N, TypeGroupeUtilisateurs& A, bool,
                        Ref<IErreur>&) override {
        A.Ident = N.Ident;
        A.Nom = N.Nom;
        A.Autorisations = AutorisationDe(N.Autorisations);
        A.DeconnexionAuto = N.DeconnexionAuto;
        A.DelaiDeconnexion = N.DelaiDeconnexion;
        DroitsAnciens(BaseUTI(), A, N.Droits);
        BaseUTI()->DroitsGroupeLu(A);
    }
};

// ---- Assignments

class TNetAffectationUtilisateur
    : public TNetXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetAffectationUtilisateur& N, TypeAffectationUtilisateur& A, bool,
                        Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiAffectationUtilisateur*>(Table());
        A.Ident = N.Ident;
        A.NumeroServeurDonnees = IdentVersNumero(xi->XiServeurs(), N.IdentServeurDonnees, true, xi, E);
        A.NumeroUtilisateur = IdentVersNumero(xi->XiUtilisateurs(), N.IdentUtilisateur, true, xi, E);
        A.NumeroGroupeUtilisateurs = IdentVersNumero(xi->XiGroupes(), N.IdentGroupeUtilisateurs, true, xi, E);
    }
    void ArticleVersNet(const TypeAffectationUtilisateur& A, TypeNetAffectationUtilisateur& N, uint32_t,
                        Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiAffectationUtilisateur*>(Table());
        N.Ident = A.Ident;
        N.IdentServeurDonnees = NumeroVersIdent(xi->XiServeurs(), A.NumeroServeurDonnees, true, xi, E);
        N.IdentUtilisateur = NumeroVersIdent(xi->XiUtilisateurs(), A.NumeroUtilisateur, true, xi, E);
        N.IdentGroupeUtilisateurs = NumeroVersIdent(xi->XiGroupes(), A.NumeroGroupeUtilisateurs, true, xi, E);
    }
};

// Files before version 4 named a server profile, now the data server it became; an assignment
// whose profile was dropped is dropped too.
class TNetAffectationUtilisateurAvant_4_0_0
    : public TNetXiBaseUtilisateursType<TypeAffectationUtilisateur, TypeNetAffectationUtilisateur> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetAffectationUtilisateur& N, TypeAffectationUtilisateur& A, bool,
                        Ref<IErreur>& E) override {
        auto* xi = static_cast<TXiAffectationUtilisateur*>(Table());
        A.Ident = N.Ident;
        A.NumeroServeurDonnees = BaseUTI()->ServeurDeProfil(N.IdentServeurDonnees);
        if (A.NumeroServeurDonnees == 0) {
            E = zv::Creer<TErreurAbandonLectureArticle>(true);
            return;
        }
        A.NumeroUtilisateur = IdentVersNumero(xi->XiUtilisateurs(), N.IdentUtilisateur, true, xi, E);
        A.NumeroGroupeUtilisateurs = IdentVersNumero(xi->XiGroupes(), N.IdentGroupeUtilisateurs, true, xi, E);
    }
};

// ---- Server profiles of files before version 4

// Read only: each profile becomes a data server, itself no record.
class TNetProfilServeurAvant_4_0_0
    : public TNetXiBaseUtilisateursType<TypeServeurDonnees, TypeNetProfilServeurAvant_4_0_0> {
public:
    using TNetXiBaseUtilisateursType::TNetXiBaseUtilisateursType;

protected:
    void NetVersArticle(const TypeNetProfilServeurAvant_4_0_0& N, TypeServeurDonnees&, bool, Ref<IErreur>& E) override {
        BaseUTI()->ConvertirProfilServeur(N);
        E = zv::Creer<TErreurAbandonLectureArticle>(true);
    }
};

std::unique_ptr<TNetFormatter> CreerFormateurProfils(TStream* AFlux, const TEncoding* AEncodage) {
    return std::make_unique<TFormateurProfils>(&TFormateurProfils::ClasseFormateur(), AFlux, AEncodage);
}

Ref<TListeNetFormatterClass> ListeFormateursProfils() {
    static const Ref<TListeNetFormatterClass> liste = Creer<TListeNetFormatterClass>(
        &TFormateurProfils::ClasseFormateur(), std::vector<TNetFormatterClass>{&TFormateurProfils::ClasseFormateur()});
    return liste;
}

} // namespace netbaseutilisateurs

// ---- Declarations

using namespace netbaseutilisateurs;

const TDeclarationNetXi& DeclarationNetQuillorUTI() {
    static const TDeclarationNetXi declaration{&TXiQuillor::Classe(), QStringLiteral("Quillor"), {},
                                               FabriqueNetXi<TNetQuillorUTI>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetServeurDonnees() {
    static const TDeclarationNetXi declaration{&TXiServeurDonnees::Classe(), QStringLiteral("ServeurDonnees"), {},
                                               FabriqueNetXi<TNetServeurDonnees>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetServeurSecondaire() {
    static const TDeclarationNetXi declaration{&TXiServeurSecondaire::Classe(), QStringLiteral("ServeurSecondaire"),
                                               {}, FabriqueNetXi<TNetServeurSecondaire>};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetUtilisateur() {
    static const TDeclarationNetXi declaration{&TXiUtilisateur::Classe(),
                                               QStringLiteral("Utilisateur"),
                                               {},
                                               FabriqueNetXi<TNetUtilisateur>,
                                               {{{3, 0, 1}, FabriqueNetXi<TNetUtilisateurAvant_3_0_1>},
                                                {{3, 0, 2}, FabriqueNetXi<TNetUtilisateurAvant_3_0_2>},
                                                {{3, 0, 3}, FabriqueNetXi<TNetUtilisateurAvant_3_0_3>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetGroupeUtilisateurs() {
    static const TDeclarationNetXi declaration{&TXiGroupeUtilisateurs::Classe(),
                                               QStringLiteral("GroupeUtilisateurs"),
                                               {},
                                               FabriqueNetXi<TNetGroupeUtilisateurs>,
                                               {{{3, 0, 1}, FabriqueNetXi<TNetGroupeUtilisateursAvant_3_0_1>},
                                                {{3, 0, 2}, FabriqueNetXi<TNetGroupeUtilisateursAvant_3_0_2>},
                                                {{4, 0, 0}, FabriqueNetXi<TNetGroupeUtilisateursAvant_4_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetAffectationUtilisateur() {
    static const TDeclarationNetXi declaration{&TXiAffectationUtilisateur::Classe(),
                                               QStringLiteral("AffectationUtilisateur"),
                                               {},
                                               FabriqueNetXi<TNetAffectationUtilisateur>,
                                               {{{4, 0, 0}, FabriqueNetXi<TNetAffectationUtilisateurAvant_4_0_0>}}};
    return declaration;
}

// ---- Formatter

const TClasseNetFormatter& TFormateurProfils::ClasseFormateur() {
    static const TClasseNetFormatter classe{"TFormateurProfils",          341, &TEncoding::UTF8, TNetBaseUTI::GenreEcrit(),
                                            true,                         &SaitLireParSignature,
                                            &netbaseutilisateurs::CreerFormateurProfils};
    return classe;
}

void TFormateurProfils::LireEnteteEtParametres(Ref<IErreur>& AErreur) {
    TNetDatabaseFormatter::LireEnteteEtParametres(AErreur);
    auto* base = dynamic_cast<TNetBaseUTI*>(Base());
    if (base && !base->AccepteGenre(uint8_t(ProduitEcrivain())))
        throw EExceptionLectureStream(QStringLiteral("Fichier profils avec mauvais nom de produit"));
}

// ---- The stored base

TNetBaseUTI::TNetBaseUTI(TBaseXiUTI* ABaseXi, int32_t APosition, uint32_t AEtats)
    : TNetBaseTrans(APosition, ABaseXi, ListeFormateursProfils().get(), AEtats, QStringLiteral(".profils")) {}

std::vector<const TDeclarationNetXi*> TNetBaseUTI::Declarations() const {
    return {&DeclarationNetQuillorUTI(), &DeclarationNetServeurDonnees(), &DeclarationNetServeurSecondaire(),
            &DeclarationNetUtilisateur(), &DeclarationNetGroupeUtilisateurs(), &DeclarationNetAffectationUtilisateur()};
}

void TNetBaseUTI::DeclarerNetDonnees() {
    TNetBaseTrans::DeclarerNetDonnees();
    const std::vector<const TDeclarationNetXi*> declarations = Declarations();
    auto* baseXi = static_cast<TBaseXiUTI*>(BaseXi());
    for (const TDeclarationNetXi* declaration : declarations) {
        if (declaration == &DeclarationNetServeurDonnees() && VersionFichier() < TypeVersion::Create({4, 0, 0}) &&
            baseXi) {
            // Older files kept server profiles, read before the data servers they become.
            if (!FProfilsEnServeurs)
                FProfilsEnServeurs.emplace();
            EnregistrerNetDonnee(std::make_unique<TNetProfilServeurAvant_4_0_0>(
                this, std::vector<uint8_t>{}, QStringLiteral("ProfilServeur"), baseXi->XiServeurDonnees, baseXi));
        }
        InstancierNetXiZV(this, *declaration);
    }
    EnregistrerNetDonnee(std::make_unique<TNetDonneeNotification>(this));
}

void TNetBaseUTI::DroitsGroupeLu(TypeGroupeUtilisateurs& AGroupe) {
    if (!FInterventions)
        return;
    if (AGroupe.Autorisations == TypeGenreAutorisation::GA_Admin)
        FInterventions->InitialiserDroitsGroupeAdministrateur(AGroupe);
    else if (VersionFichier() < GetVersionApplication())
        FInterventions->AdapterDroitsGroupe(AGroupe);
}

uint32_t TNetBaseUTI::ServeurDeProfil(uint32_t AIdentProfil) const {
    return FProfilsEnServeurs ? FProfilsEnServeurs->value(AIdentProfil, 0) : 0;
}

void TNetBaseUTI::ConvertirProfilServeur(const TypeNetProfilServeurAvant_4_0_0& AProfil) {
    auto* baseXi = static_cast<TBaseXiUTI*>(BaseXi());
    if (!FProfilsEnServeurs || !baseXi)
        return;
    TXiServeurDonnees& serveurs = *baseXi->XiServeurDonnees;
    uint32_t serveur = 0;
    if (baseXi->Monoposte()) {
        // A single server: the first profile becomes it, the others are dropped.
        if (serveurs.NbArticles() != 0)
            return;
        serveur = ServeurInitialUTI(serveurs);
    } else {
        TypeServeurDonnees donnees;
        serveurs.InitialiserArticle(donnees);
        donnees.NomSysteme = AProfil.Nom;
        donnees.NomPublie = AProfil.Nom;
        donnees.ParametresPublication.PortTcpEcoute = AProfil.PortTcpEcoute;
        donnees.ParametresPublication.NomMachineLocal = AProfil.PosteHote;
        do {
            donnees.GUID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        } while (serveurs.ServeurParGUID(donnees.GUID) != 0);
        serveur = serveurs.Ajouter(donnees);
    }
    FProfilsEnServeurs->insert(AProfil.Ident, serveur);
}

void TNetBaseUTI::AvantLecture(Ref<IErreur>& AErreur) {
    TNetBaseTrans::AvantLecture(AErreur);
    if (FServeursConnus && BaseXi())
        static_cast<TBaseXiUTI*>(BaseXi())->FusionnerServeursDepuis(*FServeursConnus);
}

void TNetBaseUTI::ApresLecture(Ref<IErreur>& AErreur) {
    FProfilsEnServeurs.reset();
    TNetBaseTrans::ApresLecture(AErreur);
    if (FInterventions)
        FInterventions->SetVersionStockee(VersionFichier());
}

int32_t TNetBaseUTI::VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) {
    const int32_t verdict = TNetBaseTrans::VerifierVersion(ADetection, AVersion, AErreur);
    return verdict == 0 ? 1 : verdict;
}

bool TNetBaseUTI::EstOuverteEnEcriture() const {
    const TypeModeOuvertureFichier mode = ModeOuvert() != TypeModeOuvertureFichier::GOF_Aucun ? ModeOuvert()
                                                                                              : ModeOuverture();
    return mode == TypeModeOuvertureFichier::GOF_LectureEcriture ||
           mode == TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
}

bool TNetBaseUTI::EcrireSiPossible() {
    if (!EstOuverteEnEcriture() || NomFichier().isEmpty())
        return true;
    try {
        Ref<IErreur> erreur;
        EcrireDans(nullptr, erreur);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void TNetBaseUTI::SignalerChangement() {
    if (EtatActif(etats_net_base::Lecture) || EtatActif(etats_net_base::Creation) || !EstOuverteEnEcriture())
        return;
    if (GetTransactionCourante()) {
        FEcritureEnAttente = true;
        return;
    }
    // A failed write is not reported: the next change writes again.
    EcrireSiPossible();
}

void TNetBaseUTI::SetTransactionCourante(ITransactionBase* ATransaction) {
    TNetBaseTrans::SetTransactionCourante(ATransaction);
    if (!ATransaction && std::exchange(FEcritureEnAttente, false))
        EcrireSiPossible();
}

// ---- Initial rows

namespace netbaseutilisateurs {

template <class T>
uint32_t CreerArticleUTI(TXiClientServeur<T>& AXi, const T& AArticle) {
    TTransactionPortee transaction(AXi);
    const uint32_t numero = AXi.Ajouter(AArticle);
    transaction.Valider();
    return numero;
}

uint32_t GroupeInitial(TXiGroupeUtilisateurs& AXi, const QString& ANom, TypeGenreAutorisation AAutorisation) {
    if (const uint32_t numero = AXi.GroupeParNom(ANom))
        return numero;
    TypeGroupeUtilisateurs groupe;
    AXi.InitialiserArticle(groupe);
    groupe.Nom = ANom;
    groupe.Autorisations = AAutorisation;
    groupe.ConnexionAutorisee = {true, true};
    return CreerArticleUTI(AXi, groupe);
}

uint32_t UtilisateurInitial(TXiUtilisateur& AXi, const QString& ANom, const char* ALogin, TypeGenreUtilisateur AGenre) {
    TypeLoginChiffre login;
    login.SetLoginEnClair(QString::fromLatin1(ALogin));
    login.FModeComparaison = ocIgnorerCasse | ocIgnorerAccents;
    if (const uint32_t numero = AXi.UtilisateurParLogin(login))
        return numero;
    TypeUtilisateur utilisateur;
    AXi.InitialiserArticle(utilisateur);
    utilisateur.Nom = ANom;
    utilisateur.GenreUtilisateur = AGenre;
    utilisateur.LoginUtilisateur = login;
    utilisateur.LoginUtilisateur.FModeComparaison = ocIgnorerCasse;
    utilisateur.MDPModifiable = true;
    utilisateur.AdminPotentiel = AGenre != TypeGenreUtilisateur::GU_Invite;
    return CreerArticleUTI(AXi, utilisateur);
}

void AffectationInitiale(TXiAffectationUtilisateur& AXi, uint32_t AServeur, uint32_t AUtilisateur, uint32_t AGroupe) {
    if (AXi.AffectationDeUtilisateurSurServeur(AServeur, AUtilisateur) != 0)
        return;
    TypeAffectationUtilisateur affectation;
    AXi.InitialiserArticle(affectation);
    affectation.NumeroServeurDonnees = AServeur;
    affectation.NumeroUtilisateur = AUtilisateur;
    affectation.NumeroGroupeUtilisateurs = AGroupe;
    CreerArticleUTI(AXi, affectation);
}

} // namespace netbaseutilisateurs

uint32_t ServeurInitialUTI(TXiServeurDonnees& AServeurs) {
    uint32_t serveur = AServeurs.ServeurParNomSysteme(QStringLiteral("MonoServeur"));
    if (serveur == 0) {
        TypeServeurDonnees donnees;
        AServeurs.InitialiserArticle(donnees);
        donnees.GUID = QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
        donnees.NomSysteme = QStringLiteral("MonoServeur");
        serveur = netbaseutilisateurs::CreerArticleUTI(AServeurs, donnees);
    }
    AServeurs.ServeurCourant = serveur;
    AServeurs.ConserverServeurCourant = true;
    return serveur;
}

void InstallerArticlesInitiauxUTI(TBaseXiUTI& ABaseXi) {
    const uint32_t serveur = ServeurInitialUTI(*ABaseXi.XiServeurDonnees);

    TXiGroupeUtilisateurs& groupes = *ABaseXi.XiGroupeUtilisateurs;
    const uint32_t administration =
        GroupeInitial(groupes, QStringLiteral("Administration"), TypeGenreAutorisation::GA_Admin);
    GroupeInitial(groupes, QStringLiteral("Modification"), TypeGenreAutorisation::GA_Modif);
    GroupeInitial(groupes, QStringLiteral("Consultation"), TypeGenreAutorisation::GA_Consult);
    groupes.NumeroGroupeAdministration = administration;
    groupes.ProtegerGroupe(administration);

    TXiUtilisateur& utilisateurs = *ABaseXi.XiUtilisateur;
    const uint32_t superviseur =
        UtilisateurInitial(utilisateurs, QStringLiteral("Superviseur"), "SPR", TypeGenreUtilisateur::GU_SuperUtilisateur);
    const uint32_t invite =
        UtilisateurInitial(utilisateurs, QStringLiteral("Invité"), "INV", TypeGenreUtilisateur::GU_Invite);
    utilisateurs.NumeroSuperviseur = superviseur;
    utilisateurs.NumeroInvite = invite;
    utilisateurs.ProtegerUtilisateur(superviseur);
    utilisateurs.ProtegerUtilisateur(invite);

    AffectationInitiale(*ABaseXi.XiAffectationUtilisateur, serveur, superviseur, administration);
    AffectationInitiale(*ABaseXi.XiAffectationUtilisateur, serveur, invite, administration);
}

// ---- The users file

namespace netbaseutilisateurs {

// The exception's message and those of the results it carries.
QString MessageComplet(const Exception& AException) {
    QString message = AException.Message();
    if (const auto* resultat = dynamic_cast<const EResultat*>(&AException)) {
        const Ref<IResultat> racine = const_cast<EResultat*>(resultat)->GetResultat();
        if (racine)
            for (const Ref<IResultat>& r : racine->GetTousLesResultats()) {
                const QString texte = r->GetMessage();
                if (!texte.isEmpty() && !message.contains(texte))
                    message += QStringLiteral(" - ") + texte;
            }
    }
    return message;
}

} // namespace netbaseutilisateurs

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(const QString& AChemin,
                                                   IInterventionsBaseUtilisateurs* AInterventions)
    : TImplemente(false), FChemin(AChemin), FInterventions(AInterventions) {
    if (!FInterventions)
        FInterventions = zv::Creer<TInterventionsBaseUtilisateurs>(std::array<uint32_t, 2>{0, 0});
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs() {
    Retirer();
    Liberer();
}

void TGestionBaseUtilisateurs::Recenser() {
    if (FRecense)
        return;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID,
                                                       static_cast<IGestionBaseUtilisateurs*>(this));
    FRecense = true;
}

void TGestionBaseUtilisateurs::Retirer() {
    if (std::exchange(FRecense, false))
        TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
}

TBaseUTIAutre TGestionBaseUtilisateurs::InstancierBase(int32_t APosition) const {
    TBaseUTIAutre autre;
    autre.BaseXi = CreerBaseXi<TBaseXiUTI>(APosition, true);
    autre.Base = std::make_unique<TNetBaseUTI>(autre.BaseXi.get(), APosition);
    autre.Base->SetInterventions(FInterventions.get());
    autre.Base->InitialiserBaseVide();
    return autre;
}

void TGestionBaseUtilisateurs::Instancier() {
    Liberer();
    TBaseUTIAutre base = InstancierBase(0);
    FBaseXi = std::move(base.BaseXi);
    FBase = std::move(base.Base);
}

void TGestionBaseUtilisateurs::Liberer() {
    if (FBase) {
        try {
            FBase->FermerBase();
        } catch (const Exception&) {
        }
    }
    FBase.reset();
    FBaseXi.reset();
}

bool TGestionBaseUtilisateurs::Creer() {
    try {
        InstallerArticlesInitiauxUTI(*FBaseXi);
        FBase->Creer(FChemin);
        // Logins and passwords are enciphered, but the file is still nobody else's business.
        QFile::setPermissions(FChemin, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        return true;
    } catch (const EExceptionVerrouillageFichier& e) {
        FMessage = e.Message();
    } catch (const Exception& e) {
        FMessage = Format(QStringLiteral("Lecture de la base utilisateurs %s impossible (%s)"), {FChemin, MessageComplet(e)});
    }
    return false;
}

int32_t TGestionBaseUtilisateurs::Ouvrir(bool AEcrireApres) {
    FMessage.clear();
    FFichierConserve.clear();
    if (FChemin.isEmpty())
        return 0;
    if (!FBase)
        Instancier();
    int32_t code = 0;
    if (QFileInfo::exists(FChemin)) {
        try {
            FBase->LireBaseDepuisFichiersParModes(
                FChemin, {TypeModeOuvertureFichier::GOF_LectureEcriture, TypeModeOuvertureFichier::GOF_LectureSeule});
            code = 1;
        } catch (const EExceptionVerrouillageFichier& e) {
            FMessage = e.Message();
            return 3;
        } catch (const Exception& e) {
            FMessage = Format(QStringLiteral("Lecture de la base utilisateurs %s impossible (%s)"),
                              {QFileInfo(FChemin).fileName(), MessageComplet(e)});
        }
        if (code == 0) {
            // The unreadable file is kept beside the new one, never overwritten.
            Instancier();
            const QString conserve =
                FChemin + QStringLiteral(".illisible-") +
                QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
            if (!QFile::rename(FChemin, conserve))
                return 3;
            FFichierConserve = conserve;
            const QString message = FMessage;
            if (!Creer())
                return 3;
            FMessage = message;
            code = 2;
        } else {
            try {
                InstallerArticlesInitiauxUTI(*FBaseXi);
            } catch (const Exception&) {
            }
        }
    } else {
        if (!Creer())
            return 5;
        code = 4;
    }
    if (AEcrireApres && !FBase->EcrireSiPossible())
        return 6;
    return code;
}

void TGestionBaseUtilisateurs::Recharger() {
    if (!FBaseXi)
        Instancier();
    TBaseUTIAutre copie = InstancierBase(1);
    try {
        copie.Base->LireBaseDepuisFichiersParModes(FChemin, {TypeModeOuvertureFichier::GOF_LectureSeule});
    } catch (const Exception& e) {
        throw Exception(Format(QStringLiteral("Lecture de la base utilisateurs %s impossible (%s)"),
                               {QFileInfo(FChemin).fileName(), MessageComplet(e)}));
    }
    FBaseXi->MarquerNonSynchronises();
    FBaseXi->FusionnerDepuis(*copie.BaseXi);
    FBaseXi->SupprimerNonSynchronises();
    try {
        copie.Base->FermerBase();
    } catch (const Exception&) {
    }
}

namespace netbaseutilisateurs {

// The consistency block ahead of a table's run states: the bytes 04 03 02 01, then the count.
constexpr uint32_t cMarqueCoherenceUTI = 16909060;

struct TEtatServeurLu {
    uint32_t Ident;
    TypeEtatServeur Etat;
};

template <class T>
void EcrireEtatsServeursUTI(TBinaryFormatter& AFormateur, const TXiClientServeur<T>& AXi) {
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    AFormateur.EcrireCardinal(cMarqueCoherenceUTI);
    AFormateur.EcrireInteger(int32_t(numeros.size()));
    for (uint32_t numero : numeros) {
        const T& serveur = *AXi.Donnees(numero);
        AFormateur.EcrireCardinal(serveur.Ident);
        AFormateur.EcrireByte(uint8_t(serveur.Etat));
    }
}

// The run states of a table whose records AXi holds; raises "décalage" or "décalage entre nombre
// d'articles" when the block is out of step, and on a state out of range.
template <class T>
QList<TEtatServeurLu> LireEtatsServeursUTI(TBinaryFormatter& AFormateur, const TXiClientServeur<T>& AXi) {
    uint32_t marque = 0;
    AFormateur.LireCardinal(marque);
    if (marque != cMarqueCoherenceUTI)
        throw Exception(QStringLiteral("décalage"));
    int32_t nombre = 0;
    AFormateur.LireInteger(nombre);
    if (nombre != AXi.NbArticles())
        throw Exception(QStringLiteral("décalage entre nombre d'articles"));
    QList<TEtatServeurLu> etats;
    for (int32_t i = 0; i < nombre; ++i) {
        TEtatServeurLu etat{};
        uint8_t valeur = 0;
        AFormateur.LireCardinal(etat.Ident);
        AFormateur.LireByte(valeur);
        if (valeur > uint8_t(TypeEtatServeur::ES_EnService))
            throw Exception(QStringLiteral("décalage"));
        etat.Etat = TypeEtatServeur(valeur);
        etats.append(etat);
    }
    return etats;
}

template <class T>
void AppliquerEtatsServeursUTI(TXiClientServeur<T>& AXi, const QList<TEtatServeurLu>& AEtats) {
    for (const TEtatServeurLu& etat : AEtats) {
        const uint32_t numero = AXi.NumeroDepuisIdent(etat.Ident);
        if (numero == 0)
            continue;
        T serveur = *AXi.Donnees(numero);
        serveur.Etat = etat.Etat;
        AXi.EcrireArticleLocal(numero, serveur);
    }
}

const QStringList& TablesPartiellesUTI() {
    static const QStringList tables{QStringLiteral("Quillor"), QStringLiteral("GroupeUtilisateurs"),
                                    QStringLiteral("Utilisateur"), QStringLiteral("AffectationUtilisateur")};
    return tables;
}

} // namespace netbaseutilisateurs

void TGestionBaseUtilisateurs::EcrireDansFlux(TStream* AFlux, bool APartiel) {
    using namespace netbaseutilisateurs;
    if (!FBaseXi)
        Instancier();
    TBinaryFormatter formateur(TEncoding::UTF8(), AFlux, false);
    Ref<IErreur> erreur;
    if (APartiel)
        FBase->EcrireTablesDans(formateur, TablesPartiellesUTI(), erreur);
    else
        FBase->EcrireDans(&formateur, erreur);
    EcrireEtatsServeursUTI(formateur, *FBaseXi->XiServeurDonnees);
    EcrireEtatsServeursUTI(formateur, *FBaseXi->XiServeurSecondaire);
}

TBaseUTIAutre TGestionBaseUtilisateurs::LireBaseAutre(TBinaryFormatter& AFormateur, bool ATout) const {
    TBaseUTIAutre autre = InstancierBase(1);
    if (!ATout)
        autre.Base->SetServeursConnus(FBaseXi.get());
    autre.Base->LireBaseDepuisFlux(AFormateur);
    autre.Base->SetServeursConnus(nullptr);
    return autre;
}

void TGestionBaseUtilisateurs::Reprendre(TBaseUTIAutre& AAutre, bool ATout) {
    if (ATout)
        FBaseXi->MarquerNonSynchronises();
    FBaseXi->FusionnerDepuis(*AAutre.BaseXi);
    if (ATout)
        FBaseXi->SupprimerNonSynchronises();
}

void TGestionBaseUtilisateurs::ImporterDepuis(TBinaryFormatter& AFormateur) {
    if (!FBaseXi)
        Instancier();
    TBaseUTIAutre autre = LireBaseAutre(AFormateur, false);
    Reprendre(autre, false);
    FBase->EcrireSiPossible();
}

void TGestionBaseUtilisateurs::LireDepuisFlux(TStream* AFlux, bool ATout) {
    using namespace netbaseutilisateurs;
    if (!FBaseXi)
        Instancier();
    TBinaryFormatter formateur(TEncoding::UTF8(), AFlux, false);
    TBaseUTIAutre autre;
    QList<TEtatServeurLu> etatsServeurs;
    QList<TEtatServeurLu> etatsSecondaires;
    try {
        autre = LireBaseAutre(formateur, ATout);
        etatsServeurs = LireEtatsServeursUTI(formateur, *autre.BaseXi->XiServeurDonnees);
        etatsSecondaires = LireEtatsServeursUTI(formateur, *autre.BaseXi->XiServeurSecondaire);
    } catch (const std::exception& e) {
        throw Exception(Format(QStringLiteral("Lecture du flux de la base utilisateurs impossible (%s)"),
                               {ResultatDException(e)->GetMessage()}));
    }
    Reprendre(autre, ATout);
    AppliquerEtatsServeursUTI(*FBaseXi->XiServeurDonnees, etatsServeurs);
    AppliquerEtatsServeursUTI(*FBaseXi->XiServeurSecondaire, etatsSecondaires);
    FBase->EcrireSiPossible();
}

bool TGestionBaseUtilisateurs::Remplacer(const QString& AChemin) {
    QString erreurLecture;
    // The same extension, so that the base keeps the name as given.
    const QString provisoire = FChemin + QStringLiteral(".remplacement.") + QFileInfo(FChemin).suffix();
    Instancier();
    try {
        FBase->LireBaseDepuisFichiersParModes(AChemin, {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive});
        // Written beside the users file, then put in its place in one rename: a failure leaves
        // the users file as it was.
        FBase->Fichier()->Fermer();
        QFile::remove(provisoire);
        FBase->Creer(provisoire);
        Liberer();
        QFile::setPermissions(provisoire, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        if (std::rename(QFile::encodeName(provisoire).constData(), QFile::encodeName(FChemin).constData()) != 0)
            throw Exception(Format(QStringLiteral("Remplacement du fichier %s impossible (%s)"),
                                   {QFileInfo(FChemin).fileName(), QString::fromLocal8Bit(std::strerror(errno))}));
    } catch (const Exception& e) {
        erreurLecture = MessageComplet(e);
        QFile::remove(provisoire);
    }
    Liberer();
    Instancier();
    const int32_t code = Ouvrir(false);
    if (!erreurLecture.isEmpty())
        throw Exception(erreurLecture);
    if (code != 1)
        throw Exception(QStringLiteral("Erreur relecture fichier profils suite à remplacement"));
    return true;
}

} // namespace zv
