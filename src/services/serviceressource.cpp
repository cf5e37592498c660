#include "services/serviceressource.h"

#include "application/session/utilisateurconnecte.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/text/conversiontexte.h"
#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/calendars/nomcopie.h"
#include "model/courses/cours.h"
#include "model/courses/protectionscours.h"
#include "model/curricula/interfacescursus.h"
#include "model/families/familles.h"
#include "model/grading/historiquenotation.h"
#include "model/grading/interfaceshistorique.h"
#include "model/families/servicesfamilles.h"
#include "model/links/disponibilites.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/links/servicepartition.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/people/servicesauthentifiant.h"
#include "model/resources/interfacesressources.h"
#include "model/subjects/matieres.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "proxies/proxyserviceinvocable.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/droitsfonctionnels.h"
#include "services/exceptionsservices.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"

#include <algorithm>
#include <map>
#include <set>

namespace zv {

namespace serviceressource {

using G = TypeGenreRessource;

template <class TResultatRefus>
[[noreturn]] void Refuser() {
    Creer<TResultatRefus>(true)->CreerException()->Raise();
    throw Exception(QString()); // never reached: Raise throws
}

TCardinalDynArray Tableau(std::span<const uint32_t> ANumeros) { return TCardinalDynArray(ANumeros.begin(), ANumeros.end()); }

bool EstTDOuOption(G AGenre) { return AGenre == G::TD || AGenre == G::Option; }
bool EstPromotionOuPartie(G AGenre) { return AGenre == G::Classe || EstTDOuOption(AGenre); }
bool EstGenreAvecMatieres(G AGenre) {
    return AGenre == G::Professeur || AGenre == G::Classe || EstTDOuOption(AGenre);
}

// A service reached through the proxy list, none when the base has not registered it.
template <class I>
Ref<I> ServiceSiRecense(TListeProxiesServicesInvocables* AListe) {
    if (!AListe || !AListe->ProxyRecense(I::IID))
        return {};
    return AListe->GetService<I>();
}

// The level of a users-base group; consultation when the group cannot be found.
TypeGenreAutorisation AutorisationDeGroupe(TBaseXiUTI* AUtilisateurs, uint32_t AGroupe) {
    const TypeGroupeUtilisateurs* groupe = AUtilisateurs ? AUtilisateurs->XiGroupeUtilisateurs->Donnees(AGroupe) : nullptr;
    return groupe ? groupe->Autorisations : TypeGenreAutorisation::GA_Consult;
}

bool AutorisationSansProtection(TypeGenreAutorisation AAutorisation) {
    return AAutorisation == TypeGenreAutorisation::GA_Admin || AAutorisation == TypeGenreAutorisation::GA_Consult;
}

// The spans of a request of days and places of the day: one span when the days are equal or the
// places cover the whole day, else one span per day.
std::vector<std::pair<int32_t, int32_t>> Plages(const TParametresTemps& ATemps, int32_t APremierJour, int32_t ADernierJour,
                                                 int32_t APlaceJourDebut, int32_t APlaceJourFin) {
    const int32_t parJour = ATemps.GetPlacesParJour();
    std::vector<std::pair<int32_t, int32_t>> plages;
    if (APremierJour == ADernierJour || (APlaceJourDebut == 0 && APlaceJourFin == ATemps.DernierePlaceJour()))
        plages.emplace_back(APremierJour * parJour + APlaceJourDebut, ADernierJour * parJour + APlaceJourFin);
    else
        for (int32_t jour = APremierJour; jour <= ADernierJour; ++jour)
            plages.emplace_back(jour * parJour + APlaceJourDebut, jour * parJour + APlaceJourFin);
    return plages;
}

} // namespace serviceressource

using namespace serviceressource;

// ---- Rights and checks

bool TServiceRessource::DroitDeCreationDuGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case G::Professeur: return DroitCreerEnseignants();
    case G::Classe: return DroitCreerPromotions();
    case G::TD:
    case G::Option: return DroitCreerTDEtOptions();
    case G::Salle: return DroitCreerSalles();
    case G::Groupe: break;
    }
    return true;
}

bool TServiceRessource::DroitDeModificationDuGenre(TypeGenreRessource AGenre) {
    switch (AGenre) {
    case G::Professeur: return DroitModifierProfesseurs();
    case G::Classe: return DroitModifierClasses();
    case G::TD:
    case G::Option: return DroitModifierTD();
    case G::Salle: return DroitModifierSalles();
    case G::Groupe: break;
    }
    return true;
}

void TServiceRessource::VerifierRessourceUnique(TypeGenreRessource AGenre, const QString& ANom, const QString& APrenom,
                                                const QString& ACode, uint32_t APartition, uint32_t AExclue) {
    const TXiRessource& ressources = *FBaseXiZV->XiRessource;
    const TXiRelationRessourcePartition& parties = *FBaseXiZV->XiRelationRessourcePartition;
    for (const uint32_t n : ressources.NumerosParGenre(AGenre)) {
        if (n == AExclue)
            continue;
        const TypeRessource& r = ressources.ArticleExistant(n);
        if (r.Nom != ANom || r.Prenom != APrenom || r.Code != ACode)
            continue;
        const uint32_t partition = EstTDOuOption(AGenre) ? parties.PartitionDeRessource(n) : 0;
        if (partition == APartition)
            Refuser<TResultatBaseCreationImpossible>();
    }
}

// ---- Creation and duplication

void TServiceRessource::CreerRessource(TypeGenreRessource AGenre, const QString& ACode, const QString& ANom,
                                       const QString& APrenom, int32_t ACouleur, uint32_t ANumeroPartition,
                                       bool ACreerRelationsTDs, int32_t AEffectif, int32_t AApportAnnuel,
                                       bool APourDuplication, uint32_t& ANumeroCree) {
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRessource);
    if (ANom.isEmpty())
        Refuser<TResultatBaseCreationImpossible>();
    VerifierDroit(DroitDeCreationDuGenre(AGenre));
    uint32_t classe = 0;
    if (EstTDOuOption(AGenre) && ANumeroPartition == 0)
        Refuser<TResultatBaseCreationImpossible>();
    if (ANumeroPartition != 0)
        classe = b.XiPartition->ArticleExistant(ANumeroPartition).NumeroClasse;
    VerifierRessourceUnique(AGenre, ANom, APrenom, ACode, EstTDOuOption(AGenre) ? ANumeroPartition : 0, 0);
    const uint32_t calendrier = EstTDOuOption(AGenre) ? b.XiRessource->ArticleExistant(classe).NumeroCalendrier
                                                      : b.XiCalendrier->CalendrierParDefaut();

    TypeRessource ressource;
    b.XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
    if (AGenre == G::Classe || AGenre == G::Salle)
        ressource.EffectifSaisi = AEffectif;
    if (AGenre == G::Professeur && !b.ParametresConfiguration->GetCFAActive())
        ressource.QuotiteService = AApportAnnuel;
    ressource.Code = ACode;
    ressource.Nom = ANom;
    ressource.Prenom = APrenom;
    ressource.Couleur = uint32_t(ACouleur);
    if (EstPromotionOuPartie(AGenre))
        ressource.NumeroCalendrier = calendrier;
    ANumeroCree = b.XiRessource->Ajouter(ressource);
    const uint32_t numero = ANumeroCree;

    if (AGenre == G::Professeur || AGenre == G::Salle)
        CreerCompteConnexion(numero, AGenre, ANom);
    if (EstTDOuOption(AGenre)) {
        AjouterRessourceAPartition(numero, ANumeroPartition);
        if (!APourDuplication) {
            DonnerSousFamillesDeClasse(classe, numero);
            if (const Ref<IServiceRessourceCursus> cursus = ServiceSiRecense<IServiceRessourceCursus>(FListe))
                cursus->AffecterLesCursusDeLaRessource(classe, numero, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        }
        Ref<IResultat> resultat;
        CopierDisponibilitesRessource(classe, numero, resultat);
    }
    if (AGenre == G::Professeur)
        if (const Ref<IServiceProfesseur> professeurs = ServiceSiRecense<IServiceProfesseur>(FListe)) {
            uint32_t quotites = 0;
            professeurs->AjouterQuotites(numero, quotites);
        }
    AjouterIndisposParDefaut(numero, AGenre);
    if (AGenre == G::Classe)
        if (const Ref<IServicePartition> partitions = ServiceSiRecense<IServicePartition>(FListe)) {
            uint32_t premiere = 0;
            partitions->Creer(QString(), numero, premiere);
        }
    uint32_t relation = 0;
    CreerRelationRessources(numero, numero, relation);
    if (EstTDOuOption(AGenre)) {
        CreerRelationRessources(classe, numero, relation);
        if (!APourDuplication && AGenre == G::TD && b.XiRessource->GenreDeRessource(classe) == G::Classe &&
            b.XiRessource->Existe(classe) && ACreerRelationsTDs) {
            TCardinalDynArray autres;
            for (const uint32_t r : b.XiRelationRessources->RelationsDeConteneurVersGenre(G::Classe, classe, G::TD)) {
                const uint32_t td = b.XiRelationRessources->Ressource2DeRelation(r);
                if (td != numero && b.XiRelationRessourcePartition->PartitionDeRessource(td) != ANumeroPartition)
                    autres.append(td);
            }
            if (!autres.isEmpty()) {
                int32_t crees = 0;
                AjouterLiensAvecTableau(autres, numero, crees, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
            }
        }
        RecolorerPartitionsDeClasse(classe);
    }
    if (AGenre == G::Classe)
        ReprendreHistoriqueDeClasse(numero);
    transaction->Valider();
}

void TServiceRessource::CreerCompteConnexion(uint32_t ARessource, TypeGenreRessource AGenre, const QString& ANom) {
    TBaseXiZV& b = *FBaseXiZV;
    const TypeGenreConnexion connexion =
        AGenre == G::Professeur ? TypeGenreConnexion::GConnex_Professeur : TypeGenreConnexion::GConnex_Salle;
    TypeLoginChiffre login;
    login.SetLoginEnClair(b.XiAuthentifiant->LoginLibre(ANom, connexion));
    const TypeMotDePasseChiffre motDePasse = MotDePasseChiffreDepuisTexte(GenererMotDePasseAleatoire(&b));
    // The accounts' service of the base when it is registered, else the model's own change of the
    // table (the one the converters use).
    Ref<IServiceAuthentifiant> service = ServiceSiRecense<IServiceAuthentifiant>(FListe);
    if (!service)
        service = CreerServiceAuthentifiant(b.XiAuthentifiant);
    uint32_t compte = 0;
    service->Creer(ARessource, connexion, TypeGenreAuthentifiant::GAut_Net, login, motDePasse, compte);
}

void TServiceRessource::AjouterIndisposParDefaut(uint32_t ARessource, TypeGenreRessource AGenre) {
    if (AGenre != G::Professeur && AGenre != G::Classe)
        return;
    const TParametresIndispoParDefaut* parametres = FBaseXiZV->ParametresIndispoParDefaut;
    if (!parametres)
        return;
    const TypeGenreRessourceEx genre = AGenre == G::Professeur ? TypeGenreRessourceEx::ProfesseurEx : TypeGenreRessourceEx::ClasseEx;
    try {
        Ref<IResultat> resultat;
        for (const int32_t place : parametres->GetIndispoParDefaut(genre))
            AjouterDisponibiliteRessource(ARessource, place, place, TypeDomaine::Complet(),
                                          TypeGenreDisponibilite::GRDisponibilite, resultat);
        for (const int32_t place : parametres->GetVoeuParDefaut(genre))
            AjouterDisponibiliteRessource(ARessource, place, place, TypeDomaine::Complet(), TypeGenreDisponibilite::GRVoeu,
                                          resultat);
    } catch (const Exception&) {
        // The defaults are a convenience: the resource is made without them.
    }
}

void TServiceRessource::CreerRelationRessources(uint32_t ARessource1, uint32_t ARessource2, uint32_t& ANumeroCree) {
    TBaseXiZV& b = *FBaseXiZV;
    ANumeroCree = 0;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRelationRessources);
    const TypeRessource r1 = b.XiRessource->ArticleExistant(ARessource1);
    TypeRelationRessources relation;
    b.XiRelationRessources->InitialiserArticle(relation);
    const auto cote1 = [&](const TypeRessource& R, uint32_t N) {
        relation.GenreRessource1 = R.Genre;
        relation.NumeroRessource1 = N;
        relation.CodeRessource1 = R.Code;
        relation.NomRessource1 = R.Nom;
    };
    const auto cote2 = [&](const TypeRessource& R, uint32_t N) {
        relation.GenreRessource2 = R.Genre;
        relation.NumeroRessource2 = N;
        relation.CodeRessource2 = R.Code;
        relation.NomRessource2 = R.Nom;
    };
    if (ARessource1 == ARessource2) {
        cote1(r1, ARessource1);
        cote2(r1, ARessource1);
        relation.EstExtrait = !EstTDOuOption(r1.Genre);
        relation.EstVisualisable = true;
        ANumeroCree = b.XiRelationRessources->Ajouter(relation);
    } else {
        const TypeRessource r2 = b.XiRessource->ArticleExistant(ARessource2);
        if ((EstPromotionOuPartie(r1.Genre) && r2.Genre == G::Professeur) ||
            (EstPromotionOuPartie(r2.Genre) && r1.Genre == G::Professeur))
            Refuser<TResultatBaseContexteIncorrect>();
        if (EstTDOuOption(r1.Genre) && EstTDOuOption(r2.Genre))
            Refuser<TResultatBaseContexteIncorrect>();
        if (!EstTDOuOption(r1.Genre)) {
            cote1(r1, ARessource1);
            cote2(r2, ARessource2);
            relation.EstExtrait = false;
            relation.EstVisualisable = true;
            ANumeroCree = b.XiRelationRessources->Ajouter(relation);
        }
    }
    transaction->Valider();
}

