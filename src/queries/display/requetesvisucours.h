#pragma once
// The display texts of courses and of what they show: subjects, curricula, calendars, typologies,
// hours, cancellations, absences, oral exams, booking requests and families.
// Each object keeps the blocks, tables and earlier query objects the database gives it.

#include "foundation/arrays/dynarray.h"
#include "foundation/domains/domaine.h"
#include "foundation/domains/ressourceex.h"
#include "foundation/time/datetime.h"
#include "foundation/containers/liste.h"
#include "foundation/time/semaineetplace.h"
#include "queries/display/articlepourtri.h"
#include "records/database/requetesxi.h"

namespace zv {

class TParametresLibelleHeure;
class TParametresTemps;
class TRequetesAdministreUtilisateur;
class TRequetesAnnulationCours;
class TRequetesCours;
class TRequetesDemandeReservation;
class TRequetesElevesCours;
class TRequetesFamille;
class TRequetesOral;
class TRequetesParametresTemps;
class TRequetesSeance;
class TRequetesVisuCalendrier;
class TRequetesVisuClasse;
class TRequetesVisuCursus;
class TRequetesVisuFamille;
class TRequetesVisuGroupe;
class TRequetesVisuMatiere;
class TRequetesVisuParametresTemps;
class TRequetesVisuProfesseur;
class TRequetesVisuSalle;
class TRequetesVisuTypologieCours;
class TXiAbsenceEleve;
class TXiAnnulationCours;
class TXiCalendrier;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
class TXiCours;
class TXiCursus;
class TXiDemandeReservation;
class TXiDemandeReservationHistoriqueCours;
class TXiFamille;
class TXiMatiere;
class TXiModule;
class TXiMotifAnnulation;
class TXiOral;
class TXiPeriode;
class TXiRelationAnnulationCoursRessource;
class TXiRelationCours;
class TXiRelationCoursCursus;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiRelationOralEleve;
class TXiRessource;
class TXiRessourceCursus;
class TXiSousFamille;
class TXiTypologieCours;
struct TypeCours;
struct TypeModifiant;
struct TypeDemandeReservation;
struct TypePlaceEtDuree;
enum class TypeDemandeurDemandeReservation : uint8_t;

// A moment the base recorded (a change, a cancellation): empty before 1 January 1995, when no date
// was kept; the time alone for a moment of today unless AToujoursAvecDate, else date and time.
QString LibelleMomentEnregistre(TDateTime AMoment, bool AToujoursAvecDate);

class TRequetesVisuCours : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuCours, TRequetesVisu)
public:
    TRequetesVisuCours(TXiCours* AXiCours, TRequetesVisuMatiere* ARequetesVisuMatiere,
                       TRequetesVisuCursus* ARequetesVisuCursus,
                       TRequetesVisuTypologieCours* ARequetesVisuTypologieCours,
                       TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                       TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                       TRequetesParametresTemps* ARequetesParametresTemps,
                       TParametresLibelleHeure* AParametresLibelleHeure, TParametresTemps* AParametresTemps,
                       TXiRelationCoursCursus* AXiRelationCoursCursus, TXiCopieUtilisateur* AXiCopieUtilisateur);

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TRequetesVisuMatiere* RequetesVisuMatiere() const noexcept { return FRequetesVisuMatiere; }
    TRequetesVisuCursus* RequetesVisuCursus() const noexcept { return FRequetesVisuCursus; }
    TRequetesVisuTypologieCours* RequetesVisuTypologieCours() const noexcept { return FRequetesVisuTypologieCours; }
    TRequetesVisuProfesseur* RequetesVisuProfesseur() const noexcept { return FRequetesVisuProfesseur; }
    TRequetesVisuParametresTemps* RequetesVisuParametresTemps() const noexcept { return FRequetesVisuParametresTemps; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TParametresLibelleHeure* ParametresLibelleHeure() const noexcept { return FParametresLibelleHeure; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiRelationCoursCursus* XiRelationCoursCursus() const noexcept { return FXiRelationCoursCursus; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }

    // A user copy's civility, name and first name, or a teacher's label ("Enseignant inconnu"
    // when it is empty).
    QString LibelleModifiant(const TypeModifiant& AModifiant, const TypeParametresAffichage& AParams) const;
    // These five raise EExceptionArticleInexistant for a missing course.
    QString LibelleDureeCours(uint32_t ACours) const;
    QString LibelleDernierModifiantCours(uint32_t ACours, const TypeParametresAffichage& AParams) const;
    QString LibelleCreateurCours(uint32_t ACours, const TypeParametresAffichage& AParams) const;
    // Empty for a head count of 0.
    QString LibelleEffectifCours(uint32_t ACours) const;
    // An unplaced course over its weeks (its potential weeks when it has none) from the first to
    // the last working day; a placed one on the day of its place.
    QString LibelleDatesCours(uint32_t ACours, const TypeDomaine& ADomaine, const QString& AFormatDate) const;
    // The time only for a change made today; empty before 1995.
    QString LibelleDateModificationCours(uint32_t ACours) const;
    // Empty for a father course and an unplaced one.
    QString LibelleHorairesCours(uint32_t ACours, bool AAvecJour, bool AAvecDebut, bool AAvecFin, bool ANomLong) const;
    QString LibelleTypologieCours(uint32_t ACours) const;
    // Each curriculum, " : ", then its modules and "Hors module" for the course's entries
    // without module; curricula apart with " - ".
    QString LibelleCursusCours(uint32_t ACours, const TypeParametresAffichage& AParamsCursus,
                               const TypeParametresAffichage& AParamsModule, const TypeEnsembleChampsTri& ATriCursus,
                               const TypeEnsembleChampsTri& ATriModule) const;
    QString LibelleMatiereDeCours(uint32_t ACours, const TypeParametresAffichage& AParams) const;

private:
    // The course is not placed: its place is the number of places of the week.
    bool EstNonPlace(const TypeCours& ACours) const;

    TXiCours* FXiCours;
    TRequetesVisuMatiere* FRequetesVisuMatiere;
    TRequetesVisuCursus* FRequetesVisuCursus;
    TRequetesVisuTypologieCours* FRequetesVisuTypologieCours;
    TRequetesVisuProfesseur* FRequetesVisuProfesseur;
    TRequetesVisuParametresTemps* FRequetesVisuParametresTemps;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TParametresLibelleHeure* FParametresLibelleHeure;
    TParametresTemps* FParametresTemps;
    TXiRelationCoursCursus* FXiRelationCoursCursus;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
};

class TRequetesVisuMatiere : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuMatiere, TRequetesVisu)
public:
    explicit TRequetesVisuMatiere(TXiMatiere* AXiMatiere);

    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }

    // ACouleur receives the subject's colour, white for an absent one.
    QString LibelleEtCouleurMatiere(uint32_t AMatiere, const TypeParametresAffichage& AParams, TColor& ACouleur,
                                    const QString& ASeparateur) const;
    QString LibelleMatiere(uint32_t AMatiere, const TypeParametresAffichage& AParams, const QString& ASeparateur) const;
    // Not filled for 0.
    TypeNomEtCouleur NomEtCouleurMatiere(const TypeParametresAffichage& AParams, uint32_t AMatiere, uint8_t) const;
    TypeArrayOfNomEtCouleur ListeNomEtCouleurMatieres(const TypeParametresAffichage& AParams,
                                                      const TCardinalDynArray& AMatieres,
                                                      const TypeEnsembleChampsTri& ATri, uint8_t AOctet) const;
    QString LibelleListeMatieres(const TCardinalDynArray& AMatieres, const TypeParametresAffichage& AParams,
                                 const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const;
    QString LibelleListeMatieresParNom(const TCardinalDynArray& AMatieres) const;
    // By code, long label, colour or name, the first of these in the set; absent subjects drop out.
    TCardinalDynArray TrierMatieres(const TCardinalDynArray& AMatieres, const TypeEnsembleChampsTri& ATri) const;
    void ArticlePourTriMatiere(uint32_t AMatiere, TypeArticlePourTri& AArticle) const;
    TypeArrayArticlesPourTri ArticlesPourTriMatieres(const TCardinalDynArray& AMatieres,
                                                     const TypeEnsembleChampsTri& ATri) const;
    // The 1-based position in the order of the criterion; 0 for another criterion.
    int32_t RangMatiereSelonCritere(uint32_t AMatiere, TypeParamChampTri ACritere) const;

private:
    TXiMatiere* FXiMatiere;
};

