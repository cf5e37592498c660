#include "model/base/netbasezv.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/informationapplication.h"
#include "foundation/process/progression.h"
#include "foundation/systeme/directory.h"
#include "foundation/text/format.h"
#include "foundation/time/datetime.h"
#include "model/backups/carteidentite.h"
#include "model/base/basexizv.h"
#include "model/base/participantstransaction.h"
#include "model/base/tablesstockeeszv.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/modificationstraduction.h"
#include "model/documents/netparametresetablissemententete.h"
#include "model/parameters/conversiongrillehoraire.h"
#include "model/parameters/declarationsparametres.h"
#include "model/parameters/netparametresbase.h"
#include "model/parameters/netparametresbasezv.h"
#include "model/parameters/netparametresgrille.h"
#include "model/parameters/netparametresplacement.h"
#include "model/parameters/parametresbase.h"
#include "model/parameters/parametresbasezv.h"
#include "model/parameters/parametresplacement.h"
#include "model/parameters/parametrestemps.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/commandes.h"
#include "storage/basefile/formateurszv.h"
#include "storage/basefile/netformatter.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/fileset/fichiersannexes.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <functional>

namespace zv {

namespace netbasezv {

// A write whose content must not depend on the moment (a base sent as a stream).
constexpr int cEtatEcritureSansDate = 13;

// The companion folder of a base file, by its absolute path.
QString DossierCompagnon(const QString& ANomFichier) {
    return QDir::cleanPath(DossierAnnexe(QFileInfo(ANomFichier).absoluteFilePath()));
}

int32_t CompterFichiers(const QString& ADossier) {
    int32_t nombre = 0;
    const QFileInfoList entrees =
        QDir(ADossier).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entree : entrees) {
        if (entree.isSymLink())
            continue;
        nombre += entree.isDir() ? CompterFichiers(entree.filePath()) : 1;
    }
    return nombre;
}

// Copies the tree ASource into ACible, a folder it creates: links are neither followed nor copied,
// an existing file is never written over, so nothing outside ACible is touched.
void CopierDossierCompagnon(const QString& ASource, const QString& ACible, IProgression* AProgression) {
    if (!QDir().mkdir(ACible) && !QFileInfo(ACible).isDir())
        return;
    const QFileInfoList entrees =
        QDir(ASource).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo& entree : entrees) {
        if (entree.isSymLink())
            continue;
        const QString cible = ACible + QLatin1Char('/') + entree.fileName();
        if (QFileInfo(cible).isSymLink())
            continue;
        if (entree.isDir()) {
            CopierDossierCompagnon(entree.filePath(), cible, AProgression);
        } else {
            QFile::copy(entree.filePath(), cible);
            if (AProgression)
                AProgression->Avancer(1);
        }
    }
}

// Reads and drops ANombre bytes.
void IgnorerOctets(TBinaryFormatter& AFormateur, int32_t ANombre) {
    QByteArray octets(ANombre, Qt::Uninitialized);
    AFormateur.LireOctets(octets.data(), ANombre);
}

} // namespace netbasezv

// ---- TNetDonneeParametresBaseZV

TNetDonneeParametresBaseZV::TNetDonneeParametresBaseZV(TNetBaseZV* ABase)
    : TNetDonneeParametresBase(ABase), FBaseZV(ABase), FLies(!ABase->EtatActif(etats_net_base::SansPersonnalisation)) {}

TNetDonneeParametresBaseZV::~TNetDonneeParametresBaseZV() {
    if (FLies)
        for (TNetParametresBaseZV* bloc : FBlocs)
            bloc->Detacher();
    if (FBaseZV && FBaseZV->FDonneeParametres == this)
        FBaseZV->FDonneeParametres = nullptr;
}

