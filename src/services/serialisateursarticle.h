#pragma once
// Record parameters of service calls: a record number crosses to another process as the record's
// identifier (Ident), which both ends share, and comes back as the reader's own number; 0 stays 0.
// A service declares them in its RecenserProxies, on its own description:
//
//     const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEssai>();
//     DeclarerParametreNumeroArticle(info.get(), "Supprimer", "ANumero", FTable);
//     DeclarerParametreNumeroEtGenreArticle(info.get(), "Lier", "ANumero", {XiRessource, nullptr}, "AGenre");
//     RecenserProxyGenerique(info.get(), TServiceBase::CTypesDeClientServiceZV);
//
// A whole record (DeclarerParametreArticle) crosses in its stored layout, its references as
// identifiers.
//
// A record without identifier, or an identifier no record holds, raises EExceptionArticleInexistant
// ("Article inexistant") while the call is written or read, before the service runs. The
// serialisers travel with the description: a table crosses as its class name, found again in the
// reader's database (the serialisation context's "BaseXi").

#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/serialisation/serialisateurparametre.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <memory>

namespace zv {

class TNetXi;
class TXiClientServeur_;

class TConteneurParametreCardinal : public TConteneurParametre {
public:
    explicit TConteneurParametreCardinal(const QString& ANom) : TConteneurParametre(ANom, &FValeur) {}
    uint32_t FValeur = 0;
};

// A 32-bit unsigned value; writing and reading are its descendants'.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
    ZV_CLASSE(TSerialisateurParametreCardinal, TSerialisateurParametre)
public:
    explicit TSerialisateurParametreCardinal(bool ALibererAZero = true) : TSerialisateurParametre(ALibererAZero) {}
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    int32_t TailleMemoire() override { return 4; }
};

// A record number of one table.
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
    ZV_CLASSE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
public:
    explicit TSerialisateurNumeroArticle(bool ALibererAZero = true) : TSerialisateurParametreCardinal(ALibererAZero) {}
    explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable);

    // The identifier, as an unsigned 32-bit value.
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    // Inherited data, then the table's class name.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Inherited nodes, then "NomTable".
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TXiClientServeur_* Table() const noexcept { return FTable; }
    const QString& NomTable() const noexcept { return FNomTable; }

private:
    TXiClientServeur_* FTable = nullptr; // not owned; none when the reader's base lacks it
    QString FNomTable;
};

class TConteneurNumeroEtGenreArticle : public TConteneurParametreCardinal {
public:
    using TConteneurParametreCardinal::TConteneurParametreCardinal;
    // The genre value, made and freed by the genre parameter's description.
    std::unique_ptr<TConteneurParametre> FConteneurGenreArticle;
};

// A number whose table depends on another parameter of the call, the genre: its value selects an
// entry of the table list, and an entry of none means the number is no record number (it crosses
// as it is). A genre beyond the list raises EArgumentInvalide before anything is read or made.
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
    ZV_CLASSE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
public:
    explicit TSerialisateurNumeroEtGenreArticle(bool ALibererAZero = true)
        : TSerialisateurParametreCardinal(ALibererAZero) {}
    // AGenre: the genre parameter's description (one element, a parameter of the method, not
    // owned by the serialiser); ATables: one entry per genre value.
    TSerialisateurNumeroEtGenreArticle(TInfoParametreServiceInvocable* AGenre, const QList<TXiClientServeur_*>& ATables);

    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) override;
    // Copies the genre parameter's value from the caller's frame into the genre container.
    void LireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    // The genre as one byte, then the identifier (the raw number for an entry of none).
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    // Inherited data, the genre path, the number of tables, then each table's class name (empty
    // for none).
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Inherited nodes, "InfoParametreGenre" (the path joined with ".", outermost first), then
    // "Tables" with one "Table" per entry (its name or "NIL").
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // The genre path, outermost last.
    QStringList CheminGenre() const;
    const QList<TXiClientServeur_*>& Tables() const noexcept { return FTables; }
    const QStringList& NomsTables() const noexcept { return FNomsTables; }

private:
    TXiClientServeur_* TableDuGenre(uint8_t AGenre) const;

    TypeListeInfoParametresServiceInvocable FCheminGenre;
    TInfoParametreServiceInvocable* FInfoParametreGenre = nullptr; // the innermost of the path
    QList<TXiClientServeur_*> FTables;
    QStringList FNomsTables;
};

// A whole record of a table, carried in its stored layout by the table's stored-table object
// (found as the table's persistence on first use); in memory, a record of the table.
class TSerialisateurArticle : public TSerialisateurParametreRaw {
    ZV_CLASSE(TSerialisateurArticle, TSerialisateurParametreRaw)
public:
    explicit TSerialisateurArticle(bool ALibererAZero = true) : TSerialisateurParametreRaw(ALibererAZero) {}
    explicit TSerialisateurArticle(TXiClientServeur_* ATable);

    // An empty record of the table, freed through the table.
    std::unique_ptr<TConteneurParametre> CreerConteneur(const QString& ANom) override;
    void DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) override;
    void CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) override;
    void ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) override;
    // The stored record, through a binary formatter only; a record the stored layout cannot hold
    // raises with the conversion's message.
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool ASurPlace) override;
    // Inherited data, then the stored table's name; reading finds the stored table by that name
    // in the serialisation context (a base's context gives its stored units by name), and refuses
    // a size that is not its table's record size.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Inherited nodes, then "NomNetTable".
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    TXiClientServeur_* Table() const noexcept { return FTable; }
    // The stored table; raises when the table has none.
    TNetXi* NetXi();

private:
    TXiClientServeur_* FTable = nullptr; // not owned
    TNetXi* FNetXi = nullptr;            // not owned
};

// Binds a TSerialisateurNumeroArticle of ATable to parameter AParametre (a dotted path reaches
// record fields and array elements) of method AMethode of AInfo; raises when either is unknown.
void DeclarerParametreNumeroArticle(IInfoServiceInvocable* AInfo, const QString& AMethode, const QString& AParametre,
                                    TXiClientServeur_* ATable);
// Binds a TSerialisateurArticle of ATable to the record parameter AParametre.
void DeclarerParametreArticle(IInfoServiceInvocable* AInfo, const QString& AMethode, const QString& AParametre,
                              TXiClientServeur_* ATable);
// Binds a TSerialisateurNumeroEtGenreArticle to AParametreNumero, its genre being the method's
// parameter AParametreGenre.
void DeclarerParametreNumeroEtGenreArticle(IInfoServiceInvocable* AInfo, const QString& AMethode,
                                           const QString& AParametreNumero, const QList<TXiClientServeur_*>& ATables,
                                           const QString& AParametreGenre);

} // namespace zv
