#pragma once
// The eye marks of one kind of element: the numbers of the marked records of one table, kept in
// step with the table's events (a record created later gets its default mark, one about to be
// deleted loses its mark). The default mark of a record comes from its owner: marked when the
// owning user copy, or its group copy, is ticked in the options; a record without owner keeps its
// mark. One class per kind; each reads the owner from its own table and answers the two owner
// queries with the table's look-ups.
//
// Made by TVisibiliteElements::Creer<T>(...), which marks the existing records once the object is
// whole. On the user-interface thread only.

#include "foundation/containers/ensemble.h"
#include "records/database/publisherstd.h"

#include <QtCore/QHash>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

namespace zv {

class IFormatter;
class TOptionsVisibilite;
class TPublisherBaseXi;
class TRequetesSalles;
class TXiCalendrier;
class TXiCalendrierNotation;
class TXiClientServeur_;
class TXiCursus;
class TXiEleve;
class TXiEntreprise;
class TXiFamille;
class TXiMaitreDeStage;
class TXiMatiere;
class TXiModeleCours;
class TXiModule;
class TXiPanneauLumineux;
class TXiPeriodeNotation;
class TXiRessource;
struct TypeVersion;

class TVisibiliteElements {
public:
    virtual ~TVisibiliteElements();
    TVisibiliteElements(const TVisibiliteElements&) = delete;
    TVisibiliteElements& operator=(const TVisibiliteElements&) = delete;

    // The object, subscribed to every event of its table, with every existing record given its
    // default mark in ascending order.
    template <class T, class... A>
    static std::unique_ptr<T> Creer(A&&... AArguments) {
        struct TAcces : T {
            explicit TAcces(A&&... AArgs) : T(std::forward<A>(AArgs)...) {}
        };
        std::unique_ptr<T> objet = std::make_unique<TAcces>(std::forward<A>(AArguments)...);
        objet->Demarrer();
        return objet;
    }

    // The marked numbers, ascending.
    TCardinalDynArray ListeElementsAvecOeil() const { return FElementsAvecOeil.Items(); }
    // The marked numbers while filtering is on, otherwise every existing number, ascending.
    TCardinalDynArray ListeElementsVisibles() const;
    TXiClientServeur_* TableXi() const noexcept { return FTableXi; }
    TOptionsVisibilite* OptionsVisibilite() const noexcept { return FOptionsVisibilite; }

    // After a creation, the record's default mark; before a deletion, its mark taken off whatever
    // the kind's rules.
    virtual void SurEvenementTable(TypeOperation AOperation, uint32_t ANumero);
    // Nothing for a record that does not exist.
    virtual void ModifierOeilElementNumero(uint32_t ANumero, bool AOeil);
    virtual void InitialiserOeilDeLElementNumero(uint32_t ANumero);
    // 0 for a record that does not exist or has no owner.
    virtual uint32_t ProprietaireDeLElementNumero(uint32_t ANumero) const = 0;
    virtual TCardinalDynArray NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const = 0;
    virtual TCardinalDynArray NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const = 0;
    virtual bool LElementNumeroALOeil(uint32_t ANumero) const;
    // The layout before 12.0: a Cardinal count and element size, then, for elements of size 8, the
    // identifier and the mark of each. False, with the block skipped and every record given its
    // default mark, for another size.
    virtual bool LireAvant12_0(IFormatter* AFormatter, const TypeVersion& AVersion);

    void ModifierOeilListeElements(const TCardinalDynArray& ANumeros, bool AOeil);
    void ModifierOeilTousLesElements(bool AOeil);
    // Marked while filtering is on, otherwise existing.
    bool LElementNumeroEstVisible(uint32_t ANumero) const;
    int32_t NombreElementsVisibles() const;
    bool AuMoinsUnElementSansOeil() const;
    // Among the numbers that name a record; false when none does.
    bool AuMoinsUnElementSansOeilParmi(const TCardinalDynArray& ANumeros) const;
    bool AuMoinsUnElementAvecOeilParmi(const TCardinalDynArray& ANumeros) const;

