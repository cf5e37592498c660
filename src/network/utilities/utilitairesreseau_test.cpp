#include "network/utilities/utilitairesreseau.h"

#include "network/http/exceptionwinhttp.h"
#include "network/utilities/comparateurloginschiffres.h"
#include "network/utilities/ipaddress.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace zv {
namespace utilitairesreseau_test {

TEST(UtilitairesReseau, AnalyserPort) {
    struct Cas {
        const char16_t* Service;
        TypeDefinitionProtocole Protocole;
        TypeValidationPort Categorie;
        int32_t Port;
    };
    const Cas cas[] = {
        {u"http", TypeDefinitionProtocole::TCP, VP_PortEnregistre, 80},
        {u"domain", TypeDefinitionProtocole::UDP, VP_PortEnregistre, 53},
        {u"50000", TypeDefinitionProtocole::TCP, VP_PortDynamique, 50000},
        {u"49151", TypeDefinitionProtocole::TCP, VP_PortEnregistre, 49151},
        {u"0", TypeDefinitionProtocole::TCP, VP_HorsLimites, 0},
        {u"70000", TypeDefinitionProtocole::TCP, VP_HorsLimites, 70000},
        {u"-5", TypeDefinitionProtocole::TCP, VP_HorsLimites, -5},
        {u"service-que-personne-ne-connait", TypeDefinitionProtocole::TCP, VP_ServiceInconnu, 0},
    };
    for (const Cas& c : cas) {
        int32_t port = -1;
        EXPECT_EQ(AnalyserPort(QString::fromUtf16(c.Service), c.Protocole, port), c.Categorie)
            << QString::fromUtf16(c.Service).toStdString();
        EXPECT_EQ(port, c.Port) << QString::fromUtf16(c.Service).toStdString();
    }
}

TEST(UtilitairesReseau, PublicAddress) {
    TypeParametresPublication p;
    EXPECT_EQ(AdressePubliqueCalculee(p), QString());
    p.NomMachineLocal = QStringLiteral("Poste.Exemple.FR");
    p.PortTcpEcoute = QStringLiteral("service-que-personne-ne-connait");
    p.Racine = QStringLiteral("edt");
    EXPECT_EQ(AdressePubliqueCalculee(p), QStringLiteral("http://poste.exemple.fr/edt/"));
    p.Chiffre = true;
    p.PortTcpEcoute = QStringLiteral("8443");
    EXPECT_EQ(AdressePublique(p), QStringLiteral("https://poste.exemple.fr:8443/edt/"));

    // The computed address, in other letter case and without the final "/", stays computed.
    SetAdressePublique(p, QStringLiteral("  https://POSTE.exemple.fr:8443/edt "));
    EXPECT_EQ(p.AdressePublique, QString());
    SetAdressePublique(p, QStringLiteral("https://Public.fr/edt"));
    EXPECT_EQ(p.AdressePublique, QStringLiteral("https://public.fr/edt/"));
    EXPECT_EQ(AdressePublique(p), QStringLiteral("https://public.fr/edt/"));
    SetAdressePublique(p, QString());
    EXPECT_EQ(p.AdressePublique, QString());
    EXPECT_THROW(SetAdressePublique(p, QStringLiteral("pas une adresse")), EExceptionWinhttp);
}

TEST(UtilitairesReseau, MachineNames) {
    char nom[256] = {};
    ASSERT_EQ(gethostname(nom, sizeof nom - 1), 0);
    const QString complet = NomDnsCompletPoste();
    EXPECT_TRUE(complet == QString::fromLocal8Bit(nom) || complet.startsWith(QString::fromLocal8Bit(nom) + u'.'))
        << complet.toStdString();
    for (const QString& adresse : AdressesIPLocalesEnTexte())
        EXPECT_TRUE(TIPAddress::Parse(adresse).has_value()) << adresse.toStdString();
    EXPECT_EQ(AdressesIPLocalesEnTexte().size(), AdressesIPLocales().size());
}

TEST(IPAddress, Parse) {
    const auto a = TIPAddress::Parse(QStringLiteral("  192.168. 1.20 "));
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(a->ToString(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(a->AddressFamily(), 2);
    const auto diffusion = TIPAddress::Parse(QStringLiteral("255.255.255.255"));
    ASSERT_TRUE(diffusion.has_value());
    EXPECT_EQ(diffusion->Address(), 0xFFFFFFFFu);
    EXPECT_FALSE(TIPAddress::Parse(QStringLiteral("serveur")).has_value());
    EXPECT_FALSE(TIPAddress::Parse(QStringLiteral("1.2.3.256")).has_value());
}

TEST(ComparateurLoginsChiffres, EqualityAndHash) {
    // lookup3's own check values.
    EXPECT_EQ(HashJenkins({}, 0), 0xdeadbeefu);
    const QByteArray texte("Four score and seven years ago");
    EXPECT_EQ(HashJenkins({reinterpret_cast<const uint8_t*>(texte.constData()), size_t(texte.size())}, 0), 0x17770551u);

    Ref<IComparateurEgaliteLogins> comparateur = Creer<TComparateurLoginsChiffres>();
    TypeLoginChiffre a, b, c;
    a.SetLoginEnClair(QStringLiteral("dupont"));
    b.SetLoginEnClair(QStringLiteral("dupont"));
    c.SetLoginEnClair(QStringLiteral("Dupont"));
    EXPECT_TRUE(comparateur->Equals(a, b));
    EXPECT_FALSE(comparateur->Equals(a, c));
    EXPECT_EQ(comparateur->GetHashCode(a), comparateur->GetHashCode(b));
    TypeLoginChiffre abime;
    abime.FValeurChiffree = {1, 2, 3};
    EXPECT_THROW(comparateur->GetHashCode(abime), Exception);
}

} // namespace utilitairesreseau_test
} // namespace zv
