#include "queries/links/cacheoccupationressources.h"

#include "foundation/domains/methodesdomaine.h"
#include "foundation/invocation/gestionnaireinvocateursmultiples.h"
#include "foundation/process/progression.h"
#include "foundation/text/chaineressource.h"
#include "foundation/types/methodesmathematique.h"
#include "model/base/basexizv.h"
#include "model/base/netbasezv.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/families/familles.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/links/disponibilites.h"
#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/subjects/matieres.h"
#include "queries/courses/requetescours.h"
#include "queries/links/abonnementstables.h"
#include "queries/links/cacheseancesprofesseur.h"
#include "queries/links/operationtable.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "queries/time/jourferie.h"
#include "queries/time/requetescalendrier.h"
#include "records/database/evenementutilitaire.h"
#include "records/database/gestionnaireinvocateursmultiplescs.h"
#include "records/database/publisherbasexi.h"

#include <cmath>
#include <vector>


namespace zv {

ZV_CHAINE_RESSOURCE(SupCacheOccupationRessources_RS_CalculOccupationEnCours,
                    u"Calcul des taux d'occupation des ressources en cours...");

// ---- TXiCumulFamille

TXiCumulFamille::TXiCumulFamille()
    : FParElementEtRubrique(CreerIndex(true, {QStringLiteral("NumeroElement"), QStringLiteral("NumeroRubrique")})) {}

uint32_t TXiCumulFamille::ChercherLigne(uint32_t AElement, uint32_t ARubrique) const {
    TypeCumulFamille cle;
    cle.NumeroElement = AElement;
    cle.NumeroRubrique = ARubrique;
    return FParElementEtRubrique->ChercherNumero(&cle, 2);
}

TCardinalDynArray TXiCumulFamille::LignesDeElement(uint32_t AElement) const {
    TypeCumulFamille cle;
    cle.NumeroElement = AElement;
    TCardinalDynArray numeros;
    FParElementEtRubrique->ChercherTousNumeros(&cle, 1, numeros);
    return numeros;
}

// ---- TCacheOccupationRessources

namespace cacheoccupation {

bool EstOperationSuivie(TypeOperation AOperation) {
    return AOperation == TypeOperation::cNotifApresCreation || AOperation == TypeOperation::cNotifApresModification ||
           AOperation == TypeOperation::cNotifAvantSuppression;
}

TypeFixedArrayOfValeurHebdomadaire Filtrer(const TypeFixedArrayOfValeurHebdomadaire& AValeurs,
                                           const TypeDomaine& ADomaine) {
    TypeFixedArrayOfValeurHebdomadaire resultat;
    resultat.Ajouter(AValeurs, ADomaine);
    return resultat;
}

TFixedArrayOfValeurMensuelleZV Filtrer(const TFixedArrayOfValeurMensuelle::TypeIntegerParMois& AValeurs,
                                       const TypeDomaineMensuel& AMois) {
    TFixedArrayOfValeurMensuelleZV resultat;
    for (int mois = 1; mois <= 13; ++mois)
        if (AMois.Contient(mois))
            resultat.SetValeurMensuelle(mois, AValeurs[size_t(mois - 1)]);
    return resultat;
}

void Ajouter(TFixedArrayOfValeurMensuelle::TypeIntegerParMois& AValeurs, const TFixedArrayOfValeurMensuelle& AAjout,
             double ACoefficient = 1) {
    for (int mois = 1; mois <= 13; ++mois)
        AValeurs[size_t(mois - 1)] += ACoefficient == 1
                                          ? AAjout.GetValeurMensuelle(mois)
                                          : int32_t(std::lround(AAjout.GetValeurMensuelle(mois) * ACoefficient));
}

} // namespace cacheoccupation

TCacheOccupationRessources::TCacheOccupationRessources(TBaseXiZV* ABaseXiZV, TNetBase* ABaseFichier,
                                                       const TypeDomaine& ADomaineAffichage, bool ACompterJoursFeries,
                                                       bool ACompterCoursNonPlaces, bool ACompterCoursNonPlacables,
                                                       IDebutProgression* AProgression)
    : TImplemente(false), FBaseXi(ABaseXiZV), FProgression(AProgression),
      FXiCumulFamille(std::make_unique<TXiCumulFamille>()), FDomaineAffichage(ADomaineAffichage),
      FCompterJoursFeries(ACompterJoursFeries), FCompterCoursNonPlaces(ACompterCoursNonPlaces),
      FCompterCoursNonPlacables(ACompterCoursNonPlacables) {
    FBaseXi->RetirerObjet<TCacheOccupationRessources>();
    FBaseXi->AjouterObjet(this, true);
    FSuiviLecture = std::make_unique<TSuiviLectureBase>(ABaseFichier, [this] { CalculerTout(); });
    if (FBaseXi->InvocateursMultiples())
        InvocateurNotifCacheOccupationRessources(FBaseXi->InvocateursMultiples())->Ajouter(
            static_cast<INotifCacheOccupationRessources*>(this));
    GererAbonnements(true);
}

TCacheOccupationRessources::~TCacheOccupationRessources() {
    if (FBaseXi->InvocateursMultiples())
        InvocateurNotifCacheOccupationRessources(FBaseXi->InvocateursMultiples())->Enlever(
            static_cast<INotifCacheOccupationRessources*>(this));
    FSuiviLecture.reset();
    GererAbonnements(false);
}

void TCacheOccupationRessources::GererAbonnements(bool AAbonner) {
    TPublisherBaseXi* publisher = FBaseXi->Publisher();
    if (!publisher)
        return;
    GererAbonnementsTables(
        *publisher, AAbonner,
        {{FBaseXi->XiRessource, CallbackNotification<&TCacheOccupationRessources::SurRessources>(this)},
         {FBaseXi->XiCours, CallbackNotification<&TCacheOccupationRessources::SurCours>(this)},
         {FBaseXi->XiDisponibiliteRessource,
          CallbackNotification<&TCacheOccupationRessources::SurDisponibilites>(this)},
         {FBaseXi->XiRelationFamille, CallbackNotification<&TCacheOccupationRessources::SurRelationsFamille>(this)},
         {FBaseXi->XiJourFerie, CallbackNotification<&TCacheOccupationRessources::SurToutesRessources>(this)},
         {FBaseXi->XiRelationCours, CallbackNotification<&TCacheOccupationRessources::SurRelationsCours>(this)},
         {FBaseXi->XiPonderation, CallbackNotification<&TCacheOccupationRessources::SurModificationTout>(this)},
         {FBaseXi->XiMatiere, CallbackNotification<&TCacheOccupationRessources::SurModificationTout>(this)}},
        TypeTableAbsente::Ignoree);
    using E = TypeEvemementParametreUtilisateur;
    const auto preference = [&](E AParametre, const TypeCallbackNotification& ACallback) {
        const QStringList chemin = TEvenementUtilitaire::EvenementParametreUtilisateur(AParametre, TypeOperation::cNotifGenerique);
        if (AAbonner)
            publisher->Abonner(ACallback, chemin);
        else
            publisher->Desabonner(ACallback, chemin);
    };
    preference(E::cDomaineAffichage, CallbackNotification<&TCacheOccupationRessources::SurDomaineAffichage>(this));
    preference(E::cOccupationCompterJoursFeries,
               CallbackNotification<&TCacheOccupationRessources::SurCompterJoursFeries>(this));
    preference(E::cOccupationCompterCoursNonPlaces,
               CallbackNotification<&TCacheOccupationRessources::SurCompterCoursNonPlaces>(this));
    preference(E::cOccupationCompterCoursNonPlacables,
               CallbackNotification<&TCacheOccupationRessources::SurCompterCoursNonPlacables>(this));
}

// ---- Events

void TCacheOccupationRessources::SurRessources(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    switch (OperationEtNumeroTable(*FBaseXi->XiRessource, AEvenement, AArg, numero)) {
    case TypeOperation::cNotifAvantSuppression:
        if (!FBaseXi->EstEnSimulation())
            FOccupations.remove(numero);
        break;
    case TypeOperation::cNotifApresCreation:
    case TypeOperation::cNotifApresModification:
        InvaliderRessources({numero});
        break;
    case TypeOperation::cNotifAvantSuppressionBatch:
        FOccupations.clear();
        break;
    default:
        break;
    }
}

void TCacheOccupationRessources::SurCours(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXi->XiCours, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifAvantSuppressionBatch) {
        InvaliderTout();
        return;
    }
    if (!cacheoccupation::EstOperationSuivie(operation) || !numero || FBaseXi->EstEnSimulation())
        return;
    InvaliderRessources(FBaseXi->RequetesCours->RessourcesDuCours(numero, TypeDomaine::Complet(), cTousGenresRessource));
}

