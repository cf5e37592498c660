#include "preferences/clients/clientsmessages.h"

#include "model/base/basexizv.h"
#include "model/messages/messagesenvoyes.h"
#include "model/messages/modelesmessages.h"

#include <span>

namespace zv {

Ref<IServiceLettreEnvoyee> ServiceLettreEnvoyeeDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceLettreEnvoyee>(ABase);
}
Ref<IServiceLettreEnvoyeeServeur> ServiceLettreEnvoyeeServeurDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceLettreEnvoyeeServeur>(ABase);
}
Ref<IServiceLettreType> ServiceLettreTypeDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceLettreType>(ABase);
}
Ref<IServiceLettreTypeServeur> ServiceLettreTypeServeurDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceLettreTypeServeur>(ABase);
}
Ref<IServiceSMSEnvoye> ServiceSMSEnvoyeDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceSMSEnvoye>(ABase);
}
Ref<IServiceSMSType> ServiceSMSTypeDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceSMSType>(ABase);
}

namespace detailmessages {

std::span<const uint32_t> Span(const QList<uint32_t>& ANumeros) {
    return {ANumeros.constData(), size_t(ANumeros.size())};
}

TBaseXiZV& BaseOuverte() {
    TBaseXiZV* base = BaseXiZVCourante();
    if (!base)
        throw Exception(QStringLiteral("Aucune base ouverte"));
    return *base;
}

} // namespace detailmessages

namespace clientslettresenvoyees {

using I = IServiceLettreEnvoyee;

bool Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeGenreIndividu AGenreDestinataire,
           const QString& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible,
           const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible,
           TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const QString& ALibelleLettreType,
           uint32_t ANumeroLettreType, uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia, uint32_t& ANumeroCree) {
    return RoutineJugee<I>([&](I& s) {
        return s.Creer(ANomFichier, AStreamFichier, AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible,
                       ANomCible, ANomClasseCible, ANumeroCible, ACategorie, ADateEnvoi, ALibelleLettreType,
                       ANumeroLettreType, ANumeroEntete, AMedia, ANumeroCree);
    });
}

bool Supprimer(uint32_t ALettre) {
    return RoutineJugee<I>([&](I& s) { return s.Supprimer(ALettre); });
}

bool SupprimerTableau(const QList<uint32_t>& ALettres) {
    return RoutineTableau<I>(ALettres, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(detailmessages::Span(ALettres), AOption);
    });
}

bool RecupererStreamFichier(uint32_t ALettre, TFluxSerialisable*& AStreamFichier) {
    using S = IServiceLettreEnvoyeeServeur;
    return RoutineJugee<S>([&](S& s) { return s.RecupererStreamFichier(ALettre, AStreamFichier); });
}

} // namespace clientslettresenvoyees

namespace clientslettrestypes {

using I = IServiceLettreType;

bool Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeOrigineCreationLettreType AOrigine,
           const QString& ALibelle, TypeCategorieMessage ACategorie, TDateTime ADateCreation,
           TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible,
           const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) {
    try {
        return RoutineCreationJugeeAvecCourant<I>(
            *detailmessages::BaseOuverte().XiLettreType, ANumeroCree, [&](I& s, uint32_t& ANumero) {
                return s.Creer(ANomFichier, AStreamFichier, AOrigine, ALibelle, ACategorie, ADateCreation,
                               AGenreDestinataire, AGenreCible, AOptionsVisibilite, ANumero);
            });
    } catch (...) {
        return false;
    }
}

bool Supprimer(uint32_t ALettreType) {
    return RoutineJugee<I>([&](I& s) { return s.Supprimer(ALettreType); });
}

bool ModifierNomFichier(uint32_t ALettreType, const QString& ANomFichier, const QString& ALibelle) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierNomFichier(ALettreType, ANomFichier, ALibelle); });
}

bool ModifierProposeeParDefaut(uint32_t ALettreType, bool AProposeeParDefaut) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierProposeeParDefaut(ALettreType, AProposeeParDefaut); });
}

bool ModifierProposeeParDefautTableau(const QList<uint32_t>& ALettresTypes, bool AProposeeParDefaut) {
    return RoutineTableau<I>(ALettresTypes, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProposeeParDefautTableau(detailmessages::Span(ALettresTypes), AProposeeParDefaut, AOption);
    });
}

bool ModifierFichierPresent(uint32_t ALettreType, bool AFichierPresent) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierFichierPresent(ALettreType, AFichierPresent); });
}

