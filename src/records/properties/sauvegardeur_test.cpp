// Both savers on the same cases: every kind of value round-trips, and damaged data is refused
// without touching the bag being read.

#include "records/properties/sauvegardeur.h"

#include "foundation/serialisation/flux.h"
#include "foundation/core/testsupport.h"
#include "foundation/xml/documentxml.h"
#include "records/properties/sauvegardeurtlv.h"
#include "records/properties/sauvegardeurxml.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace zv;
using zv::test::MessageDe;

namespace sauvegardeur_test {

namespace {

QString S(const char* ATexte) {
    return QString::fromUtf8(ATexte);
}

// A saver over bytes: the TLV stream, or an XML document whose root element holds the bag.
struct TSupport {
    const char* FNom;
    std::function<QByteArray(const TProprietes*)> FSauver;
    std::function<int32_t(TProprietes&, const QByteArray&)> FCharger;
};

const TSupport CTLV{"TLV",
                    [](const TProprietes* AProps) {
                        TMemoryStream flux;
                        TSauvegardeurTLV::EcrireTLV(AProps, &flux);
                        return flux.Octets();
                    },
                    [](TProprietes& AProps, const QByteArray& AOctets) {
                        TMemoryStream flux(AOctets);
                        return TSauvegardeurTLV::LireTLV(AProps, &flux);
                    }};

const TSupport CXML{"XML",
                    [](const TProprietes* AProps) {
                        TDocumentXml document;
                        document.Charger(S("<Props/>"));
                        TSauvegardeurXML::EcrireXML(AProps, document.Racine());
                        return document.Sauver();
                    },
                    [](TProprietes& AProps, const QByteArray& AOctets) {
                        TDocumentXml document;
                        document.Charger(AOctets);
                        return TSauvegardeurXML::LireXML(AProps, document.Racine());
                    }};

const TSupport* const CSupports[] = {&CTLV, &CXML};

std::unique_ptr<TProprietes> SacComplet() {
    auto p = std::make_unique<TProprietes>();
    p->Ajouter(S("Integer.Min"), std::numeric_limits<int32_t>::min());
    p->Ajouter(S("Integer.Max"), std::numeric_limits<int32_t>::max());
    p->Ajouter(S("Cardinal"), std::numeric_limits<uint32_t>::max());
    p->Ajouter(S("Int64.Min"), std::numeric_limits<int64_t>::min());
    p->Ajouter(S("Int64.Max"), std::numeric_limits<int64_t>::max());
    p->Ajouter(S("Extended.Demi"), TExtended(1.5L));
    p->Ajouter(S("Extended.Enorme"), TExtended(-1.5E300L));
    p->Ajouter(S("Extended.Infime"), TExtended(2.5E-300L));
    p->Ajouter(S("Chaine.Vide"), S(""));
    p->Ajouter(S("Chaine.Accents"), S("é€😀 <&>\"' fin"));
    p->Ajouter(S("Chaine.Lignes"), S("un\r\ndeux\r\n"));
    p->Ajouter(S("Chaine.Marque"), QStringLiteral("\uFEFFdébut")); // U+FEFF is the string's own
    p->Ajouter(S("Booleen.Vrai"), true);
    p->Ajouter(S("Booleen.Faux"), false);
    TypeByteSet ensemble{0, 9, 128, 255};
    p->AjouterSet(S("Ensemble"), &ensemble, int(sizeof ensemble));
    p->SetValeur(S("Blob.Octets"), TValeurProp::CreateBlob("\x00\xFF\x10", 3), false);
    p->SetValeur(S("Blob.Vide"), TValeurProp::CreateBlobVide(), false);
    p->Ajouter(S("Dates.Jour"), TDateTime(45000.75));
    p->Ajouter(S("Dates.Avant1900"), TDateTime(-1.25));
    p->Ajouter(S("SacVide"), TypeValeurProp(std::make_unique<TProprietes>()));
    p->Ajouter(S("Préférences.Größe.Tiefe"), 3);
    p->AjouterIntegers(S("Liste"), {5, -6, 7});
    return p;
}

void ComparerSacs(const TProprietes& A, const TProprietes& B, const QString& AChemin = {}) {
    ASSERT_EQ(A.NbProprietes(), B.NbProprietes()) << AChemin.toStdString();
    QString nomA, nomB;
    TypeValeurProp valeurA, valeurB;
    for (int i = 0; i < A.NbProprietes(); ++i) {
        A.GetPropNumero(i, nomA, valeurA);
        B.GetPropNumero(i, nomB, valeurB);
        const QString chemin = AChemin + u'/' + nomA;
        EXPECT_EQ(nomA, nomB);
        ASSERT_EQ(valeurA.TypeProp, valeurB.TypeProp) << chemin.toStdString();
        if (valeurA.TypeProp == TypeTypeProp::tvProprietes)
            ComparerSacs(*valeurA.VProprietes, *valeurB.VProprietes, chemin);
        else
            EXPECT_TRUE(valeurA == valeurB) << chemin.toStdString();
    }
}

// The bag as TLV bytes, to see whether it changed.
QByteArray Empreinte(const TProprietes& AProps) {
    return CTLV.FSauver(&AProps);
}

void RemplirTemoin(TProprietes& AProps) {
    AProps.Vider();
    AProps.Ajouter(S("Avant"), 1);
    AProps.Ajouter(S("Sac.X"), S("deux"));
}

// Reads AOctets into a bag holding other values: either it reads, or it raises one of the
// program's exceptions and the bag is as it was. Answers whether it read.
bool LireOuRefuser(const TSupport& ASupport, const QByteArray& AOctets, TProprietes& ALu) {
    TProprietes temoin;
    RemplirTemoin(temoin);
    RemplirTemoin(ALu);
    try {
        ASupport.FCharger(ALu, AOctets);
        return true;
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().isEmpty());
        EXPECT_EQ(Empreinte(ALu), Empreinte(temoin)) << e.Message().toStdString();
        return false;
    }
}

// A path of ANiveaux nested bags, then a leaf.
QString CheminImbrique(int ANiveaux) {
    QStringList noms(ANiveaux + 1, S("n"));
    return noms.join(u'.');
}

} // namespace

