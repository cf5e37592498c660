#pragma once
// The e-mail template services' interfaces, in slot order: the shared one, whose operations come
// first, and the base's own with its typed creation and full change. Every operation answers a
// result, none on success, and raises when it refuses.

#include "foundation/invocation/serviceinvocable.h"
#include "model/messages/typesmessages.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IServiceMailTypeCP : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{154740FA-D5EC-432A-9C2C-03720BC61CDE}");
    virtual Ref<IResultat> ModifierLibelle(uint32_t ANumeroMailType, const QString& ALibelle) = 0;
    virtual Ref<IResultat> ModifierObjet(uint32_t ANumeroMailType, const QString& AObjet) = 0;
    virtual Ref<IResultat> ModifierTexte(uint32_t ANumeroMailType, const QString& ATexte) = 0;
    virtual Ref<IResultat> Supprimer(uint32_t ANumeroMailType) = 0;
};
#define ZV_METHODES_SERVICE_MAIL_TYPE_CP \
    ZV_METHODE(ModifierLibelle, "ANumeroMailType", "ALibelle"), \
    ZV_METHODE(ModifierObjet, "ANumeroMailType", "AObjet"), \
    ZV_METHODE(ModifierTexte, "ANumeroMailType", "ATexte"), \
    ZV_METHODE(Supprimer, "ANumeroMailType")
ZV_SERVICE_INVOCABLE(IServiceMailTypeCP, ZV_METHODES_SERVICE_MAIL_TYPE_CP)

// The relay of the shared operations, base of the relay of the interface that extends them.
template <class I>
class TRelaisMailTypeCPDe : public TRelaisServiceInvocable<I> {
public:
    using TRelaisServiceInvocable<I>::TRelaisServiceInvocable;
    Ref<IResultat> ModifierLibelle(uint32_t ANumeroMailType, const QString& ALibelle) override { return this->template Relayer<0>(ANumeroMailType, ALibelle); }
    Ref<IResultat> ModifierObjet(uint32_t ANumeroMailType, const QString& AObjet) override { return this->template Relayer<1>(ANumeroMailType, AObjet); }
    Ref<IResultat> ModifierTexte(uint32_t ANumeroMailType, const QString& ATexte) override { return this->template Relayer<2>(ANumeroMailType, ATexte); }
    Ref<IResultat> Supprimer(uint32_t ANumeroMailType) override { return this->template Relayer<3>(ANumeroMailType); }
};

class TRelaisServiceMailTypeCP : public TRelaisMailTypeCPDe<IServiceMailTypeCP> {
public:
    using TRelaisMailTypeCPDe::TRelaisMailTypeCPDe;
};

class IServiceMailType : public virtual IServiceMailTypeCP {
public:
    static constexpr TGUID IID = Guid("{B39AD632-1A0F-48D9-BC6D-C7F1D9CF3F73}");
    virtual Ref<IResultat> Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie,
                                 const QString& ALibelle, const QString& AObjet, const QString& ATexte,
                                 const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation,
                                    TypeCategorieModeleMail ACategorie, const QString& ALibelle, const QString& AObjet,
                                    const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMailType,
    ZV_METHODES_SERVICE_MAIL_TYPE_CP,
    ZV_METHODE(Creer, "AOrigineCreation", "ACategorie", "ALibelle", "AObjet", "ATexte", "AOptionsVisibilite", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroMailType", "AOrigineCreation", "ACategorie", "ALibelle", "AObjet", "ATexte", "AOptionsVisibilite"))

class TRelaisServiceMailType : public TRelaisMailTypeCPDe<IServiceMailType> {
public:
    using TRelaisMailTypeCPDe::TRelaisMailTypeCPDe;
    Ref<IResultat> Creer(TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie, const QString& ALibelle, const QString& AObjet, const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override { return Relayer<4>(AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite, ANumeroCree); }
    Ref<IResultat> Modifier(uint32_t ANumeroMailType, TypeOrigineCreationMailType AOrigineCreation, TypeCategorieModeleMail ACategorie, const QString& ALibelle, const QString& AObjet, const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override { return Relayer<5>(ANumeroMailType, AOrigineCreation, ACategorie, ALibelle, AObjet, ATexte, AOptionsVisibilite); }
};

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesModelesMail();

} // namespace zv
