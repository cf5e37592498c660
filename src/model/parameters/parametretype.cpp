#include "model/parameters/parametretype.h"

#include "foundation/core/metainfo.h"
#include "foundation/serialisation/serialisation.h"
#include "storage/errors/exceptionsnet.h"

namespace zv {

namespace parametretype {

template <class T>
int SigneParametre(const T& A, const T& B, int AMode) {
    const int signe = A < B ? -1 : B < A ? 1 : 0;
    return AMode == 1 ? -signe : signe;
}

template <class TParametre>
TypeArgumentParametre CreerArgument(const typename TParametre::TypeValeur& AValeur, const QString& ANom) {
    Ref<TParametre> parametre = Creer<TParametre>(true);
    parametre->SetValeur(AValeur);
    return {ANom, Ref<IInterface>(parametre.get())};
}

} // namespace parametretype

void TMethodesBooleen::Vider(bool& AValeur, bool) { AValeur = false; }
bool TMethodesBooleen::EstValeurNulle(bool) { return false; }
int TMethodesBooleen::Comparer(bool AValeur1, bool AValeur2, int AMode, IInterface*) {
    return parametretype::SigneParametre(int(AValeur1), int(AValeur2), AMode);
}
void TMethodesBooleen::Serialiser(bool AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireBooleen(AValeur);
}
bool TMethodesBooleen::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    bool valeur = false;
    AFormateur->LireBooleen(valeur);
    return valeur;
}
Ref<IMetaInfo> TMethodesBooleen::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(Guid("{A86D8D44-5A80-434A-917A-99AC4665F2F0}"), QStringLiteral("BOOLEAN"), {});
}

void TMethodesDateTime::Vider(TDateTime& AValeur, bool) { AValeur = TDateTime(); }
void TMethodesDateTime::Serialiser(TDateTime AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireDateHeure(AValeur.Valeur);
}
TDateTime TMethodesDateTime::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    double valeur = 0;
    AFormateur->LireDateHeure(valeur);
    return TDateTime(valeur);
}
Ref<IMetaInfo> TMethodesDateTime::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(Guid("{8AABE363-6A1D-42E0-88FA-B21A82E42F03}"), QStringLiteral("TDateTime"), {});
}

void TMethodesInt64::Vider(int64_t& AValeur, bool) { AValeur = 0; }
void TMethodesInt64::Serialiser(int64_t AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireInt64(AValeur);
}
int64_t TMethodesInt64::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    int64_t valeur = 0;
    AFormateur->LireInt64(valeur);
    return valeur;
}
Ref<IMetaInfo> TMethodesInt64::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(Guid("{6A0C44CE-41CD-4B2F-AAEC-76260208D4CD}"), QStringLiteral("INT64"), {});
}

void TMethodesIntegerArray::Vider(TIntegerDynArray& AValeur, bool) { AValeur = TIntegerDynArray(); }
void TMethodesIntegerArray::Serialiser(const TIntegerDynArray& AValeur, IFormatter* AFormateur,
                                       TypeClasseFormatSerialisation) {
    AFormateur->EcrireEntier(int32_t(AValeur.size()));
    for (int32_t valeur : AValeur)
        AFormateur->EcrireInteger(valeur);
}
TIntegerDynArray TMethodesIntegerArray::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    TIntegerDynArray valeurs;
    for (int32_t i = 0; i < nombre; ++i) {
        int32_t valeur = 0;
        AFormateur->LireInteger(valeur);
        valeurs.append(valeur);
    }
    return valeurs;
}
Ref<IMetaInfo> TMethodesIntegerArray::DeclarerMetaInfo() {
    return TSingletonMetaInfo::GetMetaInfo(Guid("{E28BD348-A44A-48C3-8C71-350503F7CD89}"), QStringLiteral("TINTEGERDYNARRAY"),
                                           {});
}

