#include "storage/archives/extracteurarchive.h"

#include "application/journals/journauxevenements.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/text/format.h"
#include "platform/chemins.h"
#include "storage/archives/constructeurarchive.h"
#include "storage/archives/zipper.h"

#include <QtCore/QFileInfo>

namespace zv {

namespace extracteurarchive {

void JournaliserExtraction(const QString& ATexte) {
    Ref<IJournauxEvenements> journaux;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions() && TSingletonDictionnaireExtensions::TryGet(journaux))
        journaux->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, ATexte, QStringLiteral("Extraction d'archive"));
}

// A base name from an archive: a plain file name, never a path.
bool NomBaseAcceptable(const QString& ANom) {
    const QString natif = CheminWindowsVersNatif(ANom);
    return !natif.isEmpty() && !natif.contains(QLatin1Char('/')) && natif != QStringLiteral("..") &&
           natif != QStringLiteral(".") && !EstCheminAbsolu(ANom);
}

} // namespace extracteurarchive

TExtracteurArchive::TExtracteurArchive(TMVAbUnZipper* AUnZipper, std::unique_ptr<TConstructeurDescriptif> AConstructeurDescriptif)
    : FZipperPropre(AUnZipper ? nullptr : InstancierZipperParDefaut()),
      FAbUnZipper(AUnZipper ? AUnZipper : FZipperPropre.get()),
      FConstructeurDescriptifAbsent(std::move(AConstructeurDescriptif)) {
    FAbUnZipper->SurConfirmation = [this](const TElementZip& AElement) {
        if (AElement.FileName.compare(KNomDescriptifArchive, Qt::CaseInsensitive) != 0)
            ++FNombreExtraits;
    };
    FAbUnZipper->SurEchec = [this](const TElementZip& AElement, const QString& ADestination) {
        EchecElement(AElement, ADestination);
    };
}

TExtracteurArchive::~TExtracteurArchive() {
    FAbUnZipper->SurConfirmation = nullptr;
    FAbUnZipper->SurEchec = nullptr;
}

std::unique_ptr<TMVAbUnZipper> TExtracteurArchive::InstancierZipperParDefaut() { return std::make_unique<TMVAbUnZipper>(); }

void TExtracteurArchive::AjouterEmplacement(std::unique_ptr<TEmplacementAArchiver> AEmplacement) {
    FListeEmplacements.push_back(std::move(AEmplacement));
}

void TExtracteurArchive::EchecElement(const TElementZip& AElement, const QString& ADestination) {
    --FNombreExtraits;
    ++FNombreEchecs;
    extracteurarchive::JournaliserExtraction(
        Format(QStringLiteral("Echec de l'extraction de %s dans %s"), {AElement.FileName, ADestination}));
}

void TExtracteurArchive::Extraire(const QString& ANomArchive, bool AnalyserCoherenceSeulement) {
    Parcourir(ANomArchive, AnalyserCoherenceSeulement ? TypeParcoursExtraction::TPE_PourAnalyseCoherence
                                                      : TypeParcoursExtraction::TPE_PourExtraction);
}

void TExtracteurArchive::SimulerExtraction(const QString& ANomArchive) {
    Parcourir(ANomArchive, TypeParcoursExtraction::TPE_PourSimulation);
}

void TExtracteurArchive::MettreTags() { Parcourir(QString(), TypeParcoursExtraction::TPE_PourMiseTags); }

void TExtracteurArchive::LireDescriptif() {
    FDescriptif.Vider();
    FDescriptifValide = false;
    FVersion = TypeVersion();
    const qsizetype indice = FAbUnZipper->Chercher(KNomDescriptifArchive);
    QByteArray contenu;
    if (indice >= 0)
        contenu = FAbUnZipper->ExtraireEnMemoire(FAbUnZipper->Elements()[indice]);
    if (!contenu.isEmpty()) {
        try {
            FDescriptif.Charger(contenu);
            FDescriptifValide = FDescriptif.Racine().Nom() == QStringLiteral("InfosArchive");
            for (const TNoeudXml& n :
                 FDescriptif.Racine().SelectionnerNoeuds(QStringLiteral("VersionLogicielEcrivain/TypeVersion/Numero"))) {
                bool ok = false;
                const uint32_t numero = n.Texte().trimmed().toUInt(&ok);
                if (!ok || numero > 255)
                    throw EErreurXml(QStringLiteral("Version invalide"));
                FVersion.Numeros.push_back(uint8_t(numero));
            }
        } catch (const Exception&) {
            FDescriptifValide = false;
            FVersion = TypeVersion();
        }
    } else if (FConstructeurDescriptifAbsent) {
        FDescriptifValide = FConstructeurDescriptifAbsent->Construire(*FAbUnZipper, FDescriptif);
    }
}

