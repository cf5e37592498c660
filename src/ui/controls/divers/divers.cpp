#include "ui/controls/divers/divers.h"

#include "ui/lists/qrxstringlist.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace zv {

const char* const RS_VerrMajActive = "La touche Verr. Maj. est active";

TEtatVerrMaj::TEtatVerrMaj() {
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

TEtatVerrMaj& TEtatVerrMaj::Instance() {
    static TEtatVerrMaj* etat = new TEtatVerrMaj();
    return *etat;
}

bool TEtatVerrMaj::eventFilter(QObject* AObjet, QEvent* AEvent) {
    if (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::KeyRelease) {
        auto* e = static_cast<QKeyEvent*>(AEvent);
        // A key event ignored by a widget goes on to its parents: only the first delivery counts.
        static const QEvent* dernier = nullptr;
        static quint64 instant = 0;
        static QEvent::Type genre = QEvent::None;
        const bool nouveau = e != dernier || e->timestamp() != instant || e->type() != genre;
        dernier = e;
        instant = e->timestamp();
        genre = e->type();
        if (e->key() == Qt::Key_CapsLock && !e->isAutoRepeat() && AObjet->isWidgetType() && nouveau) {
            if (AEvent->type() == QEvent::KeyPress) {
                if (!FEnfonce)
                    FBascule = !FBascule;
                FEnfonce = true;
            } else {
                FEnfonce = false;
            }
        }
    }
    return QObject::eventFilter(AObjet, AEvent);
}

TMVLabelVerrMaj::TMVLabelVerrMaj(QWidget* AParent) : QWidget(AParent) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
    FImage = QPixmap(QStringLiteral(":/zv/images/AttentionPetit.png"));
    if (FImage.isNull()) {
        // A small warning triangle when the picture is not among the resources.
        FImage = QPixmap(12, 12);
        FImage.fill(Qt::transparent);
        QPainter p(&FImage);
        p.setBrush(QColor(255, 200, 0));
        p.setPen(Qt::black);
        const QPoint t[3] = {QPoint(6, 0), QPoint(11, 11), QPoint(0, 11)};
        p.drawPolygon(t, 3);
    }
    TEtatVerrMaj::Instance();
    ActualiserVisibilite();
    FTimer = new QTimer(this);
    FTimer->setInterval(500);
    QObject::connect(FTimer, &QTimer::timeout, this, [this] { ActualiserVisibilite(); });
    FTimer->start();
}

TMVLabelVerrMaj::~TMVLabelVerrMaj() = default;

void TMVLabelVerrMaj::ActualiserVisibilite() { setVisible(TEtatVerrMaj::Instance().Actif()); }

void TMVLabelVerrMaj::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0)
        return;
    const QString texte = QString::fromUtf8(RS_VerrMajActive);
    const QFontMetrics fm(font());
    const int h = fm.height();
    const int tw = fm.horizontalAdvance(texte);
    const int ph = FImage.height();
    const int pw = FImage.width();
    const QSize taille(pw + tw + 2, std::max(h, ph));
    if (size() != taille)
        resize(taille);
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    const int c = height() - h / 2;
    const QRect image(0, c - ph / 2, pw + 2, ph);
    p.drawPixmap(image.topLeft(), FImage);
    p.setPen(QColor(Qt::red));
    p.drawText(QRect(image.right() + 1, height() - h, tw, h), Qt::AlignBottom | Qt::TextSingleLine, texte);
}

void TTableElargissementsColonnes::DefinirElargissement(const QString& ANomColonne, int ACoefficient, int AMaximum) {
    if (ACoefficient == 0)
        return;
    TypeElargissementColonne c{ANomColonne, ACoefficient, AMaximum,
                               AMaximum == 0 ? std::numeric_limits<double>::infinity()
                                             : double(AMaximum) / double(ACoefficient)};
    auto it = FColonnes.end();
    if (AMaximum != 0)
        it = std::find_if(FColonnes.begin(), FColonnes.end(),
                          [&](const TypeElargissementColonne& x) { return !(x.Priorite < c.Priorite); });
    FColonnes.insert(it, c);
}

int TTableElargissementsColonnes::Elargir(TQrXStringList* AListe, int AEspaceDisponible) const {
    if (FColonnes.empty())
        return 0;
    const auto visible = [AListe](const QString& ANom) {
        const int col = AListe->ColonneParNom(ANom);
        return col >= 0 && AListe->ColVisible(col);
    };
    int S = 0;
    for (const auto& c : FColonnes)
        if (visible(c.Nom))
            S += c.Coeff;
    if (S == 0)
        return 0;
    int R = AEspaceDisponible;
    for (const auto& c : FColonnes) {
        if (!visible(c.Nom))
            continue;
        int a = S != 0 ? int(int64_t(R) * c.Coeff / S) : 0;
        if (c.Maximum != 0 && a > c.Maximum)
            a = c.Maximum;
        const int col = AListe->ColonneParNom(c.Nom);
        AListe->SetColWidths(col, AListe->GetColWidths(col) + a);
        R -= a;
        S -= c.Coeff;
    }
    return AEspaceDisponible - R;
}

namespace {

// The relay: a child of its owner holding the procedure.
class TForwardNotifyEvent : public QObject {
public:
    TForwardNotifyEvent(QObject* AOwner, std::function<void(QObject*)> AProcedure)
        : QObject(AOwner), FProcedure(std::move(AProcedure)) {}
    void Relayer(QObject* ASender) { FProcedure(ASender); }

private:
    std::function<void(QObject*)> FProcedure;
};

} // namespace

TNotifyEvent CreerEvenementRelais(QObject* AOwner, std::function<void(QObject*)> AProcedure) {
    auto* relais = new TForwardNotifyEvent(AOwner, std::move(AProcedure));
    return Lier<&TForwardNotifyEvent::Relayer>(relais);
}

QString CheminApplication() {
    static const QString chemin = [] {
        QString d = QCoreApplication::applicationDirPath();
        return d.endsWith(QLatin1Char('/')) ? d : d + QLatin1Char('/');
    }();
    return chemin;
}

} // namespace zv
