#include "foundation/core/metainfo.h"

#include "foundation/core/sectioncritiquedifferee.h"

#include <memory>

namespace zv {

namespace {

constinit TypeSectionCritiqueDifferee GSectionCritique;
std::unique_ptr<TListeMetaInfo> GListeMetaInfo;

TListeMetaInfo& ListeMetaInfo() {
    if (!GListeMetaInfo) {
        GListeMetaInfo = std::make_unique<TListeMetaInfo>();
        TClasseNonInstanciable::RecenserPourFinalisation<TSingletonMetaInfo>();
    }
    return *GListeMetaInfo;
}

} // namespace

// --- TMetaInfo

void TMetaInfo::GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) {
    AMetaInfo = TSingletonMetaInfo::GetMetaInfoClasse(&ClassType());
}

bool TMetaInfo::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IMetaInfo, ICacheGuid, IAvecMetaInfoClasse>(this, AIID, AObjet) ||
           TObjetInterfacableExtensible::GetInterfaceInterne(AIID, AObjet);
}

bool TMetaInfoClasse::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IMetaInfoClasse>(this, AIID, AObjet) || TMetaInfo::GetInterfaceInterne(AIID, AObjet);
}

// --- TListeMetaInfo

QList<Ref<IMetaInfo>>& TListeMetaInfo::Liste(const QString& ANom) {
    return FAssocStringInterface[ANom.toUpper()];
}

Ref<IMetaInfo> TListeMetaInfo::GetMetaInfo(const TGUID& AGuid, const QString& ANom, const QStringList& AAutresNoms) {
    if (const auto i = FAssocGuidInterface.constFind(AGuid); i != FAssocGuidInterface.cend())
        return *i;
    Ref<IMetaInfo> entree = Creer<TMetaInfo>(AGuid, true, ANom);
    FAssocGuidInterface.insert(AGuid, entree);
    QStringList noms{ANom};
    noms += AAutresNoms;
    for (const QString& nom : noms) {
        QList<Ref<IMetaInfo>>& liste = Liste(nom);
        // A name given twice would make the entry ambiguous with itself.
        if (!liste.contains(entree))
            liste.append(entree);
    }
    return entree;
}

Ref<IMetaInfoClasse> TListeMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
    if (!AClasse)
        return {};
    const QString nom = AClasse->ClassName();
    for (const Ref<IMetaInfo>& entree : Liste(nom)) {
        Ref<IMetaInfoClasse> classe = entree.As<IMetaInfoClasse>();
        if (classe && classe->GetClasse() == AClasse)
            return classe;
    }
    // Ancestors first; the list is looked up again since creating them may move it.
    Ref<IMetaInfoClasse> parent = GetMetaInfoClasse(AClasse->FParent);
    Ref<IMetaInfoClasse> entree = Creer<TMetaInfoClasse>(*AClasse, parent);
    Liste(nom).append(entree);
    return entree;
}

Ref<IMetaInfo> TListeMetaInfo::GetMetaInfoParNom(const QString& ANom) const {
    const auto i = FAssocStringInterface.constFind(ANom.toUpper());
    return i != FAssocStringInterface.cend() && i->size() == 1 ? i->first() : Ref<IMetaInfo>();
}

qsizetype TListeMetaInfo::NombreEntrees(const QString& ANom) const {
    const auto i = FAssocStringInterface.constFind(ANom.toUpper());
    return i == FAssocStringInterface.cend() ? -1 : i->size();
}

// --- TSingletonMetaInfo

Ref<IMetaInfo> TSingletonMetaInfo::GetMetaInfo(const TGUID& AGuid, const QString& ANom,
                                               const QStringList& AAutresNoms) {
    return ListeMetaInfo().GetMetaInfo(AGuid, ANom, AAutresNoms);
}

Ref<IMetaInfoClasse> TSingletonMetaInfo::GetMetaInfoClasse(const TClasse* AClasse) {
    return ListeMetaInfo().GetMetaInfoClasse(AClasse);
}

Ref<IMetaInfo> TSingletonMetaInfo::GetMetaInfoParNom(const QString& ANom) {
    return ListeMetaInfo().GetMetaInfoParNom(ANom);
}

qsizetype TSingletonMetaInfo::NombreNoms() {
    return ListeMetaInfo().NombreNoms();
}

void TSingletonMetaInfo::EntrerSectionCritique() {
    GSectionCritique.Entrer();
}

void TSingletonMetaInfo::SortirSectionCritique() {
    GSectionCritique.Sortir();
}

void TSingletonMetaInfo::FinaliserSectionCritique() {
    GSectionCritique.Finaliser();
}

void TSingletonMetaInfo::Finaliser() {
    EntrerSectionCritique();
    GListeMetaInfo.reset();
    SortirSectionCritique();
    FinaliserSectionCritique();
}

// --- TCustomInstanciateur

Ref<IInterface> TCustomInstanciateur::InstancierInterface() {
    std::unique_ptr<TObject> objet(Instancier());
    if (!objet)
        return {};
    if (auto* interface = dynamic_cast<IInterface*>(objet.get())) {
        objet.release();
        Ref<IInterface> resultat(interface);
        // The caller only gets a reference: an interfaced object created not to free itself is
        // handed over, so it goes with its last reference instead of leaking.
        if (auto* interfacable = dynamic_cast<TObjetInterfacable*>(interface))
            interfacable->Liberer();
        return resultat;
    }
    // Not an interfaced object: nothing could hold it.
    return {};
}

bool TCustomInstanciateur::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IInstanciateur>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

// ---

Ref<IMetaInfoClasse> DeclarerMetaInfoClasse(const TClasse& AClasse) {
    Ref<IMetaInfoClasse> entree = TSingletonMetaInfo::GetMetaInfoClasse(&AClasse);
    if (!entree.As<IInstanciateur>() && AClasse.FDeclarerInstanciateurs)
        AClasse.FDeclarerInstanciateurs(entree.get());
    return entree;
}

} // namespace zv
