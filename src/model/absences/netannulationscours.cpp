#include "model/absences/netannulationscours.h"

#include "foundation/text/chaineressource.h"
#include "model/absences/servicesabsences.h"
#include "model/courses/cours.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"
#include "records/database/basexi.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "storage/basefile/netbase.h"
#include "stored/tables/colonnessql.h"

#include <algorithm>
#include <type_traits>

namespace zv {

ZV_CHAINE_RESSOURCE(NetAnnulationsCours_RS_Annulation, u"Annulation");
ZV_CHAINE_RESSOURCE(NetAnnulationsCours_RS_Annule, u"ANNULÉ");
ZV_CHAINE_RESSOURCE(NetAnnulationsCours_RS_Ann, u"ANN.");

namespace netannulationscours {

uint32_t LireAnn(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire, const TXiClientServeur_* AXi,
                 Ref<IErreur>& AErreur) {
    return ATable ? IdentVersNumero(ATable, AIdent, AObligatoire, AXi, AErreur) : 0;
}

uint32_t EcrireAnn(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire, const TXiClientServeur_* AXi,
                   Ref<IErreur>& AErreur) {
    return ATable ? NumeroVersIdent(ATable, ANumero, AObligatoire, AXi, AErreur) : 0;
}

TXiClientServeur_* TableModifiantAnnulation(TBaseXi* ABaseXi, TypeGenreModifiant AGenre) {
    if (!ABaseXi)
        return nullptr;
    switch (AGenre) {
    case TypeGenreModifiant::dmUtilisateur: return ABaseXi->GetTableFromType(&TXiCopieUtilisateur::Classe());
    case TypeGenreModifiant::dmRessource: return ABaseXi->GetTableFromType(&TXiRessource::Classe());
    default: return nullptr;
    }
}

// A cancellation read under a grid change: the duration rescaled, the place moved, or the week's
// "no place" when it has no counterpart.
void ConvertirGrilleAnnulation(TBaseXi* ABaseXi, const TParametresTemps* ATemps, TypeAnnulationCours& AAnnulation) {
    const TGestionConversionGrilleHoraire* conversion =
        ABaseXi ? ABaseXi->GetObjet<TGestionConversionGrilleHoraire>() : nullptr;
    if (!conversion || !ATemps)
        return;
    if (conversion->PlacesParHeureAConvertir() > 0)
        AAnnulation.Duree = ATemps->PlacesParHeure() * AAnnulation.Duree / conversion->PlacesParHeureAConvertir();
    int32_t nouvelle = 0;
    AAnnulation.Place = conversion->ConvertirPlace(AAnnulation.Place, AAnnulation.Duree, nouvelle)
                            ? nouvelle
                            : ATemps->NombrePlacesParSemaine();
}

} // namespace netannulationscours

// ---- Cancellations

template <class TNet>
void TNetAnnulationCours_Base<TNet>::NetVersArticle(const TNet& AArticleNet, TypeAnnulationCours& AArticle, bool,
                                                    Ref<IErreur>& AErreur) {
    using netannulationscours::LireAnn;
    auto* xi = static_cast<TXiAnnulationCours*>(this->Table());
    const TTablesAnnulationCours& tables = xi->Tables();
    AArticle = TypeAnnulationCours();
    AArticle.Ident = AArticleNet.Ident;
    if constexpr (requires { AArticleNet.IdentCours; })
        AArticle.NumeroCours = LireAnn(tables.XiCours, AArticleNet.IdentCours, false, xi, AErreur);
    AArticle.DomaineAnnulation = AArticleNet.DomaineAnnulation;
    AArticle.Place = AArticleNet.Place;
    AArticle.Duree = AArticleNet.Duree;
    AArticle.NumeroMatiere = LireAnn(tables.XiMatiere, AArticleNet.IdentMatiere, true, xi, AErreur);
    AArticle.NumeroTypologie = LireAnn(tables.XiTypologieCours, AArticleNet.IdentTypologie, true, xi, AErreur);
    AArticle.NumeroSite = LireAnn(tables.XiSite, AArticleNet.IdentSite, false, xi, AErreur);
    TXiPonderation* ponderations = tables.XiPonderation;
    if constexpr (requires { AArticleNet.IdentPonderation; }) {
        AArticle.NumeroPonderationAvantApport = LireAnn(ponderations, AArticleNet.IdentPonderation, false, xi, AErreur);
        AArticle.NumeroPonderationApresApport = AArticle.NumeroPonderationAvantApport;
    } else {
        AArticle.NumeroPonderationAvantApport =
            LireAnn(ponderations, AArticleNet.IdentPonderationAvantApport, false, xi, AErreur);
        AArticle.NumeroPonderationApresApport =
            LireAnn(ponderations, AArticleNet.IdentPonderationApresApport, false, xi, AErreur);
    }
    if constexpr (requires { AArticleNet.IdentPonderationT2; })
        AArticle.NumeroPonderationT2 = LireAnn(ponderations, AArticleNet.IdentPonderationT2, false, xi, AErreur);
    else
        AArticle.NumeroPonderationT2 = ponderations ? ponderations->PonderationParDefaut() : 0;
    AArticle.NumeroMotifAnnulation = LireAnn(tables.XiMotifAnnulation, AArticleNet.IdentMotifAnnulation, false, xi, AErreur);
    AArticle.DateAnnulation = AArticleNet.DateAnnulation;
    AArticle.Modifiant.Genre = AArticleNet.GenreModifiant;
    AArticle.Modifiant.Numero =
        LireAnn(netannulationscours::TableModifiantAnnulation(this->BaseXi(), AArticleNet.GenreModifiant),
                AArticleNet.IdentModifiant, false, xi, AErreur);
    if constexpr (std::is_same_v<TNet, TypeNetAnnulationCours>)
        netannulationscours::ConvertirGrilleAnnulation(this->BaseXi(), tables.Temps, AArticle);
}

template <class TNet>
void TNetAnnulationCours_Base<TNet>::ArticleVersNet(const TypeAnnulationCours& AArticle, TNet& AArticleNet, uint32_t,
                                                    Ref<IErreur>& AErreur) {
    if constexpr (std::is_same_v<TNet, TypeNetAnnulationCours>) {
        using netannulationscours::EcrireAnn;
        auto* xi = static_cast<TXiAnnulationCours*>(this->Table());
        const TTablesAnnulationCours& tables = xi->Tables();
        AArticleNet.Ident = AArticle.Ident;
        AArticleNet.IdentCours = EcrireAnn(tables.XiCours, AArticle.NumeroCours, false, xi, AErreur);
        AArticleNet.DomaineAnnulation = AArticle.DomaineAnnulation;
        AArticleNet.Place = AArticle.Place;
        AArticleNet.Duree = AArticle.Duree;
        AArticleNet.IdentMatiere = EcrireAnn(tables.XiMatiere, AArticle.NumeroMatiere, true, xi, AErreur);
        AArticleNet.IdentTypologie = EcrireAnn(tables.XiTypologieCours, AArticle.NumeroTypologie, true, xi, AErreur);
        AArticleNet.IdentSite = EcrireAnn(tables.XiSite, AArticle.NumeroSite, false, xi, AErreur);
        AArticleNet.IdentPonderationAvantApport =
            EcrireAnn(tables.XiPonderation, AArticle.NumeroPonderationAvantApport, false, xi, AErreur);
        AArticleNet.IdentPonderationApresApport =
            EcrireAnn(tables.XiPonderation, AArticle.NumeroPonderationApresApport, false, xi, AErreur);
        AArticleNet.IdentPonderationT2 = EcrireAnn(tables.XiPonderation, AArticle.NumeroPonderationT2, false, xi, AErreur);
        AArticleNet.IdentMotifAnnulation =
            EcrireAnn(tables.XiMotifAnnulation, AArticle.NumeroMotifAnnulation, false, xi, AErreur);
        AArticleNet.DateAnnulation = AArticle.DateAnnulation;
        AArticleNet.GenreModifiant = AArticle.Modifiant.Genre;
        AArticleNet.IdentModifiant =
            EcrireAnn(netannulationscours::TableModifiantAnnulation(this->BaseXi(), AArticle.Modifiant.Genre),
                      AArticle.Modifiant.Numero, false, xi, AErreur);
    } else {
        (void)AArticle, (void)AArticleNet, (void)AErreur;
        RefuserEcritureDispositionAncienne();
    }
}

template class TNetAnnulationCours_Base<TypeNetAnnulationCours>;
template class TNetAnnulationCours_Base<TypeNetAnnulationCoursAvant12_0_0>;
template class TNetAnnulationCours_Base<TypeNetAnnulationCoursAvant11_0_0>;
template class TNetAnnulationCours_Base<TypeNetAnnulationCoursAvant10_0_1>;

bool TNetAnnulationCours::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_ANNULCOURSRESS");
    AjouterIdent(AStructure);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTCOURS", "FK_ANNULATIONCOURS", TXiCours::Classe());
    AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINEANNULATION", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "PLACE", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "DUREE", false);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTMATIERE", "FK_ANNULATIONMATIERE", TXiMatiere::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTTYPOLOGIE", "FK_ANNULATIONTYPOLOGIE",
                     TXiTypologieCours::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTSITE", "FK_ANNULATIONSITE", TXiSite::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPONDERATIONAVANTAPPORT", "FK_ANNULPONDERATIONAVANTAPPORT",
                     TXiPonderation::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPONDERATIONAPRESAPPORT", "FK_ANNULPONDERATIONAPRESAPPORT",
                     TXiPonderation::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTPONDERATIONT2", "FK_ANNULATIONPONDERATIONT2",
                     TXiPonderation::Classe());
    AjouterReference(AStructure, ATablesDeclarees, "IDENTMOTIF", "FK_ANNULATIONMOTIF", TXiMotifAnnulation::Classe());
    AjouterColonne<TStructureChampDate>(AStructure, "DATEANNULATION", false);
    AjouterChaine(AStructure, "GENREMODIFIANT", 50);
    AjouterColonne<TStructureChampReference>(AStructure, "IDENTMODIFIANT", false);
    return true;
}

