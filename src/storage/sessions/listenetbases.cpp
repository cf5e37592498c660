#include "storage/sessions/listenetbases.h"

#include "foundation/core/dictionnaireextensions.h"
#include "records/database/basexi.h"
#include "records/database/majglobalestablesxi.h"
#include "storage/sessions/instanciateurbase.h"
#include "storage/sessions/netbasetrans.h"

#include <QtCore/QFileInfo>

namespace zv {

namespace listenetbases {

const QStringList& NomsEvenements() {
    static const QStringList noms{QStringLiteral("ELB_AjoutCreation"), QStringLiteral("ELB_AjoutManuel"),
                                  QStringLiteral("ELB_Suppression")};
    return noms;
}

Ref<IListeNetBases> Liste() {
    Ref<IListeNetBases> liste;
    TSingletonDictionnaireExtensions::TryGet(liste);
    return liste;
}

} // namespace listenetbases

// ---- Publisher

QStringList TPublisherListeBases::EvenementListeBases(TypeEvenementListeBase AEvenement) {
    return {listenetbases::NomsEvenements().at(int(AEvenement))};
}

void TPublisherListeBases::NotifierEvenementListeBases(TypeEvenementListeBase AEvenement,
                                                       TypeCoupleBaseXiNetBase* AArgument) {
    Notifier(EvenementListeBases(AEvenement), AArgument);
}

int32_t TPublisherListeBases::QuelEvenementListeBases(const QString& AMorceau) {
    return int32_t(listenetbases::NomsEvenements().indexOf(AMorceau));
}

// ---- The list

TListeNetBases::TListeNetBases(IInstanciateurBase* AInstanciateur, IMajGlobalesTablesXi* AMajGlobales)
    : TObjetInterfacableExtensible(true), FInstanciateur(AInstanciateur),
      FPublisher(std::make_unique<TPublisherListeBases>()), FMajGlobales(AMajGlobales) {}

TListeNetBases::~TListeNetBases() {
    Vider();
}

bool TListeNetBases::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IListeNetBases>(this, AIID, AObjet) || TObjetInterfacableExtensible::GetInterfaceInterne(AIID, AObjet);
}

TNetBase* TListeNetBases::NetBasePubliee() {
    return FInstanciateur ? FInstanciateur->GetNetBasePubliee() : nullptr;
}

void TListeNetBases::GetInstanciateur(Ref<IInstanciateurBase>& AInstanciateur) {
    AInstanciateur = FInstanciateur;
}

bool TListeNetBases::AjouterExtension(const TGUID& AGuid, IAvecConteneur* AExtension) {
    return AjouterInterface(AGuid, AExtension);
}

TNetBase* TListeNetBases::CreerNetBase(int32_t ARang, IInstanciateurBase* AInstanciateur) {
    if (ARang < 0)
        return nullptr;
    while (FCouples.size() <= ARang)
        FCouples.append(TypeCoupleBaseXiNetBase{});
    IInstanciateurBase* instanciateur = AInstanciateur ? AInstanciateur : FInstanciateur.get();
    TypeCoupleBaseXiNetBase couple;
    instanciateur->Instancier(ARang, couple.BaseXi, couple.NetBase);
    FCouples[ARang] = couple;
    if (FMajGlobales)
        FMajGlobales->MettreAJour(ARang, couple.BaseXi);
    FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_AjoutCreation, &FCouples[ARang]);
    return couple.NetBase;
}

TNetBase* TListeNetBases::NetBase(int32_t ARang) {
    return ARang >= 0 && ARang < FCouples.size() ? FCouples[ARang].NetBase : nullptr;
}

TBaseXi* TListeNetBases::BaseXi(int32_t ARang) {
    return ARang >= 0 && ARang < FCouples.size() ? FCouples[ARang].BaseXi : nullptr;
}

void TListeNetBases::SupprimerNetBase(int32_t ARang) {
    if (!ExisteNetBase(ARang))
        return;
    if (FMajGlobales)
        FMajGlobales->MettreAJour(ARang, nullptr);
    TypeCoupleBaseXiNetBase couple = FCouples[ARang];
    FPublisher->NotifierEvenementListeBases(TypeEvenementListeBase::ELB_Suppression, &couple);
    FCouples[ARang] = {};
    delete couple.NetBase;
    delete couple.BaseXi;
}

int32_t TListeNetBases::RangDeNetBase(TNetBase* ANetBase) {
    if (!ANetBase)
        return -1;
    for (qsizetype i = 0; i < FCouples.size(); ++i)
        if (FCouples[i].NetBase == ANetBase)
            return int32_t(i);
    return -1;
}

bool TListeNetBases::NetBaseChargee(int32_t ARang) {
    const TNetBase* base = NetBase(ARang);
    return base && base->EstChargee();
}

bool TListeNetBases::NetBaseModifiee(int32_t ARang) {
    auto* base = dynamic_cast<TNetBaseTrans*>(NetBase(ARang));
    return base && base->Session() && base->Session()->EstModifiee();
}

QString TListeNetBases::NomFichierNetBase(int32_t ARang) {
    return NetBaseChargee(ARang) ? QFileInfo(NetBase(ARang)->NomFichier()).fileName() : QString();
}

QString TListeNetBases::NomNetBase(int32_t ARang) {
    return NomFichierNetBase(ARang);
}

QString TListeNetBases::RepertoireNetBase(int32_t ARang) {
    return NetBaseChargee(ARang) ? QFileInfo(NetBase(ARang)->NomFichier()).absolutePath() : QString();
}

