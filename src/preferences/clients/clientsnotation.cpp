#include "preferences/clients/clientsnotation.h"

#include "model/base/basexizv.h"
#include "model/grading/devoirs.h"
#include "model/subjects/matieres.h"

#include <span>

namespace zv {

Ref<IServiceCalendrierNotation> ServiceCalendrierNotationDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceCalendrierNotation>(ABase);
}

Ref<IServicePonderation> ServicePonderationDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServicePonderation>(ABase);
}

Ref<IServicePeriodeNotation> ServicePeriodeNotationDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServicePeriodeNotation>(ABase);
}

Ref<IServiceDevoir> ServiceDevoirDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceDevoir>(ABase);
}

namespace detailnotation {

std::span<const uint32_t> Span(const QList<uint32_t>& ANumeros) {
    return {ANumeros.constData(), size_t(ANumeros.size())};
}

TBaseXiZV& BaseOuverte() {
    TBaseXiZV* base = BaseXiZVCourante();
    if (!base)
        throw Exception(QStringLiteral("Aucune base ouverte"));
    return *base;
}

} // namespace detailnotation

namespace clientscalendriersnotation {

using I = IServiceCalendrierNotation;

bool Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    return RoutineSimple<I>([&](I& s) { s.Creer(ALibelle, ANumeroCree); });
}

bool DupliquerTableau(const QList<uint32_t>& ACalendriers, QList<uint32_t>& ADupliques) {
    ADupliques.clear();
    return RoutineTableau<I>(ACalendriers, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.DupliquerTableau(detailnotation::Span(ACalendriers), ADupliques, AOption);
    });
}

bool ModifierLibelle(uint32_t ACalendrier, const QString& ALibelle) {
    return RoutineSimple<I>([&](I& s) { s.ModifierLibelle(ACalendrier, ALibelle); });
}

bool ModifierProprioCalendriers(const QList<uint32_t>& ACalendriers, uint32_t ACopieUtilisateur) {
    return RoutineTableauUnSucces<I>(ACalendriers, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioCalendriers(detailnotation::Span(ACalendriers), ACopieUtilisateur, AOption);
    });
}

bool Supprimer(const QList<uint32_t>& ACalendriers) {
    return RoutineTableau<I>(ACalendriers, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.Supprimer(detailnotation::Span(ACalendriers), AOption);
    });
}

} // namespace clientscalendriersnotation

namespace clientsponderations {

using I = IServicePonderation;

bool CreerPonderation(int32_t ANumerateur, int32_t ADenominateur) {
    try {
        return RoutineCreationAvecCourant<I>(*detailnotation::BaseOuverte().XiPonderation, [&](I& s, uint32_t& ANumeroCree) {
            s.CreerPonderation(ANumerateur, ADenominateur, ANumeroCree);
        });
    } catch (...) {
        return false;
    }
}

bool ModifierPonderation(uint32_t APonderation, int32_t ANumerateur, int32_t ADenominateur) {
    return RoutineSimple<I>([&](I& s) { s.ModifierPonderation(APonderation, ANumerateur, ADenominateur); });
}

bool SupprimerTableauPonderations(const QList<uint32_t>& APonderations) {
    return RoutineTableau<I>(APonderations, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableauPonderations(detailnotation::Span(APonderations), AOption);
    });
}

} // namespace clientsponderations

