#pragma once
// The settings services of the automatic exchanges: the iCalendar export of timetables, the export
// to Tirosco, the SQL export, the text exports and the SQL and text imports. They change the
// settings the scheduled runs read and run nothing themselves. A single operation passes one
// value to the block's setter; ModifierParametres sets every field in one transaction of the base,
// the timing fields and then the activity flag last, and a refusal rolls the fields already set
// back. Exchange settings need an administrator of the data server.

#include "model/parameters/interfacesechanges.h"
#include "services/servicebase.h"

namespace zv {

class TServiceExportICAL : public TImplemente<TServiceZV, IServiceExportICAL> {
    ZV_CLASSE(TServiceExportICAL, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierRepertoire(TypeGenreRessourceImp AType, const QString& ARepertoire) override;
    void ModifierNomFichier(TypeGenreRessourceImp AType, const QString& ANomFichier) override;
    void ModifierExtension(TypeGenreRessourceImp AType, const QString& AExtension) override;
    void ModifierActif(TypeGenreRessourceImp AType, bool AActif) override;
    void ModifierFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AFrequence) override;
    void ModifierHeure(TypeGenreRessourceImp AType, TDateTime AHeure) override;
    void ModifierIntervalle(TypeGenreRessourceImp AType, int32_t AIntervalle) override;
    void ModifierNomFichierAvecUID(TypeGenreRessourceImp AType, bool ANomFichierAvecUID) override;
    void ModifierNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool ANomFichierAvecCleUnique) override;
    void ModifierParametres(TypeGenreRessourceImp AType, const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) override;

protected:
    void RecenserProxies() override;
};

class TServiceExportTirosco : public TImplemente<TServiceZV, IServiceExportTirosco> {
    ZV_CLASSE(TServiceExportTirosco, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierRepertoire(const QString& ARepertoire) override;
    void ModifierActif(bool AActif) override;
    void ModifierFrequence(TypeFrequenceImportExport AFrequence) override;
    void ModifierHeure(TDateTime AHeure) override;
    void ModifierIntervalle(int32_t AIntervalle) override;
    void ModifierGestionGroupe(TypeGestionGroupeExportVersTirosco AGestionGroupe) override;
    void ModifierParametres(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, TypeGestionGroupeExportVersTirosco AGestionGroupe) override;

protected:
    void RecenserProxies() override;
};

class TServiceExportSQL : public TImplemente<TServiceZV, IServiceExportSQL> {
    ZV_CLASSE(TServiceExportSQL, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierRepertoire(const QString& ARepertoire) override;
    void ModifierActif(bool AActif) override;
    void ModifierFrequence(TypeFrequenceImportExport AFrequence) override;
    void ModifierHeure(TDateTime AHeure) override;
    void ModifierIntervalle(int32_t AIntervalle) override;
    void ModifierFormat(TypeFormatSpecifiqueSQL AFormat) override;
    void ModifierNomFichier(const QString& ANomFichier) override;
    void ModifierEncodage(TypeEncodageFichier AEncodage) override;
    void ModifierParametres(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat, const QString& ANomFichier, TypeEncodageFichier AEncodage) override;

protected:
    void RecenserProxies() override;
};

class TServiceExportTexte : public TImplemente<TServiceZV, IServiceExportTexte> {
    ZV_CLASSE(TServiceExportTexte, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierNomFormat(TypeExportAsciiAutomatique AType, const QString& ANomFormat) override;
    void ModifierRepertoire(TypeExportAsciiAutomatique AType, const QString& ARepertoire) override;
    void ModifierNomFichier(TypeExportAsciiAutomatique AType, const QString& ANomFichier) override;
    void ModifierExtension(TypeExportAsciiAutomatique AType, const QString& AExtension) override;
    void ModifierActif(TypeExportAsciiAutomatique AType, bool AActif) override;
    void ModifierFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override;
    void ModifierHeure(TypeExportAsciiAutomatique AType, TDateTime AHeure) override;
    void ModifierIntervalle(TypeExportAsciiAutomatique AType, int32_t AIntervalle) override;
    void ModifierParametres(TypeExportAsciiAutomatique AType, const QString& ANomFormat, const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) override;

protected:
    void RecenserProxies() override;
};

class TServiceImportSQL : public TImplemente<TServiceZV, IServiceImportSQL> {
    ZV_CLASSE(TServiceImportSQL, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierNomFormat(TypeImportAsciiAutomatique AType, const QString& ANomFormat) override;
    void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) override;
    void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override;
    void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) override;
    void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) override;
    void ModifierParametres(TypeImportAsciiAutomatique AType, const QString& ANomFormat, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) override;

protected:
    void RecenserProxies() override;
};

class TServiceImportTexte : public TImplemente<TServiceZV, IServiceImportTexte> {
    ZV_CLASSE(TServiceImportTexte, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierNomFormat(TypeImportAsciiAutomatique AType, const QString& ANomFormat) override;
    void ModifierRepertoire(TypeImportAsciiAutomatique AType, const QString& ARepertoire) override;
    void ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) override;
    void ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) override;
    void ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) override;
    void ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) override;
    void ModifierParametres(TypeImportAsciiAutomatique AType, const QString& ANomFormat, const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) override;

protected:
    void RecenserProxies() override;
};
} // namespace zv
