#pragma once
// For tests (header only; the program never includes it): period, grading-period and historical
// grading-period services of the tests that write their tables directly, as the services built
// elsewhere do for what the calendar services ask of them; every other operation raises.

#include "foundation/errors/exception.h"
#include "model/base/basexizv.h"
#include "model/calendars/calendriers.h"
#include "model/calendars/servicescalendriers.h"
#include "model/grading/calendriersnotation.h"
#include "model/grading/historiquenotation.h"
#include "model/grading/interfaceshistorique.h"
#include "model/grading/interfacesnotation.h"
#include "proxies/serviceinvocable.h"
#include "records/transactions/transactionportee.h"

namespace zv::test {

[[noreturn]] inline void Refuser(const char* AOperation) {
    throw Exception(QStringLiteral("Pas dans les essais : %1").arg(QString::fromLatin1(AOperation)));
}

class TServicePeriodeEssai : public TImplemente<TServiceInvocable, IServicePeriode> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServicePeriodeEssai(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABase) : TImplemente(AListe), FBase(ABase) {}

    void Creer(const QString& ALibelle, uint32_t ANumeroCalendrier, const TypeDomaine& ADomaine, uint32_t AOrdre,
               uint32_t& ANumeroCree) override {
        TypePeriode periode;
        FBase->XiPeriode->InitialiserArticle(periode);
        periode.Libelle = ALibelle;
        periode.NumeroCalendrier = ANumeroCalendrier;
        periode.Domaine = ADomaine;
        periode.Ordre = AOrdre;
        ANumeroCree = FBase->XiPeriode->Ajouter(periode);
    }
    void ModifierCouleur(uint32_t ANumeroPeriode, int32_t ACouleur) override {
        TypePeriode periode = FBase->XiPeriode->ArticleExistant(ANumeroPeriode);
        periode.Couleur = uint32_t(ACouleur);
        FBase->XiPeriode->ModifierArticle(ANumeroPeriode, periode);
    }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauPeriodes, TypeOptionOperationTableau) override {
        for (const uint32_t p : ATableauPeriodes)
            FBase->XiPeriode->Supprimer(p);
        return {};
    }
    void ModifierLibelle(uint32_t, const QString&) override { Refuser("ModifierLibelle"); }
    void ModifierDomaine(uint32_t, const TypeDomaine&) override { Refuser("ModifierDomaine"); }
    void ModifierOrdre(uint32_t, uint32_t) override { Refuser("ModifierOrdre"); }
    Ref<IResultat> ModifierCouleurTableau(std::span<const uint32_t>, int32_t, TypeOptionOperationTableau) override { Refuser("ModifierCouleurTableau"); }
    void Supprimer(uint32_t) override { Refuser("Supprimer"); }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServicePeriode>().get(), 4); }

private:
    TBaseXiZV* FBase;
};

