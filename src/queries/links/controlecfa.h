#pragma once
// The apprentice-centre checks of one teacher: his T1, T2, T3, A1 and A2 volumes week by week
// (minutes, from the family cumuls of the occupation cache), the T2 actually available, weekly
// and annual overtime, complementary hours, the quotas adjusted by A1 and A2, and the weeks in
// which his T1 limits are exceeded; with the texts the lists show.

#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "foundation/time/fixedarrayofvaleurmensuelle.h"
#include "model/courses/valeurshebdomadaires.h"
#include "model/resources/ressources.h"
#include "queries/links/genreaffichagevolumerestant.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TBaseXi;
class TBaseXiZV;

class TResultatControleCFA : public TObject {
    ZV_CLASSE(TResultatControleCFA, TObject)
public:
    TResultatControleCFA() = default;

    // Nothing is computed unless the base runs an apprentice centre and the resource is an
    // existing teacher; the previous values stay then.
    void CalculerResultatControleCFARessourceNumero(TBaseXiZV* ABaseXi, uint32_t ANumeroRessource);

    // The months (1 to 13) all of whose weeks lie in ADomaine, walking the months from week 1.
    static TypeDomaineMensuel MoisCouverts(const TypeDomaine& ADomaine, TDateTime APremiereDate);

    int32_t ValQuotiteCFA(bool AValeurAjustee) const { return AValeurAjustee ? QuotiteAjustee : FRessourceProfesseur.QuotiteService; }
    int32_t ValQuotiteT1(bool AValeurActualisee) const { return AValeurActualisee ? QuotiteT1Actualisee : FRessourceProfesseur.QuotiteT1; }
    int32_t ValQuotiteT2(bool AValeurActualisee) const { return AValeurActualisee ? QuotiteT2Actualisee : FRessourceProfesseur.QuotiteT2; }
    int32_t ValQuotiteT3(bool AValeurActualisee) const { return AValeurActualisee ? QuotiteT3Actualisee : FRessourceProfesseur.QuotiteT3; }
    int32_t ValT1Annuel() const { return T1Annuel; }
    int32_t ValT2AnnuelTheorique() const { return T2AnnuelTheorique; }
    int32_t ValT3AnnuelPourHS() const { return T3AnnuelPourHS; }
    int32_t ValA1Annuel() const { return A1Annuel; }
    int32_t ValA2Annuel() const { return A2Annuel; }
    int32_t ValT1DisponibleAnnuel() const { return T1DisponibleAnnuel; }
    int32_t ValT3DisponibleAnnuel() const { return T3DisponibleAnnuel; }
    int32_t ValHSAAnnuel() const { return HSAAnnuel; }
    int32_t ValHCAAnnuel() const { return HCAAnnuel; }
    int32_t ValT1Hebdomadaires(const TypeDomaine& ADomaine) const { return T1Hebdomadaires.Cumuler(ADomaine); }
    int32_t ValT2RealiseHebdomadaires(const TypeDomaine& ADomaine) const { return T2RealiseHebdomadaires.Cumuler(ADomaine); }
    int32_t ValT2TheoriqueHebdomadaires(const TypeDomaine& ADomaine) const { return T2TheoriqueHebdomadaires.Cumuler(ADomaine); }
    int32_t ValT3Hebdomadaires(const TypeDomaine& ADomaine) const { return T3Hebdomadaires.Cumuler(ADomaine); }
    int32_t ValA1Hebdomadaires(const TypeDomaine& ADomaine) const { return A1Hebdomadaires.Cumuler(ADomaine); }
    int32_t ValTotal1Hebdomadaires(const TypeDomaine& ADomaine) const { return Total1Hebdomadaires.Cumuler(ADomaine); }
    int32_t ValHSSHebdomadaires(const TypeDomaine& APeriode) const { return HSSHebdomadaires.Cumuler(APeriode); }
    int32_t ValA2Hebdomadaires(const TypeDomaine& APeriode) const { return A2Hebdomadaires.Cumuler(APeriode); }
    int32_t ValTotal2Hebdomadaires(const TypeDomaine& APeriode) const { return Total2Hebdomadaires.Cumuler(APeriode); }
    int32_t ValEcartT2Hebdomadaire(const TypeDomaine& APeriode) const { return EcartT2Hebdomadaires.Cumuler(APeriode); }
    int32_t ValT2Hebdomadaires(const TypeDomaine& APeriode) const { return T2Hebdomadaires.Cumuler(APeriode); }
    int32_t ValA2Realise(const TypeDomaine& ADomaineCumulRealise) const { return A2Hebdomadaires.Cumuler(ADomaineCumulRealise); }
    int32_t ValTempDisponibleHebdomadaires(const TypeDomaine& ADomaineCumulRealise) const {
        return TempDispoHebdomadaires.Cumuler(ADomaineCumulRealise);
    }

