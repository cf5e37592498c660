#include "storage/displayed/etapesbaseaffichee.h"

#include "application/journals/journauxevenements.h"
#include "application/session/utilisateurconnecte.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/process/informationapplication.h"
#include "foundation/systeme/disqueinfos.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "records/database/basexi.h"
#include "storage/basefile/netformatter.h"
#include "storage/displayed/dialoguesgestionfichier.h"
#include "storage/displayed/exceptiongestionfichieradistance.h"
#include "storage/displayed/recuperationbackupnetbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/fileset/fichiersannexes.h"
#include "storage/sessions/netbasetrans.h"
#include "storage/sessions/sessiondetravail.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QSysInfo>

namespace zv {

namespace etapesbaseaffichee {

const QString& TitreEcriture() {
    static const QString titre = QStringLiteral("Ecriture du fichier en erreur");
    return titre;
}

const QString& ExtensionBase() {
    static const QString extension = QStringLiteral(".zvn");
    return extension;
}

// The text of a failure: the result a storage exception carries, or the message.
QString TexteException(const std::exception& AException) {
    const Ref<IResultat> resultat = ResultatDException(AException);
    return resultat ? resultat->GetMessage() : QString::fromUtf8(AException.what());
}

QString NomClasseException(const std::exception& AException) {
    if (const auto* e = dynamic_cast<const Exception*>(&AException))
        return QString::fromLatin1(e->ClassType().FNom);
    return QStringLiteral("std::exception");
}

// The file-handling side may be none: no message is shown, no dialog opens (as if cancelled) and
// no progress window appears.
void MontrerErreur(IIHMGestionFichier* AIHM, const QString& AMessage, const QString& ATitre) {
    if (AIHM)
        AIHM->AfficherErreur(AMessage, ATitre);
}

bool DemanderFichierSauvegarde(IIHMGestionFichier* AIHM, QString& ANomFichier, const QString& ATitre,
                               const QString& ARepertoireInitial) {
    return AIHM && AIHM->ChoisirFichierSauvegarde(ANomFichier, ExtensionBase(), 0, ATitre, ARepertoireInitial);
}

Ref<IProgressionFichier> ProgressionDe(IIHMGestionFichier* AIHM, uint32_t AOptions) {
    return AIHM ? AIHM->CreerProgression(QString(), AOptions) : Ref<IProgressionFichier>();
}

// The steps below need the file set of a base with transactions.
TNetBaseTrans& BaseAvecFichiers(TNetBase* ABase) {
    auto* base = dynamic_cast<TNetBaseTrans*>(ABase);
    if (!base)
        throw EExceptionNet(QStringLiteral("Cette base ne gère pas ses fichiers"));
    return *base;
}

// The base holds changes not saved yet (its work session says so).
bool BaseModifiee(TNetBase* ABase) {
    auto* base = dynamic_cast<TNetBaseTrans*>(ABase);
    return base && base->Session() && base->Session()->EstModifiee();
}

// Copies a folder and what it holds; links are not followed.
void CopierDossierBase(const QString& ASource, const QString& ACible) {
    if (!QDir().mkpath(ACible))
        throw EInOutError(Format(QStringLiteral("Erreur de copie du fichier %s en %s"), {ASource, ACible}));
    const QFileInfoList entrees =
        QDir(ASource).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entree : entrees) {
        const QString cible = ACible + QLatin1Char('/') + entree.fileName();
        if (entree.isSymLink())
            continue;
        if (entree.isDir()) {
            CopierDossierBase(entree.absoluteFilePath(), cible);
        } else {
            QFile::remove(cible);
            if (!QFile::copy(entree.absoluteFilePath(), cible))
                throw EInOutError(
                    Format(QStringLiteral("Erreur de copie du fichier %s en %s"), {entree.absoluteFilePath(), cible}));
        }
    }
}

} // namespace etapesbaseaffichee

