#pragma once
// The bases the program holds: the displayed one at position 0, auxiliary ones at the others, each
// with its in-memory database. The list creates a pair through an instantiator, frees it, and
// publishes additions and removals. The rest of the program reaches it through the dictionary of
// extensions (IListeNetBases) and the access functions below.

#include "foundation/core/objetinterfacableextensible.h"
#include "records/database/publisher.h"
#include "storage/basefile/netbase.h"
#include "storage/sessions/sessiondetravail.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

namespace zv {

class IInstanciateurBase;
class IMajGlobalesTablesXi;

struct TypeCoupleBaseXiNetBase {
    TNetBase* NetBase = nullptr;
    TBaseXi* BaseXi = nullptr;
};

enum class TypeEvenementListeBase : uint8_t { ELB_AjoutCreation, ELB_AjoutManuel, ELB_Suppression };

// Events are one level deep: the event's name ("ELB_AjoutCreation"...); the argument is the pair.
class TPublisherListeBases : public TPublisher {
    ZV_CLASSE(TPublisherListeBases, TPublisher)
public:
    static QStringList EvenementListeBases(TypeEvenementListeBase AEvenement);
    void NotifierEvenementListeBases(TypeEvenementListeBase AEvenement, TypeCoupleBaseXiNetBase* AArgument);
    // -1 when AMorceau names no event.
    static int32_t QuelEvenementListeBases(const QString& AMorceau);
};

class IListeNetBases : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8A5F1C63-27D9-4E0B-B6A4-D3E901F75C28}");
    virtual TNetBase* NetBasePubliee() = 0;
    virtual void GetInstanciateur(Ref<IInstanciateurBase>& AInstanciateur) = 0;
    virtual bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) = 0;
    virtual TPublisherListeBases* GetPublisher() = 0;
    // Creates the pair of ARang with AInstanciateur (none: the default one); an existing pair there
    // is overwritten, not freed: the caller frees it first.
    virtual TNetBase* CreerNetBase(int32_t ARang, IInstanciateurBase* AInstanciateur) = 0;
    virtual TNetBase* NetBase(int32_t ARang) = 0;
    virtual TBaseXi* BaseXi(int32_t ARang) = 0;
    virtual void SupprimerNetBase(int32_t ARang) = 0;
    virtual int32_t RangDeNetBase(TNetBase* ANetBase) = 0;
    virtual bool ExisteNetBase(int32_t ARang) = 0;
    virtual bool NetBaseChargee(int32_t ARang) = 0;
    virtual bool NetBaseModifiee(int32_t ARang) = 0;
    // Empty unless the base is loaded.
    virtual QString NomFichierNetBase(int32_t ARang) = 0;
    virtual QString NomNetBase(int32_t ARang) = 0;
    virtual QString RepertoireNetBase(int32_t ARang) = 0;
    // The lowest position, not ARangExclu, holding no base.
    virtual int32_t RangLibre(int32_t ARangExclu) = 0;
    virtual void Vider() = 0;
};

class TListeNetBases : public TObjetInterfacableExtensible, public IListeNetBases {
    ZV_CLASSE(TListeNetBases, TObjetInterfacableExtensible)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TListeNetBases(IInstanciateurBase* AInstanciateur, IMajGlobalesTablesXi* AMajGlobales);
    ~TListeNetBases() override;

    TNetBase* NetBasePubliee() override;
    void GetInstanciateur(Ref<IInstanciateurBase>& AInstanciateur) override;
    bool AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) override;
    TPublisherListeBases* GetPublisher() override { return FPublisher.get(); }
    TNetBase* CreerNetBase(int32_t ARang, IInstanciateurBase* AInstanciateur) override;
    TNetBase* NetBase(int32_t ARang) override;
    TBaseXi* BaseXi(int32_t ARang) override;
    void SupprimerNetBase(int32_t ARang) override;
    int32_t RangDeNetBase(TNetBase* ANetBase) override;
    bool ExisteNetBase(int32_t ARang) override { return NetBase(ARang) != nullptr; }
    bool NetBaseChargee(int32_t ARang) override;
    bool NetBaseModifiee(int32_t ARang) override;
    QString NomFichierNetBase(int32_t ARang) override;
    QString NomNetBase(int32_t ARang) override;
    QString RepertoireNetBase(int32_t ARang) override;
    int32_t RangLibre(int32_t ARangExclu) override;
    void Vider() override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    QList<TypeCoupleBaseXiNetBase> FCouples;
    Ref<IInstanciateurBase> FInstanciateur;
    std::unique_ptr<TPublisherListeBases> FPublisher;
    Ref<IMajGlobalesTablesXi> FMajGlobales;
};

// Follows the bases of one position (-1: every position): the list's events, and, while a base is
// there, its base events and its work session.
class TAbonneurEvenementListeNetBase {
public:
    using TEvenementListeNetBase = std::function<void(TypeEvenementListeBase, TypeCoupleBaseXiNetBase&)>;

    TAbonneurEvenementListeNetBase(IListeNetBases* AListe, int32_t ARangBase, TEvenementNetBase AFctEvenementNetBase,
                                   TSessionDeTravailChangeEvent AFctSessionTravail = {},
                                   TEvenementListeNetBase AFctEvenementListeNetBase = {});
    ~TAbonneurEvenementListeNetBase();
    TAbonneurEvenementListeNetBase(const TAbonneurEvenementListeNetBase&) = delete;
    TAbonneurEvenementListeNetBase& operator=(const TAbonneurEvenementListeNetBase&) = delete;

private:
    void Recevoir(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);

    Ref<IListeNetBases> FListe;
    int32_t FRangBase;
    TEvenementNetBase FFctEvenementNetBase;
    TSessionDeTravailChangeEvent FFctSessionTravail;
    TEvenementListeNetBase FFctEvenementListeNetBase;
    QList<std::pair<TNetBase*, int32_t>> FAbonnements;
};

// Access through the list registered under IListeNetBases.
TNetBase* NetBaseDIndice(int32_t ARang);
TBaseXi* BaseXiDIndice(int32_t ARang);
void SupprimerNetBaseDIndice(int32_t ARang);
// False when no list is registered.
bool ExisteNetBaseDIndice(int32_t ARang);
bool NetBaseDIndiceChargee(int32_t ARang);
bool NetBaseDIndiceModifiee(int32_t ARang);
QString NomFichierNetBaseDIndice(int32_t ARang);
QString RepertoireNetBaseDIndice(int32_t ARang);
int32_t RangLibreNetBase();
// The base file's full path when a base exists there.
QString CheminNetBaseDIndice(int32_t ARang);
bool NetBaseDIndiceModifieeSiExiste(int32_t ARang);

} // namespace zv
