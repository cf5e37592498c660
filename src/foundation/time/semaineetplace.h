#pragma once
// Positions in the time grid of a base: every working day has the same number of places, and the
// places of a week are numbered from 0 across the working days, the first day's first. A position
// is a week (1 to 52) and a place in that week; an interval is a closed range of positions. Both
// are bound to the TParametresSemaineEtPlace of the factory that built them, which reads the base's
// time grid live: a change of the grid changes the meaning of existing positions, and positions
// must not be used once their factory is destroyed.

#include "foundation/core/classe.h"
#include "foundation/time/datetime.h"
#include "foundation/domains/domaine.h"
#include "foundation/core/interface.h"
#include "foundation/time/jours.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace zv {

enum class TypePositionPlage : uint8_t { H_Debut, H_Fin };

using TIntegerFunction = std::function<int32_t()>;
using TDateTimeFunction = std::function<TDateTime()>;
// The hour label of the start or end of place APlace of a day, such as "8h00".
using TFuncGetStrLibelleHeures = std::function<QString(TypePositionPlage APosition, int32_t APlace)>;
// The day of the week of place APlace of the week.
using TFuncPlaceDansLaGrilleEnJourZV = std::function<TypeJourZV(int32_t APlace)>;

// What a position reads of the base's time grid. A binding left empty reads as 0 (midnight, an
// empty label, no working day).
class TParametresSemaineEtPlace : public TObject {
    ZV_CLASSE(TParametresSemaineEtPlace, TObject)
public:
    TIntegerFunction PlacesParSemaine;
    TDateTimeFunction PremiereDate;
    TFuncGetStrLibelleHeures LibelleHeures;
    TIntegerFunction PlacesParJour;
    TFuncPlaceDansLaGrilleEnJourZV FuncPlaceDansLaGrilleEnJourZV;
    const TJoursOuvres* FJoursOuvres = nullptr;
};

struct TypeSemaineEtPlace {
    TParametresSemaineEtPlace* Parametres = nullptr; // not owned
    int32_t Place = 0;
    TypeIntervalleDomaineHebdomadaire Semaine = 0;

    void Initialize(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t APlace, TParametresSemaineEtPlace* AParametres);
    // The position of a date: its week from the first date (week 1 for a date before it, at most
    // 52) and the first place of its own day, whatever its time of day (the places of the working
    // days of the week before it, at most one week's).
    void Initialize(TDateTime ADate, TParametresSemaineEtPlace* AParametres);
    // AValue places forward (back): from the last place of a week to place 0 of the next. Beyond
    // the year the week leaves 1 to 52, down to week 0 place 0 at the lowest. No move when the
    // week has no place.
    void IncPlace(int32_t AValue);
    void DecPlace(int32_t AValue);
    // The start or end of the place: the first date taken as the Monday of week 1, plus the weeks,
    // the day of the place, and its hour label read as a time (midnight when unreadable).
    TDateTime ToDateTime(TypePositionPlage APoitionPlace) const;
    // "le 02/09 à 8h00" with AAvecArticles_LeA, else "02/09 8h00".
    QString ToString(bool AAvecArticles_LeA) const;

    // Week, then place; the parameters are not compared.
    friend bool operator==(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) {
        return A.Semaine == B.Semaine && A.Place == B.Place;
    }
    friend std::strong_ordering operator<=>(const TypeSemaineEtPlace& A, const TypeSemaineEtPlace& B) {
        if (A.Semaine != B.Semaine)
            return A.Semaine <=> B.Semaine;
        return A.Place <=> B.Place;
    }
};

struct TypeIntervalSemaineEtPlace {
    TParametresSemaineEtPlace* FParametres = nullptr; // not owned
    TypeSemaineEtPlace Du;
    TypeSemaineEtPlace Au; // included

    void Initialize(TypeIntervalleDomaineHebdomadaire ASemaineDu, int32_t APlaceDu,
                    TypeIntervalleDomaineHebdomadaire ASemaineAu, int32_t APlaceAu,
                    TParametresSemaineEtPlace* AParametres);

