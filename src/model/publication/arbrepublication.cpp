#include "model/publication/arbrepublication.h"

#include <QtCore/QStringList>

namespace zv {

namespace arbrepublication {

const char* const cArbreEspaces =
#include "model/publication/arbrepublication.inc"
    ;

const char* const cArbreOngletsGeneraux = R"ARBRE(OngletGeneral
  AvecRecherche = false
  NumeroGenreRessource = 0
OngletGeneral[1]
  AvecRecherche = false
  NumeroGenreRessource = 0
OngletGeneral[2]
  AvecRecherche = true
  NumeroGenreRessource = 0
OngletGeneral[3]
  AvecRecherche = true
  NumeroGenreRessource = 1
OngletGeneral[4]
  AvecRecherche = true
  NumeroGenreRessource = 2
OngletGeneral[5]
  AvecRecherche = true
  NumeroGenreRessource = 3
OngletGeneral[21]
  AvecRecherche = true
  NumeroGenreRessource = 7
)ARBRE";

// "Nom" or "Nom[i]".
void LireNomEtIndice(QStringView ATexte, TypeNoeudParDefaut& ANoeud) {
    const qsizetype crochet = ATexte.indexOf(QLatin1Char('['));
    if (crochet < 0) {
        ANoeud.Nom = ATexte.toString();
        return;
    }
    ANoeud.Nom = ATexte.left(crochet).toString();
    ANoeud.Indice = ATexte.mid(crochet + 1, ATexte.size() - crochet - 2).toUInt();
}

void LireValeur(QStringView ATexte, TypeNoeudParDefaut& ANoeud) {
    using T = TypeHttpVariable;
    static const struct {
        const char* Nom;
        TypeValeurDeBase Valeur;
    } cValeursDeBase[] = {{"$etablissement", TypeValeurDeBase::NomEtablissement},
                          {"$horairesgrille", TypeValeurDeBase::HorairesGrille},
                          {"$horairesplanning", TypeValeurDeBase::HorairesPlanning},
                          {"$sequencesgrille", TypeValeurDeBase::SequencesGrille},
                          {"$sequencesplanning", TypeValeurDeBase::SequencesPlanning}};
    if (ATexte == u"true" || ATexte == u"false") {
        ANoeud.Type = T::TypeHttpBoolean;
        ANoeud.Valeur = ATexte.toString();
    } else if (ATexte.startsWith(u'#')) {
        ANoeud.Type = T::TypeHttpColor;
        ANoeud.Valeur = ATexte.toString();
    } else if (ATexte.startsWith(u'"')) {
        ANoeud.Type = T::TypeHttpString;
        ANoeud.Valeur = ATexte.mid(1, ATexte.size() - 2).toString();
    } else if (ATexte == u"vide") {
        ANoeud.Type = T::TypeHttpString;
    } else if (ATexte == u"semaines") {
        ANoeud.Type = T::TypeHttpDomaine;
        ANoeud.Valeur = QString(52, QLatin1Char('1'));
    } else if (ATexte.startsWith(u'[')) {
        ANoeud.Type = T::TypeHttpEnsembleCardinal;
        ANoeud.Valeur = ATexte.toString();
    } else if (ATexte.startsWith(u'$')) {
        for (const auto& v : cValeursDeBase)
            if (ATexte == QLatin1String(v.Nom))
                ANoeud.ValeurDeBase = v.Valeur;
        ANoeud.Type = ANoeud.ValeurDeBase == TypeValeurDeBase::NomEtablissement ? T::TypeHttpString
                                                                                : T::TypeHttpEnsembleCardinal;
    } else {
        ANoeud.Type = T::TypeHttpCardinal;
        ANoeud.Valeur = ATexte.toString();
    }
}

// One node, or a tab with its settings, per line.
void LireArbre(const QString& ATexte, int32_t AProfondeurBase, QList<TypeNoeudParDefaut>& ANoeuds) {
    for (const QStringView ligneBrute : QStringView(ATexte).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringView ligne = ligneBrute;
        qsizetype blancs = 0;
        while (blancs < ligne.size() && ligne[blancs] == QLatin1Char(' '))
            ++blancs;
        const int32_t profondeur = AProfondeurBase + int32_t(blancs / 2);
        ligne = ligne.mid(blancs);
        bool publie = true;
        if (ligne.endsWith(QLatin1String(" -"))) {
            publie = false;
            ligne.chop(2);
        }
        if (ligne.startsWith(QLatin1String("tab "))) {
            // tab k "Libellé" at p [mdp]
            const qsizetype guillemet = ligne.indexOf(QLatin1Char('"'));
            const qsizetype fin = ligne.indexOf(QLatin1Char('"'), guillemet + 1);
            const QStringList suite = ligne.mid(fin + 1).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            TypeNoeudParDefaut onglet{profondeur, QStringLiteral("Onglet"), ligne.mid(4, guillemet - 5).toUInt()};
            onglet.Publie = publie;
            ANoeuds.append(onglet);
            ANoeuds.append({profondeur + 1, QStringLiteral("Position"), 0, TypeHttpVariable::TypeHttpCardinal, suite.value(1)});
            ANoeuds.append({profondeur + 1, QStringLiteral("Libelle"), 0, TypeHttpVariable::TypeHttpString,
                            ligne.mid(guillemet + 1, fin - guillemet - 1).toString()});
            if (suite.value(2) == QLatin1String("mdp")) {
                ANoeuds.append({profondeur + 1, QStringLiteral("AvecMotDePasse"), 0, TypeHttpVariable::TypeHttpBoolean,
                                QStringLiteral("false")});
                ANoeuds.append({profondeur + 1, QStringLiteral("MotDePasse"), 0, TypeHttpVariable::TypeHttpString, {}, false});
            }
            continue;
        }
        TypeNoeudParDefaut noeud;
        noeud.Profondeur = profondeur;
        noeud.Publie = publie;
        const qsizetype egal = ligne.indexOf(QLatin1String(" = "));
        LireNomEtIndice(egal < 0 ? ligne : ligne.left(egal), noeud);
        if (egal >= 0)
            LireValeur(ligne.mid(egal + 3), noeud);
        ANoeuds.append(noeud);
    }
}

// The settings of one kind of resource, told as the lines above.
QString TexteRessource(int k) {
    const auto booleen = [](bool AValeur) { return AValeur ? QStringLiteral("true") : QStringLiteral("false"); };
    const bool secondaire = k == 1 || k == 2;
    const QString genre0 = k == 7 ? QStringLiteral("    Genre -\n") : QStringLiteral("    Genre\n");
    QString t = QStringLiteral("Ressource[%1]\n").arg(k);
    t += QStringLiteral("  Recherche[1]\n    Position = 0\n    NumeroGenreRecherche = 1\n"
                        "    IntituleRecherche = \"Saisie du nom\"\n");
    if (k != 2)
        t += QStringLiteral("  Recherche\n    Position = 1\n    NumeroGenreRecherche = 0\n"
                            "    IntituleRecherche = \"Saisie du code\"\n");
    if (k == 1)
        t += QStringLiteral("  Recherche[2] -\n    Position = 2\n    NumeroGenreRecherche = 2\n"
                            "    IntituleRecherche = \"Saisie du libellé long\"\n");
    if (secondaire)
        t += QStringLiteral("  RechercheSecondaire[1]\n    Position = 0\n    NumeroGenreRecherche = 1\n"
                            "  AfficherPartition = true -\n");
    t += QStringLiteral("  AvecChoixRechercheSecondaire = %1 -\n").arg(booleen(secondaire));
    t += QStringLiteral("  SaisieNomDansListe = false\n  AfficherDomainePresence = true\n"
                        "  NePasAfficherSequences = false\n  DebutJournee = true\n  FinJournee = true\n"
                        "  NePasAfficherDemiJournee = false\n");
    t += QStringLiteral("  AvecLibelleLongSurBandeau = %1 -\n").arg(booleen(k == 3));
    t += QStringLiteral("  AfficherLibelleLongSurBandeau = false -\n");
    t += QStringLiteral("  AfficherZonesIndisponibilites = %1\n").arg(booleen(k == 2));
    t += QStringLiteral("  AvecChoixPeriodeCalendrier = false\n");
    if (k != 2)
        t += QStringLiteral("  ActiverPeriodeConsultation = true\n  PeriodeConsultation.Semaines = 4 -\n"
                            "  PeriodeConsultation.Semaines2 = 4 -\n  PeriodeConsultation.Genre = 0 -\n"
                            "  PeriodeConsultation.Ressource = %1 -\n  PeriodeConsultation = semaines -\n")
                 .arg(booleen(k == 1));
    t += QStringLiteral("  GenreCouleurCours = 0 -\n  AvecExportICAL = false\n");
    t += QStringLiteral("  Contenus -\n    Genre[9]\n      Position = 1\n    Genre[8]\n      Position = 2\n");
    if (k == 1)
        t += QStringLiteral("    Genre[2]\n      Position = 3\n    Genre\n      Position = 4\n"
                            "    Genre[1]\n      Position = 5\n");
    else
        t += QStringLiteral("    Genre\n      Position = 3\n    Genre[1]\n      Position = 4\n"
                            "    Genre[2]\n      Position = 5\n");
    int position = 6;
    for (const int g : {16, 3, 10, 4, 5, 6, 7, 11})
        t += QStringLiteral("    Genre[%1]\n      Position = %2\n").arg(g).arg(position++);

    // One display: its genres in order, with whether each is published and carries the display
    // parameter.
    struct TGenreAffichage {
        int Genre;
        bool Publie;
        bool AvecParametre;
    };
    const auto affichage = [&](const QList<TGenreAffichage>& AGenres) {
        int p = 1;
        for (const TGenreAffichage& g : AGenres) {
            if (g.Genre == 0)
                t += genre0;
            else
                t += QStringLiteral("    Genre[%1]%2\n").arg(g.Genre).arg(g.Publie ? QString() : QStringLiteral(" -"));
            t += QStringLiteral("      Position = %1\n      NumeroGenre = %2\n").arg(p++).arg(g.Genre);
            if (g.AvecParametre)
                t += QStringLiteral("      ParametreAffichage = [4]\n");
        }
    };
    t += QStringLiteral("  Affichage\n    NumeroAffichage = 0\n    NombreGenresEditable = 10 -\n"
                        "    PositionGenreEditable = 0 -\n");
    affichage({{8, false, false}, {0, true, true}, {1, true, true}, {2, true, true}, {16, false, true},
               {3, true, true}, {10, false, false}, {4, false, false}, {5, false, false}, {6, false, false},
               {7, false, false}, {11, false, false}});
    t += QStringLiteral("  Affichage[2]\n    NumeroAffichage = 2\n    AfficherCoursNonPlace = true\n"
                        "    AfficherEnseignantCivilite = true -\n    AfficherSalleLibelleLong = true -\n"
                        "    NombreGenresEditable = %1 -\n    PositionGenreEditable = 1 -\n")
             .arg(k == 3 ? 9 : 10);
    affichage({{9, true, false}, {0, true, true}, {1, true, true}, {2, true, true}, {16, false, true},
               {3, true, true}, {10, false, false}, {4, true, false}, {5, true, false}, {6, true, false},
               {7, true, false}, {11, false, false}});
    t += QStringLiteral("  Affichage[3]\n    NumeroAffichage = 3\n    NombreGenresEditable = %1 -\n"
                        "    PositionGenreEditable = 0 -\n")
             .arg(k == 3 ? 8 : 9);
    affichage({{0, true, true}, {1, true, true}, {2, true, true}, {16, false, true}, {3, true, true},
               {4, false, false}, {5, false, false}, {10, false, false}, {7, false, false}, {11, false, false}});
    return t;
}

QList<TypeNoeudParDefaut> ConstruireArbre() {
    QList<TypeNoeudParDefaut> noeuds;
    LireArbre(QString::fromUtf8(cArbreEspaces), 0, noeuds);
    for (const int k : {0, 1, 2, 3, 7})
        LireArbre(TexteRessource(k), 0, noeuds);
    LireArbre(QString::fromUtf8(cArbreOngletsGeneraux), 0, noeuds);
    return noeuds;
}

} // namespace arbrepublication

const QList<TypeNoeudParDefaut>& ArbrePublicationParDefaut() {
    static const QList<TypeNoeudParDefaut> arbre = arbrepublication::ConstruireArbre();
    return arbre;
}

} // namespace zv
