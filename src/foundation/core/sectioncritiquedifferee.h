#pragma once
// A critical section that creates itself on first entry, from any thread, without a set-up call,
// and can be finalised: once finalisation is requested it is deleted whenever no thread is inside.
// A static instance is constant-initialised, so it is usable before any static constructor runs.

#include <atomic>
#include <cstdint>
#include <mutex>

namespace zv {

class TypeSectionCritiqueDifferee {
public:
    constexpr TypeSectionCritiqueDifferee() noexcept = default;
    ~TypeSectionCritiqueDifferee();
    TypeSectionCritiqueDifferee(const TypeSectionCritiqueDifferee&) = delete;
    TypeSectionCritiqueDifferee& operator=(const TypeSectionCritiqueDifferee&) = delete;

    // Re-entrant on the thread that holds it.
    void Entrer();
    void Sortir();
    // The first call requests finalisation; later calls do nothing.
    void Finaliser();

    bool EstInitialisee() const noexcept { return (FEtat.load() & CInitialisee) != 0; }

    // The state word: bits 0-19 threads inside or waiting, bits 20-29 threads claiming the right
    // to create the section, bit 30 the section exists, bit 31 finalisation requested.
    static constexpr uint32_t CMasqueFils = 0x000FFFFFu;
    static constexpr uint32_t CRevendication = 0x00100000u;
    static constexpr uint32_t CMasqueRevendications = 0x3FF00000u;
    static constexpr uint32_t CInitialisee = 0x40000000u;
    static constexpr uint32_t CFinalisation = 0x80000000u;

private:
    void LibererSiInutilisee();

    std::recursive_mutex* FSection = nullptr;
    std::atomic<uint32_t> FEtat{0};
    std::atomic<bool> FFinalisationDemandee{false};
};

} // namespace zv
