#include "model/grading/nethistoriquenotation.h"

#include "records/database/assocpargenrevaleuretable.h"

namespace zv {

namespace nethistoriquenotation {

// The table standing for AGenre, for the two kinds of promotion only; none otherwise.
TXiClientServeur_* TableDePromotion(const TXiClientServeur_* AXi, TypeGenreTableHistorique AGenre) {
    if (AGenre != TypeGenreTableHistorique::TH_Promo && AGenre != TypeGenreTableHistorique::TH_PromoHistorique)
        return nullptr;
    TTablesParGenre tables;
    if (!AXi->AssocGenres() || !AXi->AssocGenres()->Tables(TypeInfo<TypeGenreTableHistorique>(), tables))
        return nullptr;
    const qsizetype ordinal = qsizetype(AGenre);
    return ordinal < tables.size() ? tables[ordinal] : nullptr;
}

// The promotion's number (reading) or identifier (writing); 0 and an error for a kind that is no
// promotion.
uint32_t TraduirePromotion(const TNetXi* ANetXi, TXiClientServeur_* AXi, TypeGenreTableHistorique AGenre,
                           uint32_t AValeur, bool ALecture, Ref<IErreur>& AErreur) {
    TXiClientServeur_* table = TableDePromotion(AXi, AGenre);
    if (!table) {
        const QString detail = QStringLiteral("Table historique non prise en charge");
        if (ALecture)
            ANetXi->AjouterErreurDeserialisation(AErreur, detail);
        else
            ANetXi->AjouterErreurSerialisation(AErreur, detail);
        return 0;
    }
    return ALecture ? IdentVersNumero(table, AValeur, true, AXi, AErreur) : NumeroVersIdent(table, AValeur, true, AXi, AErreur);
}

} // namespace nethistoriquenotation



void TNetServiceNotationHistorique::NetVersArticle(const TypeNetServiceNotationHistorique& AArticleNet,
                                                   TypeServiceNotationHistorique& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.LibelleMatiere = AArticleNet.LibelleMatiere;
    AArticle.Facultatif = AArticleNet.Facultatif;
    AArticle.Coefficient = AArticleNet.Coefficient;
    AArticle.MoyenneEliminatoireECTS = AArticleNet.MoyenneEliminatoireECTS;
    AArticle.NombrePointsECTS = AArticleNet.NombrePointsECTS;
    AArticle.MoyenneSeuilECTS = AArticleNet.MoyenneSeuilECTS;
}

void TNetServiceNotationHistorique::ArticleVersNet(const TypeServiceNotationHistorique& AArticle,
                                                   TypeNetServiceNotationHistorique& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.LibelleMatiere = AArticle.LibelleMatiere;
    AArticleNet.Facultatif = AArticle.Facultatif;
    AArticleNet.Coefficient = AArticle.Coefficient;
    AArticleNet.MoyenneEliminatoireECTS = AArticle.MoyenneEliminatoireECTS;
    AArticleNet.NombrePointsECTS = AArticle.NombrePointsECTS;
    AArticleNet.MoyenneSeuilECTS = AArticle.MoyenneSeuilECTS;
}

void TNetCalendrierNotationHistorique::NetVersArticle(const TypeNetCalendrierNotationHistorique& AArticleNet,
                                                      TypeCalendrierNotationHistorique& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Annee = AArticleNet.Annee;
    AArticle.Libelle = AArticleNet.Libelle;
}

void TNetCalendrierNotationHistorique::ArticleVersNet(const TypeCalendrierNotationHistorique& AArticle,
                                                      TypeNetCalendrierNotationHistorique& AArticleNet, uint32_t,
                                                      Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Annee = AArticle.Annee;
    AArticleNet.Libelle = AArticle.Libelle;
}

void TNetPeriodeNotationHistorique::NetVersArticle(const TypeNetPeriodeNotationHistorique& AArticleNet,
                                                   TypePeriodeNotationHistorique& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiPeriodeNotationHistorique>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Annee = AArticleNet.Annee;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.NumeroCalendrierNotationHistorique =
        IdentVersNumero(xi->XiCalendriers(), AArticleNet.IdentCalendrierNotationHistorique, false, xi, AErreur);
    AArticle.DateDebut = AArticleNet.DateDebut;
}

void TNetPeriodeNotationHistorique::ArticleVersNet(const TypePeriodeNotationHistorique& AArticle,
                                                   TypeNetPeriodeNotationHistorique& AArticleNet, uint32_t,
                                                   Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiPeriodeNotationHistorique>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Annee = AArticle.Annee;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.IdentCalendrierNotationHistorique =
        NumeroVersIdent(xi->XiCalendriers(), AArticle.NumeroCalendrierNotationHistorique, false, xi, AErreur);
    AArticleNet.DateDebut = AArticle.DateDebut;
}

void TNetModuleNotationHistorique::NetVersArticle(const TypeNetModuleNotationHistorique& AArticleNet,
                                                  TypeModuleNotationHistorique& AArticle, bool, Ref<IErreur>& AErreur) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Annee = AArticleNet.Annee;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.GenreRessourceHistorique = AArticleNet.GenreRessourceHistorique;
    AArticle.NumeroRessource = nethistoriquenotation::TraduirePromotion(
        this, Table(), AArticleNet.GenreRessourceHistorique, AArticleNet.IdentRessource, true, AErreur);
    AArticle.Coefficient = AArticleNet.Coefficient;
    AArticle.Ordre = AArticleNet.Ordre;
    AArticle.NombrePointsECTS = AArticleNet.NombrePointsECTS;
    AArticle.MoyenneSeuilECTS = AArticleNet.MoyenneSeuilECTS;
}

