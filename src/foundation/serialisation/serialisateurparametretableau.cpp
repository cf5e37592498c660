#include "foundation/serialisation/serialisateurparametretableau.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"

#include <QtCore/QList>

#include <cstddef>
#include <cstring>
#include <limits>
#include <new>

namespace zv {

namespace {

// A record or static array larger than this is damage.
constexpr int64_t TailleAgregatMax = 16 << 20;

[[noreturn]] void ErreurLecture() {
    throw Exception(QStringLiteral("Erreur de lecture du flux"));
}

// Runs AAction when leaving the scope, failure included.
template <class F>
class TALaSortie {
public:
    explicit TALaSortie(F AAction) : FAction(std::move(AAction)) {}
    ~TALaSortie() { FAction(); }
    TALaSortie(const TALaSortie&) = delete;
    TALaSortie& operator=(const TALaSortie&) = delete;

private:
    F FAction;
};

// Refuses a count of elements out of proportion with the stream, before anything is allocated:
// the elements would take more than four times the whole stream. An element is counted at most
// 4 bytes, since strings, interfaces and records take more room in memory here than in a stream.
void VerifierNombreElements(IFormatter* AFormateur, int64_t ANombre, int32_t ATailleElement) {
    if (ANombre < 0)
        ErreurLecture();
    const TStream* flux = AFormateur->GetFlux();
    const int64_t taille = flux ? const_cast<TStream*>(flux)->GetSize() : 0;
    if (ANombre * std::min<int64_t>(std::max(ATailleElement, 1), 4) > 4 * taille)
        ErreurLecture();
}

// A QList<T> of any T, as it lies in memory: its shared block, the first element and the count.
struct TListeBrute {
    QArrayData* d = nullptr;
    std::byte* ptr = nullptr;
    qsizetype size = 0;
};
static_assert(sizeof(TListeBrute) == sizeof(QList<int32_t>) && sizeof(TListeBrute) == sizeof(QList<QString>),
              "a QList is its block, its first element and its count");

constexpr qsizetype AlignementBloc = alignof(std::max_align_t);

class TConteneurParametreTableauDynamique : public TConteneurParametreTableau {
public:
    explicit TConteneurParametreTableauDynamique(const QString& ANom) : TConteneurParametreTableau(ANom, &FValeur) {}
    TListeBrute FValeur;
};

class TConteneurParametreOctets : public TConteneurParametreTableau {
public:
    TConteneurParametreOctets(const QString& ANom, int32_t ATaille)
        : TConteneurParametreTableau(ANom, nullptr), FValeur(new std::byte[size_t(std::max(ATaille, 1))]()) {
        FAdresseValeur = FValeur.get();
    }
    std::unique_ptr<std::byte[]> FValeur;
};

class TConteneurParametreRecord : public TConteneurParametre {
public:
    TConteneurParametreRecord(const QString& ANom, int32_t ATaille)
        : TConteneurParametre(ANom, nullptr), FValeur(new std::byte[size_t(std::max(ATaille, 1))]()) {
        FAdresseValeur = FValeur.get();
    }
    std::unique_ptr<std::byte[]> FValeur;
    std::vector<std::unique_ptr<TConteneurParametre>> FConteneursChamps;
};

} // namespace

TConteneurParametreTableau::~TConteneurParametreTableau() = default;

// ---- TSerialisateurParametreRecord

void TSerialisateurParametreRecord::DefinirChamps(const TTypeInfo* ATypeInfo) {
    FTaille = int32_t(ATypeInfo->FTaille);
    FInfoChamps.Vider();
    FInfoChamps.FProprietaireInfoParametres = true;
    const int32_t premier = FInfoChamps.CreerInfoParametres(int32_t(ATypeInfo->FNbChamps));
    for (uint32_t i = 0; i < ATypeInfo->FNbChamps; ++i) {
        const TChampType& champ = ATypeInfo->FChamps[i];
        TInfoParametreServiceInvocable* info = FInfoChamps.Item(premier + int32_t(i));
        info->FNom = QString::fromUtf8(champ.FNom);
        info->FOffset = int32_t(champ.FOffset);
        info->FSerialisateur = CreerSerialisateur(champ.FTypeInfo);
    }
}

std::unique_ptr<TConteneurParametre> TSerialisateurParametreRecord::CreerConteneur(const QString& ANom) {
    auto conteneur = std::make_unique<TConteneurParametreRecord>(ANom, FTaille);
    conteneur->FConteneursChamps.reserve(size_t(FInfoChamps.Nombre()));
    for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i)
        conteneur->FConteneursChamps.push_back(FInfoChamps.Item(i)->CreerConteneurEx());
    return conteneur;
}

