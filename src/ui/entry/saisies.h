#pragma once
// In-place entry fields for a text, a time of day, an integer and a real, and the editors that run
// one entry with them over a rectangle of a control, over a host panel (IControleFacadeEdition)
// or over a cell of a list grid. Every editor opens the field, runs a nested event loop until the
// entry ends (ui/entry/gestionsaisies.h), then writes the value back and answers true, or answers
// false and leaves the caller's value alone when the entry was cancelled, failed, or not opened.
// Whatever happens, the field is unregistered and freed before the editor returns.

#include "ui/entry/editheure.h"
#include "ui/entry/editnombres.h"
#include "ui/entry/gestionsaisies.h"

#include <QtGui/QFocusEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QLineEdit>

#include <exception>
#include <functional>
#include <memory>

namespace zv {

class TQrXStringList;

// What the four fields share: the key protocol first, the exit validating the entry, the keys
// they want, auto-selection and the placing over a rectangle. The field counts no references
// (its editor frees it).
template <class TBase>
class TChampsSaisie : public TBase, public IControleDynamiqueSaisie {
public:
    explicit TChampsSaisie(QWidget* AOwner) : TBase(AOwner) {
        this->hide();
        this->setFrame(false);
        TSingletonGestionSaisies::SetEtatSaisie(TEtatSaisie::esInit);
    }

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override {
        *AObjet = nullptr;
        if (AIID == IControleDynamiqueSaisie::IID || AIID == IInterface::IID) {
            *AObjet = static_cast<IControleDynamiqueSaisie*>(this);
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    bool EstAffiche() override { return !this->isHidden(); }
    QWidget* GetHandle() override { return this; }

    bool GetAnnulerSiVide() const noexcept { return FAnnulerSiVide; }
    void SetAnnulerSiVide(bool AValeur) noexcept { FAnnulerSiVide = AValeur; }
    void SetFonctionToucheValidation(TypeFonctionToucheValidation AFonction) noexcept { FFonction = AFonction; }
    TypeToucheDeValidation ToucheDeValidation() const noexcept { return FToucheDeValidation; }
    bool GetAutoSelect() const noexcept { return FAutoSelect; }
    void SetAutoSelect(bool AValeur) noexcept { FAutoSelect = AValeur; }

    // An empty rectangle hides the field; otherwise it lies over it and takes the focus.
    virtual void Positionner(const QRect& ARect, bool AInvalider) {
        if (ARect.isEmpty()) {
            this->hide();
            return;
        }
        this->setGeometry(ARect);
        if (AInvalider)
            this->update();
        if (this->isVisible() && this->isEnabled())
            this->setFocus(Qt::OtherFocusReason);
    }
    void Placer(const QRect& ARect) { Positionner(ARect, true); }

protected:
    virtual bool VeutToucheSaisie(int AKey) const {
        return AKey == Qt::Key_Tab || AKey == Qt::Key_Backtab || AKey == Qt::Key_Return || AKey == Qt::Key_Enter ||
               AKey == Qt::Key_Escape || AKey == Qt::Key_Left || AKey == Qt::Key_Right;
    }
    // The character handling of the field once the protocol left the key.
    virtual void TraiterCaractereSaisie(QKeyEvent* AEvent) { TBase::keyPressEvent(AEvent); }

    bool event(QEvent* AEvent) override {
        if (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::ShortcutOverride) {
            auto* touche = static_cast<QKeyEvent*>(AEvent);
            if (VeutToucheSaisie(touche->key())) {
                if (AEvent->type() == QEvent::KeyPress)
                    keyPressEvent(touche);
                AEvent->accept();
                return true;
            }
        }
        return TBase::event(AEvent);
    }
    void keyPressEvent(QKeyEvent* AEvent) override {
        Garder([&] {
            int touche = AEvent->key();
            if (TraiterToucheSaisie(touche, AEvent->modifiers(), FFonction ? FFonction : &ToucheValidationRetour,
                                    FAnnulerSiVide, this, FToucheDeValidation)) {
                AEvent->accept();
                return;
            }
            TraiterCaractereSaisie(AEvent);
        });
    }
    void focusInEvent(QFocusEvent* AEvent) override {
        TBase::focusInEvent(AEvent);
        if (FAutoSelect)
            this->selectAll();
    }
    // Leaving the field for another control validates; the window losing the activation (another
    // program, a message box) or a pop-up opening does not.
    void focusOutEvent(QFocusEvent* AEvent) override {
        Garder([&] {
            TBase::focusOutEvent(AEvent);
            if (AEvent->reason() != Qt::PopupFocusReason && AEvent->reason() != Qt::ActiveWindowFocusReason)
                ValiderParSortieDuChamp();
        });
    }
    // No exception leaves the field's handlers: it ends the entry in esError.
    template <class F>
    static void Garder(F&& AAction) {
        try {
            AAction();
        } catch (const std::exception& e) {
            TraiterExceptionSaisie(e);
        }
    }

    bool FAnnulerSiVide = false;
    bool FAutoSelect = false;
    TypeFonctionToucheValidation FFonction = nullptr;
    TypeToucheDeValidation FToucheDeValidation = TypeToucheDeValidation::tvAucune;
};

class TChampsSaisieSimple : public TChampsSaisie<QLineEdit> {
public:
    explicit TChampsSaisieSimple(QWidget* AOwner) : TChampsSaisie(AOwner) {}
    bool EstVide() override { return text().isEmpty(); }
    void SetProcKeyOverride(TypeProcKeyOverride AProc) { FProcKeyOverride = std::move(AProc); }

protected:
    void TraiterCaractereSaisie(QKeyEvent* AEvent) override;

private:
    TypeProcKeyOverride FProcKeyOverride;
};

class TChampsSaisieHeure : public TChampsSaisie<TMVEditHeure> {
public:
    explicit TChampsSaisieHeure(QWidget* AOwner) : TChampsSaisie(AOwner) {}
    bool EstVide() override { return TMVEditHeure::EstVide(); }
};

class TChampsSaisieEntier : public TChampsSaisie<TMVEditEntier> {
public:
    explicit TChampsSaisieEntier(QWidget* AOwner) : TChampsSaisie(AOwner) {}
    bool EstVide() override { return text().isEmpty(); }

protected:
    bool VeutToucheSaisie(int AKey) const override { return VeutTouche(AKey); }
};

class TChampsSaisieReel : public TChampsSaisie<TMVEditReel> {
public:
    explicit TChampsSaisieReel(QWidget* AOwner) : TChampsSaisie(AOwner) {}
    bool EstVide() override { return text().isEmpty(); }

protected:
    bool VeutToucheSaisie(int AKey) const override { return VeutTouche(AKey); }
};

// Text.
bool SaisirTexteSurPlace(QWidget* AParent, const QRect& ARect, int32_t ALongueurMax, bool AAutoSelect,
                         bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                         QString& ATexte, const TypeProcKeyOverride& AProcKeyOverride = {},
                         bool AAnnulerSiInchange = false);
// AHote implements IControleFacadeEdition. False at once when another entry was open (it is validated).
bool SaisirTexteDansFacade(QWidget* AHote, int32_t ALongueurMax, bool AAutoSelect, bool AAnnulerSiVide,
                           TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche, QString& ATexte,
                           const TypeProcKeyOverride& AProcKeyOverride = {});
bool SaisirTexteDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, int32_t ALongueurMax,
                            bool AAutoSelect, bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                            TypeToucheDeValidation& ATouche, QString& ATexte,
                            const TypeProcKeyOverride& AProcKeyOverride = {});
// Typed characters shown as "*"; any validation writes the text back.
bool SaisirMotDePasseDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, int32_t ALongueurMax,
                                 bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                                 TypeToucheDeValidation& ATouche, QString& ATexte);

// Time of day: AHeure a fraction of a day; ATexte the hours, separator and minutes typed.
bool SaisirHeureSurPlace(QWidget* AParent, const QRect& ARect, QChar ASeparateur, bool AAutoSelect,
                         bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                         TDateTime& AHeure, QString& ATexte);
bool SaisirHeureDansFacade(QWidget* AHote, QChar ASeparateur, bool AAutoSelect, bool AAnnulerSiVide,
                           TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche, TDateTime& AHeure,
                           QString& ATexte);

// Integers. An out-of-bounds value validated by a key or a click shows AMessageErreur (or the
// bounds) and the entry goes on; validated by SortirSiEnSaisie it is cancelled.
bool SaisirEntierSurPlace(QWidget* AParent, const QRect& ARect, bool AAccepteNegatif, int32_t AMin, int32_t AMax,
                          bool AAutoSelect, bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                          TypeToucheDeValidation& ATouche, int32_t& AValeur, bool& AEstVide, bool AAutoriserVide,
                          bool AIndetermine, const QString& AMessageErreur, bool AAnnulerSiInchange);
bool SaisirEntierNonVideSurPlace(QWidget* AParent, const QRect& ARect, bool AAccepteNegatif, int32_t AMin,
                                 int32_t AMax, bool AAutoSelect, bool AAnnulerSiVide,
                                 TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                                 int32_t& AValeur, bool AIndetermine, const QString& AMessageErreur,
                                 bool AAnnulerSiInchange);
bool SaisirEntierDansFacade(QWidget* AHote, bool AAccepteNegatif, int32_t AMin, int32_t AMax, bool AAutoSelect,
                            bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                            TypeToucheDeValidation& ATouche, int32_t& AValeur, bool AIndetermine,
                            const QString& AMessageErreur);
bool SaisirEntierDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, bool AAccepteNegatif,
                             int32_t AMin, int32_t AMax, bool AAutoSelect, bool AAnnulerSiVide,
                             TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                             int32_t& AValeur, bool AIndetermine, const QString& AMessageErreur);
