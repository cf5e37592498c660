#include "queries/administration/requetesadministre.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/containers/ensemble.h"
#include "foundation/crypto/loginchiffre.h"
#include "model/documents/fichierexterne.h"
#include "model/internships/stages.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/messages/modelesmessages.h"
#include "foundation/errors/erreur.h"
#include "foundation/text/chaineressource.h"
#include "model/bookings/demandesreservation.h"
#include "model/calendars/calendriers.h"
#include "model/courses/cours.h"
#include "model/courses/modelescours.h"
#include "model/courses/netmodelescours.h"
#include "model/curricula/cursus.h"
#include "model/families/familles.h"
#include "model/people/eleves.h"
#include "model/subjects/matieres.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"

namespace zv {

TRequetesAdministre::TRequetesAdministre(TXiMatiere* AXiMatiere, TXiModule* AXiModule, TXiModeleCours* AXiModeleCours,
                                         TXiFamille* AXiFamille, TXiCursus* AXiCursus, TXiCalendrier* AXiCalendrier,
                                         TXiCopieUtilisateur* AXiCopieUtilisateur,
                                         TXiRelationDemandeReservationDestinataire* AXiRelationDemandeReservationDestinataire,
                                         TXiDemandeReservation* AXiDemandeReservation, TXiCours* AXiCours,
                                         TXiEleve* AXiEleve, TXiRessource* AXiRessource)
    : FXiMatiere(AXiMatiere), FXiModule(AXiModule), FXiModeleCours(AXiModeleCours), FXiFamille(AXiFamille),
      FXiCursus(AXiCursus), FXiCalendrier(AXiCalendrier), FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiRelationDemandeReservationDestinataire(AXiRelationDemandeReservationDestinataire),
      FXiDemandeReservation(AXiDemandeReservation), FXiCours(AXiCours), FXiEleve(AXiEleve),
      FXiRessource(AXiRessource) {}

TRequetesAdministreUtilisateur::TRequetesAdministreUtilisateur(TXiCopieUtilisateur* AXiCopieUtilisateur,
                                                               TXiCopieGroupeUtilisateur* AXiCopieGroupeUtilisateur)
    : FXiCopieUtilisateur(AXiCopieUtilisateur), FXiCopieGroupeUtilisateur(AXiCopieGroupeUtilisateur) {}

TRequetesMessage::TRequetesMessage(TXiFichierExterne* AXiFichierExterne, TXiSMSType* AXiSMSType,
                                   TXiLettreEnvoyee* AXiLettreEnvoyee, TXiLettreType* AXiLettreType)
    : FXiFichierExterne(AXiFichierExterne), FXiSMSType(AXiSMSType), FXiLettreEnvoyee(AXiLettreEnvoyee),
      FXiLettreType(AXiLettreType) {}

TRequetesPublicationSurInternet::TRequetesPublicationSurInternet(TXiPublicationSurInternet* AXiPublicationSurInternet,
                                                                 TParametresConfiguration* AParametresConfiguration,
                                                                 TParametresSite* AParametresSite)
    : FXiPublicationSurInternet(AXiPublicationSurInternet), FParametresConfiguration(AParametresConfiguration),
      FParametresSite(AParametresSite) {}

TRequetesPanneauLumineux::TRequetesPanneauLumineux(TXiAuthentifiant* AXiAuthentifiant,
                                                   TRequetesAnnulationCours* ARequetesAnnulationCours,
                                                   TRequetesClasses* ARequetesClasses, TXiRessource* AXiRessource,
                                                   TXiInfoAfficheePanneauLumineux* AXiInfoAfficheePanneauLumineux,
                                                   TXiAnnulationCours* AXiAnnulationCours,
                                                   TXiRelationCours* AXiRelationCours, TXiCours* AXiCours,
                                                   TXiRelationPanneauLumineuxRessource* AXiRelationPanneauLumineuxRessource)
    : FXiAuthentifiant(AXiAuthentifiant), FRequetesAnnulationCours(ARequetesAnnulationCours),
      FRequetesClasses(ARequetesClasses), FXiRessource(AXiRessource),
      FXiInfoAfficheePanneauLumineux(AXiInfoAfficheePanneauLumineux), FXiAnnulationCours(AXiAnnulationCours),
      FXiRelationCours(AXiRelationCours), FXiCours(AXiCours),
      FXiRelationPanneauLumineuxRessource(AXiRelationPanneauLumineuxRessource) {}

TRequetesStage::TRequetesStage(TParametresTemps* AParametresTemps, TXiMaitreDeStage* AXiMaitreDeStage,
                               TXiEntreprise* AXiEntreprise, TXiDatesDeStage* AXiDatesDeStage, TXiStage* AXiStage)
    : FParametresTemps(AParametresTemps), FXiMaitreDeStage(AXiMaitreDeStage), FXiEntreprise(AXiEntreprise),
      FXiDatesDeStage(AXiDatesDeStage), FXiStage(AXiStage) {}

QString TRequetesMessage::CheminFichierExterne(uint32_t AFichier) const {
    const TypeFichierExterne* fichier = FXiFichierExterne->Donnees(AFichier);
    if (!fichier || FXiFichierExterne->RepertoireDuGenre(fichier->Genre).isEmpty())
        return {};
    const QString chemin = FXiFichierExterne->CheminCompletDeFichier(AFichier, false);
    if (chemin.isEmpty())
        throw Exception(Format(QStringLiteral("Chemin de fichier externe refusé : %s"), {fichier->CheminRelatif}));
    return chemin;
}

QString TRequetesMessage::LibelleLettreType(uint32_t ALettre, const QString& ADefaut) const {
    const TypeLettreTypeCP* lettre = FXiLettreType->Donnees(ALettre);
    return lettre ? lettre->Libelle : ADefaut;
}

QString TRequetesMessage::LibelleLettreTypeOuSupprime(uint32_t ALettre, bool AMarquerSupprime) const {
    return LibelleLettreType(ALettre, AMarquerSupprime ? QStringLiteral("Supprimé") : QString());
}

QString TRequetesMessage::CheminFichierLettreType(uint32_t ALettre) const {
    const TypeLettreTypeCP* lettre = FXiLettreType->Donnees(ALettre);
    return lettre ? CheminFichierExterne(lettre->NumeroFichierExterne) : QString();
}

QString TRequetesMessage::LibelleSMSType(uint32_t ASMS) const {
    const TypeSMSTypeCP* sms = FXiSMSType->Donnees(ASMS);
    return sms ? sms->Libelle : QString();
}

uint32_t TRequetesPanneauLumineux::AuthentifiantNetDuPanneau(uint32_t APanneau) const {
    return FXiAuthentifiant->AuthentifiantDeIndividu(APanneau, TypeGenreAuthentifiant::GAut_Net,
                                                     TypeGenreConnexion::GConnex_PanneauLumineux);
}

uint32_t TRequetesPanneauLumineux::PanneauDeLoginNet(const QString& ALogin) const {
    TypeLoginChiffre login;
    login.SetLoginEnClair(ALogin);
    const TypeAuthentifiant* authentifiant = FXiAuthentifiant->Donnees(FXiAuthentifiant->AuthentifiantDeLogin(
        login, TypeGenreAuthentifiant::GAut_Net, TypeGenreConnexion::GConnex_PanneauLumineux));
    return authentifiant ? authentifiant->NumeroIndividu : 0;
}

int32_t TRequetesPanneauLumineux::VisibiliteInfoPanneaux(const TCardinalDynArray& APanneaux,
                                                         TypeGenreAffichePanneau AGenre) const {
    bool visible = false;
    bool cache = false;
    for (uint32_t panneau : APanneaux) {
        if (FXiInfoAfficheePanneauLumineux->ArticleExistant(FXiInfoAfficheePanneauLumineux->InfoDe(panneau, AGenre)).Visible)
            visible = true;
        else
            cache = true;
        if (visible && cache)
            return 1;
    }
    return visible ? 2 : 0;
}

std::map<uint32_t, int32_t> TRequetesPanneauLumineux::NombrePanneauxParRessource(
    const TCardinalDynArray& APanneaux, const TypeGenresRessource& AGenres) const {
    std::map<uint32_t, int32_t> nombres;
    for (uint32_t panneau : APanneaux)
        for (uint32_t numero : FXiRelationPanneauLumineuxRessource->RelationsDePanneau(panneau)) {
            const TypeRelationPanneauLumineuxRessource* relation =
                FXiRelationPanneauLumineuxRessource->Donnees(numero);
            const TypeRessource* ressource = relation ? FXiRessource->Donnees(relation->NumeroRessource) : nullptr;
            if (ressource && AGenres.Contient(ressource->Genre))
                ++nombres[relation->NumeroRessource];
        }
    return nombres;
}

TIntervalDatetimeDynArray TRequetesStage::PeriodesDuStage(uint32_t AStage) const {
    TIntervalDatetimeDynArray periodes;
    for (uint32_t numero : FXiDatesDeStage->DatesDeStage(AStage))
        if (const TypeDatesDeStage* dates = FXiDatesDeStage->Donnees(numero))
            periodes.append(CreerIntervalle(dates->DateDebut, dates->DateFin));
    return periodes;
}

namespace requetesadministre {

template <class Champ>
TCardinalDynArray StagesDont(const TXiStage& AStages, Champ AChamp, uint32_t AValeur) {
    TCardinalDynArray tous;
    AStages.ListeNumeros(tous);
    TypeEnsembleCardinal stages;
    for (uint32_t numero : tous)
        if (const TypeStage* stage = AStages.Donnees(numero); stage && stage->*AChamp == AValeur)
            stages.Add(numero);
    return stages.Items();
}

QString JoindrePeriodes(const TIntervalDatetimeDynArray& APeriodes, bool AAvecAnnee) {
    QStringList textes;
    for (const TypeIntervalDateTime& periode : APeriodes)
        textes.append(IntervalleEnChaine(periode, AAvecAnnee));
    return textes.join(QStringLiteral("; "));
}

} // namespace requetesadministre

TCardinalDynArray TRequetesStage::StagesDeLEntreprise(uint32_t AEntreprise) const {
    return requetesadministre::StagesDont(*FXiStage, &TypeStage::NumeroEntreprise, AEntreprise);
}

TCardinalDynArray TRequetesStage::StagesDuMaitreDeStage(uint32_t AMaitreDeStage) const {
    return requetesadministre::StagesDont(*FXiStage, &TypeStage::NumeroMaitreDeStage, AMaitreDeStage);
}

bool TRequetesStage::EntrepriseUtilisee(uint32_t AEntreprise) const {
    if (!StagesDeLEntreprise(AEntreprise).isEmpty())
        return true;
    TCardinalDynArray maitres;
    FXiMaitreDeStage->ListeNumeros(maitres);
    for (uint32_t numero : maitres)
        if (const TypeMaitreDeStage* maitre = FXiMaitreDeStage->Donnees(numero);
            maitre && maitre->NumeroEntreprise == AEntreprise)
            return true;
    return false;
}

bool TRequetesStage::MaitreDeStageUtilise(uint32_t AMaitreDeStage) const {
    return !StagesDuMaitreDeStage(AMaitreDeStage).isEmpty();
}

uint32_t TRequetesStage::EntrepriseDuStage(uint32_t AStage) const {
    const TypeStage* stage = FXiStage->Donnees(AStage);
    return stage ? stage->NumeroEntreprise : 0;
}

uint32_t TRequetesStage::MaitreDeStageDuStage(uint32_t AStage) const {
    const TypeStage* stage = FXiStage->Donnees(AStage);
    return stage ? stage->NumeroMaitreDeStage : 0;
}

uint32_t TRequetesStage::EtudiantDuStage(uint32_t AStage) const {
    const TypeStage* stage = FXiStage->Donnees(AStage);
    return stage ? stage->NumeroEtudiant : 0;
}

TCardinalDynArray TRequetesStage::MaitresDeStageDesStages(const TCardinalDynArray& AStages) const {
    TypeEnsembleCardinal maitres;
    for (uint32_t numero : AStages)
        if (const TypeStage* stage = FXiStage->Donnees(numero))
            maitres.Add(stage->NumeroMaitreDeStage);
    return maitres.Items();
}

bool TRequetesStage::EtudiantEnStageSurDomaine(uint32_t AEtudiant, TypeJourZV AJour, const TypeDomaine& ADomaine) const {
    if (ADomaine.EstVide())
        return false;
    TIntervalDatetimeDynArray periodes;
    for (uint32_t stage : FXiStage->StagesDeEtudiant(AEtudiant))
        periodes.append(PeriodesDuStage(stage));
    const TDateTime premiereDate = FParametresTemps->GetPremiereDate();
    for (TypeIntervalleDomaineHebdomadaire semaine = 1; semaine <= 52; ++semaine) {
        if (!ADomaine.Contient(semaine))
            continue;
        const TDateTime date = TJourZV::DateDuJourZVEtDeLaSemaineNumero(premiereDate, AJour, semaine);
        if (!DateDansIntervalles(periodes, date))
            return false;
    }
    return true;
}

QString TRequetesStage::PeriodesDuStageEnTexte(uint32_t AStage, bool AAvecAnnee) const {
    return requetesadministre::JoindrePeriodes(PeriodesDuStage(AStage), AAvecAnnee);
}

QString TRequetesStage::PeriodeGlobaleDuStageEnTexte(uint32_t AStage, bool AAvecAnnee) const {
    const TIntervalDatetimeDynArray periodes = PeriodesDuStage(AStage);
    TDateTime debut;
    TDateTime fin;
    for (const TypeIntervalDateTime& periode : periodes) {
        if (periode.DateDebut > TDateTime() && (debut == TDateTime() || periode.DateDebut < debut))
            debut = periode.DateDebut;
        if (periode.DateFin > fin)
            fin = periode.DateFin;
    }
    if (debut > TDateTime() && fin > TDateTime())
        return IntervalleEnChaine(CreerIntervalle(debut, fin), AAvecAnnee);
    return requetesadministre::JoindrePeriodes(periodes, AAvecAnnee);
}

QString TRequetesStage::PremiereEtDernierePeriodesDuStageEnTexte(uint32_t AStage, bool AAvecAnnee) const {
    const TIntervalDatetimeDynArray periodes = PeriodesDuStage(AStage);
    qsizetype premiere = -1;
    qsizetype derniere = -1;
    for (qsizetype i = 0; i < periodes.size(); ++i) {
        if (premiere < 0 || periodes[i].DateDebut < periodes[premiere].DateDebut)
            premiere = i;
        if (derniere < 0 || periodes[i].DateFin > periodes[derniere].DateFin)
            derniere = i;
    }
    if (premiere >= 0 && periodes[premiere].DateDebut != periodes[derniere].DateDebut &&
        periodes[premiere].DateFin != periodes[derniere].DateFin)
        return IntervalleEnChaine(periodes[premiere], AAvecAnnee) + QStringLiteral("...") +
               IntervalleEnChaine(periodes[derniere], AAvecAnnee);
    return requetesadministre::JoindrePeriodes(periodes, AAvecAnnee);
}

} // namespace zv