void TServiceRessource::AjouterRessourceAPartition(uint32_t ARessource, uint32_t APartition) {
    TBaseXiZV& b = *FBaseXiZV;
    if (!b.XiRessource->Existe(ARessource) || !b.XiPartition->Existe(APartition))
        Refuser<TResultatBaseArticleInexistant>();
    if (!EstTDOuOption(b.XiRessource->GenreDeRessource(ARessource)))
        Refuser<TResultatBaseContexteIncorrect>();
    b.XiRelationRessourcePartition->Ajouter(TypeRelationRessourcePartition{0, ARessource, APartition});
}

Ref<IResultat> TServiceRessource::AjouterPartitionsAuTableau(std::span<const uint32_t> ATableauRessources,
                                                             std::span<const uint32_t> ATableauPartition,
                                                             TypeOptionOperationTableau AOption) {
    if (ATableauRessources.size() != ATableauPartition.size())
        Refuser<TResultatBaseContexteIncorrect>();
    size_t i = 0;
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { AjouterRessourceAPartition(ARessource, ATableauPartition[i++]); });
}

void TServiceRessource::ReprendreHistoriqueDeClasse(uint32_t AClasse) {
    const Ref<IServiceRelationHistoriqueRessourceEleve> eleves =
        ServiceSiRecense<IServiceRelationHistoriqueRessourceEleve>(FListe);
    const Ref<IServiceRelationHistoriqueRessourcePeriodeNotation> periodes =
        ServiceSiRecense<IServiceRelationHistoriqueRessourcePeriodeNotation>(FListe);
    const Ref<IServiceModuleNotationHistorique> modules = ServiceSiRecense<IServiceModuleNotationHistorique>(FListe);
    const Ref<IServiceRessourceHistorique> historiques = ServiceSiRecense<IServiceRessourceHistorique>(FListe);
    if (!eleves || !periodes || !modules || !historiques)
        return;
    TBaseXiZV& b = *FBaseXiZV;
    const TypeRessource& classe = b.XiRessource->ArticleExistant(AClasse);
    constexpr auto Historique = TypeGenreTableHistorique::TH_PromoHistorique;
    constexpr auto Promo = TypeGenreTableHistorique::TH_Promo;
    for (const uint32_t ancienne : b.XiRessourceHistorique->RessourcesHistoriquesDeGenre(G::Classe)) {
        const TypeRessourceHistorique& h = b.XiRessourceHistorique->ArticleExistant(ancienne);
        if (h.Code != classe.Code || h.Nom != classe.Nom || h.Prenom != classe.Prenom)
            continue;
        for (const uint32_t r : b.XiRelationHistoriqueRessourceEleve->RelationsDeRessource(ancienne, Historique))
            eleves->ModifierRessource(r, AClasse, Promo);
        for (const uint32_t r : b.XiRelationHistoriqueRessourcePeriodeNotation->RelationsDeRessource(ancienne, Historique))
            periodes->ModifierRessource(r, AClasse, Promo);
        for (const uint32_t m : b.XiModuleNotationHistorique->ModulesDeRessource(ancienne, Historique))
            modules->ModifierRessource(m, AClasse, Promo);
        historiques->Supprimer(ancienne);
    }
}

void TServiceRessource::DonnerSousFamillesDeClasse(uint32_t ASource, uint32_t ACible) {
    const Ref<IServiceFamille> familles = ServiceSiRecense<IServiceFamille>(FListe);
    if (!familles)
        return;
    for (const uint32_t sousFamille :
         FBaseXiZV->XiRelationFamille->SousFamillesDeElementParGenre(ASource, TypeGenreFamilles::GF_Classes)) {
        uint32_t relation = 0;
        familles->AjouterSousFamilleAElement(sousFamille, TypeGenreFamilles::GF_Classes, ACible, relation);
    }
}

void TServiceRessource::Dupliquer(uint32_t ANumeroRessource, uint32_t ANumeroPartition, uint32_t& ANumeroCree) {
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRessource);
    const TypeRessource source = b.XiRessource->ArticleExistant(ANumeroRessource);
    if (source.Genre == G::Professeur || source.Genre == G::Salle)
        Refuser<TResultatBaseContexteIncorrect>();
    VerifierDroit(EstTDOuOption(source.Genre) ? DroitCreerTDEtOptions() : DroitCreerPromotions());
    TNomCopie noms;
    noms.Init(source.Nom, QString(), QString(), 50, 100, false);
    QString nom = source.Nom;
    if (!EstTDOuOption(source.Genre))
        noms.ProchainNomDestination(nom);
    ANumeroCree = 0;
    while (!source.Nom.isEmpty()) {
        try {
            CreerRessource(source.Genre, source.Code, nom, source.Prenom, int32_t(source.Couleur), ANumeroPartition, true, 0,
                           0, true, ANumeroCree);
            break;
        } catch (const Exception&) {
            ANumeroCree = 0;
            if (!noms.ProchainNomDestination(nom))
                break;
        }
    }
    const uint32_t copie = ANumeroCree;
    Ref<IResultat> resultat;
    b.XiRessource->ArticleExistant(copie); // no name worked: the duplication fails here
    CopierDisponibilitesRessource(ANumeroRessource, copie, resultat);
    TypeRessource ressource = b.XiRessource->ArticleExistant(copie);
    ressource.MaxHeuresHebdo = source.MaxHeuresHebdo;
    ressource.MaxHeuresJour = source.MaxHeuresJour;
    ressource.NumeroCalendrier = source.NumeroCalendrier;
    ressource.LiensSelonEleves = source.LiensSelonEleves;
    ressource.EffectifSaisi = source.EffectifSaisi;
    ressource.Couleur = source.Couleur;
    ressource.LibelleLong = source.LibelleLong;
    b.XiRessource->ModifierArticle(copie, ressource);
    DonnerSousFamillesDeClasse(ANumeroRessource, copie);
    if (const Ref<IServiceRessourceCursus> cursus = ServiceSiRecense<IServiceRessourceCursus>(FListe))
        cursus->AffecterLesCursusDeLaRessource(ANumeroRessource, copie, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    if (source.Genre == G::Classe)
        if (const Ref<IServicePartition> partitions = ServiceSiRecense<IServicePartition>(FListe)) {
            const Ref<IResultat> resultat = partitions->DupliquerDeLaPromotion(ANumeroRessource, copie);
            if (resultat && resultat->EstErreur())
                resultat->CreerException()->Raise();
        }
    RecolorerPartitionsDeClasse(copie);
    if (EstGenreAvecMatieres(source.Genre)) {
        const Ref<IServiceRessource> moiMeme(static_cast<IServiceRessource*>(this));
        for (const uint32_t r : b.XiRelationRessourceMatiere->RelationsDeRessource(ANumeroRessource)) {
            const TypeRelationRessourceMatiere matiere = b.XiRelationRessourceMatiere->ArticleExistant(r);
            uint32_t cree = 0;
            moiMeme->AjouterMatiere(copie, matiere.NumeroMatiere, matiere.GenreRessource, cree, matiere.NumeroMatierePerso);
        }
    }
    transaction->Valider();
}

