#pragma once
// The tree of default settings every base's web publication holds, in the order its nodes are
// ensured. A node is placed by its depth: its parent is the last node of the depth above.

#include "model/publication/httpchaine.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace zv {

// Values that come from the base rather than from the tree.
enum class TypeValeurDeBase : uint8_t {
    Aucune, NomEtablissement, HorairesGrille, HorairesPlanning, SequencesGrille, SequencesPlanning
};

struct TypeNoeudParDefaut {
    int32_t Profondeur = 0;
    QString Nom;
    uint32_t Indice = 0;
    TypeHttpVariable Type = TypeHttpVariable::TypeHttpCategorie;
    QString Valeur;
    bool Publie = true;
    TypeValeurDeBase ValeurDeBase = TypeValeurDeBase::Aucune;
};

// Built once.
const QList<TypeNoeudParDefaut>& ArbrePublicationParDefaut();

} // namespace zv
