#include "model/courses/netcours.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/sites.h"
#include "records/database/basexi.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/units/convertisseurs.h"

#include <algorithm>
#include <cstring>

namespace zv {

namespace netcours {

// A reference read; a table the base has not given gives ADefaut.
uint32_t Lire(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, const TXiClientServeur_* AXi,
              Ref<IErreur>& AErreur, bool ATolerant, uint32_t ADefaut = 0) {
    if (!ATable)
        return ADefaut;
    return IdentVersNumero(ATable, AIdent, AObligatoire, AXi, AErreur, ATolerant, ADefaut);
}

// A reference written; 0 for a table the base has not given.
uint32_t Ecrire(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, const TXiClientServeur_* AXi,
                Ref<IErreur>& AErreur) {
    if (!ATable)
        return 0;
    return NumeroVersIdent(ATable, ANumero, AObligatoire, AXi, AErreur);
}

TXiClientServeur_* TableModifiant(const TTablesCours& ATables, TypeGenreModifiant AGenre) {
    switch (AGenre) {
    case TypeGenreModifiant::dmUtilisateur: return ATables.XiCopieUtilisateur;
    case TypeGenreModifiant::dmRessource: return ATables.XiRessource;
    default: return nullptr;
    }
}

TypeModifiant LireModifiant(const TTablesCours& ATables, TypeGenreModifiant AGenre, uint32_t AIdent,
                            const TXiClientServeur_* AXi, Ref<IErreur>& AErreur) {
    TypeModifiant modifiant;
    modifiant.Genre = AGenre;
    if (TXiClientServeur_* table = TableModifiant(ATables, AGenre))
        modifiant.Numero = IdentVersNumero(table, AIdent, true, AXi, AErreur, true, 0);
    return modifiant;
}

TypeEtatCours EtatLu(TypeEtatCours AEtat) { return AEtat; }
TypeEtatCours EtatLu(TypeEtatCoursAvant_10_0_0 AEtat) { return EtatCoursDepuisAvant_10_0_0(AEtat); }

} // namespace netcours

// ---- Grid conversion

bool TPositionsCoursAReplacer::InfosDeReplacement(uint32_t AIdentCours, TypeInfosPositionCours& AInfos) const {
    const auto it = FInfos.constFind(AIdentCours);
    if (it == FInfos.cend())
        return false;
    AInfos = *it;
    return true;
}

TPositionsCoursAReplacer& TPositionsCoursAReplacer::DeBase(TBaseXi& ABaseXi) {
    TPositionsCoursAReplacer* positions = ABaseXi.GetObjet<TPositionsCoursAReplacer>();
    if (!positions) {
        auto nouvelles = std::make_unique<TPositionsCoursAReplacer>();
        positions = nouvelles.get();
        ABaseXi.AjouterObjet(nouvelles.release(), true);
    }
    return *positions;
}

void ConvertirGrilleCours(TBaseXi* ABaseXi, const TParametresTemps* ATemps, TypeCours& ACours) {
    const TGestionConversionGrilleHoraire* conversion =
        ABaseXi ? ABaseXi->GetObjet<TGestionConversionGrilleHoraire>() : nullptr;
    if (!conversion || !ATemps)
        return;
    const TypeEtatCours etat = ACours.Etat;
    const int32_t placesParJour = ATemps->GetPlacesParJour();
    const int32_t sansPlace = ATemps->NombrePlacesParSemaine();
    if (conversion->PlacesParHeureAConvertir() > 0)
        ACours.Duree = ATemps->PlacesParHeure() * ACours.Duree / conversion->PlacesParHeureAConvertir();
    if (ACours.Duree == 0)
        ACours.Duree = 1;
    if (ACours.Duree > placesParJour)
        ACours.Duree = placesParJour;

    const int32_t ancienSansPlace = conversion->NonPlaceAConvertir();
    if (EstEtatPlace(etat)) {
        if (ACours.Place == ancienSansPlace) {
            if (ACours.ParenteCours == TypeParenteCours::CoursPere)
                ACours.Place = sansPlace;
        } else {
            int32_t nouvelle = 0;
            if (conversion->ConvertirPlace(ACours.Place, ACours.Duree, nouvelle)) {
                ACours.Place = nouvelle;
            } else {
                // The day is no longer worked, or the course would run past the new day.
                if (ACours.CoursMobile && ACours.ParenteCours != TypeParenteCours::CoursPere)
                    ACours.DomaineCours.Vider();
                ACours.Place = sansPlace;
            }
        }
    } else if (ACours.Place == ancienSansPlace) {
        ACours.Place = sansPlace;
    }
    TPositionsCoursAReplacer::DeBase(*ABaseXi).SetInfosDeReplacement(ACours.Ident,
                                                                     {ACours.Place, etat, ACours.DomaineCours});
    ACours.Place = sansPlace;
    ACours.Etat = TypeEtatCours::APoser;
}

// ---- Memos

bool TSuppressionTableMemoCoursAvant12_0_0::TexteMemo(uint32_t AIdent, QString& ATexte) const {
    const auto it = FTextes.constFind(AIdent);
    if (it == FTextes.cend())
        return false;
    ATexte = *it;
    return true;
}

Ref<IErreur> TSuppressionTableMemoCoursAvant12_0_0::ExecuterPostLecture() {
    if (!FCours)
        return nullptr;
    for (auto it = FEnAttente.cbegin(); it != FEnAttente.cend(); ++it) {
        QString texte;
        const uint32_t numero = FCours->NumeroDepuisIdent(it.key());
        TypeCours cours;
        if (numero == 0 || !TexteMemo(it.value(), texte) || !FCours->Lire(numero, cours))
            continue;
        cours.Memo = texte;
        FCours->EcrireArticleLocal(numero, cours);
    }
    FEnAttente.clear();
    return nullptr;
}

// ---- Courses

template <class TNet>
void TNetCours_Base<TNet>::NetVersArticle(const TNet& AArticleNet, TypeCours& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiCours*>(this->Table());
    const TTablesCours& tables = xi->Tables();
    AArticle = TypeCours();
    AArticle.Ident = AArticleNet.Ident;
    AArticle.ParenteCours = AArticleNet.ParenteCours;
    AArticle.Etat = netcours::EtatLu(AArticleNet.Etat);
    AArticle.DomaineCours = AArticleNet.DomaineCours;
    AArticle.DomainePotentiel = AArticleNet.DomainePotentiel;
    AArticle.CoursMobile = AArticleNet.CoursMobile;
    AArticle.Compactabilite = AArticleNet.Compactabilite;
    AArticle.Fractionnement = AArticleNet.Fractionnement;
    AArticle.Place = AArticleNet.Place;
    AArticle.Duree = AArticleNet.Duree;
    AArticle.NombreSemaines = AArticleNet.NombreSemaines;
    AArticle.NumeroMatiere = netcours::Lire(tables.XiMatiere, AArticleNet.IdentMatiere, true, xi, AErreur, true);
    const uint32_t ponderationParDefaut = tables.XiPonderation ? tables.XiPonderation->PonderationParDefaut() : 0;
    const auto ponderation = [&](uint32_t AIdent) {
        return netcours::Lire(tables.XiPonderation, AIdent, true, xi, AErreur, true, ponderationParDefaut);
    };
    if constexpr (requires { AArticleNet.IdentPonderation; }) {
        AArticle.NumeroPonderationAvantApport = ponderation(AArticleNet.IdentPonderation);
        AArticle.NumeroPonderationApresApport = AArticle.NumeroPonderationAvantApport;
    } else {
        AArticle.NumeroPonderationAvantApport = ponderation(AArticleNet.IdentPonderationAvantApport);
        AArticle.NumeroPonderationApresApport = ponderation(AArticleNet.IdentPonderationApresApport);
    }
    AArticle.NumeroPonderationT2 = ponderation(AArticleNet.IdentPonderationT2);
    AArticle.NumeroTypologie =
        netcours::Lire(tables.XiTypologieCours, AArticleNet.IdentTypologie, false, xi, AErreur, true,
                       tables.XiTypologieCours ? tables.XiTypologieCours->TypologieParDefaut() : 0);
    AArticle.NumeroRegroupement =
        netcours::Lire(tables.XiRegroupementCours, AArticleNet.IdentRegroupement, false, xi, AErreur, true);
    AArticle.Couleur = AArticleNet.Couleur;
    AArticle.Protection = AArticleNet.Protection;
    AArticle.Proprietaire =
        netcours::Lire(tables.XiCopieUtilisateur, AArticleNet.IdentProprietaire, true, xi, AErreur, true);
    AArticle.EffectifCours = AArticleNet.EffectifCours;
    AArticle.Createur =
        netcours::LireModifiant(tables, AArticleNet.GenreCreateur, AArticleNet.IdentCreateur, xi, AErreur);
    AArticle.DernierModifiant = netcours::LireModifiant(tables, AArticleNet.GenreDernierModifiant,
                                                        AArticleNet.IdentDernierModifiant, xi, AErreur);
    AArticle.DateModif = AArticleNet.DateModif;
    AArticle.DerniereModif = AArticleNet.DerniereModif;
    AArticle.NumeroSite = netcours::Lire(tables.XiSite, AArticleNet.IdentSite, false, xi, AErreur, false);
    AArticle.StatusExportationTirosco = AArticleNet.StatusExportationTirosco;
    AArticle.Persistance = TypePersistance::epBase;
    AArticle.NumeroCoursCopie = 0;

    ConvertirGrilleCours(this->BaseXi(), tables.Temps, AArticle);

    AArticle.RespecterPauses = AArticleNet.RespecterPauses;
    AArticle.AppelOblig = AArticleNet.AppelOblig;
    if constexpr (requires { AArticleNet.Memo; }) {
        AArticle.Memo = AArticleNet.Memo;
    } else if (AArticleNet.IdentMemo != 0) {
        TDictionnaireConvertisseurs* convertisseurs = this->Base() ? this->Base()->Convertisseurs() : nullptr;
        const Ref<IInterface> convertisseur =
            convertisseurs ? convertisseurs->Get(cNomConvertisseurMemosCours) : Ref<IInterface>();
        if (const auto memos = convertisseur.template As<IMemosCoursAvant12_0_0>())
            if (!memos->TexteMemo(AArticleNet.IdentMemo, AArticle.Memo))
                memos->AttendreMemo(AArticleNet.Ident, AArticleNet.IdentMemo);
    }
}

template <class TNet>
void TNetCours_Base<TNet>::ArticleVersNet(const TypeCours& AArticle, TNet& AArticleNet, uint32_t,
                                          Ref<IErreur>& AErreur) {
    if constexpr (requires { AArticleNet.Memo; }) {
        if (AArticle.Persistance == TypePersistance::epLocale)
            throw EExceptionSerialisationArticle(QStringLiteral("Cours local"));
        auto* xi = static_cast<TXiCours*>(this->Table());
        const TTablesCours& tables = xi->Tables();
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.ParenteCours = AArticle.ParenteCours;
        AArticleNet.Etat = AArticle.Etat;
        AArticleNet.DomaineCours = AArticle.DomaineCours;
        AArticleNet.DomainePotentiel = AArticle.DomainePotentiel;
        AArticleNet.CoursMobile = AArticle.CoursMobile;
        AArticleNet.Compactabilite = AArticle.Compactabilite;
        AArticleNet.Fractionnement = AArticle.Fractionnement;
        AArticleNet.Place = AArticle.Place;
        AArticleNet.Duree = AArticle.Duree;
        AArticleNet.NombreSemaines = AArticle.NombreSemaines;
        AArticleNet.IdentMatiere = netcours::Ecrire(tables.XiMatiere, AArticle.NumeroMatiere, true, xi, AErreur);
        AArticleNet.IdentPonderationAvantApport =
            netcours::Ecrire(tables.XiPonderation, AArticle.NumeroPonderationAvantApport, true, xi, AErreur);
        AArticleNet.IdentPonderationApresApport =
            netcours::Ecrire(tables.XiPonderation, AArticle.NumeroPonderationApresApport, true, xi, AErreur);
        AArticleNet.IdentPonderationT2 =
            netcours::Ecrire(tables.XiPonderation, AArticle.NumeroPonderationT2, true, xi, AErreur);
        AArticleNet.IdentTypologie =
            netcours::Ecrire(tables.XiTypologieCours, AArticle.NumeroTypologie, false, xi, AErreur);
        AArticleNet.IdentRegroupement =
            netcours::Ecrire(tables.XiRegroupementCours, AArticle.NumeroRegroupement, false, xi, AErreur);
        AArticleNet.RaisonEchec = TypeRaisonEchec::Indetermine;
        AArticleNet.Couleur = AArticle.Couleur;
        AArticleNet.Protection = AArticle.Protection;
        AArticleNet.IdentProprietaire =
            netcours::Ecrire(tables.XiCopieUtilisateur, AArticle.Proprietaire, false, xi, AErreur);
        AArticleNet.IdentMemo = 0;
        AArticleNet.EffectifCours = AArticle.EffectifCours;
        AArticleNet.GenreCreateur = AArticle.Createur.Genre;
        AArticleNet.IdentCreateur = netcours::Ecrire(netcours::TableModifiant(tables, AArticle.Createur.Genre),
                                                     AArticle.Createur.Numero, true, xi, AErreur);
        AArticleNet.GenreDernierModifiant = AArticle.DernierModifiant.Genre;
        AArticleNet.IdentDernierModifiant =
            netcours::Ecrire(netcours::TableModifiant(tables, AArticle.DernierModifiant.Genre),
                             AArticle.DernierModifiant.Numero, true, xi, AErreur);
        AArticleNet.DateModif = AArticle.DateModif;
        AArticleNet.DerniereModif = AArticle.DerniereModif;
        AArticleNet.IdentSite = netcours::Ecrire(tables.XiSite, AArticle.NumeroSite, false, xi, AErreur);
        AArticleNet.StatusExportationTirosco = AArticle.StatusExportationTirosco;
        AArticleNet.RespecterPauses = AArticle.RespecterPauses;
        AArticleNet.AppelOblig = AArticle.AppelOblig;
        AArticleNet.Memo = AArticle.Memo;
    } else {
        RefuserEcritureDispositionAncienne();
    }
}

template class TNetCours_Base<TypeNetCours>;
template class TNetCours_Base<TypeNetCoursAvant12_0_0>;
template class TNetCours_Base<TypeNetCoursAvant10_0_0>;

// ---- Memo table

void TNetMemoCours::LireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>&) {
    TStream* flux = AFormateur.GetFlux();
    uint8_t entete[8];
    if (flux->Read(entete, 8) != 8)
        throw EExceptionLectureStream(Format(QStringLiteral("%s : Erreur lecture entête"), {GetNom()}));
    int32_t nombre;
    std::memcpy(&nombre, entete + 4, 4);
    if (nombre < 0 || int64_t(nombre) * 4 > flux->GetSize() - flux->GetPosition())
        throw EExceptionLectureStream(Format(QStringLiteral("%s : Erreur lecture entête"), {GetNom()}));
    FNombreLignes = nombre;
}

