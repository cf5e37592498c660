#include "model/grading/devoirs.h"

namespace zv {

// ---- Assignments

TXiDevoir::TXiDevoir(TXiGenreNotation* AGenres, TXiServiceNotation* AServices)
    : FGenres(AGenres), FServices(AServices),
      FIndexServiceDate(CreerIndex(false, {QStringLiteral("NumeroServiceNotation"), QStringLiteral("DateDevoir")})),
      FIndexDate(CreerIndex(false, {QStringLiteral("DateDevoir")})),
      FIndexGenre(CreerIndex(false, {QStringLiteral("NumeroGenreNotation")})) {}

void TXiDevoir::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroGenreNotation"), FGenres, false);
    DeclarerReference(QStringLiteral("NumeroServiceNotation"), FServices, false);
}

TypeNote TXiDevoir::BaremeDeDevoir(uint32_t ANumero) const {
    const TypeDevoir* devoir = ArticleDeNumero(ANumero, cAbsentNil);
    return devoir ? devoir->Bareme : NoteIndefinie;
}

uint32_t TXiDevoir::CouleurDeDevoir(uint32_t ANumero) const {
    const TypeDevoir* devoir = ArticleDeNumero(ANumero, cAbsentNil);
    return devoir ? FGenres->CouleurDeGenre(devoir->NumeroGenreNotation) : 0xFFFFFF;
}

bool TXiDevoir::UnDevoirVerrouille(const TypeEnsembleCardinal& ADevoirs) const {
    for (uint32_t numero : ADevoirs)
        if (const TypeDevoir* devoir = ArticleDeNumero(numero, cAbsentNil); devoir && devoir->Verrouille)
            return true;
    return false;
}

bool TXiDevoir::UnDevoirNonVerrouille(const TypeEnsembleCardinal& ADevoirs) const {
    for (uint32_t numero : ADevoirs)
        if (const TypeDevoir* devoir = ArticleDeNumero(numero, cAbsentNil); devoir && !devoir->Verrouille)
            return true;
    return false;
}

bool TXiDevoir::EstPublie(uint32_t ANumero) const {
    const TypeDevoir* devoir = ArticleDeNumero(ANumero, cAbsentNil);
    return devoir && Date() >= devoir->DatePublication;
}

// ---- Assignments counting for a resource in a period

