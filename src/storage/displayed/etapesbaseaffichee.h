#pragma once
// The file steps of the displayed base in the standalone edition: read (with the offer of a newer
// recovery copy and the save of an older format under a new name), create, save (drive check,
// ".bak" copy, and when the write fails the rescue save and the forced local copy in "Restore"),
// save as, copy, the question before closing and the close. Each is one object behind one
// interface of interfacesbaseaffichee.h, made and wired by the manager's instantiator; every
// dialog, message and progress window goes through IIHMGestionFichier.
//
// The base calls carry the connected user (whose kind and number name the user's ".util" file)
// and the program's version, taken from the collaborators at the time of the call.

#include "foundation/core/objetinterfacable.h"
#include "foundation/types/version.h"
#include "storage/basefile/netbase.h"
#include "storage/displayed/interfacesbaseaffichee.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IDossierSpecial;
class IGestionRecuperationBackupNetBase;
class IGestionUtilisateurConnecte;
class IInformationApplication;
class IJournauxEvenements;
class TListeNetFormatterClass;
class TNetBaseTrans;

// The user the base calls carry: the connected user's number; the standalone edition has one kind
// of user (0). Nobody connected gives user 0.
TypeUtilisateurNetBase UtilisateurBaseAffichee(IGestionUtilisateurConnecte* AUtilisateur);
// The program's version: the application information's, or the stored base's default without it.
TypeVersion VersionProgrammeBaseAffichee(IInformationApplication* AInformation);

// What the two save steps share: the journal lines, the ".bak" copy and the forced local copy.
class TAuxEnregistrementFichier : public TObjetInterfacable {
    ZV_CLASSE(TAuxEnregistrementFichier, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAuxEnregistrementFichier(IIHMGestionFichier* AIHM, IGestionUtilisateurConnecte* AUtilisateur,
                              IJournauxEvenements* AJournaux, IInformationApplication* AInformation,
                              IDossierSpecial* ADossiers, ICreerCopieBase* ACreerCopie);

    // Before a save: when the file on disk is of a lower version than the data (three numbers),
    // the file set goes to "<name>_V_a_b_c.bak" and the external-files folder beside it to
    // "<name>_V_a_b_c"; otherwise the file set goes to "<name>.bak". A failed copy raises.
    void CreerCopieBak(TNetBase* ABase);
    // After a failed save and a failed rescue: a copy of the base in the folder "Restore" of the
    // versioned application folder, named "yyyymmddhhnnss_<file name>", each attempt written to
    // the journal. Never raises; nothing is shown.
    void EcrireCopieLocaleForcee(TNetBase* ABase);
    // One line of the event journals under "Sauvegarde"; nothing without journals.
    void Journaliser(const QString& ATexte, const QString& ADetails);

protected:
    Ref<IIHMGestionFichier> FIHM;
    Ref<IGestionUtilisateurConnecte> FUtilisateur;
    Ref<IJournauxEvenements> FJournaux;
    Ref<IInformationApplication> FInformation;
    Ref<IDossierSpecial> FDossiers;
    Ref<ICreerCopieBase> FCreerCopie;
};

class TAuxEnregistrerBaseServeur : public TImplemente<TAuxEnregistrementFichier, IEnregistrerBase> {
    ZV_CLASSE(TAuxEnregistrerBaseServeur, TAuxEnregistrementFichier)
public:
    TAuxEnregistrerBaseServeur(IIHMGestionFichier* AIHM, IGestionUtilisateurConnecte* AUtilisateur,
                               IJournauxEvenements* AJournaux, IInformationApplication* AInformation,
                               IDossierSpecial* ADossiers, ICreerCopieBase* ACreerCopie, bool ACopieBak,
                               IEnregistrerSous* AEnregistrerSous);

