#include "services/servicesetablissements.h"

#include "foundation/invocation/infoserviceinvocable.h"
#include "model/base/basexizv.h"
#include "model/documents/fichierexterne.h"
#include "model/documents/fichierexterneservice.h"
#include "model/documents/formatsimpression.h"
#include "records/database/listeproxiesservicesinvocables.h"
#include "records/transactions/transactionportee.h"
#include "services/resultatsbasezv.h"
#include "services/serialisateursarticle.h"

namespace zv {

namespace servicesetablissements {

// The special authorisation of the methods that hand a format's content out.
constexpr int32_t CAutorisationLectureFormat = 12;

uint32_t GenreFichierDeFormat(TypeGenreFormatImpression AGenre) {
    return AGenre == TypeGenreFormatImpression::GFI_Modele ? genres_fichier_externe::FormatImp
                                                           : genres_fichier_externe::SansSousRepertoire;
}

// The relative file name of a format of that name and kind; refuses a name with nothing left.
QString NomFichierFormat(const QString& ANom, TypeGenreFormatImpression AGenre) {
    const QString nom = NomFichierSansChemin(ANom);
    if (nom.isEmpty())
        Creer<TResultatBaseContexteIncorrect>(true)->CreerException()->Raise();
    return TXiFormatImpression::NomFichierDeFormat(nom, AGenre == TypeGenreFormatImpression::GFI_FormatPerso);
}

} // namespace servicesetablissements

QString NomFichierSansChemin(const QString& ANom) {
    QString nom;
    nom.reserve(ANom.size());
    for (const QChar c : ANom)
        if (c != QLatin1Char('/') && c != QLatin1Char('\\') && c != QLatin1Char(':') && c.unicode() >= 0x20 &&
            c.category() != QChar::Other_Control)
            nom.append(c);
    while (nom.contains(QStringLiteral("..")))
        nom.replace(QStringLiteral(".."), QString());
    qsizetype debut = 0;
    while (debut < nom.size() && (nom[debut] == QLatin1Char('.') || nom[debut].isSpace()))
        ++debut;
    return nom.mid(debut).trimmed();
}

// --- establishments

void TServiceEtablissement::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceEtablissement>();
    TXiEtablissement* table = FBaseXiZV->XiEtablissement;
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), table);
    for (const char* methode : {"ModifierNom", "ModifierRang", "ModifierAdresse", "ModifierGenreEtablissement", "ModifierNumeroRNE",
                                "ModifierCP", "ModifierVille", "ModifierTelSecretariat", "ModifierFax", "ModifierOrigineConstruction",
                                "ModifierCheminExportTirosco", "ModifierNumeroHebergement"})
        DeclarerParametreNumeroArticle(info.get(), QString::fromLatin1(methode), QStringLiteral("ANumeroEtablissement"), table);
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("ModifierGenreEtablissement"), QStringLiteral("ANumeroGenreEtablissement"),
                                   FBaseXiZV->XiGenreEtablissement);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceEtablissement::Modifier(uint32_t ANumeroEtablissement, const std::function<void(TypeEtablissement&)>& AChanger) {
    TXiEtablissement& table = *FBaseXiZV->XiEtablissement;
    VerifierModificationAutorisee(table, ANumeroEtablissement);
    TypeEtablissement etablissement = table.ArticleExistant(ANumeroEtablissement);
    AChanger(etablissement);
    table.ModifierArticle(ANumeroEtablissement, etablissement);
}

void TServiceEtablissement::Creer(uint32_t ARangEtablissement, const QString& ANumeroRNE, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiEtablissement& table = *FBaseXiZV->XiEtablissement;
    TypeEtablissement etablissement;
    table.InitialiserArticle(etablissement);
    etablissement.RangEtablissement = ARangEtablissement;
    etablissement.NumeroRNE = ANumeroRNE;
    ANumeroCree = table.Ajouter(etablissement);
}

#define ZV_CHAMP_ETABLISSEMENT(Operation, Type, Champ)                                                                 \
    void TServiceEtablissement::Operation(uint32_t ANumeroEtablissement, Type AValeur) {                               \
        const TOperationServiceBaseZV operation = DebuterOperation();                                                  \
        VerifierUtilisateurModification();                                                                             \
        Modifier(ANumeroEtablissement, [&](TypeEtablissement& E) { E.Champ = AValeur; });                              \
    }

