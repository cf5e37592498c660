#include "preferences/clients/clientsreferentiels.h"

#include "foundation/arrays/arrayofnumero.h"
#include "model/base/basexizv.h"
#include "model/families/familles.h"
#include "model/statuses/statutsprofesseur.h"

#include <span>

namespace zv {

Ref<IServiceSousFamille> ServiceSousFamilleDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceSousFamille>(ABase);
}

Ref<IServiceStatutProfesseur> ServiceStatutProfesseurDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceStatutProfesseur>(ABase);
}

namespace detailreferentiels {

std::span<const uint32_t> Span(const QList<uint32_t>& ANumeros) {
    return {ANumeros.constData(), size_t(ANumeros.size())};
}

TBaseXiZV& BaseOuverte() {
    TBaseXiZV* base = BaseXiZVCourante();
    if (!base)
        throw Exception(QStringLiteral("Aucune base ouverte"));
    return *base;
}

// The current record of the table AChamp of the open base; 0 without a base.
template <class T>
uint32_t Courant(T* TBaseXiZV::*AChamp) {
    const TBaseXiZV* base = BaseXiZVCourante();
    return base && base->*AChamp ? NumeroCourant(*(base->*AChamp)) : 0;
}

} // namespace detailreferentiels

namespace clientssousfamilles {

using I = IServiceSousFamille;

bool Creer(const QString& ANom, uint32_t AFamille) {
    try {
        return RoutineCreationAvecCourant<I>(*detailreferentiels::BaseOuverte().XiSousFamille, [&](I& s, uint32_t& ANumeroCree) {
            s.Creer(ANom, AFamille, ANumeroCree);
        });
    } catch (...) {
        return false;
    }
}

bool ModifierNom(uint32_t ASousFamille, const QString& ANom) {
    return RoutineSimple<I>([&](I& s) { s.ModifierNom(ASousFamille, ANom); });
}

bool ModifierNomCourant(const QString& ANom) {
    return ModifierNom(detailreferentiels::Courant(&TBaseXiZV::XiSousFamille), ANom);
}

bool SupprimerTableau(const QList<uint32_t>& ASousFamilles, TArrayOfNumero* AEchecs) {
    return RoutineTableauEchecs<I>(ASousFamilles, AEchecs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(detailreferentiels::Span(ASousFamilles), AOption);
    });
}

} // namespace clientssousfamilles

namespace clientsstatutsprofesseur {

using I = IServiceStatutProfesseur;

namespace {

uint32_t StatutCourant() {
    return detailreferentiels::Courant(&TBaseXiZV::XiStatutProfesseur);
}

} // namespace

bool Creer(const QString& ANom, int32_t AQuotite, int32_t AT1, int32_t AT3) {
    try {
        return RoutineCreationAvecCourant<I>(*detailreferentiels::BaseOuverte().XiStatutProfesseur, [&](I& s, uint32_t& ANumeroCree) {
            s.Creer(ANom, AQuotite, AT1, AT3, ANumeroCree);
        });
    } catch (...) {
        return false;
    }
}

bool ModifierNom(uint32_t AStatut, const QString& ANom) {
    return RoutineSimple<I>([&](I& s) { s.ModifierNom(AStatut, ANom); });
}
bool ModifierNomCourant(const QString& ANom) { return ModifierNom(StatutCourant(), ANom); }

bool ModifierQuotite(uint32_t AStatut, int32_t AQuotite) {
    return RoutineSimple<I>([&](I& s) { s.ModifierQuotite(AStatut, AQuotite); });
}
bool ModifierQuotiteCourant(int32_t AQuotite) { return ModifierQuotite(StatutCourant(), AQuotite); }

bool ModifierT1(uint32_t AStatut, int32_t AT1) {
    return RoutineSimple<I>([&](I& s) { s.ModifierT1(AStatut, AT1); });
}
bool ModifierT1Courant(int32_t AT1) { return ModifierT1(StatutCourant(), AT1); }

bool ModifierT2Forfait(uint32_t AStatut, int32_t AT2Forfait) {
    return RoutineSimple<I>([&](I& s) { s.ModifierT2Forfait(AStatut, AT2Forfait); });
}
bool ModifierT2ForfaitCourant(int32_t AT2Forfait) { return ModifierT2Forfait(StatutCourant(), AT2Forfait); }

bool ModifierT3(uint32_t AStatut, int32_t AT3) {
    return RoutineSimple<I>([&](I& s) { s.ModifierT3(AStatut, AT3); });
}
bool ModifierT3Courant(int32_t AT3) { return ModifierT3(StatutCourant(), AT3); }

bool ModifierMaxT1ParSemaine(uint32_t AStatut, int32_t AMaxT1) {
    return RoutineSimple<I>([&](I& s) { s.ModifierMaxT1ParSemaine(AStatut, AMaxT1); });
}
bool ModifierMaxT1ParSemaineCourant(int32_t AMaxT1) { return ModifierMaxT1ParSemaine(StatutCourant(), AMaxT1); }

bool ModifierMaxT1ParCycle(uint32_t AStatut, int32_t AMaxT1) {
    return RoutineSimple<I>([&](I& s) { s.ModifierMaxT1ParCycle(AStatut, AMaxT1); });
}
bool ModifierMaxT1ParCycleCourant(int32_t AMaxT1) { return ModifierMaxT1ParCycle(StatutCourant(), AMaxT1); }

bool ModifierQuotiteHebdo(uint32_t AStatut, int32_t AQuotite) {
    return RoutineSimple<I>([&](I& s) { s.ModifierQuotiteHebdo(AStatut, AQuotite); });
}
bool ModifierQuotiteHebdoCourant(int32_t AQuotite) { return ModifierQuotiteHebdo(StatutCourant(), AQuotite); }

bool ModifierDomaineApplicationTableau(const QList<uint32_t>& AStatuts, const TypeDomaine& ADomAAjouter,
                                       const TypeDomaine& ADomAEnlever) {
    return RoutineTableau<I>(AStatuts, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierDomaineApplicationTableau(detailreferentiels::Span(AStatuts), ADomAAjouter, ADomAEnlever, AOption);
    });
}

bool SupprimerTableau(const QList<uint32_t>& AStatuts) {
    return RoutineTableau<I>(AStatuts, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(detailreferentiels::Span(AStatuts), AOption);
    });
}

} // namespace clientsstatutsprofesseur
} // namespace zv