void TNetAnnulationCours::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& a = *static_cast<const TypeNetAnnulationCours*>(AArticleNet);
    Remplir(AChamps, "IDENT", a.Ident);
    Remplir(AChamps, "IDENTCOURS", a.IdentCours);
    Remplir(AChamps, "DOMAINEANNULATION", a.DomaineAnnulation);
    Remplir(AChamps, "PLACE", a.Place);
    Remplir(AChamps, "DUREE", a.Duree);
    Remplir(AChamps, "IDENTMATIERE", a.IdentMatiere);
    Remplir(AChamps, "IDENTTYPOLOGIE", a.IdentTypologie);
    Remplir(AChamps, "IDENTSITE", a.IdentSite);
    Remplir(AChamps, "IDENTPONDERATIONAVANTAPPORT", a.IdentPonderationAvantApport);
    Remplir(AChamps, "IDENTPONDERATIONAPRESAPPORT", a.IdentPonderationApresApport);
    Remplir(AChamps, "IDENTPONDERATIONT2", a.IdentPonderationT2);
    Remplir(AChamps, "IDENTMOTIF", a.IdentMotifAnnulation);
    Remplir(AChamps, "DATEANNULATION", a.DateAnnulation.Valeur);
    Remplir(AChamps, "GENREMODIFIANT", NomValeurEnumeration(*TypeInfo<TypeGenreModifiant>(), int64_t(a.GenreModifiant)));
    Remplir(AChamps, "IDENTMODIFIANT", a.IdentModifiant);
}

