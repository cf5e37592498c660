#include "model/grading/modulesnotation.h"

namespace zv {

// ---- Modules

TXiModuleNotation::TXiModuleNotation(const TParametresNotation* AParametres, const IRessourcesNotation* ARessources)
    : FParametres(AParametres), FRessources(ARessources),
      FIndexRessourceOrdre(CreerIndex(true, {QStringLiteral("NumeroRessource"), QStringLiteral("Ordre")})),
      FIndexRessourceLibelle(CreerIndex(true, {QStringLiteral("NumeroRessource"), QStringLiteral("Libelle")})) {}

void TXiModuleNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroRessource"), FRessources->XiRessources(), false);
}

void TXiModuleNotation::InitialiserArticle(TypeModuleNotation& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.Coefficient = 256;
    AArticle.MoyenneSeuilECTS = MoitieDuBareme(FParametres);
}

uint32_t TXiModuleNotation::ModuleDeRessourceEtLibelle(uint32_t ARessource, const QString& ALibelle) const {
    TypeModuleNotation cle;
    cle.NumeroRessource = ARessource;
    cle.Libelle = ALibelle;
    for (uint32_t numero : NumerosDeCles(FIndexRessourceLibelle, cle, 2))
        if (Donnees(numero)->Libelle == ALibelle)
            return numero;
    return 0;
}

TypeNote TXiModuleNotation::CoefficientDeModule(uint32_t ANumero) const {
    const TypeModuleNotation* module = ArticleDeNumero(ANumero, cAbsentNil);
    return module ? module->Coefficient : TypeNote(256);
}

// ---- Services in a module

TXiRelationServiceNotationModuleNotation::TXiRelationServiceNotationModuleNotation(TXiModuleNotation* AModules,
                                                                                   TXiServiceNotation* AServices)
    : FModules(AModules), FServices(AServices),
      FIndexPosition(CreerIndex(true, {QStringLiteral("NumeroModuleNotation"), QStringLiteral("NumeroServicePere"),
                                       QStringLiteral("Ordre")})),
      FIndexServiceModule(
          CreerIndex(true, {QStringLiteral("NumeroServiceNotation"), QStringLiteral("NumeroModuleNotation")})),
      FIndexPere(CreerIndex(false, {QStringLiteral("NumeroServicePere")})) {}

void TXiRelationServiceNotationModuleNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroModuleNotation"), FModules, false);
    DeclarerReference(QStringLiteral("NumeroServiceNotation"), FServices, false);
    DeclarerReference(QStringLiteral("NumeroServicePere"), FServices, true);
}

uint32_t TXiRelationServiceNotationModuleNotation::RelationAPosition(uint32_t AModule, uint32_t APere,
                                                                     uint32_t AOrdre) const {
    TypeRelationServiceNotationModuleNotation cle;
    cle.NumeroModuleNotation = AModule;
    cle.NumeroServicePere = APere;
    cle.Ordre = AOrdre;
    return NumeroDeCles(FIndexPosition, cle, 3);
}

uint32_t TXiRelationServiceNotationModuleNotation::RelationDe(uint32_t AService, uint32_t AModule) const {
    TypeRelationServiceNotationModuleNotation cle;
    cle.NumeroServiceNotation = AService;
    cle.NumeroModuleNotation = AModule;
    return NumeroDeCles(FIndexServiceModule, cle, 2);
}

TCardinalDynArray TXiRelationServiceNotationModuleNotation::RelationsDeModuleEtPere(uint32_t AModule,
                                                                                    uint32_t APere) const {
    TypeRelationServiceNotationModuleNotation cle;
    cle.NumeroModuleNotation = AModule;
    cle.NumeroServicePere = APere;
    return NumerosDeCles(FIndexPosition, cle, 2);
}

// ---- Services in a period

