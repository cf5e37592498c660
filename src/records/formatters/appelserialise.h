#pragma once
// Marshalling of calls described by a call description (foundation/infoserviceinvocable.h), in the
// binary form (TBinaryFormatter, UTF-8): a request holds the input values in declaration order, a
// reply the output values, the result included, last-declared first; nothing else is written (no
// names, no count, no types).
//
// Caller side (a proxy's executor, on a frame its relay built):
//
//     TAppelSerialise appel(info, numero, cadre, contexte);
//     const QByteArray reponse = Transporter(appel.Requete());   // with the slot number
//     appel.LireReponse(reponse);                                 // outputs into the frame
//
// Service side: ExecuterAppelSerialise reads the request into containers, builds a frame of their
// addresses, calls the target through RejouerAppel (foundation/serviceinvocable.h) and writes the
// reply on the same stream, emptied.
//
// Containers live for one call and are destroyed last to first, also when a step fails. The
// caller's values are never freed; the service side frees the objects it created from the request.

#include "foundation/invocation/infoserviceinvocable.h"

#include <QtCore/QByteArray>

#include <memory>
#include <vector>

namespace zv {

class IContexteSerialisation;
class TMemoryStream;

class TAppelSerialise {
public:
    // ACadre is the caller's frame for method ANumero of AInfo; the description must outlive the call.
    TAppelSerialise(IInfoServiceInvocable* AInfo, int32_t ANumero, TypeCadreAppel ACadre,
                    IContexteSerialisation* AContexte = nullptr);
    ~TAppelSerialise();
    TAppelSerialise(const TAppelSerialise&) = delete;
    TAppelSerialise& operator=(const TAppelSerialise&) = delete;

    TInfoMethodeServiceInvocable* Methode() const { return FMethode; }

    // The request: every parameter that goes to the service, first to last.
    QByteArray Requete();
    // Reads the reply into the frame: every parameter that comes back, last to first, all of them
    // before the frame takes any. A reply that fails to read leaves the frame as it was and frees
    // what was read of it (objects read in place excepted: they are the caller's).
    void LireReponse(const QByteArray& AReponse);

private:
    TInfoMethodeServiceInvocable* FMethode;
    TypeCadreAppel FCadre;
    IContexteSerialisation* FContexte;
    std::vector<std::unique_ptr<TConteneurParametre>> FConteneurs;
};

// Executes the request held by AFlux for method ANumero of AInfo on ACible, and leaves the reply
// in AFlux (emptied first). A description read from a stream (possibly from another process) must
// describe the method as this program declares it: one whose frame or parameter forms differ is
// refused before anything is read; one that conforms takes the checks of the declared serialisers
// (a bool's byte).
void ExecuterAppelSerialise(IInterface* ACible, IInfoServiceInvocable* AInfo, int32_t ANumero, TMemoryStream& AFlux,
                            IContexteSerialisation* AContexte = nullptr);

// True when method ANumero of AInfo has the frame and the parameter forms this program declares
// for it (the interface declared invocable, foundation/serviceinvocable.h); the methods of
// IInterface are never marshalled.
bool MethodeConforme(IInfoServiceInvocable* AInfo, int32_t ANumero);

} // namespace zv
