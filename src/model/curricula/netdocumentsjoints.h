#pragma once
// The stored declarations of the documents teachers attach, their links to programme items, and the
// curricula of resources. A curriculum of a file below 11.0.0 names its period by calendar and rank
// in that calendar (rank 0: none); the period is found again on reading.

#include "model/curricula/cursus.h"
#include "model/curricula/programmes.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetDocumentJoint {
    uint32_t Ident = 0;
    uint32_t IdentProfesseur = 0;
    uint32_t IdentFichierExterne = 0;
    QString PathOriginalSurClient;
};
ZV_ARTICLE(TypeNetDocumentJoint, ZV_CHAMP(Ident), ZV_CHAMP(IdentProfesseur), ZV_CHAMP(IdentFichierExterne),
           ZV_CHAMP(PathOriginalSurClient))

struct TypeNetRelationDocumentJoint {
    uint32_t Ident = 0;
    uint32_t IdentProgrammeContenu = 0;
    uint32_t IdentDocumentJoint = 0;
};
ZV_ARTICLE(TypeNetRelationDocumentJoint, ZV_CHAMP(Ident), ZV_CHAMP(IdentProgrammeContenu),
           ZV_CHAMP(IdentDocumentJoint))

struct TypeNetRessourceCursus {
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentCursus = 0;
    uint32_t IdentPeriodeCalendrier = 0;
};
ZV_ARTICLE(TypeNetRessourceCursus, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource), ZV_CHAMP(IdentCursus),
           ZV_CHAMP(IdentPeriodeCalendrier))

struct TypeNetRessourceCursusAvant11_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentCursus = 0;
    uint32_t IdentCalendrier = 0;
    uint32_t PeriodeCalendrier = 0; // the period's rank in the calendar; 0: none
};
ZV_ARTICLE(TypeNetRessourceCursusAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource), ZV_CHAMP(IdentCursus),
           ZV_CHAMP(IdentCalendrier), ZV_CHAMP(PeriodeCalendrier))

class TNetDocumentJoint : public TNetXiZVType<TypeDocumentJoint, TypeNetDocumentJoint> {
    ZV_CLASSE(TNetDocumentJoint, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetDocumentJoint& AArticleNet, TypeDocumentJoint& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeDocumentJoint& AArticle, TypeNetDocumentJoint& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationDocumentJoint : public TNetXiZVType<TypeRelationDocumentJoint, TypeNetRelationDocumentJoint> {
    ZV_CLASSE(TNetRelationDocumentJoint, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationDocumentJoint& AArticleNet, TypeRelationDocumentJoint& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationDocumentJoint& AArticle, TypeNetRelationDocumentJoint& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetRessourceCursus : public TNetXiZVType<TypeRessourceCursus, TypeNetRessourceCursus> {
    ZV_CLASSE(TNetRessourceCursus, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRessourceCursus& AArticleNet, TypeRessourceCursus& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRessourceCursus& AArticle, TypeNetRessourceCursus& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRessourceCursusAvant11_0_0
    : public TNetXiZVTypeAncien<TypeRessourceCursus, TypeNetRessourceCursusAvant11_0_0> {
    ZV_CLASSE(TNetRessourceCursusAvant11_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetRessourceCursusAvant11_0_0& AArticleNet, TypeRessourceCursus& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

// The registrations, in the order the base declares them.
const TDeclarationNetXi& DeclarationNetDocumentJoint();
const TDeclarationNetXi& DeclarationNetRelationDocumentJoint();
const TDeclarationNetXi& DeclarationNetRessourceCursus();

} // namespace zv