using namespace etapesbaseaffichee;

TypeUtilisateurNetBase UtilisateurBaseAffichee(IGestionUtilisateurConnecte* AUtilisateur) {
    TypeUtilisateurNetBase utilisateur;
    if (AUtilisateur)
        utilisateur.Numero = AUtilisateur->GetNumeroUtilisateur();
    return utilisateur;
}

TypeVersion VersionProgrammeBaseAffichee(IInformationApplication* AInformation) {
    if (!AInformation)
        return TNetBase::VersionApplicationParDefaut();
    TypeVersion version;
    AInformation->GetVersion(version);
    return version;
}

void CopierJeuFichiersBase(const QString& ANomFichier, const QString& ANomCopie) {
    QFile source(ANomFichier);
    if (!source.open(QIODevice::ReadOnly))
        throw EInOutError(Format(QStringLiteral("Impossible de copier le fichier %s en %s"), {ANomFichier, ANomCopie}));
    // Written whole under a temporary name, then renamed over the previous copy.
    QSaveFile copie(ANomCopie);
    bool ok = copie.open(QIODevice::WriteOnly);
    while (ok && !source.atEnd()) {
        const QByteArray bloc = source.read(1 << 20);
        ok = !bloc.isEmpty() && copie.write(bloc) == bloc.size();
    }
    if (!ok || !copie.commit())
        throw EInOutError(Format(QStringLiteral("Impossible de copier le fichier %s en %s"), {ANomFichier, ANomCopie}));
    CopierListeFichiersAnnexes(ANomFichier, ANomCopie, ListeFichiersAnnexes(ANomFichier, false, true));
}

// ---- TAuxEnregistrementFichier

TAuxEnregistrementFichier::TAuxEnregistrementFichier(IIHMGestionFichier* AIHM, IGestionUtilisateurConnecte* AUtilisateur,
                                                     IJournauxEvenements* AJournaux, IInformationApplication* AInformation,
                                                     IDossierSpecial* ADossiers, ICreerCopieBase* ACreerCopie)
    : TObjetInterfacable(true), FIHM(AIHM), FUtilisateur(AUtilisateur), FJournaux(AJournaux), FInformation(AInformation),
      FDossiers(ADossiers), FCreerCopie(ACreerCopie) {}

void TAuxEnregistrementFichier::Journaliser(const QString& ATexte, const QString& ADetails) {
    if (FJournaux)
        FJournaux->Ecrire(QStringLiteral("Sauvegarde"), PrioriteAnomalie(), 1, ADetails, ATexte);
}

void TAuxEnregistrementFichier::CreerCopieBak(TNetBase* ABase) {
    const QString nomBase = ABase->NomFichier();
    if (nomBase.isEmpty() || !QFileInfo(nomBase).isFile())
        return;
    QString copie = nomBase;
    if (TypeVersion::Create(ABase->VersionEcrite(), 3) < TypeVersion::Create(ABase->VersionFichier(), 3)) {
        TNetBase::NomAvecVersion(ABase->VersionStockee(), copie);
        copie = QFileInfo(copie).path() + QLatin1Char('/') + QFileInfo(copie).completeBaseName() + QStringLiteral(".bak");
        CopierJeuFichiersBase(nomBase, copie);
        const QString dossierExternes = DossierAnnexe(nomBase);
        if (QFileInfo(dossierExternes).isDir())
            CopierDossierBase(dossierExternes, DossierAnnexe(copie));
        return;
    }
    copie = QFileInfo(nomBase).path() + QLatin1Char('/') + QFileInfo(nomBase).completeBaseName() + QStringLiteral(".bak");
    CopierJeuFichiersBase(nomBase, copie);
}

