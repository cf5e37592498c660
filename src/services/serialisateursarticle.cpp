#include "services/serialisateursarticle.h"

#include "foundation/text/format.h"
#include "records/database/basexi.h"
#include "records/database/xiclientserveur.h"
#include "records/formatters/binaryformatter.h"
#include "services/exceptionsservices.h"
#include "storage/units/netxi.h"

#include <cstring>

namespace zv {

namespace serialisateursarticle {

uint32_t IdentDeNumero(TXiClientServeur_* ATable, uint32_t ANumero) {
    if (ANumero == 0)
        return 0;
    const uint32_t ident = ATable && ATable->Existe(ANumero) ? ATable->IdentDepuisNumero(ANumero) : 0;
    if (ident == 0)
        throw EExceptionArticleInexistant(ATable, ANumero);
    return ident;
}

uint32_t NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent) {
    if (AIdent == 0)
        return 0;
    if (!ATable)
        throw EExceptionArticleInexistant(nullptr, AIdent);
    return ATable->NumeroDepuisIdentExistant(AIdent);
}

TXiClientServeur_* TableDeNom(IFormatter* AFormateur, const QString& ANom) {
    if (ANom.isEmpty())
        return nullptr;
    if (Ref<IContexteSerialisation> contexte = AFormateur->GetContexte())
        if (auto* base = dynamic_cast<TBaseXi*>(contexte->GetObjetNomme(QStringLiteral("BaseXi"))))
            return base->GetTableDeNomClasse(ANom);
    return nullptr;
}

QString NomDeTable(TXiClientServeur_* ATable) {
    return ATable ? ATable->ClassName() : QString();
}

TInfoMethodeServiceInvocable* Methode(IInfoServiceInvocable* AInfo, const QString& AMethode) {
    TInfoMethodeServiceInvocable* methode = AInfo ? AInfo->GetInfoMethodeDeNom(AMethode) : nullptr;
    if (!methode)
        throw EArgumentInvalide(Format(QStringLiteral("Méthode %s inconnue"), {AMethode}));
    return methode;
}

} // namespace serialisateursarticle

// ---- TSerialisateurParametreCardinal

std::unique_ptr<TConteneurParametre> TSerialisateurParametreCardinal::CreerConteneur(const QString& ANom) {
    return std::make_unique<TConteneurParametreCardinal>(ANom);
}

void TSerialisateurParametreCardinal::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    std::memmove(APtrDst, APtrSrc, 4);
}

void TSerialisateurParametreCardinal::ReinitialiserMemoire(void* APtrValeur, bool) {
    std::memset(APtrValeur, 0, 4);
}

// ---- TSerialisateurNumeroArticle

TSerialisateurNumeroArticle::TSerialisateurNumeroArticle(TXiClientServeur_* ATable)
    : TSerialisateurParametreCardinal(true), FTable(ATable), FNomTable(serialisateursarticle::NomDeTable(ATable)) {}

void TSerialisateurNumeroArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    const uint32_t numero = *static_cast<const uint32_t*>(AConteneur->FAdresseValeur);
    AFormateur->EcrireCardinal(serialisateursarticle::IdentDeNumero(FTable, numero));
}

void TSerialisateurNumeroArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    uint32_t ident = 0;
    if (AFormateur->LireCardinal(ident) < 0)
        return;
    *static_cast<uint32_t*>(AConteneur->FAdresseValeur) = serialisateursarticle::NumeroDIdent(FTable, ident);
}

void TSerialisateurNumeroArticle::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(FNomTable);
}

void TSerialisateurNumeroArticle::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::Deserialiser(AFormateur, AFormat);
    AFormateur->LireChaine(FNomTable);
    FTable = serialisateursarticle::TableDeNom(AFormateur, FNomTable);
}

void TSerialisateurNumeroArticle::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::SerialiserPourTrace(AFormateur, AFormat);
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("NomTable"), [&] { AFormateur->EcrireChaine(FNomTable); });
}

// ---- TSerialisateurNumeroEtGenreArticle

