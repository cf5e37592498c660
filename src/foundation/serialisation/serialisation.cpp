#include "foundation/serialisation/serialisation.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"

namespace zv {

void TCustomFormatSerialisation::Serialiser(TObject* AInstance, IFormatter* AFormateur) const {
    if (auto* objet = dynamic_cast<IInterface*>(AInstance))
        Serialiser(objet, AFormateur);
}

void TCustomFormatSerialisation::Deserialiser(TObject* AInstance, IFormatter* AFormateur) const {
    if (auto* objet = dynamic_cast<IInterface*>(AInstance))
        Deserialiser(objet, AFormateur);
}

void TFSTout::SerialiserPour(IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSTout>(AObjet))
        i->Serialiser(AFormateur, AFormat);
}

void TFSTout::DeserialiserPour(IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSTout>(AObjet))
        i->Deserialiser(AFormateur, AFormat);
}

void TFSPourTrace::SerialiserPour(IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSPourTrace>(AObjet))
        i->SerialiserPourTrace(AFormateur, AFormat);
    else
        TFSTout::SerialiserPour(AObjet, AFormateur, AFormat);
}

// A trace is never read back.
void TFSPourTrace::DeserialiserPour(IInterface*, IFormatter*, TypeClasseFormatSerialisation) const {}

void TFSJustePourTailleMemoire::SerialiserPour(IInterface* AObjet, IFormatter* AFormateur,
                                               TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSJustePourTailleMemoire>(AObjet))
        i->SerialiserJustePourTailleMemoire(AFormateur, AFormat);
    else
        TFSTout::SerialiserPour(AObjet, AFormateur, AFormat);
}

void TFSJustePourTailleMemoire::DeserialiserPour(IInterface* AObjet, IFormatter* AFormateur,
                                                 TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSJustePourTailleMemoire>(AObjet))
        i->DeserialiserJustePourTailleMemoire(AFormateur, AFormat);
    else
        TFSTout::DeserialiserPour(AObjet, AFormateur, AFormat);
}

void TFSElements::SerialiserPour(IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSElements>(AObjet))
        i->SerialiserElements(AFormateur, AFormat);
    else
        TFSTout::SerialiserPour(AObjet, AFormateur, AFormat);
}

void TFSElements::DeserialiserPour(IInterface* AObjet, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSElements>(AObjet))
        i->DeserialiserElements(AFormateur, AFormat);
    else
        TFSTout::DeserialiserPour(AObjet, AFormateur, AFormat);
}

void TFSPersistanceParametresBase::DeserialiserPour(IInterface* AObjet, IFormatter* AFormateur,
                                                    TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSPersistanceParametresBase>(AObjet))
        i->DeserialiserPersistanceParametresBase(AFormateur, AFormat);
    else
        TFSElements::DeserialiserPour(AObjet, AFormateur, AFormat);
}

void TFSRollbackTransaction::SerialiserPour(IInterface* AObjet, IFormatter* AFormateur,
                                            TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSRollbackTransaction>(AObjet))
        i->SerialiserRollbackTransaction(AFormateur, AFormat);
    else
        TFSElements::SerialiserPour(AObjet, AFormateur, AFormat);
}

void TFSRollbackTransaction::DeserialiserPour(IInterface* AObjet, IFormatter* AFormateur,
                                              TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSRollbackTransaction>(AObjet))
        i->DeserialiserRollbackTransaction(AFormateur, AFormat);
    else
        TFSElements::DeserialiserPour(AObjet, AFormateur, AFormat);
}

void TFSFichierCommandes::SerialiserPour(IInterface* AObjet, IFormatter* AFormateur,
                                         TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSFichierCommandes>(AObjet))
        i->SerialiserFichierCommandes(AFormateur, AFormat);
    else
        TFSTout::SerialiserPour(AObjet, AFormateur, AFormat);
}

void TFSFichierCommandes::DeserialiserPour(IInterface* AObjet, IFormatter* AFormateur,
                                           TypeClasseFormatSerialisation AFormat) const {
    if (const auto i = Supports<IFSFichierCommandes>(AObjet))
        i->DeserialiserFichierCommandes(AFormateur, AFormat);
    else
        TFSTout::DeserialiserPour(AObjet, AFormateur, AFormat);
}

void DeclarerMetaInfoFiltres() {
    TSingletonMetaInfo::GetMetaInfo(IFSTout::IID, QStringLiteral("IFSTout"));
    TSingletonMetaInfo::GetMetaInfo(IFSPourTrace::IID, QStringLiteral("IFSPourTrace"));
    TSingletonMetaInfo::GetMetaInfo(IFSJustePourTailleMemoire::IID, QStringLiteral("IFSJustePourTailleMemoire"));
    TSingletonMetaInfo::GetMetaInfo(IFSElements::IID, QStringLiteral("IFSElements"));
    TSingletonMetaInfo::GetMetaInfo(IFSPersistanceParametresBase::IID, QStringLiteral("IFSPersistanceParametresBase"));
    TSingletonMetaInfo::GetMetaInfo(IFSRollbackTransaction::IID, QStringLiteral("IFSRollbackTransaction"));
    TSingletonMetaInfo::GetMetaInfo(IFSFichierCommandes::IID, QStringLiteral("IFSFichierCommandes"));
    TSingletonMetaInfo::GetMetaInfo(IFSModeRequete::IID, QStringLiteral("IFSModeRequete"));
    TSingletonMetaInfo::GetMetaInfo(IFSModeReponse::IID, QStringLiteral("IFSModeReponse"));
    TSingletonMetaInfo::GetMetaInfo(IFSSerialisableXml::IID, QStringLiteral("IFSSerialisableXml"));
}

void VerifierNombreALire(IFormatterTypesSimples* AFormateur, int64_t ANombre) {
    TStream* flux = AFormateur->GetFlux();
    if (!flux || ANombre <= 0)
        return;
    const int64_t disponible =
        Supports<IBinaryFormatter>(AFormateur) ? flux->GetSize() - flux->GetPosition() : flux->GetSize();
    if (ANombre > disponible)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
}

} // namespace zv
