// A whole base as a user has it: an establishment of 50 000 courses, 20 000 students, 2 000
// teachers and 2 000 rooms with their relations, grades and parameter blocks, generated once and
// saved (Arg 100), and one tenth of it (Arg 10) for the growth per 10x. Measured: opening the file
// into a new base, saving an opened base and writing its recovery copy, each beside its floor
// measured in the same run (reading the file's bytes; writing them to a new file with its fsync and
// rename). Each benchmark also reports the peak memory of its operation: a child forked from this
// process before any base was made resets the peak of its resident set (/proc/self/clear_refs, 5),
// reads VmRSS, runs the operation once and reads VmHWM; the difference is the memory the operation
// took at its peak. The open is also timed in such a child, a fresh process that has opened no
// base, beside the decode-only pass of the same rows with the program's codec, and SQLite opening
// the same rows from its own file and reading every table into memory. Last, a look-up by a text
// key whose values share their first bytes, beside SQLite's indexed look-up of the same keys.

#include "foundation/process/testsupportmemoire.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "model/base/testsupportbasezv.h"
#include "records/formatters/binaryformatter.h"
#include "records/indexes/indexcomparaison.h"
#include "storage/sessions/sessiondetravail.h"
#include "storage/tasks/tachebackupnetbase.h"
#include "storage/units/netxi.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace zv;

namespace {

QTemporaryDir& DossierBench() {
    static QTemporaryDir dossier;
    return dossier;
}

// Runs AOperation in a child forked from this process; AOperation returns the two figures it
// hands back, or exits with a non-zero code. Aborts the benchmark when the child fails.
template <class Operation>
std::pair<int64_t, int64_t> DansUnEnfant(const Operation& AOperation) {
    int tube[2];
    if (::pipe(tube) != 0)
        std::abort();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(tube[0]);
        int64_t resultat[2] = {-1, -1};
        try {
            const auto r = AOperation();
            resultat[0] = r.first;
            resultat[1] = r.second;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            std::_Exit(2);
        }
        if (::write(tube[1], resultat, sizeof resultat) != ssize_t(sizeof resultat))
            std::_Exit(3);
        std::_Exit(0);
    }
    ::close(tube[1]);
    int64_t resultat[2] = {-1, -1};
    const ssize_t lus = ::read(tube[0], resultat, sizeof resultat);
    ::close(tube[0]);
    int etat = 0;
    ::waitpid(pid, &etat, 0);
    if (lus != ssize_t(sizeof resultat) || !WIFEXITED(etat) || WEXITSTATUS(etat) != 0)
        std::abort();
    return {resultat[0], resultat[1]};
}

struct TFichierBase {
    QString Nom;
    int64_t Octets = 0;
    int64_t Enregistrements = 0;
    double PicOuvertureMo = 0;
    double PicEnregistrementMo = 0;
};

// The peak memory of AOperation in a child, after APreparation, in MB.
template <class Preparation, class Operation>
double PicMo(const Preparation& APreparation, const Operation& AOperation) {
    const auto [avant, pic] = DansUnEnfant([&] {
        test::TBaseGenereeEssai essai;
        APreparation(essai);
        {
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
                std::_Exit(4);
        }
        const int64_t rss = test::StatutKo("VmRSS");
        AOperation(essai);
        return std::pair<int64_t, int64_t>(rss, test::StatutKo("VmHWM"));
    });
    return double(pic - avant) * 1024 / 1e6;
}

QString NomCopie(int64_t APourcent) {
    return DossierBench().path() + QStringLiteral("/enregistree%1.zvn").arg(APourcent);
}

void OuvrirCopie(test::TBaseGenereeEssai& AEssai, int64_t APourcent) {
    AEssai.Base().LireBaseDepuisFichiersParModes(NomCopie(APourcent), {TypeModeOuvertureFichier::GOF_LectureEcriture});
}

