#include "storage/basefile/netbase.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/process/informationapplication.h"
#include "foundation/systeme/disqueinfos.h"
#include "foundation/systeme/mvfactoryguid.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "records/database/basexi.h"
#include "storage/basefile/fichiernetbase.h"
#include "storage/basefile/netformatter.h"
#include "storage/compaction/compactagenetbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/fileset/fichiersannexes.h"
#include "storage/sessions/debugnetbase.h"
#include "storage/units/fichierreseau.h"
#include "storage/units/netxi.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace zv {

TNetBase::TNetBase(int32_t APosition, TBaseXi* ABaseXi, TListeNetFormatterClass* AFormatters, uint32_t AEtats,
                   const QString& AExtension)
    : TImplemente(false), FBaseXi(ABaseXi), FPosition(APosition), FFormatters(AFormatters), FEtats(AEtats) {
    if (FFormatters && FFormatters->ClasseEcriture())
        FEcrivainCommandes = std::make_unique<TLectureEcritureCommandesModifications>(FFormatters->ClasseEcriture());
    FFichier = zv::Creer<TFichierNetBase>(this, AExtension);
}

TNetBase::~TNetBase() {
    ViderRegistre();
    Declencher(TypeEvenementNetBase::evt_DestructionBase);
}

void TNetBase::SetFichier(const Ref<TFichierNetBase>& AFichier) {
    if (FFichier) {
        Ref<IErreur> erreur;
        AFichier->SetNomFichier(FFichier->GetNomFichier(), false, erreur);
    }
    FFichier = AFichier;
    for (const auto& donnee : FNetDonnees)
        FFichier->AjouterNetDonnee(donnee.get());
}

// ---- Units

void TNetBase::ViderRegistre() {
    FNetTables.clear();
    FNetDonneesParNom.clear();
    // The last registered first.
    while (!FNetDonnees.empty())
        FNetDonnees.pop_back();
}

TCustomNetDonnee* TNetBase::EnregistrerNetDonnee(std::unique_ptr<TCustomNetDonnee> ADonnee) {
    TCustomNetDonnee* donnee = ADonnee.get();
    FNetDonneesParNom.insert(donnee->Nom(), donnee);
    if (auto* table = dynamic_cast<TNetXi*>(donnee))
        FNetTables.push_back(table);
    FNetDonnees.push_back(std::move(ADonnee));
    FFichier->AjouterNetDonnee(donnee);
    return donnee;
}

TNetXi* TNetBase::InstancierNetXi(TClassXiCS AClasseTable, std::vector<uint8_t> AVersionMinimale, const QString& ANom,
                                  const TClasseArticleXi& AClasseStockee) {
    TXiClientServeur_* table = FBaseXi ? FBaseXi->GetTableFromType(AClasseTable) : nullptr;
    if (FVersionFichier >= TypeVersion::Create(AVersionMinimale)) {
        auto netXi = std::make_unique<TNetXi>(this, std::move(AVersionMinimale), ANom, table, FBaseXi, AClasseStockee);
        return static_cast<TNetXi*>(EnregistrerNetDonnee(std::move(netXi)));
    }
    if (table)
        table->SetPersistance(zv::Creer<TPersistanceBidonPourIdentsAuto>(table, this).get());
    return nullptr;
}

TNetXi* TNetBase::GetNetTableParNum(int32_t AIndice) const {
    return AIndice >= 0 && AIndice < NombreNetTables() ? FNetTables[size_t(AIndice)] : nullptr;
}

TNetXi* TNetBase::GetNetTableParNom(const QString& ANomTable) const {
    for (TNetXi* table : FNetTables)
        if (table->Nom() == ANomTable)
            return table;
    return nullptr;
}

TCustomNetDonnee* TNetBase::GetNetDonneeParNom(const QString& ANomDonnee) const {
    const QString nom = FTraducteur ? FTraducteur->TraduireNomNetDonnee(ANomDonnee, FVersionStockee) : ANomDonnee;
    return FNetDonneesParNom.value(nom);
}

// ---- Versions and states

TypeVersion& TNetBase::VersionApplicationParDefaut() {
    // Never destroyed: objects of static lifetime restore it from their destructors.
    static TypeVersion* const version = new TypeVersion(TypeVersion::Create({1, 0, 0, 0}));
    return *version;
}

