#pragma once
// The SMS and letter template services' interfaces, the shared ones' operations first, and the least
// services the initial templates go through: a checked creation in a transaction of the table, the
// file of a letter template going through the base's external-file service; the other operations
// are refused until the service layer's own services take the interfaces over.

#include "foundation/core/objetinterfacable.h"
#include "foundation/time/datetime.h"
#include "model/messages/typesmessages.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"
#include "model/messages/interfacesmessages.h"

#include <QtCore/QString>

#include <span>

namespace zv {

class TBaseXi;
class TStream;
class TXiLettreType;
class TXiSMSType;

class IServiceSMSType : public virtual IServiceSMSTypeCP {
public:
    static constexpr TGUID IID = Guid("{8ABABB66-A81E-4DA4-B1ED-1D1B0674318D}");
    virtual Ref<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte, bool AProposeParDefaut, const TypeOptionsVisibiliteMessage& AOptionsVisibilite) = 0;
    virtual Ref<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType, TypeGenreIndividu AGenreDestinataire) = 0;
    virtual Ref<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSMSType,
    ZV_METHODES_SERVICE_SMS_TYPE_CP,
    ZV_METHODE(Creer, "AOrigineCreation", "AGenreDestinataire", "ACategorie", "ALibelle", "ATexte", "AOptionsVisibilite", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroSMSType", "AOrigineCreation", "AGenreDestinataire", "ACategorie", "ALibelle", "ATexte", "AProposeParDefaut", "AOptionsVisibilite"),
    ZV_METHODE(ModifierGenreDestinataire, "ANumeroSMSType", "AGenreDestinataire"),
    ZV_METHODE(ModifierCategorie, "ANumeroSMSType", "ACategorie"))

class TRelaisServiceSMSType : public TRelaisSMSTypeCPDe<IServiceSMSType> {
public:
    using TRelaisSMSTypeCPDe::TRelaisSMSTypeCPDe;
    Ref<IResultat> Creer(TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte, const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override { return Relayer<6>(AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte, AOptionsVisibilite, ANumeroCree); }
    Ref<IResultat> Modifier(uint32_t ANumeroSMSType, TypeOrigineCreationSMSType AOrigineCreation, TypeGenreIndividu AGenreDestinataire, TypeCategorieMessage ACategorie, const QString& ALibelle, const QString& ATexte, bool AProposeParDefaut, const TypeOptionsVisibiliteMessage& AOptionsVisibilite) override { return Relayer<7>(ANumeroSMSType, AOrigineCreation, AGenreDestinataire, ACategorie, ALibelle, ATexte, AProposeParDefaut, AOptionsVisibilite); }
    Ref<IResultat> ModifierGenreDestinataire(uint32_t ANumeroSMSType, TypeGenreIndividu AGenreDestinataire) override { return Relayer<8>(ANumeroSMSType, AGenreDestinataire); }
    Ref<IResultat> ModifierCategorie(uint32_t ANumeroSMSType, TypeCategorieMessage ACategorie) override { return Relayer<9>(ANumeroSMSType, ACategorie); }
};

class IServiceLettreType : public virtual IServiceLettreTypeCP {
public:
    static constexpr TGUID IID = Guid("{66DA0DB8-8604-4C1D-AA50-D805120F577A}");
    virtual Ref<IResultat> Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeOrigineCreationLettreType AOrigineCreation, const QString& ALibelle, TypeCategorieMessage ACategorie, TDateTime ADateCreation, TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible, const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) = 0;
    virtual Ref<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLettreType,
    ZV_METHODES_SERVICE_LETTRE_TYPE_CP,
    ZV_METHODE(Creer, "ANomFichier", "AStreamFichier", "AOrigineCreation", "ALibelle", "ACategorie", "ADateCreation", "AGenreDestinataire", "AGenreCible", "AOptionsVisibilite", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierCategorie, "ANumeroLettreType", "ACategorie"))

class TRelaisServiceLettreType : public TRelaisLettreTypeCPDe<IServiceLettreType> {
public:
    using TRelaisLettreTypeCPDe::TRelaisLettreTypeCPDe;
    Ref<IResultat> Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeOrigineCreationLettreType AOrigineCreation, const QString& ALibelle, TypeCategorieMessage ACategorie, TDateTime ADateCreation, TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible, const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override { return Relayer<15>(ANomFichier, AStreamFichier, AOrigineCreation, ALibelle, ACategorie, ADateCreation, AGenreDestinataire, AGenreCible, AOptionsVisibilite, ANumeroCree); }
    Ref<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override { return Relayer<16>(ANumeroLettreType, ACategorie); }
};

Ref<IServiceSMSType> CreerServiceSMSType(TXiSMSType* AXi);
// The external-file service is the one registered on the proxies of ABaseXi.
Ref<IServiceLettreType> CreerServiceLettreType(TXiLettreType* AXi, TBaseXi* ABaseXi);

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesModelesMessages();

} // namespace zv
