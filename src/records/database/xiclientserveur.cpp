#include "records/database/xiclientserveur.h"

#include "records/indexes/comparateurchamps.h"
#include "records/tables/infochamp.h"
#include "records/tables/optionslibrairies.h"
#include "records/database/referencement.h"

#include <algorithm>
#include <cstring>

namespace zv {

namespace {

// A record buffer of the table, given back on every path.
class TBufferXi {
public:
    explicit TBufferXi(TCustomXi* AXi) : FXi(AXi), FBuffer(AXi->AllouerBuffer(true)) {}
    ~TBufferXi() { FXi->LibererBuffer(FBuffer, true); }
    TBufferXi(const TBufferXi&) = delete;
    TBufferXi& operator=(const TBufferXi&) = delete;
    void* Donnees() const noexcept { return FBuffer; }

private:
    TCustomXi* FXi;
    void* FBuffer;
};

class TSauvegardeXiCS : public TSauvegardeXi {
public:
    int32_t FDernierIdent = 0;
};

bool EstOrdinalDeTaille(const TInfoChamp* AChamp, int ATaille) {
    if (!AChamp || !AChamp->FTypeInfo)
        return false;
    const TTypeKind kind = AChamp->FTypeInfo->FKind;
    return (kind == TTypeKind::tkInteger || kind == TTypeKind::tkEnumeration) &&
           TailleOrdinal(AChamp->FTypeInfo->FOrdType) == ATaille;
}

bool EstCardinal(const TInfoChamp* AChamp) {
    return AChamp && AChamp->FTypeInfo && AChamp->FTypeInfo->FKind == TTypeKind::tkInteger &&
           AChamp->FTypeInfo->FOrdType == TOrdType::otULong;
}

bool Debug() {
    return OptionsLibrairies().debug;
}

} // namespace

// Exceptions

EExceptionReferencementInvalide::EExceptionReferencementInvalide(const TReferencements& AReferencements)
    : EOperationImpossibleCS(QStringLiteral("Erreur de référencement")), FReferencements(AReferencements) {
    if (!Debug())
        return;
    FMessage += QStringLiteral(" :");
    for (qsizetype i = 0; i < AReferencements.size(); ++i)
        FMessage += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + AReferencements[i]->ToString();
}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    TXiClientServeur_* ATable, const TReferencements& AReferencants, uint32_t ANumeroArticle)
    : EOperationImpossibleCS(QStringLiteral("Tentative de suppression d'un article référencé")),
      FTable(ATable),
      FNumeroArticle(ANumeroArticle) {
    if (!Debug())
        return;
    if (!AReferencants.isEmpty())
        FMessage += QStringLiteral(" :");
    for (TReferencement* referencement : AReferencants) {
        const TypeListeCardinal numeros = referencement->ListeNumerosReferencant(ATable, ANumeroArticle, true);
        if (numeros.Count() == 0)
            continue;
        FMessage += (FReferencements.isEmpty() ? QStringLiteral(" ") : QStringLiteral(", ")) +
                    referencement->ToStringAvecNumeros(numeros.Items());
        FReferencements.append(referencement);
    }
}

EExceptionModificationImpossible::EExceptionModificationImpossible()
    : EOperationImpossibleCS(QStringLiteral("Erreur : modification de l'article impossible")) {}

EExceptionCreationImpossible::EExceptionCreationImpossible(const TCustomXi* ATable)
    : EOperationImpossibleCS(QStringLiteral("Erreur : création de l'article impossible")) {
    if (Debug() && ATable)
        FMessage += QStringLiteral("\n\r") + ATable->ClassName();
}

EExceptionSuppressionImpossible::EExceptionSuppressionImpossible()
    : EOperationImpossibleCS(QStringLiteral("Erreur : suppression de l'article impossible")) {}

EExceptionModificationIdent::EExceptionModificationIdent()
    : Exception(QStringLiteral("Tentative de modification d'un champ protégé") + QStringLiteral(" (ident)")) {}

// Creation

