#pragma once
// The SMS services: the templates (TXiSMSType) and the archive of the SMS sent (TXiSMSEnvoye).
// Each comes in two levels: a shared class given its tables, whose array loops record only
// result exceptions, and the application class built on the base, which adds typed creation and
// its own deletion rules through the shared class's hook. Every change needs a user connected
// otherwise than for consultation; purging the whole archive needs an administrator of the data
// server.

#include "model/messages/modelesmessages.h"
#include "model/messages/servicesmessages.h"
#include "services/servicebase.h"

namespace zv {

class TXiSMSEnvoye;
class TXiSMSType;

class TServiceSMSTypeCP : public TImplemente<TServiceBase, IServiceSMSTypeCP> {
    ZV_CLASSE(TServiceSMSTypeCP, TServiceBase)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceSMSTypeCP(TListeProxiesServicesInvocables* AProxies, TXiSMSType* AXiSMSType, TBaseXi* ABase);

    Ref<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const QString& ALibelle) override;
    Ref<IResultat> ModifierOrigineCreation(uint32_t ANumeroSMSType, int32_t A_OrigineCreation) override;
    // No may-modify test: the text of a reserved template can be changed.
    Ref<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const QString& ATexte) override;
    Ref<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override;
    Ref<IResultat> ModifierProposeParDefautTableau(std::span<const uint32_t> ATableauSMSTypes, bool AProposeParDefaut,
                                                   TypeOptionOperationTableau AOption) override;
    // In one transaction: may-delete, the hook, the deletion.
    Ref<IResultat> Supprimer(uint32_t ANumeroSMSType) override;

protected:
    void RecenserProxies() override;
    // Runs inside the deletion's transaction, before the record goes.
    virtual void AvantSuppression(uint32_t ANumeroSMSType) { (void)ANumeroSMSType; }
    // Reads, changes and writes one template in a transaction; AVerifier adds the may-modify test.
    void Modifier_(uint32_t ANumero, bool AVerifier, const std::function<void(TypeSMSTypeCP&)>& AChangement);

    TXiSMSType* FXiSMSType;
};

class TServiceSMSType : public TImplemente<TServiceSMSTypeCP, IServiceSMSType> {
    ZV_CLASSE(TServiceSMSType, TServiceSMSTypeCP)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceSMSType(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    // The shared operations, reached through this interface too.
    Ref<IResultat> ModifierLibelle(uint32_t A, const QString& B) override { return TServiceSMSTypeCP::ModifierLibelle(A, B); }
    Ref<IResultat> ModifierOrigineCreation(uint32_t A, int32_t B) override { return TServiceSMSTypeCP::ModifierOrigineCreation(A, B); }
    Ref<IResultat> ModifierTexte(uint32_t A, const QString& B) override { return TServiceSMSTypeCP::ModifierTexte(A, B); }
    Ref<IResultat> ModifierProposeParDefaut(uint32_t A, bool B) override { return TServiceSMSTypeCP::ModifierProposeParDefaut(A, B); }
    Ref<IResultat> ModifierProposeParDefautTableau(std::span<const uint32_t> A, bool B, TypeOptionOperationTableau C) override {
        return TServiceSMSTypeCP::ModifierProposeParDefautTableau(A, B, C);
    }
    Ref<IResultat> Supprimer(uint32_t A) override { return TServiceSMSTypeCP::Supprimer(A); }

    Ref<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividu AGenreDestinataire,
                         TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte,
                         const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override;
    Ref<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation,
                            TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie,
                            const QString& ALibelle, const QString& ATexte, bool AProposeParDefaut,
                            const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override;
    Ref<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType, TypeGenreIndividu AGenreDestinataire) override;
    Ref<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) override;

protected:
    void RecenserProxies() override;
    // The SMS sent from the template keep their stored label and lose its number.
    void AvantSuppression(uint32_t ANumeroSMSType) override;
};