void TSerialisateurParametreRecord::DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) {
    if (!AConteneur)
        return;
    auto& champs = static_cast<TConteneurParametreRecord&>(*AConteneur).FConteneursChamps;
    for (size_t i = champs.size(); i-- > 0;)
        FInfoChamps.Item(int32_t(i))->DetruireConteneurEx(std::move(champs[i]), ALibererValeur);
    ReinitialiserMemoire(AConteneur->FAdresseValeur, ALibererValeur);
}

void TSerialisateurParametreRecord::LireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile,
                                                                TConteneurParametre* AConteneur) {
    auto& champs = static_cast<TConteneurParametreRecord*>(AConteneur)->FConteneursChamps;
    for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i)
        FInfoChamps.Item(i)->LireAutresParametresSurPileEx(APtrPile, ATaillePile, champs[size_t(i)].get());
}

void TSerialisateurParametreRecord::EcrireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile,
                                                                  TConteneurParametre* AConteneur) {
    auto& champs = static_cast<TConteneurParametreRecord*>(AConteneur)->FConteneursChamps;
    for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i)
        FInfoChamps.Item(i)->EcrireAutresParametresSurPileEx(APtrPile, ATaillePile, champs[size_t(i)].get());
}

void TSerialisateurParametreRecord::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
    for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i) {
        const TInfoParametreServiceInvocable* champ = FInfoChamps.Item(i);
        champ->CopierMemoireEx(static_cast<const std::byte*>(APtrSrc) + champ->FOffset,
                               static_cast<std::byte*>(APtrDst) + champ->FOffset, ALibererDst);
    }
}

void TSerialisateurParametreRecord::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i) {
        const TInfoParametreServiceInvocable* champ = FInfoChamps.Item(i);
        champ->ReinitialiserMemoireEx(static_cast<std::byte*>(APtrValeur) + champ->FOffset, ALibererValeur);
    }
}

void TSerialisateurParametreRecord::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    auto* record = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i) {
        const TInfoParametreServiceInvocable* champ = FInfoChamps.Item(i);
        TConteneurParametre* conteneur = record->FConteneursChamps[size_t(i)].get();
        // The field container only lends itself: it holds nothing between two values.
        const TALaSortie vider([&] { champ->ReinitialiserMemoireEx(conteneur->FAdresseValeur, false); });
        champ->CopierMemoireEx(record->FValeur.get() + champ->FOffset, conteneur->FAdresseValeur, false);
        champ->ConteneurVersFormateurEx(conteneur, AFormateur, ASurPlace);
    }
}

void TSerialisateurParametreRecord::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                           bool ASurPlace) {
    auto* record = static_cast<TConteneurParametreRecord*>(AConteneur);
    for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i) {
        const TInfoParametreServiceInvocable* champ = FInfoChamps.Item(i);
        TConteneurParametre* conteneur = record->FConteneursChamps[size_t(i)].get();
        std::byte* valeur = record->FValeur.get() + champ->FOffset;
        const TALaSortie vider([&] { champ->ReinitialiserMemoireEx(conteneur->FAdresseValeur, false); });
        if (ASurPlace)
            champ->CopierMemoireEx(valeur, conteneur->FAdresseValeur, false);
        champ->FormateurVersConteneurEx(conteneur, AFormateur, ASurPlace);
        champ->CopierMemoireEx(conteneur->FAdresseValeur, valeur, false);
    }
}

bool TSerialisateurParametreRecord::GetListeInfoParametreDeNom(const QString& ANom,
                                                               TypeListeInfoParametresServiceInvocable& AListe) {
    return FInfoChamps.GetListeInfoParametreDeNom(ANom, AListe);
}