TXiRelationDevoirRessourcePeriodeNotation::TXiRelationDevoirRessourcePeriodeNotation(
    TXiCalendrierNotation* ACalendriers, const IRessourcesNotation* ARessources, TXiPeriodeNotation* APeriodes,
    TXiDevoir* ADevoirs)
    : FCalendriers(ACalendriers), FRessources(ARessources), FPeriodes(APeriodes), FDevoirs(ADevoirs),
      FIndexDevoir(CreerIndex(true, {QStringLiteral("NumeroDevoir"), QStringLiteral("NumeroRessource"),
                                     QStringLiteral("NumeroPeriodeNotation")})),
      FIndexRessourcePeriode(
          CreerIndex(false, {QStringLiteral("NumeroRessource"), QStringLiteral("NumeroPeriodeNotation")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotation")})),
      FIndexPeriode(CreerIndex(false, {QStringLiteral("NumeroPeriodeNotation")})) {}

void TXiRelationDevoirRessourcePeriodeNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotation"), FCalendriers, true);
    DeclarerReference(QStringLiteral("NumeroDevoir"), FDevoirs, false);
    DeclarerReference(QStringLiteral("NumeroPeriodeNotation"), FPeriodes, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FRessources->XiRessources(), false);
}

uint32_t TXiRelationDevoirRessourcePeriodeNotation::RelationDe(uint32_t ADevoir, uint32_t ARessource,
                                                               uint32_t APeriode) const {
    TypeRelationDevoirRessourcePeriodeNotation cle;
    cle.NumeroDevoir = ADevoir;
    cle.NumeroRessource = ARessource;
    cle.NumeroPeriodeNotation = APeriode;
    return NumeroDeCles(FIndexDevoir, cle, 3);
}

TypeEnsembleCardinal TXiRelationDevoirRessourcePeriodeNotation::PeriodesDeDevoirPourRessource(uint32_t ARessource,
                                                                                              uint32_t ADevoir) const {
    TypeRelationDevoirRessourcePeriodeNotation cle;
    cle.NumeroDevoir = ADevoir;
    cle.NumeroRessource = ARessource;
    return EnsembleDeNumeros(ChampsDeNumeros(*this, NumerosDeCles(FIndexDevoir, cle, 2),
                                             &TypeRelationDevoirRessourcePeriodeNotation::NumeroPeriodeNotation));
}

TypeEnsembleCardinal TXiRelationDevoirRessourcePeriodeNotation::RessourcesDeDevoirDansPeriode(uint32_t APeriode,
                                                                                              uint32_t ADevoir) const {
    TypeEnsembleCardinal ressources;
    for (uint32_t relation : RelationsDeDevoir(ADevoir))
        if (Donnees(relation)->NumeroPeriodeNotation == APeriode)
            ressources.Add(Donnees(relation)->NumeroRessource);
    return ressources;
}

void TXiRelationDevoirRessourcePeriodeNotation::AjouterDevoir(TypeEnsembleCardinal& ADevoirs, uint32_t ARelation,
                                                              bool APubliesSeulement) const {
    const uint32_t devoir = Donnees(ARelation)->NumeroDevoir;
    if (!APubliesSeulement || FDevoirs->EstPublie(devoir))
        ADevoirs.Add(devoir);
}

TypeEnsembleCardinal TXiRelationDevoirRessourcePeriodeNotation::DevoirsDePeriode(uint32_t APeriode,
                                                                                 bool APubliesSeulement) const {
    TypeEnsembleCardinal devoirs;
    for (uint32_t relation : RelationsDePeriode(APeriode))
        AjouterDevoir(devoirs, relation, APubliesSeulement);
    return devoirs;
}

TypeEnsembleCardinal TXiRelationDevoirRessourcePeriodeNotation::DevoirsDeRessourceDansPeriode(
    uint32_t ARessource, uint32_t APeriode, bool APubliesSeulement) const {
    TypeEnsembleCardinal devoirs;
    for (uint32_t relation : RelationsDePeriode(APeriode))
        if (Donnees(relation)->NumeroRessource == ARessource)
            AjouterDevoir(devoirs, relation, APubliesSeulement);
    return devoirs;
}

TypeEnsembleCardinal TXiRelationDevoirRessourcePeriodeNotation::DevoirsDeRessourcesDansPeriodes(
    const TCardinalDynArray& ARessources, const TCardinalDynArray& APeriodes, bool APubliesSeulement) const {
    TypeEnsembleCardinal devoirs;
    for (uint32_t ressource : ARessources)
        for (uint32_t periode : APeriodes) {
            TypeRelationDevoirRessourcePeriodeNotation cle;
            cle.NumeroRessource = ressource;
            cle.NumeroPeriodeNotation = periode;
            for (uint32_t relation : NumerosDeCles(FIndexRessourcePeriode, cle, 2))
                AjouterDevoir(devoirs, relation, APubliesSeulement);
        }
    return devoirs;
}

// ---- Grades

TXiNoteDEleve::TXiNoteDEleve(TXiDevoir* ADevoirs, TXiClientServeur_* AEleves)
    : FDevoirs(ADevoirs), FEleves(AEleves),
      FIndexDevoirEleve(CreerIndex(true, {QStringLiteral("NumeroDevoir"), QStringLiteral("NumeroEleve")})),
      FIndexEleveDevoir(CreerIndex(false, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroDevoir")})) {}

void TXiNoteDEleve::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDevoir"), FDevoirs, false);
    DeclarerReference(QStringLiteral("NumeroEleve"), FEleves, false);
}

uint32_t TXiNoteDEleve::NoteDeDevoirEtEleve(uint32_t ADevoir, uint32_t AEleve) const {
    TypeNoteDEleve cle;
    cle.NumeroDevoir = ADevoir;
    cle.NumeroEleve = AEleve;
    return NumeroDeCles(FIndexDevoirEleve, cle, 2);
}

TypeNote TXiNoteDEleve::NoteDEleveAuDevoir(uint32_t ADevoir, uint32_t AEleve) const {
    const TypeNoteDEleve* note = ArticleDeNumero(NoteDeDevoirEtEleve(ADevoir, AEleve), cAbsentNil);
    return note ? note->Note : NoteIndefinie;
}

// ---- Appreciations

TXiAppreciation::TXiAppreciation(TXiClientServeur_* AEleves, TXiRelationPeriodeNotationServiceNotation* APeriodesServices)
    : FEleves(AEleves), FPeriodesServices(APeriodesServices),
      FIndexEleveRelation(CreerIndex(
          true, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroRelationPeriodeNotationServiceNotation")})),
      FIndexRelation(CreerIndex(false, {QStringLiteral("NumeroRelationPeriodeNotationServiceNotation")})) {}

void TXiAppreciation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroEleve"), FEleves, false);
    DeclarerReference(QStringLiteral("NumeroRelationPeriodeNotationServiceNotation"), FPeriodesServices, false);
}

uint32_t TXiAppreciation::AppreciationDe(uint32_t AEleve, uint32_t ARelationPeriodeService) const {
    TypeAppreciation cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroRelationPeriodeNotationServiceNotation = ARelationPeriodeService;
    return NumeroDeCles(FIndexEleveRelation, cle, 2);
}

// ---- Decisions

TXiDecision::TXiDecision() : FIndexLibelle(CreerIndex(true, {QStringLiteral("Libelle")})) {}

uint32_t TXiDecision::DecisionDeLibelle(const QString& ALibelle) const {
    for (uint32_t numero : NumerosDeCle(FIndexLibelle, &TypeDecision::Libelle, ALibelle))
        if (Donnees(numero)->Libelle == ALibelle)
            return numero;
    return 0;
}

// ---- Students' results

TXiRelationEleveRessourcePeriodeNotation::TXiRelationEleveRessourcePeriodeNotation(
    TXiDecision* ADecisions, const IRessourcesNotation* ARessources, TXiPeriodeNotation* APeriodes,
    TXiClientServeur_* AEleves)
    : FDecisions(ADecisions), FRessources(ARessources), FPeriodes(APeriodes), FEleves(AEleves),
      FIndexEleveRessourcePeriode(CreerIndex(true, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroRessource"),
                                                    QStringLiteral("NumeroPeriodeNotation")})),
      FIndexDecision(CreerIndex(false, {QStringLiteral("NumeroDecision")})),
      FIndexPeriode(CreerIndex(false, {QStringLiteral("NumeroPeriodeNotation")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("NumeroRessource")})) {}

void TXiRelationEleveRessourcePeriodeNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroDecision"), FDecisions, true);
    DeclarerReference(QStringLiteral("NumeroEleve"), FEleves, false);
    DeclarerReference(QStringLiteral("NumeroPeriodeNotation"), FPeriodes, false);
    DeclarerReference(QStringLiteral("NumeroRessource"), FRessources->XiRessources(), false);
}

uint32_t TXiRelationEleveRessourcePeriodeNotation::RelationDe(uint32_t AEleve, uint32_t ARessource,
                                                              uint32_t APeriode) const {
    TypeRelationEleveRessourcePeriodeNotation cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroRessource = ARessource;
    cle.NumeroPeriodeNotation = APeriode;
    return NumeroDeCles(FIndexEleveRessourcePeriode, cle, 3);
}

TypeNote TXiRelationEleveRessourcePeriodeNotation::CorrectionDeRelation(uint32_t ARelation) const {
    const auto* relation = ArticleDeNumero(ARelation, cAbsentNil);
    return relation && relation->Correction != 0 ? relation->Correction : NoteIndefinie;
}

} // namespace zv
