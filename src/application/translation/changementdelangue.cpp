#include "application/translation/changementdelangue.h"

#include "application/journals/traceur.h"
#include "application/translation/telechargeurmodules.h"
#include "foundation/core/classefinalisable.h"
#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/systeme/path.h"
#include "foundation/text/ansi.h"
#include "foundation/text/conversiontexte.h"
#include "platform/dossierssysteme.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <array>
#include <memory>

namespace zv {

// Each resource module translates it into the number of its own locale.
ZV_CHAINE_RESSOURCE(ChangementDeLangue_RS_LocaleModuleDeRessources, u"1036");

namespace changementdelangue {

struct TLocale {
    LCID Numero;
    const char* Langue;
    const char* Pays;
};

constexpr std::array<TLocale, 22> KLocales = {{
    {1031, "de", "DE"}, {1033, "en", "US"}, {1034, "es", "ES"}, {1036, "fr", "FR"}, {1040, "it", "IT"},
    {1043, "nl", "NL"}, {1046, "pt", "BR"}, {2055, "de", "CH"}, {2057, "en", "GB"}, {2060, "fr", "BE"},
    {2064, "it", "CH"}, {2067, "nl", "BE"}, {2070, "pt", "PT"}, {3079, "de", "AT"}, {3081, "en", "AU"},
    {3082, "es", "ES"}, {3084, "fr", "CA"}, {4105, "en", "CA"}, {4108, "fr", "CH"}, {5129, "en", "NZ"},
    {5132, "fr", "LU"}, {6153, "en", "IE"},
}};

QString GFichierLng;

// The ".lng" file and the folder its values are relative to.
void EmplacementLng(QString& AFichier, QString& ADossier) {
    if (!GFichierLng.isEmpty()) {
        AFichier = GFichierLng;
        ADossier = IncludeTrailingPathDelimiter(QFileInfo(GFichierLng).absolutePath());
        return;
    }
    ADossier = RepertoireModule(true);
    AFichier = ADossier + QFileInfo(FichierExecutable()).completeBaseName() + QStringLiteral(".lng");
}

// Lines "key=value" of the ".lng" text, split at the first "=".
QList<QPair<QString, QString>> LignesLng(const QString& AContenu) {
    QList<QPair<QString, QString>> lignes;
    for (QStringView ligne : QStringView(AContenu).split(u'\n')) {
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
        const qsizetype egal = ligne.indexOf(u'=');
        if (egal >= 0)
            lignes.append({ligne.left(egal).toString(), ligne.sliced(egal + 1).toString()});
    }
    return lignes;
}

std::unique_ptr<TChangementDeLangue> GInstance;
int GChangementsEnCours = 0;

class TSingletonChangementDeLangue : public TClasseFinalisable {
public:
    static TChangementDeLangue& Instance() {
        if (!GInstance) {
            GInstance = std::make_unique<TChangementDeLangue>();
            RecenserPourFinalisation<TSingletonChangementDeLangue>();
        }
        return *GInstance;
    }
    static void Finaliser() { GInstance.reset(); }
};

void Tracer(TCustomTraceur* ATraceur, const QString& ATexte) {
    if (ATraceur) {
        QString ecrit;
        ATraceur->TracerChaine(ATexte, ecrit);
    }
}

} // namespace changementdelangue

// --- TChangementDeLangue

void TChangementDeLangue::Abonner(INotifiableChangementDeLangue* ANotifiable) {
    FListeNotifiables.append(Ref<INotifiableChangementDeLangue>(ANotifiable));
}

bool TChangementDeLangue::Desabonner(INotifiableChangementDeLangue* ANotifiable) {
    for (qsizetype i = 0; i < FListeNotifiables.size(); ++i)
        if (FListeNotifiables[i].get() == ANotifiable) {
            FListeNotifiables.removeAt(i);
            break;
        }
    return FListeNotifiables.isEmpty();
}

const QString& TChangementDeLangue::ConfigLng() {
    if (!FConfigLngLu) {
        FConfigLngLu = true;
        QString fichier, dossier;
        changementdelangue::EmplacementLng(fichier, dossier);
        QFile f(fichier);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray octets = f.readAll();
            FCacheConfigLng = AnsiVersTexte(octets.constData(), octets.size());
        }
    }
    return FCacheConfigLng;
}

