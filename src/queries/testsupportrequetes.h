#pragma once
// Test helper (header only; tests include it, the program never): the database of a base with its
// query objects, every table numbering its records itself, with the parameters of a new base, a
// subject, a default weighting and the default typology.

#include "model/absences/annulationscours.h"
#include "model/base/basexizv.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/people/eleves.h"
#include "model/resources/ressources.h"
#include "model/subjects/matieres.h"
#include "queries/administration/requetesfamille.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/initialisation.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "storage/units/netxi.h"

#include <memory>
#include <utility>

namespace zv::test {

// A database of the queries (with the connected-user manager given, if any) with a subject, a default weighting (1/1) and the default typology.
struct TBaseRequetesEssai {
    explicit TBaseRequetesEssai(Ref<IGestionUtilisateurConnecte> AUtilisateur = {}) {
        InitialiserRequetes();
        FBase = CreerBaseXi<TBaseXiZV>(0, std::move(AUtilisateur));
        TBaseXiZV& b = *FBase;
        b.InitialiserParametres();
        for (int32_t i = 0; i < b.NbTables(); ++i) {
            TXiClientServeur_* table = b.GetTableFromIndex(i);
            table->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(table).get());
        }
        TypeMatiere matiere;
        b.XiMatiere->InitialiserArticle(matiere);
        matiere.Libelle = QStringLiteral("Mathématiques");
        FMatiere = b.XiMatiere->Ajouter(matiere);
        TypePonderation ponderation;
        ponderation.Numerateur = 1;
        ponderation.Denominateur = 1;
        b.XiPonderation->SetPonderationParDefaut(b.XiPonderation->Ajouter(ponderation));
        TypeTypologieCours typologie;
        b.XiTypologieCours->InitialiserArticle(typologie);
        typologie.Nom = TXiTypologieCours::NomTypologieParDefaut();
        b.XiTypologieCours->SetTypologieParDefaut(b.XiTypologieCours->Ajouter(typologie));
    }

    TBaseXiZV& Xi() const { return *FBase; }

    uint32_t AjouterRessource(TypeGenreRessource AGenre, const QString& ANom, int32_t ANombreSalles = 1) {
        TypeRessource ressource;
        FBase->XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
        ressource.Nom = ANom;
        if (AGenre == TypeGenreRessource::Salle)
            ressource.NombreSalles = ANombreSalles;
        return FBase->XiRessource->Ajouter(ressource);
    }
    // A course of the subject, changed by AChanger.
    template <class Changer>
    uint32_t AjouterCours(const Changer& AChanger) {
        TypeCours cours;
        FBase->XiCours->InitialiserArticle(cours);
        cours.NumeroMatiere = FMatiere;
        AChanger(cours);
        return FBase->XiCours->Ajouter(cours);
    }

    // A relation of the course with the resource in the weeks ADomaine.
    uint32_t Relier(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine, int32_t AOrdre = 1) {
        TypeRelationCours relation;
        FBase->XiRelationCours->InitialiserArticle(relation);
        relation.NumeroCours = ACours;
        relation.NumeroRessource = ARessource;
        relation.NumeroOrdre = AOrdre;
        relation.DomaineRelation = ADomaine;
        return FBase->XiRelationCours->Ajouter(relation);
    }
    uint32_t AjouterEleve(const QString& ANom) {
        TypeEleve eleve;
        FBase->XiEleve->InitialiserArticle(eleve);
        eleve.Nom = ANom;
        return FBase->XiEleve->Ajouter(eleve);
    }
    // The student's membership of the resource between the two dates (0: open).
    uint32_t Inscrire(uint32_t AEleve, uint32_t ARessource, TDateTime AEntree = {}, TDateTime ASortie = {}) {
        TypeRelationRessourceEleve relation;
        relation.GenreRessource = FBase->XiRessource->GenreDeRessource(ARessource);
        relation.NumeroRessource = ARessource;
        relation.NumeroEleve = AEleve;
        relation.DateEntree = AEntree;
        relation.DateSortie = ASortie;
        return FBase->XiRelationRessourceEleve->Ajouter(relation);
    }

    // A cancellation of the course in the weeks ADomaine, with the subject's defaults.
    uint32_t AjouterAnnulation(uint32_t ACours, const TypeDomaine& ADomaine) {
        TBaseXiZV& b = *FBase;
        TypeAnnulationCours annulation;
        b.XiAnnulationCours->InitialiserArticle(annulation);
        annulation.NumeroCours = ACours;
        annulation.NumeroMatiere = FMatiere;
        annulation.NumeroTypologie = b.XiTypologieCours->TypologieParDefaut();
        annulation.NumeroPonderationAvantApport = annulation.NumeroPonderationApresApport =
            annulation.NumeroPonderationT2 = b.XiPonderation->PonderationParDefaut();
        annulation.DomaineAnnulation = ADomaine;
        return b.XiAnnulationCours->Ajouter(annulation);
    }

    std::unique_ptr<TBaseXiZV> FBase;
    uint32_t FMatiere = 0;
};

} // namespace zv::test