Ref<IResultat> TServiceRessource::RafraichirLibellesRelations(uint32_t ARessource, TypeOptionOperationTableau AOption) {
    TBaseXiZV& b = *FBaseXiZV;
    TXiRelationRessources& relations = *b.XiRelationRessources;
    const TypeRessource ressource = b.XiRessource->ArticleExistant(ARessource);
    TCardinalDynArray lignes = relations.RelationsDeConteneur(ressource.Genre, ARessource);
    for (const uint32_t r : relations.RelationsDeComposante(ressource.Genre, ARessource))
        if (!lignes.contains(r))
            lignes.append(r);
    return ExecuterTableau(lignes, AOption, TypeOperationTableau::Modification, relations, [&](uint32_t ARelation) {
        TypeRelationRessources relation = relations.ArticleExistant(ARelation);
        if (relation.NumeroRessource1 == ARessource) {
            relation.NomRessource1 = ressource.Nom;
            relation.CodeRessource1 = ressource.Code;
        }
        if (relation.NumeroRessource2 == ARessource) {
            relation.NomRessource2 = ressource.Nom;
            relation.CodeRessource2 = ressource.Code;
        }
        relations.ModifierArticle(ARelation, relation);
    });
}

// ---- Operations of other steps of the service

Ref<IResultat> TServiceRessource::CreationAutomatiqueTDOptions(int32_t, bool, bool, bool, int32_t, int32_t, int32_t,
                                                               std::span<const uint32_t>, bool, int32_t,
                                                               TypeOptionOperationTableau, TCardinalDynArray& ATableauResultat) {
    ATableauResultat.clear();
    throw EOperationNonApplicable(QStringLiteral("Création automatique des TD et options non disponible"));
}

void TServiceRessource::RepartirTDDePartitionDansRegroupement(std::span<const uint32_t>, int32_t,
                                                              TCardinalDynArray& ATableauRegroupement) {
    ATableauRegroupement.clear();
    throw EOperationNonApplicable(QStringLiteral("Regroupement des TD non disponible"));
}

void TServiceRessource::Supprimer(uint32_t) {
    throw EOperationNonApplicable(QStringLiteral("Suppression de ressource non disponible"));
}

Ref<IResultat> TServiceRessource::SupprimerTableau(std::span<const uint32_t>, TypeOptionOperationTableau) {
    throw EOperationNonApplicable(QStringLiteral("Suppression de ressource non disponible"));
}

void TServiceRessource::SupprimerRelationsEntreLesRessources(uint32_t, uint32_t) {
    throw EOperationNonApplicable(QStringLiteral("Suppression de ressource non disponible"));
}

// ---- Links

bool TServiceRessource::PartagentDesEleves(uint32_t ARessource1, uint32_t ARessource2) {
    const TXiRelationRessourceEleve& eleves = *FBaseXiZV->XiRelationRessourceEleve;
    const TCardinalDynArray relations2 = eleves.RelationsDeRessource(ARessource2);
    for (const uint32_t n1 : eleves.RelationsDeRessource(ARessource1)) {
        const TypeRelationRessourceEleve& a = eleves.ArticleExistant(n1);
        for (const uint32_t n2 : relations2) {
            const TypeRelationRessourceEleve& c = eleves.ArticleExistant(n2);
            if (a.NumeroEleve != c.NumeroEleve)
                continue;
            // An end of 0 is open.
            const bool apres = a.DateSortie.Valeur != 0 && c.DateEntree > a.DateSortie;
            const bool avant = c.DateSortie.Valeur != 0 && a.DateEntree > c.DateSortie;
            if (!apres && !avant)
                return true;
        }
    }
    return false;
}

void TServiceRessource::AjouterLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2, uint32_t& ANumeroCree) {
    TBaseXiZV& b = *FBaseXiZV;
    ANumeroCree = 0;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiLiensPartie);
    const G genre1 = b.XiRessource->GenreDeRessource(ANumeroRessource1);
    const G genre2 = b.XiRessource->GenreDeRessource(ANumeroRessource2);
    if (genre1 == G::Classe || genre2 == G::Classe)
        VerifierDroit(DroitModifierClasses());
    if (EstTDOuOption(genre1) || EstTDOuOption(genre2))
        VerifierDroit(DroitModifierTD() || DroitCreerTDEtOptions());
    if (ANumeroRessource1 == ANumeroRessource2)
        Refuser<TResultatBaseCreationImpossible>();
    const TRequetesRessources& requetes = *b.RequetesRessources;
    const bool memeParent = requetes.RessourceMere(ANumeroRessource1) == requetes.RessourceMere(ANumeroRessource2);
    if (memeParent && (genre1 == G::Classe || genre2 == G::Classe))
        Refuser<TResultatBaseLiensPartieEntreClasseEtTDOption>();
    if (!memeParent && !PartagentDesEleves(ANumeroRessource1, ANumeroRessource2))
        Refuser<TResultatBaseLiensPartieEntreClasseEtTDOption>();
    switch (VerifierLienEntreRessources(&b, ANumeroRessource1, ANumeroRessource2, true)) {
    case TypeVerificationLien::Possible: break;
    case TypeVerificationLien::GenreImpossible: Refuser<TResultatBaseContexteIncorrect>();
    case TypeVerificationLien::ClasseEtSesParties: Refuser<TResultatBaseIncompatibiliteAffiliationLiensPartie>();
    case TypeVerificationLien::EmploisDuTemps: Refuser<TResultatBaseIncompatibiliteEdtLiensPartie>();
    case TypeVerificationLien::RessourceInvalide: Refuser<TResultatBaseCreationImpossible>();
    }
    if (!b.XiLiensPartie->ExisteLien(ANumeroRessource1, ANumeroRessource2)) {
        b.XiRessource->ArticleExistant(ANumeroRessource1);
        b.XiRessource->ArticleExistant(ANumeroRessource2);
        ANumeroCree = b.XiLiensPartie->Ajouter(TypeLiensPartie{0, ANumeroRessource1, ANumeroRessource2});
    }
    transaction->Valider();
}

Ref<IResultat> TServiceRessource::AjouterLiensAvecTableau(std::span<const uint32_t> ATableauRessources,
                                                          uint32_t ANumeroRessource, int32_t& ANbLiensCrees,
                                                          TypeOptionOperationTableau AOption) {
    ANbLiensCrees = 0;
    FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource);
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiLiensPartie,
                           [&](uint32_t ARessource) {
                               uint32_t cree = 0;
                               AjouterLien(ANumeroRessource, ARessource, cree);
                               ++ANbLiensCrees;
                           });
}

uint32_t TServiceRessource::ChercherLienPartie(uint32_t ARessource1, uint32_t ARessource2) {
    TBaseXiZV& b = *FBaseXiZV;
    const G genre1 = b.XiRessource->ArticleExistant(ARessource1).Genre;
    const G genre2 = b.XiRessource->ArticleExistant(ARessource2).Genre;
    if (genre1 == G::Classe || genre2 == G::Classe)
        VerifierDroit(DroitModifierClasses());
    if (EstTDOuOption(genre1) || EstTDOuOption(genre2))
        VerifierDroit(DroitModifierTD());
    return b.XiLiensPartie->LienEntreRessources(ARessource1, ARessource2);
}

void TServiceRessource::SupprimerLien(uint32_t ANumeroRessource1, uint32_t ANumeroRessource2) {
    if (const uint32_t lien = ChercherLienPartie(ANumeroRessource1, ANumeroRessource2))
        FBaseXiZV->XiLiensPartie->Supprimer(lien);
}

Ref<IResultat> TServiceRessource::SupprimerLiensAvecTableau(std::span<const uint32_t> ATableauRessources,
                                                            uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) {
    FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource);
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiLiensPartie,
                           [&](uint32_t ARessource) { SupprimerLien(ANumeroRessource, ARessource); });
}

Ref<IResultat> TServiceRessource::SupprimerTousLesLiens(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) {
    TBaseXiZV& b = *FBaseXiZV;
    const TypeRessource ressource = b.XiRessource->ArticleExistant(ANumeroRessource);
    std::set<uint32_t> aVider{ANumeroRessource};
    if (ressource.Genre == G::Classe)
        for (const G genre : {G::TD, G::Option})
            for (const uint32_t r : b.XiRelationRessources->RelationsDeConteneurVersGenre(G::Classe, ANumeroRessource, genre))
                aVider.insert(b.XiRelationRessources->Ressource2DeRelation(r));
    const Ref<TResultatOperationTableau> resultat = Creer<TResultatOperationTableau>(true);
    const bool continuer = AOption != TypeOptionOperationTableau::OOT_AnnulerSiErreur;
    std::set<uint32_t> lignes;
    for (const uint32_t r : aVider)
        for (const uint32_t lie : b.XiLiensPartie->RessourcesLiees(r)) {
            try {
                if (const uint32_t lien = ChercherLienPartie(r, lie))
                    lignes.insert(lien);
                resultat->AjouterSucces();
            } catch (const EExceptionSerialisable& e) {
                if (!resultat->AjouterException(e, lie, continuer))
                    resultat->CreerException()->Raise();
            }
        }
    Ref<IResultat> final;
    resultat->GetResultatFinal(final, AOption);
    b.XiLiensPartie->SupprimerListe(TCardinalDynArray(lignes.begin(), lignes.end()));
    return final;
}

