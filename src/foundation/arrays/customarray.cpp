#include "foundation/arrays/customarray.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"

#include <algorithm>
#include <limits>

namespace zv {

TCustomArray::TCustomArray(int32_t AIncrementTaille, bool ALibererAZero)
    : TImplemente(ALibererAZero), FIncrementTaille(AIncrementTaille) {}

void TCustomArray::ViderElements() {
    const int32_t nombre = GetNombreElements();
    for (int32_t i = 0; i < nombre; ++i)
        LibererElement(i);
    SetNombreElements(0);
}

int32_t TCustomArray::TailleApresCroissance(int32_t ANombre) const {
    // A step below 1 can only come from a stream: the storage grows all the same.
    const int64_t taille = int64_t(ANombre) + std::max(FIncrementTaille, 1);
    return int32_t(std::min<int64_t>(taille, std::numeric_limits<int32_t>::max()));
}

void TCustomArray::SetToujoursTrie(bool AValeur) {
    if (AValeur == FToujoursTrie)
        return;
    if (AValeur)
        Trier(FModeComparaison, FParamComparaison.get());
    else
        FDoublonsAutorises = true;
    FToujoursTrie = AValeur;
}

void TCustomArray::SetDoublonsAutorises(bool AValeur) {
    if (AValeur == FDoublonsAutorises)
        return;
    if (AValeur) {
        FDoublonsAutorises = true;
    } else {
        SetToujoursTrie(true);
        FDoublonsAutorises = ContientDoublons(FModeComparaison, FParamComparaison.get());
    }
}

void TCustomArray::Trier(int AMode, IInterface* AParam) {
    if (FTrie && AMode == FModeComparaison && AParam == FParamComparaison.get())
        return;
    FModeComparaison = AMode;
    FParamComparaison = AParam;
    TriRapide(0, GetNombreElements() - 1);
    FTrie = true;
}

// Three-way partition around the middle element: elements equal to the pivot gather with it, so
// an array of many equal elements sorts in linear time. Meeting equal elements makes the array
// accept duplicates; a comparison answering outside -1, 0, 1 abandons the range being sorted.
void TCustomArray::TriRapide(int32_t L, int32_t R) {
    IInterface* param = FParamComparaison.get();
    while (L < R) {
        Echanger(int32_t((uint32_t(L) + uint32_t(R)) >> 1), L);
        // [L, inf) below the pivot, [inf, i) equal to it, (sup, R] above it.
        int32_t inf = L, i = L + 1, sup = R;
        while (i <= sup) {
            switch (ComparerElements(i, inf, FModeComparaison, param)) {
            case -1:
                Echanger(inf++, i++);
                break;
            case 0:
                FDoublonsAutorises = true;
                ++i;
                break;
            case 1:
                Echanger(i, sup--);
                break;
            default:
                return;
            }
        }
        // The smaller side first, the larger one in this loop: the depth stays logarithmic.
        if (inf - L < R - sup) {
            TriRapide(L, inf - 1);
            L = sup + 1;
        } else {
            TriRapide(sup + 1, R);
            R = inf - 1;
        }
    }
}

bool TCustomArray::ContientDoublons(int AMode, IInterface* AParam) {
    const bool trie = FTrie && AMode == FModeComparaison && AParam == FParamComparaison.get();
    if (trie && !FDoublonsAutorises)
        return false;
    const int32_t nombre = GetNombreElements();
    if (nombre < 2)
        return false;
    for (int32_t i = 0; i < nombre - 1; ++i) {
        const int32_t fin = trie ? i + 2 : nombre;
        for (int32_t j = i + 1; j < fin; ++j)
            if (ComparerElements(i, j, AMode, AParam) == 0)
                return true;
    }
    return false;
}

void TCustomArray::CopierDe(TCustomArray* ASource) {
    if (ASource == this)
        return;
    ViderElements();
    FIncrementTaille = ASource->FIncrementTaille;
    FLibererElements = ASource->FLibererElements;
    FTrie = ASource->FTrie;
    FModeComparaison = ASource->FModeComparaison;
    FParamComparaison = ASource->FParamComparaison;
    FToujoursTrie = ASource->FToujoursTrie;
    FDoublonsAutorises = ASource->FDoublonsAutorises;
}

Ref<TCustomArray> TCustomArray::Cloner() {
    const auto instanciateur = DeclarerMetaInfoClasse(ClassType()).As<IInstanciateurArray>();
    if (!instanciateur)
        throw Exception(Format(QStringLiteral("Pas d'instanciateur pour les méta-informations de nom %s"),
                               {ClassName().toUpper()}));
    TCustomArray* copie = instanciateur->InstancierArray(0, 100);
    Ref<TCustomArray> resultat(copie);
    copie->Liberer();
    resultat->CopierDe(this);
    return resultat;
}

void TCustomArray::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(GetTaille());
    AFormateur->EcrireEntier(FIncrementTaille);
    AFormateur->EcrireBooleen(FLibererElements);
    AFormateur->EcrireBooleen(FTrie);
    AFormateur->EcrireEntier(FModeComparaison);
    AFormateur->EcrireObjet(FParamComparaison.get(), AFormat);
    AFormateur->EcrireBooleen(FToujoursTrie);
    AFormateur->EcrireBooleen(FDoublonsAutorises);
    const int32_t nombre = GetNombreElements();
    AFormateur->EcrireEntier(nombre);
    for (int32_t i = 0; i < nombre; ++i)
        SerialiserElement(i, AFormateur, AFormat);
}

void TCustomArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    ViderElements();
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    int32_t taille = 0;
    AFormateur->LireEntier(taille);
    // The capacity is a number only: the storage holds the elements actually read.
    SetTaille(taille);
    AFormateur->LireEntier(FIncrementTaille);
    AFormateur->LireBooleen(FLibererElements);
    AFormateur->LireBooleen(FTrie);
    AFormateur->LireEntier(FModeComparaison);
    // Held by a counted reference: only an object that frees itself with its last one.
    Ref<IInterface> param;
    AFormateur->LireObjet(AFormat, param, &TObjetInterfacable::Classe());
    FParamComparaison = param;
    AFormateur->LireBooleen(FToujoursTrie);
    AFormateur->LireBooleen(FDoublonsAutorises);
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    nombre = std::max(nombre, 0);
    VerifierNombreALire(AFormateur, nombre);
    // A count above the capacity makes the capacity grow to it.
    SetNombreElements(nombre);
    try {
        for (int32_t i = 0; i < nombre; ++i)
            DeserialiserElement(i, AFormateur, AFormat);
    } catch (...) {
        AbandonnerElementsLus();
        throw;
    }
}

void TCustomArray::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    const auto structure = [AFormateur](const QString& ANom, const auto& AEcrire) {
        AFormateur->DebutEcriture(ANom);
        AEcrire();
        AFormateur->FinEcriture();
    };
    structure(QStringLiteral("Classe"), [&] { AFormateur->EcrireChaine(ClassName()); });
    structure(QStringLiteral("NombreElements"), [&] { AFormateur->EcrireEntier(GetNombreElements()); });
    structure(QStringLiteral("Taille"), [&] { AFormateur->EcrireEntier(GetTaille()); });
    structure(QStringLiteral("IncrementTaille"), [&] { AFormateur->EcrireEntier(FIncrementTaille); });
    structure(QStringLiteral("LibererElements"), [&] { AFormateur->EcrireBooleen(FLibererElements); });
    structure(QStringLiteral("Trie"), [&] { AFormateur->EcrireBooleen(FTrie); });
    structure(QStringLiteral("ModeComparaison"), [&] { AFormateur->EcrireEntier(FModeComparaison); });
    structure(QStringLiteral("ToujoursTrie"), [&] { AFormateur->EcrireBooleen(FToujoursTrie); });
    structure(QStringLiteral("DoublonsAutorises"), [&] { AFormateur->EcrireBooleen(FDoublonsAutorises); });
    structure(QStringLiteral("ParamComparaison"), [&] { AFormateur->EcrireObjet(FParamComparaison.get(), AFormat); });
    structure(QStringLiteral("Elements"), [&] {
        const int32_t nombre = GetNombreElements();
        for (int32_t i = 0; i < nombre; ++i)
            structure(QStringLiteral("Element ") + QString::number(i), [&] { SerialiserElement(i, AFormateur, AFormat); });
    });
}

// ---- TInstanciateurArray

TObject* TInstanciateurArray::Instancier() {
    return InstancierArray(0, 100);
}

TCustomArray* TInstanciateurArray::InstancierArray(int32_t ATaille, int32_t AIncrementTaille) {
    TCustomArray* tableau = FFabriqueArray(ATaille, AIncrementTaille);
    tableau->AfterConstruction();
    return tableau;
}

// ---- TAvecMetaInfoTypeElements, TAvecClasseArray

TAvecMetaInfoTypeElements::~TAvecMetaInfoTypeElements() {
    if (const auto classeArray = FMetaInfoTypeElements.As<IAvecClasseArray>();
        classeArray && classeArray->GetClasseArray() == FClasseArray)
        classeArray->SetClasseArray(nullptr);
}

void DeclarerTypeElements(IMetaInfoClasse* AClasseArray, IMetaInfo* AMetaInfoTypeElements) {
    if (Supports<IAvecMetaInfoTypeElements>(AClasseArray) || !AMetaInfoTypeElements)
        return;
    Ref<IAvecConteneur> typeElements = Creer<TAvecMetaInfoTypeElements>(AMetaInfoTypeElements, AClasseArray);
    AClasseArray->AjouterInterface(IAvecMetaInfoTypeElements::IID, typeElements.get());
    if (!Supports<IAvecClasseArray>(AMetaInfoTypeElements)) {
        Ref<IAvecConteneur> classeArray = Creer<TAvecClasseArray>(AClasseArray);
        AMetaInfoTypeElements->AjouterInterface(IAvecClasseArray::IID, classeArray.get());
    }
}

} // namespace zv
