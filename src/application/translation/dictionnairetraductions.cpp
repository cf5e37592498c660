#include "application/translation/dictionnairetraductions.h"

#include "application/journals/traceur.h"
#include "application/translation/changementdelangue.h"
#include "foundation/errors/exception.h"
#include "foundation/process/threadprincipal.h"
#include "foundation/text/ansi.h"
#include "foundation/text/chaineressource.h"
#include "records/formatters/entitessgml.h"

#include <QtCore/QFile>

#include <atomic>

namespace zv {

namespace dictionnairetraductions {

const TEntitesXml& EntitesXml() {
    static const TEntitesXml entites;
    return entites;
}

// Named entities of the XML table and decimal character references become their characters; an
// entity that is neither is left as it is.
QString DecoderEntites(const QString& ATexte) {
    if (!ATexte.contains(u'&'))
        return ATexte;
    QString resultat;
    resultat.reserve(ATexte.size());
    qsizetype debut = 0;
    for (qsizetype p = ATexte.indexOf(u'&'); p >= 0; p = ATexte.indexOf(u'&', p + 1)) {
        const qsizetype fin = ATexte.indexOf(u';', p + 1);
        if (fin < 0)
            break;
        if (fin - p > 12)
            continue;
        uint32_t code = 0;
        bool ok = false;
        if (fin > p + 2 && ATexte[p + 1] == u'#') {
            const QStringView chiffres = QStringView(ATexte).sliced(p + 2, fin - p - 2);
            ok = std::all_of(chiffres.begin(), chiffres.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
            if (ok)
                code = chiffres.toUInt(&ok);
            ok = ok && code > 0 && code <= 0x10FFFF;
        } else {
            ok = EntitesXml().CodeDeEntite(ATexte.sliced(p, fin - p + 1), code);
        }
        if (!ok)
            continue;
        resultat += QStringView(ATexte).sliced(debut, p - debut);
        const char32_t c = code;
        resultat += QString::fromUcs4(&c, 1);
        debut = fin + 1;
        p = fin;
    }
    resultat += QStringView(ATexte).sliced(debut);
    return resultat;
}

QString NormaliserSautsDeLigne(const QString& ATexte) {
    if (!ATexte.contains(u'\n') && !ATexte.contains(u'\r'))
        return ATexte;
    return AjusterRetoursLigne(ATexte, TTextLineBreakStyle::tlbsCRLF);
}

std::atomic<IDictionnaireTraductions*> GDictionnaire{nullptr};
Ref<IDictionnaireTraductions> GReference;
bool GCreationEnCours = false;
bool GFinalise = false;
QString GFichierDrc;

} // namespace dictionnairetraductions

// --- TTableTraductions

bool TTableTraductions::CreerTraduction(const QString& ACle, uint32_t AIdRessource, const QString& AValeur,
                                        HMODULE AModule) {
    const QString cle = ACle.toLower();
    if (FDictParCle.contains(cle))
        return false;
    auto t = std::make_unique<TTraduction>(TTraduction{ACle, AIdRessource, AModule, AValeur});
    FDictParCle.insert(cle, t.get());
    if (AIdRessource != 0 || AModule != 0)
        FDictParIdRessource.insert(CleParId(AIdRessource, AModule), t.get());
    FTraductions.push_back(std::move(t));
    return true;
}

void TTableTraductions::ModifierTraduction(TTraduction* ATraduction, uint32_t AIdRessource, HMODULE AModule) {
    if (ATraduction->FIdRessource != 0 || ATraduction->FModule != 0) {
        const quint64 ancienne = CleParId(ATraduction->FIdRessource, ATraduction->FModule);
        if (FDictParIdRessource.value(ancienne) == ATraduction)
            FDictParIdRessource.remove(ancienne);
    }
    ATraduction->FIdRessource = AIdRessource;
    ATraduction->FModule = AModule;
    if (AIdRessource != 0 || AModule != 0)
        FDictParIdRessource.insert(CleParId(AIdRessource, AModule), ATraduction);
}

TTraduction* TTableTraductions::ChercherTraduction(const QString& ACle) const {
    return FDictParCle.value(ACle.toLower());
}

TTraduction* TTableTraductions::ChercherTraduction(uint32_t AIdRessource, HMODULE AModule) const {
    return FDictParIdRessource.value(CleParId(AIdRessource, AModule));
}

void TTableTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) {
    for (const auto& t : FTraductions)
        APersonnalisation->PersonnaliserValeur(t->FValeur);
}

// --- TDictionnaireTraductions

TDictionnaireTraductions::TDictionnaireTraductions(const QString& ANomFichierDrcACharger)
    : TImplemente(true), FNomFichierDrcACharger(ANomFichierDrcACharger) {
    FModule = InstanceRessources();
    FTraductions = CreerTable(FModule);
}

TDictionnaireTraductions::~TDictionnaireTraductions() = default;

std::unique_ptr<TTableTraductions> TDictionnaireTraductions::CreerTable(HMODULE AModule) {
    auto table = std::make_unique<TTableTraductions>();
    QByteArray chaines;
    if (LireRessource(AModule, QStringLiteral("CHAINES"), chaines))
        ChargerChaines(chaines, *table);
    AffecterIdentifiantsRessources(*table);
    return table;
}

void TDictionnaireTraductions::ChargerChaines(const QByteArray& AChaines, TTableTraductions& ATable) {
    using namespace dictionnairetraductions;
    const QString texte = QString::fromUtf8(AChaines);
    const QLatin1String ouverture("cle=\"");
    const QLatin1String fermeture("</chaine>");
    qsizetype p = texte.indexOf(ouverture);
    while (p >= 0) {
        const qsizetype debutCle = p + ouverture.size();
        const qsizetype finCle = texte.indexOf(u'"', debutCle);
        if (finCle < 0)
            break;
        const QString cle = DecoderEntites(texte.sliced(debutCle, finCle - debutCle));
        QString valeur;
        qsizetype suite = finCle + 1;
        if (finCle + 1 < texte.size() && texte[finCle + 1] == u'/') {
            suite = finCle + 2;
        } else {
            const qsizetype debutValeur = finCle + 2;
            const qsizetype finValeur = texte.indexOf(fermeture, debutValeur);
            if (finValeur < 0)
                break;
            valeur = DecoderEntites(NormaliserSautsDeLigne(texte.sliced(debutValeur, finValeur - debutValeur)));
            suite = finValeur + fermeture.size();
        }
        ATable.CreerTraduction(cle, 0, valeur, 0);
        p = texte.indexOf(ouverture, suite);
    }
}

void TDictionnaireTraductions::AffecterIdentifiantsRessources(TTableTraductions& ATable) {
    if (!FNomFichierDrcACharger.isEmpty()) {
        QFile f(FNomFichierDrcACharger);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray octets = f.readAll();
            AnalyserDrc(ATable, AnsiVersTexte(octets.constData(), octets.size()), KModuleProgramme);
        }
    }
    // The program is the only code module.
    QByteArray drc;
    if (LireRessource(KModuleProgramme, QStringLiteral("DRC"), drc))
        AnalyserDrc(ATable, AnsiVersTexte(drc.constData(), drc.size()), KModuleProgramme);
}

