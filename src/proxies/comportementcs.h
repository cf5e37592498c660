#pragma once
// How an order reaches the server: a behaviour class with one class operation, Traiter, passed as
// its single instance (TComportementSynchrone::Comportement()).

#include "foundation/errors/resultat.h"

#include <cstdint>

namespace zv {

class IInterlocuteur;
class TOrdreReseau;

class TComportementCS {
public:
    virtual ~TComportementCS() = default;
    TComportementCS(const TComportementCS&) = delete;
    TComportementCS& operator=(const TComportementCS&) = delete;

    virtual void Traiter(TOrdreReseau* AOrdreReseau, IInterlocuteur* AInterlocuteur, Ref<IResultat>& AResultat,
                         uint32_t AAutorisationsSpeciales) const = 0;

protected:
    TComportementCS() = default;
};

// Sends the order through the interlocutor's IComportementSynchrone and waits for the answer. An
// interlocutor without it (or none) raises EIntfCastError.
class TComportementSynchrone : public TComportementCS {
public:
    static const TComportementCS* Comportement();

    void Traiter(TOrdreReseau* AOrdreReseau, IInterlocuteur* AInterlocuteur, Ref<IResultat>& AResultat,
                 uint32_t AAutorisationsSpeciales) const override;

protected:
    TComportementSynchrone() = default;
};

} // namespace zv
