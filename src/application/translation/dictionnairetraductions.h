#pragma once
// The translation dictionary: the texts of the current language, read from the "CHAINES" resource
// of the resource module, keyed by the resource string's name (case ignored) and, once the map of
// the program's strings ("DRC") is read, by identifier and code module. Resource strings are
// looked up through it (LoadResStringModifiee) from any thread; a language change prepares a new
// table and swaps it in under the same lock.
//
//     IDictionnaireTraductions* d = TSingletonDictionnaireTraductions::GetDictionnaire();
//     QString texte = d ? d->Traduire(QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources")) : QString();

#include "application/translation/notifiablechangementdelangue.h"
#include "foundation/core/classefinalisable.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QHash>
#include <QtCore/QReadWriteLock>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace zv {

class TCustomTraceur;
struct TChaineRessource;

class IPersonnalisationTraductions : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{A35DF146-8576-4B6C-9356-0EA39E5B0831}");
    virtual void PersonnaliserValeur(QString& AValeur) = 0;
};

class IDictionnaireTraductions : public virtual INotifiableChangementDeLangue {
public:
    static constexpr TGUID IID = Guid("{78D992CA-0BA9-4117-9B85-4B7B3A511AAF}");
    // By name, case ignored; empty when absent.
    virtual QString Traduire(const QString& ACle) = 0;
    // By identifier and code module; empty when absent.
    virtual QString TraduireRessource(uint32_t AIdRessource, HMODULE AModule) = 0;
    virtual void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) = 0;
    // A language module is attached and both the program's map and the module's texts were read.
    virtual bool ModuleDeRessourcesCharge() = 0;
};

struct TTraduction {
    QString FCle;
    uint32_t FIdRessource = 0;
    HMODULE FModule = 0;
    QString FValeur;
};

class TTableTraductions {
public:
    // False, and nothing added, when the key (case ignored) is there already.
    bool CreerTraduction(const QString& ACle, uint32_t AIdRessource, const QString& AValeur, HMODULE AModule);
    // Enters the translation again under its new identifier and module.
    void ModifierTraduction(TTraduction* ATraduction, uint32_t AIdRessource, HMODULE AModule);
    int32_t NombreArticles() const { return int32_t(FDictParCle.size()); }
    TTraduction* ChercherTraduction(const QString& ACle) const;
    TTraduction* ChercherTraduction(uint32_t AIdRessource, HMODULE AModule) const;
    void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation);

private:
    static quint64 CleParId(uint32_t AIdRessource, HMODULE AModule) {
        return (quint64(AModule) << 32) | AIdRessource;
    }
    std::vector<std::unique_ptr<TTraduction>> FTraductions; // owns them
    QHash<QString, TTraduction*> FDictParCle;
    QHash<quint64, TTraduction*> FDictParIdRessource;
};

class TDictionnaireTraductions : public TImplemente<TObjetInterfacable, IDictionnaireTraductions> {
    ZV_CLASSE(TDictionnaireTraductions, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;

    // The current table from the "CHAINES" of the program's resource instance, then the
    // identifiers from ANomFichierDrcACharger (when given) and the program's map. A name given an
    // identifier twice raises "Chaîne de ressource dupliquée " and the name.
    explicit TDictionnaireTraductions(const QString& ANomFichierDrcACharger);
    ~TDictionnaireTraductions() override;

    bool PreparerChangementDeLangue(HMODULE AModule) override;
    void ValiderChangementDeLangue(HMODULE AModule) override;
    QString Traduire(const QString& ACle) override;
    QString TraduireRessource(uint32_t AIdRessource, HMODULE AModule) override;
    void PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) override;
    bool ModuleDeRessourcesCharge() override;

    // Reads a "CHAINES" text (UTF-8) into ATable; the first entry of a key wins.
    static void ChargerChaines(const QByteArray& AChaines, TTableTraductions& ATable);
    // Reads a map (Windows-1252 text) for the code module AModule into ATable.
    static void AnalyserDrc(TTableTraductions& ATable, const QString& ATexte, HMODULE AModule);
    // The literal of ANom in a map from APosition, escapes replaced; APosition moves past it.
    static QString LireChaineDrc(const QString& ANom, const QString& ATexte, qsizetype& APosition);

    void SetTraceur(TCustomTraceur* ATraceur) { FTraceur = ATraceur; }

private:
    std::unique_ptr<TTableTraductions> CreerTable(HMODULE AModule);
    void AffecterIdentifiantsRessources(TTableTraductions& ATable);

    // Look-ups share it; the preparation's hand-over, the swap and the personalisation take it
    // alone.
    QReadWriteLock FSectionCritique;
    TCustomTraceur* FTraceur = nullptr;
    std::unique_ptr<TTableTraductions> FTraductions;
    std::unique_ptr<TTableTraductions> FNouvellesTraductions;
    HMODULE FModule = 0;
    HMODULE FNouveauModule = 0;
    QString FNomFichierDrcACharger;
};

class TSingletonDictionnaireTraductions : public TClasseFinalisable {
public:
    // The process's dictionary, made on first call on the main thread; none on another thread
    // before that, nor after finalisation. Not counted: every thread uses it, and it lives until
    // the finalisation.
    static IDictionnaireTraductions* GetDictionnaire();
    // Unsubscribes the dictionary from the language change and releases it; none is made again.
    static void Finaliser();
    // Forgets the dictionary and the finalisation, so that the next call makes a new one (tests).
    static void Reinitialiser();
};

// The map file read in addition to the program's own map by the next dictionary made.
void DefinirFichierDrc(const QString& ANom);
// PersonnaliserTraductions on the process's dictionary, when there is one.
void PersonnaliserDictionnaire(IPersonnalisationTraductions* APersonnalisation);
// The loader of resource strings: their text in the dictionary by identifier, empty when it has
// none; the French text of the code when there is no dictionary (another thread before the first
// use, or after finalisation).
QString LoadResStringModifiee(const TChaineRessource& AResString);
// The start-up check: raises "Installation incorrecte : impossible de charger le module de
// ressources." when there is no dictionary or no language module is loaded.
void VerifierModuleDeRessources();

} // namespace zv