TypeVersion TNetBase::GetVersionApplication() {
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions() && TSingletonDictionnaireExtensions::TryGet(information))
    {
        TypeVersion version;
        information->GetVersion(version);
        return version;
    }
    return VersionApplicationParDefaut();
}

uint32_t TNetBase::GetGenreApplication() {
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::GetDictionnaireExtensions() && TSingletonDictionnaireExtensions::TryGet(information))
        return uint32_t(information->GetGenre());
    return uint32_t(TypeGenreApplicationMaravel::GAI_Indefini);
}

void TNetBase::SetVersionFichier(const TypeVersion& AVersion, bool ALecture) {
    if (ALecture && !EnModeFlux() && !AVersion.Numeros.empty() && AVersion != FVersionFichier)
        FConvertisseurs = std::make_unique<TDictionnaireConvertisseurs>();
    const auto enregistrer = [&] {
        FVersionFichier = AVersion;
        if (ALecture) {
            FVersionStockee = AVersion;
            FVersionEcrite = AVersion;
        }
    };
    if (TypeVersion::Create(AVersion, 3) == TypeVersion::Create(FVersionFichier, 3) && !FVersionFichier.Numeros.empty()) {
        enregistrer();
        return;
    }
    if (!FVersionFichier.Numeros.empty() && FVersionFichier < TypeVersion::Create(AVersion, 2))
        RenouvelerIdentifiantBase();
    enregistrer();
    ViderRegistre();
    if (FVersionFichier.Numeros.empty()) {
        FVersionStockee = {};
        FVersionEcrite = {};
    } else {
        DeclarerNetDonnees();
    }
}

void TNetBase::EntrerEtat(int N) {
    if (EtatActif(N))
        return;
    for (TNetXi* table : std::vector<TNetXi*>(FNetTables))
        table->EntreeEtat(N);
    if (N >= 0 && N < 32)
        FEtats |= 1u << N;
    if (N == etats_net_base::EnvoiPartiel)
        FFichier->SetEnvoiPartiel(true);
}

void TNetBase::QuitterEtat(int N) {
    if (!EtatActif(N))
        return;
    FEtats &= ~(1u << N);
    if (N == etats_net_base::EnvoiPartiel)
        FFichier->SetEnvoiPartiel(false);
    for (TNetXi* table : std::vector<TNetXi*>(FNetTables))
        table->SortieEtat(N);
}

void TNetBase::RenouvelerIdentifiantBase() {
    FIdentifiantBase = TMVFactoryGUID::CreateGUID();
}

// ---- File

bool TNetBase::SetNomFichier(const QString& AChemin, bool ANomSeulement) {
    const QString ancien = FNomFichier;
    const QString chemin = AChemin.isEmpty() ? QString() : QFileInfo(AChemin).absoluteFilePath();
    if (ANomSeulement || chemin.isEmpty()) {
        FNomFichier = chemin;
    } else {
        Ref<IErreur> erreur;
        if (!FFichier->SetNomFichier(chemin, false, erreur)) {
            FFichier->SetNomFichier(ancien, false, erreur);
            return false;
        }
        FNomFichier = FFichier->GetNomFichier();
    }
    if (FNomFichier != ancien)
        Declencher(TypeEvenementNetBase::evt_NomBaseChange);
    return true;
}

// ---- Events

int32_t TNetBase::Abonner(TEvenementNetBase AMethode) {
    FAbonnes.emplace_back(++FDernierAbonnement, std::move(AMethode));
    return FDernierAbonnement;
}

void TNetBase::Desabonner(int32_t AAbonnement) {
    std::erase_if(FAbonnes, [AAbonnement](const auto& a) { return a.first == AAbonnement; });
}

void TNetBase::Declencher(TypeEvenementNetBase AEvenement) {
    const auto abonnes = FAbonnes;
    for (const auto& abonne : abonnes)
        abonne.second(this, AEvenement);
}

// ---- Reading

int32_t TNetBase::VerifierVersion(int32_t ADetection, const TypeVersion& AVersion, Ref<IErreur>& AErreur) {
    if (ADetection == 1 && TypeVersion::Create(AVersion, 3) > TypeVersion::Create(GetVersionApplication(), 3)) {
        AErreur = zv::Creer<TErreur>(QStringLiteral("Lecture de base ultérieure impossible"));
        return -1;
    }
    return 0;
}

