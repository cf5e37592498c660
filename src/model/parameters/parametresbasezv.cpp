#include "model/parameters/parametresbasezv.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"
#include "storage/sessions/netparametresbase.h"

namespace zv {

TParametresBaseZV::~TParametresBaseZV() = default;

void TParametresBaseZV::MemoriserPourRollback() {
    if (!FSourceTransactions)
        return;
    const QString nom = QStringLiteral("InfoRollback_") + QString::fromLatin1(ClassType().FNom);
    Ref<ITransactionBase> transaction = FSourceTransactions->GetTransactionCourante();
    // The enclosing transactions of one that already holds a snapshot hold theirs.
    while (transaction && !transaction->GetInfos(nom)) {
        auto* infos = new TInfosRollbackParametresBase(nom, this);
        TInfosTransactionSupplementaire* const liste[] = {infos};
        transaction->AjouterInfos(liste);
        infos->SerialiserParametres();
        transaction = transaction->GetParent();
    }
}

bool TParametresBaseZV::EnregistrementSuspendu() const {
    return !FPersistance || FPersistance->ModificationLocale();
}

void TParametresBaseZV::SignalerChangementNonEnregistre() {
    if (FPersistance)
        FPersistance->ModificationLocale();
}

void TParametresBaseZV::EnregistrerModification(int32_t ANumeroOperation, const TypeArgumentsParametres& AArguments) {
    if (FPersistance)
        FPersistance->NotifierModification(ANumeroOperation, AArguments, false);
}

TInfosRollbackParametresBase::TInfosRollbackParametresBase(const QString& ANom, TParametresBaseZV* AParametres)
    : TInfosTransactionSupplementaire(ANom), FParametres(AParametres), FFlux(std::make_unique<TMemoryStream>()),
      FFormateur(std::make_unique<TBinaryFormatter>(TEncoding::UTF8(), FFlux.get(), false)) {}

TInfosRollbackParametresBase::~TInfosRollbackParametresBase() = default;

void TInfosRollbackParametresBase::SerialiserParametres() {
    FParametres->SerialiserRollback(FFormateur.get());
}

void TInfosRollbackParametresBase::Rollback(bool) {
    FFlux->SetPosition(0);
    FParametres->DeserialiserRollback(FFormateur.get());
}

} // namespace zv