void TNetDonneeParametresBaseZV::AjouterBloc(std::unique_ptr<TNetParametresBaseZV> ABloc) {
    if (!ABloc)
        return;
    // A clone (a copy or a save as in progress) only writes the blocks: they stay bound to the
    // base they belong to.
    if (!FBaseZV->EtatActif(etats_net_base::SansPersonnalisation))
        ABloc->Attacher();
    FBlocs.push_back(ABloc.get());
    AjouterNetParametresBase(std::move(ABloc));
}

TNetParametresBaseZV* TNetDonneeParametresBaseZV::Bloc(const QString& ATag) const {
    for (TNetParametresBaseZV* bloc : FBlocs)
        if (bloc->Nom() == ATag)
            return bloc;
    return nullptr;
}

// ---- TNetBaseZV

TNetBaseZV::TNetBaseZV(int32_t APosition, TBaseXiZV* ABaseXi, TListeNetFormatterClass* AFormatters, uint32_t AEtats)
    : TNetBaseTrans(APosition, ABaseXi, AFormatters, AEtats), FBaseXiZV(ABaseXi) {
    SetFichier(zv::Creer<TNetFichierParametresZV>(this));
    FAbonnement = Abonner([this](TNetBase*, TypeEvenementNetBase AEvenement) { SurEvenement(AEvenement); });
}

TNetBaseZV::~TNetBaseZV() {
    if (FDonneeParametres)
        FDonneeParametres->OublierBase();
    if (FAbonnement)
        Desabonner(FAbonnement);
}

void TNetBaseZV::SurEvenement(TypeEvenementNetBase AEvenement) {
    if (AEvenement == TypeEvenementNetBase::evt_DestructionBase) {
        Desabonner(FAbonnement);
        FAbonnement = 0;
    } else if (AEvenement == TypeEvenementNetBase::evt_NomBaseChange &&
               !EtatActif(etats_net_base::SansPersonnalisation) && FBaseXiZV && FBaseXiZV->XiFichierExterne) {
        FBaseXiZV->XiFichierExterne->DefinirCheminBase(NomFichier());
    }
}

void TNetBaseZV::DeclarerParametres() {
    FDonneeParametres = static_cast<TNetDonneeParametresBaseZV*>(
        EnregistrerNetDonnee(std::make_unique<TNetDonneeParametresBaseZV>(this)));
    for (const TDeclarationParametres& declaration : DeclarationsParametresBase()) {
        TParametresBaseZV* parametres = nullptr;
        for (int32_t i = 0; FBaseXiZV && i < FBaseXiZV->NbParametresBase() && !parametres; ++i) {
            TParametresBase* candidat = FBaseXiZV->GetParametresBaseFromIndex(i);
            if (&candidat->ClassType() == declaration.FClasse)
                parametres = static_cast<TParametresBaseZV*>(candidat);
        }
        FDonneeParametres->AjouterBloc(declaration.FFabrique(this, parametres));
    }
}

void TNetBaseZV::DeclarerNetDonnees() {
    DeclarerParametres();
    if (FBaseXiZV)
        for (const TTableStockeeZV& table : TablesStockeesZV())
            InstancierTableStockeeZV(table, this, *FBaseXiZV);
    EnregistrerNetDonnee(std::make_unique<TNetDonneeNotification>(this));
}

TNetParametresBaseZV* TNetBaseZV::NetParametres(const QString& ATag) const {
    return FDonneeParametres ? FDonneeParametres->Bloc(ATag) : nullptr;
}

void TNetBaseZV::AvantEcriture(Ref<IErreur>& AErreur) {
    TNetBaseTrans::AvantEcriture(AErreur);
    // The configuration block clears its training dates as it writes them.
    if (FBaseXiZV && FBaseXiZV->ParametresProprietes) {
        const bool sansDate = EtatActif(netbasezv::cEtatEcritureSansDate);
        FBaseXiZV->ParametresProprietes->SetDateDerniereModification(sansDate ? TDateTime() : Now());
        FBaseXiZV->ParametresProprietes->SetCarteIdentite(
            CarteIdentiteEnTexte(*FBaseXiZV, sansDate, QFileInfo(NomFichier()).fileName()));
    }
}

