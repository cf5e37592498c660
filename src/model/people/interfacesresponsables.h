#pragma once
// The parent service's interface, in slot order. Array operations take the option last and answer an array result;
// the others raise the service's exception when they refuse.

#include "foundation/arrays/dynarray.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/time/datetime.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/semaineetplace.h"
#include "foundation/types/methodesmathematique.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/parametresdiagnostic.h"
#include "model/messages/typesmessages.h"
#include "model/people/responsables.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceResponsable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B6BE6F80-F2FB-4A30-80D3-8EEB35339204}");
    virtual void CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) = 0;
    virtual void ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) = 0;
    virtual Ref<IResultat> ModifierVilleTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) = 0;
    virtual Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierDestinataireEnvoiInfo(uint32_t ANumeroResponsable, bool ADestinataireEnvoiInfo) = 0;
    virtual Ref<IResultat> ModifierDestinataireEnvoiInfoTableau(std::span<const uint32_t> ATableauResponsables, bool ADestinataireEnvoiInfo, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) = 0;
    virtual Ref<IResultat> ModifierSituationTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroSituation, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) = 0;
    virtual Ref<IResultat> ModifierProfessionTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroProfession, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) = 0;
    virtual Ref<IResultat> ModifierAutorisationSMSTableau(std::span<const uint32_t> ATableauResponsables, bool AAutorisationSMS, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) = 0;
    virtual Ref<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierProvince(uint32_t ANumeroResponsable, uint32_t ANumeroProvince) = 0;
    virtual Ref<IResultat> ModifierProvinceTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroProvince, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroResponsable) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauResponsables, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierTelephonePortableIndicatif(uint32_t ANumeroResponsable, const QString& AIndicatif) = 0;
    virtual Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauResponsables, const QString& AIndicatif, TypeOptionOperationTableau AOption) = 0;
    virtual void ModifierMotDePasse(uint32_t ANumeroResponsable, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) = 0;
    virtual void ModifierIdentifiantConnexion(uint32_t ANumeroResponsable, const TypeLoginChiffre& AIdentifiant) = 0;
    virtual void ModifierIdentifiantCAS(uint32_t ANumeroResponsable, const TypeLoginChiffre& AIdentifiantCAS) = 0;
    virtual Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauResponsable, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) = 0;
    virtual Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauResponsable, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceResponsable,
    ZV_METHODE(CreerSurModele, "AResponsable", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroResponsable", "AResponsable"),
    ZV_METHODE(ModifierVille, "ANumeroResponsable", "ANumeroVille"),
    ZV_METHODE(ModifierVilleTableau, "ATableauResponsables", "ANumeroVille", "AOption"),
    ZV_METHODE(ModifierPays, "ANumeroResponsable", "ANumeroPays"),
    ZV_METHODE(ModifierPaysTableau, "ATableauResponsables", "ANumeroPays", "AOption"),
    ZV_METHODE(ModifierDestinataireEnvoiInfo, "ANumeroResponsable", "ADestinataireEnvoiInfo"),
    ZV_METHODE(ModifierDestinataireEnvoiInfoTableau, "ATableauResponsables", "ADestinataireEnvoiInfo", "AOption"),
    ZV_METHODE(ModifierSituation, "ANumeroResponsable", "ANumeroSituation"),
    ZV_METHODE(ModifierSituationTableau, "ATableauResponsables", "ANumeroSituation", "AOption"),
    ZV_METHODE(ModifierProfession, "ANumeroResponsable", "ANumeroProfession"),
    ZV_METHODE(ModifierProfessionTableau, "ATableauResponsables", "ANumeroProfession", "AOption"),
    ZV_METHODE(ModifierAutorisationSMS, "ANumeroResponsable", "AAutorisationSMS"),
    ZV_METHODE(ModifierAutorisationSMSTableau, "ATableauResponsables", "AAutorisationSMS", "AOption"),
    ZV_METHODE(ModifierCivilite, "ANumeroResponsable", "ANumeroCivilite"),
    ZV_METHODE(ModifierCiviliteTableau, "ATableauResponsables", "ANumeroCivilite", "AOption"),
    ZV_METHODE(ModifierProvince, "ANumeroResponsable", "ANumeroProvince"),
    ZV_METHODE(ModifierProvinceTableau, "ATableauResponsables", "ANumeroProvince", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroResponsable"),
    ZV_METHODE(SupprimerTableau, "ATableauResponsables", "AOption"),
    ZV_METHODE(ModifierTelephonePortableIndicatif, "ANumeroResponsable", "AIndicatif"),
    ZV_METHODE(ModifierTelephonePortableIndicatifTableau, "ATableauResponsables", "AIndicatif", "AOption"),
    ZV_METHODE(ModifierMotDePasse, "ANumeroResponsable", "AMotDePasse", "AMasquerMDP"),
    ZV_METHODE(ModifierIdentifiantConnexion, "ANumeroResponsable", "AIdentifiant"),
    ZV_METHODE(ModifierIdentifiantCAS, "ANumeroResponsable", "AIdentifiantCAS"),
    ZV_METHODE(EffacerIdentifiantCASTableau, "ATableauResponsable", "AOption"),
    ZV_METHODE(GenererAutomatiquementMotDePasseTableau, "ATableau", "ANbCaracteres", "AOption"),
    ZV_METHODE(ModifierMotDePasseDuTableau, "ATableauResponsable", "AMotDePasse", "AMasquerMDP", "AOption"))

class TRelaisServiceResponsable : public TRelaisServiceInvocable<IServiceResponsable> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(TypeResponsable& AResponsable, uint32_t& ANumeroCree) override { Relayer<0>(AResponsable, ANumeroCree); }
    void Modifier(uint32_t ANumeroResponsable, TypeResponsable& AResponsable) override { Relayer<1>(ANumeroResponsable, AResponsable); }
    void ModifierVille(uint32_t ANumeroResponsable, uint32_t ANumeroVille) override { Relayer<2>(ANumeroResponsable, ANumeroVille); }
    Ref<IResultat> ModifierVilleTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroVille, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauResponsables, ANumeroVille, AOption); }
    void ModifierPays(uint32_t ANumeroResponsable, uint32_t ANumeroPays) override { Relayer<4>(ANumeroResponsable, ANumeroPays); }
    Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauResponsables, ANumeroPays, AOption); }
    void ModifierDestinataireEnvoiInfo(uint32_t ANumeroResponsable, bool ADestinataireEnvoiInfo) override { Relayer<6>(ANumeroResponsable, ADestinataireEnvoiInfo); }
    Ref<IResultat> ModifierDestinataireEnvoiInfoTableau(std::span<const uint32_t> ATableauResponsables, bool ADestinataireEnvoiInfo, TypeOptionOperationTableau AOption) override { return Relayer<7>(ATableauResponsables, ADestinataireEnvoiInfo, AOption); }
    void ModifierSituation(uint32_t ANumeroResponsable, uint32_t ANumeroSituation) override { Relayer<8>(ANumeroResponsable, ANumeroSituation); }
    Ref<IResultat> ModifierSituationTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroSituation, TypeOptionOperationTableau AOption) override { return Relayer<9>(ATableauResponsables, ANumeroSituation, AOption); }
    void ModifierProfession(uint32_t ANumeroResponsable, uint32_t ANumeroProfession) override { Relayer<10>(ANumeroResponsable, ANumeroProfession); }
    Ref<IResultat> ModifierProfessionTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroProfession, TypeOptionOperationTableau AOption) override { return Relayer<11>(ATableauResponsables, ANumeroProfession, AOption); }
    Ref<IResultat> ModifierAutorisationSMS(uint32_t ANumeroResponsable, bool AAutorisationSMS) override { return Relayer<12>(ANumeroResponsable, AAutorisationSMS); }
    Ref<IResultat> ModifierAutorisationSMSTableau(std::span<const uint32_t> ATableauResponsables, bool AAutorisationSMS, TypeOptionOperationTableau AOption) override { return Relayer<13>(ATableauResponsables, AAutorisationSMS, AOption); }
    void ModifierCivilite(uint32_t ANumeroResponsable, uint32_t ANumeroCivilite) override { Relayer<14>(ANumeroResponsable, ANumeroCivilite); }
    Ref<IResultat> ModifierCiviliteTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroCivilite, TypeOptionOperationTableau AOption) override { return Relayer<15>(ATableauResponsables, ANumeroCivilite, AOption); }
    void ModifierProvince(uint32_t ANumeroResponsable, uint32_t ANumeroProvince) override { Relayer<16>(ANumeroResponsable, ANumeroProvince); }
    Ref<IResultat> ModifierProvinceTableau(std::span<const uint32_t> ATableauResponsables, uint32_t ANumeroProvince, TypeOptionOperationTableau AOption) override { return Relayer<17>(ATableauResponsables, ANumeroProvince, AOption); }
    void Supprimer(uint32_t ANumeroResponsable) override { Relayer<18>(ANumeroResponsable); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauResponsables, TypeOptionOperationTableau AOption) override { return Relayer<19>(ATableauResponsables, AOption); }
    void ModifierTelephonePortableIndicatif(uint32_t ANumeroResponsable, const QString& AIndicatif) override { Relayer<20>(ANumeroResponsable, AIndicatif); }
    Ref<IResultat> ModifierTelephonePortableIndicatifTableau(std::span<const uint32_t> ATableauResponsables, const QString& AIndicatif, TypeOptionOperationTableau AOption) override { return Relayer<21>(ATableauResponsables, AIndicatif, AOption); }
    void ModifierMotDePasse(uint32_t ANumeroResponsable, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP) override { Relayer<22>(ANumeroResponsable, AMotDePasse, AMasquerMDP); }
    void ModifierIdentifiantConnexion(uint32_t ANumeroResponsable, const TypeLoginChiffre& AIdentifiant) override { Relayer<23>(ANumeroResponsable, AIdentifiant); }
    void ModifierIdentifiantCAS(uint32_t ANumeroResponsable, const TypeLoginChiffre& AIdentifiantCAS) override { Relayer<24>(ANumeroResponsable, AIdentifiantCAS); }
    Ref<IResultat> EffacerIdentifiantCASTableau(std::span<const uint32_t> ATableauResponsable, TypeOptionOperationTableau AOption) override { return Relayer<25>(ATableauResponsable, AOption); }
    Ref<IResultat> GenererAutomatiquementMotDePasseTableau(std::span<const uint32_t> ATableau, int32_t ANbCaracteres, TypeOptionOperationTableau AOption) override { return Relayer<26>(ATableau, ANbCaracteres, AOption); }
    Ref<IResultat> ModifierMotDePasseDuTableau(std::span<const uint32_t> ATableauResponsable, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP, TypeOptionOperationTableau AOption) override { return Relayer<27>(ATableauResponsable, AMotDePasse, AMasquerMDP, AOption); }
};

