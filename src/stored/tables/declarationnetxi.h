#pragma once
// The registration of a stored table, written once per table as a constant:
//
//     const TDeclarationNetXi cDeclarationCivilite{
//         &TXiCivilite::Classe(), "CIVILITE", {},           // in-memory table, tag, in files from
//         FabriqueNetXi<TNetCivilite>,                     // the current layout
//         {{{10, 0, 2}, FabriqueNetXi<TNetCiviliteAvant10_0_2>}}, // older layouts, oldest first
//         CreerGestionnaireCivilite};                      // initial records, or none
//
// InstancierNetXiZV(base, declaration) then does what the base asks of each table whenever it
// declares its units for a file version.

#include "storage/units/netxi.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace zv {

class IGestionnaireArticlesInitiaux;
class TNetBase;
class TActionPostLectureArticle;

// Creates the stored table of one layout over ATable.
using TFabriqueNetXi = std::unique_ptr<TNetXi> (*)(TNetBase* ABase, std::vector<uint8_t> AVersionApparition,
                                                   const QString& ATag, TXiClientServeur_* ATable);

TBaseXi* BaseXiDe(TNetBase* ABase);

template <class TNetTable>
std::unique_ptr<TNetXi> FabriqueNetXi(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                                      TXiClientServeur_* ATable) {
    return std::make_unique<TNetTable>(ABase, std::move(AVersionApparition), ATag, ATable, BaseXiDe(ABase));
}

// An older layout: read from files of versions below FAvant.
struct TDispositionAncienne {
    std::vector<uint8_t> FAvant;
    TFabriqueNetXi FFabrique = nullptr;
};

struct TDeclarationNetXi {
    TClassXiCS FClasseTable = nullptr;
    QString FTag;
    // Empty: the table has always been in the files.
    std::vector<uint8_t> FVersionApparition;
    TFabriqueNetXi FCourante = nullptr;
    // Oldest first.
    std::vector<TDispositionAncienne> FAnciennes;
    // The initial-records manager of the table, made with the database; none without.
    Ref<IGestionnaireArticlesInitiaux> (*FGestionnaire)(TBaseXi* ABaseXi) = nullptr;
};

// The layout for AVersion: the first older layout whose FAvant AVersion is strictly below, the
// current one otherwise (a version equal to a constant reads the newer layout; 10.0.2.0 is not
// below 10.0.2).
TFabriqueNetXi ChoisirDisposition(const TDeclarationNetXi& ADeclaration, const TypeVersion& AVersion);

// Registers the table on ABase for its file version: its stored table in the chosen layout when the
// version is at least the version of appearance (otherwise none, and the in-memory table hands out
// its identifiers itself), and its initial-records manager on the database in every case. The
// stored table, or none.
TNetXi* InstancierNetXiZV(TNetBase* ABase, const TDeclarationNetXi& ADeclaration);

} // namespace zv