void TNetMemoCours::LireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) {
    TStream* flux = AFormateur.GetFlux();
    TypeNetMemoCours stocke;
    for (int32_t ligne = 0; ligne < FNombreLignes; ++ligne) {
        uint32_t canary = 0;
        if (flux->Read(&canary, 4) != 4 || (canary != cCanaryArticle && canary != cCanaryArticleNonEcrit))
            throw EExceptionLectureFichier(
                Format(QStringLiteral("%s - Canary article non vérifié (décalage ?)"), {GetNom()}));
        if (canary == cCanaryArticleNonEcrit)
            continue;
        try {
            LireArticleStocke(AFormateur, &stocke);
        } catch (const EStreamError&) {
            throw EExceptionLectureFichier(
                Format(QStringLiteral("%s - Canary article non vérifié (décalage ?)"), {GetNom()}));
        }
        TypeNetMemoCours copie;
        NetVersArticle(stocke, copie, false, AErreur);
    }
}

void TNetMemoCours::NetVersArticle(const TypeNetMemoCours& AArticleNet, TypeNetMemoCours&, bool, Ref<IErreur>&) {
    TDictionnaireConvertisseurs* convertisseurs = Base() ? Base()->Convertisseurs() : nullptr;
    if (!convertisseurs)
        return;
    if (const auto memos = convertisseurs->Get(cNomConvertisseurMemosCours).As<IMemosCoursAvant12_0_0>())
        memos->AjouterMemo(AArticleNet.Ident, AArticleNet.Texte);
}

