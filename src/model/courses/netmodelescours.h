#pragma once
// The stored declarations of the protections of courses, course models and resources, of the
// course models (today's layout and those of files before 12, 11 and 10) and of their filing in
// sub-families.

#include "model/courses/modelescours.h"
#include "model/courses/protectionscours.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

#include <vector>

namespace zv {

// 5 bytes: the kind, then the identifier of the group copy or user copy.
struct TypeNetAdministre {
    TypeGenreAdministre Genre = TypeGenreAdministre::Grp;
    uint32_t IdentAdministre = 0;
};
ZV_ARTICLE(TypeNetAdministre, ZV_CHAMP(Genre), ZV_CHAMP(IdentAdministre))

struct TypeNetProtectionCours {
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    TypeNetAdministre NetAdministre;
};
ZV_ARTICLE(TypeNetProtectionCours, ZV_CHAMP(Ident), ZV_CHAMP(IdentCours), ZV_CHAMP(NetAdministre))

struct TypeNetProtectionModeleCours {
    uint32_t Ident = 0;
    uint32_t IdentModeleCours = 0;
    TypeNetAdministre NetAdministre;
};
ZV_ARTICLE(TypeNetProtectionModeleCours, ZV_CHAMP(Ident), ZV_CHAMP(IdentModeleCours), ZV_CHAMP(NetAdministre))

struct TypeNetProtectionRessource {
    uint32_t Ident = 0;
    TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
    uint32_t IdentRessource = 0;
    TypeNetAdministre NetAdministre;
};
ZV_ARTICLE(TypeNetProtectionRessource, ZV_CHAMP(Ident), ZV_CHAMP(GenreRessource), ZV_CHAMP(IdentRessource),
           ZV_CHAMP(NetAdministre))

struct TypeNetModeleCours {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t IdentProprietaireModele = 0;
    bool CoursMobile = false;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    int32_t Duree = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentPonderationAvantApport = 0;
    uint32_t IdentPonderationApresApport = 0;
    uint32_t IdentSite = 0;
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
ZV_ARTICLE(TypeNetModeleCours, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(IdentProprietaireModele),
           ZV_CHAMP(CoursMobile), ZV_CHAMP(Fractionnement), ZV_CHAMP(Duree), ZV_CHAMP(IdentTypologie),
           ZV_CHAMP(IdentPonderationAvantApport), ZV_CHAMP(IdentPonderationApresApport), ZV_CHAMP(IdentSite),
           ZV_CHAMP(Effectif), ZV_CHAMP(Memo), ZV_CHAMP(ProtectionCours), ZV_CHAMP(AccesLimiteUtilProfil),
           ZV_CHAMP(RespectDesPauses), ZV_CHAMP(PresenceObligatoire), ZV_CHAMP(StatutExportationTirosco),
           ZV_CHAMP(IndispoParDefaut), ZV_CHAMP(VoeuParDefaut))

// A sorted set of integers as files before 11 hold it: its count, then its storage, whose length
// may exceed the count.
struct TypeNetEnsembleInteger {
    int32_t FCount = 0;
    std::vector<int32_t> FItems;
};
ZV_ARTICLE(TypeNetEnsembleInteger, ZV_CHAMP(FCount), ZV_CHAMP(FItems))

// Files from 10 to 12 (TTableau: arrays) and from 10 to 11 (sets): one weighting, no duration.
template <class TTableau>
struct TypeNetModeleCoursSansDuree {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t IdentProprietaireModele = 0;
    bool CoursMobile = false;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    uint32_t IdentTypologie = 0;
    uint32_t IdentPonderation = 0;
    uint32_t IdentSite = 0;
    uint32_t Effectif = 0;
    QString Memo;
    TypeProtectionAcces ProtectionCours = TypeProtectionAcces::AccesLibre;
    bool AccesLimiteUtilProfil = false;
    bool RespectDesPauses = false;
    bool PresenceObligatoire = false;
    TypeStatusExportationTirosco StatutExportationTirosco = TypeStatusExportationTirosco::STQ_ExporterNotation;
    TTableau IndispoParDefaut;
    TTableau VoeuParDefaut;
};
using TypeNetModeleCoursAvant12_0_0 = TypeNetModeleCoursSansDuree<std::vector<int32_t>>;
using TypeNetModeleCoursAvant11_0_0 = TypeNetModeleCoursSansDuree<TypeNetEnsembleInteger>;
#define ZV_CHAMPS_MODELE_SANS_DUREE                                                                                   \
    ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(IdentProprietaireModele), ZV_CHAMP(CoursMobile),                         \
        ZV_CHAMP(Fractionnement), ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentPonderation), ZV_CHAMP(IdentSite),          \
        ZV_CHAMP(Effectif), ZV_CHAMP(Memo), ZV_CHAMP(ProtectionCours), ZV_CHAMP(AccesLimiteUtilProfil),               \
        ZV_CHAMP(RespectDesPauses), ZV_CHAMP(PresenceObligatoire), ZV_CHAMP(StatutExportationTirosco),                \
        ZV_CHAMP(IndispoParDefaut), ZV_CHAMP(VoeuParDefaut)
ZV_ARTICLE(TypeNetModeleCoursAvant12_0_0, ZV_CHAMPS_MODELE_SANS_DUREE)
ZV_ARTICLE(TypeNetModeleCoursAvant11_0_0, ZV_CHAMPS_MODELE_SANS_DUREE)
#undef ZV_CHAMPS_MODELE_SANS_DUREE

struct TypeNetModeleCoursAvant10_0_0 {
    uint32_t Ident = 0;
    QString Nom;
    uint32_t IdentProprietaireModele = 0;
    bool CoursMobile = false;
    TypeGenreFractionnement Fractionnement = TypeGenreFractionnement::NonFractionnable;
    uint32_t IdentTypologie = 0;
    uint32_t IdentPonderation = 0;
    uint32_t IdentSite = 0;
    uint32_t Effectif = 0;
    QString Memo;
    TypeProtectionAcces ProtectionCours = TypeProtectionAcces::AccesLibre;
    bool AccesLimiteUtilProfil = false;
};
ZV_ARTICLE(TypeNetModeleCoursAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(IdentProprietaireModele),
           ZV_CHAMP(CoursMobile), ZV_CHAMP(Fractionnement), ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentPonderation),
           ZV_CHAMP(IdentSite), ZV_CHAMP(Effectif), ZV_CHAMP(Memo), ZV_CHAMP(ProtectionCours),
           ZV_CHAMP(AccesLimiteUtilProfil))

