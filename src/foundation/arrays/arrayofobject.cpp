#include "foundation/arrays/arrayofobject.h"

#include <QtCore/QHash>

#include <algorithm>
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
    if (!Contient0(AIndice) || !FElements.at(AIndice))
        return;
    TObject*& element = FElements[AIndice];
    TObject* const objet = element;
    const bool possede = Possede(objet);
    if (possede && Coproprietes().Retirer(objet)) {
        // Another owner frees it.
        element = nullptr;
        if (!FElements.contains(objet))
            FObjetsLus.remove(objet);
        return;
    }
    FObjetsLus.remove(objet);
    TMethodesObject::Vider(element, possede);
}

void TArrayOfObject::SetNombreElements(int32_t N) {
    // Objects dropped without release are no longer this array's.
    for (int32_t i = std::max(N, 0); i < GetNombreElements(); ++i)
        FObjetsLus.remove(FElements.at(i));
    TArrayTypee::SetNombreElements(N);
}

void TArrayOfObject::DeserialiserElement(int32_t AIndice, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    if (!Contient0(AIndice))
        return;
    LibererElement(AIndice);
    TArrayTypee::DeserialiserElement(AIndice, AFormateur, AFormat);
    if (const TObject* objet = FElements.at(AIndice))
        FObjetsLus.insert(objet);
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
    const auto* sourceObjets = dynamic_cast<const TArrayOfObject*>(&source);
    // Taken first: ASource may be this array.
    QList<TObject*> valeurs;
    QList<bool> possedes;
    for (int32_t i = 0; i < source.GetNombreElements(); ++i) {
        TObject* objet = source.GetElement(i);
        valeurs.append(objet);
        possedes.append(sourceObjets ? sourceObjets->Possede(objet) : source.GetLibererElements());
    }
    int32_t resultat = 0;
    for (qsizetype i = 0; i < valeurs.size(); ++i) {
        TObject* objet = valeurs.at(i);
        const int32_t avant = GetNombreElements();
        resultat = Ajouter(objet);
        if (objet && possedes.at(i) && Possede(objet) && GetNombreElements() > avant)
            Coproprietes().Ajouter(objet);
    }
    return resultat;
}

void TArrayOfObject::SetLibererElements(bool AValeur) {
    FObjetsLus.clear();
    TArrayTypee::SetLibererElements(AValeur);
}

bool TArrayOfObject::ElementPossede(int32_t AIndice) const {
    return Contient0(AIndice) && Possede(FElements.at(AIndice));
}

void TArrayOfObject::AbandonnerElementsLus() {
    FObjetsLus.clear();
    for (TObject*& objet : FElements)
        TMethodesObject::Vider(objet, true);
    SetNombreElements(0);
}

} // namespace zv
