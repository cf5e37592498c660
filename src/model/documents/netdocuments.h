#pragma once
// The stored print formats, import reports, automatic import sources, online accounts and
// translation changes.

#include "model/documents/formatsimpression.h"
#include "model/documents/importations.h"
#include "model/documents/modificationstraduction.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/netbaseutilisateurs.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetFormatImpression {
    uint32_t Ident = 0;
    QString NomDuFormat;
    uint32_t GenreFormat = 0;
    uint32_t IdentFichierExterne = 0;
    TDateTime DateModification;
};
ZV_ARTICLE(TypeNetFormatImpression, ZV_CHAMP(Ident), ZV_CHAMP(NomDuFormat), ZV_CHAMP(GenreFormat),
           ZV_CHAMP(IdentFichierExterne), ZV_CHAMP(DateModification))

struct TypeNetRapportDImport {
    uint32_t Ident = 0;
    QString Libelle;
    TDateTime Date;
    uint32_t Createur = 0;
    uint32_t IdentFichierExterne = 0;
    TypeProduitsMessage ProduitsUtilisateurs;
};
ZV_ARTICLE(TypeNetRapportDImport, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Date), ZV_CHAMP(Createur),
           ZV_CHAMP(IdentFichierExterne), ZV_CHAMP(ProduitsUtilisateurs))

struct TypeNetSourceImportAuto {
    uint32_t Ident = 0;
    QString TypeDonnees;
    bool SansErreur = false;
    TDateTime DateDImport;
    QString CheminFichier;
    QString NomFichier;
    TDateTime DateModifFichier;
    TypeProduitsMessage ProduitsUtilisateurs;
};
ZV_ARTICLE(TypeNetSourceImportAuto, ZV_CHAMP(Ident), ZV_CHAMP(TypeDonnees), ZV_CHAMP(SansErreur),
           ZV_CHAMP(DateDImport), ZV_CHAMP(CheminFichier), ZV_CHAMP(NomFichier), ZV_CHAMP(DateModifFichier),
           ZV_CHAMP(ProduitsUtilisateurs))

struct TypeNetModificationTraduction {
    uint32_t Ident = 0;
    QString ValeurDefaut;
    QString ValeurModifiee;
};
ZV_ARTICLE(TypeNetModificationTraduction, ZV_CHAMP(Ident), ZV_CHAMP(ValeurDefaut), ZV_CHAMP(ValeurModifiee))

class TNetFormatImpression : public TNetXiZVType<TypeFormatImpression, TypeNetFormatImpression> {
    ZV_CLASSE(TNetFormatImpression, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetFormatImpression& AArticleNet, TypeFormatImpression& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeFormatImpression& AArticle, TypeNetFormatImpression& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// No SQL shape.
class TNetRapportDImport : public TNetXiZVType<TypeRapportDImport, TypeNetRapportDImport> {
    ZV_CLASSE(TNetRapportDImport, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetRapportDImport& AArticleNet, TypeRapportDImport& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRapportDImport& AArticle, TypeNetRapportDImport& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// No SQL shape; the count of lines and the cause of a failure are not stored.
class TNetSourceImportAuto : public TNetXiZVType<TypeSourceImportAuto, TypeNetSourceImportAuto> {
    ZV_CLASSE(TNetSourceImportAuto, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetSourceImportAuto& AArticleNet, TypeSourceImportAuto& AArticle, bool,
                        Ref<IErreur>&) override;
    void ArticleVersNet(const TypeSourceImportAuto& AArticle, TypeNetSourceImportAuto& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

// The record the users base stores too. The password is exported empty.
class TNetQuillor : public TNetXiZVType<TypeQuillor, TypeNetQuillor> {
    ZV_CLASSE(TNetQuillor, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetQuillor& AArticleNet, TypeQuillor& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeQuillor& AArticle, TypeNetQuillor& AArticleNet, uint32_t, Ref<IErreur>&) override;
};

class TNetModificationTraduction : public TNetXiZVType<TypeModificationTraduction, TypeNetModificationTraduction> {
    ZV_CLASSE(TNetModificationTraduction, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetModificationTraduction& AArticleNet, TypeModificationTraduction& AArticle, bool,
                        Ref<IErreur>&) override;
    void ArticleVersNet(const TypeModificationTraduction& AArticle, TypeNetModificationTraduction& AArticleNet,
                        uint32_t, Ref<IErreur>&) override;
};

const TDeclarationNetXi& DeclarationNetFormatImpression();
const TDeclarationNetXi& DeclarationNetQuillor();
const TDeclarationNetXi& DeclarationNetModificationTraduction();
// Registered through InstancierNetImportations: their version of appearance depends on the program
// that wrote the file.
const TDeclarationNetXi& DeclarationNetRapportDImport();
const TDeclarationNetXi& DeclarationNetSourceImportAuto();

// The version from which files written by AProduit hold the import reports (ARapports) or the
// automatic import sources; empty: every version.
std::vector<uint8_t> VersionApparitionImportation(uint8_t AProduit, bool ARapports);
// Registers the import reports (ARapports) or the automatic import sources on ABase.
void InstancierNetImportation(TNetBase* ABase, bool ARapports);
// Registers the import reports and the automatic import sources on ABase, in that order.
void InstancierNetImportations(TNetBase* ABase);

} // namespace zv
