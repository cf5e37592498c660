#pragma once
// The queries on courses: their resources, parents and children, protections, models, typologies,
// lessons and oral exams.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/liste.h"
#include "foundation/domains/cardinaldomaine.h"
#include "foundation/domains/domaine.h"
#include "model/resources/ressources.h"
#include "records/database/requetesxi.h"

namespace zv {

class TFactoryTypeSemaineEtPlace;
class TParametresTemps;
class TRequetesCours;
class TRequetesEleves;
class TRequetesElevesCours;
class TRequetesParametresTemps;
class TRequetesRessources;
class TXiAbsenceEleve;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiDemandeReservation;
class TXiDisponibiliteCours;
class TXiJourFerie;
class TXiMatiere;
class TXiModeleCours;
class TXiOral;
class TXiPonderation;
class TXiProgramme;
class TXiProgrammeContenu;
class TXiProtectionCours;
class TXiProtectionModeleCours;
class TXiRegroupementCours;
class TXiRelationCours;
class TXiRelationDocumentJoint;
class TXiRelationOralEleve;
class TXiRelationParenteCours;
class TXiRelationProgrammeRessource;
class TXiRelationRessourceEleve;
class TXiRessource;
class TXiTypologieCours;

class TRequetesCours : public TRequetesXi {
    ZV_CLASSE(TRequetesCours, TRequetesXi)
public:
    TRequetesCours(TXiCours* AXiCours, TParametresTemps* AParametresTemps, TXiDisponibiliteCours* AXiDisponibiliteCours,
                   TRequetesParametresTemps* ARequetesParametresTemps, TRequetesRessources* ARequetesRessources,
                   TXiRelationDocumentJoint* AXiRelationDocumentJoint,
                   TXiRelationProgrammeRessource* AXiRelationProgrammeRessource,
                   TXiProgrammeContenu* AXiProgrammeContenu, TXiProgramme* AXiProgramme, TXiPonderation* AXiPonderation,
                   TXiJourFerie* AXiJourFerie, TXiDemandeReservation* AXiDemandeReservation, TXiRessource* AXiRessource,
                   TXiRelationCours* AXiRelationCours, TXiRegroupementCours* AXiRegroupementCours,
                   TXiRelationParenteCours* AXiRelationParenteCours);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiDisponibiliteCours* XiDisponibiliteCours() const noexcept { return FXiDisponibiliteCours; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiRelationDocumentJoint* XiRelationDocumentJoint() const noexcept { return FXiRelationDocumentJoint; }
    TXiRelationProgrammeRessource* XiRelationProgrammeRessource() const noexcept { return FXiRelationProgrammeRessource; }
    TXiProgrammeContenu* XiProgrammeContenu() const noexcept { return FXiProgrammeContenu; }
    TXiProgramme* XiProgramme() const noexcept { return FXiProgramme; }
    TXiPonderation* XiPonderation() const noexcept { return FXiPonderation; }
    TXiJourFerie* XiJourFerie() const noexcept { return FXiJourFerie; }
    TXiDemandeReservation* XiDemandeReservation() const noexcept { return FXiDemandeReservation; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiRegroupementCours* XiRegroupementCours() const noexcept { return FXiRegroupementCours; }
    TXiRelationParenteCours* XiRelationParenteCours() const noexcept { return FXiRelationParenteCours; }

    // ---- Resources of a course
    // In relation order (by resource, then order), one pair per relation whose weeks meet ADomaine
    // and whose resource's kind is in AGenres (a missing resource counts as a room): the resource
    // and the weeks of the relation within ADomaine. Empty for an empty domain.
    TypeListeCardinalDomaine RessourcesEtDomainesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                         const TypeGenresRessource& AGenres) const;
    // The resources of those pairs: ascending and each once, or with AEnListe one per relation in
    // relation order.
    TCardinalDynArray RessourcesDuCours(uint32_t ACours, const TypeDomaine& ADomaine, const TypeGenresRessource& AGenres,
                                        bool AEnListe = false) const;
    // Every week, every kind.
    TCardinalDynArray RessourcesDuCoursToutesSemaines(uint32_t ACours, bool AEnListe = false) const;

    // ---- Parents and children
    // The parent of a child course (0 when no relation names it), the course itself otherwise.
    // Raises EExceptionArticleInexistant for a missing course.
    uint32_t CoursPere(uint32_t ACours) const;
    // Ascending.
    TCardinalDynArray CoursFils(uint32_t APere) const;
    // One existing child of the course cannot be placed.
    bool PereAvecFilsNonPlacable(uint32_t ACours) const;
    // Whether the course is shown in the weeks ADomaine (the display domain): a child is judged by
    // its parent with AParLePere. A course not placed, or a placed parent with a child that cannot
    // be placed, by its potential weeks; a placed course without weeks is in every domain, another
    // by its weeks. False for a missing course.
    bool CoursPresentDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine, bool AParLePere) const;

private:
    TXiCours* FXiCours;
    TParametresTemps* FParametresTemps;
    TXiDisponibiliteCours* FXiDisponibiliteCours;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesRessources* FRequetesRessources;
    TXiRelationDocumentJoint* FXiRelationDocumentJoint;
    TXiRelationProgrammeRessource* FXiRelationProgrammeRessource;
    TXiProgrammeContenu* FXiProgrammeContenu;
    TXiProgramme* FXiProgramme;
    TXiPonderation* FXiPonderation;
    TXiJourFerie* FXiJourFerie;
    TXiDemandeReservation* FXiDemandeReservation;
    TXiRessource* FXiRessource;
    TXiRelationCours* FXiRelationCours;
    TXiRegroupementCours* FXiRegroupementCours;
    TXiRelationParenteCours* FXiRelationParenteCours;
};

class TRequetesCoursProtectionDemande : public TRequetesXi {
    ZV_CLASSE(TRequetesCoursProtectionDemande, TRequetesXi)
public:
    TRequetesCoursProtectionDemande(TXiCours* AXiCours, TXiOral* AXiOral, TXiDisponibiliteCours* AXiDisponibiliteCours,
                                    TRequetesCours* ARequetesCours, TParametresTemps* AParametresTemps,
                                    TXiRelationParenteCours* AXiRelationParenteCours,
                                    TXiProtectionCours* AXiProtectionCours);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiOral* XiOral() const noexcept { return FXiOral; }
    TXiDisponibiliteCours* XiDisponibiliteCours() const noexcept { return FXiDisponibiliteCours; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiRelationParenteCours* XiRelationParenteCours() const noexcept { return FXiRelationParenteCours; }
    TXiProtectionCours* XiProtectionCours() const noexcept { return FXiProtectionCours; }

private:
    TXiCours* FXiCours;
    TXiOral* FXiOral;
    TXiDisponibiliteCours* FXiDisponibiliteCours;
    TRequetesCours* FRequetesCours;
    TParametresTemps* FParametresTemps;
    TXiRelationParenteCours* FXiRelationParenteCours;
    TXiProtectionCours* FXiProtectionCours;
};

class TRequetesModelesCours : public TRequetesXi {
    ZV_CLASSE(TRequetesModelesCours, TRequetesXi)
public:
    TRequetesModelesCours(TXiModeleCours* AXiModeleCours, TParametresTemps* AParametresTemps,
                          TXiProtectionModeleCours* AXiProtectionModeleCours, TXiCopieUtilisateur* AXiCopieUtilisateur,
                          TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur);

