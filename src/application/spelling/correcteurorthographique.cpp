#include "application/spelling/correcteurorthographique.h"

#include "application/identity/choixlangue.h"
#include "application/translation/changementdelangue.h"
#include "foundation/errors/exception.h"
#include "foundation/systeme/path.h"
#include "foundation/text/ansi.h"
#include "foundation/text/format.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QHash>

#include <hunspell/hunspell.hxx>

#include <array>

namespace zv {

namespace correcteurorthographique {

struct TLangue {
    const char16_t* Code;
    const char16_t* DictionnairePrincipal;
};

constexpr std::array<TLangue, 5> KLangues = {{
    {u"FR", u"French.adm"},
    {u"IT", u"italian.adm"},
    {u"NL", u"dutch.adm"},
    {u"DE", u"French.adm"},
    {u"EN", u"british.adm"},
}};

// The system's dictionary of each main dictionary the configuration can name.
QString DictionnaireSysteme(const QString& APrincipal) {
    static const QHash<QString, QString> KSysteme = {
        {QStringLiteral("french"), QStringLiteral("fr_FR")},
        {QStringLiteral("italian"), QStringLiteral("it_IT")},
        {QStringLiteral("dutch"), QStringLiteral("nl_NL")},
        {QStringLiteral("british"), QStringLiteral("en_GB")},
        {QStringLiteral("german"), QStringLiteral("de_DE")},
        {QStringLiteral("american"), QStringLiteral("en_US")},
    };
    const QString base = QFileInfo(APrincipal).completeBaseName();
    return KSysteme.value(base.toLower(), base);
}

constexpr char KDossierSysteme[] = "/usr/share/hunspell/";

constexpr char KModeleDebut[] = "[Maravel]\r\n_FirstRun=+\r\n_Main_count=1\r\n_Main_0=%s\r\n";
constexpr char KBlocFixe[] =
    "_MSWordCustom_count=0\r\n_soUpcase=+\r\n_soNumbers=+\r\n_soHTML=-\r\n_soInternet=+\r\n_soQuoted=-\r\n"
    "_soAbbreviations=+\r\n_soPrimaryOnly=-\r\n_soRepeated=+\r\n_soDUalCaps=+\r\n_soLiveSpelling=+\r\n"
    "_soLiveCorrect=+\r\n_soUser1=-\r\n_soUser2=-\r\n_soUser3=-\r\n_soUser4=-\r\n_DialogX=-1\r\n_DialogY=-1\r\n"
    "_NewPaths_count=0\r\n_UserData_count=0\r\n";

} // namespace correcteurorthographique

// --- TVerificateurOrthographe

TVerificateurOrthographe::TVerificateurOrthographe() = default;
TVerificateurOrthographe::~TVerificateurOrthographe() = default;

QString TVerificateurOrthographe::Chercher(const QString& ANom) const {
    if (QFileInfo(ANom).isAbsolute())
        return QFileInfo(ANom).isFile() ? ANom : QString();
    for (const QString& d : FDossiersDictionnaires) {
        const QString chemin = TPath::Make(d, ANom, false);
        if (QFileInfo(chemin).isFile())
            return chemin;
    }
    return QString();
}

std::string TVerificateurOrthographe::EnCodage(const QString& AMot) const {
    return FUtf8 ? AMot.toStdString() : AMot.toLatin1().toStdString();
}

void TVerificateurOrthographe::ChargerConfiguration(const QString& AFichierConfiguration) {
    using namespace correcteurorthographique;
    FFichierConfiguration = AFichierConfiguration;
    FHunspell.reset();
    FPersonnels.clear();
    QHash<QString, QString> valeurs;
    QFile f(AFichierConfiguration);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray octets = f.readAll();
        const QString texte = AnsiVersTexte(octets.constData(), octets.size());
        for (QStringView ligne : QStringView(texte).split(u'\n')) {
            const qsizetype egal = ligne.indexOf(u'=');
            if (egal > 0)
                valeurs.insert(ligne.left(egal).trimmed().toString(), ligne.sliced(egal + 1).trimmed().toString());
        }
    }
    const QString principal = valeurs.value(QStringLiteral("_Main_0"));
    if (!principal.isEmpty()) {
        const QString systeme = QString::fromLatin1(KDossierSysteme) + DictionnaireSysteme(principal);
        const QString aff = systeme + QStringLiteral(".aff");
        const QString dic = systeme + QStringLiteral(".dic");
        if (QFileInfo(aff).isFile() && QFileInfo(dic).isFile()) {
            FHunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
            FUtf8 = QString::fromStdString(FHunspell->get_dict_encoding()).compare(u"UTF-8", Qt::CaseInsensitive) == 0;
        }
    }
    const int nombre = valeurs.value(QStringLiteral("_Custom_count")).toInt();
    for (int i = 0; i < nombre; ++i) {
        const QString nom = valeurs.value(QStringLiteral("_Custom_") + QString::number(i));
        const QString chemin = nom.isEmpty() ? QString() : Chercher(nom);
        if (chemin.isEmpty())
            continue;
        FPersonnels.append(nom);
        QFile liste(chemin);
        if (!FHunspell || !liste.open(QIODevice::ReadOnly))
            continue;
        // One word a line, UTF-8.
        for (const QByteArray& ligne : liste.readAll().split('\n')) {
            const QString mot = QString::fromUtf8(ligne).trimmed();
            if (!mot.isEmpty() && !mot.startsWith(u'#'))
                FHunspell->add(EnCodage(mot));
        }
    }
}

