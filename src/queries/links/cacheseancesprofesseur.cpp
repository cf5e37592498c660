#include "queries/links/cacheseancesprofesseur.h"

#include "foundation/types/methodesmathematique.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/statuses/statutsprofesseur.h"
#include "model/subjects/matieres.h"
#include "queries/courses/requetescours.h"
#include "queries/links/abonnementstables.h"
#include "queries/links/operationtable.h"
#include "queries/resources/genresrequetes.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "records/database/publisherbasexi.h"

#include <algorithm>

namespace zv {

// ---- TXiSeanceProfesseur

TXiSeanceProfesseur::TXiSeanceProfesseur()
    : FParProfesseurEtDate(CreerIndex(true, {QStringLiteral("NumeroProfesseur"), QStringLiteral("DateEtHeure")})) {}

uint32_t TXiSeanceProfesseur::AjouterSeance(const TypeSeanceProfesseur& ASeance) {
    if (FParProfesseurEtDate->ChercherNumero(&ASeance, 2) != 0)
        return 0;
    return Ajouter(ASeance);
}

TCardinalDynArray TXiSeanceProfesseur::SeancesDeProfesseur(uint32_t AProfesseur) const {
    TypeSeanceProfesseur cle;
    cle.NumeroProfesseur = AProfesseur;
    TCardinalDynArray numeros;
    FParProfesseurEtDate->ChercherTousNumeros(&cle, 1, numeros);
    std::stable_sort(numeros.begin(), numeros.end(), [this](uint32_t A, uint32_t B) {
        return Donnees(A)->DateEtHeure.Valeur < Donnees(B)->DateEtHeure.Valeur;
    });
    return numeros;
}

bool TXiSeanceProfesseur::ProfesseurAvecSeances(uint32_t AProfesseur) const {
    TypeSeanceProfesseur cle;
    cle.NumeroProfesseur = AProfesseur;
    return FParProfesseurEtDate->ChercherNumero(&cle, 1) != 0;
}

// ---- TCacheSeancesProfesseur

TCacheSeancesProfesseur::TCacheSeancesProfesseur(TBaseXiZV* ABaseXiZV) : FBaseXi(ABaseXiZV) {
    // First, so that a second cache for the base is refused before anything else is done.
    FBaseXi->AjouterObjet(this, true);
    FXiSeanceProfesseur = std::make_unique<TXiSeanceProfesseur>();
    GererAbonnements(true);
}

TCacheSeancesProfesseur::~TCacheSeancesProfesseur() {
    if (FXiSeanceProfesseur)
        GererAbonnements(false);
}

void TCacheSeancesProfesseur::GererAbonnements(bool AAbonner) {
    TPublisherBaseXi* publisher = FBaseXi->Publisher();
    if (!publisher)
        return;
    GererAbonnementsTables(
        *publisher, AAbonner,
        {{FBaseXi->XiCours, CallbackNotification<&TCacheSeancesProfesseur::SurCours>(this)},
         {FBaseXi->XiRelationCours, CallbackNotification<&TCacheSeancesProfesseur::SurRelationsCours>(this)},
         {FBaseXi->XiRessource, CallbackNotification<&TCacheSeancesProfesseur::SurRessources>(this)}});
}

namespace cacheseancesprofesseur {

bool EstOperationSuivie(TypeOperation AOperation) {
    return AOperation == TypeOperation::cNotifApresCreation || AOperation == TypeOperation::cNotifApresModification ||
           AOperation == TypeOperation::cNotifAvantSuppression;
}

} // namespace cacheseancesprofesseur

void TCacheSeancesProfesseur::SurCours(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXi->XiCours, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifAvantSuppressionBatch) {
        FXiSeanceProfesseur->Vider();
        return;
    }
    if (!cacheseancesprofesseur::EstOperationSuivie(operation) || !numero)
        return;
    for (uint32_t professeur :
         FBaseXi->RequetesCours->RessourcesDuCours(numero, TypeDomaine::Complet(), cGenresProfesseurs))
        OublierSeancesProfesseur(professeur);
}

