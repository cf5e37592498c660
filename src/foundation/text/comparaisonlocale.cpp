#include "foundation/text/comparaisonlocale.h"

#include <QtCore/QVarLengthArray>

#include <unicode/ucol.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>

namespace zv {

namespace {

// Collators are created once per set of options and kept until the locale changes. ucol_strcoll
// takes the collator as const and does not modify it: ICU allows any number of threads to compare
// through one collator at once, as long as nobody changes its attributes, and nothing does once it
// is built. The mutex only guards the cache and the locale; a caller takes its own reference to the
// collator, so a locale change while another thread compares frees the old collator after it.
using TCollateur = std::shared_ptr<UCollator>;

struct TCacheCollateurs {
    std::mutex FVerrou;
    QString FLocale = QStringLiteral("fr_FR");
    std::map<uint32_t, TCollateur> FCollateurs;
};

TCacheCollateurs& Cache() {
    static TCacheCollateurs cache;
    return cache;
}

constexpr uint32_t ToutesOptions = ocIgnorerCasse | ocIgnorerAccents | ocTriChaines;

// None when ICU cannot give a collator (missing data).
TCollateur CreerCollateur(const QString& ALocale, uint32_t AOptions) {
    UErrorCode erreur = U_ZERO_ERROR;
    UCollator* collateur = ucol_open(ALocale.toLatin1().constData(), &erreur);
    if (U_FAILURE(erreur)) {
        ucol_close(collateur);
        return {};
    }
    TCollateur resultat(collateur, &ucol_close);

    // Case lives on the tertiary level, accents on the secondary one. Ignoring accents but not case
    // keeps only the primary level and adds the separate case level.
    const bool casse = AOptions & ocIgnorerCasse;
    const bool accents = AOptions & ocIgnorerAccents;
    UColAttributeValue force = UCOL_TERTIARY;
    if (accents)
        force = UCOL_PRIMARY;
    else if (casse)
        force = UCOL_SECONDARY;
    ucol_setAttribute(collateur, UCOL_STRENGTH, force, &erreur);
    ucol_setAttribute(collateur, UCOL_CASE_LEVEL, accents && !casse ? UCOL_ON : UCOL_OFF, &erreur);
    // Without ocTriChaines punctuation and symbols are ignored, as in a word sort.
    ucol_setAttribute(collateur, UCOL_ALTERNATE_HANDLING, AOptions & ocTriChaines ? UCOL_NON_IGNORABLE : UCOL_SHIFTED,
                      &erreur);
    // French weighs the last accent of a word first (cote < côte < coté < côté).
    if (ALocale.startsWith(QLatin1String("fr")))
        ucol_setAttribute(collateur, UCOL_FRENCH_COLLATION, UCOL_ON, &erreur);
    if (U_FAILURE(erreur))
        return {};
    return resultat;
}

// Bumped by each change of locale, so that the threads' own copies are taken again.
std::atomic<uint64_t> GenerationLocale{1};

TCollateur CollateurPartage(uint32_t AOptions) {
    TCacheCollateurs& cache = Cache();
    std::lock_guard verrou(cache.FVerrou);
    auto it = cache.FCollateurs.find(AOptions);
    if (it == cache.FCollateurs.end())
        it = cache.FCollateurs.emplace(AOptions, CreerCollateur(cache.FLocale, AOptions)).first;
    return it->second;
}

// Each thread keeps its own references, so that a comparison takes no lock: indexes compare
// texts millions of times.
const TCollateur& Collateur(uint32_t AOptions) {
    struct TCollateursThread {
        uint64_t Generation = 0;
        std::array<TCollateur, ToutesOptions + 1> Collateurs;
    };
    thread_local TCollateursThread local;
    const uint64_t generation = GenerationLocale.load(std::memory_order_acquire);
    if (local.Generation != generation) {
        local.Collateurs = {};
        local.Generation = generation;
    }
    TCollateur& collateur = local.Collateurs[AOptions & ToutesOptions];
    if (!collateur)
        collateur = CollateurPartage(AOptions);
    return collateur;
}

int Signe(int AValeur) {
    return AValeur < 0 ? -1 : AValeur > 0 ? 1 : 0;
}

int Comparer(const QString& A, const QString& B, uint32_t AOptions) {
    const TCollateur& collateur = Collateur(AOptions);
    if (!collateur) // no collation data: code units, case folded when asked
        return Signe(A.compare(B, AOptions & ocIgnorerCasse ? Qt::CaseInsensitive : Qt::CaseSensitive));
    // The lengths are given: no terminating zero is needed.
    switch (ucol_strcoll(collateur.get(), reinterpret_cast<const UChar*>(A.constData()), int32_t(A.size()),
                         reinterpret_cast<const UChar*>(B.constData()), int32_t(B.size()))) {
    case UCOL_LESS:
        return -1;
    case UCOL_GREATER:
        return 1;
    default:
        return 0;
    }
}

// Appends the sort key of A, its final zero included, to ACle.
void AjouterCleTri(const UCollator* ACollateur, const QString& A, QVarLengthArray<char, 256>& ACle) {
    const auto* texte = reinterpret_cast<const UChar*>(A.utf16());
    const qsizetype debut = ACle.size();
    ACle.resize(debut + 64);
    int32_t longueur = ucol_getSortKey(ACollateur, texte, int32_t(A.size()), reinterpret_cast<uint8_t*>(ACle.data() + debut), 64);
    if (longueur > 64) {
        ACle.resize(debut + longueur);
        longueur = ucol_getSortKey(ACollateur, texte, int32_t(A.size()), reinterpret_cast<uint8_t*>(ACle.data() + debut),
                                   longueur);
    }
    ACle.resize(debut + longueur);
}

} // namespace

QByteArray CleTriLocale(const QString& A, uint32_t AOptions, int32_t AMaximum) {
    AOptions &= ToutesOptions;
    // Built on the stack: the key is allocated once, at its size.
    QVarLengthArray<char, 256> cle;
    const TCollateur& collateur = Collateur(AOptions);
    if (!collateur)
        return {};
    AjouterCleTri(collateur.get(), A, cle);
    if (!(AOptions & ocTriChaines) && (AMaximum < 0 || cle.size() < AMaximum)) {
        const TCollateur& ponctuation = Collateur(AOptions | ocTriChaines);
        if (!ponctuation)
            return {};
        AjouterCleTri(ponctuation.get(), A, cle);
    }
    return QByteArray(cle.constData(), AMaximum >= 0 ? std::min(cle.size(), qsizetype(AMaximum)) : cle.size());
}

int ComparerChainesLocale(const QString& A, const QString& B, uint32_t AOptions) {
    // The same code units are equal in every collation: a search that reaches its key asks no
    // collator (twice, with the punctuation pass).
    if (A.size() == B.size() && (A.constData() == B.constData() || QStringView(A) == QStringView(B)))
        return 0;
    AOptions &= ToutesOptions;
    const int resultat = Comparer(A, B, AOptions);
    // Texts that differ only by their punctuation are not equal: like the word sort, which keeps
    // "coop" and "co-op" together but apart, punctuation decides last.
    if (resultat == 0 && !(AOptions & ocTriChaines))
        return Comparer(A, B, AOptions | ocTriChaines);
    return resultat;
}

QString LocaleComparaison() {
    TCacheCollateurs& cache = Cache();
    std::lock_guard verrou(cache.FVerrou);
    return cache.FLocale;
}

void SetLocaleComparaison(const QString& ALocale) {
    TCacheCollateurs& cache = Cache();
    std::lock_guard verrou(cache.FVerrou);
    if (cache.FLocale == ALocale)
        return;
    cache.FLocale = ALocale;
    cache.FCollateurs.clear();
    GenerationLocale.fetch_add(1, std::memory_order_release);
}

} // namespace zv
