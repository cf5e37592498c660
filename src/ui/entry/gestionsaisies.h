#pragma once
// The in-place entry: at most one small entry field open over a list cell or a panel in the whole
// program, its state, and the keyboard protocol every entry field follows (which key validates,
// which cancels, which key is reported to the caller). While a field is registered, an
// application event filter turns a mouse press outside the field into a validation and swallows
// it, so the first click elsewhere only ends the entry.
//
// Editors run the entry in a nested event loop (ui/entry/saisies.h); the rest of the program
// calls SortirSiEnSaisie before any command so that an open entry is closed first.

#include "foundation/core/classefinalisable.h"
#include "foundation/core/interface.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/Qt>

#include <cstdint>
#include <exception>
#include <functional>

class QLineEdit;
class QObject;
class QWidget;

namespace zv {

enum class TEtatSaisie : uint8_t {
    esInit,
    esAnnulation,
    esError,
    esValidationParClavier,
    esValidationParClickAilleurs,
    esValidationParSortirSiEnSaisie,
};

enum class TypeToucheDeValidation : uint8_t {
    tvAucune,
    tvRetour,
    tvTabulationAvant,
    tvTabulationArriere,
    tvFlecheHaut,
    tvFlecheBas,
    tvDebut,
    tvFin,
    tvPageHaut,
    tvPageBas,
    tvFlecheGauche,
    tvFlecheDroite,
};

using TypeFonctionTestEnSaisie = std::function<bool()>;
// Receives the typed character, may change it, or set it to 0 to drop it.
using TypeProcKeyOverride = std::function<void(QChar& AChar)>;
// AKey is a Qt key (Backtab already made Tab with Shift). AAuDebut: nothing selected and the caret
// before the first character; AALaFin: after the last one. True when the key validates the entry,
// the key to report in ATouche.
using TypeFonctionToucheValidation = bool (*)(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                                              TypeToucheDeValidation& ATouche);

class IControleDynamiqueSaisie : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{58366D2B-98DB-4F02-993B-22A3F5383FA0}");
    virtual bool EstAffiche() = 0;
    // The field's widget.
    virtual QWidget* GetHandle() = 0;
    // The field holds no value (an empty text, or a blank mask).
    virtual bool EstVide() = 0;
};

class TSingletonGestionSaisies : public TClasseFinalisable {
public:
    static TEtatSaisie EtatSaisie() noexcept;
    // esInit clears the keyboard flag, esValidationParClavier sets it, other states leave it.
    static void SetEtatSaisie(TEtatSaisie AEtat);
    static bool EstEnSaisie();
    // When an entry is open: esAnnulation (AAbandonner) or esValidationParSortirSiEnSaisie. Does
    // not wait: the editor ends its loop once the caller's own handler has returned. Whether an
    // entry was open.
    static bool SortirSiEnSaisie(bool AAbandonner);
    // The last entry ended by a validation key (until a new field is created or esInit is set).
    static bool SaisieTermineeAvecClavier() noexcept;
    // With a field: keeps it, state esInit (the keyboard flag untouched), installs the mouse filter.
    // With none: removes the filter and forgets the field.
    static void AffecterControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle);
    static IControleDynamiqueSaisie* ControleSaisieCourant() noexcept;
    // A field is registered and visible.
    static bool TestEnSaisieParDefaut();
    static TypeFonctionTestEnSaisie FonctionTestEnSaisie();
    static void SetFonctionTestEnSaisie(TypeFonctionTestEnSaisie AFonction);
    // Forgets the field and removes the filter.
    static void Finaliser();
};

// ACible lies in the entry field ASaisie (or belongs to it, such as its drop-down), or a modal
// window is open over the field's window, whose clicks belong to that window.
bool EstDansControleSaisie(QWidget* ACible, QWidget* ASaisie);

// The key-down protocol of every entry field: Escape cancels; a key that AFonction accepts
// validates unless AAnnulerSiVide and the field is empty. True when the key was used (AKey 0).
bool TraiterToucheSaisie(int& AKey, Qt::KeyboardModifiers AShift, TypeFonctionToucheValidation AFonction,
                         bool AAnnulerSiVide, QLineEdit* AControle, TypeToucheDeValidation& ATouche);
bool ToucheDeValidationParmi(const QList<int>& ATouches, int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut,
                             bool AALaFin, TypeToucheDeValidation& ATouche);
// Return.
bool ToucheValidationRetour(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                            TypeToucheDeValidation& ATouche);
// Return and Tab.
bool ToucheValidationRetourTab(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                               TypeToucheDeValidation& ATouche);
// Return, Tab, Up, Down, Home, End, Page Up, Page Down, Left and Right.
bool ToucheValidationNavigation(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                                TypeToucheDeValidation& ATouche);
// Return, Tab and Right, each reported as tvRetour (the creation row of a list).
bool ToucheValidationCreation(int AKey, Qt::KeyboardModifiers AShift, bool AAuDebut, bool AALaFin,
                              TypeToucheDeValidation& ATouche);

// A field losing the focus: an open entry is validated.
void ValiderParSortieDuChamp();
// The message in an information box titled ATitre, until it is closed.
void AfficherErreurSaisie(const QString& ATitre, const QString& AMessage);
// The exception handler of an entry: state esError, then the application's display.
void TraiterExceptionSaisie(const std::exception& AException);

} // namespace zv
