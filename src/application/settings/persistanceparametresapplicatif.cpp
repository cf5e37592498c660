#include "application/settings/persistanceparametresapplicatif.h"

#include "application/identity/dossiersprogramme.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/crypto/singletoncryptographiems.h"
#include "foundation/errors/exception.h"
#include "foundation/process/informationapplication.h"
#include "foundation/systeme/directory.h"
#include "foundation/systeme/path.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "platform/dossierssysteme.h"
#include "platform/verroufichier.h"
#include "records/formatters/xmlformateur.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <array>

namespace zv {

namespace persistanceparametresapplicatif {

TOptionsLectureXml OptionsLecture() {
    // The blanks and line breaks kept as written, so that the layout survives the next save.
    return {.Blancs = TBlancsXml::Garder, .NormaliserFinsDeLigne = false};
}

int32_t VersionSection(TNoeudXml ANoeud) {
    int32_t version = 1;
    return TryStrToInt(ANoeud.Attribut(QStringLiteral("VERSION")), version) ? version : 1;
}

} // namespace persistanceparametresapplicatif

void SauverDocumentParametres(const TDocumentXml& ADocument, const QString& AFichier) {
    const QByteArray octets = ADocument.Sauver({.Indentation = TIndentationXml::Aucune, .Declaration = true});
    QSaveFile fichier(AFichier);
    // Another user of the program's group reads and replaces it too, whatever the umask.
    if (!fichier.open(QIODevice::WriteOnly) ||
        !fichier.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup) ||
        fichier.write(octets) != octets.size() || !fichier.commit())
        throw EErreurXml(Format(QStringLiteral("Impossible d'écrire le fichier XML \"%s\""), {AFichier}));
}

