#pragma once
// The named units of data that a base file stores: the stored tables, the base parameters and the
// notification channel. A unit writes and reads itself in four steps each (before, header, data,
// after); every step runs even when an earlier one failed, and one exception carries all their
// errors. Units belong to their base, which frees them; they are never created by name.

#include "foundation/core/objetinterfacable.h"
#include "foundation/errors/erreur.h"
#include "foundation/types/version.h"
#include "records/tables/articlexi.h"

#include <functional>
#include <memory>
#include <vector>

namespace zv {

class IFormatter;
class TBinaryFormatter;
class TCodecArticle;
class TCommandeModification;
class TNetBase;

// Partial sending: only the records changed since it was switched on are written.
class INetEnvoiPartiel : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{4B7E1A90-3C2D-4E8F-A1B6-9D0C5E7F2A48}");
    virtual void ActiverEnvoiPartiel() = 0;
    virtual void DesactiverEnvoiPartiel() = 0;
    virtual bool GetEnvoiPartiel() = 0;
    // Nothing when the value does not change; otherwise stores it and calls the hook.
    virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

class TCustomNetDonnee : public TImplemente<TObjetInterfacable, INetEnvoiPartiel> {
    ZV_CLASSE(TCustomNetDonnee, TObjetInterfacable)
public:
    TCustomNetDonnee(TNetBase* ABase, const QString& ANom);
    // Fires the deletion event with the unit.
    ~TCustomNetDonnee() override;

    const QString& Nom() const noexcept { return FNom; }
    TNetBase* Base() const noexcept { return FBase; }
    const TypeVersion& VersionMinimale() const noexcept { return FVersionMinimale; }
    void SetVersionMinimale(std::vector<uint8_t> ANumeros) { FVersionMinimale = TypeVersion::Create(std::move(ANumeros)); }
    // The class name written beside the unit's name in its block (informative).
    virtual QString NomClasse() const { return QString::fromLatin1(ClassType().FNom); }

    // The write sequence: AvantEcriture, EcrireEntete, EcrireDonnees, ApresEcriture; their errors
    // raise EExceptionSerializationNetDonnee under "Erreur de sérialisation NetDonnee %s".
    void Serialiser(TBinaryFormatter& AFormateur);
    // The read sequence, under "Erreur de désérialisation NetDonnee %s"
    // (EExceptionDeserializationNetDonnee).
    void Deserialiser(TBinaryFormatter& AFormateur);

    void ActiverEnvoiPartiel() override {}
    void DesactiverEnvoiPartiel() override {}
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    void SetEnvoiPartiel(bool AValeur) override;

    virtual void LireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) = 0;
    virtual void LireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) = 0;
    virtual void AvantLecture(Ref<IErreur>&) {}
    virtual void ApresLecture(Ref<IErreur>&) {}
    virtual void EcrireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) = 0;
    virtual void EcrireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) = 0;
    virtual void AvantEcriture(Ref<IErreur>&) {}
    virtual void ApresEcriture(Ref<IErreur>&) {}
    // The class name of the in-memory table stored, empty for other units.
    virtual QString GetNomTable() const { return QString(); }
    // Replays a modification command addressed to the unit; nothing here.
    virtual void AppliquerCommande(TCommandeModification& ACommande, Ref<IErreur>& AErreur);
    // Told by the base when it enters or leaves a state (0 to 31).
    virtual void EntreeEtat(int) {}
    virtual void SortieEtat(int) {}

    // The deletion event: AAbonne is the key of the subscription.
    void AbonnerDestruction(const void* AAbonne, std::function<void(TCustomNetDonnee*)> AMethode);
    void DesabonnerDestruction(const void* AAbonne);

protected:
    TNetBase* FBase;
    QString FNom;
    TypeVersion FVersionMinimale;
    bool FEnvoiPartiel = false;

private:
    std::vector<std::pair<const void*, std::function<void(TCustomNetDonnee*)>>> FAbonnesDestruction;
};

// A unit that stores one record per row: the stored record type, its codec and a buffer.
class TCustomNetTable : public TCustomNetDonnee {
    ZV_CLASSE(TCustomNetTable, TCustomNetDonnee)
public:
    // AClasseStockee: the stored record type, declared with ZV_ARTICLE.
    TCustomNetTable(TNetBase* ABase, std::vector<uint8_t> ANumerosVersion, const QString& ANom,
                    const TClasseArticleXi& AClasseStockee);
    ~TCustomNetTable() override;

    // The program-wide cipher switch of stored records: off, and no base file holds enciphered rows.
    virtual bool AvecChiffrement() const { return false; }

    virtual void AvantTraiterCommande(int32_t, const void*) {}
    virtual void ApresTraiterCommande(int32_t, const void*) {}
    // Stored record into in-memory record, and back. AModification: the record is being changed
    // by a command, not created.
    virtual void DeserialiserArticle(const void* AArticleNet, void* AArticle, bool AModification,
                                     Ref<IErreur>& AErreur) = 0;
    virtual void SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t ANumero, Ref<IErreur>& AErreur) = 0;
    virtual int32_t NombreArticles() = 0;
    virtual void ApresLectureArticle(const void*, uint32_t, Ref<IErreur>&, void*) {}

    void ConvertirVersMemoire(const void* AStocke, void* AArticle, Ref<IErreur>& AErreur, bool AModification);
    // Resets AStocke, then SerialiserArticle.
    void ConvertirVersStocke(const void* AArticle, void* AStocke, uint32_t ANumero, Ref<IErreur>& AErreur);
    // The stored record's size in memory (written, and ignored on reading, in commands).
    int32_t TailleArticle() const;

    const TCodecArticle& Codec() const noexcept { return *FCodec; }
    const TypeInfosArticleXi& InfosStockees() const noexcept { return FInfosStockees; }
    // The unit's own stored-record buffer.
    void* ArticleStocke() const noexcept { return FArticleStocke; }
    // A stored-record buffer of the caller's, empty; give it back with LibererArticleStocke.
    void* AllouerArticleStocke() const;
    void LibererArticleStocke(void* AArticle) const;

    // One stored record from the formatter, into AArticle, and back.
    virtual void LireArticleStocke(TBinaryFormatter& AFormateur, void* AArticle);
    virtual void EcrireArticleStocke(TBinaryFormatter& AFormateur, const void* AArticle);

private:
    TypeInfosArticleXi FInfosStockees;
    std::unique_ptr<TCodecArticle> FCodec;
    void* FArticleStocke = nullptr;
};

} // namespace zv