// The bases of 10 and 100 percent of the full size, each generated and saved by a child, then
// the peaks of their opening and saving: all of it on the first call, before this process has
// opened any base, so that every child starts from the same small heap.
const TFichierBase& FichierBase(int64_t APourcent) {
    static const std::map<int64_t, TFichierBase> fichiers = [] {
        std::map<int64_t, TFichierBase> f;
        for (int64_t pourcent : {10, 100}) {
            TFichierBase& fichier = f[pourcent];
            fichier.Nom = DossierBench().path() + QStringLiteral("/etablissement%1.zvn").arg(pourcent);
            const QString nom = fichier.Nom;
            fichier.Enregistrements = DansUnEnfant([&] {
                                          test::TBaseGenereeEssai essai;
                                          essai.Generer(double(pourcent) / 100);
                                          essai.Creer(nom);
                                          int64_t total = 0;
                                          for (int32_t i = 0; i < essai.Xi().NbTables(); ++i)
                                              total += essai.Xi().GetTableFromIndex(i)->NbArticles();
                                          return std::pair<int64_t, int64_t>(total, 0);
                                      }).first;
            fichier.Octets = QFile(nom).size();
            if (!QFile::copy(nom, NomCopie(pourcent)))
                std::abort();
            fichier.PicOuvertureMo = PicMo([](test::TBaseGenereeEssai&) {},
                                           [&](test::TBaseGenereeEssai& AEssai) {
                                               AEssai.Base().LireBaseDepuisFichiers(nom);
                                           });
            fichier.PicEnregistrementMo =
                PicMo([&](test::TBaseGenereeEssai& AEssai) { OuvrirCopie(AEssai, pourcent); },
                      [](test::TBaseGenereeEssai& AEssai) { AEssai.Base().Enregistrer(); });
        }
        return f;
    }();
    return fichiers.at(APourcent);
}

void AnnoterFichier(benchmark::State& AEtat, const TFichierBase& AFichier) {
    AEtat.counters["fichier_Mo"] = double(AFichier.Octets) / 1e6;
    AEtat.counters["enregistrements"] = double(AFichier.Enregistrements);
}

void AnnoterPic(benchmark::State& AEtat, const TFichierBase& AFichier, double APicMo) {
    AEtat.counters["pic_Mo"] = APicMo;
    AEtat.counters["pic_sur_fichier"] = APicMo * 1e6 / double(AFichier.Octets);
}

void BM_BaseZVOuverture(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    AnnoterPic(AEtat, fichier, fichier.PicOuvertureMo);
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto lecteur = std::make_unique<test::TBaseGenereeEssai>();
        AEtat.ResumeTiming();
        lecteur->Base().LireBaseDepuisFichiers(fichier.Nom);
        AEtat.PauseTiming();
        if (!lecteur->Base().EstChargee())
            std::abort();
        lecteur.reset();
        AEtat.ResumeTiming();
    }
    AnnoterFichier(AEtat, fichier);
}

void BM_BaseZVPlancherLecture(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    for (auto _ : AEtat) {
        QFile f(fichier.Nom);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        const QByteArray octets = f.readAll();
        if (octets.size() != fichier.Octets)
            std::abort();
        benchmark::DoNotOptimize(octets.constData());
    }
    AnnoterFichier(AEtat, fichier);
}

void BM_BaseZVEnregistrement(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    AnnoterPic(AEtat, fichier, fichier.PicEnregistrementMo);
    test::TBaseGenereeEssai essai;
    OuvrirCopie(essai, AEtat.range(0));
    for (auto _ : AEtat)
        essai.Base().Enregistrer();
    AnnoterFichier(AEtat, fichier);
}

// The same bytes written to a new file in the folder, pushed to the disk and renamed over the
// file, as a save does.
void BM_BaseZVPlancherEcriture(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    QByteArray octets;
    {
        QFile f(fichier.Nom);
        if (!f.open(QIODevice::ReadOnly))
            std::abort();
        octets = f.readAll();
    }
    const QString cible = DossierBench().path() + QStringLiteral("/plancher%1.zvn").arg(AEtat.range(0));
    const QByteArray temporaire = QFile::encodeName(cible + QStringLiteral(".tmp"));
    for (auto _ : AEtat) {
        const int fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd < 0 || ::write(fd, octets.constData(), size_t(octets.size())) != ssize_t(octets.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporaire.constData(), QFile::encodeName(cible)) != 0)
            std::abort();
    }
    AnnoterFichier(AEtat, fichier);
}

