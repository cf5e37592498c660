#include "storage/locks/blocscomplets.h"

#include <algorithm>
#include <cstring>

namespace zv {

namespace blocscomplets {

// Reads little-endian numbers and length-prefixed strings; stops, without raising, at the end.
class TLecteurBlocs {
public:
    explicit TLecteurBlocs(QByteArrayView AContenu) : FContenu(AContenu) {}

    int64_t Position() const noexcept { return FPosition; }
    int64_t Reste() const noexcept { return FContenu.size() - FPosition; }
    bool Sauter(int64_t ANombre) {
        if (ANombre < 0 || ANombre > Reste())
            return false;
        FPosition += ANombre;
        return true;
    }
    bool LireEntier(int32_t& AValeur) {
        if (Reste() < 4)
            return false;
        const auto* p = reinterpret_cast<const uint8_t*>(FContenu.data() + FPosition);
        AValeur = int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
        FPosition += 4;
        return true;
    }
    // A string of at most 64 bytes (tags and names).
    bool LireChaine(QByteArrayView& AChaine) {
        int32_t n;
        if (!LireEntier(n) || n < 0 || n > 64 || n > Reste())
            return false;
        AChaine = FContenu.sliced(FPosition, n);
        FPosition += n;
        return true;
    }
    bool SauterChaine() {
        int32_t n;
        return LireEntier(n) && Sauter(n);
    }
    QByteArrayView Suite() const { return FContenu.sliced(FPosition); }

private:
    QByteArrayView FContenu;
    int64_t FPosition = 0;
};

// Skips the header and the parameter block of the current layout; false for anything else.
bool SauterEnteteEtParametres(TLecteurBlocs& ALecteur) {
    int32_t entete;
    if (!ALecteur.LireEntier(entete))
        return false;
    const uint32_t e = uint32_t(entete);
    if ((e & 0xFFFF) != 0x0848 || (e >> 16 & 0xFF) != 1)
        return false;
    const uint32_t sousVersion = e >> 24;
    int32_t v;
    if (sousVersion == 4) {
        if (!ALecteur.Sauter(12))
            return false;
    } else if (sousVersion == 3) {
        if (!ALecteur.Sauter(4))
            return false;
    } else {
        return false;
    }
    if (!ALecteur.LireEntier(v) || v < 0 || v > 16 || !ALecteur.Sauter(int64_t(v) * 4) || !ALecteur.Sauter(48))
        return false;
    QByteArrayView tag;
    int32_t longueur;
    return ALecteur.LireChaine(tag) && tag == QByteArrayView("PARAM") && ALecteur.LireEntier(longueur) &&
           ALecteur.Sauter(longueur);
}

// Whether ASuite holds command blocks the last of which may be torn: true at its end, false at
// anything else.
bool QueDesCommandes(TLecteurBlocs& ALecteur) {
    static constexpr char TagCommande[] = {3, 0, 0, 0, 'C', 'M', 'D'};
    while (ALecteur.Reste() > 0) {
        const QByteArrayView suite = ALecteur.Suite();
        if (suite.size() < 7)
            return std::memcmp(suite.data(), TagCommande, size_t(suite.size())) == 0;
        if (std::memcmp(suite.data(), TagCommande, 7) != 0)
            return false;
        ALecteur.Sauter(7);
        int32_t longueur = 0;
        if (!ALecteur.LireEntier(longueur) || !ALecteur.Sauter(longueur))
            return longueur >= 0;
    }
    return true;
}

// An append that did not finish: its first bytes, written last, still zero, then the rest of its
// first command block and whole or torn command blocks up to the end.
bool AjoutInacheve(QByteArrayView ASuite) {
    const qsizetype tete = std::min<qsizetype>(7, ASuite.size());
    for (qsizetype i = 0; i < tete; ++i)
        if (ASuite[i] != 0)
            return false;
    TLecteurBlocs lecteur(ASuite.sliced(tete));
    int32_t longueur = 0;
    if (!lecteur.LireEntier(longueur) || !lecteur.Sauter(longueur))
        return longueur >= 0;
    return QueDesCommandes(lecteur);
}

} // namespace blocscomplets

int64_t LongueurSansCommandeTronquee(QByteArrayView AContenu) {
    using namespace blocscomplets;
    TLecteurBlocs lecteur(AContenu);
    if (!SauterEnteteEtParametres(lecteur))
        return AContenu.size();
    static constexpr char TagCommande[] = {3, 0, 0, 0, 'C', 'M', 'D'};
    bool commandes = false;
    while (lecteur.Reste() > 0) {
        const int64_t debut = lecteur.Position();
        const QByteArrayView suite = lecteur.Suite();
        if (AjoutInacheve(suite))
            return debut;
        if (suite.size() >= 7 && std::memcmp(suite.data(), TagCommande, 7) == 0) {
            int32_t longueur = 0;
            lecteur.Sauter(7);
            if (!lecteur.LireEntier(longueur) || !lecteur.Sauter(longueur))
                return longueur < 0 ? AContenu.size() : debut;
            commandes = true;
            continue;
        }
        if (suite.size() < 7 && std::memcmp(suite.data(), TagCommande, size_t(suite.size())) == 0)
            return debut;
        if (commandes)
            return AContenu.size();
        QByteArrayView tag;
        int32_t longueur;
        if (!lecteur.LireChaine(tag) || tag != QByteArrayView("DATA") || !lecteur.SauterChaine() ||
            !lecteur.SauterChaine() || !lecteur.LireEntier(longueur) || !lecteur.Sauter(longueur))
            return AContenu.size();
    }
    return AContenu.size();
}

} // namespace zv