void TCacheOccupationRessources::SurDisponibilites(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXi->XiDisponibiliteRessource, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifAvantSuppressionBatch) {
        InvaliderTout();
        return;
    }
    if (!cacheoccupation::EstOperationSuivie(operation))
        return;
    if (const TypeDisponibiliteRessource* disponibilite = FBaseXi->XiDisponibiliteRessource->Donnees(numero))
        InvaliderRessources({disponibilite->NumeroRessource});
}

void TCacheOccupationRessources::SurRelationsFamille(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXi->XiRelationFamille, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifAvantSuppressionBatch && CFAActif())
        InvaliderTout();
    else if (cacheoccupation::EstOperationSuivie(operation))
        InvaliderSelonRelationFamille(numero);
}

void TCacheOccupationRessources::SurRelationsCours(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXi->XiRelationCours, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifAvantSuppressionBatch) {
        InvaliderTout();
        return;
    }
    if (!cacheoccupation::EstOperationSuivie(operation))
        return;
    if (const TypeRelationCours* relation = FBaseXi->XiRelationCours->Donnees(numero))
        InvaliderRessources({relation->NumeroRessource});
}

void TCacheOccupationRessources::SurToutesRessources(TPublisher*, std::span<const QString> AEvenement, void*) {
    uint32_t numero = 0;
    const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
    if (cacheoccupation::EstOperationSuivie(operation) || operation == TypeOperation::cNotifAvantSuppressionBatch)
        InvaliderTout();
}