// ---- Subjects

void TServiceRessource::AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, TypeGenreRessource AGenreRessource,
                                       uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso) {
    TBaseXiZV& b = *FBaseXiZV;
    const TypeRessource& ressource = b.XiRessource->ArticleExistant(ANumeroRessource);
    if (!EstGenreAvecMatieres(AGenreRessource) || AGenreRessource != ressource.Genre)
        Refuser<TResultatBaseContexteIncorrect>();
    if (b.XiRelationRessourceMatiere->RelationDeRessourceEtMatiere(AGenreRessource, ANumeroRessource, ANumeroMatiere))
        return;
    ANumeroRelationCreee = b.XiRelationRessourceMatiere->Ajouter(
        TypeRelationRessourceMatiere{0, AGenreRessource, ANumeroRessource, ANumeroMatiere, ANumeroMatierePerso});
}

Ref<IResultat> TServiceRessource::AjouterMatieresAuTableau(std::span<const uint32_t> ATableauRessources,
                                                           std::span<const uint32_t> ATableauMatieres,
                                                           TypeGenreRessource AGenreRessource, uint32_t ANumeroMatierePerso,
                                                           TypeOptionOperationTableau AOption) {
    TCardinalDynArray elements;
    for (size_t m = 0; m < ATableauMatieres.size(); ++m)
        elements.append(Tableau(ATableauRessources));
    size_t i = 0;
    const size_t n = std::max<size_t>(ATableauRessources.size(), 1);
    return ExecuterTableau(elements, AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) {
                               const uint32_t matiere = ATableauMatieres[i++ / n];
                               uint32_t cree = 0;
                               AjouterMatiere(ARessource, matiere, AGenreRessource, cree, ANumeroMatierePerso);
                           });
}

void TServiceRessource::EnleverMatiere(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource, uint32_t ANumeroMatiere) {
    TBaseXiZV& b = *FBaseXiZV;
    const TypeRessource& ressource = b.XiRessource->ArticleExistant(ANumeroRessource);
    if (!EstGenreAvecMatieres(AGenreRessource) || AGenreRessource != ressource.Genre)
        Refuser<TResultatBaseContexteIncorrect>();
    b.XiMatiere->ArticleExistant(ANumeroMatiere);
    if (const uint32_t relation =
            b.XiRelationRessourceMatiere->RelationDeRessourceEtMatiere(AGenreRessource, ANumeroRessource, ANumeroMatiere))
        b.XiRelationRessourceMatiere->Supprimer(relation);
}

Ref<IResultat> TServiceRessource::EnleverToutesLesMatieres(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) {
    TXiRelationRessourceMatiere& matieres = *FBaseXiZV->XiRelationRessourceMatiere;
    return ExecuterTableau(matieres.RelationsDeRessource(ANumeroRessource), AOption, TypeOperationTableau::Modification,
                           matieres, [&](uint32_t ARelation) { matieres.Supprimer(ARelation); });
}

Ref<IResultat> TServiceRessource::EnleverMatieresAuTableau(std::span<const uint32_t> ATableauRessources,
                                                           std::span<const uint32_t> ATableauMatieres,
                                                           TypeOptionOperationTableau AOption) {
    TCardinalDynArray elements;
    for (const uint32_t r : ATableauRessources)
        for (size_t m = 0; m < ATableauMatieres.size(); ++m)
            elements.append(r);
    size_t i = 0;
    return ExecuterTableau(elements, AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) {
                               const uint32_t matiere = ATableauMatieres[i++ % ATableauMatieres.size()];
                               EnleverMatiere(ARessource, FBaseXiZV->XiRessource->ArticleExistant(ARessource).Genre, matiere);
                           });
}

void TServiceRessource::ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                             bool AUniquement) {
    TBaseXiZV& b = *FBaseXiZV;
    const G genre = b.XiRessource->ArticleExistant(ANumeroRessource).Genre;
    if (!EstPromotionOuPartie(genre))
        Refuser<TResultatBaseContexteIncorrect>();
    if (AUniquement) {
        bool avecCours = false;
        for (const uint32_t r : b.XiRelationCours->RelationsDeRessource(ANumeroRessource))
            if (const TypeCours* cours = b.XiCours->Donnees(b.XiRelationCours->ArticleExistant(r).NumeroCours))
                avecCours = avecCours || cours->NumeroMatiere == ANumeroMatiere;
        if (!avecCours)
            return;
    }
    TXiRelationRessourceMatiere& matieres = *b.XiRelationRessourceMatiere;
    if (ANumeroMatierePerso == 0 || ANumeroMatierePerso == ANumeroMatiere) {
        if (matieres.RelationDeRessourceEtMatiere(genre, ANumeroRessource, ANumeroMatiere))
            EnleverMatiere(ANumeroRessource, genre, ANumeroMatiere);
        return;
    }
    for (const uint32_t r : matieres.RelationsDeRessource(ANumeroRessource))
        if (matieres.ArticleExistant(r).NumeroMatierePerso == ANumeroMatierePerso)
            return;
    if (const uint32_t r = matieres.RelationDeRessourceEtMatiere(genre, ANumeroRessource, ANumeroMatierePerso);
        r && matieres.ArticleExistant(r).NumeroMatierePerso != 0)
        return;
    if (const uint32_t r = matieres.RelationDeRessourceEtMatiere(genre, ANumeroRessource, ANumeroMatiere)) {
        TypeRelationRessourceMatiere relation = matieres.ArticleExistant(r);
        relation.NumeroMatierePerso = ANumeroMatierePerso;
        matieres.ModifierArticle(r, relation);
    } else {
        uint32_t cree = 0;
        AjouterMatiere(ANumeroRessource, ANumeroMatiere, genre, cree, ANumeroMatierePerso);
    }
}

Ref<IResultat> TServiceRessource::ModifierMatierePersoDuTableau(std::span<const uint32_t> ATableauRessources,
                                                                uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                                                bool AUniquement, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification,
                           *FBaseXiZV->XiRelationRessourceMatiere, [&](uint32_t ARessource) {
                               ModifierMatierePerso(ARessource, ANumeroMatiere, ANumeroMatierePerso, AUniquement);
                           });
}

// ---- Protections

Ref<IResultat> TServiceRessource::AjouterProtectionsAuTableau(std::span<const uint32_t> ATableauRessources,
                                                              std::span<const uint32_t> ATableauGroupes,
                                                              std::span<const uint32_t> ATableauUsers,
                                                              TypeOptionOperationTableau AOption) {
    TBaseXiZV& b = *FBaseXiZV;
    TBaseXiUTI* utilisateurs = BaseUtilisateursCourante();
    Ref<IGestionUtilisateurConnecte> connecte;
    TSingletonDictionnaireExtensions::TryGet(connecte);
    const uint32_t moi = connecte && utilisateurs && connecte->GetIdentUtilisateur() != 0
                             ? utilisateurs->XiUtilisateur->NumeroDepuisIdent(connecte->GetIdentUtilisateur())
                             : 0;
    const auto annuler = [] { Refuser<TResultatBaseAnnulationTraitementSansErreur>(); };
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *b.XiProtectionRessource,
                           [&](uint32_t ARessource) {
                               const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiProtectionRessource);
                               const G genre = b.XiRessource->ArticleExistant(ARessource).Genre;
                               for (const uint32_t copie : ATableauGroupes) {
                                   const uint32_t groupe = b.XiCopieGroupeUtilisateur->ArticleExistant(copie).NoOriginal;
                                   if (!utilisateurs || !utilisateurs->XiGroupeUtilisateurs->Existe(groupe))
                                       throw EExceptionArticleInexistant(b.XiCopieGroupeUtilisateur, copie);
                                   if (AutorisationSansProtection(AutorisationDeGroupe(utilisateurs, groupe)))
                                       annuler();
                                   b.XiProtectionRessource->Ajouter(TypeProtectionRessource{
                                       0, genre, ARessource, TypeAdministre{TypeGenreAdministre::Grp, copie}});
                               }
                               for (const uint32_t copie : ATableauUsers) {
                                   const uint32_t utilisateur = b.XiCopieUtilisateur->ArticleExistant(copie).NoOriginal;
                                   const TypeUtilisateur* fiche =
                                       utilisateurs ? utilisateurs->XiUtilisateur->Donnees(utilisateur) : nullptr;
                                   if (!fiche || utilisateur == moi)
                                       annuler();
                                   const uint32_t groupe = utilisateurs->XiAffectationUtilisateur->GroupeDeUtilisateurSurServeur(
                                       utilisateur, utilisateurs->XiServeurDonnees->ServeurCourant);
                                   if (TXiUtilisateur::EstSuperUtilisateur(*fiche) ||
                                       AutorisationSansProtection(AutorisationDeGroupe(utilisateurs, groupe)))
                                       annuler();
                                   b.XiProtectionRessource->Ajouter(TypeProtectionRessource{
                                       0, genre, ARessource, TypeAdministre{TypeGenreAdministre::User, copie}});
                               }
                               transaction->Valider();
                           });
}

Ref<IResultat> TServiceRessource::EnleverProtections(uint32_t ANumeroRessource, std::span<const uint32_t> ATableauGroupes,
                                                     std::span<const uint32_t> ATableauUsers, TypeOptionOperationTableau AOption) {
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiProtectionRessource);
    const G genre = b.XiRessource->ArticleExistant(ANumeroRessource).Genre;
    const auto ligne = [&](TypeGenreAdministre AGenre, uint32_t ACopie) -> uint32_t {
        TXiProtectionRessource::TParcours parcours(*b.XiProtectionRessource, genre, ANumeroRessource, TypeAdministre{AGenre, ACopie});
        uint32_t numero = 0;
        const TypeProtectionRessource* protection = nullptr;
        if (parcours.Suivant(numero, protection) && protection->Administre.Genre == AGenre &&
            protection->Administre.NumeroAdministre == ACopie)
            return numero;
        return 0;
    };
    TCardinalDynArray elements;
    std::vector<TypeGenreAdministre> genres;
    for (const uint32_t c : ATableauGroupes) {
        elements.append(c);
        genres.push_back(TypeGenreAdministre::Grp);
    }
    for (const uint32_t c : ATableauUsers) {
        elements.append(c);
        genres.push_back(TypeGenreAdministre::User);
    }
    size_t i = 0;
    const Ref<IResultat> resultat = ExecuterTableau(elements, AOption, TypeOperationTableau::Modification, *b.XiProtectionRessource,
                                                    [&](uint32_t ACopie) {
                                                        const uint32_t n = ligne(genres[i++], ACopie);
                                                        if (n == 0)
                                                            Refuser<TResultatBaseArticleInexistant>();
                                                        b.XiProtectionRessource->Supprimer(n);
                                                    });
    TerminerTransaction(transaction.get(), resultat.get());
    return resultat;
}

