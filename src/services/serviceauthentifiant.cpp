#include "services/serviceauthentifiant.h"

#include "model/base/basexizv.h"
#include "model/people/authentifiants.h"
#include "model/resources/interfacesressources.h"
#include "model/resources/ressources.h"
#include "model/users/autorisationprofesseur.h"
#include "proxies/proxyserviceinvocable.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/outilsservices.h"
#include "services/resultatsbasezv.h"

namespace zv {

// ---- Credentials

void TServiceAuthentifiant::VerifierDroitConnexion(TypeGenreConnexion AGenre, bool ACreation) const {
    // Another service of the base checked its own right before asking.
    if (ForcageAccepte(true))
        return;
    using GC = TypeGenreConnexion;
    switch (AGenre) {
    case GC::GConnex_Eleve:
        VerifierDroit(DroitModifierEleves() || (ACreation && DroitCreerEleves()));
        break;
    case GC::GConnex_Professeur:
        VerifierDroit(DroitModifierProfesseurs() || (ACreation && DroitCreerEnseignants()));
        break;
    case GC::GConnex_Salle:
        VerifierDroit(DroitModifierSalles() || (ACreation && DroitCreerSalles()));
        break;
    case GC::GConnex_Responsable:
        VerifierDroit(DroitModifierParents() || (ACreation && DroitCreerParents()));
        break;
    default:
        VerifierAdministrateurServeur();
        break;
    }
}

TypeAuthentifiant TServiceAuthentifiant::AuthentifiantModifiable(uint32_t ANumeroAuthentifiant) const {
    TXiAuthentifiant& comptes = *FBaseXiZV->XiAuthentifiant;
    VerifierModificationAutorisee(comptes, ANumeroAuthentifiant);
    const TypeAuthentifiant compte = comptes.ArticleExistant(ANumeroAuthentifiant);
    VerifierDroitConnexion(compte.GenreConnexion, false);
    return compte;
}

void TServiceAuthentifiant::Ecrire(uint32_t ANumeroAuthentifiant, const TypeAuthentifiant& AAuthentifiant) {
    TXiAuthentifiant& comptes = *FBaseXiZV->XiAuthentifiant;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(comptes);
    comptes.ModifierArticle(ANumeroAuthentifiant, AAuthentifiant);
    transaction->Valider();
}

void TServiceAuthentifiant::Creer(uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                                  TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin,
                                  const TypeMotDePasseChiffre& AMotDePasse, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiAuthentifiant& comptes = *FBaseXiZV->XiAuthentifiant;
    ANumeroCree = 0;
    VerifierDroitConnexion(AGenreConnexion, true);
    TypeAuthentifiant compte;
    comptes.InitialiserArticle(compte);
    compte.NumeroIndividu = ANumeroIndividu;
    compte.GenreConnexion = AGenreConnexion;
    compte.GenreAuthentifiant = AGenreAuthentifiant;
    compte.Login = ALogin;
    compte.MotDePasse = AMotDePasse;
    compte.MD5MotDePasse = TypeEmpreinteMD5{};
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(comptes);
    const uint32_t numero = comptes.Ajouter(compte);
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceAuthentifiant::Modifier(uint32_t ANumeroAuthentifiant, uint32_t ANumeroIndividu, TypeGenreConnexion AGenreConnexion,
                                     TypeGenreAuthentifiant AGenreAuthentifiant, const TypeLoginChiffre& ALogin,
                                     const TypeMotDePasseChiffre& AMotDePasse, bool) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TypeAuthentifiant compte = AuthentifiantModifiable(ANumeroAuthentifiant);
    if (AGenreConnexion != compte.GenreConnexion)
        VerifierDroitConnexion(AGenreConnexion, false);
    compte.NumeroIndividu = ANumeroIndividu;
    compte.GenreConnexion = AGenreConnexion;
    compte.GenreAuthentifiant = AGenreAuthentifiant;
    compte.Login = ALogin;
    compte.MotDePasse = AMotDePasse;
    compte.MD5MotDePasse = TypeEmpreinteMD5{};
    Ecrire(ANumeroAuthentifiant, compte);
}

void TServiceAuthentifiant::ModifierLogin(uint32_t ANumeroAuthentifiant, const TypeLoginChiffre& ALogin) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TypeAuthentifiant compte = AuthentifiantModifiable(ANumeroAuthentifiant);
    compte.Login = ALogin;
    Ecrire(ANumeroAuthentifiant, compte);
}

void TServiceAuthentifiant::ModifierMotDePasse(uint32_t ANumeroAuthentifiant, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TypeAuthentifiant compte = AuthentifiantModifiable(ANumeroAuthentifiant);
    compte.MotDePasse = AMotDePasse;
    compte.MasquerMDP = AMasquerMDP;
    // A fingerprint of the former password must not outlive it.
    compte.MD5MotDePasse = TypeEmpreinteMD5{};
    Ecrire(ANumeroAuthentifiant, compte);
}

void TServiceAuthentifiant::ModifierMasquerMotDePasse(uint32_t ANumeroAuthentifiant, bool AMasquerMotDePasse) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TypeAuthentifiant compte = AuthentifiantModifiable(ANumeroAuthentifiant);
    compte.MasquerMDP = AMasquerMotDePasse;
    Ecrire(ANumeroAuthentifiant, compte);
}

void TServiceAuthentifiant::ModifierDateModifMDP(uint32_t ANumeroAuthentifiant, TDateTime ADate) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TypeAuthentifiant compte = AuthentifiantModifiable(ANumeroAuthentifiant);
    compte.DateModifMDP = ADate;
    Ecrire(ANumeroAuthentifiant, compte);
}

