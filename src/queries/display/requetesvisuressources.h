#pragma once
// The display texts of resources, students, staff and guardians.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "queries/display/articlepourtri.h"
#include "queries/display/requetesvisuindividu.h"
#include "records/database/requetesxi.h"

namespace zv {

class TParametresConfiguration;
class TParametresSite;
class TParametresTemps;
class TRequetesClasses;
class TRequetesCours;
class TRequetesEleves;
class TRequetesElevesCours;
class TRequetesPersonnel;
class TRequetesProfesseurs;
class TRequetesResponsable;
class TRequetesRessources;
class TRequetesSalles;
class TRequetesSites;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesVisuParametresTemps;
class TRequetesVisuRessources;
class TXiAuthentifiant;
class TXiAutorisationProfesseur;
class TXiCivilite;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCoutHoraire;
class TXiEleve;
class TXiLieu;
class TXiModaliteAdmission;
class TXiPartition;
class TXiPays;
class TXiPersonnel;
class TXiProvince;
class TXiRelationCoutProfesseur;
class TXiRelationEleveResponsable;
class TXiRelationLogisticienSalle;
class TXiRelationRessourceEleve;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiResponsable;
class TXiRessource;
class TXiSite;
class TXiStatutProfesseur;
class TXiTrajetSite;

class TRequetesVisuRessources : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuRessources, TRequetesVisu)
public:
    TRequetesVisuRessources(TXiPartition* AXiPartition, TRequetesVisuGroupe* ARequetesVisuGroupe,
                            TRequetesVisuClasse* ARequetesVisuClasse, TRequetesClasses* ARequetesClasses,
                            TRequetesRessources* ARequetesRessources,
                            TXiRelationRessourcePartition* AXiRelationRessourcePartition, TXiSite* AXiSite,
                            TXiRessource* AXiRessource, TXiRelationRessources* AXiRelationRessources);

    TXiPartition* XiPartition() const noexcept { return FXiPartition; }
    TRequetesVisuGroupe* RequetesVisuGroupe() const noexcept { return FRequetesVisuGroupe; }
    TRequetesVisuClasse* RequetesVisuClasse() const noexcept { return FRequetesVisuClasse; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const noexcept { return FXiRelationRessourcePartition; }
    TXiSite* XiSite() const noexcept { return FXiSite; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }

    // Empty for an absent resource.
    QString NomRessource(uint32_t ARessource) const;
    QString CodeRessource(uint32_t ARessource) const;
    QString LibelleLongRessource(uint32_t ARessource) const;
    // The name of the site of a room; empty without one.
    QString NomSiteDeSalle(uint32_t ARessource) const;
    // Whether the resource takes part in the extraction: a promotion by its partitions when
    // AParPartitions (one of them among APartitions), any other resource but a TD or option by the
    // extraction flag of its links to its sub-resources.
    bool RessourceEstExtraite(uint32_t ARessource, bool AParPartitions, const TCardinalDynArray& APartitions) const;
    // The colour and the two texts that sort the resource by ACritere (all cleared first).
    void TextesPourTriRessource(uint32_t ARessource, TypeParamChampTri ACritere, TColor& ACouleur, QString& APremier,
                                QString& ASecond) const;
    TypeNomEtCouleurPromo NomEtCouleurPromo(uint32_t ARessource, const TypeParametresAffichage& AParamsPromo,
                                            const TypeParametresAffichage& AParamsGroupe) const;
    // One element per resource but 0; a marked resource's name is followed by "et ses TD/options".
    TypeArrayOfNomEtCouleurPromo ListeNomEtCouleurPromoAvecMarques(
        const TypeParametresAffichage& AParamsGroupe, const TypeParametresAffichage& AParamsPromo,
        const TCardinalDynArray& ARessources, bool ATrierAvant, const TypeEnsembleChampsTri& ATriGroupe,
        const TypeEnsembleChampsTri& ATriPromo, const TCardinalDynArray& ARessourcesMarquees) const;
    TypeArrayOfNomEtCouleurPromo ListeNomEtCouleurPromo(const TypeParametresAffichage& AParamsGroupe,
                                                        const TypeParametresAffichage& AParamsPromo,
                                                        const TCardinalDynArray& ARessources, bool ATrierAvant,
                                                        const TypeEnsembleChampsTri& ATriGroupe,
                                                        const TypeEnsembleChampsTri& ATriPromo) const {
        return ListeNomEtCouleurPromoAvecMarques(AParamsGroupe, AParamsPromo, ARessources, ATrierAvant, ATriGroupe,
                                                 ATriPromo, {});
    }
    QString LibelleListeClassesEtGroupes(const TypeParametresAffichage& AParamsGroupe,
                                         const TypeParametresAffichage& AParamsPromo,
                                         const TCardinalDynArray& ARessources, bool ATrierAvant,
                                         const TypeEnsembleChampsTri& ATriGroupe,
                                         const TypeEnsembleChampsTri& ATriPromo) const;
    // The groups, then the promotions, TD and options; other kinds and repeats drop out.
    TCardinalDynArray TrierRessources(const TCardinalDynArray& ARessources, const TypeEnsembleChampsTri& ATriGroupe,
                                      const TypeEnsembleChampsTri& ATriPromo) const;
    // Cleared, then filled for an existing resource.
    void ArticlePourTriRessource(uint32_t ARessource, TypeArticlePourTri& AArticle) const;
    TypeArrayArticlesPourTri TrierRessourcesGroupePromoTDOpt(const TCardinalDynArray& ARessources,
                                                             const TypeEnsembleChampsTri& ATriGroupe,
                                                             const TypeEnsembleChampsTri& ATriPromo) const;

private:
    TXiPartition* FXiPartition;
    TRequetesVisuGroupe* FRequetesVisuGroupe;
    TRequetesVisuClasse* FRequetesVisuClasse;
    TRequetesClasses* FRequetesClasses;
    TRequetesRessources* FRequetesRessources;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiSite* FXiSite;
    TXiRessource* FXiRessource;
    TXiRelationRessources* FXiRelationRessources;
};

