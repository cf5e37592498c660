#pragma once
// The interfaces of the reference-list services of people records, in slot order: insurances,
// company activities, places, parent links, admission modes, contribution reasons, health insurers,
// professions, family situations, countries and provinces. Creations answer the new number in ANumeroCree; the
// operations without a result raise the service's exception when they refuse.

#include "foundation/core/objetinterfacable.h"
#include "foundation/invocation/serviceinvocable.h"
#include "model/references/listesreference.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceAssurance : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0D25AF6C-ACD5-479D-ADDB-0F603140336D}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroAssurance, const QString& ANom) = 0;
    virtual void Supprimer(uint32_t ANumeroAssurance) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAssurances, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceAssurance,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroAssurance", "ANom"),
    ZV_METHODE(Supprimer, "ANumeroAssurance"),
    ZV_METHODE(SupprimerTableau, "ATableauAssurances", "AOption"))

class TRelaisServiceAssurance : public TRelaisServiceInvocable<IServiceAssurance> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroAssurance, const QString& ANom) override { Relayer<1>(ANumeroAssurance, ANom); }
    void Supprimer(uint32_t ANumeroAssurance) override { Relayer<2>(ANumeroAssurance); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAssurances, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauAssurances, AOption); }
};

class IServiceActiviteEntreprise : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{95603289-C993-44F7-ABFC-9D696B61BADB}");
    virtual void Ajouter(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroActiviteEntreprise, const QString& ANom) = 0;
    virtual void Supprimer(uint32_t ANumeroActiviteEntreprise) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceActiviteEntreprise,
    ZV_METHODE(Ajouter, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroActiviteEntreprise", "ANom"),
    ZV_METHODE(Supprimer, "ANumeroActiviteEntreprise"))

class TRelaisServiceActiviteEntreprise : public TRelaisServiceInvocable<IServiceActiviteEntreprise> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Ajouter(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void Modifier(uint32_t ANumeroActiviteEntreprise, const QString& ANom) override { Relayer<1>(ANumeroActiviteEntreprise, ANom); }
    void Supprimer(uint32_t ANumeroActiviteEntreprise) override { Relayer<2>(ANumeroActiviteEntreprise); }
};

class IServiceLieu : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0563B111-8A78-4063-97FD-7126BEBDF7D4}");
    virtual void Creer(const QString& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroLieu, const QString& ALibelle) = 0;
    virtual void ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) = 0;
    virtual Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauLieux, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) = 0;
    virtual void Supprimer(uint32_t ANumeroLieu) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLieu,
    ZV_METHODE(Creer, "ALibelle", "ANumeroPays", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroLieu", "ALibelle"),
    ZV_METHODE(ModifierPays, "ANumeroLieu", "ANumeroPays"),
    ZV_METHODE(ModifierPaysTableau, "ATableauLieux", "ANumeroPays", "AOption"),
    ZV_METHODE(Supprimer, "ANumeroLieu"))

class TRelaisServiceLieu : public TRelaisServiceInvocable<IServiceLieu> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroPays, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroLieu, const QString& ALibelle) override { Relayer<1>(ANumeroLieu, ALibelle); }
    void ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) override { Relayer<2>(ANumeroLieu, ANumeroPays); }
    Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauLieux, uint32_t ANumeroPays, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauLieux, ANumeroPays, AOption); }
    void Supprimer(uint32_t ANumeroLieu) override { Relayer<4>(ANumeroLieu); }
};

class IServiceLienParente : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{47AA8B82-B110-4DCE-BA9C-756445397080}");
    virtual void CreerSurModele(const TypeLienParente& ALienParente, uint32_t& ANumeroCree) = 0;
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroLienParente, const TypeLienParente& ALienParente) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroLienParente, const QString& ALibelle) = 0;
    virtual void Supprimer(uint32_t ANumeroLienParente) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLiensParente, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLienParente,
    ZV_METHODE(CreerSurModele, "ALienParente", Sortant("ANumeroCree")),
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroLienParente", "ALienParente"),
    ZV_METHODE(ModifierLibelle, "ANumeroLienParente", "ALibelle"),
    ZV_METHODE(Supprimer, "ANumeroLienParente"),
    ZV_METHODE(SupprimerTableau, "ATableauLiensParente", "AOption"))

