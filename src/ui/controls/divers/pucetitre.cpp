#include "ui/controls/divers/pucetitre.h"

#include "ui/skins/jeuxcouleurs.h"
#include "ui/skins/skindata.h"
#include "ui/skins/styleskin.h"

#include <QtGui/QPainter>

namespace zv {

TMVCustomPuceTitre::TMVCustomPuceTitre(QWidget* AParent)
    : QWidget(AParent), FCouleurTrait(JeuCouleursParDefaut().CouleurMoyen1) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(8);
    setFont(f);
}

void TMVCustomPuceTitre::SetCaption(const QString& A) {
    FCaption = A;
    update();
}
void TMVCustomPuceTitre::SetVertAutoSize(bool A) {
    FVertAutoSize = A;
    update();
}
void TMVCustomPuceTitre::SetCouleurTrait(TColor A) {
    FCouleurTrait = A;
    update();
}
void TMVCustomPuceTitre::SetLargeurTrait(int A) {
    FLargeurTrait = A;
    update();
}
void TMVCustomPuceTitre::SetPicture(const QPixmap& A) {
    FPicture = A;
    update();
}

void TMVCustomPuceTitre::paintEvent(QPaintEvent*) {
    if (width() <= 0 || height() <= 0)
        return;
    const QFontMetrics fm(font());
    const int h = fm.height();
    const int tw = fm.horizontalAdvance(FCaption);
    if (FVertAutoSize) {
        const int hauteur = std::max(h, HauteurPuce()) + 3;
        if (hauteur != height()) {
            resize(width(), hauteur);
            return;
        }
    }
    const int H = height();
    const int m = H - h / 2;
    const bool droiteAGauche = layoutDirection() == Qt::RightToLeft;
    QRect puce, texte;
    if (!droiteAGauche) {
        puce = QRect(QPoint(0, m - HauteurPuce() / 2), QPoint(LargeurPuce() + 6 - 1, m + HauteurPuce() / 2 - 1));
        texte = QRect(puce.right() + 1, H - h, tw, h);
        FTrait = QRect(QPoint(texte.right() + 1 + 2, H - FLargeurTrait - 3), QPoint(width() - 1, H - 3 - 1));
    } else {
        puce = QRect(QPoint(width() - LargeurPuce() - 6, m - HauteurPuce() / 2), QPoint(width() - 2, m + HauteurPuce() / 2 - 1));
        texte = QRect(std::max(0, puce.left() - tw), H - h, puce.left() - std::max(0, puce.left() - tw), h);
        FTrait = QRect(QPoint(0, H - FLargeurTrait - 3), QPoint(texte.left() - 5 - 1, H - 1));
    }
    QPixmap tampon(size());
    tampon.fill(Transparent ? Qt::transparent : VersQColor(Color));
    QPainter p(&tampon);
    const QPixmap image = PictureSkin();
    if (!image.isNull())
        p.drawPixmap(puce.topLeft(), image);
    p.fillRect(FTrait, VersQColor(FCouleurTrait));
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(texte, int(Qt::AlignBottom | (droiteAGauche ? Qt::AlignRight : Qt::AlignLeft)) | Qt::TextSingleLine, FCaption);
    p.end();
    QPainter(this).drawPixmap(0, 0, tampon);
}

TMVSkinPuceTitre::TMVSkinPuceTitre(QWidget* AParent) : TControleSkinne<TMVCustomPuceTitre>(AParent) {}

QPixmap TMVSkinPuceTitre::PictureSkin() {
    QPixmap disque(LargeurPuce(), HauteurPuce());
    disque.fill(Qt::transparent);
    QPainter p(&disque);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(VersQColor(JeuCouleursParDefaut().CouleurMoyen1));
    p.drawEllipse(disque.rect());
    p.end();
    FPicture = disque;
    return disque;
}

void TMVSkinPuceTitre::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    if (!ASkinData)
        return;
    Color = ASkinData->GetSkinJeuxCouleurs().CouleurLight;
    SetCouleurTrait(ASkinData->GetSkinJeuxCouleurs().CouleurMoyen1);
}

namespace {

class TPoigneeSurvol : public QSplitterHandle {
public:
    TPoigneeSurvol(Qt::Orientation AOrientation, TMVSkinSplitter* ASplitter)
        : QSplitterHandle(AOrientation, ASplitter), FSplitter(ASplitter) {
        setAttribute(Qt::WA_Hover);
    }
    bool Survole = false;

protected:
    void enterEvent(QEnterEvent* AEvent) override {
        QSplitterHandle::enterEvent(AEvent);
        Survole = true;
        update();
    }
    void leaveEvent(QEvent* AEvent) override {
        QSplitterHandle::leaveEvent(AEvent);
        Survole = false;
        update();
    }
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Survole ? VersQColor(FSplitter->CouleurSurvol())
                                   : parentWidget()->palette().color(QPalette::Window));
    }

private:
    TMVSkinSplitter* FSplitter;
};

} // namespace

TMVSkinSplitter::TMVSkinSplitter(Qt::Orientation AOrientation, QWidget* AParent)
    : TControleSkinne<QSplitter>(AParent), FSurvol(JeuCouleursParDefaut().CouleurClaire) {
    setOrientation(AOrientation);
    // rsUpdate: the panes follow the handle while it moves.
    setOpaqueResize(true);
}

QSplitterHandle* TMVSkinSplitter::createHandle() { return new TPoigneeSurvol(orientation(), this); }

void TMVSkinSplitter::InitialiserSkinData(TMVbsSkinData* ASkinData) {
    if (ASkinData)
        FSurvol = ASkinData->GetSkinJeuxCouleurs().CouleurClaire;
}

} // namespace zv