QString NomFichierParametresProgramme() {
    return QFileInfo(FichierExecutable()).completeBaseName() + QStringLiteral(".xcfg");
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(const QString& AChemin,
                                                                   IRecuperateurConfiguration* AModele)
    : TImplemente(true), FModele(AModele) {
    QString fichier;
    if (AChemin.isEmpty())
        fichier = RepertoireModule(true) + NomFichierParametresProgramme();
    else if (AChemin.endsWith(u'/'))
        fichier = TPath::Make(AChemin, NomFichierParametresProgramme(), true);
    else
        fichier = AChemin;
    Initialiser(fichier);
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(IDossierSpecial* ADossiers,
                                                                   TypeNiveauDossierSpecial ANiveau,
                                                                   const QString& ANomFichier,
                                                                   IRecuperateurConfiguration* AModele)
    : TImplemente(true), FModele(AModele), FNiveau(ANiveau) {
    QString dossier;
    ADossiers->Dossier(TypeDossierWindows::DW_Commun, ANiveau, ODS_Creer | ODS_Langue, ANomFichier, dossier);
    Initialiser(dossier + QStringLiteral("config.xcfg"));
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(IDossierSpecial* ADossiers,
                                                                   IRecuperateurConfiguration* AModele)
    : TImplemente(true), FModele(AModele), FNiveau(TypeNiveauDossierSpecial::NDS_Application) {
    QString dossier;
    ADossiers->DossierTravail(dossier);
    Initialiser(TPath::Make(dossier, NomFichierParametresProgramme(), false));
}

TPersistanceParametresApplicatif::~TPersistanceParametresApplicatif() = default;

void TPersistanceParametresApplicatif::Initialiser(const QString& AFichier) {
    FFichier = AFichier;
    std::array<uint8_t, 16> empreinte;
    MD5Texte(FFichier.toLower(), empreinte);
    const QString hexa = Hexa16(empreinte.data());
    FNomVerrou = QStringLiteral("Global\\") + hexa;
    FVerrou = std::make_unique<TVerrouFichier>(DossierVerrousMachine() + hexa + QStringLiteral(".lock"));
    Charger();
}

void TPersistanceParametresApplicatif::ContenuVide() {
    FDocument->Vider();
    FDocument->Noeud().AjouterElement(QStringLiteral("ROOT"));
}

void TPersistanceParametresApplicatif::Charger() {
    FDocument = std::make_unique<TDocumentXml>();
    TPriseVerrouFichier prise(*FVerrou);
    // A file that cannot be read at all (missing, a folder, no right to read it) is left alone.
    QFile fichier(FFichier);
    if (!QFileInfo(FFichier).isFile() || !fichier.open(QIODevice::ReadOnly)) {
        ContenuVide();
        return;
    }
    const QByteArray octets = fichier.readAll();
    fichier.close();
    try {
        try {
            FDocument->Charger(octets, persistanceparametresapplicatif::OptionsLecture());
        } catch (const Exception&) {
            throw Exception(QStringLiteral("Erreur Lecture Fichier XML"));
        }
        if (FDocument->Racine().Nom().toUpper() != u"ROOT")
            throw Exception(QStringLiteral("root invalide"));
    } catch (...) {
        // Kept for whoever wants to look at it, in place of an older copy.
        const QString copie = FFichier + QStringLiteral(".bak");
        QFile::remove(copie);
        if (!QFile::rename(FFichier, copie))
            QFile::remove(FFichier);
        ContenuVide();
    }
}

bool TPersistanceParametresApplicatif::Sauvegarder() {
    Ref<IInformationApplication> information;
    if (TSingletonDictionnaireExtensions::TryGet(information)) {
        TypeVersion version;
        information->GetVersion(version);
        FDocument->Racine().SetAttribut(QStringLiteral("VERSION"), version.EnChaine(QStringLiteral(".")));
    }
    TPriseVerrouFichier prise(*FVerrou);
    try {
        const QString dossier = QFileInfo(FFichier).absolutePath();
        if (!QFileInfo(dossier).isDir())
            TDirectory::CreateDirectory(dossier);
        SauverDocumentParametres(*FDocument, FFichier);
    } catch (...) {
        return false;
    }
    if (FModele) {
        try {
            FModele->EnregistrerModele(*FDocument);
        } catch (...) {
        }
    }
    return true;
}

TNoeudXml TPersistanceParametresApplicatif::Racine() {
    return FDocument ? FDocument->Racine() : TNoeudXml();
}

bool TPersistanceParametresApplicatif::ChercherNoeud(const QString& ANom, TNoeudXml& ANoeud, int32_t& AVersion,
                                                     bool& ADepuisModele) {
    ANoeud = TNoeudXml();
    ADepuisModele = false;
    const TNoeudXml noeud = Racine().SelectionnerNoeud(ANom);
    if (noeud) {
        ANoeud = noeud;
        AVersion = persistanceparametresapplicatif::VersionSection(noeud);
        return true;
    }
    if (!FModeleDemande) {
        FModeleDemande = true;
        if (FModele) {
            try {
                FModele->ChargerModele(FDocumentModele);
            } catch (...) {
                FDocumentModele.reset();
            }
        }
    }
    if (!FDocumentModele)
        return false;
    const TNoeudXml modele = FDocumentModele->Racine().SelectionnerNoeud(ANom);
    if (!modele)
        return false;
    ANoeud = modele;
    AVersion = persistanceparametresapplicatif::VersionSection(modele);
    ADepuisModele = true;
    return true;
}

void TPersistanceParametresApplicatif::ObtenirNoeud(const QString& ANom, int32_t AVersion, bool ARecreer,
                                                    TNoeudXml& ANoeud) {
    const TNoeudXml racine = Racine();
    TNoeudXml noeud = racine.SelectionnerNoeud(ANom);
    if (noeud && ARecreer) {
        TXMLFormateur::SupprimerElement(noeud);
        noeud = TNoeudXml();
    }
    if (!noeud)
        noeud = TXMLFormateur::AjouterElement(racine, ANom);
    if (AVersion != 0)
        noeud.SetAttribut(QStringLiteral("VERSION"), QString::number(AVersion));
    ANoeud = noeud;
}

void TPersistanceParametresApplicatif::LireVersion(TypeVersion& AVersion) {
    AVersion = TypeVersion();
    const TNoeudXml racine = Racine();
    if (!racine.ExisteAttribut(QStringLiteral("VERSION")))
        return;
    const QStringList morceaux = racine.Attribut(QStringLiteral("VERSION")).split(u'.');
    for (const QString& morceau : morceaux)
        AVersion.Numeros.push_back(uint8_t(StrToInt(morceau)));
}

void TPersistanceParametresApplicatif::Reinitialiser() {
    FDocument = std::make_unique<TDocumentXml>();
    ContenuVide();
    Sauvegarder();
}

// ---- TListePersistanceParametresApplicatif

bool TListePersistanceParametresApplicatif::Persistance(TypeNiveauDossierSpecial ANiveau,
                                                        Ref<IPersistanceParametresApplicatif>& APersistance) {
    const auto it = FPersistances.constFind(ANiveau);
    APersistance = it == FPersistances.cend() ? Ref<IPersistanceParametresApplicatif>() : *it;
    return bool(APersistance);
}

void TListePersistanceParametresApplicatif::AjouterPersistance(IPersistanceParametresApplicatif* APersistance) {
    const TypeNiveauDossierSpecial niveau = APersistance->Niveau();
    if (FPersistances.contains(niveau))
        throw EListError(QStringLiteral("Doublons non autorisés"));
    FPersistances.insert(niveau, Ref<IPersistanceParametresApplicatif>(APersistance));
}

} // namespace zv