Ref<IResultat> TServiceRessource::EnleverProtectionsAuTableau(std::span<const uint32_t> ATableauRessources,
                                                              std::span<const uint32_t> ATableauGroupes,
                                                              std::span<const uint32_t> ATableauUsers,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiProtectionRessource,
                           [&](uint32_t ARessource) {
                               const Ref<IResultat> resultat = EnleverProtections(ARessource, ATableauGroupes, ATableauUsers, AOption);
                               if (resultat && resultat->EstErreur())
                                   resultat->CreerException()->Raise();
                           });
}

Ref<IResultat> TServiceRessource::EnleverToutesLesProtections(uint32_t ANumeroRessource, TypeOptionOperationTableau AOption) {
    TBaseXiZV& b = *FBaseXiZV;
    const G genre = b.XiRessource->ArticleExistant(ANumeroRessource).Genre;
    TCardinalDynArray groupes, utilisateurs;
    TXiProtectionRessource::TParcours parcours(*b.XiProtectionRessource, genre, ANumeroRessource,
                                               TypeAdministre{TypeGenreAdministre::Grp, 0});
    uint32_t numero = 0;
    const TypeProtectionRessource* protection = nullptr;
    while (parcours.Suivant(numero, protection))
        (protection->Administre.Genre == TypeGenreAdministre::Grp ? groupes : utilisateurs)
            .append(protection->Administre.NumeroAdministre);
    if (groupes.isEmpty() && utilisateurs.isEmpty())
        return {};
    return EnleverProtections(ANumeroRessource, groupes, utilisateurs, AOption);
}

void TServiceRessource::SupprimerProtection(uint32_t ANumeroProtectionRessource) {
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FBaseXiZV->XiProtectionRessource);
    FBaseXiZV->XiProtectionRessource->Supprimer(ANumeroProtectionRessource);
    transaction->Valider();
}

void TServiceRessource::ModifierAccesLimite(uint32_t ANumeroRessource, TypeProtectionAcces AProtection,
                                            uint32_t ANumeroCopieUtilisateur) {
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    VerifierModificationAutorisee(ressources, ANumeroRessource);
    TypeRessource ressource = ressources.ArticleExistant(ANumeroRessource);
    VerifierDroit(DroitDeModificationDuGenre(ressource.Genre));
    ressource.Protection = AProtection;
    ressource.Proprietaire = ANumeroCopieUtilisateur;
    ressources.ModifierArticle(ANumeroRessource, ressource);
}

Ref<IResultat> TServiceRessource::ModifierAccesLimiteTableau(std::span<const uint32_t> ATableauRessources,
                                                             TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur,
                                                             TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierAccesLimite(ARessource, AProtection, ANumeroCopieUtilisateur); });
}

void TServiceRessource::ModifierProprio(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur) {
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    VerifierModificationAutorisee(ressources, ANumeroRessource);
    TypeRessource ressource = ressources.ArticleExistant(ANumeroRessource);
    VerifierDroit(DroitDeModificationDuGenre(ressource.Genre));
    ressource.Proprietaire = ANumeroCopieUtilisateur;
    ressources.ModifierArticle(ANumeroRessource, ressource);
}

Ref<IResultat> TServiceRessource::ModifierProprioTableau(std::span<const uint32_t> ATableauRessources,
                                                         uint32_t ANumeroCopieUtilisateur, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierProprio(ARessource, ANumeroCopieUtilisateur); });
}

// ---- Unavailabilities and wishes

Ref<IResultat> TServiceRessource::AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                                          const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour,
                                                          int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                                          TypeResultatModificationDisponibilite& AResultat) {
    TBaseXiZV& b = *FBaseXiZV;
    VerifierModificationAutorisee(*b.XiRessource, ANumeroRessource);
    const TypeRessource ressource = b.XiRessource->ArticleExistant(ANumeroRessource);
    VerifierDroit(DroitDeModificationDuGenre(ressource.Genre));
    if (RessourceProtegeePourUtilisateurCourant(&b, ANumeroRessource)) {
        AResultat = TypeResultatModificationDisponibilite::RMI_Protege;
        return Ref<IResultat>(Creer<TResultatBaseDroitsInsuffisants>(true).get());
    }
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiDisponibiliteRessource);
    const TParametresTemps& temps = *b.ParametresTemps;
    const TypeDomaine domaine = ADomaine - temps.GetDomaineVerrouillage();
    const int32_t parJour = temps.GetPlacesParJour();
    const auto plages = Plages(temps, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin);
    Ref<IResultat> sansResultat;
    const uint32_t groupe = ressource.Genre == G::Salle && ressource.NombreSalles <= 1
                                ? b.RequetesSalles->GroupeDeSallesDeLaSalle(ANumeroRessource)
                                : 0;
    if (groupe != 0 && AGenreDispo == TypeGenreDisponibilite::GRDisponibilite) {
        // A room of a group is unavailable only where its group is.
        const TXiDisponibiliteRessource& dispos = *b.XiDisponibiliteRessource;
        const TypeListeCardinal lignes = dispos.DisponibilitesDeRessourceSurDomaine(
            groupe, domaine, TypeGenresDisponibilite{TypeGenreDisponibilite::GRDisponibilite});
        if (plages.size() == 1) {
            const auto [debut, fin] = plages.front();
            AResultat = TypeResultatModificationDisponibilite::RMI_Partielle;
            for (const uint32_t n : lignes.Items()) {
                const TypeDisponibiliteRessource d = dispos.ArticleExistant(n);
                if (d.PlaceDebut > fin || d.PlaceFin < debut)
                    continue;
                AjouterDisponibiliteRessource(ANumeroRessource, std::max(debut, d.PlaceDebut), std::min(fin, d.PlaceFin),
                                              domaine * d.DomaineDisponibilite, AGenreDispo, sansResultat);
                if (d.PlaceDebut <= debut && d.PlaceFin >= fin && domaine <= d.DomaineDisponibilite)
                    AResultat = TypeResultatModificationDisponibilite::RMI_OK;
            }
        } else {
            AResultat = TypeResultatModificationDisponibilite::RMI_OK;
            std::set<int32_t> joursAccordes;
            for (const uint32_t n : lignes.Items()) {
                const TypeDisponibiliteRessource d = dispos.ArticleExistant(n);
                const int32_t jour1 = std::max(APremierJour, d.PlaceDebut / parJour);
                const int32_t jour2 = std::min(ADernierJour, d.PlaceFin / parJour);
                const int32_t place1 = std::max(APlaceJourDebut, d.PlaceDebut % parJour);
                const int32_t place2 = std::min(APlaceJourFin, d.PlaceFin % parJour);
                if (jour1 > jour2 || place1 > place2)
                    continue;
                for (int32_t jour = jour1; jour <= jour2; ++jour) {
                    AjouterDisponibiliteRessource(ANumeroRessource, jour * parJour + place1, jour * parJour + place2,
                                                  domaine * d.DomaineDisponibilite, AGenreDispo, sansResultat);
                    if (place1 == APlaceJourDebut && place2 == APlaceJourFin && domaine <= d.DomaineDisponibilite)
                        joursAccordes.insert(jour);
                }
            }
            if (int32_t(joursAccordes.size()) < ADernierJour - APremierJour + 1)
                AResultat = TypeResultatModificationDisponibilite::RMI_Partielle;
        }
    } else {
        AResultat = TypeResultatModificationDisponibilite::RMI_OK;
        for (const auto& [debut, fin] : plages)
            AjouterDisponibiliteRessource(ANumeroRessource, debut, fin, domaine, AGenreDispo, sansResultat);
    }
    transaction->Valider();
    return {};
}

