#include "records/database/referencement.h"

#include "records/database/assocpargenrevaleuretable.h"
#include "records/indexes/comparateurchamps.h"
#include "records/indexes/indexcomparaison.h"
#include "records/tables/infochamp.h"

#include <cstring>

namespace zv {

namespace {

// A record buffer of the table, given back on every path.
class TBufferCle {
public:
    explicit TBufferCle(TCustomXi* AXi) : FXi(AXi), FBuffer(AXi->AllouerBuffer(true)) {}
    ~TBufferCle() { FXi->LibererBuffer(FBuffer, true); }
    TBufferCle(const TBufferCle&) = delete;
    TBufferCle& operator=(const TBufferCle&) = delete;
    void* Donnees() const noexcept { return FBuffer; }

private:
    TCustomXi* FXi;
    void* FBuffer;
};

void AjouterSansDoublon(QList<TXiClientServeur_*>& ATables, TXiClientServeur_* ATable) {
    if (ATable && !ATables.contains(ATable))
        ATables.append(ATable);
}

} // namespace

// TReferencement

QString TReferencement::ToString() const {
    return ClassName();
}

QString TReferencement::ToStringAvecNumeros(const TCardinalDynArray& ANumeros) const {
    QString texte = ToString() + u'[';
    for (qsizetype i = 0; i < ANumeros.size(); ++i) {
        if (i > 0)
            texte += QStringLiteral(", ");
        texte += QString::number(ANumeros[i]);
    }
    return texte + u']';
}

// TImplReferencement

uint32_t TImplReferencement::Valeur(const void* AArticle) const {
    uint32_t valeur;
    std::memcpy(&valeur, static_cast<const char*>(AArticle) + FChamp->FOffset, sizeof(valeur));
    return valeur;
}

void TImplReferencement::AffecterValeur(void* AArticle, uint32_t AValeur) const {
    std::memcpy(static_cast<char*>(AArticle) + FChamp->FOffset, &AValeur, sizeof(AValeur));
}

bool TImplReferencement::EstValide(const void* AArticle) {
    TXiClientServeur_* cible = TableCible(AArticle);
    if (!cible)
        return true;
    const uint32_t valeur = Valeur(AArticle);
    if (valeur == 0)
        return FNullAutorise;
    return FParIdent ? cible->NumeroDepuisIdent(valeur) != 0 : cible->Existe(valeur);
}

uint32_t TImplReferencement::NumeroReference(const void* AArticle) {
    const uint32_t valeur = Valeur(AArticle);
    TXiClientServeur_* cible = TableCible(AArticle);
    if (FParIdent && valeur != 0 && cible)
        return cible->NumeroDepuisIdent(valeur);
    return valeur;
}

void TImplReferencement::Retraduire(void* AArticle, TypeTraducteurReference ATraducteur, void* AData) {
    TXiClientServeur_* cible = TableCible(AArticle);
    AffecterValeur(AArticle, ATraducteur(AData, cible, NumeroReference(AArticle), FNullAutorise, FParIdent));
}

QString TImplReferencement::ToString() const {
    QString texte = FOwner ? FOwner->ClassName() : QStringLiteral("NIL");
    texte += QStringLiteral(" : ");
    if (FParIdent || FNullAutorise) {
        texte += u'(';
        if (FParIdent)
            texte += QStringLiteral("par_ident");
        if (FParIdent && FNullAutorise)
            texte += QStringLiteral(", ");
        if (FNullAutorise)
            texte += QStringLiteral("null_ok");
        texte += QStringLiteral(") ");
    }
    return texte + FChamp->FNomChamp + QStringLiteral(" -> ") + DescriptionCible();
}

void TImplReferencement::ChoisirIndexRecherche(const TTableauInfosChamps& AChamps) {
    FNbChamps = int32_t(AChamps.size());
    FIndexRecherche_ = IndexSurChamps(FOwner, AChamps);
    if (!FIndexRecherche_)
        FIndexRecherche_ = TIndexComparaisonInterne_::CreerIndexReferencement(
            FOwner, TComparateurChamps::CreerDepuisInfosChamps(AChamps));
}

uint32_t TImplReferencement::ValeurCle(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle) const {
    // 0 in a reference field means no reference: it never designates a record.
    if (FParIdent && ANumeroArticle != 0)
        return ATableDest->IdentDepuisNumero(ANumeroArticle);
    return ANumeroArticle;
}

void TImplReferencement::AjouterReferencants(const void* AKey, uint32_t AExclu, TypeListeCardinal& AResultat) const {
    TCardinalDynArray numeros;
    FIndexRecherche_->ChercherTousNumeros(AKey, FNbChamps, numeros);
    for (const uint32_t n : std::as_const(numeros))
        if (n != AExclu)
            AResultat.Append(n);
}

// TReferencementSimple

TReferencementSimple::TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                                           bool ANullAutorise, bool AParIdent)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, AParIdent), FTableDest(ATableDest) {
    ChoisirIndexRecherche({AChamp});
}

