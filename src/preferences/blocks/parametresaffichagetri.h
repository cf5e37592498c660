#pragma once
// The sort columns of the lists, kept with the user's preferences of a base. A list sorted by two
// keys has two fields (1 and 2). A setter given the placeholder column stores the list's fallback
// column instead; the block is marked modified when a setter changes the column or the family.
//
// Stored form: the columns as Cardinals (enumeration values) and the families as the Ident of the
// family record (0 for none), in a fixed order; the families and the lists added later are read
// only from the version that wrote them (see Lire).

#include "foundation/time/intervaldatetime.h"
#include "model/messages/typesmessages.h"
#include "preferences/blocks/colonnesliste.h"
#include "preferences/user/typesparametresutilisateur.h"

#include <array>

namespace zv {

class IFormatter;
class TXiFamille;
struct TypeVersion;

// GI_Enseignant to GI_Personnel.
inline constexpr int cNombreGenresIndividuSMS = int(TypeGenreIndividu::GI_Personnel) + 1;
using TypeColonnesArchiveSMS = std::array<TypeColonneArchiveSMS, cNombreGenresIndividuSMS>;

// The defaults of the archive of sent SMS, per kind of recipient.
class TUtilitaireArchiveSMS {
public:
    // By date.
    static TypeColonnesArchiveSMS TriArchiveSMSParDefaut();
    // ADateDebut to ADateFin for each.
    static std::array<TypeIntervalDateTime, cNombreGenresIndividuSMS> DatesArchivesSMSParDefaut(TDateTime ADateDebut,
                                                                                               TDateTime ADateFin);
    // The active period for each.
    static std::array<TypePeriodeEtDates, cNombreGenresIndividuSMS> PeriodesArchivageSMSParDefaut();
};

class TParametresUtilisateurAffichageTri {
public:
    // AXiFamille: the families whose identifiers are stored, not owned.
    explicit TParametresUtilisateurAffichageTri(TXiFamille* AXiFamille);

    bool SontModifies() const noexcept { return FSontModifies; }
    void Reset() noexcept { FSontModifies = false; }

    // The sequence of Ecrire, with these gates: the families of the first eleven family fields
    // from 11.0 (0 before); the company, supervisor, internship, display-board and SMS columns from
    // 11.0, only the company and supervisor columns (families 0) and the internship column from
    // 10.0; the oral-exam fields from 12.0. A field not read keeps its value, a family that names
    // no family reads as 0. A damaged stream or a column out of its catalogue raises "Erreur de
    // lecture du flux" and changes nothing.
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    void Ecrire(IFormatter* AFormatter) const;

