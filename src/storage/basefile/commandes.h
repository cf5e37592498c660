#pragma once
// Modification commands: each change of a stored table, of a base parameter block, and each
// notification for the other users between two saves. A command is serialised at once into the
// bytes of a "CMD" block (TypeCommandeSerialisee), appended to the base file and replayed on its
// data unit when the base is read again.
//
// A command block names its class by a short alias: "MA" (one record created, changed or
// deleted), "SB" (records deleted together), "MP" (a parameter block changed), "NO" (a
// notification). A reader accepts those four names only, and inside "MP" typed parameters only.

#include "foundation/serialisation/flux.h"
#include "foundation/serialisation/objetserialisable.h"
#include "foundation/arrays/dynarray.h"
#include "storage/units/netdonnee.h"

#include <QtCore/QList>

#include <functional>
#include <memory>
#include <utility>

namespace zv {

class TNetXi;
class TCustomParametre;

enum class TypeActionCommandeSerialisee : uint8_t { ACS_EcritureDansFichier, ACS_DiffusionClient };
ZV_ENUMERATION(TypeActionCommandeSerialisee, ACS_EcritureDansFichier, ACS_DiffusionClient)
using TypeActionsCommandeSerialisee = TEnsemble<TypeActionCommandeSerialisee::ACS_EcritureDansFichier,
                                                TypeActionCommandeSerialisee::ACS_DiffusionClient>;

struct TypeCommandeSerialisee {
    QByteArray Flux; // the bytes of one command block
    TypeActionsCommandeSerialisee Actions;
};

// Commands free themselves with their last reference: create them with Creer<T>(...).
class TCommandeModification : public TImplemente<TObjetSerialisable, IFSFichierCommandes> {
    ZV_CLASSE(TCommandeModification, TObjetSerialisable)
public:
    explicit TCommandeModification(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}

    // The alias the command is written under: "MA", "SB", "MP" or "NO".
    virtual QString Alias() const = 0;
    TCustomNetDonnee* Cible() const noexcept { return FCible; }
    TypeActionsCommandeSerialisee Actions() const noexcept { return FActions; }

    // The name of the target unit, then the command's own fields.
    void SerialiserFichierCommandes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // The target is looked up by name in the base of the formatter (a TNetFormatter); none when
    // no unit has that name.
    void DeserialiserFichierCommandes(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    virtual void SerialiserContenu(IFormatter* AFormateur) = 0;
    virtual void DeserialiserContenu(IFormatter* AFormateur) = 0;

    // Hands the command to its target unit; nothing without one.
    void Appliquer(Ref<IErreur>& AErreur);

protected:
    TCustomNetDonnee* FCible = nullptr;
    TypeActionsCommandeSerialisee FActions;
    QString FNomCible;
};

class TCommandeModificationArticle : public TCommandeModification {
    ZV_CLASSE(TCommandeModificationArticle, TCommandeModification)
public:
    explicit TCommandeModificationArticle(bool ALibererAZero = false) : TCommandeModification(ALibererAZero) {}
    // Replays the command on a stored table.
    virtual void Rejouer(TNetXi& ANetXi, Ref<IErreur>& AErreur) = 0;
};

// One record of a stored table as a command carries it: its stored form and its number.
class TArticleNetXiSerialise {
public:
    // Empty, for reading.
    explicit TArticleNetXiSerialise(TNetXi* ANetXi);
    // The record ANumero of the table, converted to its stored form, with the identifier it is
    // stored under (0 when it does not exist).
    TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumero);
    ~TArticleNetXiSerialise();
    TArticleNetXiSerialise(const TArticleNetXiSerialise&) = delete;
    TArticleNetXiSerialise& operator=(const TArticleNetXiSerialise&) = delete;

    // A Byte 0, the Ident, the record's size in memory, the stored record.
    void Ecrire(TBinaryFormatter& AFormateur) const;
    void Lire(TBinaryFormatter& AFormateur);

    uint32_t Ident() const noexcept { return FIdent; }
    const void* Stocke() const noexcept { return FStocke; }

private:
    TNetXi* FNetXi;
    void* FStocke;
    uint32_t FIdent = 0;
};

// "MA": a record created (0), modified (1) or deleted (2).
class TCommandeModificationArticleElementaire : public TCommandeModificationArticle {
    ZV_CLASSE(TCommandeModificationArticleElementaire, TCommandeModificationArticle)
public:
    explicit TCommandeModificationArticleElementaire(bool ALibererAZero = false);
    // The record ANumero of ATable as it is now.
    TCommandeModificationArticleElementaire(TNetXi* ATable, uint32_t ANumero, uint8_t AOperation);
    ~TCommandeModificationArticleElementaire() override;

    QString Alias() const override { return QStringLiteral("MA"); }
    uint8_t Operation() const noexcept { return FOperation; }
    // The record, decoded from the bytes read the first time it is asked for.
    const TArticleNetXiSerialise& Article();
    uint32_t Ident() { return Article().Ident(); }