    // The stored form: the count and identifiers of the marked records, then those of the existing
    // unmarked ones. Reading marks what the stream marks, leaves unmarked what it lists unmarked and
    // gives every other record (created since) its default mark; it raises EReadError on a damaged
    // stream and then changes nothing.
    void Ecrire(IFormatter* AFormatter) const;
    void Lire(IFormatter* AFormatter);

    // Reading in two steps, so that a TVisibilite changes nothing until all of it was read.
    struct TypeMarquesLues {
        TCardinalDynArray FIdentsAvecOeil;
        TCardinalDynArray FIdentsSansOeil;
    };
    static TypeMarquesLues LireMarques(IFormatter* AFormatter);
    void AppliquerMarques(const TypeMarquesLues& AMarques);

protected:
    // Subscribes nothing and marks nothing: Creer does, once the object is whole.
    TVisibiliteElements(TXiClientServeur_* ATableXi, TPublisherBaseXi* APublisherBase, TOptionsVisibilite* AOptions);

    // Adds or removes the number, for an existing record, without the kind's rules.
    void ModifierOeilSansRegle(uint32_t ANumero, bool AOeil);
    // The older layout, with the resource kind between identifier and mark when AAvecGenreRessource.
    bool LireAvant12_0Elements(IFormatter* AFormatter, bool AAvecGenreRessource);

private:
    friend class TLotOeil;
    void Demarrer();
    void AppliquerLot();
    void SurNotification(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    // Every existing record whose number ADejaVus does not hold gets its default mark.
    void InitialiserAutres(const TypeEnsembleCardinal& ADejaVus);

    TypeEnsembleCardinal FElementsAvecOeil;
    TXiClientServeur_* FTableXi;
    TOptionsVisibilite* FOptionsVisibilite;
    TPublisherBaseXi* FPublisherBase;
    bool FAbonne = false;
    // The changes of a batch under way, by number (the last one wins), applied to the set at its
    // end: one merge instead of a move of the set per record.
    std::unique_ptr<QHash<uint32_t, bool>> FLot;
};

// The kinds. Each names its table in a field of its own.

#define ZV_VISIBILITE_GENRE(Classe, Table, Champ)                                                          \
    class Classe : public TVisibiliteElements {                                                             \
    public:                                                                                                 \
        uint32_t ProprietaireDeLElementNumero(uint32_t ANumero) const override;                            \
        TCardinalDynArray NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const override;  \
        TCardinalDynArray NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const override; \
                                                                                                            \
    protected:                                                                                              \
        Classe(Table* ATable, TPublisherBaseXi* APublisherBase, TOptionsVisibilite* AOptions);              \
                                                                                                            \
        Table* Champ;                                                                                       \
    };

ZV_VISIBILITE_GENRE(TVisibiliteMatieres, TXiMatiere, FTableMatiere)
ZV_VISIBILITE_GENRE(TVisibiliteModule, TXiModule, FTableModule)
ZV_VISIBILITE_GENRE(TVisibiliteCursus, TXiCursus, FTableCursus)
ZV_VISIBILITE_GENRE(TVisibilitePanneauLumineux, TXiPanneauLumineux, FTablePanneauLumineux)
ZV_VISIBILITE_GENRE(TVisibiliteEleves, TXiEleve, FTableEleve)
ZV_VISIBILITE_GENRE(TVisibiliteModelesCours, TXiModeleCours, FTableModeleCours)
ZV_VISIBILITE_GENRE(TVisibiliteFamilles, TXiFamille, FTableFamille)
ZV_VISIBILITE_GENRE(TVisibiliteEntreprises, TXiEntreprise, FTableEntreprise)
ZV_VISIBILITE_GENRE(TVisibiliteMaitresDeStage, TXiMaitreDeStage, FTableMaitreDeStage)
#undef ZV_VISIBILITE_GENRE

class TVisibiliteRessources : public TVisibiliteElements {
public:
    uint32_t ProprietaireDeLElementNumero(uint32_t ANumero) const override;
    TCardinalDynArray NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const override;
    TCardinalDynArray NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const override;
    // The older layout holds the resource kind (a Cardinal) after each identifier; it is not used.
    bool LireAvant12_0(IFormatter* AFormatter, const TypeVersion& AVersion) override;

