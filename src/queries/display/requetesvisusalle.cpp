// The texts of rooms, sites and travel delays between sites.

#include "foundation/containers/liste.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/format.h"
#include "foundation/text/utilitaireformatage.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "queries/display/requetesvisucours.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/resources/requetessalles.h"

namespace zv {

ZV_CHAINE_RESSOURCE(RequetesVisu_Salle_RS_PeriodeQRXDeporteJour, u"Journalier");
ZV_CHAINE_RESSOURCE(RequetesVisu_Salle_RS_PeriodeQRXDeporteSemaine, u"Hebdomadaire");
ZV_CHAINE_RESSOURCE(RequetesVisu_Sites_RS_DelaiAucun, u"Aucun");
ZV_CHAINE_RESSOURCE(RequetesVisu_Sites_RS_PasAvantDemain, u"1 jour (lendemain)");
ZV_CHAINE_RESSOURCE(RequetesVisu_Sites_RS_PasAvantApresDemain, u"2 jours (surlendemain)");
ZV_CHAINE_RESSOURCE(RequetesVisu_Sites_RS_PasAvantSemaineProchaine, u"semaine suivante");
ZV_CHAINE_RESSOURCE(RequetesVisu_Sites_RS_PasAvantQuinzaineProchaine, u"quinzaine suivante");
ZV_CHAINE_RESSOURCE(RequetesVisu_Sites_RS_PasAvantMoisProchain, u"mois suivant");
ZV_CHAINE_RESSOURCE(RequetesVisu_Sites_RS_PasAvantNJours, u"%d jours");

namespace {

// The delays of the rules in weeks: next week, next fortnight, next month.
constexpr int32_t cDelaiSemaineSuivante = -2147483647;
constexpr int32_t cDelaiQuinzaineSuivante = -2147483646;
constexpr int32_t cDelaiMoisSuivant = -2147483645;

} // namespace

// ---- Rooms

QString TRequetesVisuSalle::LibelleSalle(uint32_t ASalle, const TypeParametresAffichage& AParams,
                                         const QString& ASeparateur) const {
    const TypeRessource* salle = FXiRessource->Donnees(ASalle);
    if (!salle)
        return {};
    const TypeRessource* groupe = nullptr;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_GroupeSalle))
        groupe = FXiRessource->Donnees(FRequetesSalles->GroupeDeSallesDeLaSalle(ASalle));
    QString texte;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Code))
        texte = groupe ? u'<' + groupe->Code + u'>' + salle->Code : salle->Code;
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Nom) && !salle->Nom.isEmpty()) {
        if (groupe)
            texte = (texte.isEmpty() ? QStringLiteral("<") : texte + QStringLiteral(" - <")) + groupe->Nom + u'>' +
                    salle->Nom;
        else
            AjouterAvecSeparateur(texte, salle->Nom, ASeparateur);
    }
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_LibelleLong) && !salle->LibelleLong.isEmpty())
        AjouterAvecSeparateur(texte, salle->LibelleLong, ASeparateur);
    if (AvecParametre(AParams, TypeParametreAffichage::PAI_Site) && FParametresSite->EstActive()) {
        const QString site = FXiSite->NomDeSite(salle->NumeroSite);
        if (!site.isEmpty())
            AjouterAvecSeparateur(texte, site, ASeparateur);
    }
    if (texte.isEmpty() && !AvecParametre(AParams, TypeParametreAffichage::PAI_SansValeurParDefaut))
        texte = salle->Nom;
    return texte;
}

QString TRequetesVisuSalle::LibelleListeSalles(const TCardinalDynArray& ASalles, const QString& ASeparateur,
                                               const TypeEnsembleChampsTri& ATri,
                                               const TypeParametresAffichage& AParams) const {
    TypeListeString libelles;
    for (uint32_t salle : TrierSalles(ASalles, ATri))
        libelles.Append(LibelleSalle(salle, AParams, ASeparateur));
    return libelles.JoindreAvecVirgules();
}

