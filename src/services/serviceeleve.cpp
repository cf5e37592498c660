#include "services/serviceeleve.h"

#include "foundation/crypto/singletoncryptographiems.h"
#include "model/base/basexizv.h"
#include "model/documents/fichierexterne.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/people/servicesauthentifiant.h"
#include "proxies/proxyserviceinvocable.h"
#include "queries/people/requeteseleves.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/exceptionsservices.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"
#include "services/servicedonnee.h"

#include <array>
#include <cstring>

namespace zv {

namespace serviceeleve {

template <class TResultatRefus>
[[noreturn]] void RefuserEleve() {
    Creer<TResultatRefus>(true)->CreerException()->Raise();
    throw Exception(QString()); // never reached: Raise throws
}

TCardinalDynArray TableauEleves(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }

// The clear text of a login without any blank, enciphered again (trimmed, mode 1).
TypeLoginChiffre LoginSansBlancs(const TypeLoginChiffre& ALogin) {
    // No value at all is an empty login.
    QString clair = ALogin.FValeurChiffree.empty() ? QString() : ALogin.GetLoginEnClair();
    clair.remove(QLatin1Char(' '));
    TypeLoginChiffre login;
    login.SetLoginEnClair(clair);
    return login;
}

[[noreturn]] void NonDisponible(const char* AOperation) {
    throw EOperationNonApplicable(QStringLiteral("Opération non disponible : %1").arg(QLatin1String(AOperation)));
}

} // namespace serviceeleve

// ---- Shared steps

void TServiceEleve::ModifierChamp(uint32_t AEleve, const std::function<bool(TypeEleve&)>& AChanger) {
    VerifierDroit(DroitModifierEleves());
    TypeEleve eleve = FBaseXiZV->XiEleve->ArticleExistant(AEleve);
    if (AChanger(eleve))
        FBaseXiZV->XiEleve->ModifierArticle(AEleve, eleve);
}

Ref<IResultat> TServiceEleve::PourChaque(std::span<const uint32_t> AEleves, TypeOptionOperationTableau AOption,
                                         const std::function<void(uint32_t)>& AOperation) {
    return ExecuterTableau(serviceeleve::TableauEleves(AEleves), AOption, TypeOperationTableau::Modification,
                           *FBaseXiZV->XiEleve, AOperation);
}

uint32_t TServiceEleve::Authentifiant(uint32_t AEleve, TypeGenreAuthentifiant AGenre) const {
    return FBaseXiZV->XiAuthentifiant->AuthentifiantDeIndividu(AEleve, AGenre, TypeGenreConnexion::GConnex_Eleve);
}

Ref<IServiceAuthentifiant> TServiceEleve::ServiceAuthentifiant() const {
    if (FListe && FListe->ProxyRecense(IServiceAuthentifiant::IID))
        return FListe->GetService<IServiceAuthentifiant>();
    return {};
}

void TServiceEleve::CreerAuthentifiant(uint32_t AEleve, TypeGenreAuthentifiant AGenre, const TypeLoginChiffre& ALogin,
                                       const TypeMotDePasseChiffre& AMotDePasse) {
    // The accounts' service of the base when it is registered, else the model's own change.
    Ref<IServiceAuthentifiant> service = ServiceAuthentifiant();
    if (!service)
        service = CreerServiceAuthentifiant(FBaseXiZV->XiAuthentifiant);
    uint32_t compte = 0;
    service->Creer(AEleve, TypeGenreConnexion::GConnex_Eleve, AGenre, ALogin, AMotDePasse, compte);
}

void TServiceEleve::ChangerMotDePasse(uint32_t AAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) {
    TXiAuthentifiant& comptes = *FBaseXiZV->XiAuthentifiant;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(comptes);
    if (const Ref<IServiceAuthentifiant> service = ServiceAuthentifiant()) {
        // The password and its date through the accounts' service (which clears the fingerprint);
        // the kind of change, which no operation of it sets, here.
        service->ModifierMotDePasse(AAuthentifiant, AMotDePasse, AMasquerMDP);
        service->ModifierDateModifMDP(AAuthentifiant, Now());
        TypeAuthentifiant compte = comptes.ArticleExistant(AAuthentifiant);
        if (compte.GenreModifMDP != TypeModificationMotDePasse::TMMDP_Initialisation) {
            compte.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
            comptes.ModifierArticle(AAuthentifiant, compte);
        }
    } else {
        TypeAuthentifiant compte = comptes.ArticleExistant(AAuthentifiant);
        compte.MotDePasse = AMotDePasse;
        std::array<uint8_t, 16> empreinte{};
        MD5Texte(TexteDepuisMotDePasseChiffre(AMotDePasse), empreinte);
        std::memcpy(&compte.MD5MotDePasse, empreinte.data(), empreinte.size());
        compte.MasquerMDP = AMasquerMDP;
        compte.GenreModifMDP = TypeModificationMotDePasse::TMMDP_Initialisation;
        compte.DateModifMDP = Now();
        comptes.ModifierArticle(AAuthentifiant, compte);
    }
    transaction->Valider();
}

// ---- Creation

void TServiceEleve::Creer(const QString& ANom, const QString& APrenom, TDateTime ADate, bool ASexe, uint32_t& ANumeroCree) {
    TBaseXiZV& b = *FBaseXiZV;
    ANumeroCree = 0;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiEleve);
    VerifierDroit(DroitCreerEleves());
    TypeEleve eleve;
    b.XiEleve->InitialiserArticle(eleve);
    eleve.Nom = ANom;
    eleve.Prenom = APrenom;
    eleve.InfoNaissance.Date = ADate;
    eleve.InfoNaissance.Sexe = ASexe;
    const uint32_t numero = b.XiEleve->AjouterArticle(&eleve);
    const TypeMotDePasseChiffre motDePasse =
        MotDePasseChiffreDepuisTexte(TServiceDonnee::GenererMotDePasseAleatoire(&b));
    TypeLoginChiffre login;
    login.SetLoginEnClair(b.XiAuthentifiant->LoginLibre(ANom, TypeGenreConnexion::GConnex_Eleve));
    CreerAuthentifiant(numero, TypeGenreAuthentifiant::GAut_Net, login, motDePasse);
    transaction->Valider();
    ANumeroCree = numero;
}