TSerialisateurNumeroEtGenreArticle::TSerialisateurNumeroEtGenreArticle(TInfoParametreServiceInvocable* AGenre,
                                                                       const QList<TXiClientServeur_*>& ATables)
    : TSerialisateurParametreCardinal(true), FInfoParametreGenre(AGenre), FTables(ATables) {
    FCheminGenre.AjouterInfoParametre(AGenre);
    for (TXiClientServeur_* table : FTables)
        FNomsTables.append(serialisateursarticle::NomDeTable(table));
}

std::unique_ptr<TConteneurParametre> TSerialisateurNumeroEtGenreArticle::CreerConteneur(const QString& ANom) {
    auto conteneur = std::make_unique<TConteneurNumeroEtGenreArticle>(ANom);
    if (FInfoParametreGenre)
        conteneur->FConteneurGenreArticle = FInfoParametreGenre->CreerConteneurEx();
    return conteneur;
}

void TSerialisateurNumeroEtGenreArticle::DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur,
                                                           bool ALibererValeur) {
    if (auto* conteneur = dynamic_cast<TConteneurNumeroEtGenreArticle*>(AConteneur.get()))
        if (conteneur->FConteneurGenreArticle && FInfoParametreGenre)
            FInfoParametreGenre->DetruireConteneurEx(std::move(conteneur->FConteneurGenreArticle), ALibererValeur);
    TSerialisateurParametreCardinal::DetruireConteneur(std::move(AConteneur), ALibererValeur);
}

void TSerialisateurNumeroEtGenreArticle::LireAutresParametresSurPile(TypeCadreAppel APtrPile, int32_t ATaillePile,
                                                                     TConteneurParametre* AConteneur) {
    auto* conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    if (!FInfoParametreGenre || !conteneur->FConteneurGenreArticle)
        return;
    FInfoParametreGenre->CopierMemoireEx(FInfoParametreGenre->GetAdresseValeurSurPile(APtrPile, ATaillePile),
                                         conteneur->FConteneurGenreArticle->FAdresseValeur, false);
}

TXiClientServeur_* TSerialisateurNumeroEtGenreArticle::TableDuGenre(uint8_t AGenre) const {
    if (AGenre >= FTables.size())
        throw EArgumentInvalide(Format(QStringLiteral("Genre %d hors de la liste des %d tables du paramètre"),
                                       {int32_t(AGenre), int32_t(FTables.size())}));
    return FTables[AGenre];
}

void TSerialisateurNumeroEtGenreArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                bool) {
    auto* conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    uint8_t genre = 0;
    if (conteneur->FConteneurGenreArticle)
        genre = *static_cast<const uint8_t*>(conteneur->FConteneurGenreArticle->FAdresseValeur);
    TXiClientServeur_* table = TableDuGenre(genre);
    const uint32_t numero = conteneur->FValeur;
    const uint32_t valeur = table ? serialisateursarticle::IdentDeNumero(table, numero) : numero;
    AFormateur->EcrireByte(genre);
    AFormateur->EcrireCardinal(valeur);
}

void TSerialisateurNumeroEtGenreArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur,
                                                                bool) {
    auto* conteneur = static_cast<TConteneurNumeroEtGenreArticle*>(AConteneur);
    uint8_t genre = 0;
    if (AFormateur->LireByte(genre) < 0)
        return;
    TXiClientServeur_* table = TableDuGenre(genre);
    uint32_t valeur = 0;
    if (AFormateur->LireCardinal(valeur) < 0)
        return;
    conteneur->FValeur = table ? serialisateursarticle::NumeroDIdent(table, valeur) : valeur;
    if (conteneur->FConteneurGenreArticle)
        *static_cast<uint8_t*>(conteneur->FConteneurGenreArticle->FAdresseValeur) = genre;
}

void TSerialisateurNumeroEtGenreArticle::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::Serialiser(AFormateur, AFormat);
    FCheminGenre.Serialiser(AFormateur, AFormat);
    AFormateur->EcrireEntier(int32_t(FNomsTables.size()));
    for (const QString& nom : FNomsTables)
        AFormateur->EcrireChaine(nom);
}

