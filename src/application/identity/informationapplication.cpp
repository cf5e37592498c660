#include "application/identity/informationapplication.h"

#include "application/identity/choixlangue.h"

#include <array>
#include <atomic>

namespace zv {

namespace informationapplication {

std::atomic<TypePaysDistribution>& GPays() {
    static std::atomic<TypePaysDistribution> pays{TypePaysDistribution::FRANCE};
    return pays;
}

constexpr std::array<const char16_t*, 8> KCodesLangue = {u"fr", u"it", u"be", u"ch", u"nl", u"al", u"en", u"ar"};

constexpr std::array<const char16_t*, 14> KCodesEdition = {
    u"MONOPOSTE",      u"CLIENT",           u"SERVEUR",         u"RELAIS",         u"POINTNET",
    u"CONTROLEUR",     u"SERVICEWEB",       u"ADMINSERVEUR",    u"ADMINRELAIS",    u"ADMINSERVEURHTTP",
    u"ADMINCONTROLEUR", u"ADMINSERVICEWEB", u"CARNETNOTES",     u"INDEFINI"};

// The first ANombre numbers of AVersion from APremier (at most those it has), joined by ".".
QString Numeros(const TypeVersion& AVersion, int32_t APremier, int32_t ANombre) {
    QString r;
    const int32_t fin = qMin<int32_t>(int32_t(AVersion.Numeros.size()), APremier + qMax(0, ANombre));
    for (int32_t i = APremier; i < fin; ++i) {
        if (i > APremier)
            r += u'.';
        r += QString::number(AVersion.Numeros[size_t(i)]);
    }
    return r;
}

} // namespace informationapplication

TypePaysDistribution PaysDistribution() {
    return informationapplication::GPays().load();
}

void DefinirPaysDistribution(TypePaysDistribution APays) {
    informationapplication::GPays().store(APays);
}

QString CodeLanguePays(TypePaysDistribution APays) {
    const size_t i = size_t(APays);
    return i < informationapplication::KCodesLangue.size() ? QString::fromUtf16(informationapplication::KCodesLangue[i])
                                                           : QString();
}

QString CodeEdition(TypeGenreApplicationMaravel AGenre) {
    const size_t i = size_t(AGenre);
    return QString::fromUtf16(informationapplication::KCodesEdition[qMin(i, informationapplication::KCodesEdition.size() - 1)]);
}

QString NomEdition(const QString& ANom, TypeGenreApplicationMaravel AGenre) {
    switch (AGenre) {
    case TypeGenreApplicationMaravel::GAI_Monoposte:
        return ANom + u' ' + QStringLiteral("Monoposte");
    case TypeGenreApplicationMaravel::GAI_Client:
        return QStringLiteral("Client") + u' ' + ANom;
    case TypeGenreApplicationMaravel::GAI_ServeurDonnees:
        return QStringLiteral("Serveur") + u' ' + ANom;
    case TypeGenreApplicationMaravel::GAI_Relais:
        return ANom + u' ' + QStringLiteral("Relais");
    case TypeGenreApplicationMaravel::GAI_ServeurHttp:
        return ANom + QStringLiteral(".net");
    case TypeGenreApplicationMaravel::GAI_Controleur:
        return QStringLiteral("Contrôleur") + u' ' + ANom;
    case TypeGenreApplicationMaravel::GAI_ServiceWeb:
        return QStringLiteral("Service web") + u' ' + ANom;
    case TypeGenreApplicationMaravel::GAI_Indefini:
        return QStringLiteral("Application") + u' ' + ANom;
    default:
        return ANom;
    }
}

TypeVersion VersionProgramme() {
    return TypeVersion::Create({12, 0, 2, 7});
}

// ---- TInformationApplication

TInformationApplication::TInformationApplication(const QString& ANom, const TypeVersion& AVersion)
    : TImplemente(true),
      FGenre(TypeGenreApplicationMaravel::GAI_Indefini),
      FVersion(AVersion),
      FNomInitial(ANom),
      FCodeLangue(CodeLanguePays(PaysDistribution())) {}

void TInformationApplication::FormaterVersion(int32_t ANbNumeros, uint32_t AOptions, QString& AResultat) {
    FormaterVersionDe(FVersion, ANbNumeros, AResultat, AOptions);
}

void TInformationApplication::FormaterVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                                                uint32_t) {
    AResultat = informationapplication::Numeros(AVersion, 0, ANbNumeros);
}

