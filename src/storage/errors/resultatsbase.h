#pragma once
// Results of the base services: refusals of record changes with the texts users see. All are
// errors; some are cancellations.

#include "foundation/errors/erreur.h"
#include "records/database/resultatoperationtableau.h"

namespace zv {

class TNetXi;

class IBaseArticleInexistant : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{2C7D9E41-8B3A-4F65-A0D2-5E1F7C8B9A36}");
};

class IResultatDroitsInsuffisant : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{8F4A2B6C-1D3E-4A57-9B60-C2D4E6F8A1B3}");
};

class TResultatBase : public TErreur {
    ZV_CLASSE(TResultatBase, TErreur)
public:
    explicit TResultatBase(bool ALibererAZero = false) : TErreur(ALibererAZero) {}
    explicit TResultatBase(const QString& AMessage) : TErreur(AMessage) {}
};

// A refusal concerning one stored table (none possible).
class TResultatBaseOperationTable : public TResultatBase {
    ZV_CLASSE(TResultatBaseOperationTable, TResultatBase)
public:
    explicit TResultatBaseOperationTable(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    void SetTable(TNetXi* ANetXi, const QString& ANomTable) {
        FNetXi = ANetXi;
        FNomTable = ANomTable;
    }
    TNetXi* NetXi() const noexcept { return FNetXi; }

protected:
    TNetXi* FNetXi = nullptr;
    QString FNomTable;
};

class TResultatBaseArticleInexistant : public TImplemente<TResultatBaseOperationTable, IBaseArticleInexistant> {
    ZV_CLASSE(TResultatBaseArticleInexistant, TResultatBaseOperationTable)
public:
    explicit TResultatBaseArticleInexistant(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    QString GetMessage() override;
};

// A refusal that may name the unique index that refused: then it is a cancellation, and with the
// debug option its message names the index and the table.
class TResultatBaseInfosIndex : public TResultatBaseOperationTable {
    ZV_CLASSE(TResultatBaseInfosIndex, TResultatBaseOperationTable)
public:
    explicit TResultatBaseInfosIndex(bool ALibererAZero = false) : TResultatBaseOperationTable(ALibererAZero) {}