void TSerialisateurNumeroEtGenreArticle::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::Deserialiser(AFormateur, AFormat);
    FCheminGenre.Deserialiser(AFormateur, AFormat);
    FInfoParametreGenre = FCheminGenre.Nombre() > 0 ? FCheminGenre.Item(0) : nullptr;
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    // A genre is one byte: a longer list is no list of this serialiser.
    if (nombre < 0 || nombre > 256)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    FTables.clear();
    FNomsTables.clear();
    for (int32_t i = 0; i < nombre; ++i) {
        QString nom;
        AFormateur->LireChaine(nom);
        FNomsTables.append(nom);
        FTables.append(serialisateursarticle::TableDeNom(AFormateur, nom));
    }
}

QStringList TSerialisateurNumeroEtGenreArticle::CheminGenre() const {
    QStringList noms;
    for (int32_t i = FCheminGenre.Nombre(); i-- > 0;)
        noms.append(FCheminGenre.Item(i)->FNom);
    return noms;
}

void TSerialisateurNumeroEtGenreArticle::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreCardinal::SerialiserPourTrace(AFormateur, AFormat);
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("InfoParametreGenre"),
                                 [&] { AFormateur->EcrireChaine(CheminGenre().join(QLatin1Char('.'))); });
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("Tables"), [&] {
        for (const QString& nom : FNomsTables)
            detail::EcrireStructureTrace(AFormateur, QStringLiteral("Table"), [&] {
                AFormateur->EcrireChaine(nom.isEmpty() ? QStringLiteral("NIL") : nom);
            });
    });
}

// ---- TSerialisateurArticle

namespace serialisateursarticle {

class TConteneurArticle : public TConteneurParametre {
public:
    TConteneurArticle(const QString& ANom, TXiClientServeur_* ATable)
        : TConteneurParametre(ANom, ATable->AllouerBuffer(true)), FTable(ATable) {}
    ~TConteneurArticle() override { FTable->LibererBuffer(FAdresseValeur, true); }
    TXiClientServeur_* FTable;
};

TBinaryFormatter& FormateurBinaire(IFormatter* AFormateur) {
    auto* formateur = dynamic_cast<TBinaryFormatter*>(AFormateur);
    if (!formateur)
        throw EArgumentInvalide(QStringLiteral("Un article stocké ne s'écrit qu'avec un formateur binaire"));
    return *formateur;
}

void LeverErreur(const Ref<IErreur>& AErreur) {
    if (AErreur)
        throw Exception(AErreur->GetMessage());
}

// A stored record of the unit, given back on every way out.
class TArticleStocke {
public:
    explicit TArticleStocke(TNetXi* ANetXi) : FNetXi(ANetXi), FArticle(ANetXi->AllouerArticleStocke()) {}
    ~TArticleStocke() { FNetXi->LibererArticleStocke(FArticle); }
    TArticleStocke(const TArticleStocke&) = delete;
    TArticleStocke& operator=(const TArticleStocke&) = delete;
    void* Article() const { return FArticle; }

private:
    TNetXi* FNetXi;
    void* FArticle;
};

} // namespace serialisateursarticle

TSerialisateurArticle::TSerialisateurArticle(TXiClientServeur_* ATable) : TSerialisateurParametreRaw(true), FTable(ATable) {
    FTaille = ATable ? ATable->InfosArticle().FTaille : 0;
}

TNetXi* TSerialisateurArticle::NetXi() {
    if (!FNetXi && FTable)
        FNetXi = dynamic_cast<TNetXi*>(FTable->GetPersistance().get());
    if (!FNetXi)
        throw EArgumentInvalide(Format(QStringLiteral("La table %s n'est pas stockée"),
                                       {FTable ? FTable->ClassName() : QStringLiteral("???")}));
    return FNetXi;
}

std::unique_ptr<TConteneurParametre> TSerialisateurArticle::CreerConteneur(const QString& ANom) {
    if (!FTable)
        throw EArgumentInvalide(QStringLiteral("Article d'une table inconnue"));
    return std::make_unique<serialisateursarticle::TConteneurArticle>(ANom, FTable);
}

void TSerialisateurArticle::DetruireConteneur(std::unique_ptr<TConteneurParametre> AConteneur, bool) {
    // The container gives its record back to the table.
    AConteneur.reset();
}

void TSerialisateurArticle::CopierMemoire(const void* APtrSrc, void* APtrDst, bool) {
    FTable->CopierDonnees(APtrSrc, APtrDst);
}

