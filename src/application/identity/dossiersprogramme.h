#pragma once
// The program's folders service: where the program keeps what does not belong to a base (settings
// files, journals, models, exported files, caches). Each folder hangs below a base folder
// (the machine's application data, the user's, or the user's temporary folder), then below the
// ladder "Maravel", product, edition, version, language:
//
//     <machine base>/Maravel/ZORVANE/MONOPOSTE/VERSION 12-0 (2014)/FR/
//
// The two application-data bases can be moved by an administrator with the string values
// "CSIDL_COMMON_APPDATA" and "CSIDL_APPDATA" of the machine's registry key
// "SOFTWARE\Maravel\SurchargeRepertoiresWindows" (absolute paths; anything else is ignored).
// Made once by the application from the application-information service and registered under
// IDossierSpecial; the rest of the program asks it for folders.

#include "foundation/core/objetinterfacable.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/process/informationapplication.h"

#include <QtCore/QString>

namespace zv {

class TDossierSpecial : public TImplemente<TObjetInterfacable, IDossierSpecial> {
    ZV_CLASSE(TDossierSpecial, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Reads the bases once and chooses the working folder, which it creates: the context's
    // folder, else the folder of the running version with the language, else for a tool
    // (PMV_OUTIL) the edition's folder. AContexte may be null, AInformationApplication not.
    TDossierSpecial(IInformationApplication* AInformationApplication, IContexteExecution* AContexte);

    void Dossier(TypeDossierWindows AGenre, TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                 const QString& ANomFichier, QString& AChemin) override;
    // Without a base (no folder from the system), the program's folder stands in its place and no
    // level is added; the language and ANomFichier are still joined. With ODS_Creer the folder is
    // created with its missing parents (silently when that fails): below the machine's base with
    // owner and group rights, elsewhere for the owner only.
    void DossierApplication(const QString& ANomApplication, TypeDossierWindows AGenre, TypeNiveauDossierSpecial ANiveau,
                            TypeOptionsDossierSpecial AOptions, const QString& ANomFichier, QString& AChemin) override;
    // The versioned folder with the language, then "Serveurs", "Plannings" or "Installations"
    // (kinds 0 to 2) and the context's name (not created); kind 3 is the versioned folder without
    // language, created. Another kind, or a name that is not a plain folder name, raises.
    void DossierContexte(IContexteExecution* AContexte, QString& AChemin) override;
    void DossierTravail(QString& AChemin) override { AChemin = FDossierTravail; }
    bool ChangerDossierTravail(const QString& AChemin) override;

private:
    Ref<IInformationApplication> FInformationApplication;
    QString FDossierTravail;
    QString FBaseCommune;
    QString FBaseUtilisateur;
};

// The base folder of application data of the machine: the override of the machine's registry
// (an installation shared by several users names there a folder of the program's group), else
// the user's data folder, no folder of the system being open to every user; empty when neither
// gives one.
QString BaseDossierCommun();
// The folder of the program's machine-wide lock files, "Maravel/Verrous/" in the machine's base
// (the program's folder when there is none), created and shared with the program's group.
QString DossierVerrousMachine();

} // namespace zv
