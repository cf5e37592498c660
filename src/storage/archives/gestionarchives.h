#pragma once
// The archive and restore commands of a base, the list of its backups ("<name>NN.sauv") and
// archives ("<name>_yyyymmdd_hhhnn.arch.zip", or "<name>.arch" in a sub-folder of the archiving
// folder), and the restore of one of them in place of the displayed base once every window is
// closed.
//
// The dialogs go through IIHMArchives; the displayed base is saved, replaced and its windows closed
// through IRemplacementBaseAffichee, which the displayed-base manager and the screens implement.
// The identity card of each listed base is read through ILecteurCarteIdentite, which the model
// implements (it reads the "PROPRIETES" block); without one, the lines have no card.

#include "application/chain/traitementdiffere.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/time/datetime.h"
#include "storage/archives/emplacementarchiver.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IProgressionFichier;

// "Base_20240131_18h30.arch.zip": the base name "Base", the stamp "_20240131_18h30" and its date.
// The name must end with ".arch.zip" (any case) after something and a stamp
// "_[1-9][0-9][0-9][0-9][0-1][0-9][0-3][0-9]_[0-2][0-9]h[0-5][0-9]" that makes a valid date and time.
bool DecoderNomArchiveDatee(const QString& ANomFichier, QString& ANomBase, QString& AHorodatage, TDateTime& ADate);

enum class TypeEnumereTypeArchi : uint8_t { Archive, Sauvegarde, BaseCourante };

struct TypeAffichageListeArchi {
    TypeEnumereTypeArchi TypeArchi = TypeEnumereTypeArchi::Archive;
    TDateTime DateArchi;
    // The XML text of the identity card of that base, empty when it could not be read.
    QString TexteCarte;
    QString CheminCompletBase;
};

class ILecteurCarteIdentite : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5E0C2B7A-93D1-4F68-A2C5-71B8E04D9F36}");
    // The card text of a base file without loading it; empty when it cannot be read.
    virtual QString TexteCarteFichier(const QString& ANomFichier) = 0;
    // The card text of the first entry of the archive with that extension; empty when none.
    virtual QString TexteCarteArchive(const QString& ANomArchive, const QString& AExtension) = 0;
};

// Reads the card of an archive's base as the card of a file: the first entry with the extension
// is extracted into a private temporary folder, read by TexteCarteFichier, and deleted.
class TLecteurCarteIdentiteArchives : public TImplemente<TObjetInterfacable, ILecteurCarteIdentite> {
    ZV_CLASSE(TLecteurCarteIdentiteArchives, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TLecteurCarteIdentiteArchives() : TImplemente(true) {}
    // Empty when the archive cannot be read or holds no such entry.
    QString TexteCarteArchive(const QString& ANomArchive, const QString& AExtension) override;
};

// Gathers the backups of ANomBase's file in ARepertoireSauvegarde and its archives in
// ARepertoireArchivage (either empty or missing: nothing of that kind), most recent first.
QList<TypeAffichageListeArchi> RecupererListeArchives(const QString& ANomBase, const QString& ARepertoireSauvegarde,
                                                      const QString& ARepertoireArchivage, ILecteurCarteIdentite* ALecteur,
                                                      IProgressionFichier* AProgression = nullptr);

// The dialogs of the commands.
class IIHMArchives : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B4D6E1F8-2A73-4C95-8E0B-6F1A3C27D584}");
    // "Choix de la base à archiver", ".zvn" files, an existing one; false when cancelled.
    virtual bool ChoisirBaseAArchiver(QString& ANomFichier, const QString& ARepertoireInitial) = 0;
    // A Yes/No question; true for Yes.
    virtual bool Confirmer(const QString& AQuestion) = 0;
    // "Choix du répertoire où archiver et compacter la base", ".zip" files, with the four
    // "Options de compactage" (attached documents, letter templates, sent letters, photos),
    // unticked at first; false when cancelled.
    virtual bool ChoisirArchive(QString& ANomArchive, TypeFichiersAnnexesArchives& AOptions) = 0;
    // "Choix d'une archive à récupérer", ".zip" files.
    virtual bool ChoisirArchiveARecuperer(QString& ANomArchive, const QString& ARepertoireInitial) = 0;
    // "Choix du répertoire où décompacter l'archive", ".zvn" files.
    virtual bool ChoisirNomBaseRecuperee(QString& ANomBase, const QString& ARepertoireInitial) = 0;
    virtual Ref<IProgressionFichier> CreerProgression(const QString& ATexte) = 0;
    virtual void AfficherErreur(const QString& AMessage, const QString& ATitre) = 0;
};

