#pragma once
// Information panels: boards in halls that show the courses of the coming hours for chosen
// resources, with the pieces of course information each shows and their order.

#include "foundation/types/typeinfo.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

class TParametresTemps;
class TXiCopieUtilisateur;
class TXiRessource;

enum class TypeNatureCours : uint8_t { nc_Cours, nc_CoursAnnule };
ZV_ENUMERATION_NOMS(TypeNatureCours, nc_Cours, nc_CoursAnnule)
using TypeEnsembleNatureCours = TEnsemble<TypeNatureCours::nc_Cours, TypeNatureCours::nc_CoursAnnule>;

enum class TypeTheme : uint8_t {
    Personnalise, Souris, Ardoise, Tomette, Olive, Caramel, Iris, Menthe, Givre, Violette, Chocolat, Noisette,
    Amande, Bonbon, Mauve, Bleuet, Mandarine, Prairie, Fraise, Chamois, Banquise, Azur
};
ZV_ENUMERATION_NOMS(TypeTheme, Personnalise, Souris, Ardoise, Tomette, Olive, Caramel, Iris, Menthe, Givre, Violette,
                    Chocolat, Noisette, Amande, Bonbon, Mauve, Bleuet, Mandarine, Prairie, Fraise, Chamois, Banquise,
                    Azur)

enum class TypeJeuxCouleurPolice : uint8_t { jcp_TexteFonceFondClair, jcp_TexteClairFondFonce };
ZV_ENUMERATION_NOMS(TypeJeuxCouleurPolice, jcp_TexteFonceFondClair, jcp_TexteClairFondFonce)

enum class TypeGenreAffichePanneau : uint8_t {
    gap_Salle, gap_SalleCode, gap_SalleNom, gap_Matiere, gap_MatiereCouleur, gap_MatiereCode, gap_MatiereLibelle,
    gap_EnseignantNom, gap_EnseignantPrenom, gap_EnseignantCivilite, gap_Public, gap_PublicCouleur, gap_PublicCode,
    gap_PublicNom, gap_PublicPromotion, gap_Site, gap_Type
};
ZV_ENUMERATION_NOMS(TypeGenreAffichePanneau, gap_Salle, gap_SalleCode, gap_SalleNom, gap_Matiere, gap_MatiereCouleur,
                    gap_MatiereCode, gap_MatiereLibelle, gap_EnseignantNom, gap_EnseignantPrenom,
                    gap_EnseignantCivilite, gap_Public, gap_PublicCouleur, gap_PublicCode, gap_PublicNom,
                    gap_PublicPromotion, gap_Site, gap_Type)

struct TypePanneauLumineux {
    uint32_t Ident = 0;
    QString Nom;
    int32_t NombreHeureAffiche = 0; // places of the grid
    int32_t IntervalleDefilement = 0; // seconds
    TypeEnsembleNatureCours NaturedesCours;
    uint32_t Proprietaire = 0;
    QString NomEtablissement;
    QString NomPage;
    TypeTheme Theme = TypeTheme::Personnalise;
    TypeJeuxCouleurPolice JeuxPolice = TypeJeuxCouleurPolice::jcp_TexteFonceFondClair;
    int32_t CoefPolice = 0; // percent
    bool MemoAffiche = false;
    bool EstPublie = false;
};
ZV_ARTICLE(TypePanneauLumineux, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(NombreHeureAffiche),
           ZV_CHAMP(IntervalleDefilement), ZV_CHAMP(NaturedesCours), ZV_CHAMP(Proprietaire), ZV_CHAMP(NomEtablissement),
           ZV_CHAMP(NomPage), ZV_CHAMP(Theme), ZV_CHAMP(JeuxPolice), ZV_CHAMP(CoefPolice), ZV_CHAMP(MemoAffiche),
           ZV_CHAMP(EstPublie))

struct TypeInfoAfficheePanneauLumineux {
    uint32_t Ident = 0;
    uint32_t NumeroPanneauLumineux = 0;
    TypeGenreAffichePanneau GenreAffiche = TypeGenreAffichePanneau::gap_Salle;
    int32_t OrdreNiveau1 = 0;
    int32_t OrdreNiveau2 = 0;
    bool Visible = false;
};
ZV_ARTICLE(TypeInfoAfficheePanneauLumineux, ZV_CHAMP(Ident), ZV_CHAMP(NumeroPanneauLumineux), ZV_CHAMP(GenreAffiche),
           ZV_CHAMP(OrdreNiveau1), ZV_CHAMP(OrdreNiveau2), ZV_CHAMP(Visible))

