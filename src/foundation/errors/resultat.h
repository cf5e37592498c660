#pragma once
// Results of operations: whether the operation failed or was cancelled, its message, and the
// results of the sub-operations it ran. A result can become an exception (EResultat) that carries
// it up. Results and these exceptions are serialisable.
//
// Results free themselves when their last reference goes, whatever flag their constructor gets:
// create them with Creer<T>(...) and hold them in Ref<IResultat>.

#include "foundation/errors/exceptionserialisable.h"
#include "foundation/serialisation/objetserialisable.h"

#include <QtCore/QList>

#include <memory>

namespace zv {

class IResultat;
class EResultat;

using TypeTableauResultats = QList<Ref<IResultat>>;

class IResultat : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
    virtual QString GetMessage() = 0;
    virtual bool EstErreur() = 0;
    virtual bool EstAnnulation() = 0;
    // The direct sub-results, in the order added.
    virtual int32_t NombreResultats() = 0;
    virtual TypeTableauResultats GetResultats() = 0;
    // Every sub-result at every depth, in pre-order: each direct sub-result, then its own list.
    virtual TypeTableauResultats GetTousLesResultats() = 0;
    // An EResultatAnnulation carrying this result when it is a cancellation, otherwise an
    // EResultat; returned, not raised.
    virtual std::unique_ptr<EResultat> CreerException() = 0;
    // Appends AResultat to the direct sub-results; none is ignored.
    virtual void AjouterResultat(IResultat* AResultat) = 0;
    // Appends this result to AParent's sub-results; no parent does nothing.
    virtual void AjouterA(IResultat* AParent) = 0;
};

class IResultatAvecTitre : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{1EAFF3FC-B25F-42B0-81AA-AFA9D7773B01}");
    virtual QString GetTitre() = 0;
};

class IErreur : public virtual IResultat {
public:
    static constexpr TGUID IID = Guid("{7EDE7C0D-59E9-48A2-9F86-DB5750D81117}");
    // Adds this error to AParent's sub-results, creating AParent first as a TErreur with
    // AMessage when there is none.
    virtual void ChainerDans(Ref<IErreur>& AParent, const QString& AMessage) = 0;
};

class IExceptionAvecResultat : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{C275F90D-68F5-418E-82DF-A3280560C496}");
    virtual Ref<IResultat> GetResultat() = 0;
};

// A result that is neither an error nor a cancellation, with no message.
class TResultat : public TObjetSerialisable, public virtual IResultat {
    ZV_CLASSE(TResultat, TObjetSerialisable)
public:
    explicit TResultat(bool ALibererAZero = false);

    QString GetMessage() override;
    bool EstErreur() override;
    bool EstAnnulation() override;
    int32_t NombreResultats() override;
    TypeTableauResultats GetResultats() override;
    TypeTableauResultats GetTousLesResultats() override;
    std::unique_ptr<EResultat> CreerException() override;
    void AjouterResultat(IResultat* AResultat) override;
    void AjouterA(IResultat* AParent) override;

    // The count of sub-results, then each as an object.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

protected:
    bool GetInterfaceInterne(const TGUID& AIID, void** AObjet) override;

    TypeTableauResultats FResultats;
};

// Base of the titled results; the title is empty here.
class TResultatAvecTitre : public TImplemente<TResultat, IResultatAvecTitre> {
    ZV_CLASSE(TResultatAvecTitre, TResultat)
public:
    using TImplemente::TImplemente;
    QString GetTitre() override;
};

// The exception that carries a result up.
class EResultat : public TImplemente<EExceptionSerialisable, IExceptionAvecResultat> {
    ZV_EXCEPTION(EResultat, EExceptionSerialisable)
public:
    // The virtual constructor of the family; the message is the result's.
    explicit EResultat(IResultat* AResultat = nullptr);

    Ref<IResultat> GetResultat() override;
    // Wraps the carried result in AResultat while the exception propagates: the carried result
    // becomes a sub-result of AResultat, which is carried from then on with its message.
    void AjouterResultatParent(IResultat* AResultat);

    // The message, then the carried result as an object.
    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;

    // Class operation: attaches a TInstanciateurEResultat of T under IInstanciateur.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);

protected:
    Ref<IResultat> FResultat;
};

class EResultatAnnulation : public EResultat {
    ZV_EXCEPTION(EResultatAnnulation, EResultat)
public:
    using EResultat::EResultat;
};

// Creates exceptions of its class carrying no result, owned by the caller.
class TInstanciateurEResultat : public TCustomInstanciateur {
    ZV_CLASSE(TInstanciateurEResultat, TCustomInstanciateur)
public:
    using TCustomInstanciateur::TCustomInstanciateur;
};

template <class T>
void EResultat::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    if constexpr (!std::is_abstract_v<T>) {
        const TCustomInstanciateur::TypeFabrique fabrique = []() -> TObject* {
            return new T(static_cast<IResultat*>(nullptr));
        };
        Ref<IAvecConteneur> extension = Creer<TInstanciateurEResultat>(T::Classe(), fabrique);
        AMetaInfo->AjouterInterface(IInstanciateur::IID, extension.get());
    }
}

// The result's message and, when it has sub-results, an empty line, "Détail :", an empty line and
// one line per sub-result (flattened).
QString FormaterResultatAvecDetails(IResultat* AResultat);
// The result's message, then for each flattened sub-result the separator, its title and CR LF
// (when titles are asked for and it has one), and its message.
QString FormaterResultatEnLignes(IResultat* AResultat, bool AAvecTitres, const QString& ASeparateur);
// FormaterResultatEnLignes with CR LF and the prefix as separator.
QString FormaterErreurEnLignes(IResultat* AErreur, bool AAvecTitres, const QString& APrefixe);

} // namespace zv