namespace clientsperiodesnotation {

using I = IServicePeriodeNotation;

bool Creer(const QString& ALibelle, uint32_t ACalendrierNotation, TDateTime ADateDebut, TDateTime ADateFin,
           uint32_t& ANumeroCree) {
    return RoutineSimple<I>([&](I& s) { s.Creer(ALibelle, ACalendrierNotation, ADateDebut, ADateFin, ANumeroCree); });
}

bool ModifierLibelle(uint32_t APeriode, const QString& ALibelle) {
    return RoutineSimple<I>([&](I& s) { s.ModifierLibelle(APeriode, ALibelle); });
}

bool ModifierDateDebut(uint32_t APeriode, TDateTime ADateDebut) {
    return RoutineSimple<I>([&](I& s) { s.ModifierDateDebut(APeriode, ADateDebut); });
}

bool ModifierDateFin(uint32_t APeriode, TDateTime ADateFin) {
    return RoutineSimple<I>([&](I& s) { s.ModifierDateFin(APeriode, ADateFin); });
}

bool ModifierArrondiDeRessource(uint32_t APeriode, uint32_t ARessource, TypeArrondiNote AArrondi) {
    return RoutineSimple<I>([&](I& s) { s.ModifierArrondiDeRessource(APeriode, ARessource, AArrondi); });
}

bool ModifierObservationGeneraleDEleveRessourcePeriodeNotation(uint32_t APeriode, uint32_t AEleve, uint32_t ARessource,
                                                               const QString& AObsGenerale) {
    return RoutineSimple<I>([&](I& s) {
        return s.ModifierObservationGeneraleDEleveRessourcePeriodeNotation(APeriode, AEleve, ARessource, AObsGenerale);
    });
}

bool ModifierDecisionDEleveRessourcePeriodeNotation(uint32_t APeriode, uint32_t AEleve, uint32_t ARessource,
                                                    uint32_t ADecision) {
    return RoutineSimple<I>([&](I& s) {
        return s.ModifierDecisionDEleveRessourcePeriodeNotation(APeriode, AEleve, ARessource, ADecision);
    });
}

bool ModifierProprioPeriodesHorsCalendrier(const QList<uint32_t>& APeriodes, uint32_t ACopieUtilisateur) {
    return RoutineTableauUnSucces<I>(APeriodes, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioPeriodesHorsCalendrier(SpanDe(APeriodes), ACopieUtilisateur, AOption);
    });
}

bool AffecterCalendrierAuxRessources(const QList<uint32_t>& ARessources, uint32_t ACalendrierNotation) {
    return RoutineTableauUnSucces<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.AffecterCalendrierAuxRessources(SpanDe(ARessources), ACalendrierNotation, AOption);
    });
}

bool EnleverCalendrierDesRessources(const QList<uint32_t>& ARessources) {
    return RoutineTableauUnSucces<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.EnleverCalendrierDesRessources(SpanDe(ARessources), AOption);
    });
}

bool ModifierCoefficientDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, uint16_t ACoefficient) {
    return RoutineTableauUnSucces<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierCoefficientDeRessources(APeriode, SpanDe(ARessources), ACoefficient, AOption);
    });
}

bool Supprimer(const QList<uint32_t>& APeriodes) {
    return RoutineTableauUnSucces<I>(APeriodes, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.Supprimer(SpanDe(APeriodes), AOption);
    });
}

bool AffecterPeriodesHorsCalendrierAuxRessources(const QList<uint32_t>& ARessources, const QList<uint32_t>& APeriodes) {
    return !APeriodes.isEmpty() &&
           RoutineTableauUnSucces<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
               return s.AffecterPeriodesHorsCalendrierAuxRessources(SpanDe(ARessources), SpanDe(APeriodes), AOption);
           });
}

bool EnleverPeriodesHorsCalendrierDesRessources(const QList<uint32_t>& ARessources, const QList<uint32_t>& APeriodes) {
    return !APeriodes.isEmpty() &&
           RoutineTableauUnSucces<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
               return s.EnleverPeriodesHorsCalendrierDesRessources(SpanDe(ARessources), SpanDe(APeriodes), AOption);
           });
}

bool ModifierDateDebutDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADateDebut) {
    return RoutineUnCommeTableau<I>(ARessource, [&](I& s, const QList<uint32_t>& ARessources, TypeOptionOperationTableau AOption) {
        return s.ModifierDateDebutDeRessources(APeriode, SpanDe(ARessources), ADateDebut, AOption);
    });
}

bool ModifierDateDebutDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, TDateTime ADateDebut) {
    return RoutineTableauStricte<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDateDebutDeRessources(APeriode, SpanDe(ARessources), ADateDebut, AOption);
    });
}

