#pragma once
// The stored declarations of the curriculum tables. Files below 12.0.0 carry ECTS credits on the
// labels and subject entries (read and dropped); below 11.0.0 a teaching volume is in hundredths of
// an hour, and the link of a course to a curriculum has no module (worked out on reading).

#include "model/curricula/cursus.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

namespace zv {

struct TypeNetCursus {
    uint32_t Ident = 0;
    QString Libelle;
    QString Code;
    uint32_t IdentProprietaire = 0;
};
ZV_ARTICLE(TypeNetCursus, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Code), ZV_CHAMP(IdentProprietaire))
using TypeNetModule = TypeNetCursus;

struct TypeNetRelationCursusModule {
    uint32_t Ident = 0;
    uint32_t IdentCursus = 0;
    uint32_t IdentModule = 0;
};
ZV_ARTICLE(TypeNetRelationCursusModule, ZV_CHAMP(Ident), ZV_CHAMP(IdentCursus), ZV_CHAMP(IdentModule))

struct TypeNetLibelleMatiereCursus {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetLibelleMatiereCursus, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeNetLibelleMatiereCursusAvant12_0_0 {
    uint32_t Ident = 0;
    QString Libelle;
    double ECTS = 0;
};
ZV_ARTICLE(TypeNetLibelleMatiereCursusAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(ECTS))

// The kind is one byte read as it stands: a value of no kind gives an element of no table.
struct TypeNetMatiereCursus {
    uint32_t Ident = 0;
    uint32_t IdentMatiere = 0;
    uint8_t GenreApport = 0;
    uint32_t IdentElement = 0;
    uint32_t IdentLibelleMatiereCursus = 0;
    TypeNatureApport Nature = TypeNatureApport::NA_Obligatoire;
};
ZV_ARTICLE(TypeNetMatiereCursus, ZV_CHAMP(Ident), ZV_CHAMP(IdentMatiere), ZV_CHAMP(GenreApport),
           ZV_CHAMP(IdentElement), ZV_CHAMP(IdentLibelleMatiereCursus), ZV_CHAMP(Nature))

struct TypeNetMatiereCursusAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentMatiere = 0;
    uint8_t GenreApport = 0;
    uint32_t IdentElement = 0;
    uint32_t IdentLibelleMatiereCursus = 0;
    TypeNatureApport Nature = TypeNatureApport::NA_Obligatoire;
    double ECTS = 0;
};
ZV_ARTICLE(TypeNetMatiereCursusAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentMatiere), ZV_CHAMP(GenreApport),
           ZV_CHAMP(IdentElement), ZV_CHAMP(IdentLibelleMatiereCursus), ZV_CHAMP(Nature), ZV_CHAMP(ECTS))

struct TypeNetApportCursus {
    uint32_t Ident = 0;
    uint32_t IdentMatiereCursus = 0;
    uint32_t IdentType = 0;
    int32_t QuotiteMatiere = 0; // minutes; hundredths of an hour below 11.0.0
};
ZV_ARTICLE(TypeNetApportCursus, ZV_CHAMP(Ident), ZV_CHAMP(IdentMatiereCursus), ZV_CHAMP(IdentType),
           ZV_CHAMP(QuotiteMatiere))

struct TypeNetPersonnalisationCursus {
    uint32_t Ident = 0;
    uint32_t IdentRessourceCursus = 0;
    uint32_t IdentApportCursus = 0;
};
ZV_ARTICLE(TypeNetPersonnalisationCursus, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessourceCursus),
           ZV_CHAMP(IdentApportCursus))

struct TypeNetRelationCoursCursus {
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    uint32_t IdentCursus = 0;
    uint32_t IdentModule = 0;
};
ZV_ARTICLE(TypeNetRelationCoursCursus, ZV_CHAMP(Ident), ZV_CHAMP(IdentCours), ZV_CHAMP(IdentCursus),
           ZV_CHAMP(IdentModule))

struct TypeNetRelationCoursCursusAvant11_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentCours = 0;
    uint32_t IdentCursus = 0;
};
ZV_ARTICLE(TypeNetRelationCoursCursusAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentCours), ZV_CHAMP(IdentCursus))

