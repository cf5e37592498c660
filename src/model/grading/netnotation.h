#pragma once
// The stored declarations of the grading structure: calendars, periods, kinds of grading, services
// and their links, modules, and the settings of a service or module in a period. Stored records,
// their layouts by file version, the conversions, the initial rows and the converters of older files.

#include "model/grading/modulesnotation.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"
#include "storage/sql/structuretable.h"
#include "records/database/basexi.h"

namespace zv {

class TNetBase;

// ---- Stored records

struct TypeNetCalendrierNotation {
    uint32_t Ident = 0;
    uint32_t IdentProprietaire = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetCalendrierNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentProprietaire), ZV_CHAMP(Libelle))

struct TypeNetCalendrierNotationAvant12_0_0 {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetCalendrierNotationAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

struct TypeNetPeriodeNotation {
    uint32_t Ident = 0;
    QString Libelle;
    uint32_t IdentCalendrierNotation = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t IdentProprietaire = 0;
    uint32_t Couleur = 0;
    QString Abrev;
};
ZV_ARTICLE(TypeNetPeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(IdentCalendrierNotation),
           ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin), ZV_CHAMP(IdentProprietaire), ZV_CHAMP(Couleur), ZV_CHAMP(Abrev))

struct TypeNetPeriodeNotationAvant11_0_4 {
    uint32_t Ident = 0;
    QString Libelle;
    uint32_t IdentCalendrierNotation = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
    uint32_t IdentProprietaire = 0;
    uint32_t Couleur = 0;
};
ZV_ARTICLE(TypeNetPeriodeNotationAvant11_0_4, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(IdentCalendrierNotation),
           ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin), ZV_CHAMP(IdentProprietaire), ZV_CHAMP(Couleur))

struct TypeNetGenreNotation {
    uint32_t Ident = 0;
    QString Libelle;
    QString Abreviation;
    uint32_t Couleur = 0;
};
ZV_ARTICLE(TypeNetGenreNotation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Abreviation), ZV_CHAMP(Couleur))

struct TypeNetModuleNotation {
    uint32_t Ident = 0;
    QString Libelle;
    uint32_t IdentRessource = 0;
    uint16_t Coefficient = 0;
    uint32_t Ordre = 0;
    int32_t NombrePointsECTS = 0;
    uint16_t MoyenneSeuilECTS = 0;
};
ZV_ARTICLE(TypeNetModuleNotation, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(IdentRessource), ZV_CHAMP(Coefficient),
           ZV_CHAMP(Ordre), ZV_CHAMP(NombrePointsECTS), ZV_CHAMP(MoyenneSeuilECTS))

struct TypeNetRelationPeriodeNotationModuleNotation {
    uint32_t Ident = 0;
    uint32_t IdentModuleNotation = 0;
    uint32_t IdentPeriodeNotation = 0;
    TypeArrondiNote ArrondiEleve = TypeArrondiNote::PasDArrondi;
    TypeArrondiNote ArrondiGeneral = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeNetRelationPeriodeNotationModuleNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentModuleNotation),
           ZV_CHAMP(IdentPeriodeNotation), ZV_CHAMP(ArrondiEleve), ZV_CHAMP(ArrondiGeneral))

struct TypeNetRelationPeriodeNotationServiceNotation {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotation = 0;
    uint32_t IdentPeriodeNotation = 0;
    bool PeriodeActive = false;
    bool MoyenneParSousMatiere = false;
    bool AvecBonus = false;
    uint16_t CoefficientService = 0;
    uint16_t CoefficientNoteBasse = 0;
    uint16_t CoefficientNoteHaute = 0;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
    TypeArrondiNote ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeNetRelationPeriodeNotationServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentServiceNotation),
           ZV_CHAMP(IdentPeriodeNotation), ZV_CHAMP(PeriodeActive), ZV_CHAMP(MoyenneParSousMatiere), ZV_CHAMP(AvecBonus),
           ZV_CHAMP(CoefficientService), ZV_CHAMP(CoefficientNoteBasse), ZV_CHAMP(CoefficientNoteHaute),
           ZV_CHAMP(Arrondi), ZV_CHAMP(ArrondiMoyClasseGroupe))

