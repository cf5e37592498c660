#include "queries/resources/requetesressources.h"

#include "model/courses/relationscours.h"
#include "foundation/crypto/loginchiffre.h"
#include "model/courses/cours.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/staffing/relationsprofesseur.h"
#include "model/staffing/quotitesprofesseur.h"
#include "model/people/authentifiants.h"
#include "model/links/liensressources.h"
#include "model/links/partitions.h"
#include "model/resources/ressources.h"
#include "model/parameters/parametrestemps.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetessalles.h"

#include <algorithm>

namespace zv {

TRequetesRessources::TRequetesRessources(TParametresConfiguration* AParametresConfiguration,
                                         TRequetesClasses* ARequetesClasses, TRequetesSalles* ARequetesSalles,
                                         TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                         TXiRelationFamille* AXiRelationFamille,
                                         TXiRelationRessources* AXiRelationRessources, TXiRessource* AXiRessource)
    : FParametresConfiguration(AParametresConfiguration), FRequetesClasses(ARequetesClasses),
      FRequetesSalles(ARequetesSalles), FXiRelationRessourcePartition(AXiRelationRessourcePartition),
      FXiRelationFamille(AXiRelationFamille), FXiRelationRessources(AXiRelationRessources),
      FXiRessource(AXiRessource) {}

TCardinalDynArray TRequetesRessources::RessourcesDesRelations(const TCardinalDynArray& ARelations) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t numero : ARelations)
        ressources.Add(FXiRelationRessources->Ressource2DeRelation(numero));
    return ressources.Items();
}

TCardinalDynArray TRequetesRessources::ConteneursDesRelations(const TCardinalDynArray& ARelations) const {
    TypeEnsembleCardinal conteneurs;
    for (uint32_t numero : ARelations)
        conteneurs.Add(FXiRelationRessources->Ressource1DeRelation(numero));
    return conteneurs.Items();
}

TCardinalDynArray TRequetesRessources::ListeRessourcesExistantesDesRelations(const TCardinalDynArray& ARelations) const {
    TCardinalDynArray ressources;
    for (uint32_t numero : ARelations) {
        const TypeRelationRessources* relation = FXiRelationRessources->Donnees(numero);
        if (relation && FXiRessource->Existe(relation->NumeroRessource2))
            ressources.append(relation->NumeroRessource2);
    }
    return ressources;
}

uint32_t TRequetesRessources::RelationEntreRessources(uint32_t ARessource1, uint32_t ARessource2) const {
    const TypeGenreRessource genre1 = FXiRessource->ArticleExistant(ARessource1).Genre;
    const TypeGenreRessource genre2 = FXiRessource->ArticleExistant(ARessource2).Genre;
    return FXiRelationRessources->RelationDeRessources(genre1, ARessource1, genre2, ARessource2);
}

TCardinalDynArray TRequetesRessources::RelationsVersComposantes(uint32_t ARessource) const {
    const TypeGenreRessource genre = FXiRessource->ArticleExistant(ARessource).Genre;
    TypeEnsembleCardinal relations;
    for (uint32_t numero : FXiRelationRessources->RelationsDeConteneur(genre, ARessource))
        if (FXiRelationRessources->ArticleExistant(numero).NumeroRessource2 != ARessource)
            relations.Add(numero);
    return relations.Items();
}

TCardinalDynArray TRequetesRessources::RelationsDeLaRessource(uint32_t ARessource) const {
    const TypeGenreRessource genre = FXiRessource->ArticleExistant(ARessource).Genre;
    TypeEnsembleCardinal relations;
    relations.Add(FXiRelationRessources->RelationsDeConteneur(genre, ARessource));
    relations.Add(FXiRelationRessources->RelationsDeComposante(genre, ARessource));
    return relations.Items();
}