bool ModifierEntete(uint32_t ALettreType, uint32_t AEntete) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierEntete(ALettreType, AEntete); });
}

bool RestaurerLettreOriginale(uint32_t ALettreType) {
    return RoutineJugee<I>([&](I& s) { return s.RestaurerLettreOriginale(ALettreType); });
}

bool ModifierStreamFichier(uint32_t ALettreType, TFluxSerialisable* AStreamFichier, bool AFichierPhysiqueSeulement) {
    return RoutineJugeeHorsConsultation<I>([&](I& s) {
        return s.ModifierStreamFichier(ALettreType, AStreamFichier, AFichierPhysiqueSeulement);
    });
}

bool ModifierEnregistrementStreamFichier(uint32_t ALettreType, TFluxSerialisable* AStreamFichier) {
    return RoutineJugeeHorsConsultation<I>([&](I& s) {
        return s.ModifierEnregistrementStreamFichier(ALettreType, AStreamFichier);
    });
}

bool RecupererStreamFichier(uint32_t ALettreType, TFluxSerialisable*& AStreamFichier) {
    using S = IServiceLettreTypeServeur;
    return RoutineJugee<S>([&](S& s) { return s.RecupererStreamFichier(ALettreType, AStreamFichier); });
}

} // namespace clientslettrestypes

namespace clientssmsenvoyes {

using I = IServiceSMSEnvoye;

bool Creer(const QString& ATQSMID, TDateTime ADateEnvoi, TypeGenreIndividu AGenreCible, const QString& ANomCible,
           const QString& ANomClasseCible, uint32_t ANumeroCible, TypeGenreIndividu AGenreDestinataire,
           const QString& ANomDestinataire, const QString& ATelDestinataire, uint32_t ANumeroDestinataire,
           const QString& ALibelleSMSType, uint32_t ANumeroSMSType, const QString& ATexte, uint32_t& ANumeroCree) {
    try {
        return RoutineCreationJugeeAvecCourant<I>(
            *detailmessages::BaseOuverte().XiSMSEnvoye, ANumeroCree, [&](I& s, uint32_t& ANumero) {
                return s.Creer(ATQSMID, ADateEnvoi, AGenreCible, ANomCible, ANomClasseCible, ANumeroCible,
                               AGenreDestinataire, ANomDestinataire, ATelDestinataire, ANumeroDestinataire,
                               ALibelleSMSType, ANumeroSMSType, ATexte, ANumero);
            });
    } catch (...) {
        return false;
    }
}

bool ModifierEtat(uint32_t ASMS, int32_t ACodeStatut, const QString& AErreur, double ACout) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierEtat(ASMS, ACodeStatut, AErreur, ACout); });
}

bool SupprimerTableau(const QList<uint32_t>& ASMS) {
    return RoutineTableau<I>(ASMS, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(detailmessages::Span(ASMS), AOption);
    });
}

} // namespace clientssmsenvoyes

namespace clientssmstypes {

using I = IServiceSMSType;

bool Creer(TypeOrigineCreationSMSType AOrigine, TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
           const QString& ALibelle, const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite,
           uint32_t& ANumeroCree) {
    return RoutineJugee<I>([&](I& s) {
        return s.Creer(AOrigine, AGenreDestinataire, ACategorie, ALibelle, ATexte, AOptionsVisibilite, ANumeroCree);
    });
}

bool Supprimer(uint32_t ASMSType) {
    return RoutineJugee<I>([&](I& s) { return s.Supprimer(ASMSType); });
}

bool ModifierLibelle(uint32_t ASMSType, const QString& ALibelle) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierLibelle(ASMSType, ALibelle); });
}

bool ModifierTexte(uint32_t ASMSType, const QString& ATexte) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierTexte(ASMSType, ATexte); });
}

bool ModifierProposeParDefaut(uint32_t ASMSType, bool AProposeParDefaut) {
    return RoutineJugee<I>([&](I& s) { return s.ModifierProposeParDefaut(ASMSType, AProposeParDefaut); });
}

bool ModifierProposeParDefautTableau(const QList<uint32_t>& ASMSTypes, bool AProposeParDefaut) {
    return RoutineTableau<I>(ASMSTypes, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierProposeParDefautTableau(detailmessages::Span(ASMSTypes), AProposeParDefaut, AOption);
    });
}

} // namespace clientssmstypes
} // namespace zv
