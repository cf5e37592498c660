// The readable forms of simple values (TCustomFormateurTexte) and the indented trace (TFormateurTexte).

#include "records/formatters/formateurtexte.h"

#include "foundation/time/datetime.h"
#include "foundation/text/encodage.h"
#include "foundation/serialisation/flux.h"
#include "foundation/text/formatsettings.h"
#include "foundation/serialisation/objetserialisable.h"
#include "foundation/core/testsupport.h"
#include "foundation/types/typeinfo.h"

#include <QtCore/QLocale>

#include <cmath>
#include <limits>
#include <locale>

#include <gtest/gtest.h>

using namespace zv;
using zv::test::MessageDe;

namespace formateurtexte_test {


namespace zv::essai_texte {
enum class TSaisonTexte : uint8_t { Printemps, Ete, Automne, Hiver };
ZV_ENUMERATION_NOMS(TSaisonTexte, Printemps, Ete, Automne, Hiver)
enum class TSansNoms : int16_t { Un, Deux };
ZV_ENUMERATION(TSansNoms, Un, Deux)
} // namespace zv::essai_texte

using zv::essai_texte::TSaisonTexte;
using zv::essai_texte::TSansNoms;

namespace {

// What the calls write, as text, with a formatter of the base on a memory stream.
QString Ecrit(const std::function<void(TCustomFormateurTexte&)>& AEcrire) {
    TMemoryStream flux;
    TCustomFormateurTexte formateur(TEncoding::UTF8(), &flux, false, QString());
    AEcrire(formateur);
    return QString::fromUtf8(flux.Octets());
}

// A parameter serialiser as a trace shows it.
class TSerialisateurEssai : public TImplemente<TObjetSerialisable, IFSPourTrace> {
    ZV_CLASSE(TSerialisateurEssai, TObjetSerialisable)
public:
    explicit TSerialisateurEssai(bool ALibererAZero = false) : TImplemente(ALibererAZero) {}
    void SerialiserPourTrace(IFormatter* AFormateur, TypeClasseFormatSerialisation) override {
        AFormateur->DebutEcriture(QStringLiteral("Classe"));
        AFormateur->EcrireChaine(ClassName());
        AFormateur->FinEcriture();
        AFormateur->DebutEcriture(QStringLiteral("Taille"));
        AFormateur->EcrireEntier(4);
        AFormateur->FinEcriture();
    }
};

// A stream that takes nothing.
class TFluxPlein : public TMemoryStream {
    ZV_CLASSE(TFluxPlein, TMemoryStream)
public:
    int64_t Write(const void*, int64_t) override { return 0; }
};

// Decimal comma for the C++ streams.
struct TVirgule : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

} // namespace

TEST(CustomFormateurTexte, ValeursEcrites) {
    const TGUID guid = Guid("{B8177A10-02DF-45CE-8883-437C3FCE922F}");
    struct Cas {
        std::function<void(TCustomFormateurTexte&)> FEcrire;
        QString FTexte;
    };
    const Cas cas[] = {
        {[](auto& f) { f.EcrireBooleen(true); f.EcrireBooleen(false); }, QStringLiteral("truefalse")},
        {[](auto& f) { f.EcrireCaractere(u'é'); }, QStringLiteral("é")},
        {[](auto& f) { f.EcrireShortInt(-128); }, QStringLiteral("-128")},
        {[](auto& f) { f.EcrireCardinal(4294967295u); }, QStringLiteral("4294967295")},
        {[](auto& f) { f.EcrireInt64(std::numeric_limits<int64_t>::min()); }, QStringLiteral("-9223372036854775808")},
        {[](auto& f) { f.EcrireDouble(0.5); }, QStringLiteral("0.5")},
        {[](auto& f) { f.EcrireDouble(-1234.25); }, QStringLiteral("-1234.25")},
        {[](auto& f) { f.EcrireDouble(1.0 / 3); }, QStringLiteral("0.333333333333333")},
        {[](auto& f) { f.EcrireDouble(100); }, QStringLiteral("100")},
        {[](auto& f) { f.EcrireDouble(0.0001); }, QStringLiteral("0.0001")},
        {[](auto& f) { f.EcrireDouble(0.00001); }, QStringLiteral("1E-5")},
        {[](auto& f) { f.EcrireDouble(-1.5e-7); }, QStringLiteral("-1.5E-7")},
        {[](auto& f) { f.EcrireDouble(999999999999999.0); }, QStringLiteral("999999999999999")},
        {[](auto& f) { f.EcrireDouble(1e15); }, QStringLiteral("1E15")},
        {[](auto& f) { f.EcrireDouble(123456789012345678.0); }, QStringLiteral("1.23456789012346E17")},
        {[](auto& f) { f.EcrireDouble(0); }, QStringLiteral("0")},
        {[](auto& f) { f.EcrireDouble(std::numeric_limits<double>::infinity()); }, QStringLiteral("INF")},
        {[](auto& f) { f.EcrireDouble(std::nan("")); }, QStringLiteral("NAN")},
        // A single is widened first.
        {[](auto& f) { f.EcrireSingle(0.1f); }, QStringLiteral("0.100000001490116")},
        {[](auto& f) { f.EcrireExtended(TExtended(2) / 3); }, QStringLiteral("0.666666666666667")},
        {[](auto& f) { f.EcrireDateHeure((EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 600).Valeur).Valeur); },
         QStringLiteral("2024-03-05T14:07:09")},
        {[&](auto& f) { f.EcrireGUID(guid); }, QStringLiteral("{B8177A10-02DF-45CE-8883-437C3FCE922F}")},
        {[](auto& f) { f.EcrireChaine(QStringLiteral("<a & b>")); }, QStringLiteral("<a & b>")},
        {[](auto& f) { const TSaisonTexte s = TSaisonTexte::Automne; f.EcrireValeur(&s, TypeInfo<TSaisonTexte>()); },
         QStringLiteral("Automne")},
        {[](auto& f) { const bool b = true; f.EcrireValeur(&b, TypeInfo<bool>()); }, QStringLiteral("True")},
        {[](auto& f) { const int16_t n = -3; f.EcrireValeur(&n, TypeInfo<int16_t>()); }, QStringLiteral("-3")},
    };
    for (size_t i = 0; i < std::size(cas); ++i)
        EXPECT_EQ(Ecrit(cas[i].FEcrire), cas[i].FTexte) << "cas " << i;
}

