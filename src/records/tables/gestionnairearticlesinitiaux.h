#pragma once
// Initial-records managers: one per table class, creating the records a table must always have
// and the default records of an empty table.

#include "foundation/errors/exception.h"
#include "foundation/core/objetinterfacable.h"

#include <cstdint>

namespace zv {

class TCustomXi;

class IGestionnaireArticlesInitiaux : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{33E56BCF-ECEB-4121-A218-BF88F4489639}");
    virtual void PreparerArticlesInitiaux(bool ASansArticlesParDefaut) = 0;
    // Creates the records that must exist in the table.
    virtual void CreerArticlesObligatoires(bool ASansArticlesParDefaut) = 0;
    // Creates the default records when ANbArticles (the table's number of records) is 0.
    virtual void CreerArticlesParDefaut(int32_t ANbArticles) = 0;
};

// An initial record the table refused (a hook, a unique index holding its key already).
class EArticleInitialRefuse : public Exception {
    ZV_EXCEPTION(EArticleInitialRefuse, Exception)
public:
    using Exception::Exception;
};

class TGestionnaireArticlesInitiaux : public TImplemente<TObjetInterfacable, IGestionnaireArticlesInitiaux> {
    ZV_CLASSE(TGestionnaireArticlesInitiaux, TObjetInterfacable)
public:
    TGestionnaireArticlesInitiaux() : TImplemente(true) {}

    void PreparerArticlesInitiaux(bool ASansArticlesParDefaut) override { (void)ASansArticlesParDefaut; }
    void CreerArticlesObligatoires(bool ASansArticlesParDefaut) override { (void)ASansArticlesParDefaut; }
    void CreerArticlesParDefaut(int32_t ANbArticles) override { (void)ANbArticles; }

protected:
    // Adds an initial record to AXi and answers its number; raises EArticleInitialRefuse, naming
    // the table and the refusing hook, when the table refuses it.
    static uint32_t AjouterArticleInitial(TCustomXi& AXi, const void* AData);
};

// Runs AGestionnaire on its table AXi: the preparation, the mandatory records and, unless
// ASansArticlesParDefaut, the default records (given the count once the mandatory ones exist).
// A failure of any step is not swallowed: its exception reaches the caller and the later steps
// are skipped.
void AppliquerArticlesInitiaux(IGestionnaireArticlesInitiaux& AGestionnaire, const TCustomXi& AXi,
                               bool ASansArticlesParDefaut);

} // namespace zv