class TRequetesVisuGroupe : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuGroupe, TRequetesVisu)
public:
    explicit TRequetesVisuGroupe(TXiRessource* AXiRessource);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

    // In square brackets unless PAI_SansChevrons; the group's name when nothing else is shown.
    QString LibelleGroupe(uint32_t AGroupe, const TypeParametresAffichage& AParams, const QString& ASeparateur) const;
    QString LibelleListeGroupes(const TCardinalDynArray& AGroupes, const TypeParametresAffichage& AParams,
                                const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const;
    // By code with CT_Code, else by name; absent groups drop out.
    TCardinalDynArray TrierGroupes(const TCardinalDynArray& AGroupes, const TypeEnsembleChampsTri& ATri) const;

private:
    TXiRessource* FXiRessource;
};

class TRequetesVisuClasse : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuClasse, TRequetesVisu)
public:
    TRequetesVisuClasse(TXiRessource* AXiRessource, TRequetesClasses* ARequetesClasses,
                        TRequetesRessources* ARequetesRessources,
                        TXiRelationRessourcePartition* AXiRelationRessourcePartition,
                        TXiRelationRessources* AXiRelationRessources, TXiPartition* AXiPartition);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesClasses* RequetesClasses() const noexcept { return FRequetesClasses; }
    TRequetesRessources* RequetesRessources() const noexcept { return FRequetesRessources; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const noexcept { return FXiRelationRessourcePartition; }
    TXiRelationRessources* XiRelationRessources() const noexcept { return FXiRelationRessources; }
    TXiPartition* XiPartition() const noexcept { return FXiPartition; }

    // The label of a promotion, TD or option; the colours are set only for an existing resource.
    QString LibelleEtCouleursClasse(uint32_t ARessource, const TypeParametresAffichage& AParams,
                                    TColor& ACouleurPromo, TColor& ACouleurTD, const QString& ASeparateur) const;
    QString LibelleClasse(uint32_t ARessource, const TypeParametresAffichage& AParams,
                          const QString& ASeparateur) const;
    QString LibelleListeClasses(const TCardinalDynArray& ARessources, const TypeParametresAffichage& AParams,
                                const TypeEnsembleChampsTri& ATri, uint8_t AInutilise,
                                const QString& ASeparateur) const;
    // Each promotion followed by its TD groups, then its options.
    TCardinalDynArray TrierClasses(const TCardinalDynArray& ARessources, const TypeEnsembleChampsTri& ATri) const;
    // Left unchanged for an absent resource.
    void ArticlePourTriClasse(uint32_t ARessource, TypeArticlePourTri& AArticle) const;
    // The name of the partition of a TD or option; a run of "z" for an unnamed one.
    QString NomPartitionPourTri(uint32_t ARessource) const;

private:
    TXiRessource* FXiRessource;
    TRequetesClasses* FRequetesClasses;
    TRequetesRessources* FRequetesRessources;
    TXiRelationRessourcePartition* FXiRelationRessourcePartition;
    TXiRelationRessources* FXiRelationRessources;
    TXiPartition* FXiPartition;
};

