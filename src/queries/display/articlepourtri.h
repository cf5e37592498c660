#pragma once
// What every label and sort of an entity shares: the label flags and sort criteria the user picks,
// the sort record carrying every text and number a sort may need, the comparisons of sort records
// and the comparers handed to sorts, and the small name-and-colour records display tables keep.
//
// Texts compare in the user's locale, case ignored and punctuation counted. A sort record computes
// the collation key of each of its texts the first time a comparison needs it and keeps it (with
// the text it was made from), so sorting the same records again computes no key; a copy shares the
// keys until one of its texts changes. Records of different kinds compare by kind first, so every
// comparison here is a strict weak order and safe under std::sort.

#include "foundation/containers/liste.h"
#include "foundation/containers/stockagecompte.h"
#include "foundation/types/typeinfo.h"
#include "model/tables/genresressource.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace zv {

// A colour as stored: 32 bits, blue, green, red from the high byte down.
using TColor = int32_t;
// The system colour of button faces.
inline constexpr TColor clBtnFace = TColor(0xFF00000F);
// The grey of a set without a single colour.
inline constexpr TColor cCouleurSansCouleurUnique = TColor(0x808080);
inline constexpr TColor clWhite = TColor(0xFFFFFF);

enum class TypeCategorieRessource : uint8_t {
    CR_Matieres, CR_Enseignants, CR_Diplomes, CR_Etudiants, CR_Regroupements, CR_Salles, CR_Cursus, CR_Modules,
    CR_Entreprises
};
ZV_ENUMERATION_NOMS(TypeCategorieRessource, CR_Matieres, CR_Enseignants, CR_Diplomes, CR_Etudiants, CR_Regroupements,
                    CR_Salles, CR_Cursus, CR_Modules, CR_Entreprises)
inline constexpr int cNombreCategoriesRessource = 9;

enum class TypeGenreAffichage : uint8_t { GA_Liste, GA_FicheCours, GA_Grille };
ZV_ENUMERATION_NOMS(TypeGenreAffichage, GA_Liste, GA_FicheCours, GA_Grille)
inline constexpr int cNombreGenresAffichage = 3;

enum class TypeParametreAffichage : uint8_t {
    PAI_Couleur, PAI_Civilite, PAI_Code, PAI_LibelleLong, PAI_Nom, PAI_Prenom, PAI_Site, PAI_Partition, PAI_Diplome,
    PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt, PAI_CouleurTDOpt, PAI_CouleurDiplome, PAI_CodeDiplome,
    PAI_NomDiplome, PAI_LibelleLongDiplome, PAI_InitialeDuPrenom, PAI_PrenomComplet, PAI_EnMajuscule, PAI_GroupeSalle,
    PAI_SansChevrons, PAI_SansValeurParDefaut, PAI_NumeroNational, PAI_Identifiant, PAI_Ville, PAI_Adresse1,
    PAI_CodePostal, PAI_Activite, PAI_Telephone
};
ZV_ENUMERATION_NOMS(TypeParametreAffichage, PAI_Couleur, PAI_Civilite, PAI_Code, PAI_LibelleLong, PAI_Nom, PAI_Prenom,
                    PAI_Site, PAI_Partition, PAI_Diplome, PAI_CodeTDOpt, PAI_NomTDOpt, PAI_LibelleLongTDOpt,
                    PAI_CouleurTDOpt, PAI_CouleurDiplome, PAI_CodeDiplome, PAI_NomDiplome, PAI_LibelleLongDiplome,
                    PAI_InitialeDuPrenom, PAI_PrenomComplet, PAI_EnMajuscule, PAI_GroupeSalle, PAI_SansChevrons,
                    PAI_SansValeurParDefaut, PAI_NumeroNational, PAI_Identifiant, PAI_Ville, PAI_Adresse1,
                    PAI_CodePostal, PAI_Activite, PAI_Telephone)
// 32 bits, bit n for field n.
using TypeParametresAffichage = TEnsemble<TypeParametreAffichage::PAI_Couleur, TypeParametreAffichage::PAI_Telephone>;

enum class TypeParamChampTri : uint8_t {
    CT_Couleur, CT_Code, CT_LibelleLong, CT_Nom, CT_CouleurTDOpt, CT_CodeTDOpt, CT_NomTDOpt, CT_LibelleLongTDOpt,
    CT_Site, CT_NumeroNational, CT_Identifiant
};
ZV_ENUMERATION_NOMS(TypeParamChampTri, CT_Couleur, CT_Code, CT_LibelleLong, CT_Nom, CT_CouleurTDOpt, CT_CodeTDOpt,
                    CT_NomTDOpt, CT_LibelleLongTDOpt, CT_Site, CT_NumeroNational, CT_Identifiant)
