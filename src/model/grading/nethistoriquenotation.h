#pragma once
// The stored declarations of the grading history: calendars, periods, modules, averages and the
// links between them. They appeared with files of version 12.0.0.0, have one layout each, no
// initial rows and no SQL shape.

#include "model/grading/historiquenotation.h"
#include "model/grading/netnotation.h"

namespace zv {

struct TypeNetCalendrierNotationHistorique {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetCalendrierNotationHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(Libelle))

struct TypeNetPeriodeNotationHistorique {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    QString Libelle;
    uint32_t IdentCalendrierNotationHistorique = 0;
    TDateTime DateDebut;
};
ZV_ARTICLE(TypeNetPeriodeNotationHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(Libelle),
           ZV_CHAMP(IdentCalendrierNotationHistorique), ZV_CHAMP(DateDebut))

struct TypeNetModuleNotationHistorique {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    QString Libelle;
    TypeGenreTableHistorique GenreRessourceHistorique = TypeGenreTableHistorique::TH_Eleve;
    uint32_t IdentRessource = 0;
    uint16_t Coefficient = 0;
    uint32_t Ordre = 0;
    int32_t NombrePointsECTS = 0;
    uint16_t MoyenneSeuilECTS = 0;
};
ZV_ARTICLE(TypeNetModuleNotationHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(Libelle),
           ZV_CHAMP(GenreRessourceHistorique), ZV_CHAMP(IdentRessource), ZV_CHAMP(Coefficient), ZV_CHAMP(Ordre),
           ZV_CHAMP(NombrePointsECTS), ZV_CHAMP(MoyenneSeuilECTS))

struct TypeNetMoyenneHistorique {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    uint16_t Moyenne = 0;
    uint32_t IdentServiceNotationHistorique = 0;
    uint32_t IdentPeriodeNotationHistorique = 0;
    uint32_t IdentRelationHistoriqueRessourceEleve = 0;
};
ZV_ARTICLE(TypeNetMoyenneHistorique, ZV_CHAMP(Ident), ZV_CHAMP(Annee), ZV_CHAMP(Moyenne),
           ZV_CHAMP(IdentServiceNotationHistorique), ZV_CHAMP(IdentPeriodeNotationHistorique),
           ZV_CHAMP(IdentRelationHistoriqueRessourceEleve))

struct TypeNetRelationHistoriquePeriodeNotationModuleNotation {
    uint32_t Ident = 0;
    int32_t Annee = 0;
    uint32_t IdentModuleNotationHistorique = 0;
    uint32_t IdentPeriodeNotationHistorique = 0;
    uint32_t IdentCalendrierNotationHistorique = 0;
    TypeArrondiNote ArrondiEleve = TypeArrondiNote::PasDArrondi;
    TypeArrondiNote ArrondiGeneral = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeNetRelationHistoriquePeriodeNotationModuleNotation, ZV_CHAMP(Ident), ZV_CHAMP(Annee),
           ZV_CHAMP(IdentModuleNotationHistorique), ZV_CHAMP(IdentPeriodeNotationHistorique),
           ZV_CHAMP(IdentCalendrierNotationHistorique), ZV_CHAMP(ArrondiEleve), ZV_CHAMP(ArrondiGeneral))

struct TypeNetRelationHistoriquePeriodeNotationServiceNotation {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotationHistorique = 0;
    uint32_t IdentPeriodeNotationHistorique = 0;
    uint32_t IdentCalendrierNotationHistorique = 0;
};
ZV_ARTICLE(TypeNetRelationHistoriquePeriodeNotationServiceNotation, ZV_CHAMP(Ident),
           ZV_CHAMP(IdentServiceNotationHistorique), ZV_CHAMP(IdentPeriodeNotationHistorique),
           ZV_CHAMP(IdentCalendrierNotationHistorique))

struct TypeNetRelationHistoriqueRessourcePeriodeNotation {
    uint32_t Ident = 0;
    TypeGenreTableHistorique GenreRessourceHistorique = TypeGenreTableHistorique::TH_Eleve;
    uint32_t IdentRessource = 0;
    uint32_t IdentPeriodeNotationHistorique = 0;
    uint32_t IdentCalendrierNotationHistorique = 0;
    uint16_t Coefficient = 0;
    TypeArrondiNote Arrondi = TypeArrondiNote::PasDArrondi;
};
ZV_ARTICLE(TypeNetRelationHistoriqueRessourcePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(GenreRessourceHistorique),
           ZV_CHAMP(IdentRessource), ZV_CHAMP(IdentPeriodeNotationHistorique),
           ZV_CHAMP(IdentCalendrierNotationHistorique), ZV_CHAMP(Coefficient), ZV_CHAMP(Arrondi))

struct TypeNetRelationHistoriqueServiceNotationModuleNotation {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotationHistorique = 0;
    uint32_t IdentModuleNotationHistorique = 0;
    uint32_t Ordre = 0;
};
ZV_ARTICLE(TypeNetRelationHistoriqueServiceNotationModuleNotation, ZV_CHAMP(Ident),
           ZV_CHAMP(IdentServiceNotationHistorique), ZV_CHAMP(IdentModuleNotationHistorique), ZV_CHAMP(Ordre))

ZV_NET_NOTATION(TNetCalendrierNotationHistorique, TypeCalendrierNotationHistorique, TypeNetCalendrierNotationHistorique)
ZV_NET_NOTATION(TNetPeriodeNotationHistorique, TypePeriodeNotationHistorique, TypeNetPeriodeNotationHistorique)
ZV_NET_NOTATION(TNetModuleNotationHistorique, TypeModuleNotationHistorique, TypeNetModuleNotationHistorique)
ZV_NET_NOTATION(TNetMoyenneHistorique, TypeMoyenneHistorique, TypeNetMoyenneHistorique)
ZV_NET_NOTATION(TNetRelationHistoriquePeriodeNotationModuleNotation, TypeRelationHistoriquePeriodeNotationModuleNotation,
                TypeNetRelationHistoriquePeriodeNotationModuleNotation)
ZV_NET_NOTATION(TNetRelationHistoriquePeriodeNotationServiceNotation,
                TypeRelationHistoriquePeriodeNotationServiceNotation,
                TypeNetRelationHistoriquePeriodeNotationServiceNotation)
ZV_NET_NOTATION(TNetRelationHistoriqueRessourcePeriodeNotation, TypeRelationHistoriqueRessourcePeriodeNotation,
                TypeNetRelationHistoriqueRessourcePeriodeNotation)
ZV_NET_NOTATION(TNetRelationHistoriqueServiceNotationModuleNotation, TypeRelationHistoriqueServiceNotationModuleNotation,
                TypeNetRelationHistoriqueServiceNotationModuleNotation)
ZV_NET_NOTATION(TNetServiceNotationHistorique, TypeServiceNotationHistorique, TypeNetServiceNotationHistorique)

const TDeclarationNetXi& DeclarationNetServiceNotationHistorique();
const TDeclarationNetXi& DeclarationNetCalendrierNotationHistorique();
const TDeclarationNetXi& DeclarationNetPeriodeNotationHistorique();
const TDeclarationNetXi& DeclarationNetModuleNotationHistorique();
const TDeclarationNetXi& DeclarationNetMoyenneHistorique();
const TDeclarationNetXi& DeclarationNetRelationHistoriquePeriodeNotationModuleNotation();
const TDeclarationNetXi& DeclarationNetRelationHistoriquePeriodeNotationServiceNotation();
const TDeclarationNetXi& DeclarationNetRelationHistoriqueRessourcePeriodeNotation();
const TDeclarationNetXi& DeclarationNetRelationHistoriqueServiceNotationModuleNotation();

} // namespace zv
