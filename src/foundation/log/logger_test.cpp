#include "foundation/log/logger.h"

#include "foundation/core/classefinalisable.h"
#include "foundation/log/dbglogger.h"
#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"
#include "platform/sortiedebogueur.h"

#include <gtest/gtest.h>

using namespace zv;

namespace logger_test {

namespace {

QString Texte(TLogger& ALogger) {
    return static_cast<TStringStorage*>(ALogger.Storage())->AsString();
}

TLogger LoggerChaine() {
    return TLogger(std::make_unique<TStringStorage>());
}

TEST(Logger, PrefixesEmpilesEcritsEnDebutDeLigne) {
    TLogger l = LoggerChaine();
    l.PushPrefixe(QStringLiteral("A")).PushPrefixe(QStringLiteral("B"));
    l.ad(QStringLiteral("x")).adln().ad(QStringLiteral("y")).adln();
    EXPECT_EQ(Texte(l), QStringLiteral("ABx\r\nABy\r\n"));
}

TEST(Logger, PrefixePousseApresDuTexteValantALaLigneSuivante) {
    TLogger l = LoggerChaine();
    l.ad(QStringLiteral("a")).PushPrefixe(QStringLiteral("> ")).adln(QStringLiteral("b"));
    l.adln(QStringLiteral("c"));
    l.PopPrefixe().adln(QStringLiteral("d"));
    l.PopPrefixe().PopPrefixe().adln(QStringLiteral("e")); // popping an empty stack changes nothing
    EXPECT_EQ(Texte(l), QStringLiteral("ab\r\n> c\r\nd\r\ne\r\n"));
}

TEST(Logger, PushSurLigneFraicheEcritToutePile) {
    TLogger l = LoggerChaine();
    l.PushPrefixe(QStringLiteral("1"));
    EXPECT_EQ(Texte(l), QStringLiteral("1")); // written at once
    l.adln().PushPrefixe(QStringLiteral("2")).adfln(QStringLiteral("%s=%d"), {QStringLiteral("n"), 3});
    EXPECT_EQ(Texte(l), QStringLiteral("1\r\n12n=3\r\n"));
    l.Clear().adln(QStringLiteral("z"));
    EXPECT_EQ(Texte(l), QStringLiteral("12z\r\n"));
}

TEST(Logger, StockagesFluxEtDouble) {
    TMemoryStream flux;
    TUTF8StreamStorage utf8(&flux);
    utf8.ad(QString());
    EXPECT_EQ(flux.GetSize(), 0); // an empty text writes no byte
    TStringStorage chaine;
    TDualStorage double_(&utf8, &chaine);
    double_.ad(QStringLiteral("é"));
    double_.ad_();
    double_.adln();
    EXPECT_EQ(flux.Octets(), QByteArray("\xC3\xA9 \r\n"));
    EXPECT_EQ(chaine.AsString(), QStringLiteral("é \r\n"));
    double_.clear();
    EXPECT_EQ(flux.GetSize(), 0);
    EXPECT_TRUE(chaine.AsString().isEmpty());
}

class SortieDebogueur : public ::testing::Test {
protected:
    void SetUp() override {
        DefinirRecepteurDebogueur([this](const QString& AMessage) { FMessages.append(AMessage); });
    }
    void TearDown() override { DefinirRecepteurDebogueur(nullptr); }
    QStringList FMessages;
};

TEST_F(SortieDebogueur, UnMessageParLigneEtLeResteALaLiberation) {
    {
        TDebugLogger l;
        l.PushPrefixe(QStringLiteral("- ")).adln(QStringLiteral("un")).ad(QStringLiteral("deux"));
        l.Storage()->ad_();
        l.Storage()->ad_();
        l.adln().ad(QStringLiteral("reste"));
        EXPECT_EQ(FMessages, QStringList({QStringLiteral("- un"), QStringLiteral("- deux  ")}));
    }
    EXPECT_EQ(FMessages, QStringList({QStringLiteral("- un"), QStringLiteral("- deux  "), QStringLiteral("- reste")}));
}

TEST(DbgLogger, MemoireEtFinDeLigne) {
    TBaseDbgLogger l;
    l.DbgStorage()->SetLineEnd(QStringLiteral(" ;"));
    l.adln(QStringLiteral("a")).adln(QStringLiteral("b"));
    EXPECT_EQ(l.DbgStorage()->MemStream()->Octets(), QByteArray("a ;\r\nb\r\n")); // the line end text goes once
    EXPECT_TRUE(l.DbgStorage()->LineEnd().isEmpty());

    EXPECT_EQ(TDbgIndenter().IndentStyle(), TDbgIndenter::TypeIndentStyle::indArrow);
    DbgLogger::TDebugLogger* partage = DbgLogger::TDebugLogger::Instance();
    EXPECT_EQ(partage, DbgLogger::TDebugLogger::Instance());
    EXPECT_EQ(partage->IndentStyle(), TDbgIndenter::TypeIndentStyle::indYAML);
}

// Counts its destructions.
class TLoggerCompte : public TLogger {
public:
    explicit TLoggerCompte(int& ADetruits) : TLogger(nullptr), FDetruits(ADetruits) {}
    ~TLoggerCompte() override { ++FDetruits; }

private:
    int& FDetruits;
};

TEST(LoggersNommes, ProprieteEtRemplacement) {
    int detruits = 0;
    auto* premier = new TLoggerCompte(detruits);
    DeclarerLoggerNomme(QStringLiteral("Merge"), premier, true);
    EXPECT_EQ(LoggerNomme(QStringLiteral("Merge")), premier);
    DeclarerLoggerNomme(QStringLiteral("Merge"), premier, true); // the same one again: kept
    EXPECT_EQ(detruits, 0);

    TLoggerCompte second(detruits);
    DeclarerLoggerNomme(QStringLiteral("Merge"), &second, false); // frees the owned one
    EXPECT_EQ(detruits, 1);
    EXPECT_EQ(LoggerNomme(QStringLiteral("Merge")), &second);
    DeclarerLoggerNomme(QStringLiteral("Merge"), nullptr, false); // removes, frees nothing not owned
    EXPECT_EQ(detruits, 1);
    EXPECT_EQ(LoggerNomme(QStringLiteral("Merge")), nullptr);

    DeclarerLoggerNomme(QStringLiteral("Autre"), new TLoggerCompte(detruits), true);
    RetirerLoggerNomme(QStringLiteral("Autre"));
    EXPECT_EQ(detruits, 2);
    RetirerLoggerNomme(QStringLiteral("Absent"));
    EXPECT_EQ(LoggerNomme(QStringLiteral("Absent")), nullptr);
}

TEST(LoggersNommes, LeLoggerNulPartageNEstJamaisLibere) {
    TNilLogger* nul = TNilLogger::Create();
    EXPECT_EQ(nul, TNilLogger::Create());
    DeclarerLoggerNomme(QStringLiteral("Nul"), nul, true); // kept as not owned
    RetirerLoggerNomme(QStringLiteral("Nul"));
    EXPECT_EQ(TNilLogger::Create(), nul);
    nul->adln(QStringLiteral("perdu")).PushPrefixe(QStringLiteral("x")).Clear(); // still alive, writes nowhere
}

} // namespace
} // namespace logger_test
