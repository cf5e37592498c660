#pragma once
// Room booking requests and their companions: the course as it was requested with its resources,
// the rooms and room sub-families asked for, the course relations made for a request, and the
// users and user groups who must deal with it. The booking service writes them; the tables only
// keep them and answer look-ups, which never raise.

#include "foundation/containers/ensemble.h"
#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "model/tables/xizv.h"
#include "model/users/protectionacces.h"

#include <QtCore/QString>

namespace zv {

class TParametresTemps;
class TXiCopieUtilisateur;
class TXiCours;
class TXiMatiere;
class TXiPeriode;
class TXiRelationCours;
class TXiRessource;
class TXiSite;
class TXiSousFamille;
class TXiTypologieCours;

// Who asks for a room, or deals with a request: a teacher (a resource) or a user (a user copy).
enum class TypeDemandeurDemandeReservation : uint8_t { ddrProfesseur, ddrUtilisateur };
ZV_ENUMERATION_NOMS(TypeDemandeurDemandeReservation, ddrProfesseur, ddrUtilisateur)
enum class TypeEtatDemandeReservation : uint8_t {
    tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee, tdrDemandeRefusee
};
ZV_ENUMERATION_NOMS(TypeEtatDemandeReservation, tdrDemandeAttente, tdrDemandeAnnulee, tdrDemandeValidee,
                    tdrDemandeRefusee)
// Whether the wanted slot was free when the request was made.
enum class TypeEtatLorsDemande : uint8_t { eld_Libre, eld_Problemes };
ZV_ENUMERATION_NOMS(TypeEtatLorsDemande, eld_Libre, eld_Problemes)
enum class TypeEtatRessourceDemande : uint8_t { erd_InitialLibre, erd_InitialProblemes, erd_Affectes };
ZV_ENUMERATION_NOMS(TypeEtatRessourceDemande, erd_InitialLibre, erd_InitialProblemes, erd_Affectes)

using TypeEnsembleEtatsDemandeReservation =
    TEnsemble<TypeEtatDemandeReservation::tdrDemandeAttente, TypeEtatDemandeReservation::tdrDemandeRefusee>;
using TypeEnsembleGenresAdministre = TEnsemble<TypeGenreAdministre::Grp, TypeGenreAdministre::User>;

// The name of the value; a value outside the enumeration leaves ATexte as it was (false).
bool TexteDemandeurDemandeReservation(TypeDemandeurDemandeReservation AValeur, QString& ATexte);
bool TexteEtatDemandeReservation(TypeEtatDemandeReservation AValeur, QString& ATexte);
bool TexteEtatLorsDemande(TypeEtatLorsDemande AValeur, QString& ATexte);
bool TexteEtatRessourceDemande(TypeEtatRessourceDemande AValeur, QString& ATexte);

// The reference by kind of an administré: its number names a group copy (Grp) or a user copy
// (User), by the database's association of kinds.
void DeclarerReferenceAdministre(TXiClientServeur_& ATable, const QString& ANomChampNumero,
                                 const QString& ANomChampGenre, bool ANullAutorise);

// ---- Requests

struct TypeDemandeReservation {
    uint32_t Ident = 0;
    TypeDemandeurDemandeReservation GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
    uint32_t NumeroDemandeur = 0;
    TypeDomaine DomaineDemande;
    uint32_t Effectif = 0;
    uint32_t NumeroSite = 0;
    uint32_t NumeroPeriodeCalendrier = 0;
    TypeEtatLorsDemande EtatLorsDemande = TypeEtatLorsDemande::eld_Libre;
    TDateTime DateDemande;
    TypeEtatDemandeReservation EtatDemande = TypeEtatDemandeReservation::tdrDemandeAttente;
    TDateTime DateReponse;
    TypeDemandeurDemandeReservation GenreTraiterPar = TypeDemandeurDemandeReservation::ddrProfesseur;
    uint32_t TraiteePar = 0; // 0 while nobody has dealt with it
    uint32_t NumeroCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t TransfererPar = 0; // a user copy
};
ZV_ARTICLE(TypeDemandeReservation, ZV_CHAMP(Ident), ZV_CHAMP(GenreDemandeur), ZV_CHAMP(NumeroDemandeur),
           ZV_CHAMP(DomaineDemande), ZV_CHAMP(Effectif), ZV_CHAMP(NumeroSite), ZV_CHAMP(NumeroPeriodeCalendrier),
           ZV_CHAMP(EtatLorsDemande), ZV_CHAMP(DateDemande), ZV_CHAMP(EtatDemande), ZV_CHAMP(DateReponse),
           ZV_CHAMP(GenreTraiterPar), ZV_CHAMP(TraiteePar), ZV_CHAMP(NumeroCours), ZV_CHAMP(CommentaireDemandeur),
           ZV_CHAMP(MotifTransfert), ZV_CHAMP(TransfererPar))

// The tables a request refers to; a table not given declares no reference.
struct TTablesDemandeReservation {
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiCours* XiCours = nullptr;
    TXiPeriode* XiPeriode = nullptr;
    TXiSite* XiSite = nullptr;
};

class TXiDemandeReservation : public TXiClientServeur<TypeDemandeReservation> {
    ZV_CLASSE(TXiDemandeReservation, TXiClientServeur<TypeDemandeReservation>)
public:
    explicit TXiDemandeReservation(const TTablesDemandeReservation& ATables);

