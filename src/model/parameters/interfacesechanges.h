#pragma once
// The settings services' interfaces of the automatic exports and imports, in slot order: one
// operation per field of a setting, then ModifierParametres, which sets them all in one
// transaction, the timing fields and the activity flag last. They run no export nor import.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/time/datetime.h"
#include "model/parameters/parametresimportexport.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IServiceExportICAL : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D192EEDB-2C94-4860-9F46-CC857E828403}");
    virtual void ModifierRepertoire(TypeGenreRessourceImp AType, const QString& ARepertoire) = 0;
    virtual void ModifierNomFichier(TypeGenreRessourceImp AType, const QString& ANomFichier) = 0;
    virtual void ModifierExtension(TypeGenreRessourceImp AType, const QString& AExtension) = 0;
    virtual void ModifierActif(TypeGenreRessourceImp AType, bool AActif) = 0;
    virtual void ModifierFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AFrequence) = 0;
    virtual void ModifierHeure(TypeGenreRessourceImp AType, TDateTime AHeure) = 0;
    virtual void ModifierIntervalle(TypeGenreRessourceImp AType, int32_t AIntervalle) = 0;
    virtual void ModifierNomFichierAvecUID(TypeGenreRessourceImp AType, bool ANomFichierAvecUID) = 0;
    virtual void ModifierNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool ANomFichierAvecCleUnique) = 0;
    virtual void ModifierParametres(TypeGenreRessourceImp AType, const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceExportICAL,
    ZV_METHODE(ModifierRepertoire, "AType", "ARepertoire"),
    ZV_METHODE(ModifierNomFichier, "AType", "ANomFichier"),
    ZV_METHODE(ModifierExtension, "AType", "AExtension"),
    ZV_METHODE(ModifierActif, "AType", "AActif"),
    ZV_METHODE(ModifierFrequence, "AType", "AFrequence"),
    ZV_METHODE(ModifierHeure, "AType", "AHeure"),
    ZV_METHODE(ModifierIntervalle, "AType", "AIntervalle"),
    ZV_METHODE(ModifierNomFichierAvecUID, "AType", "ANomFichierAvecUID"),
    ZV_METHODE(ModifierNomFichierAvecCleUnique, "AType", "ANomFichierAvecCleUnique"),
    ZV_METHODE(ModifierParametres, "AType", "ARepertoire", "ANomFichier", "AExtension", "AActif", "AFrequence", "AHeure", "AIntervalle", "ANomFichierAvecUID", "ANomFichierAvecCleUnique"))

class TRelaisServiceExportICAL : public TRelaisServiceInvocable<IServiceExportICAL> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierRepertoire(TypeGenreRessourceImp AType, const QString& ARepertoire) override { Relayer<0>(AType, ARepertoire); }
    void ModifierNomFichier(TypeGenreRessourceImp AType, const QString& ANomFichier) override { Relayer<1>(AType, ANomFichier); }
    void ModifierExtension(TypeGenreRessourceImp AType, const QString& AExtension) override { Relayer<2>(AType, AExtension); }
    void ModifierActif(TypeGenreRessourceImp AType, bool AActif) override { Relayer<3>(AType, AActif); }
    void ModifierFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AFrequence) override { Relayer<4>(AType, AFrequence); }
    void ModifierHeure(TypeGenreRessourceImp AType, TDateTime AHeure) override { Relayer<5>(AType, AHeure); }
    void ModifierIntervalle(TypeGenreRessourceImp AType, int32_t AIntervalle) override { Relayer<6>(AType, AIntervalle); }
    void ModifierNomFichierAvecUID(TypeGenreRessourceImp AType, bool ANomFichierAvecUID) override { Relayer<7>(AType, ANomFichierAvecUID); }
    void ModifierNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool ANomFichierAvecCleUnique) override { Relayer<8>(AType, ANomFichierAvecCleUnique); }
    void ModifierParametres(TypeGenreRessourceImp AType, const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) override { Relayer<9>(AType, ARepertoire, ANomFichier, AExtension, AActif, AFrequence, AHeure, AIntervalle, ANomFichierAvecUID, ANomFichierAvecCleUnique); }
};

