#pragma once
// The extraction of the courses, which keeps a father course and its children together.

#include "preferences/extraction/extractionelements.h"

namespace zv {

class TRequetesCours;
class TXiCours;

// The courses: a father and its children are extracted together.
class TExtractionCours : public TExtractionElements {
public:
    // Neither is owned.
    TExtractionCours(TXiCours* AXiCours, TRequetesCours* ARequetesCours);

    // True when none of the father's children is extracted, also when it has none.
    bool AucunCoursFilsExtrait(uint32_t ACoursPere) const;

protected:
    // A child brings its father in, and the last child taken out takes the father out; a father
    // gives its state to each of its children.
    void ModifierExtraitElement(uint32_t ANumero, bool AExtrait) override;

private:
    TXiCours* FXiCours;
    TRequetesCours* FRequetesCours;
};

} // namespace zv
