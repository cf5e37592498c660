#include "preferences/clients/clientscours.h"

#include "model/courses/cours.h"
#include "model/courses/relationscours.h"

#include <span>

namespace zv {

Ref<IServiceCours> ServiceCoursDeBase(const TBaseXiZV* ABase) {
    return ServiceDeBase<IServiceCours>(ABase);
}

namespace clientscours {
namespace {

using TOption = TypeOptionOperationTableau;

Ref<IServiceCours> ServiceDe(const TBaseXiZV* ABase) {
    Ref<IServiceCours> service = ServiceCoursDeBase(ABase);
    if (!service)
        throw Exception(QStringLiteral("Service indisponible"));
    return service;
}

Ref<IServiceCours> Service() {
    return ServiceDe(BaseXiZVCourante());
}

std::span<const uint32_t> Span(const TNumeros& ANumeros) {
    return {ANumeros.constData(), size_t(ANumeros.size())};
}

void Separer(const QList<TypeCardinalDomaine>& APaires, TNumeros& ANumeros, QList<TypeDomaine>& ADomaines) {
    for (const TypeCardinalDomaine& paire : APaires) {
        ANumeros.append(paire.Numero);
        ADomaines.append(paire.Domaine);
    }
}

bool Acceder(TXiCourant& ATable, uint32_t ANumero) {
    TGestionCourant_* gestion = ATable.GestionCourant();
    return gestion && gestion->Acceder(ANumero);
}

// One course through a table operation: the first resulting course, else the course given.
template <class F>
uint32_t UnCours(uint32_t ACours, TOption AOption, F&& AOperation) {
    try {
        const TNumeros cours{ACours};
        TNumeros dest;
        const Ref<IResultat> resultat = AOperation(*Service(), Span(cours), dest, AOption);
        return dest.isEmpty() ? ACours : dest.first();
    } catch (...) {
        return ACours;
    }
}

template <class F>
void TableauAvecCoursResultants(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, F&& AOperation) {
    ANombre = 0;
    if (ACours.isEmpty())
        return;
    ACoursDest.clear();
    try {
        const Ref<IResultat> resultat =
            AOperation(*Service(), Span(ACours), ACoursDest, OOT_ContinuerSiErreurRetourSucces);
        ANombre = NombreSuccesResultat(resultat.get());
    } catch (...) {
        ANombre = 0;
        ACoursDest = NumerosTriesSansDoublons(ACours);
    }
}

template <class F>
bool TableauNombreJuge(const TNumeros& ACours, int32_t& ANombre, F&& AOperation) {
    ANombre = 0;
    if (ACours.isEmpty())
        return true;
    try {
        const Ref<IResultat> resultat = AOperation(*Service(), Span(ACours), OOT_ContinuerSiErreurRetourSucces);
        ANombre = NombreSuccesResultat(resultat.get());
        return ResultatJuge(resultat.get());
    } catch (...) {
        return false;
    }
}

template <class F>
int32_t TableauNombre(const TNumeros& ACours, F&& AOperation) {
    int32_t nombre = 0;
    TableauNombreJuge(ACours, nombre, std::forward<F>(AOperation));
    return nombre;
}

template <class F>
bool Simple(F&& AOperation) {
    return RoutineSimple<IServiceCours>(std::forward<F>(AOperation));
}

template <class F>
TypeNombresDisponibilite Disponibilite(const TNumeros& ACours, F&& AOperation) {
    TypeNombresDisponibilite nombres;
    if (ACours.isEmpty())
        return nombres;
    try {
        AOperation(*Service(), Span(ACours), nombres.TotalementTraites, nombres.PartiellementTraites, nombres.Proteges);
    } catch (...) {
        nombres = {};
    }
    return nombres;
}

} // namespace

bool CreerCoursAvecRessources(uint32_t AMatiere, int32_t ADuree, const QList<TypeCardinalDomaine>& ARessources,
                              bool AEstVariable, const TypeDomaine& ADomainePotentiel, int32_t ANombreSemaines,
                              bool AEstCumulable, uint32_t& ANumeroCree) {
    try {
        TNumeros ressources;
        QList<TypeDomaine> domaines;
        Separer(ARessources, ressources, domaines);
        Service()->Creer(AMatiere, ADuree, Span(ressources), domaines, AEstVariable, TypeDomaine::Vide(), ADomainePotentiel,
                         ANombreSemaines, true, AEstCumulable, TypeOptionsOrdreCours{}, ANumeroCree);
        return Acceder(*BaseXiZVCourante()->XiCours, ANumeroCree);
    } catch (...) {
        return false;
    }
}

bool CreerCoursSurDomaine(uint32_t AMatiere, int32_t ADuree, const QList<TypeCardinalDomaine>& ARessources,
                          bool AEstVariable, const TypeDomaine& ADomaine, uint32_t& ANumeroCree) {
    try {
        TNumeros ressources;
        QList<TypeDomaine> domaines;
        Separer(ARessources, ressources, domaines);
        Service()->Creer(AMatiere, ADuree, Span(ressources), domaines, AEstVariable, ADomaine, ADomaine,
                         ADomaine.NombreSemaines(), false, false, TypeOptionsOrdreCours{}, ANumeroCree);
        return Acceder(*BaseXiZVCourante()->XiCours, ANumeroCree);
    } catch (...) {
        return false;
    }
}

uint32_t CreerCoursSurDomainePourRessources(uint32_t AMatiere, int32_t ADuree, const TNumeros& ARessources,
                                            const TypeDomaine& ADomaine, bool AEstVariable) {
    QList<TypeCardinalDomaine> paires;
    for (const uint32_t ressource : ARessources)
        paires.append(TypeCardinalDomaine::Create(ressource, ADomaine));
    uint32_t numero = 0;
    return CreerCoursSurDomaine(AMatiere, ADuree, paires, AEstVariable, ADomaine, numero) ? numero : 0;
}

bool CreerPourReservationSalle(TypeDemandeurDemandeReservation AGenreDemandeur, uint32_t ADemandeur, uint32_t AMatiere,
                               int32_t ADuree, const QList<TypeCardinalDomaine>& ASalles, const TypeDomaine& ADomaineCours,
                               uint32_t ASite, uint32_t AEffectif, const TNumeros& ASousFamilles,
                               TNumeros& ADemandesCrees, uint32_t& ANumeroCree) {
    ADemandesCrees.clear();
    TNumeros salles;
    QList<TypeDomaine> domaines;
    Separer(ASalles, salles, domaines);
    return Simple([&](IServiceCours& s) {
        s.CreerPourReservationSalle(AGenreDemandeur, ADemandeur, AMatiere, ADuree, Span(salles), domaines, ADomaineCours,
                                    ASite, AEffectif, Span(ASousFamilles), ADemandesCrees, ANumeroCree);
    });
}

bool CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine) {
    try {
        uint32_t numero = 0;
        Service()->CreerRelationCours(ACours, ARessource, ADomaine, true, numero);
        return Acceder(*BaseXiZVCourante()->XiRelationCours, numero);
    } catch (...) {
        return false;
    }
}

#define ZV_UN_COURS(ROUTINE, OPERATION, TYPE, ARG)                                                                      \
    uint32_t ROUTINE(uint32_t ACours, TYPE ARG, const TypeDomaine& ADomaineTraitement) {                             \
        return UnCours(ACours, OOT_ContinuerSiErreur, [&](IServiceCours& s, auto c, TNumeros& d, TOption o) {        \
            return s.OPERATION(c, ARG, ADomaineTraitement, d, o);                                                      \
        });                                                                                                            \
    }
ZV_UN_COURS(ModifierPonderationAvantApport, ModifierPonderationAvantApportTableau, uint32_t, APonderation)
ZV_UN_COURS(ModifierPonderationApresApport, ModifierPonderationApresApportTableau, uint32_t, APonderation)
ZV_UN_COURS(ModifierPonderationT2, ModifierPonderationT2Tableau, uint32_t, APonderation)
ZV_UN_COURS(ModifierTypologie, ModifierTypologieTableau, uint32_t, ATypologie)
ZV_UN_COURS(ModifierSite, ModifierSiteTableau, uint32_t, ASite)
ZV_UN_COURS(ModifierMemo, ModifierMemoTableau, const QString&, AMemo)
#undef ZV_UN_COURS

uint32_t RendreNonPlacable(uint32_t ACours) {
    return UnCours(ACours, OOT_ContinuerSiErreurRetourSucces, [](IServiceCours& s, auto c, TNumeros& d, TOption o) {
        return s.RendreNonPlacableTableau(c, d, o);
    });
}

uint32_t Compacter(uint32_t ACours) {
    const TBaseXiZV* base = BaseXiZVCourante();
    if (base && base->PlacementEnCours())
        return ACours;
    return UnCours(ACours, OOT_ContinuerSiErreurRetourSucces, [](IServiceCours& s, auto c, TNumeros& d, TOption o) {
        return s.CompacterTableau(c, d, o);
    });
}

uint32_t ModifierPlace(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                       bool AForcerSurBleu, bool AForcerSurRouge, bool APlacementSurJourFerie,
                       bool ALeVerrouillageEstActif, const TypeDomaine& ADomaineTraitement,
                       const TypeDomaine& ADomaineSelfGenantFixe, bool ASupprimerCoursHorsFraction,
                       uint32_t& ACoursHorsPlacement) {
    try {
        uint32_t dest = 0;
        Service()->ModifierPlace(ACours, dest, ACoursHorsPlacement, APlace, AEtat, ADomaine, AForcerSurBleu,
                                 AForcerSurRouge, APlacementSurJourFerie, ALeVerrouillageEstActif, ADomaineTraitement,
                                 ADomaineSelfGenantFixe, ASupprimerCoursHorsFraction);
        return dest;
    } catch (...) {
        return 0;
    }
}

uint32_t ModifierPlaceReservation(uint32_t ACours, int32_t APlace, TypeEtatCours AEtat, const TypeDomaine& ADomaine,
                                  bool APlacementSurJourFerie, bool ALeVerrouillageEstActif,
                                  const TypeDomaine& ADomaineTraitement, bool ASupprimerCoursHorsFraction) {
    try {
        uint32_t dest = 0;
        uint32_t horsPlacement = 0;
        Service()->ModifierPlaceReservation(ACours, dest, horsPlacement, APlace, AEtat, ADomaine, APlacementSurJourFerie,
                                            ALeVerrouillageEstActif, ADomaineTraitement, TypeDomaine::Vide(),
                                            ASupprimerCoursHorsFraction);
        return dest;
    } catch (...) {
        return 0;
    }
}

bool RemplacerRessourcesEtModifierPlace(uint32_t ACours, uint32_t AAncienneRessource, uint32_t ANouvelleRessource,
                                        const TypeDomaine& ADomaineTraitement, int32_t APlace,
                                        bool APlacementSurJourFerie, bool ALeVerrouillageEstActif,
                                        const TypeParametresDiagnostic& AParametresDiagnostic, uint32_t& ACoursDest) {
    return RoutineJugee<IServiceCours>([&](IServiceCours& s) {
        return s.RemplacerRessourcesEtModifierPlace(ACours, ACoursDest, AAncienneRessource, ANouvelleRessource,
                                                    ADomaineTraitement, APlace, APlacementSurJourFerie,
                                                    ALeVerrouillageEstActif, AParametresDiagnostic);
    });
}

#define ZV_TABLEAU_RESULTANTS(ROUTINE, TYPE, ARG)                                                                       \
    void ROUTINE(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, TYPE ARG,                           \
                 const TypeDomaine& ADomaineTraitement) {                                                              \
        TableauAvecCoursResultants(ACours, ANombre, ACoursDest, [&](IServiceCours& s, auto c, TNumeros& d, TOption o) { \
            return s.ROUTINE(c, ARG, ADomaineTraitement, d, o);                                                        \
        });                                                                                                            \
    }
ZV_TABLEAU_RESULTANTS(ModifierPonderationAvantApportTableau, uint32_t, APonderation)
ZV_TABLEAU_RESULTANTS(ModifierPonderationApresApportTableau, uint32_t, APonderation)
ZV_TABLEAU_RESULTANTS(ModifierPonderationT2Tableau, uint32_t, APonderation)
ZV_TABLEAU_RESULTANTS(ModifierTypologieTableau, uint32_t, ATypologie)
ZV_TABLEAU_RESULTANTS(ModifierSiteTableau, uint32_t, ASite)
ZV_TABLEAU_RESULTANTS(ModifierMemoTableau, const QString&, AMemo)
#undef ZV_TABLEAU_RESULTANTS

void ModifierDureeTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, int32_t ADuree,
                          bool AParLeHaut, bool AAutoriseSurIndisp, const TypeDomaine& ADomaineTraitement) {
    TableauAvecCoursResultants(ACours, ANombre, ACoursDest, [&](IServiceCours& s, auto c, TNumeros& d, TOption o) {
        return s.ModifierDureeTableau(c, ADuree, AParLeHaut, AAutoriseSurIndisp, ADomaineTraitement, d, o);
    });
}

void DepositionnerTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest, bool ALeVerrouillageEstActif,
                          const TypeDomaine& ADomaineTraitement, uint32_t AMotifAnnulation) {
    TableauAvecCoursResultants(ACours, ANombre, ACoursDest, [&](IServiceCours& s, auto c, TNumeros& d, TOption o) {
        return s.DepositionnerTableau(c, ALeVerrouillageEstActif, ADomaineTraitement, AMotifAnnulation, d, o);
    });
}

void RendreNonPlacableTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest) {
    TableauAvecCoursResultants(ACours, ANombre, ACoursDest, [](IServiceCours& s, auto c, TNumeros& d, TOption o) {
        return s.RendreNonPlacableTableau(c, d, o);
    });
}

void RendrePlacableTableau(const TNumeros& ACours, int32_t& ANombre, TNumeros& ACoursDest) {
    TableauAvecCoursResultants(ACours, ANombre, ACoursDest, [](IServiceCours& s, auto c, TNumeros& d, TOption o) {
        return s.RendrePlacableTableau(c, d, o);
    });
}

bool VerrouillerTableau(const TNumeros& ACours, int32_t& ANombre) {
    return TableauNombreJuge(ACours, ANombre, [](IServiceCours& s, auto c, TOption o) { return s.VerrouillerTableau(c, o); });
}

