#pragma once
// The course table: a lesson of some duration, for a subject, with resources, placed at one place
// of the weekly grid on a domain of weeks. The predicates (EstPlace, EstCoursPere...) run for every
// course in the placement and the grids: they read the record in place.

#include "model/courses/etatcours.h"
#include "model/resources/ressources.h"
#include "model/tables/xizv.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/protectionacces.h"

#include <QtCore/QString>

namespace zv {

class TParametresTemps;
class TXiMatiere;
class TXiPonderation;
class TXiRegroupementCours;
class TXiSite;
class TXiTypologieCours;

struct TypeCours {
    uint32_t Ident = 0;
    TypeParenteCours ParenteCours = TypeParenteCours::CoursPere;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    bool CoursMobile = false;
    TypeEnsembleCompactabilite Compactabilite;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    int32_t AnciennePlace = 0;
    int32_t Place = 0; // from 0; the places of the week mean no place
    int32_t Duree = 0; // in places
    int32_t NombreSemaines = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroPonderationAvantApport = 0;
    uint32_t NumeroPonderationApresApport = 0;
    uint32_t NumeroPonderationT2 = 0;
    uint32_t NumeroTypologie = 0;
    uint32_t NumeroRegroupement = 0;
    uint32_t NumeroRessourceEchec = 0;
    int32_t CouleurRegroupement = 0;
    TypeRaisonEchec RaisonEchec = TypeRaisonEchec::Indetermine;
    int32_t Couleur = 0;
    uint8_t Familles = 0; // a set of 0 to 7 as its byte, only stored
    TypeProtectionAcces Protection = TypeProtectionAcces::AccesLibre;
    uint32_t Proprietaire = 0;
    QString Memo;
    uint32_t EffectifCours = 0;
    TypeModifiant Createur;
    TypeModifiant DernierModifiant;
    TDateTime DateModif;
    uint32_t DerniereModif = 0;
    TypeCausesReparation CauseReparation;
    uint32_t NumeroSite = 0;
    TypePersistance Persistance = TypePersistance::epBase;
    uint32_t NumeroCoursCopie = 0; // for a local record, the base course it stands for
    TypeStatusExportationTirosco StatusExportationTirosco = TypeStatusExportationTirosco::STQ_ExporterNotation;
    bool RespecterPauses = false;
    bool AppelOblig = false;
};
ZV_ARTICLE(TypeCours, ZV_CHAMP(Ident), ZV_CHAMP(ParenteCours), ZV_CHAMP(Etat), ZV_CHAMP(DomaineCours),
           ZV_CHAMP(DomainePotentiel), ZV_CHAMP(CoursMobile), ZV_CHAMP(Compactabilite), ZV_CHAMP(Fractionnement),
           ZV_CHAMP(AnciennePlace), ZV_CHAMP(Place), ZV_CHAMP(Duree), ZV_CHAMP(NombreSemaines), ZV_CHAMP(NumeroMatiere),
           ZV_CHAMP(NumeroPonderationAvantApport), ZV_CHAMP(NumeroPonderationApresApport), ZV_CHAMP(NumeroPonderationT2),
           ZV_CHAMP(NumeroTypologie), ZV_CHAMP(NumeroRegroupement), ZV_CHAMP(NumeroRessourceEchec),
           ZV_CHAMP(CouleurRegroupement), ZV_CHAMP(RaisonEchec), ZV_CHAMP(Couleur), ZV_CHAMP(Familles),
           ZV_CHAMP(Protection), ZV_CHAMP(Proprietaire), ZV_CHAMP(Memo), ZV_CHAMP(EffectifCours), ZV_CHAMP(Createur),
           ZV_CHAMP(DernierModifiant), ZV_CHAMP(DateModif), ZV_CHAMP(DerniereModif), ZV_CHAMP(CauseReparation),
           ZV_CHAMP(NumeroSite), ZV_CHAMP(Persistance), ZV_CHAMP(NumeroCoursCopie), ZV_CHAMP(StatusExportationTirosco),
           ZV_CHAMP(RespecterPauses), ZV_CHAMP(AppelOblig))

// The blocks and tables the course table refers to and takes its defaults from; a table not given
// declares no reference and gives no default.
struct TTablesCours {
    const TParametresTemps* Temps = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiPonderation* XiPonderation = nullptr;
    TXiRegroupementCours* XiRegroupementCours = nullptr;
    TXiRessource* XiRessource = nullptr;
    TXiSite* XiSite = nullptr;
    TXiTypologieCours* XiTypologieCours = nullptr;
};

class TXiCours : public TXiClientServeur<TypeCours> {
    ZV_CLASSE(TXiCours, TXiClientServeur<TypeCours>)
public:
    explicit TXiCours(const TTablesCours& ATables);