TXiClientServeur_* TReferencementSimple::TableCible(const void*) const {
    return FTableDest;
}

bool TReferencementSimple::EstAutoReference() const {
    return FTableDest == FOwner;
}

void TReferencementSimple::Inscrire() {
    if (FTableDest)
        FTableDest->AjouterReferencant(this);
}

bool TReferencementSimple::ValeurInchangee(const void* ANouveau, const void* AAncien) const {
    return Valeur(ANouveau) == Valeur(AAncien);
}

QList<TXiClientServeur_*> TReferencementSimple::TablesCibles() const {
    return {FTableDest};
}

TypeListeCardinal TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                                bool AIgnorerAutoreference) {
    TypeListeCardinal resultat;
    if (FTableDest != ATableDest || !ATableDest)
        return resultat;
    const uint32_t exclu = AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0;
    const uint32_t cle = ValeurCle(ATableDest, ANumeroArticle);
    if (cle == 0)
        return resultat;
    TBufferCle buffer(FOwner);
    AffecterValeur(buffer.Donnees(), cle);
    AjouterReferencants(buffer.Donnees(), exclu, resultat);
    return resultat;
}

QString TReferencementSimple::DescriptionCible() const {
    return FTableDest ? FTableDest->ClassName() : QStringLiteral("NIL");
}

// TReferencementParGenre

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* AOwner, const TTypeInfo* AInfos, TInfoChamp* AChamp,
                                               TInfoChamp* AChampGenre, bool ANullAutorise)
    : TImplReferencement(AOwner, AChamp, ANullAutorise, false), FChampGenre(AChampGenre), FTypeInfoChampGenre(AInfos) {
    if (AOwner->AssocGenres())
        AOwner->AssocGenres()->Tables(AInfos, FTables);
    FMaxValGenre = int32_t(FTables.size());
    ChoisirIndexRecherche({AChampGenre, AChamp});
}

int32_t TReferencementParGenre::Genre(const void* AArticle) const {
    const auto* champ = static_cast<const uint8_t*>(AArticle) + FChampGenre->FOffset;
    if (FChampGenre->FSize == 1)
        return *champ;
    int32_t genre = 0;
    std::memcpy(&genre, champ, sizeof genre);
    return genre;
}

TXiClientServeur_* TReferencementParGenre::TableCible(const void* AArticle) const {
    const int32_t genre = Genre(AArticle);
    return genre >= 0 && genre < FMaxValGenre ? FTables[genre] : nullptr;
}

bool TReferencementParGenre::EstAutoReference() const {
    return FTables.contains(FOwner);
}

void TReferencementParGenre::Inscrire() {
    // A table standing at several genre values is registered once: ListeNumerosReferencant
    // searches all of its values in one call.
    QList<TXiClientServeur_*> tables;
    for (TXiClientServeur_* table : std::as_const(FTables))
        AjouterSansDoublon(tables, table);
    for (TXiClientServeur_* table : std::as_const(tables))
        table->AjouterReferencant(this);
}

bool TReferencementParGenre::ValeurInchangee(const void* ANouveau, const void* AAncien) const {
    return Genre(ANouveau) == Genre(AAncien) && Valeur(ANouveau) == Valeur(AAncien);
}

QList<TXiClientServeur_*> TReferencementParGenre::TablesCibles() const {
    return FTables;
}

TypeListeCardinal TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* ATableDest, uint32_t ANumeroArticle,
                                                                  bool AIgnorerAutoreference) {
    TypeListeCardinal resultat;
    if (!ATableDest || !FTables.contains(ATableDest))
        return resultat;
    const uint32_t exclu = AIgnorerAutoreference && ATableDest == FOwner ? ANumeroArticle : 0;
    const uint32_t cle = ValeurCle(ATableDest, ANumeroArticle);
    if (cle == 0)
        return resultat;
    TBufferCle buffer(FOwner);
    AffecterValeur(buffer.Donnees(), cle);
    for (int32_t genre = 0; genre < FMaxValGenre; ++genre) {
        if (FTables[genre] != ATableDest)
            continue;
        auto* champ = static_cast<uint8_t*>(buffer.Donnees()) + FChampGenre->FOffset;
        if (FChampGenre->FSize == 1)
            *champ = uint8_t(genre);
        else
            std::memcpy(champ, &genre, sizeof genre);
        AjouterReferencants(buffer.Donnees(), exclu, resultat);
    }
    return resultat;
}

QString TReferencementParGenre::DescriptionCible() const {
    return QStringLiteral("Table du genre ") + FChampGenre->FNomChamp;
}

} // namespace zv