    // For a room, whether a room of its room group is visible; false for any other resource.
    bool AuMoinsUneSalleDuGroupeEstVisible(uint32_t ANumero) const;

protected:
    TVisibiliteRessources(TXiRessource* ATable, const TRequetesSalles* ARequetesSalles,
                          TPublisherBaseXi* APublisherBase, TOptionsVisibilite* AOptions);

    TXiRessource* FTableRessource;
    const TRequetesSalles* FRequetesSalles;
};

// The default calendar is always marked.
class TVisibiliteCalendriers : public TVisibiliteElements {
public:
    // Then marks the record when it is the default calendar, whatever the event.
    void SurEvenementTable(TypeOperation AOperation, uint32_t ANumero) override;
    // Taking the mark off the default calendar does nothing.
    void ModifierOeilElementNumero(uint32_t ANumero, bool AOeil) override;
    void InitialiserOeilDeLElementNumero(uint32_t ANumero) override;
    uint32_t ProprietaireDeLElementNumero(uint32_t ANumero) const override;
    TCardinalDynArray NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const override;
    TCardinalDynArray NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const override;

    // The visible calendars in the order of their names: the number of the one of rank ARang (from
    // 0), 0 when none; the rank of ACalendrier, 0 when it is not visible.
    uint32_t NumeroCalendriersDuIemeVisible(int32_t ARang) const;
    int32_t IemeVisibleDuCalendriersNumero(uint32_t ACalendrier) const;

protected:
    TVisibiliteCalendriers(TXiCalendrier* ATable, TPublisherBaseXi* APublisherBase, TOptionsVisibilite* AOptions);

    TXiCalendrier* FTableCalendrier;

private:
    TCardinalDynArray CalendriersVisiblesParNom() const;
};

// A period of a grading calendar follows the calendar's mark: only a period without calendar is
// marked on its own.
class TVisibilitePeriodesNotation : public TVisibiliteElements {
public:
    void ModifierOeilElementNumero(uint32_t ANumero, bool AOeil) override;
    uint32_t ProprietaireDeLElementNumero(uint32_t ANumero) const override;
    TCardinalDynArray NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const override;
    TCardinalDynArray NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const override;

    void ModifierOeilElementsDeCalendrierNotation(uint32_t ACalendrier, bool AOeil);

protected:
    TVisibilitePeriodesNotation(TXiPeriodeNotation* ATable, TPublisherBaseXi* APublisherBase,
                                TOptionsVisibilite* AOptions);

    TXiPeriodeNotation* FTablePeriodeNotation;
};

// Marking a grading calendar marks its periods.
class TVisibiliteCalendriersNotation : public TVisibiliteElements {
public:
    void ModifierOeilElementNumero(uint32_t ANumero, bool AOeil) override;
    uint32_t ProprietaireDeLElementNumero(uint32_t ANumero) const override;
    TCardinalDynArray NumerosArticlesDeProprietaireNumero(uint32_t ACopieUtilisateur) const override;
    TCardinalDynArray NumerosArticlesDeProprietaireDeCopieGroupeNumero(uint32_t ACopieGroupe) const override;

protected:
    // AVisibilitePeriode is not owned.
    TVisibiliteCalendriersNotation(TXiCalendrierNotation* ATable, TXiPeriodeNotation* ATablePeriodeNotation,
                                   TVisibilitePeriodesNotation* AVisibilitePeriode, TPublisherBaseXi* APublisherBase,
                                   TOptionsVisibilite* AOptions);

    TXiCalendrierNotation* FTableCalendrierNotation;
    TXiPeriodeNotation* FTablePeriodeNotation;
    TVisibilitePeriodesNotation* FVisibilitePeriode;
};

} // namespace zv
