#include "queries/links/controlecfa.h"

#include "foundation/text/chaineressource.h"
#include "foundation/time/calendrier.h"
#include "foundation/time/customtime.h"
#include "foundation/types/methodesmathematique.h"
#include "model/base/basexizv.h"
#include "model/families/familles.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/statuses/statutsprofesseur.h"
#include "queries/links/cacheoccupationressources.h"
#include "queries/resources/requetesressources.h"

#include <algorithm>
#include <cmath>

namespace zv {

ZV_CHAINE_RESSOURCE(SupControleCFA_RS_T3_min3, u"T3 min");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_RessoT3reel, u"T3 réel");

namespace controlecfa {

// x × y / z rounded; 0 for a divisor of 0.
int32_t MulDiv(int32_t AX, int32_t AY, int32_t AZ) {
    return AZ == 0 ? 0 : MulDivArrondi(AX, AY, AZ);
}

int32_t Somme(const TypeFixedArrayOfValeurHebdomadaire& AValeurs) {
    return AValeurs.Cumuler(TypeDomaine::Complet());
}

} // namespace controlecfa

int32_t TResultatControleCFA::Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ARealise,
                                      const TypeFixedArrayOfValeurHebdomadaire& AValeurs, int32_t AQuotite) {
    const int32_t realise = AValeurs.Cumuler(ARealise);
    const int32_t programme = AValeurs.Cumuler(TypeDomaine::Complet() - ARealise);
    switch (AGenre) {
    case TypeGenreAffichageVolumeRestant::VolumeRestantProgramme: return programme;
    case TypeGenreAffichageVolumeRestant::VolumeRestantTheorique: return AQuotite - realise;
    case TypeGenreAffichageVolumeRestant::VolumeRestantTheoriqueNonProgramme: return AQuotite - realise - programme;
    }
    return 0;
}

QString TResultatControleCFA::Texte(int32_t AMinutes) {
    return AMinutes <= 0 ? QString() : TCustomTime::MinuteToString(AMinutes, false);
}

QString TResultatControleCFA::TexteSigne(int32_t AMinutes) {
    return TCustomTime::MinuteToString(AMinutes, false);
}