bool ModifierDateFinDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADateFin) {
    return RoutineUnCommeTableau<I>(ARessource, [&](I& s, const QList<uint32_t>& ARessources, TypeOptionOperationTableau AOption) {
        return s.ModifierDateFinDeRessources(APeriode, SpanDe(ARessources), ADateFin, AOption);
    });
}

bool ModifierDateFinDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, TDateTime ADateFin) {
    return RoutineTableauStricte<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDateFinDeRessources(APeriode, SpanDe(ARessources), ADateFin, AOption);
    });
}

bool ModifierDatePublicationReleveDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADate) {
    return RoutineUnCommeTableau<I>(ARessource, [&](I& s, const QList<uint32_t>& ARessources, TypeOptionOperationTableau AOption) {
        return s.ModifierDatePublicationReleveDeRessources(APeriode, SpanDe(ARessources), ADate, AOption);
    });
}

bool ModifierDatePublicationReleveDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, TDateTime ADate) {
    return RoutineTableauUnSucces<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDatePublicationReleveDeRessources(APeriode, SpanDe(ARessources), ADate, AOption);
    });
}

bool ModifierDatePublicationBulletinDeRessource(uint32_t APeriode, uint32_t ARessource, TDateTime ADate) {
    return RoutineUnCommeTableau<I>(ARessource, [&](I& s, const QList<uint32_t>& ARessources, TypeOptionOperationTableau AOption) {
        return s.ModifierDatePublicationBulletinDeRessources(APeriode, SpanDe(ARessources), ADate, AOption);
    });
}

bool ModifierDatePublicationBulletinDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, TDateTime ADate) {
    return RoutineTableauUnSucces<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDatePublicationBulletinDeRessources(APeriode, SpanDe(ARessources), ADate, AOption);
    });
}

bool ModifierClotureDeRessource(uint32_t APeriode, uint32_t ARessource, bool ACloture) {
    return RoutineUnCommeTableau<I>(ARessource, [&](I& s, const QList<uint32_t>& ARessources, TypeOptionOperationTableau AOption) {
        return s.ModifierClotureDeRessources(APeriode, SpanDe(ARessources), ACloture, AOption);
    });
}

bool ModifierClotureDeRessources(uint32_t APeriode, const QList<uint32_t>& ARessources, bool ACloture) {
    return RoutineTableauUnSucces<I>(ARessources, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierClotureDeRessources(APeriode, SpanDe(ARessources), ACloture, AOption);
    });
}

} // namespace clientsperiodesnotation

namespace clientsdevoirs {

using I = IServiceDevoir;

bool CreerSimple(uint32_t AService, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille, bool AFacultatif,
                 bool ABonus, const QString& ACommentaire, uint16_t ABareme, bool ARamenerSur20,
                 TDateTime ADatePublication, uint32_t AGenre, uint32_t& ANumeroCree) {
    return RoutineSimple<I>([&](I& s) {
        s.CreerSimple(AService, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire, ABareme,
                      ARamenerSur20, ADatePublication, AGenre, ANumeroCree);
    });
}

bool ModifierService(const QList<uint32_t>& ADevoirs, uint32_t AService) {
    return RoutineTableau<I>(ADevoirs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierService(SpanDe(ADevoirs), AService, AOption);
    });
}

bool SupprimerTableau(const QList<uint32_t>& ADevoirs) {
    return RoutineTableau<I>(ADevoirs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(SpanDe(ADevoirs), AOption);
    });
}

bool ModifierDateDevoir(uint32_t ADevoir, TDateTime ADate) {
    return RoutineUnCommeTableau<I>(ADevoir, [&](I& s, const QList<uint32_t>& ADevoirs, TypeOptionOperationTableau AOption) {
        return s.ModifierDate(SpanDe(ADevoirs), ADate, AOption);
    });
}

