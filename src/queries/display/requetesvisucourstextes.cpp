// The texts of courses, families and places of the grid.

#include "foundation/containers/liste.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "foundation/time/jours.h"
#include "model/courses/cours.h"
#include "model/curricula/cursus.h"
#include "model/families/familles.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametrestemps.h"
#include "model/users/copiesutilisateurs.h"
#include "queries/display/requetesvisucours.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/time/methodesdomainezv.h"

#include <map>
#include <set>

namespace zv {

ZV_CHAINE_RESSOURCE(RequetesVisu_Cours_RS_ProfesseurInconnu, u"Enseignant inconnu");
ZV_CHAINE_RESSOURCE(RequetesVisu_Cours_RS_HorsModule, u"Hors module");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_De, u"de");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_SupConsta1, u"à");

QString LibelleMomentEnregistre(TDateTime AMoment, bool AToujoursAvecDate) {
    // Before this day (1 January 1995) no date was recorded.
    constexpr double cPremiereDateEnregistree = 34700.0;
    if (AMoment.Valeur < cPremiereDateEnregistree)
        return {};
    const bool aujourdhui = int64_t(AMoment.Valeur) == int64_t(Date().Valeur);
    return FormatDateTime(AToujoursAvecDate || !aujourdhui ? QStringLiteral("c") : QStringLiteral("tt"), AMoment,
                          FormatSettings());
}

// ---- Courses

bool TRequetesVisuCours::EstNonPlace(const TypeCours& ACours) const {
    return ACours.Place == FParametresTemps->GetNombrePlaces();
}

QString TRequetesVisuCours::LibelleModifiant(const TypeModifiant& AModifiant, const TypeParametresAffichage& AParams) const {
    if (AModifiant.Genre == TypeGenreModifiant::dmUtilisateur)
        return FXiCopieUtilisateur->CiviliteNomPrenom(AModifiant.Numero);
    const QString libelle = FRequetesVisuProfesseur->LibelleProfesseur(AModifiant.Numero, AParams, QStringLiteral(" - "));
    return libelle.isEmpty() ? RequetesVisu_Cours_RS_ProfesseurInconnu.Texte() : libelle;
}

QString TRequetesVisuCours::LibelleDureeCours(uint32_t ACours) const {
    return FRequetesVisuParametresTemps->LibelleHeure(uint32_t(2 * FXiCours->ArticleExistant(ACours).Duree), {});
}

QString TRequetesVisuCours::LibelleDernierModifiantCours(uint32_t ACours, const TypeParametresAffichage& AParams) const {
    return LibelleModifiant(FXiCours->ArticleExistant(ACours).DernierModifiant, AParams);
}

QString TRequetesVisuCours::LibelleCreateurCours(uint32_t ACours, const TypeParametresAffichage& AParams) const {
    return LibelleModifiant(FXiCours->ArticleExistant(ACours).Createur, AParams);
}

QString TRequetesVisuCours::LibelleEffectifCours(uint32_t ACours) const {
    const uint32_t effectif = FXiCours->ArticleExistant(ACours).EffectifCours;
    return effectif == 0 ? QString() : QString::number(effectif);
}

QString TRequetesVisuCours::LibelleDatesCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                              const QString& AFormatDate) const {
    const TypeCours& cours = FXiCours->ArticleExistant(ACours);
    if (EstNonPlace(cours)) {
        const TypeDomaine domaine = cours.DomaineCours.EstVide() ? cours.DomainePotentiel : cours.DomaineCours;
        const TJoursOuvres& jours = FParametresTemps->JoursOuvres();
        return TMethodesDomaineZV::ToStrDatesZV(domaine * ADomaine, FParametresTemps->GetPremiereDate(),
                                                jours.RecupererLePremierJour(), jours.RecupererLeDernierJour(),
                                                AFormatDate);
    }
    const TypeJourZV jour = FRequetesParametresTemps->JourDePlace(cours.Place);
    return TMethodesDomaineZV::ToStrDatesZV(cours.DomaineCours * ADomaine, FParametresTemps->GetPremiereDate(), jour,
                                            jour, AFormatDate);
}

QString TRequetesVisuCours::LibelleDateModificationCours(uint32_t ACours) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    return cours ? LibelleMomentEnregistre(cours->DateModif, false) : QString();
}

QString TRequetesVisuCours::LibelleHorairesCours(uint32_t ACours, bool AAvecJour, bool AAvecDebut, bool AAvecFin,
                                                 bool ANomLong) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    if (!cours || cours->ParenteCours == TypeParenteCours::CoursPere || EstNonPlace(*cours))
        return {};
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    const int32_t placeDansJour = placesParJour > 0 ? cours->Place % placesParJour : 0;
    QString texte;
    if (AAvecJour)
        texte = TJourZV::JourToStr(FRequetesParametresTemps->JourDePlace(cours->Place), ANomLong, false, false);
    if (AAvecDebut) {
        if (!texte.isEmpty())
            texte += u' ' + (AAvecFin ? Chaines_ClientsServeurs_RS_De.Texte() : Chaines_ClientsServeurs_RS_SupConsta1.Texte()) +
                     u' ';
        else if (AAvecFin)
            texte = u' ' + Chaines_ClientsServeurs_RS_De.Texte() + u' ';
        texte += TRequetesVisuLibelleHeure::Horaire(*FParametresLibelleHeure, TypePositionPlage::H_Debut, placeDansJour);
    }
    if (AAvecFin) {
        if (!texte.isEmpty())
            texte += u' ' + Chaines_ClientsServeurs_RS_SupConsta1.Texte() + u' ';
        texte += TRequetesVisuLibelleHeure::Horaire(*FParametresLibelleHeure, TypePositionPlage::H_Fin,
                                                    placeDansJour + cours->Duree - 1);
    }
    return texte;
}