// What the commands ask of the displayed base and of the screens.
class IRemplacementBaseAffichee : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0F83A5C1-6B2E-4D97-B1E4-8C5D2A9F7306}");
    // Saves the displayed base.
    virtual bool EnregistrerBaseAffichee() = 0;
    // Opens ANomFichier as the displayed base, saved at once under ANomEnregistrerSous when given.
    virtual bool OuvrirBaseAffichee(const QString& ANomFichier, const QString& ANomEnregistrerSous) = 0;
    // Leaves any data entry and closes the windows but the main one; true when something was
    // still open.
    virtual bool SortirSaisieEtFermerFiches() = 0;
};

// "Archiver et compacter une base...": the displayed base is at ARang. True when the archive was
// built; a failed build is shown and leaves no file.
bool ArchiverBase(IIHMArchives& AIHM, IRemplacementBaseAffichee* ABaseAffichee, int32_t ARang);

// Unpacks ANomArchive into ARepertoireDestination under ANouveauNomBase (without extension; when
// empty, the archive's base name is given back there), every associated file included; the
// extraction is simulated first, so nothing is written when one file could not be. False, with
// "Au moins un fichier de l'archive ne peut être décompacté dans le répertoire %s", on failure;
// false, with "Aucune base n'a été trouvée dans l'archive %s", when the archive holds no base.
bool Decompacter(const QString& ANomArchive, const QString& ARepertoireDestination, bool ABaseChargee,
                 QString& ANouveauNomBase, const QString& AExtensionBase, IIHMArchives* AIHM, bool AAvecProgression);

// "Récupérer une base compactée...": unpacks the archive (chosen when ANomArchive is empty) under
// the name the user confirms, then opens it as the displayed base. ANomNouvelleBase: its full name.
bool RecupererBase(IIHMArchives& AIHM, IRemplacementBaseAffichee* ABaseAffichee, bool ABaseChargee, int32_t ARang,
                   const QString& ANomArchive, QString& ANomNouvelleBase);

// "B_SauvegardeDu05-03-2024.zvn" beside the displayed base B.zvn for the label "SauvegardeDu05-03-2024".
QString NomBaseRestauree(const QString& ANomBaseAffichee, const QString& ALibelle);
// "SauvegardeDu" or "ArchiveDu", then the date as "dd-mm-yyyy".
QString LibelleRestauration(const TypeAffichageListeArchi& ALigne);

// Opens a line of the list in place of the displayed base ANomBaseAffichee: a backup as it is, an
// archive once unpacked into its own folder under its own name. The replacement is queued with
// AGestion and runs once every window is closed; the result of queueing is the result.
bool RestaurerLigne(const TypeAffichageListeArchi& ALigne, const QString& ANomBaseAffichee,
                    IRemplacementBaseAffichee* ABaseAffichee, IGestionTraitementDiffere* AGestion, IIHMArchives* AIHM);

// Waits until the windows are closed (AFiche: the window asking, none for the main one).
class TTraitementDiffereApresSortieSaisieEtFermetureFiches : public TImplemente<TObjetInterfacable, ITraitementDiffere> {
    ZV_CLASSE(TTraitementDiffereApresSortieSaisieEtFermetureFiches, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Makes a first attempt at closing them.
    TTraitementDiffereApresSortieSaisieEtFermetureFiches(IRemplacementBaseAffichee* ABaseAffichee, bool AAvecFiche);

    // Not ready while there was still something to close.
    bool PeutEtreExecute() override;

protected:
    Ref<IRemplacementBaseAffichee> FBaseAffichee;
    bool FAvecFiche;
};

// Opens the base in place of the displayed one, saved under a new name; the base displayed before
// is opened again when that fails.
class TTraitementDiffereRestaurationArchiveAppGraphique : public TTraitementDiffereApresSortieSaisieEtFermetureFiches {
    ZV_CLASSE(TTraitementDiffereRestaurationArchiveAppGraphique, TTraitementDiffereApresSortieSaisieEtFermetureFiches)
public:
    TTraitementDiffereRestaurationArchiveAppGraphique(IRemplacementBaseAffichee* ABaseAffichee, const QString& ANomBaseAOuvrir,
                                                      const QString& ANomBaseAffichee, const QString& ANomEnregistrerSous);

    // Done unless both openings failed.
    bool Executer() override;

private:
    QString FNomBaseAOuvrir;
    QString FNomBaseAffichee;
    QString FNomEnregistrerSous;
};

} // namespace zv