    // Remaining volumes over the realised weeks, against the teacher's own quota (T2: the
    // conventional T2 against QuotiteT2). A1 and A2 have only the scheduled kind, 0 otherwise.
    int32_t ValT1Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaineCumulRealise) const {
        return Restant(AGenre, ADomaineCumulRealise, T1Hebdomadaires, FRessourceProfesseur.QuotiteT1);
    }
    int32_t ValT2Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaineCumulRealise) const {
        return Restant(AGenre, ADomaineCumulRealise, T2TheoriqueHebdomadaires, FRessourceProfesseur.QuotiteT2);
    }
    int32_t ValT3Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaineCumulRealise) const {
        return Restant(AGenre, ADomaineCumulRealise, T3Hebdomadaires, FRessourceProfesseur.QuotiteT3);
    }
    int32_t ValA1Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaineCumulRealise) const {
        return AGenre == TypeGenreAffichageVolumeRestant::VolumeRestantProgramme
                   ? A1Hebdomadaires.Cumuler(TypeDomaine::Complet() - ADomaineCumulRealise)
                   : 0;
    }
    int32_t ValA2Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaineCumulRealise) const {
        return AGenre == TypeGenreAffichageVolumeRestant::VolumeRestantProgramme
                   ? A2Hebdomadaires.Cumuler(TypeDomaine::Complet() - ADomaineCumulRealise)
                   : 0;
    }

    // Hours and minutes; empty for 0 or less, but where said.
    QString StrQuotiteCFA(bool AValeurAjustee) const { return Texte(ValQuotiteCFA(AValeurAjustee)); }
    QString StrQuotiteT1(bool AValeurActualisee) const { return Texte(ValQuotiteT1(AValeurActualisee)); }
    QString StrQuotiteT2(bool AValeurActualisee) const { return Texte(ValQuotiteT2(AValeurActualisee)); }
    QString StrQuotiteT3(bool AValeurActualisee) const { return Texte(ValQuotiteT3(AValeurActualisee)); }
    QString StrQuotiteMensuelle() const { return Texte(FRessourceProfesseur.QuotiteMensuelle); }
    QString StrQuotiteT1MaxHebdo() const { return Texte(FRessourceProfesseur.QuotiteT1MaxHebdo); }
    QString StrQuotiteT1MaxCycle() const { return Texte(FRessourceProfesseur.QuotiteT1MaxCycle); }
    QString StrT1AnnuelRessource() const { return Texte(T1Annuel); }
    QString StrT2AnnuelTheorique() const { return Texte(T2AnnuelTheorique); }
    QString StrT3AnnuelPourHS() const { return Texte(T3AnnuelPourHS); }
    QString StrA1Annuel() const { return Texte(A1Annuel); }
    QString StrHSAAnnuel() const { return Texte(HSAAnnuel); }
    QString StrHCAAnnuel() const { return Texte(HCAAnnuel); }
    QString StrT1Professeur(const TypeDomaine& ADomaine) const { return Texte(ValT1Hebdomadaires(ADomaine)); }
    QString StrT2TheoriqueProfesseur(const TypeDomaine& ADomaine) const { return Texte(ValT2TheoriqueHebdomadaires(ADomaine)); }
    QString StrT2RealiseProfesseur(const TypeDomaine& ADomaine) const { return Texte(ValT2RealiseHebdomadaires(ADomaine)); }
    QString StrT2IntegreProfesseur(const TypeDomaine& ADomaine) const { return Texte(ValT2Hebdomadaires(ADomaine)); }
    QString StrT3Professeur(const TypeDomaine& ADomaine) const { return Texte(ValT3Hebdomadaires(ADomaine)); }
    QString StrA1Professeur(const TypeDomaine& ADomaine) const { return Texte(ValA1Hebdomadaires(ADomaine)); }
    QString StrHSSHebdomadaires(const TypeDomaine& APeriode) const { return Texte(ValHSSHebdomadaires(APeriode)); }
    QString StrA2Hebdomadaires(const TypeDomaine& APeriode) const { return Texte(ValA2Hebdomadaires(APeriode)); }
    QString StrEcartT2Hebdomadaire(const TypeDomaine& APeriode) const { return Texte(ValEcartT2Hebdomadaire(APeriode)); }
    QString StrT1Realise(const TypeDomaine& ADomaine) const { return StrT1Professeur(ADomaine); }
    QString StrT2Realise(const TypeDomaine& ADomaine) const { return StrT2RealiseProfesseur(ADomaine); }
    QString StrT3Realise(const TypeDomaine& ADomaine) const { return StrT3Professeur(ADomaine); }
    QString StrA1Realise(const TypeDomaine& ADomaine) const { return StrA1Professeur(ADomaine); }
    QString StrTotal1Realise(const TypeDomaine& ADomaine) const { return Texte(ValTotal1Hebdomadaires(ADomaine)); }
    QString StrA2Realise(const TypeDomaine& ADomaine) const { return Texte(ValA2Realise(ADomaine)); }
    QString StrT1Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaine) const {
        return Texte(ValT1Restant(AGenre, ADomaine));
    }
    QString StrT2Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaine) const {
        return Texte(ValT2Restant(AGenre, ADomaine));
    }
    QString StrT3Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaine) const {
        return Texte(ValT3Restant(AGenre, ADomaine));
    }
    QString StrA1Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaine) const {
        return Texte(ValA1Restant(AGenre, ADomaine));
    }
    QString StrA2Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ADomaine) const {
        return Texte(ValA2Restant(AGenre, ADomaine));
    }
    QString StrTotal2Hebdomadaire(int32_t ASemaine) const;
    QString StrTempDispoHebdomadaire(int32_t ASemaine) const;
    QString StrHCAMensuel(int32_t AMois) const;
    // Whatever the sign.
    QString StrT1DisponibleAnnuel() const;
    QString StrT3DisponibleAnnuel() const;
    // A negative value is "- " and the text of its size.
    QString StrTempDisponibleHebdomadaires(const TypeDomaine& ADomaineCumulRealise) const;
    QString StrModeCalculHS() const;
    // The complementary hours of the months whose weeks all lie in ADomaine.
    QString StrTotalHCMensuelsCFA(TBaseXiZV* ABaseXi, const TypeDomaine& ADomaine) const;

    const TypeDomaine& DomaineDepassementT1Hebdo() const noexcept { return FDomaineDepassementT1Hebdo; }
    const TypeDomaine& DomaineDepassementT1Cycle() const noexcept { return FDomaineDepassementT1Cycle; }

    TypeFixedArrayOfValeurHebdomadaire T1Hebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire T1HebdomadairesP;
    TypeFixedArrayOfValeurHebdomadaire T2Hebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire T2TheoriqueHebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire T2RealiseHebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire EcartT2Hebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire T3Hebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire TempDispoHebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire A1Hebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire Total1Hebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire HSSHebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire A2Hebdomadaires;
    TypeFixedArrayOfValeurHebdomadaire Total2Hebdomadaires;
    TFixedArrayOfValeurMensuelleZV HCAMensuels;
    int32_t QuotiteAjustee = 0;
    int32_t T3AnnuelPourHS = 0;
    int32_t A1Annuel = 0;
    int32_t A2Annuel = 0;
    int32_t HSAAnnuel = 0;
    int32_t HCAAnnuel = 0;
    int32_t QuotiteT1Actualisee = 0;
    int32_t QuotiteT2Actualisee = 0;
    int32_t QuotiteT3Actualisee = 0;
    int32_t T1Annuel = 0;
    int32_t T1DisponibleAnnuel = 0;
    int32_t T2AnnuelTheorique = 0;
    int32_t T3DisponibleAnnuel = 0;

private:
    static int32_t Restant(TypeGenreAffichageVolumeRestant AGenre, const TypeDomaine& ARealise,
                           const TypeFixedArrayOfValeurHebdomadaire& AValeurs, int32_t AQuotite);
    static QString Texte(int32_t AMinutes);
    static QString TexteSigne(int32_t AMinutes);

    TypeDomaine FDomaineDepassementT1Hebdo;
    TypeDomaine FDomaineDepassementT1Cycle;
    TypeRessource FRessourceProfesseur;
};

} // namespace zv