void TAuxEnregistrementFichier::EcrireCopieLocaleForcee(TNetBase* ABase) {
    const QString libelle = QStringLiteral("Ecriture forcée en local");
    QString details;
    try {
        Journaliser(libelle + QStringLiteral(" INIT"), QStringLiteral("Nom Base : ") + ABase->NomFichier());
        QString dossier;
        if (FDossiers)
            FDossiers->Dossier(TypeDossierWindows::DW_Utilisateur, TypeNiveauDossierSpecial::NDS_AppliVersionnee,
                               ODS_Creer, QString(), dossier);
        if (dossier.isEmpty())
            throw EInOutError(QStringLiteral("Dossier de restauration inconnu"));
        dossier += QStringLiteral("/Restore");
        if (!QDir().mkpath(dossier))
            throw EInOutError(Format(QStringLiteral("Impossible de créer le dossier %s"), {dossier}));
        // The name comes from the base's own file name, without its folder.
        const QString nom = dossier + QLatin1Char('/') +
                            FormatDateTime(QStringLiteral("yyyymmddhhnnss"), Now(), FormatSettings()) +
                            QLatin1Char('_') + QFileInfo(ABase->NomFichier()).fileName();
        details = nom + QStringLiteral(" sur ") + QSysInfo::machineHostName().left(255);
        Journaliser(libelle + QStringLiteral(" Tentative d'écriture"), details);
        QString erreur;
        if (FCreerCopie && FCreerCopie->CreerCopie(ABase, nom, erreur))
            Journaliser(libelle + QStringLiteral(" SUCCES"), details);
        else
            Journaliser(libelle + QStringLiteral(" ECHEC"), erreur);
    } catch (const std::exception& e) {
        try {
            Journaliser(libelle + QStringLiteral(" Echec non géré"),
                        Format(QStringLiteral("%s (%s)"), {details, TexteException(e)}));
        } catch (const std::exception&) {
            // Nothing more can be done.
        }
    }
}

// ---- TAuxEnregistrerBaseServeur

TAuxEnregistrerBaseServeur::TAuxEnregistrerBaseServeur(IIHMGestionFichier* AIHM, IGestionUtilisateurConnecte* AUtilisateur,
                                                       IJournauxEvenements* AJournaux, IInformationApplication* AInformation,
                                                       IDossierSpecial* ADossiers, ICreerCopieBase* ACreerCopie,
                                                       bool ACopieBak, IEnregistrerSous* AEnregistrerSous)
    : TImplemente(AIHM, AUtilisateur, AJournaux, AInformation, ADossiers, ACreerCopie), FCopieBak(ACopieBak),
      FEnregistrerSous(AEnregistrerSous) {}

bool TAuxEnregistrerBaseServeur::Enregistrer(TNetBase* ABase, IProgressionFichier* AProgression) {
    (void)AProgression;
    try {
        QString message;
        if (!TDisqueInfos::LeDisqueEstPret(QFileInfo(ABase->NomFichier()).absolutePath(), &message, false))
            throw EExceptionEcritureDisqueNonPret(zv::Creer<TErreur>(message).get());
        if (FCopieBak)
            CreerCopieBak(ABase);
        const TypeUtilisateurNetBase utilisateur = UtilisateurBaseAffichee(FUtilisateur.get());
        Ref<IErreur> erreur;
        ABase->Enregistrer(erreur, &utilisateur);
        if (erreur)
            throw EExceptionEcritureFichier(erreur.get());
        return true;
    } catch (const EExceptionControlePreEcriture& e) {
        MontrerErreur(FIHM.get(), TexteException(e), TitreEcriture());
        return false;
    } catch (const std::exception& e) {
        const QString texte = TexteException(e);
        Journaliser(QStringLiteral("Exception levée à l'ecriture"), NomClasseException(e) + QStringLiteral(" - ") + texte);
        MontrerErreur(FIHM.get(), texte, TitreEcriture());
    }
    bool secours = false;
    try {
        secours = FEnregistrerSous &&
                  FEnregistrerSous->EnregistrerSous(ABase, QStringLiteral("Enregistrer la copie de secours sous"),
                                                    QString(), AProgression, QString(), false);
    } catch (const std::exception&) {
        secours = false;
    }
    if (!secours)
        EcrireCopieLocaleForcee(ABase);
    return false;
}