TXiClientServeur_::TXiClientServeur_(const TClasseArticleXi& AClasseArticle) : TImplemente(AClasseArticle) {
    TInfoChamp* champ = TInfosChamps::GetInfoChamp(InfosChamps(), QStringLiteral("Ident"));
    if (EstCardinal(champ)) {
        FChampIdent = champ;
        FOffsetIdent = champ->FOffset;
    }
    FDernierIdent = 0;
    // A constructor reaches this class's versions only.
    switch (TXiClientServeur_::ModeIndexIdent()) {
    case 1:
        FIndexIdent = TXiClientServeur_::CreerIndexIdent(true);
        break;
    case 2:
        FIndexIdent = TXiClientServeur_::CreerIndexIdent(false);
        break;
    default:
        break;
    }
}

TXiClientServeur_::~TXiClientServeur_() = default;

void TXiClientServeur_::DeclarerReferences() {}

void TXiClientServeur_::ApresChargement() {}

TIndexComparaison_* TXiClientServeur_::CreerIndexIdent(bool AUnique) {
    if (!FChampIdent)
        return nullptr;
    return CreerIndex(AUnique, {FChampIdent->FNomChamp});
}

int32_t TXiClientServeur_::ModeIndexIdent() {
    return 1;
}

// Transactions

std::unique_ptr<TSauvegardeXi> TXiClientServeur_::CreerSauvegarde() const {
    return std::make_unique<TSauvegardeXiCS>();
}

void TXiClientServeur_::SauverEtat(TSauvegardeXi& ADest) const {
    TXiCourant::SauverEtat(ADest);
    // A transaction starts at its first change: when that change is a creation, its identifier
    // was already handed out and belongs to the transaction.
    static_cast<TSauvegardeXiCS&>(ADest).FDernierIdent =
        FDernierIdentAvantCreation >= 0 ? FDernierIdentAvantCreation : FDernierIdent;
}

void TXiClientServeur_::RestaurerEtat(const TSauvegardeXi& ASource) {
    TXiCourant::RestaurerEtat(ASource);
    FDernierIdent = static_cast<const TSauvegardeXiCS&>(ASource).FDernierIdent;
}

// Checked changes

uint32_t TXiClientServeur_::AjouterArticle(const void* AArticle) {
    VerifierReferencements(AArticle);

    struct TCreationEnCours {
        int32_t& FValeur;
        int32_t FAvant;
        TCreationEnCours(int32_t& AValeur, int32_t ADernierIdent) : FValeur(AValeur), FAvant(AValeur) {
            FValeur = ADernierIdent;
        }
        ~TCreationEnCours() { FValeur = FAvant; }
    } creation(FDernierIdentAvantCreation, FDernierIdent);

    if (FPersistance)
        return FPersistance->Ajouter(AArticle);

    uint32_t numero;
    if (FIndexIdent) {
        // The caller's buffer is left as it is: the identifier goes into a copy.
        TBufferXi buffer(this);
        CopierDonnees(AArticle, buffer.Donnees());
        AffecterIdentDonnees(buffer.Donnees(), NouvelIdent());
        numero = static_cast<TCustomXi*>(this)->Ajouter(buffer.Donnees());
    } else {
        numero = static_cast<TCustomXi*>(this)->Ajouter(AArticle);
    }
    if (numero == 0) {
        if (FIndexIdent)
            --FDernierIdent;
        throw EExceptionCreationImpossible(this);
    }
    return numero;
}

bool TXiClientServeur_::ModifierArticle(uint32_t ANumero, const void* AArticle) {
    const void* ancien = DonneesDeNumero(ANumero);
    if (!ancien)
        throw EExceptionArticleInexistant(this, ANumero);
    // A reference left unchanged is not checked again, even when it points to nothing.
    TReferencements invalides;
    for (TReferencement* referencement : std::as_const(FReferencements))
        if (!referencement->ValeurInchangee(AArticle, ancien) && !referencement->EstValide(AArticle))
            invalides.append(referencement);
    if (!invalides.isEmpty())
        throw EExceptionReferencementInvalide(invalides);
    if (IdentDeDonnees(AArticle) != IdentDeDonnees(ancien))
        throw EExceptionModificationIdent();
    if (FPersistance)
        return FPersistance->Modifier(ANumero, AArticle);
    if (!static_cast<TCustomXi*>(this)->Modifier(ANumero, AArticle))
        throw EExceptionModificationImpossible();
    return true;
}

