#include "services/servicecopiesutilisateurs.h"

#include "model/base/basexizv.h"
#include "model/base/proxiesserviceslocauxzv.h"
#include "storage/basefile/netbase.h"
#include "model/calendars/calendriers.h"
#include "model/calendars/servicescalendriers.h"
#include "model/courses/cours.h"
#include "model/courses/modelescours.h"
#include "model/courses/protectionscours.h"
#include "model/courses/servicecours.h"
#include "model/courses/servicesmodelecours.h"
#include "model/curricula/cursus.h"
#include "model/curricula/interfacescursus.h"
#include "model/families/familles.h"
#include "model/families/servicesfamilles.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/people/serviceseleve.h"
#include "model/resources/ressources.h"
#include "model/resources/servicesressource.h"
#include "model/staffing/interfacespersonnel.h"
#include "model/subjects/interfacesmatieres.h"
#include "model/subjects/matieres.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "proxies/proxyserviceinvocable.h"
#include "queries/administration/requetesadministre.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/outilsservices.h"
#include "services/resultatsbasezv.h"

#include <QtCore/QDebug>

namespace zv {

namespace servicecopiesutilisateurs {

constexpr auto Continuer = TypeOptionOperationTableau::OOT_ContinuerSiErreur;

// The service of interface I on the list, when the base registered it.
template <class I>
Ref<I> ServiceSiRecense(TListeProxiesServicesInvocables* AListe) {
    if (AListe && AListe->ProxyRecense(I::IID))
        return AListe->template GetService<I>();
    return {};
}

// The records of ATable whose owner field is ACopie, ascending.
template <class T>
TCardinalDynArray Possedes(const TXiClientServeur<T>& ATable, uint32_t T::*AProprietaire, uint32_t ACopie) {
    TCardinalDynArray numeros;
    for (const uint32_t n : TypeParcoursNumerosXi(&ATable))
        if (ATable.ArticleExistant(n).*AProprietaire == ACopie)
            numeros.push_back(n);
    return numeros;
}

// Hands the records of ATable owned by ACopie to ARemplacant: through the service of interface I
// when the base has one (its result ignored), else by writing the owner field directly. Any
// failure is swallowed: what is still owned is reported at the end.
template <class I, class T, class FAppel>
void Transferer(TListeProxiesServicesInvocables* AListe, TXiClientServeur<T>& ATable, uint32_t T::*AProprietaire,
                uint32_t ACopie, uint32_t ARemplacant, const FAppel& AAppel) {
    try {
        const TCardinalDynArray possedes = Possedes(ATable, AProprietaire, ACopie);
        if (possedes.empty())
            return;
        if (const Ref<I> service = ServiceSiRecense<I>(AListe)) {
            AAppel(*service, outilsservices::Etendue(possedes));
            return;
        }
        TTransactionPortee transaction(ATable);
        for (const uint32_t n : possedes) {
            T article = ATable.ArticleExistant(n);
            article.*AProprietaire = ARemplacant;
            ATable.ModifierArticle(n, article);
        }
        transaction.Valider();
    } catch (const Exception&) {
    }
}

} // namespace servicecopiesutilisateurs

// ---- User copies

void TServiceCopieUtilisateur::Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCopieUtilisateur& copies = *FBaseXiZV->XiCopieUtilisateur;
    ANumeroCree = 0;
    VerifierAdministrateurServeur();
    TypeCopieUtilisateur copie;
    copies.InitialiserArticle(copie);
    copie.NoOriginal = AOriginal;
    copie.Nom = ANom;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(copies);
    const uint32_t numero = copies.Ajouter(copie);
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceCopieUtilisateur::ModifierIdentite(uint32_t ANumeroCopieUtilisateur, const QString& ANom, const QString& APrenom) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCopieUtilisateur& copies = *FBaseXiZV->XiCopieUtilisateur;
    VerifierAdministrateurServeur();
    TypeCopieUtilisateur copie = copies.ArticleExistant(ANumeroCopieUtilisateur);
    copie.Nom = ANom;
    copie.Prenom = APrenom;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(copies);
    copies.ModifierArticle(ANumeroCopieUtilisateur, copie);
    transaction->Valider();
}

