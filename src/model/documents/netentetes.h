#pragma once
// The stored letterheads: their record, the principal letterhead every base gets, and the logos of
// files before 11.0.0, Windows bitmaps turned into JPEG after reading.

#include "model/documents/entetes.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

class IConvertisseurPostLecture;
class TBaseXi;

struct TypeNetEnteteCP {
    uint32_t Ident = 0;
    TypeOrigineCreationEntete OrigineCreation = TypeOrigineCreationEntete::OCE_Utilisateur;
    QString Libelle;
    bool AfficherLeLogo = false;
    uint32_t TailleR = 0;
    uint32_t TailleB = 0;
    bool AfficherLeTexte = false;
    bool Proportions = false;
    bool AffichageADroite = false;
    bool AffichageCadre = false;
    TypeLogoTexte Texte;
    TypeLogoAutorisationTexte AutorisationTexte{};
    TypeLogoPolice Police;
    TypeLogoTaille Height{};
    TypeLogoStyle Style{};
    TypeLogoCouleur Couleur{};
    TypeAlignementTexte AlignementTexte = TypeAlignementTexte::at_Gauche;
    std::vector<uint8_t> Logo;
};
ZV_ARTICLE(TypeNetEnteteCP, ZV_CHAMP(Ident), ZV_CHAMP(OrigineCreation), ZV_CHAMP(Libelle), ZV_CHAMP(AfficherLeLogo),
           ZV_CHAMP(TailleR), ZV_CHAMP(TailleB), ZV_CHAMP(AfficherLeTexte), ZV_CHAMP(Proportions),
           ZV_CHAMP(AffichageADroite), ZV_CHAMP(AffichageCadre), ZV_CHAMP(Texte), ZV_CHAMP(AutorisationTexte),
           ZV_CHAMP(Police), ZV_CHAMP(Height), ZV_CHAMP(Style), ZV_CHAMP(Couleur), ZV_CHAMP(AlignementTexte),
           ZV_CHAMP(Logo))

// Every field but the identifier, from one letterhead record to the other.
void CopierEntete(const TypeNetEnteteCP& ASource, TypeEnteteCP& ADestination);
void CopierEntete(const TypeEnteteCP& ASource, TypeNetEnteteCP& ADestination);

class TNetEntete : public TNetXiZVType<TypeEnteteCP, TypeNetEnteteCP> {
    ZV_CLASSE(TNetEntete, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    // The font column of line 1 only; neither the second font nor the logo is exported.
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetEnteteCP& AArticleNet, TypeEnteteCP& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeEnteteCP& AArticle, TypeNetEnteteCP& AArticleNet, uint32_t, Ref<IErreur>&) override;
};

const TDeclarationNetXi& DeclarationNetEntete();

// Registers the letterheads on ABase; for a file below 11.0.0 read with converters, also the
// conversion of the bitmap logos, under "ConversionEnteteAvant11_0_0".
TNetXi* InstancierNetEntete(TNetBase* ABase);

// After the read: each letterhead whose logo is not empty gets it as a JPEG of quality 90, written
// back through the letterhead service of ABaseXi's proxies (the table itself on a base without it).
// A logo that is no bitmap is left as it is.
Ref<IConvertisseurPostLecture> CreerConvertisseurEnteteAvant11(TXiEntete* AXi, TBaseXi* ABaseXi);

} // namespace zv