struct TypeNetRelationPeriodeNotationServiceNotationAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotation = 0;
    uint32_t IdentPeriodeNotation = 0;
    bool PeriodeActive = false;
    bool MoyenneParSousMatiere = false;
    bool AvecBonus = false;
    bool UniquementNotesSupA10 = false;
    uint16_t CoefficientService = 0;
    uint16_t CoefficientNoteBasse = 0;
    uint16_t CoefficientNoteHaute = 0;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
    TypeArrondiNote ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeNetRelationPeriodeNotationServiceNotationAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentServiceNotation),
           ZV_CHAMP(IdentPeriodeNotation), ZV_CHAMP(PeriodeActive), ZV_CHAMP(MoyenneParSousMatiere), ZV_CHAMP(AvecBonus),
           ZV_CHAMP(UniquementNotesSupA10), ZV_CHAMP(CoefficientService), ZV_CHAMP(CoefficientNoteBasse),
           ZV_CHAMP(CoefficientNoteHaute), ZV_CHAMP(Arrondi), ZV_CHAMP(ArrondiMoyClasseGroupe))

struct TypeNetServiceNotation {
    uint32_t Ident = 0;
    uint32_t IdentMatiere = 0;
    bool Facultatif = false;
    bool AvecParamParDefaut = false;
    TypeOptionsAffichageServicesPourBulletin OptionsBulletin;
    uint16_t MoyenneEliminatoireECTS = 0;
    int32_t NombrePointsECTS = 0;
    uint16_t MoyenneSeuilECTS = 0;
};
ZV_ARTICLE(TypeNetServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentMatiere), ZV_CHAMP(Facultatif),
           ZV_CHAMP(AvecParamParDefaut), ZV_CHAMP(OptionsBulletin), ZV_CHAMP(MoyenneEliminatoireECTS),
           ZV_CHAMP(NombrePointsECTS), ZV_CHAMP(MoyenneSeuilECTS))

struct TypeNetServiceNotationAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentMatiere = 0;
    uint8_t GenreService = 0; // 0 sub-subject, 1 subject
    bool Facultatif = false;
    TypeOptionsAffichageServicesPourBulletin OptionsBulletin;
    uint16_t MoyenneEliminatoireECTS = 0;
};
ZV_ARTICLE(TypeNetServiceNotationAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentMatiere), ZV_CHAMP(GenreService),
           ZV_CHAMP(Facultatif), ZV_CHAMP(OptionsBulletin), ZV_CHAMP(MoyenneEliminatoireECTS))

struct TypeNetServiceNotationHistorique {
    uint32_t Ident = 0;
    QString LibelleMatiere;
    bool Facultatif = false;
    uint16_t Coefficient = 0;
    uint16_t MoyenneEliminatoireECTS = 0;
    int32_t NombrePointsECTS = 0;
    uint16_t MoyenneSeuilECTS = 0;
};
ZV_ARTICLE(TypeNetServiceNotationHistorique, ZV_CHAMP(Ident), ZV_CHAMP(LibelleMatiere), ZV_CHAMP(Facultatif),
           ZV_CHAMP(Coefficient), ZV_CHAMP(MoyenneEliminatoireECTS), ZV_CHAMP(NombrePointsECTS),
           ZV_CHAMP(MoyenneSeuilECTS))

// The father first, unlike the in-memory record.
struct TypeNetRelationServiceNotation {
    uint32_t Ident = 0;
    uint32_t IdentPere = 0;
    uint32_t IdentFils = 0;
};
ZV_ARTICLE(TypeNetRelationServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentPere), ZV_CHAMP(IdentFils))

struct TypeNetRelationRessourceServiceNotation {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotation = 0;
    uint32_t IdentRessource = 0;
};
ZV_ARTICLE(TypeNetRelationRessourceServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentServiceNotation),
           ZV_CHAMP(IdentRessource))

struct TypeNetRelationRessourceServiceNotationAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotation = 0;
    uint32_t IdentRessource = 0;
    bool EstCoordinateur = false;
};
ZV_ARTICLE(TypeNetRelationRessourceServiceNotationAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentServiceNotation),
           ZV_CHAMP(IdentRessource), ZV_CHAMP(EstCoordinateur))

struct TypeNetRelationServiceNotationGenreNotation {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotation = 0;
    uint32_t IdentGenreNotation = 0;
    uint16_t Coefficient = 0;
    bool Defaut = false;
};
ZV_ARTICLE(TypeNetRelationServiceNotationGenreNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentServiceNotation),
           ZV_CHAMP(IdentGenreNotation), ZV_CHAMP(Coefficient), ZV_CHAMP(Defaut))

struct TypeNetRelationServiceNotationModuleNotation {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotation = 0;
    uint32_t IdentModuleNotation = 0;
    uint32_t IdentServicePere = 0;
    uint32_t Ordre = 0;
};
ZV_ARTICLE(TypeNetRelationServiceNotationModuleNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentServiceNotation),
           ZV_CHAMP(IdentModuleNotation), ZV_CHAMP(IdentServicePere), ZV_CHAMP(Ordre))

