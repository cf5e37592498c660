// A whole generated base of a few thousand records: it reads back as it was saved; a process
// killed while it saves the base or appends a commit leaves it as before or as after; a cut or
// damaged copy is refused with a message and never written over.

#include "model/base/testsupportbasezv.h"

#include "foundation/errors/resultat.h"
#include "storage/errors/exceptionsnet.h"
#include "storage/locks/testsupportprocessus.h"

#include <QtCore/QFile>

#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <vector>

namespace zv {
namespace basegeneree_test {

using M = TypeModeOuvertureFichier;
using namespace test;
using namespace testsupportprocessus;

// About 6 000 records: 500 courses and their 1 500 resources, 200 students, 3 200 grades.
constexpr double cFacteur = 0.01;
constexpr int cCoursAjoutes = 40;

// What tells two states of a base apart: the size of every table, the courses' places, durations
// and memos, the students' names and e-mails, and the locked weeks of the time grid.
QList<int64_t> Empreinte(const TBaseXiZV& AXi) {
    QList<int64_t> empreinte;
    for (int32_t i = 0; i < AXi.NbTables(); ++i)
        empreinte << AXi.GetTableFromIndex(i)->NbArticles();
    TCardinalDynArray cours;
    AXi.XiCours->ListeNumeros(cours);
    int64_t somme = 0;
    for (uint32_t n : cours)
        if (const TypeCours* c = AXi.XiCours->Donnees(n))
            somme += int64_t(c->Place) * 7 + c->Duree + c->Memo.size();
    TCardinalDynArray eleves;
    AXi.XiEleve->ListeNumeros(eleves);
    int64_t sommeEleves = 0;
    for (uint32_t n : eleves)
        if (const TypeEleve* e = AXi.XiEleve->Donnees(n))
            sommeEleves += int64_t(qHash(e->Nom) % 1000) + e->Email.size();
    return empreinte << somme << sommeEleves << AXi.ParametresTemps->GetDomaineVerrouillage().Valeur();
}

QByteArray LireOctets(const QString& ANom) {
    QFile f(ANom);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EcrireOctets(const QString& ANom, const QByteArray& AOctets) {
    QFile f(ANom);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(AOctets), AOctets.size());
}

// A course of the base's first subject at APlace, made by its first resource, with a memo.
uint32_t AjouterCours(TBaseXiZV& AXi, int32_t APlace) {
    TCardinalDynArray matieres;
    AXi.XiMatiere->ListeNumeros(matieres);
    TCardinalDynArray ressources;
    AXi.XiRessource->ListeNumeros(ressources);
    TypeCours c;
    AXi.XiCours->InitialiserArticle(c);
    c.Createur = TypeModifiant{TypeGenreModifiant::dmRessource, ressources.first()};
    c.DernierModifiant = c.Createur;
    c.NumeroMatiere = matieres.first();
    c.Place = APlace;
    c.Duree = 2;
    c.Etat = TypeEtatCours::Pose;
    c.DomaineCours = TypeDomaine{3, 4, 5};
    c.DomainePotentiel = c.DomaineCours;
    c.NombreSemaines = 3;
    c.Memo = QStringLiteral("Cours ajouté à la place %1").arg(APlace);
    return AXi.XiCours->Ajouter(c);
}

// Reads ANom read-only into ALecteur: an empty text when the read succeeded, otherwise the
// refusal with its details. Anything but a storage refusal is a fault of the reader.
QString LireCopie(TBaseGenereeEssai& ALecteur, const QString& ANom) {
    try {
        ALecteur.Base().LireBaseDepuisFichiersParModes(ANom, {M::GOF_LectureSeule});
        return QString();
    } catch (EExceptionNet& e) {
        const QString texte = e.GetResultat() ? FormaterResultatAvecDetails(e.GetResultat().get()) : e.Message();
        return texte.trimmed().isEmpty() ? QStringLiteral("?") : texte;
    } catch (const std::exception& e) {
        ADD_FAILURE() << "unexpected exception: " << e.what();
        return QStringLiteral("?");
    }
}

// A change of a parameter block, appended as one command: weeks 3 to 5 locked.
void VerrouillerSemaines(TBaseXiZV& AXi) {
    AXi.ParametresTemps->SetDomaineVerrouillage(TypeDomaine{3, 4, 5});
}

// The changes a commit appends: weeks 3 to 5 locked, the first course moved with a new memo, the
// first student renamed, and the last course deleted with its relations (one "SB", then an "MA").
void ChangerDansUnCommit(TBaseXiZV& AXi) {
    VerrouillerSemaines(AXi);
    TCardinalDynArray cours;
    AXi.XiCours->ListeNumeros(cours);
    ASSERT_GE(cours.size(), 2);
    TypeCours c = *AXi.XiCours->Donnees(cours.first());
    c.Place += 1;
    c.Memo = QStringLiteral("Déplacé d'une place");
    ASSERT_TRUE(AXi.XiCours->ModifierArticle(cours.first(), c));

    TCardinalDynArray eleves;
    AXi.XiEleve->ListeNumeros(eleves);
    ASSERT_FALSE(eleves.isEmpty());
    TypeEleve e = *AXi.XiEleve->Donnees(eleves.first());
    e.Nom = QStringLiteral("Renommé");
    e.Email = QStringLiteral("renomme.eleve@exemple.fr");
    ASSERT_TRUE(AXi.XiEleve->ModifierArticle(eleves.first(), e));

    TCardinalDynArray relations;
    AXi.XiRelationCours->ListeNumeros(relations);
    TCardinalDynArray duDernier;
    for (uint32_t n : relations)
        if (AXi.XiRelationCours->Donnees(n)->NumeroCours == cours.last())
            duDernier.append(n);
    ASSERT_GE(duDernier.size(), 2);
    AXi.XiRelationCours->SupprimerListe(duDernier);
    ASSERT_TRUE(AXi.XiCours->Supprimer(cours.last()));
}

// A first commit of one session: the three first courses deleted with their relations (an "SB"
// for the relations, one for the courses).
void SupprimerDansUnCommit(TBaseXiZV& AXi) {
    TCardinalDynArray cours;
    AXi.XiCours->ListeNumeros(cours);
    ASSERT_GE(cours.size(), 5);
    const TCardinalDynArray supprimes = cours.mid(0, 3);
    TCardinalDynArray relations;
    AXi.XiRelationCours->ListeNumeros(relations);
    TCardinalDynArray leurs;
    for (uint32_t n : relations)
        if (supprimes.contains(AXi.XiRelationCours->Donnees(n)->NumeroCours))
            leurs.append(n);
    AXi.XiRelationCours->SupprimerListe(leurs);
    AXi.XiCours->SupprimerListe(supprimes);
}

// In the child: opens the base, then saves it with more courses ("enregistrer") or commits
// changes of the time grid, courses and students ("commit"), and kills itself at the step it is
// told.
TEST(BaseGenereeEnfant, DISABLED_ModifierDansUnAutreProcessus) {
    const QString nom = QFile::decodeName(VariableEnfant("ZV_BASE_CHEMIN"));
    const int arret = VariableEnfant("ZV_BASE_ARRET").toInt();
    TBaseGenereeEssai essai;
    essai.Base().LireBaseDepuisFichiersParModes(nom, {M::GOF_LectureEcriture});
    int etape = 0;
    TOptionsEcritureSure& options = essai.Base().FichierVerrouille()->FOptionsEcriture;
    options.Observateur = [&](TypeEtapeEcritureSure) {
        if (++etape == arret)
            ::raise(SIGKILL);
    };
    if (VariableEnfant("ZV_BASE_OPERATION") == "session") {
        // Deletions committed, a save, then a commit of changes and deletions, with no reading in
        // between: the commands of the last commit name records the save numbered afresh.
        options.TailleMorceau = QFile(nom).size() / 12 + 1;
        essai.Base().SetControle1(true);
        essai.Base().SetControle2(true);
        Ref<ITransactionBase> t = essai.Base().DebuterTransaction(false);
        SupprimerDansUnCommit(essai.Xi());
        if (::testing::Test::HasFatalFailure())
            std::_Exit(1);
        t->Valider();
        essai.Base().Enregistrer();
        t = essai.Base().DebuterTransaction(false);
        ChangerDansUnCommit(essai.Xi());
        if (::testing::Test::HasFatalFailure())
            std::_Exit(1);
        t->Valider();
    } else if (VariableEnfant("ZV_BASE_OPERATION") == "commit") {
        options.TailleMorceau = 16;
        essai.Base().SetControle1(true);
        essai.Base().SetControle2(true);
        Ref<ITransactionBase> t = essai.Base().DebuterTransaction(false);
        ChangerDansUnCommit(essai.Xi());
        if (::testing::Test::HasFatalFailure())
            std::_Exit(1);
        t->Valider();
    } else {
        // About a dozen writes for the whole file.
        options.TailleMorceau = QFile(nom).size() / 12 + 1;
        for (int i = 0; i < cCoursAjoutes; ++i)
            ASSERT_NE(AjouterCours(essai.Xi(), i), 0u);
        essai.Base().Enregistrer();
    }
    std::_Exit(0);
}

// One generated base shared by the tests of this file, saved once.
class BaseGeneree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        FEssai = new TBaseGenereeEssai;
        FFait = FEssai->Generer(cFacteur);
        FEssai->Creer(QStringLiteral("base.zvn"));
        FNom = FEssai->Base().NomFichier();
        FAvant = Empreinte(FEssai->Xi());
        FEssai->Base().FermerBase();
        FInitial = LireOctets(FNom);
    }
    static void TearDownTestSuite() {
        delete FEssai;
        FEssai = nullptr;
    }
    // A copy of the saved base in the folder.
    static QString Copie(const QString& ANom, const QByteArray& AOctets) {
        const QString nom = FEssai->Chemin(ANom);
        EcrireOctets(nom, AOctets);
        return nom;
    }

