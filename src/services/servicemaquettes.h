#pragma once
// The report-card and transcript layout services (rows 67 and 68): twins over their own tables.
// Every operation and every element of an array operation needs right 72 and an existing layout.
// A label is cut to 50 characters and trimmed, never empty; the default flag moves only by
// designating another layout, both flags changed in one transaction. Array operations open no
// transaction around the array: each deletion has its own, field changes none, so elements done
// before a failure stay done; they record every exception and report each failed element.

#include "model/documents/interfacesmaquettes.h"
#include "services/servicebase.h"

#include <functional>

namespace zv {

// What the two services share; TXi is the table, T its record, I the interface.
template <class TXi, class T, class I>
class TServiceMaquette_ : public TImplemente<TServiceZV, I> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceMaquette_(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV, TXi* AXi)
        : TImplemente<TServiceZV, I>(AProxies, ANetBase, ABaseXiZV), FXi(AXi) {}

    // The table refuses a label another layout has.
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    // Each element in a transaction of its own.
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMaquettes,
                                    TypeOptionOperationTableau AOption) override;
    void ModifierLibelle(uint32_t ANumeroMaquette, const QString& ALibelle) override;
    // Refused for the current default layout (TResultatBaseAffectationMaquetteParDefaut).
    void ModifierEstParDefaut(uint32_t ANumeroMaquette) override;

protected:
    // Right 72, may-modify test, then AChangement on the record read, written back when it
    // answers true; per element, without transaction.
    Ref<IResultat> ModifierTableau_(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                                    const std::function<bool(T&)>& AChangement);
    // The loop of the array operations: every exception recorded, the array result raised at
    // once under OOT_AnnulerSiErreur.
    Ref<IResultat> Boucle_(std::span<const uint32_t> ANumeros, TypeOptionOperationTableau AOption,
                           TypeOperationTableau AGenre, const std::function<void(uint32_t)>& AOperation);
    void VerifierDroitMaquettes() const;
    // TResultatBaseModificationElementImpossible for a letterhead without record (0 included), a
    // non-zero signature without record.
    void VerifierEntete(uint32_t ANumeroEntete) const;
    void VerifierSignature(uint32_t ANumeroSignature) const;
    // Missed compulsory hours are printed only with absences.
    static void RetirerHeuresManquees(TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptions);
    void DeclarerNumeros(IInfoServiceInvocable* AInfo, const QString& AParametreMaquette,
                         const QStringList& ATableaux) const;

    TXi* FXi;
};

class TServiceMaquetteBulletin
    : public TServiceMaquette_<TXiMaquetteBulletin, TypeMaquetteBulletin, IServiceMaquetteBulletin> {
    ZV_CLASSE(TServiceMaquetteBulletin, TServiceZV)
public:
    TServiceMaquetteBulletin(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    Ref<IResultat> ModifierTitreTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ATitre, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierOptionEnteteEtablissementTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierNomEnteteTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomEntete, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierNumeroEnteteTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierLibelleMentionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMention, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierLibelleAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleAppreciation, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierLibelleCorrectionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleCorrection, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierLibelleMoyenneCorrigeeTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMoyenneCorrigee, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageServiceEtMoyenneTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptionsAffichageServiceEtMoyenne, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageServiceEtMoyenneTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionServiceEtMoyennePourBulletin& AOptionsAffichageServiceEtMoyenne, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAppreciationPourBulletin& AOptionsAffichageAppreciation, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageAppreciationTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAppreciationPourBulletin& AOptionsAffichageAppreciation, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierAvecSignataireTableau(std::span<const uint32_t> ATableauMaquettes, bool AAvecSignataire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierNomSignataireTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomSignataire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierNumeroSignatureTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroSignature, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

class TServiceMaquetteReleve : public TServiceMaquette_<TXiMaquetteReleve, TypeMaquetteReleve, IServiceMaquetteReleve> {
    ZV_CLASSE(TServiceMaquetteReleve, TServiceZV)
public:
    TServiceMaquetteReleve(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    Ref<IResultat> ModifierTitreTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ATitre, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierOptionEnteteEtablissementTableau(std::span<const uint32_t> ATableauMaquettes, TypeOptionEnteteEtablissementPourReleveEtBulletin AOptionEnteteEtablissement, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierNomEnteteTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomEntete, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierNumeroEnteteTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroEntete, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageEleveTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageElevePourReleveEtBulletin& AOptionsAffichageEleve, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageDestinataireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionAffichageDestinatairePourReleveEtBulletin& AOptionsAffichageDestinataire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageMentionParticuliereTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionMentionParticulirePourReleveEtBulletin& AOptionsAffichageMentionParticuliere, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierLibelleMentionTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ALibelleMention, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageDevoirsTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionDevoirsPourReleve& AOptionsAffichageDevoirs, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageDevoirsTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionDevoirsPourReleve& AOptionsAffichageDevoirs, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageQuelsServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsServices, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageQuelsSousServicesTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionQuelsServicesPourReleveEtBulletin& AOptionsAffichageQuelsSousServices, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> AjouterOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> EnleverOptionsAffichageVieScolaireTableau(std::span<const uint32_t> ATableauMaquettes, const TypeEnsembleOptionVieScolairePourReleveEtBulletin& AOptionsAffichageVieScolaire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierAvecSignataireTableau(std::span<const uint32_t> ATableauMaquettes, bool AAvecSignataire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierNomSignataireTableau(std::span<const uint32_t> ATableauMaquettes, const QString& ANomSignataire, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierNumeroSignatureTableau(std::span<const uint32_t> ATableauMaquettes, uint32_t ANumeroSignature, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

} // namespace zv
