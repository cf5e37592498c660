#pragma once
// The stored oral exams and their students, in files since 12.0.0.0. The letter template is the
// third field of a row and the last of the record.

#include "model/orals/oraux.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetOral {
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    uint32_t IdentLettreType = 0;
    int32_t DureeOralParEleve = 0;
    TypeRepartitionOral Repartition = TypeRepartitionOral::ro_alphabetique;
    bool EstPublie = false;
};
ZV_ARTICLE(TypeNetOral, ZV_CHAMP(Ident), ZV_CHAMP(IdentCours), ZV_CHAMP(IdentLettreType), ZV_CHAMP(DureeOralParEleve),
           ZV_CHAMP(Repartition), ZV_CHAMP(EstPublie))

struct TypeNetRelationOralEleve {
    uint32_t Ident = 0;
    uint32_t IdentOral = 0;
    uint32_t IdentEleve = 0;
    int32_t NumeroOrdreOral = 0;
};
ZV_ARTICLE(TypeNetRelationOralEleve, ZV_CHAMP(Ident), ZV_CHAMP(IdentOral), ZV_CHAMP(IdentEleve),
           ZV_CHAMP(NumeroOrdreOral))

class TNetOral : public TNetXiZVType<TypeOral, TypeNetOral> {
    ZV_CLASSE(TNetOral, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetOral& AArticleNet, TypeOral& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeOral& AArticle, TypeNetOral& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetRelationOralEleve : public TNetXiZVType<TypeRelationOralEleve, TypeNetRelationOralEleve> {
    ZV_CLASSE(TNetRelationOralEleve, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetRelationOralEleve& AArticleNet, TypeRelationOralEleve& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationOralEleve& AArticle, TypeNetRelationOralEleve& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

const TDeclarationNetXi& DeclarationNetOral();
const TDeclarationNetXi& DeclarationNetRelationOralEleve();

} // namespace zv
