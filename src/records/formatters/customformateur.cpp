#include "records/formatters/customformateur.h"

#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "foundation/types/typeinfo.h"

namespace zv {

namespace {

const QString CNomNil = QStringLiteral("NIL");

// Frees an instance whose reading failed, exactly once, whoever else took references to it.
void LibererInstanceLue(TObject* AInstance, Ref<IInterface>& AObjet) {
    if (!AInstance)
        return;
    if (auto* objet = dynamic_cast<TObjetInterfacable*>(AInstance)) {
        objet->Liberer(); // now or with its last reference
        AObjet = nullptr;
    } else {
        AObjet = nullptr;
        delete AInstance;
    }
}

// Counts the objects being read; the count goes down however the reading ends.
class TNiveauLecture {
public:
    explicit TNiveauLecture(int& AProfondeur) : FProfondeur(AProfondeur) { ++FProfondeur; }
    ~TNiveauLecture() { --FProfondeur; }
    TNiveauLecture(const TNiveauLecture&) = delete;
    TNiveauLecture& operator=(const TNiveauLecture&) = delete;

private:
    int& FProfondeur;
};

} // namespace

TCustomFormateur::TCustomFormateur(const TEncoding* AEncodage, TStream* AFlux, bool AProprietaire)
    : TObjetInterfacable(false), FProprietaireFlux(AFlux ? AProprietaire : true), FFlux(AFlux),
      FEncodage(AEncodage ? AEncodage : TEncoding::UTF8()) {
    if (!FFlux) {
        FFluxPossede = std::make_unique<TMemoryStream>();
        FFlux = FFluxPossede.get();
    } else if (FProprietaireFlux) {
        FFluxPossede.reset(FFlux);
    }
}

TCustomFormateur::~TCustomFormateur() = default;

bool TCustomFormateur::GetInterfaceInterne(const TGUID& AIID, void** AObjet) {
    return Offre<IFormatterTypesSimples, IFormatter>(this, AIID, AObjet) ||
           TObjetInterfacable::GetInterfaceInterne(AIID, AObjet);
}

TStream* TCustomFormateur::GetFlux() {
    return FFlux;
}

std::unique_ptr<Exception> TCustomFormateur::ExceptionLecture() {
    return std::make_unique<EReadError>(QStringLiteral("Erreur de lecture du flux"));
}

std::unique_ptr<Exception> TCustomFormateur::ExceptionEcriture() {
    return std::make_unique<EWriteError>(QStringLiteral("Erreur d'écriture dans le flux"));
}

int32_t TCustomFormateur::Echec(bool ALecture) const {
    if (FDeclencherExceptions)
        (ALecture ? ExceptionLecture() : ExceptionEcriture())->Raise();
    return -1;
}

int32_t TCustomFormateur::EcrireMetaInfo(IMetaInfo* AMetaInfo) {
    const QString nom = AMetaInfo ? AMetaInfo->GetNom() : CNomNil;
    if (FSansBalises)
        return EcrireChaine(nom);
    DebutEcriture(QStringLiteral("NomMetaInfo"));
    int32_t resultat;
    try {
        resultat = EcrireChaine(nom);
    } catch (...) {
        try {
            FinEcriture();
        } catch (...) {
            // the first failure is the one reported
        }
        throw;
    }
    FinEcriture();
    return resultat;
}

int32_t TCustomFormateur::LireMetaInfo(Ref<IMetaInfo>& AMetaInfo) {
    AMetaInfo = nullptr;
    if (!FSansBalises)
        DebutLecture(QStringLiteral("NomMetaInfo"));
    QString nom;
    const int32_t resultat = LireChaine(nom);
    if (!FSansBalises)
        FinLecture();
    if (resultat < 0 || nom == CNomNil)
        return resultat;
    AMetaInfo = TSingletonMetaInfo::GetMetaInfoParNom(nom);
    if (!AMetaInfo)
        throw Exception(Format(QStringLiteral("Les méta-informations de nom \"%s\" sont incomplètes ou manquantes."), {nom}));
    return resultat;
}

int32_t TCustomFormateur::EcrireClasse(const TClasse* AClasse) {
    TVerrouMetaInfo verrou;
    const Ref<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(AClasse);
    return EcrireMetaInfo(metaInfo.get());
}

int32_t TCustomFormateur::LireClasse(const TClasse*& AClasse) {
    TVerrouMetaInfo verrou;
    Ref<IMetaInfo> metaInfo;
    const int32_t resultat = LireMetaInfo(metaInfo);
    if (resultat < 0)
        return resultat;
    if (!metaInfo) {
        AClasse = nullptr;
        return resultat;
    }
    const auto metaInfoClasse = metaInfo.As<IMetaInfoClasse>();
    if (!metaInfoClasse)
        throw Exception(Format(QStringLiteral("Le type %s n'est pas une classe"), {metaInfo->GetNom()}));
    AClasse = metaInfoClasse->GetClasse();
    return resultat;
}

int32_t TCustomFormateur::EcrireValeur(const void* AValeur, const TTypeInfo* ATypeInfo) {
    const TTypeKind kind = ATypeInfo ? ATypeInfo->FKind : TTypeKind::tkUnknown;
    switch (kind) {
    case TTypeKind::tkInteger:
        switch (ATypeInfo->FOrdType) {
        case TOrdType::otSByte:
            return EcrireShortInt(*static_cast<const int8_t*>(AValeur));
        case TOrdType::otUByte:
            return EcrireByte(*static_cast<const uint8_t*>(AValeur));
        case TOrdType::otSWord:
            return EcrireSmallInt(*static_cast<const int16_t*>(AValeur));
        case TOrdType::otUWord:
            return EcrireWord(*static_cast<const uint16_t*>(AValeur));
        case TOrdType::otSLong:
            return EcrireInteger(*static_cast<const int32_t*>(AValeur));
        case TOrdType::otULong:
            return EcrireCardinal(*static_cast<const uint32_t*>(AValeur));
        }
        break;
    case TTypeKind::tkFloat:
        switch (ATypeInfo->FFloatType) {
        case TFloatType::ftSingle:
            return EcrireSingle(*static_cast<const float*>(AValeur));
        case TFloatType::ftDouble:
            return EcrireDouble(*static_cast<const double*>(AValeur));
        case TFloatType::ftExtended:
            return EcrireExtended(*static_cast<const TExtended*>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr:
            return 0;
        }
        break;
    case TTypeKind::tkClass:
        return EcrireClasse(*static_cast<const TClasse* const*>(AValeur));
    case TTypeKind::tkInt64:
        return EcrireInt64(*static_cast<const int64_t*>(AValeur));
    case TTypeKind::tkUString:
        return EcrireChaine(*static_cast<const QString*>(AValeur));
    default:
        break;
    }
    throw Exception(Format(QStringLiteral("%s.Write () ne sait pas écrire une donnée de type %s"),
                           {ClassName(), NomTypeKind(kind)}));
}

int32_t TCustomFormateur::LireValeur(void* AValeur, const TTypeInfo* ATypeInfo) {
    const TTypeKind kind = ATypeInfo ? ATypeInfo->FKind : TTypeKind::tkUnknown;
    switch (kind) {
    case TTypeKind::tkInteger:
        switch (ATypeInfo->FOrdType) {
        case TOrdType::otSByte:
            return LireShortInt(*static_cast<int8_t*>(AValeur));
        case TOrdType::otUByte:
            return LireByte(*static_cast<uint8_t*>(AValeur));
        case TOrdType::otSWord:
            return LireSmallInt(*static_cast<int16_t*>(AValeur));
        case TOrdType::otUWord:
            return LireWord(*static_cast<uint16_t*>(AValeur));
        case TOrdType::otSLong:
            return LireInteger(*static_cast<int32_t*>(AValeur));
        case TOrdType::otULong:
            return LireCardinal(*static_cast<uint32_t*>(AValeur));
        }
        break;
    case TTypeKind::tkFloat:
        switch (ATypeInfo->FFloatType) {
        case TFloatType::ftSingle:
            return LireSingle(*static_cast<float*>(AValeur));
        case TFloatType::ftDouble:
            return LireDouble(*static_cast<double*>(AValeur));
        case TFloatType::ftExtended:
            return LireExtended(*static_cast<TExtended*>(AValeur));
        case TFloatType::ftComp:
        case TFloatType::ftCurr:
            return 0;
        }
        break;
    case TTypeKind::tkClass:
        return LireClasse(*static_cast<const TClasse**>(AValeur));
    case TTypeKind::tkInt64:
        return LireInt64(*static_cast<int64_t*>(AValeur));
    case TTypeKind::tkUString:
        return LireChaine(*static_cast<QString*>(AValeur));
    default:
        break;
    }
    throw Exception(Format(QStringLiteral("%s.Read () ne sait pas lire une donnée de type %s"),
                           {ClassName(), NomTypeKind(kind)}));
}

int32_t TCustomFormateur::EcrireOctets(const void* ADonnees, int32_t ANombre) {
    const auto* octets = static_cast<const uint8_t*>(ADonnees);
    int32_t total = 0;
    for (int32_t i = 0; i < ANombre; ++i) {
        const int32_t r = EcrireByte(octets[i]);
        if (r < 0)
            return -1;
        total += r;
    }
    return total;
}

int32_t TCustomFormateur::LireOctets(void* ADonnees, int32_t ANombre) {
    auto* octets = static_cast<uint8_t*>(ADonnees);
    int32_t total = 0;
    for (int32_t i = 0; i < ANombre; ++i) {
        const int32_t r = LireByte(octets[i]);
        if (r < 0)
            return -1;
        total += r;
    }
    return total;
}

int32_t TCustomFormateur::LireEntier(int32_t& AValeur) {
    int32_t valeur = 0;
    const int32_t resultat = LireInteger(valeur);
    if (resultat >= 0)
        AValeur = valeur;
    return resultat;
}

int32_t TCustomFormateur::LireNaturel(uint32_t& AValeur) {
    uint32_t valeur = 0;
    const int32_t resultat = LireCardinal(valeur);
    if (resultat >= 0)
        AValeur = valeur;
    return resultat;
}

int32_t TCustomFormateur::LireReel(double& AValeur) {
    double valeur = 0;
    const int32_t resultat = LireDouble(valeur);
    if (resultat >= 0)
        AValeur = valeur;
    return resultat;
}

int32_t TCustomFormateur::EcrireObjet(IInterface* AObjet, TypeClasseFormatSerialisation AFormat) {
    if (!FSansBalises)
        DebutEcriture(QStringLiteral("Objet"));
    int32_t resultat;
    try {
        if (!AObjet) {
            resultat = EcrireMetaInfo(nullptr);
        } else {
            const auto avecMetaInfo = Supports<IAvecMetaInfoClasse>(AObjet);
            if (!avecMetaInfo)
                throw Exception(QStringLiteral("L'interface ne supporte pas IAvecMetaInfoClasse"));
            {
                TVerrouMetaInfo verrou;
                Ref<IMetaInfoClasse> metaInfo;
                avecMetaInfo->GetMetaInfoClasse(metaInfo);
                resultat = EcrireMetaInfo(metaInfo.get());
            }
            AFormat->Serialiser(AObjet, this);
        }
    } catch (...) {
        if (!FSansBalises) {
            try {
                FinEcriture();
            } catch (...) {
                // the first failure is the one reported
            }
        }
        throw;
    }
    if (!FSansBalises)
        FinEcriture();
    return resultat;
}

int32_t TCustomFormateur::EcrireInstance(TObject* AObjet, TypeClasseFormatSerialisation AFormat) {
    if (!AObjet)
        return EcrireObjet(nullptr, AFormat);
    if (auto* objet = dynamic_cast<IInterface*>(AObjet))
        return EcrireObjet(objet, AFormat);
    throw Exception(Format(QStringLiteral("La classe %s n'implémente pas IInterface"), {AObjet->ClassName()}));
}

int32_t TCustomFormateur::LireObjetEtInstance(TypeClasseFormatSerialisation AFormat, TObject*& AInstance,
                                              Ref<IInterface>& AObjet, const TClasse* AClasseAttendue) {
    AInstance = nullptr;
    AObjet = nullptr;
    const TNiveauLecture niveau(FProfondeurLecture);
    if (!FSansBalises)
        DebutLecture(QStringLiteral("Objet"));
    int32_t resultat;
    {
        TVerrouMetaInfo verrou;
        Ref<IMetaInfo> metaInfo;
        resultat = LireMetaInfo(metaInfo);
        if (metaInfo) {
            if (FProfondeurLecture > ProfondeurLectureMax)
                throw EReadError(Format(QStringLiteral("Plus de %d objets imbriqués les uns dans les autres : le flux est endommagé"),
                                        {ProfondeurLectureMax}));
            // The class is checked before anything is created.
            if (AClasseAttendue) {
                const auto metaInfoClasse = metaInfo.As<IMetaInfoClasse>();
                const TClasse* classe = metaInfoClasse ? metaInfoClasse->GetClasse() : nullptr;
                if (!classe || !classe->InheritsFrom(*AClasseAttendue))
                    throw EClasseInattendue(Format(QStringLiteral("Le flux contient un objet de classe %s là où un objet de classe %s est attendu"),
                                           {classe ? classe->ClassName() : metaInfo->GetNom(), AClasseAttendue->ClassName()}));
            }
            const auto instanciateur = metaInfo.As<IInstanciateur>();
            if (!instanciateur)
                throw Exception(Format(QStringLiteral("Pas d'instanciateur pour les méta-informations de nom %s"),
                                       {metaInfo->GetNom()}));
            AInstance = instanciateur->Instancier();
        }
    }
    if (AInstance) {
        auto* objet = dynamic_cast<IInterface*>(AInstance);
        if (!objet)
            throw Exception(QStringLiteral("On ne sait desérialiser que des objets interfaçables"));
        AObjet = objet;
        AFormat->Deserialiser(objet, this);
    }
    if (!FSansBalises)
        FinLecture();
    return resultat;
}

int32_t TCustomFormateur::LireObjet(TypeClasseFormatSerialisation AFormat, Ref<IInterface>& AObjet,
                                    const TClasse* AClasseAttendue) {
    AObjet = nullptr;
    TObject* instance = nullptr;
    Ref<IInterface> objet;
    int32_t resultat;
    try {
        resultat = LireObjetEtInstance(AFormat, instance, objet, AClasseAttendue);
    } catch (...) {
        LibererInstanceLue(instance, objet);
        throw;
    }
    // Held by interfaces only from now on.
    if (auto* objetInterfacable = dynamic_cast<TObjetInterfacable*>(instance))
        objetInterfacable->Liberer();
    AObjet = std::move(objet);
    return resultat;
}

std::unique_ptr<TObject> TCustomFormateur::LireInstance(TypeClasseFormatSerialisation AFormat,
                                                        const TClasse* AClasseAttendue) {
    TObject* instance = nullptr;
    Ref<IInterface> objet;
    try {
        LireObjetEtInstance(AFormat, instance, objet, AClasseAttendue);
        // Its last reference would free it under its new owner.
        if (auto* objetInterfacable = dynamic_cast<TObjetInterfacable*>(instance);
            objetInterfacable && objetInterfacable->GetLibererAZero())
            throw Exception(Format(QStringLiteral("La classe %s se libère avec sa dernière référence : elle se lit avec LireObjet"),
                                   {instance->ClassName()}));
    } catch (...) {
        LibererInstanceLue(instance, objet);
        throw;
    }
    objet = nullptr;
    return std::unique_ptr<TObject>(instance);
}

} // namespace zv
