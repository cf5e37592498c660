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
} // namespace zv