QString TChangementDeLangue::ValeurConfigLng(const QString& ACle) {
    for (const auto& [cle, valeur] : changementdelangue::LignesLng(ConfigLng()))
        if (cle == ACle)
            return valeur;
    return QString();
}

QString TChangementDeLangue::NomModulePourLaLocale(LCID ALocale, bool AAvecVerifPresenceDll) {
    const QString& contenu = ConfigLng();
    if (contenu.isEmpty())
        return QString();
    QString cleComplete, cleCourte;
    if (ALocale != 0) {
        QString langue, pays;
        if (NomsDeLocale(ALocale, langue, pays)) {
            cleComplete = langue + u'-' + pays;
            cleCourte = langue;
        }
    }
    QString fichier, dossier;
    changementdelangue::EmplacementLng(fichier, dossier);
    const bool telechargeable = !ValeurConfigLng(QStringLiteral("CheminMiseAJour")).isEmpty();
    for (const auto& [cle, valeur] : changementdelangue::LignesLng(contenu)) {
        if (cle != QLatin1String("Defaut") && (cle.isEmpty() || (cle != cleComplete && cle != cleCourte)))
            continue;
        QString candidat = valeur;
        candidat.replace(u'\\', u'/');
        candidat = dossier + candidat;
        if (!AAvecVerifPresenceDll || telechargeable || QFileInfo(candidat).isFile())
            return candidat;
    }
    throw Exception(QStringLiteral("Fichier .lng incorrect"));
}

bool TChangementDeLangue::ChargerModuleDeRessources(const QString& AFichierRessources, TCustomTraceur* ATraceur) {
    TModuleDeRessources module(AFichierRessources, ATraceur);
    const QString chemin = ValeurConfigLng(QStringLiteral("CheminMiseAJour"));
    if (!chemin.isEmpty()) {
        try {
            module.MettreAJour(chemin);
        } catch (...) {
            // The local file is used as it is.
        }
    }
    const HMODULE h = module.Handle(false);
    if (h == 0)
        return false;
    ++changementdelangue::GChangementsEnCours;
    struct TFin {
        ~TFin() { --changementdelangue::GChangementsEnCours; }
    } fin;
    // A subscriber may come or go meanwhile: the pass works on a copy.
    const QList<Ref<INotifiableChangementDeLangue>> notifiables = FListeNotifiables;
    for (const auto& n : notifiables)
        if (!n->PreparerChangementDeLangue(h))
            return false;
    module.AttacherATousLesModules();
    for (const auto& n : notifiables)
        n->ValiderChangementDeLangue(h);
    return true;
}

// --- TModuleDeRessources

TModuleDeRessources::TModuleDeRessources(const QString& ANomFichier, TCustomTraceur* ATraceur)
    : FNomFichier(ANomFichier), FTraceur(ATraceur) {}

TModuleDeRessources::~TModuleDeRessources() {
    if (FDernierHandle != 0)
        LibererFichierRessources(FDernierHandle);
}

HMODULE TModuleDeRessources::Handle(bool AAppelantProprietaire) {
    if (FDernierHandle == 0)
        FDernierHandle = ChargerFichierRessources(FNomFichier);
    const HMODULE h = FDernierHandle;
    if (AAppelantProprietaire)
        FDernierHandle = 0;
    return h;
}

void TModuleDeRessources::AttacherATousLesModules() {
    DefinirInstanceRessources(Handle(true));
}

