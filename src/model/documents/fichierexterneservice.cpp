#include "model/documents/fichierexterneservice.h"

#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/systeme/path.h"
#include "foundation/text/format.h"
#include "model/documents/fichierexterne.h"
#include "platform/chemins.h"
#include "proxies/proxyservicelocal.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/resultatsbase.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSet>

namespace zv {

namespace fichierexterneservice {

[[noreturn]] void LeverArticleInexistant() {
    Ref<IResultat> resultat = Creer<TResultatBaseArticleInexistant>();
    resultat->CreerException()->Raise();
    Q_UNREACHABLE();
}

TypeFichierExterne LireArticle(TXiFichierExterne& ATable, uint32_t ANumero) {
    TypeFichierExterne fichier;
    if (!ATable.Lire(ANumero, fichier))
        LeverArticleInexistant();
    return fichier;
}

// A path below AFichier's folder, native form: the key of obsolete-file detection.
QString CleRelative(const QString& ACheminRelatif) {
    return QDir::cleanPath(CheminWindowsVersNatif(ACheminRelatif));
}

// Deletes the files of ADossier (walked without following links) whose path below ARacine is not
// in AConnus; a sub-folder left without files is deleted. Whether the folder holds files still.
bool SupprimerNonConnus(const QDir& ARacine, const QString& ADossier, const QSet<QString>& AConnus) {
    bool garde = false;
    const QFileInfoList entrees = QDir(ADossier).entryInfoList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entree : entrees) {
        if (entree.isDir() && !entree.isSymLink()) {
            if (SupprimerNonConnus(ARacine, entree.filePath(), AConnus))
                garde = true;
            else
                QDir(ARacine).rmdir(ARacine.relativeFilePath(entree.filePath()));
        } else if (AConnus.contains(ARacine.relativeFilePath(entree.filePath())) ||
                   !QFile::remove(entree.filePath())) {
            garde = true;
        }
    }
    return garde;
}

} // namespace fichierexterneservice

using fichierexterneservice::LireArticle;

void TServiceFichierExterne::RecenserProxies() {
    RecenserProxy(Creer<TProxyServiceLocal>(IServiceFichierExterne::IID).get());
}

void TServiceFichierExterne::AvantEcritureContenu(const QString&, TStream*) {}

QString TServiceFichierExterne::CheminComplet(uint32_t AGenre, const QString& ACheminRelatif) {
    const QString chemin = FTable->CheminCompletDuGenre(AGenre, ACheminRelatif);
    if (chemin.isEmpty())
        throw Exception(Format(QStringLiteral("Chemin de fichier externe refusé : %s"), {ACheminRelatif}));
    return TPath::AjouterExtendedPrefix(chemin);
}

void TServiceFichierExterne::VerifierLongueur(uint32_t AGenre, const QString& ACheminRelatif) {
    if (FTable->CheminJointDuGenre(AGenre, ACheminRelatif).size() >= 260)
        throw Exception(QStringLiteral("Le nom de fichier est trop long. Veuillez le renommer."));
}

void TServiceFichierExterne::EcrireContenu(const QString& ACheminComplet, TStream* AStream) {
    const QString dossier = QFileInfo(ACheminComplet).path();
    if (!QDir().mkpath(dossier))
        TResultatFichierExterne::Lever(codes_fichier_externe::CreationRepertoires, dossier);
    QSaveFile fichier(ACheminComplet);
    bool ecrit = fichier.open(QIODevice::WriteOnly);
    if (ecrit && AStream) {
        const int64_t position = AStream->GetPosition();
        AStream->SetPosition(0);
        char tampon[16384];
        for (int64_t lus; ecrit && (lus = AStream->Read(tampon, sizeof tampon)) > 0;)
            ecrit = fichier.write(tampon, lus) == lus;
        AStream->SetPosition(position);
    }
    if (!ecrit || !fichier.commit())
        TResultatFichierExterne::Lever(codes_fichier_externe::CopieFlux, ACheminComplet);
}