void TCacheOccupationRessources::SurModificationTout(TPublisher*, std::span<const QString> AEvenement, void*) {
    uint32_t numero = 0;
    if (TPublisherStd::OpEtArticle(AEvenement, numero) == TypeOperation::cNotifApresModification)
        InvaliderTout();
}

void TCacheOccupationRessources::SurDomaineAffichage(TPublisher*, std::span<const QString>, void* AArg) {
    if (!AArg)
        return;
    FDomaineAffichage = *static_cast<const TypeDomaine*>(AArg);
    InvaliderTout();
}

void TCacheOccupationRessources::SurCompterJoursFeries(TPublisher*, std::span<const QString>, void* AArg) {
    if (!AArg)
        return;
    FCompterJoursFeries = *static_cast<const bool*>(AArg);
    InvaliderTout();
}

void TCacheOccupationRessources::SurCompterCoursNonPlaces(TPublisher*, std::span<const QString>, void* AArg) {
    if (!AArg)
        return;
    FCompterCoursNonPlaces = *static_cast<const bool*>(AArg);
    InvaliderTout();
}

void TCacheOccupationRessources::SurCompterCoursNonPlacables(TPublisher*, std::span<const QString>, void* AArg) {
    if (!AArg)
        return;
    FCompterCoursNonPlacables = *static_cast<const bool*>(AArg);
    InvaliderTout();
}

// ---- Invalidation

void TCacheOccupationRessources::InvaliderRessources(const TCardinalDynArray& ARessources) {
    for (uint32_t ressource : ARessources) {
        FOccupations.remove(ressource);
        // A room's courses count in its room group's too.
        if (FBaseXi->XiRessource->GenreDeRessource(ressource) == TypeGenreRessource::Salle)
            if (const uint32_t mere = FBaseXi->RequetesRessources->RessourceMere(ressource))
                FOccupations.remove(mere);
    }
}

void TCacheOccupationRessources::InvaliderTout() {
    TCardinalDynArray ressources;
    FBaseXi->XiRessource->ListeNumeros(ressources);
    InvaliderRessources(ressources);
}

bool TCacheOccupationRessources::CFAActif() const {
    return FBaseXi->ParametresConfiguration && FBaseXi->ParametresConfiguration->GetCFAActive();
}

void TCacheOccupationRessources::InvaliderSelonRelationFamille(uint32_t ARelationFamille) {
    const TypeRelationFamille* relation = FBaseXi->XiRelationFamille->Donnees(ARelationFamille);
    if (!relation || !CFAActif() || relation->NumeroFamille == 0 ||
        relation->NumeroFamille != FBaseXi->XiFamille->FamilleCFA())
        return;
    const uint32_t matiere = relation->NumeroElement;
    TCardinalDynArray cours;
    FBaseXi->XiCours->ListeNumeros(cours);
    for (uint32_t numero : cours)
        if (FBaseXi->RequetesCours->CoursEstDeMatiere(numero, matiere))
            InvaliderRessources(FBaseXi->RequetesCours->RessourcesDuCoursToutesSemaines(numero));
}