TCardinalDynArray TRequetesRessources::RelationsVersSousRessources(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource)
        return {};
    switch (ressource->Genre) {
    case TypeGenreRessource::Classe:
        return FRequetesClasses->RelationsTDEtOptionsDeLaClasse(ARessource);
    case TypeGenreRessource::Groupe:
        return RelationsVersComposantes(ARessource);
    case TypeGenreRessource::Salle:
        if (TRequetesSalles::ArticleEstGroupeDeSalles(*ressource))
            return FRequetesSalles->RelationsDuGroupeDeSalles(ARessource);
        return {};
    default:
        return {};
    }
}

TypeEnsembleCardinal TRequetesRessources::RessourcesComposantes(const TCardinalDynArray& ARessources) const {
    TypeEnsembleCardinal composantes;
    for (uint32_t ressource : ARessources)
        composantes.Add(RessourcesDesRelations(RelationsVersComposantes(ressource)));
    return composantes;
}

bool TRequetesRessources::EstComposante(uint32_t AComposante, uint32_t AConteneur) const {
    return RessourcesComposantes(TCardinalDynArray{AConteneur}).Contains(AComposante);
}

TCardinalDynArray TRequetesRessources::GroupesDeLaRessource(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource || !cGenresClassesEtParties.Contient(ressource->Genre))
        return {};
    return ConteneursDesRelations(
        FXiRelationRessources->RelationsDeComposanteDansGenre(ressource->Genre, ARessource, TypeGenreRessource::Groupe));
}

TCardinalDynArray TRequetesRessources::ConteneursDeGenre(uint32_t ARessource, TypeGenreRessource AGenre) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource)
        return {};
    return ConteneursDesRelations(
        FXiRelationRessources->RelationsDeComposanteDansGenre(ressource->Genre, ARessource, AGenre));
}

TCardinalDynArray TRequetesRessources::GroupesAyantCesComposantes(const TCardinalDynArray& ARessources) const {
    TypeEnsembleCardinal voulues;
    voulues.Assign(ARessources);
    TCardinalDynArray groupes;
    for (uint32_t groupe : FXiRessource->NumerosParGenre(TypeGenreRessource::Groupe))
        if (RessourcesComposantes(TCardinalDynArray{groupe}) == voulues)
            groupes.append(groupe);
    TypeEnsembleCardinal ensemble;
    ensemble.Assign(groupes);
    return ensemble.Items();
}

TCardinalDynArray TRequetesRessources::SousRessources(uint32_t ARessource) const {
    if (!FXiRessource->Existe(ARessource))
        return {};
    switch (FXiRessource->GenreDeRessource(ARessource)) {
    case TypeGenreRessource::Groupe:
        return RessourcesComposantesDe(ARessource);
    case TypeGenreRessource::Classe:
        return FRequetesClasses->TDEtOptionsDeLaClasse(ARessource);
    case TypeGenreRessource::Salle:
        return FRequetesSalles->SallesDuGroupe(ARessource);
    default:
        return {};
    }
}

uint32_t TRequetesRessources::RessourceMere(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (ressource && ressource->Genre == TypeGenreRessource::Salle) {
        const uint32_t groupe = FRequetesSalles->GroupeDeSallesDeLaSalle(ARessource);
        return groupe ? groupe : ARessource;
    }
    return ClasseMere(ARessource);
}

uint32_t TRequetesRessources::ClasseMere(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource)
        return 0;
    if (ressource->Genre == TypeGenreRessource::TD || ressource->Genre == TypeGenreRessource::Option)
        return FXiRelationRessourcePartition->ClasseDeRelation(ARessource);
    return ARessource;
}

uint32_t TRequetesRessources::CouleurDeRessource(uint32_t ARessource) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    return ressource && cGenresGroupesEtClasses.Contient(ressource->Genre) ? ressource->Couleur : 0;
}

uint32_t TRequetesRessources::RessourceDIdentifiant(TypeGenreRessource AGenre, const QString& AIdentifiant) const {
    return FXiRessource->RessourceDeGenreEtIdentifiant(AGenre, AIdentifiant);
}

