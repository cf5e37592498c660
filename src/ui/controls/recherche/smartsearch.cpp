#include "ui/controls/recherche/smartsearch.h"

#include "ui/controls/formarrondie.h"
#include "ui/controls/resultatmodal.h"
#include "ui/controls/skinbouton.h"
#include "ui/skins/gestionskin.h"

#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QListView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace zv {

const char* const RS_SmartSearch_AucunResultat = "Aucun résultat";
const char* const RS_SmartSearch_UnResultat = "1 résultat";
const char* const RS_SmartSearch_NbResultats = "%d résultats";

namespace {

const char* const RS_DefaultCaption = "Outil de recherche";
const char* const RS_DefaultTextInit = "<Taper ici les mots de votre recherche >";

bool Separateur(QChar c) { return c.unicode() <= 32; }

} // namespace

QString MajusculesAscii(const QString& ATexte) {
    QString r = ATexte;
    QChar* d = r.data();
    for (qsizetype i = 0, n = r.size(); i < n; ++i) {
        const char16_t c = d[i].unicode();
        if (c >= u'a' && c <= u'z')
            d[i] = QChar(char16_t(c - 32));
    }
    return r;
}

QStringList MotsRecherche(const QString& ATexte) {
    QStringList mots;
    const qsizetype n = ATexte.size();
    qsizetype i = 0;
    for (;;) {
        while (i < n && Separateur(ATexte[i]))
            ++i;
        if (i >= n)
            break;
        QString mot;
        if (ATexte[i] == QLatin1Char('"')) {
            ++i;
            while (i < n) {
                if (ATexte[i] == QLatin1Char('"')) {
                    if (i + 1 < n && ATexte[i + 1] == QLatin1Char('"')) {
                        mot += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                mot += ATexte[i++];
            }
            // What follows the closing quote up to the next separator belongs to no word.
            while (i < n && !Separateur(ATexte[i]))
                ++i;
        } else {
            const qsizetype debut = i;
            while (i < n && !Separateur(ATexte[i]))
                ++i;
            mot = ATexte.mid(debut, i - debut);
        }
        mots << mot;
    }
    return mots;
}

QString TexteBarreEtat(int ANombre) {
    if (ANombre == 0)
        return QString::fromUtf8(RS_SmartSearch_AucunResultat) + QLatin1Char(' ');
    if (ANombre == 1)
        return QString::fromUtf8(RS_SmartSearch_UnResultat) + QLatin1Char(' ');
    return QString::fromUtf8(RS_SmartSearch_NbResultats).replace(QStringLiteral("%d"), QString::number(ANombre)) +
           QLatin1Char(' ');
}

// ---------------------------------------------------------------------------------------------

void TIndexRecherche::Affecter(const TListeElements& AElements) {
    FElements = AElements;
    FMajuscules.clear();
    FMajuscules.reserve(AElements.size());
    for (const TStringItem& e : AElements)
        FMajuscules << MajusculesAscii(e.FString);
}

void TIndexRecherche::Filtrer(const QStringList& AMots, std::vector<int>& AResultat) const {
    AResultat.clear();
    const qsizetype n = FMajuscules.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QString& texte = FMajuscules[i];
        bool tous = true;
        for (const QString& mot : AMots) {
            if (!texte.contains(mot, Qt::CaseSensitive)) {
                tous = false;
                break;
            }
        }
        if (tous)
            AResultat.push_back(int(i));
    }
}

// ---------------------------------------------------------------------------------------------

int TModeleResultats::rowCount(const QModelIndex& AParent) const {
    return AParent.isValid() ? 0 : int(FPositions.size());
}

QVariant TModeleResultats::data(const QModelIndex& AIndex, int ARole) const {
    if (!AIndex.isValid() || AIndex.row() >= int(FPositions.size()))
        return {};
    if (ARole == Qt::DisplayRole || ARole == Qt::ToolTipRole)
        return Element(AIndex.row()).FString;
    return {};
}

void TModeleResultats::Remplacer(const TIndexRecherche* AIndex, std::vector<int>&& APositions) {
    beginResetModel();
    FIndex = AIndex;
    FPositions = std::move(APositions);
    endResetModel();
}

const TStringItem& TModeleResultats::Element(int ARang) const {
    return FIndex->Elements()[FPositions[size_t(ARang)]];
}

int TModeleResultats::PositionTexte(const QString& ATexte) const {
    for (size_t i = 0; i < FPositions.size(); ++i)
        if (Element(int(i)).FString == ATexte)
            return int(i);
    return -1;
}

QRect PositionListeDeroulante(const QPoint& AOrigine, const QSize& ATailleChamp, const QRect& AMoniteur,
                              int AHauteurElement, int ANombreElements, int AHauteurBarreEtat) {
    int y = AOrigine.y() + ATailleChamp.height() - 1;
    int x = AOrigine.x() - 1;
    const int largeur = ATailleChamp.width();
    const int dessus = AOrigine.y() - AMoniteur.top();
    const int dessous = AMoniteur.bottom() + 1 - y;
    const int hauteur = std::min(AHauteurElement * ANombreElements + AHauteurBarreEtat + 4, std::max(dessus, dessous));
    if (y + hauteur > AMoniteur.bottom() + 1)
        y = AOrigine.y() - hauteur;
    if (x + largeur > AMoniteur.right() + 1)
        x = AMoniteur.right() + 1 - largeur;
    return QRect(x, y, largeur, hauteur);
}

// ---------------------------------------------------------------------------------------------

namespace {

class TDelegueRecherche : public QStyledItemDelegate {
public:
    TDelegueRecherche(TMVSkinListBoxForm* AFenetre) : QStyledItemDelegate(AFenetre), FFenetre(AFenetre) {}
    void paint(QPainter* APainter, const QStyleOptionViewItem& AOption, const QModelIndex& AIndex) const override {
        FFenetre->DessinerElement(APainter, AOption, AIndex.row());
    }

private:
    TMVSkinListBoxForm* FFenetre;
};

} // namespace

TMVSkinListBoxForm::TMVSkinListBoxForm(TMVbsSkinSmartSearch* ARecherche)
    : QWidget(ARecherche, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FRecherche(ARecherche) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    // Only the children are seen.
    setAttribute(Qt::WA_TranslucentBackground);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    FPanneauListe = new QWidget(this);
    disposition->addWidget(FPanneauListe);
    auto* dispositionListe = new QVBoxLayout(FPanneauListe);
    dispositionListe->setContentsMargins(0, 0, 0, 0);
    dispositionListe->setSpacing(0);
    FListe = new QListView(FPanneauListe);
    FModele = new TModeleResultats(this);
    FListe->setModel(FModele);
    FListe->setSelectionMode(QAbstractItemView::SingleSelection);
    FListe->setItemDelegate(new TDelegueRecherche(this));
    FListe->setUniformItemSizes(true);
    FListe->installEventFilter(this);
    FListe->viewport()->installEventFilter(this);
    dispositionListe->addWidget(FListe);
    FBarreEtat = new TMVbsSkinEdit(FPanneauListe);
    QFont f = FRecherche->font();
    f.setBold(true);
    f.setItalic(true);
    FBarreEtat->setFont(f);
    FBarreEtat->setAlignment(Qt::AlignRight);
    FBarreEtat->setEnabled(false);
    dispositionListe->addWidget(FBarreEtat);
    FBoutonOK = new TMVbsSkinButton(this, QStringLiteral("OK"));
    FBoutonOK->hide();
    FBoutonOK->OnClick = TNotifyEvent{this, [](void* o, QObject*) { static_cast<TMVSkinListBoxForm*>(o)->Valider(); }};
    FSecondPanneau = new QWidget(this);
    FSecondPanneau->hide();
    FTimer = new QTimer(this);
    FTimer->setInterval(50);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { Tic(); });
}

