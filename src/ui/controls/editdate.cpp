#include "ui/controls/editdate.h"

#include "foundation/text/formatsettings.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

#include <array>
#include <cmath>

namespace zv {

namespace {

enum class TRolePartie : uint8_t { Jour, Mois, Annee, MoisTexte };

// The order and width of the parts of a date in the locale's short format, from the date
// 31/12/9999 written in it.
struct TFormeDate {
    std::array<TRolePartie, 3> Roles{TRolePartie::Jour, TRolePartie::Mois, TRolePartie::Annee};
    std::array<int32_t, 3> Largeurs{2, 2, 4};
    QChar Separateur = u'/';
};

TFormeDate FormeDate() {
    const TFormatSettings& f = FormatSettings();
    TFormeDate forme;
    forme.Separateur = f.DateSeparator.isNull() ? QChar(u'/') : f.DateSeparator;
    const QStringList parties =
        FormatDateTime(f.ShortDateFormat, EncodeDate(9999, 12, 31), f).split(forme.Separateur);
    if (parties.size() != 3)
        return forme;
    for (int i = 0; i < 3; ++i) {
        const QString& p = parties[i];
        bool chiffres = !p.isEmpty();
        for (const QChar c : p)
            chiffres = chiffres && c.isDigit();
        if (!chiffres)
            forme.Roles[size_t(i)] = TRolePartie::MoisTexte;
        else if (p == QStringLiteral("12"))
            forme.Roles[size_t(i)] = TRolePartie::Mois;
        else if (p == QStringLiteral("31"))
            forme.Roles[size_t(i)] = TRolePartie::Jour;
        else
            forme.Roles[size_t(i)] = TRolePartie::Annee;
        forme.Largeurs[size_t(i)] = forme.Roles[size_t(i)] == TRolePartie::Annee ? 4 : 2;
    }
    return forme;
}

bool QueDesChiffres(const QString& ATexte) {
    for (const QChar c : ATexte)
        if (!c.isDigit())
            return false;
    return true;
}

QString SansBlancs(QString ATexte) {
    ATexte.remove(u' ');
    return ATexte;
}

int32_t NombreJoursMois(int32_t AAnnee, int32_t AMois) {
    TDateTime d;
    for (int32_t j = 31; j >= 28; --j)
        if (TryEncodeDate(AAnnee, AMois, j, d))
            return j;
    return 0;
}

} // namespace

TMVbsSkinDateEdit::TMVbsSkinDateEdit(QWidget* AParent) : TMVbsSkinStock(AParent) {
    const TFormeDate forme = FormeDate();
    QString masque;
    for (size_t i = 0; i < 3; ++i) {
        if (i > 0) {
            if (QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\;").contains(forme.Separateur))
                masque += u'\\';
            masque += forme.Separateur;
        }
        masque += QString(forme.Largeurs[i], u'9');
    }
    setInputMask(masque + QStringLiteral("; "));
    const QString texte = text();
    setText(QString());
    FTexteVide = displayText();
    setText(texte);

    FCalendrier = new TMVbsSkinPopupMonthCalendar(this);
    FCalendrier->hide();
    FCalendrier->SetDate(TDateTime());
    FCalendrier->OnNumberClick = Lier<&TMVbsSkinDateEdit::SurJourChoisi>(this);

    FBouton = new QToolButton(this);
    FBouton->setArrowType(Qt::DownArrow);
    FBouton->setFocusPolicy(Qt::NoFocus);
    FBouton->setCursor(Qt::ArrowCursor);
    QObject::connect(FBouton, &QToolButton::clicked, this, [this] { DeroulerCalendrier(); });
    setTextMargins(0, 0, 16, 0);
    resize(width(), 17);
    QObject::connect(this, &QLineEdit::textEdited, this, [this] { NotifierSiChange(); });
}

TMVbsSkinDateEdit::~TMVbsSkinDateEdit() {
    FCalendrier->OnNumberClick = {};
}

HRESULT TMVbsSkinDateEdit::QueryInterface(const TGUID& AIID, void** AObjet) {
    if (AIID == IGestionCalendrier::IID) {
        *AObjet = static_cast<IGestionCalendrier*>(this);
        return S_OK;
    }
    return TMVbsSkinStock::QueryInterface(AIID, AObjet);
}

TDateTime TMVbsSkinDateEdit::GetDate() const {
    const TFormeDate forme = FormeDate();
    const QString t = displayText();
    if (t.contains(u' '))
        return TDateTime();
    const QStringList parties = t.split(forme.Separateur);
    if (parties.size() != 3)
        return TDateTime();
    int32_t jour = 0, mois = 0, annee = 0;
    for (size_t i = 0; i < 3; ++i) {
        const int32_t v = parties[qsizetype(i)].toInt();
        switch (forme.Roles[i]) {
        case TRolePartie::Jour: jour = v; break;
        case TRolePartie::Mois: mois = v; break;
        case TRolePartie::Annee: annee = v; break;
        case TRolePartie::MoisTexte: break;
        }
    }
    TDateTime d;
    return TryEncodeDate(annee, mois, jour, d) ? d : TDateTime();
}

void TMVbsSkinDateEdit::SetDate(TDateTime ADate) {
    if (ADate.Valeur == 0) {
        setText(QString());
    } else {
        const TFormeDate forme = FormeDate();
        uint16_t a = 0, m = 0, j = 0;
        DecodeDate(ADate, a, m, j);
        QStringList parties;
        for (size_t i = 0; i < 3; ++i) {
            const int32_t v = forme.Roles[i] == TRolePartie::Jour ? j : forme.Roles[i] == TRolePartie::Annee ? a : m;
            parties << QStringLiteral("%1").arg(v, forme.Largeurs[i], 10, QChar(u'0'));
        }
        setText(parties.join(forme.Separateur));
    }
    NotifierSiChange();
}

void TMVbsSkinDateEdit::SetDateSansEvenement(TDateTime ADate) {
    struct TRattacher {
        TMVbsSkinDateEdit* FEdit;
        TNotifyEvent FEvenement;
        ~TRattacher() { FEdit->OnDateChange = FEvenement; }
    } rattacher{this, std::exchange(OnDateChange, TNotifyEvent())};
    SetDate(ADate);
}

void TMVbsSkinDateEdit::NotifierSiChange() {
    const TDateTime d = GetDate();
    if (d == FDerniereDate)
        return;
    FDerniereDate = d;
    Notifier(OnDateChange, this);
}

bool TMVbsSkinDateEdit::EstVide() const {
    return displayText() == FTexteVide;
}

void TMVbsSkinDateEdit::SetMinDate(TDateTime AValeur) {
    FMinDate = AValeur;
    FCalendrier->SetDateMin(AValeur);
}

void TMVbsSkinDateEdit::SetMaxDate(TDateTime AValeur) {
    FMaxDate = AValeur;
    FCalendrier->SetDateMax(AValeur);
}

void TMVbsSkinDateEdit::SetJoursInterdits(TbsDaysOfWeeks AValeur) {
    FJoursInterdits = AValeur;
    FCalendrier->SetJoursInterdits(AValeur);
}

void TMVbsSkinDateEdit::SetModeAffichageMois(TypeModeAffichageMois AValeur) {
    FCalendrier->SetModeAffichageMois(AValeur);
}

void TMVbsSkinDateEdit::AjouterJourInterdit(uint8_t AJour) {
    if (AJour > 6)
        return;
    FJoursInterdits |= static_cast<TbsDaysOfWeeks>(1u << AJour);
    FCalendrier->AjouterJourInterdit(AJour);
}

bool TMVbsSkinDateEdit::EstDateInterdite(TDateTime ADate) const {
    return (FMinDate.Valeur != 0 && ADate < FMinDate) || (FMaxDate.Valeur != 0 && ADate > FMaxDate) ||
           (FJoursInterdits & Jour(JourDeLaSemaine(ADate))) != 0 ||
           (FCalendrier && FCalendrier->DatesInterdites().Contains(TDateTime(std::trunc(ADate.Valeur))));
}

bool TMVbsSkinDateEdit::EstTexteValide(const QString& S) const {
    const TFormeDate forme = FormeDate();
    for (const QChar c : SansBlancs(S))
        if (!c.isDigit() && c != forme.Separateur)
            return false;
    const QStringList brutes = S.split(forme.Separateur);
    if (brutes.size() != 3)
        return false;
    QString annee, mois, jour;
    QString brutAnnee, brutMois, brutJour;
    bool moisTexte = false;
    for (size_t i = 0; i < 3; ++i) {
        const QString& brut = brutes[qsizetype(i)];
        switch (forme.Roles[i]) {
        case TRolePartie::Jour: brutJour = brut; jour = SansBlancs(brut); break;
        case TRolePartie::Mois: brutMois = brut; mois = SansBlancs(brut); break;
        case TRolePartie::Annee: brutAnnee = brut; annee = SansBlancs(brut); break;
        case TRolePartie::MoisTexte: moisTexte = true; break;
        }
    }
    const bool anneeCorrecte = !annee.isEmpty() && QueDesChiffres(annee) && annee.toInt() >= 1 && annee.toInt() <= 9999;
    auto partieCorrecte = [](const QString& P, QChar AMaxPremier, int32_t AMax) {
        if (P.length() == 1)
            return P.at(0).isDigit() && P.at(0) < AMaxPremier;
        return P.length() >= 2 && QueDesChiffres(P) && P.toInt() >= 1 && P.toInt() <= AMax;
    };
    const bool moisCorrect = moisTexte || partieCorrecte(mois, u'2', 12);
    const bool jourCorrect = partieCorrecte(jour, u'4', 31);
    if (!S.contains(u' ')) {
        // A month written as text is not tested.
        if (moisTexte)
            return anneeCorrecte && jourCorrect;
        if (!anneeCorrecte || !moisCorrect || !jourCorrect)
            return false;
        const int32_t a = annee.toInt(), m = mois.toInt(), j = jour.toInt();
        if (j > NombreJoursMois(a, m))
            return false;
        return !EstDateInterdite(EncodeDate(a, m, j));
    }
    return (anneeCorrecte || brutAnnee.contains(u' ')) && (moisCorrect || moisTexte || brutMois.contains(u' ')) &&
           (jourCorrect || brutJour.contains(u' '));
}

void TMVbsSkinDateEdit::keyPressEvent(QKeyEvent* AEvent) {
    const QString t = AEvent->text();
    if (t.length() != 1 || !t.at(0).isPrint() || (AEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        TMVbsSkinStock::keyPressEvent(AEvent);
        NotifierSiChange();
        return;
    }
    const QChar c = t.at(0);
    const QChar separateur = FormeDate().Separateur;
    AEvent->accept();
    if (!c.isDigit())
        return;
    // The text the keystroke would give: the selection blanked, the character after the caret
    // replaced.
    QString candidat = displayText();
    qsizetype position = cursorPosition();
    if (hasSelectedText()) {
        position = selectionStart();
        for (qsizetype i = position; i < position + selectedText().length() && i < candidat.length(); ++i)
            if (candidat[i] != separateur)
                candidat[i] = u' ';
    }
    while (position < candidat.length() && candidat[position] == separateur)
        ++position;
    if (position >= candidat.length())
        return;
    candidat[position] = c;
    if (!EstTexteValide(candidat)) {
        QApplication::beep();
        return;
    }
    TMVbsSkinStock::keyPressEvent(AEvent);
    NotifierSiChange();
}

void TMVbsSkinDateEdit::resizeEvent(QResizeEvent* AEvent) {
    TMVbsSkinStock::resizeEvent(AEvent);
    FBouton->setGeometry(width() - 16, 0, 16, height());
}

void TMVbsSkinDateEdit::SetButtonMode(bool AValeur) {
    FButtonMode = AValeur;
    FBouton->setVisible(AValeur);
    setTextMargins(0, 0, AValeur ? 16 : 0, 0);
}

bool TMVbsSkinDateEdit::CalendrierAffiche() const {
    return FCalendrier->isVisible();
}

void TMVbsSkinDateEdit::DeroulerCalendrier() {
    const TDateTime d = GetDate();
    FCalendrier->SetDate(d.Valeur != 0 ? d : Now());
    FCalendrier->move(mapToGlobal(QPoint(0, height())));
    FCalendrier->show();
}

void TMVbsSkinDateEdit::SurJourChoisi(QObject*) {
    FCalendrier->hide();
    SetDate(TDateTime(std::trunc(FCalendrier->GetDate().Valeur)));
    Notifier(OnCloseUp, this);
}

} // namespace zv
