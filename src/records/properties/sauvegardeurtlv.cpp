#include "records/properties/sauvegardeurtlv.h"

#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QtEndian>

#include <limits>

namespace zv {

namespace {

const QByteArray CEntete = QByteArrayLiteral("TLVtlv");

constexpr int32_t CTailleExtended = 10;

// The 10 bytes of the x87 extended form, as the binary formatter writes them.
QByteArray OctetsExtended(TExtended AValeur) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    formateur.EcrireExtended(AValeur);
    return flux.Octets();
}

TExtended ExtendedDeOctets(const QByteArray& AOctets) {
    TMemoryStream flux(AOctets);
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    TExtended valeur = 0;
    formateur.LireExtended(valeur);
    return valeur;
}

// The size V of the value of a fixed-size type, 0 for the others.
int32_t TailleFixe(uint8_t AType) {
    switch (TypeTypeProp(AType)) {
    case TypeTypeProp::tvInteger:
    case TypeTypeProp::tvCardinal:
        return 4;
    case TypeTypeProp::tvInt64:
    case TypeTypeProp::tvTDateTime:
        return 8;
    case TypeTypeProp::tvExtended:
        return CTailleExtended;
    case TypeTypeProp::tvBoolean:
        return 1;
    case TypeTypeProp::tvSet:
        return int32_t(sizeof(TypeByteSet));
    default:
        return 0;
    }
}

[[noreturn]] void LeverTLV(const QString& AMessage) {
    throw EExceptionSauvegardeurTLV(AMessage);
}

// Reads from the stream's position, never past the end known at the start.
class TLecteurTLV {
public:
    explicit TLecteurTLV(TStream* AFlux)
        : FFlux(AFlux), FPosition(AFlux->GetPosition()), FFin(AFlux->GetSize()) {}

    int32_t LireSac(TProprietes& ASac, int AProfondeur) {
        const QByteArray entete = LireOctets(int32_t(CEntete.size()));
        if (entete != CEntete)
            LeverTLV(Format(QStringLiteral("Header \"%s\" non respecté, trouvé $%s"),
                         {QString::fromLatin1(CEntete), QString::fromLatin1(entete.toHex().toUpper())}));
        const int32_t nombre = LireEntier();
        if (nombre < 0)
            LeverTLV(Format(QStringLiteral("Corruption : header indique %d propriétés"), {nombre}));
        int32_t inconnues = 0;
        for (int32_t i = 0; i < nombre; ++i)
            inconnues += LireEntree(ASac, AProfondeur);
        return inconnues;
    }

private:
    int32_t LireEntree(TProprietes& ASac, int AProfondeur) {
        const int32_t longueurNom = LireEntier();
        if (longueurNom < 1)
            LeverTLV(QStringLiteral("Corruption : nom de propriété vide"));
        const QString nom = TEncoding::UTF8()->GetString(LireOctets(longueurNom));
        uint8_t type = 0;
        Lire(&type, 1);
        // A dotted name stores its value that many bags deeper.
        const int64_t profondeur = int64_t(AProfondeur) + TProprietes::NiveauxDuChemin(nom);
        const bool sac = TypeTypeProp(type) == TypeTypeProp::tvProprietes;
        if (profondeur + (sac ? 1 : 0) > TSauvegardeur::ProfondeurMax)
            LeverTLV(Format(QStringLiteral("Corruption : plus de %d niveaux de propriétés imbriquées"),
                         {TSauvegardeur::ProfondeurMax}));

        int32_t inconnues = 0;
        TypeValeurProp valeur;
        if (sac) {
            auto sous = std::make_unique<TProprietes>();
            inconnues = LireSac(*sous, int(profondeur) + 1);
            valeur = TypeValeurProp(std::move(sous));
        } else {
            const int32_t taille = LireEntier();
            if (taille < 0)
                LeverTLV(QStringLiteral("Corruption : taille de propriété vide"));
            const int32_t tailleFixe = TailleFixe(type);
            if (tailleFixe > 0 && taille != tailleFixe) {
                Sauter(taille);
                return 0;
            }
            valeur.TypeProp = TypeTypeProp(type);
            switch (valeur.TypeProp) {
            case TypeTypeProp::tvInteger:
                valeur.VInteger = LireEntier();
                break;
            case TypeTypeProp::tvCardinal:
                valeur.VCardinal = uint32_t(LireEntier());
                break;
            case TypeTypeProp::tvInt64:
                valeur.VInt64 = qFromLittleEndian<int64_t>(LireOctets(8).constData());
                break;
            case TypeTypeProp::tvExtended:
                valeur.VExtended = ExtendedDeOctets(LireOctets(CTailleExtended));
                break;
            case TypeTypeProp::tvString:
                valeur.VString = LireOctets(taille);
                break;
            case TypeTypeProp::tvBoolean: {
                uint8_t octet = 0;
                Lire(&octet, 1);
                valeur.VBoolean = octet != 0;
                break;
            }
            case TypeTypeProp::tvSet:
                Lire(&valeur.VSet, int64_t(sizeof valeur.VSet));
                break;
            case TypeTypeProp::tvBlob:
                valeur.VBuffer = LireOctets(taille);
                break;
            case TypeTypeProp::tvTDateTime:
                valeur.VTDateTime = qFromLittleEndian<double>(LireOctets(8).constData());
                break;
            default:
                Sauter(taille);
                return 1;
            }
        }
        ASac.SetValeur(nom, std::make_unique<TValeurProp>(valeur), false);
        return inconnues;
    }