void InstancierNetMemoCours(TNetBase* ABase) {
    TDictionnaireConvertisseurs* convertisseurs = ABase->Convertisseurs();
    if (!convertisseurs || !(ABase->VersionFichier() < TypeVersion::Create({12, 0, 0})))
        return;
    ABase->EnregistrerNetDonnee(FabriqueNetXi<TNetMemoCours>(ABase, {}, QStringLiteral("MEMOCOURS"), nullptr));
    TBaseXi* baseXi = ABase->BaseXi();
    const auto convertisseur = Creer<TSuppressionTableMemoCoursAvant12_0_0>(
        baseXi ? static_cast<TXiCours*>(baseXi->GetTableFromType(&TXiCours::Classe())) : nullptr);
    convertisseurs->AjouterConvertisseur(cNomConvertisseurMemosCours, convertisseur.get());
}

// ---- Course groupings

void TNetRegroupementCours::NetVersArticle(const TypeNetRegroupementCours& AArticleNet,
                                           TypeRegroupementCours& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = AArticleNet.Nom;
}

void TNetRegroupementCours::ArticleVersNet(const TypeRegroupementCours& AArticle,
                                           TypeNetRegroupementCours& AArticleNet, uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Nom = AArticle.Nom;
}

void TNetRegroupementCoursAvant11_0_0::NetVersArticle(const TypeNetRegroupementCoursAvant11_0_0& AArticleNet,
                                                      TypeRegroupementCours& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Nom = ChaineCourteVersTexte(AArticleNet.Nom);
}

