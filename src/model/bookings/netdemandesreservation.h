#pragma once
// The stored declarations of the room booking requests (today's layout and those of files before
// 12, 11 and 10) and of their companions. Reading an older request derives who dealt with it, its
// calendar period, and the link from its requested course to it; a requested course read while the
// base changes its time grid moves to the new grid; files below 10.0.1 keep a user recipient only
// through the user's group when both are recipients.

#include "model/bookings/demandesreservation.h"
#include "model/courses/netmodelescours.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"
#include "storage/units/convertisseurs.h"

namespace zv {

class TNetBase;

struct TypeNetDemandeReservation {
    uint32_t Ident = 0;
    uint32_t GenreDemandeur = 0;
    uint32_t IdentNumeroDemandeur = 0;
    TypeDomaine DomaineDemande;
    uint32_t Effectif = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentPeriodeCalendrier = 0;
    uint32_t EtatLorsDemande = 0;
    TDateTime DateDemande;
    uint32_t EtatDemande = 0;
    TDateTime DateReponse;
    uint32_t GenreTraiterPar = 0;
    uint32_t IdentTraiteePar = 0;
    uint32_t IdentCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t IdentTransfererPar = 0;
};
ZV_ARTICLE(TypeNetDemandeReservation, ZV_CHAMP(Ident), ZV_CHAMP(GenreDemandeur), ZV_CHAMP(IdentNumeroDemandeur),
           ZV_CHAMP(DomaineDemande), ZV_CHAMP(Effectif), ZV_CHAMP(IdentSite), ZV_CHAMP(IdentPeriodeCalendrier),
           ZV_CHAMP(EtatLorsDemande), ZV_CHAMP(DateDemande), ZV_CHAMP(EtatDemande), ZV_CHAMP(DateReponse),
           ZV_CHAMP(GenreTraiterPar), ZV_CHAMP(IdentTraiteePar), ZV_CHAMP(IdentCours), ZV_CHAMP(CommentaireDemandeur),
           ZV_CHAMP(MotifTransfert), ZV_CHAMP(IdentTransfererPar))

// Files 11: no kind of handler.
struct TypeNetDemandeReservationAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t GenreDemandeur = 0;
    uint32_t IdentNumeroDemandeur = 0;
    TypeDomaine DomaineDemande;
    uint32_t Effectif = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentPeriodeCalendrier = 0;
    uint32_t EtatLorsDemande = 0;
    TDateTime DateDemande;
    uint32_t EtatDemande = 0;
    TDateTime DateReponse;
    uint32_t IdentTraiteePar = 0;
    uint32_t IdentCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t IdentTransfererPar = 0;
};
ZV_ARTICLE(TypeNetDemandeReservationAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(GenreDemandeur),
           ZV_CHAMP(IdentNumeroDemandeur), ZV_CHAMP(DomaineDemande), ZV_CHAMP(Effectif), ZV_CHAMP(IdentSite),
           ZV_CHAMP(IdentPeriodeCalendrier), ZV_CHAMP(EtatLorsDemande), ZV_CHAMP(DateDemande), ZV_CHAMP(EtatDemande),
           ZV_CHAMP(DateReponse), ZV_CHAMP(IdentTraiteePar), ZV_CHAMP(IdentCours), ZV_CHAMP(CommentaireDemandeur),
           ZV_CHAMP(MotifTransfert), ZV_CHAMP(IdentTransfererPar))

// Files 10: the period as a calendar and a position, the requested course by identifier.
struct TypeNetDemandeReservationAvant11_0_0 {
    uint32_t Ident = 0;
    uint32_t GenreDemandeur = 0;
    uint32_t IdentNumeroDemandeur = 0;
    TypeDomaine DomaineDemande;
    uint32_t Effectif = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentCalendrier = 0;
    uint32_t PeriodeCalendrier = 0;
    uint32_t EtatLorsDemande = 0;
    TDateTime DateDemande;
    uint32_t EtatDemande = 0;
    TDateTime DateReponse;
    uint32_t IdentTraiteePar = 0;
    uint32_t IdentCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t IdentTransfererPar = 0;
    uint32_t IdentHistoriqueCours = 0;
};
ZV_ARTICLE(TypeNetDemandeReservationAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(GenreDemandeur),
           ZV_CHAMP(IdentNumeroDemandeur), ZV_CHAMP(DomaineDemande), ZV_CHAMP(Effectif), ZV_CHAMP(IdentSite),
           ZV_CHAMP(IdentCalendrier), ZV_CHAMP(PeriodeCalendrier), ZV_CHAMP(EtatLorsDemande), ZV_CHAMP(DateDemande),
           ZV_CHAMP(EtatDemande), ZV_CHAMP(DateReponse), ZV_CHAMP(IdentTraiteePar), ZV_CHAMP(IdentCours),
           ZV_CHAMP(CommentaireDemandeur), ZV_CHAMP(MotifTransfert), ZV_CHAMP(IdentTransfererPar),
           ZV_CHAMP(IdentHistoriqueCours))