TMVSkinListBoxForm::~TMVSkinListBoxForm() { FTimer->stop(); }

void TMVSkinListBoxForm::Filtrer(const QString& S) {
    FBoutonOK->hide();
    if (FRecherche->ResolvePosition()) {
        if (S.trimmed().size() < 2) {
            FTexteRecherchePrecedent.clear();
            hide();
        } else {
            FTexteRecherche = S;
            std::vector<int> positions;
            FIndex.Filtrer(MotsRecherche(S), positions);
            FModele->Remplacer(&FIndex, std::move(positions));
            MontrerSiResultats();
            FTexteRecherchePrecedent = FTexteRecherche;
        }
    } else {
        std::vector<int> positions(size_t(FIndex.Elements().size()));
        for (size_t i = 0; i < positions.size(); ++i)
            positions[i] = int(i);
        FModele->Remplacer(&FIndex, std::move(positions));
        MontrerSiResultats();
    }
    const int n = FModele->rowCount();
    QString texte = TexteBarreEtat(n);
    if (FRecherche->OnStatusBarInfo)
        FRecherche->OnStatusBarInfo(FRecherche, n, texte);
    FBarreEtat->setText(texte);
}

void TMVSkinListBoxForm::MontrerSiResultats() {
    if (FModele->rowCount() == 0) {
        hide();
        return;
    }
    Positionner();
    show();
}