void TCacheSeancesProfesseur::SurRelationsCours(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXi->XiRelationCours, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifAvantSuppressionBatch) {
        FXiSeanceProfesseur->Vider();
        return;
    }
    if (!cacheseancesprofesseur::EstOperationSuivie(operation))
        return;
    if (const TypeRelationCours* relation = FBaseXi->XiRelationCours->Donnees(numero))
        OublierSeancesProfesseur(relation->NumeroRessource);
}

void TCacheSeancesProfesseur::SurRessources(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    uint32_t numero = 0;
    const TypeOperation operation = OperationEtNumeroTable(*FBaseXi->XiRessource, AEvenement, AArg, numero);
    if (operation == TypeOperation::cNotifAvantSuppressionBatch) {
        FXiSeanceProfesseur->Vider();
        return;
    }
    if (cacheseancesprofesseur::EstOperationSuivie(operation) && numero)
        OublierSeancesProfesseur(numero);
}

void TCacheSeancesProfesseur::RemplirSeancesProfesseur(uint32_t AProfesseur) {
    if (FXiSeanceProfesseur->ProfesseurAvecSeances(AProfesseur))
        return;
    const TypeRessource* professeur = FBaseXi->XiRessource->Donnees(AProfesseur);
    if (!professeur || professeur->Genre != TypeGenreRessource::Professeur || professeur->QuotiteService == 0)
        return;
    for (const TypeCardinalDomaine& paire :
         FBaseXi->RequetesCours->CoursEtDomainesDeLaRessource(AProfesseur, cEtatsCoursPlaces)) {
        const TypeCours* cours = FBaseXi->XiCours->Donnees(paire.Numero);
        if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere)
            continue;
        for (int semaine : paire.Domaine.ToDynArray()) {
            TypeSeanceProfesseur seance;
            seance.NumeroProfesseur = AProfesseur;
            seance.DateEtHeure = FBaseXi->RequetesCours->DebutDuCoursDansLaSemaine(paire.Numero, semaine);
            seance.NumeroCours = paire.Numero;
            seance.NumeroSemaine = semaine;
            FXiSeanceProfesseur->AjouterSeance(seance);
        }
    }
}

void TCacheSeancesProfesseur::OublierSeancesProfesseur(uint32_t AProfesseur) {
    for (uint32_t seance : FXiSeanceProfesseur->SeancesDeProfesseur(AProfesseur))
        FXiSeanceProfesseur->Supprimer(seance);
}

TypeRepartitionService TCacheSeancesProfesseur::RepartitionAvantApresService(uint32_t ACours, uint32_t AProfesseur,
                                                                             const TypeDomaine& ADomaine) {
    TypeRepartitionService repartition;
    const TypeCours* cours = FBaseXi->XiCours->Donnees(ACours);
    if (!cours)
        return repartition;
    repartition.PonderationAvant = cours->NumeroPonderationAvantApport;
    repartition.PonderationApres = cours->NumeroPonderationApresApport;
    const TypeDomaine duProfesseur =
        AProfesseur ? FBaseXi->RequetesCours->DomaineRessourceDansCours(ACours, ADomaine, AProfesseur) : TypeDomaine();
    const bool place = EstEtatPlace(cours->Etat);
    TypeDomaine semaines = ADomaine * (place ? cours->DomaineCours : cours->DomainePotentiel);
    if (!duProfesseur.EstVide())
        semaines.Intersecter(duProfesseur);
    const int32_t n = semaines.NombreSemaines();
    const TypeRessource* professeur = AProfesseur ? FBaseXi->XiRessource->Donnees(AProfesseur) : nullptr;
    const int32_t placesParHeure = FBaseXi->ParametresTemps->PlacesParHeure();
    if (!professeur || professeur->Genre != TypeGenreRessource::Professeur || professeur->QuotiteService == 0 ||
        !place || repartition.PonderationAvant == repartition.PonderationApres || placesParHeure <= 0) {
        repartition.SemainesAvant = n;
        return repartition;
    }
    RemplirSeancesProfesseur(AProfesseur);
    // A course the teacher is not in yet is walked with lessons of its own, taken out on every way out.
    struct TSeancesTemporaires {
        TXiSeanceProfesseur& FXi;
        TCardinalDynArray FNumeros;
        ~TSeancesTemporaires() {
            for (uint32_t numero : FNumeros)
                FXi.Supprimer(numero);
        }
    } temporaires{*FXiSeanceProfesseur, {}};
    if (duProfesseur.EstVide())
        for (int semaine : ADomaine.ToDynArray()) {
            TypeSeanceProfesseur seance;
            seance.NumeroProfesseur = AProfesseur;
            seance.DateEtHeure = FBaseXi->RequetesCours->DebutDuCoursDansLaSemaine(ACours, semaine);
            seance.NumeroCours = ACours;
            seance.NumeroSemaine = semaine;
            if (const uint32_t numero = FXiSeanceProfesseur->AjouterSeance(seance))
                temporaires.FNumeros.append(numero);
        }
    TypeDomaine avant;
    int64_t servi = 0;
    for (uint32_t numero : FXiSeanceProfesseur->SeancesDeProfesseur(AProfesseur)) {
        if (servi >= professeur->QuotiteService)
            break;
        const TypeSeanceProfesseur* seance = FXiSeanceProfesseur->Donnees(numero);
        if (seance->NumeroCours == ACours && ADomaine.Contient(uint32_t(seance->NumeroSemaine)))
            avant.AjouterSemaine(uint32_t(seance->NumeroSemaine));
        if (const TypeCours* donne = FBaseXi->XiCours->Donnees(seance->NumeroCours))
            servi += int64_t(donne->Duree) * 60 / placesParHeure;
    }
    repartition.SemainesAvant = avant.NombreSemaines();
    repartition.SemainesApres = n - repartition.SemainesAvant;
    return repartition;
}

