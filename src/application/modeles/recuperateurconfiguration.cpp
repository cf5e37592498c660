#include "application/modeles/recuperateurconfiguration.h"

#include "foundation/process/informationapplication.h"
#include "foundation/systeme/path.h"
#include "foundation/text/format.h"
#include "foundation/xml/documentxml.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <utility>

namespace zv {

namespace recuperateurconfiguration {

// A whole number, leading blanks allowed (the minor number is written on two places).
bool LireNombre(const QString& ATexte, int& ANombre) {
    QString texte = ATexte;
    while (texte.startsWith(u' '))
        texte.remove(0, 1);
    bool ok = false;
    ANombre = texte.toInt(&ok);
    return ok && !texte.isEmpty() && texte.at(0).isDigit();
}

int Numero(const TypeVersion& AVersion, size_t AIndice) {
    return AIndice < AVersion.Numeros.size() ? AVersion.Numeros[AIndice] : 0;
}

} // namespace recuperateurconfiguration

TRecuperateurConfiguration::TRecuperateurConfiguration(IInformationApplication* AInformation,
                                                       const QString& ADossierCommun)
    : TImplemente(true), FVersion(AInformation ? AInformation->Version() : TypeVersion()),
      FDossierCommun(ADossierCommun) {}

QString TRecuperateurConfiguration::DossierModeles() const {
    return IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(FDossierCommun) + QStringLiteral("Modeles"));
}

QString TRecuperateurConfiguration::FichierModele(int AMajeur, int AMineur) const {
    return DossierModeles() + Format(QStringLiteral("%d-%2d"), {AMajeur, AMineur}) + QStringLiteral(".mxcfg");
}

void TRecuperateurConfiguration::EnregistrerModele(const TDocumentXml& ADocument) {
    QDir().mkpath(DossierModeles());
    TOptionsEcritureXml options;
    options.Indentation = TIndentationXml::Tabulations;
    ADocument.SauverFichier(
        FichierModele(recuperateurconfiguration::Numero(FVersion, 0), recuperateurconfiguration::Numero(FVersion, 1)),
        options);
}

std::unique_ptr<TDocumentXml> TRecuperateurConfiguration::ChargerModele() {
    const std::pair<int, int> courante{recuperateurconfiguration::Numero(FVersion, 0),
                                       recuperateurconfiguration::Numero(FVersion, 1)};
    std::pair<int, int> meilleure{-1, -1};
    QString fichier;
    const QFileInfoList candidats =
        QDir(DossierModeles()).entryInfoList({QStringLiteral("*.mxcfg")}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo& candidat : candidats) {
        const QStringList parties = candidat.completeBaseName().split(u'-');
        std::pair<int, int> version;
        if (parties.size() != 2 || !recuperateurconfiguration::LireNombre(parties[0], version.first) ||
            !recuperateurconfiguration::LireNombre(parties[1], version.second))
            continue;
        if (version < courante && version > meilleure) {
            meilleure = version;
            fichier = candidat.absoluteFilePath();
        }
    }
    if (fichier.isEmpty())
        return nullptr;
    try {
        auto document = std::make_unique<TDocumentXml>();
        document->ChargerFichier(fichier);
        const TNoeudXml racine = document->Racine();
        if (racine.EstNul() || racine.Nom() != QStringLiteral("ROOT"))
            return nullptr;
        return document;
    } catch (const Exception&) {
        return nullptr;
    }
}

} // namespace zv
