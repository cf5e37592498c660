#include "queries/grading/descriptioncalculmoyenne.h"

#include "foundation/text/chaineressource.h"

#include <QtCore/QRegularExpression>

namespace zv {

ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_NoteArrondieA, u"moyenne arrondie à");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_DeBonus, u"de bonus");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_DeMalus, u"de malus");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_ParametresDevoirs, u"Paramètres définis sur les devoirs");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_ParametresService, u"Paramètres définis sur le service");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_LegendeBonus,
                    u"Facultatif comme un bonus : seuls les points supérieurs à la moyenne sont comptabilisés");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_LegendeFacult,
                    u"Facultatif comme une note : la note n'est prise en compte que si elle augmente la moyenne");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_LegendeNonBonus,
                    u"Tous les devoirs étant « facultatifs comme un bonus », cette propriété ne peut pas être prise en compte");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_LegendeNonFacult,
                    u"La propriété « facultative » n'est pas prise en compte car elle nécessite la présence de devoir non facultatif");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_LegendeSur20, u"La note est ramenée sur 20");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_LegendeInf10,
                    u"La note n'est pas comptabilisée car elle est inférieure à la moyenne");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_LegendeNoteMin,
                    u"Pondération de la note la plus basse : elle est multipliée par le coefficient défini");
ZV_CHAINE_RESSOURCE(Type_DescriptionCalculMoyenne_RS_LegendeNoteMax,
                    u"Pondération de la note la plus haute : elle est multipliée par le coefficient défini");