class TSessionSuivieBenchZV : public TNetSessionDeTravail {
public:
    using TNetSessionDeTravail::TNetSessionDeTravail;
    bool EstSuivie() override { return true; }
};

// The recovery copy ".~zvn" that the 15-minute task writes beside a modified base (the pause the
// user feels), on the opened base; its floor is the save above (BM_BaseZVEnregistrement) and the
// plain write of the same bytes (BM_BaseZVPlancherEcriture).
void BM_BaseZVCopieSecours(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    test::TBaseGenereeEssai essai;
    OuvrirCopie(essai, AEtat.range(0));
    const Ref<TSessionSuivieBenchZV> session = Creer<TSessionSuivieBenchZV>(&essai.Base().Invocateurs(), &essai.Base());
    essai.Base().SetSession(session.get());
    auto tache = std::make_unique<TTacheBackupNetBase>(&essai.Base(), true, 15);
    for (auto _ : AEtat) {
        session->SignalerModification();
        Ref<IErreur> erreur;
        tache->Sauvegarder(erreur);
    }
    if (tache->NomFichierRecuperation().isEmpty())
        AEtat.SkipWithError("no recovery copy written");
    else
        AEtat.counters["copie_Mo"] = double(QFile(tache->NomFichierRecuperation()).size()) / 1e6;
    tache.reset();
    AnnoterFichier(AEtat, fichier);
}

// ---- The open in a fresh process, the decode-only pass, and SQLite loading the same rows

// The open timed in a child forked before this process opened any base: every iteration starts
// from the same small heap, as the desktop does when it opens a base first.
void BM_BaseZVOuvertureProcessusNeuf(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    for (auto _ : AEtat) {
        const auto [nanosecondes, charge] = DansUnEnfant([&] {
            test::TBaseGenereeEssai essai;
            const auto debut = std::chrono::steady_clock::now();
            essai.Base().LireBaseDepuisFichiers(fichier.Nom);
            const auto fin = std::chrono::steady_clock::now();
            return std::pair<int64_t, int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(fin - debut).count(),
                                               essai.Base().EstChargee() ? 1 : 0);
        });
        if (charge != 1)
            std::abort();
        AEtat.SetIterationTime(double(nanosecondes) / 1e9);
    }
    AnnoterPic(AEtat, fichier, fichier.PicOuvertureMo);
    AnnoterFichier(AEtat, fichier);
}

// The stored rows of every table of a base, as its codec writes them into the file.
struct TLignesTable {
    TNetXi* Unite;
    QByteArray Octets;
    int32_t Nombre;
    QString Nom;
};

std::vector<TLignesTable> LignesDesTables(test::TBaseGenereeEssai& AEssai) {
    std::vector<TLignesTable> tables;
    for (int32_t i = 0; i < AEssai.Xi().NbTables(); ++i) {
        TXiClientServeur_* table = AEssai.Xi().GetTableFromIndex(i);
        const Ref<IPersistanceXi> persistance = table->GetPersistance();
        auto* unite = dynamic_cast<TNetXi*>(persistance.get());
        if (!unite || table->NbArticles() == 0)
            continue;
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        TCardinalDynArray numeros;
        table->ListeNumeros(numeros);
        int32_t nombre = 0;
        for (const uint32_t n : std::as_const(numeros)) {
            Ref<IErreur> erreur;
            try {
                unite->ConvertirVersStocke(table->DonneesDeNumero(n), unite->ArticleStocke(), n, erreur);
            } catch (const std::exception&) {
                continue;
            }
            if (erreur)
                continue;
            unite->EcrireArticleStocke(formateur, unite->ArticleStocke());
            ++nombre;
        }
        tables.push_back({unite, flux.Octets(), nombre, QStringLiteral("t%1").arg(i)});
    }
    return tables;
}

