#include "storage/units/netxi.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"
#include "records/database/basexi.h"
#include "records/database/publisherbasexi.h"
#include "records/formatters/binaryformatter.h"
#include "records/tables/hookxi.h"
#include "storage/basefile/commandes.h"
#include "storage/basefile/netbase.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/errors/resultatsbase.h"

#include <cstring>
#include <utility>

namespace zv {

namespace netxi {

// A record buffer of a table, given back at the end of the scope.
class TBufferTableNet {
public:
    explicit TBufferTableNet(TCustomXi* AXi) : FXi(AXi), FBuffer(AXi->AllouerBuffer(true)) {}
    ~TBufferTableNet() { FXi->LibererBuffer(FBuffer, true); }
    TBufferTableNet(const TBufferTableNet&) = delete;
    TBufferTableNet& operator=(const TBufferTableNet&) = delete;
    void* Donnees() const noexcept { return FBuffer; }

private:
    TCustomXi* FXi;
    void* FBuffer;
};

// A record buffer read, given back at the end of the scope.
class TBufferLu {
public:
    TBufferLu(TCustomXi* AXi, void* ABuffer) : FXi(AXi), FBuffer(ABuffer) {}
    ~TBufferLu() { FXi->LibererBuffer(FBuffer, true); }
    TBufferLu(const TBufferLu&) = delete;
    TBufferLu& operator=(const TBufferLu&) = delete;

private:
    TCustomXi* FXi;
    void* FBuffer;
};

uint32_t LireCardinalNet(TStream* AFlux) {
    uint32_t valeur = 0;
    AFlux->ReadBuffer(&valeur, 4);
    return valeur;
}

void EcrireCardinalNet(TStream* AFlux, uint32_t AValeur) {
    AFlux->WriteBuffer(&AValeur, 4);
}

} // namespace netxi

// ---- TActionPostLectureArticle

void TActionPostLectureArticle::DoExecuter(uint32_t ANumeroArticle, Ref<IErreur>& AErreur) {
    if (!FActif)
        return;
    try {
        Executer(ANumeroArticle, AErreur);
    } catch (const Exception& e) {
        AjouterErreurMessage(QStringLiteral("Exception TActionPostLectureArticle.DoExecuter") + e.Message(), AErreur,
                             QStringLiteral("Exception TActionPostLectureArticle.DoExecuter"));
    }
}

// ---- TNetXi

TNetXi::TNetXi(TNetBase* ABase, std::vector<uint8_t> AVersionMinimale, const QString& ANom, TXiClientServeur_* ATable,
               TBaseXi* ABaseXi, const TClasseArticleXi& AClasseStockee)
    : TImplemente(ABase, std::move(AVersionMinimale), ANom, AClasseStockee), FTable(ATable), FBaseXi(ABaseXi) {
    if (FTable && !(FBase && FBase->EtatActif(9))) {
        FTable->SetPersistance(this);
        FPersistanceInscrite = true;
    }
}

TNetXi::~TNetXi() {
    if (FPersistanceInscrite && FTable && FTable->GetPersistance().get() == static_cast<IPersistanceXi*>(this))
        FTable->SetPersistance(nullptr);
}

bool TNetXi::Silencieux() const {
    return FBase && FBase->EtatActif(0);
}

QString TNetXi::GetNomTable() const {
    return FTable ? QString::fromLatin1(FTable->ClassType().FNom) : QString();
}

int32_t TNetXi::NombreArticles() {
    return FTable ? FTable->NbArticles() : 0;
}

QString TNetXi::MessageArticleInexistant() const {
    return Format(QStringLiteral("Article inexistant %s (%s)"), {FNom, NomClasse()});
}

void TNetXi::AjouterActionPostLecture(std::unique_ptr<TActionPostLectureArticle> AAction) {
    FActionsPostLecture.push_back(std::move(AAction));
}

void TNetXi::NoterChangement(uint32_t ANumero) {
    if (FEnvoiPartiel)
        FArticlesModifies.insert(ANumero);
}

void TNetXi::AjouterErreurDeserialisation(Ref<IErreur>& AErreur, const QString& ADetail) const {
    AjouterErreurMessage(ADetail, AErreur,
                         Format(QStringLiteral("Erreur conversion déserialisation %s (%s)"), {FNom, NomClasse()}));
}

void TNetXi::AjouterErreurSerialisation(Ref<IErreur>& AErreur, const QString& ADetail) const {
    AjouterErreurMessage(ADetail, AErreur, Format(QStringLiteral("Erreur conversion sérialisation %s"), {FNom}));
}

void TNetXi::DeserialiserArticle(const void* AArticleNet, void* AArticle, bool, Ref<IErreur>& AErreur) {
    if (!FTable || FTable->InfosArticle().FTypeInfo != InfosStockees().FTypeInfo) {
        AjouterErreurDeserialisation(AErreur, QStringLiteral("Pas de conversion de l'article stocké"));
        return;
    }
    FTable->CopierDonnees(AArticleNet, AArticle);
}

void TNetXi::SerialiserArticle(const void* AArticle, void* AArticleNet, uint32_t, Ref<IErreur>& AErreur) {
    if (!FTable || FTable->InfosArticle().FTypeInfo != InfosStockees().FTypeInfo) {
        AjouterErreurSerialisation(AErreur, QStringLiteral("Pas de conversion vers l'article stocké"));
        return;
    }
    FTable->CopierDonnees(AArticle, AArticleNet);
}

// ---- Persistence

template <class T>
Ref<IResultat> TNetXi::ResultatRefus() {
    Ref<T> resultat = zv::Creer<T>(true);
    resultat->SetTable(this, FNom);
    if constexpr (std::is_base_of_v<TResultatBaseInfosIndex, T>) {
        if (FTable && FTable->HookRefus())
            resultat->FInfosIndex = FTable->HookRefus()->ToString();
    }
    return resultat.template As<IResultat>();
}

void TNetXi::Creer(const void* AArticle, uint32_t& ANumero, Ref<IResultat>& AResultat) {
    ANumero = 0;
    AResultat = nullptr;
    netxi::TBufferTableNet buffer(FTable);
    FTable->CopierDonnees(AArticle, buffer.Donnees());
    const uint32_t ident = uint32_t(FTable->DernierIdent()) + 1;
    FTable->AffecterIdentDonnees(buffer.Donnees(), ident);
    AvantChangement(cActionCreation, buffer.Donnees());
    const uint32_t numero = static_cast<TCustomXi*>(FTable)->Ajouter(buffer.Donnees());
    if (numero == 0) {
        AResultat = ResultatRefus<TResultatBaseCreationImpossible>();
        return;
    }
    FTable->SetDernierIdent(int32_t(ident));
    ANumero = numero;
    if (FBase)
        FBase->SignalerModificationBase();
    NotifierChangement(cActionCreation, &numero, 1);
    NoterChangement(numero);
    ApresChangement(cActionCreation, numero);
}

void TNetXi::Modifier(uint32_t ANumero, const void* AArticle, Ref<IResultat>& AResultat) {
    AResultat = nullptr;
    AvantChangement(cActionModification, AArticle);
    if (!static_cast<TCustomXi*>(FTable)->Modifier(ANumero, AArticle)) {
        AResultat = ResultatRefus<TResultatBaseModificationImpossible>();
        return;
    }
    if (FBase)
        FBase->SignalerModificationBase();
    NotifierChangement(cActionModification, &ANumero, 1);
    NoterChangement(ANumero);
    ApresChangement(cActionModification, ANumero);
}

void TNetXi::Supprimer(uint32_t ANumero, Ref<IResultat>& AResultat) {
    AResultat = nullptr;
    AvantChangement(cActionSuppression, FTable->DonneesDeNumero(ANumero));
    if (!static_cast<TCustomXi*>(FTable)->Supprimer(ANumero)) {
        AResultat = ResultatRefus<TResultatBaseSuppressionImpossible>();
        return;
    }
    if (FBase)
        FBase->SignalerModificationBase();
    NotifierChangement(cActionSuppression, &ANumero, 1);
    NoterChangement(ANumero);
    ApresChangement(cActionSuppression, ANumero);
}

void TNetXi::AnnoncerAvantChangement(int32_t AAction, const void* AArticle) {
    TPublisherBaseXi* publisher = FBaseXi ? FBaseXi->Publisher() : nullptr;
    if (!publisher || !FTable)
        return;
    TypeOperation operation = TypeOperation::cNotifAvantCreation;
    if (AAction == cActionModification)
        operation = TypeOperation::cNotifAvantModification;
    else if (AAction == cActionSuppression)
        operation = AArticle ? TypeOperation::cNotifAvantSuppression : TypeOperation::cNotifAvantSuppressionBatch;
    publisher->NotifierTable(FTable, operation, const_cast<void*>(AArticle), 0);
}

void TNetXi::AnnoncerApresChangement(int32_t AAction, uint32_t ANumero) {
    TPublisherBaseXi* publisher = FBaseXi ? FBaseXi->Publisher() : nullptr;
    if (!publisher || !FTable)
        return;
    if (AAction == cActionCreation)
        publisher->NotifierTable(FTable, TypeOperation::cNotifApresCreation, nullptr, ANumero);
    else if (AAction == cActionModification)
        publisher->NotifierTable(FTable, TypeOperation::cNotifApresModification, nullptr, ANumero);
    else
        publisher->NotifierTable(FTable, TypeOperation::cNotifApresSuppression, nullptr, 0);
}

void TNetXi::SupprimerListe(const TCardinalDynArray& ANumeros, Ref<IResultat>& AResultat) {
    AResultat = nullptr;
    FTable->DebutSuppressionsMultiples(ANumeros);
    try {
        for (uint32_t numero : ANumeros) {
            Supprimer(numero, AResultat);
            if (AResultat)
                break;
        }
    } catch (...) {
        FTable->FinSuppressionsMultiples(ANumeros);
        throw;
    }
    FTable->FinSuppressionsMultiples(ANumeros);
}

uint32_t TNetXi::Ajouter(const void* AArticle) {
    uint32_t numero = 0;
    Ref<IResultat> resultat;
    Creer(AArticle, numero, resultat);
    if (resultat)
        resultat->CreerException()->Raise();
    return numero;
}

bool TNetXi::Modifier(uint32_t ANumero, const void* AArticle) {
    Ref<IResultat> resultat;
    Modifier(ANumero, AArticle, resultat);
    if (resultat)
        resultat->CreerException()->Raise();
    return true;
}

bool TNetXi::Supprimer(uint32_t ANumero) {
    Ref<IResultat> resultat;
    Supprimer(ANumero, resultat);
    if (resultat)
        resultat->CreerException()->Raise();
    return true;
}

void TNetXi::SupprimerListe(const TCardinalDynArray& ANumeros) {
    Ref<IResultat> resultat;
    SupprimerListe(ANumeros, resultat);
    if (resultat)
        resultat->CreerException()->Raise();
}

// ---- The table block

void TNetXi::EcrireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>&) {
    FNombreAEcrire = FTable ? (FEnvoiPartiel ? int32_t(FArticlesModifies.size()) : FTable->NbArticles()) : 0;
    TStream* flux = AFormateur.GetFlux();
    netxi::EcrireCardinalNet(flux, FTable ? uint32_t(FTable->DernierIdent()) : 0);
    netxi::EcrireCardinalNet(flux, uint32_t(FNombreAEcrire));
}

