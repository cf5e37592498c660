#include "records/indexes/champtri.h"

#include "records/indexes/comparateurchamps.h"
#include "records/tables/customxi.h"
#include "records/indexes/indexcomparaison.h"
#include "records/tables/infochamp.h"

#include "foundation/text/format.h"

#include <algorithm>
#include <cstring>

namespace zv {

namespace {

uint32_t ParentDe(const void* AData, int32_t AOffset) {
    uint32_t parent = 0;
    std::memcpy(&parent, static_cast<const char*>(AData) + AOffset, sizeof(parent));
    return parent;
}

[[noreturn]] void ErreurCycle(uint32_t ANumero) {
    throw EExceptionCycleParente(
        Format(QStringLiteral("Les liens de parenté forment un cycle (article %u)"), {ANumero}));
}

// Raises EExceptionCycleParente when a record is its own ancestor through other records. A record
// that is its own parent is a root; a parent that does not exist ends the chain.
void VerifierArbre(const TCustomXi* AXi, int32_t AOffsetParent) {
    const uint32_t dernier = uint32_t(AXi->NbArticles()) + uint32_t(AXi->Libres().Count());
    std::vector<uint8_t> etats(size_t(dernier) + 1, 0); // 1 on the chain being followed, 2 checked
    std::vector<uint32_t> chemin;
    for (const uint32_t numero : TypeParcoursNumerosXi(AXi)) {
        chemin.clear();
        uint32_t courant = numero;
        while (courant != 0 && courant <= dernier && etats[courant] != 2 && AXi->Existe(courant)) {
            if (etats[courant] == 1)
                ErreurCycle(courant);
            etats[courant] = 1;
            chemin.push_back(courant);
            const uint32_t parent = ParentDe(AXi->DonneesDeNumero(courant), AOffsetParent);
            if (parent == courant)
                break;
            courant = parent;
        }
        for (const uint32_t n : chemin)
            etats[n] = 2;
    }
}

const TInfoChamp* ChampDe(TCustomXi* AXi, const QString& ANom, int32_t ATaille) {
    const TInfoChamp* champ = TInfosChamps::GetInfoChamp(AXi->InfosChamps(), ANom);
    if (!champ || champ->FSize != ATaille)
        throw EExceptionErreurCreationIndex(
            Format(QStringLiteral("Champ \"%s\" inexistant ou de taille différente de %d"), {ANom, ATaille}));
    return champ;
}

} // namespace

// Sort field

TChampTri::TChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, TypeComparaisonChampTri AComparer, TObject* ADonnees)
    : TImplemente(true), FXi(AXi), FOffsetChamp(AChamp->FOffset), FComparer(AComparer), FDonnees(ADonnees) {}

int32_t TChampTri::Comparer(void* ASoi, const void* A, const void* B) {
    const auto* soi = static_cast<const TChampTri*>(ASoi);
    return soi->FComparer(soi->FDonnees, A, B);
}

int32_t TChampTri::Rang(const void* AData) const {
    int32_t rang = 0;
    std::memcpy(&rang, static_cast<const char*>(AData) + FOffsetChamp, sizeof(rang));
    return rang;
}

void TChampTri::MettreAJour() {
    const int32_t nombre = FXi->NbArticles();
    if (nombre <= 1)
        return;
    if (FNumeros.size() != size_t(nombre) ||
        !std::all_of(FNumeros.cbegin(), FNumeros.cend(), [this](uint32_t n) { return FXi->Existe(n); })) {
        TCardinalDynArray numeros;
        FXi->ListeNumeros(numeros);
        FNumeros.assign(numeros.cbegin(), numeros.cend());
    }
    bool enOrdre = true;
    for (size_t i = 1; i < FNumeros.size() && enOrdre; ++i) {
        const uint32_t a = FNumeros[i - 1];
        const uint32_t b = FNumeros[i];
        const void* da = FXi->DonneesDeNumero(a);
        const void* db = FXi->DonneesDeNumero(b);
        const int32_t c = Rang(da) < Rang(db) ? Comparer(this, da, db) : 1;
        enOrdre = c < 0 || (c == 0 && a < b);
    }
    if (enOrdre)
        return;
    TCardinalDynArray tries;
    TrierNumeros(FXi, TCardinalDynArray(FNumeros.cbegin(), FNumeros.cend()), tries, false, nullptr, nullptr, &Comparer, this);
    FNumeros.assign(tries.cbegin(), tries.cend());
    void* buffer = FXi->AllouerBuffer(true);
    try {
        int32_t rang = 0;
        for (const uint32_t numero : FNumeros) {
            ++rang;
            FXi->Lire(numero, buffer);
            std::memcpy(static_cast<char*>(buffer) + FOffsetChamp, &rang, sizeof(rang));
            FXi->Modifier(numero, buffer);
        }
    } catch (...) {
        FXi->LibererBuffer(buffer, true);
        throw;
    }
    FXi->LibererBuffer(buffer, true);
}