class TServiceSMSEnvoyeCP : public TImplemente<TServiceBase, IServiceSMSEnvoyeCP> {
    ZV_CLASSE(TServiceSMSEnvoyeCP, TServiceBase)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AProxies, TXiSMSType* AXiSMSType,
                        TXiSMSEnvoye* AXiSMSEnvoye, TBaseXi* ABase);

    // No check of the template: 0 detaches the SMS from it.
    Ref<IResultat> ModifierSMSType(uint32_t ANumeroSMSEnvoye, uint32_t ANumeroSMSType) override;
    Ref<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> ATableauSMSEnvoyes, uint32_t ANumeroSMSType,
                                          TypeOptionOperationTableau AOption) override;
    Ref<IResultat> ModifierEtat(uint32_t ANumeroSMSEnvoye, int32_t ACodeStatut, const QString& AErreur,
                                double ACout) override;
    Ref<IResultat> Supprimer(uint32_t ANumeroSMSEnvoye) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSMSEnvoyes,
                                    TypeOptionOperationTableau AOption) override;
    // Every SMS, ascending; an administrator of the data server only.
    Ref<IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
    virtual void AvantSuppression(uint32_t ANumeroSMSEnvoye) { (void)ANumeroSMSEnvoye; }
    Ref<IResultat> SupprimerTableau_(const TCardinalDynArray& ANumeros, TypeOptionOperationTableau AOption);

    TXiSMSType* FXiSMSType;
    TXiSMSEnvoye* FXiSMSEnvoye;
};

class TServiceSMSEnvoye : public TImplemente<TServiceSMSEnvoyeCP, IServiceSMSEnvoye> {
    ZV_CLASSE(TServiceSMSEnvoye, TServiceSMSEnvoyeCP)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceSMSEnvoye(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    // The shared operations, reached through this interface too.
    Ref<IResultat> ModifierSMSType(uint32_t A, uint32_t B) override { return TServiceSMSEnvoyeCP::ModifierSMSType(A, B); }
    Ref<IResultat> ModifierSMSTypeTableau(std::span<const uint32_t> A, uint32_t B, TypeOptionOperationTableau C) override {
        return TServiceSMSEnvoyeCP::ModifierSMSTypeTableau(A, B, C);
    }
    Ref<IResultat> ModifierEtat(uint32_t A, int32_t B, const QString& C, double D) override {
        return TServiceSMSEnvoyeCP::ModifierEtat(A, B, C, D);
    }
    Ref<IResultat> Supprimer(uint32_t A) override { return TServiceSMSEnvoyeCP::Supprimer(A); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> A, TypeOptionOperationTableau B) override {
        return TServiceSMSEnvoyeCP::SupprimerTableau(A, B);
    }
    Ref<IResultat> SupprimerTous(TypeOptionOperationTableau A) override { return TServiceSMSEnvoyeCP::SupprimerTous(A); }

    // An empty phone number is refused (TResultatBaseContexteIncorrect). An empty ATQSMID gets
    // "yymmddhhnnss" and 10 random digits from the system's cryptographic generator, drawn again
    // until no SMS has it.
    Ref<IResultat> Creer(const QString& ATQSMID, TDateTime ADateEnvoi, TypeGenreIndividu AGenreCible,
                         const QString& ANomCible, const QString& ANomClasseCible, uint32_t ANumeroCible,
                         TypeGenreIndividu AGenreDestinataire, const QString& ANomDestinataire,
                         const QString& ATelDestinataire, uint32_t ANumeroDestinataire,
                         const QString& ALibelleSMSType, uint32_t ANumeroSMSType, const QString& ATexte,
                         uint32_t& ANumeroCree) override;
    // In one transaction, the SMS sent to or about the person lose its number; names, phone
    // number and text stay.
    void GererSuppressionCibleOuDestinataire(TypeGenreIndividu AGenreCibleOuDestinataire,
                                             uint32_t ANumeroCibleOuDestinataire) override;

    // The identifier made for an SMS at ADate with the random number ANombre (1 to 2^31 - 1).
    static QString IdentifiantSMS(TDateTime ADate, uint32_t ANombre);

protected:
    void RecenserProxies() override;
};

} // namespace zv
