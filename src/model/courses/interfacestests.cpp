#include "model/courses/interfacestests.h"

namespace zv {

void DeclarerServiceTests() { DeclarerServiceInvocable<IServiceTests, TRelaisServiceTests>(); }

} // namespace zv
