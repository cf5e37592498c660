#pragma once
// What screens show of a symptom: its legend, the name of its picture in the image cache, its
// colour square, the kinds of resource it is about, and whether it can occur in a base at all.
// Screens draw; nothing here paints. The public-holiday picture ("JourFerie") is made by the
// screens from the letter UtilitaireZV_Symptome_RS_ImageLettreFerie written on "CarreBlanc12".

#include "foundation/text/chaineressource.h"
#include "model/courses/parametresdiagnostic.h"
#include "model/tables/genresressource.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

class TBaseXiZV;

ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeIntercours);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeIndisp);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeVoeu);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeIncompatibilite);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMHJ);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMHH);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeDP);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeFerie);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeS);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMJA);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMJS);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendeMDJS);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_LegendePauses);
ZV_DECLARER_CHAINE_RESSOURCE(UtilitaireZV_Symptome_RS_ImageLettreFerie);

// Colours as stored (TColor, blue in the high byte): unavailabilities light red, wishes light green.
inline constexpr uint32_t cCouleurIndisponibilite = 0x7979D4;
inline constexpr uint32_t cCouleurVoeu = 0x84C984;

// The kinds of resource a finding of the symptom is found on, and those it concerns.
TypeGenresRessourcesEx GenresDuSymptome(TypeSymptome ASymptome);
TypeGenresRessourcesEx GenresConcernesParSymptome(TypeSymptome ASymptome);
TypeGenresRessourcesEx GenresConcernesParSymptomes(const TypeSymptomes& ASymptomes);

// Empty for the symptoms without one; for a set, that of its lowest symptom that has one.
QString LegendeSymptome(TypeSymptome ASymptome);
QString LegendeSymptomes(const TypeSymptomes& ASymptomes);
// The picture's name in the image cache; empty for none.
QString ImageSymptome(TypeSymptome ASymptome);
QString ImageSymptomes(const TypeSymptomes& ASymptomes);
// 0 for none.
uint32_t CouleurSymptome(TypeSymptome ASymptome);
uint32_t CouleurSymptomes(const TypeSymptomes& ASymptomes);

// Whether the symptom can occur in the base for resources of the kinds AGenres (a limit that no
// record sets, a feature switched off, a relation table left empty: it cannot).
bool SymptomePertinent(TypeSymptome ASymptome, const TBaseXiZV& ABase, const TypeGenresRessourcesEx& AGenres);
TypeSymptomes SymptomesPertinents(const TBaseXiZV& ABase, const TypeGenresRessourcesEx& AGenres);

// The ticks of a panel of symptom check boxes, each box covering a set of symptoms: what the
// screen's panel keeps, without its controls.
class TFiltreDiagnostics {
public:
    // Answers the box's number.
    int32_t AjouterCoche(bool ACochee, const TypeSymptomes& ASymptomes);
    // The user's tick: adds or removes the box's whole set, whatever the other boxes cover.
    void Cocher(int32_t ACoche, bool ACochee);
    // Ticks exactly the boxes whose set meets ASymptomes and rebuilds the ticked symptoms.
    void SetDiagnosticsCoches(const TypeSymptomes& ASymptomes);
    const TypeSymptomes& DiagnosticsCoches() const noexcept { return FDiagsCoches; }
    int32_t NbCoches() const noexcept { return int32_t(FCoches.size()); }
    int32_t NbCochesCochees() const noexcept;
    bool EstCochee(int32_t ACoche) const { return FCoches.at(size_t(ACoche)).Cochee; }
    const TypeSymptomes& SymptomesDeCoche(int32_t ACoche) const { return FCoches.at(size_t(ACoche)).Symptomes; }

private:
    struct TypeCoche {
        TypeSymptomes Symptomes;
        bool Cochee = false;
    };
    std::vector<TypeCoche> FCoches;
    TypeSymptomes FDiagsCoches;
};

} // namespace zv
