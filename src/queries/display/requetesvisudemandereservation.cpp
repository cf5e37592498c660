// The texts of booking requests.

#include "foundation/containers/liste.h"
#include "foundation/text/chaineressource.h"
#include "foundation/time/jours.h"
#include "model/bookings/demandesreservation.h"
#include "model/calendars/calendriers.h"
#include "model/families/familles.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametrestemps.h"
#include "model/resources/ressources.h"
#include "model/tables/memo.h"
#include "model/users/copiesutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/administration/requetesfamille.h"
#include "queries/courses/requetesdemandereservation.h"
#include "queries/display/requetesvisucours.h"
#include "queries/display/requetesvisuressources.h"
#include "queries/resources/genresrequetes.h"
#include "queries/time/methodesdomainezv.h"

namespace zv {

ZV_CHAINE_RESSOURCE(RequetesVisu_DemandeReservation_RS_HorsGrille, u"Horaire hors grille");
ZV_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_Non_place3, u"Non placé");
ZV_DECLARER_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_De);
ZV_DECLARER_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_SupConsta1);

// ---- People of a request

QString TRequetesVisuDemandeReservation::LibelleIntervenant(TypeDemandeurDemandeReservation AGenre, uint32_t ANumero,
                                                            const TypeParametresAffichage& AParams) const {
    if (AGenre == TypeDemandeurDemandeReservation::ddrProfesseur)
        return FRequetesVisuProfesseur->LibelleProfesseur(ANumero, AParams, QStringLiteral(" - "));
    return FXiCopieUtilisateur->CiviliteNomPrenom(ANumero);
}

QString TRequetesVisuDemandeReservation::LibelleDemandeur(const TypeDemandeReservation& ADemande,
                                                          const TypeParametresAffichage& AParams) const {
    return LibelleIntervenant(ADemande.GenreDemandeur, ADemande.NumeroDemandeur, AParams);
}

QString TRequetesVisuDemandeReservation::LibelleTraiteePar(const TypeDemandeReservation& ADemande,
                                                           const TypeParametresAffichage& AParams) const {
    return LibelleIntervenant(ADemande.GenreTraiterPar, ADemande.TraiteePar, AParams);
}

QString TRequetesVisuDemandeReservation::LibelleTraiteeParDeNumero(uint32_t ADemande,
                                                                   const TypeParametresAffichage& AParams) const {
    return LibelleTraiteePar(FXiDemandeReservation->ArticleExistant(ADemande), AParams);
}

QString TRequetesVisuDemandeReservation::NomTransfererPar(const TypeDemandeReservation& ADemande) const {
    const TypeCopieUtilisateur* copie =
        ADemande.TransfererPar != 0 ? FXiCopieUtilisateur->Donnees(ADemande.TransfererPar) : nullptr;
    return copie ? copie->Nom : QString();
}

bool TRequetesVisuDemandeReservation::IntervenantSupprime(TypeDemandeurDemandeReservation AGenre, uint32_t ANumero) const {
    // A copy that is itself missing names nobody to mark.
    return AGenre == TypeDemandeurDemandeReservation::ddrUtilisateur && ANumero != 0 &&
           FXiCopieUtilisateur->Existe(ANumero) && !FRequetesAdministreUtilisateur->UtilisateurOriginalExiste(ANumero);
}

TColor TRequetesVisuDemandeReservation::CouleurIntervenant(TypeDemandeurDemandeReservation AGenre, uint32_t ANumero) const {
    return IntervenantSupprime(AGenre, ANumero) ? cCouleurIntervenantSupprime : TColor(0);
}

TColor TRequetesVisuDemandeReservation::CouleurDemandeur(const TypeDemandeReservation& ADemande) const {
    return CouleurIntervenant(ADemande.GenreDemandeur, ADemande.NumeroDemandeur);
}

TColor TRequetesVisuDemandeReservation::CouleurTraiteePar(const TypeDemandeReservation& ADemande) const {
    return CouleurIntervenant(ADemande.GenreTraiterPar, ADemande.TraiteePar);
}

TColor TRequetesVisuDemandeReservation::CouleurTransfererPar(const TypeDemandeReservation& ADemande) const {
    return CouleurIntervenant(TypeDemandeurDemandeReservation::ddrUtilisateur, ADemande.TransfererPar);
}

