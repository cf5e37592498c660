#include "foundation/systeme/registre.h"

#include "foundation/process/informationapplication.h"
#include "foundation/types/version.h"
#include "platform/cleregistre.h"

#include <memory>

namespace zv {

namespace {

// The value is read into a buffer of 16 383 bytes, so that 8 191 characters are the most that
// can be read.
constexpr qsizetype KLongueurMaximale = 16383 / 2;

std::unique_ptr<TRegistre>& GInstance() {
    static std::unique_ptr<TRegistre> instance;
    return instance;
}

QString& GRacine() {
    static QString racine;
    return racine;
}

QString EntreGuillemets(const QString& ATexte) {
    return u'"' + ATexte + u'"';
}

} // namespace

QString TRegistre::Lire(TRacineRegistre ARacine, const QString& APath, const QString& AKey) {
    fWasError = false;
    const std::unique_ptr<TCleRegistre> cle = TCleRegistre::Ouvrir(ARacine, APath, false);
    if (!cle) {
        fErrorMessage = QStringLiteral("OpenKey failed for path ") + EntreGuillemets(APath);
        fWasError = true;
        return QString();
    }
    const std::optional<QString> valeur = cle->LireChaine(AKey);
    if (!valeur || valeur->size() > KLongueurMaximale) {
        fErrorMessage = QStringLiteral("Key ") + EntreGuillemets(AKey) + QStringLiteral(" not found in path ") +
                        EntreGuillemets(APath);
        fWasError = true;
        return QString();
    }
    const qsizetype nul = valeur->indexOf(QChar(0));
    return nul < 0 ? *valeur : valeur->left(nul);
}

QString TRegistre::LireClef(const QString& APath, const QString& AKey) {
    return Lire(TRacineRegistre::HKEY_LOCAL_MACHINE, APath, AKey);
}

QString TRegistre::LireUserClef(const QString& APath, const QString& AKey) {
    return Lire(TRacineRegistre::HKEY_CURRENT_USER, APath, AKey);
}

void TRegistre::EcrireUserClef(const QString& APath, const QString& AKey, const QString& AValue) {
    fWasError = false;
    const std::unique_ptr<TCleRegistre> cle = TCleRegistre::Ouvrir(TRacineRegistre::HKEY_CURRENT_USER, APath, true);
    if (!cle) {
        fErrorMessage = QStringLiteral("CreateKey failed for path ") + EntreGuillemets(APath);
        fWasError = true;
        return;
    }
    if (!cle->EcrireChaine(AKey, AValue)) {
        fErrorMessage = QStringLiteral("RegSetValueEx failed for path ") + EntreGuillemets(APath) +
                        QStringLiteral(" key ") + EntreGuillemets(AKey);
        fWasError = true;
    }
}

TRegistre* TSingletonRegistre::Instance() {
    return GInstance().get();
}

const QString& TSingletonRegistre::Racine() {
    return GRacine();
}

void TSingletonRegistre::Finaliser() {
    GInstance().reset();
    GRacine().clear();
}

void InitialiserRegistre(IInformationApplication* AInformation) {
    TypeVersion versionApplication;
    AInformation->GetVersion(versionApplication);
    const QString version = TypeVersion::Create(versionApplication, 2).EnChaine(QStringLiteral("."));
    GRacine() = QStringLiteral("Software\\Maravel\\") + AInformation->GetNomProduit() + u'\\' + version + u'\\';
    if (!GInstance())
        TClasseNonInstanciable::RecenserPourFinalisation<TSingletonRegistre>();
    GInstance() = std::make_unique<TRegistre>();
}

void EcrireValeurSession(const QString& AKey, const QString& AValue) {
    if (TRegistre* r = TSingletonRegistre::Instance())
        r->EcrireUserClef(TSingletonRegistre::Racine() + QStringLiteral("Session"), AKey, AValue);
}

QString LireValeurSession(const QString& AKey) {
    TRegistre* r = TSingletonRegistre::Instance();
    if (!r)
        return QString();
    const QString valeur = r->LireUserClef(TSingletonRegistre::Racine() + QStringLiteral("Session"), AKey);
    return r->WasError() ? QString() : valeur;
}

} // namespace zv