void TResultatControleCFA::CalculerResultatControleCFARessourceNumero(TBaseXiZV* ABaseXi, uint32_t ANumeroRessource) {
    if (!ABaseXi || !ABaseXi->ParametresConfiguration->GetCFAActive())
        return;
    const TypeRessource* professeur = ABaseXi->XiRessource->Donnees(ANumeroRessource);
    if (!professeur)
        return;
    FRessourceProfesseur = *professeur;
    if (professeur->Genre != TypeGenreRessource::Professeur)
        return;
    HCAMensuels.Vider();
    FDomaineDepassementT1Hebdo.Vider();
    FDomaineDepassementT1Cycle.Vider();
    for (TypeFixedArrayOfValeurHebdomadaire* tableau : {&HSSHebdomadaires, &T2RealiseHebdomadaires, &EcartT2Hebdomadaires,
                                                         &TempDispoHebdomadaires, &Total1Hebdomadaires, &Total2Hebdomadaires})
        tableau->Vider();
    QuotiteAjustee = T3AnnuelPourHS = A1Annuel = A2Annuel = HSAAnnuel = HCAAnnuel = 0;
    QuotiteT1Actualisee = QuotiteT2Actualisee = QuotiteT3Actualisee = 0;
    T1Annuel = T1DisponibleAnnuel = T2AnnuelTheorique = T3DisponibleAnnuel = 0;

    const TypeDomaine tout = TypeDomaine::Complet();
    const TypeDomaineMensuel tousMois = DomaineMensuelDeMot(cTousLesMois);
    const TXiSousFamille& rubriques = *ABaseXi->XiSousFamille;
    TCacheOccupationRessources* cache = CacheOccupationRessourcesDeBase(ABaseXi);
    TFixedArrayOfValeurMensuelleZV t1Mois, t3Mois, a1Mois, a2Mois, t2TheoriqueMois;
    if (cache) {
        T1Hebdomadaires = cache->CumulHebdomadaireDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAT1(), tout);
        T1HebdomadairesP = cache->CumulHebdomadairePondereDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAT1(), tout);
        T2Hebdomadaires = cache->CumulHebdomadaireDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAT2(), tout);
        T3Hebdomadaires = cache->CumulHebdomadaireDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAT3(), tout);
        A1Hebdomadaires = cache->CumulHebdomadaireDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAA1(), tout);
        A2Hebdomadaires = cache->CumulHebdomadaireDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAA2(), tout);
        t1Mois = cache->CumulMensuelDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAT1(), tousMois);
        t3Mois = cache->CumulMensuelDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAT3(), tousMois);
        a1Mois = cache->CumulMensuelDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAA1(), tousMois);
        a2Mois = cache->CumulMensuelDeRubrique(ANumeroRessource, rubriques.SousFamilleCFAA2(), tousMois);
        T2TheoriqueHebdomadaires = cache->CumulHebdomadaireCCCA(ANumeroRessource, tout);
        t2TheoriqueMois = cache->CumulMensuelCCCA(ANumeroRessource, tousMois);
    } else
        for (TypeFixedArrayOfValeurHebdomadaire* tableau : {&T1Hebdomadaires, &T1HebdomadairesP, &T2Hebdomadaires,
                                                             &T3Hebdomadaires, &A1Hebdomadaires, &A2Hebdomadaires,
                                                             &T2TheoriqueHebdomadaires})
            tableau->Vider();

    T1Annuel = controlecfa::Somme(T1Hebdomadaires);
    A1Annuel = controlecfa::Somme(A1Hebdomadaires);
    A2Annuel = controlecfa::Somme(A2Hebdomadaires);
    const int32_t t3Annuel = controlecfa::Somme(T3Hebdomadaires);

    // Quotas.
    const int32_t qs = professeur->QuotiteService;
    double coefficient = 0;
    const uint32_t statut = ABaseXi->RequetesProfesseurs->StatutDuProfesseur(ANumeroRessource);
    if (statut && ABaseXi->XiStatutProfesseur->Existe(statut))
        coefficient = ABaseXi->RequetesProfesseurs->RapportStatutProfesseur(ANumeroRessource);
    if (A1Annuel + A2Annuel != 0) {
        QuotiteT1Actualisee = controlecfa::MulDiv(professeur->QuotiteT1, qs - A1Annuel - A2Annuel, qs);
        QuotiteT2Actualisee = int32_t(std::lround(coefficient * QuotiteT1Actualisee));
        QuotiteT3Actualisee = controlecfa::MulDiv(professeur->QuotiteT3, qs - A1Annuel - A2Annuel, qs);
    } else {
        QuotiteT1Actualisee = professeur->QuotiteT1;
        QuotiteT2Actualisee = professeur->QuotiteT2;
        QuotiteT3Actualisee = professeur->QuotiteT3;
    }
    QuotiteT1Actualisee = std::max(QuotiteT1Actualisee, 0);
    QuotiteT3Actualisee = std::max(QuotiteT3Actualisee, 0);
    QuotiteAjustee = qs + A2Annuel - A1Annuel;

    // Weeks. A teacher without weekly quotas counts zero quotas.
    const TParametresStatutProfesseur& parametres = *ABaseXi->ParametresStatutProfesseur;
    const int32_t seuilHSS = parametres.GetSeuilHSS();
    const int32_t cycle = parametres.GetCycleT1();
    const TypeFixedArrayOfValeurHebdomadaire quotites =
        ABaseXi->RequetesProfesseurs->QuotitesHebdomadairesDuProfesseur(ANumeroRessource);
    for (int32_t w = 1; w <= 52; ++w) {
        const size_t i = size_t(w - 1);
        const int32_t s = T1Hebdomadaires.FValeurs[i] + T3Hebdomadaires.FValeurs[i] + A1Hebdomadaires.FValeurs[i];
        int32_t disponible = 0;
        if (T2Hebdomadaires.FValeurs[i] + s <= seuilHSS)
            disponible = std::max(quotites.FValeurs[i] - s - A2Hebdomadaires.FValeurs[i], 0);
        T2RealiseHebdomadaires.FValeurs[i] = disponible;
        EcartT2Hebdomadaires.FValeurs[i] = disponible - T2TheoriqueHebdomadaires.FValeurs[i];
        TempDispoHebdomadaires.FValeurs[i] = EcartT2Hebdomadaires.FValeurs[i];
        Total1Hebdomadaires.FValeurs[i] = disponible + s;
        Total2Hebdomadaires.FValeurs[i] = Total1Hebdomadaires.FValeurs[i] + A2Hebdomadaires.FValeurs[i];
        const int32_t exces = Total1Hebdomadaires.FValeurs[i] - seuilHSS;
        if (disponible == 0 && professeur->QuotiteMensuelle == 0 && exces > 0)
            HSSHebdomadaires.FValeurs[i] = std::min(exces, parametres.GetMaxHSS());
        if (professeur->QuotiteT1MaxCycle > 0 && cycle > 0 && w + cycle - 1 <= 52) {
            int32_t t1Cycle = 0;
            for (int32_t k = w; k < w + cycle; ++k)
                t1Cycle += T1Hebdomadaires.FValeurs[size_t(k - 1)];
            if (t1Cycle > professeur->QuotiteT1MaxCycle)
                FDomaineDepassementT1Cycle.AjouterSemaine(uint32_t(w));
        }
        if (professeur->QuotiteT1MaxHebdo > 0 && T1HebdomadairesP.FValeurs[i] > professeur->QuotiteT1MaxHebdo)
            FDomaineDepassementT1Hebdo.AjouterSemaine(uint32_t(w));
    }

    // The minimum T3 takes the full-time default of the statuses' settings as its base amount.
    int32_t t3Min = 0;
    if (professeur->ModeCalculHS == TypeModeCalculHS::AvecT3Min)
        t3Min = controlecfa::MulDiv(controlecfa::MulDiv(parametres.GetT3MinParDefaut(), professeur->NombreMoisDeTravail, 12),
                                    professeur->QuotiteMensuelle != 0 ? professeur->QuotiteMensuelle : QuotiteAjustee,
                                    parametres.GetSeuilHSA());
    T2AnnuelTheorique = controlecfa::Somme(T2TheoriqueHebdomadaires);
    T3AnnuelPourHS = std::max(t3Annuel, t3Min);
    T1DisponibleAnnuel = QuotiteT1Actualisee - T1Annuel;
    T3DisponibleAnnuel = QuotiteT3Actualisee - t3Annuel;

    if (professeur->QuotiteMensuelle != 0) {
        for (int32_t m = 1; m <= 13; ++m) {
            const int32_t t3 = std::max(t3Mois.GetValeurMensuelle(m), t3Min);
            const int32_t hc = t1Mois.GetValeurMensuelle(m) + t2TheoriqueMois.GetValeurMensuelle(m) + t3 +
                               a1Mois.GetValeurMensuelle(m) + a2Mois.GetValeurMensuelle(m) - professeur->QuotiteMensuelle;
            HCAMensuels.SetValeurMensuelle(m, std::max(hc, 0));
        }
        HSAAnnuel = 0;
        HCAAnnuel = HCAMensuels.Cumuler(tousMois);
    } else {
        const int32_t b = T1Annuel + T2AnnuelTheorique + T3AnnuelPourHS + A1Annuel - controlecfa::Somme(HSSHebdomadaires);
        HSAAnnuel = std::max(b - parametres.GetSeuilHSA(), 0);
        HCAAnnuel = std::max(b - HSAAnnuel - (qs - A2Annuel), 0);
    }
}

