#include "storage/archives/gestionarchives.h"

#include "foundation/text/format.h"
#include "storage/archives/constructeurarchive.h"
#include "storage/archives/extracteurarchive.h"
#include "storage/displayed/interfacesbaseaffichee.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/fileset/fichiersannexes.h"
#include "storage/archives/zipper.h"
#include "storage/sessions/listenetbases.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUuid>

#include <algorithm>

namespace zv {

namespace gestionarchives {

const QString ExtensionArchiveDatee = QStringLiteral(".arch.zip");

TDateTime DateFichier(const QFileInfo& AFichier) { return QDateTimeToDateTime(AFichier.lastModified()); }

// Shown for the time of a step, hidden also when it fails.
struct TProgressionEtape {
    Ref<IProgressionFichier> FProgression;
    TProgressionEtape(IIHMArchives* AIHM, const QString& ATexte) {
        if (AIHM)
            FProgression = AIHM->CreerProgression(ATexte);
        if (FProgression)
            FProgression->Afficher();
    }
    ~TProgressionEtape() {
        if (FProgression)
            FProgression->Masquer();
    }
    TProgressionEtape(const TProgressionEtape&) = delete;
    TProgressionEtape& operator=(const TProgressionEtape&) = delete;
};

} // namespace gestionarchives

bool DecoderNomArchiveDatee(const QString& ANomFichier, QString& ANomBase, QString& AHorodatage, TDateTime& ADate) {
    static const QRegularExpression masque(
        QStringLiteral("^_[1-9][0-9][0-9][0-9][0-1][0-9][0-3][0-9]_[0-2][0-9][hH][0-5][0-9]$"));
    const QString nom = QFileInfo(ANomFichier).fileName();
    if (!nom.endsWith(gestionarchives::ExtensionArchiveDatee, Qt::CaseInsensitive))
        return false;
    const QString reste = nom.chopped(gestionarchives::ExtensionArchiveDatee.size());
    if (reste.size() <= 15)
        return false;
    const QString horodatage = reste.right(15);
    if (!masque.match(horodatage).hasMatch())
        return false;
    TDateTime date, heure;
    if (!TryEncodeDate(horodatage.mid(1, 4).toInt(), horodatage.mid(5, 2).toInt(), horodatage.mid(7, 2).toInt(), date) ||
        !TryEncodeTime(horodatage.mid(10, 2).toInt(), horodatage.mid(13, 2).toInt(), 0, 0, heure))
        return false;
    ANomBase = reste.left(reste.size() - 15);
    AHorodatage = horodatage;
    ADate = TDateTime(date.Valeur + heure.Valeur);
    return true;
}

QString TLecteurCarteIdentiteArchives::TexteCarteArchive(const QString& ANomArchive, const QString& AExtension) {
    try {
        TMVAbUnZipper zip;
        zip.Ouvrir(ANomArchive);
        for (const TElementZip& e : zip.Elements()) {
            if (e.EstDossier || e.EstLien || !e.FileName.endsWith(AExtension, Qt::CaseInsensitive))
                continue;
            const QTemporaryDir prive;
            if (!prive.isValid())
                return QString();
            zip.BaseDirectory = prive.path();
            const QString nom = QUuid::createUuid().toString(QUuid::WithoutBraces) + AExtension;
            zip.ExtraireVers(e, nom);
            return TexteCarteFichier(prive.filePath(nom));
        }
    } catch (const Exception&) {
    }
    return QString();
}

QList<TypeAffichageListeArchi> RecupererListeArchives(const QString& ANomBase, const QString& ARepertoireSauvegarde,
                                                      const QString& ARepertoireArchivage, ILecteurCarteIdentite* ALecteur,
                                                      IProgressionFichier* AProgression) {
    using namespace gestionarchives;
    const QString nomSansExtension = QFileInfo(ANomBase).completeBaseName();
    QList<TypeAffichageListeArchi> lignes;
    auto ajouter = [&](TypeEnumereTypeArchi AType, TDateTime ADate, const QString& AChemin, const QString& ACarte) {
        lignes.append({AType, ADate, ACarte, AChemin});
        if (AProgression)
            AProgression->Avancer(1);
    };
    if (AProgression)
        AProgression->SetTexte(QStringLiteral("Traitement en cours..."));
    // The folders are listed and the names compared as they are: a base name may hold "[", "?" or
    // "*", which a name filter would read as a pattern.
    const QDir::Filters fichiers = QDir::Files | QDir::Hidden | QDir::System;
    auto correspond = [](const QString& ANom, const QString& ADebut, const QString& AFin) {
        return ANom.size() >= ADebut.size() + AFin.size() && ANom.startsWith(ADebut, Qt::CaseInsensitive) &&
               ANom.endsWith(AFin, Qt::CaseInsensitive);
    };
    if (!ARepertoireSauvegarde.isEmpty() && QFileInfo(ARepertoireSauvegarde).isDir()) {
        for (const QFileInfo& f : QDir(ARepertoireSauvegarde).entryInfoList(fichiers)) {
            if (!correspond(f.fileName(), nomSansExtension, QStringLiteral(".sauv")))
                continue;
            ajouter(TypeEnumereTypeArchi::Sauvegarde, DateFichier(f), f.absoluteFilePath(),
                    ALecteur ? ALecteur->TexteCarteFichier(f.absoluteFilePath()) : QString());
        }
    }
    if (!ARepertoireArchivage.isEmpty() && QFileInfo(ARepertoireArchivage).isDir()) {
        const QDir archivage(ARepertoireArchivage);
        for (const QFileInfo& d : archivage.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
            const QFileInfo base(d.absoluteFilePath() + QLatin1Char('/') + nomSansExtension + QStringLiteral(".arch"));
            const QFileInfo zip(d.absoluteFilePath() + QLatin1Char('/') + nomSansExtension + ExtensionArchiveDatee);
            if (base.isFile())
                ajouter(TypeEnumereTypeArchi::Archive, DateFichier(base), base.absoluteFilePath(),
                        ALecteur ? ALecteur->TexteCarteFichier(base.absoluteFilePath()) : QString());
            else if (zip.isFile())
                ajouter(TypeEnumereTypeArchi::Archive, DateFichier(zip), zip.absoluteFilePath(),
                        ALecteur ? ALecteur->TexteCarteArchive(zip.absoluteFilePath(), QStringLiteral(".zvn")) : QString());
        }
        for (const QFileInfo& f : archivage.entryInfoList(fichiers)) {
            QString nomBase, horodatage;
            TDateTime date;
            if (correspond(f.fileName(), nomSansExtension + QLatin1Char('_'), ExtensionArchiveDatee) &&
                DecoderNomArchiveDatee(f.fileName(), nomBase, horodatage, date) && nomBase == nomSansExtension)
                ajouter(TypeEnumereTypeArchi::Archive, date, f.absoluteFilePath(),
                        ALecteur ? ALecteur->TexteCarteArchive(f.absoluteFilePath(), QStringLiteral(".zvn")) : QString());
        }
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const TypeAffichageListeArchi& A, const TypeAffichageListeArchi& B) {
        return A.DateArchi > B.DateArchi;
    });
    return lignes;
}

