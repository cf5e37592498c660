#include "records/journals/customjournal.h"

#include "foundation/core/classefinalisable.h"
#include "foundation/text/encodage.h"
#include "foundation/containers/ensemble.h"
#include "foundation/log/lignejournal.h"
#include "records/journals/fichiertexte.h"
#include "records/formatters/formateurtexte.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

namespace zv {

// ---- TCacheFormateurFichierTexte

TCacheFormateurFichierTexte::TCacheFormateurFichierTexte(const QString& AEntete) : FEntete(AEntete) {}

TCacheFormateurFichierTexte::~TCacheFormateurFichierTexte() = default;

TFormateurTexte* TCacheFormateurFichierTexte::GetFormateur(const QString& ANomFichier) {
    if (FFormateur && ANomFichier == FNomFichier)
        return FFormateur.get();
    Fermer();
    if (!QFileInfo::exists(ANomFichier)) {
        QFile vide(ANomFichier);
        // Another process may create it meanwhile: opening it below is what counts.
        (void)vide.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    }
    // Read-write, so that opening keeps what the file holds.
    auto flux = std::make_unique<TFichierTexte>(ANomFichier, TModeFichier::LectureEcriture);
    flux->Seek(0, TSeekOrigin::soEnd);
    FFormateur = std::make_unique<TFormateurTexte>(TEncoding::UTF8(), flux.get(), true, FEntete, QStringLiteral("  "));
    (void)flux.release(); // the formatter's now
    FNomFichier = ANomFichier;
    return FFormateur.get();
}

QString TCacheFormateurFichierTexte::NomFichier() const {
    return FFormateur ? FNomFichier : QString();
}

void TCacheFormateurFichierTexte::Fermer() {
    FFormateur.reset();
    FNomFichier.clear();
}

// ---- Registry of journals

namespace {

std::unique_ptr<QHash<QString, TCustomJournal*>>& Registre() {
    static std::unique_ptr<QHash<QString, TCustomJournal*>> registre;
    return registre;
}

// A plain name of the journal's folder: no path separator, no "." or "..".
bool EstNomSimple(const QString& ANom) {
    return !ANom.contains(QLatin1Char('/')) && !ANom.contains(QLatin1Char('\\')) && ANom != QStringLiteral(".") &&
           ANom != QStringLiteral("..");
}

} // namespace

void EnregistrerJournal(TCustomJournal* AJournal) {
    auto& registre = Registre();
    if (!registre) {
        registre = std::make_unique<QHash<QString, TCustomJournal*>>();
        TClasseNonInstanciable::RecenserPourFinalisation(&LibererJournaux);
    }
    registre->insert(AJournal->GetNom(), AJournal);
}

TCustomJournal* TrouverJournal(const QString& ANom) {
    const auto& registre = Registre();
    return registre ? registre->value(ANom, nullptr) : nullptr;
}

void LibererJournaux() {
    auto& registre = Registre();
    if (!registre)
        return;
    // A journal still held by its owner stays in the registry until it goes, hence the copy.
    const QList<TCustomJournal*> journaux = registre->values();
    for (TCustomJournal* j : journaux)
        j->Liberer();
    registre.reset();
}

// ---- TCustomJournal

TCustomJournal::TCustomJournal(const QString& ANom, const QString& ANomFichierModele, bool AActif, int32_t ATailleMaxMo,
                               bool AIndicateurAdministration)
    : TObjetInterfacable(false), FNom(ANom), FNomFichierModele(ANomFichierModele), FActif(AActif),
      FTailleMaxMo(ATailleMaxMo), FIndicateurAdministration(AIndicateurAdministration) {
    EnregistrerJournal(this);
}

TCustomJournal::~TCustomJournal() {
    FCache.reset();
    auto& registre = Registre();
    if (registre && registre->value(FNom, nullptr) == this)
        registre->remove(FNom);
}

bool TCustomJournal::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IAdministrationJournal, IActivationJournal>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

QString TCustomJournal::GetEntete() {
    return {};
}

QString TCustomJournal::Dossier() const {
    return FNomFichierModele.left(FNomFichierModele.lastIndexOf(QLatin1Char('/')) + 1);
}

QString TCustomJournal::Extension() const {
    const qsizetype debutNom = FNomFichierModele.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype point = FNomFichierModele.lastIndexOf(QLatin1Char('.'));
    return point >= debutNom ? FNomFichierModele.mid(point) : QString();
}

QStringList TCustomJournal::ListeFichiers() {
    const QString dossier = Dossier();
    const QDir d(dossier.isEmpty() ? QStringLiteral(".") : dossier);
    const QString extension = Extension();
    // The pattern "*" + extension, matched without regard to case as the system's wildcards are.
    QStringList fichiers = d.entryList(QDir::Files | QDir::Hidden, QDir::NoSort);
    fichiers.removeIf([&extension](const QString& ANom) { return !ANom.endsWith(extension, Qt::CaseInsensitive); });
    TypeEnsembleString noms;
    noms.Assign(fichiers);
    return noms.Items();
}

QString TCustomJournal::NomFichierComplet(const QString& ANomFichier) {
    return Dossier() + ANomFichier + Extension();
}

QString TCustomJournal::GetNomFichierCourant() {
    return FNomFichierModele;
}

void TCustomJournal::SetActif(bool AActif) {
    FActif = AActif;
}

bool TCustomJournal::PurgerSelonTaille() {
    if (FTailleMaxMo <= 0)
        return false;
    // On 64 bits: a cap of 4096 MiB or more must not wrap to a small one.
    const int64_t limite = int64_t(FTailleMaxMo) * 1048576;
    bool resultat = false;
    try {
        const QString dossier = Dossier();
        const QStringList fichiers = ListeFichiers();
        int64_t total = 0;
        for (const QString& nom : fichiers)
            total += QFileInfo(dossier + nom).size();
        for (const QString& nom : fichiers) {
            if (total <= limite)
                break;
            const QString chemin = dossier + nom;
            const int64_t taille = QFileInfo(chemin).size();
            if (QFile::remove(chemin)) {
                total -= taille;
                resultat = true;
            }
        }
    } catch (...) {
    }
    return resultat;
}

void TCustomJournal::SupprimerFichier(const QString& ANomFichier) {
    if (!EstNomSimple(ANomFichier))
        return;
    try {
        const QString chemin = NomFichierComplet(ANomFichier);
        if (FCache && !FCache->NomFichier().isEmpty() && FCache->NomFichier().compare(chemin, Qt::CaseInsensitive) == 0)
            FCache.reset();
        QFile::remove(chemin);
    } catch (...) {
    }
}

void TCustomJournal::EcrireSiActif(const QString& ATexte) {
    if (FActif)
        Ecrire(ATexte);
}

void TCustomJournal::EcrireLigneBrute(const QString& ATexte) {
    try {
        if (!FCache)
            FCache = std::make_unique<TCacheFormateurFichierTexte>(GetEntete());
        const QString chemin = GetNomFichierCourant();
        CreerDossierJournal(QFileInfo(chemin).path());
        if (!QFileInfo::exists(chemin)) {
            PurgerSelonTaille();
            // A file deleted under the open cache is made again rather than written unseen.
            FCache->Fermer();
        }
        FCache->GetFormateur(chemin)->EcrireTexte(EchapperFinsDeLigne(ATexte));
    } catch (...) {
    }
}

QString TCustomJournal::GetIndentationTexte() const {
    return QString(std::max(FIndentation, 0), QLatin1Char(' '));
}

} // namespace zv
