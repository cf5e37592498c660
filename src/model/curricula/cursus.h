#pragma once
// Curricula: the subjects a promotion must be taught, each compulsory or optional, placed directly
// in a curriculum or in one of the modules a curriculum includes, with the teaching volume of each
// kind of course; the promotions bound to a curriculum for a period, the volumes such a binding
// takes, and the courses created for a curriculum (and module).

#include "foundation/containers/ensemble.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TXiCopieUtilisateur;
class TXiCours;
class TXiMatiere;
class TXiPeriode;
class TXiRessource;
class TXiTypologieCours;

// Whether a subject entry belongs to a curriculum or to a module.
enum class TypeGenreApport : uint8_t { ApportCursus, ApportModule };
ZV_ENUMERATION_NOMS(TypeGenreApport, ApportCursus, ApportModule)

enum class TypeNatureApport : uint8_t { NA_Obligatoire, NA_AuChoix };
ZV_ENUMERATION_NOMS(TypeNatureApport, NA_Obligatoire, NA_AuChoix)

// "ApportCursus", "ApportModule" / "Obligatoire", "AuChoix"; another value leaves ATexte as it was.
void TexteGenreApport(TypeGenreApport AValeur, QString& ATexte);
void TexteNatureApport(TypeNatureApport AValeur, QString& ATexte);

struct TypeCursus {
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;
    uint32_t Proprietaire = 0; // a user copy; 0: none
};
ZV_ARTICLE(TypeCursus, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Code), ZV_CHAMP(Proprietaire))

struct TypeModule {
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;
    uint32_t Proprietaire = 0;
};
ZV_ARTICLE(TypeModule, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Code), ZV_CHAMP(Proprietaire))

struct TypeRelationCursusModule {
    uint32_t Ident = 0;
    uint32_t NumeroCursus = 0;
    uint32_t NumeroModule = 0;
};
ZV_ARTICLE(TypeRelationCursusModule, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCursus), ZV_CHAMP(NumeroModule))

struct TypeLibelleMatiereCursus {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeLibelleMatiereCursus, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeMatiereCursus {
    uint32_t Ident = 0;
    uint32_t NumeroMatiere = 0;
    TypeGenreApport GenreApport = TypeGenreApport::ApportCursus;
    uint32_t NumeroElement = 0; // a curriculum or a module, by GenreApport
    TypeNatureApport Nature = TypeNatureApport::NA_Obligatoire;
    uint32_t NumeroLibelle = 0;
};
ZV_ARTICLE(TypeMatiereCursus, ZV_CHAMP(Ident), ZV_CHAMP(NumeroMatiere), ZV_CHAMP(GenreApport),
           ZV_CHAMP(NumeroElement), ZV_CHAMP(Nature), ZV_CHAMP(NumeroLibelle))

struct TypeApportCursus {
    uint32_t Ident = 0;
    uint32_t NumeroMatiereCursus = 0;
    uint32_t NumeroType = 0; // a course typology
    int32_t QuotiteMatiere = 0; // minutes
};
ZV_ARTICLE(TypeApportCursus, ZV_CHAMP(Ident), ZV_CHAMP(NumeroMatiereCursus), ZV_CHAMP(NumeroType),
           ZV_CHAMP(QuotiteMatiere))

struct TypeRessourceCursus {
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroCursus = 0;
    uint32_t NumeroPeriode = 0; // 0: none
};
ZV_ARTICLE(TypeRessourceCursus, ZV_CHAMP(Ident), ZV_CHAMP(NumeroRessource), ZV_CHAMP(NumeroCursus),
           ZV_CHAMP(NumeroPeriode))

struct TypePersonnalisationCursus {
    uint32_t Ident = 0;
    uint32_t NoRessourceCursus = 0;
    uint32_t NoApportCursus = 0;
};
ZV_ARTICLE(TypePersonnalisationCursus, ZV_CHAMP(Ident), ZV_CHAMP(NoRessourceCursus), ZV_CHAMP(NoApportCursus))

struct TypeRelationCoursCursus {
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0;
    uint32_t NumeroCursus = 0;
    uint32_t NumeroModule = 0; // 0: an entry of the curriculum itself
};
ZV_ARTICLE(TypeRelationCoursCursus, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCours), ZV_CHAMP(NumeroCursus),
           ZV_CHAMP(NumeroModule))

