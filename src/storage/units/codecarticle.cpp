#include "storage/units/codecarticle.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "records/formatters/binaryformatter.h"

#include <bit>
#include <cstring>
#include <memory>

namespace zv {

static_assert(std::endian::native == std::endian::little, "stored records are little-endian");

namespace codecarticle {

enum class TGenreOperation : uint8_t { Brut, Booleen, Chaine, Extended, Tableau };

} // namespace codecarticle

struct TCodecArticle::TOperation {
    codecarticle::TGenreOperation FGenre = codecarticle::TGenreOperation::Brut;
    uint32_t FOffset = 0;
    uint32_t FTaille = 0;
    // Dynamic arrays: the array's type information and the codec of one element (a record of one
    // field is not needed: the element codec works at offset 0 of each element).
    const TTypeInfo* FTypeInfo = nullptr;
    std::shared_ptr<std::vector<TOperation>> FElement;
    int64_t FTailleMinimaleElement = 0;
    // The element is a single block of its whole size: elements are moved together.
    bool FElementBrut = false;
};

namespace codecarticle {

using TOperations = std::vector<TCodecArticle::TOperation>;

void AjouterBrut(TOperations& AOperations, uint32_t AOffset, uint32_t ATaille) {
    if (ATaille == 0)
        return;
    if (!AOperations.empty()) {
        TCodecArticle::TOperation& derniere = AOperations.back();
        if (derniere.FGenre == TGenreOperation::Brut && derniere.FOffset + derniere.FTaille == AOffset) {
            derniere.FTaille += ATaille;
            return;
        }
    }
    TCodecArticle::TOperation op;
    op.FOffset = AOffset;
    op.FTaille = ATaille;
    AOperations.push_back(std::move(op));
}

int64_t TailleMinimale(const TOperations& AOperations) {
    int64_t taille = 0;
    for (const TCodecArticle::TOperation& op : AOperations) {
        switch (op.FGenre) {
        case TGenreOperation::Brut:
            taille += op.FTaille;
            break;
        case TGenreOperation::Booleen:
            taille += 1;
            break;
        case TGenreOperation::Extended:
            taille += 10;
            break;
        case TGenreOperation::Chaine:
        case TGenreOperation::Tableau:
            taille += 4;
            break;
        }
    }
    return taille;
}

void Construire(TOperations& AOperations, const TTypeInfo* AType, uint32_t AOffset);

void ConstruireRecord(TOperations& AOperations, const TTypeInfo* AType, uint32_t AOffset) {
    if (std::strcmp(AType->FNom, "TypeQuantiteViolation") == 0 || !AType->FChampsDeclares) {
        AjouterBrut(AOperations, AOffset, AType->FTaille);
        return;
    }
    for (uint32_t i = 0; i < AType->FNbChamps; ++i)
        Construire(AOperations, AType->FChamps[i].FTypeInfo, AOffset + AType->FChamps[i].FOffset);
}

void Construire(TOperations& AOperations, const TTypeInfo* AType, uint32_t AOffset) {
    switch (AType->FKind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkEnumeration:
        if (AType == TypeInfo<bool>()) {
            TCodecArticle::TOperation op;
            op.FGenre = TGenreOperation::Booleen;
            op.FOffset = AOffset;
            op.FTaille = 1;
            AOperations.push_back(std::move(op));
        } else {
            AjouterBrut(AOperations, AOffset, uint32_t(TailleOrdinal(AType->FOrdType)));
        }
        return;
    case TTypeKind::tkInt64:
    case TTypeKind::tkSet:
        AjouterBrut(AOperations, AOffset, AType->FTaille);
        return;
    case TTypeKind::tkFloat:
        if (AType->FFloatType == TFloatType::ftExtended) {
            TCodecArticle::TOperation op;
            op.FGenre = TGenreOperation::Extended;
            op.FOffset = AOffset;
            op.FTaille = 10;
            AOperations.push_back(std::move(op));
        } else {
            AjouterBrut(AOperations, AOffset, AType->FTaille);
        }
        return;
    case TTypeKind::tkUString:
    case TTypeKind::tkWString:
    case TTypeKind::tkLString:
    case TTypeKind::tkString: {
        TCodecArticle::TOperation op;
        op.FGenre = TGenreOperation::Chaine;
        op.FOffset = AOffset;
        AOperations.push_back(std::move(op));
        return;
    }
    case TTypeKind::tkArray:
        for (uint32_t i = 0; i < AType->FNbElements; ++i)
            Construire(AOperations, AType->FElement, AOffset + i * AType->FTailleElement);
        return;
    case TTypeKind::tkRecord:
        ConstruireRecord(AOperations, AType, AOffset);
        return;
    case TTypeKind::tkDynArray: {
        TCodecArticle::TOperation op;
        op.FGenre = TGenreOperation::Tableau;
        op.FOffset = AOffset;
        op.FTypeInfo = AType;
        op.FElement = std::make_shared<TOperations>();
        Construire(*op.FElement, AType->FElement, 0);
        op.FTailleMinimaleElement = std::max<int64_t>(1, TailleMinimale(*op.FElement));
        op.FElementBrut = op.FElement->size() == 1 && op.FElement->front().FGenre == TGenreOperation::Brut &&
                          op.FElement->front().FOffset == 0 && op.FElement->front().FTaille == AType->FTailleElement;
        AOperations.push_back(std::move(op));
        return;
    }
    default:
        throw Exception(QStringLiteral("Type de champ non stockable : %1").arg(QString::fromLatin1(AType->FNom)));
    }
}

[[noreturn]] void EchecLecture() {
    throw EReadError(QStringLiteral("Erreur de lecture du flux"));
}

int64_t ResteALire(TStream* AFlux) {
    return AFlux->GetSize() - AFlux->GetPosition();
}

int32_t LireCompte(TStream* AFlux) {
    uint8_t octets[4];
    AFlux->ReadBuffer(octets, 4);
    int32_t compte;
    std::memcpy(&compte, octets, 4);
    return compte;
}

void EcrireCompte(TStream* AFlux, int32_t ACompte) {
    AFlux->WriteBuffer(&ACompte, 4);
}

void Ecrire(const TOperations& AOperations, const char* AArticle, TBinaryFormatter& AFormateur, TStream* AFlux) {
    for (const TCodecArticle::TOperation& op : AOperations) {
        const char* champ = AArticle + op.FOffset;
        switch (op.FGenre) {
        case TGenreOperation::Brut:
        case TGenreOperation::Booleen:
            AFlux->WriteBuffer(champ, op.FTaille);
            break;
        case TGenreOperation::Extended:
            AFormateur.EcrireExtended(*reinterpret_cast<const TExtended*>(champ));
            break;
        case TGenreOperation::Chaine: {
            const QString& texte = *reinterpret_cast<const QString*>(champ);
            if (texte.isEmpty()) {
                EcrireCompte(AFlux, 0);
                break;
            }
            const QByteArray octets = AFormateur.GetEncodage()->GetBytes(texte);
            EcrireCompte(AFlux, int32_t(octets.size()));
            AFlux->WriteBuffer(octets.constData(), octets.size());
            break;
        }
        case TGenreOperation::Tableau: {
            const TTypeInfo* type = op.FTypeInfo;
            const size_t nombre = type->FLongueur(champ);
            EcrireCompte(AFlux, int32_t(nombre));
            if (nombre == 0)
                break;
            const char* elements = static_cast<const char*>(type->FDonnees(const_cast<char*>(champ)));
            if (op.FElementBrut) {
                AFlux->WriteBuffer(elements, int64_t(nombre) * type->FTailleElement);
                break;
            }
            for (size_t i = 0; i < nombre; ++i)
                Ecrire(*op.FElement, elements + i * type->FTailleElement, AFormateur, AFlux);
            break;
        }
        }
    }
}

void Lire(const TOperations& AOperations, char* AArticle, TBinaryFormatter& AFormateur, TStream* AFlux) {
    for (const TCodecArticle::TOperation& op : AOperations) {
        char* champ = AArticle + op.FOffset;
        switch (op.FGenre) {
        case TGenreOperation::Brut:
            AFlux->ReadBuffer(champ, op.FTaille);
            break;
        case TGenreOperation::Booleen: {
            uint8_t octet;
            AFlux->ReadBuffer(&octet, 1);
            if (octet > 1)
                EchecLecture();
            *reinterpret_cast<bool*>(champ) = octet != 0;
            break;
        }
        case TGenreOperation::Extended: {
            TExtended valeur = 0;
            AFormateur.LireExtended(valeur);
            *reinterpret_cast<TExtended*>(champ) = valeur;
            break;
        }
        case TGenreOperation::Chaine: {
            QString& texte = *reinterpret_cast<QString*>(champ);
            const int32_t taille = LireCompte(AFlux);
            if (taille <= 0) {
                texte.clear();
                break;
            }
            if (taille > ResteALire(AFlux))
                EchecLecture();
            QByteArray octets(taille, Qt::Uninitialized);
            AFlux->ReadBuffer(octets.data(), taille);
            texte = AFormateur.GetEncodage()->GetString(octets);
            break;
        }
        case TGenreOperation::Tableau: {
            const TTypeInfo* type = op.FTypeInfo;
            const int32_t nombre = LireCompte(AFlux);
            if (nombre < 0 || int64_t(nombre) * op.FTailleMinimaleElement > ResteALire(AFlux))
                EchecLecture();
            type->FRedimensionner(champ, size_t(nombre));
            if (nombre == 0)
                break;
            char* elements = static_cast<char*>(type->FDonnees(champ));
            if (op.FElementBrut) {
                AFlux->ReadBuffer(elements, int64_t(nombre) * type->FTailleElement);
                break;
            }
            for (int32_t i = 0; i < nombre; ++i)
                Lire(*op.FElement, elements + size_t(i) * type->FTailleElement, AFormateur, AFlux);
            break;
        }
        }
    }
}

} // namespace codecarticle

TCodecArticle::TCodecArticle(const TTypeInfo* ATypeInfo) : FTaille(int32_t(ATypeInfo->FTaille)) {
    if (ATypeInfo->FKind != TTypeKind::tkRecord)
        throw Exception(QStringLiteral("Un article stocké est un record"));
    codecarticle::ConstruireRecord(FOperations, ATypeInfo, 0);
    FTailleMinimale = codecarticle::TailleMinimale(FOperations);
}

TCodecArticle::~TCodecArticle() = default;

void TCodecArticle::Ecrire(const void* AArticle, TBinaryFormatter& AFormateur) const {
    codecarticle::Ecrire(FOperations, static_cast<const char*>(AArticle), AFormateur, AFormateur.GetFlux());
}

void TCodecArticle::Lire(void* AArticle, TBinaryFormatter& AFormateur) const {
    TStream* flux = AFormateur.GetFlux();
    if (FTailleMinimale > codecarticle::ResteALire(flux))
        codecarticle::EchecLecture();
    codecarticle::Lire(FOperations, static_cast<char*>(AArticle), AFormateur, flux);
}

} // namespace zv
