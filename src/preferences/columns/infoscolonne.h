#pragma once
// The columns of the lists: the list kinds, the attributes and widths of a column, the table that
// holds one record per column of every list kind (the user's choices of rank, visibility and width
// live in it), and the catalogue class from which each entity's catalogue of columns derives.

#include "foundation/types/typeinfo.h"
#include "records/tables/xicourant.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>
#include <cstdint>

namespace zv {

class TIndexComparaison_;
class TXiFamille;
class TXiInfosColonne;
enum class TypeAcces : uint8_t;

// The classes of screen size, the last one being the width used in prints.
enum class TypeGenreResolution : uint8_t {
    TailleMini, Taille640X480, Taille800X600, Taille1024X768, Taille1152X864, Taille1280X1024, Taille1600X1200,
    TailleImp
};
ZV_ENUMERATION(TypeGenreResolution, TailleMini, TailleImp)
inline constexpr int cNombreGenresResolution = 8;

// A column of a list shown on screen, or of a printed list.
enum class TypeGenreInfosColonne : uint8_t { Affichage, Impression };
ZV_ENUMERATION(TypeGenreInfosColonne, Affichage, Impression)

// May be offered at all, is shown, its cells may be edited, the user may hide it.
enum class TypeAttributColonne : uint8_t { ColAutorise, ColVisible, ColEditable, ColSupprimable };
ZV_ENUMERATION(TypeAttributColonne, ColAutorise, ColSupprimable)
using TypeAttributsColonne = TEnsemble<TypeAttributColonne::ColAutorise, TypeAttributColonne::ColSupprimable>;

// One width in pixels per class of screen size.
using TypeTableauTaille = std::array<int32_t, cNombreGenresResolution>;

enum class TypeEnumereListe : uint8_t {
    ListeAffichageMatiere, ListeImpressionMatiere, ListeAffichageModule, ListeImpressionModule,
    ListeAffichageCursus, ListeImpressionCursus, ListeAffichageProf, ListeImpressionProf, ListeAffichageGroupe,
    ListeImpressionGroupe, ListeAffichageClasse, ListeImpressionClasse, ListeAffichageSalle, ListeImpressionSalle,
    ListeAffichageEleve, ListeImpressionEleve, ListeAffichageParents, ListeImpressionParents, ListeAffichageCours,
    ListeImpressionCours, ListeAffichageCoursPourAbsences, ListeImpressionCoursPourAbsences,
    ListeAffichageServiceMatiere, ListeImpressionServiceMatiere, ListeAffichageServiceProf,
    ListeImpressionServiceProf, ListeAffichageServiceClasse, ListeImpressionServiceClasse,
    ListeAffichageServiceSalle, ListeImpressionServiceSalle, ListeAffichageDemandeReservation,
    ListeImpressionDemandeReservation, ListeAffichageSuiviDeDemandes, ListeImpressionSuiviDeDemandes,
    ListeAffichageCourrier, ListeAffichageArchiveCourrier, ListeImpressionDebutCours, ListeAffichageAbsenceEleve,
    ListeImpressionAbsenceEleve, ListeAffichageCoursAppelOblig, ListeAffichageAppelsNonFaits,
    ListeAffichageGrilleAbsenceEleve, ListeAffichageCoursManques, ListeAffichageCoursNonPlaces,
    ListeAffichageEntreprise, ListeImpressionEntreprise, ListeAffichageMaitreDeStage, ListeImpressionMaitreDeStage,
    ListeAffichageStage, ListeAffichageAbsenteisme, ListeImpressionAbsenteisme, ListeAffichagePanneauLumineux,
    ListeImpressionPanneauLumineux, ListeAffichageOral
};
ZV_ENUMERATION(TypeEnumereListe, ListeAffichageMatiere, ListeAffichageOral)
inline constexpr int cNombreListes = 54;

// The lists of teaching services, whose records the stored choices leave alone.
constexpr bool EstListeServices(TypeEnumereListe AListe) {
    return AListe >= TypeEnumereListe::ListeAffichageServiceMatiere &&
           AListe <= TypeEnumereListe::ListeImpressionServiceSalle;
}
// The lists whose columns may each stand for a family of the base.
constexpr bool EstListeAvecColonnesFamille(TypeEnumereListe AListe) {
    return EstListeServices(AListe) || AListe == TypeEnumereListe::ListeAffichagePanneauLumineux;
}

// One column of one list kind.
struct TypeInfosColonne {
    TypeGenreInfosColonne Genre = TypeGenreInfosColonne::Affichage;
    TypeEnumereListe Liste = TypeEnumereListe::ListeAffichageMatiere;
    // The column's name in its list kind, as the catalogue names it ("ColCoursDuree").
    QString NomColonne;
    TypeAttributsColonne Attributs;
    QString LibelleCourt;
    QString LibelleLong;
    // From 1; 0: no rank yet.
    int32_t Rang = 0;
    // The family the column shows, 0 for none.
    uint32_t NumeroFamille = 0;
    TypeTableauTaille Taille{};
};
ZV_ARTICLE(TypeInfosColonne, ZV_CHAMP(Genre), ZV_CHAMP(Liste), ZV_CHAMP(NomColonne), ZV_CHAMP(Attributs),
           ZV_CHAMP(LibelleCourt), ZV_CHAMP(LibelleLong), ZV_CHAMP(Rang), ZV_CHAMP(NumeroFamille), ZV_CHAMP(Taille))

// A catalogue of columns: the columns of one entity's lists, their defaults and rights. Each
// entity's catalogue derives from it and is one stateless object for the whole run, registered
// with RecenserCatalogueColonnes (supcolon.h); the base answers nothing and adds nothing.
class TColonneHelper {
public:
    TColonneHelper(const TColonneHelper&) = delete;
    TColonneHelper& operator=(const TColonneHelper&) = delete;