    void DeclarerReferences() override;
    // Waiting, dated now.
    void InitialiserArticle(TypeDemandeReservation& AArticle) override;

    TCardinalDynArray DemandesDeDemandeur(uint32_t ANumero, TypeDemandeurDemandeReservation AGenre) const;
    TCardinalDynArray DemandesTraiteesPar(uint32_t ANumero, TypeDemandeurDemandeReservation AGenre) const;
    TCardinalDynArray DemandesTransfereesPar(uint32_t ACopie) const {
        return NumerosDeCle(FIndexTransfererPar, &TypeDemandeReservation::TransfererPar, ACopie);
    }
    TCardinalDynArray DemandesDeCours(uint32_t ACours) const {
        return NumerosDeCle(FIndexCours, &TypeDemandeReservation::NumeroCours, ACours);
    }
    TCardinalDynArray DemandesDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexPeriode, &TypeDemandeReservation::NumeroPeriodeCalendrier, APeriode);
    }
    // The requests whose membership in ANumeros is AInclure, whose weeks meet ADomaine and whose
    // state is in AEtats.
    TypeEnsembleCardinal DemandesFiltrees(bool AInclure, const TypeEnsembleEtatsDemandeReservation& AEtats,
                                          const TypeDomaine& ADomaine, const TypeEnsembleCardinal& ANumeros) const;
    // The courses of the requests of ADemandes that exist, 0 left out.
    TypeEnsembleCardinal CoursDesDemandes(const TCardinalDynArray& ADemandes) const;

    const TTablesDemandeReservation& Tables() const noexcept { return FTables; }

private:
    TTablesDemandeReservation FTables;
    TIndexComparaison_* FIndexDemandeur;
    TIndexComparaison_* FIndexCours;
    TIndexComparaison_* FIndexTraitePar;
    TIndexComparaison_* FIndexTransfererPar;
    TIndexComparaison_* FIndexPeriode;
    TIndexComparaison_* FIndexSite;
};

// ---- The course as it was requested

struct TypeDemandeReservationHistoriqueCours {
    uint32_t Ident = 0;
    uint32_t NumeroDemande = 0;
    int32_t DureeDemande = 0; // in places
    uint32_t NumeroTypologie = 0;
    uint32_t NumeroMatiere = 0;
    int32_t Place = 0;
};
ZV_ARTICLE(TypeDemandeReservationHistoriqueCours, ZV_CHAMP(Ident), ZV_CHAMP(NumeroDemande), ZV_CHAMP(DureeDemande),
           ZV_CHAMP(NumeroTypologie), ZV_CHAMP(NumeroMatiere), ZV_CHAMP(Place))

