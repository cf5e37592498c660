#pragma once
// The stored declarations of the courses and their closest companions: courses (today's layout
// and those of files before 12 and 10), course groupings, course-resource relations, parent-child
// links, and the memo table files before 12 kept apart. A course read while the base changes its
// time grid is moved to the new grid and loaded unplaced, its position kept for the re-placing.

#include "foundation/types/chainecourte.h"
#include "model/courses/relationscours.h"
#include "model/subjects/matieres.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"
#include "storage/units/convertisseurs.h"

#include <QtCore/QHash>

namespace zv {

struct TypeNetCours {
    uint32_t Ident = 0;
    TypeParenteCours ParenteCours = TypeParenteCours::CoursPere;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    bool CoursMobile = false;
    TypeEnsembleCompactabilite Compactabilite;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    int32_t Place = 0;
    int32_t Duree = 0;
    int32_t NombreSemaines = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentPonderationAvantApport = 0;
    uint32_t IdentPonderationApresApport = 0;
    uint32_t IdentPonderationT2 = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentRegroupement = 0;
    TypeRaisonEchec RaisonEchec = TypeRaisonEchec::Indetermine; // written Indetermine, not read
    int32_t Couleur = 0;
    TypeProtectionAcces Protection = TypeProtectionAcces::AccesLibre;
    uint32_t IdentProprietaire = 0;
    uint32_t IdentMemo = 0; // written 0, not read
    uint32_t EffectifCours = 0;
    TypeGenreModifiant GenreCreateur = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentCreateur = 0;
    TypeGenreModifiant GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentDernierModifiant = 0;
    TDateTime DateModif;
    uint32_t DerniereModif = 0;
    uint32_t IdentSite = 0;
    TypeStatusExportationTirosco StatusExportationTirosco = TypeStatusExportationTirosco::STQ_ExporterNotation;
    bool RespecterPauses = false;
    bool AppelOblig = false;
    QString Memo;
};
ZV_ARTICLE(TypeNetCours, ZV_CHAMP(Ident), ZV_CHAMP(ParenteCours), ZV_CHAMP(Etat), ZV_CHAMP(DomaineCours),
           ZV_CHAMP(DomainePotentiel), ZV_CHAMP(CoursMobile), ZV_CHAMP(Compactabilite), ZV_CHAMP(Fractionnement),
           ZV_CHAMP(Place), ZV_CHAMP(Duree), ZV_CHAMP(NombreSemaines), ZV_CHAMP(IdentMatiere),
           ZV_CHAMP(IdentPonderationAvantApport), ZV_CHAMP(IdentPonderationApresApport), ZV_CHAMP(IdentPonderationT2),
           ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentRegroupement), ZV_CHAMP(RaisonEchec), ZV_CHAMP(Couleur),
           ZV_CHAMP(Protection), ZV_CHAMP(IdentProprietaire), ZV_CHAMP(IdentMemo), ZV_CHAMP(EffectifCours),
           ZV_CHAMP(GenreCreateur), ZV_CHAMP(IdentCreateur), ZV_CHAMP(GenreDernierModifiant),
           ZV_CHAMP(IdentDernierModifiant), ZV_CHAMP(DateModif), ZV_CHAMP(DerniereModif), ZV_CHAMP(IdentSite),
           ZV_CHAMP(StatusExportationTirosco), ZV_CHAMP(RespecterPauses), ZV_CHAMP(AppelOblig), ZV_CHAMP(Memo))