    static inline TBaseGenereeEssai* FEssai = nullptr;
    static inline TBaseGeneree FFait;
    static inline QString FNom;
    static inline QList<int64_t> FAvant;
    static inline QByteArray FInitial;
};

TEST_F(BaseGeneree, SeRelitCommeElleAEteEnregistree) {
    const TTailleBaseGeneree taille = TTailleBaseGeneree::Echelle(cFacteur);
    EXPECT_EQ(FFait.Cours.size(), size_t(taille.Cours));
    EXPECT_EQ(FFait.Eleves.size(), size_t(taille.Eleves));
    int64_t enregistrements = 0;
    for (qsizetype i = 0; i + 1 < FAvant.size(); ++i)
        enregistrements += FAvant[i];
    EXPECT_GE(enregistrements, 5000);

    TBaseGenereeEssai lecteur;
    ASSERT_EQ(LireCopie(lecteur, FNom), QString());
    EXPECT_EQ(Empreinte(lecteur.Xi()), FAvant);
    EXPECT_EQ(lecteur.Xi().XiCours->NbArticles(), taille.Cours);
    EXPECT_EQ(lecteur.Xi().XiNoteDEleve->NbArticles(), taille.Notes());
    EXPECT_EQ(lecteur.Xi().XiRelationCours->NbArticles(), 3 * taille.Cours);
    EXPECT_EQ(lecteur.Xi().ParametresTemps->GetPremiereDate(), EncodeDate(2026, 8, 31));
}

