#include "foundation/serialisation/serialisateurparametre.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/serialisateurparametretableau.h"

#include <cstring>

namespace zv {

namespace {

// A raw value larger than this is damage.
constexpr int32_t TailleRawMax = 1 << 20;

class TConteneurParametreRaw : public TConteneurParametre {
public:
    TConteneurParametreRaw(const QString& ANom, int32_t ATaille)
        : TConteneurParametre(ANom, nullptr), FValeur(new std::byte[size_t(std::max(ATaille, 1))]()) {
        FAdresseValeur = FValeur.get();
    }
    std::unique_ptr<std::byte[]> FValeur;
};

class TConteneurParametreString : public TConteneurParametre {
public:
    explicit TConteneurParametreString(const QString& ANom) : TConteneurParametre(ANom, &FValeur) {}
    QString FValeur;
};

class TConteneurParametreInterface : public TConteneurParametre {
public:
    explicit TConteneurParametreInterface(const QString& ANom) : TConteneurParametre(ANom, &FValeur) {}
    Ref<IInterface> FValeur;
};

class TConteneurParametreObjet : public TConteneurParametre {
public:
    explicit TConteneurParametreObjet(const QString& ANom) : TConteneurParametre(ANom, &FValeur) {}
    TObject* FValeur = nullptr;
};

} // namespace

// ---- TSerialisateurParametre

TSerialisateurParametre::TSerialisateurParametre(bool) : TImplemente(true) {}

void TSerialisateurParametre::DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) {
    if (AConteneur)
        ReinitialiserMemoire(AConteneur->FAdresseValeur, ALibererValeur);
}

int32_t TSerialisateurParametre::TailleSurPile() {
    return (TailleMemoire() + 3) / 4 * 4;
}

void TSerialisateurParametre::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("Classe"), [&] { AFormateur->EcrireChaine(ClassName()); });
}

// ---- TSerialisateurParametreRaw

std::unique_ptr<TConteneurParametre> TSerialisateurParametreRaw::CreerConteneur(const QString& ANom) {
    return std::make_unique<TConteneurParametreRaw>(ANom, FTaille);
}

void TSerialisateurParametreRaw::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    std::memmove(APtrDst, APtrSrc, size_t(FTaille));
}

void TSerialisateurParametreRaw::ReinitialiserMemoire(void* APtrValeur, bool) {
    std::memset(APtrValeur, 0, size_t(FTaille));
}

void TSerialisateurParametreRaw::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    AFormateur->EcrireOctets(AConteneur->FAdresseValeur, FTaille);
}

void TSerialisateurParametreRaw::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    if (!FBooleen) {
        AFormateur->LireOctets(AConteneur->FAdresseValeur, FTaille);
        return;
    }
    // Read aside (a bool is one byte): the container takes only 0 or 1.
    uint8_t octet = 0;
    if (AFormateur->LireOctets(&octet, 1) < 0)
        return;
    if (octet > 1)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    *static_cast<uint8_t*>(AConteneur->FAdresseValeur) = octet;
}

void TSerialisateurParametreRaw::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(FTaille);
}

void TSerialisateurParametreRaw::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
    int32_t taille = 0;
    AFormateur->LireEntier(taille);
    if (taille < 1 || taille > TailleRawMax)
        throw Exception(QStringLiteral("Erreur de lecture du flux"));
    FTaille = taille;
}

void TSerialisateurParametreRaw::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("Taille"), [&] { AFormateur->EcrireEntier(FTaille); });
}

// ---- TSerialisateurParametreString

std::unique_ptr<TConteneurParametre> TSerialisateurParametreString::CreerConteneur(const QString& ANom) {
    return std::make_unique<TConteneurParametreString>(ANom);
}

void TSerialisateurParametreString::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    *static_cast<QString*>(APtrDst) = *static_cast<const QString*>(APtrSrc);
}

void TSerialisateurParametreString::ReinitialiserMemoire(void* APtrValeur, bool) {
    *static_cast<QString*>(APtrValeur) = QString();
}

void TSerialisateurParametreString::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    AFormateur->EcrireChaine(*static_cast<const QString*>(AConteneur->FAdresseValeur));
}

void TSerialisateurParametreString::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    AFormateur->LireChaine(*static_cast<QString*>(AConteneur->FAdresseValeur));
}

int32_t TSerialisateurParametreString::TailleMemoire() {
    return int32_t(sizeof(QString));
}

// ---- TSerialisateurParametreInterface

std::unique_ptr<TConteneurParametre> TSerialisateurParametreInterface::CreerConteneur(const QString& ANom) {
    return std::make_unique<TConteneurParametreInterface>(ANom);
}