Ref<IResultat> TServiceRessource::EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                                          const TypeDomaine& ADomaine, int32_t APremierJour, int32_t ADernierJour,
                                                          int32_t APlaceJourDebut, int32_t APlaceJourFin,
                                                          TypeResultatModificationDisponibilite& AResultat) {
    TBaseXiZV& b = *FBaseXiZV;
    VerifierModificationAutorisee(*b.XiRessource, ANumeroRessource);
    const TypeRessource ressource = b.XiRessource->ArticleExistant(ANumeroRessource);
    VerifierDroit(DroitDeModificationDuGenre(ressource.Genre));
    if (RessourceProtegeePourUtilisateurCourant(&b, ANumeroRessource)) {
        AResultat = TypeResultatModificationDisponibilite::RMI_Protege;
        return Ref<IResultat>(Creer<TResultatBaseDroitsInsuffisants>(true).get());
    }
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiDisponibiliteRessource);
    const TParametresTemps& temps = *b.ParametresTemps;
    const TypeDomaine domaine = ADomaine - temps.GetDomaineVerrouillage();
    const int32_t parJour = temps.GetPlacesParJour();
    const auto plages = Plages(temps, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin);
    Ref<IResultat> sansResultat;
    // A removal that succeeds reports RMI_OK, or RMI_Partielle when a room group kept weeks.
    AResultat = TypeResultatModificationDisponibilite::RMI_OK;
    if (ressource.Genre == G::Salle && ressource.NombreSalles > 1 && AGenreDispo == TypeGenreDisponibilite::GRDisponibilite) {
        // The group stays unavailable where one of its rooms still is.
        std::map<int32_t, TypeDomaine> gardees;
        const TXiDisponibiliteRessource& dispos = *b.XiDisponibiliteRessource;
        for (const uint32_t salle : b.RequetesSalles->SallesDuGroupe(ANumeroRessource))
            for (const uint32_t n : dispos.DisponibilitesDeRessourceSurDomaine(
                     salle, domaine, TypeGenresDisponibilite{TypeGenreDisponibilite::GRDisponibilite}).Items()) {
                const TypeDisponibiliteRessource& d = dispos.ArticleExistant(n);
                const int32_t jour1 = std::max(APremierJour, d.PlaceDebut / parJour);
                const int32_t jour2 = std::min(ADernierJour, d.PlaceFin / parJour);
                const int32_t place1 = std::max(APlaceJourDebut, d.PlaceDebut % parJour);
                const int32_t place2 = std::min(APlaceJourFin, d.PlaceFin % parJour);
                for (int32_t jour = jour1; jour <= jour2; ++jour)
                    for (int32_t p = place1; p <= place2; ++p)
                        gardees[jour * parJour + p].AjouterDomaine(domaine * d.DomaineDisponibilite);
            }
        const auto gardee = [&](int32_t APlace) {
            const auto it = gardees.find(APlace);
            return it == gardees.end() ? TypeDomaine() : it->second;
        };
        for (const auto& [debut, fin] : plages)
            for (int32_t p = debut; p <= fin;) {
                const TypeDomaine entree = gardee(p);
                int32_t q = p;
                while (q + 1 <= fin && gardee(q + 1) == entree)
                    ++q;
                if (!entree.EstVide())
                    AResultat = TypeResultatModificationDisponibilite::RMI_Partielle;
                if (!(domaine - entree).EstVide())
                    EnleverDisponibiliteRessource(ANumeroRessource, p, q, domaine - entree, AGenreDispo, sansResultat);
                p = q + 1;
            }
    } else {
        for (const auto& [debut, fin] : plages)
            EnleverDisponibiliteRessource(ANumeroRessource, debut, fin, domaine, AGenreDispo, sansResultat);
    }
    transaction->Valider();
    return {};
}

namespace serviceressource {

// The array forms of the span operations: each resource in turn, single rooms (respectively room
// groups) set aside and taken afterwards in ascending order, the outcome of each counted.
template <class FOperation>
TCardinalDynArray OrdreDesRessources(const TXiRessource& ARessources, std::span<const uint32_t> ANumeros, bool ASallesSimplesApres) {
    TCardinalDynArray premiers, apres;
    for (const uint32_t n : ANumeros) {
        const TypeRessource* r = ARessources.Donnees(n);
        const bool salle = r && r->Genre == G::Salle;
        const bool aMettreApres = salle && (ASallesSimplesApres ? r->NombreSalles <= 1 : r->NombreSalles > 1);
        (aMettreApres ? apres : premiers).append(n);
    }
    std::sort(apres.begin(), apres.end());
    premiers.append(apres);
    return premiers;
}

void Compter(TypeResultatModificationDisponibilite AResultat, int32_t& ATotal, int32_t& APartiel, int32_t& AProteges) {
    switch (AResultat) {
    case TypeResultatModificationDisponibilite::RMI_OK: ++ATotal; break;
    case TypeResultatModificationDisponibilite::RMI_Partielle: ++APartiel; break;
    case TypeResultatModificationDisponibilite::RMI_Protege: ++AProteges; break;
    case TypeResultatModificationDisponibilite::RMI_Erreur: break;
    }
}

} // namespace serviceressource

Ref<IResultat> TServiceRessource::AjouterUneDisponibiliteAuTableau(
    std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
    int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) {
    ANbTotalementTraites = ANbTraitesPartiellement = ANbProteges = 0;
    return ExecuterTableau(OrdreDesRessources<void>(*FBaseXiZV->XiRessource, ATableauRessources, true), AOption,
                           TypeOperationTableau::Modification, *FBaseXiZV->XiRessource, [&](uint32_t ARessource) {
                               auto etat = TypeResultatModificationDisponibilite::RMI_Erreur;
                               const Ref<IResultat> resultat = AjouterUneDisponibilite(
                                   ARessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, etat);
                               Compter(etat, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges);
                               if (resultat && resultat->EstErreur())
                                   resultat->CreerException()->Raise();
                           });
}

Ref<IResultat> TServiceRessource::EnleverUneDisponibiliteDuTableau(
    std::span<const uint32_t> ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    int32_t APremierJour, int32_t ADernierJour, int32_t APlaceJourDebut, int32_t APlaceJourFin, int32_t& ANbTotalementTraites,
    int32_t& ANbTraitesPartiellement, int32_t& ANbProteges, TypeOptionOperationTableau AOption) {
    ANbTotalementTraites = ANbTraitesPartiellement = ANbProteges = 0;
    return ExecuterTableau(OrdreDesRessources<void>(*FBaseXiZV->XiRessource, ATableauRessources, false), AOption,
                           TypeOperationTableau::Modification, *FBaseXiZV->XiRessource, [&](uint32_t ARessource) {
                               auto etat = TypeResultatModificationDisponibilite::RMI_Erreur;
                               const Ref<IResultat> resultat = EnleverUneDisponibilite(
                                   ARessource, AGenreDispo, ADomaine, APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin, etat);
                               Compter(etat, ANbTotalementTraites, ANbTraitesPartiellement, ANbProteges);
                               if (resultat && resultat->EstErreur())
                                   resultat->CreerException()->Raise();
                           });
}

Ref<IResultat> TServiceRessource::RecupererDisponibilitesDeClasseMere(std::span<const uint32_t> ATableauRessource,
                                                                      TypeOptionOperationTableau) {
    TBaseXiZV& b = *FBaseXiZV;
    VerifierDroit(DroitModifierTD());
    const TParametresTemps& temps = *b.ParametresTemps;
    const int32_t parJour = temps.GetPlacesParJour();
    const int32_t jours = temps.NombrePlacesParSemaine() / std::max(parJour, 1);
    const TypeDomaine ouvertes = TypeDomaine::Complet() - temps.GetDomaineVerrouillage();
    for (const uint32_t td : ATableauRessource) {
        if (!EstTDOuOption(b.XiRessource->ArticleExistant(td).Genre))
            continue;
        const uint32_t classe = b.RequetesRessources->ClasseMere(td);
        auto etat = TypeResultatModificationDisponibilite::RMI_OK;
        for (const auto genre : {TypeGenreDisponibilite::GRDisponibilite, TypeGenreDisponibilite::GRVoeu})
            EnleverUneDisponibilite(td, genre, ouvertes, 0, jours - 1, 0, temps.DernierePlaceJour(), etat);
        for (const uint32_t n : b.XiDisponibiliteRessource->DisponibilitesDeRessource(classe)) {
            const TypeDisponibiliteRessource d = b.XiDisponibiliteRessource->ArticleExistant(n);
            const TypeDomaine semaines = d.DomaineDisponibilite - temps.GetDomaineVerrouillage();
            if (semaines.EstVide())
                continue;
            const int32_t premier = d.PlaceDebut / parJour, dernier = d.PlaceFin / parJour;
            for (int32_t jour = premier; jour <= dernier; ++jour)
                AjouterUneDisponibilite(td, d.Genre, semaines, jour, jour, jour == premier ? d.PlaceDebut % parJour : 0,
                                        jour == dernier ? d.PlaceFin % parJour : temps.DernierePlaceJour(), etat);
        }
    }
    return {};
}

Ref<IResultat> TServiceRessource::DupliquerDisponibilitesRessourceNumeroAvant11_0_0_0(uint32_t ANumeroRessourceScr,
                                                                                      uint32_t ANumeroRessourceDest) {
    Ref<IResultat> resultat;
    CopierDisponibilitesRessource(ANumeroRessourceScr, ANumeroRessourceDest, resultat);
    return resultat;
}

// ---- Field changes

void TServiceRessource::ModifierChampSimple(uint32_t ANumeroRessource, bool ADroit,
                                            const std::function<bool(TypeRessource&)>& AChanger) {
    VerifierDroit(ADroit);
    TypeRessource ressource = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource);
    if (AChanger(ressource))
        FBaseXiZV->XiRessource->ModifierArticle(ANumeroRessource, ressource);
}

void TServiceRessource::Modifier(uint32_t ANumeroRessource, TypeRessource& ARessource) {
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    VerifierModificationAutorisee(ressources, ANumeroRessource);
    const TypeRessource stockee = ressources.ArticleExistant(ANumeroRessource);
    // The right of the kind in the base; a change of kind is no field change.
    if (ARessource.Genre != stockee.Genre)
        Refuser<TResultatBaseContexteIncorrect>();
    VerifierDroit(DroitDeModificationDuGenre(stockee.Genre));
    const uint32_t partition =
        EstTDOuOption(stockee.Genre) ? FBaseXiZV->XiRelationRessourcePartition->PartitionDeRessource(ANumeroRessource) : 0;
    VerifierRessourceUnique(stockee.Genre, ARessource.Nom, ARessource.Prenom, ARessource.Code, partition, ANumeroRessource);
    if (!ARessource.Identifiant.isEmpty() &&
        ressources.RessourceDeGenreEtIdentifiant(stockee.Genre, ARessource.Identifiant) != 0 &&
        ressources.RessourceDeGenreEtIdentifiant(stockee.Genre, ARessource.Identifiant) != ANumeroRessource &&
        ARessource.Identifiant != stockee.Identifiant)
        Refuser<TResultatBaseIdentifiantDejaAffecte>();
    ARessource.Ident = stockee.Ident;
    ressources.ModifierArticle(ANumeroRessource, ARessource);
}