// ---- Resources of the cancellations

void TNetRelationAnnulationCoursRessource::NetVersArticle(const TypeNetRelationAnnulationCoursRessource& AArticleNet,
                                                          TypeRelationAnnulationCoursRessource& AArticle, bool,
                                                          Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationAnnulationCoursRessource*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroAnnulationCours = IdentVersNumero(xi->XiAnnulation(), AArticleNet.IdentAnnulationCours, true, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    AArticle.NumeroOrdre = AArticleNet.NumeroOrdre;
    AArticle.DomaineRelation = AArticleNet.DomaineRelation;
}

void TNetRelationAnnulationCoursRessource::ArticleVersNet(const TypeRelationAnnulationCoursRessource& AArticle,
                                                          TypeNetRelationAnnulationCoursRessource& AArticleNet, uint32_t,
                                                          Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationAnnulationCoursRessource*>(Table());
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.IdentAnnulationCours = NumeroVersIdent(xi->XiAnnulation(), AArticle.NumeroAnnulationCours, true, xi, AErreur);
    AArticleNet.IdentRessource = NumeroVersIdent(xi->XiRessource(), AArticle.NumeroRessource, true, xi, AErreur);
    AArticleNet.NumeroOrdre = AArticle.NumeroOrdre;
    AArticleNet.DomaineRelation = AArticle.DomaineRelation;
}

bool TNetRelationAnnulationCoursRessource::DeclarerStructure(const TTablesDeclarees& ATablesDeclarees,
                                                             TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_REL_ANNULCOURSRESS");
    AjouterIdent(AStructure);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTANNULATIONCOURS", "FK_REL_ANCOURSRESANNULATION",
                     TXiAnnulationCours::Classe(), true);
    AjouterReference(AStructure, ATablesDeclarees, "IDENTRESSOURCE", "FK_REL_ANNCOURSRESRESSOURCES",
                     TXiRessource::Classe(), true);
    AjouterColonne<TStructureChampDomaine>(AStructure, "DOMAINERELATION", false);
    AjouterColonne<TStructureChampInteger>(AStructure, "NUMEROORDRE", false);
    return true;
}