class IServiceExportTirosco : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C288403C-04C1-49C8-A963-0392D409E6FC}");
    virtual void ModifierRepertoire(const QString& ARepertoire) = 0;
    virtual void ModifierActif(bool AActif) = 0;
    virtual void ModifierFrequence(TypeFrequenceImportExport AFrequence) = 0;
    virtual void ModifierHeure(TDateTime AHeure) = 0;
    virtual void ModifierIntervalle(int32_t AIntervalle) = 0;
    virtual void ModifierGestionGroupe(TypeGestionGroupeExportVersTirosco AGestionGroupe) = 0;
    virtual void ModifierParametres(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, TypeGestionGroupeExportVersTirosco AGestionGroupe) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceExportTirosco,
    ZV_METHODE(ModifierRepertoire, "ARepertoire"),
    ZV_METHODE(ModifierActif, "AActif"),
    ZV_METHODE(ModifierFrequence, "AFrequence"),
    ZV_METHODE(ModifierHeure, "AHeure"),
    ZV_METHODE(ModifierIntervalle, "AIntervalle"),
    ZV_METHODE(ModifierGestionGroupe, "AGestionGroupe"),
    ZV_METHODE(ModifierParametres, "ARepertoire", "AActif", "AFrequence", "AHeure", "AIntervalle", "AGestionGroupe"))

class TRelaisServiceExportTirosco : public TRelaisServiceInvocable<IServiceExportTirosco> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierRepertoire(const QString& ARepertoire) override { Relayer<0>(ARepertoire); }
    void ModifierActif(bool AActif) override { Relayer<1>(AActif); }
    void ModifierFrequence(TypeFrequenceImportExport AFrequence) override { Relayer<2>(AFrequence); }
    void ModifierHeure(TDateTime AHeure) override { Relayer<3>(AHeure); }
    void ModifierIntervalle(int32_t AIntervalle) override { Relayer<4>(AIntervalle); }
    void ModifierGestionGroupe(TypeGestionGroupeExportVersTirosco AGestionGroupe) override { Relayer<5>(AGestionGroupe); }
    void ModifierParametres(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, TypeGestionGroupeExportVersTirosco AGestionGroupe) override { Relayer<6>(ARepertoire, AActif, AFrequence, AHeure, AIntervalle, AGestionGroupe); }
};

class IServiceExportSQL : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{9CE22F21-C392-48E1-ACE9-6334B077BCEF}");
    virtual void ModifierRepertoire(const QString& ARepertoire) = 0;
    virtual void ModifierActif(bool AActif) = 0;
    virtual void ModifierFrequence(TypeFrequenceImportExport AFrequence) = 0;
    virtual void ModifierHeure(TDateTime AHeure) = 0;
    virtual void ModifierIntervalle(int32_t AIntervalle) = 0;
    virtual void ModifierFormat(TypeFormatSpecifiqueSQL AFormat) = 0;
    virtual void ModifierNomFichier(const QString& ANomFichier) = 0;
    virtual void ModifierEncodage(TypeEncodageFichier AEncodage) = 0;
    virtual void ModifierParametres(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat, const QString& ANomFichier, TypeEncodageFichier AEncodage) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceExportSQL,
    ZV_METHODE(ModifierRepertoire, "ARepertoire"),
    ZV_METHODE(ModifierActif, "AActif"),
    ZV_METHODE(ModifierFrequence, "AFrequence"),
    ZV_METHODE(ModifierHeure, "AHeure"),
    ZV_METHODE(ModifierIntervalle, "AIntervalle"),
    ZV_METHODE(ModifierFormat, "AFormat"),
    ZV_METHODE(ModifierNomFichier, "ANomFichier"),
    ZV_METHODE(ModifierEncodage, "AEncodage"),
    ZV_METHODE(ModifierParametres, "ARepertoire", "AActif", "AFrequence", "AHeure", "AIntervalle", "AFormat", "ANomFichier", "AEncodage"))

