#pragma once
// The stored declarations of the subjects and of the pairs of incompatible subjects. A subject's
// limits are in places of the time grid: read while the base moves to another grid, they are
// scaled to the new places per hour.

#include "model/subjects/matieres.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

class TGestionConversionGrilleHoraire;

struct TypeNetMatiere {
    uint32_t Ident = 0;
    QString CodeMatiere;
    QString Identifiant;
    QString Libelle;
    QString NomComplet;
    TypeCouleurMatiere CouleurMatiere = 0;
    uint32_t CoeffCCCA = 0;
    int32_t MaxHeuresJour = 0;
    int32_t MaxHeuresHebdo = 0;
    bool EstPublie = false;
    bool NonImprimable = false;
    uint32_t IdentProprietaire = 0;
};
ZV_ARTICLE(TypeNetMatiere, ZV_CHAMP(Ident), ZV_CHAMP(CodeMatiere), ZV_CHAMP(Identifiant), ZV_CHAMP(Libelle),
           ZV_CHAMP(NomComplet), ZV_CHAMP(CouleurMatiere), ZV_CHAMP(CoeffCCCA), ZV_CHAMP(MaxHeuresJour),
           ZV_CHAMP(MaxHeuresHebdo), ZV_CHAMP(EstPublie), ZV_CHAMP(NonImprimable), ZV_CHAMP(IdentProprietaire))

struct TypeNetRelationMatieres {
    uint32_t Ident = 0;
    uint32_t IdentMatiere1 = 0;
    uint32_t IdentMatiere2 = 0;
};
ZV_ARTICLE(TypeNetRelationMatieres, ZV_CHAMP(Ident), ZV_CHAMP(IdentMatiere1), ZV_CHAMP(IdentMatiere2))

// The limits of a subject on the new grid of AConversion: scaled by the new places per hour over
// the old, then cut to a day and to a week of the new grid. Unchanged without conversion.
void ConvertirLimitesMatiere(const TGestionConversionGrilleHoraire* AConversion, TypeMatiere& AMatiere);

class TNetMatiere : public TNetXiZVType<TypeMatiere, TypeNetMatiere> {
    ZV_CLASSE(TNetMatiere, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetMatiere& AArticleNet, TypeMatiere& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeMatiere& AArticle, TypeNetMatiere& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationMatieres : public TNetXiZVType<TypeRelationMatieres, TypeNetRelationMatieres> {
    ZV_CLASSE(TNetRelationMatieres, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationMatieres& AArticleNet, TypeRelationMatieres& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationMatieres& AArticle, TypeNetRelationMatieres& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

const TDeclarationNetXi& DeclarationNetMatiere();
const TDeclarationNetXi& DeclarationNetRelationMatieres();

} // namespace zv