// Every row of every table decoded by the codec into the stored record, and nothing else.
void BM_BaseZVDecodage(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    test::TBaseGenereeEssai essai;
    essai.Base().LireBaseDepuisFichiers(fichier.Nom);
    const std::vector<TLignesTable> tables = LignesDesTables(essai);
    int64_t lignes = 0;
    for (auto _ : AEtat) {
        lignes = 0;
        for (const TLignesTable& t : tables) {
            TMemoryStream flux(t.Octets);
            TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
            void* stocke = t.Unite->ArticleStocke();
            for (int32_t k = 0; k < t.Nombre; ++k)
                t.Unite->LireArticleStocke(formateur, stocke);
            lignes += t.Nombre;
        }
    }
    AEtat.counters["lignes"] = double(lignes);
    AnnoterFichier(AEtat, fichier);
}

// A stored record as SQL columns: integers, reals and texts in their own columns, nested records
// and small arrays field by field, anything else (sets, long or dynamic arrays) one blob.
struct TColonneSql {
    enum TGenre : uint8_t { Entier, Reel, Texte, Blob } Genre;
    uint32_t Offset;
    const TTypeInfo* Type;
};

// The bytes of a value for a blob column: fixed fields as in memory, texts in UTF-8 after their
// length, dynamic arrays after their count.
void EncoderBlob(const TTypeInfo* AType, const char* AValeur, QByteArray& AOctets) {
    switch (AType->FKind) {
    case TTypeKind::tkUString:
    case TTypeKind::tkWString:
    case TTypeKind::tkLString:
    case TTypeKind::tkString: {
        const QByteArray texte = reinterpret_cast<const QString*>(AValeur)->toUtf8();
        const auto taille = int32_t(texte.size());
        AOctets.append(reinterpret_cast<const char*>(&taille), 4).append(texte);
        return;
    }
    case TTypeKind::tkArray:
        for (uint32_t i = 0; i < AType->FNbElements; ++i)
            EncoderBlob(AType->FElement, AValeur + i * AType->FTailleElement, AOctets);
        return;
    case TTypeKind::tkRecord:
        if (AType->FChampsDeclares) {
            for (uint32_t i = 0; i < AType->FNbChamps; ++i)
                EncoderBlob(AType->FChamps[i].FTypeInfo, AValeur + AType->FChamps[i].FOffset, AOctets);
            return;
        }
        break;
    case TTypeKind::tkDynArray: {
        const auto nombre = int32_t(AType->FLongueur(AValeur));
        AOctets.append(reinterpret_cast<const char*>(&nombre), 4);
        const char* elements = nombre ? static_cast<const char*>(AType->FDonnees(const_cast<char*>(AValeur))) : nullptr;
        for (int32_t i = 0; i < nombre; ++i)
            EncoderBlob(AType->FElement, elements + size_t(i) * AType->FTailleElement, AOctets);
        return;
    }
    default:
        break;
    }
    AOctets.append(AValeur, AType->FTaille);
}

void ColonnesSql(const TTypeInfo* AType, uint32_t AOffset, std::vector<TColonneSql>& AColonnes) {
    switch (AType->FKind) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    case TTypeKind::tkWChar:
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkInt64:
        AColonnes.push_back({TColonneSql::Entier, AOffset, AType});
        return;
    case TTypeKind::tkFloat:
        AColonnes.push_back({AType->FTaille == 4 || AType->FTaille == 8 ? TColonneSql::Reel : TColonneSql::Blob, AOffset, AType});
        return;
    case TTypeKind::tkUString:
    case TTypeKind::tkWString:
    case TTypeKind::tkLString:
    case TTypeKind::tkString:
        AColonnes.push_back({TColonneSql::Texte, AOffset, AType});
        return;
    case TTypeKind::tkArray:
        if (AType->FNbElements <= 16) {
            for (uint32_t i = 0; i < AType->FNbElements; ++i)
                ColonnesSql(AType->FElement, AOffset + i * AType->FTailleElement, AColonnes);
            return;
        }
        break;
    case TTypeKind::tkRecord:
        if (AType->FChampsDeclares) {
            for (uint32_t i = 0; i < AType->FNbChamps; ++i)
                ColonnesSql(AType->FChamps[i].FTypeInfo, AOffset + AType->FChamps[i].FOffset, AColonnes);
            return;
        }
        break;
    default:
        break;
    }
    AColonnes.push_back({TColonneSql::Blob, AOffset, AType});
}