void TServiceRessource::ModifierNomOuCode(uint32_t ANumeroRessource, const QString& AValeur, bool ANom) {
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    VerifierModificationAutorisee(ressources, ANumeroRessource);
    TypeRessource ressource = ressources.ArticleExistant(ANumeroRessource);
    if ((ANom ? ressource.Nom : ressource.Code) == AValeur)
        return;
    VerifierDroit(DroitDeModificationDuGenre(ressource.Genre));
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(ressources);
    (ANom ? ressource.Nom : ressource.Code) = AValeur;
    const uint32_t partition =
        EstTDOuOption(ressource.Genre) ? FBaseXiZV->XiRelationRessourcePartition->PartitionDeRessource(ANumeroRessource) : 0;
    VerifierRessourceUnique(ressource.Genre, ressource.Nom, ressource.Prenom, ressource.Code, partition, ANumeroRessource);
    ressources.ModifierArticle(ANumeroRessource, ressource);
    RafraichirLibellesRelations(ANumeroRessource, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
    transaction->Valider();
}

void TServiceRessource::ModifierNom(uint32_t ANumeroRessource, const QString& ANom) { ModifierNomOuCode(ANumeroRessource, ANom, true); }

void TServiceRessource::ModifierCode(uint32_t ANumeroRessource, const QString& ACode) {
    ModifierNomOuCode(ANumeroRessource, ACode, false);
}

Ref<IResultat> TServiceRessource::ModifierNomTableau(std::span<const uint32_t> ATableauRessources, const QString& ANom,
                                                     TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierNom(ARessource, ANom); });
}

Ref<IResultat> TServiceRessource::ModifierCodeTableau(std::span<const uint32_t> ATableauRessources, const QString& ACode,
                                                      TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierCode(ARessource, ACode); });
}

Ref<IResultat> TServiceRessource::ModifierCouleurTableau(std::span<const uint32_t> ATableauRessources, int32_t ACouleur,
                                                         TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) {
                               VerifierDroit(DroitModifierClasses());
                               VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ARessource);
                               ModifierChampSimple(ARessource, true, [&](TypeRessource& R) {
                                   if (R.Genre == G::Professeur || R.Genre == G::Salle)
                                       return false;
                                   R.Couleur = uint32_t(ACouleur);
                                   return true;
                               });
                           });
}

void TServiceRessource::ModifierLibelleLong(uint32_t ANumeroRessource, const QString& ALibelle) {
    const G genre = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre;
    if (genre == G::Professeur || genre == G::Groupe)
        Refuser<TResultatBaseContexteIncorrect>();
    ModifierChampSimple(ANumeroRessource, DroitDeModificationDuGenre(genre), [&](TypeRessource& R) {
        R.LibelleLong = ALibelle;
        return true;
    });
}

void TServiceRessource::ModifierMaxHeuresJour(uint32_t ANumeroRessource, int32_t AMaxHeuresJour) {
    VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ANumeroRessource);
    const G genre = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre;
    VerifierDroit(DroitDeModificationDuGenre(genre));
    if (AMaxHeuresJour < 0 || AMaxHeuresJour > FBaseXiZV->ParametresTemps->GetPlacesParJour())
        Refuser<TResultatBaseModificationElementImpossible>();
    ModifierChampSimple(ANumeroRessource, true, [&](TypeRessource& R) {
        R.MaxHeuresJour = AMaxHeuresJour;
        return true;
    });
}

void TServiceRessource::ModifierMaxHeuresHebdo(uint32_t ANumeroRessource, int32_t AMaxHeuresHebdo) {
    VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ANumeroRessource);
    const G genre = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre;
    VerifierDroit(DroitDeModificationDuGenre(genre));
    if (AMaxHeuresHebdo < 0 || AMaxHeuresHebdo > FBaseXiZV->ParametresTemps->NombrePlacesParSemaine())
        Refuser<TResultatBaseModificationElementImpossible>();
    ModifierChampSimple(ANumeroRessource, true, [&](TypeRessource& R) {
        R.MaxHeuresHebdo = AMaxHeuresHebdo;
        return true;
    });
}

Ref<IResultat> TServiceRessource::ModifierMHJDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresJour,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierMaxHeuresJour(ARessource, AMaxHeuresJour); });
}

Ref<IResultat> TServiceRessource::ModifierMHHDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AMaxHeuresHebdo,
                                                       TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierMaxHeuresHebdo(ARessource, AMaxHeuresHebdo); });
}

void TServiceRessource::ModifierEffectifSaisi(uint32_t ANumeroRessource, int32_t AEffectif) {
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRessource);
    VerifierModificationAutorisee(*b.XiRessource, ANumeroRessource);
    const TypeRessource ressource = b.XiRessource->ArticleExistant(ANumeroRessource);
    if (ressource.Genre == G::Professeur)
        Refuser<TResultatBaseContexteIncorrect>();
    VerifierDroit(DroitDeModificationDuGenre(ressource.Genre));
    if (AEffectif < 0 || AEffectif > 99999)
        Refuser<TResultatBaseModificationImpossible>();
    if (RessourceProtegeePourUtilisateurCourant(&b, ANumeroRessource))
        Refuser<TResultatBaseArticleProtege>();
    if (ressource.Genre == G::Salle) {
        // A capacity of 0 is unlimited on either side.
        const auto plusPetite = [](int32_t A, int32_t B) { return A != 0 && (B == 0 || A < B); };
        if (ressource.NombreSalles > 1) {
            for (const uint32_t salle : b.RequetesSalles->SallesDuGroupe(ANumeroRessource))
                if (plusPetite(b.XiRessource->ArticleExistant(salle).EffectifSaisi, AEffectif))
                    Refuser<TResultatBaseModificationElementImpossible>();
        } else if (const uint32_t groupe = b.RequetesSalles->GroupeDeSallesDeLaSalle(ANumeroRessource)) {
            if (plusPetite(AEffectif, b.XiRessource->ArticleExistant(groupe).EffectifSaisi))
                Refuser<TResultatBaseModificationElementImpossible>();
        }
    }
    ModifierChampSimple(ANumeroRessource, true, [&](TypeRessource& R) {
        R.EffectifSaisi = AEffectif;
        return true;
    });
    transaction->Valider();
}

Ref<IResultat> TServiceRessource::ModifierEffectifDuTableau(std::span<const uint32_t> ATableauRessources, int32_t AEffectif,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierEffectifSaisi(ARessource, AEffectif); });
}

void TServiceRessource::ModifierPublication(uint32_t ANumeroRessource, bool AEstPublie) {
    VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ANumeroRessource);
    const G genre = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre;
    VerifierDroit(DroitDeModificationDuGenre(genre));
    if (RessourceProtegeePourUtilisateurCourant(FBaseXiZV, ANumeroRessource))
        Refuser<TResultatBaseArticleProtege>();
    ModifierChampSimple(ANumeroRessource, true, [&](TypeRessource& R) {
        if (R.EstPublie == AEstPublie)
            return false;
        R.EstPublie = AEstPublie;
        return true;
    });
}

Ref<IResultat> TServiceRessource::ModifierPublicationTableau(std::span<const uint32_t> ATableauRessources, bool AEstPublie,
                                                             TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierPublication(ARessource, AEstPublie); });
}

void TServiceRessource::ModifierCalendrier(uint32_t ANumeroRessource, uint32_t ANumeroCalendrier) {
    TBaseXiZV& b = *FBaseXiZV;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*b.XiRessource);
    if (ANumeroCalendrier != 0)
        b.XiCalendrier->ArticleExistant(ANumeroCalendrier);
    VerifierModificationAutorisee(*b.XiRessource, ANumeroRessource);
    TypeRessource ressource = b.XiRessource->ArticleExistant(ANumeroRessource);
    if (!EstPromotionOuPartie(ressource.Genre))
        Refuser<TResultatBaseContexteIncorrect>();
    if (!DroitDeModificationDuGenre(ressource.Genre))
        Refuser<TResultatBaseModificationImpossible>();
    const uint32_t calendrier = ANumeroCalendrier != 0 ? ANumeroCalendrier : b.XiCalendrier->CalendrierParDefaut();
    if (calendrier != ressource.NumeroCalendrier) {
        ressource.NumeroCalendrier = calendrier;
        b.XiRessource->ModifierArticle(ANumeroRessource, ressource);
        if (const Ref<IServiceRessourceCursus> cursus = ServiceSiRecense<IServiceRessourceCursus>(FListe)) {
            const Ref<IResultat> resultat =
                cursus->EnleverTousLesCursusDeLaRessource(ANumeroRessource, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
            if (resultat && resultat->EstErreur())
                resultat->CreerException()->Raise();
        }
    }
    transaction->Valider();
}

Ref<IResultat> TServiceRessource::ModifierCalendrierDuTableau(std::span<const uint32_t> ATableauRessources,
                                                              uint32_t ANumeroCalendrier, TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierCalendrier(ARessource, ANumeroCalendrier); });
}

void TServiceRessource::ModifierEmail(uint32_t ANumeroRessource, const QString& AEmail) {
    VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ANumeroRessource);
    const G genre = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre;
    if (genre == G::Groupe || genre == G::Salle)
        Refuser<TResultatBaseContexteIncorrect>();
    ModifierChampSimple(ANumeroRessource, DroitDeModificationDuGenre(genre), [&](TypeRessource& R) {
        R.Email = AEmail;
        return true;
    });
}

void TServiceRessource::ModifierIdentifiant(uint32_t ANumeroRessource, const QString& AIdentifiant) {
    TXiRessource& ressources = *FBaseXiZV->XiRessource;
    const TypeRessource ressource = ressources.ArticleExistant(ANumeroRessource);
    VerifierDroit(DroitDeModificationDuGenre(ressource.Genre));
    if (!AIdentifiant.isEmpty()) {
        const uint32_t titulaire = ressources.RessourceDeGenreEtIdentifiant(ressource.Genre, AIdentifiant);
        if (titulaire == ANumeroRessource)
            return;
        // Unique per kind: another resource of the kind holding it is a refusal, not a silence.
        if (titulaire != 0)
            Refuser<TResultatBaseIdentifiantDejaAffecte>();
        if (EstPromotionOuPartie(ressource.Genre))
            for (const G autre : {G::Classe, G::TD, G::Option})
                if (autre != ressource.Genre && ressources.RessourceDeGenreEtIdentifiant(autre, AIdentifiant) != 0)
                    Refuser<TResultatBaseModificationImpossible>();
    }
    ModifierChampSimple(ANumeroRessource, true, [&](TypeRessource& R) {
        R.Identifiant = AIdentifiant;
        return true;
    });
}