bool VerrouillerJauneTableau(const TNumeros& ACours, int32_t& ANombre) {
    return TableauNombreJuge(ACours, ANombre,
                             [](IServiceCours& s, auto c, TOption o) { return s.VerrouillerJauneTableau(c, o); });
}

bool DeverrouillerTableau(const TNumeros& ACours, int32_t& ANombre) {
    return TableauNombreJuge(ACours, ANombre,
                             [](IServiceCours& s, auto c, TOption o) { return s.DeverrouillerTableau(c, o); });
}

bool ModifierEffectifTableau(const TNumeros& ACours, uint32_t AEffectif, int32_t& ANombre) {
    return TableauNombreJuge(ACours, ANombre,
                             [&](IServiceCours& s, auto c, TOption o) { return s.ModifierEffectifTableau(c, AEffectif, o); });
}

bool ModifierStatusExportTiroscoTableau(const TNumeros& ACours, TypeStatusExportationTirosco AStatus, int32_t& ANombre) {
    return TableauNombreJuge(ACours, ANombre, [&](IServiceCours& s, auto c, TOption o) {
        return s.ModifierStatusExportTiroscoTableau(c, AStatus, o);
    });
}

bool ModifierRegroupementTableau(const TNumeros& ACours, uint32_t ARegroupement, int32_t& ANombre) {
    return TableauNombreJuge(ACours, ANombre, [&](IServiceCours& s, auto c, TOption o) {
        return s.ModifierRegroupementTableau(c, ARegroupement, o);
    });
}

