#include "application/options/optionswrapper.h"

#include "foundation/process/lignedecommande.h"
#include "foundation/process/messagesimple.h"
#include "foundation/systeme/path.h"
#include "foundation/text/format.h"
#include "foundation/text/formatsettings.h"
#include "foundation/xml/documentxml.h"
#include "records/properties/sauvegardeurxml.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace zv {

namespace optionswrapper {

QString GDossierFichiers;

// The members of a set as numbers and ranges: [1..3,8,10..11].
QString TexteEnsemble(const TypeByteSet& AEnsemble) {
    QStringList parties;
    for (int i = 0; i < 256; ++i) {
        if (!AEnsemble.Contient(uint8_t(i)))
            continue;
        int fin = i;
        while (fin < 255 && AEnsemble.Contient(uint8_t(fin + 1)))
            ++fin;
        parties << (fin > i ? QStringLiteral("%1..%2").arg(i).arg(fin) : QString::number(i));
        i = fin;
    }
    return u'[' + parties.join(u',') + u']';
}

QStringList NomsEnumeration(const TTypeInfo& AType) {
    if (!AType.FNomsValeurs)
        return {};
    return QString::fromUtf8(AType.FNomsValeurs).split(QStringLiteral(", "));
}

QString NomProgramme() {
    QString programme = TLigneDeCommande::ParamStr(0);
    if (programme.isEmpty())
        programme = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return QFileInfo(programme).completeBaseName();
}

// Raises when a value read has another kind than the variable bound at its path.
void VerifierGenres(const TProprietes& ALues, const TProprietes& AVariables) {
    const auto valeurs = ALues.GetEnumerator();
    while (valeurs->MoveNext()) {
        const TypeCoupleEnumere lu = valeurs->GetCurrent();
        if (AVariables.ProprieteExiste(lu.PathProp) &&
            AVariables.GetAvecException(lu.PathProp).TypeProp != lu.ValeurProp.TypeProp)
            throw EExceptionProprieteTypeMismatch(Format(QStringLiteral("Type mismatch : %s"), {lu.PathProp}));
    }
}

} // namespace optionswrapper

TOptionsWrapper::TOptionsWrapper()
    : FValeurOptions(std::make_unique<TProprietes>()), FValeursParDefaut(std::make_unique<TProprietes>()) {}

TOptionsWrapper::~TOptionsWrapper() = default;

void TOptionsWrapper::DefinirDossierFichiers(const QString& ADossier) {
    optionswrapper::GDossierFichiers = ADossier;
}

void TOptionsWrapper::AddSubTree(const QString& ANomClef) {
    for (TProprietes* sac : {FValeurOptions.get(), FValeursParDefaut.get()})
        if (!sac->ProprieteExiste(ANomClef))
            sac->Ajouter(ANomClef, TypeValeurProp(std::make_unique<TProprietes>()));
}

void TOptionsWrapper::Vider() {
    FValeurOptions->Vider();
    FValeursParDefaut->Vider();
    FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
    Vider();
    BindOptions(TypeModeLiaison::mlInitWrapper);
}

void TOptionsWrapper::Valider() {
    BindOptions(TypeModeLiaison::mlValidWrapper);
}

TAutreInfo* TOptionsWrapper::AjouterInfo(const QString& APathProp, const QString& ADescr) {
    auto info = std::make_unique<TAutreInfo>();
    info->Description = ADescr;
    TAutreInfo* resultat = info.get();
    FAutresInfos[APathProp.toLower()] = std::move(info);
    return resultat;
}

const TAutreInfo* TOptionsWrapper::Info(const QString& APathProp) const {
    const auto it = FAutresInfos.find(APathProp.toLower());
    return it == FAutresInfos.end() ? nullptr : it->second.get();
}

template <class T>
void TOptionsWrapper::BindValeur(const QString& APathProp, T& AVal, TypeModeLiaison AMode, const QString& ADescr,
                                 const T& AValDef) {
    if (AMode == TypeModeLiaison::mlInitWrapper) {
        FValeurOptions->Affecter(APathProp, TypeValeurProp(AVal));
        FValeursParDefaut->Affecter(APathProp, TypeValeurProp(AValDef));
        AjouterInfo(APathProp, ADescr);
    } else if (FValeurOptions->ProprieteExiste(APathProp))
        FValeurOptions->Lier(APathProp, AVal, TypeSensLiaison::sLire);
}

