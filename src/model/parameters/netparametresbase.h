#pragma once
// The stored blocks "Notation" (grading defaults), "PROPRIETES" (properties of the base) and
// "ModifTraduction" (customised words).

#include "model/parameters/netparametresbasezv.h"

#include <QtCore/QList>

namespace zv {

class TParametresNotation;
class TParametresProprietes;
class TParametresModificationTraduction;

class TNetParametresNotation : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresNotation, TNetParametresBaseZV)
public:
    TNetParametresNotation(TNetBaseTrans* ABase, TParametresNotation* AParametres);

    // The scale from 11, the seven switches from 12, the resit text from 12.0.1.
    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresNotation* FNotation;
};

class TNetParametresProprietes : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresProprietes, TNetParametresBaseZV)
public:
    TNetParametresProprietes(TNetBaseTrans* ABase, TParametresProprietes* AParametres);

    // The date, the canary, the identity card, and from 11 the three recorded values; a base
    // stored below 12.0.2 must be verified whatever it says.
    void Lire(TBinaryFormatter& AFormateur) override;
    // What the block holds: the caller refreshes the date and the identity card before.
    void Ecrire(TBinaryFormatter& AFormateur) override;

private:
    TParametresProprietes* FProprietes;
};

class TNetParametresModificationTraduction : public TNetParametresBaseZV {
    ZV_CLASSE(TNetParametresModificationTraduction, TNetParametresBaseZV)
public:
    struct TypeRemplacement {
        QString ValeurDefaut;
        QString ValeurModifiee;
    };

    TNetParametresModificationTraduction(TNetBaseTrans* ABase, TParametresModificationTraduction* AParametres);

    // Files below 11.0 carry the replacements after the switch; they are kept for the
    // translation-change table.
    void Lire(TBinaryFormatter& AFormateur) override;
    void Ecrire(TBinaryFormatter& AFormateur) override;
    const QList<TypeRemplacement>& RemplacementsLus() const noexcept { return FRemplacements; }

private:
    TParametresModificationTraduction* FModification;
    QList<TypeRemplacement> FRemplacements;
};

} // namespace zv
