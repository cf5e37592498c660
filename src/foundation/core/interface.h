#pragma once
// Interfaces: abstract classes deriving virtually from IInterface, each with its GUID as the
// constant IID. Ref<I> is the one place where references are counted.
//
//     class ISalutation : public virtual IInterface {
//     public:
//         static constexpr TGUID IID = Guid("{3AB658D5-6EB5-4D75-B7F8-193447369AAE}");
//         virtual QString Texte() = 0;
//     };
//
// Arguments that only use an interface take a plain pointer (no counting, like a const
// interface parameter); results and kept references are Ref<I>.

#include "foundation/core/guid.h"

#include <cstdint>
#include <utility>

namespace zv {

using HRESULT = int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);

class IInterface {
public:
    static constexpr TGUID IID = Guid("{00000000-0000-0000-C000-000000000046}");
    // Clears AObjet, then sets it to the object's interface AIID with one reference taken.
    virtual HRESULT QueryInterface(const TGUID& AIID, void** AObjet) = 0;
    virtual int32_t _AddRef() = 0;
    virtual int32_t _Release() = 0;

protected:
    virtual ~IInterface() = default;
};

template <class I>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(I* p) noexcept : p_(p) {
        if (p_)
            p_->_AddRef();
    }
    Ref(const Ref& o) noexcept : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class J>
        requires std::is_convertible_v<J*, I*>
    Ref(const Ref<J>& o) noexcept : Ref(static_cast<I*>(o.get())) {}
    template <class J>
        requires std::is_convertible_v<J*, I*>
    Ref(Ref<J>&& o) noexcept : p_(static_cast<I*>(o.Detacher())) {}
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    ~Ref() {
        if (p_)
            p_->_Release();
    }

    I* operator->() const noexcept { return p_; }
    I& operator*() const noexcept { return *p_; }
    I* get() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.p_ == b.p_; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.p_ == nullptr; }

    // Takes over a reference already counted (such as the one QueryInterface returns).
    static Ref Attacher(I* p) noexcept {
        Ref r;
        r.p_ = p;
        return r;
    }
    // Gives up the reference without releasing it; the caller now owns it.
    I* Detacher() noexcept { return std::exchange(p_, nullptr); }

    // Checked interface cast: the object's interface J, or none when it lacks it.
    template <class J>
    Ref<J> As() const {
        void* out = nullptr;
        if (p_ && p_->QueryInterface(J::IID, &out) == S_OK)
            return Ref<J>::Attacher(static_cast<J*>(out));
        return {};
    }

private:
    I* p_ = nullptr;
};

// The interface J of AObjet, or none (AObjet may be none).
template <class J, class I>
Ref<J> Supports(I* AObjet) {
    void* out = nullptr;
    if (AObjet && AObjet->QueryInterface(J::IID, &out) == S_OK)
        return Ref<J>::Attacher(static_cast<J*>(out));
    return {};
}
template <class J, class I>
Ref<J> Supports(const Ref<I>& AObjet) {
    return Supports<J>(AObjet.get());
}

// Answers the interfaces Is... of object ASelf; used by GetInterfaceInterne overrides:
//     return Offre<ISalutation>(this, AIID, AObjet) || TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
template <class... Is, class Self>
bool Offre(Self* ASelf, const TGUID& AIID, void** AObjet) {
    return ((AIID == Is::IID ? (*AObjet = static_cast<Is*>(ASelf), true) : false) || ...);
}

} // namespace zv