void TNetModuleNotationHistorique::ArticleVersNet(const TypeModuleNotationHistorique& AArticle,
                                                  TypeNetModuleNotationHistorique& AArticleNet, uint32_t,
                                                  Ref<IErreur>& AErreur) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Annee = AArticle.Annee;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.GenreRessourceHistorique = AArticle.GenreRessourceHistorique;
    AArticleNet.IdentRessource = nethistoriquenotation::TraduirePromotion(
        this, Table(), AArticle.GenreRessourceHistorique, AArticle.NumeroRessource, false, AErreur);
    AArticleNet.Coefficient = AArticle.Coefficient;
    AArticleNet.Ordre = AArticle.Ordre;
    AArticleNet.NombrePointsECTS = AArticle.NombrePointsECTS;
    AArticleNet.MoyenneSeuilECTS = AArticle.MoyenneSeuilECTS;
}

void TNetMoyenneHistorique::NetVersArticle(const TypeNetMoyenneHistorique& AArticleNet, TypeMoyenneHistorique& AArticle,
                                           bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiMoyenneHistorique>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Annee = AArticleNet.Annee;
    AArticle.Moyenne = AArticleNet.Moyenne;
    AArticle.NumeroServiceNotationHistorique =
        IdentVersNumero(xi->XiServices(), AArticleNet.IdentServiceNotationHistorique, true, xi, AErreur);
    AArticle.NumeroPeriodeNotationHistorique =
        IdentVersNumero(xi->XiPeriodes(), AArticleNet.IdentPeriodeNotationHistorique, true, xi, AErreur);
    AArticle.NumeroRelationHistoriqueRessourceEleve =
        IdentVersNumero(xi->XiRelations(), AArticleNet.IdentRelationHistoriqueRessourceEleve, true, xi, AErreur);
}

void TNetMoyenneHistorique::ArticleVersNet(const TypeMoyenneHistorique& AArticle, TypeNetMoyenneHistorique& AArticleNet,
                                           uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiMoyenneHistorique>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Annee = AArticle.Annee;
    AArticleNet.Moyenne = AArticle.Moyenne;
    AArticleNet.IdentServiceNotationHistorique =
        NumeroVersIdent(xi->XiServices(), AArticle.NumeroServiceNotationHistorique, true, xi, AErreur);
    AArticleNet.IdentPeriodeNotationHistorique =
        NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotationHistorique, true, xi, AErreur);
    AArticleNet.IdentRelationHistoriqueRessourceEleve =
        NumeroVersIdent(xi->XiRelations(), AArticle.NumeroRelationHistoriqueRessourceEleve, true, xi, AErreur);
}

void TNetRelationHistoriquePeriodeNotationModuleNotation::NetVersArticle(
    const TypeNetRelationHistoriquePeriodeNotationModuleNotation& AArticleNet,
    TypeRelationHistoriquePeriodeNotationModuleNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationHistoriquePeriodeNotationModuleNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Annee = AArticleNet.Annee;
    AArticle.NumeroModuleNotationHistorique =
        IdentVersNumero(xi->XiModules(), AArticleNet.IdentModuleNotationHistorique, false, xi, AErreur);
    AArticle.NumeroPeriodeNotationHistorique =
        IdentVersNumero(xi->XiPeriodes(), AArticleNet.IdentPeriodeNotationHistorique, false, xi, AErreur);
    AArticle.NumeroCalendrierNotationHistorique =
        IdentVersNumero(xi->XiCalendriers(), AArticleNet.IdentCalendrierNotationHistorique, false, xi, AErreur);
    AArticle.ArrondiEleve = AArticleNet.ArrondiEleve;
    AArticle.ArrondiGeneral = AArticleNet.ArrondiGeneral;
}

