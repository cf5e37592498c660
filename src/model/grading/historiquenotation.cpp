#include "model/grading/historiquenotation.h"

namespace zv {

namespace historiquenotation {

const TTypeInfo* InfosGenre() {
    return TypeInfo<TypeGenreTableHistorique>();
}

} // namespace historiquenotation

// ---- Calendars, students, resources, services

TXiCalendrierNotationHistorique::TXiCalendrierNotationHistorique()
    : FIndexAnneeLibelle(CreerIndex(true, {QStringLiteral("Annee"), QStringLiteral("Libelle")})) {}

TXiEleveHistorique::TXiEleveHistorique() {
    CreerIndex(true, {QStringLiteral("Nom"), QStringLiteral("Prenom"), QStringLiteral("DateNaissance"),
                      QStringLiteral("NumeroNational")});
}

TXiRessourceHistorique::TXiRessourceHistorique()
    : FIndexGenre(CreerIndex(false, {QStringLiteral("Genre"), QStringLiteral("Nom"), QStringLiteral("Prenom"),
                                     QStringLiteral("Code")})) {}

TypeGenreRessource TXiRessourceHistorique::GenreDeRessourceHistorique(uint32_t ANumero) const {
    const TypeRessourceHistorique* ressource = ArticleDeNumero(ANumero, cAbsentNil);
    return ressource ? ressource->Genre : TypeGenreRessource::Classe;
}

bool TXiRessourceHistorique::ECTSAttributionParModuleDeRessource(uint32_t ANumero) const {
    const TypeRessourceHistorique* ressource = ArticleDeNumero(ANumero, cAbsentNil);
    return ressource ? ressource->ECTSAttributionParModule : true;
}

bool TXiRessourceHistorique::ECTSAvecRattrapageDeRessource(uint32_t ANumero) const {
    const TypeRessourceHistorique* ressource = ArticleDeNumero(ANumero, cAbsentNil);
    return ressource ? ressource->ECTSAvecRattrapage : true;
}

TypeNote TXiRessourceHistorique::ECTSNoteSeuilRattrapageDeRessource(uint32_t ANumero) const {
    const TypeRessourceHistorique* ressource = ArticleDeNumero(ANumero, cAbsentNil);
    return ressource ? ressource->ECTSNoteSeuilRattrapage : NoteIndefinie;
}

TXiServiceNotationHistorique::TXiServiceNotationHistorique()
    : FIndexLibelle(CreerIndex(false, {QStringLiteral("LibelleMatiere")})) {}

TypeNote TXiServiceNotationHistorique::CoefficientDeService(uint32_t ANumero) const {
    const TypeServiceNotationHistorique* service = ArticleDeNumero(ANumero, cAbsentNil);
    return service ? service->Coefficient : TypeNote(256);
}

TypeNote TXiServiceNotationHistorique::MoyenneEliminatoireECTSDeService(uint32_t ANumero) const {
    const TypeServiceNotationHistorique* service = ArticleDeNumero(ANumero, cAbsentNil);
    return service ? service->MoyenneEliminatoireECTS : NoteIndefinie;
}

TypeNote TXiServiceNotationHistorique::MoyenneSeuilECTSDeService(uint32_t ANumero) const {
    const TypeServiceNotationHistorique* service = ArticleDeNumero(ANumero, cAbsentNil);
    return service ? service->MoyenneSeuilECTS : NoteIndefinie;
}

// ---- Modules

TXiModuleNotationHistorique::TXiModuleNotationHistorique()
    : FIndexAnneeOrdre(CreerIndex(true, {QStringLiteral("Annee"), QStringLiteral("GenreRessourceHistorique"),
                                         QStringLiteral("NumeroRessource"), QStringLiteral("Ordre")})),
      FIndexAnneeLibelle(CreerIndex(true, {QStringLiteral("Annee"), QStringLiteral("GenreRessourceHistorique"),
                                           QStringLiteral("NumeroRessource"), QStringLiteral("Libelle")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("GenreRessourceHistorique"), QStringLiteral("NumeroRessource")})) {}

void TXiModuleNotationHistorique::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReferenceParGenre(historiquenotation::InfosGenre(), false, false, QStringLiteral("GenreRessourceHistorique"),
                              QStringLiteral("NumeroRessource"));
}