void TServiceCopieUtilisateur::SupprimerCopie(uint32_t ANumeroCopieUtilisateur) {
    TBaseXiZV& b = *FBaseXiZV;
    TXiCopieUtilisateur& copies = *b.XiCopieUtilisateur;
    VerifierAdministrateurServeur();
    copies.ArticleExistant(ANumeroCopieUtilisateur);
    if (b.RequetesAdministre->UtilisateurEstReference(ANumeroCopieUtilisateur))
        outilsservices::Refuser<TResultatBaseAnnulationElementAffecteAAutreElement>();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(copies);
    const TypeAdministre administre{TypeGenreAdministre::User, ANumeroCopieUtilisateur};
    const Ref<IServiceCours> cours = servicecopiesutilisateurs::ServiceSiRecense<IServiceCours>(FListe);
    for (const uint32_t p : b.XiProtectionCours->ProtectionsDeAdministre(administre)) {
        if (cours)
            cours->SupprimerProtection(p);
        else
            b.XiProtectionCours->Supprimer(p);
    }
    const Ref<IServiceRessource> ressources = servicecopiesutilisateurs::ServiceSiRecense<IServiceRessource>(FListe);
    for (const uint32_t p : b.XiProtectionRessource->ProtectionsDeAdministre(administre)) {
        if (ressources)
            ressources->SupprimerProtection(p);
        else
            b.XiProtectionRessource->Supprimer(p);
    }
    const Ref<IServicePersonnel> personnels = servicecopiesutilisateurs::ServiceSiRecense<IServicePersonnel>(FListe);
    for (const uint32_t p : b.XiPersonnel->PersonnelsDeTableExterne(ANumeroCopieUtilisateur)) {
        if (b.XiPersonnel->ArticleExistant(p).Genre != TypeGenrePersonnel::GP_CopieUtilisateur)
            continue;
        if (personnels)
            personnels->Supprimer(p);
        else
            b.XiPersonnel->Supprimer(p);
    }
    copies.Supprimer(ANumeroCopieUtilisateur);
    transaction->Valider();
}

Ref<IResultat> TServiceCopieUtilisateur::Supprimer(uint32_t ANumeroCopieUtilisateur) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    SupprimerCopie(ANumeroCopieUtilisateur);
    return {};
}

Ref<IResultat> TServiceCopieUtilisateur::SupprimerTableau(std::span<const uint32_t> ATableauCopieUtilisateur,
                                                          TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauCopieUtilisateur), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiCopieUtilisateur, [&](uint32_t N) { SupprimerCopie(N); });
}

void TServiceCopieUtilisateur::TransfererLesDonneesProprietairesA(uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroRemplacant) {
    using namespace servicecopiesutilisateurs;
    using S = std::span<const uint32_t>;
    const TOperationServiceBaseZV operation = DebuterOperation();
    TBaseXiZV& b = *FBaseXiZV;
    VerifierAdministrateurServeur();
    b.XiCopieUtilisateur->ArticleExistant(ANumeroCopieUtilisateur);
    const uint32_t de = ANumeroCopieUtilisateur, a = ANumeroRemplacant;
    Transferer<IServiceMatiere>(FListe, *b.XiMatiere, &TypeMatiere::Proprietaire, de, a,
                                [&](IServiceMatiere& S_, S N) { S_.ModifierProprioTableau(N, a, Continuer); });
    Transferer<IServiceRessource>(FListe, *b.XiRessource, &TypeRessource::Proprietaire, de, a,
                                  [&](IServiceRessource& S_, S N) { S_.ModifierProprioTableau(N, a, Continuer); });
    Transferer<IServiceCours>(FListe, *b.XiCours, &TypeCours::Proprietaire, de, a, [&](IServiceCours& S_, S N) {
        for (const uint32_t c : N)
            S_.ModifierProtection(c, b.XiCours->ArticleExistant(c).Protection, a);
    });
    Transferer<IServiceEleve>(FListe, *b.XiEleve, &TypeEleve::Proprietaire, de, a,
                              [&](IServiceEleve& S_, S N) { S_.ModifierProprioTableau(N, a, Continuer); });
    Transferer<IServiceCalendrier>(FListe, *b.XiCalendrier, &TypeCalendrier::Proprietaire, de, a,
                                   [&](IServiceCalendrier& S_, S N) { S_.ModifierProprietaireTableau(N, a, Continuer); });
    Transferer<IServiceCursus>(FListe, *b.XiCursus, &TypeCursus::Proprietaire, de, a,
                               [&](IServiceCursus& S_, S N) { S_.ModifierProprioTableau(N, a, Continuer); });
    Transferer<IServiceFamille>(FListe, *b.XiFamille, &TypeFamille::Proprietaire, de, a,
                                [&](IServiceFamille& S_, S N) { S_.ModifierProprietaireTableau(N, a, Continuer); });
    Transferer<IServiceModeleCours>(FListe, *b.XiModeleCours, &TypeModeleCours::ProprietaireModele, de, a,
                                    [&](IServiceModeleCours& S_, S N) { S_.ModifierProprietaireTableau(N, a, Continuer); });
    Transferer<IServiceModule>(FListe, *b.XiModule, &TypeModule::Proprietaire, de, a,
                               [&](IServiceModule& S_, S N) { S_.ModifierProprioTableau(N, a, Continuer); });
    if (b.RequetesAdministre->UtilisateurEstProprietaire(ANumeroCopieUtilisateur))
        outilsservices::Refuser<TResultatBaseModificationImpossible>();
}