void TServiceAuthentifiant::FaireSurChangement(uint32_t, uint32_t) {}

void TServiceAuthentifiant::Supprimer(uint32_t ANumeroAuthentifiant) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiAuthentifiant& comptes = *FBaseXiZV->XiAuthentifiant;
    VerifierSuppressionAutorisee(comptes, ANumeroAuthentifiant);
    VerifierDroitConnexion(comptes.ArticleExistant(ANumeroAuthentifiant).GenreConnexion, false);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(comptes);
    comptes.Supprimer(ANumeroAuthentifiant);
    transaction->Valider();
}

Ref<IResultat> TServiceAuthentifiant::SupprimerTableau(std::span<const uint32_t> ATableauAuthentifiant, TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauAuthentifiant), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiAuthentifiant, [&](uint32_t N) { Supprimer(N); });
}

void TServiceAuthentifiant::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAuthentifiant>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        return P == u"ANumeroCree" || (P.startsWith(u"ANumero") && P.endsWith(u"Authentifiant")) || P == u"ATableauAuthentifiant"
                   ? b.XiAuthentifiant
                   : nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Teacher profiles

void TServiceAutorisationProfesseur::CreerSurModele(const TypeAutorisationProfesseur& AAppel, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiAutorisationProfesseur& profils = *FBaseXiZV->XiAutorisationProfesseur;
    ANumeroCree = 0;
    VerifierAdministrateurServeur();
    TypeAutorisationProfesseur profil = AAppel;
    profil.Ident = 0;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(profils);
    const uint32_t numero = profils.Ajouter(profil);
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceAutorisationProfesseur::ModifierSurModele(uint32_t ANumeroAutorisationProfesseur,
                                                       const TypeAutorisationProfesseur& AAutorisationProfesseur) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiAutorisationProfesseur& profils = *FBaseXiZV->XiAutorisationProfesseur;
    VerifierAdministrateurServeur();
    TypeAutorisationProfesseur profil = AAutorisationProfesseur;
    profil.Ident = profils.ArticleExistant(ANumeroAutorisationProfesseur).Ident;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(profils);
    profils.ModifierArticle(ANumeroAutorisationProfesseur, profil);
    transaction->Valider();
}

void TServiceAutorisationProfesseur::ModifierLibelle(uint32_t ANumeroAutorisationProfesseur, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiAutorisationProfesseur& profils = *FBaseXiZV->XiAutorisationProfesseur;
    VerifierAdministrateurServeur();
    VerifierModificationAutorisee(profils, ANumeroAutorisationProfesseur);
    TypeAutorisationProfesseur profil = profils.ArticleExistant(ANumeroAutorisationProfesseur);
    profil.Libelle = ALibelle;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(profils);
    profils.ModifierArticle(ANumeroAutorisationProfesseur, profil);
    transaction->Valider();
}

void TServiceAutorisationProfesseur::Supprimer(uint32_t ANumeroAutorisationProfesseur) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TBaseXiZV& b = *FBaseXiZV;
    TXiAutorisationProfesseur& profils = *b.XiAutorisationProfesseur;
    VerifierAdministrateurServeur();
    VerifierSuppressionAutorisee(profils, ANumeroAutorisationProfesseur);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(profils);
    const uint32_t defaut = profils.ProfilPredefini();
    TCardinalDynArray professeurs;
    for (const uint32_t r : TypeParcoursNumerosXi(b.XiRessource)) {
        const TypeRessource& ressource = b.XiRessource->ArticleExistant(r);
        if (ressource.Genre == TypeGenreRessource::Professeur && ressource.NumeroAutorisation == ANumeroAutorisationProfesseur)
            professeurs.push_back(r);
    }
    if (!professeurs.empty()) {
        // The teachers' service when the base has it; otherwise the teachers' records directly.
        if (FListe && FListe->ProxyRecense(IServiceProfesseur::IID)) {
            FListe->GetService<IServiceProfesseur>()->ModifierAutorisationTableau(outilsservices::Etendue(professeurs), defaut,
                                                                                   TypeOptionOperationTableau::OOT_AnnulerSiErreur);
        } else {
            for (const uint32_t r : professeurs) {
                TypeRessource professeur = b.XiRessource->ArticleExistant(r);
                professeur.NumeroAutorisation = defaut;
                b.XiRessource->ModifierArticle(r, professeur);
            }
        }
    }
    profils.Supprimer(ANumeroAutorisationProfesseur);
    transaction->Valider();
}

Ref<IResultat> TServiceAutorisationProfesseur::SupprimerTableau(std::span<const uint32_t> ATableauAutorisationsProfesseur,
                                                                TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauAutorisationsProfesseur), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiAutorisationProfesseur, [&](uint32_t N) { Supprimer(N); });
}

void TServiceAutorisationProfesseur::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceAutorisationProfesseur>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        return P == u"ANumeroCree" || P == u"ANumeroAutorisationProfesseur" || P == u"ATableauAutorisationsProfesseur"
                   ? b.XiAutorisationProfesseur
                   : nullptr;
    });
    DeclarerParametreArticle(info.get(), QStringLiteral("CreerSurModele"), QStringLiteral("AAppel"), b.XiAutorisationProfesseur);
    DeclarerParametreArticle(info.get(), QStringLiteral("ModifierSurModele"), QStringLiteral("AAutorisationProfesseur"),
                             b.XiAutorisationProfesseur);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

} // namespace zv