TCardinalDynArray TXiModuleNotationHistorique::ModulesDeRessource(uint32_t ARessource,
                                                                  TypeGenreTableHistorique AGenre) const {
    TypeModuleNotationHistorique cle;
    cle.GenreRessourceHistorique = AGenre;
    cle.NumeroRessource = ARessource;
    return NumerosDeCles(FIndexRessource, cle, 2);
}

TCardinalDynArray TXiModuleNotationHistorique::ModulesDeRessourcePourAnnee(int32_t AAnnee, uint32_t ARessource,
                                                                           TypeGenreTableHistorique AGenre) const {
    TypeModuleNotationHistorique cle;
    cle.Annee = AAnnee;
    cle.GenreRessourceHistorique = AGenre;
    cle.NumeroRessource = ARessource;
    return NumerosDeCles(FIndexAnneeLibelle, cle, 3);
}

TypeNote TXiModuleNotationHistorique::CoefficientDeModule(uint32_t ANumero) const {
    const TypeModuleNotationHistorique* module = ArticleDeNumero(ANumero, cAbsentNil);
    return module ? module->Coefficient : TypeNote(256);
}

// ---- Periods

TXiPeriodeNotationHistorique::TXiPeriodeNotationHistorique(TXiCalendrierNotationHistorique* ACalendriers)
    : FCalendriers(ACalendriers), FIndexAnneeLibelle(CreerIndex(true, {QStringLiteral("Annee"), QStringLiteral("Libelle")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotationHistorique"),
                                          QStringLiteral("DateDebut"), QStringLiteral("Libelle")})) {}

void TXiPeriodeNotationHistorique::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotationHistorique"), FCalendriers, true);
}

// ---- Students in promotions

TXiRelationHistoriqueRessourceEleve::TXiRelationHistoriqueRessourceEleve()
    : FIndexUnique(CreerIndex(true, {QStringLiteral("Annee"), QStringLiteral("GenreRessourceHistorique"),
                                     QStringLiteral("NumeroRessource"), QStringLiteral("GenreEleveHistorique"),
                                     QStringLiteral("NumeroEleve")})),
      FIndexEleve(CreerIndex(false, {QStringLiteral("GenreEleveHistorique"), QStringLiteral("NumeroEleve")})),
      FIndexRessource(CreerIndex(false, {QStringLiteral("GenreRessourceHistorique"), QStringLiteral("NumeroRessource")})) {}

void TXiRelationHistoriqueRessourceEleve::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReferenceParGenre(historiquenotation::InfosGenre(), false, false, QStringLiteral("GenreEleveHistorique"),
                              QStringLiteral("NumeroEleve"));
    DeclarerReferenceParGenre(historiquenotation::InfosGenre(), false, false, QStringLiteral("GenreRessourceHistorique"),
                              QStringLiteral("NumeroRessource"));
}

uint32_t TXiRelationHistoriqueRessourceEleve::RelationDe(int32_t AAnnee, TypeGenreTableHistorique AGenrePromo,
                                                         uint32_t APromo, TypeGenreTableHistorique AGenreEleve,
                                                         uint32_t AEleve) const {
    TypeRelationHistoriqueRessourceEleve cle;
    cle.Annee = AAnnee;
    cle.GenreRessourceHistorique = AGenrePromo;
    cle.NumeroRessource = APromo;
    cle.GenreEleveHistorique = AGenreEleve;
    cle.NumeroEleve = AEleve;
    return NumeroDeCles(FIndexUnique, cle, 5);
}