void TOptionsWrapper::Bind(const QString& APathProp, int32_t& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           int32_t AValDef) {
    BindValeur(APathProp, AVal, AMode, ADescr, AValDef);
}
void TOptionsWrapper::Bind(const QString& APathProp, uint32_t& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           uint32_t AValDef) {
    BindValeur(APathProp, AVal, AMode, ADescr, AValDef);
}
void TOptionsWrapper::Bind(const QString& APathProp, int64_t& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           int64_t AValDef) {
    BindValeur(APathProp, AVal, AMode, ADescr, AValDef);
}
void TOptionsWrapper::Bind(const QString& APathProp, TExtended& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           TExtended AValDef) {
    BindValeur(APathProp, AVal, AMode, ADescr, AValDef);
}
void TOptionsWrapper::Bind(const QString& APathProp, TDateTime& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           TDateTime AValDef) {
    BindValeur(APathProp, AVal, AMode, ADescr, AValDef);
}
void TOptionsWrapper::Bind(const QString& APathProp, QString& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           const QString& AValDef) {
    BindValeur(APathProp, AVal, AMode, ADescr, AValDef);
}
void TOptionsWrapper::Bind(const QString& APathProp, bool& AVal, TypeModeLiaison AMode, const QString& ADescr,
                           bool AValDef) {
    BindValeur(APathProp, AVal, AMode, ADescr, AValDef);
}

void TOptionsWrapper::BindEnumNonType(const QString& APathProp, void* AVal, TypeModeLiaison AMode,
                                      const TTypeInfo& ATypeInfoEnum, const QString& ADescr, const void* AValDef) {
    if (AMode == TypeModeLiaison::mlInitWrapper) {
        FValeurOptions->Affecter(APathProp, TypeValeurProp(int32_t(LireOrdinal(AVal, ATypeInfoEnum.FOrdType))));
        FValeursParDefaut->Affecter(APathProp, TypeValeurProp(int32_t(LireOrdinal(AValDef, ATypeInfoEnum.FOrdType))));
        TAutreInfo* info = AjouterInfo(APathProp, ADescr);
        info->StrDuType = QString::fromUtf8(ATypeInfoEnum.FNom);
        info->MinEnum = int32_t(ATypeInfoEnum.FMin);
        info->ListeEnum = optionswrapper::NomsEnumeration(ATypeInfoEnum);
        return;
    }
    if (!FValeurOptions->ProprieteExiste(APathProp))
        return;
    const auto valeur = int32_t(FValeurOptions->GetAvecException(APathProp));
    if (valeur >= ATypeInfoEnum.FMin && valeur <= ATypeInfoEnum.FMax)
        EcrireOrdinal(AVal, ATypeInfoEnum.FOrdType, valeur);
}

void TOptionsWrapper::BindSetNonType(const QString& APathProp, void* AVal, TypeModeLiaison AMode,
                                     const TTypeInfo* ATypeInfoSetof, int ATaille, const QString& ADescr,
                                     const void* AValDef) {
    const int taille = qBound(0, ATaille, int(sizeof(TypeByteSet)));
    if (AMode == TypeModeLiaison::mlInitWrapper) {
        FValeurOptions->SetValeur(APathProp, TValeurProp::CreateSet(taille, AVal), true);
        FValeursParDefaut->SetValeur(APathProp, TValeurProp::CreateSet(taille, AValDef), true);
        TAutreInfo* info = AjouterInfo(APathProp, ADescr);
        if (ATypeInfoSetof) {
            info->PremierElementSet = int32_t(ATypeInfoSetof->FMin / 8 * 8);
            if (const TTypeInfo* element = ATypeInfoSetof->FElement) {
                info->StrDuType = QString::fromUtf8(element->FNom);
                info->MinEnum = int32_t(element->FMin);
                info->ListeEnum = optionswrapper::NomsEnumeration(*element);
            }
        }
        return;
    }
    if (FValeurOptions->ProprieteExiste(APathProp) &&
        FValeurOptions->GetAvecException(APathProp).TypeProp == TypeTypeProp::tvSet)
        FValeurOptions->GetSet(APathProp, AVal, taille);
}

