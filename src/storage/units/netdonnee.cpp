#include "storage/units/netdonnee.h"

#include "foundation/text/format.h"
#include "records/formatters/binaryformatter.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/units/codecarticle.h"

#include <new>

namespace zv {

// ---- TCustomNetDonnee

TCustomNetDonnee::TCustomNetDonnee(TNetBase* ABase, const QString& ANom) : TImplemente(false), FBase(ABase), FNom(ANom) {}

TCustomNetDonnee::~TCustomNetDonnee() {
    // A subscriber may unsubscribe while told: walk a copy.
    const auto abonnes = FAbonnesDestruction;
    for (const auto& abonne : abonnes)
        abonne.second(this);
}

void TCustomNetDonnee::AbonnerDestruction(const void* AAbonne, std::function<void(TCustomNetDonnee*)> AMethode) {
    FAbonnesDestruction.emplace_back(AAbonne, std::move(AMethode));
}

void TCustomNetDonnee::DesabonnerDestruction(const void* AAbonne) {
    std::erase_if(FAbonnesDestruction, [AAbonne](const auto& a) { return a.first == AAbonne; });
}

void TCustomNetDonnee::SetEnvoiPartiel(bool AValeur) {
    if (AValeur == FEnvoiPartiel)
        return;
    FEnvoiPartiel = AValeur;
    if (AValeur)
        ActiverEnvoiPartiel();
    else
        DesactiverEnvoiPartiel();
}

void TCustomNetDonnee::AppliquerCommande(TCommandeModification&, Ref<IErreur>&) {}

namespace netdonnee {

// Runs one step; an exception becomes the step's error.
template <class F>
void EtapeNetDonnee(Ref<IErreur>& AErreur, const QString& ATitre, F&& AEtape) {
    Ref<IErreur> erreur;
    try {
        AEtape(erreur);
    } catch (const std::exception& e) {
        AjouterErreur(ResultatDException(e).get(), erreur, ATitre);
    }
    if (erreur)
        AjouterErreur(erreur.get(), AErreur, ATitre);
}

} // namespace netdonnee

void TCustomNetDonnee::Serialiser(TBinaryFormatter& AFormateur) {
    const QString titre = Format(QStringLiteral("Erreur de sérialisation NetDonnee %s"), {FNom});
    Ref<IErreur> erreur;
    netdonnee::EtapeNetDonnee(erreur, titre, [&](Ref<IErreur>& e) { AvantEcriture(e); });
    netdonnee::EtapeNetDonnee(erreur, titre, [&](Ref<IErreur>& e) { EcrireEntete(AFormateur, e); });
    netdonnee::EtapeNetDonnee(erreur, titre, [&](Ref<IErreur>& e) { EcrireDonnees(AFormateur, e); });
    netdonnee::EtapeNetDonnee(erreur, titre, [&](Ref<IErreur>& e) { ApresEcriture(e); });
    if (erreur)
        throw EExceptionSerializationNetDonnee(erreur.get());
}

void TCustomNetDonnee::Deserialiser(TBinaryFormatter& AFormateur) {
    const QString titre = Format(QStringLiteral("Erreur de désérialisation NetDonnee %s"), {FNom});
    Ref<IErreur> erreur;
    netdonnee::EtapeNetDonnee(erreur, titre, [&](Ref<IErreur>& e) { AvantLecture(e); });
    // A header or a row canary that cannot be read leaves the block's position unknown: the
    // exception goes on, and the file object tells where the block ends.
    LireEntete(AFormateur, erreur);
    LireDonnees(AFormateur, erreur);
    netdonnee::EtapeNetDonnee(erreur, titre, [&](Ref<IErreur>& e) { ApresLecture(e); });
    if (erreur)
        throw EExceptionDeserializationNetDonnee(erreur.get());
}

// ---- TCustomNetTable

TCustomNetTable::TCustomNetTable(TNetBase* ABase, std::vector<uint8_t> ANumerosVersion, const QString& ANom,
                                 const TClasseArticleXi& AClasseStockee)
    : TCustomNetDonnee(ABase, ANom) {
    SetVersionMinimale(std::move(ANumerosVersion));
    AClasseStockee.FDonnerInfos(FInfosStockees);
    if (!FInfosStockees.FTypeInfo)
        throw Exception(QStringLiteral("Article stocké sans description : %1").arg(ANom));
    FCodec = std::make_unique<TCodecArticle>(FInfosStockees.FTypeInfo);
    FArticleStocke = AllouerArticleStocke();
}

TCustomNetTable::~TCustomNetTable() {
    LibererArticleStocke(FArticleStocke);
}

void* TCustomNetTable::AllouerArticleStocke() const {
    void* article = ::operator new(size_t(FInfosStockees.FTaille), std::align_val_t(alignof(std::max_align_t)));
    FInfosStockees.FInitialiser(article);
    return article;
}

void TCustomNetTable::LibererArticleStocke(void* AArticle) const {
    if (!AArticle)
        return;
    if (FInfosStockees.FFinaliser)
        FInfosStockees.FFinaliser(AArticle);
    ::operator delete(AArticle, std::align_val_t(alignof(std::max_align_t)));
}

void TCustomNetTable::ConvertirVersMemoire(const void* AStocke, void* AArticle, Ref<IErreur>& AErreur, bool AModification) {
    DeserialiserArticle(AStocke, AArticle, AModification, AErreur);
}

void TCustomNetTable::ConvertirVersStocke(const void* AArticle, void* AStocke, uint32_t ANumero, Ref<IErreur>& AErreur) {
    FInfosStockees.FVider(AStocke);
    SerialiserArticle(AArticle, AStocke, ANumero, AErreur);
}

int32_t TCustomNetTable::TailleArticle() const {
    return FCodec->TailleMemoire();
}

void TCustomNetTable::LireArticleStocke(TBinaryFormatter& AFormateur, void* AArticle) {
    FCodec->Lire(AArticle, AFormateur);
}

void TCustomNetTable::EcrireArticleStocke(TBinaryFormatter& AFormateur, const void* AArticle) {
    FCodec->Ecrire(AArticle, AFormateur);
}

} // namespace zv
