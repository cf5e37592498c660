#include "services/erreursactivationserveur.h"

#include "foundation/core/metainfo.h"
#include "foundation/process/messagesimple.h"

namespace zv {

void EErreurActivationDesactivationServeur::AfficherMessageDErreur(bool AEnService) const {
    if (AEnService)
        AfficherMessageSimpleAvecDelai(Message(), FTitre, 10000, 0, 0, 0, 0);
    else
        MessageSimpleInformationAvecTitre(Message(), FTitre);
}

bool EErreurActivationServeur::GererErreur(TypeContexteActivation&) const {
    if (!FRecuperable)
        AfficherMessageDErreur();
    return false;
}

bool EErreurDesactivationServeur::GererErreur(TypeContexteDesactivation&) const {
    if (!FRecuperable)
        AfficherMessageDErreur();
    return false;
}

bool EErreurMiseEnServiceEmplacementBaseInaproprie::GererErreur(TypeContexteActivation& AContexte) const {
    AfficherMessageDErreur();
    AContexte.VerifierEmplacementBase = false;
    return true;
}

bool EErreurArretMiseEnServiceClientsConnectes::GererErreur(TypeContexteDesactivation& AContexte) const {
    if (QuestionOuiNonSimple(Message(), FTitre) != 6)
        return false;
    AContexte.VerifierClients = false;
    return true;
}

void EErreurActivationDesactivationServeur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FTitre);
    AFormateur->EcrireBooleen(FRecuperable);
}

void EErreurActivationDesactivationServeur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FTitre);
    AFormateur->LireBooleen(FRecuperable);
}

void EErreurMiseEnServiceEmplacementBaseInaproprie::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurRecuperableActivationServeur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FNomBase);
    AFormateur->EcrireBooleen(FDisqueReseau);
}

void EErreurMiseEnServiceEmplacementBaseInaproprie::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurRecuperableActivationServeur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FNomBase);
    AFormateur->LireBooleen(FDisqueReseau);
}

void EErreurArretMiseEnServiceClientsConnectes::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurRecuperableDesactivationServeur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FNomServeurDonnees);
}

void EErreurArretMiseEnServiceClientsConnectes::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EErreurRecuperableDesactivationServeur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FNomServeurDonnees);
}

void DeclarerErreursActivationDesactivationServeur() {
    DeclarerMetaInfoClasse(EErreurMiseEnServiceEmplacementBaseInaproprie::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceBaseNonChargee::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceFichierInaccessible::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceBaseNonSauvee::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceFichiersBaseInvalides::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceFormatFichierInconnu::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceArchiveOuverte::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceMdPAdminNonValide::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceServiceNTPresent::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceServeurDonneesSansNomPublie::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceParametresSecuriteIncorrects::Classe());
    DeclarerMetaInfoClasse(EErreurArretMiseEnServiceClientEnModeExclusif::Classe());
    DeclarerMetaInfoClasse(EErreurArretMiseEnServiceClientsConnectes::Classe());
    DeclarerMetaInfoClasse(EErreurActivationDesactivationServeur::Classe());
    DeclarerMetaInfoClasse(EErreurActivationServeur::Classe());
    DeclarerMetaInfoClasse(EErreurDesactivationServeur::Classe());
    DeclarerMetaInfoClasse(EErreurRecuperableActivationServeur::Classe());
    DeclarerMetaInfoClasse(EErreurNonRecuperableActivationServeur::Classe());
    DeclarerMetaInfoClasse(EErreurRecuperableDesactivationServeur::Classe());
    DeclarerMetaInfoClasse(EErreurNonRecuperableDesactivationServeur::Classe());
    DeclarerMetaInfoClasse(EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage::Classe());
}

} // namespace zv
