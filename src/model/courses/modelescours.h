#pragma once
// Course models: named templates a course is created from (duration, splitting, typology,
// weightings, site, head count, protection, default unavailabilities and wishes), and their filing
// in sub-families.

#include "model/courses/etatcours.h"
#include "model/tables/xizv.h"
#include "model/users/protectionacces.h"

#include <QtCore/QString>

#include <vector>

namespace zv {

class TParametresTemps;
class TXiCopieUtilisateur;
class TXiPonderation;
class TXiSite;
class TXiSousFamille;
class TXiTypologieCours;

struct TypeModeleCours {
    uint32_t Ident = 0;
    QString Nom;
    int32_t Duree = 0; // in places
    uint32_t ProprietaireModele = 0;
    bool CoursMobile = false;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    uint32_t NumeroTypologie = 0;
    uint32_t NumeroPonderationAvantApport = 0;
    uint32_t NumeroPonderationApresApport = 0;
    uint32_t NumeroSite = 0;
    uint32_t Effectif = 0;
    QString Memo;
    TypeProtectionAcces ProtectionCours = TypeProtectionAcces::AccesLibre;
    bool AccesLimiteUtilProfil = false;
    bool RespectDesPauses = false;
    bool PresenceObligatoire = false;
    TypeStatusExportationTirosco StatutExportationTirosco = TypeStatusExportationTirosco::STQ_ExporterNotation;
    std::vector<int32_t> IndispoParDefaut;
    std::vector<int32_t> VoeuParDefaut;
};
ZV_ARTICLE(TypeModeleCours, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Duree), ZV_CHAMP(ProprietaireModele),
           ZV_CHAMP(CoursMobile), ZV_CHAMP(Fractionnement), ZV_CHAMP(NumeroTypologie),
           ZV_CHAMP(NumeroPonderationAvantApport), ZV_CHAMP(NumeroPonderationApresApport), ZV_CHAMP(NumeroSite),
           ZV_CHAMP(Effectif), ZV_CHAMP(Memo), ZV_CHAMP(ProtectionCours), ZV_CHAMP(AccesLimiteUtilProfil),
           ZV_CHAMP(RespectDesPauses), ZV_CHAMP(PresenceObligatoire), ZV_CHAMP(StatutExportationTirosco),
           ZV_CHAMP(IndispoParDefaut), ZV_CHAMP(VoeuParDefaut))

struct TypeRelationModeleCoursFamille {
    uint32_t Ident = 0;
    uint32_t NumeroModeleCours = 0;
    uint32_t NumeroSousFamille = 0;
};
ZV_ARTICLE(TypeRelationModeleCoursFamille, ZV_CHAMP(Ident), ZV_CHAMP(NumeroModeleCours), ZV_CHAMP(NumeroSousFamille))

struct TTablesModeleCours {
    const TParametresTemps* Temps = nullptr;
    TXiCopieUtilisateur* XiCopieUtilisateur = nullptr;
    TXiPonderation* XiPonderation = nullptr;
    TXiSite* XiSite = nullptr;
    TXiTypologieCours* XiTypologieCours = nullptr;
};

class TXiModeleCours : public TXiClientServeur<TypeModeleCours> {
    ZV_CLASSE(TXiModeleCours, TXiClientServeur<TypeModeleCours>)
public:
    explicit TXiModeleCours(const TTablesModeleCours& ATables);

    void DeclarerReferences() override;
    void InitialiserArticle(TypeModeleCours& AArticle) override;

    // 0 when none.
    uint32_t ModeleDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypeModeleCours::Nom, ANom); }
    TCardinalDynArray ModelesDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypeModeleCours::ProprietaireModele, ACopie);
    }
    // Ascending; a model owned by nobody is in no group.
    TCardinalDynArray ModelesDeCopieGroupe(uint32_t ACopieGroupe) const;
    TCardinalDynArray ModelesDeTypologie(uint32_t ATypologie) const {
        return NumerosDeCle(FIndexTypologie, &TypeModeleCours::NumeroTypologie, ATypologie);
    }
    // 0 when none.
    uint32_t PremierModeleDeTypologie(uint32_t ATypologie) const {
        return NumeroDeCle(FIndexTypologie, &TypeModeleCours::NumeroTypologie, ATypologie);
    }
    // Two hours of the grid.
    int32_t DureeParDefaut() const;
    // DureeParDefaut for an absent model.
    int32_t DureeDeModele(uint32_t ANumero) const {
        const TypeModeleCours* modele = Donnees(ANumero);
        return modele ? modele->Duree : DureeParDefaut();
    }

    const TTablesModeleCours& Tables() const noexcept { return FTables; }

private:
    TTablesModeleCours FTables;
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexProprietaire;
    TIndexComparaison_* FIndexPonderationApres;
    TIndexComparaison_* FIndexPonderationAvant;
    TIndexComparaison_* FIndexSite;
    TIndexComparaison_* FIndexTypologie;
};

class TXiRelationModeleCoursFamille : public TXiClientServeur<TypeRelationModeleCoursFamille> {
    ZV_CLASSE(TXiRelationModeleCoursFamille, TXiClientServeur<TypeRelationModeleCoursFamille>)
public:
    TXiRelationModeleCoursFamille(TXiModeleCours* AXiModeleCours, TXiSousFamille* AXiSousFamille);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t RelationDeModeleEtSousFamille(uint32_t AModele, uint32_t ASousFamille) const;
    TCardinalDynArray RelationsDeModele(uint32_t AModele) const {
        return NumerosDeCle(FIndexModeleSousFamille, &TypeRelationModeleCoursFamille::NumeroModeleCours, AModele);
    }
    TCardinalDynArray RelationsDeSousFamille(uint32_t ASousFamille) const {
        return NumerosDeCle(FIndexSousFamille, &TypeRelationModeleCoursFamille::NumeroSousFamille, ASousFamille);
    }
    // In sub-family order.
    TCardinalDynArray SousFamillesDeModele(uint32_t AModele) const;

    TXiModeleCours* XiModeleCours() const noexcept { return FXiModeleCours; }
    TXiSousFamille* XiSousFamille() const noexcept { return FXiSousFamille; }

private:
    TXiModeleCours* FXiModeleCours;
    TXiSousFamille* FXiSousFamille;
    TIndexComparaison_* FIndexModeleSousFamille;
    TIndexComparaison_* FIndexSousFamille;
};

} // namespace zv