TXiRelationPeriodeNotationServiceNotation::TXiRelationPeriodeNotationServiceNotation(TXiCalendrierNotation* ACalendriers,
                                                                                     TXiServiceNotation* AServices,
                                                                                     TXiPeriodeNotation* APeriodes)
    : FCalendriers(ACalendriers), FServices(AServices), FPeriodes(APeriodes),
      FIndexPeriodeService(
          CreerIndex(true, {QStringLiteral("NumeroPeriodeNotation"), QStringLiteral("NumeroServiceNotation")})),
      FIndexServicePeriode(
          CreerIndex(false, {QStringLiteral("NumeroServiceNotation"), QStringLiteral("NumeroPeriodeNotation")})),
      FIndexActive(CreerIndex(false, {QStringLiteral("PeriodeActive")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotation")})) {}

void TXiRelationPeriodeNotationServiceNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotation"), FCalendriers, true);
    DeclarerReference(QStringLiteral("NumeroPeriodeNotation"), FPeriodes, true);
    DeclarerReference(QStringLiteral("NumeroServiceNotation"), FServices, false);
}

void TXiRelationPeriodeNotationServiceNotation::InitialiserArticle(TypeRelationPeriodeNotationServiceNotation& AArticle) {
    TXiClientServeur::InitialiserArticle(AArticle);
    AArticle.PeriodeActive = false;
    AArticle.MoyenneParSousMatiere = true;
    AArticle.AvecBonus = false;
    AArticle.CoefficientService = AArticle.CoefficientNoteBasse = AArticle.CoefficientNoteHaute = 256;
    AArticle.Arrondi = AArticle.ArrondiMoyClasseGroupe = TypeArrondiNote::PasDArrondi;
}

uint32_t TXiRelationPeriodeNotationServiceNotation::RelationDe(uint32_t APeriode, uint32_t AService) const {
    TypeRelationPeriodeNotationServiceNotation cle;
    cle.NumeroPeriodeNotation = APeriode;
    cle.NumeroServiceNotation = AService;
    return NumeroDeCles(FIndexPeriodeService, cle, 2);
}

TypeEnsembleCardinal TXiRelationPeriodeNotationServiceNotation::PeriodesActivesDeService(uint32_t AService) const {
    TypeEnsembleCardinal periodes;
    for (uint32_t relation : RelationsDeService(AService))
        if (Donnees(relation)->PeriodeActive)
            periodes.Add(Donnees(relation)->NumeroPeriodeNotation);
    return periodes;
}

bool TXiRelationPeriodeNotationServiceNotation::PeriodeActivePourService(uint32_t APeriode, uint32_t AService) const {
    const auto* relation = Relation(APeriode, AService);
    return relation && relation->PeriodeActive;
}

bool TXiRelationPeriodeNotationServiceNotation::SansMoyenneParSousMatiere(uint32_t APeriode, uint32_t AService) const {
    const auto* relation = Relation(APeriode, AService);
    return relation && !relation->MoyenneParSousMatiere;
}

TypeNote TXiRelationPeriodeNotationServiceNotation::CoefficientServiceDansPeriode(uint32_t APeriode,
                                                                                  uint32_t AService) const {
    const auto* relation = Relation(APeriode, AService);
    return relation ? relation->CoefficientService : TypeNote(256);
}

TypeArrondiNote TXiRelationPeriodeNotationServiceNotation::ArrondiMoyClasseGroupePourService(uint32_t APeriode,
                                                                                            uint32_t AService) const {
    const auto* relation = Relation(APeriode, AService);
    return relation ? relation->ArrondiMoyClasseGroupe : TypeArrondiNote::PasDArrondi;
}

// ---- Modules in a period

TXiRelationPeriodeNotationModuleNotation::TXiRelationPeriodeNotationModuleNotation(TXiCalendrierNotation* ACalendriers,
                                                                                   TXiPeriodeNotation* APeriodes,
                                                                                   TXiModuleNotation* AModules)
    : FCalendriers(ACalendriers), FPeriodes(APeriodes), FModules(AModules),
      FIndexPeriodeModule(
          CreerIndex(true, {QStringLiteral("NumeroPeriodeNotation"), QStringLiteral("NumeroModuleNotation")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotation")})),
      FIndexModule(CreerIndex(false, {QStringLiteral("NumeroModuleNotation")})) {}

void TXiRelationPeriodeNotationModuleNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotation"), FCalendriers, true);
    DeclarerReference(QStringLiteral("NumeroModuleNotation"), FModules, true);
    DeclarerReference(QStringLiteral("NumeroPeriodeNotation"), FPeriodes, true);
}

uint32_t TXiRelationPeriodeNotationModuleNotation::RelationDe(uint32_t APeriode, uint32_t AModule) const {
    TypeRelationPeriodeNotationModuleNotation cle;
    cle.NumeroPeriodeNotation = APeriode;
    cle.NumeroModuleNotation = AModule;
    return NumeroDeCles(FIndexPeriodeModule, cle, 2);
}

TCardinalDynArray TXiRelationPeriodeNotationModuleNotation::ModulesDePeriode(uint32_t APeriode) const {
    return ChampsDeNumeros(*this,
                           NumerosDeCle(FIndexPeriodeModule, &TypeRelationPeriodeNotationModuleNotation::NumeroPeriodeNotation,
                                        APeriode),
                           &TypeRelationPeriodeNotationModuleNotation::NumeroModuleNotation);
}

TypeArrondiNote TXiRelationPeriodeNotationModuleNotation::ArrondiElevePourModule(uint32_t AModule,
                                                                                 uint32_t APeriode) const {
    const auto* relation = ArticleDeNumero(RelationDe(APeriode, AModule), cAbsentNil);
    return relation ? relation->ArrondiEleve : TypeArrondiNote::PasDArrondi;
}

TypeArrondiNote TXiRelationPeriodeNotationModuleNotation::ArrondiGeneralPourModule(uint32_t AModule,
                                                                                   uint32_t APeriode) const {
    const auto* relation = ArticleDeNumero(RelationDe(APeriode, AModule), cAbsentNil);
    return relation ? relation->ArrondiGeneral : TypeArrondiNote::PasDArrondi;
}

// ---- Students' bonuses

TXiRelationEleveServiceNotation::TXiRelationEleveServiceNotation(
    TXiClientServeur_* AEleves, TXiRelationPeriodeNotationServiceNotation* APeriodesServices)
    : FEleves(AEleves), FPeriodesServices(APeriodesServices),
      FIndexEleve(CreerIndex(true, {QStringLiteral("NumeroEleve"), QStringLiteral("NumeroRelationPeriodeNotationService")})),
      FIndexRelation(
          CreerIndex(false, {QStringLiteral("NumeroRelationPeriodeNotationService"), QStringLiteral("NumeroEleve")})) {}

void TXiRelationEleveServiceNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroEleve"), FEleves, false);
    DeclarerReference(QStringLiteral("NumeroRelationPeriodeNotationService"), FPeriodesServices, false);
}

uint32_t TXiRelationEleveServiceNotation::RelationDe(uint32_t AEleve, uint32_t ARelationPeriodeService) const {
    TypeRelationEleveServiceNotation cle;
    cle.NumeroEleve = AEleve;
    cle.NumeroRelationPeriodeNotationService = ARelationPeriodeService;
    return NumeroDeCles(FIndexEleve, cle, 2);
}

} // namespace zv