// ---- User copies and administrés

namespace zv {

ZV_CHAINE_RESSOURCE(Requetes_AdministreUtilisateur_RS_GenreAdministreInvalide_D,
                    u"Valeur hors bornes TypeGenreAdministre (%d)");

bool TRequetesAdministre::UtilisateurEstProprietaire(uint32_t ACopie) const {
    return !FXiMatiere->MatieresDeProprietaire(ACopie).isEmpty() ||
           !FXiRessource->RessourcesDeProprietaire(ACopie).isEmpty() ||
           !FXiEleve->ElevesDeProprietaire(ACopie).isEmpty() || !FXiCours->CoursDeProprietaire(ACopie).isEmpty() ||
           !FXiCalendrier->CalendriersDeProprietaire(ACopie).isEmpty() ||
           !FXiCursus->CursusDeProprietaire(ACopie).isEmpty() ||
           !FXiFamille->FamillesDeProprietaire(ACopie).isEmpty() ||
           !FXiModeleCours->ModelesDeProprietaire(ACopie).isEmpty() ||
           !FXiModule->ModulesDeProprietaire(ACopie).isEmpty();
}

bool TRequetesAdministre::UtilisateurEstReferenceAilleurs(uint32_t ACopie) const {
    using G = TypeDemandeurDemandeReservation;
    return !FXiCours->CoursDeDernierModifiant(TypeGenreModifiant::dmUtilisateur, ACopie).isEmpty() ||
           !FXiDemandeReservation->DemandesTraiteesPar(ACopie, G::ddrUtilisateur).isEmpty() ||
           !FXiDemandeReservation->DemandesDeDemandeur(ACopie, G::ddrUtilisateur).isEmpty() ||
           !FXiRelationDemandeReservationDestinataire
                ->DestinatairesDeAdministre({TypeGenreAdministre::User, ACopie})
                .isEmpty() ||
           !FXiDemandeReservation->DemandesTransfereesPar(ACopie).isEmpty() ||
           !FXiCours->CoursDeCreateur(TypeGenreModifiant::dmUtilisateur, ACopie).isEmpty();
}

bool TRequetesAdministre::GroupeEstDestinataire(uint32_t ACopieGroupe) const {
    return !FXiRelationDemandeReservationDestinataire->DestinatairesDeAdministre({TypeGenreAdministre::Grp, ACopieGroupe})
                .isEmpty();
}

bool TRequetesAdministre::GroupeSupprimable(uint32_t ACopieGroupe) const {
    return FXiCopieUtilisateur->CopiesDeGroupe(ACopieGroupe).isEmpty() && !GroupeEstDestinataire(ACopieGroupe);
}

bool TRequetesAdministre::AdministreSupprimable(const TypeAdministre& AAdministre) const {
    return AAdministre.Genre == TypeGenreAdministre::User ? UtilisateurSupprimable(AAdministre.NumeroAdministre)
                                                          : GroupeSupprimable(AAdministre.NumeroAdministre);
}

namespace {

Ref<IResultat> ErreurGenreAdministre(TypeGenreAdministre AGenre) {
    return Creer<TErreur>(
        Format(Requetes_AdministreUtilisateur_RS_GenreAdministreInvalide_D.Texte(), {int32_t(AGenre)}));
}

} // namespace

bool TRequetesAdministreUtilisateur::CopieEstSuperviseur(uint32_t ACopie) const {
    const TypeCopieUtilisateur& copie = FXiCopieUtilisateur->ArticleExistant(ACopie);
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    return utilisateurs && utilisateurs->Existe(copie.NoOriginal) && copie.NoOriginal == utilisateurs->NumeroSuperviseur;
}

uint32_t TRequetesAdministreUtilisateur::GroupeDeLUtilisateur(uint32_t AUtilisateur) const {
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    const TXiAffectationUtilisateur* affectations = TableAffectationsUtilisateursCourante();
    if (!utilisateurs || !affectations || AUtilisateur == utilisateurs->NumeroSuperviseur)
        return 0;
    return ChampDeNumero(*affectations,
                         affectations->AffectationDeUtilisateurSurServeur(NumeroServeurDonneesCourant(), AUtilisateur),
                         &TypeAffectationUtilisateur::NumeroGroupeUtilisateurs);
}

Ref<IResultat> TRequetesAdministreUtilisateur::VersAdministreStocke(const TypeAdministre& AAdministre,
                                                                    TypeNetAdministre& ANet) const {
    ANet = TypeNetAdministre{};
    try {
        switch (AAdministre.Genre) {
        case TypeGenreAdministre::Grp:
            ANet.IdentAdministre = FXiCopieGroupeUtilisateur->IdentDepuisNumero(AAdministre.NumeroAdministre);
            break;
        case TypeGenreAdministre::User:
            ANet.IdentAdministre = FXiCopieUtilisateur->IdentDepuisNumero(AAdministre.NumeroAdministre);
            break;
        default:
            return ErreurGenreAdministre(AAdministre.Genre);
        }
        ANet.Genre = AAdministre.Genre;
        if (ANet.IdentAdministre == 0)
            return Creer<TErreur>(QStringLiteral("Numero d'administré invalide !"));
    } catch (const Exception&) {
        return ErreurGenreAdministre(AAdministre.Genre);
    }
    return {};
}

Ref<IResultat> TRequetesAdministreUtilisateur::DepuisAdministreStocke(const TypeNetAdministre& ANet,
                                                                      TypeAdministre& AAdministre) const {
    AAdministre = TypeAdministre{};
    try {
        switch (ANet.Genre) {
        case TypeGenreAdministre::Grp:
            AAdministre.NumeroAdministre = FXiCopieGroupeUtilisateur->NumeroDepuisIdent(ANet.IdentAdministre);
            break;
        case TypeGenreAdministre::User:
            AAdministre.NumeroAdministre = FXiCopieUtilisateur->NumeroDepuisIdent(ANet.IdentAdministre);
            break;
        default:
            return ErreurGenreAdministre(ANet.Genre);
        }
        AAdministre.Genre = ANet.Genre;
    } catch (const Exception&) {
        return ErreurGenreAdministre(ANet.Genre);
    }
    return {};
}

QString TRequetesAdministreUtilisateur::NomAdministre(const TypeAdministre& AAdministre) const {
    return AAdministre.Genre == TypeGenreAdministre::User
               ? FXiCopieUtilisateur->ArticleExistant(AAdministre.NumeroAdministre).Nom
               : FXiCopieGroupeUtilisateur->ArticleExistant(AAdministre.NumeroAdministre).Nom;
}

bool TRequetesAdministreUtilisateur::OriginalExiste(const TypeAdministre& AAdministre) const {
    return AAdministre.Genre == TypeGenreAdministre::User ? UtilisateurOriginalExiste(AAdministre.NumeroAdministre)
                                                          : GroupeUtilisateursOriginalExiste(AAdministre.NumeroAdministre);
}

bool TRequetesAdministreUtilisateur::UtilisateurOriginalExiste(uint32_t ACopie) const {
    const TypeCopieUtilisateur& copie = FXiCopieUtilisateur->ArticleExistant(ACopie);
    const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
    return utilisateurs && utilisateurs->Existe(copie.NoOriginal);
}

bool TRequetesAdministreUtilisateur::GroupeUtilisateursOriginalExiste(uint32_t ACopieGroupe) const {
    const TypeCopieGroupeUtilisateur* copie = FXiCopieGroupeUtilisateur->Donnees(ACopieGroupe);
    const TXiGroupeUtilisateurs* groupes = TableGroupesUtilisateursCourante();
    return copie && groupes && groupes->Existe(copie->NoOriginal);
}

} // namespace zv
