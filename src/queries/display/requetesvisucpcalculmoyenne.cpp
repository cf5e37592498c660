// The texts of grades and coefficients, and the explanation of an average.

#include "foundation/errors/exception.h"
#include "foundation/text/chaineressource.h"
#include "foundation/text/formatsettings.h"
#include "queries/display/requetesvisumessage.h"
#include "queries/grading/descriptioncalculmoyenne.h"
#include "queries/grading/requetesnotation.h"

#include <QtCore/QRegularExpression>

#include <cmath>

namespace zv {

ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineAbsent, u"Abs");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineAbsentIDNB, u"AB");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineDispense, u"Disp");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineDispenseIDNB, u"DI");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineNonNote, u"N.Not");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineNonNoteIDNB, u"NN");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineInapte, u"Inap");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineNonRendu, u"N.Rdu");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineZeroAbsent, u"Abs");
ZV_CHAINE_RESSOURCE(RequetesVisuCP_CalculMoyenne_RS_ChaineZeroNonRendu, u"N.Rdu");

namespace {

constexpr TypeNote cCoefficientUnTexte = 256;

// AValeur hundredths written with ADecimales decimals (rounded) and at least AChiffres whole digits.
QString TexteDecimal(int64_t ACentiemes, int AChiffres, int ADecimales) {
    const bool negatif = ACentiemes < 0;
    const int64_t magnitude = negatif ? -ACentiemes : ACentiemes;
    const int64_t unite = ADecimales == 1 ? 10 : 100;
    const int64_t valeur = ADecimales == 1 ? (magnitude + 5) / 10 : magnitude;
    QString texte = QStringLiteral("%1").arg(valeur / unite, AChiffres, 10, QLatin1Char('0'));
    if (ADecimales > 0)
        texte += FormatSettings().DecimalSeparator
               + QStringLiteral("%1").arg(valeur % unite, ADecimales, 10, QLatin1Char('0'));
    return negatif ? u'-' + texte : texte;
}

int64_t CentiemesSignes(TypeNote ANote) {
    const int64_t centiemes = int64_t((ANote >> 8) & 0x7F) * 100 + (ANote & 0xFF);
    return SigneNote(ANote) < 0 ? -centiemes : centiemes;
}

QString TexteBareme(TypeNote ABareme) { return QString::number(std::llround(NoteVersReelNonSigne(ABareme))); }

QString Span(const char* AClasse, const QString& ATexte) {
    return QStringLiteral("<span class=\"%1\">").arg(QLatin1StringView(AClasse)) + ATexte + QStringLiteral("</span>");
}

} // namespace

QString TRequetesVisuCPCalculMoyenne::ChaineAbsent() { return RequetesVisuCP_CalculMoyenne_RS_ChaineAbsent.Texte(); }
QString TRequetesVisuCPCalculMoyenne::ChaineAbsentIDNB() { return RequetesVisuCP_CalculMoyenne_RS_ChaineAbsentIDNB.Texte(); }
QString TRequetesVisuCPCalculMoyenne::ChaineDispense() { return RequetesVisuCP_CalculMoyenne_RS_ChaineDispense.Texte(); }
QString TRequetesVisuCPCalculMoyenne::ChaineDispenseIDNB() {
    return RequetesVisuCP_CalculMoyenne_RS_ChaineDispenseIDNB.Texte();
}
QString TRequetesVisuCPCalculMoyenne::ChaineNonNote() { return RequetesVisuCP_CalculMoyenne_RS_ChaineNonNote.Texte(); }
QString TRequetesVisuCPCalculMoyenne::ChaineNonNoteIDNB() {
    return RequetesVisuCP_CalculMoyenne_RS_ChaineNonNoteIDNB.Texte();
}
QString TRequetesVisuCPCalculMoyenne::ChaineInapte() { return RequetesVisuCP_CalculMoyenne_RS_ChaineInapte.Texte(); }
QString TRequetesVisuCPCalculMoyenne::ChaineNonRendu() { return RequetesVisuCP_CalculMoyenne_RS_ChaineNonRendu.Texte(); }
QString TRequetesVisuCPCalculMoyenne::ChaineZeroAbsent() {
    return RequetesVisuCP_CalculMoyenne_RS_ChaineZeroAbsent.Texte() + u'*';
}
QString TRequetesVisuCPCalculMoyenne::ChaineZeroNonRendu() {
    return RequetesVisuCP_CalculMoyenne_RS_ChaineZeroNonRendu.Texte() + u'*';
}