TChampTriAvecParente::TChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                           TypeComparaisonChampTri AComparer, TObject* ADonnees)
    : TChampTri(AXi, AChamp, &ComparerArbre, nullptr),
      FComparerBase(AComparer),
      FDonneesBase(ADonnees),
      FOffsetParent(AChampParent->FOffset) {
    FDonnees = this;
}

bool TChampTriAvecParente::Chaine(uint32_t ANumero, uint32_t AAutre, std::vector<uint32_t>& AChaine) const {
    AChaine.clear();
    AChaine.push_back(ANumero);
    for (uint32_t courant = ANumero;;) {
        const void* donnees = FXi->DonneesDeNumero(courant);
        if (!donnees)
            return false;
        const uint32_t parent = ParentDe(donnees, FOffsetParent);
        if (parent == 0 || parent == courant)
            return false;
        if (parent == AAutre)
            return true;
        // Cannot happen once the tree is checked; kept so that no data makes this loop endless.
        if (AChaine.size() > size_t(FXi->NbArticles()))
            ErreurCycle(parent);
        AChaine.push_back(parent);
        courant = parent;
    }
}

int32_t TChampTriAvecParente::ComparerArbre(TObject* ASoi, const void* A, const void* B) {
    auto* soi = static_cast<TChampTriAvecParente*>(ASoi);
    const uint32_t p1 = ParentDe(A, soi->FOffsetParent);
    const uint32_t p2 = ParentDe(B, soi->FOffsetParent);
    if (p1 == p2)
        return soi->FComparerBase(soi->FDonneesBase, A, B);
    const int32_t offset = soi->FXi->InfosArticle().FOffsetDonnees;
    const uint32_t n1 = reinterpret_cast<const TArticleXi_*>(static_cast<const char*>(A) - offset)->FNumero;
    const uint32_t n2 = reinterpret_cast<const TArticleXi_*>(static_cast<const char*>(B) - offset)->FNumero;
    if (soi->Chaine(n1, n2, soi->FChaine1))
        return 1;
    if (soi->Chaine(n2, n1, soi->FChaine2))
        return -1;
    const std::vector<uint32_t>& c1 = soi->FChaine1;
    const std::vector<uint32_t>& c2 = soi->FChaine2;
    auto i = c1.size(), j = c2.size();
    while (i > 0 && j > 0 && c1[i - 1] == c2[j - 1]) {
        --i;
        --j;
    }
    if (i == 0 || j == 0)
        return 0;
    const uint32_t a = c1[i - 1];
    const uint32_t b = c2[j - 1];
    if (const int32_t c = soi->FComparerBase(soi->FDonneesBase, soi->FXi->DonneesDeNumero(a), soi->FXi->DonneesDeNumero(b)))
        return c;
    return a < b ? -1 : 1;
}

void TChampTriAvecParente::MettreAJour() {
    if (FXi->NbArticles() > 1)
        VerifierArbre(FXi, FOffsetParent);
    TChampTri::MettreAJour();
    FChaine1.clear();
    FChaine2.clear();
}

// Computed Boolean field

TCalculChampBool::TCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChamp, TypeCalculChampBool ACalcul, TObject* ADonnees)
    : TImplemente(true), FXi(AXi), FOffsetChamp(AChamp->FOffset), FCalcul(ACalcul), FDonnees(ADonnees) {}

void TCalculChampBool::Calculer(uint32_t ANumero) {
    const bool valeur = FCalcul(FDonnees, ANumero);
    const auto* donnees = static_cast<const uint8_t*>(FXi->DonneesDeNumero(ANumero));
    if (!donnees || (donnees[FOffsetChamp] != 0) == valeur)
        return;
    if (!FBuffer)
        FBuffer = FXi->AllouerBuffer(true);
    FXi->Lire(ANumero, FBuffer);
    static_cast<uint8_t*>(FBuffer)[FOffsetChamp] = valeur ? 1 : 0;
    FXi->Modifier(ANumero, FBuffer);
}

void TCalculChampBool::LibererBuffer() {
    FXi->LibererBuffer(FBuffer, true);
    FBuffer = nullptr;
}

