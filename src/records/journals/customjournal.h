#pragma once
// Journals: named text logs held in a series of files in one folder (one per day or per month),
// whose total size may be capped. TCustomJournal is the base (the registry of journals, the file
// names, the size cap, the cache keeping the current file open); TJournalHttpPeriodiqueSimple
// (journalhttpperiodiquesimple.h) writes the lines.
//
// A journal never reports a failure: a line that cannot be written is lost, a file that cannot be
// deleted stays. It deletes only files of its own folder.
//
// A journal does not free itself when its last reference goes. Its owner holds it in a Ref and
// hands it over with Liberer when done, and LibererJournaux does the same at the end of the
// program, so that the two may come in either order.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

namespace zv {

class TFormateurTexte;

class IActivationJournal : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{214C857C-2E3E-4001-B64D-3859441078DE}");
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AActif) = 0;
};

class IAdministrationJournal : public virtual IActivationJournal {
public:
    static constexpr TGUID IID = Guid("{3D3B7DF5-EEE6-4505-8581-F4B51070238A}");
    virtual QString GetNom() = 0;
    virtual QString GetTypeContenu() = 0;
    // The names, with their extension, of the plain files of the journal's folder ending with the
    // journal's extension, ascending, without duplicates.
    virtual QStringList ListeFichiers() = 0;
    // The journal's folder, ANomFichier (a name without the extension), then the extension.
    virtual QString NomFichierComplet(const QString& ANomFichier) = 0;
    virtual QString GetNomFichierCourant() = 0;
    // Deletes the journal's file of that name (without the extension). A name holding a path
    // separator, "." or "..", deletes nothing.
    virtual void SupprimerFichier(const QString& ANomFichier) = 0;
    // Cap on the total size of the journal's files, in mebibytes; 0 (or less) for none.
    virtual void SetTailleMaxMo(int32_t ATailleMaxMo) = 0;
    virtual bool GetIndicateurAdministration() = 0;
};

// The open journal file and its formatter: UTF-8 without byte-order mark, two-blank indentation
// unit, the header in front of the first line of an empty file.
class TCacheFormateurFichierTexte : public TObject {
    ZV_CLASSE(TCacheFormateurFichierTexte, TObject)
public:
    explicit TCacheFormateurFichierTexte(const QString& AEntete);
    ~TCacheFormateurFichierTexte() override;

    // The formatter writing at the end of ANomFichier, which is created (empty) when missing. The
    // same name as before (with case) keeps the open file; another closes it first. Raises
    // EStreamError when the file cannot be opened.
    TFormateurTexte* GetFormateur(const QString& ANomFichier);
    // The open file's path, empty when none is.
    QString NomFichier() const;
    // Closes the open file.
    void Fermer();

private:
    QString FEntete;
    QString FNomFichier;
    std::unique_ptr<TFormateurTexte> FFormateur;
};

class TCustomJournal : public TObjetInterfacable, public IAdministrationJournal {
    ZV_CLASSE(TCustomJournal, TObjetInterfacable)
public:
    // ANomFichierModele is the journal's folder followed by a file name whose extension is that of
    // every journal file ("/data/Journaux/JournalExceptions/.log"). Registers the journal under
    // ANom, replacing any journal of that name.
    TCustomJournal(const QString& ANom, const QString& ANomFichierModele, bool AActif, int32_t ATailleMaxMo,
                   bool AIndicateurAdministration);
    // Closes the open file; unregisters the journal when its name still maps to it.
    ~TCustomJournal() override;

    // The header of new files; none here.
    virtual QString GetEntete();
    // Before a new file is made: deletes the oldest files (ascending names) until the total size
    // of the journal's files is within the cap. True when a file was deleted.
    virtual bool PurgerSelonTaille();
    virtual void Ecrire(const QString& ATexte) = 0;

    bool GetActif() override { return FActif; }
    void SetActif(bool AActif) override;
    QString GetNom() override { return FNom; }
    QString GetTypeContenu() override = 0;
    QStringList ListeFichiers() override;
    QString NomFichierComplet(const QString& ANomFichier) override;
    // The model path here.
    QString GetNomFichierCourant() override;
    void SupprimerFichier(const QString& ANomFichier) override;
    void SetTailleMaxMo(int32_t ATailleMaxMo) override { FTailleMaxMo = ATailleMaxMo; }
    bool GetIndicateurAdministration() override { return FIndicateurAdministration; }

    void EcrireSiActif(const QString& ATexte);
    // ATexte as one line of the current file (its line breaks escaped, see EchapperFinsDeLigne),
    // the folder made and the purge run first when the file is new.
    void EcrireLigneBrute(const QString& ATexte);
    // FIndentation blanks.
    QString GetIndentationTexte() const;
    void SetIndentation(int32_t AIndentation) { FIndentation = AIndentation; }

    // The folder of the model path, with its trailing separator, and its extension, with its dot.
    QString Dossier() const;
    QString Extension() const;
    int32_t TailleMaxMo() const noexcept { return FTailleMaxMo; }

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

    std::unique_ptr<TCacheFormateurFichierTexte> FCache;
    QString FNom;
    QString FNomFichierModele;
    bool FActif;
    int32_t FTailleMaxMo;
    bool FIndicateurAdministration;
    int32_t FIndentation = 0;
};

// Puts the journal under its name, replacing (not freeing) any journal of that name.
void EnregistrerJournal(TCustomJournal* AJournal);
TCustomJournal* TrouverJournal(const QString& ANom);
// At the end of the program: hands over every journal still registered (freed now, or with the
// last reference its owner holds), then frees the registry.
void LibererJournaux();

} // namespace zv
