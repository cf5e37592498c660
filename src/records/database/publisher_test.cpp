#include "records/database/publisher.h"

#include <gtest/gtest.h>

#include <map>

namespace zv {
namespace publisher_test {
namespace {

QStringList Chemin(const char* ATexte) {
    return ATexte[0] ? QString::fromUtf8(ATexte).split(QLatin1Char('/')) : QStringList();
}

// What one subscriber does the first time it is called.
struct TAction {
    enum TGenre { aDesabonner, aAbonner, aDesactiver, aDetruirePublisher } FGenre;
    const char* FCible = "";   // subscriber concerned
    const char* FChemin = "";  // its path
};

class TBanc;

struct TAbonne {
    TBanc* FBanc;
    QString FNom;
    std::vector<TAction> FActions;
    bool FAgi = false;

    void Sur(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg);
    TypeCallbackNotification Callback() { return CallbackNotification<&TAbonne::Sur>(this); }
};

class TBanc {
public:
    std::unique_ptr<TPublisher> FPublisher = std::make_unique<TPublisher>();
    std::map<QString, std::unique_ptr<TAbonne>> FAbonnes;
    QStringList FJournal;

    TAbonne& Abonne(const char* ANom) {
        auto& a = FAbonnes[QString::fromUtf8(ANom)];
        if (!a)
            a.reset(new TAbonne{this, QString::fromUtf8(ANom), {}});
        return *a;
    }
    bool Abonner(const char* ANom, const char* AChemin) {
        return FPublisher->Abonner(Abonne(ANom).Callback(), Chemin(AChemin));
    }
    QStringList Notifier(const char* AChemin) {
        FJournal.clear();
        int arg = 42;
        FPublisher->Notifier(Chemin(AChemin), &arg);
        return FJournal;
    }
};

void TAbonne::Sur(TPublisher* ASender, std::span<const QString> AEvenement, void* AArg) {
    EXPECT_EQ(ASender, FBanc->FPublisher.get());
    EXPECT_EQ(*static_cast<int*>(AArg), 42);
    QStringList suffixe(AEvenement.begin(), AEvenement.end());
    FBanc->FJournal << FNom + QLatin1Char(':') + suffixe.join(QLatin1Char('/'));
    if (FAgi)
        return;
    FAgi = true;
    for (const TAction& action : FActions) {
        TPublisher* pub = FBanc->FPublisher.get();
        switch (action.FGenre) {
        case TAction::aDesabonner:
            pub->Desabonner(FBanc->Abonne(action.FCible).Callback(), Chemin(action.FChemin));
            break;
        case TAction::aAbonner:
            pub->Abonner(FBanc->Abonne(action.FCible).Callback(), Chemin(action.FChemin));
            break;
        case TAction::aDesactiver:
            pub->ActivationEvenement(Chemin(action.FChemin), false);
            break;
        case TAction::aDetruirePublisher:
            FBanc->FPublisher.reset();
            break;
        }
    }
}

QStringList Liste(std::initializer_list<const char*> ATextes) {
    QStringList l;
    for (const char* t : ATextes)
        l << QString::fromUtf8(t);
    return l;
}

struct TAbonnement {
    const char* FNom;
    const char* FChemin;
};

// ---- Order of delivery -------------------------------------------------------------------------

struct TCasOrdre {
    const char* FNom;
    std::vector<TAbonnement> FAbonnements;
    const char* FNotifie;
    QStringList FAttendu;
};

TEST(Publisher, OrdreDeLivraison) {
    const TCasOrdre cas[] = {
        {"chemin entier puis prefixes, racine en dernier",
         {{"racine", ""}, {"xics", "XICS"}, {"table", "XICS/TXiCours"}},
         "XICS/TXiCours/ApresModification/12",
         Liste({"table:ApresModification/12", "xics:TXiCours/ApresModification/12",
                "racine:XICS/TXiCours/ApresModification/12"})},
        {"noeud exact appelé avec un suffixe vide",
         {{"xics", "XICS"}, {"table", "XICS/TXiCours"}},
         "XICS/TXiCours",
         Liste({"table:", "xics:TXiCours"})},
        {"chemin sans abonné : la racine seule",
         {{"racine", ""}, {"autre", "PARAMBASE"}},
         "XICS/TXiSalles/AvantCreation",
         Liste({"racine:XICS/TXiSalles/AvantCreation"})},
        {"abonné d'un chemin plus long non appelé",
         {{"long", "XICS/TXiCours/ApresCreation"}, {"xics", "XICS"}},
         "XICS/TXiCours",
         Liste({"xics:TXiCours"})},
        {"ordre d'abonnement sur un même noeud",
         {{"c", "XICS"}, {"a", "XICS"}, {"b", "XICS"}},
         "XICS",
         Liste({"c:", "a:", "b:"})},
        {"chemin vide : la racine seule",
         {{"racine", ""}, {"xics", "XICS"}},
         "",
         Liste({"racine:"})},
        {"textes de même hachage restent distincts",
         {{"a", "AXYZ"}, {"b", "BXYZ"}},
         "BXYZ",
         Liste({"b:"})},
        {"casse respectée",
         {{"min", "xics"}, {"maj", "XICS"}},
         "XICS/T",
         Liste({"maj:T"})},
        {"même rappel sur deux chemins d'une chaîne : deux appels",
         {{"a", "XICS"}, {"a", "XICS/T"}},
         "XICS/T",
         Liste({"a:", "a:T"})},
    };
    for (const TCasOrdre& c : cas) {
        SCOPED_TRACE(c.FNom);
        TBanc banc;
        for (const TAbonnement& a : c.FAbonnements)
            EXPECT_TRUE(banc.Abonner(a.FNom, a.FChemin));
        EXPECT_EQ(banc.Notifier(c.FNotifie), c.FAttendu);
    }
}

TEST(Publisher, AbonnementEnDoubleRefuse) {
    TBanc banc;
    EXPECT_TRUE(banc.Abonner("a", "XICS/T"));
    EXPECT_FALSE(banc.Abonner("a", "XICS/T"));
    EXPECT_TRUE(banc.FPublisher->AbonnerATout(banc.Abonne("r").Callback()));
    EXPECT_FALSE(banc.FPublisher->AbonnerATout(banc.Abonne("r").Callback()));
    EXPECT_EQ(banc.Notifier("XICS/T/X"), Liste({"a:X", "r:XICS/T/X"}));
}

// ---- Deactivation ------------------------------------------------------------------------------

struct TActivation {
    const char* FChemin;
    bool FVal;
};

struct TCasActivation {
    const char* FNom;
    std::vector<TActivation> FActivations;
    const char* FNotifie;
    QStringList FAttendu;
};

TEST(Publisher, DesactivationEtReactivation) {
    const char* table = "XICS/TXiCours/ApresModification/12";
    const QStringList tous = Liste({"table:ApresModification/12", "xics:TXiCours/ApresModification/12",
                                    "racine:XICS/TXiCours/ApresModification/12"});
    const TCasActivation cas[] = {
        {"XICS désactivé : personne, pas même la racine", {{"XICS", false}}, table, {}},
        {"une autre racine passe", {{"XICS", false}}, "PARAMBASE/P", Liste({"racine:PARAMBASE/P"})},
        {"désactivé deux fois, réactivé une fois : muet",
         {{"XICS", false}, {"XICS", false}, {"XICS", true}}, table, {}},
        {"désactivé puis réactivé", {{"XICS", false}, {"XICS", true}}, table, tous},
        {"racine désactivée", {{"", false}}, "PARAMBASE/P", {}},
        {"noeud le plus profond du chemin désactivé", {{"XICS/TXiCours/ApresModification/12", false}}, table, {}},
        {"noeud sans abonné créé par la désactivation", {{"XICS/TXiCours/ApresModification", false}}, table, {}},
        {"noeud plus profond que le chemin notifié sans effet",
         {{"XICS/TXiCours/ApresModification/12/X", false}}, table, tous},
        {"réactivé plus souvent : compteur négatif, actif",
         {{"XICS", true}, {"XICS", false}}, table, tous},
        {"compteur négatif puis au-dessus de 0 : muet",
         {{"XICS", true}, {"XICS", false}, {"XICS", false}}, table, {}},
    };
    for (const TCasActivation& c : cas) {
        SCOPED_TRACE(c.FNom);
        TBanc banc;
        banc.Abonner("racine", "");
        banc.Abonner("xics", "XICS");
        banc.Abonner("table", "XICS/TXiCours");
        for (const TActivation& a : c.FActivations)
            banc.FPublisher->ActivationEvenement(Chemin(a.FChemin), a.FVal);
        EXPECT_EQ(banc.Notifier(c.FNotifie), c.FAttendu);
    }
}

TEST(Publisher, ActivationNettoieLArbre) {
    TBanc banc;
    banc.FPublisher->ActivationEvenement(Chemin("API/X"), false);
    ASSERT_EQ(banc.FPublisher->Racine()->Suffixes().size(), 1u);
    EXPECT_EQ(banc.FPublisher->Racine()->Suffixes()[0]->Suffixes()[0]->NbDesactivations(), 1);
    banc.FPublisher->ActivationEvenement(Chemin("API/X"), true);
    EXPECT_TRUE(banc.FPublisher->Racine()->Suffixes().empty());
    // The root stays, whatever its counter.
    banc.FPublisher->ActivationEvenement({}, false);
    banc.FPublisher->ActivationEvenement({}, true);
    EXPECT_EQ(banc.FPublisher->Racine()->NbDesactivations(), 0);
}

// ---- Unsubscription ----------------------------------------------------------------------------

TEST(Publisher, Desabonnement) {
    TBanc banc;
    banc.Abonner("a", "XICS/T");
    banc.Abonner("b", "XICS/T");
    banc.Abonner("a", "XICS");
    // Not subscribed there: nothing changes.
    EXPECT_FALSE(banc.FPublisher->Desabonner(banc.Abonne("c").Callback(), Chemin("XICS/T")));
    // A path whose node does not exist reaches the deepest existing ancestor.
    EXPECT_TRUE(banc.FPublisher->Desabonner(banc.Abonne("a").Callback(), Chemin("XICS/U/V")));
    EXPECT_EQ(banc.Notifier("XICS/T"), Liste({"a:", "b:"}));
    EXPECT_TRUE(banc.FPublisher->Desabonner(banc.Abonne("a").Callback(), Chemin("XICS/T")));
    EXPECT_EQ(banc.Notifier("XICS/T"), Liste({"b:"}));
    // The last callback gone, the empty nodes go with it, up to the root.
    EXPECT_TRUE(banc.FPublisher->Desabonner(banc.Abonne("b").Callback(), Chemin("XICS/T")));
    EXPECT_TRUE(banc.FPublisher->Racine()->Suffixes().empty());
    // The same routine on another object is another callback.
    banc.Abonner("a", "X");
    banc.Abonner("b", "X");
    EXPECT_TRUE(banc.FPublisher->Desabonner(banc.Abonne("a").Callback(), Chemin("X")));
    EXPECT_EQ(banc.Notifier("X"), Liste({"b:"}));
}

// ---- Changes during a delivery -----------------------------------------------------------------

struct TCasPendant {
    const char* FNom;
    std::vector<TAbonnement> FAbonnements;
    const char* FActeur;
    std::vector<TAction> FActions;
    const char* FNotifie;
    QStringList FPremiere;  // the delivery during which the actions run
    QStringList FSeconde;   // the next one
};

TEST(Publisher, ChangementsPendantLaLivraison) {
    using A = TAction;
    const TCasPendant cas[] = {
        {"un abonné se retire lui-même",
         {{"a", "X"}, {"b", "X"}, {"c", "X"}}, "b", {{A::aDesabonner, "b", "X"}}, "X",
         Liste({"a:", "b:", "c:"}), Liste({"a:", "c:"})},
        {"un abonné retire un suivant du même noeud : sauté",
         {{"a", "X"}, {"b", "X"}, {"c", "X"}}, "a", {{A::aDesabonner, "b", "X"}}, "X",
         Liste({"a:", "c:"}), Liste({"a:", "c:"})},
        {"un abonné retire un précédent : pas de second appel",
         {{"a", "X"}, {"b", "X"}, {"c", "X"}}, "c", {{A::aDesabonner, "a", "X"}}, "X",
         Liste({"a:", "b:", "c:"}), Liste({"b:", "c:"})},
        {"le dernier abonné d'une branche se retire : noeuds libérés, la racine suit",
         {{"r", ""}, {"x", "X"}, {"d", "X/Y/Z"}}, "d", {{A::aDesabonner, "d", "X/Y/Z"}, {A::aDesabonner, "x", "X"}},
         "X/Y/Z", Liste({"d:", "r:X/Y/Z"}), Liste({"r:X/Y/Z"})},
        {"un abonné profond retire celui de la racine",
         {{"r", ""}, {"d", "X/Y"}}, "d", {{A::aDesabonner, "r", ""}}, "X/Y",
         Liste({"d:"}), Liste({"d:"})},
        {"un abonné ajouté pendant la livraison attend la suivante",
         {{"a", "X"}, {"r", ""}}, "a", {{A::aAbonner, "n", "X"}, {A::aAbonner, "m", ""}}, "X",
         Liste({"a:", "r:X"}), Liste({"a:", "n:", "r:X", "m:X"})},
        {"retiré puis réabonné : nouvel abonnement, dès la suivante",
         {{"a", "X"}, {"b", "X"}}, "a", {{A::aDesabonner, "b", "X"}, {A::aAbonner, "b", "X"}}, "X",
         Liste({"a:"}), Liste({"a:", "b:"})},
        {"désactivation pendant la livraison : la livraison en cours se termine",
         {{"a", "X/Y"}, {"x", "X"}}, "a", {{A::aDesactiver, "", "X"}}, "X/Y",
         Liste({"a:", "x:Y"}), {}},
    };
    for (const TCasPendant& c : cas) {
        SCOPED_TRACE(c.FNom);
        TBanc banc;
        for (const TAbonnement& a : c.FAbonnements)
            banc.Abonner(a.FNom, a.FChemin);
        banc.Abonne(c.FActeur).FActions = c.FActions;
        EXPECT_EQ(banc.Notifier(c.FNotifie), c.FPremiere);
        EXPECT_EQ(banc.Notifier(c.FNotifie), c.FSeconde);
    }
}

TEST(Publisher, DetruitPendantSaPropreLivraison) {
    TBanc banc;
    banc.Abonner("a", "X/Y");
    banc.Abonner("b", "X/Y");
    banc.Abonner("r", "");
    banc.Abonne("a").FActions = {{TAction::aDetruirePublisher}};
    EXPECT_EQ(banc.Notifier("X/Y"), Liste({"a:"}));
    EXPECT_EQ(banc.FPublisher, nullptr);
}

} // namespace
} // namespace publisher_test
} // namespace zv
