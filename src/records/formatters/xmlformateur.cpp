#include "records/formatters/xmlformateur.h"

#include "records/formatters/customformateurtexte.h"

#include <QtCore/QVariant>

#include <functional>

namespace zv {

namespace {

bool EstNoeudTexte(TNoeudXml ANoeud) {
    return ANoeud.Genre() == TGenreNoeudXml::Texte;
}

bool EstCommentaire(TNoeudXml ANoeud) {
    return ANoeud.Genre() == TGenreNoeudXml::Commentaire;
}

QString RetourEtTabulations(int ANombre) {
    return QStringLiteral("\r\n") + QString(qMax(0, ANombre), u'\t');
}

TNoeudXml EnfantALaPosition(TNoeudXml APere, qsizetype APosition) {
    if (APosition < 0)
        return {};
    const QList<TNoeudXml> enfants = APere.Enfants();
    return APosition < enfants.size() ? enfants[APosition] : TNoeudXml();
}

TNoeudXml Inserer(TNoeudXml APere, TNoeudXml AAvant, const std::function<TNoeudXml(TNoeudXml)>& AInserer) {
    if (APere.EstNul() || (!AAvant.EstNul() && AAvant.Parent() != APere))
        throw EErreurXml(QStringLiteral("Ce noeud XML ne peut pas être ajouté à cet endroit"));
    const int profondeur = TXMLFormateur::Indentation(APere);
    if (APere.NombreEnfants() == 0) {
        APere.AjouterTexte(RetourEtTabulations(profondeur + 1));
    } else if (AAvant.EstNul() && EstNoeudTexte(APere.DernierEnfant())) {
        TNoeudXml dernier = APere.DernierEnfant();
        dernier.SetValeur(dernier.Valeur() + u'\t');
    }
    const TNoeudXml noeud = AInserer(AAvant);
    if (AAvant.EstNul())
        APere.AjouterTexte(RetourEtTabulations(profondeur));
    else
        APere.AjouterTexte(RetourEtTabulations(profondeur + 1), AAvant);
    return noeud;
}

} // namespace

QList<TNoeudXml> SelectionnerNoeuds(TNoeudXml ANoeud, const QString& AXPath) {
    return ANoeud.SelectionnerNoeuds(AXPath);
}

TNoeudXml SelectionnerNoeud(TNoeudXml ANoeud, const QString& AXPath) {
    return ANoeud.SelectionnerNoeud(AXPath);
}

bool ExisteNoeud(TNoeudXml ANoeud, const QString& AXPath) {
    return !ANoeud.SelectionnerNoeud(AXPath).EstNul();
}

QString LireTexteNoeud(TNoeudXml ANoeud, const QString& AXPath) {
    return ANoeud.SelectionnerNoeud(AXPath).Valeur();
}

QString TexteNoeud(TNoeudXml ANoeud) {
    return ANoeud.SelectionnerNoeud(QStringLiteral("text()")).Valeur();
}

QString LireValeurNoeud(TNoeudXml ANoeud, const QString& AXPath, const QString& ADefaut) {
    const TNoeudXml noeud = ANoeud.SelectionnerNoeud(AXPath);
    return noeud.EstNul() ? ADefaut : noeud.Texte();
}

int32_t LireEntierNoeud(TNoeudXml ANoeud, const QString& AXPath, int32_t ADefaut) {
    const QString texte = LireValeurNoeud(ANoeud, AXPath, QString());
    bool ok = false;
    const int32_t valeur = texte.toInt(&ok);
    return ok ? valeur : ADefaut;
}

bool LireBooleenNoeud(TNoeudXml ANoeud, const QString& AXPath, bool ADefaut) {
    const QString texte = LireValeurNoeud(ANoeud, AXPath, QString());
    if (texte.isEmpty())
        return ADefaut;
    return texte.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

void EcrireAttribut(TNoeudXml ANoeud, const QString& ANom, const QVariant& AValeur) {
    if (!AValeur.isValid() || AValeur.isNull()) {
        ANoeud.SupprimerAttribut(ANom);
        return;
    }
    QString texte;
    switch (AValeur.typeId()) {
    case QMetaType::Bool:
        texte = AValeur.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        texte = TexteReel(AValeur.toDouble());
        break;
    default:
        texte = AValeur.toString();
        break;
    }
    ANoeud.SetAttribut(ANom, texte);
}

QString LireAttribut(TNoeudXml ANoeud, const QString& ANom) {
    return ANoeud.Attribut(ANom);
}

TNoeudXml AjouterNoeud(TNoeudXml ANoeudPere, const QString& ANom, const QString& ATexte) {
    TNoeudXml noeud = ANoeudPere.AjouterElement(ANom);
    if (!ATexte.isEmpty())
        noeud.AjouterTexte(ATexte);
    return noeud;
}

TNoeudXml AjouterNoeudBooleen(TNoeudXml ANoeudPere, const QString& ANom, bool AValeur) {
    return AjouterNoeud(ANoeudPere, ANom, AValeur ? QStringLiteral("true") : QStringLiteral("false"));
}

TNoeudXml AjouterNoeudEntier(TNoeudXml ANoeudPere, const QString& ANom, int32_t AValeur) {
    return AjouterNoeud(ANoeudPere, ANom, QString::number(AValeur));
}

TNoeudXml AjouterNoeudCardinal(TNoeudXml ANoeudPere, const QString& ANom, uint32_t AValeur) {
    return AjouterNoeud(ANoeudPere, ANom, QString::number(AValeur));
}

// ---- TXMLFormateur

int TXMLFormateur::Indentation(TNoeudXml ANoeud) {
    int n = 0;
    for (TNoeudXml p = ANoeud.Parent(); !p.EstNul() && p.Genre() != TGenreNoeudXml::Document; p = p.Parent())
        ++n;
    return n;
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANoeudPere, TNoeudXml ASource, TNoeudXml ANoeudAvant) {
    return Inserer(ANoeudPere, ANoeudAvant, [&](TNoeudXml AAvant) { return ANoeudPere.AjouterNoeud(ASource, AAvant); });
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANoeudPere, TNoeudXml ASource, qsizetype APosition) {
    return AjouterElement(ANoeudPere, ASource, EnfantALaPosition(ANoeudPere, APosition));
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANoeudPere, const QString& ANom, TNoeudXml ANoeudAvant) {
    return Inserer(ANoeudPere, ANoeudAvant, [&](TNoeudXml AAvant) { return ANoeudPere.AjouterElement(ANom, AAvant); });
}

TNoeudXml TXMLFormateur::AjouterElement(TNoeudXml ANoeudPere, const QString& ANom, qsizetype APosition) {
    return AjouterElement(ANoeudPere, ANom, EnfantALaPosition(ANoeudPere, APosition));
}

void TXMLFormateur::SupprimerElement(TNoeudXml ANoeud) {
    TNoeudXml pere = ANoeud.Parent();
    if (pere.EstNul())
        return;
    const TNoeudXml precedent = ANoeud.Precedent();
    const TNoeudXml suivant = ANoeud.Suivant();
    if (!precedent.EstNul() && suivant.EstNul() && EstNoeudTexte(precedent)) {
        TNoeudXml texte = precedent;
        texte.SetValeur(RetourEtTabulations(Indentation(pere)));
        pere.SupprimerEnfant(ANoeud);
        return;
    }
    TNoeudXml avant = precedent;
    while (!avant.EstNul() && EstNoeudTexte(avant))
        avant = avant.Precedent();
    TNoeudXml apres = suivant;
    while (!apres.EstNul() && EstNoeudTexte(apres))
        apres = apres.Suivant();
    if (!avant.EstNul() && EstCommentaire(avant) && ((!apres.EstNul() && EstCommentaire(apres)) || suivant.EstNul())) {
        // The comment first, so that it takes the blanks before it and those before the element
        // go next: no empty line is left where both stood.
        SupprimerElement(avant);
        while (EstNoeudTexte(ANoeud.Precedent()))
            pere.SupprimerEnfant(ANoeud.Precedent());
    } else if (!apres.EstNul() && EstCommentaire(apres) && precedent.EstNul()) {
        while (EstNoeudTexte(ANoeud.Suivant()))
            pere.SupprimerEnfant(ANoeud.Suivant());
        SupprimerElement(apres);
    } else if (!precedent.EstNul() && !suivant.EstNul() && EstNoeudTexte(precedent) && EstNoeudTexte(suivant)) {
        pere.SupprimerEnfant(precedent);
    }
    pere.SupprimerEnfant(ANoeud);
}

} // namespace zv
