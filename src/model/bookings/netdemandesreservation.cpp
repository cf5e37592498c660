#include "model/bookings/netdemandesreservation.h"

#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/relationscours.h"
#include "model/families/familles.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"
#include "model/users/copiesutilisateurs.h"
#include "records/database/basexi.h"
#include "storage/basefile/netbase.h"
#include "stored/tables/colonnessql.h"

#include <algorithm>
#include <type_traits>

namespace zv {

namespace netdemandesreservation {

uint32_t LireDem(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, const TXiClientServeur_* AXi,
                 Ref<IErreur>& AErreur, bool ATolerant = false) {
    return ATable ? IdentVersNumero(ATable, AIdent, AObligatoire, AXi, AErreur, ATolerant) : 0;
}

uint32_t EcrireDem(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, const TXiClientServeur_* AXi,
                   Ref<IErreur>& AErreur) {
    return ATable ? NumeroVersIdent(ATable, ANumero, AObligatoire, AXi, AErreur) : 0;
}

// The table of a requester or a handler; none for another kind.
TXiClientServeur_* TableDemandeur(TBaseXi* ABaseXi, TypeDemandeurDemandeReservation AGenre) {
    if (!ABaseXi)
        return nullptr;
    switch (AGenre) {
    case TypeDemandeurDemandeReservation::ddrProfesseur: return ABaseXi->GetTableFromType(&TXiRessource::Classe());
    case TypeDemandeurDemandeReservation::ddrUtilisateur:
        return ABaseXi->GetTableFromType(&TXiCopieUtilisateur::Classe());
    default: return nullptr;
    }
}

// The stored enumerations are Cardinals whose low byte is the value.
template <class E>
E EnumerationLue(uint32_t AValeur) {
    return static_cast<E>(uint8_t(AValeur));
}

template <class E>
QString TexteSql(E AValeur, bool (*ATexte)(E, QString&)) {
    QString texte;
    ATexte(AValeur, texte);
    return texte;
}

TStructureChamp* IdentDem(TStructureTable& AStructure, const char* ATable, const char* APK) {
    AStructure.FNomTable = QString::fromLatin1(ATable);
    auto* ident = colonnessql::AjouterColonne<TStructureChampCardinal>(AStructure, "IDENT", true);
    AStructure.SetContraintePK({QString::fromLatin1(APK), {ident}});
    return ident;
}

} // namespace netdemandesreservation

// ---- Requests

void TActionPostLectureMAJHistoriqueCours::Executer(uint32_t ANumeroArticle, Ref<IErreur>&) {
    if (FIdentHistoriqueCours == 0 || !FXiHistorique)
        return;
    Ref<IErreur> sansErreur;
    const uint32_t numero =
        IdentVersNumero(FXiHistorique, FIdentHistoriqueCours, true, FXiHistorique, sansErreur, true);
    TypeDemandeReservationHistoriqueCours historique;
    FXiHistorique->LireExistant(numero, historique);
    historique.NumeroDemande = ANumeroArticle;
    FXiHistorique->EcrireArticleLocal(numero, historique);
}

template <class TNet>
TNetDemandeReservation_Base<TNet>::TNetDemandeReservation_Base(TNetBase* ABase, std::vector<uint8_t> AVersionApparition,
                                                               const QString& ATag, TXiClientServeur_* ATable,
                                                               TBaseXi* ABaseXi)
    : TNetXiZVType<TypeDemandeReservation, TNet>(ABase, std::move(AVersionApparition), ATag, ATable, ABaseXi) {
    if constexpr (!std::is_same_v<TNet, TypeNetDemandeReservation>) {
        auto* historiques = ABaseXi ? static_cast<TXiDemandeReservationHistoriqueCours*>(ABaseXi->GetTableFromType(
                                          &TXiDemandeReservationHistoriqueCours::Classe()))
                                    : nullptr;
        if (!ATable || !historiques)
            return;
        auto action = std::make_unique<TActionPostLectureMAJHistoriqueCours>(ABaseXi, historiques);
        FAction = action.get();
        this->AjouterActionPostLecture(std::move(action));
    }
}

template <class TNet>
void TNetDemandeReservation_Base<TNet>::NetVersArticle(const TNet& AArticleNet, TypeDemandeReservation& AArticle, bool,
                                                       Ref<IErreur>& AErreur) {
    using netdemandesreservation::EnumerationLue;
    using netdemandesreservation::LireDem;
    using netdemandesreservation::TableDemandeur;
    auto* xi = static_cast<TXiDemandeReservation*>(this->Table());
    const TTablesDemandeReservation& tables = xi->Tables();
    TBaseXi* baseXi = this->BaseXi();
    AArticle = TypeDemandeReservation();
    AArticle.Ident = AArticleNet.Ident;
    AArticle.GenreDemandeur = EnumerationLue<TypeDemandeurDemandeReservation>(AArticleNet.GenreDemandeur);
    AArticle.NumeroDemandeur =
        LireDem(TableDemandeur(baseXi, AArticle.GenreDemandeur), AArticleNet.IdentNumeroDemandeur, true, xi, AErreur);
    AArticle.DomaineDemande = AArticleNet.DomaineDemande;
    AArticle.Effectif = AArticleNet.Effectif;
    AArticle.NumeroSite = LireDem(tables.XiSite, AArticleNet.IdentSite, false, xi, AErreur);
    AArticle.EtatLorsDemande = EnumerationLue<TypeEtatLorsDemande>(AArticleNet.EtatLorsDemande);
    AArticle.DateDemande = AArticleNet.DateDemande;
    AArticle.EtatDemande = EnumerationLue<TypeEtatDemandeReservation>(AArticleNet.EtatDemande);
    AArticle.DateReponse = AArticleNet.DateReponse;
    AArticle.NumeroCours = LireDem(tables.XiCours, AArticleNet.IdentCours, false, xi, AErreur);
    AArticle.CommentaireDemandeur = AArticleNet.CommentaireDemandeur;
    AArticle.MotifTransfert = AArticleNet.MotifTransfert;
    AArticle.TransfererPar =
        LireDem(tables.XiCopieUtilisateur, AArticleNet.IdentTransfererPar, false, xi, AErreur, true);

    if constexpr (requires { AArticleNet.GenreTraiterPar; }) {
        AArticle.GenreTraiterPar = EnumerationLue<TypeDemandeurDemandeReservation>(AArticleNet.GenreTraiterPar);
        AArticle.TraiteePar =
            LireDem(TableDemandeur(baseXi, AArticle.GenreTraiterPar), AArticleNet.IdentTraiteePar, false, xi, AErreur);
    } else if (AArticle.EtatDemande == TypeEtatDemandeReservation::tdrDemandeAnnulee) {
        // Cancelled by its requester.
        AArticle.GenreTraiterPar = AArticle.GenreDemandeur;
        AArticle.TraiteePar =
            LireDem(TableDemandeur(baseXi, AArticle.GenreDemandeur), AArticleNet.IdentNumeroDemandeur, true, xi, AErreur);
    } else {
        AArticle.GenreTraiterPar = TypeDemandeurDemandeReservation::ddrUtilisateur;
        AArticle.TraiteePar = LireDem(tables.XiCopieUtilisateur, AArticleNet.IdentTraiteePar, true, xi, AErreur, true);
    }

    if constexpr (requires { AArticleNet.IdentPeriodeCalendrier; }) {
        AArticle.NumeroPeriodeCalendrier =
            LireDem(tables.XiPeriode, AArticleNet.IdentPeriodeCalendrier, false, xi, AErreur);
    } else {
        // The period of its calendar at the stored position (from 0); the last such period wins.
        if (TXiPeriode* periodes = tables.XiPeriode) {
            const uint32_t calendrier =
                LireDem(periodes->XiCalendrier(), AArticleNet.IdentCalendrier, true, xi, AErreur, true);
            for (uint32_t periode : periodes->PeriodesDeCalendrier(calendrier))
                if (periodes->OrdreDePeriode(periode) == AArticleNet.PeriodeCalendrier + 1)
                    AArticle.NumeroPeriodeCalendrier = std::max(AArticle.NumeroPeriodeCalendrier, periode);
        }
        if (FAction)
            FAction->SetInfos(AArticleNet.IdentHistoriqueCours);
    }
}

template <class TNet>
void TNetDemandeReservation_Base<TNet>::ArticleVersNet(const TypeDemandeReservation& AArticle, TNet& AArticleNet,
                                                       uint32_t, Ref<IErreur>& AErreur) {
    if constexpr (std::is_same_v<TNet, TypeNetDemandeReservation>) {
        using netdemandesreservation::EcrireDem;
        using netdemandesreservation::TableDemandeur;
        auto* xi = static_cast<TXiDemandeReservation*>(this->Table());
        const TTablesDemandeReservation& tables = xi->Tables();
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.GenreDemandeur = uint32_t(AArticle.GenreDemandeur);
        AArticleNet.IdentNumeroDemandeur = EcrireDem(TableDemandeur(this->BaseXi(), AArticle.GenreDemandeur),
                                                     AArticle.NumeroDemandeur, true, xi, AErreur);
        AArticleNet.DomaineDemande = AArticle.DomaineDemande;
        AArticleNet.Effectif = AArticle.Effectif;
        AArticleNet.IdentSite = EcrireDem(tables.XiSite, AArticle.NumeroSite, false, xi, AErreur);
        AArticleNet.IdentPeriodeCalendrier =
            EcrireDem(tables.XiPeriode, AArticle.NumeroPeriodeCalendrier, false, xi, AErreur);
        AArticleNet.EtatLorsDemande = uint32_t(AArticle.EtatLorsDemande);
        AArticleNet.DateDemande = AArticle.DateDemande;
        AArticleNet.EtatDemande = uint32_t(AArticle.EtatDemande);
        AArticleNet.DateReponse = AArticle.DateReponse;
        AArticleNet.GenreTraiterPar = uint32_t(AArticle.GenreTraiterPar);
        AArticleNet.IdentTraiteePar = EcrireDem(TableDemandeur(this->BaseXi(), AArticle.GenreTraiterPar),
                                                AArticle.TraiteePar, false, xi, AErreur);
        AArticleNet.IdentCours = EcrireDem(tables.XiCours, AArticle.NumeroCours, false, xi, AErreur);
        AArticleNet.CommentaireDemandeur = AArticle.CommentaireDemandeur;
        AArticleNet.MotifTransfert = AArticle.MotifTransfert;
        AArticleNet.IdentTransfererPar =
            EcrireDem(tables.XiCopieUtilisateur, AArticle.TransfererPar, false, xi, AErreur);
    } else {
        (void)AArticle, (void)AArticleNet, (void)AErreur;
        RefuserEcritureDispositionAncienne();
    }
}

template class TNetDemandeReservation_Base<TypeNetDemandeReservation>;
template class TNetDemandeReservation_Base<TypeNetDemandeReservationAvant12_0_0>;
template class TNetDemandeReservation_Base<TypeNetDemandeReservationAvant11_0_0>;
template class TNetDemandeReservation_Base<TypeNetDemandeReservationAvant10_0_0>;

bool TNetDemandeReservation::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    netdemandesreservation::IdentDem(AStructure, "ZVN_DEMANDERESERVATION", "PK_ZVN_DEMANDERESERVATION");
    AjouterChaine(AStructure, "GENREDEMANDEUR", 50);
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTRESSOURCEDEMANDEUR", true);
    AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINEDEMANDE", false);
    AjouterColonne<TStructureChampCardinal>(AStructure, "EFFECTIF", false);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTSITE", "FK_DEMANDERESERVATIONSITE", TXiSite::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPERIODECALENDRIER", "FK_DEMANDERESERVPERIODE",
                     TXiPeriode::Classe());
    AjouterChaine(AStructure, "ETATLORSDEMANDE", 50);
    AjouterColonne<TStructureChampDate>(AStructure, "DATEDEMANDE", false);
    AjouterChaine(AStructure, "ETATDEMANDE", 50);
    AjouterColonne<TStructureChampDate>(AStructure, "DATEREPONSE", false);
    AjouterChaine(AStructure, "GENRETRANSFERERPAR", 50);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTTRAITEEPAR", "FK_DEMANDERESERVTRAITEEPAR",
                     TXiCopieUtilisateur::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTCOURS", "FK_DEMANDERESERVATIONCOURS", TXiCours::Classe());
    AjouterChaine(AStructure, "COMMENTAIREDEMANDEUR", 255);
    AjouterChaine(AStructure, "MOTIFTRANSFERT", 255);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTTRANSFERERPAR", "FK_DEMANDERESERVTRANSFERPAR",
                     TXiCopieUtilisateur::Classe());
    return true;
}

