#pragma once
// Test helper (header only; tests include it, the program never): the tables the course, cancelled
// course, room, resource and family queries read, numbering their records themselves, with a
// subject, a default weighting and the default typology; and those query objects over them, each
// given only the tables it reads here.

#include "model/absences/annulationscours.h"
#include "model/courses/relationscours.h"
#include "model/families/familles.h"
#include "model/initialisation.h"
#include "model/links/liensressources.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"
#include "queries/administration/requetesfamille.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/resources/requetesressources.h"
#include "queries/resources/requetessalles.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/basexi.h"
#include "storage/units/netxi.h"

#include <memory>

namespace zv::test {

class TBaseXiRequetes : public TBaseXi {
    ZV_CLASSE(TBaseXiRequetes, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TParametresTemps Temps;
    TParametresConfiguration Configuration;
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiSite* XiSite = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiPonderation* XiPonderation = nullptr;
    TXiRegroupementCours* XiRegroupementCours = nullptr;
    TXiTypologieCours* XiTypologieCours = nullptr;
    TXiMotifAnnulation* XiMotifAnnulation = nullptr;
    TXiRessource* XiRessource = nullptr;
    TXiRelationRessources* XiRelationRessources = nullptr;
    TXiFamille* XiFamille = nullptr;
    TXiSousFamille* XiSousFamille = nullptr;
    TXiCours* XiCours = nullptr;
    TXiRelationParenteCours* XiRelationParenteCours = nullptr;
    TXiRelationCours* XiRelationCours = nullptr;
    TXiAnnulationCours* XiAnnulationCours = nullptr;
    TXiRelationAnnulationCoursRessource* XiRelationAnnulationCoursRessource = nullptr;

    TRequetesSalles* RequetesSalles = nullptr;
    TRequetesRessources* RequetesRessources = nullptr;
    TRequetesCours* RequetesCours = nullptr;
    TRequetesAnnulationCours* RequetesAnnulationCours = nullptr;
    TRequetesFamille* RequetesFamille = nullptr;

protected:
    void DeclarerTables() override {
        Temps.InitialiserTemps(TypeValeursTemps());
        XiCopieGroupeUtilisateur = AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>());
        XiCopieUtilisateur = AjouterTable(CreerObjet<TXiCopieUtilisateur>([] { return 0u; }));
        XiSite = AjouterTable(CreerObjet<TXiSite>());
        XiMatiere = AjouterTable(CreerObjet<TXiMatiere>(XiCopieUtilisateur));
        XiPonderation = AjouterTable(CreerObjet<TXiPonderation>());
        XiRegroupementCours = AjouterTable(CreerObjet<TXiRegroupementCours>());
        XiTypologieCours = AjouterTable(CreerObjet<TXiTypologieCours>());
        XiMotifAnnulation = AjouterTable(CreerObjet<TXiMotifAnnulation>());
        TTablesRessource ressources;
        ressources.XiCopieUtilisateur = XiCopieUtilisateur;
        ressources.XiSite = XiSite;
        XiRessource = AjouterTable(CreerObjet<TXiRessource>(ressources));
        XiRelationRessources = AjouterTable(CreerObjet<TXiRelationRessources>(XiRessource));
        XiFamille = AjouterTable(CreerObjet<TXiFamille>(&Configuration, XiCopieUtilisateur));
        XiSousFamille = AjouterTable(CreerObjet<TXiSousFamille>(&Configuration, XiFamille));
        TTablesCours cours;
        cours.Temps = &Temps;
        cours.XiCopieUtilisateur = XiCopieUtilisateur;
        cours.XiMatiere = XiMatiere;
        cours.XiPonderation = XiPonderation;
        cours.XiRegroupementCours = XiRegroupementCours;
        cours.XiRessource = XiRessource;
        cours.XiSite = XiSite;
        cours.XiTypologieCours = XiTypologieCours;
        XiCours = AjouterTable(CreerObjet<TXiCours>(cours));
        XiRelationParenteCours = AjouterTable(CreerObjet<TXiRelationParenteCours>(XiCours));
        XiRelationCours = AjouterTable(CreerObjet<TXiRelationCours>(XiCours, XiRessource));
        TTablesAnnulationCours annulations;
        annulations.Temps = &Temps;
        annulations.XiCours = XiCours;
        annulations.XiMatiere = XiMatiere;
        annulations.XiMotifAnnulation = XiMotifAnnulation;
        annulations.XiPonderation = XiPonderation;
        annulations.XiSite = XiSite;
        annulations.XiTypologieCours = XiTypologieCours;
        XiAnnulationCours = AjouterTable(CreerObjet<TXiAnnulationCours>(annulations));
        XiRelationAnnulationCoursRessource =
            AjouterTable(CreerObjet<TXiRelationAnnulationCoursRessource>(XiAnnulationCours, XiRessource));
        for (int32_t i = 0; i < NbTables(); ++i) {
            TXiClientServeur_* table = GetTableFromIndex(i);
            table->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(table).get());
        }
    }
    void DeclarerGenres() override {
        AssocGenres()->Ajouter(TypeGenreModifiant::dmUtilisateur, XiCopieUtilisateur);
        AssocGenres()->Ajouter(TypeGenreModifiant::dmRessource, XiRessource);
        AssocGenres()->Ajouter(TypeGenreAdministre::Grp, XiCopieGroupeUtilisateur);
        AssocGenres()->Ajouter(TypeGenreAdministre::User, XiCopieUtilisateur);
    }
    void DeclarerRequetes() override {
        RequetesSalles = CreerObjet<TRequetesSalles>(XiRessource, nullptr, nullptr, XiRelationRessources);
        AjouterRequetes(RequetesSalles);
        RequetesRessources = CreerObjet<TRequetesRessources>(nullptr, nullptr, RequetesSalles, nullptr, nullptr,
                                                             XiRelationRessources, XiRessource);
        AjouterRequetes(RequetesRessources);
        RequetesCours = CreerObjet<TRequetesCours>(XiCours, &Temps, nullptr, nullptr, RequetesRessources, nullptr,
                                                   nullptr, nullptr, nullptr, XiPonderation, nullptr, nullptr,
                                                   XiRessource, XiRelationCours, XiRegroupementCours,
                                                   XiRelationParenteCours);
        AjouterRequetes(RequetesCours);
        RequetesAnnulationCours = CreerObjet<TRequetesAnnulationCours>(
            XiAnnulationCours, nullptr, &Temps, nullptr, nullptr, RequetesRessources, XiPonderation, XiSite,
            XiRessource, nullptr, nullptr, XiRelationAnnulationCoursRessource, nullptr);
        AjouterRequetes(RequetesAnnulationCours);
        RequetesFamille = CreerObjet<TRequetesFamille>(XiSousFamille, nullptr);
        AjouterRequetes(RequetesFamille);
    }
};

// A database of the queries with a subject, a default weighting (1/1) and the default typology.
struct TBaseRequetesEssai {
    TBaseRequetesEssai() {
        InitialiserModele();
        FBase = CreerBaseXi<TBaseXiRequetes>(0);
        TBaseXiRequetes& b = *FBase;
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

    TBaseXiRequetes& Xi() const { return *FBase; }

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

    // A cancellation of the course in the weeks ADomaine, with the subject's defaults.
    uint32_t AjouterAnnulation(uint32_t ACours, const TypeDomaine& ADomaine) {
        TBaseXiRequetes& b = *FBase;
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

    std::unique_ptr<TBaseXiRequetes> FBase;
    uint32_t FMatiere = 0;
};

} // namespace zv::test