// ---- TAuxEnregistrerSousServeur

TAuxEnregistrerSousServeur::TAuxEnregistrerSousServeur(IIHMGestionFichier* AIHM, IGestionUtilisateurConnecte* AUtilisateur,
                                                       IJournauxEvenements* AJournaux, IInformationApplication* AInformation,
                                                       IDossierSpecial* ADossiers, ICreerCopieBase* ACreerCopie,
                                                       ICreerCopieDeSauvegardeNetBase* ACopieDeSauvegarde)
    : TImplemente(AIHM, AUtilisateur, AJournaux, AInformation, ADossiers, ACreerCopie),
      FCopieDeSauvegarde(ACopieDeSauvegarde) {}

bool TAuxEnregistrerSousServeur::EnregistrerSous(TNetBase* ABase, const QString& ATitre, const QString& ARepertoire,
                                                 IProgressionFichier* AProgression, const QString& ANomFichier, bool AForce) {
    (void)ARepertoire;
    return EnregistrerSousEssai(ABase, ATitre, AProgression, ANomFichier, AForce, true);
}

bool TAuxEnregistrerSousServeur::EnregistrerSousEssai(TNetBase* ABase, const QString& ATitre,
                                                      IProgressionFichier* AProgression, const QString& ANomFichier,
                                                      bool AForce, bool AReessayer) {
    try {
        QString nom = ANomFichier;
        if (nom.isEmpty() || (!AForce && QFileInfo::exists(nom))) {
            if (nom.isEmpty()) {
                const QFileInfo info(ABase->NomFichier());
                nom = info.path() + QLatin1Char('/') + info.completeBaseName() + ExtensionBase();
            }
            const QString titre = ATitre.isEmpty() ? QStringLiteral("Enregistrer la base sous") : ATitre;
            if (!DemanderFichierSauvegarde(FIHM.get(), nom, titre, QString()))
                return false;
        }
        ABase->ControlerAvantEcriture();
        if (QFileInfo::exists(nom) && FCopieDeSauvegarde) {
            if (MemeChemin(nom, ABase->NomFichier()))
                CreerCopieBak(ABase);
            else
                FCopieDeSauvegarde->CreerCopieDeSauvegarde(nom, VersionProgrammeBaseAffichee(FInformation.get()));
        }
        BaseAvecFichiers(ABase).EnregistrerSous(nom);
        return true;
    } catch (const EExceptionAbandonUtilisateur&) {
        return false;
    } catch (const EExceptionControlePreEcriture& e) {
        MontrerErreur(FIHM.get(), TexteException(e), TitreEcriture());
        return false;
    } catch (const std::exception& e) {
        MontrerErreur(FIHM.get(), TexteException(e), TitreEcriture());
    }
    if (AReessayer && !EnregistrerSousEssai(ABase, ATitre, AProgression, QString(), false, false))
        EcrireCopieLocaleForcee(ABase);
    return false;
}

// ---- TAuxGestionFermetureBaseServeur

TAuxGestionFermetureBaseServeur::TAuxGestionFermetureBaseServeur(IIHMGestionFichier* AIHM, IEnregistrerBase* AEnregistrer,
                                                                 IGestionUtilisateurConnecte* AUtilisateur,
                                                                 IInformationApplication* AInformation, uint8_t AFlags)
    : TImplemente(true), FIHM(AIHM), FEnregistrer(AEnregistrer), FUtilisateur(AUtilisateur), FInformation(AInformation),
      FFlags(AFlags) {}

