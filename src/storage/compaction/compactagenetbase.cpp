#include "storage/compaction/compactagenetbase.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/erreur.h"
#include "foundation/process/informationapplication.h"
#include "foundation/process/lignedecommande.h"
#include "foundation/process/progression.h"
#include "foundation/systeme/path.h"
#include "platform/bibliothequedynamique.h"
#include "foundation/text/format.h"
#include "storage/basefile/netbase.h"
#include "storage/displayed/interfacesbaseaffichee.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/ecrituresure.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QTemporaryDir>

namespace zv {

namespace compactagenetbase {

using TypeVersionEstGeree = int32_t (*)(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t);
using TypeConvertir = int32_t (*)(const void*, int64_t, void**, int32_t*);
using TypeLibererMemoire = void (*)(void*);

Ref<IInformationApplication> InformationApplication() {
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions())
        TSingletonDictionnaireExtensions::TryGet(information);
    return information;
}

// The program's name and AVersion written with ANombre numbers.
QString NomEtVersion(const TypeVersion& AVersion, int32_t ANombre) {
    QString texte;
    if (const Ref<IInformationApplication> information = InformationApplication())
        information->FormaterVersionDe(AVersion, ANombre, texte, 0);
    else
        texte = QStringLiteral("ZORVANE ") + TypeVersion::Create(AVersion, ANombre).EnChaine();
    return texte;
}

TypeVersion VersionProgramme() {
    TypeVersion version = TNetBase::VersionApplicationParDefaut();
    if (const Ref<IInformationApplication> information = InformationApplication())
        information->GetVersion(version);
    return version;
}

// The progress shows the compaction for its time.
struct TProgressionCompactage {
    Ref<IProgressionFichier> FProgression;
    explicit TProgressionCompactage(IProgression* AProgression) : FProgression(Supports<IProgressionFichier>(AProgression)) {
        if (FProgression) {
            FProgression->SetTexte(QStringLiteral("Compactage en cours..."));
            FProgression->Afficher();
        }
    }
    ~TProgressionCompactage() {
        if (FProgression)
            FProgression->Masquer();
    }
    TProgressionCompactage(const TProgressionCompactage&) = delete;
    TProgressionCompactage& operator=(const TProgressionCompactage&) = delete;
};

// Copies the whole of AContenu into the first free backup name; false on any failure. The copy is
// a base: written in a private folder and published readable by its owner and group only.
bool CopierAvantConversion(const QString& ANomFichier, const QByteArray& AContenu) {
    const QString nom = TCompactageNetBase::NomCopieAvantConversion(ANomFichier);
    const QTemporaryDir prive(ModeleDossierPrive(nom));
    if (!prive.isValid())
        return false;
    const QString provisoire = prive.filePath(QFileInfo(nom).fileName());
    QFile copie(provisoire);
    if (!copie.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    const bool ecrite = copie.write(AContenu) == AContenu.size() && copie.flush();
    copie.close();
    return ecrite && PublierFichierPrive(provisoire, nom);
}

// The conversion by a library that handles the file; false on any failure.
bool Convertir(TBibliothequeDynamique& ABibliotheque, const QString& ANomFichier, IProgression* AProgression) {
    const auto convertir = reinterpret_cast<TypeConvertir>(ABibliotheque.Symbole("Convertir"));
    const auto liberer = reinterpret_cast<TypeLibererMemoire>(ABibliotheque.Symbole("LibererMemoire"));
    if (!convertir || !liberer)
        return false;
    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly))
        return false;
    const TProgressionCompactage progression(AProgression);
    const QByteArray contenu = fichier.readAll();
    if (contenu.size() != fichier.size())
        return false;
    fichier.close();
    void* converti = nullptr;
    int32_t tailleConvertie = 0;
    bool reussi = false;
    try {
        reussi = convertir(contenu.constData(), int64_t(contenu.size()), &converti, &tailleConvertie) != 0 &&
                 tailleConvertie >= 0 && (converti || tailleConvertie == 0) &&
                 CopierAvantConversion(ANomFichier, contenu);
        // Written beside the base and renamed over it: a failure leaves the base as it was.
        if (reussi) {
            QSaveFile converte(ANomFichier);
            reussi = converte.open(QIODevice::WriteOnly) &&
                     converte.write(static_cast<const char*>(converti), tailleConvertie) == tailleConvertie &&
                     converte.commit();
        }
    } catch (...) {
        reussi = false;
    }
    liberer(converti);
    return reussi;
}

} // namespace compactagenetbase

TCompactageNetBase::TCompactageNetBase(const QString& ARepertoire) : TImplemente(true), FRepertoire(ARepertoire) {}

QStringList TCompactageNetBase::Candidats() const {
    QStringList candidats;
    const QDir dossier(FRepertoire.isEmpty() ? RepertoireModule(true) : FRepertoire);
    const QStringList noms =
        dossier.entryList({QStringLiteral("ConvBase*") + TBibliothequeDynamique::Suffixe()}, QDir::Files, QDir::Name);
    for (const QString& nom : noms)
        candidats.append(dossier.absoluteFilePath(nom));
    QString chemin;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("DllConvBase"), chemin) && !chemin.isEmpty() &&
        QFileInfo(chemin).isAbsolute())
        candidats.append(chemin);
    return candidats;
}

QString TCompactageNetBase::NomCopieAvantConversion(const QString& ANomFichier) {
    const QFileInfo info(ANomFichier);
    const QString debut = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("_CMD");
    QString nom = debut + QStringLiteral(".bak");
    for (int32_t n = 1; QFileInfo::exists(nom); ++n)
        nom = debut + QString::number(n) + QStringLiteral(".bak");
    return nom;
}

bool TCompactageNetBase::Compacter(const QString& ANomFichier, uint8_t AGenreApplication, IProgression* AProgression,
                                   const TypeVersion& AVersionLue) {
    const TypeVersion version = TypeVersion::Create(AVersionLue, 4);
    for (const QString& candidat : Candidats()) {
        TBibliothequeDynamique bibliotheque;
        if (!bibliotheque.Charger(candidat))
            continue;
        const auto gere = reinterpret_cast<compactagenetbase::TypeVersionEstGeree>(bibliotheque.Symbole("VersionEstGeree"));
        if (!gere || (gere(AGenreApplication, version.Numeros[0], version.Numeros[1], version.Numeros[2],
                           version.Numeros[3]) & 0xFF) == 0)
            continue;
        const bool reussi = compactagenetbase::Convertir(bibliotheque, ANomFichier, AProgression);
        bibliotheque.Decharger();
        if (reussi)
            return true;
        throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, nullptr);
    }
    EExceptionAbandonLecture abandon(TypeCauseAbandonLecture::CausePreRenseignee, nullptr);
    abandon.AffecterMessageEtTitre(
        QStringLiteral("La base n'est pas correctement compactée.") + QStringLiteral("\r\n") +
            Format(QStringLiteral("Veuillez l'enregistrer à nouveau avec %s pour pouvoir l'ouvrir dans %s."),
                   {QString(compactagenetbase::NomEtVersion(AVersionLue, 3) + QStringLiteral(".x")),
                    compactagenetbase::NomEtVersion(compactagenetbase::VersionProgramme(), 4)}),
        QStringLiteral("Ouverture impossible"));
    throw abandon;
}

} // namespace zv