int32_t TListeNetBases::RangLibre(int32_t ARangExclu) {
    for (qsizetype i = 0; i < FCouples.size(); ++i)
        if (i != ARangExclu && !FCouples[i].NetBase)
            return int32_t(i);
    const int32_t longueur = int32_t(FCouples.size());
    return longueur == ARangExclu ? longueur + 1 : longueur;
}

void TListeNetBases::Vider() {
    for (qsizetype i = 0; i < FCouples.size(); ++i)
        SupprimerNetBase(int32_t(i));
    FCouples.clear();
}

// ---- Followers

TAbonneurEvenementListeNetBase::TAbonneurEvenementListeNetBase(IListeNetBases* AListe, int32_t ARangBase,
                                                               TEvenementNetBase AFctEvenementNetBase,
                                                               TSessionDeTravailChangeEvent AFctSessionTravail,
                                                               TEvenementListeNetBase AFctEvenementListeNetBase)
    : FListe(AListe), FRangBase(ARangBase), FFctEvenementNetBase(std::move(AFctEvenementNetBase)),
      FFctSessionTravail(AFctSessionTravail), FFctEvenementListeNetBase(std::move(AFctEvenementListeNetBase)) {
    FListe->GetPublisher()->AbonnerATout(CallbackNotification<&TAbonneurEvenementListeNetBase::Recevoir>(this));
}

TAbonneurEvenementListeNetBase::~TAbonneurEvenementListeNetBase() {
    FListe->GetPublisher()->Desabonner(CallbackNotification<&TAbonneurEvenementListeNetBase::Recevoir>(this), {});
    for (const auto& [base, abonnement] : FAbonnements) {
        base->Desabonner(abonnement);
        if (auto* trans = dynamic_cast<TNetBaseTrans*>(base); trans && FFctSessionTravail)
            trans->Invocateurs().GetInvocateur<TSessionDeTravailChangeEvent>()->Enlever(FFctSessionTravail);
    }
}

void TAbonneurEvenementListeNetBase::Recevoir(TPublisher*, std::span<const QString> AEvenement, void* AArg) {
    auto* couple = static_cast<TypeCoupleBaseXiNetBase*>(AArg);
    if (AEvenement.empty() || !couple || !couple->NetBase)
        return;
    const int32_t evenement = TPublisherListeBases::QuelEvenementListeBases(AEvenement[0]);
    if (evenement < 0 || (FRangBase != -1 && couple->NetBase->Position() != FRangBase))
        return;
    const auto genre = TypeEvenementListeBase(evenement);
    if (FFctEvenementListeNetBase)
        FFctEvenementListeNetBase(genre, *couple);
    auto* trans = dynamic_cast<TNetBaseTrans*>(couple->NetBase);
    if (genre == TypeEvenementListeBase::ELB_Suppression) {
        for (qsizetype i = FAbonnements.size() - 1; i >= 0; --i)
            if (FAbonnements[i].first == couple->NetBase) {
                couple->NetBase->Desabonner(FAbonnements[i].second);
                FAbonnements.removeAt(i);
            }
        if (trans && FFctSessionTravail)
            trans->Invocateurs().GetInvocateur<TSessionDeTravailChangeEvent>()->Enlever(FFctSessionTravail);
        return;
    }
    if (FFctEvenementNetBase)
        FAbonnements.append({couple->NetBase, couple->NetBase->Abonner(FFctEvenementNetBase)});
    if (trans && FFctSessionTravail)
        trans->Invocateurs().GetInvocateur<TSessionDeTravailChangeEvent>()->Ajouter(FFctSessionTravail);
}

// ---- Access functions

TNetBase* NetBaseDIndice(int32_t ARang) {
    const Ref<IListeNetBases> liste = listenetbases::Liste();
    return liste ? liste->NetBase(ARang) : nullptr;
}

TBaseXi* BaseXiDIndice(int32_t ARang) {
    const Ref<IListeNetBases> liste = listenetbases::Liste();
    return liste ? liste->BaseXi(ARang) : nullptr;
}

void SupprimerNetBaseDIndice(int32_t ARang) {
    if (const Ref<IListeNetBases> liste = listenetbases::Liste())
        liste->SupprimerNetBase(ARang);
}

bool ExisteNetBaseDIndice(int32_t ARang) {
    const Ref<IListeNetBases> liste = listenetbases::Liste();
    return liste && liste->ExisteNetBase(ARang);
}

bool NetBaseDIndiceChargee(int32_t ARang) {
    const Ref<IListeNetBases> liste = listenetbases::Liste();
    return liste && liste->NetBaseChargee(ARang);
}

bool NetBaseDIndiceModifiee(int32_t ARang) {
    const Ref<IListeNetBases> liste = listenetbases::Liste();
    return liste && liste->NetBaseModifiee(ARang);
}

QString NomFichierNetBaseDIndice(int32_t ARang) {
    const Ref<IListeNetBases> liste = listenetbases::Liste();
    return liste ? liste->NomFichierNetBase(ARang) : QString();
}

QString RepertoireNetBaseDIndice(int32_t ARang) {
    const Ref<IListeNetBases> liste = listenetbases::Liste();
    return liste ? liste->RepertoireNetBase(ARang) : QString();
}

int32_t RangLibreNetBase() {
    const Ref<IListeNetBases> liste = listenetbases::Liste();
    return liste ? liste->RangLibre(-1) : 0;
}

QString CheminNetBaseDIndice(int32_t ARang) {
    const TNetBase* base = NetBaseDIndice(ARang);
    return base ? base->NomFichier() : QString();
}

bool NetBaseDIndiceModifieeSiExiste(int32_t ARang) {
    return ExisteNetBaseDIndice(ARang) && NetBaseDIndiceModifiee(ARang);
}

} // namespace zv
