#include "network/update/protocolesvcmaj.h"

#include "foundation/core/metainfo.h"
#include "foundation/errors/exception.h"
#include "foundation/invocation/infoserviceinvocable.h"
#include "foundation/serialisation/serialisation.h"
#include "foundation/text/conversiontexte.h"
#include "foundation/text/format.h"
#include "foundation/xml/documentxml.h"

namespace zv {

namespace protocolesvcmaj {

const QString& NomElement() {
    static const QString n = QStringLiteral("TypeParamClientSvcMajV1");
    return n;
}

QString TexteBooleen(bool AValeur) { return AValeur ? QStringLiteral("-1") : QStringLiteral("0"); }

} // namespace protocolesvcmaj

TypeVersionSvcMaj VersionSvcMaj(const TypeVersion& AVersion) {
    return TypeVersionSvcMaj(AVersion.Numeros.begin(), AVersion.Numeros.end());
}

TypeVersion VersionDeSvcMaj(const TypeVersionSvcMaj& AVersion) {
    return TypeVersion::Create(std::vector<uint8_t>(AVersion.begin(), AVersion.end()));
}

TypeVersion TypeInfoMajSvcMaj::Version() const {
    const size_t n = qMin<size_t>(NombreNumerosVersion, NumerosVersion.size());
    return TypeVersion::Create(std::vector<uint8_t>(NumerosVersion.begin(), NumerosVersion.begin() + ptrdiff_t(n)));
}

void TypeInfoMajSvcMaj::SetVersion(const TypeVersion& AVersion) {
    NumerosVersion = {};
    NombreNumerosVersion = uint8_t(qMin<size_t>(AVersion.Numeros.size(), NumerosVersion.size()));
    std::copy_n(AVersion.Numeros.begin(), NombreNumerosVersion, NumerosVersion.begin());
}

Ref<IInfoServiceInvocable> InfoServiceSousCleAmorce(Ref<IInfoServiceInvocable> AInfo) {
    // Methods 0 to 2 are those of IInterface, which a peer never reaches.
    for (int32_t i = 3; i < AInfo->GetNombreMethodes(); ++i)
        AInfo->GetInfoMethodeDIndice(i)->FAutorisationsSpeciales = AutorisationsServicesClientSvcMaj;
    return AInfo;
}

// Errors ---------------------------------------------------------------------------------------

QString TSvcMajErreurVersionInexistante::GetMessage() {
    return Format(QStringLiteral("La version %s n'est pas disponible."), {Version});
}

void TSvcMajErreurVersionInexistante::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(Version);
}

void TSvcMajErreurVersionInexistante::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(Version);
}

QString TSvcMajErreurVersionEnCours::GetMessage() {
    return Format(QStringLiteral("La version %s est déjà en cours de téléchargement."), {Version});
}

void TSvcMajErreurVersionEnCours::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(Version);
}

void TSvcMajErreurVersionEnCours::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(Version);
}

QString TSvcMajErreurConnecWinHttp::GetMessage() {
    return Format(QStringLiteral("Connexion internet impossible. Erreur http %d."), {CodeErreur});
}

void TSvcMajErreurConnecWinHttp::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(CodeErreur);
}

void TSvcMajErreurConnecWinHttp::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireEntier(CodeErreur);
}

QString TSvcMajErreurPlaceDisqueInsuffisante::GetMessage() {
    return Format(QStringLiteral("Le téléchargement a été annulé. La place disponible sur le lecteur %s est insuffisante "
                                 "(%d Mo restants)."),
                  {Lecteur, PlaceLibre});
}

void TSvcMajErreurPlaceDisqueInsuffisante::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(PlaceLibre);
    AFormateur->EcrireChaine(Lecteur);
}

void TSvcMajErreurPlaceDisqueInsuffisante::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireEntier(PlaceLibre);
    AFormateur->LireChaine(Lecteur);
}

QString TSvcMajErreurTypeMimeNonValide::GetMessage() {
    return Format(QStringLiteral("Le Type Mime n'est pas valide : %s "), {TypeMime});
}

void TSvcMajErreurTypeMimeNonValide::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(TypeMime);
    AFormateur->EcrireChaine(FContenuReponse);
}

void TSvcMajErreurTypeMimeNonValide::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(TypeMime);
    AFormateur->LireChaine(FContenuReponse);
}

QString TSvcMajErreurFichierNonSigne::GetMessage() {
    return Format(QStringLiteral("Le fichier reçu n'est pas correctement signe. Code Erreur : %s"), {CodeErreur});
}

