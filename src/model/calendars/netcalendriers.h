#pragma once
// The stored declarations of the calendars, periods and public holidays. Files below 11.0.0 kept
// up to five periods inside each calendar; reading one turns them into period records.

#include "model/calendars/calendriers.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

#include <array>

namespace zv {

class TXiCopieUtilisateur;

struct TypeNetCalendrier {
    uint32_t Ident = 0;
    QString Libelle;
    bool EstParDefaut = false;
    uint32_t IdentProprio = 0;
};
ZV_ARTICLE(TypeNetCalendrier, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(EstParDefaut), ZV_CHAMP(IdentProprio))

// The five periods P1 to P5 of a calendar below 11.0.0.
inline constexpr int cNombrePeriodesAvant11_0_0 = 5;

struct TypeNetCalendrierAvant11_0_0 {
    uint32_t Ident = 0;
    QString Libelle;
    std::array<TypeDomaine, cNombrePeriodesAvant11_0_0> Calendrier;
    std::array<QString, cNombrePeriodesAvant11_0_0> LibPeriodes;
    bool EstParDefaut = false;
    uint32_t IdentProprio = 0;
};
ZV_ARTICLE(TypeNetCalendrierAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Calendrier),
           ZV_CHAMP(LibPeriodes), ZV_CHAMP(EstParDefaut), ZV_CHAMP(IdentProprio))

struct TypeNetPeriode {
    uint32_t Ident = 0;
    QString Libelle;
    uint32_t IdentCalendrier = 0;
    TypeDomaine Domaine;
    uint32_t Ordre = 0;
    uint32_t Couleur = 0;
};
ZV_ARTICLE(TypeNetPeriode, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(IdentCalendrier), ZV_CHAMP(Domaine),
           ZV_CHAMP(Ordre), ZV_CHAMP(Couleur))

struct TypeNetJourFerie {
    uint32_t Ident = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
};
ZV_ARTICLE(TypeNetJourFerie, ZV_CHAMP(Ident), ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin))

class TNetCalendrier : public TNetXiZVType<TypeCalendrier, TypeNetCalendrier> {
    ZV_CLASSE(TNetCalendrier, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetCalendrier& AArticleNet, TypeCalendrier& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeCalendrier& AArticle, TypeNetCalendrier& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TActionPLACreationTablePeriode;

class TNetCalendrierAvant11_0_0 : public TNetXiZVTypeAncien<TypeCalendrier, TypeNetCalendrierAvant11_0_0> {
    ZV_CLASSE(TNetCalendrierAvant11_0_0, TNetXiZV)
public:
    // Hangs on the table the action that makes the periods of each calendar read.
    TNetCalendrierAvant11_0_0(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                              TXiClientServeur_* ATable, TBaseXi* ABaseXi);

protected:
    void NetVersArticle(const TypeNetCalendrierAvant11_0_0& AArticleNet, TypeCalendrier& AArticle, bool,
                        Ref<IErreur>& AErreur) override;

private:
    TActionPLACreationTablePeriode* FAction = nullptr;
};

class TNetPeriode : public TNetXiZVType<TypePeriode, TypeNetPeriode> {
    ZV_CLASSE(TNetPeriode, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetPeriode& AArticleNet, TypePeriode& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypePeriode& AArticle, TypeNetPeriode& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetJourFerie : public TNetXiZVType<TypeJourFerie, TypeNetJourFerie> {
    ZV_CLASSE(TNetJourFerie, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetJourFerie& AArticleNet, TypeJourFerie& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypeJourFerie& AArticle, TypeNetJourFerie& AArticleNet, uint32_t, Ref<IErreur>&) override;
};

// The periods of a calendar read from a file below 11.0.0, created once the calendar is added: each
// non-empty period in order P1 to P5, under its label (or "Période <position>"), ranked after the
// calendar's periods, a refused label retried as "<label> (1)", "<label> (2)"... up to 100 tries of
// 14 characters, then coloured by its position.
class TActionPLACreationTablePeriode : public TActionPostLectureArticle {
public:
    static constexpr std::array<uint32_t, cNombrePeriodesAvant11_0_0> cCouleurs = {11924405, 16764057, 16777113,
                                                                                 13434879, 16751052};

    TActionPLACreationTablePeriode(TBaseXi* ABaseXi, TXiCalendrier* AXiCalendrier, TXiPeriode* AXiPeriode)
        : TActionPostLectureArticle(ABaseXi), FXiCalendrier(AXiCalendrier), FXiPeriode(AXiPeriode) {}

    // Keeps the calendar's identifier and its periods, and activates the action.
    void SetInfos(uint32_t AIdentCalendrier, const std::array<TypeDomaine, cNombrePeriodesAvant11_0_0>& ADomaines,
                  const std::array<QString, cNombrePeriodesAvant11_0_0>& ALibelles);

protected:
    void Executer(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) override;

private:
    TXiCalendrier* FXiCalendrier;
    TXiPeriode* FXiPeriode;
    uint32_t FIdentCalendrier = 0;
    std::array<TypeDomaine, cNombrePeriodesAvant11_0_0> FDomaines{};
    std::array<QString, cNombrePeriodesAvant11_0_0> FLibelles;
};

// The registrations, in the order the base declares them.
const TDeclarationNetXi& DeclarationNetCalendrier();
const TDeclarationNetXi& DeclarationNetPeriode();
const TDeclarationNetXi& DeclarationNetJourFerie();

} // namespace zv