int32_t ModifierProprietesPlacementTableau(const TNumeros& ACours, bool AFractionnable, TypeMobiliteCours AMobilite) {
    return TableauNombre(ACours, [&](IServiceCours& s, auto c, TOption o) {
        return s.ModifierProprietesPlacementTableau(c, AFractionnable, AMobilite, o);
    });
}

int32_t ModifierAppelObligTableau(const TNumeros& ACours, bool AAppelOblig) {
    return TableauNombre(ACours,
                         [&](IServiceCours& s, auto c, TOption o) { return s.ModifierAppelObligTableau(c, AAppelOblig, o); });
}

int32_t ModifierDomaineRessourceTableau(const TNumeros& ACours, uint32_t ARessource,
                                        const TypeParamModifDomaineRessource& AParamModif) {
    if (ACours.isEmpty())
        return 0;
    try {
        int32_t modifies = 0;
        Service()->ModifierDomaineRessourceTableau(Span(ACours), ARessource, AParamModif, modifies,
                                                   OOT_ContinuerSiErreurRetourSucces);
        return modifies;
    } catch (...) {
        return 0;
    }
}

bool SupprimerTableau(const TNumeros& ACours, int32_t& ANonSupprimes, const TypeDomaine& ADomaineTraitement,
                      bool ALeVerrouillageEstActif, bool AAvecHistorique, uint32_t AMotifAnnulation) {
    ANonSupprimes = 0;
    if (ACours.isEmpty())
        return true;
    try {
        const Ref<IResultat> resultat =
            Service()->SupprimerTableau(Span(ACours), ADomaineTraitement, false, ALeVerrouillageEstActif, AAvecHistorique,
                                        AMotifAnnulation, OOT_ContinuerSiErreurRetourSucces);
        ANonSupprimes = int32_t(ElementsEnEchecResultat(resultat.get()).size());
        return ResultatJuge(resultat.get());
    } catch (...) {
        return false;
    }
}