    // A length past the end raises before anything is allocated.
    void Verifier(int64_t ANombre) {
        if (ANombre > FFin - FPosition)
            TCustomFormateur::ExceptionLecture()->Raise();
    }
    void Lire(void* ADonnees, int64_t ANombre) {
        Verifier(ANombre);
        FFlux->ReadBuffer(ADonnees, ANombre);
        FPosition += ANombre;
    }
    QByteArray LireOctets(int32_t ANombre) {
        Verifier(ANombre);
        QByteArray octets(ANombre, Qt::Uninitialized);
        Lire(octets.data(), ANombre);
        return octets;
    }
    int32_t LireEntier() {
        uint8_t octets[4];
        Lire(octets, sizeof octets);
        return qFromLittleEndian<int32_t>(octets);
    }
    void Sauter(int64_t ANombre) {
        Verifier(ANombre);
        FFlux->Seek(ANombre, TSeekOrigin::soCurrent);
        FPosition += ANombre;
    }

    TStream* FFlux;
    int64_t FPosition;
    int64_t FFin;
};

template <class T>
void AjouterPetitBoutiste(QByteArray& AOctets, T AValeur) {
    char octets[sizeof(T)];
    qToLittleEndian(AValeur, octets);
    AOctets.append(octets, qsizetype(sizeof octets));
}

void AjouterLongueur(QByteArray& AOctets, qsizetype ALongueur, const QString& ANom) {
    if (ALongueur > std::numeric_limits<int32_t>::max())
        LeverTLV(Format(QStringLiteral("EcrireTLV : propriété %s trop grande"), {ANom}));
    AjouterPetitBoutiste(AOctets, int32_t(ALongueur));
}

void EcrireSac(QByteArray& AOctets, const TProprietes& ASac) {
    AOctets += CEntete;
    AjouterPetitBoutiste(AOctets, int32_t(ASac.NbProprietes()));
    QString nom;
    TypeValeurProp valeur;
    for (int i = 0; i < ASac.NbProprietes(); ++i) {
        ASac.GetPropNumero(i, nom, valeur);
        const QByteArray nomUtf8 = nom.toUtf8();
        if (nomUtf8.isEmpty())
            LeverTLV(QStringLiteral("EcrireTLV : écriture d'une propriété de nom vide"));
        AjouterLongueur(AOctets, nomUtf8.size(), nom);
        AOctets += nomUtf8;
        AOctets += char(valeur.TypeProp);
        switch (valeur.TypeProp) {
        case TypeTypeProp::tvInteger:
            AjouterPetitBoutiste(AOctets, int32_t(4));
            AjouterPetitBoutiste(AOctets, valeur.VInteger);
            break;
        case TypeTypeProp::tvCardinal:
            AjouterPetitBoutiste(AOctets, int32_t(4));
            AjouterPetitBoutiste(AOctets, valeur.VCardinal);
            break;
        case TypeTypeProp::tvInt64:
            AjouterPetitBoutiste(AOctets, int32_t(8));
            AjouterPetitBoutiste(AOctets, valeur.VInt64);
            break;
        case TypeTypeProp::tvExtended:
            AjouterPetitBoutiste(AOctets, CTailleExtended);
            AOctets += OctetsExtended(valeur.VExtended);
            break;
        case TypeTypeProp::tvString:
            AjouterLongueur(AOctets, valeur.VString.size(), nom);
            AOctets += valeur.VString;
            break;
        case TypeTypeProp::tvBoolean:
            AjouterPetitBoutiste(AOctets, int32_t(1));
            AOctets += char(valeur.VBoolean ? 1 : 0);
            break;
        case TypeTypeProp::tvProprietes:
            if (valeur.VProprietes)
                EcrireSac(AOctets, *valeur.VProprietes);
            else
                EcrireSac(AOctets, TProprietes());
            break;
        case TypeTypeProp::tvSet:
            AjouterPetitBoutiste(AOctets, int32_t(sizeof valeur.VSet));
            AOctets.append(reinterpret_cast<const char*>(&valeur.VSet), qsizetype(sizeof valeur.VSet));
            break;
        case TypeTypeProp::tvBlob:
            AjouterLongueur(AOctets, valeur.VBuffer.size(), nom);
            AOctets += valeur.VBuffer;
            break;
        case TypeTypeProp::tvTDateTime:
            AjouterPetitBoutiste(AOctets, int32_t(8));
            AjouterPetitBoutiste(AOctets, valeur.VTDateTime);
            break;
        default:
            LeverTLV(Format(QStringLiteral("Tag de type %d inconnu dans EcrireTLV"), {int(valeur.TypeProp)}));
        }
    }
}

} // namespace