std::unique_ptr<TFluxSerialisable> TServiceFichierExterne::PrendreCopie(uint32_t ANumero) {
    std::unique_ptr<TFluxSerialisable> copie;
    if (FControle && FControle->GetControle1())
        return copie;
    try {
        GetStreamFichier(ANumero, copie);
    } catch (const Exception&) {
        copie.reset();
    }
    return copie;
}

void TServiceFichierExterne::GarderCopie(uint32_t ANumero, const std::unique_ptr<TFluxSerialisable>& ACopie) {
    const QString dossier = FTable->RepertoireTransaction();
    if (!ACopie || dossier.isEmpty())
        return;
    const QString chemin = TPath::Make(dossier, QString::number(ANumero), false);
    if (QFileInfo::exists(chemin))
        return;
    EcrireContenu(chemin, ACopie.get());
}

void TServiceFichierExterne::CreerFichier(const QString& ANomFichierRelatif, uint32_t AGenre, TStream* AStream,
                                          uint32_t& ANumeroCree) {
    VerifierLongueur(AGenre, ANomFichierRelatif);
    const QString chemin = CheminComplet(AGenre, ANomFichierRelatif);
    AvantEcritureContenu(ANomFichierRelatif, AStream);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FTable);
    CreerEnregistrement(ANomFichierRelatif, AGenre, AStream ? AStream->GetSize() : 0,
                        AStream ? TXiFichierExterne::Empreinte(*AStream) : QString(), ANumeroCree);
    EcrireContenu(chemin, AStream);
    transaction->Valider();
}

void TServiceFichierExterne::CreerEnregistrement(const QString& ANomFichierRelatif, uint32_t AGenre, int64_t ATaille,
                                                 const QString& ACheckSum, uint32_t& ANumeroCree) {
    CheminComplet(AGenre, ANomFichierRelatif);
    TypeFichierExterne fichier;
    FTable->InitialiserArticle(fichier);
    fichier.Genre = AGenre;
    fichier.CheminRelatif = ANomFichierRelatif;
    fichier.Taille = ATaille;
    fichier.Checksum = ACheckSum;
    ANumeroCree = FTable->Ajouter(fichier);
}

void TServiceFichierExterne::CreerEnregistrementFichier(const QString& ANomFichierRelatif, uint32_t AGenre,
                                                        TStream* AStream, uint32_t& ANumeroCree) {
    const QString chemin = FTable->CheminCompletDuGenre(AGenre, ANomFichierRelatif);
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile())
        return;
    AvantEcritureContenu(ANomFichierRelatif, AStream);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FTable);
    CreerEnregistrement(ANomFichierRelatif, AGenre, AStream ? AStream->GetSize() : 0,
                        AStream ? TXiFichierExterne::Empreinte(*AStream) : QString(), ANumeroCree);
    transaction->Valider();
}

void TServiceFichierExterne::ModifierNomFichier(uint32_t ANumeroFichierExterne, const QString& ANomFichierRelatif,
                                                bool ARenommageFichierPhysique) {
    TypeFichierExterne fichier = LireArticle(*FTable, ANumeroFichierExterne);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FTable);
    std::unique_ptr<TFluxSerialisable> copie;
    if (ARenommageFichierPhysique)
        copie = PrendreCopie(ANumeroFichierExterne);
    const QString ancien = fichier.CheminRelatif;
    CheminComplet(fichier.Genre, ANomFichierRelatif);
    fichier.CheminRelatif = ANomFichierRelatif;
    FTable->ModifierArticle(ANumeroFichierExterne, fichier);
    if (ARenommageFichierPhysique) {
        VerifierLongueur(fichier.Genre, ANomFichierRelatif);
        if (!RenommerFichierPhysique(ancien, ANomFichierRelatif, fichier.Genre)) {
            transaction->Annuler();
            TResultatFichierExterne::Lever(codes_fichier_externe::Renommage, ancien);
        }
    }
    transaction->Valider();
    GarderCopie(ANumeroFichierExterne, copie);
}