struct TypeRelationPanneauLumineuxRessource {
    uint32_t Ident = 0;
    uint32_t NumeroRessource = 0;
    uint32_t NumeroPanneauLumineux = 0;
};
ZV_ARTICLE(TypeRelationPanneauLumineuxRessource, ZV_CHAMP(Ident), ZV_CHAMP(NumeroRessource),
           ZV_CHAMP(NumeroPanneauLumineux))

class TXiPanneauLumineux : public TXiClientServeur<TypePanneauLumineux> {
    ZV_CLASSE(TXiPanneauLumineux, TXiClientServeur<TypePanneauLumineux>)
public:
    // Both required: a new panel reads them.
    TXiPanneauLumineux(TParametresTemps* ATemps, TXiCopieUtilisateur* AXiCopieUtilisateur);
    void DeclarerReferences() override;
    // Three hours ahead, ordinary courses, the date and time as page title, published.
    void InitialiserArticle(TypePanneauLumineux& AArticle) override;

    TCardinalDynArray PanneauxDeProprietaire(uint32_t ACopie) const {
        return NumerosDeCle(FIndexProprietaire, &TypePanneauLumineux::Proprietaire, ACopie);
    }
    // Ascending.
    TCardinalDynArray PanneauxDeCopieGroupe(uint32_t ACopieGroupe) const;
    uint32_t PanneauDeNom(const QString& ANom) const { return NumeroDeCle(FIndexNom, &TypePanneauLumineux::Nom, ANom); }

    TXiCopieUtilisateur* XiCopieUtilisateur() const noexcept { return FXiCopieUtilisateur; }

private:
    TParametresTemps* FTemps;
    TXiCopieUtilisateur* FXiCopieUtilisateur;
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexProprietaire;
};

class TXiInfoAfficheePanneauLumineux : public TXiClientServeur<TypeInfoAfficheePanneauLumineux> {
    ZV_CLASSE(TXiInfoAfficheePanneauLumineux, TXiClientServeur<TypeInfoAfficheePanneauLumineux>)
public:
    explicit TXiInfoAfficheePanneauLumineux(TXiPanneauLumineux* AXiPanneau);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t InfoDe(uint32_t APanneau, TypeGenreAffichePanneau AGenre) const;
    // By first-level, then second-level position.
    TCardinalDynArray InfosDePanneau(uint32_t APanneau) const {
        return NumerosDeCle(FIndexOrdre, &TypeInfoAfficheePanneauLumineux::NumeroPanneauLumineux, APanneau);
    }
    // By second-level position.
    TCardinalDynArray InfosDePanneauAuNiveau1(uint32_t APanneau, int32_t AOrdreNiveau1) const;

    TXiPanneauLumineux* XiPanneau() const noexcept { return FXiPanneau; }

private:
    TXiPanneauLumineux* FXiPanneau;
    TIndexComparaison_* FIndexGenre;
    TIndexComparaison_* FIndexOrdre;
};

class TXiRelationPanneauLumineuxRessource : public TXiClientServeur<TypeRelationPanneauLumineuxRessource> {
    ZV_CLASSE(TXiRelationPanneauLumineuxRessource, TXiClientServeur<TypeRelationPanneauLumineuxRessource>)
public:
    TXiRelationPanneauLumineuxRessource(TXiPanneauLumineux* AXiPanneau, TXiRessource* AXiRessource);
    void DeclarerReferences() override;

    // 0 when none.
    uint32_t RelationDe(uint32_t APanneau, uint32_t ARessource) const;
    // By resource number.
    TCardinalDynArray RelationsDePanneau(uint32_t APanneau) const {
        return NumerosDeCle(FIndexPanneau, &TypeRelationPanneauLumineuxRessource::NumeroPanneauLumineux, APanneau);
    }
    // One panel per relation, in the order of the relations.
    TCardinalDynArray PanneauxDeRessource(uint32_t ARessource) const;

    TXiPanneauLumineux* XiPanneau() const noexcept { return FXiPanneau; }
    TXiRessource* XiRessource() const noexcept { return FXiRessource; }

private:
    TXiPanneauLumineux* FXiPanneau;
    TXiRessource* FXiRessource;
    TIndexComparaison_* FIndexPanneau;
    TIndexComparaison_* FIndexRessource;
};

} // namespace zv
