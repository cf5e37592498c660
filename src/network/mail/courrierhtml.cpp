#include "network/mail/courrierhtml.h"

#include "foundation/containers/ensemble.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/time/datetime.h"
#include "network/mail/parametressmtp.h"
#include "records/formatters/entitessgml.h"

#include <QtCore/QDateTime>
#include <QtCore/QHash>

namespace zv {

namespace courrierhtml {

const QLatin1StringView cCrLfCourrier("\r\n");

const QString& MessageAdresse() {
    static const QString texte = QStringLiteral("une adresse électronique");
    return texte;
}

// Double quotes and angle brackets would break the address text they go into.
QString SansDelimiteurs(QString ATexte) {
    RemplacerCaracteres(ATexte, u"\"<>", QStringLiteral("_"));
    return ATexte;
}

QString EchapperHtml(const QString& ATexte) {
    QString resultat = ATexte;
    resultat.replace(QLatin1Char('&'), QLatin1StringView("&amp;"))
        .replace(QLatin1Char('<'), QLatin1StringView("&lt;"))
        .replace(QLatin1Char('>'), QLatin1StringView("&gt;"));
    return resultat;
}

QStringList DecouperAdresses(const QString& AAdresses) {
    QStringList resultat;
    for (const QString& adresse : AAdresses.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString nette = Trim(adresse);
        if (!nette.isEmpty())
            resultat.append(nette);
    }
    return resultat;
}

// "TO: a," then tab-led lines, the last without a comma.
void AjouterLignesDestinataires(QStringList& AEntetes, const QString& AEntete, const TypeListeString& AListe) {
    int32_t i = 0;
    for (const QString& adresse : AListe) {
        QString ligne = i == 0 ? QString(AEntete + QLatin1StringView(": ") + adresse) : QString(QLatin1Char('\t') + adresse);
        if (i < AListe.Count() - 1)
            ligne += QLatin1Char(',');
        AEntetes.append(ligne);
        ++i;
    }
}

const QHash<QString, QString>& TypesMedia() {
    static const QHash<QString, QString> types = [] {
        QHash<QString, QString> t;
        const auto ajouter = [&t](std::initializer_list<const char*> AExtensions, const char* AType) {
            for (const char* extension : AExtensions)
                t.insert(QLatin1StringView(extension), QLatin1StringView(AType));
        };
        ajouter({"txt"}, "text/plain");
        ajouter({"htm", "html"}, "text/html");
        ajouter({"css"}, "text/css");
        ajouter({"png"}, "image/png");
        ajouter({"gif"}, "image/gif");
        ajouter({"jpg", "jpeg"}, "image/jpeg");
        ajouter({"bmp"}, "image/bmp");
        ajouter({"tif"}, "image/tiff");
        ajouter({"bz2"}, "application/x-bzip");
        ajouter({"gz"}, "application/x-gzip");
        ajouter({"tar"}, "application/x-tar");
        ajouter({"zip"}, "application/zip");
        ajouter({"aif", "aiff"}, "audio/aiff");
        ajouter({"mid", "midi"}, "audio/mid");
        ajouter({"mp3"}, "audio/mpeg");
        ajouter({"ogg"}, "audio/ogg");
        ajouter({"wav"}, "audio/wav");
        ajouter({"wma"}, "audio/x-ms-wma");
        ajouter({"asf", "asx"}, "video/x-ms-asf");
        ajouter({"avi"}, "video/avi");
        ajouter({"mpg", "mpeg"}, "video/mpeg");
        ajouter({"wmv"}, "video/x-ms-wmv");
        ajouter({"wmx"}, "video/x-ms-wmx");
        ajouter({"xml"}, "text/xml");
        ajouter({"xsl"}, "text/xsl");
        ajouter({"doc", "rtf"}, "application/msword");
        ajouter({"xls"}, "application/excel");
        ajouter({"pps", "ppt"}, "application/vnd.ms-powerpoint");
        ajouter({"pdf"}, "application/pdf");
        ajouter({"ai", "eps"}, "application/postscript");
        ajouter({"psd"}, "image/psd");
        ajouter({"swf"}, "application/x-shockwave-flash");
        ajouter({"ra"}, "audio/vnd.rn-realaudio");
        ajouter({"ram"}, "audio/x-pn-realaudio");
        ajouter({"rm"}, "application/vnd.rn-realmedia");
        ajouter({"rv"}, "video/vnd.rn-realvideo");
        ajouter({"exe"}, "application/x-msdownload");
        return t;
    }();
    return types;
}

} // namespace courrierhtml

using namespace courrierhtml;

TCourrierHtml::TCourrierHtml(const QString& ASeparateur)
    : TObjetMime(Format(QStringLiteral("multipart/mixed; boundary=\"%s\""), {ASeparateur}), QString()) {
    FSeparateur = ASeparateur;
    FReduireSiUneSeuleSection = true;
    const QString separateurCorps = ASeparateur + QStringLiteral("_Corps");
    TObjetMime* corps = AjouterSection(
        Format(QStringLiteral("multipart/related; type=\"%0:s\"; boundary=\"%1:s\""), {QStringLiteral("text/html"), separateurCorps}),
        QString());
    corps->SetSeparateur(separateurCorps);
    corps->SetReduireSiUneSeuleSection(true);
    corps->AjouterSection(QStringLiteral("text/html; charset=\"us-ascii\""), QStringLiteral("7bit"));
}

TCourrierHtml::~TCourrierHtml() = default;

void TCourrierHtml::AjouterDestinataire(const QString& ADestinataire, TypeDestinataire AType) {
    VerifierSansFinDeLigne(ADestinataire, MessageAdresse());
    FDestinataires[size_t(AType)].Append(ADestinataire);
}

void TCourrierHtml::AjouterDestinataire(const QStringList& ADestinataires, TypeDestinataire AType) {
    for (const QString& destinataire : ADestinataires)
        AjouterDestinataire(destinataire, AType);
}

void TCourrierHtml::AjouterEntetePersonnalise(const QString& AEntete) {
    VerifierSansFinDeLigne(AEntete, QStringLiteral("un en-tête"));
    FEntetesSup.Append(AEntete);
}

QString TCourrierHtml::EntetesEtContenu(const TypeParametresSmtp& AParametres) const {
    QStringList entetes;
    const QStringList expediteur = FormerAdresseEMail(QString(), AParametres.NomExpediteur, AParametres.AdresseExpediteur);
    entetes.append(QStringLiteral("From: ") + expediteur.value(0));
    if (!AParametres.AdresseReponse.isEmpty()) {
        VerifierSansFinDeLigne(AParametres.AdresseReponse, MessageAdresse());
        entetes.append(QStringLiteral("Reply-To: ") + AParametres.AdresseReponse);
    }
    if (!FDeLaPartDe.isEmpty())
        entetes.append(QStringLiteral("Sender: ") + FDeLaPartDe);
    AjouterLignesDestinataires(entetes, QStringLiteral("TO"), FDestinataires[size_t(TypeDestinataire::Direct)]);
    AjouterLignesDestinataires(entetes, QStringLiteral("CC"), FDestinataires[size_t(TypeDestinataire::EnCopie)]);
    entetes.append(QStringLiteral("Subject: ") + FTitre);
    entetes.append(QStringLiteral("Date: ") + FDateRfc822);
    entetes.append(QStringLiteral("X-Mailer: ") + FNomMailer);
    entetes.append(QStringLiteral("Message-ID: <") + FIdentifiant + QLatin1Char('>'));
    for (const QString& entete : FEntetesSup)
        entetes.append(entete);
    return EnChaine(entetes, true);
}

QStringList TCourrierHtml::AdressesDestinataires() const {
    TypeEnsembleString adresses;
    for (const TypeListeString& liste : FDestinataires)
        for (const QString& entree : liste) {
            const qsizetype debut = entree.indexOf(QLatin1Char('<'));
            if (debut < 0) {
                adresses.Add(entree);
                continue;
            }
            const qsizetype fin = entree.indexOf(QLatin1Char('>'), debut + 1);
            adresses.Add(entree.mid(debut + 1, fin < 0 ? -1 : fin - debut - 1));
        }
    return adresses.Items();
}

QStringList TCourrierHtml::FormerAdresseEMail(const QString& APrenom, const QString& ANom, const QString& AEmail) {
    VerifierSansFinDeLigne(APrenom, QStringLiteral("un nom"));
    VerifierSansFinDeLigne(ANom, QStringLiteral("un nom"));
    VerifierSansFinDeLigne(AEmail, MessageAdresse());
    QString nom = !APrenom.isEmpty() && !ANom.isEmpty() ? APrenom + QLatin1Char(' ') + ANom
                  : APrenom.isEmpty()                   ? ANom
                                                        : APrenom;
    nom = SansDelimiteurs(nom);
    QStringList resultat;
    for (const QString& adresse : SansDelimiteurs(AEmail).split(QLatin1Char(';'))) {
        const QString entre = QLatin1Char('<') + adresse + QLatin1Char('>');
        resultat.append(nom.isEmpty() ? entre : QLatin1Char('"') + nom + QLatin1StringView("\" ") + entre);
    }
    return resultat;
}

QString TCourrierHtml::GetDateRfc822() {
    const QDateTime maintenant = QDateTime::currentDateTime();
    return FormaterDateRfc822(QDateTimeToDateTime(maintenant), -maintenant.offsetFromUtc() / 60);
}

QString TCourrierHtml::FormaterDateRfc822(TDateTime ADate, int32_t ABiais) {
    static const char* const cJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const cMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    uint16_t annee, mois, jour, heure, minute, seconde, milli;
    DecodeDate(ADate, annee, mois, jour);
    DecodeTime(ADate, heure, minute, seconde, milli);
    QString resultat = Format(QStringLiteral("%0:s, %1:.2d %2:s %3:.4d %4:.2d:%5:.2d:%6:.2d"),
                              {cJours[DayOfWeek(ADate) - 1], int32_t(jour),
                               cMois[mois - 1], int32_t(annee), int32_t(heure), int32_t(minute),
                               int32_t(seconde)});
    const int32_t absolu = ABiais < 0 ? -ABiais : ABiais;
    resultat += ABiais <= 0 ? QLatin1StringView(" +") : QLatin1StringView(" -");
    resultat += Format(QStringLiteral("%0:.2d%1:.2d"), {absolu / 60, absolu % 60});
    return resultat;
}

QString TCourrierHtml::DebutHTML(const QString& ATitre) {
    return Format(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n"
                                 "  <head>\r\n    <meta http-equiv=\"Content-Type\"\r\n"
                                 "          content=\"text/html; charset=us-ascii\">\r\n    <title>%s</title>\r\n"
                                 "  </head>\r\n  <body>\r\n"),
                  {EchapperHtml(ATitre)});
}