TCardinalDynArray TXiRelationHistoriqueRessourceEleve::RelationsDeEleve(uint32_t AEleve,
                                                                        TypeGenreTableHistorique AGenre) const {
    TypeRelationHistoriqueRessourceEleve cle;
    cle.GenreEleveHistorique = AGenre;
    cle.NumeroEleve = AEleve;
    return NumerosDeCles(FIndexEleve, cle, 2);
}

TCardinalDynArray TXiRelationHistoriqueRessourceEleve::RelationsDeRessource(uint32_t APromo,
                                                                            TypeGenreTableHistorique AGenre) const {
    TypeRelationHistoriqueRessourceEleve cle;
    cle.GenreRessourceHistorique = AGenre;
    cle.NumeroRessource = APromo;
    return NumerosDeCles(FIndexRessource, cle, 2);
}

TCardinalDynArray TXiRelationHistoriqueRessourceEleve::RelationsDeRessourcePourAnnee(int32_t AAnnee, uint32_t APromo,
                                                                                     TypeGenreTableHistorique AGenre) const {
    TypeRelationHistoriqueRessourceEleve cle;
    cle.Annee = AAnnee;
    cle.GenreRessourceHistorique = AGenre;
    cle.NumeroRessource = APromo;
    return NumerosDeCles(FIndexUnique, cle, 3);
}

TypeEnsembleInteger TXiRelationHistoriqueRessourceEleve::Annees(const TCardinalDynArray& ARelations) const {
    TypeEnsembleInteger annees;
    for (uint32_t relation : ARelations)
        if (const auto* r = ArticleDeNumero(relation, cAbsentNil))
            annees.Add(r->Annee);
    return annees;
}

TypeEnsembleInteger TXiRelationHistoriqueRessourceEleve::AnneesDeEleve(uint32_t AEleve,
                                                                       TypeGenreTableHistorique AGenre) const {
    return Annees(RelationsDeEleve(AEleve, AGenre));
}

TypeEnsembleInteger TXiRelationHistoriqueRessourceEleve::AnneesDeRessource(uint32_t APromo,
                                                                           TypeGenreTableHistorique AGenre) const {
    return Annees(RelationsDeRessource(APromo, AGenre));
}

TypeEnsembleCardinal TXiRelationHistoriqueRessourceEleve::RessourcesDeEleve(int32_t AAnnee, uint32_t AEleve,
                                                                            TypeGenreTableHistorique AGenreEleve,
                                                                            TypeGenreTableHistorique AGenrePromo) const {
    TypeEnsembleCardinal promos;
    for (uint32_t relation : RelationsDeEleve(AEleve, AGenreEleve)) {
        const auto* r = Donnees(relation);
        if (r->Annee == AAnnee && r->GenreRessourceHistorique == AGenrePromo)
            promos.Add(r->NumeroRessource);
    }
    return promos;
}

TypeEnsembleCardinal TXiRelationHistoriqueRessourceEleve::ElevesDeRessource(int32_t AAnnee, uint32_t APromo,
                                                                            TypeGenreTableHistorique AGenrePromo,
                                                                            TypeGenreTableHistorique AGenreEleve) const {
    TypeEnsembleCardinal eleves;
    for (uint32_t relation : RelationsDeRessourcePourAnnee(AAnnee, APromo, AGenrePromo))
        if (Donnees(relation)->GenreEleveHistorique == AGenreEleve)
            eleves.Add(Donnees(relation)->NumeroEleve);
    return eleves;
}

// ---- Averages

TXiMoyenneHistorique::TXiMoyenneHistorique(TXiPeriodeNotationHistorique* APeriodes,
                                           TXiRelationHistoriqueRessourceEleve* ARelations,
                                           TXiServiceNotationHistorique* AServices)
    : FPeriodes(APeriodes), FRelations(ARelations), FServices(AServices),
      FIndexUnique(CreerIndex(true, {QStringLiteral("Annee"), QStringLiteral("NumeroServiceNotationHistorique"),
                                     QStringLiteral("NumeroPeriodeNotationHistorique"),
                                     QStringLiteral("NumeroRelationHistoriqueRessourceEleve")})),
      FIndexPeriode(CreerIndex(false, {QStringLiteral("NumeroPeriodeNotationHistorique")})),
      FIndexRelation(CreerIndex(false, {QStringLiteral("NumeroRelationHistoriqueRessourceEleve")})),
      FIndexService(CreerIndex(false, {QStringLiteral("NumeroServiceNotationHistorique")})) {}