void TNetXi::EcrireArticle(TBinaryFormatter& AFormateur, uint32_t ANumero, Ref<IErreur>& AErreur) {
    const void* donnees = FTable->DonneesDeNumero(ANumero);
    if (!donnees) {
        AjouterErreurMessage(QStringLiteral("Demande écriture article inexistant"), AErreur,
                             Format(QStringLiteral("Erreur écriture données de la table %s"), {FNom}));
        return;
    }
    TStream* flux = AFormateur.GetFlux();
    Ref<IErreur> erreur;
    QString message;
    try {
        ConvertirVersStocke(donnees, ArticleStocke(), ANumero, erreur);
    } catch (const EExceptionSerialisationArticle& e) {
        message = e.Message();
    } catch (const Exception& e) {
        message = QStringLiteral("Exception = ") + e.Message();
    }
    if (!message.isEmpty())
        AjouterErreurMessage(message, erreur, Format(QStringLiteral("Erreur écriture données de la table %s"), {FNom}));
    if (erreur) {
        netxi::EcrireCardinalNet(flux, cCanaryArticleNonEcrit);
        AjouterErreur(erreur.get(), AErreur, Format(QStringLiteral("Erreur écriture données de la table %s"), {FNom}));
        return;
    }
    netxi::EcrireCardinalNet(flux, cCanaryArticle);
    EcrireArticleStocke(AFormateur, ArticleStocke());
}

