#include "foundation/arrays/arrayofobject.h"

#include <QtCore/QHash>

#include <mutex>

namespace zv {

template class TArrayTypee<TObject*, TMethodesObject, IParametreObject>;

namespace {

// For each object held by more than one owning array, the number of owners beyond the first.
struct TCoproprietes {
    std::mutex FVerrou;
    QHash<const TObject*, int32_t> FSupplementaires;

    void Ajouter(const TObject* AObjet) {
        const std::lock_guard verrou(FVerrou);
        ++FSupplementaires[AObjet];
    }
    // False when AObjet has a single owner left, who may free it.
    bool Retirer(const TObject* AObjet) {
        const std::lock_guard verrou(FVerrou);
        const auto it = FSupplementaires.find(AObjet);
        if (it == FSupplementaires.end())
            return false;
        if (--it.value() == 0)
            FSupplementaires.erase(it);
        return true;
    }
};

TCoproprietes& Coproprietes() {
    static TCoproprietes coproprietes;
    return coproprietes;
}

} // namespace

TArrayOfObject::~TArrayOfObject() {
    ViderElements();
}

void TArrayOfObject::LibererElement(int32_t AIndice) {
    if (!Contient0(AIndice))
        return;
    TObject*& element = FElements[AIndice];
    if (FLibererElements && element && Coproprietes().Retirer(element))
        element = nullptr;
    else
        TMethodesObject::Vider(element, FLibererElements);
}

void TArrayOfObject::CopierDe(TCustomArray* ASource) {
    if (ASource == this)
        return;
    TArrayTypee::CopierDe(ASource);
    if (FLibererElements) {
        for (const TObject* objet : std::as_const(FElements))
            if (objet)
                Coproprietes().Ajouter(objet);
    }
}

int32_t TArrayOfObject::AjouterTableau(TCustomArray* ASource) {
    TArrayTypee& source = MemeClasse(ASource);
    // Taken first: ASource may be this array.
    QList<TObject*> valeurs;
    for (int32_t i = 0; i < source.GetNombreElements(); ++i)
        valeurs.append(source.GetElement(i));
    const bool partage = FLibererElements && source.GetLibererElements();
    int32_t resultat = 0;
    for (TObject* objet : valeurs) {
        const int32_t avant = GetNombreElements();
        resultat = Ajouter(objet);
        if (partage && objet && GetNombreElements() > avant)
            Coproprietes().Ajouter(objet);
    }
    return resultat;
}

void TArrayOfObject::AbandonnerElementsLus() {
    for (TObject*& objet : FElements)
        TMethodesObject::Vider(objet, true);
    SetNombreElements(0);
}

} // namespace zv
