#pragma once
// The services of the grid's labels: the start and end label of each place of the day with their
// four visibility flags (TServiceLibelleHeure), and the label of each hour of the sequence grid
// with its flags (TServiceLibelleSequence). They write the base's parameter blocks, no table, in
// no transaction. A label change, single or over an array, tells the subscribers of
// INotifieurModificationParametreBaseLibelle once; a visibility change tells nobody. A change
// needs a user connected otherwise than for consultation.
//
// Bad arguments are refused with EArgumentInvalide before anything is written: a place outside
// the labels' entries (0 to 144), an hour outside 0 to 23, parallel arrays of different lengths.

#include "model/parameters/interfaceslibellesheures.h"
#include "model/parameters/parametreslibelles.h"
#include "services/servicebase.h"

namespace zv {

class TServiceLibelleHeure : public TImplemente<TServiceZV, IServiceLibelleHeure> {
    ZV_CLASSE(TServiceLibelleHeure, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    void ModifierHoraire(TypePositionPlage APosition, int32_t APlace, const QString& AHoraire) override;
    void ModifierVisibleEcranQrx(TypePositionPlage APosition, int32_t APlace, bool AVisible) override;
    void ModifierVisibleImpressionQrx(TypePositionPlage APosition, int32_t APlace, bool AVisible) override;
    void ModifierVisibleEcranPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) override;
    void ModifierVisibleImpressionPlanning(TypePositionPlage APosition, int32_t APlace, bool AVisible) override;
    // Place ATableauPlaces[k] gets ATableauHorairesDebut[k] and ATableauHorairesFin[k].
    void ModifierTableauHoraire(std::span<const int32_t> ATableauPlaces, std::span<const QString> ATableauHorairesDebut,
                                std::span<const QString> ATableauHorairesFin) override;
    // For each place P = ATableauPlaces[k]: its start flag from ATableauVisiblesDebut[k]; from the
    // second element on, unless P is the last place of the day (or place 0), the end flag of
    // place P - 1 from ATableauVisiblesFin[k - 1] when place 0 is among the places, from
    // ATableauVisiblesFin[k] otherwise.
    void ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut,
                                        std::span<const bool> ATableauVisiblesFin) override;
    void ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut,
                                             std::span<const bool> ATableauVisiblesFin) override;
    void ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauPlaces, std::span<const bool> ATableauVisiblesDebut,
                                             std::span<const bool> ATableauVisiblesFin) override;
    void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauPlaces,
                                                  std::span<const bool> ATableauVisiblesDebut,
                                                  std::span<const bool> ATableauVisiblesFin) override;

protected:
    void RecenserProxies() override;

private:
    void ModifierVisible(TypeVisibiliteLibelle AGenre, TypePositionPlage APosition, int32_t APlace, bool AVisible);
    void ModifierTableauVisible(TypeVisibiliteLibelle AGenre, std::span<const int32_t> ATableauPlaces,
                                std::span<const bool> ATableauVisiblesDebut, std::span<const bool> ATableauVisiblesFin);
};

class TServiceLibelleSequence : public TImplemente<TServiceZV, IServiceLibelleSequence> {
    ZV_CLASSE(TServiceLibelleSequence, TServiceZV)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    using TImplemente::TImplemente;

    // An empty label is written "-".
    void ModifierLibelle(int32_t ASequence, const QString& ALibelle) override;
    void ModifierVisibleEcranQrx(int32_t ASequence, bool AVisible) override;
    void ModifierVisibleImpressionQrx(int32_t ASequence, bool AVisible) override;
    void ModifierVisibleEcranPlanning(int32_t ASequence, bool AVisible) override;
    void ModifierVisibleImpressionPlanning(int32_t ASequence, bool AVisible) override;
    void ModifierTableauLibelle(std::span<const int32_t> ATableauSequence, std::span<const QString> ATableauLibelle) override;
    void ModifierTableauVisibleEcranQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override;
    void ModifierTableauVisibleImpressionQrx(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override;
    void ModifierTableauVisibleEcranPlanning(std::span<const int32_t> ATableauSequence, std::span<const bool> ATableauVisibles) override;
    void ModifierTableauVisibleImpressionPlanning(std::span<const int32_t> ATableauSequence,
                                                  std::span<const bool> ATableauVisibles) override;

protected:
    void RecenserProxies() override;

private:
    void ModifierVisible(TypeVisibiliteLibelle AGenre, int32_t ASequence, bool AVisible);
    void ModifierTableauVisible(TypeVisibiliteLibelle AGenre, std::span<const int32_t> ATableauSequence,
                                std::span<const bool> ATableauVisibles);
};

} // namespace zv