bool TVerificateurOrthographe::Verifier(const QString& AMot) const {
    return !FHunspell || AMot.isEmpty() || FHunspell->spell(EnCodage(AMot));
}

QStringList TVerificateurOrthographe::Suggestions(const QString& AMot) const {
    QStringList resultat;
    if (FHunspell)
        for (const std::string& s : FHunspell->suggest(EnCodage(AMot)))
            resultat.append(FUtf8 ? QString::fromStdString(s) : QString::fromLatin1(s.c_str()));
    return resultat;
}

// --- TModuleCorrecteurOrthographique

TModuleCorrecteurOrthographique::TModuleCorrecteurOrthographique(const QString& ADossier,
                                                                 const QString& ADictionnaireProduit)
    : FDossier(ADossier), FDictionnaireProduit(ADictionnaireProduit) {}

void TModuleCorrecteurOrthographique::SetLangue(TypeLangueCorrecteur ALangue) {
    using namespace correcteurorthographique;
    size_t i = size_t(ALangue);
    if (i >= KLangues.size())
        i = 0;
    FCodeLangue = QString::fromUtf16(KLangues[i].Code);
    const QString principal = QString::fromUtf16(KLangues[i].DictionnairePrincipal);
    const QString configuration = TPath::Make(FDossier, Format(QStringLiteral("Spell%s.cfg"), {FCodeLangue}), false);
    const QString utilisateur = Format(QStringLiteral("DicUtilisateur%s.adu"), {FCodeLangue});
    EcrireFichierConfigurationDefautSiNecessaire(configuration, principal, utilisateur, FDictionnaireProduit);
    FVerificateur.FDossiersDictionnaires = QStringList{FDossier, RepertoireModule(true)};
    FVerificateur.FDictionnaireApprentissage =
        TPath::Make(FDossier, Format(QStringLiteral("%%AppName%%_sp%s.adl"), {FCodeLangue}), false);
    FVerificateur.ChargerConfiguration(configuration);
}