// ---- Computation

void TCacheOccupationRessources::EcrireOccupation(uint32_t ARessource, const TypeOccupationRessource& AOccupation) {
    FOccupations.insert(ARessource, AOccupation);
}

void TCacheOccupationRessources::CalculerOccupationRessource(uint32_t ARessource) {
    const TypeRessource* ressource = FBaseXi->XiRessource->Donnees(ARessource);
    if (!ressource)
        return;
    TCumulateurs cumuls;
    if (FBaseXi->RequetesSalles->EstGroupeDeSalles(ARessource)) {
        TypeEnsembleCardinal membres;
        membres.Add(ARessource);
        membres.Add(FBaseXi->RequetesSalles->SallesDuGroupe(ARessource));
        const TypeEnsemblesParSemaine disponibilites =
            FBaseXi->RequetesDisponibilite->PlacesDeDisponibiliteParSemaine(ARessource);
        for (uint32_t membre : membres) {
            TCumulateurs duMembre;
            const TypeEnsemblesParSemaine aucune{};
            for (uint32_t relation : FBaseXi->XiRelationCours->RelationsDeRessource(membre))
                CumulerRelationCours(relation, membre == ARessource ? aucune : disponibilites, duMembre);
            cumuls.Annee += duMembre.Annee;
            cumuls.Affichage += duMembre.Affichage;
            cumuls.Pondere += duMembre.Pondere;
            cumuls.AnneeArrondie = cumuls.AnneeArrondie || duMembre.AnneeArrondie;
            cumuls.AffichageArrondie = cumuls.AffichageArrondie || duMembre.AffichageArrondie;
        }
    } else {
        if (ressource->Genre == TypeGenreRessource::Professeur)
            RemettreAZeroCumulsDeProfesseur(ARessource);
        const TypeEnsemblesParSemaine aucune{};
        for (uint32_t relation : FBaseXi->XiRelationCours->RelationsDeRessource(ARessource))
            CumulerRelationCours(relation, aucune, cumuls);
    }
    EcrireOccupation(ARessource, Occupation(cumuls));
}

TypeOccupationRessource TCacheOccupationRessources::Occupation(const TCumulateurs& ACumuls) {
    TypeOccupationRessource occupation;
    occupation.TauxOccupation1 = ACumuls.Annee;
    occupation.TauxOccupation2 = ACumuls.Affichage;
    occupation.Occupation1Arrondie = ACumuls.AnneeArrondie;
    occupation.Occupation2Arrondie = ACumuls.AffichageArrondie;
    occupation.OccupationPondere1 = ACumuls.Pondere;
    return occupation;
}

void TCacheOccupationRessources::CumulerRelationCours(uint32_t ARelation, const TypeEnsemblesParSemaine& APlacesExclues,
                                                      TCumulateurs& ACumuls) {
    const TypeRelationCours* relation = FBaseXi->XiRelationCours->Donnees(ARelation);
    const TypeCours* cours = relation ? FBaseXi->XiCours->Donnees(relation->NumeroCours) : nullptr;
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere || cours->Persistance != TypePersistance::epBase)
        return;
    const uint32_t numeroCours = relation->NumeroCours;
    const uint32_t numeroRessource = relation->NumeroRessource;
    const TypeDomaine semaines = relation->DomaineRelation * cours->DomaineCours;
    const TRequetesCours& requetes = *FBaseXi->RequetesCours;
    bool affichageArrondi = false, anneeArrondie = false;
    const int32_t p = requetes.DureeHorsPlacesExcluesEnMinutes(numeroCours, semaines * FDomaineAffichage,
                                                               FCompterCoursNonPlaces, FCompterCoursNonPlacables,
                                                               FCompterJoursFeries, affichageArrondi, APlacesExclues);
    const int32_t a = requetes.DureeHorsPlacesExcluesEnMinutes(numeroCours, semaines, FCompterCoursNonPlaces,
                                                               FCompterCoursNonPlacables, FCompterJoursFeries,
                                                               anneeArrondie, APlacesExclues);
    ACumuls.Affichage += p;
    ACumuls.Annee += a;
    ACumuls.AffichageArrondie = ACumuls.AffichageArrondie || affichageArrondi;
    ACumuls.AnneeArrondie = ACumuls.AnneeArrondie || anneeArrondie;
    if (FBaseXi->XiRessource->GenreDeRessource(numeroRessource) != TypeGenreRessource::Professeur ||
        !FBaseXi->XiRessource->Existe(numeroRessource))
        return;
    TCacheSeancesProfesseur* seances = CacheSeancesProfesseurDeBase(FBaseXi);
    if (!seances)
        return;
    const int32_t pp = seances->ValeurPonderee(numeroCours, numeroRessource, p, FDomaineAffichage);
    const int32_t pa = seances->ValeurPonderee(numeroCours, numeroRessource, a, TypeDomaine::Complet());
    ACumuls.Pondere += pa;
    // The cumuls are only written while the base runs an apprentice centre.
    if (CFAActif() && FBaseXi->XiMatiere->Existe(cours->NumeroMatiere)) {
        const uint32_t matiere = cours->NumeroMatiere;
        CumulerFamilleCFA(numeroRessource, matiere, p, pp, a, pa,
                          CalculerCumulsDuCours(numeroCours, numeroRessource, semaines));
    }
}

