#include "application/identity/dossiersprogramme.h"

#include "foundation/errors/exception.h"
#include "foundation/systeme/path.h"
#include "foundation/text/format.h"
#include "foundation/types/version.h"
#include "platform/chemins.h"
#include "platform/cleregistre.h"
#include "platform/dossierssysteme.h"
#include "platform/droitsgroupe.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace zv {

namespace dossiersprogramme {

const QString KCleSurcharge = QStringLiteral("SOFTWARE\\Maravel\\SurchargeRepertoiresWindows");

// The override ANom of the machine's registry, when it names an absolute folder.
QString Surcharge(const QString& ANom) {
    try {
        const std::unique_ptr<TCleRegistre> cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_LOCAL_MACHINE, KCleSurcharge, false);
        if (!cle)
            return QString();
        const QString valeur = CheminWindowsVersNatif(cle->LireChaine(ANom).value_or(QString()));
        return QDir::isAbsolutePath(valeur) ? QDir::cleanPath(valeur) : QString();
    } catch (...) {
        return QString();
    }
}

QString BaseDe(const QString& ANomSurcharge, int ACsidl) {
    const QString surcharge = Surcharge(ANomSurcharge);
    return surcharge.isEmpty() ? CheminDossierSpecial(ACsidl) : surcharge;
}

QString Joindre(const QString& ADossier, const QString& ANom) {
    return TPath::Make(ADossier, ANom, false);
}

// Creates the folder and its missing parents with the rights given to each folder made.
bool CreerDossierAvecDroits(const QString& ADossier, QFile::Permissions ADroits) {
    const QString absolu = QDir::cleanPath(QFileInfo(ADossier).absoluteFilePath());
    if (QFileInfo(absolu).isDir())
        return true;
    const QString parent = QFileInfo(absolu).path();
    if (parent != absolu && !CreerDossierAvecDroits(parent, ADroits))
        return false;
    // A concurrent creation of the same folder is a success too.
    return QDir().mkdir(absolu, ADroits) || QFileInfo(absolu).isDir();
}

constexpr QFile::Permissions KDroitsProprietaire = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions KDroitsGroupe = KDroitsProprietaire | QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup;

bool EstNomSimple(const QString& ANom) {
    return !ANom.isEmpty() && ANom != u"." && ANom != u".." && !ANom.contains(u'/') && !ANom.contains(u'\\') &&
           !ANom.contains(QChar(0));
}

} // namespace dossiersprogramme

QString BaseDossierCommun() {
    // No folder of the system is open to every user: without an override, the machine's
    // application data are the user's data folder.
    return dossiersprogramme::BaseDe(QStringLiteral("CSIDL_COMMON_APPDATA"), CSIDL_LOCAL_APPDATA);
}

QString DossierVerrousMachine() {
    const QString base = BaseDossierCommun();
    const QString dossier = base.isEmpty() ? RepertoireModule(true) + QStringLiteral("Verrous")
                                           : dossiersprogramme::Joindre(base, QStringLiteral("Maravel/Verrous"));
    if (!QFileInfo(dossier).isDir()) {
        dossiersprogramme::CreerDossierAvecDroits(dossier, dossiersprogramme::KDroitsGroupe);
        DonnerDroitsAuGroupe(dossier, false);
    }
    return IncludeTrailingPathDelimiter(dossier);
}

TDossierSpecial::TDossierSpecial(IInformationApplication* AInformationApplication, IContexteExecution* AContexte)
    : TImplemente(true),
      FInformationApplication(AInformationApplication),
      FBaseCommune(BaseDossierCommun()),
      FBaseUtilisateur(dossiersprogramme::BaseDe(QStringLiteral("CSIDL_APPDATA"), CSIDL_APPDATA)) {
    if (AContexte)
        DossierContexte(AContexte, FDossierTravail);
    else if (FInformationApplication->GetProduit() != TypeProduitMaravel::PMV_OUTIL)
        Dossier(TypeDossierWindows::DW_Commun, TypeNiveauDossierSpecial::NDS_AppliVersionnee, ODS_Creer | ODS_Langue,
                QString(), FDossierTravail);
    else
        Dossier(TypeDossierWindows::DW_Commun, TypeNiveauDossierSpecial::NDS_Application, ODS_Creer, QString(),
                FDossierTravail);
}