struct TypeEleve;
struct TypePersonnel;
struct TypeResponsable;
struct TypeRessource;

class TRequetesVisuProfesseur : public TImplemente<TRequetesVisu, IRequetesVisuIndividu> {
    ZV_CLASSE(TRequetesVisuProfesseur, TRequetesVisu)
public:
    TRequetesVisuProfesseur(TXiRessource* AXiRessource, TRequetesVisuClasse* ARequetesVisuClasse,
                            TRequetesVisuRessources* ARequetesVisuRessources,
                            TParametresConfiguration* AParametresConfiguration,
                            TRequetesProfesseurs* ARequetesProfesseurs,
                            TXiAutorisationProfesseur* AXiAutorisationProfesseur, TXiProvince* AXiProvince,
                            TXiAuthentifiant* AXiAuthentifiant, TXiRelationCoutProfesseur* AXiRelationCoutProfesseur,
                            TXiCoutHoraire* AXiCoutHoraire, TXiStatutProfesseur* AXiStatutProfesseur, TXiPays* AXiPays,
                            TXiLieu* AXiLieu, TXiCivilite* AXiCivilite);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesVisuClasse* RequetesVisuClasse() const noexcept { return FRequetesVisuClasse; }
    TRequetesVisuRessources* RequetesVisuRessources() const noexcept { return FRequetesVisuRessources; }
    TParametresConfiguration* ParametresConfiguration() const noexcept { return FParametresConfiguration; }
    TRequetesProfesseurs* RequetesProfesseurs() const noexcept { return FRequetesProfesseurs; }
    TXiAutorisationProfesseur* XiAutorisationProfesseur() const noexcept { return FXiAutorisationProfesseur; }
    TXiProvince* XiProvince() const noexcept { return FXiProvince; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiRelationCoutProfesseur* XiRelationCoutProfesseur() const noexcept { return FXiRelationCoutProfesseur; }
    TXiCoutHoraire* XiCoutHoraire() const noexcept { return FXiCoutHoraire; }
    TXiStatutProfesseur* XiStatutProfesseur() const noexcept { return FXiStatutProfesseur; }
    TXiPays* XiPays() const noexcept { return FXiPays; }
    TXiLieu* XiLieu() const noexcept { return FXiLieu; }
    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }

    // By the flags; the name when nothing else is shown, unless PAI_SansValeurParDefaut.
    QString LibelleProfesseur(uint32_t AProfesseur, const TypeParametresAffichage& AParams,
                              const QString& ASeparateur) const;
    QString LibelleListeProfesseurs(const TCardinalDynArray& AProfesseurs, const TypeParametresAffichage& AParams,
                                    const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const;
    // By code with CT_Code, else by name; absent teachers drop out.
    TCardinalDynArray TrierProfesseurs(const TCardinalDynArray& AProfesseurs, const TypeEnsembleChampsTri& ATri) const;
    TypeArrayArticlesPourTri ArticlesPourTri(const TCardinalDynArray& AProfesseurs,
                                             const TypeEnsembleChampsTri& ATri) const;
    QString NomProfesseurSelonFormat(uint32_t AProfesseur, TypeModeNomEtPrenom AMode) const;
    QString NomSelonModeNomEtPrenom(const TypeRessource& AProfesseur, TypeModeNomEtPrenom AMode) const;
    QString CiviliteProfesseur(uint32_t AProfesseur) const;
    QString EmailProfesseur(uint32_t AProfesseur) const;
    QString LibelleStatutProfesseur(uint32_t AProfesseur) const;
    // The rate of his status in percent, two decimals.
    QString TauxStatutProfesseur(uint32_t AProfesseur) const;
    // His hourly costs, each with the promotions it applies to.
    QString CoutsHorairesProfesseur(uint32_t AProfesseur, const TypeParametresAffichage& AParamsPromo,
                                    const TypeEnsembleChampsTri& ATriPromo) const;
    QString NomAutorisationProfesseur(uint32_t AProfesseur) const;
    // His weekly quotas summed over the weeks, as an hour text.
    QString QuotiteProfesseurSurDomaine(uint32_t AProfesseur, const TypeDomaine& ADomaine) const;
    QString LoginProfesseur(uint32_t AProfesseur) const;
    QString LoginCASProfesseur(uint32_t AProfesseur) const;
    // A fixed mask when he has a password, else empty: never the password.
    QString MotDePasseProfesseur(uint32_t AProfesseur) const;
    bool MotDePasseMasque(uint32_t AProfesseur) const;

    QString CiviliteIndividuNumero(uint32_t ANumero) override { return CiviliteProfesseur(ANumero); }
    QString NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) override {
        return NomProfesseurSelonFormat(ANumero, AMode);
    }
    QString Adresse1IndividuNumero(uint32_t ANumero) override;
    QString Adresse2IndividuNumero(uint32_t ANumero) override;
    QString Adresse3IndividuNumero(uint32_t ANumero) override;
    QString Adresse4IndividuNumero(uint32_t ANumero) override;
    QString CodePostalIndividuNumero(uint32_t ANumero) override;
    QString VilleIndividuNumero(uint32_t ANumero) override;
    QString TexteVideIndividuNumero(uint32_t) override { return {}; }
    QString ProvinceIndividuNumero(uint32_t ANumero) override;
    QString PaysIndividuNumero(uint32_t ANumero) override;

private:
    TXiRessource* FXiRessource;
    TRequetesVisuClasse* FRequetesVisuClasse;
    TRequetesVisuRessources* FRequetesVisuRessources;
    TParametresConfiguration* FParametresConfiguration;
    TRequetesProfesseurs* FRequetesProfesseurs;
    TXiAutorisationProfesseur* FXiAutorisationProfesseur;
    TXiProvince* FXiProvince;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiRelationCoutProfesseur* FXiRelationCoutProfesseur;
    TXiCoutHoraire* FXiCoutHoraire;
    TXiStatutProfesseur* FXiStatutProfesseur;
    TXiPays* FXiPays;
    TXiLieu* FXiLieu;
    TXiCivilite* FXiCivilite;
};