void TNetXi::EcrireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) {
    if (!FTable)
        return;
    int32_t ecrits = 0;
    if (FEnvoiPartiel) {
        for (uint32_t numero : FArticlesModifies) {
            if (!FTable->Existe(numero))
                continue;
            EcrireArticle(AFormateur, numero, AErreur);
            ++ecrits;
        }
    } else {
        TCardinalDynArray numeros;
        FTable->ListeNumeros(numeros);
        for (uint32_t numero : std::as_const(numeros)) {
            EcrireArticle(AFormateur, numero, AErreur);
            ++ecrits;
        }
    }
    if (ecrits != FNombreAEcrire)
        throw EExceptionEcritureFichier(
            Format(QStringLiteral("%s : %d lignes écrites pour %d annoncées"), {FNom, ecrits, FNombreAEcrire}));
}

void TNetXi::LireEntete(TBinaryFormatter& AFormateur, Ref<IErreur>&) {
    TStream* flux = AFormateur.GetFlux();
    uint8_t entete[8];
    if (flux->Read(entete, 8) != 8)
        throw EExceptionLectureStream(Format(QStringLiteral("%s : Erreur lecture entête"), {FNom}));
    uint32_t compteur;
    int32_t nombre;
    std::memcpy(&compteur, entete, 4);
    std::memcpy(&nombre, entete + 4, 4);
    // Each row takes at least its canary.
    if (nombre < 0 || int64_t(nombre) * 4 > flux->GetSize() - flux->GetPosition())
        throw EExceptionLectureStream(Format(QStringLiteral("%s : Erreur lecture entête"), {FNom}));
    FNombreALire = nombre;
    if (FTable && compteur > uint32_t(FTable->DernierIdent()))
        FTable->SetDernierIdent(int32_t(std::min<uint32_t>(compteur, uint32_t(INT32_MAX))));
}

