#include "storage/basefile/fichiernetbase.h"

#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "storage/basefile/netbase.h"
#include "storage/basefile/netformatter.h"
#include "storage/errors/exceptionsnet.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <limits>

namespace zv {

TFichierNetBase::TFichierNetBase(TNetBase* ABase, const QString& AExtension)
    : TImplemente(true), FExtension(AExtension), FBase(ABase) {}

TFichierNetBase::~TFichierNetBase() {
    for (TCustomNetDonnee* donnee : FNetDonnees)
        donnee->DesabonnerDestruction(this);
}

void TFichierNetBase::SetExtension(const QString& AExtension) {
    FExtension = AExtension;
    if (FNomFichier.isEmpty())
        return;
    const QFileInfo info(FNomFichier);
    FNomFichier = info.path() + QLatin1Char('/') + info.completeBaseName() + FExtension;
}

void TFichierNetBase::PrendreExtension(const QString& ANom) {
    if (const QString suffixe = QFileInfo(ANom).suffix(); !suffixe.isEmpty())
        SetExtension(QLatin1Char('.') + suffixe);
}

bool TFichierNetBase::SetNomFichier(const QString& ANom, bool APrendreExtension, Ref<IErreur>&) {
    if (ANom.isEmpty())
        return true;
    const QFileInfo info(ANom);
    if (APrendreExtension && !info.suffix().isEmpty())
        FExtension = QLatin1Char('.') + info.suffix();
    FNomFichier = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + FExtension;
    return true;
}

bool TFichierNetBase::EstOuvert() const {
    return FFichierReseau && FFichierReseau->EstValide();
}

bool TFichierNetBase::Existe() const {
    return !FNomFichier.isEmpty() && QFile::exists(FNomFichier);
}

bool TFichierNetBase::Supprimer() {
    return !Existe() || QFile::remove(FNomFichier);
}

void TFichierNetBase::SetFichierReseau(std::unique_ptr<TFichierReseau> AFichier) {
    FFichierReseau = std::move(AFichier);
}

bool TFichierNetBase::Creer(TypeModeOuvertureFichier AMode, Ref<IErreur>& AErreur) {
    Fermer();
    try {
        FFichierReseau = std::make_unique<TFichierReseau>(FNomFichier, AMode, TEncoding::UTF8(), true, true, true);
        FModeOuverture = AMode;
        return true;
    } catch (const Exception&) {
        AjouterErreurMessage(Format(QStringLiteral("Impossible de créer le fichier %s"), {FNomFichier}), AErreur,
                             QStringLiteral("TNetFichier.Creer"));
        return false;
    }
}

bool TFichierNetBase::Ouvrir(TypeModeOuvertureFichier AMode, Ref<IErreur>& AErreur) {
    if (EstOuvert())
        return true;
    if (!Existe()) {
        AjouterErreurMessage(Format(QStringLiteral("Le fichier %s n'existe pas"), {FNomFichier}), AErreur,
                             QStringLiteral("TNetFichier.Ouvrir"));
        return false;
    }
    try {
        FFichierReseau = std::make_unique<TFichierReseau>(FNomFichier, AMode, TEncoding::UTF8(), false, false, true);
        FModeOuverture = AMode;
        return true;
    } catch (const Exception&) {
        AjouterErreurMessage(Format(QStringLiteral("Impossible d'ouvrir le fichier %s"), {FNomFichier}), AErreur,
                             QStringLiteral("TNetFichier.Ouvrir"));
        return false;
    }
}

void TFichierNetBase::Fermer() {
    FFichierReseau.reset();
}

void TFichierNetBase::Flush() {
    FCommandesAjoutees = false;
    if (!FFichierReseau)
        return;
    if (TFileStream* fichier = FFichierReseau->FluxFichier(); fichier && !fichier->Flush())
        throw EExceptionEcritureFichierPhysique(Format(QStringLiteral("Flush impossible du fichier %s"), {FNomFichier}));
}

int64_t TFichierNetBase::Taille() const {
    if (FFichierReseau)
        return FFichierReseau->Flux()->GetSize();
    return QFileInfo(FNomFichier).size();
}

void TFichierNetBase::VerifierOuvert(bool ARouvrir) {
    if (EstOuvert())
        return;
    if (!ARouvrir)
        throw EExceptionEcritureFichier(QStringLiteral("Fichier ouvert invalide"));
    Fermer();
    Ref<IErreur> erreur;
    const TypeModeOuvertureFichier mode = FBase && FBase->ModeOuverture() != TypeModeOuvertureFichier::GOF_Aucun
                                              ? FBase->ModeOuverture()
                                              : TypeModeOuvertureFichier::GOF_LectureEcriture;
    if (!Ouvrir(mode, erreur)) {
        Ref<IErreur> liste;
        AjouterErreur(erreur.get(), liste, QStringLiteral("RéOuverture fichier impossible"));
        throw EExceptionEcritureFichier(liste.get());
    }
}

void TFichierNetBase::AjouterNetDonnee(TCustomNetDonnee* ADonnee) {
    if (std::find(FNetDonnees.begin(), FNetDonnees.end(), ADonnee) != FNetDonnees.end())
        return;
    FNetDonnees.push_back(ADonnee);
    ADonnee->AbonnerDestruction(this, [this](TCustomNetDonnee* ADetruite) {
        std::erase(FNetDonnees, ADetruite);
    });
}

void TFichierNetBase::SetEnvoiPartiel(bool AValeur) {
    if (AValeur == FEnvoiPartiel)
        return;
    FEnvoiPartiel = AValeur;
    for (TCustomNetDonnee* donnee : FNetDonnees)
        donnee->SetEnvoiPartiel(AValeur);
}

void TFichierNetBase::EcrireCommandes(const QList<TypeCommandeSerialisee>& ACommandes, Ref<IErreur>&) {
    if (!EstOuvert())
        throw EExceptionEcritureFichier(
            Format(QStringLiteral("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s"), {FNomFichier}));
    QByteArray blocs;
    for (const TypeCommandeSerialisee& commande : ACommandes)
        if (commande.Actions.Contient(TypeActionCommandeSerialisee::ACS_EcritureDansFichier))
            blocs += commande.Flux;
    FCommandesAjoutees = true;
    try {
        TStream* flux = FFichierReseau->Flux();
        flux->Seek(0, TSeekOrigin::soEnd);
        if (flux->Write(blocs.constData(), blocs.size()) != blocs.size())
            throw EExceptionEcritureFichier(
                Format(QStringLiteral("TNetFichier.EcrireCommandes : Erreur sur écriture commandes %s"), {FNomFichier}));
    } catch (const EExceptionEcritureFichier&) {
        throw;
    } catch (const Exception& e) {
        throw EExceptionEcritureFichier(e.Message());
    }
}

void TFichierNetBase::EcrireDansFormateur(TBinaryFormatter& AFormateur) {
    if (FFichierReseau) {
        TStream* flux = FFichierReseau->Flux();
        const int64_t position = flux->GetPosition();
        flux->SetPosition(0);
        AFormateur.EcrireFlux(flux);
        flux->SetPosition(position);
        return;
    }
    TFileStream flux(FNomFichier, false);
    AFormateur.EcrireFlux(&flux);
}

// ---- Reading

void TFichierNetBase::LireNetDonnees(TNetFormatter& AFormateur, QStringList& AListeTables, Ref<IErreur>& AErreur) {
    while (AFormateur.ProchainEstNetDonnee()) {
        Ref<IErreur> erreur;
        TCustomNetDonnee* donnee = AFormateur.LireNetDonnee(erreur);
        if (donnee && !donnee->GetNomTable().isEmpty())
            AListeTables.append(donnee->GetNomTable());
        AjouterErreur(erreur.get(), AErreur, QStringLiteral("Erreur de lecture donnees"));
    }
}

void TFichierNetBase::LireCommandes(TNetFormatter& AFormateur, Ref<IErreur>&) {
    bool premiere = true;
    while (AFormateur.ProchainEstCommande()) {
        if (premiere) {
            premiere = false;
            if (FBase && TypeVersion::Create(FBase->VersionFichier(), 3) < TypeVersion::Create(FBase->GetVersionApplication(), 3))
                throw EExceptionLectureCommandesSurConversion(
                    Format(QStringLiteral("Commandes d'une version antérieure dans %s"), {FNomFichier}));
            if (FBase)
                FBase->EntrerEtat(16);
        }
        Ref<IErreur> ignoree;
        Ref<TCommandeModification> commande = AFormateur.LireCommande(ignoree);
        if (commande)
            commande->Appliquer(ignoree);
    }
    // The file ends after its last block: anything else is a block cut or damaged, whose
    // changes would otherwise be lost without a word.
    TStream* flux = AFormateur.GetFlux();
    if (AFormateur.ClasseNet()->FAvecEnteteNetBase && flux->GetPosition() != flux->GetSize())
        throw EExceptionLectureStream(Format(QStringLiteral("Bloc incomplet ou inconnu en fin de fichier %s (position %d)"),
                                             {FNomFichier, flux->GetPosition()}));
}

void TFichierNetBase::Lire(QStringList& AListeTables, Ref<IErreur>& AErreur) {
    const QString titre = Format(QStringLiteral("TNetFichier.Lire : Erreur de lecture %s"), {FNomFichier});
    if (!FFichierReseau)
        throw EExceptionFichierManquant(Format(QStringLiteral("Le fichier %s n'est pas ouvert"), {FNomFichier}));
    // The file is read from a copy in memory: one read of the disk, and no read runs past its end.
    TStream* fichier = FFichierReseau->Flux();
    std::unique_ptr<TMemoryStream> lue;
    try {
        const int64_t taille = fichier->GetSize();
        if (taille > std::numeric_limits<qsizetype>::max() / 2)
            throw EReadError(QStringLiteral("Erreur de lecture du flux"));
        QByteArray octets(qsizetype(taille), Qt::Uninitialized);
        fichier->SetPosition(0);
        fichier->ReadBuffer(octets.data(), taille);
        lue = std::make_unique<TMemoryStream>(octets);
    } catch (const EStreamError& e) {
        AjouterErreurMessage(e.Message(), AErreur, titre);
        throw EExceptionLectureFichier(AErreur.get());
    }
    TStream* flux = lue.get();
    TNetFormatterClass classe = FBase ? FBase->ListeFormatters()->ClassePourFlux(flux, FExtension) : nullptr;
    if (!classe) {
        AjouterErreurMessage(QStringLiteral("TNetFichier.Lire : Format de fichier inconnu"), AErreur, titre);
        throw EExceptionFormatFichierInconnu(AErreur.get());
    }
    if (FBase->EtatActif(11))
        FBase->SetGenreApplicationEcrit(classe->FGenreApplication);
    std::unique_ptr<TNetFormatter> formateur = classe->FCreer(flux, classe->FEncodage());
    formateur->SetFichier(this);
    const bool traducteur = !FBase->EnModeFlux();
    if (traducteur)
        FBase->SetTraducteur(formateur.get());
    struct TFinLecture {
        TNetBase* FBase;
        bool FTraducteur;
        ~TFinLecture() {
            if (FTraducteur)
                FBase->SetTraducteur(nullptr);
        }
    } fin{FBase, traducteur};
    try {
        Ref<IErreur> erreur;
        formateur->LireEnteteEtParametres(erreur);
        AjouterErreur(erreur.get(), AErreur, titre);
        Ref<IErreur> erreurDonnees;
        LireNetDonnees(*formateur, AListeTables, erreurDonnees);
        AjouterErreur(erreurDonnees.get(), AErreur, titre);
        Ref<IErreur> erreurCommandes;
        LireCommandes(*formateur, erreurCommandes);
    } catch (const EExceptionLectureCommandesSurConversion&) {
        throw;
    } catch (const EExceptionAbandonLecture&) {
        throw;
    } catch (const EExceptionFichierManquant&) {
        throw;
    } catch (const std::exception& e) {
        AjouterErreur(ResultatDException(e).get(), AErreur, titre);
        throw EExceptionLectureFichier(AErreur.get());
    }
}

// ---- Writing

int64_t TFichierNetBase::CopierDansFichier(TStream* ACible, TMemoryStream& ASource) {
    try {
        ACible->SetSize(0);
        ACible->SetPosition(0);
    } catch (const EStreamError&) {
        return -1;
    }
    return ACible->Write(ASource.Octets().constData(), ASource.GetSize());
}

void TFichierNetBase::EcrireUneFois(TBinaryFormatter* ACible, Ref<IErreur>& AErreur) {
    const QString titre = Format(QStringLiteral("TNetFichier.Ecrire : Erreur sur écriture %s"), {FNomFichier});
    if (!ACible && !EstOuvert())
        VerifierOuvert(true);
    TNetFormatterClass classe = FBase ? FBase->ListeFormatters()->ClasseEcriture() : nullptr;
    if (!classe) {
        AjouterErreurMessage(QStringLiteral("TNetFichier.Ecrire : Aucune classe d'écriture trouvée"), AErreur, titre);
        return;
    }
    TMemoryStream memoire;
    try {
        std::unique_ptr<TNetFormatter> formateur = classe->FCreer(&memoire, classe->FEncodage());
        formateur->SetFichier(this);
        Ref<IErreur> erreur;
        formateur->EcrireEnteteEtParametres(erreur);
        Ref<IErreur> erreurUnites;
        for (TCustomNetDonnee* donnee : std::vector<TCustomNetDonnee*>(FNetDonnees))
            formateur->EcrireNetDonnee(*donnee, erreurUnites);
        AjouterErreur(erreurUnites.get(), erreur, Format(QStringLiteral("%s : Erreur d'écriture"), {FNomFichier}));
        AjouterErreur(erreur.get(), AErreur, titre);
        if (!ACible) {
            if (CopierDansFichier(FFichierReseau->Flux(), memoire) != memoire.GetSize())
                throw EExceptionEcritureFichierPhysique(
                    Format(QStringLiteral("Ecriture incomplète du fichier %s"), {FNomFichier}));
        } else if (FBase && FBase->EtatActif(19)) {
            const QByteArray& octets = memoire.Octets();
            if (ACible->GetFlux()->Write(octets.constData(), octets.size()) != octets.size())
                throw EExceptionEcritureFichierPhysique(QStringLiteral("Ecriture incomplète dans le flux"));
        } else {
            memoire.SetPosition(0);
            ACible->EcrireFlux(&memoire);
        }
    } catch (const EExceptionEcritureFichierPhysique& e) {
        AjouterErreur(const_cast<EExceptionEcritureFichierPhysique&>(e).GetResultat().get(), AErreur, titre);
        throw;
    } catch (const std::exception& e) {
        AjouterErreur(ResultatDException(e).get(), AErreur, titre);
        throw EExceptionEcritureFichier(AErreur.get());
    }
    if (!ACible)
        Flush();
}

void TFichierNetBase::Ecrire(TBinaryFormatter* ACible, bool AReessayer, Ref<IErreur>& AErreur) {
    try {
        EcrireUneFois(ACible, AErreur);
    } catch (const EExceptionEcritureFichierPhysique& e) {
        if (AReessayer) {
            VerifierOuvert(true);
            Ecrire(ACible, false, AErreur);
            return;
        }
        AErreur = zv::Creer<TErreur>(e.Message());
        throw;
    }
}

} // namespace zv