int32_t TCacheSeancesProfesseur::ValeurPonderee(uint32_t ACours, uint32_t AProfesseur, int32_t AValeur,
                                                const TypeDomaine& ADomaine) {
    if (AValeur == 0 || ADomaine.EstVide())
        return 0;
    const TypeRepartitionService r = RepartitionAvantApresService(ACours, AProfesseur, ADomaine);
    // Two shares of zero weeks, a missing weighting or one of denominator 0 weigh 0.
    return FBaseXi->XiPonderation->ValeurPonderee(AValeur, r.PonderationAvant, r.SemainesAvant, r.PonderationApres,
                                                  r.SemainesApres);
}

int32_t TCacheSeancesProfesseur::ValeurPondereeDuCours(uint32_t ACours, uint32_t AProfesseur, bool& AApproximatif,
                                                       bool AAvecNonPlaces, bool AAvecNonPlacables,
                                                       bool AAvecJoursFeries, const TypeDomaine& ADomaine) {
    if (!FBaseXi->XiCours->Existe(ACours))
        return 0;
    bool approximatif = false;
    const int32_t secondes = FBaseXi->RequetesCours->DureeDansDomaineEnSecondes(
        ACours, ADomaine, AAvecNonPlaces, AAvecNonPlacables, AAvecJoursFeries, approximatif);
    AApproximatif = AApproximatif || approximatif;
    return ValeurPonderee(ACours, AProfesseur, secondes, ADomaine);
}

double TCacheSeancesProfesseur::ValeurCout(uint32_t ACout, bool& ASansCout, bool& AExiste) const {
    const TypeCoutHoraire* cout = FBaseXi->XiCoutHoraire->Donnees(ACout);
    AExiste = cout != nullptr;
    ASansCout = ASansCout && !AExiste;
    return cout ? cout->Valeur : 0;
}