ZV_CHAMP_ETABLISSEMENT(ModifierNom, const QString&, Nom)
ZV_CHAMP_ETABLISSEMENT(ModifierRang, uint32_t, RangEtablissement)
ZV_CHAMP_ETABLISSEMENT(ModifierAdresse, const QString&, Adresse)
ZV_CHAMP_ETABLISSEMENT(ModifierNumeroRNE, const QString&, NumeroRNE)
ZV_CHAMP_ETABLISSEMENT(ModifierCP, const QString&, CP)
ZV_CHAMP_ETABLISSEMENT(ModifierVille, const QString&, Ville)
ZV_CHAMP_ETABLISSEMENT(ModifierTelSecretariat, const QString&, TelSecretariat)
ZV_CHAMP_ETABLISSEMENT(ModifierFax, const QString&, Fax)
ZV_CHAMP_ETABLISSEMENT(ModifierOrigineConstruction, TypeOrigineConstruction, OrigineConstruction)
ZV_CHAMP_ETABLISSEMENT(ModifierCheminExportTirosco, const QString&, CheminExportationTirosco)
ZV_CHAMP_ETABLISSEMENT(ModifierNumeroHebergement, const QString&, NumeroHebergement)

#undef ZV_CHAMP_ETABLISSEMENT

void TServiceEtablissement::ModifierGenreEtablissement(uint32_t ANumeroEtablissement, uint32_t ANumeroGenreEtablissement) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TCustomXi::VerifierArticleExiste(FBaseXiZV->XiGenreEtablissement, ANumeroGenreEtablissement, true);
    Modifier(ANumeroEtablissement, [&](TypeEtablissement& E) { E.NumeroGenreEtablissement = ANumeroGenreEtablissement; });
}

// --- kinds of establishment

void TServiceGenreEtablissement::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceGenreEtablissement>();
    TXiGenreEtablissement* table = FBaseXiZV->XiGenreEtablissement;
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("CreerSurModele"), QStringLiteral("ANumeroCree"), table);
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Creer"), QStringLiteral("ANumeroCree"), table);
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("ModifierLibelle"), QStringLiteral("ANumeroGenreEtablissement"), table);
    DeclarerParametreNumeroArticle(info.get(), QStringLiteral("Supprimer"), QStringLiteral("ANumeroGenreEtablissement"), table);
    DeclarerParametreArticle(info.get(), QStringLiteral("CreerSurModele"), QStringLiteral("AGenreEtablissement"), table);
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceGenreEtablissement::CreerSurModele(const TypeGenreEtablissement& AGenreEtablissement, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    ANumeroCree = FBaseXiZV->XiGenreEtablissement->Ajouter(AGenreEtablissement);
}

void TServiceGenreEtablissement::Creer(const QString& ALibelle, uint32_t& ANumeroCree) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiGenreEtablissement& table = *FBaseXiZV->XiGenreEtablissement;
    TypeGenreEtablissement genre;
    table.InitialiserArticle(genre);
    genre.Libelle = ALibelle;
    ANumeroCree = table.Ajouter(genre);
}

void TServiceGenreEtablissement::ModifierLibelle(uint32_t ANumeroGenreEtablissement, const QString& ALibelle) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiGenreEtablissement& table = *FBaseXiZV->XiGenreEtablissement;
    VerifierModificationAutorisee(table, ANumeroGenreEtablissement);
    TypeGenreEtablissement genre = table.ArticleExistant(ANumeroGenreEtablissement);
    genre.Libelle = ALibelle;
    table.ModifierArticle(ANumeroGenreEtablissement, genre);
}

void TServiceGenreEtablissement::Supprimer(uint32_t ANumeroGenreEtablissement) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiGenreEtablissement& table = *FBaseXiZV->XiGenreEtablissement;
    VerifierSuppressionAutorisee(table, ANumeroGenreEtablissement);
    table.Supprimer(ANumeroGenreEtablissement);
}

// --- print formats

void TServiceFormatImpression::RecenserProxies() {
    const Ref<IInfoServiceInvocable> info = InfoServiceInvocable<IServiceFormatImpression>();
    for (const char* methode :
         {"ModifierNom", "RecupererStreamFichier", "ModifierStreamFichier", "Supprimer", "SupprimerArticle", "VerifierStreamFichier"})
        DeclarerParametreNumeroArticle(info.get(), QString::fromLatin1(methode), QStringLiteral("ANumeroFormatImpression"),
                                       FBaseXiZV->XiFormatImpression);
    for (const char* methode : {"RecupererStreamFichier", "VerifierStreamFichier"})
        info->GetInfoMethodeDeNom(QString::fromLatin1(methode))->FAutorisationsSpeciales =
            servicesetablissements::CAutorisationLectureFormat;
    RecenserProxyGenerique(info.get(), CTypesDeClientServiceZV);
}