void TSerialisateurArticle::ReinitialiserMemoire(void* APtrValeur, bool) {
    FTable->ViderDonnees(APtrValeur);
}

void TSerialisateurArticle::ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    TBinaryFormatter& formateur = serialisateursarticle::FormateurBinaire(AFormateur);
    TNetXi* netXi = NetXi();
    const serialisateursarticle::TArticleStocke stocke(netXi);
    Ref<IErreur> erreur;
    netXi->ConvertirVersStocke(AConteneur->FAdresseValeur, stocke.Article(), 0, erreur);
    serialisateursarticle::LeverErreur(erreur);
    netXi->EcrireArticleStocke(formateur, stocke.Article());
}

void TSerialisateurArticle::FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormateur, bool) {
    TBinaryFormatter& formateur = serialisateursarticle::FormateurBinaire(AFormateur);
    TNetXi* netXi = NetXi();
    const serialisateursarticle::TArticleStocke stocke(netXi);
    netXi->LireArticleStocke(formateur, stocke.Article());
    Ref<IErreur> erreur;
    netXi->ConvertirVersMemoire(stocke.Article(), AConteneur->FAdresseValeur, erreur, false);
    serialisateursarticle::LeverErreur(erreur);
}

void TSerialisateurArticle::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireChaine(NetXi()->GetNom());
}

void TSerialisateurArticle::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::Deserialiser(AFormateur, AFormat);
    QString nom;
    AFormateur->LireChaine(nom);
    FNetXi = nullptr;
    FTable = nullptr;
    if (Ref<IContexteSerialisation> contexte = AFormateur->GetContexte())
        FNetXi = dynamic_cast<TNetXi*>(contexte->GetObjetNomme(nom));
    if (FNetXi)
        FTable = FNetXi->Table();
    if (!FTable || FTable->InfosArticle().FTaille != FTaille)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
}

void TSerialisateurArticle::SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TSerialisateurParametreRaw::SerialiserPourTrace(AFormateur, AFormat);
    detail::EcrireStructureTrace(AFormateur, QStringLiteral("NomNetTable"),
                                 [&] { AFormateur->EcrireChaine(FNetXi ? FNetXi->GetNom() : QString()); });
}

// ---- Declarations

void DeclarerParametreNumeroArticle(IInfoServiceInvocable* AInfo, const QString& AMethode, const QString& AParametre,
                                    TXiClientServeur_* ATable) {
    const Ref<TSerialisateurNumeroArticle> serialisateur = Creer<TSerialisateurNumeroArticle>(ATable);
    serialisateursarticle::Methode(AInfo, AMethode)
        ->SetSerialisateurParametre(AParametre, static_cast<ISerialisateurParametre*>(serialisateur.get()));
}

void DeclarerParametreArticle(IInfoServiceInvocable* AInfo, const QString& AMethode, const QString& AParametre,
                              TXiClientServeur_* ATable) {
    const Ref<TSerialisateurArticle> serialisateur = Creer<TSerialisateurArticle>(ATable);
    serialisateursarticle::Methode(AInfo, AMethode)
        ->SetSerialisateurParametre(AParametre, static_cast<ISerialisateurParametre*>(serialisateur.get()));
}

void DeclarerParametreNumeroEtGenreArticle(IInfoServiceInvocable* AInfo, const QString& AMethode,
                                           const QString& AParametreNumero, const QList<TXiClientServeur_*>& ATables,
                                           const QString& AParametreGenre) {
    TInfoMethodeServiceInvocable* methode = serialisateursarticle::Methode(AInfo, AMethode);
    TypeListeInfoParametresServiceInvocable chemin;
    if (!methode->GetListeInfoParametreDeNom(AParametreGenre, chemin) || chemin.Nombre() != 1)
        throw EArgumentInvalide(Format(QStringLiteral("Paramètre de genre %s inconnu de %s"), {AParametreGenre, AMethode}));
    const Ref<TSerialisateurNumeroEtGenreArticle> serialisateur =
        Creer<TSerialisateurNumeroEtGenreArticle>(chemin.Item(0), ATables);
    methode->SetSerialisateurParametre(AParametreNumero, static_cast<ISerialisateurParametre*>(serialisateur.get()));
}

} // namespace zv