void TNetDemandeReservation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    using netdemandesreservation::EnumerationLue;
    using netdemandesreservation::TexteSql;
    const auto& d = *static_cast<const TypeNetDemandeReservation*>(AArticleNet);
    Remplir(AChamps, "IDENT", d.Ident);
    Remplir(AChamps, "GENREDEMANDEUR", TexteSql(EnumerationLue<TypeDemandeurDemandeReservation>(d.GenreDemandeur),
                                                &TexteDemandeurDemandeReservation));
    Remplir(AChamps, "IDENTRESSOURCEDEMANDEUR", d.IdentNumeroDemandeur);
    Remplir(AChamps, "DOMAINEDEMANDE", d.DomaineDemande);
    Remplir(AChamps, "EFFECTIF", d.Effectif);
    Remplir(AChamps, "IDENTSITE", d.IdentSite);
    Remplir(AChamps, "IDENTPERIODECALENDRIER", d.IdentPeriodeCalendrier);
    Remplir(AChamps, "ETATLORSDEMANDE",
            TexteSql(EnumerationLue<TypeEtatLorsDemande>(d.EtatLorsDemande), &TexteEtatLorsDemande));
    Remplir(AChamps, "DATEDEMANDE", d.DateDemande.Valeur);
    Remplir(AChamps, "ETATDEMANDE",
            TexteSql(EnumerationLue<TypeEtatDemandeReservation>(d.EtatDemande), &TexteEtatDemandeReservation));
    Remplir(AChamps, "DATEREPONSE", d.DateReponse.Valeur);
    Remplir(AChamps, "GENRETRANSFERERPAR", TexteSql(EnumerationLue<TypeDemandeurDemandeReservation>(d.GenreTraiterPar),
                                                    &TexteDemandeurDemandeReservation));
    Remplir(AChamps, "IDENTTRAITEEPAR", d.IdentTraiteePar);
    Remplir(AChamps, "IDENTCOURS", d.IdentCours);
    Remplir(AChamps, "COMMENTAIREDEMANDEUR", d.CommentaireDemandeur);
    Remplir(AChamps, "MOTIFTRANSFERT", d.MotifTransfert);
    Remplir(AChamps, "IDENTTRANSFERERPAR", d.IdentTransfererPar);
}

