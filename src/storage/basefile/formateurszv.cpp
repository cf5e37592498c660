#include "storage/basefile/formateurszv.h"

#include "foundation/text/encodage.h"
#include "storage/basefile/fichiernetbase.h"
#include "storage/basefile/netbase.h"

namespace zv {

namespace formateurszv {

template <class T>
std::unique_ptr<TNetFormatter> CreerFormateurZV(TStream* AFlux, const TEncoding* AEncodage) {
    return std::make_unique<T>(&T::ClasseFormateur(), AFlux, AEncodage);
}

} // namespace formateurszv

const TClasseNetFormatter& TSupFormatterZvnMonoFichier::ClasseFormateur() {
    static const TClasseNetFormatter classe{"TSupFormatterZvnMonoFichier", 0x0848, &TEncoding::UTF8, 4, true,
                                            &SaitLireParSignature,
                                            &formateurszv::CreerFormateurZV<TSupFormatterZvnMonoFichier>};
    return classe;
}

const TClasseNetFormatter& TNetDataBaseFormatterZV7::ClasseFormateur() {
    static const TClasseNetFormatter classe{"TNetDataBaseFormatterZV7", 0x0D0E, &TEncoding::ANSI, 4, true,
                                            &SaitLireParSignature,
                                            &formateurszv::CreerFormateurZV<TNetDataBaseFormatterZV7>};
    return classe;
}

QString TNetDataBaseFormatterZV7::TraduireNomNetDonnee(const QString& ANom, const TypeVersion& AVersion) {
    if (AVersion < TypeVersion::Create({8, 0, 0})) {
        if (ANom.compare(QLatin1String("COURRIERENVOYE"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("LETTREENVOYEE");
        if (ANom.compare(QLatin1String("SMS"), Qt::CaseInsensitive) == 0)
            return QStringLiteral("SMSENVOYE");
    }
    return ANom;
}

const TClasseNetFormatter& TSupFormatterKDWMultiFichier::ClasseFormateur() {
    static const TClasseNetFormatter classe{"TSupFormatterKDWMultiFichier", -1, &TEncoding::ANSI, 4, false,
                                            &TSupFormatterKDWMultiFichier::SaitLire,
                                            &formateurszv::CreerFormateurZV<TSupFormatterKDWMultiFichier>};
    return classe;
}

bool TSupFormatterKDWMultiFichier::SaitLire(const TClasseNetFormatter&, uint16_t, const QString&, TStream* AFlux) {
    const int64_t position = AFlux->GetPosition();
    bool sait = false;
    try {
        uint16_t mots[12];
        if (AFlux->GetSize() >= 24) {
            AFlux->SetPosition(0);
            AFlux->ReadBuffer(mots, sizeof mots);
            sait = mots[0] <= 7 && mots[1] <= 1 && mots[2] < 100 && mots[11] < 100;
        }
    } catch (const Exception&) {
        sait = false;
    }
    AFlux->SetPosition(position);
    return sait;
}

int32_t TSupFormatterKDWMultiFichier::LireVersion(TypeVersion& AVersion, uint8_t& AGenre) {
    AGenre = FClasse->FGenreApplication;
    TStream* flux = GetFlux();
    const int64_t position = flux->GetPosition();
    int32_t resultat = -1;
    try {
        uint16_t mots[12];
        flux->SetPosition(0);
        flux->ReadBuffer(mots, sizeof mots);
        AVersion = TypeVersion::Create({uint8_t(mots[0]), uint8_t(mots[1]), uint8_t(mots[2]), 0});
        if (AVersion >= TypeVersion::Create({3, 1, 1}))
            AVersion.Numeros[3] = uint8_t(mots[11]);
        resultat = 1;
    } catch (const Exception&) {
        AVersion = {};
    }
    flux->SetPosition(position);
    return resultat;
}

void TSupFormatterKDWMultiFichier::LireEnteteEtParametres(Ref<IErreur>&) {
    if (FFichier)
        FFichier->LireParametres(*this);
}

Ref<TListeNetFormatterClass> CreerListeNetFormatterClassZV() {
    return Creer<TListeNetFormatterClass>(
        &TSupFormatterZvnMonoFichier::ClasseFormateur(),
        std::vector<TNetFormatterClass>{&TSupFormatterKDWMultiFichier::ClasseFormateur(),
                                        &TSupFormatterZvnMonoFichier::ClasseFormateur(),
                                        &TNetDataBaseFormatterZV7::ClasseFormateur()});
}

} // namespace zv
