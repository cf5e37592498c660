#pragma once
// The SQL description of a stored table: its name, typed columns, primary key, foreign keys and
// indexes, for a generic SQL server, MySQL or Oracle. Each column knows its declaration and writes
// its current value as an SQL literal; a column takes only values of its own kind and ignores the
// others. The SQL export builds its statements from it (the Instruction... functions).

#include "foundation/domains/domaine.h"
#include "foundation/time/datetime.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace zv {

enum class TypeFormatSpecifiqueSQL : uint8_t { FSSQL_Aucun, FSSQL_MySQL, FSSQL_Oracle };

class TStructureChamp {
public:
    explicit TStructureChamp(const QString& ANom) : FNom(ANom) {}
    virtual ~TStructureChamp() = default;

    // The declaration, " NOT NULL" added when FNullInterdit.
    QString Declaration() const;
    virtual QString GetDeclaration() const = 0;
    virtual QString GetValeur() const = 0;
    virtual void SetValeur(const QString&) {}
    virtual void SetValeur(uint32_t) {}
    virtual void SetValeur(int32_t) {}
    // Also dates.
    virtual void SetValeur(double) {}
    virtual void SetValeur(bool) {}
    virtual void SetValeur(const TypeDomaine&) {}
    virtual void SetValeur(const QList<int32_t>&) {}

    QString FNom;
    TypeFormatSpecifiqueSQL FFormatSQLST = TypeFormatSpecifiqueSQL::FSSQL_Aucun;
    bool FNullInterdit = false;
};

// VARCHAR (FTaille): a text cut to FTaille characters, quoted; for Oracle a CR LF is written "\n",
// for MySQL a backslash is doubled.
class TStructureChampChaine : public TStructureChamp {
public:
    TStructureChampChaine(const QString& ANom, int32_t ATaille) : TStructureChamp(ANom), FTaille(ATaille) {}
    QString GetDeclaration() const override;
    QString GetValeur() const override;
    void SetValeur(const QString& AValeur) override;
    using TStructureChamp::SetValeur;

    int32_t FTaille;
    QString FValeurChaine;
};

class TStructureChampCardinal : public TStructureChamp {
public:
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override;
    QString GetValeur() const override;
    void SetValeur(uint32_t AValeur) override { FValeur = AValeur; }
    using TStructureChamp::SetValeur;

    uint32_t FValeur = 0;
};

// An identifier of another table's record: NULL for 0.
class TStructureChampReference : public TStructureChampCardinal {
public:
    using TStructureChampCardinal::TStructureChampCardinal;
    QString GetValeur() const override;
};

class TStructureChampInteger : public TStructureChamp {
public:
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override { return QStringLiteral("INTEGER"); }
    QString GetValeur() const override { return QString::number(FValeur); }
    void SetValeur(int32_t AValeur) override { FValeur = AValeur; }
    using TStructureChamp::SetValeur;

    int32_t FValeur = 0;
};

// The number with the separator of the format settings, quoted; a point for MySQL.
class TStructureChampDouble : public TStructureChamp {
public:
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override { return QStringLiteral("DOUBLE PRECISION"); }
    QString GetValeur() const override;
    void SetValeur(double AValeur) override { FValeur = AValeur; }
    using TStructureChamp::SetValeur;

    double FValeur = 0;
};

// "yyyy-mm-dd hh:nn:ss" quoted, in To_Date for Oracle.
class TStructureChampDate : public TStructureChamp {
public:
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override;
    QString GetValeur() const override;
    void SetValeur(double AValeur) override { FValeurDate = TDateTime(AValeur); }
    using TStructureChamp::SetValeur;

    TDateTime FValeurDate;
};

class TStructureChampBoolean : public TStructureChamp {
public:
    // "oui", "non", 3.
    explicit TStructureChampBoolean(const QString& ANom);
    TStructureChampBoolean(const QString& ANom, const QString& AChaineTrue, const QString& AChaineFalse, int32_t ATaille);
    QString GetDeclaration() const override;
    QString GetValeur() const override;
    void SetValeur(bool AValeur) override { FValeur = AValeur; }
    using TStructureChamp::SetValeur;

    bool FValeur = false;
    QString FChaineTrue;
    QString FChaineFalse;
    int32_t FTaille;
};

// The weeks of the domain on two digits, joined by ",", quoted.
class TStructureChampDomaine : public TStructureChamp {
public:
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override { return QStringLiteral("VARCHAR (160)"); }
    QString GetValeur() const override;
    void SetValeur(const TypeDomaine& AValeur) override { FValeur = AValeur; }
    using TStructureChamp::SetValeur;

    TypeDomaine FValeur;
};