// The bytes of a base file with the time of its writing blanked: the date after the properties'
// tag and the one of their XML text.
QByteArray SansDateEcriture(QByteArray AOctets) {
    const qsizetype proprietes = AOctets.indexOf("PROPRIETES");
    if (proprietes >= 0)
        AOctets.replace(proprietes + 10, 8, QByteArray(8, '\0'));
    const qsizetype debut = AOctets.indexOf("<DATEECRITURE>");
    const qsizetype fin = AOctets.indexOf("</DATEECRITURE>");
    if (debut >= 0 && fin > debut)
        AOctets.replace(debut, fin - debut, QByteArray(fin - debut, '-'));
    return AOctets;
}

// Opened and saved with no change, a base the program wrote gives back the very bytes it was read
// from but for the time of writing; every sorted index read holds each of its records once, in index order with equal keys by
// number, as one-by-one additions place them. (The generated base is saved once first: the mobile
// prefixes it sets, "+33", are read as "33".)
TEST_F(BaseGeneree, OuverteEtEnregistreeRedonneLesMemesOctets) {
    const QString nom = Copie(QStringLiteral("identique.zvn"), FInitial);
    const auto ouvrirEtEnregistrer = [&](bool AVerifierIndex) {
        TBaseGenereeEssai essai;
        essai.Base().LireBaseDepuisFichiersParModes(nom, {M::GOF_LectureEcriture});
        int32_t indexes = 0;
        for (int32_t i = 0; AVerifierIndex && i < essai.Xi().NbTables(); ++i) {
            TCustomXi* table = essai.Xi().GetTableFromIndex(i);
            for (TIndexComparaison_* index : IndexesComparaison(table)) {
                ++indexes;
                EXPECT_NO_THROW(index->Verifier()) << table->ClassName().toStdString();
                const TypeDeclarationIndex declaration = index->Declaration();
                if (declaration == &TAuxDeclIndex::DeclIndexUnique || declaration == &TAuxDeclIndex::DeclIndexNonUnique) {
                    EXPECT_EQ(index->NbArticles(), table->NbArticles()) << table->ClassName().toStdString();
                }
            }
        }
        EXPECT_TRUE(!AVerifierIndex || indexes > 50);
        essai.Base().Enregistrer();
    };
    ouvrirEtEnregistrer(false);
    const QByteArray ecrits = LireOctets(nom);
    ouvrirEtEnregistrer(true);
    EXPECT_EQ(SansDateEcriture(LireOctets(nom)), SansDateEcriture(ecrits));
}