    TypeColonneDemandeReservation ChampsListeDemandeReservation() const noexcept { return FChamps.DemandeReservation; }
    void SetChampsListeDemandeReservation(TypeColonneDemandeReservation A) {
        Affecter(FChamps.DemandeReservation, A, TypeColonneDemandeReservation::ColDateDR);
    }
    TypeColonneSuiviDeDemandes ChampsListeSuiviDeDemandes() const noexcept { return FChamps.SuiviDeDemandes; }
    void SetChampsListeSuiviDeDemandes(TypeColonneSuiviDeDemandes A) {
        Affecter(FChamps.SuiviDeDemandes, A, TypeColonneSuiviDeDemandes::ColDateSD);
    }
    TypeColonneAffichageCours ChampsListeCours1() const noexcept { return FChamps.Cours1; }
    void SetChampsListeCours1(TypeColonneAffichageCours A) { Affecter(FChamps.Cours1, A, TypeColonneCours::ColCoursMatiere); }
    TypeColonneAffichageCours ChampsListeCours2() const noexcept { return FChamps.Cours2; }
    void SetChampsListeCours2(TypeColonneAffichageCours A) { Affecter(FChamps.Cours2, A, TypeColonneCours::ColCoursClasse); }
    TypeColonneCours ChampsListeCoursNonPlace1() const noexcept { return FChamps.CoursNonPlace1; }
    void SetChampsListeCoursNonPlace1(TypeColonneCours A) {
        Affecter(FChamps.CoursNonPlace1, A, TypeColonneCours::ColCoursMatiere);
    }
    TypeColonneCours ChampsListeCoursNonPlace2() const noexcept { return FChamps.CoursNonPlace2; }
    void SetChampsListeCoursNonPlace2(TypeColonneCours A) {
        Affecter(FChamps.CoursNonPlace2, A, TypeColonneCours::ColCoursClasse);
    }
    TypeColonneAffichageMatiere ChampsListeMatiere() const noexcept { return FChamps.Matiere; }
    void SetChampsListeMatiere(TypeColonneAffichageMatiere A) {
        Affecter(FChamps.Matiere, A, TypeColonneMatiere::ColMatiereLibelle);
    }
    TypeColonneGroupe ChampsListeGroupe() const noexcept { return FChamps.Groupe; }
    void SetChampsListeGroupe(TypeColonneGroupe A) { Affecter(FChamps.Groupe, A, TypeColonneGroupe::ColGroupeNom); }
    TypeColonneAffichageEleve ChampsListeEleve1() const noexcept { return FChamps.Eleve1; }
    void SetChampsListeEleve1(TypeColonneAffichageEleve A) { Affecter(FChamps.Eleve1, A, TypeColonneEleve::ColEleveNom); }
    TypeColonneAffichageEleve ChampsListeEleve2() const noexcept { return FChamps.Eleve2; }
    void SetChampsListeEleve2(TypeColonneAffichageEleve A) { Affecter(FChamps.Eleve2, A, TypeColonneEleve::ColElevePrenom); }
    TypeColonneAffichageModule ChampsListeModule() const noexcept { return FChamps.Module; }
    void SetChampsListeModule(TypeColonneAffichageModule A) {
        Affecter(FChamps.Module, A, TypeColonneModule::ColModuleLibelle);
    }
    TypeColonneAffichageCursus ChampsListeCursus() const noexcept { return FChamps.Cursus; }
    void SetChampsListeCursus(TypeColonneAffichageCursus A) {
        Affecter(FChamps.Cursus, A, TypeColonneCursus::ColCursusLibelle);
    }
    TypeColonneAffichageSalle ChampsListeSalle() const noexcept { return FChamps.Salle; }
    void SetChampsListeSalle(TypeColonneAffichageSalle A) { Affecter(FChamps.Salle, A, TypeColonneSalle::ColSalleNom); }
    TypeColonneAffichageClasses ChampsListeClasse() const noexcept { return FChamps.Classe; }
    void SetChampsListeClasse(TypeColonneAffichageClasses A) { Affecter(FChamps.Classe, A, TypeColonneClasse::ColClasseNom); }
    TypeColonneAffichageProf ChampsListeProf() const noexcept { return FChamps.Prof; }
    void SetChampsListeProf(TypeColonneAffichageProf A) { Affecter(FChamps.Prof, A, TypeColonneProf::ColProfNom); }
    TypeChampsDuTriSallesLibres ChampsListeSallesLibres() const noexcept { return FChamps.SallesLibres; }
    void SetChampsListeSallesLibres(TypeChampsDuTriSallesLibres A) {
        Affecter(FChamps.SallesLibres, A, TypeChampsDuTriSallesLibres::TriNomSL);
    }
    TypeColonneAbsenceEleve ChampsListeAbsenceEleve() const noexcept { return FChamps.AbsenceEleve; }
    void SetChampsListeAbsenceEleve(TypeColonneAbsenceEleve A) {
        Affecter(FChamps.AbsenceEleve, A, TypeColonneAbsenceEleve::ColAbsenceEleveEtudiant);
    }
    TypeColonneParents ChampsListeParents1() const noexcept { return FChamps.Parents1; }
    void SetChampsListeParents1(TypeColonneParents A) { Affecter(FChamps.Parents1, A, TypeColonneParents::ColParentsNom); }
    TypeColonneParents ChampsListeParents2() const noexcept { return FChamps.Parents2; }
    void SetChampsListeParents2(TypeColonneParents A) { Affecter(FChamps.Parents2, A, TypeColonneParents::ColParentsPrenom); }
    TypeColonneAffichageEntreprise ChampsListeEntreprise1() const noexcept { return FChamps.Entreprises1; }
    void SetChampsListeEntreprise1(TypeColonneAffichageEntreprise A) {
        Affecter(FChamps.Entreprises1, A, TypeColonneEntreprise::ColEntrepriseNom);
    }
    TypeColonneAffichageEntreprise ChampsListeEntreprise2() const noexcept { return FChamps.Entreprises2; }
    void SetChampsListeEntreprise2(TypeColonneAffichageEntreprise A) {
        Affecter(FChamps.Entreprises2, A, TypeColonneEntreprise::ColEntrepriseNom);
    }
    TypeColonneAffichageMaitreDeStage ChampsListeMaitreDeStage1() const noexcept { return FChamps.MaitresDeStage1; }
    void SetChampsListeMaitreDeStage1(TypeColonneAffichageMaitreDeStage A) {
        Affecter(FChamps.MaitresDeStage1, A, TypeColonneMaitreDeStage::ColMaitreDeStageNom);
    }
    TypeColonneAffichageMaitreDeStage ChampsListeMaitreDeStage2() const noexcept { return FChamps.MaitresDeStage2; }
    void SetChampsListeMaitreDeStage2(TypeColonneAffichageMaitreDeStage A) {
        Affecter(FChamps.MaitresDeStage2, A, TypeColonneMaitreDeStage::ColMaitreDeStageNom);
    }
    TypeColonneStage ChampsListeStage() const noexcept { return FChamps.Stages; }
    void SetChampsListeStage(TypeColonneStage A) { Affecter(FChamps.Stages, A, TypeColonneStage::ColStageEtudiant); }
    TypeColonneAffichagePanneauLumineux ChampsListePanneauLumineux() const noexcept { return FChamps.PanneauLumineux; }
    void SetChampsListePanneauLumineux(TypeColonneAffichagePanneauLumineux A) {
        Affecter(FChamps.PanneauLumineux, A, TypeColonnePanneauLumineux::ColPanneauNom);
    }
    TypeColonneAffichageOral ChampsListeOral1() const noexcept { return FChamps.Oral1; }
    void SetChampsListeOral1(TypeColonneAffichageOral A) { Affecter(FChamps.Oral1, A, TypeColonneOral::ColOralMatiere); }
    TypeColonneAffichageOral ChampsListeOral2() const noexcept { return FChamps.Oral2; }
    void SetChampsListeOral2(TypeColonneAffichageOral A) { Affecter(FChamps.Oral2, A, TypeColonneOral::ColOralClasse); }
    // AGenre: GI_Enseignant to GI_Personnel. The SMS archive's columns have no placeholder.
    TypeColonneArchiveSMS GetChampsArchiveSMS(TypeGenreIndividu AGenre) const { return FChamps.ArchiveSMS.at(size_t(AGenre)); }
    void SetChampsArchiveSMS(TypeGenreIndividu AGenre, TypeColonneArchiveSMS AColonne);

private:
    struct TChamps {
        TypeColonneDemandeReservation DemandeReservation = TypeColonneDemandeReservation::ColDateDR;
        TypeColonneSuiviDeDemandes SuiviDeDemandes = TypeColonneSuiviDeDemandes::ColDateSD;
        TypeColonneAffichageCours Cours1{TypeColonneCours::ColCoursJourHeure};
        TypeColonneAffichageCours Cours2{TypeColonneCours::ColCoursProf};
        TypeColonneCours CoursNonPlace1 = TypeColonneCours::ColCoursJourHeure;
        TypeColonneCours CoursNonPlace2 = TypeColonneCours::ColCoursProf;
        TypeColonneAffichageMatiere Matiere{TypeColonneMatiere::ColMatiereLibelle};
        TypeColonneGroupe Groupe = TypeColonneGroupe::ColGroupeNom;
        TypeColonneAffichageEleve Eleve1{TypeColonneEleve::ColEleveNom};
        TypeColonneAffichageEleve Eleve2{TypeColonneEleve::ColElevePrenom};
        TypeColonneAffichageModule Module{TypeColonneModule::ColModuleLibelle};
        TypeColonneAffichageCursus Cursus{TypeColonneCursus::ColCursusLibelle};
        TypeColonneAffichageSalle Salle{TypeColonneSalle::ColSalleNom};
        TypeColonneAffichageClasses Classe{TypeColonneClasse::ColClasseNom};
        TypeColonneAffichageProf Prof{TypeColonneProf::ColProfNom};
        TypeChampsDuTriSallesLibres SallesLibres = TypeChampsDuTriSallesLibres::TriDomaineSL;
        TypeColonneAbsenceEleve AbsenceEleve = TypeColonneAbsenceEleve::ColAbsenceEleveEtudiant;
        TypeColonneParents Parents1 = TypeColonneParents::ColParentsNom;
        TypeColonneParents Parents2 = TypeColonneParents::ColParentsPrenom;
        TypeColonneAffichageEntreprise Entreprises1{TypeColonneEntreprise::ColEntrepriseNom};
        TypeColonneAffichageEntreprise Entreprises2{TypeColonneEntreprise::ColEntrepriseAdresse1};
        TypeColonneAffichageMaitreDeStage MaitresDeStage1{TypeColonneMaitreDeStage::ColMaitreDeStageNom};
        TypeColonneAffichageMaitreDeStage MaitresDeStage2{TypeColonneMaitreDeStage::ColMaitreDeStagePrenoms};
        TypeColonneStage Stages = TypeColonneStage::ColStageEtudiant;
        TypeColonneAffichagePanneauLumineux PanneauLumineux{TypeColonnePanneauLumineux::ColPanneauNom};
        TypeColonnesArchiveSMS ArchiveSMS = TUtilitaireArchiveSMS::TriArchiveSMSParDefaut();
        TypeColonneAffichageOral Oral1{TypeColonneOral::ColOralJourHeure};
        TypeColonneAffichageOral Oral2{TypeColonneOral::ColOralProf};
    };

    template <class E>
    void Affecter(E& AChamp, E AValeur, E ARepli) {
        if (AValeur == E{})
            AValeur = ARepli;
        if (AValeur != AChamp)
            FSontModifies = true;
        AChamp = AValeur;
    }
    template <class E>
    void Affecter(TypeColonneAffichageDe<E>& AChamp, TypeColonneAffichageDe<E> AValeur, E ARepli) {
        if (AValeur.GenreColonne == E{})
            AValeur.GenreColonne = ARepli;
        if (!(AValeur == AChamp))
            FSontModifies = true;
        AChamp = AValeur;
    }

    TXiFamille* FXiFamille;
    bool FSontModifies = false;
    TChamps FChamps;
};

} // namespace zv