TypeDomaineMensuel TResultatControleCFA::MoisCouverts(const TypeDomaine& ADomaine, TDateTime APremiereDate) {
    TypeDomaineMensuel mois;
    if (ADomaine.EstVide())
        return mois;
    uint32_t semaine = 1;
    while (semaine <= 52) {
        int debut = 0, fin = 0;
        TypeNombreMois moisAbsolu = 0, numero = 0;
        TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(semaine, APremiereDate, debut, fin, moisAbsolu,
                                                                      numero);
        if (fin < int(semaine))
            break;
        TypeDomaine semaines;
        semaines.AjouterIntervalle(uint32_t(std::max(debut, 1)), uint32_t(std::min(fin, 52)));
        if (numero >= 1 && numero <= 13 && semaines <= ADomaine)
            mois.Inclure(numero);
        semaine = uint32_t(fin + 1);
    }
    return mois;
}

QString TResultatControleCFA::StrTotal2Hebdomadaire(int32_t ASemaine) const {
    return ASemaine >= 1 && ASemaine <= 52 ? Texte(Total2Hebdomadaires.FValeurs[size_t(ASemaine - 1)]) : QString();
}

QString TResultatControleCFA::StrTempDispoHebdomadaire(int32_t ASemaine) const {
    return ASemaine >= 1 && ASemaine <= 52 ? Texte(TempDispoHebdomadaires.FValeurs[size_t(ASemaine - 1)]) : QString();
}

QString TResultatControleCFA::StrHCAMensuel(int32_t AMois) const {
    return AMois >= 1 && AMois <= 13 ? Texte(HCAMensuels.GetValeurMensuelle(AMois)) : QString();
}

QString TResultatControleCFA::StrT1DisponibleAnnuel() const {
    return TexteSigne(T1DisponibleAnnuel);
}

QString TResultatControleCFA::StrT3DisponibleAnnuel() const {
    return TexteSigne(T3DisponibleAnnuel);
}

QString TResultatControleCFA::StrTempDisponibleHebdomadaires(const TypeDomaine& ADomaineCumulRealise) const {
    const int32_t valeur = ValTempDisponibleHebdomadaires(ADomaineCumulRealise);
    if (valeur == 0)
        return {};
    return valeur < 0 ? QStringLiteral("- ") + TCustomTime::MinuteToString(-valeur, false)
                      : TCustomTime::MinuteToString(valeur, false);
}

QString TResultatControleCFA::StrModeCalculHS() const {
    switch (FRessourceProfesseur.ModeCalculHS) {
    case TypeModeCalculHS::AvecT3Min: return SupControleCFA_RS_T3_min3.Texte();
    case TypeModeCalculHS::CalculReel: return Chaines_ClientsServeurs_RS_RessoT3reel.Texte();
    }
    return {};
}

QString TResultatControleCFA::StrTotalHCMensuelsCFA(TBaseXiZV* ABaseXi, const TypeDomaine& ADomaine) const {
    const TypeDomaineMensuel mois = MoisCouverts(ADomaine, ABaseXi->ParametresTemps->GetPremiereDate());
    if (mois.EstVide())
        return {};
    return Texte(HCAMensuels.Cumuler(mois));
}

} // namespace zv