void TSerialisateurParametreRecord::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(FTaille);
    FInfoChamps.Serialiser(AFormateur, AFormat);
}

namespace {

int32_t LireTailleRecord(IFormatter* AFormateur) {
    int32_t taille = 0;
    AFormateur->LireEntier(taille);
    if (taille < 1 || taille > TailleAgregatMax)
        ErreurLecture();
    return taille;
}

} // namespace

void TSerialisateurParametreRecord::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
    FTaille = LireTailleRecord(AFormateur);
    FInfoChamps.Deserialiser(AFormateur, AFormat);
    // Every field lies inside the record: marshalling writes each at its offset.
    for (int32_t i = 0; i < FInfoChamps.Nombre(); ++i) {
        const TInfoParametreServiceInvocable* champ = FInfoChamps.Item(i);
        const int64_t taille = champ->FSerialisateur ? champ->FSerialisateur->TailleMemoire() : 1;
        if (champ->FOffset < 0 || int64_t(champ->FOffset) + taille > FTaille)
            ErreurLecture();
    }
}

void TSerialisateurParametreRecord::SerialiserJustePourTailleMemoire(IFormatter* AFormateur,
                                                                     TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(FTaille);
}

void TSerialisateurParametreRecord::DeserialiserJustePourTailleMemoire(IFormatter* AFormateur,
                                                                       TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
    FTaille = LireTailleRecord(AFormateur);
    FInfoChamps.Vider();
}

void TSerialisateurParametreRecord::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("Taille"), [&] { AFormateur->EcrireEntier(FTaille); });
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("InfoChamps"), [&] { FInfoChamps.SerialiserPourTrace(AFormateur, AFormat); });
}

// ---- TSerialisateurParametreTableau

TSerialisateurParametreTableau::TSerialisateurParametreTableau(bool ALibererAZero)
    : TImplemente(ALibererAZero), FInfoElements(std::make_unique<TInfoParametreServiceInvocable>()) {
    FInfoElements->FNom = QStringLiteral("Elements");
    FInfoElements->FPlusieursParametres = true;
}

TSerialisateurParametreTableau::~TSerialisateurParametreTableau() = default;

void TSerialisateurParametreTableau::SetSerialisateurElement(ISerialisateurParametre* ASerialisateur) {
    FInfoElements->SetSerialisateur(ASerialisateur);
}

TConteneurParametre* TSerialisateurParametreTableau::GetElement(TConteneurParametre* AConteneur) {
    return static_cast<TConteneurParametreTableau*>(AConteneur)->FConteneurElement.get();
}

ISerialisateurParametre& TSerialisateurParametreTableau::Element() const {
    if (!FInfoElements->FSerialisateur)
        throw Exception(Format(QStringLiteral("Le tableau %s n'a pas de sérialiseur d'éléments"), {ClassName()}));
    return *FInfoElements->FSerialisateur;
}

int32_t TSerialisateurParametreTableau::TailleElement() const {
    return Element().TailleMemoire();
}

void TSerialisateurParametreTableau::DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool ALibererValeur) {
    if (!AConteneur)
        return;
    auto& element = static_cast<TConteneurParametreTableau&>(*AConteneur).FConteneurElement;
    if (element)
        FInfoElements->DetruireConteneurEx(std::move(element), false);
    ReinitialiserMemoire(AConteneur->FAdresseValeur, ALibererValeur);
}

void TSerialisateurParametreTableau::LireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile,
                                                                 TConteneurParametre* AConteneur) {
    FInfoElements->LireAutresParametresSurPileEx(APtrPile, ATaillePile, GetElement(AConteneur));
}

void TSerialisateurParametreTableau::EcrireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile,
                                                                   TConteneurParametre* AConteneur) {
    FInfoElements->EcrireAutresParametresSurPileEx(APtrPile, ATaillePile, GetElement(AConteneur));
}