// Files before 10: the requested course's duration, typology and subject, read and ignored.
struct TypeNetDemandeReservationAvant10_0_0 {
    uint32_t Ident = 0;
    uint32_t DureeDemande = 0;
    uint32_t GenreDemandeur = 0;
    uint32_t IdentNumeroDemandeur = 0;
    TypeDomaine DomaineDemande;
    uint32_t IdentTypologie = 0;
    uint32_t IdentMatiere = 0;
    uint32_t Effectif = 0;
    uint32_t IdentSite = 0;
    uint32_t IdentCalendrier = 0;
    uint32_t PeriodeCalendrier = 0;
    uint32_t EtatLorsDemande = 0;
    TDateTime DateDemande;
    uint32_t EtatDemande = 0;
    TDateTime DateReponse;
    uint32_t IdentTraiteePar = 0;
    uint32_t IdentCours = 0;
    uint32_t IdentRelationCours = 0;
    QString CommentaireDemandeur;
    QString MotifTransfert;
    uint32_t IdentTransfererPar = 0;
    uint32_t IdentHistoriqueCours = 0;
};
ZV_ARTICLE(TypeNetDemandeReservationAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(DureeDemande), ZV_CHAMP(GenreDemandeur),
           ZV_CHAMP(IdentNumeroDemandeur), ZV_CHAMP(DomaineDemande), ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentMatiere),
           ZV_CHAMP(Effectif), ZV_CHAMP(IdentSite), ZV_CHAMP(IdentCalendrier), ZV_CHAMP(PeriodeCalendrier),
           ZV_CHAMP(EtatLorsDemande), ZV_CHAMP(DateDemande), ZV_CHAMP(EtatDemande), ZV_CHAMP(DateReponse),
           ZV_CHAMP(IdentTraiteePar), ZV_CHAMP(IdentCours), ZV_CHAMP(IdentRelationCours),
           ZV_CHAMP(CommentaireDemandeur), ZV_CHAMP(MotifTransfert), ZV_CHAMP(IdentTransfererPar),
           ZV_CHAMP(IdentHistoriqueCours))

struct TypeNetDemandeReservationHistoriqueCours {
    uint32_t Ident = 0;
    uint32_t IdentNumeroDemande = 0;
    int32_t DureeDemande = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentMatiere = 0;
    int32_t Place = 0;
};
ZV_ARTICLE(TypeNetDemandeReservationHistoriqueCours, ZV_CHAMP(Ident), ZV_CHAMP(IdentNumeroDemande),
           ZV_CHAMP(DureeDemande), ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentMatiere), ZV_CHAMP(Place))

// Files before 11: no request; the request that names it sets it.
struct TypeNetDemandeReservationHistoriqueCoursAvant11_0_0 {
    uint32_t Ident = 0;
    int32_t DureeDemande = 0;
    uint32_t IdentTypologie = 0;
    uint32_t IdentMatiere = 0;
    int32_t Place = 0;
};
ZV_ARTICLE(TypeNetDemandeReservationHistoriqueCoursAvant11_0_0, ZV_CHAMP(Ident), ZV_CHAMP(DureeDemande),
           ZV_CHAMP(IdentTypologie), ZV_CHAMP(IdentMatiere), ZV_CHAMP(Place))

struct TypeNetRelationDemandeReservationHistoriqueCoursRessource {
    uint32_t Ident = 0;
    uint32_t IdentDemandeReservationHistoriqueCours = 0;
    uint32_t IdentRessource = 0;
    TypeDomaine DomaineRessource;
};
ZV_ARTICLE(TypeNetRelationDemandeReservationHistoriqueCoursRessource, ZV_CHAMP(Ident),
           ZV_CHAMP(IdentDemandeReservationHistoriqueCours), ZV_CHAMP(IdentRessource), ZV_CHAMP(DomaineRessource))

struct TypeNetRelationDemandeReservationDestinataire {
    uint32_t Ident = 0;
    uint32_t IdentDemandeReservation = 0;
    TypeNetAdministre NetDestinataire;
};
ZV_ARTICLE(TypeNetRelationDemandeReservationDestinataire, ZV_CHAMP(Ident), ZV_CHAMP(IdentDemandeReservation),
           ZV_CHAMP(NetDestinataire))