void TDictionnaireTraductions::AnalyserDrc(TTableTraductions& ATable, const QString& ATexte, HMODULE AModule) {
    const QLatin1String define("#define ");
    qsizetype positionLitteral = 0;
    for (qsizetype p = ATexte.indexOf(define); p >= 0; p = ATexte.indexOf(define, p + 1)) {
        const qsizetype debutNom = p + define.size();
        const qsizetype espace = ATexte.indexOf(u' ', debutNom);
        if (espace < 0)
            break;
        const QString nom = ATexte.sliced(debutNom, espace - debutNom);
        bool ok = false;
        const uint32_t id = ATexte.mid(espace + 1, 5).trimmed().toUInt(&ok);
        if (!ok)
            continue;
        if (TTraduction* t = ATable.ChercherTraduction(nom)) {
            if (t->FIdRessource != 0)
                throw Exception(QStringLiteral("Chaîne de ressource dupliquée ") + nom);
            ATable.ModifierTraduction(t, id, AModule);
        } else {
            // A string the resource module does not translate keeps the text of the code.
            const QString litteral = LireChaineDrc(nom, ATexte, positionLitteral);
            if (!litteral.isEmpty())
                ATable.CreerTraduction(nom, id, litteral, AModule);
        }
    }
}

QString TDictionnaireTraductions::LireChaineDrc(const QString& ANom, const QString& ATexte, qsizetype& APosition) {
    const QString entree = u'\t' + ANom + QStringLiteral(",\tL\"");
    const qsizetype p = ATexte.indexOf(entree, APosition);
    if (p < 0)
        return QString();
    QString resultat;
    qsizetype i = p + entree.size();
    for (; i < ATexte.size() && ATexte[i] != u'"'; ++i) {
        if (ATexte[i] != u'\\' || i + 1 >= ATexte.size()) {
            resultat += ATexte[i];
            continue;
        }
        const QChar c = ATexte[++i];
        if (c == u'r') {
            resultat += u'\r';
        } else if (c == u'n') {
            resultat += u'\n';
        } else if (c == u't') {
            resultat += u'\t';
        } else if (c == u'x') {
            bool ok = false;
            const ushort u = ATexte.mid(i + 1, 4).toUShort(&ok, 16);
            if (ok && i + 4 < ATexte.size()) {
                resultat += QChar(u);
                i += 4;
            } else {
                resultat += c;
            }
        } else {
            resultat += c;
        }
    }
    APosition = i + 1;
    return dictionnairetraductions::NormaliserSautsDeLigne(resultat);
}