void TNetBase::DetecterFormat(const QString& ANomFichier, uint8_t& AGenre, TypeVersion& AVersion) {
    TNetFormatterClass classe = nullptr;
    const int32_t detection =
        FFormatters ? FFormatters->DetecterFichier(ANomFichier, classe, AGenre, AVersion) : -1;
    FClasseDetectee = detection == 1 ? classe : nullptr;
    Ref<IErreur> erreur;
    const int32_t verdict = VerifierVersion(detection, AVersion, erreur);
    if (verdict == 1)
        return;
    if (verdict == 0) {
        switch (detection) {
        case -3:
            erreur = zv::Creer<TErreur>(QStringLiteral("Le fichier n'existe pas !"));
            break;
        case -2:
            erreur = zv::Creer<TErreur>(QStringLiteral("Le fichier est utilisé par un autre processus"));
            break;
        default:
            erreur = zv::Creer<TErreur>(QStringLiteral("Fichier invalide"));
            break;
        }
    }
    throw EExceptionNet(erreur.get());
}

void TNetBase::Lire(Ref<IErreur>& AErreur) {
    const QString titre = QStringLiteral("Erreur lecture base");
    // The converters live for one read.
    struct TFinConvertisseurs {
        std::unique_ptr<TDictionnaireConvertisseurs>& FConvertisseurs;
        ~TFinConvertisseurs() { FConvertisseurs.reset(); }
    } finConvertisseurs{FConvertisseurs};
    Declencher(TypeEvenementNetBase::evt_AvantLectureDonnees);
    try {
        Ref<IErreur> erreur;
        AvantLecture(erreur);
        AjouterErreur(erreur.get(), AErreur, titre);
        QuitterEtat(etats_net_base::Chargee);
        EntrerEtat(etats_net_base::Lecture);
        QStringList tables;
        try {
            Ref<IErreur> erreurFichier;
            FFichier->Lire(tables, erreurFichier);
            AjouterErreur(erreurFichier.get(), AErreur, titre);
        } catch (const EExceptionFormatFichierInconnu& e) {
            AjouterErreur(const_cast<EExceptionFormatFichierInconnu&>(e).GetResultat().get(), AErreur, titre);
            throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AErreur.get());
        } catch (const EExceptionLectureFichier& e) {
            AjouterErreur(const_cast<EExceptionLectureFichier&>(e).GetResultat().get(), AErreur, titre);
            throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AErreur.get());
        }
        if (FBaseXi) {
            const bool modeFlux = EnModeFlux() && !EtatActif(21);
            for (int32_t i = 0; i < FBaseXi->NbTables(); ++i) {
                TXiClientServeur_* table = FBaseXi->GetTableFromIndex(i);
                if (!tables.contains(QString::fromLatin1(table->ClassType().FNom)))
                    AjouterErreur(FBaseXi->AppliquerArticlesInitiaux(table->ClasseTable(), modeFlux).get(), AErreur, titre);
            }
            FBaseXi->ApresChargementTables();
        }
        if (FConvertisseurs) {
            Ref<IErreur> erreurConvertisseurs;
            FConvertisseurs->TraiterPostLecture(erreurConvertisseurs);
            AjouterErreur(erreurConvertisseurs.get(), AErreur, titre);
        }
        QuitterEtat(etats_net_base::Lecture);
        Declencher(TypeEvenementNetBase::evt_FinLectureDonnees);
        Ref<IErreur> erreurApres;
        ApresLecture(erreurApres);
        AjouterErreur(erreurApres.get(), AErreur, titre);
        EntrerEtat(etats_net_base::Chargee);
        Declencher(TypeEvenementNetBase::evt_ChargementBaseChange);
    } catch (const EExceptionLectureCommandesSurConversion&) {
        QuitterEtat(etats_net_base::Lecture);
        throw;
    } catch (EExceptionAbandonLecture& e) {
        QuitterEtat(etats_net_base::Lecture);
        e.SetErreur(AErreur.get());
        throw;
    } catch (const std::exception& e) {
        QuitterEtat(etats_net_base::Lecture);
        AjouterErreur(ResultatDException(e).get(), AErreur, titre);
        throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue, AErreur.get());
    }
}

