#pragma once
// The queries on resources: groups and their components, classes, teachers, the resources of
// courses and of students, and the links between parts.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/containers/ensemble.h"
#include "model/absences/netannulationscours.h"
#include "records/database/requetesxi.h"

namespace zv {

class TParametresConfiguration;
class TParametresTemps;
class TRequetesClasses;
class TRequetesCours;
class TRequetesEleves;
class TRequetesProfesseurs;
class TRequetesRessources;
class TRequetesSalles;
class TXiAuthentifiant;
class TXiAutorisationProfesseur;
class TXiCours;
class TXiCoutHoraire;
class TXiEleve;
class TXiLiensPartie;
class TXiMatiere;
class TXiPartition;
class TXiQuotitesProfesseur;
class TXiRelationCours;
class TXiRelationCoutProfesseur;
class TXiRelationFamille;
class TXiRelationProfesseurDiplome;
class TXiRelationRessourceEleve;
class TXiRelationRessourceMatiere;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiRessource;
class TXiStatutProfesseur;

// Also gives the components of groups to the cancellations read from older files.
class TRequetesRessources : public TImplemente<TRequetesXi, IRessourcesComposantes> {
    ZV_CLASSE(TRequetesRessources, TRequetesXi)
public:
    TRequetesRessources(TParametresConfiguration* AParametresConfiguration, TRequetesClasses* ARequetesClasses,
                        TRequetesSalles* ARequetesSalles, TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                        TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources,
                        TXiRessource* AXiRessource);