// Files from 10 to 12: one weighting, and the memo in the memo table.
template <class TEtat>
struct TypeNetCoursAncien {
    uint32_t Ident = 0;
    TypeParenteCours ParenteCours = TypeParenteCours::CoursPere;
    TEtat Etat{};
    TypeDomaine DomaineCours;
    TypeDomaine DomainePotentiel;
    bool CoursMobile = false;
    TypeEnsembleCompactabilite Compactabilite;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    int32_t Place = 0;
    int32_t Duree = 0;
    int32_t NombreSemaines = 0;
    uint32_t IdentMatiere = 0;
    uint32_t IdentPonderation = 0;
    uint32_t IdentPonderationT2 = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentRegroupement = 0;
    TypeRaisonEchec RaisonEchec = TypeRaisonEchec::Indetermine;
    int32_t Couleur = 0;
    TypeProtectionAcces Protection = TypeProtectionAcces::AccesLibre;
    uint32_t IdentProprietaire = 0;
    uint32_t IdentMemo = 0;
    uint32_t EffectifCours = 0;
    TypeGenreModifiant GenreCreateur = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentCreateur = 0;
    TypeGenreModifiant GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
    uint32_t IdentDernierModifiant = 0;
    TDateTime DateModif;
    uint32_t DerniereModif = 0;
    uint32_t IdentSite = 0;
    TypeStatusExportationTirosco StatusExportationTirosco = TypeStatusExportationTirosco::STQ_ExporterNotation;
    bool RespecterPauses = false;
    bool AppelOblig = false;
};
using TypeNetCoursAvant12_0_0 = TypeNetCoursAncien<TypeEtatCours>;
// Files before 10: the states of the time.
using TypeNetCoursAvant10_0_0 = TypeNetCoursAncien<TypeEtatCoursAvant_10_0_0>;
#define ZV_CHAMPS_COURS_ANCIEN                                                                                        \
    ZV_CHAMP(Ident), ZV_CHAMP(ParenteCours), ZV_CHAMP(Etat), ZV_CHAMP(DomaineCours), ZV_CHAMP(DomainePotentiel),      \
        ZV_CHAMP(CoursMobile), ZV_CHAMP(Compactabilite), ZV_CHAMP(Fractionnement), ZV_CHAMP(Place), ZV_CHAMP(Duree),  \
        ZV_CHAMP(NombreSemaines), ZV_CHAMP(IdentMatiere), ZV_CHAMP(IdentPonderation), ZV_CHAMP(IdentPonderationT2),   \
        ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentRegroupement), ZV_CHAMP(RaisonEchec), ZV_CHAMP(Couleur),              \
        ZV_CHAMP(Protection), ZV_CHAMP(IdentProprietaire), ZV_CHAMP(IdentMemo), ZV_CHAMP(EffectifCours),              \
        ZV_CHAMP(GenreCreateur), ZV_CHAMP(IdentCreateur), ZV_CHAMP(GenreDernierModifiant),                            \
        ZV_CHAMP(IdentDernierModifiant), ZV_CHAMP(DateModif), ZV_CHAMP(DerniereModif), ZV_CHAMP(IdentSite),           \
        ZV_CHAMP(StatusExportationTirosco), ZV_CHAMP(RespecterPauses), ZV_CHAMP(AppelOblig)
ZV_ARTICLE(TypeNetCoursAvant12_0_0, ZV_CHAMPS_COURS_ANCIEN)
ZV_ARTICLE(TypeNetCoursAvant10_0_0, ZV_CHAMPS_COURS_ANCIEN)
#undef ZV_CHAMPS_COURS_ANCIEN

struct TypeNetMemoCours {
    uint32_t Ident = 0;
    QString Texte;
};
ZV_ARTICLE(TypeNetMemoCours, ZV_CHAMP(Ident), ZV_CHAMP(Texte))

struct TypeNetRegroupementCours {
    uint32_t Ident = 0;
    QString Nom;
};
ZV_ARTICLE(TypeNetRegroupementCours, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetRegroupementCoursAvant11_0_0 {
    uint32_t Ident = 0;
    TypeChaineCourte8 Nom;
};
ZV_ARTICLE(TypeNetRegroupementCoursAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Nom))

struct TypeNetRelationCours {
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentCours = 0;
    int32_t NumeroOrdre = 0;
    TypeDomaine DomaineRelation;
};
ZV_ARTICLE(TypeNetRelationCours, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource), ZV_CHAMP(IdentCours),
           ZV_CHAMP(NumeroOrdre), ZV_CHAMP(DomaineRelation))

struct TypeNetRelationCoursAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentCours = 0;
    TypeDomaine DomaineRelation;
};
ZV_ARTICLE(TypeNetRelationCoursAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource), ZV_CHAMP(IdentCours),
           ZV_CHAMP(DomaineRelation))