bool TCacheOccupationRessources::LireOccupation(uint32_t ARessource, TypeOccupationRessource& AOccupation) {
    if (!FOccupations.contains(ARessource))
        CalculerOccupationRessource(ARessource);
    const auto it = FOccupations.constFind(ARessource);
    if (it == FOccupations.constEnd()) {
        AOccupation.Init();
        return false;
    }
    AOccupation = *it;
    return true;
}

int32_t TCacheOccupationRessources::TauxOccupation1DeRessource(uint32_t ARessource) {
    TypeOccupationRessource o;
    LireOccupation(ARessource, o);
    return o.TauxOccupation1;
}

int32_t TCacheOccupationRessources::TauxOccupation2DeRessource(uint32_t ARessource) {
    TypeOccupationRessource o;
    LireOccupation(ARessource, o);
    return o.TauxOccupation2;
}

bool TCacheOccupationRessources::Occupation1ArrondieDeRessource(uint32_t ARessource) {
    TypeOccupationRessource o;
    LireOccupation(ARessource, o);
    return o.Occupation1Arrondie;
}

bool TCacheOccupationRessources::Occupation2ArrondieDeRessource(uint32_t ARessource) {
    TypeOccupationRessource o;
    LireOccupation(ARessource, o);
    return o.Occupation2Arrondie;
}

int32_t TCacheOccupationRessources::OccupationPondere1DeRessource(uint32_t ARessource) {
    TypeOccupationRessource o;
    LireOccupation(ARessource, o);
    return o.OccupationPondere1;
}

void TCacheOccupationRessources::CalculerTout() {
    Ref<IProgression> progression;
    if (FProgression)
        progression = FProgression->DebuterProgression(SupCacheOccupationRessources_RS_CalculOccupationEnCours.Texte(), 0);
    TCardinalDynArray ressources;
    FBaseXi->XiRessource->ListeNumeros(ressources);
    std::sort(ressources.begin(), ressources.end());
    if (ressources.isEmpty())
        return;
    // Every resource but the room groups in one walk over the course relations in table order,
    // which reads the courses about in the order they were made rather than jumping from one to
    // another resource by resource; the sums are those of the resources computed one by one.
    std::vector<std::unique_ptr<TCumulateurs>> cumuls(size_t(ressources.last()) + 1);
    for (uint32_t ressource : ressources) {
        const TypeRessource* donnees = FBaseXi->XiRessource->Donnees(ressource);
        if (!donnees || FOccupations.contains(ressource) || FBaseXi->RequetesSalles->EstGroupeDeSalles(ressource))
            continue;
        if (donnees->Genre == TypeGenreRessource::Professeur)
            RemettreAZeroCumulsDeProfesseur(ressource);
        cumuls[ressource] = std::make_unique<TCumulateurs>();
    }
    TCardinalDynArray relations;
    FBaseXi->XiRelationCours->ListeNumeros(relations);
    const TypeEnsemblesParSemaine aucune{};
    for (uint32_t numero : relations) {
        const TypeRelationCours* relation = FBaseXi->XiRelationCours->Donnees(numero);
        if (relation && relation->NumeroRessource < cumuls.size())
            if (TCumulateurs* cumul = cumuls[relation->NumeroRessource].get())
                CumulerRelationCours(numero, aucune, *cumul);
    }
    for (uint32_t ressource : ressources)
        if (const TCumulateurs* cumul = cumuls[ressource].get())
            EcrireOccupation(ressource, Occupation(*cumul));
    // The room groups, each with its rooms and what its availabilities leave out.
    TypeOccupationRessource occupation;
    for (uint32_t ressource : ressources)
        LireOccupation(ressource, occupation);
}