// Curricula and modules share their shape: a label and a code, unique together, and an owner.
template <class T>
class TXiElementCursus : public TXiClientServeur<T> {
    ZV_CLASSE(TXiElementCursus, TXiClientServeur<T>)
public:
    explicit TXiElementCursus(TXiCopieUtilisateur* ACopies)
        : FCopies(ACopies), FIndexLibelleCode(this->CreerIndex(true, {QStringLiteral("Libelle"), QStringLiteral("Code")})) {
        FIndexCodeLibelle = this->CreerIndex(false, {QStringLiteral("Code"), QStringLiteral("Libelle")});
        FIndexProprietaire = this->CreerIndex(false, {QStringLiteral("Proprietaire")});
    }
    void DeclarerReferences() override;
    // Owned by the connected user's copy.
    void InitialiserArticle(T& AArticle) override;

    uint32_t ElementDeLibelleEtCode(const QString& ALibelle, const QString& ACode) const {
        T cle{};
        cle.Libelle = ALibelle;
        cle.Code = ACode;
        return FIndexLibelleCode->ChercherNumero(&cle, 2);
    }
    TCardinalDynArray ElementsDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &T::Proprietaire, ACopie);
    }
    // Ascending.
    TCardinalDynArray ElementsDeCopieGroupe(uint32_t ACopieGroupe) const;
    TXiCopieUtilisateur* XiCopies() const noexcept { return FCopies; }
    // The orders of the lists: by name, by code.
    TIndexComparaison_* IndexLibelleCode() const noexcept { return FIndexLibelleCode; }
    TIndexComparaison_* IndexCodeLibelle() const noexcept { return FIndexCodeLibelle; }

private:
    TXiCopieUtilisateur* FCopies;
    TIndexComparaison_* FIndexLibelleCode;
    TIndexComparaison_* FIndexProprietaire;
    TIndexComparaison_* FIndexCodeLibelle;
};

class TXiCursus : public TXiElementCursus<TypeCursus> {
    ZV_CLASSE(TXiCursus, TXiElementCursus<TypeCursus>)
public:
    using TXiElementCursus::TXiElementCursus;
    TCardinalDynArray CursusDeProprietaire(uint32_t ACopie) const { return ElementsDeProprietaire(ACopie); }
    TCardinalDynArray CursusDeCopieGroupe(uint32_t ACopieGroupe) const { return ElementsDeCopieGroupe(ACopieGroupe); }
};

class TXiModule : public TXiElementCursus<TypeModule> {
    ZV_CLASSE(TXiModule, TXiElementCursus<TypeModule>)
public:
    using TXiElementCursus::TXiElementCursus;
    TCardinalDynArray ModulesDeProprietaire(uint32_t ACopie) const { return ElementsDeProprietaire(ACopie); }
    TCardinalDynArray ModulesDeCopieGroupe(uint32_t ACopieGroupe) const { return ElementsDeCopieGroupe(ACopieGroupe); }
};

class TXiRelationCursusModule : public TXiClientServeur<TypeRelationCursusModule> {
    ZV_CLASSE(TXiRelationCursusModule, TXiClientServeur<TypeRelationCursusModule>)
public:
    TXiRelationCursusModule(TXiCursus* AXiCursus, TXiModule* AXiModule);
    void DeclarerReferences() override;

    // Ascending by module.
    TCardinalDynArray ModulesDeCursus(uint32_t ACursus) const;
    // Ascending by curriculum.
    TCardinalDynArray CursusDeModule(uint32_t AModule) const;
    TCardinalDynArray RelationsDeModule(uint32_t AModule) const {
        return NumerosDeCle(FIndexModuleCursus, &TypeRelationCursusModule::NumeroModule, AModule);
    }
    uint32_t RelationDe(uint32_t ACursus, uint32_t AModule) const;

    TXiCursus* XiCursus() const noexcept { return FXiCursus; }
    TXiModule* XiModule() const noexcept { return FXiModule; }

private:
    TXiCursus* FXiCursus;
    TXiModule* FXiModule;
    TIndexComparaison_* FIndexCursusModule;
    TIndexComparaison_* FIndexModuleCursus;
};

class TXiLibelleMatiereCursus : public TXiClientServeur<TypeLibelleMatiereCursus> {
    ZV_CLASSE(TXiLibelleMatiereCursus, TXiClientServeur<TypeLibelleMatiereCursus>)
public:
    TXiLibelleMatiereCursus() : FIndexLibelle(CreerIndex(false, {QStringLiteral("Libelle")})) {}
    TCardinalDynArray LibellesDeTexte(const QString& ATexte) const {
        return NumerosDeCle(FIndexLibelle, &TypeLibelleMatiereCursus::Libelle, ATexte);
    }

private:
    TIndexComparaison_* FIndexLibelle;
};