void TSerialisateurParametreInterface::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    *static_cast<Ref<IInterface>*>(APtrDst) = *static_cast<const Ref<IInterface>*>(APtrSrc);
}

void TSerialisateurParametreInterface::ReinitialiserMemoire(void* APtrValeur, bool) {
    *static_cast<Ref<IInterface>*>(APtrValeur) = nullptr;
}

void TSerialisateurParametreInterface::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) {
    IInterface* valeur = static_cast<Ref<IInterface>*>(AConteneur->FAdresseValeur)->get();
    if (!ASurPlace)
        AFormateur->EcrireObjet(valeur, TFSTout::Filtre());
    else if (valeur)
        TFSTout::Filtre()->Serialiser(valeur, AFormateur);
}

void TSerialisateurParametreInterface::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                              bool ASurPlace) {
    auto& valeur = *static_cast<Ref<IInterface>*>(AConteneur->FAdresseValeur);
    if (ASurPlace) {
        if (valeur)
            TFSTout::Filtre()->Deserialiser(valeur.get(), AFormateur);
        return;
    }
    // Only an object that frees itself with its last reference can be held here: another class
    // is refused before it is made.
    Ref<IInterface> objet;
    AFormateur->LireObjet(TFSTout::Filtre(), objet, FClasseAttendue ? FClasseAttendue : &TObjetInterfacable::Classe());
    if (!objet) {
        valeur = nullptr;
        return;
    }
    void* interface = nullptr;
    if (objet->QueryInterface(FGuidInterface, &interface) == S_OK) {
        objet->_Release(); // the reference QueryInterface took; the object stays held by objet
        valeur = objet;
    }
}

int32_t TSerialisateurParametreInterface::TailleMemoire() {
    return int32_t(sizeof(Ref<IInterface>));
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireGUID(FGuidInterface);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
    AFormateur->LireGUID(FGuidInterface);
}

void TSerialisateurParametreInterface::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("Guid"), [&] { AFormateur->EcrireGUID(FGuidInterface); });
}

// ---- TSerialisateurParametreObject

std::unique_ptr<TConteneurParametre> TSerialisateurParametreObject::CreerConteneur(const QString& ANom) {
    return std::make_unique<TConteneurParametreObjet>(ANom);
}

void TSerialisateurParametreObject::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
    TObject* source = *static_cast<TObject* const*>(APtrSrc);
    TObject*& destination = *static_cast<TObject**>(APtrDst);
    if (source == destination)
        return;
    if (ALibererDst)
        std::unique_ptr<TObject>{destination};
    destination = source;
}

void TSerialisateurParametreObject::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    TObject*& valeur = *static_cast<TObject**>(APtrValeur);
    if (ALibererValeur)
        std::unique_ptr<TObject>{valeur};
    valeur = nullptr;
}

void TSerialisateurParametreObject::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    TObject* valeur = *static_cast<TObject**>(AConteneur->FAdresseValeur);
    if (!ASurPlace)
        AFormateur->EcrireInstance(valeur, TFSTout::Filtre());
    else if (valeur)
        TFSTout::Filtre()->Serialiser(valeur, AFormateur);
}

void TSerialisateurParametreObject::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    TObject*& valeur = *static_cast<TObject**>(AConteneur->FAdresseValeur);
    if (ASurPlace) {
        if (valeur)
            TFSTout::Filtre()->Deserialiser(valeur, AFormateur);
        return;
    }
    // Replaces the container's object without freeing it.
    valeur = AFormateur->LireInstance(TFSTout::Filtre()).release();
}

int32_t TSerialisateurParametreObject::TailleMemoire() {
    return int32_t(sizeof(TObject*));
}

// ---- Choosing a serialiser

namespace {

template <class T, class... A>
Ref<ISerialisateurParametre> Nouveau(A&&... AArguments) {
    return Ref<ISerialisateurParametre>(CreerObjet<T>(std::forward<A>(AArguments)...));
}

int32_t TailleReel(TFloatType AType) {
    switch (AType) {
    case TFloatType::ftSingle:
        return 4;
    case TFloatType::ftExtended:
        return 10;
    default:
        return 8;
    }
}

} // namespace

Ref<ISerialisateurParametre> CreerSerialisateurRaw(int32_t ATaille) {
    auto* serialisateur = CreerObjet<TSerialisateurParametreRaw>();
    serialisateur->FTaille = ATaille;
    return Ref<ISerialisateurParametre>(serialisateur);
}

Ref<ISerialisateurParametre> CreerSerialisateurString() {
    return Nouveau<TSerialisateurParametreString>();
}