void TNetBaseZV::ApresEnregistrerSous(const QString&, IDebutProgression*) {}

std::unique_ptr<TNetBase> TNetBaseZV::CreerClone() {
    return std::make_unique<TNetBaseZV>(Position(), FBaseXiZV, ListeFormatters(),
                                        Etats() | 1u << etats_net_base::SansPersonnalisation);
}

// ---- TNetBaseClientServeurZV

int32_t TNetBaseClientServeurZV::VerifierVersion(int32_t ADetection, const TypeVersion& AVersion,
                                                 Ref<IErreur>& AErreur) {
    const int32_t verdict = TNetBaseZV::VerifierVersion(ADetection, AVersion, AErreur);
    const TNetFormatterClass classe = ClasseDetectee();
    if (verdict != 0 || ADetection != 1 ||
        (classe != &TSupFormatterZvnMonoFichier::ClasseFormateur() &&
         classe != &TNetDataBaseFormatterZV7::ClasseFormateur() &&
         classe != &TSupFormatterKDWMultiFichier::ClasseFormateur()))
        return verdict;
    const TypeVersion programme = GetVersionApplication();
    const int32_t majeure = programme.Numeros.empty() ? 0 : programme.Numeros[0];
    const TypeVersion minimale = TypeVersion::Create({uint8_t(qMax(0, majeure - 3))});
    if (!(AVersion < minimale))
        return 1;
    QString texteProgramme;
    QString texteFichier;
    QString texteMinimale;
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions() &&
        TSingletonDictionnaireExtensions::TryGet(information)) {
        information->FormaterVersion(2, 0, texteProgramme);
        information->FormaterVersionDe(AVersion, 2, texteFichier, KVersionSansNom);
        texteFichier = texteFichier.trimmed();
        information->FormaterVersionDe(minimale, 2, texteMinimale, 0);
    } else {
        texteProgramme = TypeVersion::Create(programme, 2).EnChaine();
        texteFichier = TypeVersion::Create(AVersion, 2).EnChaine();
        texteMinimale = minimale.EnChaine();
    }
    AErreur = zv::Creer<TErreur>(
        Format(QStringLiteral("%0:s ne permet pas de relire les bases enregistrées avec la version %1:s. Vous devez "
                              "d'abord télécharger %2:s puis ouvrir et enregistrer votre base. "),
               {texteProgramme, texteFichier, texteMinimale}));
    return -1;
}

void TNetBaseClientServeurZV::ApresEnregistrerSous(const QString& AAncienNom, IDebutProgression* AProgression) {
    const QString ancien = netbasezv::DossierCompagnon(AAncienNom);
    const QString nouveau = netbasezv::DossierCompagnon(NomFichier());
    if (ancien == nouveau)
        return;
    // A link in place of the new folder goes, never what it points to.
    if (QFileInfo(nouveau).isSymLink())
        QFile::remove(nouveau);
    else if (TDirectory::Exists(nouveau))
        TDirectory::Delete(nouveau, true);
    const QFileInfo source(ancien);
    if (source.isSymLink() || !source.isDir())
        return;
    Ref<IProgression> progression;
    if (AProgression)
        progression = AProgression->DebuterProgression(QStringLiteral("Copie des fichiers externes"),
                                                       netbasezv::CompterFichiers(ancien));
    netbasezv::CopierDossierCompagnon(ancien, nouveau, progression.get());
}

Ref<ITransactionBase> TNetBaseClientServeurZV::DebuterTransaction(bool ASimulation) {
    const Ref<ITransactionBase> transaction = TNetBaseZV::DebuterTransaction(ASimulation);
    std::vector<std::unique_ptr<TInfosTransactionSupplementaire>> infos =
        TParticipantsTransactionBase::CreerInfos(*BaseXi());
    std::vector<TInfosTransactionSupplementaire*> liste;
    for (auto& info : infos)
        liste.push_back(info.release());
    transaction->AjouterInfos(liste);
    return transaction;
}