void TOptionsWrapper::BindSet(const QString& APathProp, void* AVal, TypeModeLiaison AMode, int ATaille,
                              const QString& ADescr, const void* AValDef) {
    BindSetNonType(APathProp, AVal, AMode, nullptr, ATaille, ADescr, AValDef);
}

bool TOptionsWrapper::Option(int32_t ANumero, QString& APath, TypeValeurProp& AValeur) const {
    if (ANumero < 0)
        return false;
    const auto valeurs = FValeurOptions->GetEnumerator();
    for (int32_t i = 0; valeurs->MoveNext(); ++i)
        if (i == ANumero) {
            TypeCoupleEnumere couple = valeurs->GetCurrent();
            APath = couple.PathProp;
            AValeur = couple.ValeurProp;
            return true;
        }
    return false;
}

int32_t TOptionsWrapper::GetNbOptions() const {
    int32_t nombre = 0;
    const auto valeurs = FValeurOptions->GetEnumerator();
    while (valeurs->MoveNext())
        ++nombre;
    return nombre;
}

QString TOptionsWrapper::GetStrIdentifiant(int32_t ANumero) const {
    QString path;
    TypeValeurProp valeur;
    return Option(ANumero, path, valeur) ? path : QString();
}

QString TOptionsWrapper::GetStrDescription(int32_t ANumero) const {
    QString path;
    TypeValeurProp valeur;
    if (!Option(ANumero, path, valeur))
        return QString();
    const TAutreInfo* info = Info(path);
    return info ? info->Description : QString();
}

QString TOptionsWrapper::GetStrType(int32_t ANumero) const {
    QString path;
    TypeValeurProp valeur;
    if (!Option(ANumero, path, valeur))
        return QString();
    const TAutreInfo* info = Info(path);
    if (info && !info->StrDuType.isEmpty())
        return info->StrDuType;
    switch (valeur.TypeProp) {
    case TypeTypeProp::tvInteger:
        return QStringLiteral("Integer");
    case TypeTypeProp::tvCardinal:
        return QStringLiteral("Cardinal");
    case TypeTypeProp::tvInt64:
        return QStringLiteral("Int64");
    case TypeTypeProp::tvExtended:
        return QStringLiteral("Extended");
    case TypeTypeProp::tvString:
        return QStringLiteral("STRING");
    case TypeTypeProp::tvBoolean:
        return QStringLiteral("Boolean");
    case TypeTypeProp::tvProprietes:
        return QStringLiteral("Proprietes");
    case TypeTypeProp::tvSet:
        return QStringLiteral("Set");
    case TypeTypeProp::tvBlob:
        return QStringLiteral("Blob");
    case TypeTypeProp::tvTDateTime:
        return QStringLiteral("TDateTime");
    }
    return QString();
}

QString TOptionsWrapper::GetStrValeur(int32_t ANumero) const {
    QString path;
    TypeValeurProp valeur;
    if (!Option(ANumero, path, valeur))
        return QString();
    const TAutreInfo* info = Info(path);
    const bool avecNoms = info && !info->ListeEnum.isEmpty();
    switch (valeur.TypeProp) {
    case TypeTypeProp::tvInteger: {
        if (!avecNoms)
            return QString::number(valeur.VInteger);
        const int64_t position = int64_t(valeur.VInteger) - info->MinEnum;
        return position >= 0 && position < info->ListeEnum.size() ? info->ListeEnum.at(position)
                                                                   : QString::number(position);
    }
    case TypeTypeProp::tvCardinal:
        return QString::number(valeur.VCardinal);
    case TypeTypeProp::tvInt64:
        return QString::number(valeur.VInt64);
    case TypeTypeProp::tvExtended:
        return Format(QStringLiteral("%g"), {double(valeur.VExtended)});
    case TypeTypeProp::tvString:
        return QString(valeur);
    case TypeTypeProp::tvBoolean:
        return valeur.VBoolean ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TypeTypeProp::tvProprietes:
        return QStringLiteral("...");
    case TypeTypeProp::tvSet: {
        if (!avecNoms)
            return optionswrapper::TexteEnsemble(valeur.VSet);
        QStringList noms;
        for (int i = 0; i < 256; ++i)
            if (valeur.VSet.Contient(uint8_t(i))) {
                const int64_t position = int64_t(i) + info->PremierElementSet - info->MinEnum;
                noms << (position >= 0 && position < info->ListeEnum.size() ? info->ListeEnum.at(position)
                                                                            : QString::number(position));
            }
        return u'[' + noms.join(QStringLiteral(", ")) + u']';
    }
    case TypeTypeProp::tvBlob:
        return QStringLiteral("Blob");
    case TypeTypeProp::tvTDateTime:
        return FormatDateTime(QStringLiteral("c"), TDateTime(valeur.VTDateTime), FormatSettings());
    }
    return QString();
}

