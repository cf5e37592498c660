#pragma once
// The language change. A ".lng" file beside the program says which resource module serves which
// locale ("fr-FR=...", "fr=...", "Defaut=...", the first matching line wins) and, with
// "CheminMiseAJour", from which web folder the modules are refreshed. Loading a module asks every
// subscriber to prepare for it (any may refuse), attaches it to the program and tells every
// subscriber to switch.
//
//     ChargerModuleDeRessourcesPourLocale(1040, nullptr);   // Italian, when the .lng has it

#include "application/translation/notifiablechangementdelangue.h"
#include "foundation/text/chaineressource.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TCustomTraceur;

using LCID = uint32_t;

ZV_DECLARER_CHAINE_RESSOURCE(ChangementDeLangue_RS_LocaleModuleDeRessources);

class TChangementDeLangue {
public:
    TChangementDeLangue() = default;

    void Abonner(INotifiableChangementDeLangue* ANotifiable);
    // True when the list became empty.
    bool Desabonner(INotifiableChangementDeLangue* ANotifiable);
    QString NomModulePourLaLocale(LCID ALocale, bool AAvecVerifPresenceDll);
    bool ChargerModuleDeRessources(const QString& AFichierRessources, TCustomTraceur* ATraceur);
    // The value of ACle in the ".lng" file, empty when it has none.
    QString ValeurConfigLng(const QString& ACle);
    // The ".lng" file is read again at the next use.
    void OublierConfigLng() {
        FCacheConfigLng.clear();
        FConfigLngLu = false;
    }

private:
    const QString& ConfigLng();

    QList<Ref<INotifiableChangementDeLangue>> FListeNotifiables;
    QString FCacheConfigLng;
    bool FConfigLngLu = false;
};

// A resource module file being loaded.
class TModuleDeRessources {
public:
    TModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur);
    ~TModuleDeRessources();
    TModuleDeRessources(const TModuleDeRessources&) = delete;
    TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

    // Loads the file once; 0 when it cannot be. With AAppelantProprietaire the caller takes the
    // module over and the next call loads the file again.
    HMODULE Handle(bool AAppelantProprietaire);
    // Makes the module the resource instance of the program.
    void AttacherATousLesModules();
    // Refreshes the file from the web folder AUrlBase (ending with "/"): nothing is downloaded when
    // the folder's "<file>.md5" holds the file's digest, otherwise the file is downloaded to a
    // temporary name and renamed over it. True when the file is up to date.
    bool MettreAJour(const QString& AUrlBase);

private:
    QString FNomFichier;
    TCustomTraceur* FTraceur;
    HMODULE FDernierHandle = 0;
};

// The process's language change (made on first use, freed when its last subscriber goes).
void AbonnerChangementDeLangue(INotifiableChangementDeLangue* ANotifiable);
void DesabonnerChangementDeLangue(INotifiableChangementDeLangue* ANotifiable);
// The module of the locale (0: only "Defaut" lines match), as a path in the program's folder;
// empty without ".lng" file. With AAvecVerifPresenceDll a missing file is skipped unless the
// modules can be fetched. No matching line raises "Fichier .lng incorrect".
QString NomModulePourLaLocale(LCID ALocale, bool AAvecVerifPresenceDll);
// Loads the module and switches every subscriber to it; False when it cannot be loaded or a
// subscriber refused (the current texts stay).
bool ChargerModuleDeRessources(const QString& AFichierRessources, TCustomTraceur* ATraceur);
bool ChargerModuleDeRessourcesPourLocale(LCID ALocale, TCustomTraceur* ATraceur);
// The file start-up takes as the default module, for the message of a broken installation: the
// module the ".lng" file names, else the ".lng" file itself (missing, or naming no default module).
QString FichierModuleDeRessourcesAttendu();
// The language code ("fr", "it"...) of the loaded module's locale; empty for an unknown locale.
QString LangueModuleDeRessources();

// The language code and country code of a locale number; False for a locale this program does not
// know.
bool NomsDeLocale(LCID ALocale, QString& ALangue, QString& APays);

// The ".lng" file read instead of the one beside the program, its folder standing for the
// program's (tests); empty: the program's again. The process's change reads it again.
void DefinirFichierLng(const QString& AFichier);

} // namespace zv