    void DeclarerReferences() override;
    // Proprietaire is left to the caller.
    void InitialiserArticle(TypeCours& AArticle) override;

    // False, 0 or empty for an absent course.
    bool EstPlace(uint32_t ANumero) const noexcept {
        const TypeCours* cours = Donnees(ANumero);
        return cours && EstEtatPlace(cours->Etat);
    }
    bool EstPlacementFixe(uint32_t ANumero) const noexcept {
        const TypeCours* cours = Donnees(ANumero);
        return cours && (cours->Etat == TypeEtatCours::Impose || cours->Etat == TypeEtatCours::TjsPose);
    }
    bool EstCoursPere(uint32_t ANumero) const noexcept { return EstDeParente(ANumero, TypeParenteCours::CoursPere); }
    bool EstCoursFils(uint32_t ANumero) const noexcept { return EstDeParente(ANumero, TypeParenteCours::CoursFils); }
    bool EstCoursSimple(uint32_t ANumero) const noexcept { return EstDeParente(ANumero, TypeParenteCours::CoursSimple); }
    bool EstPersistantEnBase(uint32_t ANumero) const noexcept {
        const TypeCours* cours = Donnees(ANumero);
        return cours && cours->Persistance == TypePersistance::epBase;
    }
    bool EstSuperposable(uint32_t ANumero) const noexcept {
        const TypeCours* cours = Donnees(ANumero);
        return cours && cours->Fractionnement == TypeGenreFractionnement::Superposable;
    }
    bool EstSurUneSemaine(uint32_t ANumero) const noexcept {
        const TypeCours* cours = Donnees(ANumero);
        return cours && cours->DomaineCours.NombreSemaines() == 1;
    }
    // Placed: DomaineCours; otherwise DomainePotentiel.
    TypeDomaine DomaineDuCours(uint32_t ANumero) const noexcept;
    // The active domain (DomainePotentiel for a parent, DomaineDuCours otherwise) meets ADomaine.
    bool DomaineActifIntersecte(uint32_t ANumero, const TypeDomaine& ADomaine) const noexcept;
    // 0 the whole year, 1 the year less DomaineCours, 2 DomaineCours, 3 DomainePotentiel; other
    // modes empty.
    TypeDomaine DomaineSelonMode(uint32_t ANumero, int32_t AMode) const noexcept;
    // The union of the potential domains; raises EExceptionArticleInexistant for a number that
    // names no course.
    TypeDomaine DomainePotentielDeCours(const TCardinalDynArray& ANumeros) const;
    int32_t PlaceDuCours(uint32_t ANumero) const noexcept { return ChampEnPlace(ANumero, &TypeCours::Place); }
    uint32_t SiteDuCours(uint32_t ANumero) const noexcept { return ChampEnPlace(ANumero, &TypeCours::NumeroSite); }
    uint32_t TypologieDuCours(uint32_t ANumero) const noexcept {
        return ChampEnPlace(ANumero, &TypeCours::NumeroTypologie);
    }
    uint32_t ProprietaireDuCours(uint32_t ANumero) const noexcept {
        return ChampEnPlace(ANumero, &TypeCours::Proprietaire);
    }
    int32_t NombreLignesMemo(uint32_t ANumero) const;
    // ExtraireTexteMemo with AMode, ANumeroLigne and ARemplacement on the memo.
    QString ExtraitMemo(uint32_t ANumero, int32_t AMode, int32_t ANumeroLigne = 0,
                        const QString& ARemplacement = QString()) const;