bool TOptionsWrapper::GetEstValeurParDefaut(int32_t ANumero) const {
    QString path;
    TypeValeurProp valeur;
    if (!Option(ANumero, path, valeur) || !FValeursParDefaut->ProprieteExiste(path))
        return false;
    return valeur == FValeursParDefaut->GetAvecException(path);
}

bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero, QWidget* AParent) {
    QString path;
    TypeValeurProp valeur;
    if (!Option(ANumero, path, valeur))
        return true;
    if (valeur.TypeProp == TypeTypeProp::tvBoolean)
        FValeurOptions->Affecter(path, TypeValeurProp(!valeur.VBoolean));
    else if (FOptionSaisiesDiverses && valeur.TypeProp != TypeTypeProp::tvProprietes &&
             valeur.TypeProp != TypeTypeProp::tvBlob) {
        const TAutreInfo* info = Info(path);
        const QString titre = Format(QStringLiteral("Modification de %s (%s)"), {path, GetStrType(ANumero)});
        if (FOptionSaisiesDiverses->SaisirValeur(valeur, titre, info ? info->MinEnum : 0,
                                                 info ? info->ListeEnum : QStringList(), AParent))
            FValeurOptions->Affecter(path, valeur);
    }
    return true;
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
    QString path;
    TypeValeurProp valeur;
    if (Option(ANumero, path, valeur) && FValeursParDefaut->ProprieteExiste(path))
        FValeurOptions->Affecter(path, FValeursParDefaut->GetAvecException(path));
    return true;
}

QString TOptionsWrapper::FichierSauvegarde() const {
    const QString dossier = optionswrapper::GDossierFichiers.isEmpty()
                                ? RepertoireModule(true)
                                : IncludeTrailingPathDelimiter(optionswrapper::GDossierFichiers);
    return dossier + FNomOptions + u'_' + optionswrapper::NomProgramme() + QStringLiteral("_POD.xml");
}

void TOptionsWrapper::ToFile() {
    try {
        TDocumentXml document;
        const TNoeudXml racine = document.Noeud().AjouterElement(QStringLiteral("Options"));
        TSauvegardeurXML::EcrireXML(FValeurOptions.get(), racine);
        TOptionsEcritureXml options;
        options.Indentation = TIndentationXml::Espaces;
        document.SauverFichier(FichierSauvegarde(), options);
    } catch (...) {
        // Saving is a convenience for developers: a failure changes nothing.
    }
}

void TOptionsWrapper::FromFile() {
    const QString fichier = FichierSauvegarde();
    if (!QFileInfo::exists(fichier))
        return;
    if (TLigneDeCommande::ParamCount() == 0) {
        const QString question = QStringLiteral("Voulez-vous lire le fichier xml (") + ClassName() +
                                 QStringLiteral(") d'options alors que le logiciel a été compilé en mode release\r\n"
                                                "et que le fichier xml ne contient pas forcément les options de "
                                                "production ?");
        constexpr uint16_t ouiNon = 0b11;
        if (AfficherMessageSimple(true, question, QString(), 2, ouiNon, nullptr, false, false, 0) != 6)
            return;
    }
    try {
        TDocumentXml document;
        document.ChargerFichier(fichier);
        const TNoeudXml racine = document.Racine();
        if (racine.EstNul() || racine.Nom() != QStringLiteral("Options"))
            throw EExceptionSauvegardeurXML(QStringLiteral("Options attendues"));
        auto lues = std::make_unique<TProprietes>();
        TSauvegardeurXML::LireXML(*lues, racine);
        // The variables' kinds, so that a value of another kind changes no variable.
        Initialiser();
        optionswrapper::VerifierGenres(*lues, *FValeurOptions);
        FValeurOptions = std::move(lues);
        Valider();
    } catch (...) {
        QFile::remove(fichier);
    }
}

void TOptionsWrapper::DeleteFile() {
    QFile::remove(FichierSauvegarde());
}

} // namespace zv
