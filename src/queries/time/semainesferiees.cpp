#include "queries/time/semainesferiees.h"

#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace semainesferiees {

// Weeks above this are never taken.
constexpr int64_t CDerniereSemaine = 55;

int64_t Jour(TDateTime ADate) { return int64_t(std::floor(ADate.Valeur)); }

} // namespace semainesferiees

int32_t NombreJoursGrille(const TBaseXiZV& ABase) {
    const TParametresTemps& temps = *ABase.ParametresTemps;
    return temps.NombrePlacesParSemaine() / std::max(temps.GetPlacesParJour(), 1);
}

void SemainesAvecJoursFeries(const TBaseXiZV& ABase, int32_t AJour, const TypeDomaine& ADomaine, TypeDomaine& ASemaines,
                             TypeJoursFeriesParSemaine* AJours) {
    using namespace semainesferiees;
    ASemaines.Vider();
    if (AJours)
        AJours->fill(0);
    const TXiJourFerie* feries = ABase.XiJourFerie;
    if (ADomaine.EstVide() || !feries)
        return;
    const int64_t premier = Jour(ABase.ParametresTemps->GetPremiereDate());
    const int64_t debutFenetre = premier + 7 * int64_t(ADomaine.PremiereSemaine()) - 7;
    const int64_t finFenetre = premier + 7 * int64_t(ADomaine.DerniereSemaine()) - 1;
    const bool tousLesJours = AJour == NombreJoursGrille(ABase);
    for (const uint32_t f : TypeParcoursNumerosXi(feries)) {
        const TypeJourFerie& ferie = feries->ArticleExistant(f);
        // Only the days inside the window: a holiday begun before it still marks them.
        const int64_t debut = std::max(Jour(ferie.DateDebut), debutFenetre);
        const int64_t fin = std::min(Jour(ferie.DateFin), finFenetre);
        for (int64_t d = debut; d <= fin; ++d) {
            const int64_t semaine = (d - premier) / 7 + 1;
            const int32_t jour = int32_t((d - premier) % 7);
            if (semaine > CDerniereSemaine || !ADomaine.Contient(TypeIntervalleDomaineHebdomadaire(semaine)))
                continue;
            if (tousLesJours || AJour == jour)
                ASemaines.AjouterSemaine(TypeIntervalleDomaineHebdomadaire(semaine));
            if (AJours && semaine <= int64_t(AJours->size()))
                (*AJours)[size_t(semaine - 1)] |= uint8_t(1u << jour);
        }
    }
}

bool ParcourirCoursSurJoursFeriesSelon(TBaseXiZV& ABase, const TypeRappelCoursFerie& ARappel, void* ADonnees,
                                  const std::function<bool(uint32_t ACours)>& AFiltre, const TypeDomaine& ADomaine) {
    if (!ABase.XiJourFerie)
        return false;
    TypeDomaine semainesFeriees;
    TypeJoursFeriesParSemaine jours{};
    SemainesAvecJoursFeries(ABase, NombreJoursGrille(ABase), ADomaine, semainesFeriees, &jours);
    const TXiCours& tableCours = *ABase.XiCours;
    const TXiRelationCours& relations = *ABase.XiRelationCours;
    TGestionCourant_* courant = tableCours.GestionCourant();
    // The course table is put back on its record on every way out.
    struct TRestauration {
        TGestionCourant_* FCourant;
        ~TRestauration() {
            if (FCourant)
                FCourant->Restaurer();
        }
    };
    if (courant)
        courant->Sauver();
    const TRestauration restauration{courant};
    const int32_t placesParJour = std::max(ABase.ParametresTemps->GetPlacesParJour(), 1);
    bool reponse = false;
    TCardinalDynArray numeros;
    tableCours.ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    for (const uint32_t c : numeros) {
        if (reponse)
            break;
        const TypeCours* cours = tableCours.Donnees(c);
        if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere)
            continue;
        if (cours->Etat != TypeEtatCours::Impose && cours->Etat != TypeEtatCours::TjsPose && cours->Etat != TypeEtatCours::Pose)
            continue;
        const TypeDomaine communes = cours->DomaineCours * semainesFeriees;
        if (communes.EstVide() || (AFiltre && !AFiltre(c)))
            continue;
        const int32_t jour = cours->Place / placesParJour;
        if (jour < 0 || jour > 7)
            continue;
        for (uint32_t semaine = 1; semaine <= 52; ++semaine) {
            if (!communes.Contient(semaine) || !(jours[semaine - 1] & (1u << jour)))
                continue;
            bool present = false;
            for (const uint32_t r : relations.RelationsDeCours(c)) {
                const TypeRelationCours& relation = relations.ArticleExistant(r);
                if (relation.DomaineRelation.Contient(semaine) &&
                    ABase.XiRessource->GenreDeRessource(relation.NumeroRessource) != TypeGenreRessource::Salle) {
                    present = true;
                    break;
                }
            }
            if (!present)
                continue;
            if (courant)
                courant->Acceder(c);
            reponse = ARappel(ABase, ADonnees);
            break;
        }
    }
    return reponse;
}

} // namespace zv