void TXiMoyenneHistorique::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroPeriodeNotationHistorique"), FPeriodes, false);
    DeclarerReference(QStringLiteral("NumeroRelationHistoriqueRessourceEleve"), FRelations, false);
    DeclarerReference(QStringLiteral("NumeroServiceNotationHistorique"), FServices, false);
}

uint32_t TXiMoyenneHistorique::MoyenneDe(int32_t AAnnee, uint32_t AService, uint32_t APeriode,
                                         uint32_t ARelation) const {
    TypeMoyenneHistorique cle;
    cle.Annee = AAnnee;
    cle.NumeroServiceNotationHistorique = AService;
    cle.NumeroPeriodeNotationHistorique = APeriode;
    cle.NumeroRelationHistoriqueRessourceEleve = ARelation;
    return NumeroDeCles(FIndexUnique, cle, 4);
}

TypeNote TXiMoyenneHistorique::ValeurMoyenne(int32_t AAnnee, uint32_t AService, uint32_t APeriode,
                                             uint32_t ARelation) const {
    const auto* moyenne = ArticleDeNumero(MoyenneDe(AAnnee, AService, APeriode, ARelation), cAbsentNil);
    return moyenne ? moyenne->Moyenne : NoteIndefinie;
}

TypeNote TXiMoyenneHistorique::ValeurMoyenneDeEleve(int32_t AAnnee, uint32_t AService, uint32_t APeriode,
                                                    uint32_t AEleve, TypeGenreTableHistorique AGenreEleve,
                                                    uint32_t APromo, TypeGenreTableHistorique AGenrePromo) const {
    const uint32_t relation = FRelations->RelationDe(AAnnee, AGenrePromo, APromo, AGenreEleve, AEleve);
    return relation == 0 ? NoteIndefinie : ValeurMoyenne(AAnnee, AService, APeriode, relation);
}

// ---- Modules in periods

