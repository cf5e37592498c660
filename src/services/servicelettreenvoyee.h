#pragma once
// The archive of the letters sent (TXiLettreEnvoyee), each document an external file of kind 3.
// Two levels: the shared class (changes, deletions, the read of a document for another process)
// and the application class built on the base (creation, the rule applied when a person goes).
// A document's name is relative to its kind's folder: one leaving it is refused with "Chemin de
// fichier externe refusé : %s" before anything is written. Every change needs a user connected
// otherwise than for consultation; purging the archive needs an administrator of the data server.

#include "model/messages/interfacesmessages.h"
#include "model/messages/messagesenvoyes.h"
#include "services/servicebase.h"

namespace zv {

class TXiFichierExterne;

class TServiceLettreEnvoyeeCP
    : public TImplemente<TServiceBase, IServiceLettreEnvoyeeCP, IServiceLettreEnvoyeeServeur> {
    ZV_CLASSE(TServiceLettreEnvoyeeCP, TServiceBase)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // The special authorisation of the read for another process.
    static constexpr int32_t CAutorisationLecture = 12;

    TServiceLettreEnvoyeeCP(TListeProxiesServicesInvocables* AProxies, TXiLettreEnvoyee* AXiLettreEnvoyee,
                            TXiFichierExterne* AXiFichiers, TBaseXi* ABase);

    Ref<IResultat> ModifierLettreType(uint32_t ANumeroLettreEnvoyee, uint32_t ANumeroLettreType) override;
    Ref<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> ATableauLettresEnvoyees, uint32_t ANumeroLettreType,
                                             TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierDateEnvoi(uint32_t ANumeroLettreEnvoyee, TDateTime ADateEnvoi) override;
    Ref<IResultat> ModifierMedia(uint32_t ANumeroLettreEnvoyee, TypeMediaLettreEnvoyee AMedia) override;
    // Catches every exception per element.
    Ref<IResultat> ModifierMediaTableau(std::span<const uint32_t> ATableauLettresEnvoyees, TypeMediaLettreEnvoyee AMedia,
                                        TypeOptionOperationTableau AOption) override;
    // True (the initial mode): a deletion removes the document's file; False: only its record.
    Ref<IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override;
    // Letters sent strictly before the date (one of that very date stays); an administrator only.
    Ref<IResultat> SupprimerToutesAvant(TDateTime ADateLimite, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> Supprimer(uint32_t ANumeroLettreEnvoyee) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresEnvoyees,
                                    TypeOptionOperationTableau AOption) override;
    // Every letter; an administrator only.
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    // A new stream, the caller's, holding the document; a path stored outside its kind's folder is
    // refused.
    Ref<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee, TFluxSerialisable*& AStreamFichier) override;

protected:
    void RecenserProxies() override;
    void DeclarerNumeros(IInfoServiceInvocable* AInfo) const;
    virtual void AvantSuppression(uint32_t ANumeroLettreEnvoyee) { (void)ANumeroLettreEnvoyee; }
    // The shared creation: checks, the file, then the record, in one transaction.
    uint32_t Creer_(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeLettreEnvoyeeCP ALettre);
    Ref<IResultat> SupprimerTableau_(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption);
    void Modifier_(uint32_t ANumero, const std::function<void(TypeLettreEnvoyeeCP&)>& AChangement);

    TXiLettreEnvoyee* FXiLettreEnvoyee;
    TXiFichierExterne* FXiFichiers;
    bool FModeSuppressionFichierExterne = true;
};

class TServiceLettreEnvoyee : public TImplemente<TServiceLettreEnvoyeeCP, IServiceLettreEnvoyee> {
    ZV_CLASSE(TServiceLettreEnvoyee, TServiceLettreEnvoyeeCP)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceLettreEnvoyee(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    // The shared operations, reached through this interface too.
    Ref<IResultat> ModifierLettreType(uint32_t A, uint32_t B) override { return TServiceLettreEnvoyeeCP::ModifierLettreType(A, B); }
    Ref<IResultat> ModifierLettreTypeTableau(std::span<const uint32_t> A, uint32_t B, TypeOptionOperationTableau C) override {
        return TServiceLettreEnvoyeeCP::ModifierLettreTypeTableau(A, B, C);
    }
    Ref<IResultat> ModifierDateEnvoi(uint32_t A, TDateTime B) override { return TServiceLettreEnvoyeeCP::ModifierDateEnvoi(A, B); }
    Ref<IResultat> ModifierMedia(uint32_t A, TypeMediaLettreEnvoyee B) override { return TServiceLettreEnvoyeeCP::ModifierMedia(A, B); }
    Ref<IResultat> ModifierMediaTableau(std::span<const uint32_t> A, TypeMediaLettreEnvoyee B, TypeOptionOperationTableau C) override {
        return TServiceLettreEnvoyeeCP::ModifierMediaTableau(A, B, C);
    }
    Ref<IResultat> ChangeModeSuppressionFichierExterne(bool A, bool& B) override {
        return TServiceLettreEnvoyeeCP::ChangeModeSuppressionFichierExterne(A, B);
    }
    Ref<IResultat> SupprimerToutesAvant(TDateTime A, TypeOptionOperationTableau B) override {
        return TServiceLettreEnvoyeeCP::SupprimerToutesAvant(A, B);
    }
    Ref<IResultat> Supprimer(uint32_t A) override { return TServiceLettreEnvoyeeCP::Supprimer(A); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> A, TypeOptionOperationTableau B) override {
        return TServiceLettreEnvoyeeCP::SupprimerTableau(A, B);
    }
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau A) override { return TServiceLettreEnvoyeeCP::SupprimerToutes(A); }

    // An empty name or no stream: TResultatBaseContexteIncorrect. The sender is this program.
    Ref<IResultat> Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeGenreIndividu AGenreDestinataire,
                         const QString& ANomDestinataire, uint32_t ANumeroDestinataire, TypeGenreIndividu AGenreCible,
                         const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible,
                         TypeCategorieMessage ACategorie, TDateTime ADateEnvoi, const QString& ALibelleLettreType,
                         uint32_t ANumeroLettreType, uint32_t ANumeroEntete, TypeMediaLettreEnvoyee AMedia,
                         uint32_t& ANumeroCree) override;
    // In one transaction the letters to or about the person lose its number; names and file stay.
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                             uint32_t ANumeroCibleOuDestinataire) override;

protected:
    void RecenserProxies() override;
};

} // namespace zv
