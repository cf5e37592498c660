#pragma once
// The services of the lookup lists that identity records point to: insurances, benefits in kind,
// company activities, civilities, places and parent links. One shape: a creation from the table's
// defaults with the given text, a change of the text (refused on a default record), a deletion and
// mostly an array deletion. Every change needs a user connected otherwise than for consultation;
// parent links need the parents' rights instead (59 to create, 61 to change, 60 to delete).
//
// A record still referred to is refused by the table's own deletion, unless the service first
// detaches it: an insurance from its students (through the student service), a parent link from
// the guardian relations (through their service), both in the deletion's transaction.

#include "model/internships/servicesstages.h"
#include "model/references/interfacesreferences.h"
#include "model/references/servicesreference.h"
#include "services/servicebase.h"

namespace zv {

class TServiceAssurance : public TImplemente<TServiceZV, IServiceAssurance> {
    ZV_CLASSE(TServiceAssurance, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroAssurance, const QString& ANom) override;
    // Its students get insurance 0 first (IServiceEleve.ModifierAssurance, right 26).
    void Supprimer(uint32_t ANumeroAssurance) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAssurances, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

class TServiceAvantageEnNature : public TImplemente<TServiceZV, IServiceAvantageEnNature> {
    ZV_CLASSE(TServiceAvantageEnNature, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroAvantageEnNature, const QString& ALibelle) override;
    // A benefit an internship has is refused (TResultatBaseSuppressionElementImpossible).
    void Supprimer(uint32_t ANumeroAvantageEnNature) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauAvantagesEnNature, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

class TServiceActiviteEntreprise : public TImplemente<TServiceZV, IServiceActiviteEntreprise> {
    ZV_CLASSE(TServiceActiviteEntreprise, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void Ajouter(const QString& ANom, uint32_t& ANumeroCree) override;
    void Modifier(uint32_t ANumeroActiviteEntreprise, const QString& ANom) override;
    void Supprimer(uint32_t ANumeroActiviteEntreprise) override;

protected:
    void RecenserProxies() override;
};

class TServiceCivilite : public TImplemente<TServiceZV, IServiceCivilite> {
    ZV_CLASSE(TServiceCivilite, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void Creer(const QString& ANom, uint32_t& ANumeroCree) override;
    void ModifierNom(uint32_t ANumeroCivilite, const QString& ANom) override;
    void Supprimer(uint32_t ANumeroCivilite) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauCivilites, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

class TServiceLieu : public TImplemente<TServiceZV, IServiceLieu> {
    ZV_CLASSE(TServiceLieu, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // A country that does not exist raises "Article inexistant"; 0 means none.
    void Creer(const QString& ALibelle, uint32_t ANumeroPays, uint32_t& ANumeroCree) override;
    void ModifierLibelle(uint32_t ANumeroLieu, const QString& ALibelle) override;
    void ModifierPays(uint32_t ANumeroLieu, uint32_t ANumeroPays) override;
    Ref<IResultat> ModifierPaysTableau(std::span<const uint32_t> ATableauLieux, uint32_t ANumeroPays,
                                       TypeOptionOperationTableau AOption) override;
    // A place the table keeps is refused with TResultatBaseSuppressionElementImpossible.
    void Supprimer(uint32_t ANumeroLieu) override;

protected:
    void RecenserProxies() override;
};

class TServiceLienParente : public TImplemente<TServiceZV, IServiceLienParente> {
    ZV_CLASSE(TServiceLienParente, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void CreerSurModele(const TypeLienParente& ALienParente, uint32_t& ANumeroCree) override;
    void Creer(const QString& ALibelle, uint32_t& ANumeroCree) override;
    // The given record over the existing one, its Ident kept.
    void Modifier(uint32_t ANumeroLienParente, const TypeLienParente& ALienParente) override;
    void ModifierLibelle(uint32_t ANumeroLienParente, const QString& ALibelle) override;
    // A default link is kept silently; otherwise its guardian relations get link 0 first.
    void Supprimer(uint32_t ANumeroLienParente) override;
    Ref<IResultat> SupprimerTableau(std::span<const uint32_t> ATableauLiensParente, TypeOptionOperationTableau AOption) override;

protected:
    void RecenserProxies() override;
};

} // namespace zv