// ---- Family cumuls

int32_t TCacheOccupationRessources::PondererT2(uint32_t ACours, int32_t AValeur) const {
    const TypeCours* cours = FBaseXi->XiCours->Donnees(ACours);
    const TypePonderation* t2 = cours ? FBaseXi->XiPonderation->Donnees(cours->NumeroPonderationT2) : nullptr;
    // A course without a T2 weighting is not weighted; a weighting of denominator 0 weighs 0.
    if (!t2)
        return AValeur;
    return t2->Denominateur == 0 ? 0 : MulDivArrondi(AValeur, t2->Numerateur, t2->Denominateur);
}

TypeCumulsDuCours TCacheOccupationRessources::CalculerCumulsDuCours(uint32_t ACours, uint32_t AProfesseur,
                                                                    TypeDomaine AFiltre) {
    TypeCumulsDuCours resultat;
    const TypeCours* donnees = FBaseXi->XiCours->Donnees(ACours);
    const int32_t placesParHeure = FBaseXi->ParametresTemps->PlacesParHeure();
    TCacheSeancesProfesseur* seances = CacheSeancesProfesseurDeBase(FBaseXi);
    if (!donnees || placesParHeure <= 0)
        return resultat;
    const TypeCours cours = *donnees;
    const TDateTime premiereDate = FBaseXi->ParametresTemps->GetPremiereDate();
    const bool place = cours.Place < FBaseXi->ParametresTemps->GetNombrePlaces();
    const int32_t s = cours.Duree * 60 / placesParHeure;
    int32_t m = s, r = 0;
    TypeJourZV jour = TypeJourZV::ZV_Lundi;
    if (place) {
        AFiltre.Intersecter(cours.DomaineCours);
        jour = FBaseXi->RequetesParametresTemps->JourDePlace(cours.Place);
        if (!FCompterJoursFeries)
            AFiltre.EnleverDomaine(DomaineFerieDuJour(*FBaseXi, jour, AFiltre, premiereDate));
    } else if (cours.CoursMobile) {
        AFiltre.Intersecter(cours.DomainePotentiel);
        const int32_t n = cours.DomainePotentiel.NombreSemaines();
        if (n > 0) {
            m = s * cours.NombreSemaines / n;
            r = s * cours.NombreSemaines % n;
        }
    } else
        AFiltre.Intersecter(cours.DomaineCours);
    const auto ponderer = [&](int32_t AValeur, const TypeDomaine& ADomaine) {
        return seances ? seances->ValeurPonderee(ACours, AProfesseur, AValeur, ADomaine) : AValeur;
    };
    // The first r weeks carry the minute the even spread leaves over.
    const TypeDomaine premieres = TMethodesDomaine::PremieresSemaines(AFiltre, r);
    TypeCumulsDuCours enPlus;
    if (!premieres.EstVide()) {
        const int32_t v = ponderer(m + 1, AFiltre);
        const int32_t w = PondererT2(ACours, v);
        enPlus.Hebdomadaire.Remplir(v, premieres);
        enPlus.Mensuel.RemplirZV(v, premieres, premiereDate, jour, !place);
        enPlus.HebdomadaireT2.Remplir(w, premieres);
        enPlus.MensuelT2.RemplirZV(w, premieres, premiereDate, jour, !place);
        AFiltre.EnleverDomaine(premieres);
    }
    const int32_t v = ponderer(m, AFiltre);
    const int32_t w = PondererT2(ACours, v);
    resultat.Hebdomadaire.Remplir(v, AFiltre);
    resultat.Mensuel.RemplirZV(v, AFiltre, premiereDate, jour, !place);
    resultat.HebdomadaireT2.Remplir(w, AFiltre);
    resultat.MensuelT2.RemplirZV(w, AFiltre, premiereDate, jour, !place);
    if (!premieres.EstVide()) {
        const TypeDomaineMensuel tous = DomaineMensuelDeMot(cTousLesMois);
        resultat.Hebdomadaire.Ajouter(enPlus.Hebdomadaire, premieres);
        resultat.HebdomadaireT2.Ajouter(enPlus.HebdomadaireT2, premieres);
        resultat.Mensuel.Ajouter(enPlus.Mensuel, tous);
        resultat.MensuelT2.Ajouter(enPlus.MensuelT2, tous);
    }
    return resultat;
}