struct TypeNetRelationRessourcePeriodeNotation {
    uint32_t Ident = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentPeriodeNotation = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
    bool EstCloture = false;
    bool EstClotureAuto = false;
    TDateTime DatePublicationReleve;
    TDateTime DatePublicationBulletin;
    uint16_t Coefficient = 0;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeNetRelationRessourcePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentRessource),
           ZV_CHAMP(IdentPeriodeNotation), ZV_CHAMP(DateDebut), ZV_CHAMP(DateFin), ZV_CHAMP(EstCloture),
           ZV_CHAMP(EstClotureAuto), ZV_CHAMP(DatePublicationReleve), ZV_CHAMP(DatePublicationBulletin),
           ZV_CHAMP(Coefficient), ZV_CHAMP(Arrondi))

// ---- Values of the SQL export

// A coefficient word: whole part plus hundredths (256 gives 1.0).
double CoefficientVersReelSql(uint16_t AMot);
// A grade word: signed by bit 15; 0 for a mark without value (-7 to -1 as a signed word).
double NoteVersReelSql(uint16_t AMot);
// The text of a rounding; empty above the last value.
QString TexteArrondiSql(TypeArrondiNote AArrondi);

// ---- Helpers of the grading stored tables

namespace netnotation {

template <class TXi>
TXi* Xi(const TNetXi* ANetXi) {
    return static_cast<TXi*>(ANetXi->Table());
}

// The table of class TXi registered on the database.
template <class TXi>
TXi* TableDe(TBaseXi* ABaseXi) {
    return static_cast<TXi*>(ABaseXi->GetTableFromType(&TXi::Classe()));
}

// The column "IDENT", not null, and the primary key ANomPK on it.
TStructureChampCardinal* AjouterIdent(TStructureTable& AStructure, const char* ANomPK);

template <class TChamp, class... A>
TChamp* AjouterChamp(TStructureTable& AStructure, const char* ANom, bool ANullInterdit, A... AArguments) {
    auto* champ = AStructure.AjouterChamp(std::make_unique<TChamp>(QString::fromLatin1(ANom), AArguments...));
    champ->FNullInterdit = ANullInterdit;
    return champ;
}

// A reference column and its foreign key ANomContrainte to the table declared for AClasseCible.
TStructureChamp* AjouterReference(TStructureTable& AStructure, const TTablesDeclarees& ATablesDeclarees,
                                  const char* ANom, bool ANullInterdit, const char* ANomContrainte,
                                  const TClasse& AClasseCible);

template <class V>
void Remplir(TDictionnaireStructureChamp& AChamps, const char* ANom, const V& AValeur) {
    AChamps.GetItem(QString::fromLatin1(ANom))->SetValeur(AValeur);
}

} // namespace netnotation

// ---- Stored tables