void ExecuterSql(sqlite3* ABase, const char* AInstruction) {
    if (sqlite3_exec(ABase, AInstruction, nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
}

// The rows of the base at APourcent in a SQLite file of their own, built once.
const QString& FichierSqlite(int64_t APourcent) {
    static std::map<int64_t, QString> fichiers;
    if (const auto it = fichiers.find(APourcent); it != fichiers.end())
        return it->second;
    const QString nom = DossierBench().path() + QStringLiteral("/etablissement%1.sqlite").arg(APourcent);
    test::TBaseGenereeEssai essai;
    essai.Base().LireBaseDepuisFichiers(FichierBase(APourcent).Nom);
    sqlite3* base = nullptr;
    if (sqlite3_open(QFile::encodeName(nom).constData(), &base) != SQLITE_OK)
        std::abort();
    ExecuterSql(base, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; BEGIN");
    for (const TLignesTable& t : LignesDesTables(essai)) {
        std::vector<TColonneSql> colonnes;
        ColonnesSql(t.Unite->InfosStockees().FTypeInfo, 0, colonnes);
        QByteArray creation = "CREATE TABLE " + t.Nom.toUtf8() + " (";
        QByteArray insertion = "INSERT INTO " + t.Nom.toUtf8() + " VALUES (";
        static const char* const types[] = {"INTEGER", "REAL", "TEXT", "BLOB"};
        for (size_t c = 0; c < colonnes.size(); ++c) {
            creation += (c ? ", c" : "c") + QByteArray::number(qulonglong(c)) + ' ' + types[colonnes[c].Genre];
            insertion += c ? ", ?" : "?";
        }
        ExecuterSql(base, QByteArray(creation + ")").constData());
        sqlite3_stmt* instruction = nullptr;
        if (sqlite3_prepare_v2(base, QByteArray(insertion + ")").constData(), -1, &instruction, nullptr) != SQLITE_OK)
            std::abort();
        TMemoryStream flux(t.Octets);
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        const auto* stocke = static_cast<const char*>(t.Unite->ArticleStocke());
        for (int32_t k = 0; k < t.Nombre; ++k) {
            t.Unite->LireArticleStocke(formateur, t.Unite->ArticleStocke());
            for (size_t c = 0; c < colonnes.size(); ++c) {
                const TColonneSql& colonne = colonnes[c];
                const char* valeur = stocke + colonne.Offset;
                const int rang = int(c) + 1;
                switch (colonne.Genre) {
                case TColonneSql::Entier: {
                    int64_t entier = 0;
                    std::memcpy(&entier, valeur, std::min<size_t>(8, colonne.Type->FTaille));
                    sqlite3_bind_int64(instruction, rang, entier);
                    break;
                }
                case TColonneSql::Reel:
                    sqlite3_bind_double(instruction, rang, colonne.Type->FTaille == 4 ? double(*reinterpret_cast<const float*>(valeur))
                                                                                        : *reinterpret_cast<const double*>(valeur));
                    break;
                case TColonneSql::Texte: {
                    const QByteArray texte = reinterpret_cast<const QString*>(valeur)->toUtf8();
                    sqlite3_bind_text(instruction, rang, texte.constData(), int(texte.size()), SQLITE_TRANSIENT);
                    break;
                }
                case TColonneSql::Blob: {
                    QByteArray octets;
                    EncoderBlob(colonne.Type, valeur, octets);
                    sqlite3_bind_blob(instruction, rang, octets.constData(), int(octets.size()), SQLITE_TRANSIENT);
                    break;
                }
                }
            }
            if (sqlite3_step(instruction) != SQLITE_DONE)
                std::abort();
            sqlite3_reset(instruction);
        }
        sqlite3_finalize(instruction);
    }
    ExecuterSql(base, "COMMIT");
    sqlite3_close(base);
    return fichiers.emplace(APourcent, nom).first->second;
}

// What SQLite reads into memory: each column's values by type, texts as the program holds them.
struct TTableLueSqlite {
    std::vector<int64_t> Entiers;
    std::vector<double> Reels;
    std::vector<QString> Textes;
    std::vector<QByteArray> Blobs;
};

// SQLite opens its file and reads every row of every table into memory.
int64_t ChargerSqlite(const QString& ANom, std::vector<TTableLueSqlite>& ATables) {
    sqlite3* base = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ANom).constData(), &base, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        std::abort();
    std::vector<QByteArray> noms;
    {
        sqlite3_stmt* liste = nullptr;
        sqlite3_prepare_v2(base, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &liste, nullptr);
        while (sqlite3_step(liste) == SQLITE_ROW)
            noms.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(liste, 0)));
        sqlite3_finalize(liste);
    }
    int64_t lignes = 0;
    ATables.assign(noms.size(), {});
    for (size_t t = 0; t < noms.size(); ++t) {
        sqlite3_stmt* lecture = nullptr;
        if (sqlite3_prepare_v2(base, QByteArray("SELECT * FROM " + noms[t]).constData(), -1, &lecture, nullptr) != SQLITE_OK)
            std::abort();
        TTableLueSqlite& table = ATables[t];
        const int colonnes = sqlite3_column_count(lecture);
        while (sqlite3_step(lecture) == SQLITE_ROW) {
            ++lignes;
            for (int c = 0; c < colonnes; ++c) {
                switch (sqlite3_column_type(lecture, c)) {
                case SQLITE_INTEGER:
                    table.Entiers.push_back(sqlite3_column_int64(lecture, c));
                    break;
                case SQLITE_FLOAT:
                    table.Reels.push_back(sqlite3_column_double(lecture, c));
                    break;
                case SQLITE_TEXT:
                    table.Textes.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lecture, c)),
                                                             sqlite3_column_bytes(lecture, c)));
                    break;
                default:
                    table.Blobs.emplace_back(static_cast<const char*>(sqlite3_column_blob(lecture, c)),
                                             sqlite3_column_bytes(lecture, c));
                    break;
                }
            }
        }
        sqlite3_finalize(lecture);
    }
    sqlite3_close(base);
    return lignes;
}