// ---- The course as it was requested

template <class TNet>
void TNetDemandeReservationHistoriqueCours_Base<TNet>::NetVersArticle(const TNet& AArticleNet,
                                                                      TypeDemandeReservationHistoriqueCours& AArticle,
                                                                      bool, Ref<IErreur>& AErreur) {
    using netdemandesreservation::LireDem;
    auto* xi = static_cast<TXiDemandeReservationHistoriqueCours*>(this->Table());
    AArticle = TypeDemandeReservationHistoriqueCours();
    AArticle.Ident = AArticleNet.Ident;
    if constexpr (requires { AArticleNet.IdentNumeroDemande; })
        AArticle.NumeroDemande = LireDem(xi->XiDemande(), AArticleNet.IdentNumeroDemande, false, xi, AErreur);
    AArticle.DureeDemande = AArticleNet.DureeDemande;
    AArticle.NumeroTypologie = LireDem(xi->XiTypologie(), AArticleNet.IdentTypologie, false, xi, AErreur);
    AArticle.NumeroMatiere = LireDem(xi->XiMatiere(), AArticleNet.IdentMatiere, false, xi, AErreur);
    AArticle.Place = AArticleNet.Place;

    const TGestionConversionGrilleHoraire* conversion =
        this->BaseXi() ? this->BaseXi()->template GetObjet<TGestionConversionGrilleHoraire>() : nullptr;
    const TParametresTemps* temps = xi->Temps();
    if (!conversion || !temps)
        return;
    if (conversion->PlacesParHeureAConvertir() > 0)
        AArticle.DureeDemande = temps->PlacesParHeure() * AArticle.DureeDemande / conversion->PlacesParHeureAConvertir();
    if (TXiDemandeReservationHistoriqueCours::PlaceEstDefinie(AArticle.Place)) {
        int32_t nouvelle = 0;
        AArticle.Place = conversion->ConvertirPlace(AArticle.Place, AArticle.DureeDemande, nouvelle)
                             ? nouvelle
                             : TXiDemandeReservationHistoriqueCours::PlaceIndefinie;
    }
}