bool TRequetesVisuDemandeReservation::DemandeurSupprime(const TypeDemandeReservation& ADemande) const {
    return IntervenantSupprime(ADemande.GenreDemandeur, ADemande.NumeroDemandeur);
}

bool TRequetesVisuDemandeReservation::TraiteeParSupprime(const TypeDemandeReservation& ADemande) const {
    return IntervenantSupprime(ADemande.GenreTraiterPar, ADemande.TraiteePar);
}

bool TRequetesVisuDemandeReservation::TransfererParSupprime(const TypeDemandeReservation& ADemande) const {
    return IntervenantSupprime(TypeDemandeurDemandeReservation::ddrUtilisateur, ADemande.TransfererPar);
}

void TRequetesVisuDemandeReservation::NomsEtCouleursDestinataires(uint32_t ADemande, TypeListeNomEtCouleur& AListe) const {
    AListe.Clear();
    TypeTableauAdministre destinataires;
    FXiRelationDemandeReservationDestinataire->DestinatairesDeDemande(
        ADemande, TypeEnsembleGenresAdministre{TypeGenreAdministre::Grp, TypeGenreAdministre::User}, destinataires);
    for (const TypeAdministre& destinataire : destinataires) {
        // A recipient whose copy is gone reads as a deleted one, with no name.
        const bool copieExiste = destinataire.Genre == TypeGenreAdministre::User
                                     ? FXiCopieUtilisateur->Existe(destinataire.NumeroAdministre)
                                     : FXiCopieGroupeUtilisateur->Existe(destinataire.NumeroAdministre);
        TypeNomEtCouleur item;
        if (copieExiste) {
            item.Nom = destinataire.Genre == TypeGenreAdministre::User
                           ? FXiCopieUtilisateur->CiviliteNomPrenom(destinataire.NumeroAdministre)
                           : FRequetesAdministreUtilisateur->NomAdministre(destinataire);
            item.Couleur = FRequetesAdministreUtilisateur->OriginalExiste(destinataire) ? 0 : cCouleurIntervenantSupprime;
        } else
            item.Couleur = cCouleurIntervenantSupprime;
        AListe.Append(item);
    }
}

// ---- Public and rooms of a request

void TRequetesVisuDemandeReservation::LibellesPublicDeLaDemande(uint32_t ADemande,
                                                                const TypeParametresAffichage& AParamsGroupe,
                                                                const TypeParametresAffichage& AParamsClasse,
                                                                TypeListeString& ALibelles) const {
    ALibelles.Clear();
    const QString tiret = QStringLiteral(" - ");
    for (uint32_t ressource : FRequetesDemandeReservation->RessourcesDeLaDemande(ADemande, cGenresGroupesEtClasses))
        ALibelles.Append(FXiRessource->GenreDeRessource(ressource) == TypeGenreRessource::Groupe
                             ? FRequetesVisuGroupe->LibelleGroupe(ressource, AParamsGroupe, tiret)
                             : FRequetesVisuClasse->LibelleClasse(ressource, AParamsClasse, tiret));
}

void TRequetesVisuDemandeReservation::LibellesSallesInitiales(uint32_t ADemande, const TypeParametresAffichage& AParams,
                                                              TypeListeCardinal& AEtats, TypeListeString& ALibelles) const {
    ALibelles.Clear();
    TypeListeRessourceEx salles;
    FRequetesDemandeReservation->SallesInitialesEtEtats(ADemande, salles, AEtats);
    for (const TypeRessourceEx& salle : salles.Items())
        ALibelles.Append(FRequetesVisuSalle->LibelleSalle(salle.Numero, AParams, QStringLiteral(" - ")));
}

QString TRequetesVisuDemandeReservation::LibelleSallesAttribuees(uint32_t ADemande,
                                                                 const TypeParametresAffichage& AParams) const {
    TypeListeString libelles;
    for (uint32_t salle : FRequetesDemandeReservation->SallesAttribueesDeLaDemande(ADemande))
        libelles.Append(FRequetesVisuSalle->LibelleSalle(salle, AParams, QStringLiteral(" - ")));
    return libelles.JoindreAvecVirgules();
}

// ---- Day, hours and dates of a request

