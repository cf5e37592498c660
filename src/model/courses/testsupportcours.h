#pragma once
// Test helper (header only; tests include it, the program never): a database of the courses with
// every table they refer to, the time block of a new base (Monday to Saturday, 10 hours of 2
// places), a subject, a default weighting and typology, and the stored base that keeps the course
// tables in a file.

#include "model/courses/droitsaccescours.h"
#include "model/courses/netcours.h"
#include "model/courses/netmodelescours.h"
#include "model/families/familles.h"
#include "model/initialisation.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/eleves.h"
#include "model/references/listesreference.h"
#include "model/resources/netsites.h"
#include "model/resources/sites.h"
#include "records/database/assocpargenrevaleuretable.h"
#include "records/database/basexi.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netbase.h"

namespace zv::test {

class TBaseXiCours : public TBaseXi {
    ZV_CLASSE(TBaseXiCours, TBaseXi)
public:
    using TBaseXi::TBaseXi;

    TParametresTemps Temps;
    TParametresConfiguration Configuration;
    TXiCivilite* XiCivilite = nullptr;
    TXiPays* XiPays = nullptr;
    TXiProvince* XiProvince = nullptr;
    TXiLieu* XiLieu = nullptr;
    TXiModaliteAdmission* XiModaliteAdmission = nullptr;
    TXiAssurance* XiAssurance = nullptr;
    TXiMutuelle* XiMutuelle = nullptr;
    TXiMotifCotisation* XiMotifCotisation = nullptr;
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiSite* XiSite = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiPonderation* XiPonderation = nullptr;
    TXiRegroupementCours* XiRegroupementCours = nullptr;
    TXiTypologieCours* XiTypologieCours = nullptr;
    TXiRessource* XiRessource = nullptr;
    TXiEleve* XiEleve = nullptr;
    TXiFamille* XiFamille = nullptr;
    TXiSousFamille* XiSousFamille = nullptr;
    TXiCours* XiCours = nullptr;
    TXiRelationParenteCours* XiRelationParenteCours = nullptr;
    TXiRelationRessourceEleve* XiRelationRessourceEleve = nullptr;
    TXiDisponibiliteCours* XiDisponibiliteCours = nullptr;
    TXiModeleCours* XiModeleCours = nullptr;
    TXiRelationCours* XiRelationCours = nullptr;
    TXiRelationModeleCoursFamille* XiRelationModeleCoursFamille = nullptr;
    TXiProtectionCours* XiProtectionCours = nullptr;
    TXiProtectionModeleCours* XiProtectionModeleCours = nullptr;
    TXiProtectionRessource* XiProtectionRessource = nullptr;
    uint32_t UtilisateurConnecte = 0;

protected:
    void DeclarerTables() override {
        Temps.InitialiserTemps(TypeValeursTemps());
        XiCivilite = AjouterTable(CreerObjet<TXiCivilite>());
        XiPays = AjouterTable(CreerObjet<TXiPays>());
        XiProvince = AjouterTable(CreerObjet<TXiProvince>());
        XiLieu = AjouterTable(CreerObjet<TXiLieu>(XiPays));
        XiModaliteAdmission = AjouterTable(CreerObjet<TXiModaliteAdmission>());
        XiAssurance = AjouterTable(CreerObjet<TXiAssurance>());
        XiMutuelle = AjouterTable(CreerObjet<TXiMutuelle>());
        XiMotifCotisation = AjouterTable(CreerObjet<TXiMotifCotisation>());
        XiCopieGroupeUtilisateur = AjouterTable(CreerObjet<TXiCopieGroupeUtilisateur>());
        XiCopieUtilisateur = AjouterTable(CreerObjet<TXiCopieUtilisateur>([this] { return UtilisateurConnecte; }));
        XiSite = AjouterTable(CreerObjet<TXiSite>());
        XiMatiere = AjouterTable(CreerObjet<TXiMatiere>(XiCopieUtilisateur));
        XiPonderation = AjouterTable(CreerObjet<TXiPonderation>());
        XiRegroupementCours = AjouterTable(CreerObjet<TXiRegroupementCours>());
        XiTypologieCours = AjouterTable(CreerObjet<TXiTypologieCours>());
        TTablesRessource ressources;
        ressources.XiCopieUtilisateur = XiCopieUtilisateur;
        ressources.XiSite = XiSite;
        XiRessource = AjouterTable(CreerObjet<TXiRessource>(ressources));
        XiEleve = AjouterTable(CreerObjet<TXiEleve>(&Configuration, XiAssurance, XiCivilite, XiCopieUtilisateur, nullptr,
                                                    XiLieu, XiModaliteAdmission, XiMotifCotisation, XiMutuelle,
                                                    XiPays, XiProvince));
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
        XiRelationRessourceEleve = AjouterTable(CreerObjet<TXiRelationRessourceEleve>(XiEleve, XiRessource));
        XiDisponibiliteCours = AjouterTable(CreerObjet<TXiDisponibiliteCours>(XiCours));
        TTablesModeleCours modeles;
        modeles.Temps = &Temps;
        modeles.XiCopieUtilisateur = XiCopieUtilisateur;
        modeles.XiPonderation = XiPonderation;
        modeles.XiSite = XiSite;
        modeles.XiTypologieCours = XiTypologieCours;
        XiModeleCours = AjouterTable(CreerObjet<TXiModeleCours>(modeles));
        XiRelationCours = AjouterTable(CreerObjet<TXiRelationCours>(XiCours, XiRessource));
        XiRelationModeleCoursFamille = AjouterTable(CreerObjet<TXiRelationModeleCoursFamille>(XiModeleCours, XiSousFamille));
        XiProtectionCours = AjouterTable(CreerObjet<TXiProtectionCours>(XiCours));
        XiProtectionModeleCours = AjouterTable(CreerObjet<TXiProtectionModeleCours>(XiModeleCours));
        XiProtectionRessource = AjouterTable(CreerObjet<TXiProtectionRessource>(XiRessource));
        // The tables the stored base below does not keep number their records themselves.
        for (TXiClientServeur_* table :
             {static_cast<TXiClientServeur_*>(XiCivilite), static_cast<TXiClientServeur_*>(XiPays),
              static_cast<TXiClientServeur_*>(XiProvince), static_cast<TXiClientServeur_*>(XiLieu),
              static_cast<TXiClientServeur_*>(XiModaliteAdmission), static_cast<TXiClientServeur_*>(XiAssurance),
              static_cast<TXiClientServeur_*>(XiMutuelle), static_cast<TXiClientServeur_*>(XiMotifCotisation),
              static_cast<TXiClientServeur_*>(XiCopieGroupeUtilisateur),
              static_cast<TXiClientServeur_*>(XiCopieUtilisateur), static_cast<TXiClientServeur_*>(XiMatiere),
              static_cast<TXiClientServeur_*>(XiPonderation), static_cast<TXiClientServeur_*>(XiTypologieCours),
              static_cast<TXiClientServeur_*>(XiRessource), static_cast<TXiClientServeur_*>(XiEleve),
              static_cast<TXiClientServeur_*>(XiFamille), static_cast<TXiClientServeur_*>(XiSousFamille),
              static_cast<TXiClientServeur_*>(XiRelationRessourceEleve),
              static_cast<TXiClientServeur_*>(XiDisponibiliteCours)})
            table->SetPersistance(Creer<TPersistanceBidonPourIdentsAuto>(table).get());
    }
    void DeclarerGenres() override {
        AssocGenres()->Ajouter(TypeGenreModifiant::dmUtilisateur, XiCopieUtilisateur);
        AssocGenres()->Ajouter(TypeGenreModifiant::dmRessource, XiRessource);
        AssocGenres()->Ajouter(TypeGenreAdministre::Grp, XiCopieGroupeUtilisateur);
        AssocGenres()->Ajouter(TypeGenreAdministre::User, XiCopieUtilisateur);
    }
};

// The stored tables of the courses, models and protections, and of the sites they refer to.
class TNetBaseCours : public TNetBase {
    ZV_CLASSE(TNetBaseCours, TNetBase)
public:
    explicit TNetBaseCours(TBaseXiCours* ABaseXi) : TNetBase(0, ABaseXi, CreerListeNetFormatterClassZV().get(), 0) {}

