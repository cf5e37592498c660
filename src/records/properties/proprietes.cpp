#include "records/properties/proprietes.h"

#include "foundation/text/comparaisonlocale.h"
#include "foundation/text/encodage.h"
#include "foundation/text/format.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace zv {

namespace {

constexpr int CTailleSet = int(sizeof(TypeByteSet));

int Ordinal(TypeTypeProp AType) {
    return int(AType);
}

[[noreturn]] void LeverTypeMismatch(TypeTypeProp AAttendu, TypeTypeProp ATrouve) {
    throw EExceptionProprieteTypeMismatch(
        Format(QStringLiteral("Type mismatch : %d attendu %d trouvé"), {Ordinal(AAttendu), Ordinal(ATrouve)}));
}

void VerifierType(const TypeValeurProp& AValeur, TypeTypeProp AAttendu) {
    if (AValeur.TypeProp != AAttendu)
        LeverTypeMismatch(AAttendu, AValeur.TypeProp);
}

[[noreturn]] void LeverDoublon() {
    throw EListError(QStringLiteral("La liste de chaînes n'autorise pas les doublons"));
}

// A dotted path walked name by name, without copying what is left of it: "A.B.C" gives A, B and
// C; "A." gives A alone. A name that would be empty after a "." raises.
class TCurseurChemin {
public:
    explicit TCurseurChemin(const QString& APathProp) : FChemin(APathProp) { Lire(0); }
    const QString& Nom() const { return FNom; }
    bool AvecReste() const { return FSuivant < FChemin.size(); }
    void Avancer() { Lire(FSuivant); }

private:
    void Lire(qsizetype ADebut) {
        const qsizetype point = FChemin.indexOf(QLatin1Char('.'), ADebut);
        if (point == ADebut)
            throw EExceptionProprietePathInvalide(Format(QStringLiteral("Séparateur \"%s\" mal placé dans \"%s\""),
                                                         {QStringLiteral("."), FChemin.mid(ADebut)}));
        if (point < 0) {
            FNom = FChemin.mid(ADebut);
            FSuivant = FChemin.size();
        } else {
            FNom = FChemin.mid(ADebut, point - ADebut);
            FSuivant = point + 1;
        }
    }

