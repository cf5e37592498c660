// The texts of oral exams, messages, display boards and internships.

#include "foundation/containers/liste.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/utilitaireformatage.h"
#include "foundation/time/duree.h"
#include "model/courses/cours.h"
#include "model/internships/stages.h"
#include "model/messages/messagesenvoyes.h"
#include "model/messages/modelesmessages.h"
#include "model/messages/typesmessages.h"
#include "model/orals/oraux.h"
#include "model/parameters/parametreslibelles.h"
#include "model/parameters/parametrestemps.h"
#include "model/people/authentifiants.h"
#include "model/people/eleves.h"
#include "model/people/personnel.h"
#include "model/people/responsables.h"
#include "model/references/listesreference.h"
#include "model/resources/ressources.h"
#include "model/users/baseutilisateurs.h"
#include "model/users/copiesutilisateurs.h"
#include "model/users/gestionbaseutilisateurs.h"
#include "queries/administration/requetesadministre.h"
#include "queries/courses/requetescours.h"
#include "queries/display/requetesvisucours.h"
#include "queries/display/requetesvisumessage.h"

namespace zv {

ZV_DECLARER_CHAINE_RESSOURCE(Chaines_ClientsServeurs_RS_Non_place3);
ZV_CHAINE_RESSOURCE(RequetesVisu_Oral_RS_Correct, u"L'oral est correct");
ZV_CHAINE_RESSOURCE(RequetesVisu_Oral_RS_ErreurEtudiantCause, u"Les étudiants du cours associé à l'oral ont changé.");
ZV_CHAINE_RESSOURCE(RequetesVisu_Oral_RS_ErreurDureeCause,
                    u"La durée de l'oral est incompatible avec le nombre d'étudiants.");
ZV_CHAINE_RESSOURCE(RequetesVisu_Oral_RS_ErreurAucunEtudiantCause, u"Aucun étudiant dans l'oral");
ZV_CHAINE_RESSOURCE(RequetesVisu_Oral_RS_ErreurEtudiantSolution, u"Vous devez regénérer l'oral");
ZV_CHAINE_RESSOURCE(RequetesVisu_Oral_RS_ErreurDureeSolution,
                    u"Vérifier la durée de la séance, le temps accordé à chaque étudiant et le public associé avant "
                    u"de regénérer l'oral ");
ZV_CHAINE_RESSOURCE(Glossaire_Oraux_RS_ErreurAucunEtudiant, u"contenir des étudiants");
ZV_CHAINE_RESSOURCE(Glossaire_Oraux_RS_ErreurPlusieursSemaines, u"n'avoir qu'une seule séance");
ZV_CHAINE_RESSOURCE(Glossaire_Oraux_RS_ErreurCoursNonPlace, u"être placé");
ZV_CHAINE_RESSOURCE(Glossaire_Oraux_RS_ErreurOralExisteDeja, u"Un oral est déjà associé à ce cours");
ZV_CHAINE_RESSOURCE(Glossaire_Oraux_RS_ErreurOralAucuneSemaine, u"être dans la période active non cloturée");
ZV_CHAINE_RESSOURCE(Glossaire_Oraux_RS_ErreurOralCoursNonSimple, u"être un cours simple");

// ---- Oral exams

QString TRequetesVisuOral::LibelleHeurePassageOral(uint32_t AOral, uint32_t AEleve) const {
    const TypeOral* oral = FXiOral->Donnees(AOral);
    const TypeCours* cours = oral ? FXiCours->Donnees(oral->NumeroCours) : nullptr;
    if (!cours || FXiRelationOralEleve->RelationOralEleveDe(AOral, AEleve) == 0)
        return {};
    const int32_t decalage = FRequetesOral->DecalageEleveDansOral(AOral, AEleve);
    if (decalage < 0)
        return {};
    if (!FXiCours->EstPlace(oral->NumeroCours))
        return Chaines_ClientsServeurs_RS_Non_place3.Texte();
    const int32_t placesParJour = FParametresTemps->GetPlacesParJour();
    int32_t heures = 0;
    int32_t minutes = 0;
    ChaineEnHeuresMinutes(TRequetesVisuLibelleHeure::Horaire(*FParametresLibelleHeure, TypePositionPlage::H_Debut,
                                                             placesParJour > 0 ? cours->Place % placesParJour : 0),
                          heures, minutes);
    return HeuresMinutesEnChaine(heures + decalage / 60, minutes + decalage % 60, true);
}

QString TRequetesVisuOral::LibelleEtatOral(uint8_t AEtat) {
    switch (AEtat) {
    case 0:
        return RequetesVisu_Oral_RS_Correct.Texte();
    case 1:
    case 2:
        return RequetesVisu_Oral_RS_ErreurEtudiantCause.Texte();
    case 3:
        return RequetesVisu_Oral_RS_ErreurDureeCause.Texte();
    case 4:
        return RequetesVisu_Oral_RS_ErreurAucunEtudiantCause.Texte();
    default:
        return {};
    }
}

QString TRequetesVisuOral::LibelleEtats(uint8_t AEtats) {
    QString texte;
    QStringList deja;
    for (uint8_t etat = 0; etat < 8; ++etat) {
        if (!(AEtats & (1u << etat)))
            continue;
        const QString ligne = LibelleEtatOral(etat);
        if (ligne.isEmpty() || deja.contains(ligne))
            continue;
        deja.append(ligne);
        AjouterAvecSeparateur(texte, ligne, QStringLiteral("\r\n"));
    }
    return texte;
}

QString TRequetesVisuOral::LibelleSolution(uint8_t AEtats) {
    if (AEtats & (1u << 3))
        return RequetesVisu_Oral_RS_ErreurDureeSolution.Texte();
    if (AEtats & ((1u << 1) | (1u << 2)))
        return RequetesVisu_Oral_RS_ErreurEtudiantSolution.Texte();
    return {};
}

QString TRequetesVisuOral::LibelleEtatsOral(uint32_t AOral) const {
    return LibelleEtats(FRequetesOral->EtatsDeLOral(AOral));
}

QString TRequetesVisuOral::LibelleSolutionOral(uint32_t AOral) const {
    return LibelleSolution(FRequetesOral->EtatsDeLOral(AOral));
}

QString TRequetesVisuOral::LibelleConditionCreationOral(uint8_t ACondition) {
    switch (ACondition) {
    case 0:
        return Glossaire_Oraux_RS_ErreurAucunEtudiant.Texte();
    case 1:
        return Glossaire_Oraux_RS_ErreurPlusieursSemaines.Texte();
    case 2:
        return Glossaire_Oraux_RS_ErreurCoursNonPlace.Texte();
    case 3:
        return Glossaire_Oraux_RS_ErreurOralExisteDeja.Texte();
    case 4:
        return Glossaire_Oraux_RS_ErreurOralAucuneSemaine.Texte();
    case 5:
        return Glossaire_Oraux_RS_ErreurOralCoursNonSimple.Texte();
    default:
        return {};
    }
}

// ---- Messages

namespace {

QString LibelleCategorieOrdinale(int32_t ACategorie) {
    if (ACategorie < 0 || ACategorie > int32_t(TypeCategorieMessage::CM_Cours))
        return {};
    return LibelleCategorieMessage(TypeCategorieMessage(ACategorie));
}

} // namespace

QString TRequetesVisuMessage::LibelleCategorieLettreType(uint32_t ALettre) const {
    const TypeLettreTypeCP* lettre = FXiLettreType->Donnees(ALettre);
    return lettre ? LibelleCategorieOrdinale(lettre->_Categorie) : QString();
}

QString TRequetesVisuMessage::LibelleCategorieLettreEnvoyee(uint32_t ALettre) const {
    const TypeLettreEnvoyeeCP* lettre = FXiLettreEnvoyee->Donnees(ALettre);
    return lettre ? LibelleCategorieOrdinale(lettre->_Categorie) : QString();
}

QString TRequetesVisuMessage::LibelleCategorieSMSType(uint32_t ASMS) const {
    const TypeSMSTypeCP* sms = FXiSMSType->Donnees(ASMS);
    return sms ? LibelleCategorieOrdinale(sms->_Categorie) : QString();
}

QString TRequetesVisuMessage::NomDestinataire(uint32_t ANumero, TypeGenreIndividu AGenre, bool AAvecCivilite,
                                              bool AAvecPrenom) const {
    QString nom;
    QString prenom;
    QString civilite;
    uint32_t numeroCivilite = 0;
    const auto lire = [&](const auto* AArticle, const QString& APrenom) {
        if (!AArticle)
            return false;
        nom = AArticle->Nom;
        prenom = APrenom;
        numeroCivilite = AArticle->NumeroCivilite;
        return true;
    };
    bool trouve = false;
    switch (AGenre) {
    case TypeGenreIndividu::GI_Enseignant: {
        const TypeRessource* professeur = FXiRessource->Donnees(ANumero);
        trouve = lire(professeur, professeur ? professeur->Prenom : QString());
        break;
    }
    case TypeGenreIndividu::GI_Etudiant: {
        const TypeEleve* eleve = FXiEleve->Donnees(ANumero);
        trouve = lire(eleve, eleve ? eleve->Prenom : QString());
        break;
    }
    case TypeGenreIndividu::GI_Parent: {
        const TypeResponsable* responsable = FXiResponsable->Donnees(ANumero);
        trouve = lire(responsable, responsable ? responsable->Prenoms : QString());
        break;
    }
    case TypeGenreIndividu::GI_Personnel: {
        const TypePersonnel* personnel = FXiPersonnel->Donnees(ANumero);
        trouve = lire(personnel, personnel ? personnel->Prenoms : QString());
        if (personnel && personnel->NoTableExterne != 0) {
            // A staff member who is a user goes by the user's name; without a users base (tools,
            // tests) by the name of the copy.
            numeroCivilite = 0;
            const TypeCopieUtilisateur* copie = FXiCopieUtilisateur->Donnees(personnel->NoTableExterne);
            const TXiUtilisateur* utilisateurs = TableUtilisateursCourante();
            const TypeUtilisateur* utilisateur =
                copie && utilisateurs ? utilisateurs->Donnees(copie->NoOriginal) : nullptr;
            if (utilisateur) {
                nom = utilisateur->Nom;
                prenom = utilisateur->Prenom;
                civilite = utilisateur->Civilite;
            } else if (copie) {
                nom = copie->Nom;
                prenom = copie->Prenom;
            }
        }
        break;
    }
    case TypeGenreIndividu::GI_ResponsableEntreprise: {
        const TypeEntreprise* entreprise = FXiEntreprise->Donnees(ANumero);
        trouve = lire(entreprise ? &entreprise->Responsable : nullptr, entreprise ? entreprise->Responsable.Prenoms : QString());
        break;
    }
    case TypeGenreIndividu::GI_MaitreDeStage: {
        const TypeMaitreDeStage* maitre = FXiMaitreDeStage->Donnees(ANumero);
        trouve = lire(maitre, maitre ? maitre->Prenoms : QString());
        break;
    }
    default:
        break;
    }
    if (!trouve)
        return {};
    QString texte = nom;
    if (AAvecPrenom)
        texte = Trim(nom) + u' ' + prenom;
    if (AAvecCivilite) {
        if (numeroCivilite != 0)
            if (const TypeCivilite* article = FXiCivilite->Donnees(numeroCivilite))
                civilite = article->Nom;
        texte = Trim(civilite) + u' ' + texte;
    }
    return texte;
}

// ---- Display boards and internships

QString TRequetesVisuPanneauLumineux::LoginPanneau(uint32_t APanneau) const {
    const TypeAuthentifiant* authentifiant =
        FXiAuthentifiant->Donnees(FRequetesPanneauLumineux->AuthentifiantNetDuPanneau(APanneau));
    return authentifiant ? authentifiant->Login.GetLoginEnClair() : QString();
}

QString TRequetesVisuStage::LibelleAvantagesEnNature(uint32_t AStage) const {
    TCardinalDynArray avantages;
    for (uint32_t numero : FXiRelationStageAvantageEnNature->RelationsDeStage(AStage))
        if (const TypeRelationStageAvantageEnNature* relation = FXiRelationStageAvantageEnNature->Donnees(numero))
            avantages.append(relation->NumeroAvantageEnNature);
    TCardinalDynArray tries;
    FXiAvantageEnNature->IndexLibelle()->TrierNumeros(avantages, tries, false);
    TypeListeString libelles;
    for (uint32_t avantage : tries)
        if (const TypeAvantageEnNature* article = FXiAvantageEnNature->Donnees(avantage))
            libelles.Append(article->Libelle);
    return libelles.JoindreAvecVirgules();
}

} // namespace zv