class TRequetesVisuCursus : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuCursus, TRequetesVisu)
public:
    TRequetesVisuCursus(TXiCursus* AXiCursus, TRequetesVisuCalendrier* ARequetesVisuCalendrier, TXiPeriode* AXiPeriode,
                        TXiCalendrier* AXiCalendrier, TXiRessource* AXiRessource,
                        TXiRessourceCursus* AXiRessourceCursus, TXiModule* AXiModule);

    TXiCursus* XiCursus() const noexcept { return FXiCursus; }
    TRequetesVisuCalendrier* RequetesVisuCalendrier() const noexcept { return FRequetesVisuCalendrier; }
    TXiPeriode* XiPeriode() const noexcept { return FXiPeriode; }
    TXiCalendrier* XiCalendrier() const noexcept { return FXiCalendrier; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiRessourceCursus* XiRessourceCursus() const noexcept { return FXiRessourceCursus; }
    TXiModule* XiModule() const noexcept { return FXiModule; }

    QString LibelleCursus(uint32_t ACursus, const TypeParametresAffichage& AParams, const QString& ASeparateur) const;
    QString LibelleListeCursus(const TCardinalDynArray& ACursus, const TypeParametresAffichage& AParams,
                               const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const;
    // By code with CT_Code, else by name; absent ones drop out.
    TCardinalDynArray TrierCursus(const TCardinalDynArray& ACursus, const TypeEnsembleChampsTri& ATri) const;
    TypeArrayArticlesPourTri ArticlesPourTriCursus(const TCardinalDynArray& ACursus,
                                                   const TypeEnsembleChampsTri& ATri) const;
    QString LibelleModule(uint32_t AModule, const TypeParametresAffichage& AParams, const QString& ASeparateur) const;
    QString LibelleListeModules(const TCardinalDynArray& AModules, const TypeParametresAffichage& AParams,
                                const TypeEnsembleChampsTri& ATri, const QString& ASeparateur) const;
    TCardinalDynArray TrierModules(const TCardinalDynArray& AModules, const TypeEnsembleChampsTri& ATri) const;
    int32_t RangModuleSelonCritere(uint32_t AModule, TypeParamChampTri ACritere) const;
    // The curricula of a promotion, TD or option, each after its period ("period : curriculum"),
    // in ascending period order, joined with ", ".
    QString LibelleCursusDeRessource(uint32_t ARessource, const TypeParametresAffichage& AParams) const;
    // "<calendar> period : curriculum", or the whole year of the resource's calendar.
    QString LibelleCursusAvecPeriode(uint32_t ALien, const TypeParametresAffichage& AParams) const;

private:
    TXiCursus* FXiCursus;
    TRequetesVisuCalendrier* FRequetesVisuCalendrier;
    TXiPeriode* FXiPeriode;
    TXiCalendrier* FXiCalendrier;
    TXiRessource* FXiRessource;
    TXiRessourceCursus* FXiRessourceCursus;
    TXiModule* FXiModule;
};

class TRequetesVisuCalendrier : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuCalendrier, TRequetesVisu)
public:
    TRequetesVisuCalendrier(TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode);

    TXiCalendrier* XiCalendrier() const noexcept { return FXiCalendrier; }
    TXiPeriode* XiPeriode() const noexcept { return FXiPeriode; }

    // The label of the calendar of the period; empty when either is absent.
    QString LibelleCalendrierDePeriode(uint32_t APeriode) const;