void TCacheOccupationRessources::RemettreAZeroCumulsDeProfesseur(uint32_t AProfesseur) {
    for (uint32_t numero : FXiCumulFamille->LignesDeElement(AProfesseur)) {
        TypeCumulFamille ligne;
        if (!FXiCumulFamille->Lire(numero, ligne))
            continue;
        ligne.CumulPeriode = ligne.CumulPeriodePondere = ligne.CumulAnnuel = ligne.CumulAnnuelPondere = 0;
        ligne.CumulHebdomadaire.Vider();
        ligne.CumulHebdomadairePondere.Vider();
        ligne.CumulMensuel.fill(0);
        ligne.CumulMensuelPondere.fill(0);
        FXiCumulFamille->Modifier(numero, &ligne);
    }
}

void TCacheOccupationRessources::CumulerFamilleCFA(uint32_t AProfesseur, uint32_t AMatiere, int32_t AP, int32_t APP,
                                                   int32_t AA, int32_t APA, const TypeCumulsDuCours& ACumuls) {
    if (!CFAActif() || !FBaseXi->XiMatiere->Existe(AMatiere))
        return;
    const uint32_t famille = FBaseXi->XiFamille->FamilleCFA();
    if (famille == 0)
        return;
    // The rubric: the first filing of the subject in the centre's family, by sub-family.
    uint32_t rubrique = 0;
    for (uint32_t numero :
         FBaseXi->XiRelationFamille->RelationsDeElementDansFamille(famille, AMatiere, TypeGenreFamilles::GF_Matieres)) {
        const uint32_t sousFamille = FBaseXi->XiRelationFamille->Donnees(numero)->NumeroSousFamille;
        if (sousFamille != 0 && (rubrique == 0 || sousFamille < rubrique))
            rubrique = sousFamille;
    }
    if (rubrique == 0)
        return;
    const TypeDomaine tout = TypeDomaine::Complet();
    TypeCumulFamille ligne;
    const uint32_t numero = FXiCumulFamille->ChercherLigne(AProfesseur, rubrique);
    if (numero)
        FXiCumulFamille->Lire(numero, ligne);
    else {
        ligne.NumeroElement = AProfesseur;
        ligne.NumeroRubrique = rubrique;
    }
    ligne.CumulHebdomadaire.Ajouter(ACumuls.Hebdomadaire, tout);
    ligne.CumulHebdomadairePondere.Ajouter(ACumuls.HebdomadaireT2, tout);
    cacheoccupation::Ajouter(ligne.CumulMensuel, ACumuls.Mensuel);
    cacheoccupation::Ajouter(ligne.CumulMensuelPondere, ACumuls.MensuelT2);
    ligne.CumulPeriode += uint32_t(AP);
    ligne.CumulPeriodePondere += uint32_t(APP);
    ligne.CumulAnnuel += uint32_t(AA);
    ligne.CumulAnnuelPondere += uint32_t(APA);
    if (numero)
        FXiCumulFamille->Modifier(numero, &ligne);
    else
        FXiCumulFamille->Ajouter(ligne);
    if (rubrique == FBaseXi->XiSousFamille->SousFamilleCFAT1())
        CumulerCCCA(AProfesseur, AMatiere, ACumuls.HebdomadaireT2, ACumuls.MensuelT2);
}

