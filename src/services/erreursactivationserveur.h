#pragma once
// The exceptions of putting a base into service on a data server and out of it. This edition
// raises none of them itself but rebuilds a received one as its class (each is registered by
// name), with its title and whether the operation may be tried again. GererErreur tells the
// caller whether to try again (with the check that failed turned off in the context); messages go
// through the simple messages, so that a run without screens shows nothing.

#include "foundation/errors/exceptionserialisable.h"

namespace zv {

// What a putting into service checks; an error that may be passed turns its check off.
struct TypeContexteActivation {
    uint32_t Protocoles = 0; // a set of protocols, bit n for protocol n
    bool VerifierEmplacementBase = true;
    bool VerifierArchiveSauvegarde = true;
};

struct TypeContexteDesactivation {
    uint32_t Protocoles = 0;
    int32_t Motif = 0; // the reason of the disconnection of the clients
    bool VerifierClients = true;
};

class EErreurActivationDesactivationServeur : public EExceptionSerialisable {
    ZV_EXCEPTION(EErreurActivationDesactivationServeur, EExceptionSerialisable)
public:
    explicit EErreurActivationDesactivationServeur(const QString& AMessage = QString()) : EExceptionSerialisable(AMessage) {}
    EErreurActivationDesactivationServeur(const QString& ATitre, const QString& AMessage)
        : EExceptionSerialisable(AMessage), FTitre(ATitre) {}

    // The message, the title, then whether it is recoverable.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The message with the title: an information message, or, when the program runs as a service
    // (AEnService), a message that closes itself after 10 seconds.
    void AfficherMessageDErreur(bool AEnService = false) const;

    QString FTitre;
    bool FRecuperable = false;
};

class EErreurActivationServeur : public EErreurActivationDesactivationServeur {
    ZV_EXCEPTION(EErreurActivationServeur, EErreurActivationDesactivationServeur)
public:
    using EErreurActivationDesactivationServeur::EErreurActivationDesactivationServeur;
    // Shows the message of an error that may not be passed; answers whether to try again (here
    // never).
    virtual bool GererErreur(TypeContexteActivation& AContexte) const;
};

class EErreurDesactivationServeur : public EErreurActivationDesactivationServeur {
    ZV_EXCEPTION(EErreurDesactivationServeur, EErreurActivationDesactivationServeur)
public:
    using EErreurActivationDesactivationServeur::EErreurActivationDesactivationServeur;
    virtual bool GererErreur(TypeContexteDesactivation& AContexte) const;
};

class EErreurRecuperableActivationServeur : public EErreurActivationServeur {
    ZV_EXCEPTION(EErreurRecuperableActivationServeur, EErreurActivationServeur)
public:
    explicit EErreurRecuperableActivationServeur(const QString& AMessage = QString()) : EErreurActivationServeur(AMessage) {
        FRecuperable = true;
    }
    EErreurRecuperableActivationServeur(const QString& ATitre, const QString& AMessage)
        : EErreurActivationServeur(ATitre, AMessage) {
        FRecuperable = true;
    }
};

class EErreurNonRecuperableActivationServeur : public EErreurActivationServeur {
    ZV_EXCEPTION(EErreurNonRecuperableActivationServeur, EErreurActivationServeur)
public:
    using EErreurActivationServeur::EErreurActivationServeur;
};

class EErreurRecuperableDesactivationServeur : public EErreurDesactivationServeur {
    ZV_EXCEPTION(EErreurRecuperableDesactivationServeur, EErreurDesactivationServeur)
public:
    explicit EErreurRecuperableDesactivationServeur(const QString& AMessage = QString()) : EErreurDesactivationServeur(AMessage) {
        FRecuperable = true;
    }
    EErreurRecuperableDesactivationServeur(const QString& ATitre, const QString& AMessage)
        : EErreurDesactivationServeur(ATitre, AMessage) {
        FRecuperable = true;
    }
};

class EErreurNonRecuperableDesactivationServeur : public EErreurDesactivationServeur {
    ZV_EXCEPTION(EErreurNonRecuperableDesactivationServeur, EErreurDesactivationServeur)
public:
    using EErreurDesactivationServeur::EErreurDesactivationServeur;
};

// The base's folder does not suit a data server.
class EErreurMiseEnServiceEmplacementBaseInaproprie : public EErreurRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceEmplacementBaseInaproprie, EErreurRecuperableActivationServeur)
public:
    using EErreurRecuperableActivationServeur::EErreurRecuperableActivationServeur;

    // Shows the message and tries again without checking where the base lies.
    bool GererErreur(TypeContexteActivation& AContexte) const override;

    // The inherited data, the base's name, then whether it is on a network drive.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString FNomBase;
    bool FDisqueReseau = false;
};

class EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceBaseNonChargee : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceBaseNonChargee, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceFichierInaccessible : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceFichierInaccessible, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceBaseNonSauvee : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceBaseNonSauvee, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceFichiersBaseInvalides : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceFichiersBaseInvalides, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceFormatFichierInconnu : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceFormatFichierInconnu, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceArchiveOuverte : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceArchiveOuverte, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceMdPAdminNonValide : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceMdPAdminNonValide, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceServiceNTPresent : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceServiceNTPresent, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceServeurDonneesSansNomPublie : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceServeurDonneesSansNomPublie, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceParametresSecuriteIncorrects : public EErreurNonRecuperableActivationServeur {
    ZV_EXCEPTION(EErreurMiseEnServiceParametresSecuriteIncorrects, EErreurNonRecuperableActivationServeur)
public:
    using EErreurNonRecuperableActivationServeur::EErreurNonRecuperableActivationServeur;
};

class EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule : public EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage {
    ZV_EXCEPTION(EErreurMiseEnServiceEmplacementSauvegardeEnLectureSeule, EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage)
public:
    using EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage::EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage;
};

class EErreurMiseEnServiceEmplacementArchivageEnLectureSeule : public EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage {
    ZV_EXCEPTION(EErreurMiseEnServiceEmplacementArchivageEnLectureSeule, EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage)
public:
    using EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage::EErreurMiseEnServiceMauvaisParamertesSauvegardeArchivage;
};

class EErreurArretMiseEnServiceClientEnModeExclusif : public EErreurNonRecuperableDesactivationServeur {
    ZV_EXCEPTION(EErreurArretMiseEnServiceClientEnModeExclusif, EErreurNonRecuperableDesactivationServeur)
public:
    using EErreurNonRecuperableDesactivationServeur::EErreurNonRecuperableDesactivationServeur;
};

// Clients are still connected to the data server.
class EErreurArretMiseEnServiceClientsConnectes : public EErreurRecuperableDesactivationServeur {
    ZV_EXCEPTION(EErreurArretMiseEnServiceClientsConnectes, EErreurRecuperableDesactivationServeur)
public:
    using EErreurRecuperableDesactivationServeur::EErreurRecuperableDesactivationServeur;

    // Asks whether to stop anyway: yes tries again without checking the clients.
    bool GererErreur(TypeContexteDesactivation& AContexte) const override;

    // The inherited data, then the data server's name.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString FNomServeurDonnees;
};

// Registers every class above by name, the exceptions of putting into service first.
void DeclarerErreursActivationDesactivationServeur();

} // namespace zv