private:
    TXiCalendrier* FXiCalendrier;
    TXiPeriode* FXiPeriode;
};

class TRequetesVisuTypologieCours : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuTypologieCours, TRequetesVisu)
public:
    explicit TRequetesVisuTypologieCours(TXiTypologieCours* AXiTypologieCours);

    TXiTypologieCours* XiTypologieCours() const noexcept { return FXiTypologieCours; }

    // The typology "Aucun" reads the translated "Aucun", or nothing when AVidePourAucun.
    QString NomTypologie(uint32_t ATypologie, bool AVidePourAucun) const;
    // clBtnFace for an absent typology.
    TColor CouleurTypologie(uint32_t ATypologie) const;

private:
    TXiTypologieCours* FXiTypologieCours;
};

class TRequetesVisuParametresTemps : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuParametresTemps, TRequetesVisu)
public:
    explicit TRequetesVisuParametresTemps(TParametresTemps* AParametresTemps);

    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }

    // The hour text of AN half-places ("h" for an empty separator, a blank before a one-digit
    // hour); empty when the grid's places per hour are not 1, 2, 4 or 6. AGroupe puts a blank
    // between groups of three digits of the hours.
    QString FormaterHeure(uint32_t AN, const QString& ASeparateur, bool AGroupe) const;
    QString LibelleHeure(uint32_t AN, const QString& ASeparateur) const { return FormaterHeure(AN, ASeparateur, false); }
    QString LibelleHeureAvecEspaces(uint32_t AN, const QString& ASeparateur) const {
        return FormaterHeure(AN, ASeparateur, true);
    }