class TXiDemandeReservationHistoriqueCours : public TXiClientServeur<TypeDemandeReservationHistoriqueCours> {
    ZV_CLASSE(TXiDemandeReservationHistoriqueCours, TXiClientServeur<TypeDemandeReservationHistoriqueCours>)
public:
    static constexpr int32_t PlaceIndefinie = -1;
    static constexpr bool PlaceEstDefinie(int32_t APlace) noexcept { return APlace != PlaceIndefinie; }

    // ATemps: the grid a requested course read under a grid change moves to.
    TXiDemandeReservationHistoriqueCours(TXiDemandeReservation* AXiDemande, TXiMatiere* AXiMatiere,
                                         TXiTypologieCours* AXiTypologie, const TParametresTemps* ATemps = nullptr);
    void DeclarerReferences() override;

    TCardinalDynArray HistoriquesDeDemande(uint32_t ADemande) const {
        return NumerosDeCle(FIndexDemande, &TypeDemandeReservationHistoriqueCours::NumeroDemande, ADemande);
    }
    const TParametresTemps* Temps() const noexcept { return FTemps; }

    TXiDemandeReservation* XiDemande() const noexcept { return FXiDemande; }
    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }
    TXiTypologieCours* XiTypologie() const noexcept { return FXiTypologie; }

private:
    TXiDemandeReservation* FXiDemande;
    TXiMatiere* FXiMatiere;
    TXiTypologieCours* FXiTypologie;
    const TParametresTemps* FTemps;
    TIndexComparaison_* FIndexDemande;
    TIndexComparaison_* FIndexMatiere;
    TIndexComparaison_* FIndexTypologie;
};

struct TypeRelationDemandeReservationHistoriqueCoursRessource {
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservationHistoriqueCours = 0;
    uint32_t NumeroRessource = 0;
    TypeDomaine DomaineRessource;
};
ZV_ARTICLE(TypeRelationDemandeReservationHistoriqueCoursRessource, ZV_CHAMP(Ident),
           ZV_CHAMP(NumeroDemandeReservationHistoriqueCours), ZV_CHAMP(NumeroRessource), ZV_CHAMP(DomaineRessource))