class TRequetesVisuSalle : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuSalle, TRequetesVisu)
public:
    TRequetesVisuSalle(TXiRessource* AXiRessource, TRequetesVisuRessources* ARequetesVisuRessources,
                       TRequetesSalles* ARequetesSalles, TParametresConfiguration* AParametresConfiguration,
                       TParametresSite* AParametresSite, TXiCoutHoraire* AXiCoutHoraire,
                       TXiAuthentifiant* AXiAuthentifiant, TXiSite* AXiSite);

    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TRequetesVisuRessources* RequetesVisuRessources() const noexcept { return FRequetesVisuRessources; }
    TRequetesSalles* RequetesSalles() const noexcept { return FRequetesSalles; }
    TParametresConfiguration* ParametresConfiguration() const noexcept { return FParametresConfiguration; }
    TParametresSite* ParametresSite() const noexcept { return FParametresSite; }
    TXiCoutHoraire* XiCoutHoraire() const noexcept { return FXiCoutHoraire; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiSite* XiSite() const noexcept { return FXiSite; }

    // By the flags: a room of a room group shows the group in angle brackets before its code and
    // its name; the name when nothing else is shown, unless PAI_SansValeurParDefaut.
    QString LibelleSalle(uint32_t ASalle, const TypeParametresAffichage& AParams, const QString& ASeparateur) const;
    QString LibelleListeSalles(const TCardinalDynArray& ASalles, const QString& ASeparateur,
                               const TypeEnsembleChampsTri& ATri, const TypeParametresAffichage& AParams) const;
    // By the highest criterion of the set (the name for none).
    TCardinalDynArray TrierSalles(const TCardinalDynArray& ASalles, const TypeEnsembleChampsTri& ATri) const;
    TypeArrayArticlesPourTri ArticlesPourTriSalles(const TCardinalDynArray& ASalles,
                                                   const TypeEnsembleChampsTri& ATri) const;
    QString LibelleEffectifSalle(uint32_t ASalle) const;
    QString LibelleCoutHoraireSalle(uint32_t ASalle) const;
    QString LoginSalle(uint32_t ASalle) const;
    QString LibellePeriodeQRXDeporteSalle(uint32_t ASalle) const;

private:
    TXiRessource* FXiRessource;
    TRequetesVisuRessources* FRequetesVisuRessources;
    TRequetesSalles* FRequetesSalles;
    TParametresConfiguration* FParametresConfiguration;
    TParametresSite* FParametresSite;
    TXiCoutHoraire* FXiCoutHoraire;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiSite* FXiSite;
};

