#pragma once
// The stored declaration of the external files: the stored record, its SQL shape, and the two
// steps that keep the files on disk in line with the last saved base: after a read of a base
// saved by this version, the files changed since that save get their saved content back; after a
// write, the saved contents are dropped.

#include "model/documents/fichierexterne.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetFichierExterneCP {
    uint32_t Ident = 0;
    uint32_t Genre = 0;
    QString CheminRelatif;
    int64_t Taille = 0;
    QString Checksum;
};
ZV_ARTICLE(TypeNetFichierExterneCP, ZV_CHAMP(Ident), ZV_CHAMP(Genre), ZV_CHAMP(CheminRelatif), ZV_CHAMP(Taille),
           ZV_CHAMP(Checksum))

class TNetFichierExterne : public TNetXiZVType<TypeFichierExterne, TypeNetFichierExterneCP> {
    ZV_CLASSE(TNetFichierExterne, TNetXiZV)
public:
    // Gives the table the base file's path now and whenever the base's name changes, unless the
    // base is in state 9.
    TNetFichierExterne(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                       TXiClientServeur_* ATable, TBaseXi* ABaseXi);
    ~TNetFichierExterne() override;

    // "ZVN_FICHIEREXTERNE"; "TAILLE" holds the whole 64-bit size.
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

    void ApresLecture(Ref<IErreur>& AErreur) override;
    void ApresEcriture(Ref<IErreur>& AErreur) override;

protected:
    void NetVersArticle(const TypeNetFichierExterneCP& AArticleNet, TypeFichierExterne& AArticle, bool,
                        Ref<IErreur>&) override;
    void ArticleVersNet(const TypeFichierExterne& AArticle, TypeNetFichierExterneCP& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;

private:
    void TransmettreCheminBase();

    int32_t FAbonnement = 0;
};

// "FICHIEREXTERNE", in files from 7.0.0.0 on.
const TDeclarationNetXi& DeclarationNetFichierExterne();

} // namespace zv
