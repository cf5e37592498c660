#include "application/options/optionswrapperdebug.h"

namespace zv {

TypeOptionsDebug& OptionsDebug() {
    static TypeOptionsDebug options = OptionsDebugRelease;
    return options;
}

TOptionsWrapperDebug::TOptionsWrapperDebug() {
    FNomOptions = QStringLiteral("Options ZV Debug");
}

void TOptionsWrapperDebug::BindOptions(TypeModeLiaison AMode) {
    TypeOptionsDebug& o = OptionsDebug();
    const TypeOptionsDebug& d = OptionsDebugRelease;
    Bind(QStringLiteral("NumeroCoursDansColonne"), o.NumeroCoursDansColonne, AMode,
         QStringLiteral("Active une colonne dans la liste avec le numéro du cours"), d.NumeroCoursDansColonne);
    Bind(QStringLiteral("NumeroCoursDansBloc"), o.NumeroCoursDansBloc, AMode,
         QStringLiteral("Ajoute dans chaque bloc le numéro du cours"), d.NumeroCoursDansBloc);
    Bind(QStringLiteral("NumeroCoursDansFicheCours"), o.NumeroCoursDansFicheCours, AMode,
         QStringLiteral("Ajoute le numéro du cours et la place du gabarit dans le titre de la fiche cours"),
         d.NumeroCoursDansFicheCours);
    Bind(QStringLiteral("AvecColonnesNbLiensEtNbTD"), o.AvecColonnesNbLiensEtNbTD, AMode,
         QStringLiteral("Affiche le nombre de TD/Options d'une promo, et le nombre de liens dans deux colonnes "
                        "supplémentaires dans la liste des promotions"),
         d.AvecColonnesNbLiensEtNbTD);
    Bind(QStringLiteral("AvecPanneauLumineux"), o.AvecPanneauLumineux, AMode,
         QStringLiteral("Affiche l'onglet panneau lumineux en monoposte"), d.AvecPanneauLumineux);
    Bind(QStringLiteral("PageDebogageServiceWeb"), o.PageDebogageServiceWeb, AMode,
         QStringLiteral("Active ou désactive la page de débogage du service web sous /debug"),
         d.PageDebogageServiceWeb);
    Bind(QStringLiteral("NumeroOrdrePeriodeVisible"), o.NumeroOrdrePeriodeVisible, AMode,
         QStringLiteral("Affiche ou non le numero d'ordre des periodes dans la liste de calendriers"),
         d.NumeroOrdrePeriodeVisible);
    Bind(QStringLiteral("ColonneOrdreServiceNotationVisible"), o.ColonneOrdreServiceNotationVisible, AMode,
         QStringLiteral("Ajoute une colonne dans la liste des services de notation indiquant le numero d'ordre"),
         d.ColonneOrdreServiceNotationVisible);
    Bind(QStringLiteral("Espace mobile appariteur"), o.EspaceMobileAppariteur, AMode,
         QStringLiteral("Activer l'espace mobile appariteur"), d.EspaceMobileAppariteur);
    Bind(QStringLiteral("Tracer pose cours"), o.TracerPoseCours, AMode,
         QStringLiteral("Tracer dans le journal la pose des cours (sauf simulation). Ralentit."), d.TracerPoseCours);
    Bind(QStringLiteral("GenrationPourHebergementAvecMessage"), o.GenrationPourHebergementAvecMessage, AMode,
         QStringLiteral("Affiche un message de compte rendu à la fin de la génération des fichiers pour "
                        "l'hébergement."),
         d.GenrationPourHebergementAvecMessage);
    Bind(QStringLiteral("GrillesHebdoSynchronisentGabarit"), o.GrillesHebdoSynchronisentGabarit, AMode,
         QStringLiteral("Propose allumage des séances sur cours mobiles grille hebdo"),
         d.GrillesHebdoSynchronisentGabarit);
    Bind(QStringLiteral("Timeout résoluteur intégré"), o.TimeoutResoluteurIntegre, AMode,
         QStringLiteral("Timeout pour le résoluteur intégré au placement auto"), d.TimeoutResoluteurIntegre);
    Bind(QStringLiteral("Max semaines résoluteur express : cumulables"), o.MaxSemainesResoluteurExpressCumulables,
         AMode, QStringLiteral("Max nb semaines pour lancer résoluteur passe 1 (non intégré) sur un cumulable"),
         d.MaxSemainesResoluteurExpressCumulables);
    Bind(QStringLiteral("Max semaines résoluteur express : variables"), o.MaxSemainesResoluteurExpressVariables,
         AMode, QStringLiteral("Max nb semaines pour lancer résoluteur passe 1 (non intégré) sur un variable"),
         d.MaxSemainesResoluteurExpressVariables);
    Bind(QStringLiteral("Nb max évaluations fenêtre sélection cours"), o.NbMaxEvaluationsFenetreSelectionCours, AMode,
         QStringLiteral("Nombre max de liens évalués dans la fenêtre de sélection des cours"),
         d.NbMaxEvaluationsFenetreSelectionCours);
}

} // namespace zv