QString TCourrierHtml::FinHTML() {
    return QStringLiteral("  </body>\r\n</html>");
}

QString TCourrierHtml::ExtraireExtension(const QString& ANomCompletFichier) {
    const qsizetype point = ANomCompletFichier.lastIndexOf(QLatin1Char('.'));
    return point < 0 ? QString() : ANomCompletFichier.mid(point + 1);
}

QString TCourrierHtml::TypeMediaDeNomFichier(const QString& ANomFichier) {
    return TypesMedia().value(ExtraireExtension(ANomFichier), QStringLiteral("application/octet-stream"));
}

TObjetMime* TCourrierHtml::AjouterPieceJointe(TStream* APieceJointe, const QString& ANomPieceJointe) {
    const QString nom = NomFichierAscii(ANomPieceJointe);
    TObjetMime* section = AjouterSection(
        TypeMediaDeNomFichier(ANomPieceJointe) + QLatin1StringView("; ") + Format(QStringLiteral("name=\"%s\""), {nom}),
        QStringLiteral("base64"));
    section->AjouterEntete(Format(QStringLiteral("Content-Description: %s"), {nom}));
    section->AjouterEntete(Format(QStringLiteral("Content-Disposition: attachment; filename=\"%s\""), {nom}));
    section->SetContenu(EncoderEnBase64(APieceJointe));
    return section;
}