void TCalculChampBool::MettreAJour() {
    TCardinalDynArray numeros;
    FXi->ListeNumeros(numeros);
    try {
        for (const uint32_t numero : std::as_const(numeros))
            Calculer(numero);
    } catch (...) {
        LibererBuffer();
        throw;
    }
    LibererBuffer();
}

TCalculChampBoolAvecParente::TCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp,
                                                         const TInfoChamp* AChampParent, TypeCalculChampBool ACalcul,
                                                         TObject* ADonnees)
    : TCalculChampBool(AXi, AChamp, ACalcul, ADonnees), FOffsetParent(AChampParent->FOffset) {}

void TCalculChampBoolAvecParente::MettreAJour() {
    VerifierArbre(FXi, FOffsetParent);
    TCardinalDynArray numeros;
    FXi->ListeNumeros(numeros);
    std::vector<bool> faits(size_t(FXi->NbArticles()) + size_t(FXi->Libres().Count()) + 1);
    std::vector<uint32_t> chemin;
    try {
        for (const uint32_t numero : std::as_const(numeros)) {
            // The record and its ancestors not done yet, done from the highest one down.
            chemin.clear();
            for (uint32_t courant = numero; courant != 0 && courant < faits.size() && !faits[courant] && FXi->Existe(courant);) {
                chemin.push_back(courant);
                const uint32_t parent = ParentDe(FXi->DonneesDeNumero(courant), FOffsetParent);
                courant = parent == courant ? 0 : parent;
            }
            for (auto it = chemin.rbegin(); it != chemin.rend(); ++it) {
                Calculer(*it);
                faits[*it] = true;
            }
        }
    } catch (...) {
        LibererBuffer();
        throw;
    }
    LibererBuffer();
}

// Creation

void CreerChampTri(TCustomXi* AXi, const TInfoChamp* AChamp, Ref<IChampTri>& AResultat, TypeComparaisonChampTri AComparer,
                   TObject* ADonnees) {
    AResultat = Creer<TChampTri>(AXi, AChamp, AComparer, ADonnees);
}

void CreerChampTriAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                              Ref<IChampTri>& AResultat, TypeComparaisonChampTri AComparer, TObject* ADonnees) {
    AResultat = Creer<TChampTriAvecParente>(AXi, AChamp, AChampParent, AComparer, ADonnees);
}

void CreerCalculChampBool(TCustomXi* AXi, const TInfoChamp* AChamp, Ref<IMajChampBool>& AResultat,
                          TypeCalculChampBool ACalcul, TObject* ADonnees) {
    AResultat = Creer<TCalculChampBool>(AXi, AChamp, ACalcul, ADonnees);
}

void CreerCalculChampBoolAvecParente(TCustomXi* AXi, const TInfoChamp* AChamp, const TInfoChamp* AChampParent,
                                     Ref<IMajChampBool>& AResultat, TypeCalculChampBool ACalcul, TObject* ADonnees) {
    AResultat = Creer<TCalculChampBoolAvecParente>(AXi, AChamp, AChampParent, ACalcul, ADonnees);
}

void CreerChampTri(TCustomXi* AXi, const QString& AChamp, Ref<IChampTri>& AResultat, TypeComparaisonChampTri AComparer,
                   TObject* ADonnees) {
    CreerChampTri(AXi, ChampDe(AXi, AChamp, 4), AResultat, AComparer, ADonnees);
}

void CreerChampTriAvecParente(TCustomXi* AXi, const QString& AChamp, const QString& AChampParent,
                              Ref<IChampTri>& AResultat, TypeComparaisonChampTri AComparer, TObject* ADonnees) {
    CreerChampTriAvecParente(AXi, ChampDe(AXi, AChamp, 4), ChampDe(AXi, AChampParent, 4), AResultat, AComparer, ADonnees);
}

void CreerCalculChampBool(TCustomXi* AXi, const QString& AChamp, Ref<IMajChampBool>& AResultat,
                          TypeCalculChampBool ACalcul, TObject* ADonnees) {
    CreerCalculChampBool(AXi, ChampDe(AXi, AChamp, 1), AResultat, ACalcul, ADonnees);
}

void CreerCalculChampBoolAvecParente(TCustomXi* AXi, const QString& AChamp, const QString& AChampParent,
                                     Ref<IMajChampBool>& AResultat, TypeCalculChampBool ACalcul, TObject* ADonnees) {
    CreerCalculChampBoolAvecParente(AXi, ChampDe(AXi, AChamp, 1), ChampDe(AXi, AChampParent, 4), AResultat, ACalcul,
                                    ADonnees);
}

} // namespace zv