TEST(Sauvegardeur, ToutesLesSortesDeValeursFontLAllerRetour) {
    const auto complet = SacComplet();
    for (const TSupport* support : CSupports) {
        SCOPED_TRACE(support->FNom);
        TProprietes lu;
        lu.Ajouter(S("Ancienne"), 1);
        EXPECT_EQ(support->FCharger(lu, support->FSauver(complet.get())), 0);
        ComparerSacs(*complet, lu);
        EXPECT_FALSE(lu.ProprieteExiste(S("Ancienne")));
        EXPECT_EQ(lu.GetIntegers(S("Liste"), {}), (TIntegerDynArray{5, -6, 7}));
        EXPECT_EQ(lu.Get(S("Chaine.Marque"), QString()), QStringLiteral("\uFEFFdébut"));
    }
}

TEST(Sauvegardeur, SansSacRienNEstEcrit) {
    EXPECT_TRUE(CTLV.FSauver(nullptr).isEmpty());
    TDocumentXml document;
    document.Charger(S("<Props/>"));
    TSauvegardeurXML::EcrireXML(nullptr, document.Racine());
    EXPECT_EQ(document.Racine().NombreEnfants(), 0);
}

TEST(Sauvegardeur, UnSacTronqueEstRefuseSansRienChanger) {
    const auto complet = SacComplet();
    for (const TSupport* support : CSupports) {
        SCOPED_TRACE(support->FNom);
        const QByteArray octets = support->FSauver(complet.get());
        TProprietes lu;
        for (qsizetype n = 0; n < octets.size(); ++n) {
            if (LireOuRefuser(*support, octets.left(n), lu)) {
                // Only an XML document cut after its root element still reads, whole.
                EXPECT_EQ(support, &CXML) << n;
                ComparerSacs(*complet, lu);
            }
        }
    }
}

TEST(Sauvegardeur, DesOctetsAlteresSontLusOuRefusesSansRienChanger) {
    const auto complet = SacComplet();
    for (const TSupport* support : CSupports) {
        SCOPED_TRACE(support->FNom);
        const QByteArray octets = support->FSauver(complet.get());
        TProprietes lu;
        int refuses = 0;
        for (qsizetype i = 0; i < octets.size(); ++i)
            for (const uint8_t masque : {0x01, 0x80, 0xFF}) {
                QByteArray altere = octets;
                altere[i] = char(uint8_t(altere[i]) ^ masque);
                refuses += !LireOuRefuser(*support, altere, lu);
            }
        EXPECT_GT(refuses, 0);
    }
}

// A bag written as hand-built bytes holding one Integer 1 under ANom: the TLV stream, or the XML
// document.
QByteArray TLVAvecNom(const QByteArray& ANom) {
    QByteArray octets("TLVtlv");
    const auto entier = [&](int32_t AValeur) {
        for (int i = 0; i < 4; ++i)
            octets += char(uint32_t(AValeur) >> (8 * i));
    };
    entier(1);
    entier(int32_t(ANom.size()));
    octets += ANom;
    octets += char(0); // tvInteger
    entier(4);
    entier(1);
    return octets;
}

