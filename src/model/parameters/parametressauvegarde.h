#pragma once
// How a base is copied away while in use: scheduled zip archives, and the two backup blocks (the
// server-style one and the single-workstation one). Their default folders lie beside the base file.

#include "model/parameters/parametresbasezv.h"

namespace zv {

enum class TypeOptionArchivage : uint8_t { oaAChaqueOuverture, oaQuotidien, oaAPremiereOuverture };
// A set of TypeOptionArchivage in one byte: bit n for option n.
using TypeOptionsArchivage = uint8_t;

struct TypeParametresArchivage {
    bool ArchivageActif = false;
    TypeOptionsArchivage OptionsArchivage = 0;
    TDateTime HeureArchivage;
    int32_t NombreArchivesMax = 0;
    QString RepertoireArchivage;
    TDateTime DateProchainArchivage;
    bool AvecPhoto = false;
    bool AvecDocJoint = false;
    bool AvecLettreType = false;
};

struct TypeParametresSauvegarde {
    bool SauvegardeActive = false;
    int32_t FrequenceSauvegarde = 0;
    QString RepertoireSauvegarde;
    int32_t CompteurDerniereSauvegarde = 0;
    TDateTime DateDerniereSauvegarde;
};

// The folder of ACheminBase (up to its last separator, taken as written: never resolved against the
// working folder) joined with ASousRepertoire; ASousRepertoire alone without a base path.
QString RepertoireBaseEtSousRepertoire(const QString& ACheminBase, const QString& ASousRepertoire);

class TParametresArchivage : public TParametresBaseZV {
    ZV_CLASSE(TParametresArchivage, TParametresBaseZV)
public:
    enum : int32_t {
        opArchivageActif, opOptionsArchivage, opHeureArchivage, opNombreArchivesMax, opRepertoireArchivage,
        opDateProchainArchivage, opAvecPhoto, opAvecDocJoint, opAvecLettreType
    };

    const TypeParametresArchivage& GetRec() const { return FValeurs; }
    // Each publishes its name in capitals ("OPTIONSARCHIVAGE"...).
    void SetArchivageActif(bool AValeur);
    void SetOptionsArchivage(TypeOptionsArchivage AValeur);
    void SetHeureArchivage(TDateTime AValeur);
    void SetNombreArchivesMax(int32_t AValeur);
    void SetRepertoireArchivage(const QString& AValeur);
    void SetDateProchainArchivage(TDateTime AValeur);
    void SetAvecPhoto(bool AValeur);
    void SetAvecDocJoint(bool AValeur);
    void SetAvecLettreType(bool AValeur);

    // "Archives" beside the base file.
    QString RepertoireParDefaut() const;
    // Daily at 08:00, 15 archives; with AAvecReport, a next archive already past moves to tomorrow.
    virtual TypeParametresArchivage ValeursParDefaut(bool AAvecReport, TDateTime AMaintenant) const;

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override;
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;
    // Direct assignment, for the older file layouts.
    void AffecterValeurs(const TypeParametresArchivage& AValeurs) { FValeurs = AValeurs; }

private:
    TypeParametresArchivage FValeurs;
};

class TParametresSauvegarde : public TParametresBaseZV {
    ZV_CLASSE(TParametresSauvegarde, TParametresBaseZV)
public:
    enum : int32_t {
        opSauvegardeActive, opFrequenceSauvegarde, opRepertoireSauvegarde, opCompteurDerniereSauvegarde,
        opDateDerniereSauvegarde
    };

    // ASousRepertoire: "Sauvegardes" or "SauvegardesMonoposte".
    explicit TParametresSauvegarde(const QString& ASousRepertoire = QStringLiteral("Sauvegardes"))
        : FSousRepertoire(ASousRepertoire) {}

    const TypeParametresSauvegarde& GetRec() const { return FValeurs; }
    void SetSauvegardeActive(bool AValeur);
    // Hours between two backups.
    void SetFrequenceSauvegarde(int32_t AValeur);
    void SetRepertoireSauvegarde(const QString& AValeur);
    void SetCompteurDerniereSauvegarde(int32_t AValeur);
    void SetDateDerniereSauvegarde(TDateTime AValeur);

    QString RepertoireParDefaut() const;
    virtual TypeParametresSauvegarde ValeursParDefaut() const;
    // An empty folder becomes the default one (not recorded), created with its parents.
    void VerifierRepertoireSauvegarde();

    void Serialiser(IFormatter* AFormateur) override;
    void Deserialiser(IFormatter* AFormateur) override;
    void InitialiserNouvelleBase() override { FValeurs = ValeursParDefaut(); }
    void AffecterDepuisDictionnaire(int32_t ANumeroOperation, const TDictionnaireParametres& ADictionnaire) override;
    bool DeclarerStructure(TStructureTable& AStructure) override;
    void RemplirLigne(TDictionnaireStructureChamp& AChamps, int32_t ALigne) override;
    void AffecterValeurs(const TypeParametresSauvegarde& AValeurs) { FValeurs = AValeurs; }

private:
    QString FSousRepertoire;
    TypeParametresSauvegarde FValeurs;
};

class TParametresSauvegardeMonoposte : public TParametresSauvegarde {
    ZV_CLASSE(TParametresSauvegardeMonoposte, TParametresSauvegarde)
public:
    TParametresSauvegardeMonoposte() : TParametresSauvegarde(QStringLiteral("SauvegardesMonoposte")) {}
    bool DeclarerStructure(TStructureTable& AStructure) override;
};

} // namespace zv