void TServiceCopieUtilisateur::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCopieUtilisateur>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        return P == u"ANumeroCree" || P == u"ANumeroCopieUtilisateur" || P == u"ANumeroRemplacant" || P == u"ATableauCopieUtilisateur"
                   ? b.XiCopieUtilisateur
                   : nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Group copies

void TServiceCopieGroupeUtilisateur::Creer(uint32_t AOriginal, const QString& ANom, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCopieGroupeUtilisateur& copies = *FBaseXiZV->XiCopieGroupeUtilisateur;
    ANumeroCree = 0;
    VerifierAdministrateurServeur();
    TypeCopieGroupeUtilisateur copie;
    copies.InitialiserArticle(copie);
    copie.NoOriginal = AOriginal;
    copie.Nom = ANom;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(copies);
    const uint32_t numero = copies.Ajouter(copie);
    transaction->Valider();
    ANumeroCree = numero;
}

void TServiceCopieGroupeUtilisateur::ModifierNom(uint32_t ANumeroCopieGroupeUtilisateur, const QString& ANom) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCopieGroupeUtilisateur& copies = *FBaseXiZV->XiCopieGroupeUtilisateur;
    VerifierAdministrateurServeur();
    TypeCopieGroupeUtilisateur copie = copies.ArticleExistant(ANumeroCopieGroupeUtilisateur);
    copie.Nom = ANom;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(copies);
    copies.ModifierArticle(ANumeroCopieGroupeUtilisateur, copie);
    transaction->Valider();
}

Ref<IResultat> TServiceCopieGroupeUtilisateur::Supprimer(uint32_t ANumeroCopieGroupeUtilisateur) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    TXiCopieGroupeUtilisateur& copies = *FBaseXiZV->XiCopieGroupeUtilisateur;
    VerifierAdministrateurServeur();
    copies.ArticleExistant(ANumeroCopieGroupeUtilisateur);
    if (!FBaseXiZV->RequetesAdministre->GroupeSupprimable(ANumeroCopieGroupeUtilisateur))
        outilsservices::Refuser<TResultatBaseAnnulationElementAffecteAAutreElement>();
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(copies);
    copies.Supprimer(ANumeroCopieGroupeUtilisateur);
    transaction->Valider();
    return {};
}

Ref<IResultat> TServiceCopieGroupeUtilisateur::SupprimerTableau(std::span<const uint32_t> ATableauCopieGroupeUtilisateur,
                                                                TypeOptionOperationTableau AOption) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    return ExecuterTableau(outilsservices::Tableau(ATableauCopieGroupeUtilisateur), AOption, TypeOperationTableau::Suppression,
                           *FBaseXiZV->XiCopieGroupeUtilisateur, [&](uint32_t N) { Supprimer(N); });
}

void TServiceCopieGroupeUtilisateur::RecenserProxies() {
    TBaseXiZV& b = *FBaseXiZV;
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceCopieGroupeUtilisateur>();
    outilsservices::DeclarerNumeros(info.get(), [&](const QString&, const QString& P) -> TXiClientServeur_* {
        return P == u"ANumeroCree" || P == u"ANumeroCopieGroupeUtilisateur" || P == u"ATableauCopieGroupeUtilisateur"
                   ? b.XiCopieGroupeUtilisateur
                   : nullptr;
    });
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

// ---- Synchronisation with the users base

void TServiceAdministreUtilisateur::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceAdministreUtilisateur>().get(), CTypesDeClientServiceZV);
}

void TServiceAdministreUtilisateur::SynchroniserGeneral(const TypeVersion& AVersionLue) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    SynchroniserCopieGroupeUtilisateur();
    SynchroniserCopieUtilisateur(AVersionLue);
    SynchroniserPersonnel(true);
}