template <class TNet>
void TNetDemandeReservationHistoriqueCours_Base<TNet>::ArticleVersNet(const TypeDemandeReservationHistoriqueCours& AArticle,
                                                                      TNet& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    if constexpr (std::is_same_v<TNet, TypeNetDemandeReservationHistoriqueCours>) {
        using netdemandesreservation::EcrireDem;
        auto* xi = static_cast<TXiDemandeReservationHistoriqueCours*>(this->Table());
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.IdentNumeroDemande = EcrireDem(xi->XiDemande(), AArticle.NumeroDemande, false, xi, AErreur);
        AArticleNet.DureeDemande = AArticle.DureeDemande;
        AArticleNet.IdentTypologie = EcrireDem(xi->XiTypologie(), AArticle.NumeroTypologie, false, xi, AErreur);
        AArticleNet.IdentMatiere = EcrireDem(xi->XiMatiere(), AArticle.NumeroMatiere, false, xi, AErreur);
        AArticleNet.Place = AArticle.Place;
    } else {
        (void)AArticle, (void)AArticleNet, (void)AErreur;
        RefuserEcritureDispositionAncienne();
    }
}

template class TNetDemandeReservationHistoriqueCours_Base<TypeNetDemandeReservationHistoriqueCours>;
template class TNetDemandeReservationHistoriqueCours_Base<TypeNetDemandeReservationHistoriqueCoursAvant11_0_0>;

bool TNetDemandeReservationHistoriqueCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                              TStructureTable& AStructure) {
    using namespace colonnessql;
    netdemandesreservation::IdentDem(AStructure, "ZVN_DEMANDERESERVATIONHISCOURS", "PK_ZVN_DEMANDERESERVATIONHIS");
    AjouterReference(AStructure, ATablesDeclarees, "IDENTDEMANDE", "FK_DEMANDEHISTORIQUEDEMA",
                     TXiDemandeReservation::Classe());
    AjouterColonne<TStructureChampInteger>(AStructure, "DUREEDEMANDE", false);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTTYPOLOGIE", "FK_DEMANDEHISTORIQUETYPO",
                     TXiTypologieCours::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERE", "FK_DEMANDEHISTORIQUEMATIERE", TXiMatiere::Classe());
    AjouterColonne<TStructureChampInteger>(AStructure, "PLACE", false);
    return true;
}

void TNetDemandeReservationHistoriqueCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& h = *static_cast<const TypeNetDemandeReservationHistoriqueCours*>(AArticleNet);
    Remplir(AChamps, "IDENT", h.Ident);
    Remplir(AChamps, "IDENTDEMANDE", h.IdentNumeroDemande);
    Remplir(AChamps, "DUREEDEMANDE", h.DureeDemande);
    Remplir(AChamps, "IDENTTYPOLOGIE", h.IdentTypologie);
    Remplir(AChamps, "IDENTMATIERE", h.IdentMatiere);
    Remplir(AChamps, "PLACE", h.Place);
}

void TNetRelationDemandeReservationHistoriqueCoursRessource::NetVersArticle(
    const TypeNetRelationDemandeReservationHistoriqueCoursRessource& AArticleNet,
    TypeRelationDemandeReservationHistoriqueCoursRessource& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationHistoriqueCoursRessource*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroDemandeReservationHistoriqueCours =
        IdentVersNumero(xi->XiHistorique(), AArticleNet.IdentDemandeReservationHistoriqueCours, true, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.DomaineRessource = AArticleNet.DomaineRessource;
}

void TNetRelationDemandeReservationHistoriqueCoursRessource::ArticleVersNet(
    const TypeRelationDemandeReservationHistoriqueCoursRessource& AArticle,
    TypeNetRelationDemandeReservationHistoriqueCoursRessource& AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationHistoriqueCoursRessource*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentDemandeReservationHistoriqueCours =
        NumeroVersIdent(xi->XiHistorique(), AArticle.NumeroDemandeReservationHistoriqueCours, true, xi, AErreur);
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.DomaineRessource = AArticle.DomaineRessource;
}

bool TNetRelationDemandeReservationHistoriqueCoursRessource::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                               TStructureTable& AStructure) {
    using namespace colonnessql;
    netdemandesreservation::IdentDem(AStructure, "ZVN_REL_DEMANDERESHISTCOURSRES", "PK_ZVN_REL_DEMRESHISTO");
    AjouterReference(AStructure, ATablesDeclarees, "IDENTDEMANDERESHISTOCOURS", "FK_REL_DEMRESHISTOHISTO",
                     TXiDemandeReservationHistoriqueCours::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_REL_DEMRESHISTORESS", TXiRessource::Classe(),
                     true);
    AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINERESSOURCE", false);
    return true;
}

void TNetRelationDemandeReservationHistoriqueCoursRessource::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                                            const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& r = *static_cast<const TypeNetRelationDemandeReservationHistoriqueCoursRessource*>(AArticleNet);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "IDENTDEMANDERESHISTOCOURS", r.IdentDemandeReservationHistoriqueCours);
    Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    Remplir(AChamps, "DOMAINERESSOURCE", r.DomaineRessource);
}

// ---- Recipients

void TNetRelationDemandeReservationDestinataire::NetVersArticle(
    const TypeNetRelationDemandeReservationDestinataire& AArticleNet, TypeRelationDemandeReservationDestinataire& AArticle,
    bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationDestinataire*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroDemandeReservation =
        IdentVersNumero(xi->XiDemande(), AArticleNet.IdentDemandeReservation, true, xi, AErreur);
    AArticle.Destinataire = LireAdministre(*this, AArticleNet.NetDestinataire, AErreur);
}