bool SaisirEntierOuVideDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, bool AAccepteNegatif,
                                   int32_t AMin, int32_t AMax, bool AAutoSelect, bool AAnnulerSiVide,
                                   TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche,
                                   int32_t& AValeur, bool& AEstVide, bool AAutoriserVide, bool AIndetermine,
                                   const QString& AMessageErreur);

// Reals (the field always selects its whole text when it gets the focus).
bool SaisirReel(QWidget* AParent, const QRect& ARect, bool AAccepteNegatif, double AMin, double AMax,
                int32_t ANbDecimales, bool AAutoSelect, bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                TypeToucheDeValidation& ATouche, double& AValeur, bool AIndetermine, const QString& AMessageErreur,
                bool AAnnulerSiInchange);
bool SaisirReelDansFacade(QWidget* AHote, bool AAccepteNegatif, int32_t ANbDecimales, double AMin, double AMax,
                          bool AAutoSelect, bool AAnnulerSiVide, TypeFonctionToucheValidation AFonction,
                          TypeToucheDeValidation& ATouche, double& AValeur, bool AIndetermine,
                          const QString& AMessageErreur);
bool SaisirReelDansCellule(TQrXStringList* AListe, int32_t AColonne, int32_t ALigne, bool AAccepteNegatif,
                           double AMin, double AMax, int32_t ANbDecimales, bool AAutoSelect, bool AAnnulerSiVide,
                           TypeFonctionToucheValidation AFonction, TypeToucheDeValidation& ATouche, double& AValeur,
                           bool AIndetermine, const QString& AMessageErreur);

