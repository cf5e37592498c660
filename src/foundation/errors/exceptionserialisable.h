#pragma once
// Exceptions that the formatters can write and re-create (exceptions raised by a service reach
// its caller across a process boundary), and exceptions built from a system error code.
//
// Interface references to an exception are not counted: it lives and dies with throw and catch
// (or with its owner when it was read as an instance).

#include "foundation/errors/exception.h"
#include "foundation/core/metainfo.h"
#include "foundation/serialisation/serialisation.h"

#include <memory>
#include <type_traits>

namespace zv {

class EExceptionSerialisable : public Exception, public IFSTout, public IAvecMetaInfoClasse {
    ZV_EXCEPTION(EExceptionSerialisable, Exception)
public:
    // The virtual constructor of the family: every creatable descendant can be built from a
    // message alone (its instantiator passes an empty one, then the reader fills it).
    explicit EExceptionSerialisable(const QString& AMessage = QString()) : Exception(AMessage) {}

    HRESULT QueryInterface(const TGUID& AIID, void** AObjet) override;
    int32_t _AddRef() override { return 1; }
    int32_t _Release() override { return 1; }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    void GetMetaInfoClasse(Ref<IMetaInfoClasse>& AMetaInfo) override;

    // Class operation: attaches a TInstanciateurExceptionSerialisable of T under IInstanciateur.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);

protected:
    // The exception's own interfaces; descendants add theirs, then defer to their base.
    virtual bool GetInterfaceInterne(const TGUID& AIID, void** AObjet);
};

class EExceptionSerialisableAvecTitre : public EExceptionSerialisable {
    ZV_EXCEPTION(EExceptionSerialisableAvecTitre, EExceptionSerialisable)
public:
    explicit EExceptionSerialisableAvecTitre(const QString& AMessage = QString(), const QString& ATitre = QString())
        : EExceptionSerialisable(AMessage), FTitre(ATitre) {}

    const QString& Titre() const noexcept { return FTitre; }

    // The message, then the title.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    QString FTitre;
};

// Creates exceptions of its class with an empty message, owned by the caller.
class TInstanciateurExceptionSerialisable : public TCustomInstanciateur {
    ZV_CLASSE(TInstanciateurExceptionSerialisable, TCustomInstanciateur)
public:
    using TCustomInstanciateur::TCustomInstanciateur;
};

template <class T>
void EExceptionSerialisable::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    if constexpr (!std::is_abstract_v<T>) {
        const TCustomInstanciateur::TypeFabrique fabrique = []() -> TObject* {
            return new T(QString());
        };
        Ref<IAvecConteneur> extension = Creer<TInstanciateurExceptionSerialisable>(T::Classe(), fabrique);
        AMetaInfo->AjouterInterface(IInstanciateur::IID, extension.get());
    }
}

// A new exception whose message is AFormat applied to the code (a 32-bit integer, "%0:.8x") and
// the system's text for it ("%1:s"). Returned, not raised.
std::unique_ptr<Exception> CreerExceptionSysteme(const QString& AFormat, int32_t ACode);
// CreerExceptionSysteme with the calling thread's last system error (errno), read at once.
std::unique_ptr<Exception> CreerExceptionDerniereErreurSysteme(const QString& AFormat);

} // namespace zv