// ---- Field setters

#define ZV_CHAMP_ELEVE(Operation, Type, Champ)                                                                         \
    void TServiceEleve::Operation(uint32_t ANumeroEleve, Type AValeur) {                                               \
        ModifierChamp(ANumeroEleve, [&](TypeEleve& E) {                                                                \
            E.Champ = AValeur;                                                                                         \
            return true;                                                                                               \
        });                                                                                                            \
    }

#define ZV_REFERENCE_ELEVE(Operation, Champ, Table)                                                                    \
    void TServiceEleve::Operation(uint32_t ANumeroEleve, uint32_t AValeur) {                                           \
        ModifierChamp(ANumeroEleve, [&](TypeEleve& E) {                                                                \
            TCustomXi::VerifierArticleExiste(FBaseXiZV->Table, AValeur, true);                                         \
            E.Champ = AValeur;                                                                                         \
            return true;                                                                                               \
        });                                                                                                            \
    }

// Only when changed; an empty result.
#define ZV_CHAMP_ELEVE_RESULTAT(Operation, Type, Champ)                                                                \
    Ref<IResultat> TServiceEleve::Operation(uint32_t ANumeroEleve, Type AValeur) {                                     \
        ModifierChamp(ANumeroEleve, [&](TypeEleve& E) {                                                                \
            if (E.Champ == AValeur)                                                                                    \
                return false;                                                                                          \
            E.Champ = AValeur;                                                                                         \
            return true;                                                                                               \
        });                                                                                                            \
        return {};                                                                                                     \
    }

#define ZV_TABLEAU_ELEVE(Operation, Simple, Type)                                                                      \
    Ref<IResultat> TServiceEleve::Operation(std::span<const uint32_t> ATableauEleves, Type AValeur,                    \
                                            TypeOptionOperationTableau AOption) {                                      \
        return PourChaque(ATableauEleves, AOption, [&](uint32_t N) { Simple(N, AValeur); });                           \
    }