// Puts the saved base back, runs the child stopped at AArret, then reads the base.
QList<int64_t> Interrompre(const QString& ANom, const QByteArray& AInitial, const char* AOperation, int AArret,
                           bool& ATue) {
    EcrireOctets(ANom, AInitial);
    const TypeFinEnfant fin = LancerEnfant("BaseGenereeEnfant.DISABLED_ModifierDansUnAutreProcessus",
                                           {{"ZV_BASE_CHEMIN", QFile::encodeName(ANom)},
                                            {"ZV_BASE_ARRET", QByteArray::number(AArret)},
                                            {"ZV_BASE_OPERATION", AOperation}});
    ATue = fin.Tue;
    EXPECT_TRUE(fin.Tue || fin.Code == 0) << "stop " << AArret << ", code " << fin.Code;
    TBaseGenereeEssai lecteur;
    try {
        lecteur.Base().LireBaseDepuisFichiersParModes(ANom, {M::GOF_LectureEcritureExclusive});
    } catch (const std::exception& e) {
        ADD_FAILURE() << "stop " << AArret << ": " << e.what();
    }
    return Empreinte(lecteur.Xi());
}

// The state after the child's change, made in this process on a copy.
QList<int64_t> EtatApres(const QString& ANom, const QByteArray& AInitial, bool ACommit) {
    EcrireOctets(ANom, AInitial);
    TBaseGenereeEssai essai;
    essai.Base().LireBaseDepuisFichiers(ANom);
    if (ACommit)
        ChangerDansUnCommit(essai.Xi());
    else
        for (int i = 0; i < cCoursAjoutes; ++i)
            AjouterCours(essai.Xi(), i);
    return Empreinte(essai.Xi());
}

TEST_F(BaseGeneree, UneSauvegardeTueeLaisseLaBaseDAvantOuDApres) {
    const QString nom = Copie(QStringLiteral("sauvegarde.zvn"), FInitial);
    const QList<int64_t> apres = EtatApres(nom, FInitial, false);
    ASSERT_NE(apres, FAvant);
    int tuees = 0;
    bool vueApres = false;
    for (int arret = 1; arret < 200; ++arret) {
        bool tue = false;
        const QList<int64_t> etat = Interrompre(nom, FInitial, "enregistrer", arret, tue);
        EXPECT_TRUE(etat == FAvant || etat == apres) << "stop " << arret;
        vueApres |= etat == apres;
        if (!tue)
            break;
        ++tuees;
    }
    EXPECT_GE(tuees, 12);
    EXPECT_TRUE(vueApres);
}