void TNetBase::SetCompactage(const Ref<ICompactageNetBase>& ACompactage) {
    FCompactage = ACompactage;
}

IDebugNetBase* TNetBase::DebugNetBase() const noexcept {
    return FDebugNetBase.get();
}

void TNetBase::SetDebugNetBase(IDebugNetBase* ADebug) {
    FDebugNetBase = ADebug;
}

void TNetBase::SignalerDebug(IResultat* AResultat) {
    if (FDebugNetBase && AResultat)
        FDebugNetBase->SignalerErreur(AResultat);
}

void TNetBase::LireBaseDepuisFichiers(const QString& ANomFichier) {
    // A file the compaction rewrote is read once more; commands found again end the read.
    for (bool compacte = false;; compacte = true) {
        uint8_t genre = 0;
        TypeVersion version;
        try {
            LireFichiersUneFois(ANomFichier, genre, version);
            return;
        } catch (const EExceptionLectureCommandesSurConversion& e) {
            if (!FCompactage)
                throw;
            if (compacte)
                throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue,
                                               const_cast<EExceptionLectureCommandesSurConversion&>(e).GetResultat().get());
            if (!FCompactage->Compacter(ANomFichier, genre, nullptr, version))
                throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ErreurInconnue,
                                               const_cast<EExceptionLectureCommandesSurConversion&>(e).GetResultat().get());
        }
    }
}

void TNetBase::LireFichiersUneFois(const QString& ANomFichier, uint8_t& AGenre, TypeVersion& AVersion) {
    FIdentifiantBase.clear();
    FFlags = 0;
    FModeOuverture = TypeModeOuvertureFichier::GOF_Aucun;
    FDernierResultatLecture = nullptr;
    Ref<IErreur> erreur;
    try {
        DetecterFormat(ANomFichier, AGenre, AVersion);
        FGenreApplicationEcrit = AGenre;
        SetVersionFichier(AVersion, true);
        SetNomFichier(ANomFichier);
        Ref<IErreur> erreurOuverture;
        if (!FFichier->Ouvrir(TypeModeOuvertureFichier::GOF_LectureEcriture, erreurOuverture))
            throw EExceptionNet(erreurOuverture.get());
        FModeOuverture = TypeModeOuvertureFichier::GOF_LectureEcriture;
        ViderBase();
        AutoriserOuverture();
        Lire(erreur);
        FDernierResultatLecture = erreur;
        TerminerLectureBase(true);
    } catch (const std::exception& e) {
        SignalerDebug(ResultatDException(e).get());
        FFichier->Fermer();
        FermerBase();
        throw;
    } catch (...) {
        FFichier->Fermer();
        FermerBase();
        throw;
    }
    SignalerDebug(FDernierResultatLecture.get());
}

void TNetBase::LireBaseDepuisFlux(TBinaryFormatter& AFormateur) {
    FIdentifiantBase.clear();
    FFlags = 0;
    FDernierResultatLecture = nullptr;
    auto flux = std::make_unique<TMemoryStream>();
    uint8_t genre = 0;
    TypeVersion version;
    int32_t detection = -1;
    try {
        AFormateur.LireFlux(flux.get());
        flux->SetPosition(0);
        TNetFormatterClass classe = nullptr;
        if (FFormatters)
            detection = FFormatters->DetecterFlux(flux.get(), FFichier->GetExtension(), genre, version, classe);
        FClasseDetectee = detection == 1 ? classe : nullptr;
        flux->SetPosition(0);
    } catch (const std::exception& e) {
        throw EExceptionNet(Format(QStringLiteral("Flux de base illisible (%s)"), {ResultatDException(e)->GetMessage()}));
    }
    Ref<IErreur> erreur;
    if (detection != 1 || VerifierVersion(detection, version, erreur) != 1) {
        if (!erreur)
            erreur = zv::Creer<TErreur>(QStringLiteral("Flux de base invalide"));
        throw EExceptionNet(erreur.get());
    }
    FGenreApplicationEcrit = genre;
    SetVersionFichier(version, true);
    ViderBase();
    // The file object reads the block in place of its file, which it gets back afterwards.
    struct TRestitution {
        TFichierNetBase* FFichier;
        std::unique_ptr<TFichierReseau> FReseau;
        ~TRestitution() { FFichier->EchangerFichierReseau(std::move(FReseau)); }
    } restitution{FFichier.get(), FFichier->EchangerFichierReseau(
                                      std::make_unique<TFichierReseau>(flux.release(), true, TEncoding::UTF8()))};
    try {
        Ref<IErreur> erreurLecture;
        Lire(erreurLecture);
        FDernierResultatLecture = erreurLecture;
        TerminerLectureBase();
    } catch (...) {
        ViderBase();
        throw;
    }
}