void TSvcMajErreurFichierNonSigne::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(CodeErreur);
}

void TSvcMajErreurFichierNonSigne::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(CodeErreur);
}

QString TSvcMajErreurInstallation::GetMessage() {
    return Format(QStringLiteral("Un processus en exécution empêche le lancement de l'installation. %s "), {Detail});
}

void TSvcMajErreurInstallation::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(Detail);
}

void TSvcMajErreurInstallation::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(Detail);
}

// Settings element -----------------------------------------------------------------------------

bool StrToBoolSvcMaj(const QString& ATexte) {
    int32_t entier = 0;
    if (TryStrToInt(ATexte, entier))
        return entier != 0;
    if (ATexte.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (ATexte.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    throw EConvertError(Format(QStringLiteral("'%s' n'est pas une valeur booléenne"), {ATexte}));
}

void EcrireParamClientSvcMaj(const TypeParamClientSvcMajV1& AParametres, TNoeudXml ARacine) {
    using protocolesvcmaj::TexteBooleen;
    TNoeudXml element;
    for (const TNoeudXml& enfant : ARacine.Enfants())
        if (enfant.EstElement() && enfant.Nom() == protocolesvcmaj::NomElement()) {
            element = enfant;
            break;
        }
    if (!element)
        element = ARacine.AjouterElement(protocolesvcmaj::NomElement());
    element.SetAttribut(QStringLiteral("MajAutomatique"),
                        TexteBooleen(AParametres.OptionsMaj.Contient(TypeOptionSvcMaj::osmMajAutomatique)));
    element.SetAttribut(QStringLiteral("MajHeureFixe"),
                        TexteBooleen(AParametres.OptionsMaj.Contient(TypeOptionSvcMaj::osmMajHeureFixe)));
    element.SetAttribut(QStringLiteral("MajDerniereVersion"),
                        TexteBooleen(AParametres.OptionsMaj.Contient(TypeOptionSvcMaj::osmDerniereVersion)));
    element.SetAttribut(QStringLiteral("HeureMaj"), QString::number(AParametres.HeureMaj));
    element.SetAttribut(QStringLiteral("MajDemarrage"), TexteBooleen(AParametres.MajDemarrage));
}

bool LireParamClientSvcMaj(TypeParamClientSvcMajV1& AParametres, TNoeudXml ARacine) {
    TNoeudXml element;
    for (const TNoeudXml& enfant : ARacine.Enfants())
        if (enfant.EstElement() && enfant.Nom() == protocolesvcmaj::NomElement()) {
            element = enfant;
            break;
        }
    if (!element)
        return false;
    TypeParamClientSvcMajV1 lus;
    const struct {
        const char* FAttribut;
        TypeOptionSvcMaj FOption;
    } options[] = {{"MajAutomatique", TypeOptionSvcMaj::osmMajAutomatique},
                   {"MajHeureFixe", TypeOptionSvcMaj::osmMajHeureFixe},
                   {"MajDerniereVersion", TypeOptionSvcMaj::osmDerniereVersion}};
    for (const auto& o : options)
        if (StrToBoolSvcMaj(element.Attribut(QString::fromLatin1(o.FAttribut))))
            lus.OptionsMaj.Inclure(o.FOption);
    lus.HeureMaj = StrToInt(element.Attribut(QStringLiteral("HeureMaj")));
    lus.MajDemarrage = StrToBoolSvcMaj(element.Attribut(QStringLiteral("MajDemarrage")));
    AParametres = lus;
    return true;
}

void RecenserProtocoleSvcMaj() {
    DeclarerServiceInvocable<IServiceServeurSvcMaj, TRelaisServiceServeurSvcMaj>();
    DeclarerServiceInvocable<INotifClientSvcMaj, TRelaisNotifClientSvcMaj>();
    DeclarerServiceInvocable<IServiceClientSvcMaj, TRelaisServiceClientSvcMaj>();
    DeclarerMetaInfoClasse(TSvcMajErreurVersionInexistante::Classe());
    DeclarerMetaInfoClasse(TSvcMajErreurVersionEnCours::Classe());
    DeclarerMetaInfoClasse(TSvcMajErreurConnecWinHttp::Classe());
    DeclarerMetaInfoClasse(TSvcMajErreurPlaceDisqueInsuffisante::Classe());
    DeclarerMetaInfoClasse(TSvcMajErreurTypeMimeNonValide::Classe());
    DeclarerMetaInfoClasse(TSvcMajErreurFichierNonSigne::Classe());
    DeclarerMetaInfoClasse(TSvcMajErreurInstallation::Classe());
}

} // namespace zv