// SQLite's load timed in a fresh process too, as the open above.
void BM_SQLiteChargement(benchmark::State& AEtat) {
    const TFichierBase& fichier = FichierBase(AEtat.range(0));
    const QString& nom = FichierSqlite(AEtat.range(0));
    int64_t lignes = 0;
    for (auto _ : AEtat) {
        const auto [nanosecondes, lues] = DansUnEnfant([&] {
            std::vector<TTableLueSqlite> tables;
            const auto debut = std::chrono::steady_clock::now();
            const int64_t n = ChargerSqlite(nom, tables);
            const auto fin = std::chrono::steady_clock::now();
            return std::pair<int64_t, int64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(fin - debut).count(), n);
        });
        lignes = lues;
        AEtat.SetIterationTime(double(nanosecondes) / 1e9);
    }
    AEtat.counters["lignes"] = double(lignes);
    AEtat.counters["fichier_sqlite_Mo"] = double(QFile(nom).size()) / 1e6;
    AnnoterFichier(AEtat, fichier);
}

// ---- Look-up by a text key whose values share their first bytes

struct TArticleNomBench {
    QString Nom;
    int32_t Valeur = 0;
};
ZV_ARTICLE(TArticleNomBench, ZV_CHAMP(Nom), ZV_CHAMP(Valeur))

QString NomBench(int64_t ARang) {
    return QStringLiteral("Établissement régional d'enseignement n° %1").arg(ARang * 7919 % 10000019, 8, 10, QChar(u'0'));
}

struct TTableNoms {
    TCustomXiDe<TArticleNomBench> Xi;
    TIndexComparaison_* Index = nullptr;
};