    bool EstAnnulation() override { return !FInfosIndex.isEmpty(); }
    // The index information after the inherited data.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    QString FInfosIndex;

protected:
    // ATexte, then ": %s (%s)" with the index information and the table's name when both the
    // information and the debug option are there.
    QString MessageAvecIndex(const QString& ATexte);
};

class TResultatBaseCreationImpossible : public TResultatBaseInfosIndex {
    ZV_CLASSE(TResultatBaseCreationImpossible, TResultatBaseInfosIndex)
public:
    explicit TResultatBaseCreationImpossible(bool ALibererAZero = false) : TResultatBaseInfosIndex(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseModificationImpossible : public TResultatBaseInfosIndex {
    ZV_CLASSE(TResultatBaseModificationImpossible, TResultatBaseInfosIndex)
public:
    explicit TResultatBaseModificationImpossible(bool ALibererAZero = false) : TResultatBaseInfosIndex(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseSuppressionImpossible : public TResultatBaseOperationTable {
    ZV_CLASSE(TResultatBaseSuppressionImpossible, TResultatBaseOperationTable)
public:
    explicit TResultatBaseSuppressionImpossible(bool ALibererAZero = false) : TResultatBaseOperationTable(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseArticleParDefaut : public TResultatBaseOperationTable {
    ZV_CLASSE(TResultatBaseArticleParDefaut, TResultatBaseOperationTable)
public:
    explicit TResultatBaseArticleParDefaut(bool ALibererAZero = false) : TResultatBaseOperationTable(ALibererAZero) {}
    QString GetMessage() override;
};

// Results of the services.

class TResultatBaseAnnulationTraitementAvecErreur : public TResultatBase {
    ZV_CLASSE(TResultatBaseAnnulationTraitementAvecErreur, TResultatBase)
public:
    explicit TResultatBaseAnnulationTraitementAvecErreur(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
    bool EstAnnulation() override { return true; }
};

class TResultatBaseAnnulationTraitementSansErreur : public TResultat {
    ZV_CLASSE(TResultatBaseAnnulationTraitementSansErreur, TResultat)
public:
    explicit TResultatBaseAnnulationTraitementSansErreur(bool ALibererAZero = false) : TResultat(ALibererAZero) {}
    QString GetMessage() override;
    bool EstAnnulation() override { return true; }
};

class TResultatBaseDroitsInsuffisants
    : public TImplemente<TResultatBaseAnnulationTraitementAvecErreur, IResultatDroitsInsuffisant> {
    ZV_CLASSE(TResultatBaseDroitsInsuffisants, TResultatBaseAnnulationTraitementAvecErreur)
public:
    explicit TResultatBaseDroitsInsuffisants(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    QString GetMessage() override;
};

// Errors of the services that carry a fixed text only.
class TResultatBaseSuppressionElementImpossible : public TResultatBase {
    ZV_CLASSE(TResultatBaseSuppressionElementImpossible, TResultatBase)
public:
    explicit TResultatBaseSuppressionElementImpossible(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseModificationElementImpossible : public TResultatBase {
    ZV_CLASSE(TResultatBaseModificationElementImpossible, TResultatBase)
public:
    explicit TResultatBaseModificationElementImpossible(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseModificationElementParDefautImpossible : public TResultatBase {
    ZV_CLASSE(TResultatBaseModificationElementParDefautImpossible, TResultatBase)
public:
    explicit TResultatBaseModificationElementParDefautImpossible(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatLettreOriginaleInexistante : public TResultatBase {
    ZV_CLASSE(TResultatLettreOriginaleInexistante, TResultatBase)
public:
    explicit TResultatLettreOriginaleInexistante(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatRepertoireLettresOriginalesInexistant : public TResultatBase {
    ZV_CLASSE(TResultatRepertoireLettresOriginalesInexistant, TResultatBase)
public:
    explicit TResultatRepertoireLettresOriginalesInexistant(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseLoginDejaUtilise : public TResultatBase {
    ZV_CLASSE(TResultatBaseLoginDejaUtilise, TResultatBase)
public:
    explicit TResultatBaseLoginDejaUtilise(bool ALibererAZero = false) : TResultatBase(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatErreurFichierPhoto : public TResultat {
    ZV_CLASSE(TResultatErreurFichierPhoto, TResultat)
public:
    explicit TResultatErreurFichierPhoto(bool ALibererAZero = false) : TResultat(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseSuppressionTableauPartielle : public TResultatOperationTableau {
    ZV_CLASSE(TResultatBaseSuppressionTableauPartielle, TResultatOperationTableau)
public:
    explicit TResultatBaseSuppressionTableauPartielle(bool ALibererAZero = false) : TResultatOperationTableau(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseModificationTableauPartielle : public TResultatOperationTableau {
    ZV_CLASSE(TResultatBaseModificationTableauPartielle, TResultatOperationTableau)
public:
    explicit TResultatBaseModificationTableauPartielle(bool ALibererAZero = false) : TResultatOperationTableau(ALibererAZero) {}
    QString GetMessage() override;
};

class TResultatBaseCreationTableauPartielle : public TResultatOperationTableau {
    ZV_CLASSE(TResultatBaseCreationTableauPartielle, TResultatOperationTableau)
public:
    explicit TResultatBaseCreationTableauPartielle(bool ALibererAZero = false) : TResultatOperationTableau(ALibererAZero) {}
    QString GetMessage() override;
};

// The partial array results, with their first element: the result of element AElement.
Ref<IEditionResultatOperationTableau> CreerResultatSuppressionTableauPartielle(IResultat* AResultat, uint32_t AElement);
Ref<IEditionResultatOperationTableau> CreerResultatModificationTableauPartielle(IResultat* AResultat, uint32_t AElement);
Ref<IEditionResultatOperationTableau> CreerResultatCreationTableauPartielle(IResultat* AResultat, uint32_t AElement);

} // namespace zv
