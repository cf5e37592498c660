#include "storage/basefile/commandes.h"

#include "foundation/text/encodage.h"
#include "foundation/text/format.h"
#include "foundation/types/customparametre.h"
#include "records/formatters/binaryformatter.h"
#include "storage/basefile/netbase.h"
#include "storage/basefile/netformatter.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/units/netxi.h"

namespace zv {

namespace commandes {

TBinaryFormatter& FormateurBinaire(IFormatter* AFormateur) {
    auto* binaire = dynamic_cast<TBinaryFormatter*>(AFormateur);
    if (!binaire)
        throw EExceptionNet(QStringLiteral("Une commande s'écrit et se lit en binaire"));
    return *binaire;
}

} // namespace commandes

// ---- TCommandeModification

void TCommandeModification::SerialiserFichierCommandes(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->EcrireChaine(FCible ? FCible->Nom() : FNomCible);
    SerialiserContenu(AFormateur);
}

void TCommandeModification::DeserialiserFichierCommandes(IFormatter* AFormateur, TypeClasseFormatSerialisation) {
    AFormateur->LireChaine(FNomCible);
    FCible = nullptr;
    if (auto* net = dynamic_cast<TNetFormatter*>(AFormateur))
        if (TNetBase* base = net->Base())
            FCible = base->GetNetDonneeParNom(FNomCible);
    DeserialiserContenu(AFormateur);
}

void TCommandeModification::Appliquer(Ref<IErreur>& AErreur) {
    if (!FCible)
        return;
    try {
        FCible->AppliquerCommande(*this, AErreur);
    } catch (const std::exception& e) {
        AjouterErreur(ResultatDException(e).get(), AErreur, Format(QStringLiteral("Commande %s"), {Alias()}));
    }
}

// ---- TArticleNetXiSerialise

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi) : FNetXi(ANetXi), FStocke(ANetXi->AllouerArticleStocke()) {}

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumero) : TArticleNetXiSerialise(ANetXi) {
    const void* donnees = ANetXi->Table() ? ANetXi->Table()->DonneesDeNumero(ANumero) : nullptr;
    if (!donnees)
        return;
    FIdent = ANetXi->IdentStocke(ANumero);
    Ref<IErreur> erreur;
    ANetXi->ConvertirVersStocke(donnees, FStocke, ANumero, erreur);
    if (erreur)
        throw EExceptionSerialisationArticle(erreur.get());
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
    FNetXi->LibererArticleStocke(FStocke);
}

void TArticleNetXiSerialise::Ecrire(TBinaryFormatter& AFormateur) const {
    AFormateur.EcrireByte(0);
    AFormateur.EcrireCardinal(FIdent);
    AFormateur.EcrireInteger(FNetXi->TailleArticle());
    FNetXi->EcrireArticleStocke(AFormateur, FStocke);
}

void TArticleNetXiSerialise::Lire(TBinaryFormatter& AFormateur) {
    uint8_t zero = 0;
    AFormateur.LireByte(zero);
    AFormateur.LireCardinal(FIdent);
    int32_t taille = 0;
    AFormateur.LireInteger(taille);
    FNetXi->LireArticleStocke(AFormateur, FStocke);
}

// ---- "MA"

TCommandeModificationArticleElementaire::TCommandeModificationArticleElementaire(bool ALibererAZero)
    : TCommandeModificationArticle(ALibererAZero) {
    FActions = {TypeActionCommandeSerialisee::ACS_EcritureDansFichier, TypeActionCommandeSerialisee::ACS_DiffusionClient};
}

TCommandeModificationArticleElementaire::TCommandeModificationArticleElementaire(TNetXi* ATable, uint32_t ANumero,
                                                                                 uint8_t AOperation)
    : TCommandeModificationArticleElementaire(true) {
    FCible = ATable;
    FOperation = AOperation & 0x7F;
    FArticle = std::make_unique<TArticleNetXiSerialise>(ATable, ANumero);
}

TCommandeModificationArticleElementaire::~TCommandeModificationArticleElementaire() = default;