    void SerialiserContenu(IFormatter* AFormateur) override;
    void DeserialiserContenu(IFormatter* AFormateur) override;
    void Rejouer(TNetXi& ANetXi, Ref<IErreur>& AErreur) override;

private:
    uint8_t FOperation = 0;
    std::unique_ptr<TArticleNetXiSerialise> FArticle;
    // The record block read, decoded later.
    std::unique_ptr<TMemoryStream> FFluxLu;
    const TEncoding* FEncodageLu = nullptr;
};

// "SB": records deleted together, named by the identifiers they are stored under.
class TCommandeSuppressionArticlesBatch : public TCommandeModificationArticle {
    ZV_CLASSE(TCommandeSuppressionArticlesBatch, TCommandeModificationArticle)
public:
    explicit TCommandeSuppressionArticlesBatch(bool ALibererAZero = false);
    // AIdents: the stored identifiers (TNetXi::IdentStocke) of the records deleted.
    TCommandeSuppressionArticlesBatch(TNetXi* ATable, const TCardinalDynArray& AIdents);

    QString Alias() const override { return QStringLiteral("SB"); }
    // The identifiers written, or those read whose record the table still holds.
    const TCardinalDynArray& Numeros() const noexcept { return FNumeros; }

    void SerialiserContenu(IFormatter* AFormateur) override;
    // Identifiers the table no longer holds are dropped; the others are found in the table.
    void DeserialiserContenu(IFormatter* AFormateur) override;
    void Rejouer(TNetXi& ANetXi, Ref<IErreur>& AErreur) override;

private:
    TCardinalDynArray FNumeros;
    TCardinalDynArray FNumerosTable; // read: the table's numbers of those records
};

// "MP": the parameters of a block changed, by name.
class TCommandeModificationParametreBase : public TCommandeModification {
    ZV_CLASSE(TCommandeModificationParametreBase, TCommandeModification)
public:
    using TypeParametres = QList<std::pair<QString, Ref<IInterface>>>;

    explicit TCommandeModificationParametreBase(bool ALibererAZero = false);
    // ACible: the unit "PARAMBASE".
    TCommandeModificationParametreBase(TCustomNetDonnee* ACible, const TypeParametres& AParametres, int32_t AIndex,
                                       const QString& ANomBloc);

    QString Alias() const override { return QStringLiteral("MP"); }
    const QString& NomBloc() const noexcept { return FNomBloc; }
    int32_t Index() const noexcept { return FIndex; }
    // Typed parameters (TCustomParametre) by name.
    const TypeParametres& Parametres() const noexcept { return FParametres; }

    void SerialiserContenu(IFormatter* AFormateur) override;
    void DeserialiserContenu(IFormatter* AFormateur) override;

private:
    QString FNomBloc;
    int32_t FIndex = 0;
    TypeParametres FParametres;
};

// "NO": a call of an event interface for the other users.
class TCommandeNotification : public TCommandeModification {
    ZV_CLASSE(TCommandeNotification, TCommandeModification)
public:
    explicit TCommandeNotification(bool ALibererAZero = false);
    TCommandeNotification(TCustomNetDonnee* ACible, const QByteArray& AArguments, int32_t AIndexMethode,
                          const TGUID& AInterface);

    QString Alias() const override { return QStringLiteral("NO"); }
    const TGUID& Interface() const noexcept { return FInterface; }
    int32_t IndexMethode() const noexcept { return FIndexMethode; }
    const QByteArray& Arguments() const noexcept { return FArguments; }

    void SerialiserContenu(IFormatter* AFormateur) override;
    void DeserialiserContenu(IFormatter* AFormateur) override;

private:
    TGUID FInterface{};
    int32_t FIndexMethode = 0;
    QByteArray FArguments;
};

// The unit "NOTIFICATIONS": stores nothing; replays notifications through its receiver (the
// database's client/server invokers, plugged by whoever holds them).
class TNetDonneeNotification : public TCustomNetDonnee {
    ZV_CLASSE(TNetDonneeNotification, TCustomNetDonnee)
public:
    using TypeRecepteur = std::function<void(const TGUID& AInterface, int32_t AIndexMethode, const QByteArray& AArguments)>;

    explicit TNetDonneeNotification(TNetBase* ABase);

    void SetRecepteur(TypeRecepteur ARecepteur) { FRecepteur = std::move(ARecepteur); }

    void LireEntete(TBinaryFormatter&, Ref<IErreur>&) override {}
    void LireDonnees(TBinaryFormatter&, Ref<IErreur>&) override {}
    void EcrireEntete(TBinaryFormatter&, Ref<IErreur>&) override {}
    void EcrireDonnees(TBinaryFormatter&, Ref<IErreur>&) override {}
    void AppliquerCommande(TCommandeModification& ACommande, Ref<IErreur>& AErreur) override;

private:
    TypeRecepteur FRecepteur;
};

// A new command of the class written under AAlias, none for any other name.
Ref<TCommandeModification> CreerCommandeDAlias(const QString& AAlias);

} // namespace zv