bool ArchiverBase(IIHMArchives& AIHM, IRemplacementBaseAffichee* ABaseAffichee, int32_t ARang) {
    const QString affichee = NetBaseDIndiceChargee(ARang) ? CheminNetBaseDIndice(ARang) : QString();
    QString nomBase = affichee;
    if (!AIHM.ChoisirBaseAArchiver(nomBase, QFileInfo(affichee).absolutePath()) || !QFileInfo(nomBase).isFile())
        return false;
    if (!affichee.isEmpty() && MemeChemin(nomBase, affichee) && NetBaseDIndiceModifiee(ARang) &&
        AIHM.Confirmer(QStringLiteral("Désirez-vous enregistrer votre base ?")) && ABaseAffichee)
        ABaseAffichee->EnregistrerBaseAffichee();
    const QFileInfo info(nomBase);
    QString nomArchive = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('(') +
                         info.suffix() + QStringLiteral(").zip");
    TypeFichiersAnnexesArchives options = 0;
    if (!AIHM.ChoisirArchive(nomArchive, options))
        return false;
    options |= static_cast<uint16_t>(TypeFichierAnnexeArchive::FAA_InternetCategorie);
    // The archive replaces the file of its name: it must not be the base itself.
    if (MemeChemin(nomArchive, info.absoluteFilePath())) {
        AIHM.AfficherErreur(Format(QStringLiteral("L'archive ne peut remplacer la base %s"), {info.absoluteFilePath()}),
                            QStringLiteral("Impossible d'archiver la base !"));
        return false;
    }
    try {
        const gestionarchives::TProgressionEtape progression(&AIHM, QStringLiteral("Compactage de la base en cours..."));
        TConstructeurArchiveBaseSansProfils::CreateBaseNonChargee(info.absoluteFilePath(), options)
            ->LancerConstruction(nomArchive, progression.FProgression.get());
        return true;
    } catch (const std::exception& e) {
        // Nothing is left at the archive's name: the user learns that there is no archive.
        AIHM.AfficherErreur(ResultatDException(e)->GetMessage(), QStringLiteral("Impossible d'archiver la base !"));
        return false;
    }
}