class TRelaisServiceExportSQL : public TRelaisServiceInvocable<IServiceExportSQL> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierRepertoire(const QString& ARepertoire) override { Relayer<0>(ARepertoire); }
    void ModifierActif(bool AActif) override { Relayer<1>(AActif); }
    void ModifierFrequence(TypeFrequenceImportExport AFrequence) override { Relayer<2>(AFrequence); }
    void ModifierHeure(TDateTime AHeure) override { Relayer<3>(AHeure); }
    void ModifierIntervalle(int32_t AIntervalle) override { Relayer<4>(AIntervalle); }
    void ModifierFormat(TypeFormatSpecifiqueSQL AFormat) override { Relayer<5>(AFormat); }
    void ModifierNomFichier(const QString& ANomFichier) override { Relayer<6>(ANomFichier); }
    void ModifierEncodage(TypeEncodageFichier AEncodage) override { Relayer<7>(AEncodage); }
    void ModifierParametres(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat, const QString& ANomFichier, TypeEncodageFichier AEncodage) override { Relayer<8>(ARepertoire, AActif, AFrequence, AHeure, AIntervalle, AFormat, ANomFichier, AEncodage); }
};

class IServiceExportTexte : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{1E3738AC-6AA3-4B22-A99B-C93F9666DB55}");
    virtual void ModifierNomFormat(TypeExportAsciiAutomatique AType, const QString& ANomFormat) = 0;
    virtual void ModifierRepertoire(TypeExportAsciiAutomatique AType, const QString& ARepertoire) = 0;
    virtual void ModifierNomFichier(TypeExportAsciiAutomatique AType, const QString& ANomFichier) = 0;
    virtual void ModifierExtension(TypeExportAsciiAutomatique AType, const QString& AExtension) = 0;
    virtual void ModifierActif(TypeExportAsciiAutomatique AType, bool AActif) = 0;
    virtual void ModifierFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) = 0;
    virtual void ModifierHeure(TypeExportAsciiAutomatique AType, TDateTime AHeure) = 0;
    virtual void ModifierIntervalle(TypeExportAsciiAutomatique AType, int32_t AIntervalle) = 0;
    virtual void ModifierParametres(TypeExportAsciiAutomatique AType, const QString& ANomFormat, const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceExportTexte,
    ZV_METHODE(ModifierNomFormat, "AType", "ANomFormat"),
    ZV_METHODE(ModifierRepertoire, "AType", "ARepertoire"),
    ZV_METHODE(ModifierNomFichier, "AType", "ANomFichier"),
    ZV_METHODE(ModifierExtension, "AType", "AExtension"),
    ZV_METHODE(ModifierActif, "AType", "AActif"),
    ZV_METHODE(ModifierFrequence, "AType", "AFrequence"),
    ZV_METHODE(ModifierHeure, "AType", "AHeure"),
    ZV_METHODE(ModifierIntervalle, "AType", "AIntervalle"),
    ZV_METHODE(ModifierParametres, "AType", "ANomFormat", "ARepertoire", "ANomFichier", "AExtension", "AActif", "AFrequence", "AHeure", "AIntervalle"))

class TRelaisServiceExportTexte : public TRelaisServiceInvocable<IServiceExportTexte> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierNomFormat(TypeExportAsciiAutomatique AType, const QString& ANomFormat) override { Relayer<0>(AType, ANomFormat); }
    void ModifierRepertoire(TypeExportAsciiAutomatique AType, const QString& ARepertoire) override { Relayer<1>(AType, ARepertoire); }
    void ModifierNomFichier(TypeExportAsciiAutomatique AType, const QString& ANomFichier) override { Relayer<2>(AType, ANomFichier); }
    void ModifierExtension(TypeExportAsciiAutomatique AType, const QString& AExtension) override { Relayer<3>(AType, AExtension); }
    void ModifierActif(TypeExportAsciiAutomatique AType, bool AActif) override { Relayer<4>(AType, AActif); }
    void ModifierFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override { Relayer<5>(AType, AFrequence); }
    void ModifierHeure(TypeExportAsciiAutomatique AType, TDateTime AHeure) override { Relayer<6>(AType, AHeure); }
    void ModifierIntervalle(TypeExportAsciiAutomatique AType, int32_t AIntervalle) override { Relayer<7>(AType, AIntervalle); }
    void ModifierParametres(TypeExportAsciiAutomatique AType, const QString& ANomFormat, const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) override { Relayer<8>(AType, ANomFormat, ARepertoire, ANomFichier, AExtension, AActif, AFrequence, AHeure, AIntervalle); }
};