void TNetRelationHistoriquePeriodeNotationModuleNotation::ArticleVersNet(
    const TypeRelationHistoriquePeriodeNotationModuleNotation& AArticle,
    TypeNetRelationHistoriquePeriodeNotationModuleNotation& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationHistoriquePeriodeNotationModuleNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Annee = AArticle.Annee;
    AArticleNet.IdentModuleNotationHistorique =
        NumeroVersIdent(xi->XiModules(), AArticle.NumeroModuleNotationHistorique, false, xi, AErreur);
    AArticleNet.IdentPeriodeNotationHistorique =
        NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotationHistorique, false, xi, AErreur);
    AArticleNet.IdentCalendrierNotationHistorique =
        NumeroVersIdent(xi->XiCalendriers(), AArticle.NumeroCalendrierNotationHistorique, false, xi, AErreur);
    AArticleNet.ArrondiEleve = AArticle.ArrondiEleve;
    AArticleNet.ArrondiGeneral = AArticle.ArrondiGeneral;
}

void TNetRelationHistoriquePeriodeNotationServiceNotation::NetVersArticle(
    const TypeNetRelationHistoriquePeriodeNotationServiceNotation& AArticleNet,
    TypeRelationHistoriquePeriodeNotationServiceNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationHistoriquePeriodeNotationServiceNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroServiceNotationHistorique =
        IdentVersNumero(xi->XiServices(), AArticleNet.IdentServiceNotationHistorique, true, xi, AErreur);
    AArticle.NumeroPeriodeNotationHistorique =
        IdentVersNumero(xi->XiPeriodes(), AArticleNet.IdentPeriodeNotationHistorique, false, xi, AErreur);
    AArticle.NumeroCalendrierNotationHistorique =
        IdentVersNumero(xi->XiCalendriers(), AArticleNet.IdentCalendrierNotationHistorique, false, xi, AErreur);
}

void TNetRelationHistoriquePeriodeNotationServiceNotation::ArticleVersNet(
    const TypeRelationHistoriquePeriodeNotationServiceNotation& AArticle,
    TypeNetRelationHistoriquePeriodeNotationServiceNotation& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationHistoriquePeriodeNotationServiceNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentServiceNotationHistorique =
        NumeroVersIdent(xi->XiServices(), AArticle.NumeroServiceNotationHistorique, true, xi, AErreur);
    AArticleNet.IdentPeriodeNotationHistorique =
        NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotationHistorique, false, xi, AErreur);
    AArticleNet.IdentCalendrierNotationHistorique =
        NumeroVersIdent(xi->XiCalendriers(), AArticle.NumeroCalendrierNotationHistorique, false, xi, AErreur);
}

void TNetRelationHistoriqueRessourcePeriodeNotation::NetVersArticle(
    const TypeNetRelationHistoriqueRessourcePeriodeNotation& AArticleNet,
    TypeRelationHistoriqueRessourcePeriodeNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationHistoriqueRessourcePeriodeNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.GenreRessourceHistorique = AArticleNet.GenreRessourceHistorique;
    AArticle.NumeroRessource = nethistoriquenotation::TraduirePromotion(this, xi, AArticleNet.GenreRessourceHistorique,
                                                                        AArticleNet.IdentRessource, true, AErreur);
    AArticle.NumeroPeriodeNotationHistorique =
        IdentVersNumero(xi->XiPeriodes(), AArticleNet.IdentPeriodeNotationHistorique, true, xi, AErreur);
    AArticle.NumeroCalendrierNotationHistorique =
        IdentVersNumero(xi->XiCalendriers(), AArticleNet.IdentCalendrierNotationHistorique, false, xi, AErreur);
    AArticle.Coefficient = AArticleNet.Coefficient;
    AArticle.Arrondi = AArticleNet.Arrondi;
}

void TNetRelationHistoriqueRessourcePeriodeNotation::ArticleVersNet(
    const TypeRelationHistoriqueRessourcePeriodeNotation& AArticle,
    TypeNetRelationHistoriqueRessourcePeriodeNotation& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationHistoriqueRessourcePeriodeNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.GenreRessourceHistorique = AArticle.GenreRessourceHistorique;
    AArticleNet.IdentRessource = nethistoriquenotation::TraduirePromotion(this, xi, AArticle.GenreRessourceHistorique,
                                                                          AArticle.NumeroRessource, false, AErreur);
    AArticleNet.IdentPeriodeNotationHistorique =
        NumeroVersIdent(xi->XiPeriodes(), AArticle.NumeroPeriodeNotationHistorique, true, xi, AErreur);
    AArticleNet.IdentCalendrierNotationHistorique =
        NumeroVersIdent(xi->XiCalendriers(), AArticle.NumeroCalendrierNotationHistorique, false, xi, AErreur);
    AArticleNet.Coefficient = AArticle.Coefficient;
    AArticleNet.Arrondi = AArticle.Arrondi;
}

