// The texts of cancelled courses and of student absences.

#include "foundation/containers/liste.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/text/utilitaireformatage.h"
#include "foundation/time/duree.h"
#include "foundation/time/jours.h"
#include "foundation/time/semaineetplace.h"
#include "model/absences/absences.h"
#include "model/absences/annulationscours.h"
#include "model/courses/cours.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametrestemps.h"
#include "queries/courses/requetesannulationcours.h"
#include "queries/courses/requetescours.h"
#include "queries/display/requetesvisucours.h"
#include "queries/people/requeteseleves.h"
#include "queries/time/methodesdomainezv.h"

namespace zv {

ZV_CHAINE_RESSOURCE(RequetesVisu_AnnulationCours_RS_HorsGrille, u"Horaire hors grille");
ZV_CHAINE_RESSOURCE(RequetesVisu_AbsenceEleve_RS_AucuneAbsence, u"Aucune absence");
ZV_CHAINE_RESSOURCE(RequetesVisu_AbsenceEleve_RS_SoitHeuresDeCours, u"soit %s de cours");

// ---- Cancelled courses

QString TRequetesVisuAnnulationCours::LibelleHoraireAnnulation(uint32_t AAnnulation, uint32_t ASemaine) const {
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    if (!annulation)
        return {};
    if (FRequetesAnnulationCours->EstDansLaGrille(annulation->Place)) {
        const TDateTime date = TJourZV::DateDuJourZVEtDeLaSemaineNumero(
            FParametresTemps->GetPremiereDate(), FRequetesParametresTemps->JourDePlace(annulation->Place), int(ASemaine));
        const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
        return FormatDateTime(QStringLiteral("ddd dd/mm "), date, FormatSettings()) +
               TRequetesVisuLibelleHeure::Horaire(*FParametresLibelleHeure, TypePositionPlage::H_Debut,
                                                  placesParJour > 0 ? annulation->Place % placesParJour : 0);
    }
    const TJoursOuvres& jours = FParametresTemps->JoursOuvres();
    return TMethodesDomaineZV::ToStrDatesZV(TypeDomaine{int(ASemaine)}, FParametresTemps->GetPremiereDate(),
                                            jours.RecupererLePremierJour(), jours.RecupererLeDernierJour(),
                                            QStringLiteral("duau dd mmm")) +
           QStringLiteral(" - ") + RequetesVisu_AnnulationCours_RS_HorsGrille.Texte();
}

QString TRequetesVisuAnnulationCours::LibelleDatesAnnulation(uint32_t AAnnulation, const TypeDomaine& ADomaine) const {
    const TypeAnnulationCours& annulation = FXiAnnulationCours->ArticleExistant(AAnnulation);
    TypeJourZV premier = FParametresTemps->JoursOuvres().RecupererLePremierJour();
    TypeJourZV dernier = FParametresTemps->JoursOuvres().RecupererLeDernierJour();
    if (FRequetesAnnulationCours->EstDansLaGrille(annulation.Place))
        premier = dernier = FRequetesParametresTemps->JourDePlace(annulation.Place);
    return TMethodesDomaineZV::ToStrDatesZV(annulation.DomaineAnnulation * ADomaine, FParametresTemps->GetPremiereDate(),
                                            premier, dernier, QStringLiteral("au dd mmm"));
}

QString TRequetesVisuAnnulationCours::LibelleDureeAnnulation(uint32_t AAnnulation) const {
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    return annulation ? FRequetesVisuParametresTemps->LibelleHeure(uint32_t(2 * annulation->Duree), {}) : QString();
}

QString TRequetesVisuAnnulationCours::LibelleTypologieAnnulation(uint32_t AAnnulation) const {
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    return annulation ? FRequetesVisuTypologieCours->NomTypologie(annulation->NumeroTypologie, true) : QString();
}

QString TRequetesVisuAnnulationCours::LibelleDateAnnulation(uint32_t AAnnulation, bool AToujoursAvecDate) const {
    const TypeAnnulationCours* annulation = FXiAnnulationCours->Donnees(AAnnulation);
    return annulation ? LibelleMomentEnregistre(annulation->DateAnnulation, AToujoursAvecDate) : QString();
}

namespace {

const TypeMotifAnnulation* MotifDeAnnulation(const TXiAnnulationCours& AAnnulations, const TXiMotifAnnulation& AMotifs,
                                             uint32_t AAnnulation) {
    const TypeAnnulationCours* annulation = AAnnulations.Donnees(AAnnulation);
    return annulation ? AMotifs.Donnees(annulation->NumeroMotifAnnulation) : nullptr;
}

} // namespace

QString TRequetesVisuAnnulationCours::LibelleMotifAnnulation(uint32_t AAnnulation) const {
    const TypeMotifAnnulation* motif = MotifDeAnnulation(*FXiAnnulationCours, *FXiMotifAnnulation, AAnnulation);
    return motif ? motif->Libelle : QString();
}

QString TRequetesVisuAnnulationCours::LibelleMotifAnnulationProf(uint32_t AAnnulation, bool ACode) const {
    const TypeMotifAnnulation* motif = MotifDeAnnulation(*FXiAnnulationCours, *FXiMotifAnnulation, AAnnulation);
    return motif ? (ACode ? motif->CodeProf : motif->LibelleProf) : QString();
}

QString TRequetesVisuAnnulationCours::LibelleMotifAnnulationPublic(uint32_t AAnnulation, bool ACode) const {
    const TypeMotifAnnulation* motif = MotifDeAnnulation(*FXiAnnulationCours, *FXiMotifAnnulation, AAnnulation);
    return motif ? (ACode ? motif->CodePublic : motif->LibellePublic) : QString();
}

QString TRequetesVisuAnnulationCours::LibelleMotifAnnulationSalle(uint32_t AAnnulation, bool ACode) const {
    const TypeMotifAnnulation* motif = MotifDeAnnulation(*FXiAnnulationCours, *FXiMotifAnnulation, AAnnulation);
    return motif ? (ACode ? motif->CodeSalle : motif->LibelleSalle) : QString();
}

QString TRequetesVisuAnnulationCours::LibelleMotifAnnulationSelonGenre(uint32_t AAnnulation, TypeGenreRessourceEx AGenre,
                                                                       bool ACode) const {
    switch (AGenre) {
    case TypeGenreRessourceEx::ProfesseurEx:
        return LibelleMotifAnnulationProf(AAnnulation, ACode);
    case TypeGenreRessourceEx::SalleEx:
    case TypeGenreRessourceEx::MatiereEx:
        return LibelleMotifAnnulationSalle(AAnnulation, ACode);
    default:
        return LibelleMotifAnnulationPublic(AAnnulation, ACode);
    }
}

// ---- Student absences

QString TRequetesVisuAbsenceEleve::LibelleAbsences(const TCardinalDynArray& AAbsences, uint8_t AFiltre) const {
    TCardinalDynArray tries;
    FXiAbsenceEleve->IndexDebut()->TrierNumeros(AAbsences, tries, false);
    QString texte;
    for (uint32_t numero : tries) {
        const TypeAbsenceEleve* absence = FXiAbsenceEleve->Donnees(numero);
        if (!absence || (AFiltre == 1 && !absence->Reglee) || (AFiltre == 2 && absence->Reglee))
            continue;
        QString duree = LibelleDureeAbsence(numero);
        if (!duree.isEmpty())
            duree = QStringLiteral(", ") + duree + u'.';
        if (!texte.isEmpty())
            texte += QStringLiteral("\r\n");
        texte += QStringLiteral(" - ") + FRequetesSeance->IntervalleDeLAbsence(numero).ToString(true, true, false) + duree;
    }
    texte = Trim(texte);
    return texte.isEmpty() ? RequetesVisu_AbsenceEleve_RS_AucuneAbsence.Texte() : texte;
}

QString TRequetesVisuAbsenceEleve::LibelleDureeAbsence(uint32_t AAbsence) const {
    TypeDomaine annee;
    annee.AjouterIntervalle(1, 52);
    const int32_t minutes = FRequetesSeance->DureesDeLAbsence(AAbsence, annee).Minutes;
    if (minutes / 60 == 0 && minutes % 60 == 0)
        return {};
    return Format(RequetesVisu_AbsenceEleve_RS_SoitHeuresDeCours.Texte(),
                  {HeuresMinutesEnChaineAvecRemplissage(minutes / 60, minutes % 60, u' ', false)});
}

QString TRequetesVisuAbsenceEleve::MatieresDeLAbsence(uint32_t AAbsence) const {
    const TypeAbsenceEleve* absence = FXiAbsenceEleve->Donnees(AAbsence);
    if (!absence)
        return {};
    TCardinalDynArray matieres;
    for (uint32_t semaine = absence->SemaineDebut; semaine <= absence->SemaineFin && semaine <= 52; ++semaine) {
        if (semaine < 1)
            continue;
        const TypeDomaine domaine{int(semaine)};
        const int32_t debut = semaine == absence->SemaineDebut ? absence->PlaceDebut : 0;
        const int32_t fin = semaine == absence->SemaineFin ? absence->PlaceFin : FParametresTemps->GetNombrePlaces();
        for (uint32_t numero : FRequetesElevesCours->CoursDeEleveSurDomaine(absence->NumeroEleve, domaine, false)) {
            const TypeCours* cours = FXiCours->Donnees(numero);
            if (!cours || !cours->DomaineCours.Contient(semaine))
                continue;
            if (debut < cours->Place + cours->Duree && fin >= cours->Place)
                matieres.append(cours->NumeroMatiere);
        }
    }
    return matieres.isEmpty() ? QString() : FRequetesVisuMatiere->LibelleListeMatieresParNom(matieres);
}

} // namespace zv