double TCacheSeancesProfesseur::TauxHoraireDeSemaine(uint32_t ACours, int32_t ASemaine, uint32_t ARessourceExclue,
                                                     uint32_t AProfesseur, bool& ASansCout) const {
    TypeDomaine semaine;
    semaine.AjouterSemaine(uint32_t(ASemaine));
    bool trouve = false;
    double meilleur = 0;
    for (uint32_t promotion : FBaseXi->RequetesCours->RessourcesDuCours(ACours, semaine, cGenresClassesEtParties)) {
        if (promotion == ARessourceExclue)
            continue;
        bool existe = false;
        const double valeur = ValeurCout(
            FBaseXi->RequetesProfesseurs->CoutHoraireProfesseurPourPromotion(AProfesseur, promotion), ASansCout, existe);
        if (existe && (!trouve || valeur > meilleur)) {
            meilleur = valeur;
            trouve = true;
        }
    }
    if (trouve)
        return meilleur;
    const TypeRessource* professeur = FBaseXi->XiRessource->Donnees(AProfesseur);
    bool existe = false;
    return ValeurCout(professeur ? professeur->CoutHoraire : 0, ASansCout, existe);
}

double TCacheSeancesProfesseur::CoutProfesseurDansCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                        bool& AApproximatif, bool AAvecNonPlaces,
                                                        bool AAvecNonPlacables, bool AAvecJoursFeries,
                                                        bool& ASansCout, uint32_t ARessourceExclue,
                                                        uint32_t AProfesseur) {
    TypeDomaine semaines;
    const TCardinalDynArray relations = FBaseXi->XiRelationCours->RelationsDeCoursEtRessource(ACours, AProfesseur);
    if (relations.size() == 1)
        if (const TypeRelationCours* relation = FBaseXi->XiRelationCours->Donnees(relations.first()))
            semaines = relation->DomaineRelation * ADomaine;
    semaines.Intersecter(ADomaine * FBaseXi->XiCours->DomaineDuCours(ACours));
    const int32_t n = semaines.NombreSemaines();
    if (n == 0)
        return 0;
    const int32_t secondes = ValeurPondereeDuCours(ACours, AProfesseur, AApproximatif, AAvecNonPlaces,
                                                   AAvecNonPlacables, AAvecJoursFeries, semaines);
    double cout = 0;
    for (int semaine : semaines.ToDynArray())
        cout += secondes / 3600.0 / n * TauxHoraireDeSemaine(ACours, semaine, ARessourceExclue, AProfesseur, ASansCout);
    return cout;
}

double TCacheSeancesProfesseur::CoutDuCoursPourProfesseur(uint32_t ACours, const TypeDomaine& ADomaine,
                                                          bool& AApproximatif, bool AAvecNonPlaces,
                                                          bool AAvecNonPlacables, bool AAvecJoursFeries,
                                                          bool& ASansCout, uint32_t AProfesseur) {
    const int32_t n = ADomaine.NombreSemaines();
    if (n == 0)
        return 0;
    const int32_t secondes = ValeurPondereeDuCours(ACours, AProfesseur, AApproximatif, AAvecNonPlaces,
                                                   AAvecNonPlacables, AAvecJoursFeries, ADomaine);
    double cout = 0;
    for (int semaine : ADomaine.ToDynArray())
        cout += secondes / 3600.0 / n * TauxHoraireDeSemaine(ACours, semaine, 0, AProfesseur, ASansCout);
    return cout;
}

double TCacheSeancesProfesseur::CoutDesCoursDuProfesseur(uint32_t AProfesseur, const TypeDomaine& ADomaine,
                                                         bool& AApproximatif, bool AAvecNonPlaces,
                                                         bool AAvecNonPlacables, bool AAvecJoursFeries) {
    AApproximatif = false;
    double cout = 0;
    for (uint32_t cours : FBaseXi->RequetesCours->CoursDeLaRessourceDansDomaine(AProfesseur, ADomaine, cTousEtatsCours)) {
        if (FBaseXi->XiCours->EstCoursPere(cours))
            continue;
        bool sansCout = false;
        cout += CoutProfesseurDansCours(cours, ADomaine, AApproximatif, AAvecNonPlaces, AAvecNonPlacables,
                                        AAvecJoursFeries, sansCout, 0, AProfesseur);
    }
    return cout;
}