QString TRequetesVisuCPCalculMoyenne::TexteNote(TypeNote ANote, bool ADeuxChiffres, bool ACourt) const {
    switch (ANote) {
    case NoteAbsent: return ACourt ? ChaineAbsentIDNB() : ChaineAbsent();
    case NoteDispense: return ACourt ? ChaineDispenseIDNB() : ChaineDispense();
    case NoteNonNote: return ACourt ? ChaineNonNoteIDNB() : ChaineNonNote();
    case NoteInapte: return ACourt ? ChaineDispenseIDNB() : ChaineInapte();
    case NoteNonRendu: return ACourt ? ChaineNonNoteIDNB() : ChaineNonRendu();
    case NoteIndefinie:
    case NoteVide: return QString();
    default: break;
    }
    const int64_t centiemes = CentiemesSignes(ANote);
    if (centiemes >= 10000)
        return TexteDecimal(centiemes, 3, 1);
    return TexteDecimal(centiemes, ADeuxChiffres ? 2 : 1, 2);
}

TypeNote TRequetesVisuCPCalculMoyenne::NoteDepuisTexte(const QString& ATexte) const {
    if (ATexte.isEmpty())
        return NoteIndefinie;
    const struct {
        QString Texte;
        TypeNote Note;
    } codes[] = {{ChaineAbsent(), NoteAbsent},         {ChaineDispense(), NoteDispense},
                 {ChaineNonNote(), NoteNonNote},       {ChaineInapte(), NoteInapte},
                 {ChaineNonRendu(), NoteNonRendu},     {ChaineZeroAbsent(), 0},
                 {ChaineZeroNonRendu(), 0}};
    for (const auto& code : codes)
        if (ATexte.compare(code.Texte, Qt::CaseInsensitive) == 0)
            return code.Note;
    QString texte = ATexte.trimmed();
    const QChar separateur = FormatSettings().DecimalSeparator;
    if (separateur != u'.')
        texte.replace(separateur, u'.');
    static const QRegularExpression nombre(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    bool ok = nombre.match(texte).hasMatch();
    const double reel = ok ? texte.toDouble(&ok) : 0.0;
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' n'est pas une valeur à virgule flottante correcte").arg(ATexte));
    return ReelVersNote(reel);
}

TypeNote TRequetesVisuCPCalculMoyenne::CodeDeNoteZero(const QString& ATexte) const {
    if (ATexte.compare(ChaineZeroAbsent(), Qt::CaseInsensitive) == 0)
        return NoteAbsent;
    if (ATexte.compare(ChaineZeroNonRendu(), Qt::CaseInsensitive) == 0)
        return NoteNonRendu;
    return NoteIndefinie;
}

QString TRequetesVisuCPCalculMoyenne::TexteCoefficient(TypeNote AValeur) const {
    if (AValeur == NoteIndefinie || AValeur == NoteVide)
        return QString();
    const int64_t centiemes = int64_t(AValeur >> 8) * 100 + (AValeur & 0xFF);
    QString texte = QString::number(centiemes / 100);
    int64_t reste = centiemes % 100;
    if (reste == 0)
        return texte;
    texte += FormatSettings().DecimalSeparator;
    return reste % 10 == 0 ? texte + QString::number(reste / 10) : texte + QStringLiteral("%1").arg(reste, 2, 10, QLatin1Char('0'));
}

void TRequetesVisuCPCalculMoyenne::DecrireCalculMoyenne(TDescriptionCalculMoyenne& X, const TypeTableauDeNotes& T,
                                                        TypeNote APoidsHaute, TypeNote APoidsBasse, TypeNote ABonus,
                                                        TypeArrondiNote AArrondi) const {
    const TRequetesCPCalculMoyenne& calcul = *FRequetesCalculMoyenne;
    X.ChaineNumerateur.clear();
    X.ChaineDenominateur.clear();
    X.ChaineMultiplicateur.clear();
    X.ChaineBonus.clear();
    X.ChaineResultat.clear();
    X.ChaineNotePonderee.clear();
    X.ChaineNoteArrondie.clear();
    X.ResultatAffiche.clear();
    if (T.NombreNotes == 0 && T.NombreNotesFacultativesNotes == 0 && T.NombreNotesFacultativesBonus == 0)
        return;
    const TypeNote s = calcul.BaremeParDefaut();
    const QString texteS = TexteBareme(s);
    const bool nette = X.PourMoyenneNette;
    int iH = 0, iL = 0;
    if (nette && T.NombreNotes > 0) {
        if (APoidsHaute != cCoefficientUnTexte)
            iH = std::max(IndiceNoteLaPlusHaute(T), 0);
        if (APoidsBasse != cCoefficientUnTexte)
            iL = std::max(IndiceNoteLaPlusBasse(T), 0);
    }
    enum class Passe { Normale, Facultative, Bonus };
    Passe passe = T.NombreNotes > 0 ? Passe::Normale : Passe::Facultative;
    TypeNote reference = NoteIndefinie;
    QString n, dc, ds;
    TypeSommeNotes sn = 0, sc = 0, sd = 0;
    int k = 0;
    bool toutSurS = true;
    for (;;) {
        n.clear();
        dc.clear();
        ds.clear();
        sn = sc = sd = 0;
        k = 0;
        toutSurS = true;
        bool laissees = false;
        for (int i = 1; i <= T.NombreTotalNotes; ++i) {
            const TypeNote g = T.Notes(i);
            if (!EstNote(g))
                continue;
            TypeNote b = T.Baremes(i);
            const TypeNote c = T.Coefficients(i);
            QString t = TexteNote(g, false, false).toHtmlEscaped();
            QString tc = TexteCoefficient(c);
            QString tb = TexteBareme(b);
            if (!nette) {
                TDescriptionCalculMoyenne::ConcatAdd(n, t, QStringLiteral(" + "));
                TDescriptionCalculMoyenne::ConcatAdd(ds, tb, QStringLiteral(" + "));
                sn = AjouterSommes(sn, g);
                sd = AjouterSommes(sd, b);
                ++k;
                toutSurS = toutSurS && b == s;
                continue;
            }
            const bool facultativeNote = T.FTableFacultatifsNotes[i - 1];
            const bool facultativeBonus = T.FTableFacultatifsBonus[i - 1];
            const bool siSuperieure = T.FTableSiSuperieuresA10[i - 1];
            const bool ramener = T.FTableRamenerSur20[i - 1] && b != s;
            const TypeNote moitie = calcul.MoitieBareme(b);
            const QString texteSur20 = Span("sur20", QStringLiteral("×") + texteS + u'/' + tb);
            bool retenue = true;
            TypeSommeNotes compte = g;
            if (facultativeNote && !(siSuperieure && g <= moitie)) {
                if (passe != Passe::Facultative) {
                    laissees = true;
                    continue;
                }
                if (EstNote(reference) && calcul.RamenerAuBaremeParDefaut(g, b) <= reference) {
                    t = Span("facult", t + QStringLiteral("×0")) + (ramener ? texteSur20 : QString());
                    retenue = false;
                }
            }
            if (retenue && siSuperieure && g <= moitie) {
                t = Span("inf10", t + QStringLiteral("×0"));
                retenue = false;
            }
            if (retenue && i == iH && APoidsHaute == 0) {
                t += Span("maxi", QStringLiteral("×0"));
                retenue = false;
            } else if (retenue && i == iL && APoidsBasse == 0) {
                t += Span("mini", QStringLiteral("×0"));
                retenue = false;
            }
            if (!retenue)
                compte = 0;
            const bool bonusApplicable = retenue && T.EstBonus(i) && passe != Passe::Bonus;
            if (bonusApplicable) {
                if (g < moitie) {
                    t = Span("bonus", t + QStringLiteral("×0"));
                    compte = 0;
                } else {
                    t = u'(' + Span("bonus", t + u'-' + TexteNote(moitie, false, false)) + u')';
                    compte = EcartSommes(g, moitie);
                }
            }
            TypeNote coefficient = c;
            if (retenue && (!bonusApplicable || compte != 0)) {
                if (c != cCoefficientUnTexte) {
                    TDescriptionCalculMoyenne::ConcatMult(t, tc, QStringLiteral("×"));
                    TDescriptionCalculMoyenne::ConcatMult(tb, tc, QStringLiteral("×"));
                }
                const bool haute = i == iH && APoidsHaute != 0;
                const bool basse = !haute && i == iL && APoidsBasse != 0;
                if (haute || basse) {
                    const TypeNote poids = haute ? APoidsHaute : APoidsBasse;
                    coefficient = TypeNote(MultiplierNotesParReels(coefficient, poids));
                    t += Span(haute ? "maxi" : "mini", QStringLiteral("×") + TexteCoefficient(poids));
                    TDescriptionCalculMoyenne::ConcatMult(tc, TexteCoefficient(poids), QStringLiteral("×"));
                    TDescriptionCalculMoyenne::ConcatMult(tb, TexteCoefficient(poids), QStringLiteral("×"));
                }
                // As the average does: a coefficient of at least 1 before bringing back, a smaller one after.
                if (coefficient >= cCoefficientUnTexte)
                    compte = MultiplierSomme(compte, coefficient);
                if (ramener) {
                    compte = DiviserSommes(MultiplierSomme(compte, s), b);
                    t += texteSur20;
                    b = s;
                    tb = texteS;
                    if (c != cCoefficientUnTexte)
                        TDescriptionCalculMoyenne::ConcatMult(tb, tc, QStringLiteral("×"));
                }
                if (coefficient < cCoefficientUnTexte)
                    compte = MultiplierSomme(compte, coefficient);
            }
            if (retenue && facultativeNote && T.NombreNotes == 0)
                t = Span("nonfacult", t);
            if (retenue && facultativeBonus && !bonusApplicable)
                t = Span("nonbonus", t);
            TDescriptionCalculMoyenne::ConcatAdd(n, t, QStringLiteral(" + "));
            sn = AjouterSommes(sn, compte);
            if (retenue && !bonusApplicable) {
                TDescriptionCalculMoyenne::ConcatAdd(dc, tc, QStringLiteral(" + "));
                TDescriptionCalculMoyenne::ConcatAdd(ds, tb, QStringLiteral(" + "));
                sc = AjouterSommes(sc, coefficient);
                sd = AjouterSommes(sd, MultiplierNotesParReels(b, coefficient));
            } else if (!retenue) {
                TDescriptionCalculMoyenne::ConcatAdd(dc, QStringLiteral("0"), QStringLiteral(" + "));
                TDescriptionCalculMoyenne::ConcatAdd(ds, QStringLiteral("0"), QStringLiteral(" + "));
            }
            if (retenue) {
                ++k;
                toutSurS = toutSurS && b == s;
            }
        }
        if (!nette)
            break;
        if (passe != Passe::Bonus && k == 0 && T.NombreNotesFacultativesBonus > 0) {
            passe = Passe::Bonus;
            continue;
        }
        if (passe != Passe::Facultative && laissees) {
            // Judged against the quotient the average itself uses.
            reference = T.NombreNotesSurBaremeAutreQue20 > 0
                          ? TypeNote(DiviserSommes(MultiplierSomme(sn, s), sd))
                          : TypeNote(DiviserSommes(sn, sc));
            passe = Passe::Facultative;
            continue;
        }
        break;
    }
    X.ChaineNumerateur = n;
    TypeNote r;
    if (toutSurS) {
        if (nette) {
            X.ChaineDenominateur = dc;
            r = TypeNote(DiviserSommes(sn, sc));
        } else {
            X.ChaineDenominateur = QString::number(k);
            r = TypeNote(DiviserSommeParEntier(sn, uint16_t(k)));
        }
    } else {
        X.ChaineMultiplicateur = QStringLiteral("× ") + texteS;
        X.ChaineDenominateur = ds;
        r = TypeNote(DiviserSommes(MultiplierSomme(sn, s), sd));
    }
    if ((r & 0xFF) >= 100 && EstNote(r))
        r = TypeNote(r + 156);
    X.ChaineResultat = TexteNote(r, false, false);
    if (!nette)
        return;
    const bool avecBonus = EstNote(ABonus) && NoteSansSigne(ABonus) != 0;
    if (avecBonus)
        X.ChaineBonus = (SigneNote(ABonus) < 0 ? QStringLiteral("- ") : QStringLiteral("+ "))
                      + TexteNote(NoteSansSigne(ABonus), false, false);
    TypeNote corrigee = calcul.AppliquerCorrection(r, ABonus);
    if (avecBonus)
        X.ChaineNotePonderee = TexteNote(corrigee, false, false);
    calcul.Arrondir(corrigee, AArrondi, true);
    const QString arrondie = TexteNote(corrigee, false, false);
    if (arrondie != (avecBonus ? X.ChaineNotePonderee : X.ChaineResultat))
        X.ChaineNoteArrondie = arrondie;
}

} // namespace zv