// 16 bits, bit n for criterion n.
using TypeEnsembleChampsTri = TEnsemble<TypeParamChampTri::CT_Couleur, TypeParamChampTri(15)>;

inline bool AvecParametre(const TypeParametresAffichage& AParams, TypeParametreAffichage AParam) {
    return AParams.Contient(AParam);
}

// The texts of a sort record that compare through collation keys.
enum class TypeTexteTri : uint8_t {
    Code, Nom, Prenom, LibelleLong, NumeroNational, Identifiant, CodeTDOption, NomTDOption, LibelleLongTDOption,
    Partition, Site, NomSalleDuGroupe, CodeSalleDuGroupe, LibelleLongSalleDuGroupe, SiteSalleDuGroupe
};
inline constexpr int cNombreTextesTri = 15;

// The collation keys of a record's texts, each made on first use and kept with the text it was
// made from (a key whose text is no longer the record's is made again). Copies share the keys
// until one of them makes a key of its own.
class TClesTri {
public:
    // The key of ATexte, the text of field AChamp; empty when no collation is available.
    const QByteArray& Cle(TypeTexteTri AChamp, const QString& ATexte) const;
    // How many keys this record made.
    int32_t NombreCalculs() const noexcept { return FNombreCalculs; }

private:
    struct TEntree {
        QString Texte;
        QByteArray Cle;
        bool Calculee = false;
    };
    using TEntrees = std::array<TEntree, cNombreTextesTri>;
    mutable std::shared_ptr<TEntrees> FEntrees;
    mutable int32_t FNombreCalculs = 0;
};

struct TypeArticlePourTri {
    TypeCategorieRessource Genre = TypeCategorieRessource::CR_Matieres;
    uint32_t Numero = 0;
    TColor Couleur = 0; // of the promotion for a TD or option
    QString Code;       // of the promotion for a TD or option, of the room group for a room in one
    QString Nom;        // the same
    QString Prenom;
    QString LibelleLong; // the same
    QString NumeroNational;
    QString Identifiant;
    TColor CouleurTDOption = 0;
    QString CodeTDOption;
    QString NomTDOption;
    QString LibelleLongTDOption;
    QString Partition; // a run of "z" for options and unnamed partitions: they sort last
    uint32_t NumeroPromotion = 0;
    QString Site;             // of the room group for a room in one
    QString NomSalleDuGroupe; // a room's own texts when it is in a room group
    QString CodeSalleDuGroupe;
    QString LibelleLongSalleDuGroupe;
    QString SiteSalleDuGroupe;
    int32_t TauxOccupation = 0;
    int32_t CursusAPourvoir = 0;

    TClesTri Cles;
};
using TypeArrayArticlesPourTri = QList<TypeArticlePourTri>;

// -1, 0 or 1. Records of different kinds order by kind.
int ComparerArticlesPourTri(const TypeArticlePourTri& A, const TypeArticlePourTri& B, TypeParamChampTri ACritere);
// Groups first, then promotions each followed by its TD groups then its options; other kinds by
// kind, groups standing just before promotions.
int ComparerArticlesPourTriGroupePromoTDOpt(const TypeArticlePourTri& A, const TypeArticlePourTri& B,
                                            TypeParamChampTri ACritereGroupe, TypeParamChampTri ACriterePromo,
                                            TypeParamChampTri ACritereTD);
// Element by element; an array that is a prefix of the other comes first.
int ComparerListesArticlesPourTri(std::span<const TypeArticlePourTri> A, std::span<const TypeArticlePourTri> B,
                                  TypeParamChampTri ACritere);
int ComparerListesArticlesPourTriAvecOptions(std::span<const TypeArticlePourTri> A,
                                             std::span<const TypeArticlePourTri> B, TypeParamChampTri ACritereGroupe,
                                             TypeParamChampTri ACriterePromo, TypeParamChampTri ACritereTD);

// Sets Genre and the criterion's text field to ATexte; nothing more for a criterion above 10.
void ArticlePourTriDepuisTexte(const QString& ATexte, TypeCategorieRessource AGenre, TypeParamChampTri ACritere,
                               TypeArticlePourTri& AArticle);
// One record per item of the comma text (commas or blanks between items, double quotes around an
// item that holds either).
TypeArrayArticlesPourTri ArticlesPourTriDepuisTexte(const QString& ATexte, TypeCategorieRessource AGenre,
                                                    TypeParamChampTri ACritere);
