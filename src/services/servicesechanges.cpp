#include "services/servicesechanges.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/parameters/parametresimportexport.h"
#include "records/transactions/transactionportee.h"

namespace zv {

// --- TServiceExportICAL

void TServiceExportICAL::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceExportICAL>().get(), CTypesDeClientServiceZV);
}

void TServiceExportICAL::ModifierRepertoire(TypeGenreRessourceImp AType, const QString& ARepertoire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetRepertoire(AType, ARepertoire);
}

void TServiceExportICAL::ModifierNomFichier(TypeGenreRessourceImp AType, const QString& ANomFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetNomFichier(AType, ANomFichier);
}

void TServiceExportICAL::ModifierExtension(TypeGenreRessourceImp AType, const QString& AExtension) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetExtension(AType, AExtension);
}

void TServiceExportICAL::ModifierActif(TypeGenreRessourceImp AType, bool AActif) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetActif(AType, AActif);
}

void TServiceExportICAL::ModifierFrequence(TypeGenreRessourceImp AType, TypeFrequenceImportExport AFrequence) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetFrequence(AType, AFrequence);
}

void TServiceExportICAL::ModifierHeure(TypeGenreRessourceImp AType, TDateTime AHeure) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetHeure(AType, AHeure);
}

void TServiceExportICAL::ModifierIntervalle(TypeGenreRessourceImp AType, int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetIntervalle(AType, AIntervalle);
}

void TServiceExportICAL::ModifierNomFichierAvecUID(TypeGenreRessourceImp AType, bool ANomFichierAvecUID) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetNomFichierAvecUID(AType, ANomFichierAvecUID);
}

void TServiceExportICAL::ModifierNomFichierAvecCleUnique(TypeGenreRessourceImp AType, bool ANomFichierAvecCleUnique) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportICAL->SetNomFichierAvecCleUnique(AType, ANomFichierAvecCleUnique);
}

void TServiceExportICAL::ModifierParametres(TypeGenreRessourceImp AType, const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, bool ANomFichierAvecUID, bool ANomFichierAvecCleUnique) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    auto& parametres = *FBaseXiZV->ParametresExportICAL;
    TTransactionPortee transaction(FBaseXiZV->DebuterTransaction(false));
    parametres.SetRepertoire(AType, ARepertoire);
    parametres.SetNomFichier(AType, ANomFichier);
    parametres.SetExtension(AType, AExtension);
    parametres.SetNomFichierAvecUID(AType, ANomFichierAvecUID);
    parametres.SetNomFichierAvecCleUnique(AType, ANomFichierAvecCleUnique);
    parametres.SetHeure(AType, AHeure);
    parametres.SetIntervalle(AType, AIntervalle);
    parametres.SetFrequence(AType, AFrequence);
    parametres.SetActif(AType, AActif);
    transaction.Valider();
}

// --- TServiceExportTirosco

void TServiceExportTirosco::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceExportTirosco>().get(), CTypesDeClientServiceZV);
}

void TServiceExportTirosco::ModifierRepertoire(const QString& ARepertoire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTirosco->SetRepertoire(ARepertoire);
}

void TServiceExportTirosco::ModifierActif(bool AActif) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTirosco->SetActif(AActif);
}

void TServiceExportTirosco::ModifierFrequence(TypeFrequenceImportExport AFrequence) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTirosco->SetFrequence(AFrequence);
}

void TServiceExportTirosco::ModifierHeure(TDateTime AHeure) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTirosco->SetHeure(AHeure);
}

void TServiceExportTirosco::ModifierIntervalle(int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTirosco->SetIntervalle(AIntervalle);
}

void TServiceExportTirosco::ModifierGestionGroupe(TypeGestionGroupeExportVersTirosco AGestionGroupe) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTirosco->SetGestionGroupe(AGestionGroupe);
}

