#include "records/properties/sauvegardeurxml.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "records/formatters/entitessgml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace zv {

namespace {

const char* const CNomsTypes[] = {"Integer", "Cardinal", "Int64",     "Extended", "String",
                                  "Boolean", "Proprietes", "Set", "Blob",     "TDateTime"};

[[noreturn]] void LeverXML(const QString& AMessage) {
    throw EExceptionSauvegardeurXML(AMessage);
}

// A real with "." as decimal separator, an optional exponent, INF or NAN; blanks around.
bool TryTexteEnReel(const QString& ATexte, TExtended& AValeur) {
    QByteArray texte = Trim(ATexte).toLatin1();
    if (texte.startsWith('+')) {
        texte.remove(0, 1);
        if (texte.startsWith('-'))
            return false;
    }
    if (texte.isEmpty())
        return false;
    const char* fin = texte.constData() + texte.size();
    const auto [ptr, ec] = std::from_chars(texte.constData(), fin, AValeur);
    return ec == std::errc() && ptr == fin;
}

TExtended TexteEnReel(const QString& ATexte) {
    TExtended v = 0;
    if (!TryTexteEnReel(ATexte, v))
        throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur à virgule flottante correcte"), {ATexte}));
    return v;
}

// The general form with 15 significant digits: fixed notation, or an exponent for values from
// 1E15 up and below 1E-5 ("1.5E20", "1E-7"); "." as decimal separator.
QString ReelEnTexte(TExtended AValeur) {
    if (std::isnan(AValeur))
        return QStringLiteral("NAN");
    if (std::isinf(AValeur))
        return AValeur < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::general, 15).ptr;
    QString texte = QString::fromLatin1(tampon, fin - tampon);
    const qsizetype e = texte.indexOf(QLatin1Char('e'));
    if (e < 0)
        return texte;
    // "e+20" becomes "E20", "e-07" "E-7".
    QString exposant = texte.mid(e + 1);
    const bool negatif = exposant.startsWith(QLatin1Char('-'));
    exposant.remove(0, 1);
    while (exposant.size() > 1 && exposant.startsWith(QLatin1Char('0')))
        exposant.remove(0, 1);
    return texte.left(e) + QLatin1Char('E') + (negatif ? QStringLiteral("-") : QString()) + exposant;
}

