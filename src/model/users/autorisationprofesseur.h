#pragma once
// Teachers' authorisation profiles: what a teacher may do, one set of permissions for each way
// of connecting. Every base has the predefined profile, which can be neither changed nor deleted;
// a teacher names his profile, and a new teacher gets the predefined one.

#include "model/tables/xizv.h"

#include <QtCore/QString>

#include <array>

namespace zv {

enum class TypeOrigineCreationAutorisationProfesseur : uint8_t { OCAPr_Utilisateur, OCAPr_Pre_Profil1 };
ZV_ENUMERATION(TypeOrigineCreationAutorisationProfesseur, OCAPr_Utilisateur, OCAPr_Pre_Profil1)
// "Utilisateur", "Prédéfini"; empty for another value.
QString LibelleOrigineCreationAutorisationProfesseur(TypeOrigineCreationAutorisationProfesseur AOrigine);

enum class TypeModeConnectionProfesseur : uint8_t { MCP_ZV, MCP_Net };
ZV_ENUMERATION(TypeModeConnectionProfesseur, MCP_ZV, MCP_Net)

struct TypeAutorisationProfesseurCours {
    bool AutoriserCreationCours = false;
    bool AutoriserModificationCours = false;
    bool AutoriserSuppressionCours = false;
    bool AutoriserDemandeSalle = false;
    bool SaisieCommentaireSalle = false;
    bool SaisieSalleOccupee = false;
    bool ConsulterHistoriqueDemande = false;
    bool AutoriserSaisieJoursFeries = false;
    bool AutoriserSaisiePlagesIndisponibles = false;
    bool AutoriserQRXICal = false;
    bool ConsulterRecapitulatifCours = false;
    bool ConsulterCoursAnnules = false;
    bool AutoriserSaisieIndisponibilites = false;
    bool LimiterSaisieIndisponibilites = false;
    uint32_t LimiterSaisieIndisponibilitesNombreSemaines = 0; // weeks
    bool AutoriserSaisieIndisponibilitesDemiJournee = false;
    bool AutoriserSaisieIndisponibiliteVoeuPasHoraire = false;
    bool AutoriserSaisieOraux = false;
    friend bool operator==(const TypeAutorisationProfesseurCours&, const TypeAutorisationProfesseurCours&) = default;
};
ZV_ARTICLE(TypeAutorisationProfesseurCours, ZV_CHAMP(AutoriserCreationCours), ZV_CHAMP(AutoriserModificationCours),
           ZV_CHAMP(AutoriserSuppressionCours), ZV_CHAMP(AutoriserDemandeSalle), ZV_CHAMP(SaisieCommentaireSalle),
           ZV_CHAMP(SaisieSalleOccupee), ZV_CHAMP(ConsulterHistoriqueDemande), ZV_CHAMP(AutoriserSaisieJoursFeries),
           ZV_CHAMP(AutoriserSaisiePlagesIndisponibles), ZV_CHAMP(AutoriserQRXICal),
           ZV_CHAMP(ConsulterRecapitulatifCours), ZV_CHAMP(ConsulterCoursAnnules),
           ZV_CHAMP(AutoriserSaisieIndisponibilites), ZV_CHAMP(LimiterSaisieIndisponibilites),
           ZV_CHAMP(LimiterSaisieIndisponibilitesNombreSemaines), ZV_CHAMP(AutoriserSaisieIndisponibilitesDemiJournee),
           ZV_CHAMP(AutoriserSaisieIndisponibiliteVoeuPasHoraire), ZV_CHAMP(AutoriserSaisieOraux))

struct TypeAutorisationProfesseurContenu {
    bool SaisirContenusDeCours = false;
    uint32_t TailleMaxPieceJointe = 0;
    friend bool operator==(const TypeAutorisationProfesseurContenu&, const TypeAutorisationProfesseurContenu&) = default;
};
ZV_ARTICLE(TypeAutorisationProfesseurContenu, ZV_CHAMP(SaisirContenusDeCours), ZV_CHAMP(TailleMaxPieceJointe))

struct TypeAutorisationProfesseurInfoPerso {
    bool ModifierInfosPerso = false;
    bool ModifierIdentifiantEtMDP = false;
    friend bool operator==(const TypeAutorisationProfesseurInfoPerso&,
                           const TypeAutorisationProfesseurInfoPerso&) = default;
};
ZV_ARTICLE(TypeAutorisationProfesseurInfoPerso, ZV_CHAMP(ModifierInfosPerso), ZV_CHAMP(ModifierIdentifiantEtMDP))

struct TypeAutorisationProfesseurNotation {
    bool CreerSousServices = false;
    bool ModifierCoefficientServices = false;
    bool ModifierParametresCalculMoyenne = false;
    bool CreerDevoirs = false;
    bool SaisieNotes = false;
    bool ConsulterReleveDeNotes = false;
    bool ConsulterBulletin = false;
    bool SaisieAppreciation = false;
    bool ConsulterResultats = false;
    bool ConsulterSuivPluriannuel = false;
    friend bool operator==(const TypeAutorisationProfesseurNotation&,
                           const TypeAutorisationProfesseurNotation&) = default;
};
ZV_ARTICLE(TypeAutorisationProfesseurNotation, ZV_CHAMP(CreerSousServices), ZV_CHAMP(ModifierCoefficientServices),
           ZV_CHAMP(ModifierParametresCalculMoyenne), ZV_CHAMP(CreerDevoirs), ZV_CHAMP(SaisieNotes),
           ZV_CHAMP(ConsulterReleveDeNotes), ZV_CHAMP(ConsulterBulletin), ZV_CHAMP(SaisieAppreciation),
           ZV_CHAMP(ConsulterResultats), ZV_CHAMP(ConsulterSuivPluriannuel))

struct TypeAutorisationProfesseurAbsence {
    bool AutoriserSaisie = false;
    bool LimiterSaisieJoursPrecedents = false;
    uint32_t NombreLimiteJoursPrecedents = 0; // days
    bool ConsulterReleveAbsences = false;
    bool AutoriserSaisieSurAbsenceSecretaire = false;
    friend bool operator==(const TypeAutorisationProfesseurAbsence&, const TypeAutorisationProfesseurAbsence&) = default;
};
ZV_ARTICLE(TypeAutorisationProfesseurAbsence, ZV_CHAMP(AutoriserSaisie), ZV_CHAMP(LimiterSaisieJoursPrecedents),
           ZV_CHAMP(NombreLimiteJoursPrecedents), ZV_CHAMP(ConsulterReleveAbsences),
           ZV_CHAMP(AutoriserSaisieSurAbsenceSecretaire))

// Bases before 12.0.1 lacked the entry on the secretariat's absences.
struct TypeAutorisationProfesseurAbsence_Avant12_0_1 {
    bool AutoriserSaisie = false;
    bool LimiterSaisieJoursPrecedents = false;
    uint32_t NombreLimiteJoursPrecedents = 0;
    bool ConsulterReleveAbsences = false;
};
ZV_ARTICLE(TypeAutorisationProfesseurAbsence_Avant12_0_1, ZV_CHAMP(AutoriserSaisie),
           ZV_CHAMP(LimiterSaisieJoursPrecedents), ZV_CHAMP(NombreLimiteJoursPrecedents),
           ZV_CHAMP(ConsulterReleveAbsences))

struct TypeAutorisationProfesseurAutre {
    bool QRXEtRecapProfesseurs = false;
    bool QRXEtRecapClasses = false;
    bool ListeIntervenantsClasses = false;
    bool TrombinoscopeClasses = false;
    bool QRXEtRecapEleves = false;
    bool ListeEleves = false;
    bool QRXSalles = false;
    bool SallesLibres = false;
    bool QRXMatieres = false;
    bool AccederLimiteClassesElevesConcernes = false;
    bool AccederLimiteProfesseurDuCoordinateur = false;
    friend bool operator==(const TypeAutorisationProfesseurAutre&, const TypeAutorisationProfesseurAutre&) = default;
};
ZV_ARTICLE(TypeAutorisationProfesseurAutre, ZV_CHAMP(QRXEtRecapProfesseurs), ZV_CHAMP(QRXEtRecapClasses),
           ZV_CHAMP(ListeIntervenantsClasses), ZV_CHAMP(TrombinoscopeClasses), ZV_CHAMP(QRXEtRecapEleves),
           ZV_CHAMP(ListeEleves), ZV_CHAMP(QRXSalles), ZV_CHAMP(SallesLibres), ZV_CHAMP(QRXMatieres),
           ZV_CHAMP(AccederLimiteClassesElevesConcernes), ZV_CHAMP(AccederLimiteProfesseurDuCoordinateur))

struct TypeRubriqueAutorisationProfesseur {
    TypeAutorisationProfesseurCours Cours;
    TypeAutorisationProfesseurContenu Contenu;
    TypeAutorisationProfesseurInfoPerso InfoPerso;
    TypeAutorisationProfesseurNotation Notation;
    TypeAutorisationProfesseurAbsence Absence;
    TypeAutorisationProfesseurAutre Autre;
    friend bool operator==(const TypeRubriqueAutorisationProfesseur&,
                           const TypeRubriqueAutorisationProfesseur&) = default;
};
ZV_ARTICLE(TypeRubriqueAutorisationProfesseur, ZV_CHAMP(Cours), ZV_CHAMP(Contenu), ZV_CHAMP(InfoPerso),
           ZV_CHAMP(Notation), ZV_CHAMP(Absence), ZV_CHAMP(Autre))

struct TypeRubriqueAutorisationProfesseur_Avant12_0_1 {
    TypeAutorisationProfesseurCours Cours;
    TypeAutorisationProfesseurContenu Contenu;
    TypeAutorisationProfesseurInfoPerso InfoPerso;
    TypeAutorisationProfesseurNotation Notation;
    TypeAutorisationProfesseurAbsence_Avant12_0_1 Absence;
    TypeAutorisationProfesseurAutre Autre;
    // Every field by name; the entry the older layout lacked is granted.
    TypeRubriqueAutorisationProfesseur Convert() const;
};
ZV_ARTICLE(TypeRubriqueAutorisationProfesseur_Avant12_0_1, ZV_CHAMP(Cours), ZV_CHAMP(Contenu), ZV_CHAMP(InfoPerso),
           ZV_CHAMP(Notation), ZV_CHAMP(Absence), ZV_CHAMP(Autre))

// One set of permissions for each TypeModeConnectionProfesseur.
using TypeModeAutorisationProfesseur = std::array<TypeRubriqueAutorisationProfesseur, 2>;
using TypeModeAutorisationProfesseur_Avant12_0_1 = std::array<TypeRubriqueAutorisationProfesseur_Avant12_0_1, 2>;
TypeModeAutorisationProfesseur ConvertirModeAutorisationProfesseur(const TypeModeAutorisationProfesseur_Avant12_0_1& A);

struct TypeAutorisationProfesseur {
    uint32_t Ident = 0;
    TypeOrigineCreationAutorisationProfesseur OrigineCreation = TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
    QString Libelle;
    TypeModeAutorisationProfesseur Autorisations{};
};
ZV_ARTICLE(TypeAutorisationProfesseur, ZV_CHAMP(Ident), ZV_CHAMP(OrigineCreation), ZV_CHAMP(Libelle),
           ZV_CHAMP(Autorisations))

class TXiAutorisationProfesseur : public TXiClientServeur<TypeAutorisationProfesseur> {
    ZV_CLASSE(TXiAutorisationProfesseur, TXiClientServeur<TypeAutorisationProfesseur>)
public:
    TXiAutorisationProfesseur();
    // A user's profile: only the web connection is granted what a teacher usually needs.
    void InitialiserArticle(TypeAutorisationProfesseur& AArticle) override;
    // The predefined profile, and an absent record, are neither changed nor deleted.
    bool EstModifiable(uint32_t ANumero) override { return EstProfilUtilisateur(ANumero); }
    bool EstSupprimable(uint32_t ANumero) override { return EstProfilUtilisateur(ANumero); }

    uint32_t ProfilParLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeAutorisationProfesseur::Libelle, ALibelle);
    }
    // The predefined profile for OCAPr_Pre_Profil1; 0 for another origin, which is not indexed.
    uint32_t ProfilDeOrigine(TypeOrigineCreationAutorisationProfesseur AOrigine) const;
    uint32_t ProfilPredefini() const {
        return ProfilDeOrigine(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1);
    }
    QString LibelleDeProfil(uint32_t AProfil) const {
        return ChampDeNumero(*this, AProfil, &TypeAutorisationProfesseur::Libelle);
    }

private:
    bool EstProfilUtilisateur(uint32_t ANumero) const;

    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexOrigine;
};

} // namespace zv
