#include "foundation/containers/arbreordonne.h"

#include <algorithm>
#include <cassert>
#include <new>
#include <utility>

namespace zv {

struct TArbreOrdonneBase::TInterne : TNoeud {};

struct TArbreOrdonneBase::TScission {
    TNoeud* Nouveau = nullptr; // the new right sibling of the node that split
    int32_t Compte = 0;        // its entries
};

namespace arbreordonne {

constexpr size_t cTeteInterne = 8;

// Below this a node is merged with or refilled from a sibling.
int32_t Minimum(int32_t ACapacite) {
    return ACapacite / 4;
}

} // namespace arbreordonne

TArbreOrdonneBase::TArbreOrdonneBase(int32_t ATaille)
    : FTaille(ATaille), FCapaciteFeuille(ATaille <= 16 ? 128 : 64), FCapaciteInterne(64) {
    static_assert(arbreordonne::cTeteInterne == cTeteInterne);
    assert(ATaille > 0 && ATaille <= 64);
}

TArbreOrdonneBase::~TArbreOrdonneBase() {
    Vider();
}

TArbreOrdonneBase::TArbreOrdonneBase(TArbreOrdonneBase&& AAutre) noexcept
    : FTaille(AAutre.FTaille), FCapaciteFeuille(AAutre.FCapaciteFeuille), FCapaciteInterne(AAutre.FCapaciteInterne) {
    Echanger(AAutre);
}

TArbreOrdonneBase& TArbreOrdonneBase::operator=(TArbreOrdonneBase&& AAutre) noexcept {
    if (this != &AAutre) {
        Vider();
        Echanger(AAutre);
    }
    return *this;
}

void TArbreOrdonneBase::Echanger(TArbreOrdonneBase& AAutre) noexcept {
    assert(FTaille == AAutre.FTaille);
    std::swap(FNombre, AAutre.FNombre);
    std::swap(FRacine, AAutre.FRacine);
    FDoigt = AAutre.FDoigt = nullptr;
}

// Nodes

TArbreOrdonneBase::TFeuille* TArbreOrdonneBase::NouvelleFeuille() const {
    void* memoire = ::operator new(sizeof(TFeuille) + size_t(FTaille) * size_t(FCapaciteFeuille));
    auto* feuille = ::new (memoire) TFeuille{};
    feuille->Feuille = true;
    return feuille;
}

TArbreOrdonneBase::TInterne* TArbreOrdonneBase::NouvelInterne() const {
    const size_t separateurs = DebutSeparateurs();
    void* memoire = ::operator new(separateurs + size_t(FTaille) * size_t(FCapaciteInterne));
    auto* interne = ::new (memoire) TInterne{};
    interne->Feuille = false;
    return interne;
}

void TArbreOrdonneBase::LibererNoeud(TNoeud* ANoeud) const noexcept {
    ::operator delete(static_cast<void*>(ANoeud));
}

unsigned char* TArbreOrdonneBase::Elements(TFeuille* AFeuille) const noexcept {
    return reinterpret_cast<unsigned char*>(AFeuille) + sizeof(TFeuille);
}

const unsigned char* TArbreOrdonneBase::Elements(const TFeuille* AFeuille) const noexcept {
    return reinterpret_cast<const unsigned char*>(AFeuille) + sizeof(TFeuille);
}

namespace arbreordonne {

using TNoeudPtr = void*;

inline TNoeudPtr* EnfantsDe(void* AInterne) {
    return reinterpret_cast<TNoeudPtr*>(static_cast<unsigned char*>(AInterne) + cTeteInterne);
}

inline int32_t* ComptesDe(void* AInterne, int32_t ACapacite) {
    return reinterpret_cast<int32_t*>(static_cast<unsigned char*>(AInterne) + cTeteInterne + 8 * size_t(ACapacite));
}

// The number of leading values of the non-decreasing ACumuls[0..ANombre) that are at most AValeur,
// without a branch on the values.
inline int32_t NombreAuPlus(const int32_t* ACumuls, int32_t ANombre, int32_t AValeur) {
    const int32_t* base = ACumuls;
    int32_t longueur = ANombre;
    while (longueur > 1) {
        const int32_t moitie = longueur / 2;
        base = base[moitie - 1] <= AValeur ? base + moitie : base;
        longueur -= moitie;
    }
    return int32_t(base - ACumuls) + (longueur == 1 && *base <= AValeur ? 1 : 0);
}

// The entries before child AEnfant.
inline int32_t Avant(const int32_t* ACumuls, int32_t AEnfant) {
    return AEnfant > 0 ? ACumuls[AEnfant - 1] : 0;
}

inline void Decaler(int32_t* ACumuls, int32_t ADebut, int32_t AFin, int32_t ADelta) {
    for (int32_t k = ADebut; k < AFin; ++k)
        ACumuls[k] += ADelta;
}

} // namespace arbreordonne

unsigned char* TArbreOrdonneBase::Separateurs(TInterne* AInterne) const noexcept {
    return reinterpret_cast<unsigned char*>(AInterne) + DebutSeparateurs();
}

const unsigned char* TArbreOrdonneBase::Separateurs(const TInterne* AInterne) const noexcept {
    return reinterpret_cast<const unsigned char*>(AInterne) + DebutSeparateurs();
}

#define ZV_ENFANTS(I) reinterpret_cast<TNoeud**>(arbreordonne::EnfantsDe(const_cast<TInterne*>(I)))
#define ZV_COMPTES(I) arbreordonne::ComptesDe(const_cast<TInterne*>(I), FCapaciteInterne)

const void* TArbreOrdonneBase::PremierDe(const TNoeud* ANoeud) const noexcept {
    if (ANoeud->Feuille)
        return Elements(static_cast<const TFeuille*>(ANoeud));
    return Separateurs(static_cast<const TInterne*>(ANoeud));
}

void TArbreOrdonneBase::Vider() noexcept {
    if (FRacine) {
        std::vector<TNoeud*> aLiberer{FRacine};
        while (!aLiberer.empty()) {
            TNoeud* noeud = aLiberer.back();
            aLiberer.pop_back();
            if (!noeud->Feuille) {
                TNoeud** enfants = ZV_ENFANTS(static_cast<TInterne*>(noeud));
                aLiberer.insert(aLiberer.end(), enfants, enfants + noeud->Nombre);
            }
            LibererNoeud(noeud);
        }
    }
    FRacine = nullptr;
    FNombre = 0;
    FDoigt = nullptr;
}

void TArbreOrdonneBase::InsererEnfant(TInterne* AInterne, int32_t APosition, TNoeud* AEnfant, int32_t ACompte) const {
    TNoeud** enfants = ZV_ENFANTS(AInterne);
    int32_t* comptes = ZV_COMPTES(AInterne);
    unsigned char* separateurs = Separateurs(AInterne);
    const int32_t apres = AInterne->Nombre - APosition;
    std::memmove(enfants + APosition + 1, enfants + APosition, sizeof(TNoeud*) * size_t(apres));
    std::memmove(comptes + APosition + 1, comptes + APosition, sizeof(int32_t) * size_t(apres));
    std::memmove(separateurs + size_t(FTaille) * size_t(APosition + 1), separateurs + size_t(FTaille) * size_t(APosition),
                 size_t(FTaille) * size_t(apres));
    enfants[APosition] = AEnfant;
    AInterne->EnfantsFeuilles = AEnfant->Feuille;
    comptes[APosition] = arbreordonne::Avant(comptes, APosition) + ACompte;
    arbreordonne::Decaler(comptes, APosition + 1, AInterne->Nombre + 1, ACompte);
    std::memcpy(separateurs + size_t(FTaille) * size_t(APosition), PremierDe(AEnfant), size_t(FTaille));
    ++AInterne->Nombre;
}

// Reading

const void* TArbreOrdonneBase::ElementBrut(int32_t ARang) const {
    assert(ARang >= 0 && ARang < FNombre);
    // The leaf's header is read only to step to a neighbour: far ranks cost one cache miss, in
    // the entry.
    if (const TFeuille* doigt = FDoigt) {
        const int32_t d = ARang - FRangDoigt;
        if (d >= 0 && d < FNombreDoigt)
            return Elements(doigt) + size_t(FTaille) * size_t(d);
        if (d >= FNombreDoigt && d < FNombreDoigt + FCapaciteFeuille && doigt->Suivante &&
            d < FNombreDoigt + doigt->Suivante->Nombre) {
            FRangDoigt += FNombreDoigt;
            FDoigt = doigt->Suivante;
            FNombreDoigt = FDoigt->Nombre;
            return Elements(FDoigt) + size_t(FTaille) * size_t(ARang - FRangDoigt);
        }
        if (d < 0 && -d <= FCapaciteFeuille && doigt->Precedente && -d <= doigt->Precedente->Nombre) {
            FDoigt = doigt->Precedente;
            FNombreDoigt = FDoigt->Nombre;
            FRangDoigt -= FNombreDoigt;
            return Elements(FDoigt) + size_t(FTaille) * size_t(ARang - FRangDoigt);
        }
    }
    const TNoeud* noeud = FRacine;
    int32_t rang = ARang;
    int32_t base = 0;
    int32_t nombre = FNombre; // the entries of noeud
    if (!noeud->Feuille) {
        for (;;) {
            const auto* interne = static_cast<const TInterne*>(noeud);
            const int32_t* comptes = ZV_COMPTES(interne);
            const int32_t i = arbreordonne::NombreAuPlus(comptes, interne->Nombre - 1, rang);
            const int32_t avant = arbreordonne::Avant(comptes, i);
            rang -= avant;
            base += avant;
            nombre = comptes[i] - avant;
            noeud = ZV_ENFANTS(interne)[i];
            if (interne->EnfantsFeuilles)
                break;
        }
    }
    FDoigt = static_cast<const TFeuille*>(noeud);
    FRangDoigt = base;
    FNombreDoigt = nombre;
    return Elements(FDoigt) + size_t(FTaille) * size_t(rang);
}

int32_t TArbreOrdonneBase::PremierNonBrut(TPredicat APredicat, void* AContexte) const {
    auto predicat = [APredicat, AContexte](const void* e) { return APredicat(AContexte, e); };
    return PremierNonEnLigne(predicat);
}

int32_t TArbreOrdonneBase::PremierNonRangBrut(TPredicatRang APredicat, void* AContexte) const {
    if (!FRacine)
        return 0;
    const TNoeud* noeud = FRacine;
    int32_t base = 0;
    while (!noeud->Feuille) {
        const auto* interne = static_cast<const TInterne*>(noeud);
        const unsigned char* separateurs = Separateurs(interne);
        const int32_t* comptes = ZV_COMPTES(interne);
        int32_t bas = 1, haut = interne->Nombre;
        while (bas < haut) {
            const int32_t milieu = bas + (haut - bas) / 2;
            if (APredicat(AContexte, separateurs + size_t(FTaille) * size_t(milieu), base + comptes[milieu - 1]))
                bas = milieu + 1;
            else
                haut = milieu;
        }
        base += arbreordonne::Avant(comptes, bas - 1);
        noeud = ZV_ENFANTS(interne)[bas - 1];
    }
    const auto* feuille = static_cast<const TFeuille*>(noeud);
    FDoigt = feuille;
    FRangDoigt = base;
    FNombreDoigt = feuille->Nombre;
    const unsigned char* elements = Elements(feuille);
    int32_t bas = 0, haut = feuille->Nombre;
    while (bas < haut) {
        const int32_t milieu = bas + (haut - bas) / 2;
        if (APredicat(AContexte, elements + size_t(FTaille) * size_t(milieu), base + milieu))
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return base + bas;
}

void TArbreOrdonneBase::ParcourirBrut(int32_t ADebut, TVisiteur AVisiteur, void* AContexte) const {
    if (ADebut < 0)
        ADebut = 0;
    if (ADebut >= FNombre)
        return;
    ElementBrut(ADebut);
    const TFeuille* feuille = FDoigt;
    int32_t i = ADebut - FRangDoigt;
    for (; feuille; feuille = feuille->Suivante, i = 0) {
        const unsigned char* elements = Elements(feuille);
        for (; i < feuille->Nombre; ++i)
            if (!AVisiteur(AContexte, elements + size_t(FTaille) * size_t(i)))
                return;
    }
}

// Insertion

bool TArbreOrdonneBase::InsererDans(TNoeud* ANoeud, int32_t ARang, const void* AElement, TScission& AScission) {
    const size_t t = size_t(FTaille);
    if (ANoeud->Feuille) {
        auto* feuille = static_cast<TFeuille*>(ANoeud);
        TFeuille* cible = feuille;
        int32_t position = ARang;
        if (feuille->Nombre == FCapaciteFeuille) {
            // Appending to the last leaf leaves it full: tables filled in order keep full leaves.
            const int32_t coupure = ARang == FCapaciteFeuille && !feuille->Suivante ? FCapaciteFeuille : FCapaciteFeuille / 2;
            TFeuille* nouvelle = NouvelleFeuille();
            nouvelle->Nombre = FCapaciteFeuille - coupure;
            std::memcpy(Elements(nouvelle), Elements(feuille) + t * size_t(coupure), t * size_t(nouvelle->Nombre));
            feuille->Nombre = coupure;
            nouvelle->Suivante = feuille->Suivante;
            if (feuille->Suivante)
                feuille->Suivante->Precedente = nouvelle;
            feuille->Suivante = nouvelle;
            nouvelle->Precedente = feuille;
            if (ARang > coupure || coupure == FCapaciteFeuille) {
                cible = nouvelle;
                position = ARang - coupure;
            }
            AScission.Nouveau = nouvelle;
        }
        unsigned char* elements = Elements(cible);
        std::memmove(elements + t * size_t(position + 1), elements + t * size_t(position),
                     t * size_t(cible->Nombre - position));
        std::memcpy(elements + t * size_t(position), AElement, t);
        ++cible->Nombre;
        if (AScission.Nouveau)
            AScission.Compte = AScission.Nouveau->Nombre;
        return ARang == 0;
    }
    auto* interne = static_cast<TInterne*>(ANoeud);
    TNoeud** enfants = ZV_ENFANTS(interne);
    int32_t* comptes = ZV_COMPTES(interne);
    // The first child whose entries reach ARang: a rank at the end of a child appends to it.
    int32_t i = arbreordonne::NombreAuPlus(comptes, interne->Nombre - 1, ARang - 1);
    int32_t rang = ARang - arbreordonne::Avant(comptes, i);
    if (enfants[i]->Feuille && enfants[i]->Nombre == FCapaciteFeuille &&
        PartagerFeuille(interne, i, rang)) {
        // Entries went to a sibling: the rank may now fall in it.
        i = arbreordonne::NombreAuPlus(comptes, interne->Nombre - 1, ARang - 1);
        rang = ARang - arbreordonne::Avant(comptes, i);
    }
    TScission sous;
    const bool premier = InsererDans(enfants[i], rang, AElement, sous);
    if (premier)
        std::memcpy(Separateurs(interne) + t * size_t(i), PremierDe(enfants[i]), t);
    // The entries of a new sibling are counted when it is inserted.
    arbreordonne::Decaler(comptes, i, interne->Nombre, 1 - sous.Compte);
    if (sous.Nouveau) {
        if (interne->Nombre < FCapaciteInterne) {
            InsererEnfant(interne, i + 1, sous.Nouveau, sous.Compte);
        } else {
            const int32_t coupure = FCapaciteInterne / 2;
            TInterne* nouveau = NouvelInterne();
            nouveau->Nombre = FCapaciteInterne - coupure;
            nouveau->EnfantsFeuilles = interne->EnfantsFeuilles;
            std::memcpy(ZV_ENFANTS(nouveau), enfants + coupure, sizeof(TNoeud*) * size_t(nouveau->Nombre));
            int32_t* comptesNouveau = ZV_COMPTES(nouveau);
            for (int32_t k = 0; k < nouveau->Nombre; ++k)
                comptesNouveau[k] = comptes[coupure + k] - comptes[coupure - 1];
            std::memcpy(Separateurs(nouveau), Separateurs(interne) + t * size_t(coupure), t * size_t(nouveau->Nombre));
            interne->Nombre = coupure;
            if (i + 1 <= coupure)
                InsererEnfant(interne, i + 1, sous.Nouveau, sous.Compte);
            else
                InsererEnfant(nouveau, i + 1 - coupure, sous.Nouveau, sous.Compte);
            AScission.Nouveau = nouveau;
            AScission.Compte = comptesNouveau[nouveau->Nombre - 1];
        }
    }
    return i == 0 && premier;
}

bool TArbreOrdonneBase::PartagerFeuille(TInterne* AParent, int32_t AEnfant, int32_t ARang) {
    // Appending to the last leaf splits it, leaving it full.
    auto* feuille = static_cast<TFeuille*>(ZV_ENFANTS(AParent)[AEnfant]);
    if (ARang == feuille->Nombre && !feuille->Suivante)
        return false;
    const size_t t = size_t(FTaille);
    int32_t* comptes = ZV_COMPTES(AParent);
    unsigned char* separateurs = Separateurs(AParent);
    if (AEnfant > 0) {
        auto* gauche = static_cast<TFeuille*>(ZV_ENFANTS(AParent)[AEnfant - 1]);
        if (gauche->Nombre < FCapaciteFeuille - 1) {
            const int32_t n = (FCapaciteFeuille - gauche->Nombre) / 2;
            std::memcpy(Elements(gauche) + t * size_t(gauche->Nombre), Elements(feuille), t * size_t(n));
            std::memmove(Elements(feuille), Elements(feuille) + t * size_t(n), t * size_t(feuille->Nombre - n));
            gauche->Nombre += n;
            feuille->Nombre -= n;
            comptes[AEnfant - 1] += n;
            std::memcpy(separateurs + t * size_t(AEnfant), Elements(feuille), t);
            return true;
        }
    }
    if (AEnfant + 1 < AParent->Nombre) {
        auto* droite = static_cast<TFeuille*>(ZV_ENFANTS(AParent)[AEnfant + 1]);
        if (droite->Nombre < FCapaciteFeuille - 1) {
            const int32_t n = (FCapaciteFeuille - droite->Nombre) / 2;
            std::memmove(Elements(droite) + t * size_t(n), Elements(droite), t * size_t(droite->Nombre));
            std::memcpy(Elements(droite), Elements(feuille) + t * size_t(feuille->Nombre - n), t * size_t(n));
            droite->Nombre += n;
            feuille->Nombre -= n;
            comptes[AEnfant] -= n;
            std::memcpy(separateurs + t * size_t(AEnfant + 1), Elements(droite), t);
            return true;
        }
    }
    return false;
}

void TArbreOrdonneBase::InsererBrut(int32_t ARang, const void* AElement) {
    assert(ARang >= 0 && ARang <= FNombre);
    FDoigt = nullptr;
    if (!FRacine)
        FRacine = NouvelleFeuille();
    TScission scission;
    InsererDans(FRacine, ARang, AElement, scission);
    ++FNombre;
    if (scission.Nouveau) {
        TInterne* racine = NouvelInterne();
        InsererEnfant(racine, 0, FRacine, FNombre - scission.Compte);
        InsererEnfant(racine, 1, scission.Nouveau, scission.Compte);
        FRacine = racine;
    }
}

// Deletion

void TArbreOrdonneBase::Reequilibrer(TInterne* AParent, int32_t AEnfant) {
    const size_t t = size_t(FTaille);
    const int32_t gauche = AEnfant > 0 ? AEnfant - 1 : AEnfant;
    const int32_t droite = gauche + 1;
    TNoeud** enfants = ZV_ENFANTS(AParent);
    int32_t* comptes = ZV_COMPTES(AParent);
    unsigned char* separateursParent = Separateurs(AParent);
    TNoeud* g = enfants[gauche];
    TNoeud* d = enfants[droite];
    const int32_t capacite = g->Feuille ? FCapaciteFeuille : FCapaciteInterne;
    const int32_t total = g->Nombre + d->Nombre;
    const bool fusion = total <= capacite * 3 / 4;
    // Entries (or children) moving: from the right node's head to the left node's tail when positive.
    const int32_t aDeplacer = fusion ? d->Nombre : total / 2 - g->Nombre;
    if (g->Feuille) {
        auto* fg = static_cast<TFeuille*>(g);
        auto* fd = static_cast<TFeuille*>(d);
        if (aDeplacer >= 0) {
            std::memcpy(Elements(fg) + t * size_t(fg->Nombre), Elements(fd), t * size_t(aDeplacer));
            std::memmove(Elements(fd), Elements(fd) + t * size_t(aDeplacer), t * size_t(fd->Nombre - aDeplacer));
        } else {
            const int32_t n = -aDeplacer;
            std::memmove(Elements(fd) + t * size_t(n), Elements(fd), t * size_t(fd->Nombre));
            std::memcpy(Elements(fd), Elements(fg) + t * size_t(fg->Nombre - n), t * size_t(n));
        }
        fg->Nombre += aDeplacer;
        fd->Nombre -= aDeplacer;
        comptes[gauche] = arbreordonne::Avant(comptes, gauche) + fg->Nombre;
        if (fusion) {
            fg->Suivante = fd->Suivante;
            if (fd->Suivante)
                fd->Suivante->Precedente = fg;
        }
    } else {
        auto* ig = static_cast<TInterne*>(g);
        auto* id = static_cast<TInterne*>(d);
        TNoeud** eg = ZV_ENFANTS(ig);
        TNoeud** ed = ZV_ENFANTS(id);
        int32_t* cg = ZV_COMPTES(ig);
        int32_t* cd = ZV_COMPTES(id);
        unsigned char* sg = Separateurs(ig);
        unsigned char* sd = Separateurs(id);
        // The entries that move, from right to left when positive.
        int32_t transfert = 0;
        const int32_t totalGauche = arbreordonne::Avant(cg, ig->Nombre);
        if (aDeplacer >= 0) {
            transfert = arbreordonne::Avant(cd, aDeplacer);
            std::memcpy(eg + ig->Nombre, ed, sizeof(TNoeud*) * size_t(aDeplacer));
            for (int32_t k = 0; k < aDeplacer; ++k)
                cg[ig->Nombre + k] = totalGauche + cd[k];
            std::memcpy(sg + t * size_t(ig->Nombre), sd, t * size_t(aDeplacer));
            const int32_t reste = id->Nombre - aDeplacer;
            std::memmove(ed, ed + aDeplacer, sizeof(TNoeud*) * size_t(reste));
            for (int32_t k = 0; k < reste; ++k)
                cd[k] = cd[k + aDeplacer] - transfert;
            std::memmove(sd, sd + t * size_t(aDeplacer), t * size_t(reste));
        } else {
            const int32_t n = -aDeplacer;
            const int32_t restantGauche = arbreordonne::Avant(cg, ig->Nombre - n);
            transfert = restantGauche - totalGauche;
            std::memmove(ed + n, ed, sizeof(TNoeud*) * size_t(id->Nombre));
            std::memmove(cd + n, cd, sizeof(int32_t) * size_t(id->Nombre));
            arbreordonne::Decaler(cd, n, n + id->Nombre, -transfert);
            std::memmove(sd + t * size_t(n), sd, t * size_t(id->Nombre));
            std::memcpy(ed, eg + (ig->Nombre - n), sizeof(TNoeud*) * size_t(n));
            for (int32_t k = 0; k < n; ++k)
                cd[k] = cg[ig->Nombre - n + k] - restantGauche;
            std::memcpy(sd, sg + t * size_t(ig->Nombre - n), t * size_t(n));
        }
        ig->Nombre += aDeplacer;
        id->Nombre -= aDeplacer;
        comptes[gauche] += transfert;
    }
    if (g->Nombre > 0)
        std::memcpy(separateursParent + t * size_t(gauche), PremierDe(g), t);
    if (fusion) {
        LibererNoeud(d);
        const size_t reste = size_t(AParent->Nombre - droite - 1);
        std::memmove(enfants + droite, enfants + droite + 1, sizeof(TNoeud*) * reste);
        std::memmove(comptes + droite, comptes + droite + 1, sizeof(int32_t) * reste);
        std::memmove(separateursParent + t * size_t(droite), separateursParent + t * size_t(droite + 1), t * reste);
        --AParent->Nombre;
    } else {
        std::memcpy(separateursParent + t * size_t(droite), PremierDe(d), t);
    }
}

bool TArbreOrdonneBase::SupprimerDans(TNoeud* ANoeud, int32_t ARang, void* AAncien, bool& AMoinsRempli) {
    const size_t t = size_t(FTaille);
    if (ANoeud->Feuille) {
        auto* feuille = static_cast<TFeuille*>(ANoeud);
        unsigned char* elements = Elements(feuille);
        if (AAncien)
            std::memcpy(AAncien, elements + t * size_t(ARang), t);
        std::memmove(elements + t * size_t(ARang), elements + t * size_t(ARang + 1),
                     t * size_t(feuille->Nombre - ARang - 1));
        --feuille->Nombre;
        AMoinsRempli = feuille->Nombre < arbreordonne::Minimum(FCapaciteFeuille);
        return ARang == 0 && feuille->Nombre > 0;
    }
    auto* interne = static_cast<TInterne*>(ANoeud);
    TNoeud** enfants = ZV_ENFANTS(interne);
    int32_t* comptes = ZV_COMPTES(interne);
    const int32_t i = arbreordonne::NombreAuPlus(comptes, interne->Nombre - 1, ARang);
    const int32_t rang = ARang - arbreordonne::Avant(comptes, i);
    bool moinsRempli = false;
    const bool premier = SupprimerDans(enfants[i], rang, AAncien, moinsRempli);
    arbreordonne::Decaler(comptes, i, interne->Nombre, -1);
    if (premier)
        std::memcpy(Separateurs(interne) + t * size_t(i), PremierDe(enfants[i]), t);
    if (moinsRempli && interne->Nombre > 1)
        Reequilibrer(interne, i);
    AMoinsRempli = interne->Nombre < arbreordonne::Minimum(FCapaciteInterne);
    return true;
}

void TArbreOrdonneBase::SupprimerBrut(int32_t ARang, void* AAncien) {
    assert(ARang >= 0 && ARang < FNombre);
    FDoigt = nullptr;
    bool moinsRempli = false;
    SupprimerDans(FRacine, ARang, AAncien, moinsRempli);
    --FNombre;
    while (!FRacine->Feuille && FRacine->Nombre == 1) {
        TNoeud* enfant = ZV_ENFANTS(static_cast<TInterne*>(FRacine))[0];
        LibererNoeud(FRacine);
        FRacine = enfant;
    }
}

// Replacement and move

bool TArbreOrdonneBase::RemplacerDans(TNoeud* ANoeud, int32_t ARang, const void* AElement) {
    const size_t t = size_t(FTaille);
    if (ANoeud->Feuille) {
        std::memcpy(Elements(static_cast<TFeuille*>(ANoeud)) + t * size_t(ARang), AElement, t);
        return ARang == 0;
    }
    auto* interne = static_cast<TInterne*>(ANoeud);
    const int32_t* comptes = ZV_COMPTES(interne);
    const int32_t i = arbreordonne::NombreAuPlus(comptes, interne->Nombre - 1, ARang);
    const int32_t rang = ARang - arbreordonne::Avant(comptes, i);
    const bool premier = RemplacerDans(ZV_ENFANTS(interne)[i], rang, AElement);
    if (premier)
        std::memcpy(Separateurs(interne) + t * size_t(i), AElement, t);
    return premier && i == 0;
}

void TArbreOrdonneBase::RemplacerBrut(int32_t ARang, const void* AElement) {
    assert(ARang >= 0 && ARang < FNombre);
    RemplacerDans(FRacine, ARang, AElement);
}

void TArbreOrdonneBase::DeplacerBrut(int32_t ADe, int32_t AVers) {
    if (ADe == AVers)
        return;
    alignas(8) unsigned char element[64];
    SupprimerBrut(ADe, element);
    InsererBrut(AVers, element);
}

// Bulk building

void TArbreOrdonneBase::ConstruireBrut(const void* AElements, int32_t ANombre) {
    Vider();
    if (ANombre <= 0)
        return;
    const size_t t = size_t(FTaille);
    std::vector<TNoeud*> niveau;
    std::vector<int32_t> comptes;
    {
        const int32_t nbFeuilles = (ANombre + FCapaciteFeuille - 1) / FCapaciteFeuille;
        const int32_t parFeuille = ANombre / nbFeuilles;
        const int32_t enPlus = ANombre % nbFeuilles;
        const auto* source = static_cast<const unsigned char*>(AElements);
        TFeuille* precedente = nullptr;
        for (int32_t k = 0; k < nbFeuilles; ++k) {
            TFeuille* feuille = NouvelleFeuille();
            feuille->Nombre = parFeuille + (k < enPlus ? 1 : 0);
            std::memcpy(Elements(feuille), source, t * size_t(feuille->Nombre));
            source += t * size_t(feuille->Nombre);
            feuille->Precedente = precedente;
            if (precedente)
                precedente->Suivante = feuille;
            precedente = feuille;
            niveau.push_back(feuille);
            comptes.push_back(feuille->Nombre);
        }
    }
    while (niveau.size() > 1) {
        const auto nombre = int32_t(niveau.size());
        const int32_t nbNoeuds = (nombre + FCapaciteInterne - 1) / FCapaciteInterne;
        const int32_t parNoeud = nombre / nbNoeuds;
        const int32_t enPlus = nombre % nbNoeuds;
        std::vector<TNoeud*> suivant;
        std::vector<int32_t> comptesSuivants;
        int32_t j = 0;
        for (int32_t k = 0; k < nbNoeuds; ++k) {
            TInterne* interne = NouvelInterne();
            int32_t total = 0;
            const int32_t enfants = parNoeud + (k < enPlus ? 1 : 0);
            for (int32_t e = 0; e < enfants; ++e, ++j) {
                InsererEnfant(interne, e, niveau[size_t(j)], comptes[size_t(j)]);
                total += comptes[size_t(j)];
            }
            suivant.push_back(interne);
            comptesSuivants.push_back(total);
        }
        niveau = std::move(suivant);
        comptes = std::move(comptesSuivants);
    }
    FRacine = niveau.front();
    FNombre = ANombre;
}

// Checking

bool TArbreOrdonneBase::CoherentDans(const TNoeud* ANoeud, int32_t AProfondeur, int32_t& AProfondeurFeuilles,
                                     int32_t& ACompte, const TFeuille*& APrecedente) const {
    if (ANoeud != FRacine && ANoeud->Nombre < 1)
        return false;
    if (ANoeud->Feuille) {
        const auto* feuille = static_cast<const TFeuille*>(ANoeud);
        if (AProfondeurFeuilles < 0)
            AProfondeurFeuilles = AProfondeur;
        if (AProfondeurFeuilles != AProfondeur || feuille->Precedente != APrecedente ||
            (APrecedente && APrecedente->Suivante != feuille) || feuille->Nombre > FCapaciteFeuille)
            return false;
        APrecedente = feuille;
        ACompte = feuille->Nombre;
        return true;
    }
    const auto* interne = static_cast<const TInterne*>(ANoeud);
    if (interne->Nombre > FCapaciteInterne)
        return false;
    ACompte = 0;
    for (int32_t i = 0; i < interne->Nombre; ++i) {
        const TNoeud* enfant = ZV_ENFANTS(interne)[i];
        int32_t compte = 0;
        if (!CoherentDans(enfant, AProfondeur + 1, AProfondeurFeuilles, compte, APrecedente))
            return false;
        if (compte != ZV_COMPTES(interne)[i] - arbreordonne::Avant(ZV_COMPTES(interne), i) ||
            std::memcmp(Separateurs(interne) + size_t(FTaille) * size_t(i), PremierDe(enfant), size_t(FTaille)) != 0)
            return false;
        ACompte += compte;
    }
    return true;
}

bool TArbreOrdonneBase::Coherent() const {
    if (!FRacine)
        return FNombre == 0;
    int32_t profondeur = -1;
    int32_t compte = 0;
    const TFeuille* precedente = nullptr;
    return CoherentDans(FRacine, 0, profondeur, compte, precedente) && compte == FNombre && !precedente->Suivante;
}

#undef ZV_ENFANTS
#undef ZV_COMPTES

} // namespace zv