private:
    TParametresTemps* FParametresTemps;
};

class TRequetesVisuLibelleHeure : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuLibelleHeure, TRequetesVisu)
public:
    TRequetesVisuLibelleHeure(TParametresTemps* AParametresTemps, TRequetesParametresTemps* ARequetesParametresTemps,
                              TParametresLibelleHeure* AParametresLibelleHeure);

    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TParametresLibelleHeure* ParametresLibelleHeure() const noexcept { return FParametresLibelleHeure; }

    // The short day name of the place, " " and its start hour; with a duration, "-" and the end
    // hour of its last place.
    QString LibellePlace(int32_t APlace, int32_t ADuree) const;
    // The hour label of a place within its day; empty outside the labels.
    static QString Horaire(const TParametresLibelleHeure& ALibelles, TypePositionPlage APosition,
                           int32_t APlaceDansJour);

private:
    TParametresTemps* FParametresTemps;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TParametresLibelleHeure* FParametresLibelleHeure;
};

class TRequetesVisuAnnulationCours : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuAnnulationCours, TRequetesVisu)
public:
    TRequetesVisuAnnulationCours(TXiAnnulationCours* AXiAnnulationCours,
                                 TRequetesVisuTypologieCours* ARequetesVisuTypologieCours,
                                 TRequetesVisuParametresTemps* ARequetesVisuParametresTemps,
                                 TRequetesParametresTemps* ARequetesParametresTemps,
                                 TRequetesAnnulationCours* ARequetesAnnulationCours,
                                 TParametresLibelleHeure* AParametresLibelleHeure, TParametresTemps* AParametresTemps,
                                 TXiRelationAnnulationCoursRessource* AXiRelationAnnulationCoursRessource,
                                 TXiMotifAnnulation* AXiMotifAnnulation);

    TXiAnnulationCours* XiAnnulationCours() const noexcept { return FXiAnnulationCours; }
    TRequetesVisuTypologieCours* RequetesVisuTypologieCours() const noexcept { return FRequetesVisuTypologieCours; }
    TRequetesVisuParametresTemps* RequetesVisuParametresTemps() const noexcept { return FRequetesVisuParametresTemps; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TRequetesAnnulationCours* RequetesAnnulationCours() const noexcept { return FRequetesAnnulationCours; }
    TParametresLibelleHeure* ParametresLibelleHeure() const noexcept { return FParametresLibelleHeure; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiRelationAnnulationCoursRessource* XiRelationAnnulationCoursRessource() const noexcept { return FXiRelationAnnulationCoursRessource; }
    TXiMotifAnnulation* XiMotifAnnulation() const noexcept { return FXiMotifAnnulation; }

    // The day and start hour of the cancelled course in week ASemaine; out of the grid, the dates
    // of the week and "Horaire hors grille".
    QString LibelleHoraireAnnulation(uint32_t AAnnulation, uint32_t ASemaine) const;
    // Raises EExceptionArticleInexistant for a missing cancellation.
    QString LibelleDatesAnnulation(uint32_t AAnnulation, const TypeDomaine& ADomaine) const;
    QString LibelleDureeAnnulation(uint32_t AAnnulation) const;
    QString LibelleTypologieAnnulation(uint32_t AAnnulation) const;
    // The time only for a cancellation made today, unless AToujoursAvecDate; empty before 1995.
    QString LibelleDateAnnulation(uint32_t AAnnulation, bool AToujoursAvecDate) const;
    QString LibelleMotifAnnulation(uint32_t AAnnulation) const;
    QString LibelleMotifAnnulationProf(uint32_t AAnnulation, bool ACode) const;
    QString LibelleMotifAnnulationPublic(uint32_t AAnnulation, bool ACode) const;
    QString LibelleMotifAnnulationSalle(uint32_t AAnnulation, bool ACode) const;
    // Teachers see the teachers' variant, rooms and subjects the rooms' one, the others the public's.
    QString LibelleMotifAnnulationSelonGenre(uint32_t AAnnulation, TypeGenreRessourceEx AGenre, bool ACode) const;

private:
    TXiAnnulationCours* FXiAnnulationCours;
    TRequetesVisuTypologieCours* FRequetesVisuTypologieCours;
    TRequetesVisuParametresTemps* FRequetesVisuParametresTemps;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TRequetesAnnulationCours* FRequetesAnnulationCours;
    TParametresLibelleHeure* FParametresLibelleHeure;
    TParametresTemps* FParametresTemps;
    TXiRelationAnnulationCoursRessource* FXiRelationAnnulationCoursRessource;
    TXiMotifAnnulation* FXiMotifAnnulation;
};

class TRequetesVisuAbsenceEleve : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuAbsenceEleve, TRequetesVisu)
public:
    TRequetesVisuAbsenceEleve(TXiAbsenceEleve* AXiAbsenceEleve, TParametresTemps* AParametresTemps,
                              TRequetesVisuMatiere* ARequetesVisuMatiere, TRequetesSeance* ARequetesSeance,
                              TRequetesElevesCours* ARequetesElevesCours, TXiCours* AXiCours);

    TXiAbsenceEleve* XiAbsenceEleve() const noexcept { return FXiAbsenceEleve; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TRequetesVisuMatiere* RequetesVisuMatiere() const noexcept { return FRequetesVisuMatiere; }
    TRequetesSeance* RequetesSeance() const noexcept { return FRequetesSeance; }
    TRequetesElevesCours* RequetesElevesCours() const noexcept { return FRequetesElevesCours; }
    TXiCours* XiCours() const noexcept { return FXiCours; }

    // AFiltre 0 every absence, 1 the settled ones, 2 the others: one line per absence in
    // chronological order, "Aucune absence" for none.
    QString LibelleAbsences(const TCardinalDynArray& AAbsences, uint8_t AFiltre) const;
    // "soit 2h00 de cours"; empty when the absence makes the student miss no course.
    QString LibelleDureeAbsence(uint32_t AAbsence) const;
    // The subjects of the student's courses the absence covers, one per course, by name.
    QString MatieresDeLAbsence(uint32_t AAbsence) const;

private:
    TXiAbsenceEleve* FXiAbsenceEleve;
    TParametresTemps* FParametresTemps;
    TRequetesVisuMatiere* FRequetesVisuMatiere;
    TRequetesSeance* FRequetesSeance;
    TRequetesElevesCours* FRequetesElevesCours;
    TXiCours* FXiCours;
};