namespace {

struct TClasseTerme {
    const char* Nom;
    const char* Couleur;
    const TChaineRessource* Legende;
    bool DuDevoir; // else a setting of the service
};

const TClasseTerme cClassesTermes[] = {
    {"bonus", "#408000", &Type_DescriptionCalculMoyenne_RS_LegendeBonus, true},
    {"facult", "#E57300", &Type_DescriptionCalculMoyenne_RS_LegendeFacult, true},
    {"nonbonus", "#408000", &Type_DescriptionCalculMoyenne_RS_LegendeNonBonus, true},
    {"nonfacult", "#E57300", &Type_DescriptionCalculMoyenne_RS_LegendeNonFacult, true},
    {"sur20", "#0060BF", &Type_DescriptionCalculMoyenne_RS_LegendeSur20, true},
    {"inf10", "#6000BF", &Type_DescriptionCalculMoyenne_RS_LegendeInf10, false},
    {"mini", "#BF0040", &Type_DescriptionCalculMoyenne_RS_LegendeNoteMin, false},
    {"maxi", "#808000", &Type_DescriptionCalculMoyenne_RS_LegendeNoteMax, false},
};

const QString cStyleResultat = QStringLiteral("font-size:12px; font-weight:bold; padding-left:10px; ");

QString Echapper(const QString& ATexte) { return ATexte.toHtmlEscaped(); }

bool SigneHorsParentheses(const QString& ATexte) {
    int profondeur = 0;
    for (QChar c : ATexte) {
        if (c == u'(')
            ++profondeur;
        else if (c == u')')
            --profondeur;
        else if (profondeur == 0 && (c == u'+' || c == u'-'))
            return true;
    }
    return false;
}

// The shown value: the screen's when they differ, or, to debug, ours in red. Escaped.
QString ValeurAffichee(const QString& AValeur, const QString& AAffiche, bool AEnDebug) {
    if (AValeur.isEmpty() || AValeur == AAffiche)
        return Echapper(AValeur);
    if (AEnDebug)
        return QStringLiteral("<font style=\"color:Red\">") + Echapper(AValeur) + QStringLiteral("</font>");
    return Echapper(AAffiche);
}

QString CouleurValide(QString ACouleur, const QString& ADefaut) {
    if (ACouleur.isEmpty())
        return ADefaut;
    if (!ACouleur.startsWith(u'#'))
        ACouleur.prepend(u'#');
    static const QRegularExpression hexa(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    return hexa.match(ACouleur).hasMatch() ? ACouleur : ADefaut;
}

} // namespace

void TDescriptionCalculMoyenne::ConcatMult(QString& AOperande, const QString& AOperateur, const QString& AOperation) {
    if (AOperande.isEmpty())
        AOperande = QStringLiteral("1");
    if (SigneHorsParentheses(AOperande))
        AOperande = u'(' + AOperande + u')';
    const QString facteur = SigneHorsParentheses(AOperateur) ? u'(' + AOperateur + u')' : AOperateur;
    AOperande += AOperation + facteur;
}

void TDescriptionCalculMoyenne::ConcatAdd(QString& AOperande, const QString& AOperateur, const QString& AOperation) {
    if (!AOperande.isEmpty())
        AOperande += AOperation;
    AOperande += AOperateur;
}

QString TDescriptionCalculMoyenne::DescriptionEnHTMLBody(bool AEnDebug, const QString& ACouleurTitre) const {
    const QString arrondie = ValeurAffichee(ChaineNoteArrondie, ResultatAffiche, AEnDebug);
    QString ligneArrondie;
    if (!arrondie.isEmpty())
        ligneArrondie = QStringLiteral("  </tr><tr class=\"margearrondi\">    <td></td><td></td>    "
                                       "<td style=\"font-size:12px; text-align:right; \">")
                      + Echapper(Type_DescriptionCalculMoyenne_RS_NoteArrondieA.Texte())
                      + QStringLiteral("</td>    <td style=\"font-size:12px; text-align:right; ") + cStyleResultat
                      + QStringLiteral("\">") + arrondie + QStringLiteral("</td>");
    QString ligneBonus;
    if (arrondie.isEmpty()) {
        const QString ponderee = ValeurAffichee(ChaineNotePonderee, ResultatAffiche, AEnDebug);
        if (!ponderee.isEmpty()) {
            const QString libelle = ChaineBonus + u' '
                                  + (ChaineBonus.startsWith(u'+') ? Type_DescriptionCalculMoyenne_RS_DeBonus.Texte()
                                                                  : Type_DescriptionCalculMoyenne_RS_DeMalus.Texte());
            ligneBonus = QStringLiteral("  </tr><tr>    <td style=\"font-size:12px; text-align:right; \" colspan=\"2\">")
                       + Echapper(libelle)
                       + QStringLiteral("&nbsp;&nbsp;</td>\t   <td style=\"margin:0px; font-weight:bold; \">=</td>    "
                                        "<td style=\"font-size:12px; text-align:right; ")
                       + cStyleResultat + QStringLiteral("\">") + ponderee + QStringLiteral("</td>");
        }
    }
    const QString resultat = ligneArrondie.isEmpty() && ligneBonus.isEmpty()
                               ? ValeurAffichee(ChaineResultat, ResultatAffiche, AEnDebug)
                               : Echapper(ChaineResultat);
    QString multiplicateur = Echapper(ChaineMultiplicateur);
    multiplicateur.replace(u' ', QStringLiteral("&nbsp;"));
    QString numerateur = ChaineNumerateur;
    for (const TClasseTerme& c : cClassesTermes)
        numerateur.replace(QStringLiteral("class=\"%1\"").arg(QLatin1StringView(c.Nom)),
                           QStringLiteral("style=\"margin:0px; font-weight:bold; color:%1; \"").arg(QLatin1StringView(c.Couleur)),
                           Qt::CaseInsensitive);
    QString corps =
        QStringLiteral("<table style=\"text-align:center; \" cellspacing=\"0\" cellpadding=\"0\">  <tr>    "
                       "<td class=\"numera\">")
        + numerateur
        + QStringLiteral("</td>  </tr><tr>    <td><hr noshade class=\"fraction\"/></td>\t   <td class=\"multipli\">")
        + multiplicateur
        + QStringLiteral("</td>\t   <td style=\"margin:0px; font-weight:bold; \">=</td>\t   <td style=\"") + cStyleResultat
        + QStringLiteral("\">") + resultat + QStringLiteral("</td>  </tr><tr>\t   <td class=\"numera\">")
        + Echapper(ChaineDenominateur) + QStringLiteral("</td>") + ligneBonus + ligneArrondie
        + QStringLiteral("  </tr></table>");
    if (!ChaineTitre.isEmpty())
        corps = QStringLiteral("<p style=\"font-size:13px; font-weight:bold; color:") + ACouleurTitre
              + QStringLiteral("; \">") + Echapper(ChaineTitre) + QStringLiteral("</p>") + corps;

    QString devoirs, service;
    for (const TClasseTerme& c : cClassesTermes) {
        if (!ChaineNumerateur.contains(QStringLiteral("\"%1\"").arg(QLatin1StringView(c.Nom))))
            continue;
        (c.DuDevoir ? devoirs : service) += QStringLiteral("<div style=\"color:%1; font-style:italic; \">&nbsp;&nbsp;&nbsp;&nbsp;")
                                                .arg(QLatin1StringView(c.Couleur))
                                          + Echapper(c.Legende->Texte()) + QStringLiteral("</div>");
    }
    auto entete = [](const TChaineRessource& ATitre) -> QString {
        return QStringLiteral("<div style=\"font-style:italic; color:Gray; margin-top:5px; margin-left:0px; "
                              "font-style:normal; text-decoration:underline; \">")
             + Echapper(ATitre.Texte()) + QStringLiteral("</div>");
    };
    if (!devoirs.isEmpty())
        devoirs.prepend(entete(Type_DescriptionCalculMoyenne_RS_ParametresDevoirs));
    if (!service.isEmpty())
        service.prepend(entete(Type_DescriptionCalculMoyenne_RS_ParametresService));
    if (!devoirs.isEmpty() || !service.isEmpty())
        corps += QStringLiteral("<div style=\"font-style:italic; \">&nbsp;</div>") + devoirs + service;
    return corps;
}

QString TDescriptionCalculMoyenne::DescriptionEnHTML(const QString& ABGColor, const QString& ATitleColor,
                                                     bool AEnDebug) const {
    const QString fond = CouleurValide(ABGColor, QStringLiteral("#ffffff"));
    const QString titre = CouleurValide(ATitleColor, QStringLiteral("#800000"));
    return QStringLiteral("<html style=\"border:none\"><head>  <meta http-equiv=\"content-type\" "
                          "content=\"application/xhtml+xml; charset=UTF-8\"/>  <style type=\"text/css\">    "
                          ".{font-family:\"Arial\"; font-size:11px; margin-left:5px}    "
                          ".fraction     {width:100%; color:Gray; size:2}    "
                          ".numera       {padding-left:10px; padding-right:10px; letter-spacing:1px}    "
                          ".multipli     {padding-left:5px; padding-right:5px}    "
                          ".margearrondi {padding-top:12px}  </style></head><body scroll=\"no\" bgcolor=\"")
         + fond + QStringLiteral("\"> ") + DescriptionEnHTMLBody(AEnDebug, titre) + QStringLiteral(" </body></html>");
}

} // namespace zv