bool Decompacter(const QString& ANomArchive, const QString& ARepertoireDestination, bool ABaseChargee,
                 QString& ANouveauNomBase, const QString& AExtensionBase, IIHMArchives* AIHM, bool AAvecProgression) {
    try {
        const gestionarchives::TProgressionEtape progression(AAvecProgression ? AIHM : nullptr, QStringLiteral("Patientez..."));
        TExtracteurArchiveBaseComplete extracteur(ABaseChargee, ANouveauNomBase, KTousFichiersAnnexesArchives,
                                                  ARepertoireDestination);
        extracteur.SetExtensionBase(AExtensionBase);
        extracteur.SimulerExtraction(ANomArchive);
        // The simulation read the archive's base; without one there is nothing to open.
        const QString nom = extracteur.NomBaseExtraite();
        const QString extraite = ARepertoireDestination + QLatin1Char('/') +
                                 (ANouveauNomBase.isEmpty() ? nom : ANouveauNomBase + AExtensionBase);
        if (!nom.isEmpty()) {
            extracteur.Extraire(ANomArchive, false);
            if (extracteur.NombreEchecs() > 0)
                throw EExceptionZip(QStringLiteral("Extraction incomplète"));
        }
        if (nom.isEmpty() || !QFileInfo(extraite).isFile()) {
            if (AIHM)
                AIHM->AfficherErreur(Format(QStringLiteral("Aucune base n'a été trouvée dans l'archive %s"), {ANomArchive}),
                                     QStringLiteral("Impossible de décompacter !"));
            return false;
        }
        if (ANouveauNomBase.isEmpty())
            ANouveauNomBase = nom.left(nom.size() - AExtensionBase.size());
        return true;
    } catch (const std::exception&) {
        if (AIHM)
            AIHM->AfficherErreur(
                Format(QStringLiteral("Au moins un fichier de l'archive ne peut être décompacté dans le répertoire %s"),
                       {ARepertoireDestination}),
                QStringLiteral("Impossible de décompacter !"));
        return false;
    }
}

bool RecupererBase(IIHMArchives& AIHM, IRemplacementBaseAffichee* ABaseAffichee, bool ABaseChargee, int32_t ARang,
                   const QString& ANomArchive, QString& ANomNouvelleBase) {
    QString archive = ANomArchive;
    const QString affichee = CheminNetBaseDIndice(ARang);
    if (archive.isEmpty() &&
        !AIHM.ChoisirArchiveARecuperer(archive, affichee.isEmpty() ? QString() : QFileInfo(affichee).absolutePath()))
        return false;
    const QFileInfo info(archive);
    QString nom = info.fileName();
    if (nom.endsWith(gestionarchives::ExtensionArchiveDatee, Qt::CaseInsensitive))
        nom.chop(gestionarchives::ExtensionArchiveDatee.size());
    else
        nom = info.completeBaseName();
    QString nomBase = info.absolutePath() + QLatin1Char('/') + nom + QStringLiteral("_Archive.zvn");
    if (!AIHM.ChoisirNomBaseRecuperee(nomBase, info.absolutePath()))
        return false;
    const QFileInfo choisi(nomBase);
    QString nouveauNom = choisi.completeBaseName();
    const QString extension = choisi.suffix().isEmpty() ? QStringLiteral(".zvn") : QLatin1Char('.') + choisi.suffix();
    if (!Decompacter(archive, choisi.absolutePath(), ABaseChargee, nouveauNom, extension, &AIHM, true))
        return false;
    ANomNouvelleBase = choisi.absolutePath() + QLatin1Char('/') + nouveauNom + extension;
    return ABaseAffichee && ABaseAffichee->OuvrirBaseAffichee(ANomNouvelleBase, QString());
}

