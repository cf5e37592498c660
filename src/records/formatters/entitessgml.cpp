#include "records/formatters/entitessgml.h"

#include "foundation/text/encodage.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"

#include <memory>

namespace zv {

namespace {

struct TEntite {
    uint16_t FCode;
    const char* FNom;
};

// HTML 4.01 besides quot, amp, lt and gt: the Latin-1 set, the symbols, the special characters.
constexpr TEntite CEntitesHtml[] = {
    {160, "nbsp"}, {161, "iexcl"}, {162, "cent"}, {163, "pound"}, {164, "curren"}, {165, "yen"},
    {166, "brvbar"}, {167, "sect"}, {168, "uml"}, {169, "copy"}, {170, "ordf"}, {171, "laquo"},
    {172, "not"}, {173, "shy"}, {174, "reg"}, {175, "macr"}, {176, "deg"}, {177, "plusmn"},
    {178, "sup2"}, {179, "sup3"}, {180, "acute"}, {181, "micro"}, {182, "para"}, {183, "middot"},
    {184, "cedil"}, {185, "sup1"}, {186, "ordm"}, {187, "raquo"}, {188, "frac14"}, {189, "frac12"},
    {190, "frac34"}, {191, "iquest"}, {192, "Agrave"}, {193, "Aacute"}, {194, "Acirc"}, {195, "Atilde"},
    {196, "Auml"}, {197, "Aring"}, {198, "AElig"}, {199, "Ccedil"}, {200, "Egrave"}, {201, "Eacute"},
    {202, "Ecirc"}, {203, "Euml"}, {204, "Igrave"}, {205, "Iacute"}, {206, "Icirc"}, {207, "Iuml"},
    {208, "ETH"}, {209, "Ntilde"}, {210, "Ograve"}, {211, "Oacute"}, {212, "Ocirc"}, {213, "Otilde"},
    {214, "Ouml"}, {215, "times"}, {216, "Oslash"}, {217, "Ugrave"}, {218, "Uacute"}, {219, "Ucirc"},
    {220, "Uuml"}, {221, "Yacute"}, {222, "THORN"}, {223, "szlig"}, {224, "agrave"}, {225, "aacute"},
    {226, "acirc"}, {227, "atilde"}, {228, "auml"}, {229, "aring"}, {230, "aelig"}, {231, "ccedil"},
    {232, "egrave"}, {233, "eacute"}, {234, "ecirc"}, {235, "euml"}, {236, "igrave"}, {237, "iacute"},
    {238, "icirc"}, {239, "iuml"}, {240, "eth"}, {241, "ntilde"}, {242, "ograve"}, {243, "oacute"},
    {244, "ocirc"}, {245, "otilde"}, {246, "ouml"}, {247, "divide"}, {248, "oslash"}, {249, "ugrave"},
    {250, "uacute"}, {251, "ucirc"}, {252, "uuml"}, {253, "yacute"}, {254, "thorn"}, {255, "yuml"},
    {402, "fnof"},
    {913, "Alpha"}, {914, "Beta"}, {915, "Gamma"}, {916, "Delta"}, {917, "Epsilon"}, {918, "Zeta"},
    {919, "Eta"}, {920, "Theta"}, {921, "Iota"}, {922, "Kappa"}, {923, "Lambda"}, {924, "Mu"},
    {925, "Nu"}, {926, "Xi"}, {927, "Omicron"}, {928, "Pi"}, {929, "Rho"}, {931, "Sigma"},
    {932, "Tau"}, {933, "Upsilon"}, {934, "Phi"}, {935, "Chi"}, {936, "Psi"}, {937, "Omega"},
    {945, "alpha"}, {946, "beta"}, {947, "gamma"}, {948, "delta"}, {949, "epsilon"}, {950, "zeta"},
    {951, "eta"}, {952, "theta"}, {953, "iota"}, {954, "kappa"}, {955, "lambda"}, {956, "mu"},
    {957, "nu"}, {958, "xi"}, {959, "omicron"}, {960, "pi"}, {961, "rho"}, {962, "sigmaf"},
    {963, "sigma"}, {964, "tau"}, {965, "upsilon"}, {966, "phi"}, {967, "chi"}, {968, "psi"},
    {969, "omega"}, {977, "thetasym"}, {978, "upsih"}, {982, "piv"},
    {8226, "bull"}, {8230, "hellip"}, {8242, "prime"}, {8243, "Prime"}, {8254, "oline"}, {8260, "frasl"},
    {8472, "weierp"}, {8465, "image"}, {8476, "real"}, {8482, "trade"}, {8501, "alefsym"},
    {8592, "larr"}, {8593, "uarr"}, {8594, "rarr"}, {8595, "darr"}, {8596, "harr"}, {8629, "crarr"},
    {8656, "lArr"}, {8657, "uArr"}, {8658, "rArr"}, {8659, "dArr"}, {8660, "hArr"},
    {8704, "forall"}, {8706, "part"}, {8707, "exist"}, {8709, "empty"}, {8711, "nabla"}, {8712, "isin"},
    {8713, "notin"}, {8715, "ni"}, {8719, "prod"}, {8721, "sum"}, {8722, "minus"}, {8727, "lowast"},
    {8730, "radic"}, {8733, "prop"}, {8734, "infin"}, {8736, "ang"}, {8743, "and"}, {8744, "or"},
    {8745, "cap"}, {8746, "cup"}, {8747, "int"}, {8756, "there4"}, {8764, "sim"}, {8773, "cong"},
    {8776, "asymp"}, {8800, "ne"}, {8801, "equiv"}, {8804, "le"}, {8805, "ge"}, {8834, "sub"},
    {8835, "sup"}, {8836, "nsub"}, {8838, "sube"}, {8839, "supe"}, {8853, "oplus"}, {8855, "otimes"},
    {8869, "perp"}, {8901, "sdot"}, {8968, "lceil"}, {8969, "rceil"}, {8970, "lfloor"}, {8971, "rfloor"},
    {9001, "lang"}, {9002, "rang"}, {9674, "loz"}, {9824, "spades"}, {9827, "clubs"}, {9829, "hearts"},
    {9830, "diams"},
    {338, "OElig"}, {339, "oelig"}, {352, "Scaron"}, {353, "scaron"}, {376, "Yuml"}, {710, "circ"},
    {732, "tilde"}, {8194, "ensp"}, {8195, "emsp"}, {8201, "thinsp"}, {8204, "zwnj"}, {8205, "zwj"},
    {8206, "lrm"}, {8207, "rlm"}, {8211, "ndash"}, {8212, "mdash"}, {8216, "lsquo"}, {8217, "rsquo"},
    {8218, "sbquo"}, {8220, "ldquo"}, {8221, "rdquo"}, {8222, "bdquo"}, {8224, "dagger"}, {8225, "Dagger"},
    {8240, "permil"}, {8249, "lsaquo"}, {8250, "rsaquo"}, {8364, "euro"},
};
static_assert(std::size(CEntitesHtml) == 248);

[[noreturn]] void EntiteNonTerminee(const QString& AChaine, qsizetype APosition) {
    throw EConvertError(Format(QStringLiteral("Une entité n'est pas terminée dans la chaîne '%0:s' à la position %1:d"),
                               {AChaine, qlonglong(APosition + 1)}));
}

// The code of the digits of a numeric entity "&#digits;", from 0 to 65535, or raises.
uint32_t CodeNumerique(const QString& AChaine, qsizetype APosition, const QString& AChiffres) {
    bool ok = !AChiffres.isEmpty() && AChiffres.size() <= 5;
    uint32_t code = 0;
    for (const QChar c : AChiffres) {
        if (!ok || c < u'0' || c > u'9') {
            ok = false;
            break;
        }
        code = code * 10 + uint32_t(c.unicode() - u'0');
    }
    if (!ok || code > 65535)
        throw EConvertError(Format(QStringLiteral("L'entité '&#%0:s;' est invalide, chaîne '%1:s', position %2:d"),
                                   {AChiffres, AChaine, qlonglong(APosition + 1)}));
    return code;
}

// The entity starting at APosition ("&..."): its end (the ";"), or raises.
qsizetype FinEntite(const QString& AChaine, qsizetype APosition) {
    const qsizetype fin = AChaine.indexOf(u';', APosition + 1);
    if (fin < 0)
        EntiteNonTerminee(AChaine, APosition);
    return fin;
}

QString EntiteNumerique(uint32_t ACode) {
    return QStringLiteral("&#") + QString::number(ACode) + u';';
}

bool EstChiffres(QStringView ATexte) {
    if (ATexte.isEmpty())
        return false;
    for (const QChar c : ATexte)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString RetourLigne(TTextLineBreakStyle AStyle) {
    return AStyle == TTextLineBreakStyle::tlbsLF ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

// A text without separator, cut at the width.
void CouperSegment(QStringView ASegment, const QString& ASeparateur, int ALargeur, QString& AResultat) {
    while (ASegment.size() > ALargeur) {
        const qsizetype espace = ASegment.first(ALargeur).lastIndexOf(u' ');
        const qsizetype coupure = espace >= 0 ? espace + 1 : ALargeur;
        AResultat += ASegment.first(coupure);
        AResultat += ASeparateur;
        ASegment = ASegment.sliced(coupure);
    }
    AResultat += ASegment;
}

std::unique_ptr<TEntitesHtml> GEntitesHtml;

} // namespace

// ---- TEntitesSgml

TEntitesSgml::TEntitesSgml() {
    SetVal(34, QStringLiteral("&quot;"));
    SetVal(38, QStringLiteral("&amp;"));
    SetVal(60, QStringLiteral("&lt;"));
    SetVal(62, QStringLiteral("&gt;"));
}

void TEntitesSgml::SetVal(uint32_t ACaractere, const QString& AValeur) {
    const auto ancien = FDict.constFind(ACaractere);
    if (ancien != FDict.cend() && FRevDict.value(*ancien) == ACaractere)
        FRevDict.remove(*ancien);
    FDict.insert(ACaractere, AValeur);
    FRevDict.insert(AValeur, ACaractere);
}

QString TEntitesSgml::EntiteDuCaractere(char16_t ACaractere) const {
    const auto entite = FDict.constFind(ACaractere);
    return entite != FDict.cend() ? *entite : EntiteNumerique(ACaractere);
}

bool TEntitesSgml::CodeDeEntite(const QString& ANom, uint32_t& ACode) const {
    const auto code = FRevDict.constFind(ANom);
    if (code == FRevDict.cend())
        return false;
    ACode = *code;
    return true;
}

QString TEntitesSgml::RemplacerNomsEntitesParCodes(const QString& AChaine) const {
    QString resultat;
    resultat.reserve(AChaine.size());
    qsizetype debut = 0;
    for (qsizetype p = AChaine.indexOf(u'&'); p >= 0; p = AChaine.indexOf(u'&', debut)) {
        const qsizetype fin = FinEntite(AChaine, p);
        resultat += QStringView(AChaine).sliced(debut, p - debut);
        if (p + 1 < AChaine.size() && AChaine[p + 1] == u'#') {
            CodeNumerique(AChaine, p, AChaine.sliced(p + 2, fin - p - 2));
            resultat += QStringView(AChaine).sliced(p, fin - p + 1);
        } else {
            const QString nom = AChaine.sliced(p, fin - p + 1);
            uint32_t code = 0;
            if (!CodeDeEntite(nom, code))
                throw EConvertError(Format(QStringLiteral("L'entité '%s' est inconnue"), {nom}));
            resultat += EntiteNumerique(code);
        }
        debut = fin + 1;
    }
    resultat += QStringView(AChaine).sliced(debut);
    return resultat;
}

QString TEntitesSgml::RemplacerCodesEntitesParNoms(const QString& AChaine) const {
    QString resultat;
    resultat.reserve(AChaine.size());
    qsizetype debut = 0;
    for (qsizetype p = AChaine.indexOf(QLatin1String("&#")); p >= 0; p = AChaine.indexOf(QLatin1String("&#"), debut)) {
        const qsizetype fin = FinEntite(AChaine, p);
        const uint32_t code = CodeNumerique(AChaine, p, AChaine.sliced(p + 2, fin - p - 2));
        resultat += QStringView(AChaine).sliced(debut, p - debut);
        const auto nom = FDict.constFind(code);
        if (nom != FDict.cend())
            resultat += *nom;
        else
            resultat += QStringView(AChaine).sliced(p, fin - p + 1);
        debut = fin + 1;
    }
    resultat += QStringView(AChaine).sliced(debut);
    return resultat;
}

TEntitesXml::TEntitesXml() {
    SetVal(39, QStringLiteral("&apos;"));
}

TEntitesHtml::TEntitesHtml() {
    for (const TEntite& e : CEntitesHtml)
        SetVal(e.FCode, u'&' + QString::fromLatin1(e.FNom) + u';');
}

const TEntitesHtml& TEntitesHtmlParDefaut::Instance() {
    if (!GEntitesHtml) {
        GEntitesHtml = std::make_unique<TEntitesHtml>();
        RecenserPourFinalisation<TEntitesHtmlParDefaut>();
    }
    return *GEntitesHtml;
}

void TEntitesHtmlParDefaut::Finaliser() {
    GEntitesHtml.reset();
}

// ---- Text functions

QString EchapperCaracteresXml(const QString& AChaine, bool AAvecGuillemets) {
    QString resultat;
    resultat.reserve(AChaine.size());
    for (const QChar c : AChaine) {
        if (c == u'&')
            resultat += QLatin1String("&amp;");
        else if (c == u'<')
            resultat += QLatin1String("&lt;");
        else if (c == u'>')
            resultat += QLatin1String("&gt;");
        else if (c == u'"' && AAvecGuillemets)
            resultat += QLatin1String("&quot;");
        else
            resultat += c;
    }
    return resultat;
}

QString TexteDepuisEntitesSgml(const QString& AChaine, const TEntitesSgml& AEntites, bool AGarderAscii) {
    const QString codes = AEntites.RemplacerNomsEntitesParCodes(AChaine);
    QString resultat;
    resultat.reserve(codes.size());
    bool gardees = false;
    qsizetype debut = 0;
    for (qsizetype p = codes.indexOf(QLatin1String("&#")); p >= 0; p = codes.indexOf(QLatin1String("&#"), debut)) {
        const qsizetype fin = codes.indexOf(u';', p + 2);
        const QStringView chiffres = fin < 0 ? QStringView() : QStringView(codes).sliced(p + 2, fin - p - 2);
        if (!EstChiffres(chiffres)) {
            resultat += QStringView(codes).sliced(debut, p + 2 - debut);
            debut = p + 2;
            continue;
        }
        resultat += QStringView(codes).sliced(debut, p - debut);
        const uint32_t code = CodeNumerique(codes, p, chiffres.toString());
        if (AGarderAscii && code < 128) {
            resultat += QStringView(codes).sliced(p, fin - p + 1);
            gardees = true;
        } else {
            resultat += QChar(char16_t(code));
        }
        debut = fin + 1;
    }
    resultat += QStringView(codes).sliced(debut);
    return gardees ? AEntites.RemplacerCodesEntitesParNoms(resultat) : resultat;
}

QString EncoderEntitesNonRepresentables(const QString& AChaine, const TEncoding* AEncodage, const TEntitesSgml& AEntites) {
    const TEncoding* encodage = AEncodage ? AEncodage : TEncoding::ANSI();
    QString texte = AChaine;
    for (;;) {
        const QString relu = encodage->GetString(encodage->GetBytes(texte));
        if (relu == texte)
            return texte;
        qsizetype i = 0;
        while (i < texte.size() && i < relu.size() && texte[i] == relu[i])
            ++i;
        if (i >= texte.size())
            return texte;
        // A surrogate pair is one character, written as the entity of its code point.
        if (texte[i].isLowSurrogate() && i > 0 && texte[i - 1].isHighSurrogate())
            --i;
        QString caractere(texte[i]);
        QString entite;
        if (texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate()) {
            caractere += texte[i + 1];
            entite = EntiteNumerique(QChar::surrogateToUcs4(texte[i], texte[i + 1]));
        } else {
            entite = AEntites.EntiteDuCaractere(texte[i].unicode());
        }
        // An encoding that could not write the entity itself would never stop the loop.
        if (entite.contains(caractere))
            return texte;
        texte.replace(caractere, entite);
    }
}

QString RetoursLigneEnBr(const QString& AChaine) {
    QString resultat = AChaine;
    return resultat.replace(QLatin1String("\r\n"), QLatin1String("<br>\r\n"));
}

QString AjusterRetoursLigne(const QString& AChaine, TTextLineBreakStyle AStyle) {
    const QString retour = RetourLigne(AStyle);
    QString resultat;
    resultat.reserve(AChaine.size());
    for (qsizetype i = 0; i < AChaine.size(); ++i) {
        const QChar c = AChaine[i];
        if (c == u'\r') {
            resultat += retour;
            if (i + 1 < AChaine.size() && AChaine[i + 1] == u'\n')
                ++i;
        } else if (c == u'\n') {
            resultat += retour;
        } else {
            resultat += c;
        }
    }
    return resultat;
}

QString AjusterRetoursLigneDefaut(const QString& AChaine) {
    return AjusterRetoursLigne(AChaine, TTextLineBreakStyle::tlbsCRLF);
}

QString CouperLignes(const QString& AChaine, const QString& ASeparateur, int ALargeur) {
    const int largeur = qMax(1, ALargeur);
    if (AChaine.size() <= largeur)
        return AChaine;
    // Cutting at each separator and wrapping the pieces apart gives the same text as cutting at the
    // first one and wrapping both sides, without the recursion.
    QString resultat;
    qsizetype debut = 0;
    if (!ASeparateur.isEmpty()) {
        for (qsizetype p = AChaine.indexOf(ASeparateur); p >= 0; p = AChaine.indexOf(ASeparateur, debut)) {
            CouperSegment(QStringView(AChaine).sliced(debut, p - debut), ASeparateur, largeur, resultat);
            resultat += ASeparateur;
            debut = p + ASeparateur.size();
        }
    }
    CouperSegment(QStringView(AChaine).sliced(debut), ASeparateur, largeur, resultat);
    return resultat;
}

QString CouperLignesStyle(const QString& AChaine, int ALargeur, TTextLineBreakStyle AStyle) {
    return CouperLignes(AChaine, RetourLigne(AStyle), ALargeur);
}

QString CouperLignesDefaut(const QString& AChaine, int ALargeur) {
    return CouperLignesStyle(AChaine, ALargeur, TTextLineBreakStyle::tlbsCRLF);
}

} // namespace zv
