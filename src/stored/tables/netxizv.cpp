#include "stored/tables/netxizv.h"

#include "foundation/text/format.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/sessions/netbasetrans.h"
#include "storage/sql/structuretable.h"

namespace zv {

namespace netxizv {

QString NomClasseTable(const TXiClientServeur_* ATable, const char* AAbsente) {
    return ATable ? QString::fromLatin1(ATable->ClassType().FNom) : QString::fromUtf8(AAbsente);
}

uint32_t Traduire(TXiClientServeur_* ATable, uint32_t AValeur, bool AObligatoire, const TXiClientServeur_* ATableCourante,
                  Ref<IErreur>& AErreur, bool ATolerant, uint32_t ADefaut, bool ALecture) {
    if (AValeur == 0 && !AObligatoire)
        return 0;
    if (AValeur != 0 && ATable) {
        const uint32_t resultat = ALecture ? ATable->NumeroDepuisIdent(AValeur) : ATable->IdentDepuisNumero(AValeur);
        if (resultat != 0)
            return resultat;
    }
    if (ATolerant)
        return ADefaut;
    const QString article = ATable ? Format(QStringLiteral("Article inexistant %s"), {NomClasseTable(ATable, "")})
                                   : QStringLiteral("Table inexistante");
    const QString detail = Format(ALecture ? QStringLiteral("%s - IDENT = %d") : QStringLiteral("%s - Numero = %d"),
                                  {article, int64_t(AValeur)});
    const QString titre = Format(ALecture ? QStringLiteral("Erreur conversion déserialisation %s")
                                          : QStringLiteral("Erreur conversion sérialisation %s"),
                                 {NomClasseTable(ATableCourante, "Table obsolète et supprimée")});
    AjouterErreurMessage(detail, AErreur, titre);
    return 0;
}

} // namespace netxizv

uint32_t IdentVersNumero(TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                         const TXiClientServeur_* ATableCourante, Ref<IErreur>& AErreur, bool ATolerant,
                         uint32_t ADefaut) {
    return netxizv::Traduire(ATable, AIdent, AObligatoire, ATableCourante, AErreur, ATolerant, ADefaut, true);
}

uint32_t NumeroVersIdent(TXiClientServeur_* ATable, uint32_t ANumero, bool AObligatoire,
                         const TXiClientServeur_* ATableCourante, Ref<IErreur>& AErreur, bool ATolerant,
                         uint32_t ADefaut) {
    return netxizv::Traduire(ATable, ANumero, AObligatoire, ATableCourante, AErreur, ATolerant, ADefaut, false);
}

TNetXiZV::TNetXiZV(TNetBase* ABase, std::vector<uint8_t> AVersionApparition, const QString& ATag,
                   TXiClientServeur_* ATable, TBaseXi* ABaseXi, const TClasseArticleXi& AClasseStockee)
    : TImplemente(ABase, std::move(AVersionApparition), ATag, ATable, ABaseXi, AClasseStockee) {
    if (auto* baseTrans = dynamic_cast<TNetBaseTrans*>(ABase))
        FCommandes = std::make_unique<TCommandesNetXi>(this, baseTrans);
}

TNetXiZV::~TNetXiZV() = default;

void TNetXiZV::SansCommandes() {
    FCommandes.reset();
}

bool TNetXiZV::Supprimer(uint32_t ANumero) {
    if (!FCommandes)
        return TNetXi::Supprimer(ANumero);
    return FCommandes->Supprimer(ANumero, [&] { return TNetXi::Supprimer(ANumero); });
}

void TNetXiZV::SupprimerListe(const TCardinalDynArray& ANumeros) {
    if (!FCommandes) {
        TNetXi::SupprimerListe(ANumeros);
        return;
    }
    if (ANumeros.size() <= 1) {
        for (uint32_t numero : ANumeros)
            Supprimer(numero);
        return;
    }
    const TCardinalDynArray supprimes = FCommandes->SupprimerEnLot(ANumeros, [&] { TNetXi::SupprimerListe(ANumeros); });
    NotifierChangement(cActionSuppression, supprimes.constData(), int32_t(supprimes.size()));
}

void TNetXiZV::NotifierChangement(int32_t AAction, const uint32_t* ANumeros, int32_t ANombre) {
    if (FCommandes && !FCommandes->RetenirLot(ANumeros, ANombre))
        FCommandes->Enregistrer(AAction, ANumeros, ANombre);
}

TStructureChamp* ChampIdentDeclare(const TTablesDeclarees& ATablesDeclarees, const TClasse& AClasseTable,
                                   TStructureTable*& ATable) {
    ATable = ATablesDeclarees.value(QString::fromLatin1(AClasseTable.FNom));
    return ATable ? ATable->GetChampDepuisNom(QStringLiteral("IDENT")) : nullptr;
}

void RefuserEcritureDispositionAncienne() {
    throw EExceptionSerialisationArticle(QStringLiteral("Disposition ancienne, jamais écrite"));
}

} // namespace zv
