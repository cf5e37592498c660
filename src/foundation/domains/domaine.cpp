#include "foundation/domains/domaine.h"

#include "foundation/time/calendrier.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/core/metainfo.h"
#include "foundation/serialisation/serialisation.h"

#include <limits>

namespace zv {

namespace {


bool LireSemaine(QStringView ATexte, uint32_t& ASemaine) {
    int32_t v = 0;
    if (!TryStrToInt(ATexte, v) || v < 1 || v > 52)
        return false;
    ASemaine = uint32_t(v);
    return true;
}

// The weeks of month rank AMois, clipped to 52; ADebut > AFin when none.
void SemainesDuMois(int AMois, TDateTime APremiereDate, int& ADebut, int& AFin) {
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(AMois, APremiereDate, ADebut, AFin, true);
}

} // namespace

QString TypeDomaine::ToString() const {
    // Runs are closed on the first absent week; the scan runs to 53 so that a run reaching 52 is
    // closed too (position 53 is never read). At most 26 runs of two numbers: 160 characters.
    char16_t texte[160];
    int n = 0;
    const auto ecrire = [&](int ANombre) {
        if (ANombre >= 10)
            texte[n++] = char16_t(u'0' + ANombre / 10);
        texte[n++] = char16_t(u'0' + ANombre % 10);
    };
    const uint64_t v = ValeurMasquee();
    texte[n++] = u'[';
    int longueur = 0;
    for (int w = 1; w <= 53; ++w) {
        if (v >> w & 1) {
            ++longueur;
        } else if (longueur > 0) {
            if (n > 1)
                texte[n++] = u',';
            if (longueur > 1) {
                ecrire(w - longueur);
                texte[n++] = u'.';
                texte[n++] = u'.';
            }
            ecrire(w - 1);
            longueur = 0;
        }
    }
    texte[n++] = u']';
    return QString(reinterpret_cast<const QChar*>(texte), n);
}

bool TypeDomaine::FromString(const QString& AChaine) {
    Vider();
    const qsizetype n = AChaine.size();
    if (n < 2 || AChaine.front() != u'[' || AChaine.back() != u']')
        return false;
    // 0-based: the items lie between the brackets, at 1 .. n - 2, separated by commas.
    const QChar* c = AChaine.constData();
    qsizetype p = 1;
    while (p < n - 1) {
        // The item runs to the next comma (or the closing bracket); note its first "..".
        qsizetype q = p;
        qsizetype points = -1;
        for (; q < n - 1 && c[q] != u','; ++q)
            if (points < 0 && c[q] == u'.' && c[q + 1] == u'.')
                points = q - p;
        const QStringView element = QStringView(AChaine).mid(p, q - p);
        if (points >= 0) {
            uint32_t debut = 0, fin = 0;
            if (!LireSemaine(element.left(points), debut) || !LireSemaine(element.mid(points + 2), fin))
                return false;
            AjouterIntervalle(debut, fin);
        } else {
            uint32_t semaine = 0;
            if (!LireSemaine(element, semaine))
                return false;
            AjouterSemaine(semaine);
        }
        p = q + 1;
    }
    return true;
}

TIntegerDynArray TypeDomaine::ToDynArray() const {
    TIntegerDynArray resultat;
    resultat.reserve(NombreSemaines());
    for (uint64_t v = ValeurMasquee(); v; v &= v - 1)
        resultat.append(std::countr_zero(v));
    return resultat;
}

int32_t TComparerDomaine::ComparerDomaines(const void* A, const void* B) {
    const uint64_t a = static_cast<const TypeDomaine*>(A)->ValeurMasquee();
    const uint64_t b = static_cast<const TypeDomaine*>(B)->ValeurMasquee();
    return a < b ? -1 : a > b ? 1 : 0;
}

int32_t TSerializerDomaine::SerialiserDomaine(TypeModeSerialisation AMode, void* AContenu,
                                              IFormatterTypesSimples* AFormateur) {
    auto* domaine = static_cast<TypeDomaine*>(AContenu);
    switch (AMode) {
    case TypeModeSerialisation::mSerialise:
        return AFormateur->EcrireInt64(int64_t(domaine->Valeur()));
    case TypeModeSerialisation::mDeserialise: {
        int64_t valeur = int64_t(domaine->Valeur());
        const int32_t resultat = AFormateur->LireInt64(valeur);
        *domaine = TypeDomaine::DeValeur(uint64_t(valeur));
        return resultat;
    }
    }
    return 0;
}

QString TStringReprDomaine::ToStringRepr(const void* AContenu) {
    return static_cast<const TypeDomaine*>(AContenu)->ToString();
}

void TMethodesDomaine_::Vider(TypeDomaine& AValeur, bool) {
    AValeur.Vider();
}

bool TMethodesDomaine_::EstValeurNulle(const TypeDomaine& AValeur) {
    return AValeur == TypeDomaine::Vide();
}

int TMethodesDomaine_::Comparer(const TypeDomaine& AValeur1, const TypeDomaine& AValeur2, int AMode, IInterface*) {
    const int64_t a = int64_t(AValeur1.Valeur());
    const int64_t b = int64_t(AValeur2.Valeur());
    const int signe = a < b ? -1 : a > b ? 1 : 0;
    return AMode == 1 ? signe : -signe;
}

void TMethodesDomaine_::Serialiser(const TypeDomaine& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireInt64(int64_t(AValeur.Valeur()));
}

TypeDomaine TMethodesDomaine_::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    int64_t valeur = 0;
    if (AFormateur->LireInt64(valeur) < 0)
        return TypeDomaine();
    return TypeDomaine::DeValeur(uint64_t(valeur));
}

