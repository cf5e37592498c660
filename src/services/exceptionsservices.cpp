#include "services/exceptionsservices.h"

#include "foundation/core/classe.h"
#include "records/database/basexi.h"

namespace zv {

namespace exceptionsservices {

void EcrireClasseXi(IFormatter* AFormateur, const TClasse* AClasse, const QString& ANom) {
    AFormateur->EcrireChaine(AClasse ? AClasse->ClassName() : ANom);
}

void LireClasseXi(IFormatter* AFormateur, const TClasse*& AClasse, QString& ANom) {
    AFormateur->LireChaine(ANom);
    AClasse = nullptr;
    if (ANom.isEmpty())
        return;
    if (Ref<IContexteSerialisation> contexte = AFormateur->GetContexte())
        if (auto* base = dynamic_cast<TBaseXi*>(contexte->GetObjetNomme(QStringLiteral("BaseXi"))))
            if (TXiClientServeur_* table = base->GetTableDeNomClasse(ANom))
                AClasse = table->ClasseTable();
}

} // namespace exceptionsservices

void EContenuArticleAvecRefInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    exceptionsservices::EcrireClasseXi(AFormateur, ClasseXi, NomClasseXi);
}

void EContenuArticleAvecRefInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    exceptionsservices::LireClasseXi(AFormateur, ClasseXi, NomClasseXi);
}

void EReferenceInvalide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    exceptionsservices::EcrireClasseXi(AFormateur, ClasseXi, NomClasseXi);
    AFormateur->EcrireCardinal(Numero);
}

void EReferenceInvalide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    exceptionsservices::LireClasseXi(AFormateur, ClasseXi, NomClasseXi);
    AFormateur->LireCardinal(Numero);
}

void EAmenagementDomaineFerie::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireOctets(&FSemainesConflit, int32_t(sizeof(FSemainesConflit)));
}

void EAmenagementDomaineFerie::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    AFormateur->LireOctets(&FSemainesConflit, int32_t(sizeof(FSemainesConflit)));
}

} // namespace zv