const TArticleNetXiSerialise& TCommandeModificationArticleElementaire::Article() {
    if (!FArticle) {
        auto* table = dynamic_cast<TNetXi*>(FCible);
        if (!table || !FFluxLu)
            throw EExceptionLectureFichier(QStringLiteral("Commande MA sans table"));
        auto article = std::make_unique<TArticleNetXiSerialise>(table);
        FFluxLu->SetPosition(0);
        TBinaryFormatter formateur(FEncodageLu, FFluxLu.get(), false);
        article->Lire(formateur);
        FArticle = std::move(article);
    }
    return *FArticle;
}

void TCommandeModificationArticleElementaire::SerialiserContenu(IFormatter* AFormateur) {
    TBinaryFormatter& formateur = commandes::FormateurBinaire(AFormateur);
    formateur.EcrireInteger(FOperation);
    TMemoryStream bloc;
    TBinaryFormatter formateurBloc(formateur.GetEncodage(), &bloc, false);
    if (FArticle)
        FArticle->Ecrire(formateurBloc);
    formateur.EcrireFlux(&bloc);
}

void TCommandeModificationArticleElementaire::DeserialiserContenu(IFormatter* AFormateur) {
    TBinaryFormatter& formateur = commandes::FormateurBinaire(AFormateur);
    int32_t operation = 0;
    formateur.LireInteger(operation);
    FOperation = uint8_t(operation) & 0x7F;
    FFluxLu = std::make_unique<TMemoryStream>();
    formateur.LireFlux(FFluxLu.get());
    FEncodageLu = formateur.GetEncodage();
    FArticle.reset();
}

void TCommandeModificationArticleElementaire::Rejouer(TNetXi& ANetXi, Ref<IErreur>& AErreur) {
    const TArticleNetXiSerialise& article = Article();
    // A creation takes the identifier its stored record holds; a change or a deletion finds its
    // record by the identifier, whatever number the table gave it.
    const uint32_t numero = FOperation == cActionCreation ? 0 : ANetXi.NumeroDIdentStocke(article.Ident());
    ANetXi.TraiterCommande(article.Stocke(), FOperation, AErreur, numero);
}

// ---- "SB"

TCommandeSuppressionArticlesBatch::TCommandeSuppressionArticlesBatch(bool ALibererAZero)
    : TCommandeModificationArticle(ALibererAZero) {
    FActions = {TypeActionCommandeSerialisee::ACS_EcritureDansFichier, TypeActionCommandeSerialisee::ACS_DiffusionClient};
}

TCommandeSuppressionArticlesBatch::TCommandeSuppressionArticlesBatch(TNetXi* ATable, const TCardinalDynArray& ANumeros)
    : TCommandeSuppressionArticlesBatch(true) {
    FCible = ATable;
    FNumeros = ANumeros;
}

void TCommandeSuppressionArticlesBatch::SerialiserContenu(IFormatter* AFormateur) {
    AFormateur->EcrireEntier(int32_t(FNumeros.size()));
    for (uint32_t numero : std::as_const(FNumeros))
        AFormateur->EcrireNaturel(numero);
}

void TCommandeSuppressionArticlesBatch::DeserialiserContenu(IFormatter* AFormateur) {
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    if (nombre < 0)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    VerifierNombreALire(AFormateur, int64_t(nombre) * 4);
    auto* table = dynamic_cast<TNetXi*>(FCible);
    FNumeros.clear();
    FNumerosTable.clear();
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        AFormateur->LireNaturel(ident);
        const uint32_t numero = table ? table->NumeroDIdentStocke(ident) : 0;
        if (numero != 0) {
            FNumeros.append(ident);
            FNumerosTable.append(numero);
        }
    }
}

void TCommandeSuppressionArticlesBatch::Rejouer(TNetXi& ANetXi, Ref<IErreur>& AErreur) {
    ANetXi.SupprimerArticlesEnBatch(FNumerosTable, AErreur);
}

// ---- "MP"

TCommandeModificationParametreBase::TCommandeModificationParametreBase(bool ALibererAZero)
    : TCommandeModification(ALibererAZero) {
    FActions = {TypeActionCommandeSerialisee::ACS_EcritureDansFichier, TypeActionCommandeSerialisee::ACS_DiffusionClient};
}

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ACible,
                                                                       const TypeParametres& AParametres, int32_t AIndex,
                                                                       const QString& ANomBloc)
    : TCommandeModificationParametreBase(true) {
    FCible = ACible;
    FParametres = AParametres;
    FIndex = AIndex;
    FNomBloc = ANomBloc;
}