    TCardinalDynArray ChercherCoursParCle(uint32_t AMatiere) const {
        return NumerosDeCle(FIndexMatiere, &TypeCours::NumeroMatiere, AMatiere);
    }
    TCardinalDynArray CoursDeCreateur(TypeGenreModifiant AGenre, uint32_t ANumero) const;
    TCardinalDynArray CoursDeDernierModifiant(TypeGenreModifiant AGenre, uint32_t ANumero) const;
    TCardinalDynArray CoursDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeCours::Proprietaire, ACopie);
    }
    TCardinalDynArray CoursCopiesDe(uint32_t ACours) const {
        return NumerosDeCle(FIndexCoursCopie, &TypeCours::NumeroCoursCopie, ACours);
    }
    TCardinalDynArray CoursDePonderationApresApport(uint32_t APonderation) const {
        return NumerosDeCle(FIndexPonderationApres, &TypeCours::NumeroPonderationApresApport, APonderation);
    }
    TCardinalDynArray CoursDePonderationAvantApport(uint32_t APonderation) const {
        return NumerosDeCle(FIndexPonderationAvant, &TypeCours::NumeroPonderationAvantApport, APonderation);
    }
    TCardinalDynArray CoursDePonderationT2(uint32_t APonderation) const {
        return NumerosDeCle(FIndexPonderationT2, &TypeCours::NumeroPonderationT2, APonderation);
    }
    TCardinalDynArray CoursDeRegroupement(uint32_t ARegroupement) const {
        return NumerosDeCle(FIndexRegroupement, &TypeCours::NumeroRegroupement, ARegroupement);
    }
    TCardinalDynArray CoursDeSite(uint32_t ASite) const {
        return NumerosDeCle(FIndexSite, &TypeCours::NumeroSite, ASite);
    }
    TCardinalDynArray CoursPeres() const {
        return NumerosDeCle(FIndexParente, &TypeCours::ParenteCours, TypeParenteCours::CoursPere);
    }
    TCardinalDynArray CoursSimples() const {
        return NumerosDeCle(FIndexParente, &TypeCours::ParenteCours, TypeParenteCours::CoursSimple);
    }
    int32_t NombreCoursDeParente(TypeParenteCours AParente) const;

    const TTablesCours& Tables() const noexcept { return FTables; }

private:
    bool EstDeParente(uint32_t ANumero, TypeParenteCours AParente) const noexcept {
        const TypeCours* cours = Donnees(ANumero);
        return cours && cours->ParenteCours == AParente;
    }
    template <class V>
    V ChampEnPlace(uint32_t ANumero, V TypeCours::*AChamp) const noexcept {
        const TypeCours* cours = Donnees(ANumero);
        return cours ? cours->*AChamp : V{};
    }

    TTablesCours FTables;
    TIndexComparaison_* FIndexEtatParente;
    TIndexComparaison_* FIndexMatiere;
    TIndexComparaison_* FIndexPlace;
    TIndexComparaison_* FIndexNumeroDernierModifiant;
    TIndexComparaison_* FIndexParente;
    TIndexComparaison_* FIndexProprietaire;
    TIndexComparaison_* FIndexCreateur;
    TIndexComparaison_* FIndexDernierModifiant;
    TIndexComparaison_* FIndexCoursCopie;
    TIndexComparaison_* FIndexPonderationApres;
    TIndexComparaison_* FIndexPonderationAvant;
    TIndexComparaison_* FIndexPonderationT2;
    TIndexComparaison_* FIndexRegroupement;
    TIndexComparaison_* FIndexRessourceEchec;
    TIndexComparaison_* FIndexSite;
    TIndexComparaison_* FIndexTypologie;
};

} // namespace zv