void TServiceExportTirosco::ModifierParametres(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, TypeGestionGroupeExportVersTirosco AGestionGroupe) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    auto& parametres = *FBaseXiZV->ParametresExportTirosco;
    TTransactionPortee transaction(FBaseXiZV->DebuterTransaction(false));
    parametres.SetRepertoire(ARepertoire);
    parametres.SetGestionGroupe(AGestionGroupe);
    parametres.SetHeure(AHeure);
    parametres.SetIntervalle(AIntervalle);
    parametres.SetFrequence(AFrequence);
    parametres.SetActif(AActif);
    transaction.Valider();
}

// --- TServiceExportSQL

void TServiceExportSQL::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceExportSQL>().get(), CTypesDeClientServiceZV);
}

void TServiceExportSQL::ModifierRepertoire(const QString& ARepertoire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportSQL->SetRepertoire(ARepertoire);
}

void TServiceExportSQL::ModifierActif(bool AActif) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportSQL->SetActif(AActif);
}

void TServiceExportSQL::ModifierFrequence(TypeFrequenceImportExport AFrequence) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportSQL->SetFrequence(AFrequence);
}

void TServiceExportSQL::ModifierHeure(TDateTime AHeure) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportSQL->SetHeure(AHeure);
}

void TServiceExportSQL::ModifierIntervalle(int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportSQL->SetIntervalle(AIntervalle);
}

void TServiceExportSQL::ModifierFormat(TypeFormatSpecifiqueSQL AFormat) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportSQL->SetFormat(AFormat);
}

void TServiceExportSQL::ModifierNomFichier(const QString& ANomFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportSQL->SetNomFichier(ANomFichier);
}

void TServiceExportSQL::ModifierEncodage(TypeEncodageFichier AEncodage) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportSQL->SetEncodage(AEncodage);
}

void TServiceExportSQL::ModifierParametres(const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle, TypeFormatSpecifiqueSQL AFormat, const QString& ANomFichier, TypeEncodageFichier AEncodage) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    auto& parametres = *FBaseXiZV->ParametresExportSQL;
    TTransactionPortee transaction(FBaseXiZV->DebuterTransaction(false));
    parametres.SetRepertoire(ARepertoire);
    parametres.SetFormat(AFormat);
    parametres.SetNomFichier(ANomFichier);
    parametres.SetEncodage(AEncodage);
    parametres.SetHeure(AHeure);
    parametres.SetIntervalle(AIntervalle);
    parametres.SetFrequence(AFrequence);
    parametres.SetActif(AActif);
    transaction.Valider();
}

// --- TServiceExportTexte

void TServiceExportTexte::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceExportTexte>().get(), CTypesDeClientServiceZV);
}

void TServiceExportTexte::ModifierNomFormat(TypeExportAsciiAutomatique AType, const QString& ANomFormat) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTexte->SetNomFormat(AType, ANomFormat);
}

void TServiceExportTexte::ModifierRepertoire(TypeExportAsciiAutomatique AType, const QString& ARepertoire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTexte->SetRepertoire(AType, ARepertoire);
}

void TServiceExportTexte::ModifierNomFichier(TypeExportAsciiAutomatique AType, const QString& ANomFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTexte->SetNomFichier(AType, ANomFichier);
}

void TServiceExportTexte::ModifierExtension(TypeExportAsciiAutomatique AType, const QString& AExtension) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTexte->SetExtension(AType, AExtension);
}

void TServiceExportTexte::ModifierActif(TypeExportAsciiAutomatique AType, bool AActif) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTexte->SetActif(AType, AActif);
}

void TServiceExportTexte::ModifierFrequence(TypeExportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTexte->SetFrequence(AType, AFrequence);
}

void TServiceExportTexte::ModifierHeure(TypeExportAsciiAutomatique AType, TDateTime AHeure) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTexte->SetHeure(AType, AHeure);
}

void TServiceExportTexte::ModifierIntervalle(TypeExportAsciiAutomatique AType, int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresExportTexte->SetIntervalle(AType, AIntervalle);
}