bool TXiClientServeur_::Supprimer(uint32_t ANumero, TypeControleCS) {
    if (ANumero != 0 && EstReference(ANumero))
        throw EExceptionReferencementArticleSurSuppression(this, FReferencants, ANumero);
    if (FPersistance)
        return FPersistance->Supprimer(ANumero);
    if (!static_cast<TCustomXi*>(this)->Supprimer(ANumero)) {
        if (FStatut == cStatutSuppressionRefusee)
            throw EExceptionSuppressionImpossible();
        throw EExceptionArticleInexistant(this, ANumero);
    }
    return true;
}

void TXiClientServeur_::SupprimerListe(const TCardinalDynArray& ANumeros, TypeControleCS) {
    for (const uint32_t n : ANumeros)
        if (n != 0 && EstReference(n))
            throw EExceptionReferencementArticleSurSuppression(this, FReferencants, n);
    if (FPersistance) {
        FPersistance->SupprimerListe(ANumeros);
        return;
    }
    // The local deletion deletes all the records or none.
    const uint32_t echec = static_cast<TCustomXi*>(this)->SupprimerListe(ANumeros);
    if (echec == 0)
        return;
    if (FStatut == cStatutSuppressionRefusee)
        throw EExceptionSuppressionImpossible();
    throw EExceptionArticleInexistant(this, echec);
}

// Identifiers

uint32_t TXiClientServeur_::IdentDeDonnees(const void* AArticle) const {
    if (!FIndexIdent)
        return 0;
    uint32_t ident;
    std::memcpy(&ident, static_cast<const char*>(AArticle) + FOffsetIdent, sizeof(ident));
    return ident;
}

void TXiClientServeur_::AffecterIdentDonnees(void* AArticle, uint32_t AIdent) const {
    if (FIndexIdent)
        std::memcpy(static_cast<char*>(AArticle) + FOffsetIdent, &AIdent, sizeof(AIdent));
}

uint32_t TXiClientServeur_::NumeroDepuisIdentDense(uint32_t AIdent) {
    // The numbers added since the last call are looked at once. While the table has only had
    // additions since the first look, every slot is right; after any other change a slot may be
    // stale (its record deleted or replaced) and is checked, the index answering when it fails.
    const uint32_t places = uint32_t(NbArticles()) + uint32_t(Libres().Count());
    if (places < FNumerosVus || FNumerosVus == 0) {
        FNumerosParIdent.clear();
        FNumerosVus = 0;
        FGenerationIdents = Generation();
    }
    const uint64_t plafond = 4 * uint64_t(places) + 4096;
    while (FNumerosVus < places) {
        const uint32_t numero = ++FNumerosVus;
        const void* donnees = DonneesDeNumero(numero);
        if (!donnees)
            continue;
        const uint32_t ident = IdentDeDonnees(donnees);
        if (ident >= plafond)
            continue;
        if (ident >= FNumerosParIdent.size())
            FNumerosParIdent.resize(std::max<size_t>(size_t(ident) + 1, FNumerosParIdent.size() * 2), 0);
        FNumerosParIdent[ident] = numero;
    }
    if (AIdent >= FNumerosParIdent.size())
        return 0;
    const uint32_t numero = FNumerosParIdent[AIdent];
    if (numero == 0 || FGenerationIdents == Generation())
        return numero;
    const void* donnees = DonneesDeNumero(numero);
    return donnees && IdentDeDonnees(donnees) == AIdent ? numero : 0;
}

uint32_t TXiClientServeur_::NumeroDepuisIdent(uint32_t AIdent) {
    if (!FIndexIdent)
        return 0;
    // A unique index has one record per identifier: the dense table finds it without a search.
    if (FIndexIdent->Declaration() == &TAuxDeclIndex::DeclIndexUnique)
        if (const uint32_t numero = NumeroDepuisIdentDense(AIdent))
            return numero;
    TBufferXi cle(this);
    AffecterIdentDonnees(cle.Donnees(), AIdent);
    return FIndexIdent->ChercherNumero(cle.Donnees(), 0);
}

uint32_t TXiClientServeur_::IdentDepuisNumero(uint32_t ANumero) const {
    const void* donnees = DonneesDeNumero(ANumero);
    return donnees ? IdentDeDonnees(donnees) : 0;
}