Ref<ISerialisateurParametre> CreerSerialisateurInterface(const TGUID& AGuid) {
    auto* serialisateur = CreerObjet<TSerialisateurParametreInterface>();
    serialisateur->FGuidInterface = AGuid;
    return Ref<ISerialisateurParametre>(serialisateur);
}

Ref<ISerialisateurParametre> CreerSerialisateurObjet() {
    return Nouveau<TSerialisateurParametreObject>();
}

Ref<ISerialisateurParametre> CreerSerialisateurTableauDynamique(ISerialisateurParametre* AElement) {
    auto* serialisateur = CreerObjet<TSerialisateurParametreTableauDynamique>();
    const Ref<ISerialisateurParametre> resultat(serialisateur);
    serialisateur->SetSerialisateurElement(AElement);
    return resultat;
}

Ref<ISerialisateurParametre> CreerSerialisateurTableauOuvert(ISerialisateurParametre* AElement) {
    auto* serialisateur = CreerObjet<TSerialisateurParametreTableauOuvert>();
    const Ref<ISerialisateurParametre> resultat(serialisateur);
    serialisateur->SetSerialisateurElement(AElement);
    return resultat;
}

Ref<ISerialisateurParametre> CreerSerialisateurTableauTailleFixe(ISerialisateurParametre* AElement, int32_t ANombre) {
    auto* serialisateur = CreerObjet<TSerialisateurParametreTableauTailleFixe>();
    const Ref<ISerialisateurParametre> resultat(serialisateur);
    serialisateur->SetSerialisateurElement(AElement);
    serialisateur->FNombreElements = ANombre;
    return resultat;
}

Ref<ISerialisateurParametre> CreerSerialisateur(const TTypeInfo* ATypeInfo) {
    if (!ATypeInfo)
        return nullptr;
    switch (ATypeInfo->FKind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkWChar: {
        Ref<ISerialisateurParametre> serialisateur = CreerSerialisateurRaw(TailleOrdinal(ATypeInfo->FOrdType));
        if (ATypeInfo == TypeInfo<bool>())
            static_cast<TSerialisateurParametreRaw*>(serialisateur.get())->FBooleen = true;
        return serialisateur;
    }
    case TTypeKind::tkFloat:
        return CreerSerialisateurRaw(TailleReel(ATypeInfo->FFloatType));
    case TTypeKind::tkSet:
        // The set's bytes as they lie in memory.
        return CreerSerialisateurRaw(int32_t(ATypeInfo->FTaille));
    case TTypeKind::tkClass:
        // The class references (TClass) have no serialiser.
        if (ATypeInfo == TypeInfo<const TClasse*>())
            return nullptr;
        return CreerSerialisateurObjet();
    case TTypeKind::tkWString:
        return Nouveau<TSerialisateurParametreWideString>();
    case TTypeKind::tkUString:
        return CreerSerialisateurString();
    case TTypeKind::tkArray:
        if (ATypeInfo->FElement && ATypeInfo->FNbElements > 0) {
            const Ref<ISerialisateurParametre> element = CreerSerialisateurElement(ATypeInfo->FElement);
            return element ? CreerSerialisateurTableauTailleFixe(element.get(), int32_t(ATypeInfo->FNbElements)) : nullptr;
        }
        return CreerSerialisateurRaw(int32_t(ATypeInfo->FTaille));
    case TTypeKind::tkRecord:
        if (ATypeInfo == TypeInfo<TGUID>())
            return CreerSerialisateurRaw(16);
        if (!ATypeInfo->FChampsDeclares)
            return nullptr;
        {
            auto* serialisateur = CreerObjet<TSerialisateurParametreRecord>();
            const Ref<ISerialisateurParametre> resultat(serialisateur);
            serialisateur->DefinirChamps(ATypeInfo);
            return resultat;
        }
    case TTypeKind::tkInt64:
        return CreerSerialisateurRaw(8);
    default:
        return nullptr;
    }
}

Ref<ISerialisateurParametre> CreerSerialisateurElement(const TTypeInfo* ATypeInfo) {
    if (ATypeInfo && ATypeInfo->FKind == TTypeKind::tkFloat && ATypeInfo->FFloatType == TFloatType::ftExtended)
        return CreerSerialisateurRaw(int32_t(ATypeInfo->FTaille));
    return CreerSerialisateur(ATypeInfo);
}

Ref<ISerialisateurParametre> CreerSerialisateurTableauOuvert(const TTypeInfo* AElement) {
    const Ref<ISerialisateurParametre> element = CreerSerialisateurElement(AElement);
    return element ? CreerSerialisateurTableauOuvert(element.get()) : nullptr;
}

} // namespace zv
