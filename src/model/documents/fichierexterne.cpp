#include "model/documents/fichierexterne.h"

#include "foundation/core/metainfo.h"
#include "foundation/crypto/singletoncryptographiems.h"
#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/serialisation.h"
#include "foundation/systeme/path.h"
#include "foundation/text/format.h"
#include "platform/chemins.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace zv {

QString TInfosGenreFichierExterne::RepertoireRacine() const {
    // A base never saved has no folder yet: its files go nowhere, never below the current folder.
    if (FRepertoireRacinePrincipal.isEmpty())
        return {};
    return TPath::Make(FRepertoireRacinePrincipal, FSousRepertoireGenre, false);
}

// ---- Configuration

const TInfosGenreFichierExterne* TConfigurationFichierExterne::InfosGenre(uint32_t AGenre) {
    const auto it = FGenres.constFind(AGenre);
    return it == FGenres.cend() ? nullptr : &*it;
}

QString TConfigurationFichierExterneZV::RepertoireDeBase(const QString& ACheminBase) {
    if (ACheminBase.isEmpty())
        return {};
    const QFileInfo info(ACheminBase);
    return TPath::Make(info.path(), info.completeBaseName(), false);
}

QString TConfigurationFichierExterneZV::RepertoireProgrammeDe(const QString& ARepertoireModule) {
    QString dossier = IncludeTrailingPathDelimiter(ARepertoireModule);
    for (const QLatin1StringView suffixe : {QLatin1StringView("/Win32/"), QLatin1StringView("/Win64/")})
        if (dossier.endsWith(suffixe, Qt::CaseInsensitive)) {
            dossier.chop(suffixe.size() - 1);
            break;
        }
    return dossier;
}

QString TConfigurationFichierExterneZV::RepertoireTransaction() {
    return FRepertoireBase.isEmpty() ? QString() : TPath::Make(FRepertoireBase, QStringLiteral("_SysTransaction"), false);
}

void TConfigurationFichierExterneZV::SetCheminBase(const QString& ACheminBase) {
    FRepertoireBase = RepertoireDeBase(ACheminBase);
    FRepertoireProgramme = RepertoireProgrammeDe(RepertoireModule(true));
    FGenres.clear();
    Remplir();
}

void TConfigurationFichierExterneZV::Remplir() {
    namespace g = genres_fichier_externe;
    const struct {
        uint32_t FGenre;
        const char* FSousRepertoire;
    } genres[] = {{g::DocJoint, "DocJoint"},   {g::LettreType, "LettreType"}, {g::LettreExp, "LettreExp"},
                  {g::FormatImp, "FormatImp"}, {g::SansSousRepertoire, ""},   {g::RapportImport, "RapportImport"},
                  {g::DocStage, "DocStage"},
                  {g::Photo, "PHOTO"}};
    for (const auto& genre : genres)
        Recenser({genre.FGenre, FRepertoireBase, QString::fromLatin1(genre.FSousRepertoire), {}});
    Recenser({g::Originaux, FRepertoireProgramme, QStringLiteral("Originaux"), {}});
}

Ref<IConfigurationFichierExterne> TInstanciateurConfigurationFichierExterneZV::Instancier() {
    return Creer<TConfigurationFichierExterneZV>(FBaseXi);
}

// ---- Results

QString TResultatFichierExterne::GetMessage() {
    namespace c = codes_fichier_externe;
    QString message;
    switch (FGenreErreur) {
    case c::Succes: message = QStringLiteral("Succès"); break;
    case c::FichierAbsentDeLaBase: message = QStringLiteral("Le fichier externe n'existe pas dans la base"); break;
    case c::FichierUtilise: message = QStringLiteral("Le fichier externe est utilisé par un autre processus"); break;
    case c::Desynchronise:
        message = QStringLiteral("Le fichier physique est desynchronisé des informations de la base");
        break;
    case c::CopieFlux: message = QStringLiteral("Erreur de copie de flux"); break;
    case c::ArticleInexistant: message = QStringLiteral("L'article n'existe pas dans la base"); break;
    case c::CreationRepertoires: message = QStringLiteral("Erreur lors de la création des répertoires"); break;
    case c::Renommage: message = QStringLiteral("Erreur lors du renommage du fichier physique"); break;
    case c::Suppression: message = QStringLiteral("Erreur lors de la suppression du fichier physique"); break;
    default: message = QStringLiteral("Erreur indéterminée"); break;
    }
    return FDetail.isEmpty() ? message : Format(QStringLiteral("%s (%s)"), {message, FDetail});
}

