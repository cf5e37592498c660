#include "queries/display/articlepourtri.h"

#include "foundation/text/comparaisonlocale.h"

#include <algorithm>
#include <vector>
#include <cstring>

namespace zv {

namespace {

constexpr uint32_t cOptionsComparaison = ocIgnorerCasse | ocTriChaines;

// The same text: the record still holds the string the key was made from (shared data cannot
// change while the cache keeps a reference to it).
bool MemeTexte(const QString& A, const QString& B) {
    return A.size() == B.size() && (A.isEmpty() || A.constData() == B.constData());
}

int SigneOrdre(int64_t A) { return A < 0 ? -1 : A > 0 ? 1 : 0; }
int OrdreEntiers(int32_t A, int32_t B) { return A < B ? -1 : A > B ? 1 : 0; }
int OrdreCardinaux(uint32_t A, uint32_t B) { return A < B ? -1 : A > B ? 1 : 0; }

int OrdreTextes(const TypeArticlePourTri& A, const TypeArticlePourTri& B, TypeTexteTri AChamp,
                   const QString TypeArticlePourTri::*ATexte) {
    const QString& a = A.*ATexte;
    const QString& b = B.*ATexte;
    const QByteArray& cleA = A.Cles.Cle(AChamp, a);
    const QByteArray& cleB = B.Cles.Cle(AChamp, b);
    // Without collation data the keys are empty: compare the texts themselves.
    if ((cleA.isEmpty() && !a.isEmpty()) || (cleB.isEmpty() && !b.isEmpty()))
        return ComparerChainesLocale(a, b, cOptionsComparaison);
    const qsizetype n = std::min(cleA.size(), cleB.size());
    const int c = n ? std::memcmp(cleA.constData(), cleB.constData(), size_t(n)) : 0;
    return c ? SigneOrdre(c) : SigneOrdre(int64_t(cleA.size()) - int64_t(cleB.size()));
}

#define ZV_TEXTE(X) TypeTexteTri::X, &TypeArticlePourTri::X

int ComparerChampDuCritere(const TypeArticlePourTri& A, const TypeArticlePourTri& B, TypeParamChampTri ACritere) {
    switch (ACritere) {
    case TypeParamChampTri::CT_Couleur:
        return OrdreEntiers(A.Couleur, B.Couleur);
    case TypeParamChampTri::CT_Code:
        return OrdreTextes(A, B, ZV_TEXTE(Code));
    case TypeParamChampTri::CT_LibelleLong:
        return OrdreTextes(A, B, ZV_TEXTE(LibelleLong));
    case TypeParamChampTri::CT_Nom:
        return OrdreTextes(A, B, ZV_TEXTE(Nom));
    case TypeParamChampTri::CT_CouleurTDOpt:
        return OrdreEntiers(A.CouleurTDOption, B.CouleurTDOption);
    case TypeParamChampTri::CT_CodeTDOpt:
        return OrdreTextes(A, B, ZV_TEXTE(CodeTDOption));
    case TypeParamChampTri::CT_NomTDOpt:
        return OrdreTextes(A, B, ZV_TEXTE(NomTDOption));
    case TypeParamChampTri::CT_LibelleLongTDOpt:
        return OrdreTextes(A, B, ZV_TEXTE(LibelleLongTDOption));
    case TypeParamChampTri::CT_Site:
        return OrdreTextes(A, B, ZV_TEXTE(Site));
    case TypeParamChampTri::CT_NumeroNational:
        return OrdreTextes(A, B, ZV_TEXTE(NumeroNational));
    case TypeParamChampTri::CT_Identifiant:
        return OrdreTextes(A, B, ZV_TEXTE(Identifiant));
    }
    return 0;
}

bool EstCritereTDOpt(TypeParamChampTri ACritere) {
    return ACritere >= TypeParamChampTri::CT_CouleurTDOpt && ACritere <= TypeParamChampTri::CT_LibelleLongTDOpt;
}

// The order of kinds in the group/promotion comparison: groups just before promotions.
int RangGroupePromo(TypeCategorieRessource AGenre) {
    if (AGenre == TypeCategorieRessource::CR_Regroupements)
        return 2 * int(TypeCategorieRessource::CR_Diplomes) - 1;
    return 2 * int(AGenre);
}

// The text field a criterion stores from a text; nullptr above 10.
QString TypeArticlePourTri::*ChampDepuisTexte(TypeParamChampTri ACritere) {
    switch (ACritere) {
    case TypeParamChampTri::CT_Couleur:
    case TypeParamChampTri::CT_Nom:
    case TypeParamChampTri::CT_CouleurTDOpt:
    case TypeParamChampTri::CT_NomTDOpt:
        return &TypeArticlePourTri::Nom;
    case TypeParamChampTri::CT_Code:
    case TypeParamChampTri::CT_CodeTDOpt:
        return &TypeArticlePourTri::Code;
    case TypeParamChampTri::CT_LibelleLong:
    case TypeParamChampTri::CT_LibelleLongTDOpt:
        return &TypeArticlePourTri::LibelleLong;
    case TypeParamChampTri::CT_Site:
        return &TypeArticlePourTri::Site;
    case TypeParamChampTri::CT_NumeroNational:
        return &TypeArticlePourTri::NumeroNational;
    case TypeParamChampTri::CT_Identifiant:
        return &TypeArticlePourTri::Identifiant;
    }
    return nullptr;
}

template <class Comparer>
int ComparerListes(std::span<const TypeArticlePourTri> A, std::span<const TypeArticlePourTri> B,
                   const Comparer& AComparer) {
    for (size_t i = 0; i < A.size() || i < B.size(); ++i) {
        if (i >= A.size())
            return -1;
        if (i >= B.size())
            return 1;
        if (const int c = AComparer(A[i], B[i]))
            return c;
    }
    return 0;
}

} // namespace

const QByteArray& TClesTri::Cle(TypeTexteTri AChamp, const QString& ATexte) const {
    if (!FEntrees)
        FEntrees = std::make_shared<TEntrees>();
    const TEntree& entree = (*FEntrees)[size_t(AChamp)];
    if (entree.Calculee && MemeTexte(entree.Texte, ATexte))
        return entree.Cle;
    // Shared with a copy whose text may still be the old one: make the keys our own first.
    if (FEntrees.use_count() > 1)
        FEntrees = std::make_shared<TEntrees>(*FEntrees);
    TEntree& nouvelle = (*FEntrees)[size_t(AChamp)];
    nouvelle.Texte = ATexte;
    nouvelle.Cle = CleTriLocale(ATexte, cOptionsComparaison);
    nouvelle.Calculee = true;
    ++FNombreCalculs;
    return nouvelle.Cle;
}

int ComparerArticlesPourTri(const TypeArticlePourTri& A, const TypeArticlePourTri& B, TypeParamChampTri ACritere) {
    if (A.Genre != B.Genre)
        return A.Genre < B.Genre ? -1 : 1;
    int c = ComparerChampDuCritere(A, B, ACritere);
    if (!c)
        c = OrdreTextes(A, B, ZV_TEXTE(Nom));
    if (!c && A.Genre == TypeCategorieRessource::CR_Salles) {
        switch (ACritere) {
        case TypeParamChampTri::CT_Code:
            c = OrdreTextes(A, B, ZV_TEXTE(CodeSalleDuGroupe));
            break;
        case TypeParamChampTri::CT_LibelleLong:
            c = OrdreTextes(A, B, ZV_TEXTE(LibelleLongSalleDuGroupe));
            break;
        case TypeParamChampTri::CT_Nom:
            c = OrdreTextes(A, B, ZV_TEXTE(NomSalleDuGroupe));
            break;
        case TypeParamChampTri::CT_Site:
            c = OrdreTextes(A, B, ZV_TEXTE(SiteSalleDuGroupe));
            break;
        default:
            break;
        }
        if (!c)
            c = OrdreTextes(A, B, ZV_TEXTE(NomSalleDuGroupe));
    }
    if (!c && ACritere == TypeParamChampTri::CT_Nom &&
        (A.Genre == TypeCategorieRessource::CR_Enseignants || A.Genre == TypeCategorieRessource::CR_Etudiants))
        c = OrdreTextes(A, B, ZV_TEXTE(Prenom));
    if (!c)
        c = OrdreTextes(A, B, ZV_TEXTE(Code));
    if (!c) {
        if (A.Genre == TypeCategorieRessource::CR_Diplomes && !EstCritereTDOpt(ACritere))
            c = OrdreCardinaux(A.NumeroPromotion, B.NumeroPromotion);
        else
            c = OrdreCardinaux(A.Numero, B.Numero);
    }
    return c;
}

int ComparerArticlesPourTriGroupePromoTDOpt(const TypeArticlePourTri& A, const TypeArticlePourTri& B,
                                            TypeParamChampTri ACritereGroupe, TypeParamChampTri ACriterePromo,
                                            TypeParamChampTri ACritereTD) {
    if (A.Genre != B.Genre)
        return RangGroupePromo(A.Genre) < RangGroupePromo(B.Genre) ? -1 : 1;
    const bool promos = A.Genre == TypeCategorieRessource::CR_Diplomes;
    int c = ComparerArticlesPourTri(A, B, promos ? ACriterePromo : ACritereGroupe);
    if (!c)
        c = OrdreTextes(A, B, ZV_TEXTE(Partition));
    if (!c)
        c = ComparerArticlesPourTri(A, B, ACritereTD);
    return c;
}

int ComparerListesArticlesPourTri(std::span<const TypeArticlePourTri> A, std::span<const TypeArticlePourTri> B,
                                  TypeParamChampTri ACritere) {
    return ComparerListes(A, B, [ACritere](const TypeArticlePourTri& a, const TypeArticlePourTri& b) {
        return ComparerArticlesPourTri(a, b, ACritere);
    });
}

int ComparerListesArticlesPourTriAvecOptions(std::span<const TypeArticlePourTri> A,
                                             std::span<const TypeArticlePourTri> B, TypeParamChampTri ACritereGroupe,
                                             TypeParamChampTri ACriterePromo, TypeParamChampTri ACritereTD) {
    return ComparerListes(A, B, [&](const TypeArticlePourTri& a, const TypeArticlePourTri& b) {
        return ComparerArticlesPourTriGroupePromoTDOpt(a, b, ACritereGroupe, ACriterePromo, ACritereTD);
    });
}

#undef ZV_TEXTE

void ArticlePourTriDepuisTexte(const QString& ATexte, TypeCategorieRessource AGenre, TypeParamChampTri ACritere,
                               TypeArticlePourTri& AArticle) {
    AArticle.Genre = AGenre;
    if (QString TypeArticlePourTri::*champ = ChampDepuisTexte(ACritere))
        AArticle.*champ = ATexte;
}

TypeListeString ElementsTexteVirgules(const QString& ATexte) {
    TypeListeString elements;
    const qsizetype n = ATexte.size();
    const auto blanc = [&](qsizetype i) { return i < n && ATexte.at(i).unicode() >= 1 && ATexte.at(i).unicode() <= 32; };
    qsizetype i = 0;
    while (blanc(i))
        ++i;
    while (i < n && ATexte.at(i).unicode() != 0) {
        QString element;
        if (ATexte.at(i) == u'"') {
            // A quoted item: "" stands for one quote; it ends at the closing quote.
            ++i;
            while (i < n) {
                if (ATexte.at(i) == u'"') {
                    if (i + 1 < n && ATexte.at(i + 1) == u'"') {
                        element += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                element += ATexte.at(i++);
            }
        } else {
            const qsizetype debut = i;
            while (i < n && ATexte.at(i).unicode() > 32 && ATexte.at(i) != u',')
                ++i;
            element = ATexte.mid(debut, i - debut);
        }
        elements.Append(element);
        while (blanc(i))
            ++i;
        if (i < n && ATexte.at(i) == u',') {
            if (i + 1 == n)
                elements.Append(QString());
            do
                ++i;
            while (blanc(i));
        }
    }
    return elements;
}

TypeArrayArticlesPourTri ArticlesPourTriDepuisTexte(const QString& ATexte, TypeCategorieRessource AGenre,
                                                    TypeParamChampTri ACritere) {
    const TypeListeString elements = ElementsTexteVirgules(ATexte);
    TypeArrayArticlesPourTri articles(elements.Count());
    TypeArticlePourTri article;
    for (int32_t i = 0; i < elements.Count(); ++i) {
        ArticlePourTriDepuisTexte(elements.GetValAvecControle(i), AGenre, ACritere, article);
        articles[i] = article;
    }
    return articles;
}

QString TexteDuCritere(const TypeArticlePourTri& AArticle, TypeParamChampTri ACritere) {
    switch (ACritere) {
    case TypeParamChampTri::CT_Couleur:
    case TypeParamChampTri::CT_Nom:
        return AArticle.Nom;
    case TypeParamChampTri::CT_Code:
        return AArticle.Code;
    case TypeParamChampTri::CT_LibelleLong:
        return AArticle.LibelleLong;
    case TypeParamChampTri::CT_CouleurTDOpt:
    case TypeParamChampTri::CT_NomTDOpt:
        return AArticle.NomTDOption;
    case TypeParamChampTri::CT_CodeTDOpt:
        return AArticle.CodeTDOption;
    case TypeParamChampTri::CT_LibelleLongTDOpt:
        return AArticle.LibelleLongTDOption;
    case TypeParamChampTri::CT_Site:
        return AArticle.Site;
    case TypeParamChampTri::CT_NumeroNational:
        return AArticle.NumeroNational;
    case TypeParamChampTri::CT_Identifiant:
        return AArticle.Identifiant;
    }
    return {};
}

void ViderArticlePourTri(TypeArticlePourTri& AArticle) {
    AArticle = TypeArticlePourTri();
}

void ArticlePourTriMaximal(TypeCategorieRessource AGenre, TypeArticlePourTri& AArticle) {
    ViderArticlePourTri(AArticle);
    AArticle.Nom = QString(34, u'Z');
    AArticle.Code = AArticle.LibelleLong = AArticle.Site = QString(33, u'Z');
    AArticle.Genre = AGenre;
    AArticle.Numero = 0xFFFFFFFFu;
    AArticle.Couleur = AArticle.TauxOccupation = 0x7FFFFFFF;
}

int TComparerGroupePromoTDOpt::Compare(const TypeArticlePourTri& A, const TypeArticlePourTri& B) const {
    return ComparerArticlesPourTriGroupePromoTDOpt(A, B, FParamGroupe, FParamPromo, FParamTD);
}

int TComparerArticlePourTri::Compare(const TypeArticlePourTri& A, const TypeArticlePourTri& B) const {
    return ComparerArticlesPourTri(A, B, FParamTri);
}

int TComparerArticlePourTriOccupation::Compare(const TypeArticlePourTri& A, const TypeArticlePourTri& B) const {
    if (const int c = OrdreEntiers(A.TauxOccupation, B.TauxOccupation))
        return c;
    return ComparerArticlesPourTri(A, B, FParamTri);
}

int TComparerArticlePourTriCursusAPourvoir::Compare(const TypeArticlePourTri& A, const TypeArticlePourTri& B) const {
    if (const int c = OrdreEntiers(A.CursusAPourvoir, B.CursusAPourvoir))
        return c;
    if (FConcernePromos)
        return ComparerArticlesPourTriGroupePromoTDOpt(A, B, TypeParamChampTri::CT_Nom, FParamTriClasse, FParamTriTD);
    return ComparerArticlesPourTri(A, B, FParamTri);
}

void TrierArticlesPourTri(TypeArrayArticlesPourTri& AArticles, const TComparateur<TypeArticlePourTri>& AComparateur) {
    // The records are large: sort pointers to them, then move each record once to its place.
    std::vector<TypeArticlePourTri*> ordre;
    ordre.reserve(size_t(AArticles.size()));
    for (TypeArticlePourTri& article : AArticles)
        ordre.push_back(&article);
    std::sort(ordre.begin(), ordre.end(), [&AComparateur](const TypeArticlePourTri* A, const TypeArticlePourTri* B) {
        return AComparateur.Compare(*A, *B) < 0;
    });
    TypeArrayArticlesPourTri tries;
    tries.reserve(AArticles.size());
    for (TypeArticlePourTri* article : ordre)
        tries.append(std::move(*article));
    AArticles = std::move(tries);
}

void TypeListeNomEtCouleur::ListeNoms(TypeListeString& AListe) const {
    AListe.Clear();
    for (int32_t i = 0; i < FCount; ++i)
        AListe.Append(FItems.at(i).Nom);
}

} // namespace zv