void TModuleCorrecteurOrthographique::SetLangueSelonCodeLangueTraduction() {
    const QString code = LangueModuleDeRessources();
    TypeLangueCorrecteur langue = TypeLangueCorrecteur::LCO_Francais;
    if (code == QLatin1String("it"))
        langue = TypeLangueCorrecteur::LCO_Italien;
    else if (code == QLatin1String("nl"))
        langue = TypeLangueCorrecteur::LCO_Neerlandais;
    else if (code == QLatin1String("de"))
        langue = TypeLangueCorrecteur::LCO_Allemand;
    else if (code == QLatin1String("en"))
        langue = TypeLangueCorrecteur::LCO_Anglais;
    SetLangue(langue);
}

void TModuleCorrecteurOrthographique::EcrireFichierConfigurationDefautSiNecessaire(
    const QString& AFichier, const QString& ADictionnairePrincipal, const QString& ADictionnaireUtilisateur,
    const QString& ADictionnaireProduit) {
    using namespace correcteurorthographique;
    if (QFileInfo::exists(AFichier))
        return;
    QStringList personnels;
    if (!ADictionnaireProduit.isEmpty())
        personnels.append(ADictionnaireProduit);
    personnels.append(ADictionnaireUtilisateur);
    QString texte = Format(QString::fromLatin1(KModeleDebut), {ADictionnairePrincipal});
    texte += Format(QStringLiteral("_Custom_count=%d\r\n"), {int32_t(personnels.size())});
    for (qsizetype i = 0; i < personnels.size(); ++i)
        texte += Format(QStringLiteral("_Custom_%d=%s\r\n"), {int32_t(i), personnels[i]});
    texte += Format(QStringLiteral("_ActiveCustom=%s\r\n"), {ADictionnaireUtilisateur});
    texte += QString::fromLatin1(KBlocFixe);
    const QString dossier = QFileInfo(AFichier).absolutePath();
    if (!QDir().mkpath(dossier))
        throw Exception(QStringLiteral("Impossible de créer le dossier ") + dossier);
    QFile f(AFichier);
    const QByteArray octets = TexteVersAnsi(texte);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(octets) != octets.size())
        throw Exception(QStringLiteral("Impossible d'écrire le fichier ") + AFichier);
}

// --- TCorrecteurOrthographique

TCorrecteurOrthographique::TCorrecteurOrthographique(const QString& ADossier, const QString& ADictionnaireProduit)
    : TImplemente(true), FModule(std::make_unique<TModuleCorrecteurOrthographique>(ADossier, ADictionnaireProduit)) {
    FModule->SetLangueSelonCodeLangueTraduction();
    FDelegue = Creer<TNotifiableChangementDeLanguePourCorrecteur>(this);
    AbonnerChangementDeLangue(FDelegue.get());
}

TCorrecteurOrthographique::~TCorrecteurOrthographique() {
    FDelegue->Oublier();
    DesabonnerChangementDeLangue(FDelegue.get());
}

bool TCorrecteurOrthographique::PreparerChangementDeLangue(HMODULE) {
    return ReponsePreparation();
}

void TCorrecteurOrthographique::ValiderChangementDeLangue(HMODULE) {
    ValidationChangement();
}

void TCorrecteurOrthographique::ChoisirLangue(TypeLangueCorrecteur ALangue) {
    FModule->SetLangue(ALangue);
}

TVerificateurOrthographe* TCorrecteurOrthographique::CorrecteurAddict() {
    return &FModule->Verificateur();
}

bool TCorrecteurOrthographique::ReponsePreparation() {
    return true;
}

void TCorrecteurOrthographique::ValidationChangement() {
    FModule->SetLangueSelonCodeLangueTraduction();
}

void TCorrecteurOrthographiqueZV::ValidationChangement() {
    switch (TChoixLangue::TypeChoixLangueEnCours()) {
    case TypeChoixLangue::CL_LangueItalien: FModule->SetLangue(TypeLangueCorrecteur::LCO_Italien); break;
    case TypeChoixLangue::CL_LangueAnglais: FModule->SetLangue(TypeLangueCorrecteur::LCO_Anglais); break;
    default: FModule->SetLangue(TypeLangueCorrecteur::LCO_Francais); break;
    }
}

} // namespace zv