#define ZV_NET_NOTATION(TNetClasse, T, TNet)                                                               \
    class TNetClasse : public TNetXiZVType<T, TNet> {                                                      \
        ZV_CLASSE(TNetClasse, TNetXiZV)                                                                    \
    public:                                                                                                \
        using TNetXiZVType::TNetXiZVType;                                                                  \
                                                                                                           \
    protected:                                                                                             \
        void NetVersArticle(const TNet& AArticleNet, T& AArticle, bool, Ref<IErreur>& AErreur) override;  \
        void ArticleVersNet(const T& AArticle, TNet& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override; \
    };

#define ZV_NET_NOTATION_SQL(TNetClasse, T, TNet)                                                           \
    class TNetClasse : public TNetXiZVType<T, TNet> {                                                      \
        ZV_CLASSE(TNetClasse, TNetXiZV)                                                                    \
    public:                                                                                                \
        using TNetXiZVType::TNetXiZVType;                                                                  \
        bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override; \
        void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;       \
                                                                                                           \
    protected:                                                                                             \
        void NetVersArticle(const TNet& AArticleNet, T& AArticle, bool, Ref<IErreur>& AErreur) override;  \
        void ArticleVersNet(const T& AArticle, TNet& AArticleNet, uint32_t, Ref<IErreur>& AErreur) override; \
    };

#define ZV_NET_NOTATION_ANCIEN(TNetClasse, T, TNet)                                                       \
    class TNetClasse : public TNetXiZVTypeAncien<T, TNet> {                                                \
        ZV_CLASSE(TNetClasse, TNetXiZV)                                                                    \
    public:                                                                                                \
        using TNetXiZVTypeAncien::TNetXiZVTypeAncien;                                                      \
                                                                                                           \
    protected:                                                                                             \
        void NetVersArticle(const TNet& AArticleNet, T& AArticle, bool, Ref<IErreur>& AErreur) override;  \
    };

ZV_NET_NOTATION_SQL(TNetCalendrierNotation, TypeCalendrierNotation, TypeNetCalendrierNotation)
ZV_NET_NOTATION_ANCIEN(TNetCalendrierNotationAvant12_0_0, TypeCalendrierNotation, TypeNetCalendrierNotationAvant12_0_0)
ZV_NET_NOTATION_SQL(TNetPeriodeNotation, TypePeriodeNotation, TypeNetPeriodeNotation)
ZV_NET_NOTATION_ANCIEN(TNetPeriodeNotationAvant12_0_0, TypePeriodeNotation, TypeNetPeriodeNotation)
ZV_NET_NOTATION_ANCIEN(TNetPeriodeNotationAvant11_0_4, TypePeriodeNotation, TypeNetPeriodeNotationAvant11_0_4)
ZV_NET_NOTATION_SQL(TNetGenreNotation, TypeGenreNotation, TypeNetGenreNotation)
ZV_NET_NOTATION_SQL(TNetModuleNotation, TypeModuleNotation, TypeNetModuleNotation)
ZV_NET_NOTATION_SQL(TNetRelationPeriodeNotationModuleNotation, TypeRelationPeriodeNotationModuleNotation,
                    TypeNetRelationPeriodeNotationModuleNotation)
ZV_NET_NOTATION_SQL(TNetRelationPeriodeNotationServiceNotation, TypeRelationPeriodeNotationServiceNotation,
                    TypeNetRelationPeriodeNotationServiceNotation)
ZV_NET_NOTATION_ANCIEN(TNetRelationPeriodeNotationServiceNotationAvant12_0_0, TypeRelationPeriodeNotationServiceNotation,
                       TypeNetRelationPeriodeNotationServiceNotationAvant12_0_0)
ZV_NET_NOTATION_SQL(TNetServiceNotation, TypeServiceNotation, TypeNetServiceNotation)
ZV_NET_NOTATION_ANCIEN(TNetServiceNotationAvant12_0_0, TypeServiceNotation, TypeNetServiceNotationAvant12_0_0)
ZV_NET_NOTATION_SQL(TNetRelationServiceNotation, TypeRelationServicesNotation, TypeNetRelationServiceNotation)
ZV_NET_NOTATION_SQL(TNetRelationRessourceServiceNotation, TypeRelationRessourceServiceNotation,
                    TypeNetRelationRessourceServiceNotation)
ZV_NET_NOTATION_ANCIEN(TNetRelationRessourceServiceNotationAvant12_0_0, TypeRelationRessourceServiceNotation,
                       TypeNetRelationRessourceServiceNotationAvant12_0_0)
ZV_NET_NOTATION(TNetRelationServiceNotationGenreNotation, TypeRelationServiceNotationGenreNotation,
                TypeNetRelationServiceNotationGenreNotation)
ZV_NET_NOTATION_SQL(TNetRelationServiceNotationModuleNotation, TypeRelationServiceNotationModuleNotation,
                    TypeNetRelationServiceNotationModuleNotation)
ZV_NET_NOTATION_SQL(TNetRelationRessourcePeriodeNotation, TypeRelationRessourcePeriodeNotation,
                    TypeNetRelationRessourcePeriodeNotation)

// ---- Registrations

const TDeclarationNetXi& DeclarationNetCalendrierNotation();
const TDeclarationNetXi& DeclarationNetGenreNotation();
const TDeclarationNetXi& DeclarationNetModuleNotation();
const TDeclarationNetXi& DeclarationNetRelationPeriodeNotationModuleNotation();
const TDeclarationNetXi& DeclarationNetRelationPeriodeNotationServiceNotation();
const TDeclarationNetXi& DeclarationNetServiceNotation();
const TDeclarationNetXi& DeclarationNetRelationServicesNotation();
const TDeclarationNetXi& DeclarationNetRelationRessourceServiceNotation();
const TDeclarationNetXi& DeclarationNetRelationServiceNotationModuleNotation();
const TDeclarationNetXi& DeclarationNetRelationRessourcePeriodeNotation();

// The periods, with their initial rows (the example calendars of an empty table) and, for files
// below 12.0.0, the converter giving each calendar the owner of its first period.
TNetXi* InstancierNetPeriodeNotation(TNetBase* ABase);
// The kinds of each service, with, for files below 12.0.0.0 only, the initial rows giving every
// service the first kind.
TNetXi* InstancierNetRelationServiceNotationGenreNotation(TNetBase* ABase);

} // namespace zv
