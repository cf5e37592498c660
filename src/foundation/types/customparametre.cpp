#include "foundation/types/customparametre.h"

namespace zv {

void TCustomParametre::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Serialiser(AFormateur, AFormat);
    SerialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TObjetSerialisable::Deserialiser(AFormateur, AFormat);
    DeserialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::SerialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    SerialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::DeserialiserElements(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    DeserialiserValeur(AFormateur, AFormat);
}

void TCustomParametre::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    AFormateur->DebutEcriture(QStringLiteral("Valeur"));
    SerialiserValeur(AFormateur, AFormat);
    AFormateur->FinEcriture();
}

void DeclarerTypeDonnee(IMetaInfoClasse* AClasseParametre, IMetaInfo* AMetaInfoTypeDonnee) {
    if (!AMetaInfoTypeDonnee || Supports<IAvecMetaInfoTypeDonnee>(AClasseParametre))
        return;
    Ref<IAvecConteneur> typeDonnee = Creer<TAvecMetaInfoTypeDonnee>(AMetaInfoTypeDonnee);
    AClasseParametre->AjouterInterface(IAvecMetaInfoTypeDonnee::IID, typeDonnee.get());
    const TClasse* classe = AClasseParametre->GetClasse();
    if (const Ref<IAvecClasseParametre> liaison = Supports<IAvecClasseParametre>(AMetaInfoTypeDonnee)) {
        liaison->SetClasseParametre(classe);
    } else {
        Ref<IAvecConteneur> classeParametre = Creer<TAvecClasseParametre>(classe);
        AMetaInfoTypeDonnee->AjouterInterface(IAvecClasseParametre::IID, classeParametre.get());
    }
}

} // namespace zv