void TNetRelationDemandeReservationDestinataire::ArticleVersNet(const TypeRelationDemandeReservationDestinataire& AArticle,
                                                                TypeNetRelationDemandeReservationDestinataire& AArticleNet,
                                                                uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationDestinataire*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentDemandeReservation =
        NumeroVersIdent(xi->XiDemande(), AArticle.NumeroDemandeReservation, true, xi, AErreur);
    AArticleNet.NetDestinataire = EcrireAdministre(*this, AArticle.Destinataire, AErreur);
}

bool TNetRelationDemandeReservationDestinataire::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                   TStructureTable& AStructure) {
    using namespace colonnessql;
    netdemandesreservation::IdentDem(AStructure, "ZVN_REL_DEMANDERESDESTIN", "PK_ZVN_DEMANDERESDESTIN");
    AjouterReference(AStructure, ATablesDeclarees, "IDENTDEMANDERESERVATION", "FK_DEMANDERESDESTINDEMANDERES",
                     TXiDemandeReservation::Classe(), true);
    AjouterChaine(AStructure, "GENREDESTINATAIRE", 25, true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTUTILISATEUR", "FK_DEMANDERESDESTIN_USER",
                     TXiCopieUtilisateur::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTGROUPE", "FK_DEMANDERESDESTIN_GRPUSER",
                     TXiCopieGroupeUtilisateur::Classe());
    return true;
}

void TNetRelationDemandeReservationDestinataire::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                                const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& r = *static_cast<const TypeNetRelationDemandeReservationDestinataire*>(AArticleNet);
    QString genre;
    LibelleGenreAdministre(r.NetDestinataire.Genre, genre);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "IDENTDEMANDERESERVATION", r.IdentDemandeReservation);
    Remplir(AChamps, "GENREDESTINATAIRE", genre);
    Remplir(AChamps, "IDENTUTILISATEUR",
            r.NetDestinataire.Genre == TypeGenreAdministre::User ? r.NetDestinataire.IdentAdministre : 0u);
    Remplir(AChamps, "IDENTGROUPE",
            r.NetDestinataire.Genre == TypeGenreAdministre::Grp ? r.NetDestinataire.IdentAdministre : 0u);
}

Ref<IErreur> TConvertisseurDroitsAccesDemandeAvant10_0_1::ExecuterPostLecture() {
    auto* relations = FBaseXi ? static_cast<TXiRelationDemandeReservationDestinataire*>(FBaseXi->GetTableFromType(
                                    &TXiRelationDemandeReservationDestinataire::Classe()))
                              : nullptr;
    auto* copies =
        FBaseXi ? static_cast<TXiCopieUtilisateur*>(FBaseXi->GetTableFromType(&TXiCopieUtilisateur::Classe())) : nullptr;
    if (!relations || !copies)
        return nullptr;
    TCardinalDynArray numeros;
    relations->ListeNumeros(numeros);
    std::sort(numeros.begin(), numeros.end());
    for (uint32_t numero : std::as_const(numeros)) {
        const TypeRelationDemandeReservationDestinataire* relation = relations->Donnees(numero);
        if (!relation || relation->Destinataire.Genre != TypeGenreAdministre::User)
            continue;
        const TypeCopieUtilisateur* utilisateur = copies->ArticleDeNumero(relation->Destinataire.NumeroAdministre, cAbsentNil);
        if (!utilisateur)
            continue;
        const TypeAdministre groupe{TypeGenreAdministre::Grp, utilisateur->NoCopieGroupe};
        if (relations->DestinataireDeDemande(groupe, relation->NumeroDemandeReservation) == 0)
            continue;
        try {
            relations->Supprimer(numero);
        } catch (const Exception&) {
        }
    }
    return nullptr;
}

// ---- Course relations, rooms and sub-families

void TNetRelationDemandeReservationRelationCours::NetVersArticle(
    const TypeNetRelationDemandeReservationRelationCours& AArticleNet, TypeRelationDemandeReservationRelationCours& AArticle,
    bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationRelationCours*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroDemandeReservation =
        IdentVersNumero(xi->XiDemande(), AArticleNet.IdentDemandeReservation, true, xi, AErreur);
    AArticle.NumeroRelationCours = IdentVersNumero(xi->XiRelationCours(), AArticleNet.IdentRelationCours, true, xi, AErreur);
}

void TNetRelationDemandeReservationRelationCours::ArticleVersNet(
    const TypeRelationDemandeReservationRelationCours& AArticle, TypeNetRelationDemandeReservationRelationCours& AArticleNet,
    uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationRelationCours*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentDemandeReservation =
        NumeroVersIdent(xi->XiDemande(), AArticle.NumeroDemandeReservation, true, xi, AErreur);
    AArticleNet.IdentRelationCours = NumeroVersIdent(xi->XiRelationCours(), AArticle.NumeroRelationCours, true, xi, AErreur);
}

bool TNetRelationDemandeReservationRelationCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                    TStructureTable& AStructure) {
    using namespace colonnessql;
    netdemandesreservation::IdentDem(AStructure, "ZVN_REL_DEMRESERVRELCOURS", "PK_ZVNREL_DEMRESRELCOURS");
    AjouterReference(AStructure, ATablesDeclarees, "IDENTDEMANDERESERVATION", "FK_REL_DEMRESDEMANDE",
                     TXiDemandeReservation::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTRELATIONCOURS", "FK_REL_DEMRESRELATIONCOURS",
                     TXiRelationCours::Classe(), true);
    return true;
}

void TNetRelationDemandeReservationRelationCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                                 const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationDemandeReservationRelationCours*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTDEMANDERESERVATION", r.IdentDemandeReservation);
    colonnessql::Remplir(AChamps, "IDENTRELATIONCOURS", r.IdentRelationCours);
}

void TNetRelationDemandeReservationSalleInitiale::NetVersArticle(
    const TypeNetRelationDemandeReservationSalleInitiale& AArticleNet, TypeRelationDemandeReservationSalleInitiale& AArticle,
    bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationSalleInitiale*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroDemandeReservation =
        IdentVersNumero(xi->XiDemande(), AArticleNet.IdentDemandeReservation, true, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.EtatRessourceDemande = AArticleNet.EtatRessourceDemande;
}

void TNetRelationDemandeReservationSalleInitiale::ArticleVersNet(
    const TypeRelationDemandeReservationSalleInitiale& AArticle, TypeNetRelationDemandeReservationSalleInitiale& AArticleNet,
    uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationSalleInitiale*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentDemandeReservation =
        NumeroVersIdent(xi->XiDemande(), AArticle.NumeroDemandeReservation, true, xi, AErreur);
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.DomaineRessource = TypeDomaine();
    AArticleNet.EtatRessourceDemande = AArticle.EtatRessourceDemande;
}

bool TNetRelationDemandeReservationSalleInitiale::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                    TStructureTable& AStructure) {
    using namespace colonnessql;
    netdemandesreservation::IdentDem(AStructure, "ZVN_REL_DEMANDERESSALLEINITIAL", "PK_ZVN_DEMANDERESERVATIONRESS");
    AjouterReference(AStructure, ATablesDeclarees, "IDENTDEMANDERESERVATION", "FK_DEMANDERESRESSEDEMANDERES",
                     TXiDemandeReservation::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_DEMANDERESERVATIONRESSRESS",
                     TXiRessource::Classe(), true);
    AjouterChaine(AStructure, "ETATRESSOURCEDEMANDE", 50);
    return true;
}

void TNetRelationDemandeReservationSalleInitiale::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                                 const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& r = *static_cast<const TypeNetRelationDemandeReservationSalleInitiale*>(AArticleNet);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "IDENTDEMANDERESERVATION", r.IdentDemandeReservation);
    Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    Remplir(AChamps, "ETATRESSOURCEDEMANDE",
            netdemandesreservation::TexteSql(r.EtatRessourceDemande, &TexteEtatRessourceDemande));
}

void TNetRelationDemandeReservationSousFamille::NetVersArticle(
    const TypeNetRelationDemandeReservationSousFamille& AArticleNet, TypeRelationDemandeReservationSousFamille& AArticle,
    bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationSousFamille*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroDemandeReservation =
        IdentVersNumero(xi->XiDemande(), AArticleNet.IdentDemandeReservation, true, xi, AErreur);
    AArticle.NumeroSousFamille = IdentVersNumero(xi->XiSousFamille(), AArticleNet.IdentSousFamille, true, xi, AErreur);
}

void TNetRelationDemandeReservationSousFamille::ArticleVersNet(
    const TypeRelationDemandeReservationSousFamille& AArticle, TypeNetRelationDemandeReservationSousFamille& AArticleNet,
    uint32_t, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationDemandeReservationSousFamille*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentDemandeReservation =
        NumeroVersIdent(xi->XiDemande(), AArticle.NumeroDemandeReservation, true, xi, AErreur);
    AArticleNet.IdentSousFamille = NumeroVersIdent(xi->XiSousFamille(), AArticle.NumeroSousFamille, true, xi, AErreur);
}

