#include "storage/archives/emplacementarchiver.h"

#include "application/journals/journauxevenements.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "platform/chemins.h"
#include "storage/archives/compresseurabzipper.h"
#include "storage/archives/zipper.h"
#include "storage/basefile/netbase.h"
#include "storage/fileset/fichiersannexes.h"
#include "storage/sessions/listenetbases.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace zv {

namespace emplacementarchiver {

// An "Emplacement" of the descriptor in the native form; refused when absolute or climbing.
QString EmplacementVerifie(const QString& AEmplacement) {
    const QString natif = CheminWindowsVersNatif(AEmplacement);
    if (natif.isEmpty() || EstCheminAbsolu(AEmplacement) || natif.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        throw EExceptionZip(Format(QStringLiteral("Emplacement refusé dans l'archive : %s"), {AEmplacement}));
    return natif;
}

// The file name without folder and extension, blanks trimmed.
QString NomSansExtension(const QString& ANomFichier) { return Trim(QFileInfo(ANomFichier).completeBaseName()); }

} // namespace emplacementarchiver

QString RenommerEntreeBase(const QString& ANom, const QString& AAncienNom, const QString& ANouveauNom) {
    const QString nom = CheminWindowsVersNatif(ANom);
    const QStringList anciennes = CheminWindowsVersNatif(AAncienNom).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (anciennes.isEmpty() || ANouveauNom.isEmpty())
        return nom;
    const QStringList parties = nom.split(QLatin1Char('/'));
    if (parties.size() > anciennes.size()) {
        for (qsizetype i = 0; i < anciennes.size(); ++i)
            if (parties[i].compare(anciennes[i], Qt::CaseInsensitive) != 0)
                return nom;
        return (QStringList{ANouveauNom} + parties.mid(anciennes.size())).join(QLatin1Char('/'));
    }
    if (parties.size() == 1 && anciennes.size() == 1) {
        if (nom.compare(anciennes[0], Qt::CaseInsensitive) == 0)
            return ANouveauNom;
        const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
        const qsizetype fin = point > 0 ? point : nom.size();
        if (QStringView(nom).left(fin).compare(anciennes[0], Qt::CaseInsensitive) == 0)
            return ANouveauNom + nom.mid(fin);
    }
    return nom;
}

void TSimulateurExtraction::SimulerExtractionFichier(const QString& ARepertoireDestination, const QString& ANomFichier) {
    QString chemin;
    if (EstCheminAbsolu(ANomFichier) || CheminWindowsVersNatif(ANomFichier).split(QLatin1Char('/')).contains(QStringLiteral("..")) ||
        !ResoudreDansDossier(ARepertoireDestination, ANomFichier, chemin))
        throw EExceptionZip(Format(QStringLiteral("Nom de fichier refusé dans l'archive : %s"), {ANomFichier}));
    const QString dossier = QFileInfo(chemin).absolutePath();
    if (!QFileInfo(dossier).isDir() && !QDir().mkpath(dossier))
        throw EExceptionZip(QStringLiteral("Le répertoire d'extraction n'a pu être créé"));
    QFile f(chemin);
    // A file already there is only opened: creating it would empty it.
    const bool existe = f.exists();
    if (!f.open(existe ? QIODevice::WriteOnly | QIODevice::Append : QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EExceptionZip(Format(QStringLiteral("Le fichier %s ne peut être écrit"), {chemin}));
    f.close();
    if (!existe)
        f.remove();
}

// ---------------------------------------------------------------------------------------------

TEmplacementAArchiver::TEmplacementAArchiver() = default;

TEmplacementAArchiver::~TEmplacementAArchiver() = default;

void TEmplacementAArchiver::Taguer(TMVAbUnZipper&, const QString&) {}

void TEmplacementAArchiver::ApresParcours(TypeParcoursExtraction) {}

void TEmplacementAArchiver::AjouterAuDescriptif(TNoeudXml) {}

QString TEmplacementAArchiver::RenommerFichier(const QString& ANomFichier, const QString& AAncienNom,
                                               const QString& ANouveauNom) const {
    return RenommerEntreeBase(ANomFichier, AAncienNom, ANouveauNom);
}

void TEmplacementAArchiver::SetStreamExtrait(TMemoryStream* AStream) {
    FStreamPropre.reset();
    FStreamExtrait = AStream;
    FGestionMemoire = AStream == nullptr;
}

void TEmplacementAArchiver::AjouterElement(TNoeudXml ARacine, const QString& ANom, const QString& AEmplacement) {
    ARacine.AjouterElement(ANom).SetAttribut(QStringLiteral("Emplacement"), AEmplacement);
}

void TEmplacementAArchiver::ExecuteExtraction(TMVAbUnZipper& AUnZipper, TNoeudXml ARacine, TypeParcoursExtraction AParcours) {
    if (AParcours == TypeParcoursExtraction::TPE_PourAnalyseCoherence)
        return;
    const TNoeudXml element = ARacine.SelectionnerNoeud(GetNom());
    if (element) {
        for (const TNoeudXml& n : element.SelectionnerNoeuds(QStringLiteral("descendant-or-self::*[@Emplacement]"))) {
            const QString emplacement = n.Attribut(QStringLiteral("Emplacement"));
            emplacementarchiver::EmplacementVerifie(emplacement);
            switch (AParcours) {
            case TypeParcoursExtraction::TPE_PourExtraction:
                Extraire(AUnZipper, emplacement);
                break;
            case TypeParcoursExtraction::TPE_PourMiseTags:
                Taguer(AUnZipper, emplacement);
                break;
            case TypeParcoursExtraction::TPE_PourSimulation:
                Simuler(AUnZipper, emplacement);
                break;
            default:
                break;
            }
        }
    }
    ApresParcours(AParcours);
}

void TEmplacementAArchiver::EtapeExtraction(TMVAbUnZipper& AUnZipper, const QString& AEmplacement, const QString& ANouveauNom,
                                            const QString& AAncienTexte, TypeParcoursExtraction AParcours,
                                            const QStringList& AFiltres) {
    const bool enMemoire = FDestinationExtraction == KDestinationStream;
    if (AParcours == TypeParcoursExtraction::TPE_PourAnalyseCoherence ||
        (AParcours == TypeParcoursExtraction::TPE_PourSimulation && enMemoire))
        return;
    const QString emplacement = emplacementarchiver::EmplacementVerifie(AEmplacement);
    try {
        AUnZipper.ClearTags();
        if (!enMemoire) {
            AUnZipper.BaseDirectory = FDestinationExtraction;
        } else if (FGestionMemoire) {
            FStreamPropre = std::make_unique<TMemoryStream>();
            FStreamExtrait = FStreamPropre.get();
        }
        for (const QString& filtre : AFiltres)
            AUnZipper.TagItems(emplacement + CheminWindowsVersNatif(filtre));
        if (AParcours == TypeParcoursExtraction::TPE_PourMiseTags)
            return;
        const QList<TElementZip> elements = AUnZipper.Elements();
        for (const TElementZip& e : elements) {
            if (!e.Tagged)
                continue;
            if (enMemoire) {
                FNomFichierExtrait = e.FileName;
                const QByteArray contenu = AUnZipper.ExtraireEnMemoire(e);
                if (FStreamExtrait) {
                    FStreamExtrait->SetSize(0);
                    FStreamExtrait->WriteBuffer(contenu.constData(), contenu.size());
                    FStreamExtrait->SetPosition(0);
                }
                break;
            }
            const QString nom = ANouveauNom.isEmpty() ? e.FileName : RenommerFichier(e.FileName, AAncienTexte, ANouveauNom);
            if (AParcours == TypeParcoursExtraction::TPE_PourSimulation) {
                if (e.EstLien)
                    throw EExceptionZip(Format(QStringLiteral("Nom de fichier refusé dans l'archive : %s"), {e.FileName}));
                AUnZipper.CheminExtraction(e, nom);
                TSimulateurExtraction::SimulerExtractionFichier(FDestinationExtraction, nom);
            } else {
                AUnZipper.ExtraireElement(e, nom);
            }
        }
    } catch (...) {
        if (FGestionMemoire) {
            FStreamPropre.reset();
            FStreamExtrait = nullptr;
        }
        throw;
    }
}

// ---------------------------------------------------------------------------------------------

TEmplacementAArchiver_Base::TEmplacementAArchiver_Base(const QString& ANomBase, bool AAvecFichiersUtilisateurs,
                                                       bool ABaseChargee, int32_t ARang)
    : FNomBase(ANomBase), FAvecFichiersUtilisateurs(AAvecFichiersUtilisateurs), FBaseChargee(ABaseChargee), FRang(ARang) {}

std::unique_ptr<TEmplacementAArchiver_Base> TEmplacementAArchiver_Base::CreateForExtractionAvecInfos(const QString& ANouveauNomBase) {
    auto emplacement = std::make_unique<TEmplacementAArchiver_Base>(QString());
    emplacement->FNouveauNomBase = ANouveauNomBase;
    return emplacement;
}

QStringList TEmplacementAArchiver_Base::Filtres() { return {QStringLiteral("*.*"), QStringLiteral("\\UTILISATEURS\\*.*")}; }

void TEmplacementAArchiver_Base::Extraire(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    EtapeExtraction(AUnZipper, AEmplacement, FNouveauNomBase, AEmplacement, TypeParcoursExtraction::TPE_PourExtraction, Filtres());
}

void TEmplacementAArchiver_Base::Taguer(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    EtapeExtraction(AUnZipper, AEmplacement, FNouveauNomBase, AEmplacement, TypeParcoursExtraction::TPE_PourMiseTags, Filtres());
}

void TEmplacementAArchiver_Base::Simuler(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    EtapeExtraction(AUnZipper, AEmplacement, FNouveauNomBase, AEmplacement, TypeParcoursExtraction::TPE_PourSimulation, Filtres());
}

void TEmplacementAArchiver_Base::Initialiser(TCompresseurAbZipper& ACompresseur) {
    ACompresseur.Zipper()->Recurse = false;
    ACompresseur.SetBaseDirectory(QFileInfo(FNomBase).absolutePath());
}

void TEmplacementAArchiver_Base::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
    const QStringList utilisateurs = FAvecFichiersUtilisateurs ? ListeFichiersAnnexes(FNomBase, false, true) : QStringList();
    TNetBase* base = FBaseChargee && ExisteNetBaseDIndice(FRang) ? NetBaseDIndice(FRang) : nullptr;
    bool ok;
    if (base && base->NomFichier() == FNomBase) {
        base->Enregistrer();
        ok = ArchiverFichiersAnnexes(ACompresseur, utilisateurs, base->Fichier());
    } else {
        ok = ArchiverFichiersAnnexes(ACompresseur, QStringList{FNomBase} + utilisateurs, nullptr);
    }
    // An archive without its base, or without some of its files, is no archive of it.
    if (!ok)
        throw EExceptionZip(Format(QStringLiteral("Impossible d'archiver la base %s"), {FNomBase}));
}

void TEmplacementAArchiver_Base::AjouterAuDescriptif(TNoeudXml ARacine) {
    AjouterElement(ARacine, GetNom(), QFileInfo(FNomBase).completeBaseName());
}

// ---------------------------------------------------------------------------------------------

TEmplacementAArchiver_FichierAssocie::TEmplacementAArchiver_FichierAssocie(const QString& ANomBase, bool APourExtraction) {
    if (APourExtraction) {
        // The new base name comes without extension: a dot in it is part of the name.
        FNouveauNomBase = Trim(QFileInfo(ANomBase).fileName());
        if (ANomBase.contains(QLatin1Char('/')))
            FDestinationExtraction = QFileInfo(ANomBase).absolutePath();
    } else {
        FRacineFichierAssocie = QFileInfo(ANomBase).absolutePath();
        FRepertoireFichierDansZip = emplacementarchiver::NomSansExtension(ANomBase);
    }
}

void TEmplacementAArchiver_FichierAssocie::Traiter(TMVAbUnZipper& AUnZipper, const QString& AEmplacement,
                                                   TypeParcoursExtraction AParcours) {
    // The old base name: the "Emplacement" N\<sub-folder> without its last part.
    QStringList parties = CheminWindowsVersNatif(AEmplacement).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString ancien;
    if (parties.size() > 1) {
        parties.removeLast();
        ancien = parties.join(QLatin1Char('/'));
    }
    EtapeExtraction(AUnZipper, AEmplacement, FNouveauNomBase, ancien, AParcours,
                    {QStringLiteral("\\*\\*.*"), QStringLiteral("\\*.*")});
}

void TEmplacementAArchiver_FichierAssocie::Extraire(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    Traiter(AUnZipper, AEmplacement, TypeParcoursExtraction::TPE_PourExtraction);
}

void TEmplacementAArchiver_FichierAssocie::Taguer(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    Traiter(AUnZipper, AEmplacement, TypeParcoursExtraction::TPE_PourMiseTags);
}

void TEmplacementAArchiver_FichierAssocie::Simuler(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    Traiter(AUnZipper, AEmplacement, TypeParcoursExtraction::TPE_PourSimulation);
}

void TEmplacementAArchiver_FichierAssocie::Initialiser(TCompresseurAbZipper& ACompresseur) {
    ACompresseur.Zipper()->Recurse = true;
    FElementsDansArchive = false;
}

void TEmplacementAArchiver_FichierAssocie::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
    const QString dossier = FRacineFichierAssocie + QLatin1Char('/') + FRepertoireFichierDansZip + QLatin1Char('/') + SousRepertoire();
    if (!QFileInfo(dossier).isDir())
        return;
    ACompresseur.SetBaseDirectory(FRacineFichierAssocie);
    FElementsDansArchive = ACompresseur.AjouterFichiersAvecFiltre(dossier, QStringLiteral("*.*"), true) > 0;
}

void TEmplacementAArchiver_FichierAssocie::AjouterAuDescriptif(TNoeudXml ARacine) {
    // Written in the Windows form the archives have always carried.
    if (FElementsDansArchive)
        AjouterElement(ARacine, GetNom(), FRepertoireFichierDansZip + QLatin1Char('\\') + SousRepertoire());
}

// ---------------------------------------------------------------------------------------------

void TEmplacementAArchiver_JournalEvenement::Extraire(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    EtapeExtraction(AUnZipper, AEmplacement, QString(), QString(), TypeParcoursExtraction::TPE_PourExtraction, {QString()});
}

void TEmplacementAArchiver_JournalEvenement::Taguer(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    EtapeExtraction(AUnZipper, AEmplacement, QString(), QString(), TypeParcoursExtraction::TPE_PourMiseTags, {QString()});
}

void TEmplacementAArchiver_JournalEvenement::Simuler(TMVAbUnZipper& AUnZipper, const QString& AEmplacement) {
    EtapeExtraction(AUnZipper, AEmplacement, QString(), QString(), TypeParcoursExtraction::TPE_PourSimulation, {QString()});
}

void TEmplacementAArchiver_JournalEvenement::Initialiser(TCompresseurAbZipper& ACompresseur) {
    ACompresseur.Zipper()->Recurse = true;
    FElementsDansArchive = false;
}

void TEmplacementAArchiver_JournalEvenement::AjouterALArchive(TCompresseurAbZipper& ACompresseur) {
    Ref<IJournauxEvenements> journaux;
    if (!TSingletonDictionnaireExtensions::GetDictionnaireExtensions() || !TSingletonDictionnaireExtensions::TryGet(journaux))
        return;
    const QString nom = journaux->GetNomFichier(0);
    TStream* flux = journaux->GetFlux(0);
    if (nom.isEmpty() || !flux || !QFileInfo(nom).isFile())
        return;
    FRepertoireJournalEvenement = QFileInfo(nom).absolutePath();
    FNomFichier = QFileInfo(nom).fileName();
    ACompresseur.SetBaseDirectory(FRepertoireJournalEvenement);
    FElementsDansArchive = ACompresseur.AjouterFichierDepuisStream(nom, flux, true);
}

void TEmplacementAArchiver_JournalEvenement::AjouterAuDescriptif(TNoeudXml ARacine) {
    if (FElementsDansArchive)
        AjouterElement(ARacine, GetNom(), FNomFichier);
}

} // namespace zv