bool ModifierDate(const QList<uint32_t>& ADevoirs, TDateTime ADate) {
    return RoutineTableau<I>(ADevoirs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDate(SpanDe(ADevoirs), ADate, AOption);
    });
}

bool ModifierDatePublicationDevoir(uint32_t ADevoir, TDateTime ADatePublication) {
    return RoutineUnCommeTableau<I>(ADevoir, [&](I& s, const QList<uint32_t>& ADevoirs, TypeOptionOperationTableau AOption) {
        return s.ModifierDatePublication(SpanDe(ADevoirs), ADatePublication, AOption);
    });
}

bool ModifierDatePublication(const QList<uint32_t>& ADevoirs, TDateTime ADatePublication) {
    return RoutineTableau<I>(ADevoirs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDatePublication(SpanDe(ADevoirs), ADatePublication, AOption);
    });
}

bool ModifierCoefficientDevoir(uint32_t ADevoir, uint16_t ACoefficient) {
    return RoutineUnCommeTableau<I>(ADevoir, [&](I& s, const QList<uint32_t>& ADevoirs, TypeOptionOperationTableau AOption) {
        return s.ModifierCoefficient(SpanDe(ADevoirs), ACoefficient, AOption);
    });
}

bool ModifierCoefficient(const QList<uint32_t>& ADevoirs, uint16_t ACoefficient) {
    return RoutineTableau<I>(ADevoirs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierCoefficient(SpanDe(ADevoirs), ACoefficient, AOption);
    });
}

bool ModifierFacultatifDevoir(uint32_t ADevoir, bool AFacultatif, bool AEstBonus) {
    return RoutineUnCommeTableau<I>(ADevoir, [&](I& s, const QList<uint32_t>& ADevoirs, TypeOptionOperationTableau AOption) {
        return s.ModifierFacultatif(SpanDe(ADevoirs), AFacultatif, AEstBonus, AOption);
    });
}

bool ModifierFacultatif(const QList<uint32_t>& ADevoirs, bool AFacultatif, bool AEstBonus) {
    return RoutineTableau<I>(ADevoirs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierFacultatif(SpanDe(ADevoirs), AFacultatif, AEstBonus, AOption);
    });
}

bool ModifierVerrouillageDevoir(uint32_t ADevoir, bool AVerrouiller) {
    return RoutineUnCommeTableau<I>(ADevoir, [&](I& s, const QList<uint32_t>& ADevoirs, TypeOptionOperationTableau AOption) {
        return s.ModifierVerrouillage(SpanDe(ADevoirs), AVerrouiller, AOption);
    });
}

bool ModifierVerrouillage(const QList<uint32_t>& ADevoirs, bool AVerrouiller) {
    return RoutineTableau<I>(ADevoirs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierVerrouillage(SpanDe(ADevoirs), AVerrouiller, AOption);
    });
}

bool ModifierCommentaire(uint32_t ADevoir, const QString& ACommentaire) {
    return RoutineSimple<I>([&](I& s) { s.ModifierCommentaire(ADevoir, ACommentaire); });
}

bool ModifierPeriode(uint32_t ADevoir, uint32_t ARessource, const QList<uint32_t>& APeriodes) {
    return RoutineSimple<I>([&](I& s) { s.ModifierPeriode(ADevoir, ARessource, SpanDe(APeriodes)); });
}

bool ModifierParametrage(uint32_t ADevoir, TDateTime ADateDevoir, uint16_t ACoefficient, bool AVerrouille,
                         bool AFacultatif, bool ABonus, const QString& ACommentaire, uint16_t ABareme,
                         bool ARamenerSur20, TDateTime ADatePublication, uint32_t AGenre) {
    return RoutineSimple<I>([&](I& s) {
        s.ModifierParametrage(ADevoir, ADateDevoir, ACoefficient, AVerrouille, AFacultatif, ABonus, ACommentaire,
                              ABareme, ARamenerSur20, ADatePublication, AGenre);
    });
}

} // namespace clientsdevoirs
} // namespace zv