// ---- Course-resource relations

void TNetRelationCours::NetVersArticle(const TypeNetRelationCours& AArticleNet, TypeRelationCours& AArticle, bool,
                                       Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCours*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.NumeroCours = IdentVersNumero(xi->XiCours(), AArticleNet.IdentCours, true, xi, AErreur);
    AArticle.NumeroOrdre = AArticleNet.NumeroOrdre;
    AArticle.DomaineRelation = AArticleNet.DomaineRelation;
    AArticle.Persistance = TypePersistance::epBase;
}

void TNetRelationCours::ArticleVersNet(const TypeRelationCours& AArticle, TypeNetRelationCours& AArticleNet, uint32_t,
                                       Ref<IErreur>& AErreur) {
    if (AArticle.Persistance == TypePersistance::epLocale)
        throw EExceptionSerialisationArticle(QStringLiteral("Relation cours locale"));
    auto* xi = static_cast<TXiRelationCours*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.IdentCours = NumeroVersIdent(xi->XiCours(), AArticle.NumeroCours, true, xi, AErreur);
    AArticleNet.NumeroOrdre = AArticle.NumeroOrdre;
    AArticleNet.DomaineRelation = AArticle.DomaineRelation;
}

void TNetRelationCoursAvant12_0_0::NetVersArticle(const TypeNetRelationCoursAvant12_0_0& AArticleNet,
                                                  TypeRelationCours& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationCours*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.NumeroCours = IdentVersNumero(xi->XiCours(), AArticleNet.IdentCours, true, xi, AErreur);
    int32_t& dernier = FOrdres[qMakePair(AArticle.NumeroCours, AArticle.NumeroRessource)];
    dernier = std::max(dernier, xi->NombreRelationsDeCoursEtRessource(AArticle.NumeroCours, AArticle.NumeroRessource)) + 1;
    AArticle.NumeroOrdre = dernier;
    AArticle.DomaineRelation = AArticleNet.DomaineRelation;
    AArticle.Persistance = TypePersistance::epBase;
}

