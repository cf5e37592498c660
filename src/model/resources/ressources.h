#pragma once
// The resource table: teachers, groupings, promotions, TD groups, options and rooms, every one a
// record of TXiRessource whose Genre says which fields matter. The kind of a resource is asked in
// the inner loops of the placement and the grids: GenreDeRessource and EstDeGenres read the
// record in place.

#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/people/adresse.h"
#include "model/resources/voisinsressource.h"
#include "model/tables/genresressource.h"
#include "model/tables/xizv.h"
#include "model/users/protectionacces.h"

#include <QtCore/QString>

namespace zv {

class IComptesAnciensRessource;
class TParametresNotation;
class TParametresTemps;
class TXiCivilite;
class TXiCopieUtilisateur;
class TXiLieu;
class TXiMaquetteBulletin;
class TXiMaquetteReleve;
class TXiPays;
class TXiProvince;
class TXiSite;

ZV_ENUMERATION(TypeModeCalculHS, AvecT3Min, CalculReel)
ZV_ENUMERATION(TypePeriodeQRXDeporte, pesd_Jour, pesd_Semaine)

// A set of kinds in one byte; a kind above 7 is never in it.
using TypeGenresRessource = TEnsemble<TypeGenreRessource::Professeur, TypeGenreRessource(7)>;

// The causes the integrity verification records on a resource or a course.
enum class TypeCauseReparation : uint8_t {
    ParenteInvalide, PlaceInvalide, PlacePereInvalide, DureeInvalide, EtatInvalide, EtatPereInvalide,
    CompactageInvalide, CompactabiliteInvalide, DomaineHorsPlein, DomaineCoursInvalide, DomainePotentielInvalide,
    MobiliteInvalide, FractionnementInvalide, NombreSeancesInvalide, MatiereCoursInvalide, ProtectionInvalide,
    CoursSansRessource, CoursPereMonoFils, Superposition, DomaineRelationInvalide, DomaineRelationFilsInvalide,
    RelationFilsManquante, RelationRessourceInvalide, RelationParenteInvalide, DoublonRelationCours,
    NumeroPartitionInvalide, NomRessourceVide, PrenomInvalide, RelationCoursInvalide, NumeroCoursPereNul,
    NumeroCoursPereInvalide, PartitionOptionManquante, GenreInvalide, LiensPartieInvalide, IndisponibiliteInvalide,
    ProctectionCoursSurCoursFils, ProtectionCoursSansCours
};
ZV_ENUMERATION(TypeCauseReparation, ParenteInvalide, ProtectionCoursSansCours)
using TypeCausesReparation =
    TEnsemble<TypeCauseReparation::ParenteInvalide, TypeCauseReparation::ProtectionCoursSansCours>;

struct TypeTelephoneProfesseur {
    QString Fixe;
    TypeTelephonePortable Portable;
    QString Bureau;
};
ZV_ARTICLE(TypeTelephoneProfesseur, ZV_CHAMP(Fixe), ZV_CHAMP(Portable), ZV_CHAMP(Bureau))

struct TypeInfoNaissanceProfesseur {
    TDateTime Date;
    uint32_t NumeroLieu = 0; // a place
};
ZV_ARTICLE(TypeInfoNaissanceProfesseur, ZV_CHAMP(Date), ZV_CHAMP(NumeroLieu))

// Quotas of teachers are in minutes; Couleur is a 32-bit colour as stored (TColor).
struct TypeRessource {
    uint32_t Ident = 0;
    QString Identifiant;
    QString Code;
    QString Nom;
    QString LibelleLong;
    int32_t MaxHeuresJour = 0;
    int32_t MaxHeuresHebdo = 0;
    int32_t EffectifSaisi = 0;
    bool EstPublie = false;
    TypeDomaine DomaineModifie;
    TypeCausesReparation CauseReparation;
    uint32_t Proprietaire = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t NumeroCivilite = 0;
    uint32_t NumeroStatut = 0;
    int32_t QuotiteService = 0;
    int32_t QuotiteT1 = 0;
    int32_t QuotiteT1MaxHebdo = 0;
    int32_t QuotiteT1MaxCycle = 0;
    int32_t QuotiteT2 = 0;
    int32_t QuotiteT3 = 0;
    int32_t NombreMoisDeTravail = 0;
    int32_t QuotiteMensuelle = 0;
    TypeModeCalculHS ModeCalculHS = TypeModeCalculHS::AvecT3Min;
    QString InfosProfesseur;
    QString Prenom;
    QString Email;
    QString NomJF;
    TypeAdresse Adresse;
    TypeTelephoneProfesseur Telephone;
    TypeInfoNaissanceProfesseur InfoNaissance;
    int32_t JoursParAnMaximum = 0;
    int32_t JoursParSemaineMaximum = 0;
    int32_t DemiJoursParSemaineMaximum = 0;
    bool AvecReceptionSMS = false;
    bool AvecReceptionEMAIL = false;
    uint32_t NumeroCalendrier = 0;
    bool LiensSelonEleves = false;
    int32_t NombreSalles = 0;
    TypeProtectionAcces Protection = TypeProtectionAcces::AccesLibre;
    uint32_t NumeroSite = 0;
    bool AccessibleALAReservation = false;
    uint32_t Couleur = 0;
    uint32_t CoutHoraire = 0;
    uint32_t NumeroMaquetteReleve = 0;
    uint32_t NumeroMaquetteBulletin = 0;
    TypePeriodeQRXDeporte PeriodeQRXDeporte = TypePeriodeQRXDeporte::pesd_Jour;
    QString Memo;
    QString CodeFiscal;
    uint32_t NumeroPhoto = 0;
    uint32_t NumeroAutorisation = 0;
    bool ECTSAttributionParModule = false;
    bool ECTSAvecRattrapage = false;
    uint16_t ECTSNoteSeuilRattrapage = 0; // a grade
};
ZV_ARTICLE(TypeRessource, ZV_CHAMP(Ident), ZV_CHAMP(Identifiant), ZV_CHAMP(Code), ZV_CHAMP(Nom), ZV_CHAMP(LibelleLong),
           ZV_CHAMP(MaxHeuresJour), ZV_CHAMP(MaxHeuresHebdo), ZV_CHAMP(EffectifSaisi), ZV_CHAMP(EstPublie),
           ZV_CHAMP(DomaineModifie), ZV_CHAMP(CauseReparation), ZV_CHAMP(Proprietaire), ZV_CHAMP(Genre),
           ZV_CHAMP(NumeroCivilite), ZV_CHAMP(NumeroStatut), ZV_CHAMP(QuotiteService), ZV_CHAMP(QuotiteT1),
           ZV_CHAMP(QuotiteT1MaxHebdo), ZV_CHAMP(QuotiteT1MaxCycle), ZV_CHAMP(QuotiteT2), ZV_CHAMP(QuotiteT3),
           ZV_CHAMP(NombreMoisDeTravail), ZV_CHAMP(QuotiteMensuelle), ZV_CHAMP(ModeCalculHS), ZV_CHAMP(InfosProfesseur),
           ZV_CHAMP(Prenom), ZV_CHAMP(Email), ZV_CHAMP(NomJF), ZV_CHAMP(Adresse), ZV_CHAMP(Telephone),
           ZV_CHAMP(InfoNaissance), ZV_CHAMP(JoursParAnMaximum), ZV_CHAMP(JoursParSemaineMaximum),
           ZV_CHAMP(DemiJoursParSemaineMaximum), ZV_CHAMP(AvecReceptionSMS), ZV_CHAMP(AvecReceptionEMAIL),
           ZV_CHAMP(NumeroCalendrier), ZV_CHAMP(LiensSelonEleves), ZV_CHAMP(NombreSalles), ZV_CHAMP(Protection),
           ZV_CHAMP(NumeroSite), ZV_CHAMP(AccessibleALAReservation), ZV_CHAMP(Couleur), ZV_CHAMP(CoutHoraire),
           ZV_CHAMP(NumeroMaquetteReleve), ZV_CHAMP(NumeroMaquetteBulletin), ZV_CHAMP(PeriodeQRXDeporte),
           ZV_CHAMP(Memo), ZV_CHAMP(CodeFiscal), ZV_CHAMP(NumeroPhoto), ZV_CHAMP(NumeroAutorisation),
           ZV_CHAMP(ECTSAttributionParModule), ZV_CHAMP(ECTSAvecRattrapage), ZV_CHAMP(ECTSNoteSeuilRattrapage))

// The colour of a new resource.
inline constexpr uint32_t cCouleurRessourceParDefaut = 0x808080u;

// The tables and blocks the resource table refers to and takes its defaults from. A table not
// given (nil) declares no reference; defaults missing give 0.
struct TTablesRessource {
    TParametresConfiguration* Configuration = nullptr;
    TParametresStatutProfesseur* StatutProfesseur = nullptr;
    TParametresNotation* Notation = nullptr;
    // The grid's working days cap a teacher's days per week when a file is read.
    TParametresTemps* Temps = nullptr;
    TXiClientServeur_* XiAutorisationProfesseur = nullptr;
    TXiClientServeur_* XiCalendrier = nullptr;
    TXiCivilite* XiCivilite = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiClientServeur_* XiCoutHoraire = nullptr;
    TXiClientServeur_* XiFichierExterne = nullptr;
    TXiLieu* XiLieu = nullptr;
    TXiMaquetteBulletin* XiMaquetteBulletin = nullptr;
    TXiMaquetteReleve* XiMaquetteReleve = nullptr;
    TXiPays* XiPays = nullptr;
    TXiProvince* XiProvince = nullptr;
    TXiSite* XiSite = nullptr;
    TXiClientServeur_* XiStatutProfesseur = nullptr;
    // The statuses', calendars', layouts' and profiles' defaults; not owned.
    const IDefautsRessource* Defauts = nullptr;
    // The logins and staff that files before 11 give rise to; not owned. Without it those files
    // create none.
    IComptesAnciensRessource* ComptesAnciens = nullptr;
};

class TXiRessource : public TXiClientServeur<TypeRessource> {
    ZV_CLASSE(TXiRessource, TXiClientServeur<TypeRessource>)
public:
    explicit TXiRessource(const TTablesRessource& ATables);

