#include "ui/controls/resultatmodal.h"

#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtCore/QVariant>
#include <QtWidgets/QDialog>
#include <QtWidgets/QWidget>

namespace zv {

namespace {

constexpr const char* ProprieteResultatModal = "ModalResult";

// Ends the loop once the window is hidden or closed.
class TFinModale : public QObject {
public:
    explicit TFinModale(QEventLoop& ABoucle) : FBoucle(ABoucle) {}

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override {
        if (AEvent->type() == QEvent::Hide || AEvent->type() == QEvent::Close)
            FBoucle.quit();
        return QObject::eventFilter(AObjet, AEvent);
    }

private:
    QEventLoop& FBoucle;
};

} // namespace

TModalResult GetModalResult(const QWidget* AControle) {
    return AControle ? AControle->window()->property(ProprieteResultatModal).toInt() : mrNone;
}

void SetModalResult(QWidget* AControle, TModalResult AResultat) {
    if (!AControle)
        return;
    QWidget* fenetre = AControle->window();
    fenetre->setProperty(ProprieteResultatModal, AResultat);
    if (AResultat == mrNone)
        return;
    if (auto* dialogue = qobject_cast<QDialog*>(fenetre))
        dialogue->done(AResultat);
    else
        fenetre->hide();
}

TModalResult ShowModal(QWidget* AFenetre) {
    if (!AFenetre)
        return mrCancel;
    QPointer<QWidget> fenetre(AFenetre);
    AFenetre->setProperty(ProprieteResultatModal, mrNone);
    AFenetre->setWindowModality(Qt::ApplicationModal);
    QEventLoop boucle;
    TFinModale fin(boucle);
    AFenetre->installEventFilter(&fin);
    AFenetre->show();
    AFenetre->activateWindow();
    if (AFenetre->isVisible())
        boucle.exec(QEventLoop::DialogExec);
    if (!fenetre)
        return mrCancel;
    fenetre->removeEventFilter(&fin);
    fenetre->hide();
    const TModalResult resultat = GetModalResult(fenetre);
    return resultat == mrNone ? mrCancel : resultat;
}

} // namespace zv