void TServiceAdministreUtilisateur::SynchroniserCopieGroupeUtilisateur() {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    const TXiGroupeUtilisateurs* groupes = TableGroupesUtilisateursCourante();
    if (!groupes)
        return;
    const TPorteeInterneBaseZV portee(*FBaseXiZV);
    TXiCopieGroupeUtilisateur& copies = *FBaseXiZV->XiCopieGroupeUtilisateur;
    QSet<uint32_t> marquees;
    for (const uint32_t g : TypeParcoursNumerosXi(groupes)) {
        const TypeGroupeUtilisateurs& groupe = groupes->ArticleExistant(g);
        uint32_t copie = copies.NumeroCopieDeGroupe(g);
        if (copie != 0) {
            TypeCopieGroupeUtilisateur article = copies.ArticleExistant(copie);
            if (article.Nom != groupe.Nom) {
                article.Nom = groupe.Nom;
                copies.ModifierArticle(copie, article);
            }
        } else if ((copie = copies.CopieGroupeParNom(groupe.Nom)) != 0) {
            TypeCopieGroupeUtilisateur article = copies.ArticleExistant(copie);
            if (article.NoOriginal != g) {
                article.NoOriginal = g;
                copies.ModifierArticle(copie, article);
            }
        } else {
            TypeCopieGroupeUtilisateur article;
            copies.InitialiserArticle(article);
            article.NoOriginal = g;
            article.Nom = groupe.Nom;
            copie = copies.Ajouter(article);
        }
        marquees.insert(copie);
    }
    for (const uint32_t c : TypeParcoursNumerosXi(&copies)) {
        TypeCopieGroupeUtilisateur article = copies.ArticleExistant(c);
        if (!marquees.contains(c) && article.NoOriginal != 0 && !groupes->Existe(article.NoOriginal)) {
            article.NoOriginal = 0;
            copies.ModifierArticle(c, article);
        }
    }
}

void TServiceAdministreUtilisateur::SynchroniserCopieUtilisateur(const TypeVersion& AVersionLue) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    if (!utilisateurs)
        return;
    const TPorteeInterneBaseZV portee(*FBaseXiZV);
    TBaseXiZV& b = *FBaseXiZV;
    TXiCopieUtilisateur& copies = *b.XiCopieUtilisateur;
    const TXiCopieGroupeUtilisateur& groupes = *b.XiCopieGroupeUtilisateur;
    // A version not known is no old file.
    const bool ancienne = !AVersionLue.Numeros.empty() && AVersionLue < TypeVersion::Create({8});
    QSet<uint32_t> marquees;
    for (const uint32_t u : TypeParcoursNumerosXi(utilisateurs)) {
        const TypeUtilisateur& utilisateur = utilisateurs->ArticleExistant(u);
        const uint32_t groupe = b.RequetesAdministreUtilisateur->GroupeDeLUtilisateur(u);
        const uint32_t copieGroupe = groupe != 0 ? groupes.NumeroCopieDeGroupe(groupe) : 0;
        uint32_t copie = copies.NumeroCopieDeUtilisateur(u);
        if (copie != 0) {
            marquees.insert(copie);
            TypeCopieUtilisateur article = copies.ArticleExistant(copie);
            if (article.Nom != utilisateur.Nom || article.Prenom != utilisateur.Prenom || article.NoCopieGroupe != copieGroupe) {
                article.Nom = utilisateur.Nom;
                article.Prenom = utilisateur.Prenom;
                article.NoCopieGroupe = copieGroupe;
                copies.ModifierArticle(copie, article);
            }
            continue;
        }
        if (utilisateur.Nom.isEmpty())
            continue;
        if (ancienne) {
            const QString login = utilisateur.LoginUtilisateur.FValeurChiffree.empty() ? QString()
                                                                                      : utilisateur.LoginUtilisateur.GetLoginEnClair();
            copie = login.isEmpty() ? 0 : copies.CopieParNomPrenom(login, QString());
        } else {
            copie = copies.CopieParNomPrenom(utilisateur.Nom, utilisateur.Prenom);
        }
        if (copie != 0) {
            TypeCopieUtilisateur article = copies.ArticleExistant(copie);
            if (article.Nom != utilisateur.Nom || article.Prenom != utilisateur.Prenom || article.NoOriginal != u ||
                article.NoCopieGroupe != copieGroupe) {
                article.Nom = utilisateur.Nom;
                article.Prenom = utilisateur.Prenom;
                article.NoOriginal = u;
                article.NoCopieGroupe = copieGroupe;
                copies.ModifierArticle(copie, article);
            }
        } else {
            TypeCopieUtilisateur article;
            copies.InitialiserArticle(article);
            article.NoOriginal = u;
            article.Nom = utilisateur.Nom;
            article.Prenom = utilisateur.Prenom;
            article.NoCopieGroupe = copieGroupe;
            copie = copies.Ajouter(article);
        }
        marquees.insert(copie);
    }
    for (const uint32_t c : TypeParcoursNumerosXi(&copies)) {
        if (marquees.contains(c))
            continue;
        TypeCopieUtilisateur article = copies.ArticleExistant(c);
        if (article.NoOriginal != 0 && !utilisateurs->Existe(article.NoOriginal)) {
            article.NoOriginal = 0;
            copies.ModifierArticle(c, article);
        }
        if (article.NoCopieGroupe != 0 && !groupes.Existe(article.NoCopieGroupe)) {
            article.NoCopieGroupe = 0;
            copies.ModifierArticle(c, article);
        }
    }
}