void TServiceFichierExterne::ModifierFichier(uint32_t ANumeroFichierExterne, TStream* AStream,
                                             bool AFichierPhysiqueSeulement) {
    TypeFichierExterne fichier = LireArticle(*FTable, ANumeroFichierExterne);
    const QString chemin = CheminComplet(fichier.Genre, fichier.CheminRelatif);
    AvantEcritureContenu(fichier.CheminRelatif, AStream);
    std::unique_ptr<TFluxSerialisable> copie;
    if (!AFichierPhysiqueSeulement)
        copie = PrendreCopie(ANumeroFichierExterne);
    EcrireContenu(chemin, AStream);
    if (AFichierPhysiqueSeulement)
        return;
    if (AStream) {
        AStream->SetPosition(0);
        fichier.Taille = AStream->GetSize();
        fichier.Checksum = TXiFichierExterne::Empreinte(*AStream);
    } else {
        fichier.Taille = 0;
        fichier.Checksum.clear();
    }
    FTable->ModifierArticle(ANumeroFichierExterne, fichier);
    GarderCopie(ANumeroFichierExterne, copie);
}

bool TServiceFichierExterne::ModifierEnregistrement(uint32_t ANumeroFichierExterne, TStream* AStream) {
    TypeFichierExterne fichier;
    if (!AStream || !FTable->Lire(ANumeroFichierExterne, fichier))
        fichierexterneservice::LeverArticleInexistant();
    AStream->SetPosition(0);
    fichier.Taille = AStream->GetSize();
    fichier.Checksum = TXiFichierExterne::Empreinte(*AStream);
    FTable->ModifierArticle(ANumeroFichierExterne, fichier);
    return true;
}

bool TServiceFichierExterne::RenommerFichierPhysique(const QString& AAncienFichierRelatif,
                                                     const QString& ANouveauFichierRelatif, uint32_t AGenre) {
    const QString ancien = FTable->CheminCompletDuGenre(AGenre, AAncienFichierRelatif);
    const QString nouveau = FTable->CheminCompletDuGenre(AGenre, ANouveauFichierRelatif);
    return !ancien.isEmpty() && !nouveau.isEmpty() &&
           QFile::rename(TPath::AjouterExtendedPrefix(ancien), TPath::AjouterExtendedPrefix(nouveau));
}

void TServiceFichierExterne::GestionFichierPhysiqueAbsent(uint32_t ANumeroFichierExterne) {
    TypeFichierExterne fichier;
    if (!FTable->Lire(ANumeroFichierExterne, fichier))
        return;
    fichier.Taille = 0;
    fichier.Checksum.clear();
    FTable->ModifierArticle(ANumeroFichierExterne, fichier);
}

void TServiceFichierExterne::SupprimerFichier(uint32_t ANumeroFichierExterne, bool AAccepteFichierPhysiqueAbsent) {
    const TypeFichierExterne fichier = LireArticle(*FTable, ANumeroFichierExterne);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(*FTable);
    const QString chemin = FTable->CheminCompletDeFichier(ANumeroFichierExterne, true);
    const bool existe = !chemin.isEmpty() && QFileInfo(chemin).isFile();
    std::unique_ptr<TFluxSerialisable> copie;
    if (!AAccepteFichierPhysiqueAbsent || existe)
        copie = PrendreCopie(ANumeroFichierExterne);
    if (!(existe && QFile::remove(chemin)) && !(AAccepteFichierPhysiqueAbsent && !existe)) {
        transaction->Annuler();
        TResultatFichierExterne::Lever(codes_fichier_externe::Suppression, fichier.CheminRelatif);
    }
    // The file is gone: its copy is kept first, so that RollBack can bring it back even when the
    // record's deletion is refused.
    GarderCopie(ANumeroFichierExterne, copie);
    FTable->Supprimer(ANumeroFichierExterne);
    transaction->Valider();
}