QString TRequetesVisuDemandeReservation::LibelleHoraireDemande(uint32_t ADemande, const QString& AFormatDate,
                                                               bool ANomLong) const {
    const TypePlaceEtDureeDynArray places = FRequetesDemandeReservation->PlacesEtDureesDeLaDemande(ADemande);
    return places.size() == 1 ? LibellePlaceEtDuree(places.first(), AFormatDate, ANomLong) : QString();
}

QString TRequetesVisuDemandeReservation::LibellePlaceEtDuree(const TypePlaceEtDuree& APlace, const QString& AFormatDate,
                                                             bool ANomLong) const {
    if (APlace.Place == TXiDemandeReservationHistoriqueCours::PlaceIndefinie)
        return RequetesVisu_DemandeReservation_RS_HorsGrille.Texte();
    if (APlace.Place == FParametresTemps->GetNombrePlaces())
        return Chaines_ClientsServeurs_RS_Non_place3.Texte();
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    if (APlace.Place < 0 || APlace.Place > FParametresTemps->GetNombrePlaces() || placesParJour <= 0)
        return {};
    const TypeJourZV jour = FRequetesParametresTemps->JourDePlace(APlace.Place);
    const int32_t placeDansJour = APlace.Place % placesParJour;
    const QString jourTexte =
        APlace.Domaine.NombreSemaines() == 1
            ? TMethodesDomaineZV::ToStrDateZV(APlace.Domaine, FParametresTemps->GetPremiereDate(), jour, jour, AFormatDate)
            : TJourZV::JourToStr(jour, ANomLong, false, false);
    return jourTexte + u' ' + Chaines_ClientsServeurs_RS_De.Texte() + u' ' +
           TRequetesVisuLibelleHeure::Horaire(*FParametresLibelleHeure, TypePositionPlage::H_Debut, placeDansJour) +
           u' ' + Chaines_ClientsServeurs_RS_SupConsta1.Texte() + u' ' +
           TRequetesVisuLibelleHeure::Horaire(*FParametresLibelleHeure, TypePositionPlage::H_Fin,
                                              placeDansJour + APlace.Duree - 1);
}

QString TRequetesVisuDemandeReservation::LibelleDatesDemande(uint32_t ADemande, const QString& AFormatDate) const {
    const TypeDemandeReservation& demande = FXiDemandeReservation->ArticleExistant(ADemande);
    if (demande.NumeroPeriodeCalendrier != 0) {
        const TypePeriode* periode = FXiPeriode->Donnees(demande.NumeroPeriodeCalendrier);
        return periode ? periode->Libelle : QString();
    }
    const TJoursOuvres& jours = FParametresTemps->JoursOuvres();
    return TMethodesDomaineZV::ToStrDatesZV(demande.DomaineDemande, FParametresTemps->GetPremiereDate(),
                                            jours.RecupererLePremierJour(), jours.RecupererLeDernierJour(), AFormatDate);
}

QString TRequetesVisuDemandeReservation::LibelleSousFamillesDemande(uint32_t ADemande, const QString& ASeparateur) const {
    QString texte;
    for (uint32_t sousFamille : FRequetesDemandeReservation->SousFamillesDeLaDemande(ADemande)) {
        if (!texte.isEmpty())
            texte += ASeparateur;
        texte += u'<' + FRequetesVisuFamille->NomFamille(FRequetesFamille->FamilleDeSousFamille(sousFamille)) + u'>' +
                 FRequetesVisuFamille->NomSousFamille(sousFamille);
    }
    return texte;
}

QString TRequetesVisuDemandeReservation::LibelleCommentaireDemandeur(uint32_t ADemande, uint8_t AMode, bool& ACoupe) const {
    ACoupe = false;
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    return demande ? ExtraireMemo(demande->CommentaireDemandeur, AMode, QStringLiteral(" "), 0, ACoupe) : QString();
}

QString TRequetesVisuDemandeReservation::LibelleMotifTransfert(uint32_t ADemande, uint8_t AMode, bool& ACoupe) const {
    ACoupe = false;
    const TypeDemandeReservation* demande = FXiDemandeReservation->Donnees(ADemande);
    return demande ? ExtraireMemo(demande->MotifTransfert, AMode, QStringLiteral(" "), 0, ACoupe) : QString();
}

} // namespace zv