void TResultatFichierExterne::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TImplemente::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireInteger(FGenreErreur);
    AFormateur->EcrireChaine(FDetail);
}

void TResultatFichierExterne::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TImplemente::Deserialiser(AFormateur, AFormat);
    int32_t genre = 0;
    AFormateur->LireInteger(genre);
    FGenreErreur = uint8_t(genre);
    AFormateur->LireChaine(FDetail);
}

void TResultatFichierExterne::Lever(uint8_t AGenre, const QString& ADetail) {
    Ref<IResultat> resultat = Creer<TResultatFichierExterne>(AGenre, ADetail);
    resultat->CreerException()->Raise();
    Q_UNREACHABLE();
}

// ---- Table

namespace fichierexterne {

// The part after the last separator, Windows or native.
QString NomSeul(const QString& AChemin) {
    const qsizetype position = std::max({AChemin.lastIndexOf(u'\\'), AChemin.lastIndexOf(u'/'), AChemin.lastIndexOf(u':')});
    return AChemin.mid(position + 1);
}

} // namespace fichierexterne

TXiFichierExterne::TXiFichierExterne()
    : FIndexGenreChemin(CreerIndex(true, {QStringLiteral("Genre"), QStringLiteral("CheminRelatif")})),
      FInstanciateur(Creer<TInstanciateurConfigurationFichierExterneZV>(nullptr)) {}

void TXiFichierExterne::SetInstanciateurConfiguration(
    const Ref<IInstanciateurConfigurationFichierExterne>& AInstanciateur) {
    FInstanciateur = AInstanciateur;
    FConfiguration = nullptr;
}

Ref<IConfigurationFichierExterne> TXiFichierExterne::ConfigurationFichiers() {
    if (!FConfiguration && FInstanciateur)
        FConfiguration = FInstanciateur->Instancier();
    return FConfiguration;
}

void TXiFichierExterne::DefinirCheminBase(const QString& ACheminBase) {
    FConfiguration = nullptr;
    if (Ref<IConfigurationFichierExterne> configuration = ConfigurationFichiers())
        configuration->SetCheminBase(ACheminBase);
}

TInfosGenresFichierExterne TXiFichierExterne::InfosGenres() {
    Ref<IConfigurationFichierExterne> configuration = ConfigurationFichiers();
    return configuration ? configuration->InfosGenres() : TInfosGenresFichierExterne();
}

QString TXiFichierExterne::RepertoireTransaction() {
    Ref<IConfigurationFichierExterne> configuration = ConfigurationFichiers();
    return configuration ? configuration->RepertoireTransaction() : QString();
}

QString TXiFichierExterne::RepertoireDuGenre(uint32_t AGenre) {
    Ref<IConfigurationFichierExterne> configuration = ConfigurationFichiers();
    const TInfosGenreFichierExterne* infos = configuration ? configuration->InfosGenre(AGenre) : nullptr;
    return infos ? infos->RepertoireRacine() : QString();
}

QString TXiFichierExterne::SousRepertoireDuGenre(uint32_t AGenre) {
    Ref<IConfigurationFichierExterne> configuration = ConfigurationFichiers();
    const TInfosGenreFichierExterne* infos = configuration ? configuration->InfosGenre(AGenre) : nullptr;
    return infos ? infos->FSousRepertoireGenre : QString();
}

QString TXiFichierExterne::RepertoireRacineDuGenre(uint32_t AGenre) {
    Ref<IConfigurationFichierExterne> configuration = ConfigurationFichiers();
    const TInfosGenreFichierExterne* infos = configuration ? configuration->InfosGenre(AGenre) : nullptr;
    return infos ? infos->FRepertoireRacinePrincipal : QString();
}

bool TXiFichierExterne::ExisteFichier(uint32_t AGenre, const QString& ACheminRelatif) const {
    TypeFichierExterne cle;
    cle.Genre = AGenre;
    cle.CheminRelatif = ACheminRelatif;
    return FIndexGenreChemin->ChercherNumero(&cle, 2) != 0;
}

QString TXiFichierExterne::NomDeFichier(uint32_t ANumero) const {
    const TypeFichierExterne* fichier = ArticleDeNumero(ANumero, cAbsentNil);
    return fichier ? fichierexterne::NomSeul(fichier->CheminRelatif) : QString();
}

TCardinalDynArray TXiFichierExterne::FichiersDuGenre(uint32_t AGenre) const {
    return NumerosDeCle(FIndexGenreChemin, &TypeFichierExterne::Genre, AGenre);
}