// The element of an entry is in the table the database associates with its kind.
class TXiMatiereCursus : public TXiClientServeur<TypeMatiereCursus> {
    ZV_CLASSE(TXiMatiereCursus, TXiClientServeur<TypeMatiereCursus>)
public:
    TXiMatiereCursus(TXiLibelleMatiereCursus* AXiLibelle, TXiMatiere* AXiMatiere);
    void DeclarerReferences() override;

    uint32_t MatiereCursusDeElement(TypeGenreApport AGenre, uint32_t AElement, uint32_t AMatiere) const;
    // Ascending by subject number.
    TCardinalDynArray MatieresDeElementCursus(uint32_t AElement, TypeGenreApport AGenre) const;
    int32_t NombreMatieresDeElementCursus(uint32_t AElement, TypeGenreApport AGenre) const {
        return int32_t(MatieresDeElementCursus(AElement, AGenre).size());
    }
    TCardinalDynArray MatieresCursusDeMatiere(uint32_t AMatiere) const {
        return NumerosDeCle(FIndexMatiere, &TypeMatiereCursus::NumeroMatiere, AMatiere);
    }
    int32_t NombreMatieresCursusDeMatiere(uint32_t AMatiere) const {
        return int32_t(MatieresCursusDeMatiere(AMatiere).size());
    }
    TCardinalDynArray MatieresCursusDeLibelle(uint32_t ALibelle) const {
        return NumerosDeCle(FIndexLibelle, &TypeMatiereCursus::NumeroLibelle, ALibelle);
    }
    uint32_t MatiereDeMatiereCursus(uint32_t ANumero) const {
        return ChampDeNumero(*this, ANumero, &TypeMatiereCursus::NumeroMatiere);
    }

    // The table of the elements of a kind, as the database associates them; none without.
    TXiClientServeur_* TableDeGenre(TypeGenreApport AGenre) const;
    TXiLibelleMatiereCursus* XiLibelle() const noexcept { return FXiLibelle; }
    TXiMatiere* XiMatiere() const noexcept { return FXiMatiere; }

private:
    TXiLibelleMatiereCursus* FXiLibelle;
    TXiMatiere* FXiMatiere;
    TIndexComparaison_* FIndexGenreElementMatiere;
    TIndexComparaison_* FIndexMatiere;
    TIndexComparaison_* FIndexLibelle;
};

class TXiApportCursus : public TXiClientServeur<TypeApportCursus> {
    ZV_CLASSE(TXiApportCursus, TXiClientServeur<TypeApportCursus>)
public:
    TXiApportCursus(TXiMatiereCursus* AXiMatiereCursus, TXiTypologieCours* AXiTypologie);
    void DeclarerReferences() override;

    uint32_t ApportDeMatiereCursusEtType(uint32_t AMatiereCursus, uint32_t AType) const;
    TCardinalDynArray ApportsDeMatiereCursus(uint32_t AMatiereCursus) const {
        return NumerosDeCle(FIndexMatiereCursus, &TypeApportCursus::NumeroMatiereCursus, AMatiereCursus);
    }

    TXiMatiereCursus* XiMatiereCursus() const noexcept { return FXiMatiereCursus; }
    TXiTypologieCours* XiTypologie() const noexcept { return FXiTypologie; }

private:
    TXiMatiereCursus* FXiMatiereCursus;
    TXiTypologieCours* FXiTypologie;
    TIndexComparaison_* FIndexMatiereCursusType;
    TIndexComparaison_* FIndexMatiereCursus;
};

class TXiRessourceCursus : public TXiClientServeur<TypeRessourceCursus> {
    ZV_CLASSE(TXiRessourceCursus, TXiClientServeur<TypeRessourceCursus>)
public:
    TXiRessourceCursus(TXiCursus* AXiCursus, TXiPeriode* AXiPeriode, TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    uint32_t RessourceCursusDe(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode) const;
    // By period number.
    TCardinalDynArray RessourcesCursusDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessourcePeriode, &TypeRessourceCursus::NumeroRessource, ARessource);
    }
    // By period.
    TCardinalDynArray RessourcesCursusDeRessourceEtCursus(uint32_t ARessource, uint32_t ACursus) const;
    TCardinalDynArray RessourcesCursusDeRessourceEtPeriode(uint32_t ARessource, uint32_t APeriode) const;
    TCardinalDynArray RessourcesCursusDeCursus(uint32_t ACursus) const {
        return NumerosDeCle(FIndexCursus, &TypeRessourceCursus::NumeroCursus, ACursus);
    }
    TCardinalDynArray RessourcesCursusDePeriode(uint32_t APeriode) const {
        return NumerosDeCle(FIndexPeriode, &TypeRessourceCursus::NumeroPeriode, APeriode);
    }
    int32_t NombreRessourcesCursusDeRessource(uint32_t ARessource) const {
        return int32_t(RessourcesCursusDeRessource(ARessource).size());
    }
    int32_t NombreRessourcesCursusDeCursus(uint32_t ACursus) const {
        return int32_t(RessourcesCursusDeCursus(ACursus).size());
    }
    int32_t NombreRessourcesCursusDePeriode(uint32_t APeriode) const {
        return int32_t(RessourcesCursusDePeriode(APeriode).size());
    }
    // The first binding of the resource in index order whose period is APeriode; 0 when none.
    uint32_t CursusDeRessourceEtPeriode(uint32_t ARessource, uint32_t APeriode) const;
    // One entry per binding, by curriculum then period.
    TCardinalDynArray CursusDeRessource(uint32_t ARessource) const;
    TypeEnsembleCardinal RessourcesDeCursus(uint32_t ACursus) const;

    TXiCursus* XiCursus() const noexcept { return FXiCursus; }
    TXiPeriode* XiPeriode() const noexcept { return FXiPeriode; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiCursus* FXiCursus;
    TXiPeriode* FXiPeriode;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexRessourceCursusPeriode;
    TIndexComparaison_* FIndexRessource;
    TIndexComparaison_* FIndexRessourcePeriode;
    TIndexComparaison_* FIndexCursus;
    TIndexComparaison_* FIndexPeriode;
};