TEST(CustomFormateurTexte, UnPointQuelsQueSoientLesReglagesRegionaux) {
    const QLocale ancienneLocale;
    const std::locale ancienneGlobale = std::locale::global(std::locale(std::locale::classic(), new TVirgule));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ASSERT_EQ(FormatSettings().DecimalSeparator, QLatin1Char(','));
    const QString texte = Ecrit([](auto& f) {
        f.EcrireDouble(0.5);
        f.EcrireSingle(2.25f);
        f.EcrireExtended(-1.5e-7L);
    });
    std::locale::global(ancienneGlobale);
    QLocale::setDefault(ancienneLocale);
    EXPECT_EQ(texte, QStringLiteral("0.52.25-1.5E-7"));
}

TEST(CustomFormateurTexte, EcrituresRefusees) {
    EXPECT_EQ(MessageDe<ERangeError>([] {
                  const auto s = TSaisonTexte(4);
                  Ecrit([&](auto& f) { f.EcrireValeur(&s, TypeInfo<TSaisonTexte>()); });
              }),
              QStringLiteral("Erreur d'écriture dans le flux"));
    EXPECT_EQ(MessageDe([] {
                  const auto s = TSansNoms::Deux;
                  Ecrit([&](auto& f) { f.EcrireValeur(&s, TypeInfo<TSansNoms>()); });
              }),
              QStringLiteral("Le type TSansNoms ne déclare pas les noms de ses valeurs"));
    EXPECT_EQ(MessageDe([] {
                  const TEnsemble<0, 7> e;
                  Ecrit([&](auto& f) { f.EcrireValeur(&e, TypeInfo<TEnsemble<0, 7>>()); });
              }),
              QStringLiteral("TCustomFormateurTexte.Write () ne sait pas écrire une donnée de type tkSet"));
    // A stream that takes nothing: EWriteError, or -1 when not raising; the empty text writes nothing.
    TFluxPlein flux;
    TCustomFormateurTexte formateur(TEncoding::UTF8(), &flux, false, QString());
    EXPECT_EQ(formateur.EcrireChaine(QString()), 0);
    EXPECT_EQ(MessageDe<EWriteError>([&] { formateur.EcrireInteger(1); }), QStringLiteral("Erreur d'écriture dans le flux"));
    formateur.SetDeclencherExceptions(false);
    EXPECT_EQ(formateur.EcrireInteger(1), -1);
}

TEST(FormateurTexte, IndentationParStructure) {
    TMemoryStream flux;
    TFormateurTexte formateur(TEncoding::UTF8(), &flux, false, QStringLiteral("[entête]"), QStringLiteral("  "));
    EXPECT_EQ(formateur.DebutEcriture(QStringLiteral("A")), 12); // the header (9 bytes), "A" and CR LF
    formateur.DebutEcriture(QStringLiteral("B"));
    formateur.EcrireInteger(1);
    formateur.FinEcriture();
    formateur.EcrireChaine(QStringLiteral("été"));
    formateur.FinEcriture();
    formateur.FinEcriture(); // one too many: stays at the margin
    formateur.EcrireBooleen(true);
    EXPECT_EQ(QString::fromUtf8(flux.Octets()), QStringLiteral("[entête]A\r\n  B\r\n    1\r\n  été\r\ntrue\r\n"));
}

// A trace as the application makes it: UTF-8, two spaces, no header, under TFSPourTrace.
TEST(FormateurTexte, TraceDunObjet) {
    TMemoryStream flux;
    TFormateurTexte formateur(TEncoding::UTF8(), &flux, false, QString(), QStringLiteral("  "));
    const Ref<IInterface> objet = Creer<TSerialisateurEssai>(true);
    formateur.EcrireObjet(objet.get(), TFSPourTrace::Filtre());
    formateur.EcrireObjet(nullptr, TFSPourTrace::Filtre());
    EXPECT_EQ(QString::fromUtf8(flux.Octets()),
              QStringLiteral("Objet\r\n  NomMetaInfo\r\n    TSERIALISATEURESSAI\r\n  Classe\r\n    TSerialisateurEssai\r\n"
                             "  Taille\r\n    4\r\n"
                             "Objet\r\n  NomMetaInfo\r\n    NIL\r\n"));
}
} // namespace formateurtexte_test
