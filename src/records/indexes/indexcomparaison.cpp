#include "records/indexes/indexcomparaison.h"

#include "records/tables/customxi.h"
#include "records/tables/optionslibrairies.h"

#include "foundation/text/format.h"
#include "foundation/containers/liste.h"
#include "foundation/memory/mergesort.h"

#include <algorithm>
#include <vector>

namespace zv {

namespace {

constexpr uint8_t cRienAFaire = 0;
constexpr uint8_t cEnAttente = 1;
constexpr uint8_t cNonIndexe = 2;
constexpr uint8_t cTriee = 3;

bool EstIndexe(TypeModeIndexation AMode) {
    return AMode != TypeModeIndexation::modeNonIndexe;
}

} // namespace

TypeModeIndexation TFiltreChampBool::Filtrer(void* ADonnees, const void* ARecord) {
    const auto* filtre = static_cast<const TFiltreChampBool*>(ADonnees);
    const bool valeur = *(static_cast<const uint8_t*>(ARecord) + filtre->FOffset) != 0;
    return filtre->FVals[valeur ? 1 : 0];
}

// Creation

TIndexComparaison_::TIndexComparaison_(TCustomXi* AXi, std::unique_ptr<TObject> AObjetDeclaration,
                                       TypeDeclarationIndex ADeclaration, void* ADonneesDeclaration)
    : TIndexXi(AXi),
      FDeclaration(ADeclaration),
      FDonneesDeclaration(ADonneesDeclaration),
      FObjetDeclaration(std::move(AObjetDeclaration)) {}

int32_t TIndexComparaison_::ComparerParChamps(void* ADonnees, const void* ARecord, const void* AKey, int32_t ALevel) {
    return static_cast<const TComparateurChamps*>(ADonnees)->ComparerArticles(ARecord, AKey, ALevel);
}

void TIndexComparaison_::DefinirComparateur(std::unique_ptr<TComparateurChamps> AComparateur) {
    FChamps = AComparateur->GetChamps();
    FComparer = &ComparerParChamps;
    FDonneesComparaison = AComparateur.get();
    FObjetComparaison = std::move(AComparateur);
}

TIndexComparaison_* TIndexComparaison_::CreateParChamps(TCustomXi* AXi, std::unique_ptr<TObject> AObjetDeclaration,
                                                        TypeDeclarationIndex ADeclaration, void* ADonneesDeclaration,
                                                        std::unique_ptr<TComparateurChamps> AComparateur) {
    auto* index = CreerObjet<TIndexComparaison_>(AXi, std::move(AObjetDeclaration), ADeclaration, ADonneesDeclaration);
    index->DefinirComparateur(std::move(AComparateur));
    AXi->AjouterHook(index);
    return index;
}

TIndexComparaison_* TIndexComparaison_::CreateParComparateur(TCustomXi* AXi, std::unique_ptr<TObject> AObjetDeclaration,
                                                             TypeDeclarationIndex ADeclaration, void* ADonneesDeclaration,
                                                             TypeComparaisonIndex AComparer, void* ADonnees,
                                                             const TTableauInfosChamps& AChamps) {
    auto* index = CreerObjet<TIndexComparaison_>(AXi, std::move(AObjetDeclaration), ADeclaration, ADonneesDeclaration);
    index->FChamps = AChamps;
    index->FComparer = AComparer;
    index->FDonneesComparaison = ADonnees;
    AXi->AjouterHook(index);
    return index;
}

TIndexComparaisonInterne_* TIndexComparaisonInterne_::CreerIndexReferencement(TCustomXi* AXi,
                                                                              std::unique_ptr<TComparateurChamps> AComparateur) {
    auto* index = CreerObjet<TIndexComparaisonInterne_>(AXi, nullptr, &TAuxDeclIndex::DeclIndexNonUnique, nullptr);
    index->DefinirComparateur(std::move(AComparateur));
    AXi->AjouterHook(index);
    return index;
}

void TIndexComparaison_::Detacher() {
    FXi->RetirerHook(this);
}

QString TIndexComparaison_::ToString() const {
    QString texte = ClassName();
    if (const auto* comparateur = dynamic_cast<const TComparateurChamps*>(FObjetComparaison.get()))
        texte += u' ' + comparateur->ToString();
    return texte;
}

QString TIndexComparaisonInterne_::ToString() const {
    return QStringLiteral("IndexReferencement : ") + TIndexComparaison_::ToString();
}

// Searching

const void* TIndexComparaison_::DonneesDe(uint32_t ANumero) const {
    return FXi->DonneesArticle(FXi->ArticleDeNumero(ANumero, cAbsentException));
}

int32_t TIndexComparaison_::ComparerEntrees(const TEntree& A, const TEntree& B) const {
    if (const int32_t c = FComparer(FDonneesComparaison, A.Donnees, B.Donnees, 0))
        return c;
    if (A.Mode != B.Mode)
        return A.Mode < B.Mode ? -1 : 1;
    return A.Numero < B.Numero ? -1 : A.Numero > B.Numero ? 1 : 0;
}

int32_t TIndexComparaison_::Rechercher(const void* AKey, int32_t ALevel, TypeModeIndexation AMode, uint32_t ANumero,
                                       int32_t ADebut, bool& ATrouve) {
    ATrouve = false;
    bool dernierEgal = false;
    int32_t bas = ADebut;
    int32_t haut = FTriee.Count();
    while (bas < haut) {
        const int32_t milieu = bas + (haut - bas) / 2;
        const uint32_t numero = FTriee.GetVal(milieu);
        const void* donnees = DonneesDe(numero);
        const int32_t c = FComparer(FDonneesComparaison, donnees, AKey, ALevel);
        dernierEgal = c == 0;
        bool apres = c > 0;
        if (c == 0) {
            ATrouve = true;
            const TypeModeIndexation mode = ModeDe(donnees);
            apres = mode > AMode || (mode == AMode && numero >= ANumero);
        }
        if (apres)
            haut = milieu;
        else
            bas = milieu + 1;
    }
    if (dernierEgal)
        FDernierePosition = bas + 1;
    return bas;
}

int32_t TIndexComparaison_::PositionTriee(uint32_t ANumero, const void* AData, TypeModeIndexation AMode) {
    bool trouve = false;
    const int32_t p = Rechercher(AData, 0, AMode, ANumero, 0, trouve);
    if (p < FTriee.Count() && FTriee.GetVal(p) == ANumero)
        return p;
    return -1;
}

void TIndexComparaison_::Localiser(uint32_t ANumero, const void* AData, TypeModeIndexation AMode) {
    if (!EstIndexe(AMode)) {
        FEmplacementAncien = cNonIndexe;
        return;
    }
    if (AMode == TypeModeIndexation::modeNonUnique) {
        const int32_t p = FEnAttente.Find(ANumero);
        if (p >= 0) {
            FEmplacementAncien = cEnAttente;
            FPositionAncienne = p;
            return;
        }
    }
    FPositionAncienne = PositionTriee(ANumero, AData, AMode);
    FEmplacementAncien = FPositionAncienne >= 0 ? cTriee : cNonIndexe;
}

int32_t TIndexComparaison_::Chercher(const void* AKey, int32_t ALevel, bool& ATrouve) {
    Fusionner();
    return Rechercher(AKey, ALevel, TypeModeIndexation::modeNonIndexe, 0, 0, ATrouve) + 1;
}

uint32_t TIndexComparaison_::ChercherNumero(const void* AKey, int32_t ALevel) {
    bool trouve = false;
    const int32_t rang = Chercher(AKey, ALevel, trouve);
    if (!trouve || rang > FTriee.Count())
        return 0;
    const uint32_t numero = FTriee.GetVal(rang - 1);
    return FComparer(FDonneesComparaison, DonneesDe(numero), AKey, ALevel) == 0 ? numero : 0;
}

void TIndexComparaison_::ChercherTousNumeros(const void* AKey, int32_t ALevel, TCardinalDynArray& ANumeros) {
    ANumeros.clear();
    bool trouve = false;
    for (int32_t p = Chercher(AKey, ALevel, trouve) - 1; trouve && p < FTriee.Count(); ++p) {
        const uint32_t numero = FTriee.GetVal(p);
        if (FComparer(FDonneesComparaison, DonneesDe(numero), AKey, ALevel) != 0)
            break;
        ANumeros.append(numero);
    }
}

void TIndexComparaison_::ChercherTousArticles(const void* AKey, int32_t ALevel, QList<TArticleXi_*>& AArticles) {
    TCardinalDynArray numeros;
    ChercherTousNumeros(AKey, ALevel, numeros);
    AArticles.clear();
    for (const uint32_t n : std::as_const(numeros))
        AArticles.append(FXi->ArticleDeNumero(n, cAbsentException));
}

int32_t TIndexComparaison_::NombreEgaux(const void* AKey, int32_t ALevel) {
    TCardinalDynArray numeros;
    ChercherTousNumeros(AKey, ALevel, numeros);
    return int32_t(numeros.size());
}

// Reading by rank

uint32_t TIndexComparaison_::NumeroDeRang(int32_t ARang) {
    Fusionner();
    return ARang >= 1 && ARang <= FTriee.Count() ? FTriee.GetVal(ARang - 1) : 0;
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) {
    Fusionner();
    const int32_t nombre = FTriee.Count();
    if (FDernierePosition >= 1 && FDernierePosition <= nombre && FTriee.GetVal(FDernierePosition - 1) == ANumero)
        return FDernierePosition;
    if (FDernierePosition >= 0 && FDernierePosition < nombre && FTriee.GetVal(FDernierePosition) == ANumero)
        return ++FDernierePosition;
    const void* donnees = FXi->DonneesDeNumero(ANumero);
    if (!donnees)
        return 0;
    const TypeModeIndexation mode = ModeDe(donnees);
    if (!EstIndexe(mode))
        return 0;
    const int32_t p = PositionTriee(ANumero, donnees, mode);
    if (p < 0)
        return 0;
    FDernierePosition = p + 1;
    return FDernierePosition;
}

void TIndexComparaison_::ListeNumeros(TCardinalDynArray& ANumeros) {
    Fusionner();
    ANumeros = FTriee.Items();
}

int32_t TIndexComparaison_::NbArticles() {
    Fusionner();
    return FTriee.Count();
}

uint32_t TIndexComparaison_::SuccesseurRetire(uint32_t ANumero) const {
    for (int32_t i = 1; i <= int32_t(FRetraits.size()); ++i) {
        const TRetrait& r = FRetraits[size_t((FProchainRetrait - i + int32_t(FRetraits.size())) % int32_t(FRetraits.size()))];
        if (r.Numero == ANumero)
            return r.Successeur;
    }
    return 0;
}

void TIndexComparaison_::Suivant(int32_t& ARang, uint32_t& ANumero) {
    Fusionner();
    const int32_t ancien = ARang;
    ++ARang;
    const int32_t nombre = FTriee.Count();
    if (ancien >= 1 && ancien <= nombre && FTriee.GetVal(ancien - 1) == ANumero) {
        ANumero = ARang <= nombre ? FTriee.GetVal(ARang - 1) : 0;
        return;
    }
    if (ANumero == 0)
        return;
    if (const int32_t p = RangDeNumero(ANumero)) {
        // Moved during the walk: on after its new place when that is further on.
        ANumero = p + 1 > ARang ? NumeroDeRang(p + 1) : 0;
        return;
    }
    // Left the index: on with the entry that followed it, or the one that followed that one when
    // it left too.
    uint32_t suivant = SuccesseurRetire(ANumero);
    for (size_t i = 0; suivant != 0 && i < FRetraits.size(); ++i) {
        if (const int32_t p = RangDeNumero(suivant)) {
            ARang = p;
            ANumero = suivant;
            return;
        }
        suivant = SuccesseurRetire(suivant);
    }
    ANumero = 0;
}

// Pending entries

void TIndexComparaison_::FusionnerAttente() {
    const bool verifier = OptionsLibrairies().xi.verifindexes;
    if (verifier)
        Verifier();
    const int32_t nombre = FEnAttente.Count();
    std::vector<TEntree> entrees;
    entrees.reserve(size_t(nombre));
    for (int32_t i = 0; i < nombre; ++i) {
        const uint32_t numero = FEnAttente.GetVal(i);
        const void* donnees = DonneesDe(numero);
        entrees.push_back({numero, donnees, ModeDe(donnees)});
    }
    if (nombre > 1)
        TMergeSort<TEntree>::SortRange(entrees, 0, nombre,
                                       [this](const TEntree& A, const TEntree& B) { return ComparerEntrees(A, B); });
    FEnAttente.Clear();
    const int32_t nbTriees = FTriee.Count();
    if (nombre > 32 && nbTriees > 0) {
        // Many entries into a long list: one merging pass instead of shifting the tail each time.
        const QList<uint32_t> anciennes = FTriee.Items();
        FTriee.Clear();
        size_t j = 0;
        for (const uint32_t numero : anciennes) {
            const void* donnees = DonneesDe(numero);
            const TEntree ancienne{numero, donnees, ModeDe(donnees)};
            while (j < entrees.size() && ComparerEntrees(entrees[j], ancienne) < 0)
                FTriee.Insert(FTriee.Count(), entrees[j++].Numero);
            FTriee.Insert(FTriee.Count(), numero);
        }
        for (; j < entrees.size(); ++j)
            FTriee.Insert(FTriee.Count(), entrees[j].Numero);
    } else {
        int32_t debut = 0;
        for (const TEntree& e : entrees) {
            bool trouve = false;
            const int32_t p = Rechercher(e.Donnees, 0, e.Mode, e.Numero, debut, trouve);
            FTriee.Insert(p, e.Numero);
            debut = p + 1;
        }
    }
    if (verifier)
        Verifier();
}

void TIndexComparaison_::Verifier() {
    const int32_t nombre = FTriee.Count();
    for (int32_t i = 1; i < nombre; ++i) {
        const uint32_t np = FTriee.GetVal(i - 1);
        const uint32_t nq = FTriee.GetVal(i);
        const void* p = DonneesDe(np);
        const void* q = DonneesDe(nq);
        const int32_t c = FComparer(FDonneesComparaison, p, q, 0);
        if (c > 0)
            throw Exception(QStringLiteral("Erreur de tri !"));
        if (c < 0)
            continue;
        const TypeModeIndexation mp = ModeDe(p);
        const TypeModeIndexation mq = ModeDe(q);
        if (mp > mq)
            throw Exception(QStringLiteral("Erreur de tri (mode indexation) !"));
        if (mp == mq) {
            if (mp == TypeModeIndexation::modeUnique)
                throw Exception(QStringLiteral("Erreur de tri (doublon) !"));
            if (np >= nq)
                throw Exception(QStringLiteral("Erreur de tri (numéros articles sur tri non unique)"));
        }
    }
}

void TIndexComparaison_::RetirerEntreeTriee(int32_t APosition) {
    const uint32_t numero = FTriee.GetVal(APosition);
    const uint32_t successeur = APosition + 1 < FTriee.Count() ? FTriee.GetVal(APosition + 1) : 0;
    FRetraits[size_t(FProchainRetrait)] = {numero, successeur};
    FProchainRetrait = (FProchainRetrait + 1) % int32_t(FRetraits.size());
    FTriee.Delete(APosition);
}

void TIndexComparaison_::InsererTriee(int32_t APosition, uint32_t ANumero) {
    FTriee.Insert(APosition, ANumero);
    if (OptionsLibrairies().xi.verifindexes)
        Verifier();
}

// Hook

bool TIndexComparaison_::AvantAjout(uint32_t ANumero, const void* AData) {
    FModeEnCours = ModeDe(AData);
    if (FModeEnCours != TypeModeIndexation::modeUnique)
        return true;
    bool trouve = false;
    FPositionInsertion = Rechercher(AData, 0, TypeModeIndexation::modeUnique, ANumero, 0, trouve);
    return !trouve;
}

void TIndexComparaison_::ApresAjout(uint32_t ANumero) {
    switch (FModeEnCours) {
    case TypeModeIndexation::modeUnique:
        InsererTriee(FPositionInsertion, ANumero);
        break;
    case TypeModeIndexation::modeNonUnique:
        FEnAttente.Add(ANumero);
        break;
    case TypeModeIndexation::modeNonIndexe:
        break;
    }
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) {
    FModeEnCours = ModeDe(ANouveau);
    const TypeModeIndexation ancien = ModeDe(AAncien);
    if (ancien == FModeEnCours &&
        (!EstIndexe(ancien) || FComparer(FDonneesComparaison, AAncien, ANouveau, 0) == 0)) {
        FEmplacementAncien = cRienAFaire;
        return true;
    }
    Localiser(ANumero, AAncien, ancien);
    if (FModeEnCours != TypeModeIndexation::modeUnique)
        return true;
    bool trouve = false;
    FPositionInsertion = Rechercher(ANouveau, 0, TypeModeIndexation::modeUnique, ANumero, 0, trouve);
    return !trouve;
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
    switch (FEmplacementAncien) {
    case cRienAFaire:
        return;
    case cEnAttente:
        if (FModeEnCours == TypeModeIndexation::modeNonUnique)
            return;
        FEnAttente.Delete(FPositionAncienne);
        break;
    case cTriee:
        if (FModeEnCours == TypeModeIndexation::modeUnique) {
            const int32_t cible = FPositionAncienne < FPositionInsertion ? FPositionInsertion - 1 : FPositionInsertion;
            FTriee.MovePos(FPositionAncienne, cible);
            if (OptionsLibrairies().xi.verifindexes)
                Verifier();
            return;
        }
        RetirerEntreeTriee(FPositionAncienne);
        break;
    default:
        break;
    }
    if (FModeEnCours == TypeModeIndexation::modeUnique)
        InsererTriee(FPositionInsertion, ANumero);
    else if (FModeEnCours == TypeModeIndexation::modeNonUnique)
        FEnAttente.Add(ANumero);
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AData) {
    if (FTriee.ModeBatch())
        return true;
    Localiser(ANumero, AData, ModeDe(AData));
    return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t) {
    if (FTriee.ModeBatch())
        return;
    if (FEmplacementAncien == cEnAttente)
        FEnAttente.Delete(FPositionAncienne);
    else if (FEmplacementAncien == cTriee)
        RetirerEntreeTriee(FPositionAncienne);
    FEmplacementAncien = cRienAFaire;
}

void TIndexComparaison_::Vider() {
    FEnAttente.Clear();
    FTriee.Clear();
    FRetraits.fill({});
}

std::unique_ptr<TObject> TIndexComparaison_::DebuterTransaction() {
    FTriee.InitTrans();
    FEnAttente.InitTrans();
    return nullptr;
}

void TIndexComparaison_::AnnulerTransaction(TObject*) {
    FEnAttente.Rollback();
    FTriee.Rollback();
    FRetraits.fill({});
    FEmplacementAncien = cRienAFaire;
}

void TIndexComparaison_::ValiderTransaction(TObject*) {
    FTriee.Commit();
    FEnAttente.Commit();
}

void TIndexComparaison_::DeclarerModeBatch(const TCardinalDynArray& ANumeros) {
    TypeListeInteger attente, triees;
    for (const uint32_t numero : ANumeros) {
        const void* donnees = FXi->DonneesDeNumero(numero);
        if (!donnees)
            continue;
        Localiser(numero, donnees, ModeDe(donnees));
        if (FEmplacementAncien == cEnAttente)
            attente.Append(FPositionAncienne);
        else if (FEmplacementAncien == cTriee)
            triees.Append(FPositionAncienne);
    }
    FEmplacementAncien = cRienAFaire;
    FEnAttente.DeclarerModeBatch(attente);
    try {
        FTriee.DeclarerModeBatch(triees);
    } catch (...) {
        FEnAttente.SortirModeBatch();
        throw;
    }
}

void TIndexComparaison_::SortirModeBatch() {
    FEnAttente.SortirModeBatch();
    FTriee.SortirModeBatch();
}

void TIndexComparaison_::Doublons(TypeTableauDoublons& ADoublons) {
    Fusionner();
    ADoublons.clear();
    TCardinalDynArray groupe;
    const int32_t nombre = FTriee.Count();
    for (int32_t i = 1; i <= nombre; ++i) {
        const uint32_t np = FTriee.GetVal(i - 1);
        const bool egaux = i < nombre && FComparer(FDonneesComparaison, DonneesDe(np), DonneesDe(FTriee.GetVal(i)), 0) == 0;
        if (egaux) {
            if (groupe.isEmpty())
                groupe.append(np);
            groupe.append(FTriee.GetVal(i));
        } else if (!groupe.isEmpty()) {
            ADoublons.append(groupe);
            groupe.clear();
        }
    }
}

void TIndexComparaison_::TrierNumeros(const TCardinalDynArray& ANumeros, TCardinalDynArray& AResultat, bool ASansDoublons) {
    std::vector<TEntree> entrees;
    entrees.reserve(size_t(ANumeros.size()));
    for (const uint32_t numero : ANumeros) {
        const void* donnees = FXi->DonneesDeNumero(numero);
        if (!donnees)
            continue;
        const TypeModeIndexation mode = ModeDe(donnees);
        if (EstIndexe(mode))
            entrees.push_back({numero, donnees, mode});
    }
    TMergeSort<TEntree>::SortRange(entrees, 0, int32_t(entrees.size()),
                                   [this](const TEntree& A, const TEntree& B) { return ComparerEntrees(A, B); });
    AResultat.clear();
    for (const TEntree& e : entrees)
        if (!ASansDoublons || AResultat.isEmpty() || AResultat.last() != e.Numero)
            AResultat.append(e.Numero);
}

void TIndexComparaison_::ChangerDeclaration(TypeDeclarationIndex ADeclaration, void* ADonnees, std::unique_ptr<TObject> AObjet) {
    Fusionner();
    FDeclaration = ADeclaration;
    FDonneesDeclaration = ADonnees;
    FObjetDeclaration = std::move(AObjet);
}

// Index operations of a table

void DeclarationIndexParChamp(TCustomXi* AXi, const QString& AChamp, bool AUnique, std::unique_ptr<TObject>& AObjet,
                              TypeDeclarationIndex& ADeclaration, void*& ADonnees) {
    const TypeModeIndexation mode = AUnique ? TypeModeIndexation::modeUnique : TypeModeIndexation::modeNonUnique;
    if (AChamp.isEmpty()) {
        AObjet.reset();
        ADonnees = nullptr;
        ADeclaration = AUnique ? &TAuxDeclIndex::DeclIndexUnique : &TAuxDeclIndex::DeclIndexNonUnique;
        return;
    }
    QString nom = AChamp;
    const bool inverse = nom.startsWith(u'!');
    if (inverse)
        nom.remove(0, 1);
    const TInfoChamp* champ = TInfosChamps::GetInfoChamp(AXi->InfosChamps(), nom);
    if (!champ || champ->FTypeInfo != TypeInfo<bool>())
        throw EExceptionErreurCreationIndex(
            Format(QStringLiteral("Erreur lors de la création de l'index : Champ \"%s\" inexistant ou infos RTTI "
                                  "non renseignées ! : "),
                   {nom}));
    auto filtre = inverse ? std::make_unique<TFiltreChampBool>(champ->FOffset, mode, TypeModeIndexation::modeNonIndexe)
                          : std::make_unique<TFiltreChampBool>(champ->FOffset, TypeModeIndexation::modeNonIndexe, mode);
    ADonnees = filtre.get();
    ADeclaration = &TFiltreChampBool::Filtrer;
    AObjet = std::move(filtre);
}

TIndexComparaison_* CreerIndexParChamps(TCustomXi* AXi, bool AUnique, const QStringList& AChamps, const QString& AChampBool) {
    std::unique_ptr<TComparateurChamps> comparateur = TComparateurChamps::CreerDepuisChamps(AChamps, AXi->InfosChamps());
    std::unique_ptr<TObject> objet;
    TypeDeclarationIndex declaration = nullptr;
    void* donnees = nullptr;
    DeclarationIndexParChamp(AXi, AChampBool, AUnique, objet, declaration, donnees);
    return TIndexComparaison_::CreateParChamps(AXi, std::move(objet), declaration, donnees, std::move(comparateur));
}

QList<TIndexComparaison_*> IndexesComparaison(const TCustomXi* AXi) {
    QList<TIndexComparaison_*> indexes;
    for (THookXi* hook : AXi->Hooks())
        if (auto* index = dynamic_cast<TIndexComparaison_*>(hook))
            indexes.append(index);
    return indexes;
}

QList<TIndexComparaison_*> IndexesUniques(const TCustomXi* AXi) {
    QList<TIndexComparaison_*> indexes;
    for (TIndexComparaison_* index : IndexesComparaison(AXi))
        if (index->Declaration() == &TAuxDeclIndex::DeclIndexUnique)
            indexes.append(index);
    return indexes;
}

TIndexComparaison_* IndexSurChamps(const TCustomXi* AXi, const TTableauInfosChamps& AChamps) {
    TIndexComparaison_* nonUnique = nullptr;
    for (TIndexComparaison_* index : IndexesComparaison(AXi)) {
        const bool unique = index->Declaration() == &TAuxDeclIndex::DeclIndexUnique;
        if (!unique && index->Declaration() != &TAuxDeclIndex::DeclIndexNonUnique)
            continue;
        const TTableauInfosChamps& champs = index->ChampsIndex();
        if (champs.size() < AChamps.size())
            continue;
        const TTableauInfosChamps premiers = champs.mid(0, AChamps.size());
        const bool convient = std::all_of(AChamps.cbegin(), AChamps.cend(),
                                          [&premiers](TInfoChamp* c) { return premiers.contains(c); });
        if (!convient)
            continue;
        if (unique)
            return index;
        if (!nonUnique)
            nonUnique = index;
    }
    return nonUnique;
}

void RendreIndexNonUnique(TCustomXi*, TIndexComparaison_* AIndex) {
    if (AIndex->Declaration() != &TAuxDeclIndex::DeclIndexUnique)
        throw Exception(QStringLiteral("Ne gère pas encore les index non uniformes"));
    AIndex->ChangerDeclaration(&TAuxDeclIndex::DeclIndexNonUnique, nullptr, nullptr);
}

void RendreIndexUnique(TCustomXi*, TIndexComparaison_* AIndex, TypeCorrecteurDoublons ACorrecteur, void* ADonnees) {
    TypeTableauDoublons doublons;
    AIndex->Doublons(doublons);
    if (!doublons.isEmpty() && ACorrecteur) {
        ACorrecteur(ADonnees, doublons);
        AIndex->Doublons(doublons);
    }
    if (!doublons.isEmpty())
        throw EExceptionDetectionDoublon(QString());
    AIndex->ChangerDeclaration(&TAuxDeclIndex::DeclIndexUnique, nullptr, nullptr);
}

void TrierNumeros(const TCustomXi* AXi, const TCardinalDynArray& ANumeros, TCardinalDynArray& AResultat,
                  bool ASansDoublons, TypeFiltreArticle AFiltre, void* ADonneesFiltre, TypeComparaisonArticles AComparer,
                  void* ADonnees) {
    struct TElement {
        uint32_t Numero;
        const void* Donnees;
    };
    std::vector<TElement> elements;
    elements.reserve(size_t(ANumeros.size()));
    for (const uint32_t numero : ANumeros) {
        const void* donnees = AXi->DonneesDeNumero(numero);
        if (donnees && (!AFiltre || AFiltre(ADonneesFiltre, numero, donnees)))
            elements.push_back({numero, donnees});
    }
    TMergeSort<TElement>::SortRange(elements, 0, int32_t(elements.size()), [&](const TElement& A, const TElement& B) {
        if (const int32_t c = AComparer(ADonnees, A.Donnees, B.Donnees))
            return c;
        return A.Numero < B.Numero ? -1 : A.Numero > B.Numero ? 1 : 0;
    });
    TCardinalDynArray resultat; // ANumeros may be AResultat
    resultat.reserve(qsizetype(elements.size()));
    for (const TElement& e : elements)
        if (!ASansDoublons || resultat.isEmpty() || resultat.last() != e.Numero)
            resultat.append(e.Numero);
    AResultat = std::move(resultat);
}

// Walks

void TypeParcoursIndexXi::InitDebut(TIndexXi* AIndex) {
    FIndex = AIndex;
    FXi = AIndex->Xi();
    FRang = 1;
    FNumero = AIndex->NumeroDeRang(1);
    FEtat = 0;
}

bool TypeParcoursIndexXi::InitSurCle(TIndexComparaison_* AIndex, const void* AKey, int32_t ALevel) {
    FIndex = AIndex;
    FXi = AIndex->Xi();
    bool trouve = false;
    FRang = AIndex->Chercher(AKey, ALevel, trouve);
    FNumero = AIndex->NumeroDeRang(FRang);
    FEtat = 0;
    return trouve;
}

bool TypeParcoursIndexXi::MoveNext() {
    switch (FEtat) {
    case 0:
        if (FNumero != 0 && FXi->Existe(FNumero)) {
            FEtat = 1;
            return true;
        }
        break;
    case 1:
        FIndex->Suivant(FRang, FNumero);
        if (FNumero != 0)
            return true;
        break;
    default:
        return false;
    }
    FEtat = 2;
    FNumero = 0;
    return false;
}

bool TypeParcoursIndexXi::SuivantAvecDonnees(void* AData) {
    if (!MoveNext())
        return false;
    FXi->Lire(FNumero, AData);
    return true;
}

} // namespace zv
