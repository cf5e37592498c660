#pragma once
// The stored letter, SMS and e-mail templates, with the predefined templates every base holds:
// the letter templates made from the model documents of the base's folders, the SMS templates of
// the connection messages.

#include "model/messages/modelesmessages.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetLettreTypeCP {
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    QString Libelle;
    int32_t _Categorie = 0;
    uint32_t IdentLettreTypeSuivante = 0;
    uint32_t DelaiLettreTypeSuivante = 0;
    uint32_t IdentFichierExterne = 0;
    TDateTime DateCreation;
    int32_t _GenreDestinataire = 0;
    int32_t _GenreCible = 0;
    bool ProposeeParDefaut = false;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;
    bool FichierPresent = false;
    uint32_t IdentEntete = 0;
};
ZV_ARTICLE(TypeNetLettreTypeCP, ZV_CHAMP(Ident), ZV_CHAMP(_OrigineCreation), ZV_CHAMP(Libelle), ZV_CHAMP(_Categorie),
           ZV_CHAMP(IdentLettreTypeSuivante), ZV_CHAMP(DelaiLettreTypeSuivante), ZV_CHAMP(IdentFichierExterne),
           ZV_CHAMP(DateCreation), ZV_CHAMP(_GenreDestinataire), ZV_CHAMP(_GenreCible), ZV_CHAMP(ProposeeParDefaut),
           ZV_CHAMP(ProduitsUtilisateurs), ZV_CHAMP(_OptionsVisibilite), ZV_CHAMP(FichierPresent),
           ZV_CHAMP(IdentEntete))

// No letterhead; the options an Integer.
struct TypeNetLettreTypeAvant10_0_0 {
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    QString Libelle;
    int32_t _Categorie = 0;
    uint32_t IdentLettreTypeSuivante = 0;
    uint32_t DelaiLettreTypeSuivante = 0;
    uint32_t IdentFichierExterne = 0;
    TDateTime DateCreation;
    int32_t _GenreDestinataire = 0;
    int32_t _GenreCible = 0;
    bool ProposeeParDefaut = false;
    TypeProduitsMessage ProduitsUtilisateurs;
    int32_t _OptionsVisibilite = 0;
    bool FichierPresent = false;
};
ZV_ARTICLE(TypeNetLettreTypeAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(_OrigineCreation), ZV_CHAMP(Libelle),
           ZV_CHAMP(_Categorie), ZV_CHAMP(IdentLettreTypeSuivante), ZV_CHAMP(DelaiLettreTypeSuivante),
           ZV_CHAMP(IdentFichierExterne), ZV_CHAMP(DateCreation), ZV_CHAMP(_GenreDestinataire), ZV_CHAMP(_GenreCible),
           ZV_CHAMP(ProposeeParDefaut), ZV_CHAMP(ProduitsUtilisateurs), ZV_CHAMP(_OptionsVisibilite),
           ZV_CHAMP(FichierPresent))

struct TypeNetSMSTypeCP {
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _GenreDestinataire = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Texte;
    bool ProposeParDefaut = false;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;
};
ZV_ARTICLE(TypeNetSMSTypeCP, ZV_CHAMP(Ident), ZV_CHAMP(_OrigineCreation), ZV_CHAMP(_GenreDestinataire),
           ZV_CHAMP(_Categorie), ZV_CHAMP(Libelle), ZV_CHAMP(Texte), ZV_CHAMP(ProposeParDefaut),
           ZV_CHAMP(ProduitsUtilisateurs), ZV_CHAMP(_OptionsVisibilite))

struct TypeNetMailTypeCP {
    uint32_t Ident = 0;
    int32_t _OrigineCreation = 0;
    int32_t _Categorie = 0;
    QString Libelle;
    QString Objet;
    QString Texte;
    TypeProduitsMessage ProduitsUtilisateurs;
    uint32_t _OptionsVisibilite = 0;
};
ZV_ARTICLE(TypeNetMailTypeCP, ZV_CHAMP(Ident), ZV_CHAMP(_OrigineCreation), ZV_CHAMP(_Categorie), ZV_CHAMP(Libelle),
           ZV_CHAMP(Objet), ZV_CHAMP(Texte), ZV_CHAMP(ProduitsUtilisateurs), ZV_CHAMP(_OptionsVisibilite))

// Every record read is marked as of the current extraction.
class TNetLettreType : public TNetXiZVType<TypeLettreTypeCP, TypeNetLettreTypeCP> {
    ZV_CLASSE(TNetLettreType, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetLettreTypeCP& AArticleNet, TypeLettreTypeCP& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeLettreTypeCP& AArticle, TypeNetLettreTypeCP& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetLettreTypeAvant10_0_0 : public TNetXiZVTypeAncien<TypeLettreTypeCP, TypeNetLettreTypeAvant10_0_0> {
    ZV_CLASSE(TNetLettreTypeAvant10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetLettreTypeAvant10_0_0& AArticleNet, TypeLettreTypeCP& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
};

class TNetSMSType : public TNetXiZVType<TypeSMSTypeCP, TypeNetSMSTypeCP> {
    ZV_CLASSE(TNetSMSType, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetSMSTypeCP& AArticleNet, TypeSMSTypeCP& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeSMSTypeCP& AArticle, TypeNetSMSTypeCP& AArticleNet, uint32_t, Ref<IErreur>&) override;
};

class TNetMailType : public TNetXiZVType<TypeMailTypeCP, TypeNetMailTypeCP> {
    ZV_CLASSE(TNetMailType, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetMailTypeCP& AArticleNet, TypeMailTypeCP& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeMailTypeCP& AArticle, TypeNetMailTypeCP& AArticleNet, uint32_t, Ref<IErreur>&) override;
};

// After each template of a file before 12 is added: the accented insertion tags of its subject and
// text lose their accents ("Durée" becomes "Duree"...), the record being changed in memory only.
class TActionRemplacementBalisesAccentuees : public TActionPostLectureArticle {
public:
    TActionRemplacementBalisesAccentuees(TBaseXi* ABaseXi, TXiMailType* AXi)
        : TActionPostLectureArticle(ABaseXi), FXi(AXi) {}
    void SetInfos() { FActif = true; }
    // The text with every accented tag replaced; false when none was there.
    static bool RemplacerBalises(QString& ATexte);

protected:
    void Executer(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) override;

private:
    TXiMailType* FXi;
};

class TNetMailTypeAvant12_0_0 : public TNetMailType {
    ZV_CLASSE(TNetMailTypeAvant12_0_0, TNetMailType)
public:
    TNetMailTypeAvant12_0_0(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                            TXiClientServeur_* ATable, TBaseXi* ABaseXi);

protected:
    void NetVersArticle(const TypeNetMailTypeCP& AArticleNet, TypeMailTypeCP& AArticle, bool AModification,
                        Ref<IErreur>& AErreur) override;

private:
    TActionRemplacementBalisesAccentuees* FAction = nullptr;
};

const TDeclarationNetXi& DeclarationNetLettreType();
const TDeclarationNetXi& DeclarationNetSMSType();
const TDeclarationNetXi& DeclarationNetMailType();

} // namespace zv