void TServiceAdministreUtilisateur::SynchroniserPersonnel(bool AAvecSuppression) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    if (!utilisateurs)
        return;
    const TPorteeInterneBaseZV portee(*FBaseXiZV);
    TBaseXiZV& b = *FBaseXiZV;
    const TXiCopieUtilisateur& copies = *b.XiCopieUtilisateur;
    TXiPersonnel& personnels = *b.XiPersonnel;
    // Whether the copy's user is in the users base, is not the reserved one and has a group here.
    const auto aUnGroupe = [&](const TypeCopieUtilisateur& ACopie) {
        return utilisateurs->Existe(ACopie.NoOriginal) && ACopie.NoOriginal != utilisateurs->NumeroInvite &&
               b.RequetesAdministreUtilisateur->GroupeDeLUtilisateur(ACopie.NoOriginal) != 0;
    };
    for (const uint32_t c : TypeParcoursNumerosXi(&copies)) {
        const TypeCopieUtilisateur& copie = copies.ArticleExistant(c);
        if (copie.Nom.isEmpty() || !aUnGroupe(copie) ||
            personnels.PersonnelDeTableExterne(TypeGenrePersonnel::GP_CopieUtilisateur, c) != 0)
            continue;
        TypePersonnel personnel;
        personnels.InitialiserArticle(personnel);
        personnel.Genre = TypeGenrePersonnel::GP_CopieUtilisateur;
        personnel.EspacePNet = TypeEspacePointNet::EPN_Secretariat;
        personnel.NoTableExterne = c;
        personnels.Ajouter(personnel);
    }
    if (!AAvecSuppression)
        return;
    const Ref<IServicePersonnel> service = servicecopiesutilisateurs::ServiceSiRecense<IServicePersonnel>(FListe);
    for (const uint32_t p : TypeParcoursNumerosXi(&personnels)) {
        const TypePersonnel& personnel = personnels.ArticleExistant(p);
        if (personnel.Genre != TypeGenrePersonnel::GP_CopieUtilisateur || !copies.Existe(personnel.NoTableExterne) ||
            aUnGroupe(copies.ArticleExistant(personnel.NoTableExterne)))
            continue;
        if (service)
            service->Supprimer(p);
        else
            personnels.Supprimer(p);
    }
}

void EtapeSynchronisationUtilisateurs(TProxiesServicesLocauxZV& AProxies, TBaseXiZV& ABase) {
    TNetBase* base = AProxies.NetBase();
    if (!base)
        return;
    TListeProxiesServicesInvocables* liste = &AProxies;
    TBaseXiZV* xi = &ABase;
    // The subscription goes with the base.
    base->Abonner([liste, xi](TNetBase* ABase, TypeEvenementNetBase AEvenement) {
        if (AEvenement != TypeEvenementNetBase::evt_FinLectureDonnees)
            return;
        try {
            // The program's own repair, not a user's.
            const TPorteeInterneBaseZV portee(*xi);
            const Ref<TServiceAdministreUtilisateur> service = CreerService<TServiceAdministreUtilisateur>(liste, ABase, xi);
            service->SynchroniserGeneral(ABase->VersionFichier());
        } catch (const Exception& e) {
            qWarning().noquote() << QStringLiteral("Synchronisation avec la base des utilisateurs :") << e.Message();
        }
    });
}

} // namespace zv
