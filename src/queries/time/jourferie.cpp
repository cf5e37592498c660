#include "queries/time/jourferie.h"

#include "foundation/time/calendrier.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametrestemps.h"
#include "queries/links/ressourcesconcernees.h"

#include <algorithm>
#include <cmath>

namespace zv {

namespace jourferie {

struct TFerie {
    uint32_t Numero;
    const TypeJourFerie* Donnees;
};

// The holidays by first day, then last day.
QList<TFerie> FeriesParDate(const TXiJourFerie& AXi) {
    QList<TFerie> feries;
    TCardinalDynArray numeros;
    AXi.ListeNumeros(numeros);
    for (uint32_t numero : numeros)
        if (const TypeJourFerie* ferie = AXi.Donnees(numero))
            feries.append({numero, ferie});
    std::stable_sort(feries.begin(), feries.end(), [](const TFerie& A, const TFerie& B) {
        if (A.Donnees->DateDebut.Valeur != B.Donnees->DateDebut.Valeur)
            return A.Donnees->DateDebut.Valeur < B.Donnees->DateDebut.Valeur;
        return A.Donnees->DateFin.Valeur < B.Donnees->DateFin.Valeur;
    });
    return feries;
}

TDateTime Jour(TDateTime ADate) {
    return TDateTime(std::floor(ADate.Valeur));
}

} // namespace jourferie

TypeDomaine DomaineFerieDuJour(TBaseXiZV& ABase, TypeJourZV AJour, const TypeDomaine& ADomaine,
                               TDateTime APremiereDate) {
    TypeDomaine resultat;
    if (ADomaine.EstVide())
        return resultat;
    const QList<jourferie::TFerie> feries = jourferie::FeriesParDate(*ABase.XiJourFerie);
    qsizetype courant = 0;
    for (int semaine : ADomaine.ToDynArray()) {
        const TDateTime date = TJourZV::DateDuJourZVEtDeLaSemaineNumero(APremiereDate, AJour, semaine);
        while (courant < feries.size() && feries[courant].Donnees->DateFin.Valeur < date.Valeur)
            ++courant;
        if (courant >= feries.size())
            break;
        if (date.Valeur >= feries[courant].Donnees->DateDebut.Valeur)
            resultat.AjouterSemaine(semaine);
    }
    return resultat;
}

int32_t RetirerSemainesFeriees(TBaseXiZV& ABase, TypeJourZV AJour, TypeDomaine& ADomaine, TDateTime ADateSemaine1,
                               TypeEnsembleJoursZV AJours) {
    if (!AJours.Contient(AJour))
        return 0;
    const TDateTime jour = TJourZV::DateDuJourZVDeLaMemeSemaineQueDate(AJour, ADateSemaine1);
    int32_t retirees = 0;
    for (uint32_t semaine = 1; semaine <= 52; ++semaine)
        if (ADomaine.Contient(semaine) && ABase.XiJourFerie->EstJourFerie(jour + 7.0 * (semaine - 1))) {
            ADomaine.EnleverSemaine(semaine);
            ++retirees;
        }
    return retirees;
}

int32_t NombreJoursOuvresFeries(TBaseXiZV& ABase, const TypeDomaine& ADomaine, TDateTime ADateFin,
                                TDateTime ADatePremierJourSemaine1) {
    if (ADomaine.EstVide() || ABase.XiJourFerie->NbArticles() == 0)
        return 0;
    const TJoursOuvres& ouvres = ABase.ParametresTemps->JoursOuvres();
    const TDateTime semaine1 = jourferie::Jour(ADatePremierJourSemaine1);
    const TDateTime debut = semaine1 + 7.0 * (ADomaine.PremiereSemaine() - 1);
    const TDateTime fin = jourferie::Jour(ADateFin);
    int32_t nombre = 0;
    for (const jourferie::TFerie& ferie : jourferie::FeriesParDate(*ABase.XiJourFerie)) {
        if (jourferie::Jour(ferie.Donnees->DateDebut).Valeur > fin.Valeur)
            break;
        if (ferie.Donnees->DateDebut.Valeur < debut.Valeur && ferie.Donnees->DateFin.Valeur < debut.Valeur)
            continue;
        for (TDateTime jour = jourferie::Jour(ferie.Donnees->DateDebut); jour.Valeur <= ferie.Donnees->DateFin.Valeur;
             jour += 1.0) {
            const int semaine = TMethodesCalendrier::NumeroSemaine(jour, semaine1);
            if (semaine >= 1 && semaine <= 52 && ADomaine.Contient(uint32_t(semaine)) && ouvres.EstUnJourOuvre(jour))
                ++nombre;
        }
    }
    return std::min(nombre, int32_t(ouvres.Count() * ADomaine.NombreSemaines()));
}

TCardinalDynArray FusionnerPeriodeFeriee(TBaseXiZV& ABase, TypeJourFerie& APeriode, TDateTime ADebut, TDateTime AFin) {
    APeriode.DateDebut = ADebut;
    APeriode.DateFin = AFin;
    TCardinalDynArray touches;
    for (const jourferie::TFerie& ferie : jourferie::FeriesParDate(*ABase.XiJourFerie))
        if (ferie.Donnees->DateDebut.Valeur <= AFin.Valeur + 1 && ferie.Donnees->DateFin.Valeur + 1 >= ADebut.Valeur) {
            touches.append(ferie.Numero);
            APeriode.DateDebut.Valeur = std::min(APeriode.DateDebut.Valeur, ferie.Donnees->DateDebut.Valeur);
            APeriode.DateFin.Valeur = std::max(APeriode.DateFin.Valeur, ferie.Donnees->DateFin.Valeur);
        }
    return touches;
}

void AjouterModifJours(TypeListeModifsJours& AModifs, uint32_t ANumero, const TypeJourFerie& AFerie, TDateTime AFin,
                       TDateTime ADebut) {
    TypeModifJours modif;
    modif.Numero = ANumero;
    modif.Contenu = AFerie;
    modif.Contenu.DateDebut = ADebut;
    modif.Contenu.DateFin = AFin;
    AModifs.append(modif);
}

void RetirerPeriodeFeriee(TBaseXiZV& ABase, TCardinalDynArray& AASupprimer, TypeListeModifsJours& AModifs,
                          TDateTime ADebut, TDateTime AFin) {
    AASupprimer.clear();
    AModifs.clear();
    const double debut = ADebut.Valeur, fin = AFin.Valeur;
    for (const jourferie::TFerie& ferie : jourferie::FeriesParDate(*ABase.XiJourFerie)) {
        const TypeJourFerie& f = *ferie.Donnees;
        const double h1 = f.DateDebut.Valeur, h2 = f.DateFin.Valeur;
        if (fin < h1 || h2 < debut)
            continue;
        if (debut <= h1 && h2 <= fin)
            AASupprimer.append(ferie.Numero);
        else if (h1 < debut && fin < h2) {
            AjouterModifJours(AModifs, ferie.Numero, f, TDateTime(debut - 1), f.DateDebut);
            AjouterModifJours(AModifs, 0, f, f.DateFin, TDateTime(fin + 1));
        } else if (h1 < debut)
            AjouterModifJours(AModifs, ferie.Numero, f, TDateTime(debut - 1), f.DateDebut);
        else
            AjouterModifJours(AModifs, ferie.Numero, f, f.DateFin, TDateTime(fin + 1));
    }
}

void LimiterJoursFeriesAPeriode(TBaseXiZV& ABase, TCardinalDynArray& AASupprimer, TypeListeModifsJours& AModifs,
                                TDateTime ADebut, TDateTime AFin) {
    AASupprimer.clear();
    AModifs.clear();
    for (const jourferie::TFerie& ferie : jourferie::FeriesParDate(*ABase.XiJourFerie)) {
        const TypeJourFerie& f = *ferie.Donnees;
        if (f.DateFin.Valeur < ADebut.Valeur || f.DateDebut.Valeur > AFin.Valeur)
            AASupprimer.append(ferie.Numero);
        else if (f.DateDebut.Valeur < ADebut.Valeur)
            AjouterModifJours(AModifs, ferie.Numero, f, f.DateFin, ADebut);
        else if (f.DateFin.Valeur > AFin.Valeur)
            // Cut at the period's last day, which is kept like any day of the period: a holiday
            // starting on it stays whole and never ends before it starts.
            AjouterModifJours(AModifs, ferie.Numero, f, AFin, f.DateDebut);
    }
}

int32_t PourChaqueJourFerie(TBaseXiZV& ABase, const TypeRappelJourFerie& ARappel, void* ADonnees) {
    const TPositionCouranteSauvee sauve(ABase.XiJourFerie);
    int32_t reponse = 0;
    for (const jourferie::TFerie& ferie : jourferie::FeriesParDate(*ABase.XiJourFerie)) {
        if (!ABase.XiJourFerie->GestionCourant()->Acceder(ferie.Numero))
            continue;
        reponse = ARappel(ABase, ADonnees);
        if (reponse != 0)
            break;
    }
    return reponse;
}

} // namespace zv
