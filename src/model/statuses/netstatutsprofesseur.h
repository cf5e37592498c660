#pragma once
// The stored declarations of the teacher statuses and of the hourly costs. Below 11.0.0 a status
// held its durations in hundredths of an hour and its name in a short string.

#include "foundation/types/chainecourte.h"
#include "model/statuses/statutsprofesseur.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetStatutProfesseur {
    uint32_t Ident = 0;
    QString Nom;
    int32_t Quotite = 0;
    int32_t T1 = 0;
    int32_t T2Forfait = 0;
    int32_t T3 = 0;
    bool Defaut = false;
    int32_t QuotiteHebdomadaire = 0;
    int32_t MaxT1ParSemaine = 0;
    int32_t MaxT1ParCycle = 0;
    TypeDomaine DomaineApplication;
};
ZV_ARTICLE(TypeNetStatutProfesseur, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Quotite), ZV_CHAMP(T1),
           ZV_CHAMP(T2Forfait), ZV_CHAMP(T3), ZV_CHAMP(Defaut), ZV_CHAMP(QuotiteHebdomadaire),
           ZV_CHAMP(MaxT1ParSemaine), ZV_CHAMP(MaxT1ParCycle), ZV_CHAMP(DomaineApplication))

struct TypeNetStatutProfesseurAvant11_0_0 {
    uint32_t Ident = 0;
    TypeChaineCourte30 Nom;
    int32_t Quotite = 0;
    int32_t T1 = 0;
    int32_t T2Forfait = 0;
    int32_t T3 = 0;
    bool Defaut = false;
    int32_t QuotiteHebdomadaire = 0;
    int32_t MaxT1ParSemaine = 0;
    int32_t MaxT1ParCycle = 0;
    TypeDomaine DomaineApplication;
};
ZV_ARTICLE(TypeNetStatutProfesseurAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(Quotite), ZV_CHAMP(T1),
           ZV_CHAMP(T2Forfait), ZV_CHAMP(T3), ZV_CHAMP(Defaut), ZV_CHAMP(QuotiteHebdomadaire),
           ZV_CHAMP(MaxT1ParSemaine), ZV_CHAMP(MaxT1ParCycle), ZV_CHAMP(DomaineApplication))

struct TypeNetCoutHoraire {
    uint32_t Ident = 0;
    double Valeur = 0;
};
ZV_ARTICLE(TypeNetCoutHoraire, ZV_CHAMP(Ident), ZV_CHAMP(Valeur))

class TNetStatutProfesseur : public TNetXiZVType<TypeStatutProfesseur, TypeNetStatutProfesseur> {
    ZV_CLASSE(TNetStatutProfesseur, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetStatutProfesseur& AArticleNet, TypeStatutProfesseur& AArticle, bool,
                        Ref<IErreur>&) override;
    void ArticleVersNet(const TypeStatutProfesseur& AArticle, TypeNetStatutProfesseur& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

// Durations become minutes; an empty domain becomes weeks 1 to 41; a stored name length above 30
// raises.
class TNetStatutProfesseurAvant11_0_0
    : public TNetXiZVTypeAncien<TypeStatutProfesseur, TypeNetStatutProfesseurAvant11_0_0> {
    ZV_CLASSE(TNetStatutProfesseurAvant11_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetStatutProfesseurAvant11_0_0& AArticleNet, TypeStatutProfesseur& AArticle, bool,
                        Ref<IErreur>&) override;
};

class TNetCoutHoraire : public TNetXiZVType<TypeCoutHoraire, TypeNetCoutHoraire> {
    ZV_CLASSE(TNetCoutHoraire, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetCoutHoraire& AArticleNet, TypeCoutHoraire& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeCoutHoraire& AArticle, TypeNetCoutHoraire& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

const TDeclarationNetXi& DeclarationNetStatutProfesseur();
const TDeclarationNetXi& DeclarationNetCoutHoraire();

} // namespace zv
