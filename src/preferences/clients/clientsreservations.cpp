#include "preferences/clients/clientsreservations.h"

namespace zv {

Ref<IServiceDemandeReservation> ServiceDemandeReservationDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceDemandeReservation>(ABase);
}

Ref<IServiceLibelleHeure> ServiceLibelleHeureDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceLibelleHeure>(ABase);
}

namespace clientsdemandesreservation {

using I = IServiceDemandeReservation;

namespace {

// The numbers and the weeks of the pairs, in the same order.
void Separer(const TRessourcesDomaines& APaires, QList<uint32_t>& ANumeros, QList<TypeDomaine>& ADomaines) {
    for (const auto& [numero, domaine] : APaires) {
        ANumeros.append(numero);
        ADomaines.append(domaine);
    }
}

} // namespace

bool CreerAvecCoursExistant(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ADemandeur, uint32_t ACours,
                            uint32_t ASite, uint32_t APeriodeCalendrier, uint32_t AEffectif,
                            TypeEtatLorsDemande AEtatLorsDemande, const TRessourcesDomaines& ASalles,
                            const QList<uint32_t>& ASousFamilles, const QString& ACommentaireDemandeur,
                            TCardinalDynArray& ADemandesCrees) {
    QList<uint32_t> salles;
    QList<TypeDomaine> domaines;
    Separer(ASalles, salles, domaines);
    ADemandesCrees.clear();
    return RoutineSimple<I>([&](I& s) {
        s.CreerAvecCoursExistant(AGenreDemandeur, ADemandeur, ACours, ASite, APeriodeCalendrier, AEffectif,
                                 AEtatLorsDemande, SpanDe(salles), domaines, SpanDe(ASousFamilles),
                                 ACommentaireDemandeur, ADemandesCrees);
    });
}

bool CreerSansCourExistant(uint32_t ADemandeur, const TypeDomaine& ADomaineCours, int32_t ADureeDemande,
                           int32_t ACouleurMatiere, int32_t APlace, const TRessourcesDomaines& ARessources,
                           uint32_t& ACoursCree, TCardinalDynArray& ADemandesCrees) {
    QList<uint32_t> ressources;
    QList<TypeDomaine> domaines;
    Separer(ARessources, ressources, domaines);
    ADemandesCrees.clear();
    const QList<uint32_t> sansSousFamille;
    return RoutineSimple<I>([&](I& s) {
        s.CreerSansCourExistant(TypeDemandeurDemandeReservation::ddrUtilisateur, ADemandeur, ADomaineCours,
                                ADureeDemande, 0, 0, 0, ACouleurMatiere, 0, 0, APlace, TypeEtatLorsDemande::eld_Libre,
                                SpanDe(ressources), domaines, SpanDe(sansSousFamille), QString(), ACoursCree,
                                ADemandesCrees);
    });
}

bool ModifierEtatDemandeTableau(const QList<uint32_t>& ADemandes, TypeEtatDemandeReservation AEtat,
                                uint32_t ADemandeurProfesseur, bool AAvecSupprDuCours, int32_t& ANombre) {
    return RoutineTableauNombre<I>(ADemandes, ANombre, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierEtatDemandeTableau(SpanDe(ADemandes), AEtat, ADemandeurProfesseur, AAvecSupprDuCours, false,
                                            AOption);
    });
}

bool CopierSallesDansCoursAssociePourTableau(const QList<uint32_t>& ADemandes, int32_t& ANombre) {
    return RoutineTableauNombre<I>(ADemandes, ANombre, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.CopierSallesDansCoursAssociePourTableau(SpanDe(ADemandes), AOption);
    });
}

bool ModifierMotifTransfertTableau(const QList<uint32_t>& ADemandes, const QString& AMotifTransfert) {
    return RoutineTableau<I>(ADemandes, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.ModifierMotifTransfertTableau(SpanDe(ADemandes), AMotifTransfert, AOption);
    });
}