QString LibelleRestauration(const TypeAffichageListeArchi& ALigne) {
    const QString date = DateTimeToQDate(ALigne.DateArchi).toString(QStringLiteral("dd-MM-yyyy"));
    return (ALigne.TypeArchi == TypeEnumereTypeArchi::Archive ? QStringLiteral("ArchiveDu") : QStringLiteral("SauvegardeDu")) + date;
}

QString NomBaseRestauree(const QString& ANomBaseAffichee, const QString& ALibelle) {
    const QFileInfo info(ANomBaseAffichee);
    return info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('_') + ALibelle + QStringLiteral(".zvn");
}

bool RestaurerLigne(const TypeAffichageListeArchi& ALigne, const QString& ANomBaseAffichee,
                    IRemplacementBaseAffichee* ABaseAffichee, IGestionTraitementDiffere* AGestion, IIHMArchives* AIHM) {
    if (!AGestion || !ABaseAffichee)
        return false;
    QString base = ALigne.CheminCompletBase;
    if (ALigne.TypeArchi == TypeEnumereTypeArchi::Archive) {
        const QString dossier = QFileInfo(base).absolutePath();
        QString nom;
        if (!Decompacter(base, dossier, false, nom, QStringLiteral(".zvn"), AIHM, true))
            return false;
        base = dossier + QLatin1Char('/') + nom + QStringLiteral(".zvn");
    }
    const Ref<ITraitementDiffere> traitement = Creer<TTraitementDiffereRestaurationArchiveAppGraphique>(
        ABaseAffichee, base, ANomBaseAffichee, NomBaseRestauree(ANomBaseAffichee, LibelleRestauration(ALigne)));
    return AGestion->Ajouter(traitement.get());
}

// ---------------------------------------------------------------------------------------------

TTraitementDiffereApresSortieSaisieEtFermetureFiches::TTraitementDiffereApresSortieSaisieEtFermetureFiches(
    IRemplacementBaseAffichee* ABaseAffichee, bool AAvecFiche)
    : TImplemente(true), FBaseAffichee(ABaseAffichee), FAvecFiche(AAvecFiche) {
    if (FAvecFiche && FBaseAffichee)
        FBaseAffichee->SortirSaisieEtFermerFiches();
}

bool TTraitementDiffereApresSortieSaisieEtFermetureFiches::PeutEtreExecute() {
    return !(FAvecFiche && FBaseAffichee && FBaseAffichee->SortirSaisieEtFermerFiches());
}

TTraitementDiffereRestaurationArchiveAppGraphique::TTraitementDiffereRestaurationArchiveAppGraphique(
    IRemplacementBaseAffichee* ABaseAffichee, const QString& ANomBaseAOuvrir, const QString& ANomBaseAffichee,
    const QString& ANomEnregistrerSous)
    : TTraitementDiffereApresSortieSaisieEtFermetureFiches(ABaseAffichee, true), FNomBaseAOuvrir(ANomBaseAOuvrir),
      FNomBaseAffichee(ANomBaseAffichee), FNomEnregistrerSous(ANomEnregistrerSous) {}

bool TTraitementDiffereRestaurationArchiveAppGraphique::Executer() {
    if (!FBaseAffichee)
        return false;
    if (FBaseAffichee->OuvrirBaseAffichee(FNomBaseAOuvrir, FNomEnregistrerSous))
        return true;
    return FBaseAffichee->OuvrirBaseAffichee(FNomBaseAffichee, QString());
}

} // namespace zv
