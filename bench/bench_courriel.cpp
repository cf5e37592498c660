// Sending an e-mail with a large attachment to the local SMTP server (tests/smtp/serveur_smtp.py,
// counting without storing): the MIME text alone, the whole sending in clear and with STARTTLS, and
// as a floor the same bytes written by a bare socket through the same SMTP dialogue to the same
// server. Sizes of the attachment: 0.5, 5 and 50 MiB. The counter pic_Mio is the growth of the
// process's peak resident memory during the first iteration, above what it held before (the
// attachment's bytes included there).

#include "foundation/serialisation/flux.h"
#include "network/mail/clientsmtp.h"
#include "network/mail/courrierhtml.h"
#include "network/mail/testsupportsmtp.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>


#include <fstream>

using namespace zv;

namespace {

using TOptions = test::TServeurSmtpTest::TOptions;
using TMode = test::TServeurSmtpTest::TMode;

QByteArray PieceJointe(int64_t ATailleKio) {
    QByteArray octets(qsizetype(ATailleKio * 1024), Qt::Uninitialized);
    uint32_t x = 12345;
    for (char& c : octets) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return octets;
}

TOptions Options(TMode AMode) {
    TOptions options;
    options.Mode = AMode;
    options.SansStockage = true;
    return options;
}

test::TServeurSmtpTest& Serveur(TMode AMode) {
    static test::TServeurSmtpTest clair(Options(TMode::Clair));
    static test::TServeurSmtpTest startTls(Options(TMode::StartTls));
    return AMode == TMode::Clair ? clair : startTls;
}

// VmRSS or VmHWM of the process, in KiB.
int64_t MemoireKio(const char* AChamp) {
    QFile fichier(QStringLiteral("/proc/self/status"));
    if (!fichier.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& ligne : fichier.readAll().split('\n'))
        if (ligne.startsWith(AChamp))
            return ligne.mid(qsizetype(strlen(AChamp))).trimmed().split(' ').first().toLongLong();
    return 0;
}

// Starts a new peak from the current resident memory.
int64_t DebuterMesureMemoire() {
    std::ofstream("/proc/self/clear_refs") << "5";
    return MemoireKio("VmRSS:");
}

double PicMio(int64_t ADepartKio) {
    return double(MemoireKio("VmHWM:") - ADepartKio) / 1024.0;
}

QString TexteCourrier(const QByteArray& APieceJointe, const TypeParametresSmtp& AParametres) {
    TCourrierHtml courrier(QStringLiteral("NouvelleSection0"));
    courrier.AjouterDestinataire(QStringLiteral("destinataire@ecole.test"), TCourrierHtml::TypeDestinataire::Direct);
    courrier.SetTitre(QStringLiteral("Bilan annuel"));
    courrier.SetContenuHtml(TCourrierHtml::DebutHTML(QStringLiteral("Bilan")) + QStringLiteral("<p>Ci-joint le bilan.</p>\r\n") +
                            TCourrierHtml::FinHTML());
    TMemoryStream flux(APieceJointe);
    courrier.AjouterPieceJointe(&flux, QStringLiteral("bilan.2024.pdf"));
    courrier.SetIdentifiant(QStringLiteral("bench@poste"));
    courrier.Finaliser(TCourrierHtml::GetDateRfc822());
    return courrier.EntetesEtContenu(AParametres);
}

void BM_TexteMime(benchmark::State& state) {
    const QByteArray piece = PieceJointe(state.range(0));
    const TypeParametresSmtp parametres = Serveur(TMode::Clair).Parametres(Options(TMode::Clair));
    bool premier = true;
    for (auto _ : state) {
        const int64_t depart = premier ? DebuterMesureMemoire() : 0;
        const QString texte = TexteCourrier(piece, parametres);
        benchmark::DoNotOptimize(texte.size());
        if (premier)
            state.counters["pic_Mio"] = PicMio(depart);
        premier = false;
    }
    state.SetBytesProcessed(state.iterations() * int64_t(piece.size()));
}

void Envoyer(benchmark::State& state, TMode AMode) {
    const QByteArray piece = PieceJointe(state.range(0));
    test::TServeurSmtpTest& serveur = Serveur(AMode);
    const TypeParametresSmtp parametres = serveur.Parametres(Options(AMode));
    bool premier = true;
    for (auto _ : state) {
        const int64_t depart = premier ? DebuterMesureMemoire() : 0;
        TClientSmtp client(parametres, nullptr, nullptr);
        client.DebutSessionSmtp();
        client.Envoyer(TexteCourrier(piece, parametres), {QStringLiteral("destinataire@ecole.test")});
        client.FinSessionSmtp();
        if (premier)
            state.counters["pic_Mio"] = PicMio(depart);
        premier = false;
    }
    state.SetBytesProcessed(state.iterations() * int64_t(piece.size()));
}

void BM_EnvoiClair(benchmark::State& state) {
    Envoyer(state, TMode::Clair);
}

void BM_EnvoiStartTls(benchmark::State& state) {
    Envoyer(state, TMode::StartTls);
}

// The bare dialogue: one socket, the commands, then the message's bytes (already dot-stuffed: the
// text holds no line starting with ".") in one write.

void BM_PlancherSocket(benchmark::State& state) {
    const QByteArray piece = PieceJointe(state.range(0));
    test::TServeurSmtpTest& serveur = Serveur(TMode::Clair);
    const QByteArray octets =
        TexteCourrier(piece, serveur.Parametres(Options(TMode::Clair))).toLatin1() + ".\r\n";
    bool premier = true;
    for (auto _ : state) {
        const int64_t depart = premier ? DebuterMesureMemoire() : 0;
        test::TConnexionBrute socketNu(serveur.Port());
        socketNu.ReponseSmtp("220");
        socketNu.Envoyer("EHLO poste\r\n");
        socketNu.ReponseSmtp("250");
        socketNu.Envoyer("MAIL FROM: <secretariat@universite.test>\r\n");
        socketNu.ReponseSmtp("250");
        socketNu.Envoyer("RCPT TO: <destinataire@ecole.test>\r\n");
        socketNu.ReponseSmtp("250");
        socketNu.Envoyer("DATA\r\n");
        socketNu.ReponseSmtp("354");
        socketNu.Envoyer(octets);
        socketNu.ReponseSmtp("250");
        socketNu.Envoyer("QUIT\r\n");
        socketNu.ReponseSmtp("221");
        if (premier)
            state.counters["pic_Mio"] = PicMio(depart);
        premier = false;
    }
    state.SetBytesProcessed(state.iterations() * int64_t(piece.size()));
}

void Tailles(benchmark::internal::Benchmark* b) {
    b->Arg(512)->Arg(5 * 1024)->Arg(50 * 1024)->Unit(benchmark::kMillisecond)->Iterations(3);
}

} // namespace

BENCHMARK(BM_TexteMime)->Apply(Tailles);
BENCHMARK(BM_PlancherSocket)->Apply(Tailles);
BENCHMARK(BM_EnvoiClair)->Apply(Tailles);
BENCHMARK(BM_EnvoiStartTls)->Apply(Tailles);
