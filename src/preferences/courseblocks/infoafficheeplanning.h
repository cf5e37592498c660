#pragma once
// What the course blocks of a timetable show, and in which order, for each kind of resource whose
// timetable is displayed: one record per kind and piece of information, with its visibility and
// its rank in the block (from 1).
//
// Stored form (the binary formatter of the user preferences): the number of records (Cardinal),
// 8 (Cardinal, a size field kept as it always was), then each record by kind then rank:
// GenreRessource (4 bytes), GenreAffiche (4 bytes), Visible (1 byte), RangAffiche (Cardinal),
// 13 bytes a record. Reading lays the records read over those of the table, by kind and piece.

#include "foundation/types/typeinfo.h"
#include "model/tables/genresressource.h"
#include "records/tables/xicourant.h"

#include <QtCore/QList>

#include <cstdint>

namespace zv {

class IFormatter;
class TIndexComparaison_;
class TParametresSite;

enum class TypeGenreAAfficher : uint8_t {
    AffMatiere, AffProf, AffClasse, AffSalle, AffPond, AffMemo, AffTypo, AffSite, AffAutrePublic, AffSalleDemande
};
ZV_ENUMERATION_NOMS(TypeGenreAAfficher, AffMatiere, AffProf, AffClasse, AffSalle, AffPond, AffMemo, AffTypo, AffSite,
                    AffAutrePublic, AffSalleDemande)
using TypeArrayOfGenreAAfficher = QList<TypeGenreAAfficher>;

struct TypeInfoAfficheePlanning {
    TypeGenreRessourceEx GenreRessource = TypeGenreRessourceEx::ProfesseurEx;
    TypeGenreAAfficher GenreAffiche = TypeGenreAAfficher::AffMatiere;
    bool Visible = false;
    uint32_t RangAffiche = 0;

    friend bool operator==(const TypeInfoAfficheePlanning&, const TypeInfoAfficheePlanning&) = default;
};
ZV_ARTICLE(TypeInfoAfficheePlanning, ZV_CHAMP(GenreRessource), ZV_CHAMP(GenreAffiche), ZV_CHAMP(Visible),
           ZV_CHAMP(RangAffiche))

class TXiInfoAfficheePlanning : public TXiCourantDe<TypeInfoAfficheePlanning> {
    ZV_CLASSE(TXiInfoAfficheePlanning, TXiCourantDe<TypeInfoAfficheePlanning>)
public:
    // The block of the base's sites, not owned: the site piece is shown only while they are used.
    explicit TXiInfoAfficheePlanning(const TParametresSite* AParametresSite);

    // Adds the records of the teachers, groupings, promotions, rooms, students and subjects.
    void InitialiserParDefaut();

    // The visible pieces of the kind in rank order; the parts of a promotion and the partitions
    // show the promotion's; the site only while sites are used.
    TypeArrayOfGenreAAfficher GenresAAfficher(TypeGenreRessourceEx AGenre) const;
    // Makes the record of that kind and rank current; true when it exists.
    bool ChercherRang(TypeGenreRessourceEx AGenre, uint32_t ARang);
    bool SitesActifs() const;
    // The current record is the site piece and sites are not used.
    bool EstInfoSiteMasquee() const;
    // From a hidden site piece, one step forward or backward in rank order.
    void SauterInfoSiteMasquee(bool AEnAvant);
    // The kind's record of rank 1, a hidden site piece skipped forward; true when found.
    bool PositionnerSurPremier(TypeGenreRessourceEx AGenre);
    // The rank of the kind's site piece; all bits set when it has none.
    uint32_t RangInfoSite(TypeGenreRessourceEx AGenre) const;

    // The whole block is read before the table changes: a truncated block or a value outside its
    // enumeration raises ("Erreur de lecture du flux") and changes nothing. False for a block
    // without records, and when a record could not be stored (the rest of the block is skipped).
    bool Lire(IFormatter* AFormatter);
    bool Ecrire(IFormatter* AFormatter) const;

    // Kind then piece, and kind then rank; a partial key of level 1 compares only the kind.
    TIndexComparaison_* IndexGenre() const noexcept { return FIndexGenre; }
    TIndexComparaison_* IndexRang() const noexcept { return FIndexRang; }

    using TXiCourantDe<TypeInfoAfficheePlanning>::Lire;

private:
    uint32_t NumeroDeGenre(TypeGenreRessourceEx AGenre, TypeGenreAAfficher AAffiche) const;

    const TParametresSite* FParametresSite;
    TIndexComparaison_* FIndexGenre;
    TIndexComparaison_* FIndexRang;
};

} // namespace zv
