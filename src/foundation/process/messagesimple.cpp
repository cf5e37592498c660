#include "foundation/process/messagesimple.h"

#include "foundation/core/dictionnaireextensions.h"
#include "foundation/errors/exception.h"
#include "foundation/process/threadprincipal.h"

namespace zv {

namespace {

constexpr int32_t CResultatOui = 6;
constexpr int32_t CResultatNon = 7;
constexpr int32_t CResultatAnnuler = 2;

// Nobody can answer: a question (a confirmation, or a request with Yes) gets No when it offers
// it, else Cancel; never Yes. Other messages answer 6.
int32_t ReponseSansInterlocuteur(uint8_t AGenre, uint16_t ABoutons) {
    if (AGenre != 1 && !(ABoutons & 1u))
        return CResultatOui;
    return ABoutons & 2u ? CResultatNon : CResultatAnnuler;
}

[[noreturn]] void ErreurPileDesequilibree() {
    throw EListError(QStringLiteral("Opération en file d'attente ou pile déséquilibrée"));
}

} // namespace

// --- TPileGestionMessageSimple ---

TPileGestionMessageSimple::TPileGestionMessageSimple(IGestionMessageSimple* AGestion) : TObjetInterfacable(true) {
    if (AGestion)
        FPile.append(Ref<IGestionMessageSimple>(AGestion));
}

bool TPileGestionMessageSimple::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IPileGestionMessageSimple, IGestionMessageSimple>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

Ref<IGestionMessageSimple> TPileGestionMessageSimple::Sommet() const {
    if (FPile.isEmpty())
        ErreurPileDesequilibree();
    return FPile.last(); // held for the call: the handler may pop itself
}

int32_t TPileGestionMessageSimple::AfficherMessage(bool AAfficher, const QString& AMessage, const QString& ATitre,
                                                   uint8_t AGenre, uint16_t ABoutons, QWidget* AControle,
                                                   bool AAjusterLargeur, bool ALibererApresUsage,
                                                   uint8_t AModeEmpilage) {
    const Ref<IGestionMessageSimple> gestion = Sommet();
    if (!gestion)
        return ReponseSansInterlocuteur(AGenre, ABoutons);
    return gestion->AfficherMessage(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur,
                                    ALibererApresUsage, AModeEmpilage);
}

int32_t TPileGestionMessageSimple::AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre,
                                                            uint32_t ADelai, uint8_t AGenre, uint16_t ABoutons,
                                                            uint8_t AOption1, uint8_t AOption2) {
    const Ref<IGestionMessageSimple> gestion = Sommet();
    if (!gestion)
        return 0;
    return gestion->AfficherMessageAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AOption1, AOption2);
}

void TPileGestionMessageSimple::Empiler(IGestionMessageSimple* AGestion) {
    FPile.append(Ref<IGestionMessageSimple>(AGestion));
}

void TPileGestionMessageSimple::Depiler() {
    if (FPile.isEmpty())
        ErreurPileDesequilibree();
    // Released once the stack is consistent again: its destructor may use the stack.
    const Ref<IGestionMessageSimple> gestion = FPile.takeLast();
}

// --- TGestionMessageSimpleCallback ---

TGestionMessageSimpleCallback::TGestionMessageSimpleCallback(TCallbackMessage AMessage,
                                                             TCallbackMessageAvecDelai AMessageAvecDelai,
                                                             bool AIndicateur)
    : TImplemente(true), FMessage(std::move(AMessage)), FMessageAvecDelai(std::move(AMessageAvecDelai)),
      FIndicateur(AIndicateur) {}

int32_t TGestionMessageSimpleCallback::AfficherMessage(bool, const QString& AMessage, const QString& ATitre,
                                                       uint8_t AGenre, uint16_t, QWidget*, bool, bool, uint8_t) {
    if (!FMessage)
        return CResultatOui;
    return FMessage(AMessage, ATitre, AGenre);
}

int32_t TGestionMessageSimpleCallback::AfficherMessageAvecDelai(const QString& AMessage, const QString& ATitre,
                                                                uint32_t, uint8_t AGenre, uint16_t, uint8_t,
                                                                uint8_t) {
    if (FMessageAvecDelai)
        FMessageAvecDelai(AMessage, ATitre, AGenre);
    return 0;
}

// --- Free routines ---

Ref<IPileGestionMessageSimple> PileGestionMessageSimple() {
    Ref<IPileGestionMessageSimple> pile;
    if (EstThreadPrincipal())
        TSingletonDictionnaireExtensions::TryGet(pile);
    return pile;
}

int32_t AfficherMessageSimple(bool AAfficher, const QString& AMessage, const QString& ATitre, uint8_t AGenre,
                              uint16_t ABoutons, QWidget* AControle, bool AAjusterLargeur,
                              bool ALibererApresUsage, uint8_t AModeEmpilage) {
    const Ref<IPileGestionMessageSimple> pile = PileGestionMessageSimple();
    if (!pile)
        return ReponseSansInterlocuteur(AGenre, ABoutons);
    return pile->AfficherMessage(AAfficher, AMessage, ATitre, AGenre, ABoutons, AControle, AAjusterLargeur,
                                 ALibererApresUsage, AModeEmpilage);
}

int32_t AfficherMessageSimpleAvecDelai(const QString& AMessage, const QString& ATitre, uint32_t ADelai,
                                       uint8_t AGenre, uint16_t ABoutons, uint8_t AOption1, uint8_t AOption2) {
    const Ref<IPileGestionMessageSimple> pile = PileGestionMessageSimple();
    if (!pile)
        return ReponseSansInterlocuteur(AGenre, ABoutons);
    return pile->AfficherMessageAvecDelai(AMessage, ATitre, ADelai, AGenre, ABoutons, AOption1, AOption2);
}

int32_t QuestionOuiNonSimple(const QString& AMessage, const QString& ATitre) {
    return AfficherMessageSimple(true, AMessage, ATitre, 1, 0b11, nullptr, false, true, 0);
}

void MessageSimpleAvecTitre(const QString& AMessage, const QString& ATitre) {
    AfficherMessageSimple(true, AMessage, ATitre, 0, 0b1000, nullptr, false, true, 0);
}

void MessageSimpleInformation(const QString& AMessage) {
    AfficherMessageSimple(true, AMessage, QString(), 3, 0b1000, nullptr, false, true, 0);
}

void MessageSimpleInformationAvecTitre(const QString& AMessage, const QString& ATitre) {
    AfficherMessageSimple(true, AMessage, ATitre, 3, 0b1000, nullptr, false, true, 0);
}

} // namespace zv
