#include "preferences/clients/clientsmatieres.h"

#include "foundation/arrays/arrayofnumero.h"
#include "model/base/basexizv.h"
#include "model/subjects/matieres.h"

namespace zv {

Ref<IServiceMatiere> ServiceMatiereDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceMatiere>(ABase);
}

Ref<IServiceRegroupementCours> ServiceRegroupementCoursDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceRegroupementCours>(ABase);
}

namespace clientsmatieres {

using I = IServiceMatiere;

bool Creer(const QString& ACode, const QString& ALibelle, int32_t ACouleur) {
    try {
        return RoutineCreationAvecCourant<I>(*BaseXiZVOuverte().XiMatiere, [&](I& s, uint32_t& ANumeroCree) {
            s.Creer(ACode, ALibelle, ACouleur, ANumeroCree);
        });
    } catch (...) {
        return false;
    }
}

bool ModifierCode(uint32_t AMatiere, const QString& ACode) {
    return RoutineSimple<I>([&](I& s) { s.ModifierCode(AMatiere, ACode); });
}

bool ModifierLibelle(uint32_t AMatiere, const QString& ALibelle) {
    return RoutineSimple<I>([&](I& s) { s.ModifierLibelle(AMatiere, ALibelle); });
}

bool ModifierNomComplet(uint32_t AMatiere, const QString& ANomComplet) {
    return RoutineSimple<I>([&](I& s) { s.ModifierNomComplet(AMatiere, ANomComplet); });
}

bool ModifierIdentifiant(uint32_t AMatiere, const QString& AIdentifiant) {
    return RoutineSimple<I>([&](I& s) { s.ModifierIdentifiant(AMatiere, AIdentifiant); });
}

bool ModifierCoeff(uint32_t AMatiere, uint32_t ACoeff) {
    return RoutineSimple<I>([&](I& s) { s.ModifierCoeff(AMatiere, ACoeff); });
}

bool ModifierMaxHeuresJour(uint32_t AMatiere, int32_t AMaxHeuresJour) {
    return RoutineSimple<I>([&](I& s) { s.ModifierMaxHeuresJour(AMatiere, AMaxHeuresJour); });
}

bool ModifierMaxHeuresHebdo(uint32_t AMatiere, int32_t AMaxHeuresHebdo) {
    return RoutineSimple<I>([&](I& s) { s.ModifierMaxHeuresHebdo(AMatiere, AMaxHeuresHebdo); });
}

bool ModifierCouleur(uint32_t AMatiere, int32_t ACouleur) {
    return RoutineSimple<I>([&](I& s) { s.ModifierCouleur(AMatiere, ACouleur); });
}

bool ModifierPublication(uint32_t AMatiere, bool AEstPublie) {
    return RoutineSimple<I>([&](I& s) { s.ModifierPublication(AMatiere, AEstPublie); });
}

bool ModifierNonImprimable(uint32_t AMatiere, bool ANonImprimable) {
    return RoutineSimple<I>([&](I& s) { s.ModifierNonImprimable(AMatiere, ANonImprimable); });
}

bool ModifierMHJDuTableau(const QList<uint32_t>& AMatieres, int32_t AMaxHeuresJour) {
    return RoutineTableau<I>(AMatieres, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierMHJDuTableau(SpanDe(AMatieres), AMaxHeuresJour, AOption);
    });
}

bool ModifierMHHDuTableau(const QList<uint32_t>& AMatieres, int32_t AMaxHeuresHebdo) {
    return RoutineTableau<I>(AMatieres, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierMHHDuTableau(SpanDe(AMatieres), AMaxHeuresHebdo, AOption);
    });
}

bool ModifierCouleurTableau(const QList<uint32_t>& AMatieres, int32_t ACouleur) {
    return RoutineTableau<I>(AMatieres, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierCouleurTableau(SpanDe(AMatieres), ACouleur, AOption);
    });
}

bool ModifierPublicationTableau(const QList<uint32_t>& AMatieres, bool AEstPublie) {
    return RoutineTableau<I>(AMatieres, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierPublicationTableau(SpanDe(AMatieres), AEstPublie, AOption);
    });
}

bool ModifierProprioTableau(const QList<uint32_t>& AMatieres, uint32_t ACopieUtilisateur) {
    return RoutineTableau<I>(AMatieres, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProprioTableau(SpanDe(AMatieres), ACopieUtilisateur, AOption);
    });
}

bool EffacerIdentifiantTableau(const QList<uint32_t>& AMatieres) {
    return RoutineTableau<I>(AMatieres, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.EffacerIdentifiantTableau(SpanDe(AMatieres), AOption);
    });
}

bool SupprimerTableau(const QList<uint32_t>& AMatieres, TArrayOfNumero* AEchecs) {
    return RoutineTableauEchecs<I>(AMatieres, AEchecs, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(SpanDe(AMatieres), AOption);
    });
}

} // namespace clientsmatieres

namespace clientsregroupementscours {

using I = IServiceRegroupementCours;

bool Creer(const QString& ANom, uint32_t& ANumeroCree) {
    try {
        return RoutineCreationJugeeAvecCourant<I>(*BaseXiZVOuverte().XiRegroupementCours, ANumeroCree,
                                                  [&](I& s, uint32_t& ANumero) { s.Creer(ANom, ANumero); });
    } catch (...) {
        return false;
    }
}

} // namespace clientsregroupementscours
} // namespace zv