bool AjouterDestinatairesTableau(const QList<uint32_t>& ADemandes, const QList<uint32_t>& ACopiesUtilisateur,
                                 const QList<uint32_t>& ACopiesGroupeUtilisateur) {
    if (ACopiesUtilisateur.isEmpty() && ACopiesGroupeUtilisateur.isEmpty())
        return true;
    return RoutineTableau<I>(ADemandes, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.AjouterDestinatairesTableau(SpanDe(ADemandes), SpanDe(ACopiesUtilisateur),
                                             SpanDe(ACopiesGroupeUtilisateur), AOption);
    });
}

bool SupprimerDestinatairesTableau(const QList<uint32_t>& ADemandes, const QList<uint32_t>& ACopiesUtilisateur,
                                   const QList<uint32_t>& ACopiesGroupeUtilisateur) {
    if (ACopiesUtilisateur.isEmpty() && ACopiesGroupeUtilisateur.isEmpty())
        return true;
    return RoutineTableau<I>(ADemandes, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerDestinatairesTableau(SpanDe(ADemandes), SpanDe(ACopiesUtilisateur),
                                               SpanDe(ACopiesGroupeUtilisateur), AOption);
    });
}

bool SupprimerTableau(const QList<uint32_t>& ADemandes, bool AOnForce) {
    return RoutineTableau<I>(ADemandes, [&](I& s, TypeOptionOperationTableau AOption) {
        return s.SupprimerTableau(SpanDe(ADemandes), AOnForce, AOption);
    });
}

bool AjouterSalleDansCoursAssocie(uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ADomaine,
                                  const TypeParametresDiagnostic& AParametresDiagnostic) {
    return RoutineJugee<I>([&](I& s) {
        return s.AjouterSalleDansCoursAssocie(ADemande, ASalle, ADomaine, AParametresDiagnostic);
    });
}

} // namespace clientsdemandesreservation

namespace clientslibellesheures {

using I = IServiceLibelleHeure;

bool ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const QString& AHoraire) {
    return RoutineSimple<I>([&](I& s) { s.ModifierHoraire(APosition, APlace, AHoraire); });
}

bool ModifierTableauHoraire(const QList<int32_t>& APlaces, const QList<QString>& AHorairesDebut,
                            const QList<QString>& AHorairesFin) {
    return RoutineSimple<I>([&](I& s) {
        s.ModifierTableauHoraire(SpanDe(APlaces), SpanDe(AHorairesDebut), SpanDe(AHorairesFin));
    });
}

bool ModifierTableauVisibleEcranQrx(const QList<int32_t>& APlaces, const QList<bool>& AVisiblesDebut,
                                    const QList<bool>& AVisiblesFin) {
    return RoutineSimple<I>([&](I& s) {
        s.ModifierTableauVisibleEcranQrx(SpanDe(APlaces), SpanDe(AVisiblesDebut), SpanDe(AVisiblesFin));
    });
}

bool ModifierTableauVisibleImpressionQrx(const QList<int32_t>& APlaces, const QList<bool>& AVisiblesDebut,
                                         const QList<bool>& AVisiblesFin) {
    return RoutineSimple<I>([&](I& s) {
        s.ModifierTableauVisibleImpressionQrx(SpanDe(APlaces), SpanDe(AVisiblesDebut), SpanDe(AVisiblesFin));
    });
}

bool ModifierTableauVisibleEcranPlanning(const QList<int32_t>& APlaces, const QList<bool>& AVisiblesDebut,
                                         const QList<bool>& AVisiblesFin) {
    return RoutineSimple<I>([&](I& s) {
        s.ModifierTableauVisibleEcranPlanning(SpanDe(APlaces), SpanDe(AVisiblesDebut), SpanDe(AVisiblesFin));
    });
}

bool ModifierTableauVisibleImpressionPlanning(const QList<int32_t>& APlaces, const QList<bool>& AVisiblesDebut,
                                              const QList<bool>& AVisiblesFin) {
    return RoutineSimple<I>([&](I& s) {
        s.ModifierTableauVisibleImpressionPlanning(SpanDe(APlaces), SpanDe(AVisiblesDebut), SpanDe(AVisiblesFin));
    });
}

} // namespace clientslibellesheures
} // namespace zv