class TRelaisServiceLienParente : public TRelaisServiceInvocable<IServiceLienParente> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(const TypeLienParente& ALienParente, uint32_t& ANumeroCree) override { Relayer<0>(ALienParente, ANumeroCree); }
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<1>(ALibelle, ANumeroCree); }
    void Modifier(uint32_t ANumeroLienParente, const TypeLienParente& ALienParente) override { Relayer<2>(ANumeroLienParente, ALienParente); }
    void ModifierLibelle(uint32_t ANumeroLienParente, const QString& ALibelle) override { Relayer<3>(ANumeroLienParente, ALibelle); }
    void Supprimer(uint32_t ANumeroLienParente) override { Relayer<4>(ANumeroLienParente); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLiensParente, TypeOptionOperationTableau AOption) override { return Relayer<5>(ATableauLiensParente, AOption); }
};

class IServiceModaliteAdmission : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{163C69F0-8FF9-4B22-8FC8-7A454E5CC397}");
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroModaliteAdmission, const QString& ALibelleModalite) = 0;
    virtual void Supprimer(uint32_t ANumeroModaliteAdmission) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceModaliteAdmission,
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroModaliteAdmission", "ALibelleModalite"),
    ZV_METHODE(Supprimer, "ANumeroModaliteAdmission"))

class TRelaisServiceModaliteAdmission : public TRelaisServiceInvocable<IServiceModaliteAdmission> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<0>(ALibelle, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroModaliteAdmission, const QString& ALibelleModalite) override { Relayer<1>(ANumeroModaliteAdmission, ALibelleModalite); }
    void Supprimer(uint32_t ANumeroModaliteAdmission) override { Relayer<2>(ANumeroModaliteAdmission); }
};

class IServiceMotifCotisation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{B911CB81-AB82-4E7F-AB7A-2E970EEDC063}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroMotifCotisation, const QString& ANom) = 0;
    virtual void Supprimer(uint32_t ANumeroMotifCotisation) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifsCotisation, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMotifCotisation,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroMotifCotisation", "ANom"),
    ZV_METHODE(Supprimer, "ANumeroMotifCotisation"),
    ZV_METHODE(SupprimerTableau, "ATableauMotifsCotisation", "AOption"))

class TRelaisServiceMotifCotisation : public TRelaisServiceInvocable<IServiceMotifCotisation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroMotifCotisation, const QString& ANom) override { Relayer<1>(ANumeroMotifCotisation, ANom); }
    void Supprimer(uint32_t ANumeroMotifCotisation) override { Relayer<2>(ANumeroMotifCotisation); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMotifsCotisation, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauMotifsCotisation, AOption); }
};

class IServiceMutuelle : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{811D7288-9866-4D0A-AEE6-E325E61D5B7C}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroMutuelle, const QString& ANom) = 0;
    virtual void Supprimer(uint32_t ANumeroMutuelle) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMutuelles, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceMutuelle,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroMutuelle", "ANom"),
    ZV_METHODE(Supprimer, "ANumeroMutuelle"),
    ZV_METHODE(SupprimerTableau, "ATableauMutuelles", "AOption"))

class TRelaisServiceMutuelle : public TRelaisServiceInvocable<IServiceMutuelle> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroMutuelle, const QString& ANom) override { Relayer<1>(ANumeroMutuelle, ANom); }
    void Supprimer(uint32_t ANumeroMutuelle) override { Relayer<2>(ANumeroMutuelle); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauMutuelles, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauMutuelles, AOption); }
};

class IServiceProfession : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{07B86352-02B9-4FE1-8AEF-CEBBFBC0122B}");
    virtual void CreerSurModele(const TypeProfession& AProfession, uint32_t& ANumeroCree) = 0;
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroProfession, const QString& ALibelle) = 0;
    virtual void Supprimer(uint32_t ANumeroProfession) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProfessions, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceProfession,
    ZV_METHODE(CreerSurModele, "AProfession", Sortant("ANumeroCree")),
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroProfession", "ALibelle"),
    ZV_METHODE(Supprimer, "ANumeroProfession"),
    ZV_METHODE(SupprimerTableau, "ATableauProfessions", "AOption"))

class TRelaisServiceProfession : public TRelaisServiceInvocable<IServiceProfession> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(const TypeProfession& AProfession, uint32_t& ANumeroCree) override { Relayer<0>(AProfession, ANumeroCree); }
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<1>(ALibelle, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroProfession, const QString& ALibelle) override { Relayer<2>(ANumeroProfession, ALibelle); }
    void Supprimer(uint32_t ANumeroProfession) override { Relayer<3>(ANumeroProfession); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauProfessions, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauProfessions, AOption); }
};