TEST_F(BaseGeneree, UnCommitTueLaisseLaBaseDAvantOuDApres) {
    const QString nom = Copie(QStringLiteral("commit.zvn"), FInitial);
    const QList<int64_t> apres = EtatApres(nom, FInitial, true);
    ASSERT_NE(apres, FAvant);
    int tuees = 0;
    for (int arret = 1; arret < 200; ++arret) {
        bool tue = false;
        const QList<int64_t> etat = Interrompre(nom, FInitial, "commit", arret, tue);
        EXPECT_TRUE(etat == FAvant || etat == apres) << "stop " << arret;
        if (!tue) {
            EXPECT_EQ(etat, apres);
            break;
        }
        ++tuees;
    }
    EXPECT_GE(tuees, 5);
}

// Deletions, a save and a commit in one session: killed anywhere, the base reads as before the
// session, after its first commit (or the save of it), or after its last commit.
TEST_F(BaseGeneree, UneSessionTueeAvecSauvegardeEtSuppressionsLaisseUnEtatDeSesEtapes) {
    const QString nom = Copie(QStringLiteral("session.zvn"), FInitial);
    QList<int64_t> apresSuppression, apresCommit;
    {
        EcrireOctets(nom, FInitial);
        TBaseGenereeEssai essai;
        essai.Base().LireBaseDepuisFichiers(nom);
        SupprimerDansUnCommit(essai.Xi());
        apresSuppression = Empreinte(essai.Xi());
        ChangerDansUnCommit(essai.Xi());
        apresCommit = Empreinte(essai.Xi());
    }
    ASSERT_NE(apresSuppression, FAvant);
    ASSERT_NE(apresCommit, apresSuppression);
    int tuees = 0;
    bool vueSuppression = false;
    for (int arret = 1; arret < 300; ++arret) {
        bool tue = false;
        const QList<int64_t> etat = Interrompre(nom, FInitial, "session", arret, tue);
        EXPECT_TRUE(etat == FAvant || etat == apresSuppression || etat == apresCommit) << "stop " << arret;
        vueSuppression |= etat == apresSuppression;
        if (!tue) {
            EXPECT_EQ(etat, apresCommit);
            break;
        }
        ++tuees;
    }
    EXPECT_GE(tuees, 15);
    EXPECT_TRUE(vueSuppression);
}

// The saved base, then a commit of one command appended to it (a copy cut between the commands of
// a longer commit reads with its first ones: the file does not mark where a commit ends).
struct TCopiesAvecCommit {
    TCopiesAvecCommit(const QString& ANom, const QByteArray& AInitial) {
        EcrireOctets(ANom, AInitial);
        TBaseGenereeEssai essai;
        essai.Base().LireBaseDepuisFichiersParModes(ANom, {M::GOF_LectureEcriture});
        essai.Base().SetControle1(true);
        essai.Base().SetControle2(true);
        Ref<ITransactionBase> t = essai.Base().DebuterTransaction(false);
        VerrouillerSemaines(essai.Xi());
        t->Valider();
        Apres = Empreinte(essai.Xi());
        essai.Base().FermerBase();
        AvecCommit = LireOctets(ANom);
    }
    QList<int64_t> Apres;
    QByteArray AvecCommit;
};

// The start of every length-prefixed block tag ("PARAM", "DATA", "CMD") and its length.
std::vector<std::pair<qsizetype, qsizetype>> TagsDeBlocs(const QByteArray& AOctets) {
    std::vector<std::pair<qsizetype, qsizetype>> tags;
    for (const QByteArray& tag : {QByteArray(QByteArray::fromHex("05000000") + "PARAM"),
                                  QByteArray(QByteArray::fromHex("04000000") + "DATA"),
                                  QByteArray(QByteArray::fromHex("03000000") + "CMD")})
        for (qsizetype p = AOctets.indexOf(tag); p >= 0; p = AOctets.indexOf(tag, p + 1))
            tags.emplace_back(p, tag.size());
    return tags;
}