QString TRequetesVisuCours::LibelleTypologieCours(uint32_t ACours) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    return cours ? FRequetesVisuTypologieCours->NomTypologie(cours->NumeroTypologie, true) : QString();
}

QString TRequetesVisuCours::LibelleCursusCours(uint32_t ACours, const TypeParametresAffichage& AParamsCursus,
                                               const TypeParametresAffichage& AParamsModule,
                                               const TypeEnsembleChampsTri& ATriCursus,
                                               const TypeEnsembleChampsTri& ATriModule) const {
    std::map<uint32_t, std::set<uint32_t>> modulesParCursus;
    for (uint32_t numero : FXiRelationCoursCursus->RelationsCoursCursusDeCours(ACours))
        if (const TypeRelationCoursCursus* relation = FXiRelationCoursCursus->Donnees(numero))
            modulesParCursus[relation->NumeroCursus].insert(relation->NumeroModule);
    TCardinalDynArray cursus;
    for (const auto& paire : modulesParCursus)
        cursus.append(paire.first);
    const QString tiret = QStringLiteral(" - ");
    QString texte;
    bool premier = true;
    for (uint32_t numero : FRequetesVisuCursus->TrierCursus(cursus, ATriCursus)) {
        if (!premier)
            texte += tiret;
        premier = false;
        texte += FRequetesVisuCursus->LibelleCursus(numero, AParamsCursus, tiret) + QStringLiteral(" : ");
        const std::set<uint32_t>& modules = modulesParCursus[numero];
        TCardinalDynArray avecModule;
        for (uint32_t module : modules)
            if (module != 0)
                avecModule.append(module);
        const QString libelleModules = FRequetesVisuCursus->LibelleListeModules(avecModule, AParamsModule, ATriModule, tiret);
        texte += libelleModules;
        if (modules.contains(0))
            texte += (libelleModules.isEmpty() ? QString() : QStringLiteral(", ")) + RequetesVisu_Cours_RS_HorsModule.Texte();
    }
    return texte;
}

QString TRequetesVisuCours::LibelleMatiereDeCours(uint32_t ACours, const TypeParametresAffichage& AParams) const {
    const TypeCours* cours = FXiCours->Donnees(ACours);
    return cours ? FRequetesVisuMatiere->LibelleMatiere(cours->NumeroMatiere, AParams, QStringLiteral(" - ")) : QString();
}

// ---- Places of the grid

QString TRequetesVisuLibelleHeure::Horaire(const TParametresLibelleHeure& ALibelles, TypePositionPlage APosition,
                                           int32_t APlaceDansJour) {
    const int32_t place = uint8_t(APlaceDansJour);
    return place < cNombrePlacesLibelleHeure ? ALibelles.GetHoraire(APosition, place) : QString();
}

QString TRequetesVisuLibelleHeure::LibellePlace(int32_t APlace, int32_t ADuree) const {
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    if (placesParJour <= 0)
        return {};
    QString texte = TJourZV::JourToStr(FRequetesParametresTemps->JourDePlace(APlace), false, false, false) + u' ' +
                    Horaire(*FParametresLibelleHeure, TypePositionPlage::H_Debut, APlace % placesParJour);
    if (ADuree != 0)
        texte += u'-' + Horaire(*FParametresLibelleHeure, TypePositionPlage::H_Fin, (APlace + ADuree - 1) % placesParJour);
    return texte;
}

// ---- Families

QString TRequetesVisuFamille::NomFamille(uint32_t AFamille) const {
    const TypeFamille* famille = FXiFamille->Donnees(AFamille);
    return famille ? famille->Nom : QString();
}

QString TRequetesVisuFamille::NomSousFamille(uint32_t ASousFamille) const {
    const TypeSousFamille* sousFamille = FXiSousFamille->Donnees(ASousFamille);
    return sousFamille ? sousFamille->Nom : QString();
}

QString TRequetesVisuFamille::LibelleListeSousFamilles(const TCardinalDynArray& ASousFamilles) const {
    TCardinalDynArray tries;
    FXiSousFamille->IndexNom()->TrierNumeros(ASousFamilles, tries, false);
    TypeListeString noms;
    for (uint32_t sousFamille : tries)
        noms.Append(NomSousFamille(sousFamille));
    return noms.JoindreAvecVirgules();
}

} // namespace zv