void TInformationApplication::FormaterVersionProduitDe(const TypeVersion& AVersion, int32_t ANbNumeros,
                                                       QString& AResultat, TypeGenreApplicationMaravel AGenre,
                                                       TypeProduitMaravel AProduit, uint32_t) {
    AResultat = NomEdition(NomProduit(AProduit), AGenre) + u' ' + informationapplication::Numeros(AVersion, 0, ANbNumeros);
}

int32_t TInformationApplication::CalculerNumero(uint8_t ADecalage, int32_t ABase) {
    return qMax(1, ABase + ADecalage);
}

// ---- TInformationApplicationZV

TInformationApplicationZV::TInformationApplicationZV(TypeGenreApplicationMaravel AGenre)
    : TInformationApplicationZV(AGenre, VersionProgramme()) {}

TInformationApplicationZV::TInformationApplicationZV(TypeGenreApplicationMaravel AGenre, const TypeVersion& AVersion)
    : TInformationApplication(QStringLiteral("ZORVANE"), AVersion) {
    FNomProduit = QStringLiteral("ZORVANE");
    FNomProduitEdition = NomEdition(FNomProduit, AGenre);
    // Not virtual during construction: this class's own labels.
    FLibelleVersion = TInformationApplicationZV::LibelleVersion(FVersion.VersionMajeure());
    FNomComplet = FNomProduit + u' ' + FLibelleVersion;
    FCodeEdition = CodeEdition(AGenre);
    FProduit = TypeProduitMaravel::PMV_ZV;
    FGenre = AGenre;
}

void TInformationApplicationZV::Formater(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                                         uint32_t AOptions, const QString& ANomEdition) {
    if (AOptions & KVersionSansNom)
        AResultat.clear();
    else if (AOptions & KVersionAvecEdition)
        AResultat = ANomEdition;
    else
        AResultat = FNomProduit;
    if (ANbNumeros == 0)
        return;
    const uint8_t premier = AVersion.VersionMajeure();
    if (premier > 3) {
        AResultat += u' ' + LibelleVersion(premier);
        if (ANbNumeros > 1)
            AResultat += QStringLiteral(" - ") + informationapplication::Numeros(AVersion, 1, int32_t(AVersion.Numeros.size()));
    } else {
        AResultat += u' ' + informationapplication::Numeros(AVersion, 0, qMax(2, ANbNumeros));
    }
}

void TInformationApplicationZV::FormaterVersionDe(const TypeVersion& AVersion, int32_t ANbNumeros, QString& AResultat,
                                                  uint32_t AOptions) {
    Formater(AVersion, ANbNumeros, AResultat, AOptions, FNomProduitEdition);
}

void TInformationApplicationZV::FormaterVersionProduitDe(const TypeVersion& AVersion, int32_t ANbNumeros,
                                                         QString& AResultat, TypeGenreApplicationMaravel AGenre,
                                                         TypeProduitMaravel AProduit, uint32_t AOptions) {
    if (AProduit == TypeProduitMaravel::PMV_ZV)
        Formater(AVersion, ANbNumeros, AResultat, AOptions, NomEdition(FNomProduit, AGenre));
    else
        TInformationApplication::FormaterVersionProduitDe(AVersion, ANbNumeros, AResultat, AGenre, AProduit, AOptions);
}

QString TInformationApplicationZV::LibelleVersion(int32_t ANumero) {
    return QString::number(ANumero > 3 ? ANumero + 2002 : ANumero);
}

} // namespace zv