ZV_CHAMP_ELEVE(ModifierCivilite, uint32_t, NumeroCivilite)
ZV_TABLEAU_ELEVE(ModifierCiviliteTableau, ModifierCivilite, uint32_t)
ZV_CHAMP_ELEVE(ModifierNom, const QString&, Nom)
ZV_CHAMP_ELEVE(ModifierNomJF, const QString&, NomJF)
ZV_CHAMP_ELEVE(ModifierPrenom, const QString&, Prenom)
ZV_CHAMP_ELEVE_RESULTAT(ModifierNumeroSecuriteS, const QString&, NumeroSecuriteS)
ZV_CHAMP_ELEVE_RESULTAT(ModifierCleSecuriteS, const QString&, CleSecuriteS)
ZV_CHAMP_ELEVE_RESULTAT(ModifierCommentaire, const QString&, Commentaire)
ZV_CHAMP_ELEVE_RESULTAT(ModifierCotisation, TypeCotisation, Cotisation)
ZV_CHAMP_ELEVE_RESULTAT(ModifierNumeroContrat, const QString&, NumeroContrat)
ZV_CHAMP_ELEVE(ModifierAssurance, uint32_t, NumeroAssurance)
ZV_CHAMP_ELEVE(ModifierMutuelle, uint32_t, NumeroMutuelle)
ZV_CHAMP_ELEVE(ModifierMotifCotisation, uint32_t, MotifCotisation)
ZV_CHAMP_ELEVE(ModifierDate, TDateTime, InfoNaissance.Date)
ZV_REFERENCE_ELEVE(ModifierLieu, InfoNaissance.NumeroLieu, XiLieu)
ZV_TABLEAU_ELEVE(ModifierLieuTableau, ModifierLieu, uint32_t)
ZV_REFERENCE_ELEVE(ModifierPays, InfoNaissance.Nationalite, XiPays)
ZV_TABLEAU_ELEVE(ModifierPaysTableau, ModifierPays, uint32_t)
ZV_CHAMP_ELEVE(ModifierSexe, bool, InfoNaissance.Sexe)
ZV_TABLEAU_ELEVE(ModifierSexeTableau, ModifierSexe, bool)
ZV_CHAMP_ELEVE(ModifierCursus, const QString&, InfoAnnee.Cursus)
ZV_CHAMP_ELEVE(ModifierRedoublant, bool, InfoAnnee.Redoublant)
ZV_TABLEAU_ELEVE(ModifierRedoublantTableau, ModifierRedoublant, bool)
ZV_REFERENCE_ELEVE(ModifierModaliteAdmission, InfoAnnee.NumeroModaliteAdmission, XiModaliteAdmission)
ZV_TABLEAU_ELEVE(ModifierModaliteAdmissionTableau, ModifierModaliteAdmission, uint32_t)
ZV_CHAMP_ELEVE(ModifierEmail, const QString&, Email)
ZV_CHAMP_ELEVE(ModifierAdresse1, const QString&, Adresse.Adresse1)
ZV_CHAMP_ELEVE(ModifierAdresse2, const QString&, Adresse.Adresse2)
ZV_CHAMP_ELEVE(ModifierAdresse3, const QString&, Adresse.Adresse3)
ZV_CHAMP_ELEVE(ModifierAdresse4, const QString&, Adresse.Adresse4)
ZV_CHAMP_ELEVE(ModifierCodePostal, const QString&, Adresse.CodePostal)
ZV_REFERENCE_ELEVE(ModifierVille, Adresse.Ville, XiLieu)
ZV_TABLEAU_ELEVE(ModifierVilleTableau, ModifierVille, uint32_t)
ZV_REFERENCE_ELEVE(ModifierPaysAdresse, Adresse.NumeroPays, XiPays)
ZV_REFERENCE_ELEVE(ModifierProvinceAdresse, Adresse.NumeroProvince, XiProvince)
ZV_CHAMP_ELEVE(ModifierTelephoneFixe, const QString&, Telephone.Fixe)
ZV_CHAMP_ELEVE(ModifierTelephonePortable, const QString&, Telephone.Portable.Numero)
ZV_CHAMP_ELEVE(ModifierTelephonePortableIndicatif, const QString&, Telephone.Portable.Indicatif)
ZV_TABLEAU_ELEVE(ModifierTelephonePortableIndicatifTableau, ModifierTelephonePortableIndicatif, const QString&)
ZV_CHAMP_ELEVE(ModifierProprio, uint32_t, Proprietaire)
ZV_TABLEAU_ELEVE(ModifierProprioTableau, ModifierProprio, uint32_t)
ZV_TABLEAU_ELEVE(ModifierDestinataireEnvoiInfoEleveTabeauPourTableau, ModifierDestinataireEnvoiInfo, bool)
ZV_CHAMP_ELEVE(ModifierPublication, bool, EstPublie)
ZV_TABLEAU_ELEVE(ModifierPublicationTableau, ModifierPublication, bool)

