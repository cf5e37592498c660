#pragma once
// Event journals: notable events (a base opened or saved, an archive made, a security event)
// written at once to the HTML journal (journalevenementshtml.h), a file that shows itself in a
// browser as a sortable, filterable table, and to the system's event log
// (journalevenementswindows.h). Events belong to categories declared at launch; an event is
// written only when its level is within its category's activation level. TJournaux holds both and
// is the service the screens reach (IJournauxEvenements).
//
//     Ref<IJournauxEvenements> journaux = Creer<TJournaux>();
//     journaux->Initialiser();
//     journaux->AjouterCategorie(QStringLiteral("Base"), QStringLiteral("Bases"), 1, 3, false, 2, QString());
//     journaux->Ecrire(QStringLiteral("Base"), PrioriteInformations(), 1, chemin, QStringLiteral("Base ouverte"));

#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>

namespace zv {

class TStream;

// The priority texts of events. The system log's event type follows them; any other text is an
// error.
QString PrioriteInformations();   // "Informations"
QString PrioriteAvertissement();  // "Avertissement"
QString PrioriteSuccesSecurite(); // "SuccesSecurite"
QString PrioriteEchecSecurite();  // "EchecSecurite"
QString PrioriteAnomalie();       // "Anomalie"

class IJournalEvenements : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{3B430276-9C6B-43ED-A177-4476B48AF1BF}");
    // Writes the event when its category exists and lets its level through.
    virtual void Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                        const QString& AInfos) = 0;
    // Declares a category, replacing one of the same key.
    virtual void AjouterCategorie(const QString& ACle, const QString& ANom, uint32_t ANiveauActivation,
                                  uint32_t ANiveauActivationMax, bool AObligatoire, int32_t AIDMessages,
                                  const QString& ADescription) = 0;
    virtual void Afficher() = 0;
    // An unknown key does nothing.
    virtual void SetNiveauActivation(const QString& ACle, uint32_t ANiveau) = 0;
};

class IJournalEvenementsFichier : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{252E30A0-BE21-44F3-B714-41F612AC07A0}");
    virtual QString GetNomFichier() = 0;
    // The open file, opened (and created empty) when needed; none when it cannot be.
    virtual TStream* GetFlux() = 0;
    virtual int32_t GetNbMaxSauvegardes() = 0;
    virtual void SetNbMaxSauvegardes(int32_t ANombre) = 0;
};

class IJournauxEvenements : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{828697EF-C376-4203-A92C-4CC4F6C2530B}");
    // The HTML journal with its defaults in slot 0, the system log's in slot 1.
    virtual void Initialiser() = 0;
    // To each journal whose switch is on.
    virtual void Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                        const QString& AInfos) = 0;
    // To each journal, whatever its switch.
    virtual void AjouterCategorie(const QString& ACle, const QString& ANom, uint32_t ANiveauActivation,
                                  uint32_t ANiveauActivationMax, bool AObligatoire, int32_t AIDMessages,
                                  const QString& ADescription) = 0;
    virtual void SetNiveauActivation(const QString& ACle, uint32_t ANiveau) = 0;
    // The switch of a slot (0 or 1; another index does nothing).
    virtual void SetActif(int32_t AIndex, bool AActif) = 0;
    // None for an empty slot or another index.
    virtual Ref<IJournalEvenements> GetJournal(int32_t AIndex) = 0;
    // The file of that journal when it is a file journal, otherwise "".
    virtual QString GetNomFichier(int32_t AIndex) = 0;
    // Its open file when it is a file journal, otherwise none.
    virtual TStream* GetFlux(int32_t AIndex) = 0;
    virtual void Afficher(int32_t AIndex) = 0;
};

class TCategorie : public TObject {
    ZV_CLASSE(TCategorie, TObject)
public:
    QString FIdent;
    QString FNom;
    QString FDescription;
    bool FObligatoire = false;
    // The message number of the system log.
    uint32_t FIDMessages = 0;
    uint32_t FNiveauActivation = 0;
    uint32_t FNiveauActivationMax = 0;
};

// A journal with its categories; it frees itself with its last reference. It starts with the
// mandatory category "Interne" (level 1, message number 1).
class TCustomJournalEvenements : public TImplemente<TObjetInterfacable, IJournalEvenements> {
    ZV_CLASSE(TCustomJournalEvenements, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;

    TCustomJournalEvenements();
    ~TCustomJournalEvenements() override;

    void AjouterCategorie(const QString& ACle, const QString& ANom, uint32_t ANiveauActivation,
                          uint32_t ANiveauActivationMax, bool AObligatoire, int32_t AIDMessages,
                          const QString& ADescription) override;
    void SetNiveauActivation(const QString& ACle, uint32_t ANiveau) override;

    // The category of that key, or none.
    const TCategorie* Categorie(const QString& ACle) const;
    // The category exists and its activation level is at least ANiveau.
    bool EstAEcrire(const QString& ACategorie, uint32_t ANiveau) const;

private:
    std::map<QString, std::unique_ptr<TCategorie>> FCategories;
};

class TJournaux : public TImplemente<TObjetInterfacable, IJournauxEvenements> {
    ZV_CLASSE(TJournaux, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    static constexpr int32_t NombreJournaux = 2;

    TJournaux();
    ~TJournaux() override;

    void Initialiser() override;
    void Ecrire(const QString& ACategorie, const QString& APriorite, uint32_t ANiveau, const QString& ADetail,
                const QString& AInfos) override;
    void AjouterCategorie(const QString& ACle, const QString& ANom, uint32_t ANiveauActivation,
                          uint32_t ANiveauActivationMax, bool AObligatoire, int32_t AIDMessages,
                          const QString& ADescription) override;
    void SetNiveauActivation(const QString& ACle, uint32_t ANiveau) override;
    void SetActif(int32_t AIndex, bool AActif) override;
    Ref<IJournalEvenements> GetJournal(int32_t AIndex) override;
    QString GetNomFichier(int32_t AIndex) override;
    TStream* GetFlux(int32_t AIndex) override;
    void Afficher(int32_t AIndex) override;

    // Puts AJournal in a slot (Initialiser does it with the defaults).
    void SetJournal(int32_t AIndex, IJournalEvenements* AJournal);

private:
    Ref<IJournalEvenements> FJournaux[NombreJournaux];
    bool FActifs[NombreJournaux] = {true, true};
};

} // namespace zv