double TCacheSeancesProfesseur::CoutDesCoursDeRessource(uint32_t ARessource, const TypeDomaine& ADomaine,
                                                        bool& AApproximatif, bool AAvecNonPlaces,
                                                        bool AAvecNonPlacables, bool AAvecJoursFeries) {
    AApproximatif = false;
    double cout = 0;
    TRequetesCours& requetes = *FBaseXi->RequetesCours;
    for (uint32_t cours : requetes.CoursDeLaRessourceDansDomaine(ARessource, ADomaine, cTousEtatsCours)) {
        if (FBaseXi->XiCours->EstCoursPere(cours))
            continue;
        const TypeDomaine semaines = requetes.DomaineRessourceDansCours(cours, ADomaine, ARessource);
        for (uint32_t salle : requetes.RessourcesDuCours(cours, semaines, GenreSeul(TypeGenreRessource::Salle))) {
            bool exclu = false;
            bool sansCout = false;
            cout += FBaseXi->RequetesRessourcesCours->CoutRessourceDansCours(
                cours, semaines, exclu, AAvecNonPlaces, AAvecNonPlacables, AAvecJoursFeries, sansCout, salle);
            AApproximatif = AApproximatif || exclu;
        }
        for (uint32_t professeur : requetes.RessourcesDuCours(cours, semaines, cGenresProfesseurs)) {
            bool sansCout = false;
            cout += CoutProfesseurDansCours(cours, semaines, AApproximatif, AAvecNonPlaces, AAvecNonPlacables,
                                            AAvecJoursFeries, sansCout, 0, professeur);
        }
    }
    return cout;
}

double TCacheSeancesProfesseur::CoutDuCoursPourGroupe(uint32_t ACours, const TypeDomaine& ADomaine,
                                                      bool& AApproximatif, bool AAvecNonPlaces, bool AAvecNonPlacables,
                                                      bool AAvecJoursFeries, bool& ASansCout,
                                                      uint32_t ARessourceExclue, uint32_t AGroupe) {
    const TypeCours* donnees = FBaseXi->XiCours->Donnees(ACours);
    if (!donnees)
        return 0;
    TRequetesCours& requetes = *FBaseXi->RequetesCours;
    double cout = 0;
    for (uint32_t salle : requetes.RessourcesDuCours(ACours, ADomaine, GenreSeul(TypeGenreRessource::Salle))) {
        bool exclu = false;
        cout += FBaseXi->RequetesRessourcesCours->CoutRessourceDansCours(
            ACours, ADomaine, exclu, AAvecNonPlaces, AAvecNonPlacables, AAvecJoursFeries, ASansCout, salle);
        AApproximatif = AApproximatif || exclu;
    }
    const int32_t n = ADomaine.NombreSemaines();
    if (n == 0)
        return cout;
    bool approximatif = false;
    const int32_t secondes = requetes.DureeDansDomaineEnSecondes(ACours, ADomaine, AAvecNonPlaces, AAvecNonPlacables,
                                                                 AAvecJoursFeries, approximatif);
    AApproximatif = AApproximatif || approximatif;
    const TypePonderation* avant = FBaseXi->XiPonderation->Donnees(donnees->NumeroPonderationAvantApport);
    const int32_t ponderees = avant && avant->Denominateur != 0
                                  ? MulDivArrondi(secondes, avant->Numerateur, avant->Denominateur)
                                  : 0;
    for (int semaine : ADomaine.ToDynArray()) {
        TypeDomaine laSemaine;
        laSemaine.AjouterSemaine(uint32_t(semaine));
        for (uint32_t professeur : requetes.RessourcesDuCours(ACours, laSemaine, cGenresProfesseurs)) {
            // Rates are compared with rates: the teacher's rate in the course this week (his best
            // over its promotions but the one left out) against his best rate for the group.
            const double dansCours = TauxHoraireDeSemaine(ACours, semaine, ARessourceExclue, professeur, ASansCout);
            bool existe = false;
            const double pourGroupe = ValeurCout(
                FBaseXi->RequetesProfesseurs->CoutHoraireProfesseurPourPromotion(professeur, AGroupe), ASansCout, existe);
            cout += ponderees / 3600.0 / n * std::max(dansCours, pourGroupe);
        }
    }
    return cout;
}

TCacheSeancesProfesseur* CacheSeancesProfesseurDeBase(TBaseXi* ABase) {
    return ABase ? ABase->GetObjet<TCacheSeancesProfesseur>() : nullptr;
}

} // namespace zv