void TNetBaseClientServeurZV::ApresLecture(Ref<IErreur>&) {
    Ref<IErreur> ignoree;
    TNetBaseZV::ApresLecture(ignoree);
}

// ---- TNetFichierParametresZV

TNetFichierParametresZV::TNetFichierParametresZV(TNetBaseZV* ABase)
    : TFichierNetBaseVerrouille(ABase, QStringLiteral(".zvn")), FBaseZV(ABase) {}

void TNetFichierParametresZV::EcrireParametres(TNetFormatter& AFormateur) {
    const auto ecrire = [&](const char* ATag) {
        if (TNetParametresBaseZV* bloc = FBaseZV->NetParametres(QString::fromLatin1(ATag)))
            bloc->Ecrire(AFormateur);
    };
    for (const char* tag : {"TPS", "DP", "LIBH", "LIBS", "SIT", "STPR", "CFG", "PRMARCHV", "PRMSAUV", "PRMSAUVMONO",
                            "PRMEXPICAL", "PRMEXPTIROSCO", "PRMEXPSQL", "PRMEXPTXT", "PRMIMPTXT", "PRMIMPSQL"})
        ecrire(tag);
    TNetParametresBase::EcrireCanary(AFormateur);
    for (const char* tag : {"ModifTraduction", "INDISPO", "PROPRIETES", "Notation"})
        ecrire(tag);
}

