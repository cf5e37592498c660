#pragma once
// Simple messages: free routines that show a message or ask a question without knowing how it is
// shown. They reach the stack of message handlers registered in the dictionary of extensions; the
// handler on top shows the message. Off the main thread, or with no handler to show it, they show
// nothing: a question (kind 1, or Yes among the buttons) answers No (7) when No is offered, else
// Cancel (2), never yes; any other message answers 6.
//
// Kinds: 0 and 3 information, 1 confirmation, 4 assistant, other a dialog box with the title as
// caption. Buttons (bits): 0 Yes, 1 No, 2 Cancel, 3 OK when the set is exactly bits 2 and 3
// otherwise Close, 4 Retry, 6 Yes to all, 7 No to all. Modal results follow the window system's
// numbering (6 is yes). Stacking mode: 0 leaves the window as it is, 1 makes it not stackable,
// 2 stackable.

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QList>

#include <functional>

class QWidget;

namespace zv {

class IGestionMessageSimple : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{EA0808FA-1677-44C4-83C8-C5A7B6E6B68E}");
    // AControle: a control shown inside the window, or none.
    virtual int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre,
                                    uint8_t AGenre, uint16_t ABoutons, QWidget* AControle,
                                    bool AAjusterLargeur, bool ALibererApresUsage, uint8_t AModeEmpilage) = 0;
    // The window closes by itself after ADelai milliseconds; the two options go to the window.
    virtual int32_t AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelai,
                                             uint8_t AGenre, uint16_t ABoutons, uint8_t AOption1,
                                             uint8_t AOption2) = 0;
    virtual bool GetIndicateur() = 0;
};

class IPileGestionMessageSimple : public virtual IGestionMessageSimple {
public:
    static constexpr TGUID IID = Guid("{14D6721D-98EB-431A-AE2A-FBA1A83AA75E}");
    virtual void Empiler(IGestionMessageSimple* AGestion) = 0;
    // Pops and releases the top handler; raises EListError on an empty stack.
    virtual void Depiler() = 0;
};

// A stack of handlers that passes each message to its top handler. Showing through an empty
// stack raises EListError; a handler pushed as none answers as when no stack is registered (0 for
// the delayed message).
class TPileGestionMessageSimple : public TObjetInterfacable, public IPileGestionMessageSimple {
    ZV_CLASSE(TPileGestionMessageSimple, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TPileGestionMessageSimple(IGestionMessageSimple* AGestion = nullptr);

    int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                            uint16_t ABoutons, QWidget* AControle, bool AAjusterLargeur,
                            bool ALibererApresUsage, uint8_t AModeEmpilage) override;
    int32_t AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelai,
                                     uint8_t AGenre, uint16_t ABoutons, uint8_t AOption1,
                                     uint8_t AOption2) override;
    bool GetIndicateur() override { return false; }
    void Empiler(IGestionMessageSimple* AGestion) override;
    void Depiler() override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

private:
    Ref<IGestionMessageSimple> Sommet() const;

    QList<Ref<IGestionMessageSimple>> FPile;
};

// A handler that passes messages to callbacks (logging handlers of tests and background runs).
class TGestionMessageSimpleCallback : public TImplemente<TObjetInterfacable, IGestionMessageSimple> {
    ZV_CLASSE(TGestionMessageSimpleCallback, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TCallbackMessage = std::function<int32_t(const QString& AMessage, const QString& ATitre, uint8_t AGenre)>;
    using TCallbackMessageAvecDelai =
        std::function<void(const QString& AMessage, const QString& ATitre, uint8_t AGenre)>;

    TGestionMessageSimpleCallback(TCallbackMessage AMessage, TCallbackMessageAvecDelai AMessageAvecDelai,
                                  bool AIndicateur);

    // The message callback's answer; 6 without callback.
    int32_t AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                            uint16_t ABoutons, QWidget* AControle, bool AAjusterLargeur,
                            bool ALibererApresUsage, uint8_t AModeEmpilage) override;
    // Calls the delayed-message callback when there is one; answers 0.
    int32_t AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelai,
                                     uint8_t AGenre, uint16_t ABoutons, uint8_t AOption1,
                                     uint8_t AOption2) override;
    bool GetIndicateur() override { return FIndicateur; }

private:
    TCallbackMessage FMessage;
    TCallbackMessageAvecDelai FMessageAvecDelai;
    bool FIndicateur;
};

// The stack registered in the dictionary of extensions, on the main thread; otherwise none.
Ref<IPileGestionMessageSimple> PileGestionMessageSimple();

// AfficherMessage on the stack; without one, the unattended answer above.
int32_t AfficherMessageSimple(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                              uint16_t ABoutons, QWidget* AControle, bool AAjusterLargeur,
                              bool ALibererApresUsage, uint8_t AModeEmpilage);
// AfficherMessageAvecDelai on the stack; without one, the unattended answer above.
int32_t AfficherMessageSimpleAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelai,
                                       uint8_t AGenre, uint16_t ABoutons, uint8_t AOption1, uint8_t AOption2);

// A yes/no question: 6 means yes.
int32_t QuestionOuiNonSimple(const QString& AMessage, const QString& ATitre);
void MessageSimpleAvecTitre(const QString& AMessage, const QString& ATitre);
void MessageSimpleInformation(const QString& AMessage);
void MessageSimpleInformationAvecTitre(const QString& AMessage, const QString& ATitre);

} // namespace zv