bool TAuxGestionFermetureBaseServeur::ConfirmerFermeture(TNetBase* ABase, bool AQuitterApplication) {
    (void)AQuitterApplication;
    if ((FFlags & flags_fermeture::JamaisEnregistrer) || !BaseModifiee(ABase))
        return true;
    TypeReponseQuestion reponse = TypeReponseQuestion::Oui;
    if (FFlags & flags_fermeture::PoserQuestion) {
        if (const Ref<IDialoguesGestionFichier> dialogues = Supports<IDialoguesGestionFichier>(FIHM.get()))
            reponse = dialogues->Confirmer(
                QStringLiteral("Sauvegarder les dernières modifications avant de fermer la base ?"));
    }
    if (reponse == TypeReponseQuestion::Annuler)
        return false;
    if (reponse == TypeReponseQuestion::Non)
        return true;
    const Ref<IProgressionFichier> progression = ProgressionDe(FIHM.get(), options_progression::Pourcentage);
    if (progression)
        progression->Afficher();
    struct TMasquer {
        IProgressionFichier* FProgression;
        ~TMasquer() {
            if (FProgression)
                FProgression->Masquer();
        }
    } masquer{progression.get()};
    return FEnregistrer && FEnregistrer->Enregistrer(ABase, progression.get());
}

bool TAuxGestionFermetureBaseServeur::Fermer(TNetBase* ABase, bool AEcrireParametresUtilisateur) {
    const bool ecrireParametres =
        AEcrireParametresUtilisateur && !(FFlags & flags_fermeture::JamaisEnregistrer) &&
        (FFlags & flags_fermeture::ParametresUtilisateur) &&
        ABase->VersionEcrite() == VersionProgrammeBaseAffichee(FInformation.get());
    Ref<IProgressionFichier> progression;
    if (ecrireParametres || (FFlags & flags_fermeture::ToujoursEnregistrer)) {
        progression = ProgressionDe(FIHM.get(), options_progression::Plain);
        if (progression)
            progression->Afficher();
    }
    struct TMasquer {
        IProgressionFichier* FProgression;
        ~TMasquer() {
            if (FProgression)
                FProgression->Masquer();
        }
    } masquer{progression.get()};
    if ((FFlags & flags_fermeture::ToujoursEnregistrer) && FEnregistrer) {
        try {
            FEnregistrer->Enregistrer(ABase, progression.get());
        } catch (const std::exception&) {
            // The base is closed all the same.
        }
    }
    const TypeUtilisateurNetBase utilisateur = UtilisateurBaseAffichee(FUtilisateur.get());
    ABase->FermerBaseEcrireParametres(ecrireParametres ? &utilisateur : nullptr);
    return true;
}

// ---- TAuxLireBaseServeur

TAuxLireBaseServeur::TAuxLireBaseServeur(IIHMGestionFichier* AIHM, IFournisseurEtatAutorisations* AEtat, bool AOption,
                                         IGestionRecuperationBackupNetBase* ARecuperation, bool AComparerVersion,
                                         IInformationApplication* AInformation, IEnregistrerSous* AEnregistrerSous,
                                         IGestionUtilisateurConnecte* AUtilisateur)
    : TImplemente(true), FIHM(AIHM), FEtat(AEtat), FRecuperation(ARecuperation), FInformation(AInformation),
      FEnregistrerSous(AEnregistrerSous), FUtilisateur(AUtilisateur), FComparerVersion(AComparerVersion) {
    (void)AOption;
}

