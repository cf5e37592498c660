#pragma once
// The stored weightings: fractions since 10.0.0, a value in 36000ths before; the unit weighting
// every base holds and the twelve a new base starts with, created through the weighting service.

#include "model/subjects/matieres.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"
#include "foundation/invocation/serviceinvocable.h"
#include "records/database/resultatoperationtableau.h"

#include <span>

namespace zv {

// The weighting service's interface, in slot order.
class IServicePonderation : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{0BB5485B-A836-4E73-84C1-B1557F5E9B0A}");
    virtual void CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) = 0;
    virtual void ModifierPonderation(uint32_t ANumeroPonderation, int32_t ANumerateur, int32_t ADenominateur) = 0;
    virtual void SupprimerPonderation(uint32_t ANumeroPonderation) = 0;
    virtual Ref<IResultat> SupprimerTableauPonderations(std::span<const uint32_t> ATableauPonderations, TypeOptionOperationTableau AOption) = 0;
};
ZV_SERVICE_INVOCABLE(IServicePonderation,
    ZV_METHODE(CreerPonderation, "ANumerateur", "ADenominateur", Sortant("ANumeroCree")),
    ZV_METHODE(ModifierPonderation, "ANumeroPonderation", "ANumerateur", "ADenominateur"),
    ZV_METHODE(SupprimerPonderation, "ANumeroPonderation"),
    ZV_METHODE(SupprimerTableauPonderations, "ATableauPonderations", "AOption"))

class TRelaisServicePonderation : public TRelaisServiceInvocable<IServicePonderation> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void CreerPonderation(int32_t ANumerateur, int32_t ADenominateur, uint32_t& ANumeroCree) override { Relayer<0>(ANumerateur, ADenominateur, ANumeroCree); }
    void ModifierPonderation(uint32_t ANumeroPonderation, int32_t ANumerateur, int32_t ADenominateur) override { Relayer<1>(ANumeroPonderation, ANumerateur, ADenominateur); }
    void SupprimerPonderation(uint32_t ANumeroPonderation) override { Relayer<2>(ANumeroPonderation); }
    Ref<IResultat> SupprimerTableauPonderations(std::span<const uint32_t> ATableauPonderations, TypeOptionOperationTableau AOption) override { return Relayer<3>(ATableauPonderations, AOption); }
};

// The least of the service: a checked creation in a transaction of the table, the other operations
// refused until the service layer's own service takes the interface over.
Ref<IServicePonderation> CreerServicePonderation(TXiPonderation* AXi);

struct TypeNetPonderation {
    uint32_t Ident = 0;
    int32_t Numerateur = 0;
    int32_t Denominateur = 0;
};
ZV_ARTICLE(TypeNetPonderation, ZV_CHAMP(Ident), ZV_CHAMP(Numerateur), ZV_CHAMP(Denominateur))

struct TypeNetPonderationAvant10_0_0 {
    uint32_t Ident = 0;
    uint32_t Valeur = 0; // in 36000ths
};
ZV_ARTICLE(TypeNetPonderationAvant10_0_0, ZV_CHAMP(Ident), ZV_CHAMP(Valeur))

// Both divided by their greatest common divisor; 0/36000 gives 0/1.
void ReduireFraction(int32_t& ANumerateur, int32_t& ADenominateur);

class TNetPonderation : public TNetXiZVType<TypePonderation, TypeNetPonderation> {
    ZV_CLASSE(TNetPonderation, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;

protected:
    void NetVersArticle(const TypeNetPonderation& AArticleNet, TypePonderation& AArticle, bool, Ref<IErreur>&) override;
    void ArticleVersNet(const TypePonderation& AArticle, TypeNetPonderation& AArticleNet, uint32_t,
                        Ref<IErreur>&) override;
};

class TNetPonderationAvant10_0_0 : public TNetXiZVTypeAncien<TypePonderation, TypeNetPonderationAvant10_0_0> {
    ZV_CLASSE(TNetPonderationAvant10_0_0, TNetXiZV)
public:
    using TNetXiZVTypeAncien::TNetXiZVTypeAncien;

protected:
    void NetVersArticle(const TypeNetPonderationAvant10_0_0& AArticleNet, TypePonderation& AArticle, bool,
                        Ref<IErreur>&) override;
};

// The unit weighting 60/60 (or any weighting of value 1) on every run, and the twelve initial
// weightings in a table that was empty.
class TGestionnaireArticlesInitiauxPonderation : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxPonderation, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionnaireArticlesInitiauxPonderation(TXiPonderation* AXi) : FXi(AXi) {}
    void PreparerArticlesInitiaux(bool) override;
    void CreerArticlesObligatoires(bool ALectureSeule) override;
    void CreerArticlesParDefaut(int32_t ANbArticles) override;

private:
    // The weighting of value ANumerateur / ADenominateur, created unless ALectureSeule; 0 when none.
    uint32_t AssurerPonderation(bool ALectureSeule, int32_t ANumerateur, int32_t ADenominateur);

    TXiPonderation* FXi;
    int32_t FNombreAvant = 0;
};

const TDeclarationNetXi& DeclarationNetPonderation();

// Declares the interface invocable (model initialisation).
void DeclarerServicePonderation();

} // namespace zv
