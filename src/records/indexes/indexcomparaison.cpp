#include "records/indexes/indexcomparaison.h"

#include "records/tables/customxi.h"
#include "records/tables/optionslibrairies.h"

#include "foundation/text/format.h"
#include "foundation/containers/liste.h"
#include "foundation/memory/mergesort.h"
#include "records/transactions/collectiontransactionnelle.h"

#include <algorithm>
#include <vector>

namespace zv {

namespace {

constexpr uint8_t cEmplacementRienAFaire = 0;
constexpr uint8_t cEmplacementNonIndexe = 2;
constexpr uint8_t cEmplacementTrie = 3;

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
      FObjetDeclaration(std::move(AObjetDeclaration)) {
    CalculerModeUniforme();
}

int32_t TIndexComparaison_::ComparerParChamps(void* ADonnees, const void* ARecord, const void* AKey, int32_t ALevel) {
    return static_cast<const TComparateurChamps*>(ADonnees)->ComparerArticles(ARecord, AKey, ALevel);
}

void TIndexComparaison_::DefinirComparateur(std::unique_ptr<TComparateurChamps> AComparateur) {
    FChamps = AComparateur->GetChamps();
    FPrefixe = TPrefixeCle::Creer(*AComparateur);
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

// A load in progress

struct TIndexComparaison_::TChargement {
    // An indexed record: its key prefix and its position in the list loaded.
    struct TCandidat {
        uint32_t Cle[2]; // high word first: 12 bytes a candidate, not 16
        int32_t Position;
        uint64_t CleEntiere() const noexcept { return (uint64_t(Cle[0]) << 32) | Cle[1]; }
    };
    QList<const void*> FDonnees;
    std::vector<TCandidat> FTries;      // the indexed candidates in entry order
    std::vector<int32_t> FGroupes;      // by position: the group of equal keys, -1 alone or not indexed;
                                        // empty when no two keys are equal
    std::vector<bool> FGroupesPris;     // by group: a member was added
    std::vector<uint32_t> FNumeros;     // by position: the number given, 0 until added
    int32_t FSuivant = 0;               // the first position not asked yet
    int32_t FCourant = -1;              // the position being added

    // The table adds the records in order; those another hook refused first are never asked.
    bool Trouver(const void* AData) {
        FCourant = -1;
        for (int32_t k = FSuivant; k < FDonnees.size(); ++k) {
            if (FDonnees.at(k) == AData) {
                FCourant = k;
                FSuivant = k + 1;
                return true;
            }
        }
        return false;
    }
    bool Accepter(TypeModeIndexation AMode) const {
        const int32_t groupe = FGroupes.empty() ? -1 : FGroupes[size_t(FCourant)];
        return AMode != TypeModeIndexation::modeUnique || groupe < 0 || !FGroupesPris[size_t(groupe)];
    }
    void Ajoute(uint32_t ANumero) {
        if (FCourant < 0)
            return;
        FNumeros[size_t(FCourant)] = ANumero;
        if (const int32_t groupe = FGroupes.empty() ? -1 : FGroupes[size_t(FCourant)]; groupe >= 0)
            FGroupesPris[size_t(groupe)] = true;
        FCourant = -1;
    }
};

TIndexComparaison_::~TIndexComparaison_() = default;

// Searching

const void* TIndexComparaison_::DonneesDe(uint32_t ANumero) const {
    return FXi->DonneesArticle(FXi->ArticleDeNumero(ANumero, cAbsentException));
}

void TIndexComparaison_::ErreurModeBatch() {
    throw EModeBatchInterdit(QStringLiteral("Opération interdite en mode batch suppression"));
}

int32_t TIndexComparaison_::ComparerEntrees(const TEntree& A, const TEntree& B) const {
    if (const int32_t c = FComparer(FDonneesComparaison, A.Donnees, B.Donnees, 0))
        return c;
    if (A.Mode != B.Mode)
        return A.Mode < B.Mode ? -1 : 1;
    return A.Numero < B.Numero ? -1 : A.Numero > B.Numero ? 1 : 0;
}

TIndexComparaison_::TSonde TIndexComparaison_::Sonde(const void* AKey, int32_t ALevel) const {
    if (!FPrefixe)
        return {AKey, ALevel, 0, 0, false};
    const uint64_t masque = FPrefixe->Masque(ALevel);
    return {AKey, ALevel, masque, FPrefixe->Calculer(AKey, ALevel) & masque, FPrefixe->Complet(ALevel)};
}

int32_t TIndexComparaison_::ComparerEntreeCle(const TEntreeArbre& AEntree, const TSonde& ASonde) const {
    const uint64_t cle = CleDe(AEntree) & ASonde.Masque;
    if (cle != ASonde.Cle)
        return cle < ASonde.Cle ? -1 : 1;
    if (ASonde.Complet)
        return 0;
    return FComparer(FDonneesComparaison, DonneesDe(AEntree.Numero), ASonde.Key, ASonde.Level);
}

int32_t TIndexComparaison_::Rechercher(const void* AKey, int32_t ALevel, TypeModeIndexation AMode, uint32_t ANumero,
                                       bool& ATrouve) const {
    const TSonde sonde = Sonde(AKey, ALevel);
    const int32_t position = FArbre.Arbre().PremierEnLigne([&](const TEntreeArbre& e) {
        const int32_t c = ComparerEntreeCle(e, sonde);
        if (c != 0)
            return c < 0;
        const TypeModeIndexation mode = ModeEntree(e);
        return mode < AMode || (mode == AMode && e.Numero < ANumero);
    });
    // The entries with the key surround the position.
    ATrouve = (position < FArbre.Count() && ComparerEntreeCle(FArbre[position], sonde) == 0) ||
              (position > 0 && ComparerEntreeCle(FArbre[position - 1], sonde) == 0);
    return position;
}

void TIndexComparaison_::CalculerModeUniforme() {
    FModeUniforme = true;
    if (FDeclaration == &TAuxDeclIndex::DeclIndexUnique) {
        FModeEntrees = TypeModeIndexation::modeUnique;
    } else if (FDeclaration == &TAuxDeclIndex::DeclIndexNonUnique) {
        FModeEntrees = TypeModeIndexation::modeNonUnique;
    } else if (FDeclaration == &TFiltreChampBool::Filtrer) {
        const auto* filtre = static_cast<const TFiltreChampBool*>(FDonneesDeclaration);
        const TypeModeIndexation siFaux = filtre->FVals[0];
        const TypeModeIndexation siVrai = filtre->FVals[1];
        FModeEntrees = EstIndexe(siFaux) ? siFaux : siVrai;
        FModeUniforme = !EstIndexe(siFaux) || !EstIndexe(siVrai) || siFaux == siVrai;
    } else {
        FModeUniforme = false;
    }
}

int32_t TIndexComparaison_::PositionTriee(uint32_t ANumero, const void* AData, TypeModeIndexation AMode) const {
    bool trouve = false;
    const int32_t p = Rechercher(AData, 0, AMode, ANumero, trouve);
    if (p < FArbre.Count() && FArbre[p].Numero == ANumero)
        return p;
    return -1;
}

void TIndexComparaison_::Localiser(uint32_t ANumero, const void* AData, TypeModeIndexation AMode) {
    if (!EstIndexe(AMode)) {
        FEmplacementAncien = cEmplacementNonIndexe;
        return;
    }
    FPositionAncienne = PositionTriee(ANumero, AData, AMode);
    FEmplacementAncien = FPositionAncienne >= 0 ? cEmplacementTrie : cEmplacementNonIndexe;
}

int32_t TIndexComparaison_::Chercher(const void* AKey, int32_t ALevel, bool& ATrouve) {
    PreparerLecture();
    return Rechercher(AKey, ALevel, TypeModeIndexation::modeNonIndexe, 0, ATrouve) + 1;
}

uint32_t TIndexComparaison_::ChercherNumero(const void* AKey, int32_t ALevel) {
    PreparerLecture();
    const TSonde sonde = Sonde(AKey, ALevel);
    const int32_t position = FArbre.Arbre().PremierEnLigne([&](const TEntreeArbre& e) { return ComparerEntreeCle(e, sonde) < 0; });
    if (position >= FArbre.Count())
        return 0;
    // The first entry not below the key has it or none has; a complete prefix answers alone.
    const TEntreeArbre& entree = FArbre[position];
    return ComparerEntreeCle(entree, sonde) == 0 ? entree.Numero : 0;
}

void TIndexComparaison_::ChercherTousNumeros(const void* AKey, int32_t ALevel, TCardinalDynArray& ANumeros) {
    ANumeros.clear();
    bool trouve = false;
    const int32_t debut = Chercher(AKey, ALevel, trouve) - 1;
    if (!trouve)
        return;
    FArbre.Arbre().Parcourir(debut, [&](const TEntreeArbre& e) {
        if (FComparer(FDonneesComparaison, DonneesDe(e.Numero), AKey, ALevel) != 0)
            return false;
        ANumeros.append(e.Numero);
        return true;
    });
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
    PreparerLecture();
    return ARang >= 1 && ARang <= FArbre.Count() ? FArbre[ARang - 1].Numero : 0;
}

int32_t TIndexComparaison_::RangDeNumero(uint32_t ANumero) {
    PreparerLecture();
    const void* donnees = FXi->DonneesDeNumero(ANumero);
    if (!donnees)
        return 0;
    const TypeModeIndexation mode = ModeDe(donnees);
    if (!EstIndexe(mode))
        return 0;
    return PositionTriee(ANumero, donnees, mode) + 1;
}

void TIndexComparaison_::ListeNumeros(TCardinalDynArray& ANumeros) {
    PreparerLecture();
    ANumeros.clear();
    ANumeros.reserve(FArbre.Count());
    FArbre.Arbre().Parcourir(0, [&ANumeros](const TEntreeArbre& e) {
        ANumeros.append(e.Numero);
        return true;
    });
}

int32_t TIndexComparaison_::NbArticles() {
    if (FChargement)
        TerminerChargement();
    return FArbre.Count();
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
    PreparerLecture();
    const int32_t ancien = ARang;
    ++ARang;
    const int32_t nombre = FArbre.Count();
    if (ancien >= 1 && ancien <= nombre && FArbre[ancien - 1].Numero == ANumero) {
        ANumero = ARang <= nombre ? FArbre[ARang - 1].Numero : 0;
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

void TIndexComparaison_::Verifier() {
    const int32_t nombre = FArbre.Count();
    uint32_t np = 0;
    const void* p = nullptr;
    for (int32_t i = 0; i < nombre; ++i) {
        const TEntreeArbre& entree = FArbre[i];
        const uint32_t nq = entree.Numero;
        const void* q = DonneesDe(nq);
        if (CleDe(entree) != PrefixeDe(q))
            throw Exception(QStringLiteral("Erreur de tri (préfixe de clé) !"));
        if (i > 0) {
            const int32_t c = FComparer(FDonneesComparaison, p, q, 0);
            if (c > 0 || CleDe(FArbre[i - 1]) > CleDe(entree))
                throw Exception(QStringLiteral("Erreur de tri !"));
            if (c == 0) {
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
        np = nq;
        p = q;
    }
}

void TIndexComparaison_::RetirerEntreeTriee(int32_t APosition) {
    const uint32_t numero = FArbre[APosition].Numero;
    const uint32_t successeur = APosition + 1 < FArbre.Count() ? FArbre[APosition + 1].Numero : 0;
    FRetraits[size_t(FProchainRetrait)] = {numero, successeur};
    FProchainRetrait = (FProchainRetrait + 1) % int32_t(FRetraits.size());
    FArbre.Supprimer(APosition);
}

void TIndexComparaison_::ApresChangement() {
    if (OptionsLibrairies().xi.verifindexes)
        Verifier();
}

// Hook

bool TIndexComparaison_::AvantAjout(uint32_t ANumero, const void* AData) {
    if (FModeBatch)
        ErreurModeBatch();
    FModeEnCours = ModeDe(AData);
    if (FChargement) {
        if (FChargement->Trouver(AData))
            return FChargement->Accepter(FModeEnCours);
        // Not one of the records loaded: the load ends with those added so far.
        TerminerChargement();
    }
    if (!EstIndexe(FModeEnCours))
        return true;
    return PreparerInsertion(AData, ANumero);
}

void TIndexComparaison_::ApresAjout(uint32_t ANumero) {
    if (FChargement) {
        FChargement->Ajoute(ANumero);
        return;
    }
    if (!EstIndexe(FModeEnCours))
        return;
    FArbre.Inserer(FPositionInsertion, EntreeDe(FCleInsertion, ANumero));
    ApresChangement();
}

bool TIndexComparaison_::PreparerInsertion(const void* AData, uint32_t ANumero) {
    bool trouve = false;
    FCleInsertion = PrefixeDe(AData);
    FPositionInsertion = Rechercher(AData, 0, FModeEnCours, ANumero, trouve);
    return FModeEnCours != TypeModeIndexation::modeUnique || !trouve;
}

bool TIndexComparaison_::AvantModification(uint32_t ANumero, const void* AAncien, const void* ANouveau) {
    PreparerLecture();
    FModeEnCours = ModeDe(ANouveau);
    const TypeModeIndexation ancien = ModeDe(AAncien);
    if (ancien == FModeEnCours &&
        (!EstIndexe(ancien) || FComparer(FDonneesComparaison, AAncien, ANouveau, 0) == 0)) {
        FEmplacementAncien = cEmplacementRienAFaire;
        return true;
    }
    Localiser(ANumero, AAncien, ancien);
    if (!EstIndexe(FModeEnCours))
        return true;
    // Found while the record still holds its former data, which its entry was sorted by.
    return PreparerInsertion(ANouveau, ANumero);
}

void TIndexComparaison_::ApresModification(uint32_t ANumero) {
    switch (FEmplacementAncien) {
    case cEmplacementRienAFaire:
        return;
    case cEmplacementTrie:
        if (EstIndexe(FModeEnCours)) {
            const int32_t cible = FPositionAncienne < FPositionInsertion ? FPositionInsertion - 1 : FPositionInsertion;
            FArbre.Deplacer(FPositionAncienne, cible);
            FArbre.Remplacer(cible, EntreeDe(FCleInsertion, ANumero));
        } else {
            RetirerEntreeTriee(FPositionAncienne);
        }
        break;
    default:
        if (EstIndexe(FModeEnCours))
            FArbre.Inserer(FPositionInsertion, EntreeDe(FCleInsertion, ANumero));
        break;
    }
    FEmplacementAncien = cEmplacementRienAFaire;
    ApresChangement();
}

bool TIndexComparaison_::AvantSuppression(uint32_t ANumero, const void* AData) {
    if (FModeBatch)
        return true;
    PreparerLecture();
    Localiser(ANumero, AData, ModeDe(AData));
    return true;
}

void TIndexComparaison_::ApresSuppression(uint32_t) {
    if (FModeBatch)
        return;
    if (FEmplacementAncien == cEmplacementTrie)
        RetirerEntreeTriee(FPositionAncienne);
    FEmplacementAncien = cEmplacementRienAFaire;
}

void TIndexComparaison_::Vider() {
    FChargement.reset();
    FArbre.Vider();
    FRetraits.fill({});
}

std::unique_ptr<TObject> TIndexComparaison_::DebuterTransaction() {
    FArbre.InitTrans();
    return nullptr;
}

void TIndexComparaison_::AnnulerTransaction(TObject*) {
    if (FChargement)
        TerminerChargement();
    FArbre.Rollback();
    FRetraits.fill({});
    FEmplacementAncien = cEmplacementRienAFaire;
}

void TIndexComparaison_::ValiderTransaction(TObject*) {
    if (FChargement)
        TerminerChargement();
    FArbre.Commit();
}

void TIndexComparaison_::DeclarerModeBatch(const TCardinalDynArray& ANumeros) {
    if (FModeBatch)
        ErreurModeBatch();
    PreparerLecture();
    // The tree is rebuilt anyway: one pass over the entries, with no search nor record read.
    uint32_t plusGrand = 0;
    for (const uint32_t numero : ANumeros)
        plusGrand = std::max(plusGrand, numero);
    std::vector<bool> retires(size_t(plusGrand) + 1);
    for (const uint32_t numero : ANumeros)
        retires[numero] = true;
    std::vector<TEntreeArbre> restantes;
    restantes.reserve(size_t(FArbre.Count()));
    FArbre.Arbre().Parcourir(0, [&](const TEntreeArbre& e) {
        if (e.Numero > plusGrand || !retires[e.Numero])
            restantes.push_back(e);
        return true;
    });
    FEmplacementAncien = cEmplacementRienAFaire;
    // The transaction keeps the former tree.
    FArbre.Reconstruire(restantes);
    FModeBatch = true;
}

void TIndexComparaison_::SortirModeBatch() {
    FModeBatch = false;
}

// Loading

namespace {

// Stable sort of AValeurs by their 64-bit keys, least significant byte first; bytes that every key
// shares cost nothing.
template <class T, class Cle>
void TrierParCles(std::vector<T>& AValeurs, const Cle& ACle) {
    const size_t nombre = AValeurs.size();
    if (nombre < 2)
        return;
    std::vector<std::array<uint32_t, 256>> comptes(8);
    for (auto& c : comptes)
        c.fill(0);
    for (const T& v : AValeurs) {
        const uint64_t cle = ACle(v);
        for (size_t octet = 0; octet < 8; ++octet)
            ++comptes[octet][(cle >> (8 * octet)) & 0xFF];
    }
    std::vector<T> tampon(nombre);
    for (size_t octet = 0; octet < 8; ++octet) {
        std::array<uint32_t, 256>& compte = comptes[octet];
        if (std::find(compte.cbegin(), compte.cend(), uint32_t(nombre)) != compte.cend())
            continue;
        uint32_t debut = 0;
        for (uint32_t& c : compte) {
            const uint32_t n = c;
            c = debut;
            debut += n;
        }
        for (const T& v : AValeurs)
            tampon[compte[(ACle(v) >> (8 * octet)) & 0xFF]++] = v;
        AValeurs.swap(tampon);
    }
}

} // namespace

bool TIndexComparaison_::DebuterChargement(const QList<const void*>& ADonnees) {
    if (FChargement || FModeBatch || FArbre.Count() > 0)
        return false;
    auto chargement = std::make_unique<TChargement>();
    chargement->FDonnees = ADonnees;
    const auto nombre = size_t(ADonnees.size());
    chargement->FNumeros.assign(nombre, 0);
    std::vector<TChargement::TCandidat>& tries = chargement->FTries;
    tries.reserve(nombre);
    const bool tousIndexes = FModeUniforme && FDeclaration != &TFiltreChampBool::Filtrer;
    const auto modeDe = [&](const void* ADonnees) { return tousIndexes ? FModeEntrees : ModeDe(ADonnees); };
    // The prefixes first: in a file, the records of many indexes come in order already.
    bool enOrdre = true;
    for (size_t k = 0; k < nombre; ++k) {
        const void* donnees = ADonnees[qsizetype(k)];
        if (!EstIndexe(modeDe(donnees)))
            continue;
        const uint64_t cle = PrefixeDe(donnees);
        if (!tries.empty() && tries.back().CleEntiere() > cle)
            enOrdre = false;
        tries.push_back({{uint32_t(cle >> 32), uint32_t(cle)}, int32_t(k)});
    }
    if (!enOrdre)
        TrierParCles(tries, [](const TChargement::TCandidat& c) { return c.CleEntiere(); });

    // Only records with equal prefixes need more: the rest of their text sort keys, made for them
    // alone, then the comparison of the records; equal records keep the order of their positions.
    const bool parTexte = FPrefixe && FPrefixe->FinitParTexte();
    const bool complet = FPrefixe && (FPrefixe->Complet(0) || FPrefixe->TexteDernierChamp());
    const bool aTrier = parTexte || !complet || !FModeUniforme;
    struct TMembre {
        const void* Donnees;
        uint64_t Suite;
        QByteArray Texte;
        int32_t Position;
        TypeModeIndexation Mode;
    };
    std::vector<TMembre> membres;
    const auto comparer = [&](const TMembre& A, const TMembre& B) {
        if (A.Suite != B.Suite)
            return A.Suite < B.Suite ? -1 : 1;
        if (parTexte)
            if (const int32_t c = FPrefixe->ComparerTextes(A.Texte, B.Texte))
                return c;
        return complet ? 0 : FComparer(FDonneesComparaison, A.Donnees, B.Donnees, 0);
    };
    int32_t groupes = 0;
    const auto grouper = [&](int32_t APositionA, int32_t APositionB) {
        if (chargement->FGroupes.empty())
            chargement->FGroupes.assign(nombre, -1);
        int32_t& groupeA = chargement->FGroupes[size_t(APositionA)];
        if (groupeA < 0)
            groupeA = groupes++;
        chargement->FGroupes[size_t(APositionB)] = groupeA;
    };
    for (size_t debut = 0; debut < tries.size();) {
        size_t fin = debut + 1;
        while (fin < tries.size() && tries[fin].CleEntiere() == tries[debut].CleEntiere())
            ++fin;
        if (fin - debut > 1 && !aTrier) {
            // Equal prefixes are equal keys, in the order of their positions.
            for (size_t k = debut + 1; k < fin; ++k)
                grouper(tries[k - 1].Position, tries[k].Position);
        } else if (fin - debut > 1) {
            membres.clear();
            for (size_t k = debut; k < fin; ++k) {
                const int32_t position = tries[k].Position;
                const void* donnees = ADonnees[position];
                TMembre membre{donnees, 0, QByteArray(), position, modeDe(donnees)};
                if (parTexte) {
                    FPrefixe->Calculer(donnees, 0, &membre.Texte);
                    membre.Suite = FPrefixe->SuiteTexte(membre.Texte);
                }
                membres.push_back(std::move(membre));
            }
            std::stable_sort(membres.begin(), membres.end(), [&](const TMembre& A, const TMembre& B) {
                if (const int32_t c = comparer(A, B))
                    return c < 0;
                return A.Mode < B.Mode;
            });
            for (size_t k = debut; k < fin; ++k)
                tries[k].Position = membres[k - debut].Position;
            for (size_t k = 1; k < membres.size(); ++k)
                if (comparer(membres[k - 1], membres[k]) == 0)
                    grouper(membres[k - 1].Position, membres[k].Position);
        }
        debut = fin;
    }
    chargement->FGroupesPris.assign(size_t(groupes), false);
    FChargement = std::move(chargement);
    return true;
}

void TIndexComparaison_::TerminerChargement() {
    if (!FChargement)
        return;
    std::unique_ptr<TChargement> chargement = std::move(FChargement);
    std::vector<TEntreeArbre> entrees;
    entrees.reserve(chargement->FTries.size());
    for (const TChargement::TCandidat& c : chargement->FTries)
        if (const uint32_t numero = chargement->FNumeros[size_t(c.Position)])
            entrees.push_back(EntreeDe(c.CleEntiere(), numero));
    // Freed before the tree is built: the peak of a read holds one copy of the entries fewer.
    chargement.reset();
    FArbre.Reconstruire(entrees);
    ApresChangement();
}

void TIndexComparaison_::Doublons(TypeTableauDoublons& ADoublons) {
    PreparerLecture();
    ADoublons.clear();
    TCardinalDynArray groupe;
    const int32_t nombre = FArbre.Count();
    for (int32_t i = 1; i <= nombre; ++i) {
        const uint32_t np = FArbre[i - 1].Numero;
        const bool egaux =
            i < nombre && FComparer(FDonneesComparaison, DonneesDe(np), DonneesDe(FArbre[i].Numero), 0) == 0;
        if (egaux) {
            if (groupe.isEmpty())
                groupe.append(np);
            groupe.append(FArbre[i].Numero);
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
    PreparerLecture();
    FDeclaration = ADeclaration;
    FDonneesDeclaration = ADonnees;
    FObjetDeclaration = std::move(AObjet);
    CalculerModeUniforme();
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