void TNetRelationHistoriqueServiceNotationModuleNotation::NetVersArticle(
    const TypeNetRelationHistoriqueServiceNotationModuleNotation& AArticleNet,
    TypeRelationHistoriqueServiceNotationModuleNotation& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationHistoriqueServiceNotationModuleNotation>(this);
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroServiceNotationHistorique =
        IdentVersNumero(xi->XiServices(), AArticleNet.IdentServiceNotationHistorique, true, xi, AErreur);
    AArticle.NumeroModuleNotationHistorique =
        IdentVersNumero(xi->XiModules(), AArticleNet.IdentModuleNotationHistorique, true, xi, AErreur);
    AArticle.Ordre = AArticleNet.Ordre;
}

void TNetRelationHistoriqueServiceNotationModuleNotation::ArticleVersNet(
    const TypeRelationHistoriqueServiceNotationModuleNotation& AArticle,
    TypeNetRelationHistoriqueServiceNotationModuleNotation& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = netnotation::Xi<TXiRelationHistoriqueServiceNotationModuleNotation>(this);
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentServiceNotationHistorique =
        NumeroVersIdent(xi->XiServices(), AArticle.NumeroServiceNotationHistorique, true, xi, AErreur);
    AArticleNet.IdentModuleNotationHistorique =
        NumeroVersIdent(xi->XiModules(), AArticle.NumeroModuleNotationHistorique, true, xi, AErreur);
    AArticleNet.Ordre = AArticle.Ordre;
}

// ---- Registrations

namespace nethistoriquenotation {

template <class TXi, class TNetTable>
TDeclarationNetXi Declaration(const char* ATag) {
    return {&TXi::Classe(), QString::fromLatin1(ATag), {12, 0, 0, 0}, FabriqueNetXi<TNetTable>};
}

} // namespace nethistoriquenotation

const TDeclarationNetXi& DeclarationNetServiceNotationHistorique() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiServiceNotationHistorique, TNetServiceNotationHistorique>(
            "SERVICENOTATIONHISTORIQUE");
    return declaration;
}

const TDeclarationNetXi& DeclarationNetCalendrierNotationHistorique() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiCalendrierNotationHistorique, TNetCalendrierNotationHistorique>(
            "CALENDRIERNOTATIONHISTORIQUE");
    return declaration;
}

const TDeclarationNetXi& DeclarationNetPeriodeNotationHistorique() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiPeriodeNotationHistorique, TNetPeriodeNotationHistorique>(
            "PERIODENOTATIONHISTORIQUE");
    return declaration;
}

const TDeclarationNetXi& DeclarationNetModuleNotationHistorique() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiModuleNotationHistorique, TNetModuleNotationHistorique>(
            "MODULENOTATIONHISTORIQUE");
    return declaration;
}

const TDeclarationNetXi& DeclarationNetMoyenneHistorique() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiMoyenneHistorique, TNetMoyenneHistorique>("MOYENNEHISTORIQUE");
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationHistoriquePeriodeNotationModuleNotation() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiRelationHistoriquePeriodeNotationModuleNotation,
                                           TNetRelationHistoriquePeriodeNotationModuleNotation>(
            "RELATIONHISTORIQUEPERIODENOTATIONMODULENOTATION");
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationHistoriquePeriodeNotationServiceNotation() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiRelationHistoriquePeriodeNotationServiceNotation,
                                           TNetRelationHistoriquePeriodeNotationServiceNotation>(
            "RELATIONHISTORIQUEPERIODENOTATIONSERVICENOTATION");
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationHistoriqueRessourcePeriodeNotation() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiRelationHistoriqueRessourcePeriodeNotation,
                                           TNetRelationHistoriqueRessourcePeriodeNotation>(
            "RELATIONHISTORIQUERESSOURCEPERIODENOTATION");
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationHistoriqueServiceNotationModuleNotation() {
    static const TDeclarationNetXi declaration =
        nethistoriquenotation::Declaration<TXiRelationHistoriqueServiceNotationModuleNotation,
                                           TNetRelationHistoriqueServiceNotationModuleNotation>(
            "RELATIONHISTORIQUESERVICENOTATIONMODULENOTATION");
    return declaration;
}

} // namespace zv