void TCourrierHtml::CreerCopieDeSauvegarde(const QString& AAdresseCopie) {
    static const char* const cLibelles[] = {"A:", "Cc:", "Cci:"};
    const QString ligne = QString(80, QLatin1Char('='));
    QString resume = ligne + cCrLfCourrier + QStringLiteral("Mail envoyé le ") +
                     FormatDateTime(QStringLiteral("ddd. dd/mm/yyyy hh:nn"), Now(), FormatSettings()) +
                     QStringLiteral(" aux destinataires suivants :");
    for (size_t i = 0; i < FDestinataires.size(); ++i) {
        QStringList adresses;
        for (const QString& adresse : FDestinataires[i])
            adresses.append(adresse);
        resume += cCrLfCourrier + QLatin1StringView(cLibelles[i]) + QLatin1Char(' ') + adresses.join(QStringLiteral("; "));
    }
    resume += cCrLfCourrier + ligne + cCrLfCourrier + cCrLfCourrier;
    const QString insertion = RetoursLigneEnBr(EchapperHtml(resume));

    QString contenu = ContenuHtml();
    const qsizetype body = contenu.indexOf(QLatin1StringView("<body>"), 0, Qt::CaseInsensitive);
    if (body >= 0)
        contenu.insert(body + 6, insertion);
    SetContenuHtml(contenu);

    FIdentifiant = QStringLiteral("Copy") + FIdentifiant;
    for (TypeListeString& liste : FDestinataires)
        liste.Clear();
    AjouterDestinataire(DecouperAdresses(AAdresseCopie), TypeDestinataire::Direct);
}