void TDossierSpecial::Dossier(TypeDossierWindows AGenre, TypeNiveauDossierSpecial ANiveau,
                              TypeOptionsDossierSpecial AOptions, const QString& ANomFichier, QString& AChemin) {
    DossierApplication(FInformationApplication->GetCodeEdition(), AGenre, ANiveau, AOptions, ANomFichier, AChemin);
}

void TDossierSpecial::DossierApplication(const QString& ANomApplication, TypeDossierWindows AGenre,
                                         TypeNiveauDossierSpecial ANiveau, TypeOptionsDossierSpecial AOptions,
                                         const QString& ANomFichier, QString& AChemin) {
    using dossiersprogramme::Joindre;
    QString base;
    switch (AGenre) {
    case TypeDossierWindows::DW_Commun:
        base = FBaseCommune;
        break;
    case TypeDossierWindows::DW_Utilisateur:
        base = FBaseUtilisateur;
        break;
    case TypeDossierWindows::DW_Temporaire:
        base = DossierTemporairePrive();
        break;
    }
    QString chemin;
    if (!base.isEmpty()) {
        chemin = Joindre(base, QStringLiteral("Maravel"));
        if (ANiveau != TypeNiveauDossierSpecial::NDS_Societe)
            chemin = Joindre(chemin, FInformationApplication->GetNomProduit());
        if (ANiveau != TypeNiveauDossierSpecial::NDS_Societe && ANiveau != TypeNiveauDossierSpecial::NDS_Produit)
            chemin = Joindre(chemin, ANomApplication);
        if (ANiveau == TypeNiveauDossierSpecial::NDS_ApplicationCommun) {
            chemin = Joindre(chemin, QStringLiteral("TOUTES VERSIONS"));
        } else if (ANiveau == TypeNiveauDossierSpecial::NDS_AppliVersionnee) {
            TypeVersion version;
            FInformationApplication->GetVersion(version);
            chemin = Joindre(chemin, Format(QStringLiteral("VERSION %s (%s)"),
                                            {TypeVersion::Create(version, 2).EnChaine(QStringLiteral("-")),
                                             FInformationApplication->GetLibelleVersion()}));
        }
    } else {
        chemin = RepertoireModule(true);
    }
    if (AOptions & ODS_Langue)
        chemin = Joindre(chemin, FInformationApplication->GetCodeLangue().toUpper());
    if (!ANomFichier.isEmpty())
        chemin = Joindre(chemin, ANomFichier);
    AChemin = IncludeTrailingPathDelimiter(QDir::cleanPath(QFileInfo(chemin).absoluteFilePath()));
    if (AOptions & ODS_Creer)
        dossiersprogramme::CreerDossierAvecDroits(AChemin, AGenre == TypeDossierWindows::DW_Commun
                                                            ? dossiersprogramme::KDroitsGroupe
                                                            : dossiersprogramme::KDroitsProprietaire);
}

void TDossierSpecial::DossierContexte(IContexteExecution* AContexte, QString& AChemin) {
    static const QString KSousDossiers[] = {QStringLiteral("Serveurs"), QStringLiteral("Plannings"),
                                            QStringLiteral("Installations")};
    const int32_t genre = AContexte->GetGenre();
    if (genre == 3) {
        Dossier(TypeDossierWindows::DW_Commun, TypeNiveauDossierSpecial::NDS_AppliVersionnee, ODS_Creer, QString(), AChemin);
        return;
    }
    const QString nom = AContexte->GetNom();
    if (genre < 0 || genre > 3)
        throw Exception(Format(QStringLiteral("Genre de contexte d'exécution inconnu : %d"), {genre}));
    if (!dossiersprogramme::EstNomSimple(nom))
        throw Exception(Format(QStringLiteral("Nom de contexte d'exécution invalide : \"%s\""), {nom}));
    QString versionne;
    Dossier(TypeDossierWindows::DW_Commun, TypeNiveauDossierSpecial::NDS_AppliVersionnee, ODS_Creer | ODS_Langue,
            QString(), versionne);
    AChemin = versionne + KSousDossiers[genre] + u'/' + nom + u'/';
}

bool TDossierSpecial::ChangerDossierTravail(const QString& AChemin) {
    FDossierTravail = AChemin.isEmpty() ? AChemin : IncludeTrailingPathDelimiter(AChemin);
    return !AChemin.isEmpty() && dossiersprogramme::CreerDossierAvecDroits(AChemin, dossiersprogramme::KDroitsGroupe);
}

} // namespace zv
