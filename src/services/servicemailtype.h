#pragma once
// The e-mail template services: subject and text the e-mail composer proposes, held in the record
// (no file). The shared class works on the table it is given; the application class, built on the
// base, adds the typed creation and the full change. No transaction is opened; every change needs
// a user connected otherwise than for consultation.

#include "model/messages/interfacesmodelesmail.h"
#include "services/servicebase.h"

#include <functional>

namespace zv {

class TXiMailType;
struct TypeMailTypeCP;

class TServiceMailTypeCP : public TImplemente<TServiceBase, IServiceMailTypeCP> {
    ZV_CLASSE(TServiceMailTypeCP, TServiceBase)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceMailTypeCP(TListeProxiesServicesInvocables* AProxies, TXiMailType* AXiMailType, TBaseXi* ABase);

    Ref<IResultat> ModifierLibelle(uint32_t ANumeroMailType, const QString& ALibelle) override;
    Ref<IResultat> ModifierObjet(uint32_t ANumeroMailType, const QString& AObjet) override;
    Ref<IResultat> ModifierTexte(uint32_t ANumeroMailType, const QString& ATexte) override;
    // The may-delete test, then the deletion; no cascade.
    Ref<IResultat> Supprimer(uint32_t ANumeroMailType) override;

protected:
    void RecenserProxies() override;
    void DeclarerNumeros(IInfoServiceInvocable* AInfo) const;
    // A new record of the table's defaults with these stored values, used by this application only.
    uint32_t Creer_(int32_t A_OrigineCreation, int32_t A_Categorie, const QString& ALibelle, const QString& AObjet,
                    const QString& ATexte, uint32_t A_OptionsVisibilite);
    // Rights, may-modify test, read, change, write.
    void Modifier_(uint32_t ANumero, const std::function<void(TypeMailTypeCP&)>& AChangement);

    TXiMailType* FXiMailType;
};

class TServiceMailType : public TImplemente<TServiceMailTypeCP, IServiceMailType> {
    ZV_CLASSE(TServiceMailType, TServiceMailTypeCP)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TServiceMailType(TListeProxiesServicesInvocables* AProxies, TNetBase* ANetBase, TBaseXiZV* ABaseXiZV);

    // The shared operations, reached through this interface too.
    Ref<IResultat> ModifierLibelle(uint32_t A, const QString& B) override { return TServiceMailTypeCP::ModifierLibelle(A, B); }
    Ref<IResultat> ModifierObjet(uint32_t A, const QString& B) override { return TServiceMailTypeCP::ModifierObjet(A, B); }
    Ref<IResultat> ModifierTexte(uint32_t A, const QString& B) override { return TServiceMailTypeCP::ModifierTexte(A, B); }
    Ref<IResultat> Supprimer(uint32_t A) override { return TServiceMailTypeCP::Supprimer(A); }

    Ref<IResultat> Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                         const QString& ALibelle, const QString& AObjet, const QString& ATexte,
                         const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override;
    // Every field, the applications using the template becoming this one only.
    Ref<IResultat> Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                            TypeCategorieModeleMail ACategorie, const QString& ALibelle, const QString& AObjet,
                            const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override;

protected:
    void RecenserProxies() override;
};

} // namespace zv