bool TModuleDeRessources::MettreAJour(const QString& AUrlBase) {
    using changementdelangue::Tracer;
    Ref<ITelechargeurModules> telechargeur;
    if (!TSingletonDictionnaireExtensions::TryGet(telechargeur))
        return false;
    const QString nom = QFileInfo(FNomFichier).fileName();
    const QString url = AUrlBase + nom;
    Tracer(FTraceur, QStringLiteral("Mise à jour de ") + FNomFichier + QStringLiteral(" depuis ") + url);
    int32_t statut = 0;
    QByteArray corps;
    QFile local(FNomFichier);
    if (local.open(QIODevice::ReadOnly)) {
        const QString empreinte = QString::fromLatin1(
            QCryptographicHash::hash(local.readAll(), QCryptographicHash::Md5).toHex().toUpper());
        local.close();
        if (telechargeur->Get(url + QStringLiteral(".md5"), statut, corps) && statut == 200) {
            // Web folders often end the digest with a line break: blanks around it do not count.
            const QString reponse = Trim(AnsiVersTexte(corps.constData(), corps.size()));
            if (reponse.compare(empreinte, Qt::CaseInsensitive) == 0) {
                Tracer(FTraceur, FNomFichier + QStringLiteral(" MD5 OK, pas de MAJ"));
                Tracer(FTraceur, FNomFichier + QStringLiteral(" est à jour"));
                return true;
            }
        }
        Tracer(FTraceur, FNomFichier + QStringLiteral(" MD5 invalide, mise à jour nécessaire"));
    }
    corps.clear();
    statut = 0;
    bool ok = telechargeur->Get(url, statut, corps) && statut == 200;
    if (ok) {
        QSaveFile f(FNomFichier);
        ok = f.open(QIODevice::WriteOnly) && f.write(corps) == corps.size() && f.commit();
    }
    Tracer(FTraceur, ok ? FNomFichier + QStringLiteral(" est à jour")
                        : QStringLiteral("Échec de la mise à jour de ") + FNomFichier);
    return ok;
}

// --- Process-wide operations

void AbonnerChangementDeLangue(INotifiableChangementDeLangue* ANotifiable) {
    changementdelangue::TSingletonChangementDeLangue::Instance().Abonner(ANotifiable);
}

void DesabonnerChangementDeLangue(INotifiableChangementDeLangue* ANotifiable) {
    using namespace changementdelangue;
    if (GInstance && GInstance->Desabonner(ANotifiable) && GChangementsEnCours == 0)
        GInstance.reset();
}

QString NomModulePourLaLocale(LCID ALocale, bool AAvecVerifPresenceDll) {
    return changementdelangue::TSingletonChangementDeLangue::Instance().NomModulePourLaLocale(ALocale,
                                                                                             AAvecVerifPresenceDll);
}

bool ChargerModuleDeRessources(const QString& AFichierRessources, TCustomTraceur* ATraceur) {
    return changementdelangue::TSingletonChangementDeLangue::Instance().ChargerModuleDeRessources(AFichierRessources,
                                                                                                 ATraceur);
}

bool ChargerModuleDeRessourcesPourLocale(LCID ALocale, TCustomTraceur* ATraceur) {
    const QString nom = NomModulePourLaLocale(ALocale, true);
    return !nom.isEmpty() && ChargerModuleDeRessources(nom, ATraceur);
}

QString FichierModuleDeRessourcesAttendu() {
    QString module;
    try {
        module = NomModulePourLaLocale(0, false);
    } catch (const Exception&) {
        // A ".lng" file without a "Defaut" line: that file is the one to mend.
    }
    if (!module.isEmpty())
        return module;
    QString fichier, dossier;
    changementdelangue::EmplacementLng(fichier, dossier);
    return fichier;
}

QString LangueModuleDeRessources() {
    bool ok = false;
    LCID locale = ChangementDeLangue_RS_LocaleModuleDeRessources.Texte().toUInt(&ok);
    if (!ok)
        locale = 0;
    QString langue, pays;
    NomsDeLocale(locale, langue, pays);
    return langue;
}

bool NomsDeLocale(LCID ALocale, QString& ALangue, QString& APays) {
    for (const auto& l : changementdelangue::KLocales)
        if (l.Numero == ALocale) {
            ALangue = QString::fromLatin1(l.Langue);
            APays = QString::fromLatin1(l.Pays);
            return true;
        }
    ALangue.clear();
    APays.clear();
    return false;
}

void DefinirFichierLng(const QString& AFichier) {
    changementdelangue::GFichierLng = AFichier;
    if (changementdelangue::GInstance)
        changementdelangue::GInstance->OublierConfigLng();
}

} // namespace zv