uint32_t TXiClientServeur_::NumeroDepuisIdentExistant(uint32_t AIdent) {
    if (AIdent == 0)
        return 0;
    const uint32_t numero = NumeroDepuisIdent(AIdent);
    if (numero == 0)
        throw EExceptionArticleInexistant(this, AIdent);
    return numero;
}

uint32_t TXiClientServeur_::IdentDepuisNumeroExistant(uint32_t ANumero) const {
    if (ANumero == 0)
        return 0;
    const uint32_t ident = IdentDepuisNumero(ANumero);
    if (ident == 0)
        throw EExceptionArticleInexistant(this, ANumero);
    return ident;
}

// Declaring references

void TXiClientServeur_::AjouterReferencement(std::unique_ptr<TReferencement> AReferencement) {
    TReferencement* referencement = AReferencement.get();
    FReferencementsPossedes.push_back(std::move(AReferencement));
    FReferencements.append(referencement);
    referencement->Inscrire();
}

void TXiClientServeur_::DeclarerReferencesSimples(const QString& ANomChamp, TXiClientServeur_* ATableDest,
                                                  bool ANullAutorise, bool AParIdent) {
    const TInfosChamps* infos = InfosChamps();
    if (!infos)
        return;
    // Only Cardinal fields hold references; other names designate no reference field.
    for (TInfoChamp* champ : infos->GetChamps(ANomChamp))
        if (EstOrdinalDeTaille(champ, 4))
            AjouterReferencement(std::make_unique<TReferencementSimple>(this, champ, ATableDest, ANullAutorise, AParIdent));
}

void TXiClientServeur_::DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATableDest, bool ANullAutorise) {
    DeclarerReferencesSimples(ANomChamp, ATableDest, ANullAutorise, false);
}

void TXiClientServeur_::DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATableDest,
                                                  bool ANullAutorise) {
    DeclarerReferencesSimples(ANomChamp, ATableDest, ANullAutorise, true);
}

void TXiClientServeur_::DeclarerReferenceParGenre(const TTypeInfo* AInfosGenre, bool AParIdent, bool ANullAutorise,
                                                  const QString& ANomChampGenre, const QString& ANomChamp) {
    const TInfosChamps* infos = InfosChamps();
    if (!infos)
        return;
    TInfoChamp* champGenre = infos->GetInfoChamp(ANomChampGenre);
    if (!EstOrdinalDeTaille(champGenre, 1) && !EstOrdinalDeTaille(champGenre, 4))
        return;
    for (TInfoChamp* champ : infos->GetChamps(ANomChamp)) {
        if (!EstOrdinalDeTaille(champ, 4))
            continue;
        auto referencement = std::make_unique<TReferencementParGenre>(this, AInfosGenre, champ, champGenre, ANullAutorise);
        referencement->FParIdent = AParIdent;
        AjouterReferencement(std::move(referencement));
    }
}

// Checks

TReferencements TXiClientServeur_::ReferencementsInvalides(const void* AArticle) {
    TReferencements invalides;
    for (TReferencement* referencement : std::as_const(FReferencements))
        if (!referencement->EstValide(AArticle))
            invalides.append(referencement);
    return invalides;
}

void TXiClientServeur_::VerifierReferencements(const void* AArticle) {
    const TReferencements invalides = ReferencementsInvalides(AArticle);
    if (!invalides.isEmpty())
        throw EExceptionReferencementInvalide(invalides);
}

// Referencing records

bool TXiClientServeur_::EstReference(uint32_t ANumero) {
    for (TReferencement* referencement : std::as_const(FReferencants))
        if (referencement->ListeNumerosReferencant(this, ANumero, true).Count() > 0)
            return true;
    return false;
}

bool TXiClientServeur_::EstReferencePar(uint32_t ANumero, TXiClientServeur_* ATableSource) {
    for (TReferencement* referencement : std::as_const(FReferencants))
        if (referencement->FOwner == ATableSource &&
            referencement->ListeNumerosReferencant(this, ANumero, true).Count() > 0)
            return true;
    return false;
}

int32_t TXiClientServeur_::NbReferencants(uint32_t ANumero) {
    int32_t nombre = 0;
    for (TReferencement* referencement : std::as_const(FReferencants))
        nombre += referencement->ListeNumerosReferencant(this, ANumero, true).Count();
    return nombre;
}

