#pragma once
// The common services of a base: the archiving and backup settings, the import reports (each an
// XML file of the base), the records of automatic-import sources and the deletion of a user's
// parameter files. They act on the base as a whole: every operation needs an administrator of the
// data server (VerifierAdministrateurServeur), and their proxies are offered to every kind of
// client.

#include "model/backups/servicesauvegarde.h"
#include "model/documents/interfacesimportations.h"
#include "services/servicebase.h"

namespace zv {

class TParametresArchivage;
class TParametresSauvegarde;
class TXiSourceImportAuto;

// The data server, when the program runs as one: whether a user is connected to it. Looked up in
// the dictionary of extensions; this edition registers none.
class IServeur : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{166A3E1B-292F-40AD-B916-0BE5B9D05F98}");
    virtual bool UtilisateurConnecte(uint32_t ANumeroUtilisateur) = 0;
};

// AMonoposte false: the base's archiving parameters; true: the standalone machine's, which this
// edition does not give, so that the operations do nothing then.
class TServiceArchivage : public TImplemente<TServiceZV, IServiceArchivage> {
    ZV_CLASSE(TServiceArchivage, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierArchivageActif(bool AMonoposte, bool AArchivageActif) override;
    void ModifierOptionsArchivage(bool AMonoposte, TypeOptionsArchivage AOptionsArchivage) override;
    void ModifierHeureArchivage(bool AMonoposte, TDateTime AHeureArchivage) override;
    void ModifierNombreArchivesMax(bool AMonoposte, int32_t ANombreArchivesMax) override;
    void ModifierRepertoireArchivage(bool AMonoposte, const QString& ARepertoireArchivage) override;
    void ModifierDateProchainArchivage(bool AMonoposte, TDateTime ADateProchainArchivage) override;
    void ModifierAvecPhoto(bool AMonoposte, bool AAvecPhoto) override;
    void ModifierAvecDocJoint(bool AMonoposte, bool AAvecDocJoint) override;
    void ModifierAvecLettreType(bool AMonoposte, bool AAvecLettreType) override;
    // Every value in one transaction, rolled back when one is refused.
    void ModifierParametres(bool AMonoposte, bool AArchivageActif, TypeOptionsArchivage AOptionsArchivage,
                            TDateTime AHeureArchivage, int32_t ANombreArchivesMax, const QString& ARepertoireArchivage,
                            TDateTime ADateProchainArchivage, bool AAvecPhoto, bool AAvecDocJoint, bool AAvecLettreType) override;

protected:
    void RecenserProxies() override;

private:
    TParametresArchivage* Parametres(bool AMonoposte);
};

// The backup settings of the base (AMonoposte false) or of the standalone machine (true).
class TServiceSauvegardeCP : public TImplemente<TServiceZV, IServiceSauvegarde> {
    ZV_CLASSE(TServiceSauvegardeCP, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierSauvegardeActive(bool AMonoposte, bool ASauvegardeActive) override;
    void ModifierFrequenceSauvegarde(bool AMonoposte, int32_t AFrequenceSauvegarde) override;
    void ModifierRepertoireSauvegarde(bool AMonoposte, const QString& ARepertoireSauvegarde) override;
    void ModifierCompteurDerniereSauvegarde(bool AMonoposte, int32_t ACompteurDerniereSauvegarde) override;
    void ModifierDateDerniereSauvegarde(bool AMonoposte, TDateTime ADateDerniereSauvegarde) override;
    void ModifierParametres(bool AMonoposte, bool ASauvegardeActive, int32_t AFrequenceSauvegarde,
                            const QString& ARepertoireSauvegarde, int32_t ACompteurDerniereSauvegarde,
                            TDateTime ADateDerniereSauvegarde) override;

protected:
    void RecenserProxies() override;

private:
    TParametresSauvegarde* Parametres(bool AMonoposte);
};

// A report's file is "<label>.xml" in the reports' folder, the label stripped of path separators,
// "..", control characters and leading dots.
class TServiceRapportDImport : public TImplemente<TServiceZV, IServiceRapportDImport> {
    ZV_CLASSE(TServiceRapportDImport, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // An empty label (or one with nothing left) or no stream: TResultatBaseContexteIncorrect,
    // before any transaction. A failure of the file or of the record leaves neither.
    Ref<IResultat> Creer(const QString& ALibelle, TDateTime ADate, uint32_t ACreateur, TFluxSerialisable* AStreamFichier,
                         const TypeProduitsMessage& AProduitsUtilisateurs, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate, uint32_t ACreateur, TFluxSerialisable* AStreamFichier) override;
    // The report, then its file (one already gone is accepted).
    Ref<IResultat> Supprimer(uint32_t ANumeroRapportDImport) override;
    void RecupererStreamFichier(uint32_t ANumeroRapportDImport, TFluxSerialisable* AStream) override;

protected:
    void RecenserProxies() override;
    // Runs before a report is deleted, inside the deletion's transaction.
    virtual void AvantSuppression(uint32_t ANumeroRapportDImport);
};

class TServiceSourceImportAuto : public TImplemente<TServiceZV, IServiceSourceImportAuto> {
    ZV_CLASSE(TServiceSourceImportAuto, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // The base's table of sources.
    TServiceSourceImportAuto(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);
    // ATable (not owned) in place of the base's.
    TServiceSourceImportAuto(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV,
                             TXiSourceImportAuto* ATable);

    Ref<IResultat> Creer(const QString& ATypeDonnees, TDateTime ADateDImport, bool ASansErreur, int32_t ALignesOK,
                         const QString& ACauseErreur, const QString& ACheminFichier, const QString& ANomFichier,
                         TDateTime ADateModifFichier, const TypeProduitsMessage& AProduitsUtilisateurs, uint32_t& ANumeroCree) override;
    // The records of that kind imported before ADateLimite, each deleted on its own: a refusal is
    // noted in the array result and the others go on. None when every one went.
    Ref<IResultat> SupprimerAnciennes(const QString& ATypeDonnees, TDateTime ADateLimite) override;
    Ref<IResultat> Supprimer(uint32_t ANumeroSourceImportAuto) override;

protected:
    void RecenserProxies() override;

private:
    TXiSourceImportAuto* FTable;
};

// The user's parameter (".util") and print-parameter (".imp") files of this base for a kind of
// client: deleted unless the user is connected (to the data server when there is one, else to
// this program).
class TServiceFichierParametreUtilisateur : public TImplemente<TServiceZV, IServiceFichierParametreUtilisateur> {
    ZV_CLASSE(TServiceFichierParametreUtilisateur, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    Ref<IResultat> SupprimerFichierParametreUtilisateur(uint32_t ANumeroUtilisateur, TypeProduitMaravel AGenreClient,
                                                        bool& AUtilisateurConnecte, bool& AFichierInexistant) override;
    Ref<IResultat> SupprimerFichierParametreImpression(uint32_t ANumeroUtilisateur, TypeProduitMaravel AGenreClient,
                                                       bool& AUtilisateurConnecte, bool& AFichierInexistant) override;

protected:
    void RecenserProxies() override;

private:
    void SupprimerFichier(const QString& AChemin, uint32_t ANumeroUtilisateur, bool& AUtilisateurConnecte,
                          bool& AFichierInexistant);
};

} // namespace zv