void TMVSkinListBoxForm::Positionner() {
    QScreen* ecran = FRecherche->screen();
    const QRect moniteur = ecran ? ecran->geometry() : QRect(0, 0, 1280, 1024);
    const QRect r = PositionListeDeroulante(FRecherche->mapToGlobal(QPoint(0, 0)), FRecherche->size(), moniteur,
                                            FRecherche->DropDownItemHeight(), FRecherche->DropDownCount(),
                                            FBarreEtat->sizeHint().height());
    if (r != geometry())
        setGeometry(r);
}

void TMVSkinListBoxForm::showEvent(QShowEvent* AEvent) {
    QWidget::showEvent(AEvent);
    FTimer->start();
    FSecondPanneau->hide();
    FBoutonOK->hide();
    FBoutonOK->SetCaption(QStringLiteral("OK"));
}

void TMVSkinListBoxForm::hideEvent(QHideEvent* AEvent) {
    FTimer->stop();
    QWidget::hideEvent(AEvent);
}

void TMVSkinListBoxForm::Tic() {
    if (!isActiveWindow() && !FRecherche->hasFocus() && !FListe->hasFocus()) {
        hide();
        return;
    }
    Positionner();
}

int TMVSkinListBoxForm::Selection() const {
    const QModelIndex i = FListe->currentIndex();
    return i.isValid() && FListe->selectionModel()->isSelected(i) ? i.row() : -1;
}

void TMVSkinListBoxForm::SelectionnerElement(int APosition) {
    if (APosition < 0 || APosition >= FModele->rowCount()) {
        FListe->clearSelection();
        FListe->setCurrentIndex(QModelIndex());
    } else {
        FListe->setCurrentIndex(FModele->index(APosition));
    }
    FBoutonOK->hide();
    const int s = Selection();
    if (s >= 0 && FRecherche->OnDropDownChange) {
        Positionner();
        const TStringItem& e = FModele->Element(s);
        FRecherche->OnDropDownChange(FRecherche, e.FString, e.FObject, nullptr);
    }
}

bool TMVSkinListBoxForm::RedonnerFocus() {
    if (!parentWidget())
        return true;
    FRecherche->setFocus();
    return true;
}

void TMVSkinListBoxForm::Valider() {
    if (!RedonnerFocus())
        return;
    const int s = Selection();
    if (s >= 0)
        FRecherche->SetTexteSansRecherche(FModele->Element(s).FString);
    FRecherche->setCursorPosition(int(FRecherche->text().size()));
    FRecherche->ValiderSelection();
    hide();
}

bool TMVSkinListBoxForm::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AObjet == FListe && AEvent->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent*>(AEvent)->key();
        const int s = Selection();
        switch (touche) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Valider();
            return true;
        case Qt::Key_Escape:
            if (RedonnerFocus()) {
                FRecherche->setCursorPosition(int(FRecherche->text().size()));
                hide();
            }
            return true;
        case Qt::Key_Up:
            if (s <= 0) {
                RedonnerFocus();
                hide();
            } else {
                SelectionnerElement(s - 1);
            }
            return true;
        case Qt::Key_Down:
            if (s < FModele->rowCount() - 1)
                SelectionnerElement(s + 1);
            return true;
        default:
            break;
        }
    }
    if (AObjet == FListe->viewport() && AEvent->type() == QEvent::MouseButtonPress) {
        const QModelIndex i = FListe->indexAt(static_cast<QMouseEvent*>(AEvent)->position().toPoint());
        if (i.isValid())
            FListe->setCurrentIndex(i);
        Valider();
        return true;
    }
    return QWidget::eventFilter(AObjet, AEvent);
}