class IServiceSituation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{5497A32C-6738-4224-8F56-50FEC6E1AD97}");
    virtual void CreerSurModele(const TypeSituation& ASituation, uint32_t& ANumeroCree) = 0;
    virtual void Creer(const QString& ALibelle, uint32_t& ANumeroCree) = 0;
    virtual void ModifierLibelle(uint32_t ANumeroSituation, const QString& ALibelle) = 0;
    virtual void Supprimer(uint32_t ANumeroSituation) = 0;
    virtual Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSituations, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceSituation,
    ZV_METHODE(CreerSurModele, "ASituation", Sortant("ANumeroCree")),
    ZV_METHODE(Creer, "ALibelle", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierLibelle, "ANumeroSituation", "ALibelle"),
    ZV_METHODE(Supprimer, "ANumeroSituation"),
    ZV_METHODE(SupprimerTableau, "ATableauSituations", "AOption"))

class TRelaisServiceSituation : public TRelaisServiceInvocable<IServiceSituation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerSurModele(const TypeSituation& ASituation, uint32_t& ANumeroCree) override { Relayer<0>(ASituation, ANumeroCree); }
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override { Relayer<1>(ALibelle, ANumeroCree); }
    void ModifierLibelle(uint32_t ANumeroSituation, const QString& ALibelle) override { Relayer<2>(ANumeroSituation, ALibelle); }
    void Supprimer(uint32_t ANumeroSituation) override { Relayer<3>(ANumeroSituation); }
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauSituations, TypeOptionOperationTableau AOption) override { return Relayer<4>(ATableauSituations, AOption); }
};

class IServicePays : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{E3DBAA30-EB91-4D0F-93E9-07C6CCB1B2B2}");
    virtual void Creer(const QString& ANom, const QString& ANationalite, const QString& ACode, uint32_t& ANumeroCree) = 0;
    virtual void ModifierNom(uint32_t ANumeroPays, const QString& ANomPays) = 0;
    virtual void ModifierNationalite(uint32_t ANumeroPays, const QString& ANationalitePays) = 0;
    virtual void ModifierCode(uint32_t ANumeroPays, const QString& ACodePays) = 0;
    virtual void Supprimer(uint32_t ANumeroPays) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePays,
    ZV_METHODE(Creer, "ANom", "ANationalite", "ACode", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierNom, "ANumeroPays", "ANomPays"),
    ZV_METHODE(ModifierNationalite, "ANumeroPays", "ANationalitePays"),
    ZV_METHODE(ModifierCode, "ANumeroPays", "ACodePays"),
    ZV_METHODE(Supprimer, "ANumeroPays"))

class TRelaisServicePays : public TRelaisServiceInvocable<IServicePays> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, const QString& ANationalite, const QString& ACode, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANationalite, ACode, ANumeroCree); }
    void ModifierNom(uint32_t ANumeroPays, const QString& ANomPays) override { Relayer<1>(ANumeroPays, ANomPays); }
    void ModifierNationalite(uint32_t ANumeroPays, const QString& ANationalitePays) override { Relayer<2>(ANumeroPays, ANationalitePays); }
    void ModifierCode(uint32_t ANumeroPays, const QString& ACodePays) override { Relayer<3>(ANumeroPays, ACodePays); }
    void Supprimer(uint32_t ANumeroPays) override { Relayer<4>(ANumeroPays); }
};

class IServiceProvince : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{60A97022-FB08-48C0-B438-2860E2AE8F86}");
    virtual void Creer(const QString& ANom, uint32_t& ANumeroCree) = 0;
    virtual void Modifier(uint32_t ANumeroProvince, const QString& ANomProvince) = 0;
    virtual void Supprimer(uint32_t ANumeroProvince) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceProvince,
    ZV_METHODE(Creer, "ANom", Sortant("ANumeroCree")),
    ZV_METHODE(Modifier, "ANumeroProvince", "ANomProvince"),
    ZV_METHODE(Supprimer, "ANumeroProvince"))

class TRelaisServiceProvince : public TRelaisServiceInvocable<IServiceProvince> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void Creer(const QString& ANom, uint32_t& ANumeroCree) override { Relayer<0>(ANom, ANumeroCree); }
    void Modifier(uint32_t ANumeroProvince, const QString& ANomProvince) override { Relayer<1>(ANumeroProvince, ANomProvince); }
    void Supprimer(uint32_t ANumeroProvince) override { Relayer<2>(ANumeroProvince); }
};

// Declares the eleven interfaces invocable with their relays (InitialiserModele calls it).
void DeclarerServicesListesReference();

} // namespace zv
