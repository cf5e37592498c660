#pragma once
// The computation of every average from a table of grades. The default scale S comes from the one
// virtual operation, so the computation does not know where the grading settings live. None of the
// operations changes the object; tables given by value are the caller's to reuse.

#include "model/parameters/note.h"
#include "records/database/requetesxi.h"

#include <QtCore/QString>

namespace zv {

class TRequetesCPCalculMoyenne : public TRequetesXi {
    ZV_CLASSE(TRequetesCPCalculMoyenne, TRequetesXi)
public:
    virtual TypeNote BaremeParDefaut() const = 0;
    // The exact half of S: 15 gives 7.50.
    TypeNote MoitieBaremeParDefaut() const;
    uint32_t BaremeParDefautEntier() const;
    TypeNote MoitieBareme(TypeNote ABareme) const;

    void AjouterNote(TypeNote ANote, TypeNote ACoefficient, bool AFacultatifNote, bool AFacultatifBonus,
                     bool ASiSuperieureA10, TypeNote ABareme, bool ARamenerSur20, TypeTableauDeNotes& ATableau) const;
    TypeSommeNotes SommeNotesPonderees(const TypeTableauDeNotes& ATableau, bool AAvecOptions) const;
    TypeSommeNotes SommeBaremesPonderes(const TypeTableauDeNotes& ATableau, bool AAvecOptions) const;
    void FiltrerNotes(const TypeTableauDeNotes& ASource, TypeTableauDeNotes& ACible, bool ATout, bool ANormales,
                      bool AFacultativesNotes, bool ABonusAuDessus, bool AFiltreSiSuperieure) const;
    // NoteIndefinie for no grade or a zero divisor; codes pass through.
    TypeNote CalculerMoyenneSurBareme(const TypeTableauDeNotes& ATableau, bool AAvecOptions, TypeNote APoidsHaute,
                                      TypeNote APoidsBasse, TypeArrondiNote AArrondi, TypeNote ABareme,
                                      bool APlafonner) const;
    TypeNote CalculerMoyenne(const TypeTableauDeNotes& ATableau, bool AAvecOptions, TypeNote APoidsHaute,
                             TypeNote APoidsBasse, TypeArrondiNote AArrondi) const;
    // Codes are left alone; APlafonner caps at S.
    void Arrondir(TypeNote& AValeur, TypeArrondiNote AArrondi, bool APlafonner) const;
    // ACorrection is signed (bit 15); the result lies between 0 and S.
    TypeNote AppliquerCorrection(TypeNote AMoyenne, TypeNote ACorrection) const;
    TypeNote Mediane(const TypeTableauDeNotes& ATableau) const;
    void TrierNotes(TypeTableauDeNotes& ATableau) const;
    TypeNote NoteMaximale(const TypeTableauDeNotes& ATableau) const;
    TypeNote NoteMinimale(const TypeTableauDeNotes& ATableau) const;
    int NombreNotesEntre(const TypeTableauDeNotes& ATableau, TypeNote ABas, TypeNote AHaut) const;
    // S for an empty, unreadable or negative text and for a number above 100.
    TypeNote BaremeDepuisTexte(const QString& ATexte) const;

    // AValeur on scale ABareme brought to S (codes unchanged).
    TypeNote RamenerAuBaremeParDefaut(TypeNote AValeur, TypeNote ABareme) const;

private:
    TypeNote Quotient(const TypeTableauDeNotes& ATableau, bool AMixte) const;
    bool SiSuperieureRetenue(const TypeTableauDeNotes& ATableau, int AIndice, bool AFiltreSiSuperieure) const;
    void AjouterDepuis(const TypeTableauDeNotes& ASource, int AIndice, TypeTableauDeNotes& ACible) const;
};

} // namespace zv
