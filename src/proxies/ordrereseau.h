#pragma once
// Network orders: objects a client sends to the server, executed there and sent back with their
// result.
//
// An order crosses as its class (EcrireObjet: the class name, which the receiving side re-creates
// through the order's instantiator) followed by one of its two forms: the request form
// (IFSModeRequete), what the order asks, nothing for the base class; and the reply form
// (IFSModeReponse), its result as an object ("NIL" when it succeeded), then what a descendant adds.
// No filter asks for these forms: whoever carries the order calls them.
//
//     Ref<TOrdreFoo> ordre = Creer<TOrdreFoo>(interlocuteur);
//     Ref<IResultat> resultat;
//     ordre->Envoyer(TComportementSynchrone::Comportement(), 0, resultat);
//     if (!resultat) ... read what the order brought back ...

#include "foundation/errors/resultat.h"
#include "foundation/serialisation/objetserialisable.h"

#include <cstdint>
#include <type_traits>

namespace zv {

class IInterlocuteur;
class TComportementCS;
// A behaviour class, passed as its single instance (comportementcs.h).
using TypeClasseComportementCS = const TComportementCS*;

class TOrdreReseau : public TImplemente<TObjetSerialisable, IFSModeRequete, IFSModeReponse> {
    ZV_CLASSE(TOrdreReseau, TObjetSerialisable)
public:
    static constexpr auto Liberation = TypeLiberation::AZero;
    // The virtual constructor of the family: AInterlocuteur the one the order is sent through
    // (none for an order re-created on the receiving side).
    explicit TOrdreReseau(IInterlocuteur* AInterlocuteur);
    ~TOrdreReseau() override;

    // Class operation: attaches a TInstanciateurOrdreReseau of T to its meta-information, so that
    // the receiving side re-creates the order from its class name. An abstract order gets none.
    template <class T>
    static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo);

    // The work, done on the server; AResultat none when it succeeded.
    virtual void Executer(Ref<IResultat>& AResultat) = 0;
    void SerialiserRequete(IFormatter*, TypeClasseFormatSerialisation) override {}
    void DeserialiserRequete(IFormatter*, TypeClasseFormatSerialisation) override {}
    void SerialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    // Only a TResultat (or descendant) is taken; another class raises before anything is made.
    void DeserialiserReponse(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override;
    virtual void AvantExecution() {}
    // The order to send back once executed: this one.
    virtual TOrdreReseau* ApresExecution() { return this; }
    // Hands the order to the behaviour's Traiter with its interlocutor; AResultat the result.
    virtual void Envoyer(TypeClasseComportementCS AComportement, uint32_t AAutorisationsSpeciales,
                         Ref<IResultat>& AResultat);
    virtual QString NomOrdre() const { return ClassName(); }

    // Runs the order here: AvantExecution, Executer, the result kept by the order, ApresExecution,
    // whose answer (the order to send back) is returned. An exception of Executer goes up as it
    // was raised, the order keeping its previous result.
    TOrdreReseau* ExecuterLocalement(Ref<IResultat>& AResultat);

    const Ref<IResultat>& Resultat() const noexcept { return FResultat; }
    IInterlocuteur* Interlocuteur() const noexcept;

protected:
    Ref<IInterlocuteur> FInterlocuteur;
    // 1 from creation.
    int32_t FDrapeau = 1;
    Ref<IResultat> FResultat;
};

// What a request asks of its database.
class IBaseDeDonneesLocale : public virtual IInterface {
public:
    static constexpr TGUID IID = Guid("{6C1D58E2-0B7F-4A93-9E24-D3A7F81C54B0}");
    // True when the database lives in this process.
    virtual bool EstLocale() = 0;
};

// An order about a database: sent to a database of this process, it is executed on the spot.
class TRequeteReseau : public TOrdreReseau {
    ZV_CLASSE(TRequeteReseau, TOrdreReseau)
public:
    using TOrdreReseau::TOrdreReseau;

    // None by default.
    virtual Ref<IBaseDeDonneesLocale> GetBaseDeDonnees() { return {}; }
    // ExecuterLocalement when the database answers it is local; sent otherwise.
    void Envoyer(TypeClasseComportementCS AComportement, uint32_t AAutorisationsSpeciales, Ref<IResultat>& AResultat) override;
};

// Creates orders of its class with no interlocutor, constructed and unreferenced.
class TInstanciateurOrdreReseau : public TCustomInstanciateur {
    ZV_CLASSE(TInstanciateurOrdreReseau, TCustomInstanciateur)
public:
    using TCustomInstanciateur::TCustomInstanciateur;
};

template <class T>
void TOrdreReseau::DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfo) {
    if constexpr (!std::is_abstract_v<T>) {
        const TCustomInstanciateur::TypeFabrique fabrique = []() -> TObject* {
            return CreerObjet<T>(static_cast<IInterlocuteur*>(nullptr));
        };
        // The reference is handed over to the meta-information; a refused extension goes with it.
        Ref<IAvecConteneur> extension = Creer<TInstanciateurOrdreReseau>(T::Classe(), fabrique);
        AMetaInfo->AjouterInterface(IInstanciateur::IID, extension.get());
    }
}

} // namespace zv
