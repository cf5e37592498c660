#include "app/lignedecommandeprogramme.h"

#include <QtCore/QFileInfo>

namespace zv {

namespace {

struct TSwitchProgramme {
    const char* Nom;    // as written on the command line
    const char* Valeur; // the value that follows, nullptr for none
    const char* Description;
    const char* Court = nullptr; // a second, short name
};

// In the order of the help.
constexpr TSwitchProgramme KSwitches[] = {
    {"-u", "<utilisateur>", "nom de l'utilisateur proposé à la connexion"},
    {"-p", "<mot de passe>", "mot de passe proposé à la connexion"},
    {"-autologin", nullptr, "connexion sans afficher la fenêtre de connexion"},
    {"-Consultation", nullptr, "lancement en consultation"},
    {"-CopieLocale", nullptr, "copie locale lancée à la place d'un exécutable d'un disque réseau"},
    {"-ExeOriginal", "<chemin>", "chemin de cet exécutable sur le disque réseau"},
    {"-Contexte", "<contexte>", "contexte de la copie locale"},
    {"-svc", nullptr, "processus lancé comme service (la casse n'y compte pas)"},
    {"-maj", nullptr, "lancement pour une mise à jour"},
    {"-testmaj", nullptr, "lancement pour un essai de mise à jour"},
    {"-UnitTests", nullptr, "exécution automatisée : aucune fenêtre de messages"},
    {"-TestsAutomatiques", nullptr, "exécution automatisée : ni vérification de mise à jour, ni ouverture de la base"},
    {"-OutputPathTestXML", "<fichier>", "fichier des résultats des tests automatisés"},
    {"-logerreurbase", "<fichier>", "fichier qui reçoit aussi le texte d'une erreur de chargement de base"},
    {"-DllConvBase", "<bibliothèque>", "bibliothèque de conversion de base supplémentaire"},
    {"--help", nullptr, "affiche cette aide", "-h"},
    {"--version", nullptr, "affiche la version"},
    {"--ecrire-module-francais", "<fichier>", "écrit le module de ressources français (étape de la construction)"},
};

constexpr char KEcrireModule[] = "--ecrire-module-francais";

// Names are compared as written, except "svc", read whatever its case.
const TSwitchProgramme* SwitchConnu(const QString& AArgument) {
    for (const TSwitchProgramme& s : KSwitches) {
        const QString nom = QString::fromUtf8(s.Nom);
        if (nom == AArgument || (s.Court && AArgument == QLatin1String(s.Court)) ||
            (nom == QLatin1String("-svc") && AArgument.compare(nom, Qt::CaseInsensitive) == 0))
            return &s;
    }
    return nullptr;
}

QString Noms(const TSwitchProgramme& ASwitch) {
    return ASwitch.Court ? QString::fromUtf8(ASwitch.Court) + QStringLiteral(", ") + QString::fromUtf8(ASwitch.Nom)
                         : QString::fromUtf8(ASwitch.Nom);
}

QString ListeSwitches() {
    QStringList noms;
    for (const TSwitchProgramme& s : KSwitches)
        noms.append(Noms(s));
    return noms.join(QStringLiteral(", "));
}

} // namespace

TDemandeProgramme AnalyserLigneDeCommande(const QStringList& AArguments) {
    const QString programme = AArguments.isEmpty() ? QStringLiteral("zorvane") : QFileInfo(AArguments[0]).fileName();
    for (qsizetype i = 1; i < AArguments.size() && AArguments[i] != QLatin1String("--"); ++i) {
        const QString& argument = AArguments[i];
        if (!argument.startsWith(u'-'))
            continue; // the base to open, or a mode's own argument
        const TSwitchProgramme* s = SwitchConnu(argument);
        if (!s)
            return {TypeDemandeProgramme::Erreur,
                    QStringLiteral("%1 : option inconnue « %2 » ; options connues : %3")
                        .arg(programme, argument, ListeSwitches())};
        const QLatin1String nom(s->Nom);
        if (nom == QLatin1String("--help"))
            return {TypeDemandeProgramme::Aide, {}};
        if (nom == QLatin1String("--version"))
            return {TypeDemandeProgramme::Version, {}};
        if (nom == QLatin1String(KEcrireModule)) {
            if (i + 1 >= AArguments.size() || AArguments[i + 1].isEmpty())
                return {TypeDemandeProgramme::Erreur,
                        QStringLiteral("%1 : l'option %2 attend le fichier à écrire").arg(programme, QLatin1String(KEcrireModule))};
            return {TypeDemandeProgramme::EcrireModuleFrancais, AArguments[i + 1]};
        }
        if (s->Valeur)
            ++i;
    }
    return {};
}

QString TexteAide(const QString& ANomProgramme) {
    constexpr qsizetype KColonne = 34;
    QString texte = QStringLiteral("Utilisation : %1 [base] [options] [-- arguments laissés au lanceur]\n\n").arg(ANomProgramme);
    texte += QStringLiteral("  ") + QStringLiteral("base").leftJustified(KColonne) +
             QStringLiteral(" fichier de base ouvert après la connexion\n");
    for (const TSwitchProgramme& s : KSwitches) {
        QString gauche = Noms(s);
        if (s.Valeur)
            gauche += u' ' + QString::fromUtf8(s.Valeur);
        texte += QStringLiteral("  ") + gauche.leftJustified(KColonne) + u' ' + QString::fromUtf8(s.Description) + u'\n';
    }
    return texte;
}

} // namespace zv