#undef ZV_CHAMP_ELEVE
#undef ZV_REFERENCE_ELEVE
#undef ZV_CHAMP_ELEVE_RESULTAT
#undef ZV_TABLEAU_ELEVE

Ref<IResultat> TServiceEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const QString& ANumeroNational) {
    VerifierDroit(DroitModifierEleves());
    TXiEleve& eleves = *FBaseXiZV->XiEleve;
    TypeEleve eleve = eleves.ArticleExistant(ANumeroEleve);
    if (eleve.NumeroNational == ANumeroNational)
        return {};
    if (!ANumeroNational.isEmpty())
        for (uint32_t n = 1; n < eleves.ProchainNumero(); ++n)
            if (const TypeEleve* autre = eleves.Donnees(n); autre && n != ANumeroEleve && autre->NumeroNational == ANumeroNational)
                return ::zv::Creer<TResultatBaseModificationElementImpossible>(true);
    eleve.NumeroNational = ANumeroNational;
    eleves.ModifierArticle(ANumeroEleve, eleve);
    return {};
}

Ref<IResultat> TServiceEleve::ModifierReceptionSMS(uint32_t ANumeroEleve, bool AAvecReceptionSMS) {
    VerifierDroit(DroitModifierEleves());
    TXiEleve& eleves = *FBaseXiZV->XiEleve;
    TypeEleve eleve = eleves.ArticleExistant(ANumeroEleve);
    if (eleve.AvecReceptionSMS == AAvecReceptionSMS)
        return {};
    if (AAvecReceptionSMS && eleve.Telephone.Portable.Numero.isEmpty())
        return ::zv::Creer<TResultatBaseSMSimpossibleEtudiantSansNoTelephone>(true);
    eleve.AvecReceptionSMS = AAvecReceptionSMS;
    eleves.ModifierArticle(ANumeroEleve, eleve);
    return {};
}

Ref<IResultat> TServiceEleve::ModifierReceptionSMSTableau(std::span<const uint32_t> ATableauEleves, bool AAvecReceptionSMS,
                                                         TypeOptionOperationTableau AOption) {
    return PourChaque(ATableauEleves, AOption, [&](uint32_t N) {
        // A refusal returned for one student is that student's failure.
        const Ref<IResultat> resultat = ModifierReceptionSMS(N, AAvecReceptionSMS);
        if (resultat && resultat->EstErreur())
            resultat->CreerException()->Raise();
    });
}

void TServiceEleve::ModifierDestinataireEnvoiInfo(uint32_t ANumeroEleve, bool ADestinataireEnvoiInfo) {
    TypeEleve eleve = FBaseXiZV->XiEleve->ArticleExistant(ANumeroEleve);
    VerifierDroit(DroitModifierEleves());
    eleve.DestinataireEnvoiInfo = ADestinataireEnvoiInfo;
    FBaseXiZV->XiEleve->ModifierArticle(ANumeroEleve, eleve);
}

// ---- Identifiers

void TServiceEleve::ModifierIdentifiant(uint32_t ANumeroEleve, const QString& AIdentifiant) {
    TXiEleve& eleves = *FBaseXiZV->XiEleve;
    TypeEleve eleve = eleves.ArticleExistant(ANumeroEleve);
    VerifierDroit(DroitModifierEleves());
    if (!AIdentifiant.isEmpty()) {
        const uint32_t titulaire = FBaseXiZV->RequetesEleves->EleveDIdentifiant(AIdentifiant);
        if (titulaire == ANumeroEleve)
            return;
        // Held by another student: a refusal, never a silent success.
        if (titulaire != 0)
            serviceeleve::RefuserEleve<TResultatBaseIdentifiantDejaAffecte>();
    }
    eleve.Identifiant = AIdentifiant;
    eleves.ModifierArticle(ANumeroEleve, eleve);
}

Ref<IResultat> TServiceEleve::EffacerIdentifiantTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) {
    return PourChaque(ATableauEleves, AOption, [&](uint32_t N) { ModifierIdentifiant(N, QString()); });
}