    void DeclarerReferences() override;
    // The defaults of the record's Genre, which is kept.
    void InitialiserArticle(TypeRessource& AArticle) override;
    void InitialiserRessourceDeGenre(TypeRessource& AArticle, TypeGenreRessource AGenre);

    // Salle for an absent resource (0 included): ask Existe first to know whether it exists.
    TypeGenreRessource GenreDeRessource(uint32_t ANumero) const noexcept {
        const TypeRessource* ressource = Donnees(ANumero);
        return ressource ? ressource->Genre : TypeGenreRessource::Salle;
    }
    // False for an absent resource.
    bool EstDeGenres(uint32_t ANumero, const TypeGenresRessource& AGenres) const noexcept {
        const TypeRessource* ressource = Donnees(ANumero);
        return ressource && AGenres.Contient(ressource->Genre);
    }
    // The invalid designation for an absent resource.
    TypeRessourceEx RessourceEx(uint32_t ANumero) const noexcept;
    TypeEnsembleRessourceEx EnsembleRessourceEx(const TCardinalDynArray& ANumeros) const;
    bool EstProfesseurLimiteEnJoursParAn(uint32_t ANumero) const;

    TCardinalDynArray NumerosParGenre(TypeGenreRessource AGenre) const;
    TypeEnsembleCardinal NumerosParGenres(const TypeGenresRessource& AGenres) const;
    int32_t NombreRessourcesDeGenre(TypeGenreRessource AGenre) const;
    TypeEnsembleCardinal FiltrerParGenres(const TCardinalDynArray& ANumeros, const TypeGenresRessource& AGenres) const;
    TCardinalDynArray RessourcesDeProprietaire(uint32_t ACopieUtilisateur) const;
    TypeEnsembleCardinal RessourcesDeCopieGroupe(uint32_t ACopieGroupe) const;
    // In creation order.
    TCardinalDynArray RessourcesDeCalendrier(uint32_t ACalendrier) const;
    TCardinalDynArray ProfesseursDeCivilite(uint32_t ACivilite) const;
    TCardinalDynArray ProfesseursDeStatut(uint32_t AStatut) const;
    TCardinalDynArray ProfesseursDeAutorisation(uint32_t AProfil) const;
    TCardinalDynArray SallesDeSite(uint32_t ASite) const;