    void DeclarerNetDonnees() override {
        TNetBase::DeclarerNetDonnees();
        InstancierNetXiZV(this, DeclarationNetSite());
        InstancierNetMemoCours(this);
        for (const TDeclarationNetXi* declaration :
             {&DeclarationNetRegroupementCours(), &DeclarationNetCours(), &DeclarationNetRelationParenteCours(),
              &DeclarationNetModeleCours(), &DeclarationNetRelationCours(), &DeclarationNetRelationModeleCoursFamille(),
              &DeclarationNetProtectionCours(), &DeclarationNetProtectionModeleCours(),
              &DeclarationNetProtectionRessource()})
            InstancierNetXiZV(this, *declaration);
    }
    TypeVersion GetVersionApplication() override { return TypeVersion::Create({13, 0, 0, 0}); }
    int32_t VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) override {
        const int32_t verdict = TNetBase::VerifierVersion(ADetection, AVersion, AErreur);
        return verdict == 0 && ADetection == 1 ? 1 : verdict;
    }
};

// A new base of the program's version with a subject, a default weighting (1/1) and the default
// typology.
struct TBaseCoursEssai {
    TBaseCoursEssai() {
        InitialiserModele();
        FBaseXi = CreerBaseXi<TBaseXiCours>(0);
        FBase = std::make_unique<TNetBaseCours>(FBaseXi.get());
        FBase->InitialiserBaseVide();
        TBaseXiCours& b = *FBaseXi;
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
    ~TBaseCoursEssai() {
        FBase.reset();
        FBaseXi.reset();
    }
    TNetBaseCours& Base() const { return *FBase; }
    TBaseXiCours& Xi() const { return *FBaseXi; }

    // A new course of the subject, changed by AChanger.
    template <class Changer>
    uint32_t AjouterCours(const Changer& AChanger) {
        TypeCours cours;
        FBaseXi->XiCours->InitialiserArticle(cours);
        cours.NumeroMatiere = FMatiere;
        AChanger(cours);
        return FBaseXi->XiCours->Ajouter(cours);
    }
    uint32_t AjouterRessource(TypeGenreRessource AGenre, const QString& ANom) {
        TypeRessource ressource;
        FBaseXi->XiRessource->InitialiserRessourceDeGenre(ressource, AGenre);
        ressource.Nom = ANom;
        return FBaseXi->XiRessource->Ajouter(ressource);
    }

    std::unique_ptr<TBaseXiCours> FBaseXi;
    std::unique_ptr<TNetBaseCours> FBase;
    uint32_t FMatiere = 0;
};

} // namespace zv::test
