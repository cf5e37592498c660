// Reading the user's stream through the base: a stream cut anywhere, header, body or trailer,
// leaves the preferences of a new base, never a crash or a half-read object.

#include "preferences/base/supnetbaseutilisateur.h"

#include "foundation/serialisation/flux.h"
#include "foundation/text/encodage.h"
#include "foundation/time/datetime.h"
#include "preferences/bags/proprietesavecetats.h"
#include "preferences/base/testsupportbase.h"
#include "preferences/blocks/parametresensembles.h"
#include "preferences/columns/supcolon.h"
#include "preferences/user/parametresaffichageressources.h"
#include "records/formatters/binaryformatter.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <gtest/gtest.h>

namespace zv {
namespace supnetbaseutilisateurlecture_test {

using G = TypeGenreRessource;

struct THorlogeFixe {
    THorlogeFixe() { DefinirHorloge([] { return TDateTime(46373.5); }); }
    ~THorlogeFixe() { DefinirHorloge({}); }
};

// The body alone, as the preferences write it.
qsizetype TailleCorps(TParametresUtilisateur& AParametres) {
    TMemoryStream flux;
    TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
    AParametres.Ecrire(formateur);
    return qsizetype(flux.GetSize());
}

TEST(LectureParametresUtilisateursBase, UnFluxTronqueDonneLesParametresDUneNouvelleBase) {
    const THorlogeFixe horloge;
    test::TBaseUtilisateurEssai essai;
    const uint32_t classe = essai.AjouterRessource(G::Classe, QStringLiteral("L1"));
    const uint32_t td = essai.AjouterRessource(G::TD, QStringLiteral("L1 TD1"));
    const uint32_t salle = essai.AjouterRessource(G::Salle, QStringLiteral("A1"));
    const uint32_t lienTD = essai.Lier(G::Classe, classe, G::TD, td);
    essai.Lier(G::Salle, salle, G::Salle, salle);
    TSupNetBaseMonoposte& base = *essai.FBase;

    base.InitialiserParametresUtilisateurs();
    const QByteArray defauts = essai.Ecrire();

    // Values from the first item to the last, and a link extracted against its default.
    TParametresUtilisateur& p = *base.ParametresUtilisateur();
    p.SetArretSur1Echec(true);
    p.SetNombreSemainesMaximum(7);
    p.SetGroupeDeTravailCourant(QStringLiteral("NOTATION"));
    p.SetPlaceAIgnorerTauxOccupationRessource(5, true);
    p.ParamsLiens().Affecter(QStringLiteral("HauteurSplitLiens"), int32_t(77));
    p.Couleurs().Affecter(QStringLiteral("Domaine"), int32_t(255));
    p.SetQuotiteParDefautEnseignant(1080);
    p.HorairesVisiblesGrille().Assign({4});
    p.SetRepartirHoraires(false);
    p.SetAvecCorrecteurOrthographique(false);
    essai.SetExtrait(lienTD, true);
    const QByteArray complet = essai.Ecrire();
    ASSERT_NE(complet, defauts);
    const qsizetype finCorps = 20 + TailleCorps(p);
    ASSERT_LT(finCorps, complet.size());

    // Every cut in the header, the first items and around the end of the body up to the list
    // columns; a spread in between, sparse inside the two tables of resource fields, nine
    // tenths of the stream, whose own tests cut them.
    const QByteArray tables = [&p] {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        p.ParametresAffichageRessources().Ecrire(&formateur);
        p.ChampsTriRessources().Ecrire(&formateur);
        return flux.Octets();
    }();
    const qsizetype debutTables = complet.indexOf(tables);
    ASSERT_GT(debutTables, 20);
    // The list columns end the stream; a cut among them only gives the columns their defaults
    // (their own tests), so the cuts stop where they begin.
    const qsizetype tailleColonnes = [&base] {
        TMemoryStream flux;
        TBinaryFormatter formateur(TEncoding::UTF8(), &flux, false);
        EcrireInfosColonnes(formateur, base.BaseXiZV()->XiFamille);
        return flux.Octets().size();
    }();
    const qsizetype debutColonnes = complet.size() - tailleColonnes;
    ASSERT_GT(debutColonnes, finCorps);
    QList<qsizetype> coupes;
    for (qsizetype taille = 0; taille < debutColonnes; ++taille) {
        const bool dansLesTables = taille > debutTables && taille < debutTables + tables.size();
        if (taille < 48 || taille >= finCorps - 8 || taille % (dansLesTables ? 1021 : 89) == 0)
            coupes.append(taille);
    }
    const QString nom = base.NomFichierParametresUtilisateur(1, 2);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(nom).absolutePath()));
    for (const qsizetype taille : std::as_const(coupes)) {
        // As when a base is read: new preferences, then the user's stream.
        base.InitialiserParametresUtilisateurs();
        {
            QFile f(nom);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(complet.left(taille));
        }
        const Ref<IErreur> erreur = base.LireParametresUtilisateursDepuisFichier(1, 2);
        // Too short for a header, the stream is not read; otherwise its end comes too early.
        EXPECT_EQ(bool(erreur), taille >= 20) << "cut at byte " << taille;
        const QByteArray relu = essai.Ecrire();
        ASSERT_EQ(relu.toHex(), defauts.toHex()) << "cut at byte " << taille << " of " << complet.size();
    }
    // The whole stream gives back every value.
    base.InitialiserParametresUtilisateurs();
    essai.Lire(complet);
    EXPECT_EQ(essai.Ecrire().toHex(), complet.toHex());
}

} // namespace supnetbaseutilisateurlecture_test
} // namespace zv
