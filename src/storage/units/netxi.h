#pragma once
// TNetXi: the stored form of one entity table. It writes and reads the table's block of the base
// file, one row per record, each row a canary then the stored record; turns in-memory records into
// stored records and back; replays modification commands on the table; and is the table's
// persistence link, through which records are created, changed and deleted.
//
// Table block: ident counter (Cardinal), row count (Integer), then per row the canary "ArTi"
// (0x69547241) and the stored record, or "AnEc" (0x63456E41) alone for a record that could not
// be written.

#include "records/database/xiclientserveur.h"
#include "storage/units/netdonnee.h"

#include <set>

namespace zv {

class TBaseXi;

constexpr uint32_t cCanaryArticle = 0x69547241;        // "ArTi"
constexpr uint32_t cCanaryArticleNonEcrit = 0x63456E41; // "AnEc"

// The operations of a replayed command.
constexpr int32_t cActionCreation = 0;
constexpr int32_t cActionModification = 1;
constexpr int32_t cActionSuppression = 2;

// An action run on each record read; a subclass sets FActif during the record's conversion when it
// has work for it.
class TActionPostLectureArticle {
public:
    explicit TActionPostLectureArticle(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
    virtual ~TActionPostLectureArticle() = default;

    void Init() { FActif = false; }
    // Runs Executer when active; an exception becomes "Exception TActionPostLectureArticle.DoExecuter"
    // followed by its message.
    void DoExecuter(uint32_t ANumeroArticle, Ref<IErreur>& AErreur);

    TBaseXi* FBaseXi;
    bool FActif = false;

protected:
    virtual void Executer(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) = 0;
};

// A converter answers it to drop the row being read without any error.
class IAbandonLectureArticle : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{D3A5C7E9-1B2F-4068-8A9C-0E2D4F6B8A13}");
};

class TErreurAbandonLectureArticle : public TImplemente<TErreur, IAbandonLectureArticle> {
    ZV_CLASSE(TErreurAbandonLectureArticle, TErreur)
public:
    explicit TErreurAbandonLectureArticle(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
};

class TNetXi : public TImplemente<TCustomNetTable, IPersistanceXi> {
    ZV_CLASSE(TNetXi, TCustomNetTable)
public:
    // Registers itself as ATable's persistence unless the base's state 9 is set. AClasseStockee:
    // the stored record type (TArticle<T>::Classe()).
    TNetXi(TNetBase* ABase, std::vector<uint8_t> AVersionMinimale, const QString& ANom, TXiClientServeur_* ATable,
           TBaseXi* ABaseXi, const TClasseArticleXi& AClasseStockee);
    ~TNetXi() override;

    TXiClientServeur_* Table() const noexcept { return FTable; }
    TBaseXi* BaseXi() const noexcept { return FBaseXi; }

    // IPersistanceXi: the raising forms.
    uint32_t Ajouter(const void* AArticle) override;
    bool Modifier(uint32_t ANumero, const void* AArticle) override;
    bool Supprimer(uint32_t ANumero) override;
    void SupprimerListe(const TCardinalDynArray& ANumeros) override;
    QString GetNom() override { return FNom; }

    // The forms with a result: none on success.
    void Creer(const void* AArticle, uint32_t& ANumero, Ref<IResultat>& AResultat);
    void Modifier(uint32_t ANumero, const void* AArticle, Ref<IResultat>& AResultat);
    void Supprimer(uint32_t ANumero, Ref<IResultat>& AResultat);
    void SupprimerListe(const TCardinalDynArray& ANumeros, Ref<IResultat>& AResultat);

    // Filled by the tables that announce their changes and make commands of them.
    virtual void AvantChangement(int32_t, const void*) {}
    virtual void ApresChangement(int32_t, uint32_t) {}
    virtual void NotifierChangement(int32_t, const uint32_t*, int32_t) {}
    // "Article inexistant %s (%s)": the table name and the class name.
    virtual QString MessageArticleInexistant() const;

    void AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction);

    // Commands name a record by the identifier it is stored under, which a save and a read keep,
    // never by its number, which a read gives afresh. A table without identifiers names it by its
    // number. Both answer 0 for a record the table does not hold.
    uint32_t IdentStocke(uint32_t ANumero) const;
    uint32_t NumeroDIdentStocke(uint32_t AIdent) const;