bool TSerialisateurParametreTableau::GetListeInfoParametreDeNom(const QString& ANom,
                                                                TypeListeInfoParametresServiceInvocable& AListe) {
    TypeListeInfoParametresServiceInvocable elements;
    elements.AjouterInfoParametre(FInfoElements.get());
    return elements.GetListeInfoParametreDeNom(ANom, AListe);
}

void TSerialisateurParametreTableau::EcrireElement(TConteneurParametre* AConteneur, const void* AElement,
                                                   IFormatter* AFormateur, bool ASurPlace) {
    TConteneurParametre* conteneur = GetElement(AConteneur);
    const TALaSortie vider([&] { FInfoElements->ReinitialiserMemoireEx(conteneur->FAdresseValeur, false); });
    FInfoElements->CopierMemoireEx(AElement, conteneur->FAdresseValeur, false);
    FInfoElements->ConteneurVersFormateurEx(conteneur, AFormateur, ASurPlace);
}

void TSerialisateurParametreTableau::LireElement(TConteneurParametre* AConteneur, void* AElement, IFormatter* AFormateur,
                                                 bool ASurPlace) {
    TConteneurParametre* conteneur = GetElement(AConteneur);
    const TALaSortie vider([&] { FInfoElements->ReinitialiserMemoireEx(conteneur->FAdresseValeur, false); });
    if (ASurPlace)
        FInfoElements->CopierMemoireEx(AElement, conteneur->FAdresseValeur, false);
    FInfoElements->FormateurVersConteneurEx(conteneur, AFormateur, ASurPlace);
    FInfoElements->CopierMemoireEx(conteneur->FAdresseValeur, AElement, false);
}

void TSerialisateurParametreTableau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Serialiser(AFormateur, AFormat);
    FInfoElements->Serialiser(AFormateur, AFormat);
}

void TSerialisateurParametreTableau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::Deserialiser(AFormateur, AFormat);
    FInfoElements->Deserialiser(AFormateur, AFormat);
    // An element of no size would let any count through.
    if (FInfoElements->FSerialisateur && FInfoElements->FSerialisateur->TailleMemoire() < 1)
        ErreurLecture();
}

void TSerialisateurParametreTableau::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametre::SerialiserPourTrace(AFormateur, AFormat);
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("SousParametreElements"),
              [&] { FInfoElements->SerialiserPourTrace(AFormateur, AFormat); });
}

// ---- TSerialisateurParametreTableauDynamique

namespace {

// Drops a reference to the block of AListe; the last one clears each element and frees the block.
void LibererBloc(TListeBrute& AListe, ISerialisateurParametre* AElement, bool ALibererValeur) {
    if (AListe.d && !AListe.d->deref()) {
        const qsizetype taille = AElement ? AElement->TailleMemoire() : 0;
        if (AElement)
            for (qsizetype i = 0; i < AListe.size; ++i)
                AElement->ReinitialiserMemoire(AListe.ptr + i * taille, ALibererValeur);
        QArrayData::deallocate(AListe.d, taille, AlignementBloc);
    }
    AListe = {};
}

} // namespace

std::unique_ptr<TConteneurParametre> TSerialisateurParametreTableauDynamique::CreerConteneur(const QString& ANom) {
    auto conteneur = std::make_unique<TConteneurParametreTableauDynamique>(ANom);
    conteneur->FConteneurElement = FInfoElements->CreerConteneurEx();
    return conteneur;
}

void TSerialisateurParametreTableauDynamique::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
    const TListeBrute source = *static_cast<const TListeBrute*>(APtrSrc);
    auto& destination = *static_cast<TListeBrute*>(APtrDst);
    if (source.d)
        source.d->ref();
    LibererBloc(destination, FInfoElements->FSerialisateur.get(), ALibererDst);
    destination = source;
}

void TSerialisateurParametreTableauDynamique::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    LibererBloc(*static_cast<TListeBrute*>(APtrValeur), FInfoElements->FSerialisateur.get(), ALibererValeur);
}

