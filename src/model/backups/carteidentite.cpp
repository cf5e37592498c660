#include "model/backups/carteidentite.h"

#include "foundation/errors/exception.h"
#include "foundation/text/formatsettings.h"
#include "foundation/xml/documentxml.h"
#include "model/backups/utilitaireparametresbase.h"
#include "model/absences/absences.h"
#include "model/base/basexizv.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/cours.h"
#include "model/curricula/cursus.h"
#include "model/curricula/programmes.h"
#include "model/grading/devoirs.h"
#include "model/parameters/parametresconfiguration.h"
#include "model/parameters/parametresplacement.h"
#include "model/people/eleves.h"
#include "model/people/responsables.h"
#include "model/resources/ressources.h"
#include "model/resources/sites.h"
#include "model/subjects/matieres.h"

#include <QtCore/QDateTime>
#include <QtCore/QFileInfo>

namespace zv {

namespace carteidentite {

const QString& FormatDate() {
    static const QString format = QStringLiteral("yyyy'-'mm'-'dd'T'hh':'nn':'ss");
    return format;
}

// The figures in the order of the card, with their elements.
template <class FChamp>
void PourChaqueChiffre(TypeIdentite& AIdentite, FChamp&& AChamp) {
    AChamp("NBMATIERES", AIdentite.NbMatieres);
    AChamp("NBPROFS", AIdentite.NbProfs);
    AChamp("NBCLASSES", AIdentite.NbClasses);
    AChamp("NBTDS", AIdentite.NbTDs);
    AChamp("NBOPTIONS", AIdentite.NbOptions);
    AChamp("NBGROUPES", AIdentite.NbGroupes);
    AChamp("NBSALLES", AIdentite.NbSalles);
    AChamp("NBSITES", AIdentite.NbSites);
    AChamp("AVECGESTIONSITES", AIdentite.AvecSites);
    AChamp("NBELEVES", AIdentite.NbEleves);
    AChamp("AVECGESTIONELEVES", AIdentite.AvecEleves);
    AChamp("NBRESPONSABLES", AIdentite.NbResponsables);
    AChamp("NBCOURS", AIdentite.NbCours);
    AChamp("NBMODULES", AIdentite.NbModules);
    AChamp("NBCURSUS", AIdentite.NbCursus);
    AChamp("AVECGESTIONCURSUS", AIdentite.AvecCursus);
    AChamp("NBDEMANDES", AIdentite.NbDemandes);
    AChamp("NBPROGRAMMES", AIdentite.NbProgrammes);
    AChamp("NBABSENCESELEVES", AIdentite.NbAbsencesEleves);
    AChamp("NBDOCJOINT", AIdentite.NbDocsJoints);
    AChamp("NBDEVOIRS", AIdentite.NbDevoirs);
    AChamp("NBNOTES", AIdentite.NbNotes);
    AChamp("NBAPPRECIATIONS", AIdentite.NbAppreciations);
}

QString EnTexte(uint32_t AValeur) {
    return QString::number(AValeur);
}
QString EnTexte(bool AValeur) {
    return AValeur ? QStringLiteral("true") : QStringLiteral("false");
}

void Lire(const QString& ATexte, uint32_t& AValeur) {
    bool ok = false;
    const uint32_t valeur = ATexte.trimmed().toUInt(&ok);
    AValeur = ok ? valeur : 0;
}
void Lire(const QString& ATexte, bool& AValeur) {
    AValeur = ATexte.trimmed().compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0 || ATexte.trimmed() == QStringLiteral("-1");
}

// yyyy-mm-dd, then T or a space, then hh:nn:ss; 0 when it does not read.
TDateTime LireDate(const QString& ATexte) {
    QString texte = ATexte.trimmed();
    if (texte.size() > 10 && texte[10] == QLatin1Char(' '))
        texte[10] = QLatin1Char('T');
    const QDateTime date = QDateTime::fromString(texte, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!date.isValid())
        return TDateTime();
    return QDateToDateTime(date.date()) + QTimeToDateTime(date.time()).Valeur;
}

template <class T>
uint32_t Nombre(const T* ATable) {
    return ATable ? uint32_t(ATable->NbArticles()) : 0;
}

} // namespace carteidentite

QByteArray TCarteIdentiteZV::EnXml() const {
    TDocumentXml document;
    TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("CARTEIDENTITE"));
    racine.AjouterElement(QStringLiteral("VERSION")).AjouterTexte(QStringLiteral("ZV10"));
    TypeIdentite identite = Identite;
    carteidentite::PourChaqueChiffre(identite, [&racine](const char* ANom, auto& AValeur) {
        racine.AjouterElement(QString::fromLatin1(ANom)).AjouterTexte(carteidentite::EnTexte(AValeur));
    });
    racine.AjouterElement(QStringLiteral("DATECONSTRUCTION"))
        .AjouterTexte(FormatDateTime(carteidentite::FormatDate(), DateConstruction, FormatSettings()));
    racine.AjouterElement(QStringLiteral("DATEECRITURE"))
        .AjouterTexte(FormatDateTime(carteidentite::FormatDate(), DateEcriture, FormatSettings()));
    TNoeudXml nom = racine.AjouterElement(QStringLiteral("NOMBASEORIGINAL"));
    if (!NomBaseOriginal.isEmpty())
        nom.AjouterTexte(NomBaseOriginal);
    return QByteArrayLiteral("\xEF\xBB\xBF") + document.Sauver();
}

QString TCarteIdentiteZV::EnTexte() const {
    // QString::fromUtf8 drops the mark: it is put back.
    return QChar(0xFEFF) + QString::fromUtf8(EnXml());
}

