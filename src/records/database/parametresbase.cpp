#include "records/database/parametresbase.h"

#include "records/database/publisherbasexi.h"

namespace zv {

void TParametresBase::NotifierParametreBase(TypeOperation AOperation, void* AArg, const QString& ANomParametre) {
    if (FPublisher)
        FPublisher->NotifierParametreBase(this, AOperation, AArg, ANomParametre);
}

} // namespace zv