void TExtracteurArchive::Parcourir(const QString& ANomArchive, TypeParcoursExtraction AParcours) {
    const bool tags = AParcours == TypeParcoursExtraction::TPE_PourMiseTags;
    if (!tags) {
        FNombreExtraits = 0;
        FNombreEchecs = 0;
        FAbUnZipper->Ouvrir(ANomArchive);
    } else {
        FAbUnZipper->ClearTags();
    }
    try {
        LireDescriptif();
        if (FDescriptifValide) {
            ApresLectureDescriptif(FDescriptif.Racine());
            if (AParcours != TypeParcoursExtraction::TPE_PourAnalyseCoherence)
                for (const auto& emplacement : FListeEmplacements)
                    emplacement->ExecuteExtraction(*FAbUnZipper, FDescriptif.Racine(), AParcours);
        } else {
            SansDescriptifValide(AParcours == TypeParcoursExtraction::TPE_PourSimulation);
        }
    } catch (...) {
        if (!tags)
            FAbUnZipper->CloseArchive();
        throw;
    }
    // The tags are what the tagging pass leaves; the other passes close the archive.
    if (!tags)
        FAbUnZipper->CloseArchive();
}

void TExtracteurArchive::SansDescriptifValide(bool) {
    throw EExceptionZip(QStringLiteral("Ce fichier n'est pas un fichier archive valide."));
}

// ---------------------------------------------------------------------------------------------

TExtracteurArchiveBaseComplete::TExtracteurArchiveBaseComplete(bool ABaseChargee, const QString& ANouveauNomBase,
                                                               TypeFichiersAnnexesArchives AFichiers,
                                                               const QString& ADestinationBaseExtraite)
    : TExtracteurArchive(nullptr, nullptr), FBaseChargee(ABaseChargee), FNouveauNomBase(ANouveauNomBase),
      FDestinationBaseExtraite(ADestinationBaseExtraite) {
    using F = TypeFichierAnnexeArchive;
    std::unique_ptr<TEmplacementAArchiver> base = TEmplacementAArchiver_Base::CreateForExtractionAvecInfos(ANouveauNomBase);
    base->SetDestinationExtraction(ADestinationBaseExtraite);
    AjouterEmplacement(std::move(base));
    const QString nom = ADestinationBaseExtraite + QLatin1Char('/') + ANouveauNomBase;
    auto ajouter = [&](std::unique_ptr<TEmplacementAArchiver> AEmplacement) {
        AEmplacement->SetDestinationExtraction(ADestinationBaseExtraite);
        AjouterEmplacement(std::move(AEmplacement));
    };
    if (AFichierAnnexe(AFichiers, F::FAA_Photos))
        ajouter(std::make_unique<TEmplacementAArchiver_Photos>(nom, true));
    if (AFichierAnnexe(AFichiers, F::FAA_LettresTypes))
        ajouter(std::make_unique<TEmplacementAArchiver_Courriers>(nom, true));
    if (AFichierAnnexe(AFichiers, F::FAA_DocumentsJoints)) {
        ajouter(std::make_unique<TEmplacementAArchiver_DocJoints>(nom, true));
        ajouter(std::make_unique<TEmplacementAArchiver_DocStage>(nom, true));
    }
    if (AFichierAnnexe(AFichiers, F::FAA_CourriersArchives))
        ajouter(std::make_unique<TEmplacementAArchiver_Archives>(nom, true));
}

void TExtracteurArchiveBaseComplete::ApresLectureDescriptif(TNoeudXml ARacine) {
    FNomBaseExtraite.clear();
    const QString nom = ARacine.SelectionnerNoeud(QStringLiteral("//Base")).Attribut(QStringLiteral("Emplacement"));
    if (nom.isEmpty())
        return;
    if (!extracteurarchive::NomBaseAcceptable(nom))
        throw EExceptionZip(Format(QStringLiteral("Emplacement refusé dans l'archive : %s"), {nom}));
    FNomBaseExtraite = nom + FExtensionBase;
}

void TExtracteurArchiveBaseComplete::SansDescriptifValide(bool ASimulation) {
    TMVAbUnZipper& zip = UnZipper();
    zip.BaseDirectory = FDestinationBaseExtraite;
    FNomBaseExtraite.clear();
    for (const TElementZip& e : zip.Elements()) {
        if (!e.EstDossier && CorrespondMasqueZip(e.FileName, Format(QStringLiteral("*%s"), {FExtensionBase}))) {
            FNomBaseExtraite = e.FileName;
            break;
        }
    }
    const QString ancien = FNomBaseExtraite.left(FNomBaseExtraite.size() - FExtensionBase.size());
    const QList<TElementZip> elements = zip.Elements();
    for (const TElementZip& e : elements) {
        if (e.EstDossier)
            continue;
        const QString nom = RenommerEntreeBase(e.FileName, ancien, FNouveauNomBase);
        if (ASimulation) {
            zip.CheminExtraction(e, nom);
            TSimulateurExtraction::SimulerExtractionFichier(FDestinationBaseExtraite, nom);
        } else {
            zip.ExtraireElement(e, nom);
        }
    }
}

} // namespace zv