class IServiceImportSQL : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{162AAFCD-46D6-475D-A353-4176F6A99B11}");
    virtual void ModifierNomFormat(TypeImportAsciiAutomatique AType, const QString& ANomFormat) = 0;
    virtual void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) = 0;
    virtual void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) = 0;
    virtual void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) = 0;
    virtual void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) = 0;
    virtual void ModifierParametres(TypeImportAsciiAutomatique AType, const QString& ANomFormat, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceImportSQL,
    ZV_METHODE(ModifierNomFormat, "AType", "ANomFormat"),
    ZV_METHODE(ModifierActif, "AType", "AActif"),
    ZV_METHODE(ModifierFrequence, "AType", "AFrequence"),
    ZV_METHODE(ModifierHeure, "AType", "AHeure"),
    ZV_METHODE(ModifierIntervalle, "AType", "AIntervalle"),
    ZV_METHODE(ModifierParametres, "AType", "ANomFormat", "AActif", "AFrequence", "AHeure", "AIntervalle"))

class TRelaisServiceImportSQL : public TRelaisServiceInvocable<IServiceImportSQL> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierNomFormat(TypeImportAsciiAutomatique AType, const QString& ANomFormat) override { Relayer<0>(AType, ANomFormat); }
    void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) override { Relayer<1>(AType, AActif); }
    void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override { Relayer<2>(AType, AFrequence); }
    void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) override { Relayer<3>(AType, AHeure); }
    void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) override { Relayer<4>(AType, AIntervalle); }
    void ModifierParametres(TypeImportAsciiAutomatique AType, const QString& ANomFormat, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) override { Relayer<5>(AType, ANomFormat, AActif, AFrequence, AHeure, AIntervalle); }
};

class IServiceImportTexte : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{FB07E402-E758-4580-A732-F03A05388BB3}");
    virtual void ModifierNomFormat(TypeImportAsciiAutomatique AType, const QString& ANomFormat) = 0;
    virtual void ModifierRepertoire(TypeImportAsciiAutomatique AType, const QString& ARepertoire) = 0;
    virtual void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) = 0;
    virtual void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) = 0;
    virtual void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) = 0;
    virtual void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) = 0;
    virtual void ModifierParametres(TypeImportAsciiAutomatique AType, const QString& ANomFormat, const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceImportTexte,
    ZV_METHODE(ModifierNomFormat, "AType", "ANomFormat"),
    ZV_METHODE(ModifierRepertoire, "AType", "ARepertoire"),
    ZV_METHODE(ModifierActif, "AType", "AActif"),
    ZV_METHODE(ModifierFrequence, "AType", "AFrequence"),
    ZV_METHODE(ModifierHeure, "AType", "AHeure"),
    ZV_METHODE(ModifierIntervalle, "AType", "AIntervalle"),
    ZV_METHODE(ModifierParametres, "AType", "ANomFormat", "ARepertoire", "AActif", "AFrequence", "AHeure", "AIntervalle"))

class TRelaisServiceImportTexte : public TRelaisServiceInvocable<IServiceImportTexte> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierNomFormat(TypeImportAsciiAutomatique AType, const QString& ANomFormat) override { Relayer<0>(AType, ANomFormat); }
    void ModifierRepertoire(TypeImportAsciiAutomatique AType, const QString& ARepertoire) override { Relayer<1>(AType, ARepertoire); }
    void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) override { Relayer<2>(AType, AActif); }
    void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override { Relayer<3>(AType, AFrequence); }
    void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) override { Relayer<4>(AType, AHeure); }
    void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) override { Relayer<5>(AType, AIntervalle); }
    void ModifierParametres(TypeImportAsciiAutomatique AType, const QString& ANomFormat, const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) override { Relayer<6>(AType, ANomFormat, ARepertoire, AActif, AFrequence, AHeure, AIntervalle); }
};

// Declares the interfaces invocable with their relays (InitialiserModele calls it).
void DeclarerServicesEchanges();

} // namespace zv
