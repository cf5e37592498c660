#pragma once
// The visibility options of the connected user in one base: whether data filtering is on, how a
// course is judged visible, and the user copies and user-group copies whose elements are marked
// automatically. Owned by the TVisibilite that receives them; on the user-interface thread only.

#include "foundation/containers/ensemble.h"
#include "records/database/publisher.h"

#include <cstdint>
#include <span>

namespace zv {

class IFormatter;
class TPublisherBaseXi;
class TPublisherStd;
class TXiCopieGroupeUtilisateur;
class TXiCopieUtilisateur;
struct TypeVersion;

class TOptionsVisibilite {
public:
    // Both flags off; ticks the connected user's copy and the copy of its group, when they exist,
    // and follows the group copies to untick one being deleted. APublisher announces the change of
    // FiltrageDonneesActif; the tables are not owned.
    TOptionsVisibilite(TPublisherStd* APublisher, TXiCopieGroupeUtilisateur* ATableCopieGroupeUtilisateur,
                       TXiCopieUtilisateur* ATableCopieUtilisateur, TPublisherBaseXi* APublisherBaseXi);
    ~TOptionsVisibilite();
    TOptionsVisibilite(const TOptionsVisibilite&) = delete;
    TOptionsVisibilite& operator=(const TOptionsVisibilite&) = delete;

    bool FiltrageDonneesActif() const noexcept { return FFiltrageDonneesActif; }
    // Publishes "ParametreUtilisateur/NotifGenerique/FiltrageDonnees" with the new value as data.
    void SetFiltrageDonneesActif(bool AValeur);
    bool FiltrageDonneesCoursToutesRessources() const noexcept { return FFiltrageDonneesCoursToutesRessources; }
    void SetFiltrageDonneesCoursToutesRessources(bool AValeur) noexcept { FFiltrageDonneesCoursToutesRessources = AValeur; }
    TXiCopieUtilisateur* TableCopieUtilisateur() const noexcept { return FTableCopieUtilisateur; }
    TXiCopieGroupeUtilisateur* TableCopieGroupeUtilisateur() const noexcept { return FTableCopieGroupeUtilisateur; }
    const TypeEnsembleCardinal& CopiesUtilisateursCoches() const noexcept { return FCopiesUtilisateursCoches; }
    const TypeEnsembleCardinal& CopiesGroupesUtilisateursCoches() const noexcept { return FCopiesGroupesUtilisateursCoches; }

    bool LaCopieUtilisateurEstCochee(uint32_t ANumero) const { return FCopiesUtilisateursCoches.Contains(ANumero); }
    bool LaCopieGroupeUtilisateurEstCochee(uint32_t ANumero) const {
        return FCopiesGroupesUtilisateursCoches.Contains(ANumero);
    }
    // The copy is ticked, or it exists and its group copy is.
    bool LaCopieUtilisateurOuSonGroupeEstCochee(uint32_t ANumero) const;
    // Nothing happens for a number that names no record.
    void ModifierEstCocheeDeCopieUtilisateurNumero(uint32_t ANumero, bool ACochee);
    void ModifierEstCocheeDeCopieGroupeUtilisateurNumero(uint32_t ANumero, bool ACochee);

    // The stored form: both flags, then the ticked user copies and group copies, each as a count and
    // their identifiers. Reading raises EReadError on a damaged stream and then changes nothing.
    void Ecrire(IFormatter* AFormatter) const;
    void Lire(IFormatter* AFormatter, const TypeVersion& AVersion);
    // The layout before 12.0: a count, an element size, and for elements of 12 bytes the kind of
    // users-base entity (0 a group, 1 a user), its identifier there and whether it is ticked; a block
    // of another size is skipped.
    void LireAvant12_0(IFormatter* AFormatter, const TypeVersion& AVersion);

    // Reading in two steps, so that a TVisibilite changes nothing until all of it was read.
    struct TypeOptionsLues {
        bool FFiltrageDonneesActif = false;
        bool FAvecToutesRessources = false;
        bool FFiltrageDonneesCoursToutesRessources = false;
        bool FAvecCoches = false;
        TCardinalDynArray FIdentsCopiesUtilisateurs;
        TCardinalDynArray FIdentsCopiesGroupes;
    };
    static TypeOptionsLues LireOptions(IFormatter* AFormatter, const TypeVersion& AVersion);
    void AppliquerOptions(const TypeOptionsLues& AOptions);

private:
    void OnChangeCopieGroupeUtilisateur(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);

    TPublisherStd* FPublisher;
    TPublisherBaseXi* FPublisherBaseXi;
    bool FFiltrageDonneesActif = false;
    bool FFiltrageDonneesCoursToutesRessources = false;
    TypeEnsembleCardinal FCopiesUtilisateursCoches;
    TypeEnsembleCardinal FCopiesGroupesUtilisateursCoches;
    TXiCopieUtilisateur* FTableCopieUtilisateur;
    TXiCopieGroupeUtilisateur* FTableCopieGroupeUtilisateur;
};

} // namespace zv