class IServiceRelationEleveResponsable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{F0340984-4740-4F7A-B83D-32BDE5E2E4B4}");
    virtual void CreerSurModele(const TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroRelationEleveResponsable, const TypeRelationEleveResponsable& ARelationEleveResponsable) = 0;
    virtual void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) = 0;
    virtual Ref<IResultat> ModifierLienParenteTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable, uint32_t ANumeroLienParente, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroRelationEleveResponsable) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceRelationEleveResponsable,
    ZV_METHODE(CreerSurModele, "ARelationEleveResponsable", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroRelationEleveResponsable", "ARelationEleveResponsable"),
    ZV_METHODE(ModifierLienParente, "ANumeroRelationEleveResponsable", "ANumeroLienParente"),
    ZV_METHODE(ModifierLienParenteTableau, "ATableauRelationsEleveResponsable", "ANumeroLienParente", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroRelationEleveResponsable"),
    ZV_METHODE(SupprimerTableau, "ATableauRelationsEleveResponsable", "AOption"))

class TRelaisServiceRelationEleveResponsable : public TRelaisServiceInvocable<IServiceRelationEleveResponsable> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(const TypeRelationEleveResponsable& ARelationEleveResponsable, uint32_t& ANumeroCree) override { Relayer<0>(ARelationEleveResponsable, ANumeroCree); }
    void Modifier(uint32_t ANumeroRelationEleveResponsable, const TypeRelationEleveResponsable& ARelationEleveResponsable) override { Relayer<1>(ANumeroRelationEleveResponsable, ARelationEleveResponsable); }
    void ModifierLienParente(uint32_t ANumeroRelationEleveResponsable, uint32_t ANumeroLienParente) override { Relayer<2>(ANumeroRelationEleveResponsable, ANumeroLienParente); }
    Ref<IResultat> ModifierLienParenteTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable, uint32_t ANumeroLienParente, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauRelationsEleveResponsable, ANumeroLienParente, AOption); }
    void Supprimer(uint32_t ANumeroRelationEleveResponsable) override { Relayer<4>(ANumeroRelationEleveResponsable); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauRelationsEleveResponsable, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauRelationsEleveResponsable, AOption); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesResponsables();

} // namespace zv
