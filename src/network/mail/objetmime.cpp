#include "network/mail/objetmime.h"

#include "foundation/errors/exception.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/format.h"

namespace zv {

namespace objetmime {

const QLatin1StringView cCrLfMime("\r\n");

bool EstBlanc(QChar AC) {
    return AC == QLatin1Char(' ') || AC == QLatin1Char('\t');
}

// Bytes written as they are inside an encoded word.
bool OctetSur(uint8_t AOctet) {
    return (AOctet >= '0' && AOctet <= '9') || (AOctet >= 'A' && AOctet <= 'Z') || (AOctet >= 'a' && AOctet <= 'z') ||
           AOctet == '!' || AOctet == '*' || AOctet == '+' || AOctet == '-' || AOctet == '/';
}

QString FormeEncodee(QStringView ARun) {
    static const char cHexa[] = "0123456789ABCDEF";
    const QByteArray octets = ARun.toUtf8();
    QString resultat;
    resultat.reserve(octets.size() * 3);
    for (const char c : octets) {
        const auto octet = uint8_t(c);
        if (OctetSur(octet)) {
            resultat += QLatin1Char(char(octet));
        } else {
            resultat += QLatin1Char('=');
            resultat += QLatin1Char(cHexa[octet >> 4]);
            resultat += QLatin1Char(cHexa[octet & 15]);
        }
    }
    return resultat;
}

// One folded piece of a header line in RFC 2047 "Q" words.
QString EncoderPiece(QStringView ALigne) {
    struct TRun {
        QStringView Texte;
        bool AEncoder;
    };
    std::vector<TRun> runs;
    bool avecNonAscii = false;
    for (qsizetype i = 0; i < ALigne.size();) {
        const bool blanc = EstBlanc(ALigne[i]);
        qsizetype j = i;
        bool nonAscii = false;
        while (j < ALigne.size() && EstBlanc(ALigne[j]) == blanc) {
            nonAscii = nonAscii || ALigne[j].unicode() > 127;
            ++j;
        }
        runs.push_back({ALigne.sliced(i, j - i), nonAscii});
        avecNonAscii = avecNonAscii || nonAscii;
        i = j;
    }
    if (!avecNonAscii)
        return ALigne.toString();

    bool guillemetAEncoder = false;
    for (const TRun& run : runs)
        guillemetAEncoder = guillemetAEncoder || (run.AEncoder && run.Texte.contains(QLatin1Char('"')));
    if (guillemetAEncoder)
        for (TRun& run : runs)
            run.AEncoder = run.AEncoder || run.Texte.contains(QLatin1Char('"'));

    // Runs between two encoded ones join them when that costs little.
    size_t precedent = runs.size();
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i].AEncoder)
            continue;
        if (precedent < runs.size() && i > precedent + 1) {
            qsizetype croissance = 0;
            for (size_t k = precedent + 1; k < i; ++k)
                croissance += FormeEncodee(runs[k].Texte).size() - runs[k].Texte.size();
            if (croissance < 12)
                for (size_t k = precedent + 1; k < i; ++k)
                    runs[k].AEncoder = true;
        }
        precedent = i;
    }

    QString resultat;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (!runs[i].AEncoder) {
            resultat += runs[i].Texte;
            continue;
        }
        resultat += QLatin1StringView("=?utf-8?Q?");
        for (; i < runs.size() && runs[i].AEncoder; ++i)
            resultat += FormeEncodee(runs[i].Texte);
        resultat += QLatin1StringView("?=");
        --i;
    }
    return resultat;
}

// Leading and trailing characters up to U+0020 dropped, without copying the text.
QStringView SansBlancsAuxBords(QStringView ATexte) {
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 32)
        --fin;
    return ATexte.sliced(debut, fin - debut);
}

} // namespace objetmime

using namespace objetmime;

TObjetMime::TObjetMime(const QString& ATypeMedia, const QString& ACodage) {
    FEntetes.Append(QStringLiteral("Content-Type: ") + ATypeMedia);
    if (!ACodage.isEmpty())
        FEntetes.Append(QStringLiteral("Content-Transfer-Encoding: ") + ACodage);
}

TObjetMime::~TObjetMime() = default;

void TObjetMime::AjouterEntete(const QString& AEntete) {
    FEntetes.Append(AEntete);
}

TObjetMime* TObjetMime::AjouterSection(const QString& ATypeMedia, const QString& ACodage) {
    FSections.push_back(std::make_unique<TObjetMime>(ATypeMedia, ACodage));
    return FSections.back().get();
}

TObjetMime* TObjetMime::GetSection(int32_t AIndice) const {
    if (AIndice < 0 || AIndice >= NombreSections())
        throw ERangeError(Format(QStringLiteral("Indice de section hors limites (%d)"), {AIndice}));
    return FSections[size_t(AIndice)].get();
}