Ref<IResultat> TServiceRessource::EffacerIdentifiantTableau(std::span<const uint32_t> ATableauRessources,
                                                            TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierIdentifiant(ARessource, QString()); });
}

void TServiceRessource::MettreAJourDomaineModifie(uint32_t ANumeroRessource, bool AAjout, const TypeDomaine& ADomaine) {
    VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ANumeroRessource);
    ModifierChampSimple(ANumeroRessource, true, [&](TypeRessource& R) {
        const TypeDomaine avant = R.DomaineModifie;
        R.DomaineModifie = AAjout ? avant + ADomaine : avant - ADomaine;
        return R.DomaineModifie != avant;
    });
}

void TServiceRessource::ModifierECTSAttributionParModule(uint32_t ANumeroRessource, bool AValeur) {
    VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ANumeroRessource);
    const G genre = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre;
    ModifierChampSimple(ANumeroRessource, genre != G::Classe || DroitModifierClasses(), [&](TypeRessource& R) {
        return std::exchange(R.ECTSAttributionParModule, AValeur) != AValeur;
    });
}

void TServiceRessource::ModifierECTSAvecRattrapage(uint32_t ANumeroRessource, bool AValeur) {
    VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ANumeroRessource);
    const G genre = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre;
    ModifierChampSimple(ANumeroRessource, genre != G::Classe || DroitModifierClasses(),
                        [&](TypeRessource& R) { return std::exchange(R.ECTSAvecRattrapage, AValeur) != AValeur; });
}

void TServiceRessource::ModifierECTSNoteSeuilRattrapage(uint32_t ANumeroRessource, uint16_t AValeur) {
    VerifierModificationAutorisee(*FBaseXiZV->XiRessource, ANumeroRessource);
    const G genre = FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre;
    ModifierChampSimple(ANumeroRessource, genre != G::Classe || DroitModifierClasses(),
                        [&](TypeRessource& R) { return std::exchange(R.ECTSNoteSeuilRattrapage, AValeur) != AValeur; });
}

void TServiceRessource::ModifierPeriodeQRXDeporte(uint32_t ANumeroRessource, TypePeriodeQRXDeporte APeriodeQRXDeporte) {
    if (FBaseXiZV->XiRessource->ArticleExistant(ANumeroRessource).Genre != G::Salle)
        Refuser<TResultatBaseContexteIncorrect>();
    ModifierChampSimple(ANumeroRessource, DroitModifierSalles(), [&](TypeRessource& R) {
        R.PeriodeQRXDeporte = APeriodeQRXDeporte;
        return true;
    });
}

Ref<IResultat> TServiceRessource::ModifierMemoTableau(std::span<const uint32_t> ATableau, const QString& AMemo,
                                                      TypeOptionOperationTableau AOption) {
    VerifierDroit(DroitModifierSalles());
    return ExecuterTableau(Tableau(ATableau), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) {
                               ModifierChampSimple(ARessource, true, [&](TypeRessource& R) {
                                   if (R.Genre != G::Salle)
                                       Refuser<TResultatBaseContexteIncorrect>();
                                   R.Memo = AMemo;
                                   return true;
                               });
                           });
}

Ref<IResultat> TServiceRessource::ModifierTelephoneTableau(std::span<const uint32_t> ATableau, const QString& ATelephone,
                                                           TypeOptionOperationTableau AOption) {
    VerifierDroit(DroitModifierSalles());
    return ExecuterTableau(Tableau(ATableau), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) {
                               ModifierChampSimple(ARessource, true, [&](TypeRessource& R) {
                                   if (R.Genre != G::Salle)
                                       Refuser<TResultatBaseContexteIncorrect>();
                                   R.Telephone.Fixe = ATelephone;
                                   return true;
                               });
                           });
}

// ---- Connection accounts of teachers and rooms

void TServiceRessource::ModifierIdentifiantConnexion(uint32_t ANumeroRessource, const TypeLoginChiffre& AIdentifiant) {
    TBaseXiZV& b = *FBaseXiZV;
    const G genre = b.XiRessource->ArticleExistant(ANumeroRessource).Genre;
    if (genre != G::Professeur && genre != G::Salle)
        Refuser<TResultatBaseDroitsInsuffisants>();
    VerifierDroit(genre == G::Professeur ? DroitModifierProfesseurs() : DroitModifierSalles());
    QString clair = AIdentifiant.GetLoginEnClair();
    clair.remove(QLatin1Char(' '));
    const TypeGenreConnexion connexion =
        genre == G::Professeur ? TypeGenreConnexion::GConnex_Professeur : TypeGenreConnexion::GConnex_Salle;
    const uint32_t compte = b.XiAuthentifiant->AuthentifiantNetDeIndividu(ANumeroRessource, connexion);
    if (compte == 0)
        throw EExceptionArticleInexistant(b.XiAuthentifiant, compte);
    if (clair.isEmpty())
        Refuser<TResultatBaseModificationImpossible>();
    const uint32_t titulaire = b.XiAuthentifiant->IndividuDeLogin(clair, connexion);
    if (titulaire != 0 && titulaire != ANumeroRessource)
        Refuser<TResultatBaseLoginDejaUtilise>();
    throw EOperationNonApplicable(QStringLiteral("Modification de l'identifiant de connexion non disponible"));
}

void TServiceRessource::ModifierMotDePasse(uint32_t ANumeroRessource, const TypeMotDePasseChiffre& AMotDePasse, bool) {
    TBaseXiZV& b = *FBaseXiZV;
    const G genre = b.XiRessource->ArticleExistant(ANumeroRessource).Genre;
    if (genre != G::Professeur && genre != G::Salle)
        Refuser<TResultatBaseContexteIncorrect>();
    VerifierDroit(genre == G::Professeur ? DroitModifierProfesseurs() : DroitModifierSalles());
    VerifierModificationAutorisee(*b.XiRessource, ANumeroRessource);
    if (TexteDepuisMotDePasseChiffre(AMotDePasse).size() < LongueurMinimaleMotDePasse(&b))
        Refuser<TResultatBaseModificationElementImpossible>();
    const TypeGenreConnexion connexion =
        genre == G::Professeur ? TypeGenreConnexion::GConnex_Professeur : TypeGenreConnexion::GConnex_Salle;
    if (b.XiAuthentifiant->AuthentifiantNetDeIndividu(ANumeroRessource, connexion) == 0)
        Refuser<TResultatBaseModificationImpossible>();
    throw EOperationNonApplicable(QStringLiteral("Modification du mot de passe non disponible"));
}

Ref<IResultat> TServiceRessource::ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauRessources,
                                                              const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP,
                                                              TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableauRessources), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) { ModifierMotDePasse(ARessource, AMotDePasse, AMasquerMDP); });
}

Ref<IResultat> TServiceRessource::GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres,
                                                                          TypeOptionOperationTableau AOption) {
    return ExecuterTableau(Tableau(ATableau), AOption, TypeOperationTableau::Modification, *FBaseXiZV->XiRessource,
                           [&](uint32_t ARessource) {
                               ModifierMotDePasse(ARessource,
                                                  MotDePasseChiffreDepuisTexte(GenererMotDePasseAleatoire(FBaseXiZV, ANbCaracteres)),
                                                  false);
                           });
}

// ---- Registration

void TServiceRessource::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceRessource>();
    DeclarerParametresRessource(info.get());
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceRessource::DeclarerParametresRessource(IInfoServiceInvocable* i) {
    TBaseXiZV& b = *FBaseXiZV;
    // Only the resource operations: an extending interface declares its own.
    const int32_t nombre = InfoServiceInvocable<IServiceRessource>()->GetNombreMethodes();
    for (int32_t m = 3; m < nombre; ++m) {
        TInfoMethodeServiceInvocable* methode = i->GetInfoMethodeDIndice(m);
        const QString nom = methode->FNom;
        for (int32_t k = 0; k < methode->GetNombreParametres(); ++k) {
            const QString parametre = methode->GetIEmeInfoParametre(k)->FNom;
            TXiClientServeur_* table = nullptr;
            if (parametre == u"ANumeroRessource" || parametre == u"ATableauRessources" || parametre == u"ANumeroRessource1" ||
                parametre == u"ANumeroRessource2" || parametre == u"ATableauRessource" || parametre == u"ANumeroRessourceScr" ||
                parametre == u"ANumeroRessourceDest" || parametre == u"ATableau" || parametre == u"ATableauRegroupement" ||
                parametre == u"ATableauResultat" ||
                (parametre == u"ANumeroCree" && (nom == u"CreerRessource" || nom == u"Dupliquer")))
                table = b.XiRessource;
            else if (parametre == u"ANumeroPartition" || parametre == u"ATableauPartitions" || parametre == u"ATableauPartition")
                table = b.XiPartition;
            else if (parametre == u"ANumeroCree" && nom == u"AjouterLien")
                table = b.XiLiensPartie;
            else if (parametre == u"ANumeroMatiere" || parametre == u"ANumeroMatierePerso" || parametre == u"ATableauMatieres")
                table = b.XiMatiere;
            else if (parametre == u"ANumeroRelationCreee")
                table = b.XiRelationRessourceMatiere;
            else if (parametre == u"ATableauGroupes")
                table = b.XiCopieGroupeUtilisateur;
            else if (parametre == u"ATableauUsers" || parametre == u"ANumeroCopieUtilisateur")
                table = b.XiCopieUtilisateur;
            else if (parametre == u"ANumeroCalendrier")
                table = b.XiCalendrier;
            else if (parametre == u"ANumeroProtectionRessource")
                table = b.XiProtectionRessource;
            if (table)
                DeclarerParametreNumeroArticle(
                    i, nom, parametre.startsWith(u"ATableau") ? parametre + QStringLiteral(".Elements") : parametre, table);
        }
    }
    DeclarerParametreArticle(i, QStringLiteral("Modifier"), QStringLiteral("ARessource"), b.XiRessource);
}

void RecenserServiceRessource(TListeProxiesServicesInvocables* AProxies, TBaseXiZV* ABaseXiZV) {
    CreerService<TServiceRessource>(AProxies, nullptr, ABaseXiZV);
}

} // namespace zv
