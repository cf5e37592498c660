#pragma once
// The explanation of an average: the fraction of its terms, rendered as an HTML page with
// colour-coded terms and their legend. The numerator holds this program's own spans; every other
// text is escaped when the page is made, and each is inserted once, where it belongs.

#include <QtCore/QString>

namespace zv {

class TDescriptionCalculMoyenne {
public:
    bool PourMoyenneNette = false;
    bool LibellePersonalise = false;
    QString ChaineTitre;
    QString ChaineNumerateur;
    QString ChaineDenominateur;
    QString ChaineMultiplicateur;
    QString ChaineBonus;
    QString ChaineResultat;
    QString ChaineNotePonderee;
    QString ChaineNoteArrondie;
    QString LibelleMoyenne;
    QString ResultatAffiche;

    // AOperande × AOperation, each side in parentheses when it holds a sum; "1" for an empty operand.
    static void ConcatMult(QString& AOperande, const QString& AOperateur, const QString& AOperation);
    // AOperande + AOperation + AOperateur, the separator left out for an empty operand.
    static void ConcatAdd(QString& AOperande, const QString& AOperateur, const QString& AOperation);

    QString DescriptionEnHTMLBody(bool AEnDebug, const QString& ACouleurTitre = QStringLiteral("#800000")) const;
    // A colour is "#" and six hexadecimal digits ("#" may be left out); any other gives the default.
    QString DescriptionEnHTML(const QString& ABGColor, const QString& ATitleColor, bool AEnDebug) const;
};

} // namespace zv