bool TServiceFichierExterne::SupprimerFichierPhysique(uint32_t ANumeroFichierExterne) {
    const QString chemin = FTable->CheminCompletDeFichier(ANumeroFichierExterne, true);
    return !chemin.isEmpty() && QFile::remove(chemin);
}

void TServiceFichierExterne::SupprimerArticle(uint32_t ANumeroFichierExterne) {
    if (!FTable->Existe(ANumeroFichierExterne))
        fichierexterneservice::LeverArticleInexistant();
    FTable->Supprimer(ANumeroFichierExterne);
}

void TServiceFichierExterne::SupprimerFichiersObsoletes() {
    using O = TypeOptionGenreFichierExterne;
    const TInfosGenresFichierExterne genres = FTable->InfosGenres();
    for (const TInfosGenreFichierExterne& infos : genres) {
        if (!infos.FOptions.Contient(O::OGFEX_ASynchroniser) || !infos.FOptions.Contient(O::OGFEX_SuppressionFichiersObsoletes))
            continue;
        const QString racine = infos.RepertoireRacine();
        if (racine.isEmpty() || !QFileInfo(racine).isDir())
            continue;
        QSet<QString> connus;
        for (uint32_t numero : FTable->FichiersDuGenre(infos.FGenre))
            connus.insert(fichierexterneservice::CleRelative(FTable->ArticleExistant(numero).CheminRelatif));
        fichierexterneservice::SupprimerNonConnus(QDir(racine), racine, connus);
    }
}

void TServiceFichierExterne::SupprimerRollBackInformations() {
    const QString dossier = FTable->RepertoireTransaction();
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        return;
    const QFileInfoList entrees =
        QDir(dossier).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entree : entrees) {
        if (entree.isDir() && !entree.isSymLink())
            QDir(entree.filePath()).removeRecursively();
        else
            QFile::remove(entree.filePath());
    }
}

void TServiceFichierExterne::RollBack() {
    const QString dossier = FTable->RepertoireTransaction();
    if (dossier.isEmpty() || !QFileInfo(dossier).isDir())
        return;
    const QFileInfoList fichiers = QDir(dossier).entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name);
    for (const QFileInfo& copie : fichiers) {
        bool nombre = false;
        const uint32_t numero = copie.fileName().toUInt(&nombre, 10);
        if (!nombre || !FTable->Existe(numero))
            continue;
        QFile source(copie.filePath());
        if (!source.open(QIODevice::ReadOnly))
            continue;
        TMemoryStream contenu(source.readAll());
        try {
            ModifierFichier(numero, &contenu, true);
        } catch (const Exception&) {
            // the next copy is restored anyway
        }
    }
    SupprimerRollBackInformations();
}

void TServiceFichierExterne::GetStreamFichier(uint32_t ANumeroFichierExterne,
                                              std::unique_ptr<TFluxSerialisable>& AStream) {
    namespace c = codes_fichier_externe;
    AStream.reset();
    if (!FTable->Existe(ANumeroFichierExterne))
        TResultatFichierExterne::Lever(c::ArticleInexistant);
    auto flux = std::make_unique<TFluxSerialisable>();
    try {
        FTable->ChargerFichier(ANumeroFichierExterne, *flux);
    } catch (const EResultat& e) {
        Ref<IResultatFichierExterne> resultat = Supports<IResultatFichierExterne>(const_cast<EResultat&>(e).GetResultat());
        if (resultat && resultat->GetGenreErreur() == c::Desynchronise)
            throw;
        TResultatFichierExterne::Lever(c::CopieFlux, resultat ? resultat->GetDetail() : QString());
    }
    flux->SetPosition(0);
    AStream = std::move(flux);
}

void RecenserServiceFichierExterne(TListeProxiesServicesInvocables* AProxies, TXiFichierExterne* ATable,
                                   IControleBase* AControle, TBaseXi* ABaseXi) {
    CreerService<TServiceFichierExterne>(AProxies, ATable, AControle, ABaseXi);
}

} // namespace zv