    friend bool operator==(const TypeIntervalSemaineEtPlace& A, const TypeIntervalSemaineEtPlace& B) {
        return A.Du == B.Du && A.Au == B.Au;
    }

    int32_t DureeEnPlaces() const;
    bool FullyContains(const TypeIntervalSemaineEtPlace& AInterval) const;
    // True when they share a position.
    static bool Intersects(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2);
    // From the later start to the earlier end, with the parameters of the interval giving the start;
    // not checked to be non-empty.
    static TypeIntervalSemaineEtPlace GetIntersection(const TypeIntervalSemaineEtPlace& AInterval1,
                                                      const TypeIntervalSemaineEtPlace& AInterval2);
    // True when one starts on the place right after the other's end; the last place of week 52 has
    // no place after it.
    static bool AreContiguous(const TypeIntervalSemaineEtPlace& AInterval1, const TypeIntervalSemaineEtPlace& AInterval2);
    // "Du 02/09 à 8h00 au 03/09 à 9h00", "Le 02/09 de 8h00 à 9h00" (AIgnorerDuAuSiMemeJour, both
    // on one day), with short day names in front of the dates with AAvecLibelleJour; all in lower
    // case with AEnMinuscule.
    QString ToString(bool AIgnorerDuAuSiMemeJour, bool AEnMinuscule, bool AAvecLibelleJour) const;
};

// What the factory binds from a base's time grid; the layer that holds the time parameters, the
// hour labels and the place-to-day conversion implements it. The factory keeps a reference to it.
class IGrilleTemps : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{54344822-CCC9-4600-9C27-1163105CD53A}");
    virtual int32_t GetPlacesParSemaine() = 0;
    // The first day of week 1.
    virtual TDateTime GetPremiereDate() = 0;
    // The hour label of the start or end of place APlace of a day, as typed in the base.
    virtual QString GetHoraire(TypePositionPlage APosition, int32_t APlace) = 0;
    virtual int32_t GetPlacesParJour() = 0;
    virtual TypeJourZV PlaceDansLaGrilleEnJourZV(int32_t APlace) = 0;
    // The working-days object of the time parameters; it must live as long as the grid.
    virtual const TJoursOuvres* GetJoursOuvres() = 0;
};

class TFactoryTypeSemaineEtPlace : public TObject {
    ZV_CLASSE(TFactoryTypeSemaineEtPlace, TObject)
public:
    explicit TFactoryTypeSemaineEtPlace(IGrilleTemps* AGrilleTemps);
    ~TFactoryTypeSemaineEtPlace() override;

    TParametresSemaineEtPlace* Parametres() const { return FParametresSemaineEtPlace.get(); }

    // Week 0, place 0.
    TypeSemaineEtPlace GetSemaineEtPlace() const;
    TypeSemaineEtPlace GetSemaineEtPlace(TypeIntervalleDomaineHebdomadaire ASemaine, int32_t APlace) const;
    TypeSemaineEtPlace GetSemaineEtPlace(TDateTime ADateTime) const;
    // All zero.
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace() const;
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(uint32_t ASemaineDu, uint32_t APlaceDu, uint32_t ASemaineAu,
                                                         uint32_t APlaceAu) const;
    TypeIntervalSemaineEtPlace GetIntervalSemaineEtPlace(TDateTime ADu, TDateTime AAu) const;
    // The intersection, bound to this factory's parameters.
    TypeIntervalSemaineEtPlace GetIntersectionIntervals(const TypeIntervalSemaineEtPlace& AInterval1,
                                                        const TypeIntervalSemaineEtPlace& AInterval2) const;

private:
    std::unique_ptr<TParametresSemaineEtPlace> FParametresSemaineEtPlace;
    Ref<IGrilleTemps> FGrilleTemps;
};

} // namespace zv
