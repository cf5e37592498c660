#pragma once
// The stored web publication settings, the move of the grid's hour places to a new time grid, and
// the manager that keeps the default tree in every base.

#include "foundation/types/version.h"
#include "model/publication/arbrepublication.h"
#include "model/publication/publicationsurinternet.h"
#include "model/publication/servicespublication.h"
#include "records/tables/gestionnairearticlesinitiaux.h"
#include "stored/tables/declarationnetxi.h"
#include "stored/tables/netxizv.h"

#include <QtCore/QSet>

namespace zv {

class TParametresLibelleHeure;
class TParametresLibelleSequence;
class TParametresTemps;
class TXiEtablissement;

struct TypeNetPublicationSurInternet {
    uint32_t Ident = 0;
    uint32_t IdentPere = 0;
    QString Nom;
    uint32_t TypeVariable = 0;
    uint32_t Indice = 0;
    QString Valeur;
    QString ValeurParDefaut;
    bool Publie = false;
    bool Modifie = false;
};
ZV_ARTICLE(TypeNetPublicationSurInternet, ZV_CHAMP(Ident), ZV_CHAMP(IdentPere), ZV_CHAMP(Nom), ZV_CHAMP(TypeVariable),
           ZV_CHAMP(Indice), ZV_CHAMP(Valeur), ZV_CHAMP(ValeurParDefaut), ZV_CHAMP(Publie), ZV_CHAMP(Modifie))

// What the default tree and the grid conversion read of the base; each may be missing (no
// establishment gives the default name, no labels an empty set, no time block no conversion).
struct TSourcesPublication {
    TParametresTemps* Temps = nullptr;
    const TParametresLibelleHeure* LibellesHeure = nullptr;
    const TParametresLibelleSequence* LibellesSequence = nullptr;
    const TXiEtablissement* XiEtablissement = nullptr;
};

// The places of "HorairesGrille" and "HorairesPlanning" move from the old grid's places per hour to
// the new one's: (x mod places per day of the old grid) × new / old places per hour.
QString ConvertirHorairesPublication(const QString& AValeur, int32_t APlacesParJourAConvertir,
                                     int32_t APlacesParHeureAConvertir, int32_t APlacesParHeure);

class TNetPublicationSurInternet : public TNetXiZVType<TypePublicationSurInternet, TypeNetPublicationSurInternet> {
    ZV_CLASSE(TNetPublicationSurInternet, TNetXiZV)
public:
    using TNetXiZVType::TNetXiZVType;
    bool DeclarerStructure(const TTablesDeclarees& ATablesDeclarees, TStructureTable& AStructure) override;
    void RemplirValeurs(TDictionnaireStructureChamp& AChamps, const void* AArticleNet) override;
    void SetTemps(TParametresTemps* ATemps) noexcept { FTemps = ATemps; }

protected:
    void NetVersArticle(const TypeNetPublicationSurInternet& AArticleNet, TypePublicationSurInternet& AArticle, bool,
                        Ref<IErreur>& AErreur) override;
    void ArticleVersNet(const TypePublicationSurInternet& AArticle, TypeNetPublicationSurInternet& AArticleNet, uint32_t,
                        Ref<IErreur>& AErreur) override;

private:
    TParametresTemps* FTemps = nullptr;
};

// Ensures the default tree: missing nodes are created, unchanged ones get their defaults back,
// changed ones keep the user's value, and every other node goes unless something refers to it.
// Each node costs one look-up through the (parent, name, index) index.
class TGestionnaireArticlesInitiauxPublicationSurInternet : public TGestionnaireArticlesInitiaux {
    ZV_CLASSE(TGestionnaireArticlesInitiauxPublicationSurInternet, TGestionnaireArticlesInitiaux)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TGestionnaireArticlesInitiauxPublicationSurInternet(TXiPublicationSurInternet* AXi, const TypeVersion& AVersion,
                                                        const TSourcesPublication& ASources);
    // ALectureSeule: nothing at all.
    void CreerArticlesObligatoires(bool ALectureSeule) override;

private:
    uint32_t Assurer(uint32_t AIdentPere, const QString& ANom, uint32_t AIndice, const QString& AValeur,
                     TypeHttpVariable AType, bool APublie);
    QString ValeurDeBase(TypeValeurDeBase AValeur) const;
    void ConvertirAffichagesAnciens();
    void SupprimerHorsArbre();
    bool EstAssure(uint32_t ANumero) const { return FAssures.contains(ANumero); }

    TXiPublicationSurInternet* FXi;
    TypeVersion FVersion;
    TSourcesPublication FSources;
    Ref<IServicePublicationSurInternet> FService;
    QSet<uint32_t> FAssures;
};

const TDeclarationNetXi& DeclarationNetPublicationSurInternet();
// Registers the table and its manager, which needs the base's version and ASources.
TNetXi* InstancierNetPublicationSurInternet(TNetBase* ABase, const TSourcesPublication& ASources);

} // namespace zv