void TServiceEleve::ModifierIdentifiantConnexion(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiant) {
    VerifierDroit(DroitModifierEleves());
    FBaseXiZV->XiEleve->ArticleExistant(ANumeroEleve);
    const TypeLoginChiffre login = serviceeleve::LoginSansBlancs(AIdentifiant);
    TXiAuthentifiant& comptes = *FBaseXiZV->XiAuthentifiant;
    const uint32_t numero = Authentifiant(ANumeroEleve, TypeGenreAuthentifiant::GAut_Net);
    if (numero == 0)
        throw EExceptionArticleInexistant(&comptes, numero);
    const QString clair = login.GetLoginEnClair();
    if (clair.isEmpty())
        serviceeleve::RefuserEleve<TResultatBaseModificationImpossible>();
    const uint32_t titulaire = comptes.IndividuDeLogin(clair, TypeGenreConnexion::GConnex_Eleve);
    if (titulaire != 0 && titulaire != ANumeroEleve)
        serviceeleve::RefuserEleve<TResultatBaseLoginDejaUtilise>();
    if (const Ref<IServiceAuthentifiant> service = ServiceAuthentifiant()) {
        service->ModifierLogin(numero, login);
        return;
    }
    TypeAuthentifiant compte = comptes.ArticleExistant(numero);
    compte.Login = login;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(comptes);
    comptes.ModifierArticle(numero, compte);
    transaction->Valider();
}

void TServiceEleve::ModifierMotDePasse(uint32_t ANumeroEleve, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) {
    VerifierDroit(DroitModifierEleves());
    VerifierModificationAutorisee(*FBaseXiZV->XiEleve, ANumeroEleve);
    if (TexteDepuisMotDePasseChiffre(AMotDePasse).size() < TServiceDonnee::LongueurMinimaleMotDePasse(FBaseXiZV))
        serviceeleve::RefuserEleve<TResultatBaseModificationElementImpossible>();
    const uint32_t numero = Authentifiant(ANumeroEleve, TypeGenreAuthentifiant::GAut_Net);
    if (numero == 0)
        serviceeleve::RefuserEleve<TResultatBaseModificationImpossible>();
    ChangerMotDePasse(numero, AMotDePasse, AMasquerMDP);
}

Ref<IResultat> TServiceEleve::ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauEleves,
                                                         const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP,
                                                         TypeOptionOperationTableau AOption) {
    return PourChaque(ATableauEleves, AOption, [&](uint32_t N) { ModifierMotDePasse(N, AMotDePasse, AMasquerMDP); });
}

Ref<IResultat> TServiceEleve::GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres,
                                                                     TypeOptionOperationTableau AOption) {
    return PourChaque(ATableau, AOption, [&](uint32_t N) {
        VerifierDroit(DroitModifierEleves());
        VerifierModificationAutorisee(*FBaseXiZV->XiEleve, N);
        // Never shorter than the passwords the check accepts.
        const TypeMotDePasseChiffre motDePasse =
            MotDePasseChiffreDepuisTexte(TServiceDonnee::GenererMotDePasseAleatoire(FBaseXiZV, ANbCaracteres));
        const uint32_t numero = Authentifiant(N, TypeGenreAuthentifiant::GAut_Net);
        if (numero == 0)
            serviceeleve::RefuserEleve<TResultatBaseModificationImpossible>();
        ChangerMotDePasse(numero, motDePasse, false);
    });
}

void TServiceEleve::ModifierIdentifiantCAS(uint32_t ANumeroEleve, const TypeLoginChiffre& AIdentifiantCAS) {
    VerifierModificationAutorisee(*FBaseXiZV->XiEleve, ANumeroEleve);
    VerifierDroit(DroitModifierEleves());
    const TypeLoginChiffre login = serviceeleve::LoginSansBlancs(AIdentifiantCAS);
    const QString clair = login.GetLoginEnClair();
    const uint32_t compte = Authentifiant(ANumeroEleve, TypeGenreAuthentifiant::GAut_CAS);
    if (!clair.isEmpty()) {
        const uint32_t titulaire = FBaseXiZV->RequetesEleves->EleveDeLoginCAS(clair);
        if (titulaire == ANumeroEleve)
            return;
        // Held by another student: a refusal, never a silent success.
        if (titulaire != 0 || compte != 0)
            serviceeleve::RefuserEleve<TResultatBaseIdentifiantCASDejaAffecte>();
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAuthentifiant);
        CreerAuthentifiant(ANumeroEleve, TypeGenreAuthentifiant::GAut_CAS, login, TypeMotDePasseChiffre());
        transaction->Valider();
    } else if (compte != 0) {
        if (const Ref<IServiceAuthentifiant> service = ServiceAuthentifiant()) {
            service->Supprimer(compte);
            return;
        }
        const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiAuthentifiant);
        FBaseXiZV->XiAuthentifiant->Supprimer(compte);
        transaction->Valider();
    }
}

