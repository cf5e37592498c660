#pragma once
// Supervision of synchronous calls over a channel: the calls being waited for, told when each
// wait begins and ends, and a check each time the application goes idle while calls wait. The
// patience supervisor shows an endless wait box once the oldest call has waited more than a
// second and, when the user asks for it in the box, interrupts every waiting call once.
//
// The wait box belongs to the desktop layer, which installs its maker (DefinirFabriqueBoite);
// without one no box is shown.
//
// User-interface thread only.

#include "foundation/core/objetinterfacable.h"
#include "foundation/types/typeinfo.h"
#include "proxies/interlocuteur.h"

#include <QtCore/QList>

#include <functional>
#include <memory>

class QTimer;

namespace zv {

class IServiceMaravel;

struct TypeAppelEnCours {
    Ref<IInterlocuteur> Interlocuteur;
    int32_t NumeroAppel = 0;
    uint32_t TickCountDebut = 0;
    bool InterruptionDemandee = false;
};

class IGestionAttenteMaxInterlocuteurServiceCommunication : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{10E098C7-0DD6-4D16-A84D-F2928D0E8446}");
    virtual void DebutAttente(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) = 0;
    virtual void FinAttente(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) = 0;
};

enum class TypeOptionPatience : uint8_t { MVPOAvecInterruption, MVPOInfinie };
ZV_ENUMERATION(TypeOptionPatience, MVPOAvecInterruption, MVPOInfinie)
using TypeOptionsPatience = TEnsemble<TypeOptionPatience::MVPOAvecInterruption, TypeOptionPatience::MVPOInfinie>;

// A skinned wait window as the supervisor sees it.
class IBoitePatience : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{7B5C2E91-3A64-4D8F-B1E7-92C0A4F6D318}");
    virtual bool InterruptionDemandee() = 0;
    virtual void Fermer() = 0;
};

using TypeFabriqueBoitePatience = std::function<Ref<IBoitePatience>(const TypeOptionsPatience& AOptions)>;

class TGestionAttenteMaxInterlocuteurServiceCommunication
    : public TImplemente<TObjetInterfacable, IGestionAttenteMaxInterlocuteurServiceCommunication> {
    ZV_CLASSE(TGestionAttenteMaxInterlocuteurServiceCommunication, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // Registers its idle service, inactive.
    TGestionAttenteMaxInterlocuteurServiceCommunication();
    ~TGestionAttenteMaxInterlocuteurServiceCommunication() override;

    virtual void Verifier() = 0;
    void DebutAttente(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) override;
    // Removes the first entry of that interlocutor and number; the last one deactivates.
    void FinAttente(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) override;

    int32_t Nombre() const { return int32_t(FAppels.size()); }
    uint32_t TickCountDebut(int32_t APosition) const { return FAppels[APosition].TickCountDebut; }
    // Asks the entry's interlocutor to interrupt the call, once.
    void InterrompreAppel(int32_t APosition, const QString& AMessage);
    bool Actif() const;

    // Milliseconds, wrapping at 32 bits.
    static uint32_t TickCount();
    // For tests: the tick source.
    static void DefinirHorloge(std::function<uint32_t()> AHorloge);

protected:
    void Desactiver();

    QList<TypeAppelEnCours> FAppels;
    Ref<IServiceMaravel> FService;
    std::unique_ptr<QTimer> FMinuterie;
};

class TPatienceInterlocuteurServiceCommunication : public TGestionAttenteMaxInterlocuteurServiceCommunication {
    ZV_CLASSE(TPatienceInterlocuteurServiceCommunication, TGestionAttenteMaxInterlocuteurServiceCommunication)
public:
    explicit TPatienceInterlocuteurServiceCommunication(bool AAvecInterruption)
        : FAvecInterruption(AAvecInterruption) {}

    // Shows the box after a second; interrupts every call when the user asked for it.
    void Verifier() override;
    // Closes the box when no call remains.
    void FinAttente(IInterlocuteur* AInterlocuteur, int32_t ANumeroAppel) override;
    virtual bool PeutAfficher() { return true; }

    bool BoiteAffichee() const { return FBoite != nullptr; }

    static void DefinirFabriqueBoite(TypeFabriqueBoitePatience AFabrique);

private:
    Ref<IBoitePatience> FBoite;
    bool FAvecInterruption;
};

} // namespace zv