void TMVSkinListBoxForm::DessinerElement(QPainter* p, const QStyleOptionViewItem& AOption, int ARang) {
    QRect R = AOption.rect;
    const bool selectionne = AOption.state & QStyle::State_Selected;
    const TStringItem& e = FModele->Element(ARang);
    const QPalette& pal = FListe->palette();
    p->save();
    p->setFont(FRecherche->font());
    const QFontMetrics fm = p->fontMetrics();
    int x = R.left() + 2;
    const int y = R.top() + (R.height() - fm.height()) / 2;
    p->fillRect(R, selectionne ? pal.color(QPalette::Highlight) : QColor(Qt::white));
    QPixmap graphique;
    bool parDefaut = true;
    if (FRecherche->OnDropDownDrawItem)
        FRecherche->OnDropDownDrawItem(FRecherche, p, ARang, e.FString, e.FObject, R, selectionne, graphique, parDefaut);
    if (!parDefaut) {
        p->restore();
        return;
    }
    if (!graphique.isNull()) {
        const QRect carre(x, R.top(), R.height(), R.height());
        QSize t = graphique.size();
        if (t.width() > carre.width() || t.height() > carre.height())
            t.scale(carre.size(), Qt::KeepAspectRatio);
        p->drawPixmap(QRect(carre.left() + (carre.width() - t.width()) / 2, carre.top() + (carre.height() - t.height()) / 2,
                            t.width(), t.height()),
                      graphique);
        x += R.height() + 2;
    }
    // The matched ranges (not for the selected item).
    std::vector<bool> trouve(size_t(e.FString.size()), false);
    if (!selectionne) {
        const QString majuscules = MajusculesAscii(e.FString);
        for (const QString& mot : MotsRecherche(FTexteRecherche)) {
            if (mot.isEmpty())
                continue;
            for (qsizetype i = majuscules.indexOf(mot); i >= 0; i = majuscules.indexOf(mot, i + 1))
                for (qsizetype j = i; j < i + mot.size() && j < qsizetype(trouve.size()); ++j)
                    trouve[size_t(j)] = true;
        }
    }
    const QColor surligne = pal.color(QPalette::Highlight);
    int cx = x;
    for (qsizetype i = 0; i < e.FString.size(); ++i) {
        const int l = fm.horizontalAdvance(e.FString[i]);
        if (trouve[size_t(i)])
            p->fillRect(QRect(cx, y, l, fm.height()), surligne);
        cx += l;
    }
    p->setPen(selectionne ? pal.color(QPalette::HighlightedText) : QColor(Qt::black));
    cx = x;
    for (qsizetype i = 0; i < e.FString.size(); ++i) {
        p->drawText(QPoint(cx, y + fm.ascent()), QString(e.FString[i]));
        cx += fm.horizontalAdvance(e.FString[i]);
    }
    p->restore();
}

// ---------------------------------------------------------------------------------------------

TMVbsSkinSmartSearch::TMVbsSkinSmartSearch(QWidget* AParent) : TMVbsSkinEdit(AParent) {
    FFenetre = new TMVSkinListBoxForm(this);
    QObject::connect(this, &QLineEdit::textChanged, this, [this] { TexteModifie(); });
}

TMVbsSkinSmartSearch::~TMVbsSkinSmartSearch() = default;

void TMVbsSkinSmartSearch::SetDropDownItemHeight(int AValeur) {
    FDropDownItemHeight = std::max(16, AValeur);
    FFenetre->Liste()->setStyleSheet(QStringLiteral("QListView::item { height: %1px; }").arg(FDropDownItemHeight));
}

void TMVbsSkinSmartSearch::SetDropDownCount(int AValeur) { FDropDownCount = std::max(4, AValeur); }

void TMVbsSkinSmartSearch::SetTexteSansRecherche(const QString& ATexte) {
    struct TGarde {
        bool& F;
        ~TGarde() { F = false; }
    } garde{FEnAffectation};
    FEnAffectation = true;
    setText(ATexte);
}

void TMVbsSkinSmartSearch::ValiderSelection() {
    const int s = FFenetre->Selection();
    if (s < 0) {
        FSelection = TStringItem{};
    } else {
        const TStringItem e = FFenetre->Modele()->Element(s);
        SetTexteSansRecherche(e.FString);
        FSelection = TStringItem{text(), e.FObject};
    }
    Notifier(OnItemSelected, this);
}

void TMVbsSkinSmartSearch::TexteModifie() {
    if (FEnAffectation)
        return;
    QMetaObject::invokeMethod(this, [this] { LancerRecherche(); }, Qt::QueuedConnection);
    Notifier(OnChange, this);
}

void TMVbsSkinSmartSearch::LancerRecherche() {
    const int curseur = cursorPosition();
    if (OnUpdateValueNeeded)
        OnUpdateValueNeeded(this, text());
    FFenetre->Filtrer(MajusculesAscii(text()));
    if (focusPolicy() != Qt::NoFocus && isEnabled())
        setFocus();
    setCursorPosition(curseur);
}

