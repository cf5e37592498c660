#pragma once
// The hour-label service's interface, in slot order. Array operations take the option last and answer an array result;
// the others raise the service's exception when they refuse.

#include "foundation/arrays/dynarray.h"
#include "foundation/crypto/loginchiffre.h"
#include "foundation/domains/domaine.h"
#include "foundation/invocation/serviceinvocable.h"
#include "foundation/serialisation/fluxserialisable.h"
#include "foundation/time/datetime.h"
#include "foundation/time/intervaldatetime.h"
#include "foundation/time/semaineetplace.h"
#include "foundation/types/methodesmathematique.h"
#include "model/bookings/demandesreservation.h"
#include "model/courses/parametresdiagnostic.h"
#include "model/messages/typesmessages.h"
#include "model/people/responsables.h"
#include "records/database/resultatoperationtableau.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <span>

namespace zv {

class IServiceLibelleHeure : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{CD0B359F-5476-4F45-80D4-4CC031882542}");
    virtual void ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const QString& AHoraire) = 0;
    virtual void ModifierVisibleEcranQrx(TypePositionPlage APosition, int32_t APlace, bool AVisible) = 0;
    virtual void ModifierVisibleImpressionQrx(TypePositionPlage APosition, int32_t APlace, bool AVisible) = 0;
    virtual void ModifierVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) = 0;
    virtual void ModifierVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) = 0;
    virtual void ModifierTableauHoraire(std::span<const int32_t> ATableauPlaces, std::span<const QString> ATableauHorairesDebut, std::span<const QString> ATableauHorairesFin) = 0;
    virtual void ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin) = 0;
    virtual void ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin) = 0;
    virtual void ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin) = 0;
    virtual void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLibelleHeure,
    ZV_METHODE(ModifierHoraire, "APosition", "APlace", "AHoraire"),
    ZV_METHODE(ModifierVisibleEcranQrx, "APosition", "APlace", "AVisible"),
    ZV_METHODE(ModifierVisibleImpressionQrx, "APosition", "APlace", "AVisible"),
    ZV_METHODE(ModifierVisibleEcranPlanning, "APosition", "APlace", "AVisible"),
    ZV_METHODE(ModifierVisibleImpressionPlanning, "APosition", "APlace", "AVisible"),
    ZV_METHODE(ModifierTableauHoraire, "ATableauPlaces", "ATableauHorairesDebut", "ATableauHorairesFin"),
    ZV_METHODE(ModifierTableauVisibleEcranQrx, "ATableauPlaces", "ATableauVisiblesDebut", "ATableauVisiblesFin"),
    ZV_METHODE(ModifierTableauVisibleImpressionQrx, "ATableauPlaces", "ATableauVisiblesDebut", "ATableauVisiblesFin"),
    ZV_METHODE(ModifierTableauVisibleEcranPlanning, "ATableauPlaces", "ATableauVisiblesDebut", "ATableauVisiblesFin"),
    ZV_METHODE(ModifierTableauVisibleImpressionPlanning, "ATableauPlaces", "ATableauVisiblesDebut", "ATableauVisiblesFin"))

class TRelaisServiceLibelleHeure : public TRelaisServiceInvocable<IServiceLibelleHeure> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const QString& AHoraire) override { Relayer<0>(APosition, APlace, AHoraire); }
    void ModifierVisibleEcranQrx(TypePositionPlage APosition, int32_t APlace, bool AVisible) override { Relayer<1>(APosition, APlace, AVisible); }
    void ModifierVisibleImpressionQrx(TypePositionPlage APosition, int32_t APlace, bool AVisible) override { Relayer<2>(APosition, APlace, AVisible); }
    void ModifierVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) override { Relayer<3>(APosition, APlace, AVisible); }
    void ModifierVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) override { Relayer<4>(APosition, APlace, AVisible); }
    void ModifierTableauHoraire(std::span<const int32_t> ATableauPlaces, std::span<const QString> ATableauHorairesDebut, std::span<const QString> ATableauHorairesFin) override { Relayer<5>(ATableauPlaces, ATableauHorairesDebut, ATableauHorairesFin); }
    void ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin) override { Relayer<6>(ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin); }
    void ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin) override { Relayer<7>(ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin); }
    void ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin) override { Relayer<8>(ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin); }
    void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin) override { Relayer<9>(ATableauPlaces, ATableauVisiblesDebut, ATableauVisiblesFin); }
};