class TXiRelationDemandeReservationHistoriqueCoursRessource
    : public TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource> {
    ZV_CLASSE(TXiRelationDemandeReservationHistoriqueCoursRessource,
              TXiClientServeur<TypeRelationDemandeReservationHistoriqueCoursRessource>)
public:
    TXiRelationDemandeReservationHistoriqueCoursRessource(TXiDemandeReservationHistoriqueCours* AXiHistorique,
                                                          TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    TCardinalDynArray RessourcesDeHistoriqueCours(uint32_t AHistorique) const {
        return NumerosDeCle(FIndexHistorique,
                            &TypeRelationDemandeReservationHistoriqueCoursRessource::NumeroDemandeReservationHistoriqueCours,
                            AHistorique);
    }

    TXiDemandeReservationHistoriqueCours* XiHistorique() const noexcept { return FXiHistorique; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiDemandeReservationHistoriqueCours* FXiHistorique;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexHistorique;
    TIndexComparaison_* FIndexRessource;
};

// ---- Rooms and sub-families asked for

struct TypeRelationDemandeReservationSalleInitiale {
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservation = 0;
    uint32_t NumeroRessource = 0;
    TypeEtatRessourceDemande EtatRessourceDemande = TypeEtatRessourceDemande::erd_InitialLibre;
};
ZV_ARTICLE(TypeRelationDemandeReservationSalleInitiale, ZV_CHAMP(Ident), ZV_CHAMP(NumeroDemandeReservation),
           ZV_CHAMP(NumeroRessource), ZV_CHAMP(EtatRessourceDemande))

class TXiRelationDemandeReservationSalleInitiale : public TXiClientServeur<TypeRelationDemandeReservationSalleInitiale> {
    ZV_CLASSE(TXiRelationDemandeReservationSalleInitiale, TXiClientServeur<TypeRelationDemandeReservationSalleInitiale>)
public:
    TXiRelationDemandeReservationSalleInitiale(TXiDemandeReservation* AXiDemande, TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    TCardinalDynArray SallesInitialesDeDemande(uint32_t ADemande) const {
        return NumerosDeCle(FIndexDemande, &TypeRelationDemandeReservationSalleInitiale::NumeroDemandeReservation,
                            ADemande);
    }
    TCardinalDynArray SallesInitialesDeSalle(uint32_t ASalle) const {
        return NumerosDeCle(FIndexRessource, &TypeRelationDemandeReservationSalleInitiale::NumeroRessource, ASalle);
    }
    // The rows of ASalle whose request is in state AEtat and asks for weeks meeting ADomaine.
    TCardinalDynArray SallesInitialesDeSalleSurDomaine(uint32_t ASalle, const TypeDomaine& ADomaine,
                                                       TypeEtatDemandeReservation AEtat) const;

    TXiDemandeReservation* XiDemande() const noexcept { return FXiDemande; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiDemandeReservation* FXiDemande;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexDemande;
    TIndexComparaison_* FIndexRessource;
};

struct TypeRelationDemandeReservationSousFamille {
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservation = 0;
    uint32_t NumeroSousFamille = 0;
};
ZV_ARTICLE(TypeRelationDemandeReservationSousFamille, ZV_CHAMP(Ident), ZV_CHAMP(NumeroDemandeReservation),
           ZV_CHAMP(NumeroSousFamille))

class TXiRelationDemandeReservationSousFamille : public TXiClientServeur<TypeRelationDemandeReservationSousFamille> {
    ZV_CLASSE(TXiRelationDemandeReservationSousFamille, TXiClientServeur<TypeRelationDemandeReservationSousFamille>)
public:
    TXiRelationDemandeReservationSousFamille(TXiDemandeReservation* AXiDemande, TXiSousFamille* AXiSousFamille);
    void DeclarerReferences() override;

    TCardinalDynArray RelationsSousFamilleDeDemande(uint32_t ADemande) const {
        return NumerosDeCle(FIndexDemandeSousFamille, &TypeRelationDemandeReservationSousFamille::NumeroDemandeReservation,
                            ADemande);
    }
    TCardinalDynArray RelationsSousFamilleDeSousFamille(uint32_t ASousFamille) const {
        return NumerosDeCle(FIndexSousFamille, &TypeRelationDemandeReservationSousFamille::NumeroSousFamille,
                            ASousFamille);
    }
    // Ascending.
    TCardinalDynArray SousFamillesDeDemande(uint32_t ADemande) const;

    TXiDemandeReservation* XiDemande() const noexcept { return FXiDemande; }
    TXiSousFamille* XiSousFamille() const noexcept { return FXiSousFamille; }

private:
    TXiDemandeReservation* FXiDemande;
    TXiSousFamille* FXiSousFamille;
    TIndexComparaison_* FIndexDemandeSousFamille;
    TIndexComparaison_* FIndexSousFamille;
};

// ---- Course relations made for a request

struct TypeRelationDemandeReservationRelationCours {
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservation = 0;
    uint32_t NumeroRelationCours = 0;
};
ZV_ARTICLE(TypeRelationDemandeReservationRelationCours, ZV_CHAMP(Ident), ZV_CHAMP(NumeroDemandeReservation),
           ZV_CHAMP(NumeroRelationCours))

class TXiRelationDemandeReservationRelationCours : public TXiClientServeur<TypeRelationDemandeReservationRelationCours> {
    ZV_CLASSE(TXiRelationDemandeReservationRelationCours, TXiClientServeur<TypeRelationDemandeReservationRelationCours>)
public:
    TXiRelationDemandeReservationRelationCours(TXiDemandeReservation* AXiDemande, TXiRelationCours* AXiRelationCours);
    void DeclarerReferences() override;

    // Ascending by course relation.
    TCardinalDynArray RelationsDemandeRelationCoursDeDemande(uint32_t ADemande) const {
        return NumerosDeCle(FIndexDemandeRelation,
                            &TypeRelationDemandeReservationRelationCours::NumeroDemandeReservation, ADemande);
    }
    TCardinalDynArray RelationsDemandeRelationCoursDeRelationCours(uint32_t ARelationCours) const {
        return NumerosDeCle(FIndexRelationCours, &TypeRelationDemandeReservationRelationCours::NumeroRelationCours,
                            ARelationCours);
    }
    TypeEnsembleCardinal RelationsCoursDeDemande(uint32_t ADemande) const;
    TypeEnsembleCardinal DemandesDeRelationCours(uint32_t ARelationCours) const;

    TXiDemandeReservation* XiDemande() const noexcept { return FXiDemande; }
    TXiRelationCours* XiRelationCours() const noexcept { return FXiRelationCours; }

private:
    TXiDemandeReservation* FXiDemande;
    TXiRelationCours* FXiRelationCours;
    TIndexComparaison_* FIndexDemandeRelation;
    TIndexComparaison_* FIndexRelationCours;
};

// ---- Recipients

struct TypeRelationDemandeReservationDestinataire {
    uint32_t Ident = 0;
    uint32_t NumeroDemandeReservation = 0;
    TypeAdministre Destinataire;
};
ZV_ARTICLE(TypeRelationDemandeReservationDestinataire, ZV_CHAMP(Ident), ZV_CHAMP(NumeroDemandeReservation),
           ZV_CHAMP(Destinataire))

class TXiRelationDemandeReservationDestinataire : public TXiClientServeur<TypeRelationDemandeReservationDestinataire> {
    ZV_CLASSE(TXiRelationDemandeReservationDestinataire, TXiClientServeur<TypeRelationDemandeReservationDestinataire>)
public:
    explicit TXiRelationDemandeReservationDestinataire(TXiDemandeReservation* AXiDemande);
    void DeclarerReferences() override;

    // The row of (AAdministre, ADemande); 0 when none.
    uint32_t DestinataireDeDemande(const TypeAdministre& AAdministre, uint32_t ADemande) const;
    TCardinalDynArray DestinatairesDeAdministre(const TypeAdministre& AAdministre) const;
    TCardinalDynArray DestinatairesDeGenreEtNumero(uint32_t ANumero, TypeGenreAdministre AGenre) const;
    // The rows of ADemande whose recipient's kind is in AGenres.
    TypeEnsembleCardinal RelationsDestinataireDeDemande(uint32_t ADemande, const TypeEnsembleGenresAdministre& AGenres) const;
    // Their recipients, in the order of the rows' numbers.
    void DestinatairesDeDemande(uint32_t ADemande, const TypeEnsembleGenresAdministre& AGenres,
                                TypeTableauAdministre& ATableau) const;
    // The row of (AAdministre, ADemande), and its record in AArticle when found; 0 when none.
    uint32_t RelationDestinataireDeDemandeEtAdministre(uint32_t ADemande, const TypeAdministre& AAdministre,
                                                       TypeRelationDemandeReservationDestinataire& AArticle) const;

    TXiDemandeReservation* XiDemande() const noexcept { return FXiDemande; }

private:
    TXiDemandeReservation* FXiDemande;
    TIndexComparaison_* FIndexDemande;
    TIndexComparaison_* FIndexDestinataireDemande;
    TIndexComparaison_* FIndexDestinataire;
    TIndexComparaison_* FIndexGenreNumero;
};

} // namespace zv
