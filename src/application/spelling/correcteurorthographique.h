#pragma once
// The spell-check service of the rich-text editors: it follows the interface language, writes a
// default configuration "Spell<LL>.cfg" in its folder when there is none, and checks words with
// Hunspell against the main dictionary the configuration names (a system dictionary of the
// language) and its custom dictionaries (word lists: the product's, then the user's own).
//
//     Ref<ICorrecteurOrthographique> c = Creer<TCorrecteurOrthographiqueZV>(dossierTravail, "DicZorvane.adu");
//     c->CorrecteurAddict()->Verifier(mot);

#include "application/translation/notifiablechangementdelangue.h"
#include "foundation/core/objetinterfacable.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class Hunspell;

namespace zv {

enum class TypeLangueCorrecteur : uint8_t { LCO_Francais, LCO_Italien, LCO_Neerlandais, LCO_Allemand, LCO_Anglais };

// The checker: a main dictionary and word lists, found in its folders, first folder first.
class TVerificateurOrthographe {
public:
    TVerificateurOrthographe();
    ~TVerificateurOrthographe();
    TVerificateurOrthographe(const TVerificateurOrthographe&) = delete;
    TVerificateurOrthographe& operator=(const TVerificateurOrthographe&) = delete;

    // Reads the configuration file (its "_Main_0" and "_Custom_<n>" entries) and loads what it
    // names; a dictionary that cannot be found is left out.
    void ChargerConfiguration(const QString& AFichierConfiguration);
    QString FichierConfiguration() const { return FFichierConfiguration; }
    // True when the word is spelled right; every word is, without a main dictionary.
    bool Verifier(const QString& AMot) const;
    QStringList Suggestions(const QString& AMot) const;
    bool DictionnairePrincipalCharge() const { return FHunspell != nullptr; }
    // The custom dictionaries loaded, in the configuration's order.
    const QStringList& DictionnairesPersonnels() const { return FPersonnels; }

    QStringList FDossiersDictionnaires;
    QString FDictionnaireApprentissage;

private:
    QString Chercher(const QString& ANom) const;
    std::string EnCodage(const QString& AMot) const;

    QString FFichierConfiguration;
    std::unique_ptr<Hunspell> FHunspell;
    bool FUtf8 = true;
    QStringList FPersonnels;
};

class ICorrecteurOrthographique : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{62E12A6C-8D0C-49AF-8602-EC8B8F1581E0}");
    virtual void ChoisirLangue(TypeLangueCorrecteur ALangue) = 0;
    // The checker the editors attach to themselves.
    virtual TVerificateurOrthographe* CorrecteurAddict() = 0;
};

class TModuleCorrecteurOrthographique {
public:
    TModuleCorrecteurOrthographique(const QString& ADossier, const QString& ADictionnaireProduit);

    // The language's configuration file (written when missing), dictionaries and learning file. A
    // value outside the languages counts as French. Writing errors propagate.
    void SetLangue(TypeLangueCorrecteur ALangue);
    // The language of the loaded resource module: "it", "nl", "de", "en", French otherwise.
    void SetLangueSelonCodeLangueTraduction();
    // Writes the default configuration when AFichier does not exist; an existing file is never
    // changed. ADictionnaireProduit may be empty.
    static void EcrireFichierConfigurationDefautSiNecessaire(const QString& AFichier, const QString& ADictionnairePrincipal,
                                                            const QString& ADictionnaireUtilisateur,
                                                            const QString& ADictionnaireProduit);

    TVerificateurOrthographe& Verificateur() { return FVerificateur; }
    // "FR", "IT", "NL", "DE", "EN".
    QString CodeLangue() const { return FCodeLangue; }

private:
    TVerificateurOrthographe FVerificateur;
    QString FDossier;
    QString FDictionnaireProduit;
    QString FCodeLangue;
};

class TNotifiableChangementDeLanguePourCorrecteur;

class TCorrecteurOrthographique
    : public TImplemente<TObjetInterfacable, INotifiableChangementDeLangue, ICorrecteurOrthographique> {
    ZV_CLASSE(TCorrecteurOrthographique, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;

    // Chooses the language of the resource module and subscribes to the language change.
    TCorrecteurOrthographique(const QString& ADossier, const QString& ADictionnaireProduit);
    ~TCorrecteurOrthographique() override;

    bool PreparerChangementDeLangue(HMODULE AModule) override;
    void ValiderChangementDeLangue(HMODULE AModule) override;
    void ChoisirLangue(TypeLangueCorrecteur ALangue) override;
    TVerificateurOrthographe* CorrecteurAddict() override;

    TModuleCorrecteurOrthographique& Module() { return *FModule; }

protected:
    // Always True.
    virtual bool ReponsePreparation();
    // The language of the new resource module.
    virtual void ValidationChangement();

    std::unique_ptr<TModuleCorrecteurOrthographique> FModule;

private:
    Ref<TNotifiableChangementDeLanguePourCorrecteur> FDelegue;
};

// Follows the user's language choice: Italian, English, French otherwise.
class TCorrecteurOrthographiqueZV : public TCorrecteurOrthographique {
    ZV_CLASSE(TCorrecteurOrthographiqueZV, TCorrecteurOrthographique)
public:
    using TCorrecteurOrthographique::TCorrecteurOrthographique;

protected:
    void ValidationChangement() override;
};

// What the language change holds instead of the spell checker, so that the checker can go while
// subscribed.
class TNotifiableChangementDeLanguePourCorrecteur
    : public TImplemente<TObjetInterfacable, INotifiableChangementDeLangue> {
    ZV_CLASSE(TNotifiableChangementDeLanguePourCorrecteur, TObjetInterfacable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    explicit TNotifiableChangementDeLanguePourCorrecteur(TCorrecteurOrthographique* ACorrecteur)
        : TImplemente(true), FCorrecteur(ACorrecteur) {}

    bool PreparerChangementDeLangue(HMODULE AModule) override {
        return !FCorrecteur || FCorrecteur->PreparerChangementDeLangue(AModule);
    }
    void ValiderChangementDeLangue(HMODULE AModule) override {
        if (FCorrecteur)
            FCorrecteur->ValiderChangementDeLangue(AModule);
    }
    void Oublier() { FCorrecteur = nullptr; }

private:
    TCorrecteurOrthographique* FCorrecteur;
};

} // namespace zv
