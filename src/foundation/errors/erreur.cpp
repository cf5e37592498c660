#include "foundation/errors/erreur.h"

namespace zv {

bool TErreur_::EstErreur() {
    return true;
}

void TErreur_::ChainerDans(Ref<IErreur>& AParent, const QString& AMessage) {
    if (!AParent)
        AParent = Creer<TErreur>(AMessage);
    AParent->AjouterResultat(this);
}

QString TErreur::GetMessage() {
    return FMessage;
}

void TErreur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur_::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur_::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FMessage);
}

bool TErreurAnnulation::EstAnnulation() {
    return true;
}

} // namespace zv