// Grading periods: the table's own refusals (a label already in use) come out as they are.
class TServicePeriodeNotationEssai : public TImplemente<TServiceInvocable, IServicePeriodeNotation> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServicePeriodeNotationEssai(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABase) : TImplemente(AListe), FBase(ABase) {}

    void Creer(const QString& ALibelle, uint32_t ANumeroCalendrierNotation, TDateTime ADateDebut, TDateTime ADateFin,
               uint32_t& ANumeroCree) override {
        TypePeriodeNotation periode;
        FBase->XiPeriodeNotation->InitialiserArticle(periode);
        periode.Libelle = ALibelle;
        periode.NumeroCalendrierNotation = ANumeroCalendrierNotation;
        periode.DateDebut = ADateDebut;
        periode.DateFin = ADateFin;
        ANumeroCree = FBase->XiPeriodeNotation->Ajouter(periode);
    }
    Ref<IResultat> ModifierCouleur(std::span<const uint32_t> ATableauPeriodesNotation, int32_t ACouleur, TypeOptionOperationTableau) override {
        for (const uint32_t p : ATableauPeriodesNotation) {
            TypePeriodeNotation periode = FBase->XiPeriodeNotation->ArticleExistant(p);
            periode.Couleur = uint32_t(ACouleur);
            FBase->XiPeriodeNotation->ModifierArticle(p, periode);
        }
        return {};
    }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumerosPeriodesNotation, TypeOptionOperationTableau) override {
        for (const uint32_t p : ANumerosPeriodesNotation)
            FBase->XiPeriodeNotation->Supprimer(p);
        return {};
    }
    void ModifierLibelle(uint32_t, const QString&) override { Refuser("ModifierLibelle"); }
    void ModifierDateDebut(uint32_t, TDateTime) override { Refuser("ModifierDateDebut"); }
    void ModifierDateFin(uint32_t, TDateTime) override { Refuser("ModifierDateFin"); }
    void ModifierAbreviation(uint32_t, const QString&) override { Refuser("ModifierAbreviation"); }
    Ref<IResultat> ModifierProprioPeriodesHorsCalendrier(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { Refuser("ModifierProprioPeriodesHorsCalendrier"); }
    Ref<IResultat> AffecterCalendrierAuxRessources(std::span<const uint32_t>, uint32_t, TypeOptionOperationTableau) override { Refuser("AffecterCalendrierAuxRessources"); }
    Ref<IResultat> EnleverCalendrierDesRessources(std::span<const uint32_t>, TypeOptionOperationTableau) override { Refuser("EnleverCalendrierDesRessources"); }
    Ref<IResultat> AffecterPeriodesHorsCalendrierAuxRessources(std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau) override { Refuser("AffecterPeriodesHorsCalendrierAuxRessources"); }
    Ref<IResultat> EnleverPeriodesHorsCalendrierDesRessources(std::span<const uint32_t>, std::span<const uint32_t>, TypeOptionOperationTableau) override { Refuser("EnleverPeriodesHorsCalendrierDesRessources"); }
    Ref<IResultat> ModifierDateDebutDeRessources(uint32_t, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau) override { Refuser("ModifierDateDebutDeRessources"); }
    Ref<IResultat> ModifierDateFinDeRessources(uint32_t, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau) override { Refuser("ModifierDateFinDeRessources"); }
    Ref<IResultat> ModifierDatePublicationReleveDeRessources(uint32_t, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau) override { Refuser("ModifierDatePublicationReleveDeRessources"); }
    Ref<IResultat> ModifierDatePublicationBulletinDeRessources(uint32_t, std::span<const uint32_t>, TDateTime, TypeOptionOperationTableau) override { Refuser("ModifierDatePublicationBulletinDeRessources"); }
    Ref<IResultat> ModifierCoefficientDeRessources(uint32_t, std::span<const uint32_t>, uint16_t, TypeOptionOperationTableau) override { Refuser("ModifierCoefficientDeRessources"); }
    void ModifierArrondiDeRessource(uint32_t, uint32_t, TypeArrondiNote) override { Refuser("ModifierArrondiDeRessource"); }
    Ref<IResultat> ModifierClotureDeRessources(uint32_t, std::span<const uint32_t>, bool, TypeOptionOperationTableau) override { Refuser("ModifierClotureDeRessources"); }
    Ref<IResultat> ModifierObservationGeneraleDEleveRessourcePeriodeNotation(uint32_t, uint32_t, uint32_t, const QString&) override { Refuser("ModifierObservationGeneraleDEleveRessourcePeriodeNotation"); }
    Ref<IResultat> ModifierDecisionDEleveRessourcePeriodeNotation(uint32_t, uint32_t, uint32_t, uint32_t) override { Refuser("ModifierDecisionDEleveRessourcePeriodeNotation"); }
    Ref<IResultat> ModifierCorrectionDEleveRessourcePeriodeNotation(uint32_t, uint32_t, uint32_t, uint16_t) override { Refuser("ModifierCorrectionDEleveRessourcePeriodeNotation"); }
    void CloturerPeriodesEcoulees() override { Refuser("CloturerPeriodesEcoulees"); }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServicePeriodeNotation>().get(), 4); }

private:
    TBaseXiZV* FBase;
};

// Historical grading periods: the calendar goes with its last period.
class TServicePeriodeNotationHistoriqueEssai : public TImplemente<TServiceInvocable, IServicePeriodeNotationHistorique> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServicePeriodeNotationHistoriqueEssai(TListeProxiesServicesInvocables* AListe, TBaseXiZV* ABase) : TImplemente(AListe), FBase(ABase) {}

    void Creer(int32_t, const QString&, TDateTime, uint32_t, uint32_t&) override { Refuser("Creer"); }
    Ref<IResultat> Supprimer(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau) override {
        TXiPeriodeNotationHistorique& periodes = *FBase->XiPeriodeNotationHistorique;
        for (const uint32_t p : ANumeros) {
            const uint32_t calendrier = periodes.CalendrierDePeriode(p);
            periodes.Supprimer(p);
            if (calendrier != 0 && periodes.PeriodesDeCalendrier(calendrier).empty())
                FBase->XiCalendrierNotationHistorique->Supprimer(calendrier);
        }
        return {};
    }

protected:
    void RecenserProxies() override { RecenserProxyGenerique(InfoServiceInvocable<IServicePeriodeNotationHistorique>().get(), 4); }

private:
    TBaseXiZV* FBase;
};

} // namespace zv::test