TypeNombresDisponibilite AjouterUneDisponibiliteTableau(const TNumeros& ACours, TypeGenreDisponibilite AGenre,
                                                        const TypeDomaine& ADomaine, int32_t APremierJour,
                                                        int32_t ADernierJour, int32_t APlaceJourDebut,
                                                        int32_t APlaceJourFin) {
    return Disponibilite(ACours, [&](IServiceCours& s, auto c, int32_t& t, int32_t& p, int32_t& r) {
        return s.AjouterUneDisponibiliteTableau(c, AGenre, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                                APlaceJourFin, t, p, r, OOT_ContinuerSiErreurRetourSucces);
    });
}

TypeNombresDisponibilite EnleverUneDisponibiliteTableau(const TNumeros& ACours, TypeGenreDisponibilite AGenre,
                                                        const TypeDomaine& ADomaine, int32_t APremierJour,
                                                        int32_t ADernierJour, int32_t APlaceJourDebut,
                                                        int32_t APlaceJourFin) {
    return Disponibilite(ACours, [&](IServiceCours& s, auto c, int32_t& t, int32_t& p, int32_t& r) {
        return s.EnleverUneDisponibiliteTableau(c, AGenre, ADomaine, APremierJour, ADernierJour, APlaceJourDebut,
                                                APlaceJourFin, t, p, r, OOT_ContinuerSiErreurRetourSucces);
    });
}

bool RemplacerRessourcesPourTableau(const TNumeros& ACours, TNumeros& ACoursDest, uint32_t AAncienneRessource,
                                    uint32_t AAncienneRelationCours, const TNumeros& ANouvellesRessources,
                                    const TypeDomaine& ADomaineTraitement,
                                    const TypeParametresDiagnostic& AParametresDiagnostic) {
    if (ACours.isEmpty())
        return true;
    ACoursDest.clear();
    return RoutineJugee<IServiceCours>([&](IServiceCours& s) {
        return s.RemplacerRessourcesPourTableau(Span(ACours), ACoursDest, AAncienneRessource, AAncienneRelationCours,
                                                Span(ANouvellesRessources), ADomaineTraitement, AParametresDiagnostic,
                                                OOT_ContinuerSiErreurRetourSucces);
    });
}

bool ModifierMatiereTableauPere(const TNumeros& ACours, uint32_t AMatiere) {
    if (ACours.isEmpty())
        return true;
    return RoutineJugee<IServiceCours>([&](IServiceCours& s) {
        return s.ModifierMatiereTableauPere(Span(ACours), AMatiere, OOT_ContinuerSiErreurRetourSucces);
    });
}

bool ModifierMatierePere(uint32_t ACours, uint32_t AMatiere) {
    const TNumeros cours{ACours};
    return RoutineJugee<IServiceCours>(
        [&](IServiceCours& s) { return s.ModifierMatiereTableauPere(Span(cours), AMatiere, OOT_ContinuerSiErreur); });
}

bool ModifierEffectif(uint32_t ACours, uint32_t AEffectif) {
    const TNumeros cours{ACours};
    return RoutineJugee<IServiceCours>([&](IServiceCours& s) {
        return s.ModifierEffectifTableau(Span(cours), AEffectif, OOT_ContinuerSiErreurRetourSucces);
    });
}

bool ModifierRegroupement(uint32_t ACours, uint32_t ARegroupement) {
    const TNumeros cours{ACours};
    return RoutineJugee<IServiceCours>([&](IServiceCours& s) {
        return s.ModifierRegroupementTableau(Span(cours), ARegroupement, OOT_ContinuerSiErreurRetourSucces);
    });
}