bool TDictionnaireTraductions::PreparerChangementDeLangue(HMODULE AModule) {
    // The new table is built beside the current one, which keeps answering meanwhile.
    auto table = std::make_unique<TTableTraductions>();
    QByteArray chaines;
    if (LireRessource(AModule, QStringLiteral("CHAINES"), chaines))
        ChargerChaines(chaines, *table);
    if (table->NombreArticles() == 0)
        return false;
    AffecterIdentifiantsRessources(*table);
    QWriteLocker verrou(&FSectionCritique);
    FNouvellesTraductions = std::move(table);
    FNouveauModule = AModule;
    return true;
}

void TDictionnaireTraductions::ValiderChangementDeLangue(HMODULE) {
    QWriteLocker verrou(&FSectionCritique);
    if (!FNouvellesTraductions)
        return;
    FTraductions = std::move(FNouvellesTraductions);
    FModule = FNouveauModule;
    FNouveauModule = 0;
}

QString TDictionnaireTraductions::Traduire(const QString& ACle) {
    QReadLocker verrou(&FSectionCritique);
    const TTraduction* t = FTraductions->ChercherTraduction(ACle);
    return t ? t->FValeur : QString();
}

QString TDictionnaireTraductions::TraduireRessource(uint32_t AIdRessource, HMODULE AModule) {
    QReadLocker verrou(&FSectionCritique);
    const TTraduction* t = FTraductions->ChercherTraduction(AIdRessource, AModule);
    return t ? t->FValeur : QString();
}

void TDictionnaireTraductions::PersonnaliserTraductions(IPersonnalisationTraductions* APersonnalisation) {
    QWriteLocker verrou(&FSectionCritique);
    FTraductions->PersonnaliserTraductions(APersonnalisation);
}

bool TDictionnaireTraductions::ModuleDeRessourcesCharge() {
    if (FModule == KModuleProgramme)
        return false;
    return !TraduireRessource(65535, KModuleProgramme).isEmpty() &&
           !Traduire(QStringLiteral("ChangementDeLangue_RS_LocaleModuleDeRessources")).isEmpty();
}

// --- Process-wide dictionary

IDictionnaireTraductions* TSingletonDictionnaireTraductions::GetDictionnaire() {
    using namespace dictionnairetraductions;
    IDictionnaireTraductions* d = GDictionnaire.load(std::memory_order_acquire);
    // The flags below belong to the main thread.
    if (d || !EstThreadPrincipal() || GCreationEnCours || GFinalise)
        return d;
    GCreationEnCours = true;
    try {
        Ref<IDictionnaireTraductions> nouveau = Creer<TDictionnaireTraductions>(GFichierDrc);
        GReference = nouveau;
        GDictionnaire.store(nouveau.get(), std::memory_order_release);
        AbonnerChangementDeLangue(nouveau.get());
        RecenserPourFinalisation<TSingletonDictionnaireTraductions>();
    } catch (...) {
        GCreationEnCours = false;
        throw;
    }
    GCreationEnCours = false;
    return GDictionnaire.load(std::memory_order_acquire);
}

void TSingletonDictionnaireTraductions::Finaliser() {
    using namespace dictionnairetraductions;
    GFinalise = true;
    if (GReference)
        DesabonnerChangementDeLangue(GReference.get());
    GDictionnaire.store(nullptr, std::memory_order_release);
    GReference = nullptr;
}

void TSingletonDictionnaireTraductions::Reinitialiser() {
    using namespace dictionnairetraductions;
    if (GReference)
        DesabonnerChangementDeLangue(GReference.get());
    GDictionnaire.store(nullptr, std::memory_order_release);
    GReference = nullptr;
    GFinalise = false;
}

void DefinirFichierDrc(const QString& ANom) {
    dictionnairetraductions::GFichierDrc = ANom;
}

void PersonnaliserDictionnaire(IPersonnalisationTraductions* APersonnalisation) {
    if (IDictionnaireTraductions* d = dictionnairetraductions::GDictionnaire.load(std::memory_order_acquire))
        d->PersonnaliserTraductions(APersonnalisation);
}

QString LoadResStringModifiee(const TChaineRessource& AResString) {
    if (IDictionnaireTraductions* d = TSingletonDictionnaireTraductions::GetDictionnaire())
        return d->TraduireRessource(AResString.FIdentifiant, KModuleProgramme);
    return AResString.TexteFrancais();
}

void VerifierModuleDeRessources() {
    IDictionnaireTraductions* d = TSingletonDictionnaireTraductions::GetDictionnaire();
    if (!d || !d->ModuleDeRessourcesCharge())
        throw Exception(QStringLiteral("Installation incorrecte : impossible de charger le module de ressources."));
}

} // namespace zv