void TCacheOccupationRessources::CumulerCCCA(uint32_t AProfesseur, uint32_t AMatiere,
                                             const TypeFixedArrayOfValeurHebdomadaire& AHebdomadaire,
                                             const TFixedArrayOfValeurMensuelleZV& AMensuel) {
    const TypeMatiere* matiere = FBaseXi->XiMatiere->Donnees(AMatiere);
    double coefficient = matiere ? matiere->CoeffCCCA / 10000.0 : 0;
    const uint32_t statut = FBaseXi->RequetesProfesseurs->StatutDuProfesseur(AProfesseur);
    if (statut && FBaseXi->XiStatutProfesseur->Existe(statut))
        coefficient = std::max(coefficient, FBaseXi->RequetesProfesseurs->RapportStatutProfesseur(AProfesseur));
    TypeCumulFamille ligne;
    const uint32_t numero = FXiCumulFamille->ChercherLigne(AProfesseur, 0);
    if (numero)
        FXiCumulFamille->Lire(numero, ligne);
    else
        ligne.NumeroElement = AProfesseur;
    for (size_t i = 0; i < ligne.CumulHebdomadaire.FValeurs.size(); ++i)
        ligne.CumulHebdomadaire.FValeurs[i] += int32_t(std::lround(AHebdomadaire.FValeurs[i] * coefficient));
    cacheoccupation::Ajouter(ligne.CumulMensuel, AMensuel, coefficient);
    if (numero)
        FXiCumulFamille->Modifier(numero, &ligne);
    else
        FXiCumulFamille->Ajouter(ligne);
}

const TypeCumulFamille* TCacheOccupationRessources::LigneCalculee(uint32_t AProfesseur, uint32_t ARubrique) {
    TypeOccupationRessource occupation;
    LireOccupation(AProfesseur, occupation);
    return FXiCumulFamille->Donnees(FXiCumulFamille->ChercherLigne(AProfesseur, ARubrique));
}

TFixedArrayOfValeurMensuelleZV TCacheOccupationRessources::CumulMensuelDeRubrique(uint32_t AProfesseur,
                                                                                 uint32_t ARubrique,
                                                                                 const TypeDomaineMensuel& AMois) {
    const TypeCumulFamille* ligne = LigneCalculee(AProfesseur, ARubrique);
    return ligne ? cacheoccupation::Filtrer(ligne->CumulMensuel, AMois) : TFixedArrayOfValeurMensuelleZV();
}

TFixedArrayOfValeurMensuelleZV TCacheOccupationRessources::CumulMensuelPondereDeRubrique(uint32_t AProfesseur,
                                                                                        uint32_t ARubrique,
                                                                                        const TypeDomaineMensuel& AMois) {
    const TypeCumulFamille* ligne = LigneCalculee(AProfesseur, ARubrique);
    return ligne ? cacheoccupation::Filtrer(ligne->CumulMensuelPondere, AMois) : TFixedArrayOfValeurMensuelleZV();
}

TypeFixedArrayOfValeurHebdomadaire TCacheOccupationRessources::CumulHebdomadaireDeRubrique(uint32_t AProfesseur,
                                                                                          uint32_t ARubrique,
                                                                                          const TypeDomaine& ADomaine) {
    const TypeCumulFamille* ligne = LigneCalculee(AProfesseur, ARubrique);
    return ligne ? cacheoccupation::Filtrer(ligne->CumulHebdomadaire, ADomaine) : TypeFixedArrayOfValeurHebdomadaire();
}

TypeFixedArrayOfValeurHebdomadaire TCacheOccupationRessources::CumulHebdomadairePondereDeRubrique(
    uint32_t AProfesseur, uint32_t ARubrique, const TypeDomaine& ADomaine) {
    const TypeCumulFamille* ligne = LigneCalculee(AProfesseur, ARubrique);
    return ligne ? cacheoccupation::Filtrer(ligne->CumulHebdomadairePondere, ADomaine)
                 : TypeFixedArrayOfValeurHebdomadaire();
}

TypeFixedArrayOfValeurHebdomadaire TCacheOccupationRessources::CumulHebdomadaireCCCA(uint32_t AProfesseur,
                                                                                    const TypeDomaine& ADomaine) {
    return CumulHebdomadaireDeRubrique(AProfesseur, 0, ADomaine);
}

TFixedArrayOfValeurMensuelleZV TCacheOccupationRessources::CumulMensuelCCCA(uint32_t AProfesseur,
                                                                           const TypeDomaineMensuel& AMois) {
    return CumulMensuelDeRubrique(AProfesseur, 0, AMois);
}

TCacheOccupationRessources* CacheOccupationRessourcesDeBase(TBaseXi* ABase) {
    return ABase ? ABase->GetObjet<TCacheOccupationRessources>() : nullptr;
}

Ref<IInvocateurMultipleInterface> InvocateurNotifCacheOccupationRessources(TGestionnaireInvocateursMultiples* AInvocateurs) {
    return AInvocateurs->GetInvocateur<INotifCacheOccupationRessources>();
}

} // namespace zv