void TCommandeModificationParametreBase::SerialiserContenu(IFormatter* AFormateur) {
    AFormateur->EcrireChaine(FNomBloc);
    AFormateur->EcrireEntier(FIndex);
    AFormateur->EcrireEntier(int32_t(FParametres.size()));
    for (const auto& [nom, parametre] : std::as_const(FParametres)) {
        AFormateur->EcrireChaine(nom);
        AFormateur->EcrireObjet(parametre.get(), TFSElements::Filtre());
    }
}

void TCommandeModificationParametreBase::DeserialiserContenu(IFormatter* AFormateur) {
    AFormateur->LireChaine(FNomBloc);
    AFormateur->LireEntier(FIndex);
    int32_t nombre = 0;
    AFormateur->LireEntier(nombre);
    if (nombre < 0)
        throw EReadError(QStringLiteral("Erreur de lecture du flux"));
    VerifierNombreALire(AFormateur, nombre);
    FParametres.clear();
    for (int32_t i = 0; i < nombre; ++i) {
        QString nom;
        AFormateur->LireChaine(nom);
        Ref<IInterface> parametre;
        // Only typed parameters: another class named in the stream is refused before it is made.
        AFormateur->LireObjet(TFSElements::Filtre(), parametre, &TCustomParametre::Classe());
        if (parametre)
            FParametres.append({nom, parametre});
    }
}

// ---- "NO"

TCommandeNotification::TCommandeNotification(bool ALibererAZero) : TCommandeModification(ALibererAZero) {
    FActions = {TypeActionCommandeSerialisee::ACS_DiffusionClient};
}

TCommandeNotification::TCommandeNotification(TCustomNetDonnee* ACible, const QByteArray& AArguments, int32_t AIndexMethode,
                                             const TGUID& AInterface)
    : TCommandeNotification(true) {
    FCible = ACible;
    FArguments = AArguments;
    FIndexMethode = AIndexMethode;
    FInterface = AInterface;
}

void TCommandeNotification::SerialiserContenu(IFormatter* AFormateur) {
    TBinaryFormatter& formateur = commandes::FormateurBinaire(AFormateur);
    formateur.EcrireGUID(FInterface);
    formateur.EcrireInteger(FIndexMethode);
    TMemoryStream arguments(FArguments);
    formateur.EcrireFlux(&arguments);
}

void TCommandeNotification::DeserialiserContenu(IFormatter* AFormateur) {
    TBinaryFormatter& formateur = commandes::FormateurBinaire(AFormateur);
    formateur.LireGUID(FInterface);
    formateur.LireInteger(FIndexMethode);
    TMemoryStream arguments;
    formateur.LireFlux(&arguments);
    FArguments = arguments.Octets();
}

// ---- "NOTIFICATIONS"

TNetDonneeNotification::TNetDonneeNotification(TNetBase* ABase) : TCustomNetDonnee(ABase, QStringLiteral("NOTIFICATIONS")) {}

void TNetDonneeNotification::AppliquerCommande(TCommandeModification& ACommande, Ref<IErreur>&) {
    auto* notification = dynamic_cast<TCommandeNotification*>(&ACommande);
    if (notification && FRecepteur)
        FRecepteur(notification->Interface(), notification->IndexMethode(), notification->Arguments());
}

Ref<TCommandeModification> CreerCommandeDAlias(const QString& AAlias) {
    if (AAlias == QLatin1String("MA"))
        return Creer<TCommandeModificationArticleElementaire>(true);
    if (AAlias == QLatin1String("SB"))
        return Creer<TCommandeSuppressionArticlesBatch>(true);
    if (AAlias == QLatin1String("MP"))
        return Creer<TCommandeModificationParametreBase>(true);
    if (AAlias == QLatin1String("NO"))
        return Creer<TCommandeNotification>(true);
    return nullptr;
}

} // namespace zv
