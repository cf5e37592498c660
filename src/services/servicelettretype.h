#pragma once
// The letter template services: rich-text documents kept as external files of kind 2 beside the
// base, with their label, kinds, follow-up, header and the state of their file. The shared class
// (every change but creation and category, the read for another process, deletion and its hook)
// works on the tables it is given and records only result exceptions in its array loops; the
// application class, built on the base, adds the typed creation, the category and its part of the
// hook. A file name given by a caller is a relative name that must stay in its kind's folder.
// Every change needs a user connected otherwise than for consultation.

#include "model/messages/modelesmessages.h"
#include "model/messages/servicesmessages.h"
#include "services/servicebase.h"

#include <functional>

namespace zv {

class TXiFichierExterne;
class TXiLettreType;

class TServiceLettreTypeCP : public TImplemente<TServiceBase, IServiceLettreTypeCP, IServiceLettreTypeServeur> {
    ZV_CLASSE(TServiceLettreTypeCP, TServiceBase)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // The special authorisation of the read for another process.
    static constexpr int32_t CAutorisationLecture = 12;
    TServiceLettreTypeCP(TListeProxiesServicesInvocables* AProxies, TXiLettreType* AXiLettreType,
                         TXiFichierExterne* AXiFichiers, TBaseXi* ABase);

    // Renames the file (refused with "Chemin de fichier externe refusé : %s" when the name leaves
    // the folder), sets the label, marks the file present; in one transaction.
    Ref<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const QString& ANomFichier,
                                      const QString& ALibelle) override;
    Ref<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier,
                                         bool AFichierPhysiqueSeulement) override;
    Ref<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType,
                                                       TFluxSerialisable* AStreamFichier) override;
    Ref<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const QString& ALibelle) override;
    Ref<IResultat> ModifierOrigineCreation(uint32_t ANumeroLettreType, int32_t A_OrigineCreation) override;
    // These four have no may-modify test.
    Ref<IResultat> ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t AIdentLettreTypeSuivante) override;
    Ref<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t ADelaiLettreTypeSuivante) override;
    Ref<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override;
    Ref<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) override;
    Ref<IResultat> ModifierProposeeParDefautTableau(std::span<const uint32_t> ATableauLettresTypes,
                                                    bool AProposeeParDefaut, TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) override;
    // The delivered text of the same file name, from the folder of kind 11.
    Ref<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) override;
    // In one transaction: may-delete, the hook, the record, then its file (a missing one accepted).
    Ref<IResultat> Supprimer(uint32_t ANumeroLettreType) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresTypes,
                                    TypeOptionOperationTableau AOption) override;
    // Every template but the predefined ones.
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

    // A new stream the caller owns; a stored path leaving the folder is refused; a file that can't
    // be read marks the template's file absent before the exception goes up.
    Ref<IResultat> RecupererStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable*& AStreamFichier) override;

protected:
    void RecenserProxies() override;
    void DeclarerNumeros(IInfoServiceInvocable* AInfo) const;
    // Runs inside the deletion's transaction, before the record goes: the templates following the
    // deleted one lose their follow-up.
    virtual void AvantSuppression(uint32_t ANumeroLettreType);
    // The empty record completed by ALettre's fields is added with a new file of kind 2, in one
    // transaction; the number.
    uint32_t Creer_(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeLettreTypeCP ALettre);
    // Rights, may-modify test when AVerifier, read, change, write.
    void Modifier_(uint32_t ANumero, bool AVerifier, const std::function<void(TypeLettreTypeCP&)>& AChangement);
    void VerifierNomFichier(const QString& ANomFichier) const;
    Ref<IResultat> SupprimerTableau_(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption);

    TXiLettreType* FXiLettreType;
    TXiFichierExterne* FXiFichiers;
};

class TServiceLettreType : public TImplemente<TServiceLettreTypeCP, IServiceLettreType> {
    ZV_CLASSE(TServiceLettreType, TServiceLettreTypeCP)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceLettreType(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    // The shared operations, reached through this interface too.
    Ref<IResultat> ModifierNomFichier(uint32_t A, const QString& B, const QString& C) override { return TServiceLettreTypeCP::ModifierNomFichier(A, B, C); }
    Ref<IResultat> ModifierStreamFichier(uint32_t A, TFluxSerialisable* B, bool C) override { return TServiceLettreTypeCP::ModifierStreamFichier(A, B, C); }
    Ref<IResultat> ModifierEnregistrementStreamFichier(uint32_t A, TFluxSerialisable* B) override { return TServiceLettreTypeCP::ModifierEnregistrementStreamFichier(A, B); }
    Ref<IResultat> ModifierLibelle(uint32_t A, const QString& B) override { return TServiceLettreTypeCP::ModifierLibelle(A, B); }
    Ref<IResultat> ModifierOrigineCreation(uint32_t A, int32_t B) override { return TServiceLettreTypeCP::ModifierOrigineCreation(A, B); }
    Ref<IResultat> ModifierIdentLettreTypeSuivante(uint32_t A, uint32_t B) override { return TServiceLettreTypeCP::ModifierIdentLettreTypeSuivante(A, B); }
    Ref<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t A, uint32_t B) override { return TServiceLettreTypeCP::ModifierDelaiLettreTypeSuivante(A, B); }
    Ref<IResultat> ModifierProposeeParDefaut(uint32_t A, bool B) override { return TServiceLettreTypeCP::ModifierProposeeParDefaut(A, B); }
    Ref<IResultat> ModifierProposeeParDefautTableau(std::span<const uint32_t> A, bool B, TypeOptionOperationTableau C) override {
        return TServiceLettreTypeCP::ModifierProposeeParDefautTableau(A, B, C);
    }
    Ref<IResultat> ModifierFichierPresent(uint32_t A, bool B) override { return TServiceLettreTypeCP::ModifierFichierPresent(A, B); }
    Ref<IResultat> ModifierEntete(uint32_t A, uint32_t B) override { return TServiceLettreTypeCP::ModifierEntete(A, B); }
    Ref<IResultat> RestaurerLettreOriginale(uint32_t A) override { return TServiceLettreTypeCP::RestaurerLettreOriginale(A); }
    Ref<IResultat> Supprimer(uint32_t A) override { return TServiceLettreTypeCP::Supprimer(A); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> A, TypeOptionOperationTableau B) override {
        return TServiceLettreTypeCP::SupprimerTableau(A, B);
    }
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau A) override { return TServiceLettreTypeCP::SupprimerToutes(A); }

    // An empty name or no stream: TResultatBaseContexteIncorrect. The template holds only PMV_ZV,
    // its file present and extracted, no header, no follow-up.
    Ref<IResultat> Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier,
                         TypeOrigineCreationLettreType AOrigineCreation, const QString& ALibelle,
                         TypeCategorieMessage ACategorie, TDateTime ADateCreation, TypeGenreIndividu AGenreDestinataire,
                         TypeGenreIndividu AGenreCible, const TypeOptionsVisibiliteMessage& AOptionsVisibilite,
                         uint32_t& ANumeroCree) override;
    Ref<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override;

protected:
    void RecenserProxies() override;
    // Also the sent letters of the template, then the absences naming it for the student and for
    // the guardian, lose it through their services.
    void AvantSuppression(uint32_t ANumeroLettreType) override;
};

} // namespace zv