void TCarteIdentiteZV::LireCarteIdentite(const QString& ATexte) {
    if (ATexte.isEmpty())
        return;
    QString texte = ATexte;
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    TDocumentXml document;
    try {
        try {
            document.Charger(texte);
        } catch (const EErreurXml&) {
            throw Exception(QStringLiteral("Erreur Lecture Carte identite XML"));
        }
    } catch (const Exception&) {
        return;
    }
    const TNoeudXml racine = document.Racine();
    if (!racine.SelectionnerNoeud(QStringLiteral("/CARTEIDENTITE/VERSION")))
        throw Exception(QStringLiteral("Noeud racine invalide"));
    const auto element = [&racine](const QString& ANom) { return racine.SelectionnerNoeud(ANom); };
    TypeIdentite identite;
    carteidentite::PourChaqueChiffre(identite, [&element](const char* ANom, auto& AValeur) {
        if (const TNoeudXml noeud = element(QString::fromLatin1(ANom)))
            carteidentite::Lire(noeud.Texte(), AValeur);
    });
    Identite = identite;
    const TNoeudXml construction = element(QStringLiteral("DATECONSTRUCTION"));
    DateConstruction = construction ? carteidentite::LireDate(construction.Texte()) : TDateTime();
    const TNoeudXml ecriture = element(QStringLiteral("DATEECRITURE"));
    DateEcriture = ecriture ? carteidentite::LireDate(ecriture.Texte()) : TDateTime();
    const TNoeudXml nom = element(QStringLiteral("NOMBASEORIGINAL"));
    NomBaseOriginal = nom ? nom.Texte() : QString();
}

void TCarteIdentiteBaseZV::ConstruireCarteIdentite(const TBaseXiZV& ABaseXi, const QString& ANomBase, bool AHorsTemps) {
    using carteidentite::Nombre;
    TypeIdentite& i = Identite;
    i = TypeIdentite();
    i.NbMatieres = Nombre(ABaseXi.XiMatiere);
    if (const TXiRessource* ressources = ABaseXi.XiRessource) {
        i.NbProfs = uint32_t(ressources->NombreRessourcesDeGenre(TypeGenreRessource::Professeur));
        i.NbClasses = uint32_t(ressources->NombreRessourcesDeGenre(TypeGenreRessource::Classe));
        i.NbTDs = uint32_t(ressources->NombreRessourcesDeGenre(TypeGenreRessource::TD));
        i.NbOptions = uint32_t(ressources->NombreRessourcesDeGenre(TypeGenreRessource::Option));
        i.NbGroupes = uint32_t(ressources->NombreRessourcesDeGenre(TypeGenreRessource::Groupe));
        i.NbSalles = uint32_t(ressources->NombreRessourcesDeGenre(TypeGenreRessource::Salle));
    }
    i.NbSites = Nombre(ABaseXi.XiSite);
    i.AvecSites = ABaseXi.ParametresSite && ABaseXi.ParametresSite->GetGenreActivation() != TypeGenreActivation::Aucune;
    i.NbEleves = Nombre(ABaseXi.XiEleve);
    i.AvecEleves = ABaseXi.ParametresConfiguration && ABaseXi.ParametresConfiguration->GetGestionParEleves();
    i.NbResponsables = Nombre(ABaseXi.XiResponsable);
    if (const TXiCours* cours = ABaseXi.XiCours)
        i.NbCours = uint32_t(cours->NombreCoursDeParente(TypeParenteCours::CoursSimple) +
                             cours->NombreCoursDeParente(TypeParenteCours::CoursFils));
    i.NbModules = Nombre(ABaseXi.XiModule);
    i.NbCursus = Nombre(ABaseXi.XiCursus);
    i.AvecCursus = ABaseXi.ParametresConfiguration && ABaseXi.ParametresConfiguration->GetModulesEtCursusActives();
    i.NbDemandes = Nombre(ABaseXi.XiDemandeReservation);
    i.NbProgrammes = Nombre(ABaseXi.XiProgramme);
    i.NbAbsencesEleves = Nombre(ABaseXi.XiAbsenceEleve);
    i.NbDocsJoints = Nombre(ABaseXi.XiDocumentJoint);
    i.NbDevoirs = Nombre(ABaseXi.XiDevoir);
    i.NbNotes = Nombre(ABaseXi.XiNoteDEleve);
    i.NbAppreciations = Nombre(ABaseXi.XiAppreciation);
    DateConstruction = TDateTime();
    DateEcriture = AHorsTemps ? TDateTime() : Now();
    NomBaseOriginal = AHorsTemps ? QString() : ANomBase;
}

QString CarteIdentiteEnTexte(const TBaseXiZV& ABaseXi, bool AHorsTemps, const QString& ANomBase) {
    TCarteIdentiteBaseZV carte;
    carte.ConstruireCarteIdentite(ABaseXi, ANomBase, AHorsTemps);
    return carte.EnTexte();
}

bool LireCarteIdentiteFichier(const QString& ANomFichier, TCarteIdentiteZV& ACarte, IInstanciateurBase* AInstanciateurBase,
                              QString& ATexte) {
    ATexte.clear();
    if (!QFileInfo::exists(ANomFichier))
        return false;
    TUtilitaireParametresBaseZV lecteur(ANomFichier, AInstanciateurBase);
    if (!lecteur.LireParametres())
        return false;
    ATexte = lecteur.GetStrCarteIdentite();
    ACarte.LireCarteIdentite(ATexte);
    return true;
}

} // namespace zv
