#pragma once
// The least services the converters and initial records of a base go through implement only the
// operations those need; every other operation of their interface raises, naming itself, until
// the service layer's own service takes the interface over.

namespace zv {

// Raises an Exception "Opération non assurée : AInterface.AOperation".
[[noreturn]] void OperationNonAssuree(const char* AInterface, const char* AOperation);

} // namespace zv