    // Replays a create (0), modify (1) or delete (2) of the stored record AStocke on record ANumero.
    void TraiterCommande(const void* AStocke, int32_t AAction, Ref<IErreur>& AErreur, uint32_t ANumero);
    void SupprimerArticlesEnBatch(const TCardinalDynArray& ANumeros, Ref<IErreur>& AErreur);

    // One row.
    void LireArticle(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur);
    void EcrireArticle(TBinaryFormatter& AFormateur, uint32_t ANumero, Ref<IErreur>& AErreur);

    QString GetNomTable() const override;
    int32_t NombreArticles() override;

    // A record written in the stored type itself is copied; any other conversion belongs to the
    // table's declaration, which overrides both.
    void DeserialiserArticle(const void* AArticleNet, void* AArticle, bool AModification, Ref<IErreur>& AErreur) override;
    void SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t ANumero, Ref<IErreur>& AErreur) override;

    // Conversion errors of the table declarations.
    void AjouterErreurDeserialisation(Ref<IErreur>& AErreur, const QString& ADetail) const;
    void AjouterErreurSerialisation(Ref<IErreur>& AErreur, const QString& ADetail) const;

    void LireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) override;
    void LireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) override;
    void EcrireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) override;
    void EcrireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) override;
    void ApresLecture(Ref<IErreur>& AErreur) override;
    void AppliquerCommande(TCommandeModification& ACommande, Ref<IErreur>& AErreur) override;
    void ActiverEnvoiPartiel() override { FArticlesModifies.clear(); }
    void DesactiverEnvoiPartiel() override { FArticlesModifies.clear(); }

    // The records changed while partial sending is on.
    void NoterChangement(uint32_t ANumero);
    const std::set<uint32_t>& ArticlesModifies() const noexcept { return FArticlesModifies; }

protected:
    // Tell the database's publisher of a change: before it with the record's data (none before a
    // list of deletions), after it with the record's number (none after a deletion). Caches and
    // the stamping of changed courses follow the tables through these.
    void AnnoncerAvantChangement(int32_t AAction, const void* AArticle);
    void AnnoncerApresChangement(int32_t AAction, uint32_t ANumero);

private:
    bool Silencieux() const;
    // Reads one row's canary and stored record into AStocke; false for a row not written.
    bool LireLigne(TBinaryFormatter& AFormateur, void* AStocke, Ref<IErreur>& AErreur, const QString& ATitre);
    // Reads ANombre rows, converts them and adds them to the table, in order.
    void AjouterArticlesLus(TBinaryFormatter& AFormateur, int32_t ANombre, Ref<IErreur>& AErreur, const QString& ATitre);
    // A TResultatBase... naming this table.
    template <class T>
    Ref<IResultat> ResultatRefus();

    std::set<uint32_t> FArticlesModifies;
    int32_t FNombreAEcrire = 0;
    int32_t FNombreALire = 0;
    TXiClientServeur_* FTable;
    TBaseXi* FBaseXi;
    std::vector<std::unique_ptr<TActionPostLectureArticle>> FActionsPostLecture;
    bool FPersistanceInscrite = false;
};

// The persistence of a table that the file does not store (the file is older than the table): the
// table numbers its records itself; a change still counts as one of the base, when one is given.
class TPersistanceBidonPourIdentsAuto : public TImplemente<TObjetInterfacable, IPersistanceXi> {
    ZV_CLASSE(TPersistanceBidonPourIdentsAuto, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TPersistanceBidonPourIdentsAuto(TXiClientServeur_* ATable, TNetBase* ABase = nullptr)
        : TImplemente(true), FTable(ATable), FBase(ABase) {}

    uint32_t Ajouter(const void* AArticle) override;
    bool Modifier(uint32_t ANumero, const void* AArticle) override;
    bool Supprimer(uint32_t ANumero) override;
    void SupprimerListe(const TCardinalDynArray& ANumeros) override;
    // The table's class name followed by "_tmp".
    QString GetNom() override;

private:
    TXiClientServeur_* FTable;
    TNetBase* FBase; // not owned; the base outlives the persistence of its tables
};

} // namespace zv
