#pragma once
// The kinds of the web publication settings and the text forms their values are kept in.

#include "foundation/containers/ensemble.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QString>

#include <cstdint>

namespace zv {

struct TypeDomaine;

enum class TypeHttpVariable : uint8_t {
    TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString, TypeHttpColor,
    TypeHttpAlignment_Inutilise, TypeHttpFontStyles_Inutilise, TypeHttpDateTime, TypeHttpDomaine,
    TypeHttpTraduction, TypeHttpNote, TypeHttpEnsembleCardinal, TypeHttpLongNote, TypeHttpDouble,
    TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf, TypeHttpDoubleNote,
    TypeHttpInteger, TypeHttpHtml, TypeHttpJSON, TypeHttpChaineBrute, TypeHttpElement,
    TypeHttpFichierBase64, TypeHttpEnsembleNombre
};
ZV_ENUMERATION_NOMS(TypeHttpVariable, TypeHttpCategorie, TypeHttpCardinal, TypeHttpBoolean, TypeHttpString,
                    TypeHttpColor, TypeHttpAlignment_Inutilise, TypeHttpFontStyles_Inutilise, TypeHttpDateTime,
                    TypeHttpDomaine, TypeHttpTraduction, TypeHttpNote, TypeHttpEnsembleCardinal, TypeHttpLongNote,
                    TypeHttpDouble, TypeHttpArrondi, TypeHttpEnsemble, TypeHttpIP, TypeHttpUrl, TypeHttpSetOf,
                    TypeHttpDoubleNote, TypeHttpInteger, TypeHttpHtml, TypeHttpJSON, TypeHttpChaineBrute,
                    TypeHttpElement, TypeHttpFichierBase64, TypeHttpEnsembleNombre)

// The name the SQL export writes for a kind; AValeur is left as it is for the kinds it does not name.
void NomTypeHttpVariable(TypeHttpVariable AType, QString& AValeur);

enum class TypeHttpContenuCours : uint8_t {
    HttpContenuCours_Matiere, HttpContenuCours_Enseignant, HttpContenuCours_Public, HttpContenuCours_Salle,
    HttpContenuCours_Ponderation, HttpContenuCours_Memo, HttpContenuCours_NumSeance, HttpContenuCours_Typologie,
    HttpContenuCours_Dates, HttpContenuCours_Horaires, HttpContenuCours_Site, HttpContenuCours_Programme,
    HttpContenuCours_Groupe, HttpContenuCours_Classe, HttpContenuCours_TD, HttpContenuCours_Option,
    HttpContenuCours_AutrePublic, HttpContenuCours_DemandeSalle, __HttpContenuCours_MotifAnnulationCours,
    HttpContenuCours_Etudiant, HttpContenuCours_PeriodeNotation
};

// The tab shown first in a space of kind AGenre (taken modulo 128).
uint8_t IndiceOngletParDefaut(uint8_t AGenre);

// A set of 0 to 87 in 11 bytes.
using TypeEnsembleHttp = TEnsemble<0, 87>;

class THttpChaine {
public:
    THttpChaine() = delete;

    static QString BooleanToString(bool AValeur);
    // "0"-padded on the left to ATaille characters; a longer text is kept whole.
    static QString CardinalToString(uint32_t AValeur, uint32_t ATaille = 0);
    // 0 for a text that is not a decimal integer, a negative one, or one of 2^32 or more.
    static uint32_t StringToCardinal(const QString& AValeur);
    // "#RRGGBB"; a system colour (negative) is written as $F0F0F0.
    static QString TColorToString(int32_t ACouleur);
    // 52 characters, "1" for each week of the domain.
    static QString TypeDomaineToString(const TypeDomaine& ADomaine);
    // "[a..b,c]" or a string of "0" and "1" (position p for value p). False, with an empty set, for a
    // bracketed list with an item that is not a non-negative integer.
    static bool StringToEnsembleCardinal(const QString& AChaine, TypeEnsembleCardinal& AEnsemble);
    static QString EnsembleCardinalToString(const TypeEnsembleCardinal& AEnsemble);
    // The accepted values up to 80; otherwise the "1" characters of positions 1 to 80.
    static void StringToTypeEnsemble(const QString& AChaine, TypeEnsembleHttp& AEnsemble);
};

} // namespace zv