void TServiceExportTexte::ModifierParametres(TypeExportAsciiAutomatique AType, const QString& ANomFormat, const QString& ARepertoire, const QString& ANomFichier, const QString& AExtension, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    auto& parametres = *FBaseXiZV->ParametresExportTexte;
    TTransactionPortee transaction(FBaseXiZV->DebuterTransaction(false));
    parametres.SetNomFormat(AType, ANomFormat);
    parametres.SetRepertoire(AType, ARepertoire);
    parametres.SetNomFichier(AType, ANomFichier);
    parametres.SetExtension(AType, AExtension);
    parametres.SetHeure(AType, AHeure);
    parametres.SetIntervalle(AType, AIntervalle);
    parametres.SetFrequence(AType, AFrequence);
    parametres.SetActif(AType, AActif);
    transaction.Valider();
}

// --- TServiceImportSQL

void TServiceImportSQL::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceImportSQL>().get(), CTypesDeClientServiceZV);
}

void TServiceImportSQL::ModifierNomFormat(TypeImportAsciiAutomatique AType, const QString& ANomFormat) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportSQL->SetNomFormat(AType, ANomFormat);
}

void TServiceImportSQL::ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportSQL->SetActif(AType, AActif);
}

void TServiceImportSQL::ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportSQL->SetFrequence(AType, AFrequence);
}

void TServiceImportSQL::ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportSQL->SetHeure(AType, AHeure);
}

void TServiceImportSQL::ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportSQL->SetIntervalle(AType, AIntervalle);
}

void TServiceImportSQL::ModifierParametres(TypeImportAsciiAutomatique AType, const QString& ANomFormat, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    auto& parametres = *FBaseXiZV->ParametresImportSQL;
    TTransactionPortee transaction(FBaseXiZV->DebuterTransaction(false));
    parametres.SetNomFormat(AType, ANomFormat);
    parametres.SetHeure(AType, AHeure);
    parametres.SetIntervalle(AType, AIntervalle);
    parametres.SetFrequence(AType, AFrequence);
    parametres.SetActif(AType, AActif);
    transaction.Valider();
}

// --- TServiceImportTexte

void TServiceImportTexte::RecenserProxies() {
    RecenserProxyGenerique(InfoServiceInvocable<IServiceImportTexte>().get(), CTypesDeClientServiceZV);
}

void TServiceImportTexte::ModifierNomFormat(TypeImportAsciiAutomatique AType, const QString& ANomFormat) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportTexte->SetNomFormat(AType, ANomFormat);
}

void TServiceImportTexte::ModifierRepertoire(TypeImportAsciiAutomatique AType, const QString& ARepertoire) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportTexte->SetRepertoire(AType, ARepertoire);
}

void TServiceImportTexte::ModifierActif(TypeImportAsciiAutomatique AType, bool AActif) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportTexte->SetActif(AType, AActif);
}

void TServiceImportTexte::ModifierFrequence(TypeImportAsciiAutomatique AType, TypeFrequenceImportExport AFrequence) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportTexte->SetFrequence(AType, AFrequence);
}

void TServiceImportTexte::ModifierHeure(TypeImportAsciiAutomatique AType, TDateTime AHeure) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportTexte->SetHeure(AType, AHeure);
}

void TServiceImportTexte::ModifierIntervalle(TypeImportAsciiAutomatique AType, int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    FBaseXiZV->ParametresImportTexte->SetIntervalle(AType, AIntervalle);
}

void TServiceImportTexte::ModifierParametres(TypeImportAsciiAutomatique AType, const QString& ANomFormat, const QString& ARepertoire, bool AActif, TypeFrequenceImportExport AFrequence, TDateTime AHeure, int32_t AIntervalle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierAdministrateurServeur();
    auto& parametres = *FBaseXiZV->ParametresImportTexte;
    TTransactionPortee transaction(FBaseXiZV->DebuterTransaction(false));
    parametres.SetNomFormat(AType, ANomFormat);
    parametres.SetRepertoire(AType, ARepertoire);
    parametres.SetHeure(AType, AHeure);
    parametres.SetIntervalle(AType, AIntervalle);
    parametres.SetFrequence(AType, AFrequence);
    parametres.SetActif(AType, AActif);
    transaction.Valider();
}
} // namespace zv