class TRequetesVisuOral : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuOral, TRequetesVisu)
public:
    TRequetesVisuOral(TParametresLibelleHeure* AParametresLibelleHeure, TRequetesOral* ARequetesOral,
                      TXiCours* AXiCours, TXiRelationOralEleve* AXiRelationOralEleve, TXiOral* AXiOral,
                      TParametresTemps* AParametresTemps);

    TParametresLibelleHeure* ParametresLibelleHeure() const noexcept { return FParametresLibelleHeure; }
    TRequetesOral* RequetesOral() const noexcept { return FRequetesOral; }
    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiRelationOralEleve* XiRelationOralEleve() const noexcept { return FXiRelationOralEleve; }
    TXiOral* XiOral() const noexcept { return FXiOral; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }

    // The hour the student passes: the course's start plus his offset; "Non placé" for an
    // unplaced course; empty when he is not in the oral or beyond the course.
    QString LibelleHeurePassageOral(uint32_t AOral, uint32_t AEleve) const;
    static QString LibelleEtatOral(uint8_t AEtat);
    // One line per state of the oral, each text once.
    QString LibelleEtatsOral(uint32_t AOral) const;
    QString LibelleSolutionOral(uint32_t AOral) const;
    // The same over a set of states, bit n for state n.
    static QString LibelleEtats(uint8_t AEtats);
    static QString LibelleSolution(uint8_t AEtats);
    // What a course must be to receive an oral.
    static QString LibelleConditionCreationOral(uint8_t ACondition);

private:
    TParametresLibelleHeure* FParametresLibelleHeure;
    TRequetesOral* FRequetesOral;
    TXiCours* FXiCours;
    TXiRelationOralEleve* FXiRelationOralEleve;
    TXiOral* FXiOral;
    TParametresTemps* FParametresTemps;
};

