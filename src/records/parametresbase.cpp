#include "records/parametresbase.h"

#include "records/publisherbasexi.h"

namespace zv {

void TParametresBase::NotifierParametreBase(TypeOperation AOperation, void* AArg, const QString& ANomParametre) {
    if (FPublisher)
        FPublisher->NotifierParametreBase(this, AOperation, AArg, ANomParametre);
}

} // namespace zv