void TSerialisateurParametreTableauDynamique::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormateur, bool) {
    const TListeBrute valeur = *static_cast<const TListeBrute*>(AConteneur->FAdresseValeur);
    if (valeur.size > std::numeric_limits<int32_t>::max())
        throw EWriteError(QStringLiteral("Erreur d'écriture dans le flux"));
    const int32_t taille = TailleElement();
    AFormateur->EcrireEntier(int32_t(valeur.size));
    for (qsizetype i = 0; i < valeur.size; ++i)
        EcrireElement(AConteneur, valeur.ptr + i * taille, AFormateur, false);
}

void TSerialisateurParametreTableauDynamique::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                     IFormatter* AFormateur, bool) {
    auto& valeur = *static_cast<TListeBrute*>(AConteneur->FAdresseValeur);
    const int32_t taille = TailleElement();
    LibererBloc(valeur, &Element(), false);
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    VerifierNombreElements(AFormateur, nombre, taille);
    if (nombre == 0)
        return;
    // One block, zero-filled (the empty value of every kind), counted once: the container owns it
    // before the elements are read, so a failure frees it.
    QArrayData* bloc = nullptr;
    void* donnees = QArrayData::allocate(&bloc, taille, AlignementBloc, nombre, QArrayData::KeepSize);
    if (!donnees)
        throw std::bad_alloc();
    std::memset(donnees, 0, size_t(nombre) * size_t(taille));
    valeur = {bloc, static_cast<std::byte*>(donnees), nombre};
    for (int32_t i = 0; i < nombre; ++i)
        LireElement(AConteneur, valeur.ptr + qsizetype(i) * taille, AFormateur, false);
}

int32_t TSerialisateurParametreTableauDynamique::TailleMemoire() {
    return int32_t(sizeof(TListeBrute));
}

// ---- TSerialisateurParametreTableauOuvert

std::unique_ptr<TConteneurParametre> TSerialisateurParametreTableauOuvert::CreerConteneur(const QString& ANom) {
    auto conteneur = std::make_unique<TConteneurParametreTableauOuvert>(ANom);
    conteneur->FConteneurElement = FInfoElements->CreerConteneurEx();
    return conteneur;
}

void TSerialisateurParametreTableauOuvert::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    *static_cast<TypeTableauOuvert*>(APtrDst) = *static_cast<const TypeTableauOuvert*>(APtrSrc);
}

void TSerialisateurParametreTableauOuvert::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    auto& valeur = *static_cast<TypeTableauOuvert*>(APtrValeur);
    if (ALibererValeur && valeur.PtrValeurs) {
        const int32_t taille = TailleElement();
        for (int32_t i = 0; i <= valeur.TailleMoinsUn; ++i)
            Element().ReinitialiserMemoire(static_cast<std::byte*>(valeur.PtrValeurs) + qsizetype(i) * taille, true);
    }
}

void TSerialisateurParametreTableauOuvert::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                  bool) {
    const auto& valeur = *static_cast<const TypeTableauOuvert*>(AConteneur->FAdresseValeur);
    const int32_t taille = TailleElement();
    const int32_t tailleMoinsUn = valeur.PtrValeurs ? valeur.TailleMoinsUn : -1;
    AFormateur->EcrireEntier(tailleMoinsUn);
    for (int32_t i = 0; i <= tailleMoinsUn; ++i)
        EcrireElement(AConteneur, static_cast<const std::byte*>(valeur.PtrValeurs) + qsizetype(i) * taille, AFormateur, false);
}

namespace {

// The elements of the storage of AConteneur always let go of what they hold (strings, interfaces,
// arrays); objects are freed when asked.
void ViderStockage(TConteneurParametreTableauOuvert& AConteneur, ISerialisateurParametre& AElement, int32_t ATaille,
                   bool ALibererValeur) {
    if (AConteneur.FStockage && AConteneur.FValeur.PtrValeurs == AConteneur.FStockage.get())
        for (int32_t i = 0; i <= AConteneur.FValeur.TailleMoinsUn; ++i)
            AElement.ReinitialiserMemoire(AConteneur.FStockage.get() + qsizetype(i) * ATaille, ALibererValeur);
    AConteneur.FStockage.reset();
    AConteneur.FValeur = {};
}

} // namespace