TSauvegardeurTLV::TSauvegardeurTLV(TStream* AStream) : FSTream(AStream) {}

int32_t TSauvegardeurTLV::Lire(TProprietes& AProps) {
    const int64_t debut = FSTream->GetPosition();
    TProprietes lu;
    int32_t inconnues = 0;
    try {
        inconnues = TLecteurTLV(FSTream).LireSac(lu, 0);
    } catch (...) {
        FSTream->SetPosition(debut);
        throw;
    }
    AProps.Echanger(lu);
    return inconnues;
}

void TSauvegardeurTLV::Ecrire(const TProprietes* AProps) {
    if (!AProps)
        return;
    if (TropProfond(*AProps))
        LeverTLV(Format(QStringLiteral("EcrireTLV : plus de %d niveaux de propriétés imbriquées"), {ProfondeurMax}));
    QByteArray octets;
    EcrireSac(octets, *AProps);
    FSTream->WriteBuffer(octets.constData(), octets.size());
}

void TSauvegardeurTLV::Rewind() {
    FSTream->SetPosition(0);
}

int32_t TSauvegardeurTLV::LireTLV(TProprietes& AProps, TStream* AStream) {
    return TSauvegardeurTLV(AStream).Lire(AProps);
}

void TSauvegardeurTLV::EcrireTLV(const TProprietes* AProps, TStream* AStream) {
    TSauvegardeurTLV(AStream).Ecrire(AProps);
}

} // namespace zv
