#include "records/tables/dbgxi.h"

#include "records/tables/infochamp.h"

#include <QtCore/QtEndian>

#include <cstring>

namespace zv {

TBlocDebug TDbgXi::ChampsEnBloc(const TInfosChamps* AInfosChamps) {
    try {
        if (!AInfosChamps)
            return {};
        TDebugStream liste;
        AInfosChamps->AjouterNomsChamps(liste, TypeModeFiltreChamps::mfStd);
        return liste.Bloc();
    } catch (...) {
        return {};
    }
}

TBlocDebug TDbgXi::ArticlesEnBloc(TAccesDbgXi& AXi, int ANombre, int ARangDebut) {
    if (ANombre < 1)
        return {};
    try {
        const TInfosChamps* infos = AXi.InfosChamps();
        if (!infos)
            return {};
        TDebugStream liste;
        for (int i = 0; i < ANombre; ++i) {
            const uint32_t numero = AXi.NumeroDeRang(ARangDebut + i);
            liste.AjouterChaine(QString::number(numero));
            if (const void* donnees = numero ? AXi.DonneesDeNumero(numero) : nullptr)
                infos->AjouterStrContenu(donnees, liste, TypeModeFiltreChamps::mfStd);
            else
                infos->AjouterContenuInexistant(liste, TypeModeFiltreChamps::mfStd);
        }
        return liste.Bloc();
    } catch (...) {
        return {};
    }
}

void TDbgXi::LireBlocDebug(const TBlocDebug& ABloc, QStringList& AChaines) {
    AChaines.clear();
    if (ABloc.size() < 8)
        return;
    const auto* octets = reinterpret_cast<const uchar*>(ABloc.constData());
    if (qFromLittleEndian<uint32_t>(octets) != TDebugStream::Marqueur)
        return;
    // The announced length, never beyond the bytes present.
    const qsizetype longueur = std::min<qsizetype>(qFromLittleEndian<int32_t>(octets + 4), ABloc.size() - 8);
    const uchar* entrees = octets + 8;
    qsizetype lus = 0;
    while (lus < longueur - 1 && longueur - lus >= 4) {
        const int32_t n = qFromLittleEndian<int32_t>(entrees + lus);
        lus += 4;
        if (n < 0 || n > longueur - lus)
            return;
        AChaines << QString::fromUtf8(reinterpret_cast<const char*>(entrees + lus), n);
        lus += n;
    }
}

} // namespace zv