    // The catalogue knows a column of that name; AFamilles (none allowed) judges family columns.
    virtual bool IlExisteUneColonneDeNom(const QString& ANomColonne, TXiFamille* AFamilles) const;
    // Fills both titles of a record of one of its columns; false when the name is not its own.
    virtual bool InitialiserLibellesColonnes(TypeInfosColonne& AInfosColonne) const;
    // Takes ColSupprimable off the columns the user may not hide.
    virtual void InitialiserColonnesSupprimables(TXiInfosColonne& ATable) const;
    // Sets ColVisible (and for some the rank) of the columns shown by default.
    virtual void InitialiserColonnesNonVisiblesParDefaut(TXiInfosColonne& ATable) const;
    // Adds one record per column of the catalogue.
    virtual void CreerPointeursInfosColonneParDefaut(TypeAcces AAutorisations, TXiInfosColonne& ATable,
                                                     bool AAvecRangAZero) const;
    // Applies the user's access and the base's options to ColAutorise, ColVisible and ColEditable.
    virtual void InitialiserAutorisationsColonnes(TypeAcces AAutorisations, TXiInfosColonne& ATable) const;
    // The record is the catalogue's placeholder column, which no list shows.
    virtual bool InfosColonneEstColonneBidon(const TypeInfosColonne& AInfosColonne) const;

    // Answered by the process-wide table.
    static bool ColonneVisible(TypeEnumereListe AListe, const QString& ANomColonne);
    static bool ColonneAutorise(TypeEnumereListe AListe, const QString& ANomColonne);

protected:
    TColonneHelper() = default;
    virtual ~TColonneHelper() = default;
};

// A catalogue as the table keeps it.
using TColonneHelperClass = const TColonneHelper*;

// The column information of every list kind: records numbered from 1, a current record, hooks and
// transactions, and the catalogues registered in it.
class TXiInfosColonne : public TXiCourantDe<TypeInfosColonne> {
    ZV_CLASSE(TXiInfosColonne, TXiCourantDe<TypeInfosColonne>)
public:
    TXiInfosColonne();

    // Appended unless already there.
    void AjouterHelper(TColonneHelperClass AClasse);
    const QList<TColonneHelperClass>& Catalogues() const noexcept { return FCatalogues; }

    // The record of (AListe, ANomColonne), the name compared without regard to case; 0 when none.
    uint32_t NumeroDeColonne(TypeEnumereListe AListe, const QString& ANomColonne) const;
    // The records of a list kind in rank order.
    TCardinalDynArray NumerosDeListeParRang(TypeEnumereListe AListe) const;

    // All three led by Liste, a key of level 1 comparing Liste alone: Liste then NomColonne
    // (case ignored, unique); Liste then Rang compared as unsigned; Liste then NumeroFamille.
    TIndexComparaison_* IndexNom() const noexcept { return FIndexNom; }
    TIndexComparaison_* IndexRang() const noexcept { return FIndexRang; }
    TIndexComparaison_* IndexFamille() const noexcept { return FIndexFamille; }

private:
    TIndexComparaison_* FIndexNom;
    TIndexComparaison_* FIndexRang;
    TIndexComparaison_* FIndexFamille;
    QList<TColonneHelperClass> FCatalogues;
};

} // namespace zv