void TSerialisateurParametreTableauOuvert::DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur,
                                                             bool ALibererValeur) {
    if (!AConteneur)
        return;
    auto& conteneur = static_cast<TConteneurParametreTableauOuvert&>(*AConteneur);
    if (conteneur.FStockage)
        ViderStockage(conteneur, Element(), TailleElement(), ALibererValeur);
    TSerialisateurParametreTableau::DetruireConteneur(std::move(AConteneur), ALibererValeur);
}

void TSerialisateurParametreTableauOuvert::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                  bool) {
    auto& conteneur = *static_cast<TConteneurParametreTableauOuvert*>(AConteneur);
    const int32_t taille = TailleElement();
    ViderStockage(conteneur, Element(), taille, false);
    int32_t tailleMoinsUn = 0;
    AFormateur->LireEntier(tailleMoinsUn);
    const int64_t nombre = int64_t(tailleMoinsUn) + 1;
    VerifierNombreElements(AFormateur, nombre, taille);
    if (nombre == 0)
        return;
    conteneur.FStockage.reset(new std::byte[size_t(nombre) * size_t(taille)]());
    conteneur.FValeur = {conteneur.FStockage.get(), tailleMoinsUn};
    for (int32_t i = 0; i <= tailleMoinsUn; ++i)
        LireElement(AConteneur, conteneur.FStockage.get() + qsizetype(i) * taille, AFormateur, false);
}

// ---- TSerialisateurParametreTableauTailleFixe

std::unique_ptr<TConteneurParametre> TSerialisateurParametreTableauTailleFixe::CreerConteneur(const QString& ANom) {
    auto conteneur = std::make_unique<TConteneurParametreOctets>(ANom, TailleMemoire());
    conteneur->FConteneurElement = FInfoElements->CreerConteneurEx();
    return conteneur;
}

void TSerialisateurParametreTableauTailleFixe::CopierMemoire(const void* APtrSrc, void* APtrDst, bool ALibererDst) {
    const int32_t taille = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i)
        FInfoElements->CopierMemoireEx(static_cast<const std::byte*>(APtrSrc) + qsizetype(i) * taille,
                                       static_cast<std::byte*>(APtrDst) + qsizetype(i) * taille, ALibererDst);
}

void TSerialisateurParametreTableauTailleFixe::ReinitialiserMemoire(void* APtrValeur, bool ALibererValeur) {
    const int32_t taille = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i)
        FInfoElements->ReinitialiserMemoireEx(static_cast<std::byte*>(APtrValeur) + qsizetype(i) * taille, ALibererValeur);
}

void TSerialisateurParametreTableauTailleFixe::ConteneurVersFormateur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormateur, bool ASurPlace) {
    const int32_t taille = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i)
        EcrireElement(AConteneur, static_cast<const std::byte*>(AConteneur->FAdresseValeur) + qsizetype(i) * taille,
                      AFormateur, ASurPlace);
}

void TSerialisateurParametreTableauTailleFixe::FormateurVersConteneur(TConteneurParametre* AConteneur,
                                                                      IFormatter* AFormateur, bool ASurPlace) {
    const int32_t taille = TailleElement();
    for (int32_t i = 0; i < FNombreElements; ++i)
        LireElement(AConteneur, static_cast<std::byte*>(AConteneur->FAdresseValeur) + qsizetype(i) * taille, AFormateur,
                    ASurPlace);
}

int32_t TSerialisateurParametreTableauTailleFixe::TailleMemoire() {
    return TailleElement() * FNombreElements;
}

void TSerialisateurParametreTableauTailleFixe::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(FNombreElements);
}

void TSerialisateurParametreTableauTailleFixe::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::Deserialiser(AFormateur, AFormat);
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    if (nombre < 1 || int64_t(nombre) * TailleElement() > TailleAgregatMax)
        ErreurLecture();
    FNombreElements = nombre;
}

void TSerialisateurParametreTableauTailleFixe::SerialiserPourTrace(IFormatter* AFormateur,
                                                                   TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreTableau::SerialiserPourTrace(AFormateur, AFormat);
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("NombreElements"), [&] { AFormateur->EcrireEntier(FNombreElements); });
}

} // namespace zv