namespace detail {

// The frame of every editor: the host form's key preview off, the field registered, and, on the
// way out whatever happens, the key preview back, the field unregistered and freed.
class TCadreSaisie {
public:
    explicit TCadreSaisie(QWidget* AHote);
    ~TCadreSaisie();
    TCadreSaisie(const TCadreSaisie&) = delete;
    TCadreSaisie& operator=(const TCadreSaisie&) = delete;

    template <class TChamp>
    TChamp* Creer(QWidget* AHote) {
        auto* champ = new TChamp(AHote);
        Adopter(champ, champ);
        return champ;
    }
    // Takes the field (freed on the way out) and registers it.
    void Adopter(QWidget* AChamp, IControleDynamiqueSaisie* AControle) {
        FChamp.reset(AChamp);
        TSingletonGestionSaisies::AffecterControleDynamiqueSaisie(AControle);
    }
    // Steps of the loop: the exception handler of the entry in place, the field shown and focused,
    // one event at a time until the state leaves esInit, AApresMessage after each (the bound
    // check; its exceptions end the entry in esError), then the field hidden and the handler back.
    void Executer(QWidget* AChamp, const std::function<void()>& AAfficher, const std::function<void()>& AApresMessage);

private:
    QWidget* FForme = nullptr;
    bool FApercuClavier = false;
    std::unique_ptr<QWidget> FChamp;
};

} // namespace detail

// The name of the dynamic property that stands for a form's key preview: a form that previews keys
// sets it, and an entry switches it off while it runs.
inline constexpr const char* ProprieteApercuClavier = "KeyPreview";

} // namespace zv