bool TNetXi::LireLigne(TBinaryFormatter& AFormateur, void* AStocke, Ref<IErreur>& AErreur, const QString& ATitre) {
    TStream* flux = AFormateur.GetFlux();
    uint32_t canary = 0;
    if (flux->Read(&canary, 4) != 4 || (canary != cCanaryArticle && canary != cCanaryArticleNonEcrit))
        throw EExceptionLectureFichier(Format(QStringLiteral("%s - Canary article non vérifié (décalage ?)"), {FNom}));
    if (canary == cCanaryArticleNonEcrit) {
        AjouterErreurMessage(Format(QStringLiteral("%s - Article non écrit"), {FNom}), AErreur, ATitre);
        return false;
    }
    try {
        LireArticleStocke(AFormateur, AStocke);
    } catch (const EStreamError&) {
        // The row runs past the block's end: the rest of the block cannot be trusted.
        throw EExceptionLectureFichier(Format(QStringLiteral("%s - Canary article non vérifié (décalage ?)"), {FNom}));
    }
    return true;
}

void TNetXi::LireArticle(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) {
    AjouterArticlesLus(AFormateur, 1, AErreur, Format(QStringLiteral("LireDonnee %s : Erreur chargement"), {FNom}));
}

void TNetXi::AjouterArticlesLus(TBinaryFormatter& AFormateur, int32_t ANombre, Ref<IErreur>& AErreur, const QString& ATitre) {
    if (!FTable)
        return;
    const QString titreConversion = Format(QStringLiteral("LireArticle %s : Erreur de convertion"), {FNom});
    // Each row is read into the unit's stored record and converted at once, straight into a new
    // record object of the table; those objects are then added as one batch, without a copy: into
    // an empty table the indexes load once. Records that actions follow are added one by one.
    const bool avecActions = !FActionsPostLecture.empty();
    QList<void*> articles;
    if (!avecActions)
        articles.reserve(ANombre);
    struct TLiberation {
        TCustomXi* FXi;
        QList<void*>& FArticles;
        ~TLiberation() {
            for (void* a : std::as_const(FArticles))
                FXi->LibererArticleNonAjoute(a);
        }
    } liberation{FTable, articles};

    void* stocke = ArticleStocke();
    for (int32_t ligne = 0; ligne < ANombre; ++ligne) {
        if (!LireLigne(AFormateur, stocke, AErreur, ATitre))
            continue;
        for (auto& action : FActionsPostLecture)
            action->Init();
        void* memoire = avecActions ? FTable->AllouerBuffer(true) : FTable->AllouerArticle();
        const auto abandonner = [&] {
            if (avecActions)
                FTable->LibererBuffer(memoire, true);
            else
                FTable->LibererArticleNonAjoute(memoire);
        };
        if (!avecActions) {
            try {
                articles.append(memoire);
            } catch (...) {
                abandonner();
                throw;
            }
        }
        Ref<IErreur> erreur;
        try {
            ConvertirVersMemoire(stocke, memoire, erreur, false);
        } catch (const EExceptionDeserialisationArticle& e) {
            AjouterErreurMessage(e.Message(), erreur, titreConversion);
        } catch (...) {
            if (avecActions)
                abandonner();
            throw;
        }
        if (erreur) {
            if (erreur.As<IAbandonLectureArticle>()) {
                if (!avecActions)
                    articles.removeLast();
                abandonner();
                continue;
            }
            // The row is kept: a reference that did not translate reads 0.
            AjouterErreur(erreur.get(), AErreur, ATitre);
        }
        const uint32_t ident = FTable->IdentDeDonnees(memoire);
        if (FTable->IndexIdent() && ident == 0) {
            if (!avecActions)
                articles.removeLast();
            abandonner();
            AjouterErreurMessage(Format(QStringLiteral("LireArticle %s : Ident = 0"), {FNom}), AErreur, ATitre);
            continue;
        }
        if (ident > uint32_t(FTable->DernierIdent()))
            FTable->SetDernierIdent(int32_t(std::min<uint32_t>(ident, uint32_t(INT32_MAX))));
        if (avecActions) {
            // Actions follow each record: it is added at once.
            netxi::TBufferLu lu(FTable, memoire);
            const uint32_t numero = static_cast<TCustomXi*>(FTable)->Ajouter(memoire);
            if (numero == 0) {
                AjouterErreurMessage(Format(QStringLiteral("LireArticle %s : Erreur de création - %s"), {FNom, QString::number(FTable->Statut())}),
                                     AErreur, ATitre);
                continue;
            }
            Ref<IErreur> erreurApres;
            ApresLectureArticle(stocke, numero, erreurApres, memoire);
            for (auto& action : FActionsPostLecture)
                action->DoExecuter(numero, erreurApres);
            AjouterErreur(erreurApres.get(), AErreur, titreConversion);
        }
    }
    if (articles.isEmpty())
        return;
    TCardinalDynArray numeros;
    const QList<void*> ajoutes = std::exchange(articles, {});
    FTable->AjouterListeArticles(ajoutes, numeros);
    for (qsizetype i = 0; i < numeros.size(); ++i) {
        if (numeros[i] == 0) {
            AjouterErreurMessage(Format(QStringLiteral("LireArticle %s : Erreur de création - %s"), {FNom, QString::number(FTable->Statut())}),
                                 AErreur, ATitre);
            continue;
        }
        Ref<IErreur> erreurApres;
        ApresLectureArticle(nullptr, numeros[i], erreurApres, FTable->DonneesDeNumero(numeros[i]));
        AjouterErreur(erreurApres.get(), AErreur, titreConversion);
    }
}

