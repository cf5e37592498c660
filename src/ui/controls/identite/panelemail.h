#pragma once
// The e-mail panel of the identity screens: the address, and a picture button (or a context-menu
// entry) that fires SurEnvoieEMail or, when the screen leaves it unassigned, opens the user's mail
// program on a new message. The link is built with each part percent-encoded, and an address that
// is not one opens nothing, so that no text can add recipients, headers or attachments.

#include "ui/controls/frames.h"
#include "ui/skins/notifyevent.h"

#include <QtCore/QUrl>

#include <functional>
#include <memory>

class QLabel;

namespace zv {

class TMVFlatBoutonImage;
class TMVPopupMenu;
class TMVMenuItem;
class TGraphic;

// One address "local@domain": no spaces, controls, "?", "&", quotes, brackets, commas, semicolons
// or slashes; a domain of dotted labels.
bool EstAdresseEMail(const QString& AAdresse);
// "mailto:" + the address + "?subject= &body=", each part percent-encoded; empty for a text that
// is not an address.
QString LienMailto(const QString& AAdresse);

// Opens a link with the desktop's handler; tests replace it.
using TOuvreurLien = std::function<void(const QUrl&)>;
void DefinirOuvreurLien(TOuvreurLien AOuvreur);
void OuvrirLien(const QUrl& ALien);

class TMVSkinPanelEMail : public TMVCustomSkinPanel {
public:
    explicit TMVSkinPanelEMail(QWidget* AParent = nullptr);
    ~TMVSkinPanelEMail() override;

    const QString& Mail() const noexcept { return FMail; }
    void SetMail(const QString& AValeur);
    bool AvecBtnEMail() const noexcept { return FAvecBtnEMail; }
    void SetAvecBtnEMail(bool AValeur);
    bool AvecMenuContextuel() const noexcept { return FAvecMenuContextuel; }
    void SetAvecMenuContextuel(bool AValeur);
    bool AccepteEMail() const noexcept { return FAccepteEMail; }
    void SetAccepteEMail(bool AValeur);
    const QString& HintBtnEMail() const noexcept { return FHintBtnEMail; }
    void SetHintBtnEMail(const QString& AValeur);
    void SetHintEdition(const QString& AValeur);
    void SetHintMenuContextuel(const QString& AValeur);
    void SetGraphiqueEMail(std::unique_ptr<TGraphic> AGraphique);
    Qt::CursorShape CurseurEdition() const noexcept { return FCurseurEdition; }
    void SetCurseurEdition(Qt::CursorShape ACurseur);
    void SetEnabled(bool AValeur);

    TNotifyEvent SurEditition;
    TNotifyEvent SurEnvoieEMail;

    // Sending, as the button and the menu entry do.
    void Envoyer();

    QLabel* LabelAdresse() const noexcept { return FLabel; }
    TMVFlatBoutonImage* Bouton() const noexcept { return FBouton; }
    TMVMenuItem* ItemMenu() const noexcept { return FItem; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    void MettreAJourBouton();
    void Disposer();

    QLabel* FLabel;
    TMVFlatBoutonImage* FBouton;
    std::unique_ptr<TMVPopupMenu> FMenu;
    TMVMenuItem* FItem = nullptr;
    std::unique_ptr<TGraphic> FGraphique;
    QString FMail;
    QString FHintBtnEMail;
    QString FHintEdition;
    QString FHintMenuContextuel;
    Qt::CursorShape FCurseurEdition = Qt::PointingHandCursor;
    bool FAvecBtnEMail = true;
    bool FAvecMenuContextuel = false;
    bool FAccepteEMail = false;
};

} // namespace zv