namespace {

TypeParamChampTri CritereDeTriSalles(const TypeEnsembleChampsTri& ATri) {
    for (int critere = int(TypeParamChampTri::CT_Identifiant); critere >= 0; --critere)
        if (ATri.Contient(TypeParamChampTri(critere)))
            return TypeParamChampTri(critere);
    return TypeParamChampTri::CT_Nom;
}

} // namespace

TCardinalDynArray TRequetesVisuSalle::TrierSalles(const TCardinalDynArray& ASalles, const TypeEnsembleChampsTri& ATri) const {
    TypeArrayArticlesPourTri articles;
    for (uint32_t salle : ASalles) {
        TypeArticlePourTri article;
        FRequetesVisuRessources->ArticlePourTriRessource(salle, article);
        article.Numero = salle;
        articles.append(article);
    }
    TrierArticlesPourTri(articles, TComparerArticlePourTri(CritereDeTriSalles(ATri)));
    TCardinalDynArray tries;
    for (const TypeArticlePourTri& article : articles)
        tries.append(article.Numero);
    return tries;
}

TypeArrayArticlesPourTri TRequetesVisuSalle::ArticlesPourTriSalles(const TCardinalDynArray& ASalles,
                                                                   const TypeEnsembleChampsTri& ATri) const {
    TypeArrayArticlesPourTri articles;
    for (uint32_t salle : ASalles)
        if (FXiRessource->Existe(salle)) {
            TypeArticlePourTri article;
            FRequetesVisuRessources->ArticlePourTriRessource(salle, article);
            articles.append(article);
        }
    TrierArticlesPourTri(articles, TComparerArticlePourTri(CritereDeTriSalles(ATri)));
    return articles;
}

QString TRequetesVisuSalle::LibelleEffectifSalle(uint32_t ASalle) const {
    const TypeRessource* salle = FXiRessource->Donnees(ASalle);
    return salle && salle->EffectifSaisi != 0 ? QString::number(salle->EffectifSaisi) : QString();
}

QString TRequetesVisuSalle::LibelleCoutHoraireSalle(uint32_t ASalle) const {
    if (FRequetesSalles->SansCoutHoraire(ASalle))
        return {};
    return FormaterMontantAvecDevise(FParametresConfiguration->GetDeviseCoutHoraire(), 3, false,
                                     FRequetesSalles->CoutHoraireDeLaSalle(ASalle));
}

QString TRequetesVisuSalle::LoginSalle(uint32_t ASalle) const {
    const TypeAuthentifiant* authentifiant =
        FXiAuthentifiant->Donnees(FXiAuthentifiant->AuthentifiantNetDeIndividu(ASalle, TypeGenreConnexion::GConnex_Salle));
    return authentifiant ? authentifiant->Login.GetLoginEnClair() : QString();
}

QString TRequetesVisuSalle::LibellePeriodeQRXDeporteSalle(uint32_t ASalle) const {
    const TypeRessource* salle = FXiRessource->Donnees(ASalle);
    if (!salle)
        return {};
    return salle->PeriodeQRXDeporte == TypePeriodeQRXDeporte::pesd_Jour
               ? RequetesVisu_Salle_RS_PeriodeQRXDeporteJour.Texte()
               : RequetesVisu_Salle_RS_PeriodeQRXDeporteSemaine.Texte();
}

// ---- Sites and travel delays

QString TRequetesVisuSites::LibelleDelaiTrajet(int32_t ADelai) const {
    if (ADelai >= 0) {
        const int64_t demiPlaces = int64_t(ADelai) * 2 * FParametresTemps->PlacesParHeure() / 60;
        return demiPlaces == 0 ? RequetesVisu_Sites_RS_DelaiAucun.Texte()
                               : FRequetesVisuParametresTemps->LibelleHeure(uint32_t(demiPlaces), {});
    }
    switch (ADelai) {
    case -1:
        return RequetesVisu_Sites_RS_PasAvantDemain.Texte();
    case -2:
        return RequetesVisu_Sites_RS_PasAvantApresDemain.Texte();
    case cDelaiSemaineSuivante:
        return RequetesVisu_Sites_RS_PasAvantSemaineProchaine.Texte();
    case cDelaiQuinzaineSuivante:
        return RequetesVisu_Sites_RS_PasAvantQuinzaineProchaine.Texte();
    case cDelaiMoisSuivant:
        return RequetesVisu_Sites_RS_PasAvantMoisProchain.Texte();
    default:
        // -2147483648 has no opposite in 32 bits.
        return Format(RequetesVisu_Sites_RS_PasAvantNJours.Texte(), {int64_t(-int64_t(ADelai))});
    }
}

