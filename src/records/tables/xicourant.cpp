#include "records/tables/xicourant.h"

#include "records/indexes/indexcomparaison.h"
#include "records/indexes/indexxi.h"

#include <algorithm>

namespace zv {

namespace {

thread_local int32_t StatutThread = 0;

} // namespace

int32_t StatutDerniereOperationXi() noexcept {
    return StatutThread;
}

void TypePile::Add(uint32_t X) {
    if (FCount == int32_t(FItems.size()))
        FItems.resize(FCount == 0 ? std::max<size_t>(FItems.size(), 10) : size_t(FCount + FCount / 2 + 1));
    FItems[size_t(FCount++)] = X;
}

// Manager

TGestionCourant_::TGestionCourant_(TXiCourant* AXi, void* AFenetre) : FXi(AXi), FPointeurFenetre(AFenetre) {}

TGestionCourant_::~TGestionCourant_() {
    FPileSauvegarde.Init();
}

bool TGestionCourant_::Positionner(uint32_t ANumero) {
    FNumeroArticleCourant = ANumero;
    const void* donnees = FXi->DonneesDeNumero(ANumero);
    if (donnees) {
        // Compared before the copy: 2 tells that the reached record is not the key of the window.
        auto* index = dynamic_cast<TIndexComparaison_*>(FIndexCourant);
        FXi->FStatut = index && index->ComparerAvecCle(donnees, FPointeurFenetre, 0) != 0 ? 2 : 1;
        FXi->CopierDonnees(donnees, FPointeurFenetre);
    } else {
        FNumeroArticleCourant = 0;
        FXi->FStatut = 0;
        FXi->ViderDonnees(FPointeurFenetre);
    }
    FXi->CopierStatut();
    return donnees != nullptr;
}

void TGestionCourant_::OublierCourant() {
    FNumeroArticleCourant = 0;
    FXi->ViderDonnees(FPointeurFenetre);
}

bool TGestionCourant_::Acceder(uint32_t ANumeroArticle) {
    FIndexCourant = nullptr;
    return Positionner(ANumeroArticle);
}

bool TGestionCourant_::AccederParRang(TIndexXi* AIndex, int32_t ARang) {
    FIndexCourant = AIndex;
    return Positionner(AIndex->NumeroDeRang(ARang));
}

bool TGestionCourant_::AccederAuPremier(TIndexXi* AIndex) {
    return AccederParRang(AIndex, 1);
}

bool TGestionCourant_::AccederAuDernier(TIndexXi* AIndex) {
    return AccederParRang(AIndex, AIndex->NbArticles());
}

bool TGestionCourant_::Avancer(TIndexXi* AIndex) {
    return AccederParRang(AIndex, AIndex->RangDeNumero(FNumeroArticleCourant) + 1);
}

bool TGestionCourant_::Reculer(TIndexXi* AIndex) {
    const int32_t rang = AIndex->RangDeNumero(FNumeroArticleCourant);
    return AccederParRang(AIndex, rang > 0 ? rang - 1 : AIndex->NbArticles());
}

int32_t TGestionCourant_::Chercher(TIndexComparaison_* AIndex) {
    bool trouve = false;
    const int32_t rang = AIndex->Chercher(FPointeurFenetre, 0, trouve);
    AccederParRang(AIndex, rang);
    return rang;
}

uint32_t TGestionCourant_::CreerEtAcceder() {
    const uint32_t numero = FXi->Ajouter(FPointeurFenetre);
    if (numero != 0)
        FNumeroArticleCourant = numero;
    return numero;
}

bool TGestionCourant_::AnnulerModifications() {
    FIndexCourant = nullptr;
    return Positionner(FNumeroArticleCourant);
}

void TGestionCourant_::Sauver() {
    FPileSauvegarde.Add(FNumeroArticleCourant);
}

bool TGestionCourant_::Restaurer() {
    if (FPileSauvegarde.FCount == 0)
        return false;
    FIndexCourant = nullptr;
    return Positionner(FPileSauvegarde.Remove());
}

// Table

TXiCourant::TXiCourant(const TClasseArticleXi& AClasseArticle) : TCustomXi(AClasseArticle) {
    FGestionCourant = CreerGestionCourant();
}

TXiCourant::~TXiCourant() {
    FGestionCourant.reset();
}

std::unique_ptr<TGestionCourant_> TXiCourant::CreerGestionCourant() {
    return nullptr;
}

void TXiCourant::CopierStatut() const noexcept {
    StatutThread = FStatut;
}

void TXiCourant::OublierCourantSupprime() {
    if (FGestionCourant && FGestionCourant->FNumeroArticleCourant != 0 && !Existe(FGestionCourant->FNumeroArticleCourant))
        FGestionCourant->OublierCourant();
}

uint32_t TXiCourant::Ajouter(const void* AData) {
    const uint32_t numero = TCustomXi::Ajouter(AData);
    if (FGestionCourant) {
        FGestionCourant->FIndexCourant = nullptr;
        CopierStatut();
    }
    return numero;
}

void TXiCourant::AjouterListeArticles(const QList<void*>& ADonnees, TCardinalDynArray& ANumeros) {
    // What Ajouter does after each record, once.
    const auto apres = [this] {
        if (FGestionCourant) {
            FGestionCourant->FIndexCourant = nullptr;
            CopierStatut();
        }
    };
    try {
        TCustomXi::AjouterListeArticles(ADonnees, ANumeros);
    } catch (...) {
        apres();
        throw;
    }
    apres();
}

bool TXiCourant::Modifier(uint32_t ANumero, const void* AData) {
    const bool modifie = TCustomXi::Modifier(ANumero, AData);
    if (FGestionCourant) {
        if (modifie && ANumero == FGestionCourant->FNumeroArticleCourant && AData != FGestionCourant->FPointeurFenetre)
            CopierDonnees(AData, FGestionCourant->FPointeurFenetre);
        FGestionCourant->FIndexCourant = nullptr;
        CopierStatut();
    }
    return modifie;
}

bool TXiCourant::Supprimer(uint32_t ANumero) {
    const bool supprime = TCustomXi::Supprimer(ANumero);
    if (FGestionCourant && !FDansSupprimerListe) {
        OublierCourantSupprime();
        CopierStatut();
    }
    return supprime;
}

uint32_t TXiCourant::SupprimerListe(const TCardinalDynArray& ANumeros) {
    // The deletions of the call may all be cancelled: the current record is looked at once, after.
    uint32_t resultat = 0;
    FDansSupprimerListe = true;
    try {
        resultat = TCustomXi::SupprimerListe(ANumeros);
    } catch (...) {
        FDansSupprimerListe = false;
        throw;
    }
    FDansSupprimerListe = false;
    if (FGestionCourant) {
        OublierCourantSupprime();
        CopierStatut();
    }
    return resultat;
}

void TXiCourant::Vider() {
    TCustomXi::Vider();
    if (FGestionCourant) {
        FGestionCourant->FIndexCourant = nullptr;
        FGestionCourant->Positionner(0);
    }
}

void TXiCourant::AnnulerTransaction() {
    TCustomXi::AnnulerTransaction();
    if (FGestionCourant && !FDansSupprimerListe) {
        FGestionCourant->FIndexCourant = nullptr;
        FGestionCourant->Positionner(FGestionCourant->FNumeroArticleCourant);
    }
}

} // namespace zv