void TNetXi::LireDonnees(TBinaryFormatter& AFormateur, Ref<IErreur>& AErreur) {
    AjouterArticlesLus(AFormateur, FNombreALire, AErreur, Format(QStringLiteral("LireDonnee %s : Erreur chargement"), {FNom}));
}

void TNetXi::ApresLecture(Ref<IErreur>& AErreur) {
    if (!FTable)
        return;
    if (FBaseXi && !(FBase && FBase->EtatActif(31))) {
        const bool modeFlux = FBase && FBase->EnModeFlux() && !FBase->EtatActif(21);
        if (Ref<IResultat> erreur = FBaseXi->AppliquerArticlesInitiaux(FTable->ClasseTable(), modeFlux))
            AjouterErreur(erreur.get(), AErreur, Format(QStringLiteral("Erreur articles initiaux %s"), {FNom}));
    }
    if (TDictionnaireConvertisseurs* convertisseurs = FBase ? FBase->Convertisseurs() : nullptr) {
        Ref<IErreur> erreur;
        convertisseurs->TraiterPostTable(FTable->ClasseTable(), erreur);
        AjouterErreur(erreur.get(), AErreur, Format(QStringLiteral("Erreur convertisseurs PostTable %s"), {FNom}));
    }
}

// ---- Commands