TRequetesClasses::TRequetesClasses(TXiRessource* AXiRessource, TXiPartition* AXiPartition,
                                   TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                                   TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                                   TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources)
    : FXiRessource(AXiRessource), FXiPartition(AXiPartition), FXiRelationRessourceEleve(AXiRelationRessourceEleve),
      FXiRelationRessourcePartition(AXiRelationRessourcePartition), FXiRelationFamille(AXiRelationFamille),
      FXiRelationRessources(AXiRelationRessources) {}

namespace requetesressources {

// The links of an existing class to its parts of the kinds asked, in index order (TD groups
// before option groups); nothing for what is not a class.
template <class Ajout>
void ParcourirPartiesDeLaClasse(const TXiRelationRessources& ARelations, const TypeRessource* AClasse,
                                uint32_t ANumeroClasse, const TypeGenresRessource& AGenres, const Ajout& AAjouter) {
    if (!AClasse || AClasse->Genre != TypeGenreRessource::Classe)
        return;
    for (uint32_t numero : ARelations.RelationsDeConteneur(TypeGenreRessource::Classe, ANumeroClasse)) {
        const TypeRelationRessources* relation = ARelations.Donnees(numero);
        if (relation && AGenres.Contient(relation->GenreRessource2))
            AAjouter(numero, *relation);
    }
}

} // namespace requetesressources

TCardinalDynArray TRequetesClasses::TDEtOptionsDeLaClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal parties;
    requetesressources::ParcourirPartiesDeLaClasse(
        *FXiRelationRessources, FXiRessource->Donnees(AClasse), AClasse, {TypeGenreRessource::TD, TypeGenreRessource::Option},
        [&](uint32_t, const TypeRelationRessources& ARelation) { parties.Add(ARelation.NumeroRessource2); });
    return parties.Items();
}

TCardinalDynArray TRequetesClasses::TDDeLaClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal parties;
    requetesressources::ParcourirPartiesDeLaClasse(
        *FXiRelationRessources, FXiRessource->Donnees(AClasse), AClasse, {TypeGenreRessource::TD},
        [&](uint32_t, const TypeRelationRessources& ARelation) { parties.Add(ARelation.NumeroRessource2); });
    return parties.Items();
}

TCardinalDynArray TRequetesClasses::OptionsDeLaClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal parties;
    requetesressources::ParcourirPartiesDeLaClasse(
        *FXiRelationRessources, FXiRessource->Donnees(AClasse), AClasse, {TypeGenreRessource::Option},
        [&](uint32_t, const TypeRelationRessources& ARelation) { parties.Add(ARelation.NumeroRessource2); });
    return parties.Items();
}

TCardinalDynArray TRequetesClasses::RelationsTDEtOptionsDeLaClasse(uint32_t AClasse) const {
    TypeEnsembleCardinal relations;
    requetesressources::ParcourirPartiesDeLaClasse(
        *FXiRelationRessources, &FXiRessource->ArticleExistant(AClasse), AClasse,
        {TypeGenreRessource::TD, TypeGenreRessource::Option},
        [&](uint32_t ANumero, const TypeRelationRessources&) { relations.Add(ANumero); });
    return relations.Items();
}

TCardinalDynArray TRequetesClasses::AutresPartiesDeLaPartition(uint32_t APartie) const {
    const uint32_t partition = FXiRelationRessourcePartition->PartitionDeRessource(APartie);
    if (!partition)
        return {};
    TypeEnsembleCardinal parties;
    parties.Assign(FXiRelationRessourcePartition->RessourcesDePartition(partition).Items());
    parties.Remove(APartie);
    return parties.Items();
}

uint32_t TRequetesClasses::PartitionSansNomDeLaClasse(uint32_t AClasse) const {
    for (uint32_t partition : FXiPartition->PartitionsDeClasse(AClasse)) {
        const TypePartition* article = FXiPartition->Donnees(partition);
        if (article && article->Nom.isEmpty())
            return partition;
    }
    return 0;
}

bool TRequetesClasses::EstComposanteDuGroupe(uint32_t ARessource, uint32_t AGroupe) const {
    const TypeRessource* ressource = FXiRessource->Donnees(ARessource);
    if (!ressource || !FXiRessource->Existe(AGroupe))
        return false;
    return FXiRelationRessources->RelationDeRessources(TypeGenreRessource::Groupe, AGroupe, ressource->Genre,
                                                       ARessource) != 0;
}

