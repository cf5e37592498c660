#include "foundation/text/chaineressource.h"

#include "foundation/errors/exception.h"

#include <QtCore/QMutex>

#include <algorithm>
#include <atomic>

// The linker defines these for a section whose name is an identifier; weak, so that a program
// without any string links too (both are then null).
extern "C" {
[[gnu::weak]] extern ::zv::TChaineRessource* const __start_zv_chaines_ressources[];
[[gnu::weak]] extern ::zv::TChaineRessource* const __stop_zv_chaines_ressources[];
}

namespace zv {

namespace chaineressource {

std::atomic<TChargeurChaineRessource> GChargeur{nullptr};

struct TRecensement {
    QMutex FVerrou;
    bool FFait = false;
    std::vector<const TChaineRessource*> FChaines;
    QByteArray FDrc;
    bool FDrcRendu = false;
};

TRecensement& Recensement() {
    static TRecensement r;
    return r;
}

void AjouterLitteral(QByteArray& ADrc, const QString& ATexte) {
    for (const QChar c : ATexte) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\r': ADrc += "\\r"; break;
        case u'\n': ADrc += "\\n"; break;
        case u'\t': ADrc += "\\t"; break;
        case u'"': ADrc += "\\\""; break;
        case u'\\': ADrc += "\\\\"; break;
        default:
            if (u >= 0x20 && u < 0x7F)
                ADrc += char(u);
            else
                ADrc += "\\x" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
        }
    }
}

} // namespace chaineressource

QString TChaineRessource::Texte() const {
    if (const TChargeurChaineRessource chargeur = chaineressource::GChargeur.load(std::memory_order_acquire))
        return chargeur(*this);
    return TexteFrancais();
}

void DefinirChargeurChainesRessources(TChargeurChaineRessource AChargeur) {
    chaineressource::GChargeur.store(AChargeur, std::memory_order_release);
}

void RecenserChainesRessources() {
    auto& r = chaineressource::Recensement();
    QMutexLocker verrou(&r.FVerrou);
    if (r.FFait)
        return;
    std::vector<const TChaineRessource*> chaines;
    if (__start_zv_chaines_ressources && __stop_zv_chaines_ressources)
        chaines.assign(__start_zv_chaines_ressources, __stop_zv_chaines_ressources);
    std::sort(chaines.begin(), chaines.end(), [](const TChaineRessource* a, const TChaineRessource* b) {
        return std::u16string_view(a->FNom) < std::u16string_view(b->FNom);
    });
    for (size_t i = 1; i < chaines.size(); ++i)
        if (std::u16string_view(chaines[i - 1]->FNom) == std::u16string_view(chaines[i]->FNom))
            throw Exception(QStringLiteral("Chaîne de ressource dupliquée ") + chaines[i]->Nom());
    // String tables stop at 65535; far more texts than the program will ever have.
    if (chaines.size() > 65535)
        throw Exception(QStringLiteral("Trop de chaînes de ressource"));
    for (size_t i = 0; i < chaines.size(); ++i)
        const_cast<TChaineRessource*>(chaines[i])->FIdentifiant = uint32_t(65535 - i);
    r.FChaines = std::move(chaines);
    r.FFait = true;
}

const std::vector<const TChaineRessource*>& ChainesRessourcesRecensees() {
    return chaineressource::Recensement().FChaines;
}

const QByteArray& DrcDuProgramme() {
    auto& r = chaineressource::Recensement();
    QMutexLocker verrou(&r.FVerrou);
    if (!r.FDrcRendu && r.FFait) {
        QByteArray drc;
        for (const TChaineRessource* c : r.FChaines)
            drc += "#define " + c->Nom().toLatin1() + ' ' +
                   QByteArray::number(c->FIdentifiant).rightJustified(5, '0') + "\r\n";
        if (!r.FChaines.empty()) {
            drc += "STRINGTABLE\r\nBEGIN\r\n";
            for (const TChaineRessource* c : r.FChaines) {
                drc += '\t' + c->Nom().toLatin1() + ",\tL\"";
                chaineressource::AjouterLitteral(drc, c->TexteFrancais());
                drc += "\"\r\n";
            }
            drc += "END\r\n";
        }
        r.FDrc = std::move(drc);
        r.FDrcRendu = true;
    }
    return r.FDrc;
}

} // namespace zv
