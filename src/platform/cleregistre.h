#pragma once
// The registry the program keeps its per-user and per-machine values in, held in INI files read
// and written through QSettings, one file per hive. Key paths keep their "Software\..." form: each
// component between backslashes is a group of the file. Values are strings.
//
//     auto cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_CURRENT_USER, u"Software\\Maravel\\Session"_s, true);
//     if (cle && cle->EcrireChaine(u"Base"_s, chemin)) ...
//
// The user's hive is private to the user (folder 0700, file 0600); every write reaches the file
// before it answers, through a temporary file renamed over the old one. Names compare exactly
// (case included), unlike the Windows registry.

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <optional>

class QSettings;

namespace zv {

enum class TRacineRegistre : uint32_t {
    Aucune = 0,
    HKEY_CURRENT_USER = 0x80000001u,
    HKEY_LOCAL_MACHINE = 0x80000002u,
};

// The file holding a hive: for the user, "zorvane/HKEY_CURRENT_USER.ini" in the user's
// configuration folder; for the machine, the first "zorvane/HKEY_LOCAL_MACHINE.ini" found in the
// system's configuration folders (/etc/xdg...), never in the user's, so a user cannot stand in for
// the machine. Empty for Aucune.
QString FichierRacineRegistre(TRacineRegistre ARacine);
// Puts a hive in another file (tests, a configured location); an empty name restores the default.
void DefinirFichierRacineRegistre(TRacineRegistre ARacine, const QString& AFichier);

// An open key.
class TCleRegistre {
public:
    // The key AChemin of ARacine; with ACreer it is created, with its parents, when missing.
    // None when it does not exist and was not created (or the hive's file cannot be written).
    static std::unique_ptr<TCleRegistre> Ouvrir(TRacineRegistre ARacine, const QString& AChemin, bool ACreer);
    // Whether the key exists (it holds a value or a sub-key, or was created).
    static bool Existe(TRacineRegistre ARacine, const QString& AChemin);

    TCleRegistre(const TCleRegistre&) = delete;
    TCleRegistre& operator=(const TCleRegistre&) = delete;
    ~TCleRegistre();

    TRacineRegistre Racine() const noexcept { return FRacine; }
    // The key's path, its components joined by backslashes, without leading or trailing one.
    const QString& Chemin() const noexcept { return FChemin; }

    // The string value ANom; none when the key has no such value.
    std::optional<QString> LireChaine(const QString& ANom) const;
    bool ExisteValeur(const QString& ANom) const;
    // False when the hive's file could not be written (nothing changed then).
    bool EcrireChaine(const QString& ANom, const QString& AValeur);

private:
    TCleRegistre(TRacineRegistre ARacine, QString AChemin, QString AGroupe, std::unique_ptr<QSettings> AReglages);

    TRacineRegistre FRacine;
    QString FChemin;
    QString FGroupe;
    std::unique_ptr<QSettings> FReglages;
};

} // namespace zv