bool TRequetesClasses::PartitionAUnePartieNommee(const QString& ANom, uint32_t APartition) const {
    for (uint32_t partie : FXiRelationRessourcePartition->RessourcesDePartition(APartition)) {
        const TypeRessource* ressource = FXiRessource->Donnees(partie);
        if (ressource && ressource->Nom == ANom)
            return true;
    }
    return false;
}

bool TRequetesClasses::MemeCalendrier(const TCardinalDynArray& ARessources) const {
    const TypeRessource* reference = nullptr;
    for (uint32_t numero : ARessources) {
        const TypeRessource* ressource = FXiRessource->Donnees(numero);
        if (!ressource)
            continue;
        if (!reference)
            reference = ressource;
        else if (ressource->NumeroCalendrier != reference->NumeroCalendrier)
            return false;
    }
    return true;
}

bool TRequetesClasses::AuMoinsUneRessourceAvecEleves(const TCardinalDynArray& ARessources) const {
    for (uint32_t ressource : ARessources)
        if (FXiRelationRessourceEleve->ElevesDeRessource(ressource).Count() > 0)
            return true;
    return false;
}

TRequetesProfesseurs::TRequetesProfesseurs(TXiRessource* AXiRessource, TRequetesRessources* ARequetesRessources,
                                           TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                                           TXiQuotitesProfesseur* AXiQuotitesProfesseur,
                                           TXiAuthentifiant* AXiAuthentifiant, TXiStatutProfesseur* AXiStatutProfesseur,
                                           TXiRelationCoutProfesseur* AXiRelationCoutProfesseur,
                                           TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
                                           TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome,
                                           TXiRelationCours* AXiRelationCours, TXiMatiere* AXiMatiere,
                                           TXiCours* AXiCours)
    : FXiRessource(AXiRessource), FRequetesRessources(ARequetesRessources),
      FXiAutorisationProfesseur(AXiAutorisationProfesseur), FXiQuotitesProfesseur(AXiQuotitesProfesseur),
      FXiAuthentifiant(AXiAuthentifiant), FXiStatutProfesseur(AXiStatutProfesseur),
      FXiRelationCoutProfesseur(AXiRelationCoutProfesseur), FXiRelationRessourceMatiere(AXiRelationRessourceMatiere),
      FXiRelationProfesseurDiplome(AXiRelationProfesseurDiplome), FXiRelationCours(AXiRelationCours),
      FXiMatiere(AXiMatiere), FXiCours(AXiCours) {}

TRequetesRessourcesCours::TRequetesRessourcesCours(TXiRessource* AXiRessource, TParametresTemps* AParametresTemps,
                                                   TRequetesSalles* ARequetesSalles, TRequetesClasses* ARequetesClasses,
                                                   TRequetesProfesseurs* ARequetesProfesseurs,
                                                   TRequetesRessources* ARequetesRessources,
                                                   TRequetesCours* ARequetesCours, TXiCoutHoraire* AXiCoutHoraire,
                                                   TXiRelationRessources* AXiRelationRessources,
                                                   TXiRelationCours* AXiRelationCours, TXiCours* AXiCours)
    : FXiRessource(AXiRessource), FParametresTemps(AParametresTemps), FRequetesSalles(ARequetesSalles),
      FRequetesClasses(ARequetesClasses), FRequetesProfesseurs(ARequetesProfesseurs),
      FRequetesRessources(ARequetesRessources), FRequetesCours(ARequetesCours), FXiCoutHoraire(AXiCoutHoraire),
      FXiRelationRessources(AXiRelationRessources), FXiRelationCours(AXiRelationCours), FXiCours(AXiCours) {}

TRequetesRessourcesEleves::TRequetesRessourcesEleves(TXiRessource* AXiRessource, TRequetesEleves* ARequetesEleves,
                                                     TRequetesRessources* ARequetesRessources, TXiEleve* AXiEleve)
    : FXiRessource(AXiRessource), FRequetesEleves(ARequetesEleves), FRequetesRessources(ARequetesRessources),
      FXiEleve(AXiEleve) {}