void TNetFichierParametresZV::LireParametres(TNetFormatter& AFormateur) {
    const TypeVersion version = FBaseZV->VersionFichier();
    const TypeVersion version3 = TypeVersion::Create(version, 3);
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions() &&
        TSingletonDictionnaireExtensions::TryGet(information)) {
        TypeVersion programme;
        information->GetVersion(programme);
        if (version3 > TypeVersion::Create(programme, 3))
            throw EExceptionAbandonLectureVersionUlterieure(
                version, nullptr, TypeVersion::Create(version, 2) == TypeVersion::Create(programme, 2),
                information->GetNomComplet());
    }
    const bool entrerLecture = !FBaseZV->EtatActif(etats_net_base::Lecture);
    if (entrerLecture)
        FBaseZV->EntrerEtat(etats_net_base::Lecture);
    TBaseXiZV* baseXi = FBaseZV->BaseXiZV();
    TGestionConversionGrilleHoraire* conversion = baseXi ? baseXi->GetObjet<TGestionConversionGrilleHoraire>() : nullptr;
    auto* libellesHeure = static_cast<TNetParametresLibelleHeure*>(FBaseZV->NetParametres(QStringLiteral("LIBH")));
    auto* libellesSequence = static_cast<TNetParametresLibelleSequence*>(FBaseZV->NetParametres(QStringLiteral("LIBS")));
    auto* indispo = static_cast<TNetParametresIndispoParDefaut*>(FBaseZV->NetParametres(QStringLiteral("INDISPO")));
    const auto poserConversion = [&](const TGestionConversionGrilleHoraire* AConversion) {
        if (libellesHeure)
            libellesHeure->SetConversion(AConversion);
        if (libellesSequence)
            libellesSequence->SetConversion(AConversion);
        if (indispo)
            indispo->SetConversion(AConversion);
    };
    struct TFinLecture {
        TNetBaseZV* FBase;
        bool FQuitter;
        std::function<void(const TGestionConversionGrilleHoraire*)> FPoser;
        ~TFinLecture() {
            FPoser(nullptr);
            if (FQuitter)
                FBase->QuitterEtat(etats_net_base::Lecture);
        }
    } fin{FBaseZV, entrerLecture, poserConversion};
    poserConversion(conversion);

    const auto lire = [&](const char* ATag) {
        if (TNetParametresBaseZV* bloc = FBaseZV->NetParametres(QString::fromLatin1(ATag)))
            bloc->Lire(AFormateur);
    };
    const auto initialiser = [&](const char* ATag) {
        if (TNetParametresBaseZV* bloc = FBaseZV->NetParametres(QString::fromLatin1(ATag)))
            if (bloc->Parametres())
                static_cast<TParametresBaseZV*>(bloc->Parametres())->InitialiserNouvelleBase();
    };
    const bool avant11 = version < TypeVersion::Create({11});

    if (avant11)
        netbasezv::IgnorerOctets(AFormateur, 24);
    lire("TPS");
    lire("DP");
    if (conversion && baseXi) {
        conversion->AffecterDonneesLues();
        conversion->AffecterDonneesChoisies();
        if (baseXi->ParametresDemiPension && baseXi->ParametresTemps)
            baseXi->ParametresDemiPension->ConvertirPlacesParHeure(baseXi->ParametresTemps->PlacesParHeure(),
                                                                   conversion->PlacesParHeureAConvertir());
    }
    lire("LIBH");
    if (version3 >= TypeVersion::Create({11, 0, 0}))
        lire("LIBS");
    else
        initialiser("LIBS");
    for (const char* tag : {"SIT", "STPR", "CFG"})
        lire(tag);
    if (avant11) {
        QString ignoree;
        AFormateur.LireChaine(ignoree);
        lire("PRMEXPTIROSCO");
        TNetParametresBase::LireCanary(AFormateur);
        lire("PRMSAUV");
        TNetParametresBase::LireCanary(AFormateur);
        lire("PRMARCHV");
        TNetParametresBase::LireCanary(AFormateur);
        for (const char* tag : {"PRMEXPTXT", "PRMIMPTXT", "PRMEXPICAL", "PRMSAUVMONO", "PRMEXPSQL"})
            lire(tag);
    } else {
        for (const char* tag : {"PRMARCHV", "PRMSAUV", "PRMSAUVMONO", "PRMEXPICAL", "PRMEXPTIROSCO", "PRMEXPSQL",
                                "PRMEXPTXT", "PRMIMPTXT"})
            lire(tag);
    }
    if (version3 >= TypeVersion::Create({11, 0, 1}))
        lire("PRMIMPSQL");
    else
        initialiser("PRMIMPSQL");
    TNetParametresBase::LireCanary(AFormateur);
    if (version < TypeVersion::Create({9, 0, 0})) {
        netbasezv::IgnorerOctets(AFormateur, 8 + 8 + 2 + 2);
        TNetParametresBase::LireCanary(AFormateur);
    }
    if (version < TypeVersion::Create({10, 0, 1}))
        CreerNetParametresEtablissementEntete(FBaseZV, baseXi ? baseXi->XiEntete : nullptr)->Lire(AFormateur);
    if (version3 >= TypeVersion::Create({9, 0, 0})) {
        lire("ModifTraduction");
        // Older files keep their replacements in the block; they become rows of the table.
        auto* modification =
            static_cast<TNetParametresModificationTraduction*>(FBaseZV->NetParametres(QStringLiteral("ModifTraduction")));
        if (modification && baseXi && baseXi->XiModificationTraduction)
            for (const auto& remplacement : modification->RemplacementsLus())
                baseXi->XiModificationTraduction->Ajouter({0, remplacement.ValeurDefaut, remplacement.ValeurModifiee});
    }
    if (version3 >= TypeVersion::Create({10, 0, 0}))
        lire("INDISPO");
    if (indispo)
        indispo->CompleterDonnees();
    if (version3 >= TypeVersion::Create({10, 0, 0}))
        lire("PROPRIETES");
    if (version3 >= TypeVersion::Create({11, 0, 0}))
        lire("Notation");
    if (avant11)
        netbasezv::IgnorerOctets(AFormateur, 4 + 4);
}

} // namespace zv