class TStructureChampIntegerDynArray : public TStructureChamp {
public:
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override { return QStringLiteral("VARCHAR (4000)"); }
    QString GetValeur() const override;
    void SetValeur(const QList<int32_t>& AValeur) override { FValeur = AValeur; }
    using TStructureChamp::SetValeur;

    QList<int32_t> FValeur;
};

// A colour as its RGB value. System colours (high bit set) have no palette here and are written
// as their RGB bits.
class TStructureChampCouleur : public TStructureChamp {
public:
    using TStructureChamp::TStructureChamp;
    QString GetDeclaration() const override { return QStringLiteral("INTEGER"); }
    QString GetValeur() const override;
    void SetValeur(int32_t AValeur) override { FValeur = AValeur; }
    using TStructureChamp::SetValeur;

    int32_t FValeur = 0;
};

struct TStructureContraintePK {
    QString FNom;
    QList<TStructureChamp*> FChamps;
};

class TStructureTable;

struct TStructureContrainteFK {
    QString FNom;
    TStructureChamp* FChamp = nullptr;   // of this table
    TStructureTable* FTableFK = nullptr; // the referenced table
    TStructureChamp* FChampFK = nullptr; // its column
};

struct TStructureIndex {
    QString FNom;
    QList<TStructureChamp*> FChamps;
    bool FUnique = false;
};

class TStructureTable {
public:
    explicit TStructureTable(TypeFormatSpecifiqueSQL AFormatSQL) : FFormatSQL(AFormatSQL) {}

    // Takes the column and gives it the table's flavour; answers it.
    template <class TChamp>
    TChamp* AjouterChamp(std::unique_ptr<TChamp> AChamp) {
        TChamp* champ = AChamp.get();
        AjouterChampPossede(std::move(AChamp));
        return champ;
    }
    // A column of class TChamp named ANom, built with the other arguments after the name.
    template <class TChamp, class... A>
    TChamp* Ajouter(const char* ANom, A&&... AArguments) {
        return AjouterChamp(std::make_unique<TChamp>(QString::fromLatin1(ANom), std::forward<A>(AArguments)...));
    }
    void AjouterIndex(TStructureIndex AIndex) { FIndex.push_back(std::move(AIndex)); }
    void AjouterContrainteFK(TStructureContrainteFK AContrainte) { FContraintesFK.push_back(std::move(AContrainte)); }
    void AjouterContrainteAlterFK(TStructureContrainteFK AContrainte) {
        FContraintesAlterFK.push_back(std::move(AContrainte));
    }
    void SetContraintePK(TStructureContraintePK AContrainte) {
        FContraintePK = std::make_unique<TStructureContraintePK>(std::move(AContrainte));
    }

    int32_t NombreChamps() const { return int32_t(FChamps.size()); }
    TStructureChamp* GetChampDepuisIndex(int32_t AIxChamp) const { return FChamps[size_t(AIxChamp)].get(); }
    // The first column of that name, case ignored; none.
    TStructureChamp* GetChampDepuisNom(const QString& ANomChamp) const;

    QString FNomTable;
    const TypeFormatSpecifiqueSQL FFormatSQL;
    std::vector<TStructureIndex> FIndex;
    std::vector<TStructureContrainteFK> FContraintesFK;
    std::vector<TStructureContrainteFK> FContraintesAlterFK;
    std::unique_ptr<TStructureContraintePK> FContraintePK;

private:
    void AjouterChampPossede(std::unique_ptr<TStructureChamp> AChamp);
    std::vector<std::unique_ptr<TStructureChamp>> FChamps;
};

// The columns of a description by name, not owned.
class TDictionnaireStructureChamp {
public:
    void Add(TStructureChamp* AStructureChamp) { FAssoc.insert(AStructureChamp->FNom, AStructureChamp); }
    // Every column of ATable.
    void AddTable(const TStructureTable& ATable);
    TStructureChamp* GetItem(const QString& ANom) const { return FAssoc.value(ANom); }
    // Gives the column ANom the value, which it ignores when of another kind; nothing when there is
    // no such column.
    template <class T>
    void Remplir(const char* ANom, const T& AValeur) const {
        if (TStructureChamp* champ = GetItem(QString::fromLatin1(ANom)))
            champ->SetValeur(AValeur);
    }

private:
    QHash<QString, TStructureChamp*> FAssoc;
};

// The statements of the export.
QString InstructionCreationTable(const TStructureTable& ATable);
// One per index.
QStringList InstructionsCreationIndex(const TStructureTable& ATable);
// With the columns' current values.
QString InstructionInsertion(const TStructureTable& ATable);
QString InstructionSuppressionTable(const TStructureTable& ATable);

} // namespace zv