class TXiPersonnalisationCursus : public TXiClientServeur<TypePersonnalisationCursus> {
    ZV_CLASSE(TXiPersonnalisationCursus, TXiClientServeur<TypePersonnalisationCursus>)
public:
    TXiPersonnalisationCursus(TXiApportCursus* AXiApport, TXiRessourceCursus* AXiRessourceCursus);
    void DeclarerReferences() override;

    uint32_t PersonnalisationDe(uint32_t ARessourceCursus, uint32_t AApport) const;
    // Ascending by volume.
    TCardinalDynArray PersonnalisationsDeRessourceCursus(uint32_t ARessourceCursus) const {
        return NumerosDeCle(FIndexRessourceApport, &TypePersonnalisationCursus::NoRessourceCursus, ARessourceCursus);
    }
    TCardinalDynArray PersonnalisationsDeApport(uint32_t AApport) const {
        return NumerosDeCle(FIndexApport, &TypePersonnalisationCursus::NoApportCursus, AApport);
    }

    TXiApportCursus* XiApport() const noexcept { return FXiApport; }
    TXiRessourceCursus* XiRessourceCursus() const noexcept { return FXiRessourceCursus; }

private:
    TXiApportCursus* FXiApport;
    TXiRessourceCursus* FXiRessourceCursus;
    TIndexComparaison_* FIndexRessourceApport;
    TIndexComparaison_* FIndexApport;
};

class TXiRelationCoursCursus : public TXiClientServeur<TypeRelationCoursCursus> {
    ZV_CLASSE(TXiRelationCoursCursus, TXiClientServeur<TypeRelationCoursCursus>)
public:
    TXiRelationCoursCursus(TXiCours* AXiCours, TXiCursus* AXiCursus, TXiModule* AXiModule);
    void DeclarerReferences() override;

    uint32_t RelationCoursCursusDe(uint32_t ACours, uint32_t ACursus, uint32_t AModule) const;
    TCardinalDynArray RelationsCoursCursusDeCours(uint32_t ACours) const {
        return NumerosDeCle(FIndexCours, &TypeRelationCoursCursus::NumeroCours, ACours);
    }
    // Ascending by module.
    TCardinalDynArray RelationsCoursCursusDeCoursEtCursus(uint32_t ACours, uint32_t ACursus) const;
    TCardinalDynArray RelationsCoursCursusDeCursus(uint32_t ACursus) const {
        return NumerosDeCle(FIndexCursus, &TypeRelationCoursCursus::NumeroCursus, ACursus);
    }
    // One entry each per relation of the course, in the order of RelationsCoursCursusDeCours.
    void CursusEtModulesDeCours(uint32_t ACours, TCardinalDynArray& ACursus, TCardinalDynArray& AModules) const;

    TXiCours* XiCours() const noexcept { return FXiCours; }
    TXiCursus* XiCursus() const noexcept { return FXiCursus; }
    TXiModule* XiModule() const noexcept { return FXiModule; }

private:
    TXiCours* FXiCours;
    TXiCursus* FXiCursus;
    TXiModule* FXiModule;
    TIndexComparaison_* FIndexCle;
    TIndexComparaison_* FIndexCours;
    TIndexComparaison_* FIndexCursus;
};

extern template class TXiElementCursus<TypeCursus>;
extern template class TXiElementCursus<TypeModule>;

} // namespace zv
