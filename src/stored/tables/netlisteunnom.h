#pragma once
// The stored form of a list of one label: the identifier and one text, copied both ways, and
// described to the SQL export as a table of two columns.

#include "stored/tables/netxizv.h"

namespace zv {

// The SQL shape of a list of one label: "IDENT" and one text column, the primary key
// "PK_<table>" on IDENT and, when FIndex is given, a unique index on the text.
struct TDescriptionSqlUnNom {
    const char* FTable;
    const char* FColonne;
    int32_t FTaille;
    bool FIdentNonNul;
    bool FColonneNonNulle;
    const char* FIndex; // none without index
};

void DeclarerStructureUnNom(const TDescriptionSqlUnNom& ADescription, TStructureTable& AStructure);
void RemplirValeursUnNom(const TDescriptionSqlUnNom& ADescription, TDictionnaireStructureChamp& AChamps,
                         uint32_t AIdent, const QString& ATexte);

template <class T, class TNet, QString T::*AChamp, QString TNet::*AChampNet, const TDescriptionSqlUnNom& ASql>
class TNetListeUnNom : public TNetXiZVType<T, TNet> {
public:
    using TNetXiZVType<T, TNet>::TNetXiZVType;

    bool DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) override {
        DeclarerStructureUnNom(ASql, AStructure);
        return true;
    }
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override {
        const TNet& article = *static_cast<const TNet*>(AArticleNet);
        RemplirValeursUnNom(ASql, AChamps, article.Ident, article.*AChampNet);
    }

protected:
    void NetVersArticle(const TNet& AArticleNet, T& AArticle, bool, Ref<IErreur>&) override {
        AArticle.Ident = AArticleNet.Ident;
        AArticle.*AChamp = AArticleNet.*AChampNet;
    }
    void ArticleVersNet(const T& AArticle, TNet& AArticleNet, uint32_t, Ref<IErreur>&) override {
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.*AChampNet = AArticle.*AChamp;
    }
};

} // namespace zv