// Curricula and modules: an owner that has gone reads as none.
template <class T>
class TNetElementCursus : public TNetXiZVType<T, TypeNetCursus> {
public:
    using TNetXiZVType<T, TypeNetCursus>::TNetXiZVType;

protected:
    void NetVersArticle(const TypeNetCursus& AArticleNet, T& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const T& AArticle, TypeNetCursus& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetCursus : public TNetElementCursus<TypeCursus> {
    ZV_CLASSE(TNetCursus, TNetXiZV)
public:
    using TNetElementCursus::TNetElementCursus;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
};

class TNetModule : public TNetElementCursus<TypeModule> {
    ZV_CLASSE(TNetModule, TNetXiZV)
public:
    using TNetElementCursus::TNetElementCursus;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
};

class TNetRelationCursusModule : public TNetXiZVType<TypeRelationCursusModule, TypeNetRelationCursusModule> {
    ZV_CLASSE(TNetRelationCursusModule, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationCursusModule& AArticleNet, TypeRelationCursusModule& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationCursusModule& AArticle, TypeNetRelationCursusModule& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetLibelleMatiereCursus : public TNetXiZVType<TypeLibelleMatiereCursus, TypeNetLibelleMatiereCursus> {
    ZV_CLASSE(TNetLibelleMatiereCursus, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetLibelleMatiereCursus& AArticleNet, TypeLibelleMatiereCursus& AArticle, bool,
                        Ref<IErreur>&) override;
    void ArticleVersNet(const TypeLibelleMatiereCursus& AArticle, TypeNetLibelleMatiereCursus& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

class TNetLibelleMatiereCursusAvant12_0_0
    : public TNetXiZVTypeAncien<TypeLibelleMatiereCursus, TypeNetLibelleMatiereCursusAvant12_0_0> {
    ZV_CLASSE(TNetLibelleMatiereCursusAvant12_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetLibelleMatiereCursusAvant12_0_0& AArticleNet, TypeLibelleMatiereCursus& AArticle,
                        bool, Ref<IErreur>&) override;
};

// Both layouts of a subject entry.
template <class TNet, class TBase>
class TNetMatiereCursus_Base : public TBase {
public:
    using TBase::TBase;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeMatiereCursus& AArticle, bool, Ref<IErreur>& AErreur) override;
};

class TNetMatiereCursus
    : public TNetMatiereCursus_Base<TypeNetMatiereCursus, TNetXiZVType<TypeMatiereCursus, TypeNetMatiereCursus>> {
    ZV_CLASSE(TNetMatiereCursus, TNetXiZV)
public:
    using TNetMatiereCursus_Base::TNetMatiereCursus_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void ArticleVersNet(const TypeMatiereCursus& AArticle, TypeNetMatiereCursus& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetMatiereCursusAvant12_0_0
    : public TNetMatiereCursus_Base<TypeNetMatiereCursusAvant12_0_0,
                                    TNetXiZVTypeAncien<TypeMatiereCursus, TypeNetMatiereCursusAvant12_0_0>> {
    ZV_CLASSE(TNetMatiereCursusAvant12_0_0, TNetXiZV)
public:
    using TNetMatiereCursus_Base::TNetMatiereCursus_Base;
};

class TNetApportCursus : public TNetXiZVType<TypeApportCursus, TypeNetApportCursus> {
    ZV_CLASSE(TNetApportCursus, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetApportCursus& AArticleNet, TypeApportCursus& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeApportCursus& AArticle, TypeNetApportCursus& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// The volume in hundredths of an hour becomes minutes.
class TNetApportCursusAvant11_0_0 : public TNetApportCursus {
    ZV_CLASSE(TNetApportCursusAvant11_0_0, TNetXiZV)
public:
    using TNetApportCursus::TNetApportCursus;

protected:
    void NetVersArticle(const TypeNetApportCursus& AArticleNet, TypeApportCursus& AArticle, bool AModification,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeApportCursus&, TypeNetApportCursus&, uint32_t, Ref<IErreur>&) override {
        RefuserEcritureDispositionAncienne();
    }
};

class TNetPersonnalisationCursus : public TNetXiZVType<TypePersonnalisationCursus, TypeNetPersonnalisationCursus> {
    ZV_CLASSE(TNetPersonnalisationCursus, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetPersonnalisationCursus& AArticleNet, TypePersonnalisationCursus& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypePersonnalisationCursus& AArticle, TypeNetPersonnalisationCursus& AArticleNet,
                        uint32_t, Ref<IErreur>& AErreur) override;
};

class TNetRelationCoursCursus : public TNetXiZVType<TypeRelationCoursCursus, TypeNetRelationCoursCursus> {
    ZV_CLASSE(TNetRelationCoursCursus, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationCoursCursus& AArticleNet, TypeRelationCoursCursus& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationCoursCursus& AArticle, TypeNetRelationCoursCursus& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// The module becomes the highest-numbered module of the curriculum holding the course's subject.
class TNetRelationCoursCursusAvant11_0_0
    : public TNetXiZVTypeAncien<TypeRelationCoursCursus, TypeNetRelationCoursCursusAvant11_0_0> {
    ZV_CLASSE(TNetRelationCoursCursusAvant11_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetRelationCoursCursusAvant11_0_0& AArticleNet, TypeRelationCoursCursus& AArticle,
                        bool, Ref<IErreur>& AErreur) override;
};

// The registrations, in the order the base declares them.
const TDeclarationNetXi& DeclarationNetCursus();
const TDeclarationNetXi& DeclarationNetModule();
const TDeclarationNetXi& DeclarationNetRelationCursusModule();
const TDeclarationNetXi& DeclarationNetLibelleMatiereCursus();
const TDeclarationNetXi& DeclarationNetMatiereCursus();
const TDeclarationNetXi& DeclarationNetApportCursus();
const TDeclarationNetXi& DeclarationNetPersonnalisationCursus();
const TDeclarationNetXi& DeclarationNetRelationCoursCursus();

} // namespace zv
