#pragma once
// A numeric edit with a fixed number of decimals that behaves like a calculator display (digits
// typed into a fixed layout: sign, integer part, separator, decimals; deleting keeps the layout),
// and the in-place duration field built on it: minutes shown as hours, hour separator and two
// minute digits, or hundredths of an hour. The editors run it with the in-place entry protocol.

#include "ui/entry/gestionsaisies.h"

#include <QtWidgets/QLineEdit>

#include <cstdint>

namespace zv {

class TQrXEdit : public QLineEdit {
public:
    explicit TQrXEdit(QWidget* AParent = nullptr);

    // The text read with the decimal separator; raises EConvertError when it is no number.
    double GetValeur() const;
    void SetValeur(double AValeur);
    uint8_t GetNbDecimales() const noexcept { return FNbDecimales; }
    // Limited to 0..9; the value is shown again with the new format.
    void SetNbDecimales(int32_t ANb);
    const QString& FormatAffichage() const noexcept { return FFormatAffichage; }
    double GetMin() const noexcept { return FMin; }
    double GetMax() const noexcept { return FMax; }
    // Backspace once per selected character from the end of the selection, the caret back at its start.
    void SupprimerSelection();
    // An empty rectangle hides the edit; otherwise it lies in it (one pixel smaller) and takes the focus.
    void Positionner(const QRect& ARect, bool AInvalider);
    void Placer(const QRect& ARect) { Positionner(ARect, true); }

protected:
    // Backspace (u'\b') removes the character before the caret, Delete (QChar(46)) the one after.
    virtual void TraiterCaractere(QChar AChar) = 0;
    // A typed character, as the key filter judges it; the clipboard's text goes through it too.
    virtual void TraiterFrappe(QChar AChar);
    void keyPressEvent(QKeyEvent* AEvent) override;
    // Delete, cut and paste; true when the key was used.
    bool TraiterToucheEdition(QKeyEvent* AEvent);

    uint8_t FNbDecimales = 2;
    double FMin = 0;
    double FMax = 0;
    QString FFormatAffichage;
};

class TChampsSaisieDuree : public TQrXEdit, public IControleDynamiqueSaisie {
public:
    // AMin and AMax in minutes, or in hundredths of an hour with AEnCentiemes.
    TChampsSaisieDuree(QWidget* AOwner, int32_t AMin, int32_t AMax, bool AEnCentiemes, bool AEstHeure);

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }
    bool EstAffiche() override { return !isHidden(); }
    QWidget* GetHandle() override { return this; }
    bool EstVide() override { return text().isEmpty(); }

    bool GetEnCentiemes() const noexcept { return FEnCentiemes; }
    void SetEnCentiemes(bool AValeur) noexcept { FEnCentiemes = AValeur; }
    bool GetAnnulerSiVide() const noexcept { return FAnnulerSiVide; }
    int32_t NbChiffresNegatif() const noexcept { return FNbChiffresNegatif; }
    int32_t NbChiffresPositif() const noexcept { return FNbChiffresPositif; }
    bool GetAutoSelect() const noexcept { return FAutoSelect; }
    void SetAutoSelect(bool AValeur) noexcept { FAutoSelect = AValeur; }
    // An empty text, or no bounds, or the text read between them.
    bool DansBornes() const;
    void AfficherErreurBornes() const;
    // The text read in the field's unit (0 for an empty text).
    int32_t LireValeur() const;
    // AValeur in the field's unit as the field shows it.
    QString TexteValeur(int32_t AValeur) const;

protected:
    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusInEvent(QFocusEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;
    void TraiterCaractere(QChar AChar) override;
    void TraiterFrappe(QChar AChar) override;

private:
    QString TexteBorne(int32_t AValeur) const;
    // The text without its sign, the sign ("+" or "-") and the separator's index in that text.
    void Decouper(QString& ATexte, QChar& ASigne, int& ASeparateur) const;
    void Recomposer(const QString& ATexte, QChar ASigne, int APosition);
    bool EstToucheSeparateur(QChar AChar) const;

    bool FEnCentiemes;
    bool FAnnulerSiVide = false;
    int32_t FNbChiffresNegatif = 0;
    int32_t FNbChiffresPositif = 0;
    bool FEstHeure;
    bool FAutoSelect = false;
};

// The longest duration an editor accepts: 30 000 000 (minutes or hundredths).
inline constexpr int32_t DureeMaximale = 30000000;

// True when validated and written back into AValeur (0 for an empty text). Out of bounds, a key
// or a click shows the bounds and the entry goes on; SortirSiEnSaisie cancels it.
bool SaisirDureeSurPlace(QWidget* AParent, const QRect& ARect, bool AEnCentiemes, int32_t AMin, int32_t AMax,
                         int32_t& AValeur, bool AEstHeure);
// Over the rectangle of a host panel (IControleFacadeEdition); false at once when another entry
// was open (it is validated).
bool LancerSaisieDuree(QWidget* AHote, bool AEnCentiemes, int32_t AMin, int32_t AMax, int32_t& AValeur,
                       bool AEstHeure);

} // namespace zv
