#include "records/tables/infochamp.h"

#include "records/formatters/debugstream.h"

#include "foundation/text/ansi.h"
#include "foundation/types/comparateurs.h"
#include "foundation/time/datetime.h"
#include "foundation/text/formatsettings.h"
#include "foundation/types/serialiseurs.h"
#include "foundation/types/stringrepr.h"

#include <algorithm>
#include <cstring>

namespace zv {

namespace {

const QString TexteInvalide = QStringLiteral("<Invalide, exception dans TInfoChamp.StrContenuChamp>");

template <class T>
T Lire(const uint8_t* AValeur) {
    T v;
    std::memcpy(&v, AValeur, sizeof v);
    return v;
}

// Ten-thousandths as a decimal number without trailing zeros: 12.5, -0.0001.
QString TexteCurrency(int64_t AValeur) {
    const bool negatif = AValeur < 0;
    const uint64_t absolu = negatif ? uint64_t(0) - uint64_t(AValeur) : uint64_t(AValeur);
    QString texte = QString::number(absolu / 10000);
    if (const uint64_t fraction = absolu % 10000) {
        QString decimales = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
        while (decimales.endsWith(QLatin1Char('0')))
            decimales.chop(1);
        texte += QLatin1Char('.') + decimales;
    }
    return negatif ? QLatin1Char('-') + texte : texte;
}

QString TexteReel(const TTypeInfo& AType, const uint8_t* AValeur) {
    if (&AType == TypeInfo<TDateTime>())
        return FormatDateTime(QStringLiteral("c"), Lire<TDateTime>(AValeur), FormatSettings());
    switch (AType.FFloatType) {
    case TFloatType::ftSingle:
        return QString::number(double(Lire<float>(AValeur)), 'g', 7);
    case TFloatType::ftDouble:
        return QString::number(Lire<double>(AValeur), 'g', 15);
    case TFloatType::ftExtended: {
        TExtended v = 0;
        std::memcpy(&v, AValeur, 10);
        return QString::number(double(v), 'g', 15);
    }
    case TFloatType::ftComp:
        return QString::number(Lire<int64_t>(AValeur));
    case TFloatType::ftCurr:
        return TexteCurrency(Lire<int64_t>(AValeur));
    }
    return QString();
}

// "[1,5,9]": the ordinals of the elements present.
QString TexteEnsemble(const TTypeInfo& AType, const uint8_t* AValeur) {
    QStringList elements;
    const int64_t base = AType.FMin / 8 * 8;
    for (int64_t e = AType.FMin; e <= AType.FMax; ++e) {
        const int64_t bit = e - base;
        if (bit / 8 < int64_t(AType.FTaille) && (AValeur[bit / 8] >> (bit % 8) & 1u))
            elements << QString::number(e);
    }
    return QLatin1Char('[') + elements.join(QLatin1Char(',')) + QLatin1Char(']');
}

// The value as text, by its kind of type.
QString TexteValeur(const TTypeInfo& AType, const uint8_t* AValeur) {
    switch (AType.FKind) {
    case TTypeKind::tkInteger:
        return QString::number(LireOrdinal(AValeur, AType.FOrdType));
    case TTypeKind::tkInt64:
        return QString::number(Lire<int64_t>(AValeur));
    case TTypeKind::tkEnumeration: {
        const int64_t valeur = LireOrdinal(AValeur, AType.FOrdType);
        const QString nom = NomValeurEnumeration(AType, valeur);
        return nom.isEmpty() ? QString::number(valeur) : nom;
    }
    case TTypeKind::tkFloat:
        return TexteReel(AType, AValeur);
    case TTypeKind::tkUString:
        return *reinterpret_cast<const QString*>(AValeur);
    case TTypeKind::tkWChar:
        return QString(QChar(Lire<char16_t>(AValeur)));
    case TTypeKind::tkChar:
        return AnsiVersTexte(reinterpret_cast<const char*>(AValeur), 1);
    case TTypeKind::tkString:
        // A counted 8-bit string: its length byte never reaches past its own type's size.
        return AnsiVersTexte(reinterpret_cast<const char*>(AValeur) + 1,
                             std::min<qsizetype>(AValeur[0], std::max<qsizetype>(qsizetype(AType.FTaille) - 1, 0)));
    case TTypeKind::tkSet:
        return TexteEnsemble(AType, AValeur);
    case TTypeKind::tkClass: {
        const auto* classe = Lire<const TClasse*>(AValeur);
        return classe ? classe->ClassName() : QStringLiteral("nil");
    }
    case TTypeKind::tkRecord:
        return QStringLiteral("(record)");
    case TTypeKind::tkArray:
        return QStringLiteral("(array)");
    case TTypeKind::tkDynArray:
        return QStringLiteral("(dynamic array)");
    default:
        return QStringLiteral("(unknown)");
    }
}

} // namespace

TInfoChamp::TInfoChamp(TInfoChamp* AParent, const TTypeInfo* ATypeInfo, int ASize, int AOffset, const QString& ANom)
    : FNomChamp(ANom), FParent(AParent), FOffset(AOffset), FSize(ASize), FTypeInfo(ATypeInfo),
      FTypeKind(ATypeInfo ? ATypeInfo->FKind : TTypeKind::tkUnknown),
      FComparateur(TInfosGlobalesComparateurs::GetInfo(ATypeInfo, ASize)),
      FSerialiseur(TInfosGlobalesSerialiseurs::GetInfo(ATypeInfo, ASize)),
      FStringRepr(TInfosGlobalesStringRepr::GetInfo(ATypeInfo, ASize)) {}

QString TInfoChamp::StrContenuChamp(const void* AData) const {
    try {
        if (!AData || !FTypeInfo)
            return TexteInvalide;
        const auto* valeur = static_cast<const uint8_t*>(AData) + FOffset;
        if (FStringRepr)
            return FStringRepr->FToStringRepr(valeur);
        return TexteValeur(*FTypeInfo, valeur);
    } catch (...) {
        return TexteInvalide;
    }
}

QString TInfoChamp::ToString() const {
    return FNomChamp + QStringLiteral(" @") + QString::number(FOffset) + QStringLiteral(" : ") + NomTypeKind(FTypeKind);
}

bool TInfoChamp::Parent_Has_Repr() const {
    for (const TInfoChamp* p = FParent; p; p = p->FParent)
        if (p->FStringRepr)
            return true;
    return false;
}

TInfosChamps::~TInfosChamps() = default;

TInfoChamp* TInfosChamps::Ajouter(std::unique_ptr<TInfoChamp> AChamp) {
    TInfoChamp* champ = AChamp.get();
    FChamps.push_back(std::move(AChamp));
    FChampsParNom.insert(champ->FNomChamp.toLower(), champ);
    return champ;
}

TInfoChamp* TInfosChamps::GetInfoChamp(const QString& ANomChamp) const {
    return FChampsParNom.value(ANomChamp.toLower(), nullptr);
}

TInfoChamp* TInfosChamps::GetInfoChamp(const TInfosChamps* AInfos, const QString& ANomChamp) {
    return AInfos ? AInfos->GetInfoChamp(ANomChamp) : nullptr;
}

TTableauInfosChamps TInfosChamps::GetChamps(const QString& ANomChamp) const {
    static const QString etoile = QStringLiteral("[*]");
    const qsizetype position = ANomChamp.indexOf(etoile);
    if (position < 0)
        return {GetInfoChamp(ANomChamp)};
    TTableauInfosChamps champs;
    const TInfoChamp* tableau = GetInfoChamp(ANomChamp.left(position));
    if (!tableau)
        return champs;
    const QString suite = ANomChamp.mid(position + etoile.size());
    for (const QString& valeur : tableau->FValeursEnum)
        champs << GetInfoChamp(ANomChamp.left(position) + QLatin1Char('[') + valeur + QLatin1Char(']') + suite);
    return champs;
}

TTableauInfosChamps TInfosChamps::GetListeChamps() const {
    TTableauInfosChamps champs;
    champs.reserve(qsizetype(FChamps.size()));
    for (const auto& champ : FChamps)
        champs << champ.get();
    return champs;
}

bool TInfosChamps::EstAffiche(const TInfoChamp* AChamp, TypeModeFiltreChamps AFiltre) {
    if (AFiltre == TypeModeFiltreChamps::mfRaw)
        return true;
    if (AChamp->Parent_Has_Repr())
        return false;
    return AChamp->FStringRepr || AChamp->FTypeKind != TTypeKind::tkRecord;
}

void TInfosChamps::AjouterNomsChamps(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
    for (const auto& champ : FChamps)
        if (EstAffiche(champ.get(), AFiltre))
            AListe.AjouterChaine(champ->ToString());
}

void TInfosChamps::AjouterStrContenu(const void* AData, TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
    for (const auto& champ : FChamps)
        if (EstAffiche(champ.get(), AFiltre))
            AListe.AjouterChaine(champ->StrContenuChamp(AData));
}

void TInfosChamps::AjouterContenuInexistant(TDebugStream& AListe, TypeModeFiltreChamps AFiltre) const {
    for (const auto& champ : FChamps)
        if (EstAffiche(champ.get(), AFiltre))
            AListe.AjouterChaine(QStringLiteral("<>"));
}

QString TInfosChamps::ToString() const {
    QString texte;
    for (const auto& champ : FChamps)
        texte += champ->ToString() + QStringLiteral("; ");
    return texte;
}

bool TInfosChamps::UnChampCommun(const TTableauInfosChamps& AChamps1, const TTableauInfosChamps& AChamps2) {
    for (TInfoChamp* champ : AChamps1)
        if (AChamps2.contains(champ))
            return true;
    return false;
}

namespace {

void AjouterChampsArticle(TInfosChamps& AInfos, const TTypeInfo* AType, TInfoChamp* AParent, int ABase,
                          const QString& APrefixe);

// "0", "1"... or the names of the index enumeration's values.
QStringList NomsElements(const TTypeInfo& ATableau) {
    QStringList noms;
    for (uint32_t i = 0; i < ATableau.FNbElements; ++i) {
        const QString nom = ATableau.FIndex ? NomValeurEnumeration(*ATableau.FIndex, ATableau.FIndex->FMin + i) : QString();
        noms << (nom.isEmpty() ? QString::number(i) : nom);
    }
    return noms;
}

// The sub-fields of a record field, the elements of a one-dimensional static array field, the
// comparer of a byte array field.
void AjouterContenuChamp(TInfosChamps& AInfos, TInfoChamp* AChamp) {
    const TTypeInfo* type = AChamp->FTypeInfo;
    if (!type)
        return;
    switch (type->FKind) {
    case TTypeKind::tkRecord:
        AjouterChampsArticle(AInfos, type, AChamp, AChamp->FOffset, AChamp->FNomChamp + QLatin1Char('.'));
        break;
    case TTypeKind::tkArray: {
        const TTypeInfo* element = type->FElement;
        // An array of arrays has several dimensions: it gets only its own descriptor.
        if (!element || element->FKind == TTypeKind::tkArray)
            break;
        AChamp->FValeursEnum = NomsElements(*type);
        for (uint32_t i = 0; i < type->FNbElements; ++i) {
            TInfoChamp* champElement = AInfos.Ajouter(std::make_unique<TInfoChamp>(
                AChamp, element, int(type->FTailleElement), AChamp->FOffset + int(i * type->FTailleElement),
                AChamp->FNomChamp + QLatin1Char('[') + AChamp->FValeursEnum[i] + QLatin1Char(']')));
            if (element->FKind == TTypeKind::tkRecord)
                AjouterChampsArticle(AInfos, element, champElement, champElement->FOffset,
                                     champElement->FNomChamp + QLatin1Char('.'));
        }
        break;
    }
    case TTypeKind::tkDynArray:
        if (!AChamp->FComparateur && type->FElement && type->FElement->FKind == TTypeKind::tkInteger &&
            type->FTailleElement == 1)
            AChamp->FComparateur = &TBaseComparer::ComparerBlob;
        break;
    default:
        break;
    }
}

void AjouterChampsArticle(TInfosChamps& AInfos, const TTypeInfo* AType, TInfoChamp* AParent, int ABase,
                          const QString& APrefixe) {
    if (!AType || AType->FKind != TTypeKind::tkRecord)
        return;
    for (uint32_t i = 0; i < AType->FNbChamps; ++i) {
        const TChampType& champ = AType->FChamps[i];
        auto descripteur = std::make_unique<TInfoChamp>(AParent, champ.FTypeInfo,
                                                        champ.FTypeInfo ? int(champ.FTypeInfo->FTaille) : -1,
                                                        ABase + int(champ.FOffset), APrefixe + QString::fromUtf8(champ.FNom));
        if (champ.FDescription)
            descripteur->FDescription = QString::fromUtf8(champ.FDescription);
        AjouterContenuChamp(AInfos, AInfos.Ajouter(std::move(descripteur)));
    }
}

} // namespace

std::unique_ptr<TInfosChamps> InfosChampsDeType(const TTypeInfo* ATypeInfo) {
    auto infos = std::make_unique<TInfosChamps>();
    AjouterChampsArticle(*infos, ATypeInfo, nullptr, 0, QString());
    return infos;
}

} // namespace zv