struct TypeNetRelationModeleCoursFamille {
    uint32_t Ident = 0;
    uint32_t IdentModeleCours = 0;
    uint32_t IdentSousFamille = 0;
};
ZV_ARTICLE(TypeNetRelationModeleCoursFamille, ZV_CHAMP(Ident), ZV_CHAMP(IdentModeleCours), ZV_CHAMP(IdentSousFamille))

// The administré between its stored and in-memory forms: reading gives 0 without error for an
// unknown identifier; writing reports "Numero d'administré invalide !" for an unknown number. A
// kind other than Grp and User is reported "Valeur hors bornes TypeGenreAdministre (%d)".
TypeAdministre LireAdministre(const TNetXi& ATable, const TypeNetAdministre& AAdministre, Ref<IErreur>& AErreur);
TypeNetAdministre EcrireAdministre(const TNetXi& ATable, const TypeAdministre& AAdministre, Ref<IErreur>& AErreur);

class TNetProtectionCours : public TNetXiZVType<TypeProtectionCours, TypeNetProtectionCours> {
    ZV_CLASSE(TNetProtectionCours, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetProtectionCours& AArticleNet, TypeProtectionCours& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeProtectionCours& AArticle, TypeNetProtectionCours& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetProtectionModeleCours : public TNetXiZVType<TypeProtectionModeleCours, TypeNetProtectionModeleCours> {
    ZV_CLASSE(TNetProtectionModeleCours, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetProtectionModeleCours& AArticleNet, TypeProtectionModeleCours& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeProtectionModeleCours& AArticle, TypeNetProtectionModeleCours& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetProtectionRessource : public TNetXiZVType<TypeProtectionRessource, TypeNetProtectionRessource> {
    ZV_CLASSE(TNetProtectionRessource, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetProtectionRessource& AArticleNet, TypeProtectionRessource& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeProtectionRessource& AArticle, TypeNetProtectionRessource& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

template <class TNet>
class TNetModeleCours_Base : public TNetXiZVType<TypeModeleCours, TNet> {
public:
    using TNetXiZVType<TypeModeleCours, TNet>::TNetXiZVType;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeModeleCours& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeModeleCours& AArticle, TNet& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetModeleCours : public TNetModeleCours_Base<TypeNetModeleCours> {
    ZV_CLASSE(TNetModeleCours, TNetXiZV)
public:
    using TNetModeleCours_Base::TNetModeleCours_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
};

class TNetModeleCoursAvant12_0_0 : public TNetModeleCours_Base<TypeNetModeleCoursAvant12_0_0> {
    ZV_CLASSE(TNetModeleCoursAvant12_0_0, TNetXiZV)
public:
    using TNetModeleCours_Base::TNetModeleCours_Base;
};

class TNetModeleCoursAvant11_0_0 : public TNetModeleCours_Base<TypeNetModeleCoursAvant11_0_0> {
    ZV_CLASSE(TNetModeleCoursAvant11_0_0, TNetXiZV)
public:
    using TNetModeleCours_Base::TNetModeleCours_Base;
};

class TNetModeleCoursAvant10_0_0 : public TNetModeleCours_Base<TypeNetModeleCoursAvant10_0_0> {
    ZV_CLASSE(TNetModeleCoursAvant10_0_0, TNetXiZV)
public:
    using TNetModeleCours_Base::TNetModeleCours_Base;
};

class TNetRelationModeleCoursFamille
    : public TNetXiZVType<TypeRelationModeleCoursFamille, TypeNetRelationModeleCoursFamille> {
    ZV_CLASSE(TNetRelationModeleCoursFamille, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationModeleCoursFamille& AArticleNet, TypeRelationModeleCoursFamille& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationModeleCoursFamille& AArticle, TypeNetRelationModeleCoursFamille& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

const TDeclarationNetXi& DeclarationNetProtectionCours();
const TDeclarationNetXi& DeclarationNetProtectionModeleCours();
const TDeclarationNetXi& DeclarationNetProtectionRessource();
const TDeclarationNetXi& DeclarationNetModeleCours();
const TDeclarationNetXi& DeclarationNetRelationModeleCoursFamille();

} // namespace zv
