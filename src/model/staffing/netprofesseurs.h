#pragma once
// The stored declarations of the teachers' weekly quotas, of their hourly costs per promotion and
// of the diplomas they teach in. Files before 11.0.0 kept the quotas in hundredths of an hour.

#include "model/staffing/quotitesprofesseur.h"
#include "model/staffing/relationsprofesseur.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

#include <array>

namespace zv {

// Weeks 1 to 52 in that order.
using TypeValeursHebdomadaires = std::array<int32_t, 52>;

struct TypeNetQuotitesProfesseur {
    uint32_t Ident = 0;
    uint32_t IdentProfesseur = 0;
    TypeValeursHebdomadaires Quotites{};
};
ZV_ARTICLE(TypeNetQuotitesProfesseur, ZV_CHAMP(Ident), ZV_CHAMP(IdentProfesseur), ZV_CHAMP(Quotites))

struct TypeNetRelationCoutProfesseur {
    uint32_t Ident = 0;
    uint32_t IdentProfesseur = 0;
    uint32_t IdentPromotion = 0;
    uint32_t IdentCout = 0;
};
ZV_ARTICLE(TypeNetRelationCoutProfesseur, ZV_CHAMP(Ident), ZV_CHAMP(IdentProfesseur), ZV_CHAMP(IdentPromotion),
           ZV_CHAMP(IdentCout))

struct TypeNetRelationProfesseurDiplome {
    uint32_t Ident = 0;
    uint32_t IdentNumeroProfesseur = 0;
    uint32_t IdentNumeroDiplome = 0;
};
ZV_ARTICLE(TypeNetRelationProfesseurDiplome, ZV_CHAMP(Ident), ZV_CHAMP(IdentNumeroProfesseur),
           ZV_CHAMP(IdentNumeroDiplome))

// A stored quota row into the record of AXi, each weekly value through AConvertir.
void LireQuotitesProfesseur(TXiQuotitesProfesseur* AXi, const TypeNetQuotitesProfesseur& AArticleNet,
                            TypeQuotitesProfesseur& AArticle, Ref<IErreur>& AErreur, int32_t (*AConvertir)(int32_t));

// Both layouts of the quotas: the same row, in minutes or in hundredths of an hour.
template <class TBase> class TNetQuotitesProfesseur_Base : public TBase {
public:
    using TBase::TBase;

protected:
    void LireQuotites(const TypeNetQuotitesProfesseur& AArticleNet, TypeQuotitesProfesseur& AArticle,
                      Ref<IErreur>& AErreur, int32_t (*AConvertir)(int32_t)) {
        LireQuotitesProfesseur(static_cast<TXiQuotitesProfesseur*>(this->Table()), AArticleNet, AArticle, AErreur,
                               AConvertir);
    }
};

class TNetQuotitesProfesseur
    : public TNetQuotitesProfesseur_Base<TNetXiZVType<TypeQuotitesProfesseur, TypeNetQuotitesProfesseur>> {
    ZV_CLASSE(TNetQuotitesProfesseur, TNetXiZV)
public:
    using TNetQuotitesProfesseur_Base::TNetQuotitesProfesseur_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetQuotitesProfesseur& AArticleNet, TypeQuotitesProfesseur& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeQuotitesProfesseur& AArticle, TypeNetQuotitesProfesseur& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// Hundredths of an hour become minutes.
class TNetQuotitesProfesseurAvant11_0_0
    : public TNetQuotitesProfesseur_Base<TNetXiZVTypeAncien<TypeQuotitesProfesseur, TypeNetQuotitesProfesseur>> {
    ZV_CLASSE(TNetQuotitesProfesseurAvant11_0_0, TNetXiZV)
public:
    using TNetQuotitesProfesseur_Base::TNetQuotitesProfesseur_Base;

protected:
    void NetVersArticle(const TypeNetQuotitesProfesseur& AArticleNet, TypeQuotitesProfesseur& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationCoutProfesseur : public TNetXiZVType<TypeRelationCoutProfesseur, TypeNetRelationCoutProfesseur> {
    ZV_CLASSE(TNetRelationCoutProfesseur, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationCoutProfesseur& AArticleNet, TypeRelationCoutProfesseur& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationCoutProfesseur& AArticle, TypeNetRelationCoutProfesseur& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetRelationProfesseurDiplome
    : public TNetXiZVType<TypeRelationProfesseurDiplome, TypeNetRelationProfesseurDiplome> {
    ZV_CLASSE(TNetRelationProfesseurDiplome, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationProfesseurDiplome& AArticleNet, TypeRelationProfesseurDiplome& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationProfesseurDiplome& AArticle, TypeNetRelationProfesseurDiplome& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

// After the resources and the hourly costs.
const TDeclarationNetXi& DeclarationNetQuotitesProfesseur();
const TDeclarationNetXi& DeclarationNetRelationCoutProfesseur();
const TDeclarationNetXi& DeclarationNetRelationProfesseurDiplome();

} // namespace zv
