#pragma once
// The calendar services of a base. A calendar of weeks gets three default periods when created
// and one calendar is the default one; a grading calendar gets the two halves of the year; the
// historical grading calendars of past years are only added and removed. The periods themselves
// are made and removed by the period services, reached through the base's proxy list.
//
// Rights: creating a calendar needs right 48, changing it 49 and deleting it 50; changing the
// default calendar also needs an administrator of the data server. Every operation on grading
// calendars needs right 65 (the example calendars test it at each calendar they create).

#include "model/calendars/servicescalendriers.h"
#include "model/grading/creationsnotation.h"
#include "model/grading/interfaceshistorique.h"
#include "services/servicebase.h"

namespace zv {

class TServiceCalendrier : public TImplemente<TServiceZV, IServiceCalendrier> {
    ZV_CLASSE(TServiceCalendrier, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceCalendrier(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    // A copy of the model calendar (not of its periods) when ANumeroModele is not 0; then the
    // periods "Semestre 1" (weeks 1-15), "Semestre 2" (19-33) and "Année complète" (both).
    void Creer(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree) override;
    // Each copy bears the first free copy name and the source's periods, in one transaction per
    // calendar; an exception stops the loop, the copies made before it stay.
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCalendrier, TCardinalDynArray& ATableauCalendrierDupliques,
                                    TypeOptionOperationTableau AOption) override;
    // Only Libelle and Proprietaire change: which calendar is the default one stays.
    void Modifier(uint32_t ANumeroCalendrier, const TypeCalendrier& ACalendrier) override;
    void ModifierLibelle(uint32_t ANumeroCalendrier, const QString& ALibelle) override;
    // On the current default calendar: a TResultatBaseAffectationCalendrierParDefaut, nothing changed.
    Ref<IResultat> ModifierParDefaut(uint32_t ANumeroCalendrier) override;
    Ref<IResultat> ModifierProprietaire(uint32_t ANumeroCalendrier, uint32_t ANumeroProprietaire) override;
    Ref<IResultat> ModifierProprietaireTableau(std::span<const uint32_t> ATableauCalendriers, uint32_t ANumeroProprietaire,
                                               TypeOptionOperationTableau AOption) override;
    // Refused while a promotion, TD group or option uses the calendar, and for the default one.
    void Supprimer(uint32_t ANumeroCalendrier) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCalendriers, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    void CreerCalendrier(const QString& ALibelle, uint32_t ANumeroModele, bool AEstParDefaut, uint32_t& ANumeroCree);
    void SupprimerUnCalendrier(uint32_t ANumeroCalendrier);
};

class TServiceCalendrierNotation : public TImplemente<TServiceZV, IServiceCalendrierNotation> {
    ZV_CLASSE(TServiceCalendrierNotation, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceCalendrierNotation(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    // The calendar, then "<label>#1" (first date to + 181 days) and "<label>#2" (+ 182 to + 363).
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    // Five example calendars with their periods, then three periods outside any calendar; a
    // failure leaves what was created before it.
    void CreerArticlesExemples() override;
    Ref<IResultat> DupliquerTableau(std::span<const uint32_t> ATableauCalendriersNotation,
                                    TCardinalDynArray& ATableauCalendriersNotationDupliques, TypeOptionOperationTableau AOption) override;
    void ModifierLibelle(uint32_t ANumeroCalendrierNotation, const QString& ALibelle) override;
    // The calendars' and their periods' owner.
    Ref<IResultat> ModifierProprioCalendriers(std::span<const uint32_t> ATableauCalendriersNotation, uint32_t ANumeroCopieUtilisateur,
                                              TypeOptionOperationTableau AOption) override;
    // Refused while a resource is assigned the calendar; its periods go with it.
    Ref<IResultat> Supprimer(std::span<const uint32_t> ATableauCalendriersNotation, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;

private:
    uint32_t AjouterCalendrier(const QString& ALibelle);
    uint32_t CreerPeriode(const QString& ALibelle, uint32_t ACalendrier, TDateTime ADebut, TDateTime AFin, int32_t ACouleur,
                          bool AAvecCouleur = true);
};

class TServiceCalendrierNotationHistorique : public TImplemente<TServiceZV, IServiceCalendrierNotationHistorique> {
    ZV_CLASSE(TServiceCalendrierNotationHistorique, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceCalendrierNotationHistorique(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV)
        : TImplemente(AProxies, ANetBase, ABaseXiZV) {}

    void Creer(int32_t AAnnee, const QString& ALibelle, uint32_t& ANumeroCree) override;
    // The periods of each calendar go to the historical period service, which removes the calendar
    // with its last period: a calendar without period stays.
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosCalendriersNotationHistoriques, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

// (red, green, blue) as a stored colour, red in the low byte.
constexpr int32_t CouleurRVB(int32_t ARouge, int32_t AVert, int32_t ABleu) { return ARouge | AVert << 8 | ABleu << 16; }

} // namespace zv