void TCourrierHtml::Finaliser(const QString& ADateRfc822) {
    FDateRfc822 = ADateRfc822;
}

QString TCourrierHtml::ContenuHtml() const {
    return TexteDepuisEntitesSgml(SectionHtml()->Contenu(), TEntitesHtmlParDefaut::Instance(), true);
}

void TCourrierHtml::SetContenuHtml(const QString& AContenu) {
    SectionHtml()->SetContenu(EncoderEntitesNonRepresentables(AContenu, EncodageASCII(), TEntitesHtmlParDefaut::Instance()));
}

void TCourrierHtml::SetTitre(const QString& ATitre) {
    VerifierSansFinDeLigne(ATitre, QStringLiteral("le sujet"));
    FTitre = ATitre;
}

void TCourrierHtml::SetNomMailer(const QString& ANomMailer) {
    VerifierSansFinDeLigne(ANomMailer, QStringLiteral("un en-tête"));
    FNomMailer = ANomMailer;
}

void TCourrierHtml::SetIdentifiant(const QString& AIdentifiant) {
    VerifierSansFinDeLigne(AIdentifiant, QStringLiteral("un en-tête"));
    FIdentifiant = AIdentifiant;
}

void TCourrierHtml::SetDeLaPartDe(const QString& ADeLaPartDe) {
    VerifierSansFinDeLigne(ADeLaPartDe, MessageAdresse());
    FDeLaPartDe = ADeLaPartDe;
}

TCourrierImagesHtml::TCourrierImagesHtml(const QString& ASeparateur)
    : TCourrierHtml(QStringLiteral("CorpsEMail") + ASeparateur) {}

void TCourrierImagesHtml::AjouterImageCorpsEMail(TStream* AImage, const QString& ATypeMedia,
                                                 const QString& AIdentifiantImage, const QString& AInfoBulle,
                                                 const QString& ALegende, bool AReduireImage) {
    TObjetMime* section = Corps()->AjouterSection(
        ATypeMedia + QLatin1StringView("; ") + Format(QStringLiteral("name=\"%s\""), {AIdentifiantImage}),
        QStringLiteral("base64"));
    section->AjouterEntete(QStringLiteral("Content-Disposition: inline"));
    section->AjouterEntete(Format(QStringLiteral("Content-ID: <%s>"), {AIdentifiantImage}));
    if (AImage)
        section->SetContenu(EncoderEnBase64(AImage));
    section->AjouterEntete(Format(QStringLiteral("Content-Description: %s"), {AIdentifiantImage}));
    section->AjouterEntete(Format(QStringLiteral("Content-Location: %s"), {AIdentifiantImage}));

    QStringList lignes{QStringLiteral("    <div>"),
                       QStringLiteral("      <img src=\"cid:") + AIdentifiantImage + QLatin1Char('"'),
                       QStringLiteral("           alt=\"") + AInfoBulle + QLatin1Char('"')};
    if (AReduireImage)
        lignes.append(QString(11, QLatin1Char(' ')) + QStringLiteral("width=\"100%\""));
    lignes.last() += QLatin1Char('>');
    if (!ALegende.isEmpty())
        lignes.append(QStringLiteral("      <span>") + ALegende + QStringLiteral("</span>"));
    lignes.append(QStringLiteral("    </div>"));
    for (const QString& ligne : lignes)
        FBalisesImgCorpsEMail += ligne + cCrLfCourrier;
}

void TCourrierImagesHtml::Finaliser(const QString& ADateRfc822) {
    TCourrierHtml::Finaliser(ADateRfc822);
    SetContenuHtml(DebutHTML(Titre()) + FIntroductionHtml + FBalisesImgCorpsEMail + FinHTML());
}

} // namespace zv