TXiRelationHistoriquePeriodeNotationModuleNotation::TXiRelationHistoriquePeriodeNotationModuleNotation(
    TXiCalendrierNotationHistorique* ACalendriers, TXiModuleNotationHistorique* AModules,
    TXiPeriodeNotationHistorique* APeriodes)
    : FCalendriers(ACalendriers), FModules(AModules), FPeriodes(APeriodes),
      FIndexUnique(CreerIndex(true, {QStringLiteral("NumeroPeriodeNotationHistorique"),
                                     QStringLiteral("NumeroModuleNotationHistorique")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotationHistorique")})),
      FIndexModule(CreerIndex(false, {QStringLiteral("NumeroModuleNotationHistorique")})) {}

void TXiRelationHistoriquePeriodeNotationModuleNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotationHistorique"), FCalendriers, true);
    DeclarerReference(QStringLiteral("NumeroModuleNotationHistorique"), FModules, true);
    DeclarerReference(QStringLiteral("NumeroPeriodeNotationHistorique"), FPeriodes, true);
}

uint32_t TXiRelationHistoriquePeriodeNotationModuleNotation::RelationDe(uint32_t APeriode, uint32_t AModule) const {
    TypeRelationHistoriquePeriodeNotationModuleNotation cle;
    cle.NumeroPeriodeNotationHistorique = APeriode;
    cle.NumeroModuleNotationHistorique = AModule;
    return NumeroDeCles(FIndexUnique, cle, 2);
}

TypeArrondiNote TXiRelationHistoriquePeriodeNotationModuleNotation::ArrondiGeneralDe(uint32_t APeriode,
                                                                                    uint32_t AModule) const {
    const auto* relation = ArticleDeNumero(RelationDe(APeriode, AModule), cAbsentNil);
    return relation ? relation->ArrondiGeneral : TypeArrondiNote::PasDArrondi;
}

// ---- Services in periods

TXiRelationHistoriquePeriodeNotationServiceNotation::TXiRelationHistoriquePeriodeNotationServiceNotation(
    TXiCalendrierNotationHistorique* ACalendriers, TXiPeriodeNotationHistorique* APeriodes,
    TXiServiceNotationHistorique* AServices)
    : FCalendriers(ACalendriers), FPeriodes(APeriodes), FServices(AServices),
      FIndexUnique(CreerIndex(true, {QStringLiteral("NumeroPeriodeNotationHistorique"),
                                     QStringLiteral("NumeroServiceNotationHistorique")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotationHistorique")})),
      FIndexService(CreerIndex(false, {QStringLiteral("NumeroServiceNotationHistorique")})) {}

void TXiRelationHistoriquePeriodeNotationServiceNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotationHistorique"), FCalendriers, true);
    DeclarerReference(QStringLiteral("NumeroPeriodeNotationHistorique"), FPeriodes, true);
    DeclarerReference(QStringLiteral("NumeroServiceNotationHistorique"), FServices, false);
}

uint32_t TXiRelationHistoriquePeriodeNotationServiceNotation::RelationDe(uint32_t APeriode, uint32_t AService) const {
    TypeRelationHistoriquePeriodeNotationServiceNotation cle;
    cle.NumeroPeriodeNotationHistorique = APeriode;
    cle.NumeroServiceNotationHistorique = AService;
    return NumeroDeCles(FIndexUnique, cle, 2);
}

// ---- Promotions in periods

TXiRelationHistoriqueRessourcePeriodeNotation::TXiRelationHistoriqueRessourcePeriodeNotation(
    TXiCalendrierNotationHistorique* ACalendriers, TXiPeriodeNotationHistorique* APeriodes,
    const IRessourcesNotation* ARessources, TXiRessourceHistorique* ARessourcesHistoriques)
    : FCalendriers(ACalendriers), FPeriodes(APeriodes), FRessources(ARessources),
      FRessourcesHistoriques(ARessourcesHistoriques),
      FIndexUnique(CreerIndex(true, {QStringLiteral("GenreRessourceHistorique"), QStringLiteral("NumeroRessource"),
                                     QStringLiteral("NumeroPeriodeNotationHistorique")})),
      FIndexRessourceCalendrier(CreerIndex(false, {QStringLiteral("NumeroRessource"),
                                                   QStringLiteral("NumeroCalendrierNotationHistorique")})),
      FIndexCalendrier(CreerIndex(false, {QStringLiteral("NumeroCalendrierNotationHistorique")})),
      FIndexPeriode(CreerIndex(false, {QStringLiteral("NumeroPeriodeNotationHistorique")})) {}

void TXiRelationHistoriqueRessourcePeriodeNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroCalendrierNotationHistorique"), FCalendriers, true);
    DeclarerReference(QStringLiteral("NumeroPeriodeNotationHistorique"), FPeriodes, false);
    DeclarerReferenceParGenre(historiquenotation::InfosGenre(), false, false, QStringLiteral("GenreRessourceHistorique"),
                              QStringLiteral("NumeroRessource"));
}

uint32_t TXiRelationHistoriqueRessourcePeriodeNotation::RelationDe(TypeGenreTableHistorique AGenre, uint32_t APromo,
                                                                   uint32_t APeriode) const {
    TypeRelationHistoriqueRessourcePeriodeNotation cle;
    cle.GenreRessourceHistorique = AGenre;
    cle.NumeroRessource = APromo;
    cle.NumeroPeriodeNotationHistorique = APeriode;
    return NumeroDeCles(FIndexUnique, cle, 3);
}

TCardinalDynArray TXiRelationHistoriqueRessourcePeriodeNotation::RelationsDeRessource(uint32_t APromo,
                                                                                      TypeGenreTableHistorique AGenre) const {
    TypeRelationHistoriqueRessourcePeriodeNotation cle;
    cle.GenreRessourceHistorique = AGenre;
    cle.NumeroRessource = APromo;
    return NumerosDeCles(FIndexUnique, cle, 2);
}

TypeArrondiNote TXiRelationHistoriqueRessourcePeriodeNotation::ArrondiDe(uint32_t APromo, TypeGenreTableHistorique AGenre,
                                                                        uint32_t APeriode) const {
    const auto* relation = ArticleDeNumero(RelationDe(AGenre, APromo, APeriode), cAbsentNil);
    return relation ? relation->Arrondi : TypeArrondiNote::PasDArrondi;
}

TypeNote TXiRelationHistoriqueRessourcePeriodeNotation::CoefficientDe(uint32_t APromo, TypeGenreTableHistorique AGenre,
                                                                      uint32_t APeriode) const {
    const auto* relation = ArticleDeNumero(RelationDe(AGenre, APromo, APeriode), cAbsentNil);
    return relation ? relation->Coefficient : TypeNote(256);
}

TypeEnsembleCardinal TXiRelationHistoriqueRessourcePeriodeNotation::PeriodesDeRessource(
    uint32_t APromo, TypeGenreTableHistorique AGenre) const {
    const bool classe = AGenre == TypeGenreTableHistorique::TH_Promo
                            ? EstPromotion(FRessources, APromo)
                            : FRessourcesHistoriques->GenreDeRessourceHistorique(APromo) == TypeGenreRessource::Classe;
    if (!classe)
        return {};
    return EnsembleDeNumeros(ChampsDeNumeros(*this, RelationsDeRessource(APromo, AGenre),
                                             &TypeRelationHistoriqueRessourcePeriodeNotation::NumeroPeriodeNotationHistorique));
}

TypeEnsembleCardinal TXiRelationHistoriqueRessourcePeriodeNotation::PeriodesDeRessourcePourAnnee(
    int32_t AAnnee, uint32_t APromo, TypeGenreTableHistorique AGenre) const {
    TypeEnsembleCardinal periodes;
    for (uint32_t periode : PeriodesDeRessource(APromo, AGenre))
        if (FPeriodes->AnneeDePeriode(periode) == AAnnee)
            periodes.Add(periode);
    return periodes;
}

// ---- Services in modules

TXiRelationHistoriqueServiceNotationModuleNotation::TXiRelationHistoriqueServiceNotationModuleNotation(
    TXiModuleNotationHistorique* AModules, TXiServiceNotationHistorique* AServices)
    : FModules(AModules), FServices(AServices),
      FIndexModuleOrdre(
          CreerIndex(true, {QStringLiteral("NumeroModuleNotationHistorique"), QStringLiteral("Ordre")})),
      FIndexServiceModule(CreerIndex(true, {QStringLiteral("NumeroServiceNotationHistorique"),
                                            QStringLiteral("NumeroModuleNotationHistorique")})) {}

void TXiRelationHistoriqueServiceNotationModuleNotation::DeclarerReferences() {
    TXiClientServeur::DeclarerReferences();
    DeclarerReference(QStringLiteral("NumeroModuleNotationHistorique"), FModules, false);
    DeclarerReference(QStringLiteral("NumeroServiceNotationHistorique"), FServices, false);
}

uint32_t TXiRelationHistoriqueServiceNotationModuleNotation::RelationDe(uint32_t AService, uint32_t AModule) const {
    TypeRelationHistoriqueServiceNotationModuleNotation cle;
    cle.NumeroServiceNotationHistorique = AService;
    cle.NumeroModuleNotationHistorique = AModule;
    return NumeroDeCles(FIndexServiceModule, cle, 2);
}

uint32_t TXiRelationHistoriqueServiceNotationModuleNotation::OrdreDe(uint32_t AModule, uint32_t AService) const {
    const auto* relation = ArticleDeNumero(RelationDe(AService, AModule), cAbsentNil);
    return relation ? relation->Ordre : 0xFFFFFFFFu;
}

} // namespace zv
