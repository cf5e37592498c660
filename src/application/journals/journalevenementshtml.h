#pragma once
// The HTML event journal: a UTF-8 file that opens in a browser as a sortable, filterable table of
// the events. A header (a whole page with its styles and scripts, left open) is followed by one
// line per event calling the page's script:
//
//     <SCRIPT>AjouterEvenement ("4242", "Interne", "Informations", "infos", "détail", "05/03/2024", "14:07:09:42");</SCRIPT>
//
// Past 1,000,000 bytes the file is copied to a backup named after the time ("Backup_05_03_24__14_07_09_042.log")
// and starts again; the oldest backups beyond ten are deleted. Several processes may append to the
// same file. A failure while writing loses the event and nothing else.

#include "application/journals/journauxevenements.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace zv {

class TStream;

// ATexte as the inside of a double-quoted script string that reads back to ATexte: backslash,
// double and single quotes escaped, CR and LF as \r and \n, the other script line breaks as \u
// escapes, and "<" as \x3C so that no text can close the page's script.
QString EchapperChaineScript(const QString& ATexte);

class TJournalEvenementsHTML : public TImplemente<TCustomJournalEvenements, IJournalEvenementsFichier> {
    ZV_CLASSE(TJournalEvenementsHTML, TCustomJournalEvenements)
public:
    // Each may be empty for its default: the working folder of the special folders, "Journal",
    // "JournalEvenements". The journal's folder is made when missing; without a working folder
    // the journal writes nothing.
    TJournalEvenementsHTML(const QString& ADossier, const QString& ANomFichier, const QString& ASousDossier);
    ~TJournalEvenementsHTML() override;

    void Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                const QString& AInfos) override;
    // Copies the file (with its header) to the display folder as "Journal.html" and opens the copy.
    void Afficher() override;

    QString GetNomFichier() override;
    TStream* GetFlux() override;
    int32_t GetNbMaxSauvegardes() override { return FNbMaxSauvegardes; }
    void SetNbMaxSauvegardes(int32_t ANombre) override { FNbMaxSauvegardes = ANombre; }

    // The journal's folder, with its trailing separator; empty without a working folder.
    const QString& Dossier() const noexcept { return FDossier; }
    // Where Afficher puts its copy: the temporary folder until set.
    void SetDossierAffichage(const QString& ADossier) { FDossierAffichage = ADossier; }
    int64_t TailleMax() const noexcept { return FTailleMax; }

    // The page written at the head of a new file.
    static QString Entete();

private:
    // Creates the file with its byte-order mark and header, closing the open one.
    void EcrireEntete();
    void EcrireLigne(TStream* AFlux, const QString& ANomCategorie, const QString& APriorite, const QString& AInfos,
                     const QString& ADetail, const QString& ADate, const QString& AHeure);
    void Tourner(TStream* AFlux, const QString& ADate, const QString& AHeure);
    void SupprimerSauvegardesEnTrop();

    QString FDossier;
    QString FNomFichier = QStringLiteral("Journal");
    QString FExtension = QStringLiteral(".log");
    QString FPrefixeSauvegarde = QStringLiteral("Backup");
    QString FDossierAffichage;
    int64_t FTailleMax = 1000000;
    int32_t FNbMaxSauvegardes = 10;
    std::unique_ptr<TStream> FFlux;
};

} // namespace zv
