#pragma once
// The placement of windows kept in the registry under the program's root (registre.h): the main
// window's bounds and state under "Main Window", other windows' under "Windows\<sub-keys>" as one
// value "<maximised>;<top>;<left>;<bottom>;<right>" named after the window's class and a suffix.
//
// The routines work on a plain description of the window that the screens fill before the call
// and apply after it, so that this layer needs no widgets. Rectangles are QRect (left, top, width,
// height); in the stored value right and bottom lie just outside the rectangle (left + width,
// top + height). A missing or malformed stored placement leaves the window where its defaults
// put it.

#include <QtCore/QRect>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <optional>

namespace zv {

// The positions a window can be given when it is shown, in the order of the forms' positions.
enum class TPositionFiche : uint8_t {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter,
};

struct TypeFenetre {
    // Names the window's stored placement.
    QString NomClasse;
    // The current bounds.
    QRect Limites;
    bool Maximisee = false;
    // The placement the window system keeps: the normal (not maximised) rectangle. False when the
    // window has none yet.
    bool PlacementObtenu = true;
    QRect RectangleNormal;
};

struct TypeEcrans {
    // The rectangle covering every monitor.
    QRect Bureau;
    QRect EcranPrincipal;
    // The application's main form, when there is one, and the window's owner, when it is a form.
    std::optional<QRect> FichePrincipale;
    std::optional<QRect> FicheProprietaire;
};

// Writes "FullSize" ("1" maximised, "0" otherwise) and, when the window is not maximised, "Top",
// "Left", "Height" and "Width" of its bounds. Nothing before InitialiserRegistre.
void SauverFenetrePrincipale(const TypeFenetre& AForm);
// Each of "Left", "Top", "Width" and "Height" that can be read replaces that part of the bounds;
// when one of them is not an integer, or the width or height is not positive, the stored bounds
// are ignored and the current ones kept. The window is then maximised unless "FullSize" reads
// "0". Nothing before InitialiserRegistre.
void RestaurerFenetrePrincipale(TypeFenetre& AForm);

// Writes the placement of the window (its state and normal rectangle) under root + "Windows" and
// each sub-key, named after its class followed by ASuffixe. Nothing before InitialiserRegistre or
// when the window has no placement.
void SauverPlacementFenetre(const TypeFenetre& AForm, const QStringList& ASousCles, const QString& ASuffixe);
// Applies the stored placement: exactly five integers separated by ";", a normal rectangle that is
// not empty, and, unless the window was maximised, that lies wholly inside the desktop; the window
// then takes the normal rectangle (as its bounds when it is not maximised) and the state. Answers
// whether it did. Otherwise, unless APositionParDefaut is poDesigned, the window keeps its size
// and is moved to its default position on AEcrans. False before InitialiserRegistre, which
// changes nothing.
bool RestaurerPlacementFenetre(TypeFenetre& AForm, const TypeEcrans& AEcrans, TPositionFiche APositionParDefaut,
                               const QStringList& ASousCles, const QString& ASuffixe);

} // namespace zv