struct TypeNetRelationParenteCours {
    uint32_t Ident = 0;
    uint32_t IdentCoursPere = 0;
    uint32_t IdentCoursFils = 0;
};
ZV_ARTICLE(TypeNetRelationParenteCours, ZV_CHAMP(Ident), ZV_CHAMP(IdentCoursPere), ZV_CHAMP(IdentCoursFils))

// ---- Grid conversion

// Where a course stood before the base changed its time grid, in the new grid.
struct TypeInfosPositionCours {
    int32_t Place = 0;
    TypeEtatCours Etat = TypeEtatCours::EnEchec;
    TypeDomaine Domaine;
    friend bool operator==(const TypeInfosPositionCours&, const TypeInfosPositionCours&) = default;
};

// The positions to restore once the courses read under a grid change are loaded, by course
// Ident; kept on the database beside its grid converter while the base is read.
class TPositionsCoursAReplacer : public TObject {
    ZV_CLASSE(TPositionsCoursAReplacer, TObject)
public:
    // A second call for a course replaces the first.
    void SetInfosDeReplacement(uint32_t AIdentCours, const TypeInfosPositionCours& AInfos) {
        FInfos.insert(AIdentCours, AInfos);
    }
    bool InfosDeReplacement(uint32_t AIdentCours, TypeInfosPositionCours& AInfos) const;
    const QHash<uint32_t, TypeInfosPositionCours>& Infos() const noexcept { return FInfos; }

    // The database's, made on first use.
    static TPositionsCoursAReplacer& DeBase(TBaseXi& ABaseXi);

private:
    QHash<uint32_t, TypeInfosPositionCours> FInfos;
};

// When the database holds a grid converter: the course moves to the new grid (ATemps), its position
// is recorded, and it is left unplaced. Otherwise nothing changes.
void ConvertirGrilleCours(TBaseXi* ABaseXi, const TParametresTemps* ATemps, TypeCours& ACours);

// ---- Memos of files before 12

class IMemosCoursAvant12_0_0 : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6B0E2D47-93A1-4C58-B7F2-1E8D5A0C9F36}");
    virtual void AjouterMemo(uint32_t AIdent, const QString& ATexte) = 0;
    // False (ATexte untouched) for an unknown memo.
    virtual bool TexteMemo(uint32_t AIdent, QString& ATexte) const = 0;
    // The course AIdentCours refers to a memo not read yet: it gets it at the end of the read.
    virtual void AttendreMemo(uint32_t AIdentCours, uint32_t AIdentMemo) = 0;
};