void TNetRelationAnnulationCoursRessource::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& r = *static_cast<const TypeNetRelationAnnulationCoursRessource*>(AArticleNet);
    Remplir(AChamps, "IDENT", r.Ident);
    Remplir(AChamps, "IDENTANNULATIONCOURS", r.IdentAnnulationCours);
    Remplir(AChamps, "IDENTRESSOURCE", r.IdentRessource);
    Remplir(AChamps, "DOMAINERELATION", r.DomaineRelation);
    Remplir(AChamps, "NUMEROORDRE", r.NumeroOrdre);
}

void TNetRelationAnnulationCoursRessourceAvant12_0_0::NetVersArticle(
    const TypeNetRelationAnnulationCoursRessourceAvant12_0_0& AArticleNet, TypeRelationAnnulationCoursRessource& AArticle,
    bool, Ref<IErreur>& AErreur) {
    auto* xi = static_cast<TXiRelationAnnulationCoursRessource*>(Table());
    AArticle.Ident = AArticleNet.Ident;
    AArticle.NumeroAnnulationCours = IdentVersNumero(xi->XiAnnulation(), AArticleNet.IdentAnnulationCours, true, xi, AErreur);
    AArticle.NumeroRessource = IdentVersNumero(xi->XiRessource(), AArticleNet.IdentRessource, true, xi, AErreur);
    int32_t& dernier = FOrdres[qMakePair(AArticle.NumeroAnnulationCours, AArticle.NumeroRessource)];
    dernier = std::max(dernier, int32_t(xi->RelationsDeAnnulationEtRessource(AArticle.NumeroAnnulationCours,
                                                                               AArticle.NumeroRessource)
                                            .size())) +
              1;
    AArticle.NumeroOrdre = dernier;
    AArticle.DomaineRelation = AArticleNet.DomaineRelation;
    if (Base() && Base()->VersionFichier() < TypeVersion::Create({10, 0, 1}))
        if (const TypeAnnulationCours* annulation = xi->XiAnnulation()->Donnees(AArticle.NumeroAnnulationCours))
            AArticle.DomaineRelation.Intersecter(annulation->DomaineAnnulation);
}

Ref<IErreur> TAnnulationCoursSansComposantesDesGroupes::ExecuterPostTable(TClassXiCS) {
    if (!FXi || !FComposantes)
        return nullptr;
    TXiRessource* ressources = FXi->XiRessource();
    for (uint32_t groupe : ressources->NumerosParGenre(TypeGenreRessource::Groupe)) {
        const TypeEnsembleCardinal composantes = FComposantes->RessourcesComposantes({groupe});
        for (uint32_t relationGroupe : FXi->RelationsAnnulationDeRessource(groupe)) {
            const TypeRelationAnnulationCoursRessource deGroupe = FXi->ArticleExistant(relationGroupe);
            for (uint32_t composante : composantes) {
                try {
                    const TCardinalDynArray existantes =
                        FXi->RelationsDeAnnulationEtRessource(deGroupe.NumeroAnnulationCours, composante);
                    if (!existantes.isEmpty()) {
                        TypeRelationAnnulationCoursRessource relation = FXi->ArticleExistant(existantes.first());
                        relation.DomaineRelation.AjouterDomaine(deGroupe.DomaineRelation);
                        FXi->ModifierArticle(existantes.first(), relation);
                    } else {
                        TypeRelationAnnulationCoursRessource relation;
                        FXi->InitialiserArticle(relation);
                        relation.NumeroAnnulationCours = deGroupe.NumeroAnnulationCours;
                        relation.NumeroRessource = composante;
                        relation.DomaineRelation = deGroupe.DomaineRelation;
                        FXi->Ajouter(relation);
                    }
                } catch (const Exception&) {
                }
            }
        }
    }
    return nullptr;
}

