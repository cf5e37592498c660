#pragma once
// The program's message boxes and the skinned simple-message handler that shows every simple
// message through them. A box is a skinned window with a content frame, an optional bold title, the
// message and a row of buttons chosen by flags; its answer is a result value, converted to a
// modal result by ResultatModal. Closed without a button, a box answers its safest button: No,
// else Cancel or Close, else OK.

#include "foundation/process/messagesimple.h"
#include "ui/controls/formarrondie.h"
#include "ui/controls/frames.h"

#include <QtCore/QTimer>

#include <functional>
#include <optional>

class QEventLoop;
class QLabel;
class QHBoxLayout;

namespace zv {

// Button flags of a box.
namespace BoutonsBoite {
constexpr uint16_t Oui = 0x0002;
constexpr uint16_t Ignorer = 0x0004;
constexpr uint16_t Non = 0x0008;
constexpr uint16_t Tous = 0x0010;
constexpr uint16_t OK = 0x0020;
constexpr uint16_t Annuler = 0x0040;
constexpr uint16_t Abandonner = 0x0080;
constexpr uint16_t Fermer = 0x0400;
} // namespace BoutonsBoite

// A box's result value as a modal result: 1 and 15 yes (6), 2 yes to all (14), 3 no (7), 4 no to
// all (13), 5 cancel (2), 6, 8, 9, 10, 13 and 14 OK (1), 7 retry (4), any other 0.
int32_t ResultatModal(int32_t AValeur);

// The box flags of a request whose bit n is button n: 0 yes, 1 no, 2 OK, 3 cancel, 4 abort,
// 5 retry, 6 ignore, 7 all, 8 no to all. Retry and no to all have no button.
uint16_t FlagsBoutonsDeDemande(uint16_t ABoutons);

class IGestionEmpilable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{026E9895-F86C-4C04-83E3-C974CDAEFD62}");
    virtual void SetEmpilable(bool AEmpilable) = 0;
};

class INCheckBoxable : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AD9A1CDA-A97F-4F4F-8E42-B47B917A2C1F}");
    virtual void SetTexteMessage(const QString& ATexte) = 0;
    virtual void SetTitreMessage(const QString& ATitre) = 0;
    virtual void SetLargeur(int32_t ALargeur) = 0;
};

class IDelai : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{DB79A92D-6C78-4E8C-AA51-07D518D650BC}");
    // Milliseconds before the box closes by itself with its safest answer.
    virtual void SetDelai(int32_t ADelai) = 0;
};

enum class TypeBoite : uint8_t { Information, Confirmation, MrFiche, Dialogue };

class TMVSkinBoiteDeDialogue : public TMVSkinFormArrondie,
                               public IGestionEmpilable,
                               public INCheckBoxable,
                               public IDelai {
public:
    // An information box has the OK button alone; the others the buttons of AFlags (OK when none).
    TMVSkinBoiteDeDialogue(TMVbsSkinData* ASkinData, TypeBoite AType, const QString& ATitre, uint16_t AFlags);
    ~TMVSkinBoiteDeDialogue() override;
    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return -1; }
    int32_t _Release() override { return -1; }

    TypeBoite Type() const noexcept { return FType; }
    uint16_t Flags() const noexcept { return FFlags; }
    TMVFrame* Cadre() const noexcept { return FCadre; }
    // The button showing ATexte, none when absent.
    QWidget* Bouton(const QString& ATexte) const;
    bool EstEmpilable() const noexcept { return FEmpilable; }
    int32_t Delai() const noexcept { return FDelai; }

    void SetEmpilable(bool AEmpilable) override { FEmpilable = AEmpilable; }
    void SetTexteMessage(const QString& ATexte) override;
    void SetTitreMessage(const QString& ATitre) override;
    void SetLargeur(int32_t ALargeur) override;
    void SetDelai(int32_t ADelai) override;

    // Modal: returns once closed, with the result value. Otherwise shown without waiting, freed
    // once closed; the answer is then the safest one. A stackable box waits until the stackable
    // boxes shown or waiting before it are closed (a modal one waits there), then shows; its
    // countdown starts when it shows.
    int32_t ExecuterBoite(bool AModal);
    // Stackable, waiting for its turn.
    bool EstEnAttente() const noexcept { return FEnFile && !FMontree; }
    // The stackable boxes shown or waiting, in their order.
    static int32_t NombreEmpilees();
    int32_t Resultat() const noexcept { return FResultat; }
    // Closes with a result value.
    void Terminer(int32_t AValeur);

    // Called once the box closed (before a non-modal box is freed).
    std::function<void()> SurFermeture;

protected:
    void closeEvent(QCloseEvent* AEvent) override;

private:
    void AjouterBouton(const QString& ATexte, int32_t AValeur);
    void AjusterHauteur();
    void Apparaitre();
    // Takes its place in the queue of stackable boxes: True when its turn is now.
    bool EntrerEnFile();
    // Leaves the queue; the next box's turn comes when this one was first.
    void SortirDeFile();

    TypeBoite FType;
    uint16_t FFlags;
    TMVFrame* FCadre;
    QLabel* FTitreMessage;
    QLabel* FTexte;
    QHBoxLayout* FBoutons;
    int32_t FResultat;
    int32_t FResultatSur;
    bool FEmpilable = false;
    bool FFermee = false;
    int32_t FDelai = 0;
    QTimer FMinuterie;
    bool FEnFile = false;
    bool FMontree = false;
    // What its turn does: shows it, or ends the wait of a modal box.
    std::function<void()> FTour;
    QEventLoop* FAttente = nullptr;
};

// The simple-message handler of the graphic applications.
class TGestionMessageSimpleSkin : public TImplemente<TObjetInterfacable, IGestionMessageSimple> {
    ZV_CLASSE(TGestionMessageSimpleSkin, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TGestionMessageSimpleSkin(bool AValeur);

    // AAfficher False shows nothing and answers 1 for kinds 3 and 4, 6 for the others.
    int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                            uint16_t ABoutons, QWidget* AControle, bool AAjusterLargeur, bool AModal,
                            uint8_t AModeEmpilage) override;
    int32_t AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelai,
                                     uint8_t AGenre, uint16_t ABoutons, uint8_t AModal,
                                     uint8_t AModeEmpilage) override;
    bool GetIndicateur() override { return FValeur; }

    // The width of an automatic box: the widest line (Arial 9) + 30, the bold title + 30, at
    // least 300.
    static int32_t LargeurAutomatique(const QString& AMessage, const QString& ATitre);

private:
    bool FValeur;
};

} // namespace zv
