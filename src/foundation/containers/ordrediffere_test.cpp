#include "foundation/containers/ordrediffere.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace zv {
namespace ordrediffere_test {
namespace {

// Slots holding an integer key, or none; the order is (key, slot).
class TBanc {
public:
    const QList<int32_t>& Lire() {
        return FOrdre.Ordre(
            int32_t(FCles.size()), [this](int32_t APlace) { return FCles[size_t(APlace)] >= 0; },
            [this](int32_t A, int32_t B) {
                return FCles[size_t(A)] != FCles[size_t(B)] ? FCles[size_t(A)] < FCles[size_t(B)] : A < B;
            });
    }
    QList<int32_t> Attendu() const {
        QList<int32_t> places;
        for (int32_t place = 0; place < int32_t(FCles.size()); ++place)
            if (FCles[size_t(place)] >= 0)
                places.append(place);
        std::sort(places.begin(), places.end(), [this](int32_t A, int32_t B) {
            return FCles[size_t(A)] != FCles[size_t(B)] ? FCles[size_t(A)] < FCles[size_t(B)] : A < B;
        });
        return places;
    }
    // A new slot, a slot emptied or a key changed, at random.
    void Changer(std::mt19937& AAlea) {
        const auto choix = AAlea() % 10;
        if (choix < 4 || FCles.empty()) {
            FCles.push_back(int32_t(AAlea() % 1000));
            FOrdre.Marquer(int32_t(FCles.size()) - 1);
            return;
        }
        const auto place = int32_t(AAlea() % FCles.size());
        FCles[size_t(place)] = choix < 6 ? -1 : int32_t(AAlea() % 1000);
        FOrdre.Marquer(place);
    }

    TOrdreDiffere FOrdre;
    std::vector<int32_t> FCles; // -1: no entry
};

// Reads after one change, a few, and many, on a few slots and on thousands: the order is always
// the one a full sort gives, and a copy taken before keeps what it held.
TEST(OrdreDiffere, LecturesEntreLesChangements) {
    for (const int32_t taille : {10, 3000}) {
        SCOPED_TRACE(taille);
        std::mt19937 alea{uint32_t(taille)};
        TBanc banc;
        while (int32_t(banc.FCles.size()) < taille)
            banc.Changer(alea);
        ASSERT_EQ(banc.Lire(), banc.Attendu());
        for (int tour = 0; tour < 300; ++tour) {
            const QList<int32_t> avant = banc.Lire(); // shares the order's storage
            const std::vector<int32_t> contenu(avant.cbegin(), avant.cend());
            const int changements = tour % 3 == 0 ? 1 : tour % 3 == 1 ? int(1 + alea() % 12) : int(1 + alea() % 400);
            for (int i = 0; i < changements; ++i)
                banc.Changer(alea);
            ASSERT_EQ(banc.Lire(), banc.Attendu()) << tour;
            EXPECT_EQ(std::vector<int32_t>(avant.cbegin(), avant.cend()), contenu);
        }
    }
}

// Entries the order finds equal: those already placed stay before the new ones, however many
// come at once.
TEST(OrdreDiffere, EgauxDejaPlacesDevant) {
    for (const int32_t ajouts : {1, 3, 600}) {
        SCOPED_TRACE(ajouts);
        TOrdreDiffere ordre;
        std::vector<int32_t> cles;
        for (int32_t i = 0; i < 1000; ++i) {
            cles.push_back(i % 10);
            ordre.Marquer(i);
        }
        const auto lire = [&] {
            return ordre.Ordre(
                int32_t(cles.size()), [](int32_t) { return true; },
                [&](int32_t A, int32_t B) { return cles[size_t(A)] < cles[size_t(B)]; });
        };
        const QList<int32_t> premiers = lire();
        for (int32_t i = 0; i < ajouts; ++i) {
            cles.push_back(5);
            ordre.Marquer(int32_t(cles.size()) - 1);
        }
        const QList<int32_t> tous = lire();
        ASSERT_EQ(tous.size(), 1000 + ajouts);
        // Key 5 starts after the 500 entries of keys 0 to 4: the first 100 of them are the
        // earlier ones, in their earlier order.
        for (qsizetype i = 0; i < 100; ++i)
            EXPECT_EQ(tous.at(500 + i), premiers.at(500 + i)) << i;
        for (qsizetype i = 0; i < ajouts; ++i)
            EXPECT_GE(tous.at(600 + i), 1000) << i;
        EXPECT_EQ(tous.at(600 + ajouts), premiers.at(600));
    }
}

// The sort by text gives the order of a comparison by code units whatever the texts share: a long
// common start, texts that end inside it or just after it, null units, units above the surrogates.
TEST(OrdreDiffere, TriParTexte) {
    const QString commun = QStringLiteral("ressource-");
    QList<QString> bases = {QString(), commun, commun.left(4), commun + QChar(u'\0'), commun + QStringLiteral("\u00e9"),
                            commun + QChar(char16_t(0xD83D)) + QChar(char16_t(0xDE00)), commun + QChar(char16_t(0xFF21)),
                            commun + QStringLiteral("1"), commun + QStringLiteral("10"), commun + QStringLiteral("1") + QChar(u'\0')};
    std::mt19937 alea{7};
    for (int i = 0; i < 300; ++i)
        bases.append(commun + QString::number(alea() % 5000) + (i % 3 == 0 ? QStringLiteral("b") : QString()));
    bases.removeDuplicates();
    for (const bool avecLeCourt : {true, false}) {
        SCOPED_TRACE(avecLeCourt);
        QList<QString> textes;
        for (const QString& texte : std::as_const(bases))
            if (avecLeCourt || texte.startsWith(commun))
                textes.append(texte);
        QList<int32_t> places;
        for (int32_t i = 0; i < int32_t(textes.size()); ++i)
            places.append(i);
        std::shuffle(places.begin(), places.end(), alea);
        const auto inferieur = [&](int32_t A, int32_t B) { return textes.at(A) < textes.at(B); };
        QList<int32_t> attendu = places;
        std::sort(attendu.begin(), attendu.end(), inferieur);
        TrierParTexte(places, [&](int32_t APlace) -> const QString& { return textes.at(APlace); }, inferieur);
        EXPECT_EQ(places, attendu);
    }
}

} // namespace
} // namespace ordrediffere_test
} // namespace zv