Ref<IResultat> TServiceEleve::EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauEleves, TypeOptionOperationTableau AOption) {
    return PourChaque(ATableauEleves, AOption, [&](uint32_t N) { ModifierIdentifiantCAS(N, TypeLoginChiffre()); });
}

void TServiceEleve::AffecterPhoto(uint32_t ANumeroEleve, uint32_t ANumeroPhoto) {
    VerifierDroit(DroitModifierEleves());
    VerifierModificationAutorisee(*FBaseXiZV->XiEleve, ANumeroEleve);
    TypeEleve eleve = FBaseXiZV->XiEleve->ArticleExistant(ANumeroEleve);
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiFichierExterne, ANumeroPhoto, true);
    eleve.NumeroPhoto = ANumeroPhoto;
    FBaseXiZV->XiEleve->ModifierArticle(ANumeroEleve, eleve);
}

// ---- Memberships over time and deletion: not served yet

void TServiceEleve::InsererDansLaRessource(uint32_t, uint32_t, TDateTime, uint32_t&) { serviceeleve::NonDisponible("InsererDansLaRessource"); }
Ref<IResultat> TServiceEleve::InsererTableauDansLaRessource(std::span<const uint32_t>, uint32_t, TDateTime, TypeOptionOperationTableau) { serviceeleve::NonDisponible("InsererTableauDansLaRessource"); }
Ref<IResultat> TServiceEleve::InsererTableauDansTableauRessource(std::span<const uint32_t>, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau) { serviceeleve::NonDisponible("InsererTableauDansTableauRessource"); }
void TServiceEleve::ModifierDateEntreeDansLaPromoEleve(uint32_t, TDateTime, bool) { serviceeleve::NonDisponible("ModifierDateEntreeDansLaPromoEleve"); }
Ref<IResultat> TServiceEleve::ModifierDateEntreeDansTableauPromoEleve(std::span<const uint32_t>, TDateTime, bool, TypeOptionOperationTableau) { serviceeleve::NonDisponible("ModifierDateEntreeDansTableauPromoEleve"); }
void TServiceEleve::ModifierDateSortieDansLaPromoEleve(uint32_t, TDateTime, bool) { serviceeleve::NonDisponible("ModifierDateSortieDansLaPromoEleve"); }
Ref<IResultat> TServiceEleve::ModifierDateSortieDansTableauPromoEleve(std::span<const uint32_t>, TDateTime, bool, TypeOptionOperationTableau) { serviceeleve::NonDisponible("ModifierDateSortieDansTableauPromoEleve"); }
void TServiceEleve::SupprimerPromotionsAffecteesHorsDate(TDateTime, TDateTime) { serviceeleve::NonDisponible("SupprimerPromotionsAffecteesHorsDate"); }
Ref<IResultat> TServiceEleve::ModifierPromotionsTableau(std::span<const uint32_t>, TDateTime, std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, std::span<const uint32_t>, bool, TypeOptionOperationTableau) { serviceeleve::NonDisponible("ModifierPromotionsTableau"); }
Ref<IResultat> TServiceEleve::TransfererTableauVersLaRessource(std::span<const uint32_t>, uint32_t, uint32_t, TypeOptionOperationTableau) { serviceeleve::NonDisponible("TransfererTableauVersLaRessource"); }
void TServiceEleve::Supprimer(uint32_t) { serviceeleve::NonDisponible("Supprimer"); }
Ref<IResultat> TServiceEleve::SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) { serviceeleve::NonDisponible("SupprimerTableau"); }
Ref<IResultat> TServiceEleve::SupprimerTous(TypeOptionOperationTableau) { serviceeleve::NonDisponible("SupprimerTous"); }
Ref<IResultat> TServiceEleve::RetirerDeLaRessource(uint32_t, uint32_t, bool, TypeOptionOperationTableau) { serviceeleve::NonDisponible("RetirerDeLaRessource"); }
Ref<IResultat> TServiceEleve::RetirerTableauDeLaRessource(std::span<const uint32_t>, uint32_t, bool, TypeOptionOperationTableau) { serviceeleve::NonDisponible("RetirerTableauDeLaRessource"); }
Ref<IResultat> TServiceEleve::RetirerTableauDuTableauRessources(std::span<const uint32_t>, std::span<const uint32_t>, bool, TypeOptionOperationTableau) { serviceeleve::NonDisponible("RetirerTableauDuTableauRessources"); }
Ref<IResultat> TServiceEleve::SupprimerTousDesRessourcesTableau(std::span<const uint32_t>, TypeOptionOperationTableau) { serviceeleve::NonDisponible("SupprimerTousDesRessourcesTableau"); }
Ref<IResultat> TServiceEleve::SupprimerToutesLesPromosDesEtudiantsTableau(std::span<const uint32_t>, bool, TypeOptionOperationTableau) { serviceeleve::NonDisponible("SupprimerToutesLesPromosDesEtudiantsTableau"); }
Ref<IResultat> TServiceEleve::SupprimerToutesLesNotesInutilesDesEtudiantsTableau(std::span<const uint32_t>, TypeOptionOperationTableau) { serviceeleve::NonDisponible("SupprimerToutesLesNotesInutilesDesEtudiantsTableau"); }
Ref<IResultat> TServiceEleve::SupprimerTableauRelationsRessourceEleve(std::span<const uint32_t>, bool, TypeOptionOperationTableau) { serviceeleve::NonDisponible("SupprimerTableauRelationsRessourceEleve"); }