TRequetesLiensPartie::TRequetesLiensPartie(TXiLiensPartie* AXiLiensPartie, TRequetesEleves* ARequetesEleves,
                                           TRequetesRessources* ARequetesRessources, TParametresTemps* AParametresTemps,
                                           TParametresConfiguration* AParametresConfiguration,
                                           TXiRessource* AXiRessource)
    : FXiLiensPartie(AXiLiensPartie), FRequetesEleves(ARequetesEleves), FRequetesRessources(ARequetesRessources),
      FParametresTemps(AParametresTemps), FParametresConfiguration(AParametresConfiguration),
      FXiRessource(AXiRessource) {}

TypeDomaine TRequetesLiensPartie::SemainesDuLien(const TIntervalDatetimeDynArray& AIntervalles, TypeJourZV AJour1,
                                                 TypeJourZV AJour2) const {
    const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
    const auto dansUnIntervalle = [&](TDateTime ADate) {
        return std::any_of(AIntervalles.cbegin(), AIntervalles.cend(), [&](const TypeIntervalDateTime& AIntervalle) {
            return AIntervalle.DateDebut <= ADate && ADate <= AIntervalle.DateFin;
        });
    };
    TypeDomaine semaines;
    for (int semaine = 1; semaine <= 52; ++semaine)
        if (dansUnIntervalle(TJourZV::DateDuJourZVEtDeLaSemaineNumero(premiereDate, AJour1, semaine)) &&
            dansUnIntervalle(TJourZV::DateDuJourZVEtDeLaSemaineNumero(premiereDate, AJour2, semaine)))
            semaines.AjouterSemaine(uint32_t(semaine));
    return semaines;
}

bool TRequetesLiensPartie::LienEntreClassesDifferentes(uint32_t ALien) const {
    const TypeLiensPartie& lien = FXiLiensPartie->ArticleExistant(ALien);
    return FRequetesRessources->RessourceMere(lien.NumeroRessource1) !=
           FRequetesRessources->RessourceMere(lien.NumeroRessource2);
}

TCardinalDynArray TRequetesProfesseurs::RessourcesDeGenreDuProfesseur(uint32_t AProfesseur, TypeGenreRessource AGenre,
                                                                      bool AAvecClassesRattachees) const {
    TypeEnsembleCardinal ressources;
    if (AAvecClassesRattachees) {
        TCardinalDynArray relations;
        FXiRelationProfesseurDiplome->ListeNumeros(relations);
        for (uint32_t numero : relations) {
            const TypeRelationProfesseurDiplome* relation = FXiRelationProfesseurDiplome->Donnees(numero);
            const TypeRessource* classe = relation && relation->NumeroProfesseur == AProfesseur
                                              ? FXiRessource->Donnees(relation->NumeroDiplome)
                                              : nullptr;
            if (classe && classe->Genre == AGenre)
                ressources.Add(relation->NumeroDiplome);
        }
    }
    TypeEnsembleCardinal cours;
    for (uint32_t numero : FXiRelationCours->RelationsDeRessource(AProfesseur))
        if (const TypeRelationCours* relation = FXiRelationCours->Donnees(numero))
            cours.Add(relation->NumeroCours);
    for (uint32_t numeroCours : cours.Items()) {
        if (!FXiCours->Existe(numeroCours))
            continue;
        for (uint32_t numero : FXiRelationCours->RelationsDeCoursParGenre(numeroCours, AGenre).Items())
            if (const TypeRelationCours* relation = FXiRelationCours->Donnees(numero))
                ressources.Add(relation->NumeroRessource);
    }
    return ressources.Items();
}

