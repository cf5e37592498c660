#include "model/curricula/interfacesdocumentsjoints.h"

namespace zv {

void DeclarerServicesDocumentsJoints() {
    DeclarerServiceInvocable<IServiceDocumentJointServeur, TRelaisServiceDocumentJointServeur>();
    DeclarerServiceInvocable<IServiceDocumentJoint, TRelaisServiceDocumentJoint>();
}

} // namespace zv