TypeArgumentParametre CreerParametreString(const QString& AValeur, const QString& ANom) {
    return parametretype::CreerArgument<TParametreString>(AValeur, ANom);
}
TypeArgumentParametre CreerParametreBooleen(bool AValeur, const QString& ANom) {
    return parametretype::CreerArgument<TParametreBooleen>(AValeur, ANom);
}
TypeArgumentParametre CreerParametreCardinal(uint32_t AValeur, const QString& ANom) {
    return parametretype::CreerArgument<TParametreCardinal>(AValeur, ANom);
}
TypeArgumentParametre CreerParametreDateTime(TDateTime AValeur, const QString& ANom) {
    return parametretype::CreerArgument<TParametreDateTime>(AValeur, ANom);
}
TypeArgumentParametre CreerParametreInt64(int64_t AValeur, const QString& ANom) {
    return parametretype::CreerArgument<TParametreInt64>(AValeur, ANom);
}
TypeArgumentParametre CreerParametreInteger(int32_t AValeur, const QString& ANom) {
    return parametretype::CreerArgument<TParametreInteger>(AValeur, ANom);
}
TypeArgumentParametre CreerParametreIntegerArray(const TIntegerDynArray& AValeur, const QString& ANom) {
    return parametretype::CreerArgument<TParametreIntegerArray>(AValeur, ANom);
}

TDictionnaireParametres::TDictionnaireParametres(const TypeArgumentsParametres& AArguments) {
    for (const auto& [nom, parametre] : AArguments)
        FParametres.insert(nom, parametre);
}

template <class IParametre, class T>
bool TDictionnaireParametres::TryGet(const QString& ANomParametre, T& AValeur) const {
    const auto it = FParametres.constFind(ANomParametre);
    if (it == FParametres.cend())
        return false;
    const Ref<IParametre> parametre = Supports<IParametre>(it.value().get());
    if (!parametre)
        throw EIntfCastError(TexteInterfaceNonSupportee());
    AValeur = parametre->GetValeur();
    return true;
}

template <class IParametre, class T>
T TDictionnaireParametres::Get(const QString& ANomParametre) const {
    T valeur{};
    if (!TryGet<IParametre>(ANomParametre, valeur))
        throw EExceptionLectureFichier(QStringLiteral("Nom de paramètres inconnu"));
    return valeur;
}

bool TDictionnaireParametres::TryGetBooleen(const QString& ANom, bool& AValeur) const {
    return TryGet<IParametreBooleen>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetInteger(const QString& ANom, int32_t& AValeur) const {
    return TryGet<IParametreInteger>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetCardinal(const QString& ANom, uint32_t& AValeur) const {
    return TryGet<IParametreCardinal>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetString(const QString& ANom, QString& AValeur) const {
    return TryGet<IParametreString>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetDateTime(const QString& ANom, TDateTime& AValeur) const {
    return TryGet<IParametreDateTime>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetInt64(const QString& ANom, int64_t& AValeur) const {
    return TryGet<IParametreInt64>(ANom, AValeur);
}
bool TDictionnaireParametres::TryGetIntegerArray(const QString& ANom, TIntegerDynArray& AValeur) const {
    return TryGet<IParametreIntegerArray>(ANom, AValeur);
}

bool TDictionnaireParametres::GetBooleen(const QString& ANom) const { return Get<IParametreBooleen, bool>(ANom); }
int32_t TDictionnaireParametres::GetInteger(const QString& ANom) const { return Get<IParametreInteger, int32_t>(ANom); }
uint32_t TDictionnaireParametres::GetCardinal(const QString& ANom) const { return Get<IParametreCardinal, uint32_t>(ANom); }
QString TDictionnaireParametres::GetString(const QString& ANom) const { return Get<IParametreString, QString>(ANom); }
TDateTime TDictionnaireParametres::GetDateTime(const QString& ANom) const {
    return Get<IParametreDateTime, TDateTime>(ANom);
}
int64_t TDictionnaireParametres::GetInt64(const QString& ANom) const { return Get<IParametreInt64, int64_t>(ANom); }
TIntegerDynArray TDictionnaireParametres::GetIntegerArray(const QString& ANom) const {
    return Get<IParametreIntegerArray, TIntegerDynArray>(ANom);
}

void InitialiserParametresTypes() {
    DeclarerMetaInfoClasse(TParametreString::Classe());
    DeclarerMetaInfoClasse(TParametreBooleen::Classe());
    DeclarerMetaInfoClasse(TParametreCardinal::Classe());
    DeclarerMetaInfoClasse(TParametreDateTime::Classe());
    DeclarerMetaInfoClasse(TParametreInt64::Classe());
    DeclarerMetaInfoClasse(TParametreInteger::Classe());
    DeclarerMetaInfoClasse(TParametreIntegerArray::Classe());
}

} // namespace zv