class IServiceLibelleSequence : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6B95C7B9-8581-450B-9EDF-F3FDFB357333}");
    virtual void ModifierLibelle(int32_t ASequence, const QString& ALibelle) = 0;
    virtual void ModifierVisibleEcranQrx(int32_t ASequence, bool AVisible) = 0;
    virtual void ModifierVisibleImpressionQrx(int32_t ASequence, bool AVisible) = 0;
    virtual void ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) = 0;
    virtual void ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) = 0;
    virtual void ModifierTableauLibelle(std::span<const int32_t> ATableauSequence, std::span<const QString> ATableauLibelle) = 0;
    virtual void ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) = 0;
    virtual void ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) = 0;
    virtual void ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) = 0;
    virtual void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) = 0;
};
ZV_SERVICE_INVOCABLE(IServiceLibelleSequence,
    ZV_METHODE(ModifierLibelle, "ASequence", "ALibelle"),
    ZV_METHODE(ModifierVisibleEcranQrx, "ASequence", "AVisible"),
    ZV_METHODE(ModifierVisibleImpressionQrx, "ASequence", "AVisible"),
    ZV_METHODE(ModifierVisibleEcranPlanning, "ASequence", "AVisible"),
    ZV_METHODE(ModifierVisibleImpressionPlanning, "ASequence", "AVisible"),
    ZV_METHODE(ModifierTableauLibelle, "ATableauSequence", "ATableauLibelle"),
    ZV_METHODE(ModifierTableauVisibleEcranQrx, "ATableauSequence", "ATableauVisibles"),
    ZV_METHODE(ModifierTableauVisibleImpressionQrx, "ATableauSequence", "ATableauVisibles"),
    ZV_METHODE(ModifierTableauVisibleEcranPlanning, "ATableauSequence", "ATableauVisibles"),
    ZV_METHODE(ModifierTableauVisibleImpressionPlanning, "ATableauSequence", "ATableauVisibles"))

class TRelaisServiceLibelleSequence : public TRelaisServiceInvocable<IServiceLibelleSequence> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ModifierLibelle(int32_t ASequence, const QString& ALibelle) override { Relayer<0>(ASequence, ALibelle); }
    void ModifierVisibleEcranQrx(int32_t ASequence, bool AVisible) override { Relayer<1>(ASequence, AVisible); }
    void ModifierVisibleImpressionQrx(int32_t ASequence, bool AVisible) override { Relayer<2>(ASequence, AVisible); }
    void ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) override { Relayer<3>(ASequence, AVisible); }
    void ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) override { Relayer<4>(ASequence, AVisible); }
    void ModifierTableauLibelle(std::span<const int32_t> ATableauSequence, std::span<const QString> ATableauLibelle) override { Relayer<5>(ATableauSequence, ATableauLibelle); }
    void ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override { Relayer<6>(ATableauSequence, ATableauVisibles); }
    void ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override { Relayer<7>(ATableauSequence, ATableauVisibles); }
    void ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override { Relayer<8>(ATableauSequence, ATableauVisibles); }
    void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override { Relayer<9>(ATableauSequence, ATableauVisibles); }
};

// The subscribers of the base's label changes (the grids), called through the base's multicast
// invokers after a label is written.
class INotifieurModificationParametreBaseLibelle : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{15B9574A-B549-468D-9FE1-D360B459C440}");
    virtual void ApresModificationParametreBaseLibelle() = 0;
};
ZV_SERVICE_INVOCABLE(INotifieurModificationParametreBaseLibelle, ZV_METHODE(ApresModificationParametreBaseLibelle))

class TRelaisNotifieurModificationParametreBaseLibelle
    : public TRelaisServiceInvocable<INotifieurModificationParametreBaseLibelle> {
public:
    using TRelaisServiceInvocable::TRelaisServiceInvocable;
    void ApresModificationParametreBaseLibelle() override { Relayer<0>(); }
};

// Declares the interfaces above invocable with their relays (InitialiserModele calls it).
void DeclarerServicesLibellesHeures();

} // namespace zv