bool TexteEnBooleen(const QString& ATexte) {
    TExtended nombre = 0;
    if (TryTexteEnReel(ATexte, nombre))
        return nombre != 0;
    if (ATexte.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (ATexte.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    LeverXML(Format(QStringLiteral("'%s' n'est pas une valeur booléenne"), {ATexte}));
}

int ChiffreHexa(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// At most AMaximum bytes from pairs of hexadecimal digits; an odd last digit is ignored.
QByteArray HexaEnOctets(const QString& ATexte, qsizetype AMaximum, const QString& ANom) {
    const QString texte = Trim(ATexte);
    for (const QChar c : texte)
        if (ChiffreHexa(c.unicode()) < 0)
            LeverXML(Format(QStringLiteral("Valeur hexadécimale incorrecte dans la propriété \"%s\""), {ANom}));
    const qsizetype nombre = std::min(texte.size() / 2, AMaximum);
    QByteArray octets(nombre, Qt::Uninitialized);
    for (qsizetype i = 0; i < nombre; ++i)
        octets[i] = char(ChiffreHexa(texte[2 * i].unicode()) * 16 + ChiffreHexa(texte[2 * i + 1].unicode()));
    return octets;
}

QString OctetsEnHexa(const void* AOctets, qsizetype ANombre) {
    return QString::fromLatin1(QByteArray::fromRawData(static_cast<const char*>(AOctets), ANombre).toHex().toUpper());
}

QString NomLocal(const TNoeudXml& ANoeud) {
    const QString nom = ANoeud.Nom();
    return nom.mid(nom.lastIndexOf(QLatin1Char(':')) + 1);
}

int TypeDuNom(const QString& ANom) {
    for (int i = 0; i < int(std::size(CNomsTypes)); ++i)
        if (ANom == QLatin1String(CNomsTypes[i]))
            return i;
    return -1;
}

void LireSac(TNoeudXml ANoeud, TProprietes& ASac, int AProfondeur) {
    for (TNoeudXml enfant = ANoeud.PremierEnfant(); enfant; enfant = enfant.Suivant()) {
        if (!enfant.EstElement())
            continue;
        const QString nomType = NomLocal(enfant);
        const int type = TypeDuNom(nomType);
        if (type < 0)
            LeverXML(Format(QStringLiteral("Tag de type inconnu : %s"), {nomType}));
        const QString nom = enfant.Attribut(QStringLiteral("nom"));
        const QString val = enfant.Attribut(QStringLiteral("val"));
        // A dotted name stores its value that many bags deeper.
        const int64_t profondeur = int64_t(AProfondeur) + TProprietes::NiveauxDuChemin(nom);
        if (profondeur + (TypeTypeProp(type) == TypeTypeProp::tvProprietes ? 1 : 0) > TSauvegardeur::ProfondeurMax)
            LeverXML(Format(QStringLiteral("Plus de %d niveaux de propriétés imbriquées"), {TSauvegardeur::ProfondeurMax}));
        TypeValeurProp valeur;
        switch (TypeTypeProp(type)) {
        case TypeTypeProp::tvInteger:
            valeur = StrToInt(val);
            break;
        case TypeTypeProp::tvCardinal:
            valeur = uint32_t(StrToInt64(val));
            break;
        case TypeTypeProp::tvInt64:
            valeur = StrToInt64(val);
            break;
        case TypeTypeProp::tvExtended:
            valeur = TexteEnReel(val);
            break;
        case TypeTypeProp::tvTDateTime:
            valeur = TDateTime(double(TexteEnReel(val)));
            break;
        case TypeTypeProp::tvBoolean:
            valeur = TexteEnBooleen(val);
            break;
        case TypeTypeProp::tvString:
            valeur = AjusterRetoursLigneDefaut(enfant.Texte());
            break;
        case TypeTypeProp::tvSet: {
            valeur.TypeProp = TypeTypeProp::tvSet;
            const QByteArray octets = HexaEnOctets(enfant.Texte(), qsizetype(sizeof valeur.VSet), nom);
            std::memcpy(&valeur.VSet, octets.constData(), size_t(octets.size()));
            break;
        }
        case TypeTypeProp::tvBlob:
            valeur.TypeProp = TypeTypeProp::tvBlob;
            valeur.VBuffer = HexaEnOctets(enfant.Texte(), std::numeric_limits<qsizetype>::max(), nom);
            break;
        case TypeTypeProp::tvProprietes: {
            auto sous = std::make_unique<TProprietes>();
            LireSac(enfant, *sous, int(profondeur) + 1);
            valeur = TypeValeurProp(std::move(sous));
            break;
        }
        }
        ASac.SetValeur(nom, std::make_unique<TValeurProp>(valeur), false);
    }
}

void EcrireSac(TNoeudXml ANoeud, const TProprietes& ASac) {
    QString nom;
    TypeValeurProp valeur;
    for (int i = 0; i < ASac.NbProprietes(); ++i) {
        ASac.GetPropNumero(i, nom, valeur);
        const auto type = size_t(valeur.TypeProp);
        if (type >= std::size(CNomsTypes))
            LeverXML(Format(QStringLiteral("Tag de type %d inconnu dans EcrireXML"), {int(type)}));
        TNoeudXml element = ANoeud.AjouterElement(QLatin1String(CNomsTypes[type]));
        element.SetAttribut(QStringLiteral("nom"), nom);
        const QString val = QStringLiteral("val");
        switch (valeur.TypeProp) {
        case TypeTypeProp::tvInteger:
            element.SetAttribut(val, QString::number(valeur.VInteger));
            break;
        case TypeTypeProp::tvCardinal:
            element.SetAttribut(val, QString::number(valeur.VCardinal));
            break;
        case TypeTypeProp::tvInt64:
            element.SetAttribut(val, QString::number(valeur.VInt64));
            break;
        case TypeTypeProp::tvExtended:
            element.SetAttribut(val, ReelEnTexte(valeur.VExtended));
            break;
        case TypeTypeProp::tvTDateTime:
            element.SetAttribut(val, ReelEnTexte(valeur.VTDateTime));
            break;
        case TypeTypeProp::tvBoolean:
            element.SetAttribut(val, valeur.VBoolean ? QStringLiteral("-1") : QStringLiteral("0"));
            break;
        case TypeTypeProp::tvString:
            if (!valeur.VString.isEmpty())
                element.AjouterTexte(TEncoding::UTF8()->GetString(valeur.VString));
            break;
        case TypeTypeProp::tvSet:
            element.AjouterTexte(OctetsEnHexa(&valeur.VSet, qsizetype(sizeof valeur.VSet)));
            break;
        case TypeTypeProp::tvBlob:
            if (!valeur.VBuffer.isEmpty())
                element.AjouterTexte(OctetsEnHexa(valeur.VBuffer.constData(), valeur.VBuffer.size()));
            break;
        case TypeTypeProp::tvProprietes:
            if (valeur.VProprietes)
                EcrireSac(element, *valeur.VProprietes);
            break;
        }
    }
}

} // namespace

TSauvegardeurXML::TSauvegardeurXML(TNoeudXml ANode) : FNode(ANode) {}

int32_t TSauvegardeurXML::Lire(TProprietes& AProps) {
    TProprietes lu;
    LireSac(FNode, lu, 0);
    AProps.Echanger(lu);
    return 0;
}

void TSauvegardeurXML::Ecrire(const TProprietes* AProps) {
    if (!AProps)
        return;
    if (TropProfond(*AProps))
        LeverXML(Format(QStringLiteral("EcrireXML : plus de %d niveaux de propriétés imbriquées"), {ProfondeurMax}));
    EcrireSac(FNode, *AProps);
}

int32_t TSauvegardeurXML::LireXML(TProprietes& AProps, TNoeudXml ANode) {
    return TSauvegardeurXML(ANode).Lire(AProps);
}

void TSauvegardeurXML::EcrireXML(const TProprietes* AProps, TNoeudXml ANode) {
    TSauvegardeurXML(ANode).Ecrire(AProps);
}

} // namespace zv