    // A drive not ready raises EExceptionEcritureDisqueNonPret inside. A refusal of a pre-write
    // check is shown and answers false; any other failure is written to the journal and shown,
    // then the rescue save is offered and, when it does not succeed, the forced local copy made.
    bool Enregistrer(TNetBase* ABase, IProgressionFichier* AProgression) override;

private:
    bool FCopieBak;
    Ref<IEnregistrerSous> FEnregistrerSous;
};

class TAuxEnregistrerSousServeur : public TImplemente<TAuxEnregistrementFichier, IEnregistrerSous> {
    ZV_CLASSE(TAuxEnregistrerSousServeur, TAuxEnregistrementFichier)
public:
    TAuxEnregistrerSousServeur(IIHMGestionFichier* AIHM, IGestionUtilisateurConnecte* AUtilisateur,
                               IJournauxEvenements* AJournaux, IInformationApplication* AInformation,
                               IDossierSpecial* ADossiers, ICreerCopieBase* ACreerCopie,
                               ICreerCopieDeSauvegardeNetBase* ACopieDeSauvegarde);

    // A failed write is shown, then asked once more under another name; when that does not
    // succeed either, the forced local copy is made.
    bool EnregistrerSous(TNetBase* ABase, const QString& ATitre, const QString& ARepertoire,
                         IProgressionFichier* AProgression, const QString& ANomFichier, bool AForce) override;

private:
    bool EnregistrerSousEssai(TNetBase* ABase, const QString& ATitre, IProgressionFichier* AProgression,
                              const QString& ANomFichier, bool AForce, bool AReessayer);

