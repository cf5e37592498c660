#include "application/settings/recuperateurconfiguration.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <utility>

namespace zv {

namespace recuperateurconfiguration {

// The two numbers of a model's name; false for another name.
bool NumerosModele(const QString& ANom, std::pair<int32_t, int32_t>& ANumeros) {
    const qsizetype tiret = ANom.indexOf(u'-');
    return tiret > 0 && TryStrToInt(QStringView(ANom).left(tiret), ANumeros.first) &&
           TryStrToInt(QStringView(ANom).mid(tiret + 1), ANumeros.second);
}

std::pair<int32_t, int32_t> DeuxPremiers(IInformationApplication* AInformation) {
    TypeVersion version;
    AInformation->GetVersion(version);
    const TypeVersion deux = TypeVersion::Create(version, 2);
    return {deux.Numeros[0], deux.Numeros[1]};
}

} // namespace recuperateurconfiguration

TRecuperateurConfiguration::TRecuperateurConfiguration(IInformationApplication* AInformation, IDossierSpecial* ADossiers)
    : TImplemente(true), FInformation(AInformation), FDossiers(ADossiers) {}

QString TRecuperateurConfiguration::DossierModeles() {
    QString dossier;
    FDossiers->Dossier(TypeDossierWindows::DW_Commun, TypeNiveauDossierSpecial::NDS_ApplicationCommun,
                       ODS_Creer | ODS_Langue, QStringLiteral("Modeles"), dossier);
    return dossier;
}

void TRecuperateurConfiguration::EnregistrerModele(const TDocumentXml& ADocument) {
    const auto [majeur, mineur] = recuperateurconfiguration::DeuxPremiers(FInformation.get());
    SauverDocumentParametres(ADocument,
                             DossierModeles() + Format(QStringLiteral("%d-%2d"), {majeur, mineur}) + QStringLiteral(".mxcfg"));
}

void TRecuperateurConfiguration::ChargerModele(std::unique_ptr<TDocumentXml>& ADocument) {
    ADocument.reset();
    const std::pair<int32_t, int32_t> courante = recuperateurconfiguration::DeuxPremiers(FInformation.get());
    const QString dossier = DossierModeles();
    QString choisi;
    std::pair<int32_t, int32_t> meilleure{-1, -1};
    for (const QFileInfo& f : QDir(dossier).entryInfoList({QStringLiteral("*.mxcfg")}, QDir::Files)) {
        std::pair<int32_t, int32_t> numeros;
        if (recuperateurconfiguration::NumerosModele(f.completeBaseName(), numeros) && numeros < courante &&
            (choisi.isEmpty() || meilleure < numeros)) {
            meilleure = numeros;
            choisi = f.filePath();
        }
    }
    if (choisi.isEmpty())
        return;
    auto document = std::make_unique<TDocumentXml>();
    try {
        document->ChargerFichier(choisi, {.Blancs = TBlancsXml::Garder, .NormaliserFinsDeLigne = false});
    } catch (const Exception&) {
        return;
    }
    if (document->Racine().Nom().toUpper() != u"ROOT")
        return;
    ADocument = std::move(document);
}

} // namespace zv