TTableNoms& TableNoms(int64_t ANombre) {
    static std::map<int64_t, std::unique_ptr<TTableNoms>> tables;
    std::unique_ptr<TTableNoms>& table = tables[ANombre];
    if (!table) {
        table = std::make_unique<TTableNoms>();
        table->Index = CreerIndexParChamps(&table->Xi, true, {QStringLiteral("Nom")});
        std::vector<TArticleNomBench> articles;
        articles.reserve(size_t(ANombre));
        QList<const void*> donnees;
        for (int64_t i = 0; i < ANombre; ++i)
            articles.push_back({NomBench(i), int32_t(i)});
        for (const TArticleNomBench& a : articles)
            donnees.append(&a);
        TCardinalDynArray numeros;
        table->Xi.AjouterListe(donnees, numeros);
    }
    return *table;
}

constexpr int cRecherches = 1000;

void BM_IndexTexteRecherche(benchmark::State& AEtat) {
    TTableNoms& table = TableNoms(AEtat.range(0));
    std::mt19937 alea(7);
    std::vector<TArticleNomBench> cles;
    for (int i = 0; i < cRecherches; ++i)
        cles.push_back({NomBench(int64_t(alea() % uint32_t(AEtat.range(0)))), 0});
    int64_t trouves = 0;
    for (auto _ : AEtat)
        for (const TArticleNomBench& cle : cles)
            trouves += table.Index->ChercherNumero(&cle, 0) != 0;
    if (trouves != int64_t(AEtat.iterations()) * cRecherches)
        AEtat.SkipWithError("a key was not found");
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cRecherches);
}

void BM_SQLiteIndexTexteRecherche(benchmark::State& AEtat) {
    sqlite3* base = nullptr;
    sqlite3_open(":memory:", &base);
    ExecuterSql(base, "CREATE TABLE noms (nom TEXT NOT NULL, valeur INTEGER); BEGIN");
    sqlite3_stmt* insertion = nullptr;
    sqlite3_prepare_v2(base, "INSERT INTO noms VALUES (?, ?)", -1, &insertion, nullptr);
    for (int64_t i = 0; i < AEtat.range(0); ++i) {
        const QByteArray nom = NomBench(i).toUtf8();
        sqlite3_bind_text(insertion, 1, nom.constData(), int(nom.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insertion, 2, i);
        sqlite3_step(insertion);
        sqlite3_reset(insertion);
    }
    sqlite3_finalize(insertion);
    ExecuterSql(base, "COMMIT; CREATE UNIQUE INDEX noms_nom ON noms (nom)");
    sqlite3_stmt* recherche = nullptr;
    sqlite3_prepare_v2(base, "SELECT rowid FROM noms WHERE nom = ?", -1, &recherche, nullptr);
    std::mt19937 alea(7);
    std::vector<QByteArray> cles;
    for (int i = 0; i < cRecherches; ++i)
        cles.push_back(NomBench(int64_t(alea() % uint32_t(AEtat.range(0)))).toUtf8());
    int64_t trouves = 0;
    for (auto _ : AEtat) {
        for (const QByteArray& cle : cles) {
            sqlite3_bind_text(recherche, 1, cle.constData(), int(cle.size()), SQLITE_STATIC);
            trouves += sqlite3_step(recherche) == SQLITE_ROW;
            sqlite3_reset(recherche);
        }
    }
    sqlite3_finalize(recherche);
    sqlite3_close(base);
    if (trouves != int64_t(AEtat.iterations()) * cRecherches)
        AEtat.SkipWithError("a key was not found");
    AEtat.SetItemsProcessed(int64_t(AEtat.iterations()) * cRecherches);
}

} // namespace

BENCHMARK(BM_BaseZVOuvertureProcessusNeuf)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_SQLiteChargement)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_BaseZVDecodage)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_IndexTexteRecherche)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SQLiteIndexTexteRecherche)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BaseZVCopieSecours)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseZVOuverture)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseZVPlancherLecture)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseZVEnregistrement)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BaseZVPlancherEcriture)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->UseRealTime();