QByteArray XMLAvecNom(const QByteArray& ANom) {
    return "<Props><Integer nom=\"" + ANom + "\" val=\"1\"/></Props>";
}

TEST(Sauvegardeur, LImbricationEstBornee) {
    for (const TSupport* support : CSupports) {
        SCOPED_TRACE(support->FNom);
        TProprietes profond;
        profond.Ajouter(CheminImbrique(TSauvegardeur::ProfondeurMax), 1);
        TProprietes lu;
        support->FCharger(lu, support->FSauver(&profond));
        EXPECT_EQ(lu.Get(CheminImbrique(TSauvegardeur::ProfondeurMax), 0), 1);

        // One level more is neither stored, nor written (reached through a nested bag), nor read.
        TProprietes tropProfond;
        EXPECT_THROW(tropProfond.Ajouter(CheminImbrique(TSauvegardeur::ProfondeurMax + 1), 1),
                     EExceptionProprietePathInvalide);
        EXPECT_EQ(tropProfond.NbProprietes(), 0);
        tropProfond.Ajouter(CheminImbrique(TSauvegardeur::ProfondeurMax), 1);
        auto* fond = static_cast<TProprietes*>(tropProfond.GetAvecException(CheminImbrique(TSauvegardeur::ProfondeurMax - 1)));
        fond->Ajouter(S("m.x"), 2);
        EXPECT_THROW(support->FSauver(&tropProfond), EExceptionSauvegardeur);
    }
    TMemoryStream flux;
    TProprietes tropProfond;
    tropProfond.Ajouter(CheminImbrique(TSauvegardeur::ProfondeurMax), 1);
    static_cast<TProprietes*>(tropProfond.GetAvecException(CheminImbrique(TSauvegardeur::ProfondeurMax - 1)))
        ->Ajouter(S("m.x"), 2);
    EXPECT_EQ(MessageDe<EExceptionSauvegardeurTLV>([&] { TSauvegardeurTLV::EcrireTLV(&tropProfond, &flux); }),
              S("EcrireTLV : plus de 256 niveaux de propriétés imbriquées"));
    EXPECT_EQ(flux.GetSize(), 0);
}

TEST(Sauvegardeur, UnNomPointeCompteSesNiveaux) {
    // 257 names (256 levels) are read and written back; 258 are refused on reading, as they
    // could not be written; 20,000 are refused without walking them level by level.
    const auto nom = [](int ANoms) { return CheminImbrique(ANoms - 1).toUtf8(); };
    const std::pair<const TSupport*, std::function<QByteArray(const QByteArray&)>> supports[] = {
        {&CTLV, &TLVAvecNom}, {&CXML, &XMLAvecNom}};
    for (const auto& [support, octets] : supports) {
        SCOPED_TRACE(support->FNom);
        TProprietes lu;
        support->FCharger(lu, octets(nom(257)));
        EXPECT_EQ(lu.Get(QString::fromUtf8(nom(257)), 0), 1);
        TProprietes relu;
        support->FCharger(relu, support->FSauver(&lu));
        EXPECT_EQ(relu.Get(QString::fromUtf8(nom(257)), 0), 1);
        for (const int noms : {258, 20000})
            EXPECT_FALSE(LireOuRefuser(*support, octets(nom(noms)), lu)) << noms;
    }
    TProprietes props;
    EXPECT_THROW(props.Ajouter(QString::fromUtf8(nom(20000)), 1), EExceptionProprietePathInvalide);
    EXPECT_THROW(props.Affecter(QString::fromUtf8(nom(258)), 1), EExceptionProprietePathInvalide);
    EXPECT_EQ(props.NbProprietes(), 0);
    // A bag stored counts its own levels.
    auto sac = std::make_unique<TProprietes>();
    sac->Ajouter(CheminImbrique(TSauvegardeur::ProfondeurMax - 1), 1);
    TProprietes copie;
    copie.Ajouter(S("a"), TypeValeurProp(sac->CreerCopie()));
    EXPECT_THROW(props.Ajouter(S("a.b"), TypeValeurProp(std::move(sac))), EExceptionProprietePathInvalide);
    EXPECT_EQ(props.NbProprietes(), 0); // refused before any bag is made on the way
    EXPECT_EQ(copie.Get(S("a.") + CheminImbrique(TSauvegardeur::ProfondeurMax - 1), 0), 1);
}
} // namespace sauvegardeur_test