// The items of a comma text.
TypeListeString ElementsTexteVirgules(const QString& ATexte);
QString TexteDuCritere(const TypeArticlePourTri& AArticle, TypeParamChampTri ACritere);
void ViderArticlePourTri(TypeArticlePourTri& AArticle);
// A record that sorts after every real one of its kind.
void ArticlePourTriMaximal(TypeCategorieRessource AGenre, TypeArticlePourTri& AArticle);

// The comparer handed to a sort.
template <class T>
class TComparateur {
public:
    virtual ~TComparateur() = default;
    virtual int Compare(const T& A, const T& B) const = 0;
};

class TComparerGroupePromoTDOpt : public TComparateur<TypeArticlePourTri> {
public:
    TComparerGroupePromoTDOpt(TypeParamChampTri AParamGroupe, TypeParamChampTri AParamPromo, TypeParamChampTri AParamTD)
        : FParamGroupe(AParamGroupe), FParamPromo(AParamPromo), FParamTD(AParamTD) {}
    int Compare(const TypeArticlePourTri& A, const TypeArticlePourTri& B) const override;

private:
    const TypeParamChampTri FParamGroupe;
    const TypeParamChampTri FParamPromo;
    const TypeParamChampTri FParamTD;
};

class TComparerArticlePourTri : public TComparateur<TypeArticlePourTri> {
public:
    explicit TComparerArticlePourTri(TypeParamChampTri AParam) : FParamTri(AParam) {}
    int Compare(const TypeArticlePourTri& A, const TypeArticlePourTri& B) const override;

private:
    const TypeParamChampTri FParamTri;
};

// By occupation rate first.
class TComparerArticlePourTriOccupation : public TComparateur<TypeArticlePourTri> {
public:
    explicit TComparerArticlePourTriOccupation(TypeParamChampTri AParam) : FParamTri(AParam) {}
    int Compare(const TypeArticlePourTri& A, const TypeArticlePourTri& B) const override;

private:
    const TypeParamChampTri FParamTri;
};

// By number of curricula to fill first.
class TComparerArticlePourTriCursusAPourvoir : public TComparateur<TypeArticlePourTri> {
public:
    explicit TComparerArticlePourTriCursusAPourvoir(TypeParamChampTri AParam)
        : FParamTriClasse(TypeParamChampTri::CT_Nom), FParamTriTD(TypeParamChampTri::CT_NomTDOpt), FParamTri(AParam),
          FConcernePromos(false) {}
    TComparerArticlePourTriCursusAPourvoir(TypeParamChampTri AParamTriClasse, TypeParamChampTri AParamTriTD)
        : FParamTriClasse(AParamTriClasse), FParamTriTD(AParamTriTD), FParamTri(TypeParamChampTri::CT_Nom),
          FConcernePromos(true) {}
    int Compare(const TypeArticlePourTri& A, const TypeArticlePourTri& B) const override;

private:
    const TypeParamChampTri FParamTriClasse;
    const TypeParamChampTri FParamTriTD;
    const TypeParamChampTri FParamTri;
    const bool FConcernePromos;
};

// Sorts the records by the comparer (not stable: the comparisons end on record numbers).
void TrierArticlesPourTri(TypeArrayArticlesPourTri& AArticles, const TComparateur<TypeArticlePourTri>& AComparateur);

struct TypeNomEtCouleur {
    QString Nom;
    TColor Couleur = 0;
};
using TypeArrayOfNomEtCouleur = QList<TypeNomEtCouleur>;

// A list record of names and colours: the capacity grows to 8, then by half; copies share the
// storage until one writes.
class TypeListeNomEtCouleur : public TStockageCompte<TypeNomEtCouleur> {
public:
    void Append(const TypeNomEtCouleur& AItem) { AjouterALaFin(AItem); }
    // Negative counts from the end; ERangeError outside.
    TypeNomEtCouleur GetItem(int32_t N) const { return GetValAvecControle(N); }
    // The names in order, AListe emptied first.
    void ListeNoms(TypeListeString& AListe) const;
};

struct TypeNomEtCouleurPromo {
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    QString NomClasseOuGroupe;
    TColor CouleurPromo = 0;
    TColor CouleurTD = 0;
    QString NomPartition;
    QString NomTDOption;
};
using TypeArrayOfNomEtCouleurPromo = QList<TypeNomEtCouleurPromo>;

} // namespace zv
