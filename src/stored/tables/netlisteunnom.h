#pragma once
// The stored form of a list of one label: the identifier and one text, copied both ways.

#include "stored/tables/netxizv.h"

namespace zv {

template <class T, class TNet, QString T::*AChamp, QString TNet::*AChampNet>
class TNetListeUnNom : public TNetXiZVType<T, TNet> {
public:
    using TNetXiZVType<T, TNet>::TNetXiZVType;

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