void DupliquerTableau(const TNumeros& ACours, const TypeDomaine& ADomaineDeReference, TNumeros& ADupliques) {
    if (ACours.isEmpty())
        return;
    ADupliques.clear();
    try {
        Service()->DupliquerTableau(Span(ACours), ADomaineDeReference, ADupliques, OOT_ContinuerSiErreurRetourSucces);
    } catch (...) {
    }
}

void ModifierDomainesTableau(const TNumeros& ACours, const TypeParamModifExistenceCours& AParamModif,
                             bool AAvecHistorique, uint32_t AMotifAnnulation, TNumeros& ACoursDest,
                             int32_t& ANbCoursSupprimes) {
    ACoursDest.clear();
    try {
        Service()->ModifierDomainesTableau(Span(ACours), AParamModif, AAvecHistorique, AMotifAnnulation, ACoursDest,
                                           ANbCoursSupprimes, OOT_ContinuerSiErreurRetourSucces);
    } catch (...) {
        ACoursDest.clear();
    }
}

bool Fractionner(uint32_t ACours, const TypeDomaine& ADomaineScission, int32_t ANbSemainesScission,
                 uint32_t& ACoursDansFraction, uint32_t& ACoursHorsFraction) {
    return RoutineJugee<IServiceCours>([&](IServiceCours& s) {
        return s.Fractionner(ACours, ADomaineScission, ANbSemainesScission, ACoursDansFraction, ACoursHorsFraction);
    });
}

bool AjouterRessource(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaineAAjouter,
                      const TypeParametresDiagnostic& AParametresDiagnostic) {
    return Simple([&](IServiceCours& s) { s.AjouterRessource(ACours, ARessource, ADomaineAAjouter, AParametresDiagnostic); });
}

bool AffecterCursus(uint32_t ACours, uint32_t ACursus, uint32_t AModule) {
    return Simple([&](IServiceCours& s) { s.AffecterCursus(ACours, ACursus, AModule); });
}

bool AppliquerModeleCours(uint32_t ACours, uint32_t AModeleCours, const TypeDomaine& ADomaine, bool AAppliquerType,
                          bool AAppliquerProprietesPlacement, bool AAppliquerDuree) {
    return Simple([&](IServiceCours& s) {
        s.AppliquerModeleCours(ACours, AModeleCours, ADomaine, AAppliquerType, AAppliquerProprietesPlacement, AAppliquerDuree);
    });
}

bool ModifierProtection(uint32_t ACours, TypeProtectionAcces AProtection, uint32_t ACopieUtilisateur) {
    return Simple([&](IServiceCours& s) { s.ModifierProtection(ACours, AProtection, ACopieUtilisateur); });
}

bool CreerProtection(uint32_t ACours, const TypeAdministre& AAdministre) {
    return Simple([&](IServiceCours& s) { s.CreerProtection(ACours, AAdministre.Genre, AAdministre.NumeroAdministre); });
}

bool SupprimerProtection(uint32_t AProtectionCours) {
    return Simple([&](IServiceCours& s) { s.SupprimerProtection(AProtectionCours); });
}

bool SupprimerRelationCoursPourRessource(uint32_t ACours, uint32_t ARessource) {
    return Simple([&](IServiceCours& s) { s.SupprimerRelationCoursPourRessource(ACours, ARessource); });
}

bool ModifierAppelOblig(uint32_t ACours, bool AAppelOblig) {
    return Simple([&](IServiceCours& s) { s.ModifierAppelOblig(ACours, AAppelOblig); });
}

bool Permuter(uint32_t ACours, uint32_t ACours2, const TypeDomaine& ADomaine1, const TypeDomaine& ADomaine2,
              uint32_t& ACoursPermute1, uint32_t& ACoursPermute2) {
    return Simple([&](IServiceCours& s) { s.Permuter(ACours, ACours2, ADomaine1, ADomaine2, ACoursPermute1, ACoursPermute2); });
}

void CompacterCoursDeBase(TBaseXiZV* ABase, const TNumeros& ACours, TNumeros& ACoursDest) {
    if (ABase && ABase->PlacementEnCours()) {
        ACoursDest = NumerosTriesSansDoublons(ACours);
        return;
    }
    if (ACours.isEmpty())
        return;
    ACoursDest.clear();
    try {
        ServiceDe(ABase)->CompacterTableau(Span(ACours), ACoursDest, OOT_ContinuerSiErreurRetourSucces);
    } catch (...) {
        ACoursDest = NumerosTriesSansDoublons(ACours);
    }
}

} // namespace clientscours
} // namespace zv
