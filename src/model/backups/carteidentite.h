#pragma once
// The identity card of a base: what the base holds (subjects, teachers, classes, courses,
// students, grades...) and when and under which name it was written, as a small XML text kept in
// the "PROPRIETES" block of every base file. The list of backups reads it from a file without
// loading the base: only the header and the parameter blocks are read.
//
// The text, in UTF-8 with a byte-order mark, holds under the root "CARTEIDENTITE" the element
// "VERSION" ("ZV10"), the 23 figures in the order of TypeIdentite, then "DATECONSTRUCTION",
// "DATEECRITURE" and "NOMBASEORIGINAL": numbers in decimal, booleans "true" or "false", dates as
// yyyy-mm-ddThh:nn:ss.

#include "foundation/time/datetime.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace zv {

class IInstanciateurBase;
class TBaseXiZV;

struct TypeIdentite {
    uint32_t NbMatieres = 0;
    uint32_t NbProfs = 0;
    uint32_t NbClasses = 0;
    uint32_t NbTDs = 0;
    uint32_t NbOptions = 0;
    uint32_t NbGroupes = 0;
    uint32_t NbSalles = 0;
    uint32_t NbSites = 0;
    bool AvecSites = false;
    uint32_t NbEleves = 0;
    bool AvecEleves = false;
    uint32_t NbResponsables = 0;
    uint32_t NbCours = 0;
    uint32_t NbModules = 0;
    uint32_t NbCursus = 0;
    bool AvecCursus = false;
    uint32_t NbDemandes = 0;
    uint32_t NbProgrammes = 0;
    uint32_t NbAbsencesEleves = 0;
    uint32_t NbDocsJoints = 0;
    uint32_t NbDevoirs = 0;
    uint32_t NbNotes = 0;
    uint32_t NbAppreciations = 0;

    bool operator==(const TypeIdentite&) const = default;
};

class TCarteIdentiteZV {
public:
    // The text as stored: UTF-8 with its byte-order mark.
    QByteArray EnXml() const;
    // The same as a string, its first character the byte-order mark.
    QString EnTexte() const;
    // Fills the card from ATexte (with or without the byte-order mark). An empty text, or one that
    // is no XML, leaves the card as it was; a root other than "CARTEIDENTITE", or one without
    // "VERSION", raises "Noeud racine invalide". A missing element reads 0, false or empty; a
    // missing or unreadable date 0.
    void LireCarteIdentite(const QString& ATexte);

    TypeIdentite Identite;
    TDateTime DateConstruction;
    TDateTime DateEcriture;
    QString NomBaseOriginal;
};

class TCarteIdentiteBaseZV : public TCarteIdentiteZV {
public:
    // The figures of ABaseXi. The construction date is 0; with AHorsTemps (the base is written
    // for a comparison) the writing date is 0 and the name empty, otherwise now and ANomBase.
    void ConstruireCarteIdentite(const TBaseXiZV& ABaseXi, const QString& ANomBase, bool AHorsTemps);
};

// The card of ABaseXi as the "PROPRIETES" block keeps it.
QString CarteIdentiteEnTexte(const TBaseXiZV& ABaseXi, bool AHorsTemps, const QString& ANomBase);

// The card of the base file ANomFichier, read with the header and parameter blocks only, through a
// base that AInstanciateurBase makes; ATexte receives its text. False (the card unchanged) when the
// file does not exist or cannot be read.
bool LireCarteIdentiteFichier(const QString& ANomFichier, TCarteIdentiteZV& ACarte, IInstanciateurBase* AInstanciateurBase,
                              QString& ATexte);

} // namespace zv