    TParametresConfiguration* ParametresConfiguration() const noexcept { return FParametresConfiguration; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesSalles* RequetesSalles() const noexcept { return FRequetesSalles; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const noexcept { return FXiRelationRessourcePartition; }
    TXiRelationFamille* XiRelationFamille() const noexcept { return FXiRelationFamille; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

    // The side-2 resource of each relation, ascending; a relation that does not exist gives 0.
    TCardinalDynArray RessourcesDesRelations(const TCardinalDynArray& ARelations) const;
    // The relations from the resource, as a container of its own kind, to its components, ascending,
    // the link of the resource to itself left out. Raises EExceptionArticleInexistant for a missing
    // resource or relation.
    TCardinalDynArray RelationsVersComposantes(uint32_t ARessource) const;
    // The components of the resources, one level down: the classes, TD and option groups of a group,
    // the TD and option groups of a class, the rooms of a room group. Raises as
    // RelationsVersComposantes.
    TypeEnsembleCardinal RessourcesComposantes(const TCardinalDynArray& ARessources) override;

private:
    TParametresConfiguration* FParametresConfiguration;
    TRequetesClasses* FRequetesClasses;
    TRequetesSalles* FRequetesSalles;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiRelationFamille* FXiRelationFamille;
    TXiRelationRessources* FXiRelationRessources;
    TXiRessource* FXiRessource;
};

class TRequetesClasses : public TRequetesXi {
    ZV_CLASSE(TRequetesClasses, TRequetesXi)
public:
    TRequetesClasses(TXiRessource* AXiRessource, TXiPartition* AXiPartition,
                     TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                     TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                     TXiRelationFamille* AXiRelationFamille, TXiRelationRessources* AXiRelationRessources);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiPartition* XiPartition() const noexcept { return FXiPartition; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const noexcept { return FXiRelationRessourcePartition; }
    TXiRelationFamille* XiRelationFamille() const noexcept { return FXiRelationFamille; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }

private:
    TXiRessource* FXiRessource;
    TXiPartition* FXiPartition;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiRelationFamille* FXiRelationFamille;
    TXiRelationRessources* FXiRelationRessources;
};

class TRequetesProfesseurs : public TRequetesXi {
    ZV_CLASSE(TRequetesProfesseurs, TRequetesXi)
public:
    TRequetesProfesseurs(TXiRessource* AXiRessource, TRequetesRessources* ARequetesRessources,
                         TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                         TXiQuotitesProfesseur* AXiQuotitesProfesseur, TXiAuthentifiant* AXiAuthentifiant,
                         TXiStatutProfesseur* AXiStatutProfesseur, TXiRelationCoutProfesseur* AXiRelationCoutProfesseur,
                         TXiRelationRessourceMatiere* AXiRelationRessourceMatiere,
                         TXiRelationProfesseurDiplome* AXiRelationProfesseurDiplome, TXiRelationCours* AXiRelationCours,
                         TXiMatiere* AXiMatiere, TXiCours* AXiCours);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiAutorisationProfesseur* XiAutorisationProfesseur() const noexcept { return FXiAutorisationProfesseur; }
    TXiQuotitesProfesseur* XiQuotitesProfesseur() const noexcept { return FXiQuotitesProfesseur; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiStatutProfesseur* XiStatutProfesseur() const noexcept { return FXiStatutProfesseur; }
    TXiRelationCoutProfesseur* XiRelationCoutProfesseur() const noexcept { return FXiRelationCoutProfesseur; }
    TXiRelationRessourceMatiere* XiRelationRessourceMatiere() const noexcept { return FXiRelationRessourceMatiere; }
    TXiRelationProfesseurDiplome* XiRelationProfesseurDiplome() const noexcept { return FXiRelationProfesseurDiplome; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }
    TXiCours* XiCours() const noexcept { return FXiCours; }

private:
    TXiRessource* FXiRessource;
    TRequetesRessources* FRequetesRessources;
    TXiAutorisationProfesseur* FXiAutorisationProfesseur;
    TXiQuotitesProfesseur* FXiQuotitesProfesseur;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiStatutProfesseur* FXiStatutProfesseur;
    TXiRelationCoutProfesseur* FXiRelationCoutProfesseur;
    TXiRelationRessourceMatiere* FXiRelationRessourceMatiere;
    TXiRelationProfesseurDiplome* FXiRelationProfesseurDiplome;
    TXiRelationCours* FXiRelationCours;
    TXiMatiere* FXiMatiere;
    TXiCours* FXiCours;
};

class TRequetesRessourcesCours : public TRequetesXi {
    ZV_CLASSE(TRequetesRessourcesCours, TRequetesXi)
public:
    TRequetesRessourcesCours(TXiRessource* AXiRessource, TParametresTemps* AParametresTemps,
                             TRequetesSalles* ARequetesSalles, TRequetesClasses* ARequetesClasses,
                             TRequetesProfesseurs* ARequetesProfesseurs, TRequetesRessources* ARequetesRessources,
                             TRequetesCours* ARequetesCours, TXiCoutHoraire* AXiCoutHoraire,
                             TXiRelationRessources* AXiRelationRessources, TXiRelationCours* AXiRelationCours,
                             TXiCours* AXiCours);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesSalles* RequetesSalles() const noexcept { return FRequetesSalles; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesProfesseurs* RequetesProfesseurs() const noexcept { return FRequetesProfesseurs; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TXiCoutHoraire* XiCoutHoraire() const noexcept { return FXiCoutHoraire; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }

private:
    TXiRessource* FXiRessource;
    TParametresTemps* FParametresTemps;
    TRequetesSalles* FRequetesSalles;
    TRequetesClasses* FRequetesClasses;
    TRequetesProfesseurs* FRequetesProfesseurs;
    TRequetesRessources* FRequetesRessources;
    TRequetesCours* FRequetesCours;
    TXiCoutHoraire* FXiCoutHoraire;
    TXiRelationRessources* FXiRelationRessources;
    TXiRelationCours* FXiRelationCours;
    TXiCours* FXiCours;
};

class TRequetesRessourcesEleves : public TRequetesXi {
    ZV_CLASSE(TRequetesRessourcesEleves, TRequetesXi)
public:
    TRequetesRessourcesEleves(TXiRessource* AXiRessource, TRequetesEleves* ARequetesEleves,
                              TRequetesRessources* ARequetesRessources, TXiEleve* AXiEleve);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }

private:
    TXiRessource* FXiRessource;
    TRequetesEleves* FRequetesEleves;
    TRequetesRessources* FRequetesRessources;
    TXiEleve* FXiEleve;
};

class TRequetesLiensPartie : public TRequetesXi {
    ZV_CLASSE(TRequetesLiensPartie, TRequetesXi)
public:
    TRequetesLiensPartie(TXiLiensPartie* AXiLiensPartie, TRequetesEleves* ARequetesEleves,
                         TRequetesRessources* ARequetesRessources, TParametresTemps* AParametresTemps,
                         TParametresConfiguration* AParametresConfiguration, TXiRessource* AXiRessource);

    TXiLiensPartie* XiLiensPartie() const noexcept { return FXiLiensPartie; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TParametresConfiguration* ParametresConfiguration() const noexcept { return FParametresConfiguration; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiLiensPartie* FXiLiensPartie;
    TRequetesEleves* FRequetesEleves;
    TRequetesRessources* FRequetesRessources;
    TParametresTemps* FParametresTemps;
    TParametresConfiguration* FParametresConfiguration;
    TXiRessource* FXiRessource;
};

} // namespace zv