bool TAuxLireBaseServeur::Lire(TNetBase* ABase, const QString& ANomFichier, TypeOptionsLireBase AOptions,
                               const QString& ANomFichierEnregistrerSous, IProgressionFichier* AProgression) {
    using O = TypeOptionLireBase;
    try {
        TNetBaseTrans& base = BaseAvecFichiers(ABase);
        base.LireBaseDepuisFichiersParModes(ANomFichier, {}, Supports<IGestionRecuperation>(FRecuperation.get()).get(),
                                            UtilisateurBaseAffichee(FUtilisateur.get()));
        const QFileInfo info(ANomFichier);
        const bool autreVersion =
            FComparerVersion && TypeVersion::Create(base.VersionStockee(), 2) !=
                                    TypeVersion::Create(VersionProgrammeBaseAffichee(FInformation.get()), 2);
        const bool enregistrerSous = !ANomFichierEnregistrerSous.isEmpty() ||
                                     QString(QLatin1Char('.') + info.suffix()).compare(ExtensionBase(), Qt::CaseInsensitive) != 0 ||
                                     autreVersion;
        const bool consultation = FEtat && FEtat->EstEnConsultation();
        if (enregistrerSous && !consultation && !AOptionLireBase(AOptions, O::OLB_NePasEnregistrerSous)) {
            const QString titre = QStringLiteral("Enregistrer la base au nouveau format sous");
            if (ANomFichierEnregistrerSous.isEmpty() && AOptionLireBase(AOptions, O::OLB_ExceptionSurDemandeEnregistrerSous))
                throw EExceptionGFADDemandeEnregistrerSous(QString(), titre);
            if (!FEnregistrerSous ||
                !FEnregistrerSous->EnregistrerSous(ABase, titre, info.absolutePath(), AProgression, ANomFichierEnregistrerSous,
                                                   AOptionLireBase(AOptions, O::OLB_ForcerEnregistrerSousForce)))
                throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, nullptr);
        }
        return true;
    } catch (const EExceptionGFADDemandeEnregistrerSous&) {
        throw;
    } catch (const EExceptionAbandonPourRecuperationBackup&) {
        throw;
    } catch (const EExceptionAbandonLecture& e) {
        if (!e.FMessageAbandon.isEmpty())
            MontrerErreur(FIHM.get(), e.FMessageAbandon, e.FTitre);
    } catch (EExceptionNet& e) {
        if (const Ref<IResultat> resultat = e.GetResultat())
            MontrerErreur(FIHM.get(), resultat->GetMessage(), QStringLiteral("Lecture de la base impossible"));
    } catch (const std::exception& e) {
        MontrerErreur(FIHM.get(), TexteException(e), QStringLiteral("Lecture de la base impossible"));
    }
    return false;
}

// ---- TAuxCreerBaseServeur

TAuxCreerBaseServeur::TAuxCreerBaseServeur(IIHMGestionFichier* AIHM, IInformationApplication* AInformation,
                                           IGestionUtilisateurConnecte* AUtilisateur,
                                           ICreerCopieDeSauvegardeNetBase* ACopieDeSauvegarde)
    : TImplemente(true), FIHM(AIHM), FInformation(AInformation), FUtilisateur(AUtilisateur),
      FCopieDeSauvegarde(ACopieDeSauvegarde) {}

bool TAuxCreerBaseServeur::Creer(TNetBase* ABase, IParametrageCreationBase* AParametrage,
                                 IProgressionFichier* AProgression, const QString& ANomFichierOuRepInitial) {
    (void)AProgression;
    try {
        QString nom = ANomFichierOuRepInitial;
        if (QFileInfo(nom).fileName().isEmpty() || QFileInfo(nom).isDir()) {
            nom.clear();
            if (!DemanderFichierSauvegarde(FIHM.get(), nom, QStringLiteral("Créer une base"), ANomFichierOuRepInitial))
                return false;
        }
        if (QFileInfo::exists(nom) && FCopieDeSauvegarde)
            FCopieDeSauvegarde->CreerCopieDeSauvegarde(nom, VersionProgrammeBaseAffichee(FInformation.get()));
        const Ref<IParametrageCreationBase> parametrage(AParametrage);
        BaseAvecFichiers(ABase).CreerBase(nom, UtilisateurBaseAffichee(FUtilisateur.get()), [parametrage](TNetBase* ABaseCreee) {
            // Every parameter block of a new base, then what the user chose for it.
            if (TBaseXi* baseXi = ABaseCreee->BaseXi())
                baseXi->InitialiserParametres();
            if (parametrage)
                parametrage->AppliquerA(ABaseCreee);
        });
        return true;
    } catch (EExceptionNet& e) {
        if (e.GetResultat())
            MontrerErreur(FIHM.get(), e.Message(), QStringLiteral("Création base impossible"));
    } catch (const std::exception& e) {
        MontrerErreur(FIHM.get(), TexteException(e), QStringLiteral("Création base impossible"));
    }
    return false;
}

