#pragma once
// The stored information panels, the items they show and their resources, in files since 11.0.0.0.

#include "model/panels/panneaux.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetPanneauLumineux {
    uint32_t Ident = 0;
    QString Nom;
    int32_t NombreHeureAffiche = 0;
    int32_t IntervalleDefilement = 0;
    TypeEnsembleNatureCours NaturedesCours;
    uint32_t IdentProprietaire = 0;
    QString NomEtablissement;
    QString NomPage;
    TypeTheme Theme = TypeTheme::Personnalise;
    TypeJeuxCouleurPolice JeuxPolice = TypeJeuxCouleurPolice::jcp_TexteFonceFondClair;
    int32_t CoefPolice = 0;
    bool MemoAffiche = false;
    bool EstPublie = false;
};
ZV_ARTICLE(TypeNetPanneauLumineux, ZV_CHAMP(Ident), ZV_CHAMP(Nom), ZV_CHAMP(NombreHeureAffiche),
           ZV_CHAMP(IntervalleDefilement), ZV_CHAMP(NaturedesCours), ZV_CHAMP(IdentProprietaire),
           ZV_CHAMP(NomEtablissement), ZV_CHAMP(NomPage), ZV_CHAMP(Theme), ZV_CHAMP(JeuxPolice), ZV_CHAMP(CoefPolice),
           ZV_CHAMP(MemoAffiche), ZV_CHAMP(EstPublie))

struct TypeNetInfoAfficheePanneauLumineux {
    uint32_t Ident = 0;
    uint32_t IdentPanneauLumineux = 0;
    TypeGenreAffichePanneau GenreAffiche = TypeGenreAffichePanneau::gap_Salle;
    int32_t OrdreNiveau1 = 0;
    int32_t OrdreNiveau2 = 0;
    bool Visible = false;
};
ZV_ARTICLE(TypeNetInfoAfficheePanneauLumineux, ZV_CHAMP(Ident), ZV_CHAMP(IdentPanneauLumineux),
           ZV_CHAMP(GenreAffiche), ZV_CHAMP(OrdreNiveau1), ZV_CHAMP(OrdreNiveau2), ZV_CHAMP(Visible))

struct TypeNetRelationPanneauLumineuxRessource {
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentPanneauLumineux = 0;
};
ZV_ARTICLE(TypeNetRelationPanneauLumineuxRessource, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource),
           ZV_CHAMP(IdentPanneauLumineux))

class TNetPanneauLumineux : public TNetXiZVType<TypePanneauLumineux, TypeNetPanneauLumineux> {
    ZV_CLASSE(TNetPanneauLumineux, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetPanneauLumineux& AArticleNet, TypePanneauLumineux& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypePanneauLumineux& AArticle, TypeNetPanneauLumineux& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetInfoAfficheePanneauLumineux
    : public TNetXiZVType<TypeInfoAfficheePanneauLumineux, TypeNetInfoAfficheePanneauLumineux> {
    ZV_CLASSE(TNetInfoAfficheePanneauLumineux, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetInfoAfficheePanneauLumineux& AArticleNet, TypeInfoAfficheePanneauLumineux& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeInfoAfficheePanneauLumineux& AArticle, TypeNetInfoAfficheePanneauLumineux& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetPanneauLumineuxRessource
    : public TNetXiZVType<TypeRelationPanneauLumineuxRessource, TypeNetRelationPanneauLumineuxRessource> {
    ZV_CLASSE(TNetPanneauLumineuxRessource, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetRelationPanneauLumineuxRessource& AArticleNet,
                        TypeRelationPanneauLumineuxRessource& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationPanneauLumineuxRessource& AArticle,
                        TypeNetRelationPanneauLumineuxRessource& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

const TDeclarationNetXi& DeclarationNetPanneauLumineux();
const TDeclarationNetXi& DeclarationNetInfoAfficheePanneauLumineux();
const TDeclarationNetXi& DeclarationNetPanneauLumineuxRessource();

} // namespace zv
