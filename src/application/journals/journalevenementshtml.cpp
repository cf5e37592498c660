#include "application/journals/journalevenementshtml.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/log/lignejournal.h"
#include "foundation/process/dossiersprogramme.h"
#include "foundation/serialisation/flux.h"
#include "foundation/systeme/path.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "platform/dossierssysteme.h"
#include "platform/ouverturedocument.h"
#include "records/journals/fichiertexte.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>

namespace zv {

namespace journalevenementshtml {

constexpr char GEnteteHtml[] = R"page(<!DOCTYPE html>
<HTML>
<HEAD>
<META charset="UTF-8">
<TITLE>Journal d'évènements</TITLE>
<STYLE>
body { font-family: Verdana, Arial, sans-serif; font-size: 12px; margin: 8px; }
form { margin-bottom: 8px; }
label { margin-right: 12px; }
table { border-collapse: collapse; width: 100%; }
th { background: #DDE4EE; border: 1px solid #B8C2D0; cursor: pointer; padding: 3px 6px; text-align: left; }
td { border: 1px solid #E0E0E0; padding: 2px 6px; vertical-align: top; white-space: pre-wrap; }
</STYLE>
<SCRIPT>
var Evenements = [];
var Tri = { colonne: 6, croissant: false };
function AjouterEvenement(AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime) {
  Evenements.push([AProcessID, ACategorie, APriorite, AInfos, ADetail, AStringDate, AStringTime, Evenements.length]);
}
function Nombre(ATexte) { var n = parseInt(ATexte, 10); return isNaN(n) ? 0 : n; }
function CleTemps(ADate, AHeure) {
  var d = ADate.split(/[^0-9]+/), h = AHeure.split(/[^0-9]+/);
  return ((Nombre(d[2]) * 100 + Nombre(d[1])) * 100 + Nombre(d[0])) * 1e8 +
    ((Nombre(h[0]) * 60 + Nombre(h[1])) * 60 + Nombre(h[2])) * 1000 + Nombre(h[3]);
}
function Comparer(a, b) {
  var k = Tri.colonne, r;
  if (k >= 5) r = CleTemps(a[5], a[6]) - CleTemps(b[5], b[6]);
  else if (k == 0) r = Nombre(a[0]) - Nombre(b[0]);
  else r = a[k] < b[k] ? -1 : a[k] > b[k] ? 1 : 0;
  return (Tri.croissant ? r : -r) || a[7] - b[7];
}
function Choix(AId) { var s = document.getElementById(AId); return s.selectedIndex > 0 ? s.value : null; }
function Borne(AIdDate, AIdHeure, ADefaut) {
  var d = document.getElementById(AIdDate).value, h = document.getElementById(AIdHeure).value;
  return d ? CleTemps(d, h || ADefaut) : null;
}
function Afficher() {
  var processus = Choix("fProcessus"), categorie = Choix("fCategorie"), priorite = Choix("fPriorite");
  var debut = Borne("fDateDebut", "fHeureDebut", "00:00:00:0"), fin = Borne("fDateFin", "fHeureFin", "23:59:59:999");
  var lignes = Evenements.filter(function (e) {
    var t = CleTemps(e[5], e[6]);
    return (processus === null || e[0] == processus) && (categorie === null || e[1] == categorie) &&
      (priorite === null || e[2] == priorite) && (debut === null || t >= debut) && (fin === null || t <= fin);
  });
  lignes.sort(Comparer);
  var corps = document.getElementById("Corps");
  while (corps.rows.length) corps.deleteRow(0);
  for (var n = 0; n < lignes.length; n++) {
    var tr = corps.insertRow(-1);
    tr.style.backgroundColor = n % 2 ? "#F3F3F3" : "#FFFFFF";
    for (var k = 0; k < 7; k++) tr.insertCell(-1).textContent = lignes[n][k];
  }
}
function Liste(AForm, AId, ALibelle, AIndice) {
  var l = document.createElement("label"), s = document.createElement("select"), vus = {}, valeurs = [];
  for (var i = 0; i < Evenements.length; i++) {
    var v = Evenements[i][AIndice];
    if (!Object.prototype.hasOwnProperty.call(vus, v)) { vus[v] = true; valeurs.push(v); }
  }
  valeurs.sort();
  s.id = AId;
  s.options.add(new Option("(tous)", ""));
  for (var j = 0; j < valeurs.length; j++) s.options.add(new Option(valeurs[j], valeurs[j]));
  l.appendChild(document.createTextNode(ALibelle + " "));
  l.appendChild(s);
  AForm.appendChild(l);
}
function Champ(AForm, AId, ALibelle, AExemple) {
  var l = document.createElement("label"), c = document.createElement("input");
  c.id = AId; c.type = "text"; c.size = 10; c.placeholder = AExemple;
  l.appendChild(document.createTextNode(ALibelle + " "));
  l.appendChild(c);
  AForm.appendChild(l);
}
window.onload = function () {
  var zone = document.getElementById("Journal"), form = document.createElement("form");
  zone.textContent = "";
  form.onsubmit = function () { Afficher(); return false; };
  Liste(form, "fProcessus", "Processus", 0);
  Liste(form, "fCategorie", "Catégorie", 1);
  Liste(form, "fPriorite", "Priorité", 2);
  Champ(form, "fDateDebut", "Du", "jj/mm/aaaa");
  Champ(form, "fHeureDebut", "à", "hh:mm:ss");
  Champ(form, "fDateFin", "au", "jj/mm/aaaa");
  Champ(form, "fHeureFin", "à", "hh:mm:ss");
  var valider = document.createElement("input");
  valider.type = "submit"; valider.value = "Valider";
  form.appendChild(valider);
  zone.appendChild(form);
  var table = document.createElement("table"), tete = table.createTHead().insertRow(-1);
  ["Processus", "Catégorie", "Priorité", "Description", "Détail", "Date", "Heure"].forEach(function (t, k) {
    var th = document.createElement("th");
    th.textContent = t;
    th.onclick = function () {
      if (Tri.colonne == k) Tri.croissant = !Tri.croissant; else { Tri.colonne = k; Tri.croissant = k < 5; }
      Afficher();
    };
    tete.appendChild(th);
  });
  table.createTBody().id = "Corps";
  zone.appendChild(table);
  Afficher();
};
</SCRIPT>
</HEAD>
<BODY>
<DIV id="Journal">Pour afficher le journal d'évènements vous devez activer le Javascript.</DIV>
)page";

QByteArray OctetsAvecBom(const QString& ATexte) {
    return QByteArray("\xEF\xBB\xBF") + ATexte.toUtf8();
}

// Birth time when the file system keeps it, else the last change.
QDateTime DateCreation(const QFileInfo& AInfo) {
    const QDateTime naissance = AInfo.birthTime();
    return naissance.isValid() ? naissance : AInfo.lastModified();
}

} // namespace journalevenementshtml

QString EchapperChaineScript(const QString& ATexte) {
    QString resultat;
    resultat.reserve(ATexte.size() + 8);
    for (const QChar c : ATexte) {
        switch (c.unicode()) {
        case u'\\':
            resultat += QStringLiteral("\\\\");
            break;
        case u'\r':
            resultat += QStringLiteral("\\r");
            break;
        case u'\n':
            resultat += QStringLiteral("\\n");
            break;
        case u'"':
            resultat += QStringLiteral("\\\"");
            break;
        case u'\'':
            resultat += QStringLiteral("\\'");
            break;
        case u'<':
            resultat += QStringLiteral("\\x3C");
            break;
        case 0x2028:
            resultat += QStringLiteral("\\u2028");
            break;
        case 0x2029:
            resultat += QStringLiteral("\\u2029");
            break;
        default:
            resultat += c;
        }
    }
    return resultat;
}

TJournalEvenementsHTML::TJournalEvenementsHTML(const QString& ADossier, const QString& ANomFichier,
                                               const QString& ASousDossier)
    : FDossierAffichage(IncludeTrailingPathDelimiter(DossierTemporairePrive())) {
    QString dossier = ADossier;
    if (dossier.isEmpty()) {
        Ref<IDossierSpecial> dossiers;
        if (TSingletonDictionnaireExtensions::TryGet(dossiers))
            dossiers->DossierTravail(dossier);
    }
    if (!ANomFichier.isEmpty())
        FNomFichier = ANomFichier;
    if (!dossier.isEmpty()) {
        FDossier = IncludeTrailingPathDelimiter(IncludeTrailingPathDelimiter(dossier) +
                                                (ASousDossier.isEmpty() ? QStringLiteral("JournalEvenements")
                                                                        : ASousDossier));
        CreerDossierJournal(FDossier);
    }
}

TJournalEvenementsHTML::~TJournalEvenementsHTML() = default;

QString TJournalEvenementsHTML::Entete() {
    return QString::fromUtf8(journalevenementshtml::GEnteteHtml);
}

QString TJournalEvenementsHTML::GetNomFichier() {
    return FDossier.isEmpty() ? QString() : FDossier + FNomFichier + FExtension;
}

TStream* TJournalEvenementsHTML::GetFlux() {
    if (FFlux || FDossier.isEmpty())
        return FFlux.get();
    try {
        const QString nom = GetNomFichier();
        if (!QFileInfo::exists(nom))
            TFichierTexte(nom, TModeFichier::Creation);
        FFlux = std::make_unique<TFichierTexte>(nom, TModeFichier::Ajout);
    } catch (const Exception&) {
        FFlux.reset();
    }
    return FFlux.get();
}

void TJournalEvenementsHTML::EcrireEntete() {
    FFlux.reset();
    TFichierTexte fichier(GetNomFichier(), TModeFichier::Creation);
    const QByteArray octets = journalevenementshtml::OctetsAvecBom(Entete());
    fichier.WriteBuffer(octets.constData(), octets.size());
}

void TJournalEvenementsHTML::EcrireLigne(TStream* AFlux, const QString& ANomCategorie, const QString& APriorite,
                                         const QString& AInfos, const QString& ADetail, const QString& ADate,
                                         const QString& AHeure) {
    const QString ligne = QStringLiteral("<SCRIPT>AjouterEvenement (\"") +
                          QString::number(QCoreApplication::applicationPid()) + QStringLiteral("\", \"") +
                          EchapperChaineScript(ANomCategorie) + QStringLiteral("\", \"") +
                          EchapperChaineScript(APriorite) + QStringLiteral("\", \"") + EchapperChaineScript(AInfos) +
                          QStringLiteral("\", \"") + EchapperChaineScript(ADetail) + QStringLiteral("\", \"") +
                          EchapperChaineScript(ADate) + QStringLiteral("\", \"") + EchapperChaineScript(AHeure) +
                          QStringLiteral("\");</SCRIPT>\r\n");
    const QByteArray octets = ligne.toUtf8();
    AFlux->WriteBuffer(octets.constData(), octets.size());
}

void TJournalEvenementsHTML::Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau,
                                   const QString& ADetail, const QString& AInfos) {
    try {
        if (!EstAEcrire(ACategorie, ANiveau) || FDossier.isEmpty())
            return;
        if (!CreerDossierJournal(FDossier))
            return;
        if (!QFileInfo::exists(GetNomFichier()))
            EcrireEntete();
        TStream* flux = GetFlux();
        if (!flux)
            return;
        const TDateTime maintenant = Now();
        const QString date = FormatDateTime(FormatSettings().ShortDateFormat, maintenant, FormatSettings());
        const QString heure = FormatDateTime(QStringLiteral("hh:nn:ss:z"), maintenant, FormatSettings());
        if (flux->GetSize() > FTailleMax)
            Tourner(flux, date, heure);
        EcrireLigne(flux, Categorie(ACategorie)->FNom, APriorite, AInfos, ADetail, date, heure);
    } catch (...) {
        // The event is lost; the program goes on.
    }
}

void TJournalEvenementsHTML::Tourner(TStream* AFlux, const QString& ADate, const QString& AHeure) {
    const QString sauvegarde =
        FPrefixeSauvegarde + QStringLiteral("_") +
        FormatDateTime(QStringLiteral("dd_mm_yy__hh_nn_ss_zzz"), Now(), FormatSettings()) + FExtension;
    const QString cheminSauvegarde = FDossier + sauvegarde;
    QFile::remove(cheminSauvegarde);
    QFile::copy(GetNomFichier(), cheminSauvegarde);

    AFlux->SetSize(0);
    const QByteArray entete = journalevenementshtml::OctetsAvecBom(Entete());
    AFlux->WriteBuffer(entete.constData(), entete.size());
    const TCategorie* interne = Categorie(QStringLiteral("Interne"));
    EcrireLigne(AFlux, interne ? interne->FNom : QStringLiteral("Interne"), PrioriteInformations(),
                QStringLiteral("Taille maximale atteinte"), QStringLiteral("Sauvegarde dans le fichier : ") + sauvegarde,
                ADate, AHeure);
    SupprimerSauvegardesEnTrop();
}

void TJournalEvenementsHTML::SupprimerSauvegardesEnTrop() {
    const QFileInfoList fichiers =
        QDir(FDossier).entryInfoList({FPrefixeSauvegarde + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    if (fichiers.size() <= FNbMaxSauvegardes)
        return;
    const auto plusAncien = std::min_element(fichiers.cbegin(), fichiers.cend(), [](const QFileInfo& a, const QFileInfo& b) {
        const QDateTime ca = journalevenementshtml::DateCreation(a), cb = journalevenementshtml::DateCreation(b);
        if (ca != cb)
            return ca < cb;
        if (a.lastModified() != b.lastModified())
            return a.lastModified() < b.lastModified();
        return a.fileName() < b.fileName();
    });
    QFile::remove(plusAncien->absoluteFilePath());
}

void TJournalEvenementsHTML::Afficher() {
    try {
        if (FDossier.isEmpty() || !CreerDossierJournal(FDossier))
            return;
        if (!QFileInfo::exists(GetNomFichier()))
            EcrireEntete();
        const QString copie = IncludeTrailingPathDelimiter(FDossierAffichage) + FNomFichier + QStringLiteral(".html");
        QFile::remove(copie);
        if (QFile::copy(GetNomFichier(), copie))
            OuvrirDocument(copie);
    } catch (const Exception&) {
    }
}

} // namespace zv
