#pragma once
// Small pieces of the control library: the label that warns that Caps Lock is on, the table that
// spreads spare width over chosen columns of a list grid, the relay that turns a procedure into a
// notify event, and the folder of the running program.
//
// Qt reports no Caps Lock state among the keyboard modifiers, so a small layer of our own follows
// the Caps Lock key through the application's key events (toggled on each press, held between
// press and release); a platform probe may set the toggled state where one is known.

#include "ui/skins/notifyevent.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtWidgets/QWidget>

#include <functional>
#include <limits>
#include <vector>

class QTimer;

namespace zv {

class TQrXStringList;

// The state of the Caps Lock key as the application sees it.
class TEtatVerrMaj : public QObject {
public:
    static TEtatVerrMaj& Instance();
    // Toggled on and not held down.
    bool Actif() const noexcept { return FBascule && !FEnfonce; }
    bool Bascule() const noexcept { return FBascule; }
    bool Enfonce() const noexcept { return FEnfonce; }
    // A state known by other means (a platform probe, a test).
    void DefinirBascule(bool ABascule) noexcept { FBascule = ABascule; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    TEtatVerrMaj();
    bool FBascule = false;
    bool FEnfonce = false;
};

extern const char* const RS_VerrMajActive; // "La touche Verr. Maj. est active"

class TMVLabelVerrMaj : public QWidget {
public:
    explicit TMVLabelVerrMaj(QWidget* AParent = nullptr);
    ~TMVLabelVerrMaj() override;
    // Visible while Caps Lock is on and its key not held down.
    void ActualiserVisibilite();

protected:
    void paintEvent(QPaintEvent* AEvent) override;

private:
    QTimer* FTimer;
    QPixmap FImage;
};

class TTableElargissementsColonnes {
public:
    struct TypeElargissementColonne {
        QString Nom;
        int Coeff = 0;
        int Maximum = 0;
        double Priorite = 0;
    };
    // Ignored for a coefficient 0; kept in ascending priority (maximum per coefficient).
    void DefinirElargissement(const QString& ANomColonne, int ACoefficient, int AMaximum);
    // Spreads AEspaceDisponible over the visible columns of the table; answers what was given out.
    int Elargir(TQrXStringList* AListe, int AEspaceDisponible) const;
    const std::vector<TypeElargissementColonne>& Colonnes() const noexcept { return FColonnes; }

private:
    std::vector<TypeElargissementColonne> FColonnes;
};

// A notify event calling AProcedure with the sender, as long as AOwner lives.
TNotifyEvent CreerEvenementRelais(QObject* AOwner, std::function<void(QObject*)> AProcedure);

// The folder of the running program, with its trailing separator.
QString CheminApplication();

} // namespace zv
