#pragma once
// The stored sent letters and SMS. The recipient and the target are stored by identifier in the
// table of their kind (the database's association of TypeGenreIndividu); a kind without a table
// leaves the number 0 without error.

#include "model/messages/messagesenvoyes.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetLettreEnvoyeeCP {
    uint32_t Ident = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    uint32_t IdentDestinataire = 0;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible = 0;
    int32_t _Categorie = 0;
    TDateTime DateEnvoi;
    uint32_t IdentFichierExterne = 0;
    QString LibelleLettreType;
    uint32_t IdentLettreType = 0;
    TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::PMV_NONASSIGNE;
    uint32_t IdentEntete = 0;
    TypeMediaLettreEnvoyee Media;
};
ZV_ARTICLE(TypeNetLettreEnvoyeeCP, ZV_CHAMP(Ident), ZV_CHAMP(_GenreDestinataire), ZV_CHAMP(NomDestinataire),
           ZV_CHAMP(IdentDestinataire), ZV_CHAMP(_GenreCible), ZV_CHAMP(NomCible), ZV_CHAMP(NomClasseCible),
           ZV_CHAMP(IdentCible), ZV_CHAMP(_Categorie), ZV_CHAMP(DateEnvoi), ZV_CHAMP(IdentFichierExterne),
           ZV_CHAMP(LibelleLettreType), ZV_CHAMP(IdentLettreType), ZV_CHAMP(ProduitEnvoyeur), ZV_CHAMP(IdentEntete),
           ZV_CHAMP(Media))

// No letterhead, no medium.
struct TypeNetLettreEnvoyeeAvant10_0_0 {
    uint32_t Ident = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    uint32_t IdentDestinataire = 0;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible = 0;
    int32_t _Categorie = 0;
    TDateTime DateEnvoi;
    uint32_t IdentFichierExterne = 0;
    QString LibelleLettreType;
    uint32_t IdentLettreType = 0;
    TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::PMV_NONASSIGNE;
};
ZV_ARTICLE(TypeNetLettreEnvoyeeAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(_GenreDestinataire), ZV_CHAMP(NomDestinataire),
           ZV_CHAMP(IdentDestinataire), ZV_CHAMP(_GenreCible), ZV_CHAMP(NomCible), ZV_CHAMP(NomClasseCible),
           ZV_CHAMP(IdentCible), ZV_CHAMP(_Categorie), ZV_CHAMP(DateEnvoi), ZV_CHAMP(IdentFichierExterne),
           ZV_CHAMP(LibelleLettreType), ZV_CHAMP(IdentLettreType), ZV_CHAMP(ProduitEnvoyeur))

struct TypeNetSMSEnvoyeCP {
    uint32_t Ident = 0;
    QString TQSMID;
    TDateTime DateEnvoi;
    int32_t _GenreCible = 0;
    QString NomCible;
    QString NomClasseCible;
    uint32_t IdentCible = 0;
    int32_t _GenreDestinataire = 0;
    QString NomDestinataire;
    QString TelDestinataire;
    uint32_t IdentDestinataire = 0;
    QString LibelleSMSType;
    uint32_t IdentSMSType = 0;
    QString Texte;
    int32_t CodeStatut = 0;
    QString Erreur;
    double Cout = 0;
    TypeProduitMessage ProduitEnvoyeur = TypeProduitMessage::PMV_NONASSIGNE;
    bool EstExtrait = false;
};
ZV_ARTICLE(TypeNetSMSEnvoyeCP, ZV_CHAMP(Ident), ZV_CHAMP(TQSMID), ZV_CHAMP(DateEnvoi), ZV_CHAMP(_GenreCible),
           ZV_CHAMP(NomCible), ZV_CHAMP(NomClasseCible), ZV_CHAMP(IdentCible), ZV_CHAMP(_GenreDestinataire),
           ZV_CHAMP(NomDestinataire), ZV_CHAMP(TelDestinataire), ZV_CHAMP(IdentDestinataire), ZV_CHAMP(LibelleSMSType),
           ZV_CHAMP(IdentSMSType), ZV_CHAMP(Texte), ZV_CHAMP(CodeStatut), ZV_CHAMP(Erreur), ZV_CHAMP(Cout),
           ZV_CHAMP(ProduitEnvoyeur), ZV_CHAMP(EstExtrait))

// The table of the kind of person AGenre in the database's association; none for another value.
TXiClientServeur_* TableDuGenreIndividu(TBaseXi* ABaseXi, int32_t AGenre);

class TNetLettreEnvoyee : public TNetXiZVType<TypeLettreEnvoyeeCP, TypeNetLettreEnvoyeeCP> {
    ZV_CLASSE(TNetLettreEnvoyee, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetLettreEnvoyeeCP& AArticleNet, TypeLettreEnvoyeeCP& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeLettreEnvoyeeCP& AArticle, TypeNetLettreEnvoyeeCP& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// Only teachers, students and parents are translated, as required references; no letterhead, the
// medium a paper letter.
class TNetLettreEnvoyeeAvant10_0_0
    : public TNetXiZVTypeAncien<TypeLettreEnvoyeeCP, TypeNetLettreEnvoyeeAvant10_0_0> {
    ZV_CLASSE(TNetLettreEnvoyeeAvant10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetLettreEnvoyeeAvant10_0_0& AArticleNet, TypeLettreEnvoyeeCP& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetSMSEnvoye : public TNetXiZVType<TypeSMSEnvoyeCP, TypeNetSMSEnvoyeCP> {
    ZV_CLASSE(TNetSMSEnvoye, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetSMSEnvoyeCP& AArticleNet, TypeSMSEnvoyeCP& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

const TDeclarationNetXi& DeclarationNetLettreEnvoyee();
const TDeclarationNetXi& DeclarationNetSMSEnvoye();

} // namespace zv