QString TRequetesVisuSites::LibelleDelaiDuTrajet(uint32_t ATrajet) const {
    return LibelleDelaiTrajet(FRequetesSites->DureeTrajetDuTrajet(ATrajet));
}

QString TRequetesVisuSites::LibelleListeSites(const TCardinalDynArray& ASites) const {
    TCardinalDynArray tries;
    FXiSite->IndexNom()->TrierNumeros(ASites, tries, false);
    TypeListeString noms;
    for (uint32_t site : tries)
        noms.Append(FXiSite->NomDeSite(site));
    return noms.JoindreAvecVirgules();
}

TypeArrayOfNomEtCouleur TRequetesVisuSites::NomsEtCouleursSites(const TCardinalDynArray& ASites) const {
    TCardinalDynArray tries;
    FXiSite->IndexNom()->TrierNumeros(ASites, tries, false);
    TypeArrayOfNomEtCouleur resultat;
    for (uint32_t numero : tries) {
        const TypeSite* site = FXiSite->Donnees(numero);
        resultat.append(site ? TypeNomEtCouleur{site->Nom, TColor(site->Couleur)} : TypeNomEtCouleur{});
    }
    return resultat;
}

TypeArrayOfNomEtCouleur TRequetesVisuSites::NomsEtCouleursSitesDuCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                                                       bool& ASitesDesSalles, bool& AChevauchement) const {
    ASitesDesSalles = false;
    AChevauchement = false;
    uint32_t siteDuCours = 0;
    const TCardinalDynArray sites =
        FRequetesSites->ListeSitesDuCours(ACours, ADomaine, ASitesDesSalles, AChevauchement, siteDuCours);
    TypeArrayOfNomEtCouleur resultat;
    if (AChevauchement) {
        resultat.append(TypeNomEtCouleur{});
        return resultat;
    }
    for (uint32_t numero : sites) {
        const TypeSite* site = numero != 0 ? FXiSite->Donnees(numero) : nullptr;
        resultat.append(site ? TypeNomEtCouleur{site->Nom, TColor(site->Couleur)} : TypeNomEtCouleur{});
    }
    return resultat;
}

void TRequetesVisuSites::DecomposerDelaiTrajet(int32_t ADelai, int32_t APlacesParHeure, int32_t& AGenre,
                                               int32_t& AIndex) {
    if (ADelai == 0) {
        AGenre = 0;
        AIndex = -1;
    } else if (ADelai > 0) {
        AGenre = 1;
        AIndex = int32_t(int64_t(ADelai) * APlacesParHeure / 60 - 1);
    } else if (ADelai >= cDelaiSemaineSuivante && ADelai <= cDelaiMoisSuivant) {
        AGenre = 3;
        AIndex = ADelai - cDelaiSemaineSuivante;
    } else {
        AGenre = 2;
        AIndex = int32_t(-int64_t(ADelai) - 1);
    }
}

void TRequetesVisuSites::DecomposerDelaiTrajet(int32_t ADelai, int32_t& AGenre, int32_t& AIndex) const {
    DecomposerDelaiTrajet(ADelai, FParametresTemps->PlacesParHeure(), AGenre, AIndex);
}

int32_t TRequetesVisuSites::DelaiTrajetEnSemaines(int32_t AIndex) {
    return AIndex >= 0 && AIndex <= 2 ? cDelaiSemaineSuivante + AIndex : -(AIndex + 1);
}

int32_t TRequetesVisuSites::DelaiTrajetEnPlaces(int32_t AIndex) const {
    const int32_t placesParHeure = FParametresTemps->PlacesParHeure();
    return placesParHeure > 0 ? (AIndex + 1) * 60 / placesParHeure : 0;
}

int32_t TRequetesVisuSites::NombrePlacesParJour() const { return FParametresTemps->GetPlacesParJour(); }

} // namespace zv
