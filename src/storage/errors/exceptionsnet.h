#pragma once
// The exceptions of the base files: every failure to read, write or open a base is one of them,
// and each carries a result (its message is the result's). They are serialisable, so a failure of
// a base service reaches a caller in another process intact.

#include "foundation/errors/erreur.h"
#include "foundation/types/version.h"
#include "proxies/arretserveurnecessaire.h"

namespace zv {

class EExceptionNet : public EResultat {
    ZV_EXCEPTION(EExceptionNet, EResultat)
public:
    using EResultat::EResultat;
    // Carries a new TErreur holding AMessage.
    explicit EExceptionNet(const QString& AMessage);
};

class EExceptionAbandonUtilisateur : public EExceptionNet {
    ZV_EXCEPTION(EExceptionAbandonUtilisateur, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionDeserializationNetDonnee : public EExceptionNet {
    ZV_EXCEPTION(EExceptionDeserializationNetDonnee, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionSerializationNetDonnee : public EExceptionNet {
    ZV_EXCEPTION(EExceptionSerializationNetDonnee, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionLectureStream : public EExceptionNet {
    ZV_EXCEPTION(EExceptionLectureStream, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionLectureFichier : public EExceptionNet {
    ZV_EXCEPTION(EExceptionLectureFichier, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionFormatFichierInconnu : public EExceptionNet {
    ZV_EXCEPTION(EExceptionFormatFichierInconnu, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionFichierManquant : public EExceptionNet {
    ZV_EXCEPTION(EExceptionFichierManquant, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionLectureCommandesSurConversion : public EExceptionNet {
    ZV_EXCEPTION(EExceptionLectureCommandesSurConversion, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionEcritureFichier : public EExceptionNet {
    ZV_EXCEPTION(EExceptionEcritureFichier, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionEcritureFichierPhysique : public EExceptionEcritureFichier {
    ZV_EXCEPTION(EExceptionEcritureFichierPhysique, EExceptionEcritureFichier)
public:
    using EExceptionEcritureFichier::EExceptionEcritureFichier;
};

class EExceptionEcritureDisqueNonPret : public EExceptionEcritureFichier {
    ZV_EXCEPTION(EExceptionEcritureDisqueNonPret, EExceptionEcritureFichier)
public:
    using EExceptionEcritureFichier::EExceptionEcritureFichier;
};

class EExceptionEcritureCommande : public EExceptionNet {
    ZV_EXCEPTION(EExceptionEcritureCommande, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionSerialisationArticle : public EExceptionNet {
    ZV_EXCEPTION(EExceptionSerialisationArticle, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionDeserialisationArticle : public EExceptionNet {
    ZV_EXCEPTION(EExceptionDeserialisationArticle, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionVerrouillageFichier : public EExceptionNet {
    ZV_EXCEPTION(EExceptionVerrouillageFichier, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionControlePostLecture : public EExceptionNet {
    ZV_EXCEPTION(EExceptionControlePostLecture, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

class EExceptionControlePreEcriture : public EExceptionNet {
    ZV_EXCEPTION(EExceptionControlePreEcriture, EExceptionNet)
public:
    using EExceptionNet::EExceptionNet;
};

enum class TypeCauseAbandonLecture : uint8_t {
    PasDErreur, VersionUlterieure, ResterSilencieux, CausePreRenseignee, ErreurInconnue
};

// Reading stops; the shown message and title depend on the cause.
class EExceptionAbandonLecture : public EExceptionNet {
    ZV_EXCEPTION(EExceptionAbandonLecture, EExceptionNet)
public:
    explicit EExceptionAbandonLecture(IResultat* AErreur = nullptr);
    EExceptionAbandonLecture(TypeCauseAbandonLecture ACause, IResultat* AErreur);

    // Cause ResterSilencieux, or CausePreRenseignee with a message set, keeps both texts; any other
    // cause gives the default title and message.
    virtual void DeterminerMessageEtTitreSelonCause();
    void AffecterMessageEtTitre(const QString& AMessage, const QString& ATitre);
    // The carried result becomes AErreur (the list accumulated by the read).
    void SetErreur(IResultat* AErreur);

    // The cause, the message and the title after the inherited data.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TypeCauseAbandonLecture FCause = TypeCauseAbandonLecture::ErreurInconnue;
    // The message shown to the user (the exception's own message stays the result's).
    QString FMessageAbandon;
    QString FTitre;
};

// The file was written by a later program; the message tells how to update.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
    ZV_EXCEPTION(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)
public:
    explicit EExceptionAbandonLectureVersionUlterieure(IResultat* AErreur = nullptr);
    EExceptionAbandonLectureVersionUlterieure(const TypeVersion& AVersionLue, IResultat* AErreur, bool ACommandeMAJ,
                                              const QString& AURLSiteWeb);

    void DeterminerMessageEtTitreSelonCause() override;

    TypeVersion FVersionLue;
    QString FURLSiteWeb;
    bool FCommandeMAJ = false;
};

class EExceptionAbandonPourRecuperationBackup : public EExceptionNet {
    ZV_EXCEPTION(EExceptionAbandonPourRecuperationBackup, EExceptionNet)
public:
    explicit EExceptionAbandonPourRecuperationBackup(IResultat* AErreur = nullptr) : EExceptionNet(AErreur) {}
    EExceptionAbandonPourRecuperationBackup(const QString& ANomFichierBackup, IResultat* AErreur)
        : EExceptionNet(AErreur), FNomFichierBackup(ANomFichierBackup) {}

    QString FNomFichierBackup;
};

// The base can no longer be kept consistent on disk and must be closed.
class EExceptionArretServeurNecessaire : public TImplemente<EExceptionNet, IArretServeurNecessaire> {
    ZV_EXCEPTION(EExceptionArretServeurNecessaire, EExceptionNet)
public:
    using TImplemente::TImplemente;
};

// Error lists of multi-step operations: nothing for an empty ASousErreur; otherwise AErreur is
// created first (a TErreur titled ATitre) when empty, and ASousErreur is added to it.
void AjouterErreur(IResultat* ASousErreur, Ref<IErreur>& AErreur, const QString& ATitre);
// The same with a message: a TErreur holding AMessage.
void AjouterErreurMessage(const QString& AMessage, Ref<IErreur>& AErreur, const QString& ATitre);
// What an exception tells for an error list: the carried result of an EResultat, otherwise a
// TErreur with its message.
Ref<IResultat> ResultatDException(const std::exception& AException);

} // namespace zv