void TNetBase::TerminerLectureBase(bool AApresConversion) {
    SetVersionFichier(GetVersionApplication(), false);
    for (const Ref<IControleurPostLecture>& controleur : QList<Ref<IControleurPostLecture>>(FControleursPostLecture))
        controleur->ControlerApresLecture(this);
    if (AApresConversion)
        ApresConversion(FVersionStockee);
    Declencher(TypeEvenementNetBase::evt_FinLectureBase);
}

bool TNetBase::LireEnteteEtParametres(const QString& ANomFichier) {
    if (!QFileInfo::exists(ANomFichier))
        return false;
    uint8_t genre = 0;
    TypeVersion version;
    DetecterFormat(ANomFichier, genre, version);
    try {
        FGenreApplicationEcrit = genre;
        SetVersionFichier(version, true);
        // The file named, whatever its extension (a backup ".sauv", an archived base ".arch", a
        // copy without one): the file object would otherwise put the base's extension in its place.
        const QString suffixe = QFileInfo(ANomFichier).suffix();
        FFichier->SetExtension(suffixe.isEmpty() ? QString() : QLatin1Char('.') + suffixe);
        SetNomFichier(ANomFichier);
        Ref<IErreur> erreur;
        if (!FFichier->Ouvrir(TypeModeOuvertureFichier::GOF_LectureSeule, erreur))
            throw EExceptionNet(erreur.get());
        FModeOuverture = TypeModeOuvertureFichier::GOF_LectureSeule;
        ViderBase();
        TStream* flux = FFichier->GetFichierReseau()->Flux();
        flux->SetPosition(0);
        TNetFormatterClass classe = FFormatters->ClassePourFlux(flux, FFichier->GetExtension());
        if (!classe)
            throw EExceptionFormatFichierInconnu(QStringLiteral("TNetFichier.Lire : Format de fichier inconnu"));
        std::unique_ptr<TNetFormatter> formateur = classe->FCreer(flux, classe->FEncodage());
        formateur->SetFichier(FFichier.get());
        try {
            formateur->LireEnteteEtParametres(erreur);
        } catch (const std::exception& e) {
            throw EExceptionLectureFichier(ResultatDException(e).get());
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ---- Writing

void TNetBase::ControlerAvantEcriture() {
    for (const Ref<IControleurPreEcriture>& controleur : QList<Ref<IControleurPreEcriture>>(FControleursPreEcriture))
        controleur->ControlerAvantEcriture(this);
}

void TNetBase::Ecrire(TBinaryFormatter* ACible, Ref<IErreur>& AErreur) {
    const QString titre = QStringLiteral("Erreur écriture base");
    struct TEtatsEcriture {
        TNetBase* FBase;
        ~TEtatsEcriture() {
            FBase->QuitterEtat(etats_net_base::Ecriture);
            FBase->QuitterEtat(etats_net_base::EcritureFichierPropre);
        }
    } etats{this};
    // A refusal is no failure of the write: it goes on as it is, and nothing is written.
    ControlerAvantEcriture();
    try {
        QuitterEtat(etats_net_base::CommandesRejouees);
        Ref<IErreur> erreur;
        AvantEcriture(erreur);
        AjouterErreur(erreur.get(), AErreur, titre);
        EntrerEtat(etats_net_base::Ecriture);
        if (!ACible) {
            EntrerEtat(etats_net_base::EcritureFichierPropre);
            FVersionEcrite = FVersionFichier;
        }
        Ref<IErreur> erreurFichier;
        FFichier->Ecrire(ACible, true, erreurFichier);
        AjouterErreur(erreurFichier.get(), AErreur, titre);
    } catch (const std::exception& e) {
        AjouterErreur(ResultatDException(e).get(), AErreur, titre);
        throw EExceptionEcritureFichier(AErreur.get());
    }
}

void TNetBase::EcrireDans(TBinaryFormatter* ACible, Ref<IErreur>& AErreur) {
    try {
        Ecrire(ACible, AErreur);
    } catch (EExceptionEcritureFichier& e) {
        SignalerDebug(e.GetResultat().get());
        Declencher(TypeEvenementNetBase::evt_EchecEcritureBase);
        throw;
    } catch (...) {
        Declencher(TypeEvenementNetBase::evt_EchecEcritureBase);
        throw;
    }
    SignalerDebug(AErreur.get());
    Declencher(TypeEvenementNetBase::evt_ReussiteEcritureBase);
}

void TNetBase::Enregistrer(Ref<IErreur>& AErreur, const TypeUtilisateurNetBase* AParametresDe) {
    Declencher(TypeEvenementNetBase::evt_DebutEnregistrer);
    EcrireDans(nullptr, AErreur);
    if (AParametresDe && AvecParametresUtilisateurs()) {
        try {
            EcrireParametresUtilisateursDe(*AParametresDe);
        } catch (const std::exception&) {
            // The base is written; its user's parameters are not worth a failed save.
        }
    }
    Declencher(TypeEvenementNetBase::evt_FinEnregistrer);
}

void TNetBase::Enregistrer() {
    Ref<IErreur> erreur;
    Enregistrer(erreur);
    if (erreur)
        throw EExceptionEcritureFichier(erreur.get());
}

Ref<IResultat> TNetBase::CreerCopie(const QString& ANomCopie, bool ASupprimerHomonymes, bool AAvecFichiersAnnexes) {
    const QString copie = QFileInfo(ANomCopie).absoluteFilePath();
    if (!FNomFichier.isEmpty() && MemeChemin(copie, FNomFichier))
        return zv::Creer<TErreur>(Format(
            QStringLiteral("Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (%s)"),
            {FNomFichier}));
    QString message;
    if (!TDisqueInfos::LeDisqueEstPret(QFileInfo(copie).absolutePath(), &message, false))
        return zv::Creer<TErreur>(message);
    try {
        for (const Ref<IControleurPreEcriture>& controleur : QList<Ref<IControleurPreEcriture>>(FControleursPreEcriture))
            controleur->ControlerAvantEcriture(this);
        std::unique_ptr<TNetBase> clone = CreerClone();
        if (!clone)
            return zv::Creer<TErreur>(QStringLiteral("Copie impossible de cette base"));
        clone->FIdentifiantBase = FIdentifiantBase;
        clone->FFlags = FFlags;
        clone->FGenreApplicationEcrit = FGenreApplicationEcrit;
        clone->SetVersionFichier(FVersionFichier, false);
        // The copy takes the name asked, extension included: under the base's own extension a
        // copy named like the base ("Base.~zvn") would be written over the open base file.
        clone->FFichier->PrendreExtension(copie);
        clone->SetNomFichier(copie);
        if (!FNomFichier.isEmpty() && MemeChemin(clone->FNomFichier, FNomFichier))
            return zv::Creer<TErreur>(Format(
                QStringLiteral("Il est impossible de créer une copie de la base courante sous le nom de la base d'origine (%s)"),
                {FNomFichier}));
        if (ASupprimerHomonymes && !clone->FFichier->Supprimer())
            return zv::Creer<TErreur>(QStringLiteral("Impossible de supprimer les fichiers de même nom avant écriture"));
        Ref<IErreur> erreur;
        if (!clone->FFichier->Creer(TypeModeOuvertureFichier::GOF_LectureEcriture, erreur))
            return erreur;
        clone->FFichier->Ecrire(nullptr, true, erreur);
        // A copy that left something out is no copy.
        if (erreur)
            return erreur;
        clone.reset();
        if (AAvecFichiersAnnexes)
            CopierFichiersAnnexesVers(copie);
        return nullptr;
    } catch (const Exception& e) {
        return zv::Creer<TErreur>(e.Message());
    }
}

void TNetBase::CopierFichiersAnnexesVers(const QString& ANomCopie) {
    if (FNomFichier.isEmpty() || !QFileInfo::exists(FNomFichier))
        return;
    // A copy named like the base under another extension shares its folder: nothing to carry.
    const QFileInfo copie(ANomCopie);
    const QString sousExtensionBase = copie.absolutePath() + QLatin1Char('/') + copie.completeBaseName() +
                                      QLatin1Char('.') + QFileInfo(FNomFichier).suffix();
    if (MemeChemin(sousExtensionBase, FNomFichier))
        return;
    CopierListeFichiersAnnexes(FNomFichier, copie.absoluteFilePath(), FichiersAnnexesTransportes(FNomFichier));
}

void TNetBase::EcrireCommandes(const QList<TypeCommandeSerialisee>& ACommandes) {
    Ref<IErreur> erreur;
    FFichier->EcrireCommandes(ACommandes, erreur);
}

void TNetBase::EcrireTablesDans(TBinaryFormatter& ACible, const QStringList& ATables, Ref<IErreur>& AErreur) {
    // The whole base in memory, then the blocks of the tables not kept left out of it.
    TMemoryStream entier;
    {
        TBinaryFormatter memoire(TEncoding::UTF8(), &entier, false);
        EcrireDans(&memoire, AErreur);
    }
    entier.SetPosition(0);
    TMemoryStream fichier;
    TBinaryFormatter lecteurBloc(TEncoding::UTF8(), &entier, false);
    lecteurBloc.LireFlux(&fichier);
    fichier.SetPosition(0);
    TNetFormatterClass classe = FFormatters ? FFormatters->ClassePourFlux(&fichier, FFichier->GetExtension()) : nullptr;
    std::unique_ptr<TNetFormatter> lecteur = classe ? classe->FCreer(&fichier, classe->FEncodage()) : nullptr;
    auto* monoFichier = dynamic_cast<TNetDatabaseFormatter*>(lecteur.get());
    std::unique_ptr<TSqueletteNetFichier> squelette = monoFichier ? monoFichier->ConstruireSquelette() : nullptr;
    if (!squelette)
        throw EExceptionEcritureFichier(QStringLiteral("Ecriture partielle de la base impossible"));
    QStringList exclues;
    for (TNetXi* table : FNetTables)
        if (!ATables.contains(table->Nom()))
            exclues.append(table->Nom());
    TMemoryStream extrait;
    monoFichier->Extraire(*squelette, &extrait, {}, exclues);
    extrait.SetPosition(0);
    ACible.EcrireFlux(&extrait);
}

void TNetBase::EcrireBaseDansFlux(const QStringList& AExclus, int32_t ADernierExclu, TStream* AFlux) {
    try {
        TBinaryFormatterWithSize formateur(TEncoding::UTF8(), AFlux, false);
        formateur.EcrireChaine(FNomFichier);
        const int64_t debut = AFlux->GetPosition();
        const auto fichierEntier = [&] {
            AFlux->SetPosition(debut);
            AFlux->SetSize(debut);
            FFichier->VerifierOuvert(true);
            FFichier->EcrireDansFormateur(formateur);
        };
        if (ADernierExclu == -1) {
            fichierEntier();
            return;
        }
        try {
            FFichier->VerifierOuvert(true);
            TStream* source = FFichier->GetFichierReseau()->Flux();
            TNetFormatterClass classe = FFormatters->ClassePourFlux(source, FFichier->GetExtension());
            if (!classe)
                throw EExceptionFormatFichierInconnu(QStringLiteral("TNetFichier.Lire : Format de fichier inconnu"));
            std::unique_ptr<TNetFormatter> lecteur = classe->FCreer(source, classe->FEncodage());
            auto* monoFichier = dynamic_cast<TNetDatabaseFormatter*>(lecteur.get());
            std::unique_ptr<TSqueletteNetFichier> squelette = monoFichier ? monoFichier->ConstruireSquelette() : nullptr;
            if (!squelette) {
                fichierEntier();
                return;
            }
            TMemoryStream extrait;
            monoFichier->Extraire(*squelette, &extrait, {}, AExclus.mid(0, ADernierExclu + 1));
            extrait.SetPosition(0);
            formateur.EcrireFlux(&extrait);
        } catch (const EExceptionFormatFichierInconnu&) {
            throw;
        } catch (const std::exception&) {
            fichierEntier();
        }
    } catch (const std::exception&) {
        // Nothing is sent.
    }
}

TypeCommandeSerialisee TNetBase::SerialiserCommande(TCommandeModification& ACommande) {
    if (!FEcrivainCommandes)
        throw EExceptionEcritureCommande(QStringLiteral("Pas de classe d'écriture des commandes"));
    Ref<IErreur> erreur;
    return FEcrivainCommandes->SerialiserCommande(ACommande, erreur);
}

bool TNetBase::DebuterFlush() {
    if (FFlushEnCours)
        return false;
    FFlushEnCours = true;
    return true;
}

void TNetBase::TerminerFlush() {
    FFlushEnCours = false;
    if (!FFichier->CommandesAjoutees())
        return;
    try {
        FFichier->Flush();
    } catch (const EExceptionEcritureFichierPhysique&) {
        FermerBase();
        throw EExceptionArretServeurNecessaire(QStringLiteral("Erreur écriture fichier : Flush"));
    }
}

// ---- Creation and closing

void TNetBase::InitialiserBaseVide(const std::function<void(TNetBase*)>& AInitialiseur) {
    if (FFormatters && FFormatters->ClasseEcriture())
        FGenreApplicationEcrit = FFormatters->ClasseEcriture()->FGenreApplication;
    SetVersionFichier(GetVersionApplication(), true);
    ViderBase();
    // The parameters first: the initial rows of some tables depend on them (the time grid).
    if (AInitialiseur)
        AInitialiseur(this);
    RenouvelerIdentifiantBase();
    if (FBaseXi) {
        if (!EtatActif(etats_net_base::SansVerifiable))
            FBaseXi->AppliquerArticlesInitiaux(nullptr, false);
        FBaseXi->ApresChargementTables();
    }
    EntrerEtat(etats_net_base::Chargee);
    Declencher(TypeEvenementNetBase::evt_ChargementBaseChange);
    Declencher(TypeEvenementNetBase::evt_FinLectureDonnees);
    Declencher(TypeEvenementNetBase::evt_FinLectureBase);
}

void TNetBase::Creer(const QString& ANomFichier) {
    SetNomFichier(ANomFichier);
    EntrerEtat(etats_net_base::Creation);
    struct TFinCreation {
        TNetBase* FBase;
        ~TFinCreation() { FBase->QuitterEtat(etats_net_base::Creation); }
    } fin{this};
    Ref<IErreur> erreur;
    if (!FFichier->Creer(TypeModeOuvertureFichier::GOF_LectureEcriture, erreur))
        throw EExceptionNet(erreur.get());
    FModeOuverture = TypeModeOuvertureFichier::GOF_LectureEcriture;
    Enregistrer();
}

void TNetBase::ViderBase() {
    if (FBaseXi)
        FBaseXi->Vider();
}

void TNetBase::FermerBaseEcrireParametres(const TypeUtilisateurNetBase* AParametresDe) {
    if (AParametresDe && AvecParametresUtilisateurs()) {
        try {
            EcrireParametresUtilisateursDe(*AParametresDe);
        } catch (const std::exception&) {
            // Closing goes on.
        }
    }
    FermerBase();
}

void TNetBase::NomAvecSuffixe(const QString& ASuffixe, QString& ANom) {
    const QFileInfo info(ANom);
    const QString suffixe = info.suffix();
    QString nom = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + ASuffixe;
    if (!suffixe.isEmpty() || ANom.endsWith(QLatin1Char('.')))
        nom += QLatin1Char('.') + suffixe;
    ANom = QDir::toNativeSeparators(QDir::cleanPath(nom));
}

void TNetBase::NomAvecVersion(const TypeVersion& AVersion, QString& ANom) {
    NomAvecSuffixe(QStringLiteral("_V_") + TypeVersion::Create(AVersion, 3).EnChaine(QStringLiteral("_")), ANom);
}

void TNetBase::FermerBase() {
    Declencher(TypeEvenementNetBase::evt_AvantFermetureBase);
    FFichier->Fermer();
    QuitterEtat(etats_net_base::Chargee);
    Declencher(TypeEvenementNetBase::evt_ChargementBaseChange);
    FNomFichier.clear();
    if (FBaseXi)
        FBaseXi->Vider();
}

} // namespace zv