QString TXiFichierExterne::CheminCompletDuGenre(uint32_t AGenre, const QString& ACheminRelatif) {
    const QString dossier = RepertoireDuGenre(AGenre);
    QString chemin;
    // The folder itself is no file of it.
    if (dossier.isEmpty() || !ResoudreDansDossier(dossier, ACheminRelatif, chemin) ||
        chemin == QDir::cleanPath(QDir(dossier).absolutePath()))
        return {};
    return chemin;
}

QString TXiFichierExterne::CheminJointDuGenre(uint32_t AGenre, const QString& ACheminRelatif) {
    const QString dossier = RepertoireDuGenre(AGenre);
    return dossier.isEmpty() ? QString() : TPath::Make(dossier, CheminWindowsVersNatif(ACheminRelatif), false);
}

QString TXiFichierExterne::CheminCompletDeFichier(uint32_t ANumero, bool APrefixeEtendu) {
    const TypeFichierExterne* fichier = ArticleDeNumero(ANumero, cAbsentNil);
    if (!fichier)
        return {};
    const QString chemin = CheminCompletDuGenre(fichier->Genre, fichier->CheminRelatif);
    return APrefixeEtendu && !chemin.isEmpty() ? TPath::AjouterExtendedPrefix(chemin) : chemin;
}

QString TXiFichierExterne::CheminRelatifDeFichier(uint32_t ANumero, bool AAvecSousRepertoire) {
    const TypeFichierExterne* fichier = ArticleDeNumero(ANumero, cAbsentNil);
    if (!fichier)
        return {};
    return AAvecSousRepertoire ? TPath::Make(SousRepertoireDuGenre(fichier->Genre), fichier->CheminRelatif, false)
                               : fichier->CheminRelatif;
}

TCardinalDynArray TXiFichierExterne::FichiersAbsents(uint32_t AGenre) {
    TCardinalDynArray absents;
    for (uint32_t numero : FichiersDuGenre(AGenre)) {
        const QString chemin = CheminCompletDeFichier(numero, true);
        if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
            absents.append(numero);
    }
    return absents;
}

QString TXiFichierExterne::Empreinte(TStream& AFlux) {
    std::array<uint8_t, 16> hachage{};
    MD5Flux(&AFlux, hachage);
    return Hexa16(hachage.data());
}

void TXiFichierExterne::ChargerFichier(uint32_t ANumero, TStream& AFlux) {
    namespace c = codes_fichier_externe;
    try {
        TypeFichierExterne fichier;
        LireExistant(ANumero, fichier);
        const QString chemin = CheminCompletDeFichier(ANumero, true);
        QFile source(chemin);
        if (chemin.isEmpty() || !source.open(QIODevice::ReadOnly))
            TResultatFichierExterne::Lever(!chemin.isEmpty() && QFileInfo(chemin).isFile() ? c::FichierUtilise
                                                                                            : c::FichierAbsentDeLaBase);
        AFlux.SetSize(0);
        char tampon[16384];
        for (;;) {
            const qint64 lus = source.read(tampon, sizeof tampon);
            if (lus < 0)
                TResultatFichierExterne::Lever(c::FichierUtilise);
            if (lus == 0)
                break;
            AFlux.WriteBuffer(tampon, lus);
        }
        AFlux.SetPosition(0);
        if (AFlux.GetSize() != fichier.Taille || Empreinte(AFlux).compare(fichier.Checksum, Qt::CaseInsensitive) != 0) {
            AFlux.SetSize(0);
            TResultatFichierExterne::Lever(c::Desynchronise);
        }
    } catch (const EResultat& e) {
        if (Supports<IResultatFichierExterne>(const_cast<EResultat&>(e).GetResultat()))
            throw;
        TResultatFichierExterne::Lever(c::Indetermine, e.Message());
    } catch (const Exception& e) {
        TResultatFichierExterne::Lever(c::Indetermine, e.Message());
    }
}

bool TXiFichierExterne::VerifierFichier(uint32_t ANumero) {
    const QString chemin = CheminCompletDeFichier(ANumero, true);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return false;
    TypeFichierExterne fichier;
    LireExistant(ANumero, fichier);
    TMemoryStream flux;
    try {
        ChargerFichier(ANumero, flux);
    } catch (const EResultat&) {
        return false;
    }
    return flux.GetSize() == fichier.Taille;
}

void InitialiserFichiersExternes() {
    DeclarerMetaInfoClasse(TResultatFichierExterne::Classe());
}

} // namespace zv
