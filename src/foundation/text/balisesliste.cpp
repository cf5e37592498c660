#include "foundation/text/balisesliste.h"

#include "foundation/text/conversiontexte.h"
#include "foundation/errors/exception.h"
#include "foundation/text/format.h"

namespace zv {

// ---- TBalise

TBalise::TBalise(int32_t ANumeroType, const QString& AGenre, int32_t AOccurence, const QString& APopup,
                 const QString& ATexte)
    : FTexteGenre(AGenre), FOccurence(AOccurence), FNumeroType(ANumeroType), FTextePopup(APopup), FTexteBalise(ATexte) {}

QString TBalise::TexteBalise() const {
    const QString nom = Trim(FTexteBalise);
    if (FOccurence <= 1)
        return Format(QStringLiteral("<<%s>>"), {nom});
    return Format(QStringLiteral("<<%s(%d)>>"), {nom, FOccurence});
}

QString TBalise::RemplacerTexteBalise(const QString& ALaChaineAvecBalise, const QString& ALaValeurDeRemplacement) const {
    return QString(ALaChaineAvecBalise).replace(TexteBalise(), ALaValeurDeRemplacement, Qt::CaseSensitive);
}

bool TBalise::EstTexteBalise(const QString& ATexteBalise) const {
    return Trim(ATexteBalise) == Trim(FTexteBalise);
}

// ---- TBalisesListe

TBalisesListe::TBalisesListe() = default;

TBalisesListe::~TBalisesListe() = default;

QString TBalisesListe::ValeurBalise(int32_t, uint32_t) {
    return {};
}

QString TBalisesListe::ValeurBaliseAvecDomaine(int32_t, const TypeCardinalDomaine&) {
    return {};
}

void TBalisesListe::Ajouter(int32_t AOccurence, std::span<const TypeDefinitionBalisePRS> AListeDefinition) {
    for (const TypeDefinitionBalisePRS& d : AListeDefinition)
        FBalisesListe.push_back(std::make_unique<TBalise>(d.Numero, QString::fromUtf8(d.Genre), AOccurence,
                                                          QString::fromUtf8(d.Popup), QString::fromUtf8(d.Texte)));
}

void TBalisesListe::Ajouter(int32_t ANumeroType, const QString& AGenre, const QString& APopup, const QString& ATexte) {
    FBalisesListe.push_back(std::make_unique<TBalise>(ANumeroType, AGenre, 0, APopup, ATexte));
}

bool TBalisesListe::Existe(const QString& AGenre, const QString& ATexte) const {
    return std::any_of(FBalisesListe.cbegin(), FBalisesListe.cend(), [&](const std::unique_ptr<TBalise>& b) {
        return b->EstTexteBalise(ATexte) && b->EstGenreBalise(AGenre);
    });
}

const TBalise& TBalisesListe::Balise(int32_t ANumero) const {
    if (ANumero < 0 || ANumero >= GetNombreDeBalises())
        throw EListError(Format(QStringLiteral("Index de liste hors limites (%d)"), {ANumero}));
    return *FBalisesListe[size_t(ANumero)];
}

QString TBalisesListe::TexteBaliseNumero(int32_t ANumero) const {
    return Balise(ANumero).TexteBalise();
}

QString TBalisesListe::TexteGenreNumero(int32_t ANumero) const {
    return Balise(ANumero).TexteGenre();
}

QString TBalisesListe::TextePopupNumero(int32_t ANumero) const {
    return Balise(ANumero).TextePopup();
}

bool TBalisesListe::EstNouveauGenreNumero(int32_t ANumero) const {
    return ANumero < 1 || Balise(ANumero).TexteGenre() != Balise(ANumero - 1).TexteGenre();
}

bool TBalisesListe::EstNouvelleOccurenceNumero(int32_t ANumero) const {
    return ANumero < 1 || Balise(ANumero).Occurence() != Balise(ANumero - 1).Occurence();
}

QString TBalisesListe::TexteOccurenceNumero(int32_t ANumero) const {
    const int32_t occurence = Balise(ANumero).Occurence();
    if (occurence >= 2 && FTexteOccurences.Count() >= occurence)
        return Format(QStringLiteral("(%d) %s"), {occurence, FTexteOccurences.GetValAvecControle(occurence - 1)});
    return FTexteOccurences.Count() > 0 ? FTexteOccurences.GetValAvecControle(0) : QString();
}

bool TBalisesListe::EstTexteBaliseNumeroPresent(int32_t ANumero, const QString& AChaine) const {
    return AChaine.contains(Balise(ANumero).TexteBalise(), Qt::CaseSensitive);
}

template <class FValeur>
QString TBalisesListe::Remplacer(const QString& ATexte, bool AInterdireMultiLignes, FValeur AValeur) {
    QString resultat = ATexte;
    for (int32_t i = 0; i < GetNombreDeBalises(); ++i) {
        const TBalise& balise = *FBalisesListe[size_t(i)];
        if (!resultat.contains(balise.TexteBalise(), Qt::CaseSensitive))
            continue;
        QString valeur = AValeur(i, balise);
        if (AInterdireMultiLignes)
            valeur.replace(QStringLiteral("\r\n"), QStringLiteral(" - "));
        resultat = balise.RemplacerTexteBalise(resultat, valeur);
    }
    return resultat;
}

QString TBalisesListe::RemplacerLesBalises(const QString& ALaChaineAvecBalise, uint32_t ALaRessource,
                                           bool AInterdireMultiLignes) {
    return Remplacer(ALaChaineAvecBalise, AInterdireMultiLignes,
                     [&](int32_t ANumero, const TBalise&) { return ValeurBalise(ANumero, ALaRessource); });
}

QString TBalisesListe::RemplacerLesBalises(const QString& ALaChaineAvecBalise,
                                           const TypeCardinalDomaine& ALaRessourceDomaine, bool AInterdireMultiLignes) {
    return Remplacer(ALaChaineAvecBalise, AInterdireMultiLignes, [&](int32_t ANumero, const TBalise&) {
        return ValeurBaliseAvecDomaine(ANumero, ALaRessourceDomaine);
    });
}

QString TBalisesListe::RemplacerLesBalises(const QString& ALaChaineAvecBalise,
                                           const TypeListeCardinal& ALaListeDesRessources, bool AInterdireMultiLignes) {
    return Remplacer(ALaChaineAvecBalise, AInterdireMultiLignes, [&](int32_t ANumero, const TBalise& ABalise) {
        const int32_t nombre = ALaListeDesRessources.Count();
        const int32_t occurence = ABalise.Occurence();
        if (nombre == 0 || occurence > nombre)
            return QString();
        return ValeurBalise(ANumero, ALaListeDesRessources.GetValAvecControle(occurence >= 1 ? occurence - 1 : 0));
    });
}

bool TBalisesListe::ChercherBaliseRestante(const QString& ALaChaineAvecBalise) {
    const qsizetype ouvrante = ALaChaineAvecBalise.indexOf(QStringLiteral("<<"));
    const qsizetype fermante = ALaChaineAvecBalise.indexOf(QStringLiteral(">>"));
    return ouvrante >= 0 && fermante >= 0 && ouvrante < fermante;
}

} // namespace zv
