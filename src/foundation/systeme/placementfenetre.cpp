#include "foundation/systeme/placementfenetre.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "foundation/systeme/registre.h"

#include <algorithm>

namespace zv {

namespace {

QString CheminFenetrePrincipale() {
    return TSingletonRegistre::Racine() + QStringLiteral("Main Window");
}

QString CheminPlacement(const QStringList& ASousCles) {
    QString chemin = TSingletonRegistre::Racine() + QStringLiteral("Windows");
    for (const QString& sousCle : ASousCles)
        chemin += u'\\' + sousCle;
    return chemin;
}

// The integer stored as AKey: true with AValeur when there is one, true and unchanged when the
// value is missing, false when it is not an integer.
bool LireEntier(TRegistre& ARegistre, const QString& AChemin, const QString& AKey, int32_t& AValeur) {
    const QString texte = ARegistre.LireUserClef(AChemin, AKey);
    if (ARegistre.WasError())
        return true;
    return TryStrToInt(texte, AValeur);
}

// The stored placement "<maximised>;<top>;<left>;<bottom>;<right>"; false when malformed.
bool LirePlacement(const QString& AValeur, bool& AMaximisee, QRect& ARectangle) {
    const QStringList parties = AValeur.split(u';');
    if (parties.size() != 5)
        return false;
    int32_t v[5];
    for (int i = 0; i < 5; ++i)
        if (!TryStrToInt(parties[i], v[i]))
            return false;
    const int64_t largeur = int64_t(v[4]) - v[2];
    const int64_t hauteur = int64_t(v[3]) - v[1];
    if (largeur <= 0 || hauteur <= 0 || largeur > INT32_MAX || hauteur > INT32_MAX)
        return false;
    AMaximisee = v[0] != 0;
    ARectangle = QRect(v[2], v[1], int(largeur), int(hauteur));
    return true;
}

bool DansBureau(const QRect& ARectangle, const QRect& ABureau) {
    return ARectangle.left() >= ABureau.left() && ARectangle.top() >= ABureau.top() &&
           int64_t(ARectangle.left()) + ARectangle.width() <= int64_t(ABureau.left()) + ABureau.width() &&
           int64_t(ARectangle.top()) + ARectangle.height() <= int64_t(ABureau.top()) + ABureau.height();
}

QPoint PositionParDefaut(const QSize& ATaille, const TypeEcrans& AEcrans, TPositionFiche APosition) {
    const QRect& bureau = AEcrans.Bureau;
    const QRect& ecran = AEcrans.EcranPrincipal;
    const auto auMoinsBureau = [&](int x, int y) {
        return QPoint(std::max(x, bureau.left()), std::max(y, bureau.top()));
    };
    switch (APosition) {
    case TPositionFiche::poScreenCenter:
        return auMoinsBureau((ecran.width() - ATaille.width()) / 2, (ecran.height() - ATaille.height()) / 2);
    case TPositionFiche::poDesktopCenter:
        return QPoint((bureau.width() - ATaille.width()) / 2, (bureau.height() - ATaille.height()) / 2);
    case TPositionFiche::poMainFormCenter:
    case TPositionFiche::poOwnerFormCenter: {
        std::optional<QRect> centre = AEcrans.FichePrincipale;
        if (APosition == TPositionFiche::poOwnerFormCenter && AEcrans.FicheProprietaire)
            centre = AEcrans.FicheProprietaire;
        if (!centre)
            return auMoinsBureau((ecran.width() - ATaille.width()) / 2, (ecran.height() - ATaille.height()) / 2);
        return auMoinsBureau((centre->width() - ATaille.width()) / 2 + centre->left(),
                             (centre->height() - ATaille.height()) / 2 + centre->top());
    }
    default:
        return QPoint(0, 0);
    }
}

} // namespace

void SauverFenetrePrincipale(const TypeFenetre& AForm) {
    TRegistre* registre = TSingletonRegistre::Instance();
    if (!registre)
        return;
    const QString chemin = CheminFenetrePrincipale();
    registre->EcrireUserClef(chemin, QStringLiteral("FullSize"),
                             AForm.Maximisee ? QStringLiteral("1") : QStringLiteral("0"));
    if (AForm.Maximisee)
        return;
    registre->EcrireUserClef(chemin, QStringLiteral("Top"), QString::number(AForm.Limites.top()));
    registre->EcrireUserClef(chemin, QStringLiteral("Left"), QString::number(AForm.Limites.left()));
    registre->EcrireUserClef(chemin, QStringLiteral("Height"), QString::number(AForm.Limites.height()));
    registre->EcrireUserClef(chemin, QStringLiteral("Width"), QString::number(AForm.Limites.width()));
}

void RestaurerFenetrePrincipale(TypeFenetre& AForm) {
    TRegistre* registre = TSingletonRegistre::Instance();
    if (!registre)
        return;
    const QString chemin = CheminFenetrePrincipale();
    int32_t gauche = AForm.Limites.left();
    int32_t haut = AForm.Limites.top();
    int32_t largeur = AForm.Limites.width();
    int32_t hauteur = AForm.Limites.height();
    const bool lisibles = LireEntier(*registre, chemin, QStringLiteral("Left"), gauche) &&
                          LireEntier(*registre, chemin, QStringLiteral("Top"), haut) &&
                          LireEntier(*registre, chemin, QStringLiteral("Width"), largeur) &&
                          LireEntier(*registre, chemin, QStringLiteral("Height"), hauteur);
    AForm.Maximisee = false;
    if (lisibles && largeur > 0 && hauteur > 0)
        AForm.Limites = QRect(gauche, haut, largeur, hauteur);
    AForm.RectangleNormal = AForm.Limites;
    const QString pleinEcran = registre->LireUserClef(chemin, QStringLiteral("FullSize"));
    AForm.Maximisee = registre->WasError() || pleinEcran != QStringLiteral("0");
}

void SauverPlacementFenetre(const TypeFenetre& AForm, const QStringList& ASousCles, const QString& ASuffixe) {
    TRegistre* registre = TSingletonRegistre::Instance();
    if (!registre || !AForm.PlacementObtenu)
        return;
    const QRect& r = AForm.RectangleNormal;
    const QString valeur =
        Format(QStringLiteral("%d;%d;%d;%d;%d"),
               {AForm.Maximisee ? 1 : 0, r.top(), r.left(), int64_t(r.top()) + r.height(), int64_t(r.left()) + r.width()});
    registre->EcrireUserClef(CheminPlacement(ASousCles), AForm.NomClasse + ASuffixe, valeur);
}

bool RestaurerPlacementFenetre(TypeFenetre& AForm, const TypeEcrans& AEcrans, TPositionFiche APositionParDefaut,
                               const QStringList& ASousCles, const QString& ASuffixe) {
    TRegistre* registre = TSingletonRegistre::Instance();
    if (!registre)
        return false;
    const QString valeur = registre->LireUserClef(CheminPlacement(ASousCles), AForm.NomClasse + ASuffixe);
    bool applique = false;
    bool maximisee = false;
    QRect rectangle;
    if (!registre->WasError() && AForm.PlacementObtenu && LirePlacement(valeur, maximisee, rectangle) &&
        (maximisee || DansBureau(rectangle, AEcrans.Bureau))) {
        AForm.Maximisee = maximisee;
        AForm.RectangleNormal = rectangle;
        if (!maximisee)
            AForm.Limites = rectangle;
        applique = true;
    }
    if (!applique && APositionParDefaut != TPositionFiche::poDesigned)
        AForm.Limites.moveTopLeft(PositionParDefaut(AForm.Limites.size(), AEcrans, APositionParDefaut));
    return applique;
}

} // namespace zv