// ---- Registration

void TServiceEleve::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEleve>();
    IInfoServiceInvocable* i = info.get();
    for (int32_t m = 3; m < i->GetNombreMethodes(); ++m) {
        TInfoMethodeServiceInvocable* methode = i->GetInfoMethodeDIndice(m);
        const QString nom = methode->FNom;
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const QString parametre = methode->GetIEmeInfoParametre(k)->FNom;
            TXiClientServeur_* table = nullptr;
            if (parametre == u"ANumeroEleve" || parametre == u"ATableauEleves" ||
                (parametre == u"ANumeroCree" && nom == u"Creer") ||
                (parametre == u"ATableau" && nom == u"GenererAutomatiquementMotDePasseTableau"))
                table = b.XiEleve;
            else if (parametre == u"ANumeroRessource" || parametre == u"ATableauRessources" ||
                     parametre == u"ATabPromosAAjouterSurAnnee" || parametre == u"ATabPromosASupprimerSurAnnee" ||
                     parametre == u"ATabPromosEntree" || parametre == u"ATabPromosSortie" ||
                     parametre == u"ANumeroRessourceOrigine" || parametre == u"ANumeroRessourceDest")
                table = b.XiRessource;
            else if ((parametre == u"ANumeroCree" && nom == u"InsererDansLaRessource") ||
                     parametre == u"ANumeroRelationRessourceEleve" || parametre == u"ATableauRelRessourcesEleves" ||
                     parametre == u"ATableauRelationsRessourceEleve")
                table = b.XiRelationRessourceEleve;
            else if (parametre == u"ANumeroCivilite")
                table = b.XiCivilite;
            else if (parametre == u"ANumeroLieu" || parametre == u"ANumeroVille")
                table = b.XiLieu;
            else if (parametre == u"ANumeroPays")
                table = b.XiPays;
            else if (parametre == u"ANumeroProvince")
                table = b.XiProvince;
            else if (parametre == u"ANumeroModaliteAdmission" || parametre == u"ANumeroModalite")
                table = b.XiModaliteAdmission;
            else if (parametre == u"ANumeroAssurance")
                table = b.XiAssurance;
            else if (parametre == u"ANumeroMutuelle")
                table = b.XiMutuelle;
            else if (parametre == u"ANumeroMotifCotisation")
                table = b.XiMotifCotisation;
            else if (parametre == u"ANumeroCopieUtilisateur")
                table = b.XiCopieUtilisateur;
            else if (parametre == u"ANumeroPhoto")
                table = b.XiFichierExterne;
            if (table)
                DeclarerParametreNumeroArticle(
                    i, nom, parametre.startsWith(u"ATab") ? parametre + QStringLiteral(".Elements") : parametre, table);
        }
    }
    RecenserProxyGenerique(i, CTypesDeClientServiceZV);
}

void RecenserServiceEleve(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV) {
    CreerService<TServiceEleve>(AProxies, nullptr, ABaseXiZV);
}

} // namespace zv