class TRequetesVisuDemandeReservation : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuDemandeReservation, TRequetesVisu)
public:
    TRequetesVisuDemandeReservation(TXiDemandeReservation* AXiDemandeReservation,
                                    TRequetesVisuFamille* ARequetesVisuFamille,
                                    TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                                    TRequetesVisuSalle* ARequetesVisuSalle, TRequetesVisuClasse* ARequetesVisuClasse,
                                    TRequetesVisuGroupe* ARequetesVisuGroupe, TRequetesFamille* ARequetesFamille,
                                    TRequetesDemandeReservation* ARequetesDemandeReservation,
                                    TRequetesCours* ARequetesCours,
                                    TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
                                    TRequetesParametresTemps* ARequetesParametresTemps,
                                    TParametresLibelleHeure* AParametresLibelleHeure,
                                    TParametresTemps* AParametresTemps, TXiRessource* AXiRessource,
                                    TXiPeriode* AXiPeriode,
                                    TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
                                    TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
                                    TXiRelationCours* AXiRelationCours, TXiCopieUtilisateur* AXiCopieUtilisateur,
                                    TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur,
                                    TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire);

    TXiDemandeReservation* XiDemandeReservation() const noexcept { return FXiDemandeReservation; }
    TRequetesVisuFamille* RequetesVisuFamille() const noexcept { return FRequetesVisuFamille; }
    TRequetesVisuProfesseur* RequetesVisuProfesseur() const noexcept { return FRequetesVisuProfesseur; }
    TRequetesVisuSalle* RequetesVisuSalle() const noexcept { return FRequetesVisuSalle; }
    TRequetesVisuClasse* RequetesVisuClasse() const noexcept { return FRequetesVisuClasse; }
    TRequetesVisuGroupe* RequetesVisuGroupe() const noexcept { return FRequetesVisuGroupe; }
    TRequetesFamille* RequetesFamille() const noexcept { return FRequetesFamille; }
    TRequetesDemandeReservation* RequetesDemandeReservation() const noexcept { return FRequetesDemandeReservation; }
    TRequetesCours* RequetesCours() const noexcept { return FRequetesCours; }
    TRequetesAdministreUtilisateur* RequetesAdministreUtilisateur() const noexcept { return FRequetesAdministreUtilisateur; }
    TRequetesParametresTemps* RequetesParametresTemps() const noexcept { return FRequetesParametresTemps; }
    TParametresLibelleHeure* ParametresLibelleHeure() const noexcept { return FParametresLibelleHeure; }
    TParametresTemps* ParametresTemps() const noexcept { return FParametresTemps; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }
    TXiPeriode* XiPeriode() const noexcept { return FXiPeriode; }
    TXiRelationDemandeReservationHistoriqueCoursRessource* XiRelationDemandeReservationHistoriqueCoursRessource() const noexcept { return FXiRelationDemandeReservationHistoriqueCoursRessource; }
    TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours() const noexcept { return FXiDemandeReservationHistoriqueCours; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const noexcept { return FXiCopieGroupeUtilisateur; }
    TXiRelationDemandeReservationDestinataire* XiRelationDemandeReservationDestinataire() const noexcept { return FXiRelationDemandeReservationDestinataire; }

    // The grey of a user copy whose user left the users base.
    static constexpr TColor cCouleurIntervenantSupprime = TColor(0x808080);

    // A teacher's label or a user copy's civility, name and first name.
    QString LibelleDemandeur(const TypeDemandeReservation& ADemande, const TypeParametresAffichage& AParams) const;
    QString LibelleTraiteePar(const TypeDemandeReservation& ADemande, const TypeParametresAffichage& AParams) const;
    // Raises EExceptionArticleInexistant for a missing request.
    QString LibelleTraiteeParDeNumero(uint32_t ADemande, const TypeParametresAffichage& AParams) const;
    QString NomTransfererPar(const TypeDemandeReservation& ADemande) const;
    // Only a user copy whose user is no longer in the users base is deleted (and grey).
    bool IntervenantSupprime(TypeDemandeurDemandeReservation AGenre, uint32_t ANumero) const;
    TColor CouleurIntervenant(TypeDemandeurDemandeReservation AGenre, uint32_t ANumero) const;
    TColor CouleurDemandeur(const TypeDemandeReservation& ADemande) const;
    TColor CouleurTraiteePar(const TypeDemandeReservation& ADemande) const;
    TColor CouleurTransfererPar(const TypeDemandeReservation& ADemande) const;
    bool DemandeurSupprime(const TypeDemandeReservation& ADemande) const;
    bool TraiteeParSupprime(const TypeDemandeReservation& ADemande) const;
    bool TransfererParSupprime(const TypeDemandeReservation& ADemande) const;
    // One item per recipient, grey when its user or group left the users base.
    void NomsEtCouleursDestinataires(uint32_t ADemande, TypeListeNomEtCouleur& AListe) const;
    void LibellesPublicDeLaDemande(uint32_t ADemande, const TypeParametresAffichage& AParamsGroupe,
                                   const TypeParametresAffichage& AParamsClasse, TypeListeString& ALibelles) const;
    void LibellesSallesInitiales(uint32_t ADemande, const TypeParametresAffichage& AParams, TypeListeCardinal& AEtats,
                                 TypeListeString& ALibelles) const;
    QString LibelleSallesAttribuees(uint32_t ADemande, const TypeParametresAffichage& AParams) const;
    // Empty unless the request has exactly one course.
    QString LibelleHoraireDemande(uint32_t ADemande, const QString& AFormatDate, bool ANomLong) const;
    // "Horaire hors grille" for place -1, "Non placé" for no place, else the date (one week) or
    // the day, " de ", the start and " à " the end.
    QString LibellePlaceEtDuree(const TypePlaceEtDuree& APlace, const QString& AFormatDate, bool ANomLong) const;
    // Raises EExceptionArticleInexistant for a missing request.
    QString LibelleDatesDemande(uint32_t ADemande, const QString& AFormatDate) const;
    // "<family>sub-family" for each, apart with ASeparateur.
    QString LibelleSousFamillesDemande(uint32_t ADemande, const QString& ASeparateur) const;
    // Through ExtraireMemo in AMode; ACoupe tells the text was cut.
    QString LibelleCommentaireDemandeur(uint32_t ADemande, uint8_t AMode, bool& ACoupe) const;
    QString LibelleMotifTransfert(uint32_t ADemande, uint8_t AMode, bool& ACoupe) const;

private:
    QString LibelleIntervenant(TypeDemandeurDemandeReservation AGenre, uint32_t ANumero,
                               const TypeParametresAffichage& AParams) const;

    TXiDemandeReservation* FXiDemandeReservation;
    TRequetesVisuFamille* FRequetesVisuFamille;
    TRequetesVisuProfesseur* FRequetesVisuProfesseur;
    TRequetesVisuSalle* FRequetesVisuSalle;
    TRequetesVisuClasse* FRequetesVisuClasse;
    TRequetesVisuGroupe* FRequetesVisuGroupe;
    TRequetesFamille* FRequetesFamille;
    TRequetesDemandeReservation* FRequetesDemandeReservation;
    TRequetesCours* FRequetesCours;
    TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur;
    TRequetesParametresTemps* FRequetesParametresTemps;
    TParametresLibelleHeure* FParametresLibelleHeure;
    TParametresTemps* FParametresTemps;
    TXiRessource* FXiRessource;
    TXiPeriode* FXiPeriode;
    TXiRelationDemandeReservationHistoriqueCoursRessource* FXiRelationDemandeReservationHistoriqueCoursRessource;
    TXiDemandeReservationHistoriqueCours* FXiDemandeReservationHistoriqueCours;
    TXiRelationCours* FXiRelationCours;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FXiCopieGroupeUtilisateur;
    TXiRelationDemandeReservationDestinataire* FXiRelationDemandeReservationDestinataire;
};

class TRequetesVisuFamille : public TRequetesVisu {
    ZV_CLASSE(TRequetesVisuFamille, TRequetesVisu)
public:
    TRequetesVisuFamille(TXiFamille* AXiFamille, TXiSousFamille* AXiSousFamille);

    TXiFamille* XiFamille() const noexcept { return FXiFamille; }
    TXiSousFamille* XiSousFamille() const noexcept { return FXiSousFamille; }

    QString NomFamille(uint32_t AFamille) const;
    QString NomSousFamille(uint32_t ASousFamille) const;
    // By name, joined with ", "; missing ones drop out.
    QString LibelleListeSousFamilles(const TCardinalDynArray& ASousFamilles) const;

private:
    TXiFamille* FXiFamille;
    TXiSousFamille* FXiSousFamille;
};

} // namespace zv