    QString NomAvecCiviliteDeRessource(uint32_t ANumero, bool AAvecCivilite, bool AAvecPrenom) const;
    // " " for an empty identifier, empty for an absent resource.
    QString IdentifiantDeRessource(uint32_t ANumero) const;
    // The first resource of that kind with exactly that identifier; 0 when none.
    uint32_t RessourceDeGenreEtIdentifiant(TypeGenreRessource AGenre, const QString& AIdentifiant) const;
    QString EmailDeRessource(uint32_t ANumero) const { return ChampDeNumero(*this, ANumero, &TypeRessource::Email); }
    uint32_t MaquetteBulletinDeRessource(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRessource::NumeroMaquetteBulletin);
    }
    uint32_t MaquetteReleveDeRessource(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRessource::NumeroMaquetteReleve);
    }
    // The memo by AMode as ExtraireTexteMemo gives it; empty (ATronque false) for an absent resource.
    QString ExtraitMemoDeRessource(uint32_t ANumero, int32_t AMode, bool& ATronque, int32_t ANumeroLigne = 0,
                                   const QString& ARemplacement = {}) const;
    // Whether the resource's report-card layout allows a correction; false without the layout table.
    bool CorrectionAutoriseeDeRessource(uint32_t ANumero) const;
    bool ECTSAttributionParModuleDeRessource(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRessource::ECTSAttributionParModule);
    }
    bool ECTSAvecRattrapageDeRessource(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRessource::ECTSAvecRattrapage);
    }
    uint16_t ECTSNoteSeuilRattrapageDeRessource(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeRessource::ECTSNoteSeuilRattrapage);
    }

    const TTablesRessource& Tables() const noexcept { return FTables; }
    TIndexComparaison_* IndexGenre() const noexcept { return FIndexGenre; }
    // The code order (Genre, Code, Nom) and the name order (Genre, Nom, Code) of the lists.
    TIndexComparaison_* IndexGenreCodeNom() const noexcept { return FIndexGenreCodeNom; }
    TIndexComparaison_* IndexGenreNomCode() const noexcept { return FIndexGenreNomCode; }

private:
    // The numbers, in creation order, of the resources of kind in AGenres whose field AChamp is AValeur.
    TCardinalDynArray FiltrerParChamp(uint32_t TypeRessource::*AChamp, uint32_t AValeur,
                                      const TypeGenresRessource& AGenres) const;

    TTablesRessource FTables;
    TIndexComparaison_* FIndexGenre;
    TIndexComparaison_* FIndexProprietaire;
    TIndexComparaison_* FIndexGenreIdentifiant;
    TIndexComparaison_* FIndexGenreCodeNom;
    TIndexComparaison_* FIndexGenreNomCode;
};

} // namespace zv