// ---- Parent-child links

void TNetRelationParenteCours::NetVersArticle(const TypeNetRelationParenteCours& AArticleNet,
                                              TypeRelationParenteCours& AArticle, bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationParenteCours*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroCoursPere = IdentVersNumero(xi->XiCours(), AArticleNet.IdentCoursPere, true, xi, AErreur);
    AArticle.NumeroCoursFils = IdentVersNumero(xi->XiCours(), AArticleNet.IdentCoursFils, true, xi, AErreur);
}

void TNetRelationParenteCours::ArticleVersNet(const TypeRelationParenteCours& AArticle,
                                              TypeNetRelationParenteCours& AArticleNet, uint32_t,
                                              Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationParenteCours*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentCoursPere = NumeroVersIdent(xi->XiCours(), AArticle.NumeroCoursPere, true, xi, AErreur);
    AArticleNet.IdentCoursFils = NumeroVersIdent(xi->XiCours(), AArticle.NumeroCoursFils, true, xi, AErreur);
}

// ---- Registrations

const TDeclarationNetXi& DeclarationNetCours() {
    static const TDeclarationNetXi declaration{&TXiCours::Classe(),
                                               QStringLiteral("COURS"),
                                               {},
                                               FabriqueNetXi<TNetCours>,
                                               {{{10, 0, 0}, FabriqueNetXi<TNetCoursAvant10_0_0>},
                                                {{12, 0, 0}, FabriqueNetXi<TNetCoursAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRegroupementCours() {
    static const TDeclarationNetXi declaration{&TXiRegroupementCours::Classe(),
                                               QStringLiteral("REGROUPEMENTCOURS"),
                                               {},
                                               FabriqueNetXi<TNetRegroupementCours>,
                                               {{{11, 0, 0}, FabriqueNetXi<TNetRegroupementCoursAvant11_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationCours() {
    static const TDeclarationNetXi declaration{&TXiRelationCours::Classe(),
                                               QStringLiteral("RELATIONCOURS"),
                                               {},
                                               FabriqueNetXi<TNetRelationCours>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetRelationCoursAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationParenteCours() {
    static const TDeclarationNetXi declaration{
        &TXiRelationParenteCours::Classe(), QStringLiteral("RELATIONPARENTECOURS"), {},
        FabriqueNetXi<TNetRelationParenteCours>, {}};
    return declaration;
}

} // namespace zv