QString TObjetMime::EnChaine(const QStringList& AEntetesSuplementaires, bool AConteneur) const {
    QString texte;
    EcrireDans(texte, AEntetesSuplementaires, AConteneur);
    return texte;
}

void TObjetMime::EcrireDans(QString& ATexte, const QStringList& AEntetesSuplementaires, bool AConteneur) const {
    if (FSections.size() == 1 && FReduireSiUneSeuleSection) {
        FSections.front()->EcrireDans(ATexte, AEntetesSuplementaires, AConteneur);
        return;
    }
    if (AConteneur)
        ATexte += EncoderLigneEntete(QStringLiteral("MIME-Version: 1.0"));
    for (const QString& entete : FEntetes)
        ATexte += EncoderLigneEntete(entete);
    for (const QString& entete : AEntetesSuplementaires)
        ATexte += EncoderLigneEntete(entete);

    if (FSections.empty()) {
        const QStringView contenu = SansBlancsAuxBords(FContenu);
        // Room for the closing boundaries too: a large content is never moved again.
        ATexte.reserve(ATexte.size() + contenu.size() + 1024);
        ATexte += cCrLfMime;
        ATexte += contenu;
        ATexte += cCrLfMime;
        return;
    }
    if (AConteneur)
        ATexte += cCrLfMime + QLatin1StringView("This is a multi-part message in MIME format.") + cCrLfMime;
    for (const auto& section : FSections) {
        ATexte += cCrLfMime + QLatin1StringView("--") + FSeparateur + cCrLfMime;
        section->EcrireDans(ATexte, QStringList(), false);
    }
    ATexte += cCrLfMime + QLatin1StringView("--") + FSeparateur + QLatin1StringView("--") + cCrLfMime;
}

QString TObjetMime::EncoderEnBase64(TStream* AFlux) {
    if (!AFlux)
        return QString();
    // 57 bytes make one line of 76 characters: reading whole lines keeps the line ends in place.
    constexpr int64_t cOctetsParLigne = 57;
    constexpr int64_t cLignesParLecture = 1024;
    const int64_t taille = AFlux->GetSize();
    const int64_t lignes = (taille + cOctetsParLigne - 1) / cOctetsParLigne;
    QString resultat;
    resultat.reserve(qsizetype(lignes * 78));
    AFlux->SetPosition(0);
    QByteArray tampon(qsizetype(cOctetsParLigne * cLignesParLecture), Qt::Uninitialized);
    for (;;) {
        // A stream may hand out less than asked before its end: the buffer is filled whole.
        int64_t lus = 0;
        for (int64_t n = 1; lus < tampon.size() && n > 0; lus += n)
            n = std::max<int64_t>(0, AFlux->Read(tampon.data() + lus, tampon.size() - lus));
        if (lus <= 0)
            break;
        const QByteArray base64 = QByteArray::fromRawData(tampon.constData(), qsizetype(lus)).toBase64();
        for (qsizetype debut = 0; debut < base64.size(); debut += 76) {
            const qsizetype n = std::min<qsizetype>(76, base64.size() - debut);
            resultat += QLatin1StringView(base64.constData() + debut, n);
            // A short line is the last one: it ends the stream.
            if (n == 76)
                resultat += cCrLfMime;
        }
        if (lus % cOctetsParLigne != 0)
            break;
    }
    return resultat;
}

QString TObjetMime::EncoderLigneEntete(const QString& ALigne) {
    QString resultat;
    qsizetype debut = 0;
    bool suite = false;
    for (;;) {
        qsizetype coupure = -1;
        for (qsizetype i = ALigne.indexOf(QLatin1StringView("; "), debut); i >= 0;
             i = ALigne.indexOf(QLatin1StringView("; "), i + 1)) {
            if (i == 0 || !EstBlanc(ALigne[i - 1])) {
                coupure = i;
                break;
            }
        }
        const QStringView piece =
            QStringView(ALigne).sliced(debut, (coupure < 0 ? ALigne.size() : coupure + 1) - debut);
        if (suite)
            resultat += QLatin1Char('\t');
        resultat += EncoderPiece(piece);
        resultat += cCrLfMime;
        if (coupure < 0)
            break;
        debut = coupure + 2;
        suite = true;
    }
    return resultat;
}

void VerifierSansFinDeLigne(const QString& ATexte, const QString& AQuoi) {
    if (!ATexte.contains(QLatin1Char('\r')) && !ATexte.contains(QLatin1Char('\n')))
        return;
    QString visible = ATexte;
    visible.replace(QLatin1Char('\r'), QLatin1StringView("\\r")).replace(QLatin1Char('\n'), QLatin1StringView("\\n"));
    throw Exception(Format(QStringLiteral("Un retour à la ligne est interdit dans %0:s : « %1:s »."), {AQuoi, visible}));
}

} // namespace zv
