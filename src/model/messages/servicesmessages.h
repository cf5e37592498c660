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
    ZV_METHODE(ModifierLibelle, "ANumeroSMSType", "ALibelle"),
    ZV_METHODE(ModifierOrigineCreation, "ANumeroSMSType", "A_OrigineCreation"),
    ZV_METHODE(ModifierTexte, "ANumeroSMSType", "ATexte"),
    ZV_METHODE(ModifierProposeParDefaut, "ANumeroSMSType", "AProposeParDefaut"),
    ZV_METHODE(ModifierProposeParDefautTableau, "ATableauSMSTypes", "AProposeParDefaut", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroSMSType"),
    ZV_METHODE(Creer, "AOrigineCreation", "AGenreDestinataire", "ACategorie", "ALibelle", "ATexte", "AOptionsVisibilite", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroSMSType", "AOrigineCreation", "AGenreDestinataire", "ACategorie", "ALibelle", "ATexte", "AProposeParDefaut", "AOptionsVisibilite"),
    ZV_METHODE(ModifierGenreDestinataire, "ANumeroSMSType", "AGenreDestinataire"),
    ZV_METHODE(ModifierCategorie, "ANumeroSMSType", "ACategorie"))

class TRelaisServiceSMSType : public TRelaisServiceInvocable<IServiceSMSType> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    Ref<IResultat> ModifierLibelle(uint32_t ANumeroSMSType, const QString& ALibelle) override { return Relayer<0>(ANumeroSMSType, ALibelle); }
    Ref<IResultat> ModifierOrigineCreation(uint32_t ANumeroSMSType, int32_t A_OrigineCreation) override { return Relayer<1>(ANumeroSMSType, A_OrigineCreation); }
    Ref<IResultat> ModifierTexte(uint32_t ANumeroSMSType, const QString& ATexte) override { return Relayer<2>(ANumeroSMSType, ATexte); }
    Ref<IResultat> ModifierProposeParDefaut(uint32_t ANumeroSMSType, bool AProposeParDefaut) override { return Relayer<3>(ANumeroSMSType, AProposeParDefaut); }
    Ref<IResultat> ModifierProposeParDefautTableau(std::span<const uint32_t> ATableauSMSTypes, bool AProposeParDefaut, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauSMSTypes, AProposeParDefaut, AOption); }
    Ref<IResultat> Supprimer(uint32_t ANumeroSMSType) override { return Relayer<5>(ANumeroSMSType); }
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
    ZV_METHODE(ModifierNomFichier, "ANumeroLettreType", "ANomFichier", "ALibelle"),
    ZV_METHODE(ModifierStreamFichier, "ANumeroLettreType", "AStreamFichier", "AFichierPhysiqueSeulement"),
    ZV_METHODE(ModifierEnregistrementStreamFichier, "ANumeroLettreType", "AStreamFichier"),
    ZV_METHODE(ModifierLibelle, "ANumeroLettreType", "ALibelle"),
    ZV_METHODE(ModifierOrigineCreation, "ANumeroLettreType", "A_OrigineCreation"),
    ZV_METHODE(ModifierIdentLettreTypeSuivante, "ANumeroLettreType", "AIdentLettreTypeSuivante"),
    ZV_METHODE(ModifierDelaiLettreTypeSuivante, "ANumeroLettreType", "ADelaiLettreTypeSuivante"),
    ZV_METHODE(ModifierProposeeParDefaut, "ANumeroLettreType", "AProposeeParDefaut"),
    ZV_METHODE(ModifierProposeeParDefautTableau, "ATableauLettresTypes", "AProposeeParDefaut", "AOption"),
    ZV_METHODE(ModifierFichierPresent, "ANumeroLettreType", "AFichierPresent"),
    ZV_METHODE(ModifierEntete, "ANumeroLettreType", "ANumeroEntete"),
    ZV_METHODE(RestaurerLettreOriginale, "ANumeroLettreType"),
    ZV_METHODE(Supprimer, "ANumeroLettreType"),
    ZV_METHODE(SupprimerTableau, "ATableauLettresTypes", "AOption"),
    ZV_METHODE(SupprimerToutes, "AOption"),
    ZV_METHODE(Creer, "ANomFichier", "AStreamFichier", "AOrigineCreation", "ALibelle", "ACategorie", "ADateCreation", "AGenreDestinataire", "AGenreCible", "AOptionsVisibilite", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierCategorie, "ANumeroLettreType", "ACategorie"))