struct TypeNetRelationDemandeReservationRelationCours {
    uint32_t Ident = 0;
    uint32_t IdentDemandeReservation = 0;
    uint32_t IdentRelationCours = 0;
};
ZV_ARTICLE(TypeNetRelationDemandeReservationRelationCours, ZV_CHAMP(Ident), ZV_CHAMP(IdentDemandeReservation),
           ZV_CHAMP(IdentRelationCours))

struct TypeNetRelationDemandeReservationSalleInitiale {
    uint32_t Ident = 0;
    uint32_t IdentDemandeReservation = 0;
    uint32_t IdentRessource = 0;
    TypeDomaine DomaineRessource; // always written empty, never read
    TypeEtatRessourceDemande EtatRessourceDemande = TypeEtatRessourceDemande::erd_InitialLibre;
};
ZV_ARTICLE(TypeNetRelationDemandeReservationSalleInitiale, ZV_CHAMP(Ident), ZV_CHAMP(IdentDemandeReservation),
           ZV_CHAMP(IdentRessource), ZV_CHAMP(DomaineRessource), ZV_CHAMP(EtatRessourceDemande))

struct TypeNetRelationDemandeReservationSousFamille {
    uint32_t Ident = 0;
    uint32_t IdentDemandeReservation = 0;
    uint32_t IdentSousFamille = 0;
};
ZV_ARTICLE(TypeNetRelationDemandeReservationSousFamille, ZV_CHAMP(Ident), ZV_CHAMP(IdentDemandeReservation),
           ZV_CHAMP(IdentSousFamille))

// ---- Requests

// Once a request of a file before 11 is added, its requested course (read earlier, when its block
// came first) gets the request's number.
class TActionPostLectureMAJHistoriqueCours : public TActionPostLectureArticle {
public:
    TActionPostLectureMAJHistoriqueCours(TBaseXi* ABaseXi, TXiDemandeReservationHistoriqueCours* AXiHistorique)
        : TActionPostLectureArticle(ABaseXi), FXiHistorique(AXiHistorique) {}
    void SetInfos(uint32_t AIdentHistoriqueCours) {
        FIdentHistoriqueCours = AIdentHistoriqueCours;
        FActif = true;
    }

protected:
    void Executer(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) override;

private:
    TXiDemandeReservationHistoriqueCours* FXiHistorique;
    uint32_t FIdentHistoriqueCours = 0;
};

template <class TNet>
class TNetDemandeReservation_Base : public TNetXiZVType<TypeDemandeReservation, TNet> {
public:
    // An older layout hangs the requested-course action on the table.
    TNetDemandeReservation_Base(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                                TXiClientServeur_* ATable, TBaseXi* ABaseXi);

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeDemandeReservation& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeDemandeReservation& AArticle, TNet& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;

private:
    TActionPostLectureMAJHistoriqueCours* FAction = nullptr;
};

class TNetDemandeReservation : public TNetDemandeReservation_Base<TypeNetDemandeReservation> {
    ZV_CLASSE(TNetDemandeReservation, TNetXiZV)
public:
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
};

class TNetDemandeReservationAvant12_0_0 : public TNetDemandeReservation_Base<TypeNetDemandeReservationAvant12_0_0> {
    ZV_CLASSE(TNetDemandeReservationAvant12_0_0, TNetXiZV)
public:
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;
};

class TNetDemandeReservationAvant11_0_0 : public TNetDemandeReservation_Base<TypeNetDemandeReservationAvant11_0_0> {
    ZV_CLASSE(TNetDemandeReservationAvant11_0_0, TNetXiZV)
public:
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;
};

class TNetDemandeReservationAvant10_0_0 : public TNetDemandeReservation_Base<TypeNetDemandeReservationAvant10_0_0> {
    ZV_CLASSE(TNetDemandeReservationAvant10_0_0, TNetXiZV)
public:
    using TNetDemandeReservation_Base::TNetDemandeReservation_Base;
};

// ---- The course as it was requested

