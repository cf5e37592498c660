#include "records/formatters/fsserialisationxml.h"

#include "foundation/errors/exception.h"
#include "foundation/text/format.h"
#include "foundation/core/metainfo.h"
#include "foundation/core/objetinterfacable.h"
#include "foundation/serialisation/serialisation.h"
#include "foundation/xml/documentxml.h"

#include <memory>

namespace zv {

namespace {

thread_local int GProfondeur = 0;

class TNiveau {
public:
    TNiveau() { ++GProfondeur; }
    ~TNiveau() { --GProfondeur; }
    TNiveau(const TNiveau&) = delete;
    TNiveau& operator=(const TNiveau&) = delete;
};

// A new instance of the class named, checked first.
std::unique_ptr<TObject> Instancier(const QString& ANom, const TClasse* AClasseAttendue) {
    TVerrouMetaInfo verrou;
    const Ref<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(ANom);
    if (!metaInfo)
        throw Exception(Format(QStringLiteral("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes."), {ANom}));
    if (AClasseAttendue) {
        const auto metaInfoClasse = metaInfo.As<IMetaInfoClasse>();
        const TClasse* classe = metaInfoClasse ? metaInfoClasse->GetClasse() : nullptr;
        if (!classe || !classe->InheritsFrom(*AClasseAttendue))
            throw EClasseInattendue(Format(QStringLiteral("Le document contient un objet de classe %s là où un objet de classe %s est attendu"),
                                   {classe ? classe->ClassName() : ANom, AClasseAttendue->ClassName()}));
    }
    const auto instanciateur = metaInfo.As<IInstanciateur>();
    if (!instanciateur)
        throw Exception(Format(QStringLiteral("Pas d'instanciateur pour les méta-informations de nom %s"), {ANom}));
    return std::unique_ptr<TObject>(instanciateur->Instancier());
}

} // namespace

void TFSSerialisationXml::DeserialiserDepuisXml(TNoeudXml ANoeudPere, Ref<IInterface>& AObjet,
                                                const TClasse* AClasseAttendue) {
    AObjet = nullptr;
    const QString nom = ANoeudPere.Attribut(QStringLiteral("metainfo"));
    if (nom.isEmpty())
        return;
    const TNiveau niveau;
    if (GProfondeur > ProfondeurLectureMax)
        throw EReadError(Format(QStringLiteral("Plus de %d objets imbriqués les uns dans les autres : le document XML est endommagé"),
                                {ProfondeurLectureMax}));
    std::unique_ptr<TObject> instance = Instancier(nom, AClasseAttendue);
    if (!instance)
        return;
    auto* interface = dynamic_cast<IInterface*>(instance.get());
    if (!interface)
        throw Exception(QStringLiteral("On ne sait desérialiser que des objets interfaçables"));
    Ref<IInterface> objet(interface);
    TObject* brut = instance.release();
    // Held by its interfaces only from now on: it goes with the last reference.
    if (auto* objetInterfacable = dynamic_cast<TObjetInterfacable*>(brut))
        objetInterfacable->Liberer();
    const auto serialisable = objet.As<IFSSerialisableXml>();
    if (!serialisable)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    serialisable->DeserialiserDepuisXml(ANoeudPere);
    AObjet = std::move(objet);
}

} // namespace zv