// Where the structure of the file lies, each of which must be refused when altered: the
// signature, layout and block count of the header, the first and last byte of the tag of every
// third block, and the first and last byte of every hundredth row canary.
std::set<qsizetype> PositionsDeStructure(const QByteArray& AOctets) {
    std::set<qsizetype> positions;
    for (qsizetype i = 0; i < 40; ++i)
        if (i < 4 || (i >= 16 && i < 21) || i >= 36)
            positions.insert(i);
    int rang = 0;
    for (const auto& [debut, taille] : TagsDeBlocs(AOctets))
        if (rang++ % 3 == 0) {
            positions.insert(debut);
            positions.insert(debut + taille - 1);
        }
    rang = 0;
    for (qsizetype p = AOctets.indexOf("ArTi"); p >= 0; p = AOctets.indexOf("ArTi", p + 4))
        if (rang++ % 100 == 0) {
            positions.insert(p);
            positions.insert(p + 3);
        }
    return positions;
}

TEST_F(BaseGeneree, LesCopiesCoupeesSontRefuseesOuLuesAvantLeCommit) {
    const QString nom = FEssai->Chemin(QStringLiteral("coupee.zvn"));
    const TCopiesAvecCommit source(nom, FInitial);
    const QByteArray& complet = source.AvecCommit;
    ASSERT_GT(complet.size(), FInitial.size());
    // Around the start of every third block, a regular sample, and lengths all through the commit.
    std::set<qsizetype> tailles;
    int rang = 0;
    for (const auto& tag : TagsDeBlocs(complet))
        if (rang++ % 3 == 0)
            for (qsizetype d : {-1, 0, 1})
                tailles.insert(std::max<qsizetype>(tag.first + d, 0));
    for (qsizetype t = 0; t < FInitial.size(); t += FInitial.size() / 100 + 1)
        tailles.insert(t);
    const qsizetype commit = complet.size() - FInitial.size();
    for (qsizetype t = FInitial.size(); t < complet.size(); t += commit / 60 + 1)
        tailles.insert(t);
    tailles.insert(complet.size());
    TBaseGenereeEssai lecteur;
    for (qsizetype taille : tailles) {
        const QByteArray copie = complet.left(taille);
        EcrireOctets(nom, copie);
        const QString refus = LireCopie(lecteur, nom);
        if (taille < FInitial.size()) {
            EXPECT_FALSE(refus.isEmpty()) << "cut to " << taille << " bytes and read";
        } else if (refus.isEmpty()) {
            // A commit cut at the end of the file is left out: the base as before it.
            const QList<int64_t> etat = Empreinte(lecteur.Xi());
            EXPECT_TRUE(etat == FAvant || etat == source.Apres) << taille;
            if (taille == FInitial.size()) {
                EXPECT_EQ(etat, FAvant);
            }
            if (taille == complet.size()) {
                EXPECT_EQ(etat, source.Apres);
            }
        } else {
            ADD_FAILURE() << "commit cut to " << taille << " bytes refused: " << refus.toStdString();
        }
        EXPECT_EQ(LireOctets(nom), copie) << taille;
    }
}

TEST_F(BaseGeneree, LesOctetsAlteresSontRefusesOuLusSansRienEcraser) {
    const QString nom = FEssai->Chemin(QStringLiteral("alteree.zvn"));
    const TCopiesAvecCommit source(nom, FInitial);
    const QByteArray& complet = source.AvecCommit;
    const std::set<qsizetype> structure = PositionsDeStructure(complet);
    std::set<qsizetype> positions = structure;
    for (qsizetype p = 0; p < complet.size(); p += complet.size() / 100 + 1)
        positions.insert(p);
    TBaseGenereeEssai lecteur;
    int refusees = 0;
    for (qsizetype i : positions) {
        QByteArray copie = complet;
        copie[i] = char(uint8_t(copie[i]) ^ 0xFF);
        EcrireOctets(nom, copie);
        const QString refus = LireCopie(lecteur, nom);
        if (structure.count(i)) {
            EXPECT_FALSE(refus.isEmpty()) << "byte " << i << " altered and read";
        }
        if (!refus.isEmpty())
            ++refusees;
        EXPECT_EQ(LireOctets(nom), copie) << i;
    }
    EXPECT_GE(refusees, int(structure.size()));
}

} // namespace basegeneree_test
} // namespace zv

