#pragma once
// Helpers of the archive tests (header only; tests include it, the program never): files of a
// base, raw zip archives written entry by entry as a foreign program would, and headless dialogs.

#include "storage/archives/gestionarchives.h"
#include "storage/displayed/interfacesbaseaffichee.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QStringList>

#include <zip.h>

#include <sys/stat.h>

namespace zv::test {

inline bool EcrireFichierArchive(const QString& AChemin, const QByteArray& AContenu) {
    QDir().mkpath(QFileInfo(AChemin).absolutePath());
    QFile f(AChemin);
    return f.open(QIODevice::WriteOnly) && f.write(AContenu) == AContenu.size();
}

inline QByteArray LireFichierArchive(const QString& AChemin) {
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An entry of a raw archive; a link when ALien.
struct TEntreeBrute {
    QString Nom;
    QByteArray Contenu;
    bool Lien = false;
};

// Writes the entries as they are named, with no check of ours in the way.
inline bool EcrireZipBrut(const QString& AChemin, const QList<TEntreeBrute>& AEntrees) {
    int erreur = 0;
    zip_t* archive = zip_open(QFile::encodeName(AChemin).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!archive)
        return false;
    QList<QByteArray> contenus;
    for (const TEntreeBrute& e : AEntrees) {
        contenus << e.Contenu;
        zip_source_t* source = zip_source_buffer(archive, contenus.last().constData(), zip_uint64_t(contenus.last().size()), 0);
        const zip_int64_t index = zip_file_add(archive, e.Nom.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
        if (e.Lien)
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
    }
    return zip_close(archive) == 0;
}

// The dialogs answer as set; the messages shown are kept.
class TIHMArchivesEssai : public TImplemente<TObjetInterfacable, IIHMArchives> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TIHMArchivesEssai() : TImplemente(true) {}

    bool ChoisirBaseAArchiver(QString& ANomFichier, const QString&) override {
        if (FBaseAArchiver.isEmpty())
            return false;
        ANomFichier = FBaseAArchiver;
        return true;
    }
    bool Confirmer(const QString& AQuestion) override {
        FQuestions << AQuestion;
        return FReponse;
    }
    bool ChoisirArchive(QString& ANomArchive, TypeFichiersAnnexesArchives& AOptions) override {
        FArchiveProposee = ANomArchive;
        if (!FArchive.isEmpty())
            ANomArchive = FArchive;
        AOptions = FOptions;
        return true;
    }
    bool ChoisirArchiveARecuperer(QString& ANomArchive, const QString&) override {
        ANomArchive = FArchiveARecuperer;
        return !ANomArchive.isEmpty();
    }
    bool ChoisirNomBaseRecuperee(QString& ANomBase, const QString&) override {
        FBaseProposee = ANomBase;
        if (!FBaseRecuperee.isEmpty())
            ANomBase = FBaseRecuperee;
        return true;
    }
    Ref<IProgressionFichier> CreerProgression(const QString& ATexte) override {
        FProgressions << ATexte;
        return nullptr;
    }
    void AfficherErreur(const QString& AMessage, const QString& ATitre) override { FErreurs << ATitre + QStringLiteral(" | ") + AMessage; }

    QString FBaseAArchiver;
    QString FArchive;
    TypeFichiersAnnexesArchives FOptions = 0;
    QString FArchiveARecuperer;
    QString FBaseRecuperee;
    bool FReponse = true;

    QString FArchiveProposee;
    QString FBaseProposee;
    QStringList FQuestions;
    QStringList FProgressions;
    QStringList FErreurs;
};

// Opening a base "as the displayed one" copies it to the name it is saved under; a name in
// FRefus fails. FFichesOuvertes windows are still open, one closing at each attempt.
class TRemplacementBaseEssai : public TImplemente<TObjetInterfacable, IRemplacementBaseAffichee> {
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    TRemplacementBaseEssai() : TImplemente(true) {}

    bool EnregistrerBaseAffichee() override {
        ++FEnregistrements;
        return true;
    }
    bool OuvrirBaseAffichee(const QString& ANomFichier, const QString& ANomEnregistrerSous) override {
        FOuvertures << qMakePair(ANomFichier, ANomEnregistrerSous);
        if (FRefus.contains(ANomFichier) || !QFileInfo(ANomFichier).isFile())
            return false;
        return ANomEnregistrerSous.isEmpty() || QFile::copy(ANomFichier, ANomEnregistrerSous);
    }
    bool SortirSaisieEtFermerFiches() override {
        if (FFichesOuvertes == 0)
            return false;
        --FFichesOuvertes;
        return true;
    }

    int FEnregistrements = 0;
    int FFichesOuvertes = 0;
    QStringList FRefus;
    QList<QPair<QString, QString>> FOuvertures;
};

} // namespace zv::test
