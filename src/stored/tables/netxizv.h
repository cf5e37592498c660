#pragma once
// The stored declaration of an entity table: the stored table of one in-memory table, tied to its
// in-memory record T and to the stored record TNet it writes or reads. A table says what differs
// from a plain copy in NetVersArticle (stored to memory) and ArticleVersNet (memory to stored);
// references go through IdentVersNumero and NumeroVersIdent. An older layout, read only, derives
// from TNetXiZVTypeAncien and says only NetVersArticle.
//
// The registration (the tag, the version of appearance, the layouts by version, the initial
// records) is a TDeclarationNetXi, see declarationnetxi.h.

#include "storage/units/netxi.h"

#include <QtCore/QHash>

#include <memory>
#include <vector>

namespace zv {

// Reference translation. AIdent (ANumero) 0 with !AObligatoire gives 0; a value found in ATable
// gives its number (identifier); otherwise ATolerant gives ADefaut, and a strict translation gives
// 0 and adds to AErreur "Article inexistant <class of ATable> - IDENT = <value>" (writing: " -
// Numero = ") under "Erreur conversion déserialisation <class of ATableCourante>" (writing:
// "sérialisation").
uint32_t IdentVersNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                         const TXiClientServeur_* ATableCourante, Ref<IErreur>& AErreur, bool ATolerant = false,
                         uint32_t ADefaut = 0);
uint32_t NumeroVersIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                         const TXiClientServeur_* ATableCourante, Ref<IErreur>& AErreur, bool ATolerant = false,
                         uint32_t ADefaut = 0);

class TStructureChamp;
class TStructureTable;
class TDictionnaireStructureChamp;
using TTablesDeclarees = QHash<QString, TStructureTable*>;

// The SQL description of a stored table: DeclarerStructure fills the empty AStructure and answers
// true, false leaves the table out of the export (ATablesDeclarees: the descriptions declared
// before, by class name of their in-memory table); RemplirValeurs gives the columns of
// AChamps the values of one stored record.
class IGestionStructure : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5E0B7C3A-2D41-4F96-8B1E-7A3C9D0F6E24}");
    virtual bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) = 0;
    virtual void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) = 0;
};

class TCommandesNetXi;

// The stored tables of the program: they answer IGestionStructure, and leave the table out of the
// SQL export unless they describe it. On a base with transactions (TNetBaseTrans) their changes
// become commands, like those of TNetXiTrans; on a plain TNetBase they make none.
class TNetXiZV : public TImplemente<TNetXi, IGestionStructure> {
    ZV_CLASSE(TNetXiZV, TNetXi)
public:
    TNetXiZV(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag, TXiClientServeur_* ATable,
             TBaseXi* ABaseXi, const TClasseArticleXi& AClasseStockee);
    ~TNetXiZV() override;

    bool DeclarerStructure(const TTablesDeclarees&, TStructureTable&) override { return false; }
    void RemplirValeurs(TDictionnaireStructureChamp&, const void*) override {}

    using TNetXi::Supprimer;
    using TNetXi::SupprimerListe;
    bool Supprimer(uint32_t ANumero) override;
    void SupprimerListe(const TCardinalDynArray& ANumeros) override;
    void NotifierChangement(int32_t AAction, const uint32_t* ANumeros, int32_t ANombre) override;
    // The database's publisher hears every change, as for the other stored tables with commands.
    void AvantChangement(int32_t AAction, const void* AArticle) override { AnnoncerAvantChangement(AAction, AArticle); }
    void ApresChangement(int32_t AAction, uint32_t ANumero) override { AnnoncerApresChangement(AAction, ANumero); }

protected:
    // A layout that is never written makes no command: its records could not be appended.
    void SansCommandes();

private:
    std::unique_ptr<TCommandesNetXi> FCommandes;
};

template <class T, class TNet>
class TNetXiZVType : public TNetXiZV {
public:
    using TypeArticle = T;
    using TypeArticleNet = TNet;

    // ATable: the in-memory table, none for a table read only from older files.
    TNetXiZVType(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                 TXiClientServeur_* ATable, TBaseXi* ABaseXi)
        : TNetXiZV(ABase, std::move(AVersionApparition), ATag, ATable, ABaseXi, TArticle<TNet>::Classe()) {}

    void DeserialiserArticle(const void* AArticleNet, void* AArticle, bool AModification, Ref<IErreur>& AErreur) override {
        NetVersArticle(*static_cast<const TNet*>(AArticleNet), *static_cast<T*>(AArticle), AModification, AErreur);
    }
    // AArticleNet arrives empty.
    void SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t ANumero, Ref<IErreur>& AErreur) override {
        ArticleVersNet(*static_cast<const T*>(AArticle), *static_cast<TNet*>(AArticleNet), ANumero, AErreur);
    }

protected:
    // AModification: a replayed command changes an existing record (fields kept in memory only
    // are then left alone).
    virtual void NetVersArticle(const TNet& AArticleNet, T& AArticle, bool AModification, Ref<IErreur>& AErreur) = 0;
    // Raises EExceptionSerialisationArticle for a record that must not be written.
    virtual void ArticleVersNet(const T& AArticle, TNet& AArticleNet, uint32_t ANumero, Ref<IErreur>& AErreur) = 0;

    // The in-memory table, typed.
    TXiClientServeur<T>* Xi() const { return static_cast<TXiClientServeur<T>*>(Table()); }
};

// An older layout: read, never written.
template <class T, class TNet>
class TNetXiZVTypeAncien : public TNetXiZVType<T, TNet> {
public:
    TNetXiZVTypeAncien(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                       TXiClientServeur_* ATable, TBaseXi* ABaseXi)
        : TNetXiZVType<T, TNet>(ABase, std::move(AVersionApparition), ATag, ATable, ABaseXi) {
        this->SansCommandes();
    }

protected:
    void ArticleVersNet(const T&, TNet&, uint32_t, Ref<IErreur>&) final;
};

// The column "IDENT" of the description declared for the in-memory table AClasseTable; none when
// it has not been declared.
TStructureChamp* ChampIdentDeclare(const TTablesDeclarees& ATablesDeclarees, const TClasse& AClasseTable,
                                   TStructureTable*& ATable);

// Raises EExceptionSerialisationArticle "Disposition ancienne, jamais écrite".
[[noreturn]] void RefuserEcritureDispositionAncienne();

template <class T, class TNet>
void TNetXiZVTypeAncien<T, TNet>::ArticleVersNet(const T&, TNet&, uint32_t, Ref<IErreur>&) {
    RefuserEcritureDispositionAncienne();
}

} // namespace zv
