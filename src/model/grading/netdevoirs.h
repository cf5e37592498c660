#pragma once
// The stored declarations of the grading work: assignments and the resources and periods they
// count for, grades, bonuses, appreciations, results and decisions.

#include "model/grading/devoirs.h"
#include "model/grading/netnotation.h"

namespace zv {

struct TypeNetDevoir {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotation = 0;
    TDateTime DateDevoir;
    uint16_t Coefficient = 0;
    bool Verrouille = false;
    bool Facultatif = false;
    bool Bonus = false;
    QString Commentaire;
    uint16_t Bareme = 0;
    bool RamenerSur20 = false;
    TDateTime DatePublication;
    uint32_t IdentGenreNotation = 0;
};
ZV_ARTICLE(TypeNetDevoir, ZV_CHAMP(Ident), ZV_CHAMP(IdentServiceNotation), ZV_CHAMP(DateDevoir), ZV_CHAMP(Coefficient),
           ZV_CHAMP(Verrouille), ZV_CHAMP(Facultatif), ZV_CHAMP(Bonus), ZV_CHAMP(Commentaire), ZV_CHAMP(Bareme),
           ZV_CHAMP(RamenerSur20), ZV_CHAMP(DatePublication), ZV_CHAMP(IdentGenreNotation))

struct TypeNetDevoirAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentServiceNotation = 0;
    TDateTime DateDevoir;
    uint16_t Coefficient = 0;
    bool Verrouille = false;
    bool Facultatif = false;
    bool Bonus = false;
    QString Commentaire;
    uint16_t Bareme = 0;
    bool RamenerSur20 = false;
    TDateTime DatePublication;
};
ZV_ARTICLE(TypeNetDevoirAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentServiceNotation), ZV_CHAMP(DateDevoir),
           ZV_CHAMP(Coefficient), ZV_CHAMP(Verrouille), ZV_CHAMP(Facultatif), ZV_CHAMP(Bonus), ZV_CHAMP(Commentaire),
           ZV_CHAMP(Bareme), ZV_CHAMP(RamenerSur20), ZV_CHAMP(DatePublication))

struct TypeNetRelationDevoirRessourcePeriodeNotation {
    uint32_t Ident = 0;
    uint32_t IdentDevoir = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentPeriodeNotation = 0;
};
ZV_ARTICLE(TypeNetRelationDevoirRessourcePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentDevoir),
           ZV_CHAMP(IdentRessource), ZV_CHAMP(IdentPeriodeNotation))

struct TypeNetNoteDEleve {
    uint32_t Ident = 0;
    uint16_t Note = 0;
    uint32_t IdentEleve = 0;
    uint32_t IdentDevoir = 0;
};
ZV_ARTICLE(TypeNetNoteDEleve, ZV_CHAMP(Ident), ZV_CHAMP(Note), ZV_CHAMP(IdentEleve), ZV_CHAMP(IdentDevoir))

struct TypeNetRelationEleveServiceNotation {
    uint32_t Ident = 0;
    uint32_t IdentEleve = 0;
    uint32_t IdentRelationPeriodeNotationService = 0;
    uint16_t Bonus = 0;
};
ZV_ARTICLE(TypeNetRelationEleveServiceNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentEleve),
           ZV_CHAMP(IdentRelationPeriodeNotationService), ZV_CHAMP(Bonus))

struct TypeNetAppreciation {
    uint32_t Ident = 0;
    uint32_t IdentEleve = 0;
    QString Intitule;
    uint32_t IdentRelationPeriodeNotationServiceNotation = 0;
};
ZV_ARTICLE(TypeNetAppreciation, ZV_CHAMP(Ident), ZV_CHAMP(IdentEleve), ZV_CHAMP(Intitule),
           ZV_CHAMP(IdentRelationPeriodeNotationServiceNotation))

struct TypeNetAppreciationAvant12_0_0 {
    uint32_t Ident = 0;
    uint32_t IdentEleve = 0;
    QString Intitule;
    uint8_t GenreAppreciation = 0; // 0 general, 1 of a service
    uint32_t IdentRelationPeriodeNotationServiceNotation = 0;
};
ZV_ARTICLE(TypeNetAppreciationAvant12_0_0, ZV_CHAMP(Ident), ZV_CHAMP(IdentEleve), ZV_CHAMP(Intitule),
           ZV_CHAMP(GenreAppreciation), ZV_CHAMP(IdentRelationPeriodeNotationServiceNotation))

struct TypeNetRelationEleveRessourcePeriodeNotation {
    uint32_t Ident = 0;
    uint32_t IdentEleve = 0;
    uint32_t IdentRessource = 0;
    uint32_t IdentPeriodeNotation = 0;
    uint32_t IdentDecision = 0;
    QString ObservationGenerale;
    uint16_t Correction = 0;
};
ZV_ARTICLE(TypeNetRelationEleveRessourcePeriodeNotation, ZV_CHAMP(Ident), ZV_CHAMP(IdentEleve), ZV_CHAMP(IdentRessource),
           ZV_CHAMP(IdentPeriodeNotation), ZV_CHAMP(IdentDecision), ZV_CHAMP(ObservationGenerale), ZV_CHAMP(Correction))

struct TypeNetDecision {
    uint32_t Ident = 0;
    QString Libelle;
};
ZV_ARTICLE(TypeNetDecision, ZV_CHAMP(Ident), ZV_CHAMP(Libelle))

ZV_NET_NOTATION_SQL(TNetDevoir, TypeDevoir, TypeNetDevoir)
ZV_NET_NOTATION_ANCIEN(TNetDevoirAvant12_0_0, TypeDevoir, TypeNetDevoirAvant12_0_0)
ZV_NET_NOTATION_SQL(TNetRelationDevoirRessourcePeriodeNotation, TypeRelationDevoirRessourcePeriodeNotation,
                    TypeNetRelationDevoirRessourcePeriodeNotation)
ZV_NET_NOTATION_SQL(TNetNoteDEleve, TypeNoteDEleve, TypeNetNoteDEleve)
ZV_NET_NOTATION_SQL(TNetRelationEleveServiceNotation, TypeRelationEleveServiceNotation,
                    TypeNetRelationEleveServiceNotation)
ZV_NET_NOTATION_SQL(TNetAppreciation, TypeAppreciation, TypeNetAppreciation)
ZV_NET_NOTATION_ANCIEN(TNetAppreciationAvant12_0_0, TypeAppreciation, TypeNetAppreciationAvant12_0_0)
ZV_NET_NOTATION(TNetRelationEleveRessourcePeriodeNotation, TypeRelationEleveRessourcePeriodeNotation,
                TypeNetRelationEleveRessourcePeriodeNotation)
ZV_NET_NOTATION_SQL(TNetDecision, TypeDecision, TypeNetDecision)

const TDeclarationNetXi& DeclarationNetRelationDevoirRessourcePeriodeNotation();
const TDeclarationNetXi& DeclarationNetNoteDEleve();
const TDeclarationNetXi& DeclarationNetRelationEleveServiceNotation();
const TDeclarationNetXi& DeclarationNetAppreciation();
const TDeclarationNetXi& DeclarationNetRelationEleveRessourcePeriodeNotation();
// With its initial rows: the two default decisions of an empty table.
const TDeclarationNetXi& DeclarationNetDecision();
// The assignments, with, for files below 12.0.0, the converter giving every assignment the
// default kind of its service.
TNetXi* InstancierNetDevoir(TNetBase* ABase);

} // namespace zv
