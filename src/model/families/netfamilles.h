#pragma once
// The stored declarations of the families and of the filings of elements in them. Below 11.0.0 a
// family's kinds were one byte, the eight first kinds only.

#include "model/families/familles.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

using TypeGenresFamillesAvant11_0_0 = TEnsemble<TypeGenreFamilles::GF_Matieres, TypeGenreFamilles::GF_Cours>;

struct TypeNetFamille {
    uint32_t Ident = 0;
    TypeGenresFamilles Genres;
    QString Nom;
    bool EstPublie = false;
    uint32_t IdentProprio = 0;
};
ZV_ARTICLE(TypeNetFamille, ZV_CHAMP(Ident), ZV_CHAMP(Genres), ZV_CHAMP(Nom), ZV_CHAMP(EstPublie),
           ZV_CHAMP(IdentProprio))

struct TypeNetFamilleAvant11_0_0 {
    uint32_t Ident = 0;
    TypeGenresFamillesAvant11_0_0 Genres;
    QString Nom;
    bool EstPublie = false;
    uint32_t IdentProprio = 0;
};
ZV_ARTICLE(TypeNetFamilleAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Genres), ZV_CHAMP(Nom), ZV_CHAMP(EstPublie),
           ZV_CHAMP(IdentProprio))

struct TypeNetRelationFamille {
    uint32_t Ident = 0;
    uint32_t IdentElement = 0;
    TypeGenreFamilles GenreFamille = TypeGenreFamilles::GF_Matieres;
    uint32_t IdentFamille = 0;
    uint32_t IdentSousFamille = 0;
};
ZV_ARTICLE(TypeNetRelationFamille, ZV_CHAMP(Ident), ZV_CHAMP(IdentElement), ZV_CHAMP(GenreFamille),
           ZV_CHAMP(IdentFamille), ZV_CHAMP(IdentSousFamille))

// Both layouts of a family: the kinds read as the members of the same name.
template <class TNet, class TBase>
class TNetFamille_Base : public TBase {
public:
    using TBase::TBase;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeFamille& AArticle, bool, Ref<IErreur>&) override {
        auto* xi = static_cast<TXiFamille*>(this->Table());
        AArticle.Ident = AArticleNet.Ident;
        AArticle.Genres = TypeGenresFamilles();
        for (int genre = 0; genre < cNombreGenresFamilles; ++genre)
            if (AArticleNet.Genres.Contient(TypeGenreFamilles(genre)))
                AArticle.Genres.Inclure(TypeGenreFamilles(genre));
        AArticle.Nom = AArticleNet.Nom;
        AArticle.EstPublie = AArticleNet.EstPublie;
        // A family whose owner has gone is kept, owned by nobody.
        Ref<IErreur> sansErreur;
        AArticle.Proprietaire = IdentVersNumero(xi->XiCopies(), AArticleNet.IdentProprio, false, xi, sansErreur, true);
    }
};

class TNetFamille : public TNetFamille_Base<TypeNetFamille, TNetXiZVType<TypeFamille, TypeNetFamille>> {
    ZV_CLASSE(TNetFamille, TNetXiZV)
public:
    using TNetFamille_Base::TNetFamille_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void ArticleVersNet(const TypeFamille& AArticle, TypeNetFamille& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetFamilleAvant11_0_0
    : public TNetFamille_Base<TypeNetFamilleAvant11_0_0, TNetXiZVTypeAncien<TypeFamille, TypeNetFamilleAvant11_0_0>> {
    ZV_CLASSE(TNetFamilleAvant11_0_0, TNetXiZV)
public:
    using TNetFamille_Base::TNetFamille_Base;
};

class TNetRelationFamille : public TNetXiZVType<TypeRelationFamille, TypeNetRelationFamille> {
    ZV_CLASSE(TNetRelationFamille, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationFamille& AArticleNet, TypeRelationFamille& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationFamille& AArticle, TypeNetRelationFamille& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// The registrations, in the order the base declares them.
const TDeclarationNetXi& DeclarationNetFamille();
const TDeclarationNetXi& DeclarationNetRelationFamille();

} // namespace zv