// ---- TAuxCreerCopieBase

TAuxCreerCopieBase::TAuxCreerCopieBase(IIHMGestionFichier* AIHM, IInformationApplication* AInformation,
                                       ICreerCopieDeSauvegardeNetBase* ACopieDeSauvegarde)
    : TImplemente(true), FIHM(AIHM), FInformation(AInformation), FCopieDeSauvegarde(ACopieDeSauvegarde) {}

bool TAuxCreerCopieBase::CreerCopieInteractive(TNetBase* ABase, QString& ARepertoire) {
    QString nom = Format(QStringLiteral("Copie_%s"), {QFileInfo(ABase->NomFichier()).fileName()});
    nom = QFileInfo(nom).completeBaseName() + ExtensionBase();
    if (!DemanderFichierSauvegarde(FIHM.get(), nom, QStringLiteral("Créer une copie de la base"), ARepertoire))
        return false;
    QString erreur;
    if (CreerCopie(ABase, nom, erreur)) {
        ARepertoire = QFileInfo(nom).absolutePath();
        return true;
    }
    MontrerErreur(FIHM.get(), erreur, QStringLiteral("Impossible de copier la base"));
    return false;
}

bool TAuxCreerCopieBase::CreerCopie(TNetBase* ABase, const QString& ANomFichier, QString& AErreur) {
    AErreur.clear();
    try {
        if (QFileInfo::exists(ANomFichier) && FCopieDeSauvegarde)
            FCopieDeSauvegarde->CreerCopieDeSauvegarde(ANomFichier, VersionProgrammeBaseAffichee(FInformation.get()));
        if (const Ref<IResultat> resultat = ABase->CreerCopie(ANomFichier, false)) {
            AErreur = resultat->GetMessage();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        AErreur = TexteException(e);
        return false;
    }
}

// ---- TAuxCreerCopieDeSauvegardeNetBase

TAuxCreerCopieDeSauvegardeNetBase::TAuxCreerCopieDeSauvegardeNetBase(TListeNetFormatterClass* AFormatters)
    : TImplemente(true), FFormatters(AFormatters) {}

QString TAuxCreerCopieDeSauvegardeNetBase::NomCopieDeSauvegarde(const QString& ANomFichier,
                                                                 const TypeVersion& AVersionProgramme) {
    TypeVersion version;
    bool connue = false;
    try {
        TNetFormatterClass classe = nullptr;
        uint8_t genre = 0;
        connue = FFormatters && FFormatters->DetecterFichier(ANomFichier, classe, genre, version) == 1;
    } catch (const std::exception&) {
        connue = false;
    }
    const QFileInfo info(ANomFichier);
    QString base = info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
    if (!connue)
        base += QStringLiteral("VersionInconnue");
    else if (version != AVersionProgramme)
        base += QStringLiteral("_V_") + TypeVersion::Create(version, 3).EnChaine(QStringLiteral("_"));
    return base + QStringLiteral(".bak");
}

bool TAuxCreerCopieDeSauvegardeNetBase::CreerCopieDeSauvegarde(const QString& ANomFichier,
                                                               const TypeVersion& AVersionProgramme) {
    try {
        CopierJeuFichiersBase(ANomFichier, NomCopieDeSauvegarde(ANomFichier, AVersionProgramme));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace zv