    const QString& FChemin;
    QString FNom;
    qsizetype FSuivant = 0;
};

[[noreturn]] void LeverTropDeNiveaux(const QString& APathProp) {
    throw EExceptionProprietePathInvalide(
        Format(QStringLiteral("Path invalide : plus de %d niveaux de propriétés imbriquées (%s)"),
               {TProprietes::NiveauxMax, APathProp.left(64)}));
}

// The levels of bags nested in ASac (0 when it holds none), counted up to just above ALimite.
int HauteurSac(const TProprietes& ASac, int ALimite) {
    int hauteur = 0;
    std::vector<std::pair<const TProprietes*, int>> aVoir{{&ASac, 0}};
    QString nom;
    TypeValeurProp valeur;
    while (!aVoir.empty()) {
        const auto [sac, niveau] = aVoir.back();
        aVoir.pop_back();
        hauteur = std::max(hauteur, niveau);
        if (hauteur > ALimite)
            break;
        for (int i = 0; i < sac->NbProprietes(); ++i) {
            sac->GetPropNumero(i, nom, valeur);
            if (valeur.TypeProp == TypeTypeProp::tvProprietes && valeur.VProprietes)
                aVoir.emplace_back(valeur.VProprietes.get(), niveau + 1);
        }
    }
    return hauteur;
}

[[noreturn]] void LeverPasUnSacEnLecture(TypeTypeProp ATrouve) {
    throw EExceptionProprietePathInvalide(
        Format(QStringLiteral("Path invalide : sous-propriété de type %d et non %d (tvProprietes)"),
               {Ordinal(ATrouve), Ordinal(TypeTypeProp::tvProprietes)}));
}

int TailleSet(int ATaille) {
    return std::clamp(ATaille, 0, CTailleSet);
}

// The position written in a child's name "_12", or -1.
int64_t PositionDansNom(const QString& ANom) {
    if (ANom.size() < 2 || ANom.size() > 11 || ANom[0] != QLatin1Char('_'))
        return -1;
    int64_t position = 0;
    for (qsizetype i = 1; i < ANom.size(); ++i) {
        const char16_t c = ANom[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        position = position * 10 + (c - u'0');
    }
    return position;
}

} // namespace

// TypeValeurProp

TypeValeurProp::TypeValeurProp(int32_t AValeur) : TypeProp(TypeTypeProp::tvInteger) {
    VInteger = AValeur;
}

TypeValeurProp::TypeValeurProp(uint32_t AValeur) : TypeProp(TypeTypeProp::tvCardinal) {
    VCardinal = AValeur;
}

TypeValeurProp::TypeValeurProp(int64_t AValeur) : TypeProp(TypeTypeProp::tvInt64) {
    VInt64 = AValeur;
}

TypeValeurProp::TypeValeurProp(TExtended AValeur) : TypeProp(TypeTypeProp::tvExtended) {
    VExtended = AValeur;
}

TypeValeurProp::TypeValeurProp(double AValeur) : TypeValeurProp(TExtended(AValeur)) {}

TypeValeurProp::TypeValeurProp(TDateTime AValeur) : TypeProp(TypeTypeProp::tvTDateTime) {
    VTDateTime = AValeur.Valeur;
}

TypeValeurProp::TypeValeurProp(const QString& AValeur) : VString(AValeur.toUtf8()), TypeProp(TypeTypeProp::tvString) {}

TypeValeurProp::TypeValeurProp(const char* AValeur) : VString(AValeur), TypeProp(TypeTypeProp::tvString) {}

TypeValeurProp::TypeValeurProp(bool AValeur) : TypeProp(TypeTypeProp::tvBoolean) {
    VBoolean = AValeur;
}

TypeValeurProp::TypeValeurProp(std::unique_ptr<TProprietes> AValeur)
    : TypeProp(TypeTypeProp::tvProprietes), VProprietes(std::move(AValeur)) {}

TypeValeurProp::TypeValeurProp(std::shared_ptr<TProprietes> AValeur)
    : TypeProp(TypeTypeProp::tvProprietes), VProprietes(std::move(AValeur)) {}

TypeValeurProp::operator int32_t() const {
    VerifierType(*this, TypeTypeProp::tvInteger);
    return VInteger;
}

TypeValeurProp::operator uint32_t() const {
    VerifierType(*this, TypeTypeProp::tvCardinal);
    return VCardinal;
}

TypeValeurProp::operator int64_t() const {
    VerifierType(*this, TypeTypeProp::tvInt64);
    return VInt64;
}

TypeValeurProp::operator TExtended() const {
    VerifierType(*this, TypeTypeProp::tvExtended);
    return VExtended;
}

TypeValeurProp::operator TDateTime() const {
    VerifierType(*this, TypeTypeProp::tvTDateTime);
    return TDateTime(VTDateTime);
}

TypeValeurProp::operator QString() const {
    VerifierType(*this, TypeTypeProp::tvString);
    return TEncoding::UTF8()->GetString(VString);
}

TypeValeurProp::operator bool() const {
    VerifierType(*this, TypeTypeProp::tvBoolean);
    return VBoolean;
}

TypeValeurProp::operator TProprietes*() const {
    VerifierType(*this, TypeTypeProp::tvProprietes);
    return VProprietes.get();
}

TypeValeurProp::operator TIntegerDynArray() const {
    VerifierType(*this, TypeTypeProp::tvProprietes);
    if (!VProprietes)
        return {};
    std::vector<std::pair<int64_t, int32_t>> elements;
    for (const auto& entree : VProprietes->FProps) {
        const int64_t position = PositionDansNom(entree.Nom);
        if (position < 0)
            continue;
        int32_t valeur = 0;
        entree.Valeur->Valeur().CopierOctets(&valeur, int(sizeof valeur));
        elements.emplace_back(position, valeur);
    }
    std::stable_sort(elements.begin(), elements.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    TIntegerDynArray resultat;
    resultat.reserve(qsizetype(elements.size()));
    for (const auto& element : elements)
        resultat.append(element.second);
    return resultat;
}

TypeValeurProp::operator TypeByteSet() const {
    VerifierType(*this, TypeTypeProp::tvSet);
    return VSet;
}

void TypeValeurProp::CopierOctets(void* ADestination, int ATaille) const {
    std::memcpy(ADestination, &VSet, size_t(TailleSet(ATaille)));
}

bool operator==(const TypeValeurProp& A, const TypeValeurProp& B) {
    if (A.TypeProp != B.TypeProp)
        return false;
    switch (A.TypeProp) {
    case TypeTypeProp::tvInteger:
        return A.VInteger == B.VInteger;
    case TypeTypeProp::tvCardinal:
        return A.VCardinal == B.VCardinal;
    case TypeTypeProp::tvInt64:
        return A.VInt64 == B.VInt64;
    case TypeTypeProp::tvExtended: {
        const TExtended tolerance =
            std::max(TExtended(1E-16L), std::min(std::fabs(A.VExtended), std::fabs(B.VExtended)) * TExtended(1E-16L));
        return std::fabs(A.VExtended - B.VExtended) <= tolerance;
    }
    case TypeTypeProp::tvString:
        return ComparerChainesLocale(TEncoding::UTF8()->GetString(A.VString),
                                     TEncoding::UTF8()->GetString(B.VString)) == 0;
    case TypeTypeProp::tvBoolean:
        return A.VBoolean == B.VBoolean;
    case TypeTypeProp::tvProprietes:
        return A.VProprietes == B.VProprietes;
    case TypeTypeProp::tvSet:
        return A.VSet == B.VSet;
    case TypeTypeProp::tvBlob:
        return A.VBuffer == B.VBuffer;
    case TypeTypeProp::tvTDateTime:
        return A.VTDateTime == B.VTDateTime;
    }
    return false;
}

// TValeurProp

TValeurProp::TValeurProp(const TypeValeurProp& AVal) : FValeur(AVal) {
    if (FValeur.TypeProp != TypeTypeProp::tvProprietes)
        return;
    if (!FValeur.VProprietes)
        FValeur.VProprietes = std::make_shared<TProprietes>();
    else if (FValeur.VProprietes->FDetenu)
        FValeur.VProprietes = FValeur.VProprietes->CreerCopie();
    FValeur.VProprietes->FDetenu = true;
}

TValeurProp::~TValeurProp() {
    // The bag may live on in values read from it; it is free to be stored again.
    if (FValeur.TypeProp == TypeTypeProp::tvProprietes && FValeur.VProprietes)
        FValeur.VProprietes->FDetenu = false;
}

std::unique_ptr<TValeurProp> TValeurProp::CreateIntegers(const TIntegerDynArray& AVal) {
    auto sac = std::make_unique<TProprietes>();
    for (qsizetype i = 0; i < AVal.size(); ++i)
        sac->Ajouter(u'_' + QString::number(i), AVal[i]);
    return std::make_unique<TValeurProp>(TypeValeurProp(std::move(sac)));
}

std::unique_ptr<TValeurProp> TValeurProp::CreateSet(int ATaille, const void* ASet) {
    TypeValeurProp valeur;
    valeur.TypeProp = TypeTypeProp::tvSet;
    if (ASet)
        std::memcpy(&valeur.VSet, ASet, size_t(TailleSet(ATaille)));
    return std::make_unique<TValeurProp>(valeur);
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlob(const void* ABuffer, int32_t ATaille) {
    TypeValeurProp valeur;
    valeur.TypeProp = TypeTypeProp::tvBlob;
    if (ABuffer && ATaille > 0)
        valeur.VBuffer = QByteArray(static_cast<const char*>(ABuffer), ATaille);
    return std::make_unique<TValeurProp>(valeur);
}

std::unique_ptr<TValeurProp> TValeurProp::CreateBlobVide() {
    return CreateBlob(nullptr, 0);
}

// TEnumerateurProprietes

TEnumerateurProprietes::TEnumerateurProprietes(const TProprietes* AProps, const QString& APrefixe)
    : Props(AProps), Prefixe(APrefixe) {}

TEnumerateurProprietes::~TEnumerateurProprietes() = default;

bool TEnumerateurProprietes::MoveNext() {
    if (Fils) {
        if (Fils->MoveNext())
            return true;
        Fils.reset();
    }
    if (!Props)
        return false;
    while (++Indice < Props->NbProprietes()) {
        const TProprietes::TEntree& entree = Props->FProps[size_t(Indice)];
        const TypeValeurProp& valeur = entree.Valeur->Valeur();
        if (valeur.TypeProp != TypeTypeProp::tvProprietes)
            return true;
        const QString chemin = Prefixe.isEmpty() ? entree.Nom : Prefixe + u'.' + entree.Nom;
        Fils = std::make_unique<TEnumerateurProprietes>(valeur.VProprietes.get(), chemin);
        Fils->FGarde = valeur.VProprietes;
        if (Fils->MoveNext())
            return true;
        Fils.reset();
    }
    Indice = Props->NbProprietes();
    return false;
}

TypeCoupleEnumere TEnumerateurProprietes::GetCurrent() const {
    if (Fils)
        return Fils->GetCurrent();
    if (!Props || Indice < 0 || Indice >= Props->NbProprietes())
        return {};
    const TProprietes::TEntree& entree = Props->FProps[size_t(Indice)];
    return {Prefixe.isEmpty() ? entree.Nom : Prefixe + u'.' + entree.Nom, entree.Valeur->Valeur()};
}

// TProprietes

TProprietes::TProprietes() = default;

TProprietes::~TProprietes() {
    Vider();
}

void TProprietes::Vider() {
    // Values are freed after the list is empty, so nothing reaches a half-emptied bag.
    std::vector<TEntree> anciennes;
    anciennes.swap(FProps);
    if (!anciennes.empty())
        ListeModifiee();
}

std::unique_ptr<TProprietes> TProprietes::CreerCopie() const {
    auto copie = std::make_unique<TProprietes>();
    copie->FProps.reserve(FProps.size());
    for (const TEntree& entree : FProps) {
        TypeValeurProp valeur = entree.Valeur->Valeur();
        if (valeur.TypeProp == TypeTypeProp::tvProprietes)
            valeur.VProprietes = valeur.VProprietes->CreerCopie();
        else if (valeur.TypeProp == TypeTypeProp::tvBlob)
            valeur.VBuffer.detach();
        copie->FProps.push_back({entree.Nom, std::make_unique<TValeurProp>(valeur)});
    }
    return copie;
}

size_t TProprietes::Rechercher(const QString& ANom, bool& AExiste) const {
    size_t bas = 0, haut = FProps.size();
    while (bas < haut) {
        const size_t milieu = bas + (haut - bas) / 2;
        const int c = ComparerChainesLocale(FProps[milieu].Nom, ANom, ocIgnorerCasse);
        if (c == 0) {
            AExiste = true;
            return milieu;
        }
        if (c < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    AExiste = false;
    return bas;
}

const TProprietes::TEntree* TProprietes::Trouver(const QString& ANom) const {
    bool existe = false;
    const size_t position = Rechercher(ANom, existe);
    return existe ? &FProps[position] : nullptr;
}

const TValeurProp* TProprietes::Chercher(const QString& APathProp, bool ALever) const {
    const TProprietes* sac = this;
    for (TCurseurChemin chemin(APathProp);; chemin.Avancer()) {
        const TEntree* entree = sac->Trouver(chemin.Nom());
        if (!entree)
            return nullptr;
        if (!chemin.AvecReste())
            return entree->Valeur.get();
        const TypeValeurProp& valeur = entree->Valeur->Valeur();
        if (valeur.TypeProp != TypeTypeProp::tvProprietes) {
            if (ALever)
                LeverPasUnSacEnLecture(valeur.TypeProp);
            return nullptr;
        }
        sac = valeur.VProprietes.get();
    }
}

int TProprietes::NiveauxDuChemin(const QString& APathProp) {
    const qsizetype points = APathProp.count(QLatin1Char('.'));
    const qsizetype niveaux = APathProp.endsWith(QLatin1Char('.')) ? points - 1 : points;
    return int(std::min<qsizetype>(niveaux, std::numeric_limits<int>::max()));
}

void TProprietes::SetValeur(const QString& APathProp, std::unique_ptr<TValeurProp> AValeur, bool AModifiable) {
    // Checked before anything is created: the bags on the way and a bag stored stay within the
    // levels the savers write.
    int64_t niveaux = NiveauxDuChemin(APathProp);
    if (AValeur && AValeur->Valeur().TypeProp == TypeTypeProp::tvProprietes && AValeur->Valeur().VProprietes)
        niveaux += 1 + HauteurSac(*AValeur->Valeur().VProprietes, NiveauxMax);
    if (niveaux > NiveauxMax)
        LeverTropDeNiveaux(APathProp);
    TProprietes* sac = this;
    TCurseurChemin chemin(APathProp);
    for (; chemin.AvecReste(); chemin.Avancer()) {
        bool existe = false;
        size_t position = sac->Rechercher(chemin.Nom(), existe);
        if (!existe) {
            auto sous = std::make_unique<TValeurProp>(TypeValeurProp(std::make_unique<TProprietes>()));
            sac->FProps.insert(sac->FProps.begin() + std::ptrdiff_t(position), TEntree{chemin.Nom(), std::move(sous)});
            sac->ListeModifiee();
        }
        const TypeValeurProp& valeur = sac->FProps[position].Valeur->Valeur();
        if (valeur.TypeProp != TypeTypeProp::tvProprietes)
            throw EExceptionProprietePathInvalide(
                Format(QStringLiteral("Path invalide : sous-propriete de type %d et non %d (tvProprietes)"),
                       {Ordinal(valeur.TypeProp), Ordinal(TypeTypeProp::tvProprietes)}));
        sac = valeur.VProprietes.get();
    }
    bool existe = false;
    const size_t position = sac->Rechercher(chemin.Nom(), existe);
    if (existe) {
        if (!AModifiable)
            LeverDoublon();
        // The old value goes once the new one is in place.
        std::unique_ptr<TValeurProp> ancienne = std::exchange(sac->FProps[position].Valeur, std::move(AValeur));
        sac->ListeModifiee();
        return;
    }
    sac->FProps.insert(sac->FProps.begin() + std::ptrdiff_t(position), TEntree{chemin.Nom(), std::move(AValeur)});
    sac->ListeModifiee();
}

void TProprietes::Ajouter(const QString& APathProp, const TypeValeurProp& AVal) {
    SetValeur(APathProp, std::make_unique<TValeurProp>(AVal), false);
}

void TProprietes::AjouterIntegers(const QString& APathProp, const TIntegerDynArray& AVal) {
    SetValeur(APathProp, TValeurProp::CreateIntegers(AVal), false);
}

void TProprietes::AjouterSet(const QString& APathProp, const void* ASet, int ATaille) {
    SetValeur(APathProp, TValeurProp::CreateSet(ATaille, ASet), false);
}

void TProprietes::Affecter(const QString& APathProp, const TypeValeurProp& AVal) {
    SetValeur(APathProp, std::make_unique<TValeurProp>(AVal), true);
}

template <class T>
void TProprietes::LierValeur(const QString& APathProp, T& AVal, TypeSensLiaison AMode) {
    if (AMode == TypeSensLiaison::sEcrire)
        Ajouter(APathProp, TypeValeurProp(AVal));
    else if (const TValeurProp* valeur = Chercher(APathProp, true))
        AVal = static_cast<T>(valeur->Valeur());
}

void TProprietes::Lier(const QString& APathProp, int32_t& AVal, TypeSensLiaison AMode) {
    LierValeur(APathProp, AVal, AMode);
}

void TProprietes::Lier(const QString& APathProp, uint32_t& AVal, TypeSensLiaison AMode) {
    LierValeur(APathProp, AVal, AMode);
}

void TProprietes::Lier(const QString& APathProp, int64_t& AVal, TypeSensLiaison AMode) {
    LierValeur(APathProp, AVal, AMode);
}

void TProprietes::Lier(const QString& APathProp, TExtended& AVal, TypeSensLiaison AMode) {
    LierValeur(APathProp, AVal, AMode);
}

void TProprietes::Lier(const QString& APathProp, TDateTime& AVal, TypeSensLiaison AMode) {
    LierValeur(APathProp, AVal, AMode);
}

void TProprietes::Lier(const QString& APathProp, QString& AVal, TypeSensLiaison AMode) {
    LierValeur(APathProp, AVal, AMode);
}

void TProprietes::Lier(const QString& APathProp, bool& AVal, TypeSensLiaison AMode) {
    LierValeur(APathProp, AVal, AMode);
}

void TProprietes::LierOctet(const QString& APathProp, uint8_t& AVal, TypeSensLiaison AMode) {
    if (AMode == TypeSensLiaison::sEcrire) {
        Ajouter(APathProp, int32_t(AVal));
        return;
    }
    if (const TValeurProp* valeur = Chercher(APathProp, true))
        valeur->Valeur().CopierOctets(&AVal, 1);
}

void TProprietes::LierSet(const QString& APathProp, void* AVal, int ATaille, TypeSensLiaison AMode) {
    if (AMode == TypeSensLiaison::sEcrire)
        AjouterSet(APathProp, AVal, ATaille);
    else
        GetSet(APathProp, AVal, ATaille);
}

int32_t TProprietes::Get(const QString& APathProp, int32_t ADefault) const {
    const TValeurProp* valeur = Chercher(APathProp, true);
    return valeur ? static_cast<int32_t>(valeur->Valeur()) : ADefault;
}

uint32_t TProprietes::Get(const QString& APathProp, uint32_t ADefault) const {
    const TValeurProp* valeur = Chercher(APathProp, true);
    return valeur ? static_cast<uint32_t>(valeur->Valeur()) : ADefault;
}

QString TProprietes::Get(const QString& APathProp, const QString& ADefault) const {
    const TValeurProp* valeur = Chercher(APathProp, true);
    return valeur ? static_cast<QString>(valeur->Valeur()) : ADefault;
}

QString TProprietes::Get(const QString& APathProp, const char* ADefault) const {
    return Get(APathProp, QString::fromUtf8(ADefault));
}

bool TProprietes::Get(const QString& APathProp, bool ADefault) const {
    const TValeurProp* valeur = Chercher(APathProp, true);
    return valeur ? static_cast<bool>(valeur->Valeur()) : ADefault;
}

TIntegerDynArray TProprietes::GetIntegers(const QString& APathProp, const TIntegerDynArray& ADefault) const {
    const TValeurProp* valeur = Chercher(APathProp, true);
    return valeur ? static_cast<TIntegerDynArray>(valeur->Valeur()) : ADefault;
}

bool TProprietes::GetSet(const QString& APathProp, void* ASet, int ATaille) const {
    const TValeurProp* valeur = Chercher(APathProp, true);
    if (!valeur)
        return false;
    valeur->Valeur().CopierOctets(ASet, ATaille);
    return true;
}

QByteArray TProprietes::GetBlob(const QString& APathProp) const {
    const TValeurProp* valeur = Chercher(APathProp, true);
    if (!valeur)
        return {};
    VerifierType(valeur->Valeur(), TypeTypeProp::tvBlob);
    return valeur->Valeur().VBuffer;
}

TypeValeurProp TProprietes::GetAvecException(const QString& APathProp) const {
    const TValeurProp* valeur = Chercher(APathProp, true);
    if (!valeur)
        throw EExceptionProprieteInexistante(Format(QStringLiteral("Propriété non trouvée : %s"), {APathProp}));
    return valeur->Valeur();
}

bool TProprietes::ProprieteExiste(const QString& APathProp) const {
    return Chercher(APathProp, false) != nullptr;
}

bool TProprietes::Supprimer(const QString& APathProp, bool ASupprimerPropsVide) {
    // The bags on the way, each with the position of the path's name in it.
    std::vector<std::pair<TProprietes*, size_t>> etapes;
    TProprietes* sac = this;
    for (TCurseurChemin chemin(APathProp);; chemin.Avancer()) {
        bool existe = false;
        const size_t position = sac->Rechercher(chemin.Nom(), existe);
        if (!existe)
            return false;
        etapes.emplace_back(sac, position);
        if (!chemin.AvecReste())
            break;
        const TypeValeurProp& valeur = sac->FProps[position].Valeur->Valeur();
        if (valeur.TypeProp != TypeTypeProp::tvProprietes)
            return false;
        sac = valeur.VProprietes.get();
    }
    // The value, then with ASupprimerPropsVide each bag it leaves empty, up the path.
    for (size_t i = etapes.size(); i-- > 0;) {
        auto [etape, position] = etapes[i];
        std::unique_ptr<TValeurProp> ancienne = std::move(etape->FProps[position].Valeur);
        etape->FProps.erase(etape->FProps.begin() + std::ptrdiff_t(position));
        etape->ListeModifiee();
        if (!ASupprimerPropsVide || etape->NbProprietes() > 0)
            break;
    }
    return true;
}

std::shared_ptr<TProprietes> TProprietes::DetacherSousPropriete(const QString& APathProp) {
    TProprietes* sac = this;
    for (TCurseurChemin chemin(APathProp);; chemin.Avancer()) {
        bool existe = false;
        const size_t position = sac->Rechercher(chemin.Nom(), existe);
        if (!existe)
            return nullptr;
        const TypeValeurProp& valeur = sac->FProps[position].Valeur->Valeur();
        if (valeur.TypeProp != TypeTypeProp::tvProprietes)
            LeverPasUnSacEnLecture(valeur.TypeProp);
        if (chemin.AvecReste()) {
            sac = valeur.VProprietes.get();
            continue;
        }
        std::shared_ptr<TProprietes> detache = valeur.VProprietes;
        sac->FProps.erase(sac->FProps.begin() + std::ptrdiff_t(position));
        sac->ListeModifiee();
        return detache;
    }
}

void TProprietes::GetPropNumero(int ANumero, QString& ANom, TypeValeurProp& AValeur) const {
    if (ANumero < 0 || ANumero >= NbProprietes())
        throw EExceptionProprieteInexistante(Format(QStringLiteral("Index propriété hors limites (%d)"), {ANumero}));
    const TEntree& entree = FProps[size_t(ANumero)];
    ANom = entree.Nom;
    AValeur = entree.Valeur->Valeur();
}

void TProprietes::Update(TProprietes& ASource, bool APurgerSource) {
    // The leaves first: taking a value may change what lies under a path.
    QStringList chemins;
    const auto enumerateur = GetEnumerator();
    while (enumerateur->MoveNext())
        chemins.append(enumerateur->GetCurrent().PathProp);
    for (const QString& chemin : chemins) {
        if (!ASource.ProprieteExiste(chemin))
            continue;
        Affecter(chemin, ASource.GetAvecException(chemin));
        if (APurgerSource)
            ASource.Supprimer(chemin, true);
    }
}

std::unique_ptr<TEnumerateurProprietes> TProprietes::GetEnumerator() const {
    return std::make_unique<TEnumerateurProprietes>(this, QString());
}

} // namespace zv
