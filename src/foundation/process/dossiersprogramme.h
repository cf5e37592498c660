#pragma once
// The program's folders service (IDossierSpecial): every folder of the program outside the bases,
// below a base folder of the system and the ladder maker, product, edition, version, language. The
// application layer implements it (application/identity/dossiersprogramme.h) and registers it in the
// dictionary of extensions. Every path it answers ends with a separator.

#include "foundation/core/interface.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

enum class TypeNiveauDossierSpecial : uint8_t {
    NDS_Societe,           // the maker's folder
    NDS_Produit,           // the product's
    NDS_Application,       // the edition's
    NDS_ApplicationCommun, // common to every version of the edition
    NDS_AppliVersionnee    // of the running version
};

enum class TypeDossierWindows : uint8_t {
    DW_Commun,      // application data of the machine
    DW_Utilisateur, // the user's application data
    DW_Temporaire   // the user's temporary folder
};

// Options (bits): create the folder and its missing parents; add the language's folder.
using TypeOptionsDossierSpecial = uint8_t;
constexpr TypeOptionsDossierSpecial ODS_Creer = 1;
constexpr TypeOptionsDossierSpecial ODS_Langue = 2;

// An execution context: a kind (0 servers, 1 plannings, 2 installations, 3 the plain versioned
// folder) and a name.
class IContexteExecution : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{DAB0F2F5-AD42-41D5-A2F6-095B0BFA71C9}");
    virtual int32_t GetGenre() = 0;
    virtual QString GetNom() = 0;
};

class IDossierSpecial : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{97D44588-E77B-4674-AF7C-41BC63C241CF}");
    // DossierApplication for the running edition.
    virtual void Dossier(TypeDossierWindows AGenre, TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                         const QString& ANomFichier, QString& AChemin) = 0;
    // The folder of the level ANiveau for the edition folder ANomApplication, then the language
    // (ODS_Langue), then ANomFichier (a sub-folder or a file) when not empty.
    virtual void DossierApplication(const QString& ANomApplication, TypeDossierWindows AGenre,
                                    TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                                    const QString& ANomFichier, QString& AChemin) = 0;
    // The working folder of an execution context.
    virtual void DossierContexte(IContexteExecution* AContexte, QString& AChemin) = 0;
    // The folder the application chose for its own files.
    virtual void DossierTravail(QString& AChemin) = 0;
    // Replaces the working folder and creates it; whether it exists afterwards.
    virtual bool ChangerDossierTravail(const QString& AChemin) = 0;
};

} // namespace zv