class TRequetesVisuSites : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuSites, TRequetesVisu)
public:
    TRequetesVisuSites(TXiSite* AXiSite, TParametresTemps* AParametresTemps,
                       TRequetesVisuParametresTemps* ARequetesVisuParametresTemps, TRequetesCours* ARequetesCours,
                       TRequetesSites* ARequetesSites, TXiRessource* AXiRessource, TXiTrajetSite* AXiTrajetSite);

    TXiSite* XiSite() const noexcept { return FXiSite; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesVisuParametresTemps* RequetesVisuParametresTemps() const noexcept { return FRequetesVisuParametresTemps; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TRequetesSites* RequetesSites() const noexcept { return FRequetesSites; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiTrajetSite* XiTrajetSite() const noexcept { return FXiTrajetSite; }

    // A travel delay: 0 none, minutes, or a rule in days (-n) or weeks (the three highest
    // negative values: next week, fortnight, month).
    QString LibelleDelaiTrajet(int32_t ADelai) const;
    QString LibelleDelaiDuTrajet(uint32_t ATrajet) const;
    QString LibelleListeSites(const TCardinalDynArray& ASites) const;
    TypeArrayOfNomEtCouleur NomsEtCouleursSites(const TCardinalDynArray& ASites) const;
    // One entry with an empty name when two sites share a week.
    TypeArrayOfNomEtCouleur NomsEtCouleursSitesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                       bool& ASitesDesSalles, bool& AChevauchement) const;
    // The choice of the delay dialog: kind 0 none, 1 places, 2 days, 3 weeks, and the index in
    // the kind's list; the conversions back from an index.
    static void DecomposerDelaiTrajet(int32_t ADelai, int32_t APlacesParHeure, int32_t& AGenre, int32_t& AIndex);
    void DecomposerDelaiTrajet(int32_t ADelai, int32_t& AGenre, int32_t& AIndex) const;
    static int32_t DelaiTrajetEnJours(int32_t AIndex) { return -(AIndex + 1); }
    static int32_t DelaiTrajetEnSemaines(int32_t AIndex);
    int32_t DelaiTrajetEnPlaces(int32_t AIndex) const;
    QString LibelleDelaiTrajetEnJours(int32_t AIndex) const { return LibelleDelaiTrajet(DelaiTrajetEnJours(AIndex)); }
    QString LibelleDelaiTrajetEnSemaines(int32_t AIndex) const {
        return LibelleDelaiTrajet(DelaiTrajetEnSemaines(AIndex));
    }
    QString LibelleDelaiTrajetEnPlaces(int32_t AIndex) const { return LibelleDelaiTrajet(DelaiTrajetEnPlaces(AIndex)); }
    int32_t NombrePlacesParJour() const;

private:
    TXiSite* FXiSite;
    TParametresTemps* FParametresTemps;
    TRequetesVisuParametresTemps* FRequetesVisuParametresTemps;
    TRequetesCours* FRequetesCours;
    TRequetesSites* FRequetesSites;
    TXiRessource* FXiRessource;
    TXiTrajetSite* FXiTrajetSite;
};

class TRequetesVisuEleve : public TImplemente<TRequetesVisu, IRequetesVisuIndividu> {
    ZV_CLASSE(TRequetesVisuEleve, TRequetesVisu)
public:
    TRequetesVisuEleve(TXiEleve* AXiEleve, TParametresTemps* AParametresTemps,
                       TRequetesElevesCours* ARequetesElevesCours, TRequetesEleves* ARequetesEleves,
                       TRequetesVisuGroupe* ARequetesVisuGroupe, TRequetesVisuClasse* ARequetesVisuClasse,
                       TRequetesVisuRessources* ARequetesVisuRessources, TXiModaliteAdmission* AXiModaliteAdmission,
                       TXiProvince* AXiProvince, TXiAuthentifiant* AXiAuthentifiant,
                       TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur, TXiCopieUtilisateur* AXiCopieUtilisateur,
                       TXiPays* AXiPays, TXiLieu* AXiLieu, TXiCivilite* AXiCivilite,
                       TXiRelationRessourceEleve* AXiRelationRessourceEleve);

    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesElevesCours* RequetesElevesCours() const noexcept { return FRequetesElevesCours; }
    TRequetesEleves* RequetesEleves() const noexcept { return FRequetesEleves; }
    TRequetesVisuGroupe* RequetesVisuGroupe() const noexcept { return FRequetesVisuGroupe; }
    TRequetesVisuClasse* RequetesVisuClasse() const noexcept { return FRequetesVisuClasse; }
    TRequetesVisuRessources* RequetesVisuRessources() const noexcept { return FRequetesVisuRessources; }
    TXiModaliteAdmission* XiModaliteAdmission() const noexcept { return FXiModaliteAdmission; }
    TXiProvince* XiProvince() const noexcept { return FXiProvince; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const noexcept { return FXiCopieGroupeUtilisateur; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiPays* XiPays() const noexcept { return FXiPays; }
    TXiLieu* XiLieu() const noexcept { return FXiLieu; }
    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }

    QString NomEleve(uint32_t AEleve) const;
    QString PrenomEleve(uint32_t AEleve) const;
    QString NomPrenomEleve(uint32_t AEleve) const;
    QString LibelleEleve(uint32_t AEleve, const TypeParametresAffichage& AParams) const;
    QString LibelleEleveDeNumero(uint32_t AEleve, TypeModeNomEtPrenom AMode) const;
    QString LibelleCiviliteEleve(uint32_t AEleve) const;
    QString NomSelonModeNomEtPrenom(const TypeEleve& AEleve, TypeModeNomEtPrenom AMode) const;
    QString LibelleListeEleves(const TCardinalDynArray& AEleves, const TypeParametresAffichage& AParams,
                               TypeParamChampTri ACritere) const;
    TCardinalDynArray TrierEleves(const TCardinalDynArray& AEleves, TypeParamChampTri ACritere) const;
    TypeArticlePourTri ArticlePourTriEleve(uint32_t AEleve) const;
    TypeArrayArticlesPourTri ArticlesPourTriEleves(const TCardinalDynArray& AEleves, TypeParamChampTri ACritere) const;
    // "Début d'année" for an entry date of 0.
    QString LibelleDateEntreeALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const;
    QString LibelleDateSortieALaDate(uint32_t AEleve, uint32_t ARessource, TDateTime ADate) const;
    QString LibelleDateEntree(uint32_t AEleve, uint32_t ARessource) const;
    QString LibelleDateSortie(uint32_t AEleve, uint32_t ARessource) const;
    QString LibelleDateNaissance(uint32_t AEleve) const;
    QString LibelleDateNaissanceAvecSeparateur(uint32_t AEleve, const QString& ASeparateur) const;
    // "A, B et C" with AAvecEt, "A, B, C" without.
    QString LibelleClassesEleve(uint32_t AEleve, bool AAvecEt) const;
    QString LibelleClassesALaDate(uint32_t AEleve, const TypeParametresAffichage& AParams, TDateTime ADate,
                                  const TypeEnsembleChampsTri& ATri) const;
    QString LibelleTDALaDate(uint32_t AEleve, const TypeParametresAffichage& AParams, TDateTime ADate,
                             const TypeEnsembleChampsTri& ATri) const;
    QString LibelleOptionsALaDate(uint32_t AEleve, const TypeParametresAffichage& AParams, TDateTime ADate,
                                  const TypeEnsembleChampsTri& ATri) const;
    QString LibelleGroupesALaDate(uint32_t AEleve, const TypeParametresAffichage& AParams, TDateTime ADate,
                                  const TypeEnsembleChampsTri& ATri) const;
    QString LibelleDureeCoursEleve(uint32_t AEleve, const TypeDomaine& ADomaine) const;
    // Raises EExceptionArticleInexistant for a missing student or user copy.
    QString NomGroupeProprietaireEleve(uint32_t AEleve) const;
    QString LoginEleve(uint32_t AEleve) const;
    QString LoginCASEleve(uint32_t AEleve) const;
    // A fixed mask when he has a password, else empty: never the password.
    QString MotDePasseEleve(uint32_t AEleve) const;
    bool MotDePasseMasque(uint32_t AEleve) const;
    QString EmailEleve(uint32_t AEleve) const;
    QString NumeroNationalEleve(uint32_t AEleve) const;
    QString IdentifiantEleve(uint32_t AEleve) const;
    QString TelephoneFixeEleve(uint32_t AEleve) const;
    QString TelephonePortableEleve(uint32_t AEleve) const;
    QString IndicatifPortableEleve(uint32_t AEleve) const;
    QString CursusAnterieurEleve(uint32_t AEleve) const;
    QString LieuNaissanceEleve(uint32_t AEleve) const;
    QString NationaliteEleve(uint32_t AEleve) const;
    QString LibelleModaliteAdmissionEleve(uint32_t AEleve) const;
    // "Maj" for an adult; raises EExceptionArticleInexistant for a missing student.
    QString LibelleMajeurEleve(uint32_t AEleve) const;
    QString LibelleSexeEleve(uint32_t AEleve, bool ALong) const;

    QString CiviliteIndividuNumero(uint32_t ANumero) override;
    QString NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) override;
    QString Adresse1IndividuNumero(uint32_t ANumero) override;
    QString Adresse2IndividuNumero(uint32_t ANumero) override;
    QString Adresse3IndividuNumero(uint32_t ANumero) override;
    QString Adresse4IndividuNumero(uint32_t ANumero) override;
    QString CodePostalIndividuNumero(uint32_t ANumero) override;
    QString VilleIndividuNumero(uint32_t ANumero) override;
    QString TexteVideIndividuNumero(uint32_t) override { return {}; }
    QString ProvinceIndividuNumero(uint32_t ANumero) override;
    QString PaysIndividuNumero(uint32_t ANumero) override;

private:
    TXiEleve* FXiEleve;
    TParametresTemps* FParametresTemps;
    TRequetesElevesCours* FRequetesElevesCours;
    TRequetesEleves* FRequetesEleves;
    TRequetesVisuGroupe* FRequetesVisuGroupe;
    TRequetesVisuClasse* FRequetesVisuClasse;
    TRequetesVisuRessources* FRequetesVisuRessources;
    TXiModaliteAdmission* FXiModaliteAdmission;
    TXiProvince* FXiProvince;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiPays* FXiPays;
    TXiLieu* FXiLieu;
    TXiCivilite* FXiCivilite;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
};

class TRequetesVisuPersonnel : public TImplemente<TRequetesVisu, IRequetesVisuIndividu> {
    ZV_CLASSE(TRequetesVisuPersonnel, TRequetesVisu)
public:
    TRequetesVisuPersonnel(TXiPersonnel* AXiPersonnel, TRequetesPersonnel* ARequetesPersonnel, TXiCivilite* AXiCivilite,
                           TXiAuthentifiant* AXiAuthentifiant, TXiCopieUtilisateur* AXiCopieUtilisateur,
                           TXiRelationLogisticienSalle* AXiRelationLogisticienSalle);

    TXiPersonnel* XiPersonnel() const noexcept { return FXiPersonnel; }
    TRequetesPersonnel* RequetesPersonnel() const noexcept { return FRequetesPersonnel; }
    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiRelationLogisticienSalle* XiRelationLogisticienSalle() const noexcept { return FXiRelationLogisticienSalle; }

    QString LibellePersonnelDeNumero(uint32_t APersonnel, TypeModeNomEtPrenom AMode) const;
    QString LibelleCivilitePersonnel(uint32_t APersonnel) const;
    QString NomSelonModeNomEtPrenom(const TypePersonnel& APersonnel, TypeModeNomEtPrenom AMode) const;
    // The linked user's name in the mode; empty without a users base.
    QString NomUtilisateurSelonModeNomEtPrenom(uint32_t AUtilisateur, TypeModeNomEtPrenom AMode) const;
    QString CiviliteNomPrenomsPersonnel(uint32_t APersonnel) const;
    QString LibelleLogisticiensDeSalle(uint32_t ASalle) const;
    QString LoginPersonnel(uint32_t APersonnel) const;
    QString LoginCASPersonnel(uint32_t APersonnel) const;
    // A fixed mask when his own credentials hold a password, else empty: never the password, nor
    // the linked user's.
    QString MotDePassePersonnel(uint32_t APersonnel) const;
    // Always true for a member linked to a user.
    bool MotDePasseMasque(uint32_t APersonnel) const;
    QString NomCivilite(uint32_t ACivilite) const;

    QString CiviliteIndividuNumero(uint32_t ANumero) override;
    QString NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) override;
    QString Adresse1IndividuNumero(uint32_t ANumero) override;
    QString Adresse2IndividuNumero(uint32_t ANumero) override;
    QString Adresse3IndividuNumero(uint32_t ANumero) override;
    QString Adresse4IndividuNumero(uint32_t ANumero) override;
    QString CodePostalIndividuNumero(uint32_t ANumero) override;
    QString VilleIndividuNumero(uint32_t ANumero) override;
    QString TexteVideIndividuNumero(uint32_t) override { return {}; }
    QString ProvinceIndividuNumero(uint32_t ANumero) override;
    QString PaysIndividuNumero(uint32_t ANumero) override;

private:
    TXiPersonnel* FXiPersonnel;
    TRequetesPersonnel* FRequetesPersonnel;
    TXiCivilite* FXiCivilite;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiRelationLogisticienSalle* FXiRelationLogisticienSalle;
};

