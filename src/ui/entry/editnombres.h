#pragma once
// Number edits that accept only a well-formed value while the user types: an integer, or a real
// with a fixed number of decimals. A keystroke that would make the text invalid is dropped with a
// beep; the value is kept beside the text, and the text is written again from it when the focus
// leaves. Bounds are in force when Min differs from Max.

#include "ui/skins/notifyevent.h"

#include <QtWidgets/QLineEdit>

#include <cstdint>

namespace zv {

// The text of AValeur in the process's decimal settings: "0.00" style with ANbDecimales fixed
// decimals, or the shortest general form for -1.
QString TexteReel(double AValeur, int32_t ANbDecimales);
// The text read as a real with the process's decimal separator; false when it is none.
bool LireReel(const QString& ATexte, double& AValeur);

class TMVEditNombre : public QLineEdit {
public:
    explicit TMVEditNombre(QWidget* AParent = nullptr);

    const QString& GetTexteIndetermine() const noexcept { return FTexteIndetermine; }
    bool GetAccepteNegatif() const noexcept { return FAccepteNegatif; }
    // The text is the undetermined text, letter case ignored.
    bool EstIndetermine() const;
    bool EstVide() const { return text().isEmpty(); }
    TNotifyEvent GetOnChange() const noexcept { return FOnChange; }
    void SetOnChange(const TNotifyEvent& AEvent) noexcept { FOnChange = AEvent; }

protected:
    bool event(QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void focusOutEvent(QFocusEvent* AEvent) override;

    // The typed character may be typed (a "." or "," may become the separator).
    virtual bool CaractereAutorise(QChar& AChar) const;
    // The text the character would give is well formed.
    virtual bool InsertionValide(QChar AChar) const;
    virtual bool LongueurValide(const QString& ATexte) const = 0;
    virtual void Changement() = 0;
    virtual QString TexteValeur() const = 0;
    // Tab, Return, Escape and the four arrows reach keyPressEvent.
    virtual bool VeutTouche(int AKey) const;
    void EcrireTexte(const QString& ATexte);
    static bool SigneValide(const QString& ATexte);
    QChar Separateur() const;

    bool FAccepteNegatif = false;
    QString FTexteIndetermine = QStringLiteral("XXX");
    bool FMiseAJourEnCours = false;
    bool FAvecSeparateur = false;
    TNotifyEvent FOnChange;
};

class TMVEditEntier : public TMVEditNombre {
public:
    explicit TMVEditEntier(QWidget* AParent = nullptr);

    int32_t GetValeur() const noexcept { return FValeur; }
    void SetValeur(int32_t AValeur);
    int32_t GetMin() const noexcept { return FMin; }
    int32_t GetMax() const noexcept { return FMax; }
    bool GetAutoriserVide() const noexcept { return FAutoriserVide; }
    void SetAutoriserVide(bool AValeur) noexcept { FAutoriserVide = AValeur; }
    // Negatives are switched off when AMin is 0 or more (and differs from AMax).
    void SetBornes(bool AAccepteNegatif, int32_t AMin, int32_t AMax);
    bool AvecBornes() const noexcept { return FMin != FMax; }
    bool ValeurDansBornes() const noexcept { return !AvecBornes() || (FMin <= FValeur && FValeur <= FMax); }
    // Shows the undetermined text (ATexte when given), the value 0.
    void AfficherIndetermine(const QString& ATexte = QString());
    bool TexteNumeriqueValide(const QString& ATexte) const;

protected:
    bool LongueurValide(const QString& ATexte) const override;
    void Changement() override;
    QString TexteValeur() const override { return QString::number(FValeur); }

private:
    int32_t FValeur = 0;
    int32_t FMin = 0;
    int32_t FMax = 0;
    bool FAutoriserVide = false;
};

class TMVEditReel : public TMVEditNombre {
public:
    explicit TMVEditReel(QWidget* AParent = nullptr);

    double GetValeur() const noexcept { return FValeur; }
    void SetValeur(double AValeur);
    double GetMin() const noexcept { return FMin; }
    double GetMax() const noexcept { return FMax; }
    int32_t GetNbDecimales() const noexcept { return FNbDecimales; }
    const QString& GetFormatAffichage() const noexcept { return FFormatAffichage; }
    // ANbDecimales below 1: no limit and the general form; otherwise "0." and that many zeros.
    void SetBornes(bool AAccepteNegatif, int32_t ANbDecimales, double AMin, double AMax);
    bool AvecBornes() const noexcept { return FMin != FMax; }
    bool ValeurDansBornes() const noexcept { return !AvecBornes() || (FMin <= FValeur && FValeur <= FMax); }
    void AfficherIndetermine(const QString& ATexte = QString());
    QString TexteDeValeur() const;
    bool TexteNumeriqueValide(const QString& ATexte) const;

protected:
    bool LongueurValide(const QString& ATexte) const override;
    void Changement() override;
    QString TexteValeur() const override { return TexteDeValeur(); }

private:
    bool DecimalesValides(const QString& ATexte) const;

    double FValeur = 0;
    double FMin = 0;
    double FMax = 0;
    int32_t FNbDecimales = 0;
    QString FFormatAffichage;
};

} // namespace zv
