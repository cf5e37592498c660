#pragma once
// What the program makes of its own command line before it starts: the switches it knows (those
// read through TLigneDeCommande by its layers, and its own "--help", "--version" and the build's
// "--ecrire-module-francais"), its help text, and the refusal of a switch it does not know.
//
//     const TDemandeProgramme d = AnalyserLigneDeCommande(arguments);
//     if (d.Genre == TypeDemandeProgramme::Erreur) { fprintf(stderr, ...d.Message...); return 2; }

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace zv {

enum class TypeDemandeProgramme { Lancer, Aide, Version, EcrireModuleFrancais, Erreur };

struct TDemandeProgramme {
    TypeDemandeProgramme Genre = TypeDemandeProgramme::Lancer;
    // The module's file for EcrireModuleFrancais; the one-line message for Erreur.
    QString Valeur;
};

// AArguments: the program's path, then its arguments. Arguments after a lone "--" are left to
// whoever launched the program; a switch's value is never taken for a switch ("-p -x").
TDemandeProgramme AnalyserLigneDeCommande(const QStringList& AArguments);

// The help printed by "--help": usage, then every switch with its value and what it does.
QString TexteAide(const QString& ANomProgramme);

} // namespace zv