uint32_t TNetXi::IdentStocke(uint32_t ANumero) const {
    if (!FTable || !FTable->Existe(ANumero))
        return 0;
    return FTable->IndexIdent() ? FTable->IdentDepuisNumero(ANumero) : ANumero;
}

uint32_t TNetXi::NumeroDIdentStocke(uint32_t AIdent) const {
    if (!FTable || AIdent == 0)
        return 0;
    if (FTable->IndexIdent())
        return FTable->NumeroDepuisIdent(AIdent);
    return FTable->Existe(AIdent) ? AIdent : 0;
}

void TNetXi::AppliquerCommande(TCommandeModification& ACommande, Ref<IErreur>& AErreur) {
    if (auto* commande = dynamic_cast<TCommandeModificationArticle*>(&ACommande))
        commande->Rejouer(*this, AErreur);
}

void TNetXi::TraiterCommande(const void* AStocke, int32_t AAction, Ref<IErreur>& AErreur, uint32_t ANumero) {
    if (!FTable)
        return;
    if (AAction != cActionCreation && !FTable->Existe(ANumero))
        return;
    const bool silencieux = Silencieux();
    const void* existant = AAction == cActionCreation ? nullptr : FTable->DonneesDeNumero(ANumero);
    if (!silencieux) {
        try {
            AvantTraiterCommande(AAction, existant);
        } catch (const Exception&) {
        }
    }
    netxi::TBufferTableNet travail(FTable);
    if (existant)
        FTable->CopierDonnees(existant, travail.Donnees());
    else
        FTable->InitialiserDonnees(travail.Donnees());
    Ref<IErreur> erreur;
    if (AAction != cActionSuppression)
        ConvertirVersMemoire(AStocke, travail.Donnees(), erreur, AAction == cActionModification);
    if (!silencieux) {
        try {
            AvantChangement(AAction, travail.Donnees());
        } catch (const Exception&) {
        }
    }
    const auto refus = [&](const char* AFormat) {
        AjouterErreurMessage(Format(QString::fromUtf8(AFormat), {FNom, -FTable->Statut()}), erreur,
                             QStringLiteral("TraiterCommande"));
    };
    TCustomXi* xi = FTable;
    switch (AAction) {
    case cActionCreation: {
        const uint32_t numero = xi->Ajouter(travail.Donnees());
        if (numero == 0) {
            refus("Impossible de créer un article (%s) - Erreur = %d");
        } else {
            const uint32_t ident = FTable->IdentDeDonnees(travail.Donnees());
            if (ident > uint32_t(FTable->DernierIdent()))
                FTable->SetDernierIdent(int32_t(std::min<uint32_t>(ident, uint32_t(INT32_MAX))));
            if (silencieux)
                ApresLectureArticle(AStocke, numero, erreur, travail.Donnees());
            else
                ApresChangement(AAction, numero);
        }
        break;
    }
    case cActionModification:
        if (!xi->Modifier(ANumero, travail.Donnees()))
            refus("Impossible de modifier unarticle (%s) - Erreur = %d");
        else if (silencieux)
            ApresLectureArticle(AStocke, ANumero, erreur, travail.Donnees());
        else
            ApresChangement(AAction, ANumero);
        break;
    case cActionSuppression:
        if (!xi->Supprimer(ANumero))
            refus("Impossible de supprimer un article (%s) - Erreur = %d");
        else if (!silencieux)
            ApresChangement(AAction, ANumero);
        break;
    default:
        break;
    }
    if (!silencieux && !erreur)
        ApresTraiterCommande(AAction, travail.Donnees());
    if (erreur)
        AjouterErreur(erreur.get(), AErreur, QStringLiteral("TraiterCommande"));
}