template <class TNet>
class TNetDemandeReservationHistoriqueCours_Base : public TNetXiZVType<TypeDemandeReservationHistoriqueCours, TNet> {
public:
    using TNetXiZVType<TypeDemandeReservationHistoriqueCours, TNet>::TNetXiZVType;

protected:
    void NetVersArticle(const TNet& AArticleNet, TypeDemandeReservationHistoriqueCours& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeDemandeReservationHistoriqueCours& AArticle, TNet& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetDemandeReservationHistoriqueCours
    : public TNetDemandeReservationHistoriqueCours_Base<TypeNetDemandeReservationHistoriqueCours> {
    ZV_CLASSE(TNetDemandeReservationHistoriqueCours, TNetXiZV)
public:
    using TNetDemandeReservationHistoriqueCours_Base::TNetDemandeReservationHistoriqueCours_Base;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
};

class TNetDemandeReservationHistoriqueCoursAvant11_0_0
    : public TNetDemandeReservationHistoriqueCours_Base<TypeNetDemandeReservationHistoriqueCoursAvant11_0_0> {
    ZV_CLASSE(TNetDemandeReservationHistoriqueCoursAvant11_0_0, TNetXiZV)
public:
    using TNetDemandeReservationHistoriqueCours_Base::TNetDemandeReservationHistoriqueCours_Base;
};

class TNetRelationDemandeReservationHistoriqueCoursRessource
    : public TNetXiZVType<TypeRelationDemandeReservationHistoriqueCoursRessource,
                          TypeNetRelationDemandeReservationHistoriqueCoursRessource> {
    ZV_CLASSE(TNetRelationDemandeReservationHistoriqueCoursRessource, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationDemandeReservationHistoriqueCoursRessource& AArticleNet,
                        TypeRelationDemandeReservationHistoriqueCoursRessource& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationDemandeReservationHistoriqueCoursRessource& AArticle,
                        TypeNetRelationDemandeReservationHistoriqueCoursRessource& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// ---- Recipients, course relations, rooms and sub-families

class TNetRelationDemandeReservationDestinataire
    : public TNetXiZVType<TypeRelationDemandeReservationDestinataire, TypeNetRelationDemandeReservationDestinataire> {
    ZV_CLASSE(TNetRelationDemandeReservationDestinataire, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationDemandeReservationDestinataire& AArticleNet,
                        TypeRelationDemandeReservationDestinataire& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationDemandeReservationDestinataire& AArticle,
                        TypeNetRelationDemandeReservationDestinataire& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationDemandeReservationRelationCours
    : public TNetXiZVType<TypeRelationDemandeReservationRelationCours, TypeNetRelationDemandeReservationRelationCours> {
    ZV_CLASSE(TNetRelationDemandeReservationRelationCours, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationDemandeReservationRelationCours& AArticleNet,
                        TypeRelationDemandeReservationRelationCours& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationDemandeReservationRelationCours& AArticle,
                        TypeNetRelationDemandeReservationRelationCours& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationDemandeReservationSalleInitiale
    : public TNetXiZVType<TypeRelationDemandeReservationSalleInitiale, TypeNetRelationDemandeReservationSalleInitiale> {
    ZV_CLASSE(TNetRelationDemandeReservationSalleInitiale, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationDemandeReservationSalleInitiale& AArticleNet,
                        TypeRelationDemandeReservationSalleInitiale& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationDemandeReservationSalleInitiale& AArticle,
                        TypeNetRelationDemandeReservationSalleInitiale& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

class TNetRelationDemandeReservationSousFamille
    : public TNetXiZVType<TypeRelationDemandeReservationSousFamille, TypeNetRelationDemandeReservationSousFamille> {
    ZV_CLASSE(TNetRelationDemandeReservationSousFamille, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetRelationDemandeReservationSousFamille& AArticleNet,
                        TypeRelationDemandeReservationSousFamille& AArticle, bool, Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypeRelationDemandeReservationSousFamille& AArticle,
                        TypeNetRelationDemandeReservationSousFamille& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;
};

// Files below 10.0.1: a user recipient whose group is a recipient of the same request is dropped.
class TConvertisseurDroitsAccesDemandeAvant10_0_1
    : public TImplemente<TObjetInterfacable, IConvertisseurPostLecture> {
    ZV_CLASSE(TConvertisseurDroitsAccesDemandeAvant10_0_1, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TConvertisseurDroitsAccesDemandeAvant10_0_1(TBaseXi* ABaseXi) : TImplemente(true), FBaseXi(ABaseXi) {}
    Ref<IErreur> ExecuterPostLecture() override;

private:
    TBaseXi* FBaseXi;
};

inline const QString cNomConvertisseurDestinatairesAvant10_0_1 =
    QStringLiteral("ConvDroitAccesDemandeReservationAvant10_0_1");

const TDeclarationNetXi& DeclarationNetDemandeReservation();
const TDeclarationNetXi& DeclarationNetDemandeReservationHistoriqueCours();
const TDeclarationNetXi& DeclarationNetRelationDemandeReservationHistoriqueCoursRessource();
const TDeclarationNetXi& DeclarationNetRelationDemandeReservationRelationCours();
const TDeclarationNetXi& DeclarationNetRelationDemandeReservationSalleInitiale();
const TDeclarationNetXi& DeclarationNetRelationDemandeReservationSousFamille();
const TDeclarationNetXi& DeclarationNetRelationDemandeReservationDestinataire();
// The recipients' table and, for a file below 10.0.1 read with converters, their converter.
TNetXi* InstancierNetRelationDemandeReservationDestinataire(TNetBase* ABase);

} // namespace zv