    TXiModeleCours* XiModeleCours() const noexcept { return FXiModeleCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiProtectionModeleCours* XiProtectionModeleCours() const noexcept { return FXiProtectionModeleCours; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const noexcept { return FXiCopieGroupeUtilisateur; }

private:
    TXiModeleCours* FXiModeleCours;
    TParametresTemps* FParametresTemps;
    TXiProtectionModeleCours* FXiProtectionModeleCours;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
};

class TRequetesTypologieCours : public TRequetesXi {
    ZV_CLASSE(TRequetesTypologieCours, TRequetesXi)
public:
    TRequetesTypologieCours(TXiTypologieCours* AXiTypologieCours, TParametresTemps* AParametresTemps);

    TXiTypologieCours* XiTypologieCours() const noexcept { return FXiTypologieCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }

private:
    TXiTypologieCours* FXiTypologieCours;
    TParametresTemps* FParametresTemps;
};

class TRequetesSeance : public TRequetesXi {
    ZV_CLASSE(TRequetesSeance, TRequetesXi)
public:
    TRequetesSeance(TXiCours* AXiCours, TParametresTemps* AParametresTemps,
                    TFactoryTypeSemaineEtPlace* AFactoryTypeSemaineEtPlace, TRequetesElevesCours* ARequetesElevesCours,
                    TRequetesEleves* ARequetesEleves, TRequetesCours* ARequetesCours, TXiRessource* AXiRessource,
                    TXiAbsenceEleve* AXiAbsenceEleve, TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                    TXiRelationCours* AXiRelationCours);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TFactoryTypeSemaineEtPlace* FactoryTypeSemaineEtPlace() const noexcept { return FFactoryTypeSemaineEtPlace; }
    TRequetesElevesCours* RequetesElevesCours() const noexcept { return FRequetesElevesCours; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiAbsenceEleve* XiAbsenceEleve() const noexcept { return FXiAbsenceEleve; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }

private:
    TXiCours* FXiCours;
    TParametresTemps* FParametresTemps;
    TFactoryTypeSemaineEtPlace* FFactoryTypeSemaineEtPlace;
    TRequetesElevesCours* FRequetesElevesCours;
    TRequetesEleves* FRequetesEleves;
    TRequetesCours* FRequetesCours;
    TXiRessource* FXiRessource;
    TXiAbsenceEleve* FXiAbsenceEleve;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationCours* FXiRelationCours;
};

class TRequetesOral : public TRequetesXi {
    ZV_CLASSE(TRequetesOral, TRequetesXi)
public:
    TRequetesOral(TParametresTemps* AParametresTemps, TRequetesCours* ARequetesCours,
                  TRequetesElevesCours* ARequetesElevesCours, TXiMatiere* AXiMatiere, TXiCours* AXiCours,
                  TXiRelationOralEleve* AXiRelationOralEleve, TXiOral* AXiOral);

    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TRequetesElevesCours* RequetesElevesCours() const noexcept { return FRequetesElevesCours; }
    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiRelationOralEleve* XiRelationOralEleve() const noexcept { return FXiRelationOralEleve; }
    TXiOral* XiOral() const noexcept { return FXiOral; }

private:
    TParametresTemps* FParametresTemps;
    TRequetesCours* FRequetesCours;
    TRequetesElevesCours* FRequetesElevesCours;
    TXiMatiere* FXiMatiere;
    TXiCours* FXiCours;
    TXiRelationOralEleve* FXiRelationOralEleve;
    TXiOral* FXiOral;
};

} // namespace zv
