#pragma once
// The skinned edit fields: stock Qt editors under the skinned-control mixin (the skin's palette
// once a skin data reaches them, 17 pixels high at creation). The plain edit has the program's own
// context menu and, like the numeric edit, shows the start of its text again when it loses the
// focus; the numeric edit reports a value left outside its bounds before correcting it.

#include "ui/skins/notifyevent.h"
#include "ui/skins/skinnable.h"

#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTimeEdit>

#include <memory>

namespace zv {

class TMVSkinPopupMenu;

// The colour set's palette on a skinned stock widget.
void AppliquerPaletteSkin(QWidget* AWidget, TMVbsSkinData* ASkinData);

// A stock editor under the mixin: the skin's palette, 17 pixels high.
template <class TBase>
class TMVbsSkinStock : public TControleSkinne<TBase> {
public:
    explicit TMVbsSkinStock(QWidget* AParent = nullptr) : TControleSkinne<TBase>(AParent) {
        this->resize(this->width(), 17);
    }

protected:
    void InitialiserSkinData(TMVbsSkinData* ASkinData) override { AppliquerPaletteSkin(this, ASkinData); }
};

class TMVbsSkinEdit : public TMVbsSkinStock<QLineEdit> {
public:
    explicit TMVbsSkinEdit(QWidget* AParent = nullptr);
    ~TMVbsSkinEdit() override;

    bool GetReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool AValeur) { setReadOnly(AValeur); }
    // The context menu of the last request; none before the first.
    TMVSkinPopupMenu* MenuSysteme() const noexcept { return FMenuSysteme.get(); }

protected:
    // Builds MenuSysteme from the edit's state at the moment of the request.
    virtual void CreerMenuContextuel();
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

private:
    void MenuAnnuler(QObject*);
    void MenuCouper(QObject*);
    void MenuCopier(QObject*);
    void MenuColler(QObject*);
    void MenuSupprimer(QObject*);
    void MenuSelectionnerTout(QObject*);

    std::unique_ptr<TMVSkinPopupMenu> FMenuSysteme;
};

class TMVbsSkinMaskEdit : public TMVbsSkinStock<QLineEdit> {
public:
    explicit TMVbsSkinMaskEdit(QWidget* AParent = nullptr) : TMVbsSkinStock(AParent) {}

protected:
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
};

class TMVbsSkinPasswordEdit : public TMVbsSkinStock<QLineEdit> {
public:
    explicit TMVbsSkinPasswordEdit(QWidget* AParent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
};

class TMVbsSkinTimeEdit : public TMVbsSkinStock<QTimeEdit> {
public:
    explicit TMVbsSkinTimeEdit(QWidget* AParent = nullptr) : TMVbsSkinStock(AParent) {}

protected:
    void contextMenuEvent(QContextMenuEvent* AEvent) override;
};

enum class TValueType : uint8_t { vtInteger, vtFloat };

// A number typed in a line: digits, a minus sign and (for reals) the decimal separator, "."
// typed as the separator. The text is read into Value as it changes; leaving the field writes it
// again from Value, brought within the bounds when MinValue differs from MaxValue.
class TMVbsSkinNumericEdit : public TMVbsSkinStock<QLineEdit> {
public:
    explicit TMVbsSkinNumericEdit(QWidget* AParent = nullptr);

    double GetMinValue() const noexcept { return FMinValue; }
    void SetMinValue(double AValeur) noexcept { FMinValue = AValeur; }
    double GetMaxValue() const noexcept { return FMaxValue; }
    void SetMaxValue(double AValeur) noexcept { FMaxValue = AValeur; }
    double GetValue() const noexcept { return FValue; }
    // Brought within the bounds, written into the text.
    void SetValue(double AValeur);
    TValueType GetValueType() const noexcept { return FValueType; }
    void SetValueType(TValueType AValeur) noexcept { FValueType = AValeur; }
    int32_t GetDecimal() const noexcept { return FDecimal; }
    void SetDecimal(int32_t AValeur) noexcept { FDecimal = AValeur; }

    // Shows ATexte without firing OnChange (which is attached again afterwards).
    void SetTexteSansEvenement(const QString& ATexte);

    // Fired by every change of the text.
    TNotifyEvent OnChange;
    // Fired when the field is left with a number outside the bounds, before it is corrected.
    TNotifyEvent OnAutoCorrectionMinMax;

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void contextMenuEvent(QContextMenuEvent* AEvent) override;

private:
    // The text as a number of ValueType; false when it is none.
    bool LireTexte(double& AValeur) const;
    QString TexteDe(double AValeur) const;
    double DansBornes(double AValeur) const;

    double FMinValue = 0;
    double FMaxValue = 0;
    double FValue = 0;
    TValueType FValueType = TValueType::vtInteger;
    int32_t FDecimal = 2;
};

// A number with arrows. Integer values show no decimals.
class TMVbsSkinSpinEdit : public TMVbsSkinStock<QDoubleSpinBox> {
public:
    explicit TMVbsSkinSpinEdit(QWidget* AParent = nullptr);

    double GetValue() const { return value(); }
    void SetValue(double AValeur) { setValue(AValeur); }
    double GetMinValue() const { return minimum(); }
    void SetMinValue(double AValeur) { setMinimum(AValeur); }
    double GetMaxValue() const { return maximum(); }
    void SetMaxValue(double AValeur) { setMaximum(AValeur); }
    TValueType GetValueType() const noexcept { return FValueType; }
    void SetValueType(TValueType AValeur);
    // Characters the text may hold; 0 for no limit.
    void SetMaxLength(int32_t AValeur);

    // Fired by every change of the value, typed, stepped or set.
    TNotifyEvent OnChange;

private:
    TValueType FValueType = TValueType::vtFloat;
};

} // namespace zv