class TRelaisServiceLettreType : public TRelaisServiceInvocable<IServiceLettreType> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    Ref<IResultat> ModifierNomFichier(uint32_t ANumeroLettreType, const QString& ANomFichier, const QString& ALibelle) override { return Relayer<0>(ANumeroLettreType, ANomFichier, ALibelle); }
    Ref<IResultat> ModifierStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier, bool AFichierPhysiqueSeulement) override { return Relayer<1>(ANumeroLettreType, AStreamFichier, AFichierPhysiqueSeulement); }
    Ref<IResultat> ModifierEnregistrementStreamFichier(uint32_t ANumeroLettreType, TFluxSerialisable* AStreamFichier) override { return Relayer<2>(ANumeroLettreType, AStreamFichier); }
    Ref<IResultat> ModifierLibelle(uint32_t ANumeroLettreType, const QString& ALibelle) override { return Relayer<3>(ANumeroLettreType, ALibelle); }
    Ref<IResultat> ModifierOrigineCreation(uint32_t ANumeroLettreType, int32_t A_OrigineCreation) override { return Relayer<4>(ANumeroLettreType, A_OrigineCreation); }
    Ref<IResultat> ModifierIdentLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t AIdentLettreTypeSuivante) override { return Relayer<5>(ANumeroLettreType, AIdentLettreTypeSuivante); }
    Ref<IResultat> ModifierDelaiLettreTypeSuivante(uint32_t ANumeroLettreType, uint32_t ADelaiLettreTypeSuivante) override { return Relayer<6>(ANumeroLettreType, ADelaiLettreTypeSuivante); }
    Ref<IResultat> ModifierProposeeParDefaut(uint32_t ANumeroLettreType, bool AProposeeParDefaut) override { return Relayer<7>(ANumeroLettreType, AProposeeParDefaut); }
    Ref<IResultat> ModifierProposeeParDefautTableau(std::span<const uint32_t> ATableauLettresTypes, bool AProposeeParDefaut, TypeOptionOperationTableau AOption) override { return Relayer<8>(ATableauLettresTypes, AProposeeParDefaut, AOption); }
    Ref<IResultat> ModifierFichierPresent(uint32_t ANumeroLettreType, bool AFichierPresent) override { return Relayer<9>(ANumeroLettreType, AFichierPresent); }
    Ref<IResultat> ModifierEntete(uint32_t ANumeroLettreType, uint32_t ANumeroEntete) override { return Relayer<10>(ANumeroLettreType, ANumeroEntete); }
    Ref<IResultat> RestaurerLettreOriginale(uint32_t ANumeroLettreType) override { return Relayer<11>(ANumeroLettreType); }
    Ref<IResultat> Supprimer(uint32_t ANumeroLettreType) override { return Relayer<12>(ANumeroLettreType); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLettresTypes, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauLettresTypes, AOption); }
    Ref<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override { return Relayer<14>(AOption); }
    Ref<IResultat> Creer(const QString& ANomFichier, TFluxSerialisable* AStreamFichier, TypeOrigineCreationLettreType AOrigineCreation, const QString& ALibelle, TypeCategorieMessage ACategorie, TDateTime ADateCreation, TypeGenreIndividu AGenreDestinataire, TypeGenreIndividu AGenreCible, const TypeOptionsVisibiliteMessage& AOptionsVisibilite, uint32_t& ANumeroCree) override { return Relayer<15>(ANomFichier, AStreamFichier, AOrigineCreation, ALibelle, ACategorie, ADateCreation, AGenreDestinataire, AGenreCible, AOptionsVisibilite, ANumeroCree); }
    Ref<IResultat> ModifierCategorie(uint32_t ANumeroLettreType, TypeCategorieMessage ACategorie) override { return Relayer<16>(ANumeroLettreType, ACategorie); }
};

Ref<IServiceSMSType> CreerServiceSMSType(TXiSMSType* AXi);
// The external-file service is the one registered on the proxies of ABaseXi.
Ref<IServiceLettreType> CreerServiceLettreType(TXiLettreType* AXi, TBaseXi* ABaseXi);

// Declares the interfaces invocable (model initialisation).
void DeclarerServicesModelesMessages();

} // namespace zv
