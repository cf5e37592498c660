#pragma once
// The outcome of data imports: the reports of imports, each kept in an external file, and the runs
// of the automatic imports.

#include "foundation/process/informationapplication.h"
#include "foundation/time/datetime.h"
#include "model/tables/xizv.h"

#include <QtCore/QString>

namespace zv {

// The programs of the family whose users see a record (PMV_VORNIK to PMV_ZV), in one byte.
using TypeProduitsMessage = TEnsemble<TypeProduitMaravel::PMV_VORNIK, TypeProduitMaravel::PMV_ZV>;

struct TypeRapportDImport {
    uint32_t Ident = 0;
    QString Libelle;
    TDateTime Date;
    uint32_t Createur = 0;
    uint32_t NumeroFichierExterne = 0;
    TypeProduitsMessage ProduitsUtilisateurs;
};
ZV_ARTICLE(TypeRapportDImport, ZV_CHAMP(Ident), ZV_CHAMP(Libelle), ZV_CHAMP(Date), ZV_CHAMP(Createur),
           ZV_CHAMP(NumeroFichierExterne), ZV_CHAMP(ProduitsUtilisateurs))

struct TypeSourceImportAuto {
    uint32_t Ident = 0;
    QString TypeDonnees;
    TDateTime DateDImport;
    bool SansErreur = false;
    int32_t LignesOK = 0;
    QString CauseErreur;
    QString CheminFichier;
    QString NomFichier;
    TDateTime DateModifFichier;
    TypeProduitsMessage ProduitsUtilisateurs;
};
ZV_ARTICLE(TypeSourceImportAuto, ZV_CHAMP(Ident), ZV_CHAMP(TypeDonnees), ZV_CHAMP(DateDImport), ZV_CHAMP(SansErreur),
           ZV_CHAMP(LignesOK), ZV_CHAMP(CauseErreur), ZV_CHAMP(CheminFichier), ZV_CHAMP(NomFichier),
           ZV_CHAMP(DateModifFichier), ZV_CHAMP(ProduitsUtilisateurs))

class TXiRapportDImport : public TXiClientServeur<TypeRapportDImport> {
    ZV_CLASSE(TXiRapportDImport, TXiClientServeur<TypeRapportDImport>)
public:
    // AXiFichiersExternes: the external-file table the reports refer to (0 allowed).
    explicit TXiRapportDImport(TXiClientServeur_* AXiFichiersExternes);

    void DeclarerReferences() override;
    // The report's name followed by ".xml".
    static QString NomFichierDeRapport(const QString& ANom) { return ANom + QStringLiteral(".xml"); }

    TXiClientServeur_* XiFichiersExternes() const noexcept { return FXiFichiersExternes; }

private:
    TXiClientServeur_* FXiFichiersExternes;
    TIndexComparaison_* FIndexLibelle;
    TIndexComparaison_* FIndexFichier;
};

class TXiSourceImportAuto : public TXiClientServeur<TypeSourceImportAuto> {
    ZV_CLASSE(TXiSourceImportAuto, TXiClientServeur<TypeSourceImportAuto>)
public:
    TXiSourceImportAuto();

    // The latest successful run of that kind of data; 0 when none.
    uint32_t DerniereImportReussie(const QString& ATypeDonnees) const;

private:
    // Kind, outcome, then the latest run first.
    TIndexComparaison_* FIndexSource;
};

} // namespace zv