TypeListeCardinal TXiClientServeur_::NumerosReferencants(uint32_t ANumero, TXiClientServeur_* ATableSource) {
    TypeListeCardinal numeros;
    for (TReferencement* referencement : std::as_const(FReferencants))
        if (referencement->FOwner == ATableSource)
            numeros.Append(referencement->ListeNumerosReferencant(this, ANumero, true));
    return numeros;
}

QList<TXiClientServeur_*> TXiClientServeur_::TablesReferencantes() const {
    QList<TXiClientServeur_*> tables;
    for (TReferencement* referencement : FReferencants)
        tables.append(referencement->FOwner);
    return tables;
}

// Merge and verification tools

TypeReferencesArticle TXiClientServeur_::ReferencesDeArticle(uint32_t ANumero) {
    TypeReferencesArticle references;
    const void* donnees = DonneesDeNumero(ANumero);
    if (!donnees)
        return references;
    for (TReferencement* referencement : std::as_const(FReferencements)) {
        TXiClientServeur_* table = referencement->TableCible(donnees);
        const uint32_t numero = referencement->NumeroReference(donnees);
        if (table && numero != 0)
            references.append({table, numero});
    }
    return references;
}

QList<TXiClientServeur_*> TXiClientServeur_::CiblesDuChamp(const TInfoChamp* AChamp) const {
    QList<TXiClientServeur_*> cibles;
    for (TReferencement* referencement : FReferencements) {
        if (referencement->FChamp != AChamp)
            continue;
        for (TXiClientServeur_* table : referencement->TablesCibles())
            if (table)
                cibles.append(table);
        break;
    }
    return cibles;
}

bool TXiClientServeur_::ReferenceDuChamp(const TInfoChamp* AChamp, const void* AArticle, TXiClientServeur_*& ATable,
                                         uint32_t& ANumero) {
    ATable = nullptr;
    ANumero = 0;
    for (TReferencement* referencement : std::as_const(FReferencements)) {
        if (referencement->FChamp != AChamp)
            continue;
        ATable = referencement->TableCible(AArticle);
        ANumero = referencement->NumeroReference(AArticle);
        return true;
    }
    return false;
}

bool TXiClientServeur_::TableCibleDeClasse(TClassXiCS AClasse, TXiClientServeur_*& ATable) const {
    for (TReferencement* referencement : FReferencements)
        for (TXiClientServeur_* table : referencement->TablesCibles())
            if (table && &table->ClassType() == AClasse) {
                ATable = table;
                return true;
            }
    ATable = nullptr;
    return false;
}

void TXiClientServeur_::RetraduireReferences(void* AArticle, bool AVerifier, TypeTraducteurReference ATraducteur,
                                             void* AData) {
    if (AVerifier)
        VerifierReferencements(AArticle);
    for (TReferencement* referencement : std::as_const(FReferencements))
        referencement->Retraduire(AArticle, ATraducteur, AData);
}

TTableauInfosChamps TXiClientServeur_::ChampsAutoReferences() const {
    TTableauInfosChamps champs;
    for (TReferencement* referencement : FReferencements)
        if (referencement->EstAutoReference())
            champs.append(referencement->FChamp);
    return champs;
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueAutre() const {
    for (TIndexComparaison_* index : IndexesUniques(this))
        if (index != FIndexIdent)
            return index;
    return nullptr;
}

TIndexComparaison_* TXiClientServeur_::IndexUniqueSansAutoReference() const {
    const TTableauInfosChamps autoReferences = ChampsAutoReferences();
    for (TIndexComparaison_* index : IndexesUniques(this))
        if (index != FIndexIdent && !TInfosChamps::UnChampCommun(index->ChampsIndex(), autoReferences))
            return index;
    return nullptr;
}

// Indexes

TIndexComparaison_* TXiClientServeur_::CreerIndex(bool AUnique, const QStringList& AChamps) {
    return CreerIndexParChamps(this, AUnique, AChamps);
}

TIndexComparaison_* TXiClientServeur_::CreerIndexDeclare(const QStringList& AChamps, TypeDeclarationIndex ADeclaration,
                                                         void* AData) {
    return TIndexComparaison_::CreateParChamps(this, nullptr, ADeclaration, AData,
                                               TComparateurChamps::CreerDepuisChamps(AChamps, InfosChamps()));
}

} // namespace zv