void TNetXi::SupprimerArticlesEnBatch(const TCardinalDynArray& ANumeros, Ref<IErreur>& AErreur) {
    if (!FTable)
        return;
    TCardinalDynArray existants;
    FTable->NumerosExistants(ANumeros, existants);
    NotifierChangement(cActionSuppression, existants.constData(), int32_t(existants.size()));
    FTable->DebutSuppressionsMultiples(existants);
    Ref<IErreur> erreur;
    try {
        for (uint32_t numero : std::as_const(existants)) {
            if (!static_cast<TCustomXi*>(FTable)->Supprimer(numero))
                AjouterErreurMessage(
                    Format(QStringLiteral("Impossible de supprimer un article (%s) - Erreur = %d"), {FNom, -FTable->Statut()}),
                    erreur, QStringLiteral("Impossible de supprimer articles en batch"));
        }
    } catch (...) {
        FTable->FinSuppressionsMultiples(existants);
        throw;
    }
    FTable->FinSuppressionsMultiples(existants);
    AjouterErreur(erreur.get(), AErreur, QStringLiteral("Impossible de supprimer articles en batch"));
}

// ---- TPersistanceBidonPourIdentsAuto

uint32_t TPersistanceBidonPourIdentsAuto::Ajouter(const void* AArticle) {
    netxi::TBufferTableNet buffer(FTable);
    FTable->CopierDonnees(AArticle, buffer.Donnees());
    FTable->AffecterIdentDonnees(buffer.Donnees(), FTable->NouvelIdent());
    const uint32_t numero = static_cast<TCustomXi*>(FTable)->Ajouter(buffer.Donnees());
    if (numero == 0) {
        FTable->SetDernierIdent(FTable->DernierIdent() - 1);
        throw EExceptionCreationImpossible(FTable);
    }
    if (FBase)
        FBase->SignalerModificationBase();
    return numero;
}

bool TPersistanceBidonPourIdentsAuto::Modifier(uint32_t ANumero, const void* AArticle) {
    if (!static_cast<TCustomXi*>(FTable)->Modifier(ANumero, AArticle))
        throw EExceptionModificationImpossible();
    if (FBase)
        FBase->SignalerModificationBase();
    return true;
}

bool TPersistanceBidonPourIdentsAuto::Supprimer(uint32_t ANumero) {
    if (!static_cast<TCustomXi*>(FTable)->Supprimer(ANumero))
        throw EExceptionArticleInexistant(FTable, ANumero);
    if (FBase)
        FBase->SignalerModificationBase();
    return true;
}

void TPersistanceBidonPourIdentsAuto::SupprimerListe(const TCardinalDynArray& ANumeros) {
    for (uint32_t numero : ANumeros)
        Supprimer(numero);
}

QString TPersistanceBidonPourIdentsAuto::GetNom() {
    return QString::fromLatin1(FTable->ClassType().FNom) + QStringLiteral("_tmp");
}

} // namespace zv