void TMVbsSkinSmartSearch::keyPressEvent(QKeyEvent* AEvent) {
    switch (AEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FFenetre->hide();
        FFenetre->Liste()->setCurrentIndex(FFenetre->Modele()->index(FFenetre->Modele()->PositionTexte(text())));
        // Left to the window (a dialog's default button, the search window's key preview).
        AEvent->ignore();
        return;
    case Qt::Key_Escape:
        FFenetre->hide();
        AEvent->ignore();
        return;
    case Qt::Key_Down:
        if (FFenetre->Modele()->rowCount() > 0) {
            if (FFenetre->isHidden() || FFenetre->Liste()->isHidden()) {
                FFenetre->Positionner();
                FFenetre->show();
            }
            const int p = std::max(0, FFenetre->Modele()->PositionTexte(text()));
            QMetaObject::invokeMethod(
                FFenetre,
                [f = QPointer<TMVSkinListBoxForm>(FFenetre), p] {
                    if (!f)
                        return;
                    f->SelectionnerElement(p);
                    f->activateWindow();
                    f->Liste()->setFocus();
                },
                Qt::QueuedConnection);
            return;
        }
        break;
    default:
        break;
    }
    TMVbsSkinEdit::keyPressEvent(AEvent);
}

void TMVbsSkinSmartSearch::mousePressEvent(QMouseEvent* AEvent) {
    Notifier(OnMouseDown, this);
    TMVbsSkinEdit::mousePressEvent(AEvent);
}

// ---------------------------------------------------------------------------------------------

void TSmartSearchSettings::SetDefault() {
    *this = TSmartSearchSettings{};
    FCaption = QString::fromUtf8(RS_DefaultCaption);
    FInitText = QString::fromUtf8(RS_DefaultTextInit);
}

namespace {

// The modal search window.
class TFicheSmartSearch : public TMVSkinFormArrondie {
public:
    explicit TFicheSmartSearch(QWidget* AParent = nullptr)
        : TMVSkinFormArrondie(AParent, QString::fromUtf8(RS_DefaultCaption)) {
        SetAide(false);
        SetConfiguration(false);
        SetFermer(true);
        setMinimumSize(100, 60);
        SmartSearch = new TMVbsSkinSmartSearch(this);
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(14);
        SmartSearch->setFont(f);
        SmartSearch->SetDropDownItemHeight(20);
        SmartSearch->SetDropDownCount(4);
        SmartSearch->setText(QStringLiteral("SmartSearch"));
        SmartSearch->OnMouseDown = TNotifyEvent{this, [](void* o, QObject*) {
                                                    auto* fiche = static_cast<TFicheSmartSearch*>(o);
                                                    if (!fiche->PremierClic)
                                                        return;
                                                    fiche->PremierClic = false;
                                                    fiche->SmartSearch->SetTexteSansRecherche(QString());
                                                }};
        resize(533 + 2 * GetBorderWidth(), 26 + height() - ClientHeight());
    }
    TMVbsSkinSmartSearch* SmartSearch;
    bool PremierClic = true;

protected:
    void resizeEvent(QResizeEvent* AEvent) override {
        TMVSkinFormArrondie::resizeEvent(AEvent);
        SmartSearch->setGeometry(RectangleClient().adjusted(3, 3, -3, -3));
    }
    void keyPressEvent(QKeyEvent* AEvent) override {
        if (AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter)
            SetModalResult(this, mrOk);
        else if (AEvent->key() == Qt::Key_Escape)
            SetModalResult(this, mrCancel);
        else
            TMVSkinFormArrondie::keyPressEvent(AEvent);
    }
};

} // namespace

int LancerRechercheIntelligente(TStringItem& ASelection, const TListeElements& AListe, const QRect& ARect,
                                const TSmartSearchSettings& ASettings) {
    Ref<IGestionSkin> gestion;
    std::unique_ptr<QWidget> fenetre;
    if (TryGetGestionSkin(gestion))
        fenetre.reset(gestion->CreerFiche(&CreerWidget<TFicheSmartSearch>, nullptr, 1));
    else
        fenetre = std::make_unique<TFicheSmartSearch>();
    auto* fiche = static_cast<TFicheSmartSearch*>(fenetre.get());
    fiche->SmartSearch->SetTexteSansRecherche(ASettings.FInitText);
    fiche->SetResizeable(true);
    fiche->SetCaption(ASettings.FCaption);
    fiche->SmartSearch->OnItemSelected = ASettings.FOnItemSelected;
    fiche->SmartSearch->OnDropDownDrawItem = ASettings.FOnDropDownDrawItem;
    fiche->SmartSearch->SetDropDownItemHeight(ASettings.FDropDownItemHeight);
    fiche->SmartSearch->SetDropDownCount(ASettings.FDropDownCount);
    fiche->SmartSearch->SetElements(AListe);
    fiche->setGeometry(ARect);
    const TModalResult resultat = ShowModal(fiche);
    ASelection = resultat == mrOk ? fiche->SmartSearch->Selection() : TStringItem{};
    return int(resultat);
}

} // namespace zv