// ---- Reasons

void TNetMotifAnnulation::NetVersArticle(const TypeNetMotifAnnulation& AArticleNet, TypeMotifAnnulation& AArticle, bool,
                                         Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.EstDefaut = AArticleNet.EstDefaut;
    AArticle.LibelleProf = AArticleNet.LibelleProf;
    AArticle.LibellePublic = AArticleNet.LibellePublic;
    AArticle.LibelleSalle = AArticleNet.LibelleSalle;
    AArticle.CodeProf = AArticleNet.CodeProf;
    AArticle.CodePublic = AArticleNet.CodePublic;
    AArticle.CodeSalle = AArticleNet.CodeSalle;
}

void TNetMotifAnnulation::ArticleVersNet(const TypeMotifAnnulation& AArticle, TypeNetMotifAnnulation& AArticleNet,
                                         uint32_t, Ref<IErreur>&) {
    AArticleNet.Ident = AArticle.Ident;
    AArticleNet.Libelle = AArticle.Libelle;
    AArticleNet.EstDefaut = AArticle.EstDefaut;
    AArticleNet.LibelleProf = AArticle.LibelleProf;
    AArticleNet.LibellePublic = AArticle.LibellePublic;
    AArticleNet.LibelleSalle = AArticle.LibelleSalle;
    AArticleNet.CodeProf = AArticle.CodeProf;
    AArticleNet.CodePublic = AArticle.CodePublic;
    AArticleNet.CodeSalle = AArticle.CodeSalle;
}

bool TNetMotifAnnulation::DeclarerStructure(const TTablesDeclarees&, TStructureTable& AStructure) {
    using namespace colonnessql;
    AStructure.FNomTable = QStringLiteral("ZVN_MotifAnnulation");
    auto* ident = AjouterColonne<TStructureChampCardinal>(AStructure, "IDENT", true);
    AStructure.SetContraintePK({QStringLiteral("PK_ZVN_MOTIFANNULATION"), {ident}});
    AjouterChaine(AStructure, "LIBELLE", 255);
    AjouterColonne<TStructureChampBoolean>(AStructure, "ESTDEFAUT", false);
    AjouterChaine(AStructure, "LIBELLEENSEIGNANT", 30);
    AjouterChaine(AStructure, "LIBELLEPUBLIC", 30);
    AjouterChaine(AStructure, "LIBELLESALLE", 30);
    AjouterChaine(AStructure, "CODEENSEIGNANT", 4);
    AjouterChaine(AStructure, "CODEPUBLIC", 4);
    AjouterChaine(AStructure, "CODESALLE", 4);
    return true;
}

void TNetMotifAnnulation::RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) {
    using colonnessql::Remplir;
    const auto& m = *static_cast<const TypeNetMotifAnnulation*>(AArticleNet);
    Remplir(AChamps, "IDENT", m.Ident);
    Remplir(AChamps, "LIBELLE", m.Libelle);
    Remplir(AChamps, "ESTDEFAUT", m.EstDefaut);
    Remplir(AChamps, "LIBELLEENSEIGNANT", m.LibelleProf);
    Remplir(AChamps, "LIBELLEPUBLIC", m.LibellePublic);
    Remplir(AChamps, "LIBELLESALLE", m.LibelleSalle);
    Remplir(AChamps, "CODEENSEIGNANT", m.CodeProf);
    Remplir(AChamps, "CODEPUBLIC", m.CodePublic);
    Remplir(AChamps, "CODESALLE", m.CodeSalle);
}

void TNetMotifAnnulationAvant12_0_0::NetVersArticle(const TypeNetMotifAnnulationAvant12_0_0& AArticleNet,
                                                    TypeMotifAnnulation& AArticle, bool, Ref<IErreur>&) {
    AArticle.Ident = AArticleNet.Ident;
    AArticle.Libelle = AArticleNet.Libelle;
    AArticle.EstDefaut = AArticleNet.EstDefaut;
    AArticle.LibelleProf = AArticle.LibellePublic = AArticle.LibelleSalle = NetAnnulationsCours_RS_Annule.Texte();
    AArticle.CodeProf = AArticle.CodePublic = AArticle.CodeSalle = NetAnnulationsCours_RS_Ann.Texte();
}