Ref<IMetaInfo> TMethodesDomaine_::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(Guid("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}"), QStringLiteral("TypeDomaine"));
}

int NombreSemainesDomaine(const TypeDomaine& ADomaine) {
    return ADomaine.NombreSemaines();
}

uint32_t PremiereSemaineDomaine(const TypeDomaine& ADomaine) {
    return ADomaine.PremiereSemaine();
}

uint32_t DerniereSemaineDomaine(const TypeDomaine& ADomaine) {
    return ADomaine.DerniereSemaine();
}

int IemeSemaineDomaine(const TypeDomaine& ADomaine, int ARang) {
    if (ARang < 1)
        return 0;
    uint64_t v = ADomaine.ValeurMasquee();
    for (int rang = 1; v; v &= v - 1, ++rang)
        if (rang == ARang)
            return std::countr_zero(v);
    return 0;
}

void PremiereSequence(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin, bool& ASeule) {
    const uint64_t v = ADomaine.ValeurMasquee();
    if (v == 0) {
        ADebut = 0;
        AFin = 0;
        ASeule = false;
        return;
    }
    ADebut = uint32_t(std::countr_zero(v));
    // The run ends before the first absent week after its start (week 53 is never present).
    AFin = ADebut + uint32_t(std::countr_one(v >> ADebut)) - 1;
    TypeDomaine sequence;
    sequence.AjouterIntervalle(ADebut, AFin);
    ASeule = sequence == ADomaine;
}

void PremiereSequence(const TypeDomaine& ADomaine, uint32_t& ADebut, uint32_t& AFin) {
    bool seule = false;
    PremiereSequence(ADomaine, ADebut, AFin, seule);
}

void DomaineEnSequences(const TypeDomaine& ADomaine, TDomaineDynArray& ASequences) {
    ASequences.clear();
    TypeDomaine reste = ADomaine * TypeDomaine::Complet();
    while (!reste.EstVide()) {
        uint32_t debut = 0, fin = 0;
        PremiereSequence(reste, debut, fin);
        TypeDomaine sequence;
        sequence.AjouterIntervalle(debut, fin);
        ASequences.append(sequence);
        reste.EnleverDomaine(sequence);
    }
}

bool ComparerValeurs(const TypeDomaine& A, const TypeDomaine& B, int& ASigne) {
    const int64_t difference = TypeDomaine::Comparer(A, B);
    ASigne = difference < 0 ? -1 : difference > 0 ? 1 : 0;
    return ASigne != 0;
}

bool ComparerParSemaines(const TypeDomaine& A, const TypeDomaine& B, int& ASigne) {
    ASigne = 0;
    const uint64_t difference = A.ValeurMasquee() ^ B.ValeurMasquee();
    if (difference == 0)
        return false;
    ASigne = A.Contient(uint32_t(std::countr_zero(difference))) ? -1 : 1;
    return true;
}

TypeDomaineMensuel MoisDesSemaines(const TypeDomaine& ADomaine, TDateTime APremiereDate) {
    uint16_t a0 = 0, m0 = 0, j0 = 0;
    DecodeDate(APremiereDate, a0, m0, j0);
    TypeDomaineMensuel resultat;
    for (uint64_t v = ADomaine.ValeurMasquee(); v; v &= v - 1) {
        const int w = std::countr_zero(v);
        uint16_t a = 0, m = 0, j = 0;
        DecodeDate(APremiereDate + 7.0 * (w - 1), a, m, j);
        resultat.Inclure((a - a0) * 12 + m - m0 + 1);
    }
    return resultat;
}

TypeDomaineMensuel MoisCompletsDuDomaine(const TypeDomaine& ADomaine, TDateTime APremiereDate) {
    TypeDomaineMensuel resultat;
    for (int m = 1; m <= 13; ++m) {
        int debut = 0, fin = 0;
        SemainesDuMois(m, APremiereDate, debut, fin);
        if (debut > fin)
            continue;
        TypeDomaine semaines;
        semaines.AjouterIntervalle(uint32_t(debut), uint32_t(fin));
        if (semaines <= ADomaine)
            resultat.Inclure(m);
    }
    return resultat;
}

TypeDomaine DomaineDesMois(const TypeDomaineMensuel& AMois, TDateTime APremiereDate) {
    TypeDomaine resultat;
    for (int m = 1; m <= 13; ++m) {
        if (!AMois.Contient(m))
            continue;
        int debut = 0, fin = 0;
        SemainesDuMois(m, APremiereDate, debut, fin);
        if (debut <= fin)
            resultat.AjouterIntervalle(uint32_t(debut), uint32_t(fin));
    }
    return resultat;
}

int PremierMois(const TypeDomaineMensuel& AMois) {
    const uint16_t mot = MotDomaineMensuel(AMois) & 0xFFFEu;
    return mot ? std::countr_zero(mot) : 0;
}

int DernierMois(const TypeDomaineMensuel& AMois) {
    const uint16_t mot = MotDomaineMensuel(AMois) & 0x3FFEu;
    return mot ? 15 - std::countl_zero(mot) : 0;
}

int NombreMois(const TypeDomaineMensuel& AMois) {
    return std::popcount(uint16_t(MotDomaineMensuel(AMois) & 0xFFFEu));
}

} // namespace zv