bool TNetRelationDemandeReservationSousFamille::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                                  TStructureTable& AStructure) {
    using namespace colonnessql;
    netdemandesreservation::IdentDem(AStructure, "ZVN_REL_DEMANDERESSOUSFAMILLE", "PK_ZVN_DEMRESFAMILLE");
    auto* demande = AjouterReference(AStructure, ATablesDeclarees, "IDENTDEMANDERESERVATION", "FK_DEMRESFAMILLEDEMRES",
                                     TXiDemandeReservation::Classe(), true);
    auto* sousFamille = AjouterReference(AStructure, ATablesDeclarees, "IDENTSOUSFAMILLE", "FK_DEMRESFAMILLESOUSFAMILLE",
                                         TXiSousFamille::Classe(), true);
    AStructure.AjouterIndex({QStringLiteral("IX_ZVN_DEMRESFAMILLE"), {demande, sousFamille}, true});
    return true;
}

void TNetRelationDemandeReservationSousFamille::RemplirValeurs(TDictionnaireStructureChamp& AChamps,
                                                               const void* AArticleNet) {
    const auto& r = *static_cast<const TypeNetRelationDemandeReservationSousFamille*>(AArticleNet);
    colonnessql::Remplir(AChamps, "IDENT", r.Ident);
    colonnessql::Remplir(AChamps, "IDENTDEMANDERESERVATION", r.IdentDemandeReservation);
    colonnessql::Remplir(AChamps, "IDENTSOUSFAMILLE", r.IdentSousFamille);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetDemandeReservation() {
    static const TDeclarationNetXi declaration{&TXiDemandeReservation::Classe(),
                                               QStringLiteral("DEMRESERVATION"),
                                               {7, 0, 0, 0},
                                               FabriqueNetXi<TNetDemandeReservation>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetDemandeReservationAvant10_0_0>},
                                                {{11, 0, 0}, FabriqueNetXi<TNetDemandeReservationAvant11_0_0>},
                                                {{12, 0, 0}, FabriqueNetXi<TNetDemandeReservationAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetDemandeReservationHistoriqueCours() {
    static const TDeclarationNetXi declaration{
        &TXiDemandeReservationHistoriqueCours::Classe(),
        QStringLiteral("DEMRESHISTORIQUECOURS"),
        {9, 0, 0, 0},
        FabriqueNetXi<TNetDemandeReservationHistoriqueCours>,
        {{{11, 0, 0}, FabriqueNetXi<TNetDemandeReservationHistoriqueCoursAvant11_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationDemandeReservationHistoriqueCoursRessource() {
    static const TDeclarationNetXi declaration{&TXiRelationDemandeReservationHistoriqueCoursRessource::Classe(),
                                               QStringLiteral("RELATIONDEMANDERESERVATIONHISTORIQUECOURSRESSOURCE"),
                                               {9, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationDemandeReservationHistoriqueCoursRessource>,
                                               {}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationDemandeReservationRelationCours() {
    static const TDeclarationNetXi declaration{&TXiRelationDemandeReservationRelationCours::Classe(),
                                               QStringLiteral("RELATIONDEMANDERESERVATIONRELATIONCOURS"),
                                               {9, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationDemandeReservationRelationCours>,
                                               {}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationDemandeReservationSalleInitiale() {
    static const TDeclarationNetXi declaration{&TXiRelationDemandeReservationSalleInitiale::Classe(),
                                               QStringLiteral("DEMRESERVATIONRESSOURCE"),
                                               {7, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationDemandeReservationSalleInitiale>,
                                               {}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationDemandeReservationSousFamille() {
    static const TDeclarationNetXi declaration{&TXiRelationDemandeReservationSousFamille::Classe(),
                                               QStringLiteral("DEMRESERVATIONFAMILLE"),
                                               {7, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationDemandeReservationSousFamille>,
                                               {}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationDemandeReservationDestinataire() {
    static const TDeclarationNetXi declaration{&TXiRelationDemandeReservationDestinataire::Classe(),
                                               QStringLiteral("DEMRESERVATIONDESTINATAIRE"),
                                               {7, 0, 0, 0},
                                               FabriqueNetXi<TNetRelationDemandeReservationDestinataire>,
                                               {}};
    return declaration;
}

TNetXi* InstancierNetRelationDemandeReservationDestinataire(TNetBase* ABase) {
    TNetXi* table = InstancierNetXiZV(ABase, DeclarationNetRelationDemandeReservationDestinataire());
    TDictionnaireConvertisseurs* convertisseurs = ABase->Convertisseurs();
    if (!table || !convertisseurs || !(ABase->VersionFichier() < TypeVersion::Create({10, 0, 1})))
        return table;
    const auto convertisseur = Creer<TConvertisseurDroitsAccesDemandeAvant10_0_1>(BaseXiDe(ABase));
    convertisseurs->AjouterConvertisseur(cNomConvertisseurDestinatairesAvant10_0_1, convertisseur.get());
    return table;
}

} // namespace zv