    Ref<ICreerCopieDeSauvegardeNetBase> FCopieDeSauvegarde;
};

// The flags of the close step.
namespace flags_fermeture {
constexpr uint8_t JamaisEnregistrer = 1; // consultation
constexpr uint8_t PoserQuestion = 2;
constexpr uint8_t ParametresUtilisateur = 4;
constexpr uint8_t ToujoursEnregistrer = 8;
} // namespace flags_fermeture

class TAuxGestionFermetureBaseServeur : public TImplemente<TObjetInterfacable, IGestionFermetureBase> {
    ZV_CLASSE(TAuxGestionFermetureBaseServeur, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAuxGestionFermetureBaseServeur(IIHMGestionFichier* AIHM, IEnregistrerBase* AEnregistrer,
                                    IGestionUtilisateurConnecte* AUtilisateur, IInformationApplication* AInformation,
                                    uint8_t AFlags);

    // True without a question when the base holds no unsaved change or never saves; otherwise the
    // save question (or Yes without flag 2): Cancel false, No true, Yes the save's result.
    bool ConfirmerFermeture(TNetBase* ABase, bool AQuitterApplication) override;
    // The user's parameters are written only when asked, allowed by the flags and the file on disk
    // is of the program's version; with flag 8 the base is saved first.
    bool Fermer(TNetBase* ABase, bool AEcrireParametresUtilisateur) override;
    uint8_t Flags() const noexcept { return FFlags; }

private:
    Ref<IIHMGestionFichier> FIHM;
    Ref<IEnregistrerBase> FEnregistrer;
    Ref<IGestionUtilisateurConnecte> FUtilisateur;
    Ref<IInformationApplication> FInformation;
    uint8_t FFlags;
};

class TAuxLireBaseServeur : public TImplemente<TObjetInterfacable, ILireBase> {
    ZV_CLASSE(TAuxLireBaseServeur, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // AOption: the instantiator's Boolean option, unused by this edition.
    TAuxLireBaseServeur(IIHMGestionFichier* AIHM, IFournisseurEtatAutorisations* AEtat, bool AOption,
                        IGestionRecuperationBackupNetBase* ARecuperation, bool AComparerVersion,
                        IInformationApplication* AInformation, IEnregistrerSous* AEnregistrerSous,
                        IGestionUtilisateurConnecte* AUtilisateur);

    // A base of another extension than ".zvn", or of another program version (two first numbers),
    // or given a save-as name, is saved under a new name before it is used, unless in consultation
    // or asked not to; a refused save-as fails the read. EExceptionGFADDemandeEnregistrerSous and
    // EExceptionAbandonPourRecuperationBackup go to the caller; other failures are shown and
    // answer false.
    bool Lire(TNetBase* ABase, const QString& ANomFichier, TypeOptionsLireBase AOptions,
              const QString& ANomFichierEnregistrerSous, IProgressionFichier* AProgression) override;

private:
    Ref<IIHMGestionFichier> FIHM;
    Ref<IFournisseurEtatAutorisations> FEtat;
    Ref<IGestionRecuperationBackupNetBase> FRecuperation;
    Ref<IInformationApplication> FInformation;
    Ref<IEnregistrerSous> FEnregistrerSous;
    Ref<IGestionUtilisateurConnecte> FUtilisateur;
    bool FComparerVersion;
};

class TAuxCreerBaseServeur : public TImplemente<TObjetInterfacable, ICreerBase> {
    ZV_CLASSE(TAuxCreerBaseServeur, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAuxCreerBaseServeur(IIHMGestionFichier* AIHM, IInformationApplication* AInformation,
                         IGestionUtilisateurConnecte* AUtilisateur, ICreerCopieDeSauvegardeNetBase* ACopieDeSauvegarde);

    // ANomFichierOuRepInitial with a file-name part is the file; otherwise the save dialog opens
    // in that folder. An existing file is first kept as a backup copy. The parameters are applied
    // to the new base before its initial rows.
    bool Creer(TNetBase* ABase, IParametrageCreationBase* AParametrage, IProgressionFichier* AProgression,
               const QString& ANomFichierOuRepInitial) override;

private:
    Ref<IIHMGestionFichier> FIHM;
    Ref<IInformationApplication> FInformation;
    Ref<IGestionUtilisateurConnecte> FUtilisateur;
    Ref<ICreerCopieDeSauvegardeNetBase> FCopieDeSauvegarde;
};

class TAuxCreerCopieBase : public TImplemente<TObjetInterfacable, ICreerCopieBase> {
    ZV_CLASSE(TAuxCreerCopieBase, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TAuxCreerCopieBase(IIHMGestionFichier* AIHM, IInformationApplication* AInformation,
                       ICreerCopieDeSauvegardeNetBase* ACopieDeSauvegarde);

    // Proposes "Copie_<file name>.zvn"; ARepertoire receives the folder chosen.
    bool CreerCopieInteractive(TNetBase* ABase, QString& ARepertoire) override;
    // An existing target is first kept as a backup copy.
    bool CreerCopie(TNetBase* ABase, const QString& ANomFichier, QString& AErreur) override;

private:
    Ref<IIHMGestionFichier> FIHM;
    Ref<IInformationApplication> FInformation;
    Ref<ICreerCopieDeSauvegardeNetBase> FCopieDeSauvegarde;
};

class TAuxCreerCopieDeSauvegardeNetBase : public TImplemente<TObjetInterfacable, ICreerCopieDeSauvegardeNetBase> {
    ZV_CLASSE(TAuxCreerCopieDeSauvegardeNetBase, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TAuxCreerCopieDeSauvegardeNetBase(TListeNetFormatterClass* AFormatters);

    // The file set goes to "<name>.bak", "<name>VersionInconnue.bak" when the file's version
    // cannot be read, "<name>_V_a_b_c.bak" when it is another than AVersionProgramme.
    bool CreerCopieDeSauvegarde(const QString& ANomFichier, const TypeVersion& AVersionProgramme) override;
    // The name of that copy.
    QString NomCopieDeSauvegarde(const QString& ANomFichier, const TypeVersion& AVersionProgramme);

private:
    Ref<TListeNetFormatterClass> FFormatters;
};

// Copies the base file ANomFichier and its users' files to ANomCopie (the users' files follow the
// copy's companion folder). Raises on failure.
void CopierJeuFichiersBase(const QString& ANomFichier, const QString& ANomCopie);

} // namespace zv
