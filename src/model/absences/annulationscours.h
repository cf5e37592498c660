#pragma once
// Cancelled courses: what was cancelled of a course (its weeks, where and how long it was, its
// subject, typology, site and weightings, the reason, when and by whom), each resource of it with
// its weeks, and the list of cancellation reasons.

#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"
#include "model/tables/xizv.h"
#include "model/users/copiesutilisateurs.h"

#include <QtCore/QString>

namespace zv {

class TParametresTemps;
class TXiCours;
class TXiMatiere;
class TXiPonderation;
class TXiRessource;
class TXiSite;
class TXiTypologieCours;

struct TypeMotifAnnulation {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstDefaut = false;
    QString LibelleProf;
    QString LibellePublic;
    QString LibelleSalle;
    QString CodeProf;
    QString CodePublic;
    QString CodeSalle;
};
ZV_ARTICLE(TypeMotifAnnulation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstDefaut), ZV_CHAMP(LibelleProf),
           ZV_CHAMP(LibellePublic), ZV_CHAMP(LibelleSalle), ZV_CHAMP(CodeProf), ZV_CHAMP(CodePublic),
           ZV_CHAMP(CodeSalle))

class TXiMotifAnnulation : public TXiListeReference<TypeMotifAnnulation> {
    ZV_CLASSE(TXiMotifAnnulation, TXiListeReference<TypeMotifAnnulation>)
public:
    TXiMotifAnnulation();

    uint32_t MotifAnnulationDeLibelle(const QString& ALibelle) const {
        return NumeroDeCle(FIndexLibelle, &TypeMotifAnnulation::Libelle, ALibelle);
    }
    // The first default reason in index order; 0 when none.
    uint32_t MotifAnnulationParDefaut() const { return NumeroDeCle(FIndexDefaut, &TypeMotifAnnulation::EstDefaut, true); }
    TCardinalDynArray MotifsAnnulationParDefaut() const {
        return NumerosDeCle(FIndexDefaut, &TypeMotifAnnulation::EstDefaut, true);
    }

private:
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexDefaut;
};

struct TypeAnnulationCours {
    uint32_t Ident = 0;
    uint32_t NumeroCours = 0;
    TypeDomaine DomaineAnnulation;
    int32_t Place = 0;
    int32_t Duree = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroTypologie = 0;
    uint32_t NumeroSite = 0;
    uint32_t NumeroPonderationAvantApport = 0;
    uint32_t NumeroPonderationApresApport = 0;
    uint32_t NumeroPonderationT2 = 0;
    uint32_t NumeroMotifAnnulation = 0;
    TDateTime DateAnnulation;
    TypeModifiant Modifiant;
};
ZV_ARTICLE(TypeAnnulationCours, ZV_CHAMP(Ident), ZV_CHAMP(NumeroCours), ZV_CHAMP(DomaineAnnulation), ZV_CHAMP(Place),
           ZV_CHAMP(Duree), ZV_CHAMP(NumeroMatiere), ZV_CHAMP(NumeroTypologie), ZV_CHAMP(NumeroSite),
           ZV_CHAMP(NumeroPonderationAvantApport), ZV_CHAMP(NumeroPonderationApresApport),
           ZV_CHAMP(NumeroPonderationT2), ZV_CHAMP(NumeroMotifAnnulation), ZV_CHAMP(DateAnnulation),
           ZV_CHAMP(Modifiant))

// The tables a cancellation refers to; a table not given declares no reference.
struct TTablesAnnulationCours {
    const TParametresTemps* Temps = nullptr; // the grid a cancellation read under a grid change moves to
    TXiCours* XiCours = nullptr;
    TXiMatiere* XiMatiere = nullptr;
    TXiMotifAnnulation* XiMotifAnnulation = nullptr;
    TXiPonderation* XiPonderation = nullptr;
    TXiSite* XiSite = nullptr;
    TXiTypologieCours* XiTypologieCours = nullptr;
};

class TXiAnnulationCours : public TXiClientServeur<TypeAnnulationCours> {
    ZV_CLASSE(TXiAnnulationCours, TXiClientServeur<TypeAnnulationCours>)
public:
    explicit TXiAnnulationCours(const TTablesAnnulationCours& ATables);
    void DeclarerReferences() override;

    TCardinalDynArray AnnulationsDeCours(uint32_t ACours) const {
        return NumerosDeCle(FIndexCours, &TypeAnnulationCours::NumeroCours, ACours);
    }
    TCardinalDynArray AnnulationsDeMatiere(uint32_t AMatiere) const {
        return NumerosDeCle(FIndexMatiere, &TypeAnnulationCours::NumeroMatiere, AMatiere);
    }
    TCardinalDynArray AnnulationsDeMotif(uint32_t AMotif) const {
        return NumerosDeCle(FIndexMotif, &TypeAnnulationCours::NumeroMotifAnnulation, AMotif);
    }

    const TTablesAnnulationCours& Tables() const noexcept { return FTables; }

private:
    TTablesAnnulationCours FTables;
    TIndexComparaison_* FIndexModifiant;
    TIndexComparaison_* FIndexCours;
    TIndexComparaison_* FIndexMatiere;
    TIndexComparaison_* FIndexMotif;
    TIndexComparaison_* FIndexPonderationApres;
    TIndexComparaison_* FIndexPonderationAvant;
    TIndexComparaison_* FIndexPonderationT2;
    TIndexComparaison_* FIndexSite;
    TIndexComparaison_* FIndexTypologie;
};

struct TypeRelationAnnulationCoursRessource {
    uint32_t Ident = 0;
    uint32_t NumeroAnnulationCours = 0;
    uint32_t NumeroRessource = 0;
    int32_t NumeroOrdre = 0;
    TypeDomaine DomaineRelation;
};
ZV_ARTICLE(TypeRelationAnnulationCoursRessource, ZV_CHAMP(Ident), ZV_CHAMP(NumeroAnnulationCours),
           ZV_CHAMP(NumeroRessource), ZV_CHAMP(NumeroOrdre), ZV_CHAMP(DomaineRelation))

class TXiRelationAnnulationCoursRessource : public TXiClientServeur<TypeRelationAnnulationCoursRessource> {
    ZV_CLASSE(TXiRelationAnnulationCoursRessource, TXiClientServeur<TypeRelationAnnulationCoursRessource>)
public:
    TXiRelationAnnulationCoursRessource(TXiAnnulationCours* AXiAnnulation, TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    // By resource, then order.
    TCardinalDynArray RelationsDeAnnulation(uint32_t AAnnulation) const {
        return NumerosDeCle(FIndexAnnulationRessourceOrdre, &TypeRelationAnnulationCoursRessource::NumeroAnnulationCours,
                            AAnnulation);
    }
    TCardinalDynArray RelationsAnnulationDeRessource(uint32_t ARessource) const {
        return NumerosDeCle(FIndexRessource, &TypeRelationAnnulationCoursRessource::NumeroRessource, ARessource);
    }
    // By order.
    TCardinalDynArray RelationsDeAnnulationEtRessource(uint32_t AAnnulation, uint32_t ARessource) const;
    // 0 unless there is exactly one.
    uint32_t RelationUniqueDeAnnulationEtRessource(uint32_t AAnnulation, uint32_t ARessource) const;

    TXiAnnulationCours* XiAnnulation() const noexcept { return FXiAnnulation; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiAnnulationCours* FXiAnnulation;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexAnnulation;
    TIndexComparaison_* FIndexAnnulationRessourceOrdre;
    TIndexComparaison_* FIndexRessource;
};

} // namespace zv
