#pragma once
// The process-wide table of column information: the column choices of every list, shown and
// printed, with the catalogues the lists registered. The displayed base rebuilds it from the
// catalogues' defaults, writes it into its user's parameters and reads it back from them.
//
// Stored form (binary formatter): the number of records (Int32), then each record by list kind
// then rank: Genre and Liste (4-byte ordinals), NomColonne (string), Attributs (one byte: bit 0
// ColAutorise, 1 ColVisible, 2 ColEditable, 3 ColSupprimable), LibelleCourt, LibelleLong (strings),
// Rang (Int32), NumeroFamille (the Ident of the family, 32 bits), then the eight widths (Int32).
//
// On the user-interface thread only.

#include "preferences/columns/infoscolonne.h"

#include <initializer_list>

namespace zv {

class IFormatter;

// Registers a catalogue for the tables made from now on, once; ANoms are the list kinds whose
// column names it answers for (IlExisteUneColonneDeNomDansListe). The lists call it when they
// register themselves.
void RecenserCatalogueColonnes(TColonneHelperClass ACatalogue, std::initializer_list<TypeEnumereListe> ANoms = {});
// Forgets every registration (the catalogues of the tests).
void OublierCataloguesColonnes();

// The table, created empty with the registered catalogues on first use.
TXiInfosColonne& TableInfosColonnes();
// Replaces the table by an empty one holding the catalogues registered so far, in their order.
void CreerTableInfosColonnes();
// A new table with every catalogue's defaults: its records, their titles, the columns that may not
// be hidden, those shown by default.
void InitialiserInfosColonnesParDefaut(TypeAcces AAutorisations, bool AAvecRangAZero);
// Every catalogue's rights, in registration order.
void InitialiserToutesAutorisationsColonnes(TypeAcces AAutorisations);

// Makes (AListe, ANomColonne) the current record; false when the table does not hold it.
bool ChercherInfosColonne(TypeEnumereListe AListe, const QString& ANomColonne);
// The column is held and visible (authorised); the current record does not move.
bool LaColonneEstVisible(TypeEnumereListe AListe, const QString& ANomColonne);
bool LaColonneEstAutorisee(TypeEnumereListe AListe, const QString& ANomColonne);
// The catalogue of the list kind knows the name; false for a kind no catalogue answers for.
bool IlExisteUneColonneDeNomDansListe(TypeEnumereListe AListe, const QString& ANomColonne,
                                      TXiFamille* AFamilles = nullptr);

// The columns of the list without rank, placeholders aside, take in record order the ranks after
// M: the highest rank of the list when a column has rank 1, else 0.
void RenumeroterRangsListe(TypeEnumereListe AListe);
void RenumeroterRangsToutesListes();

// Writes the whole table without changing it: the ranks of each list kind strictly increasing
// from its first ranked column, a family column of the service and display-board lists as the
// family's Ident (0 for any other record or a family that no longer exists).
bool EcrireInfosColonnes(IFormatter& AFormateur, TXiFamille* AFamilles);
// Lays the stored choices over the table: the records of the service lists are skipped, a column
// the table holds takes its visibility (always shown when it may not be hidden), its rank when
// above 0 and its widths; an unknown column is added when its list's catalogue knows the name,
// dropped otherwise; then every list kind is renumbered. A damaged stream raises; the caller then
// rebuilds the defaults.
bool LireInfosColonnes(IFormatter& AFormateur, TXiFamille* AFamilles);

} // namespace zv
