#pragma once
// Days of the week numbered as in ISO 8601 (Monday = 1), sets of them, and the working days.

#include "foundation/core/classe.h"
#include "foundation/core/classefinalisable.h"
#include "foundation/time/datetime.h"

#include <QtCore/QString>

#include <cstdint>
#include <initializer_list>

namespace zv {

enum class TypeJourZV_Base : uint8_t {
    ZV_Bidon = 0,
    ZV_Lundi = 1,
    ZV_Mardi = 2,
    ZV_Mercredi = 3,
    ZV_Jeudi = 4,
    ZV_Vendredi = 5,
    ZV_Samedi = 6,
    ZV_Dimanche = 7,
};

// A day of the week: ZV_Lundi to ZV_Dimanche only.
using TypeJourZV = TypeJourZV_Base;

constexpr int Ord(TypeJourZV AJour) {
    return static_cast<int>(AJour);
}
// AJour from 1 (Monday) to 7 (Sunday).
constexpr TypeJourZV JourZV(int AJour) {
    return static_cast<TypeJourZV>(AJour);
}

// A set of days in one byte: bit d is day d; bit 0 belongs to no day.
struct TypeEnsembleJoursZV {
    uint8_t Octet = 0;

    constexpr TypeEnsembleJoursZV() = default;
    constexpr explicit TypeEnsembleJoursZV(uint8_t AOctet) : Octet(AOctet) {}
    constexpr TypeEnsembleJoursZV(std::initializer_list<TypeJourZV> AJours) {
        for (TypeJourZV j : AJours)
            Inclure(j);
    }

    constexpr bool Contient(TypeJourZV AJour) const { return (Octet >> Ord(AJour)) & 1; }
    constexpr void Inclure(TypeJourZV AJour) { Octet = uint8_t(Octet | (1u << Ord(AJour))); }
    constexpr void Exclure(TypeJourZV AJour) { Octet = uint8_t(Octet & ~(1u << Ord(AJour))); }
    constexpr bool EstVide() const { return Octet == 0; }

    friend constexpr bool operator==(TypeEnsembleJoursZV, TypeEnsembleJoursZV) = default;
    friend constexpr TypeEnsembleJoursZV operator+(TypeEnsembleJoursZV a, TypeEnsembleJoursZV b) {
        return TypeEnsembleJoursZV(uint8_t(a.Octet | b.Octet));
    }
    friend constexpr TypeEnsembleJoursZV operator*(TypeEnsembleJoursZV a, TypeEnsembleJoursZV b) {
        return TypeEnsembleJoursZV(uint8_t(a.Octet & b.Octet));
    }
    friend constexpr TypeEnsembleJoursZV operator-(TypeEnsembleJoursZV a, TypeEnsembleJoursZV b) {
        return TypeEnsembleJoursZV(uint8_t(a.Octet & ~b.Octet));
    }
};

class TJourZV : public TClasseNonInstanciable {
public:
    static TypeJourZV JourZVDuJourDeDate(TDateTime ALaDate);
    // Monday = 0: the day number of the working-day routines of the libraries.
    static int IJourZVEnIJourOuvreDesLibrairies(int IJourZV);
    static TDateTime DateDuJourZVDeLaMemeSemaineQueDate(TypeJourZV AJourZV, TDateTime ALaDate);
    // Day AJourZV of week ANoSemaine (week 1 being the Monday-to-Sunday week of APremiereDate).
    // Keeps the days of the last first date's week in a process-wide cache.
    static TDateTime DateDuJourZVEtDeLaSemaineNumero(TDateTime APremiereDate, TypeJourZV AJourZV, int ANoSemaine);
    // The day name; all in upper case with AUpperCase, else with A1ereLettreUpperCase its first letter.
    static QString JourToStr(TypeJourZV AJourZV, bool ANomLong, bool AUpperCase, bool A1ereLettreUpperCase);
    static uint32_t CompterJours(TypeEnsembleJoursZV ASetJours);
    // The first present from Monday, the last from Sunday backwards; ZV_Lundi for an empty set.
    static TypeJourZV ChercherLePremierJour(TypeEnsembleJoursZV ASetJours);
    static TypeJourZV ChercherLeDernierJour(TypeEnsembleJoursZV ASetJours);
    static uint32_t EnsembleJoursZVEnCardinal(TypeEnsembleJoursZV AValeur);
    // The low byte of AValeur.
    static TypeEnsembleJoursZV CardinalEnEnsembleJoursZV(uint32_t AValeur);
};

class TJours : public TObject {
    ZV_CLASSE(TJours, TObject)
public:
    TJours() = default;

    TypeEnsembleJoursZV GetValeur() const { return FValeur; }
    // Stores the set when it differs from the current one.
    virtual void SetValeur(TypeEnsembleJoursZV AValeur);

    int Count() const;
    TypeJourZV RecupererLePremierJour() const;
    TypeJourZV RecupererLeDernierJour() const;
    bool Contient(TDateTime ADate) const;
    bool Contient(TypeJourZV AJourZV) const;
    // The long names of the days present, Monday first, separated by ", ".
    QString JoursEnChaine() const;

protected:
    TypeEnsembleJoursZV FValeur;
};

class TJoursOuvres : public TJours {
    ZV_CLASSE(TJoursOuvres, TJours)
public:
    // Monday to Saturday, set through this class's SetValeur: a subclass that must see the first
    // value in its own override sets it again in its constructor.
    TJoursOuvres();

    bool EstUnJourOuvre(TDateTime ADate) const { return Contient(ADate); }
    bool EstUnJourOuvre(TypeJourZV AJourZV) const { return Contient(AJourZV); }
    // The working day of rank AJourDansLaGrille (0 = the first from Monday); ZV_Lundi when none.
    TypeJourZV IJourDansLaGrilleEnIJourZV(int AJourDansLaGrille) const;
    // The column of AJourZV in a grid starting on A1erJourDeGrille that shows working days only.
    int IJourZVEnIJourDansLaGrille(TypeJourZV AJourZV, TypeJourZV A1erJourDeGrille) const;
};

} // namespace zv