class TRequetesVisuResponsable : public TImplemente<TRequetesVisu, IRequetesVisuIndividu> {
    ZV_CLASSE(TRequetesVisuResponsable, TRequetesVisu)
public:
    TRequetesVisuResponsable(TXiResponsable* AXiResponsable, TRequetesResponsable* ARequetesResponsable,
                             TXiProvince* AXiProvince, TXiAuthentifiant* AXiAuthentifiant,
                             TXiRelationRessourceEleve* AXiRelationRessourceEleve,
                             TXiRelationEleveResponsable* AXiRelationEleveResponsable, TXiEleve* AXiEleve,
                             TXiRessource* AXiRessource, TXiPays* AXiPays, TXiLieu* AXiLieu, TXiCivilite* AXiCivilite);

    TXiResponsable* XiResponsable() const noexcept { return FXiResponsable; }
    TRequetesResponsable* RequetesResponsable() const noexcept { return FRequetesResponsable; }
    TXiProvince* XiProvince() const noexcept { return FXiProvince; }
    TXiAuthentifiant* XiAuthentifiant() const noexcept { return FXiAuthentifiant; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const noexcept { return FXiRelationRessourceEleve; }
    TXiRelationEleveResponsable* XiRelationEleveResponsable() const noexcept { return FXiRelationEleveResponsable; }
    TXiEleve* XiEleve() const noexcept { return FXiEleve; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiPays* XiPays() const noexcept { return FXiPays; }
    TXiLieu* XiLieu() const noexcept { return FXiLieu; }
    TXiCivilite* XiCivilite() const noexcept { return FXiCivilite; }

    QString LibelleResponsableDeNumero(uint32_t AResponsable, TypeModeNomEtPrenom AMode) const;
    QString LibelleCiviliteResponsable(uint32_t AResponsable) const;
    QString NomSelonModeNomEtPrenom(const TypeResponsable& AResponsable, TypeModeNomEtPrenom AMode) const;
    QString EmailResponsable(uint32_t AResponsable) const;
    QString IdentifiantDeResponsable(uint32_t AResponsable) const;
    QString LoginCASResponsable(uint32_t AResponsable) const;
    // A fixed mask when he has a password, else empty: never the password.
    QString MotDePasseResponsable(uint32_t AResponsable) const;
    bool MotDePasseMasque(uint32_t AResponsable) const;
    // His children by name, each with his classes in parentheses when AAvecClasses.
    QString LibelleEnfantsDuResponsable(uint32_t AResponsable, bool AAvecClasses) const;
    QString NomCivilite(uint32_t ACivilite) const;
    QString LibelleDeLieu(uint32_t ALieu) const;
    QString NomPays(uint32_t APays) const;

    QString CiviliteIndividuNumero(uint32_t ANumero) override;
    QString NomEtPrenomIndividuNumero(uint32_t ANumero, TypeModeNomEtPrenom AMode) override;
    QString Adresse1IndividuNumero(uint32_t ANumero) override;
    QString Adresse2IndividuNumero(uint32_t ANumero) override;
    QString Adresse3IndividuNumero(uint32_t ANumero) override;
    QString Adresse4IndividuNumero(uint32_t ANumero) override;
    QString CodePostalIndividuNumero(uint32_t ANumero) override;
    QString VilleIndividuNumero(uint32_t ANumero) override;
    QString TexteVideIndividuNumero(uint32_t) override { return {}; }
    QString ProvinceIndividuNumero(uint32_t ANumero) override;
    QString PaysIndividuNumero(uint32_t ANumero) override;

private:
    TXiResponsable* FXiResponsable;
    TRequetesResponsable* FRequetesResponsable;
    TXiProvince* FXiProvince;
    TXiAuthentifiant* FXiAuthentifiant;
    TXiRelationRessourceEleve* FXiRelationRessourceEleve;
    TXiRelationEleveResponsable* FXiRelationEleveResponsable;
    TXiEleve* FXiEleve;
    TXiRessource* FXiRessource;
    TXiPays* FXiPays;
    TXiLieu* FXiLieu;
    TXiCivilite* FXiCivilite;
};

} // namespace zv