namespace netannulationscours {

// Exactly one default reason: the first default of the index stays the only one; without any,
// "Annulation" becomes the default, created when missing. A read-only base changes nothing.
class TGestionnaireArticlesInitiauxMotifAnnulation : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxMotifAnnulation, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxMotifAnnulation(TXiMotifAnnulation* AXi) : FXi(AXi) {}
    void CreerArticlesObligatoires(bool ALectureSeule) override {
        if (!FXi || ALectureSeule)
            return;
        const TCardinalDynArray defauts = FXi->MotifsAnnulationParDefaut();
        if (!defauts.isEmpty()) {
            for (qsizetype i = 1; i < defauts.size(); ++i) {
                TypeMotifAnnulation motif = FXi->ArticleExistant(defauts[i]);
                motif.EstDefaut = false;
                FXi->ModifierArticle(defauts[i], motif);
            }
            return;
        }
        const QString libelle = NetAnnulationsCours_RS_Annulation.Texte();
        if (const uint32_t existant = FXi->MotifAnnulationDeLibelle(libelle)) {
            TypeMotifAnnulation motif = FXi->ArticleExistant(existant);
            motif.EstDefaut = true;
            FXi->ModifierArticle(existant, motif);
            return;
        }
        try {
            uint32_t cree = 0;
            CreerServiceMotifAnnulation(FXi)->Creer(libelle, true, cree);
        } catch (const Exception&) {
        }
    }

private:
    TXiMotifAnnulation* FXi;
};

Ref<IGestionnaireArticlesInitiaux> CreerGestionnaireMotifAnnulation(TBaseXi* ABaseXi) {
    return Creer<TGestionnaireArticlesInitiauxMotifAnnulation>(
        static_cast<TXiMotifAnnulation*>(ABaseXi->GetTableFromType(&TXiMotifAnnulation::Classe())));
}

} // namespace netannulationscours

// ---- Registrations

const TDeclarationNetXi& DeclarationNetMotifAnnulation() {
    static const TDeclarationNetXi declaration{&TXiMotifAnnulation::Classe(),
                                               QStringLiteral("MOTIFANNULATION"),
                                               {10, 0, 0, 0},
                                               FabriqueNetXi<TNetMotifAnnulation>,
                                               {{{12, 0, 0}, FabriqueNetXi<TNetMotifAnnulationAvant12_0_0>}},
                                               netannulationscours::CreerGestionnaireMotifAnnulation};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetAnnulationCours() {
    static const TDeclarationNetXi declaration{&TXiAnnulationCours::Classe(),
                                               QStringLiteral("ANNULATIONCOURS"),
                                               {10, 0, 0, 0},
                                               FabriqueNetXi<TNetAnnulationCours>,
                                               {{{10, 0, 1}, FabriqueNetXi<TNetAnnulationCoursAvant10_0_1>},
                                                {{11, 0, 0}, FabriqueNetXi<TNetAnnulationCoursAvant11_0_0>},
                                                {{12, 0, 0}, FabriqueNetXi<TNetAnnulationCoursAvant12_0_0>}}};
    return declaration;
}

const TDeclarationNetXi& DeclarationNetRelationAnnulationCoursRessource() {
    static const TDeclarationNetXi declaration{
        &TXiRelationAnnulationCoursRessource::Classe(),
        QStringLiteral("RELATIONANNULATIONCOURSRESSOURCE"),
        {10, 0, 0, 0},
        FabriqueNetXi<TNetRelationAnnulationCoursRessource>,
        {{{12, 0, 0}, FabriqueNetXi<TNetRelationAnnulationCoursRessourceAvant12_0_0>}}};
    return declaration;
}

TNetXi* InstancierNetRelationAnnulationCoursRessource(TNetBase* ABase, IRessourcesComposantes* AComposantes) {
    TNetXi* table = InstancierNetXiZV(ABase, DeclarationNetRelationAnnulationCoursRessource());
    TDictionnaireConvertisseurs* convertisseurs = ABase->Convertisseurs();
    if (!table || !convertisseurs || !AComposantes || !(ABase->VersionFichier() < TypeVersion::Create({11, 0, 5})))
        return table;
    const auto convertisseur = Creer<TAnnulationCoursSansComposantesDesGroupes>(
        static_cast<TXiRelationAnnulationCoursRessource*>(table->Table()), AComposantes);
    convertisseurs->AjouterConvertisseurPostTable(cNomConvertisseurAnnulationsGroupes, convertisseur.get(),
                                                  {&TXiRelationAnnulationCoursRessource::Classe()});
    return table;
}

} // namespace zv
