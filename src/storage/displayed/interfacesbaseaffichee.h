#pragma once
// What the displayed base (position 0 of the list of open bases) is opened, created, saved, copied
// and closed through: one interface per step, the user-interface side of file handling, and the
// parameters of a new base. The steps of the standalone edition implement them
// (etapesbaseaffichee.h); the manager orders them (gestionnairebaseaffichee.h).

#include "foundation/core/objetinterfacable.h"
#include "foundation/errors/exception.h"
#include "foundation/process/progression.h"
#include "foundation/types/version.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TNetBase;

// The options of a read, bit values.
enum class TypeOptionLireBase : uint8_t {
    OLB_NePasEnregistrerSous = 1,
    OLB_ForcerEnregistrerSousForce = 2,
    OLB_ExceptionSurDemandeEnregistrerSous = 4,
    OLB_MiseEtatConversionForcee = 8,
    OLB_DesactiverMessagesMetiersBase = 16,
};
using TypeOptionsLireBase = uint8_t;
constexpr bool AOptionLireBase(TypeOptionsLireBase AOptions, TypeOptionLireBase AOption) noexcept {
    return (AOptions & static_cast<uint8_t>(AOption)) != 0;
}

// Kinds of progress window: a percentage gauge, an endless gauge, a plain window.
namespace options_progression {
constexpr uint32_t Plain = 0;
constexpr uint32_t Continue = 2;
constexpr uint32_t Pourcentage = 16;
} // namespace options_progression

// A progress window of a file step: shown before the step, hidden after it, on failure too.
class IProgressionFichier : public virtual IProgression {
public:
    static constexpr TGUID IID = Guid("{3E7B1C94-58D2-4A6F-B0E3-9C24F7A1D856}");
    virtual void Afficher() = 0;
    virtual void Masquer() = 0;
    // The text shown (the base writes its own texts into it while it reads or writes).
    virtual void SetTexte(const QString& ATexte) = 0;
};

// The user-interface side of file handling.
class IIHMGestionFichier : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C03747A9-F350-479C-AA13-7C97AA4358B4}");
    virtual Ref<IProgressionFichier> CreerProgression(const QString& ATexte, uint32_t AOptions) = 0;
    // The message of AException; for a storage exception the text of the result it carries.
    virtual void AfficherException(const std::exception& AException) = 0;
    // Nothing when AMessage is empty.
    virtual void AfficherErreur(const QString& AMessage, const QString& ATitre) = 0;
    // The save dialog filtered on "%s (*%s)|*%s" with "Bases" and AExtension; false when cancelled.
    virtual bool ChoisirFichierSauvegarde(QString& ANomFichier, const QString& AExtension, uint32_t AOptionsDialogue,
                                          const QString& ATitre, const QString& ARepertoireInitial) = 0;
    // The open dialog, starting in the folder of ANomFichier.
    virtual bool ChoisirFichierOuverture(QString& ANomFichier, const QString& AExtension, uint32_t AOptionsDialogue) = 0;
};

// The answers of a Yes/No/Cancel question.
enum class TypeReponseQuestion : uint8_t { Oui, Non, Annuler };

// The steps of the displayed base.
class ILireBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6AD6D2E7-7EC3-4CCA-88CE-F7E291D6FC23}");
    virtual bool Lire(TNetBase* ABase, const QString& ANomFichier, TypeOptionsLireBase AOptions,
                      const QString& ANomFichierEnregistrerSous, IProgressionFichier* AProgression) = 0;
};

class IParametrageCreationBase;

class ICreerBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{286AB53B-02FF-4107-AE6E-B2E14FCBBA31}");
    virtual bool Creer(TNetBase* ABase, IParametrageCreationBase* AParametrage, IProgressionFichier* AProgression,
                       const QString& ANomFichierOuRepInitial) = 0;
};

class IEnregistrerBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{56367807-51C7-4802-A380-9F2CE521B9C8}");
    virtual bool Enregistrer(TNetBase* ABase, IProgressionFichier* AProgression) = 0;
};

class IEnregistrerSous : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F1EA589D-F4F6-4250-9A8F-3F43D53813C8}");
    virtual bool EnregistrerSous(TNetBase* ABase, const QString& ATitre, const QString& ARepertoire,
                                 IProgressionFichier* AProgression, const QString& ANomFichier, bool AForce) = 0;
};

class ICreerCopieBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{CBCE780B-F2FA-447E-B675-1664AFE56AF6}");
    virtual bool CreerCopieInteractive(TNetBase* ABase, QString& ARepertoire) = 0;
    virtual bool CreerCopie(TNetBase* ABase, const QString& ANomFichier, QString& AErreur) = 0;
};

class IGestionFermetureBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B0A99FA1-7BF6-479E-9E45-11762F9EDD4C}");
    virtual bool ConfirmerFermeture(TNetBase* ABase, bool AQuitterApplication) = 0;
    virtual bool Fermer(TNetBase* ABase, bool AEcrireParametresUtilisateur) = 0;
};

// The parameters of a new base; AppliquerA writes them into the base's database,
// InitialiserDepuis takes them from an existing base.
class IParametrageCreationBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6727DA6F-A2EB-4130-A881-A218A32A9BA5}");
    virtual void AppliquerA(TNetBase* ABase) = 0;
    virtual void InitialiserDepuis(TNetBase* ABase) = 0;
};

class IGestionParametresCreationBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{DE8652B3-D9E2-45C0-BD23-1A3F20ABA961}");
    // A new parameter object, owned by the caller (it is not freed by its reference count).
    virtual TObjetInterfacable* CreerParametrage() = 0;
    // False when the user cancelled.
    virtual bool EditerParametrage(TObjetInterfacable* AParametrage) = 0;
};

class ICreerCopieDeSauvegardeNetBase : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{BA0C1691-BDAB-4FE5-9AE4-5FBEFDA780F0}");
    virtual bool CreerCopieDeSauvegarde(const QString& ANomFichier, const TypeVersion& AVersionProgramme) = 0;
};

class IFournisseurEtatAutorisations : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B9E897FD-E86D-450A-A2D6-D6440FBBDD67}");
    virtual bool EstEnConsultation() = 0;
};

} // namespace zv