TCardinalDynArray TRequetesProfesseurs::ClassesEtPartiesDuProfesseur(uint32_t AProfesseur,
                                                                     bool AAvecClassesRattachees) const {
    TypeEnsembleCardinal ressources;
    for (TypeGenreRessource genre : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
        ressources.Add(RessourcesDeGenreDuProfesseur(AProfesseur, genre, AAvecClassesRattachees));
    return ressources.Items();
}

uint32_t TRequetesProfesseurs::CoutHoraireProfesseurPourPromotion(uint32_t AProfesseur, uint32_t APromotion) const {
    const TypeRessource* professeur = FXiRessource->Donnees(AProfesseur);
    if (!professeur)
        return 0;
    if (const TypeRelationCoutProfesseur* cout =
            FXiRelationCoutProfesseur->Donnees(FXiRelationCoutProfesseur->RelationDeProfesseurEtPromotion(AProfesseur, APromotion)))
        return cout->NumeroCout;
    return professeur->CoutHoraire;
}

uint32_t TRequetesProfesseurs::AuthentifiantNetDuProfesseur(uint32_t AProfesseur) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(AProfesseur, TypeGenreAuthentifiant::GAut_Net,
                                                     TypeGenreConnexion::GConnex_Professeur);
}

uint32_t TRequetesProfesseurs::AuthentifiantCASDuProfesseur(uint32_t AProfesseur) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(AProfesseur, TypeGenreAuthentifiant::GAut_CAS,
                                                     TypeGenreConnexion::GConnex_Professeur);
}

uint32_t TRequetesProfesseurs::ProfesseurDeLoginCAS(const QString& ALogin) const {
    TypeLoginChiffre login;
    login.SetLoginEnClair(ALogin);
    const TypeAuthentifiant* authentifiant = FXiAuthentifiant->Donnees(FXiAuthentifiant->AuthentifiantDeLogin(
        login, TypeGenreAuthentifiant::GAut_CAS, TypeGenreConnexion::GConnex_Professeur));
    return authentifiant ? authentifiant->NumeroIndividu : 0;
}

QString TRequetesProfesseurs::MotDePasseDuProfesseur(uint32_t AProfesseur) const {
    const TypeAuthentifiant* authentifiant = FXiAuthentifiant->Donnees(AuthentifiantNetDuProfesseur(AProfesseur));
    return authentifiant ? TexteDepuisMotDePasseChiffre(authentifiant->MotDePasse) : QString();
}

uint32_t TRequetesProfesseurs::StatutDuProfesseur(uint32_t AProfesseur) const {
    const TypeRessource* professeur = FXiRessource->Donnees(AProfesseur);
    return professeur ? professeur->NumeroStatut : 0;
}

double TRequetesProfesseurs::RapportStatutProfesseur(uint32_t AProfesseur) const {
    const uint32_t numeroStatut = StatutDuProfesseur(AProfesseur);
    if (numeroStatut == 0)
        return 0;
    const TypeStatutProfesseur& statut = FXiStatutProfesseur->ArticleExistant(numeroStatut);
    if (statut.T1 <= 0)
        return 0;
    return double(statut.Quotite - statut.T1 - statut.T2Forfait - statut.T3) / double(statut.T1);
}

TypeFixedArrayOfValeurHebdomadaire TRequetesProfesseurs::QuotitesHebdomadairesDuProfesseur(uint32_t AProfesseur) const {
    const TypeQuotitesProfesseur* quotites =
        FXiQuotitesProfesseur->Donnees(FXiQuotitesProfesseur->QuotitesDeProfesseur(AProfesseur));
    return quotites ? quotites->Quotites : TypeFixedArrayOfValeurHebdomadaire();
}

uint32_t TRequetesProfesseurs::AutorisationDuProfesseur(uint32_t AProfesseur) const {
    const TypeRessource* professeur = FXiRessource->Donnees(AProfesseur);
    return professeur ? professeur->NumeroAutorisation : 0;
}

TypeModeAutorisationProfesseur TRequetesProfesseurs::ModeAutorisationDuProfesseur(uint32_t AProfesseur) const {
    const TypeAutorisationProfesseur* profil =
        FXiAutorisationProfesseur->Donnees(AutorisationDuProfesseur(AProfesseur));
    return profil ? profil->Autorisations : TypeModeAutorisationProfesseur{};
}

} // namespace zv