void TServiceFormatImpression::Creer(const QString& ANomDuFormat, TypeGenreFormatImpression AGenreFormat,
                                     TFluxSerialisable* AStreamFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierContexte(AStreamFichier != nullptr);
    VerifierUtilisateurModification();
    const QString fichier = servicesetablissements::NomFichierFormat(ANomDuFormat, AGenreFormat);
    TXiFormatImpression& table = *FBaseXiZV->XiFormatImpression;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    TypeFormatImpression format;
    table.InitialiserArticle(format);
    FListe->GetService<IServiceFichierExterne>()->CreerFichier(
        fichier, servicesetablissements::GenreFichierDeFormat(AGenreFormat), AStreamFichier, format.NumeroFichierExterne);
    format.NomDuFormat = ANomDuFormat;
    format.GenreFormat = AGenreFormat;
    format.DateModification = Now();
    table.Ajouter(format);
    transaction->Valider();
}

void TServiceFormatImpression::ModifierNom(uint32_t ANumeroFormatImpression, const QString& ANomDuFormat) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiFormatImpression& table = *FBaseXiZV->XiFormatImpression;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    TypeFormatImpression format = table.ArticleExistant(ANumeroFormatImpression);
    const QString fichier = servicesetablissements::NomFichierFormat(ANomDuFormat, format.GenreFormat);
    FListe->GetService<IServiceFichierExterne>()->ModifierNomFichier(format.NumeroFichierExterne, fichier, true);
    format.NomDuFormat = ANomDuFormat;
    format.DateModification = Now();
    table.ModifierArticle(ANumeroFormatImpression, format);
    transaction->Valider();
}

void TServiceFormatImpression::RecupererStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierContexte(AStreamFichier != nullptr);
    const TypeFormatImpression& format = FBaseXiZV->XiFormatImpression->ArticleExistant(ANumeroFormatImpression);
    FBaseXiZV->XiFichierExterne->ChargerFichier(format.NumeroFichierExterne, *AStreamFichier);
    AStreamFichier->SetPosition(0);
}

void TServiceFormatImpression::ModifierStreamFichier(uint32_t ANumeroFormatImpression, TFluxSerialisable* AStreamFichier) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierContexte(AStreamFichier != nullptr);
    VerifierUtilisateurModification();
    TXiFormatImpression& table = *FBaseXiZV->XiFormatImpression;
    TypeFormatImpression format = table.ArticleExistant(ANumeroFormatImpression);
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    FListe->GetService<IServiceFichierExterne>()->ModifierFichier(format.NumeroFichierExterne, AStreamFichier, false);
    if (format.GenreFormat == TypeGenreFormatImpression::GFI_Modele) {
        format.DateModification = Now();
        table.ModifierArticle(ANumeroFormatImpression, format);
    }
    transaction->Valider();
}

void TServiceFormatImpression::Supprimer(uint32_t ANumeroFormatImpression, bool AFichierPhysique) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    VerifierUtilisateurModification();
    TXiFormatImpression& table = *FBaseXiZV->XiFormatImpression;
    const std::unique_ptr<TTransactionPortee> transaction = DebuterTransaction(table);
    const uint32_t fichier = table.ArticleExistant(ANumeroFormatImpression).NumeroFichierExterne;
    table.Supprimer(ANumeroFormatImpression);
    const Ref<IServiceFichierExterne> fichiers = FListe->GetService<IServiceFichierExterne>();
    if (AFichierPhysique)
        fichiers->SupprimerFichier(fichier, true);
    else
        fichiers->SupprimerArticle(fichier);
    transaction->Valider();
}

void TServiceFormatImpression::Supprimer(uint32_t ANumeroFormatImpression) { Supprimer(ANumeroFormatImpression, true); }

void TServiceFormatImpression::SupprimerArticle(uint32_t ANumeroFormatImpression) { Supprimer(ANumeroFormatImpression, false); }

void TServiceFormatImpression::VerifierStreamFichier(uint32_t ANumeroFormatImpression, bool& AFichierSynchrone) {
    const TOperationServiceBaseZV operation = DebuterOperation();
    AFichierSynchrone = false;
    const TypeFormatImpression* format = FBaseXiZV->XiFormatImpression->Donnees(ANumeroFormatImpression);
    if (!format || !FBaseXiZV->XiFichierExterne->Donnees(format->NumeroFichierExterne))
        return;
    AFichierSynchrone = FBaseXiZV->XiFichierExterne->VerifierFichier(format->NumeroFichierExterne);
}

} // namespace zv