// Carries the memos from their table to the courses. The memo table comes after the courses in
// the file, so a course read before its memo gets it once the whole base is read.
class TSuppressionTableMemoCoursAvant12_0_0
    : public TImplemente<TObjetInterfacable, IConvertisseurPostTable, IConvertisseurPostLecture,
                         IMemosCoursAvant12_0_0> {
    ZV_CLASSE(TSuppressionTableMemoCoursAvant12_0_0, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // ACours: the courses' table, none when the base has none.
    explicit TSuppressionTableMemoCoursAvant12_0_0(TXiCours* ACours = nullptr) : TImplemente(true), FCours(ACours) {}

    Ref<IErreur> ExecuterPostTable(TClassXiCS) override { return nullptr; }
    // Gives each waiting course the text of its memo; a memo never read leaves it empty.
    Ref<IErreur> ExecuterPostLecture() override;
    void AjouterMemo(uint32_t AIdent, const QString& ATexte) override { FTextes.insert(AIdent, ATexte); }
    bool TexteMemo(uint32_t AIdent, QString& ATexte) const override;
    void AttendreMemo(uint32_t AIdentCours, uint32_t AIdentMemo) override { FEnAttente.insert(AIdentCours, AIdentMemo); }

private:
    TXiCours* FCours;
    QHash<uint32_t, QString> FTextes;
    // Course ident, memo ident.
    QHash<uint32_t, uint32_t> FEnAttente;
};

inline const QString cNomConvertisseurMemosCours = QStringLiteral("SuppressionTableMemoCoursAvant12_0_0");

// ---- Stored tables

template <class TNet>
class TNetCours_Base : public TNetXiZVType<TypeCours, TNet> {
public:
    using TNetXiZVType<TypeCours, TNet>::TNetXiZVType;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeCours& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeCours& AArticle, TNet& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetCours : public TNetCours_Base<TypeNetCours> {
    ZV_CLASSE(TNetCours, TNetXiZV)
public:
    using TNetCours_Base::TNetCours_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
};

class TNetCoursAvant12_0_0 : public TNetCours_Base<TypeNetCoursAvant12_0_0> {
    ZV_CLASSE(TNetCoursAvant12_0_0, TNetXiZV)
public:
    using TNetCours_Base::TNetCours_Base;
};

class TNetCoursAvant10_0_0 : public TNetCours_Base<TypeNetCoursAvant10_0_0> {
    ZV_CLASSE(TNetCoursAvant10_0_0, TNetXiZV)
public:
    using TNetCours_Base::TNetCours_Base;
};

// Read only, without in-memory table: each row goes to the memo converter.
class TNetMemoCours : public TNetXiZVTypeAncien<TypeNetMemoCours, TypeNetMemoCours> {
    ZV_CLASSE(TNetMemoCours, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

    void LireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) override;
    void LireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) override;

protected:
    void NetVersArticle(const TypeNetMemoCours& AArticleNet, TypeNetMemoCours&, bool, Ref<IErreur>&) override;

private:
    int32_t FNombreLignes = 0;
};

class TNetRegroupementCours : public TNetXiZVType<TypeRegroupementCours, TypeNetRegroupementCours> {
    ZV_CLASSE(TNetRegroupementCours, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRegroupementCours& AArticleNet, TypeRegroupementCours& AArticle, bool,
                        Ref<IErreur>&) override;
    void ArticleVersNet(const TypeRegroupementCours& AArticle, TypeNetRegroupementCours& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

class TNetRegroupementCoursAvant11_0_0
    : public TNetXiZVTypeAncien<TypeRegroupementCours, TypeNetRegroupementCoursAvant11_0_0> {
    ZV_CLASSE(TNetRegroupementCoursAvant11_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetRegroupementCoursAvant11_0_0& AArticleNet, TypeRegroupementCours& AArticle, bool,
                        Ref<IErreur>&) override;
};

class TNetRelationCours : public TNetXiZVType<TypeRelationCours, TypeNetRelationCours> {
    ZV_CLASSE(TNetRelationCours, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationCours& AArticleNet, TypeRelationCours& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationCours& AArticle, TypeNetRelationCours& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// The order is the count of the relations already read for the same course and resource, plus one.
// A block's rows are converted before any is added to the table, so the rows converted so far
// count as well as the table's.
class TNetRelationCoursAvant12_0_0 : public TNetXiZVTypeAncien<TypeRelationCours, TypeNetRelationCoursAvant12_0_0> {
    ZV_CLASSE(TNetRelationCoursAvant12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetRelationCoursAvant12_0_0& AArticleNet, TypeRelationCours& AArticle, bool,
                        Ref<IErreur>& AErreur) override;

private:
    // The last order given, by (course, resource).
    QHash<QPair<uint32_t, uint32_t>, int32_t> FOrdres;
};

class TNetRelationParenteCours : public TNetXiZVType<TypeRelationParenteCours, TypeNetRelationParenteCours> {
    ZV_CLASSE(TNetRelationParenteCours, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationParenteCours& AArticleNet, TypeRelationParenteCours& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationParenteCours& AArticle, TypeNetRelationParenteCours& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

const TDeclarationNetXi& DeclarationNetCours();
const TDeclarationNetXi& DeclarationNetRegroupementCours();
const TDeclarationNetXi& DeclarationNetRelationCours();
const TDeclarationNetXi& DeclarationNetRelationParenteCours();
// For a file below 12.0.0: "MEMOCOURS" and the memo converter, registered before or after the courses.
void InstancierNetMemoCours(TNetBase* ABase);

} // namespace zv
